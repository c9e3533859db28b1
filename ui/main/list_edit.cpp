/*
 * Implements the shared name-list edits directly on a forms::ListBox, which holds the only state.
 * ListEntry checks a typed name before it is added. AddIfAbsent appends it once. RemoveSelected
 * and MoveCurrent change the box in place. Entries copies the entries back out in their shown
 * order.
 */
#include "ui/main/list_edit.h"

namespace ui::main {

std::optional<core::GameText> ListEntry(std::string_view name) {
    // Only the separator makes this fail; the trimmed remainder is returned whatever its length.
    if (name.find(';') != std::string_view::npos) {
        return std::nullopt;
    }
    return core::GameText(core::TrimBlanks(name));
}

bool AddIfAbsent(forms::ListBox& box, std::string_view name) {
    for (int i = 0; i < box.ListCount(); ++i) {
        if (box.List(i) == name) {
            return false;
        }
    }
    return box.AddItem(name);
}

bool RemoveSelected(forms::ListBox& box) {
    bool allRemoved = true;
    const int steps = box.ListCount();
    int at = 0;
    // Each removal shifts the next entry down into index `at`, so `at` moves on only past a kept
    // entry or a failed removal. For example, with three entries all selected, three removals at
    // index 0 empty the box. The step count bounds the loop even if a box never shrinks.
    for (int step = 0; step < steps && at < box.ListCount(); ++step) {
        if (!box.Selected(at)) {
            ++at;
        } else if (!box.RemoveItem(at)) {
            allRemoved = false;
            ++at;  // a failed removal would otherwise be met again at the same place forever
        }
    }
    return allRemoved;
}

bool MoveCurrent(forms::ListBox& box, int step) {
    const int from = box.ListIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= box.ListCount() || (step != 1 && step != -1)) {
        return false;
    }
    const auto moving = box.List(from);
    const auto other = box.List(to);
    const bool movingSelected = box.Selected(from);
    const bool otherSelected = box.Selected(to);
    // The two texts are read before either write, so the exchange needs no temporary slot in the
    // box.
    if (!box.SetList(to, moving) || !box.SetList(from, other)) {
        return false;
    }
    if (box.MultiSelect()) {
        box.SetSelected(to, movingSelected);
        box.SetSelected(from, otherSelected);
    }
    return box.SetListIndex(to);
}

std::vector<core::GameText> Entries(const forms::ListBox& box) {
    std::vector<core::GameText> entries;
    entries.reserve(static_cast<std::size_t>(box.ListCount()));
    for (int i = 0; i < box.ListCount(); ++i) {
        entries.push_back(box.List(i));
    }
    return entries;
}

}  // namespace ui::main
