#include "worker/GaussianKernel.h"

#include <cmath>

namespace Orbel {

void makeGaussianKernel(std::vector<float>& kernel, int maxLength, float sigma)
{
  // A length below one would leave no centre tap (or ask for a negative
  // size): one tap is the shortest kernel.
  if (maxLength < 1)
    maxLength = 1;
  const float sixSigma = 6.0f * sigma;
  const float rounded = std::trunc(sixSigma < 0 ? sixSigma - 0.5f : sixSigma + 0.5f);
  int n;
  if (rounded < 3.0f)
    n = 3;
  else if (!(rounded + 1.0f < float(maxLength))) // NaN and huge sigmas too
    n = maxLength;
  else
    n = int(rounded) + 1;
  if (n > maxLength)
    n = maxLength;
  n |= 1;

  kernel.assign(std::size_t(n), 0.0f);
  const int c = n / 2;
  kernel[std::size_t(c)] = 1.0f;
  const float twoSigmaSquared = 2.0f * sigma * sigma;
  for (int i = 1; i <= c; ++i) {
    const float w = std::exp(-float(i * i) / twoSigmaSquared);
    kernel[std::size_t(c - i)] = w;
    kernel[std::size_t(c + i)] = w;
  }
  float sum = 0.0f;
  for (float w : kernel)
    sum += w;
  for (float& w : kernel)
    w /= sum;
}

} // namespace Orbel
