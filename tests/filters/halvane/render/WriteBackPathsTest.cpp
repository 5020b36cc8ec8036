// The tile-parallel paths between the working image and what is stored:
// the stroke commit's conversion into the layer and the marks of the pixels
// the effect left alone, each against the plain one-piece form over the
// inputs that decide its bytes, on one thread and on several.

#include "filters/halvane/render/TileRowStrips.h"
#include "filters/halvane/render/UntouchedPixels.h"

#include "cmm/ProfileResources.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/elements/LightElement.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace file_WriteBackPathsTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::RectList;
using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;
namespace Ids = Orbel::DataStorage::ChannelIds;

namespace {

constexpr std::uint32_t kRgba = 0x201cu; // Red, Green, Blue, Alpha

struct Workers
{
  explicit Workers(unsigned n) { Orbel::DataStorage::setTileWorkers(n); }
  ~Workers() { Orbel::DataStorage::setTileWorkers(0); }
};

std::uint32_t bitsOf(float f)
{
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  return v;
}

float floatOf(std::uint32_t v)
{
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// Every channel of the plane, whole, as bytes.
std::vector<unsigned char> bytesOf(const PixelPlane& plane)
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

// Row-major values of the whole channel.
void setFloats(PixelPlane& plane, int id, const std::vector<float>& values)
{
  DataChannel& c = *plane.writableChannel(id);
  for (int n = 0; n < c.tileCount(); ++n) {
    const Rect valid = c.tileValidRect(n);
    DataChannel::TileReadWrite w(&c, n);
    for (int y = valid.top; y < valid.bottom; ++y)
      std::memcpy(w.data() + c.elementOffset(valid.left, y),
                  values.data() + std::size_t(y) * std::size_t(c.width()) + std::size_t(valid.left),
                  std::size_t(valid.width()) * 4);
  }
}

// Floats that decide a conversion's rounding: the halves between 8- and
// 16-bit steps and their neighbours, both zeros, out of range, NaN and the
// infinities, then plain random values.
std::vector<float> deciding(std::size_t n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    switch (rng() % 8) {
    case 0: {
      const float half = (float(rng() % 255) + 0.5f) / 255.0f;
      v[i] = std::nextafter(half, (rng() & 1) ? 2.0f : -1.0f);
      if (rng() & 1)
        v[i] = half;
      break;
    }
    case 1:
      v[i] = (float(rng() % 65535) + 0.5f) / 65535.0f;
      break;
    case 2: {
      const float specials[] = {0.0f, -0.0f, -0.25f, 1.0f, 1.5f, std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                floatOf(0x7fa00001u), floatOf(0xffc00000u)};
      v[i] = specials[rng() % (sizeof specials / sizeof *specials)];
      break;
    }
    default:
      v[i] = float(rng() % 100001) / 100000.0f;
    }
  }
  return v;
}

PixelPlane workingImage(const QSize& size, unsigned seed)
{
  PixelPlane plane(kRgba, -3, size);
  const std::size_t n = std::size_t(size.width()) * std::size_t(size.height());
  for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
    setFloats(plane, id, deciding(n, seed + unsigned(id)));
  return plane;
}

TEST(WriteBackPaths, StrokeCommitConversionStoresWhatTheOnePieceConversionStores)
{
  Orbel::CMM::InitProfileResources();
  const QSize size(300, 333);
  const PixelPlane result = workingImage(size, 11);
  struct Case
  {
    const char* name;
    int type; // the layer's element type
    std::vector<Rect> regions;
    Orbel::Detail::PointT<int> offset;
  };
  const std::vector<Case> cases = {
      {"8-bit, the whole image", -1, {Rect(0, 0, 300, 333)}, {0, 0}},
      {"8-bit, pieces across rows, offset off the grid", -1,
       {Rect(5, 3, 290, 70), Rect(40, 100, 41, 330), Rect(64, 128, 256, 192), Rect(250, 200, 300, 333)},
       {-37, -45}},
      {"16-bit, offset down and right", -2, {Rect(0, 0, 200, 250), Rect(199, 249, 300, 333)}, {13, 70}},
      {"float, one row of tiles", -3, {Rect(10, 70, 280, 120)}, {-3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectList regions;
    for (const Rect& r : c.regions)
      regions.add(r);
    // The layer is the document's: another plane shares its channels.
    PixelPlane base(kRgba, c.type, size);
    const std::uint32_t seven = 0x07070707u;
    for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
      base.writableChannel(id)->fill(Rect(0, 0, size.width(), size.height()), &seven);
    const std::vector<unsigned char> before = bytesOf(base);

    PixelPlane plain = base;
    plain.convertRegionsFrom(result, regions, c.offset);
    const std::vector<unsigned char> want = bytesOf(plain);
    ASSERT_NE(want, before);
    for (unsigned workers : {1u, 3u, 0u}) {
      SCOPED_TRACE(testing::Message() << workers << " workers");
      Workers set(workers);
      PixelPlane layer = base;
      const PixelPlane other = layer;
      ConvertRegionsInTileRows(layer, result, regions, c.offset);
      EXPECT_TRUE(bytesOf(layer) == want);
      EXPECT_TRUE(bytesOf(other) == before); // the sharing plane keeps its pixels
    }
  }
}

// The marks as a byte compare of every sample decides them, tile by tile
// over each tile's valid area (255 elsewhere), with the coverage rule.
DataChannel plainMarks(const HalvaneFields& f, bool byCoverage)
{
  const QSize size = f.cachePlane.size();
  DataChannel marks(size, -1);
  const Orbel::DataStorage::ChannelSet ids = f.cachePlane.channels();
  for (int n = 0; n < marks.tileCount(); ++n) {
    const Rect valid = marks.tileValidRect(n);
    std::vector<std::uint8_t> own(DataChannel::TileElements, 255);
    for (int id = ids.first(); id >= 0; id = ids.next(id)) {
      DataChannel::TileReadOnly a(f.cachePlane.channel(id), n), b(f.resultPlane.channel(id), n);
      const int bytes = f.cachePlane.channel(id)->elementSize();
      for (int y = valid.top; y < valid.bottom; ++y)
        for (int x = valid.left; x < valid.right; ++x) {
          const int at = marks.elementOffset(x, y) * bytes;
          if (std::memcmp(a.data() + at, b.data() + at, std::size_t(bytes)) != 0)
            own[std::size_t(at / bytes)] = 0;
        }
    }
    if (byCoverage) {
      DataChannel::TileReadOnly l(f.lightPlane.channel(Ids::Alpha), n), d(f.dustPlane.channel(Ids::Alpha), n);
      for (int i = 0; i < DataChannel::TileElements; ++i)
        if (reinterpret_cast<const float*>(l.data())[i] == 0.0f && reinterpret_cast<const float*>(d.data())[i] == 0.0f)
          own[std::size_t(i)] = 255;
    }
    DataChannel::TileReadWrite w(&marks, n);
    std::memcpy(w.data(), own.data(), own.size());
  }
  return marks;
}

std::vector<unsigned char> marksOf(const DataChannel& c)
{
  std::vector<unsigned char> out;
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadOnly r(&c, n);
    out.insert(out.end(), r.data(), r.data() + DataChannel::TileElements);
  }
  return out;
}

TEST(WriteBackPaths, UntouchedMarksFollowTheSamplesBitsOnEveryThreadCount)
{
  const QSize size(200, 131); // whole tiles, and edge tiles cut both ways
  const std::size_t n = std::size_t(size.width()) * std::size_t(size.height());
  auto owner = std::make_unique<HalvaneFields>();
  HalvaneFields& f = *owner;
  f.cachePlane = workingImage(size, 5);
  f.resultPlane = f.cachePlane;
  // Changes that a value compare would miss or invent: +0 against -0, one
  // NaN payload against another, the same NaN kept; at the tiles' and the
  // image's edges; in one channel only; a whole tile changed, one shared.
  std::mt19937 rng(3);
  const int xs[] = {0, 1, 15, 16, 63, 64, 127, 128, 191, 192, 199};
  const int ys[] = {0, 63, 64, 127, 128, 130};
  for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha}) {
    std::vector<float> before(n), after(n);
    getData(*f.cachePlane.channel(id), Rect(0, 0, size.width(), size.height()), before.data(),
            std::uint32_t(size.width() * 4));
    after = before;
    for (std::size_t i = 0; i < n; ++i) {
      const int x = int(i % std::size_t(size.width())), y = int(i / std::size_t(size.width()));
      const bool edge = std::find(std::begin(xs), std::end(xs), x) != std::end(xs) ||
                        std::find(std::begin(ys), std::end(ys), y) != std::end(ys);
      if ((edge && rng() % 3 == 0) || rng() % 29 == 0) {
        switch (rng() % 5) {
        case 0: before[i] = 0.0f; after[i] = -0.0f; break;
        case 1: before[i] = floatOf(0x7fc00000u); after[i] = floatOf(0x7fc00001u); break;
        case 2: before[i] = after[i] = floatOf(0x7fc00123u); break; // same bits: untouched
        case 3: after[i] = std::nextafter(before[i], 2.0f); break;
        default: after[i] = floatOf(bitsOf(before[i]) ^ 0x80000000u); break;
        }
      }
      if (x >= 64 && x < 128 && y < 64 && id == Ids::Green)
        after[i] = 0.5f; // a tile changed throughout, in one channel
    }
    setFloats(f.cachePlane, id, before);
    setFloats(f.resultPlane, id, after);
  }
  f.resultPlane.writableChannel(Ids::Red)->shareTile(0, *f.cachePlane.channel(Ids::Red), 0);
  // Past the image's edge the tiles hold what a render left there: it
  // decides no mark.
  {
    DataChannel& blue = *f.resultPlane.writableChannel(Ids::Blue);
    for (int t = 0; t < blue.tileCount(); ++t) {
      const Rect valid = blue.tileValidRect(t);
      DataChannel::TileReadWrite w(&blue, t);
      auto* v = reinterpret_cast<float*>(w.data());
      for (int i = 0; i < DataChannel::TileElements; ++i)
        if ((i & 63) >= valid.width() || (i >> 6) >= valid.height())
          v[i] = 0.75f;
    }
  }
  f.lightPlane = workingImage(size, 21);
  f.dustPlane = workingImage(size, 31);
  // Coverage exactly 0 (either zero) on part of both layers.
  for (PixelPlane* p : {&f.lightPlane, &f.dustPlane}) {
    std::vector<float> a(n);
    getData(*p->channel(Ids::Alpha), Rect(0, 0, size.width(), size.height()), a.data(), std::uint32_t(size.width() * 4));
    for (std::size_t i = 0; i < n; ++i)
      if (rng() % 3 == 0)
        a[i] = (rng() & 1) ? -0.0f : 0.0f;
    setFloats(*p, Ids::Alpha, a);
  }

  struct Mode
  {
    const char* name;
    bool showBackground;
    int layerMode;
  };
  const Mode modes[] = {{"the samples alone (Pass Through)", true, kBlendPassThrough},
                        {"with the coverage rule", true, 0},
                        {"without the background", false, 0}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.name);
    f.renderedEffect.showBackground = m.showBackground;
    f.renderedEffect.layerMode = m.layerMode;
    const std::vector<unsigned char> want = marksOf(plainMarks(f, m.showBackground && m.layerMode != kBlendPassThrough));
    ASSERT_GT(std::count(want.begin(), want.end(), 0), 100);
    for (unsigned workers : {1u, 4u, 0u}) {
      SCOPED_TRACE(testing::Message() << workers << " workers");
      Workers set(workers);
      const std::vector<unsigned char> got = marksOf(UntouchedPixels(f));
      ASSERT_EQ(got.size(), want.size());
      std::size_t wrong = 0, first = got.size();
      for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i] && wrong++ == 0)
          first = i;
      EXPECT_EQ(wrong, 0u) << "first at tile " << first / DataChannel::TileElements << " element "
                           << first % DataChannel::TileElements;
    }
  }
}

// Each tile of the channel through f(elements, valid area, tile number):
// its elements by the tile's own offsets.
template <class F>
void forEachTile(DataChannel& c, F f)
{
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&c, n);
    f(reinterpret_cast<float*>(w.data()), c.tileValidRect(n), n);
  }
}

int at(const Rect& valid, int x, int y)
{
  return (y - valid.top) * DataChannel::TileSize + (x - valid.left);
}

void setUniform(DataChannel& c, float v)
{
  for (int n = 0; n < c.tileCount(); ++n)
    c.setTileUniform(n, &v);
}

// The result's samples against the working image's in every tile, as the
// rows below leave them: the working image is `before`, the result starts
// as a sharing copy of it.
struct SampleCase
{
  const char* name;
  void (*change)(PixelPlane& before, PixelPlane& after);
  bool everyMarkSet; // no sample changed: the tiles are stored constant
};

void changeGreen(PixelPlane& after, void (*f)(float*, const Rect&))
{
  forEachTile(*after.writableChannel(Ids::Green), [f](float* v, const Rect& valid, int) { f(v, valid); });
}

void flip(float& v)
{
  v = floatOf(bitsOf(v) ^ 0x80000000u);
}

const SampleCase kSampleCases[] = {
    {"shared tiles", [](PixelPlane&, PixelPlane&) {}, true},
    {"equal bits in tiles of their own",
     [](PixelPlane&, PixelPlane& after) {
       for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
         forEachTile(*after.writableChannel(id), [](float*, const Rect&, int) {});
     },
     true},
    {"every element changed",
     [](PixelPlane&, PixelPlane& after) {
       for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
         forEachTile(*after.writableChannel(id), [](float* v, const Rect&, int) {
           for (int i = 0; i < DataChannel::TileElements; ++i)
             flip(v[i]);
         });
     },
     false},
    {"one pixel at the top left",
     [](PixelPlane&, PixelPlane& after) {
       changeGreen(after, [](float* v, const Rect& r) { flip(v[at(r, r.left, r.top)]); });
     },
     false},
    {"one pixel at the top right",
     [](PixelPlane&, PixelPlane& after) {
       changeGreen(after, [](float* v, const Rect& r) { flip(v[at(r, r.right - 1, r.top)]); });
     },
     false},
    {"one pixel at the bottom left",
     [](PixelPlane&, PixelPlane& after) {
       changeGreen(after, [](float* v, const Rect& r) { flip(v[at(r, r.left, r.bottom - 1)]); });
     },
     false},
    {"one pixel at the bottom right",
     [](PixelPlane&, PixelPlane& after) {
       changeGreen(after, [](float* v, const Rect& r) { flip(v[at(r, r.right - 1, r.bottom - 1)]); });
     },
     false},
    {"one pixel in the middle of the right edge",
     [](PixelPlane&, PixelPlane& after) {
       changeGreen(after, [](float* v, const Rect& r) { flip(v[at(r, r.right - 1, (r.top + r.bottom) / 2)]); });
     },
     false},
    {"+0 against -0 in the last row",
     [](PixelPlane& before, PixelPlane& after) {
       forEachTile(*before.writableChannel(Ids::Blue), [](float* v, const Rect& r, int) {
         for (int x = r.left; x < r.right; ++x)
           v[at(r, x, r.bottom - 1)] = 0.0f;
       });
       forEachTile(*after.writableChannel(Ids::Blue), [](float* v, const Rect& r, int) {
         for (int x = r.left; x < r.right; ++x)
           v[at(r, x, r.bottom - 1)] = (x & 1) ? -0.0f : 0.0f;
       });
     },
     false},
    {"changed only past the image's edge",
     [](PixelPlane&, PixelPlane& after) {
       forEachTile(*after.writableChannel(Ids::Red), [](float* v, const Rect& r, int) {
         for (int i = 0; i < DataChannel::TileElements; ++i)
           if ((i & 63) >= r.width() || (i >> 6) >= r.height())
             flip(v[i]);
       });
     },
     true},
    {"constant tiles of one value",
     [](PixelPlane& before, PixelPlane& after) {
       setUniform(*before.writableChannel(Ids::Red), 0.25f);
       setUniform(*after.writableChannel(Ids::Red), 0.25f);
     },
     true},
    {"constant tiles of two values",
     [](PixelPlane& before, PixelPlane& after) {
       setUniform(*before.writableChannel(Ids::Red), 0.25f);
       setUniform(*after.writableChannel(Ids::Red), 0.5f);
     },
     false},
    {"constant +0 against constant -0",
     [](PixelPlane& before, PixelPlane& after) {
       setUniform(*before.writableChannel(Ids::Alpha), 0.0f);
       setUniform(*after.writableChannel(Ids::Alpha), -0.0f);
     },
     false},
    {"a constant tile against its value but one pixel",
     [](PixelPlane& before, PixelPlane& after) {
       setUniform(*before.writableChannel(Ids::Green), 0.25f);
       forEachTile(*after.writableChannel(Ids::Green), [](float* v, const Rect& r, int) {
         std::fill(v, v + DataChannel::TileElements, 0.25f);
         v[at(r, r.right - 1, r.bottom - 1)] = 0.75f;
       });
     },
     false},
};

// The light and star-dust layers' alphas.
struct CoverageCase
{
  const char* name;
  void (*make)(PixelPlane& light, PixelPlane& dust, std::mt19937& rng);
  bool uncovered; // neither layer covers any pixel
};

void someZeros(PixelPlane& p, std::mt19937& rng)
{
  forEachTile(*p.writableChannel(Ids::Alpha), [&rng](float* v, const Rect&, int) {
    for (int i = 0; i < DataChannel::TileElements; ++i)
      if (rng() % 3 == 0)
        v[i] = (rng() & 1) ? -0.0f : 0.0f;
  });
}

const CoverageCase kCoverageCases[] = {
    {"both layers in part 0",
     [](PixelPlane& l, PixelPlane& d, std::mt19937& rng) {
       someZeros(l, rng);
       someZeros(d, rng);
     },
     false},
    {"both layers constant 0",
     [](PixelPlane& l, PixelPlane& d, std::mt19937&) {
       setUniform(*l.writableChannel(Ids::Alpha), 0.0f);
       setUniform(*d.writableChannel(Ids::Alpha), 0.0f);
     },
     true},
    {"the light constant -0, the dust a fresh channel",
     [](PixelPlane& l, PixelPlane& d, std::mt19937&) {
       setUniform(*l.writableChannel(Ids::Alpha), -0.0f);
       d = PixelPlane(1u << Ids::Alpha, -3, d.size());
     },
     true},
    {"the light constant and covering",
     [](PixelPlane& l, PixelPlane& d, std::mt19937& rng) {
       setUniform(*l.writableChannel(Ids::Alpha), 0.5f);
       someZeros(d, rng);
     },
     false},
    {"the dust constant NaN",
     [](PixelPlane& l, PixelPlane& d, std::mt19937& rng) {
       someZeros(l, rng);
       setUniform(*d.writableChannel(Ids::Alpha), std::numeric_limits<float>::quiet_NaN());
     },
     false},
    {"the light constant 0, the dust in part 0",
     [](PixelPlane& l, PixelPlane& d, std::mt19937& rng) {
       setUniform(*l.writableChannel(Ids::Alpha), 0.0f);
       someZeros(d, rng);
     },
     false},
};

TEST(WriteBackPaths, UntouchedMarksOfWholeTilesEqualThePlainMarks)
{
  const QSize size(200, 131); // whole tiles, and edge tiles cut both ways
  struct Mode
  {
    const char* name;
    bool showBackground;
    int layerMode;
  };
  const Mode modes[] = {{"Pass Through", true, kBlendPassThrough},
                        {"the coverage rule", true, 0},
                        {"without the background", false, 0}};
  for (const SampleCase& sc : kSampleCases) {
    for (const CoverageCase& cc : kCoverageCases) {
      SCOPED_TRACE(testing::Message() << sc.name << ", " << cc.name);
      auto owner = std::make_unique<HalvaneFields>();
      HalvaneFields& f = *owner;
      f.cachePlane = workingImage(size, 5);
      f.resultPlane = f.cachePlane;
      sc.change(f.cachePlane, f.resultPlane);
      std::mt19937 rng(9);
      f.lightPlane = workingImage(size, 21);
      f.dustPlane = workingImage(size, 31);
      cc.make(f.lightPlane, f.dustPlane, rng);
      for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        f.renderedEffect.showBackground = m.showBackground;
        f.renderedEffect.layerMode = m.layerMode;
        const bool byCoverage = m.showBackground && m.layerMode != kBlendPassThrough;
        const std::vector<unsigned char> want = marksOf(plainMarks(f, byCoverage));
        for (unsigned workers : {1u, 4u, 0u}) {
          SCOPED_TRACE(testing::Message() << workers << " workers");
          Workers set(workers);
          const DataChannel marks = UntouchedPixels(f);
          ASSERT_TRUE(marksOf(marks) == want);
          // Tiles whose every mark is set are stored as the constant tile.
          if (sc.everyMarkSet || (byCoverage && cc.uncovered)) {
            for (int n = 0; n < marks.tileCount(); ++n)
              ASSERT_TRUE(marks.isTileUniform(n)) << "tile " << n;
          }
        }
      }
    }
  }
}

// Samples of two bytes take the element-wise compare: a tile left alone,
// one changed throughout, one pixel changed at each corner of the valid
// area (edge tiles included), and a change only past the image's edge.
TEST(WriteBackPaths, UntouchedMarksOf16BitSamplesEqualThePlainMarks)
{
  const QSize size(150, 100);
  auto owner = std::make_unique<HalvaneFields>();
  HalvaneFields& f = *owner;
  f.cachePlane = PixelPlane(kRgba, -2, size);
  std::mt19937 rng(16);
  for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha}) {
    DataChannel& c = *f.cachePlane.writableChannel(id);
    for (int n = 0; n < c.tileCount(); ++n) {
      DataChannel::TileReadWrite w(&c, n);
      auto* v = reinterpret_cast<std::uint16_t*>(w.data());
      for (int i = 0; i < DataChannel::TileElements; ++i)
        v[i] = std::uint16_t(rng());
    }
  }
  f.resultPlane = f.cachePlane;
  DataChannel& green = *f.resultPlane.writableChannel(Ids::Green);
  for (int n = 1; n < green.tileCount(); ++n) { // tile 0 left alone
    const Rect r = green.tileValidRect(n);
    DataChannel::TileReadWrite w(&green, n);
    auto* v = reinterpret_cast<std::uint16_t*>(w.data());
    const auto flip = [&](int x, int y) { v[at(r, x, y)] ^= 0x8000; };
    switch (n % 3) {
    case 0: // every element
      for (int i = 0; i < DataChannel::TileElements; ++i)
        v[i] ^= 1;
      break;
    case 1: // the corners
      flip(r.left, r.top);
      flip(r.right - 1, r.top);
      flip(r.left, r.bottom - 1);
      flip(r.right - 1, r.bottom - 1);
      break;
    default: // past the edge, where there is one
      for (int i = 0; i < DataChannel::TileElements; ++i)
        if ((i & 63) >= r.width() || (i >> 6) >= r.height())
          v[i] ^= 1;
    }
  }
  f.lightPlane = workingImage(size, 21);
  f.dustPlane = workingImage(size, 31);
  for (PixelPlane* p : {&f.lightPlane, &f.dustPlane})
    someZeros(*p, rng);
  for (const int mode : {int(kBlendPassThrough), 0}) {
    SCOPED_TRACE(mode == kBlendPassThrough ? "Pass Through" : "the coverage rule");
    f.renderedEffect.showBackground = true;
    f.renderedEffect.layerMode = mode;
    const std::vector<unsigned char> want = marksOf(plainMarks(f, mode != kBlendPassThrough));
    ASSERT_GT(std::count(want.begin(), want.end(), 0), 100);
    for (unsigned workers : {1u, 0u}) {
      Workers set(workers);
      EXPECT_TRUE(marksOf(UntouchedPixels(f)) == want) << workers << " workers";
    }
  }
}

} // namespace

} // namespace file_WriteBackPathsTest
