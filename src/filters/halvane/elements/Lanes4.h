#pragma once
// Four-lane helpers the element kinds' pixel groups share.

#include <emmintrin.h>

namespace Orbel::Document::Filters::ns_Halvane {

// Where a lane of mask is set a, elsewhere b.
inline __m128 SelectLanes(__m128 mask, __m128 a, __m128 b) {
  return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

} // namespace Orbel::Document::Filters::ns_Halvane
