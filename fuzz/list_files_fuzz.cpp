// The list files: any bytes load without failing into a list string of trimmed entries, and a
// list saves into a file that loads back to the same list, cut to the lines a load reads (a line
// holding ";" is several entries, so a file within the bound can give a longer list); the lines
// past the bound, when kept, come back after the list.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/name_list.h"
#include "fuzz/fuzz_support.h"
#include "settings/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = "Save/Settings/ListQuaiChung.item";
    fuzzing::MemoryFileStore files;
    FUZZ_CHECK(files.WriteFile(path, fuzzing::AsText(data, size)));
    core::GameText first = "untouched";
    FUZZ_CHECK(settings::LoadDanhSach(files, path, first));

    // Saved, then loaded: the same list string up to the load bound; saved again: the same bytes.
    const std::string text = settings::DanhSachFileText(first);
    fuzzing::MemoryFileStore saved;
    FUZZ_CHECK(settings::SaveDanhSach(saved, path, first));
    FUZZ_CHECK(saved.ReadFile(path) == text);
    core::GameText second;
    FUZZ_CHECK(settings::LoadDanhSach(saved, path, second));
    auto entries = core::SplitNameList(first);
    entries.resize(std::min(entries.size(), settings::kDanhSachLoadLimit));
    FUZZ_CHECK(settings::DanhSachFileText(second) == settings::DanhSachFileText(core::JoinNameList(entries)));
    core::GameText third;
    FUZZ_CHECK(settings::SaveDanhSach(saved, path, second));
    FUZZ_CHECK(settings::LoadDanhSach(saved, path, third));
    FUZZ_CHECK(third == second);

    // With the lines past the bound kept, a save of the list as loaded ends with exactly the bytes
    // the load left unread, and those are the end of the original file.
    settings::UnreadLines unread;
    core::GameText kept4;
    FUZZ_CHECK(settings::LoadDanhSach(files, path, kept4, &unread));
    FUZZ_CHECK(unread.size() <= 1);
    const std::string tail = unread.empty() ? std::string() : unread.begin()->second;
    FUZZ_CHECK(fuzzing::AsText(data, size).ends_with(tail));
    fuzzing::MemoryFileStore resaved;
    FUZZ_CHECK(settings::SaveDanhSach(resaved, path, kept4, &unread));
    FUZZ_CHECK(resaved.ReadFile(path) == settings::DanhSachFileText(kept4) + tail);

    // A missing file leaves the list as it was.
    core::GameText kept = "kept";
    FUZZ_CHECK(!settings::LoadDanhSach(files, "Save/Settings/none.item", kept));
    FUZZ_CHECK(kept == "kept");
    return 0;
}
