// The main window's handlers on the selected character: the main list, the option panel's bindings
// (one table drives fill and handlers), the roles and the group copy, the picker and the object
// scan, the read-out buttons and the gathering procedures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>

#include "core/name_list.h"
#include "core/tcvn3.h"
#include "gameaccess/login_utils.h"
#include "settings/list_files.h"
#include "settings/records.h"
#include "sim/sim_client_host.h"
#include "tests/ui/main/panel_fixture.h"
#include "ui/forms/test_driver.h"
#include "ui/main/dravik.h"
#include "ui/main/option_panel.h"

using namespace core::literals;
using ui::forms::Kind;
using ui::main::Binding;
using ui::main::BoundValue;
using ui::main::Conversion;
using ui::main::OptionBindings;

using uitest::Hero;
using uitest::MainPanel;

namespace {

// The value a test gives each bound member: distinct from its default and showable.
BoundValue Sample(Conversion conversion, std::string_view control) {
    // Each conversion gets its own sample so a mix-up between two conversions shows as a wrong
    // value. Value gives 1, which ticks a check box. ItemIndex gives 2, a combo position. ListRow
    // gives 7, a list view row. RoleName gives 3, which the role label test maps to "Smod". Text
    // and Trimmed give the control's name wrapped in one space on each side, so a Trimmed fill
    // that stripped them would be caught.
    switch (conversion) {
        case Conversion::Value:
            return std::int64_t{1};
        case Conversion::ItemIndex:
            return std::int64_t{2};
        case Conversion::ListRow:
            return std::int64_t{7};
        case Conversion::RoleName:
            return std::int64_t{3};
        case Conversion::Text:
        case Conversion::Trimmed:
            return core::GameText(" ") + std::string(control) + " ";
    }
    // Reached only for a conversion value outside the enumerators, since every listed case
    // returns.
    return std::int64_t{0};
}

// A bound member reached straight through the character, not through the panel's table.
using Ref = std::variant<std::uint8_t*, std::int16_t*, core::GameText*>;
using Member = Ref (*)(roster::So2game&);

// Reads a bound member as a BoundValue. Text comes back as it is, and any integer member is
// widened to int64, so a one-byte and a two-byte member compare equal to the same sample.
BoundValue Get(Ref r) {
    return std::visit(
        [](auto* p) -> BoundValue {
            if constexpr (std::is_same_v<decltype(p), core::GameText*>) {
                return *p;
            } else {
                return std::int64_t{*p};
            }
        },
        r);
}

// Writes a BoundValue into the member, narrowing the int64 to the member's own type. A text member
// needs the variant to hold GameText, or std::get throws std::bad_variant_access.
void Set(Ref r, const BoundValue& v) {
    std::visit(
        [&](auto* p) {
            if constexpr (std::is_same_v<decltype(p), core::GameText*>) {
                *p = std::get<core::GameText>(v);
            } else {
                *p = static_cast<std::remove_reference_t<decltype(*p)>>(std::get<std::int64_t>(v));
            }
        },
        r);
}

// Gives the byte size of an integer member (1 or 2 here) and 0 for text. This is the figure the
// bindings test matches against BoundWidth, so a binding that resolves to a field of another type
// fails.
int WidthOf(Ref r) {
    return std::visit(
        [](auto* p) {
            if constexpr (std::is_same_v<decltype(p), core::GameText*>) {
                return 0;
            } else {
                return static_cast<int>(sizeof(*p));
            }
        },
        r);
}

// Builds a captureless lambda, which converts to the Member function pointer, returning the
// address of the named path inside the given character.
#define QUORLIN_MEMBER(path) [](roster::So2game& c) -> Ref { return &c.path; }

// The panel's bindings in fill order: control, kind, its caption or its label's (nullptr: none
// given), record, member, event, conversion, shown by a row click.
struct PanelRow {
    // The control's name on the main window; it is also the key the fixture's Snapshot uses for
    // the member.
    const char* control;
    Kind kind;
    // Checked only when non-null, after converting the control's TCVN3 caption to UTF-8.
    const char* caption;
    // When non-null, a Label with this caption must sit under the same parent as the control.
    const char* label;
    ui::main::BoundRecord record;
    const char* member;
    // Reaches the member directly, so the tests can set and read it without going through the
    // panel's table.
    Member ref;
    // Empty for controls that have no handler; the handler test skips those rows.
    std::optional<ui::forms::Event> event;
    Conversion conversion;
    // False rows are left alone by a row click: their check boxes stay at 0 even though the sample
    // sets the member to 1.
    bool shown;
};
using R = ui::main::BoundRecord;
constexpr auto kClick = ui::forms::Event::Click;
constexpr auto kChange = ui::forms::Event::Change;
// The order of this table must match OptionBindings entry for entry, because the bindings test
// compares them by index and the fill test compares the order of control changes.
const PanelRow kPanel[] = {
    {"CheckThayDo", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "chkThayDo",
     QUORLIN_MEMBER(FunctionCls().chkThayDo), kClick, Conversion::Value, true},
    {"CheckSDitem", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "chksditem",
     QUORLIN_MEMBER(FunctionCls().chksditem), kClick, Conversion::Value, true},
    {"CheckChucNangChinh", Kind::CheckBox, "SD", nullptr, R::FunctionCls, "chkChucnangChinh",
     QUORLIN_MEMBER(FunctionCls().chkChucnangChinh), kClick, Conversion::Value, true},
    {"ComboChucNangChinh", Kind::ListView, nullptr, nullptr, R::FunctionCls, "cbchucnangchinh",
     QUORLIN_MEMBER(FunctionCls().cbchucnangchinh), kClick, Conversion::ListRow, true},
    {"CheckDanhQuaiGan", Kind::CheckBox, "Đánh quái gần", nullptr, R::FunctionCls, "chkdanhquaingoaithanh",
     QUORLIN_MEMBER(FunctionCls().chkdanhquaingoaithanh), kClick, Conversion::Value, true},
    {"CheckClickNPCgan", Kind::CheckBox, "ClickNPCgan", nullptr, R::SuperMenu, "chkClickNPC2",
     QUORLIN_MEMBER(SuperMenu().chkClickNPC2), kClick, Conversion::Value, true},
    {"CheckDanhQuai", Kind::CheckBox, "Danh don quai", nullptr, R::FunctionCls, "CheckDanhQuai1",
     QUORLIN_MEMBER(FunctionCls().CheckDanhQuai1), kClick, Conversion::Value, true},
    {"CheckClickNPC", Kind::CheckBox, "Click Npc ", nullptr, R::FunctionCls, "CheckDanhQuai2",
     QUORLIN_MEMBER(FunctionCls().CheckDanhQuai2), kClick, Conversion::Value, true},
    {"CheckVutDo", Kind::CheckBox, "Vut Rac", nullptr, R::FunctionCls, "chkvutdo",
     QUORLIN_MEMBER(FunctionCls().chkvutdo), kClick, Conversion::Value, true},
    {"CheckUseitem", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "chkTuSuDungItem",
     QUORLIN_MEMBER(FunctionCls().chkTuSuDungItem), kClick, Conversion::Value, true},
    {"CheckSellItem", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "ChkSellItem",
     QUORLIN_MEMBER(FunctionCls().ChkSellItem), kClick, Conversion::Value, true},
    {"ComboTheoSau", Kind::ComboBox, nullptr, nullptr, R::FunctionCls, "cbtheosau",
     QUORLIN_MEMBER(FunctionCls().cbtheosau), kClick, Conversion::Text, true},
    {"CheckTheoSau", Kind::CheckBox, "Theo sau", nullptr, R::FunctionCls, "chktheosau",
     QUORLIN_MEMBER(FunctionCls().chktheosau), kClick, Conversion::Value, true},
    {"Checkautologin", Kind::CheckBox, "Tự động kết nối", nullptr, R::Vabotaikhoan, "tkautologin",
     QUORLIN_MEMBER(Vabotaikhoan().tkautologin), kClick, Conversion::Value, true},
    {"TextID", Kind::TextBox, nullptr, "ID Đăng nhập", R::Vabotaikhoan, "tkiddangnhap",
     QUORLIN_MEMBER(Vabotaikhoan().tkiddangnhap), kChange, Conversion::Text, true},
    {"TextPW", Kind::TextBox, nullptr, "Mật khẩu", R::Vabotaikhoan, "tkmatkhau",
     QUORLIN_MEMBER(Vabotaikhoan().tkmatkhau), kChange, Conversion::Text, true},
    {"TextPWMa", Kind::TextBox, nullptr, "Mã rương", R::Vabotaikhoan, "tkmaruong",
     QUORLIN_MEMBER(Vabotaikhoan().tkmaruong), kChange, Conversion::Trimmed, true},
    {"ComboNhanvatNum", Kind::ComboBox, nullptr, "Nhân vật số mấy", R::Vabotaikhoan, "tknhanvatso",
     QUORLIN_MEMBER(Vabotaikhoan().tknhanvatso), kClick, Conversion::ItemIndex, true},
    {"ComboServer", Kind::ComboBox, nullptr, "Sub Server", R::Vabotaikhoan, "tkserver",
     QUORLIN_MEMBER(Vabotaikhoan().tkserver), kClick, Conversion::ItemIndex, true},
    {"TextDanhQuai", Kind::TextBox, nullptr, nullptr, R::Fun2ZK, "cbpkthu", QUORLIN_MEMBER(Fun2ZK().cbpkthu),
     std::nullopt, Conversion::Text, true},
    {"CheckFightNPC", Kind::CheckBox, "Fight chi thi", nullptr, R::So2game, "chkFightNPC",
     QUORLIN_MEMBER(chkFightNPC), kClick, Conversion::Value, true},
    {"ComboFIghtNPC", Kind::ComboBox, nullptr, nullptr, R::So2game, "cbFightNPC", QUORLIN_MEMBER(cbFightNPC),
     kClick, Conversion::ItemIndex, true},
    {"LabelChucVu", Kind::Label, nullptr, nullptr, R::FunctionCls, "chucvunhanvat",
     QUORLIN_MEMBER(FunctionCls().chucvunhanvat), std::nullopt, Conversion::RoleName, true},
    {"Checkmsuper", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "chksupermenu",
     QUORLIN_MEMBER(FunctionCls().chksupermenu), kClick, Conversion::Value, false},
    {"CheckUseThuoc", Kind::CheckBox, nullptr, nullptr, R::FunctionCls, "chkAutoHPMP",
     QUORLIN_MEMBER(FunctionCls().chkAutoHPMP), kClick, Conversion::Value, false},
};

#undef QUORLIN_MEMBER

// Character 1 serves only as a probe, so each row's member pointer can be resolved to learn its
// width.
TEST_F(MainPanel, TheBindingsAreThePanelsTableInFillOrder) {
    Start(1);
    roster::So2game& probe = C(1);
    // Indexes the main window's control descriptions by name, so each binding can be checked
    // against the control it names.
    std::map<std::string_view, const ui::forms::ControlDesc*> controls;
    for (const auto& c : ui::main::DravikDesc().controls) {
        controls.emplace(c.name, &c);
    }
    // A binding added to or dropped from the panel fails here before the per-index comparison can
    // go out of step.
    ASSERT_EQ(OptionBindings().size(), std::size(kPanel));
    for (std::size_t i = 0; i < std::size(kPanel); ++i) {
        const PanelRow& want = kPanel[i];
        const Binding& b = OptionBindings()[i];
        SCOPED_TRACE(want.control);
        EXPECT_EQ(b.control, want.control);
        EXPECT_EQ(b.kind, want.kind);
        EXPECT_EQ(b.record, want.record);
        EXPECT_EQ(b.member, want.member);
        EXPECT_EQ(b.event, want.event);
        EXPECT_EQ(b.conversion, want.conversion);
        EXPECT_EQ(b.shown, want.shown);
        // Catches a binding whose member name resolves to a field of a different size than the one
        // the table points at.
        EXPECT_EQ(ui::main::BoundWidth(b), WidthOf(want.ref(probe)));
        ASSERT_TRUE(controls.contains(want.control));
        const auto& desc = *controls.at(want.control);
        EXPECT_EQ(desc.kind, want.kind);
        if (want.caption != nullptr) {
            EXPECT_EQ(core::tcvn3::ToUtf8(desc.caption), want.caption);
        }
        if (want.label != nullptr) {
            // Any sibling Label counts, so a label's position relative to the control is not
            // checked.
            const bool beside = std::any_of(controls.begin(), controls.end(), [&](const auto& c) {
                return c.second->kind == Kind::Label && c.second->parent == desc.parent &&
                       core::tcvn3::ToUtf8(c.second->caption) == want.label;
            });
            EXPECT_TRUE(beside) << "no label " << want.label;
        }
    }
    // "chkthaydo" differs from "chkThayDo" only in case. A -1 width shows that name lookup is
    // case-sensitive and that an unknown name resolves to no field.
    EXPECT_EQ(ui::main::BoundWidth({"X", Kind::CheckBox, ui::main::BoundRecord::FunctionCls, "chkthaydo",
                                    std::nullopt, Conversion::Value, true}),
              -1)
        << "names resolve with their exact spelling";
}

// Every member of character 2 gets its sample first, so a control showing the sample proves it was
// filled from character 2.
TEST_F(MainPanel, ARowClickFillsEveryShownControlInTableOrderAndWritesNothingBack) {
    Start(2);
    for (const auto& row : kPanel) {
        Set(row.ref(C(2)), Sample(row.conversion, row.control));
    }
    // A Text combo can only show its member if the list holds a matching item, so the sample text
    // is added as an item.
    W().Get<ui::forms::ComboBox>("ComboTheoSau").AddItem(" ComboTheoSau ");
    const auto before1 = Snapshot(1);
    const auto before2 = Snapshot(2);

    std::vector<std::string> order;
    // Records each control in the order it first changes. Consecutive changes to the same control
    // collapse into one entry, so a control that fires twice during its own fill still appears
    // once.
    struct Recorder final : ui::forms::FormObserver {
        std::vector<std::string>* order;
        void FormCreated(ui::forms::Form&) override {}
        void FormChanged(ui::forms::Form&, ui::forms::What) override {}
        void ControlChanged(ui::forms::Control& c, const ui::forms::Change&) override {
            if (order->empty() || order->back() != c.Name()) {
                order->push_back(c.Name());
            }
        }
        void PopupRequested(ui::forms::Form&,
                            ui::forms::MenuItem&,
                            std::optional<std::pair<int, int>>,
                            const ui::forms::Form&) override {}
    } recorder;
    recorder.order = &order;
    program->host.SetObserver(&recorder);
    ClickRow(2);
    program->host.SetObserver(nullptr);

    std::vector<std::string> expected;
    for (const auto& row : kPanel) {
        if (row.shown) {
            expected.emplace_back(row.control);
        }
    }
    std::vector<std::string> bound;
    for (const auto& name : order) {
        // Other controls may change during a row click, so only bound controls are kept before the
        // order is compared with the table's shown rows.
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) {
            bound.push_back(name);
        }
    }
    EXPECT_EQ(bound, expected);

    auto& w = W();
    for (const auto& row : kPanel) {
        if (row.kind == Kind::CheckBox) {
            // A shown check box holds 1 because the Value sample is 1. The unshown Checkmsuper and
            // CheckUseThuoc stay at 0.
            EXPECT_EQ(w.Get<ui::forms::CheckBox>(row.control).Value(), row.shown ? 1 : 0) << row.control;
        } else if (row.kind == Kind::TextBox) {
            // Text boxes show the sample untouched, leading and trailing spaces included, for both
            // Text and Trimmed.
            EXPECT_EQ(w.Get<ui::forms::TextBox>(row.control).Text(), " " + std::string(row.control) + " ");
        } else if (row.kind == Kind::ComboBox && row.conversion == Conversion::ItemIndex) {
            EXPECT_EQ(w.Get<ui::forms::ComboBox>(row.control).ListIndex(), 2) << row.control;
        }
    }
    // ListRow sample 7 becomes the list view's selected item, which is nonzero. The zero-row rule
    // seen in the two-writes test therefore does not fire.
    EXPECT_EQ(w.Get<ui::forms::ListView>("ComboChucNangChinh").SelectedItem(), 7);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboServer").ListIndex(), 2);
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboTheoSau").Text(), " ComboTheoSau ");
    EXPECT_EQ(w.Get<ui::forms::TextBox>("TextPWMa").Text(), " TextPWMa ");
    EXPECT_EQ(w.Get<ui::forms::TextBox>("TextDanhQuai").Text(), " TextDanhQuai ");
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboFIghtNPC").ListIndex(), 2);
    // RoleName sample 3 shows as "Smod".
    EXPECT_EQ(w.Get<ui::forms::Control>("LabelChucVu").Caption(), "Smod");
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("Checkmsuper").Value(), 0) << "not shown";
    EXPECT_EQ(Snapshot(1), before1);
    // TextPWMa uses Trimmed, yet its member still holds " TextPWMa " with both spaces. This shows
    // the fill does not route through the change handlers.
    EXPECT_EQ(Snapshot(2), before2) << "the stored code keeps its spaces: the fill writes nothing back";
    // cbQuaichidinh is not a bound member. It takes the text the kill-list box shows during the
    // fill.
    EXPECT_EQ(C(2).cbQuaichidinh, " TextDanhQuai ") << "the targeting takes the name the panel shows";
}

TEST_F(MainPanel, EachBoundControlWritesExactlyItsMemberWithItsConversion) {
    Start(2);
    // Gives ComboTheoSau an item, so choosing it has a text to store.
    W().Get<ui::forms::ComboBox>("ComboTheoSau").AddItem("Zed");
    ClickRow(2);
    for (const auto& b : kPanel) {
        if (!b.event) {
            continue;
        }
        SCOPED_TRACE(std::string(b.control));
        // Rereads the member on each call, so the value after the user action is compared rather
        // than a stale copy.
        const auto member = [&] { return Get(b.ref(C(2))); };
        // The previous iteration ended with no row selected, so each control starts with row 2
        // selected again.
        Select(2);
        const auto other = Snapshot(1);
        auto before = Snapshot(2);
        BoundValue expected;
        switch (b.kind) {
            case Kind::CheckBox: {
                auto& box = W().Get<ui::forms::CheckBox>(b.control);
                box.UserClick();
                expected = std::int64_t{box.Value()};
                break;
            }
            case Kind::ComboBox: {
                auto& combo = W().Get<ui::forms::ComboBox>(b.control);
                // Picks the last item unless it is already selected, in which case item 0 is
                // picked, so the choice always changes. For example, with three items and index 2
                // selected, it picks 0.
                const int pick = combo.ListCount() - 1;
                combo.UserChoose(pick == combo.ListIndex() ? 0 : pick);
                // A Text combo stores its shown text. An ItemIndex combo stores the position, such
                // as 0 or ListCount-1.
                expected = b.conversion == Conversion::Text ? BoundValue(combo.Text())
                                                            : BoundValue(std::int64_t{combo.ListIndex()});
                break;
            }
            case Kind::ListView:
                // Row 44 is an arbitrary row far from the fill's value, so the stored number can
                // only have come from the selection.
                W().Get<ui::forms::ListView>(b.control).UserSelectRow(44);
                expected = std::int64_t{44};
                break;
            case Kind::TextBox:
                W().Get<ui::forms::TextBox>(b.control).UserType("  typed x ");
                // Trimmed drops both outer runs of spaces, giving "typed x". Text keeps "  typed x
                // " as typed.
                expected = core::GameText(b.conversion == Conversion::Trimmed ? "typed x" : "  typed x ");
                break;
            default:
                FAIL() << "a bound kind without a handler test";
        }
        EXPECT_EQ(member(), expected);
        auto after = Snapshot(2);
        // Snapshot is keyed by control name, so erasing the changed control from both sides checks
        // that every other bound member stayed put.
        after.erase(b.control);
        before.erase(b.control);
        EXPECT_EQ(after, before) << "no other member changes";
        EXPECT_EQ(Snapshot(1), other) << "the other character is untouched";

        // With no row selected the same change writes nothing.
        Select(0);
        const auto unselected = Snapshot(2);
        if (b.kind == Kind::CheckBox) {
            auto& box = W().Get<ui::forms::CheckBox>(b.control);
            box.UserClick();
        } else if (b.kind == Kind::TextBox) {
            W().Get<ui::forms::TextBox>(b.control).UserType("other");
        }
        EXPECT_EQ(Snapshot(2), unselected);
    }
}

TEST_F(MainPanel, TheFillKeepsItsTwoWritesInBothEditions) {
    // The body runs once per edition with one character, and both runs must pass the same checks.
    InBothEditions(1, [&] {
        // A main-function row of 0 is replaced by 1 during the fill, both in the member and in the
        // list view.
        C(1).FunctionCls().cbchucnangchinh = 0;
        C(1).Fun2ZK().cbpkthu = "Quái"_vn;
        // Preset to a different value, so the fill's copy of the kill-list name into cbQuaichidinh
        // is visible.
        C(1).cbQuaichidinh = "other";
        ClickRow(1);
        EXPECT_EQ(C(1).FunctionCls().cbchucnangchinh, 1);
        EXPECT_EQ(W().Get<ui::forms::ListView>("ComboChucNangChinh").SelectedItem(), 1);
        EXPECT_EQ(C(1).cbQuaichidinh, "Quái"_vn);
        // TextDanhQuai has no bound event in the table. Typing into it updates cbQuaichidinh only,
        // and the stored cbpkthu keeps its old value.
        W().Get<ui::forms::TextBox>("TextDanhQuai").UserType("Boss");
        EXPECT_EQ(C(1).cbQuaichidinh, "Boss");
        EXPECT_EQ(C(1).Fun2ZK().cbpkthu, "Quái"_vn) << "the box itself never writes the kill list name";
    });
}

TEST_F(MainPanel, ASelectionMovedByTheKeysShowsItsCharacterAndTakesWhatIsTypedInBothEditions) {
    // Each move starts from row 1 clicked; the panel must then show the row the keys reached.
    struct Move {
        const char* name;
        int to;
    } const moves[] = {{"the down arrow", 2}, {"End", 3}, {"Home after End", 1}};
    const char* const ids[] = {"id-alpha", "id-bravo", "id-charlie"};
    const char* const own[] = {"Wolf", "Bear", "Snake"};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        InBothEditions(3, [&] {
            for (int row = 1; row <= 3; ++row) {
                C(row).Vabotaikhoan().tkiddangnhap = ids[row - 1];
                // Gives each character a distinct main-function row (11, 12, 13), so the list
                // view's selection names the character the panel filled from.
                C(row).FunctionCls().cbchucnangchinh = static_cast<std::int16_t>(10 + row);
                C(row).DanhSachQuai = own[row - 1];
            }
            ClickRow(1);
            ASSERT_EQ(W().Get<ui::forms::TextBox>("TextID").Text(), "id-alpha");
            ui::forms::TestDriver keys;
            if (m.to == 1) {
                ASSERT_TRUE(keys.KeySelectRow(W(), "ListView1", 3));
            }
            ASSERT_TRUE(keys.KeySelectRow(W(), "ListView1", m.to));
            EXPECT_EQ(W().Get<ui::forms::TextBox>("TextID").Text(), ids[m.to - 1]);
            EXPECT_EQ(W().Get<ui::forms::ListView>("ComboChucNangChinh").SelectedItem(), 10 + m.to);
            // Shown lists the items of the own-monster box, which must hold only the reached
            // character's single name.
            EXPECT_EQ(Shown("ListDSchonloc1"), std::vector<std::string>{own[m.to - 1]});

            // A typed ID must land only on the character the keys selected, not on the one that
            // was clicked first.
            W().Get<ui::forms::TextBox>("TextID").UserType("typed");
            for (int row = 1; row <= 3; ++row) {
                EXPECT_EQ(C(row).Vabotaikhoan().tkiddangnhap, row == m.to ? "typed" : ids[row - 1]) << row;
            }
        });
    }
}

TEST_F(MainPanel, TheMainFunctionListMovedByTheKeysStoresWhatItShowsInBothEditions) {
    InBothEditions(2, [&] {
        C(1).FunctionCls().cbchucnangchinh = 3;
        C(2).FunctionCls().cbchucnangchinh = 20;
        ClickRow(1);
        ui::forms::TestDriver keys;
        // Each key move stores its row at once, including 44. The sequence ends on 1 so the
        // following clear can be told apart.
        for (const int row : {4, 5, 44, 1}) {
            SCOPED_TRACE(row);
            ASSERT_TRUE(keys.KeySelectRow(W(), "ComboChucNangChinh", row));
            EXPECT_EQ(C(1).FunctionCls().cbchucnangchinh, row);
        }
        EXPECT_EQ(C(2).FunctionCls().cbchucnangchinh, 20) << "only the selected character";
        // Keys that take the choice away store nothing.
        ASSERT_TRUE(keys.KeySelectRow(W(), "ComboChucNangChinh", 0));
        // The value is still 1, the last row stored, which shows that clearing the selection wrote
        // nothing.
        EXPECT_EQ(C(1).FunctionCls().cbchucnangchinh, 1);
    });
}

TEST_F(MainPanel, AValueAControlCannotShowLeavesItEmptyAndTheFillGoesOn) {
    Start(2);
    // Character 1 holds values every control can show. Clicking it first leaves the controls
    // filled, so the second click must actively clear them.
    C(1).Vabotaikhoan().tkserver = 1;
    C(1).FunctionCls().chucvunhanvat = 4;
    C(1).FunctionCls().chkThayDo = 1;
    C(1).chkFightNPC = 1;
    ClickRow(1);
    ASSERT_EQ(W().Get<ui::forms::ComboBox>("ComboServer").ListIndex(), 1);
    ASSERT_EQ(W().Get<ui::forms::CheckBox>("CheckThayDo").Value(), 1);
    // Each of these values is one its control cannot show. The fill leaves that control empty and
    // moves on to the rest of the table.
    C(2).Vabotaikhoan().tkserver = 7;
    C(2).FunctionCls().chkThayDo = 9;
    C(2).FunctionCls().cbchucnangchinh = 45;
    C(2).Fun2ZK().cbpkthu = "B";
    ClickRow(2);
    auto& w = W();
    // Server index 7 cannot be shown by the combo, so its selection becomes -1 rather than keeping
    // character 1's index 1.
    EXPECT_EQ(w.Get<ui::forms::ComboBox>("ComboServer").ListIndex(), -1);
    // A stored 9 is not a check box value, so the box shows 0 instead of the 1 left from character
    // 1.
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckThayDo").Value(), 0);
    EXPECT_EQ(w.Get<ui::forms::ListView>("ComboChucNangChinh").SelectedItem(), 0);
    // Filled after the unshowable values above, which shows that one failure does not stop the
    // fill.
    EXPECT_EQ(w.Get<ui::forms::TextBox>("TextDanhQuai").Text(), "B");
    EXPECT_EQ(w.Get<ui::forms::CheckBox>("CheckFightNPC").Value(), 0);
    // Character 2's role was never set here, and the label shows "Mem".
    EXPECT_EQ(w.Get<ui::forms::Control>("LabelChucVu").Caption(), "Mem");
    // Showing nothing does not feed back: the out-of-range server and main-function values stay
    // stored.
    EXPECT_EQ(C(2).Vabotaikhoan().tkserver, 7) << "an empty choice writes nothing";
    EXPECT_EQ(C(2).FunctionCls().cbchucnangchinh, 45);
}

TEST_F(MainPanel, TheRoleLabelNamesTheClickedCharactersRole) {
    Start(2);
    struct Case {
        std::uint8_t role;
        const char* label;
    };
    // Roles 0 to 5 each have a name except 0. Role 0 and every value above 5 shown here, 6 and
    // 255, read as "Mem".
    const Case cases[] = {{4, "Admin"},  {3, "Smod"}, {2, "Mod"}, {5, "MemArea"},
                          {1, "Bao Ve"}, {0, "Mem"},  {6, "Mem"}, {255, "Mem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        C(1).FunctionCls().chucvunhanvat = 4;
        C(2).FunctionCls().chucvunhanvat = c.role;
        // Clicking row 1, whose role is 4, first puts "Admin" on the label, so each case must
        // change it.
        ClickRow(1);
        ClickRow(2);
        EXPECT_EQ(W().Get<ui::forms::Control>("LabelChucVu").Caption(), c.label) << int{c.role};
    }
}

TEST_F(MainPanel, ARowClickReloadsTheOwnMonsterListUnlessAnEditIsPending) {
    Start(2);
    const std::vector<core::GameText> saved = {"Sói", "Hổ"};
    ASSERT_TRUE(
        settings::SaveDanhSachQuai(*files, program->context.globals, core::JoinNameList(saved), "Bravo", 2));
    auto shown = [&] {
        std::vector<std::string> out;
        auto& box = W().Get<ui::forms::ListBox>("ListDSchonloc1");
        for (int i = 0; i < box.ListCount(); ++i) {
            out.push_back(box.List(i));
        }
        return out;
    };
    // Character 1 has no file, so its list comes from memory.
    C(1).DanhSachQuai = core::JoinNameList(std::vector<core::GameText>{"Mem"});
    ClickRow(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"Mem"}) << "no file: the list in memory";
    C(2).DanhSachQuai = core::JoinNameList(std::vector<core::GameText>{"Typed"});
    // The unsaved flag makes a row click keep the in-memory list rather than reload the file.
    C(2).DanhSachQuaiUnsaved = true;
    ClickRow(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"Typed"}) << "an unsaved edit is kept";
    // With the flag cleared, the next click on the same row loads the saved file, replacing
    // "Typed".
    C(2).DanhSachQuaiUnsaved = false;
    ClickRow(2);
    EXPECT_EQ(shown(), std::vector<std::string>(saved.begin(), saved.end()));
}

TEST_F(MainPanel, DoubleClickShowsAndRightReleaseHidesTheSelectedWindow) {
    Start(3);
    // Collects every recorded show call. Each call is logged as "show", the window handle, and the
    // state number passed.
    auto shows = [&] { return program->calls.Starting("show "); };
    const std::string w2 = std::to_string(C(2).Hwnd.value);
    // A right-button release with nothing selected calls show on no window.
    List().UserMouse(ui::forms::Event::MouseUp, ui::forms::kRightButton, 0, 0, 0);
    EXPECT_TRUE(shows().empty()) << "no row selected";
    Select(2);
    List().UserMouse(ui::forms::Event::MouseUp, ui::forms::kLeftButton, 0, 0, 0);
    EXPECT_TRUE(shows().empty()) << "the left button does nothing";
    // A right release on a selected row makes two calls, 6 then 0, and leaves the window in state
    // 0.
    List().UserMouse(ui::forms::Event::MouseUp, ui::forms::kRightButton, 0, 0, 0);
    EXPECT_EQ(shows(), (std::vector<std::string>{"show " + w2 + " 6", "show " + w2 + " 0"}));
    EXPECT_EQ(desk.ShowState(C(2).Hwnd), 0);
    // A double click on the list makes three more calls, 0, 9 and 5, appended to the earlier two,
    // and leaves state 5.
    List().UserDblClick();
    // Hidden first, then restored from the minimised state, then shown: in that order.
    EXPECT_EQ(shows(),
              (std::vector<std::string>{"show " + w2 + " 6", "show " + w2 + " 0", "show " + w2 + " 0",
                                        "show " + w2 + " 9", "show " + w2 + " 5"}));
    EXPECT_EQ(desk.ShowState(C(2).Hwnd), 5);
    // Only the selected character's window receives show calls.
    EXPECT_EQ(desk.ShowState(C(1).Hwnd), 5) << "other windows untouched";
}

TEST_F(MainPanel, RoleIconsLeaveOneHolderAndTheLabelFollows) {
    struct Case {
        const char* icon;
        int role;
        const char* label;
        const char* balloon;  // before the name; null: none
    };
    // Each icon sets one role. Image12 and Image13 both set role 5. Only roles 4 and 5 raise a
    // balloon, which names the character that received the role.
    const Case cases[] = {
        {"Image9", 4, "Admin", "Dat Lam Admin "},
        {"Image10", 3, "Smod", nullptr},
        {"Image11", 2, "Mod", nullptr},
        {"Image12", 5, "MemArea", "Dat Lam Thanh vien trung Tam "},
        {"Image13", 5, "MemArea", "Dat Lam Thanh vien trung Tam "},
    };
    Start(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        for (int i = 1; i <= 3; ++i) {
            C(i).FunctionCls().chucvunhanvat = 0;
        }
        // Row 1 holds the role the icon sets, so after the click it must lose it: a role has one
        // holder.
        C(1).FunctionCls().chucvunhanvat = static_cast<std::uint8_t>(c.role);
        // Row 2 holds role 4. It keeps that role unless the icon also sets 4, as Image9 does, in
        // which case it drops to 0.
        C(2).FunctionCls().chucvunhanvat = 4;  // another role, lost when row 2 takes this one
        const auto balloonsBefore = Balloons().size();
        Select(0);
        // With no row selected the click changes no role.
        W().Get<ui::forms::Control>(c.icon).UserClick();
        EXPECT_EQ(C(1).FunctionCls().chucvunhanvat, c.role) << "no selection: nothing";
        Select(3);
        W().Get<ui::forms::Control>(c.icon).UserClick();
        EXPECT_EQ(C(3).FunctionCls().chucvunhanvat, c.role);
        EXPECT_EQ(C(1).FunctionCls().chucvunhanvat, 0);
        // Only the holder of the same role is cleared. A holder of a different role keeps it.
        EXPECT_EQ(C(2).FunctionCls().chucvunhanvat, c.role == 4 ? 0 : 4);
        EXPECT_EQ(W().Get<ui::forms::Control>("LabelChucVu").Caption(), c.label);
        const auto balloons = Balloons();
        if (c.balloon != nullptr) {
            ASSERT_EQ(balloons.size(), balloonsBefore + 1);
            // The balloon text is the role phrase followed directly by row 3's name and "thanh
            // cong".
            EXPECT_NE(balloons.back().find(std::string(c.balloon) + "Charlie thanh cong"), std::string::npos)
                << balloons.back();
        } else {
            EXPECT_EQ(balloons.size(), balloonsBefore);
        }
    }
}

TEST_F(MainPanel, GroupCopyCarriesTheMembersOfTheMainFunction) {
    Start(3);
    // A reference into character 2's settings, the source of every copy. Changing cbchucnangchinh
    // through it switches the main function for the next click.
    auto& s = C(2).FunctionCls();
    s.chkChucnangChinh = 1;
    s.chkbaodanh1 = 1;
    s.chkbaodanh6 = 1;
    s.cbbaodanh = 3;
    s.cbbaodanhbotga = 2;
    s.chktrongcay1 = 1;
    s.cbgianhap = 5;
    s.cbdangky3phe = 300;
    // Set so that a member no function carries is present in the source and must still arrive as
    // 0.
    s.chkThayDo = 1;  // never copied
    s.chktrongcay7 = 1;
    s.chkbaodanh3 = 1;
    s.cbdangky2 = 4;
    // Every member a line may carry, with the functions whose line carries it.
    using Member = int (*)(const settings::FunctionCls&);
    struct Carried {
        const char* name;
        Member read;
        std::vector<int> functions;
    };
    // Lists, for each member, the main functions whose copy carries it. For example, with function
    // 6, chkbaodanh1, chkbaodanh3, chkbaodanh6, cbbaodanh (3) and cbbaodanhbotga (2) are copied,
    // while cbgianhap stays 0.
    const Carried members[] = {
        {"chktrongcay1", [](const settings::FunctionCls& t) -> int { return t.chktrongcay1; }, {2}},
        {"chktrongcay7", [](const settings::FunctionCls& t) -> int { return t.chktrongcay7; }, {2}},
        {"chkbaodanh1", [](const settings::FunctionCls& t) -> int { return t.chkbaodanh1; }, {6, 7, 8}},
        {"chkbaodanh3", [](const settings::FunctionCls& t) -> int { return t.chkbaodanh3; }, {6, 7, 8}},
        {"chkbaodanh6", [](const settings::FunctionCls& t) -> int { return t.chkbaodanh6; }, {6, 7, 8}},
        {"cbbaodanh", [](const settings::FunctionCls& t) -> int { return t.cbbaodanh; }, {6, 7, 8}},
        {"cbbaodanhbotga", [](const settings::FunctionCls& t) -> int { return t.cbbaodanhbotga; }, {6, 7, 8}},
        {"cbgianhap", [](const settings::FunctionCls& t) -> int { return t.cbgianhap; }, {11}},
        {"cbdangky2", [](const settings::FunctionCls& t) -> int { return t.cbdangky2; }, {14}},
        {"cbdangky3phe", [](const settings::FunctionCls& t) -> int { return t.cbdangky3phe; }, {19}},
        {"chkThayDo", [](const settings::FunctionCls& t) -> int { return t.chkThayDo; }, {}},
    };
    // Besides functions that carry members, 3, 13 and 15 carry none. For those, only the
    // main-function flag and row are copied.
    const int functions[] = {7, 3, 19, 14, 6, 8, 2, 11, 13, 15};
    for (int f : functions) {
        SCOPED_TRACE(f);
        for (int i : {1, 3}) {
            // Resets both target rows before each function, so a member left over from an earlier
            // function cannot pass as carried.
            C(i).FunctionCls() = settings::FunctionCls{};
        }
        s.cbchucnangchinh = static_cast<std::int16_t>(f);
        Select(2);
        W().Get<ui::forms::Control>("Image14").UserClick();
        for (int i : {1, 3}) {
            const auto& t = C(i).FunctionCls();
            EXPECT_EQ(t.chkChucnangChinh, 1);
            EXPECT_EQ(t.cbchucnangchinh, f);
            for (const auto& m : members) {
                const bool carried =
                    std::find(m.functions.begin(), m.functions.end(), f) != m.functions.end();
                // Carried members must equal the source. Everything else must be 0, the value a
                // reset FunctionCls must hold for this check to pass.
                EXPECT_EQ(m.read(t), carried ? m.read(s) : 0) << m.name << " of row " << i;
            }
        }
    }
    // Each of the ten clicks with a selection showed one balloon.
    EXPECT_EQ(Balloons().size(), std::size(functions));
    Select(0);
    W().Get<ui::forms::Control>("Image14").UserClick();
    // Clicking with rows present but none selected copies nothing and shows no balloon.
    EXPECT_EQ(Balloons().size(), std::size(functions)) << "rows but none selected: no balloon";

    // Only the rows of the selected character's group take its choice.
    C(3).NhanVatDoi = 1;
    for (int i : {1, 3}) {
        C(i).FunctionCls() = settings::FunctionCls{};
    }
    Select(2);
    W().Get<ui::forms::Control>("Image14").UserClick();
    EXPECT_EQ(C(1).FunctionCls().cbchucnangchinh, s.cbchucnangchinh);
    EXPECT_EQ(C(3).FunctionCls().cbchucnangchinh, 0) << "another group";
    EXPECT_EQ(C(3).FunctionCls().chkChucnangChinh, 0);
}

TEST_F(MainPanel, GroupCopyOnAnEmptyListStillShowsItsBalloon) {
    // With no characters at all, the group copy still reports its balloon.
    Start(0);
    W().Get<ui::forms::Control>("Image14").UserClick();
    const auto balloons = Balloons();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_NE(balloons[0].find("Tat Ca Cac Nhan Vat  duoc tuy chinh giong nhan vat hien tai"),
              std::string::npos);
}

TEST_F(MainPanel, ThePickerShowsThePointInTheWindowUnderIt) {
    Start(1);
    // Places character 1's window at x 100, y 200, 800 wide and 600 high.
    program->input.PlaceWindow(C(1).Hwnd, {100, 200, 800, 600});
    auto& picker = W().Get<ui::forms::Control>("Image25");
    // The pointer sits 50 right and 60 below the window's corner, which is what the boxes show.
    program->input.PutCursor({150, 260});
    picker.UserMouse(ui::forms::Event::MouseDown, ui::forms::kLeftButton, 0, 0, 0);
    picker.UserMouse(ui::forms::Event::MouseUp, ui::forms::kLeftButton, 0, 0, 0);
    EXPECT_EQ(W().Get<ui::forms::TextBox>("Textxcur").Text(), "50");
    EXPECT_EQ(W().Get<ui::forms::TextBox>("Textycur").Text(), "60");
    EXPECT_EQ(program->window.PickedWindow(), C(1).Hwnd);
    // The hand cursor is set once on the press and once on the release.
    EXPECT_EQ(program->input.HandCursorCount(), 2);
    // The point (899, 799) is the window's last pixel, giving 799 and 599. A right-button release
    // also picks.
    program->input.PutCursor({899, 799});
    picker.UserMouse(ui::forms::Event::MouseUp, ui::forms::kRightButton, 0, 0, 0);
    EXPECT_EQ(W().Get<ui::forms::TextBox>("Textxcur").Text(), "799") << "a second pick overwrites";
    EXPECT_EQ(W().Get<ui::forms::TextBox>("Textycur").Text(), "599");
}

// Each pick finds the window under the pointer afresh, with or without a row in the list.
TEST_F(MainPanel, EachPickMeasuresInTheWindowUnderThePointer) {
    Start(0);
    // Two windows that belong to no character. The pick must find whatever window lies under the
    // pointer, not a listed row.
    const auto pid = desk.StartProcess("notepad.exe");
    const auto first = desk.CreateWindow(pid, "Notepad", "first");
    const auto second = desk.CreateWindow(pid, "Notepad", "second");
    program->input.PlaceWindow(first, {100, 200, 400, 300});
    program->input.PlaceWindow(second, {600, 50, 300, 300});
    struct Pick {
        const char* name;
        int button;
        platform::ScreenPoint cursor;
        platform::WindowId window;
        const char* x;
        const char* y;
    };
    // Each cursor position minus its window's corner gives the boxes. In the first window at (100,
    // 200), the point (130, 270) gives 30 and 70, and (499, 201) gives 399 and 1. In the second
    // window at (600, 50), the point (610, 290) gives 10 and 240. The point (50, 50) is outside
    // both, so the picked window is empty.
    const Pick picks[] = {
        {"over the first window", ui::forms::kLeftButton, {130, 270}, first, "30", "70"},
        {"over the second", ui::forms::kRightButton, {610, 290}, second, "10", "240"},
        {"over the first again", ui::forms::kMiddleButton, {499, 201}, first, "399", "1"},
        {"over no window: the boxes keep the last pick", ui::forms::kLeftButton, {50, 50}, {}, "399", "1"},
    };
    auto& picker = W().Get<ui::forms::Control>("Image25");
    for (const auto& p : picks) {
        SCOPED_TRACE(p.name);
        program->input.PutCursor(p.cursor);
        const int hands = program->input.HandCursorCount();
        // Every button sets the hand cursor on press and again on release.
        picker.UserMouse(ui::forms::Event::MouseDown, p.button, 0, 0, 0);
        EXPECT_EQ(program->input.HandCursorCount(), hands + 1) << "the press of any button";
        picker.UserMouse(ui::forms::Event::MouseUp, p.button, 0, 0, 0);
        EXPECT_EQ(program->input.HandCursorCount(), hands + 2) << "and again at the release";
        EXPECT_EQ(program->window.PickedWindow(), p.window);
        EXPECT_EQ(W().Get<ui::forms::TextBox>("Textxcur").Text(), p.x);
        EXPECT_EQ(W().Get<ui::forms::TextBox>("Textycur").Text(), p.y);
    }
}

TEST_F(MainPanel, TheScanFillsTheFollowChoiceFromTheClientsObjects) {
    // Built by hand instead of with Start, so the client holds objects at four slots. The object
    // at slot 16 has an empty name and adds no entry.
    auto scenario = Hero("Alpha");
    scenario.AddObject(8, std::string("Sói"_vn));
    scenario.AddObject(16, "");
    scenario.AddObject(24, std::string("Hổ"_vn));
    scenario.AddObject(32, std::string("Sói"_vn));  // a name two objects hold is listed for each
    procs.push_back(std::make_unique<sim::SimClientProcess>(desk, scenario));
    files = std::make_unique<platform::sim::FolderFileStore>(folder.Path());
    program = std::make_unique<app::SimProgram>(desk, builds::Edition2020(), files.get(), &secrets);
    program->Start();
    // The scan icon carries this tooltip.
    EXPECT_EQ(W().Get<ui::forms::Control>("Image5").ToolTipText(), "Nhan vao day de lay danh sach");
    auto& combo = W().Get<ui::forms::ComboBox>("ComboTheoSau");
    auto& monsters = W().Get<ui::forms::ListBox>("ListDanhsachquai1");
    // Both lists hold stale items, so a scan that empties or rebuilds them is visible.
    monsters.AddItem("old");
    combo.AddItem("earlier");
    W().Get<ui::forms::Control>("Image5").UserClick();
    // A click with no row selected leaves both lists as they were.
    EXPECT_EQ(combo.ListCount(), 1) << "no row selected: nothing";
    EXPECT_EQ(monsters.ListCount(), 1);
    Select(1);
    W().Get<ui::forms::Control>("Image5").UserClick();
    const auto& addr = procs[0]->Client().Addresses().objects;
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i) {
        items.push_back(combo.List(i));
    }
    const std::string wolf("Sói"_vn);
    const std::string tiger("Hổ"_vn);
    // Each named object adds two combo items: its name, then the name followed by the value the
    // client holds at that slot's address. Objects appear in slot order, and a repeated name is
    // listed again.
    const std::vector<std::string> expected = {wolf,  wolf + std::to_string(addr.at(8)),
                                               tiger, tiger + std::to_string(addr.at(24)),
                                               wolf,  wolf + std::to_string(addr.at(32))};
    EXPECT_EQ(items, expected);
    // A scan with a selection empties the monster list.
    EXPECT_EQ(monsters.ListCount(), 0);

    // A client that has closed, before the roster drops it: every slot reads empty, both lists end so.
    monsters.AddItem("old");
    // The client process has ended, but the roster still counts its character, so the scan reads
    // from a closed client.
    procs[0]->End();
    ASSERT_EQ(program->roster.count(), 1);
    W().Get<ui::forms::Control>("Image5").UserClick();
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(monsters.ListCount(), 0);
}

TEST_F(MainPanel, ReadOutButtonsShowTheSelectedCharactersValues) {
    Start(2);
    C(2).BlockNVVabo = 12;
    C(2).TenHienThi = "";
    C(2).NhanVatToaDoX1 = 345;
    // With no row selected no dialog appears.
    W().Get<ui::forms::Control>("Command45").UserClick();
    EXPECT_TRUE(program->dialogs.Shown().empty());
    Select(2);
    W().Get<ui::forms::Control>("Command45").UserClick();
    ASSERT_EQ(program->dialogs.Shown().size(), 1u);
    // The block 12, the empty shown name and X 345 run together as "12345".
    EXPECT_EQ(program->dialogs.Shown()[0].text, "12345");
    W().Get<ui::forms::Control>("Command35").UserClick();
    ASSERT_EQ(program->dialogs.Shown().size(), 2u);
    // Command35 shows the address read for the selected character's client, or 0 when the read
    // gives nothing.
    const auto expected = gameaccess::DocDiaChiChonServer(program->context.Client(C(2).hpro));
    EXPECT_EQ(program->dialogs.Shown()[1].text, std::to_string(expected.value_or(0)));

    // The block, the shown name and the anchor's X, run together in that order.
    struct Title {
        std::int32_t block;
        const char* name;
        std::int32_t x1;
        const char* text;
    };
    // Numbers are written in decimal with a minus sign when negative, so block 7, name "9" and X
    // -3 give "79-3". Zero values still print "0".
    const Title titles[] = {{12, "Ab", 345, "12Ab345"}, {7, "9", -3, "79-3"}, {0, "Tieu", 0, "0Tieu0"}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.text);
        C(1).BlockNVVabo = 99;  // the other row's values never show
        C(1).TenHienThi = "Other";
        C(2).BlockNVVabo = t.block;
        C(2).TenHienThi = t.name;
        C(2).NhanVatToaDoX1 = t.x1;
        W().Get<ui::forms::Control>("Command45").UserClick();
        EXPECT_EQ(program->dialogs.Shown().back().text, t.text);
    }
}

TEST_F(MainPanel, GatheringPostsOneMovePerOtherCharacter) {
    Start(3);
    // Counts the messages posted to one window whose wParam equals the given call number.
    auto moves = [&](platform::WindowId w, std::uint64_t call) {
        int n = 0;
        for (const auto& m : desk.Posted()) {
            n += m.window == w && m.wParam == call ? 1 : 0;
        }
        return n;
    };
    Select(2);
    // Clears the posted messages, so each count covers only the gathering that follows.
    desk.ClearPosted();
    program->window.TapTrungNhom();
    // Row 2 is the selected leader. Rows 1 and 3 each get one call 4, and the leader gets none.
    EXPECT_EQ(moves(C(1).Hwnd, 4), 1);
    EXPECT_EQ(moves(C(3).Hwnd, 4), 1);
    EXPECT_EQ(moves(C(2).Hwnd, 4), 0);

    // By map: the same map walks (state 0 only), another map long-moves.
    desk.ClearPosted();
    // Row 3 is put in state 1. By-map gathering then posts it neither call, while row 1 gets one
    // call 5.
    C(3).NhanVatTrangThai = 1;
    program->window.TapTrungNhomTheoMap();
    EXPECT_EQ(moves(C(1).Hwnd, 5), 1);
    EXPECT_EQ(moves(C(3).Hwnd, 5) + moves(C(3).Hwnd, 4), 0) << "busy on the leader's map: left alone";

    desk.ClearPosted();
    // With the leader's name empty, neither gathering posts anything.
    C(2).NampPlr = "";
    program->window.TapTrungNhom();
    program->window.TapTrungNhomTheoMap();
    EXPECT_TRUE(desk.Posted().empty()) << "a leader without a name gathers nobody";

    // GhepLong puts the second argument in the high 16 bits and the first argument's low 16 bits
    // below it. For example, -1 and 1 give 65536 plus 65535, which is 131071, and 2 and -1 give
    // -65536 plus 2, which is -65534.
    EXPECT_EQ(ui::main::Dravik::GhepLong(-1, 1), 131071);
    EXPECT_EQ(ui::main::Dravik::GhepLong(2, -1), -65534);
}

}  // namespace
