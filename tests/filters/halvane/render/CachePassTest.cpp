// Preparing the working planes: the source converted into float sRGB with
// an opaque alpha where it has none, every other plane and the mask fresh
// and empty, the stroke histories restarted, and the pass's no-op, cancel
// and progress behaviour.

#include "filters/halvane/render/EnginePasses.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "cmm/cManagerCMM_Profile.h"
#include "filters/halvane/render/EffectCompose.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "worker/ProgressData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace file_CachePassTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using Orbel::DataStorage::ProgressData;
namespace Ids = Orbel::DataStorage::ChannelIds;
namespace Sets = Orbel::DataStorage::ChannelSets;
namespace Types = Orbel::DataStorage::ElementTypes;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr int W = 70, H = 3; // two tile columns

// An 8-bit source whose samples run through 0..255 by position.
DataPyramid source8(bool withAlpha)
{
  const Orbel::DataStorage::ChannelSet set = withAlpha ? Sets::RGBA : Sets::RGBModel;
  const int n = withAlpha ? 4 : 3;
  PixelPlane plane(set, Types::UInt8, QSize(W, H));
  std::vector<uint8_t> bytes(size_t(W) * H * n);
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = uint8_t(i * 7 % 256);
  Orbel::DataStorage::setPixelData(&plane, Rect(0, 0, W, H), bytes.data(), W * n, PixelFormat(set, Types::UInt8));
  return DataPyramid(plane);
}

std::vector<float> rgbaOf(const PixelPlane& plane)
{
  std::vector<float> v(size_t(W) * H * 4);
  Orbel::DataStorage::getPixelData(&plane, Rect(0, 0, W, H), v.data(), W * 16, PixelFormat(Sets::RGBA, Types::Float32));
  return v;
}

TEST(CachePass, ConvertsAnEightBitSourceWithAndWithoutAlpha)
{
  for (const bool withAlpha : {false, true}) {
    SCOPED_TRACE(withAlpha ? "RGBA" : "RGB");
    DataPyramid source = source8(withAlpha);
    HalvaneFields f;
    f.sourcePyramid = &source;
    ASSERT_TRUE(RunCachePass(f, nullptr));
    EXPECT_TRUE(f.cacheValid);
    ASSERT_EQ(f.cachePlane.size(), QSize(W, H));
    EXPECT_EQ(f.cachePlane.channels(), Orbel::DataStorage::ChannelSet(Sets::RGBA));
    EXPECT_EQ(f.cachePlane.commonType(), Types::Float32);
    ASSERT_TRUE(f.cachePlane.profile());

    const int n = withAlpha ? 4 : 3;
    const std::vector<float> got = rgbaOf(f.cachePlane);
    for (int p = 0; p < W * H; ++p) {
      for (int c = 0; c < n; ++c)
        ASSERT_NEAR(got[size_t(p) * 4 + c], double(size_t(p * n + c) * 7 % 256) / 255.0, 1e-6) << p << " " << c;
      if (!withAlpha) {
        ASSERT_EQ(got[size_t(p) * 4 + 3], 1.0f) << p;
      }
    }

    // Everything else is fresh and empty, however the cache plane was written.
    for (const PixelPlane* plane : {&f.resultPlane, &f.underPlane, &f.lightPlane, &f.dustPlane}) {
      EXPECT_EQ(plane->size(), QSize(W, H));
      EXPECT_TRUE(isChannelZero(plane->channel(Ids::Alpha)));
      EXPECT_TRUE(isChannelZero(plane->channel(Ids::Red)));
    }
    EXPECT_EQ(f.maskChannel.size(), QSize(W, H));
    EXPECT_EQ(f.maskChannel.type(), Types::Float32);
    EXPECT_TRUE(isChannelZero(&f.maskChannel));
  }
}

TEST(CachePass, RestartsTheStrokeHistoriesAndLeavesTheEffect)
{
  DataPyramid source = source8(false);
  HalvaneFields f;
  f.sourcePyramid = &source;
  f.dustHistory.push(PixelPlane());
  f.dustHistory.push(PixelPlane());
  f.maskHistory.push(Orbel::DataStorage::DataChannel());
  const LightEffect before = f.currentEffect;
  ASSERT_TRUE(RunCachePass(f, nullptr));
  EXPECT_EQ(f.dustHistory.Count(), 1);
  EXPECT_EQ(f.maskHistory.Count(), 1);
  EXPECT_NE(f.dustHistory.CurrentSerial(), 0);
  EXPECT_NE(f.maskHistory.CurrentSerial(), 0);
  // The interface thread owns the effect and stamps it when the pass reports.
  EXPECT_EQ(before, f.currentEffect);
}

TEST(CachePass, ASecondPassChangesNothing)
{
  DataPyramid source = source8(false);
  HalvaneFields f;
  f.sourcePyramid = &source;
  ASSERT_TRUE(RunCachePass(f, nullptr));
  const float red = 0.5f;
  f.dustPlane.writableChannel(Ids::Red)->fill(Rect(0, 0, 1, 1), &red);
  const int serial = f.dustHistory.CurrentSerial();

  ProgressData progress;
  EXPECT_TRUE(RunCachePass(f, &progress));
  EXPECT_EQ(progress.total, 0);
  EXPECT_EQ(progress.count.load(), 0);
  EXPECT_TRUE(progress.stages.empty());
  EXPECT_EQ(f.dustHistory.CurrentSerial(), serial);
  EXPECT_FALSE(isChannelZero(f.dustPlane.channel(Ids::Red)));
}

TEST(CachePass, CountsTwoStepsAndStopsWhenCancelled)
{
  DataPyramid source = source8(false);
  HalvaneFields f;
  f.sourcePyramid = &source;
  ProgressData progress;
  progress.setCancelled(true);
  EXPECT_FALSE(RunCachePass(f, &progress));
  EXPECT_FALSE(f.cacheValid);
  EXPECT_TRUE(progress.stages.empty());

  progress.reset();
  ASSERT_TRUE(RunCachePass(f, &progress));
  EXPECT_TRUE(f.cacheValid);
  EXPECT_DOUBLE_EQ(progress.progress(), 1.0);
}

// The conversion runs in strips of tile rows on the jobs pool: bit for bit
// the whole level converted at once on one thread, through the colour engine (a CMYK source) and
// through the plain type conversion (an sRGB source), with edges that cut
// tiles and alpha or none.
TEST(CachePass, OnThePoolTheCachePlaneEqualsOneThread)
{
  const int w = 200, h = 330;
  Orbel::DataStorage::cManagerCMM_Profile* profiles = Orbel::DataStorage::cManagerCMM_Profile::instance();
  ASSERT_TRUE(profiles);
  struct Row {
    const char* name;
    Orbel::DataStorage::ChannelSet set;
    QString profile;
  };
  const Row rows[] = {
      {"sRGB with alpha", Sets::RGBA, QStringLiteral("*sRGB")},
      {"sRGB without alpha", Sets::RGBModel, QStringLiteral("*sRGB")},
      {"CMYK with alpha", Sets::CMYKModel | Sets::Alpha, QStringLiteral("*CMYK")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PixelFormat format(row.set, Types::UInt8);
    PixelPlane plane(format, QSize(w, h), profiles->GetProfile(row.profile));
    std::vector<uint8_t> bytes(size_t(w) * h * size_t(format.pixelSize));
    for (size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = uint8_t((i * 2654435761u) >> 13);
    Orbel::DataStorage::setPixelData(&plane, Rect(0, 0, w, h), bytes.data(), uint32_t(w * format.pixelSize), format);
    DataPyramid source(plane);

    // The plain conversion of the whole level on this thread.
    PixelPlane whole(PixelFormat(Sets::RGBA, Types::Float32), QSize(w, h),
                     profiles->GetProfile(QStringLiteral("*sRGB")));
    whole.convertFromPyramid(source, Rect(0, 0, w, h), PixelPlane::Point(0, 0));
    if (!row.set.contains(Ids::Alpha)) {
      const float opaque = 1.0f;
      whole.writableChannel(Ids::Alpha)->fill(Rect(0, 0, w, h), &opaque);
    }
    std::vector<float> want(size_t(w) * h * 4);
    Orbel::DataStorage::getPixelData(&whole, Rect(0, 0, w, h), want.data(), w * 16,
                                     PixelFormat(Sets::RGBA, Types::Float32));
    EXPECT_NE(want, std::vector<float>(want.size()));

    for (const unsigned workers : {1u, 0u}) {
      SCOPED_TRACE(workers);
      HalvaneFields f;
      f.sourcePyramid = &source;
      Orbel::DataStorage::setTileWorkers(workers);
      const bool ok = RunCachePass(f, nullptr);
      Orbel::DataStorage::setTileWorkers(0);
      ASSERT_TRUE(ok);
      std::vector<float> got(size_t(w) * h * 4);
      Orbel::DataStorage::getPixelData(&f.cachePlane, Rect(0, 0, w, h), got.data(), w * 16,
                                       PixelFormat(Sets::RGBA, Types::Float32));
      EXPECT_TRUE(got == want);
    }
  }
}

TEST(CachePass, WithoutASourceLevelGivesEmptyPlanes)
{
  DataPyramid none;
  HalvaneFields f;
  f.sourcePyramid = &none;
  ASSERT_TRUE(RunCachePass(f, nullptr));
  EXPECT_EQ(f.cachePlane.size(), QSize(0, 0));
  EXPECT_TRUE(f.cachePlane.hasChannel(Ids::Alpha));
}

} // namespace

// A pass after an earlier one converts over the earlier plane's tiles: bit
// for bit a pass into fresh planes, whatever the earlier source was, and a
// copy of the earlier plane that somebody still holds keeps its pixels.
TEST(CachePass, APassAfterAnEarlierOneEqualsAFreshPass)
{
  Orbel::DataStorage::cManagerCMM_Profile* profiles = Orbel::DataStorage::cManagerCMM_Profile::instance();
  ASSERT_TRUE(profiles);
  // An 8-bit sRGB source whose first tile is one colour (the conversion
  // fills it instead of writing it) and whose edges cut tiles.
  const auto sourceOf = [profiles](QSize size, bool withAlpha, unsigned seed) {
    const PixelFormat format(withAlpha ? Sets::RGBA : Sets::RGBModel, Types::UInt8);
    PixelPlane plane(format, size, profiles->GetProfile(QStringLiteral("*sRGB")));
    const int w = size.width(), h = size.height(), n = format.pixelSize;
    std::vector<uint8_t> bytes(size_t(w) * h * n);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < n; ++c) {
          const size_t i = (size_t(y) * w + x) * n + c;
          bytes[i] = x < 64 && y < 64 ? uint8_t(40 + c) : uint8_t(((i + seed) * 2654435761u) >> 13);
        }
    Orbel::DataStorage::setPixelData(&plane, Rect(0, 0, w, h), bytes.data(), uint32_t(w * n), format);
    return DataPyramid(plane);
  };
  const auto bitsOf = [](const PixelPlane& plane) {
    std::vector<float> v(size_t(plane.width()) * plane.height() * 4);
    Orbel::DataStorage::getPixelData(&plane, Rect(0, 0, plane.width(), plane.height()), v.data(),
                                     uint32_t(plane.width() * 16), PixelFormat(Sets::RGBA, Types::Float32));
    std::vector<uint32_t> bits(v.size());
    std::memcpy(bits.data(), v.data(), v.size() * sizeof(float));
    return bits;
  };
  struct Row {
    const char* name;
    QSize earlierSize;
    bool earlierAlpha;
    QSize size;
    bool alpha;
    bool holdEarlier;
  };
  const Row rows[] = {
      {"the same layout, new samples", {200, 330}, true, {200, 330}, true, false},
      {"the earlier plane held elsewhere", {200, 330}, true, {200, 330}, true, true},
      {"no alpha after alpha", {200, 330}, true, {200, 330}, false, true},
      {"alpha after none", {200, 330}, false, {200, 330}, true, false},
      {"another size", {130, 70}, true, {200, 330}, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataPyramid earlierSource = sourceOf(row.earlierSize, row.earlierAlpha, 1);
    DataPyramid source = sourceOf(row.size, row.alpha, 2);
    for (const unsigned workers : {1u, 0u}) {
      SCOPED_TRACE(workers);
      Orbel::DataStorage::setTileWorkers(workers);
      HalvaneFields fresh;
      fresh.sourcePyramid = &source;
      ASSERT_TRUE(RunCachePass(fresh, nullptr));
      const std::vector<uint32_t> want = bitsOf(fresh.cachePlane);

      HalvaneFields f;
      f.sourcePyramid = &earlierSource;
      ASSERT_TRUE(RunCachePass(f, nullptr));
      PixelPlane held;
      if (row.holdEarlier)
        held = f.cachePlane;
      const std::vector<uint32_t> heldBits = bitsOf(f.cachePlane);
      f.cacheValid = false;
      f.sourcePyramid = &source;
      const bool ok = RunCachePass(f, nullptr);
      Orbel::DataStorage::setTileWorkers(0);
      ASSERT_TRUE(ok);
      ASSERT_EQ(f.cachePlane.size(), row.size);
      EXPECT_TRUE(bitsOf(f.cachePlane) == want);
      if (row.holdEarlier) {
        EXPECT_TRUE(bitsOf(held) == heldBits);
      }
      for (const PixelPlane* plane : {&f.resultPlane, &f.underPlane, &f.lightPlane, &f.dustPlane})
        EXPECT_TRUE(bitsOf(*plane) == std::vector<uint32_t>(want.size()));
    }
  }
}

}  // namespace file_CachePassTest
