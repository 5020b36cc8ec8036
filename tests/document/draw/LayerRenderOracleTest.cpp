// Every render kernel against the per-pixel double-precision oracle, over
// identity, shifts, scales up and down (with and without block reduction),
// rotations and a projective transform, for each element type; family B
// with and without source and destination alpha and with an extra channel.

#include "LayerRenderTestSupport.h"

#include <cmath>
#include <sstream>

namespace file_LayerRenderOracleTest {

namespace {

using namespace LayerRenderTest;

struct Geometry
{
  const char* name;
  DAffineTransform t; // destination to source
};

DAffineTransform rotation(double degrees, double scale, double cx, double cy)
{
  const double a = degrees * M_PI / 180, c = std::cos(a) * scale, s = std::sin(a) * scale;
  // Source = (dest - centre) rotated and scaled, + centre.
  return affine(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
}

DAffineTransform projective()
{
  DAffineTransform t = affine(1.1, 0.05, -0.1, 0.9, 4, -3);
  t.m13 = 0.0008;
  t.m23 = 0.0004;
  return t;
}

const Geometry kGeometries[] = {
  {"Identity", DAffineTransform()},
  {"Shift", affine(1, 0, 0, 1, -7, 5)},
  {"Up2_5", affine(0.4, 0, 0, 0.4, 0.31, 0.23)},
  {"Down1_9", affine(1.9, 0, 0, 1.9, 0, 0)},
  {"Down2_6", affine(2.6, 0, 0, 2.6, 1.37, 0.71)},
  {"Down4", affine(4, 0, 0, 4, -2.1, 0.3)},
  {"Anisotropic", affine(3, 0, 0, 0.7, 0, 10)},
  {"Rotate30", rotation(30, 1, 95, 80)},
  {"Rotate30Down3", rotation(30, 3, 95, 80)},
  {"Projective", projective()},
};

constexpr int kSrcW = 203, kSrcH = 151, kDstW = 190, kDstH = 170;
const Rect kRect(3, 2, 185, 165);

template<class E>
E fromUnit(double f)
{
  return std::is_same_v<E, float> ? E(f) : E(std::lround(f * fullOf<E>()));
}

std::string where(int x, int y, double got, double want)
{
  std::ostringstream s;
  s << "(" << x << ", " << y << ") got " << got << " want " << want;
  return s.str();
}

template<class E>
void checkChannel(Sampling s, const DAffineTransform& t)
{
  DataChannel src(QSize(kSrcW, kSrcH), codeOf<E>());
  const std::vector<E> values = testImage<E>(kSrcW, kSrcH, 11, 0.37);
  writeChannel(src, values);
  DataChannel dst(QSize(kDstW, kDstH), codeOf<E>());
  const E marker = fromUnit<E>(0.9), background = fromUnit<E>(0.2);
  dst.fill(Rect(0, 0, kDstW, kDstH), &marker);
  EXPECT_TRUE(renderA<E>(s, src, dst, Rect(0, 0, kSrcW, kSrcH), kRect, t, nullptr, background, false));

  Image img;
  img.w = kSrcW, img.h = kSrcH, img.full = fullOf<E>();
  img.channels.emplace_back(values.begin(), values.end());
  const Oracle oracle(img, t, s, false, false, {double(background)});
  const std::vector<E> got = readChannel<E>(dst);
  const double tol = tolerance<E>(s);
  int bad = 0;
  for (int y = 0; y < kDstH; ++y)
    for (int x = 0; x < kDstW; ++x) {
      double want = double(marker);
      Expected e;
      if (kRect.contains(x, y)) {
        e = oracle.at(x, y);
        want = e.written ? stored<E>(e.colour[0], false) : double(background);
      }
      const double g = double(got[std::size_t(y) * kDstW + x]);
      if (!(std::fabs(g - want) <= tol * (e.written ? e.colourSlack : 1.0)) && bad++ < 5)
        ADD_FAILURE() << where(x, y, g, want);
    }
  EXPECT_EQ(bad, 0);
}

struct PlaneConfig
{
  const char* name;
  bool sourceAlpha;
  bool destinationAlpha;
  bool mask; // an extra channel (Mask) on both sides
};

const PlaneConfig kPlanes[] = {
  {"AlphaToAlpha", true, true, false},
  {"AlphaOverBackground", true, false, false},
  {"OpaqueToAlpha", false, true, false},
  {"WithMask", true, true, true},
};

template<class E>
void checkPlane(Sampling s, const DAffineTransform& t, const PlaneConfig& cfg)
{
  ChannelSet set = ChannelSets::RGBModel;
  if (cfg.mask)
    set = set.with(ChannelIds::Mask);
  PixelPlane src(cfg.sourceAlpha ? set.with(ChannelIds::Alpha) : set, codeOf<E>(), QSize(kSrcW, kSrcH));
  PixelPlane dst(cfg.destinationAlpha ? set.with(ChannelIds::Alpha) : set, codeOf<E>(), QSize(kDstW, kDstH));
  const ChannelId ids[4] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Mask};
  const int channels = cfg.mask ? 4 : 3;
  Image img;
  img.w = kSrcW, img.h = kSrcH, img.full = fullOf<E>();
  const E marker = fromUnit<E>(0.3), alphaMarker = fromUnit<E>(0.7);
  for (int k = 0; k < channels; ++k) {
    const std::vector<E> v = testImage<E>(kSrcW, kSrcH, 100u + k, 0.2 + 0.25 * k);
    writeChannel(*src.writableChannel(ids[k]), v);
    dst.writableChannel(ids[k])->fill(Rect(0, 0, kDstW, kDstH), &marker);
    // Only the bicubic sampling draws channels beyond the colour ones.
    if (k < 3 || s == Sampling::Bicubic)
      img.channels.emplace_back(v.begin(), v.end());
  }
  if (cfg.sourceAlpha) {
    const std::vector<E> a = testAlpha<E>(kSrcW, kSrcH, 7);
    writeChannel(*src.writableChannel(ChannelIds::Alpha), a);
    img.alpha.assign(a.begin(), a.end());
  }
  if (cfg.destinationAlpha)
    dst.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, kDstW, kDstH), &alphaMarker);
  EXPECT_TRUE(drawB<E>(s, src, dst, kRect, t, nullptr));

  const std::vector<double> background(img.channels.size(), fullOf<E>());
  const Oracle oracle(img, t, s, true, cfg.destinationAlpha, background);
  std::vector<std::vector<E>> got;
  for (int k = 0; k < channels; ++k)
    got.push_back(readChannel<E>(*dst.channel(ids[k])));
  const std::vector<E> gotAlpha =
    cfg.destinationAlpha ? readChannel<E>(*dst.channel(ChannelIds::Alpha)) : std::vector<E>();
  const bool clampFloat = s == Sampling::Bicubic;
  const double tol = tolerance<E>(s);
  int bad = 0;
  auto check = [&](int x, int y, double g, double want, const char* what, double slack) {
    if (!(std::fabs(g - want) <= tol * slack) && bad++ < 5)
      ADD_FAILURE() << what << " " << where(x, y, g, want) << " slack " << slack;
  };
  for (int y = 0; y < kDstH; ++y)
    for (int x = 0; x < kDstW; ++x) {
      const std::size_t n = std::size_t(y) * kDstW + x;
      const bool inside = kRect.contains(x, y);
      const Expected e = inside ? oracle.at(x, y) : Expected();
      double alphaWant = double(alphaMarker);
      if (inside)
        alphaWant = e.written ? stored<E>(e.alpha, clampFloat) : 0.0;
      if (cfg.destinationAlpha)
        check(x, y, double(gotAlpha[n]), alphaWant, "alpha", e.alphaSlack);
      // A pixel whose alpha ends at 0 shows no colour.
      if (cfg.destinationAlpha && e.written && alphaWant < 1e-3 * fullOf<E>())
        continue;
      for (int k = 0; k < channels; ++k) {
        double want = double(marker);
        if (inside && k < int(img.channels.size()))
          want = e.written ? stored<E>(e.colour[std::size_t(k)], clampFloat)
                           : (cfg.destinationAlpha ? double(marker) : fullOf<E>());
        check(x, y, double(got[std::size_t(k)][n]), want, "colour", e.colourSlack);
      }
    }
  EXPECT_EQ(bad, 0);
}

class RenderOracle : public testing::TestWithParam<std::tuple<Sampling, Geometry>>
{
};

TEST_P(RenderOracle, ChannelEveryElementType)
{
  const auto& [s, g] = GetParam();
  SCOPED_TRACE("u8");
  checkChannel<std::uint8_t>(s, g.t);
  SCOPED_TRACE("u16");
  checkChannel<std::uint16_t>(s, g.t);
  SCOPED_TRACE("f32");
  checkChannel<float>(s, g.t);
}

TEST_P(RenderOracle, PlaneEveryElementType)
{
  const auto& [s, g] = GetParam();
  for (const PlaneConfig& cfg : kPlanes) {
    SCOPED_TRACE(cfg.name);
    {
      SCOPED_TRACE("u8");
      checkPlane<std::uint8_t>(s, g.t, cfg);
    }
    {
      SCOPED_TRACE("u16");
      checkPlane<std::uint16_t>(s, g.t, cfg);
    }
    {
      SCOPED_TRACE("f32");
      checkPlane<float>(s, g.t, cfg);
    }
  }
}

using OracleParam = std::tuple<Sampling, Geometry>;

std::string oracleName(const testing::TestParamInfo<OracleParam>& info)
{
  const char* names[] = {"Nearest", "Bilinear", "Bicubic"};
  return std::string(names[int(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(LayerRender, RenderOracle,
                         testing::Combine(testing::Values(Sampling::Nearest, Sampling::Bilinear, Sampling::Bicubic),
                                          testing::ValuesIn(kGeometries)),
                         oracleName);

} // namespace

}  // namespace file_LayerRenderOracleTest
