// AutoNhanNVHangNgay: take and hand in the game's repeatable tasks, one step a call: reach the
// kind's NPC, then choose the options that accept the task, claim its reward or pick its variant.
#include <optional>

#include "automation/events/event_steps.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/quests/task_steps.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

using core::literals::operator""_vn;

// Period ReachNpc gives events::Due before it repeats the long move while the NPC is out of sight.
constexpr std::int32_t kLongMovePeriod = 5000;
using steps::Choose;
using steps::kOften;
// HundredBattleVariant moves to the next variant only when this period falls due, so each variant
// is offered over several calls.
constexpr std::int32_t kVariantPeriod = 2000;

// Each kind's NPC (its BangTenNPC entry), where it stands and how often it is talked to.
struct TaskNpc {
    // The kind the caller passes to AutoNhanNVHangNgay; NpcOf matches on it, and kind 5 is absent
    // because the guild branch handles it first.
    std::int32_t cachnhan;
    // Passed to steps::NpcName to get the name searched for and talked to.
    int entry;
    // Target of the long move when the NPC is not in sight.
    std::int32_t x, y, map;
    // Period before TalkTo is repeated once the NPC is in sight; kind 10 talks every 3000 instead
    // of 5000.
    std::int32_t talkPeriod;
};
// Kinds 1, 3 and 11 share one NPC and place; kinds 5 to 9 have no row.
constexpr TaskNpc kTaskNpcs[] = {
    {0, 8, 37098, 91655, 200, 5000},  {1, 9, 56907, 99269, 500, 5000},  {2, 6, 45633, 94588, 100, 5000},
    {3, 9, 56907, 99269, 500, 5000},  {4, 14, 54486, 97970, 500, 5000}, {10, 6, 44139, 90929, 200, 3000},
    {11, 9, 56907, 99269, 500, 5000},
};

// The guild task: the steward's entry, where it stands, and its own periods.
constexpr int kEntryGuildSteward = 15;
constexpr std::int32_t kGuildX = 45057;
constexpr std::int32_t kGuildY = 89869;
constexpr std::int32_t kGuildMap = 200;
// The steward is talked to once this period falls due; the two guild options below use their own
// periods.
constexpr std::int32_t kGuildTalkPeriod = 4000;
constexpr std::int32_t kGuildTaskPeriod = 600;
constexpr std::int32_t kGuildDonePeriod = 800;
// AutoNhanNVHangNgay sends this kind to the guild branch before any kTaskNpcs lookup.
constexpr std::int32_t kGuildTask = 5;

constexpr std::int32_t kRewardOptionPeriod = 300;  // the activity rewards' second group

// The body of a Trăm Trận Trăm Thắng dialog: the title between the game's two colour marks.
constexpr char kTitleStart = '\x15';
// HundredBattleVariant wraps the dialog title as kTitleStart + text + kTitleEnd before matching
// it.
constexpr char kTitleEnd = '\x03';
// Option number ChonMenuSoNeuCo picks in the numbered variant dialog.
constexpr std::uint8_t kVariantOption = 2;

// Linear search that returns a copy of the first row with this kind, or nullopt for kinds the
// table lacks.
std::optional<TaskNpc> NpcOf(std::int32_t cachnhan) {
    for (const auto& n : kTaskNpcs) {
        if (n.cachnhan == cachnhan) {
            return n;
        }
    }
    return std::nullopt;
}

// Far from the NPC: the long move to its place; in sight: talk to the nearest.
void ReachNpc(const gameaccess::GameAccess& game,
              std::int32_t index,
              platform::WindowId hwnd,
              platform::ProcessHandle hpro,
              const TaskNpc& npc) {
    // The same name serves the sight check and the talk.
    const auto name = steps::NpcName(game, npc.entry);
    // Out of sight: only the long move, gated by its own period, and the call returns without
    // talking.
    if (!gameaccess::TimDoiTuong(game, hwnd, hpro, name, steps::kSightUnused, steps::kSightMode)) {
        if (events::Due(game, index, kLongMovePeriod)) {
            gameaccess::HookLongMove(game, hwnd, npc.x, npc.y, npc.map);
        }
        return;
    }
    // In sight: talk at the NPC's own period and never long-move.
    if (events::Due(game, index, npc.talkPeriod)) {
        steps::TalkTo(game, index, hwnd, hpro, name);
    }
}

// The step counter the variants of kinds 0, 2, 3 and 4 turn on; null without a character.
std::uint8_t* StepOf(const gameaccess::GameAccess& game, std::int32_t index) {
    // Points into the character's own record, so the counter survives between calls; every variant
    // walker here and OfferTaskKind share this one counter, and each resets it when it falls
    // outside its own range.
    auto* character = game.Character(index);
    return character != nullptr ? &character->Function().BuocNVDangLam : nullptr;
}

// Kind 0: three fixed options every call, then one battle variant a call, moving on only when that
// variant was chosen.
void BattleTasks(const gameaccess::GameAccess& game,
                 std::int32_t index,
                 platform::WindowId hwnd,
                 platform::ProcessHandle hpro) {
    // Each Choose runs every call, and its result is ignored.
    Choose(game, index, hwnd, hpro, kOften, "Ta đến nhận nhiệm vụ"_vn);
    Choose(game, index, hwnd, hpro, kOften, "#Nhận thưởng"_vn);
    Choose(game, index, hwnd, hpro, kOften, "#Nhận nhiệm vụ"_vn);
    constexpr std::string_view kVariants[] = {"chiến đoạt quân"_vn, "chiến trung dũng"_vn,
                                              "chiến sơ diễn"_vn};
    auto* step = StepOf(game, index);
    if (step == nullptr) {
        return;
    }
    // Step 3 or more resets to 0 and chooses nothing, so after "chiến sơ diễn" is taken at step 2
    // the next call only resets.
    if (*step >= std::size(kVariants)) {
        *step = 0;
        return;
    }
    // The next variant only once the NPC offered this one.
    if (Choose(game, index, hwnd, hpro, kOften, kVariants[*step])) {
        ++*step;
    }
}

// Kind 2's variant: step 1 offers the dungeon task, step 2 the PVP task; any other value only
// resets to 1.
void HundredBattleVariant(const gameaccess::GameAccess& game,
                          std::int32_t index,
                          platform::WindowId hwnd,
                          platform::ProcessHandle hpro) {
    auto* step = StepOf(game, index);
    if (step == nullptr) {
        return;
    }
    // Picks the option in the titled dialog, then the numbered variant, then advances once
    // kVariantPeriod falls due, whether or not either pick succeeded.
    const auto offer = [&](std::string_view option, std::string_view numbered) {
        const core::GameText title = kTitleStart + core::GameText("Trăm Trận Trăm Thắng"_vn) + kTitleEnd;
        gameaccess::ChonMenuNeuCo(game, hwnd, title, option, hpro);
        gameaccess::ChonMenuSoNeuCo(game, hwnd, numbered, kVariantOption, hpro);
        if (events::Due(game, index, kVariantPeriod)) {
            ++*step;  // only ever 1 or 2 here
        }
    };
    // Step 2 advances to 3, which the default case turns back into 1 on the next call, so the
    // cycle is 1, 2, reset.
    switch (*step) {
        case 1:
            offer("Nhiệm vụ phó bản"_vn, "Trận Trăm Thắng-Nhiệm vụ phó bản"_vn);
            break;
        case 2:
            offer("Nhiệm vụ PVP"_vn, "Trận Trăm Thắng-Nhiệm vụ"_vn);
            break;
        default:
            *step = 1;
            break;
    }
}

// Kind 3: "Nhiệm vụ ngày" is chosen only while the menu shows that greeting text.
void ExplorationTasks(const gameaccess::GameAccess& game,
                      std::int32_t index,
                      platform::WindowId hwnd,
                      platform::ProcessHandle hpro) {
    if (gameaccess::MenuCoChu(game, hwnd, "ngờ các bằng hữu võ lâm"_vn, hpro, 0)) {
        Choose(game, index, hwnd, hpro, kOften, "Nhiệm vụ ngày"_vn);
    }
    constexpr std::string_view kVariants[] = {"Sơ thám Địa"_vn, "Đại phá Địa"_vn, "Truy hung Địa"_vn};
    auto* step = StepOf(game, index);
    if (step == nullptr) {
        return;
    }
    // Step 3 or more resets to 0 without a choice.
    if (*step >= std::size(kVariants)) {
        *step = 0;
        return;
    }
    // One call for each variant, offered or not.
    Choose(game, index, hwnd, hpro, kOften, kVariants[*step]);
    // Advances even when the variant was not offered, so steps run 0, 1, 2, reset, one a call.
    ++*step;
}

// Kind 4: the step picks the daily (0) or weekly (1) variant, and only when kOften falls due.
void SwordValleyTasks(const gameaccess::GameAccess& game,
                      std::int32_t index,
                      platform::WindowId hwnd,
                      platform::ProcessHandle hpro) {
    constexpr std::string_view kVariants[] = {"Nhiệm vụ ngày Vạn Kiếm Trũng"_vn,
                                              "Nhiệm vụ tuần Vạn Kiếm Trũng"_vn};
    if (auto* step = StepOf(game, index); step != nullptr) {
        if (*step >= std::size(kVariants)) {
            *step = 0;
        } else if (events::Due(game, index, kOften)) {
            // A chosen variant advances the step; otherwise "Có thể giao" is tried, and only if
            // that fails "Có thể tiếp nhận".
            if (gameaccess::ChonMenuTheoChu(game, hwnd, kVariants[*step], hpro)) {
                ++*step;
            } else if (!Choose(game, index, hwnd, hpro, kOften, "Có thể giao"_vn)) {
                gameaccess::ChonMenuTheoChu(game, hwnd, "Có thể tiếp nhận"_vn, hpro);
            }
        }
    }
    // Runs every call, whatever the step and even with no character record.
    Choose(game, index, hwnd, hpro, kOften, "Thông quan 1 lần Vạn Kiếm Trũng (Có thể tiếp nhận)"_vn);
}

}  // namespace

// One step per call; the caller repeats it to finish the task.
void AutoGiaNhap::AutoNhanNVHangNgay(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t cachnhan) {
    const auto game = m_game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // The guild branch runs ShowLongMove every call and returns before the table lookup, which has
    // no row for kind 5.
    if (cachnhan == kGuildTask) {
        ShowLongMove(index, Hwnd, hpro, kGuildX, kGuildY, kGuildMap);
        if (events::Due(game, index, kGuildTalkPeriod)) {
            steps::TalkTo(game, index, Hwnd, hpro, steps::NpcName(game, kEntryGuildSteward));
        }
        // The accept and confirm options each use their own periods instead of kOften.
        Choose(game, index, Hwnd, hpro, kGuildTaskPeriod, "Nhiệm vụ hằng ngày"_vn);
        Choose(game, index, Hwnd, hpro, kGuildDonePeriod, "Chắc chắn hoàn thành"_vn);
        return;
    }
    // Kinds without a table row do nothing.
    const auto npc = NpcOf(cachnhan);
    if (!npc) {
        return;  // 6 to 9, negative and above 11
    }
    // Runs before ReachNpc, so it is tried whether or not the NPC is near; the second option is
    // tried only when the first was not found.
    if (cachnhan == 2) {
        // Kind 2 answers an envoy's dialog before it goes looking for the envoy.
        if (!gameaccess::ChonMenuTheoChu(game, Hwnd, "Hoàng Kim Lệnh"_vn, hpro)) {
            gameaccess::ChonMenuTheoChu(game, Hwnd, "Nhiệm vụ Trăm Trận Trăm Thắng"_vn, hpro);
        }
    }
    // The option choices below run every call, whether or not the NPC was reached.
    ReachNpc(game, index, Hwnd, hpro, *npc);
    switch (cachnhan) {
        case 0:
            BattleTasks(game, index, Hwnd, hpro);
            break;
        case 1:
            Choose(game, index, Hwnd, hpro, kOften, "Nhiệm vụ ngày"_vn);
            Choose(game, index, Hwnd, hpro, kOften, "Có thể giao"_vn);
            Choose(game, index, Hwnd, hpro, kOften, "Có thể chấp nhận"_vn);
            break;
        case 2:
            Choose(game, index, Hwnd, hpro, kOften, "(Chưa nhận)"_vn);
            Choose(game, index, Hwnd, hpro, kOften, "Có thể giao"_vn);
            HundredBattleVariant(game, index, Hwnd, hpro);
            break;
        case 3:
            ExplorationTasks(game, index, Hwnd, hpro);
            break;
        case 4:
            SwordValleyTasks(game, index, Hwnd, hpro);
            break;
        // Case order carries no meaning; 11 and 10 simply share the switch.
        case 11:
            Choose(game, index, Hwnd, hpro, kOften, "Vượt ải thường"_vn);
            break;
        case 10:
            Choose(game, index, Hwnd, hpro, kOften, "(Chưa nhận)"_vn);
            Choose(game, index, Hwnd, hpro, kOften, "Có thể giao"_vn);
            // The last three options use kRewardOptionPeriod instead of kOften.
            Choose(game, index, Hwnd, hpro, kRewardOptionPeriod, "Hoàng Kim Lệnh"_vn);
            Choose(game, index, Hwnd, hpro, kRewardOptionPeriod, "Nhiệm vụ Trăm Trận Trăm Thắng"_vn);
            Choose(game, index, Hwnd, hpro, kRewardOptionPeriod, "Nhiệm vụ phó bản"_vn);
            break;
        default:
            break;
    }
}

}  // namespace automation::quests
