// A recorder in place of the fight routines: the routines that start fights are tested by which
// fight they asked for and with what, since a fight's own commands would hide that.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "automation/support/fight_mode_routines.h"
#include "core/tcvn3.h"

namespace fighttest {

// Records each fight call as "FightZK <name> <route> <mode>", "FightZKNew ...", "FightNPCZK <name>
// <skill> <sixth> <limit> <mode>" or "buff <fourth>".
class RecordingFight final : public automation::support::FightModeRoutines {
  public:
    void FightZK(std::int32_t,
                 platform::WindowId,
                 platform::ProcessHandle,
                 std::string_view S,
                 std::int16_t route,
                 std::int16_t searchMode) override {
        Add("FightZK", S, route, searchMode);
    }
    void FightZKNew(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view S,
                    std::int16_t route,
                    std::int16_t searchMode) override {
        Add("FightZKNew", S, route, searchMode);
    }
    void buffZK(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int16_t fourth) override {
        calls.push_back("buff " + std::to_string(fourth));
    }

    void FightNPCZK(std::int32_t,
                    platform::WindowId,
                    platform::ProcessHandle,
                    std::string_view text,
                    std::int32_t skill,
                    std::int32_t sixth,
                    std::int16_t limit,
                    std::int16_t& mode,
                    std::int16_t&) override {
        calls.push_back("FightNPCZK '" + core::tcvn3::ToUtf8(text) + "' " + std::to_string(skill) + " " +
                        std::to_string(sixth) + " " + std::to_string(limit) + " " + std::to_string(mode));
    }

    std::vector<std::string> calls;

  private:
    void Add(const char* what, std::string_view name, std::int16_t route, std::int16_t mode) {
        calls.push_back(std::string(what) + " '" + core::tcvn3::ToUtf8(name) + "' " + std::to_string(route) +
                        " " + std::to_string(mode));
    }
};

}  // namespace fighttest
