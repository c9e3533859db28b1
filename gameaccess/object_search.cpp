/*
 * Chooses objects from the object table for the automatic routines, scanning the 256 step-4 slots
 * and reading each one into a Candidate of address, name after the star, class and state.
 * ClickDoiTuongGanNhat filters the slots by its mode through FitsClickMode and keeps the nearest
 * with Nearest. Then, depending on the mode and its timer, it clicks that object through the hook
 * or walks toward it. TimDoiTuong only answers whether some object fits a search mode or, for
 * modes 3 and 5, whether the nearest live monster is close enough. FindOwnObject looks for the
 * character's own listing, alive or dead, nearest to its own position.
 */
#include "gameaccess/object_search.h"

#include <functional>
#include <initializer_list>
#include <optional>

#include "core/checked.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace gameaccess {

namespace {

using core::literals::operator""_vn;

// One object of the table with the fields the modes test.
struct Candidate {
    GameAddress address = 0;
    core::GameText name;
    KieuDoiTuong kieu;
    std::uint8_t trangThai = 0;
};

// Slot i reads table offset 4 × i, so slots 1..256 cover offsets 4..1024.
Candidate ReadCandidate(const GameClient& c, std::int32_t slot) {
    Candidate o;
    o.address = DocDiaChiDoiTuong(c, kScanStep4.Offset(slot));
    o.name = DocTenDoiTuong(c, o.address);
    o.kieu = DocKieuDoiTuong(c, o.address);
    o.trangThai = DocTrangThaiDoiTuong(c, o.address);
    return o;
}

bool KieuIs(const Candidate& o, std::int16_t a) {
    return o.kieu.value == a;
}
bool KieuIs(const Candidate& o, std::int16_t a, std::int16_t b) {
    return o.kieu.value == a || o.kieu.value == b;
}
bool Alive(const Candidate& o) {
    return o.trangThai != kTrangThaiChet;
}

// Compares the trimmed name with the given rows of one column of BangTenNPC. Without globals no
// name is listed, so mode 8 fits nothing and mode 5 can fit only by its text test.
bool NameIn(const core::GameText& name,
            const settings::GlobalSettings* globals,
            int column,
            std::initializer_list<int> rows) {
    if (globals == nullptr) {
        return false;
    }
    const auto trimmed = core::TrimBlanks(name);
    for (const int r : rows) {
        if (trimmed == globals->BangTenNPC.Get(column, r)) {
            return true;
        }
    }
    return false;
}

// Whether an object fits a mode of ClickDoiTuongGanNhat; nothing for the modes without a scan.
std::optional<bool> FitsClickMode(const GameAccess& game,
                                  std::int16_t mode,
                                  const Candidate& o,
                                  std::string_view ten) {
    switch (mode) {
        case 0:
            return !ten.empty() && core::ContainsText(o.name, ten) && KieuIs(o, 6);
        case 1:
        case 7:
            return core::ContainsText(o.name, ten) && KieuIs(o, 5, 7);
        case 2:
            return core::ContainsText(BoTuDau(o.name), "trồng"_vn);
        case 3:
            return !o.name.empty() && KieuIs(o, 6);
        case 4:
        case 9:
            return !ten.empty() && core::ContainsText(o.name, ten);
        case 5:
            return NameIn(o.name, game.globals, 5, {7, 8, 9}) || core::ContainsText(o.name, "Thánh Đàn"_vn);
        case 8:
            return NameIn(o.name, game.globals, 6, {8, 9, 10, 11});
        case 23:
            return core::TrimBlanks(o.name).empty() && KieuIs(o, 6);
        default:
            return std::nullopt;
    }
}

}  // namespace

// If LayTuDau gives "Abc" for "Abc def", the rest " def" is trimmed to "def"; an empty first word
// leaves the whole string, trimmed.
core::GameText BoTuDau(std::string_view s) {
    const auto first = LayTuDau(s);
    if (first.empty()) {
        return core::GameText(core::TrimBlanks(s));
    }
    return core::GameText(core::TrimBlanks(s.substr(first.size())));
}

bool ClickDoiTuongGanNhat(const GameAccess& game,
                          std::int32_t index,
                          platform::WindowId hwnd,
                          platform::ProcessHandle hpro,
                          std::string_view ten,
                          std::int32_t chuky,
                          std::int32_t khoangcach,
                          std::int16_t mode) {
    RosterCharacter* character = game.Character(index);
    if (character == nullptr) {
        return false;
    }
    // The probe with an empty Candidate tests only whether the mode has a case. A known mode
    // returns a value, even false, and passes; an unknown mode returns nothing and ends the call
    // before the scan.
    if (!FitsClickMode(game, mode, Candidate{}, ten)) {
        return false;  // a mode without a scan
    }
    const auto c = game.Client(hpro);
    const auto blockNV = static_cast<std::int32_t>(character->BlockNV());
    Nearest nearest;
    // The last fitting object in slot order, which need not be the nearest; only the walk of mode
    // 9 uses it.
    GameAddress lastFitting = 0;
    for (std::int32_t slot = 1; slot <= kScanStep4.count; ++slot) {
        const Candidate o = ReadCandidate(c, slot);
        if (!FitsClickMode(game, mode, o, ten).value_or(false)) {
            continue;
        }
        lastFitting = o.address;
        // Measured from the position the roster character gives, not from game memory; the
        // candidate's own position is not kept, since only the object is needed later.
        nearest.Offer(DistanceTo(DocToaDoXDoiTuong(c, o.address), DocToaDoYDoiTuong(c, o.address),
                                 character->NhanVatToadoX(), character->NhanVatToaDoY()),
                      o.address);
    }
    // onPeriod decides both the action and the return value of modes 0, 1, 4, 7 and 9; the other
    // modes return false whatever happens.
    const std::int32_t timeAuto = character->Function().TimeAuto;
    const bool onPeriod = core::TimeAutoDue(timeAuto, chuky);
    const auto interact = [&] {
        HookClickDoiTuong(game, hwnd, DocMaHookDoiTuong(c, nearest.object), blockNV);
    };
    switch (mode) {
        case 0:
        case 4:
        case 9:
            // Mode 9 walks toward lastFitting on its own 800 period whenever anything fitted, even
            // when Found() is false because the only fit stood at distance 0.
            if (mode == 9 && core::TimeAutoDue(timeAuto, 800) && nearest.any) {
                HookDiChuyen(game, hwnd, DocToaDoXDoiTuong(c, lastFitting), DocToaDoYDoiTuong(c, lastFitting),
                             hpro);
            }
            // Found() needs a distance of 1 or more, so an object exactly on the character's spot
            // is never clicked.
            if (onPeriod && nearest.Found()) {
                interact();
            }
            return onPeriod;
        case 1:
            // The limit is strict: with khoangcach 300, an object at 300 is left alone and one at
            // 299 is clicked.
            if (onPeriod && nearest.Found() && nearest.best < khoangcach) {
                interact();
            }
            return onPeriod;
        case 7:
            if (onPeriod && nearest.Found() && nearest.best < khoangcach) {
                HookDiChuyen(game, hwnd, DocToaDoXDoiTuong(c, nearest.object),
                             DocToaDoYDoiTuong(c, nearest.object), hpro);
            }
            return onPeriod;
        case 2:
            if (core::TimeAutoDue(timeAuto, 2000) && nearest.Found()) {
                interact();
            }
            return false;
        default:  // 3, 5, 8, 23
            if (nearest.Found()) {
                interact();
            }
            return false;
    }
}

bool TimDoiTuong(const GameAccess& game,
                 platform::WindowId /*hwnd*/,
                 platform::ProcessHandle hpro,
                 std::string_view ten,
                 std::int32_t /*unused*/,
                 std::int16_t mode) {
    const auto c = game.Client(hpro);
    const auto startsTen = [&](const Candidate& o) { return core::StartsWithText(o.name, ten); };

    // The two nearest-kind modes measure from the character's position in its second block.
    if (mode == 3 || mode == 5) {
        Nearest nearest;
        for (std::int32_t slot = 1; slot <= kScanStep4.count; ++slot) {
            const Candidate o = ReadCandidate(c, slot);
            // Both modes want live class-0 objects; mode 5 takes any name, and mode 3 only names
            // that start with ten.
            const bool fits = Alive(o) && KieuIs(o, 0) && (mode == 5 || startsTen(o));
            if (!fits) {
                continue;
            }
            // The character's position is read afresh for each fitting candidate, from the block
            // that DocBlockNVVabo gives, not from the roster.
            const auto vabo = DocBlockNVVabo(c);
            const auto x = L(c, At(vabo, c.table.OffToaDoXDoiTuong));
            const auto y = L(c, At(vabo, c.table.OffToaDoYDoiTuong));
            nearest.Offer(DistanceTo(DocToaDoXDoiTuong(c, o.address), DocToaDoYDoiTuong(c, o.address), x, y),
                          o.address);
        }
        // This tests any, not Found(), so a held candidate at distance 0 counts as near; with no
        // fitting object the answer is false.
        return nearest.any && nearest.best < (mode == 3 ? kKhoangCachMode3 : kKhoangCachMode5);
    }

    // Every other mode stops at the first fitting slot, whether or not it is the nearest.
    std::function<bool(const Candidate&)> fits;
    switch (mode) {
        case 0:
        case 27:
            fits = startsTen;
            break;
        case 1:
            fits = [&](const Candidate& o) { return startsTen(o) && KieuIs(o, 5, 7); };
            break;
        case 2:
            fits = [&](const Candidate& o) { return startsTen(o) && KieuIs(o, 0, 7); };
            break;
        case 4:
            fits = [&](const Candidate& o) { return Alive(o) && startsTen(o); };
            break;
        case 7:
        case 19:
            fits = [&](const Candidate& o) { return startsTen(o) && KieuIs(o, 5, 7) && Alive(o); };
            break;
        case 8:
            fits = [](const Candidate& o) { return core::StartsWithText(BoTuDau(o.name), "trồng"_vn); };
            break;
        case 9:
            fits = [](const Candidate& o) { return !Alive(o) && KieuIs(o, 0); };
            break;
        case 10:
            fits = [&](const Candidate& o) { return !Alive(o) && KieuIs(o, 0) && startsTen(o); };
            break;
        case 18:
            // The routine has no roster index to tell which character the client belongs to, so
            // it leaves out every object that carries the name of any roster character.
            fits = [&](const Candidate& o) {
                if (core::TrimBlanks(o.name).empty() || !KieuIs(o, 5, 7) || !Alive(o)) {
                    return false;
                }
                if (game.roster != nullptr) {
                    for (std::int32_t i = 1; i <= game.roster->Count(); ++i) {
                        const auto* ch = game.roster->Item(i);
                        if (ch != nullptr && ch->NampPlr() == o.name) {
                            return false;
                        }
                    }
                }
                return true;
            };
            break;
        case 20:
            fits = [&](const Candidate& o) { return startsTen(o) && KieuIs(o, 0) && Alive(o); };
            break;
        case 21:
            fits = [](const Candidate& o) {
                // These are substring tests, so any live class-0 object whose name merely contains
                // one of the three strings fits.
                return KieuIs(o, 0) && Alive(o) &&
                       (core::ContainsText(o.name, "Đại Tuyết Quái"_vn) ||
                        core::ContainsText(o.name, "Tiểu Tuyết Quái"_vn) ||
                        core::ContainsText(o.name, "Hổ"_vn));
            };
            break;
        case 22:
            fits = [&](const Candidate& o) { return startsTen(o) && KieuIs(o, 6, 7); };
            break;
        default:
            return false;
    }
    for (std::int32_t slot = 1; slot <= kScanStep4.count; ++slot) {
        const Candidate o = ReadCandidate(c, slot);
        if (!fits(o)) {
            continue;
        }
        // Mode 27 fits just as mode 0 does, and it also stores the found object's position in the
        // shared state when there is one; the other modes change nothing.
        if (mode == 27 && game.state != nullptr) {
            game.state->ToaDoXTimThay = DocToaDoXDoiTuong(c, o.address);
            game.state->ToaDoYTimThay = DocToaDoYDoiTuong(c, o.address);
        }
        return true;
    }
    return false;
}

OwnListing FindOwnObject(const GameClient& c,
                         std::string_view NampPlr,
                         std::int32_t ownX,
                         std::int32_t ownY,
                         bool dead) {
    Nearest nearest;
    for (std::int32_t i = 1; i <= kScanStep4.count; ++i) {
        const GameAddress object = DocDiaChiDoiTuong(c, kScanStep4.Offset(i));
        // dead picks which listings count: true wants state 5 only, false wants every other state;
        // empty slots are skipped before any read.
        if (object == 0 || (DocTrangThaiDoiTuong(c, object) == kTrangThaiChet) != dead ||
            !IsOwnName(DocTenDoiTuongTho(c, object), NampPlr)) {
            continue;
        }
        // A listing on the own spot is the character itself: nothing nearer can follow.
        if (nearest.any && nearest.best == 0) {
            break;
        }
        const std::int32_t x = DocToaDoXDoiTuong(c, object);
        const std::int32_t y = DocToaDoYDoiTuong(c, object);
        nearest.Offer(DistanceTo(x, y, ownX, ownY), object, x, y);
    }
    return {nearest.object, nearest.x, nearest.y};
}

}  // namespace gameaccess
