/*
 * Drives the object, item and pattern readers against a simulated client process that
 * ReaderFixture builds from a sim::Scenario. Each test places objects at byte-offset slots or item
 * cells, takes a client from the fixture, and compares what the readers return with the scenario.
 * The tests cover the slot ranges of the three object scans, per-field reads in both editions, the
 * listing modes that write into a ListSink, the nearest matching distance, wildcard matching
 * checked against a reference matcher, and item cells. A process that has ended must make every
 * reader return its empty value.
 */
#include "gameaccess/object_readers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>

#include "core/tcvn3.h"
#include "tests/gameaccess/pattern_reference.h"
#include "tests/gameaccess/reader_fixture.h"

namespace {

using namespace core::literals;
using testing_support::kBothEditions;
using testing_support::ReaderFixture;

// A ListSink that keeps every row added and counts Clear calls. A test can then tell a list left
// alone (rows kept, clears 0) from one that was cleared and refilled.
class RecordingList final : public gameaccess::ListSink {
  public:
    void Clear() override {
        rows.clear();
        ++clears;
    }
    void AddItem(std::string_view text) override { rows.emplace_back(text); }
    std::vector<std::string> rows;
    int clears = 0;
};

// x1 defaults to a nonzero 5 and y1 is always 6, so the object has an anchor. The id is 1000 +
// slot, so each object's id is distinct.
sim::SimObject Obj(std::uint32_t slot, std::string name, std::int32_t x1 = 5) {
    sim::SimObject o;
    o.slot = slot;
    o.name = std::move(name);
    o.x1 = x1;
    o.y1 = 6;
    o.id = static_cast<std::int32_t>(1000 + slot);
    return o;
}

// Objects at the edges of the three scans.
sim::Scenario Crowd(builds::Edition edition) {
    sim::Scenario s;
    s.edition = edition;
    s.character.name = "Hero";
    s.character.x = 100;
    s.character.y = 100;
    // Slots 4 and 12 are multiples of 4 but not of 8; 1024 ends the shorter scans; 1028 and 1032
    // lie just past it; 2048 is the far end of the wide scan.
    s.objects = {Obj(4, "Slot4"),       Obj(8, "Slot8"),       Obj(12, "Slot12"),    Obj(1024, "Slot1024"),
                 Obj(1028, "Slot1028"), Obj(1032, "Slot1032"), Obj(2048, "Slot2048")};
    return s;
}

// Walks scan indices 1 through count and turns each index into a byte offset with Offset. It reads
// the object address there and then its display name. Empty entries read as address 0 and name "",
// so skipping empty names leaves only the objects that are present.
std::set<std::string> Scan(const gameaccess::GameClient& c, gameaccess::ObjectScan scan) {
    std::set<std::string> names;
    for (std::int32_t i = 1; i <= scan.count; ++i) {
        const auto name = gameaccess::DocTenDoiTuong(c, gameaccess::DocDiaChiDoiTuong(c, scan.Offset(i)));
        if (!name.empty()) {
            names.insert(name);
        }
    }
    return names;
}

// The expected sets fix each range. Wide skips 4 and 12 and reaches 2048. Near stops at 1024,
// missing 1032. Step-4 takes 4, 8 and 12 but not 1028.
TEST(ObjectTable, ScansCoverTheirExactSlotRanges) {
    ReaderFixture f(Crowd(builds::Edition::Quorlin2020));
    const auto c = f.Client();
    EXPECT_EQ(Scan(c, gameaccess::kScanWide),
              (std::set<std::string>{"Slot8", "Slot1024", "Slot1032", "Slot2048"}));
    EXPECT_EQ(Scan(c, gameaccess::kScanNear), (std::set<std::string>{"Slot8", "Slot1024"}));
    EXPECT_EQ(Scan(c, gameaccess::kScanStep4),
              (std::set<std::string>{"Slot4", "Slot8", "Slot12", "Slot1024"}));
}

// Both editions must give the same values for the same object. The display name drops everything
// up to and including the star, along with the trailing space; the raw reader keeps them. The id
// reads back as a decimal string.
TEST(ObjectTable, FieldsOfOneObjectInBothEditions) {
    for (const auto edition : kBothEditions) {
        SCOPED_TRACE(testing_support::EditionName(edition));
        sim::Scenario s;
        s.edition = edition;
        s.character.name = "Hero";
        auto& o = s.AddObject(16, std::string("Thủ vệ*Thợ rèn "_vn));
        o.id = 4242;
        o.hookId = 77;
        o.loai = 5;  // an NPC to talk to ...
        o.kieu = 6;  // ... of the class of things to interact with
        o.state = 5;
        o.x = 1010;
        o.y = 2020;
        o.x1 = 31;
        o.y1 = 32;
        o.pk = 523;
        o.value128 = 128;
        o.value176 = 176;
        o.listerValue = 2824;
        o.value3 = 99;
        o.rank = 9000;
        ReaderFixture f(std::move(s));
        const auto c = f.Client();
        const auto obj = gameaccess::DocDiaChiDoiTuong(c, 16);
        // ASSERT: every later read goes through obj, so a wrong address ends this edition's
        // checks.
        ASSERT_EQ(obj, f.Sim().Addresses().objects.at(16));
        EXPECT_EQ(gameaccess::DocTenDoiTuong(c, obj), std::string("Thợ rèn"_vn));
        EXPECT_EQ(gameaccess::DocTenDoiTuongTho(c, obj), std::string("Thủ vệ*Thợ rèn "_vn));
        EXPECT_EQ(gameaccess::DocIdDoiTuong(c, obj), "4242");
        EXPECT_EQ(gameaccess::DocMaHookDoiTuong(c, obj), 77);
        EXPECT_EQ(gameaccess::DocLoaiDoiTuong(c, obj), gameaccess::kLoaiNPC);
        EXPECT_EQ(gameaccess::DocKieuDoiTuong(c, obj), gameaccess::kKieuTuongTac);
        EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(c, obj), gameaccess::kTrangThaiChet);
        EXPECT_EQ(gameaccess::DocToaDoXDoiTuong(c, obj), 1010);
        EXPECT_EQ(gameaccess::DocToaDoYDoiTuong(c, obj), 2020);
        EXPECT_EQ(gameaccess::DocToaDoX1DoiTuong(c, obj), 31);
        EXPECT_EQ(gameaccess::DocToaDoY1DoiTuong(c, obj), 32);
        EXPECT_EQ(gameaccess::DocDoiTuongO128(c, obj), 128);
        EXPECT_EQ(gameaccess::DocDoiTuongO176(c, obj), 176);
        EXPECT_EQ(gameaccess::DocDoiTuongO2824(c, obj), 2824);
        // Rank 9000 lies in the 8001 to 10000 band, which RankClasses maps to 2.
        EXPECT_EQ(gameaccess::DocMucDo3068(c, obj), 2);
        // Slot 20 holds no object; its address reads as 0, and a name read at address 0 gives "".
        EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 20), 0u);  // an empty entry
        EXPECT_EQ(gameaccess::DocTenDoiTuong(c, 0u), "");
    }
}

TEST(ObjectTable, KindNarrowsToAByteOnlyWhenItFits) {
    // AsByte gives the value only when it lies in 0 to 255; 300 gives nullopt.
    EXPECT_EQ(gameaccess::LoaiDoiTuong{5}.AsByte(), 5);
    EXPECT_EQ(gameaccess::LoaiDoiTuong{300}.AsByte(), std::nullopt);
}

// Each pair sits on one side of a band edge: up to 8000 gives 0, 8001 to 10000 gives 2, and
// anything above gives 3, up to the uint16 maximum of 65535.
TEST(ObjectTable, RankClasses) {
    const std::pair<std::uint16_t, std::int32_t> cases[] = {
        {8000, 0}, {8001, 2}, {10000, 2}, {10001, 3}, {65535, 3}};
    for (const auto& [rank, expected] : cases) {
        SCOPED_TRACE(rank);
        sim::Scenario s;
        s.AddObject(8, "X").rank = rank;
        ReaderFixture f(std::move(s));
        const auto c = f.Client();
        EXPECT_EQ(gameaccess::DocMucDo3068(c, gameaccess::DocDiaChiDoiTuong(c, 8)), expected);
    }
}

// Mode 0 lists only objects that have a name and a nonzero x1: slot 16 (x1 0) and slot 24 (empty
// name) are left out. Each listed object adds two rows: the display name, then the display name
// followed directly by the numbers 12, 34, 0, 7, 8. The set fields here are x1 12, y1 34,
// listerValue 7 and value176 8.
TEST(LietKeDoiTuong, ModeZeroListsNamedObjectsWithAnAnchor) {
    sim::Scenario s;
    auto& a = s.AddObject(8, "Tong*Soi");
    a.x1 = 12;
    a.y1 = 34;
    a.loai = 0;
    a.listerValue = 7;
    a.value176 = 8;
    s.AddObject(16, "NoAnchor").x1 = 0;
    s.AddObject(24, "").x1 = 3;
    s.AddObject(4, "OffScan").x1 = 3;  // step 8 never reaches it
    ReaderFixture f(std::move(s));
    RecordingList monsters, follow;
    follow.rows = {"old"};
    gameaccess::LietKeDoiTuong(f.Client(), 0, monsters, follow);
    EXPECT_EQ(monsters.rows, (std::vector<std::string>{"Soi", "Soi12 34 0 7 8"}));
    EXPECT_EQ(follow.rows, (std::vector<std::string>{"old"}));  // mode 0 leaves the combo alone
}

// Mode 1 clears the follow list exactly once. It adds the name, then the name followed by the
// decimal object address, and skips the unnamed slot 16. The monster list ends empty.
TEST(LietKeDoiTuong, ModeOneFillsTheFollowComboAndEmptiesTheMonsterList) {
    sim::Scenario s;
    s.AddObject(8, "Leader").x1 = 0;  // no coordinate test in this mode
    s.AddObject(16, "");
    ReaderFixture f(std::move(s));
    RecordingList monsters, follow;
    monsters.rows = {"stale"};
    follow.rows = {"stale"};
    gameaccess::LietKeDoiTuong(f.Client(), 1, monsters, follow);
    const auto address = std::to_string(f.Sim().Addresses().objects.at(8));
    EXPECT_TRUE(monsters.rows.empty());
    EXPECT_EQ(follow.rows, (std::vector<std::string>{"Leader", "Leader" + address}));
    EXPECT_EQ(follow.clears, 1);

    // Mode 2 clears only the monster list and adds nothing to it; the follow list is never
    // cleared.
    RecordingList m2, f2;
    gameaccess::LietKeDoiTuong(f.Client(), 2, m2, f2);
    EXPECT_EQ(m2.clears, 1);
    EXPECT_TRUE(m2.rows.empty());
    EXPECT_EQ(f2.clears, 0);
}

// Distances are measured from (100, 100), and the smallest among matching objects is returned, or
// 0 when none counts. "Nearest wins": the Soi match at (130, 140) is 50 away and Soi xam at (103,
// 104) is 5, while Ho at distance 1 does not match, so the result is 5. The raw name, prefix and
// star included, is what the text is compared with.
TEST(KhoangCachGanNhat, NearestMatchWithTheRunningMinimum) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>> objects;
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"nearest wins", {{"Soi", {130, 140}}, {"Soi xam", {103, 104}}, {"Ho", {100, 101}}}, "Soi", 5},
        {"nothing matches", {{"Ho", {103, 104}}}, "Soi", 0},
        {"empty text matches every named object", {{"Ho", {103, 104}}, {"", {100, 100}}}, "", 5},
        {"a match at distance 0 gives way", {{"Soi", {100, 100}}, {"Soi", {106, 108}}}, "Soi", 10},
        {"only matches at distance 0", {{"Soi", {100, 100}}}, "Soi", 0},
        {"raw name with prefix", {{"Tong*Soi", {100, 103}}}, "Tong", 3},
        {"case-sensitive", {{"soi", {100, 103}}}, "Soi", 0},
        {"rounded to nearest", {{"Soi", {102, 102}}}, "Soi", 3},  // sqrt 8 = 2.83
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Scenario s;
        // Slots advance by 4 from 4, so every object gets its own slot inside the step-4 range.
        std::uint32_t slot = 4;
        for (const auto& [name, xy] : c.objects) {
            auto& o = s.AddObject(slot, name);
            o.x = xy.first;
            o.y = xy.second;
            slot += 4;
        }
        ReaderFixture f(std::move(s));
        EXPECT_EQ(gameaccess::KhoangCachGanNhat(f.Client(), 100, 100, c.text), c.expected);
    }
}

// The table pins the wildcard rules. * matches any run, ? exactly one character, and # one digit.
// [..] is a set and [!..] a negated set. The first ] closes a list, so "[]" is an empty set that
// matches nothing, while "[!]" matches any one character. An unclosed [ never matches. The whole
// text must match, and case counts. Each case is also run through ReferenceKhopMau, so the
// reference is held to the same table.
TEST(TimDoiTuongTheoTen, PatternRules) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"Soi xam", "Soi*", true},
        {"Soi xam", "soi*", false},
        {"Soi", "Soi", true},
        {"Tong*Soi", "Soi", false},
        {"Tong*Soi", "*Soi", true},
        {"Soi1", "Soi#", true},
        {"Soia", "Soi#", false},
        {"Soi", "S?i", true},
        {"Si", "S?i", false},
        {"Soi", "S[aeo]i", true},
        {"Soi", "S[!aeo]i", false},
        {"Sui", "S[!aeo]i", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"Soi", "S[oi", false},
        {"abcabc", "*b*c", true},
        {"abcab", "*b*c", false},
        {"abc", "a**c", true},
        {"abc", "abc*", true},
        {"ab", "abc*", false},
        {"aXbXc", "*X*X*", true},
        {"aXbc", "*X*X*", false},
        {"x", "[]", false},
        {"x", "[!]", true},
        {"]", "[]]", false},
        {"[", "[[]", true},
        {"a]", "[!b]]", true},
        {"Soi", "*[o", false},
        {"Soi", "*[", false},
        {"", "[", false},
        {"", "?", false},
        {"12", "##", true},
        {"1a", "##", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(gameaccess::KhopMau(c.text, c.pattern), c.matches);
        EXPECT_EQ(testing_support::ReferenceKhopMau(c.text, c.pattern), c.matches);
    }
}

TEST(TimDoiTuongTheoTen, PatternTestAgreesWithTheReferenceOnRandomInputs) {
    // Small alphabets, so that stars, lists and literals meet often.
    constexpr std::string_view kTextBytes = "ab1]";
    constexpr std::string_view kPatternBytes = "ab1*?#[]!";
    // The fixed seed makes the 20000 pairs the same on every run, and ASSERT prints the first pair
    // that disagrees.
    std::mt19937 random(31);
    const auto draw = [&](std::string_view from, std::size_t most) {
        // The length is drawn from 0 through most, so empty texts and patterns come up too.
        std::string out(random() % (most + 1), ' ');
        for (auto& ch : out) {
            ch = from[random() % from.size()];
        }
        return out;
    };
    for (int k = 0; k < 20000; ++k) {
        const auto text = draw(kTextBytes, 8);
        const auto pattern = draw(kPatternBytes, 8);
        ASSERT_EQ(gameaccess::KhopMau(text, pattern), testing_support::ReferenceKhopMau(text, pattern))
            << text << " ~ " << pattern;
    }
}

TEST(TimDoiTuongTheoTen, ManyStarsTakeNeitherLongNorDeep) {
    // Sixteen stars against a 64-byte name that cannot match tried every split of every star: hours.
    std::string stars;
    for (int k = 0; k < 16; ++k) {
        stars += "*a";
    }
    // The pattern is "*a" sixteen times followed by a single "b". A run of 64 a's has no b, so it
    // cannot match; adding the b makes it match.
    stars += "b";
    const std::string name(64, 'a');
    // A long run of stars once took one call each, deeper than any stack.
    const std::string run = std::string(1'000'000, '*') + "x";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(gameaccess::KhopMau(name, stars));
    EXPECT_TRUE(gameaccess::KhopMau(name + "b", stars));
    EXPECT_FALSE(gameaccess::KhopMau(name, run));
    EXPECT_TRUE(gameaccess::KhopMau(name + "x", run));
    // The two-second bound covers all four calls, so any matcher that backtracks exponentially or
    // recurses once per star fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// The result is value3 of the first object, in step-4 slot order, whose name matches. Slot 8
// (Boss1, value3 3) comes before slot 12, and slot 1028 is never scanned. "Boss" must match a
// whole name, so no object matches and the result is 0.
TEST(TimDoiTuongTheoTen, FirstMatchInStepFourOrder) {
    sim::Scenario s;
    s.AddObject(1028, "Boss").value3 = 1;  // outside the step-4 scan
    s.AddObject(12, "Boss2").value3 = 2;
    s.AddObject(8, "Boss1").value3 = 3;
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    EXPECT_EQ(gameaccess::TimDoiTuongTheoTen(c, "Boss#"), 3);
    EXPECT_EQ(gameaccess::TimDoiTuongTheoTen(c, "Boss"), 0);
}

// The cell array starts 1272 bytes past the item block. DocCacOItem gives one entry per cell 0
// through 300 here. A cell with no item reads as an empty name and place 0. Names are trimmed at
// both ends: "  Tien thao lo " reads as "Tien thao lo".
TEST(ItemTable, CellWalkAndGroundItems) {
    for (const auto edition : kBothEditions) {
        SCOPED_TRACE(testing_support::EditionName(edition));
        sim::Scenario s;
        s.edition = edition;
        sim::SimItem potion;
        potion.cell = 0;
        potion.index = 3;
        potion.place = 2;
        potion.first = 4;
        potion.second = 5;
        potion.name = "  Tien thao lo ";
        potion.id = 77;
        sim::SimItem last = potion;
        last.cell = 300;
        last.index = 9;
        last.name = "Last";
        last.id = 78;
        s.items = {potion, last};
        s.ground = {{1, 501, "Rương"}, {255, 502, "Tail"}};
        ReaderFixture f(std::move(s));
        const auto c = f.Client();
        const auto& a = f.Sim().Addresses();
        EXPECT_EQ(gameaccess::DocBlockItem(c), a.blockItem);
        EXPECT_EQ(gameaccess::DocMangOItem(c), a.blockItem + 1272);
        EXPECT_EQ(gameaccess::DocBangItem(c), a.itemTable);
        EXPECT_EQ(gameaccess::DocMangItemMatDat(c), a.groundItems);

        const auto cells = gameaccess::DocCacOItem(c);
        ASSERT_EQ(cells.size(), 301u);
        EXPECT_EQ(cells[0].place, 2);
        EXPECT_EQ(cells[0].name, "Tien thao lo");
        EXPECT_EQ(cells[0].first, 4);
        EXPECT_EQ(cells[0].second, 5);
        EXPECT_EQ(gameaccess::DocIdItem(c, cells[0].item), "77");
        EXPECT_EQ(cells[300].name, "Last");
        EXPECT_EQ(cells[150].name, "");
        EXPECT_EQ(cells[150].place, 0);
    }
}

TEST(ItemTable, AnIndexWhoseAddressOverflowsGivesNoItem) {
    sim::Scenario s;
    sim::SimItem it;
    it.cell = 5;
    it.index = 1;
    s.items = {it};
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    const auto base = *gameaccess::DocMangOItem(c);
    // Cell 5's entry sits 20 bytes per cell past the array base.
    f.Sim().Put32(base + 20 * 5, 0x7FFFFFF0);  // 4 × index leaves the Long range
    // DocMangGianTiep must give 0 for this entry, not an address wrapped past the 32-bit range.
    EXPECT_EQ(gameaccess::DocMangGianTiep(c, gameaccess::DocBangItem(c), base, 5), 0u);
}

// After End, every reader gives its empty value: address 0, distance 0, no rows listed, and an
// empty first cell name.
TEST(ItemTable, AnEndedProcessReadsNothing) {
    ReaderFixture f(Crowd(builds::Edition::Quorlin2020));
    f.Process().End();
    const auto c = f.Client();
    EXPECT_EQ(gameaccess::DocDiaChiDoiTuong(c, 8), 0u);
    EXPECT_EQ(gameaccess::KhoangCachGanNhat(c, 0, 0, ""), 0);
    RecordingList monsters, follow;
    gameaccess::LietKeDoiTuong(c, 1, monsters, follow);
    EXPECT_TRUE(follow.rows.empty());
    EXPECT_EQ(gameaccess::DocCacOItem(c)[0].name, "");
}

}  // namespace
