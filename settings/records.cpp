// The field tables of the settings records, built from the same member lists as the records.
#include "settings/records.h"

namespace settings {

// The record is created only when none is held, so repeated calls return the same object until
// SetFun2ZK replaces it. The return type is written settings::Fun2ZK because inside the class the
// name Fun2ZK means this function.
Fun2ZK& ClassVuotAi::Fun2ZK() {
    if (!heldFun2ZK) {
        heldFun2ZK = std::make_shared<settings::Fun2ZK>();
    }
    return *heldFun2ZK;
}

// A reference from an earlier Fun2ZK() call still refers to the old record, and stays valid only
// while another owner keeps that record alive.
void ClassVuotAi::SetFun2ZK(std::shared_ptr<settings::Fun2ZK> record) {
    heldFun2ZK = std::move(record);
}

// Each table is a function-local static array, filled once on first call from the member list; the
// array converts to the returned span.
#define QUORLIN_FIELD_TABLE(Record, MEMBERS)                            \
    template <>                                                         \
    std::span<const Field<Record>> FieldsOf<Record>() {                 \
        using R = Record;                                               \
        static const Field<R> kFields[] = {MEMBERS(QUORLIN_FIELD_ROW)}; \
        return kFields;                                                 \
    }
// #member gives the name spelled as declared, and &R::member selects the MemberOf alternative
// matching the member's type; the type column itself is not used.
#define QUORLIN_FIELD_ROW(type, member, file, line) {#member, &R::member, SaveFile::file, line},

QUORLIN_FIELD_TABLE(FunctionCls, QUORLIN_FUNCTIONCLS_MEMBERS)
QUORLIN_FIELD_TABLE(Fun2ZK, QUORLIN_FUN2ZK_MEMBERS)
QUORLIN_FIELD_TABLE(PK2new, QUORLIN_PK2NEW_MEMBERS)
QUORLIN_FIELD_TABLE(ChatCLs, QUORLIN_CHATCLS_MEMBERS)
QUORLIN_FIELD_TABLE(SuperMenu, QUORLIN_SUPERMENU_MEMBERS)
QUORLIN_FIELD_TABLE(ClassVuotAi, QUORLIN_CLASSVUOTAI_MEMBERS)
QUORLIN_FIELD_TABLE(ThayDoCls, QUORLIN_THAYDOCLS_MEMBERS)
QUORLIN_FIELD_TABLE(Vabotaikhoan, QUORLIN_VABOTAIKHOAN_MEMBERS)

#undef QUORLIN_FIELD_ROW
#undef QUORLIN_FIELD_TABLE

}  // namespace settings
