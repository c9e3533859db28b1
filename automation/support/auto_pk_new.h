// AutoPkNew: party support among the characters of this program, farming and the fight-mode
// dispatcher. Stateless: every call reads the character through the roster and its own client.
// Its members stand in the dispatcher's slot order; the ones other routines build on come first
// here: the two casting primitives, through which every heal, mana gift, buff and revive goes,
// and the PK heal and revive.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/so2game_list.h"

namespace automation::support {

class AutoPkNew {
  public:
    AutoPkNew(roster::RosterContext& context, roster::So2gameList& roster, roster::GameActionAccess& actions)
        : m_ctx(context), m_roster(roster), m_actions(actions) {}
    AutoPkNew(const AutoPkNew&) = delete;
    AutoPkNew& operator=(const AutoPkNew&) = delete;
    virtual ~AutoPkNew() = default;

    // Mode 0: casts maskill at (toadoX, toadoy) pushed 500 further from the character along the
    // axis of the larger difference (Y on a tie). Modes 1, 4, 6, 7: as UseSKillZKPK over every
    // named object. thamso is not read; kieu is only read, so it is taken by value.
    virtual void UseSKilltoado(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t toadoX,
                               std::int32_t toadoy,
                               std::int32_t maskill,
                               std::uint8_t thamso,
                               std::int32_t khoangcach,
                               std::int16_t kieu);
    // Casts maskill on the nearest object of the mode whose raw name contains tennhanvat when it
    // is nearer than khoangcach; else walks toward the last match on the mode's period. Mode 6
    // casts at the last match's point.
    virtual void UseSKillZKPK(std::int32_t index,
                              platform::WindowId Hwnd,
                              platform::ProcessHandle hpro,
                              std::string_view tennhanvat,
                              std::int32_t maskill,
                              std::uint8_t thamso,
                              std::int32_t khoangcach,
                              std::int16_t kieu);
    // Heals the nearest living player of the character's own PK class, walking to it when far.
    virtual void NMKBuffMauPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Revives the nearest dead player of the character's own PK class, walking to it when far.
    virtual void NMKHoiSinhPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

  private:
    // Which objects a mode of the primitives takes.
    struct SkillSearch {
        bool dead = false;    // state byte 5, else any other
        bool byName = false;  // the raw name contains the given name, else is not empty
        bool ownPk = false;   // the Long at +524 is the character's own PK class
        bool player = false;  // class byte 5
        bool never = false;   // a last test that no object passes
        bool atLast = false;  // cast at the last match's point, no range test
        std::int32_t walkPeriod = 1000;
    };
    // The search of a mode; nothing for the modes that send nothing. byName: UseSKillZKPK's.
    static std::optional<SkillSearch> SearchOf(std::int16_t kieu, bool byName);
    // The object search of the primitives and its cast or walk; the record's BlockNV is set.
    void UseSkill(roster::So2game& record,
                  platform::WindowId Hwnd,
                  platform::ProcessHandle hpro,
                  const SkillSearch& search,
                  std::string_view tennhanvat,
                  std::int32_t maskill,
                  std::int32_t khoangcach);
    void HealPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro, bool revive);

    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
};

}  // namespace automation::support
