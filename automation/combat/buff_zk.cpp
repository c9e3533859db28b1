// The character's own school buffs: the own-object search, the buff rows by route, and routes
// TLQ (the charge counter) and DGC (the arrows).
#include "automation/combat/auto_pk_fight.h"
#include "automation/combat/fight_routes.h"
#include "core/game_text.h"
#include "core/pacing.h"
#include "core/percent.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

using namespace core::literals;

namespace automation::combat {

namespace {

using routes::RouteCast;

// Checked only after the own-object search: MP 1 ends the call, MP 2 goes on to the route
// branches.
constexpr std::int32_t kMinMana = 2;          // below it nothing is cast
// A cast marked busyGate runs only with state 0 and MP strictly above this; MP exactly 300 skips
// it.
constexpr std::int32_t kBusyManaAbove = 300;  // the NMK buffs need more and a state of 0

// Route TLQ: the charge while the counter is not full, the buff once it holds 3.
constexpr std::int32_t kTlqChargeFull = 10;
// The charge is cast only with MP above 30, dieukienfighttlq 0, DieuKienThiTrien 1 and fourth not
// 1.
constexpr std::int32_t kTlqChargeMana = 30;
constexpr RouteCast kTlqCharge{34, 10};
constexpr std::int32_t kTlqBuffCounter = 3;
// Its period, read by routes::Due, paces the buff at 5000 ms of TimeAuto once the counter holds at
// least 3.
constexpr RouteCast kTlqBuff{37, 6, 5000};

// Route DGC: the arrows belong in place 1, cell (5, 0).
constexpr std::int32_t kDgcPeriod = 5000;
// Passed to KiemTraItemTaiO as place, second and first coordinates of the cell checked for arrows.
constexpr std::int16_t kArrowPlace = 1;
constexpr std::int16_t kArrowSecond = 5;
constexpr std::int16_t kArrowFirst = 0;

}  // namespace

void AutoPKFight::buffZK(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int16_t fourth) {
    // Item can give null; a record whose X position reads 0 is also passed over.
    const auto record = m_roster.Item(index);
    // Without a name the own object cannot be found, so a character without one gets no buffs.
    if (!record || record->NhanVatToadoX == 0 || !gameaccess::HasName(record->NampPlr)) {
        return;
    }
    // Only 8 bits of the state are kept; every state test compares them with 0.
    const auto st = static_cast<std::uint8_t>(record->NhanVatTrangThai);
    const auto c = m_ctx.Client(hpro);
    // The own object is found by name near the position of the first object of BlockNV; casts
    // aimed at Self use its hook code, FoundPoint casts use its x and y.
    const gameaccess::MaybeAddress self = gameaccess::At(record->BlockNV, 0);
    const gameaccess::OwnListing own = gameaccess::FindOwnObject(
        c, record->NampPlr, gameaccess::DocToaDoXDoiTuong(c, self), gameaccess::DocToaDoYDoiTuong(c, self));
    if (record->NhanVatMP < kMinMana) {
        return;
    }
    const auto game = Game();
    const std::int32_t v = record->BlockNV;
    // A flag counts as set only when CoDiaChi reads exactly 1; any other value counts as clear.
    const auto flagSet = [&](routes::Flag flag) { return gameaccess::CoDiaChi(c, m_ctx.table.*flag) == 1; };
    // Every self cast sends the own object's hook code with the skill word and BlockNV.
    const auto onSelf = [&](std::int32_t word) {
        gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, own.object), word, v);
    };
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    auto& fun2 = record->Fun2ZK();

    // dieukienfighttlq holds its value while the counter is between 1 and 9: it turns 1 at 10 and
    // back to 0 only at 0, so after reaching 10 no charge is cast until the counter has fallen to
    // 0.
    if (record->NhanVatMonPhai == "TLQ") {
        // TLQ dismounts on every call, before any counter check.
        gameaccess::XuongNgua(game, Hwnd, hpro);
        if (gameaccess::DocByteVabo5E8(c) >= kTlqChargeFull) {
            fun2.dieukienfighttlq = 1;
        }
        if (gameaccess::DocByteVabo5E8(c) == 0) {
            fun2.dieukienfighttlq = 0;
        }
        if (fourth != 1 && record->NhanVatMP > kTlqChargeMana && fun2.dieukienfighttlq == 0 &&
            record->DieuKienThiTrien == 1) {
            onSelf(kTlqCharge.Word());
        }
        if (flagSet(&builds::BangDiaChiGame::DiaChiTrangThaiBuff1)) {
            return;
        }
        if (gameaccess::DocByteVabo5E8(c) < kTlqBuffCounter || st != 0) {
            return;
        }
        if (routes::Due(timeAuto, kTlqBuff.period)) {
            onSelf(kTlqBuff.Word());
        }
        return;
    }
    // DGC casts nothing: every 5000 ms, when the arrow cell holds no arrows, the arrows are used
    // by name from the bag.
    if (record->NhanVatMonPhai == "DGC") {
        const std::string_view arrows = "Tên"_vn;
        if (core::TimeAutoDue(timeAuto, kDgcPeriod) &&
            !gameaccess::KiemTraItemTaiO(game, index, Hwnd, hpro, arrows, kArrowPlace, kArrowSecond,
                                         kArrowFirst)) {
            gameaccess::SuDungItemTheoTen(game, index, Hwnd, arrows, hpro, 0);
        }
        return;
    }

    // The first row whose choice is negative or equals cbnhanhotrozk wins, so the order of
    // BuffRowsOf decides between rows that both fit.
    const routes::BuffRow* row = nullptr;
    for (const auto& r : routes::BuffRowsOf(record->NhanVatMonPhai)) {
        if (r.choice < 0 || r.choice == fun2.cbnhanhotrozk) {
            row = &r;
            break;
        }
    }
    if (row == nullptr) {
        return;
    }
    // A First row dismounts even when its gate then fails; an AfterGate row dismounts only once
    // the gate passes.
    if (row->dismount == routes::Dismount::First) {
        gameaccess::XuongNgua(game, Hwnd, hpro);
    }
    // A negative gateMp turns the mana gate off; MP equal to gateMp fails it, e.g. gateMp 100
    // needs MP 101.
    const bool gateFails = (row->gateMp >= 0 && record->NhanVatMP <= row->gateMp) ||
                           (row->gateState && st != 0) ||
                           (row->gateFlag != nullptr && flagSet(row->gateFlag));
    if (gateFails) {
        return;
    }
    if (row->dismount == routes::Dismount::AfterGate) {
        gameaccess::XuongNgua(game, Hwnd, hpro);
    }
    // Each cast is tested on its own: one that is skipped does not stop the rest of the row.
    for (const auto& cast : row->casts) {
        if (!cast.Present() || (cast.needsDKT && record->DieuKienThiTrien != 1) ||
            (cast.busyGate && (st != 0 || record->NhanVatMP <= kBusyManaAbove)) ||
            (cast.flag != nullptr && flagSet(cast.flag) != cast.whileSet)) {
            continue;
        }
        // Percent casts also need the share of health or mana below numhotro1 or numhotro2, e.g.
        // HP 300 of 1000 is below a threshold of 50.
        if ((cast.percent == routes::Percent::HPBelowNumhotro1 &&
             !core::PercentBelow(record->NhanVatHP, record->NhanVatMaxHP, fun2.numhotro1)) ||
            (cast.percent == routes::Percent::MPBelowNumhotro2 &&
             !core::PercentBelow(record->NhanVatMP, record->NhanVatMaxMP, fun2.numhotro2))) {
            continue;
        }
        // The period is tested last, after every other condition has passed.
        if (!routes::Due(timeAuto, cast.period)) {
            continue;
        }
        switch (cast.aim) {
            case routes::Aim::Self:
                onSelf(cast.Word());
                break;
            case routes::Aim::FoundPoint:
                gameaccess::HookSkillToaDo(game, Hwnd, own.x, own.y, cast.Word(), v);
                break;
            case routes::Aim::OwnPosition:
                gameaccess::HookSkillToaDo(game, Hwnd, record->NhanVatToadoX, record->NhanVatToaDoY,
                                           cast.Word(), v);
                break;
        }
    }
}

}  // namespace automation::combat
