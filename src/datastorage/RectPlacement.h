#pragma once
// Where a rectangle lands when it is moved by an offset, cut to the area
// that exists on both sides: how the plane and pyramid copies place their
// rectangles. Worked out in 64 bits, so far offsets cannot wrap.

#include "worker/RectT.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

struct RectPlacement
{
  Detail::RectT<int> from; // in the rectangle's own coordinates
  Detail::RectT<int> to;   // the same area moved by the offset
  bool isEmpty() const { return to.isEmpty(); }
};

// Any rectangle lies inside it: for a side that is not cut.
constexpr Detail::RectT<int> kEverywhere(INT_MIN, INT_MIN, INT_MAX, INT_MAX);

// The part of r inside fromArea whose move by (dx, dy) lies inside toArea.
inline RectPlacement placeRect(const Detail::RectT<int>& r, std::int64_t dx, std::int64_t dy,
                               const Detail::RectT<int>& fromArea, const Detail::RectT<int>& toArea)
{
  using I = std::int64_t;
  const I left = std::max({I(r.left), I(fromArea.left), I(toArea.left) - dx});
  const I top = std::max({I(r.top), I(fromArea.top), I(toArea.top) - dy});
  const I right = std::min({I(r.right), I(fromArea.right), I(toArea.right) - dx});
  const I bottom = std::min({I(r.bottom), I(fromArea.bottom), I(toArea.bottom) - dy});
  if (left >= right || top >= bottom)
    return RectPlacement{};
  return RectPlacement{Detail::RectT<int>(int(left), int(top), int(right), int(bottom)),
                       Detail::RectT<int>(int(left + dx), int(top + dy), int(right + dx), int(bottom + dy))};
}

} // namespace DataStorage
} // namespace Orbel
