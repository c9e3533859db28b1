// AutoDangKy2: the event registrations: the helpers the other routines call (leaving a special
// map for the starting city, the cell-rectangle test and the two random steps), the single-combat
// tournament, the league hall and the An Oan arena with their rewards, Thiên Môn Trận, the
// military rank and quick registration. Each routine is one step per call; progress lives only in
// the character's records and in the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "automation/events/auto_zk3phe.h"
#include "automation/events/event_steps.h"
#include "automation/events/fight_routines.h"
#include "automation/events/quest_routines.h"
#include "gameaccess/inventory_actions.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/roster_context.h"

namespace automation::events {

class AutoDangKy2 {
  public:
    AutoDangKy2(roster::RosterContext& context, roster::GameActionAccess& actions, AutoZK3phe& zk3phe)
        : m_ctx(context), m_actions(actions), m_zk3phe(zk3phe) {}

    // The neighbours built after this class: the fights, the shop run's NPC visit and the quest
    // routines. Until wired, the steps that need them send nothing.
    void Wire(FightRoutines& fight, gameaccess::NpcVisit& shopVisit, QuestRoutines& quests) {
        m_fight = &fight;
        m_shopVisit = &shopVisit;
        m_quests = &quests;
    }

    // One step of leaving the current map unless it is one of Map1, Map2, Map3 or MapChinh: the
    // faction maps by the coachmen, map 808 by its coachman, the league hall by its usher. kieu1
    // has no effect. Always 0.
    std::uint8_t RoiKhoiBanDo(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int32_t Map1,
                              std::int32_t Map2,
                              std::int32_t Map3,
                              std::int32_t MapChinh,
                              std::int32_t kieu1);

    // 1 when the character is on `map` and its live cell lies inside the columns and rows given,
    // bounds included; else 0. The last argument has no effect.
    std::uint8_t SoSanhVitriMap(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t lowColumn,
                                std::int32_t highColumn,
                                std::int32_t lowRow,
                                std::int32_t highRow,
                                std::int32_t map,
                                std::int32_t unused);

    // A long move to a random point within `range` cells of (X, Y) (0: the character's position)
    // on `map` (0: the current map); nothing when checkState is set and the character's state is
    // not 0.
    void AutoMoveRandom(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::int32_t X,
                        std::int32_t Y,
                        std::int32_t map,
                        std::int32_t range,
                        bool checkState);
    // A walk to a random point within `range` cells of (X, Y) on the current map. The last
    // argument has no effect.
    void AutoMoveRandomAP(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t X,
                          std::int32_t Y,
                          std::int32_t range,
                          bool unused);

    // --- the single-combat tournament ---
    // Register with the envoy in Biện Kinh (unless CheckTyvostop is on and ten rounds are
    // counted), then buff, wander on the area clock and fight in the single-combat area.
    void AutoDangKyTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Collect the weekly reward from the envoy once ten rounds are counted.
    void AutoNhanThuongTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // --- the league hall and the An Oan arena ---
    // Travel from the chosen city to the league hall's receptionist and talk to it.
    void AutoDenLienSv(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Register for the An Oan arena in the league hall (after a shop run when that is asked for
    // and the bag is full); in the arena, return to town when dead. The kind has no effect.
    void AutoDangKyAnOan(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t kind);
    // In the league hall, talk to the An Oan registrar, or walk toward it while it is out of sight;
    // in the arena, return to town when dead. Elsewhere nothing. AutoZK3phe's registration takes
    // the same steps.
    void AnOanHallAndArena(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Walk to the front-line officer of the character's camp. thanh has no effect.
    void AutoBotLsv(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t thanh);

    // --- the An Oan and league rewards ---
    // Kind 0: the An Oan reward; 1: the league reward.
    void NhanThuongLSV(std::int16_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       std::uint8_t kieunhan);
    // Kinds 0 to 3: the An Oan reward, by the return city or by the city switch, and the league
    // reward at Tương Dương or Dương Châu; 4 and 5: PK mode off and on.
    void NhanThuongAnOan(std::int16_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t kieunhan);

    // --- Thiên Môn Trận and the military rank ---
    // The coachman, then the event (single registration in the city of cityKind, 1 Thành Đô,
    // else Đại Lý) or the military rank; optionally closes the client once the event is over.
    void AutoTreoTMTNgoai(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t cityKind);
    // Registration 1 single, 2 party: travel to the general, register, stay in the battle, collect.
    void AutoTreoTMT(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t registration,
                     std::uint8_t cityKind);
    // Collect the reward; kieunhan 0 answers the medal question by BangCauHinh (4, 4).
    void AutoNhanThuongTMT(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::uint8_t kieunhan);
    // Take part in the weekly rank assessment, or receive the rank, with the camp's official.
    void BaoDanhQuanHam(std::int16_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // --- quick registration and the short registrations ---
    // One step of the routine FunctionCls.cbdangky2 names.
    void AutoDangKy3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoThienMonTran(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoDangKyLMT(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoDangKyTH(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The league registration NPC: party (LSV1) or single (LSV2) registration, no travel.
    void AutoDangKyLSV1(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoDangKyLSV2(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Answers an open registration dialog; sets the return-to-town switch.
    void AutoDangKyLSV3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Does nothing, whatever its kind.
    void AutoLSVSuper(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t KIEU);
    // One step of the snow fight: answer the arena's entry, call its coachman, and on the arena
    // maps fight (cachthuc 1), follow the Admin (2) or the Smod (3), or patrol (4), fighting
    // whenever a snow monster is near; the powders run first.
    void AutoDanhQuaiTuyet(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::uint8_t cachthuc);
    // The arena's healing powders by HP: below 65 % one, below 35 % both. cachthuc has no effect.
    void AutoThuocQuaiTuyet(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::uint8_t cachthuc);
    // Rides back to the arena's gathering point; clears DkveQuaiTuyet there. cachthuc has no effect.
    void AutoVeQuaiTuyet(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t cachthuc);
    // One step of the guild treasure-chest activity: the envoy of Dương Châu lets the character
    // into map 8900, where it opens the chests found or patrols the four corners of a square.
    void AutoVuotAiTromNgoc(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

  private:
    // The random point around (X, Y); the generator is reseeded from the clock first. Nothing
    // when the point does not fit a Long (then nothing is sent).
    std::optional<WorldPoint> RandomPoint(std::int32_t X, std::int32_t Y, std::int32_t range);
    void WalkOutOfLeagueHall(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    gameaccess::GameAccess Game() { return m_actions.Game(); }
    // Leaves the current map for Tuyền Châu; true when the step ends there (the road from a
    // faction map taken, or no record).
    bool LeaveForTuyenChau(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The An Oan and league reward steps shared by both reward routines.
    void AnOanReward(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     bool bySwitch);
    void LeagueReward(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t kind);
    // The league registration NPC's talk-or-answer step.
    void LeagueRegistration(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::string_view answer);

    roster::RosterContext& m_ctx;
    roster::GameActionAccess& m_actions;
    AutoZK3phe& m_zk3phe;
    FightRoutines* m_fight = nullptr;
    gameaccess::NpcVisit* m_shopVisit = nullptr;
    QuestRoutines* m_quests = nullptr;
};

}  // namespace automation::events
