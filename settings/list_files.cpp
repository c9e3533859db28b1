// Moving name lists between their list strings and their list files.
#include "settings/list_files.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/name_list.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"

namespace settings {

std::string DanhSachFileText(std::string_view list) {
    std::string text;
    for (const auto& entry : core::SplitNameList(list)) {
        text += OneLine(entry);
        text += kLineEnd;
    }
    return text;
}

bool SaveDanhSach(platform::FileStore& files, std::string_view path, std::string_view list) {
    return files.WriteFile(path, DanhSachFileText(list));
}

bool LoadDanhSach(platform::FileStore& files, std::string_view path, core::GameText& list) {
    const auto text = files.ReadFile(path);
    if (!text) {
        return false;
    }
    const auto lines = SplitLines(*text, kDanhSachLoadLimit);
    const std::vector<core::GameText> entries(lines.begin(), lines.end());
    list = core::JoinNameList(entries);
    return true;
}

namespace {

// The file and list string of a kind of `SaveDanhSachQuai` / `LoadDanhSachQuai`; nothing for an
// unknown kind. The discard list is read under another spelling than it is written.
template <typename Globals, typename List>
std::optional<std::pair<std::string, List*>> QuaiSlot(Globals& globals,
                                                      List& characterList,
                                                      std::string_view name,
                                                      std::uint8_t kind,
                                                      bool reading) {
    switch (kind) {
        case 1:
            return std::pair{std::string(kCommonMonsterListPath), &globals.DanhSachQuaiChung};
        case 2:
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
    return slot && SaveDanhSach(files, slot->first, *slot->second);
}

bool SaveDanhSachItem(platform::FileStore& files, const GlobalSettings& globals, std::uint8_t kind) {
    const auto slot = ItemSlot(globals, kind, false);
    return slot && SaveDanhSach(files, slot->first, *slot->second);
}

bool LoadDanhSachQuai(platform::FileStore& files,
                      GlobalSettings& globals,
                      core::GameText& characterList,
                      std::string_view name,
                      std::uint8_t kind) {
    const auto slot = QuaiSlot(globals, characterList, name, kind, true);
    return slot && LoadDanhSach(files, slot->first, *slot->second);
}

bool LoadDanhSachItem(platform::FileStore& files, GlobalSettings& globals, std::uint8_t kind) {
    const auto slot = ItemSlot(globals, kind, true);
    return slot && LoadDanhSach(files, slot->first, *slot->second);
}

void CapNhatDanhSach(GlobalSettings& globals,
                     core::GameText& characterList,
                     int mainListRows,
                     std::span<const core::GameText> boxItems,
                     std::uint8_t kind) {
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
        default:
            return;
    }
    *target = core::JoinNameList(boxItems);
}

}  // namespace settings
