// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/live_map_dialog.h"

#include "map/net/heading_client.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kartovia
{

LiveMapDialog::LiveMapDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("liveMapDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    rotatorEdit = new QLineEdit(this);
    rotatorEdit->setObjectName(QStringLiteral("rotatorEdit"));
    beamWidthSpin = new QSpinBox(this);
    beamWidthSpin->setObjectName(QStringLiteral("beamWidthSpin"));
    beamWidthSpin->setRange(1, 360);
    greylineCheck = new QCheckBox(this);
    greylineCheck->setObjectName(QStringLiteral("greylineCheck"));
    shortPathCheck = new QCheckBox(this);
    shortPathCheck->setObjectName(QStringLiteral("shortPathCheck"));
    m_rotatorLabel = new QLabel(this);
    m_rotatorLabel->setBuddy(rotatorEdit);
    m_beamLabel = new QLabel(this);
    m_beamLabel->setBuddy(beamWidthSpin);
    form->addRow(m_rotatorLabel, rotatorEdit);
    form->addRow(m_beamLabel, beamWidthSpin);
    form->addRow(greylineCheck);
    form->addRow(shortPathCheck);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    layout->addWidget(problemLabel);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &LiveMapDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LiveMapDialog::reject);
    setTabOrder(rotatorEdit, beamWidthSpin);
    setTabOrder(beamWidthSpin, greylineCheck);
    setTabOrder(greylineCheck, shortPathCheck);
    applyLanguage();
}

void LiveMapDialog::applyLanguage()
{
    setWindowTitle(QCoreApplication::translate("kartovia::LiveMapDialog", "Live map settings"));
    m_rotatorLabel->setText(QCoreApplication::translate(
        "kartovia::LiveMapDialog", "&Rotator server (host:port, empty = none):"));
    m_beamLabel->setText(
        QCoreApplication::translate("kartovia::LiveMapDialog", "&Beam width (degrees):"));
    greylineCheck->setText(QCoreApplication::translate("kartovia::LiveMapDialog",
                                                       "&Greyline (night and civil twilight)"));
    shortPathCheck->setText(
        QCoreApplication::translate("kartovia::LiveMapDialog", "&Short path to the DX"));
    rotatorEdit->setAccessibleName(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Rotator server"));
    rotatorEdit->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::LiveMapDialog",
        "Host and port of the rotator server whose heading is drawn as the beam; empty or 0 "
        "for none"));
    beamWidthSpin->setAccessibleName(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Beam width"));
    beamWidthSpin->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::LiveMapDialog", "Width of the antenna's beam in degrees"));
    greylineCheck->setAccessibleName(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Greyline"));
    greylineCheck->setAccessibleDescription(QCoreApplication::translate(
        "kartovia::LiveMapDialog", "Shades the night and the civil twilight"));
    shortPathCheck->setAccessibleName(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Short path"));
    shortPathCheck->setAccessibleDescription(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Draws the short path to the DX"));
    problemLabel->setAccessibleName(
        QCoreApplication::translate("kartovia::LiveMapDialog", "Problem"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("kartovia::LiveMapDialog", "Cancel"));
    problemLabel->clear();
}

void LiveMapDialog::setValues(const LiveMapSettings &v)
{
    rotatorEdit->setText(v.Rotator);
    beamWidthSpin->setValue(v.BeamWidth);
    greylineCheck->setChecked(v.Greyline);
    shortPathCheck->setChecked(v.ShortPath);
    problemLabel->clear();
}

LiveMapSettings LiveMapDialog::values() const
{
    LiveMapSettings v;
    const std::optional<RotatorAddress> address = parseRotatorAddress(rotatorEdit->text());
    v.Rotator = address ? rotatorAddressText(*address) : rotatorEdit->text().trimmed();
    v.BeamWidth = beamWidthSpin->value();
    v.Greyline = greylineCheck->isChecked();
    v.ShortPath = shortPathCheck->isChecked();
    return v;
}

QString LiveMapDialog::problem() const
{
    bool off = false;
    if (parseRotatorAddress(rotatorEdit->text(), &off) || off)
        return {};
    return QCoreApplication::translate(
               "kartovia::LiveMapDialog",
               "\"%1\" is not a rotator server: write host:port with a port from 1 to 65535, or "
               "leave it empty for none.")
        .arg(rotatorEdit->text().trimmed());
}

void LiveMapDialog::accept()
{
    const QString why = problem();
    if (!why.isEmpty()) {
        problemLabel->setText(why);
        rotatorEdit->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace kartovia
