/*
 * Answers the dialogs' shared questions from the main window's ListView1: how many rows it has,
 * which row is selected, which character sits in that row, and where a dialog should stand. When
 * the main window has no ListView1, every answer falls back to no rows and no selection.
 */
#include "ui/dialogs/dialog_context.h"

#include <algorithm>

#include "core/checked.h"

namespace ui::dialogs {

namespace {

forms::ListView* MainList(const DialogContext& ctx) {
    return ctx.dravik.Find<forms::ListView>("ListView1");
}

}  // namespace

int MainListRows(const DialogContext& ctx) {
    const forms::ListView* list = MainList(ctx);
    return list != nullptr ? list->ListItemsCount() : 0;
}

int MainListSelectedRow(const DialogContext& ctx) {
    const forms::ListView* list = MainList(ctx);
    return list != nullptr ? list->SelectedItem() : 0;
}

std::shared_ptr<roster::So2game> SelectedCharacter(const DialogContext& ctx) {
    if (MainListRows(ctx) < 1) {
        return nullptr;
    }
    // The row is taken as a 16-bit index, as every handler of the dialogs takes it.
    const auto row = core::Narrow<std::int16_t>(MainListSelectedRow(ctx));
    if (!row || *row < 1) {
        return nullptr;
    }
    return ctx.list.Item(*row);
}

// For example, a screen 19200 wide, a main window 6000 wide and a dialog 9585 wide give 3615. A
// result below zero is held at 0.
int LeftOfMainWindow(const DialogContext& ctx, int dialogWidth) {
    return std::max(0, ctx.host.Screen().widthTwips - ctx.dravik.Width() - dialogWidth);
}

}  // namespace ui::dialogs
