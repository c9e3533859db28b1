// The account files: protected secrets, older clear-text files, the number lines, failed saves.
#include "settings/account_file.h"

#include <gtest/gtest.h>

#include "core/tcvn3.h"
#include "platform/sim/sim_secrets.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"
#include "temp_folder.h"

namespace settings::testing {
namespace {

namespace fs = std::filesystem;
using namespace core::literals;
using namespace std::string_literals;

// Builds an account whose saved fields all differ from a fresh Vabotaikhoan, with blanks around
// the login id and password so that any trimming shows up; tktennhanvat and chkbuffdongdoi are set
// only so the tests can show that the save leaves them out.
Vabotaikhoan KnownAccount() {
    Vabotaikhoan a;
    a.tkiddangnhap = " login01 ";  // blanks kept
    a.tkmatkhau = " Pw-secret! ";
    a.tkmaruong = "8642";
    a.tknhanvatso = 2;
    a.tkserver = 14;
    a.tkautologin = 1;
    a.tktennhanvat = "not saved";
    a.chkbuffdongdoi = 1;
    return a;
}

// Each instance gets its own program folder and secret protector, so no case sees another case's
// files or keys.
struct AccountFixture {
    ProgramFolder folder;
    platform::sim::TestSecretProtector secrets;
    // Maps an account name to the file that SaveDangNhap writes, placed under the folder root
    // through AccountFilePath.
    fs::path FileOf(std::string_view name) const { return folder.root / AccountFilePath(name); }
};

TEST(AccountFile, SaveWritesTheGoldenFileWithNoSecretInClear) {
    AccountFixture f;
    ASSERT_TRUE(SaveDangNhap(f.folder.files, f.secrets, KnownAccount(), "Abc"));
    const auto bytes = ReadBytes(f.FileOf("Abc"));
    ExpectGolden("dangnhap_Abc.txt", bytes);
    const auto lines = SplitLines(bytes, 1000);
    // The saved form is seven CRLF-ended lines: header, login id, password, box code, then the
    // slot, server and automatic-login numbers.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "[Auto Login Option]");
    EXPECT_EQ(lines[1], " login01 ");
    // Number lines are written with one blank on each side, so automatic login 1 becomes " 1 ".
    EXPECT_EQ(lines[6], " 1 ");
    // Neither secret may appear in clear anywhere in the bytes; both of their lines start with
    // kProtectedPrefix instead.
    EXPECT_EQ(bytes.find("Pw-secret"), std::string::npos);
    EXPECT_EQ(bytes.find("8642"), std::string::npos);
    EXPECT_EQ(lines[2].substr(0, kProtectedPrefix.size()), kProtectedPrefix);
    EXPECT_EQ(lines[3].substr(0, kProtectedPrefix.size()), kProtectedPrefix);
}

TEST(AccountFile, RoundTripsThroughTheProtectedForm) {
    struct Case {
        const char* name;
        Vabotaikhoan account;
    };
    // Empty secrets must still round-trip, so an empty saved password replaces the preset "old"
    // instead of being skipped.
    Vabotaikhoan empty = KnownAccount();
    empty.tkmatkhau.clear();
    empty.tkmaruong.clear();
    Vabotaikhoan game = KnownAccount();
    game.tkmatkhau = std::string("mật khẩu"_vn);
    // A control byte, 0xFF, ';' and '=' check that the protected form carries raw bytes unchanged,
    // not only printable text.
    game.tkmaruong = std::string("\x01\xFF;=", 4);
    const Case cases[] = {{"known", KnownAccount()}, {"empty secrets", empty}, {"all bytes", game}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AccountFixture f;
        ASSERT_TRUE(SaveDangNhap(f.folder.files, f.secrets, k.account, "Abc"));
        Vabotaikhoan loaded;
        // Preset so that the load has to overwrite the password even when the saved one is empty.
        loaded.tkmatkhau = "old";
        LoadDangNhap(f.folder.files, f.secrets, loaded, "Abc");
        EXPECT_EQ(loaded.tkiddangnhap, k.account.tkiddangnhap);
        EXPECT_EQ(loaded.tkmatkhau, k.account.tkmatkhau);
        EXPECT_EQ(loaded.tkmaruong, k.account.tkmaruong);
        EXPECT_EQ(loaded.tknhanvatso, k.account.tknhanvatso);
        EXPECT_EQ(loaded.tkserver, k.account.tkserver);
        EXPECT_EQ(loaded.tkautologin, k.account.tkautologin);
        // The two fields that KnownAccount sets but the format leaves out come back at the
        // defaults of a fresh Vabotaikhoan.
        EXPECT_EQ(loaded.tktennhanvat, "");
        EXPECT_EQ(loaded.chkbuffdongdoi, 0);
    }
}

TEST(AccountFile, GoldenFileLoads) {
    AccountFixture f;
    // The golden file is stored as "Abc" but loaded as "ABC", so the lookup has to find it
    // whatever the case.
    fs::copy_file(GoldenPath("dangnhap_Abc.txt"), f.FileOf("Abc"));
    Vabotaikhoan loaded;
    LoadDangNhap(f.folder.files, f.secrets, loaded, "ABC");
    EXPECT_EQ(loaded.tkmatkhau, " Pw-secret! ");
    EXPECT_EQ(loaded.tkmaruong, "8642");
    EXPECT_EQ(loaded.tkserver, 14);
}

TEST(AccountFile, ClearTextFileLoadsAndTheNextSaveProtectsIt) {
    AccountFixture f;
    // Password and box code lines without kProtectedPrefix are read as clear text, which is how
    // older files load.
    WriteBytes(f.FileOf("Old"),
               "[Auto Login Option]\r\nid\r\n pass word \r\n  box 1  \r\n 3 \r\n 5 \r\n 1 \r\n");
    Vabotaikhoan a;
    LoadDangNhap(f.folder.files, f.secrets, a, "Old");
    EXPECT_EQ(a.tkiddangnhap, "id");
    EXPECT_EQ(a.tkmatkhau, " pass word ");  // the password keeps its blanks
    EXPECT_EQ(a.tkmaruong, "box 1");        // the box code loses them
    EXPECT_EQ(a.tknhanvatso, 3);
    EXPECT_EQ(a.tkserver, 5);
    EXPECT_EQ(a.tkautologin, 1);

    // Saving the account loaded from clear text writes both secrets in protected form, and
    // reloading gives the same password back.
    ASSERT_TRUE(SaveDangNhap(f.folder.files, f.secrets, a, "Old"));
    const auto bytes = ReadBytes(f.FileOf("Old"));
    EXPECT_EQ(bytes.find("pass word"), std::string::npos);
    EXPECT_EQ(bytes.find("box 1"), std::string::npos);
    Vabotaikhoan again;
    LoadDangNhap(f.folder.files, f.secrets, again, "Old");
    EXPECT_EQ(again.tkmatkhau, " pass word ");
}

TEST(AccountFile, ASecretThatCannotBeReadBackChangesNothingAndSaysSo) {
    // The file's values all differ from the account in memory: slot 0, server 3, automatic login off.
    Vabotaikhoan inFile;
    inFile.tkiddangnhap = "file-id";
    inFile.tkmatkhau = "file-pw";
    inFile.tkmaruong = "1357";
    inFile.tkserver = 3;
    platform::sim::TestSecretProtector mine;
    platform::sim::TestSecretProtector someoneElse("someone-else");
    // DangNhapFileText builds the file text without writing it; the second protector is made for
    // another identity, so each one's secret lines can be read back only by that protector.
    const auto ours = DangNhapFileText(mine, inFile);
    const auto theirs = DangNhapFileText(someoneElse, inFile);
    ASSERT_TRUE(ours && theirs);
    const auto own = SplitLines(*ours, 10);
    const auto other = SplitLines(*theirs, 10);
    // One character of the blob's text changed for another of the encoding: the password's bytes.
    std::string damaged(own[2]);
    // The character 14 places into the blob's text is swapped between 'A' and 'B', so the line
    // still decodes but no longer checks out as the protected password.
    char& inBody = damaged.at(kProtectedPrefix.size() + 14);
    inBody = inBody == 'A' ? 'B' : 'A';
    struct Case {
        const char* name;
        std::string_view password;
        std::string_view boxCode;
    };
    // notEncoded holds characters outside the encoding; notABlob decodes fine, but its bytes are
    // not a protected blob.
    const std::string notEncoded = std::string(kProtectedPrefix) + "@@not-base64@@";
    const std::string notABlob = std::string(kProtectedPrefix) + "QUJD";
    const Case cases[] = {
        {"a password protected for another user", other[2], own[3]},
        {"a box code protected for another user", own[2], other[3]},
        {"a password line not in the encoding", notEncoded, own[3]},
        {"a box code line not in the encoding", own[2], notEncoded},
        {"a damaged password", damaged, own[3]},
        {"a password that is no blob", notABlob, own[3]},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AccountFixture f;
        WriteBytes(f.FileOf("Abc"), "[Auto Login Option]\r\nfile-id\r\n" + std::string(k.password) + "\r\n" +
                                        std::string(k.boxCode) + "\r\n 0 \r\n 3 \r\n 0 \r\n");
        Vabotaikhoan a = KnownAccount();
        // An unreadable secret in either line makes the whole load Unusable, and no field is taken
        // from the file, not even the id and numbers that read fine.
        EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, a, "Abc"), DangNhapLoad::Unusable);
        EXPECT_EQ(a.tkiddangnhap, " login01 ");
        EXPECT_EQ(a.tkmatkhau, " Pw-secret! ");
        EXPECT_EQ(a.tkmaruong, "8642");
        EXPECT_EQ(a.tknhanvatso, 2);
        EXPECT_EQ(a.tkserver, 14);
        EXPECT_EQ(a.tkautologin, 1) << "automatic login stays as it was";
    }
    // The same lines, all readable, load: the fixture itself is a good file.
    AccountFixture f;
    WriteBytes(f.FileOf("Abc"), *ours);
    Vabotaikhoan a = KnownAccount();
    EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, a, "Abc"), DangNhapLoad::Loaded);
    // Built with the test's own protector, the same file loads, so the failures above come only
    // from the swapped or broken lines.
    EXPECT_EQ(a.tkmatkhau, "file-pw");
    EXPECT_EQ(a.tkmaruong, "1357");
    EXPECT_EQ(a.tkautologin, 0);
}

TEST(AccountFile, NumberLinesAndShortFiles) {
    struct Case {
        const char* name;
        std::string lines;  // after the header
        Byte slot;
        Byte server;
        Byte autoLogin;
        std::string password;
    };
    // Leading digits are read and the rest ignored; a line with no digits, or an empty line, reads
    // as 0; 300 and -1 fall outside a Byte and leave the field as it was; a last line without CRLF
    // still counts; a file too short for the format changes nothing.
    const Case cases[] = {
        {"3 then letters", "id\r\npw\r\nbox\r\n3abc\r\n 4 \r\n 1 \r\n", 3, 4, 1, "pw"},
        {"letters only give 0", "id\r\npw\r\nbox\r\nabc\r\n\r\n 1 \r\n", 0, 0, 1, "pw"},
        {"300 leaves the slot", "id\r\npw\r\nbox\r\n300\r\n-1\r\n 1 \r\n", 9, 9, 1, "pw"},
        {"2.5 gives 2", "id\r\npw\r\nbox\r\n2.5\r\n3.5\r\n0\r\n", 2, 4, 0, "pw"},
        {"a last line without its end", "id\r\npw\r\nbox\r\n 1 \r\n 2 \r\n 1", 1, 2, 1, "pw"},
        {"a short file changes nothing", "id\r\n", 9, 9, 9, "old"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AccountFixture f;
        WriteBytes(f.FileOf("N"), "[Auto Login Option]\r\n" + k.lines);
        Vabotaikhoan a;
        // The 9s and "old" mark what the load left alone, because none of the cases can produce
        // them from the file.
        a.tknhanvatso = a.tkserver = a.tkautologin = 9;
        a.tkmatkhau = "old";
        LoadDangNhap(f.folder.files, f.secrets, a, "N");
        EXPECT_EQ(a.tknhanvatso, k.slot);
        EXPECT_EQ(a.tkserver, k.server);
        EXPECT_EQ(a.tkautologin, k.autoLogin);
        EXPECT_EQ(a.tkmatkhau, k.password);
    }
}

TEST(AccountFile, MissingOrHugeFiles) {
    AccountFixture f;
    Vabotaikhoan a = KnownAccount();
    // With no file, Missing is returned and every field of the account stays as it was.
    EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, a, "Nobody"), settings::DangNhapLoad::Missing)
        << "no file, and it says so";
    EXPECT_EQ(a.tkautologin, 1);
    EXPECT_EQ(a.tkmatkhau, " Pw-secret! ");

    // Lines beyond the seven of the format are ignored instead of making the file unusable; here
    // 500 filler lines follow.
    std::string big = "[Auto Login Option]\r\nid\r\npw\r\nbox\r\n 1 \r\n 2 \r\n 1 \r\n";
    for (int i = 0; i < 500; ++i) {
        big += "filler line\r\n";
    }
    WriteBytes(f.FileOf("Big"), big);
    Vabotaikhoan b;
    EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, b, "Big"), settings::DangNhapLoad::Loaded);
    EXPECT_EQ(b.tkserver, 2);
    EXPECT_EQ(b.tkmaruong, "box");
}

TEST(AccountFile, AFileWithoutTheLinesOfTheFormatChangesNothingAndSaysSo) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case lacks something the format needs, either the exact header line or all seven lines,
    // so each must be Unusable and leave every field as it was.
    const Case cases[] = {
        {"other bytes", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01\x02"s},
        {"the header and the login id only", "[Auto Login Option]\r\nother-id\r\n"},
        {"the header only", "[Auto Login Option]\r\n"},
        {"an empty file", ""},
        {"cut before the automatic-login line",
         "[Auto Login Option]\r\nother-id\r\npw\r\nbox\r\n 0 \r\n 0 \r\n"},
        {"seven lines without the header", "other-id\r\npw\r\nbox\r\n 0 \r\n 0 \r\n 0 \r\nmore\r\n"},
        {"another header", "[Auto Menu Optin]\r\nother-id\r\npw\r\nbox\r\n 0 \r\n 0 \r\n 0 \r\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        AccountFixture f;
        WriteBytes(f.FileOf("Bad"), k.bytes);
        Vabotaikhoan a = KnownAccount();
        EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, a, "Bad"), settings::DangNhapLoad::Unusable);
        EXPECT_EQ(a.tkiddangnhap, " login01 ");
        EXPECT_EQ(a.tkmatkhau, " Pw-secret! ");
        EXPECT_EQ(a.tkmaruong, "8642");
        EXPECT_EQ(a.tknhanvatso, 2);
        EXPECT_EQ(a.tkserver, 14);
        EXPECT_EQ(a.tkautologin, 1);
    }
    // The whole form, even with values that read as 0 and empty, is an account.
    AccountFixture f;
    // The header and six empty lines still make a whole account: the empty id replaces the old
    // one, and the empty number lines read as 0.
    WriteBytes(f.FileOf("Thin"), "[Auto Login Option]\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    Vabotaikhoan a = KnownAccount();
    EXPECT_EQ(LoadDangNhap(f.folder.files, f.secrets, a, "Thin"), settings::DangNhapLoad::Loaded);
    EXPECT_EQ(a.tkiddangnhap, "");
    EXPECT_EQ(a.tkautologin, 0);
}

TEST(AccountFile, FailedSaveWritesNothingAndKeepsTheOldFile) {
    AccountFixture f;
    ASSERT_TRUE(SaveDangNhap(f.folder.files, f.secrets, KnownAccount(), "Abc"));
    const auto old = ReadBytes(f.FileOf("Abc"));
    Vabotaikhoan changed = KnownAccount();
    changed.tkmatkhau = "new password";

    f.secrets.SetFailing(true);  // protection unavailable: no clear-text fallback
    EXPECT_FALSE(SaveDangNhap(f.folder.files, f.secrets, changed, "Abc"));
    // The failed save leaves the earlier file unchanged byte for byte, and for a new name it
    // creates no file at all.
    EXPECT_EQ(ReadBytes(f.FileOf("Abc")), old);
    EXPECT_FALSE(SaveDangNhap(f.folder.files, f.secrets, changed, "Fresh"));
    EXPECT_FALSE(fs::exists(f.FileOf("Fresh")));

    f.secrets.SetFailing(false);
    // With protection working again, a plain file standing where the Save/Settings folder should
    // be still makes the save fail.
    fs::remove_all(f.folder.root / "Save" / "Settings");
    WriteBytes(f.folder.root / "Save" / "Settings", "a file where the folder was");
    EXPECT_FALSE(SaveDangNhap(f.folder.files, f.secrets, changed, "Abc"));
}

TEST(AccountFile, HostileNamesStayInsideTheSaveTree) {
    // Parent steps, a drive prefix, both kinds of separator and a control byte next to a colon are
    // all tried as account names.
    for (const std::string_view name : {"..\\..\\evil", "../x", "C:\\x", "a\x01:b"}) {
        SCOPED_TRACE(std::string(name));
        AccountFixture f;
        ASSERT_TRUE(SaveDangNhap(f.folder.files, f.secrets, KnownAccount(), name));
        std::size_t files = 0;
        // Walks the whole temp folder and not just the root, so a file written above the program
        // folder is also caught; exactly one file must appear, and it must sit directly in
        // Save/Settings.
        for (const auto& entry : fs::recursive_directory_iterator(f.folder.temp.Path())) {
            if (!entry.is_directory()) {
                ++files;
                EXPECT_EQ(entry.path().parent_path(), f.folder.root / "Save" / "Settings");
            }
        }
        EXPECT_EQ(files, 1u);
    }
}

}  // namespace
}  // namespace settings::testing
