// Moving name lists between their list strings and their list files.
#include "settings/list_files.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/name_list.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"

namespace settings {

// Each entry goes through OneLine and is followed by kLineEnd, the last one included. A list that
// splits into no entries gives empty text, and SaveDanhSach still writes that.
std::string DanhSachFileText(std::string_view list) {
    std::string text;
    for (const auto& entry : core::SplitNameList(list)) {
        text += OneLine(entry);
        text += kLineEnd;
    }
    return text;
}

namespace {

// The key of a list file among the unread lines: its path in lower case.
std::string UnreadKey(std::string_view path) {
    // Only ASCII A to Z are folded, one byte at a time, so "Lists\Quai.TXT" and "lists\quai.txt"
    // share one entry while every other byte stays as it is. Save and load both build the key
    // here, so they always agree.
    std::string key(path);
    for (auto& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

// The bytes after the last of `lines`, its line end included: what the load did not read.
std::string_view AfterLines(std::string_view text, const std::vector<std::string_view>& lines) {
    // With no kept line nothing was read, so the whole text is the rest.
    if (lines.empty()) {
        return text;
    }
    // This is the offset just past the last kept line, found by pointer arithmetic. It holds only
    // when every view in `lines` points into `text`.
    auto end = static_cast<std::size_t>(lines.back().data() + lines.back().size() - text.data());
    // Exactly one line end after that line is skipped: "\r\n", a lone "\r" or a lone "\n".
    // Example: text "a\r\nb\r\nc" with lines {"a","b"}: "b" ends at 4, text[4] is '\r' so end
    // becomes 5, text[5] is '\n' so end becomes 6, and the rest is "c".
    if (end < text.size() && text[end] == '\r') {
        ++end;
        if (end < text.size() && text[end] == '\n') {
            ++end;
        }
    } else if (end < text.size() && text[end] == '\n') {
        ++end;
    }
    return text.substr(end);
}

}  // namespace

bool SaveDanhSach(platform::FileStore& files,
                  std::string_view path,
                  std::string_view list,
                  const UnreadLines* unread) {
    // The list is written first and the unread rest follows it, so a save puts the lines left
    // aside back after the kept entries. The lookup uses UnreadKey(path), so differently cased
    // spellings of one path find the same rest.
    std::string text = DanhSachFileText(list);
    if (unread != nullptr) {
        if (const auto it = unread->find(UnreadKey(path)); it != unread->end()) {
            // The rest was stored with its own line ends, and the list text ends with kLineEnd, so
            // the rest starts on a line of its own.
            text += it->second;
        }
    }
    // The result is only the write's outcome; a save never changes `unread`.
    return files.WriteFile(path, text);
}

std::optional<DanhSachLoad> LoadDanhSach(platform::FileStore& files,
                                         std::string_view path,
                                         core::GameText& list,
                                         UnreadLines* unread) {
    // On a failed read nothing below runs, so `list` and `unread` keep their values.
    const auto text = files.ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    const auto lines = SplitLines(*text, kDanhSachLoadLimit);
    const std::vector<core::GameText> entries(lines.begin(), lines.end());
    list = core::JoinNameList(entries);
    // Only a load that reached the bound can have a rest; with fewer lines the whole file was
    // read. A file of exactly 274 lines also reaches the bound, and AfterLines then returns what
    // follows the last line end, which is empty when the file ends there.
    const auto rest = lines.size() < kDanhSachLoadLimit ? std::string_view() : AfterLines(*text, lines);
    // `entries` is counted from the rebuilt list string, not from `lines`, so it reports what the
    // list now holds after joining and splitting.
    DanhSachLoad load{.entries = core::SplitNameList(list).size(),
                      .unreadLines = SplitLines(rest, rest.size()).size()};
    if (unread != nullptr) {
        // An empty rest removes the file's entry, so a later save does not append lines kept from
        // an older, longer file. A non-empty rest replaces any earlier one.
        if (rest.empty()) {
            unread->erase(UnreadKey(path));
        } else {
            (*unread)[UnreadKey(path)] = std::string(rest);
        }
    }
    return load;
}

namespace {

// The file and list string of a kind of `SaveDanhSachQuai` / `LoadDanhSachQuai`; nothing for an
// unknown kind, and for the own list of a character without a name (a client at its login
// screens): every such character would share the one file. The discard list is read under another
// spelling than it is written.
template <typename Globals, typename List>
std::optional<std::pair<std::string, List*>> QuaiSlot(Globals& globals,
                                                      List& characterList,
                                                      std::string_view name,
                                                      std::uint8_t kind,
                                                      bool reading) {
    // Kind 1 is the common monster list in `globals`, kind 2 the character's own list at a path
    // built from `name`, and kind 3 the discard list; `reading` matters only for kind 3. List is
    // deduced const on the save path, so the pointer is read-only there and writable for loads.
    switch (kind) {
        case 1:
            return std::pair{std::string(kCommonMonsterListPath), &globals.DanhSachQuaiChung};
        case 2:
            if (name.empty()) {
                return std::nullopt;
            }
            return std::pair{OwnMonsterListPath(name), &characterList};
        case 3:
            return std::pair{std::string(reading ? kDiscardListReadPath : kDiscardListWritePath),
                             &globals.DanhSachVutDo};
        default:
            return std::nullopt;
    }
}

// The same for `SaveDanhSachItem` / `LoadDanhSachItem`.
template <typename Globals>
auto ItemSlot(Globals& globals, std::uint8_t kind, bool reading)
    -> std::optional<std::pair<std::string, decltype(&globals.DanhSachVutDo)>> {
    // These kinds differ from QuaiSlot's: 1 is the login names, 2 the item-use list, and 3 the
    // same discard slot as QuaiSlot's kind 3. decltype(&globals.DanhSachVutDo) carries the
    // constness of Globals, so saves get a const pointer and loads a writable one, and every slot
    // must have DanhSachVutDo's type.
    switch (kind) {
        case 1:
            return std::pair{std::string(kLoginListPath), &globals.DanhSachDangNhap};
        case 2:
            return std::pair{std::string(kItemUseListPath), &globals.DanhSachItemSD};
        case 3:
            return std::pair{std::string(reading ? kDiscardListReadPath : kDiscardListWritePath),
                             &globals.DanhSachVutDo};
        default:
            return std::nullopt;
    }
}

}  // namespace

bool SaveDanhSachQuai(platform::FileStore& files,
                      const GlobalSettings& globals,
                      const core::GameText& characterList,
                      std::string_view name,
                      std::uint8_t kind) {
    const auto slot = QuaiSlot(globals, characterList, name, kind, false);
    // With no slot the expression short-circuits, so the file store is never touched. Passing the
    // unread map from `globals` makes every save by kind append what the last load of that path
    // left aside.
    return slot && SaveDanhSach(files, slot->first, *slot->second, &globals.DanhSachUnread);
}

bool SaveDanhSachItem(platform::FileStore& files, const GlobalSettings& globals, std::uint8_t kind) {
    const auto slot = ItemSlot(globals, kind, false);
    return slot && SaveDanhSach(files, slot->first, *slot->second, &globals.DanhSachUnread);
}

std::optional<DanhSachLoad> LoadDanhSachQuai(platform::FileStore& files,
                                             GlobalSettings& globals,
                                             core::GameText& characterList,
                                             std::string_view name,
                                             std::uint8_t kind) {
    const auto slot = QuaiSlot(globals, characterList, name, kind, true);
    // `globals` is writable here because LoadDanhSach updates DanhSachUnread as well as the list
    // string.
    return slot ? LoadDanhSach(files, slot->first, *slot->second, &globals.DanhSachUnread) : std::nullopt;
}

std::optional<DanhSachLoad> LoadDanhSachItem(platform::FileStore& files,
                                             GlobalSettings& globals,
                                             std::uint8_t kind) {
    const auto slot = ItemSlot(globals, kind, true);
    return slot ? LoadDanhSach(files, slot->first, *slot->second, &globals.DanhSachUnread) : std::nullopt;
}

// These kinds are not those of the slot functions: 1 is the login names, 2 the common monster list
// and 3 the character's list, and there is no discard kind.
void CapNhatDanhSach(GlobalSettings& globals,
                     core::GameText& characterList,
                     int mainListRows,
                     std::span<const core::GameText> boxItems,
                     std::uint8_t kind) {
    // With zero or negative main-list rows no list string changes, whatever the box holds.
    if (mainListRows <= 0) {
        return;
    }
    core::GameText* target = nullptr;
    switch (kind) {
        case 1:
            target = &globals.DanhSachDangNhap;
            break;
        case 2:
            target = &globals.DanhSachQuaiChung;
            break;
        case 3:
            target = &characterList;
            break;
        // An unknown kind returns before anything is assigned.
        default:
            return;
    }
    *target = core::JoinNameList(boxItems);
}

}  // namespace settings
