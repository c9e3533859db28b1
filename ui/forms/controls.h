// The controls of the headless forms model. Property names follow the original toolkit (Value,
// ListIndex, List(i), Text, Caption, SubItems by 1-based position, ...). Setters that the original
// refused with "invalid property value" return false and change nothing.
//
// Event rules: a value set from code raises the same event a user change raises (check box, combo,
// list box, option button, tab control: Click; text box, scroll bar, slider: Change), and only when
// the value really changes. List-view selection and row checks set from code raise nothing. The
// User* members are the user's side (test driver, native realiser): they change the value without
// echoing it to the native control and raise the event. One user action on a list view raises one
// event: a click Click (the selection already moved to the clicked row), a move by the keys
// SelectionChange.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_text.h"
#include "platform/timers.h"
#include "ui/forms/types.h"

namespace ui::forms {

class Form;

// Base of every control; used as it stands for labels, frames, lines and buttons.
class Control {
  public:
    Control(Form& form, const ControlDesc& desc);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return m_name; }
    Kind GetKind() const { return m_kind; }
    Form& Owner() const { return m_form; }
    const std::string& Container() const { return m_container; }  // "" is the form
    int TabPage() const { return m_tab; }

    const core::GameText& Caption() const { return m_caption; }
    void SetCaption(std::string_view caption);

    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);

    const core::GameText& ToolTipText() const { return m_toolTip; }
    void SetToolTipText(std::string_view text);
    bool DragsForm() const { return m_dragsForm; }
    // The declared font: the form's, in the control's own face and weight where it names them.
    Font GetFont() const;

    const Rect& Place() const { return m_rect; }
    int Left() const { return m_rect.left; }
    int Top() const { return m_rect.top; }
    int Width() const { return m_rect.width; }
    int Height() const { return m_rect.height; }
    void SetLeft(int twips);
    void SetTop(int twips);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void Move(Rect rect);

    // True when the user could reach the control: it, its containers and their tab pages are
    // visible and enabled.
    bool Reachable() const;

    // --- the user's side ---
    // A click on the control: Click for buttons, labels, pictures, frames; kinds with a value
    // change it the way a click does first.
    virtual void UserClick();
    void UserDblClick();
    void UserMouse(Event event, int button, int shift, int x, int y);
    void UserMove(Rect rect);  // the native control was placed by the system

  protected:
    void Notify(What what, int index = 0, int sub = 0);
    void Raise(Event event, const EventArgs& args = {});

  private:
    Form& m_form;
    std::string m_name;
    Kind m_kind;
    std::string m_container;
    int m_tab;
    core::GameText m_caption;
    Rect m_rect;
    bool m_enabled;
    bool m_visible;
    core::GameText m_toolTip;
    bool m_dragsForm;
    std::string m_fontFace;
    bool m_bold;
};

// A timer: raises Timer every Interval ms while Enabled and its form is loaded. Changing either
// property starts the count anew, as the original did. A tick that comes while the handler of the
// previous one still runs (a message box or a Delay pumping events) is skipped.
class Timer final : public Control {
  public:
    Timer(Form& form, const ControlDesc& desc, platform::Timers* timers);
    ~Timer() override;

    int Interval() const { return m_interval; }
    bool SetInterval(int ms);  // false below 0
    void SetEnabled(bool enabled) override;

  private:
    void Restart();

    platform::Timers* m_timers;
    int m_interval;
    platform::TimerId m_id = 0;
    std::shared_ptr<bool> m_busy = std::make_shared<bool>(false);  // outlives the timer mid-tick
};

// A 32-bit picture, top row first, each pixel 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Picture box or image control: shows a picture, raises Click and the mouse events.
class Picture final : public Control {
  public:
    using Control::Control;
    const Image& GetPicture() const { return m_picture; }
    void SetPicture(Image picture);

  private:
    Image m_picture;
};

// 0 unticked, 1 ticked, 2 grey.
class CheckBox final : public Control {
  public:
    using Control::Control;
    int Value() const { return m_value; }
    bool SetValue(int value);   // false outside 0..2
    void UserClick() override;  // 0 -> 1, 1 or 2 -> 0, then Click
    void UserSetValue(int value);

  private:
    int m_value = 0;
};

// Option buttons exclude each other among the siblings of one container (and tab page).
class OptionButton final : public Control {
  public:
    using Control::Control;
    bool Value() const { return m_value; }
    void SetValue(bool value);  // true clears the others and raises Click
    void UserClick() override;

  private:
    void Assign(bool value, bool notify);
    bool m_value = false;
};

class TextBox final : public Control {
  public:
    TextBox(Form& form, const ControlDesc& desc);
    const core::GameText& Text() const { return m_text; }
    void SetText(std::string_view text);  // raises Change when the text differs
    char PasswordChar() const { return m_passwordChar; }
    bool MultiLine() const { return m_multiLine; }
    void UserType(std::string_view text);  // the whole new text, as after a keystroke

  private:
    core::GameText m_text;
    char m_passwordChar;
    bool m_multiLine;
};

// Items shared by combo and list boxes: 0-based positions, ListIndex -1 when nothing is chosen.
class ItemList {
  public:
    int ListCount() const { return static_cast<int>(m_items.size()); }
    // The text at a position; "" outside the list.
    core::GameText List(int index) const;
    int ListIndex() const { return m_listIndex; }

  protected:
    bool ValidIndex(int index) const { return index >= 0 && index < ListCount(); }
    // Inserts at `index` (-1 appends) keeping the chosen item chosen; its position, or -1 when
    // `index` lies past the end.
    int InsertItem(std::string_view text, int index);
    // Removes the item; the chosen item keeps its choice, a removed chosen item leaves -1.
    bool EraseItem(int index);

    std::vector<core::GameText> m_items;
    int m_listIndex = -1;
};

class ComboBox final : public Control, public ItemList {
  public:
    ComboBox(Form& form, const ControlDesc& desc);
    ComboStyle Style() const { return m_style; }

    bool AddItem(std::string_view text, int index = -1);  // -1 appends; false past the end
    bool RemoveItem(int index);
    void Clear();  // the items and the text
    bool SetList(int index, std::string_view text);

    bool SetListIndex(int index);  // -1 .. ListCount-1; takes the item's text; Click on a change
    const core::GameText& Text() const { return m_text; }
    // Drop-down combo: sets the text (Change when it differs) and chooses the item of exactly that
    // text, if any. Drop-down list: chooses the item of that text; false when there is none.
    bool SetText(std::string_view text);

    void UserChoose(int index);            // the user picked an item: Click
    void UserType(std::string_view text);  // drop-down combo only: Change

  private:
    bool AssignIndex(int index, bool notify);
    ComboStyle m_style;
    core::GameText m_text;
};

// Single-select: ListIndex is the chosen item. Multi-select: Selected(i) marks each item and
// ListIndex is the item the user touched last.
class ListBox final : public Control, public ItemList {
  public:
    ListBox(Form& form, const ControlDesc& desc);
    bool MultiSelect() const { return m_multiSelect; }

    bool AddItem(std::string_view text, int index = -1);
    bool RemoveItem(int index);  // later items move up; the chosen item keeps its choice
    void Clear();
    bool SetList(int index, std::string_view text);

    bool SetListIndex(int index);  // Click on a change
    bool Selected(int index) const;
    bool SetSelected(int index, bool selected);  // Click on a change
    int SelCount() const;
    core::GameText Text() const { return List(m_listIndex); }

    void UserClick() override {}    // a click lands on an item: UserClickItem
    void UserClickItem(int index);  // single: choose it; multi: flip it; then Click
    void UserSetSelection(int listIndex, const std::vector<bool>& selected);  // from native state

  private:
    bool m_multiSelect;
    std::vector<bool> m_selected;
};

// A report-style list view. Columns and rows are 1-based; sub-item k of a row is shown in column
// k + 1, so a row has ColumnCount - 1 sub-items. SelectedItem is the 1-based selected row, 0 for
// none; rows keep their order (no sorting).
class ListView final : public Control {
  public:
    ListView(Form& form, const ControlDesc& desc);
    bool CheckBoxes() const { return m_checkBoxes; }

    // --- columns ---
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    void AddColumn(std::string_view caption, int widthTwips);
    core::GameText ColumnCaption(int column) const;
    int ColumnWidth(int column) const;  // twips; 0 hides the column
    bool SetColumnCaption(int column, std::string_view caption);
    bool SetColumnWidth(int column, int widthTwips);

    // --- rows ---
    int ListItemsCount() const { return static_cast<int>(m_rows.size()); }
    int AddListItem(std::string_view text = {});  // the new row's 1-based position
    bool RemoveListItem(int row);                 // later rows move up
    void ClearListItems();

    core::GameText ItemText(int row) const;
    bool SetItemText(int row, std::string_view text);
    core::GameText SubItems(int row, int sub) const;  // "" outside the table
    bool SetSubItems(int row, int sub, std::string_view text);
    bool Checked(int row) const;
    bool SetChecked(int row, bool checked);
    std::optional<Color> ForeColor(int row) const;  // nothing: the list's own colour
    bool SetForeColor(int row, std::optional<Color> color);

    int SelectedItem() const { return m_selected; }
    bool SetSelectedItem(int row);  // 0 clears; raises nothing

    void UserClick() override;                 // Click on the list (the selection stays)
    void UserSelectRow(int row);               // a click that leaves `row` selected (0: none): Click
    void UserCheckRow(int row, bool checked);  // ItemCheck
    void UserSelectionChanged(int row);        // moved by keys: SelectionChange if it moved, no Click

  private:
    struct Column {
        core::GameText caption;
        int width = 0;
    };
    struct Row {
        core::GameText text;
        std::vector<core::GameText> subItems;
        bool checked = false;
        std::optional<Color> foreColor;
    };
    bool ValidRow(int row) const { return row >= 1 && row <= ListItemsCount(); }
    bool ValidSub(int sub) const { return sub >= 1 && sub < ColumnCount(); }
    void MoveSelection(int row);

    bool m_checkBoxes;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    int m_selected = 0;
};

// Tabs numbered from 0; Tab is the page in front. Controls with a TabPage show only on their page.
class TabControl final : public Control {
  public:
    TabControl(Form& form, const ControlDesc& desc);
    int Tabs() const { return static_cast<int>(m_captions.size()); }
    core::GameText TabCaption(int tab) const;
    bool SetTabCaption(int tab, std::string_view caption);
    int Tab() const { return m_tab; }
    bool SetTab(int tab);  // Click (args.index = previous tab) on a change
    void UserSelectTab(int tab);
    // The picture a tab shows beside (or, with an empty caption, instead of) its caption.
    const Image* TabPicture(int tab) const;
    bool SetTabPicture(int tab, Image picture);

  private:
    std::vector<core::GameText> m_captions;
    std::vector<Image> m_pictures;
    int m_tab = 0;
};

// Vertical scroll bar and slider: Value within Min..Max, Change on every change.
class RangeControl final : public Control {
  public:
    RangeControl(Form& form, const ControlDesc& desc);
    int Value() const { return m_value; }
    bool SetValue(int value);  // false outside Min..Max
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    bool SetRange(int min, int max);  // the value is pulled inside
    int SmallChange() const { return m_smallChange; }
    int LargeChange() const { return m_largeChange; }
    void UserScroll(int value);

  private:
    int m_min;
    int m_max;
    int m_smallChange;
    int m_largeChange;
    int m_value;
};

// Pictures by 1-based position, for list views, toolbars and pictures.
class ImageList final : public Control {
  public:
    using Control::Control;
    int Count() const { return static_cast<int>(m_images.size()); }
    int Add(Image image);  // its 1-based position
    void Clear();
    const Image* ListImages(int index) const;

  private:
    std::vector<Image> m_images;
};

// A menu or menu item. A top-level menu (no parent) is shown as a popup with Form::PopupMenu.
class MenuItem final : public Control {
  public:
    MenuItem(Form& form, const ControlDesc& desc);
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool IsSeparator() const { return Caption() == "-"; }
    void UserClick() override;  // Click when enabled

  private:
    bool m_checked;
};

}  // namespace ui::forms
