// The automation classes of the events, the quests and party support, one instance each, wired
// to one another and to the combat classes as the original's single instances are.
#pragma once

#include "automation/combat/dot_phao_clss.h"
#include "automation/events/auto_dang_ky2.h"
#include "automation/events/auto_dang_ky_chientruong.h"
#include "automation/events/auto_zk3phe.h"
#include "automation/events/fight_routines.h"
#include "automation/main_function_dispatch.h"
#include "automation/quests/auto_2thitnuong.h"
#include "automation/quests/auto_chuc_nang_chinh.h"
#include "automation/quests/auto_gia_nhap.h"
#include "automation/schedule_dispatch.h"
#include "automation/support/auto_pk_new.h"
#include "automation/support/fight_mode_routines.h"
#include "automation/support/funchotrovuotai.h"
#include "roster/roster_context.h"

namespace automation {

// The combat class as the event routines and the fight-mode dispatcher reach its fights.
class PKFightRoutines final : public support::FightModeRoutines {
  public:
    // Holds only a reference, so the AutoPKFight must outlive this adapter. Every override below
    // passes its arguments straight through.
    explicit PKFightRoutines(combat::AutoPKFight& fight) : m_fight(fight) {}
    void FightZK(std::int32_t index,
                 platform::WindowId Handle,
                 platform::ProcessHandle hProcess,
                 std::string_view S,
                 std::int16_t route,
                 std::int16_t searchMode) override {
        m_fight.FightZK(index, Handle, hProcess, S, route, searchMode);
    }
    void FightZKNew(std::int32_t index,
                    platform::WindowId Handle,
                    platform::ProcessHandle hProcess,
                    std::string_view S,
                    std::int16_t route,
                    std::int16_t searchMode) override {
        m_fight.FightZKNew(index, Handle, hProcess, S, route, searchMode);
    }
    void buffZK(std::int32_t index,
                platform::WindowId Hwnd,
                platform::ProcessHandle hpro,
                std::int16_t fourth) override {
        m_fight.buffZK(index, Hwnd, hpro, fourth);
    }
    void FightNPCZK(std::int32_t index,
                    platform::WindowId Hwnd,
                    platform::ProcessHandle hpro,
                    std::string_view text,
                    std::int32_t skill,
                    std::int32_t sixth,
                    std::int16_t limit,
                    std::int16_t& mode,
                    std::int16_t& hit) override {
        // mode and hit are references, so whatever AutoPKFight writes to them reaches the caller.
        m_fight.FightNPCZK(index, Hwnd, hpro, text, skill, sixth, limit, mode, hit);
    }

  private:
    combat::AutoPKFight& m_fight;
};

// Builds the event, quest and support classes over the combat classes. Each class takes, in its
// initialiser, the classes declared above it. Links that point further down the member list, or
// both ways, are set in the constructor body once every member exists.
class Automations {
  public:
    // The combat classes are the roster's tick routines; these build on them.
    Automations(roster::RosterContext& context, combat::CombatAutomations& combat)
        : m_context(context),
          m_combat(combat),
          m_fight(combat.ObjAutoPKFight()),
          m_giaNhap([&actions = combat.Actions()] { return actions.Game(); }),
          m_zk3phe(context, combat.Roster(), combat.Actions(), m_giaNhap),
          m_dangKy2(context, combat.Actions(), m_zk3phe),
          m_dangKyChientruong(context, combat.Actions(), m_giaNhap, m_fight, m_dangKy2),
          m_chucNangChinh([&actions = combat.Actions()] { return actions.Game(); }),
          m_2thitnuong(context, combat.Actions()),
          m_pkNew(context, combat.Roster(), combat.Actions(), combat.ObjAutoPKFight(), m_giaNhap),
          m_hoTroVuotAi(context,
                        combat.Roster(),
                        combat.Actions(),
                        m_fight,
                        combat.ObjDotPhaoClss(),
                        m_pkNew,
                        m_giaNhap) {
        // AutoZK3phe and AutoDangKy2 need each other, and AutoGiaNhap reaches both. These links
        // can only be made now that all three are built.
        m_giaNhap.Wire(m_dangKy2, m_zk3phe);
        // The random source is fetched from the context on each use rather than held.
        m_giaNhap.UseRandom([&context]() -> core::Random& { return context.Random(); });
        m_giaNhap.WireJoining(m_fight, context.platform.input);
        m_zk3phe.Wire(m_dangKy2, m_fight);
        m_pkNew.Wire(m_fight, m_hoTroVuotAi, m_dangKy2);
        // m_mainFunctions is declared after every class it lists, and like every member is
        // complete before this body runs.
        m_chucNangChinh.Wire(combat.Roster(), m_mainFunctions);
        m_dangKy2.Wire(m_fight, m_giaNhap, m_giaNhap);
        // The schedule reaches its routines here, unless the context already has its own.
        if (context.scheduleRoutines == nullptr) {
            context.scheduleRoutines = &m_schedule;
        }
    }
    ~Automations() {
        // Clears the pointer only if it is still this object's schedule. A context that outlives
        // this object then keeps no dangling pointer, and routines set elsewhere are left alone.
        if (m_context.scheduleRoutines == &m_schedule) {
            m_context.scheduleRoutines = nullptr;
        }
    }
    // Copying is deleted: the members hold references into one another and the context may point
    // at m_schedule.
    Automations(const Automations&) = delete;
    Automations& operator=(const Automations&) = delete;

    combat::CombatAutomations& Combat() { return m_combat; }
    events::AutoDangKy2& ObjAutoDangKy2() { return m_dangKy2; }
    events::AutoZK3phe& ObjAutoZK3phe() { return m_zk3phe; }
    events::AutoDangKyChientruong& ObjAutoDangKyChientruong() { return m_dangKyChientruong; }
    quests::AutoGiaNhap& ObjAutoGiaNhap() { return m_giaNhap; }
    quests::AutoChucNangChinh& ObjAutoChucNangChinh() { return m_chucNangChinh; }
    quests::Auto2thitnuong& ObjAuto2thitnuong() { return m_2thitnuong; }
    support::AutoPkNew& ObjAutoPkNew() { return m_pkNew; }
    support::Funchotrovuotai& ObjFunchotrovuotai() { return m_hoTroVuotAi; }
    // Returns this object's schedule even when the context kept other routines.
    roster::ScheduleRoutines& Schedule() { return m_schedule; }

  private:
    roster::RosterContext& m_context;
    combat::CombatAutomations& m_combat;
    // Wraps the combat fight so that later members can take it as FightModeRoutines.
    PKFightRoutines m_fight;
    quests::AutoGiaNhap m_giaNhap;  // first: the event classes call it
    events::AutoZK3phe m_zk3phe;
    events::AutoDangKy2 m_dangKy2;
    events::AutoDangKyChientruong m_dangKyChientruong;
    quests::AutoChucNangChinh m_chucNangChinh;
    quests::Auto2thitnuong m_2thitnuong;
    support::AutoPkNew m_pkNew;
    support::Funchotrovuotai m_hoTroVuotAi;
    // Default member initialisers also run in declaration order, so both dispatchers are built
    // over finished classes.
    ScheduleDispatch m_schedule{m_dangKy2, m_giaNhap};
    // Lists all eight classes above. AutoChucNangChinh is wired to this dispatch in the
    // constructor body.
    MainFunctionDispatch m_mainFunctions{{m_chucNangChinh, m_dangKyChientruong, m_dangKy2, m_giaNhap,
                                          m_zk3phe, m_2thitnuong, m_pkNew, m_hoTroVuotAi}};
};

}  // namespace automation
