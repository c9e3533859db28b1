// The chests and the card game, the boss lists of the dungeon events, the all-in-one DHC run and
// the NMK healer's dungeon support; with the pieces both DHC runs share: the stage detection and
// the walk of stages 1 to 3.
#include "automation/support/dungeon_places.h"
#include "automation/support/funchotrovuotai.h"
#include "core/pacing.h"
#include "core/tcvn3.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/dialog_actions.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/object_readers.h"
#include "gameaccess/object_search.h"
#include "settings/global_tables.h"
#include "settings/records.h"

namespace automation::support {

namespace {

using core::literals::operator""_vn;

using namespace dungeon;

// Stages 1 to 3: where the key character and the others wait; the talks of the key character.
constexpr std::int32_t kFrontX = 53190, kFrontY = 104154;
// Stages 1 to 3 send every character except the key one to this back point, while the key
// character goes to the front point until the shaman is in sight.
constexpr std::int32_t kBackX = 52617, kBackY = 104226;
// The all-in-one run's stage-5 point, the same for every school.
constexpr std::int32_t kStage5X = 55038, kStage5Y = 101473;

// The chests: "Rương Đồng" and every "Rương " on 3000 ms, "Kim Rương" on 500 ms.
constexpr std::int32_t kChestPeriod = 3000;
// All three chest checks call TimeAutoDue on the same TimeAuto field of the record, with the gold
// chest using the shorter period.
constexpr std::int32_t kGoldChestPeriod = 500;

// The boss lists: the column and the rows for kieuvuot 0 and 1.
constexpr int kTttColumn = 6;
constexpr int kTttBeast = 3;  // "Thần Thú Tịch Tà": once seen, the last two names are not sought
// Before the beast is seen (dk 0) rows 1 to 7 of column 6 are sought; after it (dk 1) only rows 1
// to 5.
constexpr int kTttLong = 7, kTttShort = 5;
constexpr std::int32_t kCities[] = {100, 200, 300};  // where the TTT list is long again
// LSB with kieuvuot 0 seeks rows 1 to 22, with kieuvuot 1 rows 1 to 18. VKT with kieuvuot 0 seeks
// rows 1 to 13, with kieuvuot 1 rows 7 to 13.
constexpr int kLsbColumn = 2, kLsbAll = 22, kLsbPeople = 18;
constexpr int kVktColumn = 3, kVktAll = 1, kVktInner = 7, kVktLast = 13;
constexpr std::int16_t kFightFirstSearch = 0;  // FightZK: the nearest whose name contains the name

// Only these two kinds fight a boss list. Any other kieuvuot makes FightBossList do nothing, so
// the event routines then have no effect.
bool Kieuvuot01(std::int32_t kieuvuot) {
    return kieuvuot == 0 || kieuvuot == 1;
}

}  // namespace

// Every DHC role, the bosses, the NPCs and the patrol, is a row of column 1 of the BangTenNPC
// table.
core::GameText Funchotrovuotai::DhcName(int row) const {
    return m_ctx.globals.BangTenNPC.Get(kDhcColumn, row);
}

// The same row text serves both searches: kSearchNpc here, and kSearchBoss in BossInSight, for the
// palace lord who appears first as an NPC and later as a boss.
bool Funchotrovuotai::NpcInSight(platform::WindowId Hwnd, platform::ProcessHandle hpro, int row) {
    return gameaccess::TimDoiTuong(Game(), Hwnd, hpro, DhcName(row), 0, kSearchNpc);
}

bool Funchotrovuotai::BossInSight(platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::string_view name) {
    return gameaccess::TimDoiTuong(Game(), Hwnd, hpro, name, 0, kSearchBoss);
}

void Funchotrovuotai::Talk(std::int32_t index,
                           platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::string_view text) {
    gameaccess::ClickDoiTuongGanNhat(Game(), index, Hwnd, hpro, text, 1, 1, 0);
}

void Funchotrovuotai::Walk(platform::WindowId Hwnd,
                           platform::ProcessHandle hpro,
                           std::int32_t x,
                           std::int32_t y) {
    gameaccess::HookDiChuyen(Game(), Hwnd, x, y, hpro);
}

// The checks run in a fixed order, and each later sighting overwrites the earlier ones. Every
// assignment except the Nga My one is unconditional, so a scout sighting sets 2 whatever the stage
// held. Example: stage 4 with Nga My and the jailer both in sight becomes 5, then 4 again; stage 6
// with the palace lord seen as a boss ends at 7.
void Funchotrovuotai::DetectStage(platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro,
                                  std::int16_t& stage) {
    if (NpcInSight(Hwnd, hpro, kRowScout)) {
        stage = 2;
    }
    if (NpcInSight(Hwnd, hpro, kRowNgaMy)) {
        // Only raises: the first two stages to 3, the jailer's stage 4 to 5.
        if (stage < 4) {
            stage = 3;
        }
        if (stage == 4) {
            stage = 5;
        }
    }
    if (BossInSight(Hwnd, hpro, DhcName(kRowJailer))) {
        stage = 4;
    }
    if (NpcInSight(Hwnd, hpro, kRowPalaceLord)) {
        stage = 6;
    }
    if (BossInSight(Hwnd, hpro, DhcName(kRowPalaceLord))) {
        stage = 7;
    }
    if (NpcInSight(Hwnd, hpro, kRowPatrol)) {
        stage = 8;
    }
}

// Non-key characters only walk back. The key character walks forward until the shaman is seen,
// then stands. It then talks to the scout, or to Nga My if the scout is not in sight, at most once
// per kStageTalkPeriod.
void Funchotrovuotai::EarlyStages(roster::So2game& record,
                                  std::int32_t index,
                                  platform::WindowId Hwnd,
                                  platform::ProcessHandle hpro) {
    if (record.FunctionCls().chucvunhanvat != kKeyRole) {
        Walk(Hwnd, hpro, kBackX, kBackY);
        return;
    }
    if (!BossInSight(Hwnd, hpro, DhcName(kRowShaman))) {
        Walk(Hwnd, hpro, kFrontX, kFrontY);
    }
    for (const int row : {kRowScout, kRowNgaMy}) {
        if (NpcInSight(Hwnd, hpro, row)) {
            if (core::TimeAutoDue(record.FunctionCls().TimeAuto, kStageTalkPeriod)) {
                Talk(index, Hwnd, hpro, DhcName(row));
            }
            // The loop stops at the first NPC in sight even when the talk is not due, so Nga My is
            // never tried while the scout is visible.
            break;
        }
    }
}

// Each known answer is tried by its text in turn. The farewell option is used only by the
// all-in-one run; the five-routine run answers it separately on its own period.
void Funchotrovuotai::Answer(platform::WindowId Hwnd, platform::ProcessHandle hpro, bool withFarewell) {
    const auto game = Game();
    // An empty first option gets no answer at all (and no Enter).
    if (!gameaccess::MenuDangMo(game, Hwnd, hpro) || gameaccess::DocDongMenu(game, hpro, 1, 50).empty()) {
        return;
    }
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Có mắt không"_vn, hpro);
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Ta đợi ngươi đến cứu người"_vn, hpro);
    gameaccess::ChonMenuTheoChu(game, Hwnd, "Nói ít"_vn, hpro);
    if (withFarewell) {
        gameaccess::ChonMenuTheoChu(game, Hwnd, "Hôm nay đến đây, hôm sau phương trưởng"_vn, hpro);
    }
}

// Each chest or card game runs only when its checkbox equals 1. The two card game calls differ in
// their mode argument (1 and 2), and the second passes the record's chkLatThe setting.
void Funchotrovuotai::HoTroVuotAiNhatDo(std::int32_t index,
                                        platform::WindowId Hwnd,
                                        platform::ProcessHandle hpro) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto& v = record->ClassVuotAi();
    const auto& f = record->FunctionCls();
    if (v.chkvuotai1 == 1 && core::TimeAutoDue(f.TimeAuto, kChestPeriod)) {
        Talk(index, Hwnd, hpro, "Rương Đồng"_vn);
    }
    if (v.chkvuotai2 == 1 && core::TimeAutoDue(f.TimeAuto, kChestPeriod)) {
        Talk(index, Hwnd, hpro, "Rương "_vn);
    }
    if (v.chkvuotai3 == 1 && core::TimeAutoDue(f.TimeAuto, kGoldChestPeriod)) {
        Talk(index, Hwnd, hpro, "Kim Rương"_vn);
    }
    if (v.chkvuotai4 == 1) {
        m_dotPhao.AutoLatBai(index, Hwnd, hpro, 1, 1);
    }
    if (v.chkvuotai6 == 1) {
        m_dotPhao.AutoLatBai(index, Hwnd, hpro, 2, f.chkLatThe);
    }
}

// kieuvuot 0 fights with preset 2 and kieuvuot 1 with preset 3.
void Funchotrovuotai::FightBossList(std::int32_t index,
                                    platform::WindowId Hwnd,
                                    platform::ProcessHandle hpro,
                                    std::int32_t kieuvuot,
                                    const BossList& list) {
    if (Kieuvuot01(kieuvuot)) {
        FightFirstBoss(index, Hwnd, hpro, kieuvuot == 0 ? 2 : 3, list);
    }
}

// The buff runs on every call, even when no boss is found. Rows are tried from first to last, so a
// lower row has priority, and only one boss is fought per call. If last is below first (for
// example 0), only the buff happens.
void Funchotrovuotai::FightFirstBoss(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int16_t preset,
                                     const BossList& list) {
    m_fight.buffZK(index, Hwnd, hpro, 0);
    for (int row = list.first; row <= list.last; ++row) {
        const core::GameText name = m_ctx.globals.BangTenNPC.Get(list.column, row);
        if (BossInSight(Hwnd, hpro, name)) {
            m_fight.FightZK(index, Hwnd, hpro, name, preset, kFightFirstSearch);
            return;
        }
    }
}

void Funchotrovuotai::HoTroVuotAiTTT(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t kieuvuot) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    // dkdanhthap persists in the record between calls. It returns to 0 only on maps 100, 200 or
    // 300, and becomes 1 once the beast is seen. Example: after the beast is sighted on another
    // map, later calls keep the short list until a city is entered.
    auto& dk = record->Fun2ZK().dkdanhthap;
    const std::int32_t map = gameaccess::DocMapHienTai(m_ctx.Client(hpro));
    for (const std::int32_t city : kCities) {
        if (map == city) {
            dk = 0;
        }
    }
    if (BossInSight(Hwnd, hpro, m_ctx.globals.BangTenNPC.Get(kTttColumn, kTttBeast))) {
        dk = 1;
    }
    // A dk other than 0 or 1 gives last 0, an empty list, so only the buff runs.
    const int last = dk == 0 ? kTttLong : dk == 1 ? kTttShort : 0;
    FightBossList(index, Hwnd, hpro, kieuvuot, {kTttColumn, 1, last});
}

void Funchotrovuotai::HoTroVuotAiLSB(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t kieuvuot) {
    if (!m_roster.Item(index)) {
        return;
    }
    FightBossList(index, Hwnd, hpro, kieuvuot, {kLsbColumn, 1, kieuvuot == 0 ? kLsbAll : kLsbPeople});
}

void Funchotrovuotai::HoTroVuotAiVKT(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t kieuvuot) {
    if (!m_roster.Item(index)) {
        return;
    }
    FightBossList(index, Hwnd, hpro, kieuvuot, {kVktColumn, kieuvuot == 0 ? kVktAll : kVktInner, kVktLast});
}

void Funchotrovuotai::HoTroVuotAiDHC(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t kieuvuot,
                                     std::int32_t /*cachvvuot*/) {
    const auto record = m_roster.Item(index);
    if (!record) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    auto& stage = record->Fun2ZK().tiendovuotai;
    // Outside the dungeon the stage is reset to 0, which falls to the switch's default case. The
    // school routine below still runs.
    if (gameaccess::DocMapHienTai(c) != kDungeonMap) {
        stage = 0;  // the patrol counter of the five-routine run is left alone
    } else {
        Answer(Hwnd, hpro, true);
        if (stage == 0) {
            stage = 1;
        }
        DetectStage(Hwnd, hpro, stage);
    }
    // Only the key character talks at stage 6; at stages 1 to 3 EarlyStages makes its own key
    // check.
    const bool key = record->FunctionCls().chucvunhanvat == kKeyRole;
    switch (stage) {
        case 1:
        case 2:
        case 3:
            EarlyStages(*record, index, Hwnd, hpro);
            break;
        // Unlike the five-routine run, stage 5 uses one point for every school, and stage 4 does
        // nothing here.
        case 5:
            Walk(Hwnd, hpro, kStage5X, kStage5Y);
            break;
        case 6:
            if (key && core::TimeAutoDue(record->FunctionCls().TimeAuto, kStageTalkPeriod)) {
                Talk(index, Hwnd, hpro, DhcName(kRowPalaceLord));
            }
            break;
        default:  // 4 and the others: nothing
            break;
    }
    const core::GameText school = SchoolOf(c);
    if (school == "CS") {
        m_pkNew.CSHotrovuotaiNew(index, Hwnd, hpro, 0);
    } else if (school == "NMK") {
        // Here NMK always gets NMKHotrovuotaiNew, without the cbDHC10 choice that
        // NmkDungeonSupport makes in the five-routine run.
        m_pkNew.NMKHotrovuotaiNew(index, Hwnd, hpro, 0);
    } else {
        // The preset comes from kieuvuot and not from the school. A kieuvuot outside 0 and 1
        // fights nothing.
        FightBossList(index, Hwnd, hpro, kieuvuot, {kDhcColumn, 1, kDhcBosses});
    }
}

void Funchotrovuotai::NMKHotroVuotAi(std::int32_t index,
                                     platform::WindowId Hwnd,
                                     platform::ProcessHandle hpro,
                                     std::int32_t /*kieuvuot*/) {
    if (!m_roster.Item(index)) {
        return;
    }
    const auto c = m_ctx.Client(hpro);
    // A character counts as alive only when its max HP is above 1, its HP is above 0, and its
    // object state is not kTrangThaiChet. Otherwise none of the three routines run.
    const bool alive =
        gameaccess::DocMaxHP(c) > 1 && gameaccess::DocHP(c) > 0 &&
        gameaccess::DocTrangThaiDoiTuong(c, gameaccess::DocBlockNVVabo(c)) != gameaccess::kTrangThaiChet;
    if (!alive) {
        return;
    }
    // The three m_pkNew NMK routines run in this order on every call while the character is alive.
    m_pkNew.NMKbuffmine(index, Hwnd, hpro);
    m_pkNew.NMKHoiSinhPK(index, Hwnd, hpro);
    m_pkNew.NMKBuffMauPK(index, Hwnd, hpro);
}

}  // namespace automation::support
