/*
 * Turns a stream of hook posts into whole commands. Argument posts pile up in a list. Text posts
 * write a script line one byte at a time at a given index. A direct or call post closes the
 * command and takes the collected arguments, and for the script code it also takes the text. A
 * call post counts only when its value matches the routine address in the edition table.
 */
#include "sim/hook_decoder.h"

#include "core/tcvn3.h"

namespace sim {

using gameaccess::HookKind;
using gameaccess::MaHook;

// The loop runs to the end, so when one code was posted more than once, the last value wins.
std::optional<std::int32_t> HookCall::Arg(std::uint32_t code) const {
    std::optional<std::int32_t> found;
    for (const auto& [c, v] : args) {
        if (c == code) {
            found = v;
        }
    }
    return found;
}

std::string FormatHookCall(const HookCall& call) {
    std::string line = std::to_string(static_cast<std::uint32_t>(call.code)) + " " +
                       (call.routine.empty() ? std::string("-") : call.routine);
    for (const auto& [c, v] : call.args) {
        line += " " + std::to_string(c) + "=" + std::to_string(v);
    }
    if (call.code == MaHook::CallChayScript) {
        line += " text=" + core::tcvn3::ToUtf8(call.text);
    } else {
        line += " value=" + std::to_string(call.value);
    }
    return line;
}

std::optional<HookCall> HookDecoder::Feed(std::uint64_t wParam, std::int64_t lParam) {
    // The client is 32-bit: lParam carries a Long.
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(lParam));
    // A wParam wider than 32 bits can be no hook code, so it is dropped without asking KindOfHook.
    const auto kind =
        wParam <= 0xFFFFFFFFu ? gameaccess::KindOfHook(static_cast<std::uint32_t>(wParam)) : std::nullopt;
    if (!kind) {
        ++m_dropped;
        return std::nullopt;
    }
    const auto code = static_cast<MaHook>(wParam);
    switch (*kind) {
        case HookKind::Argument:
            m_args.emplace_back(static_cast<std::uint32_t>(code), value);
            return std::nullopt;
        case HookKind::Text:
            if (code == MaHook::TextStart) {
                m_text.clear();
                return std::nullopt;
            }
            // A text post packs the byte index in the high 16 bits and the byte in the low 16. For
            // example, 0x00030041 stores byte 0x41 at index 3 and zero-fills the text up to 4
            // bytes first. A negative value, or a low half above 0xFF, is malformed.
            if (value < 0 || (value & 0xFFFF) > 0xFF) {
                ++m_dropped;
                return std::nullopt;
            }
            {
                const auto index = static_cast<std::size_t>(value >> 16);
                if (m_text.size() <= index) {
                    m_text.resize(index + 1, '\0');
                }
                m_text[index] = static_cast<char>(value & 0xFF);
            }
            return std::nullopt;
        case HookKind::Direct:
        case HookKind::Call:
            break;
    }
    HookCall call;
    call.code = code;
    call.value = value;
    if (*kind == HookKind::Call) {
        const auto routine = gameaccess::RoutineOfHook(code, m_table);
        // A call whose lParam is not this edition's routine address also discards the pending
        // arguments, so they cannot attach to the next command.
        if (!routine || static_cast<std::uint32_t>(value) != routine->address) {
            ++m_dropped;
            m_args.clear();
            return std::nullopt;
        }
        call.routine = std::string(routine->name);
    }
    // Direct commands take the arguments too. Only the script code consumes the text, so text
    // gathered before another command stays for a later script unless a TextStart clears it.
    call.args = std::move(m_args);
    m_args.clear();
    if (code == MaHook::CallChayScript) {
        call.text = std::move(m_text);
        m_text.clear();
    }
    return call;
}

}  // namespace sim
