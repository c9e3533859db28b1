// The demo's world: simulated game clients loaded from scenario files, the program beside them, and
// what the games do by themselves each second (the first character is hit, one game drops to its
// login screens). The Linux demo prints it; the trace test runs it with the read cache on and off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sim_program.h"
#include "core/game_text.h"
#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_client_host.h"

namespace app {

struct DemoOptions {
    int seconds = 8;
    std::vector<std::string> scenarios;
    std::string accountName;  // a character whose account file the demo saves before it starts
    std::string fightName;    // a character that targets the nearest monster
    int disconnectAt = 0;     // the second at which the account's client drops to its login screens
};

class SimDemo {
  public:
    SimDemo(platform::FileStore& files, platform::SecretProtector& secrets);

    // Starts a client for each scenario file, then builds the program; the error when a file
    // cannot be used ("" when all loaded).
    std::string Load(const DemoOptions& options);
    // The start-up: the account file saved, the cursor over that game, the window shown, the roster
    // on, the fighter's option set. False when the account file could not be saved.
    bool Start();
    // One simulated second: the games' own events, then the program's ticks.
    void Second(int s);

    // The client whose account the demo saved; null when there is none.
    sim::SimClientProcess* AccountClient() const { return m_accountClient; }

    platform::sim::SimDesktop desk;
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
    std::unique_ptr<SimProgram> program;  // after Load

  private:
    platform::FileStore& m_files;
    platform::SecretProtector& m_secrets;
    DemoOptions m_options;
    sim::SimClientProcess* m_accountClient = nullptr;
};

// The road a playing character takes each second, for every attached character: the nearest
// monster targeted, the object of that name followed, re-login allowed.
void TurnOnLiveRoutines(SimProgram& program, const core::GameText& followName);

}  // namespace app
