// List files and the name lists they carry.
#include "settings/list_files.h"

#include <gtest/gtest.h>

#include "core/name_list.h"
#include "core/tcvn3.h"
#include "settings/save_paths.h"
#include "temp_folder.h"

namespace settings::testing {
namespace {

namespace fs = std::filesystem;
using namespace core::literals;

// SplitNameList cuts at ';', trims blanks and tabs around each piece, and drops pieces that come
// out empty. Input made only of separators or blanks gives no entries.
TEST(NameList, SplitsTrimsAndDropsEmptyEntries) {
    struct Case {
        std::string_view list;
        std::vector<core::GameText> entries;
    };
    const Case cases[] = {
        {"Abc ;Def", {"Abc", "Def"}},
        {"Abc; Def;", {"Abc", "Def"}},
        {";Abc ; ;\tDef ;", {"Abc", "Def"}},
        {"", {}},
        {" ; ", {}},
        {"One", {"One"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.list));
        EXPECT_EQ(core::SplitNameList(k.list), k.entries);
    }
    // JoinNameList puts " ;" between entries without trimming them or dropping empty ones: {"a",
    // "", " b"} becomes "a" + " ;" + "" + " ;" + " b".
    const std::vector<core::GameText> entries = {"a", "", " b"};
    EXPECT_EQ(core::JoinNameList(entries), "a ; ; b");
    EXPECT_EQ(core::JoinNameList({}), "");
}

// The saved bytes must match the golden file. After reloading, the empty pieces are gone and the
// CR LF inside the third entry does not split it: it comes back as "Def  X".
TEST(ListFiles, SaveWritesTheGoldenFile) {
    ProgramFolder folder;
    GlobalSettings g;
    g.DanhSachQuaiChung = std::string(";Abc ; ;") + std::string("Thợ rèn"_vn) + " ;Def\r\nX;";
    // Kind 1 is the common monster list, so the own list and the character name passed here are
    // not used.
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, {}, "", 1));
    ExpectGolden("ListQuaiChung.item", ReadBytes(folder.root / "Save" / "ListQuaiChung.item"));

    GlobalSettings loaded;
    ASSERT_TRUE(LoadDanhSachQuai(folder.files, loaded, loaded.DanhSachVutDo, "", 1));
    EXPECT_EQ(loaded.DanhSachQuaiChung, "Abc ;" + std::string("Thợ rèn"_vn) + " ;Def  X");
}

TEST(ListFiles, SaveDropsEmptyPiecesAndLoadJoinsLines) {
    ProgramFolder folder;
    // Each non-empty entry becomes one line ended by CR LF. An empty list gives no bytes at all,
    // not an empty line.
    EXPECT_EQ(DanhSachFileText(";Abc ;;Def"), "Abc\r\nDef\r\n");
    EXPECT_EQ(DanhSachFileText(""), "");

    WriteBytes(folder.root / "Save" / "ListDangNhap.item", "Abc\r\nDef\r\n");
    GlobalSettings g;
    // Loading joins the file's lines with " ;" to rebuild the list text.
    ASSERT_TRUE(LoadDanhSachItem(folder.files, g, 1));
    EXPECT_EQ(g.DanhSachDangNhap, "Abc ;Def");

    // An empty line gives an empty entry, which readers ignore and the next save drops.
    WriteBytes(folder.root / "Save" / "ItemSD.item", "Abc\r\n\r\n Def \r\n");
    // Kind 2 reads ItemSD.item. The blank middle line becomes an empty entry between the two
    // separators, and the blanks around " Def " are kept in the text.
    ASSERT_TRUE(LoadDanhSachItem(folder.files, g, 2));
    EXPECT_EQ(g.DanhSachItemSD, "Abc ; ; Def ");
    EXPECT_EQ(core::SplitNameList(g.DanhSachItemSD), (std::vector<core::GameText>{"Abc", "Def"}));
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 2));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "ItemSD.item"), "Abc\r\nDef\r\n");

    // An empty file loads as an empty list and replaces what the earlier load put there.
    WriteBytes(folder.root / "Save" / "ListDangNhap.item", "");
    ASSERT_TRUE(LoadDanhSachItem(folder.files, g, 1));
    EXPECT_EQ(g.DanhSachDangNhap, "");
}

// 300 lines are written but only the first 274 become entries, so the last entry kept is n274.
TEST(ListFiles, LoadTakesAtMost274Lines) {
    ProgramFolder folder;
    std::string text;
    for (int i = 1; i <= 300; ++i) {
        text += "n" + std::to_string(i) + "\r\n";
    }
    WriteBytes(folder.root / "Save" / "ListQuaiChung.item", text);
    GlobalSettings g;
    ASSERT_TRUE(LoadDanhSachQuai(folder.files, g, g.DanhSachVutDo, "", 1));
    const auto entries = core::SplitNameList(g.DanhSachQuaiChung);
    ASSERT_EQ(entries.size(), 274u);
    EXPECT_EQ(entries.back(), "n274");
}

// Lines "n1" .. "nCount", each ended by CR LF except, when `lastEnded` is false, the last one.
std::string NumberedLines(int count, bool lastEnded = true) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "n" + std::to_string(i);
        // Every line except the last gets CR LF; the last gets it only when lastEnded is true. For
        // example, count 2 with false gives "n1\r\nn2".
        if (i < count || lastEnded) {
            text += "\r\n";
        }
    }
    return text;
}

// Load reports how many entries it kept and how many lines beyond the 274-line bound it left
// unread. The next save writes the list, then those unread lines exactly as they were, with the
// same line ends and a missing final end still missing.
TEST(ListFiles, ALongFileSaysWhatTheLoadKeptAndItsSaveKeepsTheLinesNotRead) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t entries;
        std::size_t unread;
        std::string saved;  // the file after a save of the list as loaded
    };
    // In the 300-line case, the leading empty line uses one of the 274 reads, so n1..n273 are kept
    // and n274..n299 (26 lines) stay unread; the save drops the empty line. In the LF case, a, b
    // and 272 empty lines fill the bound; the kept part is rewritten with CR LF, while the two
    // tail lines keep their LF ends.
    const Case cases[] = {
        {"273 lines", NumberedLines(273), 273, 0, NumberedLines(273)},
        {"274 lines", NumberedLines(274), 274, 0, NumberedLines(274)},
        {"275 lines", NumberedLines(275), 274, 1, NumberedLines(275)},
        {"276 lines, the last without its end", NumberedLines(276, false), 274, 2, NumberedLines(276, false)},
        {"300 lines, the first empty", "\r\n" + NumberedLines(299), 273, 26, NumberedLines(299)},
        {"LF line ends", "a\nb\n" + std::string(272, '\n') + "tail 1\ntail 2\n", 2, 2,
         "a\r\nb\r\ntail 1\ntail 2\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ProgramFolder folder;
        WriteBytes(folder.root / "Save" / "ListDangNhap.item", k.bytes);
        GlobalSettings g;
        const auto load = LoadDanhSachItem(folder.files, g, 1);
        ASSERT_TRUE(load.has_value());
        EXPECT_EQ(load->entries, k.entries);
        EXPECT_EQ(load->unreadLines, k.unread);
        EXPECT_EQ(core::SplitNameList(g.DanhSachDangNhap).size(), k.entries);
        ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 1));
        EXPECT_EQ(ReadBytes(folder.root / "Save" / "ListDangNhap.item"), k.saved);
    }
}

// The unread n275 and n276 are written after whatever list is saved, even a replaced one. A second
// save writes them once more instead of adding them twice.
TEST(ListFiles, TheLinesNotReadFollowTheEditedListAndLeaveWithAShorterFile) {
    ProgramFolder folder;
    const auto file = folder.root / "Save" / "ListDangNhap.item";
    WriteBytes(file, NumberedLines(276));
    GlobalSettings g;
    ASSERT_TRUE(LoadDanhSachItem(folder.files, g, 1));
    g.DanhSachDangNhap = "Only ;New";
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 1));
    EXPECT_EQ(ReadBytes(file), "Only\r\nNew\r\nn275\r\nn276\r\n");
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 1));
    EXPECT_EQ(ReadBytes(file), "Only\r\nNew\r\nn275\r\nn276\r\n") << "kept again, not twice";

    // Another file's lines stay with that file; the discard list's two spellings are one file.
    g.DanhSachItemSD = "Use";
    // ItemSD.item receives none of ListDangNhap.item's unread lines; each file keeps only its own.
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 2));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "ItemSD.item"), "Use\r\n");
    WriteBytes(folder.root / "Save" / "ItemVutDo.item", NumberedLines(275));
    // Kind 3 reads ItemVutDo.item and remembers its own unread line n275, which its save then
    // writes after "Rac".
    ASSERT_TRUE(LoadDanhSachItem(folder.files, g, 3));
    g.DanhSachVutDo = "Rac";
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 3));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "ItemVutDo.item"), "Rac\r\nn275\r\n");

    // Loaded again from a file within the bound, nothing is left to keep.
    WriteBytes(file, "A\r\nB\r\n");
    // Reloading from a file within the bound clears the unread lines kept from the earlier load.
    const auto load = LoadDanhSachItem(folder.files, g, 1);
    ASSERT_TRUE(load.has_value());
    EXPECT_EQ(load->unreadLines, 0u);
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 1));
    EXPECT_EQ(ReadBytes(file), "A\r\nB\r\n");
}

// No list files exist, so every load fails and leaves each list, and the caller's own list,
// unchanged. The failed saves create nothing: the Save folder still has the two entries it started
// with.
TEST(ListFiles, MissingFileOrUnknownKindKeepsTheList) {
    ProgramFolder folder;
    GlobalSettings g;
    core::GameText own = "Mine";
    g.DanhSachQuaiChung = g.DanhSachDangNhap = g.DanhSachItemSD = g.DanhSachVutDo = "Kept";
    for (std::uint8_t kind : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(int(kind));
        EXPECT_FALSE(LoadDanhSachQuai(folder.files, g, own, "Abc", kind));
        EXPECT_FALSE(LoadDanhSachItem(folder.files, g, kind));
    }
    EXPECT_EQ(own, "Mine");
    EXPECT_EQ(g.DanhSachQuaiChung, "Kept");
    EXPECT_EQ(g.DanhSachVutDo, "Kept");
    EXPECT_FALSE(SaveDanhSachQuai(folder.files, g, own, "Abc", 4));
    EXPECT_FALSE(SaveDanhSachItem(folder.files, g, 0));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root / "Save"), fs::directory_iterator()), 2);
}

TEST(ListFiles, EachKindUsesItsOwnFile) {
    ProgramFolder folder;
    GlobalSettings g;
    g.DanhSachQuaiChung = "common";
    g.DanhSachDangNhap = "logins";
    g.DanhSachItemSD = "use";
    g.DanhSachVutDo = "discard";
    const core::GameText own = "own";
    // Kind 1 writes ListQuaiChung.item, kind 2 writes Settings/<name>-Danhsachquai.item from the
    // own list, and kind 3 writes ItemVutDo.item. For SaveDanhSachItem, kind 1 writes
    // ListDangNhap.item and kind 2 writes ItemSD.item.
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, own, "Abc", 1));
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, own, "Abc", 2));
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, own, "Abc", 3));
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 1));
    ASSERT_TRUE(SaveDanhSachItem(folder.files, g, 2));
    struct Case {
        fs::path file;
        std::string bytes;
    };
    const Case cases[] = {
        {"Save/ListQuaiChung.item", "common\r\n"}, {"Save/Settings/Abc-Danhsachquai.item", "own\r\n"},
        {"Save/ItemVutDo.item", "discard\r\n"},    {"Save/ListDangNhap.item", "logins\r\n"},
        {"Save/ItemSD.item", "use\r\n"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(ReadBytes(folder.root / k.file), k.bytes) << k.file;
    }
    // The discard list is read back under its other spelling, the same file.
    GlobalSettings back;
    core::GameText ownBack;
    ASSERT_TRUE(LoadDanhSachItem(folder.files, back, 3));
    EXPECT_EQ(back.DanhSachVutDo, "discard");
    back.DanhSachVutDo.clear();
    // The name is given as lowercase "abc", and the load still finds the file written under "Abc".
    ASSERT_TRUE(LoadDanhSachQuai(folder.files, back, ownBack, "abc", 3));
    EXPECT_EQ(back.DanhSachVutDo, "discard");
    ASSERT_TRUE(LoadDanhSachQuai(folder.files, back, ownBack, "abc", 2));
    EXPECT_EQ(ownBack, "own");
}

TEST(ListFiles, FailedSaveIsReportedAndKeepsTheOldFile) {
    ProgramFolder folder;
    GlobalSettings g;
    g.DanhSachQuaiChung = "old";
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, {}, "", 1));
    // A directory with the staging name blocks the save. The save reports false, and the old file
    // content "old" stays in place.
    fs::create_directory(folder.root / "Save" /
                         platform::sim::FolderFileStore::StagingName("ListQuaiChung.item"));
    g.DanhSachQuaiChung = "new";
    EXPECT_FALSE(SaveDanhSachQuai(folder.files, g, {}, "", 1));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "ListQuaiChung.item"), "old\r\n");
}

TEST(ListFiles, ACharacterWithoutANameHasNoOwnListFile) {
    ProgramFolder folder;
    GlobalSettings g;
    g.DanhSachQuaiChung = "common";
    // Another nameless character's list under the empty name, as older runs wrote it.
    WriteBytes(folder.root / "Save" / "Settings" / "-Danhsachquai.item", "Wolf\r\nBoar\r\n");
    core::GameText own = "Tiger";
    // An empty character name refuses the own list both ways: the file already under that name
    // keeps its bytes, and own keeps "Tiger".
    EXPECT_FALSE(SaveDanhSachQuai(folder.files, g, own, "", 2));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "Settings" / "-Danhsachquai.item"), "Wolf\r\nBoar\r\n");
    EXPECT_FALSE(LoadDanhSachQuai(folder.files, g, own, "", 2).has_value());
    EXPECT_EQ(own, "Tiger");
    // The common list, whose name is no one's, saves and loads as ever.
    EXPECT_TRUE(SaveDanhSachQuai(folder.files, g, own, "", 1));
    g.DanhSachQuaiChung.clear();
    EXPECT_TRUE(LoadDanhSachQuai(folder.files, g, own, "", 1).has_value());
    EXPECT_EQ(g.DanhSachQuaiChung, "common");
    EXPECT_EQ(own, "Tiger");

    fs::remove(folder.root / "Save" / "Settings" / "-Danhsachquai.item");
    // With no file there, the refused save still creates none.
    EXPECT_FALSE(SaveDanhSachQuai(folder.files, g, own, "", 2));
    EXPECT_FALSE(fs::exists(folder.root / "Save" / "Settings" / "-Danhsachquai.item")) << "no file written";
}

TEST(ListFiles, HostileCharacterNameStaysInSettings) {
    ProgramFolder folder;
    GlobalSettings g;
    // The backslashes in the name become '_', so "..\\..\\..\\evil" turns into "_.._.._evil" and
    // the file lands inside Settings.
    ASSERT_TRUE(SaveDanhSachQuai(folder.files, g, "x", "..\\..\\..\\evil", 2));
    EXPECT_TRUE(fs::exists(folder.root / "Save" / "Settings" / "_.._.._evil-Danhsachquai.item"));
}

// CapNhatDanhSach joins the items with " ;" without trimming them, into the list chosen by kind: 1
// for logins, 2 for the common list, 3 for the own list. With zero rows or an unknown kind, every
// list stays as it was.
TEST(CapNhatDanhSach, RebuildsTheListOfItsKindOnlyWithARow) {
    const std::vector<core::GameText> items = {"Abc", " Def"};
    struct Case {
        const char* name;
        int rows;
        std::uint8_t kind;
        std::string logins, common, own;
    };
    const Case cases[] = {
        {"kind 1", 1, 1, "Abc ; Def", "c", "o"}, {"kind 2", 2, 2, "l", "Abc ; Def", "o"},
        {"kind 3", 1, 3, "l", "c", "Abc ; Def"}, {"no row", 0, 1, "l", "c", "o"},
        {"unknown kind", 1, 9, "l", "c", "o"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        GlobalSettings g;
        g.DanhSachDangNhap = "l";
        g.DanhSachQuaiChung = "c";
        core::GameText own = "o";
        CapNhatDanhSach(g, own, k.rows, items, k.kind);
        EXPECT_EQ(g.DanhSachDangNhap, k.logins);
        EXPECT_EQ(g.DanhSachQuaiChung, k.common);
        EXPECT_EQ(own, k.own);
    }
    GlobalSettings g;
    g.DanhSachDangNhap = "l";
    core::GameText own;
    // With a row but no items, the chosen list is cleared to empty.
    CapNhatDanhSach(g, own, 1, {}, 1);
    EXPECT_EQ(g.DanhSachDangNhap, "");
}

}  // namespace
}  // namespace settings::testing
