// Dravik, the main window: its whole layout, its start-up (Form_Load), its timers, its hotkeys and
// the option panel's scrolling, as a form of our forms toolkit. It serves the roster through
// roster::MainWindowServices; the handlers of the panels attach by control name.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "roster/main_window.h"
#include "roster/so2game_list.h"
#include "settings/list_files.h"
#include "ui/forms/form.h"
#include "ui/main/sys_tray.h"

namespace automation::combat {
class DotPhaoClss;
}

namespace ui::main {

// The 17 columns of ListView1: the check column, then sub-items 1..16.
inline constexpr int kListView1Columns = 17;
inline constexpr int kSSTab1Pages = 4;
// The window's caption, which the system shows (the task bar); the skinned title differs.
inline constexpr std::string_view kWindowCaption = "AutoZelkor jx2VOZ 10.0.0.0";

// The description table of the main window: every control of every panel, laid out once.
const forms::FormDesc& DravikDesc();

struct Binding;
class WindowHost;

class Dravik final : public roster::MainWindowServices {
  public:
    // Builds the form on `host` (its timers run from here on); the start-up is Form_Load.
    Dravik(forms::FormHost& host, roster::RosterContext& context);
    ~Dravik() override;
    Dravik(const Dravik&) = delete;
    Dravik& operator=(const Dravik&) = delete;

    // Binds the roster once it exists (the roster needs this window first).
    void SetRoster(roster::So2gameList* roster) { m_roster = roster; }

    // The start-up, in its fixed order: shell, place, show, hotkeys, components, hotkey dispatch,
    // font, tray window, start lists, global defaults, Save folders, tab captions, saved lists,
    // caption, scroll geometry, and last the roster's enable. It runs once; later calls do nothing.
    void Form_Load();
    bool Loaded() const { return m_loaded; }

    forms::Form& Form() { return m_form; }
    forms::ListView& ListView1() { return m_form.Get<forms::ListView>("ListView1"); }
    // The tray window, from start-up step 9 on; null before.
    frmSysTray* SysTrayWindow() { return m_sysTray.get(); }
    // A notification with the convention of every caller: information icon, the program's title,
    // 30000 ms. Nothing happens before the tray window exists.
    void ThongBao(std::string_view message, std::uint32_t icon = platform::tray::kInfoIcon);
    // The option windows and dialogs the menus switch; AnHienAutoRao reaches the advert window there.
    void SetWindows(WindowHost* windows) { m_windows = windows; }
    // Shows the chat-advert window with its third tab in front when hidden, hides it when shown;
    // nothing while the main list is empty.
    void AnHienAutoRao();

    // The window procedure's part that remains with our own windows: the hotkeys. Id 1 shows the
    // window, 2 hides it, 3..9 go to the equipment swap (set id - 3), others do nothing. Returns 0.
    std::int32_t WindowProc(int hotkeyId);
    // The general automations the group card flip runs; without them it only sets the switches.
    void SetDotPhao(automation::combat::DotPhaoClss* dotPhao) { m_dotPhao = dotPhao; }
    // Told the main list's row (0 for none) each time the user moves its selection, after the panel
    // shows it: another window that edits the selected character must show the same one.
    void SetSelectionFollower(std::function<void(int row)> follower) {
        m_selectionFollower = std::move(follower);
    }

    // Fills the option panel from the character at the 1-based row (found afresh for every control),
    // with the handlers quiet: a fill never writes back. A value a control cannot show leaves that
    // control empty and the fill goes on. The only writes are the two the panel depends on: a main
    // function 0 becomes 1, and the targeting name takes the kill list's name the panel shows.
    void HienThiCaiDatNhanVat(int index, platform::WindowId Hwnd, platform::ProcessHandle hpro);
    // Every other listed character travels to the selected one (read from game memory), or, by map,
    // long moves to another map and walks on the same map. Nothing calls them yet.
    void TapTrungNhom();
    void TapTrungNhomTheoMap();
    // hi in the upper 16 bits, lo's bits in the lower.
    static std::int32_t GhepLong(std::int16_t lo, std::int16_t hi);
    // The dungeon preset of mode idzk (1..4 the LSB modes, 11 DHC) for the character at the 1-based
    // row, by the school its game shows; revive-by-itself is set for every mode. It never switches
    // anything off. Hwnd is not used.
    void CheDoHopLyZK(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::int32_t idzk);
    // The presets, and the card game set-ups, for every ticked row of the main list. Nothing calls
    // them yet.
    void CaiDatVuotAiLSB1();
    void CaiDatVuotAiLSB2();
    void CaiDatVuotAiLSB3();
    void CaiDatVuotAiLSB4();
    void CaiDatVuotAiDHC();
    void CaiDatLatBaiNhom();
    void LatBaiNhom();
    // Registers the equipment-swap hotkeys (ids 3..9) from the selected character's sets; nothing
    // calls it yet. A set whose key would be a bare letter or digit is left unregistered.
    void LoadThayDoNhanh();
    // Puts set 0..6 (a..g) on the character selected now, waits two seconds, then casts the set's
    // buff on its own position, if that character is still in the roster.
    void ThayDoNhanh(int set);
    // The last pick of the position picker.
    platform::ScreenPoint PickedPoint() const { return m_pickPoint; }
    platform::WindowId PickedWindow() const { return m_pickWindow; }

    // Scroll geometry of the option panel, set at start-up.
    std::int32_t DinhPicture1() const { return m_dinhPicture1; }
    std::int32_t BuocCuon() const { return m_buocCuon; }

    // --- roster::MainWindowServices ---
    int ListView1RowCount() override;
    void ListView1AddRow() override;
    void ListView1RemoveRow(int row) override;
    std::string ListView1SubItem(int row, int subItem) override;
    void ListView1SetSubItem(int row, int subItem, std::string_view text) override;
    int ListView1SelectedRow() override;
    int CheckCachdichuyenValue() override;
    int ComboCachdichuyenListIndex() override;
    int Checktheosauchu1Value() override;
    int ListDanhsachquai1ListCount() override;
    int ListDanhsachquai1ListIndex() override;
    std::string ListDanhsachquai1List(int index) override;

  private:
    std::shared_ptr<roster::So2game> Selected();
    void Attach();
    void VScroll1_Change();
    void FillListBox(std::string_view box, std::string_view list);
    void AttachPanel();
    void AttachMainList();
    // The main list's row action: the selected character's settings on the panel and its own
    // monster list in its box; nothing without a selected row.
    void ShowSelectedCharacter();
    void AttachTools();
    void FillBound(roster::So2game& c, const Binding& b);
    void WriteFromControl(const Binding& b);
    void SetRole(std::uint8_t role, std::string_view label, bool balloon);
    void GroupCopy();
    void Pick();
    void Scan();
    void ShowSelectedWindow(std::initializer_list<int> commands);
    void GatherAtLeader(bool byMap);
    void AttachAccounts();
    void AttachMonsterLists();
    // Rebuilds the string of a name list from its box: kind 1 the login list, 2 the common monster
    // list, 3 the selected character's own list (whose pending edit it marks when it changed).
    void RebuildList(std::string_view box, std::uint8_t kind);
    // Loads and stores accounts and lists, each followed by its balloon.
    void LoadAccount(std::string_view name);
    // Says how much of a list file a load kept when the file was longer than the load reads; false,
    // saying nothing, otherwise. Several lists loaded at once are told in one balloon, each named
    // with its counts, so that no notice replaces another before it is read.
    struct ListLoad {
        std::string_view list;
        const std::optional<settings::DanhSachLoad>& load;
    };
    bool TellUnread(std::initializer_list<ListLoad> loads);
    bool TellUnread(std::string_view list, const std::optional<settings::DanhSachLoad>& load) {
        return TellUnread({ListLoad{list, load}});
    }
    void LoadLoginList();
    void LoadMonsterList(std::uint8_t kind);
    void SaveMonsterList(std::uint8_t kind);
    void EditList(std::string_view box,
                  std::uint8_t kind,
                  bool needsCharacter,
                  bool (*edit)(forms::ListBox&));
    void ApplyPreset(std::int32_t idzk, std::string_view balloon);
    void ForTickedRows(const std::function<void(int row, std::int16_t n)>& act);

    forms::Form& m_form;
    roster::RosterContext& m_ctx;
    roster::So2gameList* m_roster = nullptr;
    WindowHost* m_windows = nullptr;
    std::unique_ptr<frmSysTray> m_sysTray;
    automation::combat::DotPhaoClss* m_dotPhao = nullptr;
    std::function<void(int row)> m_selectionFollower;
    bool m_loaded = false;
    std::int32_t m_dinhPicture1 = 0;
    std::int32_t m_buocCuon = 0;
    platform::ScreenPoint m_pickPoint{};
    platform::WindowId m_pickWindow{};
};

}  // namespace ui::main
