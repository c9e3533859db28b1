// The settings records: zero start values, field tables complete and in the save files' line order.
#include "settings/records.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>

namespace settings {
namespace {

// Widths as the records keep them.
static_assert(std::is_same_v<decltype(FunctionCls::TimeAuto), std::int32_t>);
// These pin the widths: Byte is uint8, Integer is int16, Long is int32, and text is GameText.
// Changing one changes the range a save-file line can hold.
static_assert(std::is_same_v<decltype(FunctionCls::cbchucnangchinh), std::int16_t>);
static_assert(std::is_same_v<decltype(FunctionCls::chkdanhquaingoaithanh), std::uint8_t>);
static_assert(std::is_same_v<decltype(FunctionCls::cblatthefree), Variant>);
static_assert(std::is_same_v<decltype(Fun2ZK::txtmap), std::int16_t>);
static_assert(std::is_same_v<decltype(PK2new::txtsb5d), std::int32_t>);
static_assert(std::is_same_v<decltype(Vabotaikhoan::tkmatkhau), core::GameText>);
static_assert(std::is_same_v<decltype(ThayDoCls::trangbig13), core::GameText>);
// Being aggregates, the records can be brace-initialised, which the zero checks below rely on.
static_assert(std::is_aggregate_v<FunctionCls> && std::is_aggregate_v<ClassVuotAi>);

// Compares each member listed in the field table with a value-initialised member of its type, and
// stops at the first one that differs. A member left out of the table is not checked.
template <typename R>
bool AllZero(const R& record) {
    for (const auto& field : FieldsOf<R>()) {
        const bool zero = std::visit(
            [&](auto member) {
                using V = std::decay_t<decltype(record.*member)>;
                return record.*member == V{};
            },
            field.member);
        if (!zero) {
            return false;
        }
    }
    return true;
}

// A set collapses repeated names, so a size smaller than the field count means some name appears
// twice.
template <typename R>
std::set<std::string> Names() {
    std::set<std::string> names;
    for (const auto& field : FieldsOf<R>()) {
        names.emplace(field.name);
    }
    return names;
}

TEST(Records, StartAtZeroAndListEveryMemberOnce) {
    struct Case {
        const char* record;
        std::size_t fields;
        std::size_t uniqueNames;
        bool zero;
    };
    const Case cases[] = {
        {"FunctionCls", FieldsOf<FunctionCls>().size(), Names<FunctionCls>().size(), AllZero(FunctionCls{})},
        {"Fun2ZK", FieldsOf<Fun2ZK>().size(), Names<Fun2ZK>().size(), AllZero(Fun2ZK{})},
        {"PK2new", FieldsOf<PK2new>().size(), Names<PK2new>().size(), AllZero(PK2new{})},
        {"ChatCLs", FieldsOf<ChatCLs>().size(), Names<ChatCLs>().size(), AllZero(ChatCLs{})},
        {"SuperMenu", FieldsOf<SuperMenu>().size(), Names<SuperMenu>().size(), AllZero(SuperMenu{})},
        {"ClassVuotAi", FieldsOf<ClassVuotAi>().size(), Names<ClassVuotAi>().size(), AllZero(ClassVuotAi{})},
        {"ThayDoCls", FieldsOf<ThayDoCls>().size(), Names<ThayDoCls>().size(), AllZero(ThayDoCls{})},
        {"Vabotaikhoan", FieldsOf<Vabotaikhoan>().size(), Names<Vabotaikhoan>().size(),
         AllZero(Vabotaikhoan{})},
    };
    // Member counts of each record (ClassVuotAi's held Fun2ZK is not a plain field).
    const std::size_t expected[] = {126, 72, 54, 27, 58, 23, 147, 15};
    // Each record must have exactly the expected number of fields, no duplicate names, and
    // all-zero start values.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].record);
        EXPECT_EQ(cases[i].fields, expected[i]);
        EXPECT_EQ(cases[i].uniqueNames, cases[i].fields);
        EXPECT_TRUE(cases[i].zero);
    }
    // The Variant member starts holding monostate, meaning it is empty.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(FunctionCls{}.cblatthefree));
}

TEST(Records, FieldsReachTheirOwnMember) {
    FunctionCls fc;
    // FindField matches the name exactly and returns nullptr when there is no match. The member
    // comes as a variant of pointer-to-member types, and std::get with the wrong alternative would
    // throw.
    const auto* field = FindField<FunctionCls>("chkdanhquaingoaithanh");
    ASSERT_NE(field, nullptr);
    fc.*std::get<Byte FunctionCls::*>(field->member) = 2;  // a grey check box stores 2
    EXPECT_EQ(fc.chkdanhquaingoaithanh, 2);
    EXPECT_EQ(fc.chkThayDo, 0);
    EXPECT_EQ(FindField<FunctionCls>("ChkDanhquaingoaithanh"), nullptr);  // names are exact
    // Some fields, such as this one, belong to no save file and are marked SaveFile::None.
    EXPECT_EQ(FindField<Vabotaikhoan>("tkautologin")->file, SaveFile::None);
}

TEST(ClassVuotAi, HeldSecondRecordIsCreatedOnceAndCanBeReplaced) {
    ClassVuotAi va;
    // The first call creates the held Fun2ZK, and later calls return that same object. SetFun2ZK
    // swaps in the shared one passed to it.
    Fun2ZK& first = va.Fun2ZK();
    first.txtmap = 7;
    EXPECT_EQ(&va.Fun2ZK(), &first);
    EXPECT_EQ(va.Fun2ZK().txtmap, 7);
    auto other = std::make_shared<Fun2ZK>();
    va.SetFun2ZK(other);
    EXPECT_EQ(&va.Fun2ZK(), other.get());
}

struct LineSpec {
    const char* record;
    const char* member;
    char type;  // B Byte, I Integer, L Long, S String
};

// settings file, lines 2..80
constexpr LineSpec kSettingsLines[] = {
    {"FunctionCls", "chkChucnangChinh", 'B'},
    {"FunctionCls", "chkDotPhao", 'B'},
    {"FunctionCls", "chkAutoHPMP", 'B'},
    {"FunctionCls", "chkAutoPT", 'B'},
    {"FunctionCls", "chkAutoFight", 'B'},
    {"FunctionCls", "cbchucnangchinh", 'I'},
    {"FunctionCls", "chkTuHoiSinh", 'B'},
    {"FunctionCls", "chkTuDongRao", 'B'},
    {"FunctionCls", "chkTuVeThanh", 'B'},
    {"FunctionCls", "phechientruong", 'B'},
    {"FunctionCls", "chkchetao", 'B'},
    {"FunctionCls", "chksupermenu", 'B'},
    {"FunctionCls", "chkLatThe", 'B'},
    {"FunctionCls", "comboAutoPK", 'B'},
    {"FunctionCls", "chkusehp1", 'B'},
    {"FunctionCls", "chkusehp2", 'B'},
    {"FunctionCls", "chkusehp3", 'B'},
    {"FunctionCls", "chkusehp4", 'B'},
    {"FunctionCls", "chkusehp5", 'B'},
    {"FunctionCls", "chkusehp6", 'B'},
    {"FunctionCls", "chkusehp7", 'B'},
    {"FunctionCls", "timeusehp1", 'S'},
    {"FunctionCls", "timeusehp2", 'S'},
    {"FunctionCls", "timeusehp3", 'S'},
    {"FunctionCls", "timeusehp4", 'S'},
    {"FunctionCls", "timeusehp5", 'S'},
    {"FunctionCls", "timeusehp6", 'S'},
    {"FunctionCls", "intusehp1", 'I'},
    {"FunctionCls", "intusehp2", 'I'},
    {"FunctionCls", "intusehp3", 'I'},
    {"FunctionCls", "intusehp4", 'I'},
    {"FunctionCls", "intusehp5", 'I'},
    {"FunctionCls", "intusehp6", 'I'},
    {"FunctionCls", "intusehp7", 'I'},
    {"FunctionCls", "cb3phe", 'B'},
    {"FunctionCls", "cbdangky3phe", 'I'},
    {"FunctionCls", "khoangcach3phe", 'I'},
    {"FunctionCls", "vitrix3phe", 'L'},
    {"FunctionCls", "vitriy3phe", 'L'},
    {"FunctionCls", "map3phe", 'I'},
    {"FunctionCls", "chktrongcay1", 'B'},
    {"FunctionCls", "chktrongcay2", 'B'},
    {"FunctionCls", "chktrongcay3", 'B'},
    {"FunctionCls", "chktrongcay4", 'B'},
    {"FunctionCls", "chktrongcay5", 'B'},
    {"FunctionCls", "chktrongcay6", 'B'},
    {"FunctionCls", "chktrongcay7", 'B'},
    {"FunctionCls", "chktrongcay8", 'B'},
    {"FunctionCls", "chkbaodanh1", 'B'},
    {"FunctionCls", "chkbaodanh2", 'B'},
    {"FunctionCls", "chkbaodanh3", 'B'},
    {"FunctionCls", "chkbaodanh4", 'B'},
    {"FunctionCls", "chkbaodanh5", 'B'},
    {"FunctionCls", "chkbaodanh6", 'B'},
    {"FunctionCls", "cbbaodanh", 'B'},
    {"FunctionCls", "cbbaodanhbotga", 'B'},
    {"FunctionCls", "toadoXga", 'L'},
    {"FunctionCls", "toadoYga", 'L'},
    {"FunctionCls", "mapga", 'I'},
    {"FunctionCls", "txtusehp1", 'S'},
    {"FunctionCls", "txtusehp2", 'S'},
    {"FunctionCls", "txtusehp3", 'S'},
    {"FunctionCls", "txtusehp4", 'S'},
    {"FunctionCls", "txtusehp5", 'S'},
    {"FunctionCls", "txtusehp6", 'S'},
    {"FunctionCls", "cbdanquaingoaithanh", 'B'},
    {"FunctionCls", "txtkhoangcachdanhquai", 'L'},
    {"FunctionCls", "chkdanhquaingoaithanh", 'B'},
    {"FunctionCls", "chkTuiboss", 'B'},
    {"Fun2ZK", "chknhatdo1", 'B'},
    {"Fun2ZK", "chknhatdo2", 'B'},
    {"Fun2ZK", "chknhatdo3", 'B'},
    {"Fun2ZK", "chknhatdo4", 'B'},
    {"Fun2ZK", "chknhatdo5", 'B'},
    {"Fun2ZK", "chknhatdo6", 'B'},
    {"Fun2ZK", "chknhatdo7", 'B'},
    {"Fun2ZK", "chknhatdo8", 'B'},
    {"Fun2ZK", "chknhatdo9", 'B'},
    {"Fun2ZK", "chknhatdo10", 'B'},
};
// fight file, lines 2..98
constexpr LineSpec kFightLines[] = {
    {"FunctionCls", "CheckDanhQuai1", 'B'},
    {"FunctionCls", "CheckDanhQuai2", 'B'},
    {"FunctionCls", "CheckDanhQuai3", 'B'},
    {"FunctionCls", "CheckDanhQuai4", 'B'},
    {"FunctionCls", "CheckDanhQuai5", 'B'},
    {"FunctionCls", "CheckDanhQuai6", 'B'},
    {"Fun2ZK", "cbnhanhotrozk", 'B'},
    {"Fun2ZK", "cbpkban", 'S'},
    {"Fun2ZK", "cbpkthu", 'S'},
    {"Fun2ZK", "numhotro1", 'I'},
    {"Fun2ZK", "numhotro2", 'I'},
    {"Fun2ZK", "chknhanhotro1", 'B'},
    {"Fun2ZK", "chknhanhotro2", 'B'},
    {"Fun2ZK", "chknhanhotro3", 'B'},
    {"Fun2ZK", "chknhanhotro4", 'B'},
    {"Fun2ZK", "chknhanhotro5", 'B'},
    {"Fun2ZK", "chknhanhotro6", 'B'},
    {"Fun2ZK", "chknhanhotro7", 'B'},
    {"Fun2ZK", "chknhanhotro8", 'B'},
    {"Fun2ZK", "chknhanhotro9", 'B'},
    {"Fun2ZK", "chknhanhotro10", 'B'},
    {"Fun2ZK", "chknhanhotro11", 'B'},
    {"Fun2ZK", "chknhanhotro12", 'B'},
    {"Fun2ZK", "chknhanhotro13", 'B'},
    {"Fun2ZK", "chknhanhotro14", 'B'},
    {"Fun2ZK", "chknhanhotro15", 'B'},
    {"Fun2ZK", "chknhanhotro16", 'B'},
    {"Fun2ZK", "chkpknew1", 'B'},
    {"Fun2ZK", "chkpknew2", 'B'},
    {"Fun2ZK", "chkpknew3", 'B'},
    {"Fun2ZK", "chkpknew4", 'B'},
    {"Fun2ZK", "listnpcGame1", 'S'},
    {"Fun2ZK", "listnpcGame2", 'S'},
    {"Fun2ZK", "nmktxthaudoanh1", 'L'},
    {"Fun2ZK", "nmktxthaudoanh2", 'L'},
    {"Fun2ZK", "nmktxthaudoanh3", 'L'},
    {"Fun2ZK", "txttoadoX", 'L'},
    {"Fun2ZK", "txttoadoy", 'L'},
    {"Fun2ZK", "txtmap", 'I'},
    {"Fun2ZK", "txtdanhquaiA1", 'L'},
    {"Fun2ZK", "txtdanhquaiA2", 'L'},
    {"Fun2ZK", "txtdanhquaiB1", 'L'},
    {"Fun2ZK", "txtdanhquaiB2", 'L'},
    {"PK2new", "chksa", 'B'},
    {"PK2new", "chksa1", 'B'},
    {"PK2new", "chksa2", 'B'},
    {"PK2new", "chksa3", 'B'},
    {"PK2new", "chksa4", 'B'},
    {"PK2new", "chksa5", 'B'},
    {"PK2new", "chksb", 'B'},
    {"PK2new", "chksb1", 'B'},
    {"PK2new", "chksb2", 'B'},
    {"PK2new", "chksb3", 'B'},
    {"PK2new", "chksb4", 'B'},
    {"PK2new", "chksb5", 'B'},
    {"PK2new", "txtsa1a", 'L'},
    {"PK2new", "txtsa2a", 'L'},
    {"PK2new", "txtsa3a", 'L'},
    {"PK2new", "txtsa4a", 'L'},
    {"PK2new", "txtsa5a", 'L'},
    {"PK2new", "txtsa1b", 'L'},
    {"PK2new", "txtsa2b", 'L'},
    {"PK2new", "txtsa3b", 'L'},
    {"PK2new", "txtsa4b", 'L'},
    {"PK2new", "txtsa5b", 'L'},
    {"PK2new", "txtsa1c", 'L'},
    {"PK2new", "txtsa2c", 'L'},
    {"PK2new", "txtsa3c", 'L'},
    {"PK2new", "txtsa4c", 'L'},
    {"PK2new", "txtsa5c", 'L'},
    {"PK2new", "txtsb1a", 'L'},
    {"PK2new", "txtsb2a", 'L'},
    {"PK2new", "txtsb3a", 'L'},
    {"PK2new", "txtsb4a", 'L'},
    {"PK2new", "txtsb5a", 'L'},
    {"PK2new", "txtsb1b", 'L'},
    {"PK2new", "txtsb2b", 'L'},
    {"PK2new", "txtsb3b", 'L'},
    {"PK2new", "txtsb4b", 'L'},
    {"PK2new", "txtsb5b", 'L'},
    {"PK2new", "txtsb1c", 'L'},
    {"PK2new", "txtsb2c", 'L'},
    {"PK2new", "txtsb3c", 'L'},
    {"PK2new", "txtsb4c", 'L'},
    {"PK2new", "txtsb5c", 'L'},
    {"PK2new", "txtsa1d", 'L'},
    {"PK2new", "txtsa2d", 'L'},
    {"PK2new", "txtsa3d", 'L'},
    {"PK2new", "txtsa4d", 'L'},
    {"PK2new", "txtsa5d", 'L'},
    {"PK2new", "txtsb1d", 'L'},
    {"PK2new", "txtsb2d", 'L'},
    {"PK2new", "txtsb3d", 'L'},
    {"PK2new", "txtsb4d", 'L'},
    {"PK2new", "txtsb5d", 'L'},
    {"PK2new", "chkNMKa01", 'B'},
    {"PK2new", "chkxuongngua", 'B'},
};

template <typename R>
char TypeOf(const Field<R>& field) {
    // The variant index picks the letter, so the member alternatives must stay in the order Byte,
    // Integer, Long, String, Variant, or every expected type letter shifts.
    return "BILSV"[field.member.index()];
}

// The (record, member, type) that a file's line comes from, by the field tables.
std::map<int, std::string> LinesOf(SaveFile file) {
    // The map is keyed by line number, so the checks below walk the lines in ascending order.
    std::map<int, std::string> lines;
    const auto add = [&](const char* record, const auto& fields) {
        for (const auto& f : fields) {
            // Only fields of the requested file are taken. emplace keeps the first field on a line
            // and reports a second one on the same line as a failure.
            if (f.file == file) {
                const auto [it, fresh] =
                    lines.emplace(f.line, std::string(record) + "." + std::string(f.name) + ":" + TypeOf(f));
                EXPECT_TRUE(fresh) << "line " << f.line << " twice";
            }
        }
    };
    // Only these three records carry line numbers in the two files checked here.
    add("FunctionCls", FieldsOf<FunctionCls>());
    add("Fun2ZK", FieldsOf<Fun2ZK>());
    add("PK2new", FieldsOf<PK2new>());
    return lines;
}

TEST(Records, SaveFileLinesFollowTheFileLayout) {
    struct Case {
        const char* name;
        SaveFile file;
        std::span<const LineSpec> layout;
    };
    const Case cases[] = {{"settings", SaveFile::Settings, kSettingsLines},
                          {"fight", SaveFile::Fight, kFightLines}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto lines = LinesOf(k.file);
        // Equal counts, together with the consecutive check below, mean the lines run from 2 to
        // the end of the layout with no gaps.
        ASSERT_EQ(lines.size(), k.layout.size());
        int number = 2;
        for (const auto& [line, what] : lines) {
            const auto& expected = k.layout[static_cast<std::size_t>(number - 2)];
            EXPECT_EQ(line, number);
            EXPECT_EQ(what, std::string(expected.record) + "." + expected.member + ":" + expected.type);
            ++number;
        }
    }
}

}  // namespace
}  // namespace settings
