// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's main window. It shows the controller model (display, entry, AUTO, lamp, caption,
// language texts) and forwards every user action to the model's handler of the same name; the
// model owns the timers, the rotator and the settings.

#include "rotator/core/controller.h"

#include <QLCDNumber>
#include <QMainWindow>
#include <QUrl>

#include <functional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// A seven-segment display whose value is a text, as the controller's display is.
class LcdText : public QLCDNumber
{
  public:
    using QLCDNumber::QLCDNumber;
    void setText(const QString &text)
    {
        m_text = text;
        display(text);
    }
    QString text() const { return m_text; }

  private:
    QString m_text;
};

class ControllerWindow : public QMainWindow
{
    Q_OBJECT
  public:
    // programDir: where the help pages are looked for (the program's own directory).
    ControllerWindow(rotovia::Controller &controller, kv::MessageBoxes &boxes, QString programDir,
                     QWidget *parent = nullptr);

    rotovia::Controller &Model() { return m_c; }

    // Start-up work of the window: LPT addresses, the settings file, then the window's place.
    void startUp();
    // Moves and sizes the window as the settings say.
    void ApplyWindowPlace(const rotovia::WindowPlace &place);
    rotovia::WindowPlace CurrentWindowPlace() const;
    // True once the exit sequence has run.
    bool ExitSequenceDone() const { return m_exitDone; }

    // How help pages are opened; the desktop's browser unless replaced (tests).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_urlOpener = std::move(opener); }

    // The entry the setup window writes its tests into.
    QLineEdit *azimuthEditControl() const { return azimuthEdit; }

  signals:
    // Menu Init: the model has stopped the rotator; show the setup window.
    void setupWindowRequested();
    // The exit sequence has run and the window is closed: the program ends.
    void exitSequenceFinished();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void buildControls();
    void buildMenus();
    void bindModel();

    // Handlers that need the window (the rest go straight to the model).
    void windowActivated();
    void windowClosed();
    void setupTriggered();
    void helpTriggered();
    void azimuthEdited(const QString &text);
    bool openUrl(const QUrl &url);

    // Mirrors of the model.
    void showEntry(const QString &text);
    void showDisplay(const QString &text);
    void showAuto(bool down);
    void showLamp(bool on);
    void showTexts();
    void showAccessibleTexts();
    void showMessageColour();
    // The text cut to the label's width, the whole of it in the tooltip.
    static void showElided(QLabel *label, const QString &text);

    rotovia::Controller &m_c;
    kv::MessageBoxes &m_boxes;
    QString m_programDir;
    bool m_exitDone = false;
    bool m_activeBefore = false;
    std::function<bool(const QUrl &)> m_urlOpener;

  public:
    // Controls, named as the window's design names them (also their objectName).
    QFrame *lampPanel = nullptr;
    LcdText *azimuthDisplay = nullptr;
    QPushButton *manButton = nullptr;
    QToolButton *autoButton = nullptr;
    QPushButton *stopButton = nullptr;
    QToolButton *longPathButton = nullptr;
    QLabel *lampOffImage = nullptr;
    QLabel *lampOnImage = nullptr;
    QLineEdit *azimuthEdit = nullptr;
    QWidget *azimuthStepper = nullptr;
    QToolButton *stepUpButton = nullptr;
    QToolButton *stepDownButton = nullptr;
    QAction *stepUpKey = nullptr;   // the Up arrow key
    QAction *stepDownKey = nullptr; // the Down arrow key
    QLabel *interfaceStatusLabel = nullptr;
    QLabel *headingLabel = nullptr;
    LcdText *headingDisplay = nullptr;     // "---" while the heading is unknown
    QLabel *statusLabel = nullptr;         // the interface's last error
    QLabel *interfaceStateLabel = nullptr; // the interface's state

    QMenu *languageMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *quitAction = nullptr;
    QAction *setupAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *aboutAction = nullptr;
    QActionGroup *LanguageGroup = nullptr;
};
