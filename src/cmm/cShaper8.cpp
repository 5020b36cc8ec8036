#include "cmm/cShaper8.h"

#include "cmm/CreateTransform.h"
#include "cmm/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orbel::CMM {

namespace {

// The shaper's widening of a 16-bit value to 16.16 without an input curve.
int32_t WidenShaper8(int32_t x) { return x + (x + 32767) / 65535; }
// 16.16 back to a 16-bit value, as the shaper narrows (0 .. 65536 here).
int32_t NarrowShaper8(int32_t y) { return y - ((y + 32767) >> 16); }

} // namespace

std::unique_ptr<const cShaper8> cShaper8::make(const cXForm& xform)
{
  const cShaperMatrix& shaper = xform.joinedShaper;
  constexpr int32_t kBothSides = cShaperMatrix::ShaperToPcs | cShaperMatrix::ShaperFromPcs;
  if (!shaper.isUsable() || (shaper.flags & kBothSides) != kBothSides)
    return nullptr;
  // The grid, with or without input curves, must be the one sampled from
  // the shaper, with nothing else between the pixel and the grid.
  const cLUT& lut = xform.linkLut;
  if (!(xform.pixelRoute == &Detail::TetrahedralLinkRoute && lut.flags == cLUT::HasGrid) &&
      !(xform.pixelRoute == &Detail::LinkRoute && lut.flags == (cLUT::HasInputCurves | cLUT::HasGrid)))
    return nullptr;
  std::unique_ptr<const cLink8> link = cLink8::make(xform);
  if (!link)
    return nullptr;

  std::unique_ptr<cShaper8> s(new cShaper8);
  const bool inputCurves = (shaper.flags & cShaperMatrix::ShaperInputCurves) != 0;
  const bool matrix = (shaper.flags & cShaperMatrix::ShaperMatrix) != 0;
  const bool outputCurves = (shaper.flags & cShaperMatrix::ShaperCurves) != 0;
  for (int j = 0; j < 3; ++j)
    for (int c = 0; c < 256; ++c) {
      const uint16_t w = uint16_t(c * 257);
      const int32_t v = inputCurves ? int32_t(EvalCurve16(shaper.inputCurveParams, w, shaper.inputCurves[size_t(j)].data()))
                                    : WidenShaper8(w);
      for (int k = 0; k < 3; ++k) {
        const int64_t m = matrix ? shaper.matrix[k][j] : (k == j ? 65536 : 0);
        s->products_[j][c][k] = m * v;
      }
    }

  // One table per distinct output curve.
  constexpr size_t kEntries = 65537;
  size_t distinct[3] = {0, 1, 2};
  size_t tables = 3;
  if (!outputCurves || (shaper.curves[0] == shaper.curves[1] && shaper.curves[1] == shaper.curves[2])) {
    distinct[1] = distinct[2] = 0;
    tables = 1;
  }
  s->tables_.reset(new uint8_t[tables * kEntries]);
  s->curves_.reset(new uint16_t[tables * kEntries]);
  for (size_t t = 0; t < tables; ++t) {
    uint8_t* table = s->tables_.get() + t * kEntries;
    uint16_t* curve = s->curves_.get() + t * kEntries;
    // The curve of every narrowed value, then spread over the products in
    // place from the top: the narrowing holds 32768 for two products and
    // never raises a value.
    if (outputCurves)
      EvalCurve16All(shaper.curveParams, shaper.curves[t].data(), curve);
    else
      for (uint32_t n = 0; n < 65536; ++n)
        curve[n] = uint16_t(n);
    for (int32_t y = 65536; y >= 0; --y) {
      const uint16_t n = curve[NarrowShaper8(y)];
      curve[y] = n;
      table[y] = uint8_t((n + 127u) / 257u);
    }
  }
  s->PrepareSlopes(xform, tables);
  for (int k = 0; k < 3; ++k) {
    s->output_[k] = s->tables_.get() + distinct[k] * kEntries;
    s->curve_[k] = s->curves_.get() + distinct[k] * kEntries;
    s->slopesOf_[k] = &s->slopes_[distinct[k]];
  }
  s->PrepareCells(xform);
  s->link_ = std::move(link);
  return s;
}

void cShaper8::PrepareCells(const cXForm& xform)
{
  const cShaperMatrix& shaper = xform.joinedShaper;
  const bool inputCurves = (shaper.flags & cShaperMatrix::ShaperInputCurves) != 0;
  const bool matrix = (shaper.flags & cShaperMatrix::ShaperMatrix) != 0;
  const int32_t domain = xform.linkLut.gridParams.domain;
  const int32_t nodes = domain + 1;
  domain_ = domain;
  nodes_ = nodes;
  const auto inputStage = [&](int j, uint32_t w) {
    return double(inputCurves ? int32_t(EvalCurve16(shaper.inputCurveParams, uint16_t(w), shaper.inputCurves[size_t(j)].data()))
                              : WidenShaper8(int32_t(w)));
  };

  // Per input and cell: the range of the input stage over the cell's nodes
  // and 8-bit values, and how far it strays at those values from the
  // straight line between the nodes, which the grid follows. With the
  // link's input curves the cells and that line lie on the curves' scale.
  const cLUT& lut = xform.linkLut;
  const bool linkCurves = (lut.flags & cLUT::HasInputCurves) != 0;
  struct Span
  {
    double low = 1e300, high = -1e300, bend = 0;
  };
  std::vector<Span> spans(size_t(3 * nodes));
  for (int j = 0; j < 3; ++j) {
    const uint16_t* linkCurve = linkCurves ? lut.inputCurves[size_t(j)].table.data() : nullptr;
    // A node's place on the grid's scale and the input value sampled there.
    const auto place = [&](int32_t c) { return uint32_t((int64_t(c) * 65535 + domain / 2) / domain); };
    const auto input = [&](uint32_t at) {
      return linkCurves ? uint32_t(EvalCurveReverse16(lut.inputCurveParams, uint16_t(at), linkCurve)) : at;
    };
    // The input stage at both nodes of the cell last seen: the 8-bit values
    // of a cell come one after the other.
    int32_t cachedCell = -1;
    uint32_t a0 = 0, a1 = 0;
    double y0 = 0, y1 = 0;
    for (int c = 0; c < 256; ++c) {
      const uint32_t w = uint32_t(c * 257);
      const uint32_t at = linkCurves ? EvalCurve16(lut.inputCurveParams, uint16_t(w), linkCurve) : w;
      const FixedDetail::AxisPosition pos = FixedDetail::PositionOnAxis(at, domain);
      cells_[j][c] = pos.cell * (j == 0 ? nodes * nodes : j == 1 ? nodes : 1);
      Span& span = spans[size_t(j * nodes + pos.cell)];
      if (pos.cell != cachedCell) {
        cachedCell = pos.cell;
        a0 = place(pos.cell);
        a1 = place(std::min(pos.cell + 1, domain));
        y0 = inputStage(j, input(a0));
        y1 = inputStage(j, input(a1));
      }
      const double y = inputStage(j, w);
      const double line = a1 == a0 ? y0 : y0 + (y1 - y0) * (double(at) - a0) / (double(a1) - a0);
      span.low = std::min({span.low, y0, y1, y});
      span.high = std::max({span.high, y0, y1, y});
      span.bend = std::max(span.bend, std::abs(y - line));
    }
  }

  shares_.assign(size_t(3 * 3 * 3 * nodes), 0.0);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) {
      const double m = (matrix ? shaper.matrix[k][j] : (k == j ? 65536 : 0)) / 65536.0;
      for (int32_t c = 0; c < nodes; ++c) {
        const Span& span = spans[size_t(j * nodes + c)];
        double* share = &shares_[size_t(((k * 3 + j) * nodes + c) * 3)];
        share[0] = std::min(m * span.low, m * span.high);
        share[1] = std::max(m * span.low, m * span.high);
        share[2] = std::abs(m) * span.bend;
      }
    }
  const size_t bytes = size_t(nodes * nodes * nodes + 7) / 8;
  near_.reset(new std::atomic<uint8_t>[bytes]);
  decided_.reset(new std::atomic<uint8_t>[bytes]);
  for (size_t i = 0; i < bytes; ++i) {
    near_[i].store(0, std::memory_order_relaxed);
    decided_[i].store(0, std::memory_order_relaxed);
  }
}

void cShaper8::PrepareSlopes(const cXForm& xform, size_t tables)
{
  const cShaperMatrix& shaper = xform.joinedShaper;
  const bool outputCurves = (shaper.flags & cShaperMatrix::ShaperCurves) != 0;
  constexpr int32_t kBlock = 16;
  slopes_.assign(tables, Slopes());
  for (size_t t = 0; t < tables; ++t) {
    Slopes& sl = slopes_[t];
    // Without a curve the output is the narrowed product: one straight run.
    const uint16_t line[2] = {0, 65535};
    const uint16_t* entries = outputCurves ? shaper.curves[t].data() : line;
    const int32_t domain = outputCurves ? shaper.curveParams.domain : 1;
    sl.segments = std::max(domain, 1);
    sl.scale = double(domain) / 65535.0;
    sl.blocks = (sl.segments + kBlock - 1) / kBlock;
    int32_t levels = 1;
    while ((1 << levels) < sl.blocks)
      ++levels;
    ++levels;
    sl.least.assign(size_t(levels) * size_t(sl.blocks), 0.0);
    sl.greatest.assign(size_t(levels) * size_t(sl.blocks), 0.0);
    for (int32_t b = 0; b < sl.blocks; ++b) {
      double least = 1e300, greatest = -1e300;
      for (int32_t i = b * kBlock; i < std::min((b + 1) * kBlock, sl.segments); ++i) {
        const double slope = domain > 0 ? (double(entries[i + 1]) - double(entries[i])) * sl.scale : 0.0;
        least = std::min(least, slope);
        greatest = std::max(greatest, slope);
      }
      sl.least[size_t(b)] = least;
      sl.greatest[size_t(b)] = greatest;
    }
    for (int32_t level = 1; level < levels; ++level) {
      const size_t row = size_t(level) * size_t(sl.blocks), below = row - size_t(sl.blocks);
      const int32_t half = 1 << (level - 1);
      for (int32_t b = 0; b < sl.blocks; ++b) {
        const int32_t other = std::min(b + half, sl.blocks - 1);
        sl.least[row + size_t(b)] = std::min(sl.least[below + size_t(b)], sl.least[below + size_t(other)]);
        sl.greatest[row + size_t(b)] = std::max(sl.greatest[below + size_t(b)], sl.greatest[below + size_t(other)]);
      }
    }
  }
}

// The sampled test's two terms bounded from the curve's entries: the curve
// lies within one code of the straight lines between its entries (and one
// product step of them where the narrowing holds a code twice), so over
// the cell's products it strays from its chord by at most a quarter of the
// span times the spread of the entries' slopes, plus twice that distance;
// a full step rises by at most the steepest slope times its length plus
// twice that distance. From below: the test's own value at the middle
// sample, and the steeper of the short last step and the chord. 1 near, 0
// not, -1 when only the samples can tell.
int cShaper8::Bounded(int k, int32_t first, int32_t last, double bend, double worstAt, double lastSlope) const
{
  constexpr double kAllowed = 200;
  const int32_t span = last - first;
  const double chordSlope = std::abs(double(curve_[k][last]) - double(curve_[k][first])) / span;
  if (worstAt + std::max(lastSlope, chordSlope) * bend > kAllowed)
    return 0;
  const Slopes& sl = *slopesOf_[k];
  // The entries' segments under the products, one more on either side for
  // the rounding of the position.
  const int32_t s0 = std::max(0, int32_t(double(first) * sl.scale) - 1);
  const int32_t s1 = std::min(sl.segments - 1, int32_t(double(last) * sl.scale) + 1);
  const int32_t b0 = s0 / 16, b1 = s1 / 16;
  const int32_t level = 31 - __builtin_clz(uint32_t(b1 - b0 + 1));
  const size_t row = size_t(level) * size_t(sl.blocks);
  const double least = std::min(sl.least[row + size_t(b0)], sl.least[row + size_t(b1 - (1 << level) + 1)]);
  const double greatest = std::max(sl.greatest[row + size_t(b0)], sl.greatest[row + size_t(b1 - (1 << level) + 1)]);
  const double steepest = std::max(std::abs(least), std::abs(greatest));
  const double away = 1.0 + steepest;
  const int32_t step = std::max(1, span / 32);
  const double worst = span * (greatest - least) / 4 + 2 * away;
  const double rise = span > step ? steepest + 2 * away / step : 0.0;
  // A hundredth of a step for the roundings of the test's own arithmetic.
  return worst + std::max(rise, lastSlope) * bend <= kAllowed - 0.01 ? 1 : -1;
}

bool cShaper8::Decide(uint32_t cell) const
{
  const int32_t c2 = int32_t(cell) % nodes_;
  const int32_t c1 = int32_t(cell) / nodes_ % nodes_;
  const int32_t c0 = int32_t(cell) / nodes_ / nodes_;
  const bool near = IsNear(c0, c1, c2);
  // Two threads may decide one cell at once: both find the same.
  const uint8_t bit = uint8_t(1u << (cell & 7));
  if (near)
    near_[cell >> 3].fetch_or(bit, std::memory_order_relaxed);
  decided_[cell >> 3].fetch_or(bit, std::memory_order_release);
  return near;
}

// A cell is near when, for every output, the products stay within the
// output tables' range over the whole cell (or outside it throughout), and
// the output curve's bend from its chord across that range plus its
// steepest slope times the inputs' bend keep the grid's value within 200 of
// the 257 16-bit steps of an 8-bit code from the shaper's: less than a code
// apart, the two round at most one code apart. The rest is left for the
// 16-bit roundings of the nodes and the interpolation.
bool cShaper8::IsNear(int32_t c0, int32_t c1, int32_t c2) const
{
  // The white node may have been set to the output's white.
  if (c0 >= domain_ - 1 && c1 >= domain_ - 1 && c2 >= domain_ - 1)
    return false;
  constexpr double kAllowed = 200;
  const int32_t nodes = nodes_;
  for (int k = 0; k < 3; ++k) {
    const double* s0 = &shares_[size_t(((k * 3 + 0) * nodes + c0) * 3)];
    const double* s1 = &shares_[size_t(((k * 3 + 1) * nodes + c1) * 3)];
    const double* s2 = &shares_[size_t(((k * 3 + 2) * nodes + c2) * 3)];
    const double low = s0[0] + s1[0] + s2[0];
    const double high = s0[1] + s1[1] + s2[1];
    const double bend = s0[2] + s1[2] + s2[2];
    // An output clipped over the whole cell is one value at every node and
    // pixel.
    if (high <= -1 || low >= 65537)
      continue;
    if (low < 0 || high > 65536)
      return false;
    // The curve at up to 33 evenly spaced products from low to high: its
    // largest distance from the chord, and its steepest slope between
    // neighbouring samples. All steps but the last have one length, so
    // their steepest slope is their largest rise over that length.
    const uint16_t* curve = curve_[k];
    const int32_t first = int32_t(low), last = int32_t(high);
    const int32_t span = last - first;
    const int32_t step = std::max(1, span / 32);
    const double y0 = curve[first], y1 = curve[last];
    const double rise = span > 0 ? (y1 - y0) / span : 0.0;
    double worst = 0, steepest = 0;
    if (span > 0) {
      // Samples at first + i step for i = 1 .. n, the last one at `last`.
      const int32_t n = (span + step - 1) / step;
      // The middle sample and the last step as the loop below takes them.
      const int32_t middle = first + n / 2 * step;
      const double worstAt = n >= 2 ? std::abs(double(curve[middle]) - (y0 + rise * (middle - first))) : 0.0;
      const int32_t beforeLast = first + (n - 1) * step;
      const double lastSlope = std::abs(y1 - double(curve[beforeLast])) / (last - beforeLast);
      const int bounded = Bounded(k, first, last, bend, worstAt, lastSlope);
      if (bounded == 0)
        return false;
      if (bounded == 1)
        continue;
      int32_t previous = curve[first];
      int32_t largest = 0;
      int32_t x = first;
      for (int32_t i = 1; i < n; ++i) {
        x += step;
        const int32_t y = curve[x];
        worst = std::max(worst, std::abs(double(y) - (y0 + rise * (x - first))));
        largest = std::max(largest, std::abs(y - previous));
        previous = y;
      }
      const double yLast = y1;
      worst = std::max(worst, std::abs(yLast - (y0 + rise * (last - first))));
      if (n > 1)
        steepest = double(largest) / step;
      steepest = std::max(steepest, std::abs(yLast - previous) / (last - x));
    } else if (last < 65536) {
      steepest = std::abs(double(curve[last + 1]) - y0);
    }
    if (!(worst + steepest * bend <= kAllowed))
      return false;
  }
  return true;
}

void cShaper8::evaluateShaper(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const
{
  evaluate(r, g, b, out);
}

} // namespace Orbel::CMM
