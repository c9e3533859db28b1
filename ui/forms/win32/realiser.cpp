// The Win32 realiser: native Unicode controls for the forms model, model changes pushed to them,
// their notifications routed to the model's user side. Every Win32 call of the forms lives here.
#include "ui/forms/win32/realiser.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "ui/forms/win32/shell_parts.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace ui::forms::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

namespace {

constexpr wchar_t kFormClass[] = L"QuorlinForm";
constexpr wchar_t kPanelClass[] = L"QuorlinPanel";
constexpr int kMenuIdBase = 1000;
constexpr int kControlIdBase = 100;
constexpr int kComboDropPixels = 200;  // a combo's native height includes its open list
constexpr UINT_PTR kListSubclass = 1;
constexpr UINT_PTR kEditSubclass = 2;

std::u16string Wide(std::string_view bytes) {
    return core::tcvn3::ToUtf16(bytes);
}

const wchar_t* W(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

bool Encodable(char16_t c) {
    return (c < 0xD800 || c > 0xDFFF) && core::tcvn3::EncodeCodePoint(c).has_value();
}

std::u16string NativeText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(std::max(got, 0)));
    return text;
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwnd, message, wParam, lParam);
}

LPARAM TextParam(const std::u16string& text) {
    return reinterpret_cast<LPARAM>(W(text));
}

bool IsContainer(Kind kind) {
    return kind == Kind::Frame || kind == Kind::Picture || kind == Kind::Image || kind == Kind::TabControl;
}

int MouseButtons(WPARAM keys) {
    return ((keys & MK_LBUTTON) ? kLeftButton : 0) | ((keys & MK_RBUTTON) ? kRightButton : 0) |
           ((keys & MK_MBUTTON) ? kMiddleButton : 0);
}

int ShiftState(WPARAM keys) {
    return ((keys & MK_SHIFT) ? kShiftMask : 0) | ((keys & MK_CONTROL) ? kCtrlMask : 0) |
           ((GetKeyState(VK_MENU) < 0) ? kAltMask : 0);
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK
ControlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref);

}  // namespace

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
    HFONT font = nullptr;
    int dpiX = 96;
    int dpiY = 96;
    std::map<const Form*, FormWindow> forms;
    std::map<HWND, std::pair<FormWindow*, Node*>> byWindow;
    std::map<HWND, FormWindow*> byForm;
    int pushing = 0;

    // --- geometry: twips of the model, pixels of the screen ---
    int PxX(int twips) const { return MulDiv(twips, dpiX, 1440); }
    int PxY(int twips) const { return MulDiv(twips, dpiY, 1440); }
    int TwX(int px) const { return MulDiv(px, 1440, dpiX); }
    int TwY(int px) const { return MulDiv(px, 1440, dpiY); }

    void Start() {
        INITCOMMONCONTROLSEX icc{
            sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        // Registering twice (a second realiser) fails with ERROR_CLASS_ALREADY_EXISTS: harmless.
        for (const wchar_t* name : {kFormClass, kPanelClass}) {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof(wc);
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = ContainerProc;
            wc.hInstance = instance;
            wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = name;
            RegisterClassExW(&wc);
        }
        // The system's message font; Unicode controls draw Vietnamese with it or its fallback.
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
            font = CreateFontIndirectW(&metrics.lfMessageFont);
        }
        if (HDC screen = GetDC(nullptr)) {
            dpiX = std::max(GetDeviceCaps(screen, LOGPIXELSX), 1);
            dpiY = std::max(GetDeviceCaps(screen, LOGPIXELSY), 1);
            ReleaseDC(nullptr, screen);
        }
        ScreenInfo info;
        info.twipsPerPixelX = std::max(1440 / dpiX, 1);
        info.twipsPerPixelY = std::max(1440 / dpiY, 1);
        info.widthTwips = TwX(GetSystemMetrics(SM_CXSCREEN));
        info.heightTwips = TwY(GetSystemMetrics(SM_CYSCREEN));
        host.SetScreen(info);
    }

    ~Impl() {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }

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

    // Shown natively: visible itself and, on a tab control, on the page in front.
    static bool Shown(const Control& control) {
        if (!control.Visible()) {
            return false;
        }
        if (control.TabPage() < 0) {
            return true;
        }
        const auto* tabs = control.Owner().Find<TabControl>(control.Container());
        return tabs == nullptr || tabs->Tab() == control.TabPage();
    }

    // --- creation ---
    HWND Make(DWORD exStyle,
              const wchar_t* cls,
              const std::u16string& text,
              DWORD style,
              HWND parent,
              RECT px,
              int id,
              void* param = nullptr) {
        HWND hwnd = CreateWindowExW(exStyle, cls, W(text), style, px.left, px.top, px.right - px.left,
                                    px.bottom - px.top, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, param);
        if (hwnd != nullptr && font != nullptr) {
            Send(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        return hwnd;
    }

    RECT Pixels(const Rect& r) const {
        return {PxX(r.left), PxY(r.top), PxX(r.left + r.width), PxY(r.top + r.height)};
    }

    void Realise(Form& form) {
        if (forms.contains(&form)) {
            return;
        }
        Pushing pushingNow(*this);
        FormWindow& fw = forms[&form];
        fw.form = &form;
        const DWORD style = form.Popup()
                                ? WS_POPUP | WS_CLIPCHILDREN
                                : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        // CreateWindowExW gives nullptr when the class or the system's resources fail.
        fw.hwnd = Make(0, kFormClass, Wide(form.Caption()), style, nullptr, Pixels(form.Place()), 0, this);
        if (fw.hwnd == nullptr) {
            host.RecordFault(form.Name(), "", "the native window could not be created");
            forms.erase(&form);
            return;
        }
        byForm[fw.hwnd] = &fw;
        for (const auto& control : form.Controls()) {
            CreateNode(fw, *control);
        }
        RebuildMenuBar(fw);
        ShowWindow(fw.hwnd, form.Visible() ? SW_SHOWNORMAL : SW_HIDE);
    }

    void Unrealise(Form& form) {
        FormWindow* fw = WindowOf(form);
        if (fw == nullptr) {
            return;
        }
        Pushing pushingNow(*this);
        for (auto& [control, node] : fw->nodes) {
            byWindow.erase(node.outer);
            byWindow.erase(node.inner);
        }
        byForm.erase(fw->hwnd);
        DestroyWindow(fw->hwnd);  // its children and its menu bar go with it
        forms.erase(&form);
    }

    void CreateNode(FormWindow& fw, Control& c) {
        HWND parent = fw.hwnd;
        HWND underlay = nullptr;  // a group box or tab strip that must stay under its controls
        if (!c.Container().empty()) {
            const Control* container = fw.form->FindControl(c.Container());
            if (container != nullptr && IsContainer(container->GetKind())) {
                if (Node* p = NodeOf(*container)) {
                    parent = p->outer;
                    underlay = p->inner != p->outer ? p->inner : nullptr;
                }
            }
        }
        const RECT px = Pixels(c.Place());
        const RECT fill{0, 0, px.right - px.left, px.bottom - px.top};
        const int id = kControlIdBase + IndexOf(*fw.form, c);
        const DWORD base =
            WS_CHILD | WS_CLIPSIBLINGS | (Shown(c) ? WS_VISIBLE : 0) | (c.Enabled() ? 0 : WS_DISABLED);
        const std::u16string caption = Wide(c.Caption());
        Node node{&c};
        switch (c.GetKind()) {
            case Kind::Timer:
            case Kind::ImageList:
            case Kind::Menu:
                return;
            case Kind::Label:
                // A title that drags its form must let the mouse through to the form (no notify).
                node.outer = Make(0, L"STATIC", caption, base | SS_LEFT | (c.DragsForm() ? 0 : SS_NOTIFY),
                                  parent, px, id);
                break;
            case Kind::Frame:
                // A panel that draws its own etched border and caption: a group box child would
                // leave the inside unpainted, as the panel clips its children.
                node.outer = Make(0, kPanelClass, u"", base | WS_CLIPCHILDREN, parent, px, id, this);
                break;
            case Kind::Picture:
            case Kind::Image:
                node.outer = Make(0, kPanelClass, u"",
                                  base | WS_CLIPCHILDREN | (c.GetKind() == Kind::Picture ? WS_BORDER : 0),
                                  parent, px, id, this);
                break;
            case Kind::Line: {
                RECT line = px;
                line.right = std::max(line.right, line.left + 1);
                line.bottom = std::max(line.bottom, line.top + 1);
                node.outer = Make(0, L"STATIC", u"", base | SS_BLACKRECT, parent, line, id);
                break;
            }
            case Kind::Button:
                node.outer = Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_PUSHBUTTON, parent, px, id);
                break;
            case Kind::CheckBox:
                // Not an auto box: the model decides the new value and tells the box.
                node.outer = Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_3STATE, parent, px, id);
                break;
            case Kind::OptionButton:
                node.outer = Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_RADIOBUTTON, parent, px, id);
                break;
            case Kind::TextBox: {
                const auto& box = static_cast<TextBox&>(c);
                DWORD style = base | WS_TABSTOP | ES_AUTOHSCROLL;
                if (box.PasswordChar() != 0) {
                    style |= ES_PASSWORD;
                }
                if (box.MultiLine()) {
                    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
                }
                node.outer = Make(WS_EX_CLIENTEDGE, L"EDIT", Wide(box.Text()), style, parent, px, id);
                if (node.outer != nullptr && box.PasswordChar() != 0) {
                    Send(node.outer, EM_SETPASSWORDCHAR, static_cast<WPARAM>(box.PasswordChar()));
                }
                Filter(node.outer);
                break;
            }
            case Kind::ComboBox: {
                const auto& combo = static_cast<ComboBox&>(c);
                RECT drop = px;
                drop.bottom += kComboDropPixels;
                const DWORD style = combo.Style() == ComboStyle::DropDownList
                                        ? CBS_DROPDOWNLIST
                                        : CBS_DROPDOWN | CBS_AUTOHSCROLL;
                node.outer =
                    Make(0, L"COMBOBOX", u"", base | WS_TABSTOP | WS_VSCROLL | style, parent, drop, id);
                if (node.outer != nullptr && combo.Style() == ComboStyle::DropDownCombo) {
                    Filter(GetWindow(node.outer, GW_CHILD));  // its edit
                }
                break;
            }
            case Kind::ListBox: {
                const auto& list = static_cast<ListBox&>(c);
                const DWORD style = base | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                    (list.MultiSelect() ? LBS_MULTIPLESEL : 0);
                node.outer = Make(WS_EX_CLIENTEDGE, L"LISTBOX", u"", style, parent, px, id);
                break;
            }
            case Kind::ListView: {
                const auto& view = static_cast<ListView&>(c);
                node.outer =
                    Make(WS_EX_CLIENTEDGE, WC_LISTVIEWW, u"",
                         base | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, parent, px, id);
                if (node.outer != nullptr) {
                    const DWORD ex = LVS_EX_FULLROWSELECT | (view.CheckBoxes() ? LVS_EX_CHECKBOXES : 0);
                    Send(node.outer, LVM_SETEXTENDEDLISTVIEWSTYLE, ex, ex);
                    SetWindowSubclass(node.outer, ControlSubclass, kListSubclass,
                                      reinterpret_cast<DWORD_PTR>(this));
                }
                break;
            }
            case Kind::TabControl:
                node.outer = Make(0, kPanelClass, u"", base | WS_CLIPCHILDREN, parent, px, id, this);
                node.inner = Make(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, node.outer,
                                  fill, id);
                break;
            case Kind::VScrollBar:
                node.outer = Make(0, L"SCROLLBAR", u"", base | SBS_VERT, parent, px, id);
                break;
            case Kind::Slider:
                node.outer = Make(0, TRACKBAR_CLASSW, u"", base | WS_TABSTOP | TBS_HORZ, parent, px, id);
                break;
        }
        if (node.outer == nullptr) {
            host.RecordFault(fw.form->Name(), c.Name(), "the native control could not be created");
            return;
        }
        if (node.inner == nullptr) {
            node.inner = node.outer;
        }
        // A new child goes to the bottom of its siblings' order, under the group box or tab strip
        // it sits on; put that back beneath it.
        if (underlay != nullptr) {
            SetWindowPos(underlay, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        Node& stored = fw.nodes[&c] = node;
        byWindow[stored.outer] = {&fw, &stored};
        byWindow[stored.inner] = {&fw, &stored};
        if (!c.ToolTipText().empty()) {
            fw.tips.Set(fw.hwnd, stored.inner, Wide(c.ToolTipText()));
        }
        if (c.DragsForm()) {
            fw.dragControls.push_back(stored.outer);
        }
        Fill(stored);
    }

    void PushTabPictures(Node& node) {
        const auto* tabs = dynamic_cast<const TabControl*>(node.control);
        FormWindow* fw = WindowOf(node.control->Owner());
        if (tabs == nullptr || fw == nullptr) {
            return;
        }
        std::vector<const Image*> pictures;
        bool any = false;
        for (int t = 0; t < tabs->Tabs(); ++t) {
            pictures.push_back(tabs->TabPicture(t));
            any = any || pictures.back()->width > 0;
        }
        if (!any && !fw->tabPictures.contains(node.inner)) {
            return;
        }
        if (HIMAGELIST previous = SetTabPictures(node.inner, pictures)) {
            ImageList_Destroy(previous);
        }
        fw->tabPictures[node.inner] = reinterpret_cast<HIMAGELIST>(Send(node.inner, TCM_GETIMAGELIST));
    }

    // Everything of the control's state beyond what creation gave it.
    void Fill(Node& node) {
        Control& c = *node.control;
        switch (c.GetKind()) {
            case Kind::CheckBox:
            case Kind::OptionButton:
            case Kind::VScrollBar:
            case Kind::Slider:
                Push(node, {What::Range});
                Push(node, {What::Value});
                break;
            case Kind::ComboBox:
            case Kind::ListBox: {
                const auto& items = dynamic_cast<const ItemList&>(c);
                for (int i = 0; i < items.ListCount(); ++i) {
                    Push(node, {What::ItemAdded, i});
                }
                Push(node, {What::ListIndex});
                break;
            }
            case Kind::ListView: {
                const auto& view = static_cast<ListView&>(c);
                for (int col = 1; col <= view.ColumnCount(); ++col) {
                    Push(node, {What::ColumnAdded, col});
                }
                for (int row = 1; row <= view.ListItemsCount(); ++row) {
                    Push(node, {What::RowAdded, row});
                }
                Push(node, {What::SelectedRow});
                break;
            }
            case Kind::TabControl: {
                const auto& tabs = static_cast<TabControl&>(c);
                for (int t = 0; t < tabs.Tabs(); ++t) {
                    TCITEMW item{};
                    item.mask = TCIF_TEXT;
                    const auto text = Wide(tabs.TabCaption(t));
                    item.pszText = const_cast<wchar_t*>(W(text));
                    Send(node.inner, TCM_INSERTITEMW, static_cast<WPARAM>(t),
                         reinterpret_cast<LPARAM>(&item));
                }
                Send(node.inner, TCM_SETCURSEL, static_cast<WPARAM>(tabs.Tab()));
                PushTabPictures(node);
                break;
            }
            default:
                break;
        }
    }

    // Shows and edits refuse characters TCVN3 lacks as they are typed.
    void Filter(HWND edit) {
        if (edit != nullptr) {
            SetWindowSubclass(edit, ControlSubclass, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));
        }
    }

    // --- model to native ---
    void Push(Node& node, const Change& change) {
        Pushing pushingNow(*this);
        Control& c = *node.control;
        HWND h = node.inner;
        switch (change.what) {
            case What::Caption:
                if (c.GetKind() == Kind::Frame) {
                    InvalidateRect(h, nullptr, TRUE);
                } else {
                    SetWindowTextW(h, W(Wide(c.Caption())));
                }
                break;
            case What::Text:
                if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
                    SyncItems(node);
                    SetWindowTextW(h, W(Wide(combo->Text())));
                } else if (auto* box = dynamic_cast<TextBox*>(&c)) {
                    SetWindowTextW(h, W(Wide(box->Text())));
                }
                break;
            case What::Value:
                if (auto* check = dynamic_cast<CheckBox*>(&c)) {
                    static constexpr WPARAM kStates[] = {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE};
                    Send(h, BM_SETCHECK, kStates[std::clamp(check->Value(), 0, 2)]);
                } else if (auto* option = dynamic_cast<OptionButton*>(&c)) {
                    Send(h, BM_SETCHECK, option->Value() ? BST_CHECKED : BST_UNCHECKED);
                } else if (auto* range = dynamic_cast<RangeControl*>(&c)) {
                    if (c.GetKind() == Kind::Slider) {
                        Send(h, TBM_SETPOS, TRUE, range->Value());
                    } else {
                        SetScrollPos(h, SB_CTL, range->Value(), TRUE);
                    }
                }
                break;
            case What::Range:
                if (auto* range = dynamic_cast<RangeControl*>(&c)) {
                    if (c.GetKind() == Kind::Slider) {
                        Send(h, TBM_SETRANGEMIN, FALSE, range->Min());
                        Send(h, TBM_SETRANGEMAX, TRUE, range->Max());
                    } else {
                        SetScrollRange(h, SB_CTL, range->Min(), range->Max(), TRUE);
                    }
                }
                break;
            case What::Enabled:
                EnableWindow(node.outer, c.Enabled());
                if (node.inner != node.outer) {
                    EnableWindow(node.inner, c.Enabled());
                }
                break;
            case What::Visible:
                ShowWindow(node.outer, Shown(c) ? SW_SHOWNA : SW_HIDE);
                break;
            case What::Place: {
                RECT px = Pixels(c.Place());
                if (c.GetKind() == Kind::ComboBox) {
                    px.bottom += kComboDropPixels;
                }
                SetWindowPos(node.outer, nullptr, px.left, px.top, px.right - px.left, px.bottom - px.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                break;
            }
            case What::Picture:
                InvalidateRect(node.outer, nullptr, TRUE);
                break;
            case What::ItemAdded:
            case What::ItemRemoved:
            case What::ItemsCleared:
            case What::ItemText:
                PushItem(node, change);
                SyncItems(node);
                break;
            case What::ListIndex:
            case What::Selected:
                SyncItems(node);
                break;
            case What::ColumnAdded:
            case What::ColumnChanged:
                PushColumn(node, change);
                break;
            case What::RowAdded:
            case What::RowRemoved:
            case What::RowsCleared:
            case What::RowText:
            case What::Cell:
            case What::RowChecked:
            case What::RowColor:
            case What::SelectedRow:
                PushRow(node, change);
                break;
            case What::Tab:
                if (auto* tabs = dynamic_cast<TabControl*>(&c)) {
                    Send(h, TCM_SETCURSEL, static_cast<WPARAM>(tabs->Tab()));
                    for (Control* child : c.Owner().Children(c.Name())) {
                        if (Node* n = NodeOf(*child)) {
                            ShowWindow(n->outer, Shown(*child) ? SW_SHOWNA : SW_HIDE);
                        }
                    }
                }
                break;
            case What::TabCaption:
                if (auto* tabs = dynamic_cast<TabControl*>(&c)) {
                    TCITEMW item{};
                    item.mask = TCIF_TEXT;
                    const auto text = Wide(tabs->TabCaption(change.index));
                    item.pszText = const_cast<wchar_t*>(W(text));
                    Send(h, TCM_SETITEMW, static_cast<WPARAM>(change.index), reinterpret_cast<LPARAM>(&item));
                }
                break;
            case What::TabPicture:
                PushTabPictures(node);
                break;
            case What::ToolTip:
                if (FormWindow* fw = WindowOf(c.Owner())) {
                    fw->tips.Set(fw->hwnd, node.inner, Wide(c.ToolTipText()));
                }
                break;
            case What::Interval:
            case What::Checked:
                break;
        }
    }

    void PushItem(Node& node, const Change& change) {
        const bool combo = node.control->GetKind() == Kind::ComboBox;
        const auto& items = dynamic_cast<const ItemList&>(*node.control);
        const UINT insert = combo ? CB_INSERTSTRING : LB_INSERTSTRING;
        const UINT remove = combo ? CB_DELETESTRING : LB_DELETESTRING;
        const auto at = static_cast<WPARAM>(change.index);
        switch (change.what) {
            case What::ItemAdded:
                Send(node.inner, insert, at, TextParam(Wide(items.List(change.index))));
                break;
            case What::ItemRemoved:
                Send(node.inner, remove, at);
                break;
            case What::ItemsCleared:
                Send(node.inner, combo ? CB_RESETCONTENT : LB_RESETCONTENT);
                break;
            case What::ItemText:
                Send(node.inner, remove, at);
                Send(node.inner, insert, at, TextParam(Wide(items.List(change.index))));
                break;
            default:
                break;
        }
    }

    // The native choice after any change of items or choice.
    void SyncItems(Node& node) {
        if (auto* combo = dynamic_cast<ComboBox*>(node.control)) {
            // CB_SETCURSEL -1 also empties a drop-down combo's edit: put its text back.
            Send(node.inner, CB_SETCURSEL, static_cast<WPARAM>(combo->ListIndex()));
            if (combo->Style() == ComboStyle::DropDownCombo &&
                NativeText(node.inner) != Wide(combo->Text())) {
                SetWindowTextW(node.inner, W(Wide(combo->Text())));
            }
        } else if (auto* list = dynamic_cast<ListBox*>(node.control)) {
            if (!list->MultiSelect()) {
                Send(node.inner, LB_SETCURSEL, static_cast<WPARAM>(list->ListIndex()));
                return;
            }
            for (int i = 0; i < list->ListCount(); ++i) {
                Send(node.inner, LB_SETSEL, list->Selected(i) ? TRUE : FALSE, i);
            }
            if (list->ListIndex() >= 0) {
                Send(node.inner, LB_SETCARETINDEX, static_cast<WPARAM>(list->ListIndex()), FALSE);
            }
        }
    }

    void PushColumn(Node& node, const Change& change) {
        const auto& view = static_cast<const ListView&>(*node.control);
        const auto text = Wide(view.ColumnCaption(change.index));
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(W(text));
        column.cx = PxX(view.ColumnWidth(change.index));
        column.iSubItem = change.index - 1;
        const UINT message = change.what == What::ColumnAdded ? LVM_INSERTCOLUMNW : LVM_SETCOLUMNW;
        Send(node.inner, message, static_cast<WPARAM>(change.index - 1), reinterpret_cast<LPARAM>(&column));
    }

    void SetCell(HWND h, int row, int sub, const core::GameText& text) {
        const auto wide = Wide(text);
        LVITEMW item{};
        item.iSubItem = sub;
        item.pszText = const_cast<wchar_t*>(W(wide));
        Send(h, LVM_SETITEMTEXTW, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
    }

    void SetRowState(HWND h, int row, UINT state, UINT mask) {
        LVITEMW item{};
        item.state = state;
        item.stateMask = mask;
        Send(h, LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
    }

    void PushRow(Node& node, const Change& change) {
        const auto& view = static_cast<const ListView&>(*node.control);
        HWND h = node.inner;
        const int row = change.index;
        switch (change.what) {
            case What::RowAdded: {
                const auto text = Wide(view.ItemText(row));
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = row - 1;
                item.pszText = const_cast<wchar_t*>(W(text));
                Send(h, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
                for (int sub = 1; sub < view.ColumnCount(); ++sub) {
                    const auto cell = view.SubItems(row, sub);
                    if (!cell.empty()) {
                        SetCell(h, row, sub, cell);
                    }
                }
                if (view.CheckBoxes()) {
                    SetRowState(h, row, INDEXTOSTATEIMAGEMASK(view.Checked(row) ? 2 : 1),
                                LVIS_STATEIMAGEMASK);
                }
                break;
            }
            case What::RowRemoved:
                Send(h, LVM_DELETEITEM, static_cast<WPARAM>(row - 1));
                break;
            case What::RowsCleared:
                Send(h, LVM_DELETEALLITEMS);
                break;
            case What::RowText:
                SetCell(h, row, 0, view.ItemText(row));
                break;
            case What::Cell:
                SetCell(h, row, change.sub, view.SubItems(row, change.sub));
                break;
            case What::RowChecked:
                SetRowState(h, row, INDEXTOSTATEIMAGEMASK(view.Checked(row) ? 2 : 1), LVIS_STATEIMAGEMASK);
                break;
            case What::RowColor:
                Send(h, LVM_REDRAWITEMS, static_cast<WPARAM>(row - 1), row - 1);
                break;
            case What::SelectedRow:
                SetRowState(h, 0, 0, LVIS_SELECTED | LVIS_FOCUSED);  // row 0: every row
                if (view.SelectedItem() > 0) {
                    SetRowState(h, view.SelectedItem(), LVIS_SELECTED | LVIS_FOCUSED,
                                LVIS_SELECTED | LVIS_FOCUSED);
                }
                break;
            default:
                break;
        }
    }

    void PushForm(FormWindow& fw, What what) {
        Pushing pushingNow(*this);
        const Form& form = *fw.form;
        switch (what) {
            case What::Caption:
                SetWindowTextW(fw.hwnd, W(Wide(form.Caption())));
                break;
            case What::Visible:
                ShowWindow(fw.hwnd, form.Visible() ? SW_SHOWNORMAL : SW_HIDE);
                break;
            case What::Place: {
                const RECT px = Pixels(form.Place());
                SetWindowPos(fw.hwnd, nullptr, px.left, px.top, px.right - px.left, px.bottom - px.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                break;
            }
            default:
                break;
        }
    }

    // --- menus ---
    HMENU BuildMenu(FormWindow& fw, const Control& menu) {
        HMENU popup = CreatePopupMenu();
        for (Control* child : fw.form->Children(menu.Name())) {
            auto* item = dynamic_cast<MenuItem*>(child);
            if (item == nullptr || !item->Visible()) {
                continue;
            }
            if (item->IsSeparator()) {
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            const UINT flags = (item->Checked() ? MF_CHECKED : 0) | (item->Enabled() ? 0 : MF_GRAYED);
            const auto caption = Wide(item->Caption());
            if (HasMenuChildren(fw, *item)) {
                AppendMenuW(popup, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(BuildMenu(fw, *item)),
                            W(caption));
            } else {
                AppendMenuW(popup, MF_STRING | flags,
                            static_cast<UINT_PTR>(kMenuIdBase + IndexOf(*fw.form, *item)), W(caption));
            }
        }
        return popup;
    }

    static bool HasMenuChildren(FormWindow& fw, const MenuItem& item) {
        for (Control* child : fw.form->Children(item.Name())) {
            if (child->GetKind() == Kind::Menu) {
                return true;
            }
        }
        return false;
    }

    // Top-level menus that are visible make the form's menu bar; hidden ones are popups only.
    void RebuildMenuBar(FormWindow& fw) {
        HMENU bar = nullptr;
        for (Control* c : fw.form->Children("")) {
            auto* menu = dynamic_cast<MenuItem*>(c);
            if (menu == nullptr || !menu->Visible()) {
                continue;
            }
            if (bar == nullptr) {
                bar = CreateMenu();
            }
            const UINT flags = menu->Enabled() ? 0 : MF_GRAYED;
            AppendMenuW(bar, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(BuildMenu(fw, *menu)),
                        W(Wide(menu->Caption())));
        }
        HMENU old = GetMenu(fw.hwnd);
        SetMenu(fw.hwnd, bar);
        if (old != nullptr) {
            DestroyMenu(old);
        }
        DrawMenuBar(fw.hwnd);
    }

    void Popup(Form& form, MenuItem& menu, std::optional<std::pair<int, int>> at, const Form& anchor) {
        FormWindow* fw = WindowOf(form);
        if (fw == nullptr) {
            return;
        }
        FormWindow* place = WindowOf(anchor);
        POINT pt{};
        if (at) {
            pt = {PxX(at->first), PxY(at->second)};
            ClientToScreen(place != nullptr ? place->hwnd : fw->hwnd, &pt);
        } else {
            GetCursorPos(&pt);
        }
        HMENU popup = BuildMenu(*fw, menu);
        // Without the foreground the popup does not close when the user clicks elsewhere; the
        // WM_NULL afterwards lets the menu's own loop end cleanly.
        SetForegroundWindow(fw->hwnd);
        const int id = static_cast<int>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                       pt.x, pt.y, 0, fw->hwnd, nullptr));
        DestroyMenu(popup);
        PostMessageW(fw->hwnd, WM_NULL, 0, 0);
        if (id != 0) {
            OnMenu(fw->hwnd, id);
        }
    }

    // --- native to model ---
    // The text the user typed, as TCVN3 bytes. Characters TCVN3 lacks (pasted, set by another
    // program) are taken out of the control again, so the model never holds a stand-in.
    core::GameText TakeTyped(HWND h, bool combo) {
        const std::u16string text = NativeText(h);
        if (auto bytes = core::tcvn3::FromUtf16(text)) {
            return *bytes;
        }
        std::u16string kept;
        for (char16_t ch : text) {
            if (Encodable(ch)) {
                kept.push_back(ch);
            }
        }
        {
            Pushing pushingNow(*this);
            SetWindowTextW(h, W(kept));
            const auto end = static_cast<LPARAM>(kept.size());
            if (combo) {
                Send(h, CB_SETEDITSEL, 0, MAKELPARAM(end, end));
            } else {
                Send(h, EM_SETSEL, static_cast<WPARAM>(end), end);
            }
        }
        MessageBeep(MB_OK);
        return core::tcvn3::FromUtf16(kept).value_or(core::GameText{});
    }

    void OnCommand(HWND h, UINT code) {
        Node* node = NodeOf(h);
        if (node == nullptr || pushing > 0) {
            return;
        }
        Control& c = *node->control;
        switch (c.GetKind()) {
            case Kind::Button:
            case Kind::CheckBox:
            case Kind::OptionButton:
                if (code == BN_CLICKED) {
                    c.UserClick();
                }
                break;
            case Kind::Label:
                if (code == STN_CLICKED) {
                    c.UserClick();
                } else if (code == STN_DBLCLK) {
                    c.UserDblClick();
                }
                break;
            case Kind::TextBox:
                if (code == EN_CHANGE) {
                    static_cast<TextBox&>(c).UserType(TakeTyped(h, false));
                }
                break;
            case Kind::ComboBox:
                if (code == CBN_SELCHANGE) {
                    static_cast<ComboBox&>(c).UserChoose(static_cast<int>(Send(h, CB_GETCURSEL)));
                } else if (code == CBN_EDITCHANGE) {
                    static_cast<ComboBox&>(c).UserType(TakeTyped(h, true));
                } else if (code == CBN_DBLCLK) {
                    c.UserDblClick();
                }
                break;
            case Kind::ListBox:
                if (code == LBN_SELCHANGE) {
                    auto& list = static_cast<ListBox&>(c);
                    if (!list.MultiSelect()) {
                        list.UserSetSelection(static_cast<int>(Send(h, LB_GETCURSEL)), {});
                        break;
                    }
                    std::vector<bool> selected(static_cast<std::size_t>(list.ListCount()));
                    for (int i = 0; i < list.ListCount(); ++i) {
                        selected[static_cast<std::size_t>(i)] =
                            Send(h, LB_GETSEL, static_cast<WPARAM>(i)) > 0;
                    }
                    list.UserSetSelection(static_cast<int>(Send(h, LB_GETCARETINDEX)), selected);
                } else if (code == LBN_DBLCLK) {
                    c.UserDblClick();
                }
                break;
            default:
                break;
        }
    }

    LRESULT OnNotify(const NMHDR& hdr) {
        Node* node = NodeOf(hdr.hwndFrom);
        if (node == nullptr) {
            return 0;
        }
        Control& c = *node->control;
        if (c.GetKind() == Kind::TabControl) {
            if (hdr.code == TCN_SELCHANGE && pushing == 0) {
                static_cast<TabControl&>(c).UserSelectTab(
                    static_cast<int>(Send(hdr.hwndFrom, TCM_GETCURSEL)));
            }
            return 0;
        }
        if (c.GetKind() != Kind::ListView) {
            return 0;
        }
        auto& view = static_cast<ListView&>(c);
        if (hdr.code == NM_CUSTOMDRAW) {
            // Not an event: the row colours are drawn whoever caused the paint.
            const auto& draw = reinterpret_cast<const NMLVCUSTOMDRAW&>(hdr);
            if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
                return CDRF_NOTIFYITEMDRAW;
            }
            if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
                if (const auto color = view.ForeColor(static_cast<int>(draw.nmcd.dwItemSpec) + 1)) {
                    const_cast<NMLVCUSTOMDRAW&>(draw).clrText = RGB(color->r, color->g, color->b);
                }
            }
            return CDRF_DODEFAULT;
        }
        if (pushing > 0) {
            return 0;
        }
        switch (hdr.code) {
            case LVN_ITEMCHANGED: {
                const auto& change = reinterpret_cast<const NMLISTVIEW&>(hdr);
                if (change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0) {
                    break;
                }
                const int row = change.iItem + 1;
                const UINT oldImage = (change.uOldState & LVIS_STATEIMAGEMASK) >> 12;
                const UINT newImage = (change.uNewState & LVIS_STATEIMAGEMASK) >> 12;
                if (((change.uOldState ^ change.uNewState) & LVIS_SELECTED) != 0) {
                    if ((change.uNewState & LVIS_SELECTED) != 0) {
                        view.UserSelectionChanged(row);
                    } else if (view.SelectedItem() == row) {
                        view.UserSelectionChanged(0);
                    }
                }
                // Image 0 is the state before the box first shows; 1 unticked, 2 ticked.
                if (view.CheckBoxes() && oldImage != 0 && newImage != 0 && oldImage != newImage &&
                    (newImage == 2) != view.Checked(row)) {
                    view.UserCheckRow(row, newImage == 2);
                }
                break;
            }
            case NM_CLICK: {
                const int selected = static_cast<int>(Send(hdr.hwndFrom, LVM_GETNEXTITEM,
                                                           static_cast<WPARAM>(-1), LVNI_SELECTED)) +
                                     1;
                if (selected > 0) {
                    view.UserSelectRow(selected);
                } else {
                    view.UserClick();
                }
                break;
            }
            case NM_DBLCLK:
                view.UserDblClick();
                break;
            default:
                break;
        }
        return 0;
    }

    void OnScroll(HWND h, UINT code, int position) {
        Node* node = NodeOf(h);
        if (node == nullptr || pushing > 0) {
            return;
        }
        auto* range = dynamic_cast<RangeControl*>(node->control);
        if (range == nullptr) {
            return;
        }
        if (node->control->GetKind() == Kind::Slider) {
            range->UserScroll(static_cast<int>(Send(h, TBM_GETPOS)));
            return;
        }
        // A scroll bar does not move its own thumb: the model takes the new value and sets it.
        int value = range->Value();
        switch (code) {
            case SB_LINEUP:
                value -= range->SmallChange();
                break;
            case SB_LINEDOWN:
                value += range->SmallChange();
                break;
            case SB_PAGEUP:
                value -= range->LargeChange();
                break;
            case SB_PAGEDOWN:
                value += range->LargeChange();
                break;
            case SB_TOP:
                value = range->Min();
                break;
            case SB_BOTTOM:
                value = range->Max();
                break;
            case SB_THUMBPOSITION:
                value = position;
                break;
            default:
                return;
        }
        range->UserScroll(value);
    }

    void OnMenu(HWND hwnd, int id) {
        const auto it = byForm.find(hwnd);
        if (it == byForm.end()) {
            return;
        }
        const auto& controls = it->second->form->Controls();
        const int index = id - kMenuIdBase;
        if (index >= 0 && index < static_cast<int>(controls.size())) {
            if (auto* item = dynamic_cast<MenuItem*>(controls[static_cast<std::size_t>(index)].get())) {
                item->UserClick();
            }
        }
    }

    void OnMouse(HWND hwnd, UINT message, WPARAM keys, LPARAM at) {
        Event event = Event::MouseMove;
        int button = MouseButtons(keys);
        switch (message) {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
                event = Event::MouseDown;
                button = message == WM_LBUTTONDOWN   ? kLeftButton
                         : message == WM_RBUTTONDOWN ? kRightButton
                                                     : kMiddleButton;
                SetCapture(hwnd);
                break;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP:
            case WM_MBUTTONUP:
                event = Event::MouseUp;
                button = message == WM_LBUTTONUP   ? kLeftButton
                         : message == WM_RBUTTONUP ? kRightButton
                                                   : kMiddleButton;
                ReleaseCapture();
                break;
            case WM_LBUTTONDBLCLK:
                event = Event::DblClick;
                break;
            default:
                break;
        }
        const int x = TwX(static_cast<short>(LOWORD(at)));
        const int y = TwY(static_cast<short>(HIWORD(at)));
        if (const auto form = byForm.find(hwnd); form != byForm.end()) {
            form->second->form->UserMouse(event, button, ShiftState(keys), x, y);
            return;
        }
        Node* node = NodeOf(hwnd);
        if (node == nullptr) {
            return;
        }
        Control& c = *node->control;
        if (event == Event::DblClick) {
            c.UserDblClick();
            return;
        }
        c.UserMouse(event, button, ShiftState(keys), x, y);
        // The original's Click comes with the left button's release over the control.
        if (event == Event::MouseUp && button == kLeftButton) {
            RECT client{};
            GetClientRect(hwnd, &client);
            const POINT pt{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
            if (PtInRect(&client, pt) && NodeOf(hwnd) != nullptr) {
                c.UserClick();
            }
        }
    }

    void PaintFrame(HWND hwnd, HDC dc, const core::GameText& caption) {
        RECT client{};
        GetClientRect(hwnd, &client);
        HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT edge = client;
        edge.top += metrics.tmHeight / 2;
        DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
        if (!caption.empty()) {
            const auto text = Wide(caption);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            SetBkMode(dc, OPAQUE);
            TextOutW(dc, metrics.tmAveCharWidth, 0, W(text), static_cast<int>(text.size()));
        }
        if (oldFont != nullptr) {
            SelectObject(dc, oldFont);
        }
    }

    void Paint(HWND hwnd) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        Node* node = NodeOf(hwnd);
        if (node != nullptr && node->control->GetKind() == Kind::Frame) {
            PaintFrame(hwnd, dc, node->control->Caption());
        }
        if (auto* picture = node != nullptr ? dynamic_cast<Picture*>(node->control) : nullptr) {
            const Image& image = picture->GetPicture();
            if (image.width > 0 && image.height > 0 &&
                image.pixels.size() ==
                    static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
                BITMAPINFO info{};
                info.bmiHeader.biSize = sizeof(info.bmiHeader);
                info.bmiHeader.biWidth = image.width;
                info.bmiHeader.biHeight = -image.height;  // top row first
                info.bmiHeader.biPlanes = 1;
                info.bmiHeader.biBitCount = 32;
                info.bmiHeader.biCompression = BI_RGB;
                SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height),
                                  0, 0, 0, static_cast<UINT>(image.height), image.pixels.data(), &info,
                                  DIB_RGB_COLORS);
            }
        }
        EndPaint(hwnd, &ps);
    }

    // Messages of forms and panels; true when handled, with its result.
    bool Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        result = 0;
        switch (message) {
            case WM_COMMAND:
                if (lParam != 0) {
                    OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
                    return true;
                }
                if (HIWORD(wParam) == 0) {
                    OnMenu(hwnd, LOWORD(wParam));
                    return true;
                }
                return false;
            case WM_NOTIFY:
                result = OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
                return true;
            case WM_VSCROLL:
            case WM_HSCROLL:
                if (lParam == 0) {
                    return false;
                }
                OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                return true;
            case WM_NCHITTEST:
                if (const auto it = byForm.find(hwnd);
                    it != byForm.end() && !it->second->dragControls.empty()) {
                    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                    result = DragHitTest(hwnd, at, it->second->dragControls,
                                         DefWindowProcW(hwnd, message, wParam, lParam));
                    return true;
                }
                return false;
            case WM_CLOSE:
                if (const auto it = byForm.find(hwnd); it != byForm.end()) {
                    it->second->form->UserClose();
                    return true;
                }
                return false;
            case WM_MOVE:
            case WM_SIZE:
                if (const auto it = byForm.find(hwnd); it != byForm.end()) {
                    if (pushing == 0 && !IsIconic(hwnd)) {
                        RECT r{};
                        GetWindowRect(hwnd, &r);
                        it->second->form->UserMove(
                            {TwX(r.left), TwY(r.top), TwX(r.right - r.left), TwY(r.bottom - r.top)});
                    }
                } else if (message == WM_SIZE) {
                    // A tab strip fills its panel.
                    if (Node* node = NodeOf(hwnd); node != nullptr && node->inner != node->outer) {
                        SetWindowPos(node->inner, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam),
                                     SWP_NOZORDER | SWP_NOACTIVATE);
                    }
                }
                return false;
            case WM_PAINT:
                if (byForm.contains(hwnd)) {
                    return false;
                }
                Paint(hwnd);
                return true;
            case WM_MOUSEMOVE:
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_MBUTTONDOWN:
            case WM_MBUTTONUP:
            case WM_LBUTTONDBLCLK:
                OnMouse(hwnd, message, wParam, lParam);
                return false;
            default:
                return false;
        }
    }

    // Messages of subclassed edits and list views.
    bool HandleControl(HWND hwnd,
                       UINT message,
                       WPARAM wParam,
                       LPARAM lParam,
                       UINT_PTR subclass,
                       LRESULT& result) {
        result = 0;
        switch (message) {
            case WM_CHAR:
                // Typed characters that TCVN3 cannot hold never reach the edit.
                if (subclass == kEditSubclass && wParam >= 0x20 &&
                    !Encodable(static_cast<char16_t>(wParam))) {
                    MessageBeep(MB_OK);
                    return true;
                }
                return false;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
                // The original list kept its selection under the right button: the row acted on
                // is the selected one, not the one under the pointer. The native list view
                // would select it, so these never reach it.
                if (Node* node = NodeOf(hwnd);
                    node != nullptr && node->control->GetKind() == Kind::ListView) {
                    node->control->UserMouse(message == WM_RBUTTONDOWN ? Event::MouseDown : Event::MouseUp,
                                             kRightButton, ShiftState(wParam),
                                             TwX(static_cast<short>(LOWORD(lParam))),
                                             TwY(static_cast<short>(HIWORD(lParam))));
                    return true;
                }
                return false;
            case WM_NCDESTROY:
                RemoveWindowSubclass(hwnd, ControlSubclass, subclass);
                return false;
            default:
                return false;
        }
    }
};

namespace {

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* impl = reinterpret_cast<Realiser::Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (impl != nullptr && impl->Handle(hwnd, message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK
ControlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclass, DWORD_PTR ref) {
    auto* impl = reinterpret_cast<Realiser::Impl*>(ref);
    LRESULT result = 0;
    if (impl != nullptr && impl->HandleControl(hwnd, message, wParam, lParam, subclass, result)) {
        return result;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

// --- Realiser ---

Realiser::Realiser(FormHost& host) : m_host(host), m_impl(std::make_unique<Impl>(host)) {
    m_impl->Start();
    m_host.SetObserver(this);
}

Realiser::~Realiser() {
    m_host.SetObserver(nullptr);
    for (Form* form : m_host.Forms()) {
        m_impl->Unrealise(*form);
    }
}

void Realiser::Realise(Form& form) {
    m_impl->Realise(form);
}

void Realiser::Unrealise(Form& form) {
    m_impl->Unrealise(form);
}

platform::WindowId Realiser::Window(const Form& form) const {
    const auto* fw = m_impl->WindowOf(form);
    return {fw != nullptr ? reinterpret_cast<std::uintptr_t>(fw->hwnd) : 0};
}

platform::WindowId Realiser::Native(const Control& control) const {
    const auto* node = m_impl->NodeOf(control);
    return {node != nullptr ? reinterpret_cast<std::uintptr_t>(node->inner) : 0};
}

int Realiser::MenuCommand(const MenuItem& item) const {
    return kMenuIdBase + m_impl->IndexOf(item.Owner(), item);
}

void Realiser::FormCreated(Form& form) {
    m_impl->Realise(form);
}

void Realiser::FormChanged(Form& form, What what) {
    if (auto* fw = m_impl->WindowOf(form)) {
        m_impl->PushForm(*fw, what);
    }
}

void Realiser::ControlChanged(Control& control, const Change& change) {
    if (control.GetKind() == Kind::Menu) {
        if (auto* fw = m_impl->WindowOf(control.Owner())) {
            m_impl->RebuildMenuBar(*fw);
        }
        return;
    }
    if (auto* node = m_impl->NodeOf(control)) {
        m_impl->Push(*node, change);
    }
}

void Realiser::PopupRequested(Form& form,
                              MenuItem& menu,
                              std::optional<std::pair<int, int>> at,
                              const Form& anchor) {
    m_impl->Popup(form, menu, at, anchor);
}

}  // namespace ui::forms::win32
