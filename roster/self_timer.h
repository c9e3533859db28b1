// SELFTIMER: the periodic timer object of the roster and of each character record, with the rules
// its owners rely on (a tick at once on every positive Interval, Enabled True meaning 1 ms).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/timers.h"

namespace settings {
struct FunctionCls;
}

namespace roster {

class SELFTIMER {
  public:
    // The Timer event: Seconds since the first platform tick after the last change of Interval.
    using TimerHandler = std::function<void(double Seconds)>;

    explicit SELFTIMER(platform::Timers& timers);
    ~SELFTIMER();
    SELFTIMER(const SELFTIMER&) = delete;
    SELFTIMER& operator=(const SELFTIMER&) = delete;

    void SetHandler(TimerHandler handler) { m_handler = std::move(handler); }

    // An options record held by the timer, created on first read; nothing else uses it.
    settings::FunctionCls& FunctionCls();
    void SetFunctionCls(std::shared_ptr<settings::FunctionCls> record);

    const std::string& sPhao() const { return m_sPhao; }
    void SetsPhao(std::string value) { m_sPhao = std::move(value); }
    std::int32_t TimeDelay() const { return m_timeDelay; }
    void SetTimeDelay(std::int32_t value) { m_timeDelay = value; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);

    std::int32_t Interval() const { return m_interval; }
    void SetInterval(std::int32_t value);

    // Whether a platform timer runs now.
    bool Running() const { return m_platformTimer != 0; }

  private:
    void Raise(double seconds);
    void StartPlatformTimer();
    void StopPlatformTimer();
    void OnPlatformTick();

    platform::Timers& m_timers;
    TimerHandler m_handler;
    std::shared_ptr<settings::FunctionCls> m_functionCls;
    std::string m_sPhao;
    std::int32_t m_timeDelay = 0;
    bool m_enabled = true;
    std::int32_t m_interval = 0;
    double m_startSeconds = 0;  // 0: the current run has not ticked yet
    platform::TimerId m_platformTimer = 0;
    bool m_inHandler = false;
    // Cleared on destruction, so a tick whose handler released this timer does not touch it after.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace roster
