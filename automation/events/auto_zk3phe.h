// AutoZK3phe: the three-faction routines: the journey by coachmen and envoys, the dispatchers,
// the scripture spots and task, farming on the faction maps, the faction map exits and the older
// registration routines. Each call is one step; progress lives in the character's records and in
// the game.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/events/fight_routines.h"
#include "automation/events/quest_routines.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/roster_context.h"
#include "roster/so2game_list.h"

namespace automation::events {

class AutoDangKy2;

class AutoZK3phe {
  public:
    AutoZK3phe(roster::RosterContext& context,
               roster::So2gameList& roster,
               roster::GameActionAccess& actions,
               QuestRoutines& quests)
        : m_ctx(context), m_roster(roster), m_actions(actions), m_quests(quests) {}

    // The neighbours built after this class. Until wired, the steps that need them send nothing.
    void Wire(AutoDangKy2& dangKy2, FightRoutines& fight) {
        m_dangKy2 = &dangKy2;
        m_fight = &fight;
    }

    // One step toward destination Kieuden (1..12; 8, 10 and any other value do nothing), chosen
    // by the map the character is on now; where the destination cannot be reached from there,
    // the step of an intermediate stop (Võ Lâm Minh, the own capital, Lạc Nhai Mật Cốc) instead.
    void AutoDangKy3Phe1(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int32_t Kieuden);

    // --- dispatchers ---
    // Both give the four farm timing globals their defaults where they are 0, then make the one
    // call of the entry in cbdangky3phe: the whole catalogue (entries 0..56) or only its farming
    // spots (0..26). An entry without a call does nothing more.
    void AutoChientruong3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    void AutoHNCC3Phe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // --- scripture spots ---
    // One step at one spot: travel toward it, or dwell inside its box (khoangcach on both axes),
    // talking to NPCclick, until the dwell time moves BuocThuThapKinhThu1 on. Always 1;
    // buocdichuyen has no effect.
    std::uint8_t ToiThuThapNV3pheKinhThu(std::int32_t index,
                                         platform::WindowId Hwnd,
                                         platform::ProcessHandle hpro,
                                         std::int32_t toadoX,
                                         std::int32_t toadoy,
                                         std::int16_t MapID,
                                         std::int32_t khoangcach,
                                         std::string_view NPCclick,
                                         std::uint8_t buocdichuyen);
    // The same spot step without the talk.
    std::uint8_t ToiThuThapNV3pheKinhThu2(std::int32_t index,
                                          platform::WindowId Hwnd,
                                          platform::ProcessHandle hpro,
                                          std::int32_t toadoX,
                                          std::int32_t toadoy,
                                          std::int16_t MapID,
                                          std::int32_t khoangcach,
                                          std::string_view NPCclick,
                                          std::uint8_t buocdichuyen);
    // One step of the nine-spot circuit in the capital the character is in (nothing elsewhere).
    // MapID and cachbuff have no effect.
    void TienHanhTTNV3pheKinhThu(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int16_t MapID,
                                 std::uint8_t cachbuff);
    // One step of the circuit in the own capital without talking, travelling there first; only
    // when cachbuff is 0.
    void AutoKinhThuThapVoLam(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::uint8_t cachbuff);

    // --- scripture task --- (every cachbuff has no effect)
    // The task driver: take a task, carry it out, or hand it in once three scriptures are held.
    void AutoKinhThu3phe(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::uint8_t cachbuff);
    void NhanNV3pheKinhThu(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::uint8_t cachbuff);
    void TraNV3pheKinhThu(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t cachbuff);
    // Carries the task out in capital MapID: travel there, or the spot circuit once there.
    void ThuThapNV3pheKinhThu(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::int16_t MapID,
                              std::uint8_t cachbuff);
    // Travels to the task's capital MapID (6000, 6100 or 6200; others do nothing) through Thất Lạc
    // Nhai and its crossing. Nothing reads a result, so there is none.
    void ToiBanDoNV3pheKinhThu(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t MapID,
                               std::uint8_t cachbuff);

    // --- farming --- (cachbuff chooses the route of Farm3pheDaiLy and has no effect elsewhere)
    // Farms at (toadoX, toadoy) on MapID: buff and fight at the spot, walk there otherwise,
    // fighting on the way inside the walking clock's window.
    void Farm3phe(std::int32_t index,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  std::int32_t MapID,
                  std::int32_t toadoX,
                  std::int32_t toadoy,
                  std::uint8_t cachbuff);
    void Farm3pheTLN(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::int32_t MapID,
                     std::int32_t toadoX,
                     std::int32_t toadoy,
                     std::uint8_t cachbuff);
    // Farm3pheTLN's variant for one named monster.
    void Farm3pheTLNTedan(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t MapID,
                          std::int32_t toadoX,
                          std::int32_t toadoy,
                          std::string_view tenquai);
    // Farms at the end of route cachbuff (1 or 2) on Đại Lý; toadoX and toadoy have no effect.
    void Farm3pheDaiLy(std::int32_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       std::int32_t MapID,
                       std::int32_t toadoX,
                       std::int32_t toadoy,
                       std::uint8_t cachbuff);
    // A spot of the user's: Thất Lạc Nhai by Farm3pheTLN, any other map by Farm3phe.
    void Farm3phevitri(std::int32_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       std::int32_t MapID,
                       std::int32_t toadoX,
                       std::int32_t toadoy,
                       std::uint8_t cachbuff);
    // Goes to the fruit tree at (toadoX, toadoy) on MapID and takes its reward.
    void DenCayThaiHu(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int32_t MapID,
                      std::int32_t toadoX,
                      std::int32_t toadoy,
                      std::uint8_t cachbuff);

    // --- map exits and the older registrations ---
    // Out of the current faction map through crossing Kieuden (1 Hưng Khánh, 2 Đại Lý, 3 Quỳnh
    // Kết); nothing on a map without that crossing.
    void AutoChuyenMap3Phe1(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t Kieuden);
    // The single-combat tournament: to the envoy in Biện Kinh, then buff and fight in the arena.
    void AutoDangKyTYVo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The league: register in the league hall, then to the camp's front line on 6027.
    void AutoDangKyLSV3(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The An Oan arena: register in the league hall; revive in the arena.
    void AutoDangKyAnOan(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // To the league hall by its usher in Tương Dương.
    void AutoDenLienSv(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

  private:
    // The two dispatchers' one call for an entry of the full catalogue.
    void RunCatalogueEntry(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::int32_t entry);
    // The spot step; talk says whether it talks to NPCclick while dwelling.
    void SpotStep(std::int32_t index,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  std::int32_t toadoX,
                  std::int32_t toadoy,
                  std::int16_t MapID,
                  std::int32_t khoangcach,
                  std::string_view NPCclick,
                  bool talk);
    // Take (option "Nhận nhiệm vụ") or hand in ("Hoàn thành nhiệm vụ") at the own capital's NPC.
    void QuestNpcStep(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::string_view firstOption);
    // The one-spot farm routines; which one is a row of their table.
    struct FarmKind;
    void FarmAtSpot(const FarmKind& kind,
                    std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::int32_t MapID,
                    std::int32_t toadoX,
                    std::int32_t toadoy,
                    std::string_view name);
    // The spot fight or the fight on the way: FightZKNew when chooseByTable and PK2new.chksa is 1,
    // else FightZK.
    void Fight(std::int32_t index,
               platform::WindowId Hwnd,
               platform::ProcessHandle hpro,
               bool chooseByTable,
               std::string_view name,
               std::int16_t route,
               std::int16_t mode);
    // Near P: the walk to Q on this call; otherwise the long move to P every 5000 ms.
    void Approach(std::int32_t index,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  std::int32_t px,
                  std::int32_t py,
                  std::int32_t qx,
                  std::int32_t qy,
                  std::int32_t map);
    // Option 1 of an open dialog is shown: its text (50 bytes) is not empty.
    bool FirstOptionShown(platform::WindowId Hwnd, platform::ProcessHandle hpro);

    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
    QuestRoutines& m_quests;
    AutoDangKy2* m_dangKy2 = nullptr;
    FightRoutines* m_fight = nullptr;
};

}  // namespace automation::events
