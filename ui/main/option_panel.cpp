/*
 * Connects the option panel's controls to a character's settings through one table of bindings.
 * Each binding names a control, its kind, the record and member it shows, the event that writes
 * back and a conversion. Members are found by name, either in one of the character's records
 * through settings::FindField or among the character's own bytes through a small table of member
 * pointers. ReadBound and WriteBound both go through WithMember, which hands the member to a
 * generic callback as a reference of its real type. Get and Put then convert between that type and
 * a number or a text, and FillControl shows the result in the control, falling back to an empty
 * state.
 */
#include "ui/main/option_panel.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "settings/records.h"

namespace ui::main {

namespace {

using forms::Event;
using forms::Kind;
using R = BoundRecord;
using C = Conversion;

// Short names for the table's event column, so each row of the table stays on one line.
constexpr std::optional<Event> kClick = Event::Click;
constexpr std::optional<Event> kChange = Event::Change;
constexpr std::optional<Event> kNone = std::nullopt;

// Rows 24 and 25 are written but never shown; the role label is shown but written by the role icons.
// TextDanhQuai shows the kill list's name; its own Change handler sets the targeting name instead.
constexpr Binding kBindings[] = {
    {"CheckThayDo", Kind::CheckBox, R::FunctionCls, "chkThayDo", kClick, C::Value, true},
    {"CheckSDitem", Kind::CheckBox, R::FunctionCls, "chksditem", kClick, C::Value, true},
    {"CheckChucNangChinh", Kind::CheckBox, R::FunctionCls, "chkChucnangChinh", kClick, C::Value, true},
    {"ComboChucNangChinh", Kind::ListView, R::FunctionCls, "cbchucnangchinh", kClick, C::ListRow, true},
    {"CheckDanhQuaiGan", Kind::CheckBox, R::FunctionCls, "chkdanhquaingoaithanh", kClick, C::Value, true},
    {"CheckClickNPCgan", Kind::CheckBox, R::SuperMenu, "chkClickNPC2", kClick, C::Value, true},
    {"CheckDanhQuai", Kind::CheckBox, R::FunctionCls, "CheckDanhQuai1", kClick, C::Value, true},
    {"CheckClickNPC", Kind::CheckBox, R::FunctionCls, "CheckDanhQuai2", kClick, C::Value, true},
    {"CheckVutDo", Kind::CheckBox, R::FunctionCls, "chkvutdo", kClick, C::Value, true},
    {"CheckUseitem", Kind::CheckBox, R::FunctionCls, "chkTuSuDungItem", kClick, C::Value, true},
    {"CheckSellItem", Kind::CheckBox, R::FunctionCls, "ChkSellItem", kClick, C::Value, true},
    {"ComboTheoSau", Kind::ComboBox, R::FunctionCls, "cbtheosau", kClick, C::Text, true},
    {"CheckTheoSau", Kind::CheckBox, R::FunctionCls, "chktheosau", kClick, C::Value, true},
    {"Checkautologin", Kind::CheckBox, R::Vabotaikhoan, "tkautologin", kClick, C::Value, true},
    {"TextID", Kind::TextBox, R::Vabotaikhoan, "tkiddangnhap", kChange, C::Text, true},
    {"TextPW", Kind::TextBox, R::Vabotaikhoan, "tkmatkhau", kChange, C::Text, true},
    {"TextPWMa", Kind::TextBox, R::Vabotaikhoan, "tkmaruong", kChange, C::Trimmed, true},
    {"ComboNhanvatNum", Kind::ComboBox, R::Vabotaikhoan, "tknhanvatso", kClick, C::ItemIndex, true},
    {"ComboServer", Kind::ComboBox, R::Vabotaikhoan, "tkserver", kClick, C::ItemIndex, true},
    {"TextDanhQuai", Kind::TextBox, R::Fun2ZK, "cbpkthu", kNone, C::Text, true},
    {"CheckFightNPC", Kind::CheckBox, R::So2game, "chkFightNPC", kClick, C::Value, true},
    {"ComboFIghtNPC", Kind::ComboBox, R::So2game, "cbFightNPC", kClick, C::ItemIndex, true},
    {"LabelChucVu", Kind::Label, R::FunctionCls, "chucvunhanvat", kNone, C::RoleName, true},
    {"Checkmsuper", Kind::CheckBox, R::FunctionCls, "chksupermenu", kClick, C::Value, false},
    {"CheckUseThuoc", Kind::CheckBox, R::FunctionCls, "chkAutoHPMP", kClick, C::Value, false},
};

// The two settings that live in the character itself rather than in one of its records.
struct OwnMember {
    std::string_view name;
    std::uint8_t roster::So2game::*member;
};
// Every entry is a one-byte member, which is why BoundWidth answers 1 for any name found here.
constexpr OwnMember kOwnMembers[] = {
    {"chkFightNPC", &roster::So2game::chkFightNPC},
    {"cbFightNPC", &roster::So2game::cbFightNPC},
};

// Searches the table in order by name and gives nullptr for a name not in it, which WithMember
// turns into false.
std::uint8_t* OwnByte(roster::So2game& c, std::string_view name) {
    for (const auto& m : kOwnMembers) {
        if (m.name == name) {
            return &(c.*m.member);
        }
    }
    return nullptr;
}

// The width reported by BoundWidth is sizeof for an integer type, so a std::uint16_t gives 2. A
// text gives 0, and any other type, such as a settings::Variant member, gives -1.
template <typename T>
int WidthOf() {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<int>(sizeof(T));
    } else if constexpr (std::is_same_v<T, core::GameText>) {
        return 0;
    } else {
        return -1;
    }
}

// Integers of any width widen to std::int64_t. A settings::Variant is visited and its held
// alternative converted by the same rules, so an integer it holds reads as a number. Any other
// type, including an alternative that is neither integer nor text, gives none.
template <typename T>
std::optional<BoundValue> Get(const T& v) {
    if constexpr (std::is_integral_v<T>) {
        return BoundValue(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, core::GameText>) {
        return BoundValue(v);
    } else if constexpr (std::is_same_v<T, settings::Variant>) {
        return std::visit([](const auto& held) { return Get(held); }, v);
    } else {
        return std::nullopt;
    }
}

// Only a value of the matching alternative is stored. A text into an integer member, or a number
// into a text member, gives false and leaves the target as it was.
template <typename T>
bool Put(T& target, const BoundValue& value) {
    if constexpr (std::is_integral_v<T>) {
        const auto* n = std::get_if<std::int64_t>(&value);
        // The check is made in the member's own type: 300 and -1 both fail for a std::uint8_t,
        // since 300 is above 255 and -1 is below 0.
        if (n == nullptr || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max()) {
            return false;  // a number that does not fit is never stored wrapped
        }
        target = static_cast<T>(*n);
        return true;
    } else if constexpr (std::is_same_v<T, core::GameText>) {
        const auto* s = std::get_if<core::GameText>(&value);
        if (s == nullptr) {
            return false;
        }
        target = *s;
        return true;
    } else {
        // Any other member type, a variant included, is never written.
        return false;
    }
}

// Runs `f` on the bound member (as a reference of its own type); false when the name is unknown.
template <typename F>
bool WithMember(roster::So2game& c, const Binding& b, F&& f) {
    // Generic over the record type: the member is looked up by name in that record's field table,
    // and the field's pointer-to-member variant is visited so that f receives the member typed,
    // not as a variant.
    const auto onRecord = [&](auto& record) {
        using Rec = std::remove_reference_t<decltype(record)>;
        const auto* field = settings::FindField<Rec>(b.member);
        if (field == nullptr) {
            return false;
        }
        // Whatever f returns is dropped, so results come back only through what f captures, as
        // ReadBound and WriteBound do.
        std::visit([&](auto ptr) { f(record.*ptr); }, field->member);
        return true;
    };
    switch (b.record) {
        case R::FunctionCls:
            return onRecord(c.FunctionCls());
        case R::SuperMenu:
            return onRecord(c.SuperMenu());
        case R::Vabotaikhoan:
            return onRecord(c.Vabotaikhoan());
        case R::Fun2ZK:
            return onRecord(c.Fun2ZK());
        case R::ClassVuotAi:
            return onRecord(c.ClassVuotAi());
        case R::So2game:
            // The character's own bytes have no field table, so they are found through kOwnMembers
            // instead.
            if (auto* own = OwnByte(c, b.member)) {
                f(*own);
                return true;
            }
            return false;
    }
    // Reached only for a record value outside the enum's named ones.
    return false;
}

// Does the same lookup as WithMember but without an object: std::declval names the member's type
// so WidthOf can size it.
template <typename Rec>
int RecordWidth(std::string_view member) {
    const auto* field = settings::FindField<Rec>(member);
    if (field == nullptr) {
        return -1;
    }
    return std::visit(
        [](auto ptr) {
            using T = std::remove_cvref_t<decltype(std::declval<Rec&>().*ptr)>;
            return WidthOf<T>();
        },
        field->member);
}

}  // namespace

std::span<const Binding> OptionBindings() {
    return kBindings;
}

// Dispatches on the record exactly as WithMember does, so a name that resolves here also reads and
// writes, and a name that fails here fails there too.
int BoundWidth(const Binding& b) {
    switch (b.record) {
        case R::FunctionCls:
            return RecordWidth<settings::FunctionCls>(b.member);
        case R::SuperMenu:
            return RecordWidth<settings::SuperMenu>(b.member);
        case R::Vabotaikhoan:
            return RecordWidth<settings::Vabotaikhoan>(b.member);
        case R::Fun2ZK:
            return RecordWidth<settings::Fun2ZK>(b.member);
        case R::ClassVuotAi:
            return RecordWidth<settings::ClassVuotAi>(b.member);
        case R::So2game:
            for (const auto& m : kOwnMembers) {
                if (m.name == b.member) {
                    return 1;
                }
            }
            return -1;
    }
    return -1;
}

// out stays empty both when the name does not resolve and when Get cannot convert the member, so
// the result alone does not tell the two apart.
std::optional<BoundValue> ReadBound(roster::So2game& c, const Binding& b) {
    std::optional<BoundValue> out;
    WithMember(c, b, [&](auto& member) { out = Get(member); });
    return out;
}

// written stays false when the callback never runs, that is when the name does not resolve;
// otherwise it is Put's answer.
bool WriteBound(roster::So2game& c, const Binding& b, const BoundValue& value) {
    bool written = false;
    WithMember(c, b, [&](auto& member) { written = Put(member, value); });
    return written;
}

namespace {

// A number from a value: as it stands, or from a text of decimal digits (blanks around allowed).
std::optional<std::int64_t> WholeNumber(const std::optional<BoundValue>& value) {
    if (!value) {
        return std::nullopt;
    }
    if (const auto* n = std::get_if<std::int64_t>(&*value)) {
        return *n;
    }
    // The value is not a number, so it must hold the text alternative, and std::get cannot throw
    // here.
    const std::string_view text = std::get<core::GameText>(*value);
    // Only spaces are trimmed; a tab is left for from_chars and makes the parse fail. An empty
    // text or one made only of spaces gives none.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // find_last_not_of cannot be npos here, since position first already holds a non-space. For "
    // 12 ", first is 1 and last is 2, so digits is "12".
    const auto digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::int64_t out = 0;
    // from_chars accepts a leading minus, so "-3" gives -3. A number out of range for std::int64_t
    // sets an error and gives none.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // Trailing characters reject the whole text: "7a" stops at 'a' and gives none rather than 7.
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return out;
}

// The value as text: a text as it stands, a number in decimal.
std::optional<core::GameText> AsText(const std::optional<BoundValue>& value) {
    if (!value) {
        return std::nullopt;
    }
    if (const auto* n = std::get_if<std::int64_t>(&*value)) {
        return core::GameText(std::to_string(*n));
    }
    return std::get<core::GameText>(*value);
}

}  // namespace

void FillControl(forms::Form& form, const Binding& b, const std::optional<BoundValue>& value) {
    // Only a value held as std::int64_t counts here. A text such as "1" leaves number null, so
    // check boxes, sliders, list views and labels show their empty state for it, while combo boxes
    // parse text through WholeNumber.
    const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    switch (b.kind) {
        case forms::Kind::CheckBox: {
            auto& box = form.Get<forms::CheckBox>(b.control);
            // Accepts 0 to 2. Anything else, or a value SetValue refuses, clears the box to 0.
            if (number == nullptr || *number < 0 || *number > 2 || !box.SetValue(static_cast<int>(*number))) {
                box.SetValue(0);
            }
            break;
        }
        case forms::Kind::Slider: {
            auto& slider = form.Get<forms::RangeControl>(b.control);
            if (number == nullptr || *number < slider.Min() || *number > slider.Max() ||
                !slider.SetValue(static_cast<int>(*number))) {
                // A slider falls back to its own minimum rather than to 0, which may lie outside
                // its range.
                slider.SetValue(slider.Min());
            }
            break;
        }
        case forms::Kind::ComboBox: {
            auto& combo = form.Get<forms::ComboBox>(b.control);
            // A Text conversion shows the member's text, or a number in decimal, as the combo's
            // text. If SetText refuses it, no item is selected.
            if (b.conversion == Conversion::Text) {
                const auto text = AsText(value);
                if (!text || !combo.SetText(*text)) {
                    combo.SetListIndex(-1);
                }
                break;
            }
            // Any other conversion treats the value as a 0-based item index. With three items, 2
            // selects the last item and 3 selects none (index -1).
            const auto index = WholeNumber(value);
            if (!index || *index < 0 || *index >= combo.ListCount() ||
                !combo.SetListIndex(static_cast<int>(*index))) {
                combo.SetListIndex(-1);
            }
            break;
        }
        case forms::Kind::ListView: {
            auto& list = form.Get<forms::ListView>(b.control);
            // List rows are 1-based. With five rows, 5 selects the last row, while 0 or 6 fall
            // back to SetSelectedItem(0).
            if (number == nullptr || *number < 1 || *number > list.ListItemsCount() ||
                !list.SetSelectedItem(static_cast<int>(*number))) {
                list.SetSelectedItem(0);
            }
            break;
        }
        case forms::Kind::TextBox:
            // No value shows an empty text, and a number shows in decimal.
            form.Get<forms::TextBox>(b.control).SetText(AsText(value).value_or(core::GameText{}));
            break;
        case forms::Kind::Label:
            // A role held as text, or no value at all, leaves the caption empty instead of showing
            // "Mem".
            form.Get<forms::Control>(b.control).SetCaption(number != nullptr ? RoleName(*number) : "");
            break;
        default:
            break;
    }
}

std::string_view RoleName(std::int64_t role) {
    switch (role) {
        case 4:
            return "Admin";
        case 3:
            return "Smod";
        case 2:
            return "Mod";
        case 5:
            return "MemArea";
        case 1:
            return "Bao Ve";
        default:
            return "Mem";
    }
}

}  // namespace ui::main
