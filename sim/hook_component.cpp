#include "sim/hook_component.h"

#include <algorithm>
#include <cmath>

namespace sim {

using gameaccess::MaHook;

namespace {

// A long move crosses the world quickly: the map changes on the first pump, then the character
// covers this much a pump. A walk goes at the scenario's walking step.
constexpr std::int32_t kTravelStep = 500;

constexpr std::uint32_t kCells = 1272;
constexpr std::uint32_t kCellSize = 20;
constexpr std::uint32_t kItemCount = 112;
constexpr std::uint32_t kObjectTableStart = 24;

constexpr std::uint32_t Code(MaHook code) {
    return static_cast<std::uint32_t>(code);
}

void WriteCell(SimClient& client, const SimItem& item) {
    const GameAddress cell =
        client.Addresses().blockItem + kCells + kCellSize * static_cast<std::uint32_t>(item.cell);
    client.Put32(cell + 4, static_cast<std::uint32_t>(item.place));
    client.Put32(cell + 8, static_cast<std::uint32_t>(item.first));
    client.Put32(cell + 12, static_cast<std::uint32_t>(item.second));
    const auto it = client.Addresses().items.find(item.index);
    if (it != client.Addresses().items.end()) {
        client.Put32(it->second + kItemCount, static_cast<std::uint32_t>(item.count));
    }
}

}  // namespace

void HookComponent::OnHookMessage(SimClient& client, std::uint64_t wParam, std::int64_t lParam) {
    if (auto call = m_decoder.Feed(wParam, lParam)) {
        client.AddEvent({ClientEvent::Kind::Command, "command", static_cast<std::int64_t>(call->code), 0,
                         FormatHookCall(*call)});
        Carry(client, *call);
        m_commands.push_back(std::move(*call));
    }
}

void HookComponent::OnPumpTick(SimClient& client) {
    if (!m_destination) {
        return;
    }
    auto& c = client.State().character;
    if (c.map != m_destination->map) {
        SetMap(client, m_destination->map);
        return;
    }
    const double dx = static_cast<double>(m_destination->x) - c.x;
    const double dy = static_cast<double>(m_destination->y) - c.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double step = m_travelling ? kTravelStep : std::max(1, client.State().walkStep);
    if (length <= step) {
        client.SetPosition(m_destination->x, m_destination->y);
        m_destination.reset();
        return;
    }
    client.SetPosition(static_cast<std::int32_t>(c.x + std::nearbyint(step * dx / length)),
                       static_cast<std::int32_t>(c.y + std::nearbyint(step * dy / length)));
}

void HookComponent::Carry(SimClient& client, const HookCall& call) {
    auto& c = client.State().character;
    const auto& t = client.Table();
    switch (call.code) {
        case MaHook::CallLongMove:
            m_destination = Point{call.ArgOr0(Code(MaHook::Arg29)), call.ArgOr0(Code(MaHook::Arg2)),
                                  call.ArgOr0(Code(MaHook::Arg3))};
            m_travelling = true;
            return;
        case MaHook::CallDiChuyen:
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
            UseItem(client, call.ArgOr0(Code(MaHook::Arg2)), call.ArgOr0(Code(MaHook::Arg29)));
            return;
        case MaHook::CallChuyenVatPham:
            MoveItem(client, call);
            return;
        case MaHook::CallVeThanh:
        case MaHook::CallHoiSinh:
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
            if (action == 5 || action == 6) {
                c.mounted = action == 5 ? 1 : 0;
                client.Put8(client.Addresses().blockNV + t.OffTrenNgua, c.mounted);
            }
            return;
        }
        case MaHook::TaoDoi:
            c.party = 1;
            return;
        case MaHook::CallChayScript:
            m_scripts.push_back(call.text);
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
    if (const auto d = m_npcDialogs.find(hookId); d != m_npcDialogs.end()) {
        client.State().dialog = d->second;
        client.State().dialog.open = true;
        client.RefreshDialog();
        m_talkedTo.push_back(hookId);
        return;
    }
    if (it->kieu == 6) {
        // An item on the ground: it leaves the object table.
        client.Put32(client.Addresses().objectTable + kObjectTableStart + it->slot, 0);
        m_pickedUp.push_back(hookId);
        objects.erase(it);
    }
}

void HookComponent::ChooseOption(SimClient& client, std::int32_t index) {
    auto& dialog = client.State().dialog;
    if (!dialog.open) {
        return;
    }
    m_chosen.push_back(index);
    dialog.open = false;  // the game closes the dialog once an option is chosen
    client.RefreshDialog();
}

void HookComponent::UseItem(SimClient& client, std::int32_t second, std::int32_t first) {
    for (auto& item : client.State().items) {
        if (item.place != 2 || (item.second & 0xFF) != second || (item.first & 0xFF) != first) {
            continue;
        }
        item.count -= 1;
        if (item.count <= 0) {
            item.count = 0;
            item.place = 0;  // used up: the cell is free
        }
        WriteCell(client, item);
        return;
    }
}

void HookComponent::MoveItem(SimClient& client, const HookCall& call) {
    for (auto& item : client.State().items) {
        if (item.place != call.ArgOr0(Code(MaHook::Arg29)) ||
            item.first != call.ArgOr0(Code(MaHook::Arg30)) ||
            item.second != call.ArgOr0(Code(MaHook::Arg31))) {
            continue;
        }
        item.place = call.ArgOr0(Code(MaHook::Arg32));
        item.first = call.ArgOr0(Code(MaHook::Arg33));
        item.second = call.ArgOr0(Code(MaHook::Arg34));
        WriteCell(client, item);
        return;
    }
}

void HookComponent::SetMap(SimClient& client, std::int32_t map) {
    client.State().character.map = map;
    client.Put32(client.Table().DiaChiMapHienTai, static_cast<std::uint32_t>(map));
}

}  // namespace sim
