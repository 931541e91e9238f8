// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/app/rotovia_program.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>

namespace rotovia
{

namespace
{

void bringForward(QWidget &w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it cannot raise
        w.raise();
    w.activateWindow();
}

RotatorPorts withHamlib(RotatorPorts ports, HamlibLink &link)
{
    if (!ports.hamlib)
        ports.hamlib = &link;
    return ports;
}

} // namespace

void BindFeed(Controller &controller, AzimuthFeed &feed)
{
    QObject::connect(
        &feed, &AzimuthFeed::valueReceived, &controller, [&controller](const QString &text) {
            // Read with the entry's rules, once.
            controller.feedReceived(ParseFloat(text, controller.DecimalSeparator()), text);
        });
    QObject::connect(&feed, &AzimuthFeed::feedLinkOpenChanged, &controller,
                     [&controller](bool open) { controller.State().FeedLinkOpen = open; });
    controller.State().FeedLinkOpen = feed.isFeedLinkOpen();
    controller.feed.tryLink = [&feed] { feed.windowActivated(); };
    controller.feed.closeLink = [&feed] { feed.closeAtExit(); };
    controller.feed.setLinkRetryEnabled = [&feed](bool enabled) {
        if (enabled)
            feed.enableLinkRetry();
        else
            feed.closeAtExit(); // the only way to stop the feed's timer; the link is closed by now
    };
}

RotoviaProgram::RotoviaProgram(RotoviaState &state, Parts parts, QObject *parent)
    : QObject(parent), m_state(state),
      m_controller(state, withHamlib(parts.ports, m_hamlib), parts.beeper, parts.boxes,
                   parts.settingsDir, parts.decimalSeparator),
      m_network(m_controller, m_hamlib), m_feed(parts.launcher), m_setup(m_controller)
{
    m_state.SettingsFileExisted = SettingsFileExists(parts.settingsDir);
    if (!m_state.SettingsFileExisted) {
        // A first start offers the protocols today's controllers speak; a settings file that
        // names no variant keeps the classic bytes.
        m_state.Settings.Gs232Variant = SerialVariant::Gs232B;
        m_state.Settings.EasyCommVariant = SerialVariant::EasyCommII;
        // Controllers that tell their position are asked for it.
        m_state.Settings.PollGs232 = m_state.Settings.PollEasyComm = true;
    }
    BindFeed(m_controller, m_feed);

    // A logout, a shutdown or Ctrl+C ends the program like its Quit command, also while the
    // start-up still waits on a message box.
    connect(&m_signals, &kv::UnixSignalWatcher::terminationRequested, this,
            &RotoviaProgram::endRequested);

    m_controllerWindow =
        std::make_unique<ControllerWindow>(m_controller, parts.boxes, parts.programDir);
    m_controllerWindow->startUp();
    m_controller.CheckSettingsFolder();
    // From here on what the operator changes is on disk within a second or so.
    m_controller.KeepSettingsOnDisk();
    m_setupWindow = std::make_unique<SetupWindow>(m_setup, parts.serialPorts);
    // The network side follows the settings read at start and every change of the setup.
    m_network.onRefused = [this, boxes = &parts.boxes](const QString &text, bool atStart) {
        // Told in a box for the settings read at start; later the status line says it.
        if (atStart && !m_endRequested)
            boxes->show(kv::BoxKind::Warning, text);
    };
    m_network.apply();
    connect(&m_setup, &SetupModel::changed, &m_network, &NetworkServices::apply);
    m_started = true;
    if (m_endRequested)
        QMetaObject::invokeMethod(m_controllerWindow.get(), &QWidget::close, Qt::QueuedConnection);

    connect(m_controllerWindow.get(), &ControllerWindow::setupWindowRequested, this, [this] {
        // Modeless: the main window stays usable meanwhile.
        m_setupWindow->show();
        m_setupWindow->openedFromController();
        bringForward(*m_setupWindow);
    });
    connect(m_controllerWindow.get(), &ControllerWindow::exitSequenceFinished, this, [this] {
        m_setupWindow->hide(); // the program ends: no setup close steps
        m_network.finish();    // the parking command leaves before the program ends
        emit finished();
    });
}

void RotoviaProgram::endRequested()
{
    m_endRequested = true;
    m_controller.EndingBySignal();
    // A box waiting for an answer (the start-up error box, for one) would hold the end back: it
    // is dismissed as if the user had closed it.
    QWidget *last = nullptr;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == last)
            break;
        last = modal;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
    // During the start-up the window is closed once the start-up is over.
    if (m_started)
        m_controllerWindow->close();
}

RotoviaProgram::~RotoviaProgram() = default;

void RotoviaProgram::Show()
{
    if (m_endRequested)
        return; // the end is on its way
    m_controllerWindow->show();
    bringForward(*m_controllerWindow);
}

} // namespace rotovia
