// The four-lane luma, chroma and gamut fit against their one-pixel forms,
// bit for bit: every 8-bit colour on each side of the fit, special floats,
// and the component modes' colour pass on both paths.

#include "CombinerTestSupport.h"

#include "datastorage/CpuSimdLevel.h"
#include "document/combine/LumaChroma.h"
#include "document/combine/WorkingPlaneCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace file_LumaChromaLanesTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using namespace Orbel::Document::LumaChroma;
using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;

namespace {

struct Rgb
{
  float r, g, b;
};

Rgb byteColour(std::uint32_t c)
{
  const float k8 = 0.003921568859368563f;
  return {float(c >> 16) * k8, float((c >> 8) & 255) * k8, float(c & 255) * k8};
}

// Luminance from one colour, chroma from another, four pixels at a time: the
// lane forms against the scalar ones, the first few differences reported.
class FitCheck
{
public:
  void add(const Rgb& lum, const Rgb& chroma)
  {
    m_lum[m_n] = lum;
    m_chroma[m_n] = chroma;
    if (++m_n == 4)
      flush();
  }

  void flush()
  {
    for (int i = m_n; i < 4; ++i) {
      m_lum[i] = m_lum[0];
      m_chroma[i] = m_chroma[0];
    }
    m_n = 0;
    alignas(16) float in[6][4];
    for (int i = 0; i < 4; ++i) {
      in[0][i] = m_lum[i].r;
      in[1][i] = m_lum[i].g;
      in[2][i] = m_lum[i].b;
      in[3][i] = m_chroma[i].r;
      in[4][i] = m_chroma[i].g;
      in[5][i] = m_chroma[i].b;
    }
    __m128 v[6];
    for (int k = 0; k < 6; ++k)
      v[k] = _mm_load_ps(in[k]);
    __m128 out4[3];
    Lanes::fitAndConvert(Lanes::luma(v[0], v[1], v[2]), Lanes::chromaB(v[3], v[4], v[5]),
                         Lanes::chromaR(v[3], v[4], v[5]), out4);
    alignas(16) float lanes[3][4];
    for (int k = 0; k < 3; ++k)
      _mm_store_ps(lanes[k], out4[k]);
    for (int i = 0; i < 4; ++i) {
      const Rgb& l = m_lum[i];
      const Rgb& c = m_chroma[i];
      float scalar[3];
      fitAndConvert(luma(l.r, l.g, l.b), chromaB(c.r, c.g, c.b), chromaR(c.r, c.g, c.b), scalar);
      for (int k = 0; k < 3; ++k)
        if (floatBits(scalar[k]) != floatBits(lanes[k][i]) && ++m_bad <= 5)
          ADD_FAILURE() << "luminance of (" << l.r << ", " << l.g << ", " << l.b << "), chroma of (" << c.r << ", "
                        << c.g << ", " << c.b << "), channel " << k << ": lanes " << lanes[k][i] << ", scalar "
                        << scalar[k];
    }
  }

  int bad() const { return m_bad; }

private:
  Rgb m_lum[4];
  Rgb m_chroma[4];
  int m_n = 0;
  int m_bad = 0;
};

TEST(LumaChromaLanes, FitEqualsTheScalarFormForEveryByteColourOnEitherSide)
{
  // Every colour's chroma at the luminances of the ends (where the fit's
  // divisors reach 0) and of the middle; every colour's luminance under
  // chromas that push the red, blue and green bounds, and one barely off
  // grey; then random pairs.
  const std::uint32_t luminances[] = {0x000000, 0xffffff, 0x808080};
  const std::uint32_t chromas[] = {0xff0000, 0x0000ff, 0x808081};
  FitCheck check;
  for (std::uint32_t c = 0; c < (1u << 24); ++c) {
    for (std::uint32_t o : luminances)
      check.add(byteColour(o), byteColour(c));
    for (std::uint32_t o : chromas)
      check.add(byteColour(c), byteColour(o));
  }
  std::mt19937 rng(24);
  for (int n = 0; n < 1000000; ++n)
    check.add(byteColour(rng() & 0xffffff), byteColour(rng() & 0xffffff));
  check.flush();
  EXPECT_EQ(check.bad(), 0);
}

// The turn to another chroma length keeps the hue: against the exact turn
// in double precision of every 8-bit colour's chroma vector, within a few
// units in the last place of the new length, on both forms alike.
TEST(LumaChromaLanes, ChromaTurnedToALengthKeepsItsHue)
{
  const float lengths[] = {0.0f, 0.0001f, 0.25f, 0.70710677f};
  double worst = 0.0;
  std::uint32_t worstColour = 0;
  int laneDiffers = 0;
  for (std::uint32_t c = 0; c < (1u << 24); ++c) {
    const Rgb x = byteColour(c);
    const float cb = chromaB(x.r, x.g, x.b), cr = chromaR(x.r, x.g, x.b);
    const float from = length(cb, cr);
    if (!(from > 0.0001f))
      continue;
    const double exact = std::hypot(double(cb), double(cr));
    for (float to : lengths) {
      float u = cb, v = cr;
      setChromaLength(u, v, from, to);
      const double e = std::max(std::fabs(u - to * (cb / exact)), std::fabs(v - to * (cr / exact)));
      if (e > worst) {
        worst = e;
        worstColour = c;
      }
      __m128 lu = _mm_set1_ps(cb), lv = _mm_set1_ps(cr);
      Lanes::setChromaLength(lu, lv, _mm_set1_ps(from), _mm_set1_ps(to));
      laneDiffers += (_mm_cvtss_f32(lu) != u || _mm_cvtss_f32(lv) != v) ? 1 : 0;
    }
  }
  // Three roundings (the length's sum and root, the quotient, the product).
  EXPECT_LE(worst, 0.70710677 * 3.0 * std::ldexp(1.0, -24)) << "colour 0x" << std::hex << worstColour;
  EXPECT_EQ(laneDiffers, 0);
}

TEST(LumaChromaLanes, FitEqualsTheScalarFormOnFloatsOutsideTheRange)
{
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float special[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.0f, 1e-30f, -1e-30f, 1e30f, inf, -inf, nan, 0.5f};
  FitCheck check;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> wide(-1.5f, 2.5f);
  for (int n = 0; n < 200000; ++n) {
    float v[6];
    for (float& x : v)
      x = rng() % 8 == 0 ? special[rng() % 12] : wide(rng);
    check.add({v[0], v[1], v[2]}, {v[3], v[4], v[5]});
  }
  check.flush();
  EXPECT_EQ(check.bad(), 0);
}

// Floats with values outside [0, 1] and specials among them.
void spoilFloats(PixelPlane& plane, std::mt19937& rng)
{
  const float special[] = {-0.0f, -0.25f, 1.5f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  const ChannelSet colours = plane.channels(ChannelSets::ColorChannels);
  for (ChannelId id = colours.first(); id >= 0; id = colours.next(id))
    for (int n = 0; n < plane.width() * plane.height() / 16; ++n)
      setElement(plane.writableChannel(id), int(rng() % unsigned(plane.width())),
                 int(rng() % unsigned(plane.height())), special[rng() % 5]);
}

// Grey pixels here and there, so that lanes with and without a hue meet in
// one group of four.
void greyAtRandom(PixelPlane& plane, std::mt19937& rng)
{
  const ChannelSet colours = plane.channels(ChannelSets::ColorChannels);
  const ChannelId first = colours.first();
  for (int n = 0; n < plane.width() * plane.height() / 3; ++n) {
    const int x = int(rng() % unsigned(plane.width())), y = int(rng() % unsigned(plane.height()));
    const double v = element(plane.channel(first), x, y);
    for (ChannelId id = colours.next(first); id >= 0; id = colours.next(id))
      setElement(plane.writableChannel(id), x, y, v);
  }
}

struct ScalarForced
{
  explicit ScalarForced(bool forced) : previous(isScalarPathForced()) { setScalarPathForced(forced); }
  ~ScalarForced() { setScalarPathForced(previous); }
  bool previous;
};

TEST(LumaChromaLanes, ComponentModesGiveTheScalarPassesResult)
{
  const struct
  {
    const char* name;
    CombinerFunction fn;
  } modes[] = {{"hue", LayerCombiner::HueCombine},
               {"saturation", LayerCombiner::SaturationCombine},
               {"color", LayerCombiner::ColorCombine},
               {"luminosity", LayerCombiner::LuminosityCombine}};
  const ChannelSet models[] = {ChannelSets::RGBA, ChannelSet(ChannelSets::CMYKModel | ChannelSets::Alpha)};
  // Runs of every length modulo 4: a region off the tile grid, and a blend
  // whose tiles cut each row at an odd place.
  const RectList region = regionOf({{3, 2, 150, 71}, {0, 90, 7, 97}});
  const ChannelSet all = ChannelSet(ChannelSets::ColorChannels | ChannelSets::Alpha);
  std::mt19937 rng(69);
  for (ChannelSet model : models)
    for (ElementType type : {-1, -2, -3}) {
      PixelPlane base(model, type, QSize(150, 100));
      PixelPlane blend(model, type, QSize(140, 100));
      fillRandom(base, rng);
      fillRandom(blend, rng);
      greyAtRandom(base, rng);
      greyAtRandom(blend, rng);
      if (type == -3) {
        spoilFloats(base, rng);
        spoilFloats(blend, rng);
      }
      for (const auto& mode : modes)
        for (float opacity : {1.0f, 0.6f}) {
          PixelPlane lanes(base), scalar(base);
          WorkingPlaneCache laneCache, scalarCache;
          {
            ScalarForced s(false);
            combine(mode.fn, lanes, region, all, blend, opacity, {5, -3}, {5, -3}, &laneCache);
          }
          {
            ScalarForced s(true);
            combine(mode.fn, scalar, region, all, blend, opacity, {5, -3}, {5, -3}, &scalarCache);
          }
          const std::string what = std::string(mode.name) + ", type " + std::to_string(type) + ", " +
                                   (model == ChannelSets::RGBA ? "RGB" : "CMYK");
          SCOPED_TRACE(what);
          expectSamePlanes(*laneCache.planes.begin()->second, *scalarCache.planes.begin()->second, "working plane",
                           true);
          expectSamePlanes(lanes, scalar, "composite", true);
        }
    }
}

} // namespace

}  // namespace file_LumaChromaLanesTest
