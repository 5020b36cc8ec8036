#pragma once
// A recursive (infinite impulse response) Gaussian blur of 8-bit,
// one-channel buffers: Young and van Vliet's third-order filter, run
// forward and backward along every row, then every column. Its cost does
// not depend on sigma.

#include <cstdint>

namespace Orbel::GPU {

// Blurs width x height bytes with a Gaussian of standard deviation sigma;
// destination may be source. work holds width x height floats (allocated
// here when null). Meant for width and height of at least 4 and sigma of
// at least 0.5.
void recursiveGaussianBlur8(int width, int height, const uint8_t* source, int sourceStride, uint8_t* destination,
                            int destinationStride, double sigma, float* work = nullptr);

} // namespace Orbel::GPU
