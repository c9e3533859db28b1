// The simulated game client's memory layout and reactions.
#include "sim/sim_client.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/checked.h"
#include "core/tcvn3.h"
#include "platform/types.h"

namespace sim {

// The game's record layout where the address table gives no entry. Written out here on its own,
// not taken from the readers, so that the tests check the readers' offsets as well.
namespace game {
constexpr std::uint32_t kObjectSize = 0x3700;
constexpr std::uint32_t kObjectTableStart = 24;
constexpr std::uint32_t kObjectTableSize = 24 + 2048 + 8;
constexpr std::uint32_t kObjHookId = 4, kObjLoai = 124, kObjValue128 = 128, kObjValue176 = 176;
constexpr std::uint32_t kObjId = 204, kObjRank = 12392, kObjValue524 = 524;
constexpr std::uint8_t kPlayerClass = 5;
constexpr std::uint32_t kObjNameWidth = 32;
// What the game keeps in the three bytes after a one-byte field: never zero here, so that a
// reader taking 2 or 4 bytes there reads a value the field cannot hold.
constexpr std::uint8_t kBesideByteField = 0xA5;
constexpr std::uint32_t kPickUpId = 3004, kPickUpIndex = 3008;
constexpr std::uint32_t kVaboSize = 0x3700, kVaboAnchor = 824, kVaboTitle = 896, kTitleWidth = 100;
constexpr std::uint32_t kNameWidth = 44;
constexpr std::uint32_t kStatsSize = 0x3A5C48 + 16;
constexpr std::uint32_t kStatsItemRoot = 0x36D2E0, kStatsItemTable = 0x36D30C, kStatsGround = 0x3A5C44;
constexpr std::uint32_t kCells = 1272, kCellSize = 20, kCellCount = 301;
constexpr std::uint32_t kItemTableSlots = 1024;
constexpr std::uint32_t kItemSize = 3080, kItemId = 4, kItemValue24 = 24, kItemCount = 112;
constexpr std::uint32_t kItemLongName = 2420, kItemName = 3048;
constexpr std::uint32_t kGroundRecord = 2024, kGroundSlots = 256, kGroundName = 64, kGroundHop = 92;
constexpr std::uint32_t kWormCount = 0x55F84;
constexpr std::uint32_t kAccountWidth = 24, kPasswordWidth = 48;
constexpr std::uint32_t kOptionText = 56, kBody = 392, kBody1 = 384, kDialogTextWidth = 100;
constexpr std::int32_t kViewCentreX = 500, kViewCentreY = 400;
constexpr std::uint64_t kEnter = 13;
// Nothing lives in the lowest 64 KiB of a Windows process; a write there is a layout fault.
constexpr GameAddress kLowestAddress = 0x10000;
}  // namespace game

// Formats one event as a single log line; Key events add the extra value in hex as lparam, Mouse
// and Hook events print both numbers in decimal, and Stage events drop the trailing space when
// their text is empty. snprintf truncates anything past the 160-byte buffer, so a very long name
// yields a cut-off line rather than an overflow.
std::string ClientEvent::Line() const {
    char buffer[160];
    switch (kind) {
        case Kind::Key:
            std::snprintf(buffer, sizeof buffer, "%s %lld lparam=0x%llx", name.c_str(),
                          static_cast<long long>(value), static_cast<unsigned long long>(extra));
            return buffer;
        case Kind::Mouse:
        case Kind::Hook:
            std::snprintf(buffer, sizeof buffer, "%s %lld %lld", name.c_str(), static_cast<long long>(value),
                          static_cast<long long>(extra));
            return buffer;
        case Kind::Write:
            return "write " + name + " " + text;
        case Kind::Stage:
            return name + (text.empty() ? "" : " " + text);
        case Kind::Command:
            return name + " " + text;
    }
    return name;
}

// Lays out the whole memory image at construction. m_ready is false when the dynamic region ran
// out of room part-way; some structures may then be missing or zero.
SimClient::SimClient(Scenario scenario, MemoryTarget& memory)
    : m_scenario(std::move(scenario)), m_memory(memory) {
    m_ready = Layout();
}

// --- memory helpers ---

std::uint32_t SimClient::Get32(GameAddress address) const {
    // Assembles the four bytes little-endian. An address below the lowest valid one, or a failed
    // read, yields 0, so callers cannot tell an unreadable Long from a stored zero.
    std::array<std::uint8_t, 4> b{};
    if (address < game::kLowestAddress || !m_memory.Read(address, b)) {
        return 0;
    }
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

core::GameText SimClient::GetText(GameAddress address, std::size_t length) const {
    std::vector<std::uint8_t> bytes(length);
    // A short or failed read gives empty text rather than partial bytes.
    if (address < game::kLowestAddress || !m_memory.Read(address, bytes)) {
        return {};
    }
    core::GameText text(bytes.begin(), bytes.end());
    // The field keeps only what comes before its first zero byte; a field with no zero keeps all
    // length bytes.
    if (const auto nul = text.find('\0'); nul != core::GameText::npos) {
        text.resize(nul);
    }
    return text;
}

void SimClient::Put32(GameAddress address, std::uint32_t value) {
    const std::array<std::uint8_t, 4> b = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    // A write below the lowest address, or one whose range cannot be reserved, is dropped without
    // any signal. Every Put helper follows this rule.
    if (address >= game::kLowestAddress && m_memory.Reserve(address, 4)) {
        m_memory.Write(address, b);
    }
}

void SimClient::Put16(GameAddress address, std::uint16_t value) {
    const std::array<std::uint8_t, 2> b = {static_cast<std::uint8_t>(value),
                                           static_cast<std::uint8_t>(value >> 8)};
    if (address >= game::kLowestAddress && m_memory.Reserve(address, 2)) {
        m_memory.Write(address, b);
    }
}

void SimClient::Put8(GameAddress address, std::uint8_t value) {
    if (address >= game::kLowestAddress && m_memory.Reserve(address, 1)) {
        m_memory.Write(address, std::span<const std::uint8_t>(&value, 1));
    }
}

// The three filler bytes go first and the value last, so the value byte is never overwritten by
// its own filler.
void SimClient::PutByteField(GameAddress address, std::uint8_t value) {
    for (GameAddress k = 1; k < 4; ++k) {
        Put8(address + k, game::kBesideByteField);
    }
    Put8(address, value);
}

void SimClient::PutText(GameAddress address, std::string_view text, std::size_t width) {
    // The game's text fields have a fixed width: the text, then zeros to the end.
    std::vector<std::uint8_t> bytes(width, 0);
    // Text longer than the width is cut at the width, so a full-width field gets no terminating
    // zero.
    for (std::size_t i = 0; i < text.size() && i < width; ++i) {
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    }
    if (address >= game::kLowestAddress && m_memory.Reserve(address, static_cast<std::uint32_t>(width))) {
        m_memory.Write(address, bytes);
    }
}

GameAddress SimClient::Allocate(std::uint32_t size) {
    const GameAddress at = m_next;
    // The next free address is rounded up to a multiple of 16, while Reserve covers only size
    // bytes. For example, at = 0x20000 and size 28 give end = (0x20000 + 28 + 15) & ~15 = 0x20020.
    const std::uint64_t end = (static_cast<std::uint64_t>(at) + size + 15) & ~std::uint64_t{15};
    // Running past m_end, or a failed Reserve, sets the sticky out-of-room flag and returns 0. The
    // write helpers then drop every write relative to that 0 base.
    if (end > m_end || !m_memory.Reserve(at, size)) {
        m_outOfRoom = true;
        return 0;
    }
    m_next = static_cast<GameAddress>(end);
    return at;
}

// --- layout ---

bool SimClient::Layout() {
    // The bump allocator restarts at the base of the target's dynamic region.
    m_next = m_memory.DynamicBase();
    m_end = m_memory.DynamicBase() + m_memory.DynamicSize();
    // The order matters. The character step creates blockNV, the object table and the stats block,
    // which the items step hangs its chains from. The login step creates the server-choice field
    // that WatchFields watches. The object table must exist before RefreshObjects fills it.
    LayOutCharacter();
    LayOutObjects();
    LayOutItems();
    LayOutDialog();
    LayOutLogin();
    RefreshObjects();
    // Watches come last so their first snapshot already holds the laid-out values.
    WatchFields();
    return !m_outOfRoom;
}

void SimClient::LayOutCharacter() {
    const auto& t = Table();
    const auto& c = m_scenario.character;
    auto& a = m_addresses;

    // BlockNV: the Long at the root, then the Longs at +20, +12 and +28; that last address + 28.
    const GameAddress c1 = Allocate(64), c2 = Allocate(64), c3 = Allocate(64);
    // The last hop's target gets 28 extra bytes because the reader adds 28 to it; the full
    // object-sized record starts at c4 + 28.
    const GameAddress c4 = Allocate(28 + game::kObjectSize);
    Put32(t.DiaChiGocBlockNV, c1);
    Put32(c1 + 20, c2);
    Put32(c2 + 12, c3);
    Put32(c3 + 28, c4);
    a.blockNV = c4 + 28;
    a.objectTable = Allocate(game::kObjectTableSize);
    // The first Long of blockNV holds the address of the object table that RefreshObjects fills.
    Put32(a.blockNV, a.objectTable);
    Put32(a.blockNV + t.OffMonPhai, c.route);
    PutByteField(a.blockNV + t.OffTrangThai, c.state);
    Put32(a.blockNV + t.OffPK, static_cast<std::uint32_t>(c.pk));
    Put32(a.blockNV + t.OffTheLuc, static_cast<std::uint32_t>(c.stamina));
    Put32(a.blockNV + t.OffMaxTheLuc, static_cast<std::uint32_t>(c.maxStamina));
    PutByteField(a.blockNV + t.OffTrenNgua, c.mounted);
    Put32(a.blockNV + t.OffGiaTriLenh37, static_cast<std::uint32_t>(c.value3680));

    // BlockNVVabo: L(L(L(root)) + 8).
    const GameAddress v1 = Allocate(16), v2 = Allocate(16);
    a.blockNVVabo = Allocate(game::kVaboSize);
    Put32(t.DiaChiGocBlockNVVabo, v1);
    Put32(v1, v2);
    Put32(v2 + 8, a.blockNVVabo);
    // The anchor lies in the second block; an edition whose table names an anchor address also
    // keeps it there.
    Put32(a.blockNVVabo + game::kVaboAnchor, static_cast<std::uint32_t>(c.anchorX));
    Put32(a.blockNVVabo + game::kVaboAnchor + 4, static_cast<std::uint32_t>(c.anchorY));
    // A zero entry in the table means this edition has no fixed anchor address, so only the second
    // block carries the anchor.
    if (t.DiaChiToaDoX1 != 0) {
        Put32(t.DiaChiToaDoX1, static_cast<std::uint32_t>(c.anchorX));
        Put32(t.DiaChiToaDoX1 + 4, static_cast<std::uint32_t>(c.anchorY));
    }
    PutText(a.blockNVVabo + game::kVaboTitle, c.title, game::kTitleWidth);
    // The route Long lies in the second block too, at the same offset as the body byte where the
    // table says so: the route first, then the body byte over its low byte (every route code's low
    // byte is 0..3, like the body types).
    if (c.route != 0) {
        Put32(a.blockNVVabo + t.OffMonPhai, c.route);
    }
    if (c.route != 0 && t.OffMonPhai == t.OffMonPhaiBlockNVVabo) {
        Put8(a.blockNVVabo + t.OffMonPhaiBlockNVVabo, c.bodyType);
    } else {
        // Without the shared offset, or with no route, the body type is a plain byte field with
        // filler beside it.
        PutByteField(a.blockNVVabo + t.OffMonPhaiBlockNVVabo, c.bodyType);
    }
    PutByteField(a.blockNVVabo + t.OffFightBlockNVVabo, c.fightByte);
    // The second block also carries the character's PK value, state and class (a player).
    Put32(a.blockNVVabo + t.OffPK, static_cast<std::uint32_t>(c.pk));
    PutByteField(a.blockNVVabo + t.OffTrangThai, c.state);
    Put8(a.blockNVVabo + t.OffLoaiDoiTuong, game::kPlayerClass);  // read as a byte and as a Long
    PutByteField(a.blockNVVabo + t.OffTrenNgua, c.mounted);       // mirrored for readers of either block
    Put16(a.blockNVVabo + game::kObjRank, c.rank);
    Put32(a.blockNVVabo + t.OffGiaTriLenh37, static_cast<std::uint32_t>(c.value3680));
    Put32(a.blockNV + game::kObjHookId, static_cast<std::uint32_t>(c.hookId));

    // The stats block K, and the party chain hanging from K + 20.
    a.statsBlock = Allocate(game::kStatsSize);
    Put32(t.DiaChiKhoiNhanVat, a.statsBlock);
    const GameAddress k = a.statsBlock;
    // Only MP and its maximum are set here; HP and its maximum are written by ShowCharacter, which
    // depends on the login stage.
    Put32(k + t.OffMP, static_cast<std::uint32_t>(c.mp));
    Put32(k + t.OffMaxMP, static_cast<std::uint32_t>(c.maxMp));
    const GameAddress p1 = Allocate(64), p2 = Allocate(64), p3 = Allocate(64);
    Put32(k + 20, p1);
    Put32(p1 + 12, p2);
    Put32(p2 + 28, p3);
    a.party = p3 + 28;
    // The party byte sits at the end of a three-hop chain from K + 20, in the same pattern as
    // BlockNV's chain.
    PutByteField(a.party, c.party);
    // The bytes beside a one-byte stat first, so that a stat laid out after it takes its place.
    for (const auto& s : m_scenario.stats) {
        if (s.width == 1) {
            PutByteField(k + s.offset, 0);
        }
    }
    // Widths other than 1 and 2 are written as four bytes. A later stat at an overlapping offset
    // overwrites an earlier one.
    for (const auto& s : m_scenario.stats) {
        switch (s.width) {
            case 1:
                Put8(k + s.offset, static_cast<std::uint8_t>(s.value));
                break;
            case 2:
                Put16(k + s.offset, static_cast<std::uint16_t>(s.value));
                break;
            default:
                Put32(k + s.offset, s.value);
                break;
        }
    }

    a.coordinates = Allocate(16);
    Put32(t.DiaChiToaDo, a.coordinates);
    // SetPosition also fills both character blocks and refreshes the object table. The table is
    // still empty at this point, since objects are laid out afterwards.
    SetPosition(c.x, c.y);
    Put32(t.DiaChiMapHienTai, static_cast<std::uint32_t>(c.map));
    Put32(t.DiaChiSoServer, static_cast<std::uint32_t>(c.serverNumber));
    PutText(t.DiaChiTenServer, c.serverName, game::kNameWidth);
    Put32(t.DiaChiCoHopThoai, static_cast<std::uint32_t>(m_scenario.message));

    // Skill chains: N1 = L(L(root) + 112), N2 = L(L(N1 + 108) + 108).
    const GameAddress s0 = Allocate(128), n1 = Allocate(256), s1 = Allocate(128), n2 = Allocate(256);
    // Each Allocate returns a separate block. The Longs written here link root to s0 to n1 to s1
    // to n2, matching the N1 and N2 formulas above.
    Put32(t.DiaChiGocChuoiPK, s0);
    Put32(s0 + 112, n1);
    Put32(n1 + 108, s1);
    Put32(s1 + 108, n2);
    a.skill1 = n1;
    SetSkill1(c.skill1Low, c.skill1High);
    a.skill2 = n2;
    SetSkill2(c.skill2Low, c.skill2High);

    // The block is sized just to hold the threshold Long at its table offset, plus four spare
    // bytes.
    a.limit52C0 = Allocate(t.OffNguongLenh37 + 8);
    Put32(t.DiaChiGocNguongLenh37, a.limit52C0);
    SetLimit52C0(c.limit52C0);

    // A negative count leaves that root pointer unwritten, so the game's chain to the count is
    // absent.
    if (m_scenario.wormCount >= 0) {
        const GameAddress worm = Allocate(game::kWormCount + 8);
        Put32(t.DiaChiSoDeSau, worm);
        Put16(worm + game::kWormCount, static_cast<std::uint16_t>(m_scenario.wormCount));
    }

    for (const auto& s : m_scenario.statics) {
        SetStatic(s.entry, s.value);
    }
    for (const auto& s : m_scenario.texts) {
        // Text entries are matched by name against the table's entry list. A name the list does
        // not hold is skipped without notice.
        for (const auto& e : builds::kBangDiaChiGameEntries) {
            if (e.name == s.entry) {
                // The text and its zero only: game text buffers lie close together (buffer 2 is
                // 40 bytes before buffer 1).
                PutText(t.*(e.member), s.text, s.text.size() + 1);
            }
        }
    }
    // The character's name and HP show only when the scenario starts in the game stage (1); login
    // stages see them blank and zero.
    ShowCharacter(m_scenario.login.stage == 1);
}

void SimClient::LayOutObjects() {
    for (const auto& o : m_scenario.objects) {
        const GameAddress obj = Allocate(game::kObjectSize);
        // Once room runs out, the remaining objects get no block and no table slot. Layout reports
        // this through m_outOfRoom.
        if (obj == 0) {
            return;
        }
        // m_objectAddresses stays index-aligned with m_scenario.objects; RefreshObjects,
        // UpdateObject and RemoveObject rely on that pairing.
        m_objectAddresses.push_back(obj);
        m_addresses.objects.emplace(o.slot, obj);
        WriteObject(obj, o);
    }
}

void SimClient::WriteObject(GameAddress obj, const SimObject& o) {
    const auto& t = Table();
    const auto& ed = m_scenario.Edition();
    PutText(obj + t.OffTenDoiTuong, o.name, game::kObjNameWidth);
    Put32(obj + game::kObjHookId, static_cast<std::uint32_t>(o.hookId));
    Put32(obj + game::kObjLoai, static_cast<std::uint32_t>(o.loai));
    Put32(obj + game::kObjValue128, static_cast<std::uint32_t>(o.value128));
    Put32(obj + game::kObjValue176, static_cast<std::uint32_t>(o.value176));
    Put32(obj + game::kObjId, static_cast<std::uint32_t>(o.id));
    // A 32-bit state, when given, replaces the byte field and its filler.
    if (o.state32) {
        Put32(obj + t.OffTrangThai, *o.state32);
    } else {
        PutByteField(obj + t.OffTrangThai, o.state);
    }
    // The class is read as a byte and, by the corpse test, as a Long: no bytes beside it.
    Put8(obj + t.OffLoaiDoiTuong, o.kieu);
    Put32(obj + t.OffDoiTuongGiaTri1, static_cast<std::uint32_t>(o.x1));
    Put32(obj + t.OffDoiTuongGiaTri2, static_cast<std::uint32_t>(o.y1));
    Put32(obj + game::kObjValue524, static_cast<std::uint32_t>(o.value524));
    Put32(obj + t.OffPK, static_cast<std::uint32_t>(o.pk));
    // The edition chooses where the lister value lives, so that offset is asked of it rather than
    // of the address table.
    Put32(obj + ed.listerValueOffset(), static_cast<std::uint32_t>(o.listerValue));
    Put32(obj + t.OffDoiTuongGiaTri3, static_cast<std::uint32_t>(o.value3));
    Put32(obj + t.OffGiaTriLenh37, static_cast<std::uint32_t>(o.value3680));
    Put32(obj + t.OffToaDoXDoiTuong, static_cast<std::uint32_t>(o.x));
    Put32(obj + t.OffToaDoYDoiTuong, static_cast<std::uint32_t>(o.y));
    Put16(obj + game::kObjRank, o.rank);
}

std::size_t SimClient::AddObject(SimObject object) {
    // A block freed by a removal is used again, so objects that come and go do not use up memory.
    GameAddress obj = 0;
    // Reuse is last-freed-first; a reused block is fully rewritten by WriteObject before it
    // appears in the table.
    if (!m_freeObjects.empty()) {
        obj = m_freeObjects.back();
        m_freeObjects.pop_back();
    } else {
        obj = Allocate(game::kObjectSize);
    }
    if (obj == 0) {
        // On failure, the returned index equals the current object count, which names no object.
        return m_scenario.objects.size();
    }
    WriteObject(obj, object);
    m_addresses.objects.emplace(object.slot, obj);
    m_objectAddresses.push_back(obj);
    m_scenario.objects.push_back(std::move(object));
    // The new object enters the table only if RefreshObjects finds it in sight.
    RefreshObjects();
    return m_scenario.objects.size() - 1;
}

void SimClient::UpdateObject(std::size_t index, SimObject object) {
    if (index >= m_scenario.objects.size() || index >= m_objectAddresses.size()) {
        return;
    }
    auto& held = m_scenario.objects[index];
    // RefreshObjects only visits slots that current objects use, so the old slot must be cleared
    // here or it would keep pointing at this block.
    if (held.slot != object.slot) {
        Put32(m_addresses.objectTable + game::kObjectTableStart + held.slot, 0);
    }
    WriteObject(m_objectAddresses[index], object);
    held = std::move(object);
    RefreshObjects();
}

// Returns the first object with that hook id; later duplicates are never found.
std::optional<std::size_t> SimClient::FindObject(std::int32_t hookId) const {
    for (std::size_t i = 0; i < m_scenario.objects.size(); ++i) {
        if (m_scenario.objects[i].hookId == hookId) {
            return i;
        }
    }
    return std::nullopt;
}

void SimClient::LayOutItems() {
    auto& a = m_addresses;
    const GameAddress k = a.statsBlock;
    // BlockItem = L(L(L(K + 0x36D2E0)) + 4); BangItem = L(L(K + 0x36D30C)).
    const GameAddress i1 = Allocate(16), i2 = Allocate(16);
    // The cell area starts kCells bytes into the block, followed by kCellCount cells of kCellSize
    // bytes each.
    a.blockItem = Allocate(game::kCells + game::kCellSize * game::kCellCount);
    Put32(k + game::kStatsItemRoot, i1);
    Put32(i1, i2);
    Put32(i2 + 4, a.blockItem);
    const GameAddress j1 = Allocate(16);
    a.itemTable = Allocate(4 * game::kItemTableSlots);
    Put32(k + game::kStatsItemTable, j1);
    Put32(j1, a.itemTable);
    // Each item may allocate its own record, so items laid out later sit after the item table in
    // memory.
    for (const auto& it : m_scenario.items) {
        LayOutItem(it);
    }
    // Ground items: L(L(K + 0x3A5C44) + 92), records of 2024 bytes.
    const GameAddress g1 = Allocate(128);
    a.groundItems = Allocate(game::kGroundRecord * game::kGroundSlots);
    Put32(k + game::kStatsGround, g1);
    Put32(g1 + game::kGroundHop, a.groundItems);
    for (const auto& g : m_scenario.ground) {
        // The slot is not checked against kGroundSlots; each record begins with the id and holds a
        // 32-byte name at +64.
        const GameAddress rec = a.groundItems + game::kGroundRecord * static_cast<std::uint32_t>(g.slot);
        Put32(rec, static_cast<std::uint32_t>(g.id));
        PutText(rec + game::kGroundName, g.name, 32);
    }
}

GameAddress SimClient::LayOutItem(const SimItem& it) {
    auto& a = m_addresses;
    const GameAddress cell =
        a.blockItem + game::kCells + game::kCellSize * static_cast<std::uint32_t>(it.cell);
    Put32(cell, static_cast<std::uint32_t>(it.index));
    // operator[] adds a zero entry for a new index, so a record is allocated and entered in the
    // table only once per index. Laying out the same index again rewrites the existing record.
    GameAddress& item = a.items[it.index];
    if (item == 0) {
        item = Allocate(game::kItemSize);
        Put32(a.itemTable + 4 * static_cast<std::uint32_t>(it.index), item);
    }
    Put32(item + game::kItemId, static_cast<std::uint32_t>(it.id));
    Put32(item + game::kItemValue24, static_cast<std::uint32_t>(it.value24));
    PutText(item + game::kItemLongName, it.longName, 64);
    PutText(item + game::kItemName, it.name, 32);
    RefreshItem(it);
    return item;
}

void SimClient::RefreshItem(const SimItem& it) {
    const GameAddress cell =
        m_addresses.blockItem + game::kCells + game::kCellSize * static_cast<std::uint32_t>(it.cell);
    // The cell's place, first and second values follow the index Long at +4, +8 and +12. The count
    // lives in the item record itself, so it is written only when that record exists.
    Put32(cell + 4, static_cast<std::uint32_t>(it.place));
    Put32(cell + 8, static_cast<std::uint32_t>(it.first));
    Put32(cell + 12, static_cast<std::uint32_t>(it.second));
    if (const auto item = m_addresses.items.find(it.index); item != m_addresses.items.end()) {
        Put32(item->second + game::kItemCount, static_cast<std::uint32_t>(it.count));
    }
}

void SimClient::LayOutDialog() {
    const auto& t = Table();
    const auto& d = m_scenario.dialog;
    // A closed dialog reports zero menu lines whatever options the scenario holds.
    Put32(t.DiaChiSoDongMenu, d.open ? static_cast<std::uint32_t>(d.options.size()) : 0);
    if (!d.open) {
        // Clearing the root pointer is enough to hide the whole chain; nothing else is freed.
        Put32(t.DiaChiMenuNPC, 0);
        return;
    }
    // Options: D + 112, then +108 three times, +112, +200, + 4 × (i - 1), + 56; the body at the
    // second link + 392 (kind 0) and + 384 (kind 1).
    const GameAddress dialog = Allocate(256), l1 = Allocate(256), l2 = Allocate(512), l3 = Allocate(256);
    const GameAddress l4 = Allocate(256), l5 = Allocate(256);
    // The pointer list has room for one more entry than there are options.
    const GameAddress list = Allocate(4 * static_cast<std::uint32_t>(d.options.size() + 1));
    m_addresses.dialog = dialog;
    Put32(t.DiaChiMenuNPC, dialog);
    Put32(dialog + 112, l1);
    Put32(l1 + 108, l2);
    Put32(l2 + 108, l3);
    Put32(l3 + 108, l4);
    Put32(l4 + 112, l5);
    Put32(l5 + 200, list);
    // The kind-1 text starts eight bytes before the body: a longer one runs on into the body's
    // place, which only a dialog without a body leaves free.
    PutText(l2 + game::kBody1, d.body1, game::kDialogTextWidth);
    // The body written here clears the tail of the kind-1 text when that text runs past eight
    // bytes. The text is therefore written again below when there is no body to protect.
    PutText(l2 + game::kBody, d.body, game::kDialogTextWidth);
    if (d.body.empty() && !d.body1.empty()) {
        PutText(l2 + game::kBody1, d.body1, game::kDialogTextWidth);
    }
    for (std::size_t i = 0; i < d.options.size(); ++i) {
        // Every layout of an open dialog allocates fresh option blocks; earlier ones are not
        // reused.
        const GameAddress option = Allocate(game::kOptionText + game::kDialogTextWidth);
        Put32(list + 4 * static_cast<std::uint32_t>(i), option);
        PutText(option + game::kOptionText, d.options[i], game::kDialogTextWidth);
    }
}

void SimClient::LayOutLogin() {
    const auto& t = Table();
    // The server-choice field: L(L(L(root) + 20) + 264) + 204.
    const GameAddress s1 = Allocate(64), s2 = Allocate(512), s3 = Allocate(256);
    Put32(t.DiaChiGocChonServer, s1);
    Put32(s1 + 20, s2);
    Put32(s2 + 264, s3);
    m_addresses.serverChoice = s3 + 204;
    // The watched fields start at zero or empty, so any nonzero value a client writes shows up as
    // a write event.
    Put32(m_addresses.serverChoice, 0);
    Put32(t.DiaChiBuocDangNhap, m_scenario.login.stage);
    Put32(t.DiaChiNhanVatSo, 0);
    PutText(t.DiaChiTaiKhoan, "", game::kAccountWidth);
    PutText(t.DiaChiMatKhau, "", game::kPasswordWidth);
    Put32(t.DiaChiMucTieu, 0);
    Put32(t.DiaChiMucTieuTheoSau, 0);
    Put32(t.DiaChiCoClickDiChuyen, 0);
    Put32(t.DiaChiClickX, 0);
    Put32(t.DiaChiClickY, 0);
}

void SimClient::ShowCharacter(bool shown) {
    const auto& c = m_scenario.character;
    const auto& t = Table();
    // Both name fields get blanked when hidden. Their fixed widths zero-fill them.
    PutText(t.DiaChiTenNhanVat, shown ? std::string_view(c.name) : std::string_view(), game::kNameWidth);
    PutText(m_addresses.blockNV + t.OffTenDoiTuong, shown ? std::string_view(c.name) : std::string_view(),
            game::kObjNameWidth);
    // The login screens have no character: its HP and maximum read 0 there.
    Put32(m_addresses.statsBlock + t.OffHP, shown ? static_cast<std::uint32_t>(c.hp) : 0);
    Put32(m_addresses.statsBlock + t.OffMaxHP, shown ? static_cast<std::uint32_t>(c.maxHp) : 0);
}

void SimClient::WatchFields() {
    const auto& t = Table();
    const auto add = [this](std::string name, GameAddress address, bool isText, bool secret) {
        // Each watch starts with last value 0 and empty text; SyncWatches below replaces these
        // with what memory holds.
        m_watches.push_back(Watch{std::move(name), address, isText, secret, 0, {}});
    };
    add("DiaChiMucTieu", t.DiaChiMucTieu, false, false);
    add("DiaChiMucTieuTheoSau", t.DiaChiMucTieuTheoSau, false, false);
    add("DiaChiCoClickDiChuyen", t.DiaChiCoClickDiChuyen, false, false);
    add("DiaChiClickX", t.DiaChiClickX, false, false);
    add("DiaChiClickY", t.DiaChiClickY, false, false);
    add("DiaChiNhanVatSo", t.DiaChiNhanVatSo, false, false);
    add("ChonServer", m_addresses.serverChoice, false, false);
    add("NhatDoId", m_addresses.blockNV + game::kPickUpId, false, false);
    add("NhatDoSo", m_addresses.blockNV + game::kPickUpIndex, false, false);
    add("DiaChiTaiKhoan", t.DiaChiTaiKhoan, true, false);
    // The password watch is marked secret: NoticeWrites logs only its length, and its text is read
    // at the password width.
    add("DiaChiMatKhau", t.DiaChiMatKhau, true, true);
    SyncWatches();
}

// --- reactions ---

void SimClient::AddEvent(ClientEvent event) {
    m_log.push_back(std::move(event));
    // The listener sees each event as it is stored, so it observes the same order as the log.
    if (m_listener) {
        m_listener(m_log.back());
    }
}

void SimClient::OnMessage(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    namespace msg = platform::msg;
    NoticeWrites();  // writes made before the post come first, as the game would see them
    const auto value = static_cast<std::int64_t>(wParam);
    switch (message) {
        case msg::kNull:
            AddEvent({ClientEvent::Kind::Hook, "null", value, lParam, {}});
            if (m_hookSink != nullptr) {
                m_hookSink->OnHookMessage(*this, wParam, lParam);
                // Re-snapshotting here means values the hook sink itself wrote are not reported as
                // writes on the next NoticeWrites.
                SyncWatches();  // what the client did itself is no write it received
            }
            return;
        case msg::kKeyDown:
            AddEvent({ClientEvent::Kind::Key, "keydown", value, lParam, {}});
            // While the guessing game runs, Enter submits the guess instead of toggling chat or
            // advancing login.
            if (wParam == game::kEnter && Guessing()) {
                OnGuess();
                return;
            }
            if (wParam == game::kEnter) {
                if (m_chatOpen) {
                    // Only closing the chat with Enter commits the typed line; opening it just
                    // starts a fresh line.
                    m_chatLines.push_back(std::move(m_chatTyped));
                }
                m_chatOpen = !m_chatOpen;
                m_chatTyped.clear();
                // OnEnter runs on every Enter outside guessing, whether chat opened or closed.
                OnEnter();
            }
            return;
        case msg::kKeyUp:
            AddEvent({ClientEvent::Kind::Key, "keyup", value, lParam, {}});
            return;
        case msg::kChar:
            AddEvent({ClientEvent::Kind::Key, "char", value, lParam, {}});
            if (Guessing()) {
                // Only the low byte of wParam is kept, one byte per character message.
                m_guessTyped.push_back(static_cast<char>(wParam & 0xFF));
                return;
            }
            if (m_chatOpen) {
                m_chatTyped.push_back(static_cast<char>(wParam & 0xFF));
            }
            return;
        case msg::kMouseMove:
            AddEvent({ClientEvent::Kind::Mouse, "mousemove", value, lParam, {}});
            return;
        case msg::kLButtonDown:
            AddEvent({ClientEvent::Kind::Mouse, "lbuttondown", value, lParam, {}});
            return;
        case msg::kLButtonUp:
            AddEvent({ClientEvent::Kind::Mouse, "lbuttonup", value, lParam, {}});
            return;
        case msg::kRButtonDown:
            AddEvent({ClientEvent::Kind::Mouse, "rbuttondown", value, lParam, {}});
            return;
        case msg::kRButtonUp:
            AddEvent({ClientEvent::Kind::Mouse, "rbuttonup", value, lParam, {}});
            return;
        // Any other message is ignored and not logged.
        default:
            return;
    }
}

void SimClient::OnPumpTick() {
    // Writes are noticed before the walk, so a click made since the last tick moves the character
    // on this same tick.
    NoticeWrites();
    Walk();
    if (m_hookSink != nullptr) {
        m_hookSink->OnPumpTick(*this);
        SyncWatches();
    }
    // The final refresh picks up positions changed by Walk or by the hook sink.
    RefreshObjects();
}

void SimClient::RefreshObjects() {
    const auto& c = m_scenario.character;
    const std::int32_t range = m_scenario.viewRange;
    const auto inSight = [&](const SimObject& o) {
        // Map 0 on an object means it shows on every map.
        if (o.hidden || (o.map != 0 && o.map != c.map)) {
            return false;
        }
        // Positions span the whole 32-bit range: the differences are taken in 64 bits.
        return range == 0 || core::WithinRange(std::int64_t{o.x} - c.x, std::int64_t{o.y} - c.y, range);
    };
    // What each slot should hold: the last object in sight that stands in it, else 0.
    std::map<std::uint32_t, GameAddress> slots;
    for (std::size_t i = 0; i < m_scenario.objects.size() && i < m_objectAddresses.size(); ++i) {
        const auto& o = m_scenario.objects[i];
        // operator[] creates each used slot with address 0, so a slot whose objects are all out of
        // sight or hidden is cleared.
        auto& slot = slots[o.slot];
        if (inSight(o)) {
            slot = m_objectAddresses[i];
        }
    }
    for (const auto& [slot, address] : slots) {
        const GameAddress at = m_addresses.objectTable + game::kObjectTableStart + slot;
        // Only entries that differ are rewritten. Slots that no object names are never touched.
        if (Get32(at) != address) {
            Put32(at, address);
        }
    }
}

void SimClient::RemoveObject(std::size_t index) {
    if (index >= m_scenario.objects.size() || index >= m_objectAddresses.size()) {
        return;
    }
    // The slot is cleared first; the closing refresh puts it back if another object in sight
    // shares it.
    Put32(m_addresses.objectTable + game::kObjectTableStart + m_scenario.objects[index].slot, 0);
    m_scenario.objects.erase(m_scenario.objects.begin() + static_cast<std::ptrdiff_t>(index));
    // The freed block goes to the reuse list before its address is erased from the aligned vector.
    m_freeObjects.push_back(m_objectAddresses[index]);
    m_objectAddresses.erase(m_objectAddresses.begin() + static_cast<std::ptrdiff_t>(index));
    RefreshObjects();
}

void SimClient::SetHidden(std::int32_t hookId, bool hidden) {
    // Every object with that hook id changes, not only the first.
    for (auto& o : m_scenario.objects) {
        if (o.hookId == hookId) {
            o.hidden = hidden;
        }
    }
    RefreshObjects();
}

void SimClient::SyncWatches() {
    for (auto& w : m_watches) {
        if (w.isText) {
            // Text is read at the password width for the secret watch and at the account width
            // otherwise, matching NoticeWrites.
            w.lastText = GetText(w.address, w.secret ? game::kPasswordWidth : game::kAccountWidth);
        } else {
            w.last = Get32(w.address);
        }
    }
}

void SimClient::NoticeWrites() {
    for (auto& w : m_watches) {
        if (w.isText) {
            const auto text = GetText(w.address, w.secret ? game::kPasswordWidth : game::kAccountWidth);
            // A change is reported once, then remembered; writing the same value again produces no
            // event.
            if (text != w.lastText) {
                w.lastText = text;
                // A password never reaches the log, only its length.
                AddEvent(
                    {ClientEvent::Kind::Write, w.name, static_cast<std::int64_t>(text.size()), 0,
                     w.secret ? "(" + std::to_string(text.size()) + " bytes)" : core::tcvn3::ToUtf8(text)});
            }
            continue;
        }
        const std::uint32_t v = Get32(w.address);
        if (v == w.last) {
            continue;
        }
        w.last = v;
        const auto value = static_cast<std::int32_t>(v);
        AddEvent({ClientEvent::Kind::Write, w.name, value, 0, std::to_string(value)});
        // Target and follow writes are also kept in their own lists of the values written, in
        // order.
        if (w.name == "DiaChiMucTieu") {
            m_targetWrites.push_back(value);
        } else if (w.name == "DiaChiMucTieuTheoSau") {
            m_followWrites.push_back(value);
        }
    }
}

void SimClient::Walk() {
    const auto& t = Table();
    // Walking happens only in the game stage and only while the click-to-move flag reads exactly
    // 1. The flag is not cleared here, so the character keeps stepping on each tick until someone
    // resets it.
    if (m_scenario.login.stage != 1 || Get32(t.DiaChiCoClickDiChuyen) != 1) {
        return;
    }
    // The click point is a point of the view; the character walks that way from the view's centre.
    const double dx =
        static_cast<double>(static_cast<std::int32_t>(Get32(t.DiaChiClickX))) - game::kViewCentreX;
    const double dy =
        static_cast<double>(static_cast<std::int32_t>(Get32(t.DiaChiClickY))) - game::kViewCentreY;
    // For example, a click at (800, 800) gives dx = 300 and dy = 400, so length = 500. A walk step
    // of 10 then moves the character by (+6, +8).
    const double length = std::sqrt(dx * dx + dy * dy);
    // A click on the centre itself gives no direction and no move.
    if (length == 0) {
        return;
    }
    const double step = m_scenario.walkStep;
    const auto& c = m_scenario.character;
    // At the edge of the map's 32-bit range the character stops there rather than wrap.
    const auto along = [&](std::int32_t from, double d) {
        return core::NarrowClamped<std::int32_t>(
            std::int64_t{from} + static_cast<std::int64_t>(std::nearbyint(step * d / length)));
    };
    // SetPosition writes both blocks and the coordinate field, then refreshes which objects are in
    // sight.
    SetPosition(along(c.x, dx), along(c.y, dy));
}

void SimClient::Plant(std::string_view kind, std::int32_t hookId, std::string_view dialog) {
    using core::literals::operator""_vn;
    constexpr std::int32_t kTreeBeside = 64;
    // The game names a tree after its planter as other players see the name: after the title.
    std::string_view name = m_scenario.character.name;
    // Everything up to and including the first '*' is dropped, then blanks are trimmed. For
    // example, "Hiệp*Bob " gives "Bob".
    if (const auto star = name.find('*'); star != std::string_view::npos) {
        name.remove_prefix(star + 1);
    }
    name = core::TrimBlanks(name);
    SimObject tree;
    tree.name = core::GameText(name) + core::GameText(" trồng "_vn) + core::GameText(kind);
    tree.hookId = hookId;
    tree.kieu = 6;
    // Beside the planter (a search skips distance 0), on the side the map still has room.
    const std::int32_t x = m_scenario.character.x;
    // The tree is placed 64 to the right unless that would overflow 32 bits; it then goes 64 to
    // the left instead.
    tree.x = core::Add32(x, kTreeBeside).value_or(x - kTreeBeside);
    tree.y = m_scenario.character.y;
    tree.map = m_scenario.character.map;
    tree.dialog = std::string(dialog);
    // Planting again with a hook id already held replaces that object in place and keeps its slot.
    if (const auto held = FindObject(hookId)) {
        tree.slot = m_scenario.objects[*held].slot;
        UpdateObject(*held, std::move(tree));
        return;
    }
    // The first slot no other object uses; none left: the world is full and nothing grows.
    const auto taken = [&](std::uint32_t slot) {
        return std::any_of(m_scenario.objects.begin(), m_scenario.objects.end(),
                           [&](const SimObject& o) { return o.slot == slot; });
    };
    // Slots are byte offsets into the object table in steps of 4, from 4 through 2048.
    std::uint32_t slot = 4;
    while (slot <= 2048 && taken(slot)) {
        slot += 4;
    }
    // With every slot taken, the call returns without adding anything.
    if (slot > 2048) {
        return;
    }
    tree.slot = slot;
    AddObject(std::move(tree));
}

void SimClient::StartGuessing(std::int32_t number) {
    m_hiddenNumber = number;
    m_guessTyped.clear();
    m_guesses = 0;
    // The guessing state lives in game memory, so anything that writes that field also starts or
    // stops guessing.
    Put32(Table().DiaChiThanhHoa, 1);
    SetText("DiaChiHoiThoai1", "");
    SetText("DiaChiHoiThoai2", "");
}

bool SimClient::Guessing() const {
    // Guessing is on while that field reads nonzero.
    return Get32(Table().DiaChiThanhHoa) != 0;
}

void SimClient::OnGuess() {
    using core::literals::operator""_vn;
    std::int32_t guess = 0;
    bool digits = !m_guessTyped.empty();
    for (const char c : m_guessTyped) {
        // The bound is checked before appending a digit, so the value never exceeds 1000009 and
        // cannot overflow.
        if (c < '0' || c > '9' || guess > 100000) {
            digits = false;
            break;
        }
        guess = guess * 10 + (c - '0');
    }
    m_guessTyped.clear();
    // Every Enter during guessing counts as a guess and is logged with the hidden number, even
    // empty or non-numeric input. Such input gets no reply.
    ++m_guesses;
    AddEvent({ClientEvent::Kind::Key, "guess", guess, m_hiddenNumber, {}});
    if (!digits) {
        return;
    }
    if (guess > m_hiddenNumber) {
        SetText("DiaChiHoiThoai1", "Số này quá lớn rồi"_vn);
    } else if (guess < m_hiddenNumber) {
        SetText("DiaChiHoiThoai1", "Số này quá nhỏ rồi"_vn);
    } else {
        // A correct guess clears the flag, which ends guessing, and replaces the hint with the
        // congratulation.
        Put32(Table().DiaChiThanhHoa, 0);
        SetText("DiaChiHoiThoai1", "");
        SetText("DiaChiHoiThoai2", "Chúc mừng các hạ đã đoán trúng"_vn);
    }
}

void SimClient::OnEnter() {
    const auto& t = Table();
    // Only a positive message flag is cleared; zero or negative values stay.
    if (static_cast<std::int32_t>(Get32(t.DiaChiCoHopThoai)) > 0) {
        SetMessageFlag(0);
        AddEvent({ClientEvent::Kind::Stage, "message cleared", 0, 0, {}});
    }
    // A dialog whose first option is empty is a message: Enter closes it.
    auto& dialog = m_scenario.dialog;
    // A dialog with no options also counts as a message.
    if (dialog.open && (dialog.options.empty() || dialog.options.front().empty())) {
        dialog.open = false;
        LayOutDialog();
        AddEvent({ClientEvent::Kind::Stage, "dialog closed", 0, 0, {}});
    }
    const auto& login = m_scenario.login;
    // The switch reads the stage once, so each Enter advances at most one step: 3 to 2 on the
    // right server, 2 to 0 on the right account and password, and 0 to 1 on the right character
    // number.
    switch (login.stage) {
        case 3:
            if (static_cast<std::int32_t>(Get32(m_addresses.serverChoice)) == login.server) {
                SetStage(2);
            }
            break;
        case 2:
            if (GetText(t.DiaChiTaiKhoan, game::kAccountWidth) == login.account &&
                GetText(t.DiaChiMatKhau, game::kPasswordWidth) == login.password) {
                SetStage(0);
            }
            break;
        case 0:
            if (static_cast<std::int32_t>(Get32(t.DiaChiNhanVatSo)) == login.character) {
                SetStage(1);
            }
            break;
        default:
            break;
    }
}

void SimClient::SetStage(std::uint8_t stage) {
    m_scenario.login.stage = stage;
    Put32(Table().DiaChiBuocDangNhap, stage);
    // Entering stage 1 fills in the name and HP; any other stage blanks them.
    ShowCharacter(stage == 1);
    AddEvent({ClientEvent::Kind::Stage, "stage", stage, 0, std::to_string(stage)});
}

// --- the test's side ---

void SimClient::SetMessageFlag(std::int32_t value) {
    m_scenario.message = value;
    Put32(Table().DiaChiCoHopThoai, static_cast<std::uint32_t>(value));
}

void SimClient::Disconnect(std::uint8_t stage) {
    // Disconnecting is just a stage change; the character's fields are hidden when the stage is
    // not 1.
    SetStage(stage);
}

void SimClient::SetPosition(std::int32_t x, std::int32_t y) {
    auto& c = m_scenario.character;
    c.x = x;
    c.y = y;
    const auto& t = Table();
    Put32(m_addresses.coordinates, static_cast<std::uint32_t>(x));
    Put32(m_addresses.coordinates + 4, static_cast<std::uint32_t>(y));
    Put32(m_addresses.blockNV + t.OffToaDoXDoiTuong, static_cast<std::uint32_t>(x));
    Put32(m_addresses.blockNV + t.OffToaDoYDoiTuong, static_cast<std::uint32_t>(y));
    // The second block keeps the position at the same offsets; two search modes measure from it.
    Put32(m_addresses.blockNVVabo + t.OffToaDoXDoiTuong, static_cast<std::uint32_t>(x));
    Put32(m_addresses.blockNVVabo + t.OffToaDoYDoiTuong, static_cast<std::uint32_t>(y));
    // Sight is measured from the character's position, so each move refreshes the object table.
    RefreshObjects();
}

void SimClient::SetHP(std::int32_t hp) {
    m_scenario.character.hp = hp;
    // Outside the game stage the HP is only remembered; ShowCharacter writes it when stage 1
    // begins.
    if (m_scenario.login.stage == 1) {
        Put32(m_addresses.statsBlock + Table().OffHP, static_cast<std::uint32_t>(hp));
    }
}

void SimClient::SetHookId(std::int32_t hookId) {
    m_scenario.character.hookId = hookId;
    Put32(m_addresses.blockNV + game::kObjHookId, static_cast<std::uint32_t>(hookId));
}

void SimClient::SetMP(std::int32_t mp) {
    m_scenario.character.mp = mp;
    Put32(m_addresses.statsBlock + Table().OffMP, static_cast<std::uint32_t>(mp));
}

void SimClient::SetStamina(std::int32_t stamina) {
    m_scenario.character.stamina = stamina;
    Put32(m_addresses.blockNV + Table().OffTheLuc, static_cast<std::uint32_t>(stamina));
}

void SimClient::SetState(std::uint8_t state, CharacterBlock block) {
    if (block != CharacterBlock::BlockNVVabo) {
        // The character's scenario values track the first block; a change to the second block
        // alone leaves them unchanged.
        m_scenario.character.state = state;  // the scenario is the object's
    }
    for (const GameAddress b : Blocks(block)) {
        // Put8 leaves the filler bytes from layout in place and changes only the field byte.
        Put8(b + Table().OffTrangThai, state);
    }
}

void SimClient::SetPk(std::int32_t pk, CharacterBlock block) {
    if (block != CharacterBlock::BlockNVVabo) {
        m_scenario.character.pk = pk;  // the scenario is the object's
    }
    for (const GameAddress b : Blocks(block)) {
        Put32(b + Table().OffPK, static_cast<std::uint32_t>(pk));
    }
}

void SimClient::SetMounted(std::uint8_t mounted, CharacterBlock block) {
    if (block != CharacterBlock::BlockNVVabo) {
        m_scenario.character.mounted = mounted;  // the scenario is the object's
    }
    for (const GameAddress b : Blocks(block)) {
        Put8(b + Table().OffTrenNgua, mounted);
    }
}

void SimClient::SetBlockPosition(CharacterBlock block, std::int32_t x, std::int32_t y) {
    for (const GameAddress b : Blocks(block)) {
        Put32(b + Table().OffToaDoXDoiTuong, static_cast<std::uint32_t>(x));
        Put32(b + Table().OffToaDoYDoiTuong, static_cast<std::uint32_t>(y));
    }
}

std::vector<GameAddress> SimClient::Blocks(CharacterBlock block) const {
    switch (block) {
        case CharacterBlock::BlockNV:
            // Both, and any value outside the switch, give the two blocks in this order.
            return {m_addresses.blockNV};
        case CharacterBlock::BlockNVVabo:
            return {m_addresses.blockNVVabo};
        case CharacterBlock::Both:
            break;
    }
    return {m_addresses.blockNV, m_addresses.blockNVVabo};
}

void SimClient::SetSecondBlockOnly(std::uint8_t state, std::int32_t pk) {
    // Writes only the second block, leaving the first block and the scenario values unchanged, so
    // the two blocks disagree.
    SetState(state, CharacterBlock::BlockNVVabo);
    SetPk(pk, CharacterBlock::BlockNVVabo);
}

void SimClient::SetSkill1(std::int32_t low, std::int32_t high) {
    m_scenario.character.skill1Low = low;
    m_scenario.character.skill1High = high;
    // Both skill chains keep the low value at +204 and the high value at +236 of their node.
    Put32(m_addresses.skill1 + 204, static_cast<std::uint32_t>(low));
    Put32(m_addresses.skill1 + 236, static_cast<std::uint32_t>(high));
}

void SimClient::SetBodyType(std::uint8_t bodyType) {
    const auto& t = Table();
    m_scenario.character.bodyType = bodyType;
    // Over the route's low byte where the two share the offset, as laid out.
    if (m_scenario.character.route != 0 && t.OffMonPhai == t.OffMonPhaiBlockNVVabo) {
        Put8(m_addresses.blockNVVabo + t.OffMonPhaiBlockNVVabo, bodyType);
    } else {
        PutByteField(m_addresses.blockNVVabo + t.OffMonPhaiBlockNVVabo, bodyType);
    }
}

void SimClient::SetValue3680(std::int32_t value) {
    m_scenario.character.value3680 = value;
    // The value is mirrored into both character blocks.
    Put32(m_addresses.blockNV + Table().OffGiaTriLenh37, static_cast<std::uint32_t>(value));
    Put32(m_addresses.blockNVVabo + Table().OffGiaTriLenh37, static_cast<std::uint32_t>(value));
}

void SimClient::SetLimit52C0(std::int32_t limit) {
    m_scenario.character.limit52C0 = limit;
    Put32(m_addresses.limit52C0 + Table().OffNguongLenh37, static_cast<std::uint32_t>(limit));
}

bool SimClient::SetDialogText(int buffer, std::string_view text) {
    const auto& t = Table();
    // Only buffers 1 and 2 exist; any other number writes nothing and returns false.
    if (buffer != 1 && buffer != 2) {
        return false;
    }
    // The text and its zero only: buffer 2 lies 40 bytes before buffer 1.
    PutText(buffer == 1 ? t.DiaChiThongBao1 : t.DiaChiThongBao2, text, text.size() + 1);
    return true;
}

void SimClient::SetSkill2(std::int32_t low, std::int32_t high) {
    m_scenario.character.skill2Low = low;
    m_scenario.character.skill2High = high;
    Put32(m_addresses.skill2 + 204, static_cast<std::uint32_t>(low));
    Put32(m_addresses.skill2 + 236, static_cast<std::uint32_t>(high));
}

void SimClient::SetRank(std::uint16_t rank) {
    m_scenario.character.rank = rank;
    // The rank is a 16-bit field kept in the second block only.
    Put16(m_addresses.blockNVVabo + game::kObjRank, rank);
}

void SimClient::SetParty(std::uint8_t party) {
    m_scenario.character.party = party;
    Put8(m_addresses.party, party);
}

// Widths other than 1 and 2 write four bytes. The scenario's stat list is not updated here.
void SimClient::SetStat(std::uint32_t offset, std::uint32_t value, int width) {
    const GameAddress at = m_addresses.statsBlock + offset;
    if (width == 1) {
        Put8(at, static_cast<std::uint8_t>(value));
    } else if (width == 2) {
        Put16(at, static_cast<std::uint16_t>(value));
    } else {
        Put32(at, value);
    }
}

bool SimClient::SetText(std::string_view entry, std::string_view text) {
    // The first table entry with that name wins; an unknown name returns false and writes nothing.
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        if (e.name == entry) {
            PutText(Table().*(e.member), text, text.size() + 1);
            return true;
        }
    }
    return false;
}

void SimClient::SetMap(std::int32_t map, std::int32_t x, std::int32_t y) {
    // The map is stored before SetPosition so that the sight check it triggers uses the new map.
    m_scenario.character.map = map;
    Put32(Table().DiaChiMapHienTai, static_cast<std::uint32_t>(map));
    SetPosition(x, y);
}

void SimClient::GiveItem(std::string_view name, std::int32_t count) {
    auto& items = m_scenario.items;
    for (auto& it : items) {
        // A bag item (place 2) with the same name absorbs the count; only the first match changes.
        if (it.place == 2 && it.name == name) {
            it.count += count;
            RefreshItem(it);
            return;
        }
    }
    SimItem it;
    it.name = core::GameText(name);
    it.count = count;
    for (const auto& other : items) {
        // A new index is one past the highest in use and at least 1.
        it.index = std::max(it.index, other.index + 1);
    }
    it.index = std::max(it.index, 1);
    // A new item takes the first cell that no item with a nonzero place occupies; cells freed by
    // TakeItem count as free.
    for (it.cell = 0; it.cell <= 300; ++it.cell) {
        const bool taken = std::any_of(items.begin(), items.end(),
                                       [&](const SimItem& o) { return o.cell == it.cell && o.place != 0; });
        if (!taken) {
            break;
        }
    }
    // Index 1023 is the last of the item table's 1024 slots, and cell 300 is the last of the 301
    // cells.
    if (it.cell > 300 || it.index > 1023) {
        return;  // a full bag takes nothing
    }
    it.second = it.index;
    LayOutItem(it);
    items.push_back(std::move(it));
}

bool SimClient::TakeItem(std::string_view name) {
    for (auto& it : m_scenario.items) {
        if (it.place == 2 && it.name == name) {
            // The item stays in the scenario with count and place zero, so its cell can be given
            // to a new item.
            it.count = 0;
            it.place = 0;
            RefreshItem(it);
            return true;
        }
    }
    return false;
}

void SimClient::SetFightByte(std::uint8_t value) {
    m_scenario.character.fightByte = value;
    // Put8 writes only the field byte, leaving the filler laid out beside it.
    Put8(m_addresses.blockNVVabo + Table().OffFightBlockNVVabo, value);
}

bool SimClient::SetStatic(std::string_view entry, std::uint32_t value) {
    for (const auto& e : builds::kBangDiaChiGameEntries) {
        if (e.name == entry) {
            // Writes the value into the table address named by the matching entry, in the same
            // manner as SetText.
            Put32(Table().*(e.member), value);
            return true;
        }
    }
    return false;
}

}  // namespace sim
