// Funchotrovuotai: the dungeon runs and their support. The DHC run in five routines (the entry,
// the work outside, the dialogs and patrol of the key character, the stages, the fight by school)
// and in one all-in-one routine; the chests and the card game; the boss lists of the TTT, LSB and
// VKT events; the NMK healer's dungeon support. Stateless: the stage and the patrol counter live
// in the character's settings records.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/combat/dot_phao_clss.h"
#include "automation/events/fight_routines.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/support/auto_pk_new.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/so2game_list.h"

namespace automation::support {

class Funchotrovuotai {
  public:
    // fight gives the own buffs and the boss fights, dotPhao the card game, pkNew the school
    // support, giaNhap the dungeon task.
    Funchotrovuotai(roster::RosterContext& context,
                    roster::So2gameList& roster,
                    roster::GameActionAccess& actions,
                    events::FightRoutines& fight,
                    combat::DotPhaoClss& dotPhao,
                    AutoPkNew& pkNew,
                    quests::AutoGiaNhap& giaNhap)
        : m_ctx(context),
          m_roster(roster),
          m_actions(actions),
          m_fight(fight),
          m_dotPhao(dotPhao),
          m_pkNew(pkNew),
          m_giaNhap(giaNhap) {}
    Funchotrovuotai(const Funchotrovuotai&) = delete;
    Funchotrovuotai& operator=(const Funchotrovuotai&) = delete;
    virtual ~Funchotrovuotai() = default;

    // The DHC run: inside map 427 the dialogs and patrol (key character only), the stages and the
    // fight; outside, the work there, with the stage and the patrol counter held at 0. kieuvuot
    // and cachvvuot are not read.
    virtual void HoTroVuotAiDHCBeta(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t kieuvuot,
                                    std::int32_t cachvvuot = 0);
    // Outside: the key character forms the party, the dungeon task is taken with a full enough
    // party, and the school support of the entry map.
    virtual void DHCNgoaiAi(std::int32_t index,
                            platform::WindowId Hwnd,
                            platform::ProcessHandle hpro,
                            std::int32_t kieuvuot,
                            std::int32_t cachvvuot = 0);
    // The dungeon's answers, and the patrol NPC's counter and talk.
    virtual void DHCVuotAiDT(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::int32_t kieuvuot,
                             std::int32_t cachvvuot = 0);
    // The stage from what is in sight, and the stage's walk or talk.
    virtual void DHCVuotAiXuLy(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t kieuvuot,
                               std::int32_t cachvvuot = 0);
    // The school's support, or the first boss in sight of the DHC list.
    virtual void DHCVuotAi(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::int32_t kieuvuot,
                           std::int32_t cachvvuot = 0);

    // The chests, each kind on its option and period, and the two kinds of the card game.
    virtual void HoTroVuotAiNhatDo(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // The boss lists: the own buffs, then the first living boss of the list. kieuvuot 0 or 1
    // picks the rows and the preset skill variant; any other value does nothing.
    virtual void HoTroVuotAiTTT(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t kieuvuot);
    virtual void HoTroVuotAiLSB(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t kieuvuot);
    virtual void HoTroVuotAiVKT(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t kieuvuot);
    // The DHC run in one call: the answers, the stages (with their own actions), then the school's
    // support or the DHC boss list, inside the dungeon or not. cachvvuot is not read.
    virtual void HoTroVuotAiDHC(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t kieuvuot,
                                std::int32_t cachvvuot = 0);
    // While the healer lives: its own buffs, the revive and the heal of the players around it.
    // kieuvuot is not read.
    virtual void NMKHotroVuotAi(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t kieuvuot);

  private:
    // A boss list: column of BangTenNPC and rows first..last.
    struct BossList {
        int column;
        int first;
        int last;
    };
    void FightBossList(std::int32_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro,
                       std::int32_t kieuvuot,
                       const BossList& list);
    // The own buffs, then the first row of the list alive in sight, fought with the preset.
    void FightFirstBoss(std::int32_t index,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        std::int16_t preset,
                        const BossList& list);
    // The stage from what is in sight, each detection seeing what the one before left.
    void DetectStage(platform::WindowId Hwnd, platform::ProcessHandle hpro, std::int16_t& stage);
    // Stages 1 to 3, the same in both DHC runs: the key character walks to the front and talks to
    // the scout or the Nga My NPC; the others wait further back.
    void EarlyStages(roster::So2game& record,
                     std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro);
    // The NMK support of the DHC run, by cbDHC10.
    void NmkDungeonSupport(roster::So2game& record,
                           std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro);
    // The dungeon's three answers while a dialog with a first option is open.
    void Answer(platform::WindowId Hwnd, platform::ProcessHandle hpro, bool withFarewell);

    // TimDoiTuong over the DHC names (column 1): an NPC (search 22) or a living boss (search 20)
    // whose name begins with the row's name.
    bool NpcInSight(platform::WindowId Hwnd, platform::ProcessHandle hpro, int row);
    bool BossInSight(platform::WindowId Hwnd, platform::ProcessHandle hpro, std::string_view name);
    // Talks to the nearest class-6 object whose name contains the text, on this call.
    void Talk(std::int32_t index,
              platform::WindowId Hwnd,
              platform::ProcessHandle hpro,
              std::string_view text);
    void Walk(platform::WindowId Hwnd, platform::ProcessHandle hpro, std::int32_t x, std::int32_t y);
    core::GameText DhcName(int row) const;

    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
    events::FightRoutines& m_fight;
    combat::DotPhaoClss& m_dotPhao;
    AutoPkNew& m_pkNew;
    quests::AutoGiaNhap& m_giaNhap;
};

}  // namespace automation::support
