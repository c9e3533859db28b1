// Which settings member each control of the fight dialog shows and edits, as data: the filler
// walks the rows in order, the option handlers find their control's row.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "roster/so2game.h"

namespace ui::dialogs {

enum class Rec : std::uint8_t { FunctionCls, Fun2ZK, PK2new };
// How a control shows its member: check state, list position, decimal text, or a check box that
// only shows its member.
enum class Family : std::uint8_t { Check, List, Number, ShowOnly };

struct Binding {
    std::string control;  // a control of PKNEW
    Rec record;
    std::string member;  // the field's name in the record
    Family family;
    bool filled = true;  // shown by the filler
};

// The filler's rows in their order, then the one bound control it does not show (ComboPhaoRucRo).
std::span<const Binding> PKNEWBindings();
// The row of a control, or null.
const Binding* FindBinding(std::string_view control);

// The member's value, whatever its width; nothing when the member is not a number.
std::optional<std::int64_t> ReadMember(roster::So2game& character, const Binding& binding);
// Stores a value in the member when it fits the member's width; false (nothing stored) otherwise.
bool WriteMember(roster::So2game& character, const Binding& binding, std::int64_t value);

}  // namespace ui::dialogs
