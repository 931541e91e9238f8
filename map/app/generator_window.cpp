// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/generator_window.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_window.h"
#include "map/app/kartovia_language.h"
#include "map/app/map_pictures.h"
#include "map/app/picture_box.h"
#include "map/paint/image_convert.h"

#include "common/help_file.h"
#include "common/program_translator.h"
#include "common/window_fit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kartovia
{

namespace
{

const QString kDesignTitle =
    QStringLiteral("Kartovia V1.0 - Générateur de cartes azimutales par Vexlo");
const QString kDesignPrompt = QStringLiteral(" Cliquez la carte ou entrer un locator >>>");

// The world picture's pixels behind the logo, so the readout runs on seamlessly across it.
constexpr int kVexloLeft = 710;
constexpr int kVexloTop = 490;
constexpr int kVexloWidth = 80;
constexpr int kVexloHeight = 17;

// The client area at the default size: the world picture with a margin of 8 pixels on its right
// and the band of controls, 26 pixels from the bottom, under it.
constexpr int kDesignClientWidth = 804;
constexpr int kDesignClientHeight = 541;
constexpr int kBandFromBottom = 26;
constexpr int kProgressLeft = 504;
constexpr int kProgressRightGap = 11;
// Below this the window scrolls instead of shrinking: the band's controls keep their size and
// the world picture stays large enough to point at a country.
constexpr int kMinimumClientWidth = 620;
constexpr int kMinimumClientHeight = 290;

// Sunken panel with the tooltip background, as the prompt panel and the readouts are drawn.
void makeSunkenPanel(QLabel *label, const QColor &background)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

} // namespace

GeneratorWindow::GeneratorWindow(KartoviaState &state, KartoviaServices &services,
                                 KartoviaHooks &hooks, const QStringList &args, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_hooks(hooks)
{
    // Until a language is chosen, the texts made from the catalogue are French like the design
    // texts.
    kv::ProgramTranslator::use(languageOf(m_state));
    buildUi();
    startUp(args);
}

GeneratorWindow::~GeneratorWindow() = default;

void GeneratorWindow::buildUi()
{
    setObjectName(QStringLiteral("GeneratorWindow"));
    setWindowTitle(kDesignTitle);
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));

    // The client follows the window's size down to a minimum, below which it scrolls; the world
    // picture grows and shrinks with it and the band of controls stays at the bottom.
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("generatorScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("ClientCarte"));
    client->setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    client->resize(kDesignClientWidth, kDesignClientHeight);
    client->installEventFilter(this);
    scrollArea->setWidget(client);
    setCentralWidget(scrollArea);
    m_client = client;

    worldImage = new PictureBox(client);
    worldImage->setObjectName(QStringLiteral("worldImage"));
    worldImage->setScaledToFit(true);
    worldImage->setGeometry(0, 0, kWorldWidth, kWorldHeight);
    m_world = loadWorldPicture();
    worldImage->setImage(toQImage(m_world.image));
    connect(worldImage, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { worldMouseMoved(x, y); });
    connect(worldImage, &PictureBox::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                // Only a release over the picture chooses a centre; a drag that ends outside
                // it would name a pixel the world picture does not have.
                if (QRect(0, 0, kWorldWidth, kWorldHeight).contains(x, y))
                    worldClicked(button, x, y);
            });

    logoImage = new PictureBox(client);
    logoImage->setObjectName(QStringLiteral("logoImage"));
    logoImage->setScaledToFit(true);
    logoImage->setGeometry(kVexloLeft, kVexloTop, kVexloWidth, kVexloHeight);
    logoImage->setImage(QImage(QStringLiteral(":/kartovia/logo.png")));
    connect(logoImage, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { logoMouseMoved(x, y); });

    locatorLabel = new QLabel(QStringLiteral("locator="), client);
    locatorLabel->setObjectName(QStringLiteral("locatorLabel"));
    locatorLabel->setFont(arialPixels(12, true));
    locatorLabel->move(224, 520);
    locatorLabel->adjustSize();

    promptText = new QLabel(kDesignPrompt, client);
    promptText->setObjectName(QStringLiteral("promptText"));
    makeSunkenPanel(promptText, kTooltipYellow);
    promptText->setGeometry(-8, 515, 217, 23);

    locatorEdit = new QLineEdit(client);
    locatorEdit->setObjectName(QStringLiteral("locatorEdit"));
    QFont bold = msSansSerif(11);
    bold.setBold(true);
    locatorEdit->setFont(bold);
    locatorEdit->setGeometry(272, 515, 89, 21);
    locatorEdit->installEventFilter(this);

    viewButton = new QPushButton(client);
    viewButton->setObjectName(QStringLiteral("viewButton"));
    viewButton->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    viewButton->setGeometry(336, 517, 25, 22);
    viewButton->setDefault(true);
    connect(viewButton, &QPushButton::clicked, this, [this] { viewClicked(); });
    // The default button: Enter anywhere in the window presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, viewButton, &QPushButton::click);
    }

    positionText = new QLabel(client);
    positionText->setObjectName(QStringLiteral("positionText"));
    makeSunkenPanel(positionText, kTooltipYellow);
    positionText->setFont(arialPixels(12, true));
    positionText->setGeometry(368, 515, 129, 24);

    renderProgress = new QProgressBar(client);
    renderProgress->setObjectName(QStringLiteral("renderProgress"));
    renderProgress->setGeometry(504, 515, 289, 24);
    renderProgress->setRange(0, kWorldWidth);
    renderProgress->setValue(0);
    renderProgress->setTextVisible(false);

    pendingRenderTimer = new QTimer(this);
    pendingRenderTimer->setObjectName(QStringLiteral("pendingRenderTimer"));
    pendingRenderTimer->setInterval(100);
    connect(pendingRenderTimer, &QTimer::timeout, this, &GeneratorWindow::pendingRenderTick);

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    quitAction = bar->addAction(QStringLiteral("Quitter"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    connect(quitAction, &QAction::triggered, this, &GeneratorWindow::quitTriggered);
    viewMapAction = bar->addAction(QStringLiteral("Voir la carte azimutale"));
    viewMapAction->setObjectName(QStringLiteral("viewMapAction"));
    viewMapAction->setEnabled(false);
    connect(viewMapAction, &QAction::triggered, this, &GeneratorWindow::viewMapTriggered);
    languageMenu = bar->addMenu(QStringLiteral("Langue"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    englishAction = languageMenu->addAction(QStringLiteral("English"));
    englishAction->setObjectName(QStringLiteral("englishAction"));
    englishAction->setCheckable(true);
    connect(englishAction, &QAction::triggered, this, &GeneratorWindow::englishTriggered);
    frenchAction = languageMenu->addAction(QStringLiteral("Français"));
    frenchAction->setObjectName(QStringLiteral("frenchAction"));
    frenchAction->setCheckable(true);
    connect(frenchAction, &QAction::triggered, this, &GeneratorWindow::frenchTriggered);
    infoAction = bar->addAction(QStringLiteral("Info"));
    infoAction->setObjectName(QStringLiteral("infoAction"));
    connect(infoAction, &QAction::triggered, this, &GeneratorWindow::infoTriggered);
    helpAction = bar->addAction(QStringLiteral("Aide"));
    helpAction->setObjectName(QStringLiteral("helpAction"));
    connect(helpAction, &QAction::triggered, this, &GeneratorWindow::helpTriggered);
    // The desktop's usual keys, as the map window has them.
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    showAccessibleTexts();

    const int menuHeight = bar->sizeHint().height();
    // At the screen's top-left corner, at its design size unless the screen's available area is
    // smaller (a high scale factor): then as large as it allows, down to the window's minimum.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const kv::WindowBox place = kv::fitIntoArea(
        {0, 0, kDesignClientWidth, kDesignClientHeight + menuHeight},
        screen ? screen->availableGeometry() : QRect(), minimumSizeHint(), kv::kFrameAllowance);
    move(place.left, place.top);
    resize(place.width, place.height);
    // While hidden no layout runs: the scroll area and the client take their sizes now, so that
    // the controls are in place before the window shows.
    scrollArea->setGeometry(0, menuHeight, place.width, place.height - menuHeight);
    client->resize(scrollArea->size().expandedTo(client->minimumSize()));
    layoutClient();
}

void GeneratorWindow::layoutClient()
{
    const int w = m_client->width();
    const int h = m_client->height();
    // The world picture: as large as the area above the band allows, keeping its proportions,
    // centred across; at the default size exactly its own 796 x 510 pixels at the top left.
    const double scale = std::min(double(w - (kDesignClientWidth - kWorldWidth)) / kWorldWidth,
                                  double(h - (kDesignClientHeight - kWorldHeight)) / kWorldHeight);
    const int pictureWidth = int(std::lround(kWorldWidth * scale));
    const int pictureHeight = int(std::lround(kWorldHeight * scale));
    const int left = std::max(0, (w - (kDesignClientWidth - kWorldWidth) - pictureWidth) / 2);
    worldImage->setGeometry(left, 0, pictureWidth, pictureHeight);
    logoImage->setGeometry(
        left + int(std::lround(kVexloLeft * scale)), int(std::lround(kVexloTop * scale)),
        int(std::lround(kVexloWidth * scale)), int(std::lround(kVexloHeight * scale)));
    // The band keeps its design places from the left and the bottom; the progress bar takes the
    // rest of the width.
    const int top = h - kBandFromBottom;
    promptText->setGeometry(-8, top, 217, 23);
    locatorLabel->move(224, top + 5);
    locatorEdit->setGeometry(272, top, 89, 21);
    viewButton->setGeometry(336, top + 2, 25, 22);
    positionText->setGeometry(368, top, 129, 24);
    renderProgress->setGeometry(kProgressLeft, top, w - kProgressLeft - kProgressRightGap, 24);
}

// ---- creation and window turns -----------------------------------------------------------------

void GeneratorWindow::startUp(const QStringList &args)
{
    if (m_state.SettingsFileExisted && m_hooks.ReadSettings && !m_hooks.ReadSettings(*this))
        return; // a faulty settings line stops the start-up reading, locator included
    if (!m_state.SettingsFileExisted && m_state.FirstStartLanguage) {
        // A first start speaks the desktop's language, as if the operator had chosen it; the
        // azimuth window, created next, takes it from the state like a language read from file.
        m_state.LoadingSettings = true;
        if (*m_state.FirstStartLanguage == kv::DesktopLanguage::French)
            frenchTriggered();
        else
            englishTriggered();
        m_state.LoadingSettings = false;
    }
    long double lat = 0;
    long double lon = 0;
    if (!args.isEmpty() && LocatorToPosition(args.first().toUpper(), lat, lon)) {
        m_state.Geo.CentreLat = lat;
        m_state.Geo.CentreLon = lon;
        m_state.CentreFromLocator = true; // rendered once the window has been painted
    }
    // No station known (none remembered, no saved map, none given): the generator is where the
    // operator starts, typing the station's locator.
    if (!m_state.CentreFromLocator && m_state.CentreText.isEmpty())
        locatorEdit->setFocus(Qt::OtherFocusReason);
}

void GeneratorWindow::windowActivated()
{
    if (!m_azimuth)
        return;
    if (m_state.FocusAzimutPending) {
        m_state.FocusAzimutPending = false;
        m_azimuth->raise();
        m_azimuth->activateWindow();
    } else if (m_state.SavedMapLoaded) {
        m_state.SavedMapLoaded = false;
        viewMapAction->setEnabled(true);
        m_azimuth->show();
        m_state.FocusAzimutPending = true;
    }
}

void GeneratorWindow::windowPainted()
{
    // The two windows take turns: once the azimuth window is up, the generator steps aside.
    // Hiding from inside a paint is not allowed, so it happens right after.
    if (m_azimuth && m_azimuth->isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_azimuth && m_azimuth->isVisible())
                    hide();
            },
            Qt::QueuedConnection);
    // With no live map about to open, the country file is read once this window is on the
    // screen.
    if (m_azimuth && !m_state.SavedMapLoaded && !m_azimuth->isVisible())
        QMetaObject::invokeMethod(m_azimuth, &AzimuthWindow::startCountryFile,
                                  Qt::QueuedConnection);
    if (!pendingRenderTimer->isActive())
        pendingRenderTimer->start();
}

void GeneratorWindow::pendingRenderTick()
{
    pendingRenderTimer->stop();
    if (m_state.CentreFromLocator)
        worldClicked(Qt::LeftButton, 0, 0);
}

bool GeneratorWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        windowActivated();
    return QMainWindow::event(event);
}

bool GeneratorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Paint) {
        windowPainted();
    } else if (watched == m_client && event->type() == QEvent::Resize) {
        layoutClient();
    } else if (watched == locatorEdit && event->type() == QEvent::FocusIn) {
        // Focus moved into the entry inside the window; the window itself becoming active again
        // or a menu closing hands the focus back without entering the box anew.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &GeneratorWindow::viewClicked, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- position readout and the choice of the centre ----------------------------------------------

void GeneratorWindow::worldMouseMoved(int x, int y)
{
    long double lat = 0;
    long double lon = 0;
    PixelToPosition(x, y, lat, lon);
    positionText->setText(PositionText(lat, lon));
}

void GeneratorWindow::logoMouseMoved(int x, int y)
{
    worldMouseMoved(x + kVexloLeft, y + kVexloTop);
}

void GeneratorWindow::viewClicked()
{
    long double lat = 0;
    long double lon = 0;
    if (!LocatorToPosition(locatorEdit->text().toUpper(), lat, lon))
        return;
    m_state.Geo.CentreLat = lat;
    m_state.Geo.CentreLon = lon;
    m_state.CentreFromLocator = true;
    worldClicked(Qt::LeftButton, 0, 0);
}

void GeneratorWindow::worldClicked(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::RightButton || m_state.Generating || !m_azimuth)
        return;

    m_azimuth->hide();
    m_state.MapUnsaved = false;
    m_azimuth->StartFromTemplate();
    m_state.Generating = true;
    renderProgress->setValue(0);
    viewMapAction->setEnabled(false);
    promptText->setText(m_state.ProgressText);

    if (m_state.CentreFromLocator) {
        m_state.CentreFromLocator = false;
    } else {
        PixelToPosition(x, y, m_state.Geo.CentreLat, m_state.Geo.CentreLon);
        locatorEdit->clear();
    }
    m_state.CentreText = PositionText(m_state.Geo.CentreLat, m_state.Geo.CentreLon);
    positionText->setText(m_state.CentreText);
    // The loop below handles no events; paint what the user should read while it runs.
    promptText->repaint();
    positionText->repaint();

    m_azimuth->RenderMap(m_state.Geo, [this](int column) {
        renderProgress->setValue(column);
        renderProgress->repaint();
    });

    m_state.Generating = false;
    m_state.MapUnsaved = true;
    m_azimuth->show();
    viewMapAction->setEnabled(true);
    promptText->setText(m_state.PromptText);
    m_client->update(); // the next paint sees the azimuth window and steps aside
}

void GeneratorWindow::ComputeDistanceAzimuth()
{
    kartovia::ComputeDistanceAzimuth(m_state.Geo);
}

// ---- menus ------------------------------------------------------------------------------------

void GeneratorWindow::quitTriggered()
{
    close();
}

void GeneratorWindow::viewMapTriggered()
{
    hide();
    if (m_azimuth)
        m_azimuth->show();
}

void GeneratorWindow::englishTriggered()
{
    applyLanguage(kv::Language::English);
}

void GeneratorWindow::frenchTriggered()
{
    applyLanguage(kv::Language::French);
}

void GeneratorWindow::applyLanguage(kv::Language language)
{
    kv::ProgramTranslator::use(language);
    setChosenLanguage(m_state, language);
    const auto say = [](const char *source) {
        return QCoreApplication::translate("kartovia::GeneratorWindow", source);
    };
    setWindowTitle(m_state.TitlePrefix + say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow",
                                                               "Kartovia Map Generator by Vexlo")));
    quitAction->setText(say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Quit")));
    viewMapAction->setText(
        say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Display the azimuth map")));
    languageMenu->setTitle(say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Language")));
    helpAction->setText(say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Help")));
    m_state.PromptText =
        say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Click the map or enter a locator >>>"));
    m_state.ProgressText = say(
        QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Generation in progress. Wait please !"));
    m_state.HelpFile = say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Kartovia_EN.hlp"));
    englishAction->setChecked(language == kv::Language::English);
    frenchAction->setChecked(language == kv::Language::French);
    promptText->setText(m_state.Generating ? m_state.ProgressText : m_state.PromptText);
    showAccessibleTexts();
    if (!m_state.LoadingSettings && m_azimuth)
        m_azimuth->languageButton->click();
}

void GeneratorWindow::showAccessibleTexts()
{
    // What a screen reader says of the locator box and its button, in the language in force.
    const auto say = [](const char *source) {
        return QCoreApplication::translate("kartovia::GeneratorWindow", source);
    };
    locatorEdit->setAccessibleName(say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Locator")));
    locatorEdit->setAccessibleDescription(say(QT_TRANSLATE_NOOP(
        "kartovia::GeneratorWindow", "The station's Maidenhead locator, such as JN18DU")));
    viewButton->setAccessibleName(
        say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "Make the map")));
    viewButton->setAccessibleDescription(say(QT_TRANSLATE_NOOP(
        "kartovia::GeneratorWindow", "Makes the azimuth map centred on the locator (Enter)")));
    scrollArea->setAccessibleName(
        say(QT_TRANSLATE_NOOP("kartovia::GeneratorWindow", "World map and station")));
    scrollArea->setAccessibleDescription(say(QT_TRANSLATE_NOOP(
        "kartovia::GeneratorWindow", "Click the world map or enter a locator to centre the map")));
}

void GeneratorWindow::infoTriggered()
{
    if (!chosenLanguage(m_state))
        return; // no language chosen yet: nothing to say it in
    const QStringList lines = {
        m_state.TitlePrefix +
            QCoreApplication::translate("kartovia::GeneratorWindow", "by the Kartovia developers"),
        QCoreApplication::translate("kartovia::GeneratorWindow",
                                    "A free program that generates coloured azimuthal equidistant "
                                    "world maps centred on your station."),
        QCoreApplication::translate(
            "kartovia::GeneratorWindow",
            "New releases and the source: see the README of the Kartovia project."),
        QCoreApplication::translate("kartovia::GeneratorWindow",
                                    "You are welcome to link to the Kartovia project's pages."),
    };
    m_services.boxes.show(kv::BoxKind::Information, lines.join(QLatin1Char('\n')));
}

void GeneratorWindow::helpTriggered()
{
    const QString page = QFileInfo(m_state.HelpFile).completeBaseName() + QStringLiteral(".html");
    const QString path = kv::findHelpFile(m_services.programDir, page);
    if (path.isEmpty()) {
        m_services.boxes.show(
            kv::BoxKind::Error,
            QCoreApplication::translate("kartovia::GeneratorWindow",
                                        "The help page %1 was not found beside the program (%2).")
                .arg(page, m_services.programDir));
        return;
    }
    if (!m_services.help.open(path))
        m_services.boxes.show(kv::BoxKind::Error,
                              QCoreApplication::translate("kartovia::GeneratorWindow",
                                                          "No program could open the help page %1.")
                                  .arg(path));
}

// ---- the end ----------------------------------------------------------------------------------

void GeneratorWindow::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the window never closes itself: the program ends or nothing happens
    if (m_state.Ending)
        return;
    if (m_state.ClientConnected) {
        m_services.boxes.show(kv::BoxKind::Warning, m_state.ConnectedWarning);
        return;
    }
    SaveSettings();
    m_state.FocusAzimutPending = false;
    EndProgram();
}

void GeneratorWindow::SaveSettings()
{
    if (!m_state.Ending && m_hooks.SaveSettings)
        m_hooks.SaveSettings();
}

void GeneratorWindow::EndProgram()
{
    m_state.Ending = true;
    if (m_services.endApplication)
        m_services.endApplication();
}

} // namespace kartovia
