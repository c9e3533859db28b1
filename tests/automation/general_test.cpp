// Town return and revive, potions, item use and crafting, chat adverts: the general automations
// the other routines call, against a simulated client with its hook component.
#include <gtest/gtest.h>

#include <functional>

#include "core/tcvn3.h"
#include "tests/automation/general_fixture.h"

using namespace core::literals;
using combattest::GeneralFixture;
using combattest::kReturnObject;
using combattest::WithBag;
using gameaccess::MaHook;

namespace {

class TownAndReviveTest : public GeneralFixture {};
QUORLIN_FOR_BOTH_EDITIONS(TownAndReviveTest);

// Each case sets the client's state and its DiaChiCoHoiSinh static, then refreshes the record so
// both calls see them. Going by the cases, state 5 sends the town return whatever the offer or
// TimeAuto. The revive also needs a nonzero offer and a TimeAuto the call accepts: 3000 and 1000
// pass, 1500 and 1200 do not. An enable of 0 stops both calls.
TEST_P(TownAndReviveTest, DeadCharactersReturnOrReviveOnTheirGates) {
    Start(combattest::Character("Hero", 1000, 1000));
    struct Case {
        const char* name;
        std::uint8_t state;
        std::uint32_t offer;  // DiaChiCoHoiSinh
        std::int32_t timeAuto;
        std::uint8_t enable;
        bool toTown;
        bool revive;
    };
    const Case cases[] = {
        {"alive", 0, 1, 1000, 1, false, false},
        {"alive in another state", 2, 1, 1000, 1, false, false},
        {"dead without the offer", 5, 0, 1000, 1, true, false},
        {"dead with the offer on the period", 5, 1, 3000, 1, true, true},
        {"dead with the offer off the period", 5, 1, 1500, 1, true, false},
        {"dead with the offer at 1200, a multiple of 200 and 400", 5, 1, 1200, 1, true, false},
        {"dead with any offer value", 5, 7, 1000, 1, true, true},
        {"switched off", 5, 1, 1000, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written to the simulated client, not the record; Refresh copies it into the
        // record the way the next state tick would.
        client->Client().SetState(c.state);
        client->Client().SetStatic("DiaChiCoHoiSinh", c.offer);
        Refresh();
        // Run sets TimeAuto, counts the memory reads made inside the call alone into callReads,
        // and returns only the commands this call posted.
        const auto town = Run(c.timeAuto, [&] { D().RunVeThanh(1, W(), P(), c.enable); });
        EXPECT_EQ(Codes(town), c.toTown ? std::vector<MaHook>{MaHook::CallVeThanh} : std::vector<MaHook>{});
        if (!town.empty()) {
            // Argument 29 of the command must carry the value that Start planted under
            // DiaChiDoiTuongVeThanh.
            EXPECT_EQ(static_cast<std::uint32_t>(town[0].ArgOr0(29)), kReturnObject);
        }
        // The state is set again so the revive run starts from the case's state, whatever the town
        // run did to the client.
        client->Client().SetState(c.state);
        Refresh();
        const auto revive = Run(c.timeAuto, [&] { D().RunHoiSinh(1, W(), P(), c.enable); });
        EXPECT_EQ(Codes(revive), c.revive ? std::vector<MaHook>{MaHook::CallHoiSinh} : std::vector<MaHook>{});
        if (!revive.empty()) {
            EXPECT_EQ(static_cast<std::uint32_t>(revive[0].ArgOr0(29)), kReturnObject);
            // The simulated game acts on the revive command itself, so the client's state falls
            // back to 0 after it is delivered.
            EXPECT_EQ(client->Client().State().character.state, 0);  // the game revived it
        }
        // For these cases the call must return before its first read, so the read count taken
        // around the call stays at zero.
        if (c.state != 5 || c.enable == 0) {
            // Nothing at all is read for a living character: not even the offer flag.
            EXPECT_EQ(callReads, 0u);
        }
    }
}

// The fixture gives shares with distinct values: health 60 of 200 is 30 %, mana 200 of 400 is 50
// %, stamina 10 of 50 is 20 %.
class PotionTest : public GeneralFixture {
  protected:
    // Health 30 %, mana 50 %, stamina 20 %: three shares apart, none equal to its value.
    void StartWith(std::int32_t pk, std::int32_t maxMp = 400) {
        auto s = combattest::Character("Hero", 1000, 1000);
        s.character.hp = 60;
        s.character.maxHp = 200;
        s.character.mp = 200;
        // maxMp can be set to 0 to test a zero maximum in a share.
        s.character.maxMp = maxMp;
        s.character.stamina = 10;
        s.character.maxStamina = 50;
        s.character.pk = pk;
        // The desk clock is fixed so the stamps written by AutoUseHPPro are predictable; the tests
        // expect them to read 21:03:05.
        desk.SetLocalTime(platform::LocalTime{2024, 3, 9, 6, 21, 3, 4});
        // The bag order matches the slot order, so bag number n, sent as argument 2 of the use
        // command, names slot n.
        Start(WithBag(s, {"Hp1", "Hp2", "Mp3", "Mp4", "Tl5", "Hp6"}));
        auto& f = record->FunctionCls();
        f.txtusehp1 = "Hp1";
        f.txtusehp2 = "Hp2";
        f.txtusehp3 = "Mp3";
        f.txtusehp4 = "Mp4";
        f.txtusehp5 = "Tl5";
        f.txtusehp6 = "Hp6";
    }
    settings::FunctionCls& F() { return record->FunctionCls(); }
    // Returns the bag numbers that AutoUseHPPro used, in the order it posted them.
    std::vector<std::int32_t> Call(std::int32_t timeAuto, std::uint8_t enable = 1) {
        return Used(Run(timeAuto, [&] { D().AutoUseHPPro(1, W(), P(), enable); }));
    }
    // Gives the six slot stamps in slot order, so whole sets can be compared.
    std::vector<std::string> Stamps() {
        auto& f = F();
        return {f.timeusehp1, f.timeusehp2, f.timeusehp3, f.timeusehp4, f.timeusehp5, f.timeusehp6};
    }
};
QUORLIN_FOR_BOTH_EDITIONS(PotionTest);

TEST_P(PotionTest, PkStateUsesEveryLowSlotOnEveryCall) {
    // With pk 300 the refreshed record has a nonzero NhanVatPK, which selects the PK path.
    StartWith(300);  // PK class 4
    ASSERT_NE(record->NhanVatPK, 0);
    auto& f = F();
    f.chkusehp1 = 1;
    f.intusehp1 = 50;
    f.chkusehp2 = 1;
    f.intusehp2 = 40;
    // Health 30 % is below both 50 and 40, so slots 1 and 2 fire, in slot order. They fire at 1500
    // and at 1700 alike: the PK path gates nothing on TimeAuto.
    EXPECT_EQ(Call(1500), (std::vector<std::int32_t>{1, 2}));  // slot 1 first, no period
    EXPECT_EQ(Call(1700), (std::vector<std::int32_t>{1, 2}));
    // The PK path never stores a default into intusehp7.
    EXPECT_EQ(f.intusehp7, 0);  // the normal period is not looked at

    // A threshold of 30 against a share of 30 fails, because 30 < 30 is false.
    f.intusehp1 = 30;  // exactly at the threshold: below is strict
    f.chkusehp2 = 0;
    EXPECT_EQ(Call(1500), std::vector<std::int32_t>{});

    f.chkusehp5 = 1;  // stamina 20 %
    f.intusehp5 = 21;
    f.chkusehp3 = 1;  // mana 50 %
    f.intusehp3 = 50;
    f.chkusehp6 = 1;  // health 30 %
    f.intusehp6 = 31;
    // Stamina 20 < 21 fires slot 5 and health 30 < 31 fires slot 6, while mana 50 < 50 fails for
    // slot 3.
    EXPECT_EQ(Call(1500), (std::vector<std::int32_t>{5, 6}));
    // A TimeAuto of 1500 is not on the minute, so no stamp is written.
    EXPECT_EQ(Stamps(), std::vector<std::string>(6, ""));  // PK state stamps nothing off the minute
}

// Each slot is tried alone. A threshold equal to its share uses nothing, and a threshold one above
// uses only that slot's item.
TEST_P(PotionTest, EachSlotJudgesItsOwnShareStrictlyBelowItsThreshold) {
    struct Case {
        int slot;
        std::int16_t share;  // the slot's measure, in percent
    };
    // Slots 1, 2 and 6 health, 3 and 4 mana, 5 stamina.
    const Case cases[] = {{1, 30}, {2, 30}, {3, 50}, {4, 50}, {5, 20}, {6, 30}};
    using F = settings::FunctionCls;
    // Member pointers let one loop switch any slot on and set its threshold.
    settings::Byte F::*const on[] = {&F::chkusehp1, &F::chkusehp2, &F::chkusehp3,
                                     &F::chkusehp4, &F::chkusehp5, &F::chkusehp6};
    settings::Integer F::*const threshold[] = {&F::intusehp1, &F::intusehp2, &F::intusehp3,
                                               &F::intusehp4, &F::intusehp5, &F::intusehp6};
    StartWith(300);  // PK state: no period
    auto& f = this->F();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Every slot is switched off before each case, so only the slot under test can fire.
        for (const auto switchOf : on) {
            f.*switchOf = 0;
        }
        const auto i = static_cast<std::size_t>(c.slot - 1);
        f.*on[i] = 1;
        f.*threshold[i] = c.share;
        EXPECT_EQ(Call(1500), std::vector<std::int32_t>{});
        f.*threshold[i] = static_cast<std::int16_t>(c.share + 1);
        EXPECT_EQ(Call(1500), std::vector<std::int32_t>{c.slot});
    }
    // Compared exactly: 290 of 1000 is not below 29 % (in floating point it would be).
    f.chkusehp6 = 0;
    // With only slot 3 on, the two thresholds show that a share of exactly 29 is not below 29.
    f.chkusehp3 = 1;
    for (const auto& [threshold, used] :
         {std::pair{29, std::vector<std::int32_t>{}}, std::pair{30, std::vector<std::int32_t>{3}}}) {
        f.intusehp3 = static_cast<std::int16_t>(threshold);
        // The values are written on the record, not the client: Call does no Refresh, and the call
        // judges the record's values.
        record->NhanVatMP = 290;
        record->NhanVatMaxMP = 1000;
        EXPECT_EQ(Call(1500), used) << threshold;
    }
}

// In the normal state the call stores a period of 10 into intusehp7 when none is set, and TimeAuto
// 1000 is due with it.
TEST_P(PotionTest, NormalStateUsesItemsOnThePeriodAndStampsSwitchedOnSlots) {
    StartWith(0);
    auto& f = F();
    f.chkusehp1 = 1;
    f.intusehp1 = 50;
    // A mana share of 50 % is not below 10, so slot 4 is not used and its old stamp stays.
    f.chkusehp4 = 1;  // mana is high enough: stamped, not used
    f.intusehp4 = 10;
    f.timeusehp4 = "01:02:03";
    // Only slot 1 is used, and only slot 1 gets a new stamp.
    EXPECT_EQ(Call(1000), std::vector<std::int32_t>{1});
    EXPECT_EQ(f.intusehp7, 10);  // stored back, and kept
    // 21:03:04 at virtual time 0, and the roster attached a second later: a 24-hour clock.
    EXPECT_EQ(Stamps(), (std::vector<std::string>{"21:03:05", "", "", "01:02:03", "", ""}));
    EXPECT_EQ(Call(2000), std::vector<std::int32_t>{1});
    EXPECT_EQ(f.intusehp7, 10);

    // With a period of 3000, TimeAuto 3000 and 6000 are due and 4000 is not, as multiples of the
    // period would be.
    f.intusehp7 = 3000;
    EXPECT_EQ(Call(3000), std::vector<std::int32_t>{1});
    EXPECT_EQ(Call(4000), std::vector<std::int32_t>{});
    EXPECT_EQ(Call(6000), std::vector<std::int32_t>{1});
    // Zero and negative periods never make a slot due.
    f.intusehp7 = -3000;  // a period below 1 is never due
    EXPECT_EQ(Call(6000), std::vector<std::int32_t>{});
}

// An enable of 0 uses nothing, rewrites no stamp and leaves intusehp7 at 0, even on the minute.
TEST_P(PotionTest, EveryStampIsRewrittenOnTheMinuteAndNothingWhenSwitchedOff) {
    StartWith(0);
    auto& f = F();
    f.timeusehp3 = "01:02:03";
    EXPECT_EQ(Call(120000, 0), std::vector<std::int32_t>{});
    EXPECT_EQ(Stamps(), (std::vector<std::string>{"", "", "01:02:03", "", "", ""}));
    EXPECT_EQ(f.intusehp7, 0);
    // A TimeAuto of 119000 is not a multiple of 60000, so slot 3 keeps its old stamp.
    EXPECT_EQ(Call(119000), std::vector<std::int32_t>{});
    EXPECT_EQ(Stamps(), (std::vector<std::string>{"", "", "01:02:03", "", "", ""}));  // all slots off
    // Each of these divides 60000 but is not a multiple of it, so none of them rewrites a stamp.
    for (const std::int32_t t : {30000, 20000, 12000}) {  // a half, a third and a fifth of the minute
        SCOPED_TRACE(t);
        EXPECT_EQ(Call(t), std::vector<std::int32_t>{});
        EXPECT_EQ(Stamps(), (std::vector<std::string>{"", "", "01:02:03", "", "", ""}));
    }
    // On the minute every stamp is rewritten, even with every slot switched off.
    EXPECT_EQ(Call(120000), std::vector<std::int32_t>{});
    EXPECT_EQ(Stamps(), std::vector<std::string>(6, "21:03:05"));
}

// A zero maximum mana ends the call at slot 3. Slot 1 has already fired by then, and slot 5 is
// never reached.
TEST_P(PotionTest, AMaximumOfZeroEndsTheCallAtItsSlot) {
    StartWith(0, /*maxMp=*/0);
    ASSERT_EQ(record->NhanVatMaxMP, 0);
    auto& f = F();
    f.chkusehp1 = 1;
    f.intusehp1 = 50;
    f.chkusehp3 = 1;
    f.intusehp3 = 50;
    f.chkusehp5 = 1;  // stamina is low too, but never looked at
    f.intusehp5 = 50;
    EXPECT_EQ(Call(1000), std::vector<std::int32_t>{1});
    // Slot 3 writes its stamp before it forms its share, so the stamp is there even though the
    // call then ends.
    EXPECT_EQ(f.timeusehp3, "21:03:05");  // its own stamp comes before its share
    EXPECT_EQ(f.timeusehp5, "");
    f.chkusehp3 = 0;  // a switched-off slot forms no share
    // With slot 3 off, the call goes on to slot 5, where stamina 20 % is below 50.
    EXPECT_EQ(Call(1000), (std::vector<std::int32_t>{1, 5}));
}

// A slot whose name is not in the bag is passed over, and the next slot still fires.
TEST_P(PotionTest, AnItemMissingFromTheBagIsSkipped) {
    StartWith(300);
    auto& f = F();
    f.chkusehp1 = 1;
    f.intusehp1 = 50;
    f.txtusehp1 = "Gone";
    f.chkusehp2 = 1;
    f.intusehp2 = 50;
    EXPECT_EQ(Call(1000), std::vector<std::int32_t>{2});
}

class ItemUseTest : public GeneralFixture {};
QUORLIN_FOR_BOTH_EDITIONS(ItemUseTest);

// timeuseitem is in seconds: 3 s is due at 6000 but not at 4000 or 1500. 32 s becomes 32000 ms,
// which fits a 16-bit signed value (at most 32767). 33 s becomes 33000 ms, which does not fit, so
// the call ends.
TEST_P(ItemUseTest, UsesTheNamedItemOnItsPeriodInSeconds) {
    Start(WithBag(combattest::Character("Hero", 1000, 1000), {"Hp1", "Bua"}));
    auto& f = record->FunctionCls();
    f.cbuseitem = "Bua";
    struct Case {
        std::int16_t seconds;
        std::int32_t timeAuto;
        std::uint8_t enable;
        std::vector<std::int32_t> used;
    };
    const Case cases[] = {
        {3, 6000, 1, {2}},   {3, 4000, 1, {}}, {3, 1500, 1, {}},
        {3, 6000, 0, {}},    {0, 6000, 1, {}},  // never due
        {32, 32000, 1, {2}},                    // the longest period that fits 16 bits
        {33, 33000, 1, {}},                     // cannot be formed: the call ends
        {-2, 6000, 1, {}},
    };
    // The item named by cbuseitem is bag number 2, so a use shows up as 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.timeAuto);
        f.timeuseitem = c.seconds;
        EXPECT_EQ(Used(Run(c.timeAuto, [&] { D().SudungitemZK(1, W(), P(), c.enable); })), c.used);
    }
}

// With timechetao at 0 and the call enabled, the period 5 is stored, and TimeAuto 10000 is due
// with it.
TEST_P(ItemUseTest, CraftsEveryFiveSecondsWhenNoPeriodIsSet) {
    Start(combattest::Character("Hero", 1000, 1000));
    auto& f = record->FunctionCls();
    f.Iditemche = 77;
    EXPECT_TRUE(Run(10000, [&] { D().AutoCheTao(1, W(), P(), 0); }).empty());
    // When the call is switched off, it returns before storing the default.
    EXPECT_EQ(f.timechetao, 0);  // switched off: not even the default is stored

    const auto sent = Run(10000, [&] { D().AutoCheTao(1, W(), P(), 1); });
    EXPECT_EQ(f.timechetao, 5);
    // The craft command carries 4 in argument 2, the item id Iditemche in argument 29 and the
    // table's interface object in argument 30.
    ASSERT_EQ(Codes(sent), std::vector<MaHook>{MaHook::CallLenh14});
    EXPECT_EQ(sent[0].ArgOr0(2), 4);
    EXPECT_EQ(sent[0].ArgOr0(29), 77);
    EXPECT_EQ(static_cast<std::uint32_t>(sent[0].ArgOr0(30)), table.DoiTuongGiaoDien);
    // TimeAuto 12000 and 7500 are not multiples of 5000, so nothing is sent.
    EXPECT_TRUE(Run(12000, [&] { D().AutoCheTao(1, W(), P(), 1); }).empty());
    EXPECT_TRUE(Run(7500, [&] { D().AutoCheTao(1, W(), P(), 1); }).empty());  // a multiple of 2500

    // 40 s becomes 40000 ms, past the 16-bit range, so the call ends without sending.
    f.timechetao = 40;  // above 32 s: the call ends
    EXPECT_TRUE(Run(40000, [&] { D().AutoCheTao(1, W(), P(), 1); }).empty());
}

class ChatAdvertTest : public GeneralFixture {
  protected:
    settings::ChatCLs& C() { return record->ChatCLs(); }
    // Runs AutoRaoBan and returns each command's script text, checking that each command is a
    // script run.
    std::vector<core::GameText> Scripts(std::int32_t timeAuto,
                                        std::uint8_t kieurao = 0,
                                        std::uint8_t enable = 1) {
        std::vector<core::GameText> scripts;
        for (const auto& c : Run(timeAuto, [&] { D().AutoRaoBan(1, W(), P(), kieurao, enable); })) {
            EXPECT_EQ(c.code, MaHook::CallChayScript);
            scripts.push_back(c.text);
        }
        return scripts;
    }
    // Slot 1 has a channel, a text with double quotes and a 5 s period. Slot 3 has a channel, an
    // empty text and a 10 s period.
    void Slot1And3() {
        auto& c = C();
        c.chkraoban1 = 1;
        c.cbraoban1 = "Thế giới"_vn;
        c.txtraoban1 = "Bán \"kiếm\""_vn;
        c.txtgiayraoban1 = 5;
        c.chkraoban3 = 1;
        c.cbraoban3 = "Bang";
        c.txtraoban3 = "";
        c.txtgiayraoban3 = 10;
    }
};
QUORLIN_FOR_BOTH_EDITIONS(ChatAdvertTest);

TEST_P(ChatAdvertTest, SlotsGoOutOnTheirPeriodsInOrder) {
    Start(combattest::Character("Hero", 1000, 1000));
    Slot1And3();
    // The double quotes in the advert become single quotes inside the Chat script.
    const core::GameText line1("Chat(\"Thế giới\",\"Bán 'kiếm'\")"_vn);  // a quote cannot end the argument
    const core::GameText line3 = "Chat(\"Bang\",\"\")";                  // an empty line still goes out
    // 10000 is a multiple of both periods, so both slots go out in slot order. 5000 suits only
    // slot 1, and 7000, 7500 and 4000 suit neither.
    EXPECT_EQ(Scripts(10000), (std::vector<core::GameText>{line1, line3}));
    EXPECT_EQ(Scripts(5000), std::vector<core::GameText>{line1});
    EXPECT_EQ(Scripts(7000), std::vector<core::GameText>{});
    EXPECT_EQ(Scripts(7500), std::vector<core::GameText>{});         // a multiple of 2500
    EXPECT_EQ(Scripts(4000), std::vector<core::GameText>{});         // a multiple of 2000
    EXPECT_EQ(Scripts(10000, 1), std::vector<core::GameText>{});     // only kieurao 0 acts
    EXPECT_EQ(Scripts(10000, 0, 0), std::vector<core::GameText>{});  // switched off

    auto& c = C();
    // Slot 2 is skipped twice: first without a channel, then with a channel and a 0 period.
    c.chkraoban2 = 1;  // no channel: skipped whatever its period
    c.txtraoban2 = "x";
    c.txtgiayraoban2 = 5;
    EXPECT_EQ(Scripts(10000), (std::vector<core::GameText>{line1, line3}));
    c.cbraoban2 = "Mật";
    c.txtgiayraoban2 = 0;  // no period: skipped
    EXPECT_EQ(Scripts(10000), (std::vector<core::GameText>{line1, line3}));
    c.chkraoban3 = 2;  // only 1 switches a slot on
    EXPECT_EQ(Scripts(10000), std::vector<core::GameText>{line1});
}

// Slot 2's 33 s period cannot be formed, so the call ends there. Slot 1 has already gone out at
// 20000, and slot 3 would have gone out too.
TEST_P(ChatAdvertTest, APeriodOver32SecondsEndsTheCallAfterTheSlotsBeforeIt) {
    Start(combattest::Character("Hero", 1000, 1000));
    Slot1And3();
    auto& c = C();
    c.chkraoban2 = 1;
    c.cbraoban2 = "Mật";
    c.txtgiayraoban2 = 33;
    c.chkraoban4 = 1;
    EXPECT_EQ(Scripts(20000),
              std::vector<core::GameText>{core::GameText("Chat(\"Thế giới\",\"Bán 'kiếm'\")"_vn)});
    // The slot 4 reply comes after the slots, so the early end skips it as well.
    EXPECT_TRUE(client->Client().ChatLines().empty());  // nor the reply
}

// Switching slot 4 on types txtraoban5 as an /AutoReply line at TimeAuto 40000 but not at 10000 or
// 8000, with the CR, LF and DEL bytes removed.
TEST_P(ChatAdvertTest, TheReplyIsTypedEveryTwentySecondsWithoutControlBytes) {
    Start(combattest::Character("Hero", 1000, 1000));
    auto& c = C();
    c.chkraoban4 = 1;  // slot 4 has no channel: no advert, but the reply
    c.txtgiayraoban4 = 5;
    c.txtraoban5 = "Bận\r\nđi vắng\x7F!"_vn;
    EXPECT_EQ(Scripts(10000), std::vector<core::GameText>{});
    EXPECT_EQ(Scripts(8000), std::vector<core::GameText>{});  // a multiple of 4000
    EXPECT_TRUE(client->Client().ChatLines().empty());
    EXPECT_EQ(Scripts(40000), std::vector<core::GameText>{});
    EXPECT_EQ(client->Client().ChatLines(),
              std::vector<core::GameText>{core::GameText("/AutoReply Bậnđi vắng!"_vn)});
    // With slot 4 off, no new reply is typed even at a TimeAuto that suits the reply.
    c.chkraoban4 = 0;
    Scripts(60000);
    EXPECT_EQ(client->Client().ChatLines().size(), 1u);
}

// FightZK2 posts nothing and adds nothing to the client's log, with either set of arguments.
TEST_P(ChatAdvertTest, TheMemberBesideItDoesNothing) {
    Start(combattest::Character("Hero", 1000, 1000));
    const auto before = client->Client().Log().size();
    D().FightZK2(1, W(), P(), "x", 1, 2);
    D().FightZK2(1, W(), P(), "");
    Pump();
    EXPECT_EQ(client->Client().Log().size(), before);
}

class MissingRecordTest : public GeneralFixture {};
QUORLIN_FOR_BOTH_EDITIONS(MissingRecordTest);

// Only row 1 has a record, so positions 0, -1 and 2 test every member against a missing record.
TEST_P(MissingRecordTest, EveryMemberCalledForAPositionWithoutARecordDoesNothing) {
    auto s = WithBag(combattest::Character("Hero", 1000, 1000), {"Hp1"});
    s.character.state = 5;
    s.statics.push_back({"DiaChiCoHoiSinh", 1});
    s.statics.push_back({"DiaChiLatBai", 1});
    // State 5 and the two statics give the revive and card-turning members the flags they read.
    Start(s);
    // Everything switched on for the record that exists, so only the missing record stops them.
    auto& f = record->FunctionCls();
    f.chkusehp1 = 1;
    // A threshold of 200 is above any share, so slot 1 always qualifies.
    f.intusehp1 = 200;
    f.txtusehp1 = "Hp1";
    f.cbuseitem = "Hp1";
    f.timeuseitem = 1;
    f.chklatthefree = 1;
    f.chklatthepre = 1;
    auto& z = record->Fun2ZK();
    z.chknhatdo1 = z.chknhatdo3 = z.chknhatdo4 = 1;
    auto& ch = record->ChatCLs();
    ch.chkraoban1 = ch.chkraoban4 = 1;
    ch.cbraoban1 = "c";
    ch.txtgiayraoban1 = 1;
    auto& d = D();
    const auto w = W();
    const auto p = P();
    const std::vector<std::function<void(std::int32_t)>> members = {
        [&](std::int32_t i) { d.RunVeThanh(i, w, p, 1); },
        [&](std::int32_t i) { d.RunHoiSinh(i, w, p, 1); },
        [&](std::int32_t i) { d.SudungitemZK(i, w, p, 1); },
        [&](std::int32_t i) { d.AutoCheTao(i, w, p, 1); },
        [&](std::int32_t i) { d.AutoUseHPPro(i, w, p, 1); },
        [&](std::int32_t i) { d.AutoRaoBan(i, w, p, 0, 1); },
        [&](std::int32_t i) { d.AutoLatBai(i, w, p, 1, 1); },
        [&](std::int32_t i) { d.AutoLatBai(i, w, p, 2, 1); },
        [&](std::int32_t i) { d.AutoLatBai(i, w, p, 3, 1); },
        [&](std::int32_t i) { d.AutoTuiBoss(i, w, p, 1); },
    };
    for (std::size_t m = 0; m < members.size(); ++m) {
        SCOPED_TRACE(testing::Message() << "member " << m);
        // Each missing position must post no command and leave the client's log unchanged.
        for (const std::int32_t index : {0, -1, 2}) {
            const auto log = client->Client().Log().size();
            EXPECT_TRUE(Run(60000, [&] { members[m](index); }).empty());
            EXPECT_EQ(client->Client().Log().size(), log);
        }
        // The same call for the record does act: the case above shows the missing record.
        EXPECT_FALSE(Run(60000, [&] { members[m](1); }).empty());
    }
}

}  // namespace
