/*
 * Runs the demo's world over one simulated desktop. Load reads each scenario file into a client
 * process, then builds the program for the 2020 edition. Start saves the chosen account's file,
 * puts the cursor over its game, runs the program's start-up and sets the fight option. Second
 * applies the games' own events, then advances the clock one second. Load must come before Start
 * and Second, since both use the program it builds.
 */
#include "app/sim_demo.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/tcvn3.h"
#include "gameaccess/game_client.h"
#include "settings/account_file.h"
#include "settings/save_paths.h"
#include "sim/scenario.h"

namespace app {

namespace {

core::GameText ToGame(const std::string& utf8) {
    // Text with no TCVN3 form passes through unchanged, as its UTF-8 bytes.
    return core::tcvn3::FromUtf8(utf8).value_or(utf8);
}

}  // namespace

SimDemo::SimDemo(platform::FileStore& files, platform::SecretProtector& secrets)
    : m_files(files), m_secrets(secrets) {
    desk.SetLocalTime({2026, 12, 15, 2, 8, 0, 0});
}

std::string SimDemo::Load(const DemoOptions& options) {
    m_options = options;
    for (const auto& path : options.scenarios) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = sim::ParseScenario(text.str());
        // The first file that does not open or does not parse ends Load with its path and the
        // reason. Clients already made are kept and no program is built.
        if (!in || !parsed.scenario) {
            return path + ": " + (in ? parsed.error : "cannot be read");
        }
        clients.push_back(std::make_unique<sim::SimClientProcess>(desk, *parsed.scenario));
    }
    // The program is built only after every client exists, and always with the 2020 edition.
    program = std::make_unique<SimProgram>(desk, builds::Edition2020(), &m_files, &m_secrets);
    if (!options.accountName.empty()) {
        const auto name = ToGame(options.accountName);
        // Matches the client's character name as NameAfterStar gives it. With several matches the
        // last client wins, and with none the pointer stays null.
        for (auto& c : clients) {
            if (gameaccess::NameAfterStar(c->Client().State().character.name) == name) {
                m_accountClient = c.get();
            }
        }
    }
    return {};
}

bool SimDemo::Start() {
    bool saved = true;
    if (!m_options.accountName.empty()) {
        // The saved account is the one this client's login screens accept.
        settings::Vabotaikhoan account;
        // With no matching client, the saved account has only automatic login set.
        if (m_accountClient != nullptr) {
            const auto& login = m_accountClient->Client().State().login;
            account.tkiddangnhap = login.account;
            account.tkmatkhau = login.password;
            // Server and character are narrowed to a byte, so values above 255 wrap.
            account.tkserver = static_cast<std::uint8_t>(login.server);
            account.tknhanvatso = static_cast<std::uint8_t>(login.character);
        }
        account.tkautologin = 1;
        // As left by an earlier run of the program: its Save tree holds the account file.
        settings::CreateSaveFolders(m_files);
        saved = settings::SaveDangNhap(m_files, m_secrets, account, ToGame(m_options.accountName));
    }
    auto& roster = program->roster;
    // Places the window and cursor before start-up, so the program sees them from its first tick.
    if (m_accountClient != nullptr) {
        // The user's cursor rests over that game's window, so the re-login may click there.
        program->input.PlaceWindow(m_accountClient->Window(), {0, 0, 800, 600});
        program->input.PutCursor({400, 300});
    }
    // The start-up of the real programs: shell, window, hotkeys, tray icon, lists, Save folders, roster.
    program->Start();
    // Set after program->Start(), which turns the roster on. Every character whose name equals the
    // fight name gets the option.
    if (!m_options.fightName.empty()) {
        for (int row = 1; row <= roster.count(); ++row) {
            const auto c = roster.Item(row);
            if (c->NampPlr == ToGame(m_options.fightName)) {
                c->FunctionCls().chkdanhquaingoaithanh = 1;  // as the option panel's check box sets it
            }
        }
    }
    return saved;
}

void SimDemo::Second(int s) {
    if (!clients.empty()) {
        auto& first = clients.front()->Client();
        // The first client loses 37 HP each second but never drops below 1.
        first.SetHP(std::max(1, first.State().character.hp - 37));
    }
    // The drop happens once, at the chosen second, before the clock moves.
    if (m_accountClient != nullptr && s == m_options.disconnectAt) {
        m_accountClient->Client().Disconnect(3);
    }
    desk.AdvanceTime(std::chrono::milliseconds(1000));
}

// Sets KhoiDongXong, and the fight and follow options with the follow name for every character now
// in the roster. Characters added later are not touched.
void TurnOnLiveRoutines(SimProgram& program, const core::GameText& followName) {
    program.context.KhoiDongXong = 1;
    for (int k = 1; k <= program.roster.count(); ++k) {
        auto& f = program.roster.Item(k)->FunctionCls();
        f.chkdanhquaingoaithanh = 1;
        f.chktheosau = 1;
        f.cbtheosau = followName;
    }
}

}  // namespace app
