// The exact messages every hook sender posts, in order, as the simulated desktop records them.
#include "gameaccess/hook_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_desktop.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;

struct Msg {
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
    bool operator==(const Msg&) const = default;
};

void PrintTo(const Msg& m, std::ostream* os) {
    *os << "(" << m.message << ", " << m.wParam << ", " << m.lParam << ")";
}

Msg H(MaHook code, std::int64_t value) {
    return {gameaccess::HookMessage, static_cast<std::uint32_t>(code), value};
}

constexpr std::int64_t kCharacterObject = 0x02345678 + 28;
constexpr std::int64_t kDialogObject = 0x02500000;
constexpr std::int64_t kReturnObject = 0x02600000;

class HookCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        pid = desk.StartProcess("so2game.exe");
        window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
        hpro = desk.Open(pid, platform::kProcessAllAccess);
        // BlockNV chain: root -> +20 -> +12 -> +28, then 28 bytes in.
        auto& m = desk.Memory(pid);
        m.Put32(t.DiaChiGocBlockNV, 0x02100000);
        m.Put32(0x02100000 + 20, 0x02200000);
        m.Put32(0x02200000 + 12, 0x02300000);
        m.Put32(0x02300000 + 28, 0x02345678);
        m.Put32(t.DiaChiMenuNPC, kDialogObject);
        m.Put32(t.DiaChiDoiTuongVeThanh, kReturnObject);
    }

    void SetMounted(std::uint8_t onHorse) {
        desk.Memory(pid).Put8(static_cast<std::uint64_t>(kCharacterObject) + t.OffTrenNgua, onHorse);
    }

    std::vector<Msg> Posted() const {
        std::vector<Msg> out;
        for (const auto& p : desk.Posted()) {
            EXPECT_EQ(p.window, window);
            out.push_back({p.message, p.wParam, p.lParam});
        }
        return out;
    }

    static std::int64_t A(std::uint32_t address) { return address; }

    platform::sim::SimDesktop desk;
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
    const Case cases[] = {
        {"HookLongMove",
         [&] { HookLongMove(game, window, 52909, 98119, 150); },
         {H(MaHook::Arg2, 52909), H(MaHook::Arg3, 98119), H(MaHook::Arg29, 150),
          H(MaHook::Arg30, A(t.DoiTuongLongMove)), H(MaHook::CallLongMove, A(t.HamLongMove))}},
        {"HookDiChuyen",
         [&] { HookDiChuyen(game, window, 100, -200, hpro); },
         {H(MaHook::Arg2, 100), H(MaHook::Arg3, -200), H(MaHook::Arg29, kCharacterObject),
          H(MaHook::CallDiChuyen, A(t.HamHanhDongNhanVat))}},
        {"HookClickDoiTuong",
         [&] { HookClickDoiTuong(game, window, 777, 12345); },
         {H(MaHook::Arg2, 777), H(MaHook::ClickDoiTuong, 12345)}},
        {"HookSkillDoiTuong",
         [&] { HookSkillDoiTuong(game, window, 55, 3 * 65536 + 101, 9); },
         {H(MaHook::Arg2, 55), H(MaHook::Arg3, 3 * 65536 + 101), H(MaHook::Arg29, 9),
          H(MaHook::CallSkillDoiTuong, A(t.HamHanhDongNhanVat))}},
        {"HookSkillToaDo",
         [&] { HookSkillToaDo(game, window, 10, 20, 30, 40); },
         {H(MaHook::Arg2, 10), H(MaHook::Arg3, 20), H(MaHook::SkillArg, 30), H(MaHook::Arg29, 40),
          H(MaHook::CallSkillToaDo, A(t.HamHanhDongNhanVat))}},
        {"HookChonDongMenu 1",
         [&] { HookChonDongMenu(game, window, 1, hpro); },
         {H(MaHook::Arg2, kDialogObject), H(MaHook::Arg29, 0),
          H(MaHook::CallChonDongMenu, A(t.HamChonDongMenu))}},
        {"HookChonDongMenu 3",
         [&] { HookChonDongMenu(game, window, 3, hpro); },
         {H(MaHook::Arg2, kDialogObject), H(MaHook::Arg29, 2),
          H(MaHook::CallChonDongMenu, A(t.HamChonDongMenu))}},
        {"HookSuDungVatPham",
         [&] { HookSuDungVatPham(game, window, 1, 4); },
         {H(MaHook::Arg2, 1), H(MaHook::Arg29, 4), H(MaHook::Arg30, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallSuDungVatPham, A(t.HamSuDungVatPham))}},
        {"HookLenh28",
         [&] { HookLenh28(game, window, 2, 3); },
         {H(MaHook::Arg2, 2), H(MaHook::Arg29, 3), H(MaHook::Arg30, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLenh28, A(t.HamLenh28))}},
        {"HookVeThanh",
         [&] { HookVeThanh(game, window, hpro); },
         {H(MaHook::Arg29, kReturnObject), H(MaHook::CallVeThanh, A(t.HamVeThanhHoiSinh))}},
        {"HookHoiSinh",
         [&] { HookHoiSinh(game, window, hpro); },
         {H(MaHook::Arg29, kReturnObject), H(MaHook::CallHoiSinh, A(t.HamVeThanhHoiSinh))}},
        {"HookLenh14",
         [&] { HookLenh14(game, window, -2); },
         {H(MaHook::Arg2, 4), H(MaHook::Arg29, -2), H(MaHook::Arg30, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLenh14, A(t.HamLenh14))}},
        {"HookNgua",
         [&] { HookNgua(game, window, 5, hpro); },
         {H(MaHook::Arg2, 5), H(MaHook::Arg29, kCharacterObject), H(MaHook::CallNgua, A(t.HamNgua))}},
        {"HookTaoDoi", [&] { HookTaoDoi(game, window, hpro); }, {H(MaHook::TaoDoi, kCharacterObject)}},
        {"HookLenh37",
         [&] { HookLenh37(game, window, 99); },
         {H(MaHook::Arg34, A(t.DoiTuongGiaoDien)), H(MaHook::CallLenh37, A(t.HamLenh37))}},
        {"HookLatBai 0",
         [&] { HookLatBai(game, window, 0); },
         {H(MaHook::Arg2, 11), H(MaHook::Arg29, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLatBai, A(t.HamLatBai))}},
        {"HookLatBai 7",
         [&] { HookLatBai(game, window, 7); },
         {H(MaHook::Arg2, 458763), H(MaHook::Arg29, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLatBai, A(t.HamLatBai))}},
        {"HookLatBai 32767",
         [&] { HookLatBai(game, window, 32767); },
         {H(MaHook::Arg2, 32767 * 65536 + 11), H(MaHook::Arg29, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLatBai, A(t.HamLatBai))}},
        {"HookLatBai 32768 overflows", [&] { HookLatBai(game, window, 32768); }, {}},
        {"HookLenh40",
         [&] { HookLenh40(game, window, 4242, hpro); },
         {H(MaHook::Arg2, 4242), H(MaHook::Arg3, A(t.DoiTuongGiaoDien)),
          H(MaHook::CallLenh40, A(t.HamLenh40))}},
        {"HookChuyenVatPham",
         [&] { HookChuyenVatPham(game, window, 2, 12, 8, 1, 5, 0, 0x02700000); },
         {H(MaHook::Arg29, 2), H(MaHook::Arg30, 8), H(MaHook::Arg31, 12), H(MaHook::Arg32, 1),
          H(MaHook::Arg33, 0), H(MaHook::Arg34, 5), H(MaHook::Arg2, 0x02700000),
          H(MaHook::CallChuyenVatPham, A(t.HamChuyenVatPham))}},
        {"HookChayScript ab",
         [&] { HookChayScript(game, window, "ab"); },
         {H(MaHook::TextStart, 0), H(MaHook::TextChar, 97), H(MaHook::TextChar, 65536 + 98),
          H(MaHook::CallChayScript, A(t.HamChayScript))}},
        {"HookChayScript empty",
         [&] { HookChayScript(game, window, ""); },
         {H(MaHook::TextStart, 0), H(MaHook::CallChayScript, A(t.HamChayScript))}},
        {"HookChayScript TCVN3 at index 2",
         [&] { HookChayScript(game, window, "xyà"_vn); },
         {H(MaHook::TextStart, 0), H(MaHook::TextChar, 120), H(MaHook::TextChar, 65536 + 121),
          H(MaHook::TextChar, 131253), H(MaHook::CallChayScript, A(t.HamChayScript))}},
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.ClearPosted();
        c.send();
        EXPECT_EQ(Posted(), c.expected);
    }
}

TEST_F(HookCommandsTest, HorseCommandsPostOnlyWhenTheyChangeSomething) {
    const std::vector<Msg> mount = {H(MaHook::Arg2, 5), H(MaHook::Arg29, kCharacterObject),
                                    H(MaHook::CallNgua, A(t.HamNgua))};
    const std::vector<Msg> dismount = {H(MaHook::Arg2, 6), H(MaHook::Arg29, kCharacterObject),
                                       H(MaHook::CallNgua, A(t.HamNgua))};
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
    gameaccess::HookChayScript(game, window, std::string(32769, 'a'));
    EXPECT_TRUE(desk.Posted().empty());
    gameaccess::GoChat(game, window, std::string(32768, 'a'));
    EXPECT_TRUE(desk.Posted().empty());

    gameaccess::HookChayScript(game, window, std::string(32768, 'a'));
    ASSERT_EQ(desk.Posted().size(), 32770u);
    EXPECT_EQ(desk.Posted()[32768].lParam, 32767 * 65536 + 97);
    EXPECT_EQ(desk.Posted().back().wParam, static_cast<std::uint32_t>(MaHook::CallChayScript));
    desk.ClearPosted();
    gameaccess::GoChat(game, window, std::string(32767, 'a'));
    EXPECT_EQ(desk.Posted().size(), 32767u + 6u);
}

TEST_F(HookCommandsTest, ClosedWindowOrUnreadableClientStillPostsWithoutFailing) {
    // Reads that fail give 0: the command still goes out with 0 in the read slot.
    desk.ClearPosted();
    gameaccess::HookChonDongMenu(game, window, 2, platform::ProcessHandle{});
    EXPECT_EQ(Posted(), (std::vector<Msg>{H(MaHook::Arg2, 0), H(MaHook::Arg29, 1),
                                          H(MaHook::CallChonDongMenu, A(t.HamChonDongMenu))}));
    desk.CloseWindow(window);
    desk.ClearPosted();
    gameaccess::HookLongMove(game, window, 1, 2, 3);
    EXPECT_TRUE(desk.Posted().empty());
}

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
    ASSERT_EQ(std::string("Gần"_vn), "G\xC7n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameaccess::ChatScriptLine("Gần"_vn, c.message), c.expected);
    }
    EXPECT_EQ(gameaccess::ChatScriptLine("a\"b", "m"), "Chat(\"a'b\",\"m\")");
}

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
    EXPECT_FALSE(gameaccess::KindOfHook(1));
    EXPECT_FALSE(gameaccess::KindOfHook(15));
    EXPECT_EQ(gameaccess::KindOfHook(17), gameaccess::HookKind::Text);
}

}  // namespace
