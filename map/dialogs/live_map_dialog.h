// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live map's settings: the rotator server whose heading is drawn as the beam (host:port,
// empty or 0 for none), the beam's width, the greyline and the short path. OK is refused, with
// the reason beside the buttons, while the server is not a host:port.

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace kartovia
{

struct LiveMapSettings {
    QString Rotator; // as the settings file writes it
    int BeamWidth = 60;
    bool Greyline = false;
    bool ShortPath = false;
};

class LiveMapDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit LiveMapDialog(QWidget *parent = nullptr);

    // The texts in the language in force (kv::ProgramTranslator).
    void applyLanguage();
    void setValues(const LiveMapSettings &values);
    // The values as entered (meaningful when accepted); the server as the file writes it.
    LiveMapSettings values() const;
    // Why the entered values cannot be used; empty when they can.
    QString problem() const;

    QLineEdit *rotatorEdit = nullptr;
    QSpinBox *beamWidthSpin = nullptr;
    QCheckBox *greylineCheck = nullptr;
    QCheckBox *shortPathCheck = nullptr;
    QLabel *problemLabel = nullptr;
    QDialogButtonBox *buttons = nullptr;

    void accept() override;

  private:
    QLabel *m_rotatorLabel = nullptr;
    QLabel *m_beamLabel = nullptr;
};

} // namespace kartovia
