// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator window: the world picture with the position readout, the choice of the centre
// by click or locator, the rendering of the azimuthal map, the language switch of the whole
// program, the information box, the help and the orderly end of the program.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"
#include "map/app/map_pictures.h"

#include "common/language.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kartovia
{

class PictureBox;
class AzimuthWindow;

class GeneratorWindow : public QMainWindow
{
    Q_OBJECT
  public:
    // Builds the window and runs startUp: the settings (through hooks.ReadSettings), then the
    // locator of args (the program's arguments without the program name).
    GeneratorWindow(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                    const QStringList &args, QWidget *parent = nullptr);
    ~GeneratorWindow() override;

    // The azimuth window, created right after this one.
    void setAzimuthWindow(AzimuthWindow *azimuth) { m_azimuth = azimuth; }
    AzimuthWindow *azimuth() const { return m_azimuth; }

    // The world picture the maps are made from (16 colours).
    const IndexedImage &worldPicture() const { return m_world.image; }

    // ---- controls, reachable by the other windows --------------------------------------------
    QScrollArea *scrollArea = nullptr;
    PictureBox *worldImage = nullptr;
    PictureBox *logoImage = nullptr;
    QLabel *locatorLabel = nullptr;
    QLabel *promptText = nullptr;
    QLineEdit *locatorEdit = nullptr;
    QPushButton *viewButton = nullptr;
    QLabel *positionText = nullptr;
    QProgressBar *renderProgress = nullptr;
    QTimer *pendingRenderTimer = nullptr;

    QAction *quitAction = nullptr;
    QAction *viewMapAction = nullptr;
    QMenu *languageMenu = nullptr;
    QAction *englishAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *infoAction = nullptr;
    QAction *helpAction = nullptr;

    // ---- handlers -------------------------------------------------------------------------------
    void startUp(const QStringList &args);
    void windowActivated();
    void windowPainted();
    void worldMouseMoved(int x, int y);
    void logoMouseMoved(int x, int y);
    void worldClicked(Qt::MouseButton button, int x, int y);
    void viewClicked();
    void pendingRenderTick();
    void quitTriggered();
    void viewMapTriggered();
    void englishTriggered();
    void frenchTriggered();
    void infoTriggered();
    void helpTriggered();

    // Great-circle angle and azimuth from the centre to TargetLat/TargetLon of the shared state.
    void ComputeDistanceAzimuth();
    // Writes the settings file (the hook the settings work provides); nothing once the program is
    // ending, so that the file is written once per run.
    void SaveSettings();

    // Ends the program after the settings were written; used by every window that ends it. From
    // then on no window asks a question or writes the settings again.
    void EndProgram();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildUi();
    // Places the world picture and the band of controls for the client's size.
    void layoutClient();
    void applyLanguage(kv::Language language);
    void showAccessibleTexts();

    KartoviaState &m_state;
    KartoviaServices &m_services;
    KartoviaHooks &m_hooks;
    AzimuthWindow *m_azimuth = nullptr;
    QWidget *m_client = nullptr; // the scroll area's widget, "ClientCarte"
    WorldPicture m_world;
};

} // namespace kartovia
