// Dravik, the main window: the character list and the controls the roster, the character ticks
// and the automations read, as a form of our forms toolkit. It serves the roster through
// roster::MainWindowServices.
#pragma once

#include <string>

#include "roster/main_window.h"
#include "roster/so2game_list.h"
#include "ui/forms/form.h"

namespace ui::main {

// The 17 columns of ListView1: the check column, then sub-items 1..16.
inline constexpr int kListView1Columns = 17;

class Dravik final : public roster::MainWindowServices {
  public:
    // Builds the form on `host`; handlers reach characters through `roster` and the context.
    Dravik(forms::FormHost& host, roster::RosterContext& context);
    Dravik(const Dravik&) = delete;
    Dravik& operator=(const Dravik&) = delete;

    // Binds the roster once it exists (the roster needs this window first).
    void SetRoster(roster::So2gameList* roster) { m_roster = roster; }

    forms::Form& Form() { return m_form; }
    forms::ListView& ListView1() { return m_form.Get<forms::ListView>("ListView1"); }

    // --- roster::MainWindowServices ---
    int ListView1RowCount() override;
    void ListView1AddRow() override;
    void ListView1RemoveRow(int row) override;
    std::string ListView1SubItem(int row, int subItem) override;
    void ListView1SetSubItem(int row, int subItem, std::string_view text) override;
    int ListView1SelectedRow() override;
    int CheckCachdichuyenValue() override;
    int ComboCachdichuyenListIndex() override;
    int Checktheosauchu1Value() override;
    int ListDanhsachquai1ListCount() override;
    int ListDanhsachquai1ListIndex() override;
    std::string ListDanhsachquai1List(int index) override;

  private:
    std::shared_ptr<roster::So2game> Selected();
    void Attach();

    forms::Form& m_form;
    roster::RosterContext& m_ctx;
    roster::So2gameList* m_roster = nullptr;
};

}  // namespace ui::main
