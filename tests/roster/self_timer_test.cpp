/*
 * Pins down how SELFTIMER behaves on a platform's Timers: how Enabled and Interval start and stop
 * it, the seconds value its handler receives, and what happens when the handler throws, waits on
 * the clock or destroys the timer. The cases show the seconds counting from the first periodic
 * tick. With interval 1000 over 2000 ms, the events read 0 at once, 0 at 1 s and 1 at 2 s. Each
 * case builds its own SimDesktop, so timers from one case never fire in another.
 */
#include "roster/self_timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sim/sim_desktop.h"

using namespace std::chrono_literals;
using roster::SELFTIMER;

namespace {

struct TimerCase {
    const char* name;
    // Must not advance time itself; any tick it causes happens immediately.
    std::function<void(SELFTIMER&)> setup;  // run before time advances
    std::chrono::milliseconds advance;
    std::vector<double> seconds;  // every Timer event, in order
    // The interval and running state expected after the clock has advanced.
    std::int32_t interval;
    bool running;
};

TEST(SELFTIMER, RulesOfEnabledAndInterval) {
    const TimerCase cases[] = {
        {"enabled true ticks once at once and leaves 1 ms",
         [](SELFTIMER& t) { t.SetEnabled(true); },
         0ms,
         {0},
         1,
         true},
        {"interval 1000 ticks at once, then 0, then 1",
         [](SELFTIMER& t) { t.SetInterval(1000); },
         2000ms,
         {0, 0, 1},
         1000,
         true},
        {"enable then 1000: twice at once, then every second",
         [](SELFTIMER& t) {
             t.SetEnabled(true);
             t.SetInterval(1000);
         },
         3000ms,
         {0, 0, 0, 1, 2},
         1000,
         true},
        {"disabled stops and keeps interval 0",
         [](SELFTIMER& t) { t.SetEnabled(false); },
         3000ms,
         {},
         0,
         false},
        {"interval after disabling ticks once but does not run",
         [](SELFTIMER& t) {
             t.SetEnabled(false);
             t.SetInterval(1000);
         },
         3000ms,
         {0},
         1000,
         false},
        {"negative interval changes nothing",
         [](SELFTIMER& t) {
             t.SetInterval(1000);
             t.SetInterval(-5);
         },
         1000ms,
         {0, 0},
         1000,
         true},
        {"interval 0 stops",
         [](SELFTIMER& t) {
             t.SetInterval(1000);
             t.SetInterval(0);
         },
         3000ms,
         {0},
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::sim::SimDesktop desk;
        SELFTIMER timer(desk);
        std::vector<double> seen;
        timer.SetHandler([&](double s) { seen.push_back(s); });
        c.setup(timer);
        desk.AdvanceTime(c.advance);
        ASSERT_EQ(seen.size(), c.seconds.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // A tolerance of half a millisecond absorbs floating-point rounding in the seconds
            // value.
            EXPECT_NEAR(seen[i], c.seconds[i], 0.0005) << "event " << i;
        }
        EXPECT_EQ(timer.Interval(), c.interval);
        EXPECT_EQ(timer.Running(), c.running);
    }
}

// A new timer reports Enabled but does not run, because its interval is 0. sPhao and TimeDelay
// read back what was set, and FunctionCls returns the same object on every call.
TEST(SELFTIMER, NewTimerIsIdleAndEnabled) {
    platform::sim::SimDesktop desk;
    SELFTIMER timer(desk);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 0);
    EXPECT_FALSE(timer.Running());
    timer.SetsPhao("x");
    timer.SetTimeDelay(7);
    EXPECT_EQ(timer.sPhao(), "x");
    EXPECT_EQ(timer.TimeDelay(), 7);
    EXPECT_EQ(&timer.FunctionCls(), &timer.FunctionCls());
}

TEST(SELFTIMER, AFailingHandlerDoesNotStopTheTimer) {
    platform::sim::SimDesktop desk;
    SELFTIMER timer(desk);
    int calls = 0;
    timer.SetHandler([&](double) {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    timer.SetInterval(1000);
    desk.AdvanceTime(3000ms);
    // The handler throws every time, yet all four ticks arrive: the immediate one plus one at each
    // of the three seconds.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(timer.Running());
}

// The second call waits 3000 ms inside the handler. Ticks that come due during that wait are
// dropped, not queued, so one further second brings exactly one more call.
TEST(SELFTIMER, ATickInsideItsOwnHandlerIsDropped) {
    platform::sim::SimDesktop desk;
    SELFTIMER timer(desk);
    int calls = 0;
    timer.SetHandler([&](double) {
        ++calls;
        if (calls == 2) {
            desk.Delay(3000ms);  // the timer keeps coming due while this handler waits
        }
    });
    timer.SetInterval(1000);
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(calls, 2);
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(calls, 3);
}

// Destroying the timer inside its own handler ends the calls and removes its platform timer.
TEST(SELFTIMER, ReleasedInsideItsOwnHandler) {
    platform::sim::SimDesktop desk;
    auto timer = std::make_unique<SELFTIMER>(desk);
    int calls = 0;
    timer->SetHandler([&](double) {
        if (++calls == 2) {
            timer.reset();
        }
    });
    timer->SetInterval(1000);
    desk.AdvanceTime(3000ms);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(desk.ActiveTimerCount(), 0u);
}

// A platform that returns TimerId 0 from StartTimer leaves the timer stopped, and the timer then
// reports itself as disabled.
TEST(SELFTIMER, NoPlatformTimerLeavesItIdleAndDisabled) {
    struct NoTimers final : platform::Timers {
        platform::TimerId StartTimer(std::chrono::milliseconds, std::function<void()>) override { return 0; }
        void StopTimer(platform::TimerId) override {}
        std::uint32_t TickCount() override { return 0; }
        void Delay(std::chrono::milliseconds) override {}
    } timers;
    SELFTIMER timer(timers);
    timer.SetInterval(1000);
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.Enabled());
}

}  // namespace
