// The automation routines that no tick starts, reached through the program's own composite over the
// real Win32 services: a school buff of the combat routines, the tournament envoy's talk, a planting
// step, a support buff, and one entry of each dispatcher, each for its own character in its own
// simclient.exe. Each client's log shows the posts and the decoded hook commands it received, up to
// the marker the test posts after the calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "builds/edition.h"
#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "sim/win32/simclient_messages.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/pump.h"

namespace {

using namespace core::literals;
using Lines = std::vector<std::string>;
using testsupport::PumpUntil;

const char* g_simclient = nullptr;

// The clients, one character each, in the order of the cases below.
struct ClientFile {
    const char* scenario;  // under tests/data/sim, without its edition line
    const char* name;      // the character's name in it
};
constexpr ClientFile kClients[] = {
    {"routines_buff.scn", "Lu Khach"},     {"routines_tournament.scn", "Vo Si"},
    {"routines_planting.scn", "Nong Dan"}, {"routines_support.scn", "Nga My"},
    {"routines_fight_mode.scn", "Co Su"},  {"routines_main_function.scn", "Trong Cay"},
};
constexpr std::size_t kClientCount = std::size(kClients);

// What a client received: hook commands, keys and characters, mouse messages and watched writes.
bool Received(const std::string& line) {
    for (const char* kind :
         {"command ", "keydown ", "keyup ", "char ", "mousemove ", "lbutton", "rbutton", "write "}) {
        if (line.rfind(kind, 0) == 0) {
            return true;
        }
    }
    return false;
}

class ProgramRoutines : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int edition = GetParam();
        folder =
            std::filesystem::temp_directory_path() /
            ("quorlin-routines-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(edition));
        std::filesystem::create_directories(folder);
        for (std::size_t k = 0; k < kClientCount; ++k) {
            const std::string body = testsupport::ReadFileText(testsupport::HostPathToWindows(
                std::string(QUORLIN_TEST_DATA) + "/sim/" + kClients[k].scenario));
            ASSERT_FALSE(body.empty()) << kClients[k].scenario;
            const auto scenario = folder / kClients[k].scenario;
            std::ofstream(scenario, std::ios::binary) << "edition " << edition << "\n" << body;
            logs[k] = folder / (std::to_string(k) + ".log");
            ASSERT_TRUE(clients[k].Start(g_simclient, {scenario.string(), logs[k].string(), "120"}))
                << clients[k].CommandLine();
        }
        program = std::make_unique<app::Program>(
            platform.AsPlatform(), edition == 2023 ? builds::Edition2023() : builds::Edition2020(), host);
        program->Start();
        for (std::size_t k = 0; k < kClientCount; ++k) {
            windows[k] = clients[k].WaitForWindow(platform.windows, "UJGAME_SANOL");
            ASSERT_TRUE(windows[k]) << kClients[k].name << ": " << testsupport::ReadFileText(logs[k]);
        }
        // Other Windows tests may run clients at the same time: ours are the rows of our windows,
        // once their state has been read.
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (std::size_t k = 0; k < kClientCount; ++k) {
                    const auto c = Record(k);
                    if (!c || c->NampPlr != kClients[k].name || c->NhanVatHP < 1 || c->NhanVatToadoX == 0 ||
                        c->DieuKienThiTrien != 1) {
                        return false;
                    }
                }
                return true;
            },
            30000))
            << "the roster never read every client";
    }
    void TearDown() override {
        for (std::size_t k = 0; k < kClientCount; ++k) {
            clients[k].Stop(&platform.windows, windows[k]);
        }
        program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The roster row of client k; 0 when it has none.
    int Row(std::size_t k) {
        const int n = program->roster.count();
        for (int i = 1; i <= n; ++i) {
            const auto c = program->roster.Item(i);
            if (c && c->Hwnd == windows[k]) {
                return i;
            }
        }
        return 0;
    }
    std::shared_ptr<roster::So2game> Record(std::size_t k) {
        const int row = Row(k);
        return row >= 1 ? program->roster.Item(row) : nullptr;
    }

    // What client k received after its log had `from` lines and before it logged `marker`, waited
    // for up to 15 s; false when the marker never came.
    bool UpToMarker(std::size_t k, std::size_t from, const std::string& marker, Lines& seen) {
        for (int i = 0; i < 300; ++i) {
            Sleep(50);
            seen.clear();
            const auto all = testsupport::FileLines(logs[k]);
            for (std::size_t l = from; l < all.size(); ++l) {
                if (all[l] == marker) {
                    return true;
                }
                if (Received(all[l])) {
                    seen.push_back(all[l]);
                }
            }
        }
        return false;
    }

    platform::win32::Win32Platform platform;
    ui::forms::FormHost host{&platform.timers};
    std::unique_ptr<app::Program> program;
    std::filesystem::path folder;
    testsupport::ChildProcess clients[kClientCount];
    std::filesystem::path logs[kClientCount];
    platform::WindowId windows[kClientCount];
};

// One routine for one character: its settings and clock, the call through the program's composite,
// and the lines its client must have received.
struct Case {
    const char* name;
    std::size_t client;
    std::function<void(roster::So2game&)> prepare;
    std::function<void(app::Program&, std::int32_t, platform::WindowId, platform::ProcessHandle)> call;
    Lines expected;
    std::function<void(roster::So2game&)> check = [](roster::So2game&) {};
};

// Where simclient.exe lays every character's two blocks out, whatever its scenario. From 0x03000000:
// three 64-byte links, the character object 28 bytes into the fourth block (BlockNV), the object
// table up to 0x03004000, two 16-byte links, then the second block (BlockNVVabo).
constexpr std::int32_t kOwnObject = 0x030000DC;
constexpr std::int32_t kSecondBlock = 0x03004020;

// The game routines and objects the commands name, equal in both editions.
constexpr const char* kHanhDong = " value=4834464";  // HamHanhDongNhanVat 0x49C4A0
constexpr const char* kVatPham =
    " 30=10858932 value=5281136";  // DoiTuongGiaoDien 0xA5B1B4, HamSuDungVatPham 0x509570

// A cast that carries `own` as the caster's object.
std::string CastOn(int target, int id, int level, std::int32_t own = kOwnObject) {
    return "command 7 HamHanhDongNhanVat 2=" + std::to_string(target) +
           " 3=" + std::to_string(level * 65536 + id) + " 29=" + std::to_string(own) + kHanhDong;
}

std::string UseItem(int a, int b) {
    return "command 11 HamSuDungVatPham 2=" + std::to_string(a) + " 29=" + std::to_string(b) + kVatPham;
}

TEST_P(ProgramRoutines, EachSubsystemAndBothDispatchersReachTheirClient) {
    const Case cases[] = {
        {"combat: the Côn Lôn buffs on itself, both periods met at 10000",
         0,
         [](roster::So2game& c) { c.FunctionCls().TimeAuto = 10000; },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.combat.ObjAutoPKFight().buffZK(i, w, h, 0);
         },
         {CastOn(500, 1018, 1), CastOn(500, 1028, 7)}},
        {"events: the tournament envoy's talk in Biện Kinh on a multiple of 11000, the nearer envoy",
         1,
         [](roster::So2game& c) { c.FunctionCls().TimeAuto = 22000; },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.automations.ObjAutoDangKy2().AutoDangKyTYVo(i, w, h);
         },
         {"command 6 - 2=2002 value=" + std::to_string(kOwnObject)}},
        {"quests: the Cây Tứ Linh used from the bag on its 3000 period",
         2,
         [](roster::So2game& c) { c.FunctionCls().TimeAuto = 3000; },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.automations.ObjAutoChucNangChinh().AutoTrongCayTuLinh(i, w, h);
         },
         {UseItem(7, 3)}},
        {"support: skill 81 level 4 on the nearest player of the own PK class",
         3,
         [](roster::So2game& c) {
             c.FunctionCls().TimeAuto = 7000;
             c.Fun2ZK().danhsachbuffttd = "";
         },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.automations.ObjAutoPkNew().NMKTTDall(i, w, h);
         },
         // It takes the second block for its own object first, and casts with it.
         {CastOn(601, 81, 4, kSecondBlock)},
         [](roster::So2game& c) {
             EXPECT_EQ(c.Fun2ZK().danhsachbuffttd, " Ban Dong Hanh");
             EXPECT_EQ(c.BlockNV, kSecondBlock);
         }},
        {"fight modes: mode 5, the own buffs twice, then key 5 and the Yêu cổ on the player 300 away",
         4,
         [](roster::So2game& c) {
             c.FunctionCls().TimeAuto = 15000;
             c.FunctionCls().chkAutoFight = 1;
             c.FunctionCls().comboAutoPK = 5;
             c.Fun2ZK().SkillDelay = 0;
         },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.automations.ObjAutoPkNew().AutoHotroPK(i, w, h, 1);
         },
         {CastOn(530, 357, 5), CastOn(530, 357, 5), "keydown 53 lparam=0x1c0001", "keyup 53 lparam=0x1c0001",
          CastOn(701, 359, 5)},
         [](roster::So2game& c) { EXPECT_EQ(c.Fun2ZK().SkillDelay, 1); }},
        {"main functions: entry 5, the large Bát Nhã used on its 3000 period",
         5,
         [](roster::So2game& c) {
             c.FunctionCls().TimeAuto = 3000;
             c.FunctionCls().cbchucnangchinh = 5;
             c.FunctionCls().chkTuiboss = 0;
             c.Fun2ZK().chknhatdo3 = 0;
         },
         [](app::Program& p, std::int32_t i, platform::WindowId w, platform::ProcessHandle h) {
             p.automations.ObjAutoChucNangChinh().AutoChucNangChinhDispatch(i, w, h, 1);
         },
         {UseItem(9, 4)},
         [](roster::So2game& c) {
             EXPECT_EQ(c.FunctionCls().chkTuiboss, 1);
             EXPECT_EQ(c.Fun2ZK().chknhatdo3, 1);
         }},
    };

    // Every call first, on this thread between two turns of the program's timers; then a marker to
    // each client, which its window takes after every post of the calls: what a client logs from
    // its mark to the marker is all that the calls sent it.
    std::size_t marks[kClientCount] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marks[c.client] = testsupport::FileLines(logs[c.client]).size();
        const int row = Row(c.client);
        ASSERT_GE(row, 1);
        const auto record = program->roster.Item(row);
        c.prepare(*record);
        c.call(*program, row, record->Hwnd, record->hpro);
        c.check(*record);
    }
    for (const Case& c : cases) {
        platform.windows.PostMessage(windows[c.client], sim::kMarkerMessage, c.client + 1, 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines seen;
        ASSERT_TRUE(UpToMarker(c.client, marks[c.client], "marker " + std::to_string(c.client + 1), seen))
            << "the client never took the marker: " << testsupport::ReadFileText(logs[c.client]);
        EXPECT_EQ(seen, c.expected) << testsupport::ReadFileText(logs[c.client]);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramRoutines, testing::Values(2020, 2023), [](const auto& info) {
    return "Quorlin" + std::to_string(info.param);
});

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: win32_routines_tests <simclient.exe>\n");
        return 2;
    }
    g_simclient = argv[1];
    return RUN_ALL_TESTS();
}
