// File names of the save files under the program's folder.
#include "settings/save_paths.h"

#include "settings/save_text.h"

namespace settings {

// The key joins the name and server exactly as given, for example "Ann" and "S1" give "Ann-S1";
// unsafe bytes are only replaced later, when a path function passes the key through
// SafeFileNamePart.
std::string CauHinhKey(std::string_view name, std::string_view server) {
    return std::string(name) + "-" + std::string(server);
}

std::string SettingsFilePath(std::string_view key) {
    // A key such as "a/b" becomes "Save/Settings/a_b.txt", so a name can never reach another
    // folder.
    return "Save/Settings/" + SafeFileNamePart(key) + ".txt";
}

std::string FightFilePath(std::string_view key) {
    return "Save/Settings2/" + SafeFileNamePart(key) + ".autopk";
}

std::string AccountFilePath(std::string_view name) {
    return "Save/Settings/dangnhap_" + SafeFileNamePart(name) + ".txt";
}

std::string OwnMonsterListPath(std::string_view name) {
    return "Save/Settings/" + SafeFileNamePart(name) + "-Danhsachquai.item";
}

bool CreateSaveFolders(platform::FileStore& files) {
    constexpr std::string_view kFolders[] = {
        "Save",          "Save/ThayDo2",   "Save/DanhSachBan", "Save/DanhSachThu",
        "Save/Settings", "Save/Settings2", "Save/User"};
    bool all = true;
    for (const auto folder : kFolders) {
        // CreateFolder comes before the && so that every folder is still attempted after one
        // fails; the result is true only if all of them succeed.
        all = files.CreateFolder(folder) && all;
    }
    return all;
}

}  // namespace settings
