/*
 * Tests the helpers that read and write typed values in game process memory, on a simulated
 * desktop. Each test puts raw bytes through SimMemory, then checks what ReadLong, ReadInteger,
 * ReadByte, ReadString and WriteString make of them. The fixture starts one process with a game
 * window and opens the process through that window, passing the desktop as both the window service
 * and the memory service. Failures give 0, an empty string, or leave memory unchanged.
 */
#include "gameaccess/read_process.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace {

class ReadProcessTest : public testing::Test {
  protected:
    void SetUp() override {
        pid = desk.StartProcess("so2game.exe");
        window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
        // The window must exist before this call, because the process is found through the window.
        handle = gameaccess::OpenGameProcess(desk, desk, window);
    }
    platform::sim::SimMemory& mem() { return desk.Memory(pid); }

    platform::sim::SimDesktop desk;
    platform::ProcessId pid = 0;
    platform::WindowId window;
    platform::ProcessHandle handle;
};

TEST_F(ReadProcessTest, WholeNumbers) {
    struct Case {
        const char* name;
        std::uint32_t stored;
        int width;  // 4 ReadLong, 2 ReadInteger, 1 ReadByte
        std::int32_t expected;
    };
    // The cases show that ReadLong gives the magnitude of the stored signed value: -5 comes back
    // as 5, and 0x80000000 comes back as 2147483647. ReadInteger and ReadByte read the low bytes
    // as unsigned values, so 0x8000 gives 32768.
    const Case cases[] = {
        {"long 5", 5, 4, 5},
        {"long -5", static_cast<std::uint32_t>(-5), 4, 5},
        {"long min", 0x80000000u, 4, 2147483647},
        {"long max", 0x7FFFFFFFu, 4, 2147483647},
        {"byte ff", 0xFF, 1, 255},
        {"integer ffff", 0xFFFF, 2, 65535},
        {"integer 8000", 0x8000, 2, 32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mem().Put32(0x500000, c.stored);
        std::int32_t got = 0;
        switch (c.width) {
            case 4:
                got = gameaccess::ReadLong(desk, handle, 0x500000);
                break;
            case 2:
                got = gameaccess::ReadInteger(desk, handle, 0x500000);
                break;
            // Covers width 1, the byte cases.
            default:
                got = gameaccess::ReadByte(desk, handle, 0x500000);
                break;
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(ReadProcessTest, FailedReadsGiveZeroOrEmpty) {
    mem().Map(0x500000, 0x1000);
    EXPECT_EQ(gameaccess::ReadLong(desk, handle, 0x600000), 0);
    EXPECT_EQ(gameaccess::ReadLong(desk, handle, 0x500FFE), 0);  // straddles into unmapped memory
    // Address 0 is never mapped here.
    EXPECT_EQ(gameaccess::ReadByte(desk, handle, 0), 0);
    EXPECT_EQ(gameaccess::ReadInteger(desk, handle, 0x600000), 0);
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x600000, 32), "");
    // A default handle reads 0 even at a mapped address.
    EXPECT_EQ(gameaccess::ReadLong(desk, platform::ProcessHandle{}, 0x500000), 0);
}

TEST_F(ReadProcessTest, Strings) {
    mem().Map(0x500000, 0x1000);
    mem().PutBytes(0x500000, std::string("Abc\0\0\0zz", 8));
    // The string stops at the first zero byte, so the bytes after it are not returned.
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500000, 32), "Abc");
    const std::string full(32, 'x');
    mem().PutBytes(0x500100, full + "tail");
    // With no zero byte in the first 32 bytes, exactly 32 bytes come back, and the tail is left
    // out.
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500100, 32), full);
    // A length of 0 gives an empty string.
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500100, 0), "");
    // Longer requests are cut to the 256-byte buffer instead of reading past it.
    mem().PutBytes(0x500200, std::string(400, 'y'));
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500200, 400), std::string(256, 'y'));
    // TCVN3 bytes come back untouched.
    mem().PutBytes(0x500300, std::string("\xB5\xAE\0", 3));
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500300, 44), "\xB5\xAE");
}

TEST_F(ReadProcessTest, WriteStringWritesTheTextAndOneZero) {
    mem().PutBytes(0x500000, "PASSWORD");
    gameaccess::WriteString(desk, handle, 0x500000, "abc");
    EXPECT_EQ(gameaccess::ReadString(desk, handle, 0x500000, 8), "abc");
    EXPECT_EQ(mem().Get8(0x500003), 0);
    EXPECT_EQ(mem().Get8(0x500004), 'W');                    // the rest stays as it was
    gameaccess::WriteString(desk, handle, 0x700000, "abc");  // unmapped: nothing happens
    // A failed write does not map memory as a side effect.
    EXPECT_FALSE(mem().IsMapped(0x700000, 1));
}

TEST_F(ReadProcessTest, ClosedWindowGivesNoHandle) {
    mem().Put32(0x500000, 42);
    EXPECT_EQ(gameaccess::ReadLong(desk, handle, 0x500000), 42);
    desk.EndProcess(pid);
    // Once the process has ended, the old handle reads 0.
    EXPECT_EQ(gameaccess::ReadLong(desk, handle, 0x500000), 0);
    // Opening through a window whose process has ended gives a handle with value 0.
    EXPECT_EQ(gameaccess::OpenGameProcess(desk, desk, window).value, 0u);
}

}  // namespace
