// The folder file store: case-blind names, refused paths, write-then-replace.
#include <gtest/gtest.h>

#include <functional>

#include "platform/sim/sim_files.h"
#include "temp_folder.h"

namespace settings::testing {
namespace {

namespace fs = std::filesystem;

TEST(FolderFileStore, FindsNamesWhateverTheirCase) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Save" / "Settings");
    WriteBytes(temp.Path() / "Save" / "ItemVutDo.item", "a\r\n");
    platform::sim::FolderFileStore files(temp.Path());

    // Reads find the stored name whatever its case, with either a slash or a backslash as the
    // separator.
    EXPECT_EQ(files.ReadFile("Save/Itemvutdo.item"), "a\r\n");
    EXPECT_EQ(files.ReadFile("save\\ITEMVUTDO.ITEM"), "a\r\n");
    // Writing under another spelling replaces the same file, which keeps its name.
    ASSERT_TRUE(files.WriteFile("SAVE/itemvutdo.item", "b\r\n"));
    EXPECT_EQ(ReadBytes(temp.Path() / "Save" / "ItemVutDo.item"), "b\r\n");
    // Two entries, ItemVutDo.item and Settings, show that the write added no second spelling and
    // left no staging file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "Save"), fs::directory_iterator()), 2);
    // CreateFolder succeeds on a folder that already exists under another case, and it adds no
    // lowercase "save" beside it.
    EXPECT_TRUE(files.CreateFolder("save/settings"));
    EXPECT_FALSE(fs::exists(temp.Path() / "save"));
}

TEST(FolderFileStore, RefusesPathsThatCouldLeaveItsFolder) {
    TempFolder temp;
    const fs::path root = temp.Path() / "prog";
    fs::create_directories(root / "Save");
    WriteBytes(temp.Path() / "outside.txt", "secret");
    platform::sim::FolderFileStore files(root);
    // Refused are parent steps, absolute and drive paths, a leading backslash, an empty segment,
    // "./", the empty path and a trailing slash; read, write and folder creation must each refuse
    // every one.
    const std::string_view refused[] = {"../outside.txt", "Save/../../outside.txt",
                                        "/etc/passwd",    "\\x.txt",
                                        "C:/x.txt",       "Save//x.txt",
                                        "./x.txt",        "",
                                        "Save/x.txt/"};
    for (const auto path : refused) {
        SCOPED_TRACE(std::string(path));
        EXPECT_FALSE(files.ReadFile(path).has_value());
        EXPECT_FALSE(files.WriteFile(path, "x"));
        EXPECT_FALSE(files.CreateFolder(path));
    }
    EXPECT_EQ(ReadBytes(temp.Path() / "outside.txt"), "secret");
    // No refused call may leave anything inside Save.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "Save"), fs::directory_iterator()), 0);
}

TEST(FolderFileStore, FailedWriteLeavesTheOldFile) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Save");
    WriteBytes(temp.Path() / "Save" / "a.txt", "old");
    platform::sim::FolderFileStore files(temp.Path());

    struct Case {
        const char* name;
        std::string path;
        std::function<void()> block;
    };
    // The blocks are never undone, so each case runs with the earlier obstacles still in place;
    // none of them touches a.txt itself.
    const Case cases[] = {
        {"staging name taken by a folder", "Save/a.txt",
         [&] {
             // A folder holding a.txt's staging name makes the write fail while a.txt keeps "old",
             // so WriteFile writes the staging file first and only then replaces the target.
             fs::create_directory(temp.Path() / "Save" /
                                  platform::sim::FolderFileStore::StagingName("a.txt"));
         }},
        {"a file stands where the folder should be", "Save/Settings/b.txt",
         [&] { WriteBytes(temp.Path() / "Save" / "Settings", "x"); }},
        {"missing folder", "Save/Nope/b.txt", [] {}},
        {"target is a folder", "Save/Dir", [&] { fs::create_directory(temp.Path() / "Save" / "Dir"); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        k.block();
        EXPECT_FALSE(files.WriteFile(k.path, "new"));
        EXPECT_EQ(ReadBytes(temp.Path() / "Save" / "a.txt"), "old");
    }
    // The failed writes to Settings/b.txt created nothing, even after a folder-like path had been
    // blocked by a plain file.
    EXPECT_FALSE(fs::exists(temp.Path() / "Save" / "Settings" / "b.txt"));
}

TEST(FolderFileStore, ReadsOnlyFilesThatExist) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "Save" / "Dir");
    platform::sim::FolderFileStore files(temp.Path());
    // A missing file and a folder both read as no value, while an empty file reads as an empty
    // string.
    EXPECT_FALSE(files.ReadFile("Save/none.txt").has_value());
    EXPECT_FALSE(files.ReadFile("Save/Dir").has_value());
    ASSERT_TRUE(files.WriteFile("Save/empty.txt", ""));
    EXPECT_EQ(files.ReadFile("Save/empty.txt"), "");
}

}  // namespace
}  // namespace settings::testing
