/*
 * Tests the automatic re-login against a simulated client and desktop, once for each edition.
 * AttachWithAccount attaches a character whose list row holds an account with id, password,
 * server, character number and auto-login set. Each test disconnects the client into a login stage
 * and sets the start-up gate KhoiDongXong. It then drives AutoReconect, either by advancing
 * simulated time or by calling it directly. Checks cover the posted Enter keys, the value writes,
 * the system clicks and the topmost state. StepTrail wraps the desktop, writer and input so that
 * the steps of one call are logged in order.
 */
#include <gtest/gtest.h>

#include "tests/automation/combat_fixture.h"

using namespace std::chrono_literals;

namespace {

class ReLoginTest : public combattest::EditionCombatFixture {
  protected:
    // The window fills 0..800 by 0..600 and the cursor sits at 400,300 inside it. The click steps
    // depend on this, because they only click while the cursor is over the game window.
    sim::SimClientProcess& AttachWithAccount() {
        auto s = combattest::Character("Hero", 1000, 1000);
        s.login = {1, 2, "acc-id", "pw-secret", 1};
        account.tkiddangnhap = "acc-id";
        account.tkmatkhau = "pw-secret";
        account.tkserver = 2;
        account.tknhanvatso = 1;
        account.tkautologin = 1;
        // The row refresh loads the account file once the name shows; here the file holds `account`.
        context->loadDangNhap = [this](int row, std::string_view) {
            if (auto c = list->Item(row)) {
                c->Vabotaikhoan() = account;
            }
        };
        auto& client = Attach(s);
        input.PlaceWindow(client.Window(), {0, 0, 800, 600});
        input.PutCursor({400, 300});
        return client;
    }

    // Walks the posted messages from index `from` onward and fails the test on any character
    // message. Every key message must carry key code 13 and the same fixed lParam. Returns the key
    // messages as "down"/"up" in the order they were posted.
    std::vector<std::string> KeysSince(std::size_t from) const {
        std::vector<std::string> keys;
        for (std::size_t k = from; k < desk.Posted().size(); ++k) {
            const auto& m = desk.Posted()[k];
            EXPECT_NE(m.message, platform::msg::kChar);  // nothing is typed: the fields are written
            if (m.message == platform::msg::kKeyDown || m.message == platform::msg::kKeyUp) {
                EXPECT_EQ(m.wParam, 13u);
                EXPECT_EQ(m.lParam, 1835009);
                keys.push_back(m.message == platform::msg::kKeyDown ? "down" : "up");
            }
        }
        return keys;
    }

    // Holds what the row refresh loads into the list item. A test that changes the account must
    // change both this and the item's copy.
    settings::Vabotaikhoan account;
};

// The client starts in stage 3. With the gate closed, five simulated seconds pass with no keys and
// no writes. With the gate open, each one-second tick moves it one stage, 3→2→0→1.
TEST_P(ReLoginTest, LogsBackInAfterTheStartUpGate) {
    auto& client = AttachWithAccount();
    ASSERT_EQ(list->Item(1)->Vabotaikhoan().tkautologin, 1);
    client.Client().Disconnect(3);
    const auto posted = desk.Posted().size();
    writer.ClearWrites();
    desk.AdvanceTime(5000ms);
    EXPECT_EQ(client.Client().LoginStage(), 3);  // nothing before the gate opens
    EXPECT_TRUE(KeysSince(posted).empty());
    EXPECT_TRUE(writer.Writes().empty());

    context->KhoiDongXong = 1;
    std::vector<int> stages;
    // Stops after at most six ticks, or as soon as stage 1 (in the game) is reached.
    for (int s = 0; s < 6 && client.Client().LoginStage() != 1; ++s) {
        desk.AdvanceTime(1000ms);
        stages.push_back(client.Client().LoginStage());
    }
    EXPECT_EQ(client.Client().LoginStage(), 1);
    EXPECT_EQ(stages, (std::vector<int>{2, 0, 1}));
    // Server choice then Enter; id, password, Enter; click point, Enter, number, Enter down and up.
    EXPECT_EQ(KeysSince(posted), (std::vector<std::string>{"down", "down", "down", "down", "up"}));
    const auto& t = table;
    EXPECT_EQ(WritesAt(t.DiaChiClickX), std::vector<std::uint32_t>{500});
    EXPECT_EQ(WritesAt(t.DiaChiClickY), std::vector<std::uint32_t>{420});
    EXPECT_EQ(WritesAt(t.DiaChiNhanVatSo), std::vector<std::uint32_t>{1});
    // The four writes are the server choice 2, then ClickX 500, ClickY 420 and NhanVatSo 1.
    ASSERT_EQ(writer.Writes().size(), 4u);
    EXPECT_EQ(writer.Writes()[0].value, 2u);  // the server choice, first
    EXPECT_EQ(input.Events().size(), 1u);     // one click, with the cursor over the game
    // Character selection clears topmost again once its steps are done.
    EXPECT_FALSE(desk.IsTopMost(client.Window()));

    // In the game again: nothing more happens.
    const auto after = desk.Posted().size();
    writer.ClearWrites();
    desk.AdvanceTime(3000ms);
    EXPECT_TRUE(KeysSince(after).empty());
    EXPECT_TRUE(writer.Writes().empty());
    // The name read back after re-entry is still the attached character's.
    EXPECT_EQ(list->Item(1)->NampPlr, "Hero");
}

// Each row checks one direct call in a fixed stage. The login form posts one Enter down with no
// value writes. Server choice posts one Enter down with one write. Character selection posts two
// downs and an up, with three writes and one click. Stages 1 and 9, enable 0 and a closed gate do
// nothing.
TEST_P(ReLoginTest, EachStageActsOnceATickWhileItLasts) {
    struct Case {
        const char* name;
        std::uint8_t stage;
        std::uint8_t enable;
        std::int32_t gate;
        std::vector<std::string> keys;
        std::size_t writes;
        std::size_t clicks;
    };
    const Case cases[] = {
        {"login form", 2, 1, 1, {"down"}, 0, 0},
        {"server choice", 3, 1, 1, {"down"}, 1, 0},
        {"character selection", 0, 1, 1, {"down", "down", "up"}, 3, 1},
        {"in the game", 1, 1, 1, {}, 0, 0},
        {"an unknown stage", 9, 1, 1, {}, 0, 0},
        {"switched off", 2, 0, 1, {}, 0, 0},
        {"before the gate", 2, 1, 0, {}, 0, 0},
    };
    auto& client = AttachWithAccount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stages the client would not leave, so each tick finds the same one.
        client.Client().State().login.account = "nobody";
        client.Client().State().login.server = 99;
        client.Client().State().login.character = 99;
        client.Client().Disconnect(c.stage);
        context->KhoiDongXong = c.gate;
        const auto posted = desk.Posted().size();
        writer.ClearWrites();
        input.ClearEvents();
        // The call is made directly rather than through a timer tick, so exactly one pass of the
        // stage is observed.
        DotPhao().AutoReconect(1, client.Window(), list->Item(1)->hpro, c.enable);
        desk.Pump();
        EXPECT_EQ(KeysSince(posted), c.keys);
        EXPECT_EQ(writer.Writes().size(), c.writes);
        EXPECT_EQ(input.Events().size(), c.clicks);
    }
    // The login form held for several ticks: id, password and Enter each time.
    client.Client().Disconnect(2);
    context->KhoiDongXong = 1;
    const auto posted = desk.Posted().size();
    for (int k = 0; k < 5; ++k) {
        DotPhao().AutoReconect(1, client.Window(), list->Item(1)->hpro, 1);
    }
    // Reading back exactly "acc-id" after five passes shows that each pass replaces the id field
    // rather than appending to it.
    EXPECT_EQ(KeysSince(posted).size(), 5u);
    EXPECT_EQ(client.Client().GetText(table.DiaChiTaiKhoan, 16), "acc-id");
}

// Stands between the re-login and the desktop: each step it passes on is written down with
// whether the game window stood topmost at that moment.
class StepTrail final : public platform::WindowServices,
                        public platform::ValueWriter,
                        public platform::DesktopInput {
  public:
    // Keeps references only, so the desktop, writer, input and table must outlive the trail.
    StepTrail(platform::sim::SimDesktop& desk,
              platform::ValueWriter& writer,
              platform::DesktopInput& input,
              const builds::BangDiaChiGame& table)
        : m_desk(desk), m_writer(writer), m_input(input), m_table(table) {}

    std::vector<std::string> steps;

    std::vector<platform::WindowId> FindTopLevelWindows(std::string_view className) override {
        return m_desk.FindTopLevelWindows(className);
    }
    platform::ProcessId WindowProcessId(platform::WindowId w) override { return m_desk.WindowProcessId(w); }
    bool IsWindow(platform::WindowId w) override { return m_desk.IsWindow(w); }
    std::string WindowTitle(platform::WindowId w) override { return m_desk.WindowTitle(w); }
    // Any key down or up is logged as an Enter. KeysSince checks the key code separately in the
    // other tests.
    bool PostMessage(platform::WindowId w,
                     std::uint32_t message,
                     std::uint64_t wParam,
                     std::int64_t lParam) override {
        if (message == platform::msg::kKeyDown || message == platform::msg::kKeyUp) {
            Step(w, message == platform::msg::kKeyDown ? "Enter down" : "Enter up");
        }
        return m_desk.PostMessage(w, message, wParam, lParam);
    }
    // Logged before forwarding, so the entry records what was asked for, not whether it took
    // effect.
    bool SetTopMost(platform::WindowId w, bool onTop) override {
        steps.push_back(onTop ? "topmost" : "not topmost");
        return m_desk.SetTopMost(w, onTop);
    }
    // Addresses are named by comparing them with the game table, and any other address is logged
    // under a generic name. The topmost state is read before the value is forwarded.
    void WriteMem(platform::WindowId w, std::uint32_t address, std::uint32_t value) override {
        const char* name = address == m_table.DiaChiClickX      ? "ClickX"
                           : address == m_table.DiaChiClickY    ? "ClickY"
                           : address == m_table.DiaChiNhanVatSo ? "NhanVatSo"
                                                                : "another address";
        Step(w, std::string("write ") + name + "=" + std::to_string(value));
        m_writer.WriteMem(w, address, value);
    }
    std::optional<platform::ScreenPoint> CursorPosition() override { return m_input.CursorPosition(); }
    bool SetCursorPosition(platform::ScreenPoint p) override { return m_input.SetCursorPosition(p); }
    std::optional<platform::ScreenPoint> ClientToScreen(platform::WindowId w,
                                                        platform::ScreenPoint p) override {
        return m_input.ClientToScreen(w, p);
    }
    platform::WindowId TopLevelWindowAt(platform::ScreenPoint p) override {
        return m_input.TopLevelWindowAt(p);
    }
    // A system click names no window, so it reports the topmost state of the window passed to
    // Watch.
    void SystemLeftClick() override {
        steps.push_back(std::string("click") + (m_game && m_desk.IsTopMost(m_game) ? " (on top)" : ""));
        m_input.SystemLeftClick();
    }

    void Watch(platform::WindowId game) { m_game = game; }

  private:
    // Appends " (on top)" when the given window is topmost at the moment of the step.
    void Step(platform::WindowId w, std::string what) {
        steps.push_back(what + (m_desk.IsTopMost(w) ? " (on top)" : ""));
    }
    platform::sim::SimDesktop& m_desk;
    platform::ValueWriter& m_writer;
    platform::DesktopInput& m_input;
    const builds::BangDiaChiGame& m_table;
    platform::WindowId m_game;
};

// The expected order is: set topmost, write the click point, Enter down, click, write the
// character number, Enter down and up, then clear topmost.
TEST_P(ReLoginTest, CharacterSelectionRunsItsStepsInOrderWithTheGameOnTop) {
    auto& client = AttachWithAccount();
    client.Client().State().login.character = 99;  // the stage holds, so one tick shows it whole
    client.Client().Disconnect(0);
    context->KhoiDongXong = 1;
    StepTrail trail(desk, writer, input, table);
    trail.Watch(client.Window());
    // All three services point at the trail, so every step of the call passes through it.
    context->platform.windows = &trail;
    context->platform.valueWriter = &trail;
    context->platform.input = &trail;
    DotPhao().AutoReconect(1, client.Window(), list->Item(1)->hpro, 1);
    EXPECT_EQ(trail.steps,
              (std::vector<std::string>{"topmost", "write ClickX=500 (on top)", "write ClickY=420 (on top)",
                                        "Enter down (on top)", "click (on top)", "write NhanVatSo=1 (on top)",
                                        "Enter down (on top)", "Enter up (on top)", "not topmost"}));
    EXPECT_FALSE(desk.IsTopMost(client.Window()));
}

// The cursor at 900,700 lies outside the 800x600 game window, so the click is skipped while the
// writes still happen. At 10,10 the cursor is inside, and the click goes out where the cursor
// already is.
TEST_P(ReLoginTest, TheSystemClickWaitsForTheCursorOverTheGame) {
    auto& client = AttachWithAccount();
    client.Client().State().login.character = 99;
    client.Client().Disconnect(0);
    context->KhoiDongXong = 1;
    input.PutCursor({900, 700});  // over no game window
    const auto hpro = list->Item(1)->hpro;
    DotPhao().AutoReconect(1, client.Window(), hpro, 1);
    EXPECT_TRUE(input.Events().empty());
    EXPECT_EQ(WritesAt(table.DiaChiNhanVatSo).size(), 1u);  // the other steps still run
    input.PutCursor({10, 10});
    DotPhao().AutoReconect(1, client.Window(), hpro, 1);
    ASSERT_EQ(input.Events().size(), 1u);
    EXPECT_EQ(input.Events()[0].kind, platform::sim::InputEvent::Kind::LeftClick);
    EXPECT_EQ(input.Cursor(), (platform::ScreenPoint{10, 10}));  // the cursor is not moved
}

// The id is cleared both in `account` and in the item's copy, because a row refresh would
// otherwise load the old id back. The field starts out as "old-id" to prove it gets overwritten.
TEST_P(ReLoginTest, AnEmptyLoginIdWritesOnlyItsEnd) {
    auto& client = AttachWithAccount();
    account.tkiddangnhap.clear();
    list->Item(1)->Vabotaikhoan().tkiddangnhap.clear();
    client.Client().PutText(table.DiaChiTaiKhoan, "old-id", 16);
    client.Client().Disconnect(2);
    context->KhoiDongXong = 1;
    DotPhao().AutoReconect(1, client.Window(), list->Item(1)->hpro, 1);
    // The old id must not survive behind an empty one.
    EXPECT_EQ(client.Client().GetText(table.DiaChiTaiKhoan, 16), "");
    // The password is still written after an empty id.
    EXPECT_EQ(client.Client().GetText(table.DiaChiMatKhau, 16), "pw-secret");
}

// Instantiates every test above once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(ReLoginTest);

}  // namespace
