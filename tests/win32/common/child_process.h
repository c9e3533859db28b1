// A program that a Windows test starts beside itself (a simulated game client, a memory holder):
// its start, its top-level window, and its end, which never outlives the test. Also the small
// file reads the tests use to watch a program's log.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/win32/windows_min.h"
#include "platform/window_services.h"
#include "tests/win32/common/host_path.h"

namespace testsupport {

inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileText(path));
    for (std::string l; std::getline(in, l);) {
        lines.push_back(l);
    }
    return lines;
}

class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept : m_info(other.m_info) { other.m_info = {}; }
    ~ChildProcess() { Stop(nullptr); }

    // Starts the program (a host or Windows path) with its arguments, each quoted. False on failure.
    bool Start(const std::string& program, const std::vector<std::string>& args) {
        return StartPath(std::filesystem::path(HostPathToWindows(program)), args);
    }

    // The same for a Windows path of any name: started by the wide call, so no letter of it is
    // lost to the ANSI code page.
    bool StartPath(const std::filesystem::path& program, const std::vector<std::string>& args) {
        std::wstring cmd = L"\"" + program.native() + L"\"";
        for (const auto& a : args) {
            cmd += L" \"" + std::filesystem::path(a).native() + L"\"";
        }
        const auto shown = std::filesystem::path(cmd).u8string();
        m_commandLine.assign(shown.begin(), shown.end());
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        return CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                              &m_info) != FALSE;
    }

    DWORD Pid() const { return m_info.dwProcessId; }
    HANDLE Handle() const { return m_info.hProcess; }
    // The command line, in UTF-8.
    const std::string& CommandLine() const { return m_commandLine; }

    // This program's top-level window of the class, waited for up to `timeout`; 0 when none came.
    platform::WindowId WaitForWindow(platform::WindowServices& windows,
                                     std::string_view className,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(15)) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        do {
            for (const auto w : windows.FindTopLevelWindows(className)) {
                if (windows.WindowProcessId(w) == m_info.dwProcessId) {
                    return w;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < until);
        return {};
    }

    // True when the program ended within `timeout`.
    bool WaitForExit(std::chrono::milliseconds timeout) const {
        return m_info.hProcess != nullptr &&
               WaitForSingleObject(m_info.hProcess, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
    }

    // Asks `window` to close (when given), waits up to 5 s, then ends the program for good.
    void Stop(platform::WindowServices* windows, platform::WindowId window = {}) {
        if (m_info.hProcess == nullptr) {
            return;
        }
        if (windows != nullptr && window) {
            windows->PostMessage(window, WM_CLOSE, 0, 0);
        }
        if (!WaitForExit(std::chrono::seconds(windows != nullptr ? 5 : 0))) {
            TerminateProcess(m_info.hProcess, 1);
            WaitForSingleObject(m_info.hProcess, 5000);
        }
        CloseHandle(m_info.hProcess);
        CloseHandle(m_info.hThread);
        m_info = {};
    }

  private:
    PROCESS_INFORMATION m_info = {};
    std::string m_commandLine;
};

}  // namespace testsupport
