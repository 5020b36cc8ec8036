// The simulator's document pixels, handles and suites, with the slave side
// in this process: rectangles as the host lays them out (zero outside the
// image) and the requests a real host would refuse.

#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostHandles.h"
#include "host/HostImage.h"
#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace file_HostImageHandlesTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostHandles;
using Orbel::HostSim::HostImage;
using Orbel::HostSim::HostSession;

namespace {

// The rectangle request: left, top, bottom, right at 8..23.
SimpleMsg<32> rectRequest(int left, int top, int right, int bottom, int first, int last, int kind)
{
  SimpleMsg<32> m;
  m.set<std::int32_t>(8, left);
  m.set<std::int32_t>(12, top);
  m.set<std::int32_t>(16, bottom);
  m.set<std::int32_t>(20, right);
  m.set<std::uint8_t>(24, std::uint8_t(first));
  m.set<std::uint8_t>(25, std::uint8_t(last));
  m.set<std::uint8_t>(26, std::uint8_t(kind));
  return m;
}

SimpleMsg<16> handleRequest(std::uint64_t h)
{
  SimpleMsg<16> m;
  m.set<std::uint64_t>(8, h);
  return m;
}

std::string fatalOf(const std::function<void()>& f)
{
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

// A session with a document and the host's handles, the slave connected
// from this thread.
struct Host
{
  Host(int width, int height, int mode, bool swapped = false) : image(width, height, mode, mode == 3 ? 3 : 1)
  {
    options.directory = dir.path().toStdString();
    options.rpcLogPath = dir.file("rpc.log").toStdString();
    options.waitLimitMs = 20000;
    options.swappedByteOrderMarker = swapped;
    rpcLogPaths(options.rpcLogPath.c_str(), dir.file("app.log").toUtf8().constData());
    session = std::make_unique<HostSession>(options);
    EXPECT_TRUE(session->create());
    session->queueCommand(M2S_Void);
    image.install(*session);
    handles.install(*session);
    emptyHandle = handles.newHandle({});
    fourBytes = handles.newHandle({1, 2, 3, 4});
    session->sendInit(0);
    master = std::thread([this] { clean = session->run(); });
    EXPECT_TRUE(initBroker(session->sharedFilePath().c_str()));
    EXPECT_TRUE(connectToMaster());
  }

  ~Host()
  {
    finish();
    doneBroker();
  }

  // Ends the conversation; read the session only after this.
  void finish()
  {
    if (master.joinable()) {
      disconnectFromMaster();
      master.join();
    }
  }

  ScratchDir dir;
  Orbel::HostSim::SessionOptions options;
  HostImage image;
  HostHandles handles;
  std::unique_ptr<HostSession> session;
  std::thread master;
  bool clean = true;
  std::uint64_t emptyHandle = 0, fourBytes = 0;
};

} // namespace

TEST(HostImage, RectanglesArePixelInterleavedAndZeroOutsideTheImage)
{
  Host h(10, 8, 3);
  h.image.fill([](int x, int y, int p) { return std::uint32_t(1 + x + 10 * y + 100 * p) & 0xff; });
  // Planes 1..2 of a rectangle reaching past the top-left corner.
  send_msg(S2M_GetRectData, rectRequest(-2, -1, 3, 2, 1, 2, 0));
  ASSERT_EQ(message_code(), M2S_DataStream);
  unsigned char got[5 * 3 * 2] = {};
  ASSERT_TRUE(receive_data_block(got, sizeof got));
  std::size_t i = 0;
  for (int y = -1; y < 2; ++y)
    for (int x = -2; x < 3; ++x)
      for (int p = 1; p <= 2; ++p, ++i) {
        const unsigned want = x < 0 || y < 0 ? 0 : (1 + x + 10 * y + 100 * p) & 0xff;
        EXPECT_EQ(got[i], want) << x << "," << y << " plane " << p;
      }

  // The output comes back the same way; what lies outside is dropped.
  SimpleMsg<32> set = rectRequest(8, 6, 12, 9, 0, 0, 1);
  send_msg(S2M_SetRectData, set);
  ASSERT_EQ(message_code(), M2S_ClearToSend);
  unsigned char out[4 * 3];
  for (std::size_t k = 0; k < sizeof out; ++k)
    out[k] = static_cast<unsigned char>(200 + k);
  ASSERT_TRUE(send_data_block(out, sizeof out));
  EXPECT_EQ(message_code(), M2S_Void);
  h.finish();
  EXPECT_TRUE(h.clean) << (h.session->errors().empty() ? "" : h.session->errors().front());
  EXPECT_EQ(h.image.sample(8, 6, 0), 200u);
  EXPECT_EQ(h.image.sample(9, 7, 0), 205u);
  EXPECT_EQ(h.image.sample(9, 6, 1), 1 + 9 + 60 + 100u) << "other planes untouched";
  ASSERT_EQ(h.image.written().size(), 1u);
  EXPECT_EQ(h.image.written()[0].bytes, 12u);
}

// Long one-plane rows from every start from 0 to 40 samples: their bytes
// then lie at many distances from the pad's, some copied in pieces. Every
// sample arrives, and goes back, where it belongs, the last short piece too;
// each band read checks what the band before it wrote.
TEST(HostImage, LongRowsArriveAndGoBackWholeFromEveryStart)
{
  constexpr int kW = 1100, kH = 130;
  Host h(kW, kH, 10);
  std::vector<std::uint32_t> want(std::size_t(kW) * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      want[std::size_t(y) * kW + std::size_t(x)] = std::uint32_t(x * 31 + y * 1009) % 32769u;
  h.image.fill([&](int x, int y, int) { return want[std::size_t(y) * kW + std::size_t(x)]; });
  std::vector<std::uint16_t> band;
  for (int left = 0; left <= 40; ++left) {
    const int w = kW - left;
    band.assign(std::size_t(w) * kH, 0);
    send_msg(S2M_GetRectData, rectRequest(left, 0, kW, kH, 0, 0, 0));
    ASSERT_EQ(message_code(), M2S_DataStream);
    ASSERT_TRUE(receive_data_block(band.data(), std::uint32_t(band.size() * 2)));
    for (int y = 0; y < kH; ++y)
      for (int x = left; x < kW; ++x) {
        std::uint16_t& s = band[std::size_t(y) * std::size_t(w) + std::size_t(x - left)];
        std::uint32_t& wanted = want[std::size_t(y) * kW + std::size_t(x)];
        ASSERT_EQ(s, wanted) << "from " << left << ": " << x << "," << y;
        wanted = (wanted * 7 + std::uint32_t(left)) % 32769u;
        s = std::uint16_t(wanted);
      }
    send_msg(S2M_SetRectData, rectRequest(left, 0, kW, kH, 0, 0, 1));
    ASSERT_EQ(message_code(), M2S_ClearToSend);
    ASSERT_TRUE(send_data_block(band.data(), std::uint32_t(band.size() * 2)));
    ASSERT_EQ(message_code(), M2S_Void);
  }
  h.finish();
  EXPECT_TRUE(h.clean) << (h.session->errors().empty() ? "" : h.session->errors().front());
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      ASSERT_EQ(h.image.sample(x, y, 0), want[std::size_t(y) * kW + std::size_t(x)]) << x << "," << y;
}

TEST(HostImage, SamplesTravelInTheHostsByteOrder)
{
  Host h(3, 1, 10, true);
  h.image.fill([](int x, int, int) { return std::uint32_t(0x0102 * (x + 1)); });
  send_msg(S2M_GetRectData, rectRequest(0, 0, 3, 1, 0, 0, 0));
  unsigned char got[6] = {};
  ASSERT_TRUE(receive_data_block(got, sizeof got));
  const unsigned char want[6] = {0x01, 0x02, 0x02, 0x04, 0x03, 0x06}; // big-endian
  EXPECT_EQ(std::memcmp(got, want, 6), 0);
}

namespace {

struct Row
{
  const char* name;
  int width, height, mode;
  std::function<void(Host&)> misbehave;
  const char* error;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }
};

void refused(const std::function<void()>& f)
{
  EXPECT_EQ(fatalOf(f), "Fatal error in host process\nCan't continue");
}

const Row kRows[] = {
    {"RectWithAReservedByteSet", 10, 10, 1,
     [](Host&) {
       SimpleMsg<32> m = rectRequest(0, 0, 4, 4, 0, 0, 0);
       m.set<std::uint8_t>(27, 1);
       refused([&] { send_msg(S2M_GetRectData, m); });
     },
     "malformed S2M_GetRectData: reserved byte 27 is not zero"},
    {"EmptyRect", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_GetRectData, rectRequest(5, 0, 5, 10, 0, 0, 0)); }); },
     "malformed S2M_GetRectData [5,0,5,10] planes 0..0 kind 0: empty rectangle"},
    {"PlaneTheImageLacks", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_GetRectData, rectRequest(0, 0, 4, 4, 0, 1, 0)); }); },
     "malformed S2M_GetRectData [0,0,4,4] planes 0..1 kind 0: the image has planes 0..0"},
    {"MaskOfADocumentWithoutSelection", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_GetRectData, rectRequest(0, 0, 4, 4, 0, 0, 2)); }); },
     "S2M_GetRectData [0,0,4,4] planes 0..0 kind 2: the document has no selection mask"},
    {"InputSentBack", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_SetRectData, rectRequest(0, 0, 4, 4, 0, 0, 0)); }); },
     "malformed S2M_SetRectData [0,0,4,4] planes 0..0 kind 0: only the output goes back"},
    {"MoreThanOneStream", 30000, 30000, 3,
     [](Host&) { refused([] { send_msg(S2M_GetRectData, rectRequest(0, 0, 30000, 30000, 0, 2, 0)); }); },
     "S2M_GetRectData [0,0,30000,30000] planes 0..2 kind 0: 2700000000 bytes exceed one stream"},
    // 2^31 x 2^31 float samples are 2^64 bytes: 0 in 64 bits.
    {"SizeThatWrapsIn64Bits", 10, 10, 17,
     [](Host&) {
       refused([] { send_msg(S2M_GetRectData, rectRequest(INT_MIN, INT_MIN, 0, 0, 0, 0, 0)); });
     },
     "S2M_GetRectData [-2147483648,-2147483648,0,0] planes 0..0 kind 0: more than 2^64 bytes exceed one stream"},
    {"ModeTheFilterCannotTake", 10, 10, 2,
     [](Host&) { refused([] { send_msg(S2M_GetRectData, rectRequest(0, 0, 4, 4, 0, 0, 0)); }); },
     "S2M_GetRectData: the host has no image in a mode this filter can take"},
    {"DisposeOfAnUnknownHandle", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_HandleProcs_Dispose, handleRequest(0x1234)); }); },
     "S2M_HandleProcs_Dispose: unknown handle 0x1234"},
    {"UnlockWithoutLock", 10, 10, 1,
     [](Host& h) { refused([&] { send_msg(S2M_HandleProcs_Unlock, handleRequest(h.fourBytes)); }); },
     "S2M_HandleProcs_Unlock: the handle is not locked"},
    {"LockOfAnEmptyHandle", 10, 10, 1,
     [](Host& h) { refused([&] { send_msg(S2M_HandleProcs_Lock, handleRequest(h.emptyHandle)); }); },
     "cannot send a stream of 0 bytes"},
    {"SuiteNameWithBytesAfterIt", 10, 10, 1,
     [](Host&) {
       SimpleMsg<268> m;
       m.set<std::uint8_t>(4, 1);
       m.set<char>(5, 'x');
       m.set<char>(7, 'y');
       refused([&] { send_msg(S2M_AcquireOrReleaseSuite, m); });
     },
     "malformed S2M_AcquireOrReleaseSuite: bytes after the suite name"},
    {"HandleRequestOfTheWrongSize", 10, 10, 1,
     [](Host&) { refused([] { send_msg(S2M_HandleProcs_GetSize, SimpleMsg<8>()); }); },
     "malformed S2M_HandleProcs_GetSize: 8 bytes, expected 16"},
};

class HostRefuses : public testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(HostRefuses, WhatARealHostCouldNotServe)
{
  const Row& row = GetParam();
  Host h(row.width, row.height, row.mode);
  row.misbehave(h);
  h.finish();
  EXPECT_FALSE(h.clean);
  ASSERT_EQ(h.session->errors().size(), 1u);
  EXPECT_EQ(h.session->errors().front(), row.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostRefuses, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace file_HostImageHandlesTest
