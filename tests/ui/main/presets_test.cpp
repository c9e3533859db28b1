// The per-school dungeon presets: the cell table of school group by dungeon mode, read from each
// client's own school, and the seven procedures over the ticked rows of the main list.
#include <gtest/gtest.h>

#include <map>

#include "gameaccess/hook_commands.h"
#include "settings/records.h"
#include "tests/ui/main/panel_fixture.h"

using namespace std::chrono_literals;
using uitest::Hero;
using uitest::MainPanel;
using Dump = std::map<std::string, std::string>;

namespace {

// Every member of a record as text, by record and name, so a test sees what else changed.
template <typename R>
void DumpInto(Dump& out, std::string_view record, const R& r) {
    // Walks the record's field table, where each entry pairs a name with a pointer-to-member held
    // in a variant, so std::visit below picks the branch by that member's type.
    for (const auto& f : settings::FieldsOf<R>()) {
        std::string text = std::visit(
            [&](auto member) -> std::string {
                // Reads the field through its pointer-to-member on this record; V is the member's
                // type with const and reference removed, so the type tests below compare plain
                // types.
                const auto& v = r.*member;
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, settings::String>) {
                    return v;
                } else if constexpr (std::is_same_v<V, settings::Variant>) {
                    // A Variant field is itself a variant, so it is visited again and each
                    // alternative gets a tag, so that an empty value, the text "5" and the number
                    // 5 give three different dump strings.
                    return std::visit(
                        [](const auto& x) -> std::string {
                            using X = std::decay_t<decltype(x)>;
                            if constexpr (std::is_same_v<X, std::monostate>) {
                                return "(empty)";
                            } else if constexpr (std::is_same_v<X, settings::String>) {
                                return "text " + x;
                            } else {
                                // Every alternative other than empty or text goes through
                                // std::to_string, so for this to compile each remaining
                                // alternative must be numeric.
                                return "number " + std::to_string(x);
                            }
                        },
                        v);
                } else {
                    // Every other field type goes through std::to_string; e.g. an int switch set
                    // to 1 dumps as "1", the form the expected maps in the tests use.
                    return std::to_string(v);
                }
            },
            f.member);
        // The key is record name, a dot and field name, e.g. "FunctionCls.chkAutoFight"; a field
        // name repeated in one record would overwrite the earlier entry.
        out[std::string(record) + "." + std::string(f.name)] = text;
    }
}

// Gathers eight records into one map, so a single EXPECT_EQ compares every field at once and a
// stray write to any of them shows up as a differing key.
Dump DumpOf(roster::So2game& c) {
    Dump d;
    DumpInto(d, "FunctionCls", c.FunctionCls());
    DumpInto(d, "Fun2ZK", c.Fun2ZK());
    DumpInto(d, "PK2new", c.PK2new());
    DumpInto(d, "ClassVuotAi", c.ClassVuotAi());
    DumpInto(d, "ThayDoCls", c.ThayDoCls());
    DumpInto(d, "SuperMenu", c.SuperMenu());
    DumpInto(d, "ChatCLs", c.ChatCLs());
    DumpInto(d, "Vabotaikhoan", c.Vabotaikhoan());
    return d;
}

// Only these four records are swapped for default-built ones; the other four in DumpOf keep their
// values, so after a preset they must still compare equal.
void Reset(roster::So2game& c) {
    c.SetFunctionCls(std::make_shared<settings::FunctionCls>());
    c.SetFun2ZK(std::make_shared<settings::Fun2ZK>());
    c.SetPK2new(std::make_shared<settings::PK2new>());
    c.SetClassVuotAi(std::make_shared<settings::ClassVuotAi>());
}

// The route code is set per client, and the tests below key their expected fight mode by the
// client's name.
sim::Scenario Schooled(std::string_view name, std::uint32_t route) {
    auto s = Hero(name);
    s.character.route = route;
    s.character.bodyType = 3;  // lies in the second block where the school is not
    return s;
}

class Presets : public MainPanel {
  protected:
    // The clients, one per school text, in row order.
    void StartSchools() {
        // Seven clients, rows 1 to 7 in this order; "Num" is given a plain number, which the table
        // below treats as a code outside the school table.
        StartWith({Schooled("Cs", 0x7150100), Schooled("Nmk", 0x3080202), Schooled("Clk", 0x8170100),
                   Schooled("Vdk", 0x20E0101), Schooled("Mgb", 0x91A0100), Schooled("Dm", 0x5060100),
                   Schooled("Num", 12345)});
        // Maps each character name to its 1-based row, so the tests look rows up by name instead
        // of relying on start order.
        for (int k = 1; k <= program->roster.count(); ++k) {
            row[C(k).NampPlr] = k;
        }
    }
    std::map<std::string, int> row;
};

// For each school and mode: reset the records, build the expected dump from the defaults plus the
// cells the mode should set, run the preset, and compare the whole dump.
TEST_F(Presets, EachSchoolGroupAndModeWritesItsCells) {
    StartSchools();
    // Each school's fight mode for dungeon modes 1, 2, 3, 4 and 11, typed out (0: no fight cell).
    struct School {
        const char* name;
        int pk[5];
        bool nmk;
    } const schools[] = {
        {"Cs", {10, 7, 10, 0, 0}, false},   {"Nmk", {10, 7, 10, 10, 10}, true},
        {"Clk", {10, 8, 12, 18, 0}, false}, {"Vdk", {10, 8, 12, 18, 0}, false},
        {"Mgb", {10, 8, 12, 18, 0}, false}, {"Dm", {9, 7, 11, 17, 0}, false},
        {"Num", {9, 7, 11, 17, 0}, false},  // a code outside the table reads as its number
    };
    // The first five modes index the pk columns in order; 7, 0 and 5 lie past them, so for those
    // only the revive switch is expected.
    const int modes[] = {1, 2, 3, 4, 11, 7, 0, 5};
    for (const auto& s : schools) {
        for (std::size_t m = 0; m < std::size(modes); ++m) {
            const int idzk = modes[m];
            SCOPED_TRACE(std::string(s.name) + " mode " + std::to_string(idzk));
            auto& c = C(row.at(s.name));
            Reset(c);
            auto expected = DumpOf(c);
            // Every mode, including those with no fight cell, expects chkTuHoiSinh on.
            expected["FunctionCls.chkTuHoiSinh"] = "1";
            if (idzk == 11) {
                expected["FunctionCls.chkChucnangChinh"] = "1";
                expected["FunctionCls.cbchucnangchinh"] = "44";
                expected["ClassVuotAi.chkvuotai1"] = "1";
                expected["ClassVuotAi.chkvuotai3"] = "1";
            }
            // Worked case: Clk with mode 3 is m = 2, giving pk 12, so chkAutoFight is expected as
            // "1" and comboAutoPK as "12"; Cs with mode 4 gives 0 and neither cell is expected.
            const int pk = m < 5 ? s.pk[m] : 0;
            if (pk != 0) {
                expected["FunctionCls.chkAutoFight"] = "1";
                expected["FunctionCls.comboAutoPK"] = std::to_string(pk);
                // Only the Nmk row expects the four Fun2ZK cells, and only when its mode has a
                // fight cell.
                if (s.nmk) {
                    expected["Fun2ZK.chknhanhotro10"] = "1";
                    expected["Fun2ZK.chknhanhotro9"] = "1";
                    expected["Fun2ZK.chknhanhotro1"] = "80";
                    expected["Fun2ZK.chknhanhotro2"] = "70";
                }
                if (s.nmk && idzk == 11) {
                    expected["PK2new.chkNMKa01"] = "1";
                    expected["ClassVuotAi.cbDHC10"] = "4";
                }
            }
            // The preset takes the row together with that client's window and process handle and
            // the mode.
            program->window.CheDoHopLyZK(row.at(s.name), c.Hwnd, c.hpro, idzk);
            EXPECT_EQ(DumpOf(c), expected);
        }
    }
}

// Starts with switches already on and a combo value unlike the table's, then applies mode 4, whose
// Cs column is 0.
TEST_F(Presets, APresetNeverSwitchesAnythingOff) {
    StartSchools();
    auto& c = C(row.at("Cs"));
    c.FunctionCls().chkAutoFight = 1;
    c.FunctionCls().comboAutoPK = 3;
    c.Fun2ZK().chknhanhotro9 = 1;
    program->window.CheDoHopLyZK(row.at("Cs"), c.Hwnd, c.hpro, 4);
    EXPECT_EQ(c.FunctionCls().comboAutoPK, 3) << "a dash keeps the value";
    EXPECT_EQ(c.FunctionCls().chkAutoFight, 1);
    EXPECT_EQ(c.Fun2ZK().chknhanhotro9, 1);
    // Row 99 is past the seven rows; this call only has to return without throwing.
    program->window.CheDoHopLyZK(99, c.Hwnd, c.hpro, 1);  // no record at that row: nothing
}

// Ticks Cs and Nmk, leaves Dm unticked, and checks each procedure's fight mode on the ticked rows
// and its balloon.
TEST_F(Presets, TheProceduresActOnTickedRowsOnlyAndShowTheirBalloon) {
    StartSchools();
    const int cs = row.at("Cs");
    const int nmk = row.at("Nmk");
    const int dm = row.at("Dm");
    struct Case {
        // A pointer to a member procedure of the window, called below with .* on program->window.
        void (ui::main::Dravik::*procedure)();
        const char* balloon;
        int csPk;
        int nmkPk;
        int dmPk;
    } const cases[] = {
        {&ui::main::Dravik::CaiDatVuotAiLSB1, "Cai dat che do vuot ai LSB thanh cong", 10, 10, 9},
        {&ui::main::Dravik::CaiDatVuotAiLSB2, "Cai dat che do vuot ai LSB thanh cong", 7, 7, 7},
        {&ui::main::Dravik::CaiDatVuotAiLSB3, "Cai dat che do vuot ai LSB thanh cong", 10, 10, 11},
        {&ui::main::Dravik::CaiDatVuotAiLSB4, "Cai dat che do vuot ai LSB thanh cong", 0, 10, 17},
        {&ui::main::Dravik::CaiDatVuotAiDHC, "Cai dat che do vuot ai DHC thanh cong", 0, 10, 0},
    };
    for (const auto& c : cases) {
        // The balloon texts repeat across cases, so the Dm column is added to the trace to tell
        // them apart; its five values all differ.
        SCOPED_TRACE(c.balloon + std::to_string(c.dmPk));
        for (int k = 1; k <= program->roster.count(); ++k) {
            Reset(C(k));
            List().SetChecked(k, k == cs || k == nmk);
        }
        // Counts the balloons already shown, since the log keeps growing across cases.
        const auto before = BalloonTexts().size();
        (program->window.*c.procedure)();
        EXPECT_EQ(C(cs).FunctionCls().comboAutoPK, c.csPk);
        EXPECT_EQ(C(nmk).FunctionCls().comboAutoPK, c.nmkPk);
        EXPECT_EQ(C(cs).FunctionCls().chkTuHoiSinh, 1);
        EXPECT_EQ(C(dm).FunctionCls().chkTuHoiSinh, 0) << "an unticked row is skipped";
        // Dm stays at 0 whatever its dmPk column says, because it is unticked; that column only
        // labels the trace.
        EXPECT_EQ(C(dm).FunctionCls().comboAutoPK, 0);
        ASSERT_EQ(BalloonTexts().size(), before + 1);
        EXPECT_EQ(BalloonTexts().back(), c.balloon);

        // Nothing ticked: nothing changes, and the balloon shows all the same.
        for (int k = 1; k <= program->roster.count(); ++k) {
            Reset(C(k));
            List().SetChecked(k, false);
        }
        (program->window.*c.procedure)();
        EXPECT_EQ(C(cs).FunctionCls().chkTuHoiSinh, 0);
        // Two balloons since `before`: one from the ticked run and one from this empty run.
        EXPECT_EQ(BalloonTexts().size(), before + 2);
    }
}

// Rows 1 and 3 are ticked and row 2 is not; the ticked rows get card numbers 0 and 1 in list
// order.
TEST_F(Presets, TheCardGameSetUpsNumberTheTickedRowsFromZero) {
    Start(3);
    for (int k = 1; k <= 3; ++k) {
        List().SetChecked(k, k != 2);
        C(k).FunctionCls().TimeAuto = 0;  // the free card is due
    }
    program->window.CaiDatLatBaiNhom();
    // cblatthefree is a Variant, and std::get throws if it does not hold an Integer, which fails
    // the test.
    const auto card = [&](int k) { return std::get<settings::Integer>(C(k).FunctionCls().cblatthefree); };
    EXPECT_EQ(card(1), 0);
    EXPECT_EQ(card(3), 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(C(2).FunctionCls().cblatthefree)) << "row 2 untouched";
    EXPECT_EQ(C(2).FunctionCls().chkLatThe, 0);
    for (const int k : {1, 3}) {
        EXPECT_EQ(C(k).FunctionCls().chkLatThe, 1);
        EXPECT_EQ(C(k).FunctionCls().chklatthefree, 1);
        EXPECT_EQ(C(k).ClassVuotAi().chkvuotai4, 1);
    }
    EXPECT_TRUE(BalloonTexts().empty()) << "no balloon";
    // One pump delivers whatever was posted, so empty command logs afterwards show the set-up sent
    // no hook calls.
    Pump();
    for (std::size_t i = 0; i < procs.size(); ++i) {
        EXPECT_TRUE(Commands(i).empty()) << "the set-up flips nothing";
    }

    // The group flip: the same switches, then one free card per ticked row, its own number.
    C(1).ClassVuotAi().chkvuotai4 = 0;
    // Row 3's card number is changed to 5, so the test can see the flip recompute it as 1 instead
    // of keeping it.
    C(3).FunctionCls().cblatthefree = settings::Integer{5};
    for (const int k : {1, 3}) {
        C(k).FunctionCls().chkLatThe = 0;
        C(k).FunctionCls().chklatthefree = 0;
    }
    program->window.LatBaiNhom();
    EXPECT_EQ(C(1).ClassVuotAi().chkvuotai4, 0) << "the flip leaves the dungeon switch";
    EXPECT_EQ(card(3), 1);
    for (const int k : {1, 3}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(C(k).FunctionCls().chkLatThe, 1) << "the flip turns both card switches on again";
        EXPECT_EQ(C(k).FunctionCls().chklatthefree, 1);
    }
    EXPECT_EQ(C(2).FunctionCls().chkLatThe, 0) << "row 2 untouched";
    Pump();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        std::size_t client = 0;
        // Commands is indexed by client, so the client for row k is found by matching its window
        // to the row's Hwnd.
        while (procs[client]->Window() != C(k).Hwnd) {
            ++client;
        }
        std::vector<std::int32_t> flipped;
        for (const auto& call : Commands(client)) {
            if (call.code == gameaccess::MaHook::CallLatBai) {
                // The card number is the upper 16 bits of the call's third argument; e.g. an
                // argument of 0x10000 gives card 1.
                flipped.push_back(call.ArgOr0(2) >> 16);
            }
        }
        // Row 1 expects one flip of card 0, row 3 one flip of card 1, and row 2 none.
        EXPECT_EQ(flipped, k == 1   ? std::vector<std::int32_t>{0}
                           : k == 3 ? std::vector<std::int32_t>{1}
                                    : std::vector<std::int32_t>{});
    }
    EXPECT_TRUE(BalloonTexts().empty());

    // An empty main list: nothing, and no balloon.
    procs.clear();
    desk.AdvanceTime(2000ms);
    ASSERT_EQ(List().ListItemsCount(), 0);
    program->window.CaiDatVuotAiLSB2();
    program->window.LatBaiNhom();
    // With no rows at all, CaiDatVuotAiLSB2 adds no balloon, although with rows present and none
    // ticked it does.
    EXPECT_TRUE(BalloonTexts().empty());
}

}  // namespace
