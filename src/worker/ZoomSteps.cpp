#include "worker/ZoomSteps.h"

#include <algorithm>

namespace Orbel {

namespace {
constexpr int kOne = 9; // index of the factor 1
constexpr double kLowerSections = 18; // nine sections of 1/18 below 1
constexpr double kUpperSections = 28; // fourteen sections of 1/28 above 1
} // namespace

double ZoomSteps::next(double z)
{
  for (double step : kSteps) {
    if (step > z + 0.001)
      return step;
  }
  return maximum();
}

double ZoomSteps::previous(double z)
{
  for (int i = kCount - 1; i >= 0; --i) {
    if (kSteps[i] < z - 0.001)
      return kSteps[i];
  }
  return minimum();
}

double ZoomSteps::toSliderPosition(double z)
{
  if (!(z > minimum())) // NaN too
    return 0.0;
  if (z >= maximum())
    return 1.0;
  if (z == 1.0)
    return 0.5;
  if (z < 1.0) {
    int j = 0;
    while (j < kOne - 1 && !(z < kSteps[j + 1]))
      ++j;
    return (j + (z - kSteps[j]) / (kSteps[j + 1] - kSteps[j])) / kLowerSections;
  }
  int j = kOne;
  while (j < kCount - 2 && !(z <= kSteps[j + 1]))
    ++j;
  return 0.5 + (j - kOne + (z - kSteps[j]) / (kSteps[j + 1] - kSteps[j])) / kUpperSections;
}

double ZoomSteps::fromSliderPosition(double p)
{
  if (!(p > 0.0))
    return minimum();
  if (p >= 1.0)
    return maximum();
  if (p == 0.5)
    return 1.0;
  if (p < 0.5) {
    const double s = kLowerSections * p;
    const int j = std::min(int(s), kOne - 1);
    return kSteps[j] + (s - j) * (kSteps[j + 1] - kSteps[j]);
  }
  const double s = kUpperSections * (p - 0.5);
  const int j = kOne + std::min(int(s), kCount - 2 - kOne);
  return kSteps[j] + (s - (j - kOne)) * (kSteps[j + 1] - kSteps[j]);
}

} // namespace Orbel
