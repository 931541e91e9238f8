// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map save dialog: writes the azimuth window's map picture, overlays and captions included,
// to a 16-colour bitmap file and remembers it as the map to load at the next start. The name is
// typed (relative to the current folder, or a full path) or chosen with the desktop's file
// chooser; Enter in the name field saves as OK does.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace kartovia
{

class AzimuthWindow;
class GeneratorWindow;

class SaveMapDialog : public QWidget
{
    Q_OBJECT
  public:
    // Created hidden at start-up, after the azimuth window; only shown and hidden afterwards.
    SaveMapDialog(KartoviaState &state, KartoviaServices &services, GeneratorWindow &generator,
                  AzimuthWindow &azimuth, QWidget *parent = nullptr);
    ~SaveMapDialog() override;

    QLineEdit *fileNameEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *browseButton = nullptr;

    // The file chooser: (parent, title, proposed path, filter) -> the chosen path, empty when
    // cancelled. The desktop's save dialog; tests put their own answer here.
    std::function<QString(QWidget *, const QString &, const QString &, const QString &)> chooseFile;

    // The refusal of a name that does not end in ".bmp"; the language sets it at each showing.
    const QString &rejectionMessage() const { return m_rejection; }

    void windowShown();
    void okClicked();
    void cancelClicked();
    // Opens the file chooser on the name typed so far; a chosen file's name goes to the name
    // field (relative when it lies in the current folder), nothing is written yet.
    void browseClicked();
    // The dialog closes (OK, Cancel, title bar); on the quitting path the program ends.
    void windowClosed();

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    // Places the controls and sizes the window for the current title and captions.
    void placeControls();

    KartoviaState &m_state;
    KartoviaServices &m_services;
    GeneratorWindow &m_generator;
    AzimuthWindow &m_azimuth;
    QString m_rejection = QStringLiteral("Name must be like *.bmp");
};

} // namespace kartovia
