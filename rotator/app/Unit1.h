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
class LcdText : public QLCDNumber {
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

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programDir: where the help pages are looked for (the program's own directory).
    TForm1(rotovia::Controller &controller, kv::MessageBoxes &boxes, QString programDir,
           QWidget *parent = nullptr);

    rotovia::Controller &Model() { return m_c; }

    // Start-up work of the window: LPT addresses, the settings file, then the window's place.
    void FormCreate();
    // Moves and sizes the window as the settings say.
    void ApplyWindowPlace(const rotovia::WindowPlace &place);
    rotovia::WindowPlace CurrentWindowPlace() const;
    // True once the exit sequence has run.
    bool ExitSequenceDone() const { return m_exitDone; }

    // How help pages are opened; the desktop's browser unless replaced (tests).
    void setUrlOpener(std::function<bool(const QUrl &)> opener) { m_urlOpener = std::move(opener); }

    // The entry the setup window writes its tests into.
    QLineEdit *EditAzimutControl() const { return EditAzimut; }

signals:
    // Menu Init: the model has stopped the rotator; show the setup window.
    void setupWindowRequested();
    // The exit sequence has run and the window is closed: the program ends.
    void exitSequenceFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void bindModel();

    // Handlers that need the window (the rest go straight to the model).
    void FormActivate();
    void FormClose();
    void MenuInitClick();
    void MenuAideClick();
    void EditAzimutEdited(const QString &text);
    bool openUrl(const QUrl &url);

    // Mirrors of the model.
    void showEntry(const QString &text);
    void showDisplay(const QString &text);
    void showAuto(bool down);
    void showLamp(bool on);
    void showTexts();

    rotovia::Controller &m_c;
    kv::MessageBoxes &m_boxes;
    QString m_programDir;
    bool m_exitDone = false;
    bool m_activeBefore = false;
    std::function<bool(const QUrl &)> m_urlOpener;

public:
    // Controls, named as the window's design names them (also their objectName).
    QFrame *PanelLampe = nullptr;
    LcdText *LCDAzi = nullptr;
    QPushButton *ButtonTrack = nullptr;
    QToolButton *SpeedButtonAuto = nullptr;
    QPushButton *BitBtnStop = nullptr;
    QToolButton *SpeedButtonLP = nullptr;
    QLabel *ImageLEDOff = nullptr;
    QLabel *ImageLedOn = nullptr;
    QLineEdit *EditAzimut = nullptr;
    QWidget *SpinButtonAzi = nullptr;
    QToolButton *SpinButtonAziUp = nullptr;
    QToolButton *SpinButtonAziDown = nullptr;
    QLabel *LabelEtatInterface = nullptr;

    QMenu *MenuLangue = nullptr;
    QMenu *MenuHelp = nullptr;
    QAction *MenuQuitter = nullptr;
    QAction *MenuInit = nullptr;
    QAction *MenuEnglish = nullptr;
    QAction *MenuFrancais = nullptr;
    QAction *MenuAide = nullptr;
    QAction *MenuAPropos = nullptr;
    QActionGroup *LanguageGroup = nullptr;
};
