// What the roster, the character ticks and the automations read and write of the main window.
// The main window implements it over its forms; tests may use a small fake.
#pragma once

#include <string>
#include <string_view>

namespace roster {

class MainWindowServices {
  public:
    virtual ~MainWindowServices() = default;

    // ListView1, the character list: row k shows roster record k. Rows and sub-items are 1-based;
    // sub-item 1 is the name column. Reads outside the list give "", writes there do nothing.
    virtual int ListView1RowCount() = 0;
    virtual void ListView1AddRow() = 0;  // a row with an empty item text at the end
    virtual void ListView1RemoveRow(int row) = 0;
    virtual std::string ListView1SubItem(int row, int subItem) = 0;
    virtual void ListView1SetSubItem(int row, int subItem, std::string_view text) = 0;
    virtual int ListView1SelectedRow() = 0;  // 0 when none is selected

    // The shared controls the automation tick and the follow and walk routines read.
    virtual int CheckCachdichuyenValue() = 0;      // 0 unticked, 1 ticked
    virtual int ComboCachdichuyenListIndex() = 0;  // 0..7, -1 when nothing is chosen
    virtual int Checktheosauchu1Value() = 0;
    virtual int ListDanhsachquai1ListCount() = 0;
    virtual int ListDanhsachquai1ListIndex() = 0;              // -1 when nothing is selected
    virtual std::string ListDanhsachquai1List(int index) = 0;  // "" outside the list
};

}  // namespace roster
