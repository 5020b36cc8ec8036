#pragma once
// Helpers of the data pyramid tests: planes of random content, interleaved
// reads of whole levels, region printing and signal counting, and the
// plain-array chain of halving and enlarging that derived levels must equal.

#include "SamplingTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

#include <QObject>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace PyramidTest {

using namespace SamplingTest;
using Orbel::RectList;
using Orbel::DataStorage::ChannelSet;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using Point = Orbel::Detail::PointT<int>;
using Bytes = std::vector<unsigned char>;

inline std::string describe(const std::vector<Rect>& rects)
{
  std::ostringstream s;
  for (const Rect& r : rects)
    s << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ") ";
  return s.str();
}

inline Rect regionBounds(const RectList& region)
{
  return region.bounds();
}

inline RectList regionOf(const Rect& r)
{
  RectList list;
  list.add(r);
  return list;
}

// Random elements in which every third tile holds one constant, so levels
// mix data tiles with the pool's tiles.
template<class T>
Image<T> randomImage(int width, int height, unsigned seed)
{
  std::mt19937 rng(seed);
  Image<T> image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int tile = (y / 64) * 1000 + x / 64;
      image.at(x, y) = tile % 3 == 1 ? T(tile % 200 + 3) : randomElement<T>(rng);
    }
  return image;
}

// Each channel of the set filled with its own random content.
inline PixelPlane randomPlane(const QSize& size, ChannelSet set, Orbel::DataStorage::ElementType type,
                              unsigned seed)
{
  PixelPlane plane(set, type, size);
  for (int id = set.first(); id != -1; id = set.next(id)) {
    DataChannel::ptr_t c;
    if (type == -1)
      c = channelOf(randomImage<std::uint8_t>(size.width(), size.height(), seed + unsigned(id)));
    else if (type == -2)
      c = channelOf(randomImage<std::uint16_t>(size.width(), size.height(), seed + unsigned(id)));
    else
      c = channelOf(randomImage<float>(size.width(), size.height(), seed + unsigned(id)));
    plane.setChannel(id, *c);
  }
  return plane;
}

inline PixelFormat bgra8()
{
  return PixelFormat::makeBGRA8();
}

// The whole level interleaved in the format, packed rows.
inline Bytes readLevel(DataPyramid& pyramid, int level, const PixelFormat& format)
{
  DataPyramid::Level& l = pyramid.level(level);
  Bytes out(std::size_t(l.width()) * std::size_t(l.height()) * std::size_t(format.pixelSize), 0);
  l.getData(l.rect(), out.data(), 0, format);
  return out;
}

inline ::testing::AssertionResult sameBytes(const Bytes& expected, const Bytes& actual)
{
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << "sizes " << expected.size() << " and " << actual.size();
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (expected[i] != actual[i])
      return ::testing::AssertionFailure() << "first difference at byte " << i << ": expected " << +expected[i]
                                           << ", got " << +actual[i];
  return ::testing::AssertionSuccess();
}

// Counts every signal of a pyramid while it lives.
class SignalCounter
{
public:
  explicit SignalCounter(DataPyramid& pyramid)
  {
    const auto count = [this](int) { ++total_; };
    connections_[0] = QObject::connect(&pyramid, &DataPyramid::Recreated, count);
    connections_[1] = QObject::connect(&pyramid, &DataPyramid::Updated, count);
    connections_[2] = QObject::connect(&pyramid, &DataPyramid::PaletteChanged, count);
    connections_[3] = QObject::connect(&pyramid, &DataPyramid::ProfileChanged, count);
  }
  ~SignalCounter()
  {
    for (const QMetaObject::Connection& c : connections_)
      QObject::disconnect(c);
  }
  SignalCounter(const SignalCounter&) = delete;
  SignalCounter& operator=(const SignalCounter&) = delete;
  int total() const { return total_; }

private:
  int total_ = 0;
  QMetaObject::Connection connections_[4];
};

// ---------------------------------------------------------------------------
// The chain of levels over plain arrays, written from the definitions.
// ---------------------------------------------------------------------------

// The next coarser level: each element the mean of its 2 x 2 block (the
// part inside the image), integers rounded half up; or, picking, the
// block's top-right element (values below 65536).
template<class T>
Image<T> halve(const Image<T>& src, bool average)
{
  Image<T> dst(std::max(1, (src.width + 1) / 2), std::max(1, (src.height + 1) / 2));
  for (int j = 0; j < dst.height; ++j)
    for (int i = 0; i < dst.width; ++i) {
      const int x = 2 * i, y = 2 * j;
      const bool right = x + 1 < src.width, below = y + 1 < src.height;
      std::vector<T> block{src.at(x, y)};
      if (right)
        block.push_back(src.at(x + 1, y));
      if (below)
        block.push_back(src.at(x, y + 1));
      if (right && below)
        block.push_back(src.at(x + 1, y + 1));
      T v;
      if (!average)
        v = block.size() == 1 ? block[0] : block[1];
      else if constexpr (std::is_integral<T>::value) {
        double sum = 0;
        for (T b : block)
          sum += double(b);
        v = T(std::floor(sum / double(block.size()) + 0.5));
      } else {
        T sum = block[0];
        for (std::size_t k = 1; k < block.size(); ++k)
          sum = sum + block[k];
        v = block.size() == 1 ? sum : sum * (block.size() == 4 ? T(0.25) : T(0.5));
      }
      dst.at(i, j) = v;
    }
  return dst;
}

// Source index of destination index i when [from, from + fromSize) is
// mapped onto [to, to + toSize) at element centres: single precision, half
// away from zero.
inline int centreSample(int i, int from, int fromSize, int to, int toSize)
{
  const float scale = float(toSize) / float(fromSize);
  const float v = (float(i - from) + 0.5f) * scale - 0.5f;
  return to + int(std::trunc(v + std::copysign(0.5f, v)));
}

// The next finer level of the given size: each 64 x 64 tile enlarged from
// the matching part of the coarser level.
template<class T>
Image<T> enlarge(const Image<T>& src, int width, int height)
{
  Image<T> dst(width, height);
  for (int ty = 0; ty * 64 < height; ++ty)
    for (int tx = 0; tx * 64 < width; ++tx) {
      const Rect d(64 * tx, 64 * ty, std::min(64 * tx + 64, width), std::min(64 * ty + 64, height));
      const Rect s(32 * tx, 32 * ty, std::min((d.right + 1) / 2, src.width), std::min((d.bottom + 1) / 2, src.height));
      for (int y = d.top; y < d.bottom; ++y)
        for (int x = d.left; x < d.right; ++x) {
          const int sx = centreSample(x, d.left, d.width(), s.left, s.width());
          const int sy = centreSample(y, d.top, d.height(), s.top, s.height());
          dst.at(x, y) = src.at(sx, sy);
        }
    }
  return dst;
}

} // namespace PyramidTest
