// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/spots_dialog.h"

#include "map/spots/spot.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kartovia
{

SpotsDialog::SpotsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spotsDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    m_clusterTitle = new QLabel(this);
    m_clusterTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    form->addRow(m_clusterTitle);
    clusterHostEdit = static_cast<QLineEdit *>(named(new QLineEdit(this), "clusterHostEdit"));
    clusterPortSpin = static_cast<QSpinBox *>(named(new QSpinBox(this), "clusterPortSpin"));
    clusterPortSpin->setRange(0, 65535);
    clusterCallEdit = static_cast<QLineEdit *>(named(new QLineEdit(this), "clusterCallEdit"));
    clusterCallEdit->setMaxLength(15);
    m_wsjtxTitle = new QLabel(this);
    m_wsjtxTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    wsjtxPortSpin = static_cast<QSpinBox *>(named(new QSpinBox(this), "wsjtxPortSpin"));
    wsjtxPortSpin->setRange(0, 65535);
    wsjtxGroupEdit = static_cast<QLineEdit *>(named(new QLineEdit(this), "wsjtxGroupEdit"));
    spotAgeSpin = static_cast<QSpinBox *>(named(new QSpinBox(this), "spotAgeSpin"));
    spotAgeSpin->setRange(1, kMaxSpotAgeMinutes);

    for (QLabel *&l : m_labels)
        l = new QLabel(this);
    form->addRow(m_labels[0], clusterHostEdit);
    form->addRow(m_labels[1], clusterPortSpin);
    form->addRow(m_labels[2], clusterCallEdit);
    form->addRow(m_wsjtxTitle);
    form->addRow(m_labels[3], wsjtxPortSpin);
    form->addRow(m_labels[4], wsjtxGroupEdit);
    form->addRow(m_labels[5], spotAgeSpin);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    problemLabel->setWordWrap(true);
    layout->addWidget(problemLabel);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SpotsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SpotsDialog::reject);
    applyLanguage();
}

void SpotsDialog::applyLanguage()
{
    setWindowTitle(
        QCoreApplication::translate("kartovia::SpotsDialog", "Spots: DX cluster and WSJT-X"));
    m_clusterTitle->setText(
        QCoreApplication::translate("kartovia::SpotsDialog", "DX cluster (telnet)"));
    m_wsjtxTitle->setText(QStringLiteral("WSJT-X (UDP)"));
    m_labels[0]->setText(QCoreApplication::translate("kartovia::SpotsDialog", "Host:"));
    m_labels[1]->setText(QCoreApplication::translate("kartovia::SpotsDialog", "Port (0 = off):"));
    m_labels[2]->setText(QCoreApplication::translate("kartovia::SpotsDialog", "Login call sign:"));
    m_labels[3]->setText(
        QCoreApplication::translate("kartovia::SpotsDialog", "UDP port (0 = off):"));
    m_labels[4]->setText(QCoreApplication::translate("kartovia::SpotsDialog",
                                                     "Multicast group (empty = 127.0.0.1):"));
    m_labels[5]->setText(
        QCoreApplication::translate("kartovia::SpotsDialog", "Spots stay (minutes):"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("kartovia::SpotsDialog", "Cancel"));
    problemLabel->clear();
}

void SpotsDialog::setValues(const SpotsSettings &v)
{
    m_given = v;
    clusterHostEdit->setText(v.ClusterHost);
    clusterPortSpin->setValue(v.ClusterPort);
    clusterCallEdit->setText(v.ClusterCall);
    wsjtxPortSpin->setValue(v.WsjtxUdp);
    wsjtxGroupEdit->setText(v.WsjtxGroup);
    spotAgeSpin->setValue(v.SpotAgeMinutes);
    problemLabel->clear();
}

SpotsSettings SpotsDialog::values() const
{
    SpotsSettings v = m_given;
    v.ClusterHost = clusterHostEdit->text().trimmed();
    v.ClusterPort = clusterPortSpin->value();
    v.ClusterCall = clusterCallEdit->text().trimmed().toUpper();
    v.WsjtxUdp = wsjtxPortSpin->value();
    v.WsjtxGroup = wsjtxGroupEdit->text().trimmed();
    v.SpotAgeMinutes = spotAgeSpin->value();
    return v;
}

QString SpotsDialog::problem() const
{
    const SpotsSettings v = values();
    if (v.ClusterPort != 0) {
        if (v.ClusterHost.isEmpty() || v.ClusterHost.contains(u' '))
            return QCoreApplication::translate("kartovia::SpotsDialog",
                                               "The cluster needs a host name.");
        if (!spots::isCallSign(v.ClusterCall))
            return QCoreApplication::translate("kartovia::SpotsDialog",
                                               "The cluster needs your call sign.");
    }
    if (!v.WsjtxGroup.isEmpty() && !QHostAddress(v.WsjtxGroup).isMulticast())
        return QCoreApplication::translate("kartovia::SpotsDialog",
                                           "%1 is not a multicast address.")
            .arg(v.WsjtxGroup);
    return {};
}

void SpotsDialog::accept()
{
    const QString why = problem();
    if (!why.isEmpty()) {
        problemLabel->setText(why);
        return;
    }
    QDialog::accept();
}

} // namespace kartovia
