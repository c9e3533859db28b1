/*
 * Maps the day onto 48 half-hour slots and keeps, for each group, a table of action codes. A
 * caller finds the slot holding the current time with SlotHolds and looks its code up with
 * BangHenGioTable::Get. RunScheduleAction turns that code into a call on ScheduleRoutines, and
 * HanhDongHenGio gives the same codes their listed names.
 */
#include "roster/schedule.h"

#include "core/tcvn3.h"

namespace roster {

using namespace core::literals;

// Groups and slots are stored row by row, 100 slots per group: group 2, slot 3 lands at (2-1)*100
// + (3-1) = 102.
std::uint8_t BangHenGioTable::Get(int group, int slot) const {
    if (group < 1 || group > kScheduleGroups || slot < 1 || slot > kScheduleSlotCount) {
        return 0;
    }
    return m_codes[static_cast<std::size_t>((group - 1) * kScheduleSlotCount + (slot - 1))];
}

// Uses the same bounds and index as Get, so a code stored here is read back there; an out-of-range
// write changes nothing.
bool BangHenGioTable::Set(int group, int slot, std::uint8_t code) {
    if (group < 1 || group > kScheduleGroups || slot < 1 || slot > kScheduleSlotCount) {
        return false;
    }
    m_codes[static_cast<std::size_t>((group - 1) * kScheduleSlotCount + (slot - 1))] = code;
    return true;
}

bool SlotHolds(int slot, int hour, int minute) {
    if (slot < 1 || slot > kScheduleSlots) {
        return false;
    }
    // Slot 5 gives h = 2: it is odd, so it holds 2:00–2:14 and 1:45–1:59, and slot 6 holds
    // 2:15–2:44. Slot 1 wraps back to hour 23. For any fixed time exactly one of slots 1..48
    // holds.
    const int h = (slot - 1) / 2;
    if (slot % 2 == 1) {
        const int before = h == 0 ? 23 : h - 1;
        return (hour == h && minute < 15) || (hour == before && minute >= 45);
    }
    return hour == h && minute >= 15 && minute < 45;
}

std::string_view HanhDongHenGio(std::uint8_t code) {
    static constexpr std::string_view kNames[] = {
        "Không làm gì"_vn,
        "Treo TMT đại lý"_vn,
        "Treo TMT Thành Đô"_vn,
        "Đi Ân Oán"_vn,
        "Tra Thuong An oan",
        "Di An Oan Full",
        "Treo Lsv",
        "Tra Thuong LSV",
        "Di LSV Full",
        "Ve Duong Chau",
        "Ve Phung Tuong",
        "Ve Dai Ly",
        "Ve Tuyen Chau",
        "Ve Thanh Do",
        "Di Ty Vo 1-1",
        "Trong Cay Tu Linh",
        "Nộp BNCT - trồng bnn"_vn,
        "Cay HNCC Auto",
        "Lam NV Bang Hoi",
    };
    // Codes 0..18 index the list directly; any code from 19 up gets the fallback name below.
    if (code < std::size(kNames)) {
        return kNames[code];
    }
    return " Không làm gì cả"_vn;
}

void RunScheduleAction(ScheduleRoutines& routines,
                       std::uint8_t code,
                       std::int16_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro) {
    // Pairs of codes share a routine and differ only in its last argument: 1/2, 4/7 and 5/8. Codes
    // 9..13 and 18 all travel through AutoDiChuyenZK, each passing the destination number shown.
    switch (code) {
        case 1:
            routines.AutoTreoTMTNgoai(index, Hwnd, hpro, 0);
            break;
        case 2:
            routines.AutoTreoTMTNgoai(index, Hwnd, hpro, 1);
            break;
        case 3:
            routines.AutoDangKyAnOan(index, Hwnd, hpro, 1);
            break;
        case 4:
            routines.NhanThuongLSV(index, Hwnd, hpro, 0);
            break;
        case 5:
            routines.AutoLSVSuper(index, Hwnd, hpro, 0);
            break;
        case 6:
            routines.AutoDangKyLSV3(index, Hwnd, hpro);
            break;
        case 7:
            routines.NhanThuongLSV(index, Hwnd, hpro, 1);
            break;
        case 8:
            routines.AutoLSVSuper(index, Hwnd, hpro, 1);
            break;
        case 9:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 15);
            break;
        case 10:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 17);
            break;
        case 11:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 20);
            break;
        // Both go to destination 11: which one "Ve Tuyen Chau" should use is not known.
        case 12:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 11);
            break;
        case 13:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 11);
            break;
        case 14:
            routines.AutoDangKyTYVo(index, Hwnd, hpro);
            break;
        case 18:
            routines.AutoDiChuyenZK(index, Hwnd, hpro, 22);
            break;
        default:
            break;
    }
}

}  // namespace roster
