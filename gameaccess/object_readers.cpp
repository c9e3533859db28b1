// Object table and item table readers over the memory primitives and the edition's table.
#include "gameaccess/object_readers.h"

#include <string>

#include "core/checked.h"
#include "gameaccess/character_readers.h"

namespace gameaccess {

namespace ol = object_layout;

namespace {

// The stats block K that every item root below is an offset from; it is the address read from the
// table's DiaChiKhoiNhanVat entry.
MaybeAddress StatsBlock(const GameClient& c) {
    return At(L(c, c.table.DiaChiKhoiNhanVat), 0);
}

// Cells are 20 bytes apart, so field 4 of cell 3 sits at base + 64; when 20 × i overflows 32 bits
// the address becomes nothing, and every read through it yields nothing.
MaybeAddress CellField(MaybeAddress base, std::int32_t i, std::int64_t field) {
    const auto offset = core::Mul32(ol::kCellSize, i);
    return offset ? At(At(base, *offset), field) : std::nullopt;
}

// Every object of a scan, in slot order, with its address (0 for an empty entry).
template <typename F>
void ForEachObject(const GameClient& c, ObjectScan scan, F&& visit) {
    // Slots run 1..count and never 0, so kScanWide visits k = 8, 16, .., 2048; empty entries are
    // still visited, with address 0.
    for (std::int32_t i = 1; i <= scan.count; ++i) {
        visit(i, DocDiaChiDoiTuong(c, scan.Offset(i)));
    }
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

// --- object readers ---

GameAddress DocDiaChiDoiTuong(const GameClient& c, std::int32_t k) {
    // As the layout note puts it, the entry is L(BlockNV) + 24 + k and its Long is the object
    // address; k = 8 reads offset 32.
    const auto entry = Hop(c, DocBlockNV(c), ol::kTableStart + k);
    return static_cast<GameAddress>(L(c, entry));
}

core::GameText DocTenDoiTuongTho(const GameClient& c, MaybeAddress object) {
    return S(c, At(object, c.table.OffTenDoiTuong), c.table.DoDaiTenDoiTuong);
}

core::GameText DocTenDoiTuong(const GameClient& c, MaybeAddress object) {
    return NameAfterStar(DocTenDoiTuongTho(c, object));
}

// The whole Long is kept; AsByte gives nothing for values outside 0..255, so a caller comparing
// with kLoaiNPC never takes 261 for 5.
LoaiDoiTuong DocLoaiDoiTuong(const GameClient& c, MaybeAddress object) {
    return LoaiDoiTuong{L(c, At(object, ol::kLoai))};
}

std::int32_t DocDoiTuongO128(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, ol::kValue128));
}

std::int32_t DocDoiTuongO176(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, ol::kValue176));
}

std::int32_t DocDoiTuongO524(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, ol::kValue524));
}

// A Long such as 40000 does not fit 16 bits and gives nothing rather than a wrapped value.
std::optional<std::int16_t> DocTrangThaiDoiTuongSo(const GameClient& c, MaybeAddress object) {
    return core::Narrow<std::int16_t>(L(c, At(object, c.table.OffTrangThaiDoiTuong)));
}

std::int32_t DocDoiTuongO2824(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, c.edition.listerValueOffset()));
}

std::int32_t DocIdDoiTuongSo(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, ol::kId));
}

core::GameText DocIdDoiTuong(const GameClient& c, MaybeAddress object) {
    return std::to_string(DocIdDoiTuongSo(c, object));
}

std::int32_t DocMaHookDoiTuong(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, ol::kHookId));
}

std::uint8_t DocTrangThaiDoiTuong(const GameClient& c, MaybeAddress object) {
    return static_cast<std::uint8_t>(B(c, At(object, c.table.OffTrangThai)));
}

KieuDoiTuong DocKieuDoiTuong(const GameClient& c, MaybeAddress object) {
    return KieuDoiTuong{static_cast<std::int16_t>(B(c, At(object, c.table.OffLoaiDoiTuong)))};
}

std::int32_t DocToaDoXDoiTuong(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, c.table.OffToaDoXDoiTuong));
}
std::int32_t DocToaDoYDoiTuong(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, c.table.OffToaDoYDoiTuong));
}
std::int32_t DocToaDoX1DoiTuong(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, c.table.OffDoiTuongGiaTri1));
}
std::int32_t DocToaDoY1DoiTuong(const GameClient& c, MaybeAddress object) {
    return L(c, At(object, c.table.OffDoiTuongGiaTri2));
}

// The 16-bit value at kRank maps to a level: above 10000 gives 3, 8001..10000 gives 2, anything
// lower gives 0; so 9000 and 10000 give 2, and 10001 gives 3.
std::int32_t DocMucDo3068(const GameClient& c, MaybeAddress object) {
    const std::int32_t v = W(c, At(object, ol::kRank));
    if (v > 10000) {
        return 3;
    }
    return v >= 8001 ? 2 : 0;
}

// --- lists and searches ---

void LietKeDoiTuong(const GameClient& c, std::int32_t mode, ListSink& monsterList, ListSink& followCombo) {
    // monsterList is emptied whatever the mode, so a mode other than 0 or 1 leaves it empty and
    // leaves followCombo untouched.
    monsterList.Clear();
    ForEachObject(c, kScanWide, [&](std::int32_t i, GameAddress object) {
        const core::GameText name = DocTenDoiTuong(c, object);
        const std::int32_t x1 = DocToaDoX1DoiTuong(c, object);
        if (mode == 0) {
            if (!name.empty() && x1 >= 1) {
                monsterList.AddItem(name);
                // The second row joins X1 to the name with no space: "Abc" at X1 120, Y1 80, kind
                // 0, lister value 7 and +176 value 3 gives "Abc120 80 0 7 3".
                monsterList.AddItem(name + std::to_string(x1) + " " +
                                    std::to_string(DocToaDoY1DoiTuong(c, object)) + " " +
                                    std::to_string(DocLoaiDoiTuong(c, object).value) + " " +
                                    std::to_string(DocDoiTuongO2824(c, object)) + " " +
                                    std::to_string(DocDoiTuongO176(c, object)));
            }
        } else if (mode == 1) {
            // Slot 1 is always the first visit, so followCombo is emptied once before any row is
            // added; its second row appends the object address in decimal.
            if (i == 1) {
                followCombo.Clear();
            }
            if (!name.empty()) {
                followCombo.AddItem(name);
                followCombo.AddItem(name + std::to_string(object));
            }
        }
    });
}

std::int64_t KhoangCachGanNhat(const GameClient& c, std::int32_t x, std::int32_t y, std::string_view text) {
    std::int64_t result = 0;
    ForEachObject(c, kScanStep4, [&](std::int32_t, GameAddress object) {
        if (!core::ContainsText(DocTenDoiTuongTho(c, object), text)) {
            return;
        }
        const std::int64_t d =
            core::Distance(x, y, DocToaDoXDoiTuong(c, object), DocToaDoYDoiTuong(c, object));
        // Unlike the Nearest searches, this keeps the 64-bit distance without the 32-bit clamp of
        // DistanceTo; on a tie the first match stays.
        if (result == 0 || d < result) {
            result = d;
        }
    });
    return result;
}

namespace {

// What the pattern element at `p` (not a "*") makes of the text byte `t`.
enum class Element { kTakes, kRefuses, kUnclosed };

// Reads one element at p and moves p past it; on an unclosed "[" p stays put. Comparisons are byte
// for byte and case-sensitive, and a list has no ranges: "[a-c]" takes only 'a', '-' or 'c'.
Element MatchElement(std::string_view pattern, std::size_t& p, char t) {
    const char ch = pattern[p];
    if (ch == '?') {
        ++p;
        return Element::kTakes;
    }
    if (ch == '#') {
        ++p;
        return IsDigit(t) ? Element::kTakes : Element::kRefuses;
    }
    if (ch == '[') {
        // The search starts after the "[", so "[]x]" closes at once with an empty list that
        // refuses every byte, while "[!]" takes every byte.
        const auto close = pattern.find(']', p + 1);
        if (close == std::string_view::npos) {
            return Element::kUnclosed;
        }
        std::string_view list = pattern.substr(p + 1, close - p - 1);
        const bool negate = !list.empty() && list.front() == '!';
        if (negate) {
            list.remove_prefix(1);
        }
        p = close + 1;
        return (list.find(t) != std::string_view::npos) != negate ? Element::kTakes : Element::kRefuses;
    }
    ++p;
    return t == ch ? Element::kTakes : Element::kRefuses;
}

}  // namespace

bool KhopMau(std::string_view text, std::string_view pattern) {
    // Every element but "*" takes exactly one byte, so on a mismatch only the latest "*" needs to
    // take one byte more: the splits an earlier "*" could try are covered by the later one. That
    // keeps the test linear in practice (at worst text times pattern) and without recursion.
    constexpr std::size_t kNoStar = std::string_view::npos;
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t afterStar = kNoStar;  // the pattern position just after the latest "*"
    std::size_t starText = 0;         // where the text stood when that "*" began its run
    // Trace "ab1" against "*#": the star records afterStar 1 and starText 0; "#" refuses 'a' and
    // then 'b', each refusal moving the star's run one byte on; it then takes '1' with p at 2, so
    // the whole pattern is used and the result is true.
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starText = t;
            continue;
        }
        // When the pattern is used up but text remains, control falls through to the retry below,
        // just as a refusal does.
        if (p < pattern.size()) {
            std::size_t next = p;
            const Element e = MatchElement(pattern, next, text[t]);
            if (e == Element::kUnclosed) {
                return false;  // an unclosed list matches nothing, so no split can get past it
            }
            if (e == Element::kTakes) {
                p = next;
                ++t;
                continue;
            }
        }
        // With no "*" seen yet, the bytes so far had to match one for one, so any refusal is
        // final.
        if (afterStar == kNoStar) {
            return false;
        }
        p = afterStar;
        t = ++starText;
    }
    // Trailing stars match the empty rest, so "abc" matches "abc**"; an empty pattern matches only
    // empty text.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::int32_t TimDoiTuongTheoTen(const GameClient& c, std::string_view pattern) {
    // The same step-4 scan, but the first match in slot order wins rather than the nearest, and
    // the value is read from that object at OffDoiTuongGiaTri3.
    for (std::int32_t i = 1; i <= kScanStep4.count; ++i) {
        const GameAddress object = DocDiaChiDoiTuong(c, kScanStep4.Offset(i));
        if (KhopMau(DocTenDoiTuongTho(c, object), pattern)) {
            return L(c, At(object, c.table.OffDoiTuongGiaTri3));
        }
    }
    return 0;
}

// --- item readers ---

MaybeAddress DocBlockItem(const GameClient& c) {
    const auto first = Hop(c, At(StatsBlock(c), ol::kItemRoot), 0);
    return Hop(c, Hop(c, first, ol::kItemBlockHop), 0);
}

// The cell array starts 1272 bytes into the item block; cell i lies 20 × i bytes further on.
MaybeAddress DocMangOItem(const GameClient& c) {
    return At(DocBlockItem(c), ol::kCells);
}

MaybeAddress DocBangItem(const GameClient& c) {
    return Hop(c, Hop(c, At(StatsBlock(c), ol::kItemTableRoot), 0), 0);
}

std::int32_t DocO4Mang(const GameClient& c, MaybeAddress base, std::int32_t i) {
    return L(c, CellField(base, i, ol::kCellPlace));
}

std::uint8_t DocO8Mang(const GameClient& c, MaybeAddress base, std::int32_t i) {
    return static_cast<std::uint8_t>(B(c, CellField(base, i, ol::kCellFirst)));
}

std::uint8_t DocO12Mang(const GameClient& c, MaybeAddress base, std::int32_t i) {
    return static_cast<std::uint8_t>(B(c, CellField(base, i, ol::kCellSecond)));
}

// The Long at offset 0 of the cell is an index into BangItem, whose entries are 4-byte Longs:
// index 10 reads table + 40, and an index whose 4 × index overflows 32 bits gives 0.
GameAddress DocMangGianTiep(const GameClient& c, MaybeAddress table, MaybeAddress base, std::int32_t i) {
    const auto index = L(c, CellField(base, i, 0));
    const auto offset = core::Mul32(4, index);
    if (!offset) {
        return 0;
    }
    return static_cast<GameAddress>(L(c, At(table, *offset)));
}

core::GameText DocTenItem(const GameClient& c, MaybeAddress item) {
    return core::GameText(core::TrimBlanks(S(c, At(item, ol::kItemName), ol::kItemNameLength)));
}

core::GameText DocIdItem(const GameClient& c, MaybeAddress item) {
    return std::to_string(L(c, At(item, ol::kItemId)));
}

MaybeAddress DocMangItemMatDat(const GameClient& c) {
    return Hop(c, Hop(c, At(StatsBlock(c), ol::kGroundRoot), ol::kGroundHop), 0);
}

// The two roots are read once and shared by all 301 cells (0..300 inclusive, hence the reserve of
// kLastCell + 1); a cell with no item has item 0, and its name reads as nothing.
std::vector<OItem> DocCacOItem(const GameClient& c) {
    const auto base = DocMangOItem(c);
    const auto table = DocBangItem(c);
    std::vector<OItem> cells;
    cells.reserve(ol::kLastCell + 1);
    for (std::int32_t i = 0; i <= ol::kLastCell; ++i) {
        OItem cell;
        cell.cell = i;
        cell.place = DocO4Mang(c, base, i);
        cell.item = DocMangGianTiep(c, table, base, i);
        cell.name = DocTenItem(c, cell.item);
        cell.first = DocO8Mang(c, base, i);
        cell.second = DocO12Mang(c, base, i);
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace gameaccess
