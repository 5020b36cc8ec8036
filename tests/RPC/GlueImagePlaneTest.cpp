// loadPlane and putChannel against a record whose advanceState serves an
// in-memory host image, the way the emulation hands rectangles over: the
// output of one call reaches the host with the next.
#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "RPC/RectHolder.h"
#include "datastorage/DataChannel.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstring>
#include <string>
#include <random>
#include <vector>

namespace file_GlueImagePlaneTest {

using namespace Orbel::Glue;
using Orbel::DataStorage::DataChannel;

namespace {

struct FakeHost
{
  int width = 0, height = 0, bytes = 1;
  std::vector<std::vector<unsigned char>> planes;
  std::vector<GlueRect> inCalls, outCalls;
  std::vector<unsigned char> inBuf, outBuf;
  GlueRect pendingOut;
  int pendingPlane = -1;
  int failAt = -1; // call number that answers an error
  int calls = 0;

  unsigned char* at(int plane, int x, int y) { return planes[plane].data() + (std::size_t(y) * width + x) * bytes; }
  void flush()
  {
    if (pendingPlane < 0)
      return;
    const int w = pendingOut.right - pendingOut.left;
    for (int y = pendingOut.top; y < pendingOut.bottom; ++y)
      std::memcpy(at(pendingPlane, pendingOut.left, y), outBuf.data() + std::size_t(y - pendingOut.top) * w * bytes,
                  std::size_t(w) * bytes);
    pendingPlane = -1;
  }
};

FakeHost* host = nullptr;
FilterRecord record;
BigDocumentStruct big;

GlueRect rectOf(const PIRect& s, const PIRect32& b)
{
  if (record.bigDocumentData)
    return GlueRect{b.left, b.top, b.right, b.bottom};
  return GlueRect{s.left, s.top, s.right, s.bottom};
}

std::int16_t fakeAdvanceState()
{
  FakeHost& h = *host;
  if (h.calls++ == h.failAt)
    return -50;
  h.flush();
  const GlueRect in = rectOf(record.inRect, big.inRect32);
  const GlueRect out = rectOf(record.outRect, big.outRect32);
  if (in.right > in.left) {
    h.inCalls.push_back(in);
    const int w = in.right - in.left;
    h.inBuf.assign(std::size_t(w) * (in.bottom - in.top) * h.bytes + 8, 0xAB);
    for (int y = in.top; y < in.bottom; ++y)
      std::memcpy(h.inBuf.data() + std::size_t(y - in.top) * w * h.bytes, h.at(record.inLoPlane, in.left, y),
                  std::size_t(w) * h.bytes);
    record.inData = h.inBuf.data();
    record.inRowBytes = w * h.bytes;
  }
  if (out.right > out.left) {
    h.outCalls.push_back(out);
    const int w = out.right - out.left;
    h.outBuf.assign(std::size_t(w) * (out.bottom - out.top) * h.bytes, 0xCD);
    record.outData = h.outBuf.data();
    record.outRowBytes = w * h.bytes;
    h.pendingOut = out;
    h.pendingPlane = record.outLoPlane;
  }
  return 0;
}

// A host image of random samples in the host's range for the mode.
FakeHost makeHost(int w, int hgt, int mode, bool transparency, bool mask, unsigned seed)
{
  FakeHost h;
  h.width = w;
  h.height = hgt;
  const int type = hostModeInfo(mode).elementType;
  h.bytes = type == -1 ? 1 : type == -2 ? 2 : 4;
  const int n = hostModeInfo(mode).colorPlanes + transparency + mask;
  std::mt19937 rng(seed);
  h.planes.assign(std::size_t(n), std::vector<unsigned char>(std::size_t(w) * hgt * h.bytes));
  for (auto& p : h.planes)
    for (std::size_t i = 0; i < p.size(); i += h.bytes) {
      if (h.bytes == 1) {
        p[i] = std::uint8_t(rng());
      } else if (h.bytes == 2) {
        const std::uint16_t v = std::uint16_t(rng() % 32769);
        std::memcpy(&p[i], &v, 2);
      } else {
        const float f = float(rng() % 100001) / 100000.0f;
        std::memcpy(&p[i], &f, 4);
      }
    }
  return h;
}

void setUpRecord(FakeHost& h, int mode, bool transparency, bool mask, bool bigDoc = false)
{
  host = &h;
  record = FilterRecord{};
  big = BigDocumentStruct{};
  record.imageMode = std::int16_t(mode);
  record.inTransparencyMask = record.outTransparencyMask = transparency;
  record.inLayerMasks = record.outLayerMasks = mask;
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
  ~RecordReset() { filterRecord = nullptr; host = nullptr; }
};

std::vector<int> channelIds(int mode, bool transparency, bool mask)
{
  std::vector<int> ids;
  const std::uint32_t set = hostModeInfo(mode).channels;
  for (int id = 0; id < 32; ++id)
    if (set >> id & 1u)
      ids.push_back(id);
  if (transparency)
    ids.push_back(13);
  if (mask)
    ids.push_back(14);
  return ids;
}

} // namespace

// Every mode, with and without transparency and mask: each channel loaded
// in the host's element type and written back untouched gives the host
// image bit for bit.
TEST(GlueImagePlane, EveryModeComesBackIdentical)
{
  RecordReset reset;
  for (int mode : {1, 3, 4, 9, 10, 11, 12, 13, 16, 17})
    for (int extras = 0; extras < 4; ++extras) {
      const bool t = extras & 1, m = extras & 2;
      FakeHost h = makeHost(100, 70, mode, t, m, unsigned(mode * 4 + extras));
      const auto original = h.planes;
      for (auto& p : h.planes) // the output side starts out different
        p.assign(p.size(), 0);
      FakeHost source = h;
      source.planes = original;
      setUpRecord(source, mode, t, m);
      std::vector<DataChannel> channels;
      for (int id : channelIds(mode, t, m)) {
        channels.emplace_back();
        DataChannel c(QSize(1, 1), hostModeInfo(mode).elementType);
        ASSERT_TRUE(loadPlane(c, id, GlueRect{0, 0, 100, 70})) << mode << " " << id;
        EXPECT_EQ(c.width(), 100);
        channels.back() = c;
      }
      setUpRecord(h, mode, t, m);
      const auto ids = channelIds(mode, t, m);
      for (std::size_t k = 0; k < ids.size(); ++k)
        ASSERT_TRUE(putChannel(channels[k], ids[k], GlueRect{0, 0, 100, 70})) << mode << " " << ids[k];
      h.flush(); // the Return sends the last tile
      EXPECT_EQ(h.planes, original) << "mode " << mode << " extras " << extras;
    }
}

TEST(GlueImagePlane, TilesInOrderAndClipping)
{
  RecordReset reset;
  FakeHost h = makeHost(100, 70, 3, false, false, 1);
  setUpRecord(h, 3, false, false);
  DataChannel c(QSize(1, 1), -1);
  ASSERT_TRUE(loadPlane(c, 3, GlueRect{-10, -5, 500, 500})); // clipped to the image
  const GlueRect want[] = {{0, 0, 64, 64}, {64, 0, 100, 64}, {0, 64, 64, 70}, {64, 64, 100, 70}};
  ASSERT_EQ(h.inCalls.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(h.inCalls[k].left, want[k].left) << k;
    EXPECT_EQ(h.inCalls[k].top, want[k].top) << k;
    EXPECT_EQ(h.inCalls[k].right, want[k].right) << k;
    EXPECT_EQ(h.inCalls[k].bottom, want[k].bottom) << k;
  }
  EXPECT_EQ(record.inLoPlane, 1);
  EXPECT_EQ(record.inHiPlane, 1);
  EXPECT_EQ(c.width(), 100);
  EXPECT_EQ(c.height(), 70);

  // Outside or empty: false, channel untouched, no host call.
  h.inCalls.clear();
  for (GlueRect r : {GlueRect{100, 0, 200, 10}, GlueRect{5, 5, 5, 9}, GlueRect{-20, -20, -1, -1}}) {
    EXPECT_FALSE(loadPlane(c, 2, r));
    EXPECT_EQ(c.width(), 100);
  }
  EXPECT_TRUE(h.inCalls.empty());

  // A failing host call ends the load, the channel as it was.
  h.failAt = h.calls + 2;
  DataChannel d(QSize(3, 3), -1);
  EXPECT_FALSE(loadPlane(d, 2, GlueRect{0, 0, 100, 70}));
  EXPECT_EQ(d.width(), 3);
}

TEST(GlueImagePlane, MissingPlanesAndUnsupportedModes)
{
  RecordReset reset;
  FakeHost h = makeHost(10, 10, 11, false, false, 2);
  setUpRecord(h, 11, false, false);
  DataChannel a(QSize(1, 1), -2);
  ASSERT_TRUE(loadPlane(a, 13, GlueRect{0, 0, 10, 10}));
  std::uint16_t v = 0;
  EXPECT_TRUE(a.isUniform(&v));
  EXPECT_EQ(v, 65535);
  DataChannel f(QSize(1, 1), -3);
  ASSERT_TRUE(loadPlane(f, 14, GlueRect{0, 0, 10, 10}));
  float fv = 0;
  EXPECT_TRUE(f.isUniform(&fv));
  EXPECT_EQ(fv, 1.0f);
  EXPECT_TRUE(putChannel(a, 13, GlueRect{0, 0, 10, 10}));
  EXPECT_TRUE(h.inCalls.empty());
  EXPECT_TRUE(h.outCalls.empty());

  for (int mode : {0, 2, 8, 18}) {
    record.imageMode = std::int16_t(mode);
    EXPECT_FALSE(loadPlane(a, 2, GlueRect{0, 0, 10, 10})) << mode;
    EXPECT_FALSE(putChannel(a, 2, GlueRect{0, 0, 10, 10})) << mode;
  }
}

namespace {

struct LoggedMessage
{
  QtMsgType type;
  std::string category;
  std::string text;
};
std::vector<LoggedMessage> logged;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  logged.push_back({type, context.category ? context.category : "", text.toStdString()});
}

} // namespace

// Double and opaque channels have no host sample form: refused before any
// host call, with one message, the channel untouched; also for the planes
// the host lacks (filled without a host call otherwise).
TEST(GlueImagePlane, ChannelTypesWithoutAHostFormAreRefused)
{
  RecordReset reset;
  FakeHost h = makeHost(70, 70, 3, false, false, 3);
  setUpRecord(h, 3, false, false);
  for (const int type : {-4, 1, 5, 16}) {
    DataChannel c(QSize(3, 3), type);
    const std::vector<unsigned char> zero(std::size_t(c.elementSize()), 0);
    ASSERT_TRUE(c.isUniform(nullptr));
    for (const int id : {3, 13, 14}) {
      logged.clear();
      const QtMessageHandler previous = qInstallMessageHandler(collect);
      const bool loaded = loadPlane(c, id, GlueRect{0, 0, 70, 70});
      const bool put = putChannel(c, id, GlueRect{0, 0, 70, 70});
      qInstallMessageHandler(previous);
      EXPECT_FALSE(loaded) << type << " " << id;
      EXPECT_FALSE(put) << type << " " << id;
      EXPECT_EQ(c.width(), 3) << "untouched";
      ASSERT_EQ(logged.size(), 2u) << type << " " << id;
      for (const LoggedMessage& m : logged) {
        EXPECT_EQ(m.type, QtCriticalMsg);
        EXPECT_EQ(m.category, "lib.adobeplugin");
        EXPECT_EQ(m.text, "Unknown orbel channel type: " + std::to_string(type));
      }
    }
  }
  EXPECT_EQ(h.calls, 0);

  // An unsupported mode is reported on the same category.
  record.imageMode = 2;
  DataChannel gray(QSize(3, 3), -1);
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(collect);
  EXPECT_FALSE(putChannel(gray, 2, GlueRect{0, 0, 70, 70}));
  (void)hostPixelFormat(false);
  qInstallMessageHandler(previous);
  ASSERT_EQ(logged.size(), 2u);
  for (const LoggedMessage& m : logged) {
    EXPECT_EQ(m.category, "lib.adobeplugin");
    EXPECT_EQ(m.text, "Unknown host bit depth: -1");
  }
}

// 40,000 pixels across: only the 32-bit fields can carry the tiles.
TEST(GlueImagePlane, BigDocumentUsesThe32BitFields)
{
  RecordReset reset;
  FakeHost h = makeHost(40000, 64, 1, false, false, 3);
  const auto original = h.planes;
  setUpRecord(h, 1, false, false, true);
  DataChannel c(QSize(1, 1), -1);
  ASSERT_TRUE(loadPlane(c, 1, GlueRect{0, 0, 40000, 64}));
  EXPECT_EQ(c.width(), 40000);
  EXPECT_EQ(h.inCalls.back().right, 40000);
  EXPECT_EQ(h.inCalls.back().left, 39936);
  h.planes[0].assign(h.planes[0].size(), 0);
  ASSERT_TRUE(putChannel(c, 1, GlueRect{0, 0, 40000, 64}));
  h.flush();
  EXPECT_EQ(h.planes, original);
}

}  // namespace file_GlueImagePlaneTest
