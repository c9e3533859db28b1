// The time-of-day schedule: 48 half-hour windows a day, an action code per group and window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/types.h"
#include "roster/schedule_routines.h"

namespace roster {

inline constexpr int kScheduleGroups = 5;
inline constexpr int kScheduleSlotCount = 100;  // slots 49..100 are never used
inline constexpr std::int16_t kScheduleSlots = 48;
inline constexpr std::uint8_t kActionMainFunction = 17;  // "Cay HNCC Auto" switches the main function on

// BangHenGio: the action code of group g (1..5) at slot s (1..100); all 0 ("nothing") at start.
class BangHenGioTable {
  public:
    // 0 for a group or slot outside the table.
    std::uint8_t Get(int group, int slot) const;
    // False (nothing stored) outside the table.
    bool Set(int group, int slot, std::uint8_t code);

  private:
    std::array<std::uint8_t, kScheduleGroups * kScheduleSlotCount> m_codes{};
};

// True when hour:minute of the local clock falls in the half-hour window of `slot` (1..48): slot
// 2h+1 runs from (h-1):45 to h:14, slot 2h+2 from h:15 to h:44.
bool SlotHolds(int slot, int hour, int minute);

// The name the main window lists for an action code (TCVN3 bytes).
std::string_view HanhDongHenGio(std::uint8_t code);

// Carries out the action of `code` with the character's call triple; codes without a routine
// (0, 15, 16, 17 and unknown ones) do nothing here.
void RunScheduleAction(ScheduleRoutines& routines,
                       std::uint8_t code,
                       std::int16_t index,
                       platform::WindowId Hwnd,
                       platform::ProcessHandle hpro);

}  // namespace roster
