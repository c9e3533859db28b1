// The main-function dispatcher: the call of each main function, with its fixed arguments.
#include "automation/quests/auto_chuc_nang_chinh.h"

#include "settings/records.h"

namespace automation::quests {

void AutoChucNangChinh::AutoChucNangChinhDispatch(std::int32_t index,
                                                  platform::WindowId Hwnd,
                                                  platform::ProcessHandle hpro,
                                                  std::uint8_t enable) {
    if (enable == 0 || m_roster == nullptr || m_routines == nullptr) {
        return;
    }
    const auto record = m_roster->Item(index);
    if (!record) {
        return;
    }
    MainFunctionRoutines& r = *m_routines;
    switch (record->FunctionCls().cbchucnangchinh) {
        case 20:
        case 35:
            r.AutoHNCC3Phe(index, Hwnd, hpro);
            return;
        case 36:
            r.AutoKinhThu3phe(index, Hwnd, hpro, 0);
            return;
        case 37:
            r.AutoDangKy3Phe1(index, Hwnd, hpro, 9);
            return;
        case 44:  // the dungeon run first, then its chests, on the same tick
            r.HoTroVuotAiDHCBeta(index, Hwnd, hpro, 0, 0);
            r.HoTroVuotAiNhatDo(index, Hwnd, hpro);
            return;
        default:  // 1, 13, 14, 17, 18, 21, 38, 39 and every code outside 2 to 44: nothing
            return;
    }
}

}  // namespace automation::quests
