#pragma once
// Plain element arrays in and out of channels, for the tests of the
// down-sampling and resampling functions, whose oracles know nothing of tiles.

#include "datastorage/DataChannel.h"

#include <gtest/gtest.h>

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

namespace SamplingTest {

using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::ElementType;
using Rect = Orbel::Detail::RectT<int>;

// A width x height array of elements, row after row.
template<class T>
struct Image
{
  int width = 0;
  int height = 0;
  std::vector<T> pixels;

  Image() = default;
  Image(int w, int h, T fill = T()) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}
  T& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  const T& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

template<class T>
constexpr ElementType typeOf()
{
  return sizeof(T) == 1 ? -1 : sizeof(T) == 2 ? -2 : sizeof(T) == 4 ? -3 : -4;
}

// A channel holding the array, written tile by tile through write cursors
// (tiles that come out constant end up as the pool's tiles).
template<class T>
DataChannel::ptr_t channelOf(const Image<T>& image)
{
  DataChannel::ptr_t c(new DataChannel(QSize(image.width, image.height), typeOf<T>()));
  for (int ty = 0; ty < c->tilesPerColumn(); ++ty)
    for (int tx = 0; tx < c->tilesPerRow(); ++tx) {
      DataChannel::TileReadWrite w(c.get(), c->tileNumber(tx, ty));
      for (int y = ty * 64; y < std::min(image.height, ty * 64 + 64); ++y)
        for (int x = tx * 64; x < std::min(image.width, tx * 64 + 64); ++x)
          std::memcpy(w.data() + c->elementOffset(x, y), &image.at(x, y), sizeof(T));
    }
  return c;
}

// The channel's elements, read one by one.
template<class T>
Image<T> imageOf(const DataChannel& c)
{
  Image<T> out(c.width(), c.height());
  DataChannel::TileReadOnly r(&c);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      r.switchToTile(x >> 6, y >> 6);
      std::memcpy(&out.at(x, y), r.data() + c.elementOffset(x, y), sizeof(T));
    }
  return out;
}

// Bit-for-bit equality; on failure names the first differing element.
template<class T>
::testing::AssertionResult sameImage(const Image<T>& expected, const Image<T>& actual)
{
  if (expected.width != actual.width || expected.height != actual.height)
    return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (std::memcmp(&expected.at(x, y), &actual.at(x, y), sizeof(T)) != 0)
        return ::testing::AssertionFailure()
               << "first difference at (" << x << ", " << y << "): expected " << +expected.at(x, y) << ", got "
               << +actual.at(x, y);
  return ::testing::AssertionSuccess();
}

// A random element: any bit pattern for integers (4- and 8-byte ones stand
// for float elements copied raw), [0, 1] for floats.
template<class T>
T randomElement(std::mt19937& rng)
{
  if constexpr (std::is_integral<T>::value)
    return T((std::uint64_t(rng()) << 32) | rng());
  else
    return T(rng() % 65536u) / T(65535);
}

// Random content in which every third tile (by tile position) holds one
// constant, so the channel mixes data tiles with the pool's tiles.
template<class T>
Image<T> mixedImage(int width, int height, unsigned seed)
{
  std::mt19937 rng(seed);
  Image<T> image(width, height);
  const T constant = randomElement<T>(rng);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.at(x, y) = ((x >> 6) + (y >> 6)) % 3 == 1 ? constant : randomElement<T>(rng);
  return image;
}

// Opens a write cursor on every tile of the channel for as long as it
// lives: open tiles are data tiles, so constant content is read element by
// element instead of through the uniform shortcut.
class AllTilesOpen
{
public:
  explicit AllTilesOpen(DataChannel& c)
  {
    for (int n = 0; n < c.tileCount(); ++n)
      cursors_.emplace_back(new DataChannel::TileReadWrite(&c, n));
  }

private:
  std::vector<std::unique_ptr<DataChannel::TileReadWrite>> cursors_;
};

} // namespace SamplingTest
