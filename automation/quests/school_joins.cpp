// AutoGiaNhap: the school joins. The short joins of Ngũ Độc, Võ Đang and Thiếu Lâm follow the
// game's quest step; the entry talks repeat one talk; Côn Lôn, Minh giáo and Thúy Yên keep their
// step in FunctionCls.BuocNVConLon.
#include <array>
#include <optional>

#include "automation/events/event_steps.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/quests/joining_steps.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "settings/records.h"

namespace automation::quests {

namespace {

using namespace core::literals;
using joining::DialogAnswers;
using joining::Npc;

// AnswerDialog's period for the entry talks and the three long joins; the short joins pass 0, so
// their option texts are tried on every call.
constexpr std::int32_t kEntryPeriod = 400;  // the entry talks' and long joins' option texts
// TalkEvery's period for almost every talk step here, and for the stone talk in StoneStep.
constexpr std::int32_t kTalkPeriod = 3000;
// Thiếu Lâm's HookLenh14 period: at most one command per 4000 ms per character, as events::Due
// judges it.
constexpr std::int32_t kLenh14Period = 4000;

// --- the short joins ---

constexpr std::array k5docAnswers = {
    "1.Tìm Xa phu"_vn,
    "2.Làm nhiệm vụ"_vn,
    "2.Gửi ở"_vn,
    "3.Phím V"_vn,
    "2.Phím L"_vn,
    "2.Phím Space"_vn,
    "1.Thiếu Lâm tục gia"_vn,
    "Đưa 1 lượng bạc"_vn,
    "Ta muốn gia nhập Ngũ Độc"_vn,
};
// Chosen in this order on a single call; unlike Ngũ Độc, a dialog with one option does not get
// that option clicked first.
constexpr std::array kVoDangAnswers = {
    "Ta muốn gia nhập Võ Đang"_vn,
    "Đạo Khả Đạo, Phi Thường Đạo, Danh Khả Danh, Phi Thường Danh"_vn,
    "Huyền Tẵn"_vn,
    "Thủy"_vn,
    "Thanh Tịnh"_vn,
    "Tự nhiên"_vn,
    "Ta muốn mua vật phẩm bái sư"_vn,
    "Mua"_vn,
    "Để ta đọc thuộc Đạo Đức kinh"_vn,
};
// Like Võ Đang: period 0 and no single-option click.
constexpr std::array kThieuLAnswers = {"Ta muốn gia nhập Thiếu Lâm"_vn, "Đưa 50 đồng"_vn, "Đồng ý"_vn};

// Ngũ Độc (map 407) by the game's step 0..7.
constexpr Npc kBachDoanhDoanh{"Bạch Doanh Doanh"_vn, 51682, 101878, 407};
constexpr Npc kCauSach{"Câu Sách"_vn, 50314, 101185, 407};
constexpr Npc kPhuongVien{"Phương Viên"_vn, 49601, 101919, 407};
constexpr Npc kVuuDung{"Vưu Dung"_vn, 52478, 103505, 407};
constexpr Npc kTayDo{"Tây Đồ"_vn, 51382, 104982, 407};
// Indexed directly by the game's step: step 3 sends the character to Phương Viên again and step 6
// back to Câu Sách; step 8 or more finds no entry.
constexpr std::array k5docSteps = {&kBachDoanhDoanh, &kCauSach, &kPhuongVien, &kPhuongVien,
                                   &kVuuDung,        &kTayDo,   &kCauSach,    &kBachDoanhDoanh};

// Võ Đang (map 312) by the game's step 0..3; step 2 wants the wine and the sword first.
constexpr Npc kTuHac{"Tử Hạc chân nhân"_vn, 58604, 106402, 312};
constexpr Npc kTruongNgoDuong{"Trương Ngọ Dương"_vn, 61156, 106073, 312};
constexpr Npc kMinhNguyet{"Minh Nguyệt"_vn, 55966, 107002, 312};

// Thiếu Lâm (map 204) by the game's step 0..7.
constexpr Npc kHuyenTu{"Huyền Từ"_vn, 51184, 101800, 204};
constexpr Npc kHuyenMinh{"Huyền Minh"_vn, 49363, 101118, 204};
constexpr Npc kHoaCongDau{"Hỏa Công Đầu"_vn, 45386, 104499, 204};
constexpr Npc kHuongKhach{"Hương khách"_vn, 48966, 108116, 204};
// Same indexing as Ngũ Độc: steps 4 and 5 both lead to the Hương khách, and step 7 goes back to
// Huyền Từ.
constexpr std::array kThieuLSteps = {&kHuyenTu,    &kHuyenMinh,  &kHoaCongDau, &kHuyenMinh,
                                     &kHuongKhach, &kHuongKhach, &kHuyenMinh,  &kHuyenTu};

// The NPC of a game step in a step table; null beyond it.
template <std::size_t N>
const Npc* OfStep(const std::array<const Npc*, N>& steps, std::int32_t step) {
    // The range test comes first, so a negative or too-large step never indexes the array; on null
    // the caller skips its talk.
    return step >= 0 && step < static_cast<std::int32_t>(N) ? steps[static_cast<std::size_t>(step)] : nullptr;
}

// --- the entry talks and the long joins ---

constexpr Npc kTanBatTri{"Tần Bất Tri"_vn, 50496, 102273, 509};
// A nameless point, used here only as GoThenTalk's spot; the talk to Chu Tử Văn starts once the
// character is within 200 of it.
constexpr Npc kChuTuVanSpot{{}, 48717, 87393, 404};
constexpr Npc kChuTuVan{"Chu Tử Văn"_vn, 48713, 87137, 404};
constexpr Npc kHoManThanh{"Hồ Man Thành"_vn, 50309, 89172, 404};

// Shared by all four answer lists, placed after each quest's own opening text, so AnswerDialog
// tries the opener first.
constexpr std::string_view kLeaveText = "Hãy tiễn ta một đoạn"_vn;
constexpr std::string_view kThoughtText = "Ta đã nghĩ"_vn;
// Used by both the Côn Lôn entry talk (AutoGiaNhapCLK) and the Côn Lôn long join.
constexpr std::array kCLKAnswers = {"Nhiệm vụ nhập môn Côn"_vn, kLeaveText, kThoughtText};
constexpr std::array kEntryAnswers = {"Nhiệm vụ nhập môn"_vn, kLeaveText, kThoughtText};
constexpr std::array kMinhGiaoAnswers = {"Nhiệm vụ nhập môn Minh giáo"_vn, kLeaveText, kThoughtText};
constexpr std::array kThuyYenAnswers = {"Nhiệm vụ nhập môn Thúy"_vn, kLeaveText, kThoughtText};

// Côn Lôn's and Thúy Yên's NPCs of map 509, and their hunting grounds.
constexpr Npc kChuBatHoac{"Chu Bất Hoặc"_vn, 51040, 102551, 509};
constexpr Npc kMaBatTien2{"Mã Bất Tiền"_vn, 50500, 103954, 509};
constexpr Npc kVuongBatPham{"Vương Bất Phàm"_vn, 45639, 110135, 509};
constexpr Npc kMaBatTienSpot{{}, 50297, 103891, 509};
constexpr Npc kMaBatTien7{"Mã Bất Tiền"_vn, 50429, 103475, 509};
constexpr Npc kStone{"Thiên Nguyên Pháp Trận Thạch Tr"_vn, 50636, 99736, 509};
constexpr Npc kMaBatTien9{"Mã Bất Tiền"_vn, 50467, 103844, 509};
// Nameless points that serve only as Hunt's long-move targets; Thúy Yên's grey-rabbit ground
// differs from Côn Lôn's.
constexpr Npc kRabbitGround{{}, 48703, 95591, 304};
constexpr Npc kGreyRabbitGround{{}, 45216, 93065, 304};
constexpr Npc kGreyRabbitGroundThuyYen{{}, 50085, 95568, 304};
constexpr Npc kBeeGround{{}, 44002, 90188, 404};
// Hunt fights a live animal whose name begins with one of these texts.
constexpr std::string_view kRabbit = "Thỏ rừng"_vn;
constexpr std::string_view kGreyRabbit = "Thỏ xám"_vn;
constexpr std::string_view kBee = "Ngọc phong"_vn;
constexpr Npc kSaiHoangNhi{"Sài Hoàng Nhi"_vn, 50177, 87323, 404};
constexpr Npc kTuQuyen{"Tử Quyên"_vn, 45204, 95557, 400};

constexpr std::int32_t kConLonStep = 3;  // the step Côn Lôn writes before reading it back
constexpr std::uint8_t kFirstWoman = 3;  // Côn Lôn refuses from here; Thúy Yên takes from here

// Minh giáo (map 152) by the step 1..8.
constexpr std::array<Npc, 8> kMinhGiaoNpcs = {
    Npc{"Phương Lạp"_vn, 46507, 96265, 152},       Npc{"Phương Thất Phật"_vn, 47240, 96982, 152},
    Npc{"Hầu Đôn"_vn, 48268, 94631, 152},          Npc{"Vương Dần"_vn, 49996, 96917, 152},
    Npc{"Tư Hành Phương"_vn, 46707, 100279, 152},  Npc{"Lệ Thiên Nhuận"_vn, 44882, 97980, 152},
    Npc{"Đặng Nguyên Gíác"_vn, 41017, 88154, 152}, Npc{"Tư Hành Phương"_vn, 46707, 100279, 152},
};
// Task values of A that set the Minh giáo step directly; 412 is also the highest B that the
// between-task rule reads.
constexpr std::int16_t kMinhGiaoFirst = 406, kMinhGiaoLast = 413;

// The Minh giáo step for the first task value A, remembering A where it names one; nothing for a
// value that leaves the step as it is.
std::optional<std::uint8_t> MinhGiaoStep(std::int16_t a, std::int16_t b, std::int16_t& remembered) {
    // Example: A = 408 stores 408 as remembered and gives step 4 (408 − 406 + 2).
    if (a >= kMinhGiaoFirst && a <= kMinhGiaoLast) {
        remembered = a;
        // 406..411 give steps 2..7; 412 and 413 start again at 1.
        return static_cast<std::uint8_t>(a <= 411 ? a - kMinhGiaoFirst + 2 : 1);
    }
    // A non-zero A outside 406..413 leaves both the step and the remembered value as they were.
    if (a != 0) {
        return std::nullopt;
    }
    // A is 0 between two tasks: B and the last A seen tell the lower step from the higher.
    if (b >= kMinhGiaoFirst && b <= 412) {
        // Example: B = 409 gives lower = 4; with 408 remembered the step is 4, and with 409 or
        // more it is 5.
        const auto lower = static_cast<std::uint8_t>(b - kMinhGiaoFirst + 1);
        if (remembered < b) {
            return lower;
        }
        // When B is 412 and the remembered A has reached it, the quest restarts at step 1 instead
        // of step 8.
        return static_cast<std::uint8_t>(b == 412 ? 1 : lower + 1);
    }
    // When B is 0 or outside 406..412, the step goes back to 1.
    return std::uint8_t{1};
}

// The Thúy Yên step for the task values; nothing for a value that leaves the step as it is.
std::optional<std::uint8_t> ThuyYenStep(const gameaccess::GameAccess& game,
                                        platform::ProcessHandle hpro,
                                        std::int16_t a) {
    // Example: at task 140 with 3 honey the step is 5, the bee hunt; with 5 or more honey it is 2,
    // the talk to Hồ Man Thành.
    constexpr std::int16_t kHoneyNeeded = 5;
    const auto c = game.Client(hpro);
    switch (a) {
        case 135:
            // When the byte read is 0 the step is 8, the stone; otherwise it is 9, Mã Bất Tiền.
            return static_cast<std::uint8_t>(gameaccess::DocByte2053C4(c) == 0 ? 8 : 9);
        case 136:
        case 138:
            return std::uint8_t{7};
        case 137:
            return std::uint8_t{3};
        case 139:
            return std::uint8_t{2};
        case 140:
            return static_cast<std::uint8_t>(
                gameaccess::DemSoLuongItem(game, hpro, "Mật Ong"_vn) < kHoneyNeeded ? 5 : 2);
        case 141:
            return std::uint8_t{1};
        case 0:
            // A is 0 between two tasks, so B chooses: B = 138, for example, gives step 3, and any
            // B not listed gives step 1.
            switch (gameaccess::DocNhiemVuNhapMonB(c)) {
                case 136:
                case 137:
                case 139:
                    return std::uint8_t{7};
                case 138:
                    return std::uint8_t{3};
                case 140:
                case 141:
                    return std::uint8_t{2};
                default:
                    return std::uint8_t{1};
            }
        default:
            return std::nullopt;
    }
}

// Step 1's talks wait 2000 ms, the stone's long move 5000 ms, and step 6's talk to Vương Bất Phàm
// 5000 ms.
constexpr std::int32_t kFirstStepPeriod = 2000, kStonePeriod = 5000, kVuongBatPhamLongPeriod = 5000;

// The stone step both long quests hold: every 5000 ms a long move to the stone, and the talk to it
// every 3000 ms.
void StoneStep(AutoGiaNhap& quests,
               const gameaccess::GameAccess& game,
               std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro) {
    // The long move and the talk keep separate periods, so the talk is still tried on calls where
    // the move is not due.
    if (events::Due(game, index, kStonePeriod)) {
        gameaccess::HookLongMove(game, Hwnd, kStone.x, kStone.y, kStone.map);
    }
    joining::TalkEvery(quests, game, index, Hwnd, hpro, kTalkPeriod, kStone);
}

// On Vương Bất Phàm's map the talk to him on `talkPeriod`; elsewhere the hunt of `animal`.
void TalkOrHunt(AutoGiaNhap& quests,
                const gameaccess::GameAccess& game,
                events::FightRoutines* fight,
                std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::int32_t talkPeriod,
                const Npc& ground,
                std::string_view animal,
                std::int32_t skill) {
    const auto* character = game.Character(index);
    // A null character takes the hunt branch; every caller has already returned on null.
    if (character != nullptr && character->NhanVatMapHT() == kVuongBatPham.map) {
        joining::TalkEvery(quests, game, index, Hwnd, hpro, talkPeriod, kVuongBatPham);
    } else {
        joining::Hunt(game, fight, index, Hwnd, hpro, ground, animal, skill);
    }
}

}  // namespace

namespace joining {

void ConLonStep(AutoGiaNhap& quests,
                const gameaccess::GameAccess& game,
                events::FightRoutines* fight,
                std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::uint8_t step,
                std::int32_t skill) {
    // Steps outside 1..9 do nothing; each case does a single step with one NPC or one hunt, then
    // returns to the caller.
    switch (step) {
        case 1:
            TalkEvery(quests, game, index, Hwnd, hpro, kFirstStepPeriod, kChuBatHoac);
            break;
        case 2:
            TalkEvery(quests, game, index, Hwnd, hpro, kTalkPeriod, kMaBatTien2);
            break;
        case 3:
            TalkEvery(quests, game, index, Hwnd, hpro, kTalkPeriod, kTanBatTri);
            break;
        case 4:
            TalkEvery(quests, game, index, Hwnd, hpro, kTalkPeriod, kVuongBatPham);
            break;
        case 5:
            // On map 509 this talks to Vương Bất Phàm every 3000 ms; elsewhere it hunts wild
            // rabbits. Step 6 does the same with grey rabbits and a 5000 ms talk.
            TalkOrHunt(quests, game, fight, index, Hwnd, hpro, kTalkPeriod, kRabbitGround, kRabbit, skill);
            break;
        case 6:
            TalkOrHunt(quests, game, fight, index, Hwnd, hpro, kVuongBatPhamLongPeriod, kGreyRabbitGround,
                       kGreyRabbit, skill);
            break;
        case 7:
            // Travels to a nameless point beside Mã Bất Tiền, then talks to him once within 200 of
            // it.
            GoThenTalk(quests, game, index, Hwnd, hpro, kMaBatTienSpot, kMaBatTien7);
            break;
        case 8:
            StoneStep(quests, game, index, Hwnd, hpro);
            break;
        case 9:
            TalkEvery(quests, game, index, Hwnd, hpro, kTalkPeriod, kMaBatTien9);
            break;
        default:
            break;
    }
}

}  // namespace joining

void AutoGiaNhap::AutoGiaNhapMonPhai(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    // cbgianhap picks the join: 0 and 1 Ngũ Độc, 2 Côn Lôn, 3 Thúy Yên with KIEU 0, 4 Minh giáo;
    // any other value does nothing on this call.
    switch (character->Function().cbgianhap) {
        case 0:
        case 1:
            AutoGiaNhap5doc(i, Hwnd, hpro);
            break;
        case 2:
            AutoGiaNhapMonPhaiConLon(i, Hwnd, hpro);
            break;
        case 3:
            AutoGiaNhapMonPhaiThuyYen(i, Hwnd, hpro, 0);
            break;
        case 4:
            AutoGiaNhapMonPhaiMinhgiao(i, Hwnd, hpro);
            break;
        default:
            break;
    }
}

void AutoGiaNhap::AutoGiaNhap5doc(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    // AlreadyInSchool runs only for an existing character; when it is true, this call does nothing
    // else, not even answer a dialog.
    if (game.Character(i) == nullptr || joining::AlreadyInSchool(game, i, Hwnd, hpro)) {
        return;
    }
    // Only Ngũ Độc clicks a lone dialog option first; period 0 tries every text on every call.
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{k5docAnswers, true, 0});
    // The game's step indexes k5docSteps; a value outside 0..7 gives no talk.
    if (const Npc* npc = OfStep(k5docSteps, gameaccess::DocBuocGiaNhap5doc(game.Client(hpro)))) {
        joining::Talk(*this, i, Hwnd, hpro, *npc);
    }
}

void AutoGiaNhap::AutoGiaNhapVoDang(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    if (game.Character(i) == nullptr || joining::AlreadyInSchool(game, i, Hwnd, hpro)) {
        return;
    }
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kVoDangAnswers, false, 0});
    const Npc* npc = nullptr;
    // Steps 0 and 3 both go to Tử Hạc; any value outside 0..3 leaves npc null, so there is no
    // talk.
    switch (gameaccess::DocBuocGiaNhapVoDang(game.Client(hpro))) {
        case 0:
        case 3:
            npc = &kTuHac;
            break;
        case 1:
            npc = &kTruongNgoDuong;
            break;
        case 2:
            // The wine and the sword are bought from Minh Nguyệt before Trương Ngọ Dương is seen.
            npc = gameaccess::DemSoLuongItem(game, hpro, "Thiêu tửu"_vn) >= 1 &&
                          gameaccess::DemSoLuongItem(game, hpro, "Hiệp Thiếu kiếm"_vn) >= 1
                      ? &kTruongNgoDuong
                      : &kMinhNguyet;
            break;
        default:
            break;
    }
    if (npc != nullptr) {
        joining::Talk(*this, i, Hwnd, hpro, *npc);
    }
}

void AutoGiaNhap::AutoGiaNhapThieuL(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    if (game.Character(i) == nullptr) {
        return;
    }
    // The command goes out before the school check, so it repeats every 4000 ms even for a
    // character already in a school.
    if (events::Due(game, i, kLenh14Period)) {
        gameaccess::HookLenh14(game, Hwnd, 1);
    }
    if (joining::AlreadyInSchool(game, i, Hwnd, hpro)) {
        return;
    }
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kThieuLAnswers, false, 0});
    if (const Npc* npc = OfStep(kThieuLSteps, gameaccess::DocBuocGiaNhapThieuL(game.Client(hpro)))) {
        joining::Talk(*this, i, Hwnd, hpro, *npc);
    }
}

void AutoGiaNhap::AutoGiaNhapCLK(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    if (game.Character(i) == nullptr) {
        return;
    }
    // No step and no school check: every call answers the dialog and keeps talking to Tần Bất Tri
    // every 3000 ms.
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kCLKAnswers, false, kEntryPeriod});
    joining::TalkEvery(*this, game, i, Hwnd, hpro, kTalkPeriod, kTanBatTri);
}

void AutoGiaNhap::AutoGiaNhapTYV(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    if (game.Character(i) == nullptr) {
        return;
    }
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kEntryAnswers, false, kEntryPeriod});
    // Goes to the point beside Chu Tử Văn, then talks to him every 3000 ms once within 200 of it.
    joining::GoThenTalk(*this, game, i, Hwnd, hpro, kChuTuVanSpot, kChuTuVan);
}

void AutoGiaNhap::AutoGiaNhapTYN(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro) {
    const auto game = m_game();
    if (game.Character(i) == nullptr) {
        return;
    }
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kEntryAnswers, false, kEntryPeriod});
    joining::TalkEvery(*this, game, i, Hwnd, hpro, kTalkPeriod, kHoManThanh);
}

void AutoGiaNhap::AutoGiaNhapMonPhaiConLon(std::int32_t i,
                                           platform::WindowId Hwnd,
                                           platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    // Body types 3 and up get only the status line, every 8000 ms, and nothing else, not even the
    // dialog answers.
    if (gameaccess::DocHinhThe(game.Client(hpro)) >= kFirstWoman) {
        joining::StatusLine(
            game, i, Hwnd,
            "  <bclr=Yellow> ZK  : <bclr=blue> Côn Lôn Phái tiếp nhận đệ tử nữ từ bao giờ thế "_vn);
        return;
    }
    // Read before the dialog for use in the hunts; for example, level 2 and id 10 make 2 × 65536 +
    // 10 = 131082.
    const std::int32_t skill = joining::FirstSkillWord(game, i, hpro);
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kCLKAnswers, false, kEntryPeriod});
    // Without m_input, FlagClick does nothing and the rest of the call still runs.
    joining::FlagClick(game, m_input, i, Hwnd, hpro);
    // The already-in-school line is posted without testing CoMonPhai, and the quest step below
    // runs either way.
    joining::AlreadyInSchoolLine(game, i, Hwnd);
    // Nothing else moves the step on: it is 3, the talk to Tần Bất Tri, on every call.
    auto& step = character->Function().BuocNVConLon;
    step = kConLonStep;
    joining::ConLonStep(*this, game, m_fight, i, Hwnd, hpro, step, skill);
}

void AutoGiaNhap::AutoGiaNhapMonPhaiMinhgiao(std::int32_t i,
                                             platform::WindowId Hwnd,
                                             platform::ProcessHandle hpro) {
    const auto game = m_game();
    auto* character = game.Character(i);
    if (character == nullptr) {
        return;
    }
    // The dialog answers and flag clicks come before the school check, so they go on even for a
    // character already in a school.
    joining::AnswerDialog(game, i, Hwnd, hpro, DialogAnswers{kMinhGiaoAnswers, false, kEntryPeriod});
    joining::FlagClick(game, m_input, i, Hwnd, hpro);
    if (joining::AlreadyInSchool(game, i, Hwnd, hpro)) {
        return;
    }
    auto& f = character->Function();
    const auto c = game.Client(hpro);
    const std::int16_t a = gameaccess::DocNhiemVuNhapMonA(c);
    // B is read only between two tasks, when A is 0.
    const std::int16_t b = a == 0 ? gameaccess::DocNhiemVuNhapMonB(c) : std::int16_t{0};
    // A found step overwrites BuocNVConLon, and the remembered A is kept in BuocNVConLonDangLam;
    // on nullopt both keep their last values across calls.
    if (const auto step = MinhGiaoStep(a, b, f.BuocNVConLonDangLam)) {
        f.BuocNVConLon = *step;
    }
    const std::int32_t step = f.BuocNVConLon;
    // Step 0 or a step above 8 talks to nobody; step 4, for example, talks to kMinhGiaoNpcs[3],
    // Vương Dần.
    if (step >= 1 && step <= static_cast<std::int32_t>(kMinhGiaoNpcs.size())) {
        joining::TalkEvery(*this, game, i, Hwnd, hpro, kTalkPeriod,
                           kMinhGiaoNpcs[static_cast<std::size_t>(step - 1)]);
    }
}

void AutoGiaNhap::AutoGiaNhapMonPhaiThuyYen(std::int32_t index,
                                            platform::WindowId Hwnd,
                                            platform::ProcessHandle hpro,
                                            std::int32_t /*KIEU*/) {
    const auto game = m_game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    // Below body type 3, only the status line goes out, every 8000 ms.
    if (gameaccess::DocHinhThe(game.Client(hpro)) < kFirstWoman) {
        joining::StatusLine(
            game, index, Hwnd,
            "  <bclr=Yellow> ZK  : <bclr=blue> Phải thang Thái xong mới vào Thúy Yên Phái được "_vn);
        return;
    }
    // The skill word is read before the school check, as in Côn Lôn, and is passed only to the
    // hunts of steps 5 and 6.
    const std::int32_t skill = joining::FirstSkillWord(game, index, hpro);
    joining::AnswerDialog(game, index, Hwnd, hpro, DialogAnswers{kThuyYenAnswers, false, kEntryPeriod});
    joining::FlagClick(game, m_input, index, Hwnd, hpro);
    if (joining::AlreadyInSchool(game, index, Hwnd, hpro)) {
        return;
    }
    auto& step = character->Function().BuocNVConLon;
    // Only A is passed; ThuyYenStep reads B itself when A is 0, and a value it does not list keeps
    // the stored step.
    if (const auto chosen = ThuyYenStep(game, hpro, gameaccess::DocNhiemVuNhapMonA(game.Client(hpro)))) {
        step = *chosen;
    }
    // ThuyYenStep yields 1, 2, 3, 5, 7, 8 or 9; steps 4 and 6 run only when BuocNVConLon already
    // holds them, and other values do nothing.
    switch (step) {
        case 1:
            joining::TalkEvery(*this, game, index, Hwnd, hpro, kFirstStepPeriod, kSaiHoangNhi);
            break;
        case 2:
            joining::TalkEvery(*this, game, index, Hwnd, hpro, kTalkPeriod, kHoManThanh);
            break;
        case 3:
            joining::TalkEvery(*this, game, index, Hwnd, hpro, kTalkPeriod, kTuQuyen);
            break;
        case 4:
            joining::TalkEvery(*this, game, index, Hwnd, hpro, kTalkPeriod, kVuongBatPham);
            break;
        case 5:
            // Without m_fight, this step only makes the long move to the bee ground every 7000 ms.
            joining::Hunt(game, m_fight, index, Hwnd, hpro, kBeeGround, kBee, skill);
            break;
        case 6:
            TalkOrHunt(*this, game, m_fight, index, Hwnd, hpro, kVuongBatPhamLongPeriod,
                       kGreyRabbitGroundThuyYen, kGreyRabbit, skill);
            break;
        case 7:
            joining::GoThenTalk(*this, game, index, Hwnd, hpro, kChuTuVanSpot, kChuTuVan);
            break;
        case 8:
            StoneStep(*this, game, index, Hwnd, hpro);
            break;
        case 9:
            joining::TalkEvery(*this, game, index, Hwnd, hpro, kTalkPeriod, kMaBatTien9);
            break;
        default:
            break;
    }
}

}  // namespace automation::quests
