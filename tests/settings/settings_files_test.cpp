// The settings and fight files: golden bytes, round trip, bad input, failed saves, safe names.
#include "settings/settings_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "known_values.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"
#include "temp_folder.h"

namespace settings::testing {
namespace {

namespace fs = std::filesystem;

// The load tests read results back from fc, f2 and pk, so they rely on the records from Records()
// reaching these members.
struct Character {
    FunctionCls fc;
    Fun2ZK f2;
    PK2new pk;
    CauHinhRecords Records() { return {fc, f2, pk}; }
};

// These are the values the golden files hold, so a load of those files must reproduce them.
Character Known() {
    Character c;
    FillKnownValues(c.fc, c.f2, c.pk);
    return c;
}

// Every saved member of `a` equals that of `b`; every unsaved one of `a` is still zero.
template <typename R>
void ExpectSavedEqual(const R& a, const R& b) {
    // Each field entry holds its member as a variant, and visiting it yields the member's own type
    // V. Members marked SaveFile::None are never loaded, so in the loaded side `a` they must still
    // equal V{}. That only holds when `a` started default-built.
    for (const auto& field : FieldsOf<R>()) {
        std::visit(
            [&](auto member) {
                using V = std::decay_t<decltype(a.*member)>;
                if (field.file == SaveFile::None) {
                    EXPECT_TRUE(a.*member == V{}) << field.name;
                } else {
                    EXPECT_TRUE(a.*member == b.*member) << field.name;
                }
            },
            field.member);
    }
}

// The key becomes the file stem in both folders: Save/Settings/Abc-12-Xyz.txt and
// Save/Settings2/Abc-12-Xyz.autopk.
constexpr std::string_view kKey = "Abc-12-Xyz";

// The byte compare against the golden files comes first; the checks after it name the lines that
// matter. Index 0 is the header, so member values start at index 1. An empty text writes an empty
// line, as at index 22, and a text keeps its blanks, as at index 8. Both files end in CR LF.
TEST(SettingsFiles, SaveWritesTheGoldenFiles) {
    ProgramFolder folder;
    auto c = Known();
    ASSERT_TRUE(SaveCauHinh(folder.files, c.Records(), kKey));
    const auto settings = ReadBytes(folder.root / "Save" / "Settings" / "Abc-12-Xyz.txt");
    const auto fight = ReadBytes(folder.root / "Save" / "Settings2" / "Abc-12-Xyz.autopk");
    ExpectGolden("Abc-12-Xyz.txt", settings);
    ExpectGolden("Abc-12-Xyz.autopk", fight);

    // A limit of 1000 is far above the 80 and 98 lines expected, so the count checks see every
    // line.
    const auto settingsLines = SplitLines(settings, 1000);
    const auto fightLines = SplitLines(fight, 1000);
    ASSERT_EQ(settingsLines.size(), 80u);
    ASSERT_EQ(fightLines.size(), 98u);
    EXPECT_EQ(settings.substr(settings.size() - 2), "\r\n");
    EXPECT_EQ(fight.substr(fight.size() - 2), "\r\n");
    EXPECT_EQ(settingsLines[0], "[Auto Menu Optin]");
    EXPECT_EQ(fightLines[0], "[Auto Menu Optin]");
    EXPECT_EQ(settingsLines[1], " 1 ");            // chkChucnangChinh
    EXPECT_EQ(settingsLines[6], "-5 ");            // cbchucnangchinh
    EXPECT_EQ(settingsLines[22], "");              // timeusehp1, empty
    EXPECT_EQ(settingsLines[67], "-2147483648 ");  // txtkhoangcachdanhquai
    EXPECT_EQ(fightLines[8], "  Abc ");            // cbpkban, blanks kept
    EXPECT_EQ(fightLines[10], "-32768 ");          // numhotro1
    EXPECT_EQ(fightLines[56], " 2147483647 ");     // txtsa1a
    EXPECT_EQ(fightLines[97], " 255 ");            // chkxuongngua
}

// Every member saved in either file comes back equal, and unsaved members stay default.
TEST(SettingsFiles, LoadRestoresEverySavedMember) {
    ProgramFolder folder;
    auto saved = Known();
    ASSERT_TRUE(SaveCauHinh(folder.files, saved.Records(), kKey));
    Character loaded;
    LoadCauHinh(folder.files, loaded.Records(), kKey);
    ExpectSavedEqual(loaded.fc, saved.fc);
    ExpectSavedEqual(loaded.f2, saved.f2);
    ExpectSavedEqual(loaded.pk, saved.pk);
}

// The settings golden is copied under a name that differs in letter case from the key. The load
// still fills fc from it, so the store finds the settings file regardless of case.
TEST(SettingsFiles, GoldenFilesLoadIntoTheKnownValues) {
    ProgramFolder folder;
    fs::copy_file(GoldenPath("Abc-12-Xyz.txt"), folder.root / "Save" / "Settings" / "abc-12-xyz.TXT");
    fs::copy_file(GoldenPath("Abc-12-Xyz.autopk"), folder.root / "Save" / "Settings2" / "Abc-12-Xyz.autopk");
    Character loaded;
    LoadCauHinh(folder.files, loaded.Records(), kKey);
    const auto known = Known();
    ExpectSavedEqual(loaded.fc, known.fc);
    ExpectSavedEqual(loaded.f2, known.f2);
    ExpectSavedEqual(loaded.pk, known.pk);
}

// A settings file from the known values with some lines changed.
std::string EditedSettings(const std::vector<std::pair<int, std::string>>& edits, int keepLines = 80) {
    const auto c = Known();
    // Only fc and f2 go into the settings file; pk is written to the fight file.
    const auto text = SettingsFileText(c.fc, c.f2);
    auto lines = SplitLines(text, 1000);
    std::vector<std::string> out(lines.begin(), lines.end());
    for (const auto& [line, value] : edits) {
        if (static_cast<std::size_t>(line) > out.size()) {
            out.resize(static_cast<std::size_t>(line));
        }
        out[static_cast<std::size_t>(line) - 1] = value;
    }
    out.resize(static_cast<std::size_t>(keepLines));
    std::string joined;
    for (const auto& l : out) {
        joined += l + "\r\n";
    }
    return joined;
}

// Each case writes only the settings file, so no fight file exists. Members preset to 99 or "keep"
// show which members the load left alone.
TEST(SettingsFiles, BadInputEndsAsDocumented) {
    const auto known = Known();
    struct Case {
        const char* name;
        std::string settings;
        std::function<void(const Character&)> check;
    };
    const Case cases[] = {
        {"other header accepted", EditedSettings({{1, "whatever"}}),
         [&](const Character& c) { EXPECT_EQ(c.fc.chkChucnangChinh, 1); }},
        {"blanks and signs", EditedSettings({{2, "\t7"}, {7, "+12   "}, {39, " -3 "}}),
         [&](const Character& c) {
             EXPECT_EQ(c.fc.chkChucnangChinh, 7);
             EXPECT_EQ(c.fc.cbchucnangchinh, 12);
             EXPECT_EQ(c.fc.vitrix3phe, -3);
         }},
        {"line that does not convert leaves its member, the rest loads",
         EditedSettings({{3, "x"}, {4, "256"}, {7, "40000"}, {15, "-1"}}),
         [&](const Character& c) {
             EXPECT_EQ(c.fc.chkDotPhao, 99);  // untouched
             EXPECT_EQ(c.fc.chkAutoHPMP, 99);
             EXPECT_EQ(c.fc.cbchucnangchinh, 99);
             EXPECT_EQ(c.fc.comboAutoPK, 99);
             EXPECT_EQ(c.fc.chkAutoPT, known.fc.chkAutoPT);
             EXPECT_EQ(c.f2.chknhatdo10, known.f2.chknhatdo10);
         }},
        {"short file keeps the members of the missing lines", EditedSettings({}, 39),
         [&](const Character& c) {
             EXPECT_EQ(c.fc.vitrix3phe, known.fc.vitrix3phe);  // line 39
             EXPECT_EQ(c.fc.vitriy3phe, 99);                   // line 40 missing
             EXPECT_EQ(c.fc.txtusehp1, "keep");
             EXPECT_EQ(c.f2.chknhatdo10, 99);
         }},
        {"over-long file: lines past 80 carry nothing, past 104 are not read",
         EditedSettings({{81, "junk"}, {104, "junk"}, {200, "junk"}}, 200),
         [&](const Character& c) {
             EXPECT_EQ(c.f2.chknhatdo10, known.f2.chknhatdo10);
             EXPECT_EQ(c.fc.chkTuiboss, known.fc.chkTuiboss);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ProgramFolder folder;
        WriteBytes(folder.root / "Save" / "Settings" / "Abc-12-Xyz.txt", k.settings);
        Character c;
        // Sentinel values that no known value or edit writes, so a changed member is visible.
        c.fc.chkDotPhao = c.fc.chkAutoHPMP = c.fc.comboAutoPK = 99;
        c.fc.cbchucnangchinh = 99;
        c.fc.vitriy3phe = 99;
        c.fc.txtusehp1 = "keep";
        c.f2.chknhatdo10 = 99;
        c.pk.txtsa1a = 99;
        LoadCauHinh(folder.files, c.Records(), kKey);
        k.check(c);
        // Without a fight file, members stored only there keep whatever they held.
        EXPECT_EQ(c.pk.txtsa1a, 99);  // no fight file: its members keep their values
    }
}

// With the settings file removed, its members keep their old values. The fight file still loads,
// including fc.CheckDanhQuai6, which lives in it. An unknown key finds neither file and changes
// nothing, so pk.txtsa1a stays 0.
TEST(SettingsFiles, MissingFilesChangeNothingAndTheOtherFileStillLoads) {
    ProgramFolder folder;
    auto saved = Known();
    ASSERT_TRUE(SaveCauHinh(folder.files, saved.Records(), kKey));
    fs::remove(folder.root / "Save" / "Settings" / "Abc-12-Xyz.txt");

    Character c;
    c.fc.chkChucnangChinh = 42;
    LoadCauHinh(folder.files, c.Records(), kKey);
    EXPECT_EQ(c.fc.chkChucnangChinh, 42);
    EXPECT_EQ(c.pk.txtsa1a, saved.pk.txtsa1a);
    EXPECT_EQ(c.fc.CheckDanhQuai6, saved.fc.CheckDanhQuai6);

    Character untouched;
    untouched.fc.chkChucnangChinh = 42;
    LoadCauHinh(folder.files, untouched.Records(), "Nobody-1-X");
    EXPECT_EQ(untouched.fc.chkChucnangChinh, 42);
    EXPECT_EQ(untouched.pk.txtsa1a, 0);
}

// The saved texts have their breaks turned into blanks, as OneLine does. Each text takes exactly
// one line, so the next member, txtusehp2 or numhotro1, still reads its own value.
TEST(SettingsFiles, LineBreaksInTextsCannotShiftLines) {
    ProgramFolder folder;
    auto c = Known();
    c.fc.txtusehp1 = "a\r\nb";
    c.f2.cbpkthu = "x\ny";
    ASSERT_TRUE(SaveCauHinh(folder.files, c.Records(), kKey));
    Character loaded;
    LoadCauHinh(folder.files, loaded.Records(), kKey);
    EXPECT_EQ(loaded.fc.txtusehp1, "a  b");
    EXPECT_EQ(loaded.fc.txtusehp2, c.fc.txtusehp2);
    EXPECT_EQ(loaded.f2.cbpkthu, "x y");
    EXPECT_EQ(loaded.f2.numhotro1, c.f2.numhotro1);
}

// Both halves are blocked: Settings2 is now a plain file, and the settings file's staging name is
// a folder. The save must report false. The existing settings file keeps its earlier bytes, and
// the blocking file is left as it was.
TEST(SettingsFiles, FailedSaveIsReportedAndKeepsTheOldFiles) {
    ProgramFolder folder;
    auto first = Known();
    ASSERT_TRUE(SaveCauHinh(folder.files, first.Records(), kKey));
    const auto oldSettings = ReadBytes(folder.root / "Save" / "Settings" / "Abc-12-Xyz.txt");

    // The fight folder is replaced by a file: that half cannot be written.
    fs::remove_all(folder.root / "Save" / "Settings2");
    WriteBytes(folder.root / "Save" / "Settings2", "not a folder");
    // The settings file's staging name is taken by a folder: that half cannot be written either.
    fs::create_directory(folder.root / "Save" / "Settings" /
                         platform::sim::FolderFileStore::StagingName("Abc-12-Xyz.txt"));
    Character changed;
    EXPECT_FALSE(SaveCauHinh(folder.files, changed.Records(), kKey));
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "Settings" / "Abc-12-Xyz.txt"), oldSettings);
    EXPECT_EQ(ReadBytes(folder.root / "Save" / "Settings2"), "not a folder");
}

// Each name is used in both parts of CauHinhKey. The save must succeed and load back. The walk
// below then requires exactly one file in each save folder: no other file name, no staging
// leftover, and nothing outside prog.
TEST(SettingsFiles, HostileNamesStayInsideTheSaveTree) {
    const std::string_view names[] = {
        "..\\..\\evil", "../../evil", "\\..\\",        "C:evil", std::string_view("a\0b\r\n", 5),
        "..",           " . ",        "x/y\\z:*?\"<>|"};
    for (const auto name : names) {
        SCOPED_TRACE(std::string(name));
        ProgramFolder folder;
        Character c = Known();
        const auto key = CauHinhKey(name, std::string(name) + "-" + std::string(name));
        EXPECT_TRUE(SaveCauHinh(folder.files, c.Records(), key));
        Character loaded;
        LoadCauHinh(folder.files, loaded.Records(), key);
        EXPECT_EQ(loaded.pk.txtsa1a, c.pk.txtsa1a);
        // Exactly the two files, each directly in its folder; nothing beside the program folder.
        std::vector<fs::path> made;
        // The walk starts at the temp folder, one level above prog, so a file escaping prog
        // through ".." would still be found.
        for (const auto& entry : fs::recursive_directory_iterator(folder.temp.Path())) {
            if (!entry.is_directory()) {
                // Only the parent folder is kept, so two files directly in the two folders give
                // exactly the two expected entries.
                made.push_back(fs::relative(entry.path(), folder.temp.Path()).parent_path());
            }
        }
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, (std::vector<fs::path>{"prog/Save/Settings", "prog/Save/Settings2"}));
    }
}

}  // namespace
}  // namespace settings::testing
