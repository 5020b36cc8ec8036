// The transform pixel processor: what reaches the stored output when the
// input and output formats differ in extra channels, depth and channel order
// (hand-derived from the slot layout through a route that inverts the colour
// slots), that every pixel of a run is evaluated, that nothing is touched for
// empty runs or processors that cannot run, and whole runs against LittleCMS
// running the same grid as a device link with its alpha copied.

#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace file_cInternalProcessingTest {

using Orbel::CMM::cInternalProcessing;
using Orbel::CMM::cLUT;
using Orbel::CMM::cXForm;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

enum : uint32_t { kRev = 1024, kFirst = 2048 };
enum : int { kGray = 5, kRgb = 6, kCmyk = 8 };
enum : int { kFloat = 0, k8 = 1, k16 = 2 };

constexpr uint32_t Word(int space, int colours, int extras, int bytes, uint32_t orderBits = 0)
{
  return (uint32_t(space) << 16) | (uint32_t(colours) << 3) | (uint32_t(extras) << 7) | uint32_t(bytes) | orderBits;
}

int Channels(uint32_t word) { return int((word >> 3) & 15u) + int((word >> 7) & 7u); }
size_t SampleSize(uint32_t word) { return (word & 7u) == 0 ? 4 : (word & 7u); }

// Stored samples of a word from numbers, and back.
std::vector<uint8_t> Store(uint32_t word, const std::vector<double>& samples)
{
  const size_t size = SampleSize(word);
  std::vector<uint8_t> bytes(samples.size() * size);
  for (size_t i = 0; i < samples.size(); ++i) {
    if (size == 1) {
      bytes[i] = uint8_t(samples[i]);
    } else if (size == 2) {
      const uint16_t v = uint16_t(samples[i]);
      std::memcpy(&bytes[i * 2], &v, 2);
    } else {
      const float v = float(samples[i]);
      std::memcpy(&bytes[i * 4], &v, 4);
    }
  }
  return bytes;
}

std::vector<double> Load(uint32_t word, const uint8_t* bytes, size_t count)
{
  const size_t size = SampleSize(word);
  std::vector<double> samples(count);
  for (size_t i = 0; i < count; ++i) {
    if (size == 1) {
      samples[i] = bytes[i];
    } else if (size == 2) {
      uint16_t v;
      std::memcpy(&v, bytes + i * 2, 2);
      samples[i] = v;
    } else {
      float v;
      std::memcpy(&v, bytes + i * 4, 4);
      samples[i] = v;
    }
  }
  return samples;
}

// Inverts the colour slots 0-3 and marks every other slot it owns, so that
// an extra channel the processor failed to carry over shows.
void InvertRoute(const cXForm&, const uint16_t* input, uint16_t* output)
{
  for (int k = 0; k < 4; ++k)
    output[k] = uint16_t(65535 - input[k]);
  for (int k = 4; k < 16; ++k)
    output[k] = 0xA5A5;
}

cXForm Inverting(uint32_t inputFormat, uint32_t outputFormat)
{
  cXForm x;
  x.inputFormat = inputFormat;
  x.outputFormat = outputFormat;
  x.pixelRoute = &InvertRoute;
  return x;
}

struct CountingXForm : cXForm
{
  mutable int calls = 0;
};

void CountingRoute(const cXForm& xform, const uint16_t* input, uint16_t* output)
{
  ++static_cast<const CountingXForm&>(xform).calls;
  InvertRoute(xform, input, output);
}

constexpr uint8_t kGuard = 0xCD;
constexpr size_t kGuardBytes = 16;

struct Row
{
  const char* name;
  uint32_t input;
  uint32_t output;
  std::vector<double> source;   // stored input samples, pixel after pixel
  std::vector<double> expected; // stored output samples
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class ProcessorRows : public testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(ProcessorRows, StoresWhatTheSlotLayoutGives)
{
  const Row& row = GetParam();
  const int count = int(row.source.size()) / Channels(row.input);
  ASSERT_EQ(row.source.size(), size_t(count * Channels(row.input)));
  ASSERT_EQ(row.expected.size(), size_t(count * Channels(row.output)));

  cXForm x = Inverting(row.input, row.output);
  const cInternalProcessing processor(x);
  // Exact-size source (AddressSanitizer watches reads past it); guard bytes
  // after the destination catch writes past the last pixel.
  const std::vector<uint8_t> source = Store(row.input, row.source);
  const size_t outBytes = row.expected.size() * SampleSize(row.output);
  std::vector<uint8_t> destination(outBytes + kGuardBytes, kGuard);
  processor.process(source.data(), destination.data(), count);

  EXPECT_EQ(Load(row.output, destination.data(), row.expected.size()), row.expected);
  for (size_t i = outBytes; i < destination.size(); ++i)
    ASSERT_EQ(destination[i], kGuard) << "written past the last pixel at byte " << i;
}

INSTANTIATE_TEST_SUITE_P(
    cInternalProcessing, ProcessorRows,
    testing::Values(
        // The alpha is read (the second pixel starts at byte 4) and dropped.
        Row{"AlphaReadAndDropped", Word(kRgb, 3, 1, k8), Word(kRgb, 3, 0, k8),
            {10, 20, 30, 40, 0, 128, 255, 7},
            {245, 235, 225, 255, 127, 0}},
        Row{"MissingAlphaBecomes255", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 1, k8),
            {10, 20, 30, 1, 2, 3},
            {245, 235, 225, 255, 254, 253, 252, 255}},
        Row{"MissingAlphaBecomes65535", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 1, k16),
            {10, 20, 30},
            {65535 - 2570, 65535 - 5140, 65535 - 7710, 65535}},
        Row{"MissingAlphaBecomesOne", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 1, kFloat),
            {0, 255, 0, 255, 255, 255},
            {1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0}},
        Row{"GrayAlphaReachesRgbAlphaUnchanged", Word(kGray, 1, 1, k8), Word(kRgb, 3, 1, k8),
            {100, 77, 0, 255},
            {155, 155, 155, 77, 255, 255, 255, 255}},
        Row{"Rgb16AlphaLandsAfterTheGrayValue", Word(kRgb, 3, 1, k16), Word(kGray, 1, 1, k16),
            {1000, 2000, 3000, 4000, 65535, 0, 0, 12345},
            {64535, 4000, 0, 12345}},
        Row{"StoredAlphaFirstGrayKeepsItsPlaces", Word(kGray, 1, 1, k16, kRev), Word(kGray, 1, 1, k16, kRev),
            {4000, 1000},
            {4000, 64535}},
        // Slot 3 holds black; the extra channel sits in slot 4.
        Row{"CmykExtraChannelComesFromSlot4", Word(kCmyk, 4, 1, k16), Word(kRgb, 3, 1, k16),
            {100, 200, 300, 400, 500},
            {65435, 65335, 65235, 500}},
        Row{"CmykExtraChannelToCmykExtraChannel", Word(kCmyk, 4, 1, k16), Word(kCmyk, 4, 1, k16),
            {100, 200, 300, 400, 500},
            {65435, 65335, 65235, 65135, 500}},
        Row{"SurplusExtraChannelDropped", Word(kRgb, 3, 2, k8), Word(kRgb, 3, 1, k8),
            {10, 20, 30, 40, 50},
            {245, 235, 225, 40}},
        Row{"TwoMissingExtraChannelsOpaque", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 2, k8),
            {10, 20, 30},
            {245, 235, 225, 255, 255}},
        // Stored B, G, R, A: red is the third stored sample.
        Row{"BgraToRgba16", Word(kRgb, 3, 1, k8, kRev | kFirst), Word(kRgb, 3, 1, k16),
            {10, 20, 30, 40, 1, 2, 3, 4},
            {65535 - 7710, 65535 - 5140, 65535 - 2570, 10280, 65535 - 771, 65535 - 514, 65535 - 257, 1028}},
        Row{"RgbToStoredAlphaFirst", Word(kRgb, 3, 0, k16), Word(kRgb, 3, 1, k16, kFirst),
            {1, 2, 3},
            {65535, 65534, 65533, 65532}}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(cInternalProcessing, EqualPixelsAreEachEvaluated)
{
  CountingXForm x;
  x.inputFormat = Word(kRgb, 3, 0, k8);
  x.outputFormat = Word(kRgb, 3, 0, k8);
  x.pixelRoute = &CountingRoute;
  const cInternalProcessing processor(x);
  const uint8_t source[6] = {10, 20, 30, 10, 20, 30};
  uint8_t destination[6] = {};
  processor.process(source, destination, 2);
  EXPECT_EQ(x.calls, 2);
  const uint8_t expected[6] = {245, 235, 225, 245, 235, 225};
  EXPECT_EQ(0, std::memcmp(destination, expected, 6));
}

TEST(cInternalProcessing, EmptyRunsReadAndWriteNothing)
{
  CountingXForm x;
  x.inputFormat = Word(kRgb, 3, 0, k8);
  x.outputFormat = Word(kRgb, 3, 1, k16);
  x.pixelRoute = &CountingRoute;
  const cInternalProcessing processor(x);
  uint8_t destination[8];
  std::memset(destination, kGuard, sizeof destination);
  for (int32_t count : {0, -1, INT32_MIN}) {
    // A null source would crash at the first read.
    processor.process(nullptr, destination, count);
    EXPECT_EQ(x.calls, 0) << count;
    for (uint8_t b : destination)
      EXPECT_EQ(b, kGuard) << count;
  }
}

TEST(cInternalProcessing, CountedTransformIsHeldForTheProcessorsLife)
{
  cXForm::ptr_t x(new cXForm(Inverting(Word(kRgb, 3, 0, k8), Word(kRgb, 3, 0, k8))));
  {
    const cInternalProcessing::ptr_t processor(new cInternalProcessing(x));
    EXPECT_EQ(x->refCount(), 2);
    EXPECT_EQ(processor->transform(), x.get());
    const uint8_t source[3] = {0, 100, 255};
    uint8_t destination[3] = {};
    processor->process(source, destination, 1);
    EXPECT_EQ(destination[0], 255);
    EXPECT_EQ(destination[1], 155);
    EXPECT_EQ(destination[2], 0);
  }
  EXPECT_EQ(x->refCount(), 1);

  // The engine's own form holds no count.
  {
    const cInternalProcessing processor(*x);
    EXPECT_EQ(x->refCount(), 1);
    EXPECT_EQ(processor.ownerXForm, x.get());
    EXPECT_EQ(processor.xform, nullptr);
  }
}

TEST(cInternalProcessing, ProcessorsThatCannotRunConvertNothing)
{
  const struct
  {
    const char* name;
    uint32_t input, output;
    bool route;
    const char* message;
  } rows[] = {
      {"no route", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 0, k8), false,
       "Pixel processor without a transform route or a pixel converter\n"},
      {"unsupported input bytes", Word(kRgb, 3, 0, 3), Word(kRgb, 3, 0, k8), true,
       "Pixel processor without a transform route or a pixel converter\n"},
      {"unsupported output bytes", Word(kRgb, 3, 0, k8), Word(kRgb, 3, 0, 5), true,
       "Pixel processor without a transform route or a pixel converter\n"},
      // 15 colour slots and 2 extra channels need 17 slots.
      {"input beyond the slots", Word(0, 15, 2, k8), Word(kRgb, 3, 2, k8), true,
       "Pixel formats 0x179 -> 0x60119 exceed the transform's 16 slots\n"},
      {"output beyond the slots", Word(kRgb, 3, 0, k8), Word(0, 14, 3, k8), true,
       "Pixel formats 0x60019 -> 0x1f1 exceed the transform's 16 slots\n"},
  };
  for (const auto& row : rows) {
    CountingXForm x;
    x.inputFormat = row.input;
    x.outputFormat = row.output;
    x.pixelRoute = row.route ? &CountingRoute : nullptr;
    const std::vector<uint8_t> source(64, 7);
    std::vector<uint8_t> destination(64, kGuard);
    CmmTest::MessageCapture capture;
    const cInternalProcessing processor(x);
    processor.process(source.data(), destination.data(), 2);
    EXPECT_EQ(x.calls, 0) << row.name;
    for (uint8_t b : destination)
      EXPECT_EQ(b, kGuard) << row.name;
    EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", row.message)) << row.name;
  }
}

// A smooth 17-point RGB grid evaluated on whole runs: alpha copied exactly,
// colours within the one code by which the tetrahedral kernels round apart.
TEST(cInternalProcessingOracle, RunsAgreeWithLcmsDeviceLinks)
{
  constexpr int kPoints = 17;
  cXForm x;
  x.linkLut = cLUT(kPoints, 3, 3, true);
  ASSERT_TRUE(x.linkLut.IsUsable());
  for (size_t i = 0; i < x.linkLut.grid.size(); ++i)
    x.linkLut.grid[i] = uint16_t(std::lround(32767.5 + 32767.5 * std::sin(0.37 * double(i))));
  x.pixelRoute = [](const cXForm& xform, const uint16_t* input, uint16_t* output) {
    xform.linkLut.Evaluate(input, output);
  };
  const CmmOracle::LcmsProfile link =
      CmmOracle::LcmsGridDeviceLink(kPoints, 3, 3, x.linkLut.grid, cmsSigRgbData, cmsSigRgbData);
  ASSERT_TRUE(link);

  const struct
  {
    const char* name;
    uint32_t ours[2];
    cmsUInt32Number theirs[2];
  } pairs[] = {
      {"BGRA8 to RGBA16", {Word(kRgb, 3, 1, k8, kRev | kFirst), Word(kRgb, 3, 1, k16)}, {TYPE_BGRA_8, TYPE_RGBA_16}},
      {"ABGR16 to ARGB16", {Word(kRgb, 3, 1, k16, kRev), Word(kRgb, 3, 1, k16, kFirst)}, {TYPE_ABGR_16, TYPE_ARGB_16}},
      {"RGBA16 to BGR16", {Word(kRgb, 3, 1, k16), Word(kRgb, 3, 0, k16, kRev)}, {TYPE_RGBA_16, TYPE_BGR_16}},
  };
  constexpr int kCount = 4099; // not a multiple of any block size
  Sampler sampler(2801);
  for (const auto& pair : pairs) {
    x.inputFormat = pair.ours[0];
    x.outputFormat = pair.ours[1];
    const CmmOracle::LcmsTransform theirs(cmsCreateTransform(link.get(), pair.theirs[0], nullptr, pair.theirs[1],
                                                             INTENT_PERCEPTUAL,
                                                             cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE |
                                                                 cmsFLAGS_COPY_ALPHA));
    ASSERT_TRUE(theirs) << pair.name;

    const int inChannels = Channels(pair.ours[0]);
    const int outChannels = Channels(pair.ours[1]);
    std::vector<double> samples(size_t(kCount * inChannels));
    for (double& s : samples)
      s = SampleSize(pair.ours[0]) == 1 ? double(sampler.integer(0, 255)) : double(sampler.edgeCode());
    const std::vector<uint8_t> source = Store(pair.ours[0], samples);
    std::vector<uint8_t> ours(size_t(kCount * outChannels) * 2, 0);
    std::vector<uint8_t> expected(ours.size(), 0);
    cInternalProcessing(x).process(source.data(), ours.data(), kCount);
    cmsDoTransform(theirs.get(), source.data(), expected.data(), cmsUInt32Number(kCount));

    const std::vector<double> a = Load(pair.ours[1], ours.data(), size_t(kCount * outChannels));
    const std::vector<double> b = Load(pair.ours[1], expected.data(), size_t(kCount * outChannels));
    // Where the output stores its alpha, if it has one.
    const int alphaAt = (pair.ours[1] & 0x380u) == 0 ? -1 : (pair.ours[1] & kFirst) ? 0 : outChannels - 1;
    Worst worst;
    for (size_t i = 0; i < a.size(); ++i) {
      if (int(i % size_t(outChannels)) == alphaAt)
        ASSERT_EQ(a[i], b[i]) << pair.name << ": alpha of pixel " << i / size_t(outChannels);
      else
        worst.add(std::fabs(a[i] - b[i]));
    }
    RecordProperty(pair.name, worst.text());
    EXPECT_LE(worst.value, 1.0) << pair.name;
  }
}

}  // namespace file_cInternalProcessingTest
