// The fight dialog's routines that no control starts: the position read-out, the two NPC lists
// with their stored texts, and the setters of the four switches and two lists. They get their
// controls from the caller, here a small form of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/pknew.h"

using namespace core::literals;
using ui::forms::CheckBox;
using ui::forms::ComboBox;
using ui::forms::Control;
using ui::forms::Kind;
using ui::forms::ListBox;
using ui::forms::TextBox;

namespace {

// Both NPC lists are built multi-select, so the removal cases below can mark several entries at
// once with SetSelected.
ui::forms::Style MultiSelect() {
    ui::forms::Style s;
    s.multiSelect = true;
    return s;
}

// Each control is handed to the routines by reference, so the names matter only for the test's own
// Get lookups. Each switch's caption is its number, 1 to 4.
const ui::forms::ControlDesc kControls[] = {
    {"ListNPC1", Kind::ListBox, "", "", {0, 0, 1500, 1500}, MultiSelect()},
    {"ListNPC2", Kind::ListBox, "", "", {1600, 0, 1500, 1500}, MultiSelect()},
    {"TextTenNPC", Kind::TextBox, "", "", {0, 1600, 1500, 285}},
    {"LabelToaDo", Kind::Label, "", "", {0, 2000, 1500, 255}},
    {"chkpknew1", Kind::CheckBox, "", "1", {0, 2400, 600, 255}},
    {"chkpknew2", Kind::CheckBox, "", "2", {700, 2400, 600, 255}},
    {"chkpknew3", Kind::CheckBox, "", "3", {1400, 2400, 600, 255}},
    {"chkpknew4", Kind::CheckBox, "", "4", {2100, 2400, 600, 255}},
    {"cbpkban", Kind::ComboBox, "", "", {0, 2800, 1500, 315}},
    {"cbpkthu", Kind::ComboBox, "", "", {1600, 2800, 1500, 315}},
};
// This form is created on the host apart from the dialog's PKNEW form. No test in this file calls
// Switch, so the routines work only on these controls and on the selected row.
const ui::forms::FormDesc kCallerDesc{"NpcCaller", "NPC", {0, 0, 4000, 3500}, kControls};

// The fixture has two character rows with the second one selected, so every write a routine makes
// must land in chosen and never in other.
class FightDialogRoutines : public dialogs_test::DialogProgram {
  protected:
    // The fixture's main list must hold exactly two rows. Row numbers start at 1, and the last
    // test uses 0 to mean that no row is selected.
    void SetUp() override {
        ASSERT_EQ(List().ListItemsCount(), 2);
        other = Row(1);
        chosen = Row(2);
        ASSERT_TRUE(other && chosen);
        // With row 2 selected, chosen is the character that every routine reads from and writes
        // into.
        List().SetSelectedItem(2);
        // Each character's list members start apart, so a write into the wrong one shows.
        for (const auto& c : {other, chosen}) {
            c->Fun2ZK().listnpcGame1 = c == other ? "other1" : "kept1";
            c->Fun2ZK().listnpcGame2 = c == other ? "other2" : "kept2";
        }
    }

    ListBox& List1() { return caller.Get<ListBox>("ListNPC1"); }
    ListBox& List2() { return caller.Get<ListBox>("ListNPC2"); }
    TextBox& NameBox() { return caller.Get<TextBox>("TextTenNPC"); }
    // Entries are appended in order and the list is not cleared first, so callers that reuse a
    // list clear it themselves, as the removal test does.
    void Fill(ListBox& list, std::initializer_list<std::string_view> entries) {
        for (const auto e : entries) {
            list.AddItem(e);
        }
    }

    // The dialog is built from the fixture's ctx but is never shown here. Its routines work only
    // on the controls they are handed and on the selected row.
    ui::dialogs::PKNEW dialog{ctx};
    // Member initializers run before SetUp, so the caller form and its controls exist by the time
    // SetUp runs.
    ui::forms::Form& caller = program.host.CreateForm(kCallerDesc);
    std::shared_ptr<roster::So2game> other;
    std::shared_ptr<roster::So2game> chosen;
};

// The other row gets different coordinates, so a read from the wrong character would show up in
// the fixed expectations.
TEST_F(FightDialogRoutines, PositionGoesIntoTheSelectedCharacterAndTheLabel) {
    other->NhanVatToadoX = 1111;
    other->NhanVatToaDoY = 2222;
    other->NhanVatMapHT = 11;
    chosen->NhanVatToadoX = 52909;
    chosen->NhanVatToaDoY = 98119;
    chosen->NhanVatMapHT = 176;
    auto& label = caller.Get<Control>("LabelToaDo");
    // LayToaDo copies the selected character's X, Y and map into its Fun2ZK txt members, then
    // writes them to the label as X/Y - map. Here that gives 52909/98119 - 176.
    dialog.LayToaDo(label);
    EXPECT_EQ(chosen->Fun2ZK().txttoadoX, 52909);
    EXPECT_EQ(chosen->Fun2ZK().txttoadoy, 98119);
    EXPECT_EQ(chosen->Fun2ZK().txtmap, 176);
    EXPECT_EQ(label.Caption(), "52909/98119 - 176");
    // Other's members keep their starting value of 0, because only the selected row is written.
    EXPECT_EQ(other->Fun2ZK().txttoadoX, 0);
    EXPECT_EQ(other->Fun2ZK().txttoadoy, 0);
    EXPECT_EQ(other->Fun2ZK().txtmap, 0);
}

TEST_F(FightDialogRoutines, AddingTakesEachNameOnceAndStoresTheListWithItsSeparators) {
    struct Step {
        const char* name;
        int list;  // 1 or 2
        std::size_t count1, count2;
        std::string_view stored1, stored2;
    };
    // Steps run in order and build on each other: the counts and stored texts carry over from one
    // step to the next. Each stored entry ends in " ;". The repeated name is refused, but its
    // lowercase spelling is added, so the duplicate check tells case apart.
    const Step steps[] = {
        {"", 1, 0, 0, "kept1", "kept2"},  // an empty box on an empty list stores nothing
        {"Bạch Tiên Sinh", 1, 1, 0, "Bạch Tiên Sinh ;"_vn, "kept2"},
        {"Bạch Tiên Sinh", 1, 1, 0, "Bạch Tiên Sinh ;"_vn, "kept2"},
        {"bạch tiên sinh", 1, 2, 0, "Bạch Tiên Sinh ;bạch tiên sinh ;"_vn, "kept2"},
        {"Lễ Quan", 2, 2, 1, "Bạch Tiên Sinh ;bạch tiên sinh ;"_vn, "Lễ Quan ;"_vn},
        {"Bạch Tiên Sinh", 2, 2, 2, "Bạch Tiên Sinh ;bạch tiên sinh ;"_vn, "Lễ Quan ;Bạch Tiên Sinh ;"_vn},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        SCOPED_TRACE(s.list);
        // The box holds text in the encoding core::tcvn3 converts to. A name that fails to convert
        // becomes an empty string through value_or.
        NameBox().SetText(core::tcvn3::FromUtf8(s.name).value_or(""));
        // ThemNPCDanhSach1 writes only listnpcGame1 and ThemNPCDanhSach2 writes only listnpcGame2,
        // so the member of the list not used keeps its "kept" value.
        if (s.list == 1) {
            dialog.ThemNPCDanhSach1(NameBox(), List1());
        } else {
            dialog.ThemNPCDanhSach2(NameBox(), List2());
        }
        EXPECT_EQ(List1().ListCount(), static_cast<int>(s.count1));
        EXPECT_EQ(List2().ListCount(), static_cast<int>(s.count2));
        EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, s.stored1);
        EXPECT_EQ(chosen->Fun2ZK().listnpcGame2, s.stored2);
    }
    // List indexes start at 0, so index 1 is the second entry, the lowercase name.
    EXPECT_EQ(List1().List(1), "bạch tiên sinh"_vn);
    EXPECT_EQ(other->Fun2ZK().listnpcGame1, "other1");
    EXPECT_EQ(other->Fun2ZK().listnpcGame2, "other2");

    // An empty box still stores the list as it stands.
    chosen->Fun2ZK().listnpcGame1 = "stale";
    // Unlike the first step, the list now has entries. The empty box adds nothing, yet the stored
    // text still replaces "stale" with the current list.
    NameBox().SetText("");
    dialog.ThemNPCDanhSach1(NameBox(), List1());
    EXPECT_EQ(List1().ListCount(), 2);
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, "Bạch Tiên Sinh ;bạch tiên sinh ;"_vn);
}

// The first argument picks the member: 1 writes listnpcGame1 and 2 writes listnpcGame2, each from
// the given list's entries joined as "x ;".
TEST_F(FightDialogRoutines, UpdateWritesOnlyItsOwnListAndLeavesAnEmptyListsMemberAlone) {
    Fill(List1(), {"a", "b"});
    Fill(List2(), {"c"});
    dialog.CapNhatDanhSachNPC(2, List2());
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, "kept1");
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame2, "c ;");
    dialog.CapNhatDanhSachNPC(1, List1());
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, "a ;b ;");
    // After the list is cleared, the update leaves "c ;" in place, so an empty list never
    // overwrites its member.
    List2().Clear();
    dialog.CapNhatDanhSachNPC(2, List2());
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame2, "c ;");
    // 3 is neither 1 nor 2, and it writes neither member even though List1 holds entries.
    dialog.CapNhatDanhSachNPC(3, List1());
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, "a ;b ;");
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame2, "c ;");
}

TEST_F(FightDialogRoutines, RemovingTakesEverySelectedEntryAndStoresWhatIsLeft) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        std::vector<std::string> left;
        std::string stored;
    };
    // Indexes start at 0. The case 0, 1 and 4 includes neighbours, so the removal must still catch
    // index 1 after index 0 has gone.
    const Case cases[] = {
        {"nothing selected", {}, {"a", "b", "c", "d", "e"}, "a ;b ;c ;d ;e ;"},
        {"two in a row and the last", {0, 1, 4}, {"c", "d"}, "c ;d ;"},
        {"every other", {1, 3}, {"a", "c", "e"}, "a ;c ;e ;"},
        // The update would leave the member naming the removed NPCs: an emptied list stores "".
        {"all of them", {0, 1, 2, 3, 4}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists run through the same cases, each with its own removal routine and member.
        for (const int k : {1, 2}) {
            SCOPED_TRACE(k);
            ListBox& list = k == 1 ? List1() : List2();
            // The list is cleared first because Fill appends and the previous case has left
            // entries behind.
            list.Clear();
            Fill(list, {"a", "b", "c", "d", "e"});
            for (const int i : c.selected) {
                list.SetSelected(i, true);
            }
            // Both members are reset, so each case checks a fresh write and also shows that the
            // other list's member is left alone.
            chosen->Fun2ZK().listnpcGame1 = "kept1";
            chosen->Fun2ZK().listnpcGame2 = "kept2";
            if (k == 1) {
                dialog.XoaNPCDanhSach1(list);
            } else {
                dialog.XoaNPCDanhSach2(list);
            }
            std::vector<std::string> left;
            for (int i = 0; i < list.ListCount(); ++i) {
                left.push_back(list.List(i));
            }
            EXPECT_EQ(left, c.left);
            // After removal nothing stays selected, including the cases where nothing was removed.
            EXPECT_EQ(list.SelCount(), 0);
            EXPECT_EQ(k == 1 ? chosen->Fun2ZK().listnpcGame1 : chosen->Fun2ZK().listnpcGame2, c.stored);
            EXPECT_EQ(k == 1 ? chosen->Fun2ZK().listnpcGame2 : chosen->Fun2ZK().listnpcGame1,
                      k == 1 ? "kept2" : "kept1");
        }
    }
    // The unselected row is never touched in any case or for either list.
    EXPECT_EQ(other->Fun2ZK().listnpcGame1, "other1");
    EXPECT_EQ(other->Fun2ZK().listnpcGame2, "other2");
}

TEST_F(FightDialogRoutines, SettersStoreTheirOwnControlsValue) {
    // values[n - 1] goes into switch n. The 2 for switch 4 shows that the box's value is stored as
    // it is, not turned into 0 or 1.
    const int values[] = {1, 0, 1, 2};
    // Every member starts at 7, so each later expectation proves that its member was overwritten.
    chosen->Fun2ZK().chkpknew1 = chosen->Fun2ZK().chkpknew2 = 7;
    chosen->Fun2ZK().chkpknew3 = chosen->Fun2ZK().chkpknew4 = 7;
    for (int n = 1; n <= 4; ++n) {
        auto& box = caller.Get<CheckBox>("chkpknew" + std::to_string(n));
        box.SetValue(values[n - 1]);
        dialog.chkpknew_Click(n, box);
    }
    EXPECT_EQ(chosen->Fun2ZK().chkpknew1, 1);
    EXPECT_EQ(chosen->Fun2ZK().chkpknew2, 0);
    EXPECT_EQ(chosen->Fun2ZK().chkpknew3, 1);
    EXPECT_EQ(chosen->Fun2ZK().chkpknew4, 2);
    // Indexes 5 and 0 lie outside 1 to 4. The calls must not fail, and chkpknew1 still reads 1
    // afterwards.
    dialog.chkpknew_Click(5, caller.Get<CheckBox>("chkpknew1"));
    dialog.chkpknew_Click(0, caller.Get<CheckBox>("chkpknew2"));
    EXPECT_EQ(chosen->Fun2ZK().chkpknew1, 1);
    EXPECT_EQ(other->Fun2ZK().chkpknew1, 0);
    EXPECT_EQ(other->Fun2ZK().chkpknew4, 0);

    // cbpkban_Click stores the combo's text into cbpkban and cbpkthu_Click into cbpkthu. Until its
    // own call, cbpkthu stays empty.
    auto& ban = caller.Get<ComboBox>("cbpkban");
    auto& thu = caller.Get<ComboBox>("cbpkthu");
    ban.SetText("Kim Sang Dược"_vn);
    thu.SetText("Bạch Câu Hoàn"_vn);
    dialog.cbpkban_Click(ban);
    EXPECT_EQ(chosen->Fun2ZK().cbpkban, "Kim Sang Dược"_vn);
    EXPECT_EQ(chosen->Fun2ZK().cbpkthu, "");
    dialog.cbpkthu_Click(thu);
    EXPECT_EQ(chosen->Fun2ZK().cbpkthu, "Bạch Câu Hoàn"_vn);
    EXPECT_EQ(other->Fun2ZK().cbpkban, "");
    EXPECT_EQ(other->Fun2ZK().cbpkthu, "");
}

TEST_F(FightDialogRoutines, DoNothingWhileNoRowIsSelected) {
    // Selecting item 0 clears the selection. Every routine below must then return without touching
    // a control or a member.
    List().SetSelectedItem(0);
    ASSERT_EQ(List().SelectedItem(), 0);
    chosen->NhanVatToadoX = 500;
    auto& label = caller.Get<Control>("LabelToaDo");
    label.SetCaption("before");
    dialog.LayToaDo(label);
    NameBox().SetText("Lễ Quan"_vn);
    dialog.ThemNPCDanhSach1(NameBox(), List1());
    dialog.ThemNPCDanhSach2(NameBox(), List2());
    // The test adds this entry itself, so if it is still there after XoaNPCDanhSach1, the routine
    // removed nothing.
    Fill(List1(), {"x"});
    List1().SetSelected(0, true);
    dialog.XoaNPCDanhSach1(List1());
    dialog.CapNhatDanhSachNPC(1, List1());
    auto& box = caller.Get<CheckBox>("chkpknew1");
    box.SetValue(1);
    dialog.chkpknew_Click(1, box);
    auto& ban = caller.Get<ComboBox>("cbpkban");
    ban.SetText("z");
    dialog.cbpkban_Click(ban);
    dialog.cbpkthu_Click(ban);
    EXPECT_EQ(label.Caption(), "before");
    EXPECT_EQ(List1().ListCount(), 1) << "nothing added, nothing removed";
    EXPECT_EQ(List2().ListCount(), 0);
    // The zeros hold for both rows, so no write reached either character.
    for (const auto& c : {other, chosen}) {
        EXPECT_EQ(c->Fun2ZK().txttoadoX, 0);
        EXPECT_EQ(c->Fun2ZK().chkpknew1, 0);
        EXPECT_EQ(c->Fun2ZK().cbpkban, "");
        EXPECT_EQ(c->Fun2ZK().cbpkthu, "");
    }
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame1, "kept1");
    EXPECT_EQ(chosen->Fun2ZK().listnpcGame2, "kept2");
}

}  // namespace
