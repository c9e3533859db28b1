// AutoDangKy3Phe1: one step of a journey through the coachmen of the cities and faction capitals
// and the envoys of Võ Lâm Minh. The map the character stands on decides the step; nothing of
// the journey is kept but BuocNV3phe1 for the hunter's order.
#include "automation/events/auto_zk3phe.h"

#include <string_view>

#include "automation/events/event_steps.h"
#include "automation/events/three_faction_places.h"
#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "settings/records.h"

namespace automation::events {

namespace {

using core::literals::operator""_vn;
using places::kDaiLy;
using places::kHungKhanh;
using places::kQuynhKet;
using places::kThatLacNhai;
using places::Place;

constexpr std::int32_t kTuyenChau = 100;
constexpr std::int32_t kBienKinh = 200;
constexpr std::int32_t kVoLamMinh = 425;
constexpr std::int32_t kLacNhaiMatCoc = 7111;

constexpr std::int32_t kGoPeriod = 5000;
constexpr std::int32_t kTalkPeriod = 1500;
constexpr std::int32_t kClickPeriod = 300;  // ClickDoiTuongGanNhat's own period
constexpr std::int32_t kClickDistance = 400;
constexpr std::int32_t kNpcPeriod = 2500;     // the master and the guild steward
constexpr std::int32_t kOptionPeriod = 100;   // the master's options
constexpr std::int32_t kMasterPeriod = 7000;  // the long move to the master's spot
constexpr std::int32_t kApproachBox = 300;    // Zelsosanhtoado's half-side at the 6300 points

constexpr Place kCoachDaiLy{kDaiLy, 50387, 87445};
constexpr Place kCoachQuynhKet{kQuynhKet, 52615, 119222};
constexpr Place kCoachHungKhanh{kHungKhanh, 47435, 85616};
constexpr Place kCoachThatLacNhai{kThatLacNhai, 44396, 103976};
constexpr Place kCoachThatLacNhaiBox{kThatLacNhai, 43324, 105473};
constexpr Place kCoachTuyenChau{kTuyenChau, 48134, 92263};
constexpr Place kCoachVoLamMinh{kVoLamMinh, 55682, 103444};
constexpr Place kEnvoyDaiLy{kVoLamMinh, 56317, 102534};
constexpr Place kEnvoyQuynhKet{kVoLamMinh, 55733, 101749};
constexpr Place kEnvoyHungKhanh{kVoLamMinh, 56395, 101868};
constexpr Place kCoachWestern{kVoLamMinh, 55801, 102441};
constexpr Place kArrivalTuyenChau{kTuyenChau, 44470, 96095};
constexpr Place kArrivalBienKinh{kBienKinh, 45097, 89777};
constexpr Place kCrossingHungKhanh = places::kIntoHungKhanh.P;
constexpr Place kCrossingHungKhanhWalk = places::kIntoHungKhanh.Q;
constexpr Place kMasterSpot{kThatLacNhai, 44427, 104546};

constexpr std::string_view kXaPhu = "Xa phu";
constexpr std::string_view kXaPhuVoLamMinh = "Xa Phu Võ Lâm Minh"_vn;
constexpr std::string_view kXaPhuTayVuc = "Xa Phu Tây Vực"_vn;
constexpr std::string_view kMaster = "Võ Lâm Minh-Khô Mộc Đại Sư"_vn;
constexpr std::string_view kGuildSteward = "Quản gia Bang hội"_vn;
constexpr std::string_view kBackToVoLamMinh = "Trở về Võ Lâm Minh"_vn;
constexpr std::string_view kToLacNhaiMatCoc = "Lạc Nhai Mật Cốc"_vn;

// The own faction's capital, its envoy and its coachman.
struct Capital {
    std::int32_t map;
    Place coachman;
    Place envoy;
    std::string_view envoyName;
    std::string_view journey;  // the envoy's option that carries the character there
};

constexpr Capital kCapitals[] = {
    {kDaiLy, kCoachDaiLy, kEnvoyDaiLy, "Đoạn Hòa Huyền"_vn, "Đến Đại Lý"_vn},
    {kQuynhKet, kCoachQuynhKet, kEnvoyQuynhKet, "Cát Khâm Xích Ba"_vn, "Đến Thổ Phồn"_vn},
    {kHungKhanh, kCoachHungKhanh, kEnvoyHungKhanh, "Lý Kế Tinh"_vn, "Đến Tây Hạ"_vn},
};

// cb3phe 1 Đại Lý, 2 Hưng Khánh, 3 Quỳnh Kết; any other value no faction.
const Capital* OwnCapital(std::uint8_t cb3phe) {
    switch (cb3phe) {
        case 1:
            return &kCapitals[0];
        case 2:
            return &kCapitals[2];
        case 3:
            return &kCapitals[1];
        default:
            return nullptr;
    }
}

const Capital* CapitalOn(std::int32_t map) {
    for (const auto& c : kCapitals) {
        if (c.map == map) {
            return &c;
        }
    }
    return nullptr;
}

bool IsCapital(std::int32_t map) {
    return CapitalOn(map) != nullptr;
}

// The step forms of one call, over the character it was made for.
class Step {
  public:
    Step(const gameaccess::GameAccess& game,
         QuestRoutines& quests,
         std::int32_t index,
         platform::WindowId hwnd,
         platform::ProcessHandle hpro)
        : m_game(game), m_quests(quests), m_index(index), m_hwnd(hwnd), m_hpro(hpro) {}

    bool Due(std::int32_t period) const { return events::Due(m_game, m_index, period); }

    // Go(P): the long move to the place on its period.
    void Go(const Place& p) const {
        if (Due(kGoPeriod)) {
            gameaccess::HookLongMove(m_game, m_hwnd, p.x, p.y, p.map);
        }
    }
    void Walk(const Place& p) const { gameaccess::HookDiChuyen(m_game, m_hwnd, p.x, p.y, m_hpro); }
    // Talk(NPC): on its period, the talk step with ClickDoiTuongGanNhat's own period.
    void Talk(std::string_view npc) const {
        if (Due(kTalkPeriod)) {
            TalkStep(m_game, m_index, m_hwnd, m_hpro, npc, kClickPeriod, kClickDistance);
        }
    }
    bool Choose(std::string_view option) const {
        return gameaccess::ChonMenuTheoChu(m_game, m_hwnd, option, m_hpro);
    }
    void Coach(const Place& p, std::string_view option) const {
        Go(p);
        Talk(kXaPhu);
        if (gameaccess::MenuDangMo(m_game, m_hwnd, m_hpro)) {
            Choose(option);
        }
    }
    void Envoy(const Place& p, std::string_view npc, std::string_view first, std::string_view second) const {
        Go(p);
        if (!Choose(first) && !Choose(second)) {
            Talk(npc);
        }
    }
    // Go, talk and the option on every call, open dialog or not (the Võ Lâm Minh and Tuyền Châu
    // coachmen).
    void Board(const Place& p, std::string_view npc, std::string_view option) const {
        Go(p);
        Talk(npc);
        Choose(option);
    }
    // The western coachman, who carries the character to Thất Lạc Nhai.
    void Western() const {
        Go(kCoachWestern);
        if (!Choose("Đến Thất Lạc Nhai"_vn)) {
            Talk(kXaPhuTayVuc);
        }
    }
    bool Near(const Place& p) const {
        return m_quests.Zelsosanhtoado(m_index, m_hpro, p.x, p.y, p.map, kApproachBox) == 1;
    }
    settings::FunctionCls* Function() const {
        auto* c = m_game.Character(m_index);
        return c != nullptr ? &c->Function() : nullptr;
    }

  private:
    const gameaccess::GameAccess& m_game;
    QuestRoutines& m_quests;
    std::int32_t m_index;
    platform::WindowId m_hwnd;
    platform::ProcessHandle m_hpro;
};

}  // namespace

void AutoZK3phe::AutoDangKy3Phe1(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t Kieuden) {
    const auto game = Game();
    auto* character = game.Character(index);
    if (character == nullptr) {
        return;
    }
    const std::int32_t M = character->NhanVatMapHT();
    const std::uint8_t cb3phe = character->Function().cb3phe;
    const Step s(game, m_quests, index, Hwnd, hpro);
    const auto recurse = [&](std::int32_t k) { AutoDangKy3Phe1(index, Hwnd, hpro, k); };
    const bool factionMap = IsCapital(M) || M == kThatLacNhai;

    switch (Kieuden) {
        case 1:  // to Võ Lâm Minh
            if (M == kHungKhanh) {
                s.Coach(kCoachHungKhanh, kBackToVoLamMinh);
            } else if (M == kThatLacNhai) {
                // Inside the approach box it also walks the last stretch, on every call.
                if (s.Near(kCoachThatLacNhaiBox)) {
                    s.Walk(kCoachThatLacNhai);
                }
                s.Go(kCoachThatLacNhai);
                s.Talk(kXaPhu);
                if (gameaccess::MenuDangMo(game, Hwnd, hpro)) {
                    s.Choose(kBackToVoLamMinh);
                }
            } else if (M == kQuynhKet) {
                s.Coach(kCoachQuynhKet, kBackToVoLamMinh);
            } else if (M == kTuyenChau) {
                s.Board(kCoachTuyenChau, kXaPhu, "Võ Lâm Minh"_vn);
            } else if (M == kVoLamMinh) {
                // arrived
            } else if (M == kDaiLy) {
                s.Coach(kCoachDaiLy, kBackToVoLamMinh);
            } else {
                s.Go(kCoachTuyenChau);
            }
            return;
        case 2:  // to Tuyền Châu
            if (factionMap) {
                recurse(1);
            } else if (M == kVoLamMinh) {
                s.Board(kCoachVoLamMinh, kXaPhuVoLamMinh, "Tuyền Châu"_vn);
            } else {
                s.Go(kArrivalTuyenChau);
            }
            return;
        case 3:  // to the own capital
        case 4:  // the faction reward and the Thất Lạc Nhai battle at the own envoy
        {
            const Capital* own = OwnCapital(cb3phe);
            if (own != nullptr && M == own->map) {
                s.Go(own->coachman);
            } else if (IsCapital(M)) {
                recurse(1);
            } else if (M == kVoLamMinh) {
                if (own == nullptr) {
                    return;  // no faction: it stays here
                }
                if (Kieuden == 3) {
                    s.Envoy(own->envoy, own->envoyName, own->journey, "Ta cần xử lý"_vn);
                } else {
                    s.Envoy(own->envoy, own->envoyName, "Nhận phần thưởng thế lực"_vn,
                            "Đại chiến Thất Lạc nhai"_vn);
                }
            } else {
                recurse(1);
            }
            return;
        }
        case 5:  // to Thất Lạc Nhai
            if (IsCapital(M)) {
                recurse(1);
            } else if (M == kThatLacNhai) {
                // arrived
            } else if (M == kVoLamMinh) {
                s.Western();
            } else {
                recurse(1);
            }
            return;
        case 6:  // to Lạc Nhai Mật Cốc, from a faction capital
            if (const Capital* here = CapitalOn(M)) {
                s.Coach(here->coachman, kToLacNhaiMatCoc);
            } else if (M == kLacNhaiMatCoc) {
                // arrived
            } else {
                recurse(3);
            }
            return;
        case 7:  // to Hưng Khánh through the crossing of Thất Lạc Nhai
            if (M == kHungKhanh) {
                // arrived
            } else if (M == kThatLacNhai) {
                if (s.Near(kCrossingHungKhanh)) {
                    s.Walk(kCrossingHungKhanhWalk);
                } else if (s.Due(kGoPeriod)) {
                    gameaccess::HookLongMove(game, Hwnd, kCrossingHungKhanh.x, kCrossingHungKhanh.y,
                                             kCrossingHungKhanh.map);
                }
            } else {
                recurse(6);
            }
            return;
        case 9:  // the hunter's order from the master
            if (IsCapital(M)) {
                recurse(1);
            } else if (M == kThatLacNhai) {
                auto* f = s.Function();
                if (f == nullptr) {
                    return;
                }
                const std::uint8_t B = f->BuocNV3phe1;
                if (B == 0) {
                    if (s.Due(kNpcPeriod)) {
                        TalkStep(game, index, Hwnd, hpro, kMaster, kClickPeriod, kClickDistance);
                    }
                    if (s.Due(kOptionPeriod)) {
                        s.Choose("Đệ tử nhận lệnh"_vn);
                    }
                } else if (B == 1) {
                    if (s.Due(kOptionPeriod)) {
                        s.Choose("Nhận lấy phần thưởng"_vn);
                    }
                }
                // 0 → 1 → 2, then back to 0; re-read, since the steps above may change records.
                if (auto* after = s.Function()) {
                    after->BuocNV3phe1 = B <= 1 ? static_cast<std::uint8_t>(B + 1) : std::uint8_t{0};
                }
                if (s.Due(kMasterPeriod)) {
                    gameaccess::HookLongMove(game, Hwnd, kMasterSpot.x, kMasterSpot.y, kMasterSpot.map);
                }
            } else if (M == kVoLamMinh) {
                s.Western();
            } else {
                recurse(1);
            }
            return;
        case 11:  // to Biện Kinh
        case 12:  // the guild's daily task with its steward, in Biện Kinh
            if (factionMap) {
                recurse(1);
            } else if (M == kVoLamMinh) {
                s.Board(kCoachVoLamMinh, kXaPhuVoLamMinh, "Biện Kinh"_vn);
            } else if (Kieuden == 12 && M == kBienKinh) {
                if (s.Due(kNpcPeriod)) {
                    TalkStep(game, index, Hwnd, hpro, kGuildSteward, kClickPeriod, kClickDistance);
                }
                if (gameaccess::MenuCoChu(game, Hwnd, "Có thể giúp gì được bạn"_vn, hpro, 1)) {
                    s.Choose("Nhiệm vụ hằng ngày"_vn);
                } else {
                    s.Choose("Chắc chắn hoàn thành"_vn);
                }
            } else {
                s.Go(kArrivalBienKinh);
            }
            return;
        default:  // 8, 10 and anything outside 1..12
            return;
    }
}

}  // namespace automation::events
