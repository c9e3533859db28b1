// Hotkeys, the tray icon, message boxes, fonts and the program end through user32, shell32 and gdi32.
#include "platform/win32/shell_services.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/tcvn3.h"
#include "platform/win32/system_text.h"
#include "platform/win32/windows_min.h"

// After <windows.h>: WIN32_LEAN_AND_MEAN leaves the shell API out.
#include <shellapi.h>
#include <shlobj.h>

namespace platform::win32 {

namespace {

constexpr wchar_t kHotkeyClass[] = L"QuorlinHotkeys";
const wchar_t* const kTrayClass = reinterpret_cast<const wchar_t*>(kTrayWindowClass);
constexpr UINT kTrayCallback = kTrayCallbackMessage;
static_assert(kTrayCallbackMessage == WM_APP + 1);
constexpr UINT kTrayId = 1;
constexpr DWORD kFontBroadcastMs = 2000;

HWND Hwnd(void* w) {
    return static_cast<HWND>(w);
}

const wchar_t* W(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// Copies a text into a fixed field, cut to the field less one and always terminated.
template <std::size_t N>
void CopyField(wchar_t (&field)[N], const std::u16string& text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n * sizeof(wchar_t));
    field[n] = L'\0';
}

UINT TaskbarCreatedMessage() {
    // 0 when it cannot be registered: then no message matches it.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

LRESULT CALLBACK HotkeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_HOTKEY) {
        if (auto* self = reinterpret_cast<Win32Hotkeys*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))) {
            self->Deliver(static_cast<int>(wParam));
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK TrayProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    auto* self = reinterpret_cast<Win32Tray*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == kTrayCallback) {
        // The version-0 callback: the mouse or balloon message in the low word of lParam.
        self->Deliver(static_cast<std::uint32_t>(LOWORD(lParam)));
        return 0;
    }
    if (self != nullptr && message != 0 && message == TaskbarCreatedMessage()) {
        self->Readd();  // the shell restarted and forgot every icon
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* cls, WNDPROC proc, HWND parent, void* self) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = cls;
    RegisterClassExW(&wc);  // fails harmlessly when registered already
    // nullptr when the system is out of resources: the service then refuses every call.
    return CreateWindowExW(0, cls, cls, WS_POPUP, 0, 0, 0, 0, parent, nullptr, wc.hInstance, self);
}

// An icon from a picture and its mask (true = transparent); nullptr when it cannot be made. A
// transparent pixel is also cleared in the colour part, so the icon looks the same whether the
// system draws it by its alpha or by its mask.
HICON IconFromImage(const TrayIconImage& image) {
    if (!image.Whole()) {
        return nullptr;
    }
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof(header);
    header.bV5Width = image.width;
    header.bV5Height = -image.height;  // top row first
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP color =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (color == nullptr || bits == nullptr) {
        return nullptr;
    }
    auto* px = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool clear = x < image.maskWidth && y < image.maskHeight &&
                               image.transparent[static_cast<std::size_t>(y * image.maskWidth + x)];
            px[y * image.width + x] =
                clear ? 0u : image.pixels[static_cast<std::size_t>(y * image.width + x)];
        }
    }
    // A monochrome bitmap's rows are whole 16-bit words, most significant bit first; 1 = transparent.
    const int stride = (image.maskWidth + 15) / 16 * 2;
    std::vector<std::uint8_t> maskBits(static_cast<std::size_t>(stride * image.maskHeight), 0);
    for (int y = 0; y < image.maskHeight; ++y) {
        for (int x = 0; x < image.maskWidth; ++x) {
            if (image.transparent[static_cast<std::size_t>(y * image.maskWidth + x)]) {
                maskBits[static_cast<std::size_t>(y * stride + x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
    }
    HBITMAP mask = CreateBitmap(image.maskWidth, image.maskHeight, 1, 1, maskBits.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = color;
    info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);  // nullptr on failure; the bitmaps are copied
    DeleteObject(color);
    if (mask != nullptr) {
        DeleteObject(mask);
    }
    return icon;
}

// The program's icon, drawn here: a blue disc with a light ring, no resource file needed.
HICON MakeIcon() {
    constexpr int kSize = 32;
    TrayIconImage image{kSize, kSize, {}, kSize, kSize, std::vector<bool>(kSize * kSize, false)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = 2 * x - kSize + 1;
            const int dy = 2 * y - kSize + 1;
            const int d2 = dx * dx + dy * dy;
            std::uint32_t value = 0;
            if (d2 < 29 * 29) {
                value = d2 > 22 * 22 ? 0xFFE8F0FFu : 0xFF1F5FBFu;
            }
            image.pixels.push_back(value);
        }
    }
    return IconFromImage(image);
}

}  // namespace

// --- hotkeys ---

Win32Hotkeys::Win32Hotkeys() : m_window(MakeWindow(kHotkeyClass, HotkeyProc, HWND_MESSAGE, this)) {}

Win32Hotkeys::~Win32Hotkeys() {
    if (m_window != nullptr) {
        DestroyWindow(Hwnd(m_window));  // the system gives up the window's hotkeys with it
    }
}

bool Win32Hotkeys::Register(int id, std::uint32_t modifiers, std::uint32_t virtualKey) {
    if (m_window == nullptr) {
        return false;
    }
    // Registered to our own window, so modal loops (message boxes, menus) still deliver them.
    // FALSE when another program holds the combination (ERROR_HOTKEY_ALREADY_REGISTERED).
    UnregisterHotKey(Hwnd(m_window), id);
    return RegisterHotKey(Hwnd(m_window), id, modifiers, virtualKey) != FALSE;
}

void Win32Hotkeys::Unregister(int id) {
    if (m_window != nullptr) {
        UnregisterHotKey(Hwnd(m_window), id);  // FALSE for an id not registered: ignored
    }
}

void Win32Hotkeys::Deliver(int id) {
    if (m_handler) {
        m_handler(id);
    }
}

// --- tray ---

Win32Tray::Win32Tray() : m_window(MakeWindow(kTrayClass, TrayProc, nullptr, this)), m_icon(MakeIcon()) {
    const UINT created = TaskbarCreatedMessage();
    if (m_window != nullptr && created != 0) {
        // Run elevated (to reach clients started as administrator), the program would never hear
        // the shell's broadcast from its lower integrity level unless this window lets it through,
        // and a restarted shell would keep no icon of ours. FALSE only for a bad window or message.
        ChangeWindowMessageFilterEx(Hwnd(m_window), created, MSGFLT_ALLOW, nullptr);
    }
}

Win32Tray::~Win32Tray() {
    Remove();
    if (m_window != nullptr) {
        DestroyWindow(Hwnd(m_window));
    }
    if (m_icon != nullptr) {
        DestroyIcon(static_cast<HICON>(m_icon));
    }
}

WindowId Win32Tray::CallbackWindow() const {
    return WindowId{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(m_window))};
}

namespace {

// The record of the wide call in its version-2 size (with balloon fields), which every shell
// since Windows 2000 takes; the ANSI record would show TCVN3 bytes through the ANSI code page.
NOTIFYICONDATAW Record(void* window, UINT flags) {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = Hwnd(window);
    data.uID = kTrayId;
    data.uFlags = flags;
    return data;
}

}  // namespace

bool Win32Tray::Add() {
    if (m_window == nullptr) {
        return false;
    }
    auto data = Record(m_window, NIF_MESSAGE | NIF_ICON);
    data.uCallbackMessage = kTrayCallback;
    data.hIcon = static_cast<HICON>(m_icon);
    // FALSE when the shell has no notification area (yet); the icon comes when the task bar does.
    m_added = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    return m_added;
}

bool Win32Tray::SetTip(std::string_view tip) {
    m_tip = core::tcvn3::ToUtf16(tip);
    auto data = Record(m_window, NIF_TIP);
    CopyField(data.szTip, m_tip);
    return m_window != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool Win32Tray::SetIcon() {
    auto data = Record(m_window, NIF_ICON);
    data.hIcon = static_cast<HICON>(m_icon);
    return m_window != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool Win32Tray::ShowImage(const TrayIconImage& image) {
    HICON icon = m_window != nullptr ? IconFromImage(image) : nullptr;
    if (icon == nullptr) {
        return false;
    }
    auto data = Record(m_window, NIF_ICON);
    data.hIcon = icon;
    const bool shown = Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    DestroyIcon(icon);  // the shell keeps its own copy
    return shown;
}

bool Win32Tray::ShowBalloon(std::string_view message,
                            std::uint32_t iconFlags,
                            std::string_view title,
                            std::uint32_t timeoutMs) {
    auto data = Record(m_window, NIF_INFO);
    CopyField(data.szInfo, core::tcvn3::ToUtf16(message));
    CopyField(data.szInfoTitle, core::tcvn3::ToUtf16(title));
    data.uTimeout = timeoutMs;
    data.dwInfoFlags = iconFlags;
    return m_window != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void Win32Tray::Remove() {
    if (m_window == nullptr) {
        return;
    }
    auto data = Record(m_window, 0);
    Shell_NotifyIconW(NIM_DELETE, &data);  // FALSE when there is no icon: nothing to do
    m_added = false;
}

void Win32Tray::Readd() {
    if (Add() && !m_tip.empty()) {
        auto data = Record(m_window, NIF_TIP);
        CopyField(data.szTip, m_tip);
        Shell_NotifyIconW(NIM_MODIFY, &data);
    }
}

void Win32Tray::Deliver(std::uint32_t code) {
    if (m_handler) {
        m_handler(code);
    }
}

// --- message boxes ---

void Win32Dialogs::ShowMessage(std::string_view text, std::string_view caption) {
    const auto wideText = core::tcvn3::ToUtf16(text);
    const auto wideCaption = core::tcvn3::ToUtf16(caption);
    // Owned by the active window of this thread, so it stays in front of the program; 0 when the
    // box cannot be made (nothing to do then). Its modal loop keeps timers running.
    MessageBoxW(GetActiveWindow(), W(wideText), W(wideCaption), MB_OK);
}

// --- fonts ---

std::string Win32FontInstaller::SpecialFolderPath(int folder) {
    PIDLIST_ABSOLUTE items = nullptr;
    // S_OK with an item list the caller frees, or an error for a folder the shell does not know.
    if (SHGetSpecialFolderLocation(nullptr, folder, &items) != S_OK || items == nullptr) {
        return {};
    }
    wchar_t buffer[MAX_PATH] = {};
    const BOOL ok = SHGetPathFromIDListW(items, buffer);  // FALSE for a virtual folder
    CoTaskMemFree(items);
    return ok ? ToUtf8(buffer) : std::string();
}

// Paths come and go in UTF-8 through the wide calls: the font's source lies in the program's folder,
// whose name may hold any letter.
bool Win32FontInstaller::CopyFontFile(std::string_view from, std::string_view to) {
    // FALSE when the target folder is not writable or the target is in use.
    return CopyFileW(FromUtf8(from).c_str(), FromUtf8(to).c_str(), FALSE) != FALSE;
}

int Win32FontInstaller::AddFontFile(std::string_view path) {
    return AddFontResourceW(FromUtf8(path).c_str());  // 0 when the file holds no font
}

void Win32FontInstaller::AnnounceFontChange() {
    // A broadcast waits on every top-level window; one that hangs would hang us, so each window
    // gets a bounded wait and hung ones are skipped.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kFontBroadcastMs,
                        &ignored);
}

// --- the end ---

void Win32ProgramExit::EndProgram() {
    if (m_tray != nullptr) {
        m_tray->Remove();
    }
    // Ends at once, as ending our own process from outside would: no clean-up of ours runs after.
    TerminateProcess(GetCurrentProcess(), 0);
}

}  // namespace platform::win32
