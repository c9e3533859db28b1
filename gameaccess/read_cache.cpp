/*
 * Wraps a platform's process memory, timers and value writer so that, while a Scope is open and
 * the cache is enabled, field reads are answered from whole 4 KB pages fetched once per handle and
 * page number. Serve records the inner services and hands out the wrappers. Read splits a request
 * into page numbers; Fetch looks first in a 64-slot recent table, then in m_pages, then reads the
 * page through FetchNew. Writes through either wrapper call Forget on the bytes they touched,
 * while Terminate, Close, Scope boundaries and Pumping call Drop.
 */
#include "gameaccess/read_cache.h"

#include <algorithm>
#include <utility>

namespace gameaccess {

ReadCache::ReadCache() = default;

// An incoming service that is already one of this cache's own wrappers keeps the inner one
// recorded before, so serving a served bundle never makes a wrapper call itself. A null service in
// base makes both the inner and the served one null.
platform::Platform ReadCache::Serve(const platform::Platform& base) {
    if (base.memory != &m_memory) {
        m_innerMemory = base.memory;
    }
    if (base.timers != &m_timers) {
        m_innerTimers = base.timers;
    }
    if (base.valueWriter != &m_writer) {
        m_innerWriter = base.valueWriter;
    }
    // Pages cached through the previous inner services must not answer reads made through the new
    // ones.
    Drop();
    platform::Platform served = base;
    served.memory = m_innerMemory != nullptr ? &m_memory : nullptr;
    served.timers = m_innerTimers != nullptr ? &m_timers : nullptr;
    served.valueWriter = m_innerWriter != nullptr ? &m_writer : nullptr;
    return served;
}

void ReadCache::SetEnabled(bool on) {
    m_enabled = on;
    Drop();
}

// Opening a tick drops any pages and clears the per-tick page set, so Stats().pages counts each
// page once per tick; an inner Scope thus also empties the outer tick's pages.
ReadCache::Scope::Scope(ReadCache* cache) : m_cache(cache) {
    if (m_cache != nullptr) {
        ++m_cache->m_depth;
        m_cache->Drop();
        m_cache->m_touched.clear();
    }
}

// Dropping comes before lowering the depth; once the last Scope closes, the depth is 0 and reads
// go straight through.
ReadCache::Scope::~Scope() {
    if (m_cache != nullptr) {
        m_cache->Drop();
        --m_cache->m_depth;
    }
}

// Saves the depth and sets it to 0, so Active() is false while events are pumped; a Scope opened
// by a timer inside counts up from 0 and returns it to 0 on close. The destructor restores the
// saved depth after dropping whatever the inner ticks read.
ReadCache::Pumping::Pumping(ReadCache* cache) : m_cache(cache) {
    if (m_cache != nullptr) {
        m_cache->Drop();
        m_depth = std::exchange(m_cache->m_depth, 0);
    }
}

ReadCache::Pumping::~Pumping() {
    if (m_cache != nullptr) {
        m_cache->Drop();
        m_cache->m_depth = m_depth;
    }
}

// The recent table is cleared first, because its pointers would otherwise point into buffers now
// moved to m_spare. Buffers are kept for reuse instead of being freed; null entries of unreadable
// pages are simply erased. m_touched is left alone, so a tick's page count survives a Drop inside
// it.
void ReadCache::Drop() {
    m_recent.fill({});
    for (auto& [key, page] : m_pages) {
        if (page) {
            m_spare.push_back(std::move(page));
        }
    }
    m_pages.clear();
    m_handles.clear();
}

void ReadCache::Forget(platform::RemoteAddress address, std::size_t size) {
    if (m_pages.empty() || size == 0) {
        return;
    }
    // The whole recent table is cleared because any slot may point at a buffer erased below.
    m_recent.fill({});
    const std::uint64_t first = address / kPageSize;
    const platform::RemoteAddress end = address + (size - 1);
    // When the range runs past the top of the address space, end wraps below address and the last
    // page is taken from the largest 64-bit value. Example: address 4094, size 4 gives end 4097,
    // pages 0 and 1.
    const std::uint64_t last = (end < address ? ~std::uint64_t{0} : end) / kPageSize;
    // Every handle seen since the last Drop is tried. Null entries of unreadable pages are erased
    // too, so such a page is read again on its next use.
    for (const auto handle : m_handles) {
        for (std::uint64_t p = first; p <= last; ++p) {
            const auto it = m_pages.find(Key{handle, p});
            if (it == m_pages.end()) {
                continue;
            }
            if (it->second) {
                m_spare.push_back(std::move(it->second));
            }
            m_pages.erase(it);
        }
    }
}

const ReadCache::Page* ReadCache::Fetch(platform::ProcessHandle handle, std::uint64_t page) {
    const Key key{handle.value, page};
    // A direct-mapped slot: the page number mixed with the handle value shifted right by 2. A slot
    // holding another key is overwritten on the next successful fetch; null results are never
    // stored, so a hit always holds a readable page.
    Recent& recent = m_recent[(page ^ (handle.value >> 2)) % kRecent];
    if (recent.page != nullptr && recent.key == key) {
        return recent.page;
    }
    const auto it = m_pages.find(key);
    // An entry present with a null page, one known to be unreadable, returns null without a new
    // read.
    const Page* found = it != m_pages.end() ? it->second.get() : FetchNew(key);
    if (found != nullptr) {
        recent = {key, found};
    }
    return found;
}

const ReadCache::Page* ReadCache::FetchNew(const Key& key) {
    std::unique_ptr<Page> buffer;
    if (m_spare.empty()) {
        buffer = std::make_unique<Page>(kPageSize);
    } else {
        buffer = std::move(m_spare.back());
        m_spare.pop_back();
    }
    ++m_stats.pageReads;
    if (std::find(m_handles.begin(), m_handles.end(), key.handle) == m_handles.end()) {
        m_handles.push_back(key.handle);
    }
    // m_touched counts a page once per tick even when Forget or Drop makes it be read again, while
    // pageReads counts every read sent.
    if (m_touched.insert(key).second) {
        ++m_stats.pages;
    }
    // The read starts at a page boundary and counts only when it fills all 4096 bytes; a partial
    // read is treated as a failure.
    const bool read =
        m_innerMemory->Read(platform::ProcessHandle{key.handle}, key.page * kPageSize, *buffer) == kPageSize;
    if (!read) {
        // Never zeros in place of a page that is not there: the reads that need it fail.
        m_spare.push_back(std::move(buffer));
        m_pages.emplace(key, nullptr);
        return nullptr;
    }
    return m_pages.emplace(key, std::move(buffer)).first->second.get();
}

std::size_t ReadCache::Read(platform::ProcessHandle handle,
                            platform::RemoteAddress address,
                            std::span<std::uint8_t> out) {
    if (m_innerMemory == nullptr) {
        return 0;
    }
    // Outside a tick, with the cache off, or for an empty span, the inner memory answers directly
    // and nothing is counted.
    if (!Active() || out.empty()) {
        return m_innerMemory->Read(handle, address, out);
    }
    ++m_stats.fieldReads;
    // last is the address of the final byte; when it wraps below address, the request crosses the
    // end of the address space.
    const platform::RemoteAddress last = address + (out.size() - 1);
    if (last < address) {
        return 0;  // past the top of the address space
    }
    const std::uint64_t first = address / kPageSize;
    const std::uint64_t final = last / kPageSize;
    if (first == final) {
        const Page* page = Fetch(handle, first);
        if (page == nullptr) {
            return 0;
        }
        std::copy_n(page->begin() + static_cast<std::ptrdiff_t>(address % kPageSize), out.size(),
                    out.begin());
        return out.size();
    }
    // All or nothing: every page is there before a byte is copied.
    for (std::uint64_t p = first; p <= final; ++p) {
        if (Fetch(handle, p) == nullptr) {
            return 0;
        }
    }
    std::size_t done = 0;
    // The first pass stored every page in m_pages, so Fetch cannot return null here. Example:
    // address 4090, 10 bytes: page 0 gives 6 bytes from offset 4090, page 1 gives 4 bytes from
    // offset 0.
    for (std::uint64_t p = first; p <= final; ++p) {
        const Page& page = *Fetch(handle, p);
        const std::size_t offset = p == first ? static_cast<std::size_t>(address % kPageSize) : 0;
        const std::size_t n = std::min<std::size_t>(out.size() - done, kPageSize - offset);
        std::copy_n(page.begin() + static_cast<std::ptrdiff_t>(offset), n,
                    out.begin() + static_cast<std::ptrdiff_t>(done));
        done += n;
    }
    return out.size();
}

// --- the served process memory: reads through the cache; a write forgets what it changed, and
// whatever ends a handle forgets everything ---

platform::ProcessHandle ReadCache::Memory::Open(platform::ProcessId process, std::uint32_t access) {
    return m_cache.m_innerMemory->Open(process, access);
}

std::size_t ReadCache::Memory::Read(platform::ProcessHandle handle,
                                    platform::RemoteAddress address,
                                    std::span<std::uint8_t> out) {
    return m_cache.Read(handle, address, out);
}

std::size_t ReadCache::Memory::Write(platform::ProcessHandle handle,
                                     platform::RemoteAddress address,
                                     std::span<const std::uint8_t> bytes) {
    // The range is forgotten whatever count the inner write reports, since a partial write may
    // still have changed some of those bytes.
    const std::size_t written = m_cache.m_innerMemory->Write(handle, address, bytes);
    m_cache.Forget(address, bytes.size());
    return written;
}

bool ReadCache::Memory::Terminate(platform::ProcessHandle handle, std::uint32_t exitCode) {
    const bool ended = m_cache.m_innerMemory->Terminate(handle, exitCode);
    // Every cached page is dropped, not only the pages read through this handle.
    m_cache.Drop();
    return ended;
}

void ReadCache::Memory::Close(platform::ProcessHandle handle) {
    // The system may hand the same value to the next process opened.
    m_cache.m_innerMemory->Close(handle);
    m_cache.Drop();
}

// --- the served timers: a Delay pumps events ---

platform::TimerId ReadCache::Timers::StartTimer(std::chrono::milliseconds interval,
                                                std::function<void()> callback) {
    return m_cache.m_innerTimers->StartTimer(interval, std::move(callback));
}

void ReadCache::Timers::StopTimer(platform::TimerId id) {
    m_cache.m_innerTimers->StopTimer(id);
}

std::uint32_t ReadCache::Timers::TickCount() {
    return m_cache.m_innerTimers->TickCount();
}

void ReadCache::Timers::Delay(std::chrono::milliseconds duration) {
    // While the inner Delay runs other ticks, reads go straight through, and neither side keeps
    // pages the other may have outdated.
    const Pumping pumping(&m_cache);
    m_cache.m_innerTimers->Delay(duration);
}

// --- the served value writer: it reaches the game through its own door ---

void ReadCache::ValueWriter::WriteMem(platform::WindowId window, std::uint32_t address, std::uint32_t value) {
    m_cache.m_innerWriter->WriteMem(window, address, value);
    // Forget works on addresses under every handle, so this write through a window clears the
    // pages of those 4 bytes whichever handle read them.
    m_cache.Forget(address, 4);
}

}  // namespace gameaccess
