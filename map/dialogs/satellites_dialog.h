// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Satellites dialog: the element file (Celestrak's TLE text, read through the file guard),
// the satellites it holds with a check box each (a filter box narrows the list), and the horizon
// a pass must rise above. A file that cannot be read says why; its bad records are counted and
// listed with their line numbers; a satellite chosen before that the file no longer holds is
// named.

#include "map/core/kartovia_settings.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kartovia
{

class SatellitesDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit SatellitesDialog(QWidget *parent = nullptr);

    // The texts in the language in force (kv::ProgramTranslator).
    void applyLanguage();
    // The file is read and listed, the chosen satellites checked.
    void setValues(const SatelliteSettings &values);
    // As entered: the checked satellites in the file's order. While the file cannot be read the
    // satellites chosen before are kept.
    SatelliteSettings values() const;
    // Reads the file named in the file box and lists it, keeping the checks of the satellites
    // still in it.
    void loadFile();

    // Asks for a file (Browse…): the desktop's chooser; tests replace it. Empty: cancelled.
    std::function<QString(QWidget *parent, const QString &current)> chooseFile;

    QLineEdit *fileEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QLabel *fileStatus = nullptr;           // how many satellites, bad records, or why unread
    QPlainTextEdit *problemsText = nullptr; // the bad records, "line N: reason" each
    QLineEdit *filterEdit = nullptr;
    QListWidget *satelliteList = nullptr;
    QDoubleSpinBox *horizonSpin = nullptr;
    QDialogButtonBox *buttons = nullptr;

  private:
    void showStatus();
    void applyFilter();

    QLabel *m_fileLabel = nullptr;
    QLabel *m_filterLabel = nullptr;
    QLabel *m_horizonLabel = nullptr;
    bool m_readable = false;
    QString m_readError;
    int m_records = 0;
    QStringList m_problems; // "line N: reason"
    QList<int> m_chosen;    // the choice as last set or checked
    QList<int> m_missing;   // chosen but not in the file
};

} // namespace kartovia
