// A simulated desktop with the roster's context around it: a main list of our own that counts
// its writes, recording automations, the edition's filled table and fresh global settings.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "builds/edition.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_privileges.h"
#include "roster/so2game_list.h"
#include "settings/global_tables.h"

namespace rostertest {

// Stands in for the main window's list view and controls. Rows are 1-based on the interface and
// map onto the 0-based vector. A call naming a row outside 1..row count does nothing, or returns
// an empty string, so a stray row number never throws.
class FakeMainWindow final : public roster::MainWindowServices {
  public:
    // Each row maps a sub-item number to its text. A sub-item never written is absent from its
    // map, which lets tests tell a cell that was never written from one written empty.
    std::vector<std::map<int, std::string>> rows;
    // Counts only writes that landed on an existing row. Tests compare it before and after ticks
    // to prove that unchanged cells are not written again.
    int cellWrites = 0;
    int moveCheck = 0;
    int moveDirection = 0;
    int followKey = 0;
    std::vector<std::string> monsters;
    // Starts at -1, outside the 0-based range of monsters, and is returned unchanged by
    // ListDanhsachquai1ListIndex.
    int monsterIndex = -1;

    int ListView1RowCount() override { return static_cast<int>(rows.size()); }
    void ListView1AddRow() override { rows.emplace_back(); }
    void ListView1RemoveRow(int row) override {
        if (row >= 1 && row <= ListView1RowCount()) {
            // The row number minus one is the vector index: removing row 1 erases rows[0], and
            // every later row moves up by one.
            rows.erase(rows.begin() + (row - 1));
        }
    }
    std::string ListView1SubItem(int row, int subItem) override {
        if (row < 1 || row > ListView1RowCount()) {
            return {};
        }
        auto& cells = rows[static_cast<std::size_t>(row - 1)];
        auto it = cells.find(subItem);
        // A sub-item missing from the row reads as an empty string, just as an out-of-range row
        // does.
        return it == cells.end() ? std::string() : it->second;
    }
    void ListView1SetSubItem(int row, int subItem, std::string_view text) override {
        if (row >= 1 && row <= ListView1RowCount()) {
            rows[static_cast<std::size_t>(row - 1)][subItem] = std::string(text);
            ++cellWrites;
        }
    }
    // Always 0, which lies outside the 1-based rows, so the code under test sees no selected row.
    int ListView1SelectedRow() override { return 0; }
    int CheckCachdichuyenValue() override { return moveCheck; }
    int ComboCachdichuyenListIndex() override { return moveDirection; }
    int Checktheosauchu1Value() override { return followKey; }
    int ListDanhsachquai1ListCount() override { return static_cast<int>(monsters.size()); }
    int ListDanhsachquai1ListIndex() override { return monsterIndex; }
    std::string ListDanhsachquai1List(int index) override {
        // Unlike rows, the monster list is 0-based here, so valid indices run from 0 to count
        // minus one.
        if (index < 0 || index >= ListDanhsachquai1ListCount()) {
            return {};
        }
        return monsters[static_cast<std::size_t>(index)];
    }
};

// Every routine call of the tick as one line, in order.
class RecordingAutomations final : public roster::CharacterAutomations {
  public:
    // Each entry has the form "Name(i,value)": AutoReconect for record 1 with tk 0 is
    // "AutoReconect(1,0)", the text roster_test counts. Window and process handles are never
    // recorded.
    std::vector<std::string> calls;

    void AutoReconect(std::int32_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t tk) override {
        Log("AutoReconect", i, tk);
    }
    void RunDotPhao(std::int32_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t e) override {
        Log("RunDotPhao", i, e);
    }
    void RunTheoSau(std::int32_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t e) override {
        Log("RunTheoSau", i, e);
    }
    void RunDiChuyen(std::int32_t i, platform::WindowId, platform::ProcessHandle, std::uint8_t e) override {
        Log("RunDiChuyen", i, e);
    }
    void AutoClickNPCNear(std::int32_t i,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::uint8_t e) override {
        Log("AutoClickNPCNear", i, e);
    }
    void AutoFightNPC(std::int32_t i,
                      platform::WindowId,
                      platform::ProcessHandle,
                      std::string_view name,
                      std::uint8_t kieudanh,
                      std::uint8_t e) override {
        // Also records the NPC name and kieudanh, in argument order.
        calls.push_back("AutoFightNPC(" + std::to_string(i) + "," + std::string(name) + "," +
                        std::to_string(kieudanh) + "," + std::to_string(e) + ")");
    }
    void AutoFightMogNear(std::int32_t i,
                          platform::WindowId,
                          platform::ProcessHandle,
                          std::int32_t e,
                          std::uint8_t mode) override {
        calls.push_back("AutoFightMogNear(" + std::to_string(i) + "," + std::to_string(e) + "," +
                        std::to_string(mode) + ")");
    }

  private:
    // The uint8_t arguments convert to int here, so they print as decimal numbers.
    void Log(const char* name, std::int32_t i, int value) {
        calls.push_back(std::string(name) + "(" + std::to_string(i) + "," + std::to_string(value) + ")");
    }
};

// Builds the roster's context in a fixed order. It fills the address table for the edition, loads
// the default globals, and attaches privileges to a copy of the platform. It then serves that
// platform through the read cache and hooks in the fake window and recording automations. The list
// is built last, because it takes the finished context when it is constructed.
class RosterFixture : public testing::Test {
  protected:
    explicit RosterFixture(const builds::EditionConfig& edition = builds::Edition2020())
        : m_edition(edition) {
        // The table must be filled before the context is built, because the context is built from
        // it.
        builds::CapNhatDiaChiGame(m_edition, table);
        settings::LoadCauHinhMacDinh(globals);
        auto p = desk.AsPlatform();
        p.privileges = &privileges;
        // Through the read cache, as the program reads.
        context = std::make_unique<roster::RosterContext>(
            roster::RosterContext{readCache.Serve(p), m_edition, table, globals});
        // These pointers refer to members of the fixture, so the fixture must outlive the context
        // and the list.
        context->readCache = &readCache;
        context->mainWindow = &window;
        context->automations = &automations;
        list = std::make_unique<roster::So2gameList>(*context);
    }

    // Starts an so2game.exe process and gives it a top-level window of class UJGAME_SANOL, the
    // class the tests search for. Returns the window's id.
    platform::WindowId StartClient(const std::string& title = "client") {
        const auto pid = desk.StartProcess("so2game.exe");
        return desk.CreateWindow(pid, "UJGAME_SANOL", title);
    }

    const builds::EditionConfig& m_edition;
    platform::sim::SimDesktop desk;
    platform::sim::SimPrivileges privileges;
    builds::BangDiaChiGame table;
    settings::GlobalSettings globals;
    gameaccess::ReadCache readCache;
    FakeMainWindow window;
    RecordingAutomations automations;
    // Declared after every member the context and list point into, so both are destroyed before
    // those members.
    std::unique_ptr<roster::RosterContext> context;
    std::unique_ptr<roster::So2gameList> list;
};

}  // namespace rostertest
