#include "RPC/GlueImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace file_GlueImageTest {

using namespace Orbel::Glue;

namespace {
constexpr int U8 = -1, U16 = -2, F32 = -3;
}

TEST(GlueImage, ModeTableMatchesSupportedSet)
{
  for (int mode = -1; mode <= 20; ++mode) {
    const HostModeInfo info = hostModeInfo(mode);
    const bool supported = isSupportedHostMode(mode);
    EXPECT_EQ(supported, info.elementType != 0) << mode;
    EXPECT_EQ(supported ? info.bitDepth > 0 : info.bitDepth == -1, true) << mode;
    if (supported) { // colour planes agree with the channel set
      EXPECT_EQ(__builtin_popcount(info.channels), info.colorPlanes) << mode;
    }
  }
  for (int mode : {0, 2, 5, 6, 7, 8, 14, 15})
    EXPECT_FALSE(isSupportedHostMode(mode)) << mode;
  EXPECT_EQ(hostModeInfo(13).channels, 0x1E0u);
  EXPECT_EQ(hostModeInfo(13).elementType, U16);
  EXPECT_EQ(hostModeInfo(12).model, HostColorModel::Lab);
  EXPECT_EQ(hostModeInfo(16).model, HostColorModel::None);
  EXPECT_EQ(hostModeInfo(17).colorPlanes, 1);
}

// Every host 16-bit value comes back unchanged through our 16-bit element,
// and the element is the nearest one to h * 65535 / 32768.
TEST(GlueImage, Host16RoundTripsExactlyForEveryValue)
{
  std::vector<std::uint16_t> host(32769), element(32769), back(32769);
  for (int h = 0; h <= 32768; ++h)
    host[h] = std::uint16_t(h);
  ASSERT_TRUE(convertRowFromHost(element.data(), host.data(), U16, U16, 32769));
  ASSERT_TRUE(convertRowToHost(back.data(), element.data(), U16, U16, 32769));
  for (int h = 0; h <= 32768; ++h) {
    ASSERT_EQ(back[h], h) << h;
    const double exact = h * 65535.0 / 32768.0;
    ASSERT_LE(std::fabs(element[h] - exact), 0.5) << h;
  }
  EXPECT_EQ(element[32768], 65535);
  EXPECT_EQ(element[16384], 32768); // nearest to 32767.5 rounds up
  // Every element value goes to the nearest host value.
  for (int v = 0; v <= 65535; ++v) {
    const std::uint16_t in = std::uint16_t(v);
    std::uint16_t h = 0;
    ASSERT_TRUE(convertRowToHost(&h, &in, U16, U16, 1));
    ASSERT_LE(std::fabs(h - v * 32768.0 / 65535.0), 0.5) << v;
  }
}

TEST(GlueImage, Host16AboveFullScaleReadsAsFull)
{
  const std::uint16_t host[] = {32769, 40000, 65535};
  std::uint16_t e16[3];
  std::uint8_t e8[3];
  float ef[3];
  ASSERT_TRUE(convertRowFromHost(e16, host, U16, U16, 3));
  ASSERT_TRUE(convertRowFromHost(e8, host, U8, U16, 3));
  ASSERT_TRUE(convertRowFromHost(ef, host, F32, U16, 3));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e16[i], 65535);
    EXPECT_EQ(e8[i], 255);
    EXPECT_EQ(ef[i], 1.0f);
  }
}

// Loading and writing in the host's own type must give back every sample.
TEST(GlueImage, OwnTypeRoundTrips)
{
  std::vector<std::uint8_t> h8(256), e8(256), b8(256);
  for (int i = 0; i < 256; ++i)
    h8[i] = std::uint8_t(i);
  ASSERT_TRUE(convertRowFromHost(e8.data(), h8.data(), U8, U8, 256));
  ASSERT_TRUE(convertRowToHost(b8.data(), e8.data(), U8, U8, 256));
  EXPECT_EQ(b8, h8);

  const std::vector<float> hf = {0.0f, 1e-7f, 0.25f, 0.5f, 1.0f, 1.5f, -0.25f};
  std::vector<float> ef(hf.size()), bf(hf.size());
  ASSERT_TRUE(convertRowFromHost(ef.data(), hf.data(), F32, F32, int(hf.size())));
  ASSERT_TRUE(convertRowToHost(bf.data(), ef.data(), F32, F32, int(hf.size())));
  EXPECT_EQ(bf, hf);
}

// 8-bit channels against a 16-bit host and 16-bit channels against an
// 8-bit host round-trip as well (rounding both ways).
TEST(GlueImage, CrossDepthRoundTrips)
{
  for (int v = 0; v < 256; ++v) {
    const std::uint8_t e = std::uint8_t(v);
    std::uint16_t h = 0;
    std::uint8_t back = 0;
    ASSERT_TRUE(convertRowToHost(&h, &e, U16, U8, 1));
    ASSERT_TRUE(convertRowFromHost(&back, &h, U8, U16, 1));
    ASSERT_EQ(back, v) << v;
    const std::uint8_t h8 = std::uint8_t(v);
    std::uint16_t e16 = 0;
    ASSERT_TRUE(convertRowFromHost(&e16, &h8, U16, U8, 1));
    EXPECT_EQ(e16, v * 257);
    std::uint8_t b8 = 0;
    ASSERT_TRUE(convertRowToHost(&b8, &e16, U8, U16, 1));
    ASSERT_EQ(b8, v);
  }
}

TEST(GlueImage, FloatToHost16Saturates)
{
  const float in[] = {-0.5f, 0.0f, 0.5f, 1.0f, 2.0f, NAN};
  const std::uint16_t want[] = {0, 0, 16384, 32768, 32768, 0};
  std::uint16_t out[6];
  ASSERT_TRUE(convertRowToHost(out, in, U16, F32, 6));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(out[i], want[i]) << i;
  // Host 16-bit to float is exact: h / 32768.
  const std::uint16_t h[] = {1, 16384, 32768};
  float f[3];
  ASSERT_TRUE(convertRowFromHost(f, h, F32, U16, 3));
  EXPECT_EQ(f[0], std::ldexp(1.0f, -15));
  EXPECT_EQ(f[1], 0.5f);
  EXPECT_EQ(f[2], 1.0f);
}

TEST(GlueImage, UnknownTypesLeaveTheRowAndFail)
{
  std::uint8_t row[4] = {1, 2, 3, 4};
  const std::uint8_t src[4] = {9, 9, 9, 9};
  EXPECT_FALSE(convertRowFromHost(row, src, U8, -4, 4));
  EXPECT_FALSE(convertRowFromHost(row, src, 0, U8, 4));
  EXPECT_FALSE(convertRowToHost(row, src, 5, U8, 4));
  EXPECT_FALSE(convertRowToHost(row, src, U8, -4, 4));
  EXPECT_FALSE(invertHostRow(row, -4, 4));
  EXPECT_FALSE(invertRowForHost(row, 1, 4));
  EXPECT_EQ(row[0], 1);
  EXPECT_EQ(row[3], 4);
}

// CMYK: the host's 0 is full ink on our side and back again.
TEST(GlueImage, ProcessColourInversion)
{
  std::uint8_t host8[] = {0, 255, 100};
  std::uint8_t e8[3];
  ASSERT_TRUE(convertRowFromHost(e8, host8, U8, U8, 3));
  ASSERT_TRUE(invertHostRow(e8, U8, 3));
  EXPECT_EQ(e8[0], 255);
  EXPECT_EQ(e8[1], 0);
  EXPECT_EQ(e8[2], 155);
  std::uint8_t back8[3];
  ASSERT_TRUE(convertRowToHost(back8, e8, U8, U8, 3));
  ASSERT_TRUE(invertRowForHost(back8, U8, 3));
  EXPECT_EQ(std::vector<std::uint8_t>(back8, back8 + 3), std::vector<std::uint8_t>(host8, host8 + 3));

  // 16-bit: every untouched host value survives load and write with both
  // inversions.
  std::vector<std::uint16_t> host(32769), e(32769), back(32769);
  for (int h = 0; h <= 32768; ++h)
    host[h] = std::uint16_t(h);
  ASSERT_TRUE(convertRowFromHost(e.data(), host.data(), U16, U16, 32769));
  ASSERT_TRUE(invertHostRow(e.data(), U16, 32769));
  EXPECT_EQ(e[0], 65535);
  EXPECT_EQ(e[32768], 0);
  ASSERT_TRUE(convertRowToHost(back.data(), e.data(), U16, U16, 32769));
  ASSERT_TRUE(invertRowForHost(back.data(), U16, 32769));
  for (int h = 0; h <= 32768; ++h)
    ASSERT_EQ(back[h], h) << h;
  float f[] = {0.0f, 0.25f, 1.0f};
  ASSERT_TRUE(invertHostRow(f, F32, 3));
  EXPECT_EQ(f[0], 1.0f);
  EXPECT_EQ(f[1], 0.75f);
  EXPECT_EQ(f[2], 0.0f);
}

TEST(GlueImage, HostPlaneIndices)
{
  struct Case { int id, planes; bool transparency; int plane; };
  const Case cases[] = {
    {1, 1, false, 0}, {2, 3, false, 0}, {3, 3, false, 1}, {4, 3, false, 2},
    {5, 4, false, 0}, {6, 4, false, 1}, {7, 4, false, 2}, {8, 4, false, 3},
    {9, 3, false, 0}, {10, 3, false, 1}, {11, 3, false, 2},
    {13, 4, true, 4}, {14, 4, true, 5}, {14, 4, false, 4}, {13, 1, false, 1}, {14, 3, true, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hostPlaneIndex(c.id, c.planes, c.transparency), c.plane) << c.id << " " << c.planes;
}

TEST(GlueImageDeathTest, ChannelWithoutHostPlaneStops)
{
  for (int id : {0, 12, 15})
    EXPECT_DEATH(hostPlaneIndex(id, 3, false), "Unsupported channel: .* for host plane");
}

}  // namespace file_GlueImageTest
