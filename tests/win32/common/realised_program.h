// The whole program built in the test process over the Win32 services and realised natively, with
// a Save folder of its own, a simclient.exe attached and its main-list row selected natively.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/program.h"
#include "builds/edition.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/native_window.h"
#include "tests/win32/common/pump.h"
#include "ui/forms/win32/realiser.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace testsupport {

class RealisedProgram {
  public:
    // Builds the program of `edition` over a fresh folder named by `tag` and runs its start-up;
    // false when the folder's file store cannot be made.
    bool Start(const builds::EditionConfig& edition, const std::string& tag) {
        folder = std::filesystem::temp_directory_path() /
                 ("quorlin-" + tag + "-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder);
        files = platform::win32::CreateFileStore(folder.wstring());
        if (files == nullptr) {
            return false;
        }
        auto services = platform.AsPlatform();
        services.files = files.get();
        realiser = std::make_unique<ui::forms::win32::Realiser>(host);
        program = std::make_unique<app::Program>(services, edition, host);
        program->Start();
        return true;
    }

    // Starts simclient.exe with a scenario of the test data and waits until the roster lists the
    // character of its window and `ours` accepts it (other tests may run clients at the same time);
    // its 1-based row, or 0 when none came.
    int Attach(const char* simclient,
               const std::string& scenario,
               const std::function<bool(const roster::So2game&)>& ours = {}) {
        log = folder / "client.log";
        const std::string scn = HostPathToWindows(std::string(QUORLIN_TEST_DATA) + "/sim/" + scenario);
        if (!client.Start(simclient, {scn, log.string(), "120"})) {
            ADD_FAILURE() << client.CommandLine();
            return 0;
        }
        const platform::WindowId window = client.WaitForWindow(platform.windows, "UJGAME_SANOL");
        if (!window) {
            ADD_FAILURE() << ReadFileText(log);
            return 0;
        }
        int row = 0;
        PumpUntil(
            [&] {
                for (int i = 1; i <= program->window.ListView1().ListItemsCount(); ++i) {
                    const auto c = program->roster.Item(i);
                    if (c && c->Hwnd == window && (!ours || ours(*c))) {
                        row = i;
                        return true;
                    }
                }
                return false;
            },
            20000);
        return row;
    }

    // Selects the main list's row natively, as a click on it does.
    void SelectRow(int row) {
        LVITEMW item{};
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(Native(program->window.ListView1()), LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1),
                     reinterpret_cast<LPARAM>(&item));
    }

    HWND Native(const ui::forms::Control& control) const { return H(realiser->Native(control)); }
    HWND Window(const ui::forms::Form& form) const { return H(realiser->Window(form)); }

    // Ends the client, reports each fault the forms recorded as a failure, ends the program and its
    // native windows, and removes the folder.
    void Stop() {
        if (!client.CommandLine().empty()) {
            client.Stop(&platform.windows, client.WaitForWindow(platform.windows, "UJGAME_SANOL", {}));
        }
        for (const auto& fault : host.Faults()) {
            ADD_FAILURE() << fault.form << "." << fault.control << ": " << fault.what;
        }
        program.reset();
        realiser.reset();
        files.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    platform::win32::Win32Platform platform;
    ui::forms::FormHost host{&platform.timers};
    std::unique_ptr<ui::forms::win32::Realiser> realiser;
    std::filesystem::path folder;
    std::unique_ptr<platform::FileStore> files;
    std::unique_ptr<app::Program> program;
    ChildProcess client;
    std::filesystem::path log;
};

}  // namespace testsupport
