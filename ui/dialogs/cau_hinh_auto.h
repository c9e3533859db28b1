// CauHinhAuto, the auto configuration dialog: which columns of the main list are wide and which
// cells its refresh keeps writing (display switches in BangCauHinh), three recovery options set
// on several characters at once, and a bulk load of their settings files.
#pragma once

#include <vector>

#include "ui/dialogs/dialog_context.h"
#include "ui/forms/form.h"

namespace ui::dialogs {

// The description table of the window: a frameless window with its own title band.
const forms::FormDesc& CauHinhAutoDesc();

// One display switch: the column it sizes on "Update" and its width when on.
struct WidthRule {
    int row;     // BangCauHinh (7, row)
    int column;  // main-list column, from 1
    int widthOn;
};
// In the order "Update" applies them.
inline constexpr WidthRule kUpdateWidths[] = {{4, 3, 435}, {1, 6, 840},    {3, 5, 840},
                                              {2, 4, 840}, {7, 7, 850},    {5, 8, 850},
                                              {8, 9, 300}, {11, 10, 1440}, {12, 11, 900}};

class CauHinhAuto {
  public:
    explicit CauHinhAuto(DialogContext& ctx) : m_ctx(ctx) {}
    CauHinhAuto(const CauHinhAuto&) = delete;
    CauHinhAuto& operator=(const CauHinhAuto&) = delete;

    forms::Form* Form() const { return m_form; }

    // The menu items "Cau Hinh Chi Tiet" and "Cau Hinh Hien Thi": the first use creates and loads
    // the window; then each use shows it when hidden and hides it when shown.
    void Switch();

    void UniButton3_Click();  // "Update"
    void Command7_Click();    // "Thit lap ND"
    void UniButton2_Click();  // "Thuc Hien"
    void Unibutton5_Click();  // "Load"
    void Image1_Click();
    // F9 to the windows of the rows whose check mark is clear (nothing calls it).
    void GuiF9NhanVat();

    // The 1-based rows the bulk buttons act on, by combokieudang's choice.
    std::vector<int> ChosenRows() const;

  private:
    void Form_Load();

    DialogContext& m_ctx;
    forms::Form* m_form = nullptr;
};

}  // namespace ui::dialogs
