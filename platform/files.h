// Files under the program's own folder (the Save tree): read whole, written by write-then-replace.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Paths are relative to the program's folder, folders separated by "/" or "\" ("Save/Settings/x.txt").
// Names are matched without regard to ASCII letter case, as on the Windows file system. A path that
// is absolute, holds "." or ".." or an empty component, or a ":" is refused by every call, so
// nothing reaches outside the program's folder.
class FileStore {
  public:
    virtual ~FileStore() = default;

    // The bytes of the file, or nothing when it is missing, is not a file or cannot be read.
    virtual std::optional<std::string> ReadFile(std::string_view path) = 0;

    // Writes `bytes` into a new file beside the target, then puts it in the target's place. False
    // when any step fails (a missing folder included); the old file is then left as it was.
    virtual bool WriteFile(std::string_view path, std::string_view bytes) = 0;

    // Creates the folder when missing (its parent must exist); true when it is a folder afterwards.
    virtual bool CreateFolder(std::string_view path) = 0;

    // The full path of an existing file (not a folder) of this store, as the system names it (in
    // UTF-8), so that a started utility or the font service can be handed it; nothing when it is
    // missing.
    // A store that cannot name its files (a test's stand-in) gives nothing.
    virtual std::optional<std::string> PresentFilePath(std::string_view /*path*/) { return std::nullopt; }
};

// The components of a FileStore path, or nothing when the path is refused (see FileStore).
inline std::optional<std::vector<std::string>> SplitStorePath(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            if (current.empty() || current == "." || current == "..") {
                return std::nullopt;  // absolute, doubled separator, or a step outside
            }
            parts.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (path[i] == ':' || path[i] == '\0') {
            return std::nullopt;
        }
        current += path[i];
    }
    return parts;
}

}  // namespace platform

#ifdef _WIN32
namespace platform::win32 {

// The files under `folder` (platform/win32/files.cpp); nothing when the folder does not exist.
std::unique_ptr<FileStore> CreateFileStore(std::wstring folder);

// The folder that holds the running program, without a trailing "\", whatever letters its name
// holds; empty on failure.
std::wstring ProgramFolder();

}  // namespace platform::win32
#endif
