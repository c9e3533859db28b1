// The start-up's component registration and interface font installation, with their helpers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/shell.h"

namespace ui::main {

// The component files of the registration, in the order they are registered.
inline constexpr std::array<std::string_view, 8> kComponentFiles = {
    "MSADODC.OCX",  "MSWINSCK.OCX", "TABCTL32.OCX", "MSCOMCTL.OCX",
    "RichTx32.Ocx", "MSDATGRD.OCx", "COMDLG32.OCX", "msstdfmt.dll",
};
inline constexpr std::string_view kInterfaceFontFile = "vknt.fon";
inline constexpr int kMinimisedWithFocus = 2;

// Starts "regsvr32 /s" silently for each component file, in order, without waiting. The tool is
// started by its full path in the system folder and only for a file present in the program folder,
// named by its full path, so nothing is picked up from the current folder; a start that fails is
// passed over. The number of registrations started.
int DangKyOCX(platform::FileStore& files, platform::Shell& shell);

// Copies the font file of the program folder into the fonts folder, adds it and announces it; true
// when all of that succeeded. False at once when the file is not in the program folder.
bool CaiFont(platform::FileStore& files, platform::FontInstaller& fonts, std::string_view file);

// The shell special folder's path, "" when the shell does not know it.
std::string LayThuMucDacBiet(platform::FontInstaller& fonts, int folder);
// The path with one "\" added when it did not end with one.
std::string ThemGachCheo(std::string_view path);
// "Font Resource File" when the part after the last "." is a font extension (lower case), else "".
std::string LoaiFont(std::string_view name);

}  // namespace ui::main
