// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The azimuth window: the azimuthal map (MapView, at the size of its area) with the direct and
// long-path readouts under it (ReadoutPanel), the DX list with the call-sign box at its right
// (DxPanel), the blinking marker (DxMarkers), the menus (AzimuthMenus) and the spots. It is a
// view of the station model (StationModel): what the operator does goes to the model, what the
// model signals is shown. The window can be made larger or smaller: the map stays square in its
// area, the readouts keep to the bottom edge and the DX column to the right edge; below a
// minimum size the client scrolls.

#include "map/app/azimuth_menus.h"
#include "map/app/azimuth_picture.h"
#include "map/app/dx_markers.h"
#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include "map/core/indexed_image.h"
#include "map/core/working_list.h"
#include "map/station/station_model.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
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
class SatelliteOverlay;
class LiveMapView;
class MapView;
class ReadoutPanel;
class HeadingClient;
class GeneratorWindow;
struct StationServices;

class AzimuthWindow : public QMainWindow, public AzimuthMenus, public DxMarkers
{
    Q_OBJECT
  public:
    // Builds the window and runs startUp: geometry, the saved map, the working list, the link.
    AzimuthWindow(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                  GeneratorWindow &generator, QWidget *parent = nullptr);
    ~AzimuthWindow() override;

    // The station, the DX selection, its pointing and publication, the live overlays.
    StationModel &model() { return *m_model; }

    // Starts reading the country file on a thread, unless it is read or being read already.
    void startCountryFile() { m_model->startCountryFile(); }

    // ---- the map picture (mapImage's bitmap) and its blank template (blankTemplate) ---------
    const IndexedImage &mapPicture() const { return m_picture->image(); }
    const IndexedImage &templatePicture() const { return m_picture->blankTemplate(); }
    // Replaces the map picture (a saved map loaded by the settings work, tests).
    void setMapPicture(const IndexedImage &picture) { m_picture->setPicture(picture); }
    // Copies the template onto the map: the first step of every rendering.
    void StartFromTemplate() { m_picture->startFromTemplate(); }
    // Renders the map around geo's centre into the map picture; progress(x) after each column.
    void RenderMap(GeoState &geo, const std::function<void(int)> &progress);

    // ---- the working list, for the My DX editor ------------------------------------------------
    const WorkingList &workingList() const { return m_model->workingList(); }
    // Hides and empties dxList, as the editor does before refilling it.
    void ClearWorkingList();
    // Adds a row at its sorted place in dxList.
    void AddWorkingRow(const QString &row) { m_model->addWorkingRow(row); }
    // Shows dxList again after the editor refilled it.
    void ShowWorkingList();
    // The catalogue's rows again.
    void RebuildWorkingList() { m_model->rebuildWorkingList(); }

    // The geometry the settings file stores: WTOP, WLEFT, WHEIGHT, WWIDTH, WHSB.
    int horizontalScrollPos() const;

    // ---- controls (the menus' are AzimuthMenus', the markers' DxMarkers') ----------------------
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
    QPushButton *languageButton = nullptr;
    QTimer *greylineTimer = nullptr;        // moves the greyline every minute while it is on
    kv::LinkServer *linkServer = nullptr;   // the azimuth publication service
    HeadingClient *headingClient = nullptr; // the antenna's heading (ROTATOR=)

    // ---- handlers ------------------------------------------------------------------------------
    void mapMouseMoved(int x, int y);
    // A double click on the map: the place becomes the DX, as a catalogue selection does.
    void mapDoubleClicked(double lat, double lon);
    // A spot clicked (map or list) or WSJT-X's DX station: selected as a typed call; with a
    // locator, its exact place is pointed under the call's name.
    void selectSpot(const QString &call, const QString &locator);
    void kmTriggered() { m_model->setUnitFactor(1.0L); }
    void milesTriggered() { m_model->setUnitFactor(kMileKm); }
    void axesTriggered();
    void circlesTriggered();
    void refreshTexts();
    void generatorTriggered();
    void saveTriggered()
    {
        if (m_hooks.ShowSaveDialog)
            m_hooks.ShowSaveDialog();
    }
    void exportTriggered();
    void myDxTriggered()
    {
        if (m_hooks.ShowMyDxEditor)
            m_hooks.ShowMyDxEditor();
    }
    void quitTriggered() { close(); }
    void englishTriggered();
    void frenchTriggered();
    void infoTriggered();
    void helpTriggered();
    void callEdited();
    // The heading drawn as the beam; nullopt while unknown (no wedge).
    std::optional<double> antennaHeading() const { return m_model->overlays().heading; }
    // The azimuth published last (the commanded one); nullopt before any.
    std::optional<double> commandedAzimuth() const { return m_model->overlays().commanded; }

    // The readouts and status line under the map (a country or area readout goes there too).
    ReadoutPanel &readouts() { return *m_readouts; }
    // The DX list and the call-sign box.
    DxPanel &dxPanel() { return *m_dxPanel; }
    // The satellites on the map.
    SatelliteOverlay &satellites() { return *m_satellites; }

    // Smallest map side in pixels; below it the client scrolls instead of shrinking.
    static constexpr int kMinimumMapSide = 360;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void buildUi();
    void connectMenus();
    void connectModel();
    void startUp();
    void windowShown();
    void windowActivated();
    // Places the map, the readouts and the DX column for the client's current size.
    void layoutClient();
    // Puts the markers on the DX's pixel of the map at the map's current scale.
    void placeMarkers();
    void applyGeometry();
    void drawCentreCaption();
    void updateGreyline();
    // The markers on the DX pointed last again, with its readouts.
    void restorePointed();

    KartoviaState &m_state;
    KartoviaServices &m_services;
    KartoviaHooks &m_hooks;
    GeneratorWindow &m_generator;
    std::unique_ptr<AzimuthPicture> m_picture; // mapImage's bitmap and its template
    std::unique_ptr<ReadoutPanel> m_readouts;
    std::unique_ptr<DxPanel> m_dxPanel;
    SpotsHookup *m_spots = nullptr;             // child of the window
    SatelliteOverlay *m_satellites = nullptr;   // child of the client
    LiveMapView *m_live = nullptr;              // child of the window
    std::optional<QPoint> m_markerPixel;        // the DX's pixel of the 600 x 600 map
    std::unique_ptr<StationServices> m_effects; // the link, the heading, the country file
    std::unique_ptr<StationModel> m_model;
};

} // namespace kartovia
