// AutoChucNangChinh's dispatcher and routines. Every period is a test on the character's clock TimeAuto; the
// trees are found by the name the game gives them: the planter's name, " trồng", the kind.
#include "automation/quests/auto_chuc_nang_chinh.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "automation/events/event_steps.h"
#include "core/checked.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

using core::literals::operator""_vn;
using events::Due;

constexpr std::int32_t kSightUnused = 3000;  // TimDoiTuong's distance, unused in mode 0
constexpr std::int16_t kBeginsWith = 0;      // TimDoiTuong: a name that begins with the text
constexpr std::int16_t kNearest = 0;         // ClickDoiTuongGanNhat: talk to or pick up the nearest
constexpr std::int32_t kEveryCall = 1;       // ClickDoiTuongGanNhat's period: act on every call
// The reach handed to ClickDoiTuongGanNhat for the trees and for Võ Lâm Sứ Giả.
constexpr std::int32_t kTreeReach = 1000;
constexpr std::int16_t kUseByName = 0;  // SuDungItemTheoTen: command 11
// The second mode of SuDungItemTheoTen, used only for the ice in AutoCheSau.
constexpr std::int16_t kUseByCommand28 = 1;
// The byte lengths of option text read through DocDongMenu; AutoTrongCay and AutoTrongCayTuLinh2
// read the longer one.
constexpr std::int16_t kShortOption = 20;
constexpr std::int16_t kLongOption = 50;
constexpr std::int32_t kFirstOptionPeriod = 500;
// Compared with the roster record's state in AutoTrongBatNhaTo, not with the live state.
constexpr std::uint8_t kDead = 5;

// The middle of a tree's name: for example the planter's name, then " trồng", then " Cây Bạch".
constexpr std::string_view kPlanted = " trồng"_vn;

// The tree the character planted: its name, " trồng" and the kind's words. Without the name
// the text would be found in every planter's tree, so the routines that look for it do nothing.
bool KnowsOwnTree(const gameaccess::RosterCharacter* character) {
    return character != nullptr && gameaccess::HasName(character->NampPlr());
}
// With the kind left empty the result is only the name and " trồng"; because Sees matches a name
// that begins with the text, that finds any kind of the character's own tree.
core::GameText OwnTree(const gameaccess::RosterCharacter& character, std::string_view kind = {}) {
    return character.NampPlr() + core::GameText(kPlanted) + core::GameText(kind);
}

// The bag item of that exact name is used (command 11); true when there was one.
bool Use(const gameaccess::GameAccess& game,
         std::int32_t index,
         platform::WindowId Hwnd,
         platform::ProcessHandle hpro,
         std::string_view item) {
    // The call's result is empty when no item of that name was used.
    return !gameaccess::SuDungItemTheoTen(game, index, Hwnd, item, hpro, kUseByName).empty();
}

bool Sees(const gameaccess::GameAccess& game,
          platform::WindowId Hwnd,
          platform::ProcessHandle hpro,
          std::string_view name) {
    return gameaccess::TimDoiTuong(game, Hwnd, hpro, name, kSightUnused, kBeginsWith);
}

void Interact(const gameaccess::GameAccess& game,
              std::int32_t index,
              platform::WindowId Hwnd,
              platform::ProcessHandle hpro,
              std::string_view name,
              std::int32_t reach) {
    // With a period of 1 the click happens on every call, so each caller gates Interact with its
    // own Due.
    gameaccess::ClickDoiTuongGanNhat(game, index, Hwnd, hpro, name, kEveryCall, reach, kNearest);
}

// Option 1 on its period, when its text (len bytes) is not empty.
void FirstOptionEvery(const gameaccess::GameAccess& game,
                      std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int16_t len) {
    // Short-circuit: Due is asked only when option 1 has text, so an empty or closed menu never
    // reaches the period test.
    if (!gameaccess::DocDongMenu(game, hpro, 1, len).empty() && Due(game, index, kFirstOptionPeriod)) {
        gameaccess::ClickDongMenu(game, Hwnd, 1, hpro);
    }
}

// Each option that contains one of the texts, in their order.
void ChooseEach(const gameaccess::GameAccess& game,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::initializer_list<std::string_view> texts) {
    // Every text is tried in turn, whether or not an earlier one matched, so one tick can answer
    // several options.
    for (const auto text : texts) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, text, hpro);
    }
}

constexpr std::string_view kWater = "Tưới nước"_vn;
constexpr std::string_view kHarvestNow = "Bây giờ thu hoạch"_vn;
constexpr std::string_view kPlantQuickly = "Hãy mau trồng cây"_vn;

}  // namespace

// --- the dispatcher ---

void AutoChucNangChinh::AutoChucNangChinhDispatch(std::int32_t index,
                                                  platform::WindowId Hwnd,
                                                  platform::ProcessHandle hpro,
                                                  std::uint8_t enable) {
    // A zero enable, a missing roster or a missing routines pointer runs nothing.
    if (enable == 0 || m_roster == nullptr || m_routines == nullptr) {
        return;
    }
    const auto record = m_roster->Item(index);
    if (!record) {
        return;
    }
    MainFunctionRoutines& r = *m_routines;
    // The reward routine's index is 16-bit: a roster position that does not fit runs nothing.
    const auto lsvReward = [&](std::uint8_t kieunhan) {
        // For example index 40000 is above 32767, so Narrow gives nothing and the reward routine
        // is not called.
        if (const auto small = core::Narrow<std::int16_t>(index)) {
            r.NhanThuongLSV(*small, Hwnd, hpro, kieunhan);
        }
    };
    // Each case returns after its routine, so one tick runs at most one routine; code 44 is the
    // only case that runs two.
    switch (record->FunctionCls().cbchucnangchinh) {
        case 2:
            r.AutoTaiNguyen(index, Hwnd, hpro);
            return;
        case 3:  // this routine takes the process handle first
            r.AutoTrongCay(index, hpro, Hwnd);
            return;
        case 4:
            r.AutoTrongCayTuLinh(index, Hwnd, hpro);
            return;
        case 5:
            r.AutoTrongBatNhaTo(index, Hwnd, hpro);
            return;
        case 6:  // the three battlefield entries: the routine reads the main function itself
        case 7:
        case 8:
            r.AutoDangKy(index, Hwnd, hpro);
            return;
        case 9:
            r.AutoDangKy3(index, Hwnd, hpro);
            return;
        case 10:
            r.AutoTreoTMTNgoai(index, Hwnd, hpro, 0);
            return;
        case 11:
            r.AutoTanThuThanhDo(index, Hwnd, hpro);
            return;
        case 12:  // by cbgianhap, which nothing sets: at its starting 0 nothing runs
            switch (record->FunctionCls().cbgianhap) {
                case 1:
                    r.AutoGiaNhap5doc(index, Hwnd, hpro);
                    return;
                case 2:
                    r.AutoGiaNhapMonPhaiConLon(index, Hwnd, hpro);
                    return;
                case 3:
                    r.AutoGiaNhapMonPhaiThuyYen(index, Hwnd, hpro, 0);
                    return;
                case 4:
                    r.AutoGiaNhapMonPhaiMinhgiao(index, Hwnd, hpro);
                    return;
                default:
                    return;
            }
        case 15:
            r.AutoVuotAiTromNgoc(index, Hwnd, hpro);
            return;
        case 16:
            r.AutoCheSau(index, Hwnd, hpro);
            return;
        case 19:
            r.AutoNopBNCT(index, Hwnd, hpro);
            return;
        case 20:
        case 35:
            r.AutoHNCC3Phe(index, Hwnd, hpro);
            return;
        case 22:
            r.AutoDangKyAnOan(index, Hwnd, hpro, 0);
            return;
        case 23:
            // Codes 23 and 26 run the same reward routine, with kieunhan 0 and 1.
            lsvReward(0);
            return;
        case 26:
            lsvReward(1);
            return;
        case 24:
        case 27:
            r.AutoLSVSuper(index, Hwnd, hpro, 0);
            return;
        case 25:
            r.AutoDangKyLSV1(index, Hwnd, hpro);
            return;
        case 28:
            r.AutoDangKyTYVo(index, Hwnd, hpro);
            return;
        case 29:
            // Runs the same routine as code 12 does when cbgianhap is 1, but without reading
            // cbgianhap.
            r.AutoGiaNhap5doc(index, Hwnd, hpro);
            return;
        case 30:
            r.AutoGiaNhapMonPhaiMinhgiao(index, Hwnd, hpro);
            return;
        case 31:
            r.AutoGiaNhapMonPhaiThuyYen(index, Hwnd, hpro, 0);
            return;
        case 32:
            r.AutoThienMonTran(index, Hwnd, hpro);
            return;
        case 33:
            r.AutoNhanThuongTMT(index, Hwnd, hpro, 0);
            return;
        case 34:
            r.AutoGiaNhapMonPhaiConLon(index, Hwnd, hpro);
            return;
        case 36:
            r.AutoKinhThu3phe(index, Hwnd, hpro, 0);
            return;
        case 37:
            r.AutoDangKy3Phe1(index, Hwnd, hpro, 9);
            return;
        case 40:
            r.AutoGiaNhapThieuL(index, Hwnd, hpro);
            return;
        case 41:
            r.AutoThitNuong(index, Hwnd, hpro);
            return;
        case 42:
            r.AutoFarmQuaiNgoaiThanh(index, Hwnd, hpro, 1);
            return;
        case 43:
            r.AutoGiaNhapVoDang(index, Hwnd, hpro);
            return;
        case 44:  // the dungeon run first, then its chests, on the same tick
            r.HoTroVuotAiDHCBeta(index, Hwnd, hpro, 0, 0);
            r.HoTroVuotAiNhatDo(index, Hwnd, hpro);
            return;
        default:  // 1, 13, 14, 17, 18, 21, 38, 39 and every code outside 2 to 44: nothing
            return;
    }
}

// --- tree planting ---

void AutoChucNangChinh::AutoTrongCayTuLinh(std::int32_t index,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro) {
    // Works in three exclusive branches: talk to the planted tree every 5000 ms, or else plant a
    // seed from the bag every 3000 ms, or else complain every 20000 ms.
    constexpr std::string_view kSeed = "Cây Tứ Linh"_vn;
    const auto game = m_game();
    auto* character = game.Character(index);
    if (!KnowsOwnTree(character)) {
        return;
    }
    const auto tree = OwnTree(*character);
    // The tree name has no kind, so any tree this character planted counts as seen.
    if (Sees(game, Hwnd, hpro, tree)) {
        if (Due(game, index, 20000)) {
            gameaccess::ChatGan(game, Hwnd,
                                "  <bclr=Yellow> ZK  : <bclr=blue>   Bạn Đang Trồng Cây Tứ Linh"_vn);
        }
        if (Due(game, index, 5000)) {
            Interact(game, index, Hwnd, hpro, tree, kTreeReach);
        }
    } else if (gameaccess::CoItem(game, index, Hwnd, hpro, kSeed)) {
        if (Due(game, index, 3000)) {
            Use(game, index, Hwnd, hpro, kSeed);
        }
    } else if (Due(game, index, 20000)) {
        gameaccess::ChatGan(game, Hwnd, "  <bclr=Yellow> ZK  : <bclr=blue>   Không có Cây Tứ Linh"_vn);
    }
    // Runs even when no menu is open; an empty option 1 then makes it do nothing.
    FirstOptionEvery(game, index, Hwnd, hpro, kShortOption);
}

void AutoChucNangChinh::AutoTrongBatNhaTo(std::int32_t index,
                                          platform::WindowId Hwnd,
                                          platform::ProcessHandle hpro) {
    constexpr std::string_view kSeed = "Cây Bát Nhã"_vn;
    const auto game = m_game();
    auto* character = game.Character(index);
    // A dead character, judged by the roster record, is skipped before any flag is written.
    if (!KnowsOwnTree(character) || character->NhanVatTrangThai() == kDead) {
        return;
    }
    // Both flags are set to 1 in the character's settings on every call, and nothing in this
    // routine sets them back.
    character->Function().chkTuiboss = 1;
    character->Fun2().chknhatdo3 = 1;
    const auto tree = OwnTree(*character);
    if (Sees(game, Hwnd, hpro, tree)) {
        if (Due(game, index, 5000)) {
            Interact(game, index, Hwnd, hpro, tree, kTreeReach);
        }
    } else if (gameaccess::CoItem(game, index, Hwnd, hpro, kSeed) && Due(game, index, 3000)) {
        Use(game, index, Hwnd, hpro, kSeed);
    }
    // Unlike AutoTrongCayTuLinh, the options are answered only while a menu is open.
    if (gameaccess::MenuDangMo(game, Hwnd, hpro)) {
        ChooseEach(game, Hwnd, hpro, {kWater, kHarvestNow, kPlantQuickly, "Hãy mau hái để"_vn});
        FirstOptionEvery(game, index, Hwnd, hpro, kShortOption);
    }
}

// Each chktrongcay flag switches on its own part, so several parts can run on the same tick, in
// the order written.
void AutoChucNangChinh::AutoTrongCay(std::int32_t index,
                                     platform::ProcessHandle hpro,
                                     platform::WindowId Hwnd) {
    const auto game = m_game();
    auto* character = game.Character(index);
    if (!KnowsOwnTree(character)) {
        return;
    }
    const auto& f = character->Function();
    // Open dialogs are answered before any tree is clicked, and only when option 1 has text.
    if (gameaccess::MenuDangMo(game, Hwnd, hpro) &&
        !gameaccess::DocDongMenu(game, hpro, 1, kLongOption).empty()) {
        ChooseEach(game, Hwnd, hpro,
                   {kWater, kHarvestNow, kPlantQuickly, "Hãy nhổ cây đi"_vn, "Kết thúc đối thoại"_vn});
    }

    if (f.chktrongcay1 == 1) {
        constexpr std::string_view kSeedTrees[] = {" Cây Bạch"_vn, " Cây Héo"_vn, " Cây Bất"_vn,
                                                   " Cây Hoàng"_vn};
        // Every 3200 ms the tree of each of the four kinds is clicked, so there are four clicks on
        // each due tick.
        if (Due(game, index, 3200)) {
            for (const auto kind : kSeedTrees) {
                Interact(game, index, Hwnd, hpro, OwnTree(*character, kind), kTreeReach);
            }
        }
        if (Due(game, index, 60000)) {
            gameaccess::ChatGan(game, Hwnd, " <bclr=yellow>ZK:  <bclr=blue>Đang trồng cây"_vn);
        }
        bool anyTree = false;
        for (const auto kind : kSeedTrees) {
            // Short-circuit: once one kind is seen, the remaining kinds are not searched.
            anyTree = anyTree || Sees(game, Hwnd, hpro, OwnTree(*character, kind));
        }
        // When no tree stands, a seed is planted; failing that, a seed bag is opened if
        // chktrongcay4 is on, and only when both fail is the complaint posted, at most every 50000
        // ms.
        if (!anyTree && !Use(game, index, Hwnd, hpro, "Hạt giống"_vn)) {
            const bool openedBag = f.chktrongcay4 == 1 && Use(game, index, Hwnd, hpro, "Túi hạt giống"_vn);
            if (!openedBag && Due(game, index, 50000)) {
                gameaccess::ChatGan(game, Hwnd, "<bclr=yellow>ZK: <bclr=blue>Bạn không có Hạt Giống"_vn);
            }
        }
    }

    if (f.chktrongcay2 == 1) {
        if (Due(game, index, 150000)) {
            const auto planted = gameaccess::DocSoCayDaTrong(game.Client(hpro));
            gameaccess::ChatGan(game, Hwnd,
                                core::GameText("<bclr=yellow>ZK : <bclr=blue> Hôm nay bạn đã trồng : "_vn) +
                                    std::to_string(planted) + core::GameText(" Cây Bát Nhả nhỏ "_vn));
        }
        // Both kinds of Bát Nhã growth are looked for, and seeing either one makes the routine
        // click both.
        const auto thai = OwnTree(*character, " Cây Thái"_vn);
        const auto mam = OwnTree(*character, " Mầm"_vn);
        if (Sees(game, Hwnd, hpro, thai) || Sees(game, Hwnd, hpro, mam)) {
            if (Due(game, index, 10000)) {
                Interact(game, index, Hwnd, hpro, mam, kTreeReach);
            }
            if (Due(game, index, 10000)) {
                Interact(game, index, Hwnd, hpro, thai, kTreeReach);
            }
        } else {
            const bool used = Due(game, index, 2000) && Use(game, index, Hwnd, hpro, "Cây Bát Nhã nhỏ"_vn);
            if (!used && Due(game, index, 50000)) {
                gameaccess::ChatGan(game, Hwnd, "<bclr=yellow>ZK: <bclr=blue>Bạn không có Bát Nhã nhỏ"_vn);
            }
        }
    }

    // A lucky star is used every 20000 ms while chktrongcay6 is on, whatever the trees are doing.
    if (f.chktrongcay6 == 1 && Due(game, index, 20000)) {
        Use(game, index, Hwnd, hpro, "Ngôi sao may mắn"_vn);
    }
    if (f.chktrongcay5 == 1) {
        // With chktrongcay5 on, the certificate hand-in runs in the same tick, after the planting.
        AutoNopBNCT(index, Hwnd, hpro);
    }
}

void AutoChucNangChinh::AutoTrongCayTuLinh2(std::int32_t index,
                                            platform::WindowId Hwnd,
                                            platform::ProcessHandle hpro) {
    constexpr std::int32_t kSeedMap = 200;
    constexpr std::int32_t kTuLinhMap = 203;
    const auto game = m_game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    if (gameaccess::MenuDangMo(game, Hwnd, hpro) &&
        !gameaccess::DocDongMenu(game, hpro, 1, kLongOption).empty()) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, kPlantQuickly, hpro);
    }
    // The reference writes into the character's settings, so the heading carries over from one
    // call to the next.
    auto& heading = character->Function().cachDychuyencay;
    switch (heading) {
        case 0:
            if (Due(game, index, 5000)) {
                // The long move to map 200 is posted every 5000 ms; a character already on map 203
                // also gets the walk, on the same tick.
                gameaccess::HookLongMove(game, Hwnd, 38427, 85811, kSeedMap);
                if (character->NhanVatMapHT() == kTuLinhMap) {
                    gameaccess::HookDiChuyen(game, Hwnd, 50685, 101372, hpro);
                }
            }
            if (Due(game, index, 15000)) {
                heading = 1;
            }
            break;
        case 1:
            if (Due(game, index, 5000)) {
                gameaccess::HookLongMove(game, Hwnd, 50485, 100772, kTuLinhMap);
            }
            if (Due(game, index, 15000)) {
                heading = 0;
            }
            break;
        // Any heading other than 0 or 1 is reset to 0, so the switch works on only the two values.
        default:
            heading = 0;
            break;
    }
    // The map is read from the roster record after the moves, and chooses what is planted: a seed
    // and a Bát Nhã on map 200, a Tứ Linh on map 203.
    const auto map = character->NhanVatMapHT();
    if (map == kSeedMap && Due(game, index, 3000)) {
        Use(game, index, Hwnd, hpro, "Hạt giống"_vn);
        Use(game, index, Hwnd, hpro, "Cây Bát Nhã nhỏ"_vn);
    } else if (map == kTuLinhMap && Due(game, index, 3000)) {
        Use(game, index, Hwnd, hpro, "Cây Tứ Linh"_vn);
    }
}

// --- hand-in, gathering, worm breeding ---

void AutoChucNangChinh::AutoNopBNCT(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro) {
    constexpr std::string_view kEnvoy = "Võ Lâm Sứ Giả"_vn;
    const auto game = m_game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // While the envoy is out of sight, the long move to map 100 is posted every 5000 ms and
    // nothing else runs.
    if (!Sees(game, Hwnd, hpro, kEnvoy)) {
        if (Due(game, index, 5000)) {
            gameaccess::HookLongMove(game, Hwnd, 47104, 95354, 100);
        }
        return;
    }
    const auto client = game.Client(hpro);
    if (Due(game, index, 50000)) {
        gameaccess::ChatGan(game, Hwnd,
                            core::GameText("<bclr=yellow>ZK <bclr=blue>Hôm nay bạn đã nộp :  "_vn) +
                                std::to_string(gameaccess::DocSoBNCTDaNop(client)) +
                                core::GameText(" cái BNCT "_vn));
    }
    // Without a certificate in the bag the routine stops after the count report, so the envoy is
    // not clicked.
    if (!gameaccess::CoItem(game, index, Hwnd, hpro, "Bát Nhã Chứng Thư"_vn)) {
        return;
    }
    if (Due(game, index, 4000)) {
        Interact(game, index, Hwnd, hpro, kEnvoy, kTreeReach);
    }
    constexpr std::int16_t kSecondBody = 1;
    const auto bodyHas = [&](std::string_view text) {
        return gameaccess::MenuCoChu(game, Hwnd, text, hpro, kSecondBody);
    };
    if (bodyHas("Hiện tại chỗ của ta có vài việc"_vn)) {
        // The live step byte chooses the option: 0 asks to plant for others, 1 claims the reward,
        // and other values choose nothing.
        switch (gameaccess::DocBuocGiupTrongCay(client)) {
            case 0:
                gameaccess::ChonMenuTheoChu(game, Hwnd, "Tại hạ muốn trồng cây giúp người khác"_vn, hpro);
                break;
            case 1:
                gameaccess::ChonMenuTheoChu(game, Hwnd, "Tại hạ đến nhận phần thưởng giúp trồng cây."_vn,
                                            hpro);
                break;
            default:
                break;
        }
        // Returning here means the two replies below are not looked at on this tick.
        return;
    }
    // The last option, only when the count names one: a count of 0 would post option -1.
    const auto chooseLast = [&] {
        // A count that does not fit 16 bits also chooses nothing.
        const auto count = core::Narrow<std::int16_t>(gameaccess::SoDongMenu(game, hpro));
        if (count && *count >= 1) {
            gameaccess::ClickDongMenu(game, Hwnd, *count, hpro);
        }
    };
    // Both texts are tested one after the other, so a body that holds both makes the last option
    // be clicked twice on one tick.
    if (bodyHas("Thiếu hiệp thật khéo đùa"_vn)) {
        chooseLast();
    }
    if (bodyHas("Thiếu hiệp cần"_vn)) {
        chooseLast();
    }
}

void AutoChucNangChinh::AutoTaiNguyen(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(index);
    // A character with map, HP or MP at 0 is skipped, as are states 1, 7 and 21 below.
    if (character == nullptr || character->NhanVatMapHT() == 0 || character->NhanVatHP() == 0 ||
        character->NhanVatMP() == 0) {
        return;
    }
    const auto state = character->NhanVatTrangThai();
    if (state == 1 || state == 7 || state == 21) {
        return;
    }
    // What each kind is measured by, and what is clicked for it.
    struct Kind {
        std::string_view measured, clicked;
    };
    // The measured and clicked names differ only for the herb, whose measured name ends with a
    // space.
    constexpr Kind kKinds[] = {
        {"Thảo dược "_vn, "Thảo dược"_vn},
        {"Thuộc da tài nguyên"_vn, "Thuộc da tài nguyên"_vn},
        {"Rương châu báu"_vn, "Rương châu báu"_vn},
        {"Gỗ tài nguyên"_vn, "Gỗ tài nguyên"_vn},
    };
    const auto client = game.Client(hpro);
    const auto distance = [&](const Kind& k) {
        return gameaccess::KhoangCachGanNhat(client, character->NhanVatToadoX(), character->NhanVatToaDoY(),
                                             k.measured);
    };
    // The nearest present kind, the earlier on a tie; with none present the last kind stays.
    const Kind* chosen = &kKinds[0];
    auto best = distance(kKinds[0]);
    for (std::size_t i = 1; i < std::size(kKinds); ++i) {
        const auto d = distance(kKinds[i]);
        // A distance of 0 means the kind is absent. For example, distances 0, 30, 12 and 0 move
        // the choice to kind 1 (its best is still 0), then to kind 2 at 12, and the last 0 is
        // ignored, so Rương châu báu is clicked.
        if (best == 0 || (d > 0 && d < best)) {
            chosen = &kKinds[i];
            best = d;
        }
    }
    // The chosen kind is clicked every 300 ms with a reach of 500.
    if (Due(game, index, 300)) {
        Interact(game, index, Hwnd, hpro, chosen->clicked, 500);
    }
}

void AutoChucNangChinh::AutoCheSau(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro) {
    constexpr std::uint64_t kKey8 = 0x38;
    constexpr std::int32_t kSkillWord = 65885;  // skill 349 at level 1
    constexpr std::int32_t kLowValue = 9850;
    const auto game = m_game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const auto client = game.Client(hpro);
    if (Due(game, index, 1000)) {
        const auto count = gameaccess::DocSoDeSau(client);
        // A count outside 23 to 35, such as 22 or 36, posts the key once every 1000 ms; this check
        // runs even without a worm item.
        if (count < 23 || count > 35) {
            gameaccess::PostKey(game, Hwnd, kKey8);
        }
    }
    // Everything after this point needs the worm item; without it only the count check above runs.
    if (!gameaccess::CoItemDeSau(client)) {
        return;
    }
    if (Due(game, index, 60000)) {
        gameaccess::ChatGan(game, Hwnd, "<bclr=yellow>ZK: <bclr=blue> Bạn đang sử dụng chức năng để sâu"_vn);
    }
    // The command is posted with argument 2 every 3000 ms, before the value test, so it is posted
    // even when the value is high.
    if (Due(game, index, 3000)) {
        gameaccess::HookLenh14(game, Hwnd, 2);
    }
    // At a value of 9850 or more the routine stops, so the skill and the ice below only act on
    // lower values.
    if (gameaccess::DocGiaTriItemDeSau(client) >= kLowValue) {
        return;
    }
    // A flag other than 1 casts the skill at the character's own position every 2000 ms; a flag of
    // 1 instead uses the ice, with command 28, whenever the bag holds it.
    if (gameaccess::DocCoDeSau(client) != 1) {
        if (Due(game, index, 2000)) {
            gameaccess::HookSkillToaDo(game, Hwnd, character->NhanVatToadoX(), character->NhanVatToaDoY(),
                                       kSkillWord,
                                       // the game's addresses are 32-bit
                                       static_cast<std::int32_t>(character->BlockNV()));
        }
    } else if (constexpr std::string_view kIce = "Băng"_vn;
               gameaccess::CoItem(game, index, Hwnd, hpro, kIce)) {
        gameaccess::SuDungItemTheoTen(game, index, Hwnd, kIce, hpro, kUseByCommand28);
    }
}

}  // namespace automation::quests
