// Neither program starts the two dispatchers: the fight modes' AutoPkNew::AutoHotroPK and the
// main functions' AutoChucNangChinh::AutoChucNangChinhDispatch. The program's source tree is read
// and every mention of either name outside the tests must be its declaration or its definition,
// so no tick, handler or timer can reach them. The scan itself is tried on a small tree first. The
// program must still hold them: its header declares the one composite as a member.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Mentions {
    int declarations = 0;
    int definitions = 0;
    std::vector<std::string> others;  // "file:line: text"
};

// The text with its comments blanked out, line breaks kept.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '/' && out[i + 1] == '/') {
            for (; i < out.size() && out[i] != '\n'; ++i) {
                out[i] = ' ';
            }
        } else if (out[i] == '/' && out[i + 1] == '*') {
            for (; i < out.size() && !(out[i] == '*' && i + 1 < out.size() && out[i + 1] == '/'); ++i) {
                if (out[i] != '\n') {
                    out[i] = ' ';
                }
            }
            if (i + 1 < out.size()) {
                out[i] = out[i + 1] = ' ';
            }
        }
    }
    return out;
}

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string_view::npos ? std::string{} : std::string(s.substr(b, e - b + 1));
}

// Every mention of `name` in the C++ files under `root` outside its tests/, build/ and hidden
// folders. A declaration is "void name(" and a definition "void owner::name(" on one line.
Mentions Scan(const fs::path& root, std::string_view name, std::string_view owner) {
    Mentions found;
    const std::string declaration = "void";
    const std::string definition = "void " + std::string(owner) + "::";
    std::vector<fs::path> files;  // in name order, so that the findings are too
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto leaf = it->path().filename().string();
        if (it->is_directory()) {
            if ((it.depth() == 0 && (leaf == "tests" || leaf == "build")) || leaf.starts_with(".")) {
                it.disable_recursion_pending();
            }
            continue;
        }
        const auto ext = it->path().extension().string();
        if (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream lines(WithoutComments(text.str()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            for (auto at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
                const auto end = at + name.size();
                if ((at > 0 && IsWordChar(line[at - 1])) || (end < line.size() && IsWordChar(line[end]))) {
                    continue;
                }
                const auto before = Trimmed(std::string_view(line).substr(0, at));
                const auto next = line.find_first_not_of(" \t", end);
                const bool opens = next != std::string::npos && line[next] == '(';
                if (opens && before == declaration) {
                    ++found.declarations;
                } else if (opens && before == definition) {
                    ++found.definitions;
                } else {
                    found.others.push_back(fs::relative(file, root).generic_string() + ":" +
                                           std::to_string(number) + ": " + Trimmed(line));
                }
            }
        }
    }
    return found;
}

// A temporary source tree, removed afterwards.
class SourceTree {
  public:
    void Write(const std::string& file, const std::string& text) {
        const auto path = m_folder.Path() / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const fs::path& Root() const { return m_folder.Path(); }

  private:
    testfiles::TempFolder m_folder;
};

TEST(DispatcherCallers, TheScanTellsDeclarationsAndDefinitionsFromEveryOtherMention) {
    SourceTree tree;
    tree.Write("support/pk.h",
               "class AutoPkNew {\n  public:\n    void AutoHotroPK(std::int32_t index,\n"
               "                     platform::WindowId Hwnd);\n    void AutoHotroPK2();\n};\n");
    tree.Write("support/pk.cpp",
               "void AutoPkNew::AutoHotroPK(std::int32_t index,\n                            "
               "platform::WindowId Hwnd) {}\n"
               "// AutoHotroPK is never started\n/* nor is\n   AutoHotroPK(1) */\n");
    tree.Write("tests/pk_test.cpp", "void T() { pk.AutoHotroPK(1, w); }\n");
    tree.Write("build/native/gen.cpp", "void G() { pk.AutoHotroPK(1, w); }\n");
    tree.Write(".git/x.cpp", "void G() { pk.AutoHotroPK(1, w); }\n");
    tree.Write("app/notes.txt", "pk.AutoHotroPK(1, w);\n");
    auto clean = Scan(tree.Root(), "AutoHotroPK", "AutoPkNew");
    EXPECT_EQ(clean.declarations, 1);
    EXPECT_EQ(clean.definitions, 1);
    EXPECT_EQ(clean.others, std::vector<std::string>{});

    // Each way of reaching it is caught where it stands.
    tree.Write("roster/tick.cpp",
               "void Tick() {\n    pk.AutoHotroPK(index, Hwnd, hpro, 1);\n    pk.\n        AutoHotroPK(1);\n"
               "    auto f = &AutoPkNew::AutoHotroPK;\n}\n");
    tree.Write("builds/table.h",
               "inline void B(AutoPkNew& pk) { pk.AutoHotroPK(); }\n");  // not a build folder
    tree.Write("ui/menu.h", "inline void OnClick(AutoPkNew& pk) { pk.AutoHotroPK (1, {}, {}, 1); }\n");
    const auto calls = Scan(tree.Root(), "AutoHotroPK", "AutoPkNew");
    EXPECT_EQ(calls.others,
              (std::vector<std::string>{
                  "builds/table.h:1: inline void B(AutoPkNew& pk) { pk.AutoHotroPK(); }",
                  "roster/tick.cpp:2: pk.AutoHotroPK(index, Hwnd, hpro, 1);",
                  "roster/tick.cpp:4: AutoHotroPK(1);",
                  "roster/tick.cpp:5: auto f = &AutoPkNew::AutoHotroPK;",
                  "ui/menu.h:1: inline void OnClick(AutoPkNew& pk) { pk.AutoHotroPK (1, {}, {}, 1); }",
              }));
}

TEST(DispatcherCallers, NoPartOfEitherProgramCallsEitherDispatcher) {
    struct Dispatcher {
        const char* name;
        const char* owner;
    };
    for (const auto& d : {Dispatcher{"AutoHotroPK", "AutoPkNew"},
                          Dispatcher{"AutoChucNangChinhDispatch", "AutoChucNangChinh"}}) {
        SCOPED_TRACE(d.name);
        const auto found = Scan(QUORLIN_SOURCE_DIR, d.name, d.owner);
        EXPECT_EQ(found.declarations, 1);  // the scan saw the dispatcher itself
        EXPECT_EQ(found.definitions, 1);
        EXPECT_EQ(found.others, std::vector<std::string>{});
    }
}

// The member declarations of the composite in a header's text (comments blanked): "automation::Automations
// name;" on one line, whatever the blanks.
std::vector<std::string> CompositeMembers(const std::string& header) {
    std::vector<std::string> members;
    std::istringstream lines(WithoutComments(header));
    std::string line;
    const std::string type = "automation::Automations";
    while (std::getline(lines, line)) {
        const auto text = Trimmed(line);
        if (!text.starts_with(type + " ") || !text.ends_with(";")) {
            continue;
        }
        const auto name = Trimmed(std::string_view(text).substr(type.size(), text.size() - type.size() - 1));
        if (!name.empty() && std::all_of(name.begin(), name.end(), IsWordChar)) {
            members.push_back(name);
        }
    }
    return members;
}

TEST(DispatcherCallers, TheProgramHoldsTheComposite) {
    EXPECT_EQ(CompositeMembers("class Program {\n    automation::Automations automations;\n};\n"),
              std::vector<std::string>{"automations"});
    for (const char* without :
         {"class Program {\n    // automation::Automations automations;\n};\n",
          "class Program {\n    automation::Automations& automations;\n};\n",
          "class Program {\n    automation::combat::CombatAutomations automations;\n};\n"}) {
        SCOPED_TRACE(without);
        EXPECT_EQ(CompositeMembers(without), std::vector<std::string>{});
    }

    std::ifstream in(fs::path(QUORLIN_SOURCE_DIR) / "app" / "program.h", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(CompositeMembers(text.str()), std::vector<std::string>{"automations"});
}

}  // namespace
