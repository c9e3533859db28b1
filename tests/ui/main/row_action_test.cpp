// One user action, one effect: the main list's row action (the panel's fill, the own monster list
// read from its file with its notice, the fight dialog's follower) once per click or key, and the
// notices of one start-up in one balloon.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/ui/main/panel_fixture.h"

using Strings = std::vector<std::string>;

namespace {

// Counts the reads of each path on the way to the real store.
class CountingStore final : public platform::FileStore {
  public:
    // Holds a reference to the real store and does not own it, so the wrapped store must outlive
    // this object.
    explicit CountingStore(platform::FileStore& store) : m_store(store) {}
    // The count goes up before the read is forwarded, so a read of a missing file is counted as
    // well as one that succeeds.
    std::optional<std::string> ReadFile(std::string_view path) override {
        ++reads[std::string(path)];
        return m_store.ReadFile(path);
    }
    // Writes and folder creation pass straight through uncounted, so only reads ever appear in the
    // reads map.
    bool WriteFile(std::string_view path, std::string_view bytes) override {
        return m_store.WriteFile(path, bytes);
    }
    bool CreateFolder(std::string_view path) override { return m_store.CreateFolder(path); }

    // Reads per path, keyed by the path exactly as the caller passed it; OwnListReads empties it.
    std::map<std::string, int> reads;

  private:
    platform::FileStore& m_store;
};

// A list file of `lines` names, longer than the 274 a load reads.
std::string LongList(int lines) {
    // Each line is "Quai" plus its number and a CR LF; with 280 lines a load keeps 274 names and
    // leaves 6 lines, the "6 dong sau" of the notices.
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        text += "Quai" + std::to_string(i) + "\r\n";
    }
    return text;
}

class RowAction : public uitest::MainPanel {
  protected:
    void SetUp() override {
        // The base fixture's wrapFiles hook gets a lambda that wraps the store it is handed in a
        // new counting store, keeps that in counting so tests can read its counts, and returns it
        // in the store's place.
        wrapFiles = [this](platform::FileStore& store) {
            counting = std::make_unique<CountingStore>(store);
            return counting.get();
        };
    }
    void Write(std::string_view relative, std::string_view bytes) {
        const auto path = folder.Path() / relative;
        // Missing parent folders such as Save/Settings are created first, so the nested relative
        // paths used here can be written.
        std::filesystem::create_directories(path.parent_path());
        settings::testing::WriteBytes(path, bytes);
    }
    // The reads of the characters' own monster lists since the last call, by path.
    std::map<std::string, int> OwnListReads() {
        // Keeps only paths ending in -Danhsachquai.item, then clears every count, other paths
        // included, so each call measures just the reads since the one before.
        std::map<std::string, int> out;
        for (const auto& [path, n] : counting->reads) {
            if (path.ends_with("-Danhsachquai.item")) {
                out[path] = n;
            }
        }
        counting->reads.clear();
        return out;
    }

    std::unique_ptr<CountingStore> counting;
};

TEST_F(RowAction, EachClickOrKeyRunsTheRowActionOnceForTheRowFinallySelectedInBothEditions) {
    for (const char* name : uitest::kNames) {
        // Every character gets a 280-line own list, so selecting any row must raise the cut-short
        // notice.
        Write(std::string("Save/Settings/") + name + "-Danhsachquai.item", LongList(280));
    }
    InBothEditions(3, [&] {
        std::vector<int> followed;
        program->window.SetSelectionFollower([&](int row) { followed.push_back(row); });
        // Row 1 is selected before the steps, so the first step moves the selection to another
        // row.
        ClickRow(1);
        struct Step {
            const char* name;
            std::function<void()> act;
            int row;
            const char* character;
        };
        const Step steps[] = {
            {"a click on another row", [&] { ClickRow(2); }, 2, "Bravo"},
            {"a click on the selected row", [&] { ClickRow(2); }, 2, "Bravo"},
            {"the down arrow", [&] { List().UserSelectionChanged(3); }, 3, "Charlie"},
            {"Home", [&] { List().UserSelectionChanged(1); }, 1, "Alpha"},
            {"End", [&] { List().UserSelectionChanged(3); }, 3, "Charlie"},
            {"a click back on the first row", [&] { ClickRow(1); }, 1, "Alpha"},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.name);
            // Calling OwnListReads and clearing followed throw away what earlier steps and the
            // start caused; shown marks where this step's balloons begin.
            OwnListReads();
            followed.clear();
            const std::size_t shown = BalloonTexts().size();
            s.act();
            EXPECT_EQ(List().SelectedItem(), s.row);
            const std::string file = std::string("Save/Settings/") + s.character + "-Danhsachquai.item";
            // Exactly one read, of the selected character's file only: after the down arrow that
            // is Charlie's file, read once.
            EXPECT_EQ(OwnListReads(), (std::map<std::string, int>{{file, 1}})) << "the own list, read once";
            const Strings balloons = BalloonTexts();
            // Only the balloons added by this step are compared, and they must be one notice: 280
            // lines less the 274 loaded leaves the 6 kept lines it names.
            EXPECT_EQ(Strings(balloons.begin() + static_cast<std::ptrdiff_t>(shown), balloons.end()),
                      Strings{std::string("Danh sach quai ") + s.character +
                              " qua dai: chi nap 274 ten, 6 dong sau duoc giu nguyen khi Luu"})
                << "one notice";
            // The follower must be called once with the final row, also for the click on the row
            // that was already selected.
            EXPECT_EQ(followed, std::vector<int>{s.row}) << "the fight dialog follows once";
        }
    });
}

TEST_F(RowAction, AStartUpTellsEveryListItCutShortInOneBalloonInBothEditions) {
    std::string logins;
    // 276 names, 2 past the 274 a load reads, which is the "2 dong sau" of the login notices.
    for (int i = 1; i <= 276; ++i) {
        logins += "Name" + std::to_string(i) + "\r\n";
    }
    struct Case {
        const char* name;
        bool longLogins;
        bool longCommon;
        Strings balloons;
    };
    // When both lists are cut short the start-up shows one combined balloon, not two; when neither
    // is, no balloon at all.
    const Case cases[] = {
        {"both lists too long",
         true,
         true,
         {"Danh sach Dang Nhap, quai chung qua dai: Dang Nhap chi nap 274 ten, 2 dong sau; quai chung chi "
          "nap 274 ten, 6 dong sau. Cac dong sau cua moi danh sach duoc giu nguyen khi Luu"}},
        {"the login list alone",
         true,
         false,
         {"Danh sach Dang Nhap qua dai: chi nap 274 ten, 2 dong sau duoc giu nguyen khi Luu"}},
        {"the common list alone",
         false,
         true,
         {"Danh sach quai chung qua dai: chi nap 274 ten, 6 dong sau duoc giu nguyen khi Luu"}},
        {"neither", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are rewritten for each case, with a one-line file when the list is not long,
        // so no case inherits the previous case's long file.
        Write("Save/ListDangNhap.item", c.longLogins ? logins : "Name1\r\n");
        Write("Save/ListQuaiChung.item", c.longCommon ? LongList(280) : "Quai1\r\n");
        // The whole balloon list is compared, so any extra notice from the start-up fails the
        // case.
        InBothEditions(1, [&] { EXPECT_EQ(BalloonTexts(), c.balloons); });
    }
}

}  // namespace
