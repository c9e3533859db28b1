// The simulated game client: scenario files, its memory layout and its reactions.
#include "sim/sim_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/read_process.h"
#include "sim/sim_client_host.h"

namespace {

using namespace core::literals;

// Reads the whole fixture under the test data directory as raw bytes. Binary mode keeps the TCVN3
// bytes and the line endings exactly as stored.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QUORLIN_TEST_DATA) + "/sim/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A parse failure counts as a non-fatal test failure that shows the parser's error text. A default
// Scenario comes back in its place, so the calling test can still run its later checks.
sim::Scenario Parse(const std::string& text) {
    auto parsed = sim::ParseScenario(text);
    EXPECT_TRUE(parsed.scenario.has_value()) << parsed.error;
    return parsed.scenario.value_or(sim::Scenario{});
}

// The _vn literals give the expected text in the same encoding the parser stores, so names compare
// byte for byte.
TEST(Scenario, FixtureFilesParse) {
    const auto s2020 = Parse(Fixture("hero_2020.scn"));
    EXPECT_EQ(s2020.edition, builds::Edition::Quorlin2020);
    EXPECT_EQ(s2020.character.name, std::string("Thiên Vương*Hùng Bá "_vn));
    EXPECT_EQ(s2020.character.serverName, std::string("Lâm Tuyền"_vn));
    EXPECT_EQ(s2020.character.route, 0x7150100u);
    EXPECT_EQ(s2020.character.x, 51200);  // a second "character" line adds to the first
    EXPECT_EQ(s2020.character.hp, 1200);
    ASSERT_EQ(s2020.objects.size(), 3u);
    EXPECT_EQ(s2020.objects[1].name, std::string("Thợ rèn"_vn));
    EXPECT_EQ(s2020.objects[1].loai, 5);
    EXPECT_EQ(s2020.objects[1].kieu, 6);
    // The 2020 fixture starts with the message flag set to 1, which the Enter test later relies
    // on.
    EXPECT_EQ(s2020.message, 1);

    const auto s2023 = Parse(Fixture("hero_2023.scn"));
    EXPECT_EQ(s2023.edition, builds::Edition::Quorlin2023);
    EXPECT_EQ(s2023.login.stage, 3);
    EXPECT_EQ(s2023.login.account, "acc23");
    EXPECT_EQ(s2023.walkStep, 5);
}

TEST(Scenario, RecordsOfEveryKind) {
    // One line for each record kind. The trailing "# comment" must be ignored, skill1=120,9 splits
    // into a low and a high half, and escaped quotes inside an option stay as quote characters.
    const auto s = Parse(
        "item cell=300 place=2 index=7 first=1 second=2 name=\"Bình\" id=9 count=3 longname=\"x\" v24=5\n"
        "ground slot=255 id=8 name=\"Rương\"\n"
        "dialog body=\"Chào\" option=\"Mua\" option=\"Bán \\\"x\\\"\"\n"
        "worm count=7\n"
        "static entry=DiaChiCoHoiSinh value=0x10\n"
        "text entry=DiaChiThongBao1 text=\"Tin\"\n"
        "stat entry=OffTMT1 value=4 width=1\n"
        "stat offset=0x20448C value=2 width=2\n"
        "buff skill=83 entry=DiaChiTrangThaiBuff6\n"
        "character skill1=120,9 name=\"A\" hook=500  # comment\n");
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.items[0].name, std::string("Bình"_vn));
    EXPECT_EQ(s.ground[0].slot, 255);
    EXPECT_TRUE(s.dialog.open);
    EXPECT_EQ(s.dialog.options,
              (std::vector<core::GameText>{std::string("Mua"_vn), std::string("Bán \"x\""_vn)}));
    EXPECT_EQ(s.wormCount, 7);
    EXPECT_EQ(s.statics[0].value, 0x10u);
    EXPECT_EQ(s.texts[0].text, "Tin");
    // A stat given by entry name resolves to that entry's offset in the 2020 table, since this
    // scenario names no edition.
    EXPECT_EQ(s.stats[0].offset, builds::Edition2020().table.OffTMT1);
    // A stat given by raw offset keeps the number as written and carries its own width.
    EXPECT_EQ(s.stats[1].offset, 0x20448Cu);
    EXPECT_EQ(s.stats[1].width, 2);
    EXPECT_EQ(s.character.skill1High, 9);
    EXPECT_EQ(s.character.hookId, 500);
    ASSERT_EQ(s.buffs.size(), 1u);
    EXPECT_EQ(s.buffs[0].skill, 83);
    EXPECT_EQ(s.buffs[0].entry, "DiaChiTrangThaiBuff6");
}

TEST(Scenario, QuotedTextsCarryBytesAsEscapes) {
    const auto s = Parse(
        "dialog body1=\"\\x15Sứ giả\\x03: vài việc\" body=\"\\\\x15 \\x1g \\xff\" option=\"\\x41\\x0A\"\n"
        "on use=\"Hạt\\x20giống\" plant=\"Cây\" tree=9\n");
    // The escapes stand as bytes among the TCVN3 text; an escaped backslash, a short escape or
    // one that is not hexadecimal stands as written.
    EXPECT_EQ(s.dialog.body1, "\x15" + std::string("Sứ giả"_vn) + "\x03" + std::string(": vài việc"_vn));
    // Traced: the escaped backslash gives one backslash followed by the plain text x15, \x1g keeps
    // only x1g, and \xff becomes the single byte 0xFF.
    EXPECT_EQ(s.dialog.body, "\\x15 x1g \xff");
    // \x41 gives A and \x0A gives a newline, so the one option is "A\n".
    EXPECT_EQ(s.dialog.options, std::vector<core::GameText>{"A\n"});
    ASSERT_EQ(s.effects.size(), 1u);
    // The \x20 inside the use= text is a space, so the item name matches the plain text "Hạt
    // giống".
    EXPECT_EQ(s.effects[0].item, std::string("Hạt giống"_vn));
    EXPECT_EQ(s.effects[0].plant, "Cây"_vn);
    EXPECT_EQ(s.effects[0].tree, 9);
}

TEST(Scenario, NumbersAtTheEdgesOfTheirFieldsParse) {
    // Each field is tried at its extreme: int32 minimum and maximum for hp, maxhp and the two
    // halves of skill2, and 255 for the byte-sized state.
    const auto s = Parse(
        "character hp=-2147483648 maxhp=2147483647 state=255 skill2=-2147483648,0x7FFFFFFF rank=10001\n"
        "static entry=DiaChiCoHoiSinh value=0xFFFFFFFF\n"
        "object slot=2048 rank=65535 x=-0x10\n");
    EXPECT_EQ(s.character.hp, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.character.maxHp, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.character.state, 255);
    EXPECT_EQ(s.character.skill2Low, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.character.skill2High, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(s.character.rank, 10001);
    EXPECT_EQ(s.statics[0].value, 0xFFFFFFFFu);
    ASSERT_EQ(s.objects.size(), 1u);
    EXPECT_EQ(s.objects[0].rank, 65535);
    EXPECT_EQ(s.objects[0].x, -16);
}

TEST(Scenario, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"edition 2021\n", "line 1: edition must be 2020 or 2023"},
        {"\ncharacter hp=abc\n", "line 2: hp needs a number, not \"abc\""},
        {"character nose=1\n", "line 1: unknown key nose in character"},
        {"character name=\"open\n", "line 1: unclosed quote after name="},
        {"character name=plain\n", "line 1: name needs a quoted text that TCVN3 can hold"},
        {"character name=\"Ω\"\n", "line 1: name needs a quoted text that TCVN3 can hold"},
        {"object slot=6\n", "line 1: object slot must be a multiple of 4 from 4 to 2048"},
        {"object slot=2052\n", "line 1: object slot must be a multiple of 4 from 4 to 2048"},
        {"ground slot=0\n", "line 1: ground slot must be 1..255"},
        {"item cell=301\n", "line 1: item cell must be 0..300 and index 0..1023"},
        {"static entry=DiaChiNothing value=1\n", "line 1: no table entry DiaChiNothing"},
        {"buff skill=1 entry=DiaChiNothing\n", "line 1: no table entry DiaChiNothing"},
        {"stat offset=4 value=1 width=3\n", "line 1: stat width must be 1, 2 or 4"},
        {"character hp\n", "line 1: expected key=value at \"hp\""},
        {"teleport x=1\n", "line 1: unknown record teleport"},
        {"character hp=--5\n", "line 1: hp needs a number, not \"--5\""},
        {"character hp=0x-5\n", "line 1: hp needs a number, not \"0x-5\""},
        {"character hp=-\n", "line 1: hp needs a number, not \"-\""},
        {"character hp=+5\n", "line 1: hp needs a number, not \"+5\""},
        {"\n\ncharacter hp=--9223372036854775808\n",
         "line 3: hp needs a number, not \"--9223372036854775808\""},
        {"character hp=9223372036854775808\n", "line 1: hp needs a number, not \"9223372036854775808\""},
        {"character hp=-9223372036854775809\n", "line 1: hp needs a number, not \"-9223372036854775809\""},
        {"character hp=-9223372036854775808\n",
         "line 1: hp needs a number from -2147483648 to 2147483647, not -9223372036854775808"},
        {"object slot=4294967304\n", "line 1: slot needs a number from 0 to 4294967295, not 4294967304"},
        {"object slot=-4\n", "line 1: slot needs a number from 0 to 4294967295, not -4"},
        {"character state=256\n", "line 1: state needs a number from 0 to 255, not 256"},
        {"object rank=0x10000\n", "line 1: rank needs a number from 0 to 65535, not 0x10000"},
        {"character hp=2147483648\n",
         "line 1: hp needs a number from -2147483648 to 2147483647, not 2147483648"},
        {"character skill1=1,2147483648\n",
         "line 1: skill1 needs two numbers from -2147483648 to 2147483647"},
    };
    // SCOPED_TRACE tags each failure with its input, since every case runs in one loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = sim::ParseScenario(c.text);
        EXPECT_FALSE(parsed.scenario.has_value());
        EXPECT_EQ(parsed.error, c.error);
    }
}

class SimClientTest : public testing::Test {
  protected:
    // Start must run before any other helper, because they all use process and hpro.
    void Start(sim::Scenario s) {
        process = std::make_unique<sim::SimClientProcess>(desk, std::move(s));
        ASSERT_TRUE(process->Client().Ready());
        // The handle is opened through the game-access library's own routine, which targets the
        // client's window.
        hpro = gameaccess::OpenGameProcess(desk, desk, process->Window());
    }
    sim::SimClient& Client() { return process->Client(); }
    const builds::BangDiaChiGame& Table() { return Client().Table(); }
    // The log records lParam in lowercase hexadecimal, so the default value appears as 0x1c0001.
    // Pump delivers the posted message before the caller returns.
    void Post(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam = 0x1C0001) {
        desk.PostMessage(process->Window(), message, wParam, lParam);
        desk.Pump();
    }
    // 13 is the Enter virtual-key code; elsewhere 27 is Escape and 40 is Down.
    void Enter() { Post(platform::msg::kKeyDown, 13); }
    std::int32_t Long(std::uint32_t address) { return gameaccess::ReadLong(desk, hpro, address); }
    // Builds the four bytes low byte first, so 0x01020304 is written as 04 03 02 01.
    void WriteLong(std::uint32_t address, std::uint32_t value) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 24)};
        // Writes go through the desktop handle, the same path the reading library uses.
        desk.Write(hpro, address, b);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& e : Client().Log()) {
            lines.push_back(e.Line());
        }
        return lines;
    }
    // A fresh reader is built on each call from the client's current edition, so it follows an
    // edition change.
    gameaccess::GameClient Reader() { return gameaccess::ClientOf(desk, hpro, Client().State().Edition()); }

    // desk is declared before process, so it is destroyed after the process that was built on it.
    platform::sim::SimDesktop desk;
    std::unique_ptr<sim::SimClientProcess> process;
    platform::ProcessHandle hpro;
};

TEST_F(SimClientTest, OwnsAGameWindowTitledWithTheCharacter) {
    Start(Parse(Fixture("hero_2020.scn")));
    // The client must own exactly one top-level window of the game's class.
    EXPECT_EQ(desk.FindTopLevelWindows("UJGAME_SANOL"), (std::vector<platform::WindowId>{process->Window()}));
    EXPECT_EQ(desk.WindowTitle(process->Window()), std::string("Thiên Vương*Hùng Bá "_vn));
}

TEST_F(SimClientTest, EnterClearsTheMessageFlag) {
    Start(Parse(Fixture("hero_2020.scn")));
    EXPECT_EQ(Long(Table().DiaChiCoHopThoai), 1);
    Post(platform::msg::kKeyDown, 27);  // another key leaves it
    EXPECT_EQ(Long(Table().DiaChiCoHopThoai), 1);
    // Only Enter clears the flag. The log shows both key presses in order, then the clear.
    Enter();
    EXPECT_EQ(Long(Table().DiaChiCoHopThoai), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"keydown 27 lparam=0x1c0001", "keydown 13 lparam=0x1c0001",
                                                 "message cleared"}));
    // SetMessageFlag writes straight into the client's memory, so the next read sees 2.
    Client().SetMessageFlag(2);
    EXPECT_EQ(Long(Table().DiaChiCoHopThoai), 2);
}

// The stage moves 3 → 2 once a server is chosen, 2 → 0 once the account and password match the
// scenario, and 0 → 1 once a character number is written. Each move needs an Enter.
TEST_F(SimClientTest, LoginStagesAdvanceOnlyOnTheExpectedFieldsAndEnter) {
    Start(Parse(Fixture("hero_2023.scn")));
    const auto& t = Table();
    EXPECT_EQ(gameaccess::DocTenNhanVat(Reader()), "");  // not in the game yet
    EXPECT_EQ(Long(t.DiaChiBuocDangNhap), 3);

    // The server choice is still zero, so Enter leaves the stage at 3.
    Enter();  // no server chosen yet
    EXPECT_EQ(Client().LoginStage(), 3);
    // The server choice address comes from the client's own layout, not from the edition table.
    WriteLong(Client().Addresses().serverChoice, 2);
    Enter();
    EXPECT_EQ(Long(t.DiaChiBuocDangNhap), 2);

    gameaccess::WriteString(desk, hpro, t.DiaChiTaiKhoan, "acc23");
    gameaccess::WriteString(desk, hpro, t.DiaChiMatKhau, "wrong");
    Enter();
    // A wrong password keeps the client on stage 2.
    EXPECT_EQ(Client().LoginStage(), 2);
    gameaccess::WriteString(desk, hpro, t.DiaChiMatKhau, "secret23");
    Enter();
    EXPECT_EQ(Client().LoginStage(), 0);

    WriteLong(t.DiaChiNhanVatSo, 1);
    Enter();
    EXPECT_EQ(Client().LoginStage(), 1);
    EXPECT_EQ(gameaccess::DocTenNhanVat(Reader()), std::string("Tiểu Long"_vn));

    for (const auto& line : Lines()) {
        EXPECT_EQ(line.find("secret23"), std::string::npos) << line;  // the password stays out of the log
        EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
    }
    const auto lines = Lines();
    // The password write is logged by length only: "secret23" is 8 bytes. The account name is
    // logged as written.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "write DiaChiMatKhau (8 bytes)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "write DiaChiTaiKhoan acc23"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "stage 1"), lines.end());

    // Disconnecting returns the client to stage 3 and empties the character name.
    Client().Disconnect();
    EXPECT_EQ(gameaccess::DocTenNhanVat(Reader()), "");
    EXPECT_EQ(Long(t.DiaChiBuocDangNhap), 3);
}

TEST_F(SimClientTest, NoWalkOnTheLoginScreens) {
    Start(Parse(Fixture("hero_2023.scn")));
    WriteLong(Table().DiaChiCoClickDiChuyen, 1);
    WriteLong(Table().DiaChiClickX, 990);
    desk.AdvanceTime(std::chrono::milliseconds(500));
    // The click write is ignored while logging in, so x stays at the fixture's starting 100 even
    // after 500 ms.
    EXPECT_EQ(gameaccess::DocToaDoX(Reader()), 100);
}

TEST_F(SimClientTest, WalksTowardTheClickPointOfTheView) {
    Start(Parse(Fixture("hero_2020.scn")));
    WriteLong(Table().DiaChiClickX, 500);
    WriteLong(Table().DiaChiClickY, 800);  // straight down the view
    WriteLong(Table().DiaChiCoClickDiChuyen, 1);
    desk.AdvanceTime(std::chrono::milliseconds(300));
    const auto r = Reader();
    // x is unchanged because the click lies straight below. y grows by three steps of 10 during
    // the 300 ms.
    EXPECT_EQ(gameaccess::DocToaDoX(r), 51200);
    EXPECT_EQ(gameaccess::DocToaDoY(r), 102400 + 3 * 10);
    const auto nv = gameaccess::DocBlockNV(r);
    // The own object's block carries the same y, so both copies move together.
    EXPECT_EQ(gameaccess::ReadLong(desk, hpro, *nv + Table().OffToaDoYDoiTuong), 102430);
}

TEST_F(SimClientTest, NoticesTargetAndFollowWrites) {
    Start(Parse(Fixture("hero_2020.scn")));
    WriteLong(Table().DiaChiMucTieu, 4101);
    // Writes are noticed when time advances. Both writes made before the second advance are still
    // recorded, in order.
    desk.AdvanceTime(std::chrono::milliseconds(100));
    WriteLong(Table().DiaChiMucTieu, 4102);
    WriteLong(Table().DiaChiMucTieuTheoSau, 4103);
    desk.AdvanceTime(std::chrono::milliseconds(100));
    EXPECT_EQ(Client().TargetWrites(), (std::vector<std::int32_t>{4101, 4102}));
    EXPECT_EQ(Client().FollowWrites(), (std::vector<std::int32_t>{4103}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"write DiaChiMucTieu 4101", "write DiaChiMucTieu 4102",
                                                 "write DiaChiMucTieuTheoSau 4103"}));
}

TEST_F(SimClientTest, TypedCharactersBetweenTwoEntersMakeOneChatLine) {
    Start(Parse(Fixture("hero_2020.scn")));
    // Sends each byte as a character message with lParam 0.
    const auto chars = [&](std::string_view text) {
        for (const char c : text) {
            Post(platform::msg::kChar, static_cast<unsigned char>(c), 0);
        }
    };
    // Characters typed while the chat box is closed are dropped.
    chars("lost");  // typed with the chat box closed: no line
    Enter();
    Post(platform::msg::kKeyDown, 40);  // Down chooses the channel and types nothing
    chars("Xin ch\xb5o");
    Enter();
    // The first Enter opens the box and the second ends the line. The third opens it again, and
    // the fourth ends an empty line.
    Enter();
    Enter();  // an empty line
    EXPECT_EQ(Client().ChatLines(), (std::vector<core::GameText>{"Xin ch\xb5o", ""}));
}

TEST_F(SimClientTest, RunTimeSettersReachTheReaders) {
    Start(Parse(Fixture("hero_2020.scn")));
    const auto& t = Table();
    Client().SetMP(77);
    Client().SetStamina(33);
    Client().SetState(5);
    Client().SetFightByte(12);
    EXPECT_TRUE(Client().SetStatic("DiaChiCoHoiSinh", 1));
    // SetStatic returns false for an entry name the table lacks.
    EXPECT_FALSE(Client().SetStatic("NoSuchEntry", 1));
    const auto r = Reader();
    const auto nv = gameaccess::DocBlockNV(r);
    ASSERT_TRUE(nv);
    EXPECT_EQ(gameaccess::DocMP(r), 77);
    EXPECT_EQ(gameaccess::ReadLong(desk, hpro, *nv + t.OffTheLuc), 33);
    EXPECT_EQ(gameaccess::ReadByte(desk, hpro, *nv + t.OffTrangThai), 5);
    EXPECT_EQ(gameaccess::DocByteVabo5E8(r), 12);
    EXPECT_EQ(gameaccess::CoHopHoiSinh(r), 1);
    // The setter updates the scenario state as well as the memory the readers see.
    EXPECT_EQ(Client().State().character.state, 5);
}

class RecordingSink final : public sim::HookCommandSink {
  public:
    // Records each hook message and writes its lParam into the target address. This shows that a
    // sink can change the client's memory.
    void OnHookMessage(sim::SimClient& client, std::uint64_t wParam, std::int64_t lParam) override {
        received.emplace_back(wParam, lParam);
        // The handler reaches the client's memory: a command that selects the object it names.
        client.Put32(client.Table().DiaChiMucTieu, static_cast<std::uint32_t>(lParam));
    }
    std::vector<std::pair<std::uint64_t, std::int64_t>> received;
};

TEST_F(SimClientTest, TheSecondBlockCarriesPkStateAndClass) {
    auto s = Parse(Fixture("hero_2020.scn"));
    s.character.pk = 300;
    s.character.state = 2;
    s.character.hookId = 4321;
    Start(std::move(s));
    const auto r = Reader();
    const auto vabo = gameaccess::DocBlockNVVabo(r);
    ASSERT_TRUE(vabo);
    // A pk of 300 reads back as 4 through DocPK.
    EXPECT_EQ(gameaccess::DocPK(r, vabo), 4);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(r, vabo), 2);
    EXPECT_EQ(gameaccess::DocKieuDoiTuong(r, vabo), gameaccess::kKieuNguoiChoi);
    EXPECT_EQ(gameaccess::DocMaHookDoiTuong(r, gameaccess::DocBlockNV(r)), 4321);
    // SetState changes the state in both the second block and the first one.
    Client().SetState(5);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(r, vabo), 5);
    EXPECT_EQ(gameaccess::DocTrangThaiDoiTuong(r, gameaccess::DocBlockNV(r)), 5);
}

TEST_F(SimClientTest, HookMessagesGoToTheSinkInOrder) {
    Start(Parse(Fixture("hero_2020.scn")));
    // With no sink set, the message is only logged, in the form "null wParam lParam".
    Post(platform::msg::kNull, 2, 4101);  // nobody listens yet: logged only
    RecordingSink sink;
    Client().SetHookSink(&sink);
    // Both messages are queued before one pump and must reach the sink in posting order. The last
    // lParam, 4103, is the one left in the target address.
    desk.PostMessage(process->Window(), platform::msg::kNull, 2, 4102);
    desk.PostMessage(process->Window(), platform::msg::kNull, 6, 4103);
    desk.Pump();
    EXPECT_EQ(sink.received, (std::vector<std::pair<std::uint64_t, std::int64_t>>{{2, 4102}, {6, 4103}}));
    EXPECT_EQ(Long(Table().DiaChiMucTieu), 4103);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"null 2 4101", "null 2 4102", "null 6 4103"}));
}

TEST_F(SimClientTest, TheLayoutFollowsTheTableNotFixedAddresses) {
    // The same scenario laid out from both editions' tables: the readers find it through each.
    for (const auto edition : {builds::Edition::Quorlin2020, builds::Edition::Quorlin2023}) {
        SCOPED_TRACE(static_cast<int>(edition));
        auto s = Parse(Fixture("hero_2020.scn"));
        s.edition = edition;
        Start(std::move(s));
        const auto r = Reader();
        EXPECT_EQ(gameaccess::DocHP(r), 1200);
        EXPECT_EQ(gameaccess::DocTenDoiTuong(r, gameaccess::DocDiaChiDoiTuong(r, 8)),
                  std::string("Sói xám"_vn));
        // The 2020 table's map address holds 100 only under the 2020 layout. Under the 2023 layout
        // it reads 0.
        EXPECT_EQ(gameaccess::ReadLong(desk, hpro, builds::Edition2020().table.DiaChiMapHienTai),
                  edition == builds::Edition::Quorlin2020 ? 100 : 0);
    }
}

// Reservations and writes succeed, but every read fails, and the dynamic area is only 0x1000
// bytes.
class TinyTarget final : public sim::MemoryTarget {
  public:
    bool Reserve(sim::GameAddress, std::uint32_t) override { return true; }
    bool Write(sim::GameAddress, std::span<const std::uint8_t>) override { return true; }
    bool Read(sim::GameAddress, std::span<std::uint8_t>) const override { return false; }
    sim::GameAddress DynamicBase() const override { return 0x02000000; }
    std::uint32_t DynamicSize() const override { return 0x1000; }
};

TEST(SimClient, ALayoutThatDoesNotFitIsNotReady) {
    TinyTarget target;
    sim::SimClient client(sim::Scenario{}, target);
    // A client built on this target with an empty scenario must report that it is not ready.
    EXPECT_FALSE(client.Ready());
}

}  // namespace
