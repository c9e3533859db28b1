// The fight dialog's bound controls as the user meets them, typed out row by row: control, record,
// member, how the control shows it, the event that stores it, whether the filler shows it, and the
// member itself reached straight through the character, so a test never asks the dialog's own
// table where a value lives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "roster/so2game.h"
#include "ui/dialogs/pknew_bindings.h"
#include "ui/forms/types.h"

namespace dialogs_test {

// A bound member: a Byte, an Integer or a Long of one of the character's records.
using MemberRef = std::variant<std::uint8_t*, std::int16_t*, std::int32_t*>;
using MemberOf = MemberRef (*)(roster::So2game&);

// Whichever pointer the variant holds is widened to int64, so one comparison serves byte, 16-bit
// and 32-bit members alike. A uint8_t holding 255 reads as 255, not -1.
inline std::int64_t GetMember(MemberRef r) {
    return std::visit([](auto* p) { return static_cast<std::int64_t>(*p); }, r);
}
// The value is narrowed to the member's own type with static_cast. For a uint8_t member a value
// out of range wraps, so 300 is stored as 44. Callers use small values such as 0, 1, 3, 17, or
// -4321 for numbers.
inline void SetMember(MemberRef r, std::int64_t v) {
    std::visit([&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(v); }, r);
}

// Each row mirrors one of the dialog's bindings field by field, plus ref, which reaches the member
// directly through the character's record accessor and never through the dialog's own lookup.
struct FightRow {
    const char* control;
    // The record named in the table row, for example Fun2ZK, FunctionCls or PK2new, whose accessor
    // ref calls.
    ui::dialogs::Rec record;
    // The member's name as text, made by stringizing in the macro, so it always names the same
    // field that ref reaches.
    const char* member;
    // Check, Number, List or ShowOnly. Tests use it to pick the expected control kind and a value
    // the control can show.
    ui::dialogs::Family family;
    std::optional<ui::forms::Event> event;  // none: the control only shows its member
    // This is false only in the last row, ComboPhaoRucRo: the filler never shows that control.
    bool filled;
    // The macro's lambda captures nothing, so it converts to this plain function pointer.
    MemberOf ref;
};

// In the table, Check and List rows are stored on Click and Number rows on Change. ShowOnly rows
// have no event.
inline constexpr auto kClick = ui::forms::Event::Click;
inline constexpr auto kChange = ui::forms::Event::Change;

// The record and member are written once and used twice: as the enum value and stringized name of
// the row, and as the access chain inside the lambda. A misspelt member therefore fails to compile
// instead of reaching some other field.
#define QUORLIN_FIGHT_ROW(control, rec, member, family, event, filled)                       \
    FightRow {                                                                               \
        control, ui::dialogs::Rec::rec, #member, ui::dialogs::Family::family, event, filled, \
            [](roster::So2game& c) -> MemberRef { return &c.rec().member; }                  \
    }

// In the filler's order, then the one bound control it does not show.
inline const FightRow kFightRows[] = {
    QUORLIN_FIGHT_ROW("Checkhotro1", Fun2ZK, chknhanhotro1, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro2", Fun2ZK, chknhanhotro2, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro3", Fun2ZK, chknhanhotro3, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro4", Fun2ZK, chknhanhotro4, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro5", Fun2ZK, chknhanhotro5, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro6", Fun2ZK, chknhanhotro6, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro7", Fun2ZK, chknhanhotro7, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro8", Fun2ZK, chknhanhotro8, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro9", Fun2ZK, chknhanhotro9, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro10", Fun2ZK, chknhanhotro10, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro11", Fun2ZK, chknhanhotro11, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro12", Fun2ZK, chknhanhotro12, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro13", Fun2ZK, chknhanhotro13, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro14", Fun2ZK, chknhanhotro14, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro15", Fun2ZK, chknhanhotro15, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Checkhotro16", Fun2ZK, chknhanhotro16, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai1", FunctionCls, CheckDanhQuai1, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai2", FunctionCls, CheckDanhQuai2, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai3", FunctionCls, CheckDanhQuai3, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai4", FunctionCls, CheckDanhQuai4, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai5", FunctionCls, CheckDanhQuai5, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckDanhQuai6", FunctionCls, CheckDanhQuai6, Check, kClick, true),
    QUORLIN_FIGHT_ROW("ComboTypePK", FunctionCls, comboAutoPK, List, kClick, true),
    QUORLIN_FIGHT_ROW("khoangcachchukey", Fun2ZK, khoangcachchukey, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textbuffhaudoanh1", Fun2ZK, nmktxthaudoanh1, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textbuffhaudoanh2", Fun2ZK, nmktxthaudoanh2, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textbuffhaudoanh3", Fun2ZK, nmktxthaudoanh3, Number, kChange, true),
    QUORLIN_FIGHT_ROW("TextdanhquaiA1", Fun2ZK, txtdanhquaiA1, Number, kChange, true),
    QUORLIN_FIGHT_ROW("TextdanhquaiA2", Fun2ZK, txtdanhquaiA2, Number, kChange, true),
    QUORLIN_FIGHT_ROW("TextdanhquaiB1", Fun2ZK, txtdanhquaiB1, Number, kChange, true),
    QUORLIN_FIGHT_ROW("TextdanhquaiB2", Fun2ZK, txtdanhquaiB2, Number, kChange, true),
    QUORLIN_FIGHT_ROW("numnhanhotro9", Fun2ZK, numhotro1, Number, kChange, true),
    QUORLIN_FIGHT_ROW("numnhanhotro10", Fun2ZK, numhotro2, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Combonhanhotro1", Fun2ZK, cbnhanhotrozk, List, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa", PK2new, chksa, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa1", PK2new, chksa1, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa2", PK2new, chksa2, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa3", PK2new, chksa3, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa4", PK2new, chksa4, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSa5", PK2new, chksa5, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb", PK2new, chksb, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb1", PK2new, chksb1, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb2", PK2new, chksb2, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb3", PK2new, chksb3, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb4", PK2new, chksb4, Check, kClick, true),
    QUORLIN_FIGHT_ROW("CheckSb5", PK2new, chksb5, Check, kClick, true),
    QUORLIN_FIGHT_ROW("Textsa1a", PK2new, txtsa1a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa1b", PK2new, txtsa1b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa1c", PK2new, txtsa1c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa1d", PK2new, txtsa1d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa2a", PK2new, txtsa2a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa2b", PK2new, txtsa2b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa2c", PK2new, txtsa2c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa2d", PK2new, txtsa2d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa3a", PK2new, txtsa3a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa3b", PK2new, txtsa3b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa3c", PK2new, txtsa3c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa3d", PK2new, txtsa3d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa4a", PK2new, txtsa4a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa4b", PK2new, txtsa4b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa4c", PK2new, txtsa4c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa4d", PK2new, txtsa4d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa5a", PK2new, txtsa5a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa5b", PK2new, txtsa5b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa5c", PK2new, txtsa5c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsa5d", PK2new, txtsa5d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb1a", PK2new, txtsb1a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb1b", PK2new, txtsb1b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb1c", PK2new, txtsb1c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb1d", PK2new, txtsb1d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb2a", PK2new, txtsb2a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb2b", PK2new, txtsb2b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb2c", PK2new, txtsb2c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb2d", PK2new, txtsb2d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb3a", PK2new, txtsb3a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb3b", PK2new, txtsb3b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb3c", PK2new, txtsb3c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb3d", PK2new, txtsb3d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb4a", PK2new, txtsb4a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb4b", PK2new, txtsb4b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb4c", PK2new, txtsb4c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb4d", PK2new, txtsb4d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb5a", PK2new, txtsb5a, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb5b", PK2new, txtsb5b, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb5c", PK2new, txtsb5c, Number, kChange, true),
    QUORLIN_FIGHT_ROW("Textsb5d", PK2new, txtsb5d, Number, kChange, true),
    QUORLIN_FIGHT_ROW("CheckXuongngua", PK2new, chkxuongngua, ShowOnly, std::nullopt, true),
    QUORLIN_FIGHT_ROW("CheckNMKa01", PK2new, chkNMKa01, ShowOnly, std::nullopt, true),
    QUORLIN_FIGHT_ROW("ComboPhaoRucRo", Fun2ZK, intquaiDH, List, kClick, false),
};

#undef QUORLIN_FIGHT_ROW

// A linear scan that compares string_view with the C string, so the match is exact and
// case-sensitive. It returns nullptr when no row has that control name.
inline const FightRow* FindFightRow(std::string_view control) {
    for (const FightRow& r : kFightRows) {
        if (control == r.control) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace dialogs_test
