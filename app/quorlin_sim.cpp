// The Linux demo: the real roster, ticks and main window driving simulated game clients loaded
// from scenario files, printing the main list once a simulated second.
//   quorlin-sim [--seconds N] [--account NAME] [--disconnect-at S] [--fight NAME] scenario.scn ...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/sim_demo.h"
#include "core/tcvn3.h"
#include "gameaccess/game_client.h"
#include "gameaccess/read_process.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_secrets.h"

namespace {

// Any argument not starting with '-' is a scenario path. A value flag given last, or an unknown
// flag, fails the parse, and so does a command line with no scenario.
bool ParseOptions(int argc, char** argv, app::DemoOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so "--seconds x" or "--seconds -5" run
            // one second.
            options.seconds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--account" && i + 1 < argc) {
            options.accountName = argv[++i];
        } else if (arg == "--fight" && i + 1 < argc) {
            options.fightName = argv[++i];
        } else if (arg == "--disconnect-at" && i + 1 < argc) {
            // Seconds count from 1, so the default 0, or a value that is not a number, never
            // triggers the drop.
            options.disconnectAt = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options.scenarios.push_back(arg);
        }
    }
    return !options.scenarios.empty();
}

std::string Utf8(std::string_view gameText) {
    return core::tcvn3::ToUtf8(gameText);
}

// Pads by characters, not bytes, so Vietnamese names line up.
std::string Pad(const std::string& utf8, std::size_t width) {
    // Counts code points: every byte except a UTF-8 continuation byte (10xxxxxx) starts one. For
    // example, "Nhân" is 5 bytes and 4 characters, so padding it to 14 adds 10 spaces.
    std::size_t chars = 0;
    for (const unsigned char c : utf8) {
        chars += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    // Text already at or past the width is returned whole, never cut, so a long cell pushes the
    // later columns right.
    return chars >= width ? utf8 : utf8 + std::string(width - chars, ' ');
}

void PrintRows(ui::main::Dravik& window, std::uint64_t second) {
    std::printf("-- second %llu\n", static_cast<unsigned long long>(second));
    std::printf("%s\n", (Pad("row", 4) + Pad("Nhân vật", 14) + Pad("Toa Do", 11) + Pad("Sinh lực", 9) +
                         Pad("Mana", 6) + Pad("msg", 4) + Pad("Sever", 15) + Pad("MapID", 12) + "Login")
                            .c_str());
    // Cells are turned from game text into UTF-8 before padding, since Pad counts UTF-8
    // characters. The printed row number takes the first column and sub-items 1 to 8 follow.
    for (int row = 1; row <= window.ListView1RowCount(); ++row) {
        auto cell = [&](int sub) { return Utf8(window.ListView1SubItem(row, sub)); };
        std::printf("%s\n",
                    (Pad(std::to_string(row), 4) + Pad(cell(1), 14) + Pad(cell(2), 11) + Pad(cell(3), 9) +
                     Pad(cell(4), 6) + Pad(cell(5), 4) + Pad(cell(6), 15) + Pad(cell(7), 12) + cell(8))
                        .c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::DemoOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: quorlin-sim [--seconds N] [--account NAME] [--disconnect-at S] [--fight NAME] "
                     "scenario.scn ...\n");
        return 2;
    }

    platform::sim::TestSecretProtector secrets;
    // The folder name carries the process id, so two demos running at once do not share account
    // files. It is removed at the end.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorlin-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::sim::FolderFileStore files(folder);

    app::SimDemo demo(files, secrets);
    // Load reports the first scenario file that cannot be opened or parsed, and the demo then runs
    // nothing.
    if (const auto error = demo.Load(options); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto& desk = demo.desk;
    auto& roster = demo.program->roster;
    auto& window = demo.program->window;
    const auto& table = demo.program->table;
    // A failed save is only reported: the demo still runs, and no account file is loaded.
    if (!demo.Start()) {
        std::fprintf(stderr, "the demo account could not be saved\n");
    }

    // Each printer keeps its own index into a log that only grows, so every message or event is
    // printed once, the first time the log holds it.
    std::size_t postsShown = 0;
    auto printKeys = [&] {
        const auto& posted = desk.Posted();
        for (; postsShown < posted.size(); ++postsShown) {
            const auto& m = posted[postsShown];
            // Only key-down messages with wParam 13 are reported, as Enter, with the target
            // window's title.
            if (m.message == platform::msg::kKeyDown && m.wParam == 13) {
                std::printf("   Enter sent to \"%s\" at %llu ms\n", Utf8(desk.WindowTitle(m.window)).c_str(),
                            static_cast<unsigned long long>(m.timeMs));
            }
        }
    };
    std::size_t eventsShown = 0;
    auto printGameEvents = [&] {
        const auto* accountClient = demo.AccountClient();
        // With no --account, or no client whose character has that name, there is no game log to
        // show.
        if (accountClient == nullptr) {
            return;
        }
        const auto& log = accountClient->Client().Log();
        for (; eventsShown < log.size(); ++eventsShown) {
            // Only stage events are printed: values 0 to 3 name a screen from the table, and any
            // other value prints as another screen.
            if (log[eventsShown].kind == sim::ClientEvent::Kind::Stage && log[eventsShown].name == "stage") {
                static const char* const kScreens[] = {"character selection", "in the game", "account login",
                                                       "server selection"};
                const auto stage = log[eventsShown].value;
                std::printf("   %s: %s\n", options.accountName.c_str(),
                            stage >= 0 && stage <= 3 ? kScreens[stage] : "another screen");
            }
        }
    };
    auto printTargets = [&] {
        for (int row = 1; row <= roster.count(); ++row) {
            const auto c = roster.Item(row);
            // Only characters with the fight option set have a target worth reporting.
            if (c->FunctionCls().chkdanhquaingoaithanh == 0) {
                continue;
            }
            // The target id is read from the character's game memory at the table's target
            // address. It is then looked up among the objects of the simulated client on the same
            // window, and no match leaves the name empty.
            const auto id = gameaccess::ReadLong(desk, c->hpro, table.DiaChiMucTieu);
            std::string what;
            for (const auto& client : demo.clients) {
                if (client->Window() != c->Hwnd) {
                    continue;
                }
                for (const auto& o : client->Client().State().objects) {
                    if (o.id == id) {
                        what = " (" + Utf8(gameaccess::NameAfterStar(o.name)) + ")";
                    }
                }
            }
            std::printf("   %s targets object %d%s\n", Utf8(c->NampPlr).c_str(), id, what.c_str());
        }
    };
    // Second 0 shows the state right after start-up, before any simulated time passes.
    PrintRows(window, 0);
    printKeys();
    printGameEvents();
    for (int s = 1; s <= options.seconds; ++s) {
        // The notice is printed before Second drops the client in this same second.
        if (demo.AccountClient() != nullptr && s == options.disconnectAt) {
            std::printf("   %s: the game drops to its login screens\n", options.accountName.c_str());
        }
        demo.Second(s);
        // The heading shows the desktop clock in whole seconds rather than the loop counter.
        PrintRows(window, desk.NowMs() / 1000);
        printKeys();
        printGameEvents();
        printTargets();
    }
    std::printf("-- accounts loaded from the Save folder\n");
    // Reads back each character's account as the roster holds it after loading the Save folder.
    // The password is only said to be set or not.
    for (int row = 1; row <= roster.count(); ++row) {
        const auto c = roster.Item(row);
        const auto& account = c->Vabotaikhoan();
        std::printf("row %d %s: login id \"%s\", automatic login %d, password %s\n", row,
                    Utf8(c->NampPlr).c_str(), Utf8(account.tkiddangnhap).c_str(), account.tkautologin,
                    account.tkmatkhau.empty() ? "not set" : "set (not shown)");
    }
    // An error while removing the folder is ignored, so the exit code stays 0.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
