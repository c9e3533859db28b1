// The quick equipment swap: the hotkeys a character's sets register, and a swap's item uses, its
// move to the worn cell, its two-second wait and its cast, also when the roster changes meanwhile.
#include <gtest/gtest.h>

#include <functional>

#include "gameaccess/hook_commands.h"
#include "tests/ui/main/panel_fixture.h"

using namespace std::chrono_literals;
using gameaccess::MaHook;
using uitest::Hero;
using uitest::MainPanel;

namespace {

constexpr std::int32_t kX = 51200;
constexpr std::int32_t kY = 102400;

// A client whose bag holds items I1..I13, item n in cell n with n as its first coordinate, so a
// use names its item; each key is the name and three zero key numbers.
sim::Scenario Equipped(std::string_view name) {
    auto s = Hero(name);
    s.character.x = kX;
    s.character.y = kY;
    for (int n = 1; n <= 13; ++n) {
        sim::SimItem it;
        it.cell = n;
        it.place = 2;
        it.index = n + 1;
        it.first = n;
        it.name = "I" + std::to_string(n);
        it.id = 900 + n;
        s.items.push_back(it);
    }
    return s;
}

std::string Key(int n) {
    return "I" + std::to_string(n) + " 0 0 0";
}

class Swap : public MainPanel {
  protected:
    void SetUp() override {
        StartWith({Equipped("Alpha"), Equipped("Bravo")});
        for (int k = 1; k <= 2; ++k) {
            C(k).NhanVatToadoX = kX;
            C(k).NhanVatToaDoY = kY;
        }
    }
    // The 0-based client of a row.
    std::size_t ClientOf(int row) {
        for (std::size_t i = 0; i < procs.size(); ++i) {
            if (procs[i] && procs[i]->Window() == C(row).Hwnd) {
                return i;
            }
        }
        throw std::logic_error("no client");
    }
    // The commands as short words: "use n" (item n), "move n", "cast word@x,y/block".
    std::vector<std::string> Trail(std::size_t client, std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& all = Commands(client);
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& c = all[i];
            if (c.code == MaHook::CallSuDungVatPham) {
                out.push_back("use " + std::to_string(c.ArgOr0(29)));
            } else if (c.code == MaHook::CallChuyenVatPham) {
                out.push_back("move " + std::to_string(c.ArgOr0(31)) + "," + std::to_string(c.ArgOr0(32)) +
                              "," + std::to_string(c.ArgOr0(33)) + "," + std::to_string(c.ArgOr0(34)));
            } else if (c.code == MaHook::CallSkillToaDo) {
                out.push_back("cast " + std::to_string(c.ArgOr0(8)) + "@" + std::to_string(c.ArgOr0(2)) +
                              "," + std::to_string(c.ArgOr0(3)) + "/" + std::to_string(c.ArgOr0(29)));
            }
        }
        return out;
    }
    static std::string CastWith(std::int32_t word, std::int32_t block) {
        return "cast " + std::to_string(word) + "@" + std::to_string(kX) + "," + std::to_string(kY) + "/" +
               std::to_string(block);
    }
    std::string Cast(int row, std::int32_t word) { return CastWith(word, C(row).BlockNV); }
    // Runs `act` once, half a second into what comes next (a swap's wait).
    void HalfASecondIn(std::function<void()> act) {
        m_once = desk.StartTimer(500ms, [this, act = std::move(act)] {
            desk.StopTimer(m_once);
            act();
        });
    }
    // Set f of a character: its switch, one entry or none, and the buff 100 at level 3.
    void SetF(int row, bool withEntry) {
        auto& f = C(row).ThayDoCls();
        f.chkf1 = 1;
        f.trangbif1 = withEntry ? Key(1) : "";
        f.chkbuffskillf = 1;
        f.txtbuffskillf1 = 100;
        f.txtbuffskillf2 = 3;
    }
    platform::TimerId m_once = 0;
    std::uint32_t Now() { return desk.TickCount(); }
};

TEST_F(Swap, ASetWithOnlyItsMovedEntryMovesWaitsAndCasts) {
    auto& b = C(1).ThayDoCls();
    b.chkb1 = 1;
    b.trangbib5 = Key(5);
    b.chkbuffskillb = 1;
    b.txtbuffskillb1 = 100;
    b.txtbuffskillb2 = 3;
    Select(1);
    const auto start = Now();
    program->window.ThayDoNhanh(1);
    EXPECT_EQ(Now() - start, 2000u) << "the two-second wait";
    Pump();
    ASSERT_EQ(Trail(ClientOf(1)).size(), 2u);
    EXPECT_EQ(Trail(ClientOf(1))[1], Cast(1, 196708));
    EXPECT_EQ(Commands(ClientOf(1))[0].code, MaHook::CallChuyenVatPham);
    EXPECT_TRUE(Trail(ClientOf(2)).empty());
    const auto& items = procs[ClientOf(1)]->Client().State().items;
    EXPECT_EQ(items[4].place, 1) << "entry 5 now worn";
    EXPECT_EQ(items[4].first, 0) << "in cell (0, 5) of the worn place";
    EXPECT_EQ(items[4].second, 5);
}

TEST_F(Swap, TheCastTakesTheSetAndThePositionAsTheyAreAfterTheWait) {
    auto& b = C(1).ThayDoCls();
    b.chkb1 = 1;
    b.trangbib1 = Key(1);
    b.chkbuffskillb = 1;
    b.txtbuffskillb1 = 100;
    b.txtbuffskillb2 = 3;
    Select(1);
    const auto client = ClientOf(1);
    HalfASecondIn([&] {
        procs[client]->Client().SetPosition(kX + 640, kY - 320);
        C(1).ThayDoCls().txtbuffskillb1 = 200;
    });
    program->window.ThayDoNhanh(1);
    Pump();
    EXPECT_EQ(Trail(client), (std::vector<std::string>{"use 1", "cast 196808@" + std::to_string(kX + 640) +
                                                                    "," + std::to_string(kY - 320) + "/" +
                                                                    std::to_string(C(1).BlockNV)}));

    // The buff switch turned off during the wait: no cast.
    const auto from = Commands(client).size();
    b.trangbib1 = Key(2);  // item 1 is on now
    HalfASecondIn([&] { C(1).ThayDoCls().chkbuffskillb = 0; });
    program->window.ThayDoNhanh(1);
    Pump();
    EXPECT_EQ(Trail(client, from), std::vector<std::string>{"use 2"});
}

// A switch is on only while it holds 1: a set, its buff, a set's hotkey and the master switch.
TEST_F(Swap, ASwitchOfTwoIsOff) {
    auto& r = C(1).ThayDoCls();
    r.chkd1 = 2;
    r.trangbid1 = Key(1);
    r.chkbuffskilld = 1;
    r.txtbuffskilld1 = 7;
    r.chke1 = 1;
    r.trangbie2 = Key(2);
    r.chkbuffskille = 2;
    r.txtbuffskille1 = 7;
    Select(1);
    auto start = Now();
    program->window.ThayDoNhanh(3);
    EXPECT_EQ(Now(), start) << "set d is off: no wait";
    start = Now();
    program->window.ThayDoNhanh(4);
    EXPECT_EQ(Now() - start, 2000u);
    Pump();
    EXPECT_EQ(Trail(ClientOf(1)), std::vector<std::string>{"use 2"}) << "set e's buff is off: no cast";

    auto& hk = program->hotkeys;
    r.chka1 = 1, r.cbhotkey1 = "A", r.cbmod1 = "Ctrl";
    r.chkb1 = 2, r.cbhotkey2 = "B", r.cbmod2 = "Ctrl";
    C(1).FunctionCls().chkThayDo = 1;
    program->window.LoadThayDoNhanh();
    EXPECT_TRUE(hk.IsRegistered(3));
    EXPECT_FALSE(hk.IsRegistered(4)) << "set b's switch holds 2";
    C(1).FunctionCls().chkThayDo = 2;
    program->window.LoadThayDoNhanh();
    EXPECT_FALSE(hk.IsRegistered(3)) << "the master switch holds 2";
}

TEST_F(Swap, SetAUsesItsEntriesInOrderWhileTheirSwitchIsZero) {
    auto& a = C(1).ThayDoCls();
    a.chka1 = 1;
    a.trangbia1 = Key(1);
    a.trangbia2 = Key(2);
    a.trangbia3 = Key(3);
    a.trangbia4 = "   ";  // only blanks: passed over
    a.trangbia5 = Key(5);
    a.trangbia6 = Key(6);
    a.trangbia7 = "Missing 0 0 0";  // not in the bag: uses nothing
    a.trangbia8 = Key(8);
    a.trangbia9 = Key(9);
    a.trangbia10 = Key(10);
    a.trangbia11 = Key(11);
    a.trangbia12 = Key(12);
    a.trangbia13 = Key(13);
    a.cb3 = 1;
    a.cb5 = 1;  // entry 5 takes part whatever its switch holds
    a.cb13 = 2;
    Select(1);
    program->window.ThayDoNhanh(0);
    Pump();
    EXPECT_EQ(Trail(ClientOf(1)),
              (std::vector<std::string>{"use 1", "use 2", "use 6", "use 8", "use 9", "use 10", "use 11",
                                        "use 12", Trail(ClientOf(1)).back()}));
    EXPECT_EQ(Commands(ClientOf(1)).back().code, MaHook::CallChuyenVatPham) << "the move after the uses";

    // The other sets have no per-entry switches: set c uses entry 3 whatever cb3 holds.
    auto& c = C(2).ThayDoCls();
    c.chkc1 = 1;
    c.trangbic3 = Key(3);
    C(2).ThayDoCls().cb3 = 1;
    Select(2);
    program->window.ThayDoNhanh(2);
    Pump();
    EXPECT_EQ(Trail(ClientOf(2)), std::vector<std::string>{"use 3"});
}

TEST_F(Swap, NothingHappensForASetThatIsOffOrASetNumberOutOfRange) {
    auto& r = C(1).ThayDoCls();
    r.chkd1 = 0;
    r.trangbid1 = Key(1);
    r.chkbuffskilld = 1;
    r.txtbuffskilld1 = 7;
    for (const int set : {3, -1, 7}) {
        SCOPED_TRACE(set);
        Select(1);
        const auto start = Now();
        program->window.ThayDoNhanh(set);
        EXPECT_EQ(Now(), start) << "no wait";
    }
    Select(0);
    r.chkd1 = 1;
    const auto start = Now();
    program->window.ThayDoNhanh(3);
    EXPECT_EQ(Now(), start) << "no selected row: nothing";
    Pump();
    EXPECT_TRUE(Trail(ClientOf(1)).empty());
}

TEST_F(Swap, ASkillWordThatDoesNotFitSendsNoCast) {
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t level;
        std::optional<std::int32_t> word;
    } const cases[] = {
        {"id 100 level 3", 100, 3, 196708},
        {"negative level", 5, -1, -65531},
        {"level above 16 bits", 100, 32768, std::nullopt},
        {"level below 16 bits", 100, -32769, std::nullopt},
        {"word beyond 32 bits", 2147483647, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = Commands(ClientOf(1)).size();
        auto& e = C(1).ThayDoCls();
        e.chke1 = 1;
        e.chkbuffskille = 1;
        e.txtbuffskille1 = c.id;
        e.txtbuffskille2 = c.level;
        Select(1);
        const auto start = Now();
        program->window.ThayDoNhanh(4);
        EXPECT_EQ(Now() - start, 2000u) << "the wait happens with nothing used";
        Pump();
        EXPECT_EQ(Trail(ClientOf(1), from),
                  c.word ? std::vector<std::string>{Cast(1, *c.word)} : std::vector<std::string>{});
    }
}

TEST_F(Swap, ACharacterThatLeavesDuringTheWaitGetsNoCastNorDoesTheNextInItsRow) {
    SetF(1, true);
    SetF(2, true);
    Select(1);
    const auto leaving = ClientOf(1);
    const auto staying = ClientOf(2);
    // The first character's game ends half a second into the wait; the roster drops its row.
    HalfASecondIn([&] { procs[leaving]->End(); });
    program->window.ThayDoNhanh(5);
    ASSERT_EQ(program->roster.count(), 1) << "the roster changed during the wait";
    Pump();
    EXPECT_TRUE(Trail(staying).empty()) << "row 1 names another character now: it gets nothing";
    EXPECT_EQ(Trail(leaving), std::vector<std::string>{"use 1"});
}

TEST_F(Swap, ACharacterWhoseRowMovesDuringTheWaitGetsItsOwnCast) {
    SetF(2, false);
    Select(2);
    const auto swapped = ClientOf(2);
    const auto leaving = ClientOf(1);
    const auto block = C(2).BlockNV;
    HalfASecondIn([&] { procs[leaving]->End(); });
    program->window.ThayDoNhanh(5);
    ASSERT_EQ(program->roster.count(), 1);
    ASSERT_EQ(C(1).Hwnd, procs[swapped]->Window()) << "its row moved up; row 2 names nobody now";
    Pump();
    EXPECT_EQ(Trail(swapped), std::vector<std::string>{CastWith(196708, block)});
}

TEST_F(Swap, ASecondSwapDuringTheWaitRunsToItsEndFirst) {
    auto& r = C(1).ThayDoCls();
    r.chkg1 = 1;
    r.trangbig1 = Key(1);
    r.chkbuffskillg = 1;
    r.txtbuffskillg1 = 1;
    r.chkb1 = 1;
    r.trangbib2 = Key(2);
    r.chkbuffskillb = 1;
    r.txtbuffskillb1 = 2;
    Select(1);
    HalfASecondIn([&] { program->window.WindowProc(4); });  // set b's hotkey
    const auto start = Now();
    program->window.WindowProc(9);  // set g's hotkey
    EXPECT_EQ(Now() - start, 2500u);
    Pump();
    EXPECT_EQ(Trail(ClientOf(1)), (std::vector<std::string>{"use 1", "use 2", Cast(1, 2), Cast(1, 1)}));
}

TEST_F(Swap, TheSelectedCharactersSetsRegisterTheirHotkeys) {
    auto& hk = program->hotkeys;
    auto& r = C(1).ThayDoCls();
    C(1).FunctionCls().chkThayDo = 1;
    r.chka1 = 1, r.cbhotkey1 = "A", r.cbmod1 = "Ctrl";   // id 3
    r.chkb1 = 1, r.cbhotkey2 = "F9", r.cbmod2 = "";      // id 4: a function key alone is fine
    r.chkc1 = 1, r.cbhotkey3 = "", r.cbmod3 = "Alt";     // id 5: no key
    r.chkd1 = 0, r.cbhotkey4 = "D", r.cbmod4 = "Alt";    // id 6: set off
    r.chke1 = 1, r.cbhotkey5 = "E", r.cbmod5 = "";       // id 7: a bare letter is refused
    r.chkf1 = 1, r.cbhotkey6 = "7", r.cbmod6 = "shift";  // id 8: an unknown modifier, a digit
    r.chkg1 = 1, r.cbhotkey7 = "G", r.cbmod7 = "Shift";  // id 9
    hk.Register(5, 1, 67);                               // registered before: the load clears it
    Select(1);
    program->window.LoadThayDoNhanh();
    EXPECT_EQ(hk.IdOf(platform::hotkey::kControl, 'A'), 3);
    EXPECT_EQ(hk.IdOf(0, 120), 4);
    EXPECT_EQ(hk.IdOf(platform::hotkey::kShift, 'G'), 9);
    for (const int id : {5, 6, 7, 8}) {
        EXPECT_FALSE(hk.IsRegistered(id)) << id;
    }
    EXPECT_TRUE(hk.IsRegistered(1)) << "the window's own hotkeys stay";

    // The hotkey swaps the set on whichever character is selected when it arrives.
    r.trangbia1 = Key(1);
    C(2).ThayDoCls().chka1 = 1;
    C(2).ThayDoCls().trangbia2 = Key(2);
    Select(2);
    EXPECT_TRUE(hk.Press(platform::hotkey::kControl, 'A'));
    Pump();
    EXPECT_EQ(Trail(ClientOf(2)), std::vector<std::string>{"use 2"});
    EXPECT_TRUE(Trail(ClientOf(1)).empty());

    // An empty name leaves the registrations as they are; the master switch off clears them all.
    C(2).NampPlr = "";
    C(2).FunctionCls().chkThayDo = 0;
    program->window.LoadThayDoNhanh();
    EXPECT_TRUE(hk.IsRegistered(3));
    Select(1);
    C(1).FunctionCls().chkThayDo = 0;
    program->window.LoadThayDoNhanh();
    for (int id = 3; id <= 9; ++id) {
        EXPECT_FALSE(hk.IsRegistered(id)) << id;
    }
}

}  // namespace
