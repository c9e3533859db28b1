// Controls of the headless forms model: properties, the original toolkit's event rules, the user's
// side of each control.
#include "ui/forms/controls.h"

#include <algorithm>

#include "ui/forms/form.h"

namespace ui::forms {

// --- Control ---

Control::Control(Form& form, const ControlDesc& desc)
    : m_form(form),
      m_name(desc.name),
      m_kind(desc.kind),
      m_container(desc.parent),
      m_tab(desc.style.tab),
      m_caption(desc.caption),
      m_rect(desc.rect),
      m_enabled(desc.style.enabled),
      m_visible(desc.style.visible),
      m_toolTip(desc.style.toolTip),
      m_dragsForm(desc.style.dragsForm),
      m_fontFace(desc.style.fontFace),
      m_bold(desc.style.bold) {}

// The control starts from the form's font, replaces its face only when the control has a face of
// its own, and is bold when either the form or the control is bold.
Font Control::GetFont() const {
    Font font = m_form.GetFont();
    if (!m_fontFace.empty()) {
        font.face = m_fontFace;
    }
    font.bold = font.bold || m_bold;
    return font;
}

void Control::SetToolTipText(std::string_view text) {
    // Each setter notifies the form only when the value actually changes, so assigning the same
    // value twice sends no notification.
    if (m_toolTip != text) {
        m_toolTip = text;
        Notify(What::ToolTip);
    }
}

void Control::SetCaption(std::string_view caption) {
    if (m_caption != caption) {
        m_caption = caption;
        Notify(What::Caption);
    }
}

void Control::SetEnabled(bool enabled) {
    if (m_enabled != enabled) {
        m_enabled = enabled;
        Notify(What::Enabled);
    }
}

void Control::SetVisible(bool visible) {
    if (m_visible != visible) {
        m_visible = visible;
        Notify(What::Visible);
    }
}

// The four position setters all go through Move, so a change to any edge sends a single Place
// notification, and an unchanged one sends none.
void Control::SetLeft(int twips) {
    Move({twips, m_rect.top, m_rect.width, m_rect.height});
}

void Control::SetTop(int twips) {
    Move({m_rect.left, twips, m_rect.width, m_rect.height});
}

// Negative sizes are clamped to zero: SetWidth(-5) stores width 0.
void Control::SetWidth(int twips) {
    Move({m_rect.left, m_rect.top, std::max(twips, 0), m_rect.height});
}

void Control::SetHeight(int twips) {
    Move({m_rect.left, m_rect.top, m_rect.width, std::max(twips, 0)});
}

void Control::Move(Rect rect) {
    if (!(m_rect == rect)) {
        m_rect = rect;
        Notify(What::Place);
    }
}

// Walks up the container chain, and every level must be both visible and enabled. A control on a
// tab page (m_tab ≥ 0) inside a TabControl counts only while that page is the current tab. The
// walk succeeds at the first control whose container is empty.
bool Control::Reachable() const {
    const Control* c = this;
    while (c != nullptr) {
        if (!c->m_visible || !c->m_enabled) {
            return false;
        }
        if (c->m_container.empty()) {
            return true;
        }
        const Control* parent = m_form.FindControl(c->m_container);
        // When the parent is not a TabControl, the page number is ignored and the walk simply goes
        // on.
        if (c->m_tab >= 0) {
            const auto* tabs = dynamic_cast<const TabControl*>(parent);
            if (tabs != nullptr && tabs->Tab() != c->m_tab) {
                return false;
            }
        }
        c = parent;
    }
    // Reached only when a container name finds no control on the form, and that counts as
    // unreachable.
    return false;
}

// The User* methods model input coming from the native side. They raise events but mostly skip
// Notify, since the native control already shows the change.
void Control::UserClick() {
    Raise(Event::Click);
}

void Control::UserDblClick() {
    Raise(Event::DblClick);
}

void Control::UserMouse(Event event, int button, int shift, int x, int y) {
    Raise(event, {.button = button, .shift = shift, .x = x, .y = y});
}

// Stores the new place without notifying, because the native control has already moved there.
void Control::UserMove(Rect rect) {
    m_rect = rect;
}

void Control::Notify(What what, int index, int sub) {
    m_form.Notify(*this, {what, index, sub});
}

// Every event goes through the form's Dispatch, together with the control that raised it.
void Control::Raise(Event event, const EventArgs& args) {
    m_form.Dispatch(this, event, args);
}

// --- Timer ---

Timer::Timer(Form& form, const ControlDesc& desc, platform::Timers* timers)
    : Control(form, desc), m_timers(timers), m_interval(std::max(desc.style.interval, 0)) {
    // Starts ticking at once when the control is enabled and its interval is above zero. A
    // negative interval in the description becomes 0, which leaves the timer stopped.
    Restart();
}

Timer::~Timer() {
    // Stops any running timer, so its callback, which captures this, is not called after the
    // control is gone.
    if (m_id != 0 && m_timers != nullptr) {
        m_timers->StopTimer(m_id);
    }
}

bool Timer::SetInterval(int ms) {
    // A negative interval is rejected. An interval of 0 is accepted and stops the timer, because
    // Restart only starts one for intervals above zero.
    if (ms < 0) {
        return false;
    }
    m_interval = ms;
    Notify(What::Interval);
    // Restarts even when the interval is unchanged, which also restarts the countdown.
    Restart();
    return true;
}

void Timer::SetEnabled(bool enabled) {
    // Disabling stops the running timer, and enabling starts a fresh one.
    Control::SetEnabled(enabled);
    Restart();
}

void Timer::Restart() {
    // Without a timer service the control never ticks.
    if (m_timers == nullptr) {
        return;
    }
    if (m_id != 0) {
        m_timers->StopTimer(m_id);
        m_id = 0;
    }
    if (Enabled() && m_interval > 0) {
        // The lambda captures a copy of the shared busy flag. A tick that arrives while the
        // previous Timer handler is still running returns without raising a second event.
        m_id = m_timers->StartTimer(std::chrono::milliseconds(m_interval), [this, busy = m_busy] {
            if (*busy) {
                return;
            }
            *busy = true;
            Raise(Event::Timer);
            *busy = false;  // the shared flag, not a member: the handler may have unloaded the form
        });
    }
}

// --- Picture ---

void Picture::SetPicture(Image picture) {
    // Always notifies, even for the same picture, since images are not compared.
    m_picture = std::move(picture);
    Notify(What::Picture);
}

// --- CheckBox ---

bool CheckBox::SetValue(int value) {
    // Only 0, 1 and 2 are accepted. An out-of-range value stores nothing and returns false, while
    // setting the current value returns true with no event.
    if (value < 0 || value > 2) {
        return false;
    }
    if (value != m_value) {
        m_value = value;
        Notify(What::Value);
        // A change made from code raises Click just as a user click does, so any code that fills
        // these boxes will run their Click handlers.
        Raise(Event::Click);
    }
    return true;
}

void CheckBox::UserClick() {
    // The native box does not tick itself: the model decides and tells it.
    m_value = m_value == 0 ? 1 : 0;
    Notify(What::Value);
    Raise(Event::Click);
}

// --- OptionButton ---

void OptionButton::SetValue(bool value) {
    // SetValue(false) on a set button clears it without a Click. SetValue(true) clears its
    // siblings and raises Click.
    if (value == m_value) {
        return;
    }
    Assign(value, true);
    if (value) {
        Raise(Event::Click);
    }
}

void OptionButton::UserClick() {
    // Clicking a button that is already set does nothing.
    if (!m_value) {
        Assign(true, true);
        Raise(Event::Click);
    }
}

void OptionButton::Assign(bool value, bool notify) {
    if (value) {
        // The group is made of the OptionButtons in the same container and on the same tab page.
        // Each sibling that gets cleared is notified but raises no Click of its own.
        for (Control* sibling : Owner().Children(Container())) {
            auto* option = dynamic_cast<OptionButton*>(sibling);
            if (option != nullptr && option != this && option->TabPage() == TabPage() && option->m_value) {
                option->m_value = false;
                option->Notify(What::Value);
            }
        }
    }
    m_value = value;
    if (notify) {
        Notify(What::Value);
    }
}

// --- TextBox ---

TextBox::TextBox(Form& form, const ControlDesc& desc)
    : Control(form, desc),
      m_text(desc.caption),
      m_passwordChar(desc.style.passwordChar),
      m_multiLine(desc.style.multiLine) {}

// A change made from code both notifies and raises Change. UserType below only raises Change,
// since the native box already shows the text.
void TextBox::SetText(std::string_view text) {
    if (m_text != text) {
        m_text = text;
        Notify(What::Text);
        Raise(Event::Change);
    }
}

void TextBox::UserType(std::string_view text) {
    if (m_text != text) {
        m_text = text;
        Raise(Event::Change);
    }
}

// --- ItemList ---

core::GameText ItemList::List(int index) const {
    // An index out of range gives empty text. ComboBox relies on this so that choosing position -1
    // clears its text.
    return ValidIndex(index) ? m_items[static_cast<std::size_t>(index)] : core::GameText{};
}

namespace {

// Position after an insertion at `at`, or -1 when it falls outside 0..count.
int InsertPosition(int at, int count) {
    // With count 3: an index of -1 appends at 3, 3 also gives 3, and 4 gives -1, which means
    // rejected.
    if (at == -1) {
        return count;
    }
    return at >= 0 && at <= count ? at : -1;
}

// A chosen position after the item at `removed` left the list.
int AfterRemoval(int chosen, int removed) {
    // With removed = 2: a chosen position of 2 becomes -1, 4 becomes 3, and 1 stays 1. A chosen
    // position of -1 always stays -1.
    if (chosen == removed) {
        return -1;
    }
    return chosen > removed ? chosen - 1 : chosen;
}

}  // namespace

int ItemList::InsertItem(std::string_view text, int index) {
    const int at = InsertPosition(index, ListCount());
    if (at >= 0) {
        m_items.insert(m_items.begin() + at, core::GameText(text));
        // A chosen item at or after the insertion point moves up by one: chosen 2 with an insert
        // at 1 becomes 3. A chosen position of -1 never changes here.
        if (m_listIndex >= at) {
            ++m_listIndex;
        }
    }
    return at;
}

// Only changes the items and the chosen position. Notifying is left to the derived list's
// RemoveItem.
bool ItemList::EraseItem(int index) {
    if (!ValidIndex(index)) {
        return false;
    }
    m_items.erase(m_items.begin() + index);
    m_listIndex = AfterRemoval(m_listIndex, index);
    return true;
}

// --- ComboBox ---

ComboBox::ComboBox(Form& form, const ControlDesc& desc)
    : Control(form, desc),
      m_style(desc.style.combo),
      m_text(desc.style.combo == ComboStyle::DropDownCombo ? std::string(desc.caption) : std::string()) {}

bool ComboBox::AddItem(std::string_view text, int index) {
    // Adding an item notifies the form but raises no event, and the chosen item keeps its place
    // through InsertItem.
    const int at = InsertItem(text, index);
    if (at < 0) {
        return false;
    }
    Notify(What::ItemAdded, at);
    return true;
}

bool ComboBox::RemoveItem(int index) {
    // This is read before the erase, because EraseItem resets the chosen position of the removed
    // item to -1.
    const bool chosen = index == m_listIndex;
    if (!EraseItem(index)) {
        return false;
    }
    // In a DropDownList the text is the chosen item, so removing that item clears the text. A
    // DropDownCombo keeps whatever text was typed.
    if (chosen && m_style == ComboStyle::DropDownList) {
        m_text.clear();
    }
    Notify(What::ItemRemoved, index);
    return true;
}

void ComboBox::Clear() {
    m_items.clear();
    m_listIndex = -1;
    m_text.clear();
    Notify(What::ItemsCleared);
}

bool ComboBox::SetList(int index, std::string_view text) {
    if (!ValidIndex(index)) {
        return false;
    }
    m_items[static_cast<std::size_t>(index)] = text;
    // Renaming the chosen item also updates the text shown in the box.
    if (index == m_listIndex) {
        m_text = text;
    }
    Notify(What::ItemText, index);
    return true;
}

bool ComboBox::SetListIndex(int index) {
    // -1 is allowed and clears the choice. Any other position outside the list is rejected.
    if (index < -1 || index >= ListCount()) {
        return false;
    }
    // Click is raised only when the position actually changes.
    if (AssignIndex(index, true)) {
        Raise(Event::Click);
    }
    return true;
}

bool ComboBox::AssignIndex(int index, bool notify) {
    if (index == m_listIndex) {
        return false;
    }
    m_listIndex = index;
    // Position -1 gives empty text through List.
    m_text = List(index);
    if (notify) {
        Notify(What::ListIndex);
    }
    return true;
}

bool ComboBox::SetText(std::string_view text) {
    // Looks for an item that matches the whole text exactly; the first match wins.
    const auto found = std::find(m_items.begin(), m_items.end(), text);
    const int match = found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    if (m_style == ComboStyle::DropDownList) {
        // A DropDownList only accepts the text of an existing item and chooses it through
        // SetListIndex, so Click is raised only if the position moves. Text with no matching item
        // returns false.
        return match >= 0 && SetListIndex(match);
    }
    if (m_text == text) {
        return true;
    }
    // In a DropDownCombo the text is stored as given, the position becomes the matching item or
    // -1, and Change is raised rather than Click.
    m_text = text;
    m_listIndex = match;
    Notify(What::Text);
    Raise(Event::Change);
    return true;
}

// A user's choice raises Click even when the same item is chosen again, and sends no notification.
void ComboBox::UserChoose(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    m_listIndex = index;
    m_text = m_items[static_cast<std::size_t>(index)];
    Raise(Event::Click);
}

void ComboBox::UserType(std::string_view text) {
    // Typing is taken only in a DropDownCombo. Unchanged text raises nothing.
    if (m_style != ComboStyle::DropDownCombo || m_text == text) {
        return;
    }
    m_text = text;
    m_listIndex = -1;
    Raise(Event::Change);
}

// --- ListBox ---

ListBox::ListBox(Form& form, const ControlDesc& desc)
    : Control(form, desc), m_multiSelect(desc.style.multiSelect) {}

bool ListBox::AddItem(std::string_view text, int index) {
    const int at = InsertItem(text, index);
    if (at < 0) {
        return false;
    }
    // m_selected runs parallel to m_items, and each new item starts unselected.
    m_selected.insert(m_selected.begin() + at, false);
    Notify(What::ItemAdded, at);
    return true;
}

bool ListBox::RemoveItem(int index) {
    if (!EraseItem(index)) {
        return false;
    }
    // The flag is removed at the same index, so m_selected stays the same length as m_items.
    m_selected.erase(m_selected.begin() + index);
    Notify(What::ItemRemoved, index);
    return true;
}

void ListBox::Clear() {
    m_items.clear();
    m_selected.clear();
    m_listIndex = -1;
    Notify(What::ItemsCleared);
}

bool ListBox::SetList(int index, std::string_view text) {
    if (!ValidIndex(index)) {
        return false;
    }
    m_items[static_cast<std::size_t>(index)] = text;
    Notify(What::ItemText, index);
    return true;
}

// Same rules as ComboBox::SetListIndex: -1 clears, and Click is raised only on a real change.
bool ListBox::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) {
        return false;
    }
    if (index != m_listIndex) {
        m_listIndex = index;
        Notify(What::ListIndex);
        Raise(Event::Click);
    }
    return true;
}

bool ListBox::Selected(int index) const {
    if (!ValidIndex(index)) {
        return false;
    }
    // A multi-select list reads its own flags. A single-select list counts an item as selected
    // only when it is the list's current position.
    return m_multiSelect ? m_selected[static_cast<std::size_t>(index)] : index == m_listIndex;
}

bool ListBox::SetSelected(int index, bool selected) {
    if (!ValidIndex(index)) {
        return false;
    }
    // In single-select, selecting an item moves the position to it. Unselecting clears the
    // position only when that item is the current one, and unselecting any other item returns true
    // with nothing changed.
    if (!m_multiSelect) {
        if (selected) {
            return SetListIndex(index);
        }
        return index != m_listIndex || SetListIndex(-1);
    }
    if (m_selected[static_cast<std::size_t>(index)] != selected) {
        m_selected[static_cast<std::size_t>(index)] = selected;
        Notify(What::Selected, index);
        Raise(Event::Click);
    }
    return true;
}

// A single-select list reports 0 or 1; a multi-select list counts its set flags.
int ListBox::SelCount() const {
    if (!m_multiSelect) {
        return m_listIndex >= 0 ? 1 : 0;
    }
    return static_cast<int>(std::count(m_selected.begin(), m_selected.end(), true));
}

void ListBox::UserClickItem(int index) {
    if (!ValidIndex(index)) {
        return;
    }
    // In multi-select a click flips the item's flag and also moves the current position. Click is
    // raised even when nothing changes.
    if (m_multiSelect) {
        m_selected[static_cast<std::size_t>(index)] = !m_selected[static_cast<std::size_t>(index)];
    }
    m_listIndex = index;
    Raise(Event::Click);
}

void ListBox::UserSetSelection(int listIndex, const std::vector<bool>& selected) {
    // A position out of range becomes -1. The flags are taken only when their count matches the
    // items, and are otherwise left as they were.
    m_listIndex = listIndex >= -1 && listIndex < ListCount() ? listIndex : -1;
    if (m_multiSelect && selected.size() == m_selected.size()) {
        m_selected = selected;
    }
    Raise(Event::Click);
}

// --- ListView ---

ListView::ListView(Form& form, const ControlDesc& desc)
    : Control(form, desc), m_checkBoxes(desc.style.checkBoxes) {}

void ListView::AddColumn(std::string_view caption, int widthTwips) {
    // Negative widths become 0. Columns are 1-based, so the notification carries the new count,
    // which is also the new column's number.
    m_columns.push_back({core::GameText(caption), std::max(widthTwips, 0)});
    Notify(What::ColumnAdded, ColumnCount());
}

// Column numbers run from 1; anything outside 1..count gives empty text or width 0.
core::GameText ListView::ColumnCaption(int column) const {
    return column >= 1 && column <= ColumnCount() ? m_columns[static_cast<std::size_t>(column - 1)].caption
                                                  : core::GameText{};
}

int ListView::ColumnWidth(int column) const {
    return column >= 1 && column <= ColumnCount() ? m_columns[static_cast<std::size_t>(column - 1)].width : 0;
}

bool ListView::SetColumnCaption(int column, std::string_view caption) {
    if (column < 1 || column > ColumnCount()) {
        return false;
    }
    m_columns[static_cast<std::size_t>(column - 1)].caption = caption;
    Notify(What::ColumnChanged, column);
    return true;
}

bool ListView::SetColumnWidth(int column, int widthTwips) {
    if (column < 1 || column > ColumnCount() || widthTwips < 0) {
        return false;
    }
    m_columns[static_cast<std::size_t>(column - 1)].width = widthTwips;
    Notify(What::ColumnChanged, column);
    return true;
}

int ListView::AddListItem(std::string_view text) {
    m_rows.push_back({.text = core::GameText(text)});
    // Returns the new row's 1-based number, which is equal to the new count.
    Notify(What::RowAdded, ListItemsCount());
    return ListItemsCount();
}

bool ListView::RemoveListItem(int row) {
    if (!ValidRow(row)) {
        return false;
    }
    m_rows.erase(m_rows.begin() + (row - 1));
    // A selection of 0 means no row. Removing row 3 while row 5 is selected leaves row 4 selected,
    // and removing the selected row clears the selection.
    if (m_selected == row) {
        m_selected = 0;
    } else if (m_selected > row) {
        --m_selected;
    }
    Notify(What::RowRemoved, row);
    return true;
}

void ListView::ClearListItems() {
    m_rows.clear();
    m_selected = 0;
    Notify(What::RowsCleared);
}

core::GameText ListView::ItemText(int row) const {
    return ValidRow(row) ? m_rows[static_cast<std::size_t>(row - 1)].text : core::GameText{};
}

bool ListView::SetItemText(int row, std::string_view text) {
    if (!ValidRow(row)) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row - 1)].text = text;
    Notify(What::RowText, row);
    return true;
}

core::GameText ListView::SubItems(int row, int sub) const {
    if (!ValidRow(row) || !ValidSub(sub)) {
        return {};
    }
    const auto& subs = m_rows[static_cast<std::size_t>(row - 1)].subItems;
    // Sub-items are 1-based and stored only as far as they have been set. A valid sub past the
    // stored ones reads as empty.
    return static_cast<std::size_t>(sub) <= subs.size() ? subs[static_cast<std::size_t>(sub - 1)]
                                                        : core::GameText{};
}

bool ListView::SetSubItems(int row, int sub, std::string_view text) {
    if (!ValidRow(row) || !ValidSub(sub)) {
        return false;
    }
    auto& subs = m_rows[static_cast<std::size_t>(row - 1)].subItems;
    // The row's cells grow on demand: setting sub 3 on a row with no cells creates empty cells 1
    // and 2 before it.
    if (subs.size() < static_cast<std::size_t>(sub)) {
        subs.resize(static_cast<std::size_t>(sub));
    }
    auto& cell = subs[static_cast<std::size_t>(sub - 1)];
    // Only a real change to the cell is notified.
    if (cell != text) {
        cell = text;
        Notify(What::Cell, row, sub);
    }
    return true;
}

bool ListView::Checked(int row) const {
    return ValidRow(row) && m_rows[static_cast<std::size_t>(row - 1)].checked;
}

bool ListView::SetChecked(int row, bool checked) {
    if (!ValidRow(row)) {
        return false;
    }
    auto& r = m_rows[static_cast<std::size_t>(row - 1)];
    if (r.checked != checked) {
        r.checked = checked;
        Notify(What::RowChecked, row);
    }
    return true;
}

std::optional<Color> ListView::ForeColor(int row) const {
    return ValidRow(row) ? m_rows[static_cast<std::size_t>(row - 1)].foreColor : std::nullopt;
}

bool ListView::SetForeColor(int row, std::optional<Color> color) {
    if (!ValidRow(row)) {
        return false;
    }
    m_rows[static_cast<std::size_t>(row - 1)].foreColor = color;
    Notify(What::RowColor, row);
    return true;
}

bool ListView::SetSelectedItem(int row) {
    // Row 0 is accepted and clears the selection.
    if (row != 0 && !ValidRow(row)) {
        return false;
    }
    if (row != m_selected) {
        m_selected = row;
        Notify(What::SelectedRow);
    }
    return true;
}

void ListView::UserClick() {
    Raise(Event::Click);
}

void ListView::UserSelectRow(int row) {
    if (row != 0 && !ValidRow(row)) {
        return;
    }
    // The click itself tells the move: whoever follows the selected row hears it once.
    m_selected = row;
    Raise(Event::Click);
}

void ListView::UserCheckRow(int row, bool checked) {
    if (!ValidRow(row)) {
        return;
    }
    // The new state is stored and ItemCheck is raised with the row number, without a notification.
    m_rows[static_cast<std::size_t>(row - 1)].checked = checked;
    Raise(Event::ItemCheck, {.index = row});
}

void ListView::UserSelectionChanged(int row) {
    // A row out of range is treated as 0, so the selection is cleared.
    MoveSelection(row == 0 || ValidRow(row) ? row : 0);
}

void ListView::MoveSelection(int row) {
    if (row == m_selected) {
        return;
    }
    m_selected = row;
    // Keys move the selection without a Click: whoever follows the selected row must hear it.
    Raise(Event::SelectionChange, {.index = row});
}

// --- TabControl ---

TabControl::TabControl(Form& form, const ControlDesc& desc) : Control(form, desc) {
    // The caption is split on '|' into one tab per piece. "A|B|C" gives three tabs, "A|" gives "A"
    // and an empty tab, and an empty caption still gives one tab.
    std::string_view rest = desc.caption;
    while (true) {
        const auto bar = rest.find('|');
        m_captions.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 1);
    }
    // One picture slot per tab, so TabPicture and SetTabPicture index both vectors alike.
    m_pictures.resize(m_captions.size());
}

core::GameText TabControl::TabCaption(int tab) const {
    return tab >= 0 && tab < Tabs() ? m_captions[static_cast<std::size_t>(tab)] : core::GameText{};
}

bool TabControl::SetTabCaption(int tab, std::string_view caption) {
    if (tab < 0 || tab >= Tabs()) {
        return false;
    }
    m_captions[static_cast<std::size_t>(tab)] = caption;
    Notify(What::TabCaption, tab);
    return true;
}

const Image* TabControl::TabPicture(int tab) const {
    return tab >= 0 && tab < Tabs() ? &m_pictures[static_cast<std::size_t>(tab)] : nullptr;
}

bool TabControl::SetTabPicture(int tab, Image picture) {
    if (tab < 0 || tab >= Tabs()) {
        return false;
    }
    m_pictures[static_cast<std::size_t>(tab)] = std::move(picture);
    Notify(What::TabPicture, tab);
    return true;
}

bool TabControl::SetTab(int tab) {
    if (tab < 0 || tab >= Tabs()) {
        return false;
    }
    if (tab != m_tab) {
        // A change from code goes through the same path as a user's change, so it notifies the
        // form and raises Click.
        UserSelectTab(tab);
    }
    return true;
}

void TabControl::UserSelectTab(int tab) {
    if (tab < 0 || tab >= Tabs() || tab == m_tab) {
        return;
    }
    const int previous = m_tab;
    m_tab = tab;
    // Told even on a user change: the realiser shows the controls of the new page.
    Notify(What::Tab);
    // The Click event carries the tab that was current before, in its index.
    Raise(Event::Click, {.index = previous});
}

// --- RangeControl ---

RangeControl::RangeControl(Form& form, const ControlDesc& desc)
    : Control(form, desc),
      m_min(desc.style.min),
      m_max(desc.style.max),
      m_smallChange(desc.style.smallChange),
      m_largeChange(desc.style.largeChange),
      m_value(desc.style.min) {}

bool RangeControl::SetValue(int value) {
    // Min may be above max, so the check uses the lower and the higher bound: with min 10 and max
    // 0, values 0..10 are accepted.
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max)) {
        return false;
    }
    // Goes through UserScroll, so the form is notified and Change is raised only when the value
    // actually moves.
    UserScroll(value);
    return true;
}

bool RangeControl::SetRange(int min, int max) {
    // The new bounds are stored unchecked. The current value is then clamped into them, which can
    // raise Change: a value of 50 with a new range of 0..20 becomes 20.
    m_min = min;
    m_max = max;
    Notify(What::Range);
    UserScroll(std::clamp(m_value, std::min(min, max), std::max(min, max)));
    return true;
}

void RangeControl::UserScroll(int value) {
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (value != m_value) {
        m_value = value;
        // Told even on a user change: a native scroll bar does not move its own thumb.
        Notify(What::Value);
        Raise(Event::Change);
    }
}

// --- ImageList ---

int ImageList::Add(Image image) {
    m_images.push_back(std::move(image));
    // Returns the new image's 1-based index, which is the form ListImages takes.
    return Count();
}

void ImageList::Clear() {
    m_images.clear();
}

const Image* ImageList::ListImages(int index) const {
    // 1-based; any index outside 1..Count gives null.
    return index >= 1 && index <= Count() ? &m_images[static_cast<std::size_t>(index - 1)] : nullptr;
}

// --- MenuItem ---

MenuItem::MenuItem(Form& form, const ControlDesc& desc)
    : Control(form, desc), m_checked(desc.style.checked) {}

void MenuItem::SetChecked(bool checked) {
    if (m_checked != checked) {
        m_checked = checked;
        Notify(What::Checked);
    }
}

void MenuItem::UserClick() {
    // Menus are reached by opening them, not by being visible on the form: only Enabled counts.
    for (const Control* c = this; c != nullptr; c = Owner().FindControl(c->Container())) {
        if (!c->Enabled()) {
            return;
        }
        if (c->Container().empty()) {
            break;
        }
    }
    // Separators never raise Click, even when every level is enabled.
    if (!IsSeparator()) {
        Raise(Event::Click);
    }
}

}  // namespace ui::forms
