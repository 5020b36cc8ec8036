#pragma once
// The fixed zoom steps of the image views and their mapping onto a zoom
// slider.

namespace Orbel {

class ZoomSteps
{
public:
  static constexpr int kCount = 24;
  // 0.33 and 0.66 as written, not thirds.
  static constexpr double kSteps[kCount] = {0.01, 0.05, 0.1, 0.15, 0.2, 0.25, 0.33, 0.5, 0.66, 1,  1.25, 1.5,
                                            1.75, 2,    3,   4,    5,   6,    8,    10,  12,   16, 32,   64};

  static double minimum() { return kSteps[0]; }
  static double maximum() { return kSteps[kCount - 1]; }

  // The smallest step above z + 0.001; the maximum when there is none.
  static double next(double z);
  // The largest step below z - 0.001; the minimum when there is none.
  static double previous(double z);

  // Slider position 0 to 1: the steps up to 1 fill the lower half in nine
  // equal sections, those above 1 the upper half in fourteen; linear inside a
  // section.
  static double toSliderPosition(double z);
  static double fromSliderPosition(double position);
};

} // namespace Orbel
