// The exact messages every hook sender posts, in order, as the simulated desktop records them.
#include "gameaccess/hook_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_desktop.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;

// One posted message without its window, which Posted() checks separately. The defaulted == lets a
// whole vector of posts be compared at once.
struct Msg {
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
    bool operator==(const Msg&) const = default;
};

// Googletest finds this PrintTo by argument lookup and shows a failing Msg as a (message, wParam,
// lParam) triple.
void PrintTo(const Msg& m, std::ostream* os) {
    *os << "(" << m.message << ", " << m.wParam << ", " << m.lParam << ")";
}

// One hook post: message number 0 (WM_NULL), the code's number as the protocol's table gives it
// (written out here, never taken from the code's own list, so a renumbered code fails), its value.
Msg H(std::uint32_t code, std::int64_t value) {
    return {0, code, value};
}

// SetUp's chain ends at 0x02345678, and senders that need the character use the object 28 bytes
// past it.
constexpr std::int64_t kCharacterObject = 0x02345678 + 28;
// The dialog and return objects get distinct values so a sender that reads the wrong pointer posts
// a visibly different number.
constexpr std::int64_t kDialogObject = 0x02500000;
constexpr std::int64_t kReturnObject = 0x02600000;

class HookCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Every sender below is given this window, and those that read memory also take this
        // handle.
        pid = desk.StartProcess("so2game.exe");
        window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
        hpro = desk.Open(pid, platform::kProcessAllAccess);
        // BlockNV chain: root -> +20 -> +12 -> +28, then 28 bytes in.
        auto& m = desk.Memory(pid);
        // Each hop stores the next pointer at the given offset from the previous one: root, then
        // +20, then +12, then +28.
        m.Put32(t.DiaChiGocBlockNV, 0x02100000);
        m.Put32(0x02100000 + 20, 0x02200000);
        m.Put32(0x02200000 + 12, 0x02300000);
        m.Put32(0x02300000 + 28, 0x02345678);
        // HookChonDongMenu reads the dialog object from here, and HookVeThanh and HookHoiSinh read
        // the return object.
        m.Put32(t.DiaChiMenuNPC, kDialogObject);
        m.Put32(t.DiaChiDoiTuongVeThanh, kReturnObject);
    }

    void SetMounted(std::uint8_t onHorse) {
        // The mounted byte sits at OffTrenNgua inside the character object, where LenNgua and
        // XuongNgua read it.
        desk.Memory(pid).Put8(static_cast<std::uint64_t>(kCharacterObject) + t.OffTrenNgua, onHorse);
    }

    // Collects every post in order and flags any that went to a window other than the test's.
    std::vector<Msg> Posted() const {
        std::vector<Msg> out;
        for (const auto& p : desk.Posted()) {
            EXPECT_EQ(p.window, window);
            out.push_back({p.message, p.wParam, p.lParam});
        }
        return out;
    }

    // Widens a table address to the lParam type so expected lists can mix addresses and plain
    // values.
    static std::int64_t A(std::uint32_t address) { return address; }

    platform::sim::SimDesktop desk;
    // t is declared before game, so it is already bound when game's initializer uses it.
    const builds::BangDiaChiGame& t = builds::Edition2020().table;
    gameaccess::GameAccess game{desk, desk, builds::Edition2020(), t};
    platform::ProcessId pid = 0;
    platform::WindowId window;
    platform::ProcessHandle hpro;
};

TEST_F(HookCommandsTest, EverySenderPostsItsMessagesInOrder) {
    using namespace gameaccess;
    struct Case {
        const char* name;
        std::function<void()> send;
        std::vector<Msg> expected;
    };
    // Senders post their arguments first and the call code with its routine address last, except
    // HookClickDoiTuong, HookTaoDoi and the key posts. HookChonDongMenu posts the 1-based option
    // minus one (3 gives 2). HookLatBai posts n*65536+11, so 7 gives 458763. At 32768 that value
    // leaves the signed 32-bit range and nothing is posted. HookLenh14 posts a fixed 4 before its
    // argument. HookLenh37 posts no message carrying its 99.
    const Case cases[] = {
        {"HookLongMove",
         [&] { HookLongMove(game, window, 52909, 98119, 150); },
         {H(2, 52909), H(3, 98119), H(29, 150), H(30, A(t.DoiTuongLongMove)), H(4, A(t.HamLongMove))}},
        {"HookDiChuyen",
         [&] { HookDiChuyen(game, window, 100, -200, hpro); },
         {H(2, 100), H(3, -200), H(29, kCharacterObject), H(5, A(t.HamHanhDongNhanVat))}},
        {"HookClickDoiTuong", [&] { HookClickDoiTuong(game, window, 777, 12345); }, {H(2, 777), H(6, 12345)}},
        {"HookSkillDoiTuong",
         [&] { HookSkillDoiTuong(game, window, 55, 3 * 65536 + 101, 9); },
         {H(2, 55), H(3, 3 * 65536 + 101), H(29, 9), H(7, A(t.HamHanhDongNhanVat))}},
        {"HookSkillToaDo",
         [&] { HookSkillToaDo(game, window, 10, 20, 30, 40); },
         {H(2, 10), H(3, 20), H(8, 30), H(29, 40), H(9, A(t.HamHanhDongNhanVat))}},
        {"HookChonDongMenu 1",
         [&] { HookChonDongMenu(game, window, 1, hpro); },
         {H(2, kDialogObject), H(29, 0), H(10, A(t.HamChonDongMenu))}},
        {"HookChonDongMenu 3",
         [&] { HookChonDongMenu(game, window, 3, hpro); },
         {H(2, kDialogObject), H(29, 2), H(10, A(t.HamChonDongMenu))}},
        {"HookSuDungVatPham",
         [&] { HookSuDungVatPham(game, window, 1, 4); },
         {H(2, 1), H(29, 4), H(30, A(t.DoiTuongGiaoDien)), H(11, A(t.HamSuDungVatPham))}},
        {"HookLenh28",
         [&] { HookLenh28(game, window, 2, 3); },
         {H(2, 2), H(29, 3), H(30, A(t.DoiTuongGiaoDien)), H(28, A(t.HamLenh28))}},
        {"HookVeThanh",
         [&] { HookVeThanh(game, window, hpro); },
         {H(29, kReturnObject), H(12, A(t.HamVeThanhHoiSinh))}},
        {"HookHoiSinh",
         [&] { HookHoiSinh(game, window, hpro); },
         {H(29, kReturnObject), H(13, A(t.HamVeThanhHoiSinh))}},
        {"HookLenh14",
         [&] { HookLenh14(game, window, -2); },
         {H(2, 4), H(29, -2), H(30, A(t.DoiTuongGiaoDien)), H(14, A(t.HamLenh14))}},
        {"HookNgua",
         [&] { HookNgua(game, window, 5, hpro); },
         {H(2, 5), H(29, kCharacterObject), H(16, A(t.HamNgua))}},
        {"HookTaoDoi", [&] { HookTaoDoi(game, window, hpro); }, {H(20, kCharacterObject)}},
        {"HookLenh37",
         [&] { HookLenh37(game, window, 99); },
         {H(34, A(t.DoiTuongGiaoDien)), H(37, A(t.HamLenh37))}},
        {"HookLatBai 0",
         [&] { HookLatBai(game, window, 0); },
         {H(2, 11), H(29, A(t.DoiTuongGiaoDien)), H(39, A(t.HamLatBai))}},
        {"HookLatBai 7",
         [&] { HookLatBai(game, window, 7); },
         {H(2, 458763), H(29, A(t.DoiTuongGiaoDien)), H(39, A(t.HamLatBai))}},
        {"HookLatBai 32767",
         [&] { HookLatBai(game, window, 32767); },
         {H(2, 32767 * 65536 + 11), H(29, A(t.DoiTuongGiaoDien)), H(39, A(t.HamLatBai))}},
        {"HookLatBai 32768 overflows", [&] { HookLatBai(game, window, 32768); }, {}},
        {"HookLenh40",
         [&] { HookLenh40(game, window, 4242, hpro); },
         {H(2, 4242), H(3, A(t.DoiTuongGiaoDien)), H(40, A(t.HamLenh40))}},
        {"HookChuyenVatPham",
         [&] { HookChuyenVatPham(game, window, 2, 12, 8, 1, 5, 0, 0x02700000); },
         {H(29, 2), H(30, 8), H(31, 12), H(32, 1), H(33, 0), H(34, 5), H(2, 0x02700000),
          H(36, A(t.HamChuyenVatPham))}},
        {"HookChayScript ab",
         [&] { HookChayScript(game, window, "ab"); },
         {H(18, 0), H(17, 97), H(17, 65536 + 98), H(19, A(t.HamChayScript))}},
        {"HookChayScript empty",
         [&] { HookChayScript(game, window, ""); },
         {H(18, 0), H(19, A(t.HamChayScript))}},
        {"HookChayScript TCVN3 at index 2",
         [&] { HookChayScript(game, window, "xyà"_vn); },
         {H(18, 0), H(17, 120), H(17, 65536 + 121), H(17, 131253), H(19, A(t.HamChayScript))}},
        {"PostKeyDown Enter", [&] { PostKeyDown(game, window, 13); }, {{256, 13, 0x1C0001}}},
        {"PostKeyDown Esc", [&] { PostKeyDown(game, window, 27); }, {{256, 27, 0x1C0001}}},
        {"GoChat hi",
         [&] { GoChat(game, window, "hi"); },
         {{256, 13, 0x1C0001},
          {257, 13, 0x1C0001},
          {256, 40, 0x1C0001},
          {257, 40, 0x1C0001},
          {258, 104, 0},
          {258, 105, 0},
          {256, 13, 0x1C0001},
          {257, 13, 0x1C0001}}},
        {"GoChat TCVN3 byte",
         [&] { GoChat(game, window, "à"_vn); },
         {{256, 13, 0x1C0001},
          {257, 13, 0x1C0001},
          {256, 40, 0x1C0001},
          {257, 40, 0x1C0001},
          {258, 0xB5, 0},
          {256, 13, 0x1C0001},
          {257, 13, 0x1C0001}}},
    };
    // Clearing the posts before each case leaves only that sender's messages to compare.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.ClearPosted();
        c.send();
        EXPECT_EQ(Posted(), c.expected);
    }
}

// LenNgua posts the mount command (argument 5) only when the byte reads 0. XuongNgua posts the
// dismount command (argument 6) only when it reads 1, so 2 posts nothing.
TEST_F(HookCommandsTest, HorseCommandsPostOnlyWhenTheyChangeSomething) {
    const std::vector<Msg> mount = {H(2, 5), H(29, kCharacterObject), H(16, A(t.HamNgua))};
    const std::vector<Msg> dismount = {H(2, 6), H(29, kCharacterObject), H(16, A(t.HamNgua))};
    struct Case {
        const char* name;
        std::uint8_t onHorse;
        bool up;
        std::vector<Msg> expected;
    };
    const Case cases[] = {
        {"LenNgua on foot", 0, true, mount},       {"LenNgua mounted", 1, true, {}},
        {"XuongNgua mounted", 1, false, dismount}, {"XuongNgua on foot", 0, false, {}},
        {"XuongNgua other value", 2, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.ClearPosted();
        SetMounted(c.onHorse);
        if (c.up) {
            gameaccess::LenNgua(game, window, hpro);
        } else {
            gameaccess::XuongNgua(game, window, hpro);
        }
        EXPECT_EQ(Posted(), c.expected);
    }
}

TEST_F(HookCommandsTest, OverlongTextsPostNothing) {
    // HookChayScript posts each byte as index*65536+byte. At 32769 bytes the last index, 32768,
    // would leave the signed 32-bit range, so nothing at all is posted.
    gameaccess::HookChayScript(game, window, std::string(32769, 'a'));
    EXPECT_TRUE(desk.Posted().empty());
    // GoChat refuses 32768 bytes but accepts 32767.
    gameaccess::GoChat(game, window, std::string(32768, 'a'));
    EXPECT_TRUE(desk.Posted().empty());

    gameaccess::HookChayScript(game, window, std::string(32768, 'a'));
    // 32768 byte posts plus the opening code-18 post and the closing code-19 post. Index 32768 of
    // Posted() is therefore the last byte, 32767*65536+97.
    ASSERT_EQ(desk.Posted().size(), 32770u);
    EXPECT_EQ(desk.Posted()[32768].lParam, 32767 * 65536 + 97);
    EXPECT_EQ(desk.Posted().back().wParam, 19u);
    desk.ClearPosted();
    gameaccess::GoChat(game, window, std::string(32767, 'a'));
    // Besides one post per byte, GoChat adds two Enter down/up pairs and one key-40 pair.
    EXPECT_EQ(desk.Posted().size(), 32767u + 6u);
}

TEST_F(HookCommandsTest, ClosedWindowOrUnreadableClientStillPostsWithoutFailing) {
    // Reads that fail give 0: the command still goes out with 0 in the read slot.
    desk.ClearPosted();
    // With an empty handle the dialog object reads 0, and option 2 is still posted as 1.
    gameaccess::HookChonDongMenu(game, window, 2, platform::ProcessHandle{});
    EXPECT_EQ(Posted(), (std::vector<Msg>{H(2, 0), H(29, 1), H(10, A(t.HamChonDongMenu))}));
    desk.CloseWindow(window);
    desk.ClearPosted();
    // After the window closes, HookLongMove posts nothing and the call returns without failing.
    gameaccess::HookLongMove(game, window, 1, 2, 3);
    EXPECT_TRUE(desk.Posted().empty());
}

// ChatScriptLine wraps channel and message as Chat("...","..."). Double quotes become single
// quotes, bytes below 0x20 and 0x7F are dropped, and high bytes are kept. The control case is
// built with an explicit length of 10 so its embedded NUL is part of the input.
TEST(ScriptLine, SplicedTextsCannotEndTheirArgument) {
    struct Case {
        const char* name;
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "ZK: hi", "Chat(\"G\xC7n\",\"ZK: hi\")"},
        {"double quote", "a\"),Chat(\"x", "Chat(\"G\xC7n\",\"a'),Chat('x\")"},
        {"control bytes",
         std::string("a\r\nb\tc\x7F"
                     "d\0e",
                     10),
         "Chat(\"G\xC7n\",\"abcde\")"},
        {"TCVN3 kept", std::string("\xB5\xFE"), "Chat(\"G\xC7n\",\"\xB5\xFE\")"},
    };
    // Pins the _vn literal to the exact bytes the expected lines spell out.
    ASSERT_EQ(std::string("Gần"_vn), "G\xC7n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameaccess::ChatScriptLine("Gần"_vn, c.message), c.expected);
    }
    // The channel gets the same quote replacement as the message.
    EXPECT_EQ(gameaccess::ChatScriptLine("a\"b", "m"), "Chat(\"a'b\",\"m\")");
}

// Each backslash is doubled, so it cannot escape the closing quote. A line break after a backslash
// is dropped, leaving the doubled backslash.
TEST(ScriptLine, ABackslashIsDoubledSoItCannotEscapeTheClosingQuote) {
    struct Case {
        const char* name;
        std::string channel, message;
        std::string expected;
    };
    const Case cases[] = {
        {"a channel ending in a backslash", "A\\", ");Foo();--", "Chat(\"A\\\\\",\");Foo();--\")"},
        {"a backslash before a quote", "Gan", "\\\"", "Chat(\"Gan\",\"\\\\'\")"},
        {"two backslashes", "Gan", "a\\\\b", "Chat(\"Gan\",\"a\\\\\\\\b\")"},
        {"a backslash before a line break", "Gan", "a\\\nb", "Chat(\"Gan\",\"a\\\\b\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameaccess::ChatScriptLine(c.channel, c.message), c.expected);
    }
}

// Reads Chat("...","...") as the script does (a backslash escapes the byte after it, an unescaped
// double quote ends the string): the two arguments, or nothing when the line is not one such call.
std::optional<std::pair<std::string, std::string>> ParseChat(std::string_view line) {
    std::size_t at = 0;
    // Advances at only on a match, so a failed expect leaves the position unchanged.
    const auto expect = [&](std::string_view token) {
        if (line.substr(at, token.size()) != token) {
            return false;
        }
        at += token.size();
        return true;
    };
    // Reads from an opening quote up to the first unescaped quote. A backslash as the last byte,
    // or a missing closing quote, gives nothing.
    const auto quoted = [&]() -> std::optional<std::string> {
        if (!expect("\"")) {
            return std::nullopt;
        }
        std::string text;
        while (at < line.size()) {
            const char c = line[at++];
            if (c == '"') {
                return text;
            }
            if (c == '\\') {
                if (at == line.size()) {
                    return std::nullopt;
                }
                text.push_back(line[at++]);
            } else {
                text.push_back(c);
            }
        }
        return std::nullopt;
    };
    if (!expect("Chat(")) {
        return std::nullopt;
    }
    const auto channel = quoted();
    if (!channel || !expect(",")) {
        return std::nullopt;
    }
    const auto message = quoted();
    // Any bytes after the closing parenthesis mean the line is more than one call, so it is
    // rejected.
    if (!message || !expect(")") || at != line.size()) {
        return std::nullopt;
    }
    return std::pair{*channel, *message};
}

TEST(ScriptLine, NoTextOfTheseBytesEndsItsArgument) {
    // Every text of up to four bytes from the bytes that could end or escape an argument.
    const std::string alphabet = std::string("\\\"a),\n") + std::string(1, '\0');
    std::vector<std::string> texts = {""};
    // from and to bound the texts of the previous length, so each round extends only those. Four
    // rounds give 1+7+49+343+2401 = 2801 texts.
    for (std::size_t from = 0, length = 0; length < 4; ++length) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const char c : alphabet) {
                texts.push_back(texts[i] + c);
            }
        }
        from = to;
    }
    // What the script must read back: the text with double quotes as single quotes and without
    // its control bytes.
    const auto readBack = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c == '"') {
                out.push_back('\'');
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                out.push_back(c);
            }
        }
        return out;
    };
    for (const auto& text : texts) {
        for (const bool inChannel : {true, false}) {
            // Each text is tried once as the channel and once as the message, with a fixed partner
            // in the other argument.
            const std::string channel = inChannel ? text : "x";
            const std::string message = inChannel ? "y" : text;
            const auto parsed = ParseChat(gameaccess::ChatScriptLine(channel, message));
            ASSERT_TRUE(parsed.has_value())
                << testing::PrintToString(text) << (inChannel ? " as channel" : "");
            EXPECT_EQ(parsed->first, readBack(channel));
            EXPECT_EQ(parsed->second, readBack(message));
        }
    }
}

// RoutineOfHook names a routine, with its table name and address, only for Call codes. The loop
// checks that for every number from 0 to 45.
TEST(HookCodes, CallsNameTheirTableRoutine) {
    const auto& t = builds::Edition2023().table;
    EXPECT_EQ(gameaccess::RoutineOfHook(MaHook::CallHoiSinh, t)->address, t.HamVeThanhHoiSinh);
    EXPECT_EQ(gameaccess::RoutineOfHook(MaHook::CallSkillToaDo, t)->name, "HamHanhDongNhanVat");
    EXPECT_FALSE(gameaccess::RoutineOfHook(MaHook::Arg2, t));
    EXPECT_FALSE(gameaccess::RoutineOfHook(MaHook::ClickDoiTuong, t));
    for (std::uint32_t code = 0; code <= 45; ++code) {
        SCOPED_TRACE(code);
        const auto kind = gameaccess::KindOfHook(code);
        const bool isCall = kind == gameaccess::HookKind::Call;
        EXPECT_EQ(isCall, gameaccess::RoutineOfHook(static_cast<MaHook>(code), t).has_value());
    }
    // 1 and 15 are not codes, so KindOfHook has no kind for them.
    EXPECT_FALSE(gameaccess::KindOfHook(1));
    EXPECT_FALSE(gameaccess::KindOfHook(15));
    EXPECT_EQ(gameaccess::KindOfHook(17), gameaccess::HookKind::Text);
}

TEST(HookCodes, EveryNumberHasTheProtocolsKind) {
    using gameaccess::HookKind;
    // The protocol's table of codes, written out; every other number is no code.
    std::map<std::uint32_t, HookKind> expected;
    // Any number from 0 to 64 missing from this map must give no kind, so the loop also catches a
    // code added outside the protocol's table.
    for (const std::uint32_t code : {2, 3, 8, 29, 30, 31, 32, 33, 34}) {
        expected[code] = HookKind::Argument;
    }
    for (const std::uint32_t code : {4, 5, 7, 9, 10, 11, 12, 13, 14, 16, 19, 28, 36, 37, 39, 40}) {
        expected[code] = HookKind::Call;
    }
    expected[6] = HookKind::Direct;
    expected[20] = HookKind::Direct;
    expected[17] = HookKind::Text;
    expected[18] = HookKind::Text;
    for (std::uint32_t code = 0; code <= 64; ++code) {
        SCOPED_TRACE(code);
        const auto it = expected.find(code);
        EXPECT_EQ(gameaccess::KindOfHook(code),
                  it == expected.end() ? std::nullopt : std::optional<HookKind>(it->second));
    }
}

}  // namespace
