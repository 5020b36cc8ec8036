// The kept tile blocks and records: never handed to two owners at once,
// never lost, shared between threads, and never more kept than the limits
// (run under ThreadSanitizer too).

#include "datastorage/TileMemory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace file_TileMemoryTest {

namespace {

using namespace Orbel::DataStorage;

TEST(TileMemory, BlocksAndRecordsHaveOneOwnerAcrossThreadsAndTheKeptBytesStayBounded)
{
  constexpr int kThreads = 8;
  const std::size_t sizes[] = {4096, 8192, 16384, 32768, 4096 * 3};
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go.load())
        std::this_thread::yield();
      std::vector<std::pair<unsigned char*, std::size_t>> held;
      std::vector<void*> records;
      for (int round = 0; round < 200; ++round) {
        // Take a few blocks of every size, mark them as this thread's,
        // check the marks survive the others' traffic, give them back.
        for (int k = 0; k < 6; ++k) {
          const std::size_t bytes = sizes[std::size_t(k + round + t) % 5];
          unsigned char* b = allocateTileBlock(bytes);
          if (reinterpret_cast<std::uintptr_t>(b) % 64 != 0)
            ++wrong;
          std::memset(b, t + 1, bytes);
          held.emplace_back(b, bytes);
          void* r = allocateTileRecord(sizeof(void*) * 6);
          std::memset(r, t + 1, 48);
          records.push_back(r);
        }
        for (const auto& [b, bytes] : held)
          for (std::size_t i = 0; i < bytes; i += 509)
            if (b[i] != t + 1)
              ++wrong;
        for (void* r : records)
          if (static_cast<unsigned char*>(r)[47] != t + 1)
            ++wrong;
        for (const auto& [b, bytes] : held)
          freeTileBlock(b, bytes);
        for (void* r : records)
          freeTileRecord(r);
        held.clear();
        records.clear();
      }
    });
  go = true;
  for (std::thread& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);

  // More blocks freed than may be kept: the rest go back to the system. (A
  // smaller bound than the machine's, which may be a gigabyte.)
  releaseKeptTileMemory();
  setKeptBlockBytes(std::size_t(16) << 20);
  std::vector<unsigned char*> many;
  const std::size_t count = keptBlockBytes() / 4096 + 1000;
  for (std::size_t i = 0; i < count; ++i)
    many.push_back(allocateTileBlock(4096));
  for (unsigned char* b : many)
    freeTileBlock(b, 4096);
  const KeptTileMemory kept = keptTileMemory();
  EXPECT_LE(kept.blockBytes, keptBlockBytes() + kept.threads * threadBlockBytes);
  setKeptBlockBytes(0);
  EXPECT_LE(kept.records, keptRecords + kept.threads * 128);
}

// Blocks are carved from regions of their own, a run of them on consecutive
// pages; what the shelf cannot keep goes back, and a region none of whose
// blocks is in use or kept any more is given back to the system, also when
// some of its blocks were given back and carved again in between.
TEST(TileMemory, CarvedRegionsGoBackToTheSystemOnceNothingOfThemIsKept)
{
  if (!keepsFreedTileMemory())
    GTEST_SKIP() << "blocks come from the heap in this build";
  releaseKeptTileMemory();
  const std::size_t before = keptTileMemory().slabBytes;
  setKeptBlockBytes(std::size_t(4) << 20);
  for (std::size_t bytes : {std::size_t(4096), std::size_t(32768)}) {
    // 24 MiB: twelve regions, six times what the shelf may keep.
    const std::size_t count = (std::size_t(24) << 20) / bytes;
    std::vector<unsigned char*> blocks;
    std::thread([&] {
      for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(allocateTileBlock(bytes));
    }).join();
    std::size_t consecutive = 0;
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % 4096, 0u) << bytes << " bytes, block " << i;
      if (i > 0)
        consecutive += blocks[i] == blocks[i - 1] + bytes;
    }
    // Regions that earlier work left mapped hand out their holes first
    // (lowest first, scattered): each such block may break a run on both
    // sides. New regions break a run only where one ends.
    const std::size_t holes = 2 * (before / bytes);
    EXPECT_GE(consecutive + holes, count - count / 32) << bytes << " bytes, " << before << " bytes mapped before";
    EXPECT_GE(keptTileMemory().slabBytes, count * bytes) << bytes << " bytes";
    // Every other block back first (the regions stay: half of each is out),
    // taken again, then everything back.
    std::thread([&] {
      for (std::size_t i = 0; i < count; i += 2)
        freeTileBlock(blocks[i], bytes);
    }).join();
    std::thread([&] {
      for (std::size_t i = 0; i < count; i += 2)
        blocks[i] = allocateTileBlock(bytes);
      std::memset(blocks[0], 7, bytes);
    }).join();
    EXPECT_LE(keptTileMemory().slabBytes, before + count * bytes + (std::size_t(2) << 20)) << bytes << " bytes";
    std::thread([&] {
      for (unsigned char* b : blocks)
        freeTileBlock(b, bytes);
    }).join();
    releaseKeptTileMemory();
    EXPECT_LE(keptTileMemory().slabBytes, before) << bytes << " bytes";
  }
  setKeptBlockBytes(0);
}

// An item of one class: a block size, or 0 for a tile record.
void* takeItem(std::size_t bytes)
{
  return bytes ? static_cast<void*>(allocateTileBlock(bytes)) : allocateTileRecord(48);
}

void giveItem(void* item, std::size_t bytes)
{
  if (bytes)
    freeTileBlock(static_cast<unsigned char*>(item), bytes);
  else
    freeTileRecord(item);
}

const std::size_t kClasses[] = {4096, 8192, 16384, 32768, 0};

std::size_t blockBytesOf(const std::map<std::size_t, std::set<void*>>& items)
{
  std::size_t sum = 0;
  for (const auto& [bytes, set] : items)
    sum += bytes * set.size();
  return sum;
}

TEST(TileMemory, BlocksFreedOnOneThreadServeTheNextTilesOfAnother)
{
  if (!keepsFreedTileMemory())
    GTEST_SKIP() << "freed blocks go to the heap in this build";
  releaseKeptTileMemory();
  const KeptTileMemory before = keptTileMemory();
  constexpr int kCount = 300; // several batches of every class
  // kCount items of every class, taken on a thread of their own.
  const auto takeOnAThread = [] {
    std::map<std::size_t, std::set<void*>> taken;
    std::thread([&] {
      for (std::size_t bytes : kClasses)
        for (int i = 0; i < kCount; ++i)
          taken[bytes].insert(takeItem(bytes));
    }).join();
    return taken;
  };
  const std::map<std::size_t, std::set<void*>> made = takeOnAThread();
  // Freed on a second thread, which then ends: nothing of them is lost.
  std::thread([&] {
    for (const auto& [bytes, items] : made)
      for (void* item : items)
        giveItem(item, bytes);
  }).join();
  const KeptTileMemory after = keptTileMemory();
  EXPECT_EQ(after.blockBytes - before.blockBytes, std::size_t(kCount) * (4096 + 8192 + 16384 + 32768));
  EXPECT_EQ(after.records - before.records, std::size_t(kCount));

  // A third thread's tiles get exactly those blocks, none from the heap.
  const std::map<std::size_t, std::set<void*>> again = takeOnAThread();
  for (std::size_t bytes : kClasses)
    EXPECT_EQ(again.at(bytes), made.at(bytes)) << "class of " << bytes << " bytes";
  for (const auto& [bytes, items] : again)
    for (void* item : items)
      giveItem(item, bytes);
}

// Blocks come back from the shelf in address order, whatever order their
// tiles were dropped in: a new channel's tiles then lie in runs of
// neighbouring blocks rather than scattered over the pages of the planes
// before it.
TEST(TileMemory, RecycledBlocksAndRecordsComeBackInAddressOrder)
{
  if (!keepsFreedTileMemory())
    GTEST_SKIP() << "freed blocks go to the heap in this build";
  releaseKeptTileMemory();
  constexpr int kCount = 1024;
  const auto address = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
  for (std::size_t bytes : {std::size_t(4096), std::size_t(0)})
    for (const char* order : {"scrambled", "lowest first", "highest first"}) {
      std::vector<void*> items(kCount);
      std::thread([&] {
        for (void*& item : items)
          item = takeItem(bytes);
      }).join();
      // Dropped on a thread that then ends, so that all of them reach the
      // shelf: scrambled, or in address order either way (a channel handed
      // out in order and dropped tile by tile comes back lowest first).
      std::vector<void*> dropped;
      if (order[0] == 's') {
        for (int i = 0; i < kCount; ++i)
          dropped.push_back(items[std::size_t((i * 389) % kCount)]);
      } else {
        dropped = items;
        std::sort(dropped.begin(), dropped.end(), [&](void* a, void* b) { return address(a) < address(b); });
        if (order[0] == 'h')
          std::reverse(dropped.begin(), dropped.end());
      }
      std::thread([&] {
        for (void* item : dropped)
          giveItem(item, bytes);
      }).join();
      std::vector<void*> again(kCount);
      std::thread([&] {
        for (void*& item : again)
          item = takeItem(bytes);
      }).join();
      int descents = 0;
      for (int i = 1; i < kCount; ++i)
        descents += address(again[std::size_t(i)]) < address(again[std::size_t(i - 1)]);
      // None: the shelf is ordered as a whole before each batch leaves it.
      // Each batch alone in order, with the shelf not, steps back once where
      // one batch ends and the next begins (15 times here); scattered, about
      // half the steps.
      EXPECT_EQ(descents, 0) << "class of " << bytes << " bytes, dropped " << order;
      std::vector<void*> sortedAgain = again, sortedItems = items;
      std::sort(sortedAgain.begin(), sortedAgain.end());
      std::sort(sortedItems.begin(), sortedItems.end());
      EXPECT_EQ(sortedAgain, sortedItems) << "the same items come back, dropped " << order;
      for (void* item : again)
        giveItem(item, bytes);
    }
}

// The shelf's linear-time ordering against a comparison sort, on address
// sets that exercise each pass: short lists, addresses that differ only in
// their low bits, in one 11-bit digit, across the top bits of the address
// space, with repeats, already in either order, and as runs: a few rising
// ones, highest run first (a level's channels dropped in turn), a few whose
// ranges interleave, rising and falling, and more runs than are merged.
TEST(TileMemory, SortHighestFirstMatchesAComparisonSort)
{
  struct Case
  {
    const char* name;
    std::size_t count;
    std::uintptr_t base;
    std::uintptr_t step;  // multiplier of the scrambled index
    std::uintptr_t modulo; // 0: none
  };
  const Case cases[] = {
    {"below the radix threshold", 255, 0x7f0000001000u, 4368, 0},
    {"at the threshold", 256, 0x7f0000001000u, 4368, 0},
    {"tile blocks of a plane", 16512, 0x7f3a00000000u, 4368, 0},
    {"blocks on whole pages", 16512, 0x7f3a00000000u, 4096, 0},
    {"tile records", 9000, 0x7f3a00000040u, 64, 0},
    {"pages across one digit of bits above the shared ones", 5000, 0x7f3a00000000u, std::uintptr_t(4096) * 2047, 0},
    {"low bits only", 1000, 0x10000u, 1, 0},
    {"one digit boundary", 3000, 0x7ff800u, 3, 0},
    {"across the top bits", 5000, 0x1000u, std::uintptr_t(0x0123456789abcdefull), 0},
    {"repeated addresses", 4000, 0x55550000u, 64, 37},
  };
  for (const Case& c : cases) {
    enum Kind
    {
      Scrambled,
      Ascending,
      Descending,
      RisingRunsHighestFirst,
      InterleavedRuns
    };
    struct Order
    {
      const char* name;
      Kind kind;
      std::size_t runs;
    };
    const Order orders[] = {{"scrambled", Scrambled, 1},
                            {"ascending", Ascending, 1},
                            {"descending", Descending, 1},
                            {"7 rising runs, highest first", RisingRunsHighestFirst, 7},
                            {"5 interleaved runs", InterleavedRuns, 5},
                            {"16 interleaved runs", InterleavedRuns, 16},
                            {"17 interleaved runs", InterleavedRuns, 17},
                            {"40 interleaved runs", InterleavedRuns, 40}};
    for (const Order& order : orders) {
      std::vector<void*> items;
      const std::size_t runs = order.runs, per = (c.count + runs - 1) / runs;
      for (std::size_t i = 0; i < c.count; ++i) {
        const std::size_t r = i / per, j = i % per;
        std::size_t k = 0;
        switch (order.kind) {
        case Scrambled: k = (i * 7919) % c.count; break;
        case Ascending: k = i; break;
        case Descending: k = c.count - 1 - i; break;
        // Run r holds the r-th block of indices from the top, lowest first.
        case RisingRunsHighestFirst: k = ((runs - 1 - r) * per + j) % c.count; break;
        // Run r holds every runs-th index from r, the odd runs falling.
        case InterleavedRuns: k = ((r % 2 == 0 ? j : per - 1 - j) * runs + r) % c.count; break;
        }
        const std::uintptr_t offset = c.modulo ? (k % c.modulo) * c.step : k * c.step;
        items.push_back(reinterpret_cast<void*>(c.base + offset));
      }
      std::vector<void*> expected = items;
      std::sort(expected.begin(), expected.end(), [](const void* a, const void* b) {
        return reinterpret_cast<std::uintptr_t>(a) > reinterpret_cast<std::uintptr_t>(b);
      });
      sortHighestFirst(items.data(), items.data() + items.size());
      EXPECT_EQ(items, expected) << c.name << ", " << order.name;
    }
  }
}

// Threads take items, pass them to each other through a shared list and
// free what the others took. Each item carries its taker's mark, checked by
// whoever frees it: an item handed to two owners at once shows the other's
// mark. Once all threads have ended, every distinct item ever taken is kept
// again: none was lost.
TEST(TileMemory, ThreadsTradingItemsLoseNoneAndHandNoneToTwoOwners)
{
  releaseKeptTileMemory();
  const KeptTileMemory before = keptTileMemory();
  constexpr int kThreads = 8;
  struct Passed
  {
    void* item;
    std::size_t bytes;
    std::uint64_t mark;
  };
  std::mutex passing;
  std::vector<Passed> passed;
  std::atomic<int> wrong{0};
  std::vector<std::map<std::size_t, std::set<void*>>> seen(kThreads);
  auto markOf = [](const void* item, std::size_t bytes) {
    std::uint64_t head, tail;
    const std::size_t size = bytes ? bytes : 48;
    std::memcpy(&head, item, 8);
    std::memcpy(&tail, static_cast<const unsigned char*>(item) + size - 8, 8);
    return head == tail ? head : ~std::uint64_t(0);
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      std::uint64_t state = 0x9E3779B97F4A7C15ull * std::uint64_t(t + 1);
      auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
      };
      for (int round = 0; round < 3000; ++round) {
        const std::size_t bytes = kClasses[next() % 5];
        void* item = takeItem(bytes);
        seen[std::size_t(t)][bytes].insert(item);
        const std::uint64_t mark = (std::uint64_t(t) << 32) | std::uint64_t(round);
        std::memcpy(item, &mark, 8);
        std::memcpy(static_cast<unsigned char*>(item) + (bytes ? bytes : 48) - 8, &mark, 8);
        std::vector<Passed> mine;
        {
          std::lock_guard<std::mutex> lock(passing);
          passed.push_back({item, bytes, mark});
          // Free a few of anybody's, fewer while the list is short.
          const std::size_t n = passed.size() > 64 ? 3 : passed.size() > 16 ? 1 : 0;
          for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = std::size_t(next() % passed.size());
            mine.push_back(passed[k]);
            passed[k] = passed.back();
            passed.pop_back();
          }
        }
        for (const Passed& p : mine) {
          if (markOf(p.item, p.bytes) != p.mark)
            ++wrong;
          giveItem(p.item, p.bytes);
        }
      }
    });
  for (std::thread& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);
  for (const Passed& p : passed) {
    EXPECT_EQ(markOf(p.item, p.bytes), p.mark);
    giveItem(p.item, p.bytes);
  }
  if (!keepsFreedTileMemory())
    return;
  std::map<std::size_t, std::set<void*>> all;
  for (const auto& perThread : seen)
    for (const auto& [bytes, set] : perThread)
      all[bytes].insert(set.begin(), set.end());
  const KeptTileMemory after = keptTileMemory();
  EXPECT_EQ(after.blockBytes - before.blockBytes, blockBytesOf(all)); // records count 0 bytes there
  EXPECT_EQ(after.records - before.records, all[0].size());
}

// The bytes of the blocks on the shelf alone: other threads of the test
// program (a pool's, say) may hold blocks of their own beside it.
std::size_t shelvedBytes()
{
  std::size_t bytes = 0;
  for (std::size_t size = 4096; size <= 32768; size *= 2)
    bytes += shelvedTileBlocks(size) * size;
  return bytes;
}

// Whether every page of the block is in memory now (a fresh region's pages
// are not until written).
bool resident(const unsigned char* block, std::size_t bytes)
{
  const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> in((bytes + page - 1) / page);
  if (::mincore(const_cast<unsigned char*>(block), bytes, in.data()) != 0)
    return false;
  return std::all_of(in.begin(), in.end(), [](unsigned char v) { return (v & 1) != 0; });
}

TEST(TileMemory, WarmedBlocksAreResidentServeTheNextTilesAndStayWithinTheShelfsBound)
{
  if (!keepsFreedTileMemory())
    GTEST_SKIP() << "blocks come from the heap in this build";
  struct Row
  {
    const char* name;
    std::size_t bytes, asked, added;
  };
  // An 8 MiB shelf: 2,048 blocks of 4 KiB, 256 of 32 KiB.
  const Row rows[] = {
      {"fewer than the room", 4096, 1000, 1000},
      {"more than the room", 32768, 1000, 256},
      {"a size that is not kept", 4096 * 3, 10, 0},
      {"nothing asked", 8192, 0, 0},
  };
  for (const Row& row : rows) {
    releaseKeptTileMemory();
    setKeptBlockBytes(std::size_t(8) << 20);
    const std::size_t shelved = shelvedTileBlocks(row.bytes);
    EXPECT_EQ(warmTileBlocks(row.bytes, row.asked), row.added) << row.name;
    EXPECT_EQ(shelvedTileBlocks(row.bytes), shelved + row.added) << row.name;
    EXPECT_LE(shelvedBytes(), keptBlockBytes()) << row.name;
    if (row.added < row.asked) {
      EXPECT_EQ(warmTileBlocks(row.bytes, 1), 0u) << row.name << ": a full shelf takes no more";
    }
    if (row.added == 0)
      continue;
    // The next tiles of that size take the warmed blocks: resident, and no
    // region carved for them.
    const std::size_t mapped = keptTileMemory().slabBytes;
    std::vector<unsigned char*> blocks;
    std::thread([&] {
      for (std::size_t i = 0; i < row.added; ++i)
        blocks.push_back(allocateTileBlock(row.bytes));
    }).join();
    EXPECT_EQ(keptTileMemory().slabBytes, mapped) << row.name;
    std::size_t cold = 0;
    for (unsigned char* b : blocks)
      cold += !resident(b, row.bytes);
    EXPECT_EQ(cold, 0u) << row.name;
    std::thread([&] {
      for (unsigned char* b : blocks)
        freeTileBlock(b, row.bytes);
    }).join();
  }
  releaseKeptTileMemory();
  setKeptBlockBytes(0);
}

// Warming beside threads that make and drop tiles: no block reaches two
// owners, and the shelf stays within its bound.
TEST(TileMemory, WarmingBesideTileTrafficHandsNoBlockToTwoOwners)
{
  if (!keepsFreedTileMemory())
    GTEST_SKIP() << "blocks come from the heap in this build";
  releaseKeptTileMemory();
  setKeptBlockBytes(std::size_t(4) << 20);
  std::atomic<int> wrong{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&, t] {
      while (!go.load())
        std::this_thread::yield();
      if (t < 2) {
        for (int round = 0; round < 40; ++round)
          warmTileBlocks(4096, 100);
        return;
      }
      std::vector<unsigned char*> held;
      for (int round = 0; round < 300; ++round) {
        for (int k = 0; k < 20; ++k) {
          held.push_back(allocateTileBlock(4096));
          std::memset(held.back(), t, 4096);
        }
        for (unsigned char* b : held)
          if (b[0] != t || b[4095] != t)
            ++wrong;
        for (unsigned char* b : held)
          freeTileBlock(b, 4096);
        held.clear();
      }
    });
  go = true;
  for (std::thread& th : threads)
    th.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_LE(shelvedTileBlocks(4096) * 4096, keptBlockBytes());
  releaseKeptTileMemory();
  setKeptBlockBytes(0);
}

} // namespace

}  // namespace file_TileMemoryTest
