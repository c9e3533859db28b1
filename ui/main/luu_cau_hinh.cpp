/*
 * Saves one character's setting blocks through the settings layer, and builds the balloon text and
 * icon that report the result. Both the text and the icon are chosen from the same saved flag.
 */
#include "ui/main/luu_cau_hinh.h"

#include "platform/tray.h"
#include "settings/save_paths.h"
#include "settings/settings_files.h"

namespace ui::main {

bool LuuCauHinh(platform::FileStore* files, roster::So2game& character) {
    if (files == nullptr) {
        return false;
    }
    // The three setting blocks go out together, under a key built from the character's name and
    // server.
    return settings::SaveCauHinh(*files, {character.FunctionCls(), character.Fun2ZK(), character.PK2new()},
                                 settings::CauHinhKey(character.NampPlr, character.server));
}

std::string LuuCauHinhMessage(std::string_view name, bool saved) {
    return "Luu  cau hinh" + std::string(name) + (saved ? " thanh cong" : " that bai");
}

std::uint32_t LuuCauHinhIcon(bool saved) {
    return saved ? platform::tray::kInfoIcon : platform::tray::kErrorIcon;
}

}  // namespace ui::main
