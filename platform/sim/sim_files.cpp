// Case-blind files under a real folder, written through a staging file and a rename.
#include "platform/sim/sim_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace platform::sim {
namespace fs = std::filesystem;

namespace {

// Only ASCII A–Z are folded; every other byte, including those of multibyte UTF-8, must match
// exactly. The lengths are compared first so that the one-range std::equal stays inside b.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The entry of `folder` named `name` ignoring case; the exact spelling first, then the first in
// name order, so the answer does not depend on the directory's order.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& name) {
    // Errors go into ec instead of throwing; a status that fails reads as "does not exist".
    std::error_code ec;
    // symlink_status counts even a dangling link as an entry. An exact hit skips the directory
    // scan.
    if (fs::exists(fs::symlink_status(folder / name, ec))) {
        return folder / name;
    }
    std::vector<fs::path> matches;
    // The scan stops at the first error and keeps the matches found so far; a folder that cannot
    // be read gives none.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameNameIgnoringCase(it->path().filename().string(), name)) {
            matches.push_back(it->path());
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    // Paths compare lexicographically, so if both "Save" and "save" match "SAVE", "Save" wins
    // because 'S' sorts before 's'.
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

FolderFileStore::FolderFileStore(fs::path root) : m_root(std::move(root)) {}

// For example, "config.ini" is staged as "config.ini.new".
std::string FolderFileStore::StagingName(std::string_view fileName) {
    return std::string(fileName) + ".new";
}

std::optional<fs::path> FolderFileStore::Resolve(std::string_view path, bool lastMayBeNew) const {
    const auto parts = SplitStorePath(path);
    if (!parts) {
        return std::nullopt;
    }
    fs::path current = m_root;
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const bool last = i + 1 == parts->size();
        std::error_code ec;
        // Every step needs the current path to be a folder, so the root must exist and "a/b" fails
        // when a is a file.
        if (!fs::is_directory(current, ec)) {
            return std::nullopt;
        }
        if (auto found = FindEntry(current, (*parts)[i])) {
            current = std::move(*found);
        } else if (last && lastMayBeNew) {
            current /= (*parts)[i];
        } else {
            return std::nullopt;
        }
    }
    return current;
}

std::optional<std::string> FolderFileStore::ReadFile(std::string_view path) {
    const auto real = Resolve(path, false);
    std::error_code ec;
    // is_regular_file follows links, so a link to a file is read, but a folder is refused.
    if (!real || !fs::is_regular_file(*real, ec)) {
        return std::nullopt;
    }
    std::ifstream in(*real, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Binary mode reads the whole file byte for byte, with no newline translation.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only a hard stream error refuses; reaching the end of the file is the normal stop.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool FolderFileStore::WriteFile(std::string_view path, std::string_view bytes) {
    const auto target = Resolve(path, true);
    std::error_code ec;
    // A missing target is accepted here because Resolve allowed a new last component; only a
    // folder at the target refuses.
    if (!target || fs::is_directory(*target, ec)) {
        return false;
    }
    // The staging file sits beside the target in the same folder, so the rename stays within one
    // folder.
    const fs::path staging = target->parent_path() / StagingName(target->filename().string());
    // A regular file left at the staging name is simply truncated below; anything else there
    // refuses the write.
    if (fs::exists(fs::symlink_status(staging, ec)) &&
        !fs::is_regular_file(fs::symlink_status(staging, ec))) {
        return false;  // something that is not ours stands in the way; leave it alone
    }
    bool written = false;
    {
        // The block closes the stream before the rename.
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            // close() flushes, so a failure of the write or the flush both show up here.
            written = !out.fail();
        }
    }
    if (written) {
        fs::rename(staging, *target, ec);  // replaces the old file in one step
        written = !ec;
    }
    // On any failure the staging file is removed, and the old target is left as it was.
    if (!written) {
        fs::remove(staging, ec);
    }
    return written;
}

bool FolderFileStore::CreateFolder(std::string_view path) {
    const auto real = Resolve(path, true);
    if (!real) {
        return false;
    }
    std::error_code ec;
    // An existing entry counts as success only when it is a folder (following links), so creating
    // the same folder twice returns true.
    if (fs::exists(fs::symlink_status(*real, ec))) {
        return fs::is_directory(*real, ec);
    }
    // create_directory makes no parents, but Resolve has already required every earlier component
    // to exist.
    return fs::create_directory(*real, ec) && !ec;
}

std::optional<std::string> FolderFileStore::PresentFilePath(std::string_view path) {
    const auto real = Resolve(path, false);
    std::error_code ec;
    if (!real || !fs::is_regular_file(*real, ec)) {
        return std::nullopt;
    }
    // Returns the spelling found on disk, for example root/save.dat for "SAVE.DAT".
    return real->string();
}

}  // namespace platform::sim
