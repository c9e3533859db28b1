/*
 * Builds the fixed-width integer readers and the string reader on one ProcessMemory::Read each,
 * and the string writer on one Write. ReadLittleEndian assembles 1, 2 or 4 bytes low byte first
 * and turns a short read into 0; ReadLong, ReadByte and ReadInteger differ only in width and in
 * how the value is then taken. No failure is reported, so a caller cannot tell a 0 stored in the
 * game from a failed read.
 */
#include "gameaccess/read_process.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace gameaccess {

namespace {

// width must be at most 4, the size of the local buffer; the bytes count only when all of them
// were read. Example: bytes 34 12 with width 2 give 0x1234.
std::uint32_t ReadLittleEndian(platform::ProcessMemory& memory,
                               platform::ProcessHandle process,
                               GameAddress address,
                               std::size_t width) {
    std::array<std::uint8_t, 4> bytes{};
    if (memory.Read(process, address, std::span<std::uint8_t>(bytes.data(), width)) != width) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

}  // namespace

platform::ProcessHandle OpenGameProcess(platform::WindowServices& windows,
                                        platform::ProcessMemory& memory,
                                        platform::WindowId window) {
    const platform::ProcessId pid = windows.WindowProcessId(window);
    // A window without a process id gives the default handle without calling Open.
    if (pid == 0) {
        return {};
    }
    return memory.Open(pid, platform::kProcessAllAccess);
}

std::int32_t ReadLong(platform::ProcessMemory& memory, platform::ProcessHandle process, GameAddress address) {
    // The 32 bits are taken as signed before the absolute value, so bytes FF FF FF FF read as -1
    // and give 1.
    const auto value = static_cast<std::int32_t>(ReadLittleEndian(memory, process, address, 4));
    if (value == std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return value < 0 ? -value : value;
}

std::int32_t ReadByte(platform::ProcessMemory& memory, platform::ProcessHandle process, GameAddress address) {
    return static_cast<std::int32_t>(ReadLittleEndian(memory, process, address, 1));
}

std::int32_t ReadInteger(platform::ProcessMemory& memory,
                         platform::ProcessHandle process,
                         GameAddress address) {
    return static_cast<std::int32_t>(ReadLittleEndian(memory, process, address, 2));
}

core::GameText ReadString(platform::ProcessMemory& memory,
                          platform::ProcessHandle process,
                          GameAddress address,
                          std::size_t length) {
    std::array<std::uint8_t, kReadStringBuffer> buffer{};
    // A length of 0 returns an empty text without any read.
    const std::size_t wanted = std::min(length, kReadStringBuffer);
    if (wanted == 0) {
        return {};
    }
    // A short read keeps the bytes that arrived; when none of them is zero, all of them are kept.
    const std::size_t count = memory.Read(process, address, std::span<std::uint8_t>(buffer.data(), wanted));
    if (count == 0) {
        return {};
    }
    core::GameText text(reinterpret_cast<const char*>(buffer.data()), count);
    if (const auto nul = text.find('\0'); nul != core::GameText::npos) {
        text.resize(nul);
    }
    return text;
}

void WriteString(platform::ProcessMemory& memory,
                 platform::ProcessHandle process,
                 GameAddress address,
                 std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    // The count the write reports is not checked.
    memory.Write(process, address, bytes);
}

}  // namespace gameaccess
