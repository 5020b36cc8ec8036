#pragma once
// The pixel walk of the lens kinds, whose every pixel may take its own
// colour: rows top to bottom, each left to right. Where the transform is
// affine and SSE2 is not switched off, four pixels of a row are mapped,
// shaded and blended together; otherwise each pixel alone. Both give every
// pixel the bits of its own blend call after its colour was set.

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <emmintrin.h>

namespace Orbel::Document::Filters::ns_Halvane {

// shade(q, x, rgb) takes a pixel's local point and returns whether it is
// lit, with the intensity x and the colour rgb; shade4(u, v, x, rgb) does the
// same with the same operations for four points, returning the lit lanes as
// a mask. Only pixels with q.x^2 + q.y^2 < limit2 are shaded (shade makes
// its own test too). True when a pixel was blended.
template <class Shade, class Shade4>
bool LensWalk(const Orbel::Detail::RectT<int>& tileRect, ElementRenderContext* ctx, const DAffineTransform& T,
              float limit2, Shade shade, Shade4 shade4) {
  return WithBlend(ctx->frame->blendFn, [&](auto blend) {
    bool drew = false;
    if (!T.isAffine() || DataStorage::cpuSimdLevel() == 0) {
      for (int y = tileRect.top; y < tileRect.bottom; ++y)
        for (int x = tileRect.left; x < tileRect.right; ++x) {
          float value;
          if (!shade(LocalPoint(T, x, y), value, ctx->baseColour))
            continue;
          blend(ctx, (y - tileRect.top) * kElementTileSize + (x - tileRect.left), true, value);
          drew = true;
        }
      return drew;
    }
    LocalPoints4 points(T);
    const __m128 limit = _mm_set1_ps(limit2);
    const __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
    // A row's groups are shaded first and then blended, so that the
    // groups' long chains of divisions, roots and colour polynomials
    // overlap instead of waiting on each group's blend.
    constexpr int kGroups = kElementTileSize / 4 + 1;
    __m128 values[kGroups], colours[kGroups][3], lits[kGroups];
    int starts[kGroups];
    for (int y = tileRect.top; y < tileRect.bottom; ++y) {
      points.startRow(y);
      const int row = (y - tileRect.top) * kElementTileSize - tileRect.left;
      int groups = 0;
      for (int x = tileRect.left; x < tileRect.right; x += 4) {
        __m128 u, v;
        points.map(x, u, v);
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v));
        // Lanes past the tile rectangle's right edge take no part.
        const __m128 inRect =
            _mm_castsi128_ps(_mm_cmplt_epi32(lane, _mm_set1_epi32(tileRect.right - x)));
        const __m128 near = _mm_and_ps(_mm_cmplt_ps(d2, limit), inRect);
        if (_mm_movemask_ps(near) == 0)
          continue;
        const __m128 lit = _mm_and_ps(near, shade4(u, v, values[groups], colours[groups]));
        if (_mm_movemask_ps(lit) == 0)
          continue;
        lits[groups] = lit;
        starts[groups++] = x;
      }
      for (int g = 0; g < groups; ++g)
        blend.colourLanes(ctx, row + starts[g], values[g], colours[g], lits[g]);
      if (groups != 0)
        drew = true;
    }
    return drew;
  });
}

// Four lanes of one colour.
inline void LensFixedColour4(const float rgb[3], __m128 out[3]) {
  for (int c = 0; c < 3; ++c)
    out[c] = _mm_set1_ps(rgb[c]);
}

} // namespace Orbel::Document::Filters::ns_Halvane
