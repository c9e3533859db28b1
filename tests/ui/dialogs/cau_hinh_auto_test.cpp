// The auto configuration dialog: its first opening, the "Update" width rules, "Thit lap ND", the
// rows the bulk buttons act on, "Load", and the list refresh following the switches.
#include "ui/dialogs/cau_hinh_auto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "settings/save_paths.h"
#include "settings/settings_files.h"
#include "tests/ui/dialogs/dialog_fixture.h"

using namespace std::chrono_literals;
using ui::forms::CheckBox;
using ui::forms::ComboBox;

namespace {

// Shared fixture for the dialog tests. Each test makes one dialog on the program context, and the
// helpers read the table and the main list that the dialog writes.
class AutoDialog : public dialogs_test::DialogProgram {
  protected:
    // The first Switch creates the form and shows it, so a test calls Open once before it touches
    // any control.
    ui::forms::Form& Open() {
        dialog.Switch();
        EXPECT_NE(dialog.Form(), nullptr);
        return *dialog.Form();
    }
    // The first index is the column. Column 7 holds the display switches and column 6 holds the
    // boxes that store at once.
    std::int32_t Table(int c, int r) { return program.context.globals.BangCauHinh.Get(c, r); }
    // Clicks only when the box's value differs from on, so the state changes through the click
    // handler, as a user's click would. The ASSERT in this void helper leaves only Tick, not the
    // calling test.
    void Tick(ui::forms::Form& form, std::string_view box, bool on) {
        auto& b = form.Get<CheckBox>(box);
        if ((b.Value() != 0) != on) {
            ASSERT_TRUE(driver.Click(form, box)) << box;
        }
    }
    // Entry c - 1 holds the width of column c, because columns are counted from 1.
    std::vector<int> Widths() {
        std::vector<int> w;
        for (int c = 1; c <= List().ColumnCount(); ++c) {
            w.push_back(List().ColumnWidth(c));
        }
        return w;
    }

    // Declared after the base, so the ctx it is built on already exists.
    ui::dialogs::CauHinhAuto dialog{ctx};
};

// Each display box: its element (7, row), and the main-list column "Update" sizes by it with the
// width it gets when on (column 0: none).
struct DisplayBox {
    const char* box;
    int row;
    int column;
    int widthOn;
};
// Rows 1 to 12 and then 25 to 29. Each of the main-list columns 3 to 11 appears exactly once,
// which is why clearing every box and pressing Update zeroes exactly that range. Entries with
// column 0 are skipped by the width checks.
const DisplayBox kDisplay[] = {
    {"Check1", 1, 6, 840}, {"Check2", 2, 4, 840}, {"Check3", 3, 5, 840},     {"Check4", 4, 3, 435},
    {"Check5", 5, 8, 850}, {"Check6", 6, 0, 0},   {"Check7", 7, 7, 850},     {"Check8", 8, 9, 300},
    {"Check9", 9, 0, 0},   {"Check10", 10, 0, 0}, {"Check11", 11, 10, 1440}, {"Check12", 12, 11, 900},
    {"Check20", 25, 0, 0}, {"Check21", 26, 0, 0}, {"Check22", 27, 0, 0},     {"Check23", 28, 0, 0},
    {"Check24", 29, 0, 0},
};

// The boxes that store at once: their element (6, row).
struct StoredBox {
    const char* box;
    // The SSTab1 page that must be selected before the click: tab 1 for the ND boxes in Frame3,
    // tab 0 for Checkreset in Frame1.
    int tab;
    int row;
};
// Rows 1 to 9, then 11. Row 10 has no box, and EachStoredBoxWritesItsElementAtOnce checks that it
// stays 0.
const StoredBox kStored[] = {{"CheckND1", 1, 1}, {"CheckND2", 1, 2},   {"CheckND3", 1, 3}, {"CheckND4", 1, 4},
                             {"CheckND5", 1, 5}, {"CheckND6", 1, 6},   {"CheckND7", 1, 7}, {"CheckND8", 1, 8},
                             {"Checknd9", 1, 9}, {"Checkreset", 0, 11}};

// The window's controls: container, name, kind, caption (decoded), position.
struct Placed {
    const char* parent;
    const char* name;
    ui::forms::Kind kind;
    // Compared after the tcvn3 to UTF-8 decoding, so these strings are written in UTF-8.
    const char* caption;
    ui::forms::Rect rect;
};
using K = ui::forms::Kind;
// Lists every control except SSTab1, which is checked on its own after the loop. A combo's caption
// here is its starting text: combokieudang's "Combo1" is what its Text() shows on first opening.
const Placed kPlaced[] = {
    {"SSTab1",
     "Frame1",
     K::Frame,
     "Hiển thị thông tin trên listview nhân  vật chính",
     {120, 360, 7575, 5415}},
    {"Frame1", "Check1", K::CheckBox, "Thể lực", {360, 480, 1695, 195}},
    {"Frame1", "Check2", K::CheckBox, "HP", {360, 840, 1695, 375}},
    {"Frame1", "Check3", K::CheckBox, "MP", {360, 1320, 1935, 255}},
    {"Frame1", "Check4", K::CheckBox, "Môn Phái", {360, 1800, 2055, 195}},
    {"Frame1", "Check5", K::CheckBox, "Bản Đồ", {360, 2280, 1695, 255}},
    {"Frame1", "Check6", K::CheckBox, "Vàng trong người", {360, 2760, 1815, 255}},
    {"Frame1", "Check20", K::CheckBox, "3 Phe", {360, 3240, 975, 255}},
    {"Frame1", "Check21", K::CheckBox, "Tong Lieu", {360, 3720, 1215, 255}},
    {"Frame1", "Check7", K::CheckBox, "Server", {2160, 360, 2655, 375}},
    {"Frame1", "Check8", K::CheckBox, "Team", {2160, 960, 2175, 255}},
    {"Frame1", "Check9", K::CheckBox, "Tráng thái", {2160, 1320, 2175, 375}},
    {"Frame1", "Check10", K::CheckBox, "Tổ đội", {2160, 1800, 2055, 195}},
    {"Frame1", "Check11", K::CheckBox, "", {2160, 2160, 735, 255}},
    {"Frame1", "ComboHienthi1", K::ComboBox, "", {2520, 2160, 1455, 315}},
    {"Frame1", "Check12", K::CheckBox, "", {2160, 2640, 735, 375}},
    {"Frame1", "ComboHienthi2", K::ComboBox, "", {2520, 2760, 1455, 315}},
    {"Frame1", "Check22", K::CheckBox, "Hanh Dong", {2160, 3240, 1815, 255}},
    {"Frame1", "Check23", K::CheckBox, "Ruong", {2160, 3720, 1335, 195}},
    {"Frame1", "Checkreset", K::CheckBox, "Reset", {4680, 480, 615, 255}},
    {"Frame1", "Checklag", K::CheckBox, "Lag", {4680, 960, 1575, 255}},
    {"Frame1", "Checklag2", K::CheckBox, "Lag2", {4680, 1440, 1335, 255}},
    {"Frame1", "TEXTtime5chang", K::TextBox, "6", {6240, 1560, 615, 285}},
    {"Frame1", "Command7", K::Button, "Thit lap ND", {5520, 2520, 975, 495}},
    {"Frame1", "Check24", K::CheckBox, "PH", {4680, 3240, 1215, 255}},
    {"Frame1", "UniButton4", K::Button, "Ban Dau", {1440, 4440, 855, 495}},
    {"Frame1", "Unibutton5", K::Button, "Load", {2400, 4440, 1215, 495}},
    {"Frame1", "UniButton1", K::Button, "Save", {3720, 4440, 975, 495}},
    {"Frame1", "UniButton3", K::Button, "Update", {4920, 4440, 1095, 495}},
    {"Frame1", "Image1", K::Image, "", {6600, 4440, 780, 465}},
    {"SSTab1", "Frame2", K::Frame, "Thực hiện nhanh các tùy chỉnh", {120, 600, 7455, 2415}},
    {"Frame2", "Checka1", K::CheckBox, "Hồi Sinh", {480, 480, 1335, 255}},
    {"Frame2", "Checka2", K::CheckBox, "Về Thành", {480, 960, 1575, 375}},
    {"Frame2", "Checka3", K::CheckBox, "USEHP", {480, 1560, 1935, 195}},
    {"Frame2", "UniButton2", K::Button, "Thuc Hien", {480, 2040, 1095, 255}},
    {"Frame2", "combokieudang", K::ComboBox, "Combo1", {4440, 360, 2175, 315}},
    {"Frame2", "Command5", K::Button, "Load Cau Hinh", {4560, 1080, 1335, 375}},
    {"SSTab1", "Frame3", K::Frame, "Frame1", {840, 3240, 5415, 2175}},
    {"Frame3", "CheckND1", K::CheckBox, "Tay Song", {360, 240, 1335, 375}},
    {"Frame3", "CheckND2", K::CheckBox, "Mieu Linh", {360, 600, 1335, 375}},
    {"Frame3", "CheckND3", K::CheckBox, "O mong Bo", {360, 960, 1335, 375}},
    {"Frame3", "CheckND4", K::CheckBox, "Tan Lang", {360, 1320, 1335, 375}},
    {"Frame3", "CheckND5", K::CheckBox, "Vuong Mau", {1800, 240, 1335, 375}},
    {"Frame3", "CheckND6", K::CheckBox, "Quang Minh", {1800, 600, 1335, 375}},
    {"Frame3", "CheckND7", K::CheckBox, "Nhi Long Son", {1800, 960, 1335, 375}},
    {"Frame3", "CheckND8", K::CheckBox, "Luong Thuy", {1800, 1320, 1335, 375}},
    {"Frame3", "Checknd9", K::CheckBox, "Duong Trung", {3240, 240, 1335, 375}},
};

// Indexes the description by name. emplace keeps the first control of any repeated name, and at()
// below relies on the preceding contains checks. SCOPED_TRACE names the control in any failure.
TEST(AutoDialogTable, PlacesEveryControlWithItsCaption) {
    const auto& desc = ui::dialogs::CauHinhAutoDesc();
    std::map<std::string_view, const ui::forms::ControlDesc*> byName;
    for (const auto& c : desc.controls) {
        byName.emplace(c.name, &c);
    }
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(byName.contains(p.name));
        const auto& c = *byName.at(p.name);
        EXPECT_EQ(c.parent, p.parent);
        EXPECT_EQ(c.kind, p.kind);
        EXPECT_EQ(core::tcvn3::ToUtf8(c.caption), p.caption);
        EXPECT_EQ(c.rect, p.rect);
    }
    ASSERT_TRUE(byName.contains("SSTab1"));
    // SSTab1's caption is compared raw, without decoding: one '|'-separated entry per tab.
    EXPECT_EQ(byName.at("SSTab1")->rect, (ui::forms::Rect{0, 720, 7935, 5895}));
    EXPECT_EQ(byName.at("SSTab1")->caption, "Tab 0|Tab 1|Tab 2");
    // style.tab gives the page each frame sits on, which is why Frame2 and Frame3 are reached only
    // after selecting tab 1.
    EXPECT_EQ(byName.at("Frame1")->style.tab, 0);
    EXPECT_EQ(byName.at("Frame2")->style.tab, 1);
    EXPECT_EQ(byName.at("Frame3")->style.tab, 1);
    EXPECT_EQ(desc.caption, "About...");
}

TEST_F(AutoDialog, FirstOpeningShowsTheStartSwitches) {
    auto& form = Open();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Popup());
    // Nothing is written to the table beforehand. Check1 to Check10 start on and every box in the
    // list below starts off.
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
    // Item 12 is plain ASCII and is compared undecoded; item 0 needs the decoding.
    EXPECT_EQ(one.List(12), "Trang Thai Add Code");
    auto& two = form.Get<ComboBox>("ComboHienthi2");
    EXPECT_EQ(two.ListCount(), 8);
    EXPECT_EQ(two.ListIndex(), 0);
    EXPECT_EQ(core::tcvn3::ToUtf8(two.List(2)), "Đồng tế chi nguyên");
    auto& kieu = form.Get<ComboBox>("combokieudang");
    EXPECT_EQ(kieu.Text(), "Combo1");
    // The combo holds three items but none is selected, so it shows its design text.
    EXPECT_EQ(kieu.ListIndex(), -1);
    EXPECT_EQ(kieu.ListCount(), 3);
    EXPECT_EQ(form.Get<ui::forms::TabControl>("SSTab1").Tab(), 0);
    // This width of 7905 is the dialog width subtracted in the placement test.
    EXPECT_EQ(form.Width(), 7905);
    EXPECT_EQ(form.Height(), 6645);
    EXPECT_EQ(core::tcvn3::ToUtf8(form.Get<ui::forms::Control>("Frame1").Caption()),
              "Hiển thị thông tin trên listview nhân  vật chính");
    // The hide picture of its designed 52 x 31 pixels, and the title band's close mark.
    const struct {
        const char* picture;
        int width;
        int height;
    } pictures[] = {{"Image1", 52, 31}, {"CloseMark", 16, 16}};
    for (const auto& p : pictures) {
        const auto& image = form.Get<ui::forms::Picture>(p.picture).GetPicture();
        EXPECT_EQ(image.width, p.width) << p.picture;
        EXPECT_EQ(image.height, p.height) << p.picture;
        // One pixel entry per pixel: for example, 52 * 31 = 1612 entries for Image1.
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(p.width * p.height)) << p.picture;
    }
}

// Switch alternates between hiding and showing the same form, so the box states survive. Command7
// writes (7, 11) = 1 while Check11 still reads 0, showing that the box and the element can
// disagree. Clicking Image1 or CloseMark also hides the form.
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
    // Sets the screen width in twips and the main window's width, keeping its position, then opens
    // the dialog and returns its left edge. Every placement must put the dialog's top at 0.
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
    // With 1920 * 15 = 28800 twips: 28800 - 11600 - 7905 = 9295.
    EXPECT_EQ(LeftOn(1920 * 15, 11600), 1920 * 15 - 11600 - 7905);
}

TEST_F(AutoDialogPlace, NeverOpensOffTheScreensLeftEdge) {
    // 19200 - 11600 - 7905 = -305, which would fall off the screen, so the left edge is held at 0.
    EXPECT_EQ(LeftOn(1280 * 15, 11600), 0);
}

// First every box is turned on and Update is pressed to record the baseline widths. Then each box
// alone is cleared and Update pressed: only its element (7, row) becomes 0 and only its column
// becomes 0 wide, while every other mapped column stays at its widthOn.
TEST_F(AutoDialog, UpdateStoresEachBoxInItsElementAndSizesItsColumn) {
    auto& form = Open();
    for (const auto& d : kDisplay) {
        Tick(form, d.box, true);
    }
    ASSERT_TRUE(driver.Click(form, "UniButton3"));
    const auto before = Widths();
    const int listWidth = List().Width();
    const int mainWidth = program.window.Form().Width();
    for (const auto& d : kDisplay) {
        SCOPED_TRACE(d.box);
        Tick(form, d.box, false);
        ASSERT_TRUE(driver.Click(form, "UniButton3"));
        for (const auto& other : kDisplay) {
            EXPECT_EQ(Table(7, other.row), other.row == d.row ? 0 : 1) << "element (7, " << other.row << ")";
            if (other.column != 0) {
                EXPECT_EQ(List().ColumnWidth(other.column), other.row == d.row ? 0 : other.widthOn)
                    << "column " << other.column;
            }
        }
        // Turned back on so that each pass differs from the all-on state by exactly one box.
        Tick(form, d.box, true);
    }
    for (const auto& d : kDisplay) {
        Tick(form, d.box, false);
    }
    driver.Click(form, "UniButton3");
    const auto after = Widths();
    for (int c = 1; c <= List().ColumnCount(); ++c) {
        // For example, columns 1 and 2 keep before[0] and before[1], and columns 3 to 11 go to 0.
        // Neither the list's width nor the main window's width changes.
        EXPECT_EQ(after[c - 1], c >= 3 && c <= 11 ? 0 : before[c - 1]) << c;
    }
    EXPECT_EQ(List().Width(), listWidth);
    EXPECT_EQ(program.window.Form().Width(), mainWidth);
}

TEST_F(AutoDialog, TheLoadStepShowsEachBoxItsOwnElement) {
    std::vector<std::pair<std::string, int>> boxes;  // box, BangCauHinh column
    for (const auto& d : kDisplay) {
        boxes.emplace_back(d.box, 7);
    }
    for (const auto& n : kStored) {
        // Checkreset is skipped because it ignores its element (6, 11) when the dialog opens.
        if (std::string_view(n.box) != "Checkreset") {  // keeps its design state
            boxes.emplace_back(n.box, 6);
        }
    }
    // Looks up the box's row by name in kDisplay for column 7 and in kStored otherwise. Every name
    // passed in comes from those tables, so find_if always finds a match.
    auto rowOf = [](const std::string& box, int column) {
        if (column == 7) {
            return std::find_if(std::begin(kDisplay), std::end(kDisplay),
                                [&](const auto& d) { return d.box == box; })
                ->row;
        }
        return std::find_if(std::begin(kStored), std::end(kStored),
                            [&](const auto& n) { return n.box == box; })
            ->row;
    };
    auto& table = program.context.globals.BangCauHinh;
    // For each box: zero the elements of all boxes, set only this box's element to 1, then open a
    // new dialog. Only this box must read 1.
    for (const auto& [box, column] : boxes) {
        SCOPED_TRACE(box);
        for (const auto& [b, c] : boxes) {
            table.Set(c, rowOf(b, c), 0);
        }
        table.Set(6, 11, 1);
        table.Set(column, rowOf(box, column), 1);
        ui::dialogs::CauHinhAuto fresh{ctx};
        fresh.Switch();
        ASSERT_NE(fresh.Form(), nullptr);
        for (const auto& [b, c] : boxes) {
            EXPECT_EQ(fresh.Form()->Get<CheckBox>(b).Value(), b == box ? 1 : 0) << b;
        }
        EXPECT_EQ(fresh.Form()->Get<CheckBox>("Checkreset").Value(), 0);
        // Switching again hides the new form before the object goes out of scope.
        fresh.Switch();
    }
}

// Before each click, 5 is written into every stored element as a marker. A click must turn only
// its own element to 1 and leave the others at 5. A second click on the same box writes 0.
TEST_F(AutoDialog, EachStoredBoxWritesItsElementAtOnce) {
    auto& form = Open();
    auto& table = program.context.globals.BangCauHinh;
    for (const auto& n : kStored) {
        SCOPED_TRACE(n.box);
        for (const auto& other : kStored) {
            table.Set(6, other.row, 5);
        }
        ASSERT_TRUE(driver.SelectTab(form, "SSTab1", n.tab));
        ASSERT_TRUE(driver.Click(form, n.box));
        for (const auto& other : kStored) {
            EXPECT_EQ(Table(6, other.row), other.row == n.row ? 1 : 5) << "element (6, " << other.row << ")";
        }
        ASSERT_TRUE(driver.Click(form, n.box));
        EXPECT_EQ(Table(6, n.row), 0);
    }
    // The loop never writes row 10, so this 0 shows that no click reached it.
    EXPECT_EQ(Table(6, 10), 0) << "no box stands for (6, 10)";
}

TEST_F(AutoDialog, TheCounterChoicesHoldTheirItemsAndShowTheStoredOnes) {
    // Written before the first opening: ComboHienthi1 opens on item 11, read from (7, 20), and
    // ComboHienthi2 on item 5, read from (7, 19).
    program.context.globals.BangCauHinh.Set(7, 20, 11);
    program.context.globals.BangCauHinh.Set(7, 19, 5);
    auto& form = Open();
    const std::vector<std::string> one = {
        "Số trận TMT",        "Số trận Tỷ vĩ",  "Số lần gieo hạt 3 phe",  "Số lần vận tiêu",
        "Điểm Bang Hội",      "Điểm Năng Động", "NV Trung Thu",           "NV Nguyen Dan",
        "NV Bang Hoi",        "NV An Oan",      "So Tai Nguyen Dao Duoc", "Bang Hien Thi Online",
        "Trang Thai Add Code"};
    const std::vector<std::string> two = {"Huy Chuong Anh hung", "Hiep Nghia Chi Chung", "Đồng tế chi nguyên",
                                          "Rương tỉ võ",         "Mảnh thiên Thạch",     "Huy Chương Dũng Sĩ",
                                          "Thiên Kiều Lệnh",     "Diem Tinh luc"};
    const std::vector<std::string> kieu = {"No check", "Check", "All"};
    struct Case {
        const char* combo;
        // Holds a reference; the three vectors above outlive the loop, and the braced list of
        // Cases lives through the range-for.
        const std::vector<std::string>& items;
        int chosen;
    };
    for (const Case& c :
         {Case{"ComboHienthi1", one, 11}, Case{"ComboHienthi2", two, 5}, Case{"combokieudang", kieu, -1}}) {
        SCOPED_TRACE(c.combo);
        auto& combo = form.Get<ComboBox>(c.combo);
        std::vector<std::string> shown;
        for (int i = 0; i < combo.ListCount(); ++i) {
            shown.push_back(core::tcvn3::ToUtf8(combo.List(i)));
        }
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(combo.ListIndex(), c.chosen);
    }
}

// Ticks and combo choices change neither the table nor the widths until Update. Then (7, 5)
// becomes 0, (7, 11) becomes 1, and the counters store the chosen indexes 4 and 6. Column 8
// (Check5) becomes 0 wide and column 10 (Check11) 1440.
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
    // After text is typed into a combo, Update stores -1, the value for no chosen item.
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
    // Command7 writes fixed widths to the columns in the map and leaves the others at their
    // earlier values. Column 10 gets 2440, not the 1440 that Update gives. Both the list and the
    // main window become 8655 wide.
    driver.Click(form, "Command7");
    const std::map<int, int> set = {{4, 840}, {5, 0}, {3, 0},     {6, 0},   {8, 850},
                                    {7, 0},   {9, 0}, {10, 2440}, {11, 900}};
    for (int c = 1; c <= List().ColumnCount(); ++c) {
        const auto it = set.find(c);
        EXPECT_EQ(List().ColumnWidth(c), it != set.end() ? it->second : before[c - 1]) << c;
    }
    EXPECT_EQ(List().Width(), 8655);
    EXPECT_EQ(program.window.Form().Width(), 8655);
    // Element (6, k) must equal nd[k - 1], for example (6, 4) = 0 and (6, 5) = 1.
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
    // Check11 and CheckND2 stay off although their elements are now 1, so the next Update writes
    // Check11's 0 over (7, 11).
    EXPECT_EQ(form.Get<CheckBox>("Check11").Value(), 0);
    EXPECT_EQ(form.Get<CheckBox>("CheckND2").Value(), 0);
    driver.Click(form, "UniButton3");
    EXPECT_EQ(Table(7, 11), 0) << "Update stores the unchanged box";
}

class AutoDialogRows : public dialogs_test::DialogProgram {
  protected:
    // With this build and count, the main list holds three rows, which the next test asserts
    // before using rows 1 to 3.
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
    // With no item chosen (-1) or item 2, every row is set. Item 0 sets the unticked rows and item
    // 1 the ticked rows: for example, 0 with ticks {on, off, on} changes only row 2. The -1 case
    // must come first, since a chosen item stays chosen for the later cases.
    const Case cases[] = {
        {-1, {true, false, false}, {true, true, true}}, {2, {true, false, true}, {true, true, true}},
        {0, {true, false, true}, {false, true, false}}, {1, {true, false, true}, {true, false, true}},
        {0, {true, true, true}, {false, false, false}}, {1, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        for (int row = 1; row <= 3; ++row) {
            List().SetChecked(row, c.ticks[row - 1]);
            auto& f = Row(row)->FunctionCls();
            // Resets the flags to 7 as a marker, so that a row left unchanged is told apart from
            // one set to 0 or 1.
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
                // Rows that are acted on take the boxes as clicked above: Checka1 on, Checka2 off
                // and Checka3 on.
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

TEST_F(AutoDialogRows, ThucHienTakesEachOptionFromItsOwnBox) {
    dialog.Switch();
    auto& form = *dialog.Form();
    driver.SelectTab(form, "SSTab1", 1);
    ASSERT_TRUE(driver.Choose(form, "combokieudang", 2));
    struct Case {
        const char* box;  // the one box ticked
        int autoHPMP, tuHoiSinh, tuVeThanh;
    };
    // Each case turns on one box through SetValue, which shows which field each box feeds: Checka3
    // to chkAutoHPMP, Checka1 to chkTuHoiSinh and Checka2 to chkTuVeThanh. Item 2 applies the
    // result to all three rows.
    const Case cases[] = {{"Checka3", 1, 0, 0}, {"Checka1", 0, 1, 0}, {"Checka2", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        for (const char* box : {"Checka1", "Checka2", "Checka3"}) {
            form.Get<CheckBox>(box).SetValue(std::string_view(box) == c.box ? 1 : 0);
        }
        ASSERT_TRUE(driver.Click(form, "UniButton2"));
        for (int row = 1; row <= 3; ++row) {
            const auto& f = Row(row)->FunctionCls();
            EXPECT_EQ(f.chkAutoHPMP, c.autoHPMP) << row;
            EXPECT_EQ(f.chkTuHoiSinh, c.tuHoiSinh) << row;
            EXPECT_EQ(f.chkTuVeThanh, c.tuVeThanh) << row;
        }
    }
}

TEST_F(AutoDialogRows, LoadRestoresTheSavedSettingsOfTheChosenRowsOnly) {
    auto one = Row(1);
    auto two = Row(2);
    auto three = Row(3);
    ASSERT_TRUE(one && two && three);
    // Saves each row's settings under its name and server, with the marker values 12 and 4321,
    // then zeroes the values in memory so that only a load can bring them back.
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
    // Item 1 with only row 1 ticked loads row 1 alone. Item 2 below loads every row, but row 3 has
    // no name and so stays at 0.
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
    // None of these loads may raise a balloon.
    EXPECT_TRUE(balloons.calls.empty());
}

TEST_F(AutoDialogRows, GuiF9NhanVatPostsF9ToTheClearRowsOnly) {
    dialog.Switch();
    List().SetChecked(2, true);
    // Clearing first means that only the messages posted by this call are counted.
    desk.ClearPosted();
    dialog.GuiF9NhanVat();
    std::vector<platform::WindowId> windows;
    for (const auto& m : desk.Posted()) {
        EXPECT_EQ(m.message, 0x100u);
        EXPECT_EQ(m.wParam, 120u);
        EXPECT_EQ(m.lParam, 0x1C0001);
        windows.push_back(m.window);
    }
    // Row 2 is ticked, so one message goes to each unticked row, in row order: rows 1 and 3.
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
        // The cell's subitem index is one below its column number. For example, Check5 fills
        // subitem 7, and kDisplay maps Check5 to column 8.
        const int width = List().ColumnWidth(c.subItem + 1);
        Tick(form, c.box, true);
        driver.Click(form, "UniButton3");
        List().SetSubItems(1, c.subItem, "old");
        // Advancing the clock lets the timed list refresh run between the stamp and the check.
        desk.AdvanceTime(1100ms);
        EXPECT_NE(List().SubItems(1, c.subItem), "old") << c.box << " on: the refresh writes the cell";
        Tick(form, c.box, false);
        driver.Click(form, "UniButton3");
        List().SetSubItems(1, c.subItem, "old");
        desk.AdvanceTime(1100ms);
        EXPECT_EQ(List().SubItems(1, c.subItem), "old") << c.box << " off: the cell keeps its text";
        if (std::string_view(c.box) != "Check5") {
            // Check20 to Check24 have no column in kDisplay, so turning them off leaves the width
            // unchanged. Check5's column is hidden, as the Update test shows.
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
    // Subitem 9 is column 10, the one Check11 sizes. Counter items 0, 1 and 4 write the cell with
    // their own prefix, while items 2, 7 and 12 leave "old" in place.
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
