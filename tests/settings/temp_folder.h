// A temporary folder standing for the program's folder, and the records filled with known values
// that the golden files hold.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sim/sim_files.h"
#include "tests/temp_folder.h"

namespace settings::testing {

using testfiles::TempFolder;

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path GoldenPath(std::string_view name) {
    return std::filesystem::path(QUORLIN_SETTINGS_DATA) / std::string(name);
}

// Compares with a checked-in file; QUORLIN_WRITE_GOLDEN=1 rewrites it instead (after a reviewed
// format change).
inline void ExpectGolden(std::string_view name, std::string_view bytes) {
    if (const char* rewrite = std::getenv("QUORLIN_WRITE_GOLDEN"); rewrite && std::string(rewrite) == "1") {
        WriteBytes(GoldenPath(name), bytes);
    }
    EXPECT_EQ(ReadBytes(GoldenPath(name)), bytes) << "golden file " << name;
}

// A program folder with the Save tree made, and its file store.
struct ProgramFolder {
    TempFolder temp;
    std::filesystem::path root = temp.Path() / "prog";
    platform::sim::FolderFileStore files{root};

    ProgramFolder() {
        std::filesystem::create_directories(root / "Save" / "Settings");
        std::filesystem::create_directories(root / "Save" / "Settings2");
    }
};

}  // namespace settings::testing
