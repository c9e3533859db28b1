// The auto configuration dialog: its first opening, the "Update" width rules, "Thit lap ND", the
// rows the bulk buttons act on, "Load", and the list refresh following the switches.
#include "ui/dialogs/cau_hinh_auto.h"

#include <gtest/gtest.h>

#include "settings/save_paths.h"
#include "settings/settings_files.h"
#include "tests/ui/dialogs/dialog_fixture.h"

using namespace std::chrono_literals;
using ui::forms::CheckBox;
using ui::forms::ComboBox;

namespace {

class AutoDialog : public dialogs_test::DialogProgram {
  protected:
    ui::forms::Form& Open() {
        dialog.Switch();
        EXPECT_NE(dialog.Form(), nullptr);
        return *dialog.Form();
    }
    std::int32_t Table(int c, int r) { return program.context.globals.BangCauHinh.Get(c, r); }
    void Tick(ui::forms::Form& form, std::string_view box, bool on) {
        auto& b = form.Get<CheckBox>(box);
        if ((b.Value() != 0) != on) {
            ASSERT_TRUE(driver.Click(form, box)) << box;
        }
    }
    std::vector<int> Widths() {
        std::vector<int> w;
        for (int c = 1; c <= List().ColumnCount(); ++c) {
            w.push_back(List().ColumnWidth(c));
        }
        return w;
    }

    ui::dialogs::CauHinhAuto dialog{ctx};
};

const std::vector<std::string> kDisplayBoxes = {
    "Check1",  "Check2",  "Check3",  "Check4",  "Check5",  "Check6",  "Check7",  "Check8", "Check9",
    "Check10", "Check11", "Check12", "Check20", "Check21", "Check22", "Check23", "Check24"};

TEST_F(AutoDialog, FirstOpeningShowsTheStartSwitches) {
    auto& form = Open();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Popup());
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(form.Get<CheckBox>("Check" + std::to_string(k)).Value(), 1) << k;
    }
    for (const char* box :
         {"Check11", "Check12", "Check20", "Check21", "Check22", "Check23", "Check24", "CheckND1", "CheckND5",
          "Checknd9", "Checkreset", "Checka1", "Checka2", "Checka3"}) {
        EXPECT_EQ(form.Get<CheckBox>(box).Value(), 0) << box;
    }
    auto& one = form.Get<ComboBox>("ComboHienthi1");
    EXPECT_EQ(one.ListCount(), 13);
    EXPECT_EQ(one.ListIndex(), 0);
    EXPECT_EQ(core::tcvn3::ToUtf8(one.List(0)), "Số trận TMT");
    EXPECT_EQ(one.List(12), "Trang Thai Add Code");
    auto& two = form.Get<ComboBox>("ComboHienthi2");
    EXPECT_EQ(two.ListCount(), 8);
    EXPECT_EQ(two.ListIndex(), 0);
    EXPECT_EQ(core::tcvn3::ToUtf8(two.List(2)), "Đồng tế chi nguyên");
    auto& kieu = form.Get<ComboBox>("combokieudang");
    EXPECT_EQ(kieu.Text(), "Combo1");
    EXPECT_EQ(kieu.ListIndex(), -1);
    EXPECT_EQ(kieu.ListCount(), 3);
    EXPECT_EQ(form.Get<ui::forms::TabControl>("SSTab1").Tab(), 0);
    EXPECT_EQ(form.Width(), 7905);
    EXPECT_EQ(form.Height(), 6645);
    EXPECT_EQ(core::tcvn3::ToUtf8(form.Get<ui::forms::Control>("Frame1").Caption()),
              "Hiển thị thông tin trên listview nhân  vật chính");
}

TEST_F(AutoDialog, SwitchHidesAndShowsWithTheControlsAsTheUserLeftThem) {
    auto& form = Open();
    Tick(form, "Check3", false);
    driver.Click(form, "Command7");  // sets (7, 11) without touching the boxes
    dialog.Switch();
    EXPECT_FALSE(form.Visible());
    dialog.Switch();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Get<CheckBox>("Check3").Value(), 0);
    EXPECT_EQ(form.Get<CheckBox>("Check11").Value(), 0);
    EXPECT_EQ(Table(7, 11), 1);
    driver.Click(form, "Image1");
    EXPECT_FALSE(form.Visible());
    dialog.Switch();
    driver.Click(form, "CloseMark");
    EXPECT_FALSE(form.Visible()) << "the title band's close mark hides it too";
}

class AutoDialogPlace : public AutoDialog {
  protected:
    int LeftOn(int screenTwips, int mainWidth) {
        auto screen = program.host.Screen();
        screen.widthTwips = screenTwips;
        program.host.SetScreen(screen);
        auto& main = program.window.Form();
        main.Move({main.Left(), main.Top(), mainWidth, main.Height()});
        auto& form = Open();
        EXPECT_EQ(form.Top(), 0);
        return form.Left();
    }
};

TEST_F(AutoDialogPlace, OpensDirectlyLeftOfTheMainWindow) {
    EXPECT_EQ(LeftOn(1920 * 15, 11600), 1920 * 15 - 11600 - 7905);
}

TEST_F(AutoDialogPlace, NeverOpensOffTheScreensLeftEdge) {
    EXPECT_EQ(LeftOn(1280 * 15, 11600), 0);
}

TEST_F(AutoDialog, UpdateSizesEachColumnByItsSwitchAndLeavesTheRest) {
    auto& form = Open();
    for (const auto& box : kDisplayBoxes) {
        Tick(form, box, true);
    }
    const auto before = Widths();
    const int listWidth = List().Width();
    const int mainWidth = program.window.Form().Width();
    for (const auto& rule : ui::dialogs::kUpdateWidths) {
        const std::string box = "Check" + std::to_string(rule.row);
        Tick(form, box, false);
        ASSERT_TRUE(driver.Click(form, "UniButton3"));
        for (const auto& other : ui::dialogs::kUpdateWidths) {
            EXPECT_EQ(List().ColumnWidth(other.column), other.row == rule.row ? 0 : other.widthOn)
                << box << " column " << other.column;
        }
        EXPECT_EQ(Table(7, rule.row), 0) << box;
        Tick(form, box, true);
    }
    for (const auto& box : kDisplayBoxes) {
        Tick(form, box, false);
    }
    driver.Click(form, "UniButton3");
    const auto after = Widths();
    for (int c = 1; c <= List().ColumnCount(); ++c) {
        EXPECT_EQ(after[c - 1], c >= 3 && c <= 11 ? 0 : before[c - 1]) << c;
    }
    EXPECT_EQ(List().Width(), listWidth);
    EXPECT_EQ(program.window.Form().Width(), mainWidth);
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27, 28, 29}) {
        EXPECT_EQ(Table(7, r), 0) << r;
    }
}

TEST_F(AutoDialog, SwitchesChangeNothingUntilUpdateAndCountersTakeTheChosenItem) {
    auto& form = Open();
    const auto widths = Widths();
    Tick(form, "Check5", false);
    Tick(form, "Check11", true);
    driver.Choose(form, "ComboHienthi1", 4);
    driver.Choose(form, "ComboHienthi2", 6);
    EXPECT_EQ(Table(7, 5), 1);
    EXPECT_EQ(Table(7, 11), 0);
    EXPECT_EQ(Table(7, 20), 0);
    EXPECT_EQ(Widths(), widths);
    driver.Click(form, "UniButton3");
    EXPECT_EQ(Table(7, 5), 0);
    EXPECT_EQ(Table(7, 11), 1);
    EXPECT_EQ(Table(7, 20), 4);
    EXPECT_EQ(Table(7, 19), 6);
    EXPECT_EQ(List().ColumnWidth(8), 0);
    EXPECT_EQ(List().ColumnWidth(10), 1440);
    driver.Type(form, "ComboHienthi1", "typed");
    driver.Type(form, "ComboHienthi2", "typed");
    driver.Click(form, "UniButton3");
    EXPECT_EQ(Table(7, 20), -1);
    EXPECT_EQ(Table(7, 19), -1);
    // The ND boxes store at once.
    ASSERT_TRUE(driver.SelectTab(form, "SSTab1", 1));
    ASSERT_TRUE(driver.Click(form, "CheckND3"));
    EXPECT_EQ(Table(6, 3), 1);
    ASSERT_TRUE(driver.SelectTab(form, "SSTab1", 0));
    ASSERT_TRUE(driver.Click(form, "Checkreset"));
    EXPECT_EQ(Table(6, 11), 1);
}

TEST_F(AutoDialog, ThitLapNDSetsItsWidthsAndSwitchesButNotTheBoxes) {
    auto& form = Open();
    const auto before = Widths();
    driver.Click(form, "Command7");
    const std::map<int, int> set = {{4, 840}, {5, 0}, {3, 0},     {6, 0},   {8, 850},
                                    {7, 0},   {9, 0}, {10, 2440}, {11, 900}};
    for (int c = 1; c <= List().ColumnCount(); ++c) {
        const auto it = set.find(c);
        EXPECT_EQ(List().ColumnWidth(c), it != set.end() ? it->second : before[c - 1]) << c;
    }
    EXPECT_EQ(List().Width(), 8655);
    EXPECT_EQ(program.window.Form().Width(), 8655);
    const int nd[9] = {0, 1, 1, 0, 1, 1, 1, 0, 1};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Table(6, k), nd[k - 1]) << k;
    }
    EXPECT_EQ(Table(7, 25), 1);
    EXPECT_EQ(Table(7, 26), 1);
    EXPECT_EQ(Table(7, 27), 1);
    EXPECT_EQ(Table(7, 28), 0);
    EXPECT_EQ(Table(7, 11), 1);
    EXPECT_EQ(Table(7, 20), 7);
    EXPECT_EQ(Table(7, 1), 1);
    EXPECT_EQ(form.Get<CheckBox>("Check11").Value(), 0);
    EXPECT_EQ(form.Get<CheckBox>("CheckND2").Value(), 0);
    driver.Click(form, "UniButton3");
    EXPECT_EQ(Table(7, 11), 0) << "Update stores the unchanged box";
}

class AutoDialogRows : public dialogs_test::DialogProgram {
  protected:
    AutoDialogRows() : DialogProgram(builds::Edition2020(), 3) {}
    ui::dialogs::CauHinhAuto dialog{ctx};
};

TEST_F(AutoDialogRows, ThucHienSetsTheChosenRowsWithTheCrossedBoxes) {
    dialog.Switch();
    auto& form = *dialog.Form();
    ASSERT_EQ(List().ListItemsCount(), 3);
    driver.SelectTab(form, "SSTab1", 1);
    ASSERT_TRUE(driver.Click(form, "Checka1"));  // "Hồi Sinh" -> chkTuHoiSinh
    ASSERT_TRUE(driver.Click(form, "Checka3"));  // "USEHP" -> chkAutoHPMP
    struct Case {
        int choice;  // -1: no item chosen
        bool ticks[3];
        bool chosen[3];
    };
    const Case cases[] = {
        {-1, {true, false, false}, {true, true, true}}, {2, {true, false, true}, {true, true, true}},
        {0, {true, false, true}, {false, true, false}}, {1, {true, false, true}, {true, false, true}},
        {0, {true, true, true}, {false, false, false}}, {1, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        for (int row = 1; row <= 3; ++row) {
            List().SetChecked(row, c.ticks[row - 1]);
            auto& f = Row(row)->FunctionCls();
            f.chkTuHoiSinh = f.chkTuVeThanh = f.chkAutoHPMP = 7;
        }
        auto& kieu = form.Get<ComboBox>("combokieudang");
        if (c.choice >= 0) {
            driver.Choose(form, "combokieudang", c.choice);
        } else {
            ASSERT_EQ(kieu.ListIndex(), -1);
        }
        ASSERT_TRUE(driver.Click(form, "UniButton2"));
        for (int row = 1; row <= 3; ++row) {
            const auto& f = Row(row)->FunctionCls();
            if (c.chosen[row - 1]) {
                EXPECT_EQ(f.chkTuHoiSinh, 1) << c.choice << " row " << row;
                EXPECT_EQ(f.chkTuVeThanh, 0) << c.choice << " row " << row;
                EXPECT_EQ(f.chkAutoHPMP, 1) << c.choice << " row " << row;
            } else {
                EXPECT_EQ(f.chkTuHoiSinh, 7) << c.choice << " row " << row;
                EXPECT_EQ(f.chkTuVeThanh, 7) << c.choice << " row " << row;
                EXPECT_EQ(f.chkAutoHPMP, 7) << c.choice << " row " << row;
            }
        }
    }
}

TEST_F(AutoDialogRows, LoadRestoresTheSavedSettingsOfTheChosenRowsOnly) {
    auto one = Row(1);
    auto two = Row(2);
    auto three = Row(3);
    ASSERT_TRUE(one && two && three);
    for (const auto& c : {one, two}) {
        c->FunctionCls().comboAutoPK = 12;
        c->PK2new().txtsa1a = 4321;
        ASSERT_TRUE(settings::SaveCauHinh(files, {c->FunctionCls(), c->Fun2ZK(), c->PK2new()},
                                          settings::CauHinhKey(c->NampPlr, c->server)));
        c->FunctionCls().comboAutoPK = 0;
        c->PK2new().txtsa1a = 0;
    }
    // A nameless client's key: a file under it must not be read into a nameless character.
    ASSERT_TRUE(settings::SaveCauHinh(files, {one->FunctionCls(), one->Fun2ZK(), one->PK2new()},
                                      settings::CauHinhKey("", three->server)));
    three->NampPlr.clear();
    dialog.Switch();
    auto& form = *dialog.Form();
    driver.SelectTab(form, "SSTab1", 1);
    List().SetChecked(1, true);
    ASSERT_TRUE(driver.Choose(form, "combokieudang", 1));
    ASSERT_TRUE(driver.SelectTab(form, "SSTab1", 0));  // "Load" sits on the first tab
    ASSERT_TRUE(driver.Click(form, "Unibutton5"));
    EXPECT_EQ(one->FunctionCls().comboAutoPK, 12);
    EXPECT_EQ(one->PK2new().txtsa1a, 4321);
    EXPECT_EQ(two->FunctionCls().comboAutoPK, 0) << "row 2 was not chosen";
    driver.SelectTab(form, "SSTab1", 1);
    ASSERT_TRUE(driver.Choose(form, "combokieudang", 2));
    driver.SelectTab(form, "SSTab1", 0);
    ASSERT_TRUE(driver.Click(form, "Unibutton5"));
    EXPECT_EQ(two->PK2new().txtsa1a, 4321);
    EXPECT_EQ(three->PK2new().txtsa1a, 0) << "no name, no load";
    EXPECT_TRUE(balloons.calls.empty());
}

TEST_F(AutoDialogRows, GuiF9NhanVatPostsF9ToTheClearRowsOnly) {
    dialog.Switch();
    List().SetChecked(2, true);
    desk.ClearPosted();
    dialog.GuiF9NhanVat();
    std::vector<platform::WindowId> windows;
    for (const auto& m : desk.Posted()) {
        EXPECT_EQ(m.message, 0x100u);
        EXPECT_EQ(m.wParam, 120u);
        EXPECT_EQ(m.lParam, 0x1C0001);
        windows.push_back(m.window);
    }
    EXPECT_EQ(windows, (std::vector<platform::WindowId>{Row(1)->Hwnd, Row(3)->Hwnd}));
}

TEST_F(AutoDialog, TheListRefreshFollowsTheSwitchesAfterUpdate) {
    auto& form = Open();
    struct Case {
        const char* box;
        int subItem;
    };
    // The map cell is written from the start; the others only once their switch is on.
    for (const Case& c : {Case{"Check5", 7}, Case{"Check20", 11}, Case{"Check22", 13}, Case{"Check23", 15},
                          Case{"Check24", 16}}) {
        const int width = List().ColumnWidth(c.subItem + 1);
        Tick(form, c.box, true);
        driver.Click(form, "UniButton3");
        List().SetSubItems(1, c.subItem, "old");
        desk.AdvanceTime(1100ms);
        EXPECT_NE(List().SubItems(1, c.subItem), "old") << c.box << " on: the refresh writes the cell";
        Tick(form, c.box, false);
        driver.Click(form, "UniButton3");
        List().SetSubItems(1, c.subItem, "old");
        desk.AdvanceTime(1100ms);
        EXPECT_EQ(List().SubItems(1, c.subItem), "old") << c.box << " off: the cell keeps its text";
        if (std::string_view(c.box) != "Check5") {
            EXPECT_EQ(List().ColumnWidth(c.subItem + 1), width) << c.box << " is not hidden";
        }
    }
}

TEST_F(AutoDialog, TheCounterCellFollowsTheChosenCounter) {
    auto& form = Open();
    Tick(form, "Check11", true);
    struct Case {
        int item;
        const char* prefix;  // nullptr: not written
    };
    for (const Case& c : {Case{0, "TMT :"}, Case{1, "TG :"}, Case{2, nullptr}, Case{4, "ĐBH:"},
                          Case{7, nullptr}, Case{12, nullptr}}) {
        driver.Choose(form, "ComboHienthi1", c.item);
        driver.Click(form, "UniButton3");
        List().SetSubItems(1, 9, "old");
        desk.AdvanceTime(1100ms);
        if (c.prefix != nullptr) {
            EXPECT_TRUE(core::tcvn3::ToUtf8(List().SubItems(1, 9)).starts_with(c.prefix))
                << c.item << ": " << List().SubItems(1, 9);
        } else {
            EXPECT_EQ(List().SubItems(1, 9), "old") << c.item;
        }
    }
}

}  // namespace
