// The settings and fight files of a character: any bytes load without failing, and what a load
// gives saves into files that load back to the same records.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "settings/save_paths.h"
#include "settings/settings_files.h"

namespace {

struct Records {
    settings::FunctionCls functionCls;
    settings::Fun2ZK fun2ZK;
    settings::PK2new pk2new;
    settings::CauHinhRecords View() { return {functionCls, fun2ZK, pk2new}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte splits the input into the settings file and the fight file.
    if (size == 0) {
        return 0;
    }
    const std::string_view rest = fuzzing::AsText(data + 1, size - 1);
    const std::size_t split = rest.empty() ? 0 : data[0] * rest.size() / 255;
    const std::string key = "Hero-1-Server";
    fuzzing::MemoryFileStore files;
    FUZZ_CHECK(files.WriteFile(settings::SettingsFilePath(key), rest.substr(0, split)));
    FUZZ_CHECK(files.WriteFile(settings::FightFilePath(key), rest.substr(split)));

    Records first;
    settings::LoadCauHinh(files, first.View(), key);
    fuzzing::MemoryFileStore saved;
    FUZZ_CHECK(settings::SaveCauHinh(saved, first.View(), key));
    const std::string settingsText = settings::SettingsFileText(first.functionCls, first.fun2ZK);
    const std::string fightText = settings::FightFileText(first.functionCls, first.fun2ZK, first.pk2new);
    FUZZ_CHECK(saved.ReadFile(settings::SettingsFilePath(key)) == settingsText);
    FUZZ_CHECK(saved.ReadFile(settings::FightFilePath(key)) == fightText);

    Records second;
    settings::LoadCauHinh(saved, second.View(), key);
    FUZZ_CHECK(settings::SettingsFileText(second.functionCls, second.fun2ZK) == settingsText);
    FUZZ_CHECK(settings::FightFileText(second.functionCls, second.fun2ZK, second.pk2new) == fightText);
    return 0;
}
