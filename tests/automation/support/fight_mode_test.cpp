// The fight-mode dispatcher: every mode's routine with its fixed arguments and the PVP switch
// after the dungeon modes, recorded through subclasses of the support classes and a recording
// fight; the fight body of the plain modes with its skill words, periods and switches; the return
// to the spot and the random move seen in the client; the composite's wiring to the real routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "core/tcvn3.h"
#include "tests/automation/party_fixture.h"
#include "tests/automation/scripted_random.h"

namespace {

using partytest::Player;
using Lines = std::vector<std::string>;

// Converts any integer argument to decimal text through one 64-bit overload, so the one-byte,
// 16-bit and 32-bit arguments of the recorders all print as numbers. A uint8_t such as cachthuc 2
// prints as "2", not as a character.
std::string N(std::int64_t v) {
    return std::to_string(v);
}

// The combat routines as lines: "buffZK 0", "FightZK name route search", "FightZKNew ...",
// "FightNPCZK name skill sixth limit mode".
class RecordingFightModes final : public automation::support::FightModeRoutines {
  public:
    // Keeps only a reference to the shared log, so the log must outlive the recorder. In
    // FightModeTest that holds because `log` is declared before `fight`.
    explicit RecordingFightModes(Lines& log) : m_log(log) {}
    void FightZK(std::int32_t,
                 platform::WindowId,
                 platform::ProcessHandle,
                 std::string_view S,
                 std::int16_t route,
                 std::int16_t searchMode) override {
        // Drops the first three arguments (index, window, process), which are the same for every
        // mode. The line keeps the name, the route (0 or 1 for the two presets) and the search
        // mode, e.g. "FightZK 'Wolf' 1 0".
        m_log.push_back("FightZK '" + std::string(S) + "' " + N(route) + " " + N(searchMode));
    }
    void FightZKNew(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view S,
                    std::int16_t route,
                    std::int16_t searchMode) override {
        // Same layout as FightZK under its own word, so a test can tell a fight by the user's
        // skill table from the route's fight on the same search.
        m_log.push_back("FightZKNew '" + std::string(S) + "' " + N(route) + " " + N(searchMode));
    }
    void buffZK(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int16_t fourth) override {
        // Only the fourth argument is kept. The dispatcher's own buffs of step 2 always show as
        // "buffZK 0" in the expected lines.
        m_log.push_back("buffZK " + N(fourth));
    }
    void FightNPCZK(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view text,
                    std::int32_t skill,
                    std::int32_t sixth,
                    std::int16_t limit,
                    std::int16_t& mode,
                    std::int16_t& hit) override {
        // Logs the mode as the caller passed it, before the writes below. In the fight-body test
        // the three lines of one tick read 0, 2 and 1, so each call gets its own value rather than
        // reusing the 99 left by the call before.
        m_log.push_back("FightNPCZK '" + std::string(text) + "' " + N(skill) + " " + N(sixth) + " " +
                        N(limit) + " " + N(mode));
        // Both outputs are by reference, and they are overwritten after logging.
        mode = 99;  // the dispatcher reads neither afterwards
        hit = -1;
    }

  private:
    // A reference, not an owned log; every recorder of a fixture writes to the same vector, so
    // call order across them is kept.
    Lines& m_log;
};

// The support routines the modes call, as "Name args".
class RecordingPkNew final : public automation::support::AutoPkNew {
  public:
    // The base is a real AutoPkNew built from the fixture's context, roster, actions, fight and
    // quest objects. Routines not overridden below, such as the dispatcher AutoHotroPK and Wire,
    // run their real code; only the listed support routines become log lines.
    RecordingPkNew(Lines& log,
                   automation::support::AutoPkNew& real,
                   roster::RosterContext& context,
                   roster::So2gameList& roster,
                   roster::GameActionAccess& actions,
                   automation::combat::AutoPKFight& fight,
                   automation::events::QuestRoutines& quests)
        : AutoPkNew(context, roster, actions, fight, quests), m_log(log) {
        (void)real;
    }
    // The id is the character index read from the role table, so the row values of kAdmin, kSmod
    // or kBaoVe appear in the line and show which holder the mode chose.
    void NMKbaovechukey(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t id) override {
        m_log.push_back("NMKbaovechukey " + N(id));
    }
    void NMKbaovechukeyZK(std::int32_t,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::int32_t id,
                          std::int32_t kieu) override {
        // kieu follows the id, so modes 35 and 37 differ only in their last number (1 or 2).
        m_log.push_back("NMKbaovechukeyZK " + N(id) + " " + N(kieu));
    }
    void MGBbaovechukeyZK(std::int32_t,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::int32_t id,
                          std::int32_t kieu) override {
        // Modes 36, 38 and 39 reach this with kieu 1, 2 and 3 for the same holder.
        m_log.push_back("MGBbaovechukeyZK " + N(id) + " " + N(kieu));
    }
    void CSbaovechukey(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t id) override {
        // CSbaovechukey takes only the holder's id; mode 29 passes the Admin's.
        m_log.push_back("CSbaovechukey " + N(id));
    }
    void CSyeucopk(std::int32_t, platform::WindowId, platform::ProcessHandle) override {
        // No argument beyond the first three, so the line is the bare name.
        m_log.push_back("CSyeucopk");
    }
    void TYVTquayquanhdoituong(std::int32_t,
                               platform::WindowId,
                               platform::ProcessHandle,
                               std::int32_t id,
                               std::int32_t kieuquay) override {
        // kieuquay separates modes 40 and 16, which both circle the Bao Ve with 1 and 0.
        m_log.push_back("TYVTquayquanhdoituong " + N(id) + " " + N(kieuquay));
    }
    void Followdoituong(std::int32_t,
                        platform::WindowId,
                        platform::ProcessHandle,
                        std::int32_t id,
                        std::uint8_t cachthuc) override {
        // cachthuc is 1 or 2 in modes 21 to 24, once for the Admin and once for the Smod.
        m_log.push_back("Followdoituong " + N(id) + " " + N(cachthuc));
    }
    // The routines that take only cachbuff.
    void NMKbuffhaudoanh(std::int32_t, platform::WindowId, platform::ProcessHandle, std::uint8_t b) override {
        m_log.push_back("NMKbuffhaudoanh " + N(b));
    }
    void NMKHotrovuotaiNew(std::int32_t,
                           platform::WindowId,
                           platform::ProcessHandle,
                           std::uint8_t b) override {
        m_log.push_back("NMKHotrovuotaiNew " + N(b));
    }
    void CSHotrovuotaiNew(std::int32_t,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::uint8_t b) override {
        m_log.push_back("CSHotrovuotaiNew " + N(b));
    }
    void AutoBotNgoaithanh(std::int32_t,
                           platform::WindowId,
                           platform::ProcessHandle,
                           std::uint8_t b) override {
        // The value shows whether the mode passes 0 or 1: mode 30 passes 0, while modes 33 and 41
        // pass 1 to their farms.
        m_log.push_back("AutoBotNgoaithanh " + N(b));
    }
    void AutoFarmQuaiNgoaiThanh(std::int32_t,
                                platform::WindowId,
                                platform::ProcessHandle,
                                std::uint8_t b) override {
        m_log.push_back("AutoFarmQuaiNgoaiThanh " + N(b));
    }
    void AutoFarmQuaiDongHai(std::int32_t,
                             platform::WindowId,
                             platform::ProcessHandle,
                             std::uint8_t b) override {
        m_log.push_back("AutoFarmQuaiDongHai " + N(b));
    }

  private:
    Lines& m_log;
};

// The dungeon-support routines as lines. The base receives the recording fight and the recording
// AutoPkNew, so anything it sends back through either also lands in the shared log.
class RecordingVuot final : public automation::support::Funchotrovuotai {
  public:
    RecordingVuot(Lines& log,
                  roster::RosterContext& context,
                  roster::So2gameList& roster,
                  roster::GameActionAccess& actions,
                  automation::events::FightRoutines& fight,
                  automation::combat::DotPhaoClss& dotPhao,
                  automation::support::AutoPkNew& pkNew,
                  automation::quests::AutoGiaNhap& giaNhap)
        : Funchotrovuotai(context, roster, actions, fight, dotPhao, pkNew, giaNhap), m_log(log) {}
    void HoTroVuotAiTTT(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t k) override {
        // k is the style or preset argument: modes 17 and 18 pass 0 and 1.
        m_log.push_back("HoTroVuotAiTTT " + N(k));
    }
    void HoTroVuotAiLSB(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t k) override {
        m_log.push_back("HoTroVuotAiLSB " + N(k));
    }
    void HoTroVuotAiVKT(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t k) override {
        m_log.push_back("HoTroVuotAiVKT " + N(k));
    }
    void HoTroVuotAiDHC(std::int32_t,
                        platform::WindowId,
                        platform::ProcessHandle,
                        std::int32_t k,
                        std::int32_t c) override {
        // Two arguments; modes 7 and 8 differ only in the first, and both pass 0 as the second.
        m_log.push_back("HoTroVuotAiDHC " + N(k) + " " + N(c));
    }
    void NMKHotroVuotAi(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t k) override {
        // Mode 14 reaches this with 1.
        m_log.push_back("NMKHotroVuotAi " + N(k));
    }

  private:
    Lines& m_log;
};

// The role holders: (20, 1) Bao Ve, (20, 2) Mod, (20, 3) Smod, (20, 4) Admin.
constexpr std::int32_t kBaoVe = 3, kMod = 9, kSmod = 5, kAdmin = 7;

// One fighter, with every call the dispatcher makes collected in `log` in call order. A tick's
// lines therefore show the order of steps, with the own buffs first and the mode's routine after.
class FightModeTest : public partytest::PartyFixture {
  protected:
    // The fighter must be joined and refreshed before the table rows and recorders are set,
    // because Record(0) and the fixture's objects are read from the joined party.
    void SetUp() override {
        Join(Player("Fighter", 1000, 1000));
        Refresh();
        // The four holders get distinct made-up indices, so a line shows which role a mode picked.
        // Mode 13 must log 5, the Smod, not 9, the Mod.
        globals.BangCauHinh.Set(20, 1, kBaoVe);
        globals.BangCauHinh.Set(20, 2, kMod);
        globals.BangCauHinh.Set(20, 3, kSmod);
        globals.BangCauHinh.Set(20, 4, kAdmin);
        // pk is built first; the recording Funchotrovuotai below takes *pk as its AutoPkNew.
        pk = std::make_unique<RecordingPkNew>(log, PkNew(), *context, *list, combat->Actions(),
                                              combat->ObjAutoPKFight(), automations->ObjAutoGiaNhap());
        // vuot receives the recording fight and the recording pk, so dungeon support it routes
        // onward stays in the same log.
        vuot = std::make_unique<RecordingVuot>(log, *context, *list, combat->Actions(), fight,
                                               combat->ObjDotPhaoClss(), *pk, automations->ObjAutoGiaNhap());
        // Wire runs only once both recorders exist: it takes vuot, which in turn was built from
        // *pk.
        pk->Wire(fight, *vuot, automations->ObjAutoDangKy2());
        // At 1 the dispatcher runs its own buffs before the mode. TheSwitchesOfTheWholeDispatcher
        // shows 0 stops everything and 2 skips only the buffs.
        F().chkAutoFight = 1;
    }
    settings::FunctionCls& F() { return Record(0).FunctionCls(); }
    settings::Fun2ZK& Z() { return Record(0).Fun2ZK(); }
    // One tick of the dispatcher at TimeAuto t: what it called, and what the client received.
    Lines Tick(std::int32_t t, std::uint8_t enable = 1) {
        // Cleared first, so the returned lines hold only this tick's calls and not the SetUp's or
        // an earlier tick's.
        log.clear();
        // Once runs the dispatcher for character 0 at TimeAuto t and returns the commands the
        // client received, kept in `sent` for the movement tests.
        sent = Once(0, t, [&] { pk->AutoHotroPK(Index(0), W(0), P(0), enable); });
        return log;
    }

    // Declared before `fight`, which holds a reference to it and is constructed in declaration
    // order.
    Lines log;
    Lines sent;
    RecordingFightModes fight{log};
    // Built in SetUp, since its base needs objects the fixture creates there.
    std::unique_ptr<RecordingPkNew> pk;
    std::unique_ptr<RecordingVuot> vuot;
};
QUORLIN_FOR_BOTH_EDITIONS(FightModeTest);

TEST_P(FightModeTest, EveryModeReachesItsRoutineWithItsArguments) {
    // Each of the 42 modes once, then values beyond them.
    struct Row {
        int mode;
        // Empty lists mean only the own buffs run: modes 0 to 4 find nothing to strike here, and
        // 25 to 28, 31, 32 and the values from 42 on call nothing.
        Lines calls;  // after the own buffs of step 2
        // Whether the dispatcher sets CheckDanhQuai6 to 1 after the mode; true for the dungeon
        // modes 7 to 12 and 17 to 18, and for 19.
        bool pvp;
    };
    const std::vector<Row> rows = {
        {0, {}, false},
        {1, {}, false},
        {2, {}, false},
        {3, {}, false},
        {4, {}, false},
        {5, {"buffZK 0", "CSyeucopk"}, false},  // the own buffs a second time on the same tick
        {6, {"NMKbaovechukey " + N(kAdmin)}, false},
        {7, {"HoTroVuotAiDHC 0 0"}, true},
        {8, {"HoTroVuotAiDHC 1 0"}, true},
        {9, {"HoTroVuotAiLSB 0"}, true},
        {10, {"HoTroVuotAiLSB 1"}, true},
        {11, {"HoTroVuotAiVKT 0"}, true},
        {12, {"HoTroVuotAiVKT 1"}, true},
        {13, {"NMKbaovechukey " + N(kSmod)}, false},  // the Smod, not the Mod
        {14, {"NMKHotroVuotAi 1"}, false},
        {15, {"TYVTquayquanhdoituong " + N(kAdmin) + " 0"}, false},
        {16, {"TYVTquayquanhdoituong " + N(kBaoVe) + " 0"}, false},
        {17, {"HoTroVuotAiTTT 0"}, true},
        {18, {"HoTroVuotAiTTT 1"}, true},
        {19, {"NMKbuffhaudoanh 1"}, true},
        {20, {"NMKHotrovuotaiNew 1"}, false},
        {21, {"Followdoituong " + N(kAdmin) + " 1"}, false},
        {22, {"Followdoituong " + N(kAdmin) + " 2"}, false},
        {23, {"Followdoituong " + N(kSmod) + " 1"}, false},
        {24, {"Followdoituong " + N(kSmod) + " 2"}, false},
        {25, {}, false},
        {26, {}, false},
        {27, {}, false},
        {28, {}, false},
        {29, {"CSbaovechukey " + N(kAdmin)}, false},
        {30, {"AutoBotNgoaithanh 0"}, false},
        {31, {}, false},
        {32, {}, false},
        {33, {"AutoFarmQuaiNgoaiThanh 1"}, false},
        {34, {"CSHotrovuotaiNew 1"}, false},
        {35, {"NMKbaovechukeyZK " + N(kAdmin) + " 1"}, false},
        {36, {"MGBbaovechukeyZK " + N(kAdmin) + " 1"}, false},
        {37, {"NMKbaovechukeyZK " + N(kAdmin) + " 2"}, false},
        {38, {"MGBbaovechukeyZK " + N(kAdmin) + " 2"}, false},
        {39, {"MGBbaovechukeyZK " + N(kAdmin) + " 3"}, false},
        {40, {"TYVTquayquanhdoituong " + N(kBaoVe) + " 1"}, false},
        {41, {"AutoFarmQuaiDongHai 1"}, false},
        {42, {}, false},
        {100, {}, false},
        {255, {}, false},
    };
    // Every mode from 0 to 41 must have exactly one row; a count of 0 or 2 fails. Rows 42, 100 and
    // 255 are outside this check and only show that higher values run no routine.
    for (int mode = 0; mode <= 41; ++mode) {
        EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return r.mode == mode; }), 1)
            << "mode " << mode << " has no row";
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        // comboAutoPK is one byte, so 255 is the largest value a row can test.
        F().comboAutoPK = static_cast<std::uint8_t>(r.mode);
        // Cleared on every row, so a PVP mode cannot leave its 1 for the next row to read.
        F().CheckDanhQuai6 = 0;
        // Every tick here starts with the own buffs, then the row's calls. For mode 5 that gives
        // "buffZK 0" twice, with CSyeucopk after.
        Lines expected{"buffZK 0"};
        expected.insert(expected.end(), r.calls.begin(), r.calls.end());
        EXPECT_EQ(Tick(1000), expected);
        EXPECT_EQ(F().CheckDanhQuai6, r.pvp ? 1 : 0);
        // None of the modes sends the client a command at TimeAuto 1000 in this setup.
        EXPECT_EQ(sent, Lines{});
    }
}

TEST_P(FightModeTest, TheSwitchesOfTheWholeDispatcher) {
    F().comboAutoPK = 7;
    // With enable 0 nothing runs, not even the own buffs, and step 2 does not raise SkillDelay.
    EXPECT_EQ(Tick(1000, 0), Lines{});  // enable 0
    EXPECT_EQ(Z().SkillDelay, 0);
    F().chkAutoFight = 0;
    // chkAutoFight 0 stops the whole dispatcher too: mode 7 is a PVP mode, yet CheckDanhQuai6
    // stays 0.
    EXPECT_EQ(Tick(1000), Lines{});
    EXPECT_EQ(F().CheckDanhQuai6, 0);
    EXPECT_EQ(Z().SkillDelay, 0);
    F().chkAutoFight = 2;  // neither 0 nor 1: no own buffs, the mode still runs
    EXPECT_EQ(Tick(1000), Lines{"HoTroVuotAiDHC 0 0"});
    EXPECT_EQ(Z().SkillDelay, 0);
    F().chkAutoFight = 1;
    EXPECT_EQ(Tick(1000), (Lines{"buffZK 0", "HoTroVuotAiDHC 0 0"}));
    // The own buffs and the raise of SkillDelay from 0 to 1 come together, only at chkAutoFight 1.
    EXPECT_EQ(Z().SkillDelay, 1);
    Z().SkillDelay = 7;  // only 0 is raised
    Tick(1000);
    EXPECT_EQ(Z().SkillDelay, 7);
    // No record: nothing.
    log.clear();
    // Index 9 belongs to no joined character, since only the fighter joined.
    pk->AutoHotroPK(9, W(0), P(0), 1);
    EXPECT_EQ(log, Lines{});
}

TEST_P(FightModeTest, TheFightBodyOfThePlainModes) {
    // Left slot 120 level 9, right slot 130 level 3, the own skill 140 level 5.
    Client(0).SetSkill1(120, 9);
    Client(0).SetSkill2(130, 3);
    Z().txtdanhquaiA1 = 140;
    Z().txtdanhquaiA2 = 5;
    // The name the first search looks for; the other two searches pass an empty name.
    Z().cbpkthu = "Wolf";
    // chkpknew2 enables the named search (last field 0), chkpknew4 the second search (2), and
    // CheckDanhQuai5 the nearby search (1); the checks after the cases turn each off in turn.
    Z().chkpknew2 = 1;
    Z().chkpknew4 = 1;
    F().CheckDanhQuai5 = 1;
    // Gates only the slot and own-skill strikes. "left may not cast" logs nothing at 0, while the
    // presets still fight at 0.
    Record(0).DieuKienThiTrien = 1;
    const std::int32_t left = 9 * 65536 + 120, right = 3 * 65536 + 130, own = 5 * 65536 + 140;
    struct Case {
        const char* what;
        int mode;
        std::int32_t timeAuto;
        std::uint8_t canCast, chksa;
        std::int32_t skillDelay;
        Lines calls;
    };
    const Case cases[] = {
        {"left: named, second, nearby",
         0,
         1000,
         1,
         0,
         0,
         {"FightNPCZK 'Wolf' " + N(left) + " 1 100 0", "FightNPCZK '' " + N(left) + " 1 100 2",
          "FightNPCZK '' " + N(left) + " 1 100 1"}},
        {"right",
         1,
         1000,
         1,
         0,
         0,
         {"FightNPCZK 'Wolf' " + N(right) + " 1 100 0", "FightNPCZK '' " + N(right) + " 1 100 2",
          "FightNPCZK '' " + N(right) + " 1 100 1"}},
        {"left may not cast", 0, 1000, 0, 0, 0, {}},
        {"preset 1", 2, 1000, 0, 0, 0, {"FightZK 'Wolf' 0 0", "FightZK '' 0 2", "FightZK '' 0 1"}},
        {"preset 1 with the own skill table",
         2,
         1000,
         1,
         1,
         0,
         {"FightZK 'Wolf' 0 0", "FightZK '' 0 2", "FightZKNew '' 0 1"}},
        {"preset 2", 3, 1000, 1, 1, 0, {"FightZK 'Wolf' 1 0", "FightZK '' 1 2", "FightZK '' 1 1"}},
        // Mode 4: the period SkillDelay × 100 (0 counts as 1, and step 2 raises it), distance 0.
        {"own skill at 0",
         4,
         0,
         0,
         0,
         0,
         {"FightNPCZK 'Wolf' " + N(own) + " 100 0 0", "FightNPCZK '' " + N(own) + " 100 0 2",
          "FightNPCZK '' " + N(own) + " 1 0 1"}},
        {"own skill off its 500 ms period", 4, 1200, 1, 0, 5, {}},
        {"own skill on its 500 ms period",
         4,
         1500,
         1,
         0,
         5,
         {"FightNPCZK 'Wolf' " + N(own) + " 500 0 0", "FightNPCZK '' " + N(own) + " 500 0 2",
          "FightNPCZK '' " + N(own) + " 1 0 1"}},
    };
    // Settings carry over between cases; each case sets exactly the mode, the cast gate, chksa and
    // SkillDelay it depends on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        F().comboAutoPK = static_cast<std::uint8_t>(c.mode);
        Record(0).DieuKienThiTrien = c.canCast;
        Record(0).PK2new().chksa = c.chksa;
        Z().SkillDelay = c.skillDelay;
        Lines expected{"buffZK 0"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        // Mode 4 with SkillDelay 5 has a 500 ms period: 1500 % 500 is 0 and strikes, while 1200 %
        // 500 is 200 and does not. TimeAuto 0 strikes on any period.
        EXPECT_EQ(Tick(c.timeAuto), expected);
    }
    // Each search on its own switch.
    F().comboAutoPK = 3;
    // Drops only the named 'Wolf' line.
    Z().chkpknew2 = 0;
    EXPECT_EQ(Tick(1000), (Lines{"buffZK 0", "FightZK '' 1 2", "FightZK '' 1 1"}));
    // Drops the second search, leaving the nearby one.
    Z().chkpknew4 = 0;
    EXPECT_EQ(Tick(1000), (Lines{"buffZK 0", "FightZK '' 1 1"}));
    F().CheckDanhQuai5 = 0;
    // With all three searches off, only the own buffs remain.
    EXPECT_EQ(Tick(1000), Lines{"buffZK 0"});
}

// The plain modes' switches act when they are 1, not on any other value a settings file may hold.
TEST_P(FightModeTest, TheFightBodysSwitchesActOnlyAtOne) {
    Z().cbpkthu = "Wolf";
    Z().txtmap = 100;
    Z().txttoadoX = 1500;
    Z().txttoadoy = 1600;
    Record(0).DieuKienThiTrien = 1;
    F().comboAutoPK = 3;
    // 2 and 255 stand for any non-1 byte a settings file could hold.
    for (const std::uint8_t on : {2, 255}) {
        SCOPED_TRACE(int(on));
        Z().chkpknew2 = Z().chkpknew4 = on;
        F().CheckDanhQuai2 = F().CheckDanhQuai3 = F().CheckDanhQuai5 = on;
        // 60000 is a multiple of both 10000 and 6000, the return and random-move periods, so
        // nothing sent shows neither switch acted.
        EXPECT_EQ(Tick(60000), Lines{"buffZK 0"});  // due for the return and the random move
        EXPECT_EQ(sent, Lines{});
    }
}

// A level of 32768 gives 32768 × 65536 = 2^31, one past the largest int32, so no word is formed.
// Level 32767 gives 32767 × 65536 + 120 = 2147418232, which still fits.
TEST_P(FightModeTest, ALevelThatFormsNoSkillWordStrikesNothingButStillMoves) {
    Z().chkpknew2 = 1;
    F().CheckDanhQuai5 = 1;
    F().CheckDanhQuai2 = 1;
    Z().txtmap = 100;
    Z().txttoadoX = 1500;
    Z().txttoadoy = 1600;
    Record(0).DieuKienThiTrien = 1;
    for (const int mode : {0, 1, 4}) {
        SCOPED_TRACE(mode);
        F().comboAutoPK = static_cast<std::uint8_t>(mode);
        Client(0).SetSkill1(120, 32768);
        // 40000 for the right slot is also above the last level that forms a word.
        Client(0).SetSkill2(130, 40000);
        Z().txtdanhquaiA2 = 32768;
        EXPECT_EQ(Tick(10000), Lines{"buffZK 0"});
        // The return to the spot does not depend on a strike: at 10000, its period, it is still
        // sent.
        EXPECT_EQ(sent, Lines{"travel 1500,1600 map 100"});
        // One level lower forms a word.
        Client(0).SetSkill1(120, 32767);
        Client(0).SetSkill2(130, 32767);
        Z().txtdanhquaiA2 = 32767;
        // With the named and nearby searches on, a formed word gives the own buffs plus two
        // strikes. Mode 4 at 10000 is on its 100 ms period, since SkillDelay was raised to 1.
        EXPECT_EQ(Tick(10000).size(), 3u);
    }
}

TEST_P(FightModeTest, TheReturnToTheSpotAndTheRandomMove) {
    F().comboAutoPK = 2;
    F().CheckDanhQuai2 = 1;
    Z().txtmap = 100;
    Z().txttoadoX = 1500;
    Z().txttoadoy = 1600;
    Tick(10000);
    // 10000 is the return's period, and the map and both coordinates are set.
    EXPECT_EQ(sent, Lines{"travel 1500,1600 map 100"});
    Tick(15000);
    // 15000 is not a multiple of 10000.
    EXPECT_EQ(sent, Lines{});
    for (const std::int32_t t : combattest::DivisorTicks(10000)) {
        Tick(t);
        EXPECT_EQ(sent, Lines{}) << t;
    }
    // Each coordinate at 0 stops the return alone; it is put back so the next pass tests only the
    // other one.
    for (const auto zero : {&settings::Fun2ZK::txttoadoX, &settings::Fun2ZK::txttoadoy}) {
        const auto kept = Z().*zero;
        Z().*zero = 0;
        Tick(20000);
        EXPECT_EQ(sent, Lines{});
        Z().*zero = kept;
    }
    // Map 0 stops it as well.
    Z().txtmap = 0;
    Tick(20000);
    EXPECT_EQ(sent, Lines{});
    // The switch off stops it even with the map and point restored.
    F().CheckDanhQuai2 = 0;
    Z().txtmap = 100;
    Tick(20000);
    EXPECT_EQ(sent, Lines{});

    // The random move every 6000 ms: a long move within 10 cells of the character on its map.
    F().CheckDanhQuai3 = 1;
    // Refreshed so the record holds map 100, the map the move is checked against below.
    Refresh();
    for (const std::int32_t t : {5000, 3000, 2000}) {  // off 6000, and its divisors' ticks
        Tick(t);
        EXPECT_EQ(sent, Lines{}) << t;
    }
    Tick(6000);
    // The target is drawn at random, so only the command's form and map are checked.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].starts_with("travel ")) << sent[0];
    EXPECT_TRUE(sent[0].ends_with(" map 100")) << sent[0];
}

// The random step is drawn around the point and map the record holds (the client has moved on since
// the last refresh), ten cells at most, and only while the character stands idle.
TEST_P(FightModeTest, TheRandomMoveStepsFromTheRecordsPointWhileIdle) {
    // The scripted draws fix the step, so an exact travel line can be expected.
    testrandom::ScriptedRandom random;
    context->random = &random;
    F().comboAutoPK = 2;
    F().CheckDanhQuai3 = 1;
    Refresh();
    ASSERT_EQ(Record(0).NhanVatMapHT, 100);
    // The client moves to map 200 at (5000, 6000) with no refresh, so the record still holds
    // (1000, 1000) on map 100, and the expected line uses those.
    Client(0).SetMap(200, 5000, 6000);
    struct Case {
        const char* what;
        std::int32_t state;  // the record's NhanVatTrangThai
        Lines sent;
    };
    // Draws of 1, 3, 8 and 6 cells: X + 256 × (8 − 1), Y + 512 × (6 − 3) from (1000, 1000). A range
    // of 5 would draw 0, 2, 4 and 3.
    const Case cases[] = {
        {"idle", 0, {"travel 2792,2536 map 100"}},
        {"busy", 1, {}},
        {"fighting", 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so every state meets the same four draws.
        random.fractions = {0.1, 0.3, 0.8, 0.6};
        random.next = 0;
        Record(0).NhanVatTrangThai = c.state;
        // 12000 is a multiple of the random move's 6000 ms period.
        Tick(12000);
        EXPECT_EQ(sent, c.sent);
    }
    // Unhooked before the local random goes out of scope at the end of the test.
    context->random = nullptr;
}

// Through the composite: each mode does, in a fresh world, exactly what its routine called with the
// mode's arguments does there; and the world is one where the routines of different modes differ.
class CompositeModesTest : public partytest::PartyFixture {
  protected:
    // The fighter (an NMK) with a wolf beside it, the key character, the Smod and the Bao Ve.
    void World(const char* school = "NMK") {
        // A new party for every call, so the expected trail and the dispatcher's trail each start
        // from the same untouched world.
        NewParty();
        context->random = &random;
        // Reset along with the world, so both runs get the same draws.
        random = {};
        auto fighter = Player("Fighter", 1000, 1000);
        fighter.character.route = combattest::RouteCode(school);
        // bodyType is the low byte of the route code.
        fighter.character.bodyType = static_cast<std::uint8_t>(fighter.character.route & 0xFF);
        // The same slots as the recording test: 120 at level 9 on the left, 130 at level 3 on the
        // right.
        fighter.character.skill1Low = 120;
        fighter.character.skill1High = 9;
        fighter.character.skill2Low = 130;
        fighter.character.skill2High = 3;
        // The wolf stands 100 east of the fighter.
        auto& wolf = fighter.AddObject(400, "Wolf");
        wolf.hookId = 77;
        wolf.id = 1077;
        wolf.x = 1100;
        wolf.y = 1000;
        // Bosses of three dungeon lists: the Thái Ất tower's first, the Lương Sơn goat and the
        // first Vạn Kiếm boss that only the first style seeks, and a Vạn Kiếm boss of both styles.
        std::int32_t hook = 80;
        for (const char* boss :
             {"Ngọc Tu La Tiêu Dịch", "Dê", "Xạ Thủ Binh Mã Dũng", "Cơ Quan Bàn Long Trụ"}) {
            // Hooks 80 to 83 give keys 404, 408, 412 and 416, ids 1080 to 1083, and points (950,
            // 1030), (900, 1060), (850, 1090) and (800, 1120). The name is converted from UTF-8 to
            // TCVN3 text first.
            auto& o = fighter.AddObject(static_cast<std::uint32_t>(404 + 4 * (hook - 80)),
                                        core::tcvn3::FromUtf8(boss).value());
            o.hookId = hook;
            o.id = 1000 + hook;
            o.x = 1000 - 50 * (hook - 79);
            o.y = 1000 + 30 * (hook - 79);
            ++hook;
        }
        // Join order fixes the holders at indices 1, 2 and 3, which the test asserts before use.
        Join(fighter);
        Join(Player("Lord", 1000, 1400));
        Join(Player("Smod", 1500, 1000));
        Join(Player("Guard", 600, 1000));
        Refresh();
        Client(1).SetHP(200);  // each holder with needs of its own
        Client(2).SetHP(300);
        world->Sync();
        // Row 20 points each role at a real joined character: the Admin at Lord, the Smod at Smod,
        // the Bao Ve at Guard.
        globals.BangCauHinh.Set(20, 4, Index(1));
        globals.BangCauHinh.Set(20, 3, Index(2));
        globals.BangCauHinh.Set(20, 1, Index(3));
        // Every holder gets the same support switches and a threshold of 50.
        for (std::size_t m = 1; m <= 3; ++m) {
            auto& w = Record(m).Fun2ZK();
            w.chknhanhotro9 = w.chknhanhotro11 = w.chknhanhotro12 = 1;
            w.numhotro1 = 50;
        }
        auto& f = Record(0).FunctionCls();
        f.chkAutoFight = 1;
        // Only the nearby search is on, which is why the plain modes' expected strikes pass search
        // mode 1.
        f.CheckDanhQuai5 = 1;
        Record(0).DieuKienThiTrien = 1;
        Record(0).Fun2ZK().txtdanhquaiA1 = 140;
        Record(0).Fun2ZK().txtdanhquaiA2 = 5;
        Record(0).Fun2ZK().khoangcachchukey = 100;
    }
    // What one call at TimeAuto 0 did: the fighter's commands, the world's casts, the PVP switch.
    Lines Trail(const std::function<void()>& call) {
        // Compares three things at once: the fighter's client commands, then every cast the world
        // logged, then the PVP switch's value.
        auto lines = Once(0, 0, call);
        for (const auto& cast : CastLog()) {
            lines.push_back(cast);
        }
        lines.push_back("PVP " + N(Record(0).FunctionCls().CheckDanhQuai6));
        return lines;
    }
    std::int32_t I() { return Index(0); }
    automation::combat::AutoPKFight& Fight() { return combat->ObjAutoPKFight(); }
    automation::support::Funchotrovuotai& Vuot() { return automations->ObjFunchotrovuotai(); }

    testrandom::ScriptedRandom random;
};
QUORLIN_FOR_BOTH_EDITIONS(CompositeModesTest);

TEST_P(CompositeModesTest, EveryModeDoesWhatItsRoutineDoes) {
    const std::int32_t left = 9 * 65536 + 120, right = 3 * 65536 + 130, own = 5 * 65536 + 140;
    // Matches the one search World enables, the nearby search, whose sixth argument is 1 and whose
    // search mode is 1.
    const auto strike = [this](std::int32_t word, std::int16_t limit) {
        std::int16_t search = 1;
        std::int16_t hit = 0;
        Fight().FightNPCZK(I(), W(0), P(0), "", word, 1, limit, search, hit);
    };
    struct Row {
        int mode;
        const char* routine;  // the routine and its arguments, as the mode calls it
        std::function<void()> call;
        bool pvp;
    };
    // The indices World's join order gives Lord, Smod and Guard.
    const std::int32_t admin = 2, smod = 3, baoVe = 4;  // the holders' rows, as World sets them
    const std::vector<Row> rows = {
        {0, "left slot", [&] { strike(left, 100); }, false},
        {1, "right slot", [&] { strike(right, 100); }, false},
        {2, "preset 1", [&] { Fight().FightZK(I(), W(0), P(0), "", 0, 1); }, false},
        {3, "preset 2", [&] { Fight().FightZK(I(), W(0), P(0), "", 1, 1); }, false},
        {4, "own skill", [&] { strike(own, 0); }, false},
        {5, "CSyeucopk",
         [&] {
             Fight().buffZK(I(), W(0), P(0), 0);
             PkNew().CSyeucopk(I(), W(0), P(0));
         },
         false},
        {6, "NMKbaovechukey admin", [&] { PkNew().NMKbaovechukey(I(), W(0), P(0), admin); }, false},
        {7, "DHC 0 0", [&] { Vuot().HoTroVuotAiDHC(I(), W(0), P(0), 0, 0); }, true},
        {8, "DHC 1 0", [&] { Vuot().HoTroVuotAiDHC(I(), W(0), P(0), 1, 0); }, true},
        {9, "LSB 0", [&] { Vuot().HoTroVuotAiLSB(I(), W(0), P(0), 0); }, true},
        {10, "LSB 1", [&] { Vuot().HoTroVuotAiLSB(I(), W(0), P(0), 1); }, true},
        {11, "VKT 0", [&] { Vuot().HoTroVuotAiVKT(I(), W(0), P(0), 0); }, true},
        {12, "VKT 1", [&] { Vuot().HoTroVuotAiVKT(I(), W(0), P(0), 1); }, true},
        {13, "NMKbaovechukey smod", [&] { PkNew().NMKbaovechukey(I(), W(0), P(0), smod); }, false},
        {14, "NMKHotroVuotAi 1", [&] { Vuot().NMKHotroVuotAi(I(), W(0), P(0), 1); }, false},
        {15, "TYVT admin 0", [&] { PkNew().TYVTquayquanhdoituong(I(), W(0), P(0), admin, 0); }, false},
        {16, "TYVT baove 0", [&] { PkNew().TYVTquayquanhdoituong(I(), W(0), P(0), baoVe, 0); }, false},
        {17, "TTT 0", [&] { Vuot().HoTroVuotAiTTT(I(), W(0), P(0), 0); }, true},
        {18, "TTT 1", [&] { Vuot().HoTroVuotAiTTT(I(), W(0), P(0), 1); }, true},
        {19, "NMKbuffhaudoanh 1", [&] { PkNew().NMKbuffhaudoanh(I(), W(0), P(0), 1); }, true},
        {20, "NMKHotrovuotaiNew 1", [&] { PkNew().NMKHotrovuotaiNew(I(), W(0), P(0), 1); }, false},
        {21, "Follow admin 1", [&] { PkNew().Followdoituong(I(), W(0), P(0), admin, 1); }, false},
        {22, "Follow admin 2", [&] { PkNew().Followdoituong(I(), W(0), P(0), admin, 2); }, false},
        {23, "Follow smod 1", [&] { PkNew().Followdoituong(I(), W(0), P(0), smod, 1); }, false},
        {24, "Follow smod 2", [&] { PkNew().Followdoituong(I(), W(0), P(0), smod, 2); }, false},
        {25, "nothing", [] {}, false},
        {26, "nothing", [] {}, false},
        {27, "nothing", [] {}, false},
        {28, "nothing", [] {}, false},
        {29, "CSbaovechukey admin", [&] { PkNew().CSbaovechukey(I(), W(0), P(0), admin); }, false},
        {30, "AutoBotNgoaithanh 0", [&] { PkNew().AutoBotNgoaithanh(I(), W(0), P(0), 0); }, false},
        {31, "nothing", [] {}, false},
        {32, "nothing", [] {}, false},
        {33, "AutoFarmQuaiNgoaiThanh 1", [&] { PkNew().AutoFarmQuaiNgoaiThanh(I(), W(0), P(0), 1); }, false},
        {34, "CSHotrovuotaiNew 1", [&] { PkNew().CSHotrovuotaiNew(I(), W(0), P(0), 1); }, false},
        {35, "NMK ZK admin 1", [&] { PkNew().NMKbaovechukeyZK(I(), W(0), P(0), admin, 1); }, false},
        {36, "MGB ZK admin 1", [&] { PkNew().MGBbaovechukeyZK(I(), W(0), P(0), admin, 1); }, false},
        {37, "NMK ZK admin 2", [&] { PkNew().NMKbaovechukeyZK(I(), W(0), P(0), admin, 2); }, false},
        {38, "MGB ZK admin 2", [&] { PkNew().MGBbaovechukeyZK(I(), W(0), P(0), admin, 2); }, false},
        {39, "MGB ZK admin 3", [&] { PkNew().MGBbaovechukeyZK(I(), W(0), P(0), admin, 3); }, false},
        {40, "TYVT baove 1", [&] { PkNew().TYVTquayquanhdoituong(I(), W(0), P(0), baoVe, 1); }, false},
        {41, "AutoFarmQuaiDongHai 1", [&] { PkNew().AutoFarmQuaiDongHai(I(), W(0), P(0), 1); }, false},
    };
    // One row for each mode from 0 to 41, with no values beyond.
    ASSERT_EQ(rows.size(), 42u);
    std::map<std::string, Lines> byRoutine;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << ": " << r.routine);
        // Rows must be in mode order, so a row's position is its mode.
        ASSERT_EQ(r.mode, &r - rows.data());
        World();
        ASSERT_EQ(Index(1), admin);
        ASSERT_EQ(Index(2), smod);
        ASSERT_EQ(Index(3), baoVe);
        const auto expected = Trail([&] {
            // Set by hand, because the routines are called directly here and skip the dispatcher's
            // step 2.
            Record(0).Fun2ZK().SkillDelay = 1;  // step 2 raises it before the own buffs
            Fight().buffZK(I(), W(0), P(0), 0);
            r.call();
            // The PVP switch is set after the routine, as the dispatcher does after the dungeon
            // modes.
            if (r.pvp) {
                Record(0).FunctionCls().CheckDanhQuai6 = 1;
            }
        });
        World();
        Record(0).FunctionCls().comboAutoPK = static_cast<std::uint8_t>(r.mode);
        EXPECT_EQ(Trail([&] { PkNew().AutoHotroPK(I(), W(0), P(0), 1); }), expected);
        // Rows that share a routine name, such as the six "nothing" modes, must leave the same
        // trail.
        const auto [at, fresh] = byRoutine.emplace(r.routine, expected);
        if (!fresh) {
            EXPECT_EQ(at->second, expected) << "one routine, one trail";
        }
    }
    // The world tells the routines apart: no two of them leave the same trail, but for these
    // pairs, which the recording dispatcher's test tells apart instead.
    const std::set<std::pair<std::string, std::string>> alike = {
        {"DHC 0 0", "DHC 1 0"},                               // an NMK runs its dungeon support in both
        {"TTT 0", "TTT 1"},                                   // one boss, the NMK's two presets agree
        {"AutoBotNgoaithanh 0", "AutoFarmQuaiNgoaiThanh 1"},  // off their farm maps
        {"Follow admin 2", "Follow smod 2"},                  // both fight the wolf first
        {"NMK ZK admin 1", "NMKbaovechukey admin"},           // both heal the key character in sight
    };
    for (auto a = byRoutine.begin(); a != byRoutine.end(); ++a) {
        for (auto b = std::next(a); b != byRoutine.end(); ++b) {
            // Any pair outside `alike` must leave different trails, so a mode that reached the
            // wrong routine could not pass on a trail that happens to match.
            if (!alike.contains({a->first, b->first})) {
                EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " look alike here";
            }
        }
    }
}

// The composite hands the own-table fight and the buffs' zero through as they stand: a fight by the
// user's skill table (mode 2 with its switch) strikes with the table's row, which the route's fight
// does not; a TLQ charges on a zero, which a one would hold back.
TEST_P(CompositeModesTest, TheCompositeForwardsTheTableFightAndTheBuffsZero) {
    // Row 1 of the user's table is filled and switched on. chksa makes preset 1's nearby search
    // fight by the table.
    const auto table = [this] {
        auto& pk = Record(0).PK2new();
        pk.chksa = 1;
        pk.chksa1 = 1;
        pk.txtsa1a = 150;  // skill 150 at level 4 within 900, every call
        pk.txtsa1b = 4;
        pk.txtsa1c = 900;
        pk.txtsa1d = 1;
    };
    // True when the trail contains the line exactly.
    const auto has = [](const Lines& trail, const std::string& line) {
        return std::find(trail.begin(), trail.end(), line) != trail.end();
    };
    struct Case {
        const char* what;
        const char* school;
        std::uint8_t mode;
        std::function<void()> call;   // the routine as the mode calls it
        std::string mark;             // a line its trail holds: the nearest boss struck, the own charge
        std::function<void()> other;  // the routine a faulty forwarding would call
    };
    // Mode 25 calls nothing of its own, so the TLQ case checks only the own buffs' zero; its
    // `other` is the same buffs with 1.
    const Case cases[] = {
        {"the table fight", "NMK", 2, [&] { Fight().FightZKNew(I(), W(0), P(0), "", 0, 1); }, "cast 150.4@80",
         [&] { Fight().FightZK(I(), W(0), P(0), "", 0, 1); }},
        {"the TLQ buffs", "TLQ", 25, [] {}, "cast 34.10@90001", [&] { Fight().buffZK(I(), W(0), P(0), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a trail by calling a routine directly in a fresh world with the table set,
        // optionally after the own buffs with 0 as the dispatcher's step 2 gives them.
        const auto trail = [&](const std::function<void()>& call, bool buffsFirst) {
            World(c.school);
            table();
            return Trail([&] {
                Record(0).Fun2ZK().SkillDelay = 1;
                if (buffsFirst) {
                    Fight().buffZK(I(), W(0), P(0), 0);
                }
                call();
            });
        };
        const Lines expected = trail(c.call, true);
        World(c.school);
        table();
        Record(0).FunctionCls().comboAutoPK = c.mode;
        // The same fresh world and table, but run through the real dispatcher with the case's
        // mode.
        const Lines composite = Trail([&] { PkNew().AutoHotroPK(I(), W(0), P(0), 1); });
        EXPECT_EQ(composite, expected);
        // The mark shows the routine really ran: the table's skill 150 at level 4 on the nearest
        // boss, hook 80, or the TLQ's own charge.
        EXPECT_TRUE(has(composite, c.mark)) << c.mark;
        // For mode 25 the buffs are left out of the other trail, since `other` is itself the buff
        // call with 1.
        EXPECT_NE(trail(c.other, c.mode != 25), expected) << "the world tells the two apart";
    }
}

}  // namespace
