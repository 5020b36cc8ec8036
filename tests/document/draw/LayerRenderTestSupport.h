#pragma once
// Shared steps of the layer render kernel tests: channels filled from and
// read into plain vectors, seeded test images with flat and noisy areas, the
// kernels by element type and sampling, and a per-pixel double-precision
// oracle of each sampling written from its definition (whole-source block
// grid, no tiles, no shortcuts).

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "document/draw/LayerRenderKernels.h"
#include "worker/DAffineTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace LayerRenderTest {

using namespace Orbel;
using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

enum class Sampling
{
  Nearest = 0,
  Bilinear = 1,
  Bicubic = 2
};

template<class E>
constexpr double fullOf()
{
  return std::is_same_v<E, float> ? 1.0 : double(std::numeric_limits<E>::max());
}

template<class E>
constexpr ElementType codeOf()
{
  return std::is_same_v<E, std::uint8_t>    ? ElementTypes::UInt8
         : std::is_same_v<E, std::uint16_t> ? ElementTypes::UInt16
                                            : ElementTypes::Float32;
}

template<class E>
void writeChannel(DataChannel& c, const std::vector<E>& v)
{
  for (int n = 0; n < c.tileCount(); ++n) {
    const Rect r = c.tileValidRect(n);
    DataChannel::TileReadWrite w(&c, n);
    E* d = reinterpret_cast<E*>(w.data());
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        d[(y & 63) * 64 + (x & 63)] = v[std::size_t(y) * c.width() + x];
  }
}

template<class E>
std::vector<E> readChannel(const DataChannel& c)
{
  std::vector<E> v(std::size_t(c.width()) * c.height());
  if (!v.empty())
    getData(c, Rect(0, 0, c.width(), c.height()), v.data(), std::uint32_t(c.width() * sizeof(E)));
  return v;
}

// A test value in the element's range: flat over the left quarter and a
// band of rows, noisy elsewhere.
template<class E>
std::vector<E> testImage(int w, int h, std::uint32_t seed, double flat)
{
  std::vector<E> v(std::size_t(w) * h);
  std::uint32_t s = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 1664525u + 1013904223u;
      double f = double(s >> 8) / double(1u << 24);
      if (x < w / 4 || (y >= h / 2 && y < h / 2 + 20))
        f = flat;
      v[std::size_t(y) * w + x] = std::is_same_v<E, float> ? E(f) : E(std::lround(f * fullOf<E>()));
    }
  return v;
}

// Source alpha with a transparent band, an opaque band, a half band and
// noise (no weights so small that float and double could disagree on the
// skip).
template<class E>
std::vector<E> testAlpha(int w, int h, std::uint32_t seed)
{
  std::vector<E> v(std::size_t(w) * h);
  std::uint32_t s = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 1664525u + 1013904223u;
      double f = 0.1 + 0.9 * double(s >> 8) / double(1u << 24);
      if (y < h / 5)
        f = 0;
      else if (y < 2 * h / 5)
        f = 1;
      else if (y < 3 * h / 5 && x < w / 2)
        f = 128.0 / 255.0;
      v[std::size_t(y) * w + x] = std::is_same_v<E, float> ? E(f) : E(std::lround(f * fullOf<E>()));
    }
  return v;
}

template<class E>
bool renderA(Sampling s, const DataChannel& src, DataChannel& dst, const Rect& bounds, const Rect& rect,
             const DAffineTransform& t, BaseProgressData* progress, E background, bool clamp = true)
{
  using namespace Orbel::Document;
  if constexpr (std::is_same_v<E, std::uint8_t>)
    return s == Sampling::Nearest ? renderLayerToPlane_u8_bit1(src, dst, bounds, rect, t, progress, background)
           : s == Sampling::Bilinear
             ? renderLayerToPlane_u8_bit1bit11(src, dst, bounds, rect, t, progress, background)
             : renderLayerToPlane_u8_generic(src, dst, bounds, rect, t, progress, background, clamp);
  else if constexpr (std::is_same_v<E, std::uint16_t>)
    return s == Sampling::Nearest ? renderLayerToPlane_u16_bit1(src, dst, bounds, rect, t, progress, background)
           : s == Sampling::Bilinear
             ? renderLayerToPlane_u16_bit1bit11(src, dst, bounds, rect, t, progress, background)
             : renderLayerToPlane_u16_generic(src, dst, bounds, rect, t, progress, background, clamp);
  else
    return s == Sampling::Nearest ? renderLayerToPlane_f32_bit1(src, dst, bounds, rect, t, progress, background)
           : s == Sampling::Bilinear
             ? renderLayerToPlane_f32_bit1bit11(src, dst, bounds, rect, t, progress, background)
             : renderLayerToPlane_f32_generic(src, dst, bounds, rect, t, progress, background, clamp);
}

template<class E>
bool drawB(Sampling s, const PixelPlane& src, PixelPlane& dst, const Rect& rect, const DAffineTransform& t,
           BaseProgressData* progress, const E* background = nullptr)
{
  using namespace Orbel::Document;
  if constexpr (std::is_same_v<E, std::uint8_t>)
    return s == Sampling::Nearest    ? drawTransformedPixels_u8_bit1(src, dst, rect, t, progress, background)
           : s == Sampling::Bilinear ? drawTransformedPixels_u8_bit1bit11(src, dst, rect, t, progress, background)
                                     : drawTransformedPixels_u8_generic(src, dst, rect, t, progress, background);
  else if constexpr (std::is_same_v<E, std::uint16_t>)
    return s == Sampling::Nearest    ? drawTransformedPixels_u16_bit1(src, dst, rect, t, progress, background)
           : s == Sampling::Bilinear ? drawTransformedPixels_u16_bit1bit11(src, dst, rect, t, progress, background)
                                     : drawTransformedPixels_u16_generic(src, dst, rect, t, progress, background);
  else
    return s == Sampling::Nearest    ? drawTransformedPixels_f32_bit1(src, dst, rect, t, progress, background)
           : s == Sampling::Bilinear ? drawTransformedPixels_f32_bit1bit11(src, dst, rect, t, progress, background)
                                     : drawTransformedPixels_f32_generic(src, dst, rect, t, progress, background);
}

inline DAffineTransform affine(double m11, double m12, double m21, double m22, double m31, double m32)
{
  DAffineTransform t;
  t.m11 = m11, t.m12 = m12, t.m21 = m21, t.m22 = m22, t.m31 = m31, t.m32 = m32;
  return t;
}

// ---- The oracle -----------------------------------------------------------

// A source image as doubles: n colour channels and an optional alpha (empty
// when the source alpha does not matter), all in element units.
struct Image
{
  int w = 0, h = 0;
  std::vector<std::vector<double>> channels;
  std::vector<double> alpha;
  double full = 255;
};

// One destination pixel: nothing written (the prefill stays), or colours
// and, for a plane drawn with destination alpha, the alpha.
struct Expected
{
  bool written = false;
  std::vector<double> colour;
  double alpha = 0;
  // How much the taps amplify an error of one input (block means are
  // truncated, products rounded): the sum of the tap weights' magnitudes,
  // over the alpha sum for alpha-weighted colours.
  double alphaSlack = 1;
  double colourSlack = 1;
};

inline double cubicK(double d)
{
  d = std::fabs(d);
  if (d <= 1)
    return 1.25 * d * d * d - 2.25 * d * d + 1;
  if (d <= 2)
    return -0.75 * d * d * d + 3.75 * d * d - 6 * d + 3;
  return 0;
}

class Oracle
{
public:
  // background: per channel (family B: used without destination alpha;
  // family A: the one channel's background).
  Oracle(const Image& img, const DAffineTransform& t, Sampling s, bool familyB, bool destinationAlpha,
         std::vector<double> background)
    : m_img(img), m_t(t), m_s(s), m_b(familyB), m_destAlpha(destinationAlpha), m_bg(std::move(background))
  {
    const bool affineScale = std::fabs(t.m13) <= double(1e-6f) && std::fabs(t.m23) <= double(1e-6f);
    m_affineScale = affineScale;
    if (affineScale && s != Sampling::Nearest) {
      const DAffineTransform inv = t.inverted();
      const auto o = inv.map(0, 0), x = inv.map(1, 0), y = inv.map(0, 1);
      const double sx = std::hypot(x.x - o.x, x.y - o.y), sy = std::hypot(y.x - o.x, y.y - o.y);
      m_fw = std::fabs(sx) <= double(1e-6f) ? 1 : 1 / sx;
      m_fh = std::fabs(sy) <= double(1e-6f) ? 1 : 1 / sy;
      m_fx = std::max(1, int(std::trunc(m_fw)));
      m_fy = std::max(1, int(std::trunc(m_fh)));
    }
    reduce();
  }

  int fx() const { return m_fx; }
  int fy() const { return m_fy; }

  Expected at(int x, int y) const { return m_s == Sampling::Nearest ? nearest(x, y) : filtered(x, y); }

private:
  Expected nearest(int x, int y) const
  {
    Expected e;
    const auto p = m_t.map(x + 0.5, y + 0.5);
    const double sx = p.x - 0.5, sy = p.y - 0.5;
    const double c = sx >= 0 ? std::trunc(sx + 0.5) : std::trunc(sx - 0.5);
    const double r = sy >= 0 ? std::trunc(sy + 0.5) : std::trunc(sy - 0.5);
    if (!(c >= 0 && c < m_img.w && r >= 0 && r < m_img.h))
      return e;
    const std::size_t n = std::size_t(r) * m_img.w + std::size_t(c);
    const double a = m_img.alpha.empty() ? m_img.full : m_img.alpha[n];
    if (m_b && a == 0)
      return e;
    e.written = true;
    e.alpha = a;
    for (std::size_t k = 0; k < m_img.channels.size(); ++k) {
      const double v = m_img.channels[k][n];
      if (m_b && !m_destAlpha && a != m_img.full)
        e.colour.push_back(m_img.full == 1.0 ? m_bg[k] * (1 - a) + v * a
                                             : std::floor(((m_img.full - a) * m_bg[k] + a * v) / m_img.full));
      else
        e.colour.push_back(v);
    }
    return e;
  }

  void reduce()
  {
    m_rw = (m_img.w + m_fx - 1) / m_fx;
    m_rh = (m_img.h + m_fy - 1) / m_fy;
    m_red.assign(m_img.channels.size(), std::vector<double>(std::size_t(m_rw) * m_rh, 0.0));
    m_redAlpha.assign(std::size_t(m_rw) * m_rh, 0.0);
    std::vector<double> count(std::size_t(m_rw) * m_rh, 0.0), weight(count.size(), 0.0);
    for (int y = 0; y < m_img.h; ++y)
      for (int x = 0; x < m_img.w; ++x) {
        const std::size_t b = std::size_t(y / m_fy) * m_rw + x / m_fx, n = std::size_t(y) * m_img.w + x;
        const double a = m_img.alpha.empty() ? 1.0 : m_img.alpha[n] / m_img.full;
        count[b] += 1;
        weight[b] += a;
        if (!m_img.alpha.empty())
          m_redAlpha[b] += m_img.alpha[n];
        for (std::size_t k = 0; k < m_red.size(); ++k)
          m_red[k][b] += m_img.channels[k][n] * a;
      }
    for (std::size_t b = 0; b < count.size(); ++b) {
      m_redAlpha[b] /= count[b];
      for (auto& r : m_red)
        r[b] /= weight[b] < 1e-5 ? 1.0 : weight[b];
    }
  }

  static double axis(double p, double f, int size)
  {
    const double lo = p - f / 2, hi = p + f / 2;
    const double o = hi > size ? (hi - size) / f : lo < 0 ? -lo / f : 0;
    return 1 - o >= 0 ? std::min(1.0, 1 - o) : 0;
  }

  Expected filtered(int x, int y) const
  {
    Expected e;
    const auto p = m_t.map(x + 0.5, y + 0.5);
    if (!(p.x <= m_img.w + m_fx && p.y <= m_img.h + m_fy && p.x >= -m_fx && p.y >= -m_fy))
      return e;
    const double u = (p.x - 0.5) / m_fx, v = (p.y - 0.5) / m_fy;
    const int i = int(std::floor(u)), j = int(std::floor(v));
    const double t = u - i, s = v - j;
    if (i < -1 || i > m_rw || j < -1 || j > m_rh)
      return e;
    const bool cubic = m_s == Sampling::Bicubic;
    const int taps = cubic ? 4 : 2, before = cubic ? 1 : 0;
    double wx[4], wy[4];
    for (int k = 0; k < taps; ++k) {
      wx[k] = cubic ? cubicK(t + before - k) : (k ? t : 1 - t);
      wy[k] = cubic ? cubicK(s + before - k) : (k ? s : 1 - s);
    }
    const bool interior =
      i >= before && i < m_rw - (taps - 1 - before) && j >= before && j < m_rh - (taps - 1 - before);
    double c = 1;
    if (!interior) {
      double fw = m_fw, fh = m_fh;
      if (!m_affineScale) {
        const auto px = m_t.map(x + 1.5, y + 0.5), py = m_t.map(x + 0.5, y + 1.5);
        fw = std::min(1.0, std::hypot(px.x - p.x, px.y - p.y));
        fh = std::min(1.0, std::hypot(py.x - p.x, py.y - p.y));
      }
      c = axis(p.x, fw, m_img.w) * axis(p.y, fh, m_img.h);
    }
    std::vector<double> acc(m_red.size(), 0.0);
    double A = 0, magnitude = 0;
    for (int l = 0; l < taps; ++l)
      for (int k = 0; k < taps; ++k) {
        const int cc = std::clamp(i - before + k, 0, m_rw - 1), rr = std::clamp(j - before + l, 0, m_rh - 1);
        const std::size_t b = std::size_t(rr) * m_rw + cc;
        double wt = wx[k] * wy[l];
        if (m_b && !m_img.alpha.empty())
          wt *= m_redAlpha[b] / m_img.full;
        A += wt;
        magnitude += std::fabs(wt);
        for (std::size_t q = 0; q < acc.size(); ++q)
          acc[q] += m_red[q][b] * wt;
      }
    e.alphaSlack = std::max(1.0, magnitude);
    e.colourSlack = e.alphaSlack;
    if (!m_b) {
      e.written = true;
      e.colour.push_back(c * acc[0] + (1 - c) * m_bg[0]);
      return e;
    }
    if (m_img.alpha.empty() && (!cubic || interior))
      A = 1;
    if (A <= 1e-5 || c <= 0)
      return e;
    const double a = cubic ? std::min(1.0, A) * c : c * A;
    e.written = true;
    // The single-precision tap positions put an error of about 1e-5 on each
    // weight, which the quotient by a small alpha sum magnifies.
    e.colourSlack = std::max({1.0, magnitude / A, m_img.alpha.empty() ? 1.0 : 0.05 / A});
    e.alpha = a * m_img.full;
    for (std::size_t q = 0; q < acc.size(); ++q)
      e.colour.push_back(m_destAlpha ? acc[q] / A : acc[q] / A * a + m_bg[q] * (1 - a));
    return e;
  }

  const Image& m_img;
  DAffineTransform m_t;
  Sampling m_s;
  bool m_b;
  bool m_destAlpha;
  std::vector<double> m_bg;
  bool m_affineScale = false;
  double m_fw = 1, m_fh = 1;
  int m_fx = 1, m_fy = 1;
  int m_rw = 0, m_rh = 0;
  std::vector<std::vector<double>> m_red;
  std::vector<double> m_redAlpha;
};

// The stored value an expected result gives: integers rounded and limited
// to the range, floats limited to [0, 1] where the sampling clamps.
template<class E>
double stored(double v, bool clampFloat)
{
  if constexpr (std::is_same_v<E, float>)
    return clampFloat ? std::clamp(v, 0.0, 1.0) : v;
  else
    return std::clamp(std::round(v), 0.0, fullOf<E>());
}

// Tolerance of a comparison with the oracle, in element units: the kernels
// compute in single precision and truncate block means.
template<class E>
double tolerance(Sampling s)
{
  if (s == Sampling::Nearest)
    return std::is_same_v<E, float> ? 1e-6 : 0.0;
  return std::is_same_v<E, float> ? 2e-4 : 1.0;
}

} // namespace LayerRenderTest
