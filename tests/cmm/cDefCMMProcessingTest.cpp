// The processor factory and the dynamic processor: the factory's refusals and
// its count on the transform; stored pixels against the 16-bit slots the
// transform sees (recorded by a copying route) and against what comes out,
// for the depths, Lab rules, channel orders and extra-channel counts, with
// expectations worked out by hand from the conversion tables.

#include "MessageCapture.h"

#include "datastorage/ColorExchange.h"
#include "cmm/cDefCMMProcessing.h"
#include "cmm/cManagerCMM_XForm.h"
#include "cmm/cXForm.h"
#include "cmm/tDefCMMProcessing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <atomic>
#include <thread>
#include <typeinfo>
#include <vector>

namespace file_cDefCMMProcessingTest {

using Orbel::CMM::cProcessing;
using Orbel::CMM::cXForm;
using Orbel::DataStorage::cDefCMMProcessing;
using Orbel::DataStorage::makeCmmProcessor;

namespace {

enum : uint32_t { kRev = 1024, kFirst = 2048 };
enum : int { kLab = 4, kGray = 5, kRgb = 6 };
enum : int { kFloat = 0, k8 = 1, k16 = 2 };

constexpr uint32_t Word(int space, int colours, int extras, int bytes, uint32_t orderBits = 0)
{
  return (uint32_t(space) << 16) | (uint32_t(colours) << 3) | (uint32_t(extras) << 7) | uint32_t(bytes) | orderBits;
}

// The route copies its 16 input slots to the output and remembers them and
// how often it ran (tests run on one thread).
uint16_t g_seen[16];
int g_calls = 0;

void CopyRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  std::memcpy(g_seen, input, sizeof g_seen);
  std::memcpy(output, input, sizeof g_seen);
  ++g_calls;
}

cXForm::ptr_t Copying(uint32_t in, uint32_t out)
{
  cXForm::ptr_t x(new cXForm);
  x->inputFormat = in;
  x->outputFormat = out;
  x->pixelRoute = &CopyRoute;
  return x;
}

template <class T>
std::vector<uint8_t> Bytes(std::initializer_list<T> values)
{
  std::vector<uint8_t> b(values.size() * sizeof(T));
  std::memcpy(b.data(), values.begin(), b.size());
  return b;
}

std::vector<uint8_t> RunPixels(uint32_t in, uint32_t out, const std::vector<uint8_t>& source, size_t outBytes, int count = 1)
{
  cProcessing::ptr_t p = makeCmmProcessor(Copying(in, out));
  EXPECT_TRUE(p);
  std::vector<uint8_t> dst(outBytes, 0xEE);
  if (p)
    p->process(source.data(), dst.data(), count);
  return dst;
}

struct PixelCase
{
  const char* name;
  uint32_t in;
  uint32_t out;
  std::vector<uint8_t> source;
  std::vector<uint8_t> expected;
  std::vector<uint16_t> seen; // the first slots the transform saw
};

class DynamicProcessorPixels : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(DynamicProcessorPixels, StoredPixelsAndSlots)
{
  const PixelCase& c = GetParam();
  g_calls = 0;
  const std::vector<uint8_t> got = RunPixels(c.in, c.out, c.source, c.expected.size());
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(got, c.expected);
  for (size_t i = 0; i < c.seen.size(); ++i)
    EXPECT_EQ(g_seen[i], c.seen[i]) << "slot " << i;
}

const float kHalf8 = 32896.0f * (1.0f / 65535.0f);

INSTANTIATE_TEST_SUITE_P(
  Cases, DynamicProcessorPixels,
  ::testing::Values(
    PixelCase{"BGRA8ToRGBA8", Word(kRgb, 3, 1, k8, kRev | kFirst), Word(kRgb, 3, 1, k8), Bytes<uint8_t>({10, 20, 30, 40}),
              Bytes<uint8_t>({30, 20, 10, 40}), {30 * 257, 20 * 257, 10 * 257, 40 * 257}},
    PixelCase{"RGB8ToFloatRGBA", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 1, kFloat), Bytes<uint8_t>({255, 128, 0}),
              Bytes<float>({1.0f, kHalf8, 0.0f, 1.0f}), {65535, 32896, 0}},
    PixelCase{"FloatRGBToRGB8", Word(kRgb, 3, 0, kFloat), Word(kRgb, 3, 0, k8), Bytes<float>({1.0f, 0.5f, 1.5f}),
              Bytes<uint8_t>({255, 127, 255}), {65535, 32768, 65535}},
    PixelCase{"FloatRGBBelowZeroAndNaN", Word(kRgb, 3, 0, kFloat), Word(kRgb, 3, 0, k16),
              Bytes<float>({-0.2f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}),
              Bytes<uint16_t>({0, 0, 65535}), {0, 0, 65535}},
    PixelCase{"Lab16ToFloatLab", Word(kLab, 3, 0, k16), Word(kLab, 3, 0, kFloat), Bytes<uint16_t>({65535, 32896, 32896}),
              Bytes<float>({1.0f, 32768.0f * (1.0f / 65280.0f), 32768.0f * (1.0f / 65280.0f)}), {65280, 32768, 32768}},
    PixelCase{"FloatLabIntoSlots", Word(kLab, 3, 0, kFloat), Word(kLab, 3, 0, k16), Bytes<float>({1.0f, 0.5f, 0.0f}),
              Bytes<uint16_t>({65535, 32768, 0}), {65280, 32640, 0}},
    PixelCase{"Lab8Times256", Word(kLab, 3, 1, k8), Word(kLab, 3, 1, k8), Bytes<uint8_t>({255, 128, 1, 7}),
              Bytes<uint8_t>({255, 128, 1, 7}), {65280, 32768, 256, 7 * 257}},
    PixelCase{"FloatLabAboveRangeIsLimited", Word(kLab, 3, 0, kFloat), Word(kLab, 3, 0, k8), Bytes<float>({2.0f, -1.0f, 0.5f}),
              Bytes<uint8_t>({255, 0, 127}), {65535, 0, 32640}},
    PixelCase{"GrayAlphaReversed", Word(kGray, 1, 1, k8, kRev), Word(kGray, 1, 1, k8, kRev), Bytes<uint8_t>({200, 60}),
              Bytes<uint8_t>({200, 60}), {60 * 257, 60 * 257, 60 * 257, 200 * 257}},
    PixelCase{"LastFirstWithoutExtras", Word(kRgb, 3, 0, k8, kFirst), Word(kRgb, 3, 0, k8), Bytes<uint8_t>({3, 1, 2}),
              Bytes<uint8_t>({1, 2, 3}), {257, 2 * 257, 3 * 257}},
    PixelCase{"TwoExtrasIntoOne", Word(kRgb, 3, 2, k8), Word(kRgb, 3, 1, k8), Bytes<uint8_t>({1, 2, 3, 4, 5}),
              Bytes<uint8_t>({1, 2, 3, 4}), {257, 514, 771, 4 * 257, 5 * 257}},
    PixelCase{"NoExtrasIntoTwo", Word(kRgb, 3, 0, k16), Word(kRgb, 3, 2, k8), Bytes<uint16_t>({0, 32896, 65535}),
              Bytes<uint8_t>({0, 128, 255, 255, 255}), {0, 32896, 65535, 65535, 65535}},
    PixelCase{"GrayIntoRGBAFloat", Word(kGray, 1, 0, k16), Word(kRgb, 3, 1, kFloat), Bytes<uint16_t>({65535}),
              Bytes<float>({1.0f, 1.0f, 1.0f, 1.0f}), {65535, 65535, 65535, 65535}}),
  [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

TEST(DynamicProcessor, EveryPixelOfARunFromItsOwnPlace)
{
  // Reversed 8-bit Lab (b, a, L): each pixel is read from its own place.
  const std::vector<uint8_t> source = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  g_calls = 0;
  const std::vector<uint8_t> got = RunPixels(Word(kLab, 3, 0, k8, kRev), Word(kLab, 3, 0, k8), source, 9, 3);
  EXPECT_EQ(g_calls, 3);
  EXPECT_EQ(got, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7}));
  EXPECT_EQ(g_seen[0], 9 * 256);

  std::vector<uint8_t> bgra(4 * 37);
  for (size_t i = 0; i < bgra.size(); ++i)
    bgra[i] = uint8_t(i * 7);
  const std::vector<uint8_t> rgba = RunPixels(396441u, 393369u, bgra, bgra.size(), 37);
  for (size_t p = 0; p < 37; ++p) {
    EXPECT_EQ(rgba[4 * p], bgra[4 * p + 2]);
    EXPECT_EQ(rgba[4 * p + 1], bgra[4 * p + 1]);
    EXPECT_EQ(rgba[4 * p + 2], bgra[4 * p]);
    EXPECT_EQ(rgba[4 * p + 3], bgra[4 * p + 3]);
  }
}

TEST(DynamicProcessor, EmptyRunsTouchNothing)
{
  cProcessing::ptr_t p = makeCmmProcessor(Copying(Word(kRgb, 3, 0, k8), Word(kRgb, 3, 0, k8)));
  ASSERT_TRUE(p);
  const uint8_t src[3] = {1, 2, 3};
  uint8_t dst[3] = {9, 9, 9};
  g_calls = 0;
  p->process(src, dst, 0);
  p->process(src, dst, -5);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(dst[0], 9);
  EXPECT_EQ(dst[2], 9);
}

TEST(DynamicProcessor, ConversionTables)
{
  using namespace Orbel::DataStorage::Detail;
  uint16_t sl[16] = {};
  // 16-bit Lab in: 65535 gives 65280, 32896 gives 32768.
  const uint16_t lab16[3] = {65535, 32896, 0};
  chooseUnpack(Word(kLab, 3, 0, k16))(reinterpret_cast<const uint8_t*>(lab16), sl, 3);
  EXPECT_EQ(sl[0], 65280);
  EXPECT_EQ(sl[1], 32768);
  // Every 8-bit Lab value times 256, every plain one times 257.
  for (int x = 0; x < 256; ++x) {
    const uint8_t in[3] = {uint8_t(x), uint8_t(x), uint8_t(x)};
    chooseUnpack(Word(kLab, 3, 0, k8))(in, sl, 3);
    ASSERT_EQ(sl[0], x * 256);
    ASSERT_EQ(sl[2], x * 256);
    chooseUnpack(Word(kRgb, 3, 0, k8))(in, sl, 3);
    ASSERT_EQ(sl[1], x * 257);
  }
  // Float out: 65535 is exactly 1.0, 65280 in Lab exactly 1.0.
  const uint16_t full[3] = {65535, 65535, 65535};
  float out[3];
  choosePack(Word(kRgb, 3, 0, kFloat))(full, reinterpret_cast<uint8_t*>(out), 3);
  EXPECT_EQ(out[0], 1.0f);
  const uint16_t lab[3] = {65280, 65535, 0};
  choosePack(Word(kLab, 3, 0, kFloat))(lab, reinterpret_cast<uint8_t*>(out), 3);
  EXPECT_EQ(out[0], 1.0f);
  EXPECT_EQ(out[1], 1.0f);
  EXPECT_EQ(out[2], 0.0f);
}

TEST(DynamicProcessor, UnsupportedBytesGetNoFunction)
{
  CmmTest::MessageCapture capture;
  EXPECT_EQ(Orbel::DataStorage::Detail::chooseUnpack(Word(kRgb, 3, 0, 3)), nullptr);
  EXPECT_EQ(Orbel::DataStorage::Detail::choosePack(Word(kLab, 3, 0, 5)), nullptr);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Unsupported bytes size:3"));
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Unsupported bytes size: 5"));
  // A processor over such a word converts nothing.
  cProcessing::ptr_t p = makeCmmProcessor(Copying(Word(kRgb, 3, 0, 3), Word(kRgb, 3, 0, k8)));
  ASSERT_TRUE(p);
  uint8_t src[9] = {}, dst[3] = {7, 7, 7};
  g_calls = 0;
  p->process(src, dst, 1);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(dst[0], 7);
}

TEST(ProcessorFactory, Refusals)
{
  {
    CmmTest::MessageCapture capture;
    cXForm::ptr_t invalid(new cXForm);
    invalid->inputFormat = 393241u;
    invalid->outputFormat = 393369u;
    EXPECT_FALSE(makeCmmProcessor(invalid));
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "XForm not valid\n"));
    EXPECT_EQ(invalid->refCount(), 1);
  }
  for (uint32_t bit : {1u << 12, 1u << 13}) {
    for (bool onInput : {true, false}) {
      CmmTest::MessageCapture capture;
      cXForm::ptr_t x = Copying(393241u | (onInput ? bit : 0u), 393369u | (onInput ? 0u : bit));
      EXPECT_FALSE(makeCmmProcessor(x));
      EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Pixel format not supported\n"));
      EXPECT_EQ(x->refCount(), 1);
    }
  }
}

TEST(ProcessorFactory, ProcessorHoldsOneCountOnItsTransform)
{
  // 8-bit into float has no compiled-in processor.
  cXForm::ptr_t x = Copying(393241u, 393368u);
  cProcessing::ptr_t p = makeCmmProcessor(x);
  ASSERT_TRUE(p);
  EXPECT_EQ(x->refCount(), 2);
  EXPECT_EQ(p->refCount(), 1);
  EXPECT_EQ(p->ownerXForm, nullptr);
  EXPECT_EQ(p->xform.get(), x.get());
  EXPECT_NE(dynamic_cast<cDefCMMProcessing*>(p.get()), nullptr);
  p = nullptr;
  EXPECT_EQ(x->refCount(), 1);
}

TEST(ColorConversion, TakesItsTransformFromTheManager)
{
  using namespace Orbel::DataStorage;
  const PixelFormat rgb(ChannelSets::RGBA, ElementTypes::UInt8);
  const PixelFormat gray(ChannelSets::GrayModel, ElementTypes::UInt8);
  Orbel::CMM::cProfile::ptr_t source, target;
  cProcessing::ptr_t p = createColorConversion(rgb, source, gray, target, -1, -1, 0x40);
  ASSERT_TRUE(p);
  ASSERT_TRUE(source && target);
  EXPECT_TRUE(typeid(*p) == typeid(Orbel::DataStorage::tDefCMMProcessing<393369u, 327689u>));
  const cXForm::ptr_t cached = cManagerCMM_XForm::instance()->GetXForm(
    source, p->xform->inputFormat, target, p->xform->outputFormat, {}, -1, -1, 0x40);
  EXPECT_EQ(cached.get(), p->xform.get());
  const uint8_t white[4] = {255, 255, 255, 255};
  uint8_t out = 0;
  p->process(white, &out, 1);
  EXPECT_EQ(out, 255);
}

} // namespace

namespace {

// Converted plane access builds conversions on work threads: the transform
// cache locks itself and every thread gets a working processor.
TEST(ColorConversion, FromSeveralThreads)
{
  using namespace Orbel::DataStorage;
  const PixelFormat rgb(ChannelSets::RGBA, ElementTypes::UInt8);
  const PixelFormat gray(ChannelSets::GrayModel, ElementTypes::UInt8);
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        Orbel::CMM::cProfile::ptr_t source, target;
        cProcessing::ptr_t p = createColorConversion(rgb, source, gray, target, -1, -1, uint32_t(i % 2 ? 0x40 : 0));
        const uint8_t white[4] = {255, 255, 255, 255};
        uint8_t out = 0;
        if (p)
          p->process(white, &out, 1);
        good += out == 255;
      }
    });
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(good.load(), 200);
}

} // namespace

}  // namespace file_cDefCMMProcessingTest
