#pragma once
// What the fast viewport's files share: the view's rounding and the widening
// of degenerate rectangles. Included by the viewport's implementation only.

#include "gpu/ViewRounding.h"

namespace Orbel::GPU {

namespace {

// A degenerate axis of a view rectangle is widened, so it never has no area.
constexpr double kWiden = double(9.999999747378752e-6f);

} // namespace

} // namespace Orbel::GPU
