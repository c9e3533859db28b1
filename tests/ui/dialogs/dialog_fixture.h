// The whole program on the simulated desktop with two attached characters, a temporary program
// folder and a balloon recorder, for the configuration dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sim_program.h"
#include "core/tcvn3.h"
#include "platform/sim/sim_files.h"
#include "settings/settings_files.h"
#include "sim/sim_client_host.h"
#include "tests/settings/temp_folder.h"
#include "tests/ui/dialogs/pknew_table.h"
#include "ui/dialogs/dialog_context.h"
#include "ui/dialogs/pknew.h"
#include "ui/dialogs/pknew_bindings.h"
#include "ui/forms/test_driver.h"

namespace dialogs_test {

// One recorded balloon call; the defaulted equality lets a test compare whole vectors of calls
// with EXPECT_EQ.
struct BalloonCall {
    std::string message;
    std::uint32_t icon = 0;
    std::string title;
    std::uint32_t timeoutMs = 0;
    bool operator==(const BalloonCall&) const = default;
};

// Implements the Balloon interface by recording: each ShowBalloonTip appends its four arguments to
// calls, in call order, and displays nothing.
class BalloonRecorder final : public ui::dialogs::Balloon {
  public:
    void ShowBalloonTip(std::string_view message,
                        std::uint32_t icon,
                        std::string_view title,
                        std::uint32_t timeoutMs) override {
        // The views are copied into owned strings because a string_view does not own its text and
        // may not outlive the call.
        calls.push_back({std::string(message), icon, std::string(title), timeoutMs});
    }
    std::vector<BalloonCall> calls;
};

// Builds the scenario of one simulated client: its character's name, its server name and 900 hit
// points, so a new character starts alive.
inline sim::Scenario Character(std::string_view name, std::string_view server) {
    sim::Scenario s;
    s.character.name = name;
    s.character.serverName = server;
    s.character.hp = 900;
    return s;
}

class DialogProgram : public ::testing::Test {
  protected:
    // Members are built before this body runs, so program, ctx and driver already exist here.
    // Client k gets character "Nhan<k>" on server "S<k>"; for example, the default of two gives
    // Nhan1/S1 and Nhan2/S2.
    explicit DialogProgram(const builds::EditionConfig& edition = builds::Edition2020(), int characters = 2)
        : program(desk, edition, &files) {
        for (int k = 1; k <= characters; ++k) {
            clients.push_back(std::make_unique<sim::SimClientProcess>(
                desk, Character("Nhan" + std::to_string(k), "S" + std::to_string(k))));
        }
        // Started only after the clients exist.
        program.Start();
        // Waits at most 40 steps of 250 ms (10 simulated seconds) for the list to show one row per
        // character. It stops early once the count is reached and otherwise gives up silently,
        // leaving later assertions to fail.
        for (int step = 0; step < 40 && List().ListItemsCount() < characters; ++step) {
            desk.AdvanceTime(std::chrono::milliseconds(250));
        }
    }
    // Each fault the host collected becomes a non-fatal failure named form.control, so a handler
    // error fails the test that caused it even when all its expectations passed.
    void TearDown() override {
        for (const auto& fault : program.host.Faults()) {
            ADD_FAILURE() << fault.form << "." << fault.control << ": " << fault.what;
        }
    }

    ui::forms::ListView& List() { return program.window.ListView1(); }
    // Tests use rows 1 and 2 for the characters, and SetSelectedItem(0) for no selection.
    std::shared_ptr<roster::So2game> Row(int row) { return program.roster.Item(row); }

    // Members are constructed in declaration order: folder must come before files, which is built
    // from its path.
    settings::testing::TempFolder folder;
    platform::sim::FolderFileStore files{folder.Path()};
    platform::sim::SimDesktop desk;
    std::vector<std::unique_ptr<sim::SimClientProcess>> clients;
    // Declared after desk and files, which its constructor receives.
    app::SimProgram program;
    BalloonRecorder balloons;
    // Declared after program and balloons, which it refers to; the dialog built from it therefore
    // sends its balloons to the recorder.
    ui::dialogs::DialogContext ctx{program.context, program.roster, program.host, program.window.Form(),
                                   &balloons};
    ui::forms::TestDriver driver{&desk};
};

// The fight dialog over that program.
class FightDialog : public DialogProgram {
  protected:
    // Selects the row and then calls Switch once, which shows the dialog only when it is hidden;
    // later tests call Switch twice to hide it and show it again. The null check is non-fatal.
    ui::forms::Form& Open(int row = 1) {
        List().SetSelectedItem(row);
        dialog.Switch();
        EXPECT_NE(dialog.Form(), nullptr);
        return *dialog.Form();
    }
    std::string Label2() { return dialog.Form()->Get<ui::forms::Control>("Label2").Caption(); }
    bool PanelVisible() { return dialog.Form()->Get<ui::forms::Control>("FraHauDoanh").Visible(); }

    // A subclass member, so it is constructed after every base member, ctx included.
    ui::dialogs::PKNEW dialog{ctx};
};

// Gives every bound member of a character its own value, set on the character itself; checks run
// 0, 1, 2 over the rows.
inline void Distinct(roster::So2game& c) {
    // k counts rows from 1, so check and show-only rows get 1, 2, 0, 1, … in table order. Lists
    // get 3 for Combonhanhotro1, 19 for ComboTypePK and 4 otherwise. Number rows alternate: the
    // third row gets 1003 and the fourth gets -20, which covers negative values too.
    int k = 0;
    for (const FightRow& row : kFightRows) {
        ++k;
        std::int64_t v = 0;
        switch (row.family) {
            case ui::dialogs::Family::Check:
            case ui::dialogs::Family::ShowOnly:
                v = k % 3;
                break;
            case ui::dialogs::Family::List:
                v = std::string_view(row.control) == "Combonhanhotro1"
                        ? 3
                        : (std::string_view(row.control) == "ComboTypePK" ? 19 : 4);
                break;
            case ui::dialogs::Family::Number:
                v = k % 2 == 0 ? -5 * k : 1000 + k;
                break;
        }
        // Written through the row's reference into the character itself, not through the form.
        SetMember(row.ref(c), v);
    }
}

// What a bound control shows, as the decimal text of its check state, list position or number.
inline std::string Shown(ui::forms::Form& form, const FightRow& row) {
    // Number rows break out of the switch to the text-box read below; check and list states are
    // rendered with to_string.
    switch (row.family) {
        case ui::dialogs::Family::Check:
        case ui::dialogs::Family::ShowOnly:
            return std::to_string(form.Get<ui::forms::CheckBox>(row.control).Value());
        case ui::dialogs::Family::List:
            return std::to_string(form.Get<ui::forms::ComboBox>(row.control).ListIndex());
        case ui::dialogs::Family::Number:
            break;
    }
    return std::string(form.Get<ui::forms::TextBox>(row.control).Text());
}

// Every saved setting of a character, and the two members the files leave out.
inline std::string Snapshot(roster::So2game& c) {
    // Fields are joined with "|" after the file texts. Two snapshots compare equal only when every
    // saved setting and both extra members are equal, which is how the tests show that a character
    // was left untouched.
    return settings::FightFileText(c.FunctionCls(), c.Fun2ZK(), c.PK2new()) +
           settings::SettingsFileText(c.FunctionCls(), c.Fun2ZK()) + "|" +
           std::to_string(c.Fun2ZK().khoangcachchukey) + "|" + std::to_string(c.Fun2ZK().intquaiDH);
}

}  // namespace dialogs_test
