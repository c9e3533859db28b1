// The real shell, mouse, privilege and value-writer services. Free of <windows.h>, like
// win32_platform.h, so the programs can hold them without seeing Windows types.
#pragma once

#include <string>

#include "platform/desktop_input.h"
#include "platform/memory_value_writer.h"
#include "platform/privileges.h"
#include "platform/shell.h"

namespace platform::win32 {

class Win32Shell final : public Shell {
  public:
    bool OpenWebPage(std::string_view url, int showCommand) override;
    bool StartUtility(std::string_view program, std::string_view arguments, int showCommand) override;
};

class Win32DesktopInput final : public DesktopInput {
  public:
    std::optional<ScreenPoint> CursorPosition() override;
    bool SetCursorPosition(ScreenPoint point) override;
    std::optional<ScreenPoint> ClientToScreen(WindowId window, ScreenPoint client) override;
    WindowId TopLevelWindowAt(ScreenPoint point) override;
    WindowId WindowAt(ScreenPoint point) override;
    std::optional<ScreenPoint> ScreenToClient(WindowId window, ScreenPoint screen) override;
    void SetHandCursor() override;
    void SystemLeftClick() override;
};

class Win32Privileges final : public Privileges {
  public:
    bool EnableDebugPrivilege() override;
};

// Writes through the maker's library PickZelkor.dll when it lies in the program's own folder
// (loaded by full path at the first write, never searched for); otherwise, or when the library
// or its WriteMem cannot be loaded, through process memory. A missing library stops nothing.
class Win32ValueWriter final : public ValueWriter {
  public:
    Win32ValueWriter(WindowServices& windows, ProcessMemory& memory) : m_fallback(windows, memory) {}
    ~Win32ValueWriter() override;
    Win32ValueWriter(const Win32ValueWriter&) = delete;
    Win32ValueWriter& operator=(const Win32ValueWriter&) = delete;

    void WriteMem(WindowId window, std::uint32_t address, std::uint32_t value) override;

    // True once the library's WriteMem is in use (after the first write).
    bool UsesLibrary() const { return m_function != nullptr; }

  private:
    void Load();

    MemoryValueWriter m_fallback;
    bool m_loaded = false;
    void* m_library = nullptr;   // HMODULE
    void* m_function = nullptr;  // the export WriteMem
};

// The full path of a file beside the running program; "" when the program's path is unknown.
std::wstring ProgramFolderFile(std::wstring_view fileName);

// The system's own folder (System32) with a trailing "\"; "" when the system does not say.
std::wstring SystemFolder();

}  // namespace platform::win32
