// The school-skill fight: the target search shared by FightZK and FightZKNew, the casting by
// school route (the attack rows, routes MGB and TLQ), and the user's skill table.
#include <initializer_list>

#include "automation/combat/auto_pk_fight.h"
#include "automation/combat/fight_routes.h"
#include "core/checked.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::combat {

namespace {

using routes::RouteCast;

// The scan used by SearchFightTarget: its count bounds the loop and Offset(i) gives the slot of
// entry i, for i from 1 to count inclusive.
constexpr gameaccess::ObjectScan kSearchScan = gameaccess::kScanStep4;

// Search modes.
constexpr std::int16_t kByName = 0;      // the name contains S
constexpr std::int16_t kMonster = 1;     // named, class 0
constexpr std::int16_t kListNPC = 2;     // FunctionCls.listNPC contains the name
constexpr std::int16_t kNameInS = 4;     // class 0 and S contains the name
constexpr std::int16_t kOtherPK = 5;     // a player of another PK class
constexpr std::int16_t kNPCRange1 = 9;   // the name contains a BangTenNPC (9, 1..20) name
constexpr std::int16_t kNPCRange2 = 10;  // ... a (9, 30..42) name
// The BangTenNPC column that ContainsAnyName reads for both range modes; only the row ranges
// differ (1..20 for mode 9, 30..42 for mode 10).
constexpr int kNPCColumn = 9;

// Period given to TimeAutoDue before each long move, in Approach, in RunFightRoute's travel-only
// branch and in TLQ route 1, so a long move is not resent on every call.
constexpr std::int32_t kTravelPeriod = 2000;

// Route MGB: a point cast while the PK flag is 0, else the near cast (8, 1) for the arguments
// other than 1 and 3.
constexpr RouteCast kMgbPoint{1084, 9};
// Used for arguments 1 and 3 once the point cast no longer ends the call; kMgbWeak serves every
// other argument.
constexpr RouteCast kMgbNear{1094, 9};
constexpr RouteCast kMgbWeak{8, 1};
// At this distance or more, MGB approaches the target instead of sending the near cast.
constexpr std::int32_t kMgbFar = 400;

// Route TLQ: the charge counter in the second block drives a rotation kept in FunctionCls.
constexpr std::int32_t kTlqLowMana = 30;
// With record MP below kTlqLowMana, TLQ approaches at kTlqLowFar or more and otherwise sends
// kTlqWeak on the target; nothing else in the route runs.
constexpr std::int32_t kTlqLowFar = 90;
constexpr RouteCast kTlqWeak{2, 1, 500};
constexpr std::int32_t kTlqFar = 400;
constexpr RouteCast kTlqBurst{39, 9, 1000};
// Period after which the burst step (ComboSkillBuoc 2) falls back to step 1; a charge counter
// below kTlqBurstFloor ends the burst sooner.
constexpr std::int32_t kTlqBurstBack = 10000;
constexpr std::int32_t kTlqBurstFloor = 2;
constexpr RouteCast kTlqStrike{36, 4};
// Period after which the strike step moves the rotation on to the burst step.
constexpr std::int32_t kTlqToBurst = 1000;
constexpr RouteCast kTlqCharge{34, 10};
// A charge counter at or above this sets dieukienfighttlq to 1, and only a counter of 0 clears it,
// so values from 1 to 9 keep whichever state was last set.
constexpr std::int32_t kTlqChargeFull = 10;
// On routes other than 1, a live MP at or below this makes TLQ approach instead of casting; this
// is the live value, not the record's NhanVatMP.
constexpr std::int32_t kTlqMpFloor = 200;
// On routes other than 1, with the charge flag set, TLQ walks with HookDiChuyen at this distance
// or more, and sends kTlqNear when closer.
constexpr std::int32_t kTlqWalkFar = 170;
constexpr RouteCast kTlqNear{36, 7};

// Mode 0 with an empty S takes any named object: without the character's name its own object
// cannot be left out, so such a call does nothing at all.
bool CannotTellSelf(const roster::So2game& record, std::string_view S, std::int16_t searchMode) {
    return searchMode == kByName && S.empty() && !gameaccess::HasName(record.NampPlr);
}

// True at the first row r in firstRow..lastRow, bounds included, whose column-9 BangTenNPC entry
// is contained in name; a range with firstRow above lastRow gives false.
bool ContainsAnyName(const settings::GlobalSettings& globals,
                     std::string_view name,
                     int firstRow,
                     int lastRow) {
    for (int r = firstRow; r <= lastRow; ++r) {
        if (core::ContainsText(name, globals.BangTenNPC.Get(kNPCColumn, r))) {
            return true;
        }
    }
    return false;
}

// One skill row of the user's table a: switch, id, level, distance limit, period.
struct SkillRow {
    // Each field is a pointer to a member of PK2new, so FightZKNew reads row r's values as
    // pk.*row.on, pk.*row.limit and so on, with no per-row code.
    settings::Byte settings::PK2new::*on;
    settings::Long settings::PK2new::*id;
    settings::Long settings::PK2new::*level;
    settings::Long settings::PK2new::*limit;
    settings::Long settings::PK2new::*period;
};
using P = settings::PK2new;
// FightZKNew walks these five rows first to last. The order matters, because any switched-off row
// after the first ends the walk.
constexpr SkillRow kSkillRows[] = {
    {&P::chksa1, &P::txtsa1a, &P::txtsa1b, &P::txtsa1c, &P::txtsa1d},
    {&P::chksa2, &P::txtsa2a, &P::txtsa2b, &P::txtsa2c, &P::txtsa2d},
    {&P::chksa3, &P::txtsa3a, &P::txtsa3b, &P::txtsa3c, &P::txtsa3d},
    {&P::chksa4, &P::txtsa4a, &P::txtsa4b, &P::txtsa4c, &P::txtsa4d},
    {&P::chksa5, &P::txtsa5a, &P::txtsa5b, &P::txtsa5c, &P::txtsa5d},
};

}  // namespace

// --- target search ---

AutoPKFight::FightTarget AutoPKFight::SearchFightTarget(roster::So2game& record,
                                                        platform::ProcessHandle hProcess,
                                                        std::string_view S,
                                                        std::int16_t searchMode) {
    // Modes 6, 7 and 8 choose nothing; mode 3 searches a list nothing fills, so it finds nothing.
    const bool scans = searchMode == kByName || searchMode == kMonster || searchMode == kListNPC ||
                       searchMode == kNameInS || searchMode == kOtherPK || searchMode == kNPCRange1 ||
                       searchMode == kNPCRange2;
    if (!scans) {
        return {};
    }
    // Client view of the game process; each object read below goes through it.
    const auto c = m_ctx.Client(hProcess);
    const core::GameText& listNPC = record.FunctionCls().listNPC;
    // Each object that fits is offered with its distance; the result is Nearest's object, position
    // and best distance.
    gameaccess::Nearest nearest;
    for (std::int32_t i = 1; i <= kSearchScan.count; ++i) {
        const gameaccess::GameAddress object = gameaccess::DocDiaChiDoiTuong(c, kSearchScan.Offset(i));
        // An empty entry is no object: it would otherwise be a target at the map's corner.
        if (object == 0 || gameaccess::DocTrangThaiDoiTuong(c, object) == gameaccess::kTrangThaiChet) {
            continue;
        }
        // Name and class are read once per object and shared by every case of the switch.
        const core::GameText name = gameaccess::DocTenDoiTuong(c, object);
        const auto kieu = gameaccess::DocKieuDoiTuong(c, object);
        bool fits = false;
        switch (searchMode) {
            case kByName:
                // An empty S is contained in every name but never means the character itself.
                fits = core::ContainsText(name, S) &&
                       !(S.empty() &&
                         gameaccess::IsOwnName(gameaccess::DocTenDoiTuongTho(c, object), record.NampPlr));
                break;
            case kMonster:
                fits = !name.empty() && kieu == gameaccess::kKieuThuong;
                break;
            case kListNPC:
                // The character is left out by comparing the decoded name with NampPlr, unlike
                // mode 0, which checks the raw name.
                fits = core::ContainsText(listNPC, name) && name != record.NampPlr;
                break;
            case kNameInS:
                fits = kieu == gameaccess::kKieuThuong && core::ContainsText(S, name);
                break;
            case kOtherPK:
                // Only players qualify, and only those whose PK value differs from the character's
                // NhanVatPK.
                fits = !name.empty() && kieu == gameaccess::kKieuNguoiChoi &&
                       gameaccess::DocPK(c, object) != record.NhanVatPK;
                break;
            case kNPCRange1:
                fits = ContainsAnyName(m_ctx.globals, name, 1, 20);
                break;
            // Only kNPCRange2 reaches here, since the scans check above lets only the seven listed
            // modes through.
            default:
                fits = ContainsAnyName(m_ctx.globals, name, 30, 42);
                break;
        }
        if (!fits) {
            continue;
        }
        const std::int32_t x = gameaccess::DocToaDoXDoiTuong(c, object);
        const std::int32_t y = gameaccess::DocToaDoYDoiTuong(c, object);
        // Distance is taken from the record's stored position, not from a live read of the
        // character.
        nearest.Offer(gameaccess::DistanceTo(record.NhanVatToadoX, record.NhanVatToaDoY, x, y), object, x, y);
    }
    return FightTarget{nearest.object, nearest.x, nearest.y, nearest.best};
}

// --- route logic ---

void AutoPKFight::Approach(roster::So2game& record,
                           platform::WindowId Handle,
                           platform::ProcessHandle hProcess,
                           std::int32_t TX,
                           std::int32_t TY,
                           bool mapFromRecord) {
    // Sends either a walk or a long move toward (TX, TY).
    const auto game = Game();
    auto& f = record.FunctionCls();
    // With CheckDanhQuai6 at 1, a walk goes out on every call with no period; otherwise a long
    // move goes out at most once per kTravelPeriod.
    if (f.CheckDanhQuai6 == 1) {
        gameaccess::HookDiChuyen(game, Handle, TX, TY, hProcess);
        return;
    }
    if (core::TimeAutoDue(f.TimeAuto, kTravelPeriod)) {
        const std::int32_t map =
            mapFromRecord ? record.NhanVatMapHT : gameaccess::DocMapHienTai(m_ctx.Client(hProcess));
        gameaccess::HookLongMove(game, Handle, TX, TY, map);
    }
}

void AutoPKFight::RunFightRoute(const RouteCall& call) {
    [[maybe_unused]] const auto& [index, record, Handle, hProcess, target, route] = call;
    // The school name picks the logic: TLQ and MGB have their own routes, and every other school
    // uses its attack rows.
    if (record.NhanVatMonPhai == "TLQ") {
        RunFightRouteTLQ(call);
        return;
    }
    if (record.NhanVatMonPhai == "MGB") {
        RunFightRouteMGB(call);
        return;
    }
    const routes::AttackRow* row = nullptr;
    // Takes the first row whose mpBelow is 0 or above the record's MP and whose arg is 0 or equals
    // the route, so row order sets priority. For example, with MP 50 a row with mpBelow 100
    // matches, and with MP 150 the search moves past it.
    for (const auto& r : routes::AttackRowsOf(record.NhanVatMonPhai)) {
        if ((r.mpBelow == 0 || record.NhanVatMP < r.mpBelow) && (r.arg == 0 || r.arg == route)) {
            row = &r;
            break;
        }
    }
    // With no matching row, nothing is sent, not even the dismount.
    if (row == nullptr) {
        return;
    }
    const auto game = Game();
    const auto c = m_ctx.Client(hProcess);
    if ((row->flags & routes::attack::kNoDismount) == 0) {
        gameaccess::XuongNgua(game, Handle, hProcess);
    }
    // An idle row stops after the dismount.
    if ((row->flags & routes::attack::kIdle) != 0) {
        return;
    }
    // Out of range: kNoDistance rows never get here. kTravelOnly rows use a periodic long move on
    // the live map and skip Approach's CheckDanhQuai6 walk.
    if ((row->flags & routes::attack::kNoDistance) == 0 && target.D >= row->far) {
        if ((row->flags & routes::attack::kTravelOnly) != 0) {
            if (core::TimeAutoDue(record.FunctionCls().TimeAuto, kTravelPeriod)) {
                gameaccess::HookLongMove(game, Handle, target.TX, target.TY, gameaccess::DocMapHienTai(c));
            }
        } else {
            Approach(record, Handle, hProcess, target.TX, target.TY,
                     (row->flags & routes::attack::kMapFromRecord) != 0);
        }
        return;
    }
    const std::int32_t targetId = gameaccess::DocMaHookDoiTuong(c, target.T);
    // kFirstSkill rows send the word packed from the two halves of skill 1 read for index; when
    // Pack16 yields nothing, nothing is sent.
    if ((row->flags & routes::attack::kFirstSkill) != 0) {
        const auto word =
            core::Pack16(gameaccess::DocKyNang1Cao(index, c), gameaccess::DocKyNang1Thap(index, c));
        if (word && record.DieuKienThiTrien == 1) {
            gameaccess::HookSkillDoiTuong(game, Handle, targetId, *word, record.BlockNV);
        }
        return;
    }
    // first is tried before then, each only when present, when the character may cast and when its
    // period is due; both can go out in one call.
    for (const RouteCast& cast : {row->first, row->then}) {
        if (cast.Present() && record.DieuKienThiTrien == 1 &&
            routes::Due(record.FunctionCls().TimeAuto, cast.period)) {
            gameaccess::HookSkillDoiTuong(game, Handle, targetId, cast.Word(), record.BlockNV);
        }
    }
}

void AutoPKFight::RunFightRouteMGB(const RouteCall& call) {
    [[maybe_unused]] const auto& [index, record, Handle, hProcess, target, route] = call;
    const auto game = Game();
    const auto c = m_ctx.Client(hProcess);
    // MGB always dismounts first.
    gameaccess::XuongNgua(game, Handle, hProcess);
    // The point cast goes out while the PK flag is 0.
    const bool pointCast = gameaccess::CoDiaChi(c, m_ctx.table.DiaChiFightPK) == 0;
    const bool mayCast = record.DieuKienThiTrien == 1;
    if (pointCast && mayCast) {
        gameaccess::HookSkillToaDo(game, Handle, target.TX, target.TY, kMgbPoint.Word(), record.BlockNV);
    }
    // Traced: flag 0 and route 2 sends the point cast and stops; flag 0 and route 3 sends it and
    // then approaches or casts near; a flag other than 0 skips the point cast.
    if (pointCast && route != 3) {
        return;  // only argument 3 goes on to the approach or the near cast
    }
    if (target.D >= kMgbFar) {
        Approach(record, Handle, hProcess, target.TX, target.TY);
        return;
    }
    // Only reached within kMgbFar; the near cast goes to the target object, not to its point.
    const RouteCast near = route == 1 || route == 3 ? kMgbNear : kMgbWeak;
    if (mayCast) {
        gameaccess::HookSkillDoiTuong(game, Handle, gameaccess::DocMaHookDoiTuong(c, target.T), near.Word(),
                                      record.BlockNV);
    }
}

// TLQ keeps its state in FunctionCls: dieukienfighttlq (charged) and ComboSkillBuoc (route 1's
// step).
void AutoPKFight::RunFightRouteTLQ(const RouteCall& call) {
    // Plain references, not a structured binding: clang 14 cannot capture bindings in lambdas.
    auto& record = call.record;
    const auto Handle = call.Handle;
    const auto hProcess = call.hProcess;
    const auto& target = call.target;
    const auto route = call.route;
    const auto game = Game();
    const auto c = m_ctx.Client(hProcess);
    auto& f = record.FunctionCls();
    // The charge counter is read twice, once for each threshold.
    if (gameaccess::DocByteVabo5E8(c) >= kTlqChargeFull) {
        f.dieukienfighttlq = 1;
    }
    if (gameaccess::DocByteVabo5E8(c) == 0) {
        f.dieukienfighttlq = 0;
    }
    gameaccess::XuongNgua(game, Handle, hProcess);
    // The lambdas capture by reference, so they see the current f.TimeAuto and target on every
    // use.
    const auto castOnTarget = [&](const RouteCast& cast) {
        if (record.DieuKienThiTrien == 1 && routes::Due(f.TimeAuto, cast.period)) {
            gameaccess::HookSkillDoiTuong(game, Handle, gameaccess::DocMaHookDoiTuong(c, target.T),
                                          cast.Word(), record.BlockNV);
        }
    };
    // The point casts of this route go out whether or not the character may cast.
    const auto castAtPoint = [&](const RouteCast& cast) {
        if (routes::Due(f.TimeAuto, cast.period)) {
            gameaccess::HookSkillToaDo(game, Handle, target.TX, target.TY, cast.Word(), record.BlockNV);
        }
    };

    // Uses the record's MP, read before this call; the live MP check comes later.
    if (record.NhanVatMP < kTlqLowMana) {
        if (target.D >= kTlqLowFar) {
            Approach(record, Handle, hProcess, target.TX, target.TY);
        } else {
            castOnTarget(kTlqWeak);
        }
        return;
    }
    // Route 1 rotation: charge at the point until the flag is set, then strike until kTlqToBurst
    // is due and the step becomes 2, then burst until kTlqBurstBack is due or the counter drops
    // below kTlqBurstFloor and the step returns to 1.
    if (route == 1) {
        if (target.D >= kTlqFar) {
            // Out of range: a periodic long move on the live map, bypassing Approach.
            if (core::TimeAutoDue(f.TimeAuto, kTravelPeriod)) {
                gameaccess::HookLongMove(game, Handle, target.TX, target.TY, gameaccess::DocMapHienTai(c));
            }
            return;
        }
        if (f.ComboSkillBuoc == 2) {
            castAtPoint(kTlqBurst);
            if (core::TimeAutoDue(f.TimeAuto, kTlqBurstBack)) {
                f.ComboSkillBuoc = 1;
            }
            if (gameaccess::DocByteVabo5E8(c) < kTlqBurstFloor) {
                f.ComboSkillBuoc = 1;
            }
            return;
        }
        // Reached with ComboSkillBuoc other than 2, so step 1 and any other stored value both
        // continue the rotation here.
        if (f.dieukienfighttlq == 1) {
            castAtPoint(kTlqStrike);
            if (core::TimeAutoDue(f.TimeAuto, kTlqToBurst)) {
                f.ComboSkillBuoc = 2;
            }
            return;
        }
        castAtPoint(kTlqCharge);
        return;
    }
    gameaccess::XuongNgua(game, Handle, hProcess);
    // Live MP, unlike the record MP checked above.
    if (gameaccess::DocMP(c) <= kTlqMpFloor) {
        Approach(record, Handle, hProcess, target.TX, target.TY);
        return;
    }
    // Until charged, these routes only charge at the point.
    if (f.dieukienfighttlq != 1) {
        castAtPoint(kTlqCharge);
        return;
    }
    if (target.D >= kTlqWalkFar) {
        gameaccess::HookDiChuyen(game, Handle, target.TX, target.TY, hProcess);
        return;
    }
    castOnTarget(kTlqNear);
}

// --- the members ---

void AutoPKFight::FightZK(std::int32_t index,
                          platform::WindowId Handle,
                          platform::ProcessHandle hProcess,
                          std::string_view S,
                          std::int16_t route,
                          std::int16_t searchMode) {
    // The roster item may be missing; every read below goes through this optional.
    const auto record = m_roster.Item(index);
    // A position of 0: the character's state has not been read yet.
    if (!record || record->NhanVatToadoX == 0 || CannotTellSelf(*record, S, searchMode)) {
        return;
    }
    const FightTarget target = SearchFightTarget(*record, hProcess, S, searchMode);
    // The search result goes to the route as it is, even when no object fitted.
    RunFightRoute({index, *record, Handle, hProcess, target, route});
}

// Takes its target from the caller: MangMin is used as the object address and (Xmin, Ymin) as its
// position. There is no search and no CannotTellSelf check; the distance is measured from the
// record's position.
void AutoPKFight::XulyFightZK(std::int32_t index,
                              platform::WindowId Handle,
                              platform::ProcessHandle hProcess,
                              std::int32_t MangMin,
                              std::int32_t Xmin,
                              std::int32_t Ymin,
                              std::int16_t route,
                              std::int16_t /*unused*/) {
    const auto record = m_roster.Item(index);
    if (!record || record->NhanVatToadoX == 0) {
        return;
    }
    const FightTarget target{
        static_cast<gameaccess::GameAddress>(MangMin), Xmin, Ymin,
        gameaccess::DistanceTo(record->NhanVatToadoX, record->NhanVatToaDoY, Xmin, Ymin)};
    RunFightRoute({index, *record, Handle, hProcess, target, route});
}

// The route argument is ignored; casting follows the user's skill table in PK2new.
void AutoPKFight::FightZKNew(std::int32_t index,
                             platform::WindowId Handle,
                             platform::ProcessHandle hProcess,
                             std::string_view S,
                             std::int16_t /*route*/,
                             std::int16_t searchMode) {
    const auto record = m_roster.Item(index);
    if (!record || record->NhanVatToadoX == 0 || CannotTellSelf(*record, S, searchMode)) {
        return;
    }
    const FightTarget target = SearchFightTarget(*record, hProcess, S, searchMode);
    const auto game = Game();
    const auto c = m_ctx.Client(hProcess);
    const auto& pk = record->PK2new();
    // Dismounts only when the table's switch asks for it, unlike the school routes.
    if (pk.chkxuongngua == 1) {
        gameaccess::XuongNgua(game, Handle, hProcess);
    }
    // Example: with switches on, off, on, the first row is handled, the second ends the call, and
    // the third is never reached.
    for (std::size_t r = 0; r < std::size(kSkillRows); ++r) {
        const SkillRow& row = kSkillRows[r];
        if (pk.*row.on != 1) {
            if (r == 0) {
                continue;  // a switched-off first row does not stop the others
            }
            return;
        }
        // At or beyond this row's limit the character approaches and the walk goes on, so one call
        // can approach once for each row that is out of range.
        if (target.D >= pk.*row.limit) {
            Approach(*record, Handle, hProcess, target.TX, target.TY);
            continue;
        }
        // A row whose period is not yet due is skipped without ending the walk.
        if (record->DieuKienThiTrien != 1 ||
            !core::TimeAutoDue(record->FunctionCls().TimeAuto, pk.*row.period)) {
            continue;
        }
        // A level beyond 16 bits or a word beyond 32 bits has no cast; the other rows go on.
        const auto level = core::Narrow<std::int16_t>(pk.*row.level);
        // Narrow fails for a level that does not fit 16 bits, and GhepLParam yields nothing for a
        // word that does not fit; either way no cast is sent.
        const auto word = level ? gameaccess::GhepLParam(pk.*row.id, *level) : std::nullopt;
        if (word) {
            gameaccess::HookSkillDoiTuong(game, Handle, gameaccess::DocMaHookDoiTuong(c, target.T), *word,
                                          record->BlockNV);
        }
    }
}

}  // namespace automation::combat
