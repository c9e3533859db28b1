// The inside of the Win32 realiser, shared by its files: window classes and message routing
// (realiser.cpp), the controls by family (realiser_controls.cpp), menus (realiser_menus.cpp) and the
// shell's pieces (shell_chrome.cpp). Only these files include it.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/tcvn3.h"
#include "core/tcvn3_tones.h"
#include "ui/forms/win32/realiser.h"
#include "ui/forms/win32/shell_chrome.h"

namespace ui::forms::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

inline constexpr wchar_t kFormClass[] = L"QuorlinForm";
inline constexpr wchar_t kPanelClass[] = L"QuorlinPanel";
inline constexpr wchar_t kFontProperty[] = L"QuorlinFont";  // the font of a form or panel
inline constexpr int kMenuIdBase = 1000;
inline constexpr int kControlIdBase = 100;
inline constexpr int kComboDropPixels = 200;  // a combo's native height includes its open list
inline constexpr UINT_PTR kListSubclass = 1;
inline constexpr UINT_PTR kEditSubclass = 2;

inline std::u16string Wide(std::string_view bytes) {
    return core::tcvn3::ToUtf16(bytes);
}

inline const wchar_t* W(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline bool Encodable(char16_t c) {
    return (c < 0xD800 || c > 0xDFFF) && core::tcvn3::EncodeCodePoint(c).has_value();
}

inline std::u16string NativeText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

inline LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwnd, message, wParam, lParam);
}

inline LPARAM TextParam(const std::u16string& text) {
    return reinterpret_cast<LPARAM>(W(text));
}

inline bool IsContainer(Kind kind) {
    return kind == Kind::Frame || kind == Kind::Picture || kind == Kind::Image || kind == Kind::TabControl;
}

inline int MouseButtons(WPARAM keys) {
    return ((keys & MK_LBUTTON) ? kLeftButton : 0) | ((keys & MK_RBUTTON) ? kRightButton : 0) |
           ((keys & MK_MBUTTON) ? kMiddleButton : 0);
}

inline int ShiftState(WPARAM keys) {
    return ((keys & MK_SHIFT) ? kShiftMask : 0) | ((keys & MK_CONTROL) ? kCtrlMask : 0) |
           ((GetKeyState(VK_MENU) < 0) ? kAltMask : 0);
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK
ControlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref);

struct Realiser::Impl {
    struct Node {
        Control* control = nullptr;
        HWND outer = nullptr;  // placed in its container
        HWND inner = nullptr;  // the control the user works; the outer one for simple kinds
    };
    struct FormWindow {
        Form* form = nullptr;
        HWND hwnd = nullptr;
        std::map<const Control*, Node> nodes;
        ToolTips tips;
        std::vector<HWND> dragControls;
        std::map<HWND, HIMAGELIST> tabPictures;  // by tab strip
        ~FormWindow() {
            for (const auto& [strip, list] : tabPictures) {
                ImageList_Destroy(list);
            }
        }
    };
    // Model-to-native pushes under way: notifications they cause are echoes, not the user.
    struct Pushing {
        explicit Pushing(Impl& impl) : m_impl(impl) { ++m_impl.pushing; }
        ~Pushing() { --m_impl.pushing; }
        Pushing(const Pushing&) = delete;
        Pushing& operator=(const Pushing&) = delete;
        Impl& m_impl;
    };

    explicit Impl(FormHost& formHost) : host(formHost), instance(GetModuleHandleW(nullptr)) {}

    FormHost& host;
    HINSTANCE instance;
    // The fonts made so far, by declared face, size and weight; they live as long as the realiser.
    std::map<std::tuple<std::string, int, bool>, HFONT> fonts;
    int dpiX = 96;
    int dpiY = 96;
    std::map<const Form*, FormWindow> forms;
    std::map<HWND, std::pair<FormWindow*, Node*>> byWindow;
    std::map<HWND, FormWindow*> byForm;
    int pushing = 0;
    // One user action on a list view (a press, a key) can move its selection in several native
    // notices: the old row loses it, then the new one gains it. They are held while the action runs
    // and told once, as the selection it leaves, when none of the list's input messages is under
    // way any more: as a click where its press brought one, else as a move. The system orders a
    // press's pieces as it likes (Windows' list sends its click from inside the button-down, after it
    // has let the capture go; Wine's from the button-up), so each piece only notes what it is, and
    // the telling waits until they have all returned. A press that brings no click (dragged out and
    // let go anywhere, its capture taken) is over by whatever ends it first: the button going up,
    // the capture lost, the drag begun, the pointer gone off the list, the focus lost, the next key
    // or press.
    enum class Press {
        None,     // no press under way, or the last one told as its click
        Down,     // the button went down and nothing has ended the press yet
        Over,     // ended, without a click so far
        Clicked,  // its click came
        Moved,    // told as a move: a click that still follows adds nothing
    };
    struct ListInput {
        int depth = 0;           // input messages of the list view under way
        std::optional<int> row;  // the selection the held notices leave, not yet told
        Press press = Press::None;
    };
    std::map<HWND, ListInput> listInputs;
    // A popup menu ran since the last press: the system may pair the next press with the one that
    // opened the menu into a double click, though the user pressed only once more.
    bool menuSincePress = false;

    // --- geometry: twips of the model, pixels of the screen ---
    int PxX(int twips) const { return MulDiv(twips, dpiX, 1440); }
    int PxY(int twips) const { return MulDiv(twips, dpiY, 1440); }
    int TwX(int px) const { return MulDiv(px, 1440, dpiX); }
    int TwY(int px) const { return MulDiv(px, 1440, dpiY); }

    void Start();
    ~Impl();

    // --- lookup ---
    FormWindow* WindowOf(const Form& form) {
        const auto it = forms.find(&form);
        return it == forms.end() ? nullptr : &it->second;
    }
    Node* NodeOf(const Control& control) {
        FormWindow* fw = WindowOf(control.Owner());
        if (fw == nullptr) {
            return nullptr;
        }
        const auto it = fw->nodes.find(&control);
        return it == fw->nodes.end() ? nullptr : &it->second;
    }
    Node* NodeOf(HWND hwnd) {
        const auto it = byWindow.find(hwnd);
        return it == byWindow.end() ? nullptr : it->second.second;
    }
    int IndexOf(const Form& form, const Control& control) const {
        const auto& controls = form.Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].get() == &control) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // --- fonts ---
    // The font a declaration is drawn in: its own face where installed and able to draw the decoded
    // Vietnamese letters, else the fallback face, in the declared size and weight; null only when
    // the system can make no font at all.
    HFONT FontFor(const Font& declared);
    static void SetFont(HWND hwnd, HFONT font);

    // Shown natively: visible itself and, on a tab control, on the page in front.
    static bool Shown(const Control& control);

    // --- creation ---
    HWND Make(DWORD exStyle,
              const wchar_t* cls,
              const std::u16string& text,
              DWORD style,
              HWND parent,
              RECT px,
              int id,
              void* param = nullptr);
    RECT Pixels(const Rect& r) const {
        return {PxX(r.left), PxY(r.top), PxX(r.left + r.width), PxY(r.top + r.height)};
    }

    void Realise(Form& form);
    void Unrealise(Form& form);
    void CreateNode(FormWindow& fw, Control& c);
    void StackAsDesigned(FormWindow& fw);
    void PushTabPictures(Node& node);

    // Everything of the control's state beyond what creation gave it.
    void Fill(Node& node);

    // Shows and edits refuse characters TCVN3 lacks as they are typed.
    void Filter(HWND edit);

    // --- model to native ---
    void Push(Node& node, const Change& change);
    void PushItem(Node& node, const Change& change);

    // The native choice after any change of items or choice.
    void SyncItems(Node& node);
    void PushColumn(Node& node, const Change& change);
    void SetCell(HWND h, int row, int sub, const core::GameText& text);
    void SetRowState(HWND h, int row, UINT state, UINT mask);
    void PushRow(Node& node, const Change& change);
    void PushForm(FormWindow& fw, What what);

    // --- menus ---
    HMENU BuildMenu(FormWindow& fw, const Control& menu);
    static bool HasMenuChildren(FormWindow& fw, const MenuItem& item);

    // Top-level menus that are visible make the form's menu bar; hidden ones are popups only.
    void RebuildMenuBar(FormWindow& fw);
    void Popup(Form& form, MenuItem& menu, std::optional<std::pair<int, int>> at, const Form& anchor);

    // --- native to model ---
    // The text the user typed, as TCVN3 bytes. Tone marks pasted or set apart from their letters are
    // joined into them; characters TCVN3 lacks (pasted, set by another program) are taken out of the
    // control again, so the model never holds a stand-in.
    core::GameText TakeTyped(HWND h, bool combo);
    // A typed tone mark joined into the letter before the edit's caret (or its selection, which the
    // mark replaces); false when it joins nothing, and the edit is left as it was.
    bool JoinTypedTone(HWND edit, char32_t mark);
    void OnCommand(HWND h, UINT code);
    LRESULT OnNotify(const NMHDR& hdr);
    void OnScroll(HWND h, UINT code, int position);
    void OnMenu(HWND hwnd, int id);
    void OnMouse(HWND hwnd, UINT message, WPARAM keys, LPARAM at);
    void PaintFrame(HWND hwnd, HDC dc, const core::GameText& caption);
    void Paint(HWND hwnd);

    // Messages of forms and panels; true when handled, with its result.
    bool Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // A press or a key of a list view, passed on with its selection notices held (see ListInput).
    LRESULT ListInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A selection notice of a list view, held for its action's telling; false when none runs.
    bool HoldSelection(HWND hwnd, int row, bool selected, int modelRow);
    // The press of a list view is over (EndPress) or brought its click (ClickPress); either is told
    // now, or once the list's input messages under way have returned.
    void EndPress(HWND hwnd);
    void ClickPress(HWND hwnd);
    // What the list's finished action left, told to the model once; nothing while one runs.
    void TellFinished(HWND hwnd);

    // Messages of subclassed edits and list views.
    bool HandleControl(HWND hwnd,
                       UINT message,
                       WPARAM wParam,
                       LPARAM lParam,
                       UINT_PTR subclass,
                       LRESULT& result);
};

}  // namespace ui::forms::win32
