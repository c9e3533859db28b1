// The card flip, boss bags and ground pick-up, against a simulated client with its hook component.
#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "tests/automation/general_fixture.h"

using namespace core::literals;
using combattest::GeneralFixture;
using gameaccess::MaHook;

namespace {

struct Obj {
    std::uint32_t slot;
    core::GameText name;
    std::uint8_t kieu;
    std::int32_t hookId;
};

sim::Scenario With(const std::vector<Obj>& objects) {
    auto s = combattest::Character("Hero", 1000, 1000);
    for (const auto& o : objects) {
        auto& so = s.AddObject(o.slot, o.name);
        so.kieu = o.kieu;
        so.hookId = o.hookId;
        so.x = 1010 + static_cast<std::int32_t>(o.slot);  // never on the character itself
        so.y = 1000;
    }
    return s;
}

class CardFlipTest : public GeneralFixture {
  protected:
    // The cards flipped by the commands, checking each command's other slots.
    std::vector<std::int32_t> Cards(const std::vector<sim::HookCall>& calls) {
        std::vector<std::int32_t> cards;
        for (const auto& c : calls) {
            EXPECT_EQ(c.code, MaHook::CallLatBai);
            // Argument 2 packs 11 into its low 16 bits and the card into its high 16 bits. For
            // example, card 7 arrives as 7 × 65536 + 11 = 458763, and the shift by 16 gives back
            // 7.
            EXPECT_EQ(c.ArgOr0(2) & 0xFFFF, 11);
            // Argument 29 has to carry the table's DoiTuongGiaoDien address for the edition under
            // test, so a call made with the other edition's address fails here.
            EXPECT_EQ(static_cast<std::uint32_t>(c.ArgOr0(29)), table.DoiTuongGiaoDien);
            cards.push_back(c.ArgOr0(2) >> 16);
        }
        return cards;
    }
};
// Runs every CardFlipTest case once for each edition.
QUORLIN_FOR_BOTH_EDITIONS(CardFlipTest);

TEST_P(CardFlipTest, ModesAndTheirConditions) {
    Start(combattest::Character("Hero", 1000, 1000));
    using V = settings::Variant;
    // Mode 2 flips all eight premium cards, 8 through 15, in this order, in a single call.
    const std::vector<std::int32_t> premium = {8, 9, 10, 11, 12, 13, 14, 15};
    // kind is the mode and enabled is the switch. open becomes the DiaChiLatBai static, free
    // becomes chklatthefree, card becomes cblatthefree and pre becomes chklatthepre. flipped is
    // the expected card list in call order.
    struct Case {
        const char* name;
        std::uint8_t kind;
        std::uint8_t enabled;
        std::uint32_t open;  // DiaChiLatBai
        std::uint8_t free;
        V card;
        std::uint8_t pre;
        std::int32_t timeAuto;
        std::vector<std::int32_t> flipped;
    };
    // Mode 1 flips only when open, enabled and free are all set and the card is 0 to 7, and only
    // on a tick (300, not 350 or 340). Mode 2 ignores open and free but needs pre and the switch
    // (40, not 50 or 44). Mode 3 ignores the switch and the flag but needs free. Modes 0 and 4
    // flip nothing. For the card value, an unset variant gives card 0, the text " 6 " gives 6, and
    // "abc" or an empty text gives nothing.
    const Case cases[] = {
        {"1: the card game closed", 1, 1, 0, 1, V{settings::Integer{7}}, 1, 300, {}},
        {"1: card 7", 1, 1, 1, 1, V{settings::Integer{7}}, 0, 300, {7}},
        {"1: any flag value opens", 1, 1, 9, 1, V{settings::Long{3}}, 0, 300, {3}},
        {"1: card 8 is no free card", 1, 1, 1, 1, V{settings::Integer{8}}, 0, 300, {}},
        {"1: a negative card", 1, 1, 1, 1, V{settings::Integer{-1}}, 0, 300, {}},
        {"1: never given a value", 1, 1, 1, 1, V{}, 0, 300, {0}},
        {"1: off the period", 1, 1, 1, 1, V{settings::Integer{7}}, 0, 350, {}},
        {"1: off the period on a multiple of 20", 1, 1, 1, 1, V{settings::Integer{7}}, 0, 340, {}},
        {"1: switch 0", 1, 0, 1, 1, V{settings::Integer{7}}, 0, 300, {}},
        {"1: the free card off", 1, 1, 1, 0, V{settings::Integer{7}}, 0, 300, {}},
        {"1: a text that is not a number", 1, 1, 1, 1, V{settings::String{"abc"}}, 0, 300, {}},
        {"1: an empty text", 1, 1, 1, 1, V{settings::String{}}, 0, 300, {}},
        {"1: a number written as text", 1, 1, 1, 1, V{settings::String{" 6 "}}, 0, 300, {6}},
        {"2: the eight premium cards in order", 2, 1, 0, 0, V{}, 1, 40, premium},
        {"2: off the period", 2, 1, 1, 1, V{}, 1, 50, {}},
        {"2: off the period on a multiple of 4", 2, 1, 1, 1, V{}, 1, 44, {}},
        {"2: switch 0", 2, 0, 1, 0, V{}, 1, 40, {}},
        {"2: premium off", 2, 1, 1, 0, V{}, 0, 40, {}},
        {"3: neither the switch nor the flag", 3, 0, 0, 1, V{settings::Integer{5}}, 0, 300, {5}},
        {"3: the free card off", 3, 1, 1, 0, V{settings::Integer{5}}, 1, 300, {}},
        {"3: off the period", 3, 1, 1, 1, V{settings::Integer{5}}, 1, 250, {}},
        {"3: off the period on a multiple of 20", 3, 1, 1, 1, V{settings::Integer{5}}, 1, 320, {}},
        {"4 does nothing", 4, 1, 1, 1, V{settings::Integer{5}}, 1, 300, {}},
        {"0 does nothing", 0, 1, 1, 1, V{settings::Integer{5}}, 1, 300, {}},
    };
    // Every case rewrites the same three FunctionCls fields and the static, so no case inherits
    // another case's card settings.
    auto& f = record->FunctionCls();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The routine reads this static as the card game's open flag: 0 keeps it closed, and any
        // nonzero value opens it, as the case with 9 shows.
        client->Client().SetStatic("DiaChiLatBai", c.open);
        f.chklatthefree = c.free;
        f.cblatthefree = c.card;
        f.chklatthepre = c.pre;
        // Run executes the routine at the case's TimeAuto and yields the hook calls it made. Cards
        // checks the fixed arguments of each call and unpacks the card numbers.
        EXPECT_EQ(Cards(Run(c.timeAuto, [&] { D().AutoLatBai(index, W(), P(), c.kind, c.enabled); })),
                  c.flipped);
    }
}

class BossBagTest : public GeneralFixture {
  protected:
    // AutoTuiBoss is always called here with its last argument 1. With 0 it does nothing at all,
    // as the first test shows.
    void Call(std::int32_t timeAuto) {
        Run(timeAuto, [&] { D().AutoTuiBoss(index, W(), P(), 1); });
    }
    // Collects the mouse events of the client log, in order. The whole log is read each time, so
    // on the same client the lines pile up across calls.
    std::vector<std::string> MouseLines() {
        std::vector<std::string> lines;
        for (const auto& e : client->Client().Log()) {
            if (e.kind == sim::ClientEvent::Kind::Mouse) {
                lines.push_back(e.Line());
            }
        }
        return lines;
    }
    settings::Fun2ZK& Z() { return record->Fun2ZK(); }
};
QUORLIN_FOR_BOTH_EDITIONS(BossBagTest);

TEST_P(BossBagTest, NothingIsReadWithEverySwitchOff) {
    // One bag and a nonzero DiaChiTuiBoss are present, so only the switches can keep the routine
    // from acting.
    auto s = With({{8, "Túi"_vn.data(), 6, 81}});
    s.statics.push_back({"DiaChiTuiBoss", 1});
    Start(s);
    Call(1000);
    // No read was counted, so the routine returned before touching the client.
    EXPECT_EQ(callReads, 0u);
    Z().chknhatdo2 = 1;  // not one of the four
    Z().chknhatdo5 = 1;
    // Switches 2 and 5 are not among 1, 3, 4 and 10, the ones the other tests turn on, so still
    // nothing is read.
    Call(1000);
    EXPECT_EQ(callReads, 0u);
    Z().chknhatdo4 = 1;
    // With switch 4 on, a last argument of 0 still stops everything: no hook calls, reads,
    // commands or mouse lines.
    const auto off = Run(1000, [&] { D().AutoTuiBoss(index, W(), P(), 0); });
    EXPECT_TRUE(off.empty());
    EXPECT_EQ(callReads, 0u);
    EXPECT_TRUE(Commands(*client).empty());
    EXPECT_TRUE(MouseLines().empty());
}

TEST_P(BossBagTest, GroundItemsAndNamedObjects) {
    auto s = With({});
    // Two ground items are present and no named objects.
    s.ground = {{3, 33, "Rock"}, {7, 77, "Stick"}};
    Start(s);
    Z().chknhatdo4 = 1;
    // Clears earlier writes, so the check below sees only what this call wrote.
    writer.ClearWrites();
    Call(1000);  // nothing named around: the script only
    EXPECT_EQ(Hook(*client).Scripts(), std::vector<core::GameText>{"PickNearest()"});
    // The script run is the only command sent.
    EXPECT_EQ(Codes(Commands(*client)), std::vector<MaHook>{MaHook::CallChayScript});
    EXPECT_TRUE(writer.Writes().empty());  // the ground items are listed, no pick-up target is written

    // Each name on its own, so a mistyped name finds nothing. The three names go out on ticks of
    // their period 100, the two table names also need the 500 check (TimeAuto a multiple of 500).
    const std::vector<std::int32_t> off100 = {1050, 1020};        // multiples of 50, 25, 20 and 4
    const std::vector<std::int32_t> off500 = {1050, 1100, 1250};  // ... and of 100 and 250
    // off lists the TimeAuto values on which nothing may be picked up, and due is the first value
    // on which the pick-up happens. off refers to off100 or off500, both of which outlive the
    // table.
    struct Case {
        const char* name;
        Obj object;
        const std::vector<std::int32_t>& off;
        std::int32_t due;
        std::vector<std::int32_t> picked;
    };
    // The three plain names are due at 1100, a multiple of 100. The chest and the box need a
    // multiple of both 100 and 500, so 1100 and 1250 miss and 1500 picks. A name must start the
    // object name with matching case, may be followed by more words, and the object must be class
    // 6.
    const Case cases[] = {
        {"Tuyệt Tình Thạch", {8, "Tuyệt Tình Thạch"_vn.data(), 6, 81}, off100, 1100, {81}},
        {"Bắc Lục Lâm", {8, "Bắc Lục Lâm"_vn.data(), 6, 82}, off100, 1100, {82}},
        {"Trục ảnh", {8, "Trục ảnh"_vn.data(), 6, 83}, off100, 1100, {83}},
        {"the boss chest (5, 5)", {8, "Rương Vàng Đại Chiến"_vn.data(), 6, 84}, off500, 1500, {84}},
        {"the boss box (5, 6)", {8, "Đại Chiến Bảo Hạp"_vn.data(), 6, 85}, off500, 1500, {85}},
        {"a name followed by more words", {8, "Trục ảnh Cổ"_vn.data(), 6, 86}, off100, 1100, {86}},
        {"not of class 6: found, never picked up", {8, "Bắc Lục Lâm"_vn.data(), 0, 87}, off100, 1100, {}},
        {"contains the name, does not start with it",
         {8, "x Tuyệt Tình Thạch"_vn.data(), 6, 88},
         off100,
         1100,
         {}},
        {"contains the box's name, does not start with it",
         {8, "y Đại Chiến Bảo Hạp"_vn.data(), 6, 89},
         off500,
         1500,
         {}},
        {"case-sensitive", {8, "bắc Lục Lâm"_vn.data(), 6, 90}, off100, 1100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh client, so picks and scripts from earlier cases are not counted.
        Start(With({c.object}));
        Z().chknhatdo4 = 1;
        for (const auto t : c.off) {
            Call(t);
        }
        EXPECT_TRUE(Hook(*client).PickedUp().empty());
        // The first call on the due TimeAuto picks the object up.
        Call(c.due);
        EXPECT_EQ(Hook(*client).PickedUp(), c.picked);
        // The script goes out on every call, off-period ones included. That gives three scripts
        // for off100 (two off calls plus the due one) and four for off500.
        EXPECT_EQ(Hook(*client).Scripts().size(), c.off.size() + 1);
    }
}

TEST_P(BossBagTest, TheDialogStepChoosesOnlyOffTheHalfSecond) {
    auto s = With({});
    s.dialog.open = true;
    // The first option is the one the step may choose, and the choice is reported by its 0-based
    // position.
    s.dialog.options = {"Nhận thưởng"_vn.data(), "Rời"_vn.data()};
    Start(s);
    Z().chknhatdo4 = 1;
    Call(1000);  // TimeAuto keeps to whole seconds on the 1000 ms clock: never chosen there
    Call(3000);
    EXPECT_TRUE(Hook(*client).ChosenOptions().empty());
    // 1700 is off the whole second, so option 0 is chosen.
    Call(1700);
    EXPECT_EQ(Hook(*client).ChosenOptions(), std::vector<std::int32_t>{0});

    s.dialog.options = {"", "Rời"};  // an empty first option is never chosen
    Start(s);
    // This time only switch 1 is on, and even at 1700 nothing is chosen because the first option
    // is empty.
    Z().chknhatdo1 = 1;
    Call(1700);
    EXPECT_TRUE(Hook(*client).ChosenOptions().empty());
}

TEST_P(BossBagTest, TheBagWindowIsClickedWhileItAsks) {
    auto s = With({});
    // A nonzero DiaChiTuiBoss stands for the bag window asking.
    s.statics.push_back({"DiaChiTuiBoss", 1});
    Start(s);
    Z().chknhatdo1 = 1;
    // The cursor starts at (5, 6) so the test can check it is restored after the click.
    input.PutCursor({5, 6});
    Call(1700);  // off the half-second check
    EXPECT_TRUE(MouseLines().empty());
    Call(2000);
    // The click point is one value with 499 in its high 16 bits and 679 in its low 16 bits: 499 ×
    // 65536 + 679 = 32703143.
    const std::string at = std::to_string(499 * 65536 + 679);
    // The click is exactly three lines in order: a move, a left-button press with flag 1, and the
    // release with flag 0.
    EXPECT_EQ(MouseLines(),
              (std::vector<std::string>{"mousemove 0 " + at, "lbuttondown 1 " + at, "lbuttonup 0 " + at}));
    EXPECT_EQ(input.Cursor(), (platform::ScreenPoint{5, 6}));  // put back
    // With the static back at 0 the window no longer asks, so the next whole second adds no lines
    // and the log keeps the first three.
    client->Client().SetStatic("DiaChiTuiBoss", 0);
    Call(3000);
    EXPECT_EQ(MouseLines().size(), 3u);
}

TEST_P(BossBagTest, ChestsOnTheirPeriods) {
    Start(With({{8, "Rương Gỗ"_vn.data(), 6, 81}, {16, "Thánh Đàn"_vn.data(), 6, 82}}));
    Z().chknhatdo1 = 1;
    // Each of these values misses one of the two periods. 3000 is the smallest multiple of both
    // 600 and 1000.
    for (const std::int32_t t : {600, 1000, 1200, 2000}) {
        Call(t);  // needs a multiple of 600 and of 1000
    }
    EXPECT_TRUE(Hook(*client).PickedUp().empty());
    Call(3000);
    // Both chests are picked up on the same call, in slot order.
    EXPECT_EQ(Hook(*client).PickedUp(), (std::vector<std::int32_t>{81, 82}));

    // The secret chest on every whole second; the spirit chest every ten, once found by its start.
    Start(
        With({{8, "Thiên Âm Mật Rương"_vn.data(), 6, 91}, {16, "Thiên Âm Tinh Lực Rương"_vn.data(), 6, 92}}));
    Hook(*client).SetNpcDialog(91, {});  // a chest that stays: each click opens it again
    Hook(*client).SetNpcDialog(92, {});
    Z().chknhatdo1 = 1;
    Call(1000);
    Call(1500);
    Call(1200);  // a multiple of 200 and 400
    Call(2000);
    // 1000 and 2000 are whole seconds, while 1500 and 1200 are not, so chest 91 has been clicked
    // twice.
    EXPECT_EQ(Hook(*client).TalkedTo(), (std::vector<std::int32_t>{91, 91}));
    Call(5000);  // a whole second, and half the spirit chest's period
    EXPECT_EQ(Hook(*client).TalkedTo(), (std::vector<std::int32_t>{91, 91, 91}));
    // 10000 is both a whole second and a multiple of ten seconds, so 91 is clicked and then 92.
    Call(10000);
    EXPECT_EQ(Hook(*client).TalkedTo(), (std::vector<std::int32_t>{91, 91, 91, 91, 92}));

    // The spirit chest only once found by its start: a name that merely holds it is not clicked.
    Start(With({{16, "Hộp Thiên Âm Tinh Lực Rương"_vn.data(), 6, 93}}));
    Hook(*client).SetNpcDialog(93, {});
    Z().chknhatdo1 = 1;
    Call(10000);
    EXPECT_TRUE(Hook(*client).TalkedTo().empty());
}

TEST_P(BossBagTest, BagsAroundInGroupC) {
    // which is a member pointer. Each pass starts a fresh client and turns on only that switch, so
    // switches 3 and 10 must give the same picks.
    for (const auto which : {&settings::Fun2ZK::chknhatdo3, &settings::Fun2ZK::chknhatdo10}) {
        Start(With({{8, "Võ Lâm Minh Thánh Vật"_vn.data(), 6, 81},
                    {16, "Túi Bang"_vn.data(), 6, 82},
                    {24, "Kho"_vn.data(), 0, 83},         // class 0: no bag
                    {32, "Quà Tết"_vn.data(), 6, 84}}));  // a gift without "Túi": a bag all the same
        Z().*which = 1;
        // The bags on every call, the relic every 100 ms of TimeAuto (not at 1050 nor 1020).
        Call(1050);
        Call(1020);
        // After the two off-period calls each bag appears once and the relic not at all. The
        // class-0 object is never picked up.
        EXPECT_EQ(Hook(*client).PickedUp(), (std::vector<std::int32_t>{82, 84}));
        Call(1100);
        // 1100 is a multiple of 100, so the relic is added after the bags.
        EXPECT_EQ(Hook(*client).PickedUp(), (std::vector<std::int32_t>{82, 84, 81}));
    }
}

class ClickSpeedTest : public GeneralFixture {};
QUORLIN_FOR_BOTH_EDITIONS(ClickSpeedTest);

TEST_P(ClickSpeedTest, EveryObjectOfTheNameClass) {
    // S is the text passed to ClickSpeed, cachnhat is its mode, and clicked holds the expected
    // hook ids in order.
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        std::string S;
        std::uint8_t cachnhat;
        std::vector<std::int32_t> clicked;  // hook ids, in order
    };
    // Mode 2 takes class-6 objects whose name holds Túi, Rương, Kho or Quà anywhere,
    // case-sensitive. Mode 3 takes only the named chest, of any class, and mode 4 takes the three
    // boost names of any class. Mode 0 takes class-6 objects with a nonempty name containing S.
    // Slot values step by 4, so 40 is slot 10 and 1024 is slot 256, the last one scanned.
    const Case cases[] = {
        {"2: bags in slots 0, 10 and 200, slot 0 first",
         {{800, "Túi Lớn"_vn.data(), 6, 3}, {0, "Túi"_vn.data(), 6, 1}, {40, "Cái Túi"_vn.data(), 6, 2}},
         "",
         2,
         {1, 2, 3}},
        {"2: each of the words",
         {{4, "Bảo Rương"_vn.data(), 6, 1},
          {8, "Rương"_vn.data(), 6, 2},
          {12, "Kho"_vn.data(), 6, 3},
          {16, "Quà"_vn.data(), 6, 4},
          {20, "Đá"_vn.data(), 6, 5}},
         "",
         2,
         {1, 2, 3, 4}},
        {"2: a chest of class 0", {{8, "Rương"_vn.data(), 0, 1}}, "", 2, {}},
        {"2: case-sensitive", {{8, "túi"_vn.data(), 6, 1}}, "", 2, {}},
        {"3: the named chest of any class",
         {{8, "Thiên Tầm Bảo Rương"_vn.data(), 0, 1}, {12, "Bảo Rương"_vn.data(), 6, 2}},
         "",
         3,
         {1}},
        {"4: boosts of any class",
         {{8, "Kinh nghiệm x2"_vn.data(), 0, 1},
          {12, "Sinh lực"_vn.data(), 5, 2},
          {16, "Công kích"_vn.data(), 6, 3},
          {20, "Túi"_vn.data(), 6, 4}},
         "",
         4,
         {1, 2, 3}},
        {"0: an empty S takes every named class-6 object",
         {{8, "A"_vn.data(), 6, 1}, {12, "", 6, 2}, {16, "B"_vn.data(), 0, 3}, {20, "C"_vn.data(), 6, 4}},
         "",
         0,
         {1, 4}},
        {"0: the raw name contains S",
         {{8, "Đội*Lệnh Bài"_vn.data(), 6, 1}, {12, "Lệnh"_vn.data(), 0, 2}},
         "*Lệnh"_vn.data(),
         0,
         {1}},
        {"1 scans nothing", {{8, "Túi"_vn.data(), 6, 1}}, "", 1, {}},
        {"5 scans nothing", {{8, "Túi"_vn.data(), 6, 1}}, "", 5, {}},
        {"the last slot is 256", {{1024, "Túi"_vn.data(), 6, 1}, {1028, "Túi"_vn.data(), 6, 2}}, "", 2, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(With(c.objects));
        // Each click has to carry the client's blockNVVabo address as its value.
        const auto vabo = static_cast<std::int32_t>(client->Client().Addresses().blockNVVabo);
        const auto calls = Run(1000, [&] { D().ClickSpeed(0, W(), P(), c.S, c.cachnhat); });
        std::vector<std::int32_t> clicked;
        for (const auto& call : calls) {
            EXPECT_EQ(call.code, MaHook::ClickDoiTuong);
            EXPECT_EQ(call.value, vabo);  // the second character block
            // Argument 2 of each click is the hook id of the clicked object.
            clicked.push_back(call.ArgOr0(2));
        }
        EXPECT_EQ(clicked, c.clicked);
        // Modes 1 and 5 return before any read through the hook.
        if (c.cachnhat == 1 || c.cachnhat == 5) {
            EXPECT_EQ(callReads, 0u);
        }
    }
}

}  // namespace
