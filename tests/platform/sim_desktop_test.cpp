/*
 * Tests the simulated desktop that the other tests run on: windows, process lifetime and handles,
 * sparse process memory, virtual-time timers, posted messages and the local clock. Each test
 * builds its own SimDesktop and drives it only through its public calls, so every expected value
 * traces back to a rule of the simulation.
 */
#include "platform/sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using platform::sim::SimDesktop;

TEST(SimDesktop, WindowsEnumerateByClassInCreationOrder) {
    SimDesktop desk;
    const auto a = desk.StartProcess("so2game.exe");
    const auto b = desk.StartProcess("so2game.exe");
    const auto w1 = desk.CreateWindow(a, "UJGAME_SANOL", "one");
    desk.CreateWindow(a, "Other", "x");
    const auto w2 = desk.CreateWindow(b, "UJGAME_SANOL", "two");
    // Only windows of the asked class are listed, in creation order across both processes, so the
    // "Other" window is left out.
    EXPECT_EQ(desk.FindTopLevelWindows("UJGAME_SANOL"), (std::vector{w1, w2}));
    EXPECT_EQ(desk.WindowProcessId(w2), b);
    EXPECT_EQ(desk.WindowTitle(w1), "one");
    desk.CloseWindow(w1);
    EXPECT_EQ(desk.FindTopLevelWindows("UJGAME_SANOL"), (std::vector{w2}));
    // A closed window no longer maps to a process, and posting to it fails.
    EXPECT_EQ(desk.WindowProcessId(w1), 0u);
    EXPECT_FALSE(desk.PostMessage(w1, platform::msg::kNull, 0, 0));
}

TEST(SimDesktop, EndedProcessLosesWindowsAndReads) {
    SimDesktop desk;
    const auto pid = desk.StartProcess("so2game.exe");
    desk.Memory(pid).Put32(0x400000, 7);
    const auto w = desk.CreateWindow(pid, "UJGAME_SANOL", "n");
    const auto h = desk.Open(pid, platform::kProcessAllAccess);
    std::uint8_t buf[4] = {1, 1, 1, 1};
    EXPECT_EQ(desk.Read(h, 0x400000, buf), 4u);
    desk.EndProcess(pid);
    EXPECT_FALSE(desk.IsWindow(w));
    std::uint8_t after[4] = {9, 9, 9, 9};
    // The handle is still open, but a read through it gets 0 bytes once its process has ended.
    EXPECT_EQ(desk.Read(h, 0x400000, after), 0u);
    EXPECT_EQ(after[0], 9);  // untouched on failure
    EXPECT_EQ(desk.Open(pid, platform::kProcessAllAccess).value, 0u);
    // Ending the process does not close the handle; it stays counted until Close.
    EXPECT_EQ(desk.OpenHandleCount(), 1u);
    desk.Close(h);
    EXPECT_EQ(desk.OpenHandleCount(), 0u);
}

TEST(SimDesktop, MemoryIsSparseAndAllOrNothing) {
    SimDesktop desk;
    const auto pid = desk.StartProcess("p");
    auto& mem = desk.Memory(pid);
    mem.Map(0x1000, 0x1000);
    mem.Map(0x3000, 0x1000);
    // The simulated Open does not refuse an access mask of 0; the read below succeeds with this
    // handle.
    const auto h = desk.Open(pid, 0);
    std::uint8_t across[8] = {};
    EXPECT_EQ(desk.Read(h, 0x1FFC, across), 0u);  // runs into the gap at 0x2000
    // 0x1FF8 to 0x1FFF ends at the mapped page's end, so all 8 bytes are read.
    EXPECT_EQ(desk.Read(h, 0x1FF8, across), 8u);
    const std::uint8_t bytes[2] = {0xAB, 0xCD};
    // The write starts in the unmapped gap, so it writes nothing.
    EXPECT_EQ(desk.Write(h, 0x2FFF, bytes), 0u);
    EXPECT_EQ(desk.Write(h, 0x3FFE, bytes), 2u);
    // The bytes 0xAB then 0xCD read back as 0xCDAB, so values are little-endian.
    EXPECT_EQ(mem.Get16(0x3FFE), 0xCDAB);
    EXPECT_EQ(desk.Read(platform::ProcessHandle{}, 0x1000, across), 0u);
    // Failed reads count too: the gap read, the full read and the null-handle read make 3.
    // Likewise both writes count, giving 2.
    EXPECT_EQ(desk.Traffic().reads, 3u);
    EXPECT_EQ(desk.Traffic().writes, 2u);
    mem.Unmap(0x3000, 1);
    // Unmapping one byte at 0x3000 leaves 0x3FFE unmapped as well.
    EXPECT_FALSE(mem.IsMapped(0x3FFE, 1));
}

TEST(SimDesktop, TimersFireInTimeOrderAndMayStopThemselves) {
    SimDesktop desk;
    std::vector<std::string> log;
    platform::TimerId fast = 0;
    int fastCount = 0;
    fast = desk.StartTimer(300ms, [&] {
        log.push_back("fast@" + std::to_string(desk.NowMs()));
        if (++fastCount == 3) {
            // A timer may stop itself from inside its own callback; here the fast timer stops
            // after its third firing, at 900.
            desk.StopTimer(fast);
        }
    });
    desk.StartTimer(1000ms, [&] { log.push_back("slow@" + std::to_string(desk.NowMs())); });
    desk.AdvanceTime(2000ms);
    // Firings are ordered by virtual time. The slow timer fires at 1000 and 2000, and only it
    // stays active, giving the count of 1.
    EXPECT_EQ(log, (std::vector<std::string>{"fast@300", "fast@600", "fast@900", "slow@1000", "slow@2000"}));
    EXPECT_EQ(desk.NowMs(), 2000u);
    EXPECT_EQ(desk.ActiveTimerCount(), 1u);
}

TEST(SimDesktop, DelayInsideATimerKeepsOtherTimersRunning) {
    SimDesktop desk;
    int ticks = 0;
    bool delayed = false;
    desk.StartTimer(100ms, [&] { ++ticks; });
    desk.StartTimer(1000ms, [&] {
        if (!delayed) {
            delayed = true;
            // Delay advances virtual time by 2000 ms from inside a timer, so the 1000 ms advance
            // ends at 3000.
            desk.Delay(2000ms);
        }
    });
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(desk.NowMs(), 3000u);
    // The 100 ms timer keeps firing during the Delay, about 10 times before it and 20 during it.
    EXPECT_GE(ticks, 29);
}

TEST(SimDesktop, PostedMessagesAreRecordedAndDeliveredOnPump) {
    SimDesktop desk;
    const auto pid = desk.StartProcess("so2game.exe");
    const auto w = desk.CreateWindow(pid, "UJGAME_SANOL", "n");
    std::vector<std::uint32_t> seen;
    desk.SetMessageHandler(w, [&](const platform::sim::PostedMessage& m) { seen.push_back(m.message); });
    desk.PostMessage(w, platform::msg::kKeyDown, 13, 0x1C0001);
    desk.PostMessage(w, platform::msg::kKeyUp, 13, 0x1C0001);
    // Posting only records the message; the handler runs on Pump.
    EXPECT_TRUE(seen.empty());
    desk.Pump();
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{platform::msg::kKeyDown, platform::msg::kKeyUp}));
    ASSERT_EQ(desk.Posted().size(), 2u);
    // Posted keeps every message after delivery, with its arguments.
    EXPECT_EQ(desk.Posted()[0].lParam, 0x1C0001);
}

TEST(SimDesktop, LocalClockFollowsVirtualTime) {
    SimDesktop desk;
    // The fields are given as year, month, day, weekday, hour, minute, second.
    desk.SetLocalTime({2026, 12, 31, 4, 23, 59, 30});
    desk.AdvanceTime(45s);
    const auto t = desk.Now();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.weekday, 5);  // a Friday
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    // 23:59:30 plus 45 s rolls over to 00:00:15 on the next day, which carries the month and year
    // over and moves the weekday from 4 to 5.
    EXPECT_EQ(t.second, 15);
    const auto before = desk.TickCount();
    desk.AdvanceTime(250ms);
    // TickCount moves with virtual time in milliseconds.
    EXPECT_EQ(desk.TickCount() - before, 250u);
}
