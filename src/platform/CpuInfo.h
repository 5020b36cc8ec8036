#pragma once
// The processor's brand and feature names, read with CPUID.

#include <string>

namespace Orbel::Platform {

// The brand string ("Intel(R) Core(TM) ..."), empty when the processor has none.
std::string cpuBrandString();
// Space-separated names of the features of CPUID leaf 1 ("FPU VME ... SSE2 ..."),
// empty when the leaf can't be read.
std::string cpuFeatureList();

} // namespace Orbel::Platform
