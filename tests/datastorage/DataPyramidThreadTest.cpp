// Readers on several threads deriving overlapping tiles of the same pyramid
// levels while the owner edits the active level and marks (run under
// ThreadSanitizer too): reads after the last edit must equal what a single
// thread derives from the final image.

#include "DataPyramidTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

constexpr int kReaders = 4;

Rect randomRect(std::mt19937& rng, int width, int height)
{
  const int x0 = int(rng() % unsigned(width));
  const int y0 = int(rng() % unsigned(height));
  const int x1 = x0 + 1 + int(rng() % unsigned(std::min(width - x0, 150)));
  const int y1 = y0 + 1 + int(rng() % unsigned(std::min(height - y0, 150)));
  return Rect(x0, y0, x1, y1);
}

TEST(PyramidThreads, ReadsAfterTheLastEditEqualTheSingleThreadedResult)
{
  const QSize size(300, 260);
  DataPyramid pyramid(randomPlane(size, ChannelSets::RGBA, ElementTypes::UInt8, 71));
  const int levels = pyramid.levelCount();
  ASSERT_EQ(4, levels);
  const PixelPlane patch = randomPlane(QSize(120, 90), ChannelSets::RGBA, ElementTypes::UInt8, 73);

  std::atomic<bool> editsDone{false};
  std::vector<std::vector<Bytes>> finalReads(kReaders);
  std::vector<std::thread> readers;
  for (int t = 0; t < kReaders; ++t)
    readers.emplace_back([&, t] {
      std::mt19937 rng(100u + unsigned(t));
      Bytes buffer;
      while (!editsDone.load(std::memory_order_acquire)) {
        const int i = 1 + int(rng() % unsigned(levels - 1));
        DataPyramid::Level& level = pyramid.level(i);
        const Rect r = randomRect(rng, level.width(), level.height());
        if (rng() % 4 == 0) {
          // A channel held while others rebuild its tiles.
          const DataChannel::ptr_t c = level.channel(r, ChannelIds::Green);
          DataChannel::TileReadOnly reader(c.get(), c->tileNumber(r.left / 64, r.top / 64));
          volatile unsigned char sink = reader.data() ? reader.data()[0] : 0;
          (void)sink;
        } else {
          buffer.assign(std::size_t(r.width()) * std::size_t(r.height()) * 4, 0);
          level.getData(r, buffer.data(), 0, bgra8());
        }
      }
      // After the last edit: every derived level in full, together with the
      // other readers.
      for (int i = 1; i < levels; ++i)
        finalReads[std::size_t(t)].push_back(readLevel(pyramid, i, bgra8()));
    });

  std::mt19937 rng(7);
  for (int edit = 0; edit < 400; ++edit) {
    const Rect r = randomRect(rng, size.width(), size.height());
    if (edit % 3 == 0) {
      pyramid.setData(patch, ChannelSets::RGBA, Rect(0, 0, 120, 90), Point(r.left, r.top));
    } else {
      const std::uint8_t pixel[4] = {std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()),
                                     std::uint8_t(rng())};
      pyramid.fillRegions(regionOf(r), pixel, bgra8());
    }
    if (edit % 10 == 0)
      pyramid.flushUpdated();
    std::this_thread::yield();
  }
  editsDone.store(true, std::memory_order_release);
  for (std::thread& t : readers)
    t.join();

  // The single-threaded result: a new pyramid over the final image.
  PixelPlane finalImage(ChannelSets::RGBA, ElementTypes::UInt8, size);
  for (ChannelId id : {2, 3, 4, 13})
    finalImage.setChannel(id, *pyramid.channel(id));
  DataPyramid oracle(finalImage);
  for (int i = 1; i < levels; ++i) {
    const Bytes expected = readLevel(oracle, i, bgra8());
    for (int t = 0; t < kReaders; ++t)
      EXPECT_TRUE(sameBytes(expected, finalReads[std::size_t(t)][std::size_t(i - 1)]))
        << "reader " << t << ", level " << i;
    EXPECT_TRUE(sameBytes(expected, readLevel(pyramid, i, bgra8()))) << "level " << i;
  }
}

} // namespace
