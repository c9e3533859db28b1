// The game actions as the combat classes reach them: the roster's rows, the context's services
// and the one action state of the program.
#include <gtest/gtest.h>

#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "roster/game_action_access.h"
#include "tests/automation/combat_fixture.h"

namespace {

class GameActionAccessTest : public combattest::EditionCombatFixture {};
QUORLIN_FOR_BOTH_EDITIONS(GameActionAccessTest);

TEST_P(GameActionAccessTest, ActionsSeeTheRosterTheServicesAndTheProgramState) {
    auto s = combattest::Character("Hero", 1000, 1000);
    auto& o = s.AddObject(8, "Stone");
    o.x = 1234;
    o.y = 4321;
    auto& client = Attach(s);
    const auto record = list->Item(1);
    ASSERT_TRUE(record);
    roster::GameActionAccess access(*context, *list);

    const auto game = access.Game();
    ASSERT_NE(game.Character(1), nullptr);
    EXPECT_EQ(game.Character(1)->NampPlr(), "Hero");
    EXPECT_EQ(game.Character(1)->BlockNV(), static_cast<gameaccess::GameAddress>(record->BlockNV));
    EXPECT_EQ(game.Character(2), nullptr);
    EXPECT_EQ(game.Character(0), nullptr);
    EXPECT_EQ(game.globals, &globals);
    EXPECT_EQ(game.valueWriter,
              context->platform.valueWriter);  // the fixture's writer, through the read cache
    EXPECT_NE(game.valueWriter, nullptr);

    // A found point lands in the context's state, which every later access shares.
    EXPECT_TRUE(gameaccess::TimDoiTuong(game, client.Window(), record->hpro, "Sto", 0, 27));
    EXPECT_EQ(context->actionState.ToaDoXTimThay, 1234);
    EXPECT_EQ(context->actionState.ToaDoYTimThay, 4321);
    EXPECT_EQ(access.Game().state, &context->actionState);

    // A hook command reaches the client's component decoded.
    gameaccess::HookLatBai(game, client.Window(), 3);
    Pump();
    ASSERT_EQ(Commands(client).size(), 1u);
    EXPECT_EQ(Commands(client)[0].code, gameaccess::MaHook::CallLatBai);
    EXPECT_EQ(Commands(client)[0].ArgOr0(2), 3 * 65536 + 11);

    // Built afresh: a service replaced after construction is the one used.
    platform::sim::SimValueWriter other(desk);
    context->platform.valueWriter = &other;
    EXPECT_EQ(access.Game().valueWriter, &other);
    context->platform.valueWriter = &writer;
}

}  // namespace
