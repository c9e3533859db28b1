/*
 * Tests HhMmSs, which formats a 24-hour time as zero-padded two-digit fields separated by colons.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeText, TwoDigitFieldsOnA24HourClock) {
    EXPECT_EQ(core::HhMmSs(0, 0, 0), "00:00:00");
    EXPECT_EQ(core::HhMmSs(7, 5, 9), "07:05:09");
    EXPECT_EQ(core::HhMmSs(23, 59, 59), "23:59:59");
    EXPECT_EQ(core::HhMmSs(13, 30, 0), "13:30:00");
}

}  // namespace
