// Quorlin2020.exe and Quorlin2023.exe, each beside two simclient.exe, typed into as a user types, with
// the system's Unicode key input: Vietnamese letters outside the system's code page, with and
// without tones, reach the boxes whole and the files as their TCVN3 bytes. A login id is stored in
// the character's account file; a character's name typed into the login-name box goes into the
// login list's file and finds that character's account for "Make me"; a monster name reaches its
// box; a word typed as letters followed by combining tone marks is stored as the same bytes as the
// word typed with its letters whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "tests/win32/common/child_process.h"
#include "tests/win32/common/program_files.h"
#include "tests/win32/common/program_panel.h"

// <commctrl.h> needs <windows.h> before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

using testsupport::Eventually;
using testsupport::Panel;
using testsupport::TextOf;

const char* g_simclient = nullptr;
const char* g_programs[2] = {nullptr, nullptr};

// The character of the first client, as typed and as the game holds it.
const std::wstring kName = L"Hư Trúc";
const std::string kNameBytes =
    "H\xAD Tr\xF3"
    "c";
const std::wstring kLoginId = L"Tiếng Việt đăng nhập";
const std::string kLoginIdBytes = "Ti\xD5ng Vi\xD6t \xAE\xA8ng nh\xCBp";
// One word typed whole and typed as letters each followed by its tone, as Windows' Vietnamese
// keyboard sends it.
const std::wstring kWhole = L"Mặt Trời Lữ Sơn";
const std::wstring kToned = L"Mă\u0323t Trơ\u0300i Lư\u0303 Sơn";
const std::string kWholeBytes = "M\xC6t Tr\xEAi L\xF7 S\xACn";
const std::wstring kMonster = L"Yêu cổ";

// The program names its files by game bytes through the 8-bit calls; the test reads and removes
// them the same way.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        lines.push_back(l);
    }
    return lines;
}

// Waits for the box to show `want`; what it shows when it never does.
testing::AssertionResult Shows(HWND box, const std::wstring& want) {
    if (Eventually([&] { return TextOf(box) == want; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the box shows " << testing::PrintToString(TextOf(box));
}

// Waits for the file to hold the line `want`; what it holds when it never does.
testing::AssertionResult HoldsLine(const std::string& path, const std::string& want) {
    const auto has = [&] {
        for (const auto& l : Lines(path)) {
            if (l == want) {
                return true;
            }
        }
        return false;
    };
    if (Eventually(has)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << path << " holds " << testing::PrintToString(ReadBytes(path));
}

// A click gives the box the focus; everything it holds is selected and typed over.
testing::AssertionResult TypeInto(HWND box, const std::wstring& text) {
    if (!testsupport::NativeClick(box, testsupport::Middle(box), testsupport::kPatientMs)) {
        return testing::AssertionFailure() << "the box took no click";
    }
    const auto focused = [&] {
        GUITHREADINFO gui{};
        gui.cbSize = sizeof(gui);
        return GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &gui) != FALSE &&
               gui.hwndFocus == box && gui.hwndCapture == nullptr;
    };
    if (!Eventually(focused)) {
        return testing::AssertionFailure() << "the box never had the focus";
    }
    SendMessageW(box, EM_SETSEL, 0, -1);
    if (!testsupport::NativeType(text)) {
        return testing::AssertionFailure() << "the system took less than the text";
    }
    return testing::AssertionSuccess();
}

struct Edition {
    const char* name;
    int program;
    const char* scenarios[2];  // the character named kName, then "Binh Minh"
};

void PrintTo(const Edition& e, std::ostream* os) {
    *os << "Quorlin" << e.name;
}

class Typing : public testing::TestWithParam<Edition> {};

TEST_P(Typing, VietnameseReachesTheBoxesAndTheFilesAsTcvn3Bytes) {
    const Edition& e = GetParam();
    const std::filesystem::path exe = testsupport::HostPathToWindows(g_programs[e.program]);
    const std::string save = exe.parent_path().string() + "\\Save\\";
    const std::string nameAccount = save + "Settings\\dangnhap_" + kNameBytes + ".txt";
    const std::string otherAccount = save + "Settings\\dangnhap_Binh Minh.txt";
    const std::string loginList = save + "ListDangNhap.item";
    for (const auto& f : {nameAccount, otherAccount, loginList}) {
        std::remove(f.c_str());
    }
    testsupport::ProgramBesideClients run;
    ASSERT_TRUE(run.Start(g_simclient, g_programs[e.program], e.scenarios, "typing"));
    const Panel& panel = *run.panel;
    HWND list = run.list;

    // The account page: the login id and the login-name box.
    ASSERT_TRUE(panel.PressRow(list, 0));
    ASSERT_TRUE(panel.PressItem(run.tabs, TCM_GETITEMRECT, 1));
    std::vector<HWND> plain;
    ASSERT_TRUE(Eventually([&] { return (plain = panel.Edits(false)).size() == 2; }));
    HWND login = plain[0];
    HWND nameBox = plain[1];
    // Whose row is whose: "Get" shows the selected character's name.
    panel.Press(panel.Buttons(L"Get").at(0));
    ASSERT_TRUE(Eventually([&] { return TextOf(nameBox) == kName || TextOf(nameBox) == L"Binh Minh"; }));
    const int named = TextOf(nameBox) == kName ? 0 : 1;
    const int other = 1 - named;
    const auto store = panel.Buttons(L"Ghi nh\u1EDB");
    ASSERT_EQ(store.size(), 2u);

    // A login id with letters outside the code page, toned and not, into the account file.
    ASSERT_TRUE(panel.PressRow(list, named));
    ASSERT_TRUE(TypeInto(login, kLoginId));
    EXPECT_TRUE(Shows(login, kLoginId));
    panel.Press(store[0]);
    EXPECT_TRUE(HoldsLine(nameAccount, kLoginIdBytes)) << "the account file under the character's name";

    // The character's name into the login list and its file.
    ASSERT_TRUE(TypeInto(nameBox, kName));
    EXPECT_TRUE(Shows(nameBox, kName));
    panel.Press(panel.Buttons(L"+").at(0));
    const auto listBoxes = panel.Visible(L"ListBox");
    ASSERT_EQ(listBoxes.size(), 1u);
    EXPECT_TRUE(Eventually([&] { return SendMessageW(listBoxes[0], LB_GETCOUNT, 0, 0) == 1; }))
        << "the name in the login list";
    panel.Press(panel.Buttons(L"Save").at(0));
    EXPECT_TRUE(HoldsLine(loginList, kNameBytes)) << "the login list's file";

    // The same word typed whole and typed with its tones after the letters: the same bytes stored.
    ASSERT_TRUE(panel.PressRow(list, other));
    for (const auto* typed : {&kWhole, &kToned}) {
        SCOPED_TRACE(typed == &kWhole ? "typed whole" : "typed with tones after the letters");
        std::remove(otherAccount.c_str());
        ASSERT_TRUE(TypeInto(login, *typed));
        EXPECT_TRUE(Shows(login, kWhole));
        panel.Press(store[0]);
        EXPECT_TRUE(HoldsLine(otherAccount, kWholeBytes));
    }

    // "Make me" with the name typed gives its account to the other character: the panel shows it on
    // the next row click, and the other character stores it as its own.
    ASSERT_TRUE(TypeInto(nameBox, kName));
    EXPECT_TRUE(Shows(nameBox, kName));
    const auto makeMe = panel.Buttons(L"Make me");
    ASSERT_EQ(makeMe.size(), 2u);
    panel.Press(makeMe[0]);  // the one that loads the typed name's account
    ASSERT_TRUE(panel.PressRow(list, named));
    ASSERT_TRUE(panel.PressRow(list, other));
    EXPECT_TRUE(Shows(login, kLoginId)) << "the named character's account loaded into the other";
    std::remove(otherAccount.c_str());
    panel.Press(store[0]);
    EXPECT_TRUE(HoldsLine(otherAccount, kLoginIdBytes));

    // A monster name on the monster-list page.
    ASSERT_TRUE(panel.PressItem(run.tabs, TCM_GETITEMRECT, 2));
    std::vector<HWND> monsterBox;
    ASSERT_TRUE(Eventually([&] { return (monsterBox = panel.Edits(false)).size() == 1; }));
    ASSERT_TRUE(TypeInto(monsterBox[0], kMonster));
    EXPECT_TRUE(Shows(monsterBox[0], kMonster));

    run.Stop();
    for (const auto& f : {nameAccount, otherAccount, loginList}) {
        std::remove(f.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions,
                         Typing,
                         testing::Values(Edition{"2020", 0, {"startup_b_2020.scn", "accounts_b_2020.scn"}},
                                         Edition{"2023", 1, {"typing_a_2023.scn", "typing_b_2023.scn"}}),
                         [](const testing::TestParamInfo<Edition>& info) {
                             return std::string("Quorlin") + info.param.name;
                         });

}  // namespace

int main(int argc, char** argv) {
    return testsupport::RunProgramTests(argc, argv, "win32_typing_tests", g_simclient, g_programs);
}
