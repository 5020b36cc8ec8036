#pragma once
// A second reading of the separable blend modes: pixman's PDF operators
// (PIXMAN_OP_MULTIPLY, PIXMAN_OP_DARKEN, ...), which composite
// premultiplied pixels by the W3C compositing formula. Test-only: pixman
// never reaches the worker's link line.
//
// A pixel's base is the premultiplied backdrop (X1 x A1, A1), its blend the
// premultiplied source (X2 x A2', A2'), composited with the operator and no
// mask; the result colour divided by the result alpha is the unpremultiplied
// colour our operations store.

#include <pixman.h>

#include <cstdint>
#include <vector>

namespace BlendOracle {

// One pixel as unit values; a2p is the blend alpha times the opacity.
struct UnitPixel
{
  float x1, a1, x2, a2p;
};

// Every pixel through PIXMAN_rgba_float images: the result colour over the
// result alpha, or x1 where that alpha is 0 (nothing covers the pixel, so
// the base colour stays).
std::vector<float> compositeFloat(pixman_op_t op, const std::vector<UnitPixel>& pixels);

// Opaque 8-bit pixels (both alphas 255) through a8r8g8b8 images: the base
// colours x1 under the blend colours x2; the results are opaque, so their
// colour needs no division.
std::vector<std::uint8_t> compositeOpaque8(pixman_op_t op, const std::vector<std::uint8_t>& x1,
                                           const std::vector<std::uint8_t>& x2);

} // namespace BlendOracle
