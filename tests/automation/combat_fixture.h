// The roster fixture with the real tick routines, a recording value writer, a simulated mouse and
// a hook component in every attached client.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/combat/dot_phao_clss.h"
#include "platform/sim/sim_desktop_input.h"
#include "platform/sim/sim_value_writer.h"
#include "sim/hook_component.h"
#include "sim/sim_client_host.h"
#include "tests/roster/roster_fixture.h"

namespace combattest {

class CombatFixture : public rostertest::RosterFixture {
  protected:
    explicit CombatFixture(const builds::EditionConfig& edition = builds::Edition2020())
        : RosterFixture(edition), writer(desk), input(desk) {
        context->platform.valueWriter = &writer;
        context->platform.input = &input;
        context->platform = readCache.Serve(context->platform);  // the writer's writes too
        combat = std::make_unique<automation::combat::CombatAutomations>(*context, *list);
        context->automations = combat.get();
    }

    automation::combat::DotPhaoClss& DotPhao() { return combat->ObjDotPhaoClss(); }
    automation::combat::AutoPKFight& PKFight() { return combat->ObjAutoPKFight(); }

    // A client of this fixture's edition, attached by the roster (record 1 when it is the first).
    sim::SimClientProcess& Attach(sim::Scenario scenario) {
        scenario.edition = m_edition.edition;
        clients.push_back(std::make_unique<sim::SimClientProcess>(desk, std::move(scenario)));
        hooks.push_back(std::make_unique<sim::HookComponent>(table));
        clients.back()->Client().SetHookSink(hooks.back().get());
        list->Setenable(true);
        desk.AdvanceTime(std::chrono::milliseconds(1000));
        return *clients.back();
    }

    // The main-list row of an attached client, 0 when the roster has no record for it.
    std::int32_t RowOf(const sim::SimClientProcess& client) const {
        for (int i = 1; i <= list->count(); ++i) {
            if (const auto r = list->Item(i); r && r->Hwnd == client.Window()) {
                return i;
            }
        }
        return 0;
    }

    // The hook component of an attached client, and the commands it decoded, in order.
    sim::HookComponent& Hook(const sim::SimClientProcess& client) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (clients[i].get() == &client) {
                return *hooks[i];
            }
        }
        throw std::logic_error("not a client of this fixture");
    }
    const std::vector<sim::HookCall>& Commands(const sim::SimClientProcess& client) {
        return Hook(client).Commands();
    }

    // Delivers what was posted and lets the clients pump once, without reaching a state tick.
    void Pump() { desk.AdvanceTime(std::chrono::milliseconds(sim::SimClient::kPumpIntervalMs)); }

    // The values written at one table address, in order.
    std::vector<std::uint32_t> WritesAt(std::uint32_t address) const {
        std::vector<std::uint32_t> values;
        for (const auto& w : writer.Writes()) {
            if (w.address == address) {
                values.push_back(w.value);
            }
        }
        return values;
    }

    // The ids written as the target, in order.
    std::vector<std::int32_t> TargetIdsWritten() const {
        std::vector<std::int32_t> ids;
        for (const auto v : WritesAt(table.DiaChiMucTieu)) {
            ids.push_back(static_cast<std::int32_t>(v));
        }
        return ids;
    }

    platform::sim::SimValueWriter writer;
    platform::sim::SimDesktopInput input;
    std::unique_ptr<automation::combat::CombatAutomations> combat;
    std::vector<std::unique_ptr<sim::HookComponent>> hooks;  // one a client, in the same order; outlive them
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
};

// The same fixture for each edition, as a parameter.
class EditionCombatFixture : public CombatFixture, public testing::WithParamInterface<builds::Edition> {
  protected:
    EditionCombatFixture()
        : CombatFixture(GetParam() == builds::Edition::Quorlin2023 ? builds::Edition2023()
                                                                   : builds::Edition2020()) {}
};

inline std::string EditionName(const testing::TestParamInfo<builds::Edition>& info) {
    return info.param == builds::Edition::Quorlin2023 ? "Quorlin2023" : "Quorlin2020";
}

#define QUORLIN_FOR_BOTH_EDITIONS(suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Editions, suite,                                                             \
                             testing::Values(builds::Edition::Quorlin2020, builds::Edition::Quorlin2023), \
                             combattest::EditionName)

inline sim::Scenario Character(std::string name, std::int32_t x, std::int32_t y) {
    sim::Scenario s;
    s.character.name = std::move(name);
    s.character.serverName = "Server";
    s.character.hp = 100;
    s.character.maxHp = 100;
    s.character.map = 100;
    s.character.x = x;
    s.character.y = y;
    s.character.anchorX = x;
    s.character.anchorY = y;
    return s;
}

}  // namespace combattest
