// Whole channels through loadPlane and putChannel against the host simulator
// in this process, over band shapes that decide how a band travels: read
// where the host's stream put it or copied out of a stream of several
// blocks, laid out from the channel's tiles as it goes back or written tile
// by tile into the fetched band. Whichever way, every sample the channel
// covers reaches the host by the conversion formulas (computed here from
// their definitions), and every other sample of the host's output, inside
// the same bands too, stays as the host had it.

#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "RPC/InProcessMaster.h"
#include "RPC/RectHolder.h"
#include "datastorage/DataChannel.h"
#include "datastorage/TileWorkers.h"
#include "host/HostImage.h"
#include "host/HostRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace file_HostBandsTest {

using namespace HalvaneTest;
using namespace Orbel::Glue;
using Orbel::DataStorage::DataChannel;
using Orbel::HostSim::HostImage;

namespace {

using Rect = Orbel::Detail::RectT<int>;

constexpr int kRgb16 = 11, kCmyk8 = 4, kGrayFloat = 17;

int planesOf(int mode) { return mode == kCmyk8 ? 4 : mode == kGrayFloat ? 1 : 3; }

// The channel id written, a plane in the middle where the mode has one.
int channelIdOf(int mode) { return mode == kCmyk8 ? 6 : mode == kGrayFloat ? 1 : 3; }

// Host samples that differ from their neighbours and cover the range (the
// 16-bit ones with 0 and 32768 at the first pixels).
std::uint32_t hostSample(int mode, int x, int y, int p)
{
  const std::uint32_t n = std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + std::uint32_t(p) * 331u;
  if (mode == kCmyk8)
    return n & 0xffu;
  if (mode == kRgb16)
    return y == 0 && x < 2 ? (x == 0 ? 0u : 32768u) : n % 32769u;
  const float f = float(n % 100003u) / 100000.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// Our element of a host sample and the host sample of our element, from
// the formulas: 16-bit rounded to nearest both ways, 8-bit process colours
// inverted, float copied.
std::uint32_t fromHost(int mode, std::uint32_t h)
{
  if (mode == kRgb16)
    return (std::min(h, 32768u) * 65535u + 16384u) >> 15;
  return mode == kCmyk8 ? 255u - h : h;
}

std::uint32_t toHost(int mode, std::uint32_t v)
{
  if (mode == kRgb16)
    return (v * 32768u + 32767u) / 65535u;
  return mode == kCmyk8 ? 255u - v : v;
}

int elementType(int mode) { return mode == kRgb16 ? -2 : mode == kCmyk8 ? -1 : -3; }

std::uint32_t element(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly t(&c, c.tileNumber(x / 64, y / 64));
  std::uint32_t v = 0;
  unsigned char bytes[4] = {};
  if (const unsigned char* d = t.data())
    std::memcpy(bytes, d + c.elementOffset(x, y), std::size_t(c.elementSize()));
  else
    t.uniformValue(bytes);
  std::memcpy(&v, bytes, std::size_t(c.elementSize()));
  return v;
}

struct BandRow
{
  const char* name;
  int width, height, mode;
  std::uint32_t padBytes;
  bool swapped;
  Rect put;         // the rectangle putChannel is given
  int channelWidth; // the channel written is cut to this width (0: kept)
  friend void PrintTo(const BandRow& r, std::ostream* os) { *os << r.name; }
};

// A 300 x 200 plane of 16-bit samples takes 128 rows in its first band of
// a 100,000-byte pad and the last 72 in the second; of float samples,
// four bands of 64 rows and 8; a 64 x 64 tile of them does not fit 4,096
// bytes and comes as two blocks, unwidened.
const BandRow kBandRows[] = {
    {"WholeImageInTwoBands", 300, 200, kRgb16, 100000, false, {0, 0, 300, 200}, 0},
    {"WholeImageOtherByteOrder", 300, 200, kRgb16, 100000, true, {0, 0, 300, 200}, 0},
    {"RectangleInsideItsBands", 300, 200, kRgb16, 100000, false, {70, 30, 250, 170}, 0},
    {"FullWidthOffTheTileRowsOfTheBands", 300, 200, kRgb16, 100000, false, {0, 30, 300, 200}, 0},
    {"FullWidthEndingAboveItsLastBand", 300, 256, kRgb16, 100000, false, {0, 0, 300, 150}, 0},
    {"ChannelNarrowerThanTheImage", 300, 200, kRgb16, 100000, false, {0, 0, 300, 200}, 190},
    {"TilesLargerThanThePad", 64, 150, kRgb16, 4096, false, {0, 0, 64, 150}, 0},
    {"InvertedProcessColourInOneBand", 300, 200, kCmyk8, 100000, false, {0, 0, 300, 200}, 0},
    {"FloatInFiveBandsOtherByteOrder", 300, 200, kGrayFloat, 100000, true, {0, 0, 300, 200}, 0},
    // Bands of many tiles, laid out by several threads each: columns that
    // do not split evenly, an edge column, a pooled tile.
    {"WideBandsOnSeveralThreads", 1100, 300, kRgb16, 1000000, false, {0, 0, 1100, 300}, 0},
    {"WideInvertedBandsOnSeveralThreads", 1300, 200, kCmyk8, 1000000, false, {0, 0, 1300, 200}, 0},
    {"WideFloatBandsOnSeveralThreads", 1100, 200, kGrayFloat, 1000000, true, {0, 0, 1100, 200}, 0},
    // Bands of one tile row each (2,200 bytes a row, 90 rows in the pad),
    // cut into pieces of that row for the threads.
    {"WideBandsOfOneTileRowOnSeveralThreads", 1100, 200, kRgb16, 200000, false, {0, 0, 1100, 200}, 0},
};

class WorkerOnTheSimulator : public testing::Test
{
protected:
  // The simulator serving `image`, this thread the worker inside a Start
  // selector on it; the holders start empty, as in a fresh process.
  void start(HostImage& image, const BandRow& row)
  {
    for (RectHolder& h : rectData)
      h.reset();
    m.options.maxDataSize = row.padBytes;
    m.options.swappedByteOrderMarker = row.swapped;
    m.options.keepTranscript = false;
    image.install(m.session());
    m.connect();
    Orbel::HostSim::FilterRecordFields f;
    f.imageWidth = f.wholeWidth = image.width();
    f.imageHeight = f.wholeHeight = image.height();
    f.planes = std::int16_t(image.planes());
    f.filterRect = Orbel::HostSim::HostRect{0, 0, std::int16_t(image.height()), std::int16_t(image.width())};
    f.inHiPlane = f.outHiPlane = std::int16_t(image.planes() - 1);
    f.imageMode = std::int16_t(image.mode());
    const Orbel::HostSim::Bytes bytes = f.bytes();
    FilterRecordMsg msg;
    msg.load(bytes.data(), std::uint32_t(bytes.size()));
    initFilterRecord(msg);
  }

  InProcessMaster m;
};

class BandsThroughTheHost : public WorkerOnTheSimulator, public testing::WithParamInterface<BandRow>
{
};

} // namespace

TEST_P(BandsThroughTheHost, ReachTheHostWhereTheChannelLiesAndNowhereElse)
{
  const BandRow& row = GetParam();
  HostImage image(row.width, row.height, row.mode, planesOf(row.mode));
  image.fill([&](int x, int y, int p) { return hostSample(row.mode, x, y, p); });
  image.separateOutput();
  image.output().fill([&](int x, int y, int p) { return hostSample(row.mode, x, y, p) ^ 1u; });
  start(image, row);
  const int id = channelIdOf(row.mode);
  const int plane = row.mode == kGrayFloat ? 0 : 1; // of the id above

  DataChannel channel(QSize(1, 1), elementType(row.mode));
  ASSERT_TRUE(loadPlane(channel, id, Rect{0, 0, row.width, row.height}));
  ASSERT_EQ(channel.size(), QSize(row.width, row.height));
  int wrong = 0;
  std::string first;
  for (int y = 0; y < row.height; ++y)
    for (int x = 0; x < row.width; ++x) {
      const std::uint32_t want = fromHost(row.mode, hostSample(row.mode, x, y, plane));
      if (element(channel, x, y) != want && wrong++ == 0)
        first = "loaded (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                std::to_string(element(channel, x, y)) + ", want " + std::to_string(want);
    }
  EXPECT_EQ(wrong, 0) << first;

  // Whole tiles of one value are the pool's tiles, without data.
  const std::uint32_t filled = row.mode == kCmyk8 ? 17u : row.mode == kRgb16 ? 40000u : 0x3e800000u; // 0.25f
  channel.fill(Rect{64, 64, 200, 150}, &filled);
  if (row.channelWidth)
    channel.resize(QSize(row.channelWidth, row.height), true);
  ASSERT_TRUE(putChannel(channel, id, row.put));
  ASSERT_TRUE(saveOutRectData(true)); // the flush at the selector's end
  ASSERT_TRUE(m.finish()) << m.errors();

  const Rect& r = row.put;
  const int right = std::min(r.right, r.left + channel.width()), bottom = std::min(r.bottom, r.top + channel.height());
  wrong = 0;
  for (int p = 0; p < image.planes(); ++p)
    for (int y = 0; y < row.height; ++y)
      for (int x = 0; x < row.width; ++x) {
        std::uint32_t want = hostSample(row.mode, x, y, p) ^ 1u;
        if (p == plane && x >= r.left && x < right && y >= r.top && y < bottom)
          want = toHost(row.mode, element(channel, x - r.left, y - r.top));
        const std::uint32_t got = image.output().sample(x, y, p);
        if (got != want && wrong++ == 0)
          first = "host plane " + std::to_string(p) + " (" + std::to_string(x) + ", " + std::to_string(y) +
                  "): " + std::to_string(got) + ", want " + std::to_string(want);
      }
  EXPECT_EQ(wrong, 0) << first;
  // Every band written back was fetched first.
  int fetchedOutput = 0;
  for (const HostImage::Transfer& t : image.fetched())
    fetchedOutput += t.kind == 1;
  EXPECT_EQ(std::size_t(fetchedOutput), image.written().size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BandsThroughTheHost, testing::ValuesIn(kBandRows),
                         [](const testing::TestParamInfo<BandRow>& i) { return std::string(i.param.name); });

// A band kept in the pad while loadPlane reads it must leave the pad before
// any message can change it (here the output going back, which travels
// through the same pad) and when loadPlane ends, for it is held on for
// later requests. The record's input pointer follows the band.
TEST_F(BandsThroughTheHost, AMessageOrTheScopesEndMovesAnInputBandOutOfThePad)
{
  const BandRow row{"", 300, 200, kRgb16, 100000, false, {}, 0};
  HostImage image(row.width, row.height, row.mode, 3);
  image.fill([&](int x, int y, int p) { return hostSample(row.mode, x, y, p); });
  image.separateOutput();
  image.output().fill([&](int x, int y, int p) { return hostSample(row.mode, x, y, p) ^ 1u; });
  start(image, row);
  FilterRecord& fr = *filterRecord;
  // The input tile at rows 64..128 of plane p, where the record points.
  const auto expectHeldTile = [&](int p) {
    const auto* in = static_cast<const unsigned char*>(fr.inData);
    const RectHolder::Buffer& held = rectData[RPC_InRect].buffer();
    EXPECT_FALSE(rectData[RPC_InRect].inPad());
    ASSERT_TRUE(in >= held.data() && in < held.data() + held.size());
    int wrong = 0;
    for (int y = 64; y < 128; ++y)
      for (int x = 0; x < 64; ++x) {
        std::uint16_t h;
        std::memcpy(&h, in + std::ptrdiff_t(y - 64) * fr.inRowBytes + 2 * x, 2);
        wrong += h != hostSample(row.mode, x, y, p);
      }
    EXPECT_EQ(wrong, 0) << "plane " << p;
  };
  {
    const BandsInPad inPad(RPC_InRect);
    fr.outRect = PIRect{0, 0, 64, 64};
    fr.outLoPlane = fr.outHiPlane = 0;
    ASSERT_TRUE(fixPointers());
    fr.inRect = PIRect{64, 0, 128, 64}; // top, left, bottom, right
    fr.inLoPlane = fr.inHiPlane = 2;
    ASSERT_TRUE(fixPointers());
    ASSERT_TRUE(rectData[RPC_InRect].inPad());
    ASSERT_TRUE(saveOutRectData(true));
    expectHeldTile(2);
  }
  {
    const BandsInPad inPad(RPC_InRect);
    fr.inLoPlane = fr.inHiPlane = 1;
    ASSERT_TRUE(fixPointers());
    ASSERT_TRUE(rectData[RPC_InRect].inPad());
  }
  expectHeldTile(1);
  // Served from the holder, which the host's next band would not be.
  fr.outRect = PIRect{0, 0, 64, 64};
  ASSERT_TRUE(fixPointers());
  expectHeldTile(1);
  ASSERT_TRUE(saveOutRectData(true));
  ASSERT_TRUE(m.finish()) << m.errors();
}

// Bands of whole tile rows are converted on the tile workers as they
// arrive, each thread taking pieces of a tile row. The channel must hold
// what one thread makes of the same host samples, bit for bit and tile for
// tile (edge tiles and tiles of one value included), for every pair of host
// and channel types, and the host must see the same requests in the same
// order.
namespace {

struct ThreadedLoadRow
{
  const char* name;
  int width, height, mode, channelType;
  std::uint32_t padBytes;
  int tileRowsPerBand; // of the bands the host's requests bring
  friend void PrintTo(const ThreadedLoadRow& r, std::ostream* os) { *os << r.name; }
};

// Every tile row is cut into two pieces, the second with the edge column.
const ThreadedLoadRow kThreadedLoadRows[] = {
    {"Rgb16To8Bit", 1100, 300, kRgb16, -1, 1000000, 5},
    {"Rgb16To16Bit", 1100, 300, kRgb16, -2, 1000000, 5},
    {"Rgb16ToFloat", 1100, 300, kRgb16, -3, 1000000, 5},
    {"InvertedCmyk8To8Bit", 1300, 200, kCmyk8, -1, 1000000, 4},
    {"InvertedCmyk8To16Bit", 1300, 200, kCmyk8, -2, 1000000, 4},
    {"InvertedCmyk8ToFloat", 1300, 200, kCmyk8, -3, 1000000, 4},
    {"FloatTo8Bit", 1100, 200, kGrayFloat, -1, 1000000, 4},
    {"FloatTo16Bit", 1100, 200, kGrayFloat, -2, 1000000, 4},
    {"FloatToFloat", 1100, 200, kGrayFloat, -3, 1000000, 4},
    // 4,400 bytes a row, 68 rows in the pad: one tile row a band.
    {"FloatToFloatOneTileRowABand", 1100, 200, kGrayFloat, -3, 300000, 1},
    {"Rgb16To16BitOneTileRowABand", 1100, 300, kRgb16, -2, 150000, 1},
};

class ThreadedLoad : public WorkerOnTheSimulator, public testing::WithParamInterface<ThreadedLoadRow>
{
};

// The host samples of the shape tests, but one value in the tiles of
// columns 2 and 3 from row 64 down, which the channel pools.
std::uint32_t threadedLoadSample(int mode, int x, int y, int p)
{
  return x >= 128 && x < 256 && y >= 64 ? hostSample(mode, 7, 3, p) : hostSample(mode, x, y, p);
}

} // namespace

TEST_P(ThreadedLoad, EqualsOneThreadBitForBitWithTheSameRequests)
{
  const ThreadedLoadRow& row = GetParam();
  HostImage image(row.width, row.height, row.mode, planesOf(row.mode));
  image.fill([&](int x, int y, int p) { return threadedLoadSample(row.mode, x, y, p); });
  start(image, BandRow{row.name, row.width, row.height, row.mode, row.padBytes, false, {}, 0});
  const int id = channelIdOf(row.mode);
  const Rect whole{0, 0, row.width, row.height};

  DataChannel one(QSize(1, 1), row.channelType), pooled(QSize(1, 1), row.channelType);
  Orbel::DataStorage::setTileWorkers(1);
  const bool loadedAlone = loadPlane(one, id, whole);
  const std::vector<HostImage::Transfer> aloneRequests = image.fetched();
  for (RectHolder& h : rectData)
    h.reset();
  Orbel::DataStorage::setTileWorkers(0);
  const bool loadedPooled = loadPlane(pooled, id, whole);
  ASSERT_TRUE(loadedAlone);
  ASSERT_TRUE(loadedPooled);
  ASSERT_TRUE(m.finish()) << m.errors();

  ASSERT_EQ(pooled.size(), one.size());
  ASSERT_EQ(pooled.tileCount(), one.tileCount());
  int wrong = 0;
  std::string first;
  for (int y = 0; y < row.height; ++y)
    for (int x = 0; x < row.width; ++x)
      if (element(pooled, x, y) != element(one, x, y) && wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(element(pooled, x, y)) +
                ", one thread " + std::to_string(element(one, x, y));
  EXPECT_EQ(wrong, 0) << first;
  // Outside the image too: the edge tiles' zeros.
  const int es = one.elementSize();
  for (int n = 0; n < one.tileCount(); ++n) {
    EXPECT_EQ(pooled.isTileUniform(n), one.isTileUniform(n)) << "tile " << n;
    DataChannel::TileReadOnly a(&one, n), b(&pooled, n);
    std::vector<unsigned char> ta(std::size_t(4096 * es)), tb(ta.size());
    for (auto [t, bytes] : {std::pair<DataChannel::TileReadOnly*, std::vector<unsigned char>*>{&a, &ta}, {&b, &tb}}) {
      if (t->data())
        std::memcpy(bytes->data(), t->data(), bytes->size());
      else
        for (int k = 0; k < 4096; ++k)
          t->uniformValue(bytes->data() + k * es);
    }
    EXPECT_TRUE(ta == tb) << "tile " << n;
  }

  // Each load asked for the same bands, in the same order.
  const std::vector<HostImage::Transfer>& all = image.fetched();
  ASSERT_EQ(all.size(), 2 * aloneRequests.size());
  for (std::size_t k = 0; k < aloneRequests.size(); ++k) {
    const HostImage::Transfer &a = aloneRequests[k], &b = all[aloneRequests.size() + k];
    EXPECT_TRUE(a.kind == b.kind && a.rect == b.rect && a.firstPlane == b.firstPlane && a.lastPlane == b.lastPlane &&
                a.bytes == b.bytes)
        << "request " << k;
  }
  // The bands came as the row says, or the pool had other work to share.
  const int tileRows = (row.height + 63) / 64;
  EXPECT_EQ(aloneRequests.size(), std::size_t((tileRows + row.tileRowsPerBand - 1) / row.tileRowsPerBand));
}

INSTANTIATE_TEST_SUITE_P(Types, ThreadedLoad, testing::ValuesIn(kThreadedLoadRows),
                         [](const testing::TestParamInfo<ThreadedLoadRow>& i) { return std::string(i.param.name); });

// The bands' conversions against the plain one, tile by tile and row by
// row through convertRowFromHost and convertRowToHost (with the process
// colours' inversion): a band of whole tile rows is converted host row by
// host row across its tiles and streamed into their blocks, a band of part
// of a tile row tile by tile, and the tiles go back read through walks.
// Every host element type, channel type, inverted or not, on one thread and
// on the tile workers, over bands of several tile rows, of one, and of less
// than a tile row's width, with edge columns and rows and tiles of one value.
namespace {

struct PlainHostMode
{
  const char* name;
  int mode, planes, channelId, plane, hostType;
};

const PlainHostMode kPlainHostModes[] = {
    {"Rgb8", 3, 3, 3, 1, -1},      {"Cmyk8", 4, 4, 6, 1, -1},       {"Rgb16", 11, 3, 4, 2, -2},
    {"Cmyk16", 13, 4, 8, 3, -2},  {"RgbFloat", 16, 3, 2, 0, -3},   {"GrayFloat", 17, 1, 1, 0, -3},
};

struct PlainShape
{
  const char* name;
  int width, height;
  std::uint32_t padBytes; // for 2-byte samples; scaled by the sample size
};

const PlainShape kPlainShapes[] = {
    {"BandsOfSeveralTileRows", 1100, 300, 1000000},
    {"BandsOfOneTileRow", 1100, 200, 150000},
    {"BandsNarrowerThanTheImage", 1100, 150, 100000},
    {"WholeTilesOnly", 256, 128, 1000000},
    {"OneEdgeTile", 40, 70, 1000000},
};

struct PlainRow
{
  PlainHostMode host;
  int channelType;
  PlainShape shape;
  bool pooled; // on the tile workers, else one thread
};

std::string plainRowName(const PlainRow& r)
{
  const char* type = r.channelType == -1 ? "To8Bit" : r.channelType == -2 ? "To16Bit" : "ToFloat";
  return std::string(r.host.name) + type + r.shape.name + (r.pooled ? "Pooled" : "OneThread");
}

std::vector<PlainRow> plainRows()
{
  std::vector<PlainRow> rows;
  for (const PlainHostMode& h : kPlainHostModes)
    for (int type : {-1, -2, -3})
      for (const PlainShape& s : kPlainShapes)
        for (bool pooled : {false, true})
          rows.push_back({h, type, s, pooled});
  return rows;
}

// Host samples across each encoding's range, its edges among them: 8-bit
// every value; 16-bit around the halves and full scale, and stored values
// above it; float 0, 1, exact halves of the 8- and 16-bit steps, values
// outside 0..1. Tiles of one value in columns 2 and 3 from row 64 down.
std::uint32_t plainHostSample(int hostType, int x, int y, int p)
{
  if (x >= 128 && x < 256 && y >= 64)
    x = 7, y = 3;
  const std::uint32_t n = std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + std::uint32_t(p) * 331u;
  if (hostType == -1)
    return n & 0xffu;
  if (hostType == -2) {
    static const std::uint32_t edges[] = {0, 1, 2, 16383, 16384, 16385, 32767, 32768, 32769, 40000, 65535};
    return n % 5u == 0 ? edges[(n / 5u) % 11u] : n % 32769u;
  }
  float f;
  switch (n % 7u) {
  case 0: f = float((n / 7u) % 256u) / 255.0f + 0.5f / 255.0f; break;
  case 1: f = float((n / 7u) % 65536u) / 65535.0f + 0.5f / 65535.0f; break;
  case 2: f = (n & 8u) ? 1.0f : 0.0f; break;
  case 3: f = (n & 8u) ? 1.25f : -0.25f; break;
  default: f = float(n % 100003u) / 100000.0f; break;
  }
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

int bytesOf(int type) { return type == -1 ? 1 : type == -2 ? 2 : 4; }

// Tile (tx, ty) of the channel as 4096 elements' bytes (a pooled tile's
// value repeated).
std::vector<unsigned char> tileBytes(const DataChannel& c, int n)
{
  const int es = c.elementSize();
  std::vector<unsigned char> bytes(std::size_t(4096 * es));
  DataChannel::TileReadOnly t(&c, n);
  if (t.data())
    std::memcpy(bytes.data(), t.data(), bytes.size());
  else
    for (int k = 0; k < 4096; ++k)
      t.uniformValue(bytes.data() + k * es);
  return bytes;
}

class PlainConversion : public WorkerOnTheSimulator, public testing::WithParamInterface<PlainRow>
{
};

} // namespace

TEST_P(PlainConversion, LoadAndPutBackEqualTheTileByTileRowConversions)
{
  const PlainRow& row = GetParam();
  const PlainHostMode& hm = row.host;
  const int w = row.shape.width, h = row.shape.height, hb = bytesOf(hm.hostType);
  HostImage image(w, h, hm.mode, hm.planes);
  image.fill([&](int x, int y, int p) { return plainHostSample(hm.hostType, x, y, p); });
  image.separateOutput();
  image.output().fill([&](int x, int y, int p) { return plainHostSample(hm.hostType, x, y, p) ^ 1u; });
  start(image, BandRow{"", w, h, hm.mode, row.shape.padBytes / 2 * std::uint32_t(hb), false, {}, 0});
  Orbel::DataStorage::setTileWorkers(row.pooled ? 0 : 1);
  const bool invert = isProcessColorChannel(hm.channelId);

  // The plain load: each tile's rows from the host's samples.
  DataChannel plain(QSize(w, h), row.channelType);
  for (int n = 0; n < plain.tileCount(); ++n) {
    const Rect valid = plain.tileValidRect(n);
    const int tw = valid.right - valid.left;
    DataChannel::TileReadWrite cursor(&plain, n);
    std::vector<unsigned char> hostRow(std::size_t(tw * hb));
    for (int y = valid.top; y < valid.bottom; ++y) {
      for (int x = 0; x < tw; ++x) {
        const std::uint32_t v = plainHostSample(hm.hostType, valid.left + x, y, hm.plane);
        std::memcpy(hostRow.data() + x * hb, &v, std::size_t(hb));
      }
      unsigned char* to = cursor.data() + plain.elementOffset(valid.left, y);
      ASSERT_TRUE(convertRowFromHost(to, hostRow.data(), row.channelType, hm.hostType, tw));
      if (invert) {
        ASSERT_TRUE(invertHostRow(to, row.channelType, tw));
      }
    }
  }

  DataChannel loaded(QSize(1, 1), row.channelType);
  const bool loadedOk = loadPlane(loaded, hm.channelId, Rect{0, 0, w, h});
  Orbel::DataStorage::setTileWorkers(0);
  ASSERT_TRUE(loadedOk);
  ASSERT_EQ(loaded.size(), plain.size());
  for (int n = 0; n < plain.tileCount(); ++n) {
    EXPECT_TRUE(tileBytes(loaded, n) == tileBytes(plain, n)) << "tile " << n;
    EXPECT_EQ(loaded.isTileUniform(n), plain.isTileUniform(n)) << "tile " << n;
  }

  // The plain put back: each tile's rows into host rows.
  Orbel::DataStorage::setTileWorkers(row.pooled ? 0 : 1);
  const bool putOk = putChannel(loaded, hm.channelId, Rect{0, 0, w, h}) && saveOutRectData(true);
  Orbel::DataStorage::setTileWorkers(0);
  ASSERT_TRUE(putOk);
  ASSERT_TRUE(m.finish()) << m.errors();
  int wrong = 0;
  std::string first;
  for (int n = 0; n < plain.tileCount(); ++n) {
    const Rect valid = plain.tileValidRect(n);
    const int tw = valid.right - valid.left;
    const std::vector<unsigned char> elements = tileBytes(plain, n);
    std::vector<unsigned char> hostRow(std::size_t(tw * hb));
    for (int y = valid.top; y < valid.bottom; ++y) {
      ASSERT_TRUE(convertRowToHost(hostRow.data(), elements.data() + plain.elementOffset(valid.left, y),
                                   hm.hostType, row.channelType, tw));
      if (invert) {
        ASSERT_TRUE(invertRowForHost(hostRow.data(), hm.hostType, tw));
      }
      for (int x = 0; x < tw; ++x) {
        std::uint32_t want = 0;
        std::memcpy(&want, hostRow.data() + x * hb, std::size_t(hb));
        const std::uint32_t got = image.output().sample(valid.left + x, y, hm.plane);
        if (got != want && wrong++ == 0)
          first = "host (" + std::to_string(valid.left + x) + ", " + std::to_string(y) +
                  "): " + std::to_string(got) + ", want " + std::to_string(want);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Rows, PlainConversion, testing::ValuesIn(plainRows()),
                         [](const testing::TestParamInfo<PlainRow>& i) { return plainRowName(i.param); });

}  // namespace file_HostBandsTest
