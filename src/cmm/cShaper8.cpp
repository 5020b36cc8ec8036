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
  s->tables_.resize(tables * kEntries);
  for (size_t t = 0; t < tables; ++t) {
    uint8_t* table = s->tables_.data() + t * kEntries;
    for (int32_t y = 0; y <= 65536; ++y) {
      uint32_t n = uint32_t(NarrowShaper8(y));
      if (outputCurves)
        n = EvalCurve16(shaper.curveParams, uint16_t(n), shaper.curves[t].data());
      table[y] = uint8_t((n + 127) / 257);
    }
  }
  for (int k = 0; k < 3; ++k)
    s->output_[k] = s->tables_.data() + distinct[k] * kEntries;
  s->MarkNearCells(xform, tables, distinct);
  s->link_ = std::move(link);
  return s;
}

void cShaper8::MarkNearCells(const cXForm& xform, size_t tables, const size_t distinct[3])
{
  const cShaperMatrix& shaper = xform.joinedShaper;
  const bool inputCurves = (shaper.flags & cShaperMatrix::ShaperInputCurves) != 0;
  const bool matrix = (shaper.flags & cShaperMatrix::ShaperMatrix) != 0;
  const bool outputCurves = (shaper.flags & cShaperMatrix::ShaperCurves) != 0;
  const int32_t domain = xform.linkLut.gridParams.domain;
  const int32_t nodes = domain + 1;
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
    for (int c = 0; c < 256; ++c) {
      const uint32_t w = uint32_t(c * 257);
      const uint32_t at = linkCurves ? EvalCurve16(lut.inputCurveParams, uint16_t(w), linkCurve) : w;
      const FixedDetail::AxisPosition pos = FixedDetail::PositionOnAxis(at, domain);
      cells_[j][c] = pos.cell * (j == 0 ? nodes * nodes : j == 1 ? nodes : 1);
      Span& span = spans[size_t(j * nodes + pos.cell)];
      const uint32_t a0 = place(pos.cell), a1 = place(std::min(pos.cell + 1, domain));
      const double y0 = inputStage(j, input(a0)), y1 = inputStage(j, input(a1)), y = inputStage(j, w);
      const double line = a1 == a0 ? y0 : y0 + (y1 - y0) * (double(at) - a0) / (double(a1) - a0);
      span.low = std::min({span.low, y0, y1, y});
      span.high = std::max({span.high, y0, y1, y});
      span.bend = std::max(span.bend, std::abs(y - line));
    }
  }

  // The output curves in 16-bit codes over the narrowed products.
  std::vector<uint16_t> curves(tables * 65537);
  for (size_t t = 0; t < tables; ++t)
    for (int32_t y = 0; y <= 65536; ++y) {
      const uint16_t n = uint16_t(NarrowShaper8(y));
      curves[t * 65537 + size_t(y)] = outputCurves ? EvalCurve16(shaper.curveParams, n, shaper.curves[t].data()) : n;
    }

  // A cell is near when, for every output, the products stay within the
  // output tables' range over the whole cell (or outside it throughout),
  // and the output curve's bend from its chord across that range plus its
  // steepest slope times the inputs' bend keep the grid's value within 200
  // of the 257 16-bit steps of an 8-bit code from the shaper's: less than
  // a code apart, the two round at most one code apart. The rest is left
  // for the 16-bit roundings of the nodes and the interpolation.
  constexpr double kAllowed = 200;
  // Each input's share of each output's range and bend, per cell.
  std::vector<double> shares(size_t(3 * 3 * 3 * nodes));
  const auto share = [&](int k, int j, int part, int32_t c) -> double& {
    return shares[size_t(((k * 3 + j) * 3 + part) * nodes + c)];
  };
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j) {
      const double m = (matrix ? shaper.matrix[k][j] : (k == j ? 65536 : 0)) / 65536.0;
      for (int32_t c = 0; c < nodes; ++c) {
        const Span& span = spans[size_t(j * nodes + c)];
        share(k, j, 0, c) = std::min(m * span.low, m * span.high);
        share(k, j, 1, c) = std::max(m * span.low, m * span.high);
        share(k, j, 2, c) = std::abs(m) * span.bend;
      }
    }
  near_.assign(size_t(nodes * nodes * nodes + 7) / 8, 0);
  for (int32_t c0 = 0; c0 < nodes; ++c0)
    for (int32_t c1 = 0; c1 < nodes; ++c1)
      for (int32_t c2 = 0; c2 < nodes; ++c2) {
        // The white node may have been set to the output's white.
        bool near = !(c0 >= domain - 1 && c1 >= domain - 1 && c2 >= domain - 1);
        for (int k = 0; k < 3 && near; ++k) {
          const double low = share(k, 0, 0, c0) + share(k, 1, 0, c1) + share(k, 2, 0, c2);
          const double high = share(k, 0, 1, c0) + share(k, 1, 1, c1) + share(k, 2, 1, c2);
          const double bend = share(k, 0, 2, c0) + share(k, 1, 2, c1) + share(k, 2, 2, c2);
          // An output clipped over the whole cell is one value at every
          // node and pixel.
          if (high <= -1 || low >= 65537)
            continue;
          if (low < 0 || high > 65536) {
            near = false;
            break;
          }
          // The curve at up to 33 evenly spaced products from low to high.
          const uint16_t* curve = curves.data() + distinct[k] * 65537;
          const int32_t first = int32_t(low), last = int32_t(high);
          const int32_t span = last - first;
          const int32_t step = std::max(1, span / 32);
          const double y0 = curve[first], y1 = curve[last];
          const double rise = span > 0 ? (y1 - y0) / span : 0.0;
          double worst = 0, steepest = 0, previous = y0;
          for (int32_t x = first + step, at = first; at < last && worst + steepest * bend <= kAllowed; at = x, x += step) {
            x = std::min(x, last);
            const double y = curve[x];
            worst = std::max(worst, std::abs(y - (y0 + rise * (x - first))));
            steepest = std::max(steepest, std::abs(y - previous) / (x - at));
            previous = y;
          }
          if (span == 0 && last < 65536)
            steepest = std::abs(double(curve[last + 1]) - y0);
          near = worst + steepest * bend <= kAllowed;
        }
        const int32_t cell = (c0 * nodes + c1) * nodes + c2;
        if (near)
          near_[size_t(cell >> 3)] |= uint8_t(1u << (cell & 7));
      }
}

void cShaper8::evaluateShaper(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const
{
  evaluate(r, g, b, out);
}

} // namespace Orbel::CMM
