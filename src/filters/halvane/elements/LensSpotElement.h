#pragma once
// Element kind 11 (LensSpot, "Light Spots"): seeded discs and octagons
// scattered along the light line, with a bright rim and a soft outer edge
// whose hue may turn toward the rim. Also the random colour draw the lens
// kinds 11 to 13 share.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "worker/DAffineTransform.h"

#include <QVariantMap>

#include <emmintrin.h>

#include <cstdint>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// A draw u of the generator as 0..1 and as -1..1, single precision.
inline float RngUnit(int u) { return static_cast<float>(u) / 32767.0f; }
inline float RngSigned(int u) { return static_cast<float>(u + u) / 32767.0f - 1.0f; }

struct LensColour {
  float hue;        // radians 0..2 pi, or -2 for a grey
  float saturation; // 0..0.5
  float intensity;  // 0.5..1
};

// Red, green and blue 0..1 to a hue (-2 when they are equal), a saturation
// folded at 0.5 and an intensity raised below 0.5.
LensColour LensColourOfRgb(float R, float G, float B);

// Three draws (red, green, blue) through LensColourOfRgb.
LensColour DrawLensColour(ElementRng& rng);

// The distance from the centre to the octagon of circumradius r whose
// corners point at rot + z pi / 4, along the direction of q.
float LensOctagonRadius(Orbel::Detail::PointT<float> q, float rot, float r);

// A spot's value at distance d from its centre with the shape radius rr (r
// for a disc): body, dip, rim and the outer edge that ends on the circle of
// radius 2r; below 0 where nothing is drawn.
float LensSpotValue(float d, float rr, float r, float E, float E1);
// LensSpotValue of four distances and shape radii, the same steps.
__m128 LensSpotValue4(__m128 d, __m128 rr, float r, float E, float E1);

// LensOctagonRadius without the arctangent, for the pixel loop: the cosine
// of a point's angle from the middle of its octagon side is its dot
// product with the nearest of the eight middle directions over its
// distance. Within a few ulps (relative) of LensOctagonRadius.
struct LensOctagon {
  explicit LensOctagon(float rot);
  // The radius at local point q, d = |q| (r at the centre, where the
  // direction is undefined and the spot's value does not depend on it).
  float radius(Orbel::Detail::PointT<float> q, float d, float r) const {
    float best = q.x * midX[0] + q.y * midY[0];
    for (int k = 1; k < 8; ++k) {
      const float dot = q.x * midX[k] + q.y * midY[k];
      best = dot > best ? dot : best;
    }
    if (!(best > 0.0f))
      return r;
    return kCosEighth * r * (d / best);
  }
  // radius for four points (u, v) at distances d, the same steps.
  __m128 radius4(__m128 u, __m128 v, __m128 d, __m128 r) const {
    __m128 best = _mm_add_ps(_mm_mul_ps(u, _mm_set1_ps(midX[0])), _mm_mul_ps(v, _mm_set1_ps(midY[0])));
    for (int k = 1; k < 8; ++k) {
      const __m128 dot = _mm_add_ps(_mm_mul_ps(u, _mm_set1_ps(midX[k])), _mm_mul_ps(v, _mm_set1_ps(midY[k])));
      best = _mm_max_ps(dot, best); // dot > best ? dot : best
    }
    const __m128 positive = _mm_cmpgt_ps(best, _mm_setzero_ps());
    const __m128 rr = _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(kCosEighth), r), _mm_div_ps(d, best));
    return _mm_or_ps(_mm_and_ps(positive, rr), _mm_andnot_ps(positive, r));
  }

  static constexpr float kCosEighth = 0.9238795325112867f;
  float midX[8];
  float midY[8];
};

struct s_prepareLensSpot : s_prepareData {
  explicit s_prepareLensSpot(int n)
      : radius(static_cast<size_t>(n)), strength(static_cast<size_t>(n)), hue(static_cast<size_t>(n)),
        saturation(static_cast<size_t>(n)), intensity(static_cast<size_t>(n)),
        octagonal(static_cast<size_t>(n)), toLocal(static_cast<size_t>(n)) {}
  float rotation = 0.0f; // turn of the octagons, radians
  std::vector<float> radius;
  std::vector<float> strength; // factor on the blend intensity
  std::vector<float> hue;
  std::vector<float> saturation;
  std::vector<float> intensity;
  std::vector<uint8_t> octagonal;
  std::vector<DAffineTransform> toLocal; // image pixels to the spot's frame
};

// "Spot Count" as preparation and render use it: 0 below 1, at most 30.
int LensSpotCount(const QVariantMap& params);

s_prepareData* PrepareLensSpot(const ElementFrame* frame, const QVariantMap* params);
bool RenderLensSpot(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);

// The image-to-local transform of an item of a lens kind centred on the
// light line at `along` (0 the focus, 1 the light), placed as the frame's
// own with the angle and y scale given.
DAffineTransform LensItemToLocal(const ElementFrame& frame, double along, double angle, double scaleY);

} // namespace Orbel::Document::Filters::ns_Halvane
