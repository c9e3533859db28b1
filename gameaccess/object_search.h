// Object search and interaction modes: pick the nearest object of the client's object table that
// fits a mode and talk to it, pick it up or walk to it (ClickDoiTuongGanNhat), or answer whether
// a fitting object is present (TimDoiTuong). Names are compared exactly, case-sensitively.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_text.h"
#include "gameaccess/game_access.h"

namespace gameaccess {

// The modes of ClickDoiTuongGanNhat (CheDoClickDoiTuong) and TimDoiTuong (CheDoTimDoiTuong) are
// plain numbers: the callers pass the game's numbering.
inline constexpr std::int32_t kKhoangCachMode3 = 300;  // TimDoiTuong mode 3: within this distance
inline constexpr std::int32_t kKhoangCachMode5 = 200;  // TimDoiTuong mode 5

// s without its first word: the text after the first blank, trimmed; s trimmed when it has no blank.
core::GameText BoTuDau(std::string_view s);

// Scans slots 1..256 for the nearest object that fits `mode` and acts on it as the mode says.
// index is the character's 1-based roster position; chuky the period in ms of its clock TimeAuto
// (a period below 1 is never due); khoangcach the distance limit of modes 1 and 7. Returns True
// on the period for modes 0, 1, 4, 7 and 9; every other mode, and a missing character, False.
bool ClickDoiTuongGanNhat(const GameAccess& game,
                          std::int32_t index,
                          platform::WindowId hwnd,
                          platform::ProcessHandle hpro,
                          std::string_view ten,
                          std::int32_t chuky,
                          std::int32_t khoangcach,
                          std::int16_t mode);

// True when an object that fits `mode` is present. Mode 27 also stores the found object's X and Y
// in the state's ToaDoXTimThay / ToaDoYTimThay. Modes without a test return False.
bool TimDoiTuong(const GameAccess& game,
                 platform::WindowId hwnd,
                 platform::ProcessHandle hpro,
                 std::string_view ten,
                 std::int32_t unused,
                 std::int16_t mode);

// The character's own listing in the object table: an object under its own name exactly (a name
// that merely contains it is somebody else) that is alive, or dead when `dead`, the nearest to the
// character's own spot (ownX, ownY); of two as near, the first listed. Nothing found: object 0.
struct OwnListing {
    GameAddress object = 0;
    std::int32_t x = 0;  // the listing's position
    std::int32_t y = 0;
};
OwnListing FindOwnObject(const GameClient& c,
                         std::string_view NampPlr,
                         std::int32_t ownX,
                         std::int32_t ownY,
                         bool dead = false);

}  // namespace gameaccess
