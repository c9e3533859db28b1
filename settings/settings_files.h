// The settings file (general options, 80 lines) and the fight file (fight and support options and
// the skill tables, 98 lines) of one character.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/files.h"
#include "settings/records.h"

namespace settings {

inline constexpr std::string_view kCauHinhHeader = "[Auto Menu Optin]";
inline constexpr int kSettingsFileLines = 80;
inline constexpr int kFightFileLines = 98;
// Lines a load keeps at most (header included); the rest of a file is not read.
inline constexpr std::size_t kSettingsLoadLimit = 104;
inline constexpr std::size_t kFightLoadLimit = 100;

// The records one character's two files carry.
struct CauHinhRecords {
    FunctionCls& functionCls;
    Fun2ZK& fun2ZK;
    PK2new& pk2new;
};

// The two files' bytes, as SaveCauHinh writes them.
std::string SettingsFileText(const FunctionCls& functionCls, const Fun2ZK& fun2ZK);
std::string FightFileText(const FunctionCls& functionCls, const Fun2ZK& fun2ZK, const PK2new& pk2new);

// Writes both files under `key` (CauHinhKey). Each file replaces its old one only when fully
// written; false when either could not be written.
bool SaveCauHinh(platform::FileStore& files, const CauHinhRecords& records, std::string_view key);

// Reads both files under `key` into the records. A missing file changes nothing and the other is
// still read; the header line is not checked. A line that does not convert to its member's width
// leaves that member as it was and the load goes on; lines missing at the end of a short file leave
// their members as they were.
void LoadCauHinh(platform::FileStore& files, const CauHinhRecords& records, std::string_view key);

}  // namespace settings
