// A simulated desktop with one simulated game client and the readers' view of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gameaccess/game_client.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_client_host.h"

namespace testing_support {

inline const char* EditionName(builds::Edition e) {
    // Any edition other than Quorlin2020 is named Quorlin2023.
    return e == builds::Edition::Quorlin2020 ? "Quorlin2020" : "Quorlin2023";
}

class ReaderFixture {
  public:
    // Starts the scenario's client on desk and expects it to be ready. It then opens the client's
    // process through its window; if that fails, hpro holds value 0.
    explicit ReaderFixture(sim::Scenario scenario) {
        m_client = std::make_unique<sim::SimClientProcess>(desk, std::move(scenario));
        EXPECT_TRUE(m_client->Client().Ready());
        hpro = gameaccess::OpenGameProcess(desk, desk, m_client->Window());
    }

    // Builds a new GameClient view on each call, from the desktop, hpro and the edition the
    // simulated client reports.
    gameaccess::GameClient Client() const {
        return gameaccess::ClientOf(desk, hpro, m_client->Client().State().Edition());
    }
    sim::SimClient& Sim() { return m_client->Client(); }
    sim::SimClientProcess& Process() { return *m_client; }

    // Mutable so that the const Client() can pass the desktop to ClientOf.
    mutable platform::sim::SimDesktop desk;
    platform::ProcessHandle hpro;

  private:
    // Declared after desk, so the client is destroyed before the desktop it runs on.
    std::unique_ptr<sim::SimClientProcess> m_client;
};

inline constexpr builds::Edition kBothEditions[] = {builds::Edition::Quorlin2020,
                                                    builds::Edition::Quorlin2023};

}  // namespace testing_support
