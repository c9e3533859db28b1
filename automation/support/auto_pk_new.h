// AutoPkNew: party support among the characters of this program, farming and the fight-mode
// dispatcher. Stateless: every call reads the character through the roster and its own client.
// Its members stand in slot order: the fight-mode dispatcher, the party buffing, the
// key-character routines and the protection of one character, then the two casting primitives,
// through which every heal, mana gift, buff and revive goes, and the PK heal and revive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "automation/combat/auto_pk_fight.h"
#include "automation/events/auto_dang_ky2.h"
#include "automation/events/quest_routines.h"
#include "automation/support/fight_mode_routines.h"
#include "automation/support/support_kinds.h"
#include "core/game_text.h"
#include "gameaccess/nearest.h"
#include "platform/types.h"
#include "roster/game_action_access.h"
#include "roster/so2game_list.h"

namespace automation::support {

class Funchotrovuotai;

class AutoPkNew {
  public:
    // pkFight gives the supporter's own buffs, quests the keep-near square test.
    AutoPkNew(roster::RosterContext& context,
              roster::So2gameList& roster,
              roster::GameActionAccess& actions,
              combat::AutoPKFight& pkFight,
              events::QuestRoutines& quests)
        : m_ctx(context), m_roster(roster), m_actions(actions), m_pkFight(pkFight), m_quests(quests) {}
    AutoPkNew(const AutoPkNew&) = delete;
    AutoPkNew& operator=(const AutoPkNew&) = delete;
    virtual ~AutoPkNew() = default;

    // The neighbours the fight-mode dispatcher calls, built after this class. Until wired the
    // dispatcher does nothing, the farm, follow and own-care routines fight and buff through the
    // combat class itself, and a follower takes no random step.
    void Wire(FightModeRoutines& fight, Funchotrovuotai& dungeon, events::AutoDangKy2& dangKy2) {
        m_fightModes = &fight;
        m_dungeon = &dungeon;
        m_dangKy2 = &dangKy2;
    }

    // The fight-mode dispatcher: one tick of the character's fight mode comboAutoPK. Modes 0 to 4
    // fight with the left, right, preset or own skill; the others call one support, protection,
    // follow, farming or dungeon routine. Nothing while enable or chkAutoFight is 0.
    void AutoHotroPK(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::uint8_t enable);

    // Sends the character back to its own farm spot every 10000 ms while the spot is set.
    virtual void AutoFarmQuaiDongHai2(std::int32_t index,
                                      platform::WindowId Hwnd,
                                      platform::ProcessHandle hpro,
                                      std::uint8_t cachbuff);
    // Farms at, or only walks to, one of the four spots on map 103 chosen by intquaiDH; sets the
    // pick-up settings the farm needs.
    virtual void AutoFarmQuaiDongHai(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::uint8_t cachbuff);
    // Fights inside the box around (toadoX, toadoy) on MapID; outside it walks back, fighting on
    // the way within a window of the away clock.
    virtual void FarmNTDH(std::int32_t index,
                          platform::WindowId Hwnd,
                          platform::ProcessHandle hpro,
                          std::int32_t MapID,
                          std::int32_t toadoX,
                          std::int32_t toadoy,
                          std::uint8_t cachbuff);
    // Sends the character to (toadoXga, toadoYga) on txtmap every 3000 ms.
    virtual void AutoBotNgoaithanh(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t cachbuff);
    // Farms at the character's own spot unless cbdanquaingoaithanh says otherwise.
    virtual void AutoFarmQuaiNgoaiThanh(std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro,
                                        std::uint8_t cachbuff);
    // FarmNTDH's farm with its own box, periods and window, judged by the refreshed position.
    virtual void AutoFarmQuaiNgoaiThanhToDo(std::int32_t index,
                                            platform::WindowId Hwnd,
                                            platform::ProcessHandle hpro,
                                            std::int32_t toadoX,
                                            std::int32_t toadoy,
                                            std::int32_t toadoMap,
                                            std::uint8_t cachbuff);
    // Keeps up with roster entry doituongid: way 1 walks to it, way 2 fights near it while it is
    // in sight; out of sight the follower travels to its live position.
    virtual void Followdoituong(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t doituongid,
                                std::uint8_t cachthuc);
    // Dungeon support of a CS supporter: its own care, then each listed character in turn.
    virtual void CSHotrovuotaiNew(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::uint8_t cachbuff);
    // Dungeon support of an NMK supporter: its own care, the eight kinds of party support, and
    // the extra buff on the key character when chosen.
    virtual void NMKHotrovuotaiNew(std::int32_t index,
                                   platform::WindowId Hwnd,
                                   platform::ProcessHandle hpro,
                                   std::uint8_t cachbuff);
    // Serves the first main-list row, from the top, that asks for the support kind cachbuff
    // (1 to 8) and needs it, within sight; casts on the kind's period. A row whose client shows no
    // character ends the pass.
    virtual void NMKHotrovuotaibuffttd(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::uint8_t cachbuff);
    // The rear-camp cycle: Lưu thủy and Bất diệt, then Nội công and Ngoại công, then a closing
    // phase, all at the own position, with Liên Hoa for each nearby player once per cycle.
    virtual void NMKbuffhaudoanh(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::uint8_t cachbuff);
    // Keep with the key character (roster index doituongid): travel to it across maps, walk or
    // travel toward it on its map, and hand over to the school's protection once it is in sight.
    virtual void NMKbaovechukey(std::int32_t index,
                                platform::WindowId Hwnd,
                                platform::ProcessHandle hpro,
                                std::int32_t doituongid);
    virtual void NMKbaovechukeyZK(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t doituongid,
                                  std::int32_t kieubaove);
    virtual void MGBbaovechukeyZK(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t doituongid,
                                  std::int32_t kieubaove);
    virtual void CSbaovechukey(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::int32_t doituongid);
    // Casts the point skill every 500 ms onto roster entry doituongid's point on the same map
    // (kieuquay 0) or onto the own point (kieuquay 1).
    virtual void TYVTquayquanhdoituong(std::int32_t index,
                                       platform::WindowId Hwnd,
                                       platform::ProcessHandle hpro,
                                       std::int32_t doituongid,
                                       std::int32_t kieuquay);
    // Keeps the gu buff the target chose on it; walks to the target when nothing was due.
    virtual void CSbaovedoituong(std::int32_t index,
                                 platform::WindowId Hwnd,
                                 platform::ProcessHandle hpro,
                                 std::int32_t doituongid);
    // Heals, restores mana, buffs and revives the target as it asks in its own settings; walks to
    // the target when nothing was due.
    virtual void NMKbaovedoituong(std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int32_t doituongid);
    // The same support, keeping within khoangcachchukey of the protected character; mode 2 also
    // serves the role-3 holder when it is in sight and keeps with it then.
    virtual void NMKbaovedoituongZK(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t doituongid,
                                    std::int32_t kieubaove);
    // The MGB protection buff on the supporter and the protected character, the mode's support
    // skills (1 by wishes, 2 by name, 3 at its point), the PK self-heal, keeping near.
    virtual void MGBbaovedoituongZK(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t doituongid,
                                    std::int32_t kieubaove);
    // The own school buffs, then a self-heal and self-mana by the own support options.
    virtual void NMKbuffmine(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    virtual void NMKbuffDonThe(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    virtual void NMKbuffNhom(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Yêu cổ on the nearest other player of the own PK class within 500, after the key 5; walks
    // toward such a player when none is that near.
    virtual void CSyeucopk(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Liên Hoa on the nearest other player of the own PK class not yet served, and notes its name.
    virtual void NMKTTDall(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    virtual void CSbuffmine(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    virtual void NMKbuffNgoai(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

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
    // casts at the last match's point. Aimed at the character's own name, the cast goes to its
    // own object (its own point in mode 6); an empty tennhanvat never takes the character itself.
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
    // The fight body of modes 0 to 4.
    void FightBody(roster::So2game& record,
                   std::int32_t index,
                   platform::WindowId Hwnd,
                   platform::ProcessHandle hpro,
                   std::uint8_t mode);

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
    // A cast of the mode on the character itself: on its own object, or at its own point in mode
    // 6; never a walk.
    void UseSkillOnSelf(roster::So2game& record,
                        platform::WindowId Hwnd,
                        platform::ProcessHandle hpro,
                        const SkillSearch& search,
                        std::int32_t maskill);
    void HealPK(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro, bool revive);

    // A character served by a supporter: its record and its own client.
    struct Served {
        std::shared_ptr<roster::So2game> record;
        gameaccess::GameClient client;
    };
    // The roster entry doituongid when it has a record, a loaded character (maximum HP 2 or more)
    // and a name.
    std::optional<Served> ServedOf(std::int32_t doituongid);
    // The receiver's option asks for the kind and its client shows the need.
    bool Needs(const Served& who, const SupportRow& row) const;
    // One support step of a supporter: a due need sets `due`; the cast follows on the period.
    struct Supporter {
        std::int32_t index;
        platform::WindowId Hwnd;
        platform::ProcessHandle hpro;
        std::int32_t timeAuto;
        bool due = false;
    };
    void Serve(Supporter& s, const Served& who, SupportKind kind, bool wanted = true);
    void Cast(Supporter& s,
              std::string_view name,
              std::int32_t word,
              std::int32_t period,
              std::int16_t mode = 0);
    // The NMK support of one protected character: heal, the five buffs, mana, the extra buff;
    // the revive when it is dead.
    void ServeNMK(Supporter& s, const Served& target, bool extraBuff);
    // The body of the key-character routines; handOver runs once the key character is in sight.
    using HandOver = void (
        AutoPkNew::*)(std::int32_t, platform::WindowId, platform::ProcessHandle, std::int32_t, std::int32_t);
    void KeepWithKey(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::int32_t doituongid,
                     HandOver handOver,
                     std::int32_t kieubaove);
    // The four-argument protection routines in the key-character body's shape.
    void NMKHandOver(std::int32_t index,
                     platform::WindowId Hwnd,
                     platform::ProcessHandle hpro,
                     std::int32_t doituongid,
                     std::int32_t kieubaove);
    void CSHandOver(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::int32_t doituongid,
                    std::int32_t kieubaove);
    // Keep near: walks toward (x, y) unless the supporter stands inside the square of its own
    // khoangcachchukey around it or is busy.
    void KeepNear(const Supporter& s, roster::So2game& own, std::int32_t x, std::int32_t y);

    // The players of the own PK class CSyeucopk and NMKTTDall choose among: the nearest, and the
    // point of the last in table order. served: a name that does not qualify besides.
    struct NearestPlayer {
        gameaccess::Nearest nearest;
        core::GameText name;  // of the held one, raw
        std::int32_t lastX = 0;
        std::int32_t lastY = 0;
    };
    NearestPlayer NearestOwnSide(const roster::So2game& own,
                                 const gameaccess::GameClient& c,
                                 const std::function<bool(std::string_view)>& served);
    // The farm at a spot of FarmNTDH and AutoFarmQuaiNgoaiThanhToDo.
    struct FarmSpot;
    void Farm(const FarmSpot& how,
              std::int32_t index,
              platform::WindowId Hwnd,
              platform::ProcessHandle hpro,
              std::int32_t MapID,
              std::int32_t toadoX,
              std::int32_t toadoy);
    // The own school buffs (buffZK with 0), through the wired fights.
    void OwnBuffs(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // FightZKNew when byTable and the character fights by its own skill table, else FightZK; no
    // name, route 0, search mode 1: the nearest monsters.
    void FightNear(roster::So2game& own,
                   std::int32_t index,
                   platform::WindowId Hwnd,
                   platform::ProcessHandle hpro,
                   bool byTable);
    void CastAtOwnPoint(roster::So2game& own, platform::WindowId Hwnd, std::int32_t word);

    gameaccess::GameAccess Game() { return m_actions.Game(); }

    roster::RosterContext& m_ctx;
    roster::So2gameList& m_roster;
    roster::GameActionAccess& m_actions;
    combat::AutoPKFight& m_pkFight;
    events::QuestRoutines& m_quests;
    FightModeRoutines* m_fightModes = nullptr;
    Funchotrovuotai* m_dungeon = nullptr;
    events::AutoDangKy2* m_dangKy2 = nullptr;
};

}  // namespace automation::support
