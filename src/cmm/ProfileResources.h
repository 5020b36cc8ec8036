#pragma once
// The colour engine's compiled-in resources (":/profile/cmyk.icc").

namespace Orbel::CMM {

// Registers the resource tree once per process; safe from any thread. The
// library is static, so whoever reads a profile resource calls this first:
// naming the tree's init function is also what keeps the linker from
// dropping it.
void InitProfileResources();

} // namespace Orbel::CMM
