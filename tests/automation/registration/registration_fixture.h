// The registration world: the three-faction world with the league cities, the An Oan arena, the
// Thiên Môn Trận general and battle, the military rank officials and the short registrations'
// NPCs; AutoDangKy2 wired to the fight recorder and the quest routines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/automation/three_faction/three_faction_fixture.h"

namespace registrationtest {

using Lines = std::vector<std::string>;

class RegistrationFixture : public threefactiontest::ThreeFactionFixture {
  protected:
    RegistrationFixture() { DangKy2().Wire(fight, GiaNhap(), GiaNhap()); }

    // The registration world with the character on `map` at (x, y).
    static sim::Scenario Place(std::int32_t map, std::int32_t x, std::int32_t y) {
        return WorldOf(
            {"/sim/travel_world.scn", "/sim/three_faction_world.scn", "/sim/registration_world.scn"}, map, x,
            y);
    }

    // A value in the stats block at the table offset, as the game keeps it.
    void SetStat(std::uint32_t offset, std::uint32_t value, int width = 4) {
        client->Client().SetStat(offset, value, width);
    }
    settings::Fun2ZK& F2() { return record->Fun2ZK(); }
    void SetSetting(int column, int row, std::int32_t value) {
        Globals().BangCauHinh.Set(column, row, value);
    }

    // Opens a dialog of these options and body (UTF-8), as an NPC would.
    void ShowOptions(const std::vector<const char*>& options, const char* body = "") {
        std::vector<core::GameText> texts;
        for (const auto* o : options) {
            texts.push_back(core::tcvn3::FromUtf8(o).value_or(""));
        }
        Show({texts.begin(), texts.end()}, core::tcvn3::FromUtf8(body).value_or(""));
    }
};

}  // namespace registrationtest
