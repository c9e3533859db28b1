// The dungeon routines in the party world: the chests and the card game, the boss lists of the
// dungeon events with their rows and preset variants, the all-in-one DHC run and the NMK healer's
// dungeon support; the five-routine DHC run from the party formed outside through the stages
// inside, with its step counters across calls and their reset outside map 427.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "core/tcvn3.h"
#include "gameaccess/hook_commands.h"
#include "settings/global_tables.h"
#include "tests/automation/party_fixture.h"

using namespace core::literals;

namespace {

using combattest::Vn;
using partytest::Player;
using Lines = std::vector<std::string>;

constexpr std::int32_t kDungeon = 427;

// The fights a boss list asks for, as "buff 0" and "fight NAME 2 0" (name, preset, search).
class RecordingFight final : public automation::events::FightRoutines {
  public:
    void FightZK(std::int32_t,
                 platform::WindowId,
                 platform::ProcessHandle,
                 std::string_view S,
                 std::int16_t route,
                 std::int16_t searchMode) override {
        calls.push_back("fight " + std::string(S) + " " + std::to_string(route) + " " +
                        std::to_string(searchMode));
    }
    void FightZKNew(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view S,
                    std::int16_t,
                    std::int16_t) override {
        calls.push_back("fightnew " + std::string(S));
    }
    void buffZK(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int16_t fourth) override {
        calls.push_back("buff " + std::to_string(fourth));
    }
    void FightNPCZK(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view text,
                    std::int32_t,
                    std::int32_t,
                    std::int16_t,
                    std::int16_t&,
                    std::int16_t&) override {
        calls.push_back("fightnpc " + std::string(text));
    }
    Lines Take() { return std::exchange(calls, {}); }
    Lines calls;
};

// The school support the dungeon routines hand over to, noted in the same journal as the fights.
class RecordingPkNew final : public automation::support::AutoPkNew {
  public:
    RecordingPkNew(Lines& log,
                   roster::RosterContext& context,
                   roster::So2gameList& roster,
                   roster::GameActionAccess& actions,
                   automation::combat::AutoPKFight& pkFight,
                   automation::events::QuestRoutines& quests)
        : AutoPkNew(context, roster, actions, pkFight, quests), m_log(log) {}
    void CSHotrovuotaiNew(std::int32_t,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::uint8_t b) override {
        m_log.push_back("CSHotrovuotaiNew " + std::to_string(b));
    }
    void NMKHotrovuotaiNew(std::int32_t,
                           platform::WindowId,
                           platform::ProcessHandle,
                           std::uint8_t b) override {
        m_log.push_back("NMKHotrovuotaiNew " + std::to_string(b));
    }
    void NMKbaovechukey(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t id) override {
        m_log.push_back("NMKbaovechukey " + std::to_string(id));
    }
    void NMKbuffmine(std::int32_t, platform::WindowId, platform::ProcessHandle) override {
        m_log.push_back("NMKbuffmine");
    }
    void NMKHoiSinhPK(std::int32_t, platform::WindowId, platform::ProcessHandle) override {
        m_log.push_back("NMKHoiSinhPK");
    }
    void NMKBuffMauPK(std::int32_t, platform::WindowId, platform::ProcessHandle) override {
        m_log.push_back("NMKBuffMauPK");
    }

  private:
    Lines& m_log;
};

// The DHC routines calling one another: each part the entry or the school support reaches is noted
// with its last arguments, and carried out only when `forward` is set; the NMK dungeon support is
// noted only.
class RecordingVuot final : public automation::support::Funchotrovuotai {
  public:
    using W = platform::WindowId;
    using H = platform::ProcessHandle;
    template <typename... Args>
    RecordingVuot(Lines& log, bool forward, Args&&... args)
        : Funchotrovuotai(std::forward<Args>(args)...), m_log(log), m_forward(forward) {}
    void DHCNgoaiAi(std::int32_t i, W w, H h, std::int32_t k, std::int32_t c) override {
        Pass("DHCNgoaiAi", k, c, [&] { Funchotrovuotai::DHCNgoaiAi(i, w, h, k, c); });
    }
    void DHCVuotAiDT(std::int32_t i, W w, H h, std::int32_t k, std::int32_t c) override {
        Pass("DHCVuotAiDT", k, c, [&] { Funchotrovuotai::DHCVuotAiDT(i, w, h, k, c); });
    }
    void DHCVuotAiXuLy(std::int32_t i, W w, H h, std::int32_t k, std::int32_t c) override {
        Pass("DHCVuotAiXuLy", k, c, [&] { Funchotrovuotai::DHCVuotAiXuLy(i, w, h, k, c); });
    }
    void DHCVuotAi(std::int32_t i, W w, H h, std::int32_t k, std::int32_t c) override {
        Pass("DHCVuotAi", k, c, [&] { Funchotrovuotai::DHCVuotAi(i, w, h, k, c); });
    }
    void NMKHotroVuotAi(std::int32_t, W, H, std::int32_t k) override {
        m_log.push_back("NMKHotroVuotAi " + std::to_string(k));
    }

  private:
    void Pass(const char* name, std::int32_t k, std::int32_t c, const std::function<void()>& part) {
        m_log.push_back(std::string(name) + " " + std::to_string(k) + " " + std::to_string(c));
        if (m_forward) {
            part();
        }
    }
    Lines& m_log;
    bool m_forward;
};

// Everything a dungeon shows: its NPCs (class 6), bosses (class 0) and chests, each hidden until a
// test shows it. Object hook ids are 700 + the slot.
struct Thing {
    std::string name;
    std::uint8_t kieu;
    std::uint32_t slot;
};
std::int32_t IdOf(std::uint32_t slot) {
    return 700 + static_cast<std::int32_t>(slot);
}

class DungeonTest : public partytest::PartyFixture {
  protected:
    // The key character (member 0, role 4) and a second member beside it on the map, each of its
    // school route; `tweak` changes the key character's scenario before it joins.
    void Start(std::int32_t map = kDungeon,
               std::uint32_t keyRoute = 0,
               std::uint32_t otherRoute = 0,
               const std::function<void(sim::Scenario&)>& tweak = {}) {
        NewParty();
        m_things.clear();
        auto key = Player("Key", 52000, 104000);
        auto other = Player("Other", 52100, 104000);
        for (auto* s : {&key, &other}) {
            // The body byte shares the route's low byte in the second block.
            s->character.route = s == &key ? keyRoute : otherRoute;
            s->character.bodyType = static_cast<std::uint8_t>(s->character.route & 0xFF);
        }
        if (tweak) {
            tweak(key);
        }
        Join(key);
        Join(other);
        for (std::size_t m = 0; m < 2; ++m) {
            Client(m).SetMap(map, 52000 + 100 * static_cast<std::int32_t>(m), 104000);
        }
        world->Sync();
        Refresh();
        Record(0).FunctionCls().chucvunhanvat = 4;
        globals.BangCauHinh.Set(20, 4, Index(0));
        fight.Take();
    }
    // Adds the thing to the member's client, hidden; Show and Hide by its name afterwards. A
    // class-6 thing is an NPC that stays when talked to, unless it is a chest (gone once opened).
    void Place(std::size_t m, std::string_view name, std::uint8_t kieu, bool chest = false) {
        sim::SimObject o;
        o.slot = 8 + 8 * static_cast<std::uint32_t>(m_things[m].size());
        o.name = std::string(name);
        o.id = o.hookId = IdOf(o.slot);
        o.kieu = kieu;
        o.x = 52500;
        o.y = 104000;
        o.hidden = true;
        if (kieu == 6 && !chest) {
            o.dialog = "none";  // a dialog the catalogue does not hold: talking opens nothing
        }
        Client(m).AddObject(o);
        m_things[m][std::string(name)] = o.slot;
    }
    std::int32_t Id(std::size_t m, std::string_view name) { return IdOf(m_things[m].at(std::string(name))); }
    void Show(std::size_t m, std::string_view name) { Client(m).ShowObject(Id(m, name)); }
    void Hide(std::size_t m, std::string_view name) { Client(m).HideObject(Id(m, name)); }
    std::string Click(std::size_t m, std::string_view name) { return "click " + std::to_string(Id(m, name)); }
    // Opens a dialog of these options in the member's client.
    void Dialog(std::size_t m, const std::vector<std::string_view>& options) {
        auto& state = Client(m).State();
        state.dialog = sim::SimDialog{};
        for (const auto o : options) {
            state.dialog.options.emplace_back(o);
        }
        state.dialog.open = true;
        Client(m).RefreshDialog();
    }
    std::string Name(int column, int row) const { return globals.BangTenNPC.Get(column, row); }
    // The member travels there by the game's long move (so no walk of its own pulls it back).
    void TravelTo(std::size_t m, std::int32_t map, std::int32_t x, std::int32_t y) {
        gameaccess::HookLongMove(combat->Actions().Game(), W(m), x, y, map);
        for (int i = 0; i < 50 && Hook(*members.at(m)).Destination(); ++i) {
            Pump();
        }
        ASSERT_EQ(Client(m).State().character.map, map);
        world->Sync();
        Collect(m);
    }

    // The routines over the recording fight, and over the composite's real one.
    automation::support::Funchotrovuotai& Vuot() {
        if (!m_own || m_ownList != list.get()) {
            m_own = std::make_unique<automation::support::Funchotrovuotai>(
                *context, *list, combat->Actions(), fight, combat->ObjDotPhaoClss(), PkNew(),
                automations->ObjAutoGiaNhap());
            m_ownList = list.get();
        }
        return *m_own;
    }
    automation::support::Funchotrovuotai& RealVuot() { return automations->ObjFunchotrovuotai(); }
    // The routines over the recording fight and a recording school support, both noting in
    // fight.calls; built afresh for the party of the moment.
    automation::support::Funchotrovuotai& Recorded() {
        m_recPk = std::make_unique<RecordingPkNew>(fight.calls, *context, *list, combat->Actions(),
                                                   combat->ObjAutoPKFight(), automations->ObjAutoGiaNhap());
        m_rec = std::make_unique<automation::support::Funchotrovuotai>(
            *context, *list, combat->Actions(), fight, combat->ObjDotPhaoClss(), *m_recPk,
            automations->ObjAutoGiaNhap());
        return *m_rec;
    }
    std::int16_t& Stage(std::size_t m) { return Record(m).Fun2ZK().tiendovuotai; }
    std::int32_t& Patrol(std::size_t m) { return Record(m).ClassVuotAi().timechodoivuotai; }

    RecordingFight fight;

  private:
    std::map<std::size_t, std::map<std::string, std::uint32_t>> m_things;
    std::unique_ptr<automation::support::Funchotrovuotai> m_own;
    std::unique_ptr<RecordingPkNew> m_recPk;
    std::unique_ptr<automation::support::Funchotrovuotai> m_rec;
    roster::So2gameList* m_ownList = nullptr;
};
QUORLIN_FOR_BOTH_EDITIONS(DungeonTest);

// --- chests and cards ---

TEST_P(DungeonTest, ChestsOpenOnTheirOptionsAndPeriods) {
    struct Case {
        const char* what;
        std::uint8_t copper, any, gold;
        std::int32_t timeAuto;
        std::vector<std::string_view> clicked;
    };
    const Case cases[] = {
        {"all options off", 0, 0, 0, 3000, {}},
        {"gold on its 500 ms period", 0, 0, 1, 7500, {"Kim Rương"_vn}},
        {"gold at 500", 0, 0, 1, 500, {"Kim Rương"_vn}},
        {"gold not at 250", 0, 0, 1, 250, {}},
        {"gold not at 100", 0, 0, 1, 100, {}},
        {"copper not at 7500", 1, 0, 0, 7500, {}},
        {"copper at 6000", 1, 0, 0, 6000, {"Rương Đồng"_vn}},
        // "Rương " with its blank: the gold chest's name ends on the word, so only copper fits.
        {"every chest at 3000", 0, 1, 0, 3000, {"Rương Đồng"_vn}},
        {"all three at 3000, in order", 1, 1, 1, 3000, {"Rương Đồng"_vn, "Rương Đồng"_vn, "Kim Rương"_vn}},
        {"all three at 1500", 1, 1, 1, 1500, {"Kim Rương"_vn}},
        {"options at 2 are off", 2, 2, 2, 3000, {}},
    };
    // Both chests at one spot: a tie goes to the lower slot, so each order lets a shorter text
    // take the other chest.
    for (const bool goldFirst : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (goldFirst ? ", gold in the lower slot" : ""));
            Start();
            for (const auto name : goldFirst ? std::vector{"Kim Rương"_vn, "Rương Đồng"_vn}
                                             : std::vector{"Rương Đồng"_vn, "Kim Rương"_vn}) {
                Place(0, name, 6, true);
                Show(0, name);
            }
            auto& v = Record(0).ClassVuotAi();
            v.chkvuotai1 = c.copper;
            v.chkvuotai2 = c.any;
            v.chkvuotai3 = c.gold;
            Lines expected;
            for (const auto name : c.clicked) {
                expected.push_back(Click(0, name));
            }
            EXPECT_EQ(Once(0, c.timeAuto, [&] { RealVuot().HoTroVuotAiNhatDo(Index(0), W(0), P(0)); }),
                      expected);
        }
    }
}

TEST_P(DungeonTest, AChestTalkTakesOnlyAnObjectOfClassSix) {
    // A monster whose name holds the chest's, in the lower slot at the same spot: passed over.
    Start();
    Place(0, "Rương Đồng Tinh"_vn, 0);
    Show(0, "Rương Đồng Tinh"_vn);
    Place(0, "Rương Đồng"_vn, 6, true);
    Show(0, "Rương Đồng"_vn);
    Record(0).ClassVuotAi().chkvuotai1 = 1;
    EXPECT_EQ(Once(0, 3000, [&] { RealVuot().HoTroVuotAiNhatDo(Index(0), W(0), P(0)); }),
              Lines{Click(0, "Rương Đồng"_vn)});
}

TEST_P(DungeonTest, TheCardGameOfEachKindOnItsOption) {
    Start();
    auto& v = Record(0).ClassVuotAi();
    auto& f = Record(0).FunctionCls();
    f.chklatthepre = 1;
    f.chklatthefree = 1;
    f.cblatthefree = settings::Integer{3};
    ASSERT_TRUE(Client(0).SetStatic("DiaChiLatBai", 1));
    const auto call = [&] {
        return Once(0, 1000, [&] { RealVuot().HoTroVuotAiNhatDo(Index(0), W(0), P(0)); });
    };
    EXPECT_EQ(call(), Lines{});
    v.chkvuotai4 = 2;  // only 1 switches a kind on
    v.chkvuotai6 = 2;
    f.chkLatThe = 1;
    EXPECT_EQ(call(), Lines{});
    v.chkvuotai6 = 0;
    f.chkLatThe = 0;
    v.chkvuotai4 = 1;  // kind 1: the chosen free card while the game is open
    EXPECT_EQ(call(), Lines{"card 3"});
    v.chkvuotai4 = 0;
    v.chkvuotai6 = 1;  // kind 2 with chkLatThe: 0 keeps it off
    EXPECT_EQ(call(), Lines{});
    f.chkLatThe = 1;
    EXPECT_EQ(call(),
              (Lines{"card 8", "card 9", "card 10", "card 11", "card 12", "card 13", "card 14", "card 15"}));
}

// --- the boss lists ---

TEST_P(DungeonTest, BossListsFightTheFirstLivingRowOfTheirRange) {
    using Member = void (automation::support::Funchotrovuotai::*)(std::int32_t, platform::WindowId,
                                                                  platform::ProcessHandle, std::int32_t);
    struct Case {
        const char* what;
        Member member;
        int column;
        std::int32_t kieuvuot;
        std::vector<int> alive;  // rows of the column in sight
        int fought;              // 0: none
        std::int16_t preset;
    };
    const Member lsb = &automation::support::Funchotrovuotai::HoTroVuotAiLSB;
    const Member vkt = &automation::support::Funchotrovuotai::HoTroVuotAiVKT;
    const Case cases[] = {
        {"LSB 0: the animals after the 18", lsb, 2, 0, {21, 19}, 19, 2},
        {"LSB 1: no animals", lsb, 2, 1, {21, 19}, 0, 0},
        {"LSB 1: the first row wins", lsb, 2, 1, {18, 5, 2}, 2, 3},
        {"LSB 0: the last animal", lsb, 2, 0, {22}, 22, 2},
        {"VKT 1: rows 7 to 13 only", vkt, 3, 1, {3}, 0, 0},
        {"VKT 0: from row 1", vkt, 3, 0, {3}, 3, 2},
        {"VKT 1: row 13", vkt, 3, 1, {13, 6}, 13, 3},
        {"VKT 1: row 7", vkt, 3, 1, {7}, 7, 3},
        {"nothing alive", lsb, 2, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(200);
        for (int row = 1; row <= 22; ++row) {
            if (!Name(c.column, row).empty()) {
                Place(0, Name(c.column, row), 0);
            }
        }
        for (const int row : c.alive) {
            Show(0, Name(c.column, row));
        }
        (Vuot().*c.member)(Index(0), W(0), P(0), c.kieuvuot);
        Lines expected{"buff 0"};
        if (c.fought != 0) {
            expected.push_back("fight " + Name(c.column, c.fought) + " " + std::to_string(c.preset) + " 0");
        }
        EXPECT_EQ(fight.Take(), expected);
    }
}

TEST_P(DungeonTest, ABossListOutsideItsTwoVariantsDoesNothing) {
    Start(200);
    Place(0, Name(2, 1), 0);
    Show(0, Name(2, 1));
    Place(0, Name(6, 3), 0);
    Show(0, Name(6, 3));
    for (const std::int32_t k : {2, -1, 3, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(k);
        Vuot().HoTroVuotAiLSB(Index(0), W(0), P(0), k);
        Vuot().HoTroVuotAiVKT(Index(0), W(0), P(0), k);
        Record(0).Fun2ZK().dkdanhthap = 5;
        Vuot().HoTroVuotAiTTT(Index(0), W(0), P(0), k);
        EXPECT_EQ(fight.Take(), Lines{});
        EXPECT_EQ(Record(0).Fun2ZK().dkdanhthap, 1);  // the beast in sight still shortens the list
    }
    // No record: nothing at all.
    Vuot().HoTroVuotAiLSB(9, W(0), P(0), 0);
    Vuot().HoTroVuotAiTTT(9, W(0), P(0), 0);
    EXPECT_EQ(fight.Take(), Lines{});
}

TEST_P(DungeonTest, TheTttListShortensOnceTheBeastIsSeenUntilACity) {
    Start(200);
    for (int row = 1; row <= 7; ++row) {
        Place(0, Name(6, row), 0);
    }
    Show(0, Name(6, 6));
    auto& dk = Record(0).Fun2ZK().dkdanhthap;
    const auto ttt = [&] {
        Vuot().HoTroVuotAiTTT(Index(0), W(0), P(0), 1);
        return fight.Take();
    };
    const Lines sixth{"buff 0", "fight " + Name(6, 6) + " 3 0"};
    EXPECT_EQ(ttt(), sixth);  // seven names in a city
    EXPECT_EQ(dk, 0);
    Show(0, Name(6, 3));  // the beast: 0 then 1 on the same call, five names, the beast fought
    EXPECT_EQ(ttt(), (Lines{"buff 0", "fight " + Name(6, 3) + " 3 0"}));
    EXPECT_EQ(dk, 1);
    Hide(0, Name(6, 3));
    for (const std::int32_t map : {kDungeon, 150}) {  // away from the three cities it stays short
        Client(0).SetMap(map, 52000, 104000);
        EXPECT_EQ(ttt(), Lines{"buff 0"});
        EXPECT_EQ(dk, 1);
    }
    Client(0).SetMap(300, 52000, 104000);
    EXPECT_EQ(ttt(), sixth);
    EXPECT_EQ(dk, 0);
    dk = 4;  // any other value: no row is sought
    Client(0).SetMap(kDungeon, 52000, 104000);
    EXPECT_EQ(ttt(), Lines{"buff 0"});
}

TEST_P(DungeonTest, TheTttListLengthByCityAndBeast) {
    struct Case {
        const char* what;
        std::int32_t map;
        std::int16_t dkBefore;
        std::string_view alive;  // the one boss in sight
        bool fought;
        std::int16_t dkAfter;
    };
    const Case cases[] = {
        {"city 100 makes it long again", 100, 1, "Dương Tôn Bảo"_vn, true, 0},
        {"city 200", 200, 1, "Dương Tôn Bảo"_vn, true, 0},
        {"city 300", 300, 1, "Dương Tôn Bảo"_vn, true, 0},
        {"away from the cities it stays short", 150, 1, "Dương Tôn Bảo"_vn, false, 1},
        {"the short list's last", 150, 1, "Gia Luật Phi Hồng"_vn, true, 1},
        {"past the short list", 150, 1, "Mộc Quế Anh"_vn, false, 1},
        {"the long list's last", 150, 0, "Dương Tôn Bảo"_vn, true, 0},
        {"past the long list", 150, 0, "Nấm Lam"_vn, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.map);
        Place(0, c.alive, 0);
        Show(0, c.alive);
        Record(0).Fun2ZK().dkdanhthap = c.dkBefore;
        Vuot().HoTroVuotAiTTT(Index(0), W(0), P(0), 0);
        Lines expected{"buff 0"};
        if (c.fought) {
            expected.push_back("fight " + std::string(c.alive) + " 2 0");
        }
        EXPECT_EQ(fight.Take(), expected);
        EXPECT_EQ(Record(0).Fun2ZK().dkdanhthap, c.dkAfter);
    }
}

TEST_P(DungeonTest, ABossListFightsInTheWorld) {
    // The composite's own fight: a CLK character with a boss in sight fights it.
    Start(200, combattest::RouteCode("CLK"));
    Place(0, Name(2, 3), 0);
    Show(0, Name(2, 3));
    Record(0).DieuKienThiTrien = 1;
    const auto lines = Once(0, 0, [&] { RealVuot().HoTroVuotAiLSB(Index(0), W(0), P(0), 1); });
    const std::string target = "@" + std::to_string(Id(0, Name(2, 3)));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(target) != std::string::npos;
    })) << testing::PrintToString(lines);
}

// --- the all-in-one DHC run ---

TEST_P(DungeonTest, AllInOneOutsideTheDungeonResetsTheStageAndStillFightsTheBosses) {
    Start(500);
    Place(0, Name(1, 19), 0);
    Show(0, Name(1, 19));
    Stage(0) = 6;
    Patrol(0) = 700;
    Vuot().HoTroVuotAiDHC(Index(0), W(0), P(0), 0);
    EXPECT_EQ(Stage(0), 0);
    EXPECT_EQ(Patrol(0), 700);  // the five-routine run's counter is not touched
    EXPECT_EQ(fight.Take(), (Lines{"buff 0", "fight " + Name(1, 19) + " 2 0"}));
    Vuot().HoTroVuotAiDHC(Index(0), W(0), P(0), 5);  // another variant: no buffs, no bosses
    EXPECT_EQ(fight.Take(), Lines{});
}

TEST_P(DungeonTest, AllInOneAnswersEveryDialogWithAFirstOption) {
    Start();
    const std::vector<std::string_view> options = {"Nói ít thôi"_vn,
                                                   "Hôm nay đến đây, hôm sau phương trưởng"_vn,
                                                   "Có mắt không tròng"_vn, "Ta đợi ngươi đến cứu người"_vn};
    Stage(1) = 7;  // a stage without action: only the answers show
    Dialog(1, options);
    EXPECT_EQ(Once(1, 1000, [&] { Vuot().HoTroVuotAiDHC(Index(1), W(1), P(1), 0); }),
              (Lines{"choose 3", "choose 4", "choose 1", "choose 2"}));
    Dialog(1, {""_vn, "Nói ít"_vn});  // an empty first option: no answer, no Enter
    EXPECT_EQ(Once(1, 1000, [&] { Vuot().HoTroVuotAiDHC(Index(1), W(1), P(1), 0); }), Lines{});
}

TEST_P(DungeonTest, AllInOneStagesHaveTheirOwnActions) {
    struct Case {
        const char* what;
        std::size_t member;
        std::int16_t stage;
        std::int32_t timeAuto;
        Lines sent;
        std::int16_t after = -1;  // the stage after the call; -1: unchanged
    };
    const Case cases[] = {
        {"stage 0 becomes 1, key: to the front", 0, 0, 1000, {"walk 53190,104154"}, 1},
        {"stage 0 becomes 1, other: waits behind", 1, 0, 1000, {"walk 52617,104226"}, 1},
        {"stage 1, key: to the front", 0, 1, 1000, {"walk 53190,104154"}},
        {"stage 3, other: waits behind", 1, 3, 3000, {"walk 52617,104226"}},
        {"stage 4: nothing", 0, 4, 6000, {}},
        {"stage 5, key", 0, 5, 1000, {"walk 55038,101473"}},
        {"stage 5, other", 1, 5, 1000, {"walk 55038,101473"}},
        {"stage 6, key off the period", 0, 6, 1000, {}},
        {"stage 8", 0, 8, 3000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        Stage(c.member) = c.stage;
        EXPECT_EQ(Once(c.member, c.timeAuto,
                       [&] { Vuot().HoTroVuotAiDHC(Index(c.member), W(c.member), P(c.member), 0); }),
                  c.sent);
        EXPECT_EQ(Stage(c.member), c.after < 0 ? c.stage : c.after);
    }
    // Stage 6: the key character talks to the palace lord on 3000 ms, the others do nothing.
    Start();
    for (std::size_t m = 0; m < 2; ++m) {
        Place(m, Name(1, 3), 6);
        Show(m, Name(1, 3));
    }
    for (const std::int32_t t : {1000, 1500}) {  // due only for the period's divisors
        EXPECT_EQ(Once(0, t, [&] { Vuot().HoTroVuotAiDHC(Index(0), W(0), P(0), 0); }), Lines{}) << t;
    }
    EXPECT_EQ(Once(0, 3000, [&] { Vuot().HoTroVuotAiDHC(Index(0), W(0), P(0), 0); }),
              Lines{Click(0, Name(1, 3))});
    EXPECT_EQ(Stage(0), 6);
    EXPECT_EQ(Once(1, 3000, [&] { Vuot().HoTroVuotAiDHC(Index(1), W(1), P(1), 0); }), Lines{});
}

// --- the NMK healer's support ---

TEST_P(DungeonTest, TheNmkSupportRevivesWhileTheHealerLives) {
    struct Case {
        const char* what;
        std::int32_t hp, maxHp;
        std::uint8_t state;
        bool acts;
    };
    const Case cases[] = {
        {"alive", 500, 1000, 0, true},
        {"dead by its state", 500, 1000, 5, false},
        {"no HP", 0, 1000, 0, false},
        {"a maximum of 1", 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(200, combattest::RouteCode("NMK"), 0, [&](sim::Scenario& s) {
            s.character.hp = c.hp;
            s.character.maxHp = c.maxHp;
        });
        Client(1).SetState(5);  // the other member lies dead beside the healer
        if (c.state != 0) {
            Client(0).SetState(c.state);
        }
        world->Sync();
        Refresh();
        const auto sent = Once(0, 1000, [&] { RealVuot().NMKHotroVuotAi(Index(0), W(0), P(0), 1); });
        // The own school buffs first, then the revive of the fallen member.
        const Lines acts{CastOn(83, 9, 0), CastOn(81, 4, 0), CastOn(85, 5, 0), CastOn(87, 6, 0),
                         CastOn(88, 7, 1)};
        EXPECT_EQ(sent, c.acts ? acts : Lines{}) << c.what;
    }
}

TEST_P(DungeonTest, TheNmkSupportBuffsItselfFirst) {
    Start(200, combattest::RouteCode("NMK"));
    auto& vuot = Recorded();
    vuot.NMKHotroVuotAi(Index(0), W(0), P(0), 1);
    EXPECT_EQ(fight.Take(), (Lines{"NMKbuffmine", "NMKHoiSinhPK", "NMKBuffMauPK"}));
    Client(0).SetState(5);
    world->Sync();
    vuot.NMKHotroVuotAi(Index(0), W(0), P(0), 1);
    EXPECT_EQ(fight.Take(), Lines{});
    // Its state is read from the second block alone.
    Client(0).SetState(0);
    Client(0).SetState(5, sim::CharacterBlock::BlockNV);
    vuot.NMKHotroVuotAi(Index(0), W(0), P(0), 1);
    EXPECT_EQ(fight.Take(), (Lines{"NMKbuffmine", "NMKHoiSinhPK", "NMKBuffMauPK"}));
    Client(0).SetState(0);
    Client(0).SetState(5, sim::CharacterBlock::BlockNVVabo);
    vuot.NMKHotroVuotAi(Index(0), W(0), P(0), 1);
    EXPECT_EQ(fight.Take(), Lines{});
}

// --- the school support of every DHC routine ---

TEST_P(DungeonTest, EachDhcRoutineHandsTheHealersToTheirSchoolSupport) {
    // Each routine on the second member of the party.
    using Routine = std::function<void(automation::support::Funchotrovuotai&)>;
    const Routine beta = [this](auto& v) { v.HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); };
    const Routine fightBySchool = [this](auto& v) { v.DHCVuotAi(Index(1), W(1), P(1), 0, 0); };
    const auto allInOne = [this](std::int32_t kieuvuot) -> Routine {
        return [this, kieuvuot](auto& v) { v.HoTroVuotAiDHC(Index(1), W(1), P(1), kieuvuot, 0); };
    };
    Start();
    const std::string admin = "NMKbaovechukey " + std::to_string(Index(0));
    const Lines nmkDungeon{"NMKbuffmine", "NMKHoiSinhPK", "NMKBuffMauPK"};
    struct Case {
        const char* what;
        std::int32_t map;
        const char* school;
        std::uint8_t cbDHC10;
        Routine routine;
        Lines calls;
    };
    const Case cases[] = {
        // Outside, on the entry map, with chkDHC9 on.
        {"outside: CS", 500, "CS", 0, beta, {"CSHotrovuotaiNew 0"}},
        {"outside: NMK by default", 500, "NMK", 0, beta, {"NMKHotrovuotaiNew 0"}},
        {"outside: NMK with another value", 500, "NMK", 9, beta, {"NMKHotrovuotaiNew 0"}},
        {"outside: NMK dungeon support", 500, "NMK", 3, beta, nmkDungeon},
        {"outside: NMK after the Admin", 500, "NMK", 4, beta, {admin}},
        {"outside: CS away from the entry map", 150, "CS", 0, beta, {}},
        // Inside, by school, without the map test.
        {"inside: CS", kDungeon, "CS", 0, fightBySchool, {"CSHotrovuotaiNew 0"}},
        {"inside: NMK by default", kDungeon, "NMK", 0, fightBySchool, {"NMKHotrovuotaiNew 0"}},
        {"inside: NMK dungeon support", kDungeon, "NMK", 3, fightBySchool, nmkDungeon},
        {"inside: CLK fights", kDungeon, "CLK", 0, fightBySchool, {"buff 0"}},
        // The all-in-one run, inside or not, whatever kieuvuot.
        {"all-in-one: CS", kDungeon, "CS", 3, allInOne(0), {"CSHotrovuotaiNew 0"}},
        {"all-in-one: NMK", kDungeon, "NMK", 3, allInOne(1), {"NMKHotrovuotaiNew 0"}},
        {"all-in-one: CS outside", 200, "CS", 0, allInOne(0), {"CSHotrovuotaiNew 0"}},
        {"all-in-one: NMK, another variant", 200, "NMK", 0, allInOne(7), {"NMKHotrovuotaiNew 0"}},
        {"all-in-one: CLK", kDungeon, "CLK", 0, allInOne(0), {"buff 0"}},
        {"all-in-one: CLK, another variant", kDungeon, "CLK", 0, allInOne(7), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.map, 0, combattest::RouteCode(c.school));
        Stage(1) = 7;  // a stage without walks
        auto& v = Record(1).ClassVuotAi();
        v.chkDHC9 = 1;
        v.cbDHC10 = c.cbDHC10;
        auto& vuot = Recorded();
        Once(1, 1000, [&] { c.routine(vuot); });
        EXPECT_EQ(fight.Take(), c.calls);
    }
}

// --- the five-routine DHC run ---

TEST_P(DungeonTest, OutsideWithTheDefaultOptionsNothingIsSentAndTheCountersStayAtZero) {
    Start(500);
    for (std::int32_t t : {1000, 5000, 6000}) {
        Stage(0) = 5;
        Patrol(0) = 2200;
        EXPECT_EQ(Once(0, t, [&] { Vuot().HoTroVuotAiDHCBeta(Index(0), W(0), P(0), 0, 0); }), Lines{});
        EXPECT_EQ(Stage(0), 0);
        EXPECT_EQ(Patrol(0), 0);
    }
    EXPECT_EQ(fight.Take(), Lines{});
}

TEST_P(DungeonTest, ThePartyIsFormedOnceAndTheTaskTakenWithAFullEnoughParty) {
    Start(500);
    auto& v = Record(0).ClassVuotAi();
    v.chkDHC1 = 2;  // only 1 switches it on
    Client(0).SetParty(0);
    const auto beta = [&](std::size_t m, std::int32_t t) {
        return Once(m, t, [&] { Vuot().HoTroVuotAiDHCBeta(Index(m), W(m), P(m), 0, 0); });
    };
    EXPECT_EQ(beta(0, 1000), Lines{});
    v.chkDHC1 = 1;
    EXPECT_EQ(beta(0, 1000), Lines{"party"});
    EXPECT_EQ(beta(0, 2000), Lines{});  // the party stands now
    Record(1).ClassVuotAi().chkDHC1 = 1;
    Client(1).SetParty(0);
    EXPECT_EQ(beta(1, 1000), Lines{});  // only the key character forms it

    // The task: rank 3 (above 10000) and at least txtDHC1 members; far from its NPC, the long move.
    const std::string toTask = "travel 56907,99269 map 500";
    v.txtDHC1 = 2;
    Client(0).SetParty(2);
    EXPECT_EQ(beta(0, 5000), Lines{});  // rank 0
    Client(0).SetRank(10000);           // rank 2
    EXPECT_EQ(beta(0, 5000), Lines{});
    Client(0).SetRank(10001);
    EXPECT_EQ(beta(0, 5000), Lines{toTask});
    // The dungeon task's own answer, not the daily task's.
    Dialog(0, {"Nhiệm vụ ngày"_vn, "Vượt ải thường"_vn});
    EXPECT_EQ(beta(0, 1000), Lines{"choose 2"});
    Client(0).State().dialog.open = false;
    Client(0).RefreshDialog();
    v.txtDHC1 = 3;
    EXPECT_EQ(beta(0, 5000), Lines{});
}

TEST_P(DungeonTest, OutsideTheSchoolSupportOfTheEntryMap) {
    // A damage school takes the daily task of kind 1 wherever it is.
    Start(500, 0, combattest::RouteCode("CLK"));
    Record(1).ClassVuotAi().chkDHC9 = 2;  // only 1 switches it on
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }), Lines{});
    Record(1).ClassVuotAi().chkDHC9 = 1;
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
              Lines{"travel 56907,99269 map 500"});
    Dialog(1, {"Vượt ải thường"_vn, "Nhiệm vụ ngày"_vn});  // the daily task's answer, not the dungeon's
    EXPECT_EQ(Once(1, 1000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
              Lines{"choose 2"});

    // An NMK on map 500 by cbDHC10: 3 the dungeon support (the dead key character revived), 4
    // and 5 the protection of the Admin and the Smod holder; away from 500 the daily task.
    Start(500, 0, combattest::RouteCode("NMK"));
    auto& v = Record(1).ClassVuotAi();
    v.chkDHC9 = 1;
    v.cbDHC10 = 3;
    Client(0).SetState(5);
    world->Sync();
    EXPECT_EQ(
        Once(1, 1000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
        (Lines{CastOn(83, 9, 1), CastOn(81, 4, 1), CastOn(85, 5, 1), CastOn(87, 6, 1), CastOn(88, 7, 0)}));
    Client(0).SetState(0);
    Client(0).SetMap(200, 5000, 6000);  // the Admin far away: the protection travels after it
    world->Sync();
    v.cbDHC10 = 4;
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
              Lines{"travel 5000,6000 map 200"});
    TravelTo(1, 500, 52100, 104000);
    v.cbDHC10 = 5;  // nobody holds the Smod role
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }), Lines{});
    globals.BangCauHinh.Set(20, 3, Index(0));
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
              Lines{"travel 5000,6000 map 200"});
    TravelTo(1, 150, 52100, 104000);
    EXPECT_EQ(Once(1, 5000, [&] { Vuot().HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0); }),
              Lines{"travel 56907,99269 map 500"});
}

TEST_P(DungeonTest, TheStagesFollowWhatIsInSight) {
    // Each step shows what is in sight of the key character, then one call of the stage routine.
    struct Step {
        const char* what;
        std::vector<int> inSight;  // DHC rows: 25, 26, 27 and 3 as NPCs, 2 and 103 (row 3) as bosses
        std::int16_t before;
        std::int32_t timeAuto;
        std::int16_t after;
        Lines sent;  // names stand for their clicks
    };
    const Step steps[] = {
        {"fresh: stage 1 and the front", {}, 0, 1000, 1, {"walk 53190,104154"}},
        {"the scout, talked to on 3000", {25}, 1, 3000, 2, {"walk 53190,104154", "25"}},
        {"the scout off the period", {25}, 2, 1000, 2, {"walk 53190,104154"}},
        {"the scout at 1500, half the period", {25}, 2, 1500, 2, {"walk 53190,104154"}},
        {"the shaman holds the walk back", {1, 26}, 2, 3000, 3, {"26"}},
        {"the scout wins over Nga My", {25, 26}, 1, 3000, 3, {"walk 53190,104154", "25"}},
        {"the jailer", {2}, 3, 12000, 4, {"walk 53939,102918"}},
        {"the jailer off the 6000 period", {2}, 4, 13000, 4, {}},
        {"the jailer on 3000, not 6000", {2}, 4, 3000, 4, {}},
        {"the jailer on 2000, not 6000", {2}, 4, 2000, 4, {}},
        {"the jailer on 1200, not 6000", {2}, 4, 1200, 4, {}},
        {"the jailer on 6000", {2}, 4, 6000, 4, {"walk 53939,102918"}},
        {"Nga My at stage 4: 5 and its walk at once", {26}, 4, 1000, 5, {"walk 55082,101564"}},
        {"Nga My does not lower 6", {26}, 6, 1000, 6, {"walk 55082,101564"}},
        {"the palace lord as an NPC", {3}, 5, 3000, 6, {"walk 55082,101564", "3"}},
        {"the palace lord at 1500, half the period", {3}, 6, 1500, 6, {"walk 55082,101564"}},
        {"the palace lord at 1000", {3}, 6, 1000, 6, {"walk 55082,101564"}},
        {"the palace lord as a boss", {103}, 6, 3000, 7, {}},
        {"Nga My and the jailer: the jailer's 4", {26, 2}, 3, 1000, 4, {}},
        {"a monster named like the scout is no NPC", {125}, 5, 1000, 5, {"walk 55082,101564"}},
        {"the jailer and the lord as an NPC: the lord's 6", {2, 3}, 3, 1000, 6, {"walk 55082,101564"}},
        {"the lord as an NPC and as a boss: 7", {3, 103}, 5, 1000, 7, {}},
        {"the patrol", {27}, 7, 3000, 8, {}},
        {"the scout lowers 8 to 2", {25}, 8, 1000, 2, {"walk 53190,104154"}},
        {"the scout and the patrol: 8, nothing sent", {25, 27}, 1, 3000, 8, {}},
    };
    Start();
    const auto names = [&](int row) { return row > 100 ? Name(1, row - 100) : Name(1, row); };
    Place(0, Name(1, 1), 0);
    Place(0, Name(1, 2), 0);
    Place(0, Name(1, 3) + " ", 0);   // the lord as a boss, apart from the lord as an NPC
    Place(0, Name(1, 25) + " ", 0);  // a monster named like the scout (125)
    for (const int row : {3, 25, 26, 27}) {
        Place(0, Name(1, row), 6);
    }
    const auto key = [&](int row) {
        return row == 103 ? Name(1, 3) + " " : row == 125 ? Name(1, 25) + " " : names(row);
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        for (const int row : {1, 2, 103, 125, 3, 25, 26, 27}) {
            Hide(0, key(row));
        }
        for (const int row : s.inSight) {
            Show(0, key(row));
        }
        Stage(0) = s.before;
        Lines expected;
        for (const auto& line : s.sent) {
            expected.push_back(line.starts_with("walk") ? line : Click(0, key(std::stoi(line))));
        }
        EXPECT_EQ(Once(0, s.timeAuto, [&] { Vuot().DHCVuotAiXuLy(Index(0), W(0), P(0), 0, 0); }), expected);
        EXPECT_EQ(Stage(0), s.after);
    }
}

TEST_P(DungeonTest, StagesFiveAndSixGoWhereTheSchoolStands) {
    struct Case {
        const char* school;
        const char* walk;
    };
    const Case cases[] = {{"CS", "walk 55071,101965"},
                          {"NMK", "walk 55071,101965"},
                          {"CLK", "walk 55082,101564"},
                          {"", "walk 55082,101564"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        Start(kDungeon, 0, combattest::RouteCode(c.school));
        for (const std::int16_t stage : {5, 6}) {
            Stage(1) = stage;
            EXPECT_EQ(Once(1, 1000, [&] { Vuot().DHCVuotAiXuLy(Index(1), W(1), P(1), 0, 0); }),
                      Lines{c.walk});
        }
        Stage(1) = 2;  // the others wait behind in the first stages
        EXPECT_EQ(Once(1, 3000, [&] { Vuot().DHCVuotAiXuLy(Index(1), W(1), P(1), 0, 0); }),
                  Lines{"walk 52617,104226"});
    }
}

TEST_P(DungeonTest, TheKeyCharacterAnswersAndCountsThePatrol) {
    Start();
    const std::string patrol = Name(1, 27);
    Place(0, patrol, 6);
    const auto dt = [&](std::int32_t t) {
        return Once(0, t, [&] { Vuot().DHCVuotAiDT(Index(0), W(0), P(0), 0, 0); });
    };
    Dialog(0, {"Có mắt không"_vn, "Nói ít"_vn, "Ta đợi ngươi đến cứu người"_vn,
               "Hôm nay đến đây, hôm sau phương trưởng"_vn});
    EXPECT_EQ(dt(6000), (Lines{"choose 1", "choose 3", "choose 2"}));  // chkDHC2 off: no farewell
    Record(0).ClassVuotAi().chkDHC2 = 2;                               // only 1 switches it on
    Dialog(0, {"Có mắt không"_vn, "Nói ít"_vn, "Ta đợi ngươi đến cứu người"_vn,
               "Hôm nay đến đây, hôm sau phương trưởng"_vn});
    EXPECT_EQ(dt(6000), (Lines{"choose 1", "choose 3", "choose 2"}));
    Record(0).ClassVuotAi().chkDHC2 = 1;
    // The farewell is due every 1200 ms; the ticks beside it are due for its divisors only.
    const std::pair<std::int32_t, bool> farewells[] = {{6000, true}, {1200, true}, {600, false},
                                                       {400, false}, {240, false}, {3000, false}};
    for (const auto& [t, farewell] : farewells) {
        SCOPED_TRACE(t);
        Dialog(0, {"Có mắt không"_vn, "Nói ít"_vn, "Ta đợi ngươi đến cứu người"_vn,
                   "Hôm nay đến đây, hôm sau phương trưởng"_vn});
        Lines expected{"choose 1", "choose 3", "choose 2"};
        if (farewell) {
            expected.push_back("choose 4");
        }
        EXPECT_EQ(dt(t), expected);
    }
    EXPECT_EQ(Patrol(0), 0);  // the patrol not in sight: no count, no talk
    Dialog(0, {"x"_vn});
    Client(0).State().dialog.options.clear();
    Client(0).RefreshDialog();
    Show(0, patrol);
    struct Tick {
        std::int32_t before;
        std::int32_t after;
        bool talks;
    };
    const Tick ticks[] = {{0, 100, true},
                          {21800, 21900, true},
                          {21900, 22000, false},  // a whole multiple of 22000 pauses the talk
                          {22000, 22100, true},
                          {43900, 44000, false},
                          {-300, -200, false},  // a remainder below 0 is not above it
                          {std::numeric_limits<std::int32_t>::max() - 50,
                           std::numeric_limits<std::int32_t>::max() - 50, true}};  // kept, not wrapped
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.before);
        Patrol(0) = t.before;
        EXPECT_EQ(dt(1000), t.talks ? Lines{Click(0, patrol)} : Lines{});
        EXPECT_EQ(Patrol(0), t.after);
    }
    Hide(0, patrol);  // out of sight: no count, and the talk finds nobody
    Patrol(0) = 300;
    EXPECT_EQ(dt(1000), Lines{});
    EXPECT_EQ(Patrol(0), 300);
}

TEST_P(DungeonTest, InsideTheFightGoesBySchool) {
    struct Case {
        const char* school;
        Lines calls;
    };
    // Rows 2 and 5 in sight: row 2 is fought.
    const Case cases[] = {{"CLK", {"buff 0", "fight R2 3 0"}}, {"VDK", {"buff 0", "fight R2 3 0"}},
                          {"MGB", {"buff 0", "fight R2 3 0"}}, {"TYV", {"buff 0", "fight R2 2 0"}},
                          {"", {"buff 0", "fight R2 2 0"}},    {"CS", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        Start(kDungeon, 0, combattest::RouteCode(c.school));
        Place(1, Name(1, 5), 0);
        Place(1, Name(1, 2), 0);
        Show(1, Name(1, 5));
        Show(1, Name(1, 2));
        Vuot().DHCVuotAi(Index(1), W(1), P(1), 0, 0);
        Lines expected = c.calls;
        for (auto& line : expected) {
            if (const auto at = line.find("R2"); at != std::string::npos) {
                line.replace(at, 2, Name(1, 2));
            }
        }
        EXPECT_EQ(fight.Take(), expected);
    }
}

TEST_P(DungeonTest, APartyRunsTheDungeonFromOutsideToThePatrol) {
    // The key character forms the party on map 500, then both enter map 427 and each works its
    // own stage through the sightings of its own client; leaving resets both counters.
    Start(500, combattest::RouteCode("CLK"), combattest::RouteCode("CLK"));
    Record(0).ClassVuotAi().chkDHC1 = 1;
    Record(0).ClassVuotAi().chkDHC2 = 1;
    Client(0).SetParty(0);
    for (std::size_t m = 0; m < 2; ++m) {
        for (const int row : {2, 25, 27}) {
            Place(m, Name(1, row), row == 2 ? 0 : 6);
        }
    }
    const auto beta = [&](std::size_t m, std::int32_t t) {
        return Once(m, t, [&] { Vuot().HoTroVuotAiDHCBeta(Index(m), W(m), P(m), 0, 0); });
    };
    EXPECT_EQ(beta(0, 1000), Lines{"party"});
    EXPECT_EQ(beta(0, 2000), Lines{});

    for (std::size_t m = 0; m < 2; ++m) {
        Client(m).SetMap(kDungeon, 52000, 104000);
    }
    world->Sync();
    EXPECT_EQ(beta(0, 1000), Lines{"walk 53190,104154"});
    EXPECT_EQ(beta(1, 1000), Lines{"walk 52617,104226"});
    EXPECT_EQ(fight.Take(), (Lines{"buff 0", "buff 0"}));
    EXPECT_EQ(Stage(0), 1);
    EXPECT_EQ(Stage(1), 1);

    Show(0, Name(1, 25));  // only the key character sees the scout
    EXPECT_EQ(beta(0, 3000), (Lines{"walk 53190,104154", Click(0, Name(1, 25))}));
    EXPECT_EQ(Stage(0), 2);
    EXPECT_EQ(beta(1, 3000), Lines{"walk 52617,104226"});
    EXPECT_EQ(Stage(1), 1);
    fight.Take();

    Hide(0, Name(1, 25));
    for (std::size_t m = 0; m < 2; ++m) {
        Show(m, Name(1, 2));  // the jailer: both fight it
    }
    EXPECT_EQ(beta(0, 6000), Lines{"walk 53939,102918"});
    EXPECT_EQ(beta(1, 7000), Lines{});
    EXPECT_EQ(fight.Take(),
              (Lines{"buff 0", "fight " + Name(1, 2) + " 3 0", "buff 0", "fight " + Name(1, 2) + " 3 0"}));
    EXPECT_EQ(Stage(0), 4);
    EXPECT_EQ(Stage(1), 4);

    Hide(0, Name(1, 2));
    Show(0, Name(1, 27));  // the patrol: stage 8, the key counts and talks
    EXPECT_EQ(beta(0, 1000), Lines{Click(0, Name(1, 27))});
    EXPECT_EQ(beta(0, 2000), Lines{Click(0, Name(1, 27))});
    EXPECT_EQ(Stage(0), 8);
    EXPECT_EQ(Patrol(0), 200);
    EXPECT_EQ(Patrol(1), 0);

    // Out of the dungeon: both counters back to 0 on the first call.
    TravelTo(0, 500, 52000, 104000);
    beta(0, 3000);
    EXPECT_EQ(Stage(0), 0);
    EXPECT_EQ(Patrol(0), 0);
    EXPECT_EQ(Stage(1), 4);  // the other member's own stage stays until it leaves
}

TEST_P(DungeonTest, TheEntryRunsItsPartsInOrderWithZeros) {
    struct Case {
        const char* what;
        std::int32_t map;
        std::size_t member;
        Lines calls;
    };
    const Case cases[] = {
        {"inside, the key character", kDungeon, 0, {"DHCVuotAiDT 0 0", "DHCVuotAiXuLy 0 0", "DHCVuotAi 0 0"}},
        {"inside, another member", kDungeon, 1, {"DHCVuotAiXuLy 0 0", "DHCVuotAi 0 0"}},
        {"outside", 500, 0, {"DHCNgoaiAi 0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.map);
        Lines log;
        RecordingVuot vuot(log, false, *context, *list, combat->Actions(), fight, combat->ObjDotPhaoClss(),
                           PkNew(), automations->ObjAutoGiaNhap());
        vuot.HoTroVuotAiDHCBeta(Index(c.member), W(c.member), P(c.member), 5, 6);
        EXPECT_EQ(log, c.calls);
    }
}

TEST_P(DungeonTest, TheNmkDungeonSupportIsAskedForWithOne) {
    for (const std::int32_t map : {kDungeon, 500}) {
        SCOPED_TRACE(map);
        Start(map, 0, combattest::RouteCode("NMK"));
        auto& v = Record(1).ClassVuotAi();
        v.chkDHC9 = 1;
        v.cbDHC10 = 3;
        Lines log;
        RecordingVuot vuot(log, true, *context, *list, combat->Actions(), fight, combat->ObjDotPhaoClss(),
                           PkNew(), automations->ObjAutoGiaNhap());
        vuot.HoTroVuotAiDHCBeta(Index(1), W(1), P(1), 0, 0);
        EXPECT_EQ(log.back(), "NMKHotroVuotAi 1");
    }
}

}  // namespace
