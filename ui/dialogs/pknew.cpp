/*
 * Builds and runs the fight configuration window. A description table of fixed controls plus
 * generated skill rows is turned into a form on first use. Handlers write each control's value
 * straight into the selected character's settings. PKNEWBindings ties controls to members, and
 * BindHandlers hooks their events by family. HienThiCaiDatPK fills the controls from a character
 * with events suppressed, so filling writes nothing back. The capture pictures fill a skill row's
 * first two boxes from the game client. The NPC-list helpers keep a list box and a joined text
 * member in step.
 */
#include "ui/dialogs/pknew.h"

#include <deque>
#include <string>
#include <vector>

#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "settings/save_paths.h"
#include "settings/settings_files.h"
#include "ui/dialogs/desc_styles.h"
#include "ui/dialogs/fight_modes.h"
#include "ui/dialogs/number_text.h"
#include "ui/dialogs/pknew_bindings.h"
#include "ui/main/luu_cau_hinh.h"
#include "ui/main/mdul_main.h"

namespace ui::dialogs {

using namespace core::literals;
using forms::ControlDesc;
using forms::Kind;

namespace {

// The window's client size, which is also the rectangle PKNEWDesc gives the form. Its width is
// what LeftOfMainWindow subtracts.
constexpr int kClientWidth = 9585;
constexpr int kClientHeight = 8190;
// Sizes the design leaves out: the support check boxes, a skill row's switch.
constexpr int kSupportBoxWidth = 1335;
constexpr int kBoxHeight = 255;
constexpr int kRowSwitchWidth = 375;

// The controls placed one by one, containers before what they hold.
constexpr ControlDesc kFixed[] = {
    {.name = "SSTab1",
     .kind = Kind::TabControl,
     .caption = "Tab 0|Tab 1|Nhan HoTro",
     .rect = {120, 240, 9375, 7335},
     .style = {.bold = true}},
    {.name = "Command2", .kind = Kind::Button, .caption = "Load", .rect = {1680, 7680, 1455, 375}},
    {.name = "Command3", .kind = Kind::Button, .caption = "Save", .rect = {3480, 7680, 1455, 375}},
    {.name = "Command4", .kind = Kind::Button, .caption = "Make All", .rect = {5160, 7680, 1335, 375}},
    {.name = "Image10", .kind = Kind::Image, .rect = {8760, 7680, 780, 465}},
    // "Tab 0"
    {.name = "Frame1",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Frame1",
     .rect = {360, 480, 8535, 2895},
     .style = OnTab(0)},
    {.name = "ComboTypePK",
     .kind = Kind::ComboBox,
     .parent = "Frame1",
     .rect = {480, 360, 2175, 315},
     .style = ListOnly()},
    {.name = "TextdanhquaiA1", .kind = Kind::TextBox, .parent = "Frame1", .rect = {480, 840, 615, 285}},
    {.name = "TextdanhquaiA2", .kind = Kind::TextBox, .parent = "Frame1", .rect = {1440, 840, 615, 285}},
    {.name = "Label2",
     .kind = Kind::Label,
     .parent = "Frame1",
     .caption = "g/c",
     .rect = {480, 1560, 495, 255}},
    {.name = "TextdanhquaiB1", .kind = Kind::TextBox, .parent = "Frame1", .rect = {1080, 1560, 615, 285}},
    {.name = "Label6",
     .kind = Kind::Label,
     .parent = "Frame1",
     .caption = "k/c",
     .rect = {1800, 1560, 375, 255}},
    {.name = "TextdanhquaiB2", .kind = Kind::TextBox, .parent = "Frame1", .rect = {2280, 1560, 615, 285}},
    {.name = "CheckDanhQuai1",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Dung Yen 1 cho",
     .rect = {3480, 240, 1815, 495}},
    {.name = "CheckDanhQuai2",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Quay lai vi tri",
     .rect = {3480, 720, 2295, 255}},
    {.name = "CheckDanhQuai3",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Random Move",
     .rect = {3480, 1080, 1695, 195}},
    {.name = "CheckDanhQuai5",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Danh quai gan",
     .rect = {3480, 1440, 1575, 255}},
    {.name = "CheckDanhQuai4",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "Move khi khong co quai",
     .rect = {5400, 1080, 1095, 195}},
    {.name = "CheckDanhQuai6",
     .kind = Kind::CheckBox,
     .parent = "Frame1",
     .caption = "PVP",
     .rect = {5400, 1440, 615, 195}},
    {.name = "Command1",
     .kind = Kind::Button,
     .parent = "Frame1",
     .caption = "Lay toa do",
     .rect = {6120, 480, 1575, 495}},
    {.name = "khoangcachchukey",
     .kind = Kind::TextBox,
     .parent = "Frame1",
     .caption = "300",
     .rect = {6600, 1440, 1335, 285}},
    {.name = "FraHauDoanh",
     .kind = Kind::Picture,
     .parent = "SSTab1",
     .rect = {360, 3480, 8175, 2175},
     .style = OnTab(0)},
    {.name = "Label1",
     .kind = Kind::Label,
     .parent = "FraHauDoanh",
     .caption = "Thoi gian tuan hoan mac dinh 60000",
     .rect = {360, 360, 2775, 255}},
    {.name = "Textbuffhaudoanh1",
     .kind = Kind::TextBox,
     .parent = "FraHauDoanh",
     .caption = "60000",
     .rect = {3960, 240, 1095, 285}},
    {.name = "Label3",
     .kind = Kind::Label,
     .parent = "FraHauDoanh",
     .caption = "Delay buff bat diet luu thuy",
     .rect = {360, 600, 2775, 255}},
    {.name = "Textbuffhaudoanh2",
     .kind = Kind::TextBox,
     .parent = "FraHauDoanh",
     .caption = "15000",
     .rect = {3960, 480, 1095, 285}},
    {.name = "Label4",
     .kind = Kind::Label,
     .parent = "FraHauDoanh",
     .caption = "Delay buff noi ngoai cong",
     .rect = {360, 840, 2775, 255}},
    {.name = "Textbuffhaudoanh3",
     .kind = Kind::TextBox,
     .parent = "FraHauDoanh",
     .caption = "15000",
     .rect = {3960, 720, 1095, 285}},
    {.name = "Label5",
     .kind = Kind::Label,
     .parent = "FraHauDoanh",
     .caption = "Delay buff lien hoa se bang thoi gian tuan hoan - thoi gian cua 2 giai doan tren",
     .rect = {360, 1080, 3615, 615}},
    {.name = "CheckNMKa01",
     .kind = Kind::CheckBox,
     .parent = "FraHauDoanh",
     .caption = "NMK Buff Pho te ho tro chu key",
     .rect = {3960, 1200, 2535, 375}},
    {.name = "Frame2",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .caption = "Phuc vu cho Phao ruc ro",
     .rect = {600, 5880, 6975, 1215},
     .style = OnTab(0)},
    {.name = "ComboPhaoRucRo",
     .kind = Kind::ComboBox,
     .parent = "Frame2",
     .caption = "Combo1",
     .rect = {720, 360, 2775, 315}},
    {.name = "Check1",
     .kind = Kind::CheckBox,
     .parent = "Frame2",
     .caption = "Nhặt U Minh hỏa"_vn,
     .rect = {4200, 360, 1695, 255}},
    // "Nhan HoTro"
    {.name = "Frame3",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .rect = {240, 480, 9015, 2175},
     .style = OnTab(2)},
    {.name = "Checkhotro1",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Nội công"_vn,
     .rect = {240, 480, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro2",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Ngoại công"_vn,
     .rect = {240, 960, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro3",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Bất diệt"_vn,
     .rect = {240, 1320, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro4",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Lưu thủy"_vn,
     .rect = {240, 1680, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro5",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Vô tướng"_vn,
     .rect = {1800, 480, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro6",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Thiên hỏa"_vn,
     .rect = {1800, 840, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro7",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Check8",
     .rect = {1800, 1200, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro8",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Check9",
     .rect = {1800, 1560, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro9",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Hồi máu"_vn,
     .rect = {3600, 480, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro10",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Hồi Mana"_vn,
     .rect = {3600, 840, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro11",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Hồi Sinh"_vn,
     .rect = {3600, 1200, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro12",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "Liên Hoa"_vn,
     .rect = {3600, 1560, kSupportBoxWidth, kBoxHeight}},
    {.name = "numnhanhotro9", .kind = Kind::TextBox, .parent = "Frame3", .rect = {5040, 480, 975, 285}},
    {.name = "numnhanhotro10", .kind = Kind::TextBox, .parent = "Frame3", .rect = {5040, 840, 975, 285}},
    {.name = "Checkhotro13",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "MGB KTC",
     .rect = {5400, 1200, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro15",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "MGB Toc",
     .rect = {5400, 1560, kSupportBoxWidth, kBoxHeight}},
    {.name = "Combonhanhotro1",
     .kind = Kind::ComboBox,
     .parent = "Frame3",
     .rect = {7200, 360, 1335, 315},
     .style = ListOnly()},
    {.name = "Checkhotro14",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "MGB Cong",
     .rect = {7200, 1200, kSupportBoxWidth, kBoxHeight}},
    {.name = "Checkhotro16",
     .kind = Kind::CheckBox,
     .parent = "Frame3",
     .caption = "MGB GTT",
     .rect = {7200, 1560, kSupportBoxWidth, kBoxHeight}},
    {.name = "Frame4",
     .kind = Kind::Frame,
     .parent = "SSTab1",
     .rect = {240, 2760, 9015, 4335},
     .style = OnTab(2)},
    {.name = "Frame5",
     .kind = Kind::Frame,
     .parent = "Frame4",
     .caption = "SKin 1",
     .rect = {120, 120, 4335, 4095}},
    {.name = "Frame6",
     .kind = Kind::Frame,
     .parent = "Frame4",
     .caption = "Skin Tuy chon 2",
     .rect = {4560, 120, 4335, 4095}},
    {.name = "CheckSa",
     .kind = Kind::CheckBox,
     .parent = "Frame5",
     .caption = "Mac dinh",
     .rect = {120, 240, 975, 255}},
    {.name = "CheckSb",
     .kind = Kind::CheckBox,
     .parent = "Frame6",
     .caption = "Mac dinh",
     .rect = {120, 240, 975, 255}},
    {.name = "CheckXuongngua",
     .kind = Kind::CheckBox,
     .parent = "Frame5",
     .caption = "Xuong ngua khi su dung chieu thuc",
     .rect = {2160, 3240, 1815, 495}},
};

// One skill table's geometry: the row tops of the switches and pictures, and per column a|b|c|d
// its left, width and the tops of rows 1 to 5.
struct SkillColumn {
    // The suffix of the text box names: Texts, then the table letter, the row and this letter, as
    // in Textsa3c.
    char letter;
    int left;
    int width;
    // One top per row. The tables are not quite regular, so each column keeps its own tops.
    int tops[5];
};
struct SkillTable {
    // Either a or b. This letter appears in every generated name of the table and becomes the
    // table letter of its CapturePicture entries.
    char table;
    // The parent of every control generated for this table, Frame5 or Frame6; both frames are
    // declared in kFixed.
    const char* frame;
    int switchTops[5];
    int pictureTops[5];
    // The capture pictures' names, row 1 first. They are not generated, so this order alone ties
    // each picture to its row.
    const char* pictures[5];
    SkillColumn columns[4];
};
// Table a sits in Frame5 and table b in Frame6. The two differ only in a few tops and one column's
// left edge.
constexpr SkillTable kSkillTables[] = {
    {'a',
     "Frame5",
     {720, 1200, 1680, 2160, 2520},
     {720, 1200, 1680, 2160, 2520},
     {"Image18", "Image1", "Image2", "Image3", "Image4"},
     {{'a', 600, 375, {720, 1200, 1680, 2160, 2520}},
      {'b', 1200, 375, {720, 1200, 1680, 2160, 2520}},
      {'c', 2040, 615, {720, 1200, 1680, 2160, 2520}},
      {'d', 2880, 735, {720, 1200, 1680, 2160, 2640}}}},
    {'b',
     "Frame6",
     {720, 1200, 1680, 2160, 2520},
     {720, 1200, 1680, 2160, 2640},
     {"Image9", "Image8", "Image7", "Image6", "Image5"},
     {{'a', 600, 375, {720, 1200, 1680, 2160, 2520}},
      {'b', 1200, 375, {720, 1200, 1680, 2160, 2520}},
      {'c', 2160, 615, {720, 1320, 1680, 2160, 2640}},
      {'d', 3000, 735, {720, 1320, 1800, 2160, 2640}}}},
};

// Appends, for each table and row, a switch named like CheckSa1, the row's capture picture and
// four text boxes a to d. The result is kFixed followed by 2 x 5 x 6 = 60 generated controls.
std::vector<ControlDesc> MakeControls() {
    // The names of the generated rows live as long as the table.
    static std::deque<std::string> names;
    std::vector<ControlDesc> out(std::begin(kFixed), std::end(kFixed));
    // names is a deque, so emplace_back never moves earlier strings. Each string_view returned
    // here therefore stays valid while later names are added.
    auto name = [&](std::string text) -> std::string_view { return names.emplace_back(std::move(text)); };
    for (const SkillTable& t : kSkillTables) {
        const std::string prefix = std::string(1, t.table);
        for (int row = 0; row < 5; ++row) {
            out.push_back({.name = name("CheckS" + prefix + std::to_string(row + 1)),
                           .kind = Kind::CheckBox,
                           .parent = t.frame,
                           .rect = {120, t.switchTops[row], kRowSwitchWidth, kBoxHeight}});
            // The picture name comes from the table rather than being generated, so it matches the
            // name CapturePictures hands out for the same row.
            out.push_back({.name = t.pictures[row],
                           .kind = Kind::Image,
                           .parent = t.frame,
                           .rect = {1680, t.pictureTops[row], 240, 240}});
            for (const SkillColumn& c : t.columns) {
                // For example, table a, row 3, column c gives Textsa3c. Capture_Click builds the
                // same pattern for columns a and b.
                out.push_back({.name = name("Texts" + prefix + std::to_string(row + 1) + c.letter),
                               .kind = Kind::TextBox,
                               .parent = t.frame,
                               .rect = {c.left, c.tops[row], c.width, 285}});
            }
        }
    }
    return out;
}

// The capture pictures' one 16 x 16 image: a cross-hair on a light square with a dark border.
forms::Image CaptureImage() {
    constexpr int kSize = 16;
    constexpr std::uint32_t kBorder = 0xFF404040u, kFace = 0xFFF0F0E0u, kMark = 0xFFC02020u;
    forms::Image image{kSize, kSize, {}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            const bool cross = (x == 7 || x == 8 || y == 7 || y == 8) && x > 2 && y > 2 && x < 13 && y < 13;
            image.pixels.push_back(edge ? kBorder : (cross ? kMark : kFace));
        }
    }
    return image;
}

// Combonhanhotro1 lists these four in this order, so a stored index from 0 to 3 selects the entry
// at that position.
const std::array<std::string_view, 4>& NhanHoTroItems() {
    static constexpr std::array<std::string_view, 4> kItems{"Không chọn"_vn, "Hương cổ"_vn, "Huyễn cổ"_vn,
                                                            "Yêu cổ"_vn};
    return kItems;
}

}  // namespace

// Built once, on first use, in table order and then row order: ten entries with rows numbered from
// 1, as the text box names are.
std::span<const CapturePicture> CapturePictures() {
    static const std::vector<CapturePicture> kPictures = [] {
        std::vector<CapturePicture> out;
        for (const SkillTable& t : kSkillTables) {
            for (int row = 0; row < 5; ++row) {
                out.push_back({t.pictures[row], t.table, row + 1});
            }
        }
        return out;
    }();
    return kPictures;
}

// The control list is built on the first call, and every later call returns the same description.
const forms::FormDesc& PKNEWDesc() {
    static const std::vector<ControlDesc> kControls = MakeControls();
    static const forms::FormDesc kDesc{.name = "PKNEW",
                                       .caption = "Cau hinh Fight",
                                       .rect = {0, 0, kClientWidth, kClientHeight},
                                       .controls = kControls,
                                       .clientArea = true};
    return kDesc;
}

// Does nothing unless the edition has the fight dialog and the main list has rows. The first use
// creates and shows the form; each later use toggles it. Then the controls are filled from the
// selected row's character.
void PKNEW::Switch() {
    if (!m_ctx.roster.edition.hasFightDialog() || MainListRows(m_ctx) < 1) {
        return;
    }
    const int row = MainListSelectedRow(m_ctx);
    if (m_form == nullptr) {
        Form_Load();
        m_form->Show();
    } else if (m_form->Visible()) {
        m_form->Hide();
    } else {
        m_form->Show();
    }
    // Without a selected character the filler empties the controls: what the last character
    // showed would otherwise stay on screen with nowhere to write to.
    const auto character = m_ctx.list.Item(row);
    // When the toggle has just hidden the form, the filler returns at once, so only a shown window
    // gets refilled.
    HienThiCaiDatPK(row, character ? character->Hwnd : platform::WindowId{},
                    character ? character->hpro : platform::ProcessHandle{});
}

void PKNEW::Form_Load() {
    forms::Form& form = m_ctx.host.CreateForm(PKNEWDesc());
    // m_form is set at once because the handlers and ShowFightMode check it and would do nothing
    // while it is null.
    m_form = &form;
    form.On("Command3", forms::Event::Click, [this](const forms::EventArgs&) { Command3_Click(); });
    form.Get<forms::Picture>("Image10").SetPicture(main::HidePicture());
    form.On("Image10", forms::Event::Click, [this](const forms::EventArgs&) { Image10_Click(); });
    // ComboTypePK gets its own handler here. BindHandlers skips it among the lists, so it is never
    // bound twice.
    form.On("ComboTypePK", forms::Event::Click, [this](const forms::EventArgs&) { ComboTypePK_Click(); });
    BindHandlers(form);
    for (const CapturePicture& p : CapturePictures()) {
        form.Get<forms::Picture>(p.picture).SetPicture(CaptureImage());
    }
    {
        // The first selections write nothing into the selected character: the filler shows its
        // values right after.
        auto quiet = form.SuppressEvents();
        auto& hoTro = form.Get<forms::ComboBox>("Combonhanhotro1");
        for (std::string_view item : NhanHoTroItems()) {
            hoTro.AddItem(item);
        }
        hoTro.SetListIndex(0);
        auto& phao = form.Get<forms::ComboBox>("ComboPhaoRucRo");
        // Seven entries, whose names end in 1 through 7.
        for (int k = 1; k <= 7; ++k) {
            phao.AddItem("Dong Hai 1 vi tri" + std::to_string(k));
        }
        phao.SetListIndex(0);
        auto& modes = form.Get<forms::ComboBox>("ComboTypePK");
        for (const CheDoPKEntry& mode : CheDoPK()) {
            modes.AddItem(mode.text);
        }
        modes.SetListIndex(0);
    }
    // Shows mode 0's description and panel state. The selection above ran with events suppressed,
    // so the chooser's handler did not do this.
    ShowFightMode(0);
    // The form goes at the top of the screen, directly left of the main window.
    form.Move({LeftOfMainWindow(m_ctx, form.Width()), 0, form.Width(), form.Height()});
}

// Gives each binding's control one handler chosen by its family: check boxes and lists react to
// Click, numbers to Change, and ShowOnly controls get none, so clicking them writes nothing. Each
// lambda keeps a view of the binding's name, so the binding table must outlive the form.
void PKNEW::BindHandlers(forms::Form& form) {
    for (const Binding& b : PKNEWBindings()) {
        const std::string_view control = b.control;
        switch (b.family) {
            case Family::Check:
                form.On(control, forms::Event::Click,
                        [this, control](const forms::EventArgs&) { Check_Click(control); });
                break;
            case Family::List:
                if (control != "ComboTypePK") {  // the chooser has its own handler
                    form.On(control, forms::Event::Click,
                            [this, control](const forms::EventArgs&) { List_Click(control); });
                }
                break;
            case Family::Number:
                form.On(control, forms::Event::Change,
                        [this, control](const forms::EventArgs&) { Number_Change(control); });
                break;
            case Family::ShowOnly:
                break;
        }
    }
    // Each capture picture gets a Click handler carrying its own name, which Capture_Click maps
    // back to a table and row.
    for (const CapturePicture& p : CapturePictures()) {
        const std::string_view picture = p.picture;
        form.On(picture, forms::Event::Click,
                [this, picture](const forms::EventArgs&) { Capture_Click(picture); });
    }
}

// Only index chooses what is shown. Nothing happens unless the edition has the fight dialog and
// the form exists and is visible.
void PKNEW::HienThiCaiDatPK(std::int64_t index, platform::WindowId, platform::ProcessHandle) {
    if (!m_ctx.roster.edition.hasFightDialog() || m_form == nullptr || !m_form->Visible()) {
        return;
    }
    forms::Form& form = *m_form;
    // A row with no character clears the controls rather than leaving the last character's values
    // on screen.
    if (!m_ctx.list.Item(index)) {
        ShowNoCharacter();
        return;
    }
    {
        // Events are suppressed so that each SetValue or SetText does not fire a handler that
        // would write the shown value straight back into the character.
        auto quiet = form.SuppressEvents();
        for (const Binding& b : PKNEWBindings()) {
            // Controls of bindings not marked filled keep whatever they show.
            if (!b.filled) {
                continue;
            }
            // Looked up afresh for every row, as a record may leave the roster meanwhile.
            const auto character = m_ctx.list.Item(index);
            if (!character) {
                return;
            }
            const std::optional<std::int64_t> value = ReadMember(*character, b);
            if (!value) {
                continue;
            }
            switch (b.family) {
                case Family::Check:
                case Family::ShowOnly: {
                    auto& box = form.Get<forms::CheckBox>(b.control);
                    // Check boxes show 0, 1 or 2, so a stored 5 shows as clear. A value the box
                    // itself refuses also falls back to 0.
                    if (*value < 0 || *value > 2 || !box.SetValue(static_cast<int>(*value))) {
                        box.SetValue(0);  // a value the box cannot show: it shows nothing
                    }
                    break;
                }
                case Family::List: {
                    auto& list = form.Get<forms::ComboBox>(b.control);
                    // An index outside the list's entries, such as 4 in the four-entry
                    // Combonhanhotro1, selects nothing (-1).
                    if (*value < 0 || *value >= list.ListCount() ||
                        !list.SetListIndex(static_cast<int>(*value))) {
                        list.SetListIndex(-1);
                    }
                    break;
                }
                case Family::Number:
                    form.Get<forms::TextBox>(b.control).SetText(std::to_string(*value));
                    break;
            }
        }
    }
    // Runs after suppression ends, with the chooser's index just set, so the description and
    // rear-camp panel follow the character's mode. An index of -1 leaves both unchanged.
    ShowFightMode(form.Get<forms::ComboBox>("ComboTypePK").ListIndex());
}

void PKNEW::ShowNoCharacter() {
    // The form is dereferenced without a check. HienThiCaiDatPK, its caller, has already made sure
    // the form exists.
    forms::Form& form = *m_form;
    auto quiet = form.SuppressEvents();
    for (const Binding& b : PKNEWBindings()) {
        if (!b.filled) {
            continue;
        }
        switch (b.family) {
            case Family::Check:
            case Family::ShowOnly:
                form.Get<forms::CheckBox>(b.control).SetValue(0);
                break;
            case Family::List:
                form.Get<forms::ComboBox>(b.control).SetListIndex(-1);
                break;
            case Family::Number:
                form.Get<forms::TextBox>(b.control).SetText("");
                break;
        }
    }
    // The mode's description and panel as the window loads: no character's mode is shown.
    for (const ControlDesc& c : PKNEWDesc().controls) {
        if (c.name == "Label2") {
            form.Get<forms::Control>("Label2").SetCaption(c.caption);
        }
    }
    form.Get<forms::Control>("FraHauDoanh").SetVisible(true);
}

// Save: writes the selected character's settings file through LuuCauHinh, then reports the outcome
// in the balloon whether or not anything was written.
void PKNEW::Command3_Click() {
    if (MainListRows(m_ctx) < 1) {
        return;
    }
    const auto character = SelectedCharacter(m_ctx);
    if (!character) {
        return;
    }
    // A client at its login screens has no name: its key would be another nameless client's file,
    // so nothing is written, and the user is told so.
    const std::string name = character->NampPlr;
    // An empty name short-circuits the test, so LuuCauHinh is not called and saved is false.
    const bool saved = !name.empty() && main::LuuCauHinh(m_ctx.roster.platform.files, *character);
    // Without a balloon the save still runs, but nothing reports it.
    if (m_ctx.balloon != nullptr) {
        m_ctx.balloon->ShowBalloonTip(main::LuuCauHinhMessage(name, saved), main::LuuCauHinhIcon(saved),
                                      kThongBaoTitle, kBalloonTimeoutMs);
    }
}

// The form stays loaded while hidden, so the next Switch shows it again without rebuilding it.
void PKNEW::Image10_Click() {
    if (m_form != nullptr) {
        m_form->Hide();
    }
}

void PKNEW::ComboTypePK_Click() {
    const auto character = SelectedCharacter(m_ctx);
    if (m_form == nullptr || !character) {
        return;  // no character: neither a setting nor the display changes
    }
    const int index = m_form->Get<forms::ComboBox>("ComboTypePK").ListIndex();
    if (index < 0) {
        return;  // nothing chosen writes nothing
    }
    // The chooser holds 42 entries, so the index stored here lies between 0 and 41.
    character->FunctionCls().comboAutoPK = static_cast<settings::Byte>(index);
    ShowFightMode(index);
}

// Modes 0 to 6 and 19 set Label2 to their description; every other mode leaves it as it is. The
// rear-camp panel is shown for mode 19, hidden for other modes above 6, and left alone for 0 to 6.
// For example, mode 3 changes only the text, and mode 25 only hides the panel.
void PKNEW::ShowFightMode(int index) {
    if (m_form == nullptr || index < 0 || index >= kCheDoPKCount) {
        return;
    }
    const CheDoPKEntry& mode = CheDoPK()[static_cast<std::size_t>(index)];
    if (index <= 6 || index == kCheDoPKHauDoanh) {
        m_form->Get<forms::Control>("Label2").SetCaption(mode.description);
    }
    if (index == kCheDoPKHauDoanh) {
        m_form->Get<forms::Control>("FraHauDoanh").SetVisible(true);
    } else if (index > 6) {
        m_form->Get<forms::Control>("FraHauDoanh").SetVisible(false);
    }
}

// A control with no binding, or no selected character, writes nothing. Otherwise the box's value
// of 0, 1 or 2 goes to its member through WriteMember.
void PKNEW::Check_Click(std::string_view control) {
    const Binding* b = FindBinding(control);
    const auto character = SelectedCharacter(m_ctx);
    if (m_form == nullptr || b == nullptr || !character) {
        return;
    }
    WriteMember(*character, *b, m_form->Get<forms::CheckBox>(control).Value());
}

void PKNEW::List_Click(std::string_view control) {
    const Binding* b = FindBinding(control);
    const auto character = SelectedCharacter(m_ctx);
    if (m_form == nullptr || b == nullptr || !character) {
        return;
    }
    const int index = m_form->Get<forms::ComboBox>(control).ListIndex();
    if (index >= 0) {  // nothing chosen writes nothing
        WriteMember(*character, *b, index);
    }
}

// Runs on every change of the text, so typing 120 writes 1, then 12, then 120. Clearing the box
// reads as 0, so 0 is written.
void PKNEW::Number_Change(std::string_view control) {
    const Binding* b = FindBinding(control);
    const auto character = SelectedCharacter(m_ctx);
    if (m_form == nullptr || b == nullptr || !character) {
        return;
    }
    // A number beyond what the member holds leaves it as it was; nothing wraps.
    if (const auto value = SoTuChu(m_form->Get<forms::TextBox>(control).Text())) {
        WriteMember(*character, *b, *value);
    }
}

// Fills row r of table a or b: two values read from the game client go into the row's a and b text
// boxes, and Number_Change stores them in the character.
void PKNEW::Capture_Click(std::string_view picture) {
    if (m_form == nullptr || MainListRows(m_ctx) < 1) {
        return;
    }
    const CapturePicture* capture = nullptr;
    // The loop does not stop early. The picture names are all distinct, so at most one entry
    // matches.
    for (const CapturePicture& p : CapturePictures()) {
        if (p.picture == picture) {
            capture = &p;
        }
    }
    const auto character = SelectedCharacter(m_ctx);
    if (capture == nullptr || !character) {
        return;
    }
    const platform::ProcessHandle hpro = character->hpro;
    // Hit points as the last state refresh read them: a character not yet read, or dead, gives none.
    if (character->NhanVatHP < 1) {
        return;
    }
    const gameaccess::GameClient client = m_ctx.roster.Client(hpro);
    const std::string rowName = std::string(1, capture->table) + std::to_string(capture->row);
    // Column a takes DocKyNang2Thap and column b takes DocKyNang2Cao, both read with argument 0.
    // Columns c and d keep what was typed.
    PutNumber("Texts" + rowName + "a", gameaccess::DocKyNang2Thap(0, client));
    PutNumber("Texts" + rowName + "b", gameaccess::DocKyNang2Cao(0, client));
}

void PKNEW::PutNumber(std::string_view control, std::int64_t value) {
    // Uses m_form without a check. Capture_Click, its caller, returns earlier when the form is
    // missing.
    auto& box = m_form->Get<forms::TextBox>(control);
    const std::string text = std::to_string(value);
    if (box.Text() == text) {
        // The box shows it already (another character's value): no change event would store it.
        Number_Change(control);
    } else {
        box.SetText(text);
    }
}

// Copies the selected character's last-read position and map into its Fun2ZK settings, and shows
// them as X/Y - map, for example 1520/3040 - 11.
void PKNEW::LayToaDo(forms::Control& positionLabel) {
    const auto character = SelectedCharacter(m_ctx);
    if (!character) {
        return;
    }
    auto& fun = character->Fun2ZK();
    fun.txttoadoX = character->NhanVatToadoX;
    fun.txttoadoy = character->NhanVatToaDoY;
    fun.txtmap = character->NhanVatMapHT;
    positionLabel.SetCaption(std::to_string(character->NhanVatToadoX) + "/" +
                             std::to_string(character->NhanVatToaDoY) + " - " +
                             std::to_string(character->NhanVatMapHT));
}

// k chooses the member: 1 writes listnpcGame1 and 2 writes listnpcGame2. Any other k, no character
// or an empty list leaves both as they were, which is why XoaNPCDanhSach clears the member itself
// when it empties the list.
void PKNEW::CapNhatDanhSachNPC(int k, const forms::ListBox& list) {
    const auto character = SelectedCharacter(m_ctx);
    if (!character || (k != 1 && k != 2) || list.ListCount() < 1) {
        return;
    }
    // Positions 0 up to and including the count: the last reads as "", so the text ends with " ;".
    std::string joined;
    for (int position = 0; position <= list.ListCount(); ++position) {
        if (position > 0) {
            joined += " ;";
        }
        // For example, entries A and B give "A ;B ;", where the final read past the end adds
        // nothing after the last separator.
        joined += list.List(position);
    }
    auto& fun = character->Fun2ZK();
    (k == 1 ? fun.listnpcGame1 : fun.listnpcGame2) = core::GameText(joined);
}

void PKNEW::ThemNPCDanhSach1(const forms::TextBox& nameBox, forms::ListBox& list1) {
    ThemNPCDanhSach(1, nameBox, list1);
}

void PKNEW::ThemNPCDanhSach2(const forms::TextBox& nameBox, forms::ListBox& list2) {
    ThemNPCDanhSach(2, nameBox, list2);
}

// Adds the typed name at most once: an empty name, or one already listed, adds nothing. Either way
// the member is then rewritten from the list.
void PKNEW::ThemNPCDanhSach(int k, const forms::TextBox& nameBox, forms::ListBox& list) {
    if (!SelectedCharacter(m_ctx)) {
        return;
    }
    const core::GameText name = nameBox.Text();
    if (!name.empty()) {
        bool present = false;
        // The scan reads up to and including position ListCount, matching how CapNhatDanhSachNPC
        // walks the list.
        for (int position = 0; position <= list.ListCount() && !present; ++position) {
            present = list.List(position) == name;
        }
        if (!present) {
            list.AddItem(name);
        }
    }
    CapNhatDanhSachNPC(k, list);
}

void PKNEW::XoaNPCDanhSach1(forms::ListBox& list1) {
    XoaNPCDanhSach(1, list1);
}

void PKNEW::XoaNPCDanhSach2(forms::ListBox& list2) {
    XoaNPCDanhSach(2, list2);
}

// Removes every selected entry and then rewrites the member. SelCount is checked on each pass, so
// the loop ends as soon as no selection remains.
void PKNEW::XoaNPCDanhSach(int k, forms::ListBox& list) {
    const auto character = SelectedCharacter(m_ctx);
    if (!character) {
        return;
    }
    bool removed = false;
    for (int position = 0; list.SelCount() > 0 && position < list.ListCount();) {
        if (list.Selected(position)) {
            list.RemoveItem(position);  // the next entry moves up into this position
            removed = true;
        } else {
            ++position;
        }
    }
    if (removed && list.ListCount() == 0) {
        // The update leaves the member alone for an empty list: it would keep naming the NPCs
        // just removed.
        auto& fun = character->Fun2ZK();
        (k == 1 ? fun.listnpcGame1 : fun.listnpcGame2) = core::GameText();
        return;
    }
    CapNhatDanhSachNPC(k, list);
}

// n from 1 to 4 chooses chkpknew1 to chkpknew4. Any other n, or no selected character, writes
// nothing.
void PKNEW::chkpknew_Click(int n, const forms::CheckBox& box) {
    const auto character = SelectedCharacter(m_ctx);
    if (!character || n < 1 || n > 4) {
        return;
    }
    auto& fun = character->Fun2ZK();
    settings::Byte* const members[] = {&fun.chkpknew1, &fun.chkpknew2, &fun.chkpknew3, &fun.chkpknew4};
    *members[n - 1] = static_cast<settings::Byte>(box.Value());  // 0, 1 or 2: always fits
}

// Stores the box's text, not its index, in cbpkban.
void PKNEW::cbpkban_Click(const forms::ComboBox& box) {
    if (const auto character = SelectedCharacter(m_ctx)) {
        character->Fun2ZK().cbpkban = box.Text();
    }
}

// Stores the box's text, not its index, in cbpkthu.
void PKNEW::cbpkthu_Click(const forms::ComboBox& box) {
    if (const auto character = SelectedCharacter(m_ctx)) {
        character->Fun2ZK().cbpkthu = box.Text();
    }
}

}  // namespace ui::dialogs
