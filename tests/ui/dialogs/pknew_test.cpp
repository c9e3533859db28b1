// The fight dialog: its form table, the 42 fight modes, its first opening, the filler over its
// bound rows, "Save" with its balloons, and the fight-mode chooser.
#include "ui/dialogs/pknew.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "settings/save_paths.h"
#include "settings/settings_files.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/fight_modes.h"
#include "ui/dialogs/pknew_bindings.h"
#include "ui/dialogs/tray_balloon.h"

using namespace core::literals;
using ui::forms::CheckBox;
using ui::forms::ComboBox;
using ui::forms::Kind;
using ui::forms::TextBox;

namespace {

using dialogs_test::Distinct;
using dialogs_test::FightDialog;
using dialogs_test::GetMember;
using dialogs_test::Snapshot;

// A linear lookup in the dialog's form table by exact name. It returns nullptr when the name is
// absent, which most callers check with ASSERT_NE before using the result.
const ui::forms::ControlDesc* Desc(std::string_view name) {
    for (const auto& c : ui::dialogs::PKNEWDesc().controls) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

// The table is walked in order, so every container must come before any control that names it as
// parent. Only the tab control's direct children may carry a tab index.
TEST(FightDialogTable, PutsEveryControlInAContainerDescribedBeforeIt) {
    const auto& desc = ui::dialogs::PKNEWDesc();
    EXPECT_EQ(desc.name, "PKNEW");
    EXPECT_EQ(desc.caption, "Cau hinh Fight");
    EXPECT_EQ(desc.rect, (ui::forms::Rect{0, 0, 9585, 8190}));
    EXPECT_TRUE(desc.clientArea);
    std::map<std::string_view, Kind> seen;
    for (const auto& c : desc.controls) {
        EXPECT_FALSE(seen.contains(c.name)) << "twice: " << c.name;
        if (!c.parent.empty()) {
            ASSERT_TRUE(seen.contains(c.parent)) << c.name << " before its container " << c.parent;
            // This line is reached only after the ASSERT has confirmed the parent was seen, so
            // operator[] finds the stored kind and never inserts a default.
            const Kind k = seen[c.parent];
            EXPECT_TRUE(k == Kind::Frame || k == Kind::Picture || k == Kind::TabControl) << c.name;
            // A tab of 0 or more marks a tab page. The equality requires one exactly when the
            // parent is the tab control, and forbids one everywhere else.
            EXPECT_EQ(c.style.tab >= 0, k == Kind::TabControl)
                << c.name << ": a tab page only on the tab control";
        }
        seen[c.name] = c.kind;
    }
    // 59 placed one by one, 60 generated for the skill tables (row switch, picture, four boxes).
    EXPECT_EQ(desc.controls.size(), 59u + 60u);
}

// This spot-checks a selection of controls. Captions are converted with ToUtf8 before comparing,
// so Vietnamese captions can be written here in UTF-8.
TEST(FightDialogTable, GivesEachControlItsContainerKindCaptionAndPlace) {
    struct Row {
        std::string_view name, parent;
        Kind kind;
        std::string_view caption;
        ui::forms::Rect rect;
        // -1 is the default for a control that sits on no tab page. Only SSTab1's direct children
        // give 0 or 2.
        int tab = -1;
    };
    const Row rows[] = {
        {"SSTab1", "", Kind::TabControl, "Tab 0|Tab 1|Nhan HoTro", {120, 240, 9375, 7335}},
        {"Command2", "", Kind::Button, "Load", {1680, 7680, 1455, 375}},
        {"Command3", "", Kind::Button, "Save", {3480, 7680, 1455, 375}},
        {"Command4", "", Kind::Button, "Make All", {5160, 7680, 1335, 375}},
        {"Image10", "", Kind::Image, "", {8760, 7680, 780, 465}},
        {"Frame1", "SSTab1", Kind::Frame, "Frame1", {360, 480, 8535, 2895}, 0},
        {"ComboTypePK", "Frame1", Kind::ComboBox, "", {480, 360, 2175, 315}},
        {"TextdanhquaiA2", "Frame1", Kind::TextBox, "", {1440, 840, 615, 285}},
        {"Label2", "Frame1", Kind::Label, "g/c", {480, 1560, 495, 255}},
        {"Label6", "Frame1", Kind::Label, "k/c", {1800, 1560, 375, 255}},
        {"TextdanhquaiB2", "Frame1", Kind::TextBox, "", {2280, 1560, 615, 285}},
        {"CheckDanhQuai4", "Frame1", Kind::CheckBox, "Move khi khong co quai", {5400, 1080, 1095, 195}},
        {"CheckDanhQuai5", "Frame1", Kind::CheckBox, "Danh quai gan", {3480, 1440, 1575, 255}},
        {"Command1", "Frame1", Kind::Button, "Lay toa do", {6120, 480, 1575, 495}},
        {"khoangcachchukey", "Frame1", Kind::TextBox, "300", {6600, 1440, 1335, 285}},
        {"FraHauDoanh", "SSTab1", Kind::Picture, "", {360, 3480, 8175, 2175}, 0},
        {"Textbuffhaudoanh1", "FraHauDoanh", Kind::TextBox, "60000", {3960, 240, 1095, 285}},
        {"Textbuffhaudoanh3", "FraHauDoanh", Kind::TextBox, "15000", {3960, 720, 1095, 285}},
        {"Label5",
         "FraHauDoanh",
         Kind::Label,
         "Delay buff lien hoa se bang thoi gian tuan hoan - thoi gian cua 2 giai doan tren",
         {360, 1080, 3615, 615}},
        {"CheckNMKa01",
         "FraHauDoanh",
         Kind::CheckBox,
         "NMK Buff Pho te ho tro chu key",
         {3960, 1200, 2535, 375}},
        {"Frame2", "SSTab1", Kind::Frame, "Phuc vu cho Phao ruc ro", {600, 5880, 6975, 1215}, 0},
        {"ComboPhaoRucRo", "Frame2", Kind::ComboBox, "Combo1", {720, 360, 2775, 315}},
        {"Check1", "Frame2", Kind::CheckBox, "Nhặt U Minh hỏa", {4200, 360, 1695, 255}},
        {"Frame3", "SSTab1", Kind::Frame, "", {240, 480, 9015, 2175}, 2},
        {"Checkhotro4", "Frame3", Kind::CheckBox, "Lưu thủy", {240, 1680, 1335, 255}},
        {"Checkhotro8", "Frame3", Kind::CheckBox, "Check9", {1800, 1560, 1335, 255}},
        {"Checkhotro9", "Frame3", Kind::CheckBox, "Hồi máu", {3600, 480, 1335, 255}},
        {"numnhanhotro10", "Frame3", Kind::TextBox, "", {5040, 840, 975, 285}},
        {"Checkhotro15", "Frame3", Kind::CheckBox, "MGB Toc", {5400, 1560, 1335, 255}},
        {"Combonhanhotro1", "Frame3", Kind::ComboBox, "", {7200, 360, 1335, 315}},
        {"Checkhotro16", "Frame3", Kind::CheckBox, "MGB GTT", {7200, 1560, 1335, 255}},
        {"Frame4", "SSTab1", Kind::Frame, "", {240, 2760, 9015, 4335}, 2},
        {"Frame5", "Frame4", Kind::Frame, "SKin 1", {120, 120, 4335, 4095}},
        {"Frame6", "Frame4", Kind::Frame, "Skin Tuy chon 2", {4560, 120, 4335, 4095}},
        {"CheckSb", "Frame6", Kind::CheckBox, "Mac dinh", {120, 240, 975, 255}},
        {"CheckSa5", "Frame5", Kind::CheckBox, "", {120, 2520, 375, 255}},
        {"Image18", "Frame5", Kind::Image, "", {1680, 720, 240, 240}},
        {"Image4", "Frame5", Kind::Image, "", {1680, 2520, 240, 240}},
        {"Image5", "Frame6", Kind::Image, "", {1680, 2640, 240, 240}},
        {"Textsa5d", "Frame5", Kind::TextBox, "", {2880, 2640, 735, 285}},
        {"Textsa3c", "Frame5", Kind::TextBox, "", {2040, 1680, 615, 285}},
        {"Textsb2c", "Frame6", Kind::TextBox, "", {2160, 1320, 615, 285}},
        {"Textsb3d", "Frame6", Kind::TextBox, "", {3000, 1800, 735, 285}},
        {"Textsb1b", "Frame6", Kind::TextBox, "", {1200, 720, 375, 285}},
        {"CheckXuongngua",
         "Frame5",
         Kind::CheckBox,
         "Xuong ngua khi su dung chieu thuc",
         {2160, 3240, 1815, 495}},
        {"TextdanhquaiA1", "Frame1", Kind::TextBox, "", {480, 840, 615, 285}},
        {"TextdanhquaiB1", "Frame1", Kind::TextBox, "", {1080, 1560, 615, 285}},
        {"CheckDanhQuai1", "Frame1", Kind::CheckBox, "Dung Yen 1 cho", {3480, 240, 1815, 495}},
        {"CheckDanhQuai2", "Frame1", Kind::CheckBox, "Quay lai vi tri", {3480, 720, 2295, 255}},
        {"CheckDanhQuai3", "Frame1", Kind::CheckBox, "Random Move", {3480, 1080, 1695, 195}},
        {"CheckDanhQuai6", "Frame1", Kind::CheckBox, "PVP", {5400, 1440, 615, 195}},
        {"Label1", "FraHauDoanh", Kind::Label, "Thoi gian tuan hoan mac dinh 60000", {360, 360, 2775, 255}},
        {"Label3", "FraHauDoanh", Kind::Label, "Delay buff bat diet luu thuy", {360, 600, 2775, 255}},
        {"Textbuffhaudoanh2", "FraHauDoanh", Kind::TextBox, "15000", {3960, 480, 1095, 285}},
        {"Label4", "FraHauDoanh", Kind::Label, "Delay buff noi ngoai cong", {360, 840, 2775, 255}},
        {"Checkhotro1", "Frame3", Kind::CheckBox, "Nội công", {240, 480, 1335, 255}},
        {"Checkhotro2", "Frame3", Kind::CheckBox, "Ngoại công", {240, 960, 1335, 255}},
        {"Checkhotro3", "Frame3", Kind::CheckBox, "Bất diệt", {240, 1320, 1335, 255}},
        {"Checkhotro5", "Frame3", Kind::CheckBox, "Vô tướng", {1800, 480, 1335, 255}},
        {"Checkhotro6", "Frame3", Kind::CheckBox, "Thiên hỏa", {1800, 840, 1335, 255}},
        {"Checkhotro7", "Frame3", Kind::CheckBox, "Check8", {1800, 1200, 1335, 255}},
        {"Checkhotro10", "Frame3", Kind::CheckBox, "Hồi Mana", {3600, 840, 1335, 255}},
        {"Checkhotro11", "Frame3", Kind::CheckBox, "Hồi Sinh", {3600, 1200, 1335, 255}},
        {"Checkhotro12", "Frame3", Kind::CheckBox, "Liên Hoa", {3600, 1560, 1335, 255}},
        {"numnhanhotro9", "Frame3", Kind::TextBox, "", {5040, 480, 975, 285}},
        {"Checkhotro13", "Frame3", Kind::CheckBox, "MGB KTC", {5400, 1200, 1335, 255}},
        {"Checkhotro14", "Frame3", Kind::CheckBox, "MGB Cong", {7200, 1200, 1335, 255}},
        {"CheckSa", "Frame5", Kind::CheckBox, "Mac dinh", {120, 240, 975, 255}},
        {"Textsa4c", "Frame5", Kind::TextBox, "", {2040, 2160, 615, 285}},
    };
    // Every listed control must exist, so a row that names a missing control fails at once instead
    // of dereferencing nullptr.
    for (const Row& r : rows) {
        const auto* c = Desc(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->parent, r.parent) << r.name;
        EXPECT_EQ(c->kind, r.kind) << r.name;
        EXPECT_EQ(core::tcvn3::ToUtf8(c->caption), r.caption) << r.name;
        EXPECT_EQ(c->rect, r.rect) << r.name;
        EXPECT_EQ(c->style.tab, r.tab) << r.name;
    }
    // This uses Desc without a null check, relying on SSTab1 having been found in the loop above.
    EXPECT_TRUE(Desc("SSTab1")->style.bold) << "bold tab captions";
    // The two filled lists are drop-down lists. ComboPhaoRucRo alone is a drop-down combo, whose
    // text the first-opening test reads through Text().
    EXPECT_EQ(Desc("ComboTypePK")->style.combo, ui::forms::ComboStyle::DropDownList);
    EXPECT_EQ(Desc("Combonhanhotro1")->style.combo, ui::forms::ComboStyle::DropDownList);
    EXPECT_EQ(Desc("ComboPhaoRucRo")->style.combo, ui::forms::ComboStyle::DropDownCombo);
}

// The expected name, kind and rect of each generated control are rebuilt from per-table and
// per-column data. That covers 2 tables times 5 rows times 6 controls, 60 entries.
TEST(FightDialogTable, PlacesEverySkillTableRowAsDesigned) {
    // Per table: its frame, its pictures of rows 1 to 5, the pictures' tops, and per column its
    // letter, left, width and the tops of rows 1 to 5.
    struct Column {
        char letter;
        int left, width;
        int tops[5];
    };
    struct Table {
        char table;
        std::string_view frame;
        std::string_view pictures[5];
        int pictureTops[5];
        Column columns[4];
    };
    // The tables share their switch column but differ in pictures and in columns c and d. For
    // example, table b's column c sits at left 2160 with row 2 at top 1320, against 2040 and 1200
    // in table a.
    const Table tables[] = {
        {'a',
         "Frame5",
         {"Image18", "Image1", "Image2", "Image3", "Image4"},
         {720, 1200, 1680, 2160, 2520},
         {{'a', 600, 375, {720, 1200, 1680, 2160, 2520}},
          {'b', 1200, 375, {720, 1200, 1680, 2160, 2520}},
          {'c', 2040, 615, {720, 1200, 1680, 2160, 2520}},
          {'d', 2880, 735, {720, 1200, 1680, 2160, 2640}}}},
        {'b',
         "Frame6",
         {"Image9", "Image8", "Image7", "Image6", "Image5"},
         {720, 1200, 1680, 2160, 2640},
         {{'a', 600, 375, {720, 1200, 1680, 2160, 2520}},
          {'b', 1200, 375, {720, 1200, 1680, 2160, 2520}},
          {'c', 2160, 615, {720, 1320, 1680, 2160, 2640}},
          {'d', 3000, 735, {720, 1320, 1800, 2160, 2640}}}},
    };
    // The switch tops are the same in both tables. Row 5's switch sits at 2520, while table b's
    // fifth picture sits at 2640.
    const int switchTops[5] = {720, 1200, 1680, 2160, 2520};
    for (const Table& t : tables) {
        for (int row = 1; row <= 5; ++row) {
            // The suffix is the table letter followed by the row, for example "b3". That gives
            // CheckSb3 and Textsb3a to Textsb3d, while the picture's name comes from the table's
            // own list.
            const std::string suffix = std::string(1, t.table) + std::to_string(row);
            struct Want {
                std::string name;
                Kind kind;
                ui::forms::Rect rect;
            };
            std::vector<Want> wants = {
                {"CheckS" + suffix, Kind::CheckBox, {120, switchTops[row - 1], 375, 255}},
                {std::string(t.pictures[row - 1]), Kind::Image, {1680, t.pictureTops[row - 1], 240, 240}}};
            for (const Column& c : t.columns) {
                wants.push_back(
                    {"Texts" + suffix + c.letter, Kind::TextBox, {c.left, c.tops[row - 1], c.width, 285}});
            }
            for (const Want& w : wants) {
                SCOPED_TRACE(w.name);
                const auto* d = Desc(w.name);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->parent, t.frame);
                EXPECT_EQ(d->kind, w.kind);
                // Generated controls have empty captions, compared raw without any conversion.
                EXPECT_EQ(d->caption, "");
                EXPECT_EQ(d->rect, w.rect);
            }
        }
    }
}

// The mode list as the user reads it, in mode order.
const char* const kModeTexts[42] = {"Trái",
                                    "Phải",
                                    "SkillLoai1",
                                    "SkillLoai2",
                                    "Power",
                                    "CS yêu cổ hỗ trợ cùng PK",
                                    "NMK bảo vệ chủ key",
                                    "Danh Boss DHC1",
                                    "Danh Boss DHC2",
                                    "Danh Boss LSB1",
                                    "Danh Boss LSB2",
                                    "Danh Boss VKT1",
                                    "Danh Boss VKT2",
                                    "NMK bảo vệ Mod",
                                    "NMK hỗ trợ vượt ải",
                                    "Thúy yên quẩy quanh chủ key",
                                    "Thúy yên quẩy quanh NMK",
                                    "Danh Boss Thai At Thap 1",
                                    "Danh Boss Thai At Thap 2",
                                    "NMK buff hậu doanh",
                                    "NMK ho tro vuot ai cung may",
                                    "Tu dong chay theo chu key",
                                    "Đánh quái gần và chạy theo chủ key",
                                    "Tu dong chay theo smod",
                                    "Đánh quái gần và chạy theo smod",
                                    "Vứt xác thi",
                                    "Vứt ai Pet 1",
                                    "Buff Skill Chuot Phai",
                                    "Danh Quai U Minh Hoa",
                                    "CS buff Ho tro Chu Key",
                                    "Auto Bot New Moi",
                                    "Phuc vu Farm Da lua",
                                    "Auto Buff chuot phai NEW",
                                    "Den Vi tri Ngoai thanh Farm Noel",
                                    "CS Ho tro Sau Nhom",
                                    "NMK theo sau chu key Khoang cach",
                                    "MGB Bao Ve 1",
                                    "NMK theo sau chu key Khoang cach 2",
                                    "MGB Bao Ve 2",
                                    "MGB Bao Ve 3",
                                    "TYVT quay quanh Doi tuong",
                                    "Danh quai Dong Hai"};

// The descriptions the modes that have one show (each begins and ends with one blank).
const std::map<int, std::string> kDescriptions = {
    {0, " Nhan vat se danh quai bang skill duoc chon ben tay trai "},
    {1, " Nhan vat se danh quai bang skill duoc chon ben tay phai "},
    {2, " Nhan vat se danh quai bang skill cai dat san loai 1 cua auto "},
    {3, " Nhan vat se danh quai bang skill cai dat san loai 2 cua auto "},
    {4, " Nhan vat se danh quai bang skill cai dat boi nguoi dung "},
    {5, " CS se tu dong yeu co nhung doi tuong cung Pk , thich hop cho viec vuot ai "},
    {6,
     " NMK se tu dong chay theo doi truong , hs , bufff mau ngay ca khi khac ban do . Chu y: Cung 1 may "
     "moi dung duoc. "},
    {19,
     " NMK se tu dong Buff noi cong , ngoai cong bat diet luu thuy vao 1 cho nhat dinh, cho nhung be ko "
     "co nmk di cung "},
};

// Texts are compared after ToUtf8, while descriptions are compared raw. The mode number k is the
// key into kDescriptions, so any mode without an entry must have an empty description.
TEST(FightModes, AreTheFortyTwoTextsAndEightDescriptionsInModeOrder) {
    const auto& modes = ui::dialogs::CheDoPK();
    ASSERT_EQ(modes.size(), std::size(kModeTexts));
    for (std::size_t k = 0; k < modes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(core::tcvn3::ToUtf8(modes[k].text), kModeTexts[k]);
        const auto d = kDescriptions.find(static_cast<int>(k));
        EXPECT_EQ(modes[k].description, d != kDescriptions.end() ? d->second : "");
    }
    // A few in their raw bytes, so an encoder fault cannot hide behind its own decoder.
    EXPECT_EQ(modes[0].text, "Tr\xb8i");
    EXPECT_EQ(modes[1].text, "Ph\xb6i");
    // The literal is split after the escape because a hex escape would also swallow the following
    // "c", which is a hex digit.
    EXPECT_EQ(modes[25].text,
              "V\xf8t x\xb8"
              "c thi");
}

// Members are set before the opening, so the test can see whether the first load writes any of
// them back. 7, 2 and 5 must all survive.
TEST_F(FightDialog, FirstOpeningFillsItsListsAndWritesNoMember) {
    auto row1 = Row(1);
    ASSERT_NE(row1, nullptr);
    row1->FunctionCls().comboAutoPK = 7;
    row1->Fun2ZK().cbnhanhotrozk = 2;
    row1->Fun2ZK().intquaiDH = 5;
    auto& form = Open(1);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(row1->FunctionCls().comboAutoPK, 7);
    EXPECT_EQ(row1->Fun2ZK().cbnhanhotrozk, 2);
    EXPECT_EQ(row1->Fun2ZK().intquaiDH, 5);

    auto& modes = form.Get<ComboBox>("ComboTypePK");
    ASSERT_EQ(modes.ListCount(), 42);
    for (int k = 0; k < 42; ++k) {
        EXPECT_EQ(core::tcvn3::ToUtf8(modes.List(k)), kModeTexts[k]) << k;
    }
    // The combo's index equals comboAutoPK, so the stored 7 selects the eighth mode text.
    EXPECT_EQ(modes.ListIndex(), 7) << "the filler shows the stored mode";
    const auto& hoTro = form.Get<ComboBox>("Combonhanhotro1");
    const char* const hoTroItems[] = {"Không chọn", "Hương cổ", "Huyễn cổ", "Yêu cổ"};
    ASSERT_EQ(hoTro.ListCount(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(core::tcvn3::ToUtf8(hoTro.List(k)), hoTroItems[k]) << k;
    }
    // The same index-for-value rule applies here: cbnhanhotrozk 2 selects the third item.
    EXPECT_EQ(hoTro.ListIndex(), 2);
    const auto& phao = form.Get<ComboBox>("ComboPhaoRucRo");
    const char* const phaoItems[] = {"Dong Hai 1 vi tri1", "Dong Hai 1 vi tri2", "Dong Hai 1 vi tri3",
                                     "Dong Hai 1 vi tri4", "Dong Hai 1 vi tri5", "Dong Hai 1 vi tri6",
                                     "Dong Hai 1 vi tri7"};
    ASSERT_EQ(phao.ListCount(), 7);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(phao.List(k), phaoItems[k]) << k;
    }
    // ComboPhaoRucRo's row is not filled, so the stored 5 is not shown and the combo stays on the
    // first item the load put there.
    EXPECT_EQ(phao.ListIndex(), 0) << "the filler never shows intquaiDH";
    EXPECT_EQ(phao.Text(), "Dong Hai 1 vi tri1");
    // The load showed mode 0's description; mode 7 then hid the panel and kept the text.
    EXPECT_EQ(Label2(), kDescriptions.at(0));
    // Mode 7 hides the panel, as the chooser steps below also show for 7.
    EXPECT_FALSE(PanelVisible());
    EXPECT_EQ(form.Get<ui::forms::TabControl>("SSTab1").Tab(), 0);
}

// The screen is 1920 * 15 = 28800 wide. Taking away the main window's 11600 and the dialog's 9585
// puts the left edge at 7615, with the top at 0.
TEST_F(FightDialog, OpensAtTheTopDirectlyLeftOfTheMainWindow) {
    auto screen = program.host.Screen();
    screen.widthTwips = 1920 * 15;
    program.host.SetScreen(screen);
    auto& main = program.window.Form();
    main.Move({main.Left(), main.Top(), 11600, main.Height()});
    const auto& form = Open(1);
    EXPECT_EQ(form.Left(), 1920 * 15 - 11600 - 9585);
    EXPECT_EQ(form.Top(), 0);
    EXPECT_EQ(form.Width(), 9585);
    EXPECT_EQ(form.Height(), 8190);
}

// At 1280 * 15 = 19200, the same sum gives 19200 - 11600 - 9585 = -1985, which is clamped to 0.
TEST_F(FightDialog, ClampsItsLeftEdgeOnANarrowScreen) {
    auto screen = program.host.Screen();
    screen.widthTwips = 1280 * 15;
    program.host.SetScreen(screen);
    auto& main = program.window.Form();
    main.Move({main.Left(), main.Top(), 11600, main.Height()});
    EXPECT_EQ(Open(1).Left(), 0);
}

// With a row selected, each Switch call flips visibility. Clicking Image10 hides the dialog too.
TEST_F(FightDialog, SwitchShowsHidesAndNeedsARow) {
    List().SetSelectedItem(1);
    dialog.Switch();
    ASSERT_NE(dialog.Form(), nullptr);
    EXPECT_TRUE(dialog.Form()->Visible());
    dialog.Switch();
    EXPECT_FALSE(dialog.Form()->Visible());
    dialog.Switch();
    EXPECT_TRUE(dialog.Form()->Visible());
    driver.Click(*dialog.Form(), "Image10");
    EXPECT_FALSE(dialog.Form()->Visible());
}

class FightDialogWithoutCharacters : public dialogs_test::DialogProgram {
  protected:
    FightDialogWithoutCharacters() : DialogProgram(builds::Edition2020(), 0) {}
};

// With no characters, Switch creates no form at all: neither the dialog nor the host has one named
// PKNEW.
TEST_F(FightDialogWithoutCharacters, NeitherLoadsNorShows) {
    ui::dialogs::PKNEW dialog{ctx};
    dialog.Switch();
    EXPECT_EQ(dialog.Form(), nullptr);
    EXPECT_EQ(program.host.FindForm("PKNEW"), nullptr);
}

class FightDialog2023 : public dialogs_test::DialogProgram {
  protected:
    FightDialog2023() : DialogProgram(builds::Edition2023(), 1) {}
};

// Under the 2023 edition, neither Switch nor a direct filler call creates the form, even with row
// 1 selected.
TEST_F(FightDialog2023, MakesNoWindowAndItsFillerWritesNothing) {
    ui::dialogs::PKNEW dialog{ctx};
    List().SetSelectedItem(1);
    dialog.Switch();
    dialog.HienThiCaiDatPK(1, {}, {});
    EXPECT_EQ(dialog.Form(), nullptr);
    EXPECT_EQ(program.host.FindForm("PKNEW"), nullptr);
}

// 88 filled rows plus the unfilled ComboPhaoRucRo make 89. A row's family fixes its control kind:
// List to ComboBox, Number to TextBox, and Check and ShowOnly to CheckBox.
TEST(FightDialogBindings, NameEightyEightFilledRowsOfKnownMembersInTheFillerOrder) {
    const auto rows = ui::dialogs::PKNEWBindings();
    int filled = 0;
    for (const auto& b : rows) {
        filled += b.filled ? 1 : 0;
        const auto* c = Desc(b.control);
        ASSERT_NE(c, nullptr) << b.control;
        const Kind expected = b.family == ui::dialogs::Family::List     ? Kind::ComboBox
                              : b.family == ui::dialogs::Family::Number ? Kind::TextBox
                                                                        : Kind::CheckBox;
        EXPECT_EQ(c->kind, expected) << b.control;
    }
    EXPECT_EQ(filled, 88);
    ASSERT_EQ(rows.size(), 89u);
    // Sample positions pin the order: 16 support switches at 0 to 15, 6 fight switches at 16 to
    // 21, the mode at 22, numbers at 23 to 32, the support list at 33, 12 skill switches at 34 to
    // 45, 40 skill boxes at 46 to 85, then the two show-only switches and the unfilled combo.
    const std::pair<int, std::string_view> order[] = {
        {0, "Checkhotro1"},       {15, "Checkhotro16"},   {16, "CheckDanhQuai1"},  {22, "ComboTypePK"},
        {23, "khoangcachchukey"}, {31, "numnhanhotro9"},  {33, "Combonhanhotro1"}, {34, "CheckSa"},
        {40, "CheckSb"},          {46, "Textsa1a"},       {49, "Textsa1d"},        {66, "Textsb1a"},
        {85, "Textsb5d"},         {86, "CheckXuongngua"}, {87, "CheckNMKa01"},     {88, "ComboPhaoRucRo"}};
    for (const auto& [pos, name] : order) {
        EXPECT_EQ(rows[static_cast<std::size_t>(pos)].control, name) << pos;
    }
    EXPECT_FALSE(rows[88].filled);
    // Control numbers 9 and 10 lead to members numhotro1 and numhotro2, so a control cannot be
    // matched to its member by suffix.
    EXPECT_EQ(ui::dialogs::FindBinding("numnhanhotro9")->member, "numhotro1");
    EXPECT_EQ(ui::dialogs::FindBinding("numnhanhotro10")->member, "numhotro2");
}

// For each row, every member is zeroed, 1 is written through the dialog's WriteMember, and the
// test's own ref then checks that exactly one member changed: the row's own.
TEST_F(FightDialog, TheBindingsAreTheTypedTableRowByRowAndReachTheirOwnMember) {
    const auto rows = ui::dialogs::PKNEWBindings();
    ASSERT_EQ(rows.size(), std::size(dialogs_test::kFightRows));
    auto c = Row(1);
    ASSERT_NE(c, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& want = dialogs_test::kFightRows[i];
        SCOPED_TRACE(want.control);
        EXPECT_EQ(rows[i].control, want.control);
        EXPECT_EQ(rows[i].record, want.record);
        EXPECT_EQ(rows[i].member, want.member);
        EXPECT_EQ(rows[i].family, want.family);
        EXPECT_EQ(rows[i].filled, want.filled);
        // The row's name leads to the member the character holds under it, and to no other.
        for (const auto& other : dialogs_test::kFightRows) {
            // Zeroing through ref covers every bound member, so any stray write would show up as a
            // 1 somewhere else.
            dialogs_test::SetMember(other.ref(*c), 0);
        }
        ASSERT_TRUE(ui::dialogs::WriteMember(*c, rows[i], 1));
        for (const auto& other : dialogs_test::kFightRows) {
            // Table entries are compared by address, so each row counts only its own member as the
            // one expected to hold 1.
            EXPECT_EQ(GetMember(other.ref(*c)), &other == &want ? 1 : 0) << other.control;
        }
        EXPECT_EQ(ui::dialogs::ReadMember(*c, rows[i]), 1);
    }
}

// One member at a time is set and the dialog reopened. Each filled control must show its own
// value, and every other filled control must show 0.
TEST_F(FightDialog, FillerShowsEachMemberInItsOwnControlAlone) {
    auto c = Row(2);
    ASSERT_NE(c, nullptr);
    auto& form = Open(2);
    for (const auto& row : dialogs_test::kFightRows) {
        SCOPED_TRACE(row.control);
        for (const auto& other : dialogs_test::kFightRows) {
            dialogs_test::SetMember(other.ref(*c), 0);
        }
        const bool number = row.family == ui::dialogs::Family::Number;
        // -4321 needs a sign and more than one byte, so a number member that could not hold it
        // would fail. 3 and 1 are values a list and a switch can show.
        const std::int64_t value = number ? -4321 : (row.family == ui::dialogs::Family::List ? 3 : 1);
        dialogs_test::SetMember(row.ref(*c), value);
        // Two Switch calls hide and then show the dialog, which runs the filler again for the
        // selected row.
        dialog.Switch();
        dialog.Switch();
        ASSERT_TRUE(form.Visible());
        for (const auto& other : dialogs_test::kFightRows) {
            if (!other.filled) {
                continue;
            }
            EXPECT_EQ(dialogs_test::Shown(form, other), &other == &row ? std::to_string(value) : "0")
                << other.control;
        }
    }
    EXPECT_EQ(form.Get<ComboBox>("ComboPhaoRucRo").ListIndex(), 0) << "intquaiDH is never shown";
}

TEST_F(FightDialog, FillerShowsEveryRowAndWritesNothingBack) {
    auto c = Row(2);
    ASSERT_NE(c, nullptr);
    // Distinct sets the character's members before the opening. The loop then compares each shown
    // text with the member read through ref.
    Distinct(*c);
    const std::string before = Snapshot(*c);
    auto& form = Open(2);
    for (const auto& row : dialogs_test::kFightRows) {
        if (row.filled) {
            EXPECT_EQ(dialogs_test::Shown(form, row), std::to_string(GetMember(row.ref(*c)))) << row.control;
        }
    }
    // Textsb1b is checked against a fixed number rather than the member, so an error shared by
    // GetMember and Shown cannot hide.
    EXPECT_EQ(form.Get<TextBox>("Textsa1b").Text(), "-" + std::to_string(5 * 48));
    // The description and the visible panel match what the chooser shows for mode 19 below.
    EXPECT_EQ(Label2(), kDescriptions.at(19));
    EXPECT_TRUE(PanelVisible());
    EXPECT_EQ(Snapshot(*c), before);
    // A second opening of the same character leaves dialog and settings as they were.
    dialog.Switch();
    dialog.Switch();
    EXPECT_EQ(Snapshot(*c), before);
    EXPECT_EQ(form.Get<TextBox>("khoangcachchukey").Text(), std::to_string(c->Fun2ZK().khoangcachchukey));
}

// Every control the dialog's values reach, in the order they are set.
class SetOrder final : public ui::forms::FormObserver {
  public:
    // The form is held by reference, so it must outlive the observer. The test detaches the
    // observer before either goes out of scope.
    explicit SetOrder(const ui::forms::Form& form) : m_form(form) {}
    void FormCreated(ui::forms::Form&) override {}
    void FormChanged(ui::forms::Form&, ui::forms::What) override {}
    // A control is recorded only if it belongs to the watched form and the change is to its value,
    // text or list index. Captions, moves and other forms' controls are ignored.
    void ControlChanged(ui::forms::Control& control, const ui::forms::Change& change) override {
        using ui::forms::What;
        if (&control.Owner() == &m_form &&
            (change.what == What::Value || change.what == What::Text || change.what == What::ListIndex)) {
            names.push_back(control.Name());
        }
    }
    void PopupRequested(ui::forms::Form&,
                        ui::forms::MenuItem&,
                        std::optional<std::pair<int, int>>,
                        const ui::forms::Form&) override {}
    // Names are kept in arrival order, repeats included, so the equality also proves that each
    // control changed only once.
    std::vector<std::string> names;

  private:
    const ui::forms::Form& m_form;
};

// Row 1 is all zeros and row 2 holds 1 everywhere, or 17 for numbers. Moving from row 1 to row 2
// therefore changes every filled control exactly once and leaves ComboPhaoRucRo untouched.
TEST_F(FightDialog, FillerSetsItsControlsInTheOrderOfItsRows) {
    auto one = Row(1);
    auto two = Row(2);
    ASSERT_TRUE(one && two);
    // Every shown value differs from the first character's, so every row's control changes once.
    std::vector<std::string> expected;
    for (const auto& row : dialogs_test::kFightRows) {
        dialogs_test::SetMember(row.ref(*one), 0);
        dialogs_test::SetMember(row.ref(*two), row.family == ui::dialogs::Family::Number ? 17 : 1);
        if (row.filled) {
            expected.push_back(row.control);
        }
    }
    auto& form = Open(1);
    // The observer is attached only around the reload, so the changes from the first opening are
    // not recorded.
    SetOrder seen(form);
    program.host.SetObserver(&seen);
    List().SetSelectedItem(2);
    dialog.Switch();
    dialog.Switch();
    // Detached here, before seen goes out of scope at the end of the test.
    program.host.SetObserver(nullptr);
    EXPECT_EQ(seen.names, expected);
}

// Values the controls cannot show leave them at 0 or -1, and the filler goes on with the later
// rows instead of stopping.
TEST_F(FightDialog, FillerLeavesEmptyWhatItCannotShowAndGoesOn) {
    auto c = Row(1);
    ASSERT_NE(c, nullptr);
    c->Fun2ZK().chknhanhotro5 = 80;  // as a dungeon preset stores it
    c->Fun2ZK().chknhanhotro6 = 1;
    // 60 lies past the 42 modes and 9 past the 4 support items, so no list entry fits either
    // value.
    c->FunctionCls().comboAutoPK = 60;
    c->Fun2ZK().cbnhanhotrozk = 9;
    // -5 is a number the text box can show, so it appears as it is.
    c->Fun2ZK().khoangcachchukey = -5;
    c->PK2new().chkNMKa01 = 70;
    const std::string before = Snapshot(*c);
    auto& form = Open(1);
    EXPECT_EQ(form.Get<CheckBox>("Checkhotro5").Value(), 0);
    EXPECT_EQ(form.Get<CheckBox>("Checkhotro6").Value(), 1);
    EXPECT_EQ(form.Get<ComboBox>("ComboTypePK").ListIndex(), -1);
    EXPECT_EQ(form.Get<ComboBox>("Combonhanhotro1").ListIndex(), -1);
    EXPECT_EQ(form.Get<TextBox>("khoangcachchukey").Text(), "-5");
    EXPECT_EQ(form.Get<CheckBox>("CheckNMKa01").Value(), 0);
    // Clearing the unshowable controls writes nothing back, and the snapshot is unchanged.
    EXPECT_EQ(Snapshot(*c), before);
    EXPECT_EQ(c->FunctionCls().comboAutoPK, 60);

    // After a character whose values the controls could show, clearing them stores nothing into
    // the character on screen either.
    auto two = Row(2);
    ASSERT_NE(two, nullptr);
    two->Fun2ZK().chknhanhotro5 = 1;
    two->FunctionCls().comboAutoPK = 3;
    two->Fun2ZK().cbnhanhotrozk = 1;
    two->PK2new().chkNMKa01 = 1;
    List().SetSelectedItem(2);
    dialog.Switch();
    dialog.Switch();
    ASSERT_EQ(form.Get<CheckBox>("Checkhotro5").Value(), 1);
    ASSERT_EQ(form.Get<ComboBox>("ComboTypePK").ListIndex(), 3);
    List().SetSelectedItem(1);
    dialog.Switch();
    dialog.Switch();
    // Going back to row 1 clears what row 2 left behind: the unshowable values end at 0 or -1, not
    // at row 2's values.
    EXPECT_EQ(form.Get<CheckBox>("Checkhotro5").Value(), 0);
    EXPECT_EQ(form.Get<ComboBox>("ComboTypePK").ListIndex(), -1);
    EXPECT_EQ(form.Get<ComboBox>("Combonhanhotro1").ListIndex(), -1);
    EXPECT_EQ(form.Get<CheckBox>("CheckNMKa01").Value(), 0);
    EXPECT_EQ(Snapshot(*c), before);
}

TEST_F(FightDialog, FillerChangesNothingWhileHiddenAndShowsAnotherCharacterWhenReopened) {
    auto one = Row(1);
    auto two = Row(2);
    ASSERT_TRUE(one && two);
    one->Fun2ZK().khoangcachchukey = 300;
    two->Fun2ZK().khoangcachchukey = 450;
    auto& form = Open(1);
    // Entry 3 is chosen in ComboPhaoRucRo, which no row fills, so it must survive every reload
    // below.
    driver.Choose(form, "ComboPhaoRucRo", 3);
    EXPECT_EQ(form.Get<TextBox>("khoangcachchukey").Text(), "300");
    dialog.Switch();  // hides
    // While the dialog is hidden, a direct filler call for row 2 leaves the controls showing row
    // 1.
    dialog.HienThiCaiDatPK(2, {}, {});
    EXPECT_EQ(form.Get<TextBox>("khoangcachchukey").Text(), "300");
    List().SetSelectedItem(2);
    // Switch shows the dialog again and fills it from the row selected now, row 2.
    dialog.Switch();
    EXPECT_EQ(form.Get<TextBox>("khoangcachchukey").Text(), "450");
    EXPECT_EQ(form.Get<ComboBox>("ComboPhaoRucRo").ListIndex(), 3) << "the filler never writes it";
}

TEST_F(FightDialog, TheProgramsDialogFollowsTheMainListsSelectionWhileShown) {
    // The program's own dialog, opened by its menu item: a row moved by a click, by the keys or to
    // none shows that character, so what is typed next goes into the character on screen.
    auto one = Row(1);
    auto two = Row(2);
    ASSERT_TRUE(one && two);
    one->Fun2ZK().khoangcachchukey = 300;
    two->Fun2ZK().khoangcachchukey = 450;
    // This is the program's own dialog instance, not the fixture's dialog member.
    auto& pknew = program.program.pknew;
    auto& main = program.window.Form();
    auto& menu = program.program.shell.Menu();
    ASSERT_TRUE(driver.SelectRow(main, "ListView1", 1));
    ASSERT_TRUE(driver.OpenMenuItem(menu, "a07"));
    ASSERT_NE(pknew.Form(), nullptr);
    auto& form = *pknew.Form();
    auto shown = [&] { return form.Get<TextBox>("khoangcachchukey").Text(); };
    ASSERT_EQ(shown(), "300");

    ASSERT_TRUE(driver.SelectRow(main, "ListView1", 2));
    EXPECT_EQ(shown(), "450");
    // A selection made by the keys must refill the dialog just as a click does.
    ASSERT_TRUE(driver.KeySelectRow(main, "ListView1", 1));
    EXPECT_EQ(shown(), "300");
    // The typed value goes into the row on screen, row 1, and row 2 stays at 450.
    driver.Type(form, "khoangcachchukey", "333");
    EXPECT_EQ(one->Fun2ZK().khoangcachchukey, 333);
    EXPECT_EQ(two->Fun2ZK().khoangcachchukey, 450);

    // Hidden, it is left as it was; reopened, it shows the row selected then.
    ASSERT_TRUE(driver.OpenMenuItem(menu, "a07"));
    ASSERT_FALSE(form.Visible());
    ASSERT_TRUE(driver.SelectRow(main, "ListView1", 2));
    // While the dialog is hidden, a new selection does not refill it, so it keeps 333 until the
    // next opening.
    EXPECT_EQ(shown(), "333");
    ASSERT_TRUE(driver.OpenMenuItem(menu, "a07"));
    EXPECT_EQ(shown(), "450");
}

TEST_F(FightDialog, SaveWritesBothFilesOfTheSelectedCharacterAndSaysSo) {
    auto c = Row(2);
    ASSERT_NE(c, nullptr);
    c->FunctionCls().comboAutoPK = 25;
    auto& form = Open(2);
    ASSERT_TRUE(driver.Click(form, "Command3"));
    // The key is the character's name, Nhan2 for row 2, then a dash and the server. It names a
    // .txt file in Settings and an .autopk file in Settings2.
    const std::string key = "Nhan2-" + c->server;
    EXPECT_EQ(settings::CauHinhKey(c->NampPlr, c->server), key);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Save" / "Settings" / (key + ".txt")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Save" / "Settings2" / (key + ".autopk")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "Save" / "Settings"),
                            std::filesystem::directory_iterator{}),
              1)
        << "only the selected character's file";
    // The message joins a fixed text, the name and the result. Icon 1 goes with success, and the
    // balloon lasts 30000 ms.
    const std::vector<dialogs_test::BalloonCall> expected = {
        {"Luu  cau hinhNhan2 thanh cong", 1, "Dravik Zelkor Thong Bao", 30000}};
    EXPECT_EQ(balloons.calls, expected);
    // What was saved loads back.
    c->FunctionCls().comboAutoPK = 0;
    // comboAutoPK is reset to 0 first, so reading 25 afterwards proves the value came back from
    // the file.
    settings::LoadCauHinh(files, {c->FunctionCls(), c->Fun2ZK(), c->PK2new()}, key);
    EXPECT_EQ(c->FunctionCls().comboAutoPK, 25);
}

TEST_F(FightDialog, SaveSkipsANamelessCharacterAndReportsAFailedWrite) {
    auto& form = Open(1);
    auto c = Row(1);
    const auto name = c->NampPlr;
    // With an empty name, nothing is written and the failure balloon appears with icon 3.
    c->NampPlr.clear();
    driver.Click(form, "Command3");
    const std::vector<dialogs_test::BalloonCall> nameless = {
        {"Luu  cau hinh that bai", 3, "Dravik Zelkor Thong Bao", 30000}};
    EXPECT_EQ(balloons.calls, nameless) << "nothing written, and the user is told";
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Save" / "Settings"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Save" / "Settings2"));
    balloons.calls.clear();
    c->NampPlr = name;
    std::filesystem::remove_all(folder.Path() / "Save" / "Settings2");
    std::filesystem::create_directories(folder.Path() / "Save");
    {
        // A plain file now sits at the Settings2 path, so that folder cannot be written, and the
        // save with the name restored must report failure.
        std::ofstream blocker(folder.Path() / "Save" / "Settings2");  // a file where the folder was
    }
    driver.Click(form, "Command3");
    ASSERT_EQ(balloons.calls.size(), 1u);
    EXPECT_EQ(balloons.calls[0].message, "Luu  cau hinhNhan1 that bai");
    // Only the failure message and an icon other than the success icon are checked here.
    EXPECT_NE(balloons.calls[0].icon, 1u);
    // With no row selected, Save shows no balloon at all.
    List().SetSelectedItem(0);
    driver.Click(form, "Command3");
    EXPECT_EQ(balloons.calls.size(), 1u) << "no selected row: nothing";
}

TEST_F(FightDialog, ChooserStoresTheModeAndShowsItsDescriptionAndPanel) {
    auto one = Row(1);
    auto two = Row(2);
    ASSERT_TRUE(one && two);
    auto& form = Open(2);
    // Mode 0 as stored: its description, and the panel shown as the window loads it.
    ASSERT_EQ(two->FunctionCls().comboAutoPK, 0);
    EXPECT_EQ(Label2(), kDescriptions.at(0));
    EXPECT_TRUE(PanelVisible());
    struct Step {
        int mode;
        int described;  // whose description Label2 then shows
        bool panel;
    };
    // Traced from the steps: 19 shows the panel. A described mode other than 19 leaves the panel
    // as it was, so 3 after 19 stays shown and 5 after 25 stays hidden. Any other mode hides the
    // panel and keeps the last description, so 25 after 3 still shows mode 3's text.
    const Step steps[] = {{19, 19, true},  {3, 3, true},   {25, 3, false},  {5, 5, false},
                          {12, 5, false},  {19, 19, true}, {6, 6, true},    {7, 6, false},
                          {0, 0, false},   {19, 19, true}, {18, 19, false}, {19, 19, true},
                          {20, 19, false}, {4, 4, false},  {19, 19, true},  {41, 19, false}};
    for (const Step& s : steps) {
        ASSERT_TRUE(driver.Choose(form, "ComboTypePK", s.mode));
        EXPECT_EQ(two->FunctionCls().comboAutoPK, s.mode);
        EXPECT_EQ(Label2(), kDescriptions.at(s.described)) << s.mode;
        EXPECT_EQ(PanelVisible(), s.panel) << s.mode;
    }
    EXPECT_EQ(one->FunctionCls().comboAutoPK, 0) << "only the selected character";
    // The selection changes without a reopening. The next choice writes row 1 and leaves row 2 at
    // 41.
    List().SetSelectedItem(1);
    driver.Choose(form, "ComboTypePK", 7);
    EXPECT_EQ(one->FunctionCls().comboAutoPK, 7);
    EXPECT_EQ(two->FunctionCls().comboAutoPK, 41);
    // A list left with nothing chosen writes nothing and shows nothing new.
    ASSERT_TRUE(driver.Choose(form, "ComboTypePK", 19));
    // An index of -1 stores nothing: comboAutoPK stays 19, and the label and panel stay as mode 19
    // left them.
    form.Get<ComboBox>("ComboTypePK").SetListIndex(-1);
    EXPECT_EQ(one->FunctionCls().comboAutoPK, 19);
    EXPECT_EQ(Label2(), kDescriptions.at(19));
    EXPECT_TRUE(PanelVisible());
}

TEST_F(FightDialog, ChooserWithoutRowsChangesNothing) {
    auto& form = Open(1);
    // Before the rows are cleared, choosing mode 19 stores it in row 1 and shows the panel.
    driver.Choose(form, "ComboTypePK", 19);
    ASSERT_TRUE(PanelVisible());
    List().ClearListItems();
    // With the list emptied, choosing a mode that would hide the panel changes neither the panel,
    // the label nor row 1's stored 19.
    driver.Choose(form, "ComboTypePK", 25);
    EXPECT_TRUE(PanelVisible());
    EXPECT_EQ(Label2(), kDescriptions.at(19));
    EXPECT_EQ(Row(1)->FunctionCls().comboAutoPK, 19);
}

TEST_F(FightDialog, WithNoRowSelectedItShowsNoCharacterAndItsHandlersChangeNothingShown) {
    auto one = Row(1);
    auto two = Row(2);
    ASSERT_TRUE(one && two);
    dialogs_test::Distinct(*one);
    auto& form = Open(1);
    ASSERT_TRUE(driver.Choose(form, "ComboTypePK", 19));
    ASSERT_TRUE(driver.Choose(form, "ComboTypePK", 3));
    // This is the same text as kDescriptions.at(3), written out so that this test stands on its
    // own.
    const std::string mode3 = " Nhan vat se danh quai bang skill cai dat san loai 2 cua auto ";
    ASSERT_EQ(Label2(), mode3);
    ASSERT_TRUE(PanelVisible());
    const std::string oneBefore = dialogs_test::Snapshot(*one);
    const std::string twoBefore = dialogs_test::Snapshot(*two);

    // Rows, but none selected: choosing a mode changes neither a setting nor what is shown.
    List().SetSelectedItem(0);
    // Each mode is chosen with rows present but none selected. The label keeps mode 3's text and
    // the panel stays shown.
    for (const int mode : {25, 19, 5}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(driver.Choose(form, "ComboTypePK", mode));
        EXPECT_EQ(Label2(), mode3);
        EXPECT_TRUE(PanelVisible());
    }
    ASSERT_TRUE(driver.Choose(form, "ComboTypePK", 25));
    EXPECT_TRUE(PanelVisible()) << "a mode that hides the panel, with no character";

    // Reopened with no row: no character's values, the description and panel as at load.
    dialog.Switch();
    ASSERT_FALSE(form.Visible());
    dialog.Switch();
    ASSERT_TRUE(form.Visible());
    // With no character, number boxes show empty text, lists show -1 and switches show 0.
    for (const auto& row : dialogs_test::kFightRows) {
        if (!row.filled) {
            continue;
        }
        const bool number = row.family == ui::dialogs::Family::Number;
        const bool list = row.family == ui::dialogs::Family::List;
        EXPECT_EQ(dialogs_test::Shown(form, row), number ? "" : (list ? "-1" : "0")) << row.control;
    }
    // Label2 goes back to "g/c", its caption in the form table, and the panel is shown as at load.
    EXPECT_EQ(Label2(), "g/c");
    EXPECT_TRUE(PanelVisible());
    // Typing with no row selected stores the value nowhere, as the two snapshots confirm.
    ASSERT_TRUE(driver.Type(form, "khoangcachchukey", "777"));
    EXPECT_EQ(dialogs_test::Snapshot(*one), oneBefore) << "nothing written anywhere";
    EXPECT_EQ(dialogs_test::Snapshot(*two), twoBefore);

    // A row selected again: its values come back with the next opening.
    List().SetSelectedItem(1);
    dialog.Switch();
    dialog.Switch();
    // Index 3 is row 1's mode, stored by the earlier choice of mode 3.
    EXPECT_EQ(form.Get<ComboBox>("ComboTypePK").ListIndex(), 3);
    EXPECT_EQ(Label2(), mode3);
}

}  // namespace

namespace {

// Save's balloon goes through a TrayBalloon set in ctx, not through the fixture's balloon
// recorder.
class FightDialogOnTheTray : public dialogs_test::DialogProgram {};

TEST_F(FightDialogOnTheTray, SaveShowsItsBalloonOnTheProgramsTrayIcon) {
    // The lambda yields nullptr when the program has no tray window, and the tray otherwise.
    ui::dialogs::TrayBalloon tray([this] {
        auto* window = program.window.SysTrayWindow();
        return window != nullptr ? window->SysTray() : nullptr;
    });
    ctx.balloon = &tray;
    ui::dialogs::PKNEW dialog{ctx};
    List().SetSelectedItem(1);
    dialog.Switch();
    ASSERT_NE(dialog.Form(), nullptr);
    driver.Click(*dialog.Form(), "Command3");
    // The call recorded on the tray shows the same message, icon 1 and 30000 ms that the fixture's
    // balloon expectations use.
    EXPECT_EQ(program.calls.Starting("tray balloon"),
              (std::vector<std::string>{"tray balloon \"Luu  cau hinhNhan1 thanh cong\" icon=1 "
                                        "title=\"Dravik Zelkor Thong Bao\" ms=30000"}));
}

}  // namespace
