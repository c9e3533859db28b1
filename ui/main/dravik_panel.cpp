// The main window's handlers on the selected character: the main list's mouse actions, the option
// panel's fill and bound controls, the role icons and the group copy, the position picker and the
// object scan, the read-out buttons and the gathering procedures.
#include <string>

#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/login_utils.h"
#include "gameaccess/object_readers.h"
#include "roster/game_action_access.h"
#include "settings/list_files.h"
#include "settings/records.h"
#include "ui/main/dravik.h"
#include "ui/main/option_panel.h"

namespace ui::main {

namespace {

// The show commands ShowSelectedWindow passes to windows->ShowWindow, one call per command in the
// given order.
constexpr int kSwHide = 0;
constexpr int kSwShow = 5;
constexpr int kSwMinimize = 6;
constexpr int kSwRestore = 9;

// The object lister's output into a list box or a combo's items.
template <class Box>
class BoxSink final : public gameaccess::ListSink {
  public:
    // The sink holds a reference to a control owned by the form. Scan creates the sinks as locals,
    // so they last only for the one lister call.
    explicit BoxSink(Box& box) : m_box(box) {}
    void Clear() override { m_box.Clear(); }
    void AddItem(std::string_view text) override { m_box.AddItem(text); }

  private:
    Box& m_box;
};

// Only spaces are cut, not tabs. Example: "  ab  " gives first = 2 and last = 3, so substr(2, 2)
// is "ab". A text made of blanks alone, or an empty one, gives an empty GameText.
core::GameText Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return core::GameText(text.substr(first, last - first + 1));
}

// The settings the group copy carries for a main function, after the two it always copies.
struct CopyLine {
    // The cbchucnangchinh values for which the line's members are copied. Example: a target whose
    // function is 7 gets the eight baodanh fields. A function found in no line gets only the two
    // fields that are always copied.
    std::initializer_list<int> functions;
    std::initializer_list<std::string_view> members;
};
const CopyLine kCopyLines[] = {
    {{2},
     {"chktrongcay1", "chktrongcay2", "chktrongcay3", "chktrongcay4", "chktrongcay5", "chktrongcay6",
      "chktrongcay7"}},
    {{6, 7, 8},
     {"chkbaodanh1", "chkbaodanh2", "chkbaodanh3", "chkbaodanh4", "chkbaodanh5", "chkbaodanh6", "cbbaodanh",
      "cbbaodanhbotga"}},
    {{11}, {"cbgianhap"}},
    {{14}, {"cbdangky2"}},
    {{19}, {"cbdangky3phe"}},
};

// The name is looked up in FunctionCls's field table, and visit assigns through whichever member
// pointer type the entry holds. A name missing from the table copies nothing and reports nothing.
void CopyField(const settings::FunctionCls& from, settings::FunctionCls& to, std::string_view name) {
    if (const auto* field = settings::FindField<settings::FunctionCls>(name)) {
        std::visit([&](auto ptr) { to.*ptr = from.*ptr; }, field->member);
    }
}

}  // namespace

// Every binding that has an event writes its control's value into the selected character when that
// event fires.
void Dravik::AttachPanel() {
    for (const auto& b : OptionBindings()) {
        if (b.event) {
            m_form.On(b.control, *b.event, [this, &b](const forms::EventArgs&) { WriteFromControl(b); });
        }
        if (b.event && b.kind == forms::Kind::ListView) {
            // A row chosen with the keys is shown chosen, so it is stored as a click would store it.
            m_form.On(b.control, forms::Event::SelectionChange,
                      [this, &b](const forms::EventArgs&) { WriteFromControl(b); });
        }
    }
    // The kill list's name box sets the name the targeting looks for, at every keystroke.
    m_form.On("TextDanhQuai", forms::Event::Change, [this](const forms::EventArgs&) {
        if (auto c = Selected()) {
            c->cbQuaichidinh = m_form.Get<forms::TextBox>("TextDanhQuai").Text();
        }
    });
}

// The control's kind decides how the value is read. A combo with no choice, a list view row below
// 1 and any other kind all return without writing. Each path that reaches WriteBound has set
// value. A combo stores its text under Conversion::Text and its index otherwise.
void Dravik::WriteFromControl(const Binding& b) {
    auto c = Selected();
    if (!c) {
        return;
    }
    std::optional<BoundValue> value;
    switch (b.kind) {
        case forms::Kind::CheckBox:
            value = static_cast<std::int64_t>(m_form.Get<forms::CheckBox>(b.control).Value());
            break;
        case forms::Kind::ComboBox: {
            const auto& combo = m_form.Get<forms::ComboBox>(b.control);
            if (combo.ListIndex() < 0) {
                return;  // nothing chosen: nothing written
            }
            value = b.conversion == Conversion::Text
                        ? BoundValue(combo.Text())
                        : BoundValue(static_cast<std::int64_t>(combo.ListIndex()));
            break;
        }
        case forms::Kind::ListView: {
            const int row = m_form.Get<forms::ListView>(b.control).SelectedItem();
            if (row < 1) {
                return;
            }
            value = static_cast<std::int64_t>(row);
            break;
        }
        case forms::Kind::TextBox: {
            const auto& text = m_form.Get<forms::TextBox>(b.control).Text();
            value = b.conversion == Conversion::Trimmed ? Trim(text) : text;
            break;
        }
        default:
            return;
    }
    WriteBound(*c, b, *value);
}

void Dravik::FillBound(roster::So2game& c, const Binding& b) {
    FillControl(m_form, b, ReadBound(c, b));
}

// Events stay suppressed for the whole fill, so filling the controls does not fire their handlers.
// The character is looked up again for each binding, and a missing one ends the fill early. A
// ListRow value of 0 is stored as 1 before the fill, since a row below 1 is never written back
// from the control.
void Dravik::HienThiCaiDatNhanVat(int index, platform::WindowId /*Hwnd*/, platform::ProcessHandle /*hpro*/) {
    if (m_roster == nullptr) {
        return;
    }
    const auto quiet = m_form.SuppressEvents();
    for (const auto& b : OptionBindings()) {
        if (!b.shown) {
            continue;
        }
        auto c = m_roster->Item(index);
        if (!c) {
            return;
        }
        if (b.conversion == Conversion::ListRow) {
            if (const auto v = ReadBound(*c, b);
                v && std::get_if<std::int64_t>(&*v) != nullptr && std::get<std::int64_t>(*v) == 0) {
                WriteBound(*c, b, std::int64_t{1});
            }
        }
        FillBound(*c, b);
    }
    if (auto c = m_roster->Item(index)) {
        // This pairs the targeting name with cbpkthu, as Command52 does when it sets both from one
        // line.
        c->cbQuaichidinh = c->Fun2ZK().cbpkthu;
    }
}

// The panel is filled for the selected row first. The character is then fetched again by that row
// before the monster list is read. The box is refilled from c->DanhSachQuai whether or not the
// file was read.
void Dravik::ShowSelectedCharacter() {
    auto c = Selected();
    if (!c) {
        return;
    }
    const int i = ListView1SelectedRow();
    HienThiCaiDatNhanVat(i, c->Hwnd, c->hpro);
    c = m_roster->Item(i);
    if (!c) {
        return;
    }
    // The character's own monster list: from its file, unless the user has edits not yet saved.
    auto* files = m_ctx.platform.files;
    if (files != nullptr && !c->DanhSachQuaiUnsaved) {
        TellUnread("quai " + std::string(c->NampPlr),
                   settings::LoadDanhSachQuai(*files, m_ctx.globals, c->DanhSachQuai, c->NampPlr, 2));
    }
    m_form.Get<forms::ListBox>("ListDSchonloc1").Clear();
    FillListBox("ListDSchonloc1", c->DanhSachQuai);
}

// The follower is called with the row after the panel already shows that row.
void Dravik::AttachMainList() {
    // The keys move the selection without a click; the panel must follow it all the same, or what
    // the user types next would land in a character the panel does not show.
    for (const auto event : {forms::Event::Click, forms::Event::SelectionChange}) {
        m_form.On("ListView1", event, [this](const forms::EventArgs&) {
            ShowSelectedCharacter();
            if (m_selectionFollower) {
                m_selectionFollower(ListView1SelectedRow());
            }
        });
    }
    // A double click sends hide, then restore, then show; a right click sends minimize, then hide.
    m_form.On("ListView1", forms::Event::DblClick, [this](const forms::EventArgs&) {
        ShowSelectedWindow({kSwHide, kSwRestore, kSwShow});
    });
    m_form.On("ListView1", forms::Event::MouseUp, [this](const forms::EventArgs& e) {
        if (e.button == forms::kRightButton) {
            ShowSelectedWindow({kSwMinimize, kSwHide});
        }
    });
}

// The selection is looked up again before each command, so a selection that is gone ends the
// sequence with no further calls.
void Dravik::ShowSelectedWindow(std::initializer_list<int> commands) {
    auto* windows = m_ctx.platform.windows;
    if (windows == nullptr) {
        return;
    }
    for (const int command : commands) {
        if (auto c = Selected()) {
            windows->ShowWindow(c->Hwnd, command);  // a window that is gone just refuses
        }
    }
}

// The role is cleared from every roster item from 1 to count that holds it, and then set on the
// selected character, so afterwards no other item among these holds it. The balloon has one text
// for role 4 and another for any other role; kRoleIcons asks for a balloon only with roles 4 and
// 5.
void Dravik::SetRole(std::uint8_t role, std::string_view label, bool balloon) {
    auto c = Selected();
    if (!c) {
        return;
    }
    for (int i = 1; i <= m_roster->count(); ++i) {
        if (auto other = m_roster->Item(i); other && other->FunctionCls().chucvunhanvat == role) {
            other->FunctionCls().chucvunhanvat = 0;
        }
    }
    c->FunctionCls().chucvunhanvat = role;
    m_form.Get<forms::Control>("LabelChucVu").SetCaption(label);
    if (balloon) {
        const std::string name = c->NampPlr;
        ThongBao(role == 4 ? "Dat Lam Admin " + name + " thanh cong"
                           : "Dat Lam Thanh vien trung Tam " + name + " thanh cong");
    }
}

// With no roster or no rows, the loop is skipped but the balloon still shows. The copy reaches
// every roster item with the same NhanVatDoi, the selected one included. The extra members follow
// the target's function, which the two fields just copied have set to the source's.
void Dravik::GroupCopy() {
    const bool empty = m_roster == nullptr || ListView1RowCount() < 1;
    if (!empty && ListView1SelectedRow() < 1) {
        return;  // rows but no selection: nothing, not even the balloon
    }
    for (int i = 1; !empty && i <= m_roster->count(); ++i) {
        auto s = Selected();
        auto target = m_roster->Item(i);
        if (!s || !target || target->NhanVatDoi != s->NhanVatDoi) {
            continue;
        }
        const auto& from = s->FunctionCls();
        auto& to = target->FunctionCls();
        to.chkChucnangChinh = from.chkChucnangChinh;
        to.cbchucnangchinh = from.cbchucnangchinh;
        for (const auto& line : kCopyLines) {
            for (const int f : line.functions) {
                if (f == to.cbchucnangchinh) {
                    for (const auto member : line.members) {
                        CopyField(from, to, member);
                    }
                }
            }
        }
    }
    ThongBao("Tat Ca Cac Nhan Vat  duoc tuy chinh giong nhan vat hien tai");
}

// m_pickPoint and m_pickWindow are updated as soon as the cursor position is known. The coordinate
// boxes change only when the point converts into that window's client coordinates.
void Dravik::Pick() {
    auto* input = m_ctx.platform.input;
    if (input == nullptr) {
        return;
    }
    input->SetHandCursor();
    const auto at = input->CursorPosition();
    if (!at) {
        return;
    }
    m_pickPoint = *at;
    m_pickWindow = input->WindowAt(*at);
    const auto client = input->ScreenToClient(m_pickWindow, *at);
    if (!client) {
        return;  // no window there: the boxes keep the last pick
    }
    m_form.Get<forms::TextBox>("Textxcur").SetText(std::to_string(client->x));
    m_form.Get<forms::TextBox>("Textycur").SetText(std::to_string(client->y));
}

// Mode 1 fills the found-objects box and the follow combo together.
void Dravik::Scan() {
    auto c = Selected();
    if (!c || m_ctx.platform.memory == nullptr) {
        return;
    }
    BoxSink<forms::ListBox> monsters(m_form.Get<forms::ListBox>("ListDanhsachquai1"));
    BoxSink<forms::ComboBox> follow(m_form.Get<forms::ComboBox>("ComboTheoSau"));
    gameaccess::LietKeDoiTuong(m_ctx.Client(c->hpro), 1, monsters, follow);
}

void Dravik::AttachTools() {
    struct RoleIcon {
        std::string_view icon;
        std::uint8_t role;
        bool balloon;
    };
    // Static, so the entry each icon handler captures by reference outlives this method. Roles 2
    // and 3 are set without a balloon, and two icons set role 5.
    static constexpr RoleIcon kRoleIcons[] = {
        {"Image9", 4, true},  {"Image10", 3, false}, {"Image11", 2, false},
        {"Image12", 5, true}, {"Image13", 5, true},
    };
    for (const auto& r : kRoleIcons) {
        m_form.On(r.icon, forms::Event::Click,
                  [this, &r](const forms::EventArgs&) { SetRole(r.role, RoleName(r.role), r.balloon); });
    }
    m_form.On("Image14", forms::Event::Click, [this](const forms::EventArgs&) { GroupCopy(); });
    // Pressing on the icon shows the hand cursor. Releasing calls Pick, which reads the window
    // under the cursor where the mouse was let go.
    m_form.On("Image25", forms::Event::MouseDown, [this](const forms::EventArgs&) {
        if (m_ctx.platform.input != nullptr) {
            m_ctx.platform.input->SetHandCursor();
        }
    });
    m_form.On("Image25", forms::Event::MouseUp, [this](const forms::EventArgs&) { Pick(); });
    m_form.On("Image5", forms::Event::Click, [this](const forms::EventArgs&) { Scan(); });
    m_form.On("Command35", forms::Event::Click, [this](const forms::EventArgs&) {
        auto c = Selected();
        if (!c || m_ctx.platform.dialogs == nullptr || m_ctx.platform.memory == nullptr) {
            return;
        }
        const auto address = gameaccess::DocDiaChiChonServer(m_ctx.Client(c->hpro));
        // value_or(0) makes a failed read show the same 0 as an address of 0.
        m_ctx.platform.dialogs->ShowMessage(std::to_string(address.value_or(0)), kProgramTitle);
    });
    m_form.On("Command45", forms::Event::Click, [this](const forms::EventArgs&) {
        auto c = Selected();
        if (!c || m_ctx.platform.dialogs == nullptr) {
            return;
        }
        // The three values are joined with no separator between them.
        m_ctx.platform.dialogs->ShowMessage(
            std::to_string(c->BlockNVVabo) + c->TenHienThi + std::to_string(c->NhanVatToaDoX1),
            kProgramTitle);
    });
}

void Dravik::TapTrungNhom() {
    GatherAtLeader(false);
}

void Dravik::TapTrungNhomTheoMap() {
    GatherAtLeader(true);
}

// The leader is the selected row, and every other row is moved toward it. Without byMap each
// character gets a long move to the leader's position, read from the leader's memory. With byMap,
// a character on another map gets a long move to the leader's stored position. A character on the
// same map gets a short move only when its NhanVatTrangThai is 0, and otherwise nothing. A leader
// with an empty name moves no one.
void Dravik::GatherAtLeader(bool byMap) {
    auto& p = m_ctx.platform;
    if (m_roster == nullptr || ListView1RowCount() < 1 || p.windows == nullptr || p.memory == nullptr) {
        return;
    }
    const int leaderRow = ListView1SelectedRow();
    const int rows = ListView1RowCount();
    roster::GameActionAccess access(m_ctx, *m_roster);
    for (int k = 1; k <= rows; ++k) {
        auto leader = m_roster->Item(leaderRow);
        auto c = m_roster->Item(k);
        if (k == leaderRow || !leader || leader->NampPlr.empty() || !c) {
            continue;
        }
        const auto hL = m_ctx.Client(leader->hpro);
        if (!byMap) {
            const auto block = gameaccess::DocBlockNVVabo(hL);
            gameaccess::HookLongMove(access.Game(), c->Hwnd, gameaccess::DocToaDoXDoiTuong(hL, block),
                                     gameaccess::DocToaDoYDoiTuong(hL, block), gameaccess::DocMapHienTai(hL));
        } else if (gameaccess::DocMapHienTai(m_ctx.Client(c->hpro)) != gameaccess::DocMapHienTai(hL)) {
            gameaccess::HookLongMove(access.Game(), c->Hwnd, leader->NhanVatToadoX, leader->NhanVatToaDoY,
                                     leader->NhanVatMapHT);
        } else if (c->NhanVatTrangThai == 0) {
            gameaccess::HookDiChuyen(access.Game(), c->Hwnd, leader->NhanVatToadoX, leader->NhanVatToaDoY,
                                     c->hpro);
        }
    }
}

// hi fills the upper 16 bits and lo the lower 16 bits. lo goes through uint16 so that its sign
// does not spread into the upper half. Example: lo = -1 and hi = 1 give 0x0001FFFF = 131071; lo =
// 0 and hi = -1 give 0xFFFF0000 = -65536.
std::int32_t Dravik::GhepLong(std::int16_t lo, std::int16_t hi) {
    const auto joined =
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(hi)) << 16) | static_cast<std::uint16_t>(lo);
    return static_cast<std::int32_t>(joined);
}

}  // namespace ui::main
