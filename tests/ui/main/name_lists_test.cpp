// The main window's name lists and account buttons: the shared list edits, the login list and the
// account files (protected secrets, a loaded account used by the re-login), the objects around the
// character and the two monster lists with their files and the pending-edit mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/name_list.h"
#include "core/tcvn3.h"
#include "settings/account_file.h"
#include "settings/list_files.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"
#include "tests/ui/main/panel_fixture.h"
#include "ui/forms/form.h"
#include "ui/main/list_edit.h"

using namespace core::literals;
using namespace std::string_literals;
using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
using uitest::Hero;
using uitest::MainPanel;

namespace {

// A game text as the list boxes hold it.
std::string T(std::string_view text) {
    return std::string(text);
}

// --- the shared edits, on a list box of their own ---

const ui::forms::ControlDesc kBoxes[] = {
    {"Multi", ui::forms::Kind::ListBox, "", "", ui::forms::Rect{0, 0, 100, 100}, {.multiSelect = true}},
};
const ui::forms::FormDesc kBoxForm{"Boxes", "Boxes", ui::forms::Rect{0, 0, 200, 200}, kBoxes, false};

// Builds one form on a simulated desktop and fills its list box. The members are declared desk,
// host, form, box, so desk and host are built before the initializer list calls host.CreateForm.
// Reordering the members would hand CreateForm an unbuilt host.
struct BoxFixture {
    // Entries are added in order, then each index in selected is flagged, then current is set. A
    // current of -1 leaves the box with no current entry, which the move cases rely on.
    explicit BoxFixture(const Strings& entries, std::vector<int> selected = {}, int current = -1)
        : form(host.CreateForm(kBoxForm)), box(form.Get<ui::forms::ListBox>("Multi")) {
        for (const auto& e : entries) {
            box.AddItem(e);
        }
        for (const int i : selected) {
            box.SetSelected(i, true);
        }
        box.SetListIndex(current);
    }
    // Reads back through ui::main::Entries, the same reader the list edits use, so the expected
    // strings match what the edits themselves see.
    Strings Items() const {
        const auto e = ui::main::Entries(box);
        return Strings(e.begin(), e.end());
    }
    // Walks every index, so the result lists the selected entries in ascending order. That
    // ordering is what the comparisons with brace lists depend on.
    std::vector<int> SelectedAt() const {
        std::vector<int> out;
        for (int i = 0; i < box.ListCount(); ++i) {
            if (box.Selected(i)) {
                out.push_back(i);
            }
        }
        return out;
    }
    platform::sim::SimDesktop desk;
    ui::forms::FormHost host{&desk};
    ui::forms::Form& form;
    ui::forms::ListBox& box;
};

// A value of std::nullopt means the typed text is refused because it holds ';'. Surrounding blanks
// and tabs are trimmed. All blanks give the empty entry, which is still a value and not a refusal.
// " ; " is refused even though trimming would leave only the separator.
TEST(ListEdit, AnEntryIsTheNameAsTheListGivesItBackAndNeverHoldsTheSeparator) {
    struct Case {
        const char* typed;
        std::optional<std::string> entry;
    } const cases[] = {
        {"Bob", "Bob"},        {" Bob ", "Bob"},     {"\tBob Lee\t", "Bob Lee"}, {"   ", ""},
        {"a;b", std::nullopt}, {"a;", std::nullopt}, {";", std::nullopt},        {" ; ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto entry = ui::main::ListEntry(c.typed);
        // Presence is compared first, so a refused name can never pass as an accepted one. The
        // values are compared only when both sides hold one.
        EXPECT_EQ(entry.has_value(), c.entry.has_value());
        if (entry && c.entry) {
            EXPECT_EQ(*entry, *c.entry);
        }
    }
}

// AddIfAbsent compares bytes exactly. "sói" differs from "Sói" by letter case, and "Sói " differs
// by its trailing blank, so both are appended. Only the identical name returns false and leaves
// the box as it was.
TEST(ListEdit, AddsANameOnceByExactComparison) {
    struct Case {
        const char* name;
        std::string added;
        bool appended;
        Strings after;
    } const cases[] = {
        {"new name", T("Hổ"_vn), true, {T("Sói"_vn), T("Hổ"_vn)}},
        {"duplicate", T("Sói"_vn), false, {T("Sói"_vn)}},
        {"other letter case", T("sói"_vn), true, {T("Sói"_vn), T("sói"_vn)}},
        {"blanks count", T("Sói "_vn), true, {T("Sói"_vn), T("Sói "_vn)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh box holding only "Sói", so the cases never add up.
        BoxFixture f({T("Sói"_vn)});
        EXPECT_EQ(ui::main::AddIfAbsent(f.box, c.added), c.appended);
        EXPECT_EQ(f.Items(), c.after);
    }
}

// RemoveSelected returns true even when nothing is selected, as the "none" case shows. In every
// case no entry is left selected afterwards. The order of the remaining entries is kept.
TEST(ListEdit, RemovesEverySelectedEntryAndKeepsTheOrder) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        Strings after;
    } const cases[] = {
        {"entries 1 and 2 of five", {1, 2}, {"A", "D", "E"}},
        {"first and last", {0, 4}, {"B", "C", "D"}},
        {"all", {0, 1, 2, 3, 4}, {}},
        {"none", {}, {"A", "B", "C", "D", "E"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxFixture f({"A", "B", "C", "D", "E"}, c.selected);
        EXPECT_TRUE(ui::main::RemoveSelected(f.box));
        EXPECT_EQ(f.Items(), c.after);
        EXPECT_TRUE(f.SelectedAt().empty());
    }
}

// A step of 1 moves the current entry down and -1 moves it up. Example: current 0 with step 1
// turns A,B,C into B,A,C, and the current index follows to 1. At either end, or with no current
// entry (-1), the call returns false and neither the items nor the index change.
TEST(ListEdit, MovesTheCurrentEntryAndKeepsItCurrent) {
    struct Case {
        const char* name;
        int current;
        int step;
        bool moved;
        Strings after;
        int currentAfter;
    } const cases[] = {
        {"down from the first", 0, 1, true, {"B", "A", "C"}, 1},
        {"up from the last", 2, -1, true, {"A", "C", "B"}, 1},
        {"up from the first", 0, -1, false, {"A", "B", "C"}, 0},
        {"down from the last", 2, 1, false, {"A", "B", "C"}, 2},
        {"no current entry, down", -1, 1, false, {"A", "B", "C"}, -1},
        {"no current entry, up", -1, -1, false, {"A", "B", "C"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxFixture f({"A", "B", "C"}, {}, c.current);
        EXPECT_EQ(ui::main::MoveCurrent(f.box, c.step), c.moved);
        EXPECT_EQ(f.Items(), c.after);
        EXPECT_EQ(f.box.ListIndex(), c.currentAfter);
    }
    // Repeated clicks keep moving the same name, its selection with it.
    BoxFixture f({"A", "B", "C"}, {0}, 0);
    EXPECT_TRUE(ui::main::MoveCurrent(f.box, 1));
    EXPECT_TRUE(ui::main::MoveCurrent(f.box, 1));
    EXPECT_EQ(f.Items(), (Strings{"B", "C", "A"}));
    EXPECT_EQ(f.box.Text(), "A");
    EXPECT_EQ(f.SelectedAt(), std::vector<int>{2});
}

// --- the buttons of the main window ---

class NameLists : public MainPanel {
  protected:
    // Every relative path the tests check is resolved inside the fixture's temporary folder.
    std::filesystem::path FileOf(std::string_view relative) const { return folder.Path() / relative; }
    std::string Read(std::string_view relative) const {
        return settings::testing::ReadBytes(FileOf(relative));
    }
    // The program's global settings hold the login-list and common-list strings that the buttons
    // rebuild and read.
    settings::GlobalSettings& G() { return program->context.globals; }
    // Goes through UserType, the user-input path of the text box, rather than setting the text
    // directly.
    void Type(std::string_view box, std::string_view text) {
        W().Get<ui::forms::TextBox>(box).UserType(text);
    }
    std::string Text(std::string_view box) { return W().Get<ui::forms::TextBox>(box).Text(); }
    // The user clicks entries of a list box: each click flips its selection and makes it current.
    void Pick(std::string_view box, std::initializer_list<int> entries) {
        for (const int e : entries) {
            Box(box).UserClickItem(e);
        }
    }
    // Adds straight to the box. It touches neither selection nor the settings strings, so a test
    // can set box and string apart on purpose.
    void Fill(std::string_view box, const Strings& entries) {
        for (const auto& e : entries) {
            Box(box).AddItem(e);
        }
    }
    // Every field is set away from its default, so Same notices any field lost on a save and load.
    // The password and box code are distinctive strings the tests search for in the saved file.
    static settings::Vabotaikhoan Account() {
        settings::Vabotaikhoan a;
        a.tkiddangnhap = "acc-alpha";
        a.tkmatkhau = "pw-Alpha-7";
        a.tkmaruong = "box-991";
        a.tknhanvatso = 1;
        a.tkserver = 2;
        a.tkautologin = 1;
        return a;
    }
    // Compares all six account fields that Account sets.
    static bool Same(const settings::Vabotaikhoan& a, const settings::Vabotaikhoan& b) {
        return a.tkiddangnhap == b.tkiddangnhap && a.tkmatkhau == b.tkmatkhau && a.tkmaruong == b.tkmaruong &&
               a.tknhanvatso == b.tknhanvatso && a.tkserver == b.tkserver && a.tkautologin == b.tkautologin;
    }
};

// Each button in needSelection is clicked with Select(0), and every piece of state any of them
// could touch is checked to be unchanged.
TEST_F(NameLists, ButtonsWithoutTheirCharacterOrRowsDoNothing) {
    Start(2);
    const char* const needSelection[] = {"Command25", "Command26", "Command37", "Command41", "Command2",
                                         "Command22", "Command23", "Command32", "Command33", "Command34",
                                         "Command29", "Command30", "Command50", "Command51", "Command52"};
    // Prepares state these buttons could touch: the login list, an own-list entry picked, an
    // object line chosen, a typed name, the common string and the common file. A stray action by
    // any button would then show in one of the checks.
    Fill("ListDangNhap", {"Alpha"});
    Fill("ListDSchonloc1", {"X"});
    Fill("ListDanhsachquai1", {T("Sói"_vn)});
    Box("ListDanhsachquai1").UserClickItem(0);
    Pick("ListDSchonloc1", {0});
    Type("TextTenNhanVat2", "typed");
    G().DanhSachQuaiChung = "C ;";
    // Writes the common list file, so its bytes can be compared before and after each click.
    ASSERT_TRUE(settings::SaveDanhSachQuai(*files, G(), "", "", 1));
    for (const char* button : needSelection) {
        SCOPED_TRACE(button);
        // Clears the selection again before each button in case the previous click changed it.
        Select(0);
        const auto files_before = Read("Save/ListQuaiChung.item");
        Click(button);
        EXPECT_TRUE(Balloons().empty());
        EXPECT_EQ(Text("TextTenNhanVat2"), "typed");
        EXPECT_EQ(Shown("ListDSchonloc1"), Strings{"X"});
        EXPECT_EQ(Shown("ListDanhsachquai1"), Strings{T("Sói"_vn)});
        EXPECT_EQ(G().DanhSachQuaiChung, "C ;");
        // cbpkthu is the named target that Command52 fills in the later test; here it must stay
        // empty.
        EXPECT_EQ(C(1).Fun2ZK().cbpkthu, "");
        // A save of the account with no character would land in the empty name's file, so that
        // file must not appear.
        EXPECT_FALSE(std::filesystem::exists(FileOf("Save/Settings/dangnhap_.txt")));
        EXPECT_EQ(Read("Save/ListQuaiChung.item"), files_before);
    }
    // With no rows at all, the row-only buttons of the login and common lists do nothing either.
    procs.clear();
    desk.AdvanceTime(2000ms);
    ASSERT_EQ(List().ListItemsCount(), 0);
    // The box already shows Alpha. A rebuild from the box would turn this string into "Alpha"
    // without the trailing " ;", so an unchanged string proves no rebuild happened.
    G().DanhSachDangNhap = "Alpha ;";
    for (const char* button : {"Command42", "Command43", "Command44", "Command38", "Command39", "Command24",
                               "Command47", "Command48", "Command49"}) {
        SCOPED_TRACE(button);
        Click(button);
        EXPECT_TRUE(Balloons().empty());
        EXPECT_EQ(G().DanhSachDangNhap, "Alpha ;");
        EXPECT_EQ(Shown("ListDangNhap"), Strings{"Alpha"});
    }
    // The save button must not write the login file while there are no rows.
    EXPECT_FALSE(std::filesystem::exists(FileOf("Save/ListDangNhap.item")));
}

// The login list's buttons and the common list's edits need rows but no selected character; "Add"
// needs only an entry in the login list.
TEST_F(NameLists, ButtonsThatNeedNoSelectedCharacterActWithNoRowSelected) {
    // Each case resets the box, replays the user's clicks and sets the list's string. The string
    // is usually "stale", which no rebuild gives, so the check on it shows whether the button
    // rebuilt the string from the box.
    struct Case {
        const char* button;
        const char* box;        // the list it acts on
        Strings before;         // the box's entries
        std::vector<int> pick;  // entries the user clicked (selected, the last current)
        std::string text;       // the list's string before
        Strings after;          // the box's entries after
        Strings textAfter;      // the string's entries after
        const char* name;       // the name box after
        const char* file;       // a file the button writes; null: none
    };
    // This is the line chosen in the object list, which Command24 adds to the common list.
    const std::string wolf = T("Sói"_vn);
    // Examples: Command48 on A,B,C with B current gives B,A,C, and Command49 gives A,C,B.
    // Command38 with no file shows the string "X ;Y". Command40 copies the current entry B into
    // the name box. On an empty box Command40 leaves "typed" alone. Only Command39 writes the
    // login file.
    const Case cases[] = {
        {"Command47",
         "ListDSchonloc2",
         {"A", "B", "C"},
         {1},
         "stale",
         {"A", "C"},
         {"A", "C"},
         "typed",
         nullptr},
        {"Command48",
         "ListDSchonloc2",
         {"A", "B", "C"},
         {1},
         "stale",
         {"B", "A", "C"},
         {"B", "A", "C"},
         "typed",
         nullptr},
        {"Command49",
         "ListDSchonloc2",
         {"A", "B", "C"},
         {1},
         "stale",
         {"A", "C", "B"},
         {"A", "C", "B"},
         "typed",
         nullptr},
        {"Command24", "ListDSchonloc2", {"A"}, {}, "stale", {"A", wolf}, {"A", wolf}, "typed", nullptr},
        {"Command42", "ListDangNhap", {"A"}, {}, "stale", {"A", "typed"}, {"A", "typed"}, "typed", nullptr},
        {"Command43", "ListDangNhap", {"A", "B"}, {0}, "stale", {"B"}, {"B"}, "typed", nullptr},
        {"Command44", "ListDangNhap", {"A", "B"}, {}, "stale", {}, {}, "typed", nullptr},
        {"Command38", "ListDangNhap", {"A"}, {}, "X ;Y", {"X", "Y"}, {"X", "Y"}, "typed", nullptr},
        {"Command39",
         "ListDangNhap",
         {"A", "B"},
         {},
         "A ;B",
         {"A", "B"},
         {"A", "B"},
         "typed",
         "Save/ListDangNhap.item"},
        {"Command40", "ListDangNhap", {"A", "B"}, {1}, "A ;B", {"A", "B"}, {"A", "B"}, "B", nullptr},
        {"Command40", "ListDangNhap", {}, {}, "", {}, {}, "typed", nullptr},
    };
    Start(2);
    // The object line is chosen once for all the cases. Only Command24 reads it.
    Fill("ListDanhsachquai1", {wolf});
    Box("ListDanhsachquai1").UserClickItem(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + std::string(" on ") + std::to_string(c.before.size()) + " entries");
        const bool login = std::string_view(c.box) == "ListDangNhap";
        // A reference to the setting, so the assignment below and the split after the click both
        // act on the real string.
        auto& text = login ? G().DanhSachDangNhap : G().DanhSachQuaiChung;
        // The box is cleared and refilled so that one case's entries and selection do not carry
        // into the next.
        Box(c.box).Clear();
        Fill(c.box, c.before);
        for (const int e : c.pick) {
            Box(c.box).UserClickItem(e);
        }
        text = c.text;
        Type("TextTenNhanVat2", "typed");
        // Removing the file first means the existence check reflects only this case's click.
        std::filesystem::remove(FileOf("Save/ListDangNhap.item"));
        Select(0);
        Click(c.button);
        EXPECT_EQ(Shown(c.box), c.after);
        // The string is compared by its split entries, so the check does not depend on the exact
        // separators.
        const auto entries = core::SplitNameList(text);
        EXPECT_EQ(Strings(entries.begin(), entries.end()), c.textAfter);
        EXPECT_EQ(Text("TextTenNhanVat2"), c.name);
        EXPECT_EQ(std::filesystem::exists(FileOf("Save/ListDangNhap.item")), c.file != nullptr);
    }
}

TEST_F(NameLists, TheLoginListCollectsNamesAndItsStringFollowsTheBox) {
    Start(2);
    Select(1);
    // With row 1 selected, Command37 copies that character's name, Alpha, into the name box.
    Click("Command37");
    EXPECT_EQ(Text("TextTenNhanVat2"), "Alpha") << "Get";
    Click("Command42");
    Type("TextTenNhanVat2", "Bravo");
    Click("Command42");
    // Entries are joined with " ;" and have no trailing separator.
    EXPECT_EQ(G().DanhSachDangNhap, "Alpha ;Bravo");

    // A name the list holds leaves it unchanged; the same name in other letter case is another.
    G().DanhSachDangNhap = "stale";
    // A duplicate leaves the box alone, yet the string is still rebuilt from the box. That turns
    // "stale" back into the joined entries.
    Click("Command42");
    EXPECT_EQ(Shown("ListDangNhap"), (Strings{"Alpha", "Bravo"}));
    EXPECT_EQ(G().DanhSachDangNhap, "Alpha ;Bravo") << "the string is rebuilt all the same";
    Type("TextTenNhanVat2", "bravo");
    Click("Command42");
    EXPECT_EQ(Shown("ListDangNhap"), (Strings{"Alpha", "Bravo", "bravo"}));
    // An empty box: nothing, not even the rebuild.
    Type("TextTenNhanVat2", "");
    G().DanhSachDangNhap = "stale";
    Click("Command42");
    // With an empty name box, Command42 neither adds nor rebuilds, so the planted "stale"
    // survives.
    EXPECT_EQ(G().DanhSachDangNhap, "stale");
    EXPECT_EQ(Shown("ListDangNhap").size(), 3u);

    // "Add" takes the current entry into the name box, the empty text when there is none.
    Type("TextTenNhanVat2", "x");
    // The box has rows but none is current, so the name box receives the empty text. An empty box,
    // by contrast, leaves the name box untouched.
    Click("Command40");
    EXPECT_EQ(Text("TextTenNhanVat2"), "") << "no current entry";
    Pick("ListDangNhap", {1});
    Click("Command40");
    EXPECT_EQ(Text("TextTenNhanVat2"), "Bravo");

    // "-" removes every selected entry; "-All" then "Save" writes an empty file.
    Type("TextTenNhanVat2", "Delta");
    Click("Command42");
    Pick("ListDangNhap", {0});  // Bravo (1) and Alpha (0) selected
    // Alpha, Bravo, bravo, Delta with Alpha and Bravo selected leaves bravo and Delta.
    Click("Command43");
    EXPECT_EQ(Shown("ListDangNhap"), (Strings{"bravo", "Delta"}));
    EXPECT_EQ(G().DanhSachDangNhap, "bravo ;Delta");
    Click("Command39");
    // Saving writes one entry per line, each ended by CRLF, in box order.
    EXPECT_EQ(Read("Save/ListDangNhap.item"), "bravo\r\nDelta\r\n");
    Click("Command44");
    EXPECT_TRUE(Shown("ListDangNhap").empty());
    Click("Command39");
    EXPECT_TRUE(std::filesystem::exists(FileOf("Save/ListDangNhap.item")));
    // Saving an emptied list writes an empty file. It does not delete the file.
    EXPECT_EQ(Read("Save/ListDangNhap.item"), "");
    EXPECT_EQ(BalloonTexts(),
              (Strings{"Luu Danh sach Dang Nhap thanh cong", "Luu Danh sach Dang Nhap thanh cong"}));
    // Each of the two saves sent its own tray balloon with the success icon and a 30000 ms display
    // time.
    EXPECT_TRUE(program->calls
                    .Starting("tray balloon \"Luu Danh sach Dang Nhap thanh cong\" icon=1 "
                              "title=\"Dravik Zelkor Thong Bao\" ms=30000")
                    .size() == 2);
}

TEST_F(NameLists, TheAddButtonRefusesTheSeparatorAndTrimsAsTheLoadWillInBothEditions) {
    // InBothEditions runs the same body for each edition with one character, so both editions must
    // behave alike.
    InBothEditions(1, [&] {
        // The separator is refused before anything is added. The string stays empty and a balloon
        // with icon 3 explains why.
        Type("TextTenNhanVat2", "a;b");
        Click("Command42");
        EXPECT_TRUE(Shown("ListDangNhap").empty());
        EXPECT_EQ(G().DanhSachDangNhap, "");
        EXPECT_EQ(Balloons(),
                  std::vector<std::string>{"tray balloon \"Ten a;b co dau ; nen khong them vao danh "
                                           "sach\" icon=3 title=\"Dravik Zelkor Thong Bao\" ms=30000"});
        // " Bob " is trimmed to Bob, the second "Bob" is a duplicate, and the blanks add nothing.
        // One entry remains.
        Type("TextTenNhanVat2", " Bob ");
        Click("Command42");
        Type("TextTenNhanVat2", "Bob");
        Click("Command42");
        Type("TextTenNhanVat2", "  ");
        Click("Command42");
        EXPECT_EQ(Shown("ListDangNhap"), Strings{"Bob"}) << "added once, trimmed; blanks add nothing";
        // What was added is what comes back from the file.
        Click("Command39");
        Click("Command38");
        EXPECT_EQ(Shown("ListDangNhap"), Strings{"Bob"});
        // A single entry is stored with no separator.
        EXPECT_EQ(G().DanhSachDangNhap, "Bob");
        std::filesystem::remove(FileOf("Save/ListDangNhap.item"));  // the next edition starts without it
    });
}

// The file holds 276 lines. Loading keeps the first 274, so the notice reports 276 - 274 = 2 lines
// left unread.
TEST_F(NameLists, ALongLoginListSaysWhatItKeptAndItsSaveKeepsEveryLineInBothEditions) {
    std::string text;
    for (int i = 1; i <= 276; ++i) {
        text += "Name" + std::to_string(i) + "\r\n";
    }
    // The file is written before the program starts, so the start-up load already meets the long
    // list.
    std::filesystem::create_directories(FileOf("Save"));
    settings::testing::WriteBytes(FileOf("Save/ListDangNhap.item"), text);
    const std::string notice =
        "Danh sach Dang Nhap qua dai: chi nap 274 ten, 2 dong sau duoc giu nguyen khi Luu";
    InBothEditions(1, [&] {
        EXPECT_EQ(BalloonTexts(), Strings{notice}) << "the start-up load says it too";
        EXPECT_EQ(Shown("ListDangNhap").size(), 274u);
        EXPECT_EQ(Shown("ListDangNhap").back(), "Name274");
        Click("Command38");
        EXPECT_EQ(BalloonTexts().back(), notice);
        Click("Command39");
        EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach Dang Nhap thanh cong");
        // Saving writes the 274 shown names and then the 2 unread lines as they stood, so the
        // file's bytes come back unchanged.
        EXPECT_EQ(Read("Save/ListDangNhap.item"), text) << "nothing the load left unread is lost";
    });
}

// The 280 lines exceed the 274 kept by 6, for both the common list and Alpha's own list.
TEST_F(NameLists, ALongMonsterListSaysWhatItKept) {
    std::string text;
    for (int i = 1; i <= 280; ++i) {
        text += "Quai" + std::to_string(i) + "\r\n";
    }
    Start(1);
    Select(1);
    // The files are written after start-up, so it is the load buttons that meet the long lists.
    settings::testing::WriteBytes(FileOf("Save/ListQuaiChung.item"), text);
    settings::testing::WriteBytes(FileOf("Save/Settings/Alpha-Danhsachquai.item"), text);
    Click("Command50");
    EXPECT_EQ(BalloonTexts().back(),
              "Danh sach quai chung qua dai: chi nap 274 ten, 6 dong sau duoc giu nguyen khi Luu");
    Click("Command29");
    EXPECT_EQ(BalloonTexts().back(),
              "Danh sach quai Alpha qua dai: chi nap 274 ten, 6 dong sau duoc giu nguyen khi Luu");
    Click("Command51");
    Click("Command30");
    // Both saves keep the 6 unread lines, so each file comes back identical.
    EXPECT_EQ(Read("Save/ListQuaiChung.item"), text);
    EXPECT_EQ(Read("Save/Settings/Alpha-Danhsachquai.item"), text);
    // A row click loads the own list too, and says so.
    ClickRow(1);
    EXPECT_EQ(BalloonTexts().back(),
              "Danh sach quai Alpha qua dai: chi nap 274 ten, 6 dong sau duoc giu nguyen khi Luu");
}

// Box and string start equal. With no file, loading leaves the box showing the string and does not
// touch the string.
TEST_F(NameLists, LoadingTheLoginListShowsTheFileOrKeepsBoxAndStringTogether) {
    Start(1);
    G().DanhSachDangNhap = "Old ;";
    Fill("ListDangNhap", {"Old"});
    Click("Command38");
    EXPECT_EQ(Shown("ListDangNhap"), Strings{"Old"}) << "no file: the box shows the string";
    EXPECT_EQ(G().DanhSachDangNhap, "Old ;");
    EXPECT_EQ(BalloonTexts(), Strings{"Khong tim thay Danh sach Dang Nhap"});

    // Blanks around a name are trimmed and the blank line is dropped. File order is kept, Bravo
    // then Alpha.
    ASSERT_TRUE(files->WriteFile("Save/ListDangNhap.item", "Bravo\r\n Alpha \r\n\r\n"));
    Click("Command38");
    EXPECT_EQ(Shown("ListDangNhap"), (Strings{"Bravo", "Alpha"}));
    EXPECT_EQ(core::SplitNameList(G().DanhSachDangNhap), (std::vector<core::GameText>{"Bravo", "Alpha"}));
    EXPECT_EQ(BalloonTexts().back(), "Load Danh sach Item thanh cong");

    // A save that cannot write says so, and the old file stays.
    std::filesystem::remove(FileOf("Save/ListDangNhap.item"));
    std::filesystem::create_directories(FileOf("Save/ListDangNhap.item"));
    Click("Command39");
    EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach Dang Nhap that bai");
}

// The account file holds the login id in clear. The password and box code appear only in protected
// form, so neither plain string is found.
TEST_F(NameLists, AccountsAreStoredProtectedAndLoadedByNameIntoTheSelectedCharacter) {
    Start(2);
    C(1).Vabotaikhoan() = Account();
    Select(1);
    Click("Command26");
    const auto file = Read("Save/Settings/dangnhap_Alpha.txt");
    EXPECT_NE(file.find("acc-alpha"), std::string::npos);
    EXPECT_EQ(file.find("pw-Alpha-7"), std::string::npos) << "no password in clear";
    EXPECT_EQ(file.find("box-991"), std::string::npos) << "no box code in clear";
    EXPECT_EQ(BalloonTexts().back(), "Luu  cau hinh Alpha thanh cong");

    // Command41 loads by the typed name. Command2 loads by the login list's current entry and
    // ignores the name box; with no current entry it uses the empty name. Command25 loads the
    // selected character's own name, here Bravo, who has no file.
    struct Case {
        const char* name;
        const char* button;
        const char* box;             // the name box
        std::optional<int> current;  // the login list's current entry
        bool loads;
        const char* balloon;
    } const cases[] = {
        {"the typed name", "Command41", "Alpha", std::nullopt, true, "Load cau hinh Alpha thanh cong"},
        {"the current entry, not the box", "Command2", "Nobody", 0, true, "Load cau hinh Alpha thanh cong"},
        {"a typed name with no file", "Command41", "Nobody", std::nullopt, false,
         "Khong tim thay cau hinh Nobody"},
        {"no current entry: the empty name", "Command2", "Alpha", std::nullopt, false,
         "Khong tim thay cau hinh "},
        {"its own name, with no file", "Command25", "Alpha", std::nullopt, false,
         "Khong tim thay cau hinh Bravo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box("ListDangNhap").Clear();
        Fill("ListDangNhap", {"Alpha", "Other"});
        if (c.current) {
            Pick("ListDangNhap", {*c.current});
        }
        Type("TextTenNhanVat2", c.box);
        // Before each case the target account is reset to a marker with id "mine", so a load that
        // does nothing shows as the marker left in place.
        C(2).Vabotaikhoan() = {};
        C(2).Vabotaikhoan().tkiddangnhap = "mine";
        Select(2);
        Click(c.button);
        if (c.loads) {
            EXPECT_TRUE(Same(C(2).Vabotaikhoan(), Account()));
        } else {
            EXPECT_EQ(C(2).Vabotaikhoan().tkiddangnhap, "mine") << "nothing changes";
        }
        // Loading into row 2 never alters row 1's account.
        EXPECT_TRUE(Same(C(1).Vabotaikhoan(), Account()));
        EXPECT_EQ(BalloonTexts().back(), c.balloon);
    }
    // Its own file loads back into it.
    C(1).Vabotaikhoan() = {};
    Select(1);
    Click("Command25");
    EXPECT_TRUE(Same(C(1).Vabotaikhoan(), Account()));
    EXPECT_EQ(BalloonTexts().back(), "Load cau hinh Alpha thanh cong");
}

TEST_F(NameLists, ABadAccountFileChangesNothingAndItsLoadSaysItFailedInBothEditions) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A whole account file whose every value differs from the account in memory, automatic login off;
    // its secrets protected for this user, or for another (a Save tree copied from another machine).
    settings::Vabotaikhoan inFile;
    inFile.tkiddangnhap = "file-id";
    inFile.tkmatkhau = "file-pw";
    inFile.tkmaruong = "file-box";
    platform::sim::TestSecretProtector someoneElse("another-user");
    const auto ours = settings::DangNhapFileText(secrets, inFile);
    const auto theirs = settings::DangNhapFileText(someoneElse, inFile);
    ASSERT_TRUE(ours && theirs);
    // SplitLines is given a limit of 10 lines. Per the file lambda's layout, index 2 holds the
    // password line and index 3 the box code line.
    const auto own = settings::SplitLines(*ours, 10);
    const auto other = settings::SplitLines(*theirs, 10);
    // Assembles a whole file from the given password and box code lines. It carries the fixed
    // header, the id and three " 0 " lines, so the cases differ only in their secrets.
    const auto file = [](std::string_view password, std::string_view boxCode) {
        return "[Auto Login Option]\r\nfile-id\r\n" + std::string(password) + "\r\n" + std::string(boxCode) +
               "\r\n 0 \r\n 0 \r\n 0 \r\n";
    };
    // Each case is a file that must fail to load: foreign bytes, a file cut short, one secret
    // protected for another user, or a password line not in the encoding.
    const Case cases[] = {
        {"other bytes", "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0!"s},
        {"the header and a login id only", "[Auto Login Option]\r\ngarbage-id\r\n"},
        {"a password protected for another user", file(other[2], own[3])},
        {"a box code protected for another user", file(own[2], other[3])},
        {"a password line not in the encoding", file("{protected}@@not-base64@@", own[3])},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InBothEditions(1, [&] {
            // The bad file is rewritten and the good account restored inside each edition's run.
            ASSERT_TRUE(files->WriteFile("Save/Settings/dangnhap_Alpha.txt", k.bytes));
            C(1).Vabotaikhoan() = Account();
            Select(1);
            Click("Command25");
            EXPECT_TRUE(Same(C(1).Vabotaikhoan(), Account())) << "the good account stays";
            EXPECT_EQ(Balloons(),
                      std::vector<std::string>{"tray balloon \"Load cau hinh Alpha that bai\" icon=3 "
                                               "title=\"Dravik Zelkor Thong Bao\" ms=30000"});
            // The row refresh's load of the same file: nothing changes, and nothing is said.
            program->context.loadDangNhap(1, "Alpha");
            EXPECT_TRUE(Same(C(1).Vabotaikhoan(), Account()));
            EXPECT_EQ(Balloons().size(), 1u);
        });
    }
    // The same lines, all protected for this user, are a good file: the cases differ by their secret.
    InBothEditions(1, [&] {
        ASSERT_TRUE(files->WriteFile("Save/Settings/dangnhap_Alpha.txt", file(own[2], own[3])));
        C(1).Vabotaikhoan() = Account();
        Select(1);
        Click("Command25");
        EXPECT_TRUE(Same(C(1).Vabotaikhoan(), inFile));
        EXPECT_EQ(BalloonTexts(), Strings{"Load cau hinh Alpha thanh cong"});
    });
}

TEST_F(NameLists, AnAccountWithoutANameOrThatCannotBeProtectedIsHandledPlainly) {
    Start(1);
    // An empty character name saves to the file for the empty name.
    C(1).NampPlr = "";
    C(1).Vabotaikhoan() = Account();
    Select(1);
    Click("Command26");
    EXPECT_TRUE(std::filesystem::exists(FileOf("Save/Settings/dangnhap_.txt"))) << "the empty name's file";
    EXPECT_EQ(BalloonTexts().back(), "Luu  cau hinh  thanh cong");

    // A secret that cannot be protected: nothing written in clear, and the balloon says it failed.
    C(1).NampPlr = "Alpha";
    // With protection failing, no file is written, so the secrets never reach disk in clear.
    secrets.SetFailing(true);
    Click("Command26");
    EXPECT_FALSE(std::filesystem::exists(FileOf("Save/Settings/dangnhap_Alpha.txt")));
    EXPECT_EQ(BalloonTexts().back(), "Luu  cau hinh Alpha that bai");
    // A name that would leave the folder stays one file inside it.
    secrets.SetFailing(false);
    // A name with parent-folder parts maps through AccountFilePath to a file inside the folder.
    // Nothing is created beside the folder.
    C(1).NampPlr = "../../x";
    Click("Command26");
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "x.txt"));
    EXPECT_TRUE(std::filesystem::exists(FileOf(settings::AccountFilePath("../../x"))));
}

TEST_F(NameLists, AnAccountGivenThroughTheLoginListLogsTheOtherClientIn) {
    auto alpha = Hero("Alpha");
    auto bravo = Hero("Bravo");
    // Bravo's simulated client is set up to accept the login id and password of Alpha's account.
    bravo.login = {3, 2, "acc-alpha", "pw-Alpha-7", 1};
    StartWith({alpha, bravo});
    C(1).Vabotaikhoan() = Account();
    Select(1);
    // Alpha's account is saved, then Alpha's name is fetched into the name box and added to the
    // login list.
    Click("Command26");
    Click("Command37");
    Click("Command42");
    ASSERT_EQ(Shown("ListDangNhap"), Strings{"Alpha"});

    // The test does not assume which row the second process landed in. It takes the row whose
    // window is that process's window, and the assert confirms the choice.
    const int row = C(1).Hwnd == procs[1]->Window() ? 1 : 2;
    ASSERT_EQ(C(row).Hwnd, procs[1]->Window());
    ASSERT_TRUE(C(row).Vabotaikhoan().tkiddangnhap.empty());
    Select(row);
    Pick("ListDangNhap", {0});
    // Command2 loads the account named by the current entry, Alpha, into the selected row.
    Click("Command2");
    ASSERT_EQ(C(row).Vabotaikhoan().tkiddangnhap, "acc-alpha");

    program->input.PlaceWindow(procs[1]->Window(), {0, 0, 800, 600});
    program->input.PutCursor({400, 300});
    auto& client = procs[1]->Client();
    // Simulated time advances one second at a time, for at most 15 seconds, and stops as soon as
    // the client reports login stage 1.
    for (int s = 0; s < 15 && client.LoginStage() != 1; ++s) {
        desk.AdvanceTime(1000ms);
    }
    EXPECT_EQ(client.LoginStage(), 1) << "the client reached the game with the loaded account";
}

TEST_F(NameLists, MonsterListsTakeTheChosenLineOnceAndFollowTheirEdits) {
    auto alpha = Hero("Alpha");
    // An object with a non-zero x1 is listed. The second object's x1 stays 0, so it is not.
    auto& wolf = alpha.AddObject(8, std::string(T("Sói"_vn)));
    wolf.x1 = 5;
    alpha.AddObject(16, "Far");  // X1 of 0: not listed
    StartWith({alpha});
    Select(1);
    Click("Command22");
    const auto found = Shown("ListDanhsachquai1");
    // Listing the objects gives two lines for the wolf: its name and a line of numbers.
    ASSERT_EQ(found.size(), 2u) << "a name and a line of numbers";
    EXPECT_EQ(found[0], T("Sói"_vn));

    // Nothing chosen: nothing added.
    Click("Command23");
    EXPECT_TRUE(Shown("ListDSchonloc1").empty());
    EXPECT_FALSE(C(1).DanhSachQuaiUnsaved);
    Box("ListDanhsachquai1").UserClickItem(0);
    Click("Command23");
    // Command23 adds the chosen line to the character's own list and marks it unsaved. Command24
    // adds it to the common list.
    Click("Command24");
    EXPECT_EQ(C(1).DanhSachQuai, T("Sói"_vn));
    EXPECT_EQ(G().DanhSachQuaiChung, T("Sói"_vn));
    EXPECT_TRUE(C(1).DanhSachQuaiUnsaved);
    // Twice the same line: once, and no rebuild the second time.
    C(1).DanhSachQuai = "stale";
    G().DanhSachQuaiChung = "stale";
    Click("Command23");
    Click("Command24");
    EXPECT_EQ(C(1).DanhSachQuai, "stale");
    EXPECT_EQ(G().DanhSachQuaiChung, "stale");
    // The numeric line is taken as a name all the same.
    Box("ListDanhsachquai1").UserClickItem(1);
    Click("Command23");
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{T("Sói"_vn), found[1]}));
    // The own string joins the entries with " ;", the name first and then the numeric line.
    EXPECT_EQ(C(1).DanhSachQuai, core::GameText(T("Sói ;"_vn)) + found[1]);

    // ">" then "<" on the own list; at the ends and without a current entry nothing happens.
    Pick("ListDSchonloc1", {0});
    Click("Command34");
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{found[1], T("Sói"_vn)}));
    EXPECT_EQ(C(1).DanhSachQuai, found[1] + " ;" + T("Sói"_vn));
    // "kept" stays, which shows that a move refused at the end does not rebuild the string.
    C(1).DanhSachQuai = "kept";
    Click("Command34");
    EXPECT_EQ(C(1).DanhSachQuai, "kept") << "down from the last: nothing";
    Click("Command33");
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{T("Sói"_vn), found[1]}));

    // Removing every entry leaves the character with no monster to target.
    Click("Command32");  // Sói is selected and moved with its selection
    EXPECT_EQ(Shown("ListDSchonloc1"), Strings{found[1]});
    // After the move, Sói, still selected, was removed. Picking the numeric line and removing it
    // empties the list and its string.
    Pick("ListDSchonloc1", {0});
    Click("Command32");
    EXPECT_TRUE(Shown("ListDSchonloc1").empty());
    EXPECT_EQ(C(1).DanhSachQuai, "");

    // The common list moves and removes by its own buttons.
    Fill("ListDSchonloc2", {T("Hổ"_vn)});
    Pick("ListDSchonloc2", {1});
    Click("Command48");
    EXPECT_EQ(Shown("ListDSchonloc2"), (Strings{T("Hổ"_vn), T("Sói"_vn)}));
    EXPECT_EQ(G().DanhSachQuaiChung, T("Hổ ;Sói"_vn));
    Click("Command47");
    EXPECT_EQ(G().DanhSachQuaiChung, T("Sói"_vn));
    Pick("ListDSchonloc2", {0});
    Click("Command49");
    EXPECT_EQ(G().DanhSachQuaiChung, T("Sói"_vn)) << "one entry: nowhere to move";
}

TEST_F(NameLists, AnEditedOwnListSurvivesRowClicksUntilSavedOrLoaded) {
    Start(2);
    // Writes Alpha's own list file, so the row click can load it.
    ASSERT_TRUE(settings::SaveDanhSachQuai(*files, G(), core::GameText(T("Sói ;Hổ ;"_vn)), "Alpha", 2));
    ClickRow(1);
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{T("Sói"_vn), T("Hổ"_vn)}));
    Pick("ListDSchonloc1", {0});
    Click("Command32");
    EXPECT_TRUE(C(1).DanhSachQuaiUnsaved);
    // Moving to row 2 and back does not reload Alpha's list while the pending-edit mark is set.
    ClickRow(2);
    ClickRow(1);
    EXPECT_EQ(Shown("ListDSchonloc1"), Strings{T("Hổ"_vn)}) << "a row click keeps the edit";
    EXPECT_EQ(C(1).DanhSachQuai, T("Hổ"_vn));

    // "Load" reads the file over the edit and clears the mark.
    Click("Command29");
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{T("Sói"_vn), T("Hổ"_vn)}));
    EXPECT_FALSE(C(1).DanhSachQuaiUnsaved);
    EXPECT_EQ(BalloonTexts().back(), "Load Danh sach quai thanh cong");

    // "Save" writes the edit and clears the mark: the next row click reads what was saved.
    Pick("ListDSchonloc1", {1});
    Click("Command33");
    EXPECT_TRUE(C(1).DanhSachQuaiUnsaved);
    Click("Command30");
    EXPECT_FALSE(C(1).DanhSachQuaiUnsaved);
    EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach PT thanh cong");
    // The own list saves one entry per line, each ended by CRLF, under the character's name.
    EXPECT_EQ(Read("Save/Settings/Alpha-Danhsachquai.item"), std::string(T("Hổ\r\nSói\r\n"_vn)));
    // The string is emptied so that the row click has to read the saved file to show Hổ,Sói.
    C(1).DanhSachQuai = "";
    ClickRow(1);
    EXPECT_EQ(Shown("ListDSchonloc1"), (Strings{T("Hổ"_vn), T("Sói"_vn)}));

    // A load that finds no file changes nothing and keeps the mark; so does a save that fails.
    ClickRow(2);
    Fill("ListDanhsachquai1", {T("Gấu"_vn)});
    Box("ListDanhsachquai1").UserClickItem(0);
    Click("Command23");
    ASSERT_TRUE(C(2).DanhSachQuaiUnsaved);
    Click("Command29");
    EXPECT_EQ(Shown("ListDSchonloc1"), Strings{T("Gấu"_vn)});
    EXPECT_EQ(C(2).DanhSachQuai, T("Gấu"_vn));
    EXPECT_TRUE(C(2).DanhSachQuaiUnsaved);
    EXPECT_EQ(BalloonTexts().back(), "Khong tim thay Danh sach quai Bravo");
    // A folder in the file's place makes the save fail, and the mark stays set.
    std::filesystem::create_directories(FileOf("Save/Settings/Bravo-Danhsachquai.item"));
    Click("Command30");
    EXPECT_TRUE(C(2).DanhSachQuaiUnsaved);
    EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach PT that bai");
}

TEST_F(NameLists, ACharacterWithoutANameNeitherSavesNorLoadsAnOwnListInBothEditions) {
    // Another nameless character's list, saved under the empty name by an older run.
    const std::string shared = T("Sói\r\nLợn rừng\r\n"_vn);
    InBothEditions(2, [&] {
        // A file is planted under the empty name. The nameless character's row click, load and
        // save must all leave it alone.
        ASSERT_TRUE(files->WriteFile("Save/Settings/-Danhsachquai.item", shared));
        C(1).NampPlr = "";  // at its login screens
        C(1).DanhSachQuai = T("Hổ"_vn);
        ClickRow(1);
        EXPECT_EQ(C(1).DanhSachQuai, T("Hổ"_vn)) << "the row's click keeps its list";
        EXPECT_EQ(Shown("ListDSchonloc1"), Strings{T("Hổ"_vn)});

        Click("Command29");
        EXPECT_EQ(C(1).DanhSachQuai, T("Hổ"_vn)) << "\"Load\" keeps it too";
        EXPECT_EQ(Shown("ListDSchonloc1"), Strings{T("Hổ"_vn)});
        EXPECT_EQ(BalloonTexts().back(), "Khong tim thay Danh sach quai ");

        Click("Command30");
        EXPECT_EQ(Read("Save/Settings/-Danhsachquai.item"), shared) << "the empty name's file is untouched";
        EXPECT_EQ(Balloons().back(),
                  "tray balloon \"Luu Danh sach PT that bai\" icon=3 title=\"Dravik Zelkor Thong Bao\" "
                  "ms=30000");
        std::filesystem::remove(FileOf("Save/Settings/-Danhsachquai.item"));
        // With the file gone, the save still writes nothing for the empty name and reports
        // failure.
        Click("Command30");
        EXPECT_FALSE(std::filesystem::exists(FileOf("Save/Settings/-Danhsachquai.item")))
            << "nothing written";
        EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach PT that bai");

        // The common list belongs to no one's name: its buttons work for a nameless character.
        G().DanhSachQuaiChung = "Boss";
        Click("Command51");
        EXPECT_EQ(Read("Save/ListQuaiChung.item"), "Boss\r\n");
        EXPECT_EQ(BalloonTexts().back(), "Luu Danh sach PT thanh cong");
        std::filesystem::remove(FileOf("Save/ListQuaiChung.item"));

        // A named character's list still goes to its own file.
        C(2).DanhSachQuai = "Gau";
        ClickRow(2);
        Click("Command30");
        EXPECT_EQ(Read("Save/Settings/Bravo-Danhsachquai.item"), "Gau\r\n");
        ClickRow(1);
        EXPECT_EQ(C(1).DanhSachQuai, T("Hổ"_vn));
    });
}

TEST_F(NameLists, RemovingTheLastOwnEntryStopsTheTargetingOfThatMonster) {
    auto alpha = Hero("Alpha");
    auto& wolf = alpha.AddObject(8, T("Sói"_vn));
    wolf.x1 = 5;
    wolf.id = 4242;
    StartWith({alpha});
    Select(1);
    Click("Command22");
    Box("ListDanhsachquai1").UserClickItem(0);
    Click("Command23");
    auto& fight = program->program.combat.ObjAutoPKFight();
    // AutoFightMogNear is called for row 1 with the arguments shown. The test expects 1 while the
    // wolf is on the own list and 0 once the list is empty.
    const auto targetByOwnList = [&] { return fight.AutoFightMogNear(1, C(1).Hwnd, C(1).hpro, 1, 2); };
    EXPECT_EQ(targetByOwnList(), 1) << "the listed monster is targeted";
    Pick("ListDSchonloc1", {0});
    Click("Command32");
    // Removing the last entry empties the own string. That is what stops the monster from being
    // targeted.
    EXPECT_EQ(C(1).DanhSachQuai, "");
    EXPECT_EQ(targetByOwnList(), 0) << "no longer targeted";
}

TEST_F(NameLists, TheCommonListsFileButtonsAndItsMessage) {
    Start(1);
    Select(1);
    // Box and string start equal. With no file, the load leaves the box showing the string.
    G().DanhSachQuaiChung = "A ;";
    Fill("ListDSchonloc2", {"A"});
    Click("Command50");
    EXPECT_EQ(Shown("ListDSchonloc2"), Strings{"A"}) << "no file: the string as it stood";
    EXPECT_EQ(BalloonTexts().back(), "Khong tim thay Danh sach quai chung");
    Click("Command51");
    EXPECT_EQ(Read("Save/ListQuaiChung.item"), "A\r\n");
    ASSERT_TRUE(files->WriteFile("Save/ListQuaiChung.item", "B\r\nC\r\n"));
    Click("Command50");
    // Loading the file refills the box and rebuilds the string as "B ;C".
    EXPECT_EQ(Shown("ListDSchonloc2"), (Strings{"B", "C"}));
    EXPECT_EQ(G().DanhSachQuaiChung, "B ;C");

    // "+" of the common list shows its string, even with no rows and an empty string.
    procs.clear();
    desk.AdvanceTime(2000ms);
    ASSERT_EQ(List().ListItemsCount(), 0);
    G().DanhSachQuaiChung = "";
    Click("Command46");
    const auto boxes = program->calls.Starting("message");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"\""), std::string::npos) << boxes[0];
}

TEST_F(NameLists, TheNamedTargetTakesTheChosenLineInBothEditions) {
    for (const auto* edition : {&builds::Edition2020(), &builds::Edition2023()}) {
        SCOPED_TRACE(edition->programName);
        // The clients and the program are dropped so that each edition starts from nothing.
        procs.clear();
        program.reset();
        Start(
            1, *edition,
            edition == &builds::Edition2020() ? builds::Edition::Quorlin2020 : builds::Edition::Quorlin2023);
        Select(1);
        Fill("ListDanhsachquai1", {"Boss"});
        Box("ListDanhsachquai1").UserClickItem(0);
        Click("Command52");
        // Command52 puts the chosen line in the TextDanhQuai box and in cbpkthu. The change of the
        // text box also copies it into cbQuaichidinh.
        EXPECT_EQ(Text("TextDanhQuai"), "Boss");
        EXPECT_EQ(C(1).Fun2ZK().cbpkthu, "Boss");
        EXPECT_EQ(C(1).cbQuaichidinh, "Boss") << "through the box's change";
        // No chosen line: both get the empty text.
        Box("ListDanhsachquai1").Clear();
        Click("Command52");
        EXPECT_EQ(Text("TextDanhQuai"), "");
        EXPECT_EQ(C(1).Fun2ZK().cbpkthu, "");
    }
}

}  // namespace
