// The host's bands read on a thread of their own: the reading runs while the
// constructing thread goes on (it waits here for a word that thread gives
// only after the fetch is started), its plane and answer come out of take(),
// an exception it throws comes out of take() on the taking thread, and a
// fetch never taken is waited for.

#include "plugin/BandFetch.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

#include <QSize>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

namespace file_BandFetchTest {

using Orbel::DataStorage::PixelPlane;
using Orbel::Plugin::BandFetch;

namespace {

namespace Sets = Orbel::DataStorage::ChannelSets;

// A small gray plane whose width tells which read made it.
bool readMarked(PixelPlane& plane, int mark)
{
  PixelPlane fresh(Sets::GrayModel, Orbel::DataStorage::ElementTypes::UInt8, QSize(mark, 2));
  plane.swap(fresh);
  return true;
}

} // namespace

TEST(BandFetch, ReadsWhileTheStartingThreadGoesOnAndHandsThePlaneOver)
{
  std::promise<void> windowBuilt;
  std::shared_future<void> built = windowBuilt.get_future().share();
  std::atomic<bool> waitedOffThread{false};
  std::thread::id reader;
  BandFetch bands([&](PixelPlane& plane) {
    reader = std::this_thread::get_id();
    // A read on the starting thread would wait here for itself: bounded, so
    // that shows as a failure, not a hang.
    waitedOffThread = built.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    return readMarked(plane, 77);
  });
  windowBuilt.set_value();
  PixelPlane plane;
  ASSERT_TRUE(bands.take(plane));
  EXPECT_TRUE(waitedOffThread.load());
  EXPECT_NE(reader, std::this_thread::get_id());
  EXPECT_EQ(plane.size(), QSize(77, 2));
  EXPECT_NE(plane.channel(1), nullptr);
}

TEST(BandFetch, ARefusedReadAndAThrownOneComeOutOfTake)
{
  {
    BandFetch bands([](PixelPlane& plane) {
      readMarked(plane, 5); // what was read before the host refused a tile
      return false;
    });
    PixelPlane plane;
    EXPECT_FALSE(bands.take(plane));
  }
  {
    BandFetch bands([](PixelPlane&) -> bool { throw std::runtime_error("host gone"); });
    PixelPlane plane;
    try {
      bands.take(plane);
      ADD_FAILURE() << "take() returned";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "host gone");
    }
  }
}

TEST(BandFetch, AFetchNeverTakenIsWaitedFor)
{
  std::atomic<bool> finished{false};
  {
    BandFetch bands([&](PixelPlane& plane) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      readMarked(plane, 1);
      finished = true;
      return true;
    });
  }
  EXPECT_TRUE(finished.load());
}

} // namespace file_BandFetchTest
