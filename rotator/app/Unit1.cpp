/*
 * Builds the fixed-size main window of the rotator program and ties it to the Controller, which
 * holds the state. Clicks and edits go to the controller's methods, and its change signals come
 * back to the show methods, which write the widgets. The constructor creates the widgets, connects
 * them and fills them from the model; FormCreate then has the controller do its own start and
 * applies the window place from its settings. Closing goes through FormClose, which hands the last
 * window place to the controller once.
 */
#include "rotator/app/Unit1.h"

#include "common/help_file.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>

using rotovia::Controller;

namespace {

QPixmap lampPixmap(bool on)
{
    return QPixmap(on ? QStringLiteral(":/rotovia/led_on.png") : QStringLiteral(":/rotovia/led_off.png"));
}

// Sized in pixels, not points, because the buttons have fixed pixel sizes and the captions must
// fit at any screen resolution.
QFont buttonFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// Room the panel needs below the menu bar; a window place smaller than this would clip it.
constexpr int kMinClientWidth = 381;
// The panel lies at 10, 10 and measures 361 x 45, so 10 + 361 + 10 = 381 and 10 + 45 + 10 = 65
// leave the same margin all round.
constexpr int kMinClientHeight = 65;

} // namespace

// The order matters: the show methods write to widgets and menu actions, so both build methods
// come first. The change signals report later changes, so the first values are fetched by hand at
// the end. The controller is used until the window closes and must outlive it.
TForm1::TForm1(Controller &controller, kv::MessageBoxes &boxes, QString programDir, QWidget *parent)
    : QMainWindow(parent), m_c(controller), m_boxes(boxes), m_programDir(std::move(programDir))
{
    setObjectName(QStringLiteral("Form1"));
    // System menu and minimise only: no maximise, the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(m_c.Caption());
    setWindowIcon(QIcon(QStringLiteral(":/rotovia/rotovia.png")));
    buildControls();
    buildMenus();
    bindModel();
    // A default place gives the window a valid size until FormCreate applies the one from the
    // settings.
    ApplyWindowPlace(rotovia::WindowPlace{});
    showTexts();
    showEntry(m_c.EditAzimut());
    showDisplay(m_c.LCDAzi());
    showAuto(m_c.AutoDown());
    showLamp(m_c.LampOn());

    // FormActivate runs when this window becomes active after another window of the program
    // (the setup window) was active; coming back from another program does not count.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        // A null window means that the focus has left the program. m_activeBefore then stays as it
        // is, so coming back does not run FormActivate again.
        if (!w || w == windowHandle())
            return;
        // Dialogs are passed over, so closing a message box does not count as coming back from
        // another window.
        QWidget *active = QApplication::activeWindow();
        if (active && active != this && !qobject_cast<QDialog *>(active))
            m_activeBefore = false;
    });
}

// There are no layouts: places are fixed pixels relative to the parent, which also owns the
// widget. Siblings created later lie on top of earlier ones, so the order of creation decides what
// covers what.
void TForm1::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralWidget"));
    setCentralWidget(central);

    // The entry lies beneath the panel, which covers it: it only carries the azimuth text.
    EditAzimut = new QLineEdit(central);
    EditAzimut->setObjectName(QStringLiteral("EditAzimut"));
    EditAzimut->setGeometry(24, 24, 49, 21);

    PanelLampe = new QFrame(central);
    PanelLampe->setObjectName(QStringLiteral("PanelLampe"));
    PanelLampe->setGeometry(10, 10, 361, 45);
    PanelLampe->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelLampe->setLineWidth(2);
    // A child widget does not paint its Window colour by itself; without this the black set below
    // would not show.
    PanelLampe->setAutoFillBackground(true);
    {
        QPalette pal = PanelLampe->palette();
        pal.setColor(QPalette::Window, Qt::black);
        PanelLampe->setPalette(pal);
    }

    LCDAzi = new LcdText(3, PanelLampe);
    LCDAzi->setObjectName(QStringLiteral("LCDAzi"));
    LCDAzi->setGeometry(8, 6, 92, 32);
    LCDAzi->setSegmentStyle(QLCDNumber::Filled);
    LCDAzi->setFrameStyle(QFrame::NoFrame);
    LCDAzi->setAutoFillBackground(true);
    {
        QPalette pal = LCDAzi->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(0, 255, 64));
        pal.setColor(QPalette::Light, QColor(0, 255, 64));
        pal.setColor(QPalette::Dark, QColor(0, 120, 30));
        LCDAzi->setPalette(pal);
    }

    const QFont bf = buttonFont();
    // The buttons are 42 pixels wide and their left edges 42 apart (141, 183, 225, 267), so they
    // stand side by side without gaps. A wider button would cover its neighbour.
    auto placeButton = [&](QAbstractButton *b, const char *name, const char *caption, int left) {
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(bf);
        b->setGeometry(left, 5, 42, 36);
        // The buttons can be reached with Tab, but a mouse click does not move the focus to them.
        b->setFocusPolicy(Qt::TabFocus);
    };
    ButtonTrack = new QPushButton(PanelLampe);
    placeButton(ButtonTrack, "ButtonTrack", "MAN", 141);
    SpeedButtonAuto = new QToolButton(PanelLampe);
    placeButton(SpeedButtonAuto, "SpeedButtonAuto", "AUTO", 183);
    SpeedButtonAuto->setCheckable(true);
    BitBtnStop = new QPushButton(PanelLampe);
    placeButton(BitBtnStop, "BitBtnStop", "STOP", 225);
    SpeedButtonLP = new QToolButton(PanelLampe);
    placeButton(SpeedButtonLP, "SpeedButtonLP", "LP", 267);
    // Qt's push buttons pad their captions more than the 42-pixel buttons allow.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ButtonTrack),
                               static_cast<QAbstractButton *>(BitBtnStop)})
        b->setStyleSheet(QStringLiteral("padding: 0px;"));

    // Both lamp pictures share one rectangle; showLamp makes one visible and hides the other.
    ImageLEDOff = new QLabel(PanelLampe);
    ImageLEDOff->setObjectName(QStringLiteral("ImageLEDOff"));
    ImageLEDOff->setGeometry(322, 7, 31, 31);
    ImageLEDOff->setPixmap(lampPixmap(false));
    ImageLEDOff->setAttribute(Qt::WA_TranslucentBackground);
    ImageLedOn = new QLabel(PanelLampe);
    ImageLedOn->setObjectName(QStringLiteral("ImageLedOn"));
    ImageLedOn->setGeometry(322, 7, 31, 31);
    ImageLedOn->setPixmap(lampPixmap(true));
    ImageLedOn->setAttribute(Qt::WA_TranslucentBackground);

    // The up/down pair lies over the panel between the display and MAN.
    SpinButtonAzi = new QWidget(central);
    SpinButtonAzi->setObjectName(QStringLiteral("SpinButtonAzi"));
    // These are coordinates of the central widget, not of the panel. The display ends at 10 + 8 +
    // 92 = 110 and MAN begins at 10 + 141 = 151, so the pair, from 120 to 145, fits between them.
    SpinButtonAzi->setGeometry(120, 16, 25, 34);
    SpinButtonAziUp = new QToolButton(SpinButtonAzi);
    SpinButtonAziUp->setObjectName(QStringLiteral("SpinButtonAziUp"));
    SpinButtonAziUp->setArrowType(Qt::UpArrow);
    SpinButtonAziUp->setGeometry(0, 0, 25, 17);
    SpinButtonAziDown = new QToolButton(SpinButtonAzi);
    SpinButtonAziDown->setObjectName(QStringLiteral("SpinButtonAziDown"));
    SpinButtonAziDown->setArrowType(Qt::DownArrow);
    SpinButtonAziDown->setGeometry(0, 17, 25, 17);
    for (QToolButton *b : {SpinButtonAziUp, SpinButtonAziDown}) {
        // Holding an arrow down sends clicked again and again, and each one reaches the controller
        // as a separate step.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    SpinButtonAzi->raise();

    LabelEtatInterface = new QLabel(QStringLiteral("commande"), central);
    LabelEtatInterface->setObjectName(QStringLiteral("LabelEtatInterface"));
    LabelEtatInterface->setFont(QFont(QStringLiteral("Arial")));
    LabelEtatInterface->setGeometry(16, 63, 52, 14);
    LabelEtatInterface->hide();
}

// Quit and Init are actions placed directly on the bar, without a menu beneath. The captions of
// Quit, Language, Help and About are replaced by showTexts; the others stay as written here.
void TForm1::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    MenuQuitter = bar->addAction(QStringLiteral("&Quit"));
    MenuQuitter->setObjectName(QStringLiteral("MenuQuitter"));
    MenuQuitter->setShortcut(QKeySequence(Qt::Key_F4));
    // Quit takes the same way as the window's close button, through closeEvent, so the exit
    // sequence runs for both.
    connect(MenuQuitter, &QAction::triggered, this, &QWidget::close);

    MenuInit = bar->addAction(QStringLiteral("&Init"));
    MenuInit->setObjectName(QStringLiteral("MenuInit"));
    connect(MenuInit, &QAction::triggered, this, &TForm1::MenuInitClick);

    MenuLangue = bar->addMenu(QStringLiteral("&Language"));
    MenuLangue->setObjectName(QStringLiteral("MenuLangue"));
    LanguageGroup = new QActionGroup(this);
    LanguageGroup->setExclusive(true);
    MenuEnglish = MenuLangue->addAction(QStringLiteral("&English"));
    MenuEnglish->setObjectName(QStringLiteral("MenuEnglish"));
    MenuFrancais = MenuLangue->addAction(QStringLiteral("&Français"));
    MenuFrancais->setObjectName(QStringLiteral("MenuFrancais"));
    for (QAction *a : {MenuEnglish, MenuFrancais}) {
        a->setCheckable(true);
        LanguageGroup->addAction(a);
    }
    // triggered comes from the user's choice and not from setChecked, so showTexts can set the
    // marks without calling the controller again.
    connect(MenuEnglish, &QAction::triggered, &m_c, &Controller::MenuEnglishClick);
    connect(MenuFrancais, &QAction::triggered, &m_c, &Controller::MenuFrancaisClick);

    MenuHelp = bar->addMenu(QStringLiteral("?"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    MenuAide = MenuHelp->addAction(QStringLiteral("Help"));
    MenuAide->setObjectName(QStringLiteral("MenuAide"));
    MenuAide->setShortcut(QKeySequence(Qt::Key_F1));
    connect(MenuAide, &QAction::triggered, this, &TForm1::MenuAideClick);
    MenuAPropos = MenuHelp->addAction(QStringLiteral("About Rotovia"));
    MenuAPropos->setObjectName(QStringLiteral("MenuAPropos"));
    connect(MenuAPropos, &QAction::triggered, &m_c, &Controller::MenuAProposClick);
}

void TForm1::bindModel()
{
    // What the user does goes to the model ...
    connect(ButtonTrack, &QPushButton::clicked, &m_c, &Controller::ButtonTrackClick);
    connect(SpeedButtonAuto, &QToolButton::clicked, this, [this] {
        m_c.SpeedButtonAutoClick();
        showAuto(m_c.AutoDown()); // the button latches by itself; the model decides
    });
    connect(BitBtnStop, &QPushButton::clicked, &m_c, &Controller::BitBtnStopClick);
    connect(SpeedButtonLP, &QToolButton::clicked, &m_c, &Controller::SpeedButtonLPClick);
    connect(SpinButtonAziUp, &QToolButton::clicked, &m_c, &Controller::SpinButtonAziUpClick);
    connect(SpinButtonAziDown, &QToolButton::clicked, &m_c, &Controller::SpinButtonAziDownClick);
    // textEdited is sent for typing but not for setText, so text written by showEntry does not go
    // back to the model.
    connect(EditAzimut, &QLineEdit::textEdited, this, &TForm1::EditAzimutEdited);

    // ... and the window shows what the model holds.
    connect(&m_c, &Controller::editAzimutChanged, this, &TForm1::showEntry);
    connect(&m_c, &Controller::lcdAziChanged, this, &TForm1::showDisplay);
    connect(&m_c, &Controller::autoChanged, this, &TForm1::showAuto);
    connect(&m_c, &Controller::lampChanged, this, &TForm1::showLamp);
    connect(&m_c, &Controller::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_c, &Controller::textsChanged, this, &TForm1::showTexts);
}

// The controller goes first, because the place and the texts are read from it afterwards.
void TForm1::FormCreate()
{
    m_c.FormCreate();
    ApplyWindowPlace(m_c.Settings().Place);
    showTexts();
}

// The size is raised to the minimum where needed: a stored width of 300 becomes 381, while 500
// stays. The menu bar's height depends on font and style, so it is asked for and not fixed.
void TForm1::ApplyWindowPlace(const rotovia::WindowPlace &place)
{
    const int minHeight = menuBar()->sizeHint().height() + kMinClientHeight;
    move(place.Left, place.Top);
    setFixedSize(std::max(place.Width, kMinClientWidth), std::max(place.Height, minHeight));
}

// The counterpart of ApplyWindowPlace: pos() includes the frame as move() does, width() and
// height() leave it out as setFixedSize() does, so a place saved and applied again does not drift.
rotovia::WindowPlace TForm1::CurrentWindowPlace() const
{
    return rotovia::WindowPlace{pos().x(), pos().y(), width(), height()};
}

// ---- mirrors -----------------------------------------------------------------------------------

void TForm1::showEntry(const QString &text)
{
    // Setting the same text again would throw the cursor to the end while the user types, since an
    // edit can come back here through the model.
    if (EditAzimut->text() != text)
        EditAzimut->setText(text);
    // The interface state has no signal connected here, so it is read again whenever the entry or
    // the lamp changes.
    LabelEtatInterface->setText(m_c.State().LabelEtatInterface);
}

void TForm1::showDisplay(const QString &text)
{
    LCDAzi->setText(text);
}

void TForm1::showAuto(bool down)
{
    // setChecked does not send clicked, so this does not call SpeedButtonAutoClick again.
    SpeedButtonAuto->setChecked(down);
}

void TForm1::showLamp(bool on)
{
    ImageLedOn->setVisible(on);
    ImageLEDOff->setVisible(!on);
    LabelEtatInterface->setText(m_c.State().LabelEtatInterface);
}

void TForm1::showTexts()
{
    const rotovia::RotoviaTexts &t = m_c.Texts();
    MenuQuitter->setText(t.MenuQuitter);
    MenuLangue->setTitle(t.MenuLangue);
    MenuAPropos->setText(t.MenuAPropos);
    MenuAide->setText(t.MenuAide);
    const bool english = m_c.EnglishChecked();
    MenuEnglish->setChecked(english);
    MenuFrancais->setChecked(!english);
}

// ---- handlers ----------------------------------------------------------------------------------

void TForm1::EditAzimutEdited(const QString &text)
{
    m_c.SetEditAzimut(text);
}

void TForm1::FormActivate()
{
    m_c.FormActivate();
}

void TForm1::MenuInitClick()
{
    // The controller handles the click before the signal asks for the setup window, which this
    // class does not open itself.
    m_c.MenuInitClick();
    emit setupWindowRequested();
}

void TForm1::MenuAideClick()
{
    // The file name comes from the current texts, so the help page follows the chosen language, as
    // do the messages below.
    const QString name = m_c.Texts().HelpFile;
    const QString path = kv::findHelpFile(m_programDir, name);
    const bool french = !m_c.EnglishChecked();
    if (path.isEmpty()) {
        m_boxes.show(kv::BoxKind::Error,
                     french ? QStringLiteral("La page d'aide %1 est introuvable.").arg(name)
                            : QStringLiteral("The help page %1 cannot be found.").arg(name));
        return;
    }
    if (!openUrl(QUrl::fromLocalFile(path)))
        m_boxes.show(kv::BoxKind::Error,
                     french ? QStringLiteral("Impossible d'ouvrir %1 dans le navigateur.").arg(path)
                            : QStringLiteral("%1 could not be opened in a browser.").arg(path));
}

// An opener set in m_urlOpener takes the place of the desktop's. False means that the page did not
// open, which MenuAideClick reports.
bool TForm1::openUrl(const QUrl &url)
{
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}

void TForm1::FormClose()
{
    if (m_exitDone)
        return;
    // Set before the call, so that a second close arriving while the controller is still at work
    // returns at once. It also keeps event() from running FormActivate during the exit.
    m_exitDone = true;
    m_c.FormClose(CurrentWindowPlace());
}

// ---- window events -----------------------------------------------------------------------------

bool TForm1::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_activeBefore && !m_exitDone) {
        // Set before the call, so that an activation caused by FormActivate itself does not start
        // it a second time.
        m_activeBefore = true;
        FormActivate();
    }
    return QMainWindow::event(e);
}

// A repeated close is accepted and signalled again, but FormClose does its work once. The signal
// comes last, when the controller's FormClose has returned.
void TForm1::closeEvent(QCloseEvent *e)
{
    // Closing is never refused: the rotator is stopped, parked and the settings written first.
    FormClose();
    e->accept();
    emit exitSequenceFinished();
}
