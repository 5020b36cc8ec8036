// The compiled-in processors: which pairs the factories give them for, the
// pixels and slots of hand-worked cases (depths, Lab encodings, gray, alpha,
// the screen byte order), and every compiled-in pair against the dynamic
// processor on random pixels through a mixing and a copying transform.

#include "MessageCapture.h"

#include "cmm/cDefCMMProcessing.h"
#include "cmm/cXForm.h"
#include "cmm/tDefCMMProcessing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <typeinfo>
#include <vector>

namespace file_tDefCMMProcessingTest {

using Orbel::CMM::cProcessing;
using Orbel::CMM::cXForm;
using Orbel::DataStorage::cDefCMMProcessing;
using Orbel::DataStorage::makeCmmProcessor;
using Orbel::DataStorage::makeScreenProcessor;
using Orbel::DataStorage::tDefCMMProcessing;

namespace {

enum : uint32_t { kRev = 1024, kFirst = 2048 };
enum : int { kLab = 4, kGray = 5, kRgb = 6, kCmyk = 8 };
enum : int { kFloat = 0, k8 = 1, k16 = 2 };

constexpr uint32_t Word(int space, int extras, int bytes, uint32_t orderBits = 0)
{
  const int colours = space == kGray ? 1 : space == kCmyk ? 4 : 3;
  return (uint32_t(space) << 16) | (uint32_t(colours) << 3) | (uint32_t(extras) << 7) | uint32_t(bytes) | orderBits;
}

constexpr uint32_t kBGRA = 396441u;
constexpr uint32_t kBGR = 394265u;

int Depth(uint32_t word) { return int(word & 7u); }
size_t SampleBytes(uint32_t word) { return Depth(word) == kFloat ? 4 : size_t(Depth(word)); }
int Values(uint32_t word) { return int((word >> 3) & 15u) + int((word >> 7) & 7u); }
size_t PixelBytes(uint32_t word) { return size_t(Values(word)) * SampleBytes(word); }

// Stored samples of a word's depth from a list of values.
std::vector<uint8_t> Pack(uint32_t word, const std::vector<double>& values)
{
  std::vector<uint8_t> bytes(values.size() * SampleBytes(word));
  for (size_t i = 0; i < values.size(); ++i) {
    if (Depth(word) == k8) {
      bytes[i] = uint8_t(values[i]);
    } else if (Depth(word) == k16) {
      const uint16_t v = uint16_t(values[i]);
      std::memcpy(&bytes[2 * i], &v, 2);
    } else {
      const float f = float(values[i]);
      std::memcpy(&bytes[4 * i], &f, 4);
    }
  }
  return bytes;
}

// --- transforms ---------------------------------------------------------------
// Tests run on one thread; the routes keep what they saw in globals.

std::vector<uint16_t> g_log;      // every input pixel's 16 slots, in order
std::vector<uint16_t> g_result;   // what the scripted route writes
uint16_t g_seen[16];              // the last input pixel
int g_calls = 0;

void ScriptedRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  std::memcpy(g_seen, input, sizeof g_seen);
  for (size_t k = 0; k < g_result.size(); ++k)
    output[k] = g_result[k];
  ++g_calls;
}

// Four values spread over the whole 16-bit range from every input slot, as a
// route in gamut-alarm mode writes four values whatever the output space.
void MixingRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  g_log.insert(g_log.end(), input, input + 16);
  uint32_t h = 2166136261u;
  for (int k = 0; k < 16; ++k)
    h = (h ^ input[k]) * 16777619u;
  for (int k = 0; k < 4; ++k) {
    h = (h ^ (h >> 15)) * 2246822519u;
    output[k] = uint16_t(h >> 16);
  }
  ++g_calls;
}

// Returns its first four input values.
void CopyingRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  g_log.insert(g_log.end(), input, input + 16);
  std::memcpy(output, input, 4 * sizeof(uint16_t));
  ++g_calls;
}

cXForm::ptr_t Transform(uint32_t in, uint32_t out, cXForm::Route route)
{
  cXForm::ptr_t x(new cXForm);
  x->inputFormat = in;
  x->outputFormat = out;
  x->pixelRoute = route;
  return x;
}

bool IsScreen(uint32_t out) { return out == kBGRA || out == kBGR; }

cProcessing::ptr_t Static(const cXForm::ptr_t& x)
{
  return IsScreen(x->outputFormat) ? makeScreenProcessor(x) : makeCmmProcessor(x);
}

// --- hand-worked pixels -------------------------------------------------------

struct WorkedPixel
{
  const char* name;
  uint32_t in;
  uint32_t out;
  std::vector<double> source;
  std::vector<uint16_t> inputs;  // the first input slots the transform sees
  std::vector<uint16_t> result; // what the transform writes
  std::vector<double> expected; // the destination pixel
};

void PrintTo(const WorkedPixel& c, std::ostream* os) { *os << c.name; }

class StaticProcessorPixels : public ::testing::TestWithParam<WorkedPixel>
{
};

TEST_P(StaticProcessorPixels, SlotsAndStoredPixel)
{
  const WorkedPixel& c = GetParam();
  cProcessing::ptr_t p = Static(Transform(c.in, c.out, &ScriptedRoute));
  ASSERT_TRUE(p);
  ASSERT_EQ(dynamic_cast<cDefCMMProcessing*>(p.get()), nullptr);
  const std::vector<uint8_t> source = Pack(c.in, c.source);
  ASSERT_EQ(source.size(), PixelBytes(c.in));
  g_result = c.result;
  g_calls = 0;
  // One pixel more of room: nothing after the first pixel is written.
  std::vector<uint8_t> dst(2 * PixelBytes(c.out), 0xEE);
  p->process(source.data(), dst.data(), 1);
  EXPECT_EQ(g_calls, 1);
  for (size_t i = 0; i < c.inputs.size(); ++i)
    EXPECT_EQ(g_seen[i], c.inputs[i]) << "slot " << i;
  std::vector<uint8_t> expected = Pack(c.out, c.expected);
  expected.resize(dst.size(), 0xEE);
  EXPECT_EQ(dst, expected);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double k128of255 = double(128.0f / 255.0f);

INSTANTIATE_TEST_SUITE_P(
  Cases, StaticProcessorPixels,
  ::testing::Values(
    // From 8-bit pixels.
    WorkedPixel{"Rgb8IntoRgba8", Word(kRgb, 0, k8), Word(kRgb, 1, k8), {10, 128, 255}, {2570, 32896, 65535, 65535},
                {32896, 130, 65535}, {128, 1, 255, 255}},
    WorkedPixel{"GrayAlpha8IntoRgb16", Word(kGray, 1, k8), Word(kRgb, 0, k16), {64, 200}, {16448, 16448, 16448, 51400},
                {1000, 2000, 3000}, {1000, 2000, 3000}},
    WorkedPixel{"Rgba8IntoLabAlpha16", Word(kRgb, 1, k8), Word(kLab, 1, k16), {255, 255, 255, 77},
                {65535, 65535, 65535, 19789}, {65280, 32768, 32768}, {65535, 32896, 32896, 19789}},
    WorkedPixel{"Lab8IntoGray8", Word(kLab, 0, k8), Word(kGray, 0, k8), {255, 128, 128}, {65280, 32768, 32768}, {65535},
                {255}},
    WorkedPixel{"Cmyka8KeepsAlphaInSlot4", Word(kCmyk, 1, k8), Word(kCmyk, 1, k16), {0, 1, 254, 255, 128},
                {0, 257, 65278, 65535, 32896}, {1, 2, 3, 4}, {1, 2, 3, 4, 32896}},
    // From 16-bit pixels.
    WorkedPixel{"Rgb16IntoRgba8", Word(kRgb, 0, k16), Word(kRgb, 1, k8), {2570, 32896, 65535}, {2570, 32896, 65535, 65535},
                {32896, 130, 65535}, {128, 1, 255, 255}},
    WorkedPixel{"Rgba16IntoRgba8", Word(kRgb, 1, k16), Word(kRgb, 1, k8), {1000, 2000, 3000, 32767},
                {1000, 2000, 3000, 32767}, {1000, 2000, 3000}, {4, 8, 12, 127}},
    WorkedPixel{"LabAlpha16IntoItself", Word(kLab, 1, k16), Word(kLab, 1, k16), {65535, 32896, 32896, 1234},
                {65280, 32768, 32768, 1234}, {65280, 32768, 32768}, {65535, 32896, 32896, 1234}},
    WorkedPixel{"Lab16IntoRgb8", Word(kLab, 0, k16), Word(kRgb, 0, k8), {65535, 32896, 32896}, {65280, 32768, 32768},
                {129, 130, 65535}, {0, 1, 255}},
    WorkedPixel{"Lab16RescaledIn", Word(kLab, 0, k16), Word(kLab, 0, k16), {128, 129, 256}, {128, 128, 255}, {0, 1, 128},
                {0, 1, 129}},
    WorkedPixel{"GrayAlpha16IntoGray8", Word(kGray, 1, k16), Word(kGray, 0, k8), {16448, 51400},
                {16448, 16448, 16448, 51400}, {16448}, {64}},
    WorkedPixel{"Gray16IntoRgba16", Word(kGray, 0, k16), Word(kRgb, 1, k16), {12345}, {12345, 12345, 12345, 65535},
                {1, 2, 3}, {1, 2, 3, 65535}},
    WorkedPixel{"Cmyk16IntoCmyka16", Word(kCmyk, 0, k16), Word(kCmyk, 1, k16), {0, 100, 65535, 32768},
                {0, 100, 65535, 32768, 65535}, {1, 2, 3, 4}, {1, 2, 3, 4, 65535}},
    WorkedPixel{"Rgba16IntoLab8", Word(kRgb, 1, k16), Word(kLab, 0, k8), {1, 2, 3, 4}, {1, 2, 3, 4},
                {65280, 32768, 32768}, {255, 128, 128}},
    WorkedPixel{"Lab8NarrowingEdges", Word(kLab, 0, k16), Word(kLab, 0, k8), {0, 0, 0}, {}, {128, 129, 65280}, {0, 1, 255}},
    WorkedPixel{"Lab8AboveTheLastStepKeeps255", Word(kLab, 0, k16), Word(kLab, 0, k8), {0, 0, 0}, {},
                {65408, 65409, 65535}, {255, 255, 255}},
    WorkedPixel{"Lab16OutputLimited", Word(kLab, 0, k8), Word(kLab, 0, k16), {0, 0, 0}, {}, {65280, 65535, 32768},
                {65535, 65535, 32896}},
    WorkedPixel{"GamutAlarmLeavesGrayAlpha", Word(kGray, 1, k8), Word(kGray, 1, k8), {64, 200}, {}, {1000, 2000, 3000, 0},
                {4, 200}},
    WorkedPixel{"GamutAlarmLeavesRgbAlpha", Word(kRgb, 1, k16), Word(kRgb, 1, k16), {1, 2, 3, 4444}, {},
                {7, 8, 9, 0}, {7, 8, 9, 4444}},
    // From float pixels.
    WorkedPixel{"FloatRgbIntoRgba", Word(kRgb, 0, kFloat), Word(kRgb, 1, kFloat), {0.25, 0.5, 1.0},
                {16384, 32768, 65535, 65535}, {16384, 32768, 65535}, {0.250003815, 0.500007629, 1.0, 1.0}},
    WorkedPixel{"FloatLabAlphaIntoGray", Word(kLab, 1, kFloat), Word(kGray, 0, kFloat), {1.0, k128of255, k128of255, 0.3},
                {65280, 32768, 32768, 19661}, {65535}, {1.0}},
    WorkedPixel{"FloatGrayAlphaIntoLabAlpha", Word(kGray, 1, kFloat), Word(kLab, 1, kFloat), {0.5, 0.3},
                {32768, 32768, 32768, 19661}, {65280, 32768, 32768}, {1.0, 0.501960814, 0.501960814, 0.300007641}},
    WorkedPixel{"FloatCmykOutOfRange", Word(kCmyk, 0, kFloat), Word(kCmyk, 1, kFloat), {-0.1, 1.5, kNaN, 0.75},
                {0, 65535, 0, 49151, 65535}, {0, 65535, 0, 49151}, {0.0, 1.0, 0.0, 0.749996185, 1.0}},
    WorkedPixel{"FloatRgbaIntoLab", Word(kRgb, 1, kFloat), Word(kLab, 0, kFloat), {0.2, 0.4, 0.6, 0.8},
                {13107, 26214, 39321, 52428}, {65535, 0, 65281}, {1.0, 0.0, 1.0}},
    WorkedPixel{"FloatRgbaIntoItself", Word(kRgb, 1, kFloat), Word(kRgb, 1, kFloat), {0.2, 0.4, 0.3, 0.8},
                {13107, 26214, 19661, 52428}, {13107, 26214, 19661}, {0.200000003, 0.400000006, 0.300007641, 0.800000012}},
    WorkedPixel{"FloatWideningSmallValues", Word(kRgb, 0, kFloat), Word(kRgb, 0, kFloat), {0.0, 0.5 / 65535, 0.25},
                {0, 1, 16384}, {65535, 0, 32768}, {1.0, 0.0, 0.500007629}},
    WorkedPixel{"FloatWideningLimits", Word(kRgb, 0, kFloat), Word(kRgb, 0, kFloat), {-kInf, kNaN, kInf}, {0, 0, 65535},
                {257, 1, 2}, {0.00392156839, double(1.0f / 65535.0f), double(2.0f / 65535.0f)}},
    WorkedPixel{"FloatLab", Word(kLab, 0, kFloat), Word(kLab, 0, kFloat), {1.0, k128of255, 0.5}, {65280, 32768, 32640},
                {65281, 32768, 0}, {1.0, 0.501960814, 0.0}},
    WorkedPixel{"FloatLabAlpha", Word(kLab, 1, kFloat), Word(kLab, 1, kFloat), {1.0, k128of255, 0.5, 0.3},
                {65280, 32768, 32640, 19661}, {65281, 65535, 32768}, {1.0, 1.0, 0.501960814, 0.300007641}},
    WorkedPixel{"FloatRgbaLimits", Word(kRgb, 1, kFloat), Word(kRgb, 1, kFloat), {0.5 / 65535, -0.1, kInf, kNaN},
                {1, 0, 65535, 0}, {257, 0, 65535}, {0.00392156839, 0.0, 1.0, 0.0}},
    WorkedPixel{"FloatCmykAlpha", Word(kCmyk, 1, kFloat), Word(kCmyk, 1, kFloat), {0.25, -kInf, 1.0, 1.5, 0.8},
                {16384, 0, 65535, 65535, 52428}, {1, 2, 3, 65280},
                {double(1.0f / 65535.0f), double(2.0f / 65535.0f), double(3.0f / 65535.0f),
                 double(65280.0f * (1.0f / 65535.0f)), 0.800000012}},
    WorkedPixel{"FloatAlphaLimited", Word(kGray, 1, kFloat), Word(kGray, 1, kFloat), {0.5, 1.2}, {32768, 32768, 32768, 65535},
                {0}, {0.0, 1.0}},
    WorkedPixel{"FloatAlphaBelowZero", Word(kGray, 1, kFloat), Word(kGray, 1, kFloat), {0.5, -0.5}, {}, {0}, {0.0, 0.0}},
    // Into the screen formats.
    WorkedPixel{"BgraIntoItself", kBGRA, kBGRA, {10, 20, 30, 40}, {7710, 5140, 2570, 10280}, {7710, 5140, 2570},
                {10, 20, 30, 40}},
    WorkedPixel{"Rgba8IntoBgra", Word(kRgb, 1, k8), kBGRA, {200, 100, 50, 255}, {51400, 25700, 12850, 65535},
                {51400, 25700, 12850}, {50, 100, 200, 255}},
    WorkedPixel{"LabAlpha16IntoBgra", Word(kLab, 1, k16), kBGRA, {65535, 32896, 32896, 30000}, {65280, 32768, 32768, 30000},
                {65535, 65535, 65535}, {255, 255, 255, 117}},
    WorkedPixel{"Alpha16IntoBgraNarrowed", Word(kGray, 1, k16), kBGRA, {5, 130}, {5, 5, 5, 130}, {0, 0, 0}, {0, 0, 0, 1}},
    WorkedPixel{"FloatRgbaIntoBgra", Word(kRgb, 1, kFloat), kBGRA, {0.1, 0.2, 0.3, 0.5}, {6554, 13107, 19661, 32768},
                {6554, 13107, 19661}, {76, 51, 25, 127}},
    WorkedPixel{"Rgb8IntoBgr", Word(kRgb, 0, k8), kBGR, {255, 0, 0}, {65535, 0, 0}, {65535, 0, 0}, {0, 0, 255}},
    WorkedPixel{"FloatGrayIntoBgr", Word(kGray, 0, kFloat), kBGR, {0.5}, {32768, 32768, 32768}, {32896, 32896, 32896},
                {128, 128, 128}},
    WorkedPixel{"Cmyk8IntoBgr", Word(kCmyk, 0, k8), kBGR, {0, 0, 0, 255}, {0, 0, 0, 65535}, {8224, 8224, 8481},
                {33, 32, 32}},
    WorkedPixel{"Lab8IntoBgr", Word(kLab, 0, k8), kBGR, {255, 128, 128}, {65280, 32768, 32768}, {0, 0, 0}, {0, 0, 0}}),
  [](const ::testing::TestParamInfo<WorkedPixel>& info) { return std::string(info.param.name); });

// Alpha never passes through the transform: quantised to 16 bits and back.
TEST(StaticProcessor, AlphaRules)
{
  struct Case
  {
    uint32_t in, out;
    double alpha, expected;
  };
  const Case cases[] = {
    {Word(kRgb, 1, k8), Word(kRgb, 1, k8), 0, 0},       {Word(kRgb, 1, k8), Word(kRgb, 1, k8), 1, 1},
    {Word(kLab, 1, k8), Word(kLab, 1, k8), 128, 128},   {Word(kGray, 1, k8), Word(kGray, 1, k8), 254, 254},
    {Word(kCmyk, 1, k8), Word(kCmyk, 1, k8), 255, 255}, {Word(kLab, 1, k8), Word(kRgb, 1, k16), 77, 19789},
    {Word(kRgb, 1, k16), Word(kLab, 1, k8), 129, 0},    {Word(kLab, 1, k16), Word(kGray, 1, k8), 130, 1},
    {Word(kGray, 1, k16), Word(kRgb, 1, k8), 32767, 127}, {Word(kCmyk, 1, k16), Word(kRgb, 1, k8), 65535, 255},
    {Word(kLab, 1, k16), Word(kLab, 1, k16), 129, 129}, {Word(kGray, 1, kFloat), Word(kRgb, 1, kFloat), 0.3, 0.300007641},
    {Word(kRgb, 1, kFloat), Word(kLab, 1, kFloat), 0.8, 0.800000012}, {Word(kLab, 1, kFloat), Word(kCmyk, 1, kFloat), kNaN, 0},
    {Word(kCmyk, 1, kFloat), kBGRA, 0.5, 127},          {Word(kGray, 1, kFloat), kBGRA, 1.0, 255},
    {Word(kRgb, 1, k8), kBGRA, 128, 128},               {Word(kLab, 1, k16), kBGRA, 129, 0},
    {Word(kRgb, 0, k8), Word(kGray, 1, k8), 0, 255},    {Word(kLab, 0, k16), Word(kCmyk, 1, k16), 0, 65535},
    {Word(kGray, 0, kFloat), Word(kLab, 1, kFloat), 0, 1.0},
  };
  g_result = {0, 0, 0, 0};
  for (const Case& c : cases) {
    const int inValues = Values(c.in);
    std::vector<double> source(size_t(inValues), 0.0);
    const bool inAlpha = ((c.in >> 7) & 7u) != 0;
    if (inAlpha)
      source.back() = c.alpha;
    cProcessing::ptr_t p = Static(Transform(c.in, c.out, &ScriptedRoute));
    ASSERT_TRUE(p);
    const std::vector<uint8_t> src = Pack(c.in, source);
    std::vector<uint8_t> dst(PixelBytes(c.out), 0xEE);
    p->process(src.data(), dst.data(), 1);
    const std::vector<uint8_t> alpha = Pack(c.out, {c.expected});
    EXPECT_EQ(std::vector<uint8_t>(dst.end() - std::ptrdiff_t(alpha.size()), dst.end()), alpha)
      << std::hex << c.in << " -> " << c.out << " alpha " << c.alpha;
  }
}

// Through a copying transform every stored value comes back: 8-bit values in
// 8 bits and times 257 in 16 bits, 16-bit Lab values except the 255 values
// 257 k + 128, which come back one higher.
TEST(StaticProcessor, IdentityRoundTrips)
{
  for (int space : {kRgb, kLab, kGray, kCmyk}) {
    const uint32_t in = Word(space, 0, k8);
    const int n = Values(in);
    std::vector<uint8_t> src(size_t(256 * n));
    for (size_t i = 0; i < src.size(); ++i)
      src[i] = uint8_t(i / size_t(n));
    cProcessing::ptr_t p8 = makeCmmProcessor(Transform(in, in, &CopyingRoute));
    cProcessing::ptr_t p16 = makeCmmProcessor(Transform(in, Word(space, 0, k16), &CopyingRoute));
    std::vector<uint8_t> out8(src.size());
    std::vector<uint16_t> out16(src.size());
    p8->process(src.data(), out8.data(), 256);
    p16->process(src.data(), out16.data(), 256);
    EXPECT_EQ(out8, src) << space;
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_EQ(out16[i], src[i] * 257) << space << " at " << i;
  }

  const uint32_t lab16 = Word(kLab, 0, k16);
  std::vector<uint16_t> src(65536 + 2);
  for (size_t i = 0; i < src.size(); ++i)
    src[i] = uint16_t(i);
  std::vector<uint16_t> out(src.size());
  cProcessing::ptr_t p = makeCmmProcessor(Transform(lab16, lab16, &CopyingRoute));
  p->process(src.data(), out.data(), int32_t(src.size() / 3));
  int raised = 0;
  for (uint32_t v = 0; v < 65536; ++v) {
    const bool half = v % 257 == 128 && v < 65535;
    ASSERT_EQ(out[v], half ? v + 1 : v) << v;
    raised += half;
  }
  EXPECT_EQ(raised, 255);
}

TEST(StaticProcessor, EmptyRunsTouchNothing)
{
  for (uint32_t out : {Word(kRgb, 1, k8), kBGRA}) {
    cProcessing::ptr_t p = Static(Transform(Word(kRgb, 1, k8), out, &MixingRoute));
    ASSERT_TRUE(p);
    const uint8_t src[4] = {1, 2, 3, 4};
    uint8_t dst[4] = {9, 9, 9, 9};
    g_calls = 0;
    p->process(src, dst, 0);
    p->process(src, dst, -7);
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(std::vector<uint8_t>(dst, dst + 4), std::vector<uint8_t>(4, 9));
  }
}

// --- the factories ------------------------------------------------------------

TEST(StaticProcessor, MakeCmmProcessorChoice)
{
  struct Case
  {
    uint32_t in, out;
    const std::type_info* type; // null: the dynamic processor
  };
  const Case cases[] = {
    {393241u, 393369u, &typeid(tDefCMMProcessing<393241u, 393369u>)},
    {262298u, 327689u, &typeid(tDefCMMProcessing<262298u, 327689u>)},
    {524320u, 393368u, &typeid(tDefCMMProcessing<524320u, 393368u>)},
    {393369u, 393369u, &typeid(tDefCMMProcessing<393369u, 393369u>)},
    {327690u, 524450u, &typeid(tDefCMMProcessing<327690u, 524450u>)},
    {Word(kRgb, 0, k8), Word(kRgb, 0, kFloat), nullptr},
    {Word(kRgb, 0, kFloat), Word(kRgb, 0, k16), nullptr},
    {kBGRA, Word(kRgb, 1, k8), nullptr},
    {Word(kRgb, 1, k8), kBGRA, nullptr},
    {kBGR, kBGR, nullptr},
    {Word(kRgb, 1, k8, kFirst), Word(kRgb, 1, k8), nullptr},
    // Two extra channels: the layout without alpha would be too short.
    {Word(kRgb, 2, k8), Word(kRgb, 1, k8), nullptr},
    {Word(kRgb, 1, k8), Word(kGray, 3, k16), nullptr},
    // A colour count other than the space's, another space, a stray bit.
    {(6u << 16) | (4u << 3) | 1u, Word(kRgb, 0, k8), nullptr},
    {(7u << 16) | (3u << 3) | 1u, Word(kRgb, 0, k8), nullptr},
    {Word(kRgb, 0, k8) | (1u << 21), Word(kRgb, 0, k8), nullptr},
    {Word(kRgb, 0, k8), Word(kRgb, 0, k8) | (1u << 14), nullptr},
  };
  for (const Case& c : cases) {
    cXForm::ptr_t x = Transform(c.in, c.out, &MixingRoute);
    cProcessing::ptr_t p = makeCmmProcessor(x);
    ASSERT_TRUE(p);
    if (c.type)
      EXPECT_TRUE(typeid(*p) == *c.type) << c.in << " -> " << c.out << ": " << typeid(*p).name();
    else
      EXPECT_NE(dynamic_cast<cDefCMMProcessing*>(p.get()), nullptr) << c.in << " -> " << c.out;
    EXPECT_EQ(p->xform.get(), x.get());
    EXPECT_EQ(p->ownerXForm, nullptr);
    EXPECT_EQ(x->refCount(), 2);
    p = nullptr;
    EXPECT_EQ(x->refCount(), 1);
  }
}

TEST(StaticProcessor, AsSmallAsTheInterface)
{
  struct Bare : cProcessing
  {
    void process(const void*, void*, int32_t) const override {}
  };
  EXPECT_EQ(sizeof(tDefCMMProcessing<393369u, 393369u>), sizeof(Bare));
  EXPECT_EQ(sizeof(tDefCMMProcessing<262170u, 524449u>), sizeof(Bare));
  EXPECT_EQ(sizeof(tDefCMMProcessing<kBGRA, kBGRA>), sizeof(Bare));
}

TEST(StaticProcessor, MakeScreenProcessorChoice)
{
  struct Case
  {
    uint32_t in;
    const std::type_info* type;
  };
  const Case cases[] = {
    {Word(kLab, 1, k8), &typeid(tDefCMMProcessing<262297u, kBGRA>)},
    {Word(kGray, 1, k8), &typeid(tDefCMMProcessing<327817u, kBGRA>)},
    {Word(kRgb, 1, k8), &typeid(tDefCMMProcessing<393369u, kBGRA>)},
    {kBGRA, &typeid(tDefCMMProcessing<kBGRA, kBGRA>)},
    {Word(kRgb, 1, k8, kRev), &typeid(tDefCMMProcessing<kBGRA, kBGRA>)},
    {Word(kCmyk, 1, k8), &typeid(tDefCMMProcessing<524449u, kBGRA>)},
    {Word(kLab, 1, k16), &typeid(tDefCMMProcessing<262298u, kBGRA>)},
    {Word(kGray, 1, k16), &typeid(tDefCMMProcessing<327818u, kBGRA>)},
    {Word(kRgb, 1, k16, kRev), &typeid(tDefCMMProcessing<393370u, kBGRA>)},
    {Word(kCmyk, 1, k16), &typeid(tDefCMMProcessing<524450u, kBGRA>)},
    {Word(kLab, 1, kFloat), &typeid(tDefCMMProcessing<262296u, kBGRA>)},
    {Word(kGray, 1, kFloat), &typeid(tDefCMMProcessing<327816u, kBGRA>)},
    {Word(kRgb, 1, kFloat), &typeid(tDefCMMProcessing<393368u, kBGRA>)},
    {Word(kCmyk, 2, kFloat), &typeid(tDefCMMProcessing<524448u, kBGRA>)},
    {Word(kLab, 0, k8), &typeid(tDefCMMProcessing<262169u, kBGR>)},
    {Word(kGray, 0, k8), &typeid(tDefCMMProcessing<327689u, kBGR>)},
    {Word(kRgb, 0, k8), &typeid(tDefCMMProcessing<393241u, kBGR>)},
    {kBGR, &typeid(tDefCMMProcessing<393241u, kBGR>)},
    {Word(kCmyk, 0, k8), &typeid(tDefCMMProcessing<524321u, kBGR>)},
    {Word(kLab, 0, k16), &typeid(tDefCMMProcessing<262170u, kBGR>)},
    {Word(kGray, 0, k16), &typeid(tDefCMMProcessing<327690u, kBGR>)},
    {Word(kRgb, 0, k16), &typeid(tDefCMMProcessing<393242u, kBGR>)},
    {Word(kCmyk, 0, k16), &typeid(tDefCMMProcessing<524322u, kBGR>)},
    {Word(kLab, 0, kFloat), &typeid(tDefCMMProcessing<262168u, kBGR>)},
    {Word(kGray, 0, kFloat), &typeid(tDefCMMProcessing<327688u, kBGR>)},
    {Word(kRgb, 0, kFloat), &typeid(tDefCMMProcessing<393240u, kBGR>)},
    {Word(kCmyk, 0, kFloat), &typeid(tDefCMMProcessing<524320u, kBGR>)},
    // Byte sizes beyond 2 are read as float.
    {Word(kRgb, 0, 3), &typeid(tDefCMMProcessing<393240u, kBGR>)},
    {(7u << 16) | (3u << 3) | (1u << 7) | 1u, nullptr},
    {(3u << 16) | (3u << 3) | 1u, nullptr},
  };
  for (const Case& c : cases) {
    const uint32_t out = (c.in >> 7) & 7u ? kBGRA : kBGR;
    cXForm::ptr_t x = Transform(c.in, out, &MixingRoute);
    cProcessing::ptr_t p = makeScreenProcessor(x);
    if (!c.type) {
      EXPECT_FALSE(p) << c.in;
      EXPECT_EQ(x->refCount(), 1);
      continue;
    }
    ASSERT_TRUE(p) << c.in;
    EXPECT_TRUE(typeid(*p) == *c.type) << c.in << ": " << typeid(*p).name();
    EXPECT_EQ(p->refCount(), 1);
    EXPECT_EQ(x->refCount(), 2);
  }
}

TEST(StaticProcessor, MakeScreenProcessorRefusals)
{
  CmmTest::MessageCapture capture;
  cXForm::ptr_t invalid(new cXForm);
  invalid->inputFormat = Word(kRgb, 1, k8);
  invalid->outputFormat = kBGRA;
  EXPECT_FALSE(makeScreenProcessor(invalid));
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "XForm not valid\n"));
  // A processor into B, G, R, A over a transform into one byte per pixel
  // would write past the caller's rows.
  for (uint32_t out : {Word(kGray, 0, k8), kBGR, Word(kRgb, 1, k8)}) {
    cXForm::ptr_t x = Transform(Word(kRgb, 1, k8), out, &MixingRoute);
    EXPECT_FALSE(makeScreenProcessor(x)) << out;
    EXPECT_EQ(x->refCount(), 1);
  }
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "Pixel format not supported\n"));
}

// The colour table of an indexed image converts in place.
TEST(StaticProcessor, ScreenInPlaceAsIntoAnotherBuffer)
{
  std::vector<uint8_t> table(256 * 4);
  std::mt19937 engine(7);
  for (uint8_t& b : table)
    b = uint8_t(engine());
  cProcessing::ptr_t p = makeScreenProcessor(Transform(kBGRA, kBGRA, &MixingRoute));
  ASSERT_TRUE(p);
  std::vector<uint8_t> separate(table.size());
  p->process(table.data(), separate.data(), 256);
  p->process(table.data(), table.data(), 256);
  EXPECT_EQ(table, separate);

  cProcessing::ptr_t copy = makeScreenProcessor(Transform(kBGRA, kBGRA, &CopyingRoute));
  std::vector<uint8_t> every(256 * 4);
  for (size_t i = 0; i < every.size(); ++i)
    every[i] = uint8_t(i / 4 + i % 4 * 64);
  std::vector<uint8_t> back(every.size());
  copy->process(every.data(), back.data(), 256);
  EXPECT_EQ(back, every);
}

// --- against the dynamic processor ----------------------------------------------

std::vector<uint8_t> RandomPixels(uint32_t word, int count, std::mt19937& engine)
{
  const int n = Values(word) * count;
  std::vector<double> values(static_cast<size_t>(n));
  if (Depth(word) == kFloat) {
    const double specials[] = {0.0, 1.0, 0.5, -0.0, double(128.0f / 255.0f), -1e-6, 1.004, 2.0, -3.0, kNaN, kInf, -kInf};
    std::uniform_real_distribution<double> unit(-0.05, 1.05);
    for (double& v : values)
      v = engine() % 8 == 0 ? specials[engine() % 12] : unit(engine);
  } else {
    const uint32_t top = Depth(word) == k8 ? 255u : 65535u;
    for (double& v : values) {
      const uint32_t r = engine();
      v = r % 6 == 0 ? double(r % 2 ? top : 0u) : double((r >> 3) % (top + 1));
    }
  }
  return Pack(word, values);
}

std::vector<std::pair<uint32_t, uint32_t>> CompiledInPairs()
{
  std::vector<uint32_t> integer, real;
  for (int space : {kRgb, kLab, kGray, kCmyk})
    for (int extras : {0, 1}) {
      integer.push_back(Word(space, extras, k8));
      integer.push_back(Word(space, extras, k16));
      real.push_back(Word(space, extras, kFloat));
    }
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  for (uint32_t in : integer)
    for (uint32_t out : integer)
      pairs.emplace_back(in, out);
  for (uint32_t in : real)
    for (uint32_t out : real)
      pairs.emplace_back(in, out);
  for (uint32_t in : integer)
    pairs.emplace_back(in, (in >> 7) & 1u ? kBGRA : kBGR);
  for (uint32_t in : real)
    pairs.emplace_back(in, (in >> 7) & 1u ? kBGRA : kBGR);
  pairs.emplace_back(kBGRA, kBGRA);
  return pairs;
}

TEST(StaticProcessor, EveryPairAsTheDynamicProcessor)
{
  const auto pairs = CompiledInPairs();
  ASSERT_EQ(pairs.size(), 320u + 25u);
  std::mt19937 engine(12103);
  constexpr int kCount = 97;
  for (const auto& [in, out] : pairs) {
    for (cXForm::Route route : {&MixingRoute, &CopyingRoute}) {
      cXForm::ptr_t x = Transform(in, out, route);
      cProcessing::ptr_t fixed = Static(x);
      ASSERT_TRUE(fixed);
      ASSERT_EQ(dynamic_cast<cDefCMMProcessing*>(fixed.get()), nullptr) << in << " -> " << out;
      cDefCMMProcessing dynamic(x);
      const std::vector<uint8_t> src = RandomPixels(in, kCount, engine);

      // One pixel of room more than the run: the last must stay as it was.
      std::vector<uint8_t> a((kCount + 1) * PixelBytes(out), 0xA5), b(a);
      g_log.clear();
      g_calls = 0;
      fixed->process(src.data(), a.data(), kCount);
      const std::vector<uint16_t> seenFixed = g_log;
      EXPECT_EQ(g_calls, kCount);
      g_log.clear();
      dynamic.process(src.data(), b.data(), kCount);
      ASSERT_EQ(seenFixed, g_log) << "slots of " << in << " -> " << out;
      ASSERT_EQ(a, b) << "pixels of " << in << " -> " << out;
      EXPECT_EQ(std::vector<uint8_t>(a.end() - std::ptrdiff_t(PixelBytes(out)), a.end()),
                std::vector<uint8_t>(PixelBytes(out), 0xA5));
    }
  }
}

} // namespace

}  // namespace file_tDefCMMProcessingTest
