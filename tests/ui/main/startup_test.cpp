// The start-up of the program on the simulated desktop: its order as one call log, the window's
// place, the Save folders, the saved lists, the hotkeys, the start-up gate and the option panel's
// scrolling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/sim_program.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"
#include "sim/sim_client_host.h"
#include "tests/settings/temp_folder.h"
#include "ui/forms/test_driver.h"
#include "ui/main/load_auto_form.h"
#include "ui/main/module_thay_do.h"

using namespace core::literals;
using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

namespace {

// The program folder, logging each folder the program asks for into the program's call log.
class LoggingStore final : public platform::FileStore {
  public:
    // Each store wraps a FolderFileStore rooted at the test's temporary folder; the folders the
    // program asks for are taken relative to that root.
    explicit LoggingStore(const std::filesystem::path& root) : m_files(root) {}
    // Stays null until Build points it at the program's call log, which only exists once the
    // program is built.
    platform::sim::SimCallLog* log = nullptr;
    // The read is logged before the file is looked up, so reads of absent files show too: the
    // first test expects "read Save/ListQuaiChung.item" although it never creates that file.
    std::optional<std::string> ReadFile(std::string_view path) override {
        platform::sim::LogCall(log, "read " + std::string(path));
        return m_files.ReadFile(path);
    }
    // Writes are not logged, so saving during start-up adds no lines to the expected order.
    bool WriteFile(std::string_view path, std::string_view bytes) override {
        return m_files.WriteFile(path, bytes);
    }
    // Each requested folder is logged as "folder <path>" whether or not it already exists, which
    // fixes the order of the Save folders in the first test.
    bool CreateFolder(std::string_view path) override {
        platform::sim::LogCall(log, "folder " + std::string(path));
        return m_files.CreateFolder(path);
    }
    std::optional<std::string> PresentFilePath(std::string_view path) override {
        return m_files.PresentFilePath(path);
    }

  private:
    platform::sim::FolderFileStore m_files;
};

// Logs what the start-up does to the main window's model into the same call log.
class WindowLog final : public ui::forms::FormObserver {
  public:
    // Holds references to the program's call log and settings, so it must not outlive the program;
    // the fixture destroys it first.
    WindowLog(platform::sim::SimCallLog& log, const settings::GlobalSettings& globals)
        : m_log(log), m_globals(globals) {}
    // Every form is logged, not only the main window, which is how "form frmSysTray" enters the
    // expected order.
    void FormCreated(ui::forms::Form& form) override { m_log.Add("form " + form.Name()); }
    void FormChanged(ui::forms::Form& form, ui::forms::What what) override {
        // Visibility, place and caption changes are logged only for the main window's form.
        if (form.Name() != "Dravik") {
            return;
        }
        if (what == ui::forms::What::Visible) {
            m_log.Add(form.Visible() ? "window shown" : "window hidden");
        } else if (what == ui::forms::What::Place) {
            m_log.Add("window placed " + std::to_string(form.Left()) + "," + std::to_string(form.Top()));
        } else if (what == ui::forms::What::Caption) {
            m_log.Add("caption " + form.Caption());
        }
    }
    void ControlChanged(ui::forms::Control& c, const ui::forms::Change& change) override {
        using ui::forms::What;
        if (c.Name() == "ctrl_SkinableForm" && change.what == What::Caption) {
            m_log.Add("title " + c.Caption());
        } else if (c.Name() == "SSTab1" && change.what == What::TabCaption) {
            // The column-7 value is read just before the first tab caption is logged. The first
            // test sees 0 at the fight modes and 1 here, so the defaults are set between those two
            // steps.
            if (change.index == 0) {
                // The step after the folders: the defaults stand by now.
                m_log.Add("column 7 shown " + std::to_string(m_globals.BangCauHinh.Get(7, 1)));
            }
            m_log.Add("tab caption " + std::to_string(change.index));
        } else if (c.Name() == "ComboChucNangChinh" && change.what == What::RowAdded && change.index == 1) {
            m_log.Add("main functions");
        } else if ((c.Name() == "ListDangNhap" || c.Name() == "ListDSchonloc2") &&
                   change.what == What::ItemAdded) {
            m_log.Add("entry " + c.Name());
        } else if (c.Name() == "ListView1" && change.what == What::RowAdded) {
            m_log.Add("row " + std::to_string(change.index));
        } else if (c.Name() == "ComboFIghtNPC" && change.what == What::ListIndex) {
            // The last of the start lists; the defaults show whether the table was set already.
            m_log.Add("fight modes chosen, column 7 shown " +
                      std::to_string(m_globals.BangCauHinh.Get(7, 1)));
        }
    }
    // Popup menus are not part of start-up and are ignored.
    void PopupRequested(ui::forms::Form&,
                        ui::forms::MenuItem&,
                        std::optional<std::pair<int, int>>,
                        const ui::forms::Form&) override {}

  private:
    platform::sim::SimCallLog& m_log;
    const settings::GlobalSettings& m_globals;
};

// Parent folders are made first, and the bytes are written in binary mode so "\r\n" line ends
// reach the program unchanged.
void Put(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A client scenario with only the name and HP set; every other field keeps its default.
sim::Scenario Hero(std::string_view name) {
    sim::Scenario s;
    s.character.name = name;
    s.character.hp = 900;
    return s;
}

class StartUp : public ::testing::Test {
  protected:
    // The observer and the store's log are attached before any test calls Start, so the whole
    // start-up lands in one log. Tests that change controls first do so between Build and Start.
    void Build() {
        files = std::make_unique<LoggingStore>(folder.Path());
        program = std::make_unique<app::SimProgram>(desk, builds::Edition2020(), files.get(), &secrets);
        files->log = &program->calls;
        windowLog = std::make_unique<WindowLog>(program->calls, program->context.globals);
        program->host.SetObserver(windowLog.get());
    }
    ui::forms::Form& Window() { return program->window.Form(); }

    // Fields are destroyed in reverse order. The window log goes first, then the program that uses
    // the store, then the store.
    settings::testing::TempFolder folder;
    platform::sim::SimDesktop desk;
    platform::sim::TestSecretProtector secrets;
    std::unique_ptr<LoggingStore> files;
    std::unique_ptr<app::SimProgram> program;
    std::unique_ptr<WindowLog> windowLog;
};

TEST_F(StartUp, RunsItsStepsInTheirOrder) {
    // With both control files and the font present, the expected log has one regsvr32 start per
    // file plus the font copy, add and announce.
    Put(folder.Path() / "TABCTL32.OCX", "x");
    Put(folder.Path() / "MSCOMCTL.OCX", "x");
    Put(folder.Path() / "vknt.fon", "font");
    // Two lines, hence the two "entry ListDangNhap" lines expected after the read.
    Put(folder.Path() / "Save" / "ListDangNhap.item", "Abc\r\nXyz\r\n");
    // The client is started before Build, so the roster attaches it when enabled and logs "row 1".
    sim::SimClientProcess client(desk, Hero("Tiêu Phong"_vn));
    Build();
    program->Start();

    const std::string root = folder.Path().string();
    const auto kSys = std::string(platform::sim::SimShell::kSystemFolder);
    // The placement is worked out from a 1024-pixel screen at 15 twips a pixel: 15360 − 11600 =
    // 3760 twips from the left. This puts the window at the right edge, as the next test checks.
    const Strings expected = {
        "form Dravik",
        "title Pellmor Zelkor VOZ Version 10.1.0.2",
        "window placed " + std::to_string(1024 * 15 - 11600) + ",0",
        "window shown",
        "hotkey register id=1 mods=4 key=115",
        "hotkey register id=2 mods=4 key=116",
        "start " + kSys + "regsvr32.exe /s \"" + root + "/TABCTL32.OCX\" show=2",
        "start " + kSys + "regsvr32.exe /s \"" + root + "/MSCOMCTL.OCX\" show=2",
        "font copy " + root + "/vknt.fon -> C:\\Windows\\Fonts\\vknt.fon",
        "font add C:\\Windows\\Fonts\\vknt.fon",
        "font announce",
        "form frmSysTray",
        "tray add",
        "tray icon",
        "tray tip Dravik ZELKOR",
        "main functions",
        "fight modes chosen, column 7 shown 0",
        "folder Save",
        "folder Save/ThayDo2",
        "folder Save/DanhSachBan",
        "folder Save/DanhSachThu",
        "folder Save/Settings",
        "folder Save/Settings2",
        "folder Save/User",
        "column 7 shown 1",
        "tab caption 0",
        "tab caption 1",
        "tab caption 2",
        "tab caption 3",
        "read Save/ListDangNhap.item",
        "entry ListDangNhap",
        "entry ListDangNhap",
        "read Save/ListQuaiChung.item",
        "caption AutoZelkor jx2VOZ 10.0.0.0",
    };
    Strings seen;
    for (const auto& line : program->calls.Lines()) {
        // The lines that start with "read Save/Settings" come from the roster loading the new
        // row's settings, and are not start-up steps.
        if (!line.starts_with("read Save/Settings")) {  // the roster's own reads of the new row's files
            seen.push_back(line);
        }
    }
    // Strictly greater, so the line right after the expected steps exists and can be checked.
    ASSERT_GT(seen.size(), expected.size()) << testing::PrintToString(seen);
    // Only after that check is the tail cut off, so the whole expected list is compared at once.
    EXPECT_EQ(seen[expected.size()], "row 1") << "the roster's enable comes last, and attaches at once";
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(program->roster.enable());
    EXPECT_EQ(program->roster.count(), 1);
    EXPECT_TRUE(program->host.Faults().empty());
}

TEST_F(StartUp, PlacesTheWindowAtTheTopRightWithItsListsFilledOnce) {
    Build();
    program->Start();
    // A second Start must not refill the lists or add a second tray icon: the combo stays at 44
    // rows and "tray add" appears once.
    program->Start();
    auto& form = Window();
    // Left plus width equals the screen width in twips, i.e. the right edge touches the screen's
    // right edge.
    EXPECT_EQ(form.Left() + form.Width(), program->host.Screen().widthTwips);
    EXPECT_EQ(form.Top(), 0);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Caption(), "AutoZelkor jx2VOZ 10.0.0.0");
    EXPECT_EQ(form.Get<ui::forms::ListView>("ComboChucNangChinh").ListItemsCount(), 44) << "filled once";
    EXPECT_EQ(program->tray.Tip(), "Dravik ZELKOR");
    EXPECT_EQ(program->calls.Starting("tray add").size(), 1u);
    auto& list = form.Get<ui::forms::ListView>("ListView1");
    ASSERT_EQ(list.ColumnCount(), 17);
    // Columns 10 and 11 are zero wide, so they are laid out but not visible.
    const int widths[] = {440, 1440, 440,  840,  840,  840, 2001, 850, 300,
                          0,   0,    1440, 1440, 1440, 340, 340,  340};
    for (int col = 1; col <= 17; ++col) {
        EXPECT_EQ(list.ColumnWidth(col), widths[col - 1]) << "column " << col;
    }
    auto& tabs = form.Get<ui::forms::TabControl>("SSTab1");
    ASSERT_EQ(tabs.Tabs(), 4);
    for (int t = 0; t < 4; ++t) {
        // The tabs carry no caption text; each shows a picture instead.
        EXPECT_EQ(tabs.TabCaption(t), "");
        EXPECT_GT(tabs.TabPicture(t)->width, 0) << "tab " << t << " shows its picture";
    }
    EXPECT_TRUE(program->host.Faults().empty());
}

TEST_F(StartUp, MakesTheSaveFoldersUnderTheProgramFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // before the start; "file:" makes a file of that name
        // True only for the case that puts a file at Save/User; the expectations below flip on it.
        bool userIsFile = false;
    };
    const Case cases[] = {
        {"none present", {}},
        {"all present",
         {"Save", "Save/ThayDo2", "Save/DanhSachBan", "Save/DanhSachThu", "Save/Settings", "Save/Settings2",
          "Save/User"}},
        {"a file where a folder goes", {"Save", "file:Save/User"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings::testing::TempFolder root;
        for (const auto& p : c.present) {
            if (p.starts_with("file:")) {
                // substr(5) drops the five letters of "file:".
                Put(root.Path() / p.substr(5), "not a folder");
            } else {
                std::filesystem::create_directories(root.Path() / p);
            }
        }
        platform::sim::SimDesktop d;
        // A plain store without logging; this test checks the folder tree on disk, not the call
        // order.
        platform::sim::FolderFileStore store(root.Path());
        app::SimProgram p(d, builds::Edition2020(), &store, &secrets);
        p.Start();
        // Save/User is left out because it is checked on its own below, where a file may occupy
        // its place.
        for (const char* sub : {"Save", "Save/ThayDo2", "Save/DanhSachBan", "Save/DanhSachThu",
                                "Save/Settings", "Save/Settings2"}) {
            EXPECT_TRUE(std::filesystem::is_directory(root.Path() / sub)) << sub;
        }
        // A file already standing at Save/User stays a file and no folder replaces it, yet
        // start-up still completes.
        EXPECT_EQ(std::filesystem::is_regular_file(root.Path() / "Save/User"), c.userIsFile);
        EXPECT_EQ(std::filesystem::is_directory(root.Path() / "Save/User"), !c.userIsFile);
        EXPECT_TRUE(p.roster.enable()) << "the start-up completes";
    }
}

TEST_F(StartUp, FillsTheLoginAndCommonMonsterListsFromTheirFiles) {
    // The blank line is dropped and the spaces around "Xyz" are trimmed, giving exactly two
    // entries.
    Put(folder.Path() / "Save" / "ListDangNhap.item", "Abc\r\n\r\n  Xyz  \r\n");
    // Both this file and the check below use the same _vn literal, so the entry is compared in the
    // form the list holds.
    Put(folder.Path() / "Save" / "ListQuaiChung.item", "Hổ đốm\r\nSói\r\n"_vn);
    Build();
    program->Start();
    auto& logins = Window().Get<ui::forms::ListBox>("ListDangNhap");
    ASSERT_EQ(logins.ListCount(), 2);
    EXPECT_EQ(logins.List(0), "Abc");
    EXPECT_EQ(logins.List(1), "Xyz");
    auto& common = Window().Get<ui::forms::ListBox>("ListDSchonloc2");
    ASSERT_EQ(common.ListCount(), 2);
    EXPECT_EQ(common.List(0), "Hổ đốm"_vn);
}

TEST_F(StartUp, ShiftF5HidesAndShiftF4ShowsInPlace) {
    Build();
    program->Start();
    auto& form = Window();
    const auto place = form.Place();
    struct Step {
        std::uint32_t key;
        bool visible;
    };
    // Repeating each key shows the hotkeys set a state rather than toggle it: F5 twice stays
    // hidden, F4 twice stays shown. The place never changes.
    const Step steps[] = {{ui::main::kKeyF5, false},
                          {ui::main::kKeyF5, false},
                          {ui::main::kKeyF4, true},
                          {ui::main::kKeyF4, true}};
    for (const auto& s : steps) {
        ASSERT_TRUE(program->hotkeys.Press(platform::hotkey::kShift, s.key));
        EXPECT_EQ(form.Visible(), s.visible);
        EXPECT_EQ(form.Place(), place);
    }
    // Id 10 matches neither registered hotkey, ids 1 and 2.
    EXPECT_EQ(program->window.WindowProc(10), 0);
    EXPECT_TRUE(form.Visible()) << "an unknown id does nothing";
    // Without Shift the key matches no registration, so the press is not handled.
    EXPECT_FALSE(program->hotkeys.Press(0, ui::main::kKeyF5)) << "the bare key is not ours";
    // Closing only hides the window; the roster remains enabled.
    form.UserClose();
    EXPECT_FALSE(form.Visible()) << "the close button hides the window";
    EXPECT_TRUE(program->roster.enable());
}

TEST_F(StartUp, AHotkeyHeldElsewhereStaysWithoutEffect) {
    Build();
    // Taken before Start, so registering id 2 (Shift with key 116) is refused. The log marks it
    // "refused", and the key then does nothing.
    program->hotkeys.HoldElsewhere(platform::hotkey::kShift, ui::main::kKeyF5);
    program->Start();
    EXPECT_EQ(program->calls.Starting("hotkey register id=2").front(),
              "hotkey register id=2 mods=4 key=116 refused");
    EXPECT_FALSE(program->hotkeys.Press(platform::hotkey::kShift, ui::main::kKeyF5));
    EXPECT_TRUE(Window().Visible());
    EXPECT_TRUE(program->roster.enable());
    EXPECT_TRUE(program->dialogs.Shown().empty()) << "nothing is reported";
}

TEST_F(StartUp, TheGateOpensThreeSecondsAfterStart) {
    Build();
    program->Start();
    // The gate flips exactly at 3000 ms: at 2999 ms it is still 0, one more millisecond sets it to
    // 1.
    desk.AdvanceTime(2999ms);
    EXPECT_EQ(program->context.KhoiDongXong, 0);
    desk.AdvanceTime(1ms);
    EXPECT_EQ(program->context.KhoiDongXong, 1);
}

// Every two seconds each of the four roles gets the row of its first holder, or 0.
TEST_F(StartUp, RoleHoldersAreFoundEveryTwoSeconds) {
    // Four clients before Build give four roster rows, one per role slot tested.
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
    for (const char* name : {"A", "B", "C", "D"}) {
        clients.push_back(std::make_unique<sim::SimClientProcess>(desk, Hero(name)));
    }
    Build();
    program->Start();
    ASSERT_EQ(program->roster.count(), 4);
    struct Case {
        const char* name;
        std::uint8_t roles[4];    // of rows 1 to 4
        std::int32_t holders[4];  // the elements (20, 1) to (20, 4)
    };
    const Case cases[] = {
        {"roles 1 and 4 in rows 3 and 2", {0, 4, 1, 0}, {3, 0, 0, 2}},
        {"each role once", {3, 2, 4, 1}, {4, 2, 1, 3}},
        {"the first of two holders", {0, 2, 5, 2}, {0, 2, 0, 0}},
        {"no holder", {0, 5, 0, 6}, {0, 0, 0, 0}},
    };
    auto& t = program->context.globals.BangCauHinh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Just after a tick, which overwrites the mark: the next comes 2000 ms later.
        t.Set(20, 1, 77);
        for (int ms = 0; ms < 2000 && t.Get(20, 1) == 77; ++ms) {
            desk.AdvanceTime(1ms);
        }
        ASSERT_NE(t.Get(20, 1), 77);
        // All four slots are marked, so each must be written by the tick, including those that
        // become 0.
        for (int k = 1; k <= 4; ++k) {
            t.Set(20, k, 77);
        }
        for (int row = 1; row <= 4; ++row) {
            program->roster.Item(row)->FunctionCls().chucvunhanvat = c.roles[row - 1];
        }
        // Measured from the tick just found, 1999 ms leaves the marks and the 2000th millisecond
        // brings the next tick.
        desk.AdvanceTime(1999ms);
        EXPECT_EQ(t.Get(20, 1), 77) << "not yet due";
        desk.AdvanceTime(1ms);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(t.Get(20, k), c.holders[k - 1]) << "role " << k;
        }
    }
}

TEST_F(StartUp, TheOptionPanelScrollsBackToItsLoadPosition) {
    Build();
    program->Start();
    auto& form = Window();
    auto& picture = form.Get<ui::forms::Picture>("Picture1");
    auto& scroll = form.Get<ui::forms::RangeControl>("VScroll1");
    const int load = picture.Top();
    const int step = program->window.BuocCuon();
    // The step divides the height by which the picture exceeds the frame by the scroll bar's
    // maximum.
    EXPECT_EQ(step, (picture.Height() - form.Get<ui::forms::Control>("Frame1").Height()) / scroll.Max());
    ASSERT_GT(step, 0);
    ASSERT_TRUE(scroll.SetValue(scroll.Max()));
    // At the maximum the picture has moved up by step times maximum from where it loaded.
    EXPECT_EQ(picture.Top(), load - step * scroll.Max());
    ASSERT_TRUE(scroll.SetValue(0));
    EXPECT_EQ(picture.Top(), load);
}

// The step is the height the panel can move over the bar's range, rounded to the nearest whole
// twip, halves to the even neighbour.
TEST_F(StartUp, TheScrollStepIsRoundedToTheNearestHalvesToEven) {
    struct Case {
        int picture, frame, max;
        int step;
    };
    const Case cases[] = {
        {1005, 1000, 2, 2},  {1007, 1000, 2, 4},   {1007, 1000, 10, 1},
        {1003, 1000, 10, 0}, {2000, 1000, 6, 167}, {2000, 1000, 3, 333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture - c.frame) + " over " + std::to_string(c.max));
        Build();
        auto& form = Window();
        auto& picture = form.Get<ui::forms::Picture>("Picture1");
        // The sizes and range are set before Start because the step is computed during start-up.
        picture.SetHeight(c.picture);
        form.Get<ui::forms::Control>("Frame1").SetHeight(c.frame);
        auto& scroll = form.Get<ui::forms::RangeControl>("VScroll1");
        ASSERT_TRUE(scroll.SetRange(0, c.max));
        program->Start();
        EXPECT_EQ(program->window.BuocCuon(), c.step);
        const int load = picture.Top();
        ASSERT_TRUE(scroll.SetValue(c.max));
        EXPECT_EQ(picture.Top(), load - c.step * c.max);
    }
}

TEST_F(StartUp, AScrollBarWithoutRangeDoesNotScroll) {
    Build();
    auto& scroll = Window().Get<ui::forms::RangeControl>("VScroll1");
    // A range of 0 to 0 yields a step of 0, and setting the value leaves the picture where it
    // loaded.
    ASSERT_TRUE(scroll.SetRange(0, 0));
    program->Start();
    EXPECT_EQ(program->window.BuocCuon(), 0);
    const int load = Window().Get<ui::forms::Picture>("Picture1").Top();
    scroll.SetValue(0);
    EXPECT_EQ(Window().Get<ui::forms::Picture>("Picture1").Top(), load);
}

}  // namespace
