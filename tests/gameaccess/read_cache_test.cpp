/*
 * Tests a read cache that wraps a platform's process memory, timers and value writer. Inside a
 * ReadCache::Scope (a tick), reads are served from whole pages fetched once, and the tests count
 * the desktop's real reads to check this. The fixture starts one game process and window on a
 * simulated desktop and serves the desktop's platform through the cache, with its own value
 * writer. It then opens the game process through the served services and maps two pages with an
 * unmapped gap after them. Each test checks one rule: that cached results equal direct ones, that
 * unreadable pages fail reads, when reads go straight through, what drops cached pages, and what
 * serving again wraps.
 */
#include "gameaccess/read_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "gameaccess/read_process.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_value_writer.h"

namespace {

using gameaccess::ReadCache;
using namespace std::chrono_literals;

class ReadCacheTest : public testing::Test {
  public:  // the table of changes below reaches in
    // writer is built from desk in the initialiser list, which works because desk is declared
    // before writer and is therefore constructed first.
    ReadCacheTest() : writer(desk) {
        pid = desk.StartProcess("so2game.exe");
        window = desk.CreateWindow(pid, "UJGAME_SANOL", "Hero");
        // The desktop's own services, with the value writer swapped for the simulated one before
        // serving, so the served writer wraps it.
        auto base = desk.AsPlatform();
        base.valueWriter = &writer;
        served = cache.Serve(base);
        // The handle is opened through the served windows and memory, so every later read made
        // with it can go through the cache.
        handle = gameaccess::OpenGameProcess(*served.windows, *served.memory, window);
        // Everything from 0x502000 upward stays unmapped, so any read that reaches 0x502000 must
        // fail.
        mem().Map(0x500000, 0x2000);  // two pages, then a gap at 0x502000
    }
    platform::sim::SimMemory& mem() { return desk.Memory(pid); }
    platform::ProcessMemory& memory() { return *served.memory; }
    // Goes through the served memory, so it is cached only while a Scope is open and caching is
    // on.
    std::int32_t Long(std::uint32_t address) { return gameaccess::ReadLong(memory(), handle, address); }
    // Counts only reads that reached the simulated desktop, so it measures what the cache could
    // not serve.
    std::uint64_t Reads() const { return desk.Traffic().reads; }

    platform::sim::SimDesktop desk;
    platform::sim::SimValueWriter writer;
    ReadCache cache;
    platform::Platform served;
    platform::ProcessId pid = 0;
    platform::WindowId window;
    platform::ProcessHandle handle;
};

TEST_F(ReadCacheTest, ATickReadsEachPageOnceAndGetsWhatDirectReadsGet) {
    mem().Put32(0x500010, 0x80000000u);
    mem().Put16(0x500FFF, 0xBEEF);  // across the page boundary
    mem().PutBytes(0x500F80, std::string(200, 'n'));
    mem().Put8(0x501004, 0xC8);
    // All the reads run inside one Scope, so they share a single tick and a single set of cached
    // pages.
    const auto cached = [&](auto read) {
        const ReadCache::Scope tick(&cache);
        return read(memory());
    };
    const auto reads = [&](platform::ProcessMemory& m) {
        return std::to_string(gameaccess::ReadLong(m, handle, 0x500010)) + "," +
               std::to_string(gameaccess::ReadInteger(m, handle, 0x500FFF)) + "," +
               gameaccess::ReadString(m, handle, 0x500F80, 256) + "," +
               std::to_string(gameaccess::ReadByte(m, handle, 0x501004)) + "," +
               std::to_string(gameaccess::ReadLong(m, handle, 0x501FFE)) + "," +  // into the gap
               std::to_string(gameaccess::ReadLong(m, handle, 0x501FFC)) + "," +  // the page's last Long
               std::to_string(gameaccess::ReadLong(m, handle, 0x500014));
    };
    // The expected text comes from reading the desktop directly, with no cache involved.
    const std::string expected = reads(desk);
    desk.ResetTraffic();
    EXPECT_EQ(cached(reads), expected);
    EXPECT_EQ(Reads(), 3u);  // the two pages, and the gap once
    // The seven calls in reads are served from three page reads: 0x500000, 0x501000, and the
    // missing page at 0x502000 that ReadLong at 0x501FFE needs. pages also counts that missing
    // page.
    EXPECT_EQ(cache.Stats().fieldReads, 7u);
    EXPECT_EQ(cache.Stats().pageReads, 3u);
    EXPECT_EQ(cache.Stats().pages, 3u);
}

TEST_F(ReadCacheTest, AnUnreadablePageFailsTheReadsThatNeedItInsteadOfGivingZeros) {
    mem().Put32(0x501FFC, 77);
    const ReadCache::Scope tick(&cache);
    std::uint8_t out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(memory().Read(handle, 0x501FFC, out), 0u);  // half in the gap
    EXPECT_EQ(out[0], 9);                                 // untouched
    // Starts inside the gap, so no byte of it can be served.
    EXPECT_EQ(memory().Read(handle, 0x502000, std::span(out, 4)), 0u);
    // 0x501FFC plus 4 ends exactly at the page end, so this read succeeds even though the 8-byte
    // read at the same address failed.
    EXPECT_EQ(Long(0x501FFC), 77);
    // A default handle reads nothing, even with the cache active.
    EXPECT_EQ(gameaccess::ReadLong(memory(), platform::ProcessHandle{}, 0x500000), 0);
    EXPECT_EQ(memory().Read(handle, ~std::uint64_t{0} - 1, out), 0u);  // past the top
}

TEST_F(ReadCacheTest, ReadsGoStraightThroughOutsideATickOrWhenOff) {
    mem().Put32(0x500000, 5);
    // No Scope is open yet, so each Long is a real read.
    Long(0x500000);
    Long(0x500004);
    EXPECT_EQ(Reads(), 2u);
    // While the cache is disabled, even reads inside a Scope go to the desktop, and fieldReads
    // stays 0.
    cache.SetEnabled(false);
    {
        const ReadCache::Scope tick(&cache);
        Long(0x500000);
        Long(0x500004);
    }
    EXPECT_EQ(Reads(), 4u);
    EXPECT_EQ(cache.Stats().fieldReads, 0u);
    const ReadCache::Scope none(nullptr);  // a roster without a cache
    // A Scope with no cache changes nothing, so this read is also a real one.
    Long(0x500000);
    EXPECT_EQ(Reads(), 5u);
}

// Each case first caches the page holding 0x500000 by reading 1 there. It then changes the value
// to 2 without going through the cache's read path. Reading 2 afterwards shows that this kind of
// change drops the cached page.
TEST_F(ReadCacheTest, WhatChangesTheGameOrPumpsEventsIsSeenByTheNextRead) {
    struct Case {
        const char* name;
        std::function<void(ReadCacheTest&)> change;  // leaves 2 at 0x500000
    };
    const Case cases[] = {
        {"a write through the memory",
         [](ReadCacheTest& t) {
             const std::uint8_t two[4] = {2, 0, 0, 0};
             t.memory().Write(t.handle, 0x500000, two);
         }},
        {"a written string",
         [](ReadCacheTest& t) { gameaccess::WriteString(t.memory(), t.handle, 0x500000, "\x02"); }},
        {"a value write", [](ReadCacheTest& t) { t.served.valueWriter->WriteMem(t.window, 0x500000, 2); }},
        {"the game during a Delay",
         [](ReadCacheTest& t) {
             // The timer fires 10 ms into the 20 ms Delay made through the served timers, so the
             // game changes while the cache is waiting. The timer is stopped so that it cannot
             // fire in later cases.
             const auto timer = t.desk.StartTimer(10ms, [&t] { t.mem().Put32(0x500000, 2); });
             t.served.timers->Delay(20ms);
             t.desk.StopTimer(timer);
         }},
        {"the game while a message box is up",
         [](ReadCacheTest& t) {
             // The value changes while Pumping is alive, and the read made after Pumping ends must
             // still see the change.
             const ReadCache::Pumping box(&t.cache);
             t.mem().Put32(0x500000, 2);
         }},
        {"the game, then a tick within the tick",
         [](ReadCacheTest& t) {
             t.mem().Put32(0x500000, 2);
             // A nested Scope opened after the change and closed at once is enough for the outer
             // tick's next read to see the new value.
             const ReadCache::Scope inner(&t.cache);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mem().Put32(0x500000, 1);
        // Each case opens its own tick, which ends with that loop pass.
        const ReadCache::Scope tick(&cache);
        EXPECT_EQ(Long(0x500000), 1);
        c.change(*this);
        EXPECT_EQ(Long(0x500000), 2);
    }
}

TEST_F(ReadCacheTest, ATickSeesTheGameAsItWasAtItsFirstReadAndTheNextTickAnew) {
    mem().Put32(0x500000, 1);
    {
        const ReadCache::Scope tick(&cache);
        EXPECT_EQ(Long(0x500000), 1);
        mem().Put32(0x500000, 2);  // the game moves on by itself
        // The first read fixed the page for this tick, so the game's own change is not seen yet.
        EXPECT_EQ(Long(0x500000), 1);
        mem().Map(0x502000, 0x1000);
        // The page was found missing earlier in this tick, so mapping it now still reads as 0
        // until the tick ends.
        EXPECT_EQ(Long(0x502000), 0);
    }
    const ReadCache::Scope next(&cache);
    // A new tick reads the page again and sees the game's change.
    EXPECT_EQ(Long(0x500000), 2);
    mem().Put32(0x502000, 3);
    EXPECT_EQ(Long(0x502000), 3);  // a page that was missing is read again
}

TEST_F(ReadCacheTest, WhileEventsArePumpedReadsGoStraightThrough) {
    const ReadCache::Scope tick(&cache);
    // This read fills the cache before the box starts pumping.
    Long(0x500000);
    const ReadCache::Pumping box(&cache);
    desk.ResetTraffic();
    Long(0x500000);
    Long(0x500004);
    // While Pumping is alive, both reads reach the desktop even though their page was already
    // cached.
    EXPECT_EQ(Reads(), 2u);
    {
        const ReadCache::Scope otherTick(&cache);  // a tick run by the box's loop caches for itself
        Long(0x500000);
        Long(0x500004);
    }
    // The inner tick makes one page read that serves both Longs, so the count goes from 2 to 3.
    EXPECT_EQ(Reads(), 3u);
    Long(0x500000);
    // After the inner tick ends, the box is still pumping, so reads go straight through again.
    EXPECT_EQ(Reads(), 4u);
}

TEST_F(ReadCacheTest, AnEndedOrClosedHandleReadsNothingMore) {
    mem().Put32(0x500000, 4);
    {
        const ReadCache::Scope tick(&cache);
        EXPECT_EQ(Long(0x500000), 4);
        // Terminating through the served memory ends the process.
        EXPECT_TRUE(memory().Terminate(handle, 0));
        // The page was cached, but the ended process now reads as 0.
        EXPECT_EQ(Long(0x500000), 0);
    }
    platform::sim::SimDesktop other;
    const auto p = other.StartProcess("so2game.exe");
    other.Memory(p).Put32(0x500000, 6);
    ReadCache second;
    // This second cache wraps another desktop's services as they are, with no value writer swapped
    // in.
    auto& m = *second.Serve(other.AsPlatform()).memory;
    const auto h = m.Open(p, platform::kProcessAllAccess);
    const ReadCache::Scope tick(&second);
    EXPECT_EQ(gameaccess::ReadLong(m, h, 0x500000), 6);
    m.Close(h);
    // Closing the handle through the cache makes the next read in the same tick give 0, although
    // the page was read before.
    EXPECT_EQ(gameaccess::ReadLong(m, h, 0x500000), 0);
}

TEST_F(ReadCacheTest, ServingAgainWrapsOnlyTheServicesThatWereReplaced) {
    platform::sim::SimValueWriter another(desk);
    // The bundle holds services already served by the cache, with only the value writer replaced.
    auto bundle = served;
    bundle.valueWriter = &another;
    const auto again = cache.Serve(bundle);
    EXPECT_EQ(again.memory, served.memory);
    EXPECT_EQ(again.timers, served.timers);
    // The served writer pointer is unchanged, and the writes below reach another, not writer, so
    // the cache keeps one writer wrapper and points it at the replacement.
    EXPECT_EQ(again.valueWriter, served.valueWriter);
    mem().Put32(0x500000, 1);
    const ReadCache::Scope tick(&cache);
    EXPECT_EQ(Long(0x500000), 1);
    again.valueWriter->WriteMem(window, 0x500000, 2);
    EXPECT_EQ(another.Writes().size(), 1u);
    EXPECT_TRUE(writer.Writes().empty());
    // A write through the re-served writer still drops the cached page.
    EXPECT_EQ(Long(0x500000), 2);
    desk.ResetTraffic();
    Long(0x500004);
    EXPECT_EQ(Reads(), 0u);  // one cache, not two stacked
}

}  // namespace
