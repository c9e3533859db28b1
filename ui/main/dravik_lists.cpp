// The main window's account buttons and its name lists: the selected character's account file,
// the login list, the objects around the character and the two monster lists, with their files.
// A load that finds no file changes nothing and says so; a save that fails says it failed.
#include <string>
#include <vector>

#include "gameaccess/object_readers.h"
#include "settings/account_file.h"
#include "settings/list_files.h"
#include "ui/main/dravik.h"
#include "ui/main/list_edit.h"
#include "ui/main/luu_cau_hinh.h"

namespace ui::main {

namespace {

// The list kinds passed to RebuildList and on to settings::CapNhatDanhSach; BoxOf maps each kind
// to its list box, and only kOwnList ties the list to the selected character.
constexpr std::uint8_t kLoginList = 1;
constexpr std::uint8_t kCommonList = 2;
constexpr std::uint8_t kOwnList = 3;
// The kinds of the list files: the common list and the character's own.
constexpr std::uint8_t kCommonFile = 1;
// LoadMonsterList and SaveMonsterList pass kOwnFile for kOwnList and kCommonFile for every other
// kind.
constexpr std::uint8_t kOwnFile = 2;

// The scan's output into a list box; the scan of monsters leaves the follow combo alone.
class ListBoxSink final : public gameaccess::ListSink {
  public:
    // The box is not owned: it belongs to the form and must outlive the sink. A null box makes
    // both calls do nothing, so the lister's output into that sink is dropped.
    explicit ListBoxSink(forms::ListBox* box) : m_box(box) {}
    void Clear() override {
        if (m_box != nullptr) {
            m_box->Clear();
        }
    }
    void AddItem(std::string_view text) override {
        if (m_box != nullptr) {
            m_box->AddItem(text);
        }
    }

  private:
    forms::ListBox* m_box;
};

// Any kind other than 1 or 2, kOwnList included, falls to the default and gets the own list's box.
std::string_view BoxOf(std::uint8_t kind) {
    switch (kind) {
        case kLoginList:
            return "ListDangNhap";
        case kCommonList:
            return "ListDSchonloc2";
        default:
            return "ListDSchonloc1";
    }
}

}  // namespace

// The entries are read from the box and passed, with the row count of ListView1 and the kind, to
// CapNhatDanhSach, which rebuilds the list strings. For kOwnList the selected character's
// DanhSachQuai is the list that is passed; with no selection nothing is touched. For any other
// kind a local GameText is passed in its place, and whatever the call writes there is dropped when
// the method returns.
void Dravik::RebuildList(std::string_view box, std::uint8_t kind) {
    const auto entries = Entries(m_form.Get<forms::ListBox>(box));
    core::GameText unused;
    auto c = kind == kOwnList ? Selected() : nullptr;
    if (kind == kOwnList && !c) {
        return;
    }
    auto& characterList = c ? c->DanhSachQuai : unused;
    // The copy taken before the call lets an edit that leaves the list string unchanged pass
    // without marking it unsaved.
    const auto before = characterList;
    settings::CapNhatDanhSach(m_ctx.globals, characterList, ListView1RowCount(), entries, kind);
    if (c && characterList != before) {
        c->DanhSachQuaiUnsaved = true;  // a row click must not reload the file over this edit
    }
}

// The account file named by name is loaded into the selected character's Vabotaikhoan, whatever
// that character is called. With no files or secrets interface the load counts as Missing, so it
// gets the same balloon as a file that is not there.
void Dravik::LoadAccount(std::string_view name) {
    auto c = Selected();
    if (!c) {
        return;
    }
    const auto& p = m_ctx.platform;
    const auto load = p.files != nullptr && p.secrets != nullptr
                          ? settings::LoadDangNhap(*p.files, *p.secrets, c->Vabotaikhoan(), name)
                          : settings::DangNhapLoad::Missing;
    const std::string shown(name);
    switch (load) {
        case settings::DangNhapLoad::Loaded:
            ThongBao("Load cau hinh " + shown + " thanh cong");
            break;
        case settings::DangNhapLoad::Missing:
            ThongBao("Khong tim thay cau hinh " + shown);
            break;
        case settings::DangNhapLoad::Unusable:
            ThongBao("Load cau hinh " + shown + " that bai", platform::tray::kErrorIcon);
            break;
    }
}

// The return value tells the caller whether a balloon was already shown. True means at least one
// load stopped short. False means none did, and the caller then shows its own success or not-found
// message. Entries with a null load are skipped.
bool Dravik::TellUnread(std::initializer_list<ListLoad> loads) {
    std::vector<const ListLoad*> cut;
    for (const ListLoad& l : loads) {
        if (l.load && l.load->unreadLines != 0) {
            // These are pointers into the initializer_list, so they are valid only for this call.
            cut.push_back(&l);
        }
    }
    if (cut.empty()) {
        return false;
    }
    const auto counts = [](const settings::DanhSachLoad& load) {
        return "chi nap " + std::to_string(load.entries) + " ten, " + std::to_string(load.unreadLines) +
               " dong sau";
    };
    // Example: with one list cut, at 200 names and 15 unread lines, counts gives "chi nap 200 ten,
    // 15 dong sau", and that goes into a single sentence. With lists A and B cut, names becomes
    // "A, B" and each becomes "A ...; B ...".
    if (cut.size() == 1) {
        ThongBao("Danh sach " + std::string(cut[0]->list) + " qua dai: " + counts(*cut[0]->load) +
                 " duoc giu nguyen khi Luu");
        return true;
    }
    // Several lists each name their counts, and the keeping on save is said once, for all of them.
    std::string names;
    std::string each;
    for (const ListLoad* l : cut) {
        names += (names.empty() ? "" : ", ") + std::string(l->list);
        each += (each.empty() ? "" : "; ") + std::string(l->list) + " " + counts(*l->load);
    }
    ThongBao("Danh sach " + names + " qua dai: " + each +
             ". Cac dong sau cua moi danh sach duoc giu nguyen khi Luu");
    return true;
}

// Nothing happens while ListView1 has no rows. A load that finds no file leaves
// m_ctx.globals.DanhSachDangNhap as it was. The balloon then depends only on whether load holds a
// value.
void Dravik::LoadLoginList() {
    if (ListView1RowCount() < 1) {
        return;
    }
    auto* files = m_ctx.platform.files;
    const auto load = files != nullptr ? settings::LoadDanhSachItem(*files, m_ctx.globals, 1) : std::nullopt;
    // With no file the box shows the list string as it stands, so box and string never disagree.
    m_form.Get<forms::ListBox>("ListDangNhap").Clear();
    FillListBox("ListDangNhap", m_ctx.globals.DanhSachDangNhap);
    if (!TellUnread("Dang Nhap", load)) {
        ThongBao(load ? "Load Danh sach Item thanh cong" : "Khong tim thay Danh sach Dang Nhap");
    }
}

// For the common list the box is filled from globals.DanhSachQuaiChung, and for the own list from
// c->DanhSachQuai. Only a successful own load clears DanhSachQuaiUnsaved, because only then do the
// character's list and its file match again.
void Dravik::LoadMonsterList(std::uint8_t kind) {
    auto c = Selected();
    if (!c) {
        return;
    }
    const bool own = kind == kOwnList;
    auto* files = m_ctx.platform.files;
    const auto load = files != nullptr ? settings::LoadDanhSachQuai(*files, m_ctx.globals, c->DanhSachQuai,
                                                                    c->NampPlr, own ? kOwnFile : kCommonFile)
                                       : std::nullopt;
    if (own && load) {
        c->DanhSachQuaiUnsaved = false;
    }
    m_form.Get<forms::ListBox>(BoxOf(kind)).Clear();
    FillListBox(BoxOf(kind), own ? c->DanhSachQuai : m_ctx.globals.DanhSachQuaiChung);
    // The list's name in messages: "quai " plus the character's name for the own list, or "quai
    // chung" for the common one.
    const std::string list = "quai " + std::string(own ? c->NampPlr : "chung");
    if (!TellUnread(list, load)) {
        ThongBao(load ? std::string("Load Danh sach quai thanh cong") : "Khong tim thay Danh sach " + list);
    }
}

// Saving the common list leaves the own list's unsaved flag alone. The balloon's icon comes from
// LuuCauHinhIcon with the same result.
void Dravik::SaveMonsterList(std::uint8_t kind) {
    auto c = Selected();
    if (!c) {
        return;
    }
    const bool own = kind == kOwnList;
    auto* files = m_ctx.platform.files;
    const bool saved =
        files != nullptr && settings::SaveDanhSachQuai(*files, m_ctx.globals, c->DanhSachQuai, c->NampPlr,
                                                       own ? kOwnFile : kCommonFile);
    if (own && saved) {
        c->DanhSachQuaiUnsaved = false;
    }
    // A character without a name has no list file, so its save fails too, and says so as a failure.
    ThongBao(saved ? "Luu Danh sach PT thanh cong" : "Luu Danh sach PT that bai", LuuCauHinhIcon(saved));
}

// The guard is the same one addTo uses. The own list needs a selected character, and the others
// need at least one row in ListView1. When edit returns false, the box is taken as unchanged and
// the list string is not rebuilt.
void Dravik::EditList(std::string_view box,
                      std::uint8_t kind,
                      bool needsCharacter,
                      bool (*edit)(forms::ListBox&)) {
    if (needsCharacter ? !Selected() : ListView1RowCount() < 1) {
        return;
    }
    if (edit(m_form.Get<forms::ListBox>(box))) {
        RebuildList(box, kind);
    }
}

// on wraps a handler that takes no arguments into a click handler. nameBox and logins are
// references to controls owned by m_form, and the handlers capture them.
void Dravik::AttachAccounts() {
    const auto on = [this](std::string_view button, auto handler) {
        m_form.On(button, forms::Event::Click, [handler](const forms::EventArgs&) { handler(); });
    };
    auto& nameBox = m_form.Get<forms::TextBox>("TextTenNhanVat2");
    auto& logins = m_form.Get<forms::ListBox>("ListDangNhap");

    on("Command25", [this] {
        if (auto c = Selected()) {
            LoadAccount(c->NampPlr);
        }
    });
    // A save needs both the files and the secrets interface; without either it is reported as a
    // failure.
    on("Command26", [this] {
        auto c = Selected();
        if (!c) {
            return;
        }
        const auto& p = m_ctx.platform;
        const std::string name = c->NampPlr;
        const bool saved = p.files != nullptr && p.secrets != nullptr &&
                           settings::SaveDangNhap(*p.files, *p.secrets, c->Vabotaikhoan(), name);
        ThongBao(saved ? "Luu  cau hinh " + name + " thanh cong" : "Luu  cau hinh " + name + " that bai");
    });
    on("Command37", [this, &nameBox] {
        if (auto c = Selected()) {
            nameBox.SetText(c->NampPlr);
        }
    });
    // This copies the login list's current text into the name box, and only when the list has
    // entries.
    on("Command40", [&nameBox, &logins] {
        if (logins.ListCount() > 0) {
            nameBox.SetText(logins.Text());
        }
    });
    // Nothing happens while ListView1 has no rows or the name box is empty.
    on("Command42", [this, &nameBox, &logins] {
        if (ListView1RowCount() < 1 || nameBox.Text().empty()) {
            return;
        }
        // The list keeps only names that come back from its file as they were added.
        const auto name = ListEntry(nameBox.Text());
        if (!name) {
            ThongBao("Ten " + std::string(nameBox.Text()) + " co dau ; nen khong them vao danh sach",
                     platform::tray::kErrorIcon);
            return;
        }
        if (name->empty()) {
            return;  // only blanks: as an empty box
        }
        // The list string is rebuilt even when the name was already present. The monster lists'
        // addTo rebuilds only after a real addition.
        AddIfAbsent(logins, *name);
        RebuildList("ListDangNhap", kLoginList);
    });
    on("Command43", [this, &logins] {
        if (ListView1RowCount() < 1) {
            return;
        }
        RemoveSelected(logins);  // a failed removal is passed over; the string follows the box
        RebuildList("ListDangNhap", kLoginList);
    });
    on("Command44", [this, &logins] {
        if (ListView1RowCount() < 1) {
            return;
        }
        // Clearing the box and then rebuilding empties the login list string too.
        logins.Clear();
        RebuildList("ListDangNhap", kLoginList);
    });
    on("Command38", [this] { LoadLoginList(); });
    // Saves the login list to item file 1, the same file LoadLoginList reads.
    on("Command39", [this] {
        if (ListView1RowCount() < 1) {
            return;
        }
        auto* files = m_ctx.platform.files;
        const bool saved = files != nullptr && settings::SaveDanhSachItem(*files, m_ctx.globals, 1);
        ThongBao(saved ? "Luu Danh sach Dang Nhap thanh cong" : "Luu Danh sach Dang Nhap that bai");
    });
    // The name in the box picks the file, but the selected character receives the loaded account.
    on("Command41", [this, &nameBox] { LoadAccount(core::GameText(nameBox.Text())); });
    on("Command2", [this, &logins] { LoadAccount(logins.Text()); });
}

void Dravik::AttachMonsterLists() {
    const auto on = [this](std::string_view button, auto handler) {
        m_form.On(button, forms::Event::Click, [handler](const forms::EventArgs&) { handler(); });
    };
    auto& found = m_form.Get<forms::ListBox>("ListDanhsachquai1");

    // Mode 0 with a null second sink: only the found-objects box is refilled. Scan uses mode 1 and
    // fills both.
    on("Command22", [this, &found] {
        auto c = Selected();
        if (!c || m_ctx.platform.memory == nullptr) {
            return;
        }
        ListBoxSink monsters(&found);
        ListBoxSink none(nullptr);
        gameaccess::LietKeDoiTuong(m_ctx.Client(c->hpro), 0, monsters, none);
    });
    // Rebuilding only when AddIfAbsent returns true means that adding a name already in the list
    // leaves the list string untouched.
    const auto addTo = [this, &found](std::uint8_t kind, bool needsCharacter) {
        const auto line = found.Text();
        if ((needsCharacter ? !Selected() : ListView1RowCount() < 1) || line.empty()) {
            return;
        }
        if (AddIfAbsent(m_form.Get<forms::ListBox>(BoxOf(kind)), line)) {
            RebuildList(BoxOf(kind), kind);
        }
    };
    on("Command23", [addTo] { addTo(kOwnList, true); });
    on("Command24", [addTo] { addTo(kCommonList, false); });

    // The own list's edits need the selected character, the common list's only a row.
    struct Edit {
        std::string_view button;
        std::uint8_t kind;
        bool (*edit)(forms::ListBox&);
    };
    // The table is static, so the entry each handler captures by reference stays valid after this
    // method returns. The lambdas capture nothing, so they convert to the plain function pointer
    // the table stores.
    static constexpr Edit kEdits[] = {
        {"Command32", kOwnList, &RemoveSelected},
        {"Command33", kOwnList, [](forms::ListBox& b) { return MoveCurrent(b, -1); }},
        {"Command34", kOwnList, [](forms::ListBox& b) { return MoveCurrent(b, 1); }},
        {"Command47", kCommonList, &RemoveSelected},
        {"Command48", kCommonList, [](forms::ListBox& b) { return MoveCurrent(b, -1); }},
        {"Command49", kCommonList, [](forms::ListBox& b) { return MoveCurrent(b, 1); }},
    };
    for (const auto& e : kEdits) {
        on(e.button, [this, &e] { EditList(BoxOf(e.kind), e.kind, e.kind == kOwnList, e.edit); });
    }
    on("Command29", [this] { LoadMonsterList(kOwnList); });
    on("Command30", [this] { SaveMonsterList(kOwnList); });
    on("Command50", [this] { LoadMonsterList(kCommonList); });
    on("Command51", [this] { SaveMonsterList(kCommonList); });
    // Shows the common list string as it is held in memory, not as it is in its file.
    on("Command46", [this] {
        if (m_ctx.platform.dialogs != nullptr) {
            m_ctx.platform.dialogs->ShowMessage(m_ctx.globals.DanhSachQuaiChung, kProgramTitle);
        }
    });
    // Both the name box and the targeting take the current line of the found-objects box, even
    // when that line is empty.
    on("Command52", [this, &found] {
        if (!Selected()) {
            return;
        }
        const auto line = found.Text();
        // The box first: its change handler gives the targeting the same name.
        m_form.Get<forms::TextBox>("TextDanhQuai").SetText(line);
        if (auto c = Selected()) {
            c->Fun2ZK().cbpkthu = line;
        }
    });
}

}  // namespace ui::main
