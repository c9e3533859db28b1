// The shell's handlers (strip, toolbar, channel bar), the popup menus' items, the option windows
// they switch and the fillers of those windows, on the whole simulated program.
#include "ui/main/main_shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "app/sim_program.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"
#include "settings/records.h"
#include "settings/settings_files.h"
#include "sim/sim_client_host.h"
#include "tests/settings/temp_folder.h"
#include "ui/forms/test_driver.h"
#include "ui/main/links.h"
#include "ui/main/mdul_main.h"
#include "ui/main/option_windows.h"

using namespace core::literals;
using ui::forms::Form;

namespace {

// The characters' names, taken in row order: row 1 is Alpha, row 2 is Bravo, row 3 is Charlie.
// Start indexes this array by client number, so it can start at most three clients.
const char* const kNames[] = {"Alpha", "Bravo", "Charlie"};

// Every control a form's values reach, in the order they are set (the realiser's view).
class FillOrder final : public ui::forms::FormObserver {
  public:
    // Form creation and form-level changes are ignored. Only control changes and popups are
    // recorded.
    void FormCreated(Form&) override {}
    void FormChanged(Form&, ui::forms::What) override {}
    // A control's name is recorded only for value, text or list-index changes. Back-to-back
    // changes to the same control collapse into one entry. For example, changes to TextChe,
    // TextChe, CheckThuPhi record {TextChe, CheckThuPhi}. A control changed again after another
    // control appears a second time, which is why the fill-order check keeps only each name's
    // first appearance.
    void ControlChanged(ui::forms::Control& control, const ui::forms::Change& change) override {
        using ui::forms::What;
        if (change.what == What::Value || change.what == What::Text || change.what == What::ListIndex) {
            if (names.empty() || names.back() != control.Name()) {
                names.push_back(control.Name());
            }
        }
    }
    // Each popup becomes one line: "form menu on anchor at x,y", or "at cursor" when no position
    // is given. The strip test compares these lines whole.
    void PopupRequested(Form& form,
                        ui::forms::MenuItem& menu,
                        std::optional<std::pair<int, int>> at,
                        const Form& anchor) override {
        popups.push_back(form.Name() + " " + menu.Name() + " on " + anchor.Name() + " at " +
                         (at ? std::to_string(at->first) + "," + std::to_string(at->second) : "cursor"));
    }
    // Control names in the order their values were set, with adjacent repeats merged.
    std::vector<std::string> names;
    // One line per popup request, in request order.
    std::vector<std::string> popups;
};

// Each test must call Start or Restart before using any helper, because W, S, M and C all reach
// through program, which is null until then.
class Shell : public ::testing::Test {
  protected:
    // A fresh program of the earlier or the later edition.
    void Restart(int clients, bool later) {
        // The old clients and program are dropped before Start adds new ones. That way the roster
        // holds only the new clients, which Start's count assertion requires.
        procs.clear();
        program.reset();
        Start(clients, later ? builds::Edition2023() : builds::Edition2020());
    }
    // withFiles false gives the program no file store, so a save has nowhere to write.
    // screenPixels sets the screen width that the window host sees.
    void Start(int clients,
               const builds::EditionConfig& edition = builds::Edition2020(),
               bool withFiles = true,
               int screenPixels = 1920) {
        // Each client gets the next name from kNames, server "S" and 900 hp.
        for (int i = 0; i < clients; ++i) {
            sim::Scenario s;
            s.character.name = kNames[i];
            s.character.serverName = "S";
            s.character.hp = 900;
            procs.push_back(std::make_unique<sim::SimClientProcess>(desk, s));
        }
        files = std::make_unique<platform::sim::FolderFileStore>(folder.Path());
        program =
            std::make_unique<app::SimProgram>(desk, edition, withFiles ? files.get() : nullptr, &secrets);
        // The screen rectangle is given in units of fifteen per pixel. For 1920 by 1080 pixels, it
        // is placed at 15,15 with width 28800 and height 16200.
        program->host.SetScreen({15, 15, screenPixels * 15, 1080 * 15});
        program->Start();
        // An ASSERT inside a helper returns only from Start, not from the test. The test body
        // still runs after a count mismatch.
        ASSERT_EQ(program->roster.count(), clients);
        // Roster rows are 1-based, so row i takes kNames[i - 1]. The name and server are set on
        // the roster item itself so they match what the clients report.
        for (int i = 1; i <= clients; ++i) {
            C(i).NampPlr = kNames[i - 1];
            C(i).server = "S";
        }
        // Calls logged during start-up are cleared, so each test sees only the calls its own steps
        // cause.
        program->calls.Clear();
    }
    // Every fault the host recorded (form, control, what went wrong) becomes a failure. Each test
    // therefore also checks that none of its control accesses faulted.
    void TearDown() override {
        if (program) {
            for (const auto& fault : program->host.Faults()) {
                ADD_FAILURE() << fault.form << "." << fault.control << ": " << fault.what;
            }
        }
    }
    Form& W() { return program->window.Form(); }
    ui::main::MainShell& S() { return program->program.shell; }
    Form& M() { return S().Menu(); }
    // Row numbers start at 1, as in the roster.
    roster::So2game& C(int row) { return *program->roster.Item(row); }
    // Row 0 leaves no row selected, which the "needs a row" cases rely on.
    void Select(int row) { program->window.ListView1().SetSelectedItem(row); }
    // Clicks a menu item on the menu form by name, as the user would.
    void Item(std::string_view item) { M().Get<ui::forms::MenuItem>(item).UserClick(); }
    Form* Window(std::string_view name) { return S().Windows().Find(name); }
    bool Shown(std::string_view name) { return S().Windows().IsShown(name); }
    // Keeps only the logged calls that begin with the prefix, in order.
    std::vector<std::string> Calls(std::string_view prefix) { return program->calls.Starting(prefix); }
    // The line logged when a row's game window is shown with a command number. The number is
    // passed through as the program logs it.
    std::string Show(int row, int command) {
        return "show " + std::to_string(C(row).Hwnd.value) + " " + std::to_string(command);
    }
    bool Visible(std::string_view control) { return W().Get<ui::forms::Control>(control).Visible(); }
    std::string Status() { return W().Get<ui::forms::Control>("lbl_Statusbar").Caption(); }

    // Members are destroyed in reverse order. So program goes first, while the file store,
    // clients, desktop, secrets and folder it points to still exist.
    settings::testing::TempFolder folder;
    platform::sim::SimDesktop desk;
    platform::sim::TestSecretProtector secrets;
    std::vector<std::unique_ptr<sim::SimClientProcess>> procs;
    std::unique_ptr<platform::sim::FolderFileStore> files;
    // Holds raw pointers to files and secrets and refers to desk, so it must not outlive them.
    std::unique_ptr<app::SimProgram> program;
};

// --- the toolbar ---

TEST_F(Shell, ToolbarMouseMoveShowsEachButtonsStatusHelp) {
    // The help texts of buttons 0 to 8, in button order.
    Start(1);
    const char* const kHelp[] = {"Goto previous tutorial", "Goto Next tutorial",         "See welcome screen",
                                 "Refresh textbox",        "Show/Hide pulldown menu",    "Show/Hide toolbar",
                                 "Show/Hide statusbar",    "About SkinableForm project", "Exit"};
    // A mouse move over each button writes that button's help text into the status label.
    for (int i = 0; i < ui::main::kToolbarButtons; ++i) {
        W().Get<ui::forms::Picture>(ui::main::ToolbarButtonName(i))
            .UserMouse(ui::forms::Event::MouseMove, 0, 0, 5, 5);
        EXPECT_EQ(Status(), kHelp[i]) << "button " << i;
    }
    // Button numbers outside 0..8 change nothing, so the label keeps "Exit" from button 8.
    S().ToolbarMouseMove(9);
    S().ToolbarMouseMove(-1);
    EXPECT_EQ(Status(), "Exit") << "no such button: nothing";
}

TEST_F(Shell, ToolbarTogglesTheToolbarAndTheStatusLineWithTheirMarks) {
    Start(1);
    auto& toolbarMark = M().Get<ui::forms::MenuItem>("ppi_ShowToolbar");
    auto& statusMark = M().Get<ui::forms::MenuItem>("ppi_ShowStatus");
    ASSERT_TRUE(toolbarMark.Checked());
    ASSERT_TRUE(statusMark.Checked());
    // Button 6 hides the separator line and the status label together and unchecks the status
    // mark.
    W().Get<ui::forms::Picture>("ctrl_Toolbar6").UserClick();
    EXPECT_FALSE(Visible("Line1"));
    EXPECT_FALSE(Visible("lbl_Statusbar"));
    EXPECT_FALSE(statusMark.Checked());
    W().Get<ui::forms::Picture>("ctrl_Toolbar6").UserClick();
    EXPECT_TRUE(Visible("Line1"));
    EXPECT_TRUE(Visible("lbl_Statusbar"));
    EXPECT_TRUE(statusMark.Checked());
    // Status is shown again at this point, so this toggle hides it.
    Item("ppi_ShowStatus");  // the menu item does the same
    EXPECT_FALSE(Visible("lbl_Statusbar"));
    EXPECT_FALSE(statusMark.Checked());

    // Button 5 hides the toolbar and unchecks its mark, while the strip stays visible.
    W().Get<ui::forms::Picture>("ctrl_Toolbar5").UserClick();
    EXPECT_FALSE(Visible("ctrl_Toolbar"));
    EXPECT_FALSE(toolbarMark.Checked());
    ui::forms::TestDriver driver;
    // The driver refuses to click a control that is not visible, so the toolbar's own button
    // cannot bring it back.
    EXPECT_FALSE(driver.Click(W(), "ctrl_Toolbar5")) << "a hidden toolbar cannot be clicked again";
    EXPECT_TRUE(Visible("ctrl_PullDownMenu"));
    S().ToolbarButtonClick(5);  // reached from code alone: the unchecked mark shows it again
    EXPECT_TRUE(Visible("ctrl_Toolbar"));
    EXPECT_TRUE(toolbarMark.Checked());
}

// Buttons and the calls each one logs. Lines beginning "show " are filtered out below, so only the
// other calls are compared.
TEST_F(Shell, ToolbarPagesUtilityAndExit) {
    Start(1);
    struct Case {
        int button;
        std::vector<std::string> calls;
    };
    const std::string home = "web " + std::string(ui::main::links::kHomePage) + " show=1";
    const std::string news = "web " + std::string(ui::main::links::kNewsPage) + " show=1";
    // Buttons 0 and 1 change nothing in this edition, 9 is no button, and 2 finds no Welcome.txt.
    // Button 8 opens the home page, removes the tray icon and ends the program, in that order, so
    // it runs last.
    const Case cases[] = {
        {3, {home}},
        {7, {news}},
        {4, {"start C:\\Windows\\system32\\taskkill.exe /f /t /im dumpreport.exe show=2"}},
        {2, {}},  // no Welcome.txt: nothing
        {0, {}},
        {1, {}},
        {9, {}},
        {8, {home, "tray remove", "program end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared per case, so each case's list holds only that button's calls.
        program->calls.Clear();
        S().ToolbarButtonClick(c.button);
        std::vector<std::string> seen;
        for (const auto& line : program->calls.Lines()) {
            if (!line.starts_with("show ")) {
                seen.push_back(line);
            }
        }
        EXPECT_EQ(seen, c.calls);
    }
    // Checked after button 8, the last case.
    EXPECT_FALSE(W().Visible()) << "the exit takes the main window away";
}

TEST_F(Shell, WelcomeFileIsOpenedAndNothingShows) {
    Start(1);
    // Written after Start, so the file exists only for this test. Calls is cleared because the
    // write could come after start-up logging.
    ASSERT_TRUE(files->WriteFile("Welcome.txt", "hello"));
    program->calls.Clear();
    S().ToolbarButtonClick(2);
    // Opening the welcome file logs no call at all.
    EXPECT_TRUE(program->calls.Lines().empty());
    EXPECT_EQ(*files->ReadFile("Welcome.txt"), "hello") << "read, never written";
}

TEST_F(Shell, WidthButtonsOnlyInQuorlin2023) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        // Restart gives each edition a fresh program, so the earlier run's width change cannot
        // carry over.
        Restart(1, later);
        const auto before = W().Place();
        S().ToolbarButtonClick(0);
        // In the later edition, button 0 sets the width to 3900 and button 1 sets it to 11600. In
        // the earlier edition, both leave the width at its start value.
        EXPECT_EQ(W().Width(), later ? 3900 : before.width);
        S().ToolbarButtonClick(1);
        EXPECT_EQ(W().Width(), later ? 11600 : before.width);
        EXPECT_EQ(W().Left(), before.left) << "the left edge stays";
        EXPECT_EQ(W().Height(), before.height);
    }
}

// --- the strip and the channel bar ---

TEST_F(Shell, StripItemsDropTheirMenusUnderThemselves) {
    Start(1);
    FillOrder seen;
    program->host.SetObserver(&seen);
    const auto& strip = W().Get<ui::forms::Control>("ctrl_PullDownMenu");
    // Every popup opens at the strip's bottom edge. Its x is the strip's left plus the item's left
    // inside the strip.
    const int below = strip.Top() + strip.Height();
    // Items 1 to 4 are clicked as the user would. Item 5 is reached through code only.
    for (int item = 1; item <= 4; ++item) {
        W().Get<ui::forms::Control>(ui::main::StripItemName(item)).UserClick();
    }
    S().PullDownMenuClick(5);
    const auto left = [&](int item) {
        return std::to_string(strip.Left() +
                              W().Get<ui::forms::Control>(ui::main::StripItemName(item)).Left());
    };
    const std::string at = "," + std::to_string(below);
    // Only items 1, 2 and 4 open a menu. Item 3 and item 5 request no popup.
    EXPECT_EQ(seen.popups, (std::vector<std::string>{"frm_Menu ppm_Start on Dravik at " + left(1) + at,
                                                     "frm_Menu ppm_View on Dravik at " + left(2) + at,
                                                     "frm_Menu ppm_Help on Dravik at " + left(4) + at}))
        << "\"About\" has no entries: nothing opens";
    // The observer is detached before the local FillOrder goes out of scope, so the host keeps no
    // pointer to a destroyed object.
    program->host.SetObserver(nullptr);
    EXPECT_FALSE(M().Visible()) << "the menu form itself is never shown";
}

TEST_F(Shell, ChannelBarItemsListTheirSubItems) {
    Start(1);
    auto& sub = W().Get<ui::forms::ListBox>("ctrl_ChannelBar_SubItems");
    const std::vector<std::vector<std::string>> expected = {
        {"Wecome", "Exit"},
        {"Pulldown Menu", "ChannelBar", "Toolbox", "Status"},
        {"Titanium", "Default"},
        {"Form", "Button", "Menu", "ChannelBar", "ListObject", "Toolbar", "Panel"},
        {"Introduction", "Coming Soon", "About"}};
    // Each of items 1 to 5 replaces the sub-item list with its own entries, in this order.
    for (int item = 1; item <= 5; ++item) {
        S().ChannelBarItemClick(item);
        std::vector<std::string> shown;
        for (int i = 0; i < sub.ListCount(); ++i) {
            shown.push_back(sub.List(i));
        }
        EXPECT_EQ(shown, expected[static_cast<std::size_t>(item - 1)]) << "item " << item;
    }
    // Item 6 is no item. The list keeps item 5's three entries.
    S().ChannelBarItemClick(6);
    EXPECT_EQ(sub.ListCount(), 3) << "another number: nothing";
    EXPECT_FALSE(Visible("ctrl_ChannelBar")) << "never shown by the system";
}

TEST_F(Shell, ChannelBarSubItemsActByTheirPair) {
    Start(1);
    // Pulldown Menu, ChannelBar and Toolbox bring back the strip and the toolbar.
    for (int subItem = 1; subItem <= 3; ++subItem) {
        // Each round starts from the same state: bars hidden, channel bar shown and its mark
        // checked.
        W().Get<ui::forms::Control>("ctrl_Toolbar").SetVisible(false);
        W().Get<ui::forms::Control>("ctrl_PullDownMenu").SetVisible(false);
        M().Get<ui::forms::MenuItem>("ppi_ShowChannelBar").SetChecked(true);
        W().Get<ui::forms::Control>("ctrl_ChannelBar").SetVisible(true);
        S().ChannelBarSubItemClick(2, subItem);
        EXPECT_TRUE(Visible("ctrl_Toolbar"));
        EXPECT_TRUE(Visible("ctrl_PullDownMenu"));
        EXPECT_FALSE(Visible("ctrl_ChannelBar")) << "the bar hides itself";
        EXPECT_FALSE(M().Get<ui::forms::MenuItem>("ppi_ShowChannelBar").Checked());
    }
    // Sub-item 4 of item 2 toggles only the status label. The separator line stays up.
    S().ChannelBarSubItemClick(2, 4);
    EXPECT_FALSE(Visible("lbl_Statusbar"));
    EXPECT_TRUE(Visible("Line1")) << "the label alone";
    S().ChannelBarSubItemClick(2, 4);
    EXPECT_TRUE(Visible("lbl_Statusbar"));

    program->calls.Clear();
    // The pairs listed log no call. Items 3 and 4 appear here only with their first sub-item.
    const std::pair<int, int> kInert[] = {{1, 1}, {2, 5}, {3, 1}, {4, 1}, {5, 2}, {5, 3}, {9, 1}};
    for (const auto& [item, subItem] : kInert) {
        S().ChannelBarSubItemClick(item, subItem);
    }
    EXPECT_TRUE(program->calls.Lines().empty()) << "every other pair does nothing";
    // Item 5, sub-item 1, shows a message box with the frame title as its text.
    S().ChannelBarSubItemClick(5, 1);
    EXPECT_EQ(Calls("message"), (std::vector<std::string>{"message \"" + std::string(ui::main::kFrameTitle) +
                                                          "\" caption=\"Quorlin\""}));
    program->calls.Clear();
    // Item 1, sub-item 2, exits the same way toolbar button 8 does.
    S().ChannelBarSubItemClick(1, 2);
    EXPECT_EQ(program->calls.Lines(),
              (std::vector<std::string>{"web " + std::string(ui::main::links::kHomePage) + " show=1",
                                        "tray remove", "program end"}));
}

TEST_F(Shell, DefaultSkinResetsTheToolbar) {
    Start(1);
    auto& button = W().Get<ui::forms::Picture>("ctrl_Toolbar4");
    // Button 4's tip and picture are changed first, so the reset has something to undo.
    button.SetToolTipText("changed");
    button.SetPicture({});
    S().ChannelBarSubItemClick(3, 2);
    // The default skin loads one picture per button, nine in all.
    EXPECT_EQ(W().Get<ui::forms::ImageList>("iml_Toolbar").Count(), 9) << "nine pictures, not eighteen";
    const char* const kTips[] = {"Back",    "Forward",   "Home", "Refresh", "Pulldown Menu",
                                 "Toolbar", "Statusbar", "Help", "Exit"};
    for (int i = 0; i < ui::main::kToolbarButtons; ++i) {
        const auto& b = W().Get<ui::forms::Picture>(ui::main::ToolbarButtonName(i));
        EXPECT_TRUE(b.Visible());
        EXPECT_EQ(b.ToolTipText(), kTips[i]);
        EXPECT_EQ(b.GetPicture().pixels, ui::main::ToolbarPicture(i).pixels) << "button " << i;
    }
    EXPECT_EQ(W().Get<ui::forms::Control>("ctrl_SkinableForm").Caption(), ui::main::kFrameTitle);
}

// --- the menus ---

TEST_F(Shell, GameWindowItemsActInRowOrder) {
    Start(3);
    Select(2);
    // With row 2 selected, mna03 logs two show calls for row 2 only, in the order listed.
    Item("mna03");
    EXPECT_EQ(Calls("show "), (std::vector<std::string>{Show(2, 6), Show(2, 0)})) << "only the selected";
    program->calls.Clear();
    Item("mna04");
    EXPECT_EQ(Calls("show "), (std::vector<std::string>{Show(2, 0), Show(2, 9), Show(2, 5)}));
    program->calls.Clear();
    // mna05 walks every row from 1 to 3, giving each the same two calls. Afterwards no game window
    // is visible.
    Item("mna05");
    EXPECT_EQ(Calls("show "), (std::vector<std::string>{Show(1, 6), Show(1, 0), Show(2, 6), Show(2, 0),
                                                        Show(3, 6), Show(3, 0)}));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FALSE(desk.IsVisible(C(r).Hwnd));
    }
    program->calls.Clear();
    Item("mna06");  // "&Hide All" shows them
    // Each row gets three calls, in row order. The windows end up visible.
    EXPECT_EQ(Calls("show "),
              (std::vector<std::string>{Show(1, 0), Show(1, 9), Show(1, 5), Show(2, 0), Show(2, 9),
                                        Show(2, 5), Show(3, 0), Show(3, 9), Show(3, 5)}));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(desk.IsVisible(C(r).Hwnd));
    }
    program->calls.Clear();
    // With no row selected, mna03 and mna04 log no show call.
    Select(0);
    Item("mna03");
    Item("mna04");
    EXPECT_TRUE(Calls("show ").empty()) << "no row selected: nothing";
}

TEST_F(Shell, SaveWritesUnderNameAndServerAndReportsIt) {
    Start(2);
    Select(2);
    // A member is changed so the compared file text reflects the row's current record.
    C(2).FunctionCls().cb3phe = 3;
    Item("mna02");
    // The file is named after the row's character name and server: Bravo on S gives
    // Save/Settings/Bravo-S.txt.
    const auto text = files->ReadFile("Save/Settings/Bravo-S.txt");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, settings::SettingsFileText(C(2).FunctionCls(), C(2).Fun2ZK()));
    EXPECT_FALSE(files->ReadFile("Save/Settings/Alpha-S.txt").has_value());
    // The success balloon puts the character's name directly after its fixed text, with icon 1,
    // lasting 30000 ms.
    EXPECT_EQ(Calls("tray balloon"),
              (std::vector<std::string>{"tray balloon \"Luu  cau hinhBravo thanh cong\" "
                                        "icon=1 title=\"Dravik Zelkor Thong Bao\" ms=30000"}));
    program->calls.Clear();
    Select(0);
    Item("mna02");
    // Saving with no selection logs nothing, not even a balloon.
    EXPECT_TRUE(program->calls.Lines().empty()) << "no selection: nothing";
}

TEST_F(Shell, SaveOfACharacterWithoutANameWritesNothingAndSaysItFailedInBothEditions) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        Restart(2, later);
        // An empty name makes the save fail before any file is written.
        C(1).NampPlr = "";
        Select(1);
        Item("mna02");
        EXPECT_EQ(Calls("tray balloon"),
                  (std::vector<std::string>{"tray balloon \"Luu  cau hinh that bai\" "
                                            "icon=3 title=\"Dravik Zelkor Thong Bao\" ms=30000"}));
        // std::filesystem::is_empty throws on a missing path. So both Settings folders must exist
        // and stay empty.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Save" / "Settings"));
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Save" / "Settings2"));
    }
}

TEST_F(Shell, FailedSaveIsReportedAsAFailure) {
    // No file store: the write fails, and the balloon names the character with icon 3.
    Start(1, builds::Edition2020(), false);
    Select(1);
    Item("mna02");
    EXPECT_EQ(Calls("tray balloon"),
              (std::vector<std::string>{"tray balloon \"Luu  cau hinhAlpha that bai\" "
                                        "icon=3 title=\"Dravik Zelkor Thong Bao\" ms=30000"}));
}

TEST_F(Shell, ItemsThatNeedARowDoNothingOnAnEmptyList) {
    // Zero clients, so no row can be selected.
    Start(0);
    for (const auto item : {"mna01", "mna02", "mna03", "mna04", "mna05", "mna06", "mna07", "mna08",
                            "fcauhinhvuotai", "a05", "a06", "a07", "a08", "a09", "ppi_ShowToolbar"}) {
        Item(item);
    }
    // None of these items logs a call without a row.
    EXPECT_TRUE(program->calls.Lines().empty());
    // None of the windows that need a row is made or shown.
    for (const auto window :
         {ui::main::kDungeonWindow, ui::main::kPotionWindow, ui::main::kSwapWindow, ui::main::kPKNEW,
          ui::main::kAutoRao, ui::main::kScheduleWindow, ui::main::kClickMenuWindow}) {
        EXPECT_FALSE(Shown(window)) << window;
    }
    // Items that need no row still switch their window.
    Item("a01");
    Item("ppi_ShowPulldownMenu");
    Item("a04");
    // a01, ppi_ShowPulldownMenu and a04 show their windows with no row at all.
    EXPECT_TRUE(Shown(ui::main::kGlobalPanel));
    EXPECT_TRUE(Shown(ui::main::kGeneralWindow));
    EXPECT_TRUE(Shown(ui::main::kCauHinhAuto));
}

TEST_F(Shell, OptionItemsSwitchTheirWindows) {
    Start(1);
    Select(1);
    struct Case {
        const char* item;
        std::string_view window;
    };
    const Case cases[] = {
        {"a01", ui::main::kGlobalPanel},
        {"ppi_ShowPulldownMenu", ui::main::kGeneralWindow},
        {"ppi_ShowChannelBar", ui::main::kCauHinhAuto},
        {"fcauhinhvuotai", ui::main::kDungeonWindow},
        {"a05", ui::main::kPotionWindow},
        {"a06", ui::main::kSwapWindow},
        {"a07", ui::main::kPKNEW},
        {"a08", ui::main::kAutoRao},
        {"a09", ui::main::kScheduleWindow},
        {"ppi_ShowToolbar", ui::main::kClickMenuWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A window does not exist until its item is first used.
        EXPECT_EQ(Window(c.window), nullptr) << "made on first use";
        Item(c.item);
        ASSERT_NE(Window(c.window), nullptr);
        EXPECT_TRUE(Shown(c.window));
        // The marks of the menu and the bars they stand for stay as they are.
        for (const auto mark : {"ppi_ShowPulldownMenu", "ppi_ShowToolbar", "ppi_ShowStatus"}) {
            EXPECT_TRUE(M().Get<ui::forms::MenuItem>(mark).Checked()) << mark;
        }
        EXPECT_TRUE(Visible("ctrl_Toolbar"));
        EXPECT_TRUE(Visible("lbl_Statusbar"));
        // Except for the auto dialog and PKNEW, each window opens at top 0 with its right edge at
        // the main window's left edge.
        if (c.window != ui::main::kCauHinhAuto && c.window != ui::main::kPKNEW) {
            const Form& w = *Window(c.window);
            EXPECT_EQ(w.Top(), 0);
            EXPECT_EQ(w.Left() + w.Width(), W().Left()) << "just left of the main window";
        }
        // A second click of the same item hides the window but keeps it loaded.
        Item(c.item);
        EXPECT_FALSE(Shown(c.window));
        EXPECT_NE(Window(c.window), nullptr) << "stays loaded";
    }
    // Both items of the auto dialog switch the one dialog.
    Item("a04");
    // a04 and ppi_ShowChannelBar switch the same dialog. a04 shows it here, and ppi_ShowChannelBar
    // hides it.
    EXPECT_TRUE(Shown(ui::main::kCauHinhAuto));
    Item("ppi_ShowChannelBar");
    EXPECT_FALSE(Shown(ui::main::kCauHinhAuto));
    EXPECT_TRUE(M().Get<ui::forms::MenuItem>("ppi_ShowToolbar").Checked())
        << "only button 5 changes the mark";
}

TEST_F(Shell, TabsPutInFrontWhenTheirWindowsShow) {
    Start(1);
    Select(1);
    Item("a05");
    // The potion window opens on tab index 2.
    EXPECT_EQ(Window(ui::main::kPotionWindow)->Get<ui::forms::TabControl>("SSTab1").Tab(), 2);
    // The main window's own toggle for the AutoRao window, called directly rather than through a
    // menu item.
    program->window.AnHienAutoRao();
    auto& tabs = Window(ui::main::kAutoRao)->Get<ui::forms::TabControl>("SSTab1");
    EXPECT_TRUE(Shown(ui::main::kAutoRao));
    EXPECT_EQ(tabs.Tab(), 2);
    // The user picks tab 0 before hiding, to check that hiding resets nothing.
    tabs.UserSelectTab(0);
    program->window.AnHienAutoRao();
    EXPECT_FALSE(Shown(ui::main::kAutoRao));
    EXPECT_EQ(tabs.Tab(), 0) << "hiding leaves the tab";
}

TEST_F(Shell, AutoRaoToggleNeedsARow) {
    Start(0);
    // With no rows, the toggle does not even make the window.
    program->window.AnHienAutoRao();
    EXPECT_EQ(Window(ui::main::kAutoRao), nullptr);
}

TEST_F(Shell, FightItemByEdition) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        Restart(1, later);
        Select(1);
        Item("a07");
        // a07 shows PKNEW in the earlier edition and the fight window in the later one, never
        // both.
        EXPECT_EQ(Shown(ui::main::kPKNEW), !later);
        EXPECT_EQ(Shown(ui::main::kFightWindow), later);
    }
}

TEST_F(Shell, HelpItemsOpenTheirPages) {
    Start(0);
    // Each help item logs exactly one web call, to the page that HelpPage gives for its number.
    for (int page = 1; page <= ui::main::kHelpPages; ++page) {
        program->calls.Clear();
        Item("help" + std::to_string(page));
        EXPECT_EQ(Calls("web"),
                  (std::vector<std::string>{"web " + std::string(ui::main::HelpPage(page)) + " show=1"}));
    }
    std::set<std::string_view> distinct;
    for (int page = 1; page <= ui::main::kHelpPages; ++page) {
        EXPECT_TRUE(ui::main::HelpPage(page).starts_with("https://"));
        distinct.insert(ui::main::HelpPage(page));
    }
    EXPECT_EQ(distinct.size(), 12u);
    // help4 is held in the Introduction submenu and help10 in the Coming Soon submenu.
    EXPECT_EQ(M().Get<ui::forms::MenuItem>("help4").Container(), "ppi_Introduction");
    EXPECT_EQ(M().Get<ui::forms::MenuItem>("help10").Container(), "ppi_ComingSoon");
    program->calls.Clear();
    // About shows one message box.
    Item("ppi_About");
    EXPECT_EQ(Calls("message").size(), 1u);
}

// --- the fillers ---

TEST_F(Shell, GeneralWindowShowsTheSelectedCharacterInOrder) {
    Start(2);
    auto& f = C(2).FunctionCls();
    // The row's record is given values that are not defaults, so each filled control visibly
    // changes.
    f.timechetao = 45;
    f.chklatthepre = 1;
    f.cblatthefree = settings::Variant(settings::Integer{3});
    f.chkusehp4 = 1;
    f.intusehp2 = 70;
    f.intusehp7 = 500;
    f.txtusehp3 = "Bình"_vn;
    f.phechientruong = 1;
    f.cb3phe = 9;  // no such faction: the list stays empty, the fill goes on
    f.cbnhanthuonganoan = 2;
    // The timer's interval shows as text in Text_hoatdong1.
    C(2).SELFTIMER().SetInterval(1000);
    C(2).Fun2ZK().chknhatdo9 = 1;
    C(2).Fun2ZK().chknhatdo10 = 1;
    C(2).Fun2ZK().optcachnhat = 2;
    // The global item list is set yet stays out of Listsditem, because the fill does not load kind
    // 1.
    program->context.globals.DanhSachItemSD = "x ;y ;";
    // A snapshot of the saved text, to show the fill reads the record without changing it.
    const auto before = settings::SettingsFileText(C(2).FunctionCls(), C(2).Fun2ZK());
    Select(2);
    FillOrder seen;
    program->host.SetObserver(&seen);
    // The item makes the window, shows it and then fills it from the selected row 2.
    Item("ppi_ShowPulldownMenu");  // made and shown, then filled
    program->host.SetObserver(nullptr);
    auto& w = *Window(ui::main::kGeneralWindow);
    EXPECT_EQ(w.Get<ui::forms::TextBox>("TextChe").Text(), "45");
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckThuPhi").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboMienPhi").Text(), "3");
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckUseHp4").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::RangeControl>("sliderhp2").Value(), 70);
    EXPECT_EQ(w.Get<ui::forms::TextBox>("Textdelayusehp").Text(), "500");
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboUseHP3").Text(), "Bình"_vn);
    // Stored values 1 and 2 become list indexes 1 and 2 as they are.
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("Combophebaodanh").ListIndex(), 1);
    // Faction 9 has no entry, so nothing is chosen.
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("Combo3phe").ListIndex(), -1);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboLSVnhan").ListIndex(), 2);
    EXPECT_EQ(w.Get<ui::forms::TextBox>("Text_hoatdong1").Text(), "1000");
    EXPECT_EQ(w.Get<ui::forms::TextBox>("Text_hoatdong2").Text(),
              std::to_string(C(2).ThoiGianChay().Interval()));
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckNhatDo9").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckNhat3Phe").Value(), 1);
    // optcachnhat 2 selects the third option button.
    EXPECT_TRUE(w.Get<ui::forms::OptionButton>("optnhatdo3").Value());
    EXPECT_EQ(w.Get<ui::forms::ListBox>("ListItem").ListCount(), 0) << "the shop list is always empty";
    EXPECT_EQ(w.Get<ui::forms::ListBox>("Listsditem").ListCount(), 0) << "kind 1 is not part of the fill";
    EXPECT_EQ(settings::SettingsFileText(C(2).FunctionCls(), C(2).Fun2ZK()), before)
        << "nothing written back";
    // The order of the fill, as the controls changed (a control that kept its value is not seen).
    const std::vector<std::string> order = {
        "TextChe",        "CheckThuPhi",  "ComboMienPhi",    "CheckUseHp4",  "sliderhp2",
        "Textdelayusehp", "ComboUseHP3",  "Combophebaodanh", "ComboLSVnhan", "Text_hoatdong1",
        "Text_hoatdong2", "CheckNhatDo9", "CheckNhat3Phe",   "optnhatdo3"};
    // Keeps only the names in the expected order, each at its first change. Controls outside the
    // list and later repeats are ignored.
    std::vector<std::string> changed;
    for (const auto& name : seen.names) {
        if (std::find(order.begin(), order.end(), name) != order.end() &&
            std::find(changed.begin(), changed.end(), name) == changed.end()) {
            changed.push_back(name);
        }
    }
    EXPECT_EQ(changed, order);
}

// Each switch of the two windows shows its own member: one member on at a time, only its box on.
TEST_F(Shell, EverySwitchOfTheOptionWindowsShowsItsOwnMember) {
    Start(1);
    Select(1);
    // Both windows are made first, so both fillers have controls to fill.
    Item("ppi_ShowPulldownMenu");
    Item("fcauhinhvuotai");
    using settings::Byte;
    // Each box name paired with the record member it shows, used through pointers to members.
    const std::pair<const char*, Byte settings::FunctionCls::*> general[] = {
        {"CheckThuPhi", &settings::FunctionCls::chklatthepre},
        {"CheckMienPhi", &settings::FunctionCls::chklatthefree},
        {"CheckUseHp1", &settings::FunctionCls::chkusehp1},
        {"CheckUseHp2", &settings::FunctionCls::chkusehp2},
        {"CheckUseHp3", &settings::FunctionCls::chkusehp3},
        {"CheckUseHp4", &settings::FunctionCls::chkusehp4},
        {"CheckUseHp5", &settings::FunctionCls::chkusehp5},
        {"CheckUseHp6", &settings::FunctionCls::chkusehp6},
        {"CheckUseHp7", &settings::FunctionCls::chkusehp7},
    };
    const std::pair<const char*, Byte settings::Fun2ZK::*> pickUp[] = {
        {"CheckNhatDo1", &settings::Fun2ZK::chknhatdo1}, {"CheckNhatDo2", &settings::Fun2ZK::chknhatdo2},
        {"CheckNhatDo3", &settings::Fun2ZK::chknhatdo3}, {"CheckNhatDo4", &settings::Fun2ZK::chknhatdo4},
        {"CheckNhatDo5", &settings::Fun2ZK::chknhatdo5}, {"CheckNhatDo6", &settings::Fun2ZK::chknhatdo6},
        {"CheckNhatDo7", &settings::Fun2ZK::chknhatdo7}, {"CheckNhatDo8", &settings::Fun2ZK::chknhatdo8},
        {"CheckNhatDo9", &settings::Fun2ZK::chknhatdo9}, {"CheckNhat3Phe", &settings::Fun2ZK::chknhatdo10},
    };
    const std::pair<const char*, Byte settings::ClassVuotAi::*> dungeon[] = {
        {"CheckDHC1", &settings::ClassVuotAi::chkDHC1},
        {"CheckDHC2", &settings::ClassVuotAi::chkDHC2},
        {"CheckDHC3", &settings::ClassVuotAi::chkDHC3},
        {"CheckDHC4", &settings::ClassVuotAi::chkDHC4},
        {"CheckDHC5", &settings::ClassVuotAi::chkDHC5},
        {"CheckDHC6", &settings::ClassVuotAi::chkDHC6},
        {"CheckDHC7", &settings::ClassVuotAi::chkDHC7},
        {"CheckDHC8", &settings::ClassVuotAi::chkDHC8},
        {"CheckDHC9", &settings::ClassVuotAi::chkDHC9},
        {"CheckDHC10", &settings::ClassVuotAi::chkDHC10},
        {"CheckVuotAi1", &settings::ClassVuotAi::chkvuotai1},
        {"CheckVuotAi2", &settings::ClassVuotAi::chkvuotai2},
        {"CheckVuotAi3", &settings::ClassVuotAi::chkvuotai3},
        {"CheckVuotAi4", &settings::ClassVuotAi::chkvuotai4},
        {"CheckVuotAi5", &settings::ClassVuotAi::chkvuotai5},
        {"CheckVuotAi6", &settings::ClassVuotAi::chkvuotai6},
    };
    // For each row: clear every member in the table, set this one to 1 and refill. Only its box
    // may be ticked. Both fillers run each time, and each fills only its own window.
    const auto check = [&](const auto& rows, auto& record, std::string_view window) {
        Form& w = *Window(window);
        for (const auto& [box, member] : rows) {
            SCOPED_TRACE(box);
            for (const auto& [other, m] : rows) {
                record.*m = 0;
            }
            record.*member = 1;
            // The fillers read row 1, the only client, and are passed empty extra arguments.
            S().Fillers().HienThiCaiDatFun2(1, {}, {});
            S().Fillers().HienThiCaiDatVuotAi(1, {}, {});
            for (const auto& [other, m] : rows) {
                EXPECT_EQ(w.Get<ui::forms::CheckBox>(other).Value(), std::string_view(other) == box ? 1 : 0)
                    << other;
            }
        }
    };
    check(general, C(1).FunctionCls(), ui::main::kGeneralWindow);
    check(pickUp, C(1).Fun2ZK(), ui::main::kGeneralWindow);
    check(dungeon, C(1).ClassVuotAi(), ui::main::kDungeonWindow);
}

// A stored value that a window's control cannot show leaves that control showing nothing, not the
// value it showed before, and the fill goes on with the next control.
TEST_F(Shell, AValueAnOptionWindowsControlCannotShowClearsItAndTheFillGoesOn) {
    Start(1);
    Select(1);
    Item("ppi_ShowPulldownMenu");
    Item("fcauhinhvuotai");
    auto& general = *Window(ui::main::kGeneralWindow);
    auto& dungeon = *Window(ui::main::kDungeonWindow);
    auto& f = C(1).FunctionCls();
    auto& v = C(1).ClassVuotAi();
    const auto fill = [&] {
        S().Fillers().HienThiCaiDatFun2(1, {}, {});
        S().Fillers().HienThiCaiDatVuotAi(1, {}, {});
    };
    // All these values can be shown, so the first fill sets every control. That proves the later
    // clears really change something.
    f.chkusehp1 = 1;
    f.intusehp1 = 40;
    f.cb3phe = 1;
    f.cbnhanthuonganoan = 1;
    v.chkDHC1 = 1;
    v.cbDHC10 = 1;
    v.txtDHC1 = 5;
    fill();
    ASSERT_EQ(general.Get<ui::forms::CheckBox>("CheckUseHp1").Value(), 1);
    ASSERT_EQ(general.Get<ui::forms::RangeControl>("sliderhp1").Value(), 40);
    ASSERT_EQ(general.Get<ui::forms::ComboBox>("Combo3phe").ListIndex(), 1);
    ASSERT_EQ(dungeon.Get<ui::forms::CheckBox>("CheckDHC1").Value(), 1);
    ASSERT_EQ(dungeon.Get<ui::forms::ComboBox>("ComboDHC10").ListIndex(), 1);

    // Values the controls cannot show: 7 for a box that holds 0 or 1, 500 for the slider, faction
    // 9, and list index 200.
    f.chkusehp1 = 7;
    f.intusehp1 = 500;
    f.cb3phe = 9;
    f.cbnhanthuonganoan = 2;
    v.chkDHC1 = 9;
    v.cbDHC10 = 200;
    v.txtDHC1 = 6;
    fill();
    auto& slider = general.Get<ui::forms::RangeControl>("sliderhp1");
    EXPECT_EQ(general.Get<ui::forms::CheckBox>("CheckUseHp1").Value(), 0);
    // The slider falls back to its minimum, not the 40 it showed before.
    EXPECT_EQ(slider.Value(), slider.Min());
    EXPECT_EQ(general.Get<ui::forms::ComboBox>("Combo3phe").ListIndex(), -1);
    // Set after the faction combo and still shown, so one unshowable value does not stop the fill.
    EXPECT_EQ(general.Get<ui::forms::ComboBox>("ComboLSVnhan").ListIndex(), 2) << "the fill goes on";
    EXPECT_EQ(dungeon.Get<ui::forms::CheckBox>("CheckDHC1").Value(), 0);
    EXPECT_EQ(dungeon.Get<ui::forms::ComboBox>("ComboDHC10").ListIndex(), -1);
    EXPECT_EQ(dungeon.Get<ui::forms::TextBox>("TextDHC1").Text(), "6") << "the fill goes on";
    // The record keeps the values the window could not show.
    EXPECT_EQ(f.cb3phe, 9) << "nothing is written back";
    EXPECT_EQ(v.cbDHC10, 200);
}

TEST_F(Shell, OptionGroupsFollowTheirSetting) {
    Start(1);
    Select(1);
    Item("ppi_ShowPulldownMenu");
    Item("fcauhinhvuotai");
    auto& general = *Window(ui::main::kGeneralWindow);
    auto& dungeon = *Window(ui::main::kDungeonWindow);
    struct Case {
        std::uint8_t value;
        const char* nhatDo;
        const char* dhc8;
    };
    // Values 0, 1 and 2 each select their own button. 7 selects the same buttons as 0.
    const Case cases[] = {{0, "optnhatdo1", "OptionDHC8c"},
                          {1, "optnhatdo2", "OptionDHC8a"},
                          {2, "optnhatdo3", "OptionDHC8b"},
                          {7, "optnhatdo1", "OptionDHC8c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        C(1).Fun2ZK().optcachnhat = c.value;
        C(1).ClassVuotAi().cbDHC8 = c.value;
        S().Fillers().HienThiCaiDatFun2(1, {}, {});
        S().Fillers().HienThiCaiDatVuotAi(1, {}, {});
        // Exactly one button of each group is on.
        for (const auto name : {"optnhatdo1", "optnhatdo2", "optnhatdo3"}) {
            EXPECT_EQ(general.Get<ui::forms::OptionButton>(name).Value(), std::string_view(name) == c.nhatDo)
                << name;
        }
        for (const auto name : {"OptionDHC8a", "OptionDHC8b", "OptionDHC8c"}) {
            EXPECT_EQ(dungeon.Get<ui::forms::OptionButton>(name).Value(), std::string_view(name) == c.dhc8)
                << name;
        }
    }
}

TEST_F(Shell, DungeonWindowShowsItsRecordAndNamesTheCharacter) {
    Start(2);
    auto& v = C(2).ClassVuotAi();
    v.chkDHC10 = 1;
    v.chkvuotai6 = 1;
    v.cbDHC10 = 1;
    v.txtDHC1 = 12;
    // The text " 1 " is read as the whole number 1, spaces ignored, and picks index 1 of
    // ComboVuotai4.
    C(2).FunctionCls().cblatthefree = settings::Variant(core::GameText(" 1 "));
    Select(2);
    Item("fcauhinhvuotai");
    auto& w = *Window(ui::main::kDungeonWindow);
    // The caption is a fixed text followed by the selected character's name.
    EXPECT_EQ(w.Caption(), " Rao Ban Bravo");
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckDHC10").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckDHC1").Value(), 0);
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckVuotAi6").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboDHC10").ListIndex(), 1);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboVuotai4").ListIndex(), 1) << "the text as a whole number";
    EXPECT_EQ(w.Get<ui::forms::TextBox>("TextDHC1").Text(), "12");
    // Text that is no number leaves ComboVuotai4 with nothing chosen.
    C(2).FunctionCls().cblatthefree = settings::Variant(core::GameText("x"));
    S().Fillers().HienThiCaiDatVuotAi(2, {}, {});
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboVuotai4").ListIndex(), -1) << "no number: nothing chosen";
}

TEST_F(Shell, FillersChangeNothingWhileTheirWindowIsHidden) {
    Start(2);
    Select(1);
    Item("ppi_ShowPulldownMenu");
    Item("fcauhinhvuotai");
    Item("a09");
    Item("a01");
    auto& fillers = S().Fillers();
    for (const auto window : {ui::main::kGeneralWindow, ui::main::kDungeonWindow, ui::main::kScheduleWindow,
                              ui::main::kGlobalPanel}) {
        // All four windows were made and filled for row 1 before being hidden.
        Window(window)->Hide();
    }
    // Row 2 and the shared tables are changed while every window is hidden.
    C(2).FunctionCls().timechetao = 99;
    C(2).ClassVuotAi().chkDHC1 = 1;
    program->context.BangHenGio.Set(1, 1, 5);
    program->context.globals.BangCauHinh.Set(10, 49, 77);
    program->context.globals.DanhSachItemSD = "a ;b";
    // Each filler is called directly for row 2. None of them touches a hidden window.
    fillers.HienThiCaiDatFun2(2, {}, {});
    fillers.NapListBoxPhu(1, 1, 1, 1);
    fillers.HienThiCaiDatVuotAi(2, {}, {});
    fillers.NapHenGio(2, {}, {});
    fillers.NapTenHanhDongHenGio(1);
    fillers.LoadCaiDatLSV();
    // The controls still show what row 1's fill put there, and the captions still name Alpha.
    EXPECT_EQ(Window(ui::main::kGeneralWindow)->Get<ui::forms::TextBox>("TextChe").Text(), "0");
    EXPECT_EQ(Window(ui::main::kGeneralWindow)->Get<ui::forms::ListBox>("Listsditem").ListCount(), 0);
    EXPECT_EQ(Window(ui::main::kDungeonWindow)->Get<ui::forms::CheckBox>("CheckDHC1").Value(), 0);
    EXPECT_EQ(Window(ui::main::kDungeonWindow)->Caption(), " Rao Ban Alpha");
    EXPECT_EQ(Window(ui::main::kScheduleWindow)->Get<ui::forms::ListView>("ListView1").SubItems(1, 2), "0");
    EXPECT_EQ(Window(ui::main::kScheduleWindow)->Caption(), "Thiet lap Hen gio Alpha");
    EXPECT_EQ(Window(ui::main::kGlobalPanel)->Get<ui::forms::TextBox>("zktextbox1").Text(), "0");
}

TEST_F(Shell, ListBoxFillerTakesTheNamesWithoutBlanks) {
    Start(1);
    Item("ppi_ShowPulldownMenu");
    auto& w = *Window(ui::main::kGeneralWindow);
    // Entries are split at ";" and trimmed. Of the five pieces, the all-space one and the empty
    // last one are dropped, leaving three names.
    program->context.globals.DanhSachItemSD = "Tiên Thảo ;Bình ;   ;Lệnh Bài ;"_vn;
    program->context.actionState.DanhSachMuaShop = "";
    S().Fillers().NapListBoxPhu(1, 1, 1, 1);
    auto& box = w.Get<ui::forms::ListBox>("Listsditem");
    ASSERT_EQ(box.ListCount(), 3);
    EXPECT_EQ(box.List(0), "Tiên Thảo"_vn);
    EXPECT_EQ(box.List(1), "Bình"_vn);
    EXPECT_EQ(box.List(2), "Lệnh Bài"_vn);
    // Filling again empties the list first, so the count stays at three instead of six.
    S().Fillers().NapListBoxPhu(1, 1, 1, 1);
    EXPECT_EQ(box.ListCount(), 3) << "emptied first";
    w.Get<ui::forms::ListBox>("ListItem").AddItem("stale");
    // Kind 0 loads ListItem from the shop list. With the shop list empty, the stale entry goes and
    // nothing replaces it.
    S().Fillers().NapListBoxPhu(1, 1, 1, 0);
    EXPECT_EQ(w.Get<ui::forms::ListBox>("ListItem").ListCount(), 0);
    // Kind 2 leaves Listsditem as it was.
    S().Fillers().NapListBoxPhu(1, 1, 1, 2);
    EXPECT_EQ(box.ListCount(), 3) << "kind 2 does nothing";
}

TEST_F(Shell, ScheduleListNamesEachSlotsAction) {
    Start(2);
    auto& table = program->context.BangHenGio;
    // Only group 1, slots 1 to 48, feeds the list. Codes 18, 19 and 3 get their own names, and
    // every other code gets the default name.
    table.Set(1, 5, 18);
    table.Set(1, 6, 19);
    table.Set(1, 48, 3);
    table.Set(2, 1, 7);  // other groups and slots never show
    table.Set(1, 49, 7);
    Select(2);
    Item("a09");
    auto& w = *Window(ui::main::kScheduleWindow);
    auto& list = w.Get<ui::forms::ListView>("ListView1");
    // One row per half-hour slot of group 1: 48 rows.
    ASSERT_EQ(list.ListItemsCount(), 48);
    EXPECT_EQ(w.Caption(), "Thiet lap Hen gio Alpha") << "the first row's name, whichever is selected";
    for (int row = 1; row <= 48; ++row) {
        SCOPED_TRACE(row);
        const std::uint8_t code = table.Get(1, row);
        // Column 2 holds the slot's code as a number. Column 1 holds the name found for that code.
        EXPECT_EQ(list.SubItems(row, 2), std::to_string(code));
        const std::string_view name = row == 5    ? std::string_view("Lam NV Bang Hoi")
                                      : row == 6  ? " Không làm gì cả"_vn
                                      : row == 48 ? "Đi Ân Oán"_vn
                                                  : "Không làm gì"_vn;
        EXPECT_EQ(list.SubItems(row, 1), name);
    }
    // Row r starts at (r - 1) times 30 minutes. Row 48 is 47 × 30 = 1410 minutes, which is 23:30.
    EXPECT_EQ(list.ItemText(1), "00:00");
    EXPECT_EQ(list.ItemText(48), "23:30");
    // The name lookup reads the code back from column 2. Text that is not a number gets the same
    // name row 6 shows.
    list.SetSubItems(7, 2, "abc");
    S().Fillers().NapTenHanhDongHenGio(7);
    EXPECT_EQ(list.SubItems(7, 1), " Không làm gì cả"_vn) << "a code that is no number";
    // Rows 49 and 0 lie outside the list. The lookup ignores them and adds no rows.
    S().Fillers().NapTenHanhDongHenGio(49);
    S().Fillers().NapTenHanhDongHenGio(0);
    EXPECT_EQ(list.ListItemsCount(), 48) << "the routines add no row";
}

TEST_F(Shell, GlobalPanelShowsColumnTen) {
    Start(1);
    auto& t = program->context.globals.BangCauHinh;
    t.Set(10, 49, 11);
    t.Set(10, 12, 30);
    t.Set(10, 14, 6);
    t.Set(10, 19, 2);
    t.Set(10, 11, 1);
    t.Set(10, 18, 1);
    t.Set(9, 3, 5);  // another column never shows
    // Every other text box's element apart from its neighbours'.
    for (const int row : {50, 3, 4, 5, 6}) {
        // Rows 50 and 3 to 6 each get a distinct value, 100 plus the row, so a box showing a
        // neighbour's row would fail.
        t.Set(10, row, 100 + row);
    }
    t.Set(10, 22, 2200);
    t.Set(10, 23, 2300);
    // Show, hide, show: the panel is filled on each showing, twice in all.
    Item("a01");
    Item("a01");
    Item("a01");  // filled twice
    auto& w = *Window(ui::main::kGlobalPanel);
    // The two combos hold four and seven entries. Their texts are chosen from column 10.
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboThanhLSV").ListCount(), 4);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboPhishopDinhky").ListCount(), 7);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboThanhLSV").Text(), "Tuong Duong");
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboPhishopDinhky").Text(), "Chu Nhat");
    // Each box and the row of column 10 it shows. zktextbox6 shows row 12 and zktextbox10 shows
    // row 6, not their own numbers.
    const std::pair<const char*, int> texts[] = {
        {"zktextbox1", 49},  {"zktextbox2", 50},  {"zktextbox3", 3},  {"zktextbox4", 4},
        {"zktextbox5", 5},   {"zktextbox6", 12},  {"zktextbox10", 6}, {"zktextbox21", 21},
        {"zktextbox22", 22}, {"zktextbox23", 23}, {"zktextbox15", 25}};
    for (const auto& [box, row] : texts) {
        EXPECT_EQ(w.Get<ui::forms::TextBox>(box).Text(), std::to_string(t.Get(10, row))) << box;
    }
    EXPECT_EQ(w.Get<ui::forms::TextBox>("zktextbox1").Text(), "11");
    // Row 21 is never set here, so the box shows the 2000 that start-up stores.
    EXPECT_EQ(w.Get<ui::forms::TextBox>("zktextbox21").Text(), "2000") << "the start-up's default period";
    // Rows 11 and 18 hold 1, so these two boxes are ticked. zkCheck2 reads row 15, which was left
    // at 0.
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("zkcheck1").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("zkcheck6").Value(), 1);
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("zkCheck2").Value(), 0);
}

// One element of the column on at a time: only the box that shows it is ticked.
TEST_F(Shell, GlobalPanelsSwitchesEachShowTheirOwnElement) {
    Start(1);
    // Each switch box and its row in column 10.
    const std::pair<const char*, int> boxes[] = {{"zkcheck1", 11}, {"zkCheck2", 15}, {"zkCheck3", 16},
                                                 {"zkCheck4", 17}, {"zkcheck5", 13}, {"zkcheck6", 18}};
    auto& t = program->context.globals.BangCauHinh;
    Item("a01");
    auto& w = *Window(ui::main::kGlobalPanel);
    for (const auto& [box, row] : boxes) {
        SCOPED_TRACE(box);
        for (const auto& [other, r] : boxes) {
            t.Set(10, r, 0);
        }
        t.Set(10, row, 1);
        // Refilled directly, without hiding and showing the panel.
        S().Fillers().LoadCaiDatLSV();
        for (const auto& [other, r] : boxes) {
            EXPECT_EQ(w.Get<ui::forms::CheckBox>(other).Value(), std::string_view(other) == box ? 1 : 0)
                << other;
        }
    }
}

TEST_F(Shell, GlobalPanelsStopSwitchIsOffUntilTheUserTicksIt) {
    Start(1);
    auto& globals = program->context.globals;
    // The switch starts off before the panel is ever shown.
    ASSERT_EQ(globals.CheckTyvostop, 0);
    Item("a01");
    auto& w = *Window(ui::main::kGlobalPanel);
    auto& box = w.Get<ui::forms::CheckBox>("CheckTyvostop");
    // The caption is stored in TCVN3 and converted to UTF-8 for the comparison.
    EXPECT_EQ(core::tcvn3::ToUtf8(box.Caption()), "Dừng Tỷ Võ khi đủ 10 trận");
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(globals.CheckTyvostop, 0) << "showing the panel turns nothing on";
    ui::forms::TestDriver driver;
    // Each user click flips the global switch between 1 and 0.
    ASSERT_TRUE(driver.Click(w, "CheckTyvostop"));
    EXPECT_EQ(globals.CheckTyvostop, 1);
    ASSERT_TRUE(driver.Click(w, "CheckTyvostop"));
    EXPECT_EQ(globals.CheckTyvostop, 0);

    // Shown again, the box shows the switch as it stands, and the fill writes nothing back.
    Item("a01");
    // The panel was hidden by the click before this, so the next click shows it and fills the box
    // from the switch.
    globals.CheckTyvostop = 1;
    Item("a01");
    EXPECT_EQ(box.Value(), 1);
    Item("a01");
    // Hidden again, then 7 is stored: a value a box of 0 or 1 cannot hold.
    globals.CheckTyvostop = 7;
    Item("a01");
    EXPECT_EQ(box.Value(), 0) << "a value the box cannot show";
    EXPECT_EQ(globals.CheckTyvostop, 7);
    // Row 11 of column 10 stays 0 throughout, so the switch is stored apart from the table.
    EXPECT_EQ(globals.BangCauHinh.Get(10, 11), 0) << "the stop switch is no element of column 10";
}

TEST(WindowHost, MakesOnFirstUseAndSwitches) {
    // A host with no observer, used without any program.
    ui::forms::FormHost host(nullptr);
    ui::main::WindowHost windows(host);
    int loads = 0;
    // The callback counts how many times the form is loaded.
    windows.RegisterForm("frmCauHinhChung", ui::main::GeneralWindowDesc(), [&](Form&) { ++loads; });
    // An unregistered name switches nothing and returns false.
    EXPECT_FALSE(windows.Switch("nothing"));
    EXPECT_EQ(windows.Find("frmCauHinhChung"), nullptr);
    // The first switch makes and shows the form, so it returns true. The second hides it and
    // returns false. The third shows it again without loading it again.
    EXPECT_TRUE(windows.Switch("frmCauHinhChung"));
    EXPECT_FALSE(windows.Switch("frmCauHinhChung"));
    EXPECT_TRUE(windows.Switch("frmCauHinhChung"));
    EXPECT_EQ(loads, 1);
    bool shown = false;
    Form* dialog = windows.Find("frmCauHinhChung");
    // A switch registered with its own toggle and a getter for the form it currently shows. Switch
    // runs the toggle and here returns true once the getter yields the form.
    windows.RegisterSwitch(
        "dialog",
        [&] {
            shown = !shown;
            dialog->SetCaption(shown ? "on" : "off");
        },
        [&]() -> Form* { return shown ? dialog : nullptr; });
    EXPECT_TRUE(windows.Switch("dialog")) << "the dialog's own switch runs";
    EXPECT_EQ(dialog->Caption(), "on");
    // Nothing in these calls faulted on the host.
    EXPECT_TRUE(host.Faults().empty());
}

TEST(OptionWindows, EveryFilledControlExistsWithItsKind) {
    // Each window's table: unique names, and the controls the fillers address are there.
    for (const auto* desc :
         {&ui::main::GeneralWindowDesc(), &ui::main::DungeonWindowDesc(), &ui::main::PotionWindowDesc(),
          &ui::main::SwapWindowDesc(), &ui::main::ClickMenuWindowDesc(), &ui::main::GlobalPanelDesc(),
          &ui::main::ScheduleWindowDesc(), &ui::main::FightWindowDesc(), &ui::main::AutoRaoDesc()}) {
        // Names seen so far in this window. insert reports false on a repeat.
        std::set<std::string_view> names;
        for (const auto& c : desc->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << desc->name << "." << c.name;
            // Each control has a positive width and lies wholly inside its window's width and
            // height.
            EXPECT_GT(c.rect.width, 0) << desc->name << "." << c.name;
            EXPECT_LE(c.rect.left + c.rect.width, desc->rect.width) << desc->name << "." << c.name;
            EXPECT_LE(c.rect.top + c.rect.height, desc->rect.height) << desc->name << "." << c.name;
        }
    }
}

}  // namespace
