// The headless forms model: the original toolkit's event rules, items and rows by position,
// suppressed fills, the fault boundary, timers and the test driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "platform/sim/sim_desktop.h"
#include "ui/forms/form.h"
#include "ui/forms/test_driver.h"

using namespace core::literals;
using namespace std::chrono_literals;
using namespace ui::forms;

namespace {

// Exercises the headless forms model through one sample form built from kControls, where parent
// names nest frames inside tab pages and menu items under top-level menus. The fixture builds the
// form on a simulated desktop, registers a recording handler for eight events on every control,
// and attaches itself as the host's observer. Each test then acts either through setters from code
// or through TestDriver. It compares the recorded event tags, the controls told to the realiser
// and the faults the host collected. The last two tests build their own forms to check table
// faults and font inheritance.
const ControlDesc kControls[] = {
    {.name = "Timer1", .kind = Kind::Timer, .style = {.interval = 2000}},
    {.name = "SSTab1", .kind = Kind::TabControl, .caption = "Tab 0|Tab 1", .rect = {0, 0, 8000, 6000}},
    {.name = "Frame1",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Hiển thị"_vn,
     .style = {.tab = 0}},
    {.name = "Check1", .kind = Kind::CheckBox, .parent = "Frame1", .caption = "Thể lực"_vn},
    {.name = "Opt1", .kind = Kind::OptionButton, .parent = "Frame1"},
    {.name = "Opt2", .kind = Kind::OptionButton, .parent = "Frame1"},
    {.name = "Frame2", .kind = Kind::Frame, .parent = "SSTab1", .style = {.tab = 1}},
    {.name = "Opt3", .kind = Kind::OptionButton, .parent = "Frame2"},
    {.name = "Check2", .kind = Kind::CheckBox, .parent = "Frame2"},
    {.name = "TextPW", .kind = Kind::TextBox, .style = {.passwordChar = '*'}},
    {.name = "Combo1", .kind = Kind::ComboBox, .caption = "Combo1"},
    {.name = "ComboList", .kind = Kind::ComboBox, .style = {.combo = ComboStyle::DropDownList}},
    {.name = "List1", .kind = Kind::ListBox},
    {.name = "ListMulti", .kind = Kind::ListBox, .style = {.multiSelect = true}},
    {.name = "ListView1", .kind = Kind::ListView, .style = {.checkBoxes = true}},
    {.name = "VScroll1", .kind = Kind::VScrollBar, .style = {.min = 0, .max = 10}},
    {.name = "Command1", .kind = Kind::Button, .caption = "Update"},
    {.name = "Command2", .kind = Kind::Button, .style = {.enabled = false}},
    {.name = "Image1", .kind = Kind::Image},
    {.name = "ppm_Start", .kind = Kind::Menu, .caption = "&Menu", .style = {.visible = false}},
    {.name = "mna01", .kind = Kind::Menu, .parent = "ppm_Start", .caption = "&Xem thong Tin"},
    {.name = "mnaSep", .kind = Kind::Menu, .parent = "ppm_Start", .caption = "-"},
    {.name = "ppm_Off", .kind = Kind::Menu, .caption = "Off", .style = {.enabled = false}},
    {.name = "mnaOff", .kind = Kind::Menu, .parent = "ppm_Off", .caption = "x"},
};

// Every fixture form comes from this one description, and the menu, timer and tab tests all rely
// on the controls named in kControls.
const FormDesc kSample{.name = "Sample",
                       .caption = "Sample",
                       .rect = {0, 0, 9000, 7000},
                       .controls = kControls};

// Records every handler call as "control:event" and every change told to the realiser.
class FormsModel : public ::testing::Test, public FormObserver {
  protected:
    // Members are initialised in declaration order, so desk must come before host, which takes its
    // address, and host before form, which it creates. Handlers go on every control and event
    // pair, including frames, menus and timers, so a test sees any event the model raises anywhere
    // on the form.
    FormsModel() : host(&desk), form(host.CreateForm(kSample)), driver(&desk) {
        for (const auto& c : form.Controls()) {
            for (Event e : {Event::Click, Event::Change, Event::DblClick, Event::MouseDown, Event::MouseUp,
                            Event::Timer, Event::ItemCheck, Event::SelectionChange}) {
                // For example, the Click handler of Check1 records "Check1:Click".
                const std::string tag = c->Name() + ":" + Name(e);
                // The tag and event are captured by value because the loop variables end with each
                // pass. Only SelectionChange also records args.index, which the list view test
                // reads back through movedTo.
                form.On(c->Name(), e, [this, tag, e](const EventArgs& args) {
                    events.push_back(tag);
                    if (e == Event::SelectionChange) {
                        movedTo.push_back(args.index);
                    }
                });
            }
        }
        // The observer is attached only after the form and its handlers exist, so told and
        // formChanges record changes made from this point on.
        host.SetObserver(this);
    }
    // Detaches the fixture while its members still exist, so the host keeps no pointer to an
    // observer that is being torn down.
    ~FormsModel() override { host.SetObserver(nullptr); }

    // Gives the text after the colon in each tag. The constructor uses only the eight named
    // events, so "Other" never appears in a recorded tag.
    static std::string Name(Event e) {
        switch (e) {
            case Event::Click:
                return "Click";
            case Event::Change:
                return "Change";
            case Event::DblClick:
                return "DblClick";
            case Event::MouseDown:
                return "MouseDown";
            case Event::MouseUp:
                return "MouseUp";
            case Event::Timer:
                return "Timer";
            case Event::ItemCheck:
                return "ItemCheck";
            case Event::SelectionChange:
                return "SelectionChange";
            default:
                return "Other";
        }
    }

    void FormCreated(Form&) override {}
    // Counts form-level notifications. The hidden-form test expects exactly four over its Show,
    // Move, close and second Show.
    void FormChanged(Form&, What) override { ++formChanges; }
    // Records only which control was pushed to the realiser; tests compare these names to tell
    // echoed changes from silent ones.
    void ControlChanged(Control& c, const Change&) override { told.push_back(c.Name()); }
    void PopupRequested(Form&,
                        MenuItem& menu,
                        std::optional<std::pair<int, int>>,
                        const Form& anchor) override {
        // popups and anchors grow together, so entry i of anchors names the form that lent its
        // place to popup i. The optional position is not recorded.
        popups.push_back(menu.Name());
        anchors.push_back(anchor.Name());
    }

    // Drives the timers and the delay pumping that the timer tests advance.
    platform::sim::SimDesktop desk;
    FormHost host;
    // A reference into a form the host owns, valid as long as host lives.
    Form& form;
    TestDriver driver;
    // Every recorded tag in arrival order; tests clear it before the step they check.
    std::vector<std::string> events;
    std::vector<int> movedTo;  // the rows SelectionChange reported
    // Control names in the order their changes reached the realiser.
    std::vector<std::string> told;
    std::vector<std::string> popups;
    std::vector<std::string> anchors;
    int formChanges = 0;
};

using Strings = std::vector<std::string>;

// Code changes with a value equal to the current one raise nothing. A real change raises the event
// a user change would: Click for choices and checks, Change for text and scroll values.
TEST_F(FormsModel, CodeChangesRaiseTheUserEventOnlyWhenTheValueChanges) {
    auto& combo = form.Get<ComboBox>("Combo1");
    combo.AddItem("a");
    combo.AddItem("b");
    auto& list = form.Get<ListBox>("List1");
    list.AddItem("x");
    list.AddItem("y");
    // Clears the tags left by the item setup so that only the cases below are compared.
    events.clear();

    struct Case {
        const char* name;
        std::function<void()> act;
        Strings expected;
    };
    // The cases run in order on shared state, so each "same" case repeats its predecessor's value.
    // Check1 goes 0 to 1 (Click), 1 to 1 (nothing), then 1 to 2 (Click). Switching an option off,
    // a list view selection and a caption raise nothing.
    const Case cases[] = {
        {"check box value", [&] { form.Get<CheckBox>("Check1").SetValue(1); }, {"Check1:Click"}},
        {"check box same value", [&] { form.Get<CheckBox>("Check1").SetValue(1); }, {}},
        {"check box grey", [&] { form.Get<CheckBox>("Check1").SetValue(2); }, {"Check1:Click"}},
        {"combo index", [&] { combo.SetListIndex(1); }, {"Combo1:Click"}},
        {"combo same index", [&] { combo.SetListIndex(1); }, {}},
        {"combo text", [&] { combo.SetText("typed"); }, {"Combo1:Change"}},
        {"combo same text", [&] { combo.SetText("typed"); }, {}},
        {"text box", [&] { form.Get<TextBox>("TextPW").SetText("abc"); }, {"TextPW:Change"}},
        {"text box same", [&] { form.Get<TextBox>("TextPW").SetText("abc"); }, {}},
        {"list box index", [&] { list.SetListIndex(0); }, {"List1:Click"}},
        {"option on", [&] { form.Get<OptionButton>("Opt1").SetValue(true); }, {"Opt1:Click"}},
        {"option off", [&] { form.Get<OptionButton>("Opt1").SetValue(false); }, {}},
        {"scroll value", [&] { form.Get<RangeControl>("VScroll1").SetValue(4); }, {"VScroll1:Change"}},
        {"tab", [&] { form.Get<TabControl>("SSTab1").SetTab(1); }, {"SSTab1:Click"}},
        {"list view selection", [&] { form.Get<ListView>("ListView1").SetSelectedItem(0); }, {}},
        {"caption", [&] { form.Get<Control>("Command1").SetCaption("Save"); }, {}},
    };
    // SCOPED_TRACE puts the case name on any failure inside this pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.act();
        EXPECT_EQ(events, c.expected);
    }
    // The combo ends on the text "typed", which equals neither "a" nor "b", so the earlier choice
    // of index 1 is gone.
    EXPECT_EQ(combo.ListIndex(), -1) << "a text matching no item chooses nothing";
    EXPECT_EQ(form.Get<CheckBox>("Check1").Value(), 2);
    EXPECT_TRUE(host.Faults().empty());
}

TEST_F(FormsModel, UserChangesRaiseTheSameEventsWithoutEchoingTheirOwnValue) {
    form.Get<ComboBox>("Combo1").AddItem("a");
    form.Get<ListView>("ListView1").AddListItem();
    // The item setup above may already have told the realiser, so told and events start empty
    // before the driver acts.
    told.clear();
    events.clear();
    ASSERT_TRUE(driver.Type(form, "TextPW", "m"));
    ASSERT_TRUE(driver.Choose(form, "Combo1", "a"));
    // List view rows count from 1, so row 1 is the single row just added.
    ASSERT_TRUE(driver.SelectRow(form, "ListView1", 1));
    ASSERT_TRUE(driver.TickRow(form, "ListView1", 1, true));
    EXPECT_EQ(events, (Strings{"TextPW:Change", "Combo1:Click", "ListView1:Click", "ListView1:ItemCheck"}));
    // None of the four driver actions is echoed, since each value came from the native side.
    EXPECT_TRUE(told.empty()) << "the native side already shows what the user did";
    EXPECT_EQ(form.Get<TextBox>("TextPW").Text(), "m");
    EXPECT_EQ(form.Get<ComboBox>("Combo1").ListIndex(), 0);
    EXPECT_EQ(form.Get<ComboBox>("Combo1").Text(), "a");
    EXPECT_TRUE(form.Get<ListView>("ListView1").Checked(1));

    // A box the user clicks is ticked by the model, which tells the native box.
    ASSERT_TRUE(driver.Click(form, "Check1"));
    ASSERT_TRUE(driver.Click(form, "Check1"));
    EXPECT_EQ(form.Get<CheckBox>("Check1").Value(), 0);
    EXPECT_EQ(told, (Strings{"Check1", "Check1"}));
}

TEST_F(FormsModel, AListViewSelectionMovedByTheUserIsToldHoweverItMoved) {
    auto& view = form.Get<ListView>("ListView1");
    for (int i = 0; i < 3; ++i) {
        view.AddListItem();
    }
    // The steps run in order and each starts from the row the previous one left. A mouse click
    // reports only Click, even on the row already selected. A keyboard move reports
    // SelectionChange with the new row, or nothing if the row stays. Row 0 means nothing is
    // selected, and a selection from code raises nothing.
    struct Step {
        const char* name;
        std::function<bool()> act;
        int selected;
        Strings expected;
        std::vector<int> rows;
    } const steps[] = {
        {"a click on row 1: the click alone tells the move",
         [&] { return driver.SelectRow(form, "ListView1", 1); },
         1,
         {"ListView1:Click"},
         {}},
        {"the down arrow",
         [&] { return driver.KeySelectRow(form, "ListView1", 2); },
         2,
         {"ListView1:SelectionChange"},
         {2}},
        {"End",
         [&] { return driver.KeySelectRow(form, "ListView1", 3); },
         3,
         {"ListView1:SelectionChange"},
         {3}},
        {"Home",
         [&] { return driver.KeySelectRow(form, "ListView1", 1); },
         1,
         {"ListView1:SelectionChange"},
         {1}},
        {"a key that keeps the row", [&] { return driver.KeySelectRow(form, "ListView1", 1); }, 1, {}, {}},
        {"a click on the selected row",
         [&] { return driver.SelectRow(form, "ListView1", 1); },
         1,
         {"ListView1:Click"},
         {}},
        {"the selection taken away",
         [&] { return driver.KeySelectRow(form, "ListView1", 0); },
         0,
         {"ListView1:SelectionChange"},
         {0}},
        {"a selection from code", [&] { return view.SetSelectedItem(2); }, 2, {}, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        events.clear();
        movedTo.clear();
        ASSERT_TRUE(s.act());
        EXPECT_EQ(view.SelectedItem(), s.selected);
        EXPECT_EQ(events, s.expected);
        EXPECT_EQ(movedTo, s.rows);
    }
    // The view has only rows 1 to 3, so row 4 is refused and the selection stays on row 2, set by
    // the last step.
    EXPECT_FALSE(driver.KeySelectRow(form, "ListView1", 4)) << "no such row";
    EXPECT_EQ(view.SelectedItem(), 2);
}

// Each refused setter returns false and changes neither the value nor the events. A check box
// takes 0 to 2; a combo index takes -1 up to the last item, here 0; the bar's maximum is 10.
TEST_F(FormsModel, RefusedValuesChangeNothing) {
    auto& check = form.Get<CheckBox>("Check1");
    auto& combo = form.Get<ComboBox>("ComboList");
    combo.AddItem("0");
    auto& bar = form.Get<RangeControl>("VScroll1");
    auto& view = form.Get<ListView>("ListView1");
    // Two columns leave one sub-item, index 1, and a single row, so sub-item 2, row 2 and column 3
    // are out of range below.
    view.AddColumn("", 300);
    view.AddColumn("Nhân vật"_vn, 1200);
    view.AddListItem();
    events.clear();
    EXPECT_FALSE(check.SetValue(3));
    EXPECT_FALSE(check.SetValue(-1));
    EXPECT_FALSE(combo.SetListIndex(1));
    EXPECT_FALSE(combo.SetListIndex(-2));
    EXPECT_FALSE(combo.SetText("7")) << "a drop-down list holds only its items";
    EXPECT_FALSE(bar.SetValue(11));
    EXPECT_FALSE(view.SetSubItems(1, 2, "x")) << "two columns give one sub-item";
    EXPECT_FALSE(view.SetSubItems(2, 1, "x"));
    EXPECT_FALSE(view.SetColumnWidth(3, 10));
    EXPECT_EQ(check.Value(), 0);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_TRUE(events.empty());
    // On a drop-down list, a text equal to an item chooses that item, so it reports Click rather
    // than Change.
    EXPECT_TRUE(combo.SetText("0"));
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(events, (Strings{"ComboList:Click"}));
}

// Suppression scopes nest. Ending the inner scope leaves events off until the outer one ends, and
// values set meanwhile still take effect.
TEST_F(FormsModel, ASuppressedFillRunsNoHandlerAndEndsWithItsScope) {
    {
        auto fill = form.SuppressEvents();
        {
            auto inner = form.SuppressEvents();
            form.Get<CheckBox>("Check1").SetValue(1);
        }
        form.Get<TextBox>("TextPW").SetText("secret");
        form.Get<RangeControl>("VScroll1").SetValue(3);
        EXPECT_TRUE(form.EventsSuppressed());
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(form.Get<CheckBox>("Check1").Value(), 1) << "the values are shown all the same";
    EXPECT_EQ(form.Get<TextBox>("TextPW").Text(), "secret");
    EXPECT_FALSE(form.EventsSuppressed());
    // Once the outer scope is gone, the 1 to 0 change raises Click again.
    form.Get<CheckBox>("Check1").SetValue(0);
    EXPECT_EQ(events, (Strings{"Check1:Click"}));
}

// A handler exception stops at the model. Each one is stored as a fault naming the control and the
// message, and dispatch continues.
TEST_F(FormsModel, AThrowingHandlerIsCaughtAndRecorded) {
    form.On("Command1", Event::Click, [](const EventArgs&) { throw std::runtime_error("boom"); });
    form.On("Image1", Event::Click, [](const EventArgs&) { throw 42; });
    EXPECT_NO_THROW(driver.Click(form, "Command1"));
    EXPECT_NO_THROW(driver.Click(form, "Image1"));
    ASSERT_EQ(host.Faults().size(), 2u);
    EXPECT_EQ(host.Faults()[0].control, "Command1");
    EXPECT_EQ(host.Faults()[0].what, "boom");
    // A thrown value that is not a standard exception has no message to copy, so the fault records
    // a fixed text.
    EXPECT_EQ(host.Faults()[1].what, "unknown exception");
    driver.Click(form, "Check1");
    EXPECT_EQ(events, (Strings{"Check1:Click"})) << "later events still run";
}

// Rows and columns count from 1. With 17 columns each row has sub-items 1 to 16. The loop's second
// column, c == 1, is therefore column 2 when read back.
TEST_F(FormsModel, ListViewRowsAndSubItemsByPositionShiftOnRemoval) {
    auto& view = form.Get<ListView>("ListView1");
    for (int c = 0; c < 17; ++c) {
        view.AddColumn(c == 1 ? "Nhân vật"_vn : "", 600);
    }
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(view.AddListItem(), r);
        view.SetSubItems(r, 1, "name" + std::to_string(r));
        view.SetSubItems(r, 16, "flag" + std::to_string(r));
    }
    // Only row 3 gets a colour, a tick and the selection, so after removal these markers show
    // where the former row 3 went.
    view.SetForeColor(3, Color{255, 0, 0});
    view.SetChecked(3, true);
    ASSERT_TRUE(view.SetSelectedItem(3));
    EXPECT_EQ(view.ColumnCaption(2), "Nhân vật"_vn);
    EXPECT_EQ(view.SubItems(2, 16), "flag2");
    EXPECT_EQ(view.SubItems(2, 17), "") << "sub-items stop at the last column";

    // Removing row 2 moves row 3 to position 2 with its sub-items, tick, colour and selection. Row
    // 1 keeps no colour.
    ASSERT_TRUE(view.RemoveListItem(2));
    EXPECT_EQ(view.ListItemsCount(), 2);
    EXPECT_EQ(view.SubItems(2, 1), "name3") << "the former row 3 is row 2";
    EXPECT_EQ(view.SubItems(2, 16), "flag3");
    EXPECT_TRUE(view.Checked(2));
    EXPECT_EQ(view.ForeColor(2), (Color{255, 0, 0}));
    EXPECT_FALSE(view.ForeColor(1).has_value());
    EXPECT_EQ(view.SelectedItem(), 2) << "the selection stays on its row";

    // Removing the selected row clears the selection to 0. Then only row 1 remains, so removing
    // row 2 again fails.
    ASSERT_TRUE(view.RemoveListItem(2));
    EXPECT_EQ(view.SelectedItem(), 0) << "the selected row is gone";
    EXPECT_FALSE(view.RemoveListItem(2));
    EXPECT_TRUE(events.empty()) << "rows and selection from code raise nothing";

    // A right click at (100, 200) raises only the button events and leaves the selection at 0.
    ASSERT_TRUE(driver.RightClick(form, "ListView1", 100, 200));
    EXPECT_EQ(events, (Strings{"ListView1:MouseDown", "ListView1:MouseUp"}));
    EXPECT_EQ(view.SelectedItem(), 0) << "the right button does not select";
}

// List boxes count items from 0. On a multi-select box each choice toggles the item's mark,
// whether it is given by index or by text ("d" is index 3).
TEST_F(FormsModel, ListBoxesKeepTheirChoiceAcrossInsertAndRemove) {
    auto& multi = form.Get<ListBox>("ListMulti");
    for (const char* t : {"a", "b", "c", "d"}) {
        multi.AddItem(t);
    }
    ASSERT_TRUE(driver.Choose(form, "ListMulti", 1));
    ASSERT_TRUE(driver.Choose(form, "ListMulti", "d"));
    EXPECT_EQ(multi.SelCount(), 2);
    EXPECT_TRUE(multi.Selected(1));
    EXPECT_TRUE(multi.Selected(3));
    ASSERT_TRUE(driver.Choose(form, "ListMulti", 1));
    EXPECT_FALSE(multi.Selected(1)) << "a second click takes the mark off";
    // Marking "a" and removing it shifts b, c, d to indexes 0 to 2. The mark on "d" moves from 3
    // to 2, leaving one mark.
    multi.SetSelected(0, true);
    multi.RemoveItem(0);
    EXPECT_EQ(multi.List(0), "b");
    EXPECT_FALSE(multi.Selected(0));
    EXPECT_TRUE(multi.Selected(2)) << "the mark moved up with its item";
    EXPECT_EQ(multi.SelCount(), 1);

    auto& single = form.Get<ListBox>("List1");
    for (const char* t : {"a", "b", "c"}) {
        single.AddItem(t);
    }
    // In a single-select box the chosen index follows its item: inserting at 0 moves "b" from 1 to
    // 2, and removing index 0 moves it back to 1. Removing the chosen item itself gives -1.
    single.SetListIndex(1);
    single.AddItem("first", 0);
    EXPECT_EQ(single.ListIndex(), 2);
    EXPECT_EQ(single.Text(), "b");
    EXPECT_TRUE(single.Selected(2));
    single.RemoveItem(0);
    EXPECT_EQ(single.ListIndex(), 1);
    single.RemoveItem(1);
    EXPECT_EQ(single.ListIndex(), -1);
    // With three items, position 9 is past the end, so the insert is refused.
    EXPECT_FALSE(single.AddItem("far", 9));
    single.Clear();
    EXPECT_EQ(single.ListCount(), 0);
    // After Clear, reading any position gives an empty text.
    EXPECT_EQ(single.List(0), "");
}

// A combo reports -1 until its text equals an item. Removing the chosen item or typing a partial
// text returns it to -1 but keeps the text.
TEST_F(FormsModel, CombosShowMinusOneWhenNothingIsChosen) {
    auto& combo = form.Get<ComboBox>("Combo1");
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "Combo1") << "a drop-down combo starts with its design text";
    for (const char* t : {"No check", "Check", "All"}) {
        combo.AddItem(t);
    }
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 3);
    combo.SetText("Check");
    EXPECT_EQ(combo.ListIndex(), 1) << "a text equal to an item chooses it";
    combo.RemoveItem(1);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "Check") << "a drop-down combo keeps its typed text";
    combo.SetListIndex(1);
    // "Al" equals none of the three items ("All" is longer), so the choice of index 1 made just
    // before is dropped.
    ASSERT_TRUE(driver.Type(form, "Combo1", "Al"));
    EXPECT_EQ(combo.ListIndex(), -1) << "typing leaves the list";
    combo.SetListIndex(0);
    combo.Clear();
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    // A drop-down list accepts no typing, so Type is refused.
    EXPECT_FALSE(driver.Type(form, "ComboList", "x")) << "a drop-down list takes no typing";
}

// Option buttons exclude each other only among buttons with the same container. Opt1 and Opt2
// share Frame1, while Opt3 sits in Frame2.
TEST_F(FormsModel, OptionButtonsExcludeEachOtherWithinTheirContainer) {
    auto& opt1 = form.Get<OptionButton>("Opt1");
    auto& opt2 = form.Get<OptionButton>("Opt2");
    auto& opt3 = form.Get<OptionButton>("Opt3");
    opt3.SetValue(true);
    opt1.SetValue(true);
    EXPECT_TRUE(opt1.Value());
    EXPECT_TRUE(opt3.Value()) << "another frame is another group";
    ASSERT_TRUE(driver.Click(form, "Opt2"));
    EXPECT_FALSE(opt1.Value());
    EXPECT_TRUE(opt2.Value());
    events.clear();
    // Clicking the option already on changes no value, so no Click is recorded.
    ASSERT_TRUE(driver.Click(form, "Opt2"));
    EXPECT_TRUE(events.empty()) << "clicking the chosen one changes nothing";
}

TEST_F(FormsModel, AHiddenFormKeepsItsStateAndTimers) {
    form.Show();
    auto& view = form.Get<ListView>("ListView1");
    view.AddColumn("", 300);
    view.AddColumn("a", 300);
    view.AddListItem();
    view.SetSubItems(1, 1, "Thợ rèn"_vn);
    view.SetSelectedItem(1);
    form.Get<TextBox>("TextPW").SetText("pw");
    form.Get<CheckBox>("Check1").SetValue(1);
    form.Move({100, 200, 9000, 7000});
    // With no QueryUnload handler, closing only hides the form. Its controls, position and timers
    // stay as they were.
    ASSERT_TRUE(driver.Close(form)) << "without a QueryUnload handler closing hides";
    EXPECT_FALSE(form.Visible());
    events.clear();
    // Timer1's interval is 2000, so 4000 ms while hidden gives two ticks.
    driver.AdvanceTime(4000ms);
    EXPECT_EQ(events, (Strings{"Timer1:Timer", "Timer1:Timer"}));
    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(view.SubItems(1, 1), "Thợ rèn"_vn);
    EXPECT_EQ(view.SelectedItem(), 1);
    EXPECT_EQ(form.Get<TextBox>("TextPW").Text(), "pw");
    EXPECT_EQ(form.Get<CheckBox>("Check1").Value(), 1);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(formChanges, 4);
    // CreateForm with an already loaded description returns the same form rather than a new one.
    EXPECT_EQ(&host.CreateForm(kSample), &form) << "a second load finds the same form";
}

// Timer1 ticks each 2000 ms of simulated time while enabled. The first tick lands exactly at 2000
// ms, not at 1999.
TEST_F(FormsModel, TimersFollowEnabledAndInterval) {
    auto& timer = form.Get<Timer>("Timer1");
    driver.AdvanceTime(1999ms);
    EXPECT_TRUE(events.empty());
    driver.AdvanceTime(1ms);
    EXPECT_EQ(events.size(), 1u);
    timer.SetEnabled(false);
    driver.AdvanceTime(10000ms);
    EXPECT_EQ(events.size(), 1u);
    timer.SetEnabled(true);
    // After re-enabling with an interval of 500, 1000 ms gives two more ticks, making three in
    // all.
    timer.SetInterval(500);
    driver.AdvanceTime(1000ms);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(timer.SetInterval(-1));
    // A negative interval is refused, but 0 is accepted and leaves no timer running on the
    // desktop.
    timer.SetInterval(0);
    EXPECT_EQ(desk.ActiveTimerCount(), 0u);
}

TEST_F(FormsModel, ATimerTickDoesNotReenterItsHandler) {
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    // This handler runs for Timer1 ticks too. On the first tick it pumps 5000 ms, during which the
    // 2000 ms timer comes due more than once.
    form.On("Timer1", Event::Timer, [&](const EventArgs&) {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1) {
            desk.Delay(5000ms);  // pumps timers, as a message box would
        }
        --depth;
    });
    driver.AdvanceTime(2000ms);
    // depth never passed 1, so no tick entered the handler while it was still running.
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticks, 1) << "the ticks during the handler are skipped";
    // The skipped ticks are not queued: the next 2000 ms brings exactly one more.
    driver.AdvanceTime(2000ms);
    EXPECT_EQ(ticks, 2);
}

// The driver refuses whatever a user could not reach: disabled controls, controls on a tab page or
// in a frame not shown, missing names, the wrong kind of input, and rows, items or values out of
// range. A refused action raises no event.
TEST_F(FormsModel, TheDriverReachesOnlyWhatAUserCould) {
    struct Case {
        const char* name;
        std::function<bool()> act;
    };
    // Check2 sits in Frame2, which belongs to tab 1, while tab 0 is showing. List1 and ListView1
    // hold no items yet. VScroll1's maximum is 10.
    const Case cases[] = {
        {"disabled button", [&] { return driver.Click(form, "Command2"); }},
        {"control on a tab page behind", [&] { return driver.Click(form, "Check2"); }},
        {"missing control", [&] { return driver.Click(form, "Nothing"); }},
        {"text into a check box", [&] { return driver.Type(form, "Check1", "x"); }},
        {"row of an empty list", [&] { return driver.SelectRow(form, "ListView1", 1); }},
        {"item past the end", [&] { return driver.Choose(form, "List1", 0); }},
        {"scroll past the range", [&] { return driver.Scroll(form, "VScroll1", 11); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.act());
    }
    EXPECT_TRUE(events.empty());
    // Selecting tab 1 swaps which frame is reachable: Check2 becomes reachable and Check1 does
    // not.
    ASSERT_TRUE(driver.SelectTab(form, "SSTab1", 1));
    EXPECT_TRUE(driver.Click(form, "Check2"));
    EXPECT_FALSE(driver.Click(form, "Check1")) << "tab 0 is behind now";
    form.Get<Control>("Frame2").SetVisible(false);
    EXPECT_FALSE(driver.Click(form, "Check2")) << "its frame is hidden";
}

// ppm_Start is hidden in its row yet pops up by name, because it is a top-level menu. mna01 has a
// parent, so PopupMenu refuses it.
TEST_F(FormsModel, MenusClickWhenEnabledAndPopUpByName) {
    ASSERT_TRUE(form.PopupMenu("ppm_Start"));
    EXPECT_EQ(popups, (Strings{"ppm_Start"}));
    EXPECT_FALSE(form.PopupMenu("mna01")) << "only a top-level menu pops up";
    EXPECT_TRUE(driver.OpenMenuItem(form, "mna01"));
    // mnaSep has the caption "-", and mnaOff belongs to the disabled ppm_Off. Neither click raises
    // anything, so only mna01 is recorded.
    driver.OpenMenuItem(form, "mnaSep");
    driver.OpenMenuItem(form, "mnaOff");
    EXPECT_EQ(events, (Strings{"mna01:Click"})) << "separators and items of a disabled menu do nothing";
    auto& item = form.Get<MenuItem>("mna01");
    item.SetChecked(true);
    EXPECT_TRUE(item.Checked());
}

// PopupMenuOn shows the menu at a given position on another form, and the observer receives that
// form as the anchor. Plain PopupMenu anchors on the menu's own form, and LastPopupAnchor reports
// the most recent anchor.
TEST_F(FormsModel, AMenuPopsUpOnAnotherFormThatLendsItsPlace) {
    const FormDesc strip{.name = "Strip", .caption = "", .rect = {0, 0, 3000, 600}};
    Form& anchor = host.CreateForm(strip);
    ASSERT_TRUE(form.PopupMenuOn("ppm_Start", anchor, {120, 300}));
    ASSERT_TRUE(form.PopupMenu("ppm_Start"));
    EXPECT_EQ(popups, (Strings{"ppm_Start", "ppm_Start"}));
    EXPECT_EQ(anchors, (Strings{"Strip", form.Name()}));
    EXPECT_EQ(form.LastPopupAnchor(), form.Name());
    EXPECT_FALSE(form.PopupMenuOn("mna01", anchor, {0, 0})) << "only a top-level menu pops up";
}

// Setting a tooltip to the text it already has is not told again, so Image1 appears once. Neither
// tooltips nor tab pictures raise user events.
TEST_F(FormsModel, TooltipsAndTabPicturesAreToldOnChangeOnly) {
    auto& image = form.Get<Control>("Image1");
    image.SetToolTipText("Nhấn vào"_vn);
    image.SetToolTipText("Nhấn vào"_vn);
    EXPECT_EQ(image.ToolTipText(), "Nhấn vào"_vn);
    auto& tabs = form.Get<TabControl>("SSTab1");
    // SSTab1's caption gives two tabs, 0 and 1, so tab 2 is refused. Reading a tab that exists
    // without a picture gives a non-null image of width 0; reading one that does not exist gives
    // nullptr.
    EXPECT_TRUE(tabs.SetTabPicture(1, Image{2, 1, {0xFF000000u, 0xFFFFFFFFu}}));
    EXPECT_FALSE(tabs.SetTabPicture(2, Image{})) << "no such tab";
    ASSERT_NE(tabs.TabPicture(1), nullptr);
    EXPECT_EQ(tabs.TabPicture(1)->width, 2);
    EXPECT_EQ(tabs.TabPicture(0)->width, 0) << "a tab without a picture";
    EXPECT_EQ(tabs.TabPicture(5), nullptr);
    EXPECT_EQ(told, (Strings{"Image1", "SSTab1"}));
    EXPECT_TRUE(events.empty());
}

// Get with an unknown name, or with a name of the wrong kind, still returns a usable object whose
// calls succeed. Each such lookup adds a fault, and so does On with an unknown name, which gives
// three faults here.
TEST_F(FormsModel, AMissingNameGivesAStandInAndAFault) {
    auto& ghost = form.Get<CheckBox>("CheckNothing");
    EXPECT_TRUE(ghost.SetValue(1));
    auto& wrongKind = form.Get<ListView>("Check1");
    EXPECT_EQ(wrongKind.ListItemsCount(), 0);
    EXPECT_FALSE(form.On("Nothing", Event::Click, [](const EventArgs&) {}));
    EXPECT_EQ(host.Faults().size(), 3u);
    // The calls on the returned objects reached neither Check1 nor the realiser.
    EXPECT_EQ(form.Get<CheckBox>("Check1").Value(), 0);
    EXPECT_TRUE(told.empty()) << "a stand-in is not told to the realiser";
}

// A host built with nullptr still loads the table. A is declared before its parent F, and a second
// row reuses the name F; each adds one fault.
TEST(FormTable, DuplicateNamesAndLateContainersAreFaults) {
    FormHost host(nullptr);
    const ControlDesc controls[] = {
        {.name = "A", .kind = Kind::Label, .parent = "F"},
        {.name = "F", .kind = Kind::Frame},
        {.name = "F", .kind = Kind::Button},
        {.name = "T", .kind = Kind::Timer, .style = {.interval = 10}},
    };
    Form& form = host.CreateForm({.name = "X", .controls = controls});
    // Of four rows three remain. The name F still finds the first row, the frame, so the duplicate
    // button is the row dropped.
    EXPECT_EQ(form.Controls().size(), 3u);
    EXPECT_EQ(form.FindControl("F")->GetKind(), Kind::Frame);
    EXPECT_EQ(host.Faults().size(), 2u);
}

}  // namespace

namespace {

// The declared font travels with the model: the form's face and size, a control's own face or
// weight where its row names one, and the interface face at 8.25 pt where the form names none.
TEST(FormsFont, ControlsTakeTheFormsFontUnlessTheyNameTheirOwn) {
    // Own names only a face, and Bold only the weight; everything else comes from the form.
    const ControlDesc controls[] = {
        {.name = "Plain", .kind = Kind::Label},
        {.name = "Own", .kind = Kind::Label, .style = {.fontFace = "Tahoma"}},
        {.name = "Bold", .kind = Kind::TabControl, .style = {.bold = true}},
    };
    // centipoints hold hundredths of a point, so 1000 is 10 pt.
    const FormDesc declared{.name = "Declared",
                            .caption = "",
                            .rect = {},
                            .controls = controls,
                            .font = {.face = "MS Sans Serif", .centipoints = 1000}};
    const FormDesc undeclared{.name = "Undeclared", .caption = "", .rect = {}, .controls = controls};
    FormHost host(nullptr);
    struct Case {
        const FormDesc* form;
        std::string_view control;
        std::string_view face;
        int centipoints;
        bool bold;
    };
    // Own keeps its face at the form's size, Bold keeps the form's face in bold, and Plain takes
    // the form's font unchanged. Without a declared font, the interface face applies at 825, that
    // is 8.25 pt.
    const Case cases[] = {
        {&declared, "Plain", "MS Sans Serif", 1000, false},
        {&declared, "Own", "Tahoma", 1000, false},
        {&declared, "Bold", "MS Sans Serif", 1000, true},
        {&undeclared, "Plain", "VK Sans Serif", 825, false},
        {&undeclared, "Own", "Tahoma", 825, false},
        {&undeclared, "Bold", "VK Sans Serif", 825, true},
    };
    // Each form description is created three times. CreateForm returns the form already loaded, so
    // the loop reads three controls of the same two forms.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form->name) + "." + std::string(c.control));
        Form& form = host.CreateForm(*c.form);
        const Font font = form.Get<Control>(c.control).GetFont();
        EXPECT_EQ(font.face, c.face);
        EXPECT_EQ(font.centipoints, c.centipoints);
        EXPECT_EQ(font.bold, c.bold);
    }
    // The form itself reports the fallback font, and none of these lookups or loads adds a fault.
    EXPECT_EQ(host.FindForm("Undeclared")->GetFont(), (Font{"VK Sans Serif", 825, false}));
    EXPECT_TRUE(host.Faults().empty());
}

}  // namespace
