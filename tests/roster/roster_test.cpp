/*
 * Checks how So2gameList keeps its records in step with the client windows on the simulated
 * desktop. On enable it attaches the running clients in window order. It drops closed windows
 * within one second while the rows behind move up, and it keeps the window's row count, each
 * ITEMID and the open process handles in step. A record that leaves stops its timers even while a
 * caller still holds it. RosterAccess tests check that the view used by actions reads and writes
 * the same records and follows the list after a row is removed. Timers fire only when
 * desk.AdvanceTime moves the simulated clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "roster/game_action_access.h"
#include "roster/roster_access.h"
#include "tests/roster/roster_fixture.h"

using namespace std::chrono_literals;

namespace {

class RosterTest : public rostertest::RosterFixture {
  protected:
    // Collects the windows in roster order, positions 1 to count, for comparison with an expected
    // vector.
    std::vector<platform::WindowId> HeldWindows() const {
        std::vector<platform::WindowId> held;
        for (int k = 1; k <= list->count(); ++k) {
            held.push_back(list->Item(k)->Hwnd);
        }
        return held;
    }
    // ITEMID must equal the position after every change: once client 1 of 0..4 closes, the former
    // third record reports ITEMID 2.
    void ExpectItemIdsFollowPositions() const {
        for (int k = 1; k <= list->count(); ++k) {
            EXPECT_EQ(list->Item(k)->ITEMID, k);
        }
    }
};

TEST_F(RosterTest, ClientsRunningAtStartAttachInWindowOrder) {
    const auto w1 = StartClient("a");
    const auto w2 = StartClient("b");
    list->Setenable(true);
    EXPECT_EQ(HeldWindows(), (std::vector{w1, w2}));
    EXPECT_EQ(window.ListView1RowCount(), 2);
    ExpectItemIdsFollowPositions();
    for (int k = 1; k <= 2; ++k) {
        const auto r = list->Item(k);
        EXPECT_TRUE(r->EnableHook());
        EXPECT_TRUE(r->SELFTIMER().Running());
        EXPECT_TRUE(r->ThoiGianChay().Running());
        EXPECT_EQ(r->SELFTIMER().Interval(), 1000);
        // A true hpro means the record holds a process handle to its client.
        EXPECT_TRUE(r->hpro);
        // The two timers ran twice each when hooked: the clock has advanced twice.
        EXPECT_EQ(r->FunctionCls().TimeAuto, 2000);
    }
    EXPECT_EQ(desk.ActiveTimerCount(), 5u);  // the roster's and two per record
}

TEST_F(RosterTest, WindowChangesWithinOneSecond) {
    struct Case {
        const char* name;
        std::vector<int> close;  // 0-based among five clients started first
        int startAfter;          // clients started in the same second
        std::vector<int> remaining;
        // The number of process handles the clients started during the second add to the count.
        int newOnes;
    };
    // For example, in "one closes while another starts" client 2 closes and one new client starts.
    // The roster then holds clients 0, 1, 3 and 4 followed by the new one, and the handle count is
    // the earlier count minus 1 plus 1.
    const Case cases[] = {
        {"one closes: the rows behind move up", {1}, 0, {0, 2, 3, 4}, 0},
        {"two neighbours close", {1, 2}, 0, {0, 3, 4}, 0},
        {"the first and the last close", {0, 4}, 0, {1, 2, 3}, 0},
        {"one closes while another starts", {2}, 1, {0, 1, 3, 4}, 1},
        {"nothing changes", {}, 0, {0, 1, 2, 3, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list, cleared rows and closed windows make each case start from only its own
        // five clients.
        list = std::make_unique<roster::So2gameList>(*context);
        window.rows.clear();
        for (const auto w : desk.FindTopLevelWindows("UJGAME_SANOL")) {
            desk.CloseWindow(w);
        }
        std::vector<platform::WindowId> clients;
        for (int k = 0; k < 5; ++k) {
            clients.push_back(StartClient("c" + std::to_string(k)));
        }
        list->Setenable(true);
        ASSERT_EQ(list->count(), 5);
        // Counted after enable, so the count includes the five records' handles.
        const auto handlesBefore = desk.OpenHandleCount();
        for (const int k : c.close) {
            desk.CloseWindow(clients[static_cast<std::size_t>(k)]);
        }
        std::vector<platform::WindowId> expected;
        for (const int k : c.remaining) {
            expected.push_back(clients[static_cast<std::size_t>(k)]);
        }
        for (int k = 0; k < c.startAfter; ++k) {
            expected.push_back(StartClient("new"));
        }
        // Every window change above falls within the same second; one advance then runs the
        // roster's refresh once.
        desk.AdvanceTime(1000ms);
        EXPECT_EQ(HeldWindows(), expected);
        EXPECT_EQ(window.ListView1RowCount(), list->count());
        ExpectItemIdsFollowPositions();
        // Dropped records close their process handles.
        EXPECT_EQ(desk.OpenHandleCount(),
                  handlesBefore - c.close.size() + static_cast<std::size_t>(c.newOnes));
    }
}

// Item is 1-based: 0, negative numbers and count plus one give nullptr, and an empty roster has no
// item 1. ListIndex reads 1 after enable until it is set.
TEST_F(RosterTest, ItemOutsideTheRosterGivesNoRecord) {
    EXPECT_EQ(list->Item(0), nullptr);
    EXPECT_EQ(list->Item(1), nullptr);
    StartClient();
    StartClient();
    list->Setenable(true);
    EXPECT_EQ(list->Item(0), nullptr);
    EXPECT_EQ(list->Item(-1), nullptr);
    EXPECT_EQ(list->Item(3), nullptr);
    EXPECT_NE(list->Item(2), nullptr);
    EXPECT_EQ(list->ListIndex(), 1);
    list->SetListIndex(2);
    EXPECT_EQ(list->ListIndex(), 2);
}

// The value Item returns stays usable after the list drops the record, still naming the closed
// window.
TEST_F(RosterTest, ARecordKeptByACallerOutlivesItsWindow) {
    const auto w = StartClient();
    list->Setenable(true);
    const auto kept = list->Item(1);
    desk.CloseWindow(w);
    desk.AdvanceTime(1000ms);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(kept->Hwnd, w);
    EXPECT_EQ(window.ListView1RowCount(), 0);
}

// Once the record leaves, its row number belongs to the other client's record. The test therefore
// turns the hook on again and calls both timer handlers directly, and checks that the record's
// clock still never moves.
TEST_F(RosterTest, ARecordThatLeavesStopsTickingAndClosesItsHandleAtOnce) {
    const auto w = StartClient("a");
    StartClient("b");
    list->Setenable(true);
    const auto kept = list->Item(1);
    ASSERT_TRUE(kept->SELFTIMER().Running());
    ASSERT_TRUE(kept->ThoiGianChay().Running());
    const auto handles = desk.OpenHandleCount();
    desk.CloseWindow(w);
    desk.AdvanceTime(1000ms);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(kept->LeftRoster());
    EXPECT_EQ(desk.OpenHandleCount(), handles - 1);
    EXPECT_FALSE(kept->hpro);
    EXPECT_FALSE(kept->SELFTIMER().Running());
    EXPECT_FALSE(kept->ThoiGianChay().Running());
    // Its row number 1 now names the other client's character: nothing of it may run again.
    const auto clock = kept->FunctionCls().TimeAuto;
    kept->SetEnableHook(true);
    automations.calls.clear();
    desk.AdvanceTime(3000ms);
    EXPECT_EQ(kept->FunctionCls().TimeAuto, clock);
    EXPECT_FALSE(kept->SELFTIMER().Running());
    kept->mvarSELFTIMER_Timer(0);
    kept->mvarThoiGianChay_Timer(0);
    EXPECT_EQ(kept->FunctionCls().TimeAuto, clock);
    // Only the remaining record's ticks reached the routines: three, each starting with the re-login.
    EXPECT_EQ(std::count(automations.calls.begin(), automations.calls.end(), "AutoReconect(1,0)"), 3);
}

TEST_F(RosterTest, RecordsHeldAfterTheRosterEndsStopToo) {
    StartClient("a");
    list->Setenable(true);
    const auto kept = list->Item(1);
    const auto handles = desk.OpenHandleCount();
    // Destroying the list releases records still held outside it: each is marked as left, closes
    // its handle and stops both timers.
    list.reset();
    EXPECT_TRUE(kept->LeftRoster());
    EXPECT_EQ(desk.OpenHandleCount(), handles - 1);
    EXPECT_FALSE(kept->SELFTIMER().Running());
    EXPECT_FALSE(kept->ThoiGianChay().Running());
}

// The two rows added before enable have no record; enable trims the window's rows down to the
// record count, from 3 to 1.
TEST_F(RosterTest, ExtraRowsWithoutARecordAreRemoved) {
    StartClient();
    window.ListView1AddRow();
    window.ListView1AddRow();
    list->Setenable(true);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(window.ListView1RowCount(), 1);
}

}  // namespace

namespace {

class RosterAccessTest : public rostertest::RosterFixture {};

// RosterAccess is 1-based like the list. Values set on a record show through the view, and writes
// through Function() land in the record's own FunctionCls, so both sides refer to the same data.
TEST_F(RosterAccessTest, ActionsSeeTheRowsAndTheirRecords) {
    const auto w1 = StartClient("a");
    StartClient("b");
    list->Setenable(true);
    roster::RosterAccess access(*list);
    EXPECT_EQ(access.Count(), 2);
    EXPECT_EQ(access.Item(0), nullptr);
    EXPECT_EQ(access.Item(3), nullptr);
    list->Item(2)->NhanVatToadoX = 123;
    list->Item(2)->NhanVatMapHT = 11;
    auto* second = access.Item(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->NhanVatToadoX(), 123);
    EXPECT_EQ(second->NhanVatMapHT(), 11);
    EXPECT_EQ(second->TimerInterval(), 1000);
    second->Function().chktheosau = 1;
    EXPECT_EQ(list->Item(2)->FunctionCls().chktheosau, 1);
    // The handles, HP, mana and the newbie step are the record's own, each its own field.
    auto record = list->Item(2);
    record->NhanVatHP = 71;
    record->NhanVatMP = 72;
    record->Tasktanthu = 73;
    EXPECT_EQ(second->Hwnd(), record->Hwnd);
    EXPECT_EQ(second->hpro(), record->hpro);
    EXPECT_NE(second->Hwnd(), list->Item(1)->Hwnd);
    EXPECT_EQ(second->NhanVatHP(), 71);
    EXPECT_EQ(second->NhanVatMP(), 72);
    EXPECT_EQ(second->Tasktanthu(), 73);
    // The actions reach the platform's local clock.
    roster::GameActionAccess actions(*context, *list);
    ASSERT_NE(context->platform.clock, nullptr);
    EXPECT_EQ(actions.Game().clock, context->platform.clock);
    // The first client closes: row 1 is now the former second.
    desk.CloseWindow(w1);
    desk.AdvanceTime(std::chrono::milliseconds(1000));
    EXPECT_EQ(access.Count(), 1);
    EXPECT_EQ(access.Item(1)->NhanVatToadoX(), 123);
}

}  // namespace
