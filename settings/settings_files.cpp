// Writing and reading the settings and fight files from the records' field tables.
#include "settings/settings_files.h"

#include <map>
#include <string>

#include "settings/save_paths.h"
#include "settings/save_text.h"

namespace settings {
namespace {

// The lines that `file` takes from one record, by line number.
template <typename R>
void CollectLines(const R& record, SaveFile file, std::map<int, std::string>& lines) {
    for (const auto& field : FieldsOf<R>()) {
        if (field.file == file) {
            // When two fields share a line number, the one collected later overwrites the earlier
            // one.
            lines[field.line] = FieldLine(record, field);
        }
    }
}

std::string Compose(const std::map<int, std::string>& lines) {
    // The header is written first, so the file's line n is lines[n-1] in StoreLines; a field's
    // line number matches its position in the file only while the collected numbers run from 2
    // without gaps.
    std::string text(kCauHinhHeader);
    text += kLineEnd;
    for (const auto& [number, line] : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

template <typename R>
void StoreLines(R& record, SaveFile file, const std::vector<std::string_view>& lines) {
    for (const auto& field : FieldsOf<R>()) {
        // Fields whose line is below 1 or past the lines that were read are skipped, so a short or
        // truncated file leaves those members as they were.
        if (field.file != file || field.line < 1 || static_cast<std::size_t>(field.line) > lines.size()) {
            continue;
        }
        // A conversion failure is ignored here, which leaves that member unchanged while the other
        // fields are still stored.
        SetFieldFromLine(record, field, lines[static_cast<std::size_t>(field.line) - 1]);
    }
}

}  // namespace

std::string SettingsFileText(const FunctionCls& functionCls, const Fun2ZK& fun2ZK) {
    std::map<int, std::string> lines;
    CollectLines(functionCls, SaveFile::Settings, lines);
    // Collected after functionCls, so fun2ZK's value wins on any line number the two share; the
    // same holds for pk2new in FightFileText.
    CollectLines(fun2ZK, SaveFile::Settings, lines);
    return Compose(lines);
}

std::string FightFileText(const FunctionCls& functionCls, const Fun2ZK& fun2ZK, const PK2new& pk2new) {
    std::map<int, std::string> lines;
    CollectLines(functionCls, SaveFile::Fight, lines);
    CollectLines(fun2ZK, SaveFile::Fight, lines);
    CollectLines(pk2new, SaveFile::Fight, lines);
    return Compose(lines);
}

bool SaveCauHinh(platform::FileStore& files, const CauHinhRecords& records, std::string_view key) {
    const bool settingsSaved =
        files.WriteFile(SettingsFilePath(key), SettingsFileText(records.functionCls, records.fun2ZK));
    // Both texts are written before they are combined, so the fight file is still attempted when
    // the settings file fails.
    const bool fightSaved = files.WriteFile(
        FightFilePath(key), FightFileText(records.functionCls, records.fun2ZK, records.pk2new));
    return settingsSaved && fightSaved;
}

void LoadCauHinh(platform::FileStore& files, const CauHinhRecords& records, std::string_view key) {
    if (const auto text = files.ReadFile(SettingsFilePath(key))) {
        // Each record reads the same split lines and takes only the fields tagged with this file.
        const auto lines = SplitLines(*text, kSettingsLoadLimit);
        StoreLines(records.functionCls, SaveFile::Settings, lines);
        StoreLines(records.fun2ZK, SaveFile::Settings, lines);
    }
    if (const auto text = files.ReadFile(FightFilePath(key))) {
        const auto lines = SplitLines(*text, kFightLoadLimit);
        StoreLines(records.functionCls, SaveFile::Fight, lines);
        StoreLines(records.fun2ZK, SaveFile::Fight, lines);
        StoreLines(records.pk2new, SaveFile::Fight, lines);
    }
}

}  // namespace settings
