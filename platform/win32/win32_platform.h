// The real Windows services behind the platform seam. This header stays free of <windows.h>, so
// the programs can hold the services without seeing Windows types.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/platform.h"
#include "platform/win32/desktop_services.h"
#include "platform/win32/shell_services.h"

namespace platform::win32 {

class Win32WindowServices final : public WindowServices {
  public:
    std::vector<WindowId> FindTopLevelWindows(std::string_view className) override;
    ProcessId WindowProcessId(WindowId window) override;
    bool IsWindow(WindowId window) override;
    std::string WindowTitle(WindowId window) override;
    bool PostMessage(WindowId window,
                     std::uint32_t message,
                     std::uint64_t wParam,
                     std::int64_t lParam) override;
    bool SetTopMost(WindowId window, bool onTop) override;
    bool ShowWindow(WindowId window, int showCommand) override;
};

class Win32ProcessMemory final : public ProcessMemory {
  public:
    ProcessHandle Open(ProcessId process, std::uint32_t access) override;
    std::size_t Read(ProcessHandle handle, RemoteAddress address, std::span<std::uint8_t> out) override;
    std::size_t Write(ProcessHandle handle,
                      RemoteAddress address,
                      std::span<const std::uint8_t> bytes) override;
    bool Terminate(ProcessHandle handle, std::uint32_t exitCode) override;
    void Close(ProcessHandle handle) override;
};

// Timers run on the thread that started them, through its message loop.
class Win32Timers final : public Timers {
  public:
    ~Win32Timers() override;
    TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void StopTimer(TimerId id) override;
    std::uint32_t TickCount() override;
    void Delay(std::chrono::milliseconds duration) override;
};

class Win32Clock final : public Clock {
  public:
    LocalTime Now() override;
};

// Every service of this machine, as one object the program owns. The file store works in the
// program's own folder (none when that folder cannot be found); secrets are protected for the
// current Windows user.
struct Win32Platform {
    Win32Platform();
    ~Win32Platform();

    Win32WindowServices windows;
    Win32ProcessMemory memory;
    Win32Timers timers;
    Win32Clock clock;
    Win32Shell shell;
    Win32DesktopInput input;
    Win32Privileges privileges;
    Win32ValueWriter valueWriter{windows, memory};
    Win32Hotkeys hotkeys;
    Win32Tray tray;
    Win32Dialogs dialogs;
    Win32FontInstaller fonts;
    Win32ProgramExit exit{&tray};
    std::unique_ptr<FileStore> files;
    std::unique_ptr<SecretProtector> secrets;

    Platform AsPlatform();
};

// Runs the thread's message loop until QuitMessageLoop; returns the exit code it was given.
int RunMessageLoop();
void QuitMessageLoop(int exitCode);

}  // namespace platform::win32
