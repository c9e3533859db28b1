// The party world: several simulated clients on one desktop that see one another. Every member
// at its game screen lists, in its own object table, the characters of the other members on its
// map (and, when asked, itself) as the game lists players: raw name with its title prefix, class
// 5, state, position, PK value and the id a cast takes. A cast of a known skill on a member has
// the game's effect on that member's own client (a buff flag, HP or mana refilled, a revive);
// every cast is logged with caster, target, skill, level and distance. Opt-in: clients outside a
// world are unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/hook_component.h"
#include "sim/sim_client.h"
#include "sim/sim_client_host.h"

namespace sim {

struct SimPartyWorldOptions {
    std::int32_t viewRange = 0;        // how far members see one another; 0: the whole map
    bool seeSelf = true;               // each member lists its own character too
    std::uint32_t firstSlot = 512;     // member b stands at byte offset firstSlot + 8·b
    std::int32_t firstHookId = 90001;  // member b's id when its scenario gives none
};

// What a cast on a member does to it.
enum class SimCastEffect { None, Heal, Mana, Flag, Revive };

struct SimCastRule {
    std::int32_t skill = 0;  // the skill id, the low 16 bits of the word
    SimCastEffect effect = SimCastEffect::None;
    const char* entry = nullptr;  // Flag: the table entry raised to 1
};

// The casts the world knows; any other skill is only logged.
const std::vector<SimCastRule>& SimCastRules();

// One cast as the world saw it.
struct SimCast {
    std::size_t caster = 0;
    std::optional<std::size_t> target;  // the member cast on; nothing for a point or a stranger
    std::int32_t targetId = 0;          // the id cast on (object casts)
    bool atPoint = false;
    std::int32_t x = 0, y = 0;  // the point (point casts)
    std::int32_t skill = 0, level = 0;
    std::int64_t distance = 0;  // from the caster to the target or point, rounded
    bool applied = false;       // the member changed
    std::string Line() const;   // "0 -> 1 skill 88.7 at 300 applied"
};

class SimPartyWorld final : public HookCommandSink {
  public:
    explicit SimPartyWorld(SimPartyWorldOptions options = {}) : m_options(options) {}
    // Hands each member back to its own hook component: the members' clients must outlive the world.
    ~SimPartyWorld() override;
    SimPartyWorld(const SimPartyWorld&) = delete;
    SimPartyWorld& operator=(const SimPartyWorld&) = delete;

    // The client joins as the next member; its hook component keeps carrying out its commands
    // (the world stands between the client and it). Gives the member its id when it has none.
    std::size_t Join(SimClientProcess& process, HookComponent& hook);

    // Lists the members in one another's tables again (after a test changed a member).
    void Sync();
    // The member dies: HP 0, state 5.
    void Die(std::size_t member);

    std::size_t Count() const { return m_members.size(); }
    SimClient& Member(std::size_t member) { return m_members.at(member).process->Client(); }
    // The id casts on the member take; its mirrors carry it at +4.
    std::int32_t IdOf(std::size_t member) const { return m_members.at(member).id; }
    // The byte offset of the member's entry in every table it shows in.
    std::uint32_t SlotOf(std::size_t member) const;
    const std::vector<SimCast>& Effects() const { return m_effects; }

    void OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) override;
    void OnPumpTick(SimClient& client) override;

  private:
    struct Seat {
        SimClientProcess* process = nullptr;
        HookComponent* hook = nullptr;
        std::int32_t id = 0;
        std::size_t seen = 0;  // commands of its component already looked at
    };
    Seat* Find(const SimClient& client);
    void Look(std::size_t caster);
    void Cast(std::size_t caster, const HookCall& call);
    bool Sees(std::size_t viewer, std::size_t member) const;
    SimObject MirrorOf(std::size_t member) const;

    SimPartyWorldOptions m_options;
    std::vector<Seat> m_members;
    std::vector<SimCast> m_effects;
    bool m_syncing = false;
};

}  // namespace sim
