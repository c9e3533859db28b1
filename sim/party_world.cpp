// The party world: members listed in one another's object tables, and the effects of casts.
#include "sim/party_world.h"

#include "core/checked.h"

namespace sim {

namespace {

// These are written into every mirror, so members show as the game lists players.
constexpr std::uint8_t kPlayerClass = 5;
constexpr std::int32_t kPlayerKind = 1;
// Die writes this state, and Cast compares against it to tell the living from the dead.
constexpr std::uint8_t kDead = 5;
// Mirror entries lie 8 bytes apart. With the default firstSlot of 512, member 2 stands at 512 +
// 8·2 = 528.
constexpr std::uint32_t kSlotStep = 8;

std::uint32_t Code(gameaccess::MaHook code) {
    return static_cast<std::uint32_t>(code);
}

}  // namespace

// Cast walks the whole list for each cast and applies every rule whose skill matches. Skills 357
// and 362 both raise the same entry.
const std::vector<SimCastRule>& SimCastRules() {
    static const std::vector<SimCastRule> rules = {
        {76, SimCastEffect::Heal, nullptr},
        {79, SimCastEffect::Mana, nullptr},
        {81, SimCastEffect::Flag, "DiaChiTrangThaiBuff2"},
        {87, SimCastEffect::Flag, "DiaChiTrangThaiBuff3"},
        {86, SimCastEffect::Flag, "DiaChiTrangThaiBuff4"},
        {85, SimCastEffect::Flag, "DiaChiTrangThaiBuff5"},
        {83, SimCastEffect::Flag, "DiaChiTrangThaiBuff6"},
        {357, SimCastEffect::Flag, "DiaChiCoBaoVe2"},
        {362, SimCastEffect::Flag, "DiaChiCoBaoVe2"},  // the same game address as DiaChiCoBaoVe3
        {359, SimCastEffect::Flag, "DiaChiCoBaoVe1"},
        {1095, SimCastEffect::Flag, "DiaChiBaoVeMGB"},
        {88, SimCastEffect::Revive, nullptr},
    };
    return rules;
}

std::string SimCast::Line() const {
    std::string line = std::to_string(caster) + " -> ";
    if (atPoint) {
        line += "point " + std::to_string(x) + "," + std::to_string(y);
    } else if (target) {
        line += std::to_string(*target);
    } else {
        line += "id " + std::to_string(targetId);
    }
    line +=
        " skill " + std::to_string(skill) + "." + std::to_string(level) + " at " + std::to_string(distance);
    if (applied) {
        line += " applied";
    }
    return line;
}

// This undoes Join by putting each member's own hook component back as its client's sink.
SimPartyWorld::~SimPartyWorld() {
    for (auto& m : m_members) {
        m.process->Client().SetHookSink(m.hook);
    }
}

// The member's seen count starts at the commands already logged, so Look treats only later
// commands as casts. A scenario hookId of 0 is replaced. With the defaults, the third member (b =
// 2) gets 90003, and that id is written into its client. The world then takes over as sink, and
// Sync lists the newcomer at once.
std::size_t SimPartyWorld::Join(SimClientProcess& process, HookComponent& hook) {
    const std::size_t b = m_members.size();
    auto& client = process.Client();
    Seat m{&process, &hook, client.State().character.hookId, hook.Commands().size()};
    if (m.id == 0) {
        m.id = m_options.firstHookId + static_cast<std::int32_t>(b);
        client.SetHookId(m.id);
    }
    m_members.push_back(m);
    client.SetHookSink(this);
    Sync();
    return b;
}

std::uint32_t SimPartyWorld::SlotOf(std::size_t member) const {
    return m_options.firstSlot + kSlotStep * static_cast<std::uint32_t>(member);
}

SimPartyWorld::Seat* SimPartyWorld::Find(const SimClient& client) {
    for (auto& m : m_members) {
        if (&m.process->Client() == &client) {
            return &m;
        }
    }
    return nullptr;
}

// Both clients must be at login stage 1. The coordinate differences are widened to 64 bits before
// the range test, so far-apart positions cannot overflow a 32-bit subtraction.
bool SimPartyWorld::Sees(std::size_t viewer, std::size_t member) const {
    const auto& a = m_members[viewer].process->Client();
    const auto& b = m_members[member].process->Client();
    if (a.LoginStage() != 1 || b.LoginStage() != 1) {
        return false;
    }
    if (viewer == member) {
        return m_options.seeSelf;
    }
    const auto& ca = a.State().character;
    const auto& cb = b.State().character;
    if (ca.map != cb.map) {
        return false;
    }
    const std::int32_t range = m_options.viewRange;
    return range == 0 || core::WithinRange(std::int64_t{ca.x} - cb.x, std::int64_t{ca.y} - cb.y, range);
}

// The member's id goes both at id and at hookId. That makes FindObject in Sync and the target
// lookup in Cast agree on one number.
SimObject SimPartyWorld::MirrorOf(std::size_t member) const {
    const auto& c = m_members[member].process->Client().State().character;
    SimObject o;
    o.slot = SlotOf(member);
    o.name = c.name;  // raw, as its own client holds it
    o.id = m_members[member].id;
    o.hookId = m_members[member].id;
    o.loai = kPlayerKind;
    o.kieu = kPlayerClass;
    o.state = c.state;
    o.state32 = c.state;  // a player's state is a whole Long
    o.x = c.x;
    o.y = c.y;
    o.x1 = c.anchorX;
    o.y1 = c.anchorY;
    o.pk = c.pk;
    return o;
}

// A Sync reached while another is running returns at once, and the outer pass finishes the work.
void SimPartyWorld::Sync() {
    if (m_syncing) {
        return;
    }
    m_syncing = true;
    for (std::size_t a = 0; a < m_members.size(); ++a) {
        auto& viewer = m_members[a].process->Client();
        for (std::size_t b = 0; b < m_members.size(); ++b) {
            const auto held = viewer.FindObject(m_members[b].id);
            // For each viewer and member pair: a mirror that should not be seen is removed, a
            // missing one is added, and a held one is rewritten only when it differs. Unchanged
            // entries are left alone.
            if (!Sees(a, b)) {
                if (held) {
                    viewer.RemoveObject(*held);
                }
                continue;
            }
            SimObject mirror = MirrorOf(b);
            if (!held) {
                viewer.AddObject(std::move(mirror));
            } else if (!(viewer.State().objects[*held] == mirror)) {
                viewer.UpdateObject(*held, std::move(mirror));
            }
        }
    }
    m_syncing = false;
}

// Sync right away, so every other member's mirror shows the dead state.
void SimPartyWorld::Die(std::size_t member) {
    auto& client = Member(member);
    client.SetHP(0);
    client.SetState(kDead);
    Sync();
}

// The member's own hook component carries the command out first. Look then turns any new skill
// commands into casts, and Sync republishes the changed state. Messages for clients that are not
// members are ignored.
void SimPartyWorld::OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) {
    Seat* m = Find(client);
    if (m == nullptr) {
        return;
    }
    m->hook->OnHookMessage(client, wParam, lParam);
    // The seat's index is its distance from the start of m_members.
    Look(static_cast<std::size_t>(m - m_members.data()));
    Sync();
}

// Travel and walk steps happen in the hook component's tick, and the Sync after it moves the
// member's mirrors with it.
void SimPartyWorld::OnPumpTick(SimClient& client) {
    if (Seat* m = Find(client)) {
        m->hook->OnPumpTick(client);
        Sync();
    }
}

void SimPartyWorld::Look(std::size_t caster) {
    auto& m = m_members[caster];
    const auto& commands = m.hook->Commands();
    // seen moves past every command, cast or not, so each command is looked at exactly once.
    for (; m.seen < commands.size(); ++m.seen) {
        const auto& call = commands[m.seen];
        if (call.code == gameaccess::MaHook::CallSkillDoiTuong ||
            call.code == gameaccess::MaHook::CallSkillToaDo) {
            Cast(caster, call);
        }
    }
}

// The skill word packs the skill id in the low 16 bits and the level in the high 16. For example,
// 0x00070058 gives skill 88 at level 7. Point casts read it from SkillArg and object casts from
// Arg3. A missing argument reads as 0.
void SimPartyWorld::Cast(std::size_t caster, const HookCall& call) {
    using gameaccess::MaHook;
    const auto& from = Member(caster).State().character;
    SimCast cast;
    cast.caster = caster;
    cast.atPoint = call.code == MaHook::CallSkillToaDo;
    const auto word =
        static_cast<std::uint32_t>(call.ArgOr0(Code(cast.atPoint ? MaHook::SkillArg : MaHook::Arg3)));
    cast.skill = static_cast<std::int32_t>(word & 0xFFFF);
    cast.level = static_cast<std::int32_t>(word >> 16);
    if (cast.atPoint) {
        cast.x = call.ArgOr0(Code(MaHook::Arg2));
        cast.y = call.ArgOr0(Code(MaHook::Arg3));
        // A point cast touches no member and is only logged with its distance.
        cast.distance = core::Distance(from.x, from.y, cast.x, cast.y);
        m_effects.push_back(cast);
        return;
    }
    cast.targetId = call.ArgOr0(Code(MaHook::Arg2));
    // The id is matched against every member and the last match wins. An id that matches no member
    // is a stranger: the cast is logged with distance 0 and nothing applied.
    for (std::size_t b = 0; b < m_members.size(); ++b) {
        if (m_members[b].id == cast.targetId) {
            cast.target = b;
        }
    }
    if (!cast.target) {
        m_effects.push_back(cast);
        return;
    }
    auto& target = Member(*cast.target);
    const auto& to = target.State().character;
    cast.distance = core::Distance(from.x, from.y, to.x, to.y);
    // Read once before any rule runs, so a Revive and a Heal in one cast cannot both take effect.
    const bool alive = to.state != kDead;
    for (const auto& rule : SimCastRules()) {
        // A target that is not at its game screen is changed by no rule, and the cast is logged as
        // not applied.
        if (rule.skill != cast.skill || target.LoginStage() != 1) {
            continue;
        }
        switch (rule.effect) {
            case SimCastEffect::Heal:
                if (alive) {
                    target.SetHP(to.maxHp);
                    cast.applied = true;
                }
                break;
            case SimCastEffect::Mana:
                if (alive) {
                    target.SetMP(to.maxMp);
                    cast.applied = true;
                }
                break;
            case SimCastEffect::Flag:
                if (alive) {
                    // applied follows whatever SetStatic returns for the entry, so a failed write
                    // logs the cast as not applied.
                    cast.applied = target.SetStatic(rule.entry, 1);
                }
                break;
            case SimCastEffect::Revive:
                // Revive acts only on a dead target: it clears the state to 0 and refills HP to
                // maxHp.
                if (!alive) {
                    target.SetState(0);
                    target.SetHP(to.maxHp);
                    cast.applied = true;
                }
                break;
            case SimCastEffect::None:
                break;
        }
    }
    m_effects.push_back(cast);
}

}  // namespace sim
