// Value types of the forms toolkit: control kinds, events, the description tables a form is built
// from, and the change notices a realiser listens to. Geometry is in twips, texts in TCVN3 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace ui::forms {

// A rectangle in twips (1/1440 inch), relative to the container's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Color&) const = default;
};

enum class Kind {
    Timer,
    Label,
    Frame,
    Picture,
    Image,
    Line,
    Button,
    CheckBox,
    OptionButton,
    TextBox,
    ComboBox,
    ListBox,
    ListView,
    TabControl,
    VScrollBar,
    Slider,
    ImageList,
    Menu,
};

enum class Event {
    Click,
    DblClick,
    Change,
    MouseDown,
    MouseMove,
    MouseUp,
    Timer,
    ItemCheck,  // a list-view row's check box; args.index is the 1-based row
    // A list view's selected row moved by the user, by mouse or keys (arrows, Home/End); args.index
    // is the new 1-based row, 0 for none. Raised before the Click a row click also raises.
    SelectionChange,
    QueryUnload,  // the form's close button; without a handler the form hides
};

// Mouse buttons and shift states as the original toolkit numbered them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct EventArgs {
    int button = 0;
    int shift = 0;
    int x = 0;  // twips, in the control's client area
    int y = 0;
    int index = 0;  // ItemCheck: the row; tab control Click: the previous tab
};

using Handler = std::function<void(const EventArgs&)>;

enum class ComboStyle { DropDownCombo, DropDownList };

// The face the forms' texts are declared in (the game's interface font), and the size of every form.
inline constexpr std::string_view kInterfaceFace = "VK Sans Serif";
inline constexpr int kInterfaceCentipoints = 825;  // 8.25 pt

// A font as a form or control declares it: face, size in hundredths of a point, weight.
struct Font {
    std::string_view face = kInterfaceFace;
    int centipoints = kInterfaceCentipoints;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// Design-time properties beyond name, kind, caption and place. Only the fields of the kind count.
struct Style {
    bool visible = true;
    bool enabled = true;
    char passwordChar = 0;   // text box: shown in place of each character when not 0
    bool multiLine = false;  // text box
    ComboStyle combo = ComboStyle::DropDownCombo;
    bool multiSelect = false;   // list box
    bool checkBoxes = false;    // list view: a check box in front of each row
    int interval = 0;           // timer, ms; 0 keeps it stopped
    int min = 0;                // scroll bar, slider
    int max = 100;              // scroll bar, slider
    int smallChange = 1;        // scroll bar
    int largeChange = 10;       // scroll bar
    bool checked = false;       // menu item
    int tab = -1;               // the page of the parent tab control this control sits on
    std::string_view toolTip;   // shown while the mouse rests on the control
    bool dragsForm = false;     // label or picture: dragging it moves its form (a frameless form's title)
    std::string_view fontFace;  // "" draws in the form's face
    bool bold = false;
};

// One row of a form's description table. `parent` is the container ("" for the form itself); a
// menu item's parent is its menu, a top-level menu has none. A tab control's caption holds its
// tab captions separated by "|". A menu caption "-" is a separator.
struct ControlDesc {
    std::string_view name;
    Kind kind = Kind::Label;
    std::string_view parent;
    std::string_view caption;
    Rect rect;
    Style style;
};

// A form: its name, caption, outer rectangle and control table. A popup form has no native frame
// (the skinned windows draw their own). With `clientArea`, the rectangle's size is that of the
// client area: the native frame is added around it, and the form's size becomes the outer one.
struct FormDesc {
    std::string_view name;
    std::string_view caption;
    Rect rect;
    std::span<const ControlDesc> controls;
    bool popup = false;
    bool clientArea = false;
    Font font;  // every control's face and size unless the control names its own face
};

// What changed in a control, for the realiser; `index` and `sub` locate items, rows and cells.
enum class What {
    Caption,
    Text,
    Value,
    Enabled,
    Visible,
    Place,
    Picture,
    ItemAdded,
    ItemRemoved,
    ItemsCleared,
    ItemText,
    ListIndex,
    Selected,
    ColumnAdded,
    ColumnChanged,
    RowAdded,
    RowRemoved,
    RowsCleared,
    RowText,
    Cell,
    RowChecked,
    RowColor,
    SelectedRow,
    Tab,
    TabCaption,
    Range,
    Interval,
    Checked,
    ToolTip,
    TabPicture,
};

struct Change {
    What what = What::Value;
    int index = 0;
    int sub = 0;
};

}  // namespace ui::forms
