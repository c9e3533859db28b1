// Inventory, item use, pick-up and shop actions against a simulated client: counts, empty cells,
// use by name and by key, moves, ground pick-up, and the shop run with its travel on its period.
#include "gameaccess/inventory_actions.h"

#include <gtest/gtest.h>

#include "automation/quests/auto_gia_nhap.h"
#include "core/tcvn3.h"
#include "tests/gameaccess/action_fixture.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;
using testing_actions::ActionTest;

const std::string kPotion = std::string("Bình máu"_vn);
const std::string kHerb = std::string("Tiên thảo lộ"_vn);

sim::SimItem Item(std::int32_t cell,
                  std::int32_t place,
                  std::string name,
                  std::int32_t count,
                  std::int32_t first,
                  std::int32_t second) {
    sim::SimItem it;
    it.cell = cell;
    it.place = place;
    it.index = cell + 1;
    it.name = std::move(name);
    it.count = count;
    it.first = first;
    it.second = second;
    it.id = 900 + cell;
    return it;
}

class Inventory : public ActionTest {
  protected:
    void Bag(std::vector<sim::SimItem> items, std::vector<sim::SimGroundItem> ground = {}) {
        sim::Scenario s;
        s.character.name = "Hero";
        s.character.map = 150;
        s.items = std::move(items);
        s.ground = std::move(ground);
        Start(std::move(s));
    }
    const sim::SimItem& ClientItem(std::int32_t cell) {
        for (const auto& it : Client().State().items) {
            if (it.cell == cell) {
                return it;
            }
        }
        ADD_FAILURE() << "no item in cell " << cell;
        static const sim::SimItem none;
        return none;
    }
};

TEST_F(Inventory, CountsAndLooksUpBagItems) {
    Bag({Item(0, 2, kPotion, 20, 4, 1), Item(5, 2, kPotion, 7, 0, 2), Item(7, 2, kHerb + "  ", 1, 1, 1),
         Item(9, 1, kPotion, 50, 0, 0), Item(300, 2, "Last", 1, 9, 9)});
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, kPotion), 27);  // the equipped stack is not in the bag
    EXPECT_TRUE(gameaccess::CoItem(game, 1, window, hpro, kHerb));   // the stored name is trimmed
    EXPECT_FALSE(gameaccess::CoItem(game, 1, window, hpro, kHerb + " "));  // the given one is not
    EXPECT_FALSE(gameaccess::CoItem(game, 1, window, hpro, std::string("bình máu"_vn)));
    EXPECT_TRUE(gameaccess::CoItem(game, 1, window, hpro, "Last"));
    EXPECT_EQ(gameaccess::SoOTrong(game, 1, window, hpro, 2), 56);
    EXPECT_EQ(gameaccess::SoOTrong(game, 1, window, hpro, 1), 59);
    EXPECT_EQ(gameaccess::SoOTrong(game, 1, window, hpro, 3), 60);
    EXPECT_TRUE(gameaccess::KiemTraItemTaiO(game, 1, window, hpro, kHerb + " ", 2, 1, 1));
    EXPECT_FALSE(gameaccess::KiemTraItemTaiO(game, 1, window, hpro, kHerb, 2, 1, 2));
    EXPECT_FALSE(gameaccess::KiemTraItemTaiO(game, 1, window, platform::ProcessHandle{}, kHerb, 2, 1, 1));
    EXPECT_TRUE(desk.Posted().empty());
}

TEST_F(Inventory, BagTotalsAndFreeCellsAtTheirLimits) {
    std::vector<sim::SimItem> many;
    for (int cell = 0; cell < 62; ++cell) {
        many.push_back(
            Item(cell, 2, "Stone", cell == 0 ? 30000 : (cell == 1 ? 2767 : (cell == 2 ? 1 : 0)), 0, 0));
    }
    Bag(many);
    EXPECT_EQ(gameaccess::SoOTrong(game, 1, window, hpro, 2), -2);
    // 30000 + 2767 fits 16 bits; one more does not, and the total stays at the last that fitted.
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, hpro, "Stone"), 32767);
    EXPECT_EQ(gameaccess::DemSoLuongItem(game, platform::ProcessHandle{}, "Stone"), 0);
}

TEST_F(Inventory, UsesTheFirstFittingItem) {
    struct Case {
        const char* name;
        std::string given;
        std::int16_t kind;
        std::string returned;
        MaHook call;
        std::int32_t arg2, arg29;  // the +12 and the +8 byte of the cell
        std::int32_t cell;         // whose stack goes down
    };
    const Case cases[] = {
        {"kind 0", kPotion, 0, kPotion, MaHook::CallSuDungVatPham, 1, 4, 3},
        {"kind 1", kPotion, 1, kPotion, MaHook::CallLenh28, 1, 4, 3},
        {"kind 2 by key", kPotion + " 12 3 0", 2, "", MaHook::CallSuDungVatPham, 2, 0, 6},
        {"kind 3", kPotion, 3, "", MaHook::Arg2, 0, 0, -1},
        {"no such item", kHerb, 0, "", MaHook::Arg2, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bag({Item(1, 1, kPotion, 5, 7, 7), Item(3, 2, kPotion, 20, 4, 1), Item(6, 2, kPotion, 9, 0, 2)});
        // Cell 6's item carries the key numbers 12, 3 and 0.
        const auto item6 = Client().Addresses().items.at(7);
        Client().Put32(item6 + 88, 12);
        Client().Put32(item6 + 92, 3);
        const auto used = gameaccess::SuDungItemTheoTen(game, 1, window, c.given, hpro, c.kind);
        Pump();
        EXPECT_EQ(used, c.kind == 2 ? c.given : c.returned);
        if (c.cell < 0) {
            EXPECT_TRUE(Commands().empty());
            continue;
        }
        ASSERT_EQ(Commands().size(), 1u);
        EXPECT_EQ(Commands()[0].code, c.call);
        EXPECT_EQ(Commands()[0].Arg(2), c.arg2);
        EXPECT_EQ(Commands()[0].Arg(29), c.arg29);
        EXPECT_EQ(Commands()[0].Arg(30), static_cast<std::int32_t>(edition.table.DoiTuongGiaoDien));
        EXPECT_EQ(ClientItem(c.cell).count, c.cell == 3 ? 19 : 8);
    }
}

TEST_F(Inventory, ItemKeyAndMoveToAPosition) {
    Bag({Item(4, 2, "Sword   ", 1, 3, 8), Item(8, 2, "Sword", 1, 0, 5)});
    const auto sword = Client().Addresses().items.at(9);
    Client().Put32(sword + 88, 12);
    Client().Put32(sword + 92, 3);
    Client().Put32(sword + 2428, 7);
    const auto c = game.Client(hpro);
    const auto key =
        gameaccess::DocThongTinItem(game, 8, hpro, gameaccess::DocMangOItem(c), gameaccess::DocBangItem(c));
    EXPECT_EQ(key, "Sword 12 3 7");
    // The name goes into the key as read: trailing blanks stay.
    EXPECT_EQ(
        gameaccess::DocThongTinItem(game, 4, hpro, gameaccess::DocMangOItem(c), gameaccess::DocBangItem(c)),
        "Sword    0 0 0");

    EXPECT_FALSE(gameaccess::KiemTraItemTaiO(game, 1, window, hpro, "Sword", 1, 5, 0));
    EXPECT_TRUE(gameaccess::DatDoVaoViTri(game, 1, window, hpro, key, 2, 1, 5, 0));
    Pump();
    ASSERT_EQ(Commands().size(), 1u);
    const auto& call = Commands()[0];
    EXPECT_EQ(call.code, MaHook::CallChuyenVatPham);
    EXPECT_EQ(call.args, (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                             {29, 2},
                             {30, 0},
                             {31, 5},
                             {32, 1},
                             {33, 0},
                             {34, 5},
                             {2, static_cast<std::int32_t>(Client().Addresses().blockItem)}}));
    EXPECT_EQ(ClientItem(8).place, 1);
    EXPECT_TRUE(gameaccess::KiemTraItemTaiO(game, 1, window, hpro, "Sword", 1, 5, 0));
    EXPECT_FALSE(gameaccess::DatDoVaoViTri(game, 1, window, hpro, key, 2, 1, 5, 0));  // no longer in the bag
    EXPECT_FALSE(gameaccess::DatDoVaoViTri(game, 1, window, platform::ProcessHandle{}, key, 1, 2, 0, 0));
}

TEST_F(Inventory, CommandFortyForAnItemByName) {
    Bag({Item(2, 2, kHerb, 1, 0, 0)});
    EXPECT_EQ(gameaccess::SuDungItemTheoID(game, 1, window, kHerb, hpro), kHerb);
    EXPECT_EQ(gameaccess::SuDungItemTheoID(game, 1, window, kPotion, hpro), "");
    Pump();
    EXPECT_EQ(Hook().BoughtIds(), (std::vector<std::int32_t>{902}));
}

class ListRecorder final : public gameaccess::ListSink {
  public:
    std::vector<std::string> items;
    int clears = 0;
    void Clear() override {
        ++clears;
        items.clear();
    }
    void AddItem(std::string_view text) override { items.emplace_back(text); }
};

TEST_F(Inventory, GroundPickUp) {
    struct Write {
        std::uint32_t offset;  // in the character's own object
        std::uint32_t value;
    };
    struct Case {
        const char* name;
        std::uint8_t option;
        std::vector<sim::SimGroundItem> ground;
        std::vector<Write> expected;
    };
    const std::string cake = std::string("Bánh Cua"_vn);
    const Case cases[] = {
        {"option 0: every named slot, the last stays",
         0,
         {{3, 33, "Rock"}, {5, 55, "   "}, {7, 77, "Stick"}},
         {{3004, 33}, {3008, 3}, {3004, 77}, {3008, 7}}},
        {"option 2: only what the list holds",
         2,
         {{2, 22, "Boss*" + cake}, {4, 44, "Rock"}},
         {{3004, 22}, {3008, 2}}},
        {"option 1: nothing", 1, {{2, 22, cake}}, {}},
        {"option 0: the last slot, 255, is picked up and stays",
         0,
         {{3, 33, "Rock"}, {255, 99, "Stick"}},
         {{3004, 33}, {3008, 3}, {3004, 99}, {3008, 255}}},
        {"option 2: a cake in the last slot", 2, {{255, 25, "Boss*" + cake}}, {{3004, 25}, {3008, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bag({}, c.ground);
        me.fun2.optcachnhat = c.option;
        writer.ClearWrites();
        gameaccess::NhatDoMatDat(game, 1, window, hpro, 1);
        std::vector<platform::sim::ValueWrite> expected;
        for (const auto& w : c.expected) {
            expected.push_back({window, static_cast<std::uint32_t>(me.blockNV) + w.offset, w.value});
        }
        EXPECT_EQ(writer.Writes(), expected);
        if (!expected.empty()) {
            // The client holds the pick-up target of the last fitting slot.
            EXPECT_EQ(Client().Get32(expected[expected.size() - 2].address),
                      expected[expected.size() - 2].value);
            EXPECT_EQ(Client().Get32(expected.back().address), expected.back().value);
        }
    }
    EXPECT_EQ(state.DanhSachNhatDo, "Bánh Cua Tôm Thiên"_vn);

    Bag({}, {{9, 1, "Hat*  Gold "}, {4, 2, "Rock"}, {6, 3, "*"}, {255, 4, "Gem"}});
    ListRecorder list;
    writer.ClearWrites();
    gameaccess::NhatDoMatDat(game, 1, window, hpro, 2, &list);
    EXPECT_EQ(list.clears, 1);
    EXPECT_EQ(list.items, (std::vector<std::string>{"Rock", "Gold", "Gem"}));  // the last slot too
    EXPECT_TRUE(writer.Writes().empty());
    gameaccess::NhatDoMatDat(game, 1, window, platform::ProcessHandle{}, 1);
    gameaccess::NhatDoMatDat(game, 2, window, hpro, 1);  // no such roster character
    EXPECT_TRUE(writer.Writes().empty());
}

class ShopRun : public Inventory {
  protected:
    // The periods and the limit differ from the defaults and from each other, so reading the
    // wrong one fails.
    static constexpr std::int32_t kTravelPeriod = 3000;  // BangCauHinh (10, 22)
    static constexpr std::int32_t kTalkPeriod = 5000;    // BangCauHinh (10, 23)
    static constexpr std::int32_t kShopLimit = 45000;    // BangCauHinh (10, 25)

    // The client stands on `map`, and so does the record unless the case moves it.
    void OnMap(std::int32_t map, bool shopOpen, std::vector<sim::SimObject> objects = {}) {
        sim::Scenario s;
        s.character.name = "Hero";
        s.character.map = map;
        s.character.x = 52000;
        s.character.y = 98000;
        s.items = {Item(0, 2, kPotion, 3, 0, 0), Item(1, 2, kHerb, 1, 0, 1)};
        s.objects = std::move(objects);
        if (shopOpen) {
            s.statics.push_back({"DiaChiShop", 1});
        }
        Start(std::move(s));
        me.interval = 1000;
        globals.BangCauHinh.Set(10, 22, kTravelPeriod);
        globals.BangCauHinh.Set(10, 23, kTalkPeriod);
        globals.BangCauHinh.Set(10, 25, kShopLimit);
    }
    void Step(std::int32_t timeAuto, std::uint8_t enable = 1) {
        me.function.TimeAuto = timeAuto;
        gameaccess::MuaDoShop(game, quests, 1, window, hpro, 0, enable);
        Pump();
    }

    automation::quests::AutoGiaNhap quests{[this] { return game; }};
};

TEST_F(ShopRun, OpenShopCountsTimeAndBuysOneListedItemAStep) {
    OnMap(150, true);
    me.interval = 700;  // the time counts by the timer's interval
    state.DanhSachMuaShop = " Nothing ;" + kHerb + " ;" + kPotion + " ;";
    me.fun2.chkshopanoan = 1;
    Step(0);
    EXPECT_EQ(me.fun2.timeshopanoan, 700);
    EXPECT_EQ(Hook().BoughtIds(), (std::vector<std::int32_t>{901}));  // the herb only: one a step
    Step(1000, 0);                                                    // not enabled: nothing at all
    EXPECT_EQ(me.fun2.timeshopanoan, 700);

    // At the limit BangCauHinh (10, 25) the visit goes on; past it the visit ends.
    state.DanhSachMuaShop.clear();
    me.fun2.timeshopanoan = 44300;
    Step(2000);
    EXPECT_EQ(me.fun2.timeshopanoan, 45000);
    EXPECT_EQ(me.fun2.chkshopanoan, 1);
    EXPECT_EQ(me.function.chkphishop1lan, 0);
    Step(3000);
    EXPECT_EQ(me.fun2.timeshopanoan, 0);
    EXPECT_EQ(me.fun2.chkshopanoan, 0);
    EXPECT_EQ(me.function.chkphishop1lan, 1);
    EXPECT_EQ(Hook().BoughtIds().size(), 1u);
}

TEST_F(ShopRun, ClosedShopTravelsToTheCityShopOwnerOnItsPeriod) {
    struct Case {
        const char* name;
        std::int32_t map;
        std::int32_t x, y, mapPassed;
    };
    const Case cases[] = {
        {"Tuyền Châu", 100, 45979, 94111, 100}, {"Biện Kinh", 200, 43835, 90319, 200},
        {"map 300", 300, 55552, 115200, 300},   {"Tương Dương", 350, 44432, 92944, 350},
        {"map 400", 400, 48626, 96166, 400},    {"Võ Lâm Minh", 425, 55041, 104299, 425},
        {"Dương Châu", 150, 52909, 98119, 150}, {"any other map: Dương Châu", 6000, 52909, 98119, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The client stands on a map of no shop: the shop is chosen by the record's map.
        OnMap(6300, false);
        me.map = c.map;
        for (const std::int32_t off : {1000, 1500, kTalkPeriod}) {  // 3000 / 3, 3000 / 2, the talk period
            Step(off);
            EXPECT_TRUE(Commands().empty()) << off;
        }
        Step(kTravelPeriod);
        ASSERT_EQ(Commands().size(), 1u);
        EXPECT_EQ(Commands()[0].code, MaHook::CallLongMove);
        EXPECT_EQ(Commands()[0].args, (std::vector<std::pair<std::uint32_t, std::int32_t>>{
                                          {2, c.x},
                                          {3, c.y},
                                          {29, c.mapPassed},
                                          {30, static_cast<std::int32_t>(edition.table.DoiTuongLongMove)}}));
        // The client travels there over its next pumps.
        for (int i = 0; i < 400 && Hook().Destination(); ++i) {
            Pump();
        }
        EXPECT_EQ(Client().State().character.map, c.mapPassed);
        EXPECT_EQ(Client().State().character.x, c.x);
        EXPECT_EQ(Client().State().character.y, c.y);
    }
}

TEST_F(ShopRun, ClosedShopTalksToTheOwnerInReach) {
    sim::SimObject owner;
    owner.slot = 8;
    owner.name = std::string("Chủ Tạp hóa"_vn);
    owner.kieu = 6;
    owner.hookId = 4321;
    owner.x = 52100;
    owner.y = 98000;
    // The client stands on another map than the record's 150: the record's map is compared.
    OnMap(6300, false, {owner});
    me.map = 150;
    sim::SimDialog dialog;
    dialog.options = {"Buy"};
    Hook().SetNpcDialog(4321, dialog);

    // Off the talk period (and off the owner round of whole seconds): no talk, no travel either.
    Step(2500);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(Hook().TalkedTo().empty());
    // On the talk period the visit talks to the owner (the owner round of the run is due as well).
    Step(kTalkPeriod);
    EXPECT_EQ(Hook().TalkedTo(), (std::vector<std::int32_t>{4321, 4321}));
    for (const auto& c : Commands()) {
        EXPECT_NE(c.code, MaHook::CallLongMove);  // the owner is here: no travel
    }
    EXPECT_TRUE(Client().State().dialog.open);

    // A character in another state than 0 is not sent anywhere by the visit.
    OnMap(6000, false);
    me.state = 1;
    Step(kTravelPeriod);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ShopRun, EachOwnerIsMetByItsOwnName) {
    struct Case {
        const char* name;
        std::string owner;
        std::int32_t map;  // the record's
        std::int32_t timeAuto;
        std::size_t talks;  // the owner round on whole seconds, the visit on its talk period
    };
    const Case cases[] = {
        {"map 100's apothecary", std::string("Chủ Dược điếm"_vn), 100, kTalkPeriod, 2},
        {"map 200's apothecary", std::string("Chủ Dược điếm"_vn), 200, kTalkPeriod, 2},
        {"map 300's apothecary", std::string("Chủ Dược điếm"_vn), 300, kTalkPeriod, 2},
        {"map 350's grocer", std::string("Chủ Tạp hóa"_vn), 350, kTalkPeriod, 2},
        {"map 400's apothecary", std::string("Chủ Dược điếm"_vn), 400, kTalkPeriod, 2},
        {"map 425's grocer", std::string("Chủ Tạp hóa"_vn), 425, kTalkPeriod, 2},
        {"off the talk period: the round", std::string("Chủ Dược điếm"_vn), 100, 1000, 1},
        {"the smith: the round only", std::string("Chủ Tiệm vũ khí"_vn), 150, kTalkPeriod, 1},
        {"another map's owner: the round only", std::string("Chủ Dược điếm"_vn), 150, kTalkPeriod, 1},
        {"a name the shop does not know", std::string("Chủ Tiệm áo"_vn), 150, kTalkPeriod, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimObject owner;
        owner.slot = 8;
        owner.name = c.owner;
        owner.kieu = 6;
        owner.hookId = 4321;
        owner.x = 52100;
        owner.y = 98000;
        OnMap(c.map, false, {owner});
        Hook().SetNpcDialog(4321, {});  // the owner stays: each talk opens the dialog again
        Step(c.timeAuto);
        EXPECT_EQ(Hook().TalkedTo().size(), c.talks);
    }
}

}  // namespace
