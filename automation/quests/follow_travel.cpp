// AutoDiChuyenZK: follow a named character or a role holder, travel to a fixed point, hand over
// to the daily tasks, or work the envoys' activity and login rewards. One step a call.
#include <array>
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

// Where BangCauHinh keeps the main-list row of each role holder.
constexpr int kColumnChucVu = 20;
// BangCauHinh column kColumnChucVu at these rows holds the role holder's main-list row.
constexpr int kRowSmod = 3;
constexpr int kRowAdmin = 4;

// Period between long moves towards the leader.
constexpr std::int32_t kLeaderLongMovePeriod = 2000;
constexpr std::int32_t kEnvoyPeriod = 5000;
constexpr std::int32_t kTaskKindPeriod = 2000;

// Follow by name: ClickDoiTuongGanNhat's walking mode, every call, within this distance.
constexpr std::int32_t kFollowPeriod = 1;
// Passed, with kFollowMode, to ClickDoiTuongGanNhat for the follow-by-name mode.
constexpr std::int32_t kFollowDistance = 37000;
constexpr std::int16_t kFollowMode = 7;

constexpr int kEntryActivityEnvoy = 6;  // BangTenNPC (8, 6)

// Defaults to 0, 0, 0 when a point is left unset.
struct Point {
    std::int32_t x = 0, y = 0, map = 0;
};

// The fixed points of the travel modes, by mode.
struct TravelPoint {
    // The kieutheosau value AutoDiChuyenZK is called with.
    std::uint8_t mode;
    Point at;
};
// Modes 13 and 14 share one point; mode 12 stands at the guild steward's place used by
// daily_tasks.cpp.
constexpr TravelPoint kTravelPoints[] = {
    {8, {44415, 92854, 350}},   {9, {46101, 89273, 350}},   {10, {55498, 111810, 300}},
    {11, {59267, 117461, 300}}, {12, {45057, 89869, 200}},  {13, {45717, 91257, 200}},
    {14, {45717, 91257, 200}},  {15, {53531, 99251, 150}},  {16, {52898, 101382, 150}},
    {17, {56347, 99059, 500}},  {18, {54595, 98041, 500}},  {19, {48304, 94657, 400}},
    {20, {45992, 91751, 400}},  {23, {49243, 93892, 201}},  {24, {48372, 96720, 201}},
    {25, {50696, 96432, 201}},  {32, {57807, 110226, 103}}, {33, {58022, 110784, 103}},
    {34, {58645, 111776, 103}}, {35, {58294, 107181, 103}}, {36, {58156, 108720, 300}},
    {37, {55700, 115221, 300}}, {38, {58294, 94159, 100}},
};

// The modes that hand over to the daily tasks, with the kind they ask for.
struct TaskMode {
    std::uint8_t mode;
    std::int32_t cachnhan;
};
// For example, mode 26 runs AutoNhanNVHangNgay with kind 10, and mode 22 runs its guild branch.
constexpr TaskMode kTaskModes[] = {{22, 5}, {26, 10}, {27, 1}, {28, 0}, {29, 4}};

// Where the activity and daily-task sequences end: Thành Đô (mode 39, 41) or Tuyền Châu (40, 42).
constexpr Point kAfterThanhDo{55432, 112802, 300};
constexpr Point kAfterTuyenChau{45625, 94543, 100};

// The login reward's NPC.
constexpr std::int32_t kLoginNpcX = 45738;
constexpr std::int32_t kLoginNpcY = 95829;
constexpr std::int32_t kLoginNpcMap = 100;

constexpr std::uint8_t kModeFollowName = 0;
constexpr std::uint8_t kModeVoLamMinh = 21;
// Last argument AutoDangKy3Phe1 receives for mode 21.
constexpr std::int32_t kToVoLamMinh = 1;

// Linear search; no mode appears in both kTravelPoints and kTaskModes, and this table is checked
// first.
std::optional<Point> TravelPointOf(std::uint8_t mode) {
    for (const auto& p : kTravelPoints) {
        if (p.mode == mode) {
            return p.at;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> TaskKindOf(std::uint8_t mode) {
    for (const auto& t : kTaskModes) {
        if (t.mode == mode) {
            return t.cachnhan;
        }
    }
    return std::nullopt;
}

// Talks to the activity envoy at most once per kEnvoyPeriod.
void TalkToEnvoy(const gameaccess::GameAccess& game,
                 std::int32_t index,
                 platform::WindowId hwnd,
                 platform::ProcessHandle hpro) {
    if (events::Due(game, index, kEnvoyPeriod)) {
        steps::TalkTo(game, index, hwnd, hpro, steps::NpcName(game, kEntryActivityEnvoy));
    }
}

}  // namespace

// Moves the character towards whoever holds roleRow, using the chosen style.
void AutoGiaNhap::FollowLeader(std::int32_t index,
                               platform::WindowId hwnd,
                               platform::ProcessHandle hpro,
                               int roleRow,
                               LeaderMove move) {
    const auto game = m_game();
    // Any missing global table, roster or own record stops the step.
    if (game.globals == nullptr || game.roster == nullptr || game.Character(index) == nullptr) {
        return;
    }
    // 0 means the role has no holder; rows beyond the roster count are rejected as well.
    const std::int32_t leaderRow = game.globals->BangCauHinh.Get(kColumnChucVu, roleRow);
    // The main list shows one row for each roster record, in the same order.
    if (leaderRow == 0 || leaderRow > game.roster->Count()) {
        return;
    }
    // The main-list row doubles as the leader's character index.
    const auto* leader = game.Character(leaderRow);
    if (leader == nullptr || leader->NampPlr().empty()) {
        return;
    }
    // Name and position are snapshotted once, and both lambdas use these copies.
    const core::GameText name = leader->NampPlr();
    const Point at{leader->NhanVatToadoX(), leader->NhanVatToaDoY(), leader->NhanVatMapHT()};
    // When the driven character is itself the leader, no style moves it.
    const bool self = leaderRow == index;
    const auto longMove = [&] {
        if (events::Due(game, index, kLeaderLongMovePeriod)) {
            gameaccess::HookLongMove(game, hwnd, at.x, at.y, at.map);
        }
    };
    // The walk goes out with the character's own window and process handle, as its record has them.
    const auto walk = [&] {
        if (const auto* character = game.Character(index)) {
            gameaccess::HookDiChuyen(game, character->Hwnd(), at.x, at.y, character->hpro());
        }
    };
    // WalkOrLongMove walks while the leader's name is in sight and long-moves otherwise;
    // WalkOnSameMap walks only on the leader's map; LongMove always long-moves, gated by
    // kLeaderLongMovePeriod.
    switch (move) {
        case LeaderMove::WalkOrLongMove:
            if (self) {
                return;
            }
            if (gameaccess::TimDoiTuong(game, hwnd, hpro, name, steps::kSightUnused, steps::kSightMode)) {
                walk();
            } else {
                longMove();
            }
            return;
        case LeaderMove::WalkOnSameMap: {
            const auto* character = game.Character(index);
            if (character != nullptr && !self && character->NhanVatMapHT() == at.map) {
                walk();
            }
            return;
        }
        case LeaderMove::LongMove:
            if (!self) {
                longMove();
            }
            return;
    }
}

void AutoGiaNhap::AutoDiChuyenZK(std::int32_t index,
                                 platform::WindowId hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t kieutheosau) {
    const auto game = m_game();
    if (game.Character(index) == nullptr) {
        return;
    }
    // Fixed travel points win over every other mode: one ShowLongMove a call.
    if (const auto point = TravelPointOf(kieutheosau)) {
        ShowLongMove(index, hwnd, hpro, point->x, point->y, point->map);
        return;
    }
    // Task modes go to AutoNhanNVHangNgay with the mapped kind.
    if (const auto kind = TaskKindOf(kieutheosau)) {
        AutoNhanNVHangNgay(index, hwnd, hpro, *kind);
        return;
    }
    switch (kieutheosau) {
        case kModeFollowName: {
            const auto& function = game.Character(index)->Function();
            const core::GameText name = function.cbtheosau;
            // Follows only while chktheosau is set and the stored name is not blank after
            // TrimBlanks.
            if (function.chktheosau != 0 && !core::TrimBlanks(name).empty()) {
                gameaccess::ClickDoiTuongGanNhat(game, index, hwnd, hpro, name, kFollowPeriod,
                                                 kFollowDistance, kFollowMode);
            }
            return;
        }
        // Modes 1 to 3 follow the admin row and 4 to 6 the smod row, each with the three styles in
        // the same order.
        case 1:
            FollowLeader(index, hwnd, hpro, kRowAdmin, LeaderMove::WalkOrLongMove);
            return;
        case 2:
            FollowLeader(index, hwnd, hpro, kRowAdmin, LeaderMove::WalkOnSameMap);
            return;
        case 3:
            FollowLeader(index, hwnd, hpro, kRowAdmin, LeaderMove::LongMove);
            return;
        case 4:
            FollowLeader(index, hwnd, hpro, kRowSmod, LeaderMove::WalkOrLongMove);
            return;
        case 5:
            FollowLeader(index, hwnd, hpro, kRowSmod, LeaderMove::WalkOnSameMap);
            return;
        case 6:
            FollowLeader(index, hwnd, hpro, kRowSmod, LeaderMove::LongMove);
            return;
        case kModeVoLamMinh:
            // Mode 21 does nothing without m_zk3phe.
            if (m_zk3phe != nullptr) {
                m_zk3phe->AutoDangKy3Phe1(index, hwnd, hpro, kToVoLamMinh);
            }
            return;
        // Activity rewards: four options, the envoy, then the long move to the end point, all in
        // every call; 39 ends at Thành Đô and 40 at Tuyền Châu.
        case 39:
        case 40: {
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Code Uy Hổ Lệnh 4"_vn);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Kích hoạt code Uy Hổ Lệnh 4 miễn phí"_vn);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Người Năng Động"_vn);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Võ Lâm Tân Tú"_vn);
            TalkToEnvoy(game, index, hwnd, hpro);
            const Point& to = kieutheosau == 39 ? kAfterThanhDo : kAfterTuyenChau;
            ShowLongMove(index, hwnd, hpro, to.x, to.y, to.map);
            return;
        }
        case 41:
        case 42: {
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Nhiệm vụ hằng ngày"_vn);
            // Mode 41 chooses "Uy Hổ Lệnh 4" and mode 42 "Uy Hổ Lệnh 3".
            steps::Choose(game, index, hwnd, hpro, steps::kOften,
                          kieutheosau == 41 ? "Uy Hổ Lệnh 4"_vn : "Uy Hổ Lệnh 3"_vn);
            TalkToEnvoy(game, index, hwnd, hpro);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "(Chưa nhận)"_vn);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Có thể giao"_vn);
            // Works through BuocNVDangLam, the counter daily_tasks.cpp also uses.
            OfferTaskKind(index, hwnd, hpro);
            const Point& to = kieutheosau == 41 ? kAfterThanhDo : kAfterTuyenChau;
            ShowLongMove(index, hwnd, hpro, to.x, to.y, to.map);
            return;
        }
        case 43: {
            // Passed by reference to DoiThoaiNPC, and the value it leaves there is not read.
            std::int32_t counter = 1;
            DoiThoaiNPC(index, hwnd, hpro, "Chị Chủ Phòng Máy"_vn, kLoginNpcX, kLoginNpcY, kLoginNpcMap,
                        counter);
            // Both capitalisations of the option are tried in turn.
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Đăng nhập Online"_vn);
            steps::Choose(game, index, hwnd, hpro, steps::kOften, "Đăng nhập online"_vn);
            return;
        }
        default:  // 7, 30, 31 and every value above 43
            return;
    }
}

// Like HundredBattleVariant but without a dialog title or numbered option: step 1 offers the
// dungeon task and step 2 the PVP task.
void AutoGiaNhap::OfferTaskKind(std::int32_t index, platform::WindowId hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // A reference into the record, so the increment persists for the next call.
    auto& step = character->Function().BuocNVDangLam;
    const auto offer = [&](std::string_view kind) {
        steps::Choose(game, index, hwnd, hpro, steps::kOften, kind);
        if (events::Due(game, index, kTaskKindPeriod)) {
            ++step;  // only ever 1 or 2 here
        }
    };
    // Any value other than 1 or 2 resets to 1 without offering; for example, step 2 advancing to 3
    // is reset on the next call.
    switch (step) {
        case 1:
            offer("Nhiệm vụ phó bản"_vn);
            break;
        case 2:
            offer("Nhiệm vụ PVP"_vn);
            break;
        default:
            step = 1;
            break;
    }
}

}  // namespace automation::quests
