#pragma once
// The largest plane that is made for drawing. Only damaged or hostile values
// (a resolution, a text box, shape coordinates) ask for more; callers refuse
// them with canHoldPlane() instead of building the channels, which throw
// past what their tile lists can count and may not find the memory below
// that.

#include <cstdint>

namespace Orbel::DataStorage {

constexpr std::int64_t kMaxPlanePixels = std::int64_t(1) << 31;

constexpr bool canHoldPlane(std::int64_t width, std::int64_t height)
{
  return width >= 0 && height >= 0 && (height == 0 || width <= kMaxPlanePixels / height);
}

} // namespace Orbel::DataStorage
