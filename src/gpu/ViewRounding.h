#pragma once
// Rounding of mapped view coordinates to whole pixels, shared by the view's
// sources, items and decorations.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

// Truncated toward zero, saturated to the int range (NaN gives 0): a view
// far out at a high zoom leaves that range.
inline int toInt(double v)
{
  if (std::isnan(v))
    return 0;
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The nearest int, halves away from zero, saturated as toInt.
inline int roundHalfAway(double v)
{
  return toInt(v < 0 ? v - 0.5 : v + 0.5);
}

} // namespace Orbel::GPU
