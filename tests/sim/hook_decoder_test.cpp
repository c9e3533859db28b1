// The simulated client's hook decoder against the real senders: what they post decodes into
// exactly the command, arguments and text that were meant.
#include "sim/hook_decoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_desktop.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;
using Args = std::vector<std::pair<std::uint32_t, std::int32_t>>;

// The value written at DiaChiMenuNPC is the one the "choose option" case expects as argument 2, so
// that sender reads it from this memory through hpro.
class HookDecoderTest : public testing::Test {
  protected:
    void SetUp() override {
        pid = desk.StartProcess("so2game.exe");
        window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
        hpro = desk.Open(pid, platform::kProcessAllAccess);
        desk.Memory(pid).Put32(t.DiaChiMenuNPC, 0x02500000);
    }

    // Everything posted so far, through the decoder.
    std::vector<sim::HookCall> Decode() {
        std::vector<sim::HookCall> out;
        for (const auto& p : desk.Posted()) {
            EXPECT_EQ(p.message, gameaccess::HookMessage);
            if (auto call = decoder.Feed(p.wParam, p.lParam)) {
                out.push_back(*call);
            }
        }
        desk.ClearPosted();
        return out;
    }

    platform::sim::SimDesktop desk;
    const builds::BangDiaChiGame& t = builds::Edition2023().table;
    gameaccess::GameAccess game{desk, desk, builds::Edition2023(), t};
    sim::HookDecoder decoder{t};
    platform::ProcessId pid = 0;
    platform::WindowId window;
    platform::ProcessHandle hpro;
};

// Arguments come back as (index, value) pairs in the order they were posted, and routine names the
// table entry matched. Option 3 arrives as 2 in argument 29. The click call has no routine name.
// In the script case, ChatGan wraps the text in a Chat call and turns the double quotes inside it
// into single quotes.
TEST_F(HookDecoderTest, SendersDecodeToTheirCommands) {
    using namespace gameaccess;
    struct Case {
        const char* name;
        std::function<void()> send;
        MaHook code;
        std::string routine;
        Args args;
        core::GameText text;
    };
    // Converted once so it matches the signed argument values the decoder reports.
    const auto giaoDien = static_cast<std::int32_t>(t.DoiTuongGiaoDien);
    const Case cases[] = {
        {"long move",
         [&] { HookLongMove(game, window, 52909, 98119, 150); },
         MaHook::CallLongMove,
         "HamLongMove",
         {{2, 52909}, {3, 98119}, {29, 150}, {30, static_cast<std::int32_t>(t.DoiTuongLongMove)}},
         ""},
        {"choose option 3",
         [&] { HookChonDongMenu(game, window, 3, hpro); },
         MaHook::CallChonDongMenu,
         "HamChonDongMenu",
         {{2, 0x02500000}, {29, 2}},
         ""},
        {"click object",
         [&] { HookClickDoiTuong(game, window, 77, 5); },
         MaHook::ClickDoiTuong,
         "",
         {{2, 77}},
         ""},
        {"move item",
         [&] { HookChuyenVatPham(game, window, 2, 12, 8, 1, 5, 0, 0x02700000); },
         MaHook::CallChuyenVatPham,
         "HamChuyenVatPham",
         {{29, 2}, {30, 8}, {31, 12}, {32, 1}, {33, 0}, {34, 5}, {2, 0x02700000}},
         ""},
        {"flip card",
         [&] { HookLatBai(game, window, 7); },
         MaHook::CallLatBai,
         "HamLatBai",
         {{2, 458763}, {29, giaoDien}},
         ""},
        {"script",
         [&] { ChatGan(game, window, "ZK: \"à\""_vn); },
         MaHook::CallChayScript,
         "HamChayScript",
         {},
         std::string("Chat(\"Gần\",\"ZK: 'à'\")"_vn)},
        {"empty script",
         [&] { HookChayScript(game, window, ""); },
         MaHook::CallChayScript,
         "HamChayScript",
         {},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        const auto calls = Decode();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].code, c.code);
        EXPECT_EQ(calls[0].routine, c.routine);
        EXPECT_EQ(calls[0].args, c.args);
        EXPECT_EQ(calls[0].text, c.text);
    }
    // No case left a post the decoder refused.
    EXPECT_EQ(decoder.Dropped(), 0u);
}

// Three calls in a row each carry only their own arguments: the script has none, and VeThanh has
// only 29=0. FormatHookCall writes code, routine, index=value pairs in posted order, then value=
// with the address. The script call shows text= instead.
TEST_F(HookDecoderTest, CommandsInARowKeepTheirOwnArguments) {
    gameaccess::HookLongMove(game, window, 1, 2, 3);
    gameaccess::HookChayScript(game, window, "ab");
    gameaccess::HookVeThanh(game, window, hpro);
    const auto calls = Decode();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].ArgOr0(29), 3);
    EXPECT_EQ(calls[1].text, "ab");
    EXPECT_TRUE(calls[1].args.empty());
    EXPECT_EQ(calls[2].code, MaHook::CallVeThanh);
    EXPECT_EQ(calls[2].args, (Args{{29, 0}}));
    EXPECT_EQ(sim::FormatHookCall(calls[0]),
              "4 HamLongMove 2=1 3=2 29=3 30=" + std::to_string(t.DoiTuongLongMove) +
                  " value=" + std::to_string(t.HamLongMove));
    EXPECT_EQ(sim::FormatHookCall(calls[1]), "19 HamChayScript text=ab");
}

// Each case first feeds argument 2=99, then the bad post must yield nothing and raise Dropped by
// exactly one. The bad posts cover a wrong address, the horse routine under code 12, unknown
// codes, a code past 32 bits, and a text byte that is over 0xFF or negative.
TEST_F(HookDecoderTest, WrongAddressesAndStrayPostsAreDropped) {
    struct Case {
        const char* name;
        std::uint64_t wParam;
        std::int64_t lParam;
    };
    const Case cases[] = {
        {"call with another address", 4, static_cast<std::int64_t>(t.HamLongMove) + 1},
        {"call 12 with the horse routine", 12, t.HamNgua},
        {"unknown code 1", 1, 0},
        {"unknown code 15", 15, 0},
        {"code beyond 32 bits", 0x100000004ull, t.HamLongMove},
        {"text character above a byte", 17, 0x100},
        {"negative text post", 17, -1},
    };
    std::size_t dropped = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The argument post itself is accepted, so only the bad post adds to Dropped.
        decoder.Feed(2, 99);  // an argument that the dropped post must not pass on
        EXPECT_FALSE(decoder.Feed(c.wParam, c.lParam));
        EXPECT_EQ(decoder.Dropped(), ++dropped);
    }
    // A call with the right address after a dropped call sees only its own arguments.
    decoder.Feed(4, static_cast<std::int64_t>(t.HamLongMove) + 1);
    const auto call = decoder.Feed(12, t.HamVeThanhHoiSinh);
    ASSERT_TRUE(call);
    EXPECT_TRUE(call->args.empty());
}

// Code 18 starts a text, and each 17 post carries index * 65536 + byte. So 'c' lands at 2, 'a' at
// 0 and 'b' at 1, and the text reads "abc" whatever the arrival order. Code 19 with HamChayScript
// completes it.
TEST_F(HookDecoderTest, TextPostsAreKeptByIndex) {
    decoder.Feed(18, 0);
    decoder.Feed(17, 65536 * 2 + 'c');
    decoder.Feed(17, 'a');
    decoder.Feed(17, 65536 + 'b');
    const auto call = decoder.Feed(19, t.HamChayScript);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->text, "abc");
    // A new start forgets a text that was never run.
    decoder.Feed(17, 'x');
    // A new start after 'x' clears it, so the run that follows has empty text.
    decoder.Feed(18, 0);
    EXPECT_EQ(decoder.Feed(19, t.HamChayScript)->text, "");
}

}  // namespace
