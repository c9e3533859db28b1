/*
 * Plays the game's side of hook commands inside a simulated client. OnHookMessage passes each
 * wParam/lParam pair to the decoder, and every call it completes is logged as a command event,
 * carried out by Carry and kept in m_commands. OnPumpTick advances the component's clock, runs
 * delayed effects that are due, fires time triggers, moves the character one step toward any
 * destination, and then fires enter triggers. Fire finds the scenario effects that match a
 * predicate and either runs them at once through Act or queues them in m_pending. Per-effect flags
 * in m_timeFired and m_inside share the indices of client.State().effects.
 */
#include "sim/hook_component.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sim {

using gameaccess::MaHook;

namespace {

// A long move crosses the world quickly: the map changes on the first pump, then the character
// covers this much a pump. A walk goes at the scenario's walking step.
constexpr std::int32_t kTravelStep = 500;

// Converts an argument code to the unsigned key that ArgOr0 takes.
constexpr std::uint32_t Code(MaHook code) {
    return static_cast<std::uint32_t>(code);
}

}  // namespace

void HookComponent::OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) {
    // Nothing is logged or carried out until Feed yields a call.
    if (auto call = m_decoder.Feed(wParam, lParam)) {
        client.AddEvent({ClientEvent::Kind::Command, "command", static_cast<std::int64_t>(call->code), 0,
                         FormatHookCall(*call)});
        // The call is logged first and carried out next; it is moved into m_commands only
        // afterwards, because Carry still reads it.
        Carry(client, *call);
        m_commands.push_back(std::move(*call));
    }
}

void HookComponent::OnPumpTick(SimClient& client) {
    // m_elapsed counts simulated milliseconds; both delayed effects and time triggers are measured
    // against it.
    m_elapsed += SimClient::kPumpIntervalMs;
    const auto& effects = client.State().effects;
    // resize keeps existing flags and sets flags for newly added effects to false.
    m_timeFired.resize(effects.size(), false);
    m_inside.resize(effects.size(), false);
    // Delayed actions first, in the order they were set off.
    for (std::size_t i = 0; i < m_pending.size();) {
        // After an erase, i is not advanced because the next entry has moved into slot i; an index
        // past the current effect list is dropped without acting.
        if (m_pending[i].due <= m_elapsed) {
            const auto effect = m_pending[i].effect;
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
            if (effect < effects.size()) {
                Act(client, effects[effect]);
            }
        } else {
            ++i;
        }
    }
    Fire(client, [&](const SimEffect& e) {
        // The index comes from pointer difference, which holds because Fire passes elements of
        // this same effects vector.
        const auto i = static_cast<std::size_t>(&e - effects.data());
        // Each time effect fires once, on the first tick where the clock reaches its time.
        if (e.trigger != SimTrigger::Time || m_timeFired[i] || e.time > m_elapsed) {
            return false;
        }
        m_timeFired[i] = true;
        return true;
    });
    // Travel runs before the enter check so that the enter check sees this tick's new position.
    Travel(client);
    // A spot sets its effect off on entering and again only after the character left it.
    Fire(client, [&](const SimEffect& e) {
        if (e.trigger != SimTrigger::Enter) {
            return false;
        }
        const auto i = static_cast<std::size_t>(&e - effects.data());
        const auto& c = client.State().character;
        // Inside means the same map and within range on each axis, which is a square: with range
        // 10 around (100,200), (110,190) is inside but (111,200) is not.
        const bool inside = c.map == e.map && std::llabs(static_cast<std::int64_t>(c.x) - e.x) <= e.range &&
                            std::llabs(static_cast<std::int64_t>(c.y) - e.y) <= e.range;
        // Only a change from outside to inside counts; staying inside never fires again, and
        // m_inside is updated on every tick so that leaving re-arms the spot.
        const bool entered = inside && !m_inside[i];
        m_inside[i] = inside;
        return entered;
    });
}

void HookComponent::Travel(SimClient& client) {
    if (!m_destination) {
        return;
    }
    auto& c = client.State().character;
    // A change of map takes a whole tick and keeps x and y; movement toward the point starts on
    // the next tick.
    if (c.map != m_destination->map) {
        SetMap(client, m_destination->map);
        return;
    }
    const double dx = static_cast<double>(m_destination->x) - c.x;
    const double dy = static_cast<double>(m_destination->y) - c.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A long move covers 500 a tick, while a walk uses the scenario's walkStep, never less than 1.
    const double step = m_travelling ? kTravelStep : std::max(1, client.State().walkStep);
    // Within one step the character lands exactly on the destination, which is then cleared.
    if (length <= step) {
        client.SetPosition(m_destination->x, m_destination->y);
        m_destination.reset();
        return;
    }
    // Each coordinate moves by its rounded share of the step: from (0,0) toward (300,400), the
    // length is 500, so a step of 100 lands on (60,80).
    client.SetPosition(static_cast<std::int32_t>(c.x + std::nearbyint(step * dx / length)),
                       static_cast<std::int32_t>(c.y + std::nearbyint(step * dy / length)));
}

void HookComponent::Carry(SimClient& client, const HookCall& call) {
    auto& c = client.State().character;
    switch (call.code) {
        case MaHook::CallLongMove:
            // Arg29 holds the map and Arg2 and Arg3 hold x and y, in the Point order map, x, y.
            m_destination = Point{call.ArgOr0(Code(MaHook::Arg29)), call.ArgOr0(Code(MaHook::Arg2)),
                                  call.ArgOr0(Code(MaHook::Arg3))};
            m_travelling = true;
            return;
        case MaHook::CallDiChuyen:
            // A walk stays on the current map.
            m_destination = Point{c.map, call.ArgOr0(Code(MaHook::Arg2)), call.ArgOr0(Code(MaHook::Arg3))};
            m_travelling = false;
            return;
        case MaHook::ClickDoiTuong:
            Interact(client, call.ArgOr0(Code(MaHook::Arg2)));
            return;
        case MaHook::CallChonDongMenu:
            // Only the dialog that is open now takes the choice.
            if (static_cast<GameAddress>(call.ArgOr0(Code(MaHook::Arg2))) == client.Addresses().dialog) {
                ChooseOption(client, call.ArgOr0(Code(MaHook::Arg29)));
            }
            return;
        case MaHook::CallSuDungVatPham:
        case MaHook::CallLenh28:
            // Arg2 is matched against the item's second coordinate and Arg29 against its first.
            UseItem(client, call.ArgOr0(Code(MaHook::Arg2)), call.ArgOr0(Code(MaHook::Arg29)));
            return;
        case MaHook::CallChuyenVatPham:
            MoveItem(client, call);
            return;
        case MaHook::CallVeThanh:
        case MaHook::CallHoiSinh:
            // Returning to town or reviving ends any travel; reviving also resets the state to 0
            // and restores full hit points.
            m_destination.reset();
            SetMap(client, m_town.map);
            client.SetPosition(m_town.x, m_town.y);
            if (call.code == MaHook::CallHoiSinh) {
                client.SetState(0);
                client.SetHP(c.maxHp);
            }
            return;
        case MaHook::CallNgua: {
            const auto action = call.ArgOr0(Code(MaHook::Arg2));
            // Action 5 mounts and 6 dismounts; any other action changes nothing.
            if (action == 5 || action == 6) {
                client.SetMounted(action == 5 ? 1 : 0);
            }
            return;
        }
        case MaHook::TaoDoi:
            client.SetParty(1);
            return;
        case MaHook::CallChayScript:
            m_scripts.push_back(call.text);
            // The script text is recorded first, and then every effect whose Script trigger names
            // the same text fires.
            Fire(client, [&](const SimEffect& e) {
                return e.trigger == SimTrigger::Script && e.script == call.text;
            });
            return;
        case MaHook::CallSkillDoiTuong:
            // A listed buff cast on the character itself: the game raises its flag.
            if (c.hookId != 0 && call.ArgOr0(Code(MaHook::Arg2)) == c.hookId) {
                for (const auto& b : client.State().buffs) {
                    if (b.skill == (call.ArgOr0(Code(MaHook::Arg3)) & 0xFFFF)) {
                        client.SetStatic(b.entry, 1);
                    }
                }
            }
            return;
        case MaHook::CallLenh40:
            m_bought.push_back(call.ArgOr0(Code(MaHook::Arg2)));
            return;
        default:  // casts and the numbered commands: logged only
            return;
    }
}

void HookComponent::Interact(SimClient& client, std::int32_t hookId) {
    auto& objects = client.State().objects;
    const auto it =
        std::find_if(objects.begin(), objects.end(), [&](const SimObject& o) { return o.hookId == hookId; });
    if (it == objects.end()) {
        return;
    }
    const auto talked = [&] {
        Fire(client, [&](const SimEffect& e) { return e.trigger == SimTrigger::Talk && e.hook == hookId; });
    };
    // A dialog registered for the hookId in m_npcDialogs takes precedence over the object's own
    // dialog id.
    if (const auto d = m_npcDialogs.find(hookId); d != m_npcDialogs.end()) {
        client.State().dialog = d->second;
        client.State().dialog.open = true;
        client.RefreshDialog();
        m_talkedTo.push_back(hookId);
        talked();
        return;
    }
    if (!it->dialog.empty()) {
        OpenDialog(client, it->dialog);
        m_talkedTo.push_back(hookId);
        talked();
        return;
    }
    if (it->kieu == 6) {
        // An item on the ground: it leaves the world.
        m_pickedUp.push_back(hookId);
        // After the removal, `it` is no longer used.
        client.RemoveObject(static_cast<std::size_t>(it - objects.begin()));
    }
    // Talk triggers fire for any object that was found, even one without a dialog.
    talked();
}

void HookComponent::OpenDialog(SimClient& client, std::string_view id) {
    // An unknown dialog id leaves the current dialog as it was.
    if (const auto* d = client.State().FindDialog(id)) {
        client.State().dialog = *d;
        client.State().dialog.open = true;
        client.RefreshDialog();
    }
}

void HookComponent::Fire(SimClient& client, const std::function<bool(const SimEffect&)>& matches) {
    const auto& effects = client.State().effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (!matches(effects[i])) {
            continue;
        }
        // An effect with a delay is due at the current clock plus its delay, so at the earliest it
        // runs on a later tick; an effect without one acts immediately, inside the caller.
        if (effects[i].after > 0) {
            m_pending.push_back({m_elapsed + effects[i].after, i});
        } else {
            Act(client, effects[i]);
        }
    }
}

void HookComponent::Act(SimClient& client, const SimEffect& e) {
    // Closing comes before opening, so an effect that does both ends with its new dialog open.
    if (e.close) {
        client.State().dialog.open = false;
        client.RefreshDialog();
    }
    if (!e.open.empty()) {
        OpenDialog(client, e.open);
    }
    if (e.teleport) {
        m_destination.reset();  // a teleport ends any travel
        client.SetMap(e.teleport->map, e.teleport->x, e.teleport->y);
    }
    if (e.stat) {
        client.SetStat(e.stat->offset, e.stat->value, e.stat->width);
    }
    if (e.text) {
        client.SetText(e.text->entry, e.text->text);
    }
    if (!e.give.empty()) {
        client.GiveItem(e.give, e.giveCount);
    }
    if (!e.take.empty()) {
        client.TakeItem(e.take);
    }
    if (e.show != 0) {
        client.ShowObject(e.show);
    }
    if (e.hide != 0) {
        client.HideObject(e.hide);
    }
    if (e.state) {
        client.SetState(*e.state);
    }
    if (e.guess) {
        client.StartGuessing(*e.guess);
    }
    if (!e.plant.empty()) {
        client.Plant(e.plant, e.tree, e.treeDialog);
    }
    if (e.pk) {
        client.SetPk(*e.pk);
    }
    if (e.hp) {
        client.SetHP(*e.hp);
    }
    if (e.mp) {
        client.SetMP(*e.mp);
    }
}

void HookComponent::ChooseOption(SimClient& client, std::int32_t index) {
    auto& dialog = client.State().dialog;
    if (!dialog.open) {
        return;
    }
    m_chosen.push_back(index);
    // The id is copied before the dialog closes, because a fired effect may replace the dialog and
    // its id.
    const std::string id = dialog.id;
    dialog.open = false;  // the game closes the dialog once an option is chosen; an effect may open the next
    client.RefreshDialog();
    if (!id.empty()) {
        Fire(client, [&](const SimEffect& e) {
            // Choices arrive counted from 0 and effects count from 1, so choice 0 matches option
            // 1.
            return e.trigger == SimTrigger::Option && e.dialog == id && e.option == index + 1;
        });
    }
}

void HookComponent::UseItem(SimClient& client, std::int32_t second, std::int32_t first) {
    for (auto& item : client.State().items) {
        // Only items in place 2 are used, matched on the low byte of each coordinate; only the
        // first match is used.
        if (item.place != 2 || (item.second & 0xFF) != second || (item.first & 0xFF) != first) {
            continue;
        }
        // When the count reaches 0 it is held at 0 and the item's place becomes 0.
        item.count -= 1;
        if (item.count <= 0) {
            item.count = 0;
            item.place = 0;  // used up: the cell is free
        }
        client.RefreshItem(item);
        const core::GameText name = item.name;  // the effects may change the bag
        Fire(client, [&](const SimEffect& e) { return e.trigger == SimTrigger::Use && e.item == name; });
        return;
    }
}

void HookComponent::MoveItem(SimClient& client, const HookCall& call) {
    for (auto& item : client.State().items) {
        // Place and both coordinates must match Arg29 to Arg31 exactly; only the first such item
        // moves, to the place and coordinates in Arg32 to Arg34.
        if (item.place != call.ArgOr0(Code(MaHook::Arg29)) ||
            item.first != call.ArgOr0(Code(MaHook::Arg30)) ||
            item.second != call.ArgOr0(Code(MaHook::Arg31))) {
            continue;
        }
        item.place = call.ArgOr0(Code(MaHook::Arg32));
        item.first = call.ArgOr0(Code(MaHook::Arg33));
        item.second = call.ArgOr0(Code(MaHook::Arg34));
        client.RefreshItem(item);
        return;
    }
}

void HookComponent::SetMap(SimClient& client, std::int32_t map) {
    const auto& c = client.State().character;
    // Only the map changes; the character keeps its current x and y.
    client.SetMap(map, c.x, c.y);
}

}  // namespace sim
