// The Win32 realiser under a real message loop: a form with one control of each kind and
// Vietnamese captions, native clicks and texts reaching the model, model changes reaching the
// native controls, a screenshot of it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/tcvn3.h"
#include "platform/win32/win32_platform.h"
#include "tests/win32/common/host_path.h"
#include "tests/win32/common/native_click.h"
#include "tests/win32/common/pump.h"
#include "tests/win32/common/screen_picture.h"
#include "ui/forms/form.h"
#include "ui/forms/win32/realiser.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

using namespace core::literals;
using namespace ui::forms;

namespace {

const ControlDesc kControls[] = {
    {.name = "Timer1", .kind = Kind::Timer, .style = {.interval = 100}},
    {.name = "SSTab1",
     .kind = Kind::TabControl,
     .caption = "Nhân vật|Cấu hình"_vn,
     .rect = {120, 120, 6600, 5400}},
    {.name = "Frame1",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Hiển thị thông tin"_vn,
     .rect = {120, 480, 6360, 4800},
     .style = {.tab = 0}},
    {.name = "Check1",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Thể lực"_vn,
     .rect = {240, 360, 2400, 300}},
    {.name = "Opt1",
     .kind = Kind::OptionButton,
     .parent = "Frame1",
     .caption = "Đánh quái gần"_vn,
     .rect = {240, 720, 2400, 300}},
    {.name = "Opt2",
     .kind = Kind::OptionButton,
     .parent = "Frame1",
     .caption = "Về Thành"_vn,
     .rect = {240, 1080, 2400, 300}},
    {.name = "Label1",
     .kind = Kind::Label,
     .parent = "Frame1",
     .caption = "Mật khẩu"_vn,
     .rect = {240, 1500, 1200, 300}},
    {.name = "TextPW",
     .kind = Kind::TextBox,
     .parent = "Frame1",
     .rect = {1500, 1440, 1800, 330},
     .style = {.passwordChar = '*'}},
    {.name = "TextID",
     .kind = Kind::TextBox,
     .parent = "Frame1",
     .caption = "Thợ rèn"_vn,
     .rect = {1500, 1860, 1800, 330}},
    {.name = "Combo1",
     .kind = Kind::ComboBox,
     .parent = "Frame1",
     .caption = "Combo1",
     .rect = {240, 2400, 2400, 330}},
    {.name = "ComboList",
     .kind = Kind::ComboBox,
     .parent = "Frame1",
     .rect = {2880, 2400, 2400, 330},
     .style = {.combo = ComboStyle::DropDownList}},
    {.name = "Picture1", .kind = Kind::Picture, .parent = "Frame1", .rect = {240, 3000, 1200, 900}},
    {.name = "Image1", .kind = Kind::Image, .parent = "Frame1", .rect = {1680, 3000, 900, 600}},
    {.name = "Line1", .kind = Kind::Line, .parent = "Frame1", .rect = {240, 4200, 5000, 0}},
    {.name = "Slider1",
     .kind = Kind::Slider,
     .parent = "Frame1",
     .rect = {2880, 3000, 2400, 450},
     .style = {.max = 100}},
    {.name = "Check2",
     .kind = Kind::CheckBox,
     .parent = "SSTab1",
     .caption = "Hồi Sinh"_vn,
     .rect = {240, 600, 2400, 300},
     .style = {.tab = 1}},
    {.name = "ListView1",
     .kind = Kind::ListView,
     .rect = {6960, 120, 4800, 2400},
     .style = {.checkBoxes = true}},
    {.name = "List1",
     .kind = Kind::ListBox,
     .rect = {6960, 2700, 2400, 1500},
     .style = {.multiSelect = true}},
    {.name = "VScroll1", .kind = Kind::VScrollBar, .rect = {9600, 2700, 300, 1500}, .style = {.max = 10}},
    {.name = "Command1", .kind = Kind::Button, .caption = "Cập nhật"_vn, .rect = {10200, 2700, 1500, 450}},
    {.name = "ImageList1", .kind = Kind::ImageList},
    {.name = "mnuMain", .kind = Kind::Menu, .caption = "&Menu"},
    {.name = "mna01", .kind = Kind::Menu, .parent = "mnuMain", .caption = "&Lưu cấu hình"_vn},
    {.name = "mnaSep", .kind = Kind::Menu, .parent = "mnuMain", .caption = "-"},
    {.name = "mna02",
     .kind = Kind::Menu,
     .parent = "mnuMain",
     .caption = "Hiện trạng thái"_vn,
     .style = {.checked = true}},
};

const FormDesc kSample{.name = "Dravik",
                       .caption = "Quorlin Nhân vật"_vn,
                       .rect = {1500, 2400, 12300, 6900},
                       .controls = kControls};

HWND H(platform::WindowId id) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id.value));
}

std::u16string Text(HWND hwnd) {
    wchar_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwnd, message, wParam, lParam);
}

using testsupport::Pump;

// A native notification as the control itself would send it to its parent.
void Notify(HWND control, UINT code) {
    Send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
         reinterpret_cast<LPARAM>(control));
}

std::u16string RowText(HWND view, int row, int sub) {
    wchar_t buffer[256] = {};
    LVITEMW item{};
    item.iSubItem = sub;
    item.pszText = buffer;
    item.cchTextMax = 256;
    Send(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

void SetRowState(HWND view, int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    Send(view, LVM_SETITEMSTATE, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
}

class Realised : public testing::Test {
  protected:
    void SetUp() override {
        form = &host.CreateForm(kSample);
        for (const auto& c : form->Controls()) {
            for (Event e : {Event::Click, Event::Change, Event::MouseDown, Event::MouseUp, Event::ItemCheck,
                            Event::Timer, Event::SelectionChange}) {
                const std::string tag = c->Name() + ":" + std::to_string(static_cast<int>(e));
                form->On(c->Name(), e, [this, tag, e](const EventArgs& args) {
                    seen.push_back(tag);
                    lastArgs = args;
                    if (e == Event::SelectionChange) {
                        movedTo.push_back(args.index);
                    }
                });
            }
        }
        auto& view = form->Get<ListView>("ListView1");
        view.AddColumn("", 300);
        view.AddColumn("Nhân vật"_vn, 1500);
        view.AddColumn("Sinh lực"_vn, 1200);
        for (const char* name : {"Thợ rèn", "Đại Lý", "Hưng Khánh"}) {
            const int row = view.AddListItem();
            view.SetSubItems(row, 1, *core::tcvn3::FromUtf8(name));
            view.SetSubItems(row, 2, std::to_string(row * 1000));
        }
        view.SetForeColor(2, Color{255, 0, 0});
        for (const char* item : {"trái", "phải", "lên", "xuống"}) {
            form->Get<ComboBox>("Combo1").AddItem(*core::tcvn3::FromUtf8(item));
            form->Get<ComboBox>("ComboList").AddItem(*core::tcvn3::FromUtf8(item));
            form->Get<ListBox>("List1").AddItem(*core::tcvn3::FromUtf8(item));
        }
        form->Get<ComboBox>("ComboList").SetListIndex(0);
        Image picture{52, 31, {}};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                picture.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 |
                                         static_cast<std::uint32_t>(y * 8) << 8 | 0x80u);
            }
        }
        form->Get<ImageList>("ImageList1").Add(picture);
        form->Get<Picture>("Picture1").SetPicture(picture);
        form->Get<Picture>("Image1").SetPicture(picture);
        form->Show();
        realiser = std::make_unique<win32::Realiser>(host);
        Pump(200);
        seen.clear();
    }
    void TearDown() override {
        realiser.reset();
        EXPECT_TRUE(host.Faults().empty())
            << host.Faults().front().control << ": " << host.Faults().front().what;
    }

    HWND Of(std::string_view name) { return H(realiser->Native(*form->FindControl(name))); }
    // A test's own further form, shown natively.
    HWND ShowOwn(Form& own) {
        own.Show();
        Pump(100);
        return H(realiser->Window(own));
    }
    static std::string Tag(std::string_view name, Event e) {
        return std::string(name) + ":" + std::to_string(static_cast<int>(e));
    }
    bool Saw(std::string_view name, Event e) const {
        return std::find(seen.begin(), seen.end(), Tag(name, e)) != seen.end();
    }
    // What one control heard, in order (the sample's timer keeps ticking beside it).
    std::vector<std::string> SeenBy(std::string_view name) const {
        std::vector<std::string> out;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(out),
                     [&](const std::string& tag) { return tag.starts_with(std::string(name) + ":"); });
        return out;
    }
    int Count(std::string_view name, Event e) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), Tag(name, e)));
    }
    // The list view's row where a hand presses it, on the screen.
    POINT RowPoint(int row) {
        HWND view = Of("ListView1");
        RECT r{LVIR_BOUNDS};
        Send(view, LVM_GETITEMRECT, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&r));
        POINT at{r.left + 40, (r.top + r.bottom) / 2};
        ClientToScreen(view, &at);
        return at;
    }
    // A point on the desktop beside the form, below its right corner.
    POINT OffTheForm() {
        RECT frame{};
        GetWindowRect(H(realiser->Window(*form)), &frame);
        return {frame.right + 80, frame.bottom + 80};
    }
    // The list view's own selected row (0: none).
    int NativeRow() {
        return static_cast<int>(
                   Send(Of("ListView1"), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) +
               1;
    }
    // Sends the input from another thread and runs this thread's messages until it is all sent.
    static bool Input(const std::function<bool()>& send) {
        std::atomic<bool> done = false;
        bool sent = false;
        std::thread sender([&] {
            sent = send();
            done = true;
        });
        testsupport::PumpUntil([&] { return done.load(); }, 10000);
        sender.join();
        return sent;
    }
    // The row action's events of the list, and the rows its moves named.
    std::vector<std::string> Told() const {
        std::vector<std::string> out;
        for (const std::string& tag : SeenBy("ListView1")) {
            if (tag == Tag("ListView1", Event::Click) || tag == Tag("ListView1", Event::SelectionChange)) {
                out.push_back(tag);
            }
        }
        return out;
    }
    // A press on `row`, let go there or moved in `steps` steps to `release`, after a click on the row
    // when it is a double click's second press.
    bool Press(int row, bool doubleClick, int steps, POINT release) {
        const POINT at = RowPoint(row);
        return Input([&] {
            if (doubleClick) {
                if (!testsupport::SendClicks(at, 1)) {
                    return false;
                }
                Sleep(60);
            }
            return steps == 0 ? testsupport::SendClicks(at, 1)
                              : testsupport::NativeDrag(at, release, steps, 25);
        });
    }
    // After a press that left `row` selected, with the keys on the list: each arrow key is one move
    // naming the row it reaches, on both sides.
    void ExpectEachKeyMovesOnce(int row) {
        ASSERT_EQ(GetFocus(), Of("ListView1")) << "the press gave the list the keys";
        const auto& model = form->Get<ListView>("ListView1");
        using Key = std::pair<int, int>;  // the key, the row it reaches
        const auto keys = row > 1 ? std::array{Key{VK_UP, row - 1}, Key{VK_DOWN, row}}
                                  : std::array{Key{VK_DOWN, row + 1}, Key{VK_UP, row}};
        for (const auto& [vk, to] : keys) {
            SCOPED_TRACE(vk == VK_UP ? "up" : "down");
            seen.clear();
            movedTo.clear();
            ASSERT_TRUE(testsupport::NativeKey(static_cast<WORD>(vk)));
            EXPECT_TRUE(testsupport::PumpUntil([&] { return model.SelectedItem() == to; }, 5000));
            Pump(100);
            EXPECT_EQ(NativeRow(), to);
            EXPECT_EQ(Told(), std::vector{Tag("ListView1", Event::SelectionChange)});
            EXPECT_EQ(movedTo, std::vector<int>{to});
        }
    }
    // The model's and the list's selection put on row 1 with nothing heard yet, the pointer resting
    // on row 2; false when the list did not follow.
    bool StartOnRow1() {
        form->Get<ListView>("ListView1").SetSelectedItem(1);
        Pump(100);
        seen.clear();
        movedTo.clear();
        const POINT row2 = RowPoint(2);
        SetCursorPos(row2.x, row2.y);
        Pump(50);
        return NativeRow() == 1;
    }

    platform::win32::Win32Timers timers;
    FormHost host{&timers};
    Form* form = nullptr;
    std::unique_ptr<win32::Realiser> realiser;
    std::vector<std::string> seen;
    std::vector<int> movedTo;  // the rows SelectionChange told
    EventArgs lastArgs;
};

TEST_F(Realised, NativeClicksAndTextsReachTheModel) {
    Send(Of("Check1"), BM_CLICK);
    EXPECT_EQ(form->Get<CheckBox>("Check1").Value(), 1);
    EXPECT_EQ(Count("Check1", Event::Click), 1);
    EXPECT_EQ(Send(Of("Check1"), BM_GETCHECK), BST_CHECKED) << "the model ticks the native box";

    Send(Of("Opt1"), BM_CLICK);
    Send(Of("Opt2"), BM_CLICK);
    EXPECT_TRUE(form->Get<OptionButton>("Opt2").Value());
    EXPECT_FALSE(form->Get<OptionButton>("Opt1").Value());
    EXPECT_EQ(Send(Of("Opt1"), BM_GETCHECK), BST_UNCHECKED);
    EXPECT_EQ(Send(Of("Opt2"), BM_GETCHECK), BST_CHECKED);

    Send(Of("Command1"), BM_CLICK);
    EXPECT_TRUE(Saw("Command1", Event::Click));

    Send(Of("TextID"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Lê Văn Tám"));
    EXPECT_EQ(form->Get<TextBox>("TextID").Text(), "Lê Văn Tám"_vn);
    EXPECT_EQ(Count("TextID", Event::Change), 1);

    // What TCVN3 cannot hold is taken out again, never stored as a stand-in byte.
    Send(Of("TextID"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Giá €5 Ω"));
    EXPECT_EQ(form->Get<TextBox>("TextID").Text(), "Giá 5 "_vn);
    EXPECT_EQ(Text(Of("TextID")), u"Giá 5 ");
    Send(Of("TextPW"), WM_CHAR, L'ả', 1);
    Send(Of("TextPW"), WM_CHAR, 0x20AC, 1);  // the euro sign
    EXPECT_EQ(form->Get<TextBox>("TextPW").Text(), "ả"_vn);

    Send(Of("Combo1"), CB_SETCURSEL, 2);
    Notify(Of("Combo1"), CBN_SELCHANGE);
    EXPECT_EQ(form->Get<ComboBox>("Combo1").ListIndex(), 2);
    EXPECT_EQ(form->Get<ComboBox>("Combo1").Text(), "lên"_vn);
    EXPECT_TRUE(Saw("Combo1", Event::Click));

    Send(Of("List1"), LB_SETSEL, TRUE, 0);
    Send(Of("List1"), LB_SETSEL, TRUE, 3);
    Notify(Of("List1"), LBN_SELCHANGE);
    auto& list = form->Get<ListBox>("List1");
    EXPECT_TRUE(list.Selected(0));
    EXPECT_TRUE(list.Selected(3));
    EXPECT_EQ(list.SelCount(), 2);

    Send(GetParent(Of("VScroll1")), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 7),
         reinterpret_cast<LPARAM>(Of("VScroll1")));
    Send(GetParent(Of("VScroll1")), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
         reinterpret_cast<LPARAM>(Of("VScroll1")));
    EXPECT_EQ(form->Get<RangeControl>("VScroll1").Value(), 8);
    EXPECT_EQ(GetScrollPos(Of("VScroll1"), SB_CTL), 8) << "the model moves the thumb";
    EXPECT_EQ(Count("VScroll1", Event::Change), 2);

    Send(Of("Slider1"), TBM_SETPOS, TRUE, 30);
    Send(GetParent(Of("Slider1")), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 30),
         reinterpret_cast<LPARAM>(Of("Slider1")));
    EXPECT_EQ(form->Get<RangeControl>("Slider1").Value(), 30);

    Send(Of("Picture1"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20));
    Send(Of("Picture1"), WM_LBUTTONUP, 0, MAKELPARAM(10, 20));
    EXPECT_TRUE(Saw("Picture1", Event::MouseDown));
    EXPECT_TRUE(Saw("Picture1", Event::Click));
    EXPECT_EQ(lastArgs.button, 0) << "Click carries no button";

    Send(H(realiser->Window(*form)), WM_COMMAND,
         MAKEWPARAM(realiser->MenuCommand(form->Get<MenuItem>("mna01")), 0));
    EXPECT_TRUE(Saw("mna01", Event::Click));

    NMHDR tabChange{Of("SSTab1"), static_cast<UINT_PTR>(GetDlgCtrlID(Of("SSTab1"))), TCN_SELCHANGE};
    Send(Of("SSTab1"), TCM_SETCURSEL, 1);
    Send(GetParent(Of("SSTab1")), WM_NOTIFY, tabChange.idFrom, reinterpret_cast<LPARAM>(&tabChange));
    EXPECT_EQ(form->Get<TabControl>("SSTab1").Tab(), 1);
    EXPECT_FALSE(IsWindowVisible(H(realiser->Native(form->Get<Control>("Frame1")))) != FALSE)
        << "page 0 hides";
    EXPECT_TRUE(IsWindowVisible(Of("Check2")) != FALSE);

    Pump(400);
    EXPECT_GE(Count("Timer1", Event::Timer), 2);

    Send(H(realiser->Window(*form)), WM_CLOSE);
    EXPECT_FALSE(form->Visible()) << "the close button hides the form";
    EXPECT_FALSE(IsWindowVisible(H(realiser->Window(*form))) != FALSE);
}

TEST_F(Realised, ATypedToneJoinsTheLetterBeforeItAndDecomposedTextIsJoinedBeforeItIsTaken) {
    HWND comboEdit = FindWindowExW(Of("Combo1"), nullptr, L"Edit", nullptr);
    ASSERT_NE(comboEdit, nullptr);
    struct Case {
        const char* name;
        HWND box;
        std::u16string typed;     // each unit a WM_CHAR, as a keyboard sends them
        std::u16string shown;     // what the box then shows
        std::string_view stored;  // what the model holds
    };
    const Case cases[] = {
        {"a tone after its letter", Of("TextID"), u"Viê\u0323t", u"Việt", "Vi\xD6t"},
        {"a tone after each letter", Of("TextID"), u"Mă\u0323t Trơ\u0300i", u"Mặt Trời", "M\xC6t Tr\xEAi"},
        {"a tone after a capital joins nothing", Of("TextID"), u"A\u0301b", u"Ab", "Ab"},
        {"a tone at the start joins nothing", Of("TextID"), u"\u0303a", u"a", "a"},
        {"a second tone joins nothing", Of("TextID"), u"a\u0301\u0300", u"á", "\xB8"},
        {"a masked box", Of("TextPW"), u"Lư\u0303", u"Lữ", "L\xF7"},
        {"the typed part of a combo", comboEdit, u"cô\u0309", u"cổ", "c\xE6"},
    };
    const auto stored = [&](HWND box) -> std::string {
        return box == comboEdit ? form->Get<ComboBox>("Combo1").Text()
                                : form->Get<TextBox>(box == Of("TextPW") ? "TextPW" : "TextID").Text();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Send(c.box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        for (const char16_t unit : c.typed) {
            Send(c.box, WM_CHAR, unit, 1);
        }
        EXPECT_EQ(Text(c.box), c.shown);
        EXPECT_EQ(stored(c.box), c.stored);
    }

    // A tone typed over a selection joins the letter before it and replaces what was selected.
    Send(Of("TextID"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Hux"));
    Send(Of("TextID"), EM_SETSEL, 2, 3);
    Send(Of("TextID"), WM_CHAR, 0x0301, 1);
    EXPECT_EQ(Text(Of("TextID")), u"Hú");
    EXPECT_EQ(form->Get<TextBox>("TextID").Text(), "H\xF3");

    // Text pasted or set apart from its tones is joined before it is taken; a tone that joins
    // nothing is taken out.
    Send(Of("TextID"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Tiê\u0301ng Viê\u0323t"));
    EXPECT_EQ(Text(Of("TextID")), u"Tiếng Việt");
    EXPECT_EQ(form->Get<TextBox>("TextID").Text(), "Ti\xD5ng Vi\xD6t");
    Send(Of("TextID"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"O\u0301ng ô\u0309"));
    EXPECT_EQ(Text(Of("TextID")), u"Ong ổ");
    EXPECT_EQ(form->Get<TextBox>("TextID").Text(), "Ong \xE6");
}

TEST_F(Realised, NativeListViewChangesReachTheModel) {
    HWND view = Of("ListView1");
    auto& model = form->Get<ListView>("ListView1");
    SetRowState(view, 2, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    EXPECT_TRUE(model.Checked(2));
    EXPECT_TRUE(Saw("ListView1", Event::ItemCheck));
    EXPECT_EQ(lastArgs.index, 2);

    seen.clear();
    SetRowState(view, 3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(model.SelectedItem(), 3);
    EXPECT_EQ(seen, (std::vector{Tag("ListView1", Event::SelectionChange)})) << "a moved selection, no Click";
    EXPECT_EQ(lastArgs.index, 3);
    seen.clear();

    // The right button neither selects nor clicks: the row acted on stays the selected one.
    RECT row1{LVIR_BOUNDS};
    Send(view, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row1));
    const LPARAM at = MAKELPARAM(row1.left + 40, (row1.top + row1.bottom) / 2);
    Send(view, WM_RBUTTONDOWN, MK_RBUTTON, at);
    Send(view, WM_RBUTTONUP, 0, at);
    EXPECT_EQ(model.SelectedItem(), 3);
    EXPECT_EQ(seen, (std::vector{Tag("ListView1", Event::MouseDown), Tag("ListView1", Event::MouseUp)}));
    EXPECT_EQ(lastArgs.button, kRightButton);

    // A left click on row 1 selects it: the click alone tells it, once, though the native list
    // told the old row's loss and the new row's gain apart. A click on the selected row clicks once.
    for (const char* click : {"on another row", "on the selected row"}) {
        SCOPED_TRACE(click);
        seen.clear();
        movedTo.clear();
        PostMessageW(view, WM_LBUTTONUP, 0, at);
        Send(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
        Pump(50);
        EXPECT_EQ(Send(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0);
        EXPECT_EQ(model.SelectedItem(), 1);
        EXPECT_EQ(SeenBy("ListView1"), (std::vector{Tag("ListView1", Event::Click)}));
    }
}

TEST_F(Realised, TheListViewsSelectionMovedByTheKeysReachesTheModel) {
    HWND view = Of("ListView1");
    auto& model = form->Get<ListView>("ListView1");
    SetFocus(view);
    SetRowState(view, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(model.SelectedItem(), 1);
    struct Key {
        const char* name;
        WPARAM key;
        int row;
    } const keys[] = {{"down", VK_DOWN, 2}, {"end", VK_END, 3}, {"up", VK_UP, 2}, {"home", VK_HOME, 1}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        seen.clear();
        movedTo.clear();
        Send(view, WM_KEYDOWN, k.key, 1);
        Send(view, WM_KEYUP, k.key, 1u | (1u << 30) | (1u << 31));
        EXPECT_EQ(Send(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), k.row - 1);
        EXPECT_EQ(model.SelectedItem(), k.row);
        // The native list tells the old row's loss, then the new row's gain: one move reaches the
        // model, never a moment with no row.
        EXPECT_EQ(SeenBy("ListView1"), (std::vector{Tag("ListView1", Event::SelectionChange)}));
        EXPECT_EQ(movedTo, std::vector<int>{k.row});
    }
    // A change of every row at once names no row; the selection it leaves reaches the model too.
    seen.clear();
    SetRowState(view, 0, 0, LVIS_SELECTED);  // row 0: the whole list
    EXPECT_EQ(Send(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
    EXPECT_EQ(model.SelectedItem(), 0);
    EXPECT_EQ(seen, (std::vector{Tag("ListView1", Event::SelectionChange)}));
    EXPECT_EQ(lastArgs.index, 0);
}

// A press that ends without a click, wherever it is let go: the row it left selected reaches the
// model once, and every key after it moves the selection as a key always does. The input is the
// system's own, sent from a second thread while this one runs the windows' messages.
TEST_F(Realised, APressEndedWithoutAClickTellsItsRowOnceAndTheKeysAfterIt) {
    auto& model = form->Get<ListView>("ListView1");
    HWND window = H(realiser->Window(*form));
    SetForegroundWindow(window);
    const POINT desktop = OffTheForm();
    ASSERT_EQ(WindowFromPoint(desktop) == window || IsChild(window, WindowFromPoint(desktop)), false);
    const POINT below = testsupport::Middle(Of("List1"));  // the list box under the list view
    ASSERT_EQ(WindowFromPoint(below), Of("List1"));
    const std::vector<std::string> oneMove{Tag("ListView1", Event::SelectionChange)};
    const std::vector<std::string> oneClick{Tag("ListView1", Event::Click)};

    struct Case {
        const char* name;
        bool doubleClick;  // row 2 clicked first, the press a double click's second
        int steps;         // the pointer's moves from row 2 to where the press is let go; 0: there
        POINT release;
    } const cases[] = {
        {"dragged out of the window, released on the desktop", false, 12, desktop},
        {"jumped out of the window in one move, released on the desktop", false, 1, desktop},
        {"dragged onto the control below the list, released there", false, 12, below},
        {"a double click on the row", true, 0, {}},
        {"a double click whose second press is dragged out", true, 12, desktop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartOnRow1());
        ASSERT_TRUE(Press(2, c.doubleClick, c.steps, c.release));
        EXPECT_TRUE(testsupport::PumpUntil([&] { return model.SelectedItem() == 2; }, 5000))
            << "the model never heard of row 2";
        Pump(200);  // anything more the press would tell
        EXPECT_EQ(NativeRow(), 2);
        EXPECT_EQ(Told(), c.doubleClick ? oneClick : oneMove) << "told once";
        if (!c.doubleClick) {
            EXPECT_EQ(movedTo, std::vector<int>{2});
        }
        ExpectEachKeyMovesOnce(2);
    }

    // Something happens while the button is still down on row 2, and the button then goes up on the
    // row: the press is told when that happens, before any move of its own, and the release adds
    // no click.
    const auto leftButton = [&](POINT at, DWORD flag) {
        return Input([&] {
            INPUT i = testsupport::MouseInput(at, flag);
            return SendInput(1, &i, sizeof(INPUT)) == 1;
        });
    };
    struct Held {
        const char* name;
        std::function<void()> meanwhile;
        std::vector<int> moves;  // the rows told, in order
    } const helds[] = {
        {"the focus taken by another window",
         [&] {
             Pump(100);
             EXPECT_EQ(model.SelectedItem(), 1) << "held until the press ends";
             SetFocus(Of("TextID"));
             EXPECT_EQ(model.SelectedItem(), 2);
         },
         {2}},
        {"a key",
         [&] {
             ASSERT_TRUE(testsupport::NativeKey(VK_UP));
             EXPECT_TRUE(
                 testsupport::PumpUntil([&] { return model.SelectedItem() == 1 && NativeRow() == 1; }, 5000));
         },
         {2, 1}},
    };
    for (const Held& h : helds) {
        SCOPED_TRACE(std::string(h.name) + " while the press is held, then let go on the row");
        ASSERT_TRUE(StartOnRow1());
        const POINT row2 = RowPoint(2);
        ASSERT_TRUE(leftButton(row2, MOUSEEVENTF_LEFTDOWN));
        EXPECT_TRUE(testsupport::PumpUntil([&] { return NativeRow() == 2; }, 5000));
        h.meanwhile();
        ASSERT_TRUE(leftButton(row2, MOUSEEVENTF_LEFTUP));
        Pump(200);
        EXPECT_EQ(Told(), std::vector<std::string>(h.moves.size(), oneMove[0]));
        EXPECT_EQ(movedTo, h.moves);
    }

    // The pointer jumps off the list onto a button and is let go there; the user then clicks that
    // button. The row reaches the model before the button's click does, so what the click sets
    // lands on the highlighted row's character.
    SCOPED_TRACE("jumped onto a button, released there, the button clicked");
    ASSERT_TRUE(StartOnRow1());
    HWND button = Of("Command1");
    ASSERT_TRUE(Press(2, false, 1, testsupport::Middle(button)));
    Pump(200);
    EXPECT_EQ(NativeRow(), 2);
    ASSERT_TRUE(testsupport::NativeClick(button, testsupport::Middle(button), 5000));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Saw("Command1", Event::Click); }, 5000));
    std::vector<std::string> order;
    std::copy_if(seen.begin(), seen.end(), std::back_inserter(order), [&](const std::string& tag) {
        return tag == Tag("ListView1", Event::SelectionChange) || tag == Tag("ListView1", Event::Click) ||
               tag == Tag("Command1", Event::Click);
    });
    EXPECT_EQ(order, (std::vector{Tag("ListView1", Event::SelectionChange), Tag("Command1", Event::Click)}));
    EXPECT_EQ(movedTo, std::vector<int>{2});
}

// Windows' own list view handles a press inside its WM_LBUTTONDOWN (WM_LBUTTONDBLCLK for a double
// click's second press): it selects the row, holds the mouse capture until the button goes up or
// the pointer passes the drag distance, as DragDetect does, lets the capture go, and only then
// sends NM_CLICK (NM_DBLCLK) or, for a drag, LVN_BEGINDRAG. Wine's list view holds no capture and
// sends its click later, from the button-up. While one of these lives it is the list view class's
// window procedure: the list views made meanwhile start with it, under the realiser's subclass,
// and pass every other message to Wine's own.
class WindowsListPress {
  public:
    WindowsListPress() {
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&icc);
        HWND probe = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        s_native = reinterpret_cast<WNDPROC>(
            SetClassLongPtrW(probe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowsListPress::Proc)));
        DestroyWindow(probe);
        s_presses = 0;
    }
    ~WindowsListPress() {
        HWND probe = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        SetClassLongPtrW(probe, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_native));
        DestroyWindow(probe);
    }
    WindowsListPress(const WindowsListPress&) = delete;
    WindowsListPress& operator=(const WindowsListPress&) = delete;

    bool Installed() const { return s_native != nullptr && s_native != &WindowsListPress::Proc; }
    // The presses it ran so far.
    static int Presses() { return s_presses; }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) {
            return CallWindowProcW(s_native, hwnd, message, wParam, lParam);
        }
        ++s_presses;
        SetFocus(hwnd);
        LVHITTESTINFO hit{};
        hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int item = static_cast<int>(Send(hwnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        if (item >= 0) {
            // The old row's loss and the new row's gain, each its own notice.
            for (int other = -1;
                 (other = static_cast<int>(
                      Send(hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(other), LVNI_SELECTED))) >= 0;) {
                if (other != item) {
                    SetRowState(hwnd, other + 1, 0, LVIS_SELECTED);
                }
            }
            SetRowState(hwnd, item + 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        }
        POINT start = hit.pt;
        ClientToScreen(hwnd, &start);
        RECT still{start.x, start.y, start.x + 1, start.y + 1};
        InflateRect(&still, GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
        SetCapture(hwnd);
        bool dragged = false;
        const DWORD begun = GetTickCount();
        while (GetCapture() == hwnd && GetTickCount() - begun < 10000) {
            MSG msg;
            if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) == FALSE) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
                continue;
            }
            if (msg.message == WM_LBUTTONUP) {
                break;
            }
            if (msg.message == WM_MOUSEMOVE) {
                POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
                ClientToScreen(msg.hwnd, &at);
                if (PtInRect(&still, at) == FALSE) {
                    dragged = true;
                    break;
                }
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (GetCapture() == hwnd) {
            ReleaseCapture();
        }
        if (dragged && item < 0) {
            return 0;
        }
        NMITEMACTIVATE notice{};  // begins as NMLISTVIEW does
        notice.hdr = {hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)),
                      dragged                       ? static_cast<UINT>(LVN_BEGINDRAG)
                      : message == WM_LBUTTONDBLCLK ? static_cast<UINT>(NM_DBLCLK)
                                                    : static_cast<UINT>(NM_CLICK)};
        notice.iItem = item;
        notice.iSubItem = hit.iSubItem;
        notice.ptAction = hit.pt;
        Send(GetParent(hwnd), WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice));
        return 0;
    }

    static inline WNDPROC s_native = nullptr;
    static inline int s_presses = 0;
};

// The sample form over list views that run a press as Windows' own does.
class RealisedOverWindowsList : public Realised {
  protected:
    void SetUp() override {
        ASSERT_TRUE(standIn.Installed());
        Realised::SetUp();
    }
    WindowsListPress standIn;  // made before the form's list view, gone after it
};

// A press as Windows' own list view runs it, told inside its button-down after the capture goes:
// the row finally selected reaches the model once, a click as a click, a double click acts on that
// row, and every key after it is one move naming its row.
TEST_F(RealisedOverWindowsList, APressRunInsideItsButtonDownTellsItsRowOnceAndTheKeysAfterIt) {
    auto& model = form->Get<ListView>("ListView1");
    SetForegroundWindow(H(realiser->Window(*form)));
    std::vector<int> doubleClickedOn;  // the model's row at each double click
    form->On("ListView1", Event::DblClick,
             [&](const EventArgs&) { doubleClickedOn.push_back(model.SelectedItem()); });
    const std::vector<std::string> oneClick{Tag("ListView1", Event::Click)};
    const std::vector<std::string> oneMove{Tag("ListView1", Event::SelectionChange)};
    struct Case {
        const char* name;
        int row;           // the row pressed, from row 1
        bool doubleClick;  // the row clicked first, the press a double click's second
        int steps;         // the pointer's moves off the form with the button held; 0: let go there
        int presses;       // the list's presses
        std::vector<std::string> told;
        std::vector<int> moves;
        std::vector<int> doubleClicks;
    } const cases[] = {
        {"a click on another row", 2, false, 0, 1, oneClick, {}, {}},
        {"a click on the selected row", 1, false, 0, 1, oneClick, {}, {}},
        {"a double click on another row", 2, true, 0, 2, oneClick, {}, {2}},
        {"a press on another row dragged out of the form", 2, false, 12, 1, oneMove, {2}, {}},
        {"a double click whose second press is dragged out", 2, true, 12, 2, oneClick, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartOnRow1());
        doubleClickedOn.clear();
        const int before = WindowsListPress::Presses();
        ASSERT_TRUE(Press(c.row, c.doubleClick, c.steps, OffTheForm()));
        EXPECT_TRUE(testsupport::PumpUntil([&] { return !Told().empty(); }, 5000)) << "nothing told";
        Pump(200);  // anything more the press would tell
        EXPECT_EQ(WindowsListPress::Presses() - before, c.presses) << "the presses ran Windows' way";
        EXPECT_EQ(NativeRow(), c.row);
        EXPECT_EQ(model.SelectedItem(), c.row);
        EXPECT_EQ(Told(), c.told) << "told once";
        EXPECT_EQ(movedTo, c.moves);
        EXPECT_EQ(doubleClickedOn, c.doubleClicks);
        ExpectEachKeyMovesOnce(c.row);
    }
}

TEST_F(Realised, ModelChangesShowNativelyWithoutEcho) {
    form->Get<Control>("Label1").SetCaption("Sinh lực"_vn);
    EXPECT_EQ(Text(Of("Label1")), u"Sinh lực");

    form->Get<CheckBox>("Check1").SetValue(2);
    EXPECT_EQ(Send(Of("Check1"), BM_GETCHECK), BST_INDETERMINATE);
    form->Get<TextBox>("TextID").SetText("Mana"_vn);
    EXPECT_EQ(Text(Of("TextID")), u"Mana");
    EXPECT_EQ(Count("TextID", Event::Change), 1) << "the native change notice is not a second Change";
    EXPECT_EQ(Count("Check1", Event::Click), 1);

    auto& combo = form->Get<ComboBox>("Combo1");
    EXPECT_EQ(Text(Of("Combo1")), u"Combo1") << "nothing chosen, the design text shows";
    combo.SetListIndex(3);
    EXPECT_EQ(Send(Of("Combo1"), CB_GETCURSEL), 3);
    combo.RemoveItem(0);
    EXPECT_EQ(Send(Of("Combo1"), CB_GETCOUNT), 3);
    EXPECT_EQ(Send(Of("Combo1"), CB_GETCURSEL), 2);
    EXPECT_EQ(Count("Combo1", Event::Click), 1);

    auto& view = form->Get<ListView>("ListView1");
    view.SetSubItems(3, 2, "250");
    EXPECT_EQ(RowText(Of("ListView1"), 3, 2), u"250");
    view.SetSelectedItem(3);
    view.RemoveListItem(1);
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETITEMCOUNT), 2);
    EXPECT_EQ(RowText(Of("ListView1"), 1, 1), u"Đại Lý");
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    EXPECT_EQ(view.SelectedItem(), 2);
    view.SetChecked(1, true);
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_FALSE(Saw("ListView1", Event::ItemCheck)) << "a tick from code raises nothing";
    view.SetColumnWidth(3, 0);
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETCOLUMNWIDTH, 2), 0);
    EXPECT_EQ(view.AddListItem(), 3);
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETITEMCOUNT), 3);

    form->Get<ListBox>("List1").SetSelected(1, true);
    EXPECT_GT(Send(Of("List1"), LB_GETSEL, 1), 0);
    form->Get<RangeControl>("VScroll1").SetValue(4);
    EXPECT_EQ(GetScrollPos(Of("VScroll1"), SB_CTL), 4);
    form->Get<TabControl>("SSTab1").SetTab(1);
    EXPECT_EQ(Send(Of("SSTab1"), TCM_GETCURSEL), 1);
    EXPECT_TRUE(IsWindowVisible(Of("Check2")) != FALSE);

    auto& button = form->Get<Control>("Command1");
    button.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(Of("Command1")) != FALSE);
    button.Move({10500, 3300, 1500, 450});
    RECT r{};
    GetWindowRect(Of("Command1"), &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(Of("Command1")), reinterpret_cast<POINT*>(&r), 2);
    const int tppx = host.Screen().twipsPerPixelX;
    EXPECT_EQ(r.left, 10500 / tppx);
    EXPECT_EQ(r.right - r.left, 1500 / tppx);
    button.SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(Of("Command1")) != FALSE);

    form->Get<MenuItem>("mna02").SetChecked(false);
    HMENU bar = GetMenu(H(realiser->Window(*form)));
    ASSERT_NE(bar, nullptr);
    HMENU main = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuState(main, static_cast<UINT>(realiser->MenuCommand(form->Get<MenuItem>("mna02"))),
                           MF_BYCOMMAND) &
                  MF_CHECKED,
              0u);

    form->Move({3000, 3000, 12300, 6900});
    GetWindowRect(H(realiser->Window(*form)), &r);
    EXPECT_EQ(r.left, 3000 / tppx);
    form->Hide();
    EXPECT_FALSE(IsWindowVisible(H(realiser->Window(*form))) != FALSE);
    form->Show();
    EXPECT_TRUE(IsWindowVisible(H(realiser->Window(*form))) != FALSE);
}

TEST_F(Realised, TheModelOutlivesItsNativeWindow) {
    form->Get<CheckBox>("Check1").SetValue(1);
    form->Get<ListView>("ListView1").SetSelectedItem(2);
    const HWND before = H(realiser->Window(*form));
    realiser->Unrealise(*form);
    EXPECT_FALSE(IsWindow(before) != FALSE);
    EXPECT_EQ(realiser->Window(*form).value, 0u);
    // Changed while no native window exists.
    form->Get<TextBox>("TextID").SetText("Hưng Khánh"_vn);
    form->Get<ListView>("ListView1").SetSubItems(1, 1, "Mới"_vn);
    form->Get<TabControl>("SSTab1").SetTab(1);
    realiser->Realise(*form);
    ASSERT_NE(realiser->Window(*form).value, 0u);
    EXPECT_EQ(Send(Of("Check1"), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Text(Of("TextID")), u"Hưng Khánh");
    EXPECT_EQ(RowText(Of("ListView1"), 1, 1), u"Mới");
    EXPECT_EQ(Send(Of("ListView1"), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    EXPECT_EQ(Send(Of("SSTab1"), TCM_GETCURSEL), 1);
    EXPECT_TRUE(IsWindowVisible(Of("Check2")) != FALSE);
    EXPECT_EQ(Send(Of("ComboList"), CB_GETCURSEL), 0);
}

TEST_F(Realised, APopupMenuChoiceReachesTheModel) {
    // The popup's own loop reads the keys already queued: down to the first item, then Enter.
    HWND window = H(realiser->Window(*form));
    PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(form->PopupMenu("mnuMain", std::pair{600, 600}));
    EXPECT_EQ(seen, (std::vector{Tag("mna01", Event::Click)}));

    seen.clear();
    form->Get<MenuItem>("mna01").SetEnabled(false);
    PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    form->PopupMenu("mnuMain");
    EXPECT_TRUE(seen.empty()) << "a greyed item cannot be chosen";
    PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    form->PopupMenu("mnuMain");
    EXPECT_EQ(seen, (std::vector{Tag("mna02", Event::Click)})) << "the keys pass over the separator";
    Pump(50);
}

// A picture of the sample form for the artifacts, copied from the screen, and what it must show:
// texts, and the sample picture's own pixels where the picture controls stand.
TEST_F(Realised, Screenshot) {
    form->Get<ListView>("ListView1").SetSelectedItem(1);
    form->Get<ListView>("ListView1").SetChecked(3, true);
    form->Get<CheckBox>("Check1").SetValue(1);
    form->Get<OptionButton>("Opt1").SetValue(true);
    form->Get<ListBox>("List1").SetSelected(1, true);
    HWND window = H(realiser->Window(*form));
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump(300);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(window, &r) != FALSE);
    const auto shot = testsupport::CaptureScreen(r);
    ASSERT_FALSE(shot.Empty());
    EXPECT_TRUE(testsupport::WriteArtifact(shot, "forms_sample.bmp"));
    EXPECT_GT(shot.CountNear(r, 0x000000, 40), 40) << "dark text";
    // The sample picture's pixel (10, 5) is red 40, green 40, blue 128, at the top left of each
    // picture control's client area.
    for (const char* picture : {"Picture1", "Image1"}) {
        POINT at{10, 5};
        ASSERT_TRUE(ClientToScreen(Of(picture), &at) != FALSE);
        EXPECT_EQ(shot.At(at.x - shot.origin.x, at.y - shot.origin.y), 0x282880u) << picture;
    }
}

TEST_F(Realised, AFormSizedByItsClientAreaGetsItsFrameAroundIt) {
    const FormDesc desc{
        .name = "ClientSized", .caption = "Sized", .rect = {0, 0, 9585, 8190}, .clientArea = true};
    Form& sized = host.CreateForm(desc);
    const HWND window = ShowOwn(sized);
    ASSERT_NE(window, nullptr);
    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client) != FALSE);
    EXPECT_EQ(client.right - client.left, 9585 / 15);
    EXPECT_EQ(client.bottom - client.top, 8190 / 15);
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(window, &outer) != FALSE);
    // The form's size is now the outer one, which placing it beside another window needs.
    EXPECT_EQ(sized.Width(), (outer.right - outer.left) * 15);
    EXPECT_GT(sized.Width(), 9585);
}

// Overlapping controls as the designed forms have them: a wide caption under the next box, a
// caption-less box under its combo, a label under a button listed before it.
const ControlDesc kOverlapping[] = {
    {.name = "Wide", .kind = Kind::CheckBox, .caption = "Vàng trong người"_vn, .rect = {120, 120, 2400, 300}},
    {.name = "Next", .kind = Kind::CheckBox, .caption = "Server", .rect = {1800, 120, 1800, 300}},
    {.name = "Bare", .kind = Kind::CheckBox, .rect = {120, 600, 735, 300}},
    {.name = "Combo", .kind = Kind::ComboBox, .rect = {480, 600, 1455, 315}},
    {.name = "Button", .kind = Kind::Button, .caption = "Update", .rect = {120, 1200, 1500, 450}},
    {.name = "Note", .kind = Kind::Label, .caption = "Ghi chú"_vn, .rect = {600, 1200, 1500, 300}},
};

TEST_F(Realised, TheLaterOfTwoOverlappingControlsIsOnTopAndLabelsUnderControls) {
    const FormDesc desc{
        .name = "Overlap", .caption = "Overlap", .rect = {0, 0, 4500, 2400}, .controls = kOverlapping};
    Form& overlap = host.CreateForm(desc);
    const HWND window = ShowOwn(overlap);
    ASSERT_NE(window, nullptr);
    const auto topAt = [&](int twipX, int twipY) {
        return ChildWindowFromPointEx(window, POINT{twipX / 15, twipY / 15}, CWP_SKIPINVISIBLE);
    };
    const auto of = [&](std::string_view name) { return H(realiser->Native(*overlap.FindControl(name))); };
    EXPECT_EQ(topAt(2100, 270), of("Next"));
    EXPECT_EQ(topAt(1200, 270), of("Wide"));
    EXPECT_EQ(topAt(720, 750), of("Combo"));
    EXPECT_EQ(topAt(240, 750), of("Bare"));
    EXPECT_EQ(topAt(1200, 1300), of("Button"));
    EXPECT_EQ(topAt(1900, 1300), of("Note"));
}

}  // namespace
