// Font installation: the shell's special folders, copying a font file there, adding it and
// announcing the change to the other programs.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The shell's number of the fonts folder.
inline constexpr int kFontsFolder = 20;

// Paths are full paths in UTF-8, as the file store's PresentFilePath gives them.
class FontInstaller {
  public:
    virtual ~FontInstaller() = default;

    // The path of the shell special folder `folder`; "" when the shell does not know it.
    virtual std::string SpecialFolderPath(int folder) = 0;

    // Copies the file `from` to `to` (full paths), replacing a file there; false on any failure.
    virtual bool CopyFontFile(std::string_view from, std::string_view to) = 0;

    // Makes the font file's fonts available; the number of fonts added, 0 on failure.
    virtual int AddFontFile(std::string_view path) = 0;

    // Tells the other programs that the fonts changed. It never waits long on a program that does
    // not answer.
    virtual void AnnounceFontChange() = 0;
};

}  // namespace platform
