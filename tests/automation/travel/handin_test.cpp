// The certificate hand-in, resource gathering and worm breeding, one call a second, for both
// editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

class HandIn : public TravelFixture {
  protected:
    void StartNear(std::int32_t x = 47000, std::int32_t y = 95354) {
        Start(WorldOf({"/sim/handin_world.scn"}, 100, x, y));
    }
    Lines Run(int seconds, const std::function<void()>& routine, std::int32_t from) {
        ClearTrail();
        Step(seconds, routine, from);
        return Log();
    }
    void Give(const char* item, int count) {
        client->Client().GiveItem(core::tcvn3::FromUtf8(item).value_or(""), count);
    }
    automation::quests::AutoChucNangChinh& Main() { return automations.ObjAutoChucNangChinh(); }
    void HandInTick() { Main().AutoNopBNCT(index, W(), P()); }
    static std::string Report(int count) {
        return "say Chat(\"Gần\",\"<bclr=yellow>ZK <bclr=blue>Hôm nay bạn đã nộp :  " +
               std::to_string(count) + " cái BNCT \")";
    }
};

TEST_P(HandIn, TakesTheHelpTaskThenCollectsItsRewardAndReportsTheDaysCount) {
    StartNear();
    Give("Bát Nhã Chứng Thư", 1);
    const auto log = Run(
        10, [&] { HandInTick(); }, 47000);
    EXPECT_EQ(log, (Lines{
                       "48000 talk 1201",
                       "49000 choose 1",  // step 0: ask for the task (the greeting carries colour marks)
                       "50000 " + Report(0), "52000 talk 1201",
                       "53000 choose 2",  // step 1: the reward, which takes the certificate
                   }));
    // No certificate left: only the report, every 50000 ms.
    EXPECT_EQ(Run(
                  51, [&] { HandInTick(); }, 57000),
              (Lines{"100000 " + Report(1)}));
}

TEST_P(HandIn, FarFromTheEnvoyItOnlyTravels) {
    StartNear(40000, 90000);
    Give("Bát Nhã Chứng Thư", 1);
    Lines log;
    for (const std::int32_t t : {0, 1000, 2500, 4000, 5000, 50000}) {
        MoveTo(100, 40000, 90000);  // the long move would land by the envoy
        for (const auto& line : Once(t, [&] { HandInTick(); })) {
            log.push_back(std::to_string(t) + " " + line);
        }
    }
    // No report and no talk, though both are due at 0 and 50000.
    EXPECT_EQ(log,
              (Lines{"0 move 47104,95354@100", "5000 move 47104,95354@100", "50000 move 47104,95354@100"}));
}

TEST_P(HandIn, TheEnvoyIsTalkedToOnMultiplesOf4000Only) {
    StartNear();
    Give("Bát Nhã Chứng Thư", 1);
    // 2000 and 800 are the half and the fifth of the period.
    for (const std::int32_t t : {4000, 2000, 800}) {
        SCOPED_TRACE(t);
        CloseDialog();
        EXPECT_EQ(traveltest::Has(Once(t, [&] { HandInTick(); }), "talk 1201"), t == 4000);
    }
}

TEST_P(HandIn, OtherAnswersChooseTheLastOptionOnlyWhenThereIsOne) {
    StartNear();
    Give("Bát Nhã Chứng Thư", 1);
    struct Case {
        const char* dialog;
        Lines want;
    };
    const Case cases[] = {
        {"joke", {"choose 2"}},
        {"need", {"choose 3"}},
        {"both", {"choose 2", "choose 2"}},  // both texts: the last option twice, one call
        {"mute", {}},                        // no option: nothing, never option 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        OpenDialog(c.dialog);
        EXPECT_EQ(Once(1000, [&] { HandInTick(); }), c.want);
    }
    // A help-planting step the envoy does not know: the greeting gets no answer.
    ASSERT_TRUE(client->Client().State().FindDialog("envoy"));
    client->Client().SetStat(client->Client().Table().OffNopBNCT2, 2, 1);
    OpenDialog("envoy");
    EXPECT_EQ(Once(1000, [&] { HandInTick(); }), Lines{});
}

TEST_P(HandIn, TheEnvoysBodiesAndOptionsAreMetByTheirWholeTexts) {
    StartNear();
    Give("Bát Nhã Chứng Thư", 1);
    const core::GameText greeting{"Hiện tại chỗ của ta có vài việc"_vn}, joke{"Thiếu hiệp thật khéo đùa"_vn},
        need{"Thiếu hiệp cần"_vn};
    const auto cut = [](std::string_view text) {
        const auto forms = traveltest::CutThenWhole(text);
        return forms[0] + "|" + forms[1];
    };
    const std::vector<core::GameText> three = {core::GameText("Không"_vn), core::GameText("Có"_vn),
                                               core::GameText("Kết thúc đối thoại"_vn)};
    struct Case {
        const char* name;
        std::uint32_t step;
        core::GameText body1;
        std::vector<core::GameText> options;
        Lines want;
    };
    const Case cases[] = {
        {"the help task",
         0,
         greeting,
         traveltest::OptionFourOf("Tại hạ muốn trồng cây giúp người khác"_vn),
         {"choose 4"}},
        {"its reward",
         1,
         greeting,
         traveltest::OptionFourOf("Tại hạ đến nhận phần thưởng giúp trồng cây."_vn),
         {"choose 4"}},
        {"the greeting cut",
         0,
         cut(greeting),
         {core::GameText("Tại hạ muốn trồng cây giúp người khác"_vn), core::GameText("Rời khỏi"_vn)},
         {}},
        {"the greeting answers alone", 2, greeting + " " + need, three, {}},
        {"the joke", 0, joke, three, {"choose 3"}},
        {"the joke cut", 0, cut(joke), three, {}},
        {"the need", 0, need, three, {"choose 3"}},
        {"the need cut", 0, cut(need), three, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client->Client().SetStat(client->Client().Table().OffNopBNCT2, c.step, 1);
        Show({c.options.begin(), c.options.end()});
        client->Client().State().dialog.body1 = c.body1;
        client->Client().RefreshDialog();
        EXPECT_EQ(Once(1000, [&] { HandInTick(); }), c.want);  // off the talk's and the report's periods
    }
}

class Gathering : public TravelFixture {
  protected:
    void SetUp() override {
        auto s = WorldOf({}, 100, 45000, 95000);
        s.character.mp = 100;
        Start(std::move(s));
    }
    void Gather(std::int32_t timeAuto) {
        record->UpdateNhanVat();
        record->FunctionCls().TimeAuto = timeAuto;
        Main().AutoTaiNguyen(index, W(), P());
        Pump();
    }
    automation::quests::AutoChucNangChinh& Main() { return automations.ObjAutoChucNangChinh(); }
    // The hook ids talked to (or picked up) since `from` commands.
    Lines Talks(std::size_t from) {
        Lines talks;
        const auto& all = Commands(*client);
        for (auto c = all.begin() + static_cast<std::ptrdiff_t>(from); c != all.end(); ++c) {
            talks.push_back(traveltest::Describe(*c));
        }
        return talks;
    }
};

TEST_P(Gathering, TheNearestPresentKindWinsTheEarlierOnATie) {
    const char* kNames[] = {"Thảo dược quý", "Thuộc da tài nguyên", "Rương châu báu",     "Gỗ tài nguyên",
                            "Thảo dược",     "Thuộc da tài nguyê",  "huộc da tài nguyên", "Rương châu bá",
                            "ương châu báu", "Gỗ tài nguyê",        "ỗ tài nguyên",       "hảo dược quý"};
    struct Case {
        std::vector<std::pair<int, std::int32_t>> objects;  // name, distance east
        Lines want;
    };
    const Case cases[] = {
        {{{1, 300}, {2, 300}}, {"talk 101"}},  // a tie: the earlier kind
        {{{0, 500}, {3, 200}}, {"talk 103"}},  // the nearer
        {{{0, 100}, {1, 150}}, {"talk 100"}},  // the first kind stands first
        {{{2, 400}}, {"talk 102"}},            // alone, after absent kinds
        {{{4, 100}, {3, 300}}, {"talk 103"}},  // an herb without the blank is not measured
        {{}, {}},                              // nothing near: the last kind, found nowhere
        {{{4, 100}, {0, 400}}, {"talk 104"}},  // the herb is clicked without the blank
        // Each kind's text cut at its end and at its start is neither measured nor clicked.
        {{{5, 100}, {6, 150}}, {}},
        {{{7, 100}, {8, 150}}, {}},
        {{{9, 100}, {10, 150}}, {}},
        {{{11, 100}}, {}},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(round);
        std::vector<std::int32_t> hooks;
        for (const auto& [kind, distance] : c.objects) {
            client->Client().AddObject(Thing(static_cast<std::uint32_t>(400 + 4 * hooks.size()),
                                             core::tcvn3::FromUtf8(kNames[kind]).value_or(""), 100 + kind,
                                             45000 + distance, 95000));
            hooks.push_back(100 + kind);
        }
        const auto before = Commands(*client).size();
        Gather(3000);
        EXPECT_EQ(Talks(before), c.want);
        for (const auto hook : hooks) {
            while (const auto i = client->Client().FindObject(hook)) {
                client->Client().RemoveObject(*i);
            }
        }
        ++round;
    }
}

TEST_P(Gathering, ItRestsOffThePeriodAndWhileTheCharacterCannotGather) {
    client->Client().AddObject(Thing(400, "Gỗ tài nguyên"_vn, 104, 45200, 95000));
    const auto talks = [&](std::int32_t timeAuto) {
        const auto before = Commands(*client).size();
        Gather(timeAuto);
        return Talks(before).size();
    };
    EXPECT_EQ(talks(1000), 0u);
    EXPECT_EQ(talks(2000), 0u);
    EXPECT_EQ(talks(3000), 1u);
    // The half and the fifth of the 300 ms: no shorter period that divides it meets them.
    EXPECT_EQ(talks(150), 0u);
    EXPECT_EQ(talks(60), 0u);
    EXPECT_EQ(talks(300), 1u);
    for (const std::uint8_t state : {1, 7, 21}) {
        SCOPED_TRACE(state);
        client->Client().SetState(state);
        EXPECT_EQ(talks(6000), 0u);
    }
    client->Client().SetState(2);
    EXPECT_EQ(talks(6000), 1u);
    client->Client().SetMP(0);
    EXPECT_EQ(talks(9000), 0u);
    client->Client().SetMP(10);
    client->Client().SetHP(0);
    EXPECT_EQ(talks(9000), 0u);
    // The gate takes HP and mana from the record: the client's values differ from it here.
    const auto talksAsRecorded = [&](std::int32_t timeAuto) {
        const auto before = Commands(*client).size();
        record->FunctionCls().TimeAuto = timeAuto;
        Main().AutoTaiNguyen(index, W(), P());
        Pump();
        return Talks(before).size();
    };
    client->Client().SetHP(100);
    client->Client().SetMP(0);
    record->UpdateNhanVat();
    record->NhanVatMP = 10;
    EXPECT_EQ(talksAsRecorded(12000), 1u);
    client->Client().SetMP(10);
    record->UpdateNhanVat();
    record->NhanVatMP = 0;
    EXPECT_EQ(talksAsRecorded(12000), 0u);
}

class WormBreeding : public TravelFixture {
  protected:
    // The breeding counter (-1: no breeding block) and the breeding item's value (-1: none).
    void StartWith(std::int32_t counter, std::int32_t value, bool ice) {
        auto s = WorldOf({}, 100, 45000, 95000);
        s.wormCount = counter;
        if (value >= 0) {
            sim::SimItem worm;
            worm.cell = 5;
            worm.place = 1;
            worm.index = 20;
            worm.second = 12;
            worm.name = "Sâu"_vn;
            worm.longName = "Sâu con"_vn;
            worm.value24 = value;
            s.items.push_back(worm);
        }
        if (ice) {
            sim::SimItem item;
            item.cell = 6;
            item.index = 21;
            item.second = 21;
            item.name = "Băng"_vn;
            item.count = 5;
            s.items.push_back(item);
        }
        Start(std::move(s));
    }
    // One call: its commands, and "key8" for each down-and-up of the key 8.
    Lines Breed(std::int32_t timeAuto) {
        desk.ClearPosted();
        auto lines = Once(timeAuto, [&] { automations.ObjAutoChucNangChinh().AutoCheSau(index, W(), P()); });
        int downs = 0;
        for (const auto& m : desk.Posted()) {
            if (m.window == W() && m.wParam == 0x38) {
                EXPECT_EQ(m.lParam, 0x1C0001);
                EXPECT_EQ(m.message, downs == 0 ? platform::msg::kKeyDown : platform::msg::kKeyUp);
                if (++downs == 2) {
                    lines.insert(lines.begin(), "key8");
                }
            }
        }
        return lines;
    }
    static std::string Chat() {
        return "say Chat(\"Gần\",\"<bclr=yellow>ZK: <bclr=blue> Bạn đang sử dụng chức năng để sâu\")";
    }
};

TEST_P(WormBreeding, KeyCommandAndIceFollowTheCounterTheItemAndItsValue) {
    struct Case {
        std::int32_t counter, value;
        bool ice;
        std::int32_t timeAuto;
        Lines want;
    };
    const Case cases[] = {
        {10, 9000, true, 60000, {"key8", Chat(), "command14 2", "use28 Băng"}},
        {23, 9000, true, 3000, {"command14 2", "use28 Băng"}},   // 23 and 35 are in range
        {35, 9849, true, 1000, {"use28 Băng"}},                  // the ice on every call
        {36, 9850, true, 3000, {"key8", "command14 2"}},         // 9850 is not low
        {40, -1, true, 60000, {"key8"}},                         // no item: only the key
        {30, 9000, false, 2000, {}},                             // the flag is up: no cast, no ice
        {40, 9000, true, 500, {"use28 Băng"}},                   // off the key's period
        {40, 9000, true, 200, {"use28 Băng"}},                   // its fifth
        {30, 9000, true, 30000, {"command14 2", "use28 Băng"}},  // the chat's half, third and fifth
        {30, 9000, true, 20000, {"use28 Băng"}},
        {30, 9000, true, 12000, {"command14 2", "use28 Băng"}},
        {30, 9000, true, 1500, {"use28 Băng"}},  // the command's half and fifth
        {30, 9000, true, 600, {"use28 Băng"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counter) + " " + std::to_string(c.value) + " at " +
                     std::to_string(c.timeAuto));
        StartWith(c.counter, c.value, c.ice);
        EXPECT_EQ(Breed(c.timeAuto), c.want);
    }
}

TEST_P(WormBreeding, WithoutTheBreedingFlagItCastsAtTheCharacterEveryTwoSeconds) {
    // No breeding block: the flag and the counter read 0, so the key goes out as well.
    StartWith(-1, 100, true);
    EXPECT_EQ(Breed(2000), (Lines{"key8", "cast 65885 at 45000,95000"}));
    EXPECT_EQ(Breed(3000), (Lines{"key8", "command14 2"}));
    // The half and the fifth of the cast's period.
    EXPECT_EQ(Breed(1000), (Lines{"key8"}));
    EXPECT_EQ(Breed(400), Lines{});
    const auto& cast = Commands(*client)[Commands(*client).size() - 2];
    EXPECT_EQ(static_cast<std::uint32_t>(cast.ArgOr0(29)), static_cast<std::uint32_t>(record->BlockNV));
}

QUORLIN_FOR_BOTH_EDITIONS(HandIn);
QUORLIN_FOR_BOTH_EDITIONS(Gathering);
QUORLIN_FOR_BOTH_EDITIONS(WormBreeding);

}  // namespace
