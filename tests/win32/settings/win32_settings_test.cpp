// The save files through the real Windows services: the data protection API and kernel32 files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/win32/desktop_services.h"
#include "platform/win32/shell_services.h"
#include "platform/win32/windows_min.h"
#include "settings/account_file.h"
#include "settings/save_paths.h"
#include "settings/save_text.h"

namespace {

namespace fs = std::filesystem;

// Whole file as raw bytes with no newline translation; a missing file gives empty text.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Win32SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        // A random folder name keeps parallel runs apart, and Save/Settings must exist before any
        // account file is saved into it.
        m_root = fs::temp_directory_path() / ("quorlin-settings-" + std::to_string(std::random_device()()));
        fs::create_directories(m_root / "Save" / "Settings");
        m_files = platform::win32::CreateFileStore(m_root.wstring());
        m_secrets = platform::win32::CreateUserSecretProtector();
        ASSERT_NE(m_files, nullptr);
    }
    void TearDown() override {
        std::error_code ec;
        // Errors are ignored so that a failed cleanup does not fail the test.
        fs::remove_all(m_root, ec);
    }

    fs::path m_root;
    std::unique_ptr<platform::FileStore> m_files;
    std::unique_ptr<platform::SecretProtector> m_secrets;
};

// An account with a fixed login, character 2, server 7 and automatic login on; only the two
// protected fields vary between cases.
settings::Vabotaikhoan Account(std::string password, std::string boxCode) {
    settings::Vabotaikhoan a;
    a.tkiddangnhap = "login01";
    a.tkmatkhau = std::move(password);
    a.tkmaruong = std::move(boxCode);
    a.tknhanvatso = 2;
    a.tkserver = 7;
    a.tkautologin = 1;
    return a;
}

TEST_F(Win32SettingsTest, AccountFileRoundTripsThroughDataProtection) {
    struct Case {
        const char* name;
        std::string password;
        std::string boxCode;
    };
    // Ordinary text, empty secrets, and raw non-ASCII bytes including 0x01 and 0xFF must all
    // survive protection unchanged.
    const Case cases[] = {
        {"ordinary", "Pw-secret!", "8642"},
        {"empty secrets", "", ""},
        {"game bytes", "m\xAD\xE5t kh\xC8u", "\x01\xFF"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Saved under "Abc" but loaded below under "abc", which finds the file only because the
        // file system ignores case.
        ASSERT_TRUE(settings::SaveDangNhap(*m_files, *m_secrets, Account(k.password, k.boxCode), "Abc"));
        const auto bytes = ReadBytes(m_root / "Save" / "Settings" / "dangnhap_Abc.txt");
        const auto lines = settings::SplitLines(bytes, 100);
        // Seven lines: a header and six fields, the same layout as the clear-text file loaded in
        // ClearTextAccountFileStillLoads.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[2].substr(0, settings::kProtectedPrefix.size()), settings::kProtectedPrefix);
        EXPECT_EQ(lines[3].substr(0, settings::kProtectedPrefix.size()), settings::kProtectedPrefix);
        if (!k.password.empty()) {
            // The clear password must appear nowhere in the file; the check is skipped when it is
            // empty, since an empty string is found at 0.
            EXPECT_EQ(bytes.find(k.password), std::string::npos);
        }
        settings::Vabotaikhoan loaded;
        // Preset so that an empty password proves the load overwrote the field rather than leaving
        // it.
        loaded.tkmatkhau = "old";
        settings::LoadDangNhap(*m_files, *m_secrets, loaded, "abc");
        EXPECT_EQ(loaded.tkmatkhau, k.password);
        EXPECT_EQ(loaded.tkmaruong, k.boxCode);
        EXPECT_EQ(loaded.tkserver, 7);
        EXPECT_EQ(loaded.tkautologin, 1);
    }
}

TEST_F(Win32SettingsTest, ForeignOrDamagedBlobsDoNotOpen) {
    const auto blob = m_secrets->Protect("abc");
    ASSERT_TRUE(blob.has_value());
    EXPECT_NE(*blob, "abc");
    EXPECT_EQ(m_secrets->Unprotect(*blob), "abc");
    // Wine's blobs do not check every header byte, so damage by cutting the blob short.
    EXPECT_FALSE(m_secrets->Unprotect(blob->substr(0, blob->size() / 2)).has_value());
    // Empty input and text that is not a blob must both give no value rather than some bytes.
    EXPECT_FALSE(m_secrets->Unprotect("").has_value());
    EXPECT_FALSE(m_secrets->Unprotect("not a blob").has_value());
}

TEST_F(Win32SettingsTest, AnAccountFileWhosePasswordDoesNotOpenChangesNothing) {
    ASSERT_TRUE(settings::SaveDangNhap(*m_files, *m_secrets, Account("file-pw", "1357"), "Abc"));
    const auto path = m_root / "Save" / "Settings" / "dangnhap_Abc.txt";
    const auto bytes = ReadBytes(path);
    const auto lines = settings::SplitLines(bytes, 100);
    ASSERT_EQ(lines.size(), 7u);
    // Wine's blobs do not check every header byte, so the blob is cut short: still in the encoding.
    const auto encoded = lines[2].substr(settings::kProtectedPrefix.size());
    // Keeps encoded.size()/8*4 characters, a multiple of 4 and about half; e.g. 301 characters
    // keep 37*4 = 148, so the text still decodes but the blob comes out short.
    const std::string cut =
        std::string(settings::kProtectedPrefix) + std::string(encoded.substr(0, encoded.size() / 8 * 4));
    struct Case {
        const char* name;
        std::string password;
    };
    const Case cases[] = {
        {"a blob cut short", cut},
        {"not in the encoding", std::string(settings::kProtectedPrefix) + "@@not-base64@@"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += (i == 2 ? std::string_view(k.password) : lines[i]);
            text += "\r\n";
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // Preset values that a failed load must leave exactly as they are.
        settings::Vabotaikhoan a;
        a.tkiddangnhap = "mine";
        a.tkmatkhau = "my-pw";
        a.tkmaruong = "2468";
        a.tkautologin = 0;
        // Unusable is returned, and the checks below show that no field took anything from the
        // file.
        EXPECT_EQ(settings::LoadDangNhap(*m_files, *m_secrets, a, "Abc"), settings::DangNhapLoad::Unusable);
        EXPECT_EQ(a.tkiddangnhap, "mine");
        EXPECT_EQ(a.tkmatkhau, "my-pw");
        EXPECT_EQ(a.tkmaruong, "2468");
        EXPECT_EQ(a.tkserver, 0);
        EXPECT_EQ(a.tkautologin, 0) << "automatic login stays off";
    }
}

TEST_F(Win32SettingsTest, ClearTextAccountFileStillLoads) {
    // A file in the older clear form, with no protected prefix and spaces around the fields.
    std::ofstream(m_root / "Save" / "Settings" / "dangnhap_Old.txt", std::ios::binary)
        << "[Auto Login Option]\r\nid\r\npass word\r\n box \r\n 3 \r\n 5 \r\n 1 \r\n";
    settings::Vabotaikhoan a;
    settings::LoadDangNhap(*m_files, *m_secrets, a, "Old");
    // The box code and the number lose their surrounding spaces, while the password keeps its
    // inner space.
    EXPECT_EQ(a.tkmatkhau, "pass word");
    EXPECT_EQ(a.tkmaruong, "box");
    EXPECT_EQ(a.tknhanvatso, 3);
}

TEST_F(Win32SettingsTest, FileStoreReplacesOnlyAfterAFullWrite) {
    ASSERT_TRUE(m_files->WriteFile("Save/ItemVutDo.item", "old"));
    EXPECT_EQ(m_files->ReadFile("SAVE\\itemvutdo.ITEM"), "old");   // the file system is case-blind
    // A directory at the staging name makes the next write fail before the old file is replaced,
    // so its bytes stay "old".
    fs::create_directory(m_root / "Save" / "ItemVutDo.item.new");  // the staging name is taken
    EXPECT_FALSE(m_files->WriteFile("Save/ItemVutDo.item", "new"));
    EXPECT_EQ(ReadBytes(m_root / "Save" / "ItemVutDo.item"), "old");
    // WriteFile creates no missing folder on the way.
    EXPECT_FALSE(m_files->WriteFile("Save/Missing/x.txt", "x"));
    // Each refused path leaves the root: a parent step, a drive, the drive's root, or enough ..
    // steps inside a longer path.
    for (const std::string_view refused : {"../x.txt", "C:\\x.txt", "\\x.txt", "Save\\..\\..\\x.txt"}) {
        EXPECT_FALSE(m_files->WriteFile(refused, "x")) << refused;
        EXPECT_FALSE(m_files->ReadFile(refused).has_value()) << refused;
    }
    // CreateSaveFolders also creates Save/User, which SetUp did not make.
    EXPECT_TRUE(settings::CreateSaveFolders(*m_files));
    EXPECT_TRUE(fs::is_directory(m_root / "Save" / "User"));
    EXPECT_FALSE(platform::win32::ProgramFolder().empty());
}

// The store under a folder of each kind of name, one the ANSI code page lacks letters of among
// them: a name of game bytes is the file name the ANSI calls made of it (TCVN3 "ê" is byte 0xAA,
// "ª" in code page 1252; "Đ" is 0xA7, "§"), so the files saved before keep theirs, and the full
// path handed to a started utility or the font service is the file's, in UTF-8.
TEST(Win32FileStore, NamesFilesAsTheAnsiCallsDidUnderAFolderOfAnyName) {
    // The expected on-disk names below are those of code page 1252, so the test needs that page to
    // be the ANSI one.
    ASSERT_EQ(GetACP(), 1252u) << "the names below are those of code page 1252";
    struct Case {
        const char* name;
        fs::path folder;
    };
    const Case cases[] = {
        {"a plain folder name", fs::path(u8"Quorlin")},
        {"letters outside the code page", fs::path(u8"D\u0169ng \u01A0")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path root = fs::temp_directory_path() /
                              ("quorlin-names-" + std::to_string(std::random_device()())) / k.folder;
        fs::create_directories(root / "Save" / "Settings");
        auto files = platform::win32::CreateFileStore(root.wstring());
        ASSERT_NE(files, nullptr);
        // Byte 0xAA in the given name becomes U+00AA on disk, the letter that byte is under 1252.
        ASSERT_TRUE(files->WriteFile("Save/Settings/Ti\xAAu Phong.txt", "abc"));
        const fs::path onDisk = root / "Save" / "Settings" / fs::path(u8"Ti\u00AAu Phong.txt");
        EXPECT_EQ(ReadBytes(onDisk), "abc");
        std::ofstream(root / "Save" / fs::path(u8"\u00A7o.item"), std::ios::binary) << "old";
        // Found although the name differs in case and was written through the wide path: byte 0xA7
        // is U+00A7 under 1252.
        EXPECT_EQ(files->ReadFile("Save/\xA7O.ITEM"), "old");
        EXPECT_TRUE(files->CreateFolder("Save/\xA7"));
        EXPECT_TRUE(fs::is_directory(root / "Save" / fs::path(u8"\u00A7")));
        const auto folder = root.u8string();
        // The presented path is UTF-8: the folder's own letters, backslashes, and 0xAA encoded as
        // C2 AA.
        EXPECT_EQ(files->PresentFilePath("Save/Settings/Ti\xAAu Phong.txt"),
                  std::string(folder.begin(), folder.end()) + "\\Save\\Settings\\Ti\xC2\xAAu Phong.txt");
        // The store is released before its folder is removed.
        files.reset();
        std::error_code ec;
        // parent_path is the random folder, so both it and the case folder inside it are removed.
        fs::remove_all(root.parent_path(), ec);
    }
}

// What the store presents of a folder the ANSI code page lacks letters of reaches the services whole:
// the font service copies the file, and a utility started with the path as its argument finds it.
TEST(Win32FileStore, PresentedPathsReachTheFontServiceAndAStartedUtilityWhole) {
    // The last folder name holds letters outside code page 1252, so only a path that passes
    // through whole reaches the file.
    const fs::path root = fs::temp_directory_path() /
                          ("quorlin-present-" + std::to_string(std::random_device()())) /
                          fs::path(u8"D\u0169ng \u01A0");
    fs::create_directories(root / "Save");
    auto files = platform::win32::CreateFileStore(root.wstring());
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->WriteFile("Save/vknt.fon", "font bytes"));
    const auto path = files->PresentFilePath("Save/vknt.fon");
    ASSERT_TRUE(path.has_value());
    // The path's UTF-8 text as a std::string, the form the services take.
    const auto Utf8 = [](const fs::path& p) {
        const auto text = p.u8string();
        return std::string(text.begin(), text.end());
    };

    platform::win32::Win32FontInstaller fonts;
    EXPECT_TRUE(fonts.CopyFontFile(*path, Utf8(root / "copied.fon")));
    EXPECT_EQ(ReadBytes(root / "copied.fon"), "font bytes");

    platform::win32::Win32Shell shell;
    const auto started = root / "started.fon";
    // The paths are quoted because the folder name contains a space.
    ASSERT_TRUE(shell.StartUtility("cmd.exe", "/c copy /y \"" + *path + "\" \"" + Utf8(started) + "\"", 0));
    const DWORD since = GetTickCount();
    // Polls for up to 15 s, since the utility runs on its own; unsigned subtraction of tick counts
    // still works across wraparound.
    while (ReadBytes(started) != "font bytes" && GetTickCount() - since < 15000) {
        Sleep(50);
    }
    EXPECT_EQ(ReadBytes(started), "font bytes") << "the utility found the file by the path it was given";
    files.reset();
    std::error_code ec;
    fs::remove_all(root.parent_path(), ec);
}

}  // namespace
