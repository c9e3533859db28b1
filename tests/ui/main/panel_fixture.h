// The main window over simulated clients, for the tests of its handlers: a temporary program
// folder, a secret protector, and the program started with one client per scenario, each
// character's name set as the state refresh would read it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim_program.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"
#include "sim/hook_component.h"
#include "sim/sim_client_host.h"
#include "tests/settings/temp_folder.h"
#include "ui/main/dravik.h"
#include "ui/main/option_panel.h"

namespace uitest {

inline sim::Scenario Hero(std::string_view name, builds::Edition edition = builds::Edition::Quorlin2020) {
    sim::Scenario s;
    s.edition = edition;
    s.character.name = name;
    s.character.hp = 900;
    return s;
}

inline const char* const kNames[] = {"Alpha", "Bravo", "Charlie"};

class MainPanel : public ::testing::Test {
  protected:
    void Start(int clients,
               const builds::EditionConfig& edition = builds::Edition2020(),
               builds::Edition simEdition = builds::Edition::Quorlin2020) {
        std::vector<sim::Scenario> scenarios;
        for (int i = 0; i < clients; ++i) {
            scenarios.push_back(Hero(kNames[i], simEdition));
        }
        StartWith(scenarios, edition);
    }
    // One client per scenario, in row order; each row's name is its scenario's character name.
    void StartWith(const std::vector<sim::Scenario>& scenarios,
                   const builds::EditionConfig& edition = builds::Edition2020()) {
        for (const auto& s : scenarios) {
            procs.push_back(std::make_unique<sim::SimClientProcess>(desk, s));
        }
        files = std::make_unique<platform::sim::FolderFileStore>(folder.Path());
        program = std::make_unique<app::SimProgram>(desk, edition,
                                                    wrapFiles ? wrapFiles(*files) : files.get(), &secrets);
        program->Start();
        ASSERT_EQ(program->roster.count(), static_cast<int>(scenarios.size()));
        for (int i = 1; i <= program->roster.count(); ++i) {
            C(i).NampPlr = scenarios[static_cast<std::size_t>(i - 1)].character.name;
        }
        hooks.clear();
        for (auto& p : procs) {
            hooks.push_back(std::make_unique<sim::HookComponent>(program->table));
            p->Client().SetHookSink(hooks.back().get());
        }
    }
    // Runs `body` once for each edition, each time on a fresh program with `clients` clients.
    template <class Body>
    void InBothEditions(int clients, Body body) {
        struct Edition {
            const builds::EditionConfig& edition;
            builds::Edition sim;
        };
        for (const Edition& e : {Edition{builds::Edition2020(), builds::Edition::Quorlin2020},
                                 Edition{builds::Edition2023(), builds::Edition::Quorlin2023}}) {
            SCOPED_TRACE(e.edition.programName);
            hooks.clear();
            program.reset();
            procs.clear();
            Start(clients, e.edition, e.sim);
            body();
        }
    }
    // The hook commands the client of a scenario (0-based, in start order) carried out.
    const std::vector<sim::HookCall>& Commands(std::size_t client) { return hooks.at(client)->Commands(); }
    // Delivers what was posted and lets the clients pump once.
    void Pump() { desk.AdvanceTime(std::chrono::milliseconds(sim::SimClient::kPumpIntervalMs)); }
    ui::forms::Form& W() { return program->window.Form(); }
    roster::So2game& C(int row) { return *program->roster.Item(row); }
    ui::forms::ListView& List() { return W().Get<ui::forms::ListView>("ListView1"); }
    void Select(int row) { List().SetSelectedItem(row); }
    void ClickRow(int row) { List().UserSelectRow(row); }
    void Click(std::string_view button) { W().Get<ui::forms::Control>(button).UserClick(); }
    ui::forms::ListBox& Box(std::string_view name) { return W().Get<ui::forms::ListBox>(name); }
    std::vector<std::string> Shown(std::string_view box) {
        std::vector<std::string> out;
        auto& b = Box(box);
        for (int i = 0; i < b.ListCount(); ++i) {
            out.push_back(b.List(i));
        }
        return out;
    }
    // Every bound member of a character, by control.
    std::map<std::string_view, ui::main::BoundValue> Snapshot(int row) {
        std::map<std::string_view, ui::main::BoundValue> out;
        for (const auto& b : ui::main::OptionBindings()) {
            out.emplace(b.control, *ui::main::ReadBound(C(row), b));
        }
        return out;
    }
    const ui::main::Binding& Row(std::string_view control) {
        for (const auto& b : ui::main::OptionBindings()) {
            if (b.control == control) {
                return b;
            }
        }
        throw std::logic_error("no binding");
    }
    std::vector<std::string> Balloons() {
        std::vector<std::string> out;
        for (const auto& line : program->calls.Starting("tray balloon")) {
            out.push_back(line);
        }
        return out;
    }
    // The texts of the balloons shown, in order.
    std::vector<std::string> BalloonTexts() {
        std::vector<std::string> out;
        for (const auto& line : Balloons()) {
            const auto first = line.find('"');
            const auto last = line.find("\" icon=");
            out.push_back(line.substr(first + 1, last - first - 1));
        }
        return out;
    }

    settings::testing::TempFolder folder;
    platform::sim::SimDesktop desk;
    platform::sim::TestSecretProtector secrets;
    std::vector<std::unique_ptr<sim::SimClientProcess>> procs;
    std::vector<std::unique_ptr<sim::HookComponent>> hooks;
    std::unique_ptr<platform::sim::FolderFileStore> files;
    // When set, the program reads and writes through the store it gives over `files`.
    std::function<platform::FileStore*(platform::FileStore&)> wrapFiles;
    std::unique_ptr<app::SimProgram> program;
};

}  // namespace uitest
