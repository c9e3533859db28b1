// Farming at fixed spots (back to the spot when away, fighting there when inside its box) and
// following another character of the main list, walking or fighting near it while it is in
// sight, travelling to its live position while it is not.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "automation/support/auto_pk_new.h"
#include "core/checked.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::support {

namespace {

constexpr std::int16_t kNearMonsters = 1;  // the fights' search mode: the nearest monsters
constexpr std::int16_t kRoute = 0;

// The return to the own spot and the walks of AutoBotNgoaithanh and AutoFarmQuaiDongHai.
constexpr std::int32_t kOwnSpotPeriod = 10000;
constexpr std::int32_t kSpotWalkPeriod = 3000;

// AutoFarmQuaiDongHai: four spots on map 103; the even choices farm there, the odd ones only
// walk there. It picks up by the second way, the bag of the boss items included.
constexpr std::int32_t kDongHaiMap = 103;
struct Spot {
    std::int32_t x, y;
};
constexpr std::array<Spot, 4> kDongHaiSpots = {
    {{59119, 108511}, {59154, 109554}, {58881, 109326}, {59456, 108762}}};
constexpr settings::Byte kPickUpWay = 2;

// The farm timing globals FarmNTDH gives their value when they are 0.
constexpr std::int32_t kWalkPeriodDefault = 2000;
constexpr std::int32_t kCycleDefault = 60000;
constexpr std::int32_t kFightFromDefault = 18000;
constexpr std::int32_t kFightUntilDefault = 30000;

// Following: a random step within 5 cells near the target, a routed move on 5000 ms.
constexpr std::int32_t kFollowRange = 5;
constexpr std::int32_t kFollowTravelPeriod = 5000;
constexpr std::int32_t kLoadedMaxHP = 2;

using gameaccess::HasName;

}  // namespace

// The two farm routines differ in how they read the position and in their timing.
struct AutoPkNew::FarmSpot {
    std::int32_t boxDefault;  // khoangcach3phe below 1
    bool liveBlock;           // position from the second block, else the refreshed one
    // Period of the routed move used while the character stands on another map than the spot's.
    std::int32_t offMapPeriod;
    bool globalTiming;  // the farm timing globals, else the fixed values below
    // Read only when globalTiming is false. The away clock fights strictly between fightFrom and
    // fightUntil, goes back to 0 once it passes cycle, and the walk back is sent on walkPeriod.
    std::int32_t fightFrom = 0, fightUntil = 0, cycle = 0, walkPeriod = 0;
};

namespace {
constexpr std::int32_t kNTDHBox = 340;
constexpr std::int32_t kNTDHOffMap = 4000;
constexpr std::int32_t kToDoBox = 1500;
constexpr std::int32_t kToDoPeriod = 5000;
}  // namespace

// Uses the table variant FightZKNew only when byTable is set and the record's PK2new chksa is 1.
// The fight-mode routines are preferred when present, else the own m_pkFight. Both calls pass an
// empty name, route 0 and the nearest-monster search.
void AutoPkNew::FightNear(roster::So2game& own,
                          std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          bool byTable) {
    const bool table = byTable && own.PK2new().chksa == 1;
    if (m_fightModes != nullptr) {
        table ? m_fightModes->FightZKNew(index, Hwnd, hpro, "", kRoute, kNearMonsters)
              : m_fightModes->FightZK(index, Hwnd, hpro, "", kRoute, kNearMonsters);
    } else {
        table ? m_pkFight.FightZKNew(index, Hwnd, hpro, "", kRoute, kNearMonsters)
              : m_pkFight.FightZK(index, Hwnd, hpro, "", kRoute, kNearMonsters);
    }
}

// Runs one tick of farming at a spot: it fills the timing defaults, reads the position, then takes
// one of three paths. If the character is on another map, it only makes a routed move on
// offMapPeriod. Inside the box it uses the own buffs and the table fight. Outside it advances the
// away clock, fights without the table inside the clock's window, and walks back on walkPeriod.
void AutoPkNew::Farm(const FarmSpot& how,
                     std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::int32_t MapID,
                     std::int32_t toadoX,
                     std::int32_t toadoy) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    auto& g = m_ctx.globals;
    if (how.globalTiming) {
        // The pairs hold pointers, so a zero global is overwritten in the shared globals
        // themselves and stays filled for every later caller.
        for (auto [value, fallback] : {std::pair{&g.ThoiGianDiLai, kWalkPeriodDefault},
                                       std::pair{&g.ThoiGianRoiBaiFarm, kCycleDefault},
                                       std::pair{&g.ThoiGianBatDauDanh, kFightFromDefault},
                                       std::pair{&g.ThoiGianKetThucDanh, kFightUntilDefault}}) {
            if (*value == 0) {
                *value = fallback;
            }
        }
    }
    settings::FunctionCls& f = own->FunctionCls();
    // The box default is stored into the record, so it is applied once and kept.
    if (f.khoangcach3phe < 1) {
        f.khoangcach3phe = static_cast<settings::Integer>(how.boxDefault);
    }
    const auto c = m_ctx.Client(hpro);
    // liveBlock reads the character block from the client now; otherwise the block address the
    // record holds is used.
    const gameaccess::MaybeAddress block =
        how.liveBlock ? gameaccess::DocBlockNVVabo(c) : gameaccess::At(own->BlockNV, 0);
    const std::int32_t liveX = gameaccess::DocToaDoXDoiTuong(c, block);
    // This check comes before the map check, so an unreadable position stops even the off-map
    // travel.
    if (liveX == 0) {
        return;  // the position cannot be read
    }
    const auto game = Game();
    const std::int32_t timeAuto = f.TimeAuto;
    // Off the spot's map nothing fights; only the routed move runs, and then the tick ends.
    if (own->NhanVatMapHT != MapID) {
        if (core::TimeAutoDue(timeAuto, how.offMapPeriod)) {
            gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
        }
        return;
    }
    // Without liveBlock the record's stored coordinates are compared, and liveX serves only as the
    // readability check.
    const std::int64_t x = how.liveBlock ? liveX : own->NhanVatToadoX;
    const std::int64_t y = how.liveBlock ? gameaccess::DocToaDoYDoiTuong(c, block) : own->NhanVatToaDoY;
    // In 64 bits: a spot far across the map is simply outside the box.
    if (std::llabs(x - toadoX) <= f.khoangcach3phe && std::llabs(y - toadoy) <= f.khoangcach3phe) {
        // Example with the NTDH box of 340: spot x 59119 and position 59400 differ by 281, so x is
        // inside; y must pass the same test.
        OwnBuffs(index, Hwnd, hpro);
        FightNear(*own, index, Hwnd, hpro, true);
        return;
    }
    const std::int32_t from = how.globalTiming ? g.ThoiGianBatDauDanh : how.fightFrom;
    const std::int32_t until = how.globalTiming ? g.ThoiGianKetThucDanh : how.fightUntil;
    const std::int32_t cycle = how.globalTiming ? g.ThoiGianRoiBaiFarm : how.cycle;
    const std::int32_t walkPeriod = how.globalTiming ? g.ThoiGianDiLai : how.walkPeriod;
    // The away clock keeps its value rather than wrap.
    f.timedichuyenht1 =
        core::Add32(f.timedichuyenht1, own->SELFTIMER().Interval()).value_or(f.timedichuyenht1);
    // t is the clock after this tick's interval was added.
    const std::int32_t t = f.timedichuyenht1;
    if (from < t && t < until) {
        FightNear(*own, index, Hwnd, hpro, false);
    }
    // The reset comes after the fight check, so the next away tick starts again from one interval.
    if (t > cycle) {
        f.timedichuyenht1 = 0;
    }
    // Independent of the fight window: in one tick the character can fight and still be sent back
    // toward the spot.
    if (core::TimeAutoDue(timeAuto, walkPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, toadoX, toadoy, MapID);
    }
}

void AutoPkNew::FarmNTDH(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int32_t MapID,
                         std::int32_t toadoX,
                         std::int32_t toadoy,
                         std::uint8_t /*cachbuff*/) {
    // Box 340, the position read live, routed moves on 4000 ms off the map, and timing from the
    // globals; the fixed timing fields stay 0 and are not read.
    static constexpr FarmSpot kNTDH{kNTDHBox, true, kNTDHOffMap, true};
    Farm(kNTDH, index, Hwnd, hpro, MapID, toadoX, toadoy);
}

void AutoPkNew::AutoFarmQuaiNgoaiThanhToDo(std::int32_t index,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro,
                                           std::int32_t toadoX,
                                           std::int32_t toadoy,
                                           std::int32_t toadoMap,
                                           std::uint8_t /*cachbuff*/) {
    // Box 1500 and the record's position. Off-map travel and the walk back both run on 5000 ms.
    // The away clock fights from 20000 to 38000 ms in a 60000 ms cycle.
    static constexpr FarmSpot kToDo{kToDoBox, false, kToDoPeriod, false, 20000, 38000, 60000, kToDoPeriod};
    Farm(kToDo, index, Hwnd, hpro, toadoMap, toadoX, toadoy);
}

void AutoPkNew::AutoFarmQuaiNgoaiThanh(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::uint8_t cachbuff) {
    const auto own = m_roster.Item(index);
    // A non-zero cbdanquaiNgoaiThanh turns this farm off for the character.
    if (!own || own->FunctionCls().cbdanquaingoaithanh != 0) {
        return;
    }
    const settings::Fun2ZK& f = own->Fun2ZK();
    AutoFarmQuaiNgoaiThanhToDo(index, Hwnd, hpro, f.txttoadoX, f.txttoadoy, f.txtmap, cachbuff);
}

void AutoPkNew::AutoFarmQuaiDongHai2(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle /*hpro*/,
                                     std::uint8_t /*cachbuff*/) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    const settings::Fun2ZK& f = own->Fun2ZK();
    // All three spot values must be non-zero. This routine never fights; it only sends the return
    // move every 10000 ms.
    if (f.txtmap != 0 && f.txttoadoX != 0 && f.txttoadoy != 0 &&
        core::TimeAutoDue(own->FunctionCls().TimeAuto, kOwnSpotPeriod)) {
        gameaccess::HookLongMove(Game(), Hwnd, f.txttoadoX, f.txttoadoy, f.txtmap);
    }
}

void AutoPkNew::AutoBotNgoaithanh(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle /*hpro*/,
                                  std::uint8_t /*cachbuff*/) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    // Sent whatever the values, (0, 0) on map 0 included.
    const settings::FunctionCls& f = own->FunctionCls();
    // Unlike AutoFarmQuaiDongHai2, the spot values are not checked for zero.
    if (core::TimeAutoDue(f.TimeAuto, kSpotWalkPeriod)) {
        gameaccess::HookLongMove(Game(), Hwnd, f.toadoXga, f.toadoYga, own->Fun2ZK().txtmap);
    }
}

void AutoPkNew::AutoFarmQuaiDongHai(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::uint8_t /*cachbuff*/) {
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    // These pick-up settings are written on every call, before the choice is checked, so they stay
    // set even for an out-of-range choice.
    own->Fun2ZK().optcachnhat = kPickUpWay;
    own->Fun2ZK().chknhatdo7 = 1;
    own->FunctionCls().chkTuiboss = 1;
    const std::int32_t choice = own->Fun2ZK().intquaiDH;
    // Valid choices are 0 to 7, two per spot. Example: choice 5 gives spot index 2, (58881,
    // 109326), and being odd it only walks there.
    if (choice < 0 || choice >= static_cast<std::int32_t>(2 * kDongHaiSpots.size())) {
        return;
    }
    const Spot& spot = kDongHaiSpots[static_cast<std::size_t>(choice / 2)];
    if (choice % 2 == 0) {
        FarmNTDH(index, Hwnd, hpro, kDongHaiMap, spot.x, spot.y, 0);
    } else if (core::TimeAutoDue(own->FunctionCls().TimeAuto, kSpotWalkPeriod)) {
        gameaccess::HookLongMove(Game(), Hwnd, spot.x, spot.y, kDongHaiMap);
    }
}

// Follows the roster character at index doituongid; cachthuc 1 walks after it and 2 fights near
// it. An id of 0 does nothing.
void AutoPkNew::Followdoituong(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t doituongid,
                               std::uint8_t cachthuc) {
    if (doituongid == 0) {
        return;
    }
    const auto target = m_roster.Item(doituongid);
    if (!target) {
        return;
    }
    // The target's values come from the target's own client process, not from the follower's.
    const auto t = m_ctx.Client(target->hpro);
    // The target must look loaded (max HP of at least kLoadedMaxHP) and have a name, or it is not
    // followed at all.
    if (gameaccess::DocMaxHP(t) < kLoadedMaxHP || !HasName(target->NampPlr) ||
        (cachthuc != 1 && cachthuc != 2)) {
        return;
    }
    const auto own = m_roster.Item(index);
    if (!own) {
        return;
    }
    // The target's live position, read from its own client where it is used.
    const auto targetX = [&] { return gameaccess::DocToaDoXDoiTuong(t, gameaccess::DocBlockNVVabo(t)); };
    // Each lambda reads the target's block again at each call, so every move uses the position as
    // it is at that moment.
    const auto targetY = [&] { return gameaccess::DocToaDoYDoiTuong(t, gameaccess::DocBlockNVVabo(t)); };
    const auto game = Game();
    const settings::FunctionCls& f = own->FunctionCls();
    // The target counts as in sight when the follower's client finds an object with the target's
    // name.
    if (gameaccess::TimDoiTuong(game, Hwnd, hpro, target->NampPlr, 0, 0)) {
        if (cachthuc == 2) {
            OwnBuffs(index, Hwnd, hpro);
            FightNear(*own, index, Hwnd, hpro, true);
        } else if (f.CheckDanhQuai3 == 1) {
            if (m_dangKy2 != nullptr) {
                m_dangKy2->AutoMoveRandomAP(index, Hwnd, hpro, targetX(), targetY(), kFollowRange, true);
            }
        } else {
            gameaccess::HookDiChuyen(game, Hwnd, targetX(), targetY(), hpro);
        }
        return;
    }
    // Out of sight, CheckDanhQuai6 moves straight toward the target on every tick. The
    // dispatcher's dungeon modes set that flag. Otherwise a routed move to the target's map is
    // sent every 5000 ms.
    if (f.CheckDanhQuai6 == 1) {
        gameaccess::HookDiChuyen(game, Hwnd, targetX(), targetY(), hpro);
    } else if (core::TimeAutoDue(f.TimeAuto, kFollowTravelPeriod)) {
        gameaccess::HookLongMove(game, Hwnd, targetX(), targetY(), gameaccess::DocMapHienTai(t));
    }
}

}  // namespace automation::support
