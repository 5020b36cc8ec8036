#pragma once
// The oracle of the 8-bit normal blend routes that keep the float steps'
// values: the 16 values blendOverGroup stores for a group (the top alpha a2
// at opacity 1, a2 times the opacity otherwise), and the opacities besides 1
// and 0.5 the routes are checked at, the smallest one they take among them.

#include "datastorage/simd/BlendFnsT.h"

#include <cstdint>

namespace ByteOverSupport {

inline constexpr float kOtherOpacities[] = {0.7f, 0.3f, 0.999f, 0.001f, 1.0f / 65536.0f, 0.8431373f};

inline void floatSteps(float opacity, const std::uint8_t* x1, const std::uint8_t* a1, const std::uint8_t* x2,
                       const std::uint8_t* a2, std::uint8_t* out)
{
  using namespace Orbel::DataStorage;
  using namespace Orbel::DataStorage::Simd;
  constexpr ElementType U8 = ElementTypes::UInt8;
  const VF p = splat(opacity);
  const V8 want = opacity == 1.0f
                      ? blendOverGroup<TopAlpha::Plane, Mem<false>, U8, U8, U8, U8>(p, x1, a1, x2, a2)
                      : blendOverGroup<TopAlpha::PlaneTimesOpacity, Mem<false>, U8, U8, U8, U8>(p, x1, a1, x2, a2);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), want.v);
}

} // namespace ByteOverSupport
