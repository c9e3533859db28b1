// What the fuzz targets share: a check that stops the run with a message, Save files held in
// memory, and a simulated game process whose every byte comes from the fuzz input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/process_memory.h"

// A property the target states: when it does not hold, the input is a finding.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace fuzzing {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The Save tree in memory: paths compared as given (the loaders and savers spell them alike).
class MemoryFileStore final : public platform::FileStore {
  public:
    std::optional<std::string> ReadFile(std::string_view path) override {
        const auto it = m_files.find(std::string(path));
        return it == m_files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool WriteFile(std::string_view path, std::string_view bytes) override {
        if (!platform::SplitStorePath(path)) {
            return false;
        }
        m_files[std::string(path)] = std::string(bytes);
        return true;
    }
    bool CreateFolder(std::string_view) override { return true; }

  private:
    std::map<std::string, std::string> m_files;
};

// A game process whose memory is the fuzz input, repeated over the whole 32-bit space: the byte
// at address a is image[a % size]. The lowest 64 KiB cannot be read, as on Windows, so chains
// that lead there fail their reads. Writes are refused.
class InputProcessMemory final : public platform::ProcessMemory {
  public:
    static constexpr std::uint64_t kUnreadableBelow = 0x10000;
    static constexpr platform::ProcessId kProcess = 4242;

    explicit InputProcessMemory(std::string_view image) : m_image(image) {}

    platform::ProcessHandle Open(platform::ProcessId process, std::uint32_t) override {
        return process == kProcess ? platform::ProcessHandle{1} : platform::ProcessHandle{};
    }
    std::size_t Read(platform::ProcessHandle handle,
                     platform::RemoteAddress address,
                     std::span<std::uint8_t> out) override {
        ++reads;
        if (!handle || m_image.empty() || address < kUnreadableBelow ||
            address + out.size() > 0x100000000ULL) {
            return 0;
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = static_cast<std::uint8_t>(m_image[(address + i) % m_image.size()]);
        }
        return out.size();
    }
    std::size_t Write(platform::ProcessHandle,
                      platform::RemoteAddress,
                      std::span<const std::uint8_t>) override {
        return 0;
    }
    bool Terminate(platform::ProcessHandle, std::uint32_t) override { return false; }
    void Close(platform::ProcessHandle) override {}

    std::uint64_t reads = 0;

  private:
    std::string_view m_image;
};

}  // namespace fuzzing
