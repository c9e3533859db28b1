// Helpers of the fight-routine tests: a fresh roster around one scenario, route codes by
// abbreviation, and the decoded hook commands as short readable lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameaccess/character_readers.h"
#include "tests/automation/combat_fixture.h"

namespace combattest {

// A game text (a "..."_vn literal) as a scenario name.
inline std::string Vn(std::string_view text) {
    return std::string(text);
}

// The first code of a route abbreviation; 0 when there is none.
inline std::uint32_t RouteCode(std::string_view abbreviation) {
    for (const auto& r : gameaccess::kBangMaMonPhai) {
        if (r.abbreviation == abbreviation) {
            return r.codes[0];
        }
    }
    return 0;
}

// The ticks off a period p that a shorter period dividing p would make due: p / q for each prime q
// of p (every proper divisor of p divides one of them).
inline std::vector<std::int32_t> DivisorTicks(std::int32_t p) {
    std::vector<std::int32_t> ticks;
    std::int32_t rest = p;
    for (std::int32_t q = 2; q <= rest; ++q) {
        if (rest % q == 0) {
            ticks.push_back(p / q);
            while (rest % q == 0) {
                rest /= q;
            }
        }
    }
    return ticks;
}

// "dismount", "cast 46.7@77" (skill id.level at a target id), "point 1084.9@1100,1000",
// "walk 1100,1000", "travel 1100,1000 map 100", "click 77", "choose 2" (a dialog option),
// "party", "card 3", or the command's code.
inline std::string Describe(const sim::HookCall& call) {
    using gameaccess::MaHook;
    const auto arg = [&](MaHook code) { return call.ArgOr0(static_cast<std::uint32_t>(code)); };
    const auto skill = [](std::int32_t word) {
        return std::to_string(word & 0xFFFF) + "." + std::to_string(word >> 16);
    };
    const auto point = [&] {
        return std::to_string(arg(MaHook::Arg2)) + "," + std::to_string(arg(MaHook::Arg3));
    };
    switch (call.code) {
        case MaHook::CallNgua:
            return arg(MaHook::Arg2) == 6 ? "dismount" : "mount";
        case MaHook::CallSkillDoiTuong:
            return "cast " + skill(arg(MaHook::Arg3)) + "@" + std::to_string(arg(MaHook::Arg2));
        case MaHook::CallSkillToaDo:
            return "point " + skill(arg(MaHook::SkillArg)) + "@" + point();
        case MaHook::CallDiChuyen:
            return "walk " + point();
        case MaHook::CallLongMove:
            return "travel " + point() + " map " + std::to_string(arg(MaHook::Arg29));
        case MaHook::ClickDoiTuong:
            return "click " + std::to_string(arg(MaHook::Arg2));
        case MaHook::CallChonDongMenu:
            return "choose " + std::to_string(arg(MaHook::Arg29) + 1);  // the option, 1-based
        case MaHook::TaoDoi:
            return "party";
        case MaHook::CallLatBai:
            return "card " + std::to_string(arg(MaHook::Arg2) >> 16);
        default:
            return "code " + std::to_string(static_cast<std::uint32_t>(call.code));
    }
}

inline std::vector<std::string> Describe(const std::vector<sim::HookCall>& calls) {
    std::vector<std::string> lines;
    for (const auto& c : calls) {
        lines.push_back(Describe(c));
    }
    return lines;
}

// The combat fixture with a fresh roster for each case of a table.
class FightFixture : public EditionCombatFixture {
  protected:
    // Drops the clients and the roster, then attaches one client of the scenario as record 1.
    sim::SimClientProcess& Fresh(sim::Scenario scenario) {
        clients.clear();
        hooks.clear();
        list = std::make_unique<roster::So2gameList>(*context);
        combat = std::make_unique<automation::combat::CombatAutomations>(*context, *list);
        context->automations = combat.get();
        m_seen = 0;
        return Attach(std::move(scenario));
    }

    // The commands the client decoded since the last call, and forgets them.
    std::vector<std::string> Sent(const sim::SimClientProcess& client) {
        Pump();
        auto& all = Commands(client);
        std::vector<std::string> lines;
        for (std::size_t i = m_seen; i < all.size(); ++i) {
            lines.push_back(Describe(all[i]));
        }
        m_seen = all.size();
        return lines;
    }
    void Forget(const sim::SimClientProcess& client) {
        Pump();
        m_seen = Commands(client).size();
    }

  private:
    std::size_t m_seen = 0;
};

}  // namespace combattest
