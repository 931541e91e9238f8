// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/satellites_dialog.h"

#include "orbits/tle_file.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace kartovia
{

SatellitesDialog::SatellitesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("satellitesDialog"));
    auto *layout = new QVBoxLayout(this);

    auto *fileRow = new QHBoxLayout;
    m_fileLabel = new QLabel(this);
    fileEdit = new QLineEdit(this);
    fileEdit->setObjectName(QStringLiteral("tleFileEdit"));
    fileEdit->setMinimumWidth(320);
    browseButton = new QPushButton(this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    fileRow->addWidget(m_fileLabel);
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);
    layout->addLayout(fileRow);

    fileStatus = new QLabel(this);
    fileStatus->setObjectName(QStringLiteral("fileStatus"));
    fileStatus->setWordWrap(true);
    layout->addWidget(fileStatus);
    problemsText = new QPlainTextEdit(this);
    problemsText->setObjectName(QStringLiteral("problemsText"));
    problemsText->setReadOnly(true);
    problemsText->setMaximumHeight(80);
    problemsText->hide();
    layout->addWidget(problemsText);

    auto *filterRow = new QHBoxLayout;
    m_filterLabel = new QLabel(this);
    filterEdit = new QLineEdit(this);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setClearButtonEnabled(true);
    filterRow->addWidget(m_filterLabel);
    filterRow->addWidget(filterEdit, 1);
    layout->addLayout(filterRow);
    satelliteList = new QListWidget(this);
    satelliteList->setObjectName(QStringLiteral("satelliteList"));
    satelliteList->setMinimumHeight(200);
    layout->addWidget(satelliteList, 1);

    auto *form = new QFormLayout;
    m_horizonLabel = new QLabel(this);
    horizonSpin = new QDoubleSpinBox(this);
    horizonSpin->setObjectName(QStringLiteral("horizonSpin"));
    horizonSpin->setRange(0, kMaxHorizon);
    horizonSpin->setDecimals(1);
    horizonSpin->setSingleStep(1);
    horizonSpin->setSuffix(QStringLiteral(" °"));
    form->addRow(m_horizonLabel, horizonSpin);
    layout->addLayout(form);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SatellitesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SatellitesDialog::reject);

    chooseFile = [](QWidget *parent, const QString &current) {
        return QFileDialog::getOpenFileName(
            parent, QCoreApplication::translate("kartovia::SatellitesDialog", "Element file"),
            current,
            QCoreApplication::translate("kartovia::SatellitesDialog",
                                        "Element files (*.txt *.tle);;All files (*)"));
    };
    connect(browseButton, &QPushButton::clicked, this, [this] {
        const QString path = chooseFile ? chooseFile(this, fileEdit->text()) : QString();
        if (path.isEmpty())
            return;
        fileEdit->setText(QDir::toNativeSeparators(path));
        loadFile();
    });
    connect(fileEdit, &QLineEdit::editingFinished, this, [this] {
        if (fileEdit->isModified()) {
            fileEdit->setModified(false);
            loadFile();
        }
    });
    connect(filterEdit, &QLineEdit::textChanged, this, &SatellitesDialog::applyFilter);
    connect(satelliteList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const int n = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked && !m_chosen.contains(n))
            m_chosen.append(n);
        else if (item->checkState() != Qt::Checked)
            m_chosen.removeAll(n);
    });
    applyLanguage();
}

void SatellitesDialog::applyLanguage()
{
    setWindowTitle(
        QCoreApplication::translate("kartovia::SatellitesDialog", "Satellites on the map"));
    m_fileLabel->setText(
        QCoreApplication::translate("kartovia::SatellitesDialog", "Element file (TLE):"));
    browseButton->setText(QCoreApplication::translate("kartovia::SatellitesDialog", "Browse…"));
    m_filterLabel->setText(QCoreApplication::translate("kartovia::SatellitesDialog", "Find:"));
    m_horizonLabel->setText(
        QCoreApplication::translate("kartovia::SatellitesDialog", "Horizon for the passes:"));
    showStatus();
}

void SatellitesDialog::setValues(const SatelliteSettings &values)
{
    m_chosen = values.Satellites;
    horizonSpin->setValue(values.Horizon);
    fileEdit->setText(values.TleFile);
    loadFile();
}

SatelliteSettings SatellitesDialog::values() const
{
    SatelliteSettings out;
    out.TleFile = fileEdit->text().trimmed();
    out.Horizon = horizonSpin->value();
    if (!m_readable) {
        out.Satellites = m_chosen; // nothing to choose from: the choice stays
        return out;
    }
    for (int i = 0; i < satelliteList->count(); ++i) {
        const QListWidgetItem *item = satelliteList->item(i);
        if (item->checkState() == Qt::Checked)
            out.Satellites.append(item->data(Qt::UserRole).toInt());
    }
    return out;
}

void SatellitesDialog::loadFile()
{
    const QSignalBlocker block(satelliteList);
    satelliteList->clear();
    m_problems.clear();
    m_missing.clear();
    m_records = 0;
    m_readError.clear();
    m_readable = false;
    const QString path = fileEdit->text().trimmed();
    if (!path.isEmpty()) {
        const orbits::TleFileResult file = orbits::readTleFile(QDir::fromNativeSeparators(path));
        m_readable = file.ok;
        m_readError = file.error;
        if (file.ok) {
            QSet<int> listed;
            for (const orbits::Tle &t : file.contents.records) {
                ++m_records;
                if (listed.contains(t.catalogue))
                    continue; // a later set of the same satellite
                listed.insert(t.catalogue);
                const QString name = QString::fromStdString(t.name).trimmed();
                auto *item = new QListWidgetItem(
                    name.isEmpty() ? QString::number(t.catalogue)
                                   : QStringLiteral("%1  (%2)").arg(name).arg(t.catalogue),
                    satelliteList);
                item->setData(Qt::UserRole, t.catalogue);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(m_chosen.contains(t.catalogue) ? Qt::Checked : Qt::Unchecked);
            }
            for (const orbits::TleProblem &p : file.contents.problems)
                m_problems << QCoreApplication::translate("kartovia::SatellitesDialog",
                                                          "line %1: %2")
                                  .arg(p.line)
                                  .arg(QString::fromStdString(p.reason));
            for (int n : m_chosen)
                if (!listed.contains(n))
                    m_missing.append(n);
            // What the file no longer holds cannot be shown: it is dropped, and said so.
            for (int n : m_missing)
                m_chosen.removeAll(n);
        }
    }
    applyFilter();
    showStatus();
}

void SatellitesDialog::showStatus()
{
    const QString path = fileEdit->text().trimmed();
    QStringList lines;
    if (path.isEmpty()) {
        lines << QCoreApplication::translate(
            "kartovia::SatellitesDialog", "Choose an element file, e.g. Celestrak's amateur.txt.");
    } else if (!m_readable) {
        lines << QCoreApplication::translate("kartovia::SatellitesDialog",
                                             "The file cannot be read: %1.")
                     .arg(m_readError);
        if (!m_chosen.isEmpty())
            lines << QCoreApplication::translate("kartovia::SatellitesDialog",
                                                 "Satellites chosen before, kept: %1.")
                         .arg(m_chosen.size());
    } else {
        lines << QCoreApplication::translate("kartovia::SatellitesDialog",
                                             "Satellites in the file: %1.")
                     .arg(satelliteList->count());
        if (!m_problems.isEmpty())
            lines << QCoreApplication::translate("kartovia::SatellitesDialog",
                                                 "Bad records skipped: %1 (below, by line).")
                         .arg(m_problems.size());
        if (!m_missing.isEmpty()) {
            QStringList numbers;
            for (int n : m_missing)
                numbers << QString::number(n);
            lines << QCoreApplication::translate("kartovia::SatellitesDialog",
                                                 "Not in this file any more, no longer shown: %1.")
                         .arg(numbers.join(QStringLiteral(", ")));
        }
    }
    fileStatus->setText(lines.join(u'\n'));
    problemsText->setPlainText(m_problems.join(u'\n'));
    problemsText->setVisible(!m_problems.isEmpty());
}

void SatellitesDialog::applyFilter()
{
    const QString text = filterEdit->text().trimmed();
    for (int i = 0; i < satelliteList->count(); ++i) {
        QListWidgetItem *item = satelliteList->item(i);
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}

} // namespace kartovia
