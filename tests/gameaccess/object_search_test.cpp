// Object search and interaction modes against a simulated client: which object is taken (ties,
// the distance-0 rule, rounding at the limits), what the client then does, and what is returned.
#include "gameaccess/object_search.h"

#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/object_readers.h"
#include "tests/gameaccess/action_fixture.h"

namespace {

using core::literals::operator""_vn;
using gameaccess::MaHook;
using testing_actions::ActionTest;

// One object to place for a test. A state of 5 marks it dead, the value the reader tests show
// reads as kTrangThaiChet.
struct Obj {
    std::uint32_t slot;  // byte offset: the step-4 scan reads slots 4, 8, ..., 1024
    std::string name;
    std::uint8_t kieu;
    std::int32_t dx;  // position relative to the character at (1000, 2000)
    std::int32_t dy;
    std::uint8_t state = 0;
};

// Place builds a fresh scenario with the character Hero at (1000, 2000) on map 150. Each object
// gets hook id 7000 + slot, so an expected hook id names the slot it came from: 7016 is slot 16.
// Click runs one search and lets the simulated client process its commands; Interacted reads back
// which objects were acted on.
class ObjectSearch : public ActionTest {
  protected:
    void Place(const std::vector<Obj>& objects, std::int32_t timeAuto = 0) {
        sim::Scenario s;
        s.character.name = std::string("Hero"_vn);
        s.character.x = 1000;
        s.character.y = 2000;
        s.character.map = 150;
        for (const auto& o : objects) {
            auto& so = s.AddObject(o.slot, o.name);
            so.hookId = static_cast<std::int32_t>(7000 + o.slot);
            so.kieu = o.kieu;
            so.state = o.state;
            so.x = 1000 + o.dx;
            so.y = 2000 + o.dy;
        }
        Start(std::move(s));
        // TimeAuto is set only after Start; the period checks in the mode table compare it with
        // chuky.
        me.function.TimeAuto = timeAuto;
    }

    bool Click(std::string_view ten, std::int32_t chuky, std::int32_t khoangcach, std::int16_t mode) {
        const bool result =
            gameaccess::ClickDoiTuongGanNhat(game, 1, window, hpro, ten, chuky, khoangcach, mode);
        // Pump lets the simulated client carry out the posted commands before the caller inspects
        // them.
        Pump();
        return result;
    }

    // Hook ids of the objects the client was told to interact with.
    std::vector<std::int32_t> Interacted() const {
        std::vector<std::int32_t> ids;
        for (const auto& c : Commands()) {
            if (c.code == MaHook::ClickDoiTuong) {
                // Argument 2 of a ClickDoiTuong command is the hook id of the target.
                ids.push_back(c.ArgOr0(2));
                EXPECT_EQ(c.value,
                          static_cast<std::int32_t>(me.blockNV));  // the character's BlockNV rides along
            }
        }
        return ids;
    }
};

// This name contains "Tạp hóa", the text the nearest-object test searches for.
const std::string kNpc = std::string("Chủ Tạp hóa"_vn);

// In mode 0, only kieu 6 objects whose display name holds the text count, and the nearest one is
// taken. In the tie case, all three objects are 50 away: (30, 40), (-50, 0) and (0, 50). Slot 12
// wins because it is scanned first, though it is listed second. The last case shows that slot 1028
// is beyond the search.
TEST_F(ObjectSearch, NearestFittingObjectIsTaken) {
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::vector<std::int32_t> expected;  // hook ids acted on
    };
    const Case cases[] = {
        {"nearest of three", {{8, kNpc, 6, 300, 0}, {16, kNpc, 6, 0, 40}, {20, kNpc, 6, 90, 0}}, {7016}},
        {"tie: the lower slot", {{40, kNpc, 6, 30, 40}, {12, kNpc, 6, -50, 0}, {60, kNpc, 6, 0, 50}}, {7012}},
        {"distance 0 gives way to the next", {{8, kNpc, 6, 0, 0}, {16, kNpc, 6, 5, 0}}, {7016}},
        {"distance 0 alone: nothing", {{8, kNpc, 6, 0, 0}}, {}},
        {"wrong class is skipped", {{8, kNpc, 5, 10, 0}, {16, kNpc, 6, 90, 0}}, {7016}},
        {"name prefix before the star", {{8, std::string("Lão*Chủ Tạp hóa "_vn), 6, 10, 0}}, {7008}},
        {"case differs", {{8, std::string("chủ tạp hóa"_vn), 6, 10, 0}}, {}},
        {"last step-4 slot is scanned", {{1024, kNpc, 6, 10, 0}}, {8024}},
        {"beyond the step-4 scan", {{1028, kNpc, 6, 10, 0}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.objects);
        // A TimeAuto of 0 counts as due for period 1000, while 500 does not ("mode 0 off the
        // period").
        EXPECT_TRUE(Click("Tạp hóa"_vn, 1000, 0, 0));
        EXPECT_EQ(Interacted(), c.expected);
    }
}

// Modes differ both in what they act on and in what they return. Mode 1 acts only strictly below
// the limit. In the rounding case, √(199² + 19²) = √39962 ≈ 199.9, which rounds to 200, so nothing
// is done. Mode 8 needs the name whole. Mode 23 takes the unnamed class-6 object at 10 over the
// named one at 5. Modes 6 and 24 send nothing and return false.
TEST_F(ObjectSearch, ModesActAndAnswerAsTheySay) {
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::int32_t timeAuto;
        std::string ten;
        std::int32_t chuky, khoangcach;
        std::int16_t mode;
        bool returns;
        std::vector<std::int32_t> interacted;
    };
    const std::string lam = std::string("Nấm Lam"_vn);
    const Case cases[] = {
        {"mode 0 off the period", {{8, kNpc, 6, 10, 0}}, 500, kNpc, 1000, 0, 0, false, {}},
        {"mode 0 empty ten", {{8, kNpc, 6, 10, 0}}, 0, "", 1000, 0, 0, true, {}},
        {"mode 0 period below 1 is never due", {{8, kNpc, 6, 10, 0}}, 0, kNpc, 0, 0, 0, false, {}},
        {"mode 1 within the limit", {{8, "Player", 5, 199, 0}}, 0, "", 1, 200, 1, true, {7008}},
        {"mode 1 exactly at the limit", {{8, "Player", 5, 200, 0}}, 0, "", 1, 200, 1, true, {}},
        // 199.9 rounds to 200, which is not below the limit.
        {"mode 1 rounds before comparing", {{8, "Player", 7, 199, 19}}, 0, "", 1, 200, 1, true, {}},
        {"mode 2 plants", {{8, std::string("Cây trồng lớn"_vn), 0, 10, 0}}, 2000, "", 1, 0, 2, false, {7008}},
        {"mode 2 off its period",
         {{8, std::string("Cây trồng lớn"_vn), 0, 10, 0}},
         1000,
         "",
         1,
         0,
         2,
         false,
         {}},
        {"mode 2 off at 400, a fifth of its period",
         {{8, std::string("Cây trồng lớn"_vn), 0, 10, 0}},
         400,
         "",
         1,
         0,
         2,
         false,
         {}},
        {"mode 3 any named class-6", {{8, "Box", 6, 10, 0}}, 0, "", 1, 0, 3, false, {7008}},
        {"mode 4 any class", {{8, lam, 0, 10, 0}}, 0, std::string("Nấm"_vn), 1, 0, 4, true, {7008}},
        {"mode 5 table name",
         {{8, std::string("Thiên Tầm Bảo Rương cấp thấp"_vn), 0, 10, 0}},
         0,
         "",
         1,
         0,
         5,
         false,
         {7008}},
        {"mode 5 table name (5, 7)",
         {{8, std::string("Thiên Tầm Bảo Rương cấp cao"_vn), 0, 10, 0}},
         0,
         "",
         1,
         0,
         5,
         false,
         {7008}},
        {"mode 5 table name (5, 8)",
         {{8, std::string("Thiên Tầm Bảo Rương cấp trung"_vn), 0, 10, 0}},
         0,
         "",
         1,
         0,
         5,
         false,
         {7008}},
        {"mode 5 altar", {{8, std::string("Thánh Đàn Lửa"_vn), 0, 10, 0}}, 0, "", 1, 0, 5, false, {7008}},
        {"mode 8 mushroom", {{8, lam, 0, 10, 0}}, 0, "", 1, 0, 8, false, {7008}},
        {"mode 8 (6, 9)", {{8, std::string("Nấm Lục"_vn), 0, 10, 0}}, 0, "", 1, 0, 8, false, {7008}},
        {"mode 8 (6, 10)", {{8, std::string("Nấm Đỏ"_vn), 0, 10, 0}}, 0, "", 1, 0, 8, false, {7008}},
        {"mode 8 (6, 11)", {{8, std::string("Cột Thu Lôi"_vn), 0, 10, 0}}, 0, "", 1, 0, 8, false, {7008}},
        {"mode 8 needs the whole name",
         {{8, std::string("Nấm Lam Lớn"_vn), 0, 10, 0}},
         0,
         "",
         1,
         0,
         8,
         false,
         {}},
        {"mode 23 unnamed class-6",
         {{8, "", 6, 10, 0}, {16, "Named", 6, 5, 0}},
         0,
         "",
         1,
         0,
         23,
         false,
         {7008}},
        {"mode 9 without a fit", {{8, kNpc, 6, 10, 0}}, 800, "Other", 1, 0, 9, true, {}},
        {"mode 6 does nothing", {{8, kNpc, 6, 10, 0}}, 0, kNpc, 1, 0, 6, false, {}},
        {"mode 24 does nothing", {{8, kNpc, 6, 10, 0}}, 0, kNpc, 1, 0, 24, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.objects, c.timeAuto);
        EXPECT_EQ(Click(c.ten, c.chuky, c.khoangcach, c.mode), c.returns);
        EXPECT_EQ(Interacted(), c.interacted);
        // When no object is acted on, the client must receive no command of any kind.
        if (c.interacted.empty()) {
            EXPECT_TRUE(Commands().empty());
        }
    }
}

// Mode 7 takes Friend at (80, 60), which is 100 away, over the one at 300. It sends a single
// CallDiChuyen carrying BlockNV in argument 29, and after 20 pumps the character stands on that
// object's spot.
TEST_F(ObjectSearch, WalkModesMoveTheCharacter) {
    // Mode 7 walks to the nearest fitting object within the limit.
    Place({{8, "Friend", 5, 80, 60}, {16, "Friend", 5, 300, 0}});
    EXPECT_TRUE(Click("Friend", 1, 1000, 7));
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].code, MaHook::CallDiChuyen);
    EXPECT_EQ(Commands()[0].Arg(29), static_cast<std::int32_t>(me.blockNV));
    for (int i = 0; i < 20; ++i) {
        Pump();
    }
    EXPECT_EQ(Client().State().character.x, 1080);
    EXPECT_EQ(Client().State().character.y, 2060);

    // Mode 9 first walks to the last fitting object in slot order, then talks to the nearest.
    Place({{8, kNpc, 6, 30, 0}, {16, kNpc, 6, 600, 0}}, 800);
    EXPECT_TRUE(Click(kNpc, 800, 0, 9));
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands()[0].code, MaHook::CallDiChuyen);
    // 1600 is the x of slot 16 (1000 + 600), the last fitting object in slot order. The click that
    // follows goes to slot 8, the nearest.
    EXPECT_EQ(Commands()[0].Arg(2), 1600);
    EXPECT_EQ(Commands()[1].code, MaHook::ClickDoiTuong);
    EXPECT_EQ(Commands()[1].Arg(2), 7008);
}

// Mode 3 takes the nearest named class-6 object: the NPC at 10, not the cake at 20. Its dialog
// opens with both options, so SoDongMenu reads 2. Mode 3 returns false here and mode 4 true.
TEST_F(ObjectSearch, InteractionOpensTheNpcDialogOrPicksUpTheItem) {
    Place({{8, kNpc, 6, 10, 0}, {16, std::string("Bánh Cua"_vn), 6, 20, 0}});
    sim::SimDialog shop;
    shop.body = "Welcome";
    shop.options = {"Buy", "Leave"};
    Hook().SetNpcDialog(7008, shop);
    EXPECT_FALSE(Click("", 1, 0, 3));  // the nearest named class-6 object: the NPC
    EXPECT_EQ(Hook().TalkedTo(), (std::vector<std::int32_t>{7008}));
    EXPECT_TRUE(Client().State().dialog.open);
    EXPECT_EQ(gameaccess::SoDongMenu(game, hpro), 2);

    // An object without a dialog is an item on the ground: it is picked up and leaves the table.
    EXPECT_TRUE(Click(std::string("Bánh"_vn), 1000, 0, 4));
    EXPECT_EQ(Hook().PickedUp(), (std::vector<std::int32_t>{7016}));
    EXPECT_EQ(Client().State().objects.size(), 1u);
    // Once picked up, the cake is gone from the table, so a mode 0 presence check no longer finds
    // it.
    EXPECT_FALSE(gameaccess::TimDoiTuong(game, window, hpro, std::string("Bánh"_vn), 0, 0));
}

// Each mode of TimDoiTuong tests a different trait. Mode 0 wants a name that starts with the text.
// Modes 4 and 21 skip dead objects, while mode 9 wants a dead monster. Mode 18 rejects an object
// named as the character. Modes 6 and 26 never find anything.
TEST_F(ObjectSearch, PresenceModes) {
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::string ten;
        std::int16_t mode;
        bool found;
    };
    const std::string lam = std::string("Nấm Lam"_vn);
    const Case cases[] = {
        {"0 starts with", {{8, lam, 0, 10, 0}}, std::string("Nấm"_vn), 0, true},
        {"0 contains but does not start", {{8, lam, 0, 10, 0}}, std::string("Lam"_vn), 0, false},
        {"1 players only", {{8, "Rival", 0, 10, 0}}, "Ri", 1, false},
        {"2 class 7", {{8, "Rival", 7, 10, 0}}, "Ri", 2, true},
        {"4 dead skipped", {{8, "Rival", 0, 10, 0, 5}}, "Ri", 4, false},
        {"7 live player", {{8, "Rival", 5, 10, 0}}, "Ri", 7, true},
        {"8 planted", {{8, std::string("Cây trồng"_vn), 0, 10, 0}}, "", 8, true},
        {"9 dead monster", {{8, "Wolf", 0, 10, 0, 5}}, "", 9, true},
        {"10 dead monster named", {{8, "Wolf", 0, 10, 0, 5}}, "Bear", 10, false},
        {"18 another player", {{8, "Rival", 5, 10, 0}}, "", 18, true},
        {"18 a roster character", {{8, "Hero", 5, 10, 0}}, "", 18, false},
        {"20 live monster named", {{8, "Wolf", 0, 10, 0}}, "Wo", 20, true},
        {"21 snow monster", {{8, std::string("Tiểu Tuyết Quái"_vn), 0, 10, 0}}, "", 21, true},
        {"21 great snow monster", {{8, std::string("Đại Tuyết Quái"_vn), 0, 10, 0}}, "", 21, true},
        {"21 tiger", {{8, std::string("Hổ Vằn"_vn), 0, 10, 0}}, "", 21, true},
        {"21 tiger dead", {{8, std::string("Hổ"_vn), 0, 10, 0, 5}}, "", 21, false},
        {"21 tiger not of class 0", {{8, std::string("Hổ"_vn), 5, 10, 0}}, "", 21, false},
        {"21 another monster", {{8, "Wolf", 0, 10, 0}}, "", 21, false},
        {"22 class 6", {{8, kNpc, 6, 10, 0}}, std::string("Chủ"_vn), 22, true},
        {"6 has no test", {{8, kNpc, 6, 10, 0}}, "", 6, false},
        {"26 has no test", {{8, kNpc, 6, 10, 0}}, "", 26, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.objects);
        EXPECT_EQ(gameaccess::TimDoiTuong(game, window, hpro, c.ten, 0, c.mode), c.found);
    }
    // No presence check posts anything to the desk.
    EXPECT_TRUE(desk.Posted().empty());
}

// Mode 5 finds only when the nearest live class-0 object is strictly under 200 away, whatever its
// name. Bear at 150 makes "5 nearest decides" true, though only Wolf matches "Wo". Mode 3 needs a
// match strictly under 300.
TEST_F(ObjectSearch, NearestPresenceMeasuresFromTheSecondBlock) {
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::int16_t mode;
        bool found;
    };
    const Case cases[] = {
        {"5 none", {{8, "Wolf", 0, 10, 0, 5}}, 5, false},
        {"5 at 199", {{8, "Wolf", 0, 199, 0}}, 5, true},
        {"5 at 200", {{8, "Wolf", 0, 200, 0}}, 5, false},
        {"5 nearest decides", {{8, "Wolf", 0, 500, 0}, {12, "Bear", 0, 0, 150}}, 5, true},
        // Empty entries read as live class-0 objects at (0, 0): the next of them takes the place
        // of a match at distance 0, and it lies far away.
        {"5 only one at distance 0", {{8, "Wolf", 0, 0, 0}}, 5, false},
        {"3 at 299 named", {{8, "Wolf", 0, 299, 0}}, 3, true},
        {"3 at 300", {{8, "Wolf", 0, 300, 0}}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.objects);
        me.x = me.y = 0;  // the record's position is not the one these modes take
        EXPECT_EQ(gameaccess::TimDoiTuong(game, window, hpro, "Wo", 0, c.mode), c.found);
    }
}

// On a find, mode 27 stores the object's position, (1010, 2020), in ToaDoXTimThay and
// ToaDoYTimThay. On a miss it leaves the earlier values untouched.
TEST_F(ObjectSearch, Mode27RemembersWhereItFound) {
    Place({{8, "Gate", 6, 10, 20}});
    state.ToaDoXTimThay = 1;
    state.ToaDoYTimThay = 2;
    EXPECT_FALSE(gameaccess::TimDoiTuong(game, window, hpro, "Door", 0, 27));
    EXPECT_EQ(state.ToaDoXTimThay, 1);
    EXPECT_EQ(state.ToaDoYTimThay, 2);
    EXPECT_TRUE(gameaccess::TimDoiTuong(game, window, hpro, "Ga", 0, 27));
    EXPECT_EQ(state.ToaDoXTimThay, 1010);
    EXPECT_EQ(state.ToaDoYTimThay, 2020);
}

// The one search of every routine that aims at the character itself: of the listings under its
// own name, the nearest to its own spot, whatever their order in the table.
TEST_F(ObjectSearch, TheOwnObjectIsTheNearestListingOfTheOwnName) {
    const std::string hero = std::string("Hero"_vn);
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        bool dead;
        std::int32_t hookId;  // of the listing found; 0: none
        std::int32_t x, y;    // its position
    };
    // The display name must equal the own name exactly. Unlike the click searches, a listing on
    // the own spot is kept; when distances tie, the first listed stays. Dead listings count only
    // when dead is asked for. With no listing, the result is object 0 at (0, 0).
    const Case cases[] = {
        {"the nearer listed first, a farther one after it",
         {{8, hero, 1, 30, 0}, {16, hero, 1, 400, 0}},
         false,
         7008,
         1030,
         2000},
        {"the farther listed first", {{8, hero, 1, 400, 0}, {16, hero, 1, 0, 30}}, false, 7016, 1000, 2030},
        {"on the own spot, then one nearer than the first",
         {{8, hero, 1, 0, 0}, {16, hero, 1, 1, 0}},
         false,
         7008,
         1000,
         2000},
        {"as near: the first listed", {{8, hero, 1, 0, 50}, {16, hero, 1, 30, 40}}, false, 7008, 1000, 2050},
        {"a titled listing is the character", {{8, "Vip*" + hero, 1, 60, 0}}, false, 7008, 1060, 2000},
        {"a name holding it is somebody else",
         {{8, hero + "a", 1, 0, 0}, {12, "A" + hero, 1, 0, 0}},
         false,
         0,
         0,
         0},
        {"a dead listing is not the living character",
         {{8, hero, 1, 0, 0, 5}, {16, hero, 1, 90, 0}},
         false,
         7016,
         1090,
         2000},
        {"the dead one, when asked for",
         {{8, hero, 1, 0, 0, 5}, {16, hero, 1, 90, 0}},
         true,
         7008,
         1000,
         2000},
        {"nobody of the name", {{8, kNpc, 6, 0, 0}}, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.objects);
        const auto client = gameaccess::ClientOf(desk, hpro, edition);
        const auto own = gameaccess::FindOwnObject(client, hero, 1000, 2000, c.dead);
        // Object 0 means none was found, so the hook id is read only for a real object.
        EXPECT_EQ(own.object == 0 ? 0 : gameaccess::DocMaHookDoiTuong(client, own.object), c.hookId);
        EXPECT_EQ(own.x, c.x);
        EXPECT_EQ(own.y, c.y);
    }
}

// Everything up to the first space is dropped and the rest trimmed, so "a  b c " gives "b c". A
// single word is returned whole, and an empty string stays empty.
TEST(BoTuDau, DropsTheFirstWord) {
    EXPECT_EQ(gameaccess::BoTuDau("Nấm Lam"_vn), "Lam");
    EXPECT_EQ(gameaccess::BoTuDau("Hổ"_vn), "Hổ"_vn);
    EXPECT_EQ(gameaccess::BoTuDau(""), "");
    EXPECT_EQ(gameaccess::BoTuDau("a  b c "), "b c");
}

}  // namespace
