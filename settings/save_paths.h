// Where the save files live under the program's folder, and the folders made at start-up.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace settings {

// The key of a character's two settings files: its name, "-", its server text.
std::string CauHinhKey(std::string_view name, std::string_view server);

// Every name below passes through SafeFileNamePart first, so it stays one file inside its folder.
std::string SettingsFilePath(std::string_view key);     // Save/Settings/<key>.txt
std::string FightFilePath(std::string_view key);        // Save/Settings2/<key>.autopk
std::string AccountFilePath(std::string_view name);     // Save/Settings/dangnhap_<name>.txt
std::string OwnMonsterListPath(std::string_view name);  // Save/Settings/<name>-Danhsachquai.item

inline constexpr std::string_view kCommonMonsterListPath = "Save/ListQuaiChung.item";
inline constexpr std::string_view kLoginListPath = "Save/ListDangNhap.item";
inline constexpr std::string_view kItemUseListPath = "Save/ItemSD.item";
// The discard list is written under one spelling and read under another; the case-blind file
// store makes them the same file.
inline constexpr std::string_view kDiscardListWritePath = "Save/ItemVutDo.item";
inline constexpr std::string_view kDiscardListReadPath = "Save/Itemvutdo.item";

// Creates Save, Save/ThayDo2, Save/DanhSachBan, Save/DanhSachThu, Save/Settings, Save/Settings2 and
// Save/User when missing, in that order; false when any of them is not a folder afterwards.
bool CreateSaveFolders(platform::FileStore& files);

}  // namespace settings
