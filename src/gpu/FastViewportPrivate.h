#pragma once
// Rounding and widening that the fast viewport's files share. Included by the
// viewport's implementation only.

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

namespace {

// Truncated toward zero, saturated to the int range (NaN gives 0): a view
// far out at a high zoom leaves that range.
inline int toInt(double v)
{
  if (std::isnan(v))
    return 0;
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

inline int roundHalfAway(double v)
{
  return toInt(v < 0 ? v - 0.5 : v + 0.5);
}

// A degenerate axis of a view rectangle is widened, so it never has no area.
constexpr double kWiden = double(9.999999747378752e-6f);

} // namespace

} // namespace Orbel::GPU
