// The filtered samplings' interior loop for tiles read with their source
// alpha (or at the source's border) against their per-pixel general path:
// every stored element the same, bit for bit, over rotations, scales up and
// down (block reduction included), a projective transform, alphas at 0, at
// full scale, at one step and around the weight floor, with and without a
// destination alpha and with an extra channel.

#include "LayerRenderTestSupport.h"

#include "document/draw/LayerRenderFrame.h"

#include <cstring>

namespace file_LayerRenderWeightedInteriorTest {

namespace {

using namespace LayerRenderTest;

DAffineTransform rotation(double degrees, double scale, double cx, double cy)
{
  const double a = degrees * M_PI / 180, c = std::cos(a) * scale, s = std::sin(a) * scale;
  return affine(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
}

DAffineTransform projective()
{
  DAffineTransform t = affine(1.1, 0.05, -0.1, 0.9, 4, -3);
  t.m13 = 0.0008;
  t.m23 = 0.0004;
  return t;
}

struct Geometry
{
  const char* name;
  DAffineTransform t; // destination to source
};

const Geometry kGeometries[] = {
  {"Rotate30", rotation(30, 1, 150, 120)},
  {"Rotate7Up1_6", rotation(7, 0.62, 40, 30)},
  {"Rotate30Down3", rotation(30, 3, 150, 120)},
  {"Rotate45Down1_4", rotation(45, 1.4, 150, 120)},
  {"Shift", affine(1, 0, 0, 1, -7.25, 5.5)},
  // whole-pixel positions: fractions of exactly 0, taps of weight 0
  {"ShiftWhole", affine(1, 0, 0, 1, -7, 5)},
  {"Projective", projective()},
};

struct PlaneConfig
{
  const char* name;
  bool sourceAlpha;
  bool destinationAlpha;
  bool mask; // an extra channel on both sides
};

const PlaneConfig kPlanes[] = {
  {"AlphaToAlpha", true, true, false},
  {"AlphaOverBackground", true, false, false},
  {"OpaqueToAlpha", false, true, false},
  {"WithMask", true, true, true},
};

constexpr int kSrcW = 301, kSrcH = 233, kDstW = 290, kDstH = 260;
const Rect kRect(3, 2, 287, 255);

// Noise with runs of 0, of full scale, of one step, and (float) of values
// about the weight floor, so that pixels are skipped, kept whole and
// divided by tiny sums in every tile.
template<class E>
std::vector<E> edgeAlpha(int w, int h, std::uint32_t seed)
{
  std::vector<E> v(std::size_t(w) * h);
  std::uint32_t s = seed;
  const double step = std::is_same_v<E, float> ? 1e-5 : 1.0 / fullOf<E>();
  for (std::size_t k = 0; k < v.size(); ++k) {
    s = s * 1664525u + 1013904223u;
    const std::uint32_t pick = (s >> 24) % 8;
    double f = double((s >> 4) & 0xFFFFF) / double(1u << 20);
    if (pick == 0)
      f = 0;
    else if (pick == 1)
      f = 1;
    else if (pick == 2)
      f = step * double(1 + (s >> 8) % 3);
    v[k] = std::is_same_v<E, float> ? E(f) : E(std::lround(f * fullOf<E>()));
  }
  return v;
}

template<class E>
std::vector<std::vector<E>> drawn(Sampling s, const DAffineTransform& t, const PlaneConfig& cfg, bool generalOnly)
{
  ChannelSet set = ChannelSets::RGBModel;
  if (cfg.mask)
    set = set.with(ChannelIds::Mask);
  PixelPlane src(cfg.sourceAlpha ? set.with(ChannelIds::Alpha) : set, codeOf<E>(), QSize(kSrcW, kSrcH));
  PixelPlane dst(cfg.destinationAlpha ? set.with(ChannelIds::Alpha) : set, codeOf<E>(), QSize(kDstW, kDstH));
  const std::vector<ChannelId> ids = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Mask};
  const int channels = cfg.mask ? 4 : 3;
  const E marker = std::is_same_v<E, float> ? E(0.3) : E(fullOf<E>() * 0.3);
  for (int k = 0; k < channels; ++k) {
    writeChannel(*src.writableChannel(ids[std::size_t(k)]), testImage<E>(kSrcW, kSrcH, 300u + k, 0.2 + 0.25 * k));
    dst.writableChannel(ids[std::size_t(k)])->fill(Rect(0, 0, kDstW, kDstH), &marker);
  }
  if (cfg.sourceAlpha)
    writeChannel(*src.writableChannel(ChannelIds::Alpha), edgeAlpha<E>(kSrcW, kSrcH, 9));
  if (cfg.destinationAlpha)
    dst.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, kDstW, kDstH), &marker);
  Orbel::Document::RenderFrame::setWeightedInteriorOff(generalOnly);
  const E background[4] = {E(0), marker, E(fullOf<E>()), marker};
  EXPECT_TRUE(drawB<E>(s, src, dst, kRect, t, nullptr, cfg.destinationAlpha ? nullptr : background));
  Orbel::Document::RenderFrame::setWeightedInteriorOff(false);
  std::vector<std::vector<E>> got;
  for (int k = 0; k < channels; ++k)
    got.push_back(readChannel<E>(*dst.channel(ids[std::size_t(k)])));
  if (cfg.destinationAlpha)
    got.push_back(readChannel<E>(*dst.channel(ChannelIds::Alpha)));
  return got;
}

template<class E>
void expectSameAsGeneral(Sampling s, const DAffineTransform& t, const PlaneConfig& cfg)
{
  const std::vector<std::vector<E>> interior = drawn<E>(s, t, cfg, false);
  const std::vector<std::vector<E>> general = drawn<E>(s, t, cfg, true);
  ASSERT_EQ(interior.size(), general.size());
  for (std::size_t k = 0; k < interior.size(); ++k) {
    int bad = 0;
    for (std::size_t i = 0; i < interior[k].size(); ++i)
      if (std::memcmp(&interior[k][i], &general[k][i], sizeof(E)) != 0 && bad++ < 3)
        ADD_FAILURE() << "channel " << k << " at (" << i % kDstW << ", " << i / kDstW << "): interior "
                      << double(interior[k][i]) << ", general " << double(general[k][i]);
    EXPECT_EQ(bad, 0) << "channel " << k;
  }
}

class WeightedInterior : public testing::TestWithParam<std::tuple<Sampling, Geometry>>
{
};

TEST_P(WeightedInterior, StoresWhatTheGeneralPathStores)
{
  const auto& [s, g] = GetParam();
  for (const PlaneConfig& cfg : kPlanes) {
    SCOPED_TRACE(cfg.name);
    {
      SCOPED_TRACE("u8");
      expectSameAsGeneral<std::uint8_t>(s, g.t, cfg);
    }
    {
      SCOPED_TRACE("u16");
      expectSameAsGeneral<std::uint16_t>(s, g.t, cfg);
    }
    {
      SCOPED_TRACE("f32");
      expectSameAsGeneral<float>(s, g.t, cfg);
    }
  }
}

std::string paramName(const testing::TestParamInfo<std::tuple<Sampling, Geometry>>& info)
{
  return std::string(std::get<0>(info.param) == Sampling::Bilinear ? "Bilinear" : "Bicubic") + "_" +
         std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(LayerRender, WeightedInterior,
                         testing::Combine(testing::Values(Sampling::Bilinear, Sampling::Bicubic),
                                          testing::ValuesIn(kGeometries)),
                         paramName);

} // namespace

} // namespace file_LayerRenderWeightedInteriorTest
