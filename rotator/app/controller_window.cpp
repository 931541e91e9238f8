// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/app/controller_window.h"

#include "common/help_file.h"
#include "rotator/core/window_place.h"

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
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>

using rotovia::Controller;

namespace
{

QPixmap lampPixmap(bool on)
{
    return QPixmap(on ? QStringLiteral(":/rotovia/led_on.png")
                      : QStringLiteral(":/rotovia/led_off.png"));
}

QFont buttonFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

// Room the panel needs below the menu bar; a window place smaller than this would clip it.
constexpr int kMinClientWidth = 381;
constexpr int kMinClientHeight = 65;

} // namespace

ControllerWindow::ControllerWindow(Controller &controller, kv::MessageBoxes &boxes,
                                   QString programDir, QWidget *parent)
    : QMainWindow(parent), m_c(controller), m_boxes(boxes), m_programDir(std::move(programDir))
{
    setObjectName(QStringLiteral("controllerWindow"));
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
    ApplyWindowPlace(rotovia::WindowPlace{});
    showTexts();
    showEntry(m_c.azimuthEdit());
    showDisplay(m_c.azimuthDisplay());
    showAuto(m_c.AutoDown());
    showLamp(m_c.LampOn());

    // windowActivated runs when this window becomes active after another window of the program
    // (the setup window) was active; coming back from another program does not count.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        if (!w || w == windowHandle())
            return;
        QWidget *active = QApplication::activeWindow();
        if (active && active != this && !qobject_cast<QDialog *>(active))
            m_activeBefore = false;
    });
}

void ControllerWindow::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralWidget"));
    setCentralWidget(central);

    // The entry lies beneath the panel, which covers it: it only carries the azimuth text.
    azimuthEdit = new QLineEdit(central);
    azimuthEdit->setObjectName(QStringLiteral("azimuthEdit"));
    azimuthEdit->setGeometry(24, 24, 49, 21);

    lampPanel = new QFrame(central);
    lampPanel->setObjectName(QStringLiteral("lampPanel"));
    lampPanel->setGeometry(10, 10, 361, 45);
    lampPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lampPanel->setLineWidth(2);
    lampPanel->setAutoFillBackground(true);
    {
        QPalette pal = lampPanel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        lampPanel->setPalette(pal);
    }

    azimuthDisplay = new LcdText(3, lampPanel);
    azimuthDisplay->setObjectName(QStringLiteral("azimuthDisplay"));
    azimuthDisplay->setGeometry(8, 6, 92, 32);
    azimuthDisplay->setSegmentStyle(QLCDNumber::Filled);
    azimuthDisplay->setFrameStyle(QFrame::NoFrame);
    azimuthDisplay->setAutoFillBackground(true);
    {
        QPalette pal = azimuthDisplay->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(0, 255, 64));
        pal.setColor(QPalette::Light, QColor(0, 255, 64));
        pal.setColor(QPalette::Dark, QColor(0, 120, 30));
        azimuthDisplay->setPalette(pal);
    }

    const QFont bf = buttonFont();
    auto placeButton = [&](QAbstractButton *b, const char *name, const char *caption, int left) {
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(bf);
        b->setGeometry(left, 5, 42, 36);
        b->setFocusPolicy(Qt::TabFocus);
    };
    manButton = new QPushButton(lampPanel);
    placeButton(manButton, "manButton", "MAN", 141);
    autoButton = new QToolButton(lampPanel);
    placeButton(autoButton, "autoButton", "AUTO", 183);
    autoButton->setCheckable(true);
    stopButton = new QPushButton(lampPanel);
    placeButton(stopButton, "stopButton", "STOP", 225);
    longPathButton = new QToolButton(lampPanel);
    placeButton(longPathButton, "longPathButton", "LP", 267);
    // Qt's push buttons pad their captions more than the 42-pixel buttons allow.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(manButton), static_cast<QAbstractButton *>(stopButton)})
        b->setStyleSheet(QStringLiteral("padding: 0px;"));

    lampOffImage = new QLabel(lampPanel);
    lampOffImage->setObjectName(QStringLiteral("lampOffImage"));
    lampOffImage->setGeometry(322, 7, 31, 31);
    lampOffImage->setPixmap(lampPixmap(false));
    lampOffImage->setAttribute(Qt::WA_TranslucentBackground);
    lampOnImage = new QLabel(lampPanel);
    lampOnImage->setObjectName(QStringLiteral("lampOnImage"));
    lampOnImage->setGeometry(322, 7, 31, 31);
    lampOnImage->setPixmap(lampPixmap(true));
    lampOnImage->setAttribute(Qt::WA_TranslucentBackground);

    // The up/down pair lies over the panel between the display and MAN.
    azimuthStepper = new QWidget(central);
    azimuthStepper->setObjectName(QStringLiteral("azimuthStepper"));
    azimuthStepper->setGeometry(120, 16, 25, 34);
    stepUpButton = new QToolButton(azimuthStepper);
    stepUpButton->setObjectName(QStringLiteral("stepUpButton"));
    stepUpButton->setArrowType(Qt::UpArrow);
    stepUpButton->setGeometry(0, 0, 25, 17);
    stepDownButton = new QToolButton(azimuthStepper);
    stepDownButton->setObjectName(QStringLiteral("stepDownButton"));
    stepDownButton->setArrowType(Qt::DownArrow);
    stepDownButton->setGeometry(0, 17, 25, 17);
    // They take the focus from Tab like the panel's buttons; the arrow keys step as they do.
    for (QToolButton *b : {stepUpButton, stepDownButton}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    azimuthStepper->raise();
    // The tab order runs as the eye does: the step pair, then the panel's buttons.
    setTabOrder(stepUpButton, stepDownButton);
    setTabOrder(stepDownButton, manButton);
    setTabOrder(manButton, autoButton);
    setTabOrder(autoButton, stopButton);
    setTabOrder(stopButton, longPathButton);

    interfaceStatusLabel = new QLabel(QStringLiteral("commande"), central);
    interfaceStatusLabel->setObjectName(QStringLiteral("interfaceStatusLabel"));
    interfaceStatusLabel->setFont(QFont(QStringLiteral("Arial")));
    interfaceStatusLabel->setGeometry(16, 63, 52, 14);
    interfaceStatusLabel->hide();

    // The antenna's heading as the interface reports it, and the interface's last error.
    headingLabel = new QLabel(QStringLiteral("Heading"), central);
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setFont(bf);
    headingLabel->setGeometry(12, 62, 56, 22);
    headingDisplay = new LcdText(3, central);
    headingDisplay->setObjectName(QStringLiteral("headingDisplay"));
    headingDisplay->setGeometry(68, 60, 62, 26);
    headingDisplay->setSegmentStyle(QLCDNumber::Filled);
    headingDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    headingDisplay->setAutoFillBackground(true);
    {
        QPalette pal = headingDisplay->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(255, 190, 0));
        pal.setColor(QPalette::Light, QColor(255, 190, 0));
        pal.setColor(QPalette::Dark, QColor(120, 90, 0));
        headingDisplay->setPalette(pal);
    }
    // Beside the heading, two lines: the interface's state, then the last message; each cut
    // with "…" when long, the whole text in its tooltip.
    interfaceStateLabel = new QLabel(central);
    interfaceStateLabel->setObjectName(QStringLiteral("interfaceStateLabel"));
    interfaceStateLabel->setGeometry(140, 58, 231, 14);
    statusLabel = new QLabel(central);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setGeometry(140, 73, 231, 14);
    showMessageColour();
}

void ControllerWindow::showMessageColour()
{
    // The message in red that reads on the window's own background: dark red on a light scheme,
    // a light red on a dark one.
    const QColor window = palette().color(QPalette::Window);
    const QColor red = window.lightnessF() >= 0.5 ? QColor(160, 0, 0) : QColor(255, 140, 140);
    QPalette pal = statusLabel->palette();
    pal.setColor(QPalette::WindowText, red);
    statusLabel->setPalette(pal);
}

void ControllerWindow::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && statusLabel)
        showMessageColour();
}

void ControllerWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));

    quitAction = bar->addAction(QStringLiteral("&Quit"));
    quitAction->setObjectName(QStringLiteral("quitAction"));
    // F4 as always, and the desktop's usual Ctrl+Q as Kartovia has it.
    quitAction->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    connect(quitAction, &QAction::triggered, this, &QWidget::close);

    setupAction = bar->addAction(QStringLiteral("&Init"));
    setupAction->setObjectName(QStringLiteral("setupAction"));
    connect(setupAction, &QAction::triggered, this, &ControllerWindow::setupTriggered);

    languageMenu = bar->addMenu(QStringLiteral("&Language"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    LanguageGroup = new QActionGroup(this);
    LanguageGroup->setExclusive(true);
    englishAction = languageMenu->addAction(QStringLiteral("&English"));
    englishAction->setObjectName(QStringLiteral("englishAction"));
    frenchAction = languageMenu->addAction(QStringLiteral("&Français"));
    frenchAction->setObjectName(QStringLiteral("frenchAction"));
    for (QAction *a : {englishAction, frenchAction}) {
        a->setCheckable(true);
        LanguageGroup->addAction(a);
    }
    connect(englishAction, &QAction::triggered, &m_c, &Controller::englishTriggered);
    connect(frenchAction, &QAction::triggered, &m_c, &Controller::frenchTriggered);

    helpMenu = bar->addMenu(QStringLiteral("?"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpAction = helpMenu->addAction(QStringLiteral("Help"));
    helpAction->setObjectName(QStringLiteral("helpAction"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpAction, &QAction::triggered, this, &ControllerWindow::helpTriggered);
    aboutAction = helpMenu->addAction(QStringLiteral("About Rotovia"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, &m_c, &Controller::aboutTriggered);

    // The arrow keys step the azimuth as the up/down pair does, wherever the focus is in the
    // window (the entry lies under the panel and has no use for them).
    stepUpKey = new QAction(this);
    stepUpKey->setObjectName(QStringLiteral("stepUpKey"));
    stepUpKey->setShortcut(QKeySequence(Qt::Key_Up));
    stepUpKey->setAutoRepeat(true);
    connect(stepUpKey, &QAction::triggered, &m_c, &Controller::stepUpClicked);
    stepDownKey = new QAction(this);
    stepDownKey->setObjectName(QStringLiteral("stepDownKey"));
    stepDownKey->setShortcut(QKeySequence(Qt::Key_Down));
    stepDownKey->setAutoRepeat(true);
    connect(stepDownKey, &QAction::triggered, &m_c, &Controller::stepDownClicked);
    addActions({stepUpKey, stepDownKey});
}

void ControllerWindow::bindModel()
{
    // What the user does goes to the model ...
    connect(manButton, &QPushButton::clicked, &m_c, &Controller::manClicked);
    connect(autoButton, &QToolButton::clicked, this, [this] {
        m_c.autoToggled();
        showAuto(m_c.AutoDown()); // the button latches by itself; the model decides
    });
    connect(stopButton, &QPushButton::clicked, &m_c, &Controller::stopClicked);
    connect(longPathButton, &QToolButton::clicked, &m_c, &Controller::longPathClicked);
    connect(stepUpButton, &QToolButton::clicked, &m_c, &Controller::stepUpClicked);
    connect(stepDownButton, &QToolButton::clicked, &m_c, &Controller::stepDownClicked);
    connect(azimuthEdit, &QLineEdit::textEdited, this, &ControllerWindow::azimuthEdited);

    // ... and the window shows what the model holds.
    connect(&m_c, &Controller::entryTextChanged, this, &ControllerWindow::showEntry);
    connect(&m_c, &Controller::displayTextChanged, this, &ControllerWindow::showDisplay);
    connect(&m_c, &Controller::autoChanged, this, &ControllerWindow::showAuto);
    connect(&m_c, &Controller::lampChanged, this, &ControllerWindow::showLamp);
    connect(&m_c, &Controller::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_c, &Controller::textsChanged, this, &ControllerWindow::showTexts);
    connect(&m_c, &Controller::headingChanged, this, [this](const QString &text) {
        headingDisplay->setText(text);
        headingLabel->setText(m_c.HeadingCaption()); // "Heading" read back, or "Sent"
    });
    connect(&m_c, &Controller::statusChanged, this,
            [this](const QString &text) { showElided(statusLabel, text); });
    connect(&m_c, &Controller::interfaceStateChanged, this,
            [this](const QString &text) { showElided(interfaceStateLabel, text); });
    headingDisplay->setText(m_c.HeadingText());
    showElided(statusLabel, m_c.Status());
    showElided(interfaceStateLabel, m_c.InterfaceState());
}

void ControllerWindow::startUp()
{
    m_c.startUp();
    // The settings kept on disk while the program runs hold the window's place too.
    m_c.windowPlaceNow = [this] { return CurrentWindowPlace(); };
    if (m_c.State().SettingsFileExisted) {
        ApplyWindowPlace(m_c.Settings().Place);
    } else {
        // No saved place: beside the windows of the Kartovia that Rotovia starts, not under them.
        const QScreen *screen = QGuiApplication::primaryScreen();
        const rotovia::WindowPlace defaults;
        ApplyWindowPlace(rotovia::FirstStartPlace(QSize(defaults.Width, defaults.Height),
                                                  screen ? screen->availableGeometry() : QRect()));
    }
    showTexts();
}

void ControllerWindow::ApplyWindowPlace(const rotovia::WindowPlace &place)
{
    const int minHeight = menuBar()->sizeHint().height() + kMinClientHeight;
    // On the screen under the remembered corner, else the main one; never beyond its area.
    const QScreen *screen = QGuiApplication::screenAt(QPoint(place.Left, place.Top));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const rotovia::WindowPlace fitted = rotovia::FitWindowPlace(
        place, screen ? screen->availableGeometry() : QRect(), QSize(kMinClientWidth, minHeight));
    move(fitted.Left, fitted.Top);
    setFixedSize(fitted.Width, fitted.Height);
}

rotovia::WindowPlace ControllerWindow::CurrentWindowPlace() const
{
    return rotovia::WindowPlace{pos().x(), pos().y(), width(), height()};
}

// ---- mirrors -----------------------------------------------------------------------------------

void ControllerWindow::showElided(QLabel *label, const QString &text)
{
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
    label->setToolTip(text);
}

void ControllerWindow::showEntry(const QString &text)
{
    if (azimuthEdit->text() != text)
        azimuthEdit->setText(text);
    interfaceStatusLabel->setText(m_c.State().interfaceStatusLabel);
}

void ControllerWindow::showDisplay(const QString &text)
{
    azimuthDisplay->setText(text);
}

void ControllerWindow::showAuto(bool down)
{
    autoButton->setChecked(down);
}

void ControllerWindow::showLamp(bool on)
{
    lampOnImage->setVisible(on);
    lampOffImage->setVisible(!on);
    interfaceStatusLabel->setText(m_c.State().interfaceStatusLabel);
}

void ControllerWindow::showTexts()
{
    const rotovia::RotoviaTexts &t = m_c.Texts();
    quitAction->setText(t.quitAction);
    languageMenu->setTitle(t.languageMenu);
    aboutAction->setText(t.aboutAction);
    helpAction->setText(t.helpAction);
    headingLabel->setText(m_c.HeadingCaption());
    englishAction->setChecked(m_c.EnglishChecked());
    frenchAction->setChecked(!m_c.EnglishChecked());
    showAccessibleTexts();
}

void ControllerWindow::showAccessibleTexts()
{
    // What a screen reader says of each control, in the language in force.
    const auto say = [](const char *source) {
        return QCoreApplication::translate("rotovia::ControllerWindow", source);
    };
    const struct {
        QWidget *widget;
        const char *name;
        const char *description;
    } texts[] = {
        {azimuthEdit, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Azimuth to turn to"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "The azimuth in degrees that MAN sends to the rotator")},
        {azimuthDisplay, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Azimuth"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "The azimuth in degrees to turn to")},
        {stepUpButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Azimuth up"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "Adds one step to the azimuth (the Up arrow key)")},
        {stepDownButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Azimuth down"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "Takes one step from the azimuth (the Down arrow key)")},
        {manButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Manual"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Turns the antenna to the azimuth shown")},
        {autoButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Automatic"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "Follows the azimuth that Kartovia and the loggers send")},
        {stopButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Stop"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Stops the rotator")},
        {longPathButton, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Long path"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "Turns the antenna to the opposite azimuth")},
        {lampOnImage, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Interface lamp: on"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "The interface is sending a command")},
        {lampOffImage, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Interface lamp: off"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "The interface is idle")},
        {headingDisplay, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Antenna heading"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow",
                           "The heading in degrees as the interface reports it")},
        {interfaceStateLabel, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Interface state"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Whether the interface answers")},
        {statusLabel, QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "Last message"),
         QT_TRANSLATE_NOOP("rotovia::ControllerWindow", "The interface's last message")},
    };
    for (const auto &t : texts) {
        t.widget->setAccessibleName(say(t.name));
        t.widget->setAccessibleDescription(say(t.description));
    }
}

// ---- handlers ----------------------------------------------------------------------------------

void ControllerWindow::azimuthEdited(const QString &text)
{
    m_c.SetEntryText(text);
}

void ControllerWindow::windowActivated()
{
    m_c.windowActivated();
}

void ControllerWindow::setupTriggered()
{
    m_c.setupTriggered();
    emit setupWindowRequested();
}

void ControllerWindow::helpTriggered()
{
    const QString name = m_c.Texts().HelpFile;
    const QString path = kv::findHelpFile(m_programDir, name);
    if (path.isEmpty()) {
        m_boxes.show(kv::BoxKind::Error,
                     QCoreApplication::translate("rotovia::ControllerWindow",
                                                 "The help page %1 cannot be found.")
                         .arg(name));
        return;
    }
    if (!openUrl(QUrl::fromLocalFile(path)))
        m_boxes.show(kv::BoxKind::Error,
                     QCoreApplication::translate("rotovia::ControllerWindow",
                                                 "%1 could not be opened in a browser.")
                         .arg(path));
}

bool ControllerWindow::openUrl(const QUrl &url)
{
    return m_urlOpener ? m_urlOpener(url) : QDesktopServices::openUrl(url);
}

void ControllerWindow::windowClosed()
{
    if (m_exitDone)
        return;
    m_exitDone = true;
    m_c.windowClosed(CurrentWindowPlace());
}

// ---- window events -----------------------------------------------------------------------------

bool ControllerWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !m_activeBefore && !m_exitDone) {
        m_activeBefore = true;
        windowActivated();
    }
    return QMainWindow::event(e);
}

void ControllerWindow::closeEvent(QCloseEvent *e)
{
    // Closing is never refused: the rotator is stopped, parked and the settings written first.
    windowClosed();
    e->accept();
    emit exitSequenceFinished();
}
