// The edits the main window's name lists share (the login list and the two monster lists): add a
// name once, remove the selected entries, move the current entry, and the entries as the list
// string is rebuilt from them. Names compare exactly: letter case counts, nothing is trimmed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/game_text.h"
#include "ui/forms/controls.h"

namespace ui::main {

// The name as the list's readers will give it back, blanks at its ends removed; nothing when it
// holds the list separator ";", which would make it come back as two entries.
std::optional<core::GameText> ListEntry(std::string_view name);

// Appends `name` unless an entry equals it; true when it was appended.
bool AddIfAbsent(forms::ListBox& box, std::string_view name);

// Removes every selected entry, keeping the others in order. A removal that fails steps on, and
// the walk never takes more steps than the box had entries. False when a removal failed.
bool RemoveSelected(forms::ListBox& box);

// Moves the current entry one place up (-1) or down (+1), its selection with it, and keeps it the
// current entry, so repeated clicks move the same name. False, changing nothing, at either end,
// with no current entry, or when an exchange fails.
bool MoveCurrent(forms::ListBox& box, int step);

// The entries in list order, as the box shows them.
std::vector<core::GameText> Entries(const forms::ListBox& box);

}  // namespace ui::main
