#include "gpu/GaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orbel::GPU {

namespace {

struct Coefficients
{
  double b;  // the input's weight
  double c1, c2, c3;
};

Coefficients coefficientsFor(double sigma)
{
  const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330 : 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
  const double q2 = q * q, q3 = q2 * q;
  const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
  const double b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
  const double b2 = -(1.4281 * q2 + 1.26661 * q3);
  const double b3 = 0.422205 * q3;
  Coefficients c;
  c.c1 = b1 / b0;
  c.c2 = b2 / b0;
  c.c3 = b3 / b0;
  c.b = 1.0 - (c.c1 + c.c2 + c.c3);
  return c;
}

// Filters line[0 .. n) in place; line has room for n + pad values. The line
// is extended by pad copies of its last value, and the recursions start as
// if the end values went on outward, so a constant stays constant.
void filterLine(double* line, int n, int pad, const Coefficients& k)
{
  const int total = n + pad;
  for (int i = n; i < total; ++i)
    line[i] = line[n - 1];
  const double sum = k.c1 + k.c2 + k.c3;
  // Forward.
  double v0 = line[0];
  double v1 = total > 1 ? k.b * line[1] + sum * v0 : 0;
  double v2 = total > 2 ? k.b * line[2] + k.c1 * v1 + (k.c2 + k.c3) * v0 : 0;
  if (total > 1)
    line[1] = v1;
  if (total > 2)
    line[2] = v2;
  for (int i = 3; i < total; ++i) {
    const double v = k.b * line[i] + k.c1 * line[i - 1] + k.c2 * line[i - 2] + k.c3 * line[i - 3];
    line[i] = v;
  }
  // Backward.
  const int last = total - 1;
  if (total > 1)
    line[last - 1] = k.b * line[last - 1] + sum * line[last];
  if (total > 2)
    line[last - 2] = k.b * line[last - 2] + k.c1 * line[last - 1] + (k.c2 + k.c3) * line[last];
  for (int i = last - 3; i >= 0; --i)
    line[i] = k.b * line[i] + k.c1 * line[i + 1] + k.c2 * line[i + 2] + k.c3 * line[i + 3];
}

} // namespace

void recursiveGaussianBlur8(int width, int height, const uint8_t* source, int sourceStride, uint8_t* destination,
                            int destinationStride, double sigma, float* work)
{
  if (width <= 0 || height <= 0)
    return;
  const Coefficients k = coefficientsFor(sigma);
  const double scaled = 3.0 * sigma;
  const int pad = int(scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5));
  std::vector<double> line(size_t(std::max(width, height) + std::max(pad, 0)));
  std::vector<float> own;
  if (!work) {
    own.resize(size_t(width) * size_t(height));
    work = own.data();
  }
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = source + std::ptrdiff_t(y) * sourceStride;
    for (int x = 0; x < width; ++x)
      line[size_t(x)] = row[x];
    filterLine(line.data(), width, pad, k);
    float* out = work + std::ptrdiff_t(y) * width;
    for (int x = 0; x < width; ++x)
      out[x] = float(line[size_t(x)]);
  }
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y)
      line[size_t(y)] = work[std::ptrdiff_t(y) * width + x];
    filterLine(line.data(), height, pad, k);
    for (int y = 0; y < height; ++y) {
      const double v = line[size_t(y)];
      const double r = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
      destination[std::ptrdiff_t(y) * destinationStride + x] = uint8_t(std::clamp(r, 0.0, 255.0));
    }
  }
}

} // namespace Orbel::GPU
