#include "worker/RectList.h"
#include "worker/RectListBuffers.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace file_RectListBuffersTest {

using namespace Orbel;
using Detail::SpareBuffers;
using Rect = RectList::Rect;

namespace {

constexpr std::size_t kKiB = 1024;

// A vector of room for exactly bytes / sizeof(T) elements.
template <class T>
std::vector<T> buffer(std::size_t bytes)
{
  std::vector<T> v;
  v.reserve(bytes / sizeof(T));
  return v;
}

// Keeps a buffer of the given size; what it held is gone either way.
template <class T>
void keepBytes(std::size_t bytes)
{
  std::vector<T> v = buffer<T>(bytes);
  SpareBuffers::keep(v);
}

// The room of the buffer a take of n elements gets, 0 for none.
template <class T>
std::size_t takenRoom(std::size_t n)
{
  std::vector<T> v;
  return SpareBuffers::take(v, n) ? v.capacity() : 0;
}

std::int64_t minorFaults()
{
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
}

} // namespace

// Which kept buffer a take gets: the smallest of its element type with the
// room asked for, and none that is four times too large.
TEST(SpareBuffers, ATakeGetsTheSmallestKeptBufferThatFits)
{
  struct Case
  {
    const char* name;
    std::size_t elements; // of 16 bytes
    std::size_t room;     // 0: none
  };
  // Kept: 512 KiB and 1 MiB of 16-byte elements, 1 MiB of 4-byte ones.
  const Case cases[] = {
      {"below the smallest kept size", 2 * kKiB, 0},
      {"fits both: the smaller", 20 * kKiB, 32 * kKiB},
      {"exactly the smaller", 32 * kKiB, 32 * kKiB},
      {"one past the smaller", 32 * kKiB + 1, 64 * kKiB},
      {"more than either", 64 * kKiB + 1, 0},
      {"a quarter of the smaller", 8 * kKiB, 32 * kKiB},
      {"less than a quarter of the smaller", 8 * kKiB - 1, 0},
  };
  for (const Case& c : cases) {
    SpareBuffers::release();
    keepBytes<Rect>(512 * kKiB);
    keepBytes<Rect>(1024 * kKiB);
    keepBytes<std::uint32_t>(1024 * kKiB);
    ASSERT_EQ(SpareBuffers::keptBytes(), 2560 * kKiB);
    EXPECT_EQ(takenRoom<Rect>(c.elements), c.room) << c.name;
    EXPECT_EQ(SpareBuffers::keptBytes(), 2560 * kKiB - c.room * sizeof(Rect)) << c.name;
  }
  // Another element type gets only its own.
  SpareBuffers::release();
  keepBytes<std::uint32_t>(1024 * kKiB);
  EXPECT_EQ(takenRoom<Rect>(32 * kKiB), 0u);
  EXPECT_EQ(takenRoom<std::uint32_t>(256 * kKiB), 256 * kKiB);
  SpareBuffers::release();
}

// What a thread keeps: large buffers only, at most kMaxBytes in at most
// kMaxKept buffers, the largest ones when there is no room for all.
TEST(SpareBuffers, KeepsTheLargestBuffersWithinItsBound)
{
  SpareBuffers::release();
  keepBytes<Rect>(SpareBuffers::kMinBytes - sizeof(Rect));
  keepBytes<Rect>(SpareBuffers::kMaxBytes + sizeof(Rect));
  EXPECT_EQ(SpareBuffers::keptBytes(), 0u) << "too small or too large to keep";

  // A fifth buffer drops the smallest; one smaller than all of them, when
  // there is no room, is not kept.
  for (const std::size_t k : {256, 128, 512, 384, 640})
    keepBytes<Rect>(k * kKiB);
  EXPECT_EQ(SpareBuffers::keptBytes(), (256 + 512 + 384 + 640) * kKiB);
  keepBytes<Rect>(200 * kKiB);
  EXPECT_EQ(SpareBuffers::keptBytes(), (256 + 512 + 384 + 640) * kKiB);

  // Past the byte bound, smaller ones go until the new one fits.
  keepBytes<Rect>(3 * 1024 * kKiB);
  EXPECT_EQ(SpareBuffers::keptBytes(), (3 * 1024 + 640) * kKiB);
  EXPECT_EQ(takenRoom<Rect>(640 * kKiB / sizeof(Rect)), 640 * kKiB / sizeof(Rect));
  EXPECT_EQ(takenRoom<Rect>(3 * 1024 * kKiB / sizeof(Rect)), 3 * 1024 * kKiB / sizeof(Rect));
  EXPECT_EQ(SpareBuffers::keptBytes(), 0u);

  // A buffer given back keeps nothing of what it held.
  std::vector<Rect> v = buffer<Rect>(256 * kKiB);
  v.assign(100, Rect(1, 2, 3, 4));
  SpareBuffers::keep(v);
  EXPECT_TRUE(v.empty());
  std::vector<Rect> taken;
  ASSERT_TRUE(SpareBuffers::take(taken, 16 * kKiB));
  EXPECT_TRUE(taken.empty());
}

// A list that grows past its room while another list's buffers are kept
// reuses their pages: an add across thousands of columns, each on a fresh
// copy of the columns, faults in no fresh pages once one such list was
// dropped. The allocator is set to map every large block afresh, as it
// comes to do for blocks of this size once it trims its heap.
TEST(RectList, AnAddThatGrowsTheListReusesTheBuffersOfADroppedOne)
{
  constexpr int kColumns = 8000;
  RectList columns;
  for (int k = 0; k < kColumns; ++k)
    columns.add(Rect(2 * k, 0, 2 * k + 1, 100));
  const Rect across(-1, 10, 2 * kColumns, 90);
  SpareBuffers::release();
  if (mallopt(M_MMAP_THRESHOLD, int(SpareBuffers::kMinBytes)) != 1)
    GTEST_SKIP() << "the allocator takes no settings";
  struct Restore
  {
    ~Restore() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }
  } restore;
  // The grown members and the index's row of the gaps, in pages.
  const std::int64_t pages = std::int64_t((2 * kColumns + 1) * sizeof(Rect) + (kColumns + 1) * 20) / 4096;
  std::int64_t faults[3] = {};
  for (std::int64_t& f : faults) {
    RectList list(columns);
    const std::int64_t before = minorFaults();
    ASSERT_TRUE(list.add(across));
    f = minorFaults() - before;
    ASSERT_EQ(list.rects.size(), std::size_t(2 * kColumns + 1));
  }
  EXPECT_GE(faults[0], pages / 2) << "the first add's buffers are fresh";
  EXPECT_LT(faults[1], pages / 8) << "of " << pages << " pages";
  EXPECT_LT(faults[2], pages / 8) << "of " << pages << " pages";
  SpareBuffers::release();
}

// A list destroyed in a thread's exit after the thread's store is gone
// (thread-local objects go in reverse order of construction) frees its
// buffer as usual.
TEST(SpareBuffers, AListDestroyedAfterTheStoreFreesItsBuffer)
{
  std::atomic<bool> ran{false};
  std::thread([&ran] {
    struct Late
    {
      RectList list;
      std::atomic<bool>* ran = nullptr;
      ~Late()
      {
        list.rects.reserve(SpareBuffers::kMinBytes / sizeof(Rect) * 2);
        ran->store(true);
      }
    };
    thread_local Late late;
    late.ran = &ran;
    keepBytes<Rect>(256 * kKiB); // the store, constructed after late
  }).join();
  EXPECT_TRUE(ran.load());
}

}  // namespace file_RectListBuffersTest
