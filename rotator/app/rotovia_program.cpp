#include "rotator/app/rotovia_program.h"

#include <QGuiApplication>

namespace rotovia {

namespace {

void bringForward(QWidget &w)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it cannot raise
        w.raise();
    w.activateWindow();
}

} // namespace

void BindFeed(Controller &controller, AzimuthFeed &feed)
{
    QObject::connect(&feed, &AzimuthFeed::valueReceived, &controller,
                     [&controller](const QString &text) {
                         controller.SetLCDAzi(text);
                         controller.SetEditAzimut(text);
                     });
    QObject::connect(&feed, &AzimuthFeed::feedLinkOpenChanged, &controller,
                     [&controller](bool open) { controller.State().FeedLinkOpen = open; });
    controller.State().FeedLinkOpen = feed.isFeedLinkOpen();
    controller.feed.tryLink = [&feed] { feed.windowActivated(); };
    controller.feed.closeLink = [&feed] { feed.closeAtExit(); };
    controller.feed.setTimerDdeEnabled = [&feed](bool enabled) {
        if (enabled)
            feed.enableTimerDDE();
        else
            feed.closeAtExit(); // the only way to stop the feed's timer; the link is closed by now
    };
}

RotoviaProgram::RotoviaProgram(RotoviaState &state, Parts parts, QObject *parent)
    : QObject(parent),
      m_state(state),
      m_controller(state, parts.ports, parts.beeper, parts.boxes, parts.settingsDir,
                   parts.decimalSeparator),
      m_feed(parts.launcher),
      m_setup(m_controller)
{
    m_state.SettingsFileExisted = SettingsFileExists(parts.settingsDir);
    BindFeed(m_controller, m_feed);

    m_form1 = std::make_unique<TForm1>(m_controller, parts.boxes, parts.programDir);
    m_form1->FormCreate();
    m_formInit = std::make_unique<TFormInit>(m_setup, parts.serialPorts);

    connect(m_form1.get(), &TForm1::setupWindowRequested, this, [this] {
        // Modeless: the main window stays usable meanwhile.
        m_formInit->show();
        bringForward(*m_formInit);
    });
    connect(m_form1.get(), &TForm1::exitSequenceFinished, this, [this] {
        m_formInit->hide(); // the program ends: no setup close steps
        emit finished();
    });
    // A logout, a shutdown or Ctrl+C ends the program like its Quit command.
    connect(&m_signals, &kv::UnixSignalWatcher::terminationRequested, m_form1.get(), &QWidget::close);
}

RotoviaProgram::~RotoviaProgram() = default;

void RotoviaProgram::Show()
{
    m_form1->show();
    bringForward(*m_form1);
}

} // namespace rotovia
