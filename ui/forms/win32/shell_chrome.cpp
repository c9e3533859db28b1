// Tool tips, tab pictures and the title drag of a frameless form.
#include "ui/forms/win32/shell_chrome.h"

#include <algorithm>
#include <cstddef>

namespace ui::forms::win32 {

namespace {

// A tool's record as common controls 5.8 knows it (TTTOOLINFOW_V2_SIZE: up to lParam). A program
// without a manifest gets version 5.82, which refuses a tool whose size counts lpReserved (only
// version 6 knows it, and sizeof counts it); every version takes the shorter record.
constexpr UINT kToolInfoSize = offsetof(TTTOOLINFOW, lpReserved);
static_assert(kToolInfoSize == (sizeof(void*) == 8 ? 64 : 44), "the documented version-2 size");

}  // namespace

ToolTips::~ToolTips() {
    if (m_window != nullptr) {
        DestroyWindow(m_window);
    }
}

void ToolTips::Set(HWND form, HWND control, const std::u16string& text) {
    if (m_window == nullptr) {
        // nullptr when the common controls cannot make it: then no control shows a tip.
        m_window = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (m_window == nullptr) {
            return;
        }
    }
    TTTOOLINFOW tool{};
    tool.cbSize = kToolInfoSize;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(text.c_str()));
    const bool known = std::find(m_tools.begin(), m_tools.end(), control) != m_tools.end();
    if (text.empty()) {
        if (known) {
            SendMessageW(m_window, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
            m_tools.erase(std::find(m_tools.begin(), m_tools.end(), control));
        }
        return;
    }
    if (known) {
        SendMessageW(m_window, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (SendMessageW(m_window, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE) {
        m_tools.push_back(control);
    }
}

HIMAGELIST SetTabPictures(HWND tabStrip, const std::vector<const Image*>& pictures) {
    int width = 0;
    int height = 0;
    for (const Image* p : pictures) {
        if (p != nullptr && p->width > 0 && p->height > 0) {
            width = p->width;
            height = p->height;
            break;
        }
    }
    HIMAGELIST list = nullptr;
    if (width > 0) {
        // nullptr when out of resources: the tabs then show no pictures.
        list = ImageList_Create(width, height, ILC_COLOR32, static_cast<int>(pictures.size()), 0);
    }
    std::vector<int> index(pictures.size(), -1);
    HDC screen = GetDC(nullptr);
    for (std::size_t t = 0; list != nullptr && t < pictures.size(); ++t) {
        const Image* p = pictures[t];
        if (p == nullptr || p->width != width || p->height != height ||
            p->pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
            continue;
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap == nullptr || bits == nullptr) {
            continue;
        }
        std::copy(p->pixels.begin(), p->pixels.end(), static_cast<std::uint32_t*>(bits));
        index[t] = ImageList_Add(list, bitmap, nullptr);  // -1 on failure; the list copies the bitmap
        DeleteObject(bitmap);
    }
    ReleaseDC(nullptr, screen);
    auto previous = reinterpret_cast<HIMAGELIST>(
        SendMessageW(tabStrip, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
    for (std::size_t t = 0; t < pictures.size(); ++t) {
        TCITEMW item{};
        item.mask = TCIF_IMAGE;
        item.iImage = index[t];
        SendMessageW(tabStrip, TCM_SETITEMW, t, reinterpret_cast<LPARAM>(&item));
    }
    return previous;
}

LRESULT DragHitTest(HWND form, POINT screen, const std::vector<HWND>& dragControls, LRESULT fallback) {
    if (fallback != HTCLIENT) {
        return fallback;
    }
    for (HWND control : dragControls) {
        RECT r{};
        if (IsWindowVisible(control) && GetWindowRect(control, &r) && PtInRect(&r, screen) &&
            GetAncestor(control, GA_ROOT) == form) {
            return HTCAPTION;  // the system then moves the window as it does by a real title bar
        }
    }
    return fallback;
}

}  // namespace ui::forms::win32
