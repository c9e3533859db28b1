// A fresh temporary folder, removed with everything in it after the test.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testfiles {

class TempFolder {
  public:
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern string becomes the created
    // folder's name; if creation fails, m_path stays empty.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorlin-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    // An empty path means creation failed, so nothing is removed. The error_code overload keeps
    // remove_all from throwing out of the destructor.
    ~TempFolder() {
        std::error_code ec;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ec);
        }
    }
    // Copying is deleted so that two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

}  // namespace testfiles
