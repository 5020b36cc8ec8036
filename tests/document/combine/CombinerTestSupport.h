#pragma once
// Planes and element access for the blend-mode combiner tests.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "document/combine/LayerCombiner.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace CombinerTest {

using Orbel::RectList;
using Orbel::DataStorage::ChannelId;
using Orbel::DataStorage::ChannelSet;
using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::ElementType;
using Orbel::DataStorage::PixelPlane;
using Point = Orbel::Detail::PointT<int>;
using Rect = Orbel::Detail::RectT<int>;

inline double fullScale(ElementType type)
{
  return type == -1 ? 255.0 : type == -2 ? 65535.0 : 1.0;
}

// The element as stored (8- and 16-bit as their integer value).
inline double element(const DataChannel* c, int x, int y)
{
  DataChannel::TileReadOnly view(c, c->tileNumber(x >> 6, y >> 6));
  const unsigned char* p = view.data() + c->elementOffset(x, y);
  switch (c->type()) {
  case -1:
    return *p;
  case -2: {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
  }
  default: {
    float v;
    std::memcpy(&v, p, 4);
    return v;
  }
  }
}

inline void setElement(DataChannel* c, int x, int y, double value)
{
  DataChannel::TileReadWrite view(c, c->tileNumber(x >> 6, y >> 6));
  unsigned char* p = view.data() + c->elementOffset(x, y);
  switch (c->type()) {
  case -1:
    *p = std::uint8_t(value);
    break;
  case -2: {
    const std::uint16_t v = std::uint16_t(value);
    std::memcpy(p, &v, 2);
    break;
  }
  default: {
    const float v = float(value);
    std::memcpy(p, &v, 4);
    break;
  }
  }
}

// Normalised element (value over full scale) and its inverse.
inline double unit(const PixelPlane& plane, ChannelId id, int x, int y)
{
  const DataChannel* c = plane.channel(id);
  return element(c, x, y) / fullScale(c->type());
}
inline void setUnit(PixelPlane& plane, ChannelId id, int x, int y, double v)
{
  DataChannel* c = plane.writableChannel(id);
  const double s = fullScale(c->type());
  setElement(c, x, y, s == 1.0 ? v : v * s + 0.5);
}

// A plane whose every channel holds the same value at every element
// (normalised), written through the element access so tiles are not uniform
// by accident of the pool.
inline PixelPlane::ptr_t uniformPlane(ChannelSet set, ElementType type, int w, int h, double v)
{
  PixelPlane::ptr_t p = new PixelPlane(set, type, QSize(w, h));
  for (ChannelId id = set.first(); id >= 0; id = set.next(id))
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        setUnit(*p, id, x, y, v);
  return p;
}

// Random elements; alphas often exactly 0 or full so the drivers' uniform
// short cuts and the formula's edges are reached.
inline void fillRandom(PixelPlane& plane, std::mt19937& rng)
{
  const ChannelSet set = plane.channels();
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (ChannelId id = set.first(); id >= 0; id = set.next(id)) {
    DataChannel* c = plane.writableChannel(id);
    const double s = fullScale(c->type());
    for (int y = 0; y < plane.height(); ++y)
      for (int x = 0; x < plane.width(); ++x) {
        double v = u(rng);
        if (id == Orbel::DataStorage::ChannelIds::Alpha) {
          const int pick = int(rng() % 4);
          v = pick == 0 ? 0.0 : pick == 1 ? 1.0 : v;
        }
        setElement(c, x, y, s == 1.0 ? v : double(std::uint32_t(v * s + 0.5)));
      }
  }
}

inline std::uint32_t floatBits(double v)
{
  const float f = float(v);
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// Every element of every channel of a and b, raw values compared; with
// floatBits, float elements by their bits (-0.0 and NaN count).
inline void expectSamePlanes(const PixelPlane& a, const PixelPlane& b, const char* what, bool floatBits = false)
{
  ASSERT_EQ(a.channels(), b.channels()) << what;
  ASSERT_EQ(a.size(), b.size()) << what;
  const ChannelSet set = a.channels();
  int bad = 0;
  for (ChannelId id = set.first(); id >= 0; id = set.next(id))
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const double va = element(a.channel(id), x, y);
        const double vb = element(b.channel(id), x, y);
        const bool bits = floatBits && a.channel(id)->type() == -3;
        if (!(bits ? CombinerTest::floatBits(va) == CombinerTest::floatBits(vb) : va == vb) && ++bad <= 5)
          ADD_FAILURE() << what << ": channel " << id << " at (" << x << ", " << y << "): " << va << " against "
                        << vb;
      }
  EXPECT_EQ(bad, 0) << what;
}

inline RectList regionOf(std::initializer_list<Rect> rects)
{
  RectList r;
  for (const Rect& rect : rects)
    r.add(rect);
  return r;
}

// The combiner function called as every caller does: dst is base, baseAlpha
// base's alpha.
inline void combine(Orbel::Document::CombinerFunction fn, PixelPlane& dst, const RectList& region, ChannelSet channels,
                    const PixelPlane& blend, float opacity, Point blendOffset, Point alphaOffset,
                    Orbel::Document::WorkingPlaneCache* cache = nullptr)
{
  using Orbel::DataStorage::ChannelIds::Alpha;
  fn(&dst, &region, &channels, &dst, dst.channel(Alpha), &blend, opacity, blend.channel(Alpha), &blendOffset,
     &alphaOffset, cache);
}

} // namespace CombinerTest
