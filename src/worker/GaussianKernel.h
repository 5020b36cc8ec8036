#pragma once

#include <vector>

namespace Orbel {

// Fills kernel with a normalised Gaussian of odd length: about 6 sigma + 1
// taps (at least 3), at most maxLength rounded up to odd. Single precision
// throughout; sigma 0 gives 0, 1, 0.
void makeGaussianKernel(std::vector<float>& kernel, int maxLength, float sigma);

} // namespace Orbel
