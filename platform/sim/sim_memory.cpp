/*
 * Backs SimMemory with an ordered map from page number to a heap-held 4096-byte page, so only the
 * touched ranges cost memory and the gaps between them stay unmapped. Map adds missing zero-filled
 * pages and leaves the bytes of existing ones alone, while Unmap drops whole pages. Read and Write
 * first ask IsMapped about the whole range and only then copy page by page, so a refused call
 * changes nothing. The Put helpers map before they write, so a fixture can place a value anywhere,
 * and the Get helpers give 0 for unmapped bytes.
 */
#include "platform/sim/sim_memory.h"

#include <algorithm>

namespace platform::sim {

void SimMemory::Map(RemoteAddress address, std::uint64_t size) {
    if (size == 0) {
        return;
    }
    // The range covers pages first through last. For example, address 0x0FFE with size 4 ends at
    // 0x1001, so it touches pages 0 and 1.
    const std::uint64_t first = address / kPageSize;
    const std::uint64_t last = (address + size - 1) / kPageSize;
    for (std::uint64_t p = first; p <= last; ++p) {
        // operator[] inserts an empty slot for a new page number, which is then filled. A page
        // that is already mapped keeps its contents.
        auto& page = m_pages[p];
        if (!page) {
            page = std::make_unique<Page>();
            page->fill(0);
        }
    }
}

void SimMemory::Unmap(RemoteAddress address, std::uint64_t size) {
    if (size == 0) {
        return;
    }
    const std::uint64_t first = address / kPageSize;
    const std::uint64_t last = (address + size - 1) / kPageSize;
    // This removes every key in [first, last]. A page that only partly overlaps the range goes
    // entirely, including its bytes outside the range.
    m_pages.erase(m_pages.lower_bound(first), m_pages.upper_bound(last));
}

bool SimMemory::IsMapped(RemoteAddress address, std::uint64_t size) const {
    if (size == 0) {
        return true;
    }
    // For example, address 0xFFFFFFFFFFFFFFF0 with size 0x20 sums to 0x10, which is below the
    // address.
    if (address + size < address) {
        return false;  // wraps past the top of the address space
    }
    const std::uint64_t first = address / kPageSize;
    const std::uint64_t last = (address + size - 1) / kPageSize;
    // A single hole anywhere in the range refuses the whole range.
    for (std::uint64_t p = first; p <= last; ++p) {
        if (!m_pages.contains(p)) {
            return false;
        }
    }
    return true;
}

bool SimMemory::Read(RemoteAddress address, std::span<std::uint8_t> out) const {
    if (!IsMapped(address, out.size())) {
        return false;
    }
    std::size_t done = 0;
    while (done < out.size()) {
        const RemoteAddress a = address + done;
        // at() cannot throw here because IsMapped has already confirmed every page of the range.
        const auto& page = *m_pages.at(a / kPageSize);
        const std::size_t offset = a % kPageSize;
        // Each chunk stops at the end of its page. Reading 4 bytes at 0x1FFE takes 2 bytes from
        // offset 0xFFE, then 2 bytes from offset 0 of the next page.
        const std::size_t n = std::min<std::size_t>(out.size() - done, kPageSize - offset);
        std::copy_n(page.begin() + static_cast<std::ptrdiff_t>(offset), n,
                    out.begin() + static_cast<std::ptrdiff_t>(done));
        done += n;
    }
    return true;
}

bool SimMemory::Write(RemoteAddress address, std::span<const std::uint8_t> bytes) {
    if (!IsMapped(address, bytes.size())) {
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const RemoteAddress a = address + done;
        auto& page = *m_pages.at(a / kPageSize);
        const std::size_t offset = a % kPageSize;
        const std::size_t n = std::min<std::size_t>(bytes.size() - done, kPageSize - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(done), n,
                    page.begin() + static_cast<std::ptrdiff_t>(offset));
        done += n;
    }
    return true;
}

void SimMemory::Put32(RemoteAddress address, std::uint32_t value) {
    // Bytes are stored low first: 0x11223344 lands as 44 33 22 11.
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value >> 16),
                               static_cast<std::uint8_t>(value >> 24)};
    // Mapping first makes Write's IsMapped check pass, so the write cannot be refused.
    Map(address, 4);
    Write(address, b);
}

void SimMemory::Put16(RemoteAddress address, std::uint16_t value) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    Map(address, 2);
    Write(address, b);
}

void SimMemory::Put8(RemoteAddress address, std::uint8_t value) {
    Map(address, 1);
    Write(address, std::span<const std::uint8_t>(&value, 1));
}

void SimMemory::PutBytes(RemoteAddress address, std::string_view bytes) {
    Map(address, bytes.size());
    Write(address,
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::uint32_t SimMemory::Get32(RemoteAddress address) const {
    std::uint8_t b[4] = {};
    // A refused read returns 0, which looks the same as a stored zero.
    if (!Read(address, b)) {
        return 0;
    }
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t SimMemory::Get16(RemoteAddress address) const {
    std::uint8_t b[2] = {};
    if (!Read(address, b)) {
        return 0;
    }
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint8_t SimMemory::Get8(RemoteAddress address) const {
    std::uint8_t b = 0;
    // The result of Read is ignored: b stays 0 when the byte is unmapped.
    Read(address, std::span<std::uint8_t>(&b, 1));
    return b;
}

}  // namespace platform::sim
