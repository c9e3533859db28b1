// A form's tool tips through the system's tip window and through one that answers as common
// controls 5.82 does, the version Windows gives a program without a manifest (Wine's own takes any
// size): it takes a tool only when the record's size is one it knows, at most its own, which ends
// at lParam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/forms/win32/shell_chrome.h"

namespace {

// The record's documented sizes: up to lpszText (version 1) and up to lParam (version 2). On x64
// the fields lie at 0 (cbSize), 4 (uFlags), 8 (hwnd), 16 (uId), 24 (rect), 40 (hinst), 48
// (lpszText), 56 (lParam) and 64 (lpReserved, 8 bytes); on x86 at 0, 4, 8, 12, 16, 32, 36, 40, 44.
constexpr UINT kVersion1Size = sizeof(void*) == 8 ? 56 : 40;
constexpr UINT kVersion2Size = sizeof(void*) == 8 ? 64 : 44;

struct Seen {
    UINT message;
    UINT size;
};

std::vector<Seen> g_seen;
int g_tools = 0;

// The tip window of common controls 5.82, as far as a tool's record goes.
LRESULT CALLBACK OldTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case TTM_ADDTOOLW:
        case TTM_UPDATETIPTEXTW:
        case TTM_DELTOOLW: {
            const UINT size = reinterpret_cast<const TTTOOLINFOW*>(lParam)->cbSize;
            g_seen.push_back({message, size});
            const bool known = size >= kVersion1Size && size <= kVersion2Size;
            if (message == TTM_ADDTOOLW && known) {
                ++g_tools;
            } else if (message == TTM_DELTOOLW && known) {
                --g_tools;
            }
            return message == TTM_ADDTOOLW ? known : 0;
        }
        case TTM_GETTOOLCOUNT:
            return g_tools;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

struct TipWalk {
    HWND form;
    HWND found;
};

BOOL CALLBACK FindTip(HWND w, LPARAM data) {
    auto* k = reinterpret_cast<TipWalk*>(data);
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    if (lstrcmpiW(cls, TOOLTIPS_CLASSW) == 0 && GetWindow(w, GW_OWNER) == k->form) {
        k->found = w;
    }
    return TRUE;
}

// The tip window the form's tips made: the one of the tip class the form owns.
HWND TipWindowOf(HWND form) {
    TipWalk walk{form, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&walk));
    return walk.found;
}

TEST(ToolTips, AControlsTipIsAddedChangedAndRemovedOnEveryCommonControlsVersion) {
    struct Case {
        const char* name;
        bool version5;  // the stand-in of 5.82 in place of the system's tip window
    };
    const Case cases[] = {{"the system's tip window", false}, {"common controls 5.82", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        g_seen.clear();
        g_tools = 0;
        WNDCLASSEXW old{};
        old.cbSize = sizeof(old);
        old.lpfnWndProc = OldTipProc;
        old.hInstance = GetModuleHandleW(nullptr);
        old.lpszClassName = TOOLTIPS_CLASSW;
        // A class of the program's own is found before the common controls' class of that name.
        ASSERT_TRUE(!k.version5 || RegisterClassExW(&old) != 0);
        HWND form = CreateWindowExW(0, L"STATIC", L"form", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr);
        HWND control = CreateWindowExW(0, L"STATIC", L"picture", WS_CHILD | WS_VISIBLE, 10, 10, 60, 30, form,
                                       nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        {
            ui::forms::win32::ToolTips tips;
            const auto count = [&] {
                HWND tip = TipWindowOf(form);
                return tip == nullptr ? -1 : static_cast<int>(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
            };
            tips.Set(form, control, u"Nh\u1EA5n v\u00E0o");
            EXPECT_EQ(count(), 1) << "added";
            tips.Set(form, control, u"Tho\u00E1t");
            EXPECT_EQ(count(), 1) << "changed in place";
            tips.Set(form, control, u"");
            EXPECT_EQ(count(), 0) << "removed";
        }
        DestroyWindow(form);
        if (k.version5) {
            UnregisterClassW(TOOLTIPS_CLASSW, GetModuleHandleW(nullptr));
            const std::vector<UINT> messages = {TTM_ADDTOOLW, TTM_UPDATETIPTEXTW, TTM_DELTOOLW};
            ASSERT_EQ(g_seen.size(), messages.size());
            for (std::size_t i = 0; i < messages.size(); ++i) {
                EXPECT_EQ(g_seen[i].message, messages[i]) << i;
                EXPECT_EQ(g_seen[i].size, kVersion2Size) << i;
            }
        }
    }
}

}  // namespace
