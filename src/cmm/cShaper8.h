#pragma once
// Three 8-bit values through the joined matrix-shaper of an RGB to RGB
// transform whose route is the tetrahedral device link sampled from it: the
// shaper's own integer steps (input curve, 16.16 matrix, narrowing, output
// curve) with the input curve and its products with the matrix in a table of
// 256 entries per input and the output curve in a table of every narrowed
// value. The link's grid follows the shaper only where its curves are
// nearly straight across a grid cell and no output is clipped there; a pixel
// in any other cell (dark outputs on a steep output curve, the gamut's edge)
// goes through the link (cLink8) instead, so every result is within one code
// of the link's. Which cells those are is decided the first time a pixel
// falls in each: a conversion pays only for the cells its pixels touch (a
// tile a few thousand of the grid's 35,937), and each decision depends on
// the cell alone, so no result depends on what was converted before.

#include "cmm/cLink8.h"
#include "cmm/cXForm.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Orbel::CMM {

class cShaper8
{
public:
  // Null unless the transform's route is a tetrahedral grid (with or
  // without input curves) sampled from its joined matrix-shaper.
  static std::unique_ptr<const cShaper8> make(const cXForm& xform);

  // r, g, b to the three outputs in their order in `out` through the
  // shaper; false when the pixel must go through `evaluateFar` instead (its
  // cell goes to the link, or is not decided yet). No branch on the pixel:
  // a caller collects the far pixels and converts them afterwards, so a mix
  // of near and far pixels costs no mispredictions.
  __attribute__((always_inline)) bool evaluate(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const
  {
    const int64_t* pr = products_[0][r];
    const int64_t* pg = products_[1][g];
    const int64_t* pb = products_[2][b];
    // The matrix product rounded to 16.16 and kept to 32 bits as the shaper
    // keeps it, then limited to the range the output tables cover.
    // Written out for each output: a loop here stays a loop.
    out[0] = output_[0][Limit(int32_t((pr[0] + pg[0] + pb[0] + 32768) >> 16))];
    out[1] = output_[1][Limit(int32_t((pr[1] + pg[1] + pb[1] + 32768) >> 16))];
    out[2] = output_[2][Limit(int32_t((pr[2] + pg[2] + pb[2] + 32768) >> 16))];
    const uint32_t cell = cellOf(r, g, b);
    return ((near_[cell >> 3].load(std::memory_order_relaxed) >> (cell & 7)) & 1) != 0;
  }

  // A pixel `evaluate` turned away: through the shaper where its cell turns
  // out to follow the shaper, else through the link.
  void evaluateFar(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const
  {
    if (throughShaper(r, g, b))
      evaluate(r, g, b, out);
    else
      link_->evaluate(r, g, b, out);
  }

  // The shaper's result alone, for the tests: no pixel goes to the link.
  void evaluateShaper(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const;

  // Whether the pixel goes through the shaper (else through the link),
  // deciding its cell if no pixel has yet. Safe on any number of threads.
  bool throughShaper(uint8_t r, uint8_t g, uint8_t b) const
  {
    const uint32_t cell = cellOf(r, g, b);
    const uint8_t bit = uint8_t(1u << (cell & 7));
    if ((decided_[cell >> 3].load(std::memory_order_acquire) & bit) == 0)
      return Decide(cell);
    return (near_[cell >> 3].load(std::memory_order_relaxed) & bit) != 0;
  }

private:
  cShaper8() = default;
  static size_t Limit(int32_t s) { return size_t(s < 0 ? 0 : s > 65536 ? 65536 : s); }
  uint32_t cellOf(uint8_t r, uint8_t g, uint8_t b) const
  {
    return uint32_t(cells_[0][r] + cells_[1][g] + cells_[2][b]);
  }
  // What deciding a cell reads: the inputs' shares of each output's range
  // and bend per cell, and the output curves in 16-bit codes.
  void PrepareCells(const cXForm& xform);
  // Decides the cell, records it and returns whether it is near.
  bool Decide(uint32_t cell) const;
  bool IsNear(int32_t c0, int32_t c1, int32_t c2) const;

  // For each input and value, that input's term of each output's sum.
  int64_t products_[3][256][3];
  // 8-bit result of each output for the product 0 .. 65536 (16.16).
  const uint8_t* output_[3] = {};
  std::unique_ptr<uint8_t[]> tables_;
  // The same curves before the narrowing to 8 bits, for the cell decisions.
  const uint16_t* curve_[3] = {};
  std::unique_ptr<uint16_t[]> curves_;
  // The slopes of each curve's sampled entries (per product), the least and
  // the greatest over every run of 2^level blocks of 16 entries: bounds that
  // settle most cells without sampling the curve.
  struct Slopes
  {
    int32_t blocks = 0;
    double scale = 0; // entries per product
    int32_t segments = 0;
    std::vector<double> least, greatest; // level * blocks + block
  };
  void PrepareSlopes(const cXForm& xform, size_t tables);
  // Whether the cell's output k is decided by the bounds (near or not),
  // else -1.
  int Bounded(int k, int32_t first, int32_t last, double bend, double worstAt, double lastSlope) const;
  std::vector<Slopes> slopes_;
  const Slopes* slopesOf_[3] = {};
  // Each input value's share of its grid cell's number (cells on a node
  // count as the cell above it; the last node is a cell of its own).
  int32_t cells_[3][256];
  int32_t domain_ = 0;
  int32_t nodes_ = 0;
  // Each input's share of each output's range and bend, per cell.
  std::vector<double> shares_;
  // One bit per cell each: set where the grid follows the shaper, and set
  // once the cell is decided (after its near bit).
  std::unique_ptr<std::atomic<uint8_t>[]> near_;
  std::unique_ptr<std::atomic<uint8_t>[]> decided_;
  std::unique_ptr<const cLink8> link_;
};

} // namespace Orbel::CMM
