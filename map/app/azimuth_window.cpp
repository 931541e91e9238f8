// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_window.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_layout.h"
#include "map/app/azimuth_messages.h"
#include "map/app/dx_list_box.h"
#include "map/app/dx_panel.h"
#include "map/app/export_map_dialog.h"
#include "map/app/export_options.h"
#include "map/app/generator_window.h"
#include "map/app/heard_locators.h"
#include "map/app/kartovia_language.h"
#include "map/app/live_map_view.h"
#include "map/app/map_view.h"
#include "map/app/picture_box.h"
#include "map/app/readout_panel.h"
#include "map/app/satellite_overlay_view.h"
#include "map/app/spots_hookup.h"
#include "map/app/station_adapters.h"

#include "common/program_translator.h"
#include "link/link_server.h"
#include "map/core/catalogue.h"
#include "map/net/heading_client.h"
#include "map/spots/spot.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

namespace kartovia
{

AzimuthWindow::AzimuthWindow(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                             GeneratorWindow &generator, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_hooks(hooks),
      m_generator(generator), m_picture(std::make_unique<AzimuthPicture>(state)),
      m_effects(std::make_unique<StationServices>(this, services.countryFiles)),
      m_model(std::make_unique<StationModel>(m_effects->link, m_effects->heading,
                                             m_effects->countryFile, services.beeper,
                                             services.decimalSeparator))
{
    linkServer = m_effects->linkServer;
    headingClient = m_effects->headingClient;
    connect(linkServer, &kv::LinkServer::kartoviaOpen, this,
            [this] { m_state.ClientConnected = true; });
    connect(linkServer, &kv::LinkServer::kartoviaClose, this,
            [this] { m_state.ClientConnected = false; });
    // The station is where the generator last put the centre.
    m_model->followStation([this] {
        return Station{m_state.Geo.CentreLat, m_state.Geo.CentreLon,
                       m_state.CentreFromLocator ? StationSource::Locator
                                                 : StationSource::Position};
    });
    m_model->setUnitFactor(m_state.UnitFactor);
    m_model->setGreyline(m_state.Greyline);
    m_model->setShortPath(m_state.ShortPath);
    m_model->setBeamWidth(m_state.BeamWidth);
    buildUi();
    connectModel();
    startUp();
}

AzimuthWindow::~AzimuthWindow() = default;

void AzimuthWindow::buildUi()
{
    setObjectName(QStringLiteral("AzimuthWindow"));
    {
        // The design caption is French whatever the language in force, like the menus' texts.
        const kv::ScopedLanguage design(kv::Language::French);
        setWindowTitle(QCoreApplication::translate("kartovia::AzimuthWindow", "Azimuth map"));
    }
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));
    buildMenus(menuBar(), this);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setAccessibleName(
        QCoreApplication::translate("kartovia::AzimuthWindow", "Azimuth map"));
    // The client follows the window's size down to a minimum (a map of kMinimumMapSide), below
    // which it scrolls.
    scrollArea->setWidgetResizable(true);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("ClientAzimut"));
    sizeAzimuthClient(*Client, menuBar()->sizeHint().height(), kMinimumMapSide);
    Client->installEventFilter(this);
    scrollArea->setWidget(Client);
    setCentralWidget(scrollArea);

    mapImage = new MapView(Client);
    mapImage->setObjectName(QStringLiteral("mapImage"));
    mapImage->setBackgroundRedraw(true);
    mapImage->setGeometry(0, 0, kMapSize, kMapSize);
    m_picture->attach(*mapImage, [this] { updateGreyline(); });
    connect(mapImage, &MapView::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { mapMouseMoved(x, y); });
    connect(mapImage, &MapView::placeDoubleClicked, this, &AzimuthWindow::mapDoubleClicked);

    // Spots from the DX cluster and WSJT-X: over the map, in a list docked under it.
    m_spots = new SpotsHookup(*this, *mapImage, [this] { return &m_model->resolver(); });
    menuBar()->insertMenu(languageMenu->menuAction(), m_spots->menu());
    addMenuKeys(menuBar(), this, m_spots->menu());
    connect(m_spots->settingsAction, &QAction::triggered, this, [this] {
        if (m_hooks.EditSpotsSettings && m_hooks.EditSpotsSettings())
            m_spots->apply(m_state.Spots);
    });
    connect(m_spots, &SpotsHookup::spotChosen, this, &AzimuthWindow::selectSpot);
    connect(m_spots, &SpotsHookup::dxStation, this, &AzimuthWindow::selectSpot);
    // Locators heard with calls point those calls exactly (the model's resolver reads them).
    auto *heard = new HeardLocators(m_services.heardLocatorsDir, this);
    m_model->setLearnedLocators(&heard->cache());
    connect(m_spots, &SpotsHookup::locatorHeard, heard, &HeardLocators::heard);
    connect(m_spots->forgetLocatorsAction, &QAction::triggered, heard, &HeardLocators::forget);

    // The chosen satellites over the map, their menu, the selected one's pass under the readouts.
    m_satellites = new SatelliteOverlay(*mapImage, Client);
    menuBar()->insertMenu(languageMenu->menuAction(), m_satellites->menu());
    connect(m_satellites->chooseAction, &QAction::triggered, this, [this] {
        if (m_hooks.EditSatellites && m_hooks.EditSatellites())
            m_satellites->apply(m_state.Satellites);
    });
    connect(m_model.get(), &StationModel::stationChanged, m_satellites,
            &SatelliteOverlay::setStation);

    m_readouts = std::make_unique<ReadoutPanel>(Client);
    m_readouts->attach(*m_model, m_state);
    shortPathText = m_readouts->shortPathText;
    longPathLabel = m_readouts->longPathLabel;
    longPathText = m_readouts->longPathText;
    // What the call-sign entry chose ("Japan · area 1"), or why it points nowhere.
    choiceText = m_readouts->areaText;

    m_dxPanel = std::make_unique<DxPanel>(Client);
    m_dxPanel->attach(*m_model, m_state, m_services.decimalSeparator);
    catalogueList = m_dxPanel->catalogueList;
    dxList = m_dxPanel->dxList;
    callLabel = m_dxPanel->callLabel;
    callEdit = m_dxPanel->callEdit;
    connect(dxList, &DxListBox::mouseMoved, this, [this] {
        if (!markerTimer->isActive())
            restorePointed();
    });

    DxMarkers::build(Client, this);
    connect(dxMarker, &PictureBox::mouseMoved, this, [this](Qt::KeyboardModifiers, int x, int y) {
        const QPoint p =
            mapImage->toPicture(QPointF(dxMarker->pos() - mapImage->pos() + QPoint(x, y)));
        mapMouseMoved(p.x(), p.y());
    });
    connect(dxMarkerDiagonal, &PictureBox::mouseMoved, this, &AzimuthWindow::restorePointed);
    connect(markerTimer, &QTimer::timeout, this, [this] { blink(); });

    languageButton = new QPushButton(QStringLiteral("Langue"), Client);
    languageButton->setObjectName(QStringLiteral("languageButton"));
    languageButton->setGeometry(8, 80, 49, 25);
    languageButton->hide();
    connect(languageButton, &QPushButton::clicked, this, &AzimuthWindow::refreshTexts);

    m_live = new LiveMapView(*mapImage, *m_model, m_state, this);
    greylineTimer = m_live->greylineTimer;
    m_live->attachOptions(greylineAction, shortPathAction);
    connect(liveMapAction, &QAction::triggered, this, [this] {
        if (!m_hooks.EditLiveMapSettings || !m_hooks.EditLiveMapSettings())
            return;
        greylineAction->setChecked(m_state.Greyline);
        shortPathAction->setChecked(m_state.ShortPath);
        m_live->applySettings(*headingClient, *m_readouts);
    });
    connectMenus();
    layoutClient();
}

void AzimuthWindow::connectMenus()
{
    const std::pair<QAction *, void (AzimuthWindow::*)()> handlers[] = {
        {saveAction, &AzimuthWindow::saveTriggered},
        {exportAction, &AzimuthWindow::exportTriggered},
        {generatorAction, &AzimuthWindow::generatorTriggered},
        {myDxAction, &AzimuthWindow::myDxTriggered},
        {quitAction, &AzimuthWindow::quitTriggered},
        {kmAction, &AzimuthWindow::kmTriggered},
        {milesAction, &AzimuthWindow::milesTriggered},
        {axesAction, &AzimuthWindow::axesTriggered},
        {circlesAction, &AzimuthWindow::circlesTriggered},
        {englishAction, &AzimuthWindow::englishTriggered},
        {frenchAction, &AzimuthWindow::frenchTriggered},
        {infoAction, &AzimuthWindow::infoTriggered},
        {helpAction, &AzimuthWindow::helpTriggered},
        {aboutAction, &AzimuthWindow::infoTriggered},
    };
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
    connect(focusCallAction, &QAction::triggered, this, [this] {
        callEdit->setFocus(Qt::ShortcutFocusReason);
        callEdit->selectAll();
    });
    connect(clearCallAction, &QAction::triggered, this, [this] { callEdit->clear(); });
}

void AzimuthWindow::connectModel()
{
    StationModel *m = m_model.get();
    connect(m, &StationModel::pointed, this, [this](const SelectedDx &, const Pointing &p) {
        m_markerPixel = QPoint(p.marker.x, p.marker.y);
        placeMarkers();
        showPointed();
    });
    connect(m, &StationModel::unpointable, this, [this] { hideMarkers(); });
    connect(m, &StationModel::unitFactorChanged, this, [this](long double kmPerUnit) {
        kmAction->setChecked(kmPerUnit == 1.0L);
        milesAction->setChecked(kmPerUnit != 1.0L);
        m_state.UnitFactor = kmPerUnit;
        m_spots->setUnitFactor(double(kmPerUnit));
        m_spots->refresh();
    });
    connect(m, &StationModel::countryFileProblems, this, [this](const QStringList &problems) {
        m_services.boxes.show(kv::BoxKind::Warning, countryFileProblemText(problems));
    });
}

bool AzimuthWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client && event->type() == QEvent::Resize) {
        layoutClient();
    } else if (watched == mapImage && event->type() == QEvent::Paint &&
               !m_model->countryFileStarted()) {
        // The map is being painted: the country file is read right after.
        QMetaObject::invokeMethod(this, &AzimuthWindow::startCountryFile, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void AzimuthWindow::layoutClient()
{
    if (!m_readouts || !m_dxPanel)
        return;
    layoutAzimuthClient(*Client, menuBar()->sizeHint().height(), *mapImage, *m_readouts,
                        *m_dxPanel);
    m_satellites->placeLine(*m_readouts);
    placeMarkers();
}

void AzimuthWindow::placeMarkers()
{
    if (!m_markerPixel || !dxMarker)
        return;
    // The markers live on the scrolled client; the map view says where the DX's picture pixel is.
    const QPointF middle = mapImage->fromPicture(QPointF(*m_markerPixel)) - QPointF(0.5, 0.5);
    place(mapImage->pos() + middle.toPoint());
}

// ---- creation, showing, activation --------------------------------------------------------

void AzimuthWindow::startUp()
{
    applyGeometry();
    if (!m_state.ImageFileName.isEmpty() && !m_state.CentreFromLocator) {
        if (const std::optional<IndexedImage> picture = readSavedMap(m_state, m_services)) {
            m_picture->setSavedMap(*picture);
            m_state.SavedMapLoaded = true;
        }
    }
    m_model->setCatalogue(LoadCatalogue());
    for (const QString &row : m_model->catalogue())
        catalogueList->addItem(row);
    RebuildWorkingList();
    callEdit->addAction(clearCallAction);
    startAzimuthLink(*linkServer, m_services);
    m_live->startHeading(*headingClient, *m_readouts);
    // The country file (cty.dat, about 0.1 s of CPU) is read on a thread once the first window
    // has been painted (the map, or the generator's window when no map opens), at the latest a
    // second after the start, and at once by the first call that needs it.
    mapImage->installEventFilter(this);
    QTimer::singleShot(1000, this, &AzimuthWindow::startCountryFile);
    m_spots->apply(m_state.Spots);
    m_model->updateStation();
    m_satellites->setStation(m_model->station());
    m_satellites->apply(m_state.Satellites);
}

void AzimuthWindow::applyGeometry()
{
    const kv::WindowBox place = azimuthWindowPlace(m_state, minimumSizeHint());
    move(place.left, place.top);
    resize(place.width, place.height);
    // While hidden no layout runs: the client, the map and the readouts take the size the
    // scroll area will give them, so that they are in place before the window shows.
    if (!isVisible()) {
        const int menuHeight = menuBar()->sizeHint().height();
        scrollArea->setGeometry(0, menuHeight, width(), height() - menuHeight);
        Client->resize(scrollArea->size().expandedTo(Client->minimumSize()));
        layoutClient(); // a hidden widget's resize event waits for its showing
    }
}

int AzimuthWindow::horizontalScrollPos() const
{
    return scrollArea->horizontalScrollBar()->value();
}

void AzimuthWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Only a show asked for by the program places and fills the window again.
    if (!event->spontaneous())
        windowShown();
}

bool AzimuthWindow::event(QEvent *event)
{
    // The texts are refreshed before the base class handles the activation.
    if (event->type() == QEvent::WindowActivate)
        windowActivated();
    return QMainWindow::event(event);
}

void AzimuthWindow::windowShown()
{
    applyGeometry();
    // The scroll range follows the new size only once the layout has run.
    if (QLayout *l = layout())
        l->activate();
    scrollArea->horizontalScrollBar()->setValue(m_state.AzimutScrollPos);
    windowActivated();
    m_model->pointSelectedRow();
}

// Another window may have changed the language, the centre or the unit while this one was
// inactive, so all three are taken from m_state again.
void AzimuthWindow::windowActivated()
{
    refreshTexts();
    if (m_state.UnitFactor != 1.0L)
        milesTriggered();
    drawCentreCaption();
}

// ---- the map picture ----------------------------------------------------------------------

void AzimuthWindow::RenderMap(GeoState &geo, const std::function<void(int)> &progress)
{
    m_picture->render(m_generator.worldPicture(), geo, progress);
}

void AzimuthWindow::drawCentreCaption()
{
    m_picture->drawCentreCaption();
}

void AzimuthWindow::updateGreyline()
{
    if (m_live)
        m_live->updateGreyline();
}

void AzimuthWindow::axesTriggered()
{
    m_picture->drawAxes();
    refreshTexts();
}

void AzimuthWindow::circlesTriggered()
{
    m_picture->drawCircles();
    refreshTexts();
}

// ---- readouts and units -------------------------------------------------------------------

void AzimuthWindow::mapMouseMoved(int x, int y)
{
    m_readouts->showMouse(x, y);
    hideMarkers();
}

void AzimuthWindow::restorePointed()
{
    if (m_readouts->restorePointed()) {
        dxMarker->show();
        dxMarker->raise();
        enableTimer();
    }
}

// ---- languages ----------------------------------------------------------------------------

void AzimuthWindow::refreshTexts()
{
    // The chosen language is the one in force (GeneratorWindow::applyLanguage); until a choice
    // the design texts stay.
    if (const std::optional<kv::Language> chosen = chosenLanguage(m_state)) {
        setMenuTexts(*chosen);
        setStateTexts(m_state);
        m_readouts->retranslate();
        m_spots->applyLanguage();
        m_satellites->applyLanguage();
    }
    m_dxPanel->retranslate();
    scrollArea->setAccessibleName(
        QCoreApplication::translate("kartovia::AzimuthWindow", "Azimuth map"));
    setWindowTitle(QStringLiteral("Kartovia"));
    if (m_model->overlays().antenna != AntennaState::Off)
        m_readouts->showAntenna();
    m_state.SaveItemCaption = saveAction->text().remove(QLatin1Char('&'));
    if (m_hooks.LanguageRefreshed)
        m_hooks.LanguageRefreshed();
}

void AzimuthWindow::englishTriggered()
{
    // The generator handles the switch first, because refreshTexts then reads the language code
    // from the shared state. click() works on the hidden button too, as long as it is enabled.
    m_generator.englishTriggered();
    languageButton->click();
}

void AzimuthWindow::frenchTriggered()
{
    m_generator.frenchTriggered();
    languageButton->click();
}

void AzimuthWindow::infoTriggered()
{
    m_generator.infoTriggered();
}

void AzimuthWindow::helpTriggered()
{
    m_generator.helpTriggered();
}

// ---- file menu and closing ----------------------------------------------------------------

void AzimuthWindow::exportTriggered()
{
    ExportMapDialog dialog(exportOptions(m_state, *m_model, callEdit->text()), m_model->catalogue(),
                           this);
    // In the language in force: French until a language is chosen, like the windows.
    dialog.applyLanguage();
    dialog.exec();
}

void AzimuthWindow::generatorTriggered()
{
    if (m_hooks.HideMyDxEditor)
        m_hooks.HideMyDxEditor();
    // Shown before this window is hidden, so that one of the two is visible throughout.
    m_generator.show();
    hide();
    m_generator.renderProgress->setValue(0);
    m_generator.locatorEdit->clear();
}

void AzimuthWindow::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the window never closes itself: the program ends or nothing happens
    // Ending already, or the operator already chose to save while quitting: the save dialog ends
    // the program when it closes.
    if (m_state.Ending || m_state.QuitAfterSave)
        return;
    // Set and cleared by linkClientOpened and linkClientClosed. While it is set the operator gets
    // the warning and the program goes on.
    if (m_state.ClientConnected) {
        m_services.boxes.show(kv::BoxKind::Warning, m_state.ConnectedWarning);
        return;
    }
    m_state.SavedMapLoaded = false;
    // Without a save dialog there is nothing to save with: the question would lead nowhere.
    if (m_state.MapUnsaved && m_hooks.ShowSaveDialog &&
        m_services.boxes.show(kv::BoxKind::Confirmation, m_state.SaveQuestion,
                              {kv::BoxButton::Yes, kv::BoxButton::No}) == kv::BoxButton::Yes) {
        m_generator.hide();
        // Set before the dialog opens, so that another attempt to close the window meanwhile
        // returns at the top of this method and does not ask again.
        m_state.QuitAfterSave = true;
        saveTriggered(); // the save dialog ends the program when it closes
        return;
    }
    // Reached when nothing is to be saved or the answer was no. The settings are written first, as
    // EndProgram expects.
    m_generator.SaveSettings();
    m_state.FocusAzimutPending = false;
    m_generator.EndProgram();
}

// ---- the DX list and the pointing ---------------------------------------------------------

void AzimuthWindow::ShowWorkingList()
{
    dxList->show();
}

void AzimuthWindow::ClearWorkingList()
{
    dxList->hide();
    m_model->clearWorkingList();
}

void AzimuthWindow::callEdited()
{
    m_dxPanel->callEdited();
}

void AzimuthWindow::mapDoubleClicked(double lat, double lon)
{
    m_model->selectMapPoint(lat, lon);
    m_readouts->showMapPoint();
}

void AzimuthWindow::selectSpot(const QString &call, const QString &locator)
{
    m_spots->setSelectedCall(call);
    double lat = 0;
    double lon = 0;
    if (!spots::locatorPosition(locator, lat, lon)) {
        // As if typed in the call-sign box (the same text again searches again).
        if (callEdit->text() == call)
            callEdited();
        else
            callEdit->setText(call);
        return;
    }
    // The locator is exact: its place is pointed under the call's name.
    m_model->selectSpot(call, locator, lat, lon);
    m_readouts->setStatus(call + QLatin1Char(' ') + locator);
}

} // namespace kartovia
