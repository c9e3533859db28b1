#include "roster/self_timer.h"

#include <chrono>

#include "settings/records.h"

namespace roster {

SELFTIMER::SELFTIMER(platform::Timers& timers) : m_timers(timers) {}

SELFTIMER::~SELFTIMER() {
    *m_alive = false;
    StopPlatformTimer();
}

settings::FunctionCls& SELFTIMER::FunctionCls() {
    if (!m_functionCls) {
        m_functionCls = std::make_shared<settings::FunctionCls>();
    }
    return *m_functionCls;
}

void SELFTIMER::SetFunctionCls(std::shared_ptr<settings::FunctionCls> record) {
    m_functionCls = std::move(record);
}

void SELFTIMER::Raise(double seconds) {
    // A handler that runs a modal loop or Delay would see its own timer tick again inside it; that
    // tick is dropped instead of running the handler twice at once.
    if (!m_handler || m_inHandler) {
        return;
    }
    auto alive = m_alive;
    auto handler = m_handler;
    m_inHandler = true;
    try {
        handler(seconds);
    } catch (...) {
        // A failing handler never stops the timer; the next tick comes as usual.
    }
    if (*alive) {
        m_inHandler = false;
    }
}

void SELFTIMER::StartPlatformTimer() {
    auto alive = m_alive;
    m_platformTimer = m_timers.StartTimer(std::chrono::milliseconds(m_interval), [this, alive] {
        if (*alive) {
            OnPlatformTick();
        }
    });
    if (m_platformTimer == 0) {
        m_enabled = false;  // no platform timer to be had: the timer stays idle
    }
}

void SELFTIMER::StopPlatformTimer() {
    if (m_platformTimer != 0) {
        m_timers.StopTimer(m_platformTimer);
        m_platformTimer = 0;
    }
}

void SELFTIMER::SetInterval(std::int32_t value) {
    auto alive = m_alive;
    if (value > 0) {
        Raise(0);
        if (!*alive) {
            return;
        }
    }
    m_startSeconds = 0;
    if (value > 0) {
        StopPlatformTimer();
        m_interval = value;
        if (m_enabled) {
            StartPlatformTimer();
        }
    } else if (value == 0) {
        StopPlatformTimer();
        m_interval = 0;
    }
}

void SELFTIMER::SetEnabled(bool value) {
    auto alive = m_alive;
    m_enabled = value;
    SetInterval(value ? 1 : 0);
    if (!*alive) {
        return;
    }
    StopPlatformTimer();
    if (m_enabled && m_interval != 0) {
        StartPlatformTimer();
    }
}

void SELFTIMER::OnPlatformTick() {
    // The tick count in seconds with three decimals, as an unsigned 32-bit count.
    const double now = static_cast<double>(m_timers.TickCount()) / 1000.0;
    if (m_startSeconds > 0) {
        Raise(now - m_startSeconds);
    } else {
        m_startSeconds = now;
        Raise(0);
    }
}

}  // namespace roster
