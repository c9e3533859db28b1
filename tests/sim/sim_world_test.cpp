// The simulated world: objects bound to a map and seen within a view range, the dialog
// catalogue, the effects each trigger sets off, the own-object mirrors and the party byte.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>

#include "builds/edition.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_value_writer.h"
#include "sim/hook_component.h"
#include "sim/sim_client_host.h"

namespace {

using namespace core::literals;

// A small world: a coachman on map 100 whose option leads to map 425, an envoy there, a ground
// item shown by a bag item, a spot that carries the character on, a timed message and a script
// line that switches the PK mode.
constexpr const char* kWorld = R"world(
walk step=100
character name="Hero" hp=500 maxhp=1000 mp=10 maxmp=100 map=100 x=1000 y=1000
view range=2000
object slot=8 map=100 name="Xa phu" hook=101 class=6 x=1500 y=1000 dialog=coach
object slot=12 map=425 name="Sứ giả" hook=201 class=6 x=5000 y=5000 dialog=envoy
object slot=16 map=100 name="Far" hook=301 class=6 x=9000 y=1000
object slot=20 map=0 name="Everywhere" hook=401 class=6 x=1000 y=1200 dialog=coach
object slot=24 map=100 name="Chest" hook=501 class=6 x=1100 y=1000 hidden=1
object slot=8 map=6000 name="Xa phu" hook=601 class=6 x=1000 y=1000
dialog id=coach body="Đi đâu?" option="Võ Lâm Minh" option="ở lại"
dialog id=envoy body1="Chào" option="Nhận quà"
dialog id=next option="Tiếp"
item cell=0 index=1 second=1 name="Chìa khóa" count=2
on option=coach:1 map=425 x=5100 y=5000
on option=coach:2 open=next
on talk=201 give="Thư" count=3 state=2 pk=300 hp=700 mp=50
on option=envoy:1 after=2000 take="Thư" text=DiaChiThongBao1 says="Xong" stat=OffTMT1 value=4 width=1
on use="Chìa khóa" show=501 close=1
on enter=425:8000:5000:50 map=6000 x=1000 y=1100
on time=3000 hide=401
on script="Switch([[pk]],[[0]])" pk=0
)world";

class SimWorld : public testing::TestWithParam<builds::Edition> {
  protected:
    void SetUp() override {
        auto parsed = sim::ParseScenario(kWorld);
        ASSERT_TRUE(parsed.scenario) << parsed.error;
        parsed.scenario->edition = GetParam();
        process = std::make_unique<sim::SimClientProcess>(desk, std::move(*parsed.scenario));
        hooks = std::make_unique<sim::HookComponent>(edition.table);
        process->Client().SetHookSink(hooks.get());
        hpro = desk.Open(process->Pid(), platform::kProcessAllAccess);
    }
    void Pump(int times = 1) {
        desk.AdvanceTime(std::chrono::milliseconds(times * sim::SimClient::kPumpIntervalMs));
    }
    gameaccess::GameClient C() { return gameaccess::ClientOf(desk, hpro, edition); }
    // The names of the objects in the object table, in slot order.
    std::string Seen() {
        std::string names;
        for (std::int32_t k = 4; k <= 1024; k += 4) {
            const auto object = gameaccess::DocDiaChiDoiTuong(C(), k);
            if (object != 0) {
                names += core::tcvn3::ToUtf8(gameaccess::DocTenDoiTuong(C(), object)) + ";";
            }
        }
        return names;
    }
    std::string Dialog() const {
        const auto& d = process->Client().State().dialog;
        return d.open ? d.id : "-";
    }
    void Talk(std::int32_t hook) {
        gameaccess::HookClickDoiTuong(game, process->Window(), hook, 0);
        Pump();
    }
    void Choose(std::int32_t option) {
        gameaccess::ClickDongMenu(game, process->Window(), option, hpro);
        Pump();
    }
    sim::SimClient& Sim() { return process->Client(); }

    const builds::EditionConfig& edition =
        GetParam() == builds::Edition::Quorlin2023 ? builds::Edition2023() : builds::Edition2020();
    platform::sim::SimDesktop desk;
    gameaccess::GameAccess game{desk, desk, edition, edition.table};
    std::unique_ptr<sim::HookComponent> hooks;
    std::unique_ptr<sim::SimClientProcess> process;
    platform::ProcessHandle hpro;
};

TEST_P(SimWorld, ObjectsFollowTheMapAndTheViewRange) {
    // On map 100: its own objects within 2000, and the one of every map; neither the far one, the
    // hidden one nor the one of map 6000 that shares slot 8.
    EXPECT_EQ(Seen(), "Xa phu;Everywhere;");
    Sim().SetPosition(8000, 1000);  // now the far one is near and the others are not
    EXPECT_EQ(Seen(), "Far;");
    Sim().SetMap(6000, 1000, 1000);
    EXPECT_EQ(Seen(), "Xa phu;Everywhere;");  // slot 8 holds map 6000's own coachman now
    EXPECT_EQ(gameaccess::DocMaHookDoiTuong(C(), gameaccess::DocDiaChiDoiTuong(C(), 8)), 601);
}

// The world takes any position a 32-bit coordinate holds: the character and an object on map 7
// (view range 2000) up to 2^32 - 1 apart on both axes.
TEST_P(SimWorld, ObjectsAreSeenOrNotAcrossTheWholeCoordinateRange) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::int32_t x, y;  // the character
        std::int32_t ox, oy;
        bool seen;
    };
    const Case cases[] = {
        {"at the least corner, the object near the origin", kMin, kMin, 50000, 100000, false},
        {"corner to corner", kMin, kMin, kMax, kMax, false},
        {"the other way round", kMax, kMax, kMin, kMin, false},
        {"near each other at the greatest corner", kMax, kMax, kMax - 1000, kMax - 1000, true},
        {"at the view range, on the least edge", kMin, 0, kMin + 2000, 0, true},
        {"one beyond it", kMin, 0, kMin + 2001, 0, false},
        {"far on one axis only", kMin, 5, kMax, 5, false},
    };
    sim::SimObject edge;
    edge.slot = 40;
    edge.name = "Edge";
    edge.hookId = 701;
    edge.kieu = 6;
    edge.map = 7;
    const auto at = Sim().AddObject(edge);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edge.x = c.ox;
        edge.y = c.oy;
        Sim().UpdateObject(at, edge);
        Sim().SetMap(7, c.x, c.y);
        EXPECT_EQ(Seen(), c.seen ? "Edge;" : "");
    }
}

// A walk that would leave the 32-bit range stops at its edge; a tree planted at the edge stands
// on the side that has room.
TEST_P(SimWorld, TheWalkAndThePlantingStayInsideTheCoordinateRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    Sim().SetMap(7, kMax - 150, 1000);
    platform::sim::SimValueWriter writer(desk);
    gameaccess::DiChuyenHuong(writer, Sim().Table(), process->Window(), 0, 0, 0, 0, 0);  // toward +x
    Pump(3);
    EXPECT_EQ(Sim().State().character.x, kMax);
    EXPECT_EQ(Sim().State().character.y, 1000);
    writer.WriteMem(process->Window(), Sim().Table().DiaChiCoClickDiChuyen, 0);
    Sim().Plant("Cây Tứ Linh"_vn, 902, "coach");
    const auto tree = Sim().FindObject(902);
    ASSERT_TRUE(tree);
    EXPECT_EQ(Sim().State().objects[*tree].x, kMax - 64);
}

TEST_P(SimWorld, TalkOpensTheCatalogueDialogAndOptionsLeadOn) {
    Talk(101);
    EXPECT_EQ(Dialog(), "coach");
    EXPECT_TRUE(gameaccess::MenuCoChu(game, process->Window(), "Đi đâu?"_vn, hpro, 0));
    Choose(2);  // opens the next dialog
    EXPECT_EQ(Dialog(), "next");
    Choose(1);  // no effect: the dialog closes
    EXPECT_EQ(Dialog(), "-");
    Talk(101);
    Choose(1);  // teleport to 425
    EXPECT_EQ(gameaccess::DocMapHienTai(C()), 425);
    EXPECT_EQ(gameaccess::DocToaDoX(C()), 5100);
    EXPECT_EQ(Seen(), "Sứ giả;");
    EXPECT_EQ(hooks->TalkedTo(), (std::vector<std::int32_t>{101, 101}));
}

TEST_P(SimWorld, EffectsOfATalkSetTheOwnObjectInBothBlocks) {
    Sim().SetMap(425, 5100, 5000);
    Talk(201);
    const auto c = C();
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, "Thư"_vn), 3);
    for (const auto block : {gameaccess::DocBlockNV(c), gameaccess::DocBlockNVVabo(c)}) {
        EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(c, block), 2);
        EXPECT_EQ(gameaccess::DocPK(c, block), 4);  // the class of 300
    }
    EXPECT_EQ(gameaccess::DocHP(c), 700);
    EXPECT_EQ(gameaccess::DocMP(c), 50);
    EXPECT_EQ(Dialog(), "envoy");
    EXPECT_TRUE(gameaccess::MenuCoChu(game, process->Window(), "Chào"_vn, hpro, 1));
}

TEST_P(SimWorld, ADelayedEffectWaitsForItsTime) {
    Sim().SetMap(425, 5100, 5000);
    Talk(201);
    Choose(1);
    Pump(15);  // well before 2000 ms after the choice
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, "Thư"_vn), 3);
    Pump(10);
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, "Thư"_vn), 0);
    EXPECT_EQ(Sim().GetText(edition.table.DiaChiThongBao1, 8), "Xong");
    std::uint8_t stat = 0;
    ASSERT_TRUE(process->Client().Memory().Read(Sim().Addresses().statsBlock + edition.table.OffTMT1,
                                                std::span<std::uint8_t>(&stat, 1)));
    EXPECT_EQ(stat, 4);
}

TEST_P(SimWorld, UsingAnItemShowsAnObjectAndClosesTheDialog) {
    Talk(101);
    gameaccess::HookSuDungVatPham(game, process->Window(), 1, 0);
    Pump();
    EXPECT_EQ(Seen(), "Xa phu;Everywhere;Chest;");
    EXPECT_EQ(Dialog(), "-");
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, "Chìa khóa"_vn), 1);
}

TEST_P(SimWorld, EnteringASpotCarriesTheCharacterOnOncePerEntry) {
    Sim().SetMap(425, 5100, 5000);
    gameaccess::HookDiChuyen(game, process->Window(), 8000, 5000, hpro);
    Pump(40);
    EXPECT_EQ(gameaccess::DocMapHienTai(C()), 6000);
    EXPECT_EQ(gameaccess::DocToaDoY(C()), 1100);
    EXPECT_FALSE(hooks->Destination().has_value());  // the teleport ended the walk
    // Back inside the spot: it fires again, since the character had left it.
    Sim().SetMap(425, 8000, 5000);
    Pump();
    EXPECT_EQ(gameaccess::DocMapHienTai(C()), 6000);
}

TEST_P(SimWorld, ATimedEffectFiresOnceAtItsTime) {
    Pump(29);
    EXPECT_EQ(Seen(), "Xa phu;Everywhere;");
    Pump();
    EXPECT_EQ(Seen(), "Xa phu;");
    Sim().ShowObject(401);
    Pump(10);
    EXPECT_EQ(Seen(), "Xa phu;Everywhere;");
}

TEST_P(SimWorld, AScriptLineSetsOffItsOwnEffectOnly) {
    const auto pk = [&] { return gameaccess::DocPK(C(), gameaccess::DocBlockNVVabo(C())); };
    Sim().SetPk(1000);  // class 2
    gameaccess::HookChayScript(game, process->Window(), "Switch([[pk]],[[1]])");
    Pump();
    EXPECT_EQ(pk(), 2);
    gameaccess::HookChayScript(game, process->Window(), "Switch([[pk]],[[0]])");
    Pump();
    EXPECT_EQ(pk(), 0);
}

TEST_P(SimWorld, ThePartyByteFollowsThePartyCommand) {
    EXPECT_EQ(gameaccess::DocCoNhanVat(C()), 0);
    gameaccess::HookTaoDoi(game, process->Window(), hpro);
    Pump();
    EXPECT_EQ(gameaccess::DocCoNhanVat(C()), 1);
    Sim().SetMounted(1);
    EXPECT_EQ(gameaccess::DocTrenNgua(C(), gameaccess::DocBlockNVVabo(C())), 1);
    EXPECT_EQ(gameaccess::DocTrenNgua(C(), gameaccess::DocBlockNV(C())), 1);
}

TEST_P(SimWorld, APlantedTreeIsNamedAfterThePlanterStandsBesideItAndGrowsInPlace) {
    auto& c = Sim().State().character;
    c.name = "Tiêu*Hero "_vn;
    const auto before = Sim().State().objects.size();
    Sim().Plant("Cây Tứ Linh"_vn, 901, "coach");
    EXPECT_EQ(Seen(), "Hero trồng Cây Tứ Linh;Xa phu;Everywhere;");  // in the first free slot
    const auto tree = Sim().FindObject(901);
    ASSERT_TRUE(tree);
    const auto& planted = Sim().State().objects[*tree];
    EXPECT_EQ(planted.kieu, 6);
    EXPECT_EQ(planted.x, c.x + 64);  // never at the planter's own spot, which no search counts
    EXPECT_EQ(planted.map, 100);
    Talk(901);
    EXPECT_EQ(Dialog(), "coach");
    // Planting again under the same id moves the tree on: renamed, shown again, its own dialog.
    Sim().HideObject(901);
    Sim().Plant("Cây Thái"_vn, 901, "next");
    EXPECT_EQ(Sim().State().objects.size(), before + 1);
    EXPECT_EQ(Seen(), "Hero trồng Cây Thái;Xa phu;Everywhere;");
    Talk(901);
    EXPECT_EQ(Dialog(), "next");
}

INSTANTIATE_TEST_SUITE_P(Editions,
                         SimWorld,
                         testing::Values(builds::Edition::Quorlin2020, builds::Edition::Quorlin2023),
                         [](const auto& info) {
                             return info.param == builds::Edition::Quorlin2023 ? "Quorlin2023"
                                                                               : "Quorlin2020";
                         });

TEST(SimWorldScenario, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"object slot=8 dialog=nowhere\n", "line 1: no dialog nowhere"},
        {"dialog id=a\n\non option=b:1 close=1\n", "line 3: no dialog b"},
        {"dialog id=a\non talk=5 open=c\n", "line 2: no dialog c"},
        {"dialog id=a\non option=a:0 close=1\n", "line 2: option needs ID:N with N from 1"},
        {"dialog id=a\non option=a close=1\n", "line 2: option needs ID:N with N from 1"},
        {"on enter=1:2:3 close=1\n", "line 1: enter needs MAP:X:Y:R"},
        {"on close=1\n", "line 1: on needs one trigger: talk, option, use, enter, script or time"},
        {"on talk=1 time=5 close=1\n",
         "line 1: on needs one trigger: talk, option, use, enter, script or time"},
        {"on talk=1 map=5\n", "line 1: a teleport needs map, x and y"},
        {"on talk=1 stat=DiaChiNothing value=1\n", "line 1: no table entry DiaChiNothing"},
        {"on talk=1 offset=4 value=1 width=3\n", "line 1: stat width must be 1, 2 or 4"},
        {"on time=-1 close=1\n", "line 1: after and time must not be negative"},
        {"dialog id=a\ndialog id=a\n", "line 2: dialog a is there twice"},
        {"view range=-1\n", "line 1: view range must not be negative"},
        {"object slot=8 hidden=2\n", "line 1: hidden needs a number 0 or 1, not 2"},
        {"on use=\"A\" plant=\"B\"\n", "line 1: plant needs tree=HOOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = sim::ParseScenario(c.text);
        EXPECT_FALSE(parsed.scenario.has_value());
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
