// A simulated client with its hook component, a one-character roster and the global tables: the
// partner of the dialog, object-search and inventory action tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "builds/edition.h"
#include "gameaccess/game_access.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_value_writer.h"
#include "settings/global_tables.h"
#include "settings/records.h"
#include "sim/hook_component.h"
#include "sim/sim_client_host.h"

namespace testing_actions {

// The roster character, as the last state refresh left it.
class FakeCharacter final : public gameaccess::RosterCharacter {
  public:
    // Public fields that the tests set directly; each override below returns one of them
    // unchanged.
    core::GameText name;
    gameaccess::GameAddress blockNV = 0;
    std::int32_t x = 0, y = 0, map = 0, state = 0;
    std::int32_t interval = 1000;
    platform::WindowId hwnd{};
    platform::ProcessHandle process{};
    std::int32_t hp = 0, mp = 0, tanThu = 0;
    settings::FunctionCls function;
    settings::Fun2ZK fun2;

    core::GameText NampPlr() const override { return name; }
    gameaccess::GameAddress BlockNV() const override { return blockNV; }
    std::int32_t NhanVatToadoX() const override { return x; }
    std::int32_t NhanVatToaDoY() const override { return y; }
    std::int32_t NhanVatMapHT() const override { return map; }
    std::int32_t NhanVatTrangThai() const override { return state; }
    std::int32_t TimerInterval() const override { return interval; }
    platform::WindowId Hwnd() const override { return hwnd; }
    platform::ProcessHandle hpro() const override { return process; }
    std::int32_t NhanVatHP() const override { return hp; }
    std::int32_t NhanVatMP() const override { return mp; }
    std::int32_t Tasktanthu() const override { return tanThu; }
    settings::FunctionCls& Function() override { return function; }
    settings::Fun2ZK& Fun2() override { return fun2; }
};

class FakeRoster final : public gameaccess::Roster {
  public:
    // The roster does not own these pointers; Start points it at the fixture's own me.
    std::vector<FakeCharacter*> characters;
    std::int32_t Count() const override { return static_cast<std::int32_t>(characters.size()); }
    // Indices are 1-based: 1 to Count map to characters[0] to characters[Count - 1], and any other
    // index gives nullptr.
    gameaccess::RosterCharacter* Item(std::int32_t index) override {
        if (index < 1 || index > Count()) {
            return nullptr;
        }
        return characters[static_cast<std::size_t>(index - 1)];
    }
};

class ActionTest : public testing::Test {
  protected:
    // The global settings are loaded with their defaults before any test body runs.
    ActionTest() { settings::LoadCauHinhMacDinh(globals); }

    // Starts the client of `scenario` and copies its character into the roster record.
    void Start(sim::Scenario scenario) {
        process = std::make_unique<sim::SimClientProcess>(desk, std::move(scenario));
        ASSERT_TRUE(process->Client().Ready());
        // The hook reads the same edition table that game uses, and it must exist before the
        // client is given its address as the sink.
        hook = std::make_unique<sim::HookComponent>(edition.table);
        process->Client().SetHookSink(hook.get());
        hpro = desk.Open(process->Pid(), platform::kProcessAllAccess);
        window = process->Window();
        // Refresh runs before the roster points at me, so me already holds the client's state when
        // the roster is first read.
        Refresh();
        roster.characters = {&me};
    }

    // What the state refresh would copy from the client.
    void Refresh() {
        // Only the name, blockNV, position, map and state are copied; hp, mp and the other fields
        // keep whatever the test set.
        const auto& c = Client().State().character;
        me.name = c.name;
        me.blockNV = Client().Addresses().blockNV;
        me.x = c.x;
        me.y = c.y;
        me.map = c.map;
        me.state = c.state;
    }

    // Delivers what was posted and lets the client pump once.
    void Pump() { desk.AdvanceTime(std::chrono::milliseconds(sim::SimClient::kPumpIntervalMs)); }

    sim::SimClient& Client() { return process->Client(); }
    sim::HookComponent& Hook() { return *hook; }
    const std::vector<sim::HookCall>& Commands() const { return hook->Commands(); }

    // The fixture runs against the 2020 edition, and both the hook and game use its table.
    const builds::EditionConfig& edition = builds::Edition2020();
    platform::sim::SimDesktop desk;
    platform::sim::SimValueWriter writer{desk};
    settings::GlobalSettings globals;
    gameaccess::GameActionState state;
    FakeCharacter me;
    FakeRoster roster;
    // Members are initialised in declaration order, so game comes after every member it is handed:
    // the desktop, the edition and the addresses of roster, globals, state and writer.
    gameaccess::GameAccess game{desk, desk, edition, edition.table, &roster, &globals, &state, &writer};
    // hook is declared before process, so process is destroyed first and the client never outlives
    // the sink it was given.
    std::unique_ptr<sim::HookComponent> hook;
    std::unique_ptr<sim::SimClientProcess> process;
    platform::ProcessHandle hpro;
    platform::WindowId window;
};

}  // namespace testing_actions
