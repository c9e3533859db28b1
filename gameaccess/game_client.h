// One attached client as the game-state readers see it, and the read helpers they share: every
// chain hop is checked Long arithmetic, and a hop that leaves the Long range reads as a failure.
#pragma once

#include <cstdint>
#include <optional>

#include "builds/edition.h"
#include "core/checked.h"
#include "core/game_text.h"
#include "gameaccess/read_process.h"
#include "platform/process_memory.h"

namespace gameaccess {

// The client's memory, its process handle, the edition's switches and the filled address table
// (all 0 until CapNhatDiaChiGame has run, so every read then fails).
struct GameClient {
    platform::ProcessMemory& memory;
    platform::ProcessHandle hpro;
    const builds::EditionConfig& edition;
    const builds::BangDiaChiGame& table;
};

// A client of `edition` read through its own table.
inline GameClient ClientOf(platform::ProcessMemory& memory,
                           platform::ProcessHandle hpro,
                           const builds::EditionConfig& edition) {
    return GameClient{memory, hpro, edition, edition.table};
}

// An address computed from a value read and an offset, as the client's Long arithmetic does it:
// nothing when the sum leaves the Long range. A read at nothing fails (0 or "").
using MaybeAddress = std::optional<GameAddress>;

inline MaybeAddress At(std::int64_t base, std::int64_t offset) {
    const auto sum = core::Add32(base, offset);
    if (!sum || *sum < 0) {
        return std::nullopt;
    }
    return static_cast<GameAddress>(*sum);
}

inline MaybeAddress At(MaybeAddress base, std::int64_t offset) {
    return base ? At(static_cast<std::int64_t>(*base), offset) : std::nullopt;
}

inline std::int32_t L(const GameClient& c, MaybeAddress a) {
    return a ? ReadLong(c.memory, c.hpro, *a) : 0;
}
inline std::int32_t B(const GameClient& c, MaybeAddress a) {
    return a ? ReadByte(c.memory, c.hpro, *a) : 0;
}
inline std::int32_t W(const GameClient& c, MaybeAddress a) {
    return a ? ReadInteger(c.memory, c.hpro, *a) : 0;
}
inline core::GameText S(const GameClient& c, MaybeAddress a, std::size_t length) {
    return a ? ReadString(c.memory, c.hpro, *a, length) : core::GameText();
}

// The Long at `a`, then the address it holds plus `offset`: one hop of a pointer chain. A hop
// from nothing gives nothing, so a chain that overflowed once stays nothing to its end; a read
// that fails gives 0, and the chain goes on from 0.
inline MaybeAddress Hop(const GameClient& c, MaybeAddress a, std::int64_t offset) {
    if (!a) {
        return std::nullopt;
    }
    return At(static_cast<std::int64_t>(L(c, a)), offset);
}

// The text after the first "*", trimmed; a text without "*" is trimmed whole. The game prefixes
// names with a title ending in "*". A text that is exactly "*" stays as it is.
inline core::GameText NameAfterStar(std::string_view raw) {
    if (raw == "*") {
        return core::GameText(raw);
    }
    const auto star = raw.find('*');
    const std::string_view rest = star == std::string_view::npos ? raw : raw.substr(star + 1);
    return core::GameText(core::TrimBlanks(rest));
}

// True when an object's raw name is the character's own name: as it stands, or after its title.
// A titled character's raw name carries the prefix, so the raw test alone misses it.
inline bool IsOwnName(std::string_view raw, std::string_view NampPlr) {
    return raw == NampPlr || NameAfterStar(raw) == NampPlr;
}

// True when the character's name is known: blanks alone name nobody. Without it the character's
// own object cannot be told apart, and every name contains an empty one.
inline bool HasName(std::string_view NampPlr) {
    return !core::TrimBlanks(NampPlr).empty();
}

}  // namespace gameaccess
