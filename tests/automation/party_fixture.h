// The party world for the support routines: two to four characters attached to one roster, their
// clients listing one another, the automation composite over the real combat classes, and the
// commands each member sent as short lines ("cast 88.7@90002", "walk 1200,1000", "point
// 1089.7@1700,1100", "travel 1200,1000 map 100"). A failing test prints the world's cast log.
#pragma once

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "automation/automations.h"
#include "sim/party_world.h"
#include "tests/automation/fight_helpers.h"

namespace partytest {

// A player for the party world: alive, on map 100, HP and mana at 500 of 1000.
inline sim::Scenario Player(std::string name, std::int32_t x, std::int32_t y, std::int32_t pk = 0) {
    auto s = combattest::Character(std::move(name), x, y);
    s.character.hp = 500;
    s.character.maxHp = 1000;
    s.character.mp = 500;
    s.character.maxMp = 1000;
    s.character.pk = pk;
    s.walkStep = 50;  // 500 units a second
    return s;
}

class PartyFixture : public combattest::EditionCombatFixture {
  protected:
    PartyFixture() : automations(std::make_unique<automation::Automations>(*context, *combat)) {}

    // Drops the world, its clients and the roster, for the next case of a table.
    void NewParty(sim::SimPartyWorldOptions options = {}) {
        world.reset();
        members.clear();
        m_seen.clear();
        clients.clear();
        hooks.clear();
        automations.reset();
        list = std::make_unique<roster::So2gameList>(*context);
        combat = std::make_unique<automation::combat::CombatAutomations>(*context, *list);
        context->automations = combat.get();
        automations = std::make_unique<automation::Automations>(*context, *combat);
        world = std::make_unique<sim::SimPartyWorld>(options);
    }

    void TearDown() override {
        if (HasFailure()) {
            std::cout << "casts the world saw:\n";
            for (const auto& e : world->Effects()) {
                std::cout << "  " << e.Line() << "\n";
            }
        }
    }

    // Attaches a client of the scenario and makes it the next member of the world.
    std::size_t Join(sim::Scenario scenario) {
        auto& process = Attach(std::move(scenario));
        members.push_back(&process);
        return world->Join(process, Hook(process));
    }

    sim::SimClient& Client(std::size_t member) { return world->Member(member); }
    // The member's roster record and its 1-based index.
    roster::So2game& Record(std::size_t member) { return *list->Item(Index(member)); }
    std::int32_t Index(std::size_t member) {
        const std::int32_t row = RowOf(*members.at(member));
        if (row == 0) {
            ADD_FAILURE() << "member " << member << " has no record";
        }
        return row;
    }
    platform::WindowId W(std::size_t member) { return Record(member).Hwnd; }
    platform::ProcessHandle P(std::size_t member) { return Record(member).hpro; }
    // Refreshes every record from its client, as the state tick would.
    void Refresh() {
        for (std::size_t m = 0; m < members.size(); ++m) {
            Record(m).UpdateNhanVat();
        }
    }

    // The commands the member's client carried out since the last call, and forgets them.
    std::vector<std::string> Sent(std::size_t member) {
        Pump();
        return Collect(member);
    }
    // The same without a pump: what was carried out already.
    std::vector<std::string> Collect(std::size_t member) {
        const auto& all = Commands(*members.at(member));
        std::vector<std::string> lines;
        for (std::size_t i = m_seen[member]; i < all.size(); ++i) {
            lines.push_back(combattest::Describe(all[i]));
        }
        m_seen[member] = all.size();
        return lines;
    }
    // One call at TimeAuto `timeAuto` for the member, its posts delivered: what it sent.
    std::vector<std::string> Once(std::size_t member,
                                  std::int32_t timeAuto,
                                  const std::function<void()>& call) {
        Sent(member);
        Record(member).FunctionCls().TimeAuto = timeAuto;
        call();
        return Sent(member);
    }
    // Once, with the member put back at (x, y) first: walks of earlier calls do not carry it on.
    std::vector<std::string> OnceFrom(std::size_t member,
                                      std::int32_t x,
                                      std::int32_t y,
                                      std::int32_t timeAuto,
                                      const std::function<void()>& call) {
        Sent(member);
        Client(member).SetPosition(x, y);
        world->Sync();
        Record(member).FunctionCls().TimeAuto = timeAuto;
        call();
        return Sent(member);
    }
    // Calls `routine` once a simulated second, `seconds` times, the first at TimeAuto `from`;
    // each second's posts are carried out (walks advance) before the next call. The lines are
    // "TimeAuto command".
    std::vector<std::string> Seconds(std::size_t member,
                                     int seconds,
                                     const std::function<void()>& routine,
                                     std::int32_t from = 1000) {
        Sent(member);
        std::vector<std::string> lines;
        for (int i = 0; i < seconds; ++i) {
            const std::int32_t t = from + 1000 * i;
            Record(member).FunctionCls().TimeAuto = t;
            routine();
            desk.AdvanceTime(std::chrono::milliseconds(1000));
            for (const auto& line : Collect(member)) {
                lines.push_back(std::to_string(t) + " " + line);
            }
        }
        return lines;
    }

    // The world's casts as lines, from the `from`th on.
    std::vector<std::string> CastLog(std::size_t from = 0) const {
        std::vector<std::string> lines;
        for (std::size_t i = from; i < world->Effects().size(); ++i) {
            lines.push_back(world->Effects()[i].Line());
        }
        return lines;
    }

    automation::support::AutoPkNew& PkNew() { return automations->ObjAutoPkNew(); }
    // "cast 88.7@ID" for a cast of (skill, level) on the member.
    std::string CastOn(std::int32_t skill, std::int32_t level, std::size_t member) const {
        return "cast " + std::to_string(skill) + "." + std::to_string(level) + "@" +
               std::to_string(world->IdOf(member));
    }

    // Gone before the clients (it stands between each client and its hook component).
    std::unique_ptr<sim::SimPartyWorld> world = std::make_unique<sim::SimPartyWorld>();
    std::unique_ptr<automation::Automations> automations;
    std::vector<sim::SimClientProcess*> members;

  private:
    std::map<std::size_t, std::size_t> m_seen;
};

}  // namespace partytest
