/*
 * Registers a fixed list of component files silently through the system's registration tool, and
 * installs one font file by copying it into the shell's fonts folder, adding it and announcing the
 * change. PresentFilePath decides which files exist; path and extension helpers support the
 * install.
 */
#include "ui/main/reg_font.h"

#include <initializer_list>

namespace ui::main {

int DangKyOCX(platform::FileStore& files, platform::Shell& shell) {
    int started = 0;
    for (const auto file : kComponentFiles) {
        const auto path = files.PresentFilePath(file);
        if (!path) {
            continue;
        }
        // The path is quoted so a program folder with spaces stays one argument; the result counts
        // registrations started, not ones that succeeded.
        if (shell.StartUtility("regsvr32.exe", "/s \"" + *path + "\"", kMinimisedWithFocus)) {
            ++started;
        }
    }
    return started;
}

std::string LayThuMucDacBiet(platform::FontInstaller& fonts, int folder) {
    return fonts.SpecialFolderPath(folder);
}

std::string ThemGachCheo(std::string_view path) {
    std::string p(path);
    // "C:\Windows\Fonts" becomes "C:\Windows\Fonts\"; an empty path becomes "\" alone, which is
    // why CaiFont refuses an empty folder.
    if (p.empty() || p.back() != '\\') {
        p += '\\';
    }
    return p;
}

std::string LoaiFont(std::string_view name) {
    const auto dot = name.rfind('.');
    // With no dot the whole name is compared, and the match is case-sensitive: "a.ttf" gives the
    // type, "VKNT.FON" gives "".
    const auto extension = dot == std::string_view::npos ? name : name.substr(dot + 1);
    for (const std::string_view known : {"fon", "fnt", "ttf", "ttc", "fot", "otf", "mmm", "pfb", "pfm"}) {
        if (extension == known) {
            return "Font Resource File";
        }
    }
    return {};
}

bool CaiFont(platform::FileStore& files, platform::FontInstaller& fonts, std::string_view file) {
    const auto source = files.PresentFilePath(file);
    if (!source) {
        return false;
    }
    const std::string known = LayThuMucDacBiet(fonts, platform::kFontsFolder);
    if (known.empty()) {
        return false;  // "\" alone would copy the font to the root of the current drive
    }
    const std::string folder = ThemGachCheo(known);
    const auto slash = file.rfind('\\');
    const std::string name(slash == std::string_view::npos ? file : file.substr(slash + 1));
    const std::string target = folder + name;
    if (!fonts.CopyFontFile(*source, target)) {
        return false;
    }
    // Checked only after the copy, so a file with another extension is copied before false is
    // returned.
    if (LoaiFont(file).empty()) {
        return false;
    }
    // AddFontFile returning 0 counts as failure, and then no change is announced.
    if (fonts.AddFontFile(target) == 0) {
        return false;
    }
    fonts.AnnounceFontChange();
    return true;
}

}  // namespace ui::main
