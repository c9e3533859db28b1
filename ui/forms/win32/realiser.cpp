// The Win32 realiser: native Unicode controls for the forms model, model changes pushed to them,
// their notifications routed to the model's user side. This file: the window classes, the forms'
// windows, painting and the routing of messages; the controls and the menus have files of their own.
#include "ui/forms/win32/realiser_impl.h"

namespace ui::forms::win32 {

void Realiser::Impl::Start() {
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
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

Realiser::Impl::~Impl() {
    for (const auto& [declared, font] : fonts) {
        if (font != nullptr) {
            DeleteObject(font);
        }
    }
}

bool Realiser::Impl::Shown(const Control& control) {
    if (!control.Visible()) {
        return false;
    }
    if (control.TabPage() < 0) {
        return true;
    }
    const auto* tabs = control.Owner().Find<TabControl>(control.Container());
    return tabs == nullptr || tabs->Tab() == control.TabPage();
}

void Realiser::Impl::Realise(Form& form) {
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
    RECT px = Pixels(form.Place());
    if (form.ClientArea()) {
        // The frame goes around the described client area, its top left corner where described.
        const LONG left = px.left;
        const LONG top = px.top;
        AdjustWindowRectEx(&px, style, FALSE, 0);
        OffsetRect(&px, left - px.left, top - px.top);
    }
    fw.hwnd = Make(0, kFormClass, Wide(form.Caption()), style, nullptr, px, 0, this);
    if (fw.hwnd == nullptr) {
        host.RecordFault(form.Name(), "", "the native window could not be created");
        forms.erase(&form);
        return;
    }
    SetFont(fw.hwnd, FontFor(form.GetFont()));
    if (form.ClientArea()) {
        // From here on the form's size is the outer one, as every later move gives it.
        form.UserMove({TwX(px.left), TwY(px.top), TwX(px.right - px.left), TwY(px.bottom - px.top)});
    }
    byForm[fw.hwnd] = &fw;
    for (const auto& control : form.Controls()) {
        CreateNode(fw, *control);
    }
    StackAsDesigned(fw);
    RebuildMenuBar(fw);
    ShowWindow(fw.hwnd, form.Visible() ? SW_SHOWNORMAL : SW_HIDE);
}

void Realiser::Impl::StackAsDesigned(FormWindow& fw) {
    // Windows puts each new child under the ones before it; the designed forms expect the later
    // control on top where two overlap (a check box's box over the end of a wide caption, a combo
    // over a caption-less box), and labels, lines and images beneath every control that is a
    // window of its own.
    struct Layers {
        std::vector<HWND> windowed;
        std::vector<HWND> flat;
    };
    std::map<HWND, Layers> byParent;
    for (const auto& control : fw.form->Controls()) {
        const auto found = fw.nodes.find(control.get());
        if (found == fw.nodes.end()) {
            continue;
        }
        const Kind kind = control->GetKind();
        const bool flat = kind == Kind::Label || kind == Kind::Line || kind == Kind::Image;
        Layers& layers = byParent[GetParent(found->second.outer)];
        (flat ? layers.flat : layers.windowed).push_back(found->second.outer);
    }
    for (auto& [parent, layers] : byParent) {
        HWND above = HWND_TOP;
        for (auto* list : {&layers.windowed, &layers.flat}) {
            for (auto it = list->rbegin(); it != list->rend(); ++it) {
                SetWindowPos(*it, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                above = *it;
            }
        }
    }
}

void Realiser::Impl::Unrealise(Form& form) {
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

void Realiser::Impl::PushForm(FormWindow& fw, What what) {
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

void Realiser::Impl::OnMouse(HWND hwnd, UINT message, WPARAM keys, LPARAM at) {
    Event event = Event::MouseMove;
    int button = MouseButtons(keys);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            menuSincePress = false;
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

void Realiser::Impl::PaintFrame(HWND hwnd, HDC dc, const core::GameText& caption) {
    RECT client{};
    GetClientRect(hwnd, &client);
    auto* font = reinterpret_cast<HFONT>(GetPropW(hwnd, kFontProperty));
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

void Realiser::Impl::Paint(HWND hwnd) {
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
            SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0,
                              0, 0, static_cast<UINT>(image.height), image.pixels.data(), &info,
                              DIB_RGB_COLORS);
        }
    }
    EndPaint(hwnd, &ps);
}

bool Realiser::Impl::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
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
            if (const auto it = byForm.find(hwnd); it != byForm.end() && !it->second->dragControls.empty()) {
                const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                result = DragHitTest(hwnd, at, it->second->dragControls,
                                     DefWindowProcW(hwnd, message, wParam, lParam));
                return true;
            }
            return false;
        case WM_SETFONT:
            // Forms and panels keep their font as the system's controls do, for their painted
            // captions and for whoever asks.
            SetPropW(hwnd, kFontProperty, reinterpret_cast<HANDLE>(wParam));
            return true;
        case WM_GETFONT:
            result = reinterpret_cast<LRESULT>(GetPropW(hwnd, kFontProperty));
            return true;
        case WM_NCDESTROY:
            RemovePropW(hwnd, kFontProperty);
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

bool Realiser::Impl::HandleControl(HWND hwnd,
                                   UINT message,
                                   WPARAM wParam,
                                   LPARAM lParam,
                                   UINT_PTR subclass,
                                   LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_CHAR:
            // A tone typed after its letter (Windows' Vietnamese keyboard) joins it; typed characters
            // that TCVN3 cannot hold, a tone that joins nothing among them, never reach the edit.
            if (subclass == kEditSubclass && core::tcvn3::IsToneMark(static_cast<char32_t>(wParam))) {
                if (!JoinTypedTone(hwnd, static_cast<char32_t>(wParam))) {
                    MessageBeep(MB_OK);
                }
                return true;
            }
            if (subclass == kEditSubclass && wParam >= 0x20 && !Encodable(static_cast<char16_t>(wParam))) {
                MessageBeep(MB_OK);
                return true;
            }
            if (subclass == kListSubclass) {
                result = ListInputMessage(hwnd, message, wParam, lParam);  // a letter moves to its row
                return true;
            }
            return false;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            // The original list kept its selection under the right button: the row acted on
            // is the selected one, not the one under the pointer. The native list view
            // would select it, so these never reach it.
            if (Node* node = NodeOf(hwnd); node != nullptr && node->control->GetKind() == Kind::ListView) {
                node->control->UserMouse(message == WM_RBUTTONDOWN ? Event::MouseDown : Event::MouseUp,
                                         kRightButton, ShiftState(wParam),
                                         TwX(static_cast<short>(LOWORD(lParam))),
                                         TwY(static_cast<short>(HIWORD(lParam))));
                return true;
            }
            return false;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_KEYDOWN:
            if (subclass != kListSubclass) {
                return false;
            }
            result = ListInputMessage(hwnd, message, wParam, lParam);
            return true;
        case WM_CAPTURECHANGED:
        case WM_MOUSELEAVE:
        case WM_KILLFOCUS:
            // The list's own press loop lost the mouse, the pointer left the list (the list sees no
            // move when it jumps off in one), or the user went on elsewhere: the press is over.
            if (subclass == kListSubclass) {
                EndPress(hwnd);
            }
            return false;
        case WM_NCDESTROY:
            listInputs.erase(hwnd);
            RemoveWindowSubclass(hwnd, ControlSubclass, subclass);
            return false;
        default:
            return false;
    }
}

LRESULT Realiser::Impl::ListInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    // Any input ends the press before it. Its button-up may still bring its click; any other input
    // finds it told before its own move.
    if (ListInput& input = listInputs[hwnd]; input.press == Press::Down) {
        input.press = Press::Over;
    }
    if (message != WM_LBUTTONUP) {
        TellFinished(hwnd);
    }
    if (const auto it = listInputs.find(hwnd); it != listInputs.end()) {
        ++it->second.depth;
        if (press) {
            it->second.press = Press::Down;
        }
    }
    // The list view may run its own loop until the button is up and send its click from inside.
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    const auto it = listInputs.find(hwnd);
    if (it == listInputs.end()) {
        return result;  // destroyed meanwhile
    }
    --it->second.depth;
    if (it->second.depth == 0 && it->second.press == Press::Down) {
        // The press goes on after its message (its click comes with the button-up): a pointer that
        // leaves the list meanwhile ends it.
        TRACKMOUSEEVENT leave{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&leave);
    }
    TellFinished(hwnd);
    return result;
}

bool Realiser::Impl::HoldSelection(HWND hwnd, int row, bool selected, int modelRow) {
    const auto it = listInputs.find(hwnd);
    if (it == listInputs.end() || (it->second.depth == 0 && it->second.press != Press::Down)) {
        return false;
    }
    auto& held = it->second.row;
    if (selected) {
        held = row;
    } else if (held.value_or(modelRow) == row) {
        held = 0;
    }
    return true;
}

void Realiser::Impl::EndPress(HWND hwnd) {
    if (const auto it = listInputs.find(hwnd); it != listInputs.end() && it->second.press == Press::Down) {
        it->second.press = Press::Over;
        TellFinished(hwnd);
    }
}

void Realiser::Impl::ClickPress(HWND hwnd) {
    ListInput& input = listInputs[hwnd];
    // A press already told as a move (the pointer left the list and came back to let go) has had
    // its one effect.
    input.press = input.press == Press::Moved ? Press::None : Press::Clicked;
    TellFinished(hwnd);
}

void Realiser::Impl::TellFinished(HWND hwnd) {
    const auto it = listInputs.find(hwnd);
    if (it == listInputs.end() || it->second.depth > 0 || it->second.press == Press::Down) {
        return;
    }
    ListInput& input = it->second;
    const std::optional<int> row = std::exchange(input.row, std::nullopt);
    const bool clicked = input.press == Press::Clicked;
    if (clicked || (input.press == Press::Over && !row)) {
        input.press = Press::None;
    } else if (input.press == Press::Over) {
        input.press = Press::Moved;  // a key under it leaves it so
    }
    Node* node = NodeOf(hwnd);
    if (node == nullptr || node->control->GetKind() != Kind::ListView) {
        return;
    }
    auto& view = static_cast<ListView&>(*node->control);
    if (clicked) {
        // The click tells the move its press made: the held notices are not told apart.
        view.UserSelectRow(
            static_cast<int>(Send(hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) + 1);
    } else if (row) {
        view.UserSelectionChanged(*row);
    }
}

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
