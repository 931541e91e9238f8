// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuth window: the azimuthal map (MapView, at the size of its area) with the direct and
// long-path readouts under it (ReadoutPanel), the DX list with the call-sign box at its right
// (DxPanel), the overlays, the units, the language texts, the call-sign search and the blinking
// marker, and the azimuth link that publishes the selected DX's azimuth. The window can be made
// larger or smaller: the map stays square in its area, the readouts keep to the bottom edge and
// the DX column to the right edge; below a minimum size the client scrolls.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include "map/core/call_resolution.h"
#include "map/core/cty_dat.h"
#include "map/core/indexed_image.h"
#include "map/core/working_list.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QThread;
class QTimer;

namespace kv
{
class LinkServer;
}

namespace kartovia
{

class DxListBox;
class DxPanel;
class SpotsHookup;
class AzimuthCanvas;
class MapView;
class ReadoutPanel;
class HeadingClient;
class PictureBox;
class GeneratorWindow;

class AzimuthWindow : public QMainWindow
{
    Q_OBJECT
  public:
    // Builds the window and runs startUp: geometry, the saved map, the working list, the link.
    AzimuthWindow(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                  GeneratorWindow &generator, QWidget *parent = nullptr);
    ~AzimuthWindow() override;

    // Starts reading the country file on a thread, unless it is read or being read already.
    void startCountryFile();

    // ---- the map picture (mapImage's bitmap) and its blank template (blankTemplate) ---------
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
    // Hides and empties dxList, as the editor does before refilling it.
    void ClearWorkingList();
    // Adds a row at its sorted place in dxList.
    void AddWorkingRow(const QString &row);
    // Shows dxList again after the editor refilled it.
    void ShowWorkingList();

    // The geometry the settings file stores: WTOP, WLEFT, WHEIGHT, WWIDTH, WHSB.
    int horizontalScrollPos() const;

    // ---- controls
    // ----------------------------------------------------------------------------------
    QScrollArea *scrollArea = nullptr; // scrolls the client when the window is made smaller
    QWidget *Client = nullptr;
    MapView *mapImage = nullptr; // the map area
    QLabel *shortPathText = nullptr;
    QLabel *longPathLabel = nullptr;
    QLabel *longPathText = nullptr;
    QListWidget *catalogueList = nullptr;
    DxListBox *dxList = nullptr;
    QLabel *callLabel = nullptr;
    QLabel *choiceText = nullptr; // what the call-sign entry chose: "Japan · area 1"
    QLineEdit *callEdit = nullptr;
    PictureBox *dxMarker = nullptr;
    PictureBox *dxMarkerDiagonal = nullptr;
    QTimer *markerTimer = nullptr;
    QPushButton *languageButton = nullptr;
    kv::LinkServer *linkServer = nullptr; // the azimuth publication service

    QMenu *fileMenu = nullptr;
    QAction *saveAction = nullptr;
    QAction *exportAction = nullptr; // the printable map (ExportMapDialog)
    QAction *generatorAction = nullptr;
    QAction *myDxAction = nullptr;
    QAction *quitAction = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *unitMenu = nullptr;
    QAction *kmAction = nullptr;
    QAction *milesAction = nullptr;
    QAction *axesAction = nullptr;
    QAction *circlesAction = nullptr;
    QAction *greylineAction = nullptr;  // night shaded on the map (remembered)
    QAction *shortPathAction = nullptr; // the short path to the DX drawn (remembered)
    QTimer *greylineTimer = nullptr;    // moves the greyline every minute while it is on
    QMenu *languageMenu = nullptr;
    QAction *englishAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *infoAction = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *helpAction = nullptr;          // F1
    QAction *aboutAction = nullptr;         // the Info box
    QAction *focusCallAction = nullptr;     // Ctrl+L: to the call-sign box
    QAction *clearCallAction = nullptr;     // Esc: empties the call-sign box
    HeadingClient *headingClient = nullptr; // the antenna's heading (ROTATOR=)

    // ---- state of the DX pointing
    // ------------------------------------------------------------------
    QString SavedAzimText;
    QString SavedLPText;
    bool SkipCallChange = false;
    bool SearchRunning = false;

    // ---- handlers
    // ----------------------------------------------------------------------------------
    void startUp();
    void windowShown();
    void windowActivated();
    void mapMouseMoved(int x, int y);
    // A double click on the map: the place becomes the DX, as a catalogue selection does.
    void mapDoubleClicked(double lat, double lon);
    // A spot clicked (map or list) or WSJT-X's DX station: selected as a typed call; with a
    // locator, its exact place is pointed under the call's name.
    void selectSpot(const QString &call, const QString &locator);
    void kmTriggered();
    void milesTriggered();
    void axesTriggered();
    void circlesTriggered();
    void refreshTexts();
    void generatorTriggered();
    void saveTriggered();
    void exportTriggered();
    void greylineTriggered();
    void shortPathTriggered();
    // The antenna's heading or the rotator server's state changed: wedge and status follow.
    void antennaChanged();
    // The heading drawn as the beam; nullopt while unknown (no wedge).
    std::optional<double> antennaHeading() const;
    // The azimuth published last (the commanded one); nullopt before any.
    std::optional<double> commandedAzimuth() const { return m_commanded; }
    // Shades night for the current UTC time over the map, or removes the shade when off.
    void updateGreyline();
    void myDxTriggered();
    void quitTriggered();
    void englishTriggered();
    void frenchTriggered();
    void infoTriggered();
    void helpTriggered();

    void RebuildWorkingList();
    void dxListClicked();
    void dxListMouseMoved(int x, int y);
    void callEdited();
    void markerBlink();
    void dxMarkerMouseMoved(int x, int y);
    void dxMarkerDiagonalMouseMoved(int x, int y);

    void linkClientOpened();
    void linkClientClosed();

    // The readouts and status line under the map (a country or area readout goes there too).
    ReadoutPanel &readouts() { return *m_readouts; }

    // Smallest map side in pixels; below it the client scrolls instead of shrinking.
    static constexpr int kMinimumMapSide = 360;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void buildUi();
    // Places the map, the readouts and the DX column for the client's current size.
    void layoutClient();
    // Puts the markers on the DX's pixel of the map at the map's current scale.
    void placeMarkers();
    // What the map view shows besides the picture: the centre while a map is made, the marks.
    void syncMapView();
    void buildMenus();
    void startHeading();
    void updateLiveOverlays();
    void applyGeometry();
    void drawCentreCaption();
    void refreshMap();
    void startLink();
    void loadSavedMap();
    void syncListWidget();
    void enableMarkerTimer();
    // The DX selection's display part for a row (a list row or a country of cty.dat).
    void pointRow(const QString &row);
    // cty.dat is read on a thread of its own once the first window has been painted, so that it
    // does not delay it; the first search starts the reading if it has not begun and waits for it.
    void countryFileReady();
    CallResolver &resolver();

    KartoviaState &m_state;
    KartoviaServices &m_services;
    KartoviaHooks &m_hooks;
    GeneratorWindow &m_generator;
    IndexedImage m_template;
    std::unique_ptr<AzimuthCanvas> m_canvas; // mapImage's bitmap with its pen and brush
    std::unique_ptr<ReadoutPanel> m_readouts;
    std::unique_ptr<DxPanel> m_dxPanel;
    SpotsHookup *m_spots = nullptr;                     // child of the window
    std::optional<QPoint> m_markerPixel;                // the DX's pixel of the 600 x 600 map
    std::optional<std::pair<double, double>> m_dxPlace; // the DX's latitude and longitude
    std::optional<double> m_commanded;
    // What the call-sign entry chose last, so that its country and area follow a language switch.
    std::optional<CallTarget> m_lastChoice;
    bool m_mapMade = false; // the picture is a map around the state's centre (not the template)
    bool m_axesShown = false;
    bool m_circlesShown = false;
    WorkingList m_working;
    QStringList m_catalogue;

    QThread *m_countryThread = nullptr;
    CtyLoad m_countryLoad; // written by m_countryThread, read after it finished
    bool m_countryTaken = false;
    CallResolver m_resolver;
    bool m_resolverStale = true; // the working list changed since the resolver saw it
};

} // namespace kartovia
