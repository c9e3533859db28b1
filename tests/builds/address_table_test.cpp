/*
 * Checks the per-edition address tables against an expected list. Each named entry is looked up
 * through the member-pointer list kBangDiaChiGameEntries and compared with its expected value for
 * both editions, and the expected list must name every entry exactly once. Further tests pin
 * entries that are zero or equal in pairs. They also check that a default table is all zero, that
 * filling it twice with CapNhatDiaChiGame gives the same table, and that the two editions differ
 * in their switches.
 */
#include <gtest/gtest.h>

#include <set>

#include "builds/edition.h"
#include "tests/builds/expected_table.h"

namespace {

// Finds the entry by a linear scan over the member-pointer list and reads that member of the given
// table. An unknown name records a non-fatal failure and returns a fixed non-zero value, so the
// caller's comparison also fails instead of matching an entry that is zero.
std::uint32_t ValueOf(const builds::BangDiaChiGame& table, std::string_view name) {
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        if (e.name == name) {
            return table.*(e.member);
        }
    }
    ADD_FAILURE() << "no entry " << name;
    return 0xDEADBEEF;
}

TEST(BangDiaChiGame, EveryEntryOfBothEditions) {
    const auto& t2020 = builds::Edition2020().table;
    const auto& t2023 = builds::Edition2023().table;
    std::set<std::string_view> seen;
    for (const auto& e : kExpectedEntries) {
        SCOPED_TRACE(e.name);
        // insert reports false on a repeated name, so each expected name must be unique.
        EXPECT_TRUE(seen.insert(e.name).second);
        EXPECT_EQ(ValueOf(t2020, e.name), e.quorlin2020);
        EXPECT_EQ(ValueOf(t2023, e.name), e.quorlin2023);
    }
    // Distinct names, each known to ValueOf, and a count equal to the table's entry list mean no
    // table entry is left out of the expected list.
    EXPECT_EQ(seen.size(), builds::kBangDiaChiGameEntries.size());
}

TEST(BangDiaChiGame, EntriesWithoutValueAndEqualPairs) {
    for (const auto* ed : {&builds::Edition2020(), &builds::Edition2023()}) {
        const auto& t = ed->table;
        SCOPED_TRACE(ed->programName);
        // These rules hold in both editions: two buff entries are zero, and each of these pairs
        // reads the same address or offset.
        EXPECT_EQ(t.DiaChiTrangThaiBuff9, 0u);
        EXPECT_EQ(t.DiaChiTrangThaiBuff12, 0u);
        EXPECT_EQ(t.DiaChiCoBaoVe2, t.DiaChiCoBaoVe3);
        EXPECT_EQ(t.DiaChiCoDeSau, t.DiaChiSoDeSau);
        EXPECT_EQ(t.OffTrangThai, 0xFCu);
        EXPECT_EQ(t.OffTrangThaiDoiTuong, 0xFCu);
        EXPECT_EQ(t.OffMonPhai, t.OffMonPhaiBlockNVVabo);
    }
    // The follow-target address is the one entry here that differs between editions.
    EXPECT_EQ(builds::Edition2023().table.DiaChiToaDoX1, 0u);
    EXPECT_EQ(builds::Edition2020().table.DiaChiMucTieuTheoSau, 0x81E084u);
    EXPECT_EQ(builds::Edition2023().table.DiaChiMucTieuTheoSau, 0x821114u);
}

TEST(BangDiaChiGame, EmptyUntilFilledAndFillingTwiceIsTheSame) {
    // A default-constructed table must start with every member zero.
    builds::BangDiaChiGame table;
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        EXPECT_EQ(table.*(e.member), 0u) << e.name;
    }
    builds::CapNhatDiaChiGame(builds::Edition2023(), table);
    const auto once = table;
    // Filling must be idempotent: a second fill of the same table changes no member.
    builds::CapNhatDiaChiGame(builds::Edition2023(), table);
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        EXPECT_EQ(table.*(e.member), once.*(e.member)) << e.name;
    }
    EXPECT_EQ(table.DiaChiGocBlockNV, 0x87AB5Cu);
}

TEST(Edition, SwitchesDiffer) {
    EXPECT_FALSE(builds::Edition2020().anchorFromTable());
    EXPECT_TRUE(builds::Edition2023().anchorFromTable());
    EXPECT_TRUE(builds::Edition2020().hasFightDialog());
    EXPECT_FALSE(builds::Edition2023().hasFightDialog());
    EXPECT_EQ(builds::Edition2020().listerValueOffset(), 2824u);
    EXPECT_EQ(builds::Edition2023().listerValueOffset(), 184u);
}

}  // namespace
