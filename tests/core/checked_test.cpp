/*
 * Tests the checked arithmetic helpers, which return an empty optional instead of a wrapped or
 * undefined result. They cover 16- and 32-bit products and sums, packing two halves into one
 * 32-bit word, narrowing, division and remainder, half-to-even rounding, rounded Euclidean
 * distance and the range test on coordinate differences. One test also covers TimeAutoDue from the
 * pacing header. Most cases sit at a type's limit, with one just inside it and one just past it.
 */
#include "core/checked.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/pacing.h"

TEST(Checked, SixteenBitProducts) {
    struct Case {
        std::int32_t a, b;
        std::optional<std::int16_t> expected;
    };
    // 181 x 181 = 32761 fits int16, but 182 x 181 = 32942 does not. -128 x 256 = -32768 is exactly
    // the least int16, while -129 x 256 = -33024 is below it. A zero factor gives zero however
    // large the other factor is.
    const Case cases[] = {
        {181, 181, 32761}, {182, 181, std::nullopt}, {-128, 256, -32768}, {-129, 256, std::nullopt},
        {0, 99999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
        EXPECT_EQ(core::Mul16(c.a, c.b), c.expected);
    }
    EXPECT_EQ(core::Add16(32767, 1), std::nullopt);
    EXPECT_EQ(core::Add16(32766, 1), std::optional<std::int16_t>(32767));
}

TEST(Checked, ThirtyTwoBitAndPacking) {
    EXPECT_EQ(core::Mul32(65536, 32767), std::optional<std::int32_t>(2147418112));
    EXPECT_EQ(core::Mul32(65536, 32768), std::nullopt);
    // The operands accept 64-bit values, so an operand already past the int32 range yields no
    // value rather than a wrapped product.
    EXPECT_EQ(core::Mul32(std::numeric_limits<std::int64_t>::max(), 2), std::nullopt);
    EXPECT_EQ(core::Add32(2147483647, 1), std::nullopt);
    EXPECT_EQ(core::Add32(std::numeric_limits<std::int64_t>::min(), -1), std::nullopt);
    // A skill word: id + level x 65536.
    EXPECT_EQ(core::Pack16(20, 1234), std::optional<std::int32_t>(20 * 65536 + 1234));
    // The high half may reach 32767 and the low half 65535: 32767 x 65536 + 65535 = 2147483647,
    // the greatest int32. A high half of 32768 goes past it.
    EXPECT_EQ(core::Pack16(32767, 65535), std::optional<std::int32_t>(2147483647));
    EXPECT_EQ(core::Pack16(32768, 0), std::nullopt);
}

TEST(Checked, NarrowingAndDivision) {
    EXPECT_EQ(core::Narrow<std::uint8_t>(255), std::optional<std::uint8_t>(255));
    EXPECT_EQ(core::Narrow<std::uint8_t>(256), std::nullopt);
    EXPECT_EQ(core::Narrow<std::uint8_t>(-1), std::nullopt);
    // NarrowClamped saturates at the target's limits, where Narrow gives no value.
    EXPECT_EQ(core::NarrowClamped<std::int16_t>(100000), 32767);
    EXPECT_EQ(core::NarrowClamped<std::int16_t>(-100000), -32768);
    EXPECT_EQ(core::Div(7, 0), std::nullopt);
    // The least int divided by -1 would overflow, so Div refuses it. Mod gives 0 for the same
    // pair. Remainders keep the dividend's sign, as -7 mod 3 = -1.
    EXPECT_EQ(core::Div(std::numeric_limits<int>::min(), -1), std::nullopt);
    EXPECT_EQ(core::Div(7, 2), std::optional<int>(3));
    EXPECT_EQ(core::Mod(7, 0), std::nullopt);
    EXPECT_EQ(core::Mod(std::numeric_limits<int>::min(), -1), std::optional<int>(0));
    EXPECT_EQ(core::Mod(-7, 3), std::optional<int>(-1));
}

TEST(Checked, RoundsHalfToEven) {
    struct Case {
        double value;
        double expected;
    };
    // Ties go to the even neighbour for both signs: 0.5 to 0, 1.5 to 2, 2.5 to 2, -1.5 to -2.
    // Values off the tie round to the nearest integer.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(core::RoundHalfEven(c.value), c.expected);
    }
    EXPECT_EQ(core::RoundTo<std::int16_t>(32767.4), std::optional<std::int16_t>(32767));
    // 32767.5 rounds half-even to 32768, one past int16, so it has no value. NaN has no value
    // either.
    EXPECT_EQ(core::RoundTo<std::int16_t>(32767.5), std::nullopt);
    EXPECT_EQ(core::RoundTo<std::int32_t>(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(Checked, DistanceIsEuclideanRoundedHalfToEven) {
    EXPECT_EQ(core::Distance(0, 0, 3, 4), 5);
    EXPECT_EQ(core::Distance(0, 0, 1, 1), 1);  // 1.414
    EXPECT_EQ(core::Distance(0, 0, 2, 1), 2);  // 2.236
    EXPECT_EQ(core::Distance(10, 10, 10, 10), 0);
    EXPECT_EQ(core::Distance(0, 0, 0, 5), 5);
    // The difference of 4294967294 exceeds int32, so the distance comes back in a wider type.
    EXPECT_EQ(core::Distance(-2147483647, 0, 2147483647, 0), 4294967294);
}

TEST(Pacing, TimeAutoModuloPeriod) {
    struct Case {
        std::int64_t timeAuto, period;
        bool due;
    };
    // A tick is due only when a positive period divides timeAuto exactly. 3000 mod 1500 = 0 is due
    // and 1500 mod 1000 = 500 is not. A zero or negative period is not due, even at time 0.
    const Case cases[] = {
        {0, 1000, true},  {1000, 1000, true}, {1500, 1000, false},  {3000, 1500, true},
        {5000, 0, false}, {0, 0, false},      {1000, -1000, false}, {359999, 360000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeAuto << " mod " << c.period);
        EXPECT_EQ(core::TimeAutoDue(c.timeAuto, c.period), c.due);
    }
}

TEST(Checked, WithinRangeForAnyDifferenceOfTwo32BitCoordinates) {
    constexpr std::int64_t kSpan = 4294967295;  // the greatest difference of two 32-bit values
    struct Case {
        std::int64_t dx, dy;
        std::int32_t range;
        bool within;
    };
    // Differences up to 4294967295 on each axis make the sum of squares exceed 64 bits. The last
    // two cases bracket the greatest range: 2147483647 / sqrt(2) is about 1518500249.98. A
    // negative range rejects even a zero difference.
    const Case cases[] = {
        {3, 4, 5, true},
        {3, 4, 4, false},
        {-3, -4, 5, true},
        {0, 0, 0, true},
        {1, 0, 0, false},
        {0, 0, -1, false},
        {kSpan, kSpan, 2147483647, false},
        {-kSpan, -kSpan, 2147483647, false},
        {kSpan, 0, 2000, false},
        {kSpan, 92682, 2000, false},  // the sum of squares passes 2^64 by 18533
        {2147483647, 0, 2147483647, true},
        {2147483647, 1, 2147483647, false},
        {-2147483647, 0, 2147483647, true},
        {1518500249, 1518500249, 2147483647, true},   // just inside the greatest range
        {1518500250, 1518500250, 2147483647, false},  // just outside it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " within " << c.range);
        EXPECT_EQ(core::WithinRange(c.dx, c.dy, c.range), c.within);
    }
}
