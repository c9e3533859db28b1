// Files in a real folder of this machine, standing for the program's folder: the Linux demo and the
// tests use it with a temporary folder. Names are matched case-blind, as on Windows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform::sim {

class FolderFileStore final : public FileStore {
  public:
    explicit FolderFileStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }

    std::optional<std::string> ReadFile(std::string_view path) override;
    bool WriteFile(std::string_view path, std::string_view bytes) override;
    bool CreateFolder(std::string_view path) override;
    std::optional<std::string> PresentFilePath(std::string_view path) override;

    // The name beside a target under which WriteFile writes before it replaces the target.
    static std::string StagingName(std::string_view fileName);

  private:
    // The real path of `path`: each existing component found case-blind; the last component may be
    // missing when `lastMayBeNew`, and then keeps the spelling given. Nothing for a refused path.
    std::optional<std::filesystem::path> Resolve(std::string_view path, bool lastMayBeNew) const;

    std::filesystem::path m_root;
};

}  // namespace platform::sim
