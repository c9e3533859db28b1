// The receiving side of hook commands inside the simulated client: collects argument posts and
// turns each call post whose value is the edition's routine address into one decoded command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "builds/bang_dia_chi_game.h"
#include "core/game_text.h"
#include "gameaccess/hook_commands.h"

namespace sim {

// One command as the client carried it out.
struct HookCall {
    gameaccess::MaHook code = gameaccess::MaHook::Arg2;
    std::string routine;     // the table entry of the routine called; "" for the direct codes 6 and 20
    std::int32_t value = 0;  // lParam of the call or direct post
    std::vector<std::pair<std::uint32_t, std::int32_t>>
        args;             // argument posts since the last command, in order
    core::GameText text;  // the script line of code 19

    // The last value posted for an argument code; nothing when none arrived.
    std::optional<std::int32_t> Arg(std::uint32_t code) const;
    std::int32_t ArgOr0(std::uint32_t code) const { return Arg(code).value_or(0); }
    bool operator==(const HookCall&) const = default;
};

// A readable line for logs and test failures: "4 HamLongMove 2=52909 3=98119 ..." and for a
// script "19 HamChayScript text=<the line in UTF-8>".
std::string FormatHookCall(const HookCall& call);

class HookDecoder {
  public:
    explicit HookDecoder(const builds::BangDiaChiGame& table) : m_table(table) {}

    // Takes one hook post (wParam, lParam); the command when this post completes one. Unknown
    // codes, malformed text posts and call posts whose value is not the routine's address are
    // dropped and counted; a dropped call also drops the arguments collected for it.
    std::optional<HookCall> Feed(std::uint64_t wParam, std::int64_t lParam);

    std::size_t Dropped() const { return m_dropped; }

  private:
    const builds::BangDiaChiGame& m_table;
    std::vector<std::pair<std::uint32_t, std::int32_t>> m_args;
    core::GameText m_text;
    std::size_t m_dropped = 0;
};

}  // namespace sim
