// The number-guessing game: one tick of the entry, the narrowing and the guess, for both editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/travel/travel_fixture.h"

namespace {

using namespace core::literals;
using traveltest::TravelFixture;
using Lines = std::vector<std::string>;

constexpr std::uint64_t kEsc = 27;
constexpr std::uint64_t kEnter = 13;

class GuessingGame : public TravelFixture {
  protected:
    void StartAtTheEnvoy() {
        Start(WorldOf({"/sim/guessing_world.scn"}, 100, 45600, 94600));
        desk.ClearPosted();
    }
    void Tick(std::int32_t timeAuto, std::uint8_t enable = 1) {
        record->FunctionCls().TimeAuto = timeAuto;
        GiaNhap().DoanSoThanhHoa(index, W(), P(), 0, enable);
        Pump();
    }
    settings::Fun2ZK& F() { return record->Fun2ZK(); }
    // The keys posted to the window since the last clear: typed characters as themselves,
    // "<Enter>" and "<Esc>" for the key-downs.
    std::string Keys() const {
        std::string keys;
        for (const auto& m : desk.Posted()) {
            if (m.window != W()) {
                continue;
            }
            if (m.message == platform::msg::kChar) {
                EXPECT_EQ(m.lParam, 0);
                keys.push_back(static_cast<char>(m.wParam));
            } else if (m.message == platform::msg::kKeyDown && m.wParam == kEnter) {
                EXPECT_EQ(m.lParam, 0x1C0001);
                keys += "<Enter>";
            } else if (m.message == platform::msg::kKeyDown && m.wParam == kEsc) {
                EXPECT_EQ(m.lParam, 0x1C0001);
                keys += "<Esc>";
            }
        }
        return keys;
    }
    // The guesses the game received, in order.
    std::vector<std::int64_t> Guesses() const {
        std::vector<std::int64_t> guesses;
        for (const auto& e : client->Client().Log()) {
            if (e.name == "guess") {
                guesses.push_back(e.value);
            }
        }
        return guesses;
    }
    void SetText(const char* entry, std::string_view text) {
        ASSERT_TRUE(client->Client().SetText(entry, text));
    }
};

TEST_P(GuessingGame, AsksTheEnvoyGuessesDownToTheHiddenNumberAndCollects) {
    StartAtTheEnvoy();
    random.fractions = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2};
    std::int32_t t = 1000;
    Tick(t);          // no game and no dialog: talk to the envoy
    Tick(t += 1000);  // its dialog: the game's option
    ASSERT_EQ(Guesses().size(), 0u);
    for (int i = 0; i < 7; ++i) {
        Tick(t += 1000);
    }
    // Each answer keeps the guess as the new bound: 1..51, 26..51, 26..39, 33..39, 36..39,
    // 36..38, and 37 with the last fraction.
    EXPECT_EQ(Guesses(), (std::vector<std::int64_t>{51, 26, 39, 33, 36, 38, 37}));
    EXPECT_EQ(client->Client().Guesses(), 7);
    EXPECT_EQ(F().NumThanhHoaChoice, 37);
    EXPECT_EQ(Keys(), "51<Enter>26<Enter>39<Enter>33<Enter>36<Enter>38<Enter>37<Enter>");
    const auto before = Commands(*client).size();
    // The right guess closed the game: the envoy is asked again, to collect, and the range reset.
    Tick(t += 1000);
    Tick(t += 1000);
    Lines after;
    for (auto c = Commands(*client).begin() + static_cast<std::ptrdiff_t>(before);
         c != Commands(*client).end(); ++c) {
        after.push_back(traveltest::Describe(*c));
    }
    EXPECT_EQ(after, (Lines{"talk 1101", "choose 1"}));
    EXPECT_EQ(F().NumThanhHoaMin, 1);
    EXPECT_EQ(F().NumThanhHoaMax, 100);
    EXPECT_EQ(random.reseeds, 0);  // the guess draws from the running source
}

TEST_P(GuessingGame, TheGuessLiesInTheRangeAndMayStepOnePastItsTop) {
    StartAtTheEnvoy();
    struct Case {
        std::int16_t min, max;
        double r;
        const char* answer;  // buffer 1 before the guess
        std::int16_t lastChoice;
        std::int16_t wantMin, wantMax, wantChoice;
    };
    const Case cases[] = {
        {50, 50, 0.0, "", 1, 50, 50, 50},
        {50, 50, 0.75, "", 1, 50, 50, 51},                     // rounds past Max
        {1, 100, 0.5, "Số này quá lớn rồi", 40, 1, 40, 21},    // 40 * 0.5 + 1 = 21
        {1, 100, 0.5, "Số này quá nhỏ rồi", 40, 40, 100, 70},  // 61 * 0.5 + 40 = 70.5, to even
        {120, 130, 0.0, "", 1, 100, 100, 100},                 // both bounds capped at 100
        {10, 20, 0.5, "Đã quá hạn", 15, 10, 20, 16},           // no answer: the range stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " r " + std::to_string(c.r));
        F().NumThanhHoaMin = c.min;
        F().NumThanhHoaMax = c.max;
        F().NumThanhHoaChoice = c.lastChoice;
        SetText("DiaChiHoiThoai1", core::tcvn3::FromUtf8(c.answer).value_or(""));
        random.fractions = {c.r};
        random.next = 0;
        desk.ClearPosted();
        GiaNhap().Doansobuoc1(index, W(), P());
        EXPECT_EQ(F().NumThanhHoaMin, c.wantMin);
        EXPECT_EQ(F().NumThanhHoaMax, c.wantMax);
        EXPECT_EQ(F().NumThanhHoaChoice, c.wantChoice);
        EXPECT_EQ(Keys(), std::to_string(c.wantChoice) + "<Enter>");
    }
}

TEST_P(GuessingGame, TheEntryStopsResetsAndPacesByTheGamesTexts) {
    StartAtTheEnvoy();
    // Disabled: nothing at all, not even the range repair.
    Tick(0, 0);
    EXPECT_EQ(F().NumThanhHoaMin, 0);
    EXPECT_EQ(Keys(), "");

    // Too many guesses: the range goes back to 1..100.
    F().NumThanhHoaMin = 30;
    F().NumThanhHoaMax = 40;
    SetText("DiaChiHoiThoai2", "Số lần đoán quá nhiều"_vn);
    SetText("DiaChiHoiThoai1", "quá lớn rồi"_vn);  // an answer: no new game is asked for
    const auto before = Commands(*client).size();
    Tick(1000);
    EXPECT_EQ(F().NumThanhHoaMin, 1);
    EXPECT_EQ(F().NumThanhHoaMax, 100);
    EXPECT_EQ(F().NumThanhHoaChoice, 1);
    EXPECT_EQ(Commands(*client).size(), before);

    // An answer on screen and no game open: a new game is asked for (the range reset) only on
    // multiples of 120000.
    SetText("DiaChiHoiThoai2", "");
    SetText("DiaChiHoiThoai1", "quá nhỏ rồi"_vn);
    struct Ask {
        std::int32_t timeAuto;
        std::int32_t min;
    };
    // 60000, 40000 and 24000 are the half, third and fifth of the period (met before an ask
    // opens a game).
    for (const Ask a :
         {Ask{60000, 30}, Ask{40000, 30}, Ask{24000, 30}, Ask{180000, 30}, Ask{120000, 1}, Ask{240000, 1}}) {
        SCOPED_TRACE(a.timeAuto);
        F().NumThanhHoaMin = 30;
        F().NumThanhHoaMax = 40;
        Tick(a.timeAuto);
        EXPECT_EQ(F().NumThanhHoaMin, a.min);
    }
    CloseDialog();

    // While a game is open, Esc only on multiples of 170000, then the guess.
    ASSERT_TRUE(client->Client().SetStatic("DiaChiThanhHoa", 1));
    SetText("DiaChiHoiThoai1", "");
    // 85000, 34000 and 10000 are the period's half, fifth and seventeenth.
    for (const std::int32_t t : {0, 170000, 340000, 1000, 17000, 85000, 169000, 171000, 34000, 10000}) {
        SCOPED_TRACE(t);
        desk.ClearPosted();
        random.fractions = {0.0};
        random.next = 0;
        F().NumThanhHoaMin = 1;
        F().NumThanhHoaMax = 100;
        Tick(t);
        EXPECT_EQ(Keys(), std::string(t % 170000 == 0 ? "<Esc>" : "") + "1<Enter>");
    }

    // The reward limit: from then on the entry is inert.
    SetText("DiaChiHoiThoai2", "Số lần nhận phần thưởng đã quá 3 lần"_vn);
    desk.ClearPosted();
    Tick(2000);
    EXPECT_EQ(F().NumThanhHoaDK, 1);
    EXPECT_EQ(Keys(), "1<Enter>");  // this tick still plays
    desk.ClearPosted();
    F().NumThanhHoaMin = 0;
    Tick(3000);
    EXPECT_EQ(Keys(), "");
    EXPECT_EQ(F().NumThanhHoaMin, 0);
}

TEST_P(GuessingGame, OnlyAnAnswerOpeningWithItsFourBytesHoldsTheNewGameBack) {
    StartAtTheEnvoy();
    struct Case {
        const char* answer;  // buffer 1, no game open, off the ask's period
        bool asks;
    };
    const Case cases[] = {
        {"uá nhỏ rồi", false}, {"quá lớn rồi", false},       {"uá mới", true}, {"quá", true},
        {"Quá lớn rồi", true}, {"Số này quá nhỏ rồi", true}, {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        SetText("DiaChiHoiThoai1", core::tcvn3::FromUtf8(c.answer).value_or(""));
        CloseDialog();
        F().NumThanhHoaMin = 30;
        F().NumThanhHoaMax = 40;
        const auto lines = Once(1000, [&] { GiaNhap().DoanSoThanhHoa(index, W(), P(), 0, 1); });
        EXPECT_EQ(lines, c.asks ? Lines{"talk 1101"} : Lines{});
        EXPECT_EQ(F().NumThanhHoaMin, c.asks ? 1 : 30);
    }
}

TEST_P(GuessingGame, TheEnvoyIsAskedByEachWholeTextInItsOrderAndTalkedToWithoutOne) {
    StartAtTheEnvoy();
    const core::GameText altar{"Thánh Hỏa Đàn"_vn}, flame{"nhận Ngọn Lửa Lam"_vn}, start{"Hãy bắt đầu đi"_vn},
        last{"Nhận phần thưởng lần trước"_vn}, leave{"Rời khỏi"_vn};
    struct Case {
        const char* name;
        std::uint8_t cachbuff;
        std::vector<core::GameText> options;  // none: no dialog open
        std::int32_t timeAuto;
        Lines want;
    };
    const Case cases[] = {
        {"new game: the altar", 1, traveltest::OptionFourOf(altar), 1000, {"choose 4"}},
        {"new game: the blue flame", 1, traveltest::OptionFourOf(flame), 1000, {"choose 4"}},
        {"new game: the start", 1, traveltest::OptionFourOf(start), 1000, {"choose 4"}},
        {"collect: the altar", 0, traveltest::OptionFourOf(altar), 1000, {"choose 4"}},
        {"collect: the blue flame", 0, traveltest::OptionFourOf(flame), 1000, {"choose 4"}},
        {"collect: the last reward", 0, traveltest::OptionFourOf(last), 1000, {"choose 4"}},
        {"new game: the altar first", 1, {start, flame, altar}, 1000, {"choose 3"}},
        {"new game: then the flame", 1, {start, flame}, 1000, {"choose 2"}},
        {"collect: the altar first", 0, {last, flame, altar}, 1000, {"choose 3"}},
        {"collect: then the flame", 0, {last, flame}, 1000, {"choose 2"}},
        {"new game: the last reward is not its text", 1, {leave, last}, 1000, {"talk 1101"}},
        {"collect: the start is not its text", 0, {leave, start}, 1000, {"talk 1101"}},
        {"no dialog: the envoy", 1, {}, 1000, {"talk 1101"}},
        {"the envoy off its 500 ms (half)", 1, {}, 250, {}},
        {"the envoy off its 500 ms (a fifth)", 1, {}, 100, {}},
        {"another kind only resets the range", 2, {altar}, 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.options.empty()) {
            CloseDialog();
        } else {
            Show({c.options.begin(), c.options.end()});
        }
        F().NumThanhHoaMin = 30;
        F().NumThanhHoaMax = 40;
        EXPECT_EQ(Once(c.timeAuto, [&] { GiaNhap().ChapNhanDoanSo(index, W(), P(), c.cachbuff); }), c.want);
        EXPECT_EQ(F().NumThanhHoaMin, 1);
        EXPECT_EQ(F().NumThanhHoaMax, 100);
    }
}

TEST_P(GuessingGame, AwayFromTheEnvoyItWalksThereEveryFiveSeconds) {
    Start(WorldOf({"/sim/guessing_world.scn"}, 100, 40000, 90000));
    Lines moves;
    for (const std::int32_t t : {1000, 2500, 5000, 6000, 10000}) {
        MoveTo(100, 40000, 90000);  // the long move lands by the envoy
        const auto before = Commands(*client).size();
        Tick(t);
        for (auto c = Commands(*client).begin() + static_cast<std::ptrdiff_t>(before);
             c != Commands(*client).end(); ++c) {
            const auto line = traveltest::Describe(*c);
            if (line.rfind("move", 0) == 0) {
                moves.push_back(std::to_string(t) + " " + line);
            }
        }
    }
    EXPECT_EQ(moves, (Lines{"5000 move 45583,94625@100", "10000 move 45583,94625@100"}));
}

TEST_P(GuessingGame, SendTextPostsOneCharacterPerByteAndNothingElse) {
    StartAtTheEnvoy();
    GiaNhap().SendText(W(), "");
    EXPECT_TRUE(desk.Posted().empty());
    GiaNhap().SendText(W(), "307");
    EXPECT_EQ(desk.Posted().size(), 3u);
    EXPECT_EQ(Keys(), "307");
}

QUORLIN_FOR_BOTH_EDITIONS(GuessingGame);

}  // namespace
