// The per-school dungeon presets and the group card-game set-ups, applied to the ticked rows of
// the main list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "automation/combat/dot_phao_clss.h"
#include "gameaccess/character_readers.h"
#include "ui/main/dravik.h"

namespace ui::main {

namespace {

// The dungeon modes a preset knows, in the order of the cell table's columns.
constexpr std::array<std::int32_t, 5> kModes = {1, 2, 3, 4, 11};
constexpr std::int32_t kModeDHC = 11;
constexpr std::int16_t kMainFunctionDHC = 44;  // "044.Ho Tro Vuot Ai DHC"
constexpr std::uint8_t kNmkInnerSupport = 80;
constexpr std::uint8_t kNmkOuterSupport = 70;
constexpr std::uint8_t kDhcSetting = 4;
constexpr std::uint8_t kLatBaiFreeCard = 3;

// One school group: the fight mode per dungeon mode (0: nothing further is written), and whether
// the NMK support set comes with it. The groups are tested in order; the last takes any text.
struct SchoolPreset {
    std::array<std::string_view, 3> schools;  // empty: any other school
    std::array<std::uint8_t, kModes.size()> comboAutoPK;
    bool nmk;
};
constexpr SchoolPreset kPresets[] = {
    {{"CS"}, {10, 7, 10, 0, 0}, false},
    {{"NMK"}, {10, 7, 10, 10, 10}, true},
    {{"CLK", "VDK", "MGB"}, {10, 8, 12, 18, 0}, false},
    {{}, {9, 7, 11, 17, 0}, false},
};

const SchoolPreset& PresetOf(std::string_view school) {
    for (const auto& p : kPresets) {
        for (const auto s : p.schools) {
            if (!s.empty() && s == school) {
                return p;
            }
        }
    }
    return kPresets[std::size(kPresets) - 1];
}

}  // namespace

void Dravik::CheDoHopLyZK(std::int32_t index,
                          platform::WindowId /*Hwnd*/,
                          platform::ProcessHandle hpro,
                          std::int32_t idzk) {
    auto c = m_roster != nullptr ? m_roster->Item(index) : nullptr;
    if (!c) {
        return;
    }
    auto& f = c->FunctionCls();
    f.chkTuHoiSinh = 1;
    const auto mode = std::find(kModes.begin(), kModes.end(), idzk);
    if (mode == kModes.end()) {
        return;
    }
    if (idzk == kModeDHC) {
        f.chkChucnangChinh = 1;
        f.cbchucnangchinh = kMainFunctionDHC;
        c->ClassVuotAi().chkvuotai1 = 1;
        c->ClassVuotAi().chkvuotai3 = 1;
    }
    if (m_ctx.platform.memory == nullptr) {
        return;
    }
    // The school lies in the character block, where the state refresh reads it.
    const auto client = m_ctx.Client(hpro);
    const auto& preset = PresetOf(gameaccess::DocMonPhai(client, gameaccess::DocBlockNV(client)));
    const auto pk = preset.comboAutoPK[static_cast<std::size_t>(mode - kModes.begin())];
    if (pk == 0) {
        return;
    }
    f.chkAutoFight = 1;
    f.comboAutoPK = pk;
    if (preset.nmk) {
        auto& support = c->Fun2ZK();
        support.chknhanhotro10 = 1;
        support.chknhanhotro9 = 1;
        support.chknhanhotro1 = kNmkInnerSupport;
        support.chknhanhotro2 = kNmkOuterSupport;
        if (idzk == kModeDHC) {
            c->PK2new().chkNMKa01 = 1;
            c->ClassVuotAi().cbDHC10 = kDhcSetting;
        }
    }
}

void Dravik::ForTickedRows(const std::function<void(int row, std::int16_t n)>& act) {
    const int rows = ListView1RowCount();
    std::int16_t n = 0;
    for (int k = 1; k <= rows; ++k) {
        if (ListView1().Checked(k)) {
            act(k, n);
            if (n < INT16_MAX) {
                ++n;
            }
        }
    }
}

void Dravik::ApplyPreset(std::int32_t idzk, std::string_view balloon) {
    if (m_roster == nullptr || ListView1RowCount() < 1) {
        return;
    }
    ForTickedRows([this, idzk](int k, std::int16_t) {
        if (auto c = m_roster->Item(k)) {
            CheDoHopLyZK(k, c->Hwnd, c->hpro, idzk);
        }
    });
    ThongBao(balloon);  // also when no row was ticked
}

void Dravik::CaiDatVuotAiLSB1() {
    ApplyPreset(1, "Cai dat che do vuot ai LSB thanh cong");
}
void Dravik::CaiDatVuotAiLSB2() {
    ApplyPreset(2, "Cai dat che do vuot ai LSB thanh cong");
}
void Dravik::CaiDatVuotAiLSB3() {
    ApplyPreset(3, "Cai dat che do vuot ai LSB thanh cong");
}
void Dravik::CaiDatVuotAiLSB4() {
    ApplyPreset(4, "Cai dat che do vuot ai LSB thanh cong");
}
void Dravik::CaiDatVuotAiDHC() {
    ApplyPreset(kModeDHC, "Cai dat che do vuot ai DHC thanh cong");
}

void Dravik::CaiDatLatBaiNhom() {
    if (m_roster == nullptr || ListView1RowCount() < 1) {
        return;
    }
    ForTickedRows([this](int k, std::int16_t n) {
        if (auto c = m_roster->Item(k)) {
            c->FunctionCls().chkLatThe = 1;
            c->FunctionCls().chklatthefree = 1;
            c->ClassVuotAi().chkvuotai4 = 1;
            c->FunctionCls().cblatthefree = n;
        }
    });
}

void Dravik::LatBaiNhom() {
    if (m_roster == nullptr || ListView1RowCount() < 1) {
        return;
    }
    ForTickedRows([this](int k, std::int16_t n) {
        auto c = m_roster->Item(k);
        if (!c) {
            return;
        }
        c->FunctionCls().chkLatThe = 1;
        c->FunctionCls().chklatthefree = 1;
        c->FunctionCls().cblatthefree = n;
        if (m_dotPhao != nullptr) {
            m_dotPhao->AutoLatBai(k, c->Hwnd, c->hpro, kLatBaiFreeCard, 1);
        }
    });
}

}  // namespace ui::main
