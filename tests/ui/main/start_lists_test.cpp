// The lists the start-up fills: the order in which the main-function list takes its entries and
// colours and the four drop-down lists their entries and first choice, and the function list's
// column headers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/sim_program.h"
#include "core/tcvn3.h"
#include "ui/forms/controls.h"

namespace {

using Strings = std::vector<std::string>;

// The drop-downs whose item and choice changes the log keeps; their order here does not matter,
// since lines are written in the order the changes arrive.
const char* const kDropDowns[] = {"ComboCachdichuyen", "ComboNhanvatNum", "ComboServer", "ComboFIghtNPC"};

// What the start-up does to the five lists, in order.
class ListLog final : public ui::forms::FormObserver {
  public:
    void FormCreated(ui::forms::Form&) override {}
    void FormChanged(ui::forms::Form&, ui::forms::What) override {}
    // Changes on forms other than Dravik are dropped; the function list logs rows added, row
    // colours and selections, the four drop-downs log items added and the chosen index, and every
    // other control is ignored.
    void ControlChanged(ui::forms::Control& c, const ui::forms::Change& change) override {
        using ui::forms::What;
        if (c.Owner().Name() != "Dravik") {
            return;
        }
        if (c.Name() == "ComboChucNangChinh") {
            if (change.what == What::RowAdded) {
                lines.push_back("add " + std::to_string(change.index));
            } else if (change.what == What::RowColor) {
                lines.push_back("colour " + std::to_string(change.index));
            } else if (change.what == What::SelectedRow) {
                // A selection line carries the list's selected item at that moment rather than the
                // change's index.
                lines.push_back("select " +
                                std::to_string(static_cast<ui::forms::ListView&>(c).SelectedItem()));
            }
            return;
        }
        for (const char* name : kDropDowns) {
            if (c.Name() != name) {
                continue;
            }
            if (change.what == What::ItemAdded) {
                lines.push_back(c.Name() + " item " + std::to_string(change.index));
            } else if (change.what == What::ListIndex) {
                lines.push_back(c.Name() + " chosen " +
                                std::to_string(static_cast<ui::forms::ComboBox&>(c).ListIndex()));
            }
        }
    }
    void PopupRequested(ui::forms::Form&,
                        ui::forms::MenuItem&,
                        std::optional<std::pair<int, int>>,
                        const ui::forms::Form&) override {}
    Strings lines;
};

TEST(StartListOrder, EntriesAndColoursThenTheFirstEntryThenEachDropDownInTurn) {
    platform::sim::SimDesktop desk;
    app::SimProgram program{desk, builds::Edition2020()};
    ListLog log;
    // The observer is attached only around Start, so the log holds the start-up alone, and it is
    // detached afterwards because log is destroyed before program.
    program.host.SetObserver(&log);
    program.Start();
    program.host.SetObserver(nullptr);

    // The coloured entries; 43's colour comes only after the last entry is in.
    std::set<int> coloured = {2,  3,  4,  5,  6,  19, 21, 42, 43, 7,  8,  9,
                              10, 37, 11, 12, 14, 15, 16, 17, 18, 20, 35, 36};
    Strings expected;
    // Entries 1 to 44 are added in turn, each coloured straight after its add when it is in the
    // set, except 43: the log runs add 43, add 44, colour 43, then select 1.
    for (int k = 1; k <= 44; ++k) {
        expected.push_back("add " + std::to_string(k));
        if (coloured.contains(k) && k != 43) {
            expected.push_back("colour " + std::to_string(k));
        }
    }
    expected.push_back("colour 43");
    expected.push_back("select 1");
    const std::pair<const char*, int> dropDowns[] = {
        {"ComboCachdichuyen", 8}, {"ComboNhanvatNum", 3}, {"ComboServer", 3}, {"ComboFIghtNPC", 3}};
    // Each drop-down then gets its items numbered from 0 and is set to entry 0 before the next one
    // starts, ComboCachdichuyen with 8 items and the others with 3.
    for (const auto& [name, entries] : dropDowns) {
        for (int i = 0; i < entries; ++i) {
            expected.push_back(std::string(name) + " item " + std::to_string(i));
        }
        expected.push_back(std::string(name) + " chosen 0");
    }
    EXPECT_EQ(log.lines, expected);
}

TEST(StartListOrder, TheFunctionListHasItsThreeColumnHeaders) {
    platform::sim::SimDesktop desk;
    app::SimProgram program{desk, builds::Edition2020()};
    program.Start();
    auto& functions = program.window.Form().Get<ui::forms::ListView>("ComboChucNangChinh");
    ASSERT_EQ(functions.ColumnCount(), 3);
    const char* const headers[] = {"Ten Hoat Dong", "Nhân vật", "Sinh lực"};
    // Column numbers start at 1; the headers are written in UTF-8 and turned into the list's TCVN3
    // text by FromUtf8 before comparing.
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(std::optional<std::string>(functions.ColumnCaption(column)),
                  core::tcvn3::FromUtf8(headers[column - 1]))
            << column;
    }
}

}  // namespace
