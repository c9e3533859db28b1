// A read cache for the game's memory, one tick at a time. The readers fetch a few bytes at a time
// from the same few pages (the object table, each object's block), and every read through the
// platform is a system call (a server round trip under Wine): the count of reads sets the cost.
// Inside a tick the cache fetches each 4 KB page once, page-aligned so that a fetch never spans
// into an uncommitted page, and answers the field reads from it. Outside a tick every read goes
// straight through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/platform.h"

namespace gameaccess {

class ReadCache {
  public:
    static constexpr std::uint64_t kPageSize = 4096;

    struct Counters {
        std::uint64_t fieldReads = 0;  // reads the readers asked for inside a tick
        std::uint64_t pageReads = 0;   // page reads sent through in their place
        std::uint64_t pages = 0;       // distinct pages each tick touched, summed over the ticks
    };

    ReadCache();
    ReadCache(const ReadCache&) = delete;
    ReadCache& operator=(const ReadCache&) = delete;

    // The services of `base` with its memory, timers and value writer served through this cache,
    // the others as they are. A service this cache already serves stays as it is, so a bundle may
    // be served again after one service in it was replaced.
    platform::Platform Serve(const platform::Platform& base);

    // Off: every read goes straight through, as with no cache (for side-by-side comparisons).
    void SetEnabled(bool on);
    bool Enabled() const { return m_enabled; }

    // One tick or routine call. It starts with nothing cached and ends by forgetting what it read;
    // a tick inside another (a Delay runs the timers) leaves the outer one with nothing cached.
    class Scope {
      public:
        explicit Scope(ReadCache* cache);  // null: nothing is cached
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ReadCache* m_cache;
    };

    // While events are pumped (a Delay, a message box) the game goes on and other ticks run: reads
    // go straight through, and what was cached before is forgotten on both sides.
    class Pumping {
      public:
        explicit Pumping(ReadCache* cache);
        ~Pumping();
        Pumping(const Pumping&) = delete;
        Pumping& operator=(const Pumping&) = delete;

      private:
        ReadCache* m_cache;
        int m_depth = 0;
    };

    // Forgets every page read.
    void Drop();
    // Forgets the pages that hold [address, address + size), whichever handle read them: a write
    // changes those bytes only, and the game answers it on its own time, not within our tick.
    void Forget(platform::RemoteAddress address, std::size_t size);

    const Counters& Stats() const { return m_stats; }
    void ResetStats() { m_stats = {}; }

  private:
    using Page = std::vector<std::uint8_t>;
    struct Key {
        std::uint64_t handle = 0;
        std::uint64_t page = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return std::hash<std::uint64_t>()(k.handle * 0x9E3779B97F4A7C15ULL ^ k.page);
        }
    };

    class Memory final : public platform::ProcessMemory {
      public:
        explicit Memory(ReadCache& cache) : m_cache(cache) {}
        platform::ProcessHandle Open(platform::ProcessId process, std::uint32_t access) override;
        std::size_t Read(platform::ProcessHandle handle,
                         platform::RemoteAddress address,
                         std::span<std::uint8_t> out) override;
        std::size_t Write(platform::ProcessHandle handle,
                          platform::RemoteAddress address,
                          std::span<const std::uint8_t> bytes) override;
        bool Terminate(platform::ProcessHandle handle, std::uint32_t exitCode) override;
        void Close(platform::ProcessHandle handle) override;

      private:
        ReadCache& m_cache;
    };

    class Timers final : public platform::Timers {
      public:
        explicit Timers(ReadCache& cache) : m_cache(cache) {}
        platform::TimerId StartTimer(std::chrono::milliseconds interval,
                                     std::function<void()> callback) override;
        void StopTimer(platform::TimerId id) override;
        std::uint32_t TickCount() override;
        void Delay(std::chrono::milliseconds duration) override;

      private:
        ReadCache& m_cache;
    };

    class ValueWriter final : public platform::ValueWriter {
      public:
        explicit ValueWriter(ReadCache& cache) : m_cache(cache) {}
        void WriteMem(platform::WindowId window, std::uint32_t address, std::uint32_t value) override;

      private:
        ReadCache& m_cache;
    };

    bool Active() const { return m_enabled && m_depth > 0; }
    // The cached page, read on first use; null when the page cannot be read.
    const Page* Fetch(platform::ProcessHandle handle, std::uint64_t page);
    const Page* FetchNew(const Key& key);
    std::size_t Read(platform::ProcessHandle handle,
                     platform::RemoteAddress address,
                     std::span<std::uint8_t> out);

    Memory m_memory{*this};
    Timers m_timers{*this};
    ValueWriter m_writer{*this};
    platform::ProcessMemory* m_innerMemory = nullptr;
    platform::Timers* m_innerTimers = nullptr;
    platform::ValueWriter* m_innerWriter = nullptr;

    // A page that could not be read stays here as null, so the reads that need it fail at once.
    std::unordered_map<Key, std::unique_ptr<Page>, KeyHash> m_pages;
    std::vector<std::uint64_t> m_handles;        // the handles the cached pages were read through
    std::unordered_set<Key, KeyHash> m_touched;  // this tick's pages, kept across a Drop
    std::vector<std::unique_ptr<Page>> m_spare;  // page buffers kept for the next tick
    // The pages read lately, by a few bits of their number: most reads find theirs here.
    struct Recent {
        Key key;
        const Page* page = nullptr;
    };
    static constexpr std::size_t kRecent = 64;
    std::array<Recent, kRecent> m_recent{};
    Counters m_stats;
    int m_depth = 0;
    bool m_enabled = true;
};

}  // namespace gameaccess
