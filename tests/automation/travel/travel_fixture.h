// The travel world for the event and quest routines: one character in the simulated world, the
// automation composite over the real combat classes, a scripted random source, and a routine
// stepped one simulated second at a time. A failing test prints the trail, one line a second.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "automation/automations.h"
#include "core/tcvn3.h"
#include "tests/automation/combat_fixture.h"
#include "tests/automation/scripted_random.h"

namespace traveltest {

using testrandom::ScriptedRandom;

// One hook command as the trail shows it: "move 48134,92263@100", "walk x,y", "talk 1001",
// "choose 1", "say <text>", "use <item>" (command 11) and "use28 <item>" (command 28), the item
// named from `world`'s bag where given, "cast <skill> at x,y", "command14 <n>",
// "strike <id>", "mount", "dismount", "to town".
inline std::string Describe(const sim::HookCall& c, const sim::Scenario* world = nullptr) {
    using gameaccess::MaHook;
    const auto arg = [&](MaHook code) { return std::to_string(c.ArgOr0(static_cast<std::uint32_t>(code))); };
    switch (c.code) {
        case MaHook::CallLongMove:
            return "move " + arg(MaHook::Arg2) + "," + arg(MaHook::Arg3) + "@" + arg(MaHook::Arg29);
        case MaHook::CallDiChuyen:
            return "walk " + arg(MaHook::Arg2) + "," + arg(MaHook::Arg3);
        case MaHook::ClickDoiTuong:
            return "talk " + arg(MaHook::Arg2);
        case MaHook::CallChonDongMenu:
            return "choose " + std::to_string(c.ArgOr0(static_cast<std::uint32_t>(MaHook::Arg29)) + 1);
        case MaHook::CallChayScript:
            return "say " + core::tcvn3::ToUtf8(c.text);
        case MaHook::CallSuDungVatPham:
        case MaHook::CallLenh28: {
            std::string item = arg(MaHook::Arg2);
            for (const auto& it : world != nullptr ? world->items : std::vector<sim::SimItem>{}) {
                if (it.second == c.ArgOr0(static_cast<std::uint32_t>(MaHook::Arg2))) {
                    item = core::tcvn3::ToUtf8(it.name);
                }
            }
            return (c.code == MaHook::CallLenh28 ? "use28 " : "use ") + item;
        }
        case MaHook::CallSkillToaDo:
            return "cast " + arg(MaHook::SkillArg) + " at " + arg(MaHook::Arg2) + "," + arg(MaHook::Arg3);
        case MaHook::CallLenh14:
            return "command14 " + arg(MaHook::Arg29);
        case MaHook::CallLenh37:
            return "lenh37";
        case MaHook::CallSkillDoiTuong:
            return "strike " + arg(MaHook::Arg2);
        case MaHook::CallNgua:
            return arg(MaHook::Arg2) == "5" ? "mount" : "dismount";
        case MaHook::CallVeThanh:
            return "to town";
        default:
            return sim::FormatHookCall(c);
    }
}

// True when `lines` holds `line`.
inline bool Has(const std::vector<std::string>& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A game text cut by one byte at its end, then at its start, then whole: as options or names
// standing before the whole one, they are taken by a routine that seeks only a part of the text.
inline std::vector<core::GameText> CutThenWhole(std::string_view text) {
    if (text.size() < 2) {
        return {core::GameText(text)};
    }
    return {core::GameText(text.substr(0, text.size() - 1)), core::GameText(text.substr(1)),
            core::GameText(text)};
}
// A dialog's options where only option 4 is `text`: a leave option, then `text` cut and whole.
inline std::vector<core::GameText> OptionFourOf(std::string_view text) {
    using core::literals::operator""_vn;
    auto options = CutThenWhole(text);
    options.insert(options.begin(), core::GameText("Rời khỏi"_vn));
    return options;
}

class TravelFixture : public combattest::EditionCombatFixture {
  protected:
    TravelFixture() : automations(*context, *combat) { context->random = &random; }

    void TearDown() override {
        if (HasFailure()) {
            std::cout << "trail (TimeAuto at the call, then map, position and dialog after the second):\n"
                      << Trail();
        }
    }

    // The travel world with the character on `map` at (x, y).
    static sim::Scenario World(std::int32_t map, std::int32_t x, std::int32_t y) {
        return WorldOf({"/sim/travel_world.scn"}, map, x, y);
    }
    // The scenario files under the test data, read as one, with the character on `map` at (x, y).
    static sim::Scenario WorldOf(std::initializer_list<const char*> files,
                                 std::int32_t map,
                                 std::int32_t x,
                                 std::int32_t y) {
        std::stringstream text;
        for (const char* file : files) {
            std::ifstream in(std::string(QUORLIN_TEST_DATA) + file, std::ios::binary);
            text << in.rdbuf() << "\n";
        }
        auto parsed = sim::ParseScenario(text.str());
        EXPECT_TRUE(parsed.scenario.has_value()) << parsed.error;
        auto s = parsed.scenario.value_or(sim::Scenario{});
        auto c = combattest::Character("Hero", x, y);
        s.character = c.character;
        s.character.map = map;
        return s;
    }

    // A class-6 object for the world at (x, y) in `slot`; a talk to it opens `dialog` (a name
    // the catalogue need not hold, so that the talk leaves it standing).
    static sim::SimObject Thing(std::uint32_t slot,
                                std::string_view name,
                                std::int32_t hook,
                                std::int32_t x,
                                std::int32_t y,
                                std::string dialog = "none") {
        sim::SimObject o;
        o.slot = slot;
        o.name = core::GameText(name);
        o.hookId = hook;
        o.kieu = 6;
        o.x = x;
        o.y = y;
        o.dialog = std::move(dialog);
        return o;
    }

    // Attaches the client and finds its record.
    void Start(sim::Scenario s) {
        client = &Attach(std::move(s));
        index = RowOf(*client);
        record = list->Item(index);
        ASSERT_TRUE(record);
    }

    // Calls `routine` once a simulated second, `seconds` times, the first at TimeAuto `from`;
    // each second's posts are delivered and carried out before the next call.
    void Step(int seconds, const std::function<void()>& routine, std::int32_t from = 0) {
        record->FunctionCls().TimeAuto = from;
        for (int i = 0; i < seconds; ++i) {
            Second s;
            s.timeAuto = record->FunctionCls().TimeAuto;
            const auto before = Commands(*client).size();
            routine();
            desk.AdvanceTime(std::chrono::milliseconds(1000));
            const auto& all = Commands(*client);
            for (auto c = all.begin() + static_cast<std::ptrdiff_t>(before); c != all.end(); ++c) {
                s.commands.push_back(Describe(*c, &client->Client().State()));
            }
            const auto& state = client->Client().State();
            s.map = state.character.map;
            s.x = state.character.x;
            s.y = state.character.y;
            s.dialog = state.dialog.open ? state.dialog.id : "-";
            m_trail.push_back(std::move(s));
        }
    }

    // One call at TimeAuto `timeAuto`, its posts delivered: the commands it caused.
    std::vector<std::string> Once(std::int32_t timeAuto, const std::function<void()>& call) {
        const auto before = Commands(*client).size();
        record->FunctionCls().TimeAuto = timeAuto;
        call();
        Pump();
        std::vector<std::string> lines;
        const auto& all = Commands(*client);
        for (auto c = all.begin() + static_cast<std::ptrdiff_t>(before); c != all.end(); ++c) {
            lines.push_back(Describe(*c, &client->Client().State()));
        }
        return lines;
    }
    // Puts the character on another map at (x, y), and its record with it.
    void MoveTo(std::int32_t map, std::int32_t x, std::int32_t y) {
        client->Client().SetMap(map, x, y);
        record->UpdateNhanVat();
    }
    // The two blocks apart: the record reads the state from the object block (BlockNV), the event
    // routines take their own object from the second block (BlockNVVabo). Each of these gives the
    // named block the value and the other block another one (another state, a PK value of another
    // class), so that a routine reading the wrong block shows. The record is read afresh.
    void RecordState(std::uint8_t state) {
        client->Client().SetState(state, sim::CharacterBlock::BlockNV);
        client->Client().SetState(OtherState(state), sim::CharacterBlock::BlockNVVabo);
        record->UpdateNhanVat();
    }
    void OwnState(std::uint8_t state) {
        client->Client().SetState(state, sim::CharacterBlock::BlockNVVabo);
        client->Client().SetState(OtherState(state), sim::CharacterBlock::BlockNV);
        record->UpdateNhanVat();
    }
    void OwnPk(std::int32_t pk) {
        client->Client().SetPk(pk, sim::CharacterBlock::BlockNVVabo);
        // 1000 is of class 2 and 70000 of class 3: either differs from the class of `pk`.
        client->Client().SetPk(pk >= 901 && pk <= 65891 ? 70000 : 1000, sim::CharacterBlock::BlockNV);
        record->UpdateNhanVat();
    }
    static std::uint8_t OtherState(std::uint8_t state) { return state == 0 ? 5 : 0; }

    // Opens a dialog of the world's catalogue, as a talk would.
    void OpenDialog(std::string_view id) {
        auto& state = client->Client().State();
        if (const auto* d = state.FindDialog(id)) {
            state.dialog = *d;
            state.dialog.open = true;
            client->Client().RefreshDialog();
        }
    }

    // Opens a dialog of these options and body, as an NPC would.
    void Show(const std::vector<std::string_view>& options, core::GameText body = {}) {
        auto& state = client->Client().State();
        state.dialog = sim::SimDialog{};
        for (const auto o : options) {
            state.dialog.options.emplace_back(o);
        }
        state.dialog.body = std::move(body);
        state.dialog.open = true;
        client->Client().RefreshDialog();
    }

    void CloseDialog() {
        client->Client().State().dialog.open = false;
        client->Client().RefreshDialog();
    }

    // Every command of the steps so far as "TimeAuto command".
    std::vector<std::string> Log() const {
        std::vector<std::string> lines;
        for (const auto& s : m_trail) {
            for (const auto& c : s.commands) {
                lines.push_back(std::to_string(s.timeAuto) + " " + c);
            }
        }
        return lines;
    }
    // The maps the character stood on after each second, each change once.
    std::vector<std::int32_t> Maps() const {
        std::vector<std::int32_t> maps;
        for (const auto& s : m_trail) {
            if (maps.empty() || maps.back() != s.map) {
                maps.push_back(s.map);
            }
        }
        return maps;
    }
    std::string Trail() const {
        std::string text;
        for (const auto& s : m_trail) {
            text += "  " + std::to_string(s.timeAuto) + ": map " + std::to_string(s.map) + " (" +
                    std::to_string(s.x) + "," + std::to_string(s.y) + ") dialog " + s.dialog;
            for (const auto& c : s.commands) {
                text += " | " + c;
            }
            text += "\n";
        }
        return text;
    }
    void ClearTrail() { m_trail.clear(); }

    std::int32_t Map() const { return client->Client().State().character.map; }
    platform::WindowId W() const { return record->Hwnd; }
    platform::ProcessHandle P() const { return record->hpro; }
    automation::events::AutoDangKy2& DangKy2() { return automations.ObjAutoDangKy2(); }
    automation::events::AutoDangKyChientruong& Chientruong() {
        return automations.ObjAutoDangKyChientruong();
    }
    automation::events::AutoZK3phe& Zk3phe() { return automations.ObjAutoZK3phe(); }
    automation::quests::AutoGiaNhap& GiaNhap() { return automations.ObjAutoGiaNhap(); }

    ScriptedRandom random;
    automation::Automations automations;
    sim::SimClientProcess* client = nullptr;
    std::shared_ptr<roster::So2game> record;
    std::int32_t index = 0;

  private:
    struct Second {
        std::int32_t timeAuto = 0;
        std::int32_t map = 0, x = 0, y = 0;
        std::string dialog;
        std::vector<std::string> commands;
    };
    std::vector<Second> m_trail;
};

}  // namespace traveltest
