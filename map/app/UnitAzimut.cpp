/*
 * Runs the window that shows an azimuthal map, reads out the point under the mouse and points at a
 * chosen DX row. Drawing goes into the canvas picture and reaches the screen through refreshMap().
 * The selected row is held by m_working, with the list widget kept in step; a list click and a
 * typed call both end in ListBoxDXWClick(), which fills the readouts, places the blinking marker
 * and hands the azimuth to the link server. Language, unit and quit flags sit in the shared
 * m_state, so they are applied again at each show and activation.
 */
#include "map/app/UnitAzimut.h"

#include "map/app/UnitCarte.h"
#include "map/app/app_fonts.h"
#include "map/app/dx_list_box.h"
#include "map/app/map_pictures.h"
#include "map/app/picture_box.h"

#include "link/link_server.h"
#include "map/core/bmp.h"
#include "map/core/catalogue.h"
#include "map/core/dx_pointing.h"
#include "map/core/dx_search.h"
#include "map/core/readout.h"
#include "map/core/render.h"
#include "map/core/template.h"
#include "map/paint/image_convert.h"
#include "map/app/azimut_canvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

namespace kartovia {

namespace {

// Both sizes are for the window's whole content, menu bar included. With a bar 22 pixels high the
// client gets 683 - 22 = 661, and bar and client together fill the maximum size exactly.
constexpr int kDesignWidth = 860;
constexpr int kDesignHeight = 683;

void makeReadout(QLabel *label, const QColor &background)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    // A plain label does not paint its Window colour by itself; without this the background set
    // below would not show.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

void makeYellowBox(QWidget *w)
{
    QPalette pal = w->palette();
    // The list and the edit field paint their contents on Base with Text, where a label uses
    // Window and WindowText, hence a separate helper from makeReadout().
    pal.setColor(QPalette::Base, kTooltipYellow);
    pal.setColor(QPalette::Text, Qt::black);
    w->setPalette(pal);
    w->setFont(arialPixels(12, true));
}

QImage markerPicture(const char *resource)
{
    QImage img(QString::fromLatin1(resource));
    return img;
}

} // namespace

// The canvas is built from m_template, and members are initialised in the order of their
// declaration, so m_template has to stay declared ahead of m_canvas.
TFormAzimut::TFormAzimut(KartoviaState &state, KartoviaServices &services, KartoviaHooks &hooks,
                         TFormCarte &carte, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(services), m_hooks(hooks), m_carte(carte),
      m_template(MakeBlankTemplate()), m_canvas(std::make_unique<AzimutCanvas>(m_template))
{
    buildUi();
    FormCreate();
}

// Defined here, where azimut_canvas.h is included, because destroying the unique_ptr needs the
// complete AzimutCanvas type.
TFormAzimut::~TFormAzimut() = default;

void TFormAzimut::buildUi()
{
    setObjectName(QStringLiteral("FormAzimut"));
    setWindowTitle(QStringLiteral("Carte azimutale"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setFont(msSansSerif(11));
    // Comes before the client is made, because the client's height is worked out from the menu
    // bar's size hint, which depends on its entries.
    buildMenus();

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    // Created without a parent because setWidget() below gives the scroll area ownership of it.
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("ClientAzimut"));
    // The client fills the window at its design size; any smaller window scrolls it.
    Client->setFixedSize(kDesignWidth, kDesignHeight - menuBar()->sizeHint().height());
    ScrollBox->setWidget(Client);
    setCentralWidget(ScrollBox);
    setMaximumSize(kDesignWidth, kDesignHeight);

    ImageAzimut = new PictureBox(Client);
    ImageAzimut->setObjectName(QStringLiteral("ImageAzimut"));
    ImageAzimut->setGeometry(0, 0, kMapSize, kMapSize);
    ImageAzimut->setImage(toQImage(m_canvas->image()));
    connect(ImageAzimut, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { ImageAzimutMouseMove(x, y); });

    StaticTextAzim = new QLabel(Client);
    StaticTextAzim->setObjectName(QStringLiteral("StaticTextAzim"));
    makeReadout(StaticTextAzim, kTooltipYellow);
    StaticTextAzim->setGeometry(8, 604, 209, 19);

    LabelLP = new QLabel(QStringLiteral("<=Direct          Long Pass =>"), Client);
    LabelLP->setObjectName(QStringLiteral("LabelLP"));
    // The caption is set a hair tighter so that "=>" ends before the long-path readout instead
    // of running under it.
    QFont lpFont = arialPixels(12, true);
    lpFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    LabelLP->setFont(lpFont);
    LabelLP->move(220, 604);
    LabelLP->adjustSize();

    StaticTextLP = new QLabel(Client);
    StaticTextLP->setObjectName(QStringLiteral("StaticTextLP"));
    makeReadout(StaticTextLP, kLight3D);
    StaticTextLP->setGeometry(376, 604, 209, 19);

    // Hidden holder of the catalogue rows as loaded, filled by FormCreate(). ListBoxDXW takes the
    // same rectangle and shows the working rows.
    ListBoxDX = new QListWidget(Client);
    ListBoxDX->setObjectName(QStringLiteral("ListBoxDX"));
    ListBoxDX->setGeometry(608, 0, 233, 601);
    ListBoxDX->hide();

    ListBoxDXW = new DxListBox(Client);
    ListBoxDXW->setObjectName(QStringLiteral("ListBoxDXW"));
    ListBoxDXW->setGeometry(608, 0, 233, 601);
    makeYellowBox(ListBoxDXW);
    // Rows are wider than the list: scroll sideways rather than cut them short.
    ListBoxDXW->setTextElideMode(Qt::ElideNone);
    ListBoxDXW->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(ListBoxDXW, &DxListBox::userClick, this, [this] {
        // ListBoxDXWClick() reads the selection from m_working and not from the widget, so the
        // clicked row has to be copied over first.
        m_working.select(ListBoxDXW->currentRow());
        ListBoxDXWClick();
    });
    connect(ListBoxDXW, &DxListBox::mouseMoved, this, &TFormAzimut::ListBoxDXWMouseMove);

    LabelCall = new QLabel(QStringLiteral("CALL : "), Client);
    LabelCall->setObjectName(QStringLiteral("LabelCall"));
    LabelCall->setFont(arialPixels(12, true));
    LabelCall->move(611, 608);
    LabelCall->adjustSize();

    EditCall = new QLineEdit(Client);
    EditCall->setObjectName(QStringLiteral("EditCall"));
    makeYellowBox(EditCall);
    EditCall->setGeometry(656, 604, 73, 23);
    // textChanged also fires when the program sets the text, which is why ListBoxDXWClick() raises
    // SkipCallChange before it writes a prefix.
    connect(EditCall, &QLineEdit::textChanged, this, [this] { EditCallChange(); });

    ImageDX = new PictureBox(Client);
    ImageDX->setObjectName(QStringLiteral("ImageDX"));
    ImageDX->setImage(markerPicture(":/kartovia/dx.png"));
    ImageDX->setWhiteTransparent(true);
    ImageDX->resize(29, 29);
    ImageDX->hide();
    connect(ImageDX, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { ImageDXMouseMove(x, y); });

    ImageDX45 = new PictureBox(Client);
    ImageDX45->setObjectName(QStringLiteral("ImageDX45"));
    ImageDX45->setImage(markerPicture(":/kartovia/dx45.png"));
    ImageDX45->setWhiteTransparent(true);
    ImageDX45->resize(29, 29);
    ImageDX45->hide();
    connect(ImageDX45, &PictureBox::mouseMoved, this,
            [this](Qt::KeyboardModifiers, int x, int y) { ImageDX45MouseMove(x, y); });

    TimerDX = new QTimer(this);
    TimerDX->setObjectName(QStringLiteral("TimerDX"));
    // One tick swaps the two marker pictures, so a full blink takes two ticks, 800 ms.
    TimerDX->setInterval(400);
    connect(TimerDX, &QTimer::timeout, this, &TFormAzimut::TimerDXTimer);

    // Stays hidden and serves as a trigger: the language menu entries call its click(), which
    // works on a hidden button and runs ButtonLangueClick().
    ButtonLangue = new QPushButton(QStringLiteral("Langue"), Client);
    ButtonLangue->setObjectName(QStringLiteral("ButtonLangue"));
    ButtonLangue->setGeometry(8, 80, 49, 25);
    ButtonLangue->hide();
    connect(ButtonLangue, &QPushButton::clicked, this, &TFormAzimut::ButtonLangueClick);

    Kartovia = new kv::LinkServer(this);
    Kartovia->setObjectName(QStringLiteral("Kartovia"));
    connect(Kartovia, &kv::LinkServer::kartoviaOpen, this, &TFormAzimut::KartoviaOpen);
    connect(Kartovia, &kv::LinkServer::kartoviaClose, this, &TFormAzimut::KartoviaClose);
}

void TFormAzimut::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Adds one named entry and wires it to its handler. The checked flag that triggered() carries
    // is dropped, since the handlers take no argument.
    auto action = [this](QMenu *menu, const char *name, const QString &text,
                         void (TFormAzimut::*handler)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    MenuFichier = bar->addMenu(QStringLiteral("Fichier"));
    MenuFichier->setObjectName(QStringLiteral("MenuFichier"));
    MenuEnregistrer = action(MenuFichier, "MenuEnregistrer",
                             QStringLiteral("Enregistrer la carte azimutale"),
                             &TFormAzimut::MenuEnregistrerClick);
    Menugenerateur = action(MenuFichier, "Menugenerateur",
                            QStringLiteral("Retour au générateur de carte"),
                            &TFormAzimut::MenugenerateurClick);
    MenuListeDXCC = action(MenuFichier, "MenuListeDXCC", QStringLiteral("Gérer mes DX"),
                           &TFormAzimut::MenuListeDXCCClick);
    MenuQuitter = action(MenuFichier, "MenuQuitter", QStringLiteral("Quitter"),
                         &TFormAzimut::MenuQuitterClick);

    MenuOptions = bar->addMenu(QStringLiteral("Options"));
    MenuOptions->setObjectName(QStringLiteral("MenuOptions"));
    MenuUnit = MenuOptions->addMenu(QStringLiteral("Unité"));
    MenuUnit->setObjectName(QStringLiteral("MenuUnit"));
    MenuUnitKM = action(MenuUnit, "MenuUnitKM", QStringLiteral("Km"), &TFormAzimut::MenuUnitKMClick);
    MenuUnitKM->setCheckable(true);
    MenuUnitKM->setChecked(true);
    MenuUnitmile = action(MenuUnit, "MenuUnitmile", QStringLiteral("Mile"),
                          &TFormAzimut::MenuUnitmileClick);
    MenuUnitmile->setCheckable(true);
    MenuAxes = action(MenuOptions, "MenuAxes", QStringLiteral("Ajouter ou Retirer les axes"),
                      &TFormAzimut::MenuAxesClick);
    MenuDistances = action(MenuOptions, "MenuDistances",
                           QStringLiteral("Ajouter ou Retirer les cercles équidstants"),
                           &TFormAzimut::MenuDistancesClick);

    MenuLangue = bar->addMenu(QStringLiteral("Langue"));
    MenuLangue->setObjectName(QStringLiteral("MenuLangue"));
    MenuEnglish = action(MenuLangue, "MenuEnglish", QStringLiteral("&English"),
                         &TFormAzimut::MenuEnglishClick);
    MenuEnglish->setCheckable(true);
    MenuFrancais = action(MenuLangue, "MenuFrancais", QStringLiteral("&Français"),
                          &TFormAzimut::MenuFrancaisClick);
    MenuFrancais->setCheckable(true);

    MenuInfo = bar->addAction(QStringLiteral("Info"));
    MenuInfo->setObjectName(QStringLiteral("MenuInfo"));
    connect(MenuInfo, &QAction::triggered, this, &TFormAzimut::MenuInfoClick);
    Menuaide = bar->addAction(QStringLiteral("Aide"));
    Menuaide->setObjectName(QStringLiteral("Menuaide"));
    connect(Menuaide, &QAction::triggered, this, &TFormAzimut::MenuaideClick);
}

// ---- creation, showing, activation ---------------------------------------------------------------

void TFormAzimut::FormCreate()
{
    applyGeometry();
    // Without a file name, or with a centre taken from a locator, the canvas keeps the blank
    // template it was built with.
    if (!m_state.ImageFileName.isEmpty() && !m_state.CentreFromLocator)
        loadSavedMap();
    m_catalogue = LoadCatalogue();
    for (const QString &row : m_catalogue)
        ListBoxDX->addItem(row);
    RebuildWorkingList();
    // Last, so that a message box from it comes up when the map and the list are already filled.
    startLink();
}

// Tries the saved picture in three steps: the file opens, its name ends in ".bmp", its content
// decodes. Each failure shows a box and returns, leaving the canvas as it was and SavedMapLoaded
// unset by this call.
void TFormAzimut::loadSavedMap()
{
    const QString &name = m_state.ImageFileName;
    QFile probe(name);
    if (!probe.open(QIODevice::ReadOnly)) {
        m_services.boxes.show(kv::BoxKind::Plain, QStringLiteral("Bitmap error"));
        return;
    }
    probe.close();
    // The ending is compared with case, so "carte.BMP" is refused with the same message as a file
    // that cannot be opened.
    if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive)) {
        m_services.boxes.show(kv::BoxKind::Plain, QStringLiteral("Bitmap error"));
        return;
    }
    BmpReadResult read = ReadBmpFile(name, kMapSize, kMapSize);
    if (!read.ok) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside a file name is
        // not taken for a place to fill.
        m_services.boxes.show(kv::BoxKind::Error, QStringLiteral("%1 : %2").arg(name, read.error));
        return;
    }
    setMapPicture(read.image);
    m_state.SavedMapLoaded = true;
}

void TFormAzimut::startLink()
{
    // An empty service name turns publishing off without a message.
    if (m_services.linkService.isEmpty())
        return;
    // Any code other than "E" gets the French text here, whereas ButtonLangueClick() changes
    // nothing in its captions for an unknown code.
    const bool english = m_state.LanguageCode == QLatin1String("E");
    switch (Kartovia->start(m_services.linkService)) {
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
        // The brackets round the choice of language make arg() apply to whichever text was chosen;
        // without them it would bind to the French one alone. The window goes on working
        // unpublished after either message.
        m_services.boxes.show(
            kv::BoxKind::Error,
            (english ? QStringLiteral("The azimuth cannot be published: %1")
                     : QStringLiteral("L'azimut ne peut pas être publié : %1"))
                .arg(Kartovia->errorString()));
        break;
    }
}

// Runs at creation and again in FormShow(), so a window shown again returns to the place and size
// held in m_state. resize() stays bounded by the maximum size set in buildUi().
void TFormAzimut::applyGeometry()
{
    move(m_state.AzimutLeft, m_state.AzimutTop);
    resize(m_state.AzimutWidth, m_state.AzimutHeight);
}

int TFormAzimut::horizontalScrollPos() const
{
    return ScrollBox->horizontalScrollBar()->value();
}

void TFormAzimut::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example after minimising. Running
    // FormShow() for those would throw the window back to its stored position and scroll offset.
    if (!event->spontaneous())
        FormShow();
}

bool TFormAzimut::event(QEvent *event)
{
    // Language, unit and centre text are read again at each activation, so changes made to the
    // shared state while another window was active show up here.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TFormAzimut::FormShow()
{
    applyGeometry();
    // The scroll range follows the new size only once the layout has run.
    if (QLayout *l = layout())
        l->activate();
    ScrollBox->horizontalScrollBar()->setValue(m_state.AzimutScrollPos);
    // Has to precede the replay of the selection at the end, which formats its readouts with
    // m_state.Labels, refreshed here.
    ButtonLangueClick();
    // Any factor but exactly 1.0 counts as miles and is set to kMileKm. For 1.0 nothing is called,
    // as the Km entry is already checked when the menu is built.
    if (m_state.UnitFactor != 1.0L)
        MenuUnitmileClick();
    drawCentreCaption();
    // Replays a selection that outlived hiding the window, so the readouts, the marker and the
    // published value fit the current centre and unit.
    if (m_working.hasSelection())
        ListBoxDXWClick();
}

void TFormAzimut::FormActivate()
{
    ButtonLangueClick();
    if (m_state.UnitFactor != 1.0L)
        MenuUnitmileClick();
    drawCentreCaption();
}

void TFormAzimut::drawCentreCaption()
{
    // The caption is drawn into the map picture and is no label on top of it, so it is lost when
    // the picture is replaced and has to be drawn again.
    m_canvas->drawCentreCaption(m_state.CentreText);
    refreshMap();
}

// ---- the map picture -----------------------------------------------------------------------------

const IndexedImage &TFormAzimut::mapPicture() const
{
    return m_canvas->image();
}

void TFormAzimut::setMapPicture(const IndexedImage &picture)
{
    m_canvas->startFrom(picture);
    refreshMap();
}

void TFormAzimut::StartFromTemplate()
{
    // The template is copied onto the same picture: its drawing state (a hollow brush left by
    // the circles) carries on, as a loaded file's new picture does not.
    m_canvas->image() = m_template;
    refreshMap();
}

void TFormAzimut::RenderMap(GeoState &geo, const std::function<void(int)> &progress)
{
    // Renders in place over the canvas picture. `geo` is passed on as a non-const reference, so
    // the renderer can update the caller's object, and the window gets the new picture only after
    // rendering has ended.
    RenderAzimuthalMap(m_carte.worldPicture(), m_template, geo, m_canvas->image(), progress);
    refreshMap();
}

void TFormAzimut::refreshMap()
{
    // Converts the whole picture at every call, so finish all drawing first and call this once.
    ImageAzimut->setImage(toQImage(m_canvas->image()));
}

// ---- readouts, units, overlays -------------------------------------------------------------------

void TFormAzimut::ImageAzimutMouseMove(int x, int y)
{
    // x and y are pixels of the map picture. From here on the readouts describe the mouse position
    // and no longer the selected DX, so both markers go and the blink stops. The stopped timer is
    // also the sign by which ListBoxDXWMouseMove() knows that the selection has to be brought
    // back.
    const ReadoutPair r = mouseReadout(x, y, m_state.UnitFactor, m_state.Labels);
    StaticTextAzim->setText(r.direct);
    StaticTextLP->setText(r.longPath);
    ImageDX->hide();
    ImageDX45->hide();
    TimerDX->stop();
}

void TFormAzimut::MenuUnitKMClick()
{
    // Qt flips a checkable entry before triggered() arrives, so choosing Km twice would leave it
    // unchecked. Setting both marks keeps exactly one of the pair checked.
    MenuUnitKM->setChecked(true);
    MenuUnitmile->setChecked(false);
    // Only the factor changes here; texts already on screen keep the old unit until the next mouse
    // move or selection formats them again.
    m_state.UnitFactor = 1.0L;
}

void TFormAzimut::MenuUnitmileClick()
{
    MenuUnitmile->setChecked(true);
    MenuUnitKM->setChecked(false);
    m_state.UnitFactor = kMileKm;
}

void TFormAzimut::MenuAxesClick()
{
    m_canvas->drawAxes();
    refreshMap();
    ButtonLangueClick();
}

void TFormAzimut::MenuDistancesClick()
{
    m_canvas->drawCircles();
    refreshMap();
    ButtonLangueClick();
}

// ---- languages -------------------------------------------------------------------------------------

void TFormAzimut::ButtonLangueClick()
{
    const QString &code = m_state.LanguageCode;
    const bool english = code == QLatin1String("E");
    const bool french = code == QLatin1String("F");
    // For any other code the captions and messages keep what they had, while the title,
    // SaveItemCaption and the hook below are still handled.
    if (english || french) {
        // The enclosing test leaves only "E" and "F", so whatever is not English is French.
        // fromUtf8() is needed for the accented letters.
        auto pick = [english](const char *en, const char *fr) {
            return QString::fromUtf8(english ? en : fr);
        };
        MenuLangue->setTitle(pick("&Language", "&Langue"));
        Menuaide->setText(pick("&Help", "&Aide"));
        MenuEnglish->setChecked(english);
        MenuFrancais->setChecked(french);
        MenuFichier->setTitle(pick("&File", "&Fichier"));
        MenuUnit->setTitle(pick("&Unit", "&Unité"));
        MenuAxes->setText(pick("Add &axis", "Ajouter les &axes"));
        MenuDistances->setText(pick("Add equidistant &circles", "Ajouter les &cercles équidistants"));
        MenuEnregistrer->setText(pick("&Save this azimuth map", "&Enregister la carte azimutale"));
        Menugenerateur->setText(pick("&Back to map generator", "&Retour au générateur de cartes"));
        MenuListeDXCC->setText(pick("Mana&ge my DX", "&Gérer mes DX"));
        m_state.SaveQuestion = pick("Do you want to save this map for the next session ?",
                                    "Voulez-vous enregistrer la carte pour la session suivante ?");
        m_state.Labels = readoutLabelsFor(code, m_state.Labels);
        m_state.ConnectedWarning =
            pick("An application is connected to Kartovia. Please, disconnect it.",
                 "Une application est connectée à Kartovia. SVP, déconnectez-là.");
        m_state.MyDxCaption = pick("My DX", "Mes DX");
        m_state.MyDxCountryHeader = pick("COUNTRY", "PAYS");
        m_state.DXMsgMissing = pick("Please fill each field of a DX",
                                    "SVP, remplissez chaque champ d'un DX");
        m_state.DXMsgNS = pick("N or S", "N ou S");
        m_state.DXMsgEW = pick("E or W", "E ou W");
        m_state.DXMsgFormat = pick("Wrong format!", "Format érroné!");
    }
    setWindowTitle(QStringLiteral("Kartovia"));
    // "&Save this azimuth map" becomes "Save this azimuth map". text() returns a separate string,
    // so the menu entry keeps its shortcut mark.
    m_state.SaveItemCaption = MenuEnregistrer->text().remove(QLatin1Char('&'));
    // The hooks may be empty, and calling an empty std::function throws, hence the test before
    // each call.
    if (m_hooks.LanguageRefreshed)
        m_hooks.LanguageRefreshed();
}

void TFormAzimut::MenuEnglishClick()
{
    // The order matters: the click below runs ButtonLangueClick(), which reads
    // m_state.LanguageCode as this call leaves it.
    m_carte.MenuEnglishClick();
    ButtonLangue->click();
}

void TFormAzimut::MenuFrancaisClick()
{
    m_carte.MenuFrancaisClick();
    ButtonLangue->click();
}

void TFormAzimut::MenuInfoClick()
{
    m_carte.MenuInfoClick();
}

void TFormAzimut::MenuaideClick()
{
    m_carte.MenuAideClick();
}

// ---- file menu and closing -------------------------------------------------------------------------

void TFormAzimut::MenuEnregistrerClick()
{
    if (m_hooks.ShowSaveDialog)
        m_hooks.ShowSaveDialog();
}

void TFormAzimut::MenuListeDXCCClick()
{
    if (m_hooks.ShowMyDxEditor)
        m_hooks.ShowMyDxEditor();
}

void TFormAzimut::MenugenerateurClick()
{
    if (m_hooks.HideMyDxEditor)
        m_hooks.HideMyDxEditor();
    // Shown before this window hides, so one of the two is on screen throughout. Hiding keeps the
    // list selection and the saved readouts, and the next FormShow() replays them.
    m_carte.show();
    hide();
    m_carte.ProgressBarCalcul->setValue(0);
    m_carte.EditQRA->clear();
}

void TFormAzimut::MenuQuitterClick()
{
    // Goes through closeEvent(), so the menu and the window frame's close button meet the same
    // checks.
    close();
}

void TFormAzimut::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the window never closes itself: the program ends or nothing happens
    // Tested before anything is changed, so a refused quit leaves the state untouched.
    if (m_state.ClientConnected) {
        m_services.boxes.show(kv::BoxKind::Warning, m_state.ConnectedWarning);
        return;
    }
    m_state.SavedMapLoaded = false;
    // Without a save dialog there is nothing to save with: the question would lead nowhere.
    if (m_state.MapUnsaved && m_hooks.ShowSaveDialog
        && m_services.boxes.show(kv::BoxKind::Confirmation, m_state.SaveQuestion,
                                 {kv::BoxButton::Yes, kv::BoxButton::No})
               == kv::BoxButton::Yes) {
        // Reached on Yes alone; any other answer goes on to save the settings and end the program.
        // QuitAfterSave is set ahead of the dialog call, so it already holds if the dialog closes
        // before that call returns.
        m_carte.hide();
        m_state.QuitAfterSave = true;
        MenuEnregistrerClick(); // the save dialog ends the program when it closes
        return;
    }
    m_carte.SaveSettings();
    m_state.FocusAzimutPending = false;
    m_carte.EndProgram();
}

// ---- the DX list and the pointing ------------------------------------------------------------------

void TFormAzimut::RebuildWorkingList()
{
    // The qualified name is required: inside the class, the plain name finds this method and hides
    // the free function.
    kartovia::RebuildWorkingList(m_working, m_catalogue, m_services.decimalSeparator);
    syncListWidget();
}

void TFormAzimut::syncListWidget()
{
    // The widget takes the rows in m_working's order, so a row number means the same in both.
    // Clearing loses the current row, which is then set again from m_working.
    ListBoxDXW->clear();
    ListBoxDXW->addItems(m_working.rows());
    if (m_working.hasSelection())
        ListBoxDXW->setCurrentRow(m_working.selectedIndex());
}

void TFormAzimut::ClearWorkingList()
{
    // Start of a refill: the list stays hidden while AddWorkingRow() adds rows one by one, and
    // ShowWorkingList() brings it back.
    ListBoxDXW->hide();
    m_working.clear();
    ListBoxDXW->clear();
}

void TFormAzimut::AddWorkingRow(const QString &row)
{
    // add() decides the position, and the widget inserts at that same index. Appending here
    // instead would let a click pick a different row from the one shown.
    const int index = m_working.add(row);
    ListBoxDXW->insertItem(index, row);
}

void TFormAzimut::ShowWorkingList()
{
    ListBoxDXW->show();
}

void TFormAzimut::ListBoxDXWClick()
{
    // Nothing selected is a normal case and passes without a beep.
    const int index = m_working.selectedIndex();
    if (index < 0)
        return;
    const DxSelection sel = selectDx(m_working.row(index), m_state.Geo, m_state.UnitFactor,
                                     m_services.decimalSeparator, m_state.Labels);
    ListBoxDXW->setToolTip(sel.hint);
    // Without a tab the row gives no prefix, so the call field is left alone as well. The
    // readouts, markers and published value of the last good selection remain.
    if (sel.stop == DxStop::NoTab) {
        m_services.beeper.beep();
        return;
    }
    // Writing the prefix must not search again; only a change it really causes is skipped.
    if (!SearchRunning && EditCall->text() != sel.prefix) {
        // setText() emits textChanged before it returns, and EditCallChange() uses the flag up
        // there. If the flag were set for an unchanged text, no signal would come and the user's
        // next keystroke would be swallowed.
        SkipCallChange = true;
        EditCall->setText(sel.prefix);
    }
    // Other failures come after the prefix was written: the call field names the new row while the
    // readouts, marker and published value stay with the previous one.
    if (!sel.ok()) {
        m_services.beeper.beep();
        return;
    }
    StaticTextAzim->setText(sel.directText);
    StaticTextLP->setText(sel.longPathText);
    // Kept so that ImageDX45MouseMove() can bring the selection's texts back after the mouse has
    // overwritten them on the map.
    SavedAzimText = sel.directText;
    SavedLPText = sel.longPathText;
    // The markers live on the scrolled client, so map pixels are client pixels.
    const QPoint corner = ImageAzimut->pos()
                          + QPoint(sel.marker.x - kMarkerHotSpot, sel.marker.y - kMarkerHotSpot);
    // Both pictures go to the same corner, so that swapping them looks like one marker blinking in
    // place.
    ImageDX->move(corner);
    ImageDX45->move(corner);
    ImageDX->show();
    ImageDX->raise();
    ImageDX45->hide();
    enableTimerDX();
    // Reached only by a selection that passed both checks, whether it came from a click, a search
    // or FormShow().
    Kartovia->setValue(sel.published.toLatin1());
}

void TFormAzimut::EditCallChange()
{
    // The flag covers a single change, the one made by ListBoxDXWClick(), and is cleared at once
    // so that typing searches again.
    if (SkipCallChange) {
        SkipCallChange = false;
        return;
    }
    if (EditCall->text().isEmpty())
        return;
    const std::optional<int> best = searchCallSign(m_working, EditCall->text());
    // With no match, as with an empty field, the former selection and its marker stay.
    if (!best)
        return;
    m_working.select(*best);
    ListBoxDXW->setCurrentRow(*best);
    ListBoxDXW->scrollToItem(ListBoxDXW->item(*best), QAbstractItemView::PositionAtTop);
    // Keeps the user's text: if "F" selects a row whose prefix is "F5", the click handler would
    // otherwise write "F5" into the field in the middle of typing.
    SearchRunning = true;
    ListBoxDXWClick();
    SearchRunning = false;
}

// start() on a running QTimer begins its interval anew. Mouse moves can come faster than every 400
// ms, so restarting at each one would hold the blink back.
void TFormAzimut::enableTimerDX()
{
    // Enabling a timer that already runs leaves its rhythm alone.
    if (!TimerDX->isActive())
        TimerDX->start();
}

void TFormAzimut::TimerDXTimer()
{
    TimerDX->stop();
    // isVisible() is also false while the whole window is hidden, so ticks during that time settle
    // on ImageDX.
    if (ImageDX->isVisible()) {
        ImageDX->hide();
        ImageDX45->show();
        ImageDX45->raise();
    } else {
        ImageDX45->hide();
        ImageDX->show();
        ImageDX->raise();
    }
    TimerDX->start();
}

void TFormAzimut::ImageDXMouseMove(int x, int y)
{
    // Turns marker coordinates into map coordinates: with the map at (0, 0), the marker at (300,
    // 200) and the mouse at (14, 10) inside it, the point read is (314, 210). The call then hides
    // the marker, uncovering the map below.
    ImageAzimutMouseMove(ImageDX->x() - ImageAzimut->x() + x, ImageDX->y() - ImageAzimut->y() + y);
}

void TFormAzimut::ImageDX45MouseMove(int, int)
{
    // The position is ignored, because the texts of the last selection are restored, not a point
    // read. Before any good selection they are empty, so the readouts are cleared and no marker
    // appears.
    StaticTextAzim->setText(SavedAzimText);
    StaticTextLP->setText(SavedLPText);
    if (!StaticTextAzim->text().isEmpty()) {
        ImageDX->show();
        ImageDX->raise();
        enableTimerDX();
    }
}

void TFormAzimut::ListBoxDXWMouseMove(int x, int y)
{
    // A running timer means the selection is already on display. An idle one means that the mouse
    // has crossed the map since, or that nothing was selected yet.
    if (!TimerDX->isActive())
        ImageDX45MouseMove(x, y);
}

// ---- the link --------------------------------------------------------------------------------------

void TFormAzimut::KartoviaOpen()
{
    // closeEvent() refuses to quit while this is set.
    m_state.ClientConnected = true;
}

void TFormAzimut::KartoviaClose()
{
    m_state.ClientConnected = false;
}

} // namespace kartovia
