// PKNEW, the fight dialog "Cau hinh Fight" (Quorlin2020 only): its layout, its load, the menu
// item's show-or-hide with the filler, "Save", the fight-mode chooser, the option handlers and the
// skill capture. Every edit goes into the character selected in the main list at that moment.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/platform.h"
#include "ui/dialogs/dialog_context.h"
#include "ui/forms/form.h"

namespace ui::dialogs {

// The description table of the window: every control in its container, in twips.
const forms::FormDesc& PKNEWDesc();

// A capture picture and the skill-table row it fills: table 'a' or 'b', row 1 to 5.
struct CapturePicture {
    std::string_view picture;
    char table;
    int row;
};
// The ten capture pictures, table A's rows 1 to 5, then table B's.
std::span<const CapturePicture> CapturePictures();

class PKNEW {
  public:
    explicit PKNEW(DialogContext& ctx) : m_ctx(ctx) {}
    PKNEW(const PKNEW&) = delete;
    PKNEW& operator=(const PKNEW&) = delete;

    // The window once loaded; null before the first opening.
    forms::Form* Form() const { return m_form; }

    // The menu item "Tuy Chon Fight": with at least one row in the main list, loads the window the
    // first time, shows it when hidden and hides it when shown, then fills it from the selected row.
    void Switch();

    // Shows the character at the 1-based roster position in the controls; only while the window
    // is shown, with every handler held off, so nothing is written back. With no character there
    // the controls show nothing and the mode's description and panel are as at load. Hwnd and hpro
    // are unused.
    void HienThiCaiDatPK(std::int64_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro);

    // "Save": both settings files of the selected character, then the balloon.
    void Command3_Click();
    void Image10_Click();
    // The fight-mode list's choice: stores it in the selected character, then shows the mode.
    void ComboTypePK_Click();
    // What choosing a mode shows: its description in Label2, the rear-camp panel shown or hidden.
    void ShowFightMode(int index);

    // The option handlers, one per family of the binding table: a check box's state, a list's
    // chosen position, a number box's number, each stored at once in the selected character's
    // member. A value that does not fit the member, or a list with nothing chosen, stores nothing.
    void Check_Click(std::string_view control);
    void List_Click(std::string_view control);
    void Number_Change(std::string_view control);
    // A capture picture: the skill on the game's right slot of the selected character's client
    // goes into its row's id and level boxes, and through them into the character.
    void Capture_Click(std::string_view picture);

    // Routines that no control of the window starts: the window has no NPC lists, name box,
    // position label or controls of their own, so the caller hands in the ones each uses. Each acts
    // on the selected character and does nothing at all while no row is selected.
    // The character's position and map into Fun2ZK.txttoadoX/txttoadoy/txtmap, and as "x/y - map"
    // into the label.
    void LayToaDo(forms::Control& positionLabel);
    // NPC list k (1 or 2) into Fun2ZK.listnpcGame1 or listnpcGame2, each entry followed by " ;";
    // an empty list leaves the member as it is.
    void CapNhatDanhSachNPC(int k, const forms::ListBox& list);
    // The name box's text added to the list unless the list holds it already, then the list stored.
    void ThemNPCDanhSach1(const forms::TextBox& nameBox, forms::ListBox& list1);
    void ThemNPCDanhSach2(const forms::TextBox& nameBox, forms::ListBox& list2);
    // The list's selected entries removed, then the list stored.
    void XoaNPCDanhSach1(forms::ListBox& list1);
    void XoaNPCDanhSach2(forms::ListBox& list2);
    // Fun2ZK.chkpknew1 .. chkpknew4 (n = 1..4) from a check box's state, and Fun2ZK.cbpkban and
    // cbpkthu from a list's text.
    void chkpknew_Click(int n, const forms::CheckBox& box);
    void cbpkban_Click(const forms::ComboBox& box);
    void cbpkthu_Click(const forms::ComboBox& box);

  private:
    void Form_Load();
    void ThemNPCDanhSach(int k, const forms::TextBox& nameBox, forms::ListBox& list);
    void XoaNPCDanhSach(int k, forms::ListBox& list);
    void BindHandlers(forms::Form& form);
    void ShowNoCharacter();
    // Puts a number's text into a box; the box's member takes it even when the text was there.
    void PutNumber(std::string_view control, std::int64_t value);

    DialogContext& m_ctx;
    forms::Form* m_form = nullptr;
};

}  // namespace ui::dialogs
