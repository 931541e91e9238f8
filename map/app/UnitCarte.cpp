/*
 * Runs the world-map window, where the user picks the centre of an azimuthal map, and drives the
 * rendering of that map in the azimuth window. A click on the picture, a locator typed in the box
 * and a locator given at start-up all end in ImageMercatorMouseUp. The locator routes first store
 * the position in m_state.Geo and set CentreFromLocator, which makes that method ignore its pixel
 * arguments. Rendering blocks the event loop and needs m_azimut, so a request made while it is
 * null is dropped. Once the azimuth window is visible, the next paint of the client area hides
 * this one.
 */
#include "map/app/UnitCarte.h"

#include "map/app/UnitAzimut.h"
#include "map/app/app_fonts.h"
#include "map/app/map_pictures.h"
#include "map/app/picture_box.h"
#include "map/paint/image_convert.h"

#include "common/help_file.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace kartovia {

namespace {

// Title and prompt shown from construction until applyLanguage puts its own texts in their place.
const QString kDesignTitle = QStringLiteral("Kartovia V1.0 - Générateur de cartes azimutales par Vexlo");
const QString kDesignPrompt = QStringLiteral(" Cliquez la carte ou entrer un locator >>>");

// The world picture's pixels behind the logo, so the readout runs on seamlessly across it.
constexpr int kVexloLeft = 710;
constexpr int kVexloTop = 490;

// Sunken panel with the tooltip background, as the prompt panel and the readouts are drawn.
void makeSunkenPanel(QLabel *label, const QColor &background)
{
    // QLabel is a QFrame, so the sunken border comes from the frame style. The background colour
    // shows only because autoFillBackground is switched on; a label otherwise leaves its Window
    // colour unpainted.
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

TFormCarte::TFormCarte(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                       const QStringList &args, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_hooks(hooks)
{
    // The widgets must exist before FormCreate, because the ReadSettings hook is handed this form
    // and may reach its controls.
    buildUi();
    FormCreate(args);
}

TFormCarte::~TFormCarte() = default;

void TFormCarte::buildUi()
{
    setObjectName(QStringLiteral("FormCarte"));
    setWindowTitle(kDesignTitle);
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientCarte"));
    client->setMinimumSize(796, 541);
    // The filter lets eventFilter see the client's paint events, which drive FormPaint and,
    // through it, the hiding of this window and the start of TimerFinImage.
    client->installEventFilter(this);
    setCentralWidget(client);

    ImageMercator = new PictureBox(client);
    ImageMercator->setObjectName(QStringLiteral("ImageMercator"));
    ImageMercator->setGeometry(0, 0, kWorldWidth, kWorldHeight);
    m_world = loadWorldPicture();
    ImageMercator->setImage(toQImage(m_world.image));
    connect(ImageMercator, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { ImageMercatorMouseMove(x, y); });
    connect(ImageMercator, &PictureBox::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                // Only a release over the picture chooses a centre; a drag that ends outside
                // it would name a pixel the world picture does not have.
                if (ImageMercator->rect().contains(x, y))
                    ImageMercatorMouseUp(button, x, y);
            });

    ImageVexlo = new PictureBox(client);
    ImageVexlo->setObjectName(QStringLiteral("ImageVexlo"));
    ImageVexlo->setGeometry(kVexloLeft, kVexloTop, 80, 17);
    ImageVexlo->setImage(QImage(QStringLiteral(":/kartovia/logo.png")));
    connect(ImageVexlo, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { ImageVexloMouseMove(x, y); });

    Label2 = new QLabel(QStringLiteral("locator="), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(arialPixels(12, true));
    // The label is sized after its font is set, since adjustSize measures the text in the current
    // font.
    Label2->move(224, 520);
    Label2->adjustSize();

    StaticText1 = new QLabel(kDesignPrompt, client);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    makeSunkenPanel(StaticText1, kTooltipYellow);
    // With x at -8 the client clips the left frame edge, so the panel seems to run out of the
    // window border and 209 of its 217 pixels stay visible.
    StaticText1->setGeometry(-8, 515, 217, 23);

    EditQRA = new QLineEdit(client);
    EditQRA->setObjectName(QStringLiteral("EditQRA"));
    QFont bold = msSansSerif(11);
    bold.setBold(true);
    EditQRA->setFont(bold);
    EditQRA->setGeometry(272, 515, 89, 21);
    EditQRA->installEventFilter(this);

    BitBtn1 = new QPushButton(client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    // The button spans x 336 to 361 and so covers the right end of EditQRA, which runs from 272 to
    // 361. It is created after the entry and therefore lies on top of it.
    BitBtn1->setGeometry(336, 517, 25, 22);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The default button: Enter anywhere in the window presses it.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt gives a default button its Enter key only inside dialogs, so this main window needs
        // shortcuts of its own. Key_Return is the main key and Key_Enter the one on the numeric
        // keypad.
        auto *enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, BitBtn1, &QPushButton::click);
    }

    StaticTextPos = new QLabel(client);
    StaticTextPos->setObjectName(QStringLiteral("StaticTextPos"));
    makeSunkenPanel(StaticTextPos, kTooltipYellow);
    StaticTextPos->setFont(arialPixels(12, true));
    StaticTextPos->setGeometry(368, 515, 129, 24);

    ProgressBarCalcul = new QProgressBar(client);
    ProgressBarCalcul->setObjectName(QStringLiteral("ProgressBarCalcul"));
    ProgressBarCalcul->setGeometry(504, 515, 289, 24);
    ProgressBarCalcul->setRange(0, kWorldWidth);
    ProgressBarCalcul->setValue(0);
    ProgressBarCalcul->setTextVisible(false);

    TimerFinImage = new QTimer(this);
    TimerFinImage->setObjectName(QStringLiteral("TimerFinImage"));
    // The timer repeats by nature; TimerFinImageTimer stops it on its first tick, so each start
    // gives one call about 100 ms later.
    TimerFinImage->setInterval(100);
    connect(TimerFinImage, &QTimer::timeout, this, &TFormCarte::TimerFinImageTimer);

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    Menuquitter = bar->addAction(QStringLiteral("Quitter"));
    Menuquitter->setObjectName(QStringLiteral("Menuquitter"));
    connect(Menuquitter, &QAction::triggered, this, &TFormCarte::MenuquitterClick);
    MenuVoir = bar->addAction(QStringLiteral("Voir la carte azimutale"));
    MenuVoir->setObjectName(QStringLiteral("MenuVoir"));
    // There is no map to look at yet. The entry is enabled after a rendering, or by FormActivate
    // when a saved map was loaded.
    MenuVoir->setEnabled(false);
    connect(MenuVoir, &QAction::triggered, this, &TFormCarte::MenuVoirClick);
    MenuLangue = bar->addMenu(QStringLiteral("Langue"));
    MenuLangue->setObjectName(QStringLiteral("MenuLangue"));
    MenuEnglish = MenuLangue->addAction(QStringLiteral("English"));
    MenuEnglish->setObjectName(QStringLiteral("MenuEnglish"));
    MenuEnglish->setCheckable(true);
    connect(MenuEnglish, &QAction::triggered, this, &TFormCarte::MenuEnglishClick);
    MenuFrancais = MenuLangue->addAction(QStringLiteral("Français"));
    MenuFrancais->setObjectName(QStringLiteral("MenuFrancais"));
    MenuFrancais->setCheckable(true);
    connect(MenuFrancais, &QAction::triggered, this, &TFormCarte::MenuFrancaisClick);
    MenuInfo = bar->addAction(QStringLiteral("Info"));
    MenuInfo->setObjectName(QStringLiteral("MenuInfo"));
    connect(MenuInfo, &QAction::triggered, this, &TFormCarte::MenuInfoClick);
    MenuAide = bar->addAction(QStringLiteral("Aide"));
    MenuAide->setObjectName(QStringLiteral("MenuAide"));
    connect(MenuAide, &QAction::triggered, this, &TFormCarte::MenuAideClick);

    move(0, 0);
    // The size of a main window includes its menu bar, so the bar's height is added to the 541
    // pixels the client needs.
    resize(804, 541 + bar->sizeHint().height());
}

// ---- creation and window turns -----------------------------------------------------------------

void TFormCarte::FormCreate(const QStringList &args)
{
    // A missing settings file or an unset hook is no failure: the start-up then goes on to the
    // locator argument.
    if (m_state.SettingsFileExisted && m_hooks.ReadSettings && !m_hooks.ReadSettings(*this))
        return; // a faulty settings line stops the start-up reading, locator included
    if (args.isEmpty())
        return;
    // The position is read into locals and copied only on success, so an argument that is not a
    // locator leaves the centre in m_state.Geo and the flag as they were.
    long double lat = 0;
    long double lon = 0;
    if (LocatorToPosition(args.first().toUpper(), lat, lon)) {
        m_state.Geo.CentreLat = lat;
        m_state.Geo.CentreLon = lon;
        m_state.CentreFromLocator = true; // rendered once the window has been painted
    }
}

void TFormCarte::FormActivate()
{
    if (!m_azimut)
        return;
    // A loaded saved map takes two activations. The first goes through the branch below, shows the
    // azimuth window and sets FocusAzimutPending; the next one lands here and brings that window
    // to the front. Each flag is cleared before its action, so a further activation does not
    // repeat it.
    if (m_state.FocusAzimutPending) {
        m_state.FocusAzimutPending = false;
        m_azimut->raise();
        m_azimut->activateWindow();
    } else if (m_state.SavedMapLoaded) {
        m_state.SavedMapLoaded = false;
        MenuVoir->setEnabled(true);
        m_azimut->show();
        m_state.FocusAzimutPending = true;
    }
}

// Called from eventFilter before the client draws itself. The queued call tests visibility again
// because the azimuth window may have been hidden in the meantime, for example by the start of a
// new rendering.
void TFormCarte::FormPaint()
{
    // The two windows take turns: once the azimuth window is up, the generator steps aside.
    // Hiding from inside a paint is not allowed, so it happens right after.
    if (m_azimut && m_azimut->isVisible())
        QMetaObject::invokeMethod(
            this, [this] { if (m_azimut && m_azimut->isVisible()) hide(); }, Qt::QueuedConnection);
    // Starting a running timer begins its wait afresh, so without this test a steady stream of
    // paints could keep putting off the tick.
    if (!TimerFinImage->isActive())
        TimerFinImage->start();
}

void TFormCarte::TimerFinImageTimer()
{
    // Stopped before the rendering, which can take long. The coordinates 0, 0 are only
    // placeholders, since CentreFromLocator is known to be set when they are passed.
    TimerFinImage->stop();
    if (m_state.CentreFromLocator)
        ImageMercatorMouseUp(Qt::LeftButton, 0, 0);
}

bool TFormCarte::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

bool TFormCarte::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        // The result of the base filter is returned in both cases, so the client still paints and
        // the entry still receives its focus.
        FormPaint();
    } else if (watched == EditQRA && event->type() == QEvent::FocusIn) {
        // Focus moved into the entry inside the window; the window itself becoming active again
        // or a menu closing hands the focus back without entering the box anew.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Entering the box acts like pressing the button, so a valid locator already in it starts
        // a rendering. The call is queued so that the focus change is finished before the event
        // loop is blocked.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &TFormCarte::BitBtn1Click, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- position readout and the choice of the centre ----------------------------------------------

void TFormCarte::ImageMercatorMouseMove(int x, int y)
{
    // Shares StaticTextPos with the rendering, so the first mouse move after a map is made
    // replaces the centre's position with the one under the pointer.
    long double lat = 0;
    long double lon = 0;
    PixelToPosition(x, y, lat, lon);
    StaticTextPos->setText(PositionText(lat, lon));
}

void TFormCarte::ImageVexloMouseMove(int x, int y)
{
    // The logo reports coordinates relative to itself, and adding its corner turns them into
    // world-picture pixels: 5, 3 on the logo becomes 715, 493.
    ImageMercatorMouseMove(x + kVexloLeft, y + kVexloTop);
}

void TFormCarte::BitBtn1Click()
{
    long double lat = 0;
    long double lon = 0;
    // Text that is not a locator is ignored without a message, and the present centre and map stay
    // untouched.
    if (!LocatorToPosition(EditQRA->text().toUpper(), lat, lon))
        return;
    m_state.Geo.CentreLat = lat;
    m_state.Geo.CentreLon = lon;
    m_state.CentreFromLocator = true;
    ImageMercatorMouseUp(Qt::LeftButton, 0, 0);
}

void TFormCarte::ImageMercatorMouseUp(Qt::MouseButton button, int x, int y)
{
    // Any button but the right one chooses a centre. The Generating test keeps a second rendering
    // from starting inside one that is still running.
    if (button == Qt::RightButton || m_state.Generating || !m_azimut)
        return;

    m_azimut->hide();
    // The old picture is about to be overwritten, so it no longer counts as unsaved; the flag is
    // set again once the new map is complete.
    m_state.MapUnsaved = false;
    m_azimut->StartFromTemplate();
    m_state.Generating = true;
    ProgressBarCalcul->setValue(0);
    MenuVoir->setEnabled(false);
    StaticText1->setText(m_state.ProgressText);

    if (m_state.CentreFromLocator) {
        // The flag serves one rendering only. Left set, it would make the next click on the map
        // reuse the old centre instead of the clicked pixel.
        m_state.CentreFromLocator = false;
    } else {
        PixelToPosition(x, y, m_state.Geo.CentreLat, m_state.Geo.CentreLon);
        // The typed locator no longer names the centre. If it stayed, moving the focus into the
        // box would render its map over the one just clicked.
        EditQRA->clear();
    }
    m_state.CentreText = PositionText(m_state.Geo.CentreLat, m_state.Geo.CentreLon);
    StaticTextPos->setText(m_state.CentreText);
    // The loop below handles no events; paint what the user should read while it runs.
    StaticText1->repaint();
    StaticTextPos->repaint();

    m_azimut->RenderMap(m_state.Geo, [this](int column) {
        // setValue alone may only schedule a paint, which would wait until the rendering ends;
        // repaint draws the bar at once.
        ProgressBarCalcul->setValue(column);
        ProgressBarCalcul->repaint();
    });

    m_state.Generating = false;
    m_state.MapUnsaved = true;
    m_azimut->show();
    MenuVoir->setEnabled(true);
    StaticText1->setText(m_state.PromptText);
    centralWidget()->update(); // the next paint sees the azimuth window and steps aside
}

void TFormCarte::ComputeDistanceAzimuth()
{
    // The namespace is needed because the member of the same name hides the free function that
    // does the work on m_state.Geo.
    kartovia::ComputeDistanceAzimuth(m_state.Geo);
}

// ---- menus ------------------------------------------------------------------------------------

void TFormCarte::MenuquitterClick()
{
    // Goes through closeEvent, so the menu gets the same connected-client check and settings save
    // as the window's close button.
    close();
}

void TFormCarte::MenuVoirClick()
{
    hide();
    if (m_azimut)
        m_azimut->show();
}

void TFormCarte::MenuEnglishClick()
{
    applyLanguage(true);
}

void TFormCarte::MenuFrancaisClick()
{
    applyLanguage(false);
}

// Besides the visible texts this stores the prompt, progress text, help file and language code in
// m_state, where later renderings and MenuAideClick pick them up.
void TFormCarte::applyLanguage(bool english)
{
    if (english) {
        setWindowTitle(m_state.TitlePrefix + QStringLiteral("Kartovia Map Generator by Vexlo"));
        Menuquitter->setText(QStringLiteral("Quit"));
        MenuVoir->setText(QStringLiteral("Display the azimuth map"));
        MenuLangue->setTitle(QStringLiteral("Language"));
        MenuAide->setText(QStringLiteral("Help"));
        m_state.PromptText = QStringLiteral("Click the map or enter a locator >>>");
        m_state.ProgressText = QStringLiteral("Generation in progress. Wait please !");
        m_state.HelpFile = QStringLiteral("Kartovia_EN.hlp");
        m_state.LanguageCode = QStringLiteral("E");
    } else {
        setWindowTitle(m_state.TitlePrefix
                       + QStringLiteral("Générateur de cartes azimutales par Vexlo"));
        Menuquitter->setText(QStringLiteral("Quitter"));
        MenuVoir->setText(QStringLiteral("Afficher la carte azimutale"));
        MenuLangue->setTitle(QStringLiteral("Langue"));
        MenuAide->setText(QStringLiteral("Aide"));
        m_state.PromptText = QStringLiteral("Cliquer la carte ou entrer un locator >>>");
        m_state.ProgressText = QStringLiteral("Génération en cours. Patientez S.V.P.!");
        m_state.HelpFile = QStringLiteral("Kartovia_FR.hlp");
        m_state.LanguageCode = QStringLiteral("F");
    }
    // Choosing a checkable entry toggles it, so picking the current language again would clear its
    // mark; setting both marks here keeps exactly one checked.
    MenuEnglish->setChecked(english);
    MenuFrancais->setChecked(!english);
    // The panel shows either text, depending on whether a rendering is running, so a language
    // change must pick the one that fits.
    StaticText1->setText(m_state.Generating ? m_state.ProgressText : m_state.PromptText);
    // Passes the change to the azimuth window through its language button. This is skipped while
    // the settings are being loaded.
    if (!m_state.LoadingSettings && m_azimut)
        m_azimut->ButtonLangue->click();
}

void TFormCarte::MenuInfoClick()
{
    QStringList lines;
    if (MenuEnglish->isChecked()) {
        lines = {
            m_state.TitlePrefix + QStringLiteral("by the Kartovia developers"),
            QStringLiteral("A free program that generates coloured azimuthal equidistant world "
                           "maps centred on your station."),
            QStringLiteral("New releases and the source: see the README of the Kartovia project."),
            QStringLiteral("You are welcome to link to the Kartovia project's pages."),
        };
    } else if (MenuFrancais->isChecked()) {
        lines = {
            m_state.TitlePrefix + QStringLiteral("par les développeurs de Kartovia"),
            QStringLiteral("Un programme gratuit qui génère des cartes du monde azimutales "
                           "équidistantes en couleurs, centrées sur votre station."),
            QStringLiteral("Nouvelles versions et sources : voir le README du projet Kartovia."),
            QStringLiteral("N'hésitez pas à faire un lien vers les pages du projet Kartovia."),
        };
    } else {
        return; // no language chosen yet: nothing to say it in
    }
    m_services.boxes.show(kv::BoxKind::Information, lines.join(QLatin1Char('\n')));
}

void TFormCarte::MenuAideClick()
{
    // Any code other than E, including one not yet set, gives the French messages.
    const bool english = m_state.LanguageCode == QLatin1String("E");
    // The stored name keeps its .hlp ending and only the base name is used: Kartovia_EN.hlp leads
    // to Kartovia_EN.html.
    const QString page = QFileInfo(m_state.HelpFile).completeBaseName() + QStringLiteral(".html");
    const QString path = kv::findHelpFile(m_services.programDir, page);
    if (path.isEmpty()) {
        m_services.boxes.show(
            kv::BoxKind::Error,
            english ? QStringLiteral("The help page %1 was not found beside the program (%2).")
                          .arg(page, m_services.programDir)
                    : QStringLiteral("La page d'aide %1 est introuvable à côté du programme (%2).")
                          .arg(page, m_services.programDir));
        return;
    }
    if (!m_services.help.open(path))
        m_services.boxes.show(
            kv::BoxKind::Error,
            english ? QStringLiteral("No program could open the help page %1.").arg(path)
                    : QStringLiteral("Aucun programme n'a pu ouvrir la page d'aide %1.").arg(path));
}

// ---- the end ----------------------------------------------------------------------------------

void TFormCarte::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the window never closes itself: the program ends or nothing happens
    if (m_state.ClientConnected) {
        m_services.boxes.show(kv::BoxKind::Warning, m_state.ConnectedWarning);
        return;
    }
    // Reached only with no client connected. The settings are saved before the program is told to
    // end, and the pending focus is dropped so that a late activation does not raise the azimuth
    // window.
    SaveSettings();
    m_state.FocusAzimutPending = false;
    EndProgram();
}

void TFormCarte::SaveSettings()
{
    if (m_hooks.SaveSettings)
        m_hooks.SaveSettings();
}

void TFormCarte::EndProgram()
{
    // Without this callback nothing ends and the window stays open, because closeEvent has already
    // refused the close.
    if (m_services.endApplication)
        m_services.endApplication();
}

} // namespace kartovia
