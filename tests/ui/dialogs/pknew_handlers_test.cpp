// The fight dialog's option handlers (check boxes, lists, number boxes, the two skill tables) and
// the skill capture from the game's right skill slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tests/ui/dialogs/dialog_fixture.h"

using namespace core::literals;
using dialogs_test::FightDialog;
using dialogs_test::FightRow;
using dialogs_test::FindFightRow;
using dialogs_test::GetMember;
using dialogs_test::kFightRows;
using dialogs_test::SetMember;
using dialogs_test::Snapshot;
using ui::dialogs::Family;
using ui::forms::CheckBox;
using ui::forms::ComboBox;
using ui::forms::TextBox;

namespace {

// Every bound member of a character, by control, read on the character itself.
std::map<std::string, std::int64_t> Members(roster::So2game& c) {
    // One entry per table row, keyed by control name and read straight from the character.
    std::map<std::string, std::int64_t> out;
    for (const FightRow& row : kFightRows) {
        out[row.control] = GetMember(row.ref(c));
    }
    return out;
}

// What changed between two member maps: control -> new value.
std::map<std::string, std::int64_t> Changed(const std::map<std::string, std::int64_t>& before,
                                            const std::map<std::string, std::int64_t>& after) {
    std::map<std::string, std::int64_t> out;
    // Both maps come from Members and share their keys, so at() always finds the control. An empty
    // result means nothing changed.
    for (const auto& [control, value] : after) {
        if (before.at(control) != value) {
            out[control] = value;
        }
    }
    return out;
}

class FightHandlers : public FightDialog {
  protected:
    // Opens the dialog on row 1 and shows tab 2; a failed ASSERT here skips the test body.
    void SetUp() override {
        one = Row(1);
        two = Row(2);
        ASSERT_TRUE(one && two);
        form = &Open(1);
        driver.SelectTab(*form, "SSTab1", 2);
    }
    // Shows the tab page that holds a control (and the rear-camp panel), so the driver reaches it.
    void ShowTabOf(std::string_view control) {
        // Walks up the designed parent chain, at most 8 levels, until a parent is SSTab1. For a
        // box inside a frame on a tab page, the first lookup finds the box, whose parent is the
        // frame; the second finds the frame, whose parent is SSTab1. A failed ASSERT or FAIL only
        // leaves this helper, but the test is still marked failed.
        const auto& controls = ui::dialogs::PKNEWDesc().controls;
        std::string_view name = control;
        for (int depth = 0; depth < 8; ++depth) {
            const auto it = std::find_if(controls.begin(), controls.end(),
                                         [&](const ui::forms::ControlDesc& c) { return c.name == name; });
            ASSERT_NE(it, controls.end()) << name;
            if (it->parent == "SSTab1") {
                // Shown every time so that controls inside that panel are reachable, whichever tab
                // holds them.
                form->Get<ui::forms::Control>("FraHauDoanh").SetVisible(true);
                driver.SelectTab(*form, "SSTab1", it->style.tab);
                return;
            }
            name = it->parent;
        }
        FAIL() << control << " is on no tab page";
    }

    std::shared_ptr<roster::So2game> one, two;
    ui::forms::Form* form = nullptr;
};

// The dialog was filled from row 1, but row 2 is selected before each click. One click must set
// exactly that member of row 2 to 1, and a second click must restore it; row 1's snapshot must not
// move. The 34 is the count of Check rows in the table.
TEST_F(FightHandlers, EveryBoundCheckBoxWritesExactlyItsMemberOfTheSelectedCharacter) {
    int boxes = 0;
    for (const FightRow& b : kFightRows) {
        if (b.family != Family::Check) {
            continue;
        }
        ++boxes;
        SCOPED_TRACE(b.control);
        ShowTabOf(b.control);
        const std::string otherBefore = Snapshot(*one);
        auto before = Members(*two);
        List().SetSelectedItem(2);
        ASSERT_TRUE(driver.Click(*form, b.control));
        EXPECT_EQ(Changed(before, Members(*two)), (std::map<std::string, std::int64_t>{{b.control, 1}}));
        ASSERT_TRUE(driver.Click(*form, b.control));
        EXPECT_EQ(Changed(before, Members(*two)), (std::map<std::string, std::int64_t>{}));
        // Greyed, as only code sets it, is stored as 2.
        ASSERT_TRUE(form->Get<CheckBox>(b.control).SetValue(2));
        EXPECT_EQ(GetMember(b.ref(*two)), 2);
        // Reset so the next row's first click starts from an unticked box.
        form->Get<CheckBox>(b.control).SetValue(0);
        EXPECT_EQ(Snapshot(*one), otherBefore);
    }
    EXPECT_EQ(boxes, 34);
}

TEST_F(FightHandlers, EachBoundControlStoresExactlyItsMemberOnItsEvent) {
    List().SetSelectedItem(2);
    for (const FightRow& row : kFightRows) {
        SCOPED_TRACE(row.control);
        ShowTabOf(row.control);
        for (const FightRow& other : kFightRows) {
            // All bound members are zeroed first, so the expected map can only hold the one value
            // this row's event stores.
            SetMember(other.ref(*two), 0);
        }
        const auto before = Members(*two);
        const std::string otherBefore = Snapshot(*one);
        std::map<std::string, std::int64_t> expected;
        if (!row.event) {
            ASSERT_TRUE(driver.Click(*form, row.control));  // shows, stores nothing
        } else if (*row.event == dialogs_test::kChange) {
            ASSERT_TRUE(driver.Type(*form, row.control, "1234"));
            expected[row.control] = 1234;
        } else if (row.family == Family::List) {
            // Requiring at least two entries keeps the chosen position distinct from the zeroed
            // member.
            const int last = form->Get<ComboBox>(row.control).ListCount() - 1;
            ASSERT_GT(last, 0);
            ASSERT_TRUE(driver.Choose(*form, row.control, last));
            expected[row.control] = last;
        } else {
            // Cleared first so that the click always lands on 1 whatever an earlier row left.
            form->Get<CheckBox>(row.control).SetValue(0);
            ASSERT_TRUE(driver.Click(*form, row.control));
            expected[row.control] = 1;
        }
        EXPECT_EQ(Changed(before, Members(*two)), expected);
        EXPECT_EQ(Snapshot(*one), otherBefore);
    }
}

// With row 1 selected, clicking each of these three boxes ticks it, yet row 1's saved settings
// stay as they were.
TEST_F(FightHandlers, TheShowOnlyBoxesAndCheck1WriteNothing) {
    List().SetSelectedItem(1);
    for (const std::string_view box : {"CheckXuongngua", "CheckNMKa01", "Check1"}) {
        SCOPED_TRACE(box);
        ShowTabOf(box);
        const std::string before = Snapshot(*one);
        ASSERT_TRUE(driver.Click(*form, box));
        EXPECT_EQ(form->Get<CheckBox>(box).Value(), 1);
        EXPECT_EQ(Snapshot(*one), before);
    }
}

TEST_F(FightHandlers, ListsStoreTheChosenPositionAndNothingWhenNothingIsChosen) {
    List().SetSelectedItem(2);
    // Choosing by item text stores its position, 2 here; position 0 is stored as well. A list
    // index of -1 (nothing chosen) keeps the previous 3.
    ASSERT_TRUE(driver.Choose(*form, "Combonhanhotro1", "Huyễn cổ"_vn));
    EXPECT_EQ(two->Fun2ZK().cbnhanhotrozk, 2);
    ASSERT_TRUE(driver.Choose(*form, "Combonhanhotro1", 0));
    EXPECT_EQ(two->Fun2ZK().cbnhanhotrozk, 0);
    ASSERT_TRUE(driver.Choose(*form, "Combonhanhotro1", 3));
    EXPECT_EQ(two->Fun2ZK().cbnhanhotrozk, 3);
    form->Get<ComboBox>("Combonhanhotro1").SetListIndex(-1);
    EXPECT_EQ(two->Fun2ZK().cbnhanhotrozk, 3);

    // This list writes intquaiDH, one of the two members Snapshot appends because the files leave
    // it out.
    ShowTabOf("ComboPhaoRucRo");
    ASSERT_TRUE(driver.Choose(*form, "ComboPhaoRucRo", 4));
    EXPECT_EQ(two->Fun2ZK().intquaiDH, 4);
    ASSERT_TRUE(driver.Choose(*form, "ComboPhaoRucRo", 6));
    EXPECT_EQ(two->Fun2ZK().intquaiDH, 6);
    // Typing into its text part chooses nothing and writes nothing.
    ASSERT_TRUE(driver.Type(*form, "ComboPhaoRucRo", "Dong Hai 1 vi tri2"));
    EXPECT_EQ(two->Fun2ZK().intquaiDH, 6);
    form->Get<ComboBox>("ComboPhaoRucRo").SetListIndex(-1);
    EXPECT_EQ(two->Fun2ZK().intquaiDH, 6);
    // Row 1 still holds 0 in both members after all of row 2's changes.
    EXPECT_EQ(one->Fun2ZK().intquaiDH, 0);
    EXPECT_EQ(one->Fun2ZK().cbnhanhotrozk, 0);
}

TEST_F(FightHandlers, NumberBoxesStoreEachKeystrokeAndKeepAValueThatDoesNotFit) {
    // stored == 77 marks a case that must leave the member unchanged, so no case can expect a real
    // store of 77.
    struct Case {
        std::string_view box;
        std::string_view text;
        std::int64_t stored;
    };
    // Each box starts at 77; a text beyond the member's width leaves 77.
    const Case cases[] = {
        {"khoangcachchukey", "3", 3},
        {"khoangcachchukey", "30", 30},
        {"khoangcachchukey", "300", 300},
        {"khoangcachchukey", "", 0},
        {"khoangcachchukey", "12abc", 12},
        {"khoangcachchukey", "abc", 0},
        {"khoangcachchukey", "1 5", 15},
        {"khoangcachchukey", "&H10", 16},
        {"khoangcachchukey", "2.5", 2},
        {"khoangcachchukey", "3.5", 4},
        {"khoangcachchukey", "2147483647", 2147483647},
        {"khoangcachchukey", "-2147483648", -2147483648LL},
        {"khoangcachchukey", "2147483648", 77},
        {"khoangcachchukey", "-2147483649", 77},
        {"khoangcachchukey", "99999999999999999999", 77},
        {"khoangcachchukey", "&HFFFFFFFF", 77},
        {"Textbuffhaudoanh1", "60000", 60000},
        {"Textbuffhaudoanh2", "2147483648", 77},
        {"Textbuffhaudoanh3", "-15000", -15000},
        {"TextdanhquaiA1", "1e3", 1000},
        {"TextdanhquaiA2", "4", 4},
        {"TextdanhquaiB1", "5", 5},
        {"TextdanhquaiB2", "1e10", 77},
        {"numnhanhotro9", "32767", 32767},
        {"numnhanhotro9", "40000", 77},
        {"numnhanhotro9", "-32768", -32768},
        {"numnhanhotro10", "-32769", 77},
        {"numnhanhotro10", "1200", 1200},
        {"Textsa1d", "2147483648", 77},
        {"Textsb5c", "-7", -7},
    };
    List().SetSelectedItem(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " \"" << c.text << '"');
        // Unknown names give nullptr, which stops the test here.
        const FightRow* b = FindFightRow(c.box);
        ASSERT_NE(b, nullptr);
        ShowTabOf(c.box);
        SetMember(b->ref(*two), 77);
        // "x" reads as 0, so this step checks that the handler really overwrites 77 before each
        // case starts from 77 again.
        form->Get<TextBox>(c.box).UserType("x");  // a start that stores 0
        ASSERT_EQ(GetMember(b->ref(*two)), 0);
        SetMember(b->ref(*two), 77);
        const auto before = Members(*two);
        const std::string other = Snapshot(*one);
        ASSERT_TRUE(driver.Type(*form, c.box, c.text));
        // Widths differ by member. khoangcachchukey keeps the 32-bit range, so "&HFFFFFFFF"
        // (4294967295) is refused. The numnhanhotro boxes keep the 16-bit range, so "40000" leaves
        // 77 and "-32768" is stored.
        const std::map<std::string, std::int64_t> expected =
            c.stored == 77 ? std::map<std::string, std::int64_t>{}
                           : std::map<std::string, std::int64_t>{{std::string(c.box), c.stored}};
        EXPECT_EQ(Changed(before, Members(*two)), expected);
        EXPECT_EQ(Snapshot(*one), other);
    }
}

// Skill boxes are named "Texts" plus table, row and column, and each maps to the member with the
// same suffix after "txts": Textsb3c maps to txtsb3c. Each box gets its own value from 1001 to
// 1040.
TEST_F(FightHandlers, EachOfTheFortySkillBoxesWritesOnlyItsMember) {
    List().SetSelectedItem(2);
    int boxes = 0;
    for (const FightRow& b : kFightRows) {
        const std::string control = b.control;
        if (!control.starts_with("Texts")) {
            continue;
        }
        ++boxes;
        SCOPED_TRACE(control);
        EXPECT_EQ(b.member, "txts" + control.substr(5));
        const auto before = Members(*two);
        const std::string other = Snapshot(*one);
        const std::int64_t value = 1000 + boxes;
        ASSERT_TRUE(driver.Type(*form, b.control, std::to_string(value)));
        EXPECT_EQ(Changed(before, Members(*two)), (std::map<std::string, std::int64_t>{{b.control, value}}));
        EXPECT_EQ(Snapshot(*one), other);
    }
    EXPECT_EQ(boxes, 40);
}

TEST_F(FightHandlers, WritesGoToTheCharacterSelectedAtThatMoment) {
    // Written straight to row 1's character; the double Switch below then hides and re-shows the
    // dialog so the boxes refill from it.
    one->PK2new().txtsa2c = 450;
    one->PK2new().txtsb4d = 9000;
    dialog.Switch();
    dialog.Switch();  // hidden and shown again: filled from row 1
    ASSERT_EQ(form->Get<TextBox>("Textsa2c").Text(), "450");
    const std::string oneBefore = Snapshot(*one);
    // Selecting row 2 does not refill the boxes, so the rest of the test shows that stores follow
    // the selection while the display still belongs to row 1.
    List().SetSelectedItem(2);
    ASSERT_TRUE(driver.Type(*form, "Textsa2c", "451"));
    ASSERT_TRUE(driver.Click(*form, "Checkhotro9"));
    EXPECT_EQ(two->PK2new().txtsa2c, 451);
    EXPECT_EQ(two->Fun2ZK().chknhanhotro9, 1);
    // Row 2's member stays 0 even though its box shows row 1's 9000.
    EXPECT_EQ(two->PK2new().txtsb4d, 0);
    EXPECT_EQ(Snapshot(*one), oneBefore);
    EXPECT_EQ(form->Get<TextBox>("Textsb4d").Text(), "9000") << "the other boxes still show row 1";
}

TEST_F(FightHandlers, NothingIsWrittenWithoutASelectedRow) {
    // Row 0 means no selection. Every bound control and every capture picture is then exercised,
    // and neither character may change.
    List().SetSelectedItem(0);
    const std::string oneBefore = Snapshot(*one);
    const std::string twoBefore = Snapshot(*two);
    for (const FightRow& b : kFightRows) {
        SCOPED_TRACE(b.control);
        ShowTabOf(b.control);
        switch (b.family) {
            case Family::Check:
            case Family::ShowOnly:
                EXPECT_TRUE(driver.Click(*form, b.control));
                break;
            case Family::List:
                EXPECT_TRUE(driver.Choose(*form, b.control, 2));
                break;
            case Family::Number:
                EXPECT_TRUE(driver.Type(*form, b.control, "42"));
                break;
        }
    }
    for (const auto& p : ui::dialogs::CapturePictures()) {
        ShowTabOf(p.picture);
        EXPECT_TRUE(driver.Click(*form, p.picture));
    }
    EXPECT_EQ(Snapshot(*one), oneBefore);
    EXPECT_EQ(Snapshot(*two), twoBefore);
    // The last Number edit of Textsa1a typed "42", so the form itself did react.
    EXPECT_EQ(form->Get<TextBox>("Textsa1a").Text(), "42") << "the boxes themselves changed";
}

// The skill capture: client 2's right skill slot, captured into row 2's character.
class SkillCapture : public FightHandlers {
  protected:
    // clients[1] is the second client, whose character is row 2.
    sim::SimClient& Client2() { return clients[1]->Client(); }
    // The boxes and members of a row, as "a|b|c|d" texts and values.
    std::string Boxes(char table, int row) {
        std::string out;
        for (const char column : {'a', 'b', 'c', 'd'}) {
            out +=
                std::string(
                    form->Get<TextBox>(std::string("Texts") + table + std::to_string(row) + column).Text()) +
                "|";
        }
        return out;
    }
};

TEST_F(SkillCapture, EachPictureFillsTheIdAndLevelOfItsOwnRow) {
    const struct {
        std::string_view picture;
        std::string_view row;
    } expectedRows[] = {{"Image18", "a1"}, {"Image1", "a2"}, {"Image2", "a3"}, {"Image3", "a4"},
                        {"Image4", "a5"},  {"Image9", "b1"}, {"Image8", "b2"}, {"Image7", "b3"},
                        {"Image6", "b4"},  {"Image5", "b5"}};
    // The pictures' fixed order: each picture must capture into its own row, for example Image9
    // into b1.
    ASSERT_EQ(ui::dialogs::CapturePictures().size(), std::size(expectedRows));
    List().SetSelectedItem(2);
    int k = 0;
    for (const auto& e : expectedRows) {
        SCOPED_TRACE(e.picture);
        const auto& p = ui::dialogs::CapturePictures()[static_cast<std::size_t>(k)];
        EXPECT_EQ(p.picture, e.picture);
        EXPECT_EQ(std::string(1, p.table) + std::to_string(p.row), e.row);
        ++k;
        // k is raised before use, so the first picture sees skill 1201 at level 11, and every
        // picture sees distinct values.
        Client2().SetSkill2(1200 + k, 10 + k);
        const auto before = Members(*two);
        const std::string other = Snapshot(*one);
        ASSERT_TRUE(driver.Click(*form, e.picture));
        const std::string cell = "Texts" + std::string(e.row);
        // Only columns a and b of that row may change; column c keeps showing 0.
        EXPECT_EQ(Changed(before, Members(*two)),
                  (std::map<std::string, std::int64_t>{{cell + "a", 1200 + k}, {cell + "b", 10 + k}}));
        EXPECT_EQ(form->Get<TextBox>(cell + "a").Text(), std::to_string(1200 + k));
        EXPECT_EQ(form->Get<TextBox>(cell + "b").Text(), std::to_string(10 + k));
        EXPECT_EQ(form->Get<TextBox>(cell + "c").Text(), "0");
        EXPECT_EQ(Snapshot(*one), other);
    }
}

TEST_F(SkillCapture, TheTenPicturesShowOneSixteenPixelImage) {
    // All ten capture pictures carry the same 16 × 16 image (256 pixels), compared with Image18's.
    const auto& first = form->Get<ui::forms::Picture>("Image18").GetPicture();
    EXPECT_EQ(first.width, 16);
    EXPECT_EQ(first.height, 16);
    EXPECT_EQ(first.pixels.size(), 256u);
    for (const auto& p : ui::dialogs::CapturePictures()) {
        const auto& image = form->Get<ui::forms::Picture>(p.picture).GetPicture();
        EXPECT_EQ(image.pixels, first.pixels) << p.picture;
    }
    // The hide button has a picture of its own, of the designed 52 x 31 pixels.
    const auto& hide = form->Get<ui::forms::Picture>("Image10").GetPicture();
    EXPECT_EQ(hide.width, 52);
    EXPECT_EQ(hide.height, 31);
    EXPECT_EQ(hide.pixels.size(), 52u * 31u);
}

TEST_F(SkillCapture, ReadsTheSlotAsItIsAtTheClick) {
    List().SetSelectedItem(2);
    Client2().SetSkill2(321, 5);
    ASSERT_TRUE(driver.Click(*form, "Image7"));
    EXPECT_EQ(Boxes('b', 3), "321|5|0|0|");
    // A second click on the same picture reads the slot anew and overwrites the row.
    Client2().SetSkill2(654, 20);
    ASSERT_TRUE(driver.Click(*form, "Image7"));
    EXPECT_EQ(Boxes('b', 3), "654|20|0|0|");
    EXPECT_EQ(two->PK2new().txtsb3a, 654);
    EXPECT_EQ(two->PK2new().txtsb3b, 20);
}

TEST_F(SkillCapture, ABoxAlreadyShowingTheNumberStillStoresItInTheSelectedCharacter) {
    // The dialog shows row 1's character, whose row A1 holds what client 2's slot holds.
    one->PK2new().txtsa1a = 777;
    one->PK2new().txtsa1b = 9;
    dialog.Switch();
    dialog.Switch();
    ASSERT_EQ(Boxes('a', 1), "777|9|0|0|");
    // The boxes of a1 already show 777 and 9, so this checks that the click still writes the
    // member of row 2 even though the box text does not change.
    Client2().SetSkill2(777, 9);
    List().SetSelectedItem(2);
    ASSERT_TRUE(driver.Click(*form, "Image18"));
    EXPECT_EQ(two->PK2new().txtsa1a, 777);
    EXPECT_EQ(two->PK2new().txtsa1b, 9);
}

TEST_F(SkillCapture, TheCaptureNeedsAtLeastOneHitPoint) {
    List().SetSelectedItem(2);
    Client2().SetSkill2(321, 5);
    const struct {
        std::int32_t hp;
        std::string_view boxes;  // row A4 after the click
    } cases[] = {{0, "0|0|0|0|"}, {1, "321|5|0|0|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        Client2().SetHP(c.hp);
        // Waits up to 8 steps of 250 ms for the roster to pick up the new hit points.
        for (int step = 0; step < 8 && two->NhanVatHP != c.hp; ++step) {
            desk.AdvanceTime(std::chrono::milliseconds(250));
        }
        ASSERT_EQ(two->NhanVatHP, c.hp);
        const std::string before = Snapshot(*two);
        ASSERT_TRUE(driver.Click(*form, "Image3"));
        EXPECT_EQ(Boxes('a', 4), c.boxes);
        // The record stays unchanged exactly when hp is below 1.
        EXPECT_EQ(Snapshot(*two) == before, c.hp < 1) << "a dead character's record is left as it was";
    }
    EXPECT_EQ(two->PK2new().txtsa4a, 321);
    EXPECT_EQ(two->PK2new().txtsa4b, 5);
}

TEST_F(SkillCapture, AVanishedClientGivesZeroes) {
    List().SetSelectedItem(2);
    two->PK2new().txtsa5a = 55;
    two->PK2new().txtsa5b = 66;
    // The boxes are typed as well, so the switch to zeroes shows on the form and not only in the
    // members.
    ASSERT_TRUE(driver.Type(*form, "Textsa5a", "55"));
    ASSERT_TRUE(driver.Type(*form, "Textsa5b", "66"));
    // The record keeps its hit points, so this capture is refused only because the client is gone;
    // it then writes zeroes to both the boxes and the members.
    clients[1]->End();  // before the roster notices: the record stays with its hit points
    ASSERT_GE(two->NhanVatHP, 1);
    ASSERT_TRUE(driver.Click(*form, "Image4"));
    EXPECT_EQ(Boxes('a', 5), "0|0|0|0|");
    EXPECT_EQ(two->PK2new().txtsa5a, 0);
    EXPECT_EQ(two->PK2new().txtsa5b, 0);
}

}  // namespace
