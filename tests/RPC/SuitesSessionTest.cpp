// Image rectangles and the host's suites against the real worker: the suites
// probe (the worker with a test filter) reads and writes tiles through
// advanceState and calls the handle, property, resource and basic suites,
// while the host simulator serves the document's pixels, handles, resources
// and properties.

#include "RPC/WorkerSession.h"
#include "RPC/suitesprobe/SuitesProbeProtocol.h"
#include "host/FilterHost.h"
#include "host/HostHandles.h"
#include "host/HostImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace file_SuitesSessionTest {

using namespace HalvaneTest;
using Orbel::HostSim::Command;
using Orbel::HostSim::FilterHost;
using Orbel::HostSim::FilterRecordFields;
using Orbel::HostSim::HostDocument;
using Orbel::HostSim::HostHandles;
using Orbel::HostSim::HostImage;
using Orbel::HostSim::Message;

namespace {

using SuitesProbe::Scenario;

QString probePath()
{
  return QStringLiteral(HALVANE_SUITES_PROBE_PATH);
}

int colourPlanesOf(int mode)
{
  switch (mode) {
  case 0: // bitmap, indexed, duotone: one plane
  case 2:
  case 8:
  case 1:
  case 10:
  case 17:
    return 1;
  case 4:
  case 13:
    return 4;
  default:
    return 3;
  }
}

// A sample of every depth from its position: 8-bit 0..255, 16-bit in the
// host's 0..32768, float in 0..1 (as bits).
std::uint32_t pattern(int bytes, int x, int y, int p)
{
  const std::uint32_t n = std::uint32_t(x) * 7u + std::uint32_t(y) * 13u + std::uint32_t(p) * 101u;
  if (bytes == 1)
    return n & 0xff;
  if (bytes == 2)
    return n % 32769u;
  const float f = float(n % 1001u) / 1000.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

std::uint32_t inverted(int bytes, std::uint32_t v)
{
  if (bytes == 1)
    return 255 - v;
  if (bytes == 2)
    return 32768 - v;
  float f;
  std::memcpy(&f, &v, 4);
  f = 1.0f - f;
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// The probe's hash of what it read: tiles rows outer, columns inner, each
// tile row by row, pixel by pixel, plane by plane, samples in this
// machine's byte order. Per plane: the whole walk once for each plane.
std::uint64_t expectedHash(const HostImage& image, bool perPlane)
{
  std::uint64_t h = SuitesProbe::fnvStart();
  const int rounds = perPlane ? image.planes() : 1;
  for (int round = 0; round < rounds; ++round) {
    const int lo = perPlane ? round : 0, hi = perPlane ? round : image.planes() - 1;
    for (int top = 0; top < image.height(); top += 64)
      for (int left = 0; left < image.width(); left += 64)
        for (int y = top; y < std::min(top + 64, image.height()); ++y)
          for (int x = left; x < std::min(left + 64, image.width()); ++x)
            for (int p = lo; p <= hi; ++p) {
              const std::uint32_t v = image.sample(x, y, p);
              unsigned char b[4];
              std::memcpy(b, &v, 4); // little-endian: the low bytes are the sample
              h = SuitesProbe::fnvAdd(h, b, std::size_t(image.sampleBytes()));
            }
  }
  return h;
}

std::string hashText(std::uint64_t h)
{
  char text[32];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The probe run against a host with a document, its pixels, and its
// handles, resources and properties.
struct ProbeRun
{
  ProbeRun(int width, int height, int mode, bool swappedMarker = false, bool transparency = false,
           bool layerMask = false)
    : w(probePath()), image(width, height, mode, colourPlanesOf(mode) + transparency + layerMask)
  {
    const int bytes = HostImage::bytesPerSample(mode);
    if (image.valid() && std::int64_t(width) * height <= 16 * 1024 * 1024)
      image.fill([bytes](int x, int y, int p) { return pattern(bytes, x, y, p); });
    w.options.swappedByteOrderMarker = swappedMarker;
    document.width = width;
    document.height = height;
    document.imageMode = std::int16_t(mode);
    document.colorPlanes = std::int16_t(colourPlanesOf(mode));
    document.depth = mode == 0 ? 1 : mode == 2 || mode == 8 ? 8 : HostImage::bytesPerSample(mode) * 8;
    document.transparency = transparency;
    document.layerMask = layerMask;
  }

  // Start with one scenario; the host offers every suite. The worker is
  // spawned only now, after the test has filled its images: it waits for its
  // handshake only so long, and filling a big document can take longer.
  bool start(Scenario scenario, std::uint8_t parameter = 0)
  {
    auto& s = w.start();
    host = std::make_unique<FilterHost>(s, document);
    image.install(s);
    handles.install(s);
    host->queue(Command::Start);
    host->adjustRecord = [=](Command, FilterRecordFields& f) {
      f.data = SuitesProbe::dataWord(scenario, parameter);
      f.offerResourceProcs = f.offerHandleProcs = f.offerImageServices = f.offerPropertyProcs = true;
      f.offerChannelPorts = f.offerSPBasic = true;
    };
    w.session->sendInit(0);
    return w.session->run();
  }

  std::string errors() const
  {
    std::string all;
    for (const std::string& e : w.session->errors())
      all += e + "\n";
    return all;
  }

  std::string result() const { return host->runs().at(0).ret.errorString; }

  int count(std::int32_t code) const
  {
    int n = 0;
    for (const Message& m : w.session->transcript())
      n += m.code == code;
    return n;
  }

  // The worker's requests among `codes`, in order.
  std::vector<std::int32_t> requests(std::initializer_list<std::int32_t> codes) const
  {
    std::vector<std::int32_t> v;
    for (const Message& m : w.session->transcript())
      if (m.fromWorker && std::find(codes.begin(), codes.end(), m.code) != codes.end())
        v.push_back(m.code);
    return v;
  }

  WorkerSession w;
  HostImage image;
  HostHandles handles;
  HostDocument document;
  std::unique_ptr<FilterHost> host;
};

HostImage::Rect rect(int left, int top, int right, int bottom)
{
  HostImage::Rect r;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}

} // namespace

// --- image rectangles ---

TEST(SuitesSession, TilesOfAnRgbImageThatFitsThePadComeInOneRequest)
{
  ProbeRun r(1000, 1000, 3);
  ASSERT_TRUE(r.start(SuitesProbe::kTiles, SuitesProbe::kRead)) << r.errors();
  EXPECT_EQ(r.result(), "fnv=" + hashText(expectedHash(r.image, false)) + " tiles=256");
  ASSERT_EQ(r.image.fetched().size(), 1u);
  const HostImage::Transfer& t = r.image.fetched()[0];
  EXPECT_EQ(t.rect, rect(0, 0, 1000, 1000));
  EXPECT_EQ(t.firstPlane, 0);
  EXPECT_EQ(t.lastPlane, 2);
  EXPECT_EQ(t.kind, 0);
  EXPECT_EQ(t.bytes, 3000000u);
  EXPECT_EQ(r.count(S2M_GetRectData), 1) << "the other 255 tiles are served from the buffer";
  EXPECT_EQ(r.count(S2M_SetRectData), 0);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

TEST(SuitesSession, AWideGrayImageComesInBandsThatFillThePad)
{
  ProbeRun r(4000, 3000, 1);
  ASSERT_TRUE(r.start(SuitesProbe::kTiles, SuitesProbe::kRead)) << r.errors();
  EXPECT_EQ(r.result(), "fnv=" + hashText(expectedHash(r.image, false)) + " tiles=2961");
  ASSERT_EQ(r.image.fetched().size(), 3u);
  EXPECT_EQ(r.image.fetched()[0].rect, rect(0, 0, 4000, 1024));
  EXPECT_EQ(r.image.fetched()[1].rect, rect(0, 1024, 4000, 2048));
  EXPECT_EQ(r.image.fetched()[2].rect, rect(0, 2048, 4000, 3000));
  EXPECT_EQ(r.count(S2M_GetRectData), 3);
}

TEST(SuitesSession, OutputGoesBackOnLeavingItsBandAndAtTheEndOfTheSelector)
{
  ProbeRun r(4000, 3000, 1);
  HostImage original(4000, 3000, 1, 1);
  original.fill([](int x, int y, int p) { return pattern(1, x, y, p); });
  ASSERT_TRUE(r.start(SuitesProbe::kTiles, SuitesProbe::kRead | SuitesProbe::kWrite)) << r.errors();

  // The output band is fetched before the filter writes into it, then the
  // input band; the band goes back only when the filter moves past it, and
  // the last one after the filter has returned, before the Return.
  const std::vector<std::int32_t> want = {S2M_GetRectData, S2M_GetRectData, S2M_SetRectData, S2M_GetRectData,
                                          S2M_GetRectData, S2M_SetRectData, S2M_GetRectData, S2M_GetRectData,
                                          S2M_SetRectData, S2M_Return};
  EXPECT_EQ(r.requests({S2M_GetRectData, S2M_SetRectData, S2M_Return}), want);
  ASSERT_EQ(r.image.fetched().size(), 6u);
  EXPECT_EQ(r.image.fetched()[0].kind, 1);
  EXPECT_EQ(r.image.fetched()[1].kind, 0);
  ASSERT_EQ(r.image.written().size(), 3u);
  EXPECT_EQ(r.image.written()[0].rect, rect(0, 0, 4000, 1024));
  EXPECT_EQ(r.image.written()[2].rect, rect(0, 2048, 4000, 3000));

  int wrong = 0;
  for (int y = 0; y < 3000; ++y)
    for (int x = 0; x < 4000; ++x)
      wrong += r.image.sample(x, y, 0) != inverted(1, original.sample(x, y, 0));
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

TEST(SuitesSession, PlanesWrittenOneAfterAnotherOverTheSameRectangleAllReachTheHost)
{
  // One tile holds the whole image: every plane asks for the same output
  // rectangle, and each must go back before the next replaces the buffer.
  ProbeRun r(64, 64, 3);
  HostImage original(64, 64, 3, 3);
  original.fill([](int x, int y, int p) { return pattern(1, x, y, p); });
  ASSERT_TRUE(r.start(SuitesProbe::kTiles, SuitesProbe::kRead | SuitesProbe::kWrite | SuitesProbe::kPerPlane))
      << r.errors();
  EXPECT_EQ(r.result(), "fnv=" + hashText(expectedHash(original, true)) + " tiles=3");
  EXPECT_EQ(r.image.written().size(), 3u);
  int wrong = 0;
  for (int p = 0; p < 3; ++p)
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        wrong += r.image.sample(x, y, p) != inverted(1, original.sample(x, y, p));
  EXPECT_EQ(wrong, 0);
}

namespace {

struct OrderRow
{
  const char* name;
  int mode;
  bool swapped;
  friend void PrintTo(const OrderRow& r, std::ostream* os) { *os << r.name; }
};

class SamplesInBothByteOrders : public testing::TestWithParam<OrderRow>
{
};

const OrderRow kOrderRows[] = {
    {"Rgb8", 3, false},       {"Rgb8Swapped", 3, true},       {"Gray16", 10, false},
    {"Gray16Swapped", 10, true}, {"Rgb48Swapped", 11, true},  {"Rgb96", 16, false},
    {"Rgb96Swapped", 16, true}, {"Gray32Swapped", 17, true},
};

} // namespace

TEST_P(SamplesInBothByteOrders, ArriveAndReturnAsTheHostHoldsThem)
{
  const OrderRow& row = GetParam();
  // Not a multiple of 64 either way: edge tiles have their own strides.
  ProbeRun r(200, 130, row.mode, row.swapped);
  const int bytes = HostImage::bytesPerSample(row.mode);
  HostImage original(200, 130, row.mode, colourPlanesOf(row.mode));
  original.fill([bytes](int x, int y, int p) { return pattern(bytes, x, y, p); });
  ASSERT_TRUE(r.start(SuitesProbe::kTiles, SuitesProbe::kRead | SuitesProbe::kWrite)) << r.errors();

  // The hash is over the values as this machine holds them: the worker
  // swapped what it received.
  EXPECT_EQ(r.result(), "fnv=" + hashText(expectedHash(original, false)) + " tiles=12");
  int wrong = 0;
  for (int p = 0; p < original.planes(); ++p)
    for (int y = 0; y < 130; ++y)
      for (int x = 0; x < 200; ++x)
        wrong += r.image.sample(x, y, p) != inverted(bytes, original.sample(x, y, p));
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, SamplesInBothByteOrders, testing::ValuesIn(kOrderRows),
                         [](const testing::TestParamInfo<OrderRow>& i) { return std::string(i.param.name); });

// --- whole channels through loadPlane and putChannel ---

namespace {

// A host sample of every depth that the exchange must give back unchanged:
// 8-bit 0..255, 16-bit the host's whole 0..32768 with both ends, float in
// and beyond 0..1 (copied as they are), -0 and a denormal included.
std::uint32_t exchangeSample(int bytes, int x, int y, int p)
{
  const std::uint32_t n = std::uint32_t(x) * 7919u + std::uint32_t(y) * 10477u + std::uint32_t(p) * 12345u;
  if (bytes == 1)
    return (std::uint32_t(x) * 7u + std::uint32_t(y) * 13u + std::uint32_t(p) * 101u) & 0xffu;
  if (bytes == 2) {
    if (y == 0 && x < 3)
      return x == 0 ? 0u : x == 1 ? 32768u : 32767u;
    return n % 32769u;
  }
  static const float specials[] = {0.0f, 1.0f, -0.0f, 1.5f, -0.25f, 1e-40f, 0.5f};
  const float f = y == 0 && x < 7 ? specials[x] : float(n % 100003u) / 100000.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

struct ExchangeRow
{
  std::string name;
  int mode;
  bool transparency, layerMask;
  friend void PrintTo(const ExchangeRow& r, std::ostream* os) { *os << r.name; }
};

class ChannelsThroughTheHost : public testing::TestWithParam<ExchangeRow>
{
};

std::vector<ExchangeRow> exchangeRows()
{
  const std::pair<const char*, int> modes[] = {{"Gray8", 1},   {"Rgb8", 3},   {"Cmyk8", 4},   {"Lab8", 9},
                                               {"Gray16", 10}, {"Rgb16", 11}, {"Lab16", 12},  {"Cmyk16", 13},
                                               {"RgbFloat", 16}, {"GrayFloat", 17}};
  std::vector<ExchangeRow> rows;
  for (const auto& m : modes)
    for (int planes = 0; planes < 4; ++planes) {
      const bool t = planes & 1, k = planes & 2;
      rows.push_back({std::string(m.first) + (t ? "Transparency" : "") + (k ? "Mask" : "") + (planes ? "" : "Plain"),
                      m.second, t, k});
    }
  return rows;
}

} // namespace

// Every channel of the host's format, Alpha and Mask loaded with loadPlane
// and written back untouched with putChannel: every plane the host has, the
// transparency and layer mask included, comes back bit for bit. The host's
// output starts as the input with the lowest bit of every sample flipped,
// so a sample that was not written back cannot pass. 100 x 70 leaves
// partial tiles on the right and at the bottom; the first load asks for
// its tiles rows outer, columns inner.
TEST_P(ChannelsThroughTheHost, ComeBackBitIdentical)
{
  const ExchangeRow& row = GetParam();
  const int width = 100, height = 70;
  ProbeRun r(width, height, row.mode, false, row.transparency, row.layerMask);
  const int bytes = HostImage::bytesPerSample(row.mode);
  const int planes = r.image.planes();
  ASSERT_EQ(planes, colourPlanesOf(row.mode) + row.transparency + row.layerMask);
  auto value = [bytes](int x, int y, int p) { return exchangeSample(bytes, x, y, p); };
  r.image.fill(value);
  r.image.separateOutput();
  r.image.output().fill([&](int x, int y, int p) { return value(x, y, p) ^ 1u; });
  ASSERT_TRUE(r.start(SuitesProbe::kLoadPutChannels)) << r.errors();

  // The colour channels, Alpha and Mask, whether the host has them or not.
  const int channels = colourPlanesOf(row.mode) + 2;
  EXPECT_EQ(r.result(), "channels=" + std::to_string(channels) + " loaded=" + std::to_string(channels) +
                            " put=" + std::to_string(channels) +
                            " calls=4 first=0,0,64,64;64,0,100,64;0,64,64,70;64,64,100,70");
  int wrong = 0;
  std::string firstWrong;
  for (int p = 0; p < planes; ++p)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (r.image.output().sample(x, y, p) != value(x, y, p) && wrong++ == 0)
          firstWrong = "plane " + std::to_string(p) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(r.image.output().sample(x, y, p)) + ", want " +
                       std::to_string(value(x, y, p));
  EXPECT_EQ(wrong, 0) << firstWrong;
  // One output plane at a time, each plane the host has exactly once.
  std::vector<int> written(std::size_t(planes), 0);
  for (const HostImage::Transfer& t : r.image.written()) {
    EXPECT_EQ(t.firstPlane, t.lastPlane);
    ++written[std::size_t(t.firstPlane)];
  }
  EXPECT_EQ(written, std::vector<int>(std::size_t(planes), 1));
  EXPECT_EQ(r.w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ChannelsThroughTheHost, testing::ValuesIn(exchangeRows()),
                         [](const testing::TestParamInfo<ExchangeRow>& i) { return i.param.name; });

namespace {

class Host16ValuesInBothByteOrders : public testing::TestWithParam<OrderRow>
{
};

const OrderRow kHost16Rows[] = {
    {"Gray16", 10, false}, {"Gray16Swapped", 10, true}, {"Rgb16Swapped", 11, true},
    {"Lab16Swapped", 12, true}, {"Cmyk16", 13, false}, {"Cmyk16Swapped", 13, true},
};

} // namespace

// Every 16-bit sample the host can hold, in its own byte order or in the
// other one, through loadPlane and putChannel of the real worker: 0..32768
// come back as they went, larger stored values as full scale 32768, also
// through the inverted process colours. 257 x 130 holds 33,410 samples per
// plane, each plane shifted, and leaves partial tiles on both edges.
TEST_P(Host16ValuesInBothByteOrders, ComeBackAsTheHostHeldThem)
{
  const OrderRow& row = GetParam();
  const int width = 257, height = 130;
  ProbeRun r(width, height, row.mode, row.swapped);
  auto value = [](int x, int y, int p) { return std::uint32_t(y * width + x + p * 331) % 33410u; };
  r.image.fill(value);
  r.image.separateOutput();
  r.image.output().fill([&](int x, int y, int p) { return value(x, y, p) ^ 1u; });
  ASSERT_TRUE(r.start(SuitesProbe::kLoadPutChannels)) << r.errors();
  int wrong = 0;
  std::string firstWrong;
  for (int p = 0; p < r.image.planes(); ++p)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::uint32_t want = std::min(value(x, y, p), 32768u);
        if (r.image.output().sample(x, y, p) != want && wrong++ == 0)
          firstWrong = "host " + std::to_string(value(x, y, p)) + " came back as " +
                       std::to_string(r.image.output().sample(x, y, p));
      }
  EXPECT_EQ(wrong, 0) << firstWrong;
  EXPECT_EQ(r.w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Host16ValuesInBothByteOrders, testing::ValuesIn(kHost16Rows),
                         [](const testing::TestParamInfo<OrderRow>& i) { return std::string(i.param.name); });

// Bitmap, indexed and duotone documents: no pixel format, and loading or
// writing a channel fails with its message before any rectangle is asked.
TEST(SuitesSession, UnsupportedModesRefuseTheExchange)
{
  for (int mode : {0, 2, 8}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ProbeRun r(64, 64, mode);
    ASSERT_TRUE(r.start(SuitesProbe::kLoadPutChannels)) << r.errors();
    EXPECT_EQ(r.result(), "channels=0 load=0 put=0");
    EXPECT_EQ(r.count(S2M_GetRectData) + r.count(S2M_SetRectData), 0);
    const QByteArray log = readFile(r.w.dir.file("app.log"));
    EXPECT_EQ(countOf(log, "Unknown host bit depth: -1"), 2) << log.constData(); // format and put
    EXPECT_EQ(countOf(log, "Unknown host channel type: -1 bits"), 1) << log.constData();
    EXPECT_EQ(r.w.exitStatus(), 0);
  }
}

// An extent above 30,000 makes a big document: the exchange goes through
// the 32-bit rectangles, and every plane comes back.
TEST(SuitesSession, AWideBigDocumentLoadsAndReturns)
{
  const int width = 40000, height = 64;
  ProbeRun r(width, height, 3, false, true, true);
  auto value = [](int x, int y, int p) { return exchangeSample(1, x, y, p); };
  r.image.fill(value);
  r.image.separateOutput();
  r.image.output().fill([&](int x, int y, int p) { return value(x, y, p) ^ 1u; });
  ASSERT_TRUE(r.start(SuitesProbe::kLoadPutChannels)) << r.errors();
  EXPECT_EQ(r.result(), "channels=5 loaded=5 put=5 calls=625 first=0,0,64,64;64,0,128,64;128,0,192,64;192,0,256,64");
  int wrong = 0;
  for (int p = 0; p < 5; ++p)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        wrong += r.image.output().sample(x, y, p) != value(x, y, p);
  EXPECT_EQ(wrong, 0);
  ASSERT_FALSE(r.image.written().empty());
  EXPECT_EQ(r.image.written().back().rect.right, width);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

TEST(SuitesSession, ARequestBeyondOneStreamIsRefusedWithoutAMessage)
{
  // 30000 x 30000 x 3 bytes: 2.7 GB, far above the 1 GiB a stream carries.
  ProbeRun r(30000, 30000, 3);
  ASSERT_TRUE(r.start(SuitesProbe::kWholeImage)) << r.errors();
  EXPECT_EQ(r.result(), "advance=-50 data=0");
  EXPECT_EQ(r.count(S2M_GetRectData), 0);
  EXPECT_TRUE(r.w.rpcLog().contains("RectHolder::setRect() refused")) << r.w.rpcLog().constData();
  EXPECT_EQ(r.w.exitStatus(), 0) << "the worker goes on";
}

TEST(SuitesSession, ARequestWithinOneStreamIsFetchedAsAsked)
{
  ProbeRun r(100, 50, 10);
  ASSERT_TRUE(r.start(SuitesProbe::kWholeImage)) << r.errors();
  EXPECT_EQ(r.result(), "advance=0 data=1");
  ASSERT_EQ(r.image.fetched().size(), 1u);
  EXPECT_EQ(r.image.fetched()[0].rect, rect(0, 0, 100, 50));
  EXPECT_EQ(r.image.fetched()[0].bytes, 100u * 50u * 2u);
}

// --- suites ---

TEST(SuitesSession, NestedHandleLocksMoveTheContentsOnceEachWay)
{
  ProbeRun r(64, 64, 1);
  ASSERT_TRUE(r.start(SuitesProbe::kHandles)) << r.errors();
  const std::string result = r.result();
  const std::size_t at = result.find(" h=");
  ASSERT_NE(at, std::string::npos) << result;
  EXPECT_EQ(result.substr(0, at), "same=1 size=8 grow=0 back=1 empty=1 text=4,0,1");
  const std::uint64_t h = std::stoull(result.substr(at + 3), nullptr, 16);

  // Two lock cycles of the 8-byte handle: the change made between the first
  // and the second unlock arrived, so the first unlock sent nothing. The
  // empty handle crossed neither way, and the tokens were never disposed
  // at the host.
  EXPECT_EQ(r.count(S2M_HandleProcs_Lock), 2);
  EXPECT_EQ(r.count(S2M_HandleProcs_Unlock), 2);
  EXPECT_EQ(r.handles.lockTransfers(), 2);
  EXPECT_EQ(r.handles.unlockTransfers(), 2);
  EXPECT_EQ(r.count(S2M_HandleProcs_Dispose), 1) << "the empty handle only";
  ASSERT_NE(r.handles.contents(h), nullptr);
  const std::string contents(r.handles.contents(h)->begin(), r.handles.contents(h)->end());
  EXPECT_EQ(contents, std::string("Abcdefgh\0\0\0\0", 12));
  EXPECT_EQ(r.handles.handleCount(), 1u);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

TEST(SuitesSession, BasicSuiteHandsOutItsTablesAndAsksTheHost)
{
  ProbeRun r(64, 64, 1);
  ASSERT_TRUE(r.start(SuitesProbe::kSuites)) << r.errors();
  EXPECT_EQ(r.result(), "e1=53214664 untouched=1 e2=0 old=0,1 e3=0 e4=53214664 e5=0 e6=0 named=1 e7=0 e8=0 "
                        "e9=5041524d e10=0,1 blocks=0,0,1,0 equal=1");
  // The wrong version asked nothing; the unknown suite's release did.
  EXPECT_EQ(r.count(S2M_AcquireOrReleaseSuite), 6);
  EXPECT_EQ(r.handles.suiteHolds("df135115-c769-11d0-8079-00c04fd7ec47", 2), 1);
  EXPECT_EQ(r.handles.suiteHolds("Photoshop Handle Suite for Plug-ins", 2), 0);
  EXPECT_EQ(r.handles.suiteHolds("Photoshop UIHooks Suite for Plug-ins", 1), 1);
  EXPECT_EQ(r.handles.suiteHolds("AS ZString Suite", 1), 1);
  EXPECT_EQ(r.handles.liveStrings(), 0u);
  EXPECT_EQ(r.handles.handleCount(), 0u);
}

TEST(SuitesSession, DocumentTitleAndPropertiesTravelThroughThePropertySuite)
{
  ProbeRun r(64, 64, 1);
  r.handles.setDocumentTitle("Glühwürmchen – Abend.psd");
  ASSERT_TRUE(r.start(SuitesProbe::kTitle)) << r.errors();
  EXPECT_EQ(r.result(), "e=0 unknown=-30901 set=0 again=0 got=-42 title=Glühwürmchen – Abend.psd");
  EXPECT_EQ(r.handles.simpleProperty(HostHandles::code("8BIM"), HostHandles::code("zzzz"), 0), -42);
  EXPECT_EQ(r.handles.handleCount(), 0u) << "the title's handle was disposed of";
}

TEST(SuitesSession, ResourcesAreAddedCountedFetchedAndDeleted)
{
  ProbeRun r(64, 64, 1);
  ASSERT_TRUE(r.start(SuitesProbe::kResources)) << r.errors();
  EXPECT_EQ(r.result(), "added=0 count=1 text=lamp none=1 after=0");
  EXPECT_TRUE(r.handles.resources(HostHandles::code("Hlvn")).empty());
  EXPECT_EQ(r.handles.handleCount(), 0u);
}

TEST(SuitesSession, AnUnprovidedProcedureReportsItselfAndEndsTheSelector)
{
  ProbeRun r(64, 64, 1);
  r.start(SuitesProbe::kNotImplemented);
  EXPECT_EQ(r.w.exitStatus(), 15);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains("Not implemented: glueInterpolate1D")) << log.constData();
  EXPECT_EQ(r.count(S2M_Return), 0);
}

TEST(SuitesSession, RecoverSpaceOfTheSecondHandleSuiteIsABrokenInvariant)
{
  ProbeRun r(64, 64, 1);
  r.start(SuitesProbe::kRecoverSpace2);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains(" *** [PSHandleSuite2] RecoverSpace - NOT IMPLEMENTED YET ***\n")) << log.constData();
  EXPECT_TRUE(log.contains("ASSERTION FAILED: RPC/GlueAPI:")) << log.constData();
  EXPECT_TRUE(log.contains(", glueRecoverSpace2: false\n")) << log.constData();
  EXPECT_NE(r.w.exitStatus(), 0);
  EXPECT_EQ(r.count(S2M_Return), 0);
}

}  // namespace file_SuitesSessionTest
