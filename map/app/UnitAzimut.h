#pragma once
// The azimuth window: the 600 x 600 azimuthal map with the direct and long-path readouts, the
// overlays, the units, the language texts, the DX list with the call-sign search and the
// blinking marker, and the azimuth link that publishes the selected DX's azimuth.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include "map/core/indexed_image.h"
#include "map/core/working_list.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kv {
class LinkServer;
}

namespace kartovia {

class DxListBox;
class AzimutCanvas;
class PictureBox;
class TFormCarte;

class TFormAzimut : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate: geometry, the saved map, the working list, the link.
    TFormAzimut(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                TFormCarte &carte, QWidget *parent = nullptr);
    ~TFormAzimut() override;

    // ---- the map picture (ImageAzimut's bitmap) and its blank template (ImageOriginale) ---------
    const IndexedImage &mapPicture() const;
    const IndexedImage &templatePicture() const { return m_template; }
    // Replaces the map picture (a saved map loaded by the settings work, tests).
    void setMapPicture(const IndexedImage &picture);
    // Copies the template onto the map: the first step of every rendering.
    void StartFromTemplate();
    // Renders the map around geo's centre into the map picture; progress(x) after each column.
    void RenderMap(GeoState &geo, const std::function<void(int)> &progress);

    // ---- the working list, for the My DX editor ------------------------------------------------
    const WorkingList &workingList() const { return m_working; }
    // Hides and empties ListBoxDXW, as the editor does before refilling it.
    void ClearWorkingList();
    // Adds a row at its sorted place in ListBoxDXW.
    void AddWorkingRow(const QString &row);
    // Shows ListBoxDXW again after the editor refilled it.
    void ShowWorkingList();

    // The geometry the settings file stores: WTOP, WLEFT, WHEIGHT, WWIDTH, WHSB.
    int horizontalScrollPos() const;

    // ---- controls ----------------------------------------------------------------------------------
    QScrollArea *ScrollBox = nullptr; // scrolls the client when the window is made smaller
    QWidget *Client = nullptr;
    PictureBox *ImageAzimut = nullptr;
    QLabel *StaticTextAzim = nullptr;
    QLabel *LabelLP = nullptr;
    QLabel *StaticTextLP = nullptr;
    QListWidget *ListBoxDX = nullptr;
    DxListBox *ListBoxDXW = nullptr;
    QLabel *LabelCall = nullptr;
    QLineEdit *EditCall = nullptr;
    PictureBox *ImageDX = nullptr;
    PictureBox *ImageDX45 = nullptr;
    QTimer *TimerDX = nullptr;
    QPushButton *ButtonLangue = nullptr;
    kv::LinkServer *Kartovia = nullptr; // the azimuth publication service

    QMenu *MenuFichier = nullptr;
    QAction *MenuEnregistrer = nullptr;
    QAction *Menugenerateur = nullptr;
    QAction *MenuListeDXCC = nullptr;
    QAction *MenuQuitter = nullptr;
    QMenu *MenuOptions = nullptr;
    QMenu *MenuUnit = nullptr;
    QAction *MenuUnitKM = nullptr;
    QAction *MenuUnitmile = nullptr;
    QAction *MenuAxes = nullptr;
    QAction *MenuDistances = nullptr;
    QMenu *MenuLangue = nullptr;
    QAction *MenuEnglish = nullptr;
    QAction *MenuFrancais = nullptr;
    QAction *MenuInfo = nullptr;
    QAction *Menuaide = nullptr;

    // ---- state of the DX pointing ------------------------------------------------------------------
    QString SavedAzimText;
    QString SavedLPText;
    bool SkipCallChange = false;
    bool SearchRunning = false;

    // ---- handlers ----------------------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormActivate();
    void ImageAzimutMouseMove(int x, int y);
    void MenuUnitKMClick();
    void MenuUnitmileClick();
    void MenuAxesClick();
    void MenuDistancesClick();
    void ButtonLangueClick();
    void MenugenerateurClick();
    void MenuEnregistrerClick();
    void MenuListeDXCCClick();
    void MenuQuitterClick();
    void MenuEnglishClick();
    void MenuFrancaisClick();
    void MenuInfoClick();
    void MenuaideClick();

    void RebuildWorkingList();
    void ListBoxDXWClick();
    void ListBoxDXWMouseMove(int x, int y);
    void EditCallChange();
    void TimerDXTimer();
    void ImageDXMouseMove(int x, int y);
    void ImageDX45MouseMove(int x, int y);

    void KartoviaOpen();
    void KartoviaClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildUi();
    void buildMenus();
    void applyGeometry();
    void drawCentreCaption();
    void refreshMap();
    void startLink();
    void loadSavedMap();
    void syncListWidget();
    void enableTimerDX();

    KartoviaState &m_state;
    KartoviaServices &m_services;
    KartoviaHooks &m_hooks;
    TFormCarte &m_carte;
    IndexedImage m_template;
    std::unique_ptr<AzimutCanvas> m_canvas; // ImageAzimut's bitmap with its pen and brush
    WorkingList m_working;
    QStringList m_catalogue;
};

} // namespace kartovia
