// The simulated client's hook component: each command the automations rely on changes the
// client's state and memory as the game would, and lands in the command log.
#include "sim/hook_component.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "builds/edition.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_client_host.h"

namespace {

using gameaccess::MaHook;

// The case table's lambdas take the fixture by reference and reach its members, so everything here
// is public.
class HookComponentTest : public testing::Test {
  public:  // the case table's checks reach the fixture
    // Each call builds a fresh client, so one fixture can run many cases. The process is replaced
    // before the hook component, so the old client, which holds the old sink, is gone before that
    // sink is freed.
    void Start(std::uint8_t mounted, std::uint8_t state) {
        sim::Scenario s;
        s.edition = builds::Edition::Quorlin2023;
        s.character.name = "Hero";
        s.character.map = 6000;
        s.character.x = 1000;
        s.character.y = 1000;
        s.character.hp = 10;
        s.character.maxHp = 900;
        s.character.mounted = mounted;
        s.character.state = state;
        // One item with count 2; the "use item" case expects it to drop to 1.
        s.items = {
            {.cell = 4, .place = 2, .index = 1, .first = 3, .second = 1, .name = "Potion", .count = 2}};
        process = std::make_unique<sim::SimClientProcess>(desk, std::move(s));
        hooks = std::make_unique<sim::HookComponent>(edition.table);
        // The return-to-town and revive checks read map 100 and x 45979 from these values.
        hooks->SetTown(100, 45979, 94111);
        process->Client().SetHookSink(hooks.get());
        // The handle is opened after the process exists, and the readers and some senders use it.
        hpro = desk.Open(process->Pid(), platform::kProcessAllAccess);
    }
    // Simulated time moves by whole pump intervals, so Pump(10) lets ten pumps run.
    void Pump(int times = 1) {
        desk.AdvanceTime(std::chrono::milliseconds(times * sim::SimClient::kPumpIntervalMs));
    }

    // Members initialise in declaration order, so edition is bound before game is built from it.
    const builds::EditionConfig& edition = builds::Edition2023();
    platform::sim::SimDesktop desk;
    gameaccess::GameAccess game{desk, desk, edition, edition.table};
    std::unique_ptr<sim::HookComponent> hooks;
    std::unique_ptr<sim::SimClientProcess> process;
    platform::ProcessHandle hpro;
};

// Each case starts a client, sends through the real gameaccess sender and pumps once so the post
// is handled. It expects exactly one logged command with the given code, then runs the case's
// checks. Revive starts from state 5 and must end on map 100 with HP at its 900 maximum; return to
// town moves the character but keeps HP at 10.
TEST_F(HookComponentTest, CommandsChangeTheClient) {
    struct Case {
        const char* name;
        std::uint8_t mounted, state;
        std::function<void(HookComponentTest&)> send;
        MaHook logged;
        std::function<void(HookComponentTest&)> check;
    };
    const Case cases[] = {
        {"mount", 0, 0, [](auto& f) { gameaccess::LenNgua(f.game, f.process->Window(), f.hpro); },
         MaHook::CallNgua,
         [](auto& f) {
             const auto c = gameaccess::ClientOf(f.desk, f.hpro, f.edition);
             EXPECT_EQ(gameaccess::DocTrenNgua(c, gameaccess::DocBlockNV(c)), 1);
         }},
        {"dismount", 1, 0, [](auto& f) { gameaccess::XuongNgua(f.game, f.process->Window(), f.hpro); },
         MaHook::CallNgua,
         [](auto& f) {
             const auto c = gameaccess::ClientOf(f.desk, f.hpro, f.edition);
             EXPECT_EQ(gameaccess::DocTrenNgua(c, gameaccess::DocBlockNV(c)), 0);
         }},
        {"return to town", 0, 0,
         [](auto& f) { gameaccess::HookVeThanh(f.game, f.process->Window(), f.hpro); }, MaHook::CallVeThanh,
         [](auto& f) {
             const auto c = gameaccess::ClientOf(f.desk, f.hpro, f.edition);
             EXPECT_EQ(gameaccess::DocMapHienTai(c), 100);
             EXPECT_EQ(gameaccess::DocToaDoX(c), 45979);
             EXPECT_EQ(gameaccess::DocHP(c), 10);
         }},
        {"revive", 0, 5, [](auto& f) { gameaccess::HookHoiSinh(f.game, f.process->Window(), f.hpro); },
         MaHook::CallHoiSinh,
         [](auto& f) {
             const auto c = gameaccess::ClientOf(f.desk, f.hpro, f.edition);
             EXPECT_EQ(gameaccess::DocMapHienTai(c), 100);
             EXPECT_EQ(gameaccess::DocHP(c), 900);
             EXPECT_EQ(f.process->Client().State().character.state, 0);
         }},
        {"use item", 0, 0, [](auto& f) { gameaccess::HookSuDungVatPham(f.game, f.process->Window(), 1, 3); },
         MaHook::CallSuDungVatPham,
         [](auto& f) { EXPECT_EQ(f.process->Client().State().items[0].count, 1); }},
        {"script line kept as text", 0, 0,
         [](auto& f) { gameaccess::HookChayScript(f.game, f.process->Window(), "PickNearest()"); },
         MaHook::CallChayScript,
         [](auto& f) { EXPECT_EQ(f.hooks->Scripts(), (std::vector<core::GameText>{"PickNearest()"})); }},
        {"walk over later pumps", 0, 0,
         [](auto& f) { gameaccess::HookDiChuyen(f.game, f.process->Window(), 1030, 1040, f.hpro); },
         MaHook::CallDiChuyen,
         [](auto& f) {
             EXPECT_TRUE(f.hooks->Destination());
             f.Pump(10);
             EXPECT_FALSE(f.hooks->Destination());
             EXPECT_EQ(f.process->Client().State().character.x, 1030);
             EXPECT_EQ(f.process->Client().State().character.y, 1040);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.mounted, c.state);
        c.send(*this);
        Pump();
        // An ASSERT failure returns from the whole test, so later cases do not run after it.
        ASSERT_EQ(hooks->Commands().size(), 1u);
        EXPECT_EQ(hooks->Commands()[0].code, c.logged);
        c.check(*this);
        // The client's own log holds the decoded line.
        bool logged = false;
        // The whole client log is scanned, and any Command entry whose line matches the formatted
        // call satisfies the check.
        for (const auto& e : process->Client().Log()) {
            logged = logged || (e.kind == sim::ClientEvent::Kind::Command &&
                                e.Line() == "command " + sim::FormatHookCall(hooks->Commands()[0]));
        }
        EXPECT_TRUE(logged);
    }
}

// hookId 500 is the character's own object id, and the scenario links skill 83 to Buff6 and skill
// 85 to Buff5. A cast of 83 on object 600, or of unlisted skill 87 on 500, raises nothing. Only 83
// on 500 raises Buff6, and Buff5 stays 0. Skills are sent as level * 65536 + skill.
TEST_F(HookComponentTest, ASelfCastOfAListedBuffRaisesItsFlag) {
    sim::Scenario s;
    s.edition = builds::Edition::Quorlin2023;
    s.character.name = "Hero";
    s.character.hookId = 500;
    s.buffs = {{83, "DiaChiTrangThaiBuff6"}, {85, "DiaChiTrangThaiBuff5"}};
    process = std::make_unique<sim::SimClientProcess>(desk, std::move(s));
    hooks = std::make_unique<sim::HookComponent>(edition.table);
    process->Client().SetHookSink(hooks.get());
    const auto flag = [&](std::uint32_t address) { return process->Client().Get32(address); };
    const auto w = process->Window();
    gameaccess::HookSkillDoiTuong(game, w, 600, 83 + 9 * 65536, 0);  // on another object
    gameaccess::HookSkillDoiTuong(game, w, 500, 87 + 6 * 65536, 0);  // not listed
    Pump();
    EXPECT_EQ(flag(edition.table.DiaChiTrangThaiBuff6), 0u);
    gameaccess::HookSkillDoiTuong(game, w, 500, 83 + 9 * 65536, 0);
    Pump();
    EXPECT_EQ(flag(edition.table.DiaChiTrangThaiBuff6), 1u);
    EXPECT_EQ(flag(edition.table.DiaChiTrangThaiBuff5), 0u);
}

// The first post carries an argument, which is not counted as dropped. The second is a call post
// whose address is HamNgua + 4, matching no routine. So no command is logged, Dropped is 1 and the
// character stays unmounted.
TEST_F(HookComponentTest, ACallToAnotherAddressDoesNothing) {
    Start(0, 0);
    desk.PostMessage(process->Window(), gameaccess::HookMessage, 2, 5);
    desk.PostMessage(process->Window(), gameaccess::HookMessage, 16, edition.table.HamNgua + 4);
    Pump();
    EXPECT_TRUE(hooks->Commands().empty());
    EXPECT_EQ(hooks->Dropped(), 1u);
    EXPECT_EQ(process->Client().State().character.mounted, 0);
}

}  // namespace
