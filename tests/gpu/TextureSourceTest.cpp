// The texel sources of the texture grids: which texture format, layouts,
// transform and read mode a source and channel set get, the texels each
// read mode produces, the converted cache following source updates, and
// the registry sharing entries between grids.

#include "GLTestSupport.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataPalette.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "gpu/TextureGrid.h"
// Opens a DataStorage::Detail namespace: after the headers above.
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace file_TextureSourceTest {

using namespace Orbel;
using Orbel::DataStorage::ChannelSet;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelFormat;
using Orbel::Detail::RectT;
using Orbel::GPU::cTextureGrid;
using Entry = cTextureGrid::sCacheEntry;
namespace Ids = DataStorage::ChannelIds;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;
using ProfilePtr = CMM::cProfile::ptr_t;

namespace {

ProfilePtr named(const char* name)
{
  return DataStorage::cManagerCMM_Profile::instance()->GetProfile(QString::fromLatin1(name));
}

// The display: the built-in sRGB; an RGB source gets its own sRGB object so
// that the two are different profiles and a transform is made.
ProfilePtr display()
{
  return named("*sRGB");
}

ChannelSet set(std::initializer_list<int> ids)
{
  uint32_t bits = 0;
  for (int id : ids)
    bits |= 1u << id;
  return ChannelSet(bits);
}

// Fills the level-0 rectangle of the source with one pixel given in the
// source's own layout (samples as doubles, converted to its element type).
void fill(DataPyramid& p, const RectT<int>& r, const std::vector<double>& samples)
{
  const PixelFormat f = p.level(0).pixelFormat(ChannelSet(0x1fffe));
  std::vector<unsigned char> pixel(size_t(f.pixelSize));
  for (int e = 0; e < f.count; ++e) {
    unsigned char* at = pixel.data() + f.offsets[e];
    const double v = samples[size_t(e)];
    switch (f.channels[e].type) {
    case Types::UInt8:
      *at = uint8_t(v);
      break;
    case Types::UInt16: {
      const uint16_t s = uint16_t(v);
      std::memcpy(at, &s, 2);
      break;
    }
    default: {
      const float s = float(v);
      std::memcpy(at, &s, 4);
    }
    }
  }
  RectList region;
  region.add(r);
  p.fillRegions(region, pixel.data(), f);
}

std::vector<uint8_t> read(Entry& e, const RectT<int>& r, int bytes)
{
  std::vector<uint8_t> buffer(size_t(r.width() * r.height() * bytes), 0xcd);
  EXPECT_TRUE(e.ReadTile(0, r, buffer.data(), r.width() * bytes));
  return buffer;
}

// The pair's compiled-in screen processor, or for 8-bit RGB its table-driven
// twins over a precalculated link or the matrix-shaper it was sampled from.
template<uint32_t In, uint32_t Out>
bool isScreenProcessor(const CMM::cProcessing* p)
{
  if constexpr ((In & 7u) == 1u && ((In >> 16) & 0xffu) == 6u)
    if (dynamic_cast<const DataStorage::tLink8Processing<In, Out>*>(p) != nullptr ||
        dynamic_cast<const DataStorage::tShaper8Processing<In, Out>*>(p) != nullptr)
      return true;
  return dynamic_cast<const DataStorage::tDefCMMProcessing<In, Out>*>(p) != nullptr;
}

struct SetupRow
{
  const char* name;
  ChannelSet sourceSet;
  DataStorage::ElementType type;
  const char* profile; // "own": an sRGB object of its own; "": none
  ChannelSet requested;
  OGL::TextureFormat format;
  ChannelSet texelIds;
  uint32_t sourceWord, displayWord;
  int mode;
  ChannelSet entryChannels;
};

std::ostream& operator<<(std::ostream& os, const SetupRow& row)
{
  return os << row.name;
}

class EntrySetup : public testing::TestWithParam<SetupRow>
{
};

TEST_P(EntrySetup, FormatWordsAndMode)
{
  GLTest::ensureApplication();
  const SetupRow& row = GetParam();
  const std::string profileName = row.profile;
  const ProfilePtr profile = profileName == "own" ? CMM::CreateSRGBProfile()
                             : profileName.empty() ? ProfilePtr()
                                                   : named(row.profile);
  DataPyramid source(row.sourceSet, row.type, QSize(70, 70), profile);
  cTextureGrid grid;
  GLTest::LogCapture log;
  const bool usable = grid.SetSource(&source, row.requested, display());
  ASSERT_TRUE(grid.Entry());
  const Entry& e = *grid.Entry();
  EXPECT_EQ(usable, row.format != OGL::NoTextureFormat);
  EXPECT_EQ(e.format, row.format);
  EXPECT_EQ(e.texelFormat.channelSet().bits() & ~1u, row.texelIds.bits());
  EXPECT_EQ(e.sourceWord, row.sourceWord);
  EXPECT_EQ(e.displayWord, row.displayWord);
  EXPECT_EQ(e.mode, row.mode);
  EXPECT_EQ(e.channels, row.entryChannels);
  EXPECT_EQ(grid.IsProfileIndependent(), usable && row.sourceWord == 0);
  EXPECT_EQ(log.texts("lib.dv"),
            usable ? QStringList() : QStringList{QStringLiteral("Unsupported channel set format\n")});
  if (row.mode == 1) {
    EXPECT_TRUE((isScreenProcessor<393369, 396441>(e.processor.get()) && row.sourceWord == 393369) ||
                (isScreenProcessor<524322, 394265>(e.processor.get()) && row.sourceWord == 524322) ||
                (isScreenProcessor<393241, 394265>(e.processor.get()) && row.sourceWord == 393241));
  } else {
    EXPECT_FALSE(e.processor);
  }
}

const ChannelSet kRGB = Sets::RGBModel, kCMYK = Sets::CMYKModel;

INSTANTIATE_TEST_SUITE_P(
    Rows, EntrySetup,
    testing::Values(
        SetupRow{"Rgba8Managed", Sets::RGBA, Types::UInt8, "own", kRGB, OGL::BGRA8,
                 set({Ids::Blue, Ids::Green, Ids::Red, Ids::Alpha}), 393369, 396441, 1, kRGB},
        SetupRow{"Cmyk16WithoutAlpha", kCMYK, Types::UInt16, "*CMYK", kCMYK, OGL::BGRX8,
                 set({Ids::Blue, Ids::Green, Ids::Red}), 524322, 394265, 1, kCMYK},
        SetupRow{"GrayIsNeverManaged", set({Ids::Gray, Ids::Alpha}), Types::UInt8, "*Gray22", Sets::GrayModel,
                 OGL::LuminanceAlpha8, set({Ids::Gray, Ids::Alpha}), 0, 0, 0, Sets::GrayModel},
        SetupRow{"GreenOnly", kRGB, Types::UInt8, "own", set({Ids::Green}), OGL::Luminance8, set({Ids::Green}), 0,
                 0, 0, set({Ids::Green})},
        SetupRow{"RedAndGreen", kRGB, Types::UInt8, "own", set({Ids::Red, Ids::Green}), OGL::BGRX8,
                 set({Ids::Blue, Ids::Green, Ids::Red}), 393241, 394265, 1, set({Ids::Red, Ids::Green})},
        SetupRow{"CyanOnly", kCMYK, Types::UInt8, "*CMYK", set({Ids::Cyan}), OGL::Luminance8, set({Ids::Cyan}), 0,
                 0, 0, set({Ids::Cyan})},
        SetupRow{"AlphaAndMaskShowAlpha", set({Ids::Alpha, Ids::Mask}), Types::UInt8, "", Sets::Alpha, OGL::Alpha8,
                 set({Ids::Alpha}), 0, 0, 0, ChannelSet(0)},
        SetupRow{"RedAndGrayRefused", set({Ids::Gray, Ids::Red}), Types::UInt8, "", set({Ids::Gray, Ids::Red}),
                 OGL::NoTextureFormat, ChannelSet(0), 0, 0, 0, set({Ids::Gray, Ids::Red})},
        SetupRow{"CyanOfAnRgbSourceShowsAll", kRGB, Types::UInt8, "own", set({Ids::Cyan}), OGL::BGRX8,
                 set({Ids::Blue, Ids::Green, Ids::Red}), 393241, 394265, 1, kRGB},
        SetupRow{"NoProfileNoTransform", kRGB, Types::UInt8, "", kRGB, OGL::BGRX8,
                 set({Ids::Blue, Ids::Green, Ids::Red}), 393241, 394265, 0, kRGB}),
    [](const testing::TestParamInfo<SetupRow>& info) { return std::string(info.param.name); });

TEST(TextureSource, SingleChannelsReadAsGrey)
{
  GLTest::ensureApplication();
  // Green of an RGB source, as it is.
  DataPyramid rgb(Sets::RGBModel, Types::UInt8, QSize(70, 70), CMM::CreateSRGBProfile());
  fill(rgb, {0, 0, 70, 70}, {200, 100, 50});
  fill(rgb, {65, 3, 67, 5}, {1, 2, 3});
  cTextureGrid green;
  ASSERT_TRUE(green.SetSource(&rgb, set({Ids::Green}), display()));
  const std::vector<uint8_t> g = read(*green.Entry(), {60, 0, 70, 10}, 1);
  EXPECT_EQ(g[0], 100);
  EXPECT_EQ(g[3 * 10 + 5], 2);

  // Cyan of CMYK sources, inverted: 8-bit 255 - v, 16-bit rounded; a
  // uniform tile and a tile of data alike.
  struct Row
  {
    DataStorage::ElementType type;
    double uniform, data;
    uint8_t wantUniform, wantData;
  };
  for (const Row& row : {Row{Types::UInt8, 255, 10, 0, 245}, Row{Types::UInt16, 0, 65535 - 300, 255, 1},
                         Row{Types::UInt16, 32767, 65535, 127, 0}, Row{Types::Float32, 0.25, 2.0, 191, 0}}) {
    DataPyramid cmyk(Sets::CMYKModel, row.type, QSize(70, 70), named("*CMYK"));
    fill(cmyk, {0, 0, 70, 70}, {row.uniform, 0, 0, 0});
    fill(cmyk, {64, 0, 70, 70}, {row.uniform, 0, 0, 0});
    fill(cmyk, {66, 1, 67, 2}, {row.data, 0, 0, 0});
    cTextureGrid cyan;
    ASSERT_TRUE(cyan.SetSource(&cmyk, set({Ids::Cyan}), display()));
    const std::vector<uint8_t> c = read(*cyan.Entry(), {60, 0, 70, 10}, 1);
    EXPECT_EQ(c[0], row.wantUniform) << row.type;
    EXPECT_EQ(c[1 * 10 + 6], row.wantData) << row.type;
    EXPECT_EQ(c[9 * 10 + 9], row.wantUniform) << row.type;
  }
}

TEST(TextureSource, HiddenChannelsReadNeutralThroughTheTransform)
{
  GLTest::ensureApplication();
  // Red and green shown: blue reads as 0 before the conversion.
  DataPyramid rgb(Sets::RGBModel, Types::UInt8, QSize(70, 70), CMM::CreateSRGBProfile());
  fill(rgb, {0, 0, 70, 70}, {200, 100, 50});
  fill(rgb, {1, 1, 2, 2}, {10, 20, 30});
  cTextureGrid grid;
  ASSERT_TRUE(grid.SetSource(&rgb, set({Ids::Red, Ids::Green}), display()));
  Entry& e = *grid.Entry();
  ASSERT_EQ(e.mode, 1);
  const uint8_t in[2][3] = {{200, 100, 0}, {10, 20, 0}};
  uint8_t want[2][3];
  e.processor->process(in, want, 2);
  const std::vector<uint8_t> t = read(e, {0, 0, 4, 4}, 4);
  EXPECT_EQ(std::vector<uint8_t>(t.begin(), t.begin() + 3), std::vector<uint8_t>(want[0], want[0] + 3));
  EXPECT_EQ(std::vector<uint8_t>(t.begin() + 20, t.begin() + 23), std::vector<uint8_t>(want[1], want[1] + 3));

  // Without a transform the channels are copied and blue written as 0.
  DataPyramid plain(Sets::RGBModel, Types::UInt16, QSize(70, 70));
  fill(plain, {0, 0, 70, 70}, {65535, 257 * 100, 257 * 50});
  fill(plain, {66, 2, 67, 3}, {257 * 7, 257 * 8, 257 * 9});
  cTextureGrid partial;
  ASSERT_TRUE(partial.SetSource(&plain, set({Ids::Red, Ids::Green}), display()));
  ASSERT_EQ(partial.Entry()->mode, 0);
  ASSERT_TRUE(partial.Entry()->partialRGB);
  const std::vector<uint8_t> p = read(*partial.Entry(), {60, 0, 70, 10}, 4);
  EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 3), (std::vector<uint8_t>{0, 100, 255}));
  const size_t at = size_t(2 * 10 + 6) * 4;
  EXPECT_EQ(std::vector<uint8_t>(p.begin() + at, p.begin() + at + 3), (std::vector<uint8_t>{0, 8, 7}));

  // L and a of a Lab source: b reads as that of Lab (50, 0, 0).
  DataPyramid lab(Sets::LabModel, Types::UInt8, QSize(8, 8), named("*Lab"));
  fill(lab, {0, 0, 8, 8}, {180, 90, 250});
  cTextureGrid la;
  ASSERT_TRUE(la.SetSource(&lab, set({Ids::L, Ids::A}), display()));
  Entry& le = *la.Entry();
  ASSERT_EQ(le.mode, 1);
  const uint8_t labIn[3] = {180, 90, 128};
  uint8_t labWant[3];
  le.processor->process(labIn, labWant, 1);
  const std::vector<uint8_t> lt = read(le, {0, 0, 8, 8}, 4);
  EXPECT_EQ(std::vector<uint8_t>(lt.begin(), lt.begin() + 3), std::vector<uint8_t>(labWant, labWant + 3));
}

TEST(TextureSource, ConvertedCacheKeepsPixelsUntilTheSourceReportsThem)
{
  GLTest::ensureApplication();
  DataPyramid rgb(Sets::RGBA, Types::UInt8, QSize(130, 70), CMM::CreateSRGBProfile());
  fill(rgb, {0, 0, 130, 70}, {200, 100, 50, 255});
  rgb.flushUpdated();
  cTextureGrid grid;
  ASSERT_TRUE(grid.SetSource(&rgb, Sets::RGBModel, display()));
  Entry& e = *grid.Entry();
  ASSERT_EQ(e.mode, 1);
  const uint8_t first[4] = {200, 100, 50, 255};
  uint8_t converted[4];
  e.processor->process(first, converted, 1);
  std::vector<uint8_t> t = read(e, {0, 0, 64, 64}, 4);
  EXPECT_EQ(std::vector<uint8_t>(t.begin(), t.begin() + 4), std::vector<uint8_t>(converted, converted + 4));
  // The uniform source tile became a uniform cache tile; the tile read is
  // no longer dirty, the others are.
  const auto& level = e.converted.level(0);
  EXPECT_TRUE(level.plane.channel(Ids::Blue)->isTileUniform(0));
  EXPECT_FALSE(level.dirty.region(Ids::Blue).intersects({0, 0, 64, 64}));
  EXPECT_TRUE(level.dirty.region(Ids::Blue).intersects({64, 0, 128, 64}));

  // A change the entry has not heard of yet is not shown...
  fill(rgb, {0, 0, 4, 4}, {10, 20, 30, 255});
  t = read(e, {0, 0, 64, 64}, 4);
  EXPECT_EQ(std::vector<uint8_t>(t.begin(), t.begin() + 4), std::vector<uint8_t>(converted, converted + 4));
  // ...until the update reaches it, once per generation.
  e.ApplyUpdate(5);
  const uint8_t second[4] = {10, 20, 30, 255};
  uint8_t again[4];
  e.processor->process(second, again, 1);
  t = read(e, {0, 0, 64, 64}, 4);
  EXPECT_EQ(std::vector<uint8_t>(t.begin(), t.begin() + 4), std::vector<uint8_t>(again, again + 4));
  EXPECT_EQ(std::vector<uint8_t>(t.begin() + 4 * 5, t.begin() + 4 * 5 + 4),
            std::vector<uint8_t>(converted, converted + 4));
  fill(rgb, {0, 0, 4, 4}, {200, 100, 50, 255});
  e.ApplyUpdate(5);
  t = read(e, {0, 0, 64, 64}, 4);
  EXPECT_EQ(std::vector<uint8_t>(t.begin(), t.begin() + 4), std::vector<uint8_t>(again, again + 4));
}

// The whole of levels 0 and 1 prepared at once (derived and converted on
// the jobs pool) reads the same texels as on one thread.
TEST(TextureSource, PreparedOnThePoolEqualsOneThread)
{
  GLTest::ensureApplication();
  DataStorage::PixelPlane plane(Sets::RGBA, Types::UInt8, QSize(700, 500), CMM::CreateSRGBProfile());
  std::mt19937 rng(17);
  for (int id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha}) {
    DataStorage::DataChannel* c = plane.writableChannel(id);
    for (int n = 0; n < c->tileCount(); ++n) {
      DataStorage::DataChannel::TileReadWrite w(c, n);
      for (int i = 0; i < DataStorage::DataChannel::TileElements; ++i)
        w.data()[i] = uint8_t(rng());
    }
  }
  std::vector<uint8_t> texels[2];
  for (unsigned workers : {1u, 0u}) {
    DataStorage::setTileWorkers(workers);
    DataPyramid source(plane);
    cTextureGrid grid;
    ASSERT_TRUE(grid.SetSource(&source, Sets::RGBModel, display()));
    Entry& e = *grid.Entry();
    ASSERT_EQ(e.mode, 1);
    std::vector<uint8_t>& out = texels[workers == 1 ? 0 : 1];
    for (int level : {0, 1}) {
      const QSize size = source.level(level).size();
      const RectT<int> whole(0, 0, size.width(), size.height());
      RectList region;
      region.add(whole);
      e.Prepare(level, region);
      std::vector<uint8_t> buffer(size_t(size.width()) * size_t(size.height()) * 4);
      ASSERT_TRUE(e.ReadTile(level, whole, buffer.data(), size.width() * 4));
      out.insert(out.end(), buffer.begin(), buffer.end());
    }
  }
  DataStorage::setTileWorkers(0);
  EXPECT_EQ(texels[0].size(), size_t(700 * 500 + 350 * 250) * 4);
  EXPECT_TRUE(texels[0] == texels[1]);
}

TEST(TextureSource, IndexedImagesConvertTheirPalette)
{
  GLTest::ensureApplication();
  DataPyramid::PalettePtr palette(new DataStorage::DataPalette);
  palette->count = 2;
  palette->entries[0] = 0xff102030u;
  palette->entries[1] = 0x80c08040u;
  DataPyramid indexed(palette, QSize(8, 8), CMM::CreateSRGBProfile());
  fill(indexed, {0, 0, 8, 8}, {1});
  fill(indexed, {0, 0, 1, 1}, {0});

  cTextureGrid managed;
  ASSERT_TRUE(managed.SetSource(&indexed, Sets::IndexedModel, display()));
  Entry& e = *managed.Entry();
  EXPECT_EQ(e.format, OGL::BGRA8);
  EXPECT_EQ(e.mode, 2);
  uint32_t want[2] = {palette->entries[0], palette->entries[1]};
  e.processor->process(want, want, 2);
  std::vector<uint8_t> t = read(e, {0, 0, 2, 1}, 4);
  uint32_t got[2];
  std::memcpy(got, t.data(), 8);
  EXPECT_EQ(got[0], want[0]);
  EXPECT_EQ(got[1], want[1]);

  // Without a display profile the palette is used as it is.
  DataPyramid other(palette, QSize(8, 8), CMM::CreateSRGBProfile());
  fill(other, {0, 0, 8, 8}, {1});
  cTextureGrid plain;
  ASSERT_TRUE(plain.SetSource(&other, Sets::IndexedModel, ProfilePtr()));
  EXPECT_EQ(plain.Entry()->mode, 0);
  t = read(*plain.Entry(), {0, 0, 1, 1}, 4);
  std::memcpy(got, t.data(), 4);
  EXPECT_EQ(got[0], palette->entries[1]);
}

TEST(TextureSource, GridsShareEntriesThroughTheRegistry)
{
  GLTest::ensureApplication();
  DataPyramid rgb(Sets::RGBModel, Types::UInt8, QSize(8, 8), CMM::CreateSRGBProfile());
  const size_t before = cTextureGrid::Registry().size();
  auto a = std::make_unique<cTextureGrid>();
  auto b = std::make_unique<cTextureGrid>();
  ASSERT_TRUE(a->SetSource(&rgb, Sets::RGBModel, display()));
  ASSERT_TRUE(b->SetSource(&rgb, Sets::RGBModel, display()));
  EXPECT_EQ(a->Entry(), b->Entry());
  EXPECT_EQ(a->Entry()->refCount(), 3);
  EXPECT_EQ(cTextureGrid::Registry().size(), before + 1);
  a.reset();
  EXPECT_EQ(cTextureGrid::Registry().size(), before + 1);
  EXPECT_EQ(b->Entry()->refCount(), 2);
  b.reset();
  EXPECT_EQ(cTextureGrid::Registry().size(), before);

  // A grid asking for another single channel takes the single-channel
  // entry over and sets it up for its own channel.
  cTextureGrid green, red;
  ASSERT_TRUE(green.SetSource(&rgb, set({Ids::Green}), display()));
  ASSERT_TRUE(red.SetSource(&rgb, set({Ids::Red}), display()));
  EXPECT_EQ(green.Entry(), red.Entry());
  EXPECT_EQ(red.Entry()->channels, set({Ids::Red}));
  // The entry is looked up again only after the grid was invalidated.
  red.sourceDirty = false;
  EXPECT_TRUE(red.SetSource(&rgb, Sets::RGBModel, display()));
  EXPECT_EQ(red.Entry()->channels, set({Ids::Red}));
}

} // namespace

}  // namespace file_TextureSourceTest
