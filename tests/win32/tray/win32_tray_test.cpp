// The icon through the shell: the shell takes a whole picture with its mask while the icon is there,
// and nothing that cannot become an icon; a restarted shell gets the icon again.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/shell_services.h"
#include "tests/win32/common/native_window.h"
#include "tests/win32/common/pump.h"
#include "tests/win32/common/tray_icon.h"

namespace {

platform::TrayIconImage Picture(int width, int height, int maskWidth, int maskHeight) {
    platform::TrayIconImage image{
        width,     height,     std::vector<std::uint32_t>(width * height, 0xFF1F5FBFu),
        maskWidth, maskHeight, std::vector<bool>(maskWidth * maskHeight, false)};
    for (int x = 0; x < maskWidth; ++x) {
        image.transparent[static_cast<std::size_t>(x)] = true;  // the top row shows what lies under it
    }
    return image;
}

TEST(Win32Tray, ShowsAWholePictureOnlyWhileTheIconIsThere) {
    platform::win32::Win32Tray tray;
    EXPECT_FALSE(tray.ShowImage(Picture(32, 32, 32, 32))) << "no icon yet";
    ASSERT_TRUE(tray.Add()) << "the shell has no notification area";
    struct Case {
        const char* name;
        platform::TrayIconImage image;
        bool shown;
    };
    auto shortPixels = Picture(32, 32, 32, 32);
    shortPixels.pixels.pop_back();
    const Case cases[] = {
        {"32 x 32 with its own mask", Picture(32, 32, 32, 32), true},
        {"16 x 16 under a 32 x 32 mask", Picture(16, 16, 32, 32), true},
        {"40 x 20 with a blank mask of its size", Picture(40, 20, 40, 20), true},
        {"no picture", Picture(0, 0, 32, 32), false},
        {"fewer pixels than its size", shortPixels, false},
        {"no mask", Picture(32, 32, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tray.ShowImage(c.image), c.shown);
    }
    EXPECT_TRUE(tray.SetIcon()) << "the program's own picture comes back";
    tray.Remove();
    EXPECT_FALSE(tray.ShowImage(Picture(32, 32, 32, 32))) << "the icon is gone";
}

TEST(Win32Tray, AddsItsIconAgainWhenTheShellRestarts) {
    platform::win32::Win32Tray tray;
    ASSERT_TRUE(tray.Add()) << "the shell has no notification area";
    ASSERT_TRUE(tray.SetTip("Quorlin"));
    HWND window = testsupport::H(tray.CallbackWindow());
    // A restarted shell has forgotten every icon, then tells each top-level window it is back.
    NOTIFYICONDATAW forgotten{};
    forgotten.cbSize = NOTIFYICONDATAW_V2_SIZE;
    forgotten.hWnd = window;
    forgotten.uID = 1;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &forgotten));
    ASSERT_FALSE(testsupport::IconPresent(window));
    const UINT created = RegisterWindowMessageW(L"TaskbarCreated");
    ASSERT_NE(created, 0u);
    ASSERT_TRUE(PostMessageW(window, created, 0, 0));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return testsupport::IconPresent(window); }, 5000))
        << "the icon is back";
    tray.Remove();
    EXPECT_FALSE(testsupport::IconPresent(window));
}

}  // namespace
