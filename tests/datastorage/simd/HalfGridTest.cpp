// The band test of the 8-bit kernels, for sixteen lanes at once
// (HalfGrid::anyNear) against the test as defined, a quarter at a time: over every value on
// the band's own grid around each half from -255 to 255, a quarter step
// either side of each, and seeded random values, in each of the sixteen
// lanes among far ones, with every reach the kernels use, and for groups of
// sixteen random lanes. Both must give the same answer for every one.

#include "datastorage/simd/BlendFnsT.h"
#include "datastorage/simd/SeparableFnT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace file_HalfGridTest {

using namespace Orbel::DataStorage::Simd;

namespace {

// The band test as defined, a quarter of four lanes at a time: a lane is
// near where the low bits of v + kShift are at most 2 Reach.
template<int Reach, int Unit>
bool nearByAdds(const float (&v)[16])
{
  using Grid = Separable::HalfGrid<Reach, Unit>;
  __m128i clear = _mm_set1_epi32(-1);
  for (int k = 0; k < 4; ++k) {
    const __m128i low = _mm_and_si128(_mm_castps_si128(_mm_add_ps(_mm_loadu_ps(v + 4 * k), _mm_set1_ps(Grid::kShift))),
                                      _mm_set1_epi32(Unit - 1));
    clear = _mm_and_si128(clear, _mm_cmpgt_epi32(low, _mm_set1_epi32(2 * Reach)));
  }
  return _mm_movemask_epi8(clear) != 0xFFFF;
}

template<int Reach, int Unit>
bool nearAtOnce(const float (&v)[16])
{
  return Separable::HalfGrid<Reach, Unit>::anyNear(_mm_loadu_ps(v), _mm_loadu_ps(v + 4), _mm_loadu_ps(v + 8),
                                             _mm_loadu_ps(v + 12));
}

// The first group where the two differ, or an empty string; counts the
// groups found near in nearCount.
template<int Reach, int Unit>
std::string firstDifference(int& nearCount)
{
  char text[160];
  nearCount = 0;
  auto check = [&](const float (&v)[16], const char* what) {
    const bool want = nearByAdds<Reach, Unit>(v);
    nearCount += want;
    if (nearAtOnce<Reach, Unit>(v) == want)
      return false;
    std::snprintf(text, sizeof text, "reach %d of 1/%d, %s: lane values %.9g %.9g ... %.9g, near by adds %d", Reach,
                  Unit, what, double(v[0]), double(v[1]), double(v[15]), int(want));
    return true;
  };
  // One value among far lanes (whole numbers lie half a unit from a half).
  float v[16];
  for (int half = -255; half < 255; ++half)
    for (int step = -3 * Reach - 2; step <= 3 * Reach + 2; ++step)
      for (float quarter : {-0.25f, 0.0f, 0.25f}) {
        const float value = float(half) + 0.5f + (float(step) + quarter) / float(Unit);
        for (int lane = 0; lane < 16; ++lane) {
          for (int k = 0; k < 16; ++k)
            v[k] = float((half + k) % 200);
          v[lane] = value;
          if (check(v, "one lane"))
            return text;
        }
      }
  // Groups of random values, some of them near.
  std::mt19937 rng(116);
  std::uniform_real_distribution<float> any(-255.0f, 255.0f);
  for (int n = 0; n < 200000; ++n) {
    for (float& x : v)
      x = rng() % 4 == 0 ? std::floor(any(rng)) + 0.5f + float(int(rng() % 9) - 4) / float(2 * Unit) : any(rng);
    if (check(v, "random lanes"))
      return text;
  }
  return {};
}

template<int Reach, int Unit = Separable::kGridUnit>
void expectTheSameAnswer()
{
  int nearCount = 0;
  EXPECT_EQ((firstDifference<Reach, Unit>(nearCount)), "");
  // The sweep meets both answers.
  EXPECT_GT(nearCount, 0);
}

} // namespace

TEST(HalfGrid, SixteenLanesAtOnceTellWhatFourAddsTell)
{
  expectTheSameAnswer<Separable::reachOf(ByteOver::kPlaneBand)>();
  expectTheSameAnswer<Separable::reachOf(ByteOver::kBand)>();
  expectTheSameAnswer<Separable::reachOf(Separable::kByteRatioBand)>();
  expectTheSameAnswer<0>();
  expectTheSameAnswer<ByteOver::kColorsPlaneReach, ByteOver::kColorsPlaneUnit>();
  expectTheSameAnswer<Separable::reachOf(ByteOver::kPlaneBand, 8192), 8192>();
  expectTheSameAnswer<0, 16384>();
}

} // namespace file_HalfGridTest
