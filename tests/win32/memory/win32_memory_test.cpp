// The memory primitives against a real second process through the Win32 services.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gameaccess/read_process.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"

namespace {

// Set by main from the first argument left after gtest has taken its own flags; every fixture
// starts the holder from this path.
const char* g_holderPath = nullptr;

class Win32MemoryTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(holder.Start(g_holderPath, {}));
        // Each test gets a fresh holder process, found by the window class the holder registers.
        window = holder.WaitForWindow(services.windows, "QUORLIN_MEMORY_HOLDER");
        ASSERT_TRUE(window) << "the holder's window did not appear";
        const std::string title = services.windows.WindowTitle(window);
        ASSERT_EQ(title.rfind("holder ", 0), 0u) << title;
        // Skips the 7 characters of "holder " and parses the rest as hex, the form the holder
        // prints with %llx; e.g. "holder 4a3000" gives base 0x4a3000.
        base = std::strtoull(title.c_str() + 7, nullptr, 16);
        handle = gameaccess::OpenGameProcess(services.windows, services.memory, window);
        ASSERT_TRUE(handle);
    }
    // Runs even after the holder has exited, as in the closed-window test, so the handle opened in
    // SetUp is always released.
    void TearDown() override { services.memory.Close(handle); }
    gameaccess::GameAddress At(std::uint64_t offset) const {
        // The holder's block sits below 4 GiB in a 64-bit process too (its image is small and low).
        return static_cast<gameaccess::GameAddress>(base + offset);
    }

    platform::win32::Win32Platform services;
    testsupport::ChildProcess holder;
    platform::WindowId window;
    platform::ProcessHandle handle;
    std::uint64_t base = 0;
};

TEST_F(Win32MemoryTest, ReadsWholeNumbersAndTexts) {
    // At narrows base plus offset to a GameAddress, so the offsets below reach the block only when
    // it lies under 4 GiB.
    ASSERT_LT(base, 0x100000000ull);
    EXPECT_EQ(gameaccess::ReadLong(services.memory, handle, At(0)), 5);
    EXPECT_EQ(gameaccess::ReadByte(services.memory, handle, At(8)), 255);
    // Bytes 16 and 17 are both 0xFF and are read as one 16-bit value: 0xFFFF comes back as 65535,
    // without a sign.
    EXPECT_EQ(gameaccess::ReadInteger(services.memory, handle, At(16)), 65535);
    // The limit of 32 covers bytes 32 to 63, and the text stops at the zero after "Abc".
    EXPECT_EQ(gameaccess::ReadString(services.memory, handle, At(32), 32), "Abc");
    // All 32 bytes are 'x' with no zero inside the limit, so the read returns exactly the limit's
    // worth.
    EXPECT_EQ(gameaccess::ReadString(services.memory, handle, At(64), 32), std::string(32, 'x'));
    // 0x10 lies in the unmapped first page of the holder, so failed reads must come back as empty
    // text and zero.
    EXPECT_EQ(gameaccess::ReadString(services.memory, handle, 0x10, 32), "");
    EXPECT_EQ(gameaccess::ReadLong(services.memory, handle, 0x10), 0);
}

TEST_F(Win32MemoryTest, WriteStringChangesTheTextAndOneZero) {
    // The holder put "PASSWORD" at 128 to 135; writing "abc" fills 128 to 130 plus one zero at
    // 131, so byte 132 still holds the 'W' of the old text.
    gameaccess::WriteString(services.memory, handle, At(128), "abc");
    EXPECT_EQ(gameaccess::ReadString(services.memory, handle, At(128), 8), "abc");
    EXPECT_EQ(gameaccess::ReadByte(services.memory, handle, At(131)), 0);
    EXPECT_EQ(gameaccess::ReadByte(services.memory, handle, At(132)), 'W');
}

TEST_F(Win32MemoryTest, ClosedWindowGivesNoHandleAndReadsFail) {
    EXPECT_EQ(gameaccess::ReadLong(services.memory, handle, At(0)), 5);
    // WM_CLOSE makes the holder destroy its window and post quit, so its loop ends and the process
    // exits.
    ASSERT_TRUE(services.windows.PostMessage(window, WM_CLOSE, 0, 0));
    ASSERT_TRUE(holder.WaitForExit(std::chrono::seconds(10)));
    EXPECT_FALSE(services.windows.IsWindow(window));
    EXPECT_EQ(gameaccess::OpenGameProcess(services.windows, services.memory, window).value, 0u);
    // The handle from SetUp is still held, but its process has ended, so the read yields 0.
    EXPECT_EQ(gameaccess::ReadLong(services.memory, handle, At(0)), 0);
    EXPECT_FALSE(services.windows.PostMessage(window, WM_NULL, 0, 0));
}

TEST(Win32Timers, DelayRunsTimersAndTicksAdvance) {
    platform::win32::Win32Timers timers;
    int fired = 0;
    // A 50 ms timer; nothing else pumps messages on this thread, so Delay must run its callbacks
    // while it waits.
    const auto id = timers.StartTimer(std::chrono::milliseconds(50), [&] { ++fired; });
    ASSERT_NE(id, 0u);
    const auto before = timers.TickCount();
    timers.Delay(std::chrono::milliseconds(400));
    EXPECT_GE(timers.TickCount() - before, 400u);
    // 400 ms of 50 ms periods could fire eight times; two is a loose lower bound for a slow
    // scheduler.
    EXPECT_GE(fired, 2);
    timers.StopTimer(id);
    const int after = fired;
    timers.Delay(std::chrono::milliseconds(200));
    // After StopTimer no firing may happen, even while Delay keeps running timers for 200 ms.
    EXPECT_EQ(fired, after);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so argv[1] is the holder's path.
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_memory_tests <memory_holder.exe>\n");
        return 2;
    }
    g_holderPath = argv[1];
    return RUN_ALL_TESTS();
}
