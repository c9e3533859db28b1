// The party world: members listed in one another's object tables as players, the effects of
// casts on a member's own client, a member's death; and the client pieces it stands on (objects
// added at run time, the second block's route, HP at the login screens, whole-Long states).
#include "sim/party_world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "platform/sim/sim_desktop.h"

namespace {

using namespace core::literals;

// Every member starts with HP 300/1000, MP 200/900 and y 1000, so the checks can tell healed or
// refilled values from untouched ones.
sim::Scenario Member(builds::Edition edition,
                     std::string_view name,
                     std::int32_t map,
                     std::int32_t x,
                     std::int32_t pk) {
    sim::Scenario s;
    s.edition = edition;
    s.character.name = core::GameText(name);
    s.character.hp = 300;
    s.character.maxHp = 1000;
    s.character.mp = 200;
    s.character.maxMp = 900;
    s.character.map = map;
    s.character.x = x;
    s.character.y = 1000;
    s.character.pk = pk;
    return s;
}

// Each test runs once per edition, and the fixture picks the matching config from the parameter.
class PartyWorld : public testing::TestWithParam<builds::Edition> {
  protected:
    // Four members: three on map 100 (one titled), one on map 200.
    void SetUp() override {
        // The titled name goes through _vn into game encoding; Seen turns it back with ToUtf8, so
        // the expectations are in UTF-8. Rogue stands 4000 from the others yet is still listed
        // below, so the default world lists a whole map regardless of that distance.
        Add(Member(GetParam(), "Tiêu*Healer"_vn, 100, 1000, 300));
        Add(Member(GetParam(), "Tank", 100, 1300, 300));
        Add(Member(GetParam(), "Rogue", 100, 1000 + 4000, 0));
        Add(Member(GetParam(), "Far", 200, 1000, 300));
    }
    // On failure, the world's effect log is printed to show which casts arrived.
    void TearDown() override {
        if (HasFailure()) {
            for (const auto& e : world->Effects()) {
                std::cout << "  " << e.Line() << "\n";
            }
        }
    }
    // Members are numbered in the order added, and IdOf, SlotOf, C and Cast index by that number.
    // Each hook component is pushed before its process, so it is destroyed after it.
    void Add(sim::Scenario s) {
        hooks.push_back(std::make_unique<sim::HookComponent>(edition.table));
        processes.push_back(std::make_unique<sim::SimClientProcess>(desk, std::move(s)));
        handles.push_back(desk.Open(processes.back()->Pid(), platform::kProcessAllAccess));
        world->Join(*processes.back(), *hooks.back());
    }
    // A new world without members.
    void Reset() {
        world.reset();
        processes.clear();
        hooks.clear();
        handles.clear();
        world = std::make_unique<sim::SimPartyWorld>();
    }
    void Pump() { desk.AdvanceTime(std::chrono::milliseconds(sim::SimClient::kPumpIntervalMs)); }
    gameaccess::GameClient C(std::size_t m) { return gameaccess::ClientOf(desk, handles[m], edition); }
    // What member m's table lists, in slot order: "raw name/id/class/state/pk class/x".
    std::vector<std::string> Seen(std::size_t m) {
        std::vector<std::string> lines;
        const auto c = C(m);
        for (std::int32_t k = 4; k <= 1024; k += 4) {
            const auto o = gameaccess::DocDiaChiDoiTuong(c, k);
            if (o == 0) {
                continue;
            }
            lines.push_back(core::tcvn3::ToUtf8(gameaccess::DocTenDoiTuongTho(c, o)) + "/" +
                            std::to_string(gameaccess::DocMaHookDoiTuong(c, o)) + "/" +
                            std::to_string(gameaccess::DocKieuDoiTuong(c, o).value) + "/" +
                            std::to_string(gameaccess::DocTrangThaiDoiTuong(c, o)) + "/" +
                            std::to_string(gameaccess::DocPK(c, o)) + "/" +
                            std::to_string(gameaccess::DocToaDoXDoiTuong(c, o)));
        }
        return lines;
    }
    // The pk column holds the class HangPK gives, not the raw pk value.
    static std::string Pk300() { return std::to_string(gameaccess::HangPK(300)); }
    static std::string Pk0() { return std::to_string(gameaccess::HangPK(0)); }
    std::string Id(std::size_t m) const { return std::to_string(world->IdOf(m)); }
    // Member `from` casts (skill, level) on member `to`'s id.
    void Cast(std::size_t from, std::size_t to, std::int32_t skill, std::int32_t level) {
        gameaccess::HookSkillDoiTuong(game, processes[from]->Window(), world->IdOf(to), level * 65536 + skill,
                                      0);
        Pump();
    }

    const builds::EditionConfig& edition =
        GetParam() == builds::Edition::Quorlin2023 ? builds::Edition2023() : builds::Edition2020();
    platform::sim::SimDesktop desk;
    gameaccess::GameAccess game{desk, desk, edition, edition.table};
    std::vector<std::unique_ptr<sim::HookComponent>> hooks;  // outlive their clients
    std::vector<std::unique_ptr<sim::SimClientProcess>> processes;
    std::vector<platform::ProcessHandle> handles;
    std::unique_ptr<sim::SimPartyWorld> world = std::make_unique<sim::SimPartyWorld>();  // goes first
};

// On map 100, each member lists all three, itself included, each with class 5 and state 0. Far,
// alone on map 200, lists only itself.
TEST_P(PartyWorld, MembersOnOneMapListOneAnotherAndThemselves) {
    const std::vector<std::string> onMap100 = {
        "Tiêu*Healer/" + Id(0) + "/5/0/" + Pk300() + "/1000",
        "Tank/" + Id(1) + "/5/0/" + Pk300() + "/1300",
        "Rogue/" + Id(2) + "/5/0/" + Pk0() + "/5000",
    };
    for (std::size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(Seen(m), onMap100) << "member " << m;
    }
    EXPECT_EQ(Seen(3), std::vector<std::string>{"Far/" + Id(3) + "/5/0/" + Pk300() + "/1000"});
    // Each member's own object carries its id, so a cast on itself reaches it.
    EXPECT_EQ(gameaccess::DocMaHookDoiTuong(C(1), gameaccess::DocBlockNV(C(1))), world->IdOf(1));

    // Leaving the map takes the mirrors along; a move shows at once.
    world->Member(1).SetMap(200, 1100, 1000);
    world->Member(2).SetPosition(1500, 1000);
    world->Sync();
    EXPECT_EQ(Seen(0), (std::vector<std::string>{"Tiêu*Healer/" + Id(0) + "/5/0/" + Pk300() + "/1000",
                                                 "Rogue/" + Id(2) + "/5/0/" + Pk0() + "/1500"}));
    EXPECT_EQ(Seen(3), (std::vector<std::string>{"Tank/" + Id(1) + "/5/0/" + Pk300() + "/1100",
                                                 "Far/" + Id(3) + "/5/0/" + Pk300() + "/1000"}));
    // A member at its login screens is listed nowhere, itself included.
    world->Member(2).Disconnect(3);
    Pump();
    EXPECT_EQ(Seen(0), std::vector<std::string>{"Tiêu*Healer/" + Id(0) + "/5/0/" + Pk300() + "/1000"});
    EXPECT_TRUE(Seen(2).empty());
}

// A second world over fresh clients on map 300, members seeing one another within 500 and not
// themselves: what each member's object table lists, raw names in slot order.
std::vector<std::string> SeenInANarrowWorld(platform::sim::SimDesktop& desk,
                                            builds::Edition edition,
                                            const std::vector<std::pair<std::string, std::int32_t>>& seats) {
    const auto& config =
        edition == builds::Edition::Quorlin2023 ? builds::Edition2023() : builds::Edition2020();
    std::vector<std::unique_ptr<sim::HookComponent>> hs;
    std::vector<std::unique_ptr<sim::SimClientProcess>> ps;
    sim::SimPartyWorld narrow({.viewRange = 500, .seeSelf = false});
    for (const auto& [name, x] : seats) {
        ps.push_back(std::make_unique<sim::SimClientProcess>(desk, Member(edition, name, 300, x, 0)));
        hs.push_back(std::make_unique<sim::HookComponent>(config.table));
        narrow.Join(*ps.back(), *hs.back());
    }
    std::vector<std::string> seen;
    for (const auto& p : ps) {
        const auto c = gameaccess::ClientOf(desk, desk.Open(p->Pid(), platform::kProcessAllAccess), config);
        std::string text;
        for (std::int32_t k = 4; k <= 1024; k += 4) {
            if (const auto o = gameaccess::DocDiaChiDoiTuong(c, k); o != 0) {
                text += core::tcvn3::ToUtf8(gameaccess::DocTenDoiTuongTho(c, o)) + ";";
            }
        }
        seen.push_back(text);
    }
    return seen;
}

// With range 500: M1000 sees M1400 at 400 but not M1600 at 600. M1400 sees both, at 400 and 200,
// and M1600 sees M1400 at 200.
TEST_P(PartyWorld, ViewRangeAndSelfListingAreOptions) {
    // The range counts from the viewer's own position.
    EXPECT_EQ(SeenInANarrowWorld(desk, GetParam(), {{"M1000", 1000}, {"M1400", 1400}, {"M1600", 1600}}),
              (std::vector<std::string>{"M1400;", "M1000;M1600;", "M1400;"}));
}

// LowNear lies exactly 500 from Low and they see each other, so the range is inclusive. High is
// about 4.29e9 from Low, a distance that does not fit in int32, yet it must see nobody and be seen
// by no one.
TEST_P(PartyWorld, MembersAcrossTheWholeCoordinateRangeSeeOnlyTheNearOnes) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(SeenInANarrowWorld(desk, GetParam(), {{"Low", kMin}, {"LowNear", kMin + 500}, {"High", kMax}}),
              (std::vector<std::string>{"LowNear;", "Low;", ""}));
}

// Each case rebuilds a two-member world with members 300 apart, so every effect reports distance
// 300. Heal 76 and revive 88 apply only to a target in the right state (alive for 76, dead for
// 88), and skill 84 applies to neither.
TEST_P(PartyWorld, CastsOfKnownSkillsChangeTheTargetsOwnClient) {
    struct Case {
        std::int32_t skill, level;
        bool dead;  // the target is dead when the cast arrives
        bool applied;
        std::string check;  // what changed in the target's client
    };
    const std::vector<Case> cases = {
        {76, 6, false, true, "hp"},
        {76, 6, true, false, "-"},
        {79, 6, false, true, "mp"},
        {81, 4, false, true, "DiaChiTrangThaiBuff2"},
        {87, 6, false, true, "DiaChiTrangThaiBuff3"},
        {86, 6, false, true, "DiaChiTrangThaiBuff4"},
        {85, 5, false, true, "DiaChiTrangThaiBuff5"},
        {83, 9, false, true, "DiaChiTrangThaiBuff6"},
        {357, 5, false, true, "DiaChiCoBaoVe2"},
        {362, 5, false, true, "DiaChiCoBaoVe3"},
        {359, 5, false, true, "DiaChiCoBaoVe1"},
        {1095, 1, false, true, "DiaChiBaoVeMGB"},
        {88, 7, true, true, "revive"},
        {88, 7, false, false, "-"},
        {84, 6, false, false, "-"},
    };
    // Finds the table entry by name and reads that flag from the target's client. An unknown name
    // gives -1, which fails the check.
    const auto flag = [&](std::string_view entry) {
        for (const auto& e : builds::kBangDiaChiGameEntries) {
            if (e.name == entry) {
                return gameaccess::CoDiaChi(C(1), edition.table.*(e.member));
            }
        }
        return -1;
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.skill));
        Reset();
        Add(Member(GetParam(), "Healer", 100, 1000, 0));
        Add(Member(GetParam(), "Tiêu*Tank"_vn, 100, 1300, 0));
        // Die sets HP to 0 and state 5 both in the target's second block and in its mirror in
        // member 0's table.
        if (k.dead) {
            world->Die(1);
            ASSERT_EQ(gameaccess::DocHP(C(1)), 0);
            ASSERT_EQ(gameaccess::DocTrangThaiDoiTuong(C(1), gameaccess::DocBlockNVVabo(C(1))), 5);
            ASSERT_EQ(
                gameaccess::DocTrangThaiDoiTuong(
                    C(0), gameaccess::DocDiaChiDoiTuong(C(0), static_cast<std::int32_t>(world->SlotOf(1)))),
                5);
        }
        Cast(0, 1, k.skill, k.level);
        ASSERT_EQ(world->Effects().size(), 1U);
        const auto& e = world->Effects()[0];
        EXPECT_EQ(e.target, std::optional<std::size_t>(1));
        EXPECT_EQ(e.skill, k.skill);
        EXPECT_EQ(e.level, k.level);
        EXPECT_EQ(e.distance, 300);
        EXPECT_EQ(e.applied, k.applied);
        // HP is 1000 after a heal or revive, stays 0 for a dead target that was not revived, and
        // otherwise stays at the starting 300.
        EXPECT_EQ(gameaccess::DocHP(C(1)), k.check == "hp" || k.check == "revive" ? 1000 : k.dead ? 0 : 300);
        EXPECT_EQ(gameaccess::DocMP(C(1)), k.check == "mp" ? 900 : 200);
        if (k.check.starts_with("DiaChi")) {
            EXPECT_EQ(flag(k.check), 1);
        }
        if (k.check == "revive") {
            // Both blocks of the member's own client, and its mirror in the healer's table.
            EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(C(1), gameaccess::DocBlockNV(C(1))), 0);
            EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(C(1), gameaccess::DocBlockNVVabo(C(1))), 0);
            EXPECT_EQ(
                gameaccess::DocTrangThaiDoiTuong(
                    C(0), gameaccess::DocDiaChiDoiTuong(C(0), static_cast<std::int32_t>(world->SlotOf(1)))),
                0);
        }
        // No other flag was raised.
        for (const auto* other :
             {"DiaChiTrangThaiBuff2", "DiaChiTrangThaiBuff6", "DiaChiCoBaoVe1", "DiaChiBaoVeMGB"}) {
            if (k.check != other &&
                !(k.check == "DiaChiCoBaoVe3" && std::string_view(other) == "DiaChiCoBaoVe2")) {
                EXPECT_EQ(flag(other), 0) << other;
            }
        }
    }
}

// The point cast from (1000, 1000) to (1300, 1400) is logged at distance 500, since 300 and 400
// make a 3-4-5 triangle. The cast on unknown id 4242 is logged at 0 and changes nothing, so the
// caster's HP stays 300.
TEST_P(PartyWorld, PointCastsAndCastsOnStrangersAreLoggedOnly) {
    gameaccess::HookSkillToaDo(game, processes[0]->Window(), 1300, 1400, 7 * 65536 + 1089, 0);
    Pump();
    gameaccess::HookSkillDoiTuong(game, processes[0]->Window(), 4242, 6 * 65536 + 76, 0);
    Pump();
    EXPECT_EQ(world->Effects().size(), 2U);
    EXPECT_EQ(world->Effects()[0].Line(), "0 -> point 1300,1400 skill 1089.7 at 500");
    EXPECT_EQ(world->Effects()[1].Line(), "0 -> id 4242 skill 76.6 at 0");
    EXPECT_EQ(gameaccess::DocHP(C(0)), 300);
}

// At login stage 3, MaxHP and HP read 0, and a SetHP(400) does not show. After Disconnect(1) they
// read 1000 and 400; after Disconnect(0), MaxHP reads 0 again.
TEST_P(PartyWorld, TheSecondBlockCarriesTheRouteAndTheLoginScreensHaveNoHP) {
    Reset();
    auto s = Member(GetParam(), "Healer", 100, 1000, 0);
    s.character.route = 0x3080202;  // NMK, low byte 2
    s.character.bodyType = 2;
    s.login.stage = 3;
    Add(std::move(s));
    const auto c = C(0);
    EXPECT_EQ(gameaccess::DocMonPhai(c, gameaccess::DocBlockNVVabo(c)), "NMK");
    EXPECT_EQ(gameaccess::DocHinhThe(c), 2);
    EXPECT_EQ(gameaccess::DocMaxHP(c), 0);
    EXPECT_EQ(gameaccess::DocHP(c), 0);
    world->Member(0).SetHP(400);  // at the login screens it only takes effect once in the game
    EXPECT_EQ(gameaccess::DocHP(c), 0);
    world->Member(0).Disconnect(1);
    EXPECT_EQ(gameaccess::DocMaxHP(c), 1000);
    EXPECT_EQ(gameaccess::DocHP(c), 400);
    world->Member(0).Disconnect(0);
    EXPECT_EQ(gameaccess::DocMaxHP(c), 0);
}

// state32 0x10005 does not fit in 16 bits. DocTrangThaiDoiTuong still gives 5, but
// DocTrangThaiDoiTuongSo gives nullopt until the state becomes 5. An update moves slot 40 to 44 at
// the same block address. Removal clears the slot and the hookId lookup. The next add reuses the
// freed block.
TEST_P(PartyWorld, ObjectsComeAndGoAtRunTime) {
    Reset();
    Add(Member(GetParam(), "Healer", 100, 1000, 0));
    auto& client = world->Member(0);
    const auto c = C(0);
    sim::SimObject wolf;
    wolf.slot = 40;
    wolf.name = "Wolf";
    wolf.hookId = 77;
    wolf.x = 1100;
    wolf.state32 = 0x10005;  // the whole Long, beyond 16 bits
    wolf.value524 = 3;
    const auto index = client.AddObject(wolf);
    const auto at = gameaccess::DocDiaChiDoiTuong(c, 40);
    ASSERT_NE(at, 0U);
    EXPECT_EQ(gameaccess::DocMaHookDoiTuong(c, at), 77);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(c, at), 5);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuongSo(c, at), std::nullopt);
    EXPECT_EQ(gameaccess::DocDoiTuongO524(c, at), 3);
    wolf.x = 1200;
    wolf.slot = 44;
    wolf.state32 = 5;
    client.UpdateObject(index, wolf);
    EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 40), 0U);
    EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 44), at);
    EXPECT_EQ(gameaccess::DocToaDoXDoiTuong(c, at), 1200);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuongSo(c, at), std::optional<std::int16_t>(5));
    EXPECT_EQ(client.FindObject(77), std::optional<std::size_t>(index));
    client.RemoveObject(index);
    EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 44), 0U);
    EXPECT_EQ(client.FindObject(77), std::nullopt);
    // The freed block serves the next object.
    wolf.hookId = 78;
    client.AddObject(wolf);
    EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 44), at);

    // The scenario keys of the same fields.
    const auto parsed = sim::ParseScenario("object slot=8 name=\"A\" state32=0x10005 v524=2\n");
    ASSERT_TRUE(parsed.scenario) << parsed.error;
    EXPECT_EQ(parsed.scenario->objects.at(0).state32, std::optional<std::uint32_t>(0x10005));
    EXPECT_EQ(parsed.scenario->objects.at(0).value524, 2);
}

// Each instantiation is named after its edition, so a failure names the edition.
INSTANTIATE_TEST_SUITE_P(Editions,
                         PartyWorld,
                         testing::Values(builds::Edition::Quorlin2020, builds::Edition::Quorlin2023),
                         [](const auto& info) {
                             return info.param == builds::Edition::Quorlin2023 ? "Quorlin2023"
                                                                               : "Quorlin2020";
                         });

}  // namespace
