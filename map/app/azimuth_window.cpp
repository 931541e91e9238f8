// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/azimuth_window.h"
#include "map/app/export_map_dialog.h"
#include "map/core/azimuthal_projection.h"
#include "map/core/dx_target.h"

#include "map/app/app_fonts.h"
#include "map/app/dx_list_box.h"
#include "map/app/dx_panel.h"
#include "map/app/generator_window.h"
#include "map/app/map_pictures.h"
#include "map/app/map_view.h"
#include "map/app/picture_box.h"
#include "map/app/readout_panel.h"
#include "map/app/spots_hookup.h"
#include "map/net/heading_client.h"
#include "map/spots/spot.h"
#include "map/vector/live_overlays.h"

#include "common/file_io.h"
#include "common/settings_file.h"
#include "common/window_fit.h"
#include "link/link_server.h"
#include "map/app/azimuth_canvas.h"
#include "map/core/bmp.h"
#include "map/core/catalogue.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"
#include "map/core/geo.h"
#include "map/core/kartovia_settings.h"
#include "map/core/readout.h"
#include "map/core/render.h"
#include "map/core/saved_map.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace kartovia
{

namespace
{

// The design size of the whole window, menu bar included. layoutClient derives the fixed bands
// round the map from it, for example 860 - 600 = 260 pixels beside the map.
constexpr int kDesignWidth = 860;
constexpr int kDesignHeight = 683;
// At the default size the map is 600 x 600 and the DX column starts 8 pixels to its right.
constexpr int kDesignMap = 600;
// 860 - 608 = 252: the window's width less the map's 600 pixels and the gap of 8.
constexpr int kDxColumn = kDesignWidth - 608; // from the column's left edge to the window's

QImage markerPicture(const char *resource)
{
    QImage img(QString::fromLatin1(resource));
    return img;
}

} // namespace

// The canvas starts from m_template, so the template has to be initialised before it. buildUi then
// makes the widgets that startUp fills and places, so the two calls cannot change order.
AzimuthWindow::AzimuthWindow(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                             GeneratorWindow &generator, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_hooks(hooks),
      m_generator(generator), m_template(MakeBlankTemplate()),
      m_canvas(std::make_unique<AzimuthCanvas>(m_template))
{
    buildUi();
    startUp();
}

AzimuthWindow::~AzimuthWindow()
{
    // The thread writes to m_countryLoad through this window, and destroying a QThread that still
    // runs aborts the program, so the destructor waits for it.
    if (m_countryThread)
        m_countryThread->wait();
}

void AzimuthWindow::buildUi()
{
    setObjectName(QStringLiteral("AzimuthWindow"));
    setWindowTitle(QStringLiteral("Carte azimutale"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));
    // The menus come before the client is sized: the client's height is the design height less
    // that of the menu bar, whose size hint depends on its entries.
    buildMenus();

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The client follows the window's size down to a minimum (a map of kMinimumMapSide), below
    // which it scrolls.
    scrollArea->setWidgetResizable(true);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("ClientAzimut"));
    const int clientHeight = kDesignHeight - menuBar()->sizeHint().height();
    Client->setMinimumSize(kMinimumMapSide + (kDesignWidth - kDesignMap),
                           kMinimumMapSide + (clientHeight - kDesignMap));
    Client->resize(kDesignWidth, clientHeight);
    // From here on a resize of the client reaches layoutClient, although the panels do not exist
    // yet; layoutClient returns early until both are made.
    Client->installEventFilter(this);
    scrollArea->setWidget(Client);
    setCentralWidget(scrollArea);

    mapImage = new MapView(Client);
    mapImage->setObjectName(QStringLiteral("mapImage"));
    mapImage->setBackgroundRedraw(true);
    mapImage->setGeometry(0, 0, kMapSize, kMapSize);
    mapImage->setImage(toQImage(m_canvas->image()));
    connect(mapImage, &MapView::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { mapMouseMoved(x, y); });
    connect(mapImage, &MapView::placeDoubleClicked, this, &AzimuthWindow::mapDoubleClicked);

    // Spots from the DX cluster and WSJT-X: over the map, in a list docked under it.
    m_spots = new SpotsHookup(*this, *mapImage, [this] { return &resolver(); });
    menuBar()->insertMenu(languageMenu->menuAction(), m_spots->menu());
    // The settings are applied only when the hook exists and returns true.
    connect(m_spots->settingsAction, &QAction::triggered, this, [this] {
        if (m_hooks.EditSpotsSettings && m_hooks.EditSpotsSettings())
            m_spots->apply(m_state.Spots);
    });
    connect(m_spots, &SpotsHookup::spotChosen, this, &AzimuthWindow::selectSpot);
    connect(m_spots, &SpotsHookup::dxStation, this, &AzimuthWindow::selectSpot);

    m_readouts = std::make_unique<ReadoutPanel>(Client);
    shortPathText = m_readouts->shortPathText;
    longPathLabel = m_readouts->longPathLabel;
    longPathText = m_readouts->longPathText;
    // What the call-sign entry chose ("Japan · area 1"), or why it points nowhere.
    choiceText = m_readouts->areaText;

    m_dxPanel = std::make_unique<DxPanel>(Client);
    catalogueList = m_dxPanel->catalogueList;
    dxList = m_dxPanel->dxList;
    callLabel = m_dxPanel->callLabel;
    callEdit = m_dxPanel->callEdit;
    // The widget's row goes to m_working first, because dxListClicked reads the selection from
    // there. Both lists hold the same rows in the same order, so one index serves both.
    connect(dxList, &DxListBox::userClick, this, [this] {
        m_working.select(dxList->currentRow());
        dxListClicked();
    });
    connect(dxList, &DxListBox::mouseMoved, this, &AzimuthWindow::dxListMouseMoved);
    // textChanged is emitted for setText as well as for typing. selectSpot relies on that to start
    // a search, while pointRow sets SkipCallChange to prevent one.
    connect(callEdit, &QLineEdit::textChanged, this, [this] { callEdited(); });

    // Two pictures of the marker share one place and markerBlink shows them in turn. They are
    // children of Client, not of the map view, so placeMarkers has to add the map's own position.
    dxMarker = new PictureBox(Client);
    dxMarker->setObjectName(QStringLiteral("dxMarker"));
    dxMarker->setImage(markerPicture(":/kartovia/dx.png"));
    dxMarker->setWhiteTransparent(true);
    dxMarker->resize(29, 29);
    dxMarker->hide();
    connect(dxMarker, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { dxMarkerMouseMoved(x, y); });

    dxMarkerDiagonal = new PictureBox(Client);
    dxMarkerDiagonal->setObjectName(QStringLiteral("dxMarkerDiagonal"));
    dxMarkerDiagonal->setImage(markerPicture(":/kartovia/dx45.png"));
    dxMarkerDiagonal->setWhiteTransparent(true);
    dxMarkerDiagonal->resize(29, 29);
    dxMarkerDiagonal->hide();
    connect(dxMarkerDiagonal, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { dxMarkerDiagonalMouseMoved(x, y); });

    markerTimer = new QTimer(this);
    markerTimer->setObjectName(QStringLiteral("markerTimer"));
    // Each picture stays for 400 ms, so a full blink takes 800 ms.
    markerTimer->setInterval(400);
    connect(markerTimer, &QTimer::timeout, this, &AzimuthWindow::markerBlink);

    // The button stays hidden; englishTriggered and frenchTriggered click it from code to run
    // refreshTexts.
    languageButton = new QPushButton(QStringLiteral("Langue"), Client);
    languageButton->setObjectName(QStringLiteral("languageButton"));
    languageButton->setGeometry(8, 80, 49, 25);
    languageButton->hide();
    connect(languageButton, &QPushButton::clicked, this, &AzimuthWindow::refreshTexts);

    linkServer = new kv::LinkServer(this);
    linkServer->setObjectName(QStringLiteral("linkServer"));
    connect(linkServer, &kv::LinkServer::kartoviaOpen, this, &AzimuthWindow::linkClientOpened);
    connect(linkServer, &kv::LinkServer::kartoviaClose, this, &AzimuthWindow::linkClientClosed);
    // Resizes that came before the panels existed placed nothing, so the first placement is made
    // here.
    layoutClient();
}

// Observes the client for resizes and, once startUp has installed the filter there, the map for
// paints. No event is swallowed: each goes on to the base class. Several paints may queue
// startCountryFile before it runs, and its own guard lets only one thread start.
bool AzimuthWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client && event->type() == QEvent::Resize) {
        layoutClient();
    } else if (watched == mapImage && event->type() == QEvent::Paint && !m_countryThread &&
               !m_countryTaken) {
        // The map is being painted: the country file is read right after.
        QMetaObject::invokeMethod(this, &AzimuthWindow::startCountryFile, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Gives the map whatever the fixed bands leave. With a client 1000 pixels wide the map gets 1000 -
// 260 = 740, the DX column starts at 1000 - 252 = 748, which keeps the gap of 8, and the readouts
// are placed with 740.
void AzimuthWindow::layoutClient()
{
    if (!m_readouts || !m_dxPanel)
        return;
    // The bands keep their design sizes: the DX column at the right, the readouts under the map.
    const int clientHeight = kDesignHeight - menuBar()->sizeHint().height();
    // The lower bound of 1 keeps the size positive when the client is smaller than the bands.
    const int mapWidth = std::max(1, Client->width() - (kDesignWidth - kDesignMap));
    const int mapHeight = std::max(1, Client->height() - (clientHeight - kDesignMap));
    mapImage->setGeometry(0, 0, mapWidth, mapHeight);
    m_readouts->place(mapHeight + 4, Client->width() - kDxColumn - 8);
    m_dxPanel->place(Client->width() - kDxColumn, mapHeight + 1);
    // A DX already pointed keeps its picture pixel, but that pixel now lies elsewhere on the
    // client.
    placeMarkers();
}

// m_markerPixel is a pixel of the 600 x 600 picture, not of the screen, and is empty until
// pointRow has accepted a row. The screen position is worked out from it anew after each layout.
// Taking off the hot spot puts the marked point of the 29 x 29 picture on the DX instead of its
// corner.
void AzimuthWindow::placeMarkers()
{
    if (!m_markerPixel)
        return;
    // The markers live on the scrolled client; the map view says where the DX's picture pixel is.
    const QPointF middle = mapImage->fromPicture(QPointF(*m_markerPixel)) - QPointF(0.5, 0.5);
    const QPoint corner =
        mapImage->pos() + middle.toPoint() - QPoint(kMarkerHotSpot, kMarkerHotSpot);
    dxMarker->move(corner);
    dxMarkerDiagonal->move(corner);
}

// Tells the view what it needs to draw the map by itself. While m_mapMade is false, as with the
// blank template or a newly set picture, the centre belonging to the picture is not known and the
// view gets none. Axes, circles and caption are passed too, because the canvas has them only as
// pixels.
void AzimuthWindow::syncMapView()
{
    if (m_mapMade)
        mapImage->setCentre(GeoPoint{double(m_state.Geo.CentreLat), double(m_state.Geo.CentreLon)});
    else
        mapImage->setCentre(std::nullopt);
    mapImage->setPictureMarks(m_axesShown, m_circlesShown,
                              m_state.CentreText.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" Centre : ") + m_state.CentreText +
                                        QLatin1Char(' '));
}

void AzimuthWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    // Makes one menu entry and connects its handler. QAction emits triggered for a user's choice
    // and not for setChecked, so the check marks set from the state below run no handler.
    auto action = [this](QMenu *menu, const char *name, const QString &text,
                         void (AzimuthWindow::*handler)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    fileMenu = bar->addMenu(QStringLiteral("Fichier"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    saveAction = action(fileMenu, "saveAction", QStringLiteral("Enregistrer la carte azimutale"),
                        &AzimuthWindow::saveTriggered);
    exportAction = action(fileMenu, "exportAction", QStringLiteral("Exporter la carte…"),
                          &AzimuthWindow::exportTriggered);
    generatorAction =
        action(fileMenu, "generatorAction", QStringLiteral("Retour au générateur de carte"),
               &AzimuthWindow::generatorTriggered);
    myDxAction = action(fileMenu, "myDxAction", QStringLiteral("Gérer mes DX"),
                        &AzimuthWindow::myDxTriggered);
    quitAction =
        action(fileMenu, "quitAction", QStringLiteral("Quitter"), &AzimuthWindow::quitTriggered);

    optionsMenu = bar->addMenu(QStringLiteral("Options"));
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    unitMenu = optionsMenu->addMenu(QStringLiteral("Unité"));
    unitMenu->setObjectName(QStringLiteral("unitMenu"));
    kmAction = action(unitMenu, "kmAction", QStringLiteral("Km"), &AzimuthWindow::kmTriggered);
    kmAction->setCheckable(true);
    kmAction->setChecked(true);
    milesAction =
        action(unitMenu, "milesAction", QStringLiteral("Mile"), &AzimuthWindow::milesTriggered);
    milesAction->setCheckable(true);
    axesAction = action(optionsMenu, "axesAction", QStringLiteral("Ajouter ou Retirer les axes"),
                        &AzimuthWindow::axesTriggered);
    circlesAction = action(optionsMenu, "circlesAction",
                           QStringLiteral("Ajouter ou Retirer les cercles équidstants"),
                           &AzimuthWindow::circlesTriggered);
    greylineAction = action(optionsMenu, "greylineAction", QStringLiteral("Ligne grise"),
                            &AzimuthWindow::greylineTriggered);
    greylineAction->setCheckable(true);
    greylineAction->setChecked(m_state.Greyline);
    shortPathAction = action(optionsMenu, "shortPathAction", QStringLiteral("Chemin court"),
                             &AzimuthWindow::shortPathTriggered);
    shortPathAction->setCheckable(true);
    shortPathAction->setChecked(m_state.ShortPath);
    // The timer is only prepared here. startUp starts it when the option is already checked, and
    // greylineTriggered starts or stops it afterwards.
    greylineTimer = new QTimer(this);
    greylineTimer->setObjectName(QStringLiteral("greylineTimer"));
    greylineTimer->setInterval(60 * 1000);
    connect(greylineTimer, &QTimer::timeout, this, &AzimuthWindow::updateGreyline);

    languageMenu = bar->addMenu(QStringLiteral("Langue"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    englishAction = action(languageMenu, "englishAction", QStringLiteral("&English"),
                           &AzimuthWindow::englishTriggered);
    englishAction->setCheckable(true);
    frenchAction = action(languageMenu, "frenchAction", QStringLiteral("&Français"),
                          &AzimuthWindow::frenchTriggered);
    frenchAction->setCheckable(true);

    infoAction = bar->addAction(QStringLiteral("Info"));
    infoAction->setObjectName(QStringLiteral("infoAction"));
    connect(infoAction, &QAction::triggered, this, &AzimuthWindow::infoTriggered);
    helpMenu = bar->addMenu(QStringLiteral("Aide"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpAction =
        action(helpMenu, "helpAction", QStringLiteral("Aide"), &AzimuthWindow::helpTriggered);
    aboutAction = action(helpMenu, "aboutAction", QStringLiteral("À propos de Kartovia"),
                         &AzimuthWindow::infoTriggered);

    // The desktop's usual keys.
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    focusCallAction = new QAction(this);
    focusCallAction->setObjectName(QStringLiteral("focusCallAction"));
    focusCallAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(focusCallAction, &QAction::triggered, this, [this] {
        callEdit->setFocus(Qt::ShortcutFocusReason);
        callEdit->selectAll();
    });
    // The action stands in no menu, so its shortcut works only because the action is added to a
    // widget, here the whole window.
    addAction(focusCallAction);
    clearCallAction = new QAction(this);
    clearCallAction->setObjectName(QStringLiteral("clearCallAction"));
    clearCallAction->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape clears the call only while the entry has the focus: startUp adds the action to
    // callEdit, and this context limits the shortcut to that widget.
    clearCallAction->setShortcutContext(Qt::WidgetShortcut);
    connect(clearCallAction, &QAction::triggered, this, [this] { callEdit->clear(); });
}

// ---- creation, showing, activation
// ---------------------------------------------------------------

void AzimuthWindow::startUp()
{
    // Geometry first, so that the picture, the lists and the messages below meet a window that
    // already has its size.
    applyGeometry();
    if (!m_state.ImageFileName.isEmpty() && !m_state.CentreFromLocator)
        loadSavedMap();
    m_catalogue = LoadCatalogue();
    for (const QString &row : m_catalogue)
        catalogueList->addItem(row);
    // Works from m_catalogue, so it has to follow LoadCatalogue.
    RebuildWorkingList();
    callEdit->addAction(clearCallAction);
    if (greylineAction->isChecked())
        greylineTimer->start();
    startLink();
    startHeading();
    // The country file (cty.dat, about 0.1 s of CPU) is read on a thread once the first window
    // has been painted (the map, or the generator's window when no map opens), at the latest a
    // second after the start, and at once by the first call that needs it.
    mapImage->installEventFilter(this);
    QTimer::singleShot(1000, this, &AzimuthWindow::startCountryFile);
    m_spots->apply(m_state.Spots);
}

void AzimuthWindow::startHeading()
{
    headingClient = new HeadingClient(this);
    headingClient->setObjectName(QStringLiteral("headingClient"));
    connect(headingClient, &HeadingClient::headingChanged, this, [this] { antennaChanged(); });
    connect(headingClient, &HeadingClient::stateChanged, this, [this] { antennaChanged(); });
    bool off = false;
    // The flag off separates a rotator that is deliberately absent from a text that cannot be
    // parsed. Only the second case, no address and off still false, is reported in the readout.
    const std::optional<RotatorAddress> address = parseRotatorAddress(m_state.Rotator, &off);
    headingClient->setServer(address);
    if (!address && !off)
        m_readouts->setRotatorText(
            (m_state.LanguageCode == QLatin1String("E")
                 ? QStringLiteral("Antenna: ROTATOR=%1 is not host:port")
                 : QStringLiteral("Antenne : ROTATOR=%1 n'est pas hôte:port"))
                .arg(m_state.Rotator));
    updateLiveOverlays();
}

// There is no value before startHeading has made the client, nor while the client itself has none.
// updateLiveOverlays then removes the antenna overlay.
std::optional<double> AzimuthWindow::antennaHeading() const
{
    return headingClient ? headingClient->heading() : std::nullopt;
}

// Serves both signals of the client, so it rebuilds the text and the overlays from the present
// state and not from what a signal carries. For Off the text stays empty, which clears the
// readout.
void AzimuthWindow::antennaChanged()
{
    const bool english = m_state.LanguageCode == QLatin1String("E");
    QString text;
    switch (headingClient->state()) {
    case HeadingClient::State::Off:
        break;
    case HeadingClient::State::Connecting:
        text = english ? QStringLiteral("Antenna: connecting…")
                       : QStringLiteral("Antenne : connexion…");
        break;
    case HeadingClient::State::Unreachable:
        text = english ? QStringLiteral("Antenna: rotator unreachable")
                       : QStringLiteral("Antenne : rotor injoignable");
        break;
    case HeadingClient::State::Refused:
        text = english ? QStringLiteral("Antenna: heading unknown")
                       : QStringLiteral("Antenne : cap inconnu");
        break;
    case HeadingClient::State::Reading:
        // Rounding can reach a full turn: 359.6 rounds to 360, and the remainder shows it as 0.
        text = (english ? QStringLiteral("Antenna: %1°") : QStringLiteral("Antenne : %1°"))
                   .arg(std::lround(*headingClient->heading()) % 360);
        break;
    }
    m_readouts->setRotatorText(text);
    updateLiveOverlays();
}

void AzimuthWindow::shortPathTriggered()
{
    m_state.ShortPath = shortPathAction->isChecked();
    updateLiveOverlays();
}

// Sets or removes both overlays from the present state, so it can be called after any change. The
// painters run later, whenever the view repaints, and therefore hold copies of the values: a new
// DX, heading, beam width or commanded azimuth shows only after another call.
void AzimuthWindow::updateLiveOverlays()
{
    if (m_state.ShortPath && m_dxPlace) {
        const auto place = *m_dxPlace;
        mapImage->setOverlay(QStringLiteral("shortPath"), [place](QPainter &p, const MapView &v) {
            // Pixel (300, 300) of the picture is the map's centre; fromPicture finds it at
            // whatever size the view has.
            paintShortPath(p, v.fromPicture({300, 300}), v.fromGeo(place.first, place.second));
        });
    } else {
        mapImage->removeOverlay(QStringLiteral("shortPath"));
    }
    const std::optional<double> heading = antennaHeading();
    if (heading) {
        const double width = m_state.BeamWidth;
        // Copied as an optional: it stays empty until pointRow has accepted a row, and then no
        // commanded line is drawn.
        const std::optional<double> commanded = m_commanded;
        mapImage->setOverlay(
            QStringLiteral("antenna"), [heading, width, commanded](QPainter &p, const MapView &v) {
                const QPointF centre = v.fromPicture({300, 300});
                const double radius = v.mapSquare().width() / 2;
                paintBeam(p, centre, radius, *heading, width);
                // The commanded azimuth while the antenna is not there yet.
                if (commanded) {
                    // The smallest angle between two bearings, across north too. Commanded 350 and
                    // heading 10: 350 - 10 + 540 = 880, remainder 160, less 180 is -20, so the gap
                    // is 20. The 540 keeps the remainder positive for bearings from 0 to 360.
                    double gap = std::fabs(std::fmod(*commanded - *heading + 540.0, 360.0) - 180);
                    // Under one degree the antenna counts as arrived and the second line is left
                    // out.
                    if (gap >= 1.0)
                        paintBearingLine(p, centre, radius, *commanded, kCommandLine);
                }
            });
    } else {
        mapImage->removeOverlay(QStringLiteral("antenna"));
    }
}

// Starts the reading at most once. The first paint, the timer set in startUp and countryFileReady
// may each call it, and m_countryThread is not reset afterwards, so later calls return here.
void AzimuthWindow::startCountryFile()
{
    if (m_countryThread || m_countryTaken)
        return;
    // With no file to read the work counts as done, so that countryFileReady does not wait for a
    // thread that was not started.
    if (m_services.countryFiles.isEmpty()) {
        m_countryTaken = true;
        return;
    }
    const QStringList paths = m_services.countryFiles;
    // The thread writes m_countryLoad and no other member. The window reads it only after wait()
    // in countryFileReady, so no lock is needed.
    m_countryThread = QThread::create([this, paths] { m_countryLoad = loadCtyDat(paths); });
    m_countryThread->setParent(this);
    // With this window as the context object the call runs on the window's thread, through its
    // event loop, where widgets may be touched.
    connect(m_countryThread, &QThread::finished, this, [this] { countryFileReady(); });
    m_countryThread->start();
}

// Takes over the result of the reading. The finished signal, resolver() and exportTriggered all
// come here; the first one does the work and the others return at once.
void AzimuthWindow::countryFileReady()
{
    if (m_countryTaken)
        return;
    startCountryFile();
    if (m_countryTaken)
        return; // no country file to read
    // Returns immediately when the thread has finished. Called earlier, by a call typed right
    // after the start, it blocks the window until the file is read.
    m_countryThread->wait();
    // Set before the warning is shown: the finished signal may still arrive while the box is open
    // and must then find nothing to do.
    m_countryTaken = true;
    // The address passed on lies inside m_countryLoad, a member that is written only by the one
    // reading, so it stays valid as long as the window. Without a usable file it is null.
    m_resolver = CallResolver(m_countryLoad.cty ? &*m_countryLoad.cty : nullptr);
    // The new resolver has no rows yet; the flag makes resolver() hand them over at the next use.
    m_resolverStale = true;
    if (m_countryLoad.problems.isEmpty())
        return;
    const bool english = m_state.LanguageCode == QLatin1String("E");
    const QString text =
        english
            ? QStringLiteral("The country file cannot be read:\n%1\nKartovia goes on without it.")
            : QStringLiteral(
                  "Le fichier des pays est illisible :\n%1\nKartovia continue sans lui.");
    m_services.boxes.show(kv::BoxKind::Warning, text.arg(m_countryLoad.problems.join(u'\n')));
}

// Changes to the list only set m_resolverStale, and the rows are handed over here when a call is
// next resolved, once for a whole batch of changes. Callers should fetch the resolver through this
// method each time, so that row numbers in its answers fit the present m_working. The first call
// may wait for the country file and show its warning.
CallResolver &AzimuthWindow::resolver()
{
    countryFileReady();
    if (m_resolverStale) {
        m_resolver.setRows(m_working.rows(), m_catalogue);
        m_resolverStale = false;
    }
    return m_resolver;
}

// Shows the map kept from an earlier session. Each refusal tells the operator the path and the
// reason, and leaves the picture and SavedMapLoaded as they were.
void AzimuthWindow::loadSavedMap()
{
    // Older settings files hold the name as typed, relative to the folder the program was
    // started from: look for it where the program keeps its files first.
    const QString path = locateSavedMap(
        m_state.ImageFileName,
        {kv::settingsDirectory(m_services.programDir, QString::fromLatin1(kSettingsAppDir)),
         m_services.programDir, QDir::currentPath()});
    const bool english = m_state.LanguageCode == QLatin1String("E");
    auto refuse = [&](const QString &why) {
        m_services.boxes.show(
            kv::BoxKind::Plain,
            (english ? QStringLiteral("Bitmap error: the saved map \"%1\" cannot be shown (%2).")
                     : QStringLiteral("Erreur de bitmap : la carte enregistrée « %1 » ne peut "
                                      "pas être affichée (%2)."))
                .arg(QDir::toNativeSeparators(path), why));
    };
    // The comparison respects case, so map.BMP is refused just as map.png is.
    if (!m_state.ImageFileName.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        refuse(english ? QStringLiteral("the name must end in .bmp")
                       : QStringLiteral("le nom doit finir par .bmp"));
        return;
    }
    // Only a regular file no larger than a map is read: the name comes from a file anyone may
    // have edited.
    const BmpReadResult read = ReadBmpFile(path, kMapSize, kMapSize);
    if (!read.ok) {
        // A fileError other than 0 is a system error and gets the system's text; 0 means that the
        // file could be read but does not hold such a map.
        refuse(read.fileError != 0
                   ? kv::fileErrorText(read.fileError, !english)
                   : (english
                          ? QStringLiteral("not a 600 × 600 map of 16 colours")
                          : QStringLiteral("ce n'est pas une carte de 600 × 600 en 16 couleurs")));
        return;
    }
    // setMapPicture clears m_mapMade and updates the view, so the flag is decided after this call
    // and the view is told once more below.
    setMapPicture(read.image);
    m_state.SavedMapLoaded = true;
    // The map is drawn anew around its centre only when the centre kept with it is the one the
    // readouts use; otherwise the picture itself is shown.
    m_mapMade =
        PositionText(m_state.Geo.CentreLat, m_state.Geo.CentreLon) == m_state.ImageCentreText;
    syncMapView();
}

// An empty service name turns publishing off. A second running server or a failed start is
// reported, and the window then goes on without publishing.
void AzimuthWindow::startLink()
{
    if (m_services.linkService.isEmpty())
        return;
    const bool english = m_state.LanguageCode == QLatin1String("E");
    switch (linkServer->start(m_services.linkService)) {
    case kv::LinkServer::StartResult::Serving:
        break;
    case kv::LinkServer::StartResult::AnotherServerRunning:
        m_services.boxes.show(
            kv::BoxKind::Warning,
            english ? QStringLiteral("Another Kartovia is already publishing the azimuth. "
                                     "This one runs without publishing it.")
                    : QStringLiteral("Un autre Kartovia publie déjà l'azimut. "
                                     "Celui-ci fonctionne sans le publier."));
        break;
    case kv::LinkServer::StartResult::Failed:
        m_services.boxes.show(kv::BoxKind::Error,
                              (english ? QStringLiteral("The azimuth cannot be published: %1")
                                       : QStringLiteral("L'azimut ne peut pas être publié : %1"))
                                  .arg(linkServer->errorString()));
        break;
    }
}

void AzimuthWindow::applyGeometry()
{
    // On the screen under the remembered corner, else the main one, and never beyond its
    // available area: a size kept from a larger screen, or the default size at a high scale
    // factor, shrinks to fit (down to the window's minimum) instead of hiding the readouts.
    const QPoint corner(m_state.AzimutLeft, m_state.AzimutTop);
    const QScreen *screen = QGuiApplication::screenAt(corner);
    // screenAt gives null when the corner lies on no screen, for example after a monitor was
    // unplugged. The main screen can be missing as well, hence the empty rectangle passed below in
    // that case.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const kv::WindowBox place = kv::fitIntoArea(
        {corner.x(), corner.y(), m_state.AzimutWidth, m_state.AzimutHeight},
        screen ? screen->availableGeometry() : QRect(), minimumSizeHint(), kv::kFrameAllowance);
    move(place.left, place.top);
    resize(place.width, place.height);
    // While hidden no layout runs: the client, the map and the readouts take the size the
    // scroll area will give them, so that they are in place before the window shows.
    if (!isVisible()) {
        const int menuHeight = menuBar()->sizeHint().height();
        scrollArea->setGeometry(0, menuHeight, width(), height() - menuHeight);
        // The client gets the size of the scroll area, but not less than its own minimum; beyond
        // that the scroll area scrolls.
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
    // Puts the window back to the corner and size held in m_state each time the program shows it.
    applyGeometry();
    // The scroll range follows the new size only once the layout has run.
    if (QLayout *l = layout())
        l->activate();
    // A scroll bar clips the value to its range, so a remembered position beyond the present range
    // ends at the maximum.
    scrollArea->horizontalScrollBar()->setValue(m_state.AzimutScrollPos);
    refreshTexts();
    // kmTriggered stores exactly 1.0L, so this comparison is exact and another factor means miles.
    // The call renews the check marks, which buildMenus leaves on Km.
    if (m_state.UnitFactor != 1.0L)
        milesTriggered();
    drawCentreCaption();
    // Last, because the readouts of the DX use the labels and the unit set above.
    if (m_working.hasSelection())
        dxListClicked();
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

// Draws the caption into the picture itself. The view gets the same text separately, through
// syncMapView, which refreshMap calls.
void AzimuthWindow::drawCentreCaption()
{
    m_canvas->drawCentreCaption(m_state.CentreText);
    refreshMap();
}

// ---- the map picture
// -----------------------------------------------------------------------------

const IndexedImage &AzimuthWindow::mapPicture() const
{
    return m_canvas->image();
}

// Puts in a picture whose centre is not known. The flags are cleared before refreshMap, which
// passes them on to the view; loadSavedMap may set m_mapMade again afterwards.
void AzimuthWindow::setMapPicture(const IndexedImage &picture)
{
    m_mapMade = false;
    m_axesShown = m_circlesShown = false;
    m_canvas->startFrom(picture);
    refreshMap();
}

void AzimuthWindow::StartFromTemplate()
{
    // The template is copied onto the same picture: its drawing state (a hollow brush left by
    // the circles) carries on, as a loaded file's new picture does not.
    m_canvas->image() = m_template;
    m_mapMade = false;
    m_axesShown = m_circlesShown = false;
    refreshMap();
}

// Draws into the existing canvas through image(), so the brush keeps its state. The flag is set
// once the picture is complete. syncMapView takes the centre from m_state.Geo and not from geo, so
// the two have to agree.
void AzimuthWindow::RenderMap(GeoState &geo, const std::function<void(int)> &progress)
{
    RenderAzimuthalMap(m_generator.worldPicture(), m_template, geo, m_canvas->image(), progress);
    m_mapMade = true;
    m_axesShown = m_circlesShown = false;
    refreshMap();
}

// To be called after each change of the canvas, since the view shows the converted picture it was
// last given. The centre may be new too, so the marks and the night shade are renewed with it.
void AzimuthWindow::refreshMap()
{
    mapImage->setImage(toQImage(m_canvas->image()));
    syncMapView();
    updateGreyline();
}

// The timer runs only while the option is on. The direct update draws or clears the shade at once,
// without waiting up to a minute for the next tick.
void AzimuthWindow::greylineTriggered()
{
    m_state.Greyline = greylineAction->isChecked();
    if (greylineAction->isChecked())
        greylineTimer->start();
    else
        greylineTimer->stop();
    updateGreyline();
}

// Called by the timer, the menu entry and refreshMap. Both the time and the centre shape the night
// area on an azimuthal map, so the path is worked out anew each time. An empty path and colour
// take the old shade away.
void AzimuthWindow::updateGreyline()
{
    if (!greylineAction || !greylineAction->isChecked()) {
        if (mapImage)
            mapImage->setShade({}, {});
        return;
    }
    // The picture's disc: centre on pixel (300, 300), whose middle is at (300.5, 300.5).
    const AzimuthalProjection projection(double(m_state.Geo.CentreLat),
                                         double(m_state.Geo.CentreLon));
    const QRectF square(0.5, 0.5, kMapSize, kMapSize);
    mapImage->setShade(nightPath(projection, square, QDateTime::currentDateTimeUtc()),
                       QColor(0, 0, 40, 100));
}

// ---- readouts, units, overlays
// -------------------------------------------------------------------

void AzimuthWindow::mapMouseMoved(int x, int y)
{
    // x and y are pixels of the picture, whatever the size of the view; dxMarkerMouseMoved
    // converts its own position for that reason.
    const ReadoutPair r = mouseReadout(x, y, m_state.UnitFactor, m_state.Labels);
    shortPathText->setText(r.direct);
    longPathText->setText(r.longPath);
    dxMarker->hide();
    dxMarkerDiagonal->hide();
    // Without this the next blink would bring a marker back. The texts of the pointed DX are not
    // lost: they stay in SavedAzimText and SavedLPText until the mouse moves over the list.
    markerTimer->stop();
}

void AzimuthWindow::mapDoubleClicked(double lat, double lon)
{
    // The place is pointed as a row without a prefix: no row of the list is selected.
    auto coordinate = [this](double value, char positive, char negative) {
        // The sign becomes a letter and the value keeps two decimals: a latitude of -33.456 gives
        // 33.46S, or 33,46S where the separator is a comma. pointRow passes the same separator to
        // selectDx, so the text can be read back.
        QString text = QString::number(std::fabs(value), 'f', 2);
        text.replace(u'.', m_services.decimalSeparator);
        return text + QLatin1Char(value < 0 ? negative : positive);
    };
    const bool english = m_state.LanguageCode == QLatin1String("E");
    const QString name =
        english ? QStringLiteral("map point") : QStringLiteral("point de la carte");
    // The selection is cleared in both lists. Left in m_working, the old row would be pointed
    // again by windowShown and would be used by exportTriggered.
    m_working.select(-1);
    dxList->setCurrentRow(-1);
    // A row is text with tabs between its fields: here an empty prefix, the name, the latitude and
    // the longitude.
    pointRow(QLatin1Char('\t') + name + QLatin1Char('\t') + coordinate(lat, 'N', 'S') +
             QLatin1Char('\t') + coordinate(lon, 'E', 'W'));
    // After pointRow, because that method clears the status when it starts.
    m_readouts->setStatus(name);
}

// Points a spot in one of two ways: straight to the position of its locator when locatorPosition
// accepts it, else through the search that a typed call starts. In the second case the place is
// only as exact as the row or country found.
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
    // The locator is exact: its place is pointed as a row named after the call.
    auto coordinate = [this](double value, char positive, char negative) {
        QString text = QString::number(std::fabs(value), 'f', 2);
        text.replace(u'.', m_services.decimalSeparator);
        return text + QLatin1Char(value < 0 ? negative : positive);
    };
    const QString name = call + QLatin1Char(' ') + locator;
    m_working.select(-1);
    dxList->setCurrentRow(-1);
    pointRow(QLatin1Char('\t') + name + QLatin1Char('\t') + coordinate(lat, 'N', 'S') +
             QLatin1Char('\t') + coordinate(lon, 'E', 'W'));
    m_readouts->setStatus(name);
}

// The two entries exclude each other by these two calls. A click on an entry that is already
// checked unchecks it, and setChecked(true) puts the mark back.
void AzimuthWindow::kmTriggered()
{
    kmAction->setChecked(true);
    milesAction->setChecked(false);
    m_state.UnitFactor = 1.0L;
    m_spots->setUnitFactor(1.0);
    m_spots->refresh();
}

// Also called by windowShown and windowActivated to restore the marks, so it sets everything
// outright and does not look at what was clicked.
void AzimuthWindow::milesTriggered()
{
    milesAction->setChecked(true);
    kmAction->setChecked(false);
    m_state.UnitFactor = kMileKm;
    m_spots->setUnitFactor(double(kMileKm));
    m_spots->refresh();
}

// The axes become part of the bitmap. The flag tells the view to draw them as well, and is cleared
// where the picture is replaced: in setMapPicture, StartFromTemplate and RenderMap.
void AzimuthWindow::axesTriggered()
{
    m_canvas->drawAxes();
    m_axesShown = true;
    refreshMap();
    refreshTexts();
}

void AzimuthWindow::circlesTriggered()
{
    m_canvas->drawCircles();
    m_circlesShown = true;
    refreshMap();
    refreshTexts();
}

// ---- languages
// -------------------------------------------------------------------------------------

void AzimuthWindow::refreshTexts()
{
    // Rewrites the captions from the language code. With a code other than E or F the block below
    // is skipped, and the captions given in buildMenus stay.
    const QString &code = m_state.LanguageCode;
    const bool english = code == QLatin1String("E");
    const bool french = code == QLatin1String("F");
    if (english || french) {
        auto pick = [english](const char *en, const char *fr) {
            return QString::fromUtf8(english ? en : fr);
        };
        languageMenu->setTitle(pick("&Language", "&Langue"));
        helpAction->setText(pick("&Help", "&Aide"));
        englishAction->setChecked(english);
        frenchAction->setChecked(french);
        fileMenu->setTitle(pick("&File", "&Fichier"));
        unitMenu->setTitle(pick("&Unit", "&Unité"));
        axesAction->setText(pick("Add &axis", "Ajouter les &axes"));
        circlesAction->setText(
            pick("Add equidistant &circles", "Ajouter les &cercles équidistants"));
        saveAction->setText(pick("&Save this azimuth map", "&Enregister la carte azimutale"));
        exportAction->setText(pick("Export map…", "Exporter la carte…"));
        greylineAction->setText(pick("Greyline", "Ligne grise"));
        shortPathAction->setText(pick("Short path to the DX", "Chemin court vers le DX"));
        helpMenu->setTitle(pick("&Help", "&Aide"));
        aboutAction->setText(pick("About Kartovia", "À propos de Kartovia"));
        generatorAction->setText(pick("&Back to map generator", "&Retour au générateur de cartes"));
        myDxAction->setText(pick("Mana&ge my DX", "&Gérer mes DX"));
        quitAction->setText(pick("Quit", "Quitter"));
        // These texts live in the shared state because they are shown elsewhere, the question and
        // the warning by closeEvent, and so change with the language here.
        m_state.SaveQuestion = pick("Do you want to save this map for the next session ?",
                                    "Voulez-vous enregistrer la carte pour la session suivante ?");
        m_state.Labels = readoutLabelsFor(code, m_state.Labels);
        m_state.ConnectedWarning =
            pick("An application is connected to Kartovia. Please, disconnect it.",
                 "Une application est connectée à Kartovia. SVP, déconnectez-là.");
        m_state.MyDxCaption = pick("My DX", "Mes DX");
        m_state.MyDxCountryHeader = pick("COUNTRY", "PAYS");
        m_state.DXMsgMissing =
            pick("Please fill each field of a DX", "SVP, remplissez chaque champ d'un DX");
        m_state.DXMsgNS = pick("N or S", "N ou S");
        m_state.DXMsgEW = pick("E or W", "E ou W");
        m_state.DXMsgFormat = pick("Wrong format!", "Format érroné!");
        m_readouts->setLongPathCaption(
            pick("<=Direct          Long Path =>", "<=Direct          Long Pass =>"));
        // What is already shown follows at once: the chosen country and area, "map point".
        if (m_lastChoice)
            m_readouts->setAreaText(kartovia::choiceText(*m_lastChoice, english));
        // The status may also hold the name of a spot, so it is translated only when it is the map
        // point's text in one of the two languages.
        const QString status = m_readouts->status();
        if (status == QLatin1String("map point") || status == QLatin1String("point de la carte"))
            m_readouts->setStatus(pick("map point", "point de la carte"));
    }
    if (english || french)
        m_spots->setFrench(french);
    setWindowTitle(QStringLiteral("Kartovia"));
    // While the client is Off, antennaChanged would write an empty text and so wipe out the
    // message startHeading gives about an unreadable rotator address.
    if (headingClient && headingClient->state() != HeadingClient::State::Off)
        antennaChanged();
    // The ampersands only mark the access key: "&Save this azimuth map" is passed on as "Save this
    // azimuth map".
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

// ---- file menu and closing
// -------------------------------------------------------------------------

void AzimuthWindow::saveTriggered()
{
    if (m_hooks.ShowSaveDialog)
        m_hooks.ShowSaveDialog();
}

void AzimuthWindow::exportTriggered()
{
    VectorMapOptions base;
    base.centreLat = double(m_state.Geo.CentreLat);
    base.centreLon = double(m_state.Geo.CentreLon);
    base.miles = m_state.UnitFactor != 1.0L;
    // Only a selected row supplies a DX for the export; after a double click on the map or a spot
    // with a locator there is none. The call in the box names it, trimmed and in capitals, so
    // "ja1abc " becomes JA1ABC, and with an empty box the row's prefix does.
    if (m_working.hasSelection()) {
        base.dx = resolveCataloguePlace(m_working.row(m_working.selectedIndex()));
        if (base.dx)
            base.dx->call = callEdit->text().trimmed().toUpper();
        if (base.dx && base.dx->call.isEmpty())
            base.dx->call = base.dx->prefix;
    }
    // The labels name each country by cty.dat's prefix when the file could be read.
    countryFileReady();
    if (m_countryLoad.cty)
        base.prefixPlaces = prefixPlacesFromCty(*m_countryLoad.cty);
    ExportMapDialog dialog(base, m_catalogue, this);
    // French until a language is chosen, like the windows.
    dialog.setFrench(m_state.LanguageCode != QLatin1String("E"));
    dialog.exec();
}

void AzimuthWindow::myDxTriggered()
{
    if (m_hooks.ShowMyDxEditor)
        m_hooks.ShowMyDxEditor();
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

// close() delivers a close event, so the menu entry and the window's own close button both go
// through closeEvent.
void AzimuthWindow::quitTriggered()
{
    close();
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

// ---- the DX list and the pointing
// ------------------------------------------------------------------

void AzimuthWindow::RebuildWorkingList()
{
    // The member hides the free function of the same name, hence the qualified call.
    kartovia::RebuildWorkingList(m_working, m_catalogue, m_services.decimalSeparator);
    m_resolverStale = true;
    syncListWidget();
}

// Copies all rows in order, so that row n of the widget is row n of m_working. The code that
// selects and points rows relies on this.
void AzimuthWindow::syncListWidget()
{
    dxList->clear();
    dxList->addItems(m_working.rows());
    if (m_working.hasSelection())
        dxList->setCurrentRow(m_working.selectedIndex());
}

// Begins a refill by rows: ClearWorkingList, then AddWorkingRow for each row, then
// ShowWorkingList. The widget stays hidden in between, so single insertions are not seen.
void AzimuthWindow::ClearWorkingList()
{
    dxList->hide();
    m_working.clear();
    m_resolverStale = true;
    dxList->clear();
}

void AzimuthWindow::AddWorkingRow(const QString &row)
{
    // m_working decides where the row goes and returns the place; inserting at the same index
    // keeps both lists in step.
    const int index = m_working.add(row);
    m_resolverStale = true;
    dxList->insertItem(index, row);
}

void AzimuthWindow::ShowWorkingList()
{
    dxList->show();
}

void AzimuthWindow::dxListClicked()
{
    const int index = m_working.selectedIndex();
    if (index < 0)
        return;
    pointRow(m_working.row(index));
}

// A list click, a resolved call, a spot with a locator and a double click on the map all end here.
// selectDx works everything out from the row's text, and the results go to the readouts, the
// marker, the link and the overlays. A row it refuses gives a beep, and the earlier bearing stays
// published.
void AzimuthWindow::pointRow(const QString &row)
{
    m_readouts->setStatus({});
    const DxSelection sel =
        selectDx(row, m_state.Geo, m_state.UnitFactor, m_services.decimalSeparator, m_state.Labels);
    dxList->setToolTip(sel.hint);
    // SearchRunning is set while callEdited is the caller. It has just written the area text and
    // m_lastChoice, and the box holds what the operator typed, so all three are left alone then.
    if (!SearchRunning) {
        m_readouts->setAreaText(QString()); // a row picked in the list speaks for itself
        m_lastChoice.reset();
    }
    // Without a tab the row has no fields, so this case ends before the prefix is written to the
    // box. Other refusals are handled after it.
    if (sel.stop == DxStop::NoTab) {
        m_services.beeper.beep();
        return;
    }
    // Writing the prefix must not search again; only a change it really causes is skipped.
    if (!SearchRunning && callEdit->text() != sel.prefix) {
        SkipCallChange = true;
        callEdit->setText(sel.prefix);
    }
    if (!sel.ok()) {
        m_services.beeper.beep();
        return;
    }
    shortPathText->setText(sel.directText);
    longPathText->setText(sel.longPathText);
    // Kept because mapMouseMoved overwrites the readouts; dxMarkerDiagonalMouseMoved puts these
    // texts back.
    SavedAzimText = sel.directText;
    SavedLPText = sel.longPathText;
    m_markerPixel = QPoint(sel.marker.x, sel.marker.y);
    placeMarkers();
    dxMarker->show();
    dxMarker->raise();
    dxMarkerDiagonal->hide();
    enableMarkerTimer();
    linkServer->setValue(sel.published.toLatin1());
    m_commanded = sel.published.toDouble();
    long double lat = 0, lon = 0;
    if (dxRowPosition(row, m_services.decimalSeparator, lat, lon))
        m_dxPlace = std::make_pair(double(lat), double(lon));
    updateLiveOverlays();
}

void AzimuthWindow::callEdited()
{
    // Tested before the empty text: pointRow may write an empty prefix, and the other order would
    // leave the flag set, so that the next change typed by the operator would be ignored.
    if (SkipCallChange) {
        SkipCallChange = false;
        return;
    }
    if (callEdit->text().isEmpty())
        return;
    const CallTarget target = resolver().resolve(callEdit->text());
    // Kept so that refreshTexts can write the same choice in the other language.
    m_lastChoice = target;
    m_readouts->setAreaText(
        kartovia::choiceText(target, m_state.LanguageCode == QLatin1String("E")));
    // The area text has already said why; the readouts and the marker keep the earlier DX.
    if (target.kind == CallTarget::Kind::None)
        return;
    if (target.kind == CallTarget::Kind::NotPointable) {
        // No direction: the readouts say it is unknown and nothing goes to the link.
        shortPathText->setText(QStringLiteral("---"));
        longPathText->setText(QStringLiteral("---"));
        // Saved as well, so that moving the mouse over the list brings back the dashes and not the
        // bearing of an earlier DX.
        SavedAzimText = shortPathText->text();
        SavedLPText = longPathText->text();
        dxMarker->hide();
        dxMarkerDiagonal->hide();
        markerTimer->stop();
        return;
    }
    // Holds while the target is pointed, which keeps pointRow from replacing the typed call by the
    // row's prefix. Both branches run to the end without a return, so the flag is cleared each
    // time.
    SearchRunning = true;
    if (target.kind == CallTarget::Kind::Row) {
        m_working.select(target.row);
        dxList->setCurrentRow(target.row);
        dxList->scrollToItem(dxList->item(target.row), QAbstractItemView::PositionAtTop);
        dxListClicked();
    } else {
        // A country the DX list lacks: no row is selected, its own position is pointed.
        m_working.select(-1);
        dxList->setCurrentRow(-1);
        pointRow(entityRow(target, m_services.decimalSeparator));
    }
    SearchRunning = false;
}

void AzimuthWindow::enableMarkerTimer()
{
    // Enabling a timer that already runs leaves its rhythm alone.
    if (!markerTimer->isActive())
        markerTimer->start();
}

void AzimuthWindow::markerBlink()
{
    // Stopped and started again, so that the next 400 ms count from the end of this swap.
    markerTimer->stop();
    if (dxMarker->isVisible()) {
        dxMarker->hide();
        dxMarkerDiagonal->show();
        dxMarkerDiagonal->raise();
    } else {
        dxMarkerDiagonal->hide();
        dxMarker->show();
        dxMarker->raise();
    }
    markerTimer->start();
}

// The marker lies over the map and receives the mouse moves there. With the marker at (310, 200),
// the map at (0, 0) and the mouse at (5, 6) inside the marker, the point on the view is (315,
// 206), which toPicture turns into a picture pixel.
void AzimuthWindow::dxMarkerMouseMoved(int x, int y)
{
    const QPoint p = mapImage->toPicture(QPointF(dxMarker->pos() - mapImage->pos() + QPoint(x, y)));
    mapMouseMoved(p.x(), p.y());
}

// Brings back the texts of the DX last pointed; the position does not matter, and dxListMouseMoved
// calls it too. Before a first DX the saved text is empty, and then no marker is shown.
void AzimuthWindow::dxMarkerDiagonalMouseMoved(int, int)
{
    shortPathText->setText(SavedAzimText);
    longPathText->setText(SavedLPText);
    if (!shortPathText->text().isEmpty()) {
        dxMarker->show();
        dxMarker->raise();
        enableMarkerTimer();
    }
}

void AzimuthWindow::dxListMouseMoved(int x, int y)
{
    // mapMouseMoved stops the timer, so a timer at rest means that the readouts may show the
    // mouse's place. While it runs they already show the DX.
    if (!markerTimer->isActive())
        dxMarkerDiagonalMouseMoved(x, y);
}

// ---- the link
// --------------------------------------------------------------------------------------

void AzimuthWindow::linkClientOpened()
{
    // closeEvent does not end the program while this is set.
    m_state.ClientConnected = true;
}

void AzimuthWindow::linkClientClosed()
{
    m_state.ClientConnected = false;
}

} // namespace kartovia
