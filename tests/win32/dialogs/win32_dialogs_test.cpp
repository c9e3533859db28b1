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
#include "tests/win32/common/realised_program.h"
#include "tests/win32/common/screen_picture.h"
#include "ui/dialogs/cau_hinh_auto.h"
#include "ui/dialogs/pknew.h"
#include "ui/forms/win32/realiser.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

using testsupport::H;
using testsupport::Pump;
using testsupport::PumpUntil;

// Path to simclient.exe, set from argv[1] in main before any test runs; SetUp hands it to Attach,
// so it must already be set by then.
const char* g_simclient = nullptr;

// SetUp picks the roster row whose NampPlr equals this name, and the Save test builds its expected
// balloon text from it.
constexpr std::string_view kName = "Kiem Khach";  // as fighter_2020.scn names the character

// SendMessageW returns only after the window's handler has run, so each test can check a result
// right after the call without pumping messages.
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwnd, message, wParam, lParam);
}

// At most 255 characters fit, plus the terminator, in a zeroed buffer, so longer captions come
// back cut. The cast holds because wchar_t is 16 bits on Windows.
std::u16string Text(HWND hwnd) {
    wchar_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

// A native notification as the control itself would send it to its parent.
void Notify(HWND control, UINT code) {
    // The low word of wParam carries the control ID and the high word the notification code.
    // lParam carries the control's handle, which lets the parent tell which control sent it.
    Send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
         reinterpret_cast<LPARAM>(control));
}

// Keeps only each balloon's message text, in the order shown, so the Save test can compare the
// whole list exactly.
class BalloonRecorder final : public ui::dialogs::Balloon {
  public:
    void ShowBalloonTip(std::string_view message, std::uint32_t, std::string_view, std::uint32_t) override {
        messages.emplace_back(message);
    }
    std::vector<std::string> messages;
};

class RealisedDialogs : public testing::Test {
  protected:
    // The order matters. Start comes first. The context then takes references from the started
    // program. Attach waits for the client's row, and the row is selected last so the dialogs act
    // on that character. A failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(on.Start(builds::Edition2020(), "dialogs"));
        ctx = std::make_unique<ui::dialogs::DialogContext>(ui::dialogs::DialogContext{
            program->context, program->roster, host, program->window.Form(), &balloons});
        // The predicate also requires NhanVatHP of at least 1. The row therefore counts only once
        // the client's health has been read as well as its name.
        row = on.Attach(g_simclient, "fighter_2020.scn",
                        [](const roster::So2game& c) { return c.NampPlr == kName && c.NhanVatHP >= 1; });
        // The test stops here unless Attach returned a row above 0.
        ASSERT_GT(row, 0) << "the roster never read the client";
        // This is shared with the roster. Tests write its fields before a dialog opens and read
        // them back after native edits.
        character = program->roster.Item(row);
        on.SelectRow(row);
        // The dialogs act on the main list's selection, so this checks that the selection really
        // reached the attached row.
        ASSERT_EQ(program->window.ListView1().SelectedItem(), row);
    }
    // Stop runs before the fixture's members are destroyed. The dialogs held below therefore still
    // exist while the native windows go away.
    void TearDown() override { on.Stop(); }

    // The realised native handle of the main form's ListView1.
    HWND MainList() { return H(realiser->Native(program->window.ListView1())); }
    // Looks a control up by name within the form and returns its realised native window.
    HWND Of(ui::forms::Form& form, std::string_view control) {
        return H(realiser->Native(*form.FindControl(control)));
    }
    // TCM_SETCURSEL sends no TCN_SELCHANGE of its own. The notification is therefore built and
    // sent to the tab control's parent by hand, as a user's click would, and 100 ms of pumping
    // lets the page change settle.
    void SelectTab(ui::forms::Form& form, int tab) {
        HWND tabs = Of(form, "SSTab1");
        NMHDR change{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
        Send(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab));
        Send(GetParent(tabs), WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
        Pump(100);
    }
    // CB_SETCURSEL also sends no CBN_SELCHANGE, so Notify follows to make the dialog's change
    // handler run.
    void Choose(ui::forms::Form& form, std::string_view combo, int index) {
        Send(Of(form, combo), CB_SETCURSEL, static_cast<WPARAM>(index));
        Notify(Of(form, combo), CBN_SELCHANGE);
    }
    // A press and release at client point (4, 4), inside the picture, delivered synchronously like
    // a real click.
    void ClickPicture(ui::forms::Form& form, std::string_view picture) {
        Send(Of(form, picture), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        Send(Of(form, picture), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    }

    // The dialog as the screen shows it, into the artifacts folder, checked for the picture of its
    // hide button (the grey blue of its face) and its dark texts.
    void Screenshot(ui::forms::Form& form, const std::string& name, std::string_view hide) {
        // The window is brought forward, fully repainted with its children, and pumped for 300 ms
        // so the paint is finished before capture. Both rectangles come from GetWindowRect, so the
        // whole shot and the button area use the same screen coordinates.
        HWND window = H(realiser->Window(form));
        SetForegroundWindow(window);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump(300);
        RECT r{};
        GetWindowRect(window, &r);
        const auto shot = testsupport::CaptureScreen(r);
        SCOPED_TRACE(name);
        // An empty capture stops the helper before anything is written or counted.
        ASSERT_FALSE(shot.Empty());
        EXPECT_TRUE(testsupport::WriteArtifact(shot, name));
        // More than 40 pixels within 40 of black anywhere in the window count as dark text.
        EXPECT_GT(shot.CountNear(r, 0x000000, 40), 40) << "dark text";
        RECT button{};
        GetWindowRect(Of(form, hide), &button);
        // Inside the hide button's rectangle, more than 200 pixels must lie within 8 of the face
        // colour.
        EXPECT_GT(shot.CountNear(button, 0x5F7F8F, 8), 200) << "the hide picture";
    }

    testsupport::RealisedProgram on;
    // These references bind to members of on, which is declared first and so exists before they
    // are bound. program is a reference to on's pointer, so it sees the program once Start has
    // made it.
    ui::forms::FormHost& host = on.host;
    std::unique_ptr<ui::forms::win32::Realiser>& realiser = on.realiser;
    std::unique_ptr<app::Program>& program = on.program;
    const std::filesystem::path& folder = on.folder;
    BalloonRecorder balloons;
    std::unique_ptr<ui::dialogs::DialogContext> ctx;
    // They outlive the native windows, whose last messages may still reach their handlers.
    std::unique_ptr<ui::dialogs::CauHinhAuto> autoDialog;
    std::unique_ptr<ui::dialogs::PKNEW> fightDialog;
    // Stays 0 until SetUp's Attach finds the client's row.
    int row = 0;
    std::shared_ptr<roster::So2game> character;
};

// Switch must realise a form. The check states tested next are what the dialog shows for the
// attached character.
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
    // With Check5 still ticked, the first Update leaves column 7 with a width above 0.
    EXPECT_GT(Send(MainList(), LVM_GETCOLUMNWIDTH, 7), 0);
    // BM_CLICK toggles the box, so a ticked Check5 becomes unticked.
    Send(Of(form, "Check5"), BM_CLICK);
    EXPECT_EQ(Send(Of(form, "Check5"), BM_GETCHECK), BST_UNCHECKED);
    Send(Of(form, "UniButton3"), BM_CLICK);
    // The second Update, now with Check5 unticked, must shrink column 7 to width 0.
    EXPECT_EQ(Send(MainList(), LVM_GETCOLUMNWIDTH, 7), 0);
    Screenshot(form, "dialog_cauhinhauto.bmp", "Image1");
}

TEST_F(RealisedDialogs, FightDialogShowsTheCharacterCapturesItsSkillAndSaves) {
    // These values are set before the dialog opens, so the states below must come from the
    // character. A value of 1 shows as BST_CHECKED, 2 as BST_INDETERMINATE, and 300 as the text
    // "300".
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

    // The 42 mode texts, decoded from their game bytes, in mode order.
    static const char16_t* const kModes[] = {u"Trái",
                                             u"Phải",
                                             u"SkillLoai1",
                                             u"SkillLoai2",
                                             u"Power",
                                             u"CS yêu cổ hỗ trợ cùng PK",
                                             u"NMK bảo vệ chủ key",
                                             u"Danh Boss DHC1",
                                             u"Danh Boss DHC2",
                                             u"Danh Boss LSB1",
                                             u"Danh Boss LSB2",
                                             u"Danh Boss VKT1",
                                             u"Danh Boss VKT2",
                                             u"NMK bảo vệ Mod",
                                             u"NMK hỗ trợ vượt ải",
                                             u"Thúy yên quẩy quanh chủ key",
                                             u"Thúy yên quẩy quanh NMK",
                                             u"Danh Boss Thai At Thap 1",
                                             u"Danh Boss Thai At Thap 2",
                                             u"NMK buff hậu doanh",
                                             u"NMK ho tro vuot ai cung may",
                                             u"Tu dong chay theo chu key",
                                             u"Đánh quái gần và chạy theo chủ key",
                                             u"Tu dong chay theo smod",
                                             u"Đánh quái gần và chạy theo smod",
                                             u"Vứt xác thi",
                                             u"Vứt ai Pet 1",
                                             u"Buff Skill Chuot Phai",
                                             u"Danh Quai U Minh Hoa",
                                             u"CS buff Ho tro Chu Key",
                                             u"Auto Bot New Moi",
                                             u"Phuc vu Farm Da lua",
                                             u"Auto Buff chuot phai NEW",
                                             u"Den Vi tri Ngoai thanh Farm Noel",
                                             u"CS Ho tro Sau Nhom",
                                             u"NMK theo sau chu key Khoang cach",
                                             u"MGB Bao Ve 1",
                                             u"NMK theo sau chu key Khoang cach 2",
                                             u"MGB Bao Ve 2",
                                             u"MGB Bao Ve 3",
                                             u"TYVT quay quanh Doi tuong",
                                             u"Danh quai Dong Hai"};
    HWND modes = Of(form, "ComboTypePK");
    // The count is checked first so that the loop never asks for an index the combo lacks.
    ASSERT_EQ(Send(modes, CB_GETCOUNT), 42);
    for (int k = 0; k < 42; ++k) {
        wchar_t buffer[128] = {};
        // CB_GETLBTEXT copies the item and its terminator into the zeroed 128-character buffer.
        Send(modes, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)), kModes[k]) << k;
    }

    // Choosing one of the eight described modes shows its description in Label2, decoded; the
    // other modes leave it as it was.
    struct Described {
        int mode;
        const char16_t* description;
    };
    static const Described kDescribed[] = {
        {0, u" Nhan vat se danh quai bang skill duoc chon ben tay trai "},
        {1, u" Nhan vat se danh quai bang skill duoc chon ben tay phai "},
        {2, u" Nhan vat se danh quai bang skill cai dat san loai 1 cua auto "},
        {3, u" Nhan vat se danh quai bang skill cai dat san loai 2 cua auto "},
        {4, u" Nhan vat se danh quai bang skill cai dat boi nguoi dung "},
        {5, u" CS se tu dong yeu co nhung doi tuong cung Pk , thich hop cho viec vuot ai "},
        {6,
         u" NMK se tu dong chay theo doi truong , hs , bufff mau ngay ca khi khac ban do . Chu y: Cung 1 may "
         u"moi dung duoc. "},
        {19,
         u" NMK se tu dong Buff noi cong , ngoai cong bat diet luu thuy vao 1 cho nhat dinh, cho nhung be ko "
         u"co nmk di cung "},
    };
    // After each described mode, mode 12, which has no description, is chosen. Label2 must still
    // hold the text of the mode chosen just before, which proves that undescribed modes leave it
    // alone.
    for (const Described& d : kDescribed) {
        Choose(form, "ComboTypePK", d.mode);
        EXPECT_EQ(Text(Of(form, "Label2")), d.description) << d.mode;
        Choose(form, "ComboTypePK", 12);
        EXPECT_EQ(Text(Of(form, "Label2")), d.description) << "mode 12 after " << d.mode;
    }

    // Native edits and clicks store at once in the selected character.
    SendMessageW(Of(form, "khoangcachchukey"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"45 0"));
    // The edit text "45 0" is stored as 450, so the space is dropped and the digits are kept.
    EXPECT_EQ(character->Fun2ZK().khoangcachchukey, 450);

    // The controls clicked next sit on page 2, so that page is selected first.
    SelectTab(form, 2);
    Send(Of(form, "Checkhotro10"), BM_CLICK);
    // The click turns the unticked box on, and the field holds 1 as soon as BM_CLICK returns.
    EXPECT_EQ(character->Fun2ZK().chknhanhotro10, 1);
    EXPECT_EQ(Send(Of(form, "Checkhotro10"), BM_GETCHECK), BST_CHECKED);
    Choose(form, "Combonhanhotro1", 2);
    // Combo index 2 is stored unchanged as the field's value.
    EXPECT_EQ(character->Fun2ZK().cbnhanhotrozk, 2);

    // The capture reads the client's right skill slot across processes.
    ClickPicture(form, "Image18");
    // These values come from the simclient's right skill slot. Only the "a" pair is filled, and
    // txtsb1a stays 0.
    EXPECT_EQ(Text(Of(form, "Textsa1a")), u"1234");
    EXPECT_EQ(Text(Of(form, "Textsa1b")), u"17");
    EXPECT_EQ(character->PK2new().txtsa1a, 1234);
    EXPECT_EQ(character->PK2new().txtsa1b, 17);
    EXPECT_EQ(character->PK2new().txtsb1a, 0);
    Screenshot(form, "dialog_pknew_nhanhotro.bmp", "Image10");

    // Mode 25 hides the rear-camp panel, mode 19 shows it.
    SelectTab(form, 0);
    HWND panel = Of(form, "FraHauDoanh");
    Choose(form, "ComboTypePK", 25);
    EXPECT_FALSE(IsWindowVisible(panel) != FALSE);
    Choose(form, "ComboTypePK", 19);
    EXPECT_TRUE(IsWindowVisible(panel) != FALSE);
    // The chosen mode index is stored in the character as it is chosen.
    EXPECT_EQ(character->FunctionCls().comboAutoPK, 19);
    Screenshot(form, "dialog_pknew_tab0.bmp", "Image10");

    // "Save": both files of the character, and the success balloon.
    Send(Of(form, "Command3"), BM_CLICK);
    // Both saved files are named from this key, checked here against the literal expected for this
    // character.
    const std::string key = settings::CauHinhKey(character->NampPlr, character->server);
    EXPECT_EQ(key, "Kiem Khach-3-Lam Tuyen");

    // The .txt file goes under Save/Settings and the .autopk file under Save/Settings2, both
    // within the program's test folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "Save" / "Settings" / (key + ".txt"))) << key;
    EXPECT_TRUE(std::filesystem::exists(folder / "Save" / "Settings2" / (key + ".autopk"))) << key;
    // Exactly one balloon is expected. Its text keeps the double space and joins the name straight
    // after the word before it.
    EXPECT_EQ(balloons.messages,
              (std::vector<std::string>{"Luu  cau hinh" + std::string(kName) + " thanh cong"}));
}

}  // namespace

int main(int argc, char** argv) {
    // InitGoogleTest removes its own flags from argv first, so argv[1] is the first argument left.
    // With fewer than two, main prints the usage and returns 2 before any test runs.
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_dialogs_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
