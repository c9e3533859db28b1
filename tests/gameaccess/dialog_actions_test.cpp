// NPC dialog actions against a simulated client with an open dialog: what they read, which
// option the client receives, and that a closed dialog chooses nothing.
#include "gameaccess/dialog_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/tcvn3.h"
#include "tests/gameaccess/action_fixture.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;
using testing_actions::ActionTest;

class DialogActions : public ActionTest {
  protected:
    // A dialog with three options; the second and third contain "nhiệm vụ".
    void OpenThreeOptions() {
        sim::Scenario s;
        s.character.name = std::string("Hero"_vn);
        s.dialog.open = true;
        s.dialog.body = std::string("Chào ngươi, muốn làm gì?"_vn);
        s.dialog.body1 = std::string("Thợ rèn"_vn);
        s.dialog.options = {std::string("Mua bán"_vn), std::string("Nhận nhiệm vụ"_vn),
                            std::string("Trả nhiệm vụ"_vn)};
        s.texts = {{"DiaChiThongBao1", std::string("Bạn nhận được"_vn)}, {"DiaChiThongBao2", "second"}};
        Start(std::move(s));
    }

    // The option indexes the client received (0-based) after the posts are delivered.
    std::vector<std::int32_t> Chosen() {
        Pump();
        return Hook().ChosenOptions();
    }
};

TEST_F(DialogActions, ReadsTheOpenDialog) {
    OpenThreeOptions();
    EXPECT_TRUE(gameaccess::MenuDangMo(game, window, hpro));
    EXPECT_EQ(gameaccess::SoDongMenu(game, hpro), 3);
    EXPECT_EQ(gameaccess::DocDongMenu(game, hpro, 2, 100), "Nhận nhiệm vụ"_vn);
    EXPECT_EQ(gameaccess::DocDongMenu(game, hpro, 3, 4), std::string("Trả nhiệm vụ"_vn).substr(0, 4));
    EXPECT_EQ(gameaccess::DocNoiDungMenu(game, hpro, 100, 0), "Chào ngươi, muốn làm gì?"_vn);
    EXPECT_EQ(gameaccess::DocNoiDungMenu(game, hpro, 100, 1), "Thợ rèn"_vn);
    EXPECT_EQ(gameaccess::DocThongBao(game, hpro, 0), "Bạn nhận được"_vn);
    EXPECT_EQ(gameaccess::DocThongBao(game, hpro, 1), "second");
    EXPECT_TRUE(gameaccess::MenuCoChu(game, window, "muốn"_vn, hpro, 0));
    EXPECT_FALSE(gameaccess::MenuCoChu(game, window, "Muốn"_vn, hpro, 0));  // exact case
    // Kind 1 looks in the second body text only.
    EXPECT_TRUE(gameaccess::MenuCoChu(game, window, "rèn"_vn, hpro, 1));
    EXPECT_FALSE(gameaccess::MenuCoChu(game, window, "rèn"_vn, hpro, 0));
    EXPECT_FALSE(gameaccess::MenuCoChu(game, window, "muốn"_vn, hpro, 1));

    // Other kinds read nothing at all.
    desk.ResetTraffic();
    EXPECT_EQ(gameaccess::DocNoiDungMenu(game, hpro, 100, 2), "");
    EXPECT_EQ(gameaccess::DocThongBao(game, hpro, 3), "");
    EXPECT_FALSE(gameaccess::MenuCoChu(game, window, "", hpro, 2));
    EXPECT_EQ(desk.Traffic().reads, 0u);
}

TEST_F(DialogActions, ChoosesTheOptionTheRoutineFinds) {
    using namespace gameaccess;
    struct Case {
        const char* name;
        std::function<bool()> choose;
        bool chosen;
        std::vector<std::int32_t> received;  // 0-based index the client took
    };
    const Case cases[] = {
        {"by number", [&] { return ClickDongMenu(game, window, 3, hpro); }, true, {2}},
        {"first containing", [&] { return ChonMenuTheoChu(game, window, "nhiệm vụ"_vn, hpro); }, true, {1}},
        {"containing, case differs",
         [&] { return ChonMenuTheoChu(game, window, "nhận"_vn, hpro); },
         false,
         {}},
        {"number whose text fits",
         [&] { return ChonMenuDongSo(game, window, "Trả"_vn, hpro, 3); },
         true,
         {2}},
        {"number whose text does not fit",
         [&] { return ChonMenuDongSo(game, window, "Trả"_vn, hpro, 2); },
         false,
         {}},
        {"body then option",
         [&] { return ChonMenuNeuCo(game, window, "Chào"_vn, "Mua"_vn, hpro); },
         true,
         {0}},
        {"body lacks the text",
         [&] { return ChonMenuNeuCo(game, window, "Tạm biệt"_vn, "Mua"_vn, hpro); },
         false,
         {}},
        {"body then number 2", [&] { return ChonMenuSoNeuCo(game, window, "Chào"_vn, 2, hpro); }, true, {1}},
        {"body then number 3 of 3",
         [&] { return ChonMenuSoNeuCo(game, window, "Chào"_vn, 3, hpro); },
         true,
         {2}},
        {"body then number beyond the count",
         [&] { return ChonMenuSoNeuCo(game, window, "Chào"_vn, 4, hpro); },
         false,
         {}},
        {"no process handle",
         [&] { return ClickDongMenu(game, window, 1, platform::ProcessHandle{}); },
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenThreeOptions();
        EXPECT_EQ(c.choose(), c.chosen);
        EXPECT_EQ(Chosen(), c.received);
        // A chosen option closes the dialog in the client.
        EXPECT_EQ(gameaccess::MenuDangMo(game, window, hpro), c.received.empty());
        if (!c.received.empty()) {
            ASSERT_EQ(Commands().size(), 1u);
            EXPECT_EQ(Commands()[0].code, MaHook::CallChonDongMenu);
            EXPECT_EQ(Commands()[0].routine, "HamChonDongMenu");
        } else {
            EXPECT_TRUE(Commands().empty());
        }
        desk.ClearPosted();
    }
}

TEST_F(DialogActions, NoOpenDialogChoosesNothing) {
    sim::Scenario s;
    s.character.name = "Hero";
    Start(std::move(s));
    using namespace gameaccess;
    EXPECT_FALSE(MenuDangMo(game, window, hpro));
    EXPECT_FALSE(ClickDongMenu(game, window, 1, hpro));
    EXPECT_FALSE(ChonMenuTheoChu(game, window, "", hpro));
    EXPECT_FALSE(ChonMenuDongSo(game, window, "", hpro, 1));
    EXPECT_FALSE(ChonMenuNeuCo(game, window, "", "", hpro));
    EXPECT_FALSE(ChonMenuSoNeuCo(game, window, "", 0, hpro));
    EXPECT_TRUE(desk.Posted().empty());
}

TEST_F(DialogActions, OptionPositionsBeyondTheCount) {
    OpenThreeOptions();
    auto& d = Client().State().dialog;
    d.options.push_back(std::string("Rời khỏi"_vn));
    Client().RefreshDialog();
    Client().Put32(edition.table.DiaChiSoDongMenu, 3);  // the game counts three, a fourth text is there

    // The number is not compared with the count: the text at position 4 is read and chosen.
    EXPECT_TRUE(gameaccess::ChonMenuDongSo(game, window, "Rời"_vn, hpro, 4));
    EXPECT_EQ(Chosen(), (std::vector<std::int32_t>{3}));
    // But the first-containing search stops at the count.
    OpenThreeOptions();
    Client().State().dialog.options.push_back(std::string("Rời khỏi"_vn));
    Client().RefreshDialog();
    Client().Put32(edition.table.DiaChiSoDongMenu, 3);
    EXPECT_FALSE(gameaccess::ChonMenuTheoChu(game, window, "Rời"_vn, hpro));

    // With a count of 0 not a single option text is read.
    Client().Put32(edition.table.DiaChiSoDongMenu, 0);
    desk.ResetTraffic();
    EXPECT_FALSE(gameaccess::ChonMenuTheoChu(game, window, "Mua"_vn, hpro));
    EXPECT_EQ(desk.Traffic().reads, 1u);
}

}  // namespace
