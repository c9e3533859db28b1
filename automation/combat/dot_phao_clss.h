// DotPhaoClss: the routines of the per-character tick (automatic re-login, NPC and listed-object
// targeting, following and walking) and the general automations the other routines call: town
// return and revive, potions, item use and crafting, chat adverts, the card flip, boss bags and
// ground pick-up. Stateless: each call re-reads the character through the roster, and a call for
// a position without a record does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "automation/combat/auto_pk_fight.h"
#include "platform/types.h"
#include "roster/so2game_list.h"

namespace automation::combat {

class DotPhaoClss {
  public:
    DotPhaoClss(roster::RosterContext& context,
                roster::So2gameList& roster,
                AutoPKFight& pkFight,
                roster::GameActionAccess& actions)
        : m_ctx(context), m_roster(roster), m_pkFight(pkFight), m_actions(actions) {}

    // Sends a dead character back to town, on every call while it is dead.
    void RunVeThanh(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable);
    // Revives a dead character where it fell while the game offers it, every 1000 ms of TimeAuto.
    void RunHoiSinh(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable);

    // Acts once on the login screen the client shows: server choice (stage 3), account and
    // password (stage 2), character selection (stage 0); nothing in the game (stage 1).
    void AutoReconect(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t enable);

    // The first dialog NPC of the object table becomes the target: 1 when written, else 0.
    std::uint8_t AutoClickNPCNear(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t enable);
    // The first object whose name contains S, a monster (kieudanh 1) or an NPC (2), becomes the
    // target: 1 when written, else 0.
    std::uint8_t AutoFightNPC(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view S,
                              std::uint8_t kieudanh,
                              std::int32_t enable);

    // Follows the character named in cbtheosau, or the key character of the main list.
    void RunTheoSau(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable);

    // Uses the bag item named cbuseitem every timeuseitem seconds.
    void SudungitemZK(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t enable);
    // Sends the crafting command for Iditemche every timechetao seconds (0 is stored back as 5).
    void AutoCheTao(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable);

    // Does nothing.
    void RunDotPhao(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable);
    // Walks in the direction chosen in the main window.
    void RunDiChuyen(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t enable);

    // Uses the potions of the six slots whose health, mana or stamina share fell below the slot's
    // threshold: on every call in PK state, otherwise every intusehp7 ms; stamps the slots' times.
    void AutoUseHPPro(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t enable);

    // Does nothing.
    void FightZK2(std::int32_t index,
                  platform::WindowId Handle,
                  platform::ProcessHandle hProcess,
                  std::string_view S,
                  std::int16_t typeZK = 0,
                  std::int16_t typeZK2 = 0);
    // Sends the four advert lines in their channels, each on its period, and types the automatic
    // reply every 20 s. Only kieurao 0 acts.
    void AutoRaoBan(std::int32_t i,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t kieurao,
                    std::uint8_t enable);

    // The card game: kind 1 flips the chosen free card while the game is open, kind 2 the eight
    // premium cards, kind 3 the free card without looking at the switch or the game.
    void AutoLatBai(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t kind,
                    std::uint8_t enabled);

    // The pick-up groups the character's Fun2ZK switches on: ground items and named stones,
    // chests and the boss-bag window, bags lying around.
    void AutoTuiBoss(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t enable);
    // Interacts with every object of the table (slots 0 to 256) whose name falls in the class
    // cachnhat: 0 class-6 objects whose name contains S, 2 class-6 bags and chests, 3 and 4 named
    // chests and boosts of any class; any other class scans nothing.
    void ClickSpeed(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hProcess,
                    std::string_view S,
                    std::uint8_t cachnhat);

  private:
    // The first object of the table whose name fits and whose kind is `kind`, with an id above 0,
    // becomes the target: 1 when written, else 0.
    std::uint8_t TargetFirst(platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             const std::function<bool(std::string_view)>& nameFits,
                             std::int32_t kind);
    // The record at index while enable is not 0; null otherwise, and then the member does nothing.
    std::shared_ptr<roster::So2game> RecordIfOn(std::int32_t index, std::uint8_t enable) const;
    void PostEnter(platform::WindowId Hwnd, std::uint32_t message);
    bool CursorOverGame(platform::WindowId Hwnd);
    // What the hook senders and game actions take, built afresh for each call.
    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    AutoPKFight& m_pkFight;
    roster::GameActionAccess& m_actions;
};

// The tick's routines, as the roster calls them.
class CombatAutomations final : public roster::CharacterAutomations {
  public:
    CombatAutomations(roster::RosterContext& context, roster::So2gameList& roster)
        : m_roster(roster),
          m_actions(context, roster),
          m_pkFight(context, roster, m_actions),
          m_dotPhao(context, roster, m_pkFight, m_actions) {}

    // The single instances the other automations call.
    DotPhaoClss& ObjDotPhaoClss() { return m_dotPhao; }
    AutoPKFight& ObjAutoPKFight() { return m_pkFight; }
    // The game-action access both classes use; the other automations share it.
    roster::GameActionAccess& Actions() { return m_actions; }
    // The roster the classes act on.
    roster::So2gameList& Roster() { return m_roster; }

    void AutoReconect(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::uint8_t tkautologin) override {
        m_dotPhao.AutoReconect(index, Hwnd, hpro, tkautologin);
    }
    void RunDotPhao(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable) override {
        m_dotPhao.RunDotPhao(index, Hwnd, hpro, enable);
    }
    void RunTheoSau(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::uint8_t enable) override {
        m_dotPhao.RunTheoSau(index, Hwnd, hpro, enable);
    }
    void RunDiChuyen(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t enable) override {
        m_dotPhao.RunDiChuyen(index, Hwnd, hpro, enable);
    }
    void AutoClickNPCNear(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::uint8_t enable) override {
        m_dotPhao.AutoClickNPCNear(index, Hwnd, hpro, enable);
    }
    void AutoFightNPC(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::string_view name,
                      std::uint8_t kieudanh,
                      std::uint8_t enable) override {
        m_dotPhao.AutoFightNPC(index, Hwnd, hpro, name, kieudanh, enable);
    }
    void AutoFightMogNear(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t enable,
                          std::uint8_t mode) override {
        m_pkFight.AutoFightMogNear(index, Hwnd, hpro, enable, mode);
    }

  private:
    roster::So2gameList& m_roster;
    roster::GameActionAccess m_actions;  // shared by both classes; declared first, built first
    AutoPKFight m_pkFight;
    DotPhaoClss m_dotPhao;
};

}  // namespace automation::combat
