// Apply's copy of the host's own samples into the converted image: against
// the element-by-element copy over marks that decide it (tiles all kept,
// none kept, runs that touch a row's ends, marks other than 255, marks
// outside an edge tile's valid area), in every element width, on one thread
// and on several.

#include "plugin/HostImage.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace file_KeepUntouchedSamplesTest {

using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

struct Workers
{
  explicit Workers(unsigned n) { Orbel::DataStorage::setTileWorkers(n); }
  ~Workers() { Orbel::DataStorage::setTileWorkers(0); }
};

// Random bytes in every tile of every channel, the area outside the valid
// one included.
void scramble(PixelPlane& plane, unsigned seed)
{
  std::mt19937 rng(seed);
  const Orbel::DataStorage::ChannelSet ids = plane.channels();
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    DataChannel& c = *plane.writableChannel(id);
    for (int n = 0; n < c.tileCount(); ++n) {
      DataChannel::TileReadWrite w(&c, n);
      for (int i = 0; i < DataChannel::TileElements * c.elementSize(); ++i)
        w.data()[i] = static_cast<unsigned char>(rng());
    }
  }
}

// The marks of one tile by its place in the image: a pattern per tile.
void markTile(DataChannel& marks, int n, std::mt19937& rng)
{
  DataChannel::TileReadWrite w(&marks, n);
  unsigned char* m = w.data();
  const Rect valid = marks.tileValidRect(n);
  switch (n % 7) {
  case 0: // all kept, inside and out
    std::memset(m, 255, DataChannel::TileElements);
    break;
  case 1: // none kept
    std::memset(m, 0, DataChannel::TileElements);
    break;
  case 2: // all kept inside the valid area, nothing outside it
    std::memset(m, 0, DataChannel::TileElements);
    for (int y = valid.top; y < valid.bottom; ++y)
      std::memset(m + marks.elementOffset(valid.left, y), 1, std::size_t(valid.width()));
    break;
  case 3: // none inside, all outside
    std::memset(m, 255, DataChannel::TileElements);
    for (int y = valid.top; y < valid.bottom; ++y)
      std::memset(m + marks.elementOffset(valid.left, y), 0, std::size_t(valid.width()));
    break;
  case 4: // runs touching both ends of each row, any non-zero value
    for (int i = 0; i < DataChannel::TileElements; ++i) {
      const int x = i & 63;
      m[i] = (x < 3 || x > 60 || (x > 20 && x < 20 + (i >> 6) % 30)) ? static_cast<unsigned char>(1 + i % 254) : 0;
    }
    break;
  case 5: // one element kept
    std::memset(m, 0, DataChannel::TileElements);
    m[marks.elementOffset(valid.right - 1, valid.bottom - 1)] = 255;
    break;
  default: // random
    for (int i = 0; i < DataChannel::TileElements; ++i)
      m[i] = (rng() & 3) ? 0 : static_cast<unsigned char>(rng() | 1);
  }
}

// The element-by-element copy.
void plainKeep(PixelPlane& converted, const PixelPlane& original, const DataChannel& untouched)
{
  const Orbel::DataStorage::ChannelSet ids = converted.channels();
  for (int n = 0; n < untouched.tileCount(); ++n) {
    const Rect valid = untouched.tileValidRect(n);
    DataChannel::TileReadOnly marks(&untouched, n);
    for (int id = ids.first(); id >= 0; id = ids.next(id)) {
      DataChannel::TileReadOnly from(original.channel(id), n);
      DataChannel::TileReadWrite to(converted.writableChannel(id), n);
      const int bytes = original.channel(id)->elementSize();
      for (int y = valid.top; y < valid.bottom; ++y)
        for (int x = valid.left; x < valid.right; ++x)
          if (marks.data()[untouched.elementOffset(x, y)] != 0)
            std::memcpy(to.data() + untouched.elementOffset(x, y) * bytes,
                        from.data() + untouched.elementOffset(x, y) * bytes, std::size_t(bytes));
    }
  }
}

// Every channel's valid samples, row by row.
std::vector<unsigned char> samplesOf(const PixelPlane& plane)
{
  std::vector<unsigned char> out;
  const Orbel::DataStorage::ChannelSet ids = plane.channels();
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    const DataChannel& c = *plane.channel(id);
    std::vector<unsigned char> one(std::size_t(c.width()) * std::size_t(c.height()) * std::size_t(c.elementSize()));
    getData(c, Rect(0, 0, c.width(), c.height()), one.data(), std::uint32_t(c.width() * c.elementSize()));
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

TEST(KeepUntouchedSamples, CopiesWhatTheElementByElementCopyCopies)
{
  const QSize size(7 * 64 + 5, 2 * 64 + 33); // every pattern on whole and edge tiles
  for (int type : {-1, -2, -3}) {
    SCOPED_TRACE(testing::Message() << "element type " << type);
    PixelPlane converted(0x201cu, type, size), original(0x201cu, type, size);
    scramble(converted, 1);
    scramble(original, 2);
    DataChannel untouched(size, -1);
    std::mt19937 rng(9);
    for (int n = 0; n < untouched.tileCount(); ++n)
      markTile(untouched, n, rng);
    PixelPlane want = converted;
    plainKeep(want, original, untouched);
    const std::vector<unsigned char> expected = samplesOf(want);
    ASSERT_NE(expected, samplesOf(converted));
    for (unsigned workers : {1u, 3u, 0u}) {
      SCOPED_TRACE(testing::Message() << workers << " workers");
      Workers set(workers);
      PixelPlane got = converted;
      Orbel::Plugin::keepUntouchedSamples(got, original, untouched);
      EXPECT_TRUE(samplesOf(got) == expected);
    }
  }
}

} // namespace

} // namespace file_KeepUntouchedSamplesTest
