/*
 * Tests the timed-schedule helpers. SlotHolds places each time of day in exactly one slot, and
 * RunScheduleAction turns an action code into at most one routine call. HanhDongHenGio names each
 * code. So2game::AutoDinhGioNhomNew looks up the present slot for a group in the context's
 * BangHenGio and runs that code for the record's ITEMID.
 */
#include "roster/schedule.h"

#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "tests/roster/roster_fixture.h"

namespace {

using namespace core::literals;

// The cases fit slot = ((hour*60 + minute + 15) / 30) mod 48 + 1. For example, 8:15 is minute 495,
// and (495 + 15) / 30 = 17 gives slot 18. At 23:45, (1425 + 15) / 30 = 48 gives 0 after the mod,
// so slot 1 spans midnight.
TEST(Schedule, TimeOfDayToSlot) {
    struct Case {
        int hour, minute, slot;
    };
    const Case cases[] = {
        {7, 50, 17}, {8, 14, 17}, {8, 15, 18}, {8, 44, 18},  {8, 45, 19},  {23, 45, 1},
        {0, 0, 1},   {0, 14, 1},  {0, 15, 2},  {23, 44, 48}, {23, 15, 48}, {22, 45, 47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        int holding = 0;
        int found = 0;
        for (int s = 1; s <= roster::kScheduleSlots; ++s) {
            if (roster::SlotHolds(s, c.hour, c.minute)) {
                ++holding;
                found = s;
            }
        }
        // Exactly one slot must hold each time, so neighbouring slots never overlap or leave a
        // gap.
        EXPECT_EQ(holding, 1);
        EXPECT_EQ(found, c.slot);
    }
    // Slot numbers outside the table never hold: 0 sits below the first slot, and 49 lies beyond
    // slot 48, the last one that holds a time above.
    EXPECT_FALSE(roster::SlotHolds(0, 0, 0));
    EXPECT_FALSE(roster::SlotHolds(49, 0, 0));
}

// Records calls as RecordingAutomations does. Routines with no value argument log -1, which drops
// the value from the text, as in "AutoDangKyLSV3(3)".
class RecordingSchedule final : public roster::ScheduleRoutines {
  public:
    std::vector<std::string> calls;
    void AutoTreoTMTNgoai(std::int32_t i,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::uint8_t v) override {
        Log("AutoTreoTMTNgoai", i, v);
    }
    void AutoDangKyAnOan(std::int32_t i,
                         platform::WindowId,
                         platform::ProcessHandle,
                         std::uint8_t v) override {
        Log("AutoDangKyAnOan", i, v);
    }
    // This routine takes a 16-bit record index, which Log widens to int.
    void NhanThuongLSV(std::int16_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t v) override {
        Log("NhanThuongLSV", i, v);
    }
    void AutoLSVSuper(std::int32_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t v) override {
        Log("AutoLSVSuper", i, v);
    }
    void AutoDangKyLSV3(std::int32_t i, platform::WindowId, platform::ProcessHandle) override {
        Log("AutoDangKyLSV3", i, -1);
    }
    void AutoDangKyTYVo(std::int32_t i, platform::WindowId, platform::ProcessHandle) override {
        Log("AutoDangKyTYVo", i, -1);
    }
    void AutoDiChuyenZK(std::int32_t i,
                        platform::WindowId,
                        platform::ProcessHandle,
                        std::uint8_t v) override {
        Log("AutoDiChuyenZK", i, v);
    }

  private:
    void Log(const char* n, int i, int v) {
        calls.push_back(std::string(n) + "(" + std::to_string(i) + (v >= 0 ? "," + std::to_string(v) : "") +
                        ")");
    }
};

// An empty string marks a code that must call nothing: 0, 15 to 17, 19 and 255. Each other code
// must make exactly one call.
TEST(Schedule, CodeToCall) {
    struct Case {
        std::uint8_t code;
        const char* call;  // "" when the code calls nothing
    };
    const Case cases[] = {
        {0, ""},
        {1, "AutoTreoTMTNgoai(3,0)"},
        {2, "AutoTreoTMTNgoai(3,1)"},
        {3, "AutoDangKyAnOan(3,1)"},
        {4, "NhanThuongLSV(3,0)"},
        {5, "AutoLSVSuper(3,0)"},
        {6, "AutoDangKyLSV3(3)"},
        {7, "NhanThuongLSV(3,1)"},
        {8, "AutoLSVSuper(3,1)"},
        {9, "AutoDiChuyenZK(3,15)"},
        {10, "AutoDiChuyenZK(3,17)"},
        {11, "AutoDiChuyenZK(3,20)"},
        {12, "AutoDiChuyenZK(3,11)"},
        {13, "AutoDiChuyenZK(3,11)"},
        {14, "AutoDangKyTYVo(3)"},
        {15, ""},
        {16, ""},
        {17, ""},
        {18, "AutoDiChuyenZK(3,22)"},
        {19, ""},
        {255, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        RecordingSchedule routines;
        // Record index 3 with empty window and process handles, so every expected call starts with
        // "(3".
        roster::RunScheduleAction(routines, c.code, 3, {}, {});
        if (std::string(c.call).empty()) {
            EXPECT_TRUE(routines.calls.empty());
        } else {
            EXPECT_EQ(routines.calls, std::vector<std::string>{c.call});
        }
    }
}

// Names marked with the _vn literal from core/tcvn3.h compare in that literal's encoding; the
// others are plain text. Codes 19 and 255 share one name that begins with a space.
TEST(Schedule, ActionNames) {
    const std::pair<std::uint8_t, std::string_view> names[] = {
        {0, "Không làm gì"_vn},
        {1, "Treo TMT đại lý"_vn},
        {2, "Treo TMT Thành Đô"_vn},
        {3, "Đi Ân Oán"_vn},
        {4, "Tra Thuong An oan"},
        {5, "Di An Oan Full"},
        {6, "Treo Lsv"},
        {7, "Tra Thuong LSV"},
        {8, "Di LSV Full"},
        {9, "Ve Duong Chau"},
        {10, "Ve Phung Tuong"},
        {11, "Ve Dai Ly"},
        {12, "Ve Tuyen Chau"},
        {13, "Ve Thanh Do"},
        {14, "Di Ty Vo 1-1"},
        {15, "Trong Cay Tu Linh"},
        {16, "Nộp BNCT - trồng bnn"_vn},
        {17, "Cay HNCC Auto"},
        {18, "Lam NV Bang Hoi"},
        {19, " Không làm gì cả"_vn},
        {255, " Không làm gì cả"_vn},
    };
    for (const auto& [code, name] : names) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(roster::HanhDongHenGio(code), name);
    }
}

class ScheduleRecordTest : public rostertest::RosterFixture {};

TEST_F(ScheduleRecordTest, RecordRunsItsGroupForThePresentHalfHour) {
    RecordingSchedule routines;
    context->scheduleRoutines = &routines;
    // 7:50 falls in slot 17, by the mapping TimeOfDayToSlot checks.
    desk.SetLocalTime({2026, 12, 15, 2, 7, 50, 0});
    roster::So2game record(*context, *list);
    record.ITEMID = 2;
    // The last argument is the group. Codes are set with BangHenGio.Set(group, slot, code).
    record.AutoDinhGioNhomNew(0, {}, {}, 1);
    EXPECT_TRUE(routines.calls.empty());  // every code reads 0 at start

    context->BangHenGio.Set(1, 17, 9);
    context->BangHenGio.Set(2, 17, 14);
    context->BangHenGio.Set(1, 18, 1);
    // Only group 1, slot 17 applies. Its code 9 calls AutoDiChuyenZK with ITEMID 2 and value 15.
    // Group 2's entry and group 1's slot 18 are not consulted.
    record.AutoDinhGioNhomNew(0, {}, {}, 1);
    EXPECT_EQ(routines.calls, std::vector<std::string>{"AutoDiChuyenZK(2,15)"});

    // Code 17 calls no routine, so the number of calls stays at 1.
    context->BangHenGio.Set(3, 17, 17);  // "Cay HNCC Auto": the main function is switched on
    record.AutoDinhGioNhomNew(0, {}, {}, 3);
    EXPECT_EQ(record.FunctionCls().chkChucnangChinh, 1);
    EXPECT_EQ(routines.calls.size(), 1u);

    routines.calls.clear();
    // Groups 6 and 0 find nothing to run. Set returns false for group 6 and for slot 101, and
    // stores nothing.
    record.AutoDinhGioNhomNew(0, {}, {}, 6);  // no such group
    record.AutoDinhGioNhomNew(0, {}, {}, 0);
    EXPECT_TRUE(routines.calls.empty());
    EXPECT_FALSE(context->BangHenGio.Set(6, 1, 1));
    EXPECT_FALSE(context->BangHenGio.Set(1, 101, 1));
}

}  // namespace
