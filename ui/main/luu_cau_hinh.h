// Saving one character's settings files under its name and server, and the balloon that reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "roster/so2game.h"

namespace ui::main {

// Writes both settings files of the character under its name and server; false when either could
// not be written or there is no file store.
bool LuuCauHinh(platform::FileStore* files, roster::So2game& character);

// The balloon's message and icon for a save of `name`: the success text only when it was saved.
std::string LuuCauHinhMessage(std::string_view name, bool saved);
std::uint32_t LuuCauHinhIcon(bool saved);

}  // namespace ui::main
