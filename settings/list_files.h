// The list files of the name lists (common and per-character monster lists, login names, item-use
// and discard lists): one entry a line, no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_text.h"
#include "platform/files.h"
#include "settings/global_tables.h"

namespace settings {

inline constexpr std::size_t kDanhSachLoadLimit = 274;

// A list file's bytes: each non-empty entry, blanks at its ends removed, as one line.
std::string DanhSachFileText(std::string_view list);

// The lines past the load bound, by list file (see GlobalSettings::DanhSachUnread).
using UnreadLines = std::map<std::string, std::string>;

// What a load kept: the list's entries, and the lines past the bound it left unread.
struct DanhSachLoad {
    std::size_t entries = 0;
    std::size_t unreadLines = 0;
};

// Writes a list into a file, followed by the lines a load of that file left unread (when `unread`
// is given); false when it could not be written.
bool SaveDanhSach(platform::FileStore& files,
                  std::string_view path,
                  std::string_view list,
                  const UnreadLines* unread = nullptr);

// Replaces `list` by the file's lines (at most 274) joined with " ;"; the lines past them go into
// `unread` (when given), or leave it when there are none. Nothing, and `list` and `unread` as they
// were, when the file is missing or cannot be read.
std::optional<DanhSachLoad> LoadDanhSach(platform::FileStore& files,
                                         std::string_view path,
                                         core::GameText& list,
                                         UnreadLines* unread = nullptr);

// The operations by kind. `characterList` is So2game.DanhSachQuai of the character concerned and
// `name` its name; both serve kind 2 only. An unknown kind, or kind 2 with an empty name (that
// character has no list file), does nothing: the saves return false, the loads nothing.
// The list boxes are the caller's: after a load it fills them from the list string. The lines a
// load leaves unread are kept in `globals` and written back by the next save of the same file.
bool SaveDanhSachQuai(platform::FileStore& files,
                      const GlobalSettings& globals,
                      const core::GameText& characterList,
                      std::string_view name,
                      std::uint8_t kind);
bool SaveDanhSachItem(platform::FileStore& files, const GlobalSettings& globals, std::uint8_t kind);
// What was kept when a file was read into the list string; nothing otherwise.
std::optional<DanhSachLoad> LoadDanhSachQuai(platform::FileStore& files,
                                             GlobalSettings& globals,
                                             core::GameText& characterList,
                                             std::string_view name,
                                             std::uint8_t kind);
std::optional<DanhSachLoad> LoadDanhSachItem(platform::FileStore& files,
                                             GlobalSettings& globals,
                                             std::uint8_t kind);

// The list string of `kind` rebuilt from its list box's items, each as the box shows it. Nothing
// happens while the main list has no row.
void CapNhatDanhSach(GlobalSettings& globals,
                     core::GameText& characterList,
                     int mainListRows,
                     std::span<const core::GameText> boxItems,
                     std::uint8_t kind);

}  // namespace settings
