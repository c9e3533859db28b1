// AutoGiaNhap: the newbie tour of Thành Đô and the festival reward.
#include <array>

#include "automation/quests/auto_gia_nhap.h"
#include "automation/quests/joining_steps.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

using namespace core::literals;
using joining::Npc;

constexpr std::int16_t kOptionLength = 20;  // what the routines read of option 1

// The answers the tour gives, tried in this order on every call with a dialog open.
constexpr std::array kTourAnswers = {
    "Đến thăm Dã Tẩu"_vn, "Không cần đâu!"_vn, "Đúng rồi"_vn, "Hiểu rồi!"_vn, "Cửu đại môn phái"_vn,
    "Đạo gia đệ tử"_vn,   "Lão lão"_vn,        "Cầm"_vn,      "Ba"_vn,        "Chưởng pháp"_vn,
};

// The tour's NPCs: of Thành Đô (map 300), then of Biện Kinh (map 200).
constexpr Npc kWeaponShop{"Chủ Tiệm vũ khí"_vn, 54272, 110592, 300};
constexpr Npc kWomensClothes{"Chủ Tiệm Nữ phục"_vn, 54528, 112128, 300};
constexpr Npc kMensClothes{"Chủ Tiệm Nam phục"_vn, 55808, 110080, 300};
constexpr Npc kJeweller{"Chủ Kim hoàn"_vn, 58624, 112640, 300};
constexpr Npc kDruggist{"Chủ Dược điếm"_vn, 55552, 115200, 300};
constexpr Npc kGrocer{"Chủ Tạp hóa"_vn, 55040, 112128, 300};
constexpr Npc kDaTau{"Dã Tẩu"_vn, 52224, 113152, 300};
constexpr Npc kGateGuard{"Vệ binh thành môn"_vn, 53760, 110592, 300};
constexpr Npc kTeacher{"Võ sư"_vn, 52992, 113152, 300};
constexpr Npc kInnkeeper{"Chủ tửu lầu"_vn, 56832, 108544, 300};
constexpr Npc kEscort{"Tiêu sư"_vn, 58112, 108032, 300};
constexpr Npc kBachHieuSinh{"Bách Hiểu Sinh"_vn, 56064, 116736, 300};
constexpr Npc kTrieuDienNien{"Triệu Diên Niên"_vn, 41216, 91648, 200};
constexpr Npc kDaTauBienKinh{"Dã Tẩu"_vn, 37632, 90112, 200};

constexpr std::int32_t kFirstStep = 1, kLastStep = 100;
constexpr std::uint8_t kFemaleFrom = 2;  // body types from 2 up are women

// The NPC of a tour step other than 1, 2 and 22; null for the steps that talk to nobody.
const Npc* TourNpc(std::int32_t step) {
    switch (step) {
        case 3:
            return &kJeweller;
        case 4:
            return &kDruggist;
        case 5:
            return &kGrocer;
        case 6:
        case 7:
        case 10:
        case 11:
        case 14:
        case 15:
        case 16:
        case 17:
        case 19:
        case 20:
        case 100:
            return &kDaTau;
        case 8:
            return &kGateGuard;
        case 9:
            return &kTeacher;
        case 12:
            return &kInnkeeper;
        case 13:
            return &kEscort;
        case 18:
            return &kBachHieuSinh;
        case 21:
        case 23:
            return &kTrieuDienNien;
        case 24:
            return &kDaTauBienKinh;
        default:
            return nullptr;
    }
}

// The festival reward NPCs by kieugia 1 to 5, and the city each stands in.
constexpr std::array kRewardNpcs = {
    Npc{"Chị Chủ Phòng Máy"_vn, 43853, 91756, 200},  Npc{"Anh Chủ Phòng Máy"_vn, 45878, 95449, 350},
    Npc{"Anh Chủ Phòng Máy"_vn, 55365, 112596, 300}, Npc{"Chị Chủ Phòng Máy"_vn, 53964, 101466, 150},
    Npc{"Chị Chủ Phòng Máy"_vn, 45738, 95829, 100},
};

// The reward NPC for kieugia: 1 to 5 by the table, 0 the one of the current map; else none.
const Npc* RewardNpc(std::int32_t kieugia, std::int32_t currentMap) {
    if (kieugia >= 1 && kieugia <= static_cast<std::int32_t>(kRewardNpcs.size())) {
        return &kRewardNpcs[static_cast<std::size_t>(kieugia - 1)];
    }
    if (kieugia == 0) {
        for (const auto& npc : kRewardNpcs) {
            if (npc.map == currentMap) {
                return &npc;
            }
        }
    }
    return nullptr;
}

}  // namespace

void AutoGiaNhap::AutoTanThuThanhDo(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) {
    const auto game = m_game();
    const auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (gameaccess::MenuDangMo(game, Hwnd, hpro) &&
        !gameaccess::DocDongMenu(game, hpro, 1, kOptionLength).empty()) {
        for (const auto answer : kTourAnswers) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, answer, hpro);
        }
    }
    joining::ThresholdCommand(game, Hwnd, hpro);

    const std::int32_t step = character->Tasktanthu();
    if (step < kFirstStep || step > kLastStep) {
        return;
    }
    const Npc* npc = TourNpc(step);
    switch (step) {
        case 1:
            if (gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta đến thăm Lão"_vn, hpro)) {
                return;
            }
            npc = &kWeaponShop;
            break;
        case 2:
            npc = gameaccess::DocHinhThe(game.Client(hpro)) >= kFemaleFrom ? &kWomensClothes : &kMensClothes;
            break;
        case 22:
            // The wheat cake must be in the bag before Triệu Diên Niên is seen again.
            if (!gameaccess::CoItem(game, index, Hwnd, hpro, "Bánh Ngô"_vn)) {
                gameaccess::HookLenh14(game, Hwnd, 1);
                return;
            }
            npc = &kTrieuDienNien;
            break;
        default:
            break;
    }
    if (npc != nullptr) {
        joining::Talk(*this, index, Hwnd, hpro, *npc);
    }
}

void AutoGiaNhap::AutoNhanThuongTet(std::int32_t i,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t kieugia) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    joining::ThresholdCommand(game, Hwnd, hpro);
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Đăng nhập online nhận thưởng Tết 2018"_vn, hpro);
    // The two rewards alternate: the login reward, then the online-time one.
    auto& toggle = character->Function().BuocNVConLon;
    if (toggle == 0) {
        if (gameaccess::ChonMenuTheoChu(game, Hwnd, "Đăng nhập - nhận thưởng"_vn, hpro)) {
            toggle = 1;
        }
    } else if (gameaccess::ChonMenuTheoChu(game, Hwnd, "Online đủ 30 phút - nhận thưởng"_vn, hpro)) {
        toggle = 0;
    }
    if (const Npc* npc = RewardNpc(kieugia, character->NhanVatMapHT())) {
        joining::Talk(*this, i, Hwnd, hpro, *npc);
    }
}

}  // namespace automation::quests
