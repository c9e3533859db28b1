// So2game: one attached game client and the character playing in it: handles, the state last read
// from game memory, its options, its eight settings records and its two timers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_text.h"
#include "platform/types.h"
#include "roster/roster_context.h"
#include "roster/self_timer.h"
#include "settings/records.h"

namespace roster {

class So2gameList;

class So2game {
  public:
    // Creates the eight settings records, each with its defaults; the timers come on first use.
    So2game(RosterContext& context, So2gameList& owner);
    // Releases the records, then the automation timer, then the state timer, and closes hpro.
    ~So2game();
    So2game(const So2game&) = delete;
    So2game& operator=(const So2game&) = delete;

    // --- per-character options the main window sets on the record ---
    core::GameText cbQuaichidinh;
    std::uint8_t cbFightNPC = 0;
    std::uint8_t chkFightNPC = 0;
    core::GameText DanhSachQuai;
    // Set by the monster list's edit buttons, cleared by its save and load: a row click reloads the
    // list from its file only while no edit is pending, so it never drops the user's entries.
    bool DanhSachQuaiUnsaved = false;

    // --- state read by the state tick ---
    std::int32_t BlockNVVabo = 0;
    core::GameText TenHienThi;
    std::int32_t NhanVatToaDoY1 = 0;
    std::int32_t NhanVatToaDoX1 = 0;
    std::uint8_t NhanVatDoi = 0;   // nothing writes it
    std::uint8_t DieuKienOut = 0;  // 1 ends the client on the next automation tick; nothing writes it
    core::GameText NhanVatLogin2;
    core::GameText NhanVatLogin1;
    core::GameText server;
    std::uint8_t DieuKienThiTrien = 0;
    std::uint8_t NhanVatPK = 0;
    std::int32_t BlockNV = 0;
    std::int16_t ITEMID = 0;
    std::int16_t NhanVatTrenNgua = 0;
    std::int16_t NhanVatTrangThai = 0;
    std::int32_t Tasktanthu = 0;  // nothing writes it
    core::GameText NhanVatMonPhai;
    std::int32_t NhanVatToaDoY = 0;
    std::int32_t NhanVatToadoX = 0;
    std::int32_t NhanVatMaxTheLuc = 0;
    std::int32_t NhanVatMaxMP = 0;
    std::int32_t NhanVatMaxHP = 0;  // 0: the state has not been read yet
    std::int16_t NhanVatMapHT = 0;
    std::int16_t NhanVatTheLuc = 0;
    std::int32_t NhanVatMP = 0;
    std::int32_t NhanVatHP = 0;
    platform::ProcessHandle hpro;
    core::GameText NampPlr;  // empty while the client shows no character
    platform::WindowId Hwnd;

    // --- settings records (shared: the option panels edit the selected character's in place) ---
    settings::Vabotaikhoan& Vabotaikhoan() { return *m_vabotaikhoan; }
    settings::ClassVuotAi& ClassVuotAi() { return *m_classVuotAi; }
    settings::ThayDoCls& ThayDoCls() { return *m_thayDoCls; }
    settings::PK2new& PK2new() { return *m_pk2new; }
    settings::SuperMenu& SuperMenu() { return *m_superMenu; }
    settings::ChatCLs& ChatCLs() { return *m_chatCLs; }
    settings::Fun2ZK& Fun2ZK() { return *m_fun2ZK; }
    settings::FunctionCls& FunctionCls() { return *m_functionCls; }
    void SetVabotaikhoan(std::shared_ptr<settings::Vabotaikhoan> r) { Replace(m_vabotaikhoan, std::move(r)); }
    void SetClassVuotAi(std::shared_ptr<settings::ClassVuotAi> r) { Replace(m_classVuotAi, std::move(r)); }
    void SetThayDoCls(std::shared_ptr<settings::ThayDoCls> r) { Replace(m_thayDoCls, std::move(r)); }
    void SetPK2new(std::shared_ptr<settings::PK2new> r) { Replace(m_pk2new, std::move(r)); }
    void SetSuperMenu(std::shared_ptr<settings::SuperMenu> r) { Replace(m_superMenu, std::move(r)); }
    void SetChatCLs(std::shared_ptr<settings::ChatCLs> r) { Replace(m_chatCLs, std::move(r)); }
    void SetFun2ZK(std::shared_ptr<settings::Fun2ZK> r) { Replace(m_fun2ZK, std::move(r)); }
    void SetFunctionCls(std::shared_ptr<settings::FunctionCls> r) { Replace(m_functionCls, std::move(r)); }

    // --- timers ---
    roster::SELFTIMER& ThoiGianChay();  // the state timer, created idle on first use
    roster::SELFTIMER& SELFTIMER();     // the automation timer, created idle on first use
    void SetThoiGianChay(std::unique_ptr<roster::SELFTIMER> timer);
    void SetSELFTIMER(std::unique_ptr<roster::SELFTIMER> timer);

    bool EnableHook() const { return m_enableHook; }
    // True starts both timers (each ticks twice at once, then every second); False stops them.
    void SetEnableHook(bool value);

    // --- procedures ---
    void Hamcombosudung() {}
    // Enter on a waiting game message, with the main list's gates; nothing calls it.
    void AutoForAll();
    // One refresh of the character's state from game memory, advancing its clock.
    void UpdateNhanVat();
    // The time-of-day schedule of group NHOM for the present half hour; nothing calls it.
    void AutoDinhGioNhomNew(std::int32_t i,
                            platform::ProcessHandle hproArg,
                            platform::WindowId HwndArg,
                            std::uint8_t NHOM);
    // The schedule action of group NHOM at slot giohanhdong, with the record's own call triple.
    void AutoDinhGioGroup(std::int32_t i,
                          platform::WindowId HwndArg,
                          platform::ProcessHandle hproArg,
                          std::uint8_t NHOM,
                          std::int16_t giohanhdong);

    // The record leaves the roster: both timers stop and the process handle closes now, not when
    // the last holder lets go, so a record still held never ticks with a row number that names
    // another character by then. It never ticks again.
    void LeaveRoster();
    bool LeftRoster() const { return m_left; }

    // The tick handlers of the two timers.
    void mvarThoiGianChay_Timer(double Seconds);
    void mvarSELFTIMER_Timer(double Seconds);

  private:
    template <typename T>
    static void Replace(std::shared_ptr<T>& held, std::shared_ptr<T> next) {
        if (next) {
            held = std::move(next);
        }
    }
    void AnswerWaitingMessage();
    void CloseProcessHandle();

    RosterContext& m_ctx;
    So2gameList& m_owner;
    std::shared_ptr<settings::FunctionCls> m_functionCls;
    std::shared_ptr<settings::Fun2ZK> m_fun2ZK;
    std::shared_ptr<settings::ChatCLs> m_chatCLs;
    std::shared_ptr<settings::SuperMenu> m_superMenu;
    std::shared_ptr<settings::PK2new> m_pk2new;
    std::shared_ptr<settings::ThayDoCls> m_thayDoCls;
    std::shared_ptr<settings::ClassVuotAi> m_classVuotAi;
    std::shared_ptr<settings::Vabotaikhoan> m_vabotaikhoan;
    std::unique_ptr<roster::SELFTIMER> m_selfTimer;
    std::unique_ptr<roster::SELFTIMER> m_thoiGianChay;
    bool m_enableHook = false;
    bool m_inStateTick = false;
    bool m_inAutomationTick = false;
    bool m_left = false;
};

}  // namespace roster
