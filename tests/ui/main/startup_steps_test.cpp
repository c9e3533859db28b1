// The steps of the start-up on their own: key names and modifiers, the tray icon and its menu,
// the font installation and component registration, the start lists and the shell's set-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/sim_program.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"
#include "tests/settings/temp_folder.h"
#include "ui/forms/test_driver.h"
#include "ui/main/load_auto_form.h"
#include "ui/main/mdul_main.h"
#include "ui/main/module_thay_do.h"
#include "ui/main/reg_font.h"

using namespace core::literals;
using Strings = std::vector<std::string>;

namespace {

// Writes the bytes unchanged in binary mode after creating missing parent folders; the stream is a
// temporary, so the file is closed before the call returns.
void Put(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// F1 to F12 give 112 to 123, so Fn is 111 + n and F10 is 121; one digit gives 48 to 57 and one
// capital letter 65 to 90; lower case, F0, F13 and longer names give 0.
TEST(MaPhim, GivesTheCodeOfEachKeyName) {
    // With the characters just outside the digits and the capital letters.
    const std::pair<const char*, int> cases[] = {
        {"F1", 112}, {"F12", 123}, {"F5", 116}, {"0", 48}, {"9", 57},    {"1", 49},    {"A", 65}, {"Z", 90},
        {"z", 0},    {"F13", 0},   {"10", 0},   {"", 0},   {"f1", 0},    {"F0", 0},    {"AB", 0}, {"/", 0},
        {":", 0},    {"@", 0},     {"[", 0},    {"a", 0},  {"F10", 121}, {"F11", 122},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui::main::MaPhim(name), code);
    }
}

TEST(DangKyHotKey, TakesTheModifierByItsExactName) {
    // Only the exact spellings count: Ctrl is 2, Alt 1 and Shift 4, while any other name, changed
    // case included, gives no modifier, yet the registration still succeeds and returns 1.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"Ctrl", 2}, {"Alt", 1}, {"Shift", 4}, {"shift", 0}, {"CTRL", 0}, {"", 0}, {"Win", 0},
    };
    for (const auto& [name, flag] : cases) {
        SCOPED_TRACE(name);
        // Each case gets a fresh hotkey set, so the id 7 registered by one case cannot clash with
        // the next; IdOf then shows which flag and key code 65 it went in under.
        platform::sim::SimCallLog log;
        platform::sim::SimHotkeys hotkeys(&log);
        EXPECT_EQ(ui::main::DangKyHotKey(hotkeys, 7, name, 65), 1);
        EXPECT_EQ(hotkeys.IdOf(flag, 65), 7);
    }
    platform::sim::SimHotkeys hotkeys;
    // Shift with 115, the code MaPhim gives F4, is already taken by another program, so
    // registering it returns 0.
    hotkeys.HoldElsewhere(4, 115);
    EXPECT_EQ(ui::main::DangKyHotKey(hotkeys, 1, "Shift", 115), 0) << "held by another program";
}

// Starts an Edition2023 program for each test; Since returns the calls logged after a mark, so
// every check sees only what its own action caused.
class Tray : public ::testing::Test {
  protected:
    // The body runs after all members are built, so program and the driver exist when Start is
    // called.
    Tray() { program.Start(); }
    ui::forms::Form& Main() { return program.window.Form(); }
    ui::forms::Form& TrayForm() { return program.window.SysTrayWindow()->Form(); }
    void Click(const char* item) { ASSERT_TRUE(driver.OpenMenuItem(TrayForm(), item)); }
    Strings Since(std::size_t from) const {
        const auto& lines = program.calls.Lines();
        // from must not exceed the current number of lines.
        return Strings(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
    }

    platform::sim::SimDesktop desk;
    app::SimProgram program{desk, builds::Edition2023()};
    ui::forms::TestDriver driver{&desk};
};

TEST_F(Tray, TheIconAnswersClicksAsItsEventsSay) {
    ASSERT_TRUE(program.tray.Present());
    EXPECT_FALSE(TrayForm().Visible());
    // One mark for the whole test: the double click's balloon must stay the only call line to the
    // end.
    auto mark = program.calls.Lines().size();
    program.tray.Notify(platform::tray::kLeftButtonUp);
    EXPECT_TRUE(Since(mark).empty()) << "a left click does nothing";
    EXPECT_EQ(TrayForm().LastPopup(), "");
    // A right click raises the tray menu without logging any call.
    program.tray.Notify(platform::tray::kRightButtonUp);
    EXPECT_EQ(TrayForm().LastPopup(), "mnuSysTray");
    program.tray.Notify(platform::tray::kLeftDoubleClick);
    EXPECT_EQ(Since(mark), (Strings{"tray balloon \"Dravik Zelkor\" icon=1 title=\"Zelkor\" ms=30000"}));
    // The main window is hidden first so that showing it can be seen to come from the balloon
    // click.
    Main().Hide();
    program.tray.Notify(platform::tray::kBalloonClicked);
    EXPECT_TRUE(Main().Visible()) << "a balloon's click shows the main window";
    program.tray.Notify(platform::tray::kBalloonTimeout);
    program.tray.Notify(platform::tray::kBalloonHide);
    program.tray.Notify(512);
    EXPECT_EQ(Since(mark).size(), 1u) << "the other codes raise nothing";
}

// The shell's notification codes, typed as the shell numbers them, each from a hidden main window.
TEST_F(Tray, EachNotificationCodeRaisesOnlyItsOwnEvent) {
    // Records one "form menu" line per popup request, to tell which menu each code raises.
    struct Popups final : ui::forms::FormObserver {
        void FormCreated(ui::forms::Form&) override {}
        void FormChanged(ui::forms::Form&, ui::forms::What) override {}
        void ControlChanged(ui::forms::Control&, const ui::forms::Change&) override {}
        void PopupRequested(ui::forms::Form& form,
                            ui::forms::MenuItem& menu,
                            std::optional<std::pair<int, int>>,
                            const ui::forms::Form&) override {
            shown.push_back(form.Name() + " " + menu.Name());
        }
        Strings shown;
    };
    struct Case {
        const char* name;
        std::uint32_t code;
        Strings popups;
        Strings calls;
        bool mainShown;
    };
    const Strings balloon = {"tray balloon \"Dravik Zelkor\" icon=1 title=\"Zelkor\" ms=30000"};
    // Only 515, 517 and 1029 have an effect: the balloon, the tray menu and showing the main
    // window; every other code, 512 and 1030 included, leaves no call, popup or change.
    const Case cases[] = {
        {"left button up", 514, {}, {}, false},
        {"left double click", 515, {}, balloon, false},
        {"right button up", 517, {"frmSysTray mnuSysTray"}, {}, false},
        {"balloon hidden", 1027, {}, {}, false},
        {"balloon timed out", 1028, {}, {}, false},
        {"balloon clicked", 1029, {}, {}, true},
        {"the callback's own number", 512, {}, {}, false},
        {"left button down", 513, {}, {}, false},
        {"right button down", 516, {}, {}, false},
        {"right double click", 518, {}, {}, false},
        {"past the balloon codes", 1030, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding the main window each time lets only the balloon click's case find it shown; the
        // observer is attached just around Notify.
        Main().Hide();
        Popups popups;
        program.host.SetObserver(&popups);
        const auto mark = program.calls.Lines().size();
        program.tray.Notify(c.code);
        program.host.SetObserver(nullptr);
        EXPECT_EQ(popups.shown, c.popups);
        EXPECT_EQ(Since(mark), c.calls);
        EXPECT_EQ(Main().Visible(), c.mainShown);
    }
}

TEST_F(Tray, TheMenuHoldsItsItemsInOrder) {
    Strings captions;
    // Children come back in menu order, so the "-" entry is checked at its place between Help and
    // Exit.
    for (const auto* item : TrayForm().Children("mnuSysTray")) {
        captions.push_back(item->Caption());
    }
    EXPECT_EQ(captions,
              (Strings{"Dravik Zelkor", "Shift F4 Hien Auto", "Shift F5 Tat Auto", "Help", "-", "Exit"}));
}

TEST_F(Tray, TheMenuActsByCaption) {
    // Items are clicked by control name: hiding twice leaves the main window hidden and mnuPopup2
    // brings it back, neither logging a call; the only calls are Help's message box, then a
    // balloon followed by a web page.
    auto mark = program.calls.Lines().size();
    Click("mnuPopup3");
    EXPECT_FALSE(Main().Visible());
    Click("mnuPopup3");
    EXPECT_FALSE(Main().Visible());
    Click("mnuPopup2");
    EXPECT_TRUE(Main().Visible());
    Click("mnuPopup4");
    Click("mnuPopup0");
    EXPECT_EQ(Since(mark), (Strings{"message \"Help\" caption=\"Quorlin\"",
                                    "tray balloon \"" + std::string("Auto dành cho Game Volam2"_vn) +
                                        "\" icon=1 title=\"Zelkor\" ms=30000",
                                    "web https://quorlin.example.org/ show=1"}));
    EXPECT_TRUE(program.tray.Present()) << "showing and hiding leave the icon";
    EXPECT_EQ(program.exit.Count(), 0);
}

TEST_F(Tray, ExitRemovesTheIconThenEndsTheProgramOnce) {
    // Exit must remove the tray icon before ending the program, and end it once.
    auto mark = program.calls.Lines().size();
    Click("mnuPopup6");
    EXPECT_EQ(Since(mark), (Strings{"tray remove", "program end"}));
    EXPECT_FALSE(program.tray.Present());
    EXPECT_FALSE(Main().Visible());
    EXPECT_EQ(program.exit.Count(), 1);
    program.tray.Notify(platform::tray::kRightButtonUp);
    EXPECT_EQ(Since(mark).size(), 2u) << "nothing answers after the end";
}

TEST_F(Tray, ClosingTheHiddenWindowIsItsUnload) {
    auto mark = program.calls.Lines().size();
    // Closing the hidden tray window runs the same two steps as Exit, in the same order.
    TrayForm().UserClose();
    EXPECT_EQ(Since(mark), (Strings{"tray remove", "program end"}));
    EXPECT_FALSE(Main().Visible()) << "the main window goes with it";
}

TEST_F(Tray, LongTextsAreCutToTheirFieldsLessOne) {
    auto* icon = program.window.SysTrayWindow()->SysTray();
    ASSERT_NE(icon, nullptr);
    // A 200-character tip keeps 127 characters, one under 128.
    icon->SetTooltipText(std::string(200, 't'));
    EXPECT_EQ(program.tray.Tip().size(), 127u);
    auto mark = program.calls.Lines().size();
    // Balloon text of 300 characters keeps 255 and a title of 80 keeps 63, each one under a field
    // of 256 and 64.
    icon->ShowBalloonTip(std::string(300, 'm'), 1, std::string(80, 'T'), 30000);
    EXPECT_EQ(Since(mark), (Strings{"tray balloon \"" + std::string(255, 'm') + "\" icon=1 title=\"" +
                                    std::string(63, 'T') + "\" ms=30000"}));
    mark = program.calls.Lines().size();
    // ThongBao keeps its text as given, double blank included, and puts it under the title "Dravik
    // Zelkor Thong Bao".
    program.window.ThongBao("Luu  cau hinh X thanh cong");
    EXPECT_EQ(Since(mark), (Strings{"tray balloon \"Luu  cau hinh X thanh cong\" icon=1 title=\"Dravik "
                                    "Zelkor Thong Bao\" ms=30000"}));
}

TEST_F(Tray, DrawIconShowsThePictureWithItsColourTransparent) {
    auto* icon = program.window.SysTrayWindow()->SysTray();
    ASSERT_NE(icon, nullptr);
    auto& pic = TrayForm().Get<ui::forms::Picture>("pic");
    // 40 x 20, wider than the mask: red 0x11, green 0x22, blue 0x33 at three places, its colour
    // with red and blue swapped at one, black at one.
    constexpr int kW = 40, kH = 20;
    // Every other pixel is opaque white, which matches none of the colours tried.
    ui::forms::Image image{kW, kH, std::vector<std::uint32_t>(kW * kH, 0xFFFFFFFFu)};
    const auto at = [&](int x, int y) -> std::uint32_t& {
        // Pixels are stored row by row, so (x, y) is at y * 40 + x.
        return image.pixels[static_cast<std::size_t>(y * kW + x)];
    };
    at(0, 0) = 0xFF112233u;
    at(31, 19) = 0xFF112233u;
    at(35, 2) = 0xFF112233u;  // outside the 32 x 32 mask
    at(5, 5) = 0xFF332211u;
    at(6, 6) = 0xFF000000u;
    pic.SetPicture(image);

    struct Case {
        const char* name;
        std::int32_t colour;
        int maskWidth, maskHeight;
        std::vector<std::pair<int, int>> transparent;  // (x, y) in the mask
    };
    // A colour is written 0x00BBGGRR while pixels are 0xAARRGGBB, so 0x00332211 matches the pixels
    // 0xFF112233 at (0,0) and (31,19) but not (35,2), past the mask's 32 columns; without a colour
    // the mask takes the picture's 40 x 20 and nothing is transparent.
    const Case cases[] = {
        {"no colour", -1, 40, 20, {}},
        {"the colour written blue, green, red", 0x00332211, 32, 32, {{0, 0}, {31, 19}}},
        {"the swapped colour", 0x00112233, 32, 32, {{5, 5}}},
        {"black is a colour too", 0, 32, 32, {{6, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mark = program.calls.Lines().size();
        // -1 marks the case that calls the overload without a colour.
        if (c.colour == -1) {
            icon->DrawIcon(pic);
        } else {
            icon->DrawIcon(pic, c.colour);
        }
        EXPECT_EQ(Since(mark), (Strings{"tray image 40x20 mask " + std::to_string(c.maskWidth) + "x" +
                                        std::to_string(c.maskHeight)}));
        const auto& shown = program.tray.Image();
        ASSERT_EQ(shown.width, kW);
        ASSERT_EQ(shown.height, kH);
        // The picture's own pixels are shown unchanged in every case; only the mask differs.
        EXPECT_EQ(shown.pixels, image.pixels);
        ASSERT_EQ(shown.maskWidth, c.maskWidth);
        ASSERT_EQ(shown.maskHeight, c.maskHeight);
        std::vector<std::pair<int, int>> found;
        // The mask is scanned row by row, so transparent spots come out with y major, the order
        // each case lists them in.
        for (int y = 0; y < shown.maskHeight; ++y) {
            for (int x = 0; x < shown.maskWidth; ++x) {
                if (shown.transparent[static_cast<std::size_t>(y * shown.maskWidth + x)]) {
                    found.emplace_back(x, y);
                }
            }
        }
        EXPECT_EQ(found, c.transparent);
    }

    pic.SetPicture({});
    const auto mark = program.calls.Lines().size();
    icon->DrawIcon(pic, 0);
    EXPECT_TRUE(Since(mark).empty()) << "an empty picture shows nothing";
}

// A name counts when it ends in one of nine lowercase extensions, even with no dot as in "fon";
// capitals or a later suffix give the empty text.
TEST(LoaiFont, KnowsTheFontExtensionsInLowerCase) {
    const std::pair<const char*, bool> cases[] = {
        {"vknt.fon", true}, {"a.fnt", true},      {"a.ttf", true}, {"a.ttc", true},   {"a.fot", true},
        {"a.otf", true},    {"a.mmm", true},      {"a.pfb", true}, {"a.pfm", true},   {"a.b.ttf", true},
        {"x.TTF", false},   {"a.ttf.bak", false}, {"fon", true},   {"readme", false}, {"", false},
    };
    for (const auto& [name, font] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ui::main::LoaiFont(name), font ? "Font Resource File" : "");
    }
}

// A path already ending in a backslash is left alone; an empty one becomes a lone backslash.
TEST(ThemGachCheo, AddsOneBackslashWhenMissing) {
    EXPECT_EQ(ui::main::ThemGachCheo("C:\\F"), "C:\\F\\");
    EXPECT_EQ(ui::main::ThemGachCheo("C:\\F\\"), "C:\\F\\");
    EXPECT_EQ(ui::main::ThemGachCheo(""), "\\");
}

// A font found in the program folder is copied to the fonts folder plus the name after its last
// backslash; it is added only after a successful copy with a lowercase font extension, announced
// only when the add reports a font, and only that full run returns true. An unknown fonts folder
// or a missing file logs nothing, and a trailing backslash on the folder is not doubled.
TEST(CaiFont, CopiesAddsAndAnnouncesOnlyAFontOfTheProgramFolder) {
    struct Case {
        const char* name;
        const char* file;    // put in the program folder ("" for none)
        const char* asked;   // the name CaiFont is given
        const char* folder;  // the fonts folder the shell knows
        bool copySucceeds;
        int fontsAdded;
        bool result;
        Strings calls;
    };
    const Case cases[] = {
        {"present",
         "vknt.fon",
         "vknt.fon",
         "C:\\Windows\\Fonts",
         true,
         1,
         true,
         {"font copy @/vknt.fon -> C:\\Windows\\Fonts\\vknt.fon", "font add C:\\Windows\\Fonts\\vknt.fon",
          "font announce"}},
        {"missing", "", "vknt.fon", "C:\\Windows\\Fonts", true, 1, false, {}},
        {"capital extension",
         "X.TTF",
         "X.TTF",
         "C:\\Windows\\Fonts\\",
         true,
         1,
         false,
         {"font copy @/X.TTF -> C:\\Windows\\Fonts\\X.TTF"}},
        {"copy fails",
         "vknt.fon",
         "vknt.fon",
         "C:\\Windows\\Fonts",
         false,
         1,
         false,
         {"font copy @/vknt.fon -> C:\\Windows\\Fonts\\vknt.fon failed"}},
        {"no font in the file",
         "vknt.fon",
         "vknt.fon",
         "C:\\Windows\\Fonts",
         true,
         0,
         false,
         {"font copy @/vknt.fon -> C:\\Windows\\Fonts\\vknt.fon", "font add C:\\Windows\\Fonts\\vknt.fon"}},
        {"fonts folder unknown", "vknt.fon", "vknt.fon", "", true, 1, false, {}},
        {"in a sub-folder: the name after the last backslash",
         "fonts/sub/vknt.fon",
         "fonts\\sub\\vknt.fon",
         "C:\\Windows\\Fonts",
         true,
         1,
         true,
         {"font copy @/fonts/sub/vknt.fon -> C:\\Windows\\Fonts\\vknt.fon",
          "font add C:\\Windows\\Fonts\\vknt.fon", "font announce"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings::testing::TempFolder root;
        if (*c.file != 0) {
            Put(root.Path() / c.file, "font");
        }
        platform::sim::FolderFileStore files(root.Path());
        platform::sim::SimCallLog log;
        platform::sim::SimFontInstaller fonts(&log);
        fonts.SetFontsFolder(c.folder);
        fonts.SetCopySucceeds(c.copySucceeds);
        fonts.SetFontsAdded(c.fontsAdded);
        EXPECT_EQ(ui::main::CaiFont(files, fonts, c.asked), c.result);
        Strings expected;
        for (std::string line : c.calls) {
            // The first '@' of each expected line becomes the temporary folder's path, which is
            // known only at run time.
            if (const auto at = line.find('@'); at != std::string::npos) {
                line.replace(at, 1, root.Path().string());
            }
            expected.push_back(line);
        }
        EXPECT_EQ(log.Lines(), expected);
    }
}

// The shell is asked for its special folder 20, the fonts folder, and for no other.
TEST(CaiFont, TakesTheShellsFontsFolder) {
    // A shell that answers only folder 20 with D:\Fonts and records each folder asked for and
    // where the copy went.
    struct FontShell final : platform::FontInstaller {
        std::string SpecialFolderPath(int folder) override {
            asked.push_back(folder);
            return folder == 20 ? "D:\\Fonts" : "D:\\Other";
        }
        bool CopyFontFile(std::string_view, std::string_view to) override {
            copiedTo = std::string(to);
            return true;
        }
        int AddFontFile(std::string_view) override { return 1; }
        void AnnounceFontChange() override {}
        std::vector<int> asked;
        std::string copiedTo;
    };
    settings::testing::TempFolder root;
    Put(root.Path() / "vknt.fon", "font");
    platform::sim::FolderFileStore files(root.Path());
    FontShell fonts;
    EXPECT_TRUE(ui::main::CaiFont(files, fonts, "vknt.fon"));
    EXPECT_EQ(fonts.asked, std::vector<int>{20});
    // The destination is built from the folder the shell gave, not from a fixed path.
    EXPECT_EQ(fonts.copiedTo, "D:\\Fonts\\vknt.fon");
}

TEST(DangKyOCX, RegistersTheEightComponentsInTheirOrder) {
    // With all eight files present, each is registered silently, in this fixed order, by the
    // system folder's regsvr32.exe with show command 2, and the count 8 comes back.
    const char* const components[] = {"MSADODC.OCX",  "MSWINSCK.OCX", "TABCTL32.OCX", "MSCOMCTL.OCX",
                                      "RichTx32.Ocx", "MSDATGRD.OCx", "COMDLG32.OCX", "msstdfmt.dll"};
    settings::testing::TempFolder root;
    for (const char* file : components) {
        Put(root.Path() / file, "x");
    }
    platform::sim::FolderFileStore files(root.Path());
    platform::sim::SimShell shell;
    EXPECT_EQ(ui::main::DangKyOCX(files, shell), 8);
    const std::string sys(platform::sim::SimShell::kSystemFolder);
    Strings seen;
    Strings expected;
    for (const auto& started : shell.Started()) {
        seen.push_back(started.commandLine + " show=" + std::to_string(started.showCommand));
    }
    for (const char* file : components) {
        expected.push_back(sys + "regsvr32.exe /s \"" + (root.Path() / file).string() + "\" show=2");
    }
    EXPECT_EQ(seen, expected);
}

TEST(DangKyOCX, StartsTheToolOnlyForComponentsInTheProgramFolderInOrder) {
    // The order follows the component list, not the order the files were made: MSWINSCK.OCX is
    // created after msstdfmt.dll but registered first.
    settings::testing::TempFolder root;
    platform::sim::FolderFileStore files(root.Path());
    platform::sim::SimShell shell;
    EXPECT_EQ(ui::main::DangKyOCX(files, shell), 0);
    EXPECT_TRUE(shell.Started().empty()) << "no component file: nothing starts";
    Put(root.Path() / "msstdfmt.dll", "x");
    Put(root.Path() / "MSWINSCK.OCX", "x");
    std::filesystem::create_directories(root.Path() / "COMDLG32.OCX");  // a folder is no component
    EXPECT_EQ(ui::main::DangKyOCX(files, shell), 2);
    const std::string sys(platform::sim::SimShell::kSystemFolder);
    ASSERT_EQ(shell.Started().size(), 2u);
    EXPECT_EQ(shell.Started()[0].commandLine,
              sys + "regsvr32.exe /s \"" + (root.Path() / "MSWINSCK.OCX").string() + "\"");
    EXPECT_EQ(shell.Started()[1].commandLine,
              sys + "regsvr32.exe /s \"" + (root.Path() / "msstdfmt.dll").string() + "\"");
    EXPECT_EQ(shell.Started()[0].showCommand, 2);
    // With starts failing, none is counted, so the same two files give 0.
    shell.SetSucceeds(false);
    EXPECT_EQ(ui::main::DangKyOCX(files, shell), 0) << "a start that fails is passed over";
    // The simulated shell refuses a utility path that leaves the system folder.
    EXPECT_FALSE(shell.StartUtility("..\\regsvr32.exe", "", 2)) << "only utilities of the system folder";
}

class StartLists : public ::testing::Test {
  protected:
    // Starts an Edition2020 program for each test.
    StartLists() { program.Start(); }
    ui::forms::Form& Form() { return program.window.Form(); }
    platform::sim::SimDesktop desk;
    app::SimProgram program{desk, builds::Edition2020()};
};

TEST_F(StartLists, HoldTheFortyFourMainFunctionsWithTheirColours) {
    auto& functions = Form().Get<ui::forms::ListView>("ComboChucNangChinh");
    // The function list holds 44 rows numbered from 1, with row 1 selected; each text is compared
    // after conversion to TCVN3.
    ASSERT_EQ(functions.ListItemsCount(), 44);
    EXPECT_EQ(functions.SelectedItem(), 1);
    // Typed as the list gives them, inner and trailing blanks included.
    const char* const texts[] = {
        "001.Không chọn",
        "002.Đào Tài Nguyên",
        "003.Trồng cây - Nộp BNCT",
        "004.Trồng cây tứ linh",
        "005.Trồng Bát nhã to",
        "006.Báo danh Chiến Trường Nho ( Theo Phe)  - RanDom",
        "007.Báo danh chiến trường Theo Phe",
        "008.Báo danh chiến trường",
        "009.Đăng ký nhanh",
        "010.Auto TMT ngoại",
        "011.Nhiệm vụ tân thủ",
        "012.Nhiệm vụ gia nhập môn phái ",
        "013.Tìm Bát Nhã To Bắc tuyền Châu ",
        "014.Tìm Bát Nhã To Tây Thành Đô ",
        "015.Vuot Ai Trom Ngoc BH",
        "016.Đẻ sâu Cổ Sư",
        "017.Bắt thi 5 độc",
        "018.Super Auto Định giờ",
        "019.Nộp BNCT",
        "020.Chức năng 3 Phe",
        "021.Trong Tu Linh - Hat giong - Bnn k tuoi",
        "022.Đi ân oán  ",
        "023.Tra NV An Oan",
        "024.Đi ân oán  Full",
        "025.Đi LSV ",
        "026.Tra NV LSV",
        "027.Đi LSV  Full",
        "028.Đi Ty vo",
        "029.Gia nhập  ngũ độc",
        "030.Gia nhập Minh Giáo",
        "031.Gia nhập Thúy Yên",
        "032.Treo TMT ngoai",
        "033.Tra NV TMT ngoai",
        "034.Gia Nhap Conlon",
        "035.3 Phe:Farm HNCC",
        "036.3 Phe:Tri Doat Kinh Thu",
        "037.3 Phe:Dang Ky Tho San",
        "038.3 Phe: Khac",
        "039.3 Phe: Khac",
        "040.Gia nhap Mon Phai Thieu Lam",
        "041.Auto An thit nuong moi",
        "042.Auto Farm Nguyen Lieu Ngoai thanh ( don gian)",
        "043.Auto Gia  Nhap Vo Dang",
        "044.Ho Tro Vuot Ai DHC",
    };
    for (int k = 1; k <= 44; ++k) {
        EXPECT_EQ(std::optional<std::string>(functions.ItemText(k)), core::tcvn3::FromUtf8(texts[k - 1]))
            << k;
    }
    // Colours are written red, green, blue.
    const ui::forms::Color blue{0, 0, 255}, green{0, 255, 0}, cyan{0, 255, 255}, red{255, 0, 0};
    std::map<int, ui::forms::Color> colours;
    for (int k : {2, 3, 4, 5, 6, 19, 21, 42, 43})
        colours[k] = blue;
    for (int k : {7, 8, 9, 10, 37})
        colours[k] = green;
    for (int k : {11, 12})
        colours[k] = cyan;
    for (int k : {14, 15, 16, 17, 18, 20, 35, 36})
        colours[k] = red;
    for (int k = 1; k <= 44; ++k) {
        const auto it = colours.find(k);
        // A row outside the four colour sets expects no colour of its own, not black.
        EXPECT_EQ(functions.ForeColor(k), it == colours.end() ? std::nullopt : std::optional(it->second))
            << k;
    }
    ASSERT_EQ(functions.ColumnCount(), 3);
    EXPECT_EQ(functions.ColumnCaption(1), "Ten Hoat Dong");
}

TEST_F(StartLists, PutEachDropDownOnItsFirstEntryWithoutTouchingACharacter) {
    const std::pair<const char*, Strings> cases[] = {
        {"ComboCachdichuyen",
         {"phai", "trai", "len", "xuong", "len phai", "xuong phai", "len trai", "xuong trai"}},
        {"ComboNhanvatNum", {"0", "1", "2"}},
        {"ComboServer", {"0", "1", "2"}},
        {"ComboFIghtNPC", {"Danh quai don", "Danh quai List Ca nhan", "Danh quai List chon loc"}},
    };
    for (const auto& [name, entries] : cases) {
        SCOPED_TRACE(name);
        auto& combo = Form().Get<ui::forms::ComboBox>(name);
        Strings seen;
        for (int i = 0; i < combo.ListCount(); ++i) {
            seen.push_back(combo.List(i));
        }
        EXPECT_EQ(seen, entries);
        EXPECT_EQ(combo.ListIndex(), 0);
        EXPECT_EQ(combo.Style(), ui::forms::ComboStyle::DropDownList);
    }
    // Filling the lists must leave the roster empty; running the fill again must not duplicate
    // ComboServer's three entries or record a fault.
    EXPECT_EQ(program.roster.count(), 0);
    ui::main::NapDanhSachChucNang(Form());
    EXPECT_EQ(Form().Get<ui::forms::ComboBox>("ComboServer").ListCount(), 3) << "a second fill adds nothing";
    EXPECT_TRUE(program.host.Faults().empty());
}

TEST_F(StartLists, TheShellShowsItsTitleStripToolbarAndHiddenChannelBar) {
    EXPECT_EQ(Form().Get<ui::forms::Control>("ctrl_SkinableForm").Caption(),
              "Pellmor Zelkor VOZ Version 10.1.0.2");
    Strings strip;
    // Strip items are numbered from 1, toolbar buttons from 0.
    for (int k = 1; k <= ui::main::kStripItems; ++k) {
        strip.push_back(Form().Get<ui::forms::Control>(ui::main::StripItemName(k)).Caption());
    }
    EXPECT_EQ(strip, (Strings{"Start", "View", "About", "Help"}));
    Strings tips;
    for (int i = 0; i < ui::main::kToolbarButtons; ++i) {
        auto& button = Form().Get<ui::forms::Picture>(ui::main::ToolbarButtonName(i));
        EXPECT_TRUE(button.Visible());
        EXPECT_EQ(button.GetPicture().width, 24) << "picture " << i + 1 << " of iml_Toolbar";
        tips.push_back(button.ToolTipText());
    }
    EXPECT_EQ(tips, (Strings{"Back", "Forward", "Home", "Refresh", "Pulldown Menu", "Toolbar", "Statusbar",
                             "Help", "Exit"}));
    // Button i shows picture i + 1 of the image list, and no two pictures are alike.
    const auto& pictures = Form().Get<ui::forms::ImageList>("iml_Toolbar");
    for (int i = 0; i < ui::main::kToolbarButtons; ++i) {
        SCOPED_TRACE(i);
        const auto* own = pictures.ListImages(i + 1);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(Form().Get<ui::forms::Picture>(ui::main::ToolbarButtonName(i)).GetPicture().pixels,
                  own->pixels);
        // j starts at i + 2, the picture after button i's own, so each pair of images is compared
        // once.
        for (int j = i + 2; j <= ui::main::kToolbarButtons; ++j) {
            const auto* other = pictures.ListImages(j);
            ASSERT_NE(other, nullptr);
            EXPECT_NE(other->pixels, own->pixels) << "picture " << j;
        }
    }
    // The channel bar's items are filled even though the bar itself stays hidden.
    auto& bar = Form().Get<ui::forms::ListBox>("ctrl_ChannelBar_Items");
    Strings channel;
    for (int i = 0; i < bar.ListCount(); ++i) {
        channel.push_back(bar.List(i));
    }
    EXPECT_EQ(channel, (Strings{"Start", "View", "Skins", "Tutorials", "Help"}));
    EXPECT_FALSE(Form().Get<ui::forms::Control>("ctrl_ChannelBar").Visible());
    EXPECT_TRUE(Form().Get<ui::forms::Control>("lbl_Statusbar").Visible());
    EXPECT_TRUE(Form().Get<ui::forms::Control>("Line1").Visible());
    EXPECT_TRUE(program.host.Faults().empty());
}

// Names must be unique; every control with a parent, timers and image lists aside, must find it in
// the table and end within the parent's width and height, Picture1 being checked for width only,
// and Picture1 must be taller than Frame1.
TEST(DravikLayout, EveryControlSitsInsideAContainerOfTheTable) {
    const auto& desc = ui::main::DravikDesc();
    std::map<std::string_view, const ui::forms::ControlDesc*> byName;
    for (const auto& c : desc.controls) {
        EXPECT_TRUE(byName.emplace(c.name, &c).second) << "duplicate " << c.name;
    }
    for (const auto& c : desc.controls) {
        if (c.parent.empty() || c.kind == ui::forms::Kind::Timer || c.kind == ui::forms::Kind::ImageList) {
            continue;
        }
        const auto it = byName.find(c.parent);
        ASSERT_NE(it, byName.end()) << c.name;
        const auto& parent = *it->second;
        EXPECT_LE(c.rect.left + c.rect.width, parent.rect.width + (c.name == "Picture1" ? 0 : 0)) << c.name;
        // Picture1 may be taller than its container, which the last check demands.
        if (c.name != "Picture1") {
            EXPECT_LE(c.rect.top + c.rect.height, parent.rect.height) << c.name;
        }
    }
    EXPECT_GT(byName.at("Picture1")->rect.height, byName.at("Frame1")->rect.height) << "the panel scrolls";
}

}  // namespace
