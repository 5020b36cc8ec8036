// The kept tile blocks and records: never handed to two owners at once, and
// never more kept than the limit (run under ThreadSanitizer too).

#include "datastorage/TileMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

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

  // More blocks freed than may be kept: the rest go back to the heap.
  std::vector<unsigned char*> many;
  const std::size_t count = keptBlockBytes / 4096 + 1000;
  for (std::size_t i = 0; i < count; ++i)
    many.push_back(allocateTileBlock(4096));
  for (unsigned char* b : many)
    freeTileBlock(b, 4096);
  EXPECT_LE(keptTileBlockBytes(), keptBlockBytes);
}

} // namespace
