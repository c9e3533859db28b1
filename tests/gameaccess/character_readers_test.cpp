/*
 * Builds one simulated client through Hero and runs the character readers against it in both
 * editions, checking each reader gets back the value the scenario planted. Each test makes its own
 * ReaderFixture from Hero, sometimes after changing the scenario first. Further tests show what
 * the readers give when the client is not ready: the login screens, an ended process, an empty
 * address table, or a pointer chain that overflows. The remaining tests pin the pure lookups
 * (route names, PK rank, map names, name trimming) and the small helpers case by case.
 */
#include "gameaccess/character_readers.h"

#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "tests/gameaccess/reader_fixture.h"

namespace {

using namespace core::literals;
using testing_support::kBothEditions;
using testing_support::ReaderFixture;

// The shared scenario: every expectation in ReadWhatTheClientHoldsInBothEditions traces back to a
// value set here, so changing one value here means changing its expectation too.
sim::Scenario Hero(builds::Edition edition) {
    sim::Scenario s;
    s.edition = edition;
    auto& c = s.character;
    // The tag before the first star and the spaces around the name are there so DocTenNhanVat
    // shows that it trims them, leaving "Hùng".
    c.name = std::string("Tiêu Dao*  Hùng "_vn);
    c.serverNumber = 3;
    c.serverName = "Lam Tuyen";
    c.hp = 1200;
    c.maxHp = 1500;
    c.mp = 300;
    c.maxMp = 800;
    c.map = 6000;
    c.x = 51234;
    c.y = 102400;
    c.anchorX = 1601;
    c.anchorY = 3202;
    c.state = 2;
    // This route code is listed under "CS" in the TenMonPhai table, which is what DocMonPhai
    // returns below.
    c.route = 0x7150100;
    // 300 falls in the 268..522 band of HangPK, so DocPK expects 4 rather than the raw value.
    c.pk = 300;
    c.mounted = 1;
    c.title = "Bang chu";
    c.bodyType = 2;
    c.fightByte = 7;
    c.party = 1;
    c.skill1Low = 120;
    c.skill1High = 9;
    c.skill2Low = 121;
    c.skill2High = 10;
    c.value3680 = 44;
    c.limit52C0 = 40;
    const auto& t = s.Edition().table;
    // Each entry plants a value at a table offset or, for 0x20448C, at a bare address; each has a
    // matching Doc* expectation near the end of the first test.
    s.stats = {{t.OffNopBNCT1, 3, 1},
               {t.OffNopBNCT2, 1, 1},
               {t.OffTrongCay, 5, 1},
               {t.OffTMT1, 4, 1},
               {t.OffTMT2, 2, 4},
               {t.OffTMT3, 1000, 4},
               {t.OffTMTNgoai, 6, 1},
               {t.OffThitNuong, 2, 1},
               {t.OffChienTruong, 1, 1},
               {t.OffGiaNhap5Doc, 7, 2},
               {t.OffGiaNhapThieuLam, 6, 2},
               {t.OffGiaNhapVoDang, 3, 2},
               {t.OffGiaNhapMinhGiao1, 40000, 4},
               {t.OffGiaNhapMinhGiao2, 12, 4},
               {t.OffGiaNhapThuyYen, 9, 1},
               {0x20448C, 0xBEEF, 2},
               {t.OffQuanHam, 1, 4}};
    // DiaChiBuocGiaNhap gets 300 so CoMonPhai shows how a value that does not fit a byte is
    // handled.
    s.statics = {{"DiaChiCoHoiSinh", 1},
                 {"DiaChiBuocGiaNhap", 300},
                 {"DiaChiCoGiaNhap", 0},
                 {"DiaChiCoBaoVe1", 5},
                 {"DiaChiCoBaoVe2", 0}};
    // DocTenItemNhiemVu returns "Lenh bai  Moc " from this text: each "x1" is gone and the spaces
    // around it stay.
    s.texts = {{"DiaChiChuoiChienTruong", "Lenh bai x1 Moc x1"}};
    s.message = 1;
    return s;
}

TEST(CharacterReaders, ReadWhatTheClientHoldsInBothEditions) {
    // SCOPED_TRACE tags every failure with the edition, because both editions run the same
    // expectations.
    for (const auto edition : kBothEditions) {
        SCOPED_TRACE(testing_support::EditionName(edition));
        ReaderFixture f(Hero(edition));
        const auto c = f.Client();
        const auto& addr = f.Sim().Addresses();
        const auto nv = gameaccess::DocBlockNV(c);
        const auto vabo = gameaccess::DocBlockNVVabo(c);
        // These are ASSERTs because the later readers take nv and vabo as input, and a wrong block
        // would make each of them fail for an unrelated reason.
        ASSERT_EQ(nv, addr.blockNV);
        ASSERT_EQ(vabo, addr.blockNVVabo);
        EXPECT_EQ(gameaccess::DocTenNhanVat(c), std::string("Hùng"_vn));
        EXPECT_EQ(gameaccess::DocHP(c), 1200);
        EXPECT_EQ(gameaccess::DocMaxHP(c), 1500);
        EXPECT_EQ(gameaccess::DocMP(c), 300);
        EXPECT_EQ(gameaccess::DocMaxMP(c), 800);
        EXPECT_EQ(gameaccess::DocToaDoX(c), 51234);
        EXPECT_EQ(gameaccess::DocToaDoY(c), 102400);
        EXPECT_EQ(gameaccess::DocMapHienTai(c), 6000);
        EXPECT_EQ(gameaccess::TenBanDo(gameaccess::DocMapHienTai(c)), std::string("Đại Lý"_vn));
        EXPECT_EQ(gameaccess::DocMonPhai(c, nv), "CS");
        EXPECT_EQ(gameaccess::DocPK(c, nv), 4);
        EXPECT_EQ(gameaccess::DocTrenNgua(c, nv), 1);
        EXPECT_EQ(gameaccess::DocHinhThe(c), 2);
        EXPECT_EQ(gameaccess::DocByteVabo5E8(c), 7);
        EXPECT_EQ(gameaccess::DocCoHopThoai(c), 1);
        EXPECT_EQ(gameaccess::DocCoNhanVat(c), 1);
        EXPECT_EQ(gameaccess::CoHopHoiSinh(c), 1);
        EXPECT_EQ(gameaccess::CoMonPhai(c), 255);  // 300 does not fit a byte: clamped, still non-zero
        EXPECT_EQ(gameaccess::CoMonPhai2(c), 0);
        EXPECT_EQ(gameaccess::CoBuff1(c), 0);  // DiaChiCoBaoVe2
        EXPECT_EQ(gameaccess::CoBuff2(c), 1);  // DiaChiCoBaoVe1
        EXPECT_EQ(gameaccess::CoBuff3(c), 0);  // the same address as DiaChiCoBaoVe2
        EXPECT_EQ(gameaccess::DocKyNang1Thap(1, c), 120);
        EXPECT_EQ(gameaccess::DocKyNang1Cao(1, c), 9);
        EXPECT_EQ(gameaccess::DocKyNang2Thap(1, c), 121);
        EXPECT_EQ(gameaccess::DocKyNang2Cao(1, c), 10);
        EXPECT_EQ(gameaccess::DocDoiTuong3680(c, nv), 44);
        EXPECT_EQ(gameaccess::DocGiaTri52C0(c), 40);
        EXPECT_EQ(gameaccess::DocTenItemNhiemVu(c), "Lenh bai  Moc ");
        EXPECT_EQ(gameaccess::DocTenHienThi(c, vabo), "Bang chu");

        // Only the 2020 edition reads the anchor. The other edition reads 0 even though the
        // scenario sets 1601 and 3202.
        if (edition == builds::Edition::Quorlin2020) {
            EXPECT_EQ(gameaccess::DocToaDoX1(c, vabo), 1601);
            EXPECT_EQ(gameaccess::DocToaDoY1(c, vabo), 3202);
        } else {
            // No anchor address in this edition's table: the anchor kept in the block is not read.
            EXPECT_EQ(gameaccess::DocToaDoX1(c, vabo), 0);
            EXPECT_EQ(gameaccess::DocToaDoY1(c, vabo), 0);
        }

        EXPECT_EQ(gameaccess::DocSoBNCTDaNop(c), 3);
        EXPECT_EQ(gameaccess::DocBuocGiupTrongCay(c), 1);
        EXPECT_EQ(gameaccess::DocSoCayDaTrong(c), 5);
        EXPECT_EQ(gameaccess::DocTrangThaiTMT(c), 4);
        EXPECT_TRUE(gameaccess::CoThuongTMT(c));
        EXPECT_TRUE(gameaccess::ThangTMT(c));
        EXPECT_EQ(gameaccess::DocByte204D6C(c), 6);
        EXPECT_EQ(gameaccess::DocBuocThitNuong(c), 2);
        EXPECT_EQ(gameaccess::CoThuongChienTruong(c), 1);
        EXPECT_EQ(gameaccess::DocBuocGiaNhap5doc(c), 7);
        EXPECT_EQ(gameaccess::DocBuocGiaNhapThieuL(c), 6);
        EXPECT_EQ(gameaccess::DocBuocGiaNhapVoDang(c), 3);
        EXPECT_EQ(gameaccess::DocNhiemVuNhapMonA(c), 32767);  // 40000 clamped into 16 bits
        EXPECT_EQ(gameaccess::DocNhiemVuNhapMonB(c), 12);
        EXPECT_EQ(gameaccess::DocByte2053C4(c), 9);
        EXPECT_EQ(gameaccess::DocWord20448C(c), 0xBEEF);
        // OffQuanHam was planted with 1, so it reads as set. OffKinhThu3Phe was never planted and
        // reads as unset.
        EXPECT_TRUE(gameaccess::CoGiaTriCong(c, c.table.OffQuanHam));
        EXPECT_FALSE(gameaccess::CoGiaTriCong(c, c.table.OffKinhThu3Phe));

        // The last argument selects how the number is read. Kinds 0 and 1 take it as a table
        // offset, kind 2 takes it as an absolute address, and kind 3 gives 0 even where kind 0
        // reads 1000.
        EXPECT_EQ(gameaccess::DocTheoKieu(c, c.table.OffTMT3, 0), 1000);
        EXPECT_EQ(gameaccess::DocTheoKieu(c, c.table.OffTMT1, 1), 4);
        EXPECT_EQ(gameaccess::DocTheoKieu(c, c.table.DiaChiSoServer, 2), 3);  // an absolute address
        EXPECT_EQ(gameaccess::DocTheoKieu(c, c.table.OffTMT3, 3), 0);
        EXPECT_EQ(gameaccess::CoDiaChi(c, c.table.DiaChiCoHoiSinh), 1);
        // DiaChiTrangThaiBuff9 is not in the scenario's statics, so its flag reads 0.
        EXPECT_EQ(gameaccess::CoDiaChi(c, c.table.DiaChiTrangThaiBuff9), 0);
    }
}

// At login stage 3 with map 0, the name reads empty and the map reads 1. TenBanDo has no name for
// 1 and prints the number instead.
TEST(CharacterReaders, AtTheLoginScreensTheCharacterReadsEmpty) {
    auto s = Hero(builds::Edition::Quorlin2020);
    s.login.stage = 3;
    s.character.map = 0;
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    EXPECT_EQ(gameaccess::DocTenNhanVat(c), "");
    EXPECT_EQ(gameaccess::DocMapHienTai(c), 1);
    EXPECT_EQ(gameaccess::TenBanDo(1), "1");
}

TEST(CharacterReaders, AnEndedProcessReadsZeroOrEmpty) {
    ReaderFixture f(Hero(builds::Edition::Quorlin2020));
    // Ending the process makes every later read fail. The checks show what each reader falls back
    // to.
    f.Process().End();
    const auto c = f.Client();
    const auto nv = gameaccess::DocBlockNV(c);
    EXPECT_EQ(gameaccess::DocTenNhanVat(c), "");
    EXPECT_EQ(gameaccess::DocHP(c), 0);
    EXPECT_EQ(gameaccess::DocMaxHP(c), 0);
    EXPECT_EQ(gameaccess::DocToaDoX(c), 0);
    // The map still reads 1 here, the same fallback as at the login screens.
    EXPECT_EQ(gameaccess::DocMapHienTai(c), 1);
    // DocMonPhai gives "0" because the failed read yields route 0, and TenMonPhai(0) prints the
    // number.
    EXPECT_EQ(gameaccess::DocMonPhai(c, nv), "0");
    EXPECT_EQ(gameaccess::DocPK(c, nv), 0);
    EXPECT_EQ(gameaccess::DocCoHopThoai(c), 0);
    EXPECT_EQ(gameaccess::DocTenHienThi(c, gameaccess::DocBlockNVVabo(c)), "");
    EXPECT_EQ(gameaccess::DocTheoKieu(c, c.table.DiaChiSoServer, 2), 0);
}

TEST(CharacterReaders, AnEmptyTableReadsNothing) {
    ReaderFixture f(Hero(builds::Edition::Quorlin2020));
    const builds::BangDiaChiGame empty;
    // Uses the fixture's desktop and live process but an empty BangDiaChiGame, so any failure to
    // read comes from the table alone.
    const gameaccess::GameClient c{f.desk, f.hpro, builds::Edition2020(), empty};
    EXPECT_EQ(gameaccess::DocHP(c), 0);
    EXPECT_EQ(gameaccess::DocTenNhanVat(c), "");
    EXPECT_EQ(gameaccess::DocToaDoX(c), 0);
}

TEST(CharacterReaders, AChainThatOverflowsPartWayGivesNothing) {
    struct Case {
        const char* name;
        std::uint32_t root;  // the Long at the chain's root
        std::optional<gameaccess::GameAddress> blockNV;
    };
    const Case cases[] = {
        // 0x80000000 reads as 0x7FFFFFFF, and the first hop's +20 leaves the Long range.
        {"smallest Long", 0x80000000U, std::nullopt},
        {"first hop overflows", 0x7FFFFFF0U, std::nullopt},
        // Unreadable hops read 0, and the chain goes on from 0 to the last offset.
        {"failed reads", 0x10U, gameaccess::character_layout::kBlockNVInChain},
    };
    for (const auto edition : kBothEditions) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(testing_support::EditionName(edition)) + " " + k.name);
            ReaderFixture f(Hero(edition));
            const auto c = f.Client();
            // The root Long is written little-endian, lowest byte first.
            const std::uint8_t bytes[4] = {
                static_cast<std::uint8_t>(k.root), static_cast<std::uint8_t>(k.root >> 8),
                static_cast<std::uint8_t>(k.root >> 16), static_cast<std::uint8_t>(k.root >> 24)};
            // Asserting the 4-byte write ensures a later mismatch comes from the chain walk, not
            // from a failed write.
            ASSERT_EQ(f.desk.Write(f.hpro, c.table.DiaChiGocBlockNV, bytes), 4U);
            EXPECT_EQ(gameaccess::DocBlockNV(c), k.blockNV);
        }
    }
}

// Only exact codes have names. 0x1020100 and 0x3080100 share their upper bytes with named routes
// but are not listed, so they print as decimals (16908544 and 50856192).
TEST(MaMonPhai, WholeCodesOnly) {
    struct Case {
        std::int32_t code;
        const char* expected;
    };
    const Case cases[] = {
        {0x100, "VMP"},     {0x203, "VMP"},     {0x200, "Thi"},          {0x1020100, "16908544"},
        {0x1020102, "TLD"}, {0x3080202, "NMK"}, {0x3080100, "50856192"}, {0x8170101, "CLK"},
        {0x91A0203, "MGB"}, {0xA1D0202, "TYV"}, {0xA1E0203, "TYN"},      {0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(gameaccess::TenMonPhai(c.code), c.expected);
    }
    // Every code of every route, typed out: a code missing or misplaced in the table reads as a number.
    const std::pair<const char*, std::vector<std::int32_t>> routes[] = {
        {"VMP", {0x100, 0x101, 0x202, 0x203}},
        {"Thi", {0x200}},
        {"TLD", {0x1020101, 0x1020102}},
        {"TLT", {0x1030100, 0x1030101}},
        {"TLQ", {0x1040100, 0x1040101}},
        {"VDK", {0x20E0100, 0x20E0101, 0x20E0202, 0x20E0203}},
        {"VDB", {0x20F0100, 0x20F0101, 0x20F0202, 0x20F0203}},
        {"NMK", {0x3080202, 0x3080203}},
        {"NMD", {0x3090202, 0x3090203}},
        {"CBQ", {0x40B0100, 0x40B0101, 0x40B0202, 0x40B0203}},
        {"CBB", {0x40C0100, 0x40C0101, 0x40C0202, 0x40C0203}},
        {"DM", {0x5060100, 0x5060101, 0x5060202, 0x5060203}},
        {"DGT", {0x6110100, 0x6110101, 0x6110202, 0x6110203}},
        {"DGC", {0x6120100, 0x6120101, 0x6120202, 0x6120203}},
        {"HD", {0x7140100, 0x7140101, 0x7140202, 0x7140203}},
        {"CS", {0x7150100, 0x7150101, 0x7150202, 0x7150203}},
        {"CLK", {0x8170100, 0x8170101}},
        {"MGD", {0x9190100, 0x9190101, 0x9190202, 0x9190203}},
        {"MGB", {0x91A0100, 0x91A0101, 0x91A0202, 0x91A0203}},
        {"MGH", {0x91B0100, 0x91B0101, 0x91B0202, 0x91B0203}},
        {"TYV", {0xA1D0202, 0xA1D0203}},
        {"TYN", {0xA1E0202, 0xA1E0203}},
    };
    // Checks each listed code against its abbreviation, so a code dropped from or moved within
    // TenMonPhai's table fails here.
    for (const auto& [abbreviation, codes] : routes) {
        for (const auto code : codes) {
            SCOPED_TRACE(code);
            EXPECT_EQ(gameaccess::TenMonPhai(code), abbreviation);
        }
    }
}

TEST(HangPK, ExactBoundaries) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},   {12, 0},  {13, 1},  {266, 1}, {267, 0},   {268, 4},   {522, 4},   {523, 5},
        {799, 5}, {800, 0}, {900, 0}, {901, 2}, {65891, 2}, {65892, 0}, {65893, 3}, {2147483647, 3},
    };
    for (const auto& [v, hang] : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(gameaccess::HangPK(v), hang);
    }
}

// Known map ids give their names. Any other id, including 0 and negatives, prints as its decimal
// number.
TEST(BangBanDo, NamesAndNumbers) {
    const std::pair<std::int32_t, std::string_view> maps[] = {
        {100, "Tuyền Châu"_vn},  {150, "Dương Châu"_vn},     {200, "Biện Kinh"_vn}, {350, "Tương Dương"_vn},
        {425, "Võ Lâm Minh"_vn}, {500, "Phụng Tường"_vn},    {6000, "Đại Lý"_vn},   {6100, "Quỳnh Kết"_vn},
        {6200, "Hưng Khánh"_vn}, {6300, "Thất Lạc Nhai"_vn}, {101, "101"},          {0, "0"},
        {-150, "-150"},
    };
    for (const auto& [id, name] : maps) {
        SCOPED_TRACE(id);
        EXPECT_EQ(gameaccess::TenBanDo(id), name);
    }
}

// Keeps the text after the first star, with spaces trimmed, so "a*b*c" keeps "b*c". A text without
// a star is only trimmed. A lone "*" comes back unchanged, while " * " and "Tong* " give empty.
TEST(CharacterReaders, NameAfterTheFirstStar) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tong*Hero ", "Hero"},
        {"  Hero  ", "Hero"},
        {"a*b*c", "b*c"},
        {"   ", ""},
        {"", ""},
        {"*", "*"},
        {" * ", ""},
        {"Tong* ", ""},
    };
    for (const auto& [raw, name] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(gameaccess::NameAfterStar(raw), name);
    }
}

TEST(CharacterReaders, SmallFunctions) {
    // LayTuDau keeps the text up to and including the first space. With no space it returns empty.
    EXPECT_EQ(gameaccess::LayTuDau("Mua ban"), "Mua ");
    EXPECT_EQ(gameaccess::LayTuDau("Mua"), "");
    // GhepLParam is low + high*65536. For (2147483647, 1) that sum leaves the 32-bit signed range,
    // so the result is nullopt.
    EXPECT_EQ(gameaccess::GhepLParam(120, 9), 120 + 9 * 65536);
    EXPECT_EQ(gameaccess::GhepLParam(2147483647, 1), std::nullopt);
    EXPECT_TRUE(gameaccess::SoSanhBang(3, 3));
    EXPECT_FALSE(gameaccess::SoSanhBang(3, 4));
}

}  // namespace
