#include <gtest/gtest.h>

#include "tests/automation/combat_fixture.h"

using namespace std::chrono_literals;

namespace {

class ReLoginTest : public combattest::EditionCombatFixture {
  protected:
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

    settings::Vabotaikhoan account;
};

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
    ASSERT_EQ(writer.Writes().size(), 4u);
    EXPECT_EQ(writer.Writes()[0].value, 2u);  // the server choice, first
    EXPECT_EQ(input.Events().size(), 1u);     // one click, with the cursor over the game
    EXPECT_FALSE(desk.IsTopMost(client.Window()));

    // In the game again: nothing more happens.
    const auto after = desk.Posted().size();
    writer.ClearWrites();
    desk.AdvanceTime(3000ms);
    EXPECT_TRUE(KeysSince(after).empty());
    EXPECT_TRUE(writer.Writes().empty());
    EXPECT_EQ(list->Item(1)->NampPlr, "Hero");
}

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
    EXPECT_EQ(KeysSince(posted).size(), 5u);
    EXPECT_EQ(client.Client().GetText(table.DiaChiTaiKhoan, 16), "acc-id");
}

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
    EXPECT_EQ(client.Client().GetText(table.DiaChiMatKhau, 16), "pw-secret");
}

QUORLIN_FOR_BOTH_EDITIONS(ReLoginTest);

}  // namespace
