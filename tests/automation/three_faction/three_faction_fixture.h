// The three-faction world: the travel world with the quest NPCs, scripture keepers and crossings
// of the faction maps, the character's automation timer at 1000 ms, and a recorder in place of
// the fight routines, so a test sees which fight was asked for and with what.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameaccess/character_readers.h"
#include "gameaccess/inventory_actions.h"
#include "settings/global_tables.h"
#include "settings/records.h"
#include "tests/automation/recording_fight.h"
#include "tests/automation/travel/travel_fixture.h"

namespace threefactiontest {

using fighttest::RecordingFight;

class ThreeFactionFixture : public traveltest::TravelFixture {
  protected:
    ThreeFactionFixture() { Zk3phe().Wire(DangKy2(), fight); }

    // The three-faction world with the character on `map` at (x, y).
    static sim::Scenario Region(std::int32_t map, std::int32_t x, std::int32_t y) {
        return WorldOf({"/sim/travel_world.scn", "/sim/three_faction_world.scn"}, map, x, y);
    }

    // Attaches the client, finds its record and runs its automation timer at 1000 ms, whose
    // interval the walking and dwell clocks add.
    void Begin(sim::Scenario s) {
        Start(std::move(s));
        if (record) {
            record->SELFTIMER().SetInterval(kInterval);
        }
    }

    // Lets the client go and the roster drop it, for the next case of a table.
    void Next() {
        clients.clear();
        hooks.clear();
        desk.AdvanceTime(std::chrono::milliseconds(1000));
    }

    settings::FunctionCls& F() { return record->FunctionCls(); }
    settings::GlobalSettings& Globals() { return context->globals; }
    // The task capital the game holds at OffKinhThu3Phe.
    void SetTask(std::int32_t capital) {
        client->Client().SetStat(table.OffKinhThu3Phe, static_cast<std::uint32_t>(capital), 4);
    }
    std::int32_t TaskHeld() { return gameaccess::DocTheoKieu(Game().Client(P()), table.OffKinhThu3Phe, 0); }
    std::int16_t Scriptures() { return gameaccess::DemSoLuongItem(Game(), P(), "Kim Cang Kinh"); }
    gameaccess::GameAccess Game() { return combat->Actions().Game(); }

    // One call at TimeAuto `timeAuto`: the commands it caused and the fight calls it made.
    struct Call {
        std::vector<std::string> commands;
        std::vector<std::string> fights;
    };
    Call OnceWithFights(std::int32_t timeAuto, const std::function<void()>& call) {
        fight.calls.clear();
        Call c;
        c.commands = Once(timeAuto, call);
        c.fights = fight.calls;
        return c;
    }

    static constexpr std::int32_t kInterval = 1000;
    RecordingFight fight;
};

}  // namespace threefactiontest
