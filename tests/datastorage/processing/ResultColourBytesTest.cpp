// The compositing step of the non-separable modes on 8-bit planes: the SSE2
// path against the scalar loops' element, over every alpha pair with every
// base byte, result colours at and around the values where the conversion's
// rounding turns, and whole tiles through the driver with the scalar path
// forced and not.

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/ParallelSearch.h"

#include "datastorage/DataChannel.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingHSL.h"
#include "datastorage/simd/ResultColourBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace file_ResultColourBytesTest {

namespace {

using namespace Orbel::DataStorage;
using Bytes = DataProcessingHSL<-1, -1, -1, -1, -1, -3>;

// Result colours: the ends, halves, values on both sides of the quotients
// where q x 255 + 0.5 crosses an integer, and what a caller could hand over
// that the formula does not expect (NaN, below 0, above 1, infinities).
std::vector<float> resultColours()
{
  std::vector<float> v = {0.0f, 1.0f, 0.5f, 0.25f, 1.0f / 3.0f, 2.0f / 3.0f, 1e-7f, 0.9999999f, -0.25f, 1.5f,
                          std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), -0.0f};
  for (int k = 0; k < 255; ++k) {
    const float turn = (float(k) + 0.5f) / 255.0f;
    v.push_back(turn);
    v.push_back(std::nextafter(turn, 0.0f));
    v.push_back(std::nextafter(turn, 1.0f));
  }
  std::mt19937 rng(4510);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  for (int k = 0; k < 200; ++k)
    v.push_back(u(rng));
  return v;
}

TEST(ResultColourBytes, EveryAlphaPairAndBaseByteEqualsTheScalarLoops)
{
  const std::vector<float> x3s = resultColours();
  for (const float opacity : {1.0f, 0.5f, 0.7f}) {
    // Item a1: every (a2, x1) pair in one row of 65,536 pixels; x2 and the
    // result colour vary along it.
    expectNoMismatch(256, [&](int a1Value, std::uint8_t* buf) -> std::string {
      std::uint8_t* x1 = buf;
      std::uint8_t* a1 = buf + 65536;
      std::uint8_t* x2 = buf + 2 * 65536;
      std::uint8_t* a2 = buf + 3 * 65536;
      std::uint8_t* out = buf + 4 * 65536;
      std::vector<float> x3(65536);
      for (int i = 0; i < 65536; ++i) {
        a2[i] = std::uint8_t(i >> 8);
        x1[i] = std::uint8_t(i);
        a1[i] = std::uint8_t(a1Value);
        x2[i] = std::uint8_t(i * 5 + a1Value * 3 + (i >> 8));
        x3[std::size_t(i)] = x3s[(std::size_t(i) * 7919u + std::size_t(a1Value) * 104729u) % x3s.size()];
      }
      const TileBlock block{65536, 1};
      if (opacity == 1.0f)
        Simd::compositeResultColourBytes<true>(&block, opacity, out, x1, a1, x2, a2, x3.data());
      else
        Simd::compositeResultColourBytes<false>(&block, opacity, out, x1, a1, x2, a2, x3.data());
      for (int i = 0; i < 65536; ++i) {
        const std::uint8_t scalar =
            opacity == 1.0f ? Bytes::compositeElement<false, true>(opacity, x1[i], a1[i], x2[i], a2[i], x3[std::size_t(i)])
                            : Bytes::compositeElement<false, false>(opacity, x1[i], a1[i], x2[i], a2[i], x3[std::size_t(i)]);
        if (out[i] != scalar)
          return "x1 " + std::to_string(x1[i]) + " a1 " + std::to_string(a1[i]) + " x2 " + std::to_string(x2[i]) +
                 " a2 " + std::to_string(a2[i]) + " x3 " + std::to_string(x3[std::size_t(i)]) + " opacity " +
                 std::to_string(opacity) + ": SSE2 " + std::to_string(out[i]) + ", scalar loops " +
                 std::to_string(scalar);
      }
      return {};
    });
  }
}

// A tile of random bytes with whole uniform rows, or of random floats.
DataChannel randomTile(ElementType type, std::mt19937& rng)
{
  DataChannel c(QSize(64, 64), type);
  DataChannel::TileReadWrite w(&c, 0);
  const std::vector<float> x3s = resultColours();
  for (int i = 0; i < 4096; ++i) {
    if (type == ElementTypes::Float32) {
      const float v = x3s[rng() % x3s.size()];
      std::memcpy(w.data() + 4 * i, &v, 4);
    } else {
      const int pick = int(rng() % 8);
      w.data()[i] = pick == 0 ? 0 : pick == 1 ? 255 : std::uint8_t(rng());
    }
  }
  return c;
}

// Through the driver: whole tiles (one row of 4,096 elements), pieces whose
// width the kernel rule admits and ones it does not.
TEST(ResultColourBytes, DriverPiecesEqualTheForcedScalarPath)
{
  std::mt19937 rng(4511);
  const DataChannel x1 = randomTile(-1, rng), a1 = randomTile(-1, rng), x2 = randomTile(-1, rng),
                    a2 = randomTile(-1, rng), x3 = randomTile(-3, rng);
  using Rect = Orbel::Detail::RectT<int>;
  const Rect pieces[] = {Rect(0, 0, 64, 64), Rect(16, 3, 48, 61), Rect(5, 0, 22, 64), Rect(0, 7, 1, 9)};
  for (const float opacity : {1.0f, 0.6f}) {
    for (const Rect& piece : pieces) {
      std::vector<std::uint8_t> results[2];
      for (const bool forced : {false, true}) {
        DataStorageTest::ScalarForced scalar(forced);
        Bytes op;
        op.setParameter(opacity);
        DataChannel d(QSize(64, 64), -1);
        DataChannelTarget t;
        t.channel = &d;
        t.region.add(piece);
        applyProcessing6(&op, t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0}, {&x3, 0, 0});
        DataChannel::TileReadOnly r(&d, 0);
        results[forced].assign(r.data(), r.data() + 4096);
      }
      EXPECT_EQ(results[0], results[1]) << "opacity " << opacity << ", piece " << piece.left << " " << piece.top
                                        << " " << piece.right << " " << piece.bottom;
    }
  }
}

} // namespace

}  // namespace file_ResultColourBytesTest
