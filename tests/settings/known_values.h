// Records filled with known, distinct values (the golden files hold them), including the extremes
// of each width.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "core/tcvn3.h"
#include "settings/records.h"

namespace settings::testing {

// Every member gets a value that depends on its position, so a member on a wrong line shows.
template <typename R>
void FillKnownValues(R& record) {
    using namespace core::literals;
    int position = 0;
    for (const auto& field : FieldsOf<R>()) {
        ++position;
        const int n =
            field.line != 0 ? field.line + (field.file == SaveFile::Fight ? 100 : 0) : 300 + position;
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, Byte>) {
                    value = static_cast<Byte>(n % 250 + 1);
                } else if constexpr (std::is_same_v<V, Integer>) {
                    value = static_cast<Integer>(n % 2 ? -n * 3 : n * 7);
                } else if constexpr (std::is_same_v<V, Long>) {
                    value = n % 2 ? -n * 100003 : n * 99991;
                } else if constexpr (std::is_same_v<V, String>) {
                    value = std::string("Tên"_vn) + " " + std::to_string(n);
                } else {
                    value = static_cast<Integer>(n);
                }
            },
            field.member);
    }
}

inline void FillKnownValues(FunctionCls& fc, Fun2ZK& f2, PK2new& pk) {
    using namespace core::literals;
    FillKnownValues(fc);
    FillKnownValues(f2);
    FillKnownValues(pk);
    fc.chkChucnangChinh = 1;  // " 1 "
    fc.cbchucnangchinh = -5;  // "-5 "
    fc.timeusehp1.clear();    // an empty line
    fc.txtkhoangcachdanhquai = std::numeric_limits<Long>::min();
    f2.cbpkban = "  Abc ";  // blanks kept on both ends
    f2.listnpcGame1 = std::string("Thợ rèn"_vn) + " ;" + std::string("Dê"_vn);
    f2.numhotro1 = std::numeric_limits<Integer>::min();
    f2.numhotro2 = std::numeric_limits<Integer>::max();
    pk.txtsa1a = std::numeric_limits<Long>::max();
    pk.chkxuongngua = 255;
    pk.chkNMKa01 = 0;
}

}  // namespace settings::testing
