// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/fodtrack.h"

namespace rotovia
{

namespace
{

constexpr SettingKey FodTrackKeys[] = {
    {"LPT_FODTRACK", SettingKind::PortNumber, "0"},
    {"STOP_FODTRACK", SettingKind::EndStop, "N"},
    {"STEP_FODTRACK", SettingKind::Integer, "1"},
    {"CALAZ_FODTRACK", SettingKind::Decimal, "0.711"},
    {"ZERO_FODTRACK", SettingKind::Decimal, "0"},
};

} // namespace

constinit const DriverCaps FodTrackCaps = {
    .kind = InterfaceKind::FODTrack,
    .name = "FODTrack",
    .choiceLabel = "FODTrack",
    .fileName = "FODTRACK",
    .connection = Connection::ParallelPort,
    .azimuth = {0, 360},
    .azimuthFromDevice = false,
    .elevation = std::nullopt,
    .feedback = PositionFeedback::None,
    .speed = false,
    .stop = false,
    .park = true,
    .confirmsCommands = false,
    .settings = FodTrackKeys,
    .fields =
        {
            .minDelta = &ControllerSettings::MinDeltaFodTrack,
            .endStop = &ControllerSettings::StopFodTrack,
            .port = &ControllerSettings::LptFodTrack,
            .baudIndex = nullptr,
            .baudText = nullptr,
            .poll = nullptr,
            .calibration = &ControllerSettings::CalAzFodTrack,
            .zero = &ControllerSettings::ZeroFodTrack,
            .lptAddresses = &RotoviaState::LptAddressFodTrack,
        },
};

namespace
{

// The board latches on slow edges: each write needs its pause before the next.
struct Step {
    bool data;
    int value; // -1: the azimuth's value
    int pauseMs;
};
constexpr Step Steps[] = {{false, 2, 10}, {true, -1, 10}, {false, 2, 5}, {false, 3, 10},
                          {false, 2, 10}, {false, 0, 10}, {true, 1, 10}, {false, 0, 5},
                          {false, 1, 10}, {false, 0, 0}};
constexpr int StepCount = int(std::size(Steps));

} // namespace

FodTrackDriver::FodTrackDriver(PortIo &io, kv::Beeper &beeper) : ParallelPortDriver(io, beeper)
{
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer); // never shorter, and not 5 % longer either
    QObject::connect(&m_pause, &QTimer::timeout, [this] { RunSteps(); });
}

FodTrackDriver::~FodTrackDriver()
{
    Flush();
}

void FodTrackDriver::WriteSequence(std::uint16_t base, int value)
{
    if (Busy()) {
        m_next = Next{base, value};
        return;
    }
    m_base = base;
    m_value = value;
    m_step = 0;
    RunSteps();
}

void FodTrackDriver::RunSteps()
{
    const std::uint16_t ctrl = std::uint16_t(m_base + 2);
    while (m_step >= 0 && m_step < StepCount) {
        const Step &s = Steps[m_step];
        m_io.Outport(s.data ? m_base : ctrl, s.value < 0 ? m_value : s.value);
        ++m_step;
        if (s.pauseMs > 0 && m_step < StepCount) {
            if (!m_blocking) {
                m_pause.start(s.pauseMs);
                return;
            }
            WaitMilliseconds(s.pauseMs);
        }
    }
    m_step = -1;
    if (m_next) {
        const Next next = *m_next;
        m_next.reset();
        WriteSequence(next.base, next.value);
    }
}

void FodTrackDriver::Flush()
{
    if (!Busy())
        return;
    // The pause already begun is waited out in full: the board needs at least that much.
    const int pause = m_step > 0 ? Steps[m_step - 1].pauseMs : 0;
    m_pause.stop();
    m_blocking = true;
    WaitMilliseconds(pause);
    RunSteps();
    m_blocking = false;
}

void FodTrackDriver::Finish(RotoviaState &state, bool parked)
{
    Flush(); // the parking command goes out whole before the port is let go
    ParallelPortDriver::Finish(state, parked);
}

} // namespace rotovia
