// Timers and the event loop: periodic callbacks on the one user-interface thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

using TimerId = std::uint64_t;

class Timers {
  public:
    virtual ~Timers() = default;

    // Starts a periodic callback every `interval` (at least 1 ms) on the UI thread; 0 on failure.
    // The callback must not throw.
    virtual TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) = 0;

    // Stops the timer; an unknown or stopped id is ignored. Safe inside the timer's own callback.
    virtual void StopTimer(TimerId id) = 0;

    // Milliseconds since the system started, wrapping at 2^32 like GetTickCount.
    virtual std::uint32_t TickCount() = 0;

    // Waits while still running timers and window events (so the window stays alive).
    virtual void Delay(std::chrono::milliseconds duration) = 0;
};

}  // namespace platform
