// The combat fixture for the general automations: one client, its record, and calls run at a
// chosen TimeAuto with the hook commands they caused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/automation/combat_fixture.h"

namespace combattest {

inline constexpr std::uint32_t kReturnObject = 0x51234;  // what DiaChiDoiTuongVeThanh holds

// The bag: one item of each name, told apart by its cell's second value (Arg2 of the item-use command).
inline sim::Scenario WithBag(sim::Scenario s, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        sim::SimItem item;
        item.cell = static_cast<std::int32_t>(i);
        item.index = static_cast<std::int32_t>(i + 1);
        item.second = static_cast<std::int32_t>(i + 1);
        item.name = names[i];
        item.count = 50;
        s.items.push_back(item);
    }
    return s;
}

class GeneralFixture : public EditionCombatFixture {
  protected:
    void Start(sim::Scenario s) {
        s.statics.push_back({"DiaChiDoiTuongVeThanh", kReturnObject});
        client = &Attach(std::move(s));
        // Each client started makes the one the calls go to, with its own record.
        index = RowOf(*client);
        record = list->Item(index);
        ASSERT_TRUE(record);
    }
    // The record as the next state tick would leave it, after a change in the client.
    void Refresh() { record->UpdateNhanVat(); }

    // Runs one call with TimeAuto at `timeAuto`, delivers its posts and gives the commands it caused;
    // callReads counts the memory reads of the call itself.
    std::vector<sim::HookCall> Run(std::int32_t timeAuto, const std::function<void()>& call) {
        const auto before = Commands(*client).size();
        record->FunctionCls().TimeAuto = timeAuto;
        const auto reads = desk.Traffic().reads;
        call();
        callReads = desk.Traffic().reads - reads;
        Pump();
        const auto& all = Commands(*client);
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    static std::vector<gameaccess::MaHook> Codes(const std::vector<sim::HookCall>& calls) {
        std::vector<gameaccess::MaHook> codes;
        for (const auto& c : calls) {
            codes.push_back(c.code);
        }
        return codes;
    }
    // The bag items used, by their number in WithBag (1-based).
    static std::vector<std::int32_t> Used(const std::vector<sim::HookCall>& calls) {
        std::vector<std::int32_t> used;
        for (const auto& c : calls) {
            if (c.code == gameaccess::MaHook::CallSuDungVatPham) {
                used.push_back(c.ArgOr0(2));
            }
        }
        return used;
    }

    automation::combat::DotPhaoClss& D() { return DotPhao(); }
    platform::WindowId W() const { return record->Hwnd; }
    platform::ProcessHandle P() const { return record->hpro; }

    sim::SimClientProcess* client = nullptr;
    std::shared_ptr<roster::So2game> record;
    std::int32_t index = 0;  // the record's position
    std::uint64_t callReads = 0;
};

}  // namespace combattest
