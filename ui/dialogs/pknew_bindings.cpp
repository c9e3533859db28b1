/*
 * Builds the table that ties each PKNEW control to a named member of one of three settings
 * records, and reads or writes such members by name. MakeBindings sets out the rows in the
 * filler's order, and PKNEWBindings keeps them in a static built on first use. FindBinding scans
 * that table by control name. ReadMember and WriteMember pick the record from the row's Rec and
 * pass it to the Read and Write templates. Those templates look the member up through
 * settings::FindField and visit its member pointer, dealing only with integral members.
 */
#include "ui/dialogs/pknew_bindings.h"

#include <type_traits>
#include <vector>

#include "core/checked.h"
#include "settings/records.h"

namespace ui::dialogs {

namespace {

// The rows come out in this order, 89 in all: 16 hotro boxes, 6 DanhQuai boxes, ComboTypePK, the
// distance box, 3 haudoanh boxes, 4 danhquai boxes, 2 hotro numbers, the hotro list, 12 skill
// check boxes, 40 skill cells, 2 show-only boxes, and last the one unfilled list.
std::vector<Binding> MakeBindings() {
    std::vector<Binding> b;
    auto add = [&](std::string control, Rec rec, std::string member, Family family, bool filled = true) {
        b.push_back({std::move(control), rec, std::move(member), family, filled});
    };
    // The control and member names differ here: Checkhotro5 is bound to chknhanhotro5.
    for (int k = 1; k <= 16; ++k) {
        add("Checkhotro" + std::to_string(k), Rec::Fun2ZK, "chknhanhotro" + std::to_string(k), Family::Check);
    }
    for (int k = 1; k <= 6; ++k) {
        // For these rows the control and the member share one name.
        const std::string name = "CheckDanhQuai" + std::to_string(k);
        add(name, Rec::FunctionCls, name, Family::Check);
    }
    add("ComboTypePK", Rec::FunctionCls, "comboAutoPK", Family::List);
    add("khoangcachchukey", Rec::Fun2ZK, "khoangcachchukey", Family::Number);
    for (int k = 1; k <= 3; ++k) {
        add("Textbuffhaudoanh" + std::to_string(k), Rec::Fun2ZK, "nmktxthaudoanh" + std::to_string(k),
            Family::Number);
    }
    for (const char* suffix : {"A1", "A2", "B1", "B2"}) {
        add(std::string("Textdanhquai") + suffix, Rec::Fun2ZK, std::string("txtdanhquai") + suffix,
            Family::Number);
    }
    add("numnhanhotro9", Rec::Fun2ZK, "numhotro1", Family::Number);
    add("numnhanhotro10", Rec::Fun2ZK, "numhotro2", Family::Number);
    add("Combonhanhotro1", Rec::Fun2ZK, "cbnhanhotrozk", Family::List);
    // For table 'a' this gives CheckSa → chksa, then CheckSa1..CheckSa5 → chksa1..chksa5, and the
    // same again for 'b'.
    for (const char table : {'a', 'b'}) {
        const std::string box = std::string("CheckS") + table;
        const std::string member = std::string("chks") + table;
        add(box, Rec::PK2new, member, Family::Check);
        for (int row = 1; row <= 5; ++row) {
            add(box + std::to_string(row), Rec::PK2new, member + std::to_string(row), Family::Check);
        }
    }
    for (const char table : {'a', 'b'}) {
        for (int row = 1; row <= 5; ++row) {
            for (const char column : {'a', 'b', 'c', 'd'}) {
                // Table 'b', row 3, column 'c' gives the cell "b3c", so Textsb3c is bound to
                // txtsb3c; 2 tables × 5 rows × 4 columns make 40 rows.
                const std::string cell = std::string(1, table) + std::to_string(row) + column;
                add("Texts" + cell, Rec::PK2new, "txts" + cell, Family::Number);
            }
        }
    }
    add("CheckXuongngua", Rec::PK2new, "chkxuongngua", Family::ShowOnly);
    add("CheckNMKa01", Rec::PK2new, "chkNMKa01", Family::ShowOnly);
    // Passing filled = false keeps this row out of what the filler shows, while FindBinding can
    // still find it for its handler.
    add("ComboPhaoRucRo", Rec::Fun2ZK, "intquaiDH", Family::List, /*filled=*/false);
    return b;
}

template <typename R>
std::optional<std::int64_t> Read(R& record, std::string_view member) {
    const settings::Field<R>* field = settings::FindField<R>(member);
    // A member name the record does not know reads as nothing, not as zero.
    if (field == nullptr) {
        return std::nullopt;
    }
    return std::visit(
        [&](auto ptr) -> std::optional<std::int64_t> {
            using T = std::remove_cvref_t<decltype(record.*ptr)>;
            // if constexpr means the cast is only compiled for integral members, so a non-number
            // member also reads as nothing.
            if constexpr (std::is_integral_v<T>) {
                return static_cast<std::int64_t>(record.*ptr);
            } else {
                return std::nullopt;
            }
        },
        field->member);
}

template <typename R>
bool Write(R& record, std::string_view member, std::int64_t value) {
    const settings::Field<R>* field = settings::FindField<R>(member);
    if (field == nullptr) {
        return false;
    }
    return std::visit(
        [&](auto ptr) {
            using T = std::remove_cvref_t<decltype(record.*ptr)>;
            if constexpr (std::is_integral_v<T>) {
                // The 64-bit value is stored only when core::Narrow yields a value of the member's
                // own type; otherwise the record stays untouched and false is returned.
                if (const auto narrow = core::Narrow<T>(value)) {
                    record.*ptr = *narrow;
                    return true;
                }
            }
            return false;
        },
        field->member);
}

}  // namespace

std::span<const Binding> PKNEWBindings() {
    // The function-local static is built once, on the first call, and the returned span points
    // into it for the rest of the program.
    static const std::vector<Binding> kBindings = MakeBindings();
    return kBindings;
}

const Binding* FindBinding(std::string_view control) {
    // A linear scan that returns the first row whose control name matches, or null.
    for (const Binding& b : PKNEWBindings()) {
        if (b.control == control) {
            return &b;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> ReadMember(roster::So2game& character, const Binding& binding) {
    switch (binding.record) {
        case Rec::FunctionCls:
            return Read(character.FunctionCls(), binding.member);
        case Rec::Fun2ZK:
            return Read(character.Fun2ZK(), binding.member);
        case Rec::PK2new:
            return Read(character.PK2new(), binding.member);
    }
    // Reached only when the row's Rec holds a value other than the three listed.
    return std::nullopt;
}

bool WriteMember(roster::So2game& character, const Binding& binding, std::int64_t value) {
    switch (binding.record) {
        case Rec::FunctionCls:
            return Write(character.FunctionCls(), binding.member, value);
        case Rec::Fun2ZK:
            return Write(character.Fun2ZK(), binding.member, value);
        case Rec::PK2new:
            return Write(character.PK2new(), binding.member, value);
    }
    return false;
}

}  // namespace ui::dialogs
