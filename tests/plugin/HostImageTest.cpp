// The window's whole-image exchange with the host: reading the plane it
// edits and writing a result back, against a record whose advanceState
// serves an in-memory host image (the output of one call reaches the host
// with the next).
#include "plugin/HostImage.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "cmm/ProfileResources.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/render/UntouchedPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace file_HostImageTest {

using namespace Orbel::Glue;
using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;
namespace Ids = Orbel::DataStorage::ChannelIds;

namespace {

struct FakeHost
{
  int width = 0, height = 0, bytes = 1;
  std::vector<std::vector<unsigned char>> planes; // colour planes, then transparency
  std::vector<Rect> inCalls, outCalls;
  std::vector<int> outPlanes;
  std::vector<unsigned char> inBuf, outBuf;
  Rect pendingOut;
  int pendingPlane = -1;
  int failAt = -1; // the call that answers an error
  int calls = 0;

  unsigned char* at(int plane, int x, int y) { return planes[plane].data() + (std::size_t(y) * width + x) * bytes; }
  void flush()
  {
    if (pendingPlane < 0)
      return;
    const int w = pendingOut.width();
    for (int y = pendingOut.top; y < pendingOut.bottom; ++y)
      std::memcpy(at(pendingPlane, pendingOut.left, y), outBuf.data() + std::size_t(y - pendingOut.top) * w * bytes,
                  std::size_t(w) * bytes);
    pendingPlane = -1;
  }
  template <typename T> void set(int plane, int x, int y, T v) { std::memcpy(at(plane, x, y), &v, sizeof v); }
  template <typename T> T get(int plane, int x, int y)
  {
    T v;
    std::memcpy(&v, at(plane, x, y), sizeof v);
    return v;
  }
};

FakeHost* host = nullptr;
FilterRecord record;
BigDocumentStruct big;

Rect rectOf(const PIRect& s, const PIRect32& b)
{
  if (record.bigDocumentData)
    return Rect{b.left, b.top, b.right, b.bottom};
  return Rect{s.left, s.top, s.right, s.bottom};
}

std::int16_t fakeAdvanceState()
{
  FakeHost& h = *host;
  if (h.calls++ == h.failAt)
    return -50;
  h.flush();
  const Rect in = rectOf(record.inRect, big.inRect32);
  const Rect out = rectOf(record.outRect, big.outRect32);
  if (!in.isEmpty()) {
    h.inCalls.push_back(in);
    const int w = in.width();
    h.inBuf.assign(std::size_t(w) * in.height() * h.bytes, 0xAB);
    for (int y = in.top; y < in.bottom; ++y)
      std::memcpy(h.inBuf.data() + std::size_t(y - in.top) * w * h.bytes, h.at(record.inLoPlane, in.left, y),
                  std::size_t(w) * h.bytes);
    record.inData = h.inBuf.data();
    record.inRowBytes = w * h.bytes;
  }
  if (!out.isEmpty()) {
    h.outCalls.push_back(out);
    h.outPlanes.push_back(record.outLoPlane);
    const int w = out.width();
    h.outBuf.assign(std::size_t(w) * out.height() * h.bytes, 0xCD);
    record.outData = h.outBuf.data();
    record.outRowBytes = w * h.bytes;
    h.pendingOut = out;
    h.pendingPlane = record.outLoPlane;
  }
  return 0;
}

// A host image whose samples count up (wrapping in the host's range), so a
// shifted or transposed read shows.
FakeHost makeHost(int w, int hgt, int mode, bool transparency)
{
  FakeHost h;
  h.width = w;
  h.height = hgt;
  const int type = hostModeInfo(mode).elementType;
  h.bytes = type == -1 ? 1 : type == -2 ? 2 : 4;
  const int n = hostModeInfo(mode).colorPlanes + (transparency ? 1 : 0);
  h.planes.assign(std::size_t(n), std::vector<unsigned char>(std::size_t(w) * hgt * h.bytes));
  for (int p = 0; p < n; ++p)
    for (int y = 0; y < hgt; ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned k = unsigned(p * 7919 + y * w + x);
        if (h.bytes == 1)
          h.set(p, x, y, std::uint8_t(k));
        else if (h.bytes == 2)
          h.set(p, x, y, std::uint16_t(k % 32769));
        else
          h.set(p, x, y, float(k % 1001) / 1000.0f);
      }
  return h;
}

void setUpRecord(FakeHost& h, int mode, bool inTransparency, bool outTransparency, bool bigDoc = false)
{
  host = &h;
  record = FilterRecord{};
  big = BigDocumentStruct{};
  record.imageMode = std::int16_t(mode);
  record.inTransparencyMask = inTransparency;
  record.outTransparencyMask = outTransparency;
  record.advanceState = &fakeAdvanceState;
  if (bigDoc) {
    record.bigDocumentData = &big;
    big.wholeSize32 = PIPoint32{h.height, h.width};
  } else {
    record.wholeSize = PIPoint{std::int16_t(h.height), std::int16_t(h.width)};
  }
  filterRecord = &record;
}

struct RecordReset
{
  ~RecordReset()
  {
    filterRecord = nullptr;
    host = nullptr;
  }
};

template <typename T> T elementAt(const PixelPlane& plane, int id, int x, int y)
{
  T v{};
  getData(*plane.channel(id), Rect{x, y, x + 1, y + 1}, &v, sizeof v);
  return v;
}

} // namespace

// Each supported depth and model, with the host sending transparency or
// not: the plane gets the mode's channels (Alpha only with transparency) in
// the host's element type and the host's samples, converted; written back
// untouched it gives the host its image again, Alpha only where the host
// takes transparency back.
TEST(HostImage, ReadsEachModeAndWritesItBack)
{
  RecordReset reset;
  struct Case
  {
    int mode;
    std::vector<int> ids;
    int type;
  };
  const Case cases[] = {
    {1, {Ids::Gray}, -1},
    {3, {Ids::Red, Ids::Green, Ids::Blue}, -1},
    {4, {Ids::Cyan, Ids::Magenta, Ids::Yellow, Ids::Black}, -1},
    {10, {Ids::Gray}, -2},
    {11, {Ids::Red, Ids::Green, Ids::Blue}, -2},
    {13, {Ids::Cyan, Ids::Magenta, Ids::Yellow, Ids::Black}, -2},
    {16, {Ids::Red, Ids::Green, Ids::Blue}, -3},
  };
  for (const Case& c : cases)
    for (int t = 0; t < 3; ++t) { // none; sent and taken back; sent, not taken back
      const bool in = t > 0, out = t == 1;
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << " transparency " << t);
      FakeHost h = makeHost(130, 70, c.mode, in);
      const bool cmyk = c.ids.size() == 4;
      // Full scale and zero at the far corner: 16-bit 32768 reads as 65535,
      // a process-colour sample inverted.
      if (c.type == -2)
        h.set<std::uint16_t>(0, 129, 69, 32768);
      if (c.type == -1)
        h.set<std::uint8_t>(0, 129, 69, 0);
      const auto original = h.planes;
      setUpRecord(h, c.mode, in, out);

      PixelPlane plane;
      ASSERT_TRUE(Orbel::Plugin::getFromHost(plane, Rect{0, 0, 130, 70}, false));
      EXPECT_EQ(plane.size(), QSize(130, 70));
      std::vector<int> ids = c.ids;
      if (in)
        ids.push_back(Ids::Alpha);
      std::vector<int> got;
      for (int id = 1; id <= Ids::Last; ++id)
        if (plane.hasChannel(id)) {
          got.push_back(id);
          EXPECT_EQ(plane.channelType(id), c.type) << id;
        }
      EXPECT_EQ(got, ids);
      if (c.type == -2) {
        EXPECT_EQ(elementAt<std::uint16_t>(plane, c.ids[0], 129, 69), cmyk ? 0 : 65535);
      } else if (c.type == -1) {
        EXPECT_EQ(elementAt<std::uint8_t>(plane, c.ids[0], 129, 69), cmyk ? 255 : 0);
        const std::uint8_t host = std::uint8_t((c.ids.size() - 1) * 7919 + 130 + 65);
        EXPECT_EQ(elementAt<std::uint8_t>(plane, c.ids.back(), 65, 1), cmyk ? 255 - host : host);
      }

      for (auto& p : h.planes)
        p.assign(p.size(), 0);
      h.outPlanes.clear();
      ASSERT_TRUE(Orbel::Plugin::putImageToHost(plane, Rect{0, 0, 130, 70}));
      h.flush();
      for (std::size_t p = 0; p < c.ids.size(); ++p)
        EXPECT_EQ(h.planes[p], original[p]) << "plane " << p;
      if (in) {
        // Written only when the host takes it back.
        const std::vector<unsigned char> alpha = out ? original.back() : std::vector<unsigned char>(h.planes.back().size(), 0);
        EXPECT_EQ(h.planes.back(), alpha);
      }
      for (int p : h.outPlanes)
        EXPECT_LT(p, int(c.ids.size()) + (out ? 1 : 0));
    }
}

// A rectangle reaching past the image is clipped to it: the plane has the
// clipped size and its origin at the clipped corner; an empty rectangle
// reads the whole image. Tiles are asked for row by row of 64 x 64 tiles,
// the last ones cut at the image's right and bottom edges.
TEST(HostImage, ClipsTheRectangleToTheImage)
{
  RecordReset reset;
  FakeHost h = makeHost(130, 70, 3, false);
  setUpRecord(h, 3, false, false);
  PixelPlane plane;
  ASSERT_TRUE(Orbel::Plugin::getFromHost(plane, Rect{100, -20, 200, 50}, false));
  EXPECT_EQ(plane.size(), QSize(30, 50));
  EXPECT_EQ(elementAt<std::uint8_t>(plane, Ids::Green, 0, 0), *h.at(1, 100, 0));
  EXPECT_EQ(elementAt<std::uint8_t>(plane, Ids::Blue, 29, 49), *h.at(2, 129, 49));

  h.inCalls.clear();
  ASSERT_TRUE(Orbel::Plugin::getFromHost(plane, Rect{}, false));
  EXPECT_EQ(plane.size(), QSize(130, 70));
  const std::vector<Rect> red(h.inCalls.begin(), h.inCalls.begin() + 6);
  const std::vector<Rect> tiles = {{0, 0, 64, 64},   {64, 0, 128, 64},   {128, 0, 130, 64},
                                   {0, 64, 64, 70}, {64, 64, 128, 70}, {128, 64, 130, 70}};
  EXPECT_EQ(red, tiles);

  // Nothing of the image inside the rectangle.
  EXPECT_FALSE(Orbel::Plugin::getFromHost(plane, Rect{200, 0, 300, 10}, false));
}

// Bitmap, indexed, duotone, HSL and multichannel images are refused before
// the host is asked for anything; a refused tile fails the read and the
// write.
TEST(HostImage, UnsupportedModesAndRefusedTiles)
{
  RecordReset reset;
  for (int mode : {0, 2, 5, 6, 7, 8, 14, 15}) {
    FakeHost h = makeHost(10, 10, 3, false);
    setUpRecord(h, 3, false, false);
    record.imageMode = std::int16_t(mode);
    PixelPlane plane;
    EXPECT_FALSE(Orbel::Plugin::getFromHost(plane, Rect{0, 0, 10, 10}, false)) << mode;
    EXPECT_EQ(h.calls, 0) << mode;
  }

  FakeHost h = makeHost(100, 100, 3, false);
  setUpRecord(h, 3, false, false);
  h.failAt = 5; // a tile of the second channel
  PixelPlane plane;
  EXPECT_FALSE(Orbel::Plugin::getFromHost(plane, Rect{0, 0, 100, 100}, false));

  h.failAt = -1;
  ASSERT_TRUE(Orbel::Plugin::getFromHost(plane, Rect{0, 0, 100, 100}, false));
  h.calls = 0;
  h.failAt = 9;
  EXPECT_FALSE(Orbel::Plugin::putImageToHost(plane, Rect{0, 0, 100, 100}));
  // A plane without channels is nothing to write.
  EXPECT_TRUE(Orbel::Plugin::putImageToHost(PixelPlane(), Rect{0, 0, 100, 100}));
}

// A big document names its rectangles in the 32-bit fields only.
TEST(HostImage, BigDocumentRectangles)
{
  RecordReset reset;
  FakeHost h = makeHost(70, 65, 11, false);
  const auto original = h.planes;
  setUpRecord(h, 11, false, false, true);
  record.inRect = record.outRect = PIRect{1, 1, 2, 2}; // stale 16-bit fields, ignored
  PixelPlane plane;
  ASSERT_TRUE(Orbel::Plugin::getFromHost(plane, Rect{0, 0, 70, 65}, false));
  EXPECT_EQ(plane.size(), QSize(70, 65));
  EXPECT_EQ(h.inCalls.back(), (Rect{64, 64, 70, 65}));
  for (auto& p : h.planes)
    p.assign(p.size(), 0);
  ASSERT_TRUE(Orbel::Plugin::putImageToHost(plane, Rect{0, 0, 70, 65}));
  h.flush();
  EXPECT_EQ(h.planes, original);
}

// Apply's write-back: the composited result (Red, Green, Blue and Alpha in
// floats here) becomes the host's format: 16-bit full scale is the host's
// 32768, and a host that sends transparency but takes none back gets the
// colour planes only.
TEST(HostImage, WritesTheCompositedResultInTheHostFormat)
{
  RecordReset reset;
  FakeHost h = makeHost(80, 66, 11, true);
  setUpRecord(h, 11, true, false);
  const auto original = h.planes;
  PixelPlane result(0x201cu, -3, QSize(80, 66),
                    hostColorProfile());
  const float one = 1.0f, zero = 0.0f, half = 0.5f;
  result.writableChannel(Ids::Red)->fill(Rect{0, 0, 80, 66}, &one);
  result.writableChannel(Ids::Green)->fill(Rect{0, 0, 80, 66}, &zero);
  result.writableChannel(Ids::Blue)->fill(Rect{0, 0, 80, 66}, &half);
  result.writableChannel(Ids::Alpha)->fill(Rect{0, 0, 80, 66}, &zero);
  DataPyramid pyramid(result);

  ASSERT_TRUE(Orbel::Plugin::writeResultToHost(pyramid));
  h.flush();
  for (int y : {0, 65})
    for (int x : {0, 79}) {
      EXPECT_EQ(h.get<std::uint16_t>(0, x, y), 32768);
      EXPECT_EQ(h.get<std::uint16_t>(1, x, y), 0);
      EXPECT_EQ(h.get<std::uint16_t>(2, x, y), 16384);
    }
  EXPECT_EQ(h.planes[3], original[3]); // the host's transparency is untouched
  for (int p : h.outPlanes)
    EXPECT_LT(p, 3);
}

// A result without levels (nothing composited) or of another size than the
// host's image is refused before anything reaches the host: written, it
// would replace the host's pixels with blank or shifted ones.
TEST(HostImage, RefusesAResultThatIsNotTheHostImage)
{
  RecordReset reset;
  FakeHost h = makeHost(80, 66, 3, false);
  setUpRecord(h, 3, false, false);
  DataPyramid empty;
  EXPECT_FALSE(Orbel::Plugin::writeResultToHost(empty));
  DataPyramid smaller(PixelPlane(0x1cu, -1, QSize(40, 66), hostColorProfile()));
  EXPECT_FALSE(Orbel::Plugin::writeResultToHost(smaller));
  EXPECT_TRUE(h.outCalls.empty());
}

namespace {

namespace Halvane = Orbel::Document::Filters::ns_Halvane;

// The plane's samples at a pixel, every channel of the format, as bits.
std::vector<std::uint32_t> bitsAt(const PixelPlane& plane, int x, int y)
{
  std::vector<std::uint32_t> bits;
  const Orbel::DataStorage::ChannelSet ids = plane.channels();
  for (int id = ids.first(); id >= 0; id = ids.next(id)) {
    std::uint32_t v = 0;
    getData(*plane.channel(id), Rect{x, y, x + 1, y + 1}, &v, sizeof v);
    bits.push_back(v);
  }
  return bits;
}

std::vector<std::uint32_t> hostAt(FakeHost& h, int x, int y)
{
  std::vector<std::uint32_t> samples;
  for (std::size_t p = 0; p < h.planes.size(); ++p) {
    std::uint32_t v = 0;
    std::memcpy(&v, h.at(int(p), x, y), std::size_t(h.bytes));
    samples.push_back(v);
  }
  return samples;
}

// The filter's engine on the host's image as the window gives it: the
// document's layer (Alpha added, opaque, where the host sends none), the
// cache pass into the working image, one sphere at the centre rendered over
// the whole image and written into the layer where the pass changed it.
struct EffectOnHostImage
{
  std::unique_ptr<Halvane::HalvaneFields> owner = std::make_unique<Halvane::HalvaneFields>();
  Halvane::HalvaneFields& f = *owner;
  PixelPlane layer;
  DataPyramid composite;

  explicit EffectOnHostImage(const PixelPlane& hostImage) : layer(hostImage)
  {
    const Rect whole(0, 0, hostImage.width(), hostImage.height());
    if (!layer.hasChannel(Ids::Alpha)) {
      layer.addChannel(Ids::Alpha, layer.colorChannelType());
      const std::uint32_t full = layer.colorChannelType() == -1 ? 255u : layer.colorChannelType() == -2 ? 65535u : 0x3f800000u;
      layer.writableChannel(Ids::Alpha)->fill(whole, &full);
    }
    DataPyramid source(layer);
    f.sourcePyramid = &source;
    f.sourceHasTransparency = hostImage.hasChannel(Ids::Alpha);
    EXPECT_TRUE(Halvane::RunCachePass(f, nullptr));
    f.sourcePyramid = nullptr;
    Halvane::LightElement sphere;
    sphere.kind = 0;
    Halvane::InitElement(0, &sphere);
    sphere.position = 0.0; // at the focus point, the image's centre
    sphere.scaleX = sphere.scaleY = 0.25;
    f.currentEffect.elements.append(sphere);
    EXPECT_TRUE(Halvane::RunRenderPass(f, whole, nullptr));
    layer.convertRegionsFrom(f.resultPlane, f.strokeRegion, PixelPlane::Point(0, 0));
    DataPyramid(layer).swap(composite);
  }
};

bool writeBack(FakeHost& h, DataPyramid& composite, const Orbel::Plugin::UntouchedPixels& untouched)
{
  host = &h;
  const bool ok = Orbel::Plugin::writeResultToHost(composite, untouched);
  h.flush();
  return ok;
}

} // namespace

// Apply gives the host its own samples back wherever the effect left the
// working image alone, in every mode and depth, with and without
// transparency: a round trip through the float sRGB working image would
// re-separate CMYK inks and move Lab and Gray levels. Where the light
// changed the working image the host gets the composite converted into its
// format, as before. Each pixel of the host image is checked: where no light
// falls the working image must be unchanged to the bit, and the host must
// hold what it sent.
TEST(HostImage, WritesBackTheHostsOwnSamplesWhereTheEffectLeftThemAlone)
{
  RecordReset reset;
  Orbel::CMM::InitProfileResources();
  const int width = 150, height = 130; // tiles whole and cut, lit, dark and both
  int lostAnywhere = 0;
  for (int mode : {1, 10, 17, 3, 11, 16, 4, 13, 9, 12})
    for (bool transparency : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << (transparency ? " with" : " without") << " transparency");
      FakeHost h = makeHost(width, height, mode, transparency);
      const auto sent = h.planes;
      setUpRecord(h, mode, transparency, transparency);
      PixelPlane hostImage;
      ASSERT_TRUE(Orbel::Plugin::getFromHost(hostImage, Rect{}, false));
      EffectOnHostImage effect(hostImage);

      FakeHost converted = h; // the composite converted everywhere
      ASSERT_TRUE(writeBack(converted, effect.composite, {}));
      const DataChannel untouched = Halvane::UntouchedPixels(effect.f);
      ASSERT_TRUE(writeBack(h, effect.composite, {&hostImage, &untouched}));

      FakeHost original = h;
      original.planes = sent;
      int dark = 0, changed = 0, darkLost = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          // Changed: the light covers the pixel and the working image is
          // not what it was (bit for bit).
          const bool lit = bitsAt(effect.f.lightPlane, x, y)[3] != 0;
          const bool touched = lit && bitsAt(effect.f.cachePlane, x, y) != bitsAt(effect.f.resultPlane, x, y);
          dark += lit ? 0 : 1;
          changed += touched ? 1 : 0;
          if (!lit)
            darkLost += hostAt(converted, x, y) != hostAt(original, x, y) ? 1 : 0;
          ASSERT_EQ(hostAt(h, x, y), touched ? hostAt(converted, x, y) : hostAt(original, x, y))
              << "(" << x << ", " << y << ")" << (touched ? " changed" : " untouched");
        }
      EXPECT_GT(changed, width * height / 10);
      EXPECT_GT(dark, width * height / 3);
      std::printf("mode %2d%s: %d of %d pixels changed, %d of %d dark ones rewritten by the round trip\n", mode,
                  transparency ? " +alpha" : "       ", changed, width * height, darkLost, dark);
      lostAnywhere += darkLost;
    }
  // Without keeping them the round trip rewrites untouched samples, or the
  // comparison would show nothing.
  EXPECT_GT(lostAnywhere, 0);
}

}  // namespace file_HostImageTest
