// The hook-command component of the simulated client: decodes the WM_NULL posts into commands,
// keeps the command log, and carries out the commands the automations rely on (travel and walk
// over later pumps, talking to an NPC or picking up an item, choosing a dialog option, using and
// moving bag items, return to town, revive, mount and dismount, party, script lines kept as text),
// and runs the scenario's effects: what a talk, a chosen option, a used item, a spot entered or
// the time sets off, at once or after a delay.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_text.h"
#include "sim/hook_decoder.h"
#include "sim/sim_client.h"

namespace sim {

class HookComponent final : public HookCommandSink {
  public:
    explicit HookComponent(const builds::BangDiaChiGame& table) : m_decoder(table) {}

    void OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) override;
    // Moves a travelling or walking character one step a pump.
    void OnPumpTick(SimClient& client) override;

    // --- the test's side ---
    // The dialog that opens when the object of this hook id (+4) is talked to. An object of
    // class 6 without one is an item on the ground and is picked up.
    void SetNpcDialog(std::int32_t hookId, SimDialog dialog) { m_npcDialogs[hookId] = std::move(dialog); }
    // Where return to town and revive put the character.
    void SetTown(std::int32_t map, std::int32_t x, std::int32_t y) { m_town = {map, x, y}; }

    // --- what it carried out ---
    const std::vector<HookCall>& Commands() const { return m_commands; }
    const std::vector<core::GameText>& Scripts() const { return m_scripts; }
    const std::vector<std::int32_t>& ChosenOptions() const { return m_chosen; }  // 0-based, as received
    const std::vector<std::int32_t>& TalkedTo() const { return m_talkedTo; }     // hook ids
    const std::vector<std::int32_t>& PickedUp() const { return m_pickedUp; }     // hook ids
    const std::vector<std::int32_t>& BoughtIds() const { return m_bought; }      // command 40 item ids
    std::size_t Dropped() const { return m_decoder.Dropped(); }

    struct Point {
        std::int32_t map = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    // Where the character is going; nothing once it arrived.
    const std::optional<Point>& Destination() const { return m_destination; }

  private:
    void Carry(SimClient& client, const HookCall& call);
    void Travel(SimClient& client);
    void Interact(SimClient& client, std::int32_t hookId);
    void ChooseOption(SimClient& client, std::int32_t index);
    void UseItem(SimClient& client, std::int32_t second, std::int32_t first);
    void MoveItem(SimClient& client, const HookCall& call);
    void SetMap(SimClient& client, std::int32_t map);
    // The effects of this trigger, in file order.
    void Fire(SimClient& client, const std::function<bool(const SimEffect&)>& matches);
    void Act(SimClient& client, const SimEffect& effect);
    void OpenDialog(SimClient& client, std::string_view id);

    struct Pending {
        std::int64_t due = 0;
        std::size_t effect = 0;
    };

    HookDecoder m_decoder;
    std::map<std::int32_t, SimDialog> m_npcDialogs;
    Point m_town{100, 45979, 94111};
    std::optional<Point> m_destination;
    bool m_travelling = false;  // a long move rather than a walk
    std::vector<HookCall> m_commands;
    std::vector<core::GameText> m_scripts;
    std::vector<std::int32_t> m_chosen;
    std::vector<std::int32_t> m_talkedTo;
    std::vector<std::int32_t> m_pickedUp;
    std::vector<std::int32_t> m_bought;
    std::int64_t m_elapsed = 0;      // ms of pumps since the component first pumped
    std::vector<bool> m_timeFired;   // one an effect
    std::vector<bool> m_inside;      // one an effect: the position was inside its spot
    std::vector<Pending> m_pending;  // delayed actions, in the order they were set off
};

}  // namespace sim
