// Both configuration dialogs realised natively over the whole program, with a simclient.exe
// attached: native check states, a native "Update" changing the main list's column, the decoded
// fight-mode texts, a native click on a capture picture reading the game's right skill slot,
// the rear-camp panel, "Save", and a screenshot of each dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "settings/save_paths.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/pump.h"
#include "ui/dialogs/cau_hinh_auto.h"
#include "ui/dialogs/fight_modes.h"
#include "ui/dialogs/pknew.h"
#include "ui/forms/win32/realiser.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

using testsupport::Pump;
using testsupport::PumpUntil;

const char* g_simclient = nullptr;

constexpr std::string_view kName = "Kiem Khach";  // as fighter_2020.scn names the character

HWND H(platform::WindowId id) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id.value));
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwnd, message, wParam, lParam);
}

std::u16string Text(HWND hwnd) {
    wchar_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

// A native notification as the control itself would send it to its parent.
void Notify(HWND control, UINT code) {
    Send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
         reinterpret_cast<LPARAM>(control));
}

class BalloonRecorder final : public ui::dialogs::Balloon {
  public:
    void ShowBalloonTip(std::string_view message, std::uint32_t, std::string_view, std::uint32_t) override {
        messages.emplace_back(message);
    }
    std::vector<std::string> messages;
};

class RealisedDialogs : public testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quorlin-dialogs-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder);
        files = platform::win32::CreateFileStore(folder.string());
        ASSERT_NE(files, nullptr);
        auto services = platform.AsPlatform();
        services.files = files.get();
        realiser = std::make_unique<ui::forms::win32::Realiser>(host);
        program = std::make_unique<app::Program>(services, builds::Edition2020(), host);
        program->Start();
        ctx = std::make_unique<ui::dialogs::DialogContext>(ui::dialogs::DialogContext{
            program->context, program->roster, host, program->window.Form(), &balloons});

        log = folder / "client.log";
        const std::string scn =
            testsupport::HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/fighter_2020.scn");
        ASSERT_TRUE(client.Start(g_simclient, {scn, log.string(), "120"})) << client.CommandLine();
        const platform::WindowId window = client.WaitForWindow(platform.windows, "UJGAME_SANOL");
        ASSERT_TRUE(window) << testsupport::ReadFileText(log);
        // Other Windows tests may run clients at the same time: ours is the row of our window.
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (int i = 1; i <= program->window.ListView1().ListItemsCount(); ++i) {
                    const auto c = program->roster.Item(i);
                    if (c && c->Hwnd == window && c->NampPlr == kName && c->NhanVatHP >= 1) {
                        row = i;
                        return true;
                    }
                }
                return false;
            },
            20000))
            << "the roster never read the client";
        character = program->roster.Item(row);
        LVITEMW item{};
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        Send(MainList(), LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
        ASSERT_EQ(program->window.ListView1().SelectedItem(), row);
    }
    void TearDown() override {
        client.Stop(&platform.windows, client.WaitForWindow(platform.windows, "UJGAME_SANOL", {}));
        for (const auto& fault : host.Faults()) {
            ADD_FAILURE() << fault.form << "." << fault.control << ": " << fault.what;
        }
        program.reset();
        realiser.reset();
        files.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    HWND MainList() { return H(realiser->Native(program->window.ListView1())); }
    HWND Of(ui::forms::Form& form, std::string_view control) {
        return H(realiser->Native(*form.FindControl(control)));
    }
    void SelectTab(ui::forms::Form& form, int tab) {
        HWND tabs = Of(form, "SSTab1");
        NMHDR change{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
        Send(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab));
        Send(GetParent(tabs), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
        Pump(100);
    }
    void Choose(ui::forms::Form& form, std::string_view combo, int index) {
        Send(Of(form, combo), CB_SETCURSEL, static_cast<WPARAM>(index));
        Notify(Of(form, combo), CBN_SELCHANGE);
    }
    void ClickPicture(ui::forms::Form& form, std::string_view picture) {
        Send(Of(form, picture), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        Send(Of(form, picture), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    }

    // The dialog as the screen shows it, copied from the screen into a bitmap file in the
    // artifacts folder. (Starting the X server's own grabber from here leaves this program's
    // standard output closed under Wine, which hides the test's report.)
    bool Screenshot(ui::forms::Form& form, const std::string& name) {
        HWND window = H(realiser->Window(form));
        SetForegroundWindow(window);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump(300);
        RECT r{};
        GetWindowRect(window, &r);
        const int width = r.right - r.left, height = r.bottom - r.top;
        if (width <= 0 || height <= 0) {
            return false;
        }
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        const bool copied = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != FALSE;
        SelectObject(memory, old);
        BITMAPINFOHEADER info{};
        info.biSize = sizeof(info);
        info.biWidth = width;
        info.biHeight = height;  // bottom row first, as the file format wants
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        const int stride = (width * 3 + 3) & ~3;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
        const bool read = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                                    reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == height;
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        if (!copied || !read) {
            return false;
        }
        BITMAPFILEHEADER header{};
        header.bfType = 0x4D42;  // "BM"
        header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        header.bfSize = static_cast<DWORD>(header.bfOffBits + pixels.size());
        const char* dir = std::getenv("QUORLIN_ARTIFACT_DIR");
        const std::string file = std::string(dir != nullptr && *dir != '\0' ? dir : ".") + "/" + name;
        std::ofstream out(testsupport::HostPathToWindows(file), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(&info), sizeof(info));
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        return out.good();
    }

    platform::win32::Win32Platform platform;
    ui::forms::FormHost host{&platform.timers};
    std::unique_ptr<ui::forms::win32::Realiser> realiser;
    std::filesystem::path folder;
    std::unique_ptr<platform::FileStore> files;
    std::unique_ptr<app::Program> program;
    BalloonRecorder balloons;
    std::unique_ptr<ui::dialogs::DialogContext> ctx;
    // They outlive the native windows, whose last messages may still reach their handlers.
    std::unique_ptr<ui::dialogs::CauHinhAuto> autoDialog;
    std::unique_ptr<ui::dialogs::PKNEW> fightDialog;
    testsupport::ChildProcess client;
    std::filesystem::path log;
    int row = 0;
    std::shared_ptr<roster::So2game> character;
};

TEST_F(RealisedDialogs, AutoConfigurationShowsItsSwitchesAndUpdateSetsTheMainListsColumn) {
    autoDialog = std::make_unique<ui::dialogs::CauHinhAuto>(*ctx);
    auto& dialog = *autoDialog;
    dialog.Switch();
    ASSERT_NE(dialog.Form(), nullptr);
    auto& form = *dialog.Form();
    Pump(200);
    ASSERT_TRUE(IsWindowVisible(H(realiser->Window(form))) != FALSE);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(Send(Of(form, "Check" + std::to_string(k)), BM_GETCHECK), BST_CHECKED) << k;
    }
    EXPECT_EQ(Send(Of(form, "Check11"), BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Send(Of(form, "ComboHienthi1"), CB_GETCURSEL), 0);

    // The map column (index 7) is wide while "Check5" is ticked, and closes when it is not.
    Send(Of(form, "UniButton3"), BM_CLICK);
    EXPECT_GT(Send(MainList(), LVM_GETCOLUMNWIDTH, 7), 0);
    Send(Of(form, "Check5"), BM_CLICK);
    EXPECT_EQ(Send(Of(form, "Check5"), BM_GETCHECK), BST_UNCHECKED);
    Send(Of(form, "UniButton3"), BM_CLICK);
    EXPECT_EQ(Send(MainList(), LVM_GETCOLUMNWIDTH, 7), 0);
    EXPECT_TRUE(Screenshot(form, "dialog_cauhinhauto.bmp"));
}

TEST_F(RealisedDialogs, FightDialogShowsTheCharacterCapturesItsSkillAndSaves) {
    character->Fun2ZK().chknhanhotro9 = 1;
    character->FunctionCls().CheckDanhQuai6 = 2;
    character->Fun2ZK().khoangcachchukey = 300;
    fightDialog = std::make_unique<ui::dialogs::PKNEW>(*ctx);
    auto& dialog = *fightDialog;
    dialog.Switch();
    ASSERT_NE(dialog.Form(), nullptr);
    auto& form = *dialog.Form();
    Pump(200);
    HWND window = H(realiser->Window(form));
    ASSERT_TRUE(IsWindowVisible(window) != FALSE);
    EXPECT_EQ(Text(window), u"Cau hinh Fight");

    // The filler's values, natively.
    EXPECT_EQ(Send(Of(form, "Checkhotro9"), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Send(Of(form, "Checkhotro10"), BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Send(Of(form, "CheckDanhQuai6"), BM_GETCHECK), BST_INDETERMINATE);
    EXPECT_EQ(Text(Of(form, "khoangcachchukey")), u"300");

    // The 42 mode texts, decoded from their game bytes.
    HWND modes = Of(form, "ComboTypePK");
    ASSERT_EQ(Send(modes, CB_GETCOUNT), ui::dialogs::kCheDoPKCount);
    for (int k = 0; k < ui::dialogs::kCheDoPKCount; ++k) {
        wchar_t buffer[128] = {};
        Send(modes, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)),
                  core::tcvn3::ToUtf16(ui::dialogs::CheDoPK()[static_cast<std::size_t>(k)].text))
            << k;
    }
    wchar_t five[128] = {};
    Send(modes, CB_GETLBTEXT, 5, reinterpret_cast<LPARAM>(five));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(five)), u"CS yêu cổ hỗ trợ cùng PK");

    // Native edits and clicks store at once in the selected character.
    SendMessageW(Of(form, "khoangcachchukey"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"45 0"));
    EXPECT_EQ(character->Fun2ZK().khoangcachchukey, 450);

    SelectTab(form, 2);
    Send(Of(form, "Checkhotro10"), BM_CLICK);
    EXPECT_EQ(character->Fun2ZK().chknhanhotro10, 1);
    EXPECT_EQ(Send(Of(form, "Checkhotro10"), BM_GETCHECK), BST_CHECKED);
    Choose(form, "Combonhanhotro1", 2);
    EXPECT_EQ(character->Fun2ZK().cbnhanhotrozk, 2);

    // The capture reads the client's right skill slot across processes.
    ClickPicture(form, "Image18");
    EXPECT_EQ(Text(Of(form, "Textsa1a")), u"1234");
    EXPECT_EQ(Text(Of(form, "Textsa1b")), u"17");
    EXPECT_EQ(character->PK2new().txtsa1a, 1234);
    EXPECT_EQ(character->PK2new().txtsa1b, 17);
    EXPECT_EQ(character->PK2new().txtsb1a, 0);
    EXPECT_TRUE(Screenshot(form, "dialog_pknew_nhanhotro.bmp"));

    // Mode 25 hides the rear-camp panel, mode 19 shows it.
    SelectTab(form, 0);
    HWND panel = Of(form, "FraHauDoanh");
    Choose(form, "ComboTypePK", 25);
    EXPECT_FALSE(IsWindowVisible(panel) != FALSE);
    Choose(form, "ComboTypePK", 19);
    EXPECT_TRUE(IsWindowVisible(panel) != FALSE);
    EXPECT_EQ(character->FunctionCls().comboAutoPK, 19);
    EXPECT_TRUE(Screenshot(form, "dialog_pknew_tab0.bmp"));

    // "Save": both files of the character, and the success balloon.
    Send(Of(form, "Command3"), BM_CLICK);
    const std::string key = settings::CauHinhKey(character->NampPlr, character->server);
    EXPECT_EQ(key, "Kiem Khach-3-Lam Tuyen");

    EXPECT_TRUE(std::filesystem::exists(folder / "Save" / "Settings" / (key + ".txt"))) << key;
    EXPECT_TRUE(std::filesystem::exists(folder / "Save" / "Settings2" / (key + ".autopk"))) << key;
    EXPECT_EQ(balloons.messages,
              (std::vector<std::string>{"Luu  cau hinh" + std::string(kName) + " thanh cong"}));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_dialogs_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
