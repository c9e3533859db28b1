// The party world for the own-care, camp, circling, following and farming routines: a recorder in
// place of the fights, a scripted random source, and an AutoPkNew whose members called on it note
// themselves in the same journal as the fights ("NMKbuffmine", "buffttd 3", "UseSKillZKPK 81.4
// 'Bob'", "buff 0", "FightZK '' 0 1"), so a test sees the order of a call's steps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tcvn3.h"
#include "tests/automation/party_fixture.h"
#include "tests/automation/recording_fight.h"
#include "tests/automation/scripted_random.h"

namespace partytest {

using Lines = std::vector<std::string>;

class JournalPkNew final : public automation::support::AutoPkNew {
  public:
    JournalPkNew(roster::RosterContext& context,
                 roster::So2gameList& roster,
                 roster::GameActionAccess& actions,
                 automation::combat::AutoPKFight& pkFight,
                 automation::events::QuestRoutines& quests,
                 std::vector<std::string>& journal)
        : AutoPkNew(context, roster, actions, pkFight, quests), m_journal(journal) {}

    void NMKbuffmine(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_journal.push_back("NMKbuffmine");
        AutoPkNew::NMKbuffmine(index, Hwnd, hpro);
    }
    void NMKTTDall(std::int32_t index, platform::WindowId Hwnd, platform::ProcessHandle hpro) override {
        m_journal.push_back("NMKTTDall");
        AutoPkNew::NMKTTDall(index, Hwnd, hpro);
    }
    void NMKHotrovuotaibuffttd(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t cachbuff) override {
        m_journal.push_back("buffttd " + std::to_string(cachbuff));
        AutoPkNew::NMKHotrovuotaibuffttd(index, Hwnd, hpro, cachbuff);
    }
    void CSbaovedoituong(std::int32_t index,
                         platform::WindowId Hwnd,
                         platform::ProcessHandle hpro,
                         std::int32_t doituongid) override {
        m_journal.push_back("CSbaovedoituong " + std::to_string(doituongid));
        AutoPkNew::CSbaovedoituong(index, Hwnd, hpro, doituongid);
    }
    void UseSKillZKPK(std::int32_t index,
                      platform::WindowId Hwnd,
                      platform::ProcessHandle hpro,
                      std::string_view tennhanvat,
                      std::int32_t maskill,
                      std::uint8_t thamso,
                      std::int32_t khoangcach,
                      std::int16_t kieu) override {
        m_journal.push_back("UseSKillZKPK " + std::to_string(maskill & 0xFFFF) + "." +
                            std::to_string(maskill >> 16) + " '" + core::tcvn3::ToUtf8(tennhanvat) + "' " +
                            std::to_string(thamso) + " " + std::to_string(khoangcach) + " " +
                            std::to_string(kieu));
        AutoPkNew::UseSKillZKPK(index, Hwnd, hpro, tennhanvat, maskill, thamso, khoangcach, kieu);
    }

  private:
    std::vector<std::string>& m_journal;
};

class OwnSupportFixture : public PartyFixture {
  protected:
    OwnSupportFixture() { context->random = &random; }
    ~OwnSupportFixture() override { context->random = nullptr; }

    // A fresh world and roster, and the journalling AutoPkNew over them.
    void Fresh(sim::SimPartyWorldOptions options = {}) {
        pk.reset();
        NewParty(options);
        pk = std::make_unique<JournalPkNew>(*context, *list, combat->Actions(), combat->ObjAutoPKFight(),
                                            automations->ObjAutoGiaNhap(), fight.calls);
        pk->Wire(fight, automations->ObjFunchotrovuotai(), automations->ObjAutoDangKy2());
        fight.calls.clear();
    }
    // The journal since the last call, and forgets it.
    Lines Journal() {
        Lines lines = std::move(fight.calls);
        fight.calls.clear();
        return lines;
    }
    // One call at TimeAuto `t` for the member: what it sent; the journal is emptied first.
    Lines At(std::size_t member, std::int32_t t, const std::function<void()>& call) {
        fight.calls.clear();
        return Once(member, t, call);
    }
    // The v argument (29) of the member's last command.
    std::int32_t LastV(std::size_t member) {
        const auto& all = Commands(*members.at(member));
        return all.empty() ? -1 : all.back().ArgOr0(static_cast<std::uint32_t>(gameaccess::MaHook::Arg29));
    }
    // The member's second character block, as its own client gives it.
    std::int32_t Vabo(std::size_t member) {
        return static_cast<std::int32_t>(gameaccess::DocBlockNVVabo(context->Client(P(member))).value_or(0));
    }
    // The keys posted from the `from`th post on, as "down 53 1835009".
    std::vector<std::string> Keys(std::size_t from) const {
        std::vector<std::string> keys;
        for (std::size_t k = from; k < desk.Posted().size(); ++k) {
            const auto& m = desk.Posted()[k];
            if (m.message == platform::msg::kKeyDown || m.message == platform::msg::kKeyUp) {
                keys.push_back((m.message == platform::msg::kKeyDown ? "down " : "up ") +
                               std::to_string(m.wParam) + " " + std::to_string(m.lParam));
            }
        }
        return keys;
    }

    fighttest::RecordingFight fight;
    testrandom::ScriptedRandom random;
    std::unique_ptr<JournalPkNew> pk;
};

}  // namespace partytest
