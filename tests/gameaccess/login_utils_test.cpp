/*
 * Drives the login, window, input, process and dialog helpers against a simulated desktop and game
 * client, checking both the values they return and what lands in the client. Each test builds its
 * own `ReaderFixture` from `InGame()`, so no client state carries from one test to the next.
 * Writes go through `SimValueWriter`, which records every `ValueWrite`, and clicks go through
 * `SimDesktopInput`, which records cursor moves. Tests then check both that record and what the
 * simulated client itself holds.
 */
#include "gameaccess/login_utils.h"

#include <gtest/gtest.h>

#include "gameaccess/character_readers.h"
#include "platform/sim/sim_desktop_input.h"
#include "platform/sim/sim_privileges.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_value_writer.h"
#include "tests/gameaccess/reader_fixture.h"

namespace {

using platform::sim::ValueWrite;
using testing_support::ReaderFixture;

// A character named Hero at (1000, 2000); the walking test below measures its moves from these
// numbers.
sim::Scenario InGame() {
    sim::Scenario s;
    s.character.name = "Hero";
    s.character.x = 1000;
    s.character.y = 2000;
    return s;
}

TEST(LoginScreen, StageAndServerChoiceField) {
    sim::Scenario s = InGame();
    s.login.stage = 3;
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    EXPECT_EQ(gameaccess::DocTrangThaiDangNhap(c), 3);
    EXPECT_EQ(gameaccess::DocDiaChiChonServer(c), f.Sim().Addresses().serverChoice);
    // A stage above 255 reads back as 255, so the reader clamps the stored value to one byte
    // instead of truncating it.
    f.Sim().Put32(c.table.DiaChiBuocDangNhap, 300);  // does not fit a byte: the largest stage
    EXPECT_EQ(gameaccess::DocTrangThaiDangNhap(c), 255);
}

TEST(LoginScreen, SetTopMostFollowsTheFlag) {
    ReaderFixture f(InGame());
    const auto w = f.Process().Window();
    gameaccess::SetTopMost(f.desk, w, true);
    EXPECT_TRUE(f.desk.IsTopMost(w));
    gameaccess::SetTopMost(f.desk, w, false);
    EXPECT_FALSE(f.desk.IsTopMost(w));
}

// Directions 0 to 7 pick fixed click points, and 8 picks one from the target. Checked case by
// case: x three below tx clicks right, three above clicks left. Within two of tx, y below ty
// clicks down, and y above or equal to ty clicks up.
TEST(DiChuyenHuong, WritesTheMoveFlagAndTheDirectionsPoint) {
    struct Case {
        const char* name;
        std::int32_t x, y, tx, ty, direction;
        std::int32_t expectX, expectY;  // -1: nothing written
    };
    // Directions outside 0 to 8, such as 9 or -1, write nothing at all.
    const Case cases[] = {
        {"right", 0, 0, 0, 0, 0, 990, 400},
        {"left", 0, 0, 0, 0, 1, 10, 400},
        {"up", 0, 0, 0, 0, 2, 500, 10},
        {"down", 0, 0, 0, 0, 3, 500, 800},
        {"up right", 0, 0, 0, 0, 4, 750, 200},
        {"down right", 0, 0, 0, 0, 5, 750, 600},
        {"up left", 0, 0, 0, 0, 6, 250, 200},
        {"down left", 0, 0, 0, 0, 7, 250, 600},
        {"toward: far left of the target", 97, 50, 100, 50, 8, 990, 400},
        {"toward: far right of the target", 103, 50, 100, 50, 8, 10, 400},
        {"toward: near x, below in y", 102, 40, 100, 50, 8, 500, 800},
        {"toward: near x, above in y", 98, 60, 100, 50, 8, 500, 10},
        {"toward: on the point", 100, 50, 100, 50, 8, 500, 10},
        {"direction 9", 0, 0, 0, 0, 9, -1, -1},
        {"negative direction", 0, 0, 0, 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderFixture f(InGame());
        platform::sim::SimValueWriter writer(f.desk);
        const auto& t = f.Sim().Table();
        const auto w = f.Process().Window();
        gameaccess::DiChuyenHuong(writer, t, w, c.x, c.y, c.tx, c.ty, c.direction);
        if (c.expectX < 0) {
            EXPECT_TRUE(writer.Writes().empty());
            continue;
        }
        // The order is checked too: the move flag goes first, then X, then Y.
        const std::vector<ValueWrite> expected = {
            {w, t.DiaChiCoClickDiChuyen, 1},
            {w, t.DiaChiClickX, static_cast<std::uint32_t>(c.expectX)},
            {w, t.DiaChiClickY, static_cast<std::uint32_t>(c.expectY)},
        };
        EXPECT_EQ(writer.Writes(), expected);
        // The write lands in the simulated client's memory, not only in the writer's record.
        EXPECT_EQ(f.Sim().Get32(t.DiaChiClickX), static_cast<std::uint32_t>(c.expectX));
    }
}

// While the move flag stays set, the simulated client moves the character; the flag is cleared by
// writing 0 to it.
TEST(DiChuyenHuong, TheClientWalksWhileTheMoveFlagIsSet) {
    ReaderFixture f(InGame());
    platform::sim::SimValueWriter writer(f.desk);
    const auto& t = f.Sim().Table();
    gameaccess::DiChuyenHuong(writer, t, f.Process().Window(), 0, 0, 0, 0, 0);
    f.desk.AdvanceTime(std::chrono::milliseconds(1000));
    const auto c = f.Client();
    // Direction 0 adds 100 to x over one second and leaves y unchanged.
    EXPECT_EQ(gameaccess::DocToaDoX(c), 1000 + 10 * 10);
    EXPECT_EQ(gameaccess::DocToaDoY(c), 2000);
    writer.WriteMem(f.Process().Window(), t.DiaChiCoClickDiChuyen, 0);  // the stop a follow writes
    f.desk.AdvanceTime(std::chrono::milliseconds(1000));
    // With the flag cleared, a further second leaves x where it stopped.
    EXPECT_EQ(gameaccess::DocToaDoX(c), 1100);
}

TEST(WriteMem, LandsInTheClientAndAGoneWindowChangesNothing) {
    ReaderFixture f(InGame());
    platform::sim::SimValueWriter writer(f.desk);
    const auto& t = f.Sim().Table();
    const auto w = f.Process().Window();
    writer.WriteMem(w, t.DiaChiMucTieu, 4242);
    writer.WriteMem(w, t.DiaChiMucTieuTheoSau, 77);
    // The simulated client sees the target and follow writes only after time advances.
    f.desk.AdvanceTime(std::chrono::milliseconds(100));
    EXPECT_EQ(f.Sim().TargetWrites(), (std::vector<std::int32_t>{4242}));
    EXPECT_EQ(f.Sim().FollowWrites(), (std::vector<std::int32_t>{77}));
    // The handle count is taken after the writes, so only handles opened by the later write are
    // compared.
    const auto handles = f.desk.OpenHandleCount();
    f.Process().End();
    writer.WriteMem(w, t.DiaChiMucTieu, 1);        // nothing to write to, nothing fails
    EXPECT_EQ(f.desk.OpenHandleCount(), handles);  // every write closes the handle it opened
}

TEST(MoTrangWeb, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case. A bare scheme, another scheme, no scheme, an
    // empty string or a leading blank all refuse to open.
    const Case cases[] = {
        {"http://volam2.zing.vn", true},
        {"https://example.com/a?b", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"http://", false},
        {"file:///C:/Windows/calc.exe", false},
        {"calc.exe", false},
        {"javascript:alert(1)", false},
        {"", false},
        {" http://x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        platform::sim::SimShell shell;
        EXPECT_EQ(gameaccess::MoTrangWeb(shell, c.url, 1), c.opens);
        EXPECT_EQ(shell.Opened().size(), c.opens ? 1u : 0u);
    }
    // Even a well-formed address returns false when the shell reports failure.
    platform::sim::SimShell refusing;
    refusing.SetSucceeds(false);
    EXPECT_FALSE(gameaccess::MoTrangWeb(refusing, "http://x.vn", 1));
}

TEST(ClickChuot, PostsTheClickAndPutsTheCursorBack) {
    struct Case {
        std::int32_t button;
        std::vector<std::uint32_t> messages;
        std::vector<std::uint64_t> wParams;
    };
    namespace msg = platform::msg;
    // Button 1 posts a left down and up, and button 2 a right down and up, each with wParam 1 or
    // 2. Any other button, such as 3, posts only the move.
    const Case cases[] = {
        {1, {msg::kMouseMove, msg::kLButtonDown, msg::kLButtonUp}, {0, 1, 0}},
        {2, {msg::kMouseMove, msg::kRButtonDown, msg::kRButtonUp}, {0, 2, 0}},
        {3, {msg::kMouseMove}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ReaderFixture f(InGame());
        platform::sim::SimDesktopInput input(f.desk);
        const auto w = f.Process().Window();
        input.PlaceWindow(w, {100, 200, 800, 600});
        input.PutCursor({5, 6});
        f.desk.ClearPosted();
        gameaccess::ClickChuot(f.desk, input, w, 30, 40, c.button);
        ASSERT_EQ(f.desk.Posted().size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(f.desk.Posted()[i].message, c.messages[i]);
            EXPECT_EQ(f.desk.Posted()[i].wParam, c.wParams[i]);
            // lParam packs y in the high 16 bits and x in the low, so (30, 40) gives 40 * 65536 +
            // 30.
            EXPECT_EQ(f.desk.Posted()[i].lParam, 40 * 65536 + 30);
        }
        using Kind = platform::sim::InputEvent::Kind;
        // The cursor goes to the window's corner plus the client point, (100 + 30, 200 + 40), and
        // then back to where it was.
        const std::vector<platform::sim::InputEvent> moves = {{Kind::CursorMoved, {130, 240}},
                                                              {Kind::CursorMoved, {5, 6}}};
        EXPECT_EQ(input.Events(), moves);
        EXPECT_EQ(input.Cursor(), (platform::ScreenPoint{5, 6}));
    }
}

TEST(TatGame, EndsTheProcessOfTheWindowOrOfThePid) {
    platform::sim::SimPrivileges privileges;
    {
        ReaderFixture f(InGame());
        const gameaccess::ProcessEnder ender{f.desk, f.desk, privileges};
        platform::ProcessId pid = 0;
        // Given pid 0 and a window, the pid of that window's process is written back into `pid`.
        EXPECT_TRUE(gameaccess::TatGame(ender, pid, f.Process().Window()));
        EXPECT_EQ(pid, f.Process().Pid());
        EXPECT_FALSE(f.desk.IsRunning(pid));
        // The pid of a process that has already ended, with no window, returns false.
        EXPECT_FALSE(gameaccess::TatGame(ender, pid, {}));  // already ended
    }
    {
        ReaderFixture f(InGame());
        // `privileges` outlives the first block, so the refusal set here applies only to the
        // second fixture.
        privileges.SetGranted(false);  // a user without the right still ends its own game
        const gameaccess::ProcessEnder ender{f.desk, f.desk, privileges};
        platform::ProcessId pid = f.Process().Pid();
        // With no window, the process is found by its pid alone.
        EXPECT_TRUE(gameaccess::TatGame(ender, pid, {}));
        EXPECT_FALSE(f.desk.IsRunning(f.Process().Pid()));
        platform::ProcessId none = 0;
        // Pid 0 with no window has nothing to end.
        EXPECT_FALSE(gameaccess::TatGame(ender, none, {}));
        EXPECT_EQ(f.desk.OpenHandleCount(), 1u);  // only the fixture's own handle stays open
    }
}

// The argument counts whole seconds. Zero or a negative value returns without advancing time.
TEST(Delay, WaitsWhileTimersRunAndZeroReturnsAtOnce) {
    platform::sim::SimDesktop desk;
    int ticks = 0;
    desk.StartTimer(std::chrono::milliseconds(500), [&] { ++ticks; });
    gameaccess::Delay(desk, 0);
    EXPECT_EQ(desk.NowMs(), 0u);
    gameaccess::Delay(desk, -1);
    EXPECT_EQ(desk.NowMs(), 0u);
    // Two seconds advance the clock by 2000 ms, so the 500 ms timer fires 4 times on the way.
    gameaccess::Delay(desk, 2);
    EXPECT_EQ(desk.NowMs(), 2000u);
    EXPECT_EQ(ticks, 4);
}

TEST(ThanhHoaDan, TextBuffersByKind) {
    sim::Scenario s = InGame();
    // The static holds 0, yet the dialog pointer reads nonzero, so it is taken from elsewhere than
    // this static.
    s.statics = {{"DiaChiHoiThoai1", 0}};
    s.texts = {{"DiaChiHoiThoai1", "Doan so 42"}, {"DiaChiHoiThoai2", "Chuc mung"}};
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    EXPECT_NE(gameaccess::DocConTroDoiThoai(c), 0);
    EXPECT_EQ(gameaccess::DocChuoiDoiThoai(c, 100, 1), "Doan so 42");
    // A length of 4 cuts the text to its first four characters.
    EXPECT_EQ(gameaccess::DocChuoiDoiThoai(c, 4, 1), "Doan");
    EXPECT_EQ(gameaccess::DocChuoiDoiThoai(c, 100, 2), "Chuc mung");
    // Kind 0 reads an empty string.
    EXPECT_EQ(gameaccess::DocChuoiDoiThoai(c, 100, 0), "");
    EXPECT_TRUE(gameaccess::KiemTraChuoiDoiThoai("so 42", c, 1));
    // The check's kinds do not follow the reader's: kind 0 finds text held in the second buffer.
    // The match is case-sensitive.
    EXPECT_TRUE(gameaccess::KiemTraChuoiDoiThoai("mung", c, 0));
    EXPECT_FALSE(gameaccess::KiemTraChuoiDoiThoai("mung", c, 2));  // kind 2 reads nothing
    EXPECT_FALSE(gameaccess::KiemTraChuoiDoiThoai("SO 42", c, 1));
}

// Only an item in place 1 whose `second` is 12 and whose long name is not blank counts. Each decoy
// fails one of these three tests, so the value read is the match's 9850.
TEST(ModuleDeSau, FlagCountAndTheFirstMatchingItem) {
    sim::Scenario s = InGame();
    s.wormCount = 40000;
    sim::SimItem wrongPlace;
    wrongPlace.cell = 1;
    wrongPlace.index = 1;
    wrongPlace.place = 2;
    wrongPlace.second = 12;
    wrongPlace.longName = "Sau";
    wrongPlace.value24 = 1;
    sim::SimItem wrongCell = wrongPlace;
    wrongCell.cell = 2;
    wrongCell.index = 2;
    wrongCell.place = 1;
    wrongCell.second = 11;
    wrongCell.value24 = 2;
    sim::SimItem blank = wrongCell;
    blank.cell = 3;
    blank.index = 3;
    blank.second = 12;
    blank.longName = "   ";
    blank.value24 = 3;
    sim::SimItem match = blank;
    match.cell = 4;
    match.index = 4;
    match.longName = "Sau tam";
    match.value24 = 9850;
    s.items = {wrongPlace, wrongCell, blank, match};
    ReaderFixture f(std::move(s));
    const auto c = f.Client();
    EXPECT_EQ(gameaccess::DocCoDeSau(c), 1);
    // A count of 40000 reads as 32767, the largest signed 16-bit value.
    EXPECT_EQ(gameaccess::DocSoDeSau(c), 32767);  // clamped into 16 bits
    EXPECT_EQ(gameaccess::DocGiaTriItemDeSau(c), 9850);
    EXPECT_TRUE(gameaccess::CoItemDeSau(c));

    // A client built on an empty process handle reads 0 and finds no item.
    const gameaccess::GameClient none{f.desk, platform::ProcessHandle{}, c.edition, c.table};
    EXPECT_EQ(gameaccess::DocGiaTriItemDeSau(none), 0);
    EXPECT_FALSE(gameaccess::CoItemDeSau(none));
}

}  // namespace
