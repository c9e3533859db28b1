// The newbie tour and the festival reward, for both editions: the tour's stages by their step,
// its dialog answers, the threshold command, and the festival reward's NPC by kind and its
// alternating rewards, walked through in the newbie world.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "settings/records.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;
using Options = std::vector<std::string_view>;

// Far from every NPC of its map: out of sight (the view range is 3000).
constexpr std::int32_t kFarX = 20000, kFarY = 20000;
// Just out of sight of an NPC standing 40 east of a point: a long move's second away.
constexpr std::int32_t kOutOfSight = 3500;

class NewbieWorld : public TravelFixture {
  protected:
    void SetUp() override { Start(WorldOf({"/sim/newbie_world.scn"}, 100, kFarX, kFarY)); }

    void Tour(int seconds) {
        Step(seconds, [&] { GiaNhap().AutoTanThuThanhDo(index, W(), P()); });
    }
    Lines TourOnce(std::int32_t timeAuto) {
        return Once(timeAuto, [&] { GiaNhap().AutoTanThuThanhDo(index, W(), P()); });
    }
    void Reward(int seconds, std::int32_t kieugia) {
        Step(seconds, [&] { GiaNhap().AutoNhanThuongTet(index, W(), P(), kieugia); });
    }
    Lines RewardOnce(std::int32_t timeAuto, std::int32_t kieugia) {
        return Once(timeAuto, [&] { GiaNhap().AutoNhanThuongTet(index, W(), P(), kieugia); });
    }
    // Back to the far corner of `map`, with no dialog open and a fresh trail.
    void Restart(std::int32_t map = 100, std::int32_t x = kFarX, std::int32_t y = kFarY) {
        MoveTo(map, x, y);
        CloseDialog();
        ClearTrail();
    }
    int Holds(std::string_view item) const {
        int count = 0;
        for (const auto& i : client->Client().State().items) {
            count += i.name == item ? i.count : 0;
        }
        return count;
    }
    std::uint8_t& Toggle() { return record->FunctionCls().BuocNVConLon; }
};

std::string Move(std::int32_t x, std::int32_t y, std::int32_t map) {
    return "move " + std::to_string(x) + "," + std::to_string(y) + "@" + std::to_string(map);
}

// Each tour step: travel to its NPC's point, then talk to it two seconds later.
TEST_P(NewbieWorld, EachTourStepTravelsToItsNpcAndTalksToIt) {
    struct Case {
        std::int32_t step;
        std::uint8_t body;
        std::int32_t x, y, map, hook;
    };
    const Case cases[] = {
        {1, 0, 54272, 110592, 300, 3001},  {2, 2, 54528, 112128, 300, 3002},
        {2, 3, 54528, 112128, 300, 3002},  {2, 1, 55808, 110080, 300, 3003},
        {2, 0, 55808, 110080, 300, 3003},  {3, 0, 58624, 112640, 300, 3004},
        {4, 0, 55552, 115200, 300, 3005},  {5, 0, 55040, 112128, 300, 3006},
        {8, 0, 53760, 110592, 300, 3008},  {9, 0, 52992, 113152, 300, 3009},
        {12, 0, 56832, 108544, 300, 3010}, {13, 0, 58112, 108032, 300, 3011},
        {18, 0, 56064, 116736, 300, 3012}, {21, 0, 41216, 91648, 200, 2001},
        {23, 0, 41216, 91648, 200, 2001},  {24, 0, 37632, 90112, 200, 2002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " body " + std::to_string(c.body));
        Restart(100, c.x - kOutOfSight, c.y);
        client->Client().SetBodyType(c.body);
        record->Tasktanthu = c.step;
        Tour(3);
        EXPECT_EQ(Log(), (Lines{"0 " + Move(c.x, c.y, c.map), "2000 talk " + std::to_string(c.hook)}));
    }
    // Dã Tẩu of Thành Đô for every one of its steps.
    for (const std::int32_t step : {6, 7, 10, 11, 14, 15, 16, 17, 19, 20, 100}) {
        SCOPED_TRACE("step " + std::to_string(step));
        Restart(100, 52224 - kOutOfSight, 113152);
        record->Tasktanthu = step;
        Tour(3);
        EXPECT_EQ(Log(), (Lines{"0 " + Move(52224, 113152, 300), "2000 talk 3007"}));
    }
}

TEST_P(NewbieWorld, StepsOutsideTheTableOnlyAnswerTheDialog) {
    for (const std::int32_t step : {0, 25, 50, 99, 101, -1, 1000}) {
        SCOPED_TRACE(step);
        Restart();
        record->Tasktanthu = step;
        Tour(3);
        EXPECT_EQ(Log(), Lines{});
        Show({"Hiểu rồi!"_vn});
        EXPECT_EQ(TourOnce(2000), (Lines{"choose 1"}));
    }
}

TEST_P(NewbieWorld, TheFirstStepChoosesTheVisitInsteadOfTalking) {
    record->Tasktanthu = 1;
    MoveTo(300, 54312 + 100, 110592);
    EXPECT_EQ(TourOnce(2000), (Lines{"talk 3001"}));
    // The shop's dialog is open: the visit is chosen, and nothing is talked to while it is there.
    EXPECT_EQ(TourOnce(4000), (Lines{"choose 1"}));
    Show({"Rời khỏi"_vn});
    EXPECT_EQ(TourOnce(4000), (Lines{"talk 3001"}));
}

TEST_P(NewbieWorld, TheWheatCakeStepAsksForTheCakeUntilTheBagHoldsIt) {
    record->Tasktanthu = 22;
    Tour(3);
    // Every call, and never a move or a talk.
    EXPECT_EQ(Log(), (Lines{"0 command14 1", "1000 command14 1", "2000 command14 1"}));
    // A name that only contains it does not count.
    client->Client().GiveItem("Bánh Ngô xanh"_vn, 1);
    EXPECT_EQ(TourOnce(2000), (Lines{"command14 1"}));
    client->Client().GiveItem("Bánh Ngô"_vn, 1);
    Restart(100, 41216 - kOutOfSight, 91648);
    Tour(3);
    EXPECT_EQ(Log(), (Lines{"0 " + Move(41216, 91648, 200), "2000 talk 2001"}));
}

TEST_P(NewbieWorld, TheTourAnswersItsDialogsInItsOrder) {
    struct Case {
        Options options;
        Lines chosen;
    };
    const Case cases[] = {
        // All that match, in the list's order, on one call.
        {{"Cầm"_vn, "Hiểu rồi!"_vn, "Đến thăm Dã Tẩu"_vn}, {"choose 3", "choose 2", "choose 1"}},
        {{"Ba cái"_vn, "Chưởng pháp"_vn}, {"choose 1", "choose 2"}},
        {{"Đạo gia đệ tử"_vn, "Lão lão"_vn, "Không cần đâu!"_vn, "Đúng rồi"_vn, "Cửu đại môn phái"_vn},
         {"choose 3", "choose 4", "choose 5", "choose 1", "choose 2"}},
        {{"Rời khỏi"_vn}, {}},
        // A first option that is empty: a message, nothing is tried.
        {{""_vn, "Hiểu rồi!"_vn}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.size());
        Show(c.options);
        EXPECT_EQ(TourOnce(1000), c.chosen);
    }
    CloseDialog();
    EXPECT_EQ(TourOnce(1000), Lines{});
}

TEST_P(NewbieWorld, TheTourAndTheRewardsTakeEachOptionByItsWholeText) {
    enum class Routine { Tour, Reward };
    struct Case {
        Routine routine;
        std::string_view text;
        std::int32_t step;    // the tour's step
        std::uint8_t toggle;  // the rewards' toggle before and after
        std::uint8_t toggled;
    };
    const Case cases[] = {
        {Routine::Tour, "Đến thăm Dã Tẩu"_vn, 0, 0, 0},
        {Routine::Tour, "Không cần đâu!"_vn, 0, 0, 0},
        {Routine::Tour, "Đúng rồi"_vn, 0, 0, 0},
        {Routine::Tour, "Hiểu rồi!"_vn, 0, 0, 0},
        {Routine::Tour, "Cửu đại môn phái"_vn, 0, 0, 0},
        {Routine::Tour, "Đạo gia đệ tử"_vn, 0, 0, 0},
        {Routine::Tour, "Lão lão"_vn, 0, 0, 0},
        {Routine::Tour, "Cầm"_vn, 0, 0, 0},
        {Routine::Tour, "Ba"_vn, 0, 0, 0},
        {Routine::Tour, "Chưởng pháp"_vn, 0, 0, 0},
        {Routine::Tour, "Ta đến thăm Lão"_vn, 1, 0, 0},  // chosen: no talk on this call
        {Routine::Reward, "Đăng nhập online nhận thưởng Tết 2018"_vn, 0, 0, 0},
        {Routine::Reward, "Đăng nhập - nhận thưởng"_vn, 0, 0, 1},
        {Routine::Reward, "Online đủ 30 phút - nhận thưởng"_vn, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(core::tcvn3::ToUtf8(c.text));
        Restart();
        record->Tasktanthu = c.step;
        Toggle() = c.toggle;
        // The text cut at its end and at its start stand before it.
        const auto options = traveltest::OptionFourOf(c.text);
        Show({options.begin(), options.end()});
        const auto lines = c.routine == Routine::Tour ? TourOnce(2000) : RewardOnce(2000, 9);
        EXPECT_EQ(lines, Lines{"choose 4"});
        EXPECT_EQ(Toggle(), c.toggled);
    }
}

TEST_P(NewbieWorld, TheThresholdCommandGoesOutWhileTheValueReachesItsLimit) {
    struct Case {
        std::int32_t value, limit;
        bool sent;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 1, true},  {6, 5, true},    {5, 6, false},
        {1, 0, false}, {0, 1, false}, {-3, -5, false}, {2147483647, 2147483647, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.limit));
        client->Client().SetValue3680(c.value);
        client->Client().SetLimit52C0(c.limit);
        const Lines expected = c.sent ? Lines{"lenh37"} : Lines{};
        EXPECT_EQ(TourOnce(1000), expected);
        EXPECT_EQ(RewardOnce(1000, 9), expected);
    }
    // It is the second block that counts: the object's own copy alone sends nothing.
    client->Client().SetValue3680(0);
    client->Client().Put32(client->Client().Addresses().blockNV + table.OffGiaTriLenh37, 9);
    EXPECT_EQ(TourOnce(1000), Lines{});
}

// The festival reward by kind: travel to the kind's NPC, then talk to it.
TEST_P(NewbieWorld, EachRewardKindTravelsToItsCitysNpc) {
    struct Case {
        std::int32_t kieugia, startMap;
        std::int32_t x, y, map, hook;
    };
    const Case cases[] = {
        {1, 100, 43853, 91756, 200, 2003},
        {2, 100, 45878, 95449, 350, 3501},
        {3, 100, 55365, 112596, 300, 3013},
        {4, 100, 53964, 101466, 150, 1501},
        {5, 300, 45738, 95829, 100, 1001},
        // Kind 0: the NPC of the city the character stands in.
        {0, 100, 45738, 95829, 100, 1001},
        {0, 150, 53964, 101466, 150, 1501},
        {0, 200, 43853, 91756, 200, 2003},
        {0, 300, 55365, 112596, 300, 3013},
        {0, 350, 45878, 95449, 350, 3501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kieugia) + " from " + std::to_string(c.startMap));
        Restart(c.startMap, c.x - kOutOfSight, c.y);
        Reward(3, c.kieugia);
        EXPECT_EQ(Log(), (Lines{"0 " + Move(c.x, c.y, c.map), "2000 talk " + std::to_string(c.hook)}));
    }
    // Kind 0 elsewhere, and the kinds beyond the table: nobody, though the options are still tried.
    for (const auto& [kieugia, map] : {std::pair{0, 425}, {0, 407}, {6, 100}, {-1, 100}}) {
        SCOPED_TRACE("kind " + std::to_string(kieugia) + " on " + std::to_string(map));
        Restart(map);
        Reward(3, kieugia);
        EXPECT_EQ(Log(), Lines{});
        Toggle() = 0;
        Show({"Đăng nhập - nhận thưởng"_vn});
        EXPECT_EQ(RewardOnce(2000, kieugia), (Lines{"choose 1"}));
        EXPECT_EQ(Toggle(), 1);
    }
}

TEST_P(NewbieWorld, TheRewardsAlternateEachTimeTheAwaitedOneIsChosen) {
    const Options both{"Đăng nhập online nhận thưởng Tết 2018"_vn, "Đăng nhập - nhận thưởng"_vn,
                       "Online đủ 30 phút - nhận thưởng"_vn};
    Show(both);
    EXPECT_EQ(RewardOnce(1000, 9), (Lines{"choose 1", "choose 2"}));
    EXPECT_EQ(Toggle(), 1);
    Show(both);
    EXPECT_EQ(RewardOnce(1000, 9), (Lines{"choose 1", "choose 3"}));
    EXPECT_EQ(Toggle(), 0);
    // The awaited reward is missing: nothing flips.
    Show({"Online đủ 30 phút - nhận thưởng"_vn});
    EXPECT_EQ(RewardOnce(1000, 9), Lines{});
    EXPECT_EQ(Toggle(), 0);
    // Any value but 0 awaits the online-time reward (the joining quests leave 3 there).
    Toggle() = 3;
    Show(both);
    EXPECT_EQ(RewardOnce(1000, 9), (Lines{"choose 1", "choose 3"}));
    EXPECT_EQ(Toggle(), 0);
    CloseDialog();
    EXPECT_EQ(RewardOnce(1000, 9), Lines{});
    EXPECT_EQ(Toggle(), 0);
}

TEST_P(NewbieWorld, TheFestivalRunClaimsBothRewardsInTurn) {
    MoveTo(300, 55365 - kOutOfSight, 112596);
    Reward(7, 3);
    // The festival option opens the rewards; each is chosen in turn while the NPC is talked to again.
    EXPECT_EQ(Log(),
              (Lines{"0 " + Move(55365, 112596, 300), "2000 talk 3013", "3000 choose 1", "4000 choose 1",
                     "4000 talk 3013", "5000 choose 1", "6000 choose 2", "6000 talk 3013"}));
    EXPECT_EQ(Holds("Lì xì đăng nhập"_vn), 1);
    EXPECT_EQ(Holds("Lì xì online"_vn), 1);
    EXPECT_EQ(Toggle(), 0);
}

TEST_P(NewbieWorld, ARosterPositionWithoutACharacterDoesNothing) {
    record->Tasktanthu = 3;
    Show({"Hiểu rồi!"_vn, "Đăng nhập - nhận thưởng"_vn});
    client->Client().SetValue3680(5);
    client->Client().SetLimit52C0(5);
    for (const std::int32_t position : {0, -1, 2}) {
        EXPECT_EQ(Once(2000, [&] { GiaNhap().AutoTanThuThanhDo(position, W(), P()); }), Lines{});
        EXPECT_EQ(Once(2000, [&] { GiaNhap().AutoNhanThuongTet(position, W(), P(), 3); }), Lines{});
    }
}

QUORLIN_FOR_BOTH_EDITIONS(NewbieWorld);

}  // namespace
