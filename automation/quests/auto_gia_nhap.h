// AutoGiaNhap: the quest and travel routines: the NPC visit DoiThoaiNPC, the position test
// Zelsosanhtoado, the long move ShowLongMove, the follow and travel modes AutoDiChuyenZK and the
// daily and weekly tasks AutoNhanNVHangNgay, which the shop run, the event routines, the
// support routines and the schedule call.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "automation/events/auto_dang_ky2.h"
#include "automation/events/auto_zk3phe.h"
#include "automation/events/fight_routines.h"
#include "automation/events/quest_routines.h"
#include "core/random.h"
#include "gameaccess/game_access.h"
#include "gameaccess/inventory_actions.h"
#include "platform/desktop_input.h"

namespace automation::quests {

class AutoGiaNhap final : public gameaccess::NpcVisit, public events::QuestRoutines {
  public:
    // `game` gives what the game actions take, built afresh on each call.
    explicit AutoGiaNhap(std::function<gameaccess::GameAccess()> game) : m_game(std::move(game)) {}

    // The event routines ShowLongMove and AutoDiChuyenZK travel with; without them those two
    // leave no special map and take no coachman.
    void Wire(events::AutoDangKy2& dangKy2, events::AutoZK3phe& zk3phe) {
        m_dangKy2 = &dangKy2;
        m_zk3phe = &zk3phe;
    }
    // The program's random source, looked up on each draw; without it the guess is the range's
    // lower bound.
    void UseRandom(std::function<core::Random&()> random) { m_random = std::move(random); }
    // The fights and the mouse the joining quests use; without them they fight and click nothing.
    void WireJoining(events::FightRoutines& fight, platform::DesktopInput* input) {
        m_fight = &fight;
        m_input = input;
    }

    // One step of going to the NPC named S and talking to it: nothing while the character's state
    // is not 0; on its map with such an NPC present, talk to the nearest on the period
    // BangCauHinh (10, 23); otherwise travel to (x, y) on map on the period BangCauHinh (10, 22).
    // The counter is the caller's; this step does not change it.
    void DoiThoaiNPC(std::int32_t index,
                     platform::WindowId hwnd,
                     platform::ProcessHandle hpro,
                     std::string_view S,
                     std::int32_t x,
                     std::int32_t y,
                     std::int32_t map,
                     std::int32_t& counter) override;

    // 1 when the character is on MapID and its live position lies within khoangcach of
    // (toadoX, toadoy) on both axes, bounds included; else 0. Compared in 64 bits.
    std::uint8_t Zelsosanhtoado(std::int32_t index,
                                platform::ProcessHandle hpro,
                                std::int32_t toadoX,
                                std::int32_t toadoy,
                                std::int32_t MapID,
                                std::int32_t khoangcach) override;

    // One travel step: out of a special map first; on the faction maps and Võ Lâm Minh the road
    // to Tuyền Châu; elsewhere the long move to (toadoX, toadoy) on MapID every 5000 ms.
    void ShowLongMove(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int32_t toadoX,
                      std::int32_t toadoy,
                      std::int32_t MapID) override;

    // One step of mode kieutheosau: 0 follows the name the main window gives; 1 to 6 follow or
    // reach the "Admin" (1..3) or "Smod" (4..6) holder; the travel modes go to their fixed point;
    // 21 takes the road to Võ Lâm Minh; 22 and 26 to 29 hand over to the daily tasks; 39 to 42
    // work the activity envoy on the way home; 43 claims the login reward. Others do nothing.
    void AutoDiChuyenZK(std::int32_t index,
                        platform::WindowId hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieutheosau);

    // One step of the repeatable task of kind cachnhan (0 to 5, 10, 11; others do nothing):
    // reach its NPC, then choose the options that accept the task, claim the reward or pick the
    // variant that the step counter BuocNVDangLam names.
    void AutoNhanNVHangNgay(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t cachnhan);

    // The number-guessing game, one tick: keeps the range sane, stops once the rewards ran out,
    // guesses while a game is open or else asks the event NPC for one, and walks to the NPC
    // when it is not in sight. kieuphi has no effect.
    void DoanSoThanhHoa(std::int32_t i,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t kieuphi,
                        std::uint8_t enable);
    // Resets the range to 1..100 and, for cachbuff 1, asks for a new game; for 0, collects the
    // previous reward.
    void ChapNhanDoanSo(std::int32_t i,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::uint8_t cachbuff);
    // Narrows the range by the game's answer to the last guess (the guess stays a bound).
    void AutoCheckSo(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Picks a random number in the range, types it and presses Enter.
    void Doansobuoc1(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Posts one WM_CHAR per byte of Text, nothing else.
    void SendText(platform::WindowId VLHandle, std::string_view Text);
    // One tick of the newbie tour: answer its dialogs, send the threshold command, then go to and
    // talk to the NPC of the tour step So2game.Tasktanthu (1 to 24; others talk to nobody).
    void AutoTanThuThanhDo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // One tick of the festival reward: the threshold command, the login and online-time reward
    // options in turn (toggled on BuocNVConLon), then the reward NPC of the city kieugia names
    // (1 to 5; 0: of the current city; others: none).
    void AutoNhanThuongTet(std::int32_t i,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::int32_t kieugia) override;

    // The school joins, one tick each. The chooser runs the join FunctionCls.cbgianhap names (0
    // and 1 Ngũ Độc, 2 Côn Lôn, 3 Thúy Yên, 4 Minh giáo; others none).
    void AutoGiaNhapMonPhai(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The short joins: answer the dialog, then go to and talk to the NPC of the game's quest step.
    void AutoGiaNhap5doc(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapVoDang(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapThieuL(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The entry talks of three further school routes: their one talk, again and again.
    void AutoGiaNhapCLK(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapTYV(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapTYN(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The long joins. Côn Lôn takes men (body types 0 to 2) and always works its step 3; Minh
    // giáo chooses its step from the game's two task values and the last first value it saw;
    // Thúy Yên takes women (3 and above) and chooses its step from the task values. KIEU has no
    // effect.
    void AutoGiaNhapMonPhaiConLon(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapMonPhaiMinhgiao(std::int32_t i, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoGiaNhapMonPhaiThuyYen(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::int32_t KIEU = 0);

  private:
    // How a leader mode moves: walk while the leader is in sight, else long-move (1, 4); walk
    // while on the leader's map (2, 5); long-move (3, 6).
    enum class LeaderMove { WalkOrLongMove, WalkOnSameMap, LongMove };
    void FollowLeader(std::int32_t index,
                      platform::WindowId hwnd,
                      platform::ProcessHandle hpro,
                      int roleRow,
                      LeaderMove move);
    // The daily task sequence's last step: offer the task kind BuocNVDangLam names.
    void OfferTaskKind(std::int32_t index, platform::WindowId hwnd, platform::ProcessHandle hpro);

    std::function<gameaccess::GameAccess()> m_game;
    std::function<core::Random&()> m_random;
    events::AutoDangKy2* m_dangKy2 = nullptr;
    events::AutoZK3phe* m_zk3phe = nullptr;
    events::FightRoutines* m_fight = nullptr;
    platform::DesktopInput* m_input = nullptr;
};

}  // namespace automation::quests
