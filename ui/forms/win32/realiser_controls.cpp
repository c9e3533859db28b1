// The native controls of the realiser by family: their creation, their state pushed from the
// model, and what the user does with them reported back to it.
#include "ui/forms/win32/realiser_impl.h"

namespace ui::forms::win32 {

// Builds one native child window for each model control, keeps it in step with the model, and
// turns what the user does to it into the model's User* calls. CreateNode picks the window class
// and styles by kind and registers the node under its control and under both of its windows, then
// Fill replays the model's current contents as a series of Push changes. Push is the single path
// from model to window. It runs inside a Pushing scope, so OnCommand, OnNotify and OnScroll drop
// the notifications the realiser causes itself. Typed text passes through TakeTyped before the
// model sees it. List view rows and columns are 1-based in the model and 0-based natively.
HWND Realiser::Impl::Make(DWORD exStyle,
                          const wchar_t* cls,
                          const std::u16string& text,
                          DWORD style,
                          HWND parent,
                          RECT px,
                          int id,
                          void* param) {
    return CreateWindowExW(exStyle, cls, W(text), style, px.left, px.top, px.right - px.left,
                           px.bottom - px.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           instance, param);
}

// A control naming a container goes into that container's outer window. When the container has a
// separate inner window (the tab strip inside a tab panel), that inner window becomes the
// underlay. A frame's inner equals its outer, so it gives no underlay. A container name that is
// not found, is not a container kind, or has no node yet leaves the control on the form itself.
void Realiser::Impl::CreateNode(FormWindow& fw, Control& c) {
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
    // The control's own size placed at the origin, used where a child must cover its parent
    // exactly, as the tab strip covers its panel.
    const RECT fill{0, 0, px.right - px.left, px.bottom - px.top};
    // The child id is the control's index in its form offset by kControlIdBase, so WM_COMMAND can
    // carry it.
    const int id = kControlIdBase + IndexOf(*fw.form, c);
    // The initial visible and disabled bits follow the model; later Visible and Enabled changes
    // reach the window through Push.
    const DWORD base =
        WS_CHILD | WS_CLIPSIBLINGS | (Shown(c) ? WS_VISIBLE : 0) | (c.Enabled() ? 0 : WS_DISABLED);
    const std::u16string caption = Wide(c.Caption());
    Node node{&c};
    switch (c.GetKind()) {
        // These kinds get no window and no node is stored, so Native reports 0 for them.
        case Kind::Timer:
        case Kind::ImageList:
        case Kind::Menu:
            return;
        case Kind::Label:
            // A title that drags its form must let the mouse through to the form (no notify); its one
            // line sits in the middle of the strip, else the font's ascent is cut at the top.
            node.outer = Make(0, L"STATIC", caption,
                              base | SS_LEFT | (c.DragsForm() ? SS_CENTERIMAGE : SS_NOTIFY), parent, px, id);
            break;
        case Kind::Frame:
            // A panel that draws its own etched border and caption: a group box child would
            // leave the inside unpainted, as the panel clips its children.
            node.outer = Make(0, kPanelClass, u"", base | WS_CLIPCHILDREN, parent, px, id, this);
            break;
        case Kind::Picture:
        case Kind::Image:
            node.outer = Make(0, kPanelClass, u"",
                              base | WS_CLIPCHILDREN | (c.GetKind() == Kind::Picture ? WS_BORDER : 0), parent,
                              px, id, this);
            break;
        // A zero-width or zero-height line is widened to one pixel so it shows. For example,
        // (10,20)-(110,20) becomes (10,20)-(110,21).
        case Kind::Line: {
            RECT line = px;
            line.right = std::max(line.right, line.left + 1);
            line.bottom = std::max(line.bottom, line.top + 1);
            node.outer = Make(0, L"STATIC", u"", base | SS_BLACKRECT, parent, line, id);
            break;
        }
        // Captions wrap onto a second line where the box is tall enough, as the designed forms expect.
        case Kind::Button:
            node.outer =
                Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, parent, px, id);
            break;
        case Kind::CheckBox:
            // Not an auto box: the model decides the new value and tells the box.
            node.outer =
                Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_3STATE | BS_MULTILINE, parent, px, id);
            break;
        // Also not an auto button: a click is only reported, and the check mark comes back from
        // the model through Push.
        case Kind::OptionButton:
            node.outer = Make(0, L"BUTTON", caption, base | WS_TABSTOP | BS_RADIOBUTTON | BS_MULTILINE,
                              parent, px, id);
            break;
        case Kind::TextBox: {
            const auto& box = static_cast<TextBox&>(c);
            // ES_AUTOHSCROLL lets a single-line box take text longer than its width. A multi-line
            // box adds vertical scrolling and lets Enter start a new line.
            DWORD style = base | WS_TABSTOP | ES_AUTOHSCROLL;
            if (box.PasswordChar() != 0) {
                style |= ES_PASSWORD;
            }
            if (box.MultiLine()) {
                style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
            }
            node.outer = Make(WS_EX_CLIENTEDGE, L"EDIT", Wide(box.Text()), style, parent, px, id);
            // The masking character is set after creation, so it is the model's PasswordChar
            // rather than the edit's default.
            if (node.outer != nullptr && box.PasswordChar() != 0) {
                Send(node.outer, EM_SETPASSWORDCHAR, static_cast<WPARAM>(box.PasswordChar()));
            }
            // Subclassing the edit lets its typed characters be checked before they are accepted.
            Filter(node.outer);
            break;
        }
        case Kind::ComboBox: {
            const auto& combo = static_cast<ComboBox&>(c);
            // A combo's window height includes its dropped list, so kComboDropPixels is added here
            // and again whenever Place is pushed.
            RECT drop = px;
            drop.bottom += kComboDropPixels;
            // Only DropDownList has no edit. Every other style gets an editable drop-down, but
            // only DropDownCombo's edit is filtered.
            const DWORD style =
                combo.Style() == ComboStyle::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL;
            node.outer = Make(0, L"COMBOBOX", u"", base | WS_TABSTOP | WS_VSCROLL | style, parent, drop, id);
            if (node.outer != nullptr && combo.Style() == ComboStyle::DropDownCombo) {
                Filter(GetWindow(node.outer, GW_CHILD));  // its edit
            }
            break;
        }
        case Kind::ListBox: {
            const auto& list = static_cast<ListBox&>(c);
            // LBS_NOINTEGRALHEIGHT keeps the designed height instead of rounding it to whole
            // items. LBS_NOTIFY makes the box send the selection and double-click codes that
            // OnCommand reads.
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
                // Full-row selection and optional check boxes are extended styles, which can only
                // be set by message once the window exists.
                const DWORD ex = LVS_EX_FULLROWSELECT | (view.CheckBoxes() ? LVS_EX_CHECKBOXES : 0);
                Send(node.outer, LVM_SETEXTENDEDLISTVIEWSTYLE, ex, ex);
                SetWindowSubclass(node.outer, ControlSubclass, kListSubclass,
                                  reinterpret_cast<DWORD_PTR>(this));
            }
            break;
        }
        case Kind::TabControl:
            // A tab control is two windows: a panel that its page controls are placed on, and a
            // tab strip filling that panel, which serves as their underlay.
            node.outer = Make(0, kPanelClass, u"", base | WS_CLIPCHILDREN, parent, px, id, this);
            node.inner =
                Make(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, node.outer, fill, id);
            break;
        case Kind::VScrollBar:
            node.outer = Make(0, L"SCROLLBAR", u"", base | SBS_VERT, parent, px, id);
            break;
        case Kind::Slider:
            node.outer = Make(0, TRACKBAR_CLASSW, u"", base | WS_TABSTOP | TBS_HORZ, parent, px, id);
            break;
    }
    // A failure is reported to the host and nothing is stored, so the control goes on without a
    // node or a window.
    if (node.outer == nullptr) {
        host.RecordFault(fw.form->Name(), c.Name(), "the native control could not be created");
        return;
    }
    // Single-window kinds use the same window for both roles. Code elsewhere tells two-window
    // kinds apart by inner != outer.
    if (node.inner == nullptr) {
        node.inner = node.outer;
    }
    // Before the items go in: a list view's header and a combo's edit take their font from it.
    HFONT font = FontFor(c.GetFont());
    SetFont(node.outer, font);
    SetFont(node.inner, font);
    // A new child goes to the bottom of its siblings' order, under the group box or tab strip
    // it sits on; put that back beneath it.
    if (underlay != nullptr) {
        SetWindowPos(underlay, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // byWindow points at the stored copy in fw.nodes, not at the local one, so a notification from
    // either window finds the live node and its form.
    Node& stored = fw.nodes[&c] = node;
    byWindow[stored.outer] = {&fw, &stored};
    byWindow[stored.inner] = {&fw, &stored};
    if (!c.ToolTipText().empty()) {
        // The tooltip hangs on the inner window, the one the user points at.
        fw.tips.Set(fw.hwnd, stored.inner, Wide(c.ToolTipText()));
    }
    if (c.DragsForm()) {
        fw.dragControls.push_back(stored.outer);
    }
    // The node is registered before Fill, because Fill's pushes reach the node through the node
    // and its windows.
    Fill(stored);
}

// Collects one picture per tab and hands the whole set to the strip. A strip that has never had
// pictures and still has none is left alone. Once a strip has an image list, every later change
// replaces it, even with an all-empty set. The list it replaces is destroyed, and the one the
// strip now holds is recorded in tabPictures under the strip's window.
void Realiser::Impl::PushTabPictures(Node& node) {
    const auto* tabs = dynamic_cast<const TabControl*>(node.control);
    FormWindow* fw = WindowOf(node.control->Owner());
    if (tabs == nullptr || fw == nullptr) {
        return;
    }
    std::vector<const Image*> pictures;
    bool any = false;
    for (int t = 0; t < tabs->Tabs(); ++t) {
        pictures.push_back(tabs->TabPicture(t));
        // A picture with zero width counts as no picture.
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

// Replays the model's present state onto a freshly made window, using the same Push calls as later
// changes so both paths stay alike.
void Realiser::Impl::Fill(Node& node) {
    Control& c = *node.control;
    switch (c.GetKind()) {
        case Kind::CheckBox:
        case Kind::OptionButton:
        case Kind::VScrollBar:
        case Kind::Slider:
            // Range goes before Value, so a scroll bar or slider position is not clamped to the
            // window's default range. Range does nothing for check boxes and option buttons.
            Push(node, {What::Range});
            Push(node, {What::Value});
            break;
        case Kind::ComboBox:
        case Kind::ListBox: {
            const auto& items = dynamic_cast<const ItemList&>(c);
            for (int i = 0; i < items.ListCount(); ++i) {
                // Items are 0-based; ItemAdded at i inserts at native index i, so appending in
                // order rebuilds the list.
                Push(node, {What::ItemAdded, i});
            }
            Push(node, {What::ListIndex});
            break;
        }
        case Kind::ListView: {
            const auto& view = static_cast<ListView&>(c);
            // Columns and rows are counted from 1 here, matching the model's indexes that
            // PushColumn and PushRow turn 0-based.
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
            // Tabs are inserted directly, not through Push, as no change kind adds a tab.
            for (int t = 0; t < tabs.Tabs(); ++t) {
                TCITEMW item{};
                item.mask = TCIF_TEXT;
                const auto text = Wide(tabs.TabCaption(t));
                item.pszText = const_cast<wchar_t*>(W(text));
                Send(node.inner, TCM_INSERTITEMW, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item));
            }
            Send(node.inner, TCM_SETCURSEL, static_cast<WPARAM>(tabs.Tab()));
            PushTabPictures(node);
            break;
        }
        default:
            break;
    }
}

void Realiser::Impl::Filter(HWND edit) {
    if (edit != nullptr) {
        SetWindowSubclass(edit, ControlSubclass, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));
    }
}

void Realiser::Impl::Push(Node& node, const Change& change) {
    // Raises the pushing count for the whole switch, so the notifications these calls cause are
    // ignored by the handlers.
    Pushing pushingNow(*this);
    Control& c = *node.control;
    HWND h = node.inner;
    switch (change.what) {
        case What::Caption:
            // A frame draws its own caption, so it is repainted rather than given window text.
            if (c.GetKind() == Kind::Frame) {
                InvalidateRect(h, nullptr, TRUE);
            } else {
                SetWindowTextW(h, W(Wide(c.Caption())));
            }
            break;
        case What::Text:
            if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
                // The selection is applied first, because CB_SETCURSEL can overwrite a drop-down
                // combo's edit; the text is set after it.
                SyncItems(node);
                SetWindowTextW(h, W(Wide(combo->Text())));
            } else if (auto* box = dynamic_cast<TextBox*>(&c)) {
                SetWindowTextW(h, W(Wide(box->Text())));
            }
            break;
        case What::Value:
            if (auto* check = dynamic_cast<CheckBox*>(&c)) {
                static constexpr WPARAM kStates[] = {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE};
                // The value is clamped to 0..2 before indexing, so 5 shows indeterminate and -1
                // shows unchecked.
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
                    // The minimum is set without a redraw and the maximum with one, so the slider
                    // repaints once.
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
            // SW_SHOWNA shows the control without activating it. Shown is checked rather than
            // Visible alone.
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
        // Any item change can shift the native selection, so the model's selection is reapplied
        // right after the item is pushed.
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
                // Picks the new tab, then reapplies Shown to each control the owner lists under
                // this control's name, so the pages follow the selected tab.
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
        // These changes have no native control here: timers and menu checks are handled elsewhere
        // or not at all.
        case What::Interval:
        case What::Checked:
            break;
    }
}

// Combo and list box take the same changes under different message names. Item indexes are 0-based
// and passed straight through.
void Realiser::Impl::PushItem(Node& node, const Change& change) {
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
            // New text is put in by removing the item and inserting the new string at the same
            // index.
            Send(node.inner, remove, at);
            Send(node.inner, insert, at, TextParam(Wide(items.List(change.index))));
            break;
        default:
            break;
    }
}

// Reapplies the model's selection to a combo or list box. A single-select box takes ListIndex
// directly, and -1 clears the selection. A multi-select box takes each item's flag and moves the
// caret to ListIndex when one is set.
void Realiser::Impl::SyncItems(Node& node) {
    if (auto* combo = dynamic_cast<ComboBox*>(node.control)) {
        // CB_SETCURSEL -1 also empties a drop-down combo's edit: put its text back.
        Send(node.inner, CB_SETCURSEL, static_cast<WPARAM>(combo->ListIndex()));
        // The edit is rewritten only when it differs, which also keeps its caret where the user
        // left it.
        if (combo->Style() == ComboStyle::DropDownCombo && NativeText(node.inner) != Wide(combo->Text())) {
            SetWindowTextW(node.inner, W(Wide(combo->Text())));
        }
    } else if (auto* list = dynamic_cast<ListBox*>(node.control)) {
        if (!list->MultiSelect()) {
            Send(node.inner, LB_SETCURSEL, static_cast<WPARAM>(list->ListIndex()));
            return;
        }
        for (int i = 0; i < list->ListCount(); ++i) {
            // LB_SETSEL takes the flag in wParam and the index in lParam.
            Send(node.inner, LB_SETSEL, list->Selected(i) ? TRUE : FALSE, i);
        }
        if (list->ListIndex() >= 0) {
            Send(node.inner, LB_SETCARETINDEX, static_cast<WPARAM>(list->ListIndex()), FALSE);
        }
    }
}

// Model column n is native column n-1. For example, ColumnAdded 1 inserts native column 0 with the
// caption and the width converted by PxX. ColumnChanged uses the same fields with LVM_SETCOLUMNW.
void Realiser::Impl::PushColumn(Node& node, const Change& change) {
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

// Row is 1-based and sub is native, so sub 0 is the row's own item text and 1 and up are its
// cells.
void Realiser::Impl::SetCell(HWND h, int row, int sub, const core::GameText& text) {
    const auto wide = Wide(text);
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = const_cast<wchar_t*>(W(wide));
    Send(h, LVM_SETITEMTEXTW, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
}

// Row 0 gives index -1, which LVM_SETITEMSTATE applies to every row.
void Realiser::Impl::SetRowState(HWND h, int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    Send(h, LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
}

void Realiser::Impl::PushRow(Node& node, const Change& change) {
    const auto& view = static_cast<const ListView&>(*node.control);
    HWND h = node.inner;
    const int row = change.index;
    switch (change.what) {
        case What::RowAdded: {
            // Inserts the item at row-1, then fills cells 1 to ColumnCount-1 and skips empty ones.
            // A row with three columns sets subitems 1 and 2.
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
                // State image 1 shows unticked and 2 ticked.
                SetRowState(h, row, INDEXTOSTATEIMAGEMASK(view.Checked(row) ? 2 : 1), LVIS_STATEIMAGEMASK);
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
            // Only a repaint is asked for: the colour is read from the model during custom draw in
            // OnNotify.
            Send(h, LVM_REDRAWITEMS, static_cast<WPARAM>(row - 1), row - 1);
            break;
        case What::SelectedRow:
            // Clears the selection and focus from all rows, then selects the model's row.
            // SelectedItem 0 leaves nothing selected.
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

// Reads the edit's text, passes it through JoinTones, and keeps only the characters Encodable
// accepts. If that changed what the edit shows, the edit is rewritten under Pushing, so its own
// change notice is dropped, and the caret is put at the end. The beep comes only when characters
// were dropped, not when joining alone changed the text. The result is the kept text in TCVN3, or
// an empty GameText when FromUtf16 fails.
core::GameText Realiser::Impl::TakeTyped(HWND h, bool combo) {
    const std::u16string text = NativeText(h);
    const std::u16string joined = core::tcvn3::JoinTones(text);
    std::u16string kept;
    for (char16_t ch : joined) {
        if (Encodable(ch)) {
            kept.push_back(ch);
        }
    }
    if (kept != text) {
        Pushing pushingNow(*this);
        SetWindowTextW(h, W(kept));
        const auto end = static_cast<LPARAM>(kept.size());
        if (combo) {
            Send(h, CB_SETEDITSEL, 0, MAKELPARAM(end, end));
        } else {
            Send(h, EM_SETSEL, static_cast<WPARAM>(end), end);
        }
    }
    if (kept != joined) {
        MessageBeep(MB_OK);
    }
    return core::tcvn3::FromUtf16(kept).value_or(core::GameText{});
}

// Combines a tone mark with the character just before the selection. It returns false when there
// is no such character or JoinTone gives no letter. With the caret at 3 and nothing selected, it
// selects 2..3 and replaces that one letter, as undoable typing.
bool Realiser::Impl::JoinTypedTone(HWND edit, char32_t mark) {
    DWORD start = 0;
    DWORD end = 0;
    Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::u16string text = NativeText(edit);
    if (start == 0 || start > text.size()) {
        return false;
    }
    const auto letter = core::tcvn3::JoinTone(text[start - 1], mark);
    if (!letter) {
        return false;
    }
    // Replaced as typing replaces: the edit tells its change, which takes the text as typed.
    const std::u16string joined(1, static_cast<char16_t>(*letter));
    // The selection runs from the letter before the caret to the old end, so a selection the mark
    // would have replaced is replaced too.
    Send(edit, EM_SETSEL, start - 1, static_cast<LPARAM>(end));
    Send(edit, EM_REPLACESEL, TRUE, TextParam(joined));
    return true;
}

void Realiser::Impl::OnCommand(HWND h, UINT code) {
    Node* node = NodeOf(h);
    // Notifications from windows with no node, and those caused by the realiser's own pushes, are
    // dropped.
    if (node == nullptr || pushing > 0) {
        return;
    }
    Control& c = *node->control;
    switch (c.GetKind()) {
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::OptionButton:
            // Check boxes and option buttons only report the click; their new state arrives back
            // through Push.
            if (code == BN_CLICKED) {
                c.UserClick();
            }
            break;
        case Kind::Label:
            // The label that opened a menu, pressed again soon after the choice, gets a double
            // click from the system: it is the user's next single click (a strip item's menu).
            if (code == STN_CLICKED || (code == STN_DBLCLK && menuSincePress)) {
                menuSincePress = false;
                c.UserClick();
            } else if (code == STN_DBLCLK) {
                c.UserDblClick();
            }
            break;
        case Kind::TextBox:
            if (code == EN_CHANGE) {
                // Each change to the edit is cleaned and encoded before the model takes it.
                static_cast<TextBox&>(c).UserType(TakeTyped(h, false));
            }
            break;
        case Kind::ComboBox:
            if (code == CBN_SELCHANGE) {
                // The native index is passed as read, -1 when nothing is chosen.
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
                // A multi-select box reports the whole selection as one flag per item plus the
                // caret index, read back from the window.
                std::vector<bool> selected(static_cast<std::size_t>(list.ListCount()));
                for (int i = 0; i < list.ListCount(); ++i) {
                    selected[static_cast<std::size_t>(i)] = Send(h, LB_GETSEL, static_cast<WPARAM>(i)) > 0;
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

// Answers list view and tab notifications. Custom draw is answered even during pushes. Other
// notifications are dropped while pushing.
LRESULT Realiser::Impl::OnNotify(const NMHDR& hdr) {
    Node* node = NodeOf(hdr.hwndFrom);
    if (node == nullptr) {
        return 0;
    }
    Control& c = *node->control;
    if (c.GetKind() == Kind::TabControl) {
        // Only a user's change of tab reaches the model. Push selects tabs with TCM_SETCURSEL
        // under pushing.
        if (hdr.code == TCN_SELCHANGE && pushing == 0) {
            static_cast<TabControl&>(c).UserSelectTab(static_cast<int>(Send(hdr.hwndFrom, TCM_GETCURSEL)));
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
        // Asking for item-level notifications at the prepaint stage is what brings the per-row
        // ITEMPREPAINT below.
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
            return CDRF_NOTIFYITEMDRAW;
        }
        if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            // dwItemSpec is the 0-based row, so native 0 asks the model for row 1. Rows with no
            // colour keep the default text colour.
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
            // Notices for the whole list (iItem -1) and ones that did not change state are
            // ignored.
            if (change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0) {
                break;
            }
            const int row = change.iItem + 1;
            // The state image index sits in bits 12 and up of the state.
            const UINT oldImage = (change.uOldState & LVIS_STATEIMAGEMASK) >> 12;
            const UINT newImage = (change.uNewState & LVIS_STATEIMAGEMASK) >> 12;
            // A selection bit that flipped is reported unless HoldSelection keeps it. Selecting a
            // row makes it the model's selection. Deselecting the model's own row sets 0.
            // Deselecting any other row is not reported.
            if (((change.uOldState ^ change.uNewState) & LVIS_SELECTED) != 0 &&
                !HoldSelection(hdr.hwndFrom, row, (change.uNewState & LVIS_SELECTED) != 0,
                               view.SelectedItem())) {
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
        case NM_CLICK:
            ClickPress(hdr.hwndFrom);
            break;
        case LVN_BEGINDRAG:
            // A press dragged away from its row brings no click; the list may not even see it let
            // go, when that is outside it.
            EndPress(hdr.hwndFrom);
            break;
        case NM_DBLCLK:
            view.UserDblClick();
            break;
        default:
            break;
    }
    return 0;
}

// A slider reports its own new position. A scroll bar's new value is worked out from the model's
// value and the scroll code.
void Realiser::Impl::OnScroll(HWND h, UINT code, int position) {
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
    // With Value 10, SmallChange 1 and LargeChange 5: SB_LINEDOWN gives 11 and SB_PAGEUP gives 5.
    // No limit is applied here.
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
        // Thumb tracking and end-of-scroll codes return without a report, so a dragged thumb
        // reports only once, at SB_THUMBPOSITION.
        default:
            return;
    }
    range->UserScroll(value);
}

}  // namespace ui::forms::win32
