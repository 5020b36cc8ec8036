// Pixel converters of the CMM format word: hand-derived values for the edge
// cases, every order rule on a pixel of distinct samples, round trips over
// every layout, and lcms2's own formatters (through identity device-link
// transforms without cache, alpha copied) as the oracle for the 16-bit codes16
// of stored pixels and for the stored form of codes16.

#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include "cmm/cColorFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace file_cColorFormatTest {

using Orbel::CMM::ChooseInputFormatter;
using Orbel::CMM::ChooseOutputFormatter;
using Orbel::CMM::cColorFormat;
using Orbel::CMM::Detail::sInputConv;
using Orbel::CMM::Detail::sOutputConv;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

enum : uint32_t { kRev = 1024, kFirst = 2048 };
enum : int { kLab = 4, kGray = 5, kRgb = 6, kCmyk = 8 };

constexpr uint32_t Word(int space, int colours, int extras, int bytes, uint32_t orderBits = 0)
{
  return (uint32_t(space) << 16) | (uint32_t(colours) << 3) | (uint32_t(extras) << 7) | uint32_t(bytes) | orderBits;
}

size_t SampleSize(uint32_t word)
{
  return (word & 7u) == 0 ? 4 : (word & 7u);
}

std::string Describe(uint32_t word)
{
  char text[32];
  std::snprintf(text, sizeof text, "word 0x%05x", unsigned(word));
  return text;
}

// The stored bytes of a pixel of samples of type T.
template <typename T>
std::vector<uint8_t> Stored(std::initializer_list<T> samples)
{
  std::vector<uint8_t> bytes(samples.size() * sizeof(T));
  std::memcpy(bytes.data(), samples.begin(), bytes.size());
  return bytes;
}

template <typename T>
T StoredAt(const std::vector<uint8_t>& bytes, size_t index)
{
  T value;
  std::memcpy(&value, bytes.data() + index * sizeof(T), sizeof(T));
  return value;
}

// Unpacks one pixel into 16 codes16 preset to a marker; checks the returned
// pointer.
std::vector<uint16_t> Unpack(uint32_t word, const std::vector<uint8_t>& stored, uint16_t marker = 0xBEEF)
{
  const sInputConv conv(word);
  EXPECT_NE(conv.unpack, nullptr);
  std::vector<uint16_t> codes16(16, marker);
  const int n = conv.channels();
  const uint8_t* next = conv.unpack(stored.data(), codes16.data(), n);
  EXPECT_EQ(next, stored.data() + size_t(n) * SampleSize(word)) << Describe(word);
  return codes16;
}

std::vector<uint8_t> Pack(uint32_t word, const std::vector<uint16_t>& codes16)
{
  const sOutputConv conv(word);
  EXPECT_NE(conv.pack, nullptr);
  const int n = conv.channels();
  std::vector<uint8_t> stored(size_t(n) * SampleSize(word) + 8, 0xA5);
  uint8_t* next = conv.pack(codes16.data(), stored.data(), n);
  EXPECT_EQ(next, stored.data() + size_t(n) * SampleSize(word)) << Describe(word);
  for (size_t i = size_t(n) * SampleSize(word); i < stored.size(); ++i)
    EXPECT_EQ(stored[i], 0xA5) << Describe(word) << " wrote past the pixel";
  stored.resize(size_t(n) * SampleSize(word));
  return stored;
}

std::vector<uint16_t> Slots(std::initializer_list<uint16_t> values)
{
  std::vector<uint16_t> codes16(values);
  codes16.resize(16, 0);
  return codes16;
}

} // namespace

TEST(PixelFormatters, FormatWordFields)
{
  const cColorFormat f(Word(kRgb, 3, 2, 1, kRev | kFirst) | 0xFFE0F000u);
  EXPECT_EQ(f.bytes(), 1);
  EXPECT_EQ(f.colorChannels(), 3);
  EXPECT_EQ(f.extraChannels(), 2);
  EXPECT_EQ(f.channels(), 5);
  EXPECT_TRUE(f.reversed());
  EXPECT_TRUE(f.lastFirst());
  EXPECT_EQ(f.colorSpace(), kRgb);
  // Bits 12-15 and 21-31 change nothing in the choice.
  EXPECT_EQ(ChooseInputFormatter(Word(kRgb, 3, 1, 2) | 0xFFE0F000u), ChooseInputFormatter(Word(kRgb, 3, 1, 2)));
  EXPECT_EQ(ChooseOutputFormatter(Word(kRgb, 3, 1, 0) | 0xFFE03000u), ChooseOutputFormatter(Word(kRgb, 3, 1, 0)));
}

// The sample rules, one value per row, on a plain RGB pixel whose three
// samples all hold the value.
TEST(PixelFormatters, SampleRulesByHand)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct
  {
    const char* name;
    int bytes;
    float stored; // as the sample type
    uint16_t slot;
  } unpackRows[] = {
      {"8-bit 0", 1, 0, 0},         {"8-bit 1", 1, 1, 257},         {"8-bit 128", 1, 128, 32896},
      {"8-bit 255", 1, 255, 65535}, {"16-bit 0", 2, 0, 0},          {"16-bit 12345", 2, 12345, 12345},
      {"16-bit 65535", 2, 65535, 65535},
      {"float 1.0", 0, 1.0f, 65535},   {"float 0.5", 0, 0.5f, 32768},       {"float -0.1", 0, -0.1f, 0},
      {"float 2.0", 0, 2.0f, 65535},   {"float 1e5", 0, 100000.0f, 65535}, {"float inf", 0, inf, 65535},
      {"float -inf", 0, -inf, 0},      {"float NaN", 0, nan, 0},          {"float 0", 0, 0.0f, 0},
      {"float -0", 0, -0.0f, 0},       {"float 1/65535", 0, 1.0f / 65535.0f, 1},
      {"float just under half a code", 0, 0.49f / 65535.0f, 0},
      {"float just over half a code", 0, 0.51f / 65535.0f, 1},
      {"float one code under full", 0, 65534.0f / 65535.0f, 65534},
  };
  for (const auto& row : unpackRows) {
    std::vector<uint8_t> stored;
    if (row.bytes == 1)
      stored = Stored<uint8_t>({uint8_t(row.stored), uint8_t(row.stored), uint8_t(row.stored)});
    else if (row.bytes == 2)
      stored = Stored<uint16_t>({uint16_t(row.stored), uint16_t(row.stored), uint16_t(row.stored)});
    else
      stored = Stored<float>({row.stored, row.stored, row.stored});
    const auto codes16 = Unpack(Word(kRgb, 3, 0, row.bytes), stored);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(codes16[i], row.slot) << row.name;
    EXPECT_EQ(codes16[3], 0xBEEF) << row.name;
  }

  const struct
  {
    const char* name;
    int bytes;
    uint16_t slot;
    float stored;
  } packRows[] = {
      {"8-bit 65535", 1, 65535, 255}, {"8-bit 32896", 1, 32896, 128}, {"8-bit 32768", 1, 32768, 127},
      {"8-bit 0", 1, 0, 0},           {"8-bit 128", 1, 128, 0},       {"8-bit 129", 1, 129, 0},
      {"8-bit 130", 1, 130, 1},       {"8-bit 65407", 1, 65407, 254}, {"8-bit 65408", 1, 65408, 255},
      {"16-bit 40000", 2, 40000, 40000},
      {"float 65535", 0, 65535, 1.0f}, {"float 0", 0, 0, 0.0f},
  };
  for (const auto& row : packRows) {
    const auto stored = Pack(Word(kRgb, 3, 0, row.bytes), Slots({row.slot, row.slot, row.slot}));
    for (size_t i = 0; i < 3; ++i) {
      const float got = row.bytes == 1   ? float(StoredAt<uint8_t>(stored, i))
                        : row.bytes == 2 ? float(StoredAt<uint16_t>(stored, i))
                                         : StoredAt<float>(stored, i);
      EXPECT_EQ(got, row.stored) << row.name;
    }
  }
  // The float factor is the single-precision value nearest 1/65535.
  const auto half = Pack(Word(kRgb, 3, 0, 0), Slots({32768, 1, 0}));
  EXPECT_EQ(StoredAt<float>(half, 0), 32768.0f * (1.0f / 65535.0f));
  EXPECT_EQ(StoredAt<float>(half, 1), 1.0f / 65535.0f);
}

TEST(PixelFormatters, LabFloatByHand)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const uint32_t lab = Word(kLab, 3, 0, 0);
  const struct
  {
    const char* name;
    float L, a, b;
    uint16_t l16, a16, b16;
  } rows[] = {
      {"white", 100, 0, 0, 65280, 32768, 32768},
      {"below the range", -5, -200, 200, 0, 0, 65535},
      {"mid grey", 50, 0, 0, 32640, 32768, 32768},
      {"a, b at the ends", 0, -128, 127.9961f, 0, 0, 65535},
      {"L above 100", 150, 127, -127, 65280, 65280, 256},
      {"one code of a, b", 10, -127.99609375f, 0.00390625f, 6528, 1, 32769},
      {"infinities", inf, -inf, inf, 65280, 0, 65535},
      {"NaN gives 0", nan, nan, nan, 0, 0, 0},
  };
  for (const auto& row : rows) {
    const auto codes16 = Unpack(lab, Stored<float>({row.L, row.a, row.b}));
    EXPECT_EQ(codes16[0], row.l16) << row.name;
    EXPECT_EQ(codes16[1], row.a16) << row.name;
    EXPECT_EQ(codes16[2], row.b16) << row.name;
  }

  const auto white = Pack(lab, Slots({65280, 32768, 0}));
  EXPECT_FLOAT_EQ(StoredAt<float>(white, 0), 100.0f);
  EXPECT_EQ(StoredAt<float>(white, 1), 0.0f);
  EXPECT_EQ(StoredAt<float>(white, 2), -128.0f);
  // Packing does not clamp: L of the top code lies above 100.
  const auto top = Pack(lab, Slots({65535, 65535, 65535}));
  EXPECT_GT(StoredAt<float>(top, 0), 100.0f);
  EXPECT_FLOAT_EQ(StoredAt<float>(top, 1), 127.99609375f);

  // Extra channels of a Lab pixel follow the float rule, and the order bits
  // act on the whole pixel: stored alpha, b, a, L.
  const auto withAlpha = Unpack(Word(kLab, 3, 1, 0, kRev), Stored<float>({0.5f, 0.0f, -128.0f, 50.0f}));
  EXPECT_EQ(withAlpha[0], 32640);
  EXPECT_EQ(withAlpha[1], 0);
  EXPECT_EQ(withAlpha[2], 32768);
  EXPECT_EQ(withAlpha[3], 32768);
  const auto packed = Pack(Word(kLab, 3, 1, 0, kRev), Slots({65280, 32768, 32768, 65535}));
  EXPECT_EQ(StoredAt<float>(packed, 0), 1.0f);
  EXPECT_EQ(StoredAt<float>(packed, 1), 0.0f);
  EXPECT_EQ(StoredAt<float>(packed, 2), 0.0f);
  EXPECT_FLOAT_EQ(StoredAt<float>(packed, 3), 100.0f);
}

// Every order rule on a pixel whose stored samples are 1..n (8-bit, so the
// slot of stored sample k is k x 257); the expected logical order is read off
// the layout names.
TEST(PixelFormatters, OrderRules)
{
  const struct
  {
    const char* name;
    uint32_t word;
    std::vector<int> stored; // logical channel of each stored position
  } rows[] = {
      {"RGBA", Word(kRgb, 3, 1, 1), {0, 1, 2, 3}},
      {"ABGR", Word(kRgb, 3, 1, 1, kRev), {3, 2, 1, 0}},
      {"ARGB", Word(kRgb, 3, 1, 1, kFirst), {3, 0, 1, 2}},
      {"BGRA", Word(kRgb, 3, 1, 1, kRev | kFirst), {2, 1, 0, 3}},
      {"BGR", Word(kRgb, 3, 0, 1, kRev), {2, 1, 0}},
      {"BRG (last first, no alpha)", Word(kRgb, 3, 0, 1, kFirst), {2, 0, 1}},
      {"KYMC", Word(kCmyk, 4, 0, 1, kRev), {3, 2, 1, 0}},
      {"CMYK with two extras, both bits", Word(kCmyk, 4, 2, 1, kRev | kFirst), {4, 3, 2, 1, 0, 5}},
      {"RGB with two extras, last first", Word(kRgb, 3, 2, 1, kFirst), {4, 0, 1, 2, 3}},
  };
  for (const auto& row : rows) {
    const int n = int(row.stored.size());
    std::vector<uint8_t> stored(n);
    for (int i = 0; i < n; ++i)
      stored[i] = uint8_t(i + 1);
    const auto codes16 = Unpack(row.word, stored);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(codes16[row.stored[i]], (i + 1) * 257) << row.name << " stored position " << i;
    EXPECT_EQ(codes16[n], 0xBEEF) << row.name;
    EXPECT_EQ(Pack(row.word, codes16), stored) << row.name;
  }

  // The 8-bit RGB pixel with alpha and both order bits stored as 10, 20, 30, 255.
  const auto bgra = Unpack(Word(kRgb, 3, 1, 1, kRev | kFirst), {10, 20, 30, 255});
  EXPECT_EQ(bgra[0], 30 * 257);
  EXPECT_EQ(bgra[1], 20 * 257);
  EXPECT_EQ(bgra[2], 10 * 257);
  EXPECT_EQ(bgra[3], 65535);
}

// The functions chosen for a word's channel count still convert the n they
// are called with.
TEST(PixelFormatters, CallsWithAnotherCountConvertThatCount)
{
  const uint8_t stored[6] = {1, 2, 3, 4, 5, 6};
  uint16_t codes16[16] = {};
  const auto unpack = ChooseInputFormatter(Word(kRgb, 3, 0, 1));
  EXPECT_EQ(unpack(stored, codes16, 5), stored + 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(codes16[i], (i + 1) * 257) << i;
  EXPECT_EQ(codes16[5], 0);
  uint8_t packed[6] = {};
  const auto pack = ChooseOutputFormatter(Word(kRgb, 3, 0, 1));
  EXPECT_EQ(pack(codes16, packed, 2), packed + 2);
  EXPECT_EQ(packed[0], 1);
  EXPECT_EQ(packed[1], 2);
  EXPECT_EQ(packed[2], 0);
}

// A single colour channel fills codes16 0 to 2; its extra channels start at
// slot 3 in every order.
TEST(PixelFormatters, SingleChannel)
{
  const uint16_t gray = 4660, alpha = 51966, second = 777;
  const struct
  {
    const char* name;
    uint32_t word;
    std::vector<uint16_t> stored;
    std::vector<uint16_t> codes16; // 0..2 gray, then extras
  } rows[] = {
      {"gray", Word(kGray, 1, 0, 2), {gray}, {gray, gray, gray}},
      {"gray, reversed", Word(kGray, 1, 0, 2, kRev), {gray}, {gray, gray, gray}},
      {"gray alpha", Word(kGray, 1, 1, 2), {gray, alpha}, {gray, gray, gray, alpha}},
      {"alpha gray (reversed)", Word(kGray, 1, 1, 2, kRev), {alpha, gray}, {gray, gray, gray, alpha}},
      {"alpha gray (last first)", Word(kGray, 1, 1, 2, kFirst), {alpha, gray}, {gray, gray, gray, alpha}},
      {"gray alpha (both bits)", Word(kGray, 1, 1, 2, kRev | kFirst), {gray, alpha}, {gray, gray, gray, alpha}},
      {"gray with two extras", Word(kGray, 1, 2, 2), {gray, alpha, second}, {gray, gray, gray, alpha, second}},
      {"two extras, reversed", Word(kGray, 1, 2, 2, kRev), {second, alpha, gray}, {gray, gray, gray, alpha, second}},
      {"two extras, last first", Word(kGray, 1, 2, 2, kFirst), {second, gray, alpha}, {gray, gray, gray, alpha, second}},
      {"two extras, both bits", Word(kGray, 1, 2, 2, kRev | kFirst), {alpha, gray, second},
       {gray, gray, gray, alpha, second}},
  };
  for (const auto& row : rows) {
    std::vector<uint8_t> stored(row.stored.size() * 2);
    std::memcpy(stored.data(), row.stored.data(), stored.size());
    const auto codes16 = Unpack(row.word, stored);
    for (size_t i = 0; i < row.codes16.size(); ++i)
      EXPECT_EQ(codes16[i], row.codes16[i]) << row.name << " slot " << i;
    EXPECT_EQ(codes16[row.codes16.size()], 0xBEEF) << row.name;

    // Packing reads slot 0 and the extras from slot 3; codes16 1 and 2 are not read.
    std::vector<uint16_t> packSlots = codes16;
    packSlots[1] = 1;
    packSlots[2] = 2;
    EXPECT_EQ(Pack(row.word, packSlots), stored) << row.name;
  }

  // 8-bit and float gray follow the same layout with their sample rules.
  const auto gray8 = Unpack(Word(kGray, 1, 1, 1, kRev), {255, 128});
  EXPECT_EQ(gray8[0], 32896);
  EXPECT_EQ(gray8[2], 32896);
  EXPECT_EQ(gray8[3], 65535);
  const auto grayF = Pack(Word(kGray, 1, 1, 0), Slots({65535, 9, 9, 0}));
  EXPECT_EQ(StoredAt<float>(grayF, 0), 1.0f);
  EXPECT_EQ(StoredAt<float>(grayF, 1), 0.0f);
}

TEST(PixelFormatters, UnsupportedByteSizes)
{
  for (uint32_t bytes = 3; bytes <= 7; ++bytes) {
    CmmTest::MessageCapture capture;
    const sInputConv in(Word(kRgb, 3, 0, int(bytes)));
    const sOutputConv out(Word(kRgb, 3, 0, int(bytes)));
    EXPECT_EQ(in.unpack, nullptr);
    EXPECT_EQ(out.pack, nullptr);
    EXPECT_EQ(in.format, Word(kRgb, 3, 0, int(bytes)));
    const QString text = QStringLiteral("Unsupported bytes size: %1").arg(bytes);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, QStringLiteral("lib.cmm"), text)) << bytes;
    EXPECT_EQ(capture.messages().size(), 2);
  }
  CmmTest::MessageCapture capture;
  EXPECT_NE(sInputConv(Word(kLab, 3, 0, 0)).unpack, nullptr);
  EXPECT_NE(sOutputConv(Word(kGray, 1, 0, 1)).pack, nullptr);
  EXPECT_TRUE(capture.messages().isEmpty());
}

// Every layout of every byte size: n = 0 touches nothing; a run of pixels
// (at an odd address) survives stored -> codes16 -> stored for integer samples
// and codes16 -> stored -> codes16 for float samples.
TEST(PixelFormatters, RoundTripsOverEveryLayout)
{
  Sampler sampler(121);
  const struct
  {
    int space, colours;
  } spaces[] = {{kGray, 1}, {kRgb, 3}, {kCmyk, 4}, {kLab, 3}, {0, 2}, {0, 12}};
  for (const auto& space : spaces)
    for (int bytes : {1, 2, 0})
      for (int extras : {0, 1, 3})
        for (uint32_t order : {0u, kRev + 0u, kFirst + 0u, kRev + kFirst + 0u}) {
          const uint32_t word = Word(space.space, space.colours, extras, bytes, order);
          if (std::max(space.colours, 3) + extras > 16)
            continue;
          const sInputConv in(word);
          const sOutputConv out(word);
          const int n = space.colours + extras;
          const size_t pixelBytes = size_t(n) * SampleSize(word);

          uint16_t untouched[16];
          std::fill(untouched, untouched + 16, 0x1234);
          uint8_t nothing[4] = {9, 9, 9, 9};
          EXPECT_EQ(in.unpack(nothing, untouched, 0), nothing);
          EXPECT_EQ(out.pack(untouched, nothing, 0), nothing);
          EXPECT_EQ(untouched[0], 0x1234);
          EXPECT_EQ(nothing[0], 9);

          const int pixels = 17;
          std::vector<uint8_t> stored(1 + pixels * pixelBytes), again(1 + pixels * pixelBytes);
          std::vector<uint16_t> codes16(pixels * 16, 0);
          if (bytes != 0) {
            for (size_t i = 1; i < stored.size(); ++i)
              stored[i] = uint8_t(sampler.integer(0, 255));
          } else {
            // Random codes16 in the slot layout (codes16 1 and 2 copy slot 0 for
            // a single colour channel), packed first.
            for (int p = 0; p < pixels; ++p) {
              uint16_t* s = &codes16[size_t(p) * 16];
              for (int i = 0; i < 16; ++i)
                s[i] = sampler.edgeCode();
              if (space.colours == 1)
                s[1] = s[2] = s[0];
              // Float L* stops at 100 (code 65280) on unpacking.
              if (space.space == kLab)
                s[0] = std::min<uint16_t>(s[0], 65280);
            }
            uint8_t* d = stored.data() + 1;
            for (int p = 0; p < pixels; ++p)
              d = out.pack(&codes16[size_t(p) * 16], d, n);
            EXPECT_EQ(d, stored.data() + stored.size()) << Describe(word);
          }
          std::vector<uint16_t> unpacked(pixels * 16, 0);
          const uint8_t* s = stored.data() + 1;
          for (int p = 0; p < pixels; ++p)
            s = in.unpack(s, &unpacked[size_t(p) * 16], n);
          EXPECT_EQ(s, stored.data() + stored.size()) << Describe(word);
          uint8_t* d = again.data() + 1;
          for (int p = 0; p < pixels; ++p)
            d = out.pack(&unpacked[size_t(p) * 16], d, n);
          EXPECT_TRUE(std::equal(stored.begin() + 1, stored.end(), again.begin() + 1)) << Describe(word);
          if (bytes == 0) {
            // Slots that carry a channel: 0..2 and the extras from 3 for a
            // single colour channel, else the n codes16 from 0.
            const int used = space.colours == 1 ? 3 + extras : n;
            for (int p = 0; p < pixels; ++p)
              for (int slot = 0; slot < used; ++slot)
                EXPECT_EQ(unpacked[size_t(p) * 16 + slot], codes16[size_t(p) * 16 + slot])
                    << Describe(word) << " pixel " << p << " slot " << slot;
          }
        }
}

// Float and Lab float: every 16-bit code survives codes16 -> stored -> codes16.
TEST(PixelFormatters, FloatCodesSurviveExhaustively)
{
  for (uint32_t word : {Word(kRgb, 3, 0, 0), Word(kLab, 3, 0, 0)}) {
    const sInputConv in(word);
    const sOutputConv out(word);
    for (uint32_t v = 0; v <= 65535; ++v) {
      const uint16_t code = uint16_t(v);
      const uint16_t codes16[16] = {code, code, code};
      float stored[3];
      uint16_t back[16] = {};
      out.pack(codes16, reinterpret_cast<uint8_t*>(stored), 3);
      in.unpack(reinterpret_cast<const uint8_t*>(stored), back, 3);
      // Float L* stops at 100 (code 65280) on unpacking.
      ASSERT_EQ(back[0], word == Word(kLab, 3, 0, 0) ? std::min<uint16_t>(code, 65280) : code) << Describe(word);
      ASSERT_EQ(back[1], code) << Describe(word);
      ASSERT_EQ(back[2], code) << Describe(word);
    }
  }
}

// --- lcms2 as the oracle ------------------------------------------------------

namespace {

// The logical channel of stored position i, read off the order table
// (stored -> logical, the converters work the other way round).
int LogicalOfStored(uint32_t word, int i, int n)
{
  const bool reversed = word & kRev, lastFirst = word & kFirst;
  if (!reversed && !lastFirst)
    return i;
  if (reversed && !lastFirst)
    return n - 1 - i;
  if (!reversed)
    return i == 0 ? n - 1 : i - 1;
  return i < n - 1 ? n - 2 - i : n - 1;
}

// The slot of logical channel j.
int SlotOfLogical(int colours, int j)
{
  if (colours == 1)
    return j == 0 ? 0 : 2 + j;
  return j;
}

// An identity device link of identity curves, without cache, alpha copied:
// lcms2 runs its own unpack and pack formatters around an identity pipeline.
CmmOracle::LcmsTransform IdentityTransform(int space, int colours, cmsUInt32Number inType, cmsUInt32Number outType)
{
  const cmsColorSpaceSignature sig = space == kGray  ? cmsSigGrayData
                                     : space == kRgb ? cmsSigRgbData
                                                     : cmsSigCmykData;
  CmmOracle::LcmsCurve identity(cmsBuildGamma(nullptr, 1.0));
  cmsToneCurve* curves[4] = {identity.get(), identity.get(), identity.get(), identity.get()};
  CmmOracle::LcmsProfile link(cmsCreateLinearizationDeviceLink(sig, curves));
  (void)colours;
  return CmmOracle::LcmsTransform(cmsCreateTransform(link.get(), inType, nullptr, outType, INTENT_PERCEPTUAL,
                                                     cmsFLAGS_NOCACHE | cmsFLAGS_COPY_ALPHA));
}

struct OracleLayout
{
  int space, colours;
};
constexpr OracleLayout kOracleLayouts[] = {{kGray, 1}, {kRgb, 3}, {kCmyk, 4}};

// Layouts where lcms2's formatters follow the same order rules. With bit 11
// and more than one extra channel lcms2 stores all extras first, where our
// rule rotates the whole pixel by one (they agree for one extra channel);
// and lcms2's generic packer for both order bits without extras is not the
// inverse of its own unpacker (RGB packs as R B G but unpacks from G R B),
// so only its unpacking is compared there.
bool LcmsComparable(uint32_t word, bool packing)
{
  const int extras = int((word >> 7) & 7u);
  if ((word & kFirst) && extras > 1)
    return false;
  return !(packing && (word & kRev) && (word & kFirst) && extras == 0);
}

// Our 8-bit packing (v + 127) / 257 gives one less than lcms2's rounding for
// the codes 257 k + 129 (32768 packs to 127 by our rule, 128 by lcms2's).
int LcmsPack8Correction(uint16_t v)
{
  return v % 257 == 129 ? 1 : 0;
}

float RandomFloatSample(Sampler& sampler)
{
  static const float edges[] = {0.0f, 1.0f, 0.5f, 1.0f / 65535.0f, 65534.5f / 65535.0f, -0.01f, 1.5f};
  if (sampler.integer(0, 3) == 0)
    return edges[sampler.integer(0, int(std::size(edges)) - 1)];
  return sampler.uniformF(-0.1f, 1.1f);
}

} // namespace

// Our 16-bit codes16 of stored pixels against lcms2's unpacking of the same
// bytes into a plain 16-bit pixel. Integer samples agree exactly; float
// samples may differ by one code where lcms2's double-precision product and
// our single-precision one round apart.
TEST(PixelFormattersOracle, UnpackMatchesLcms)
{
  Sampler sampler(8121);
  Worst floatWorst;
  const int pixels = 64;
  for (const auto& layout : kOracleLayouts)
    for (int bytes : {1, 2, 0})
      for (int extras : {0, 1, 2})
        for (uint32_t order : {0u, kRev + 0u, kFirst + 0u, kRev + kFirst + 0u}) {
          const uint32_t word = Word(layout.space, layout.colours, extras, bytes, order);
          if (!LcmsComparable(word, false))
            continue;
          const uint32_t plain16 = Word(layout.space, layout.colours, extras, 2);
          const int n = layout.colours + extras;
          auto transform = IdentityTransform(layout.space, layout.colours, CmmOracle::LcmsFormat(word),
                                             CmmOracle::LcmsFormat(plain16));
          ASSERT_TRUE(transform) << Describe(word);

          std::vector<uint8_t> ours(size_t(pixels) * n * SampleSize(word));
          std::vector<uint8_t> theirs(ours.size());
          for (int p = 0; p < pixels; ++p)
            for (int i = 0; i < n; ++i) {
              const size_t at = (size_t(p) * n + i) * SampleSize(word);
              if (bytes == 1) {
                ours[at] = uint8_t(sampler.integer(0, 255));
              } else if (bytes == 2) {
                const uint16_t v = sampler.edgeCode();
                std::memcpy(&ours[at], &v, 2);
              } else {
                float v = RandomFloatSample(sampler);
                std::memcpy(&ours[at], &v, 4);
                // lcms2 scales float ink values 0..100; extras keep 0..1.
                if (layout.space == kCmyk && LogicalOfStored(word, i, n) < layout.colours)
                  CmmOracle::CmykFloatToLcms(&v, 1);
                std::memcpy(&theirs[at], &v, 4);
                continue;
              }
              std::memcpy(&theirs[at], &ours[at], SampleSize(word));
            }
          std::vector<uint16_t> expected(size_t(pixels) * n);
          cmsDoTransform(transform.get(), theirs.data(), expected.data(), pixels);

          const sInputConv conv(word);
          const uint8_t* source = ours.data();
          for (int p = 0; p < pixels; ++p) {
            uint16_t codes16[16];
            std::fill(codes16, codes16 + 16, 0xBEEF);
            source = conv.unpack(source, codes16, n);
            for (int j = 0; j < n; ++j) {
              const int want = expected[size_t(p) * n + j];
              const int got = codes16[SlotOfLogical(layout.colours, j)];
              if (bytes == 0) {
                floatWorst.add(std::abs(got - want));
                EXPECT_LE(std::abs(got - want), 1) << Describe(word) << " pixel " << p << " channel " << j;
              } else {
                EXPECT_EQ(got, want) << Describe(word) << " pixel " << p << " channel " << j;
              }
            }
            if (layout.colours == 1) {
              EXPECT_EQ(codes16[1], codes16[0]) << Describe(word);
              EXPECT_EQ(codes16[2], codes16[0]) << Describe(word);
            }
          }
        }
  RecordProperty("worst_float_unpack_codes", floatWorst.text());
}

// The stored form of random codes16 against lcms2's packing of the same plain
// 16-bit pixel. Integer samples agree exactly; float samples within one unit
// in the last place (lcms2 divides in double, we multiply by the nearest
// single-precision 1/65535), and CMYK floats within what lcms2's 0..100 ink
// scale adds.
TEST(PixelFormattersOracle, PackMatchesLcms)
{
  Sampler sampler(8122);
  Worst floatWorst;
  const int pixels = 64;
  for (const auto& layout : kOracleLayouts)
    for (int bytes : {1, 2, 0})
      for (int extras : {0, 1, 2})
        for (uint32_t order : {0u, kRev + 0u, kFirst + 0u, kRev + kFirst + 0u}) {
          const uint32_t word = Word(layout.space, layout.colours, extras, bytes, order);
          if (!LcmsComparable(word, true))
            continue;
          const uint32_t plain16 = Word(layout.space, layout.colours, extras, 2);
          const int n = layout.colours + extras;
          auto transform = IdentityTransform(layout.space, layout.colours, CmmOracle::LcmsFormat(plain16),
                                             CmmOracle::LcmsFormat(word));
          ASSERT_TRUE(transform) << Describe(word);

          std::vector<uint16_t> logical(size_t(pixels) * n);
          for (uint16_t& v : logical)
            v = sampler.edgeCode();
          std::vector<uint8_t> expected(size_t(pixels) * n * SampleSize(word));
          cmsDoTransform(transform.get(), logical.data(), expected.data(), pixels);

          const sOutputConv conv(word);
          std::vector<uint8_t> ours(expected.size());
          uint8_t* destination = ours.data();
          for (int p = 0; p < pixels; ++p) {
            uint16_t codes16[16];
            for (int i = 0; i < 16; ++i)
              codes16[i] = uint16_t(sampler.code()); // codes16 without a channel hold noise
            for (int j = 0; j < n; ++j)
              codes16[SlotOfLogical(layout.colours, j)] = logical[size_t(p) * n + j];
            destination = conv.pack(codes16, destination, n);
          }
          ASSERT_EQ(destination, ours.data() + ours.size());

          for (int p = 0; p < pixels; ++p)
            for (int i = 0; i < n; ++i) {
              const size_t at = size_t(p) * n + i;
              if (bytes == 1) {
                const uint16_t code = logical[size_t(p) * n + LogicalOfStored(word, i, n)];
                EXPECT_EQ(ours[at], expected[at] - LcmsPack8Correction(code))
                    << Describe(word) << " pixel " << p << " position " << i;
              } else if (bytes == 2) {
                EXPECT_EQ(StoredAt<uint16_t>(ours, at), StoredAt<uint16_t>(expected, at))
                    << Describe(word) << " pixel " << p << " position " << i;
              } else {
                float want = StoredAt<float>(expected, at);
                const bool ink = layout.space == kCmyk && LogicalOfStored(word, i, n) < layout.colours;
                if (ink)
                  CmmOracle::CmykFloatFromLcms(&want, 1);
                const float got = StoredAt<float>(ours, at);
                const double ulps = std::abs(double(got) - double(want)) / std::ldexp(1.0, -24);
                floatWorst.add(std::abs(double(got) - double(want)));
                EXPECT_LE(ulps, ink ? 4.0 : 1.0) << Describe(word) << " pixel " << p << " position " << i
                                                 << ": " << got << " vs " << want;
              }
            }
        }
  RecordProperty("worst_float_pack", floatWorst.text());
}

// The 8-bit packing rule against lcms2's own 16-to-8 reduction over every
// code, and the Lab float rules against lcms2's version 2 encoders.
TEST(PixelFormattersOracle, EightBitAndLabAgainstLcmsEncoders)
{
  const sOutputConv pack8(Word(kGray, 1, 0, 1));
  auto transform = IdentityTransform(kGray, 1, TYPE_GRAY_16, TYPE_GRAY_8);
  ASSERT_TRUE(transform);
  std::vector<uint16_t> codes(65536);
  for (uint32_t v = 0; v <= 65535; ++v)
    codes[v] = uint16_t(v);
  std::vector<uint8_t> expected(65536);
  cmsDoTransform(transform.get(), codes.data(), expected.data(), 65536);
  for (uint32_t v = 0; v <= 65535; ++v) {
    const uint16_t codes16[16] = {uint16_t(v)};
    uint8_t got = 0;
    pack8.pack(codes16, &got, 1);
    ASSERT_EQ(got, expected[v] - LcmsPack8Correction(uint16_t(v))) << v;
  }

  // Lab: lcms2 rounds in double, we in single precision; one code apart at
  // most on unpacking, and within single-precision rounding on packing.
  Sampler sampler(4);
  const sInputConv in(Word(kLab, 3, 0, 0));
  const sOutputConv out(Word(kLab, 3, 0, 0));
  Worst unpackWorst, packWorst;
  for (int k = 0; k < 20000; ++k) {
    const cmsCIELab lab{sampler.uniform(-10.0, 110.0), sampler.uniform(-140.0, 140.0), sampler.uniform(-140.0, 140.0)};
    const float stored[3] = {float(lab.L), float(lab.a), float(lab.b)};
    // lcms2's version 2 encoder lets L* run to 100.39 (code 65535); ours
    // stops at 100 (the hand-made rows hold that), so lcms2 sees at most 100.
    const cmsCIELab rounded{std::min(stored[0], 100.0f), stored[1], stored[2]};
    cmsUInt16Number want[3];
    cmsFloat2LabEncodedV2(want, &rounded);
    uint16_t codes16[16] = {};
    in.unpack(reinterpret_cast<const uint8_t*>(stored), codes16, 3);
    for (int i = 0; i < 3; ++i) {
      unpackWorst.add(std::abs(int(codes16[i]) - int(want[i])));
      EXPECT_LE(std::abs(int(codes16[i]) - int(want[i])), 1) << "Lab " << lab.L << " " << lab.a << " " << lab.b;
    }

    const cmsUInt16Number code[3] = {sampler.code(), sampler.code(), sampler.code()};
    cmsCIELab decoded;
    cmsLabEncoded2FloatV2(&decoded, code);
    const uint16_t packSlots[16] = {code[0], code[1], code[2]};
    float packed[3];
    out.pack(packSlots, reinterpret_cast<uint8_t*>(packed), 3);
    const double diffs[3] = {packed[0] - decoded.L, packed[1] - decoded.a, packed[2] - decoded.b};
    for (double d : diffs) {
      packWorst.add(std::abs(d));
      // A unit in the last place of values up to 128 is 2^-16.
      EXPECT_LE(std::abs(d), std::ldexp(1.0, -16)) << code[0] << " " << code[1] << " " << code[2];
    }
  }
  RecordProperty("worst_lab_unpack_codes", unpackWorst.text());
  RecordProperty("worst_lab_pack", packWorst.text());
}

}  // namespace file_cColorFormatTest
