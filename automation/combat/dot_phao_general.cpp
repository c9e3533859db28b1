// DotPhaoClss: town return and revive, potions, item use and crafting, chat adverts.
#include <array>

#include "automation/combat/dot_phao_clss.h"
#include "core/checked.h"
#include "core/pacing.h"
#include "core/percent.h"
#include "core/time_text.h"
#include "gameaccess/character_readers.h"
#include "gameaccess/hook_commands.h"
#include "gameaccess/inventory_actions.h"
#include "gameaccess/object_readers.h"

namespace automation::combat {

namespace {

using settings::ChatCLs;
using settings::FunctionCls;

// A dead character's revive is sent at most once per 1000 ms of TimeAuto.
constexpr std::int32_t kRevivePeriod = 1000;
constexpr std::int32_t kStampPeriod = 60000;       // every slot's time stamp is rewritten
constexpr std::int16_t kPotionPeriodDefault = 10;  // intusehp7 0 is stored back as this
constexpr std::int16_t kCraftSecondsDefault = 5;   // timechetao 0 is stored back as this
constexpr std::int32_t kReplyPeriod = 20000;
constexpr std::string_view kReplyCommand = "/AutoReply ";
constexpr std::int16_t kItemByName = 0;  // SuDungItemTheoTen: by name, with the item-use command

// A period of whole seconds in ms, formed in 16 bits as the settings hold it: nothing above 32 s,
// where the call ends.
std::optional<std::int16_t> SecondsPeriod(std::int32_t seconds) {
    // e.g. 5 s gives 5000; 33 s would give 33000, above 32767, and so gives nothing.
    return core::Mul16(seconds, 1000);
}

enum class Measure { Health, Mana, Stamina };

// Member pointers into FunctionCls let one loop handle all six potion slots alike.
struct PotionSlot {
    Measure measure;
    settings::Byte FunctionCls::*on;
    settings::Integer FunctionCls::*threshold;  // percent
    settings::String FunctionCls::*item;
    settings::String FunctionCls::*stamp;  // "hh:mm:ss"
};

// Slots 1, 2 and 6 watch health, 3 and 4 mana, 5 stamina; the order counts because a zero maximum
// ends the loop at that slot.
constexpr std::array<PotionSlot, 6> kPotionSlots = {{
    {Measure::Health, &FunctionCls::chkusehp1, &FunctionCls::intusehp1, &FunctionCls::txtusehp1,
     &FunctionCls::timeusehp1},
    {Measure::Health, &FunctionCls::chkusehp2, &FunctionCls::intusehp2, &FunctionCls::txtusehp2,
     &FunctionCls::timeusehp2},
    {Measure::Mana, &FunctionCls::chkusehp3, &FunctionCls::intusehp3, &FunctionCls::txtusehp3,
     &FunctionCls::timeusehp3},
    {Measure::Mana, &FunctionCls::chkusehp4, &FunctionCls::intusehp4, &FunctionCls::txtusehp4,
     &FunctionCls::timeusehp4},
    {Measure::Stamina, &FunctionCls::chkusehp5, &FunctionCls::intusehp5, &FunctionCls::txtusehp5,
     &FunctionCls::timeusehp5},
    {Measure::Health, &FunctionCls::chkusehp6, &FunctionCls::intusehp6, &FunctionCls::txtusehp6,
     &FunctionCls::timeusehp6},
}};

// The slot's current value and its maximum.
struct Share {
    std::int32_t current = 0;
    std::int32_t maximum = 0;
};

// The final return is reached for no listed Measure; its maximum of 0 would end AutoUseHPPro.
Share ShareOf(const roster::So2game& r, Measure m) {
    switch (m) {
        case Measure::Health:
            return {r.NhanVatHP, r.NhanVatMaxHP};
        case Measure::Mana:
            return {r.NhanVatMP, r.NhanVatMaxMP};
        case Measure::Stamina:
            return {r.NhanVatTheLuc, r.NhanVatMaxTheLuc};
    }
    return {};
}

struct AdvertSlot {
    settings::Byte ChatCLs::*on;
    settings::String ChatCLs::*channel;
    settings::String ChatCLs::*line;
    settings::Integer ChatCLs::*seconds;
};

// Four chat slots, each with switch, channel, text and period in seconds.
constexpr std::array<AdvertSlot, 4> kAdvertSlots = {{
    {&ChatCLs::chkraoban1, &ChatCLs::cbraoban1, &ChatCLs::txtraoban1, &ChatCLs::txtgiayraoban1},
    {&ChatCLs::chkraoban2, &ChatCLs::cbraoban2, &ChatCLs::txtraoban2, &ChatCLs::txtgiayraoban2},
    {&ChatCLs::chkraoban3, &ChatCLs::cbraoban3, &ChatCLs::txtraoban3, &ChatCLs::txtgiayraoban3},
    {&ChatCLs::chkraoban4, &ChatCLs::cbraoban4, &ChatCLs::txtraoban4, &ChatCLs::txtgiayraoban4},
}};

// Typed text without control bytes: a line break would end the chat line early and the rest
// would reach the game as key presses.
core::GameText Typeable(std::string_view text) {
    // Bytes below 0x20 and 0x7F are dropped; bytes above 0x7F are kept, so the game's own letters
    // pass through.
    core::GameText out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<roster::So2game> DotPhaoClss::RecordIfOn(std::int32_t index, std::uint8_t enable) const {
    // With enable 0 the roster is never read.
    return enable != 0 ? m_roster.Item(index) : nullptr;
}

void DotPhaoClss::RunVeThanh(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    // The town return is sent on every call while the character is dead, with no pacing.
    if (record && record->NhanVatTrangThai == gameaccess::kTrangThaiChet) {
        gameaccess::HookVeThanh(Game(), Hwnd, hpro);
    }
}

void DotPhaoClss::RunHoiSinh(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle hpro,
                             std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    // The offer flag is read only for a dead character.
    if (!record || record->NhanVatTrangThai != gameaccess::kTrangThaiChet ||
        gameaccess::CoHopHoiSinh(m_ctx.Client(hpro)) != 1 ||
        !core::TimeAutoDue(record->FunctionCls().TimeAuto, kRevivePeriod)) {
        return;
    }
    gameaccess::HookHoiSinh(Game(), Hwnd, hpro);
}

void DotPhaoClss::SudungitemZK(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    if (!record) {
        return;
    }
    const auto& f = record->FunctionCls();
    // A period above 32 s cannot be formed, and then the item is never used.
    const auto period = SecondsPeriod(f.timeuseitem);
    if (period && core::TimeAutoDue(f.TimeAuto, *period)) {
        gameaccess::SuDungItemTheoTen(Game(), index, Hwnd, f.cbuseitem, hpro, kItemByName);
    }
}

void DotPhaoClss::AutoCheTao(std::int32_t index,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle /*hpro*/,
                             std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    if (!record) {
        return;
    }
    auto& f = record->FunctionCls();
    // The default is written back into the settings, so 0 becomes 5 s, that is 5000 ms.
    if (f.timechetao == 0) {
        f.timechetao = kCraftSecondsDefault;
    }
    const auto period = SecondsPeriod(f.timechetao);
    if (period && core::TimeAutoDue(f.TimeAuto, *period)) {
        gameaccess::HookLenh14(Game(), Hwnd, f.Iditemche);
    }
}

void DotPhaoClss::AutoUseHPPro(std::int32_t index,
                               platform::WindowId Hwnd,
                               platform::ProcessHandle hpro,
                               std::uint8_t enable) {
    const auto record = RecordIfOn(index, enable);
    if (!record) {
        return;
    }
    auto& f = record->FunctionCls();
    // Without a clock no stamp is written, and the slots' stamps keep what they held.
    const auto now = [this]() -> std::optional<core::GameText> {
        if (m_ctx.platform.clock == nullptr) {
            return std::nullopt;
        }
        const auto t = m_ctx.platform.clock->Now();
        return core::HhMmSs(t.hour, t.minute, t.second);
    };
    // Every 60 s all six stamps are rewritten, including those of slots that are off.
    if (core::TimeAutoDue(f.TimeAuto, kStampPeriod)) {
        if (const auto stamp = now()) {
            for (const auto& slot : kPotionSlots) {
                f.*slot.stamp = *stamp;
            }
        }
    }
    const bool pkState = record->NhanVatPK != 0;
    // Outside PK, intusehp7 is used directly as ms, and 0 is stored back as 10; in PK it is
    // neither read nor changed.
    if (!pkState && f.intusehp7 == 0) {
        f.intusehp7 = kPotionPeriodDefault;
    }
    for (const auto& slot : kPotionSlots) {
        if (f.*slot.on != 1) {
            continue;
        }
        // Outside PK an enabled slot with no stamp gets the current time.
        if (!pkState && (f.*slot.stamp).empty()) {
            if (const auto stamp = now()) {
                f.*slot.stamp = *stamp;
            }
        }
        // A zero maximum ends the call at that slot, so later slots are not checked in that call.
        const Share share = ShareOf(*record, slot.measure);
        if (share.maximum == 0) {
            return;  // the share cannot be formed: the call ends at this slot
        }
        // In PK state on every call; otherwise on the period.
        if (core::PercentBelow(share.current, share.maximum, f.*slot.threshold) &&
            (pkState || core::TimeAutoDue(f.TimeAuto, f.intusehp7))) {
            gameaccess::SuDungItemTheoTen(Game(), index, Hwnd, f.*slot.item, hpro, kItemByName);
        }
    }
}

void DotPhaoClss::FightZK2(std::int32_t,
                           platform::WindowId,
                           platform::ProcessHandle,
                           std::string_view,
                           std::int16_t,
                           std::int16_t) {}

void DotPhaoClss::AutoRaoBan(std::int32_t i,
                             platform::WindowId Hwnd,
                             platform::ProcessHandle /*hpro*/,
                             std::uint8_t kieurao,
                             std::uint8_t enable) {
    if (kieurao != 0) {
        return;
    }
    const auto record = RecordIfOn(i, enable);
    if (!record) {
        return;
    }
    const auto& chat = record->ChatCLs();
    const std::int32_t timeAuto = record->FunctionCls().TimeAuto;
    for (const auto& slot : kAdvertSlots) {
        // A slot that is off, has no channel, or has a period of 0 or below is skipped without
        // ending the loop.
        const std::int16_t seconds = chat.*slot.seconds;
        if (chat.*slot.on != 1 || (chat.*slot.channel).empty() || seconds <= 0) {
            continue;
        }
        const auto period = SecondsPeriod(seconds);
        if (!period) {
            return;  // above 32 s the period cannot be formed: the call ends after the slots before
        }
        if (core::TimeAutoDue(timeAuto, *period)) {
            // Each advert goes out as a script line built from its channel and text.
            gameaccess::HookChayScript(Game(), Hwnd,
                                       gameaccess::ChatScriptLine(chat.*slot.channel, chat.*slot.line));
        }
    }
    // The automatic reply follows slot 4's switch, not a switch of its own, and types txtraoban5
    // after the reply command every 20 s.
    if (chat.chkraoban4 == 1 && core::TimeAutoDue(timeAuto, kReplyPeriod)) {
        gameaccess::GoChat(Game(), Hwnd, Typeable(core::GameText(kReplyCommand) + chat.txtraoban5));
    }
}

}  // namespace automation::combat
