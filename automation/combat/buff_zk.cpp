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
#include "gameaccess/nearest.h"
#include "gameaccess/object_readers.h"
#include "settings/records.h"

using namespace core::literals;

namespace automation::combat {

namespace {

using routes::RouteCast;

constexpr std::int32_t kMinMana = 2;          // below it nothing is cast
constexpr std::int32_t kBusyManaAbove = 300;  // the NMK buffs need more and a state of 0

// Route TLQ: the charge while the counter is not full, the buff once it holds 3.
constexpr std::int32_t kTlqChargeFull = 10;
constexpr std::int32_t kTlqChargeMana = 30;
constexpr RouteCast kTlqCharge{34, 10};
constexpr std::int32_t kTlqBuffCounter = 3;
constexpr RouteCast kTlqBuff{37, 6, 5000};

// Route DGC: the arrows belong in place 1, cell (5, 0).
constexpr std::int32_t kDgcPeriod = 5000;
constexpr std::int16_t kArrowPlace = 1;
constexpr std::int16_t kArrowSecond = 5;
constexpr std::int16_t kArrowFirst = 0;

}  // namespace

AutoPKFight::OwnObject AutoPKFight::FindOwnObject(const roster::So2game& record,
                                                  platform::ProcessHandle hpro) {
    OwnObject own;
    const auto c = m_ctx.Client(hpro);
    const gameaccess::MaybeAddress self = gameaccess::At(record.BlockNV, 0);
    const std::int32_t selfX = gameaccess::DocToaDoXDoiTuong(c, self);
    const std::int32_t selfY = gameaccess::DocToaDoYDoiTuong(c, self);
    gameaccess::Nearest nearest;
    for (std::int32_t i = 1; i <= gameaccess::kScanStep4.count; ++i) {
        const gameaccess::GameAddress object =
            gameaccess::DocDiaChiDoiTuong(c, gameaccess::kScanStep4.Offset(i));
        // The character by its own name only: a name that merely contains it ("An" in "Anh Hùng")
        // is somebody else, who must not take its buffs nor place its point casts.
        if (object == 0 || gameaccess::DocTrangThaiDoiTuong(c, object) == gameaccess::kTrangThaiChet ||
            !gameaccess::IsOwnName(gameaccess::DocTenDoiTuongTho(c, object), record.NampPlr)) {
            continue;
        }
        own.PX = gameaccess::DocToaDoXDoiTuong(c, object);
        own.PY = gameaccess::DocToaDoYDoiTuong(c, object);
        // Of two objects under the character's name, the one on its own spot is the character.
        if (nearest.any && nearest.best == 0) {
            continue;
        }
        nearest.Offer(gameaccess::DistanceTo(own.PX, own.PY, selfX, selfY), object);
    }
    own.S = nearest.object;
    return own;
}

void AutoPKFight::buffZK(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int16_t fourth) {
    const auto record = m_roster.Item(index);
    // Without a name the own object cannot be found, so a character without one gets no buffs.
    if (!record || record->NhanVatToadoX == 0 || !gameaccess::HasName(record->NampPlr)) {
        return;
    }
    const auto st = static_cast<std::uint8_t>(record->NhanVatTrangThai);
    const OwnObject own = FindOwnObject(*record, hpro);
    if (record->NhanVatMP < kMinMana) {
        return;
    }
    const auto game = Game();
    const auto c = m_ctx.Client(hpro);
    const std::int32_t v = record->BlockNV;
    const auto flagSet = [&](routes::Flag flag) { return gameaccess::CoDiaChi(c, m_ctx.table.*flag) == 1; };
    const auto onSelf = [&](std::int32_t word) {
        gameaccess::HookSkillDoiTuong(game, Hwnd, gameaccess::DocMaHookDoiTuong(c, own.S), word, v);
    };
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    auto& fun2 = record->Fun2ZK();

    if (record->NhanVatMonPhai == "TLQ") {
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
    if (record->NhanVatMonPhai == "DGC") {
        const std::string_view arrows = "Tên"_vn;
        if (core::TimeAutoDue(timeAuto, kDgcPeriod) &&
            !gameaccess::KiemTraItemTaiO(game, index, Hwnd, hpro, arrows, kArrowPlace, kArrowSecond,
                                         kArrowFirst)) {
            gameaccess::SuDungItemTheoTen(game, index, Hwnd, arrows, hpro, 0);
        }
        return;
    }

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
    if (row->dismount == routes::Dismount::First) {
        gameaccess::XuongNgua(game, Hwnd, hpro);
    }
    const bool gateFails = (row->gateMp >= 0 && record->NhanVatMP <= row->gateMp) ||
                           (row->gateState && st != 0) ||
                           (row->gateFlag != nullptr && flagSet(row->gateFlag));
    if (gateFails) {
        return;
    }
    if (row->dismount == routes::Dismount::AfterGate) {
        gameaccess::XuongNgua(game, Hwnd, hpro);
    }
    for (const auto& cast : row->casts) {
        if (!cast.Present() || (cast.needsDKT && record->DieuKienThiTrien != 1) ||
            (cast.busyGate && (st != 0 || record->NhanVatMP <= kBusyManaAbove)) ||
            (cast.flag != nullptr && flagSet(cast.flag) != cast.whileSet)) {
            continue;
        }
        if ((cast.percent == routes::Percent::HPBelowNumhotro1 &&
             !core::PercentBelow(record->NhanVatHP, record->NhanVatMaxHP, fun2.numhotro1)) ||
            (cast.percent == routes::Percent::MPBelowNumhotro2 &&
             !core::PercentBelow(record->NhanVatMP, record->NhanVatMaxMP, fun2.numhotro2))) {
            continue;
        }
        if (!routes::Due(timeAuto, cast.period)) {
            continue;
        }
        switch (cast.aim) {
            case routes::Aim::Self:
                onSelf(cast.Word());
                break;
            case routes::Aim::FoundPoint:
                gameaccess::HookSkillToaDo(game, Hwnd, own.PX, own.PY, cast.Word(), v);
                break;
            case routes::Aim::OwnPosition:
                gameaccess::HookSkillToaDo(game, Hwnd, record->NhanVatToadoX, record->NhanVatToaDoY,
                                           cast.Word(), v);
                break;
        }
    }
}

}  // namespace automation::combat
