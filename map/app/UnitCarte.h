#pragma once
// The generator window: the world picture with the position readout, the choice of the centre
// by click or locator, the rendering of the azimuthal map, the language switch of the whole
// program, the information box, the help and the orderly end of the program.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"
#include "map/app/map_pictures.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace kartovia {

class PictureBox;
class TFormAzimut;

class TFormCarte : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate: the settings (through hooks.ReadSettings), then the
    // locator of args (the program's arguments without the program name).
    TFormCarte(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
               const QStringList &args, QWidget *parent = nullptr);
    ~TFormCarte() override;

    // The azimuth window, created right after this one.
    void setAzimut(TFormAzimut *azimut) { m_azimut = azimut; }
    TFormAzimut *azimut() const { return m_azimut; }

    // The world picture the maps are made from (16 colours).
    const IndexedImage &worldPicture() const { return m_world.image; }

    // ---- controls, reachable by the other windows --------------------------------------------
    PictureBox *ImageMercator = nullptr;
    PictureBox *ImageVexlo = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *EditQRA = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLabel *StaticTextPos = nullptr;
    QProgressBar *ProgressBarCalcul = nullptr;
    QTimer *TimerFinImage = nullptr;

    QAction *Menuquitter = nullptr;
    QAction *MenuVoir = nullptr;
    QMenu *MenuLangue = nullptr;
    QAction *MenuEnglish = nullptr;
    QAction *MenuFrancais = nullptr;
    QAction *MenuInfo = nullptr;
    QAction *MenuAide = nullptr;

    // ---- handlers -------------------------------------------------------------------------------
    void FormCreate(const QStringList &args);
    void FormActivate();
    void FormPaint();
    void ImageMercatorMouseMove(int x, int y);
    void ImageVexloMouseMove(int x, int y);
    void ImageMercatorMouseUp(Qt::MouseButton button, int x, int y);
    void BitBtn1Click();
    void TimerFinImageTimer();
    void MenuquitterClick();
    void MenuVoirClick();
    void MenuEnglishClick();
    void MenuFrancaisClick();
    void MenuInfoClick();
    void MenuAideClick();

    // Great-circle angle and azimuth from the centre to TargetLat/TargetLon of the shared state.
    void ComputeDistanceAzimuth();
    // Writes the settings file (the hook the settings work provides).
    void SaveSettings();

    // Ends the program after the settings were written; used by every window that ends it.
    void EndProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void applyLanguage(bool english);

    KartoviaState &m_state;
    KartoviaServices &m_services;
    KartoviaHooks &m_hooks;
    TFormAzimut *m_azimut = nullptr;
    WorldPicture m_world;
};

} // namespace kartovia
