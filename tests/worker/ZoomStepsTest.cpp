#include "worker/ZoomSteps.h"

#include <gtest/gtest.h>

#include <random>

namespace file_ZoomStepsTest {

using namespace Orbel;

TEST(ZoomSteps, TableAndLimits)
{
  const double expected[] = {0.01, 0.05, 0.1, 0.15, 0.2, 0.25, 0.33, 0.5, 0.66, 1, 1.25, 1.5,
                             1.75, 2, 3, 4, 5, 6, 8, 10, 12, 16, 32, 64};
  ASSERT_EQ(ZoomSteps::kCount, 24);
  for (int i = 0; i < ZoomSteps::kCount; ++i)
    EXPECT_EQ(ZoomSteps::kSteps[i], expected[i]) << i;
  EXPECT_EQ(ZoomSteps::kSteps[9], 1.0);
  EXPECT_EQ(ZoomSteps::minimum(), 0.01);
  EXPECT_EQ(ZoomSteps::maximum(), 64.0);
}

TEST(ZoomSteps, NextAndPrevious)
{
  struct Row { const char* name; double z; double next; double previous; };
  const Row rows[] = {
      {"just below one", 0.998, 1.0, 0.66},
      {"inside the margin below one", 0.9995, 1.25, 0.66},
      {"one", 1.0, 1.25, 0.66},
      {"inside the margin above one", 1.0005, 1.25, 0.66},
      {"just above one", 1.002, 1.25, 1.0},
      {"the top step", 64.0, 64.0, 32.0},
      {"beyond the top", 100.0, 64.0, 64.0},
      {"the bottom step", 0.01, 0.05, 0.01},
      {"below the bottom", 0.0, 0.01, 0.01},
      {"between steps", 2.5, 3.0, 2.0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ZoomSteps::next(r.z), r.next) << r.name;
    EXPECT_EQ(ZoomSteps::previous(r.z), r.previous) << r.name;
  }
}

TEST(ZoomSteps, SliderPositions)
{
  struct Row { const char* name; double zoom; double position; };
  const Row rows[] = {
      {"bottom", 0.01, 0.0},
      {"below the table", 0.001, 0.0},
      {"one in the middle", 1.0, 0.5},
      {"top", 64.0, 1.0},
      {"above the table", 200.0, 1.0},
      {"half", 0.5, 7.0 / 18},
      {"two", 2.0, 0.5 + 4.0 / 28},
      {"inside a lower section", 0.8, (8 + 0.14 / 0.34) / 18},
      {"inside an upper section", 48.0, 0.5 + 13.5 / 28},
      {"inside the first section", 0.03, 0.5 / 18},
  };
  for (const Row& r : rows) {
    EXPECT_NEAR(ZoomSteps::toSliderPosition(r.zoom), r.position, 1e-12) << r.name;
    if (r.zoom >= 0.01 && r.zoom <= 64.0) {
      EXPECT_NEAR(ZoomSteps::fromSliderPosition(r.position), r.zoom, 1e-12) << r.name;
    }
  }
  EXPECT_EQ(ZoomSteps::fromSliderPosition(7.0 / 18), 0.5);
  EXPECT_EQ(ZoomSteps::fromSliderPosition(-0.5), 0.01);
  EXPECT_EQ(ZoomSteps::fromSliderPosition(1.5), 64.0);
  EXPECT_EQ(ZoomSteps::fromSliderPosition(0.5), 1.0);
}

TEST(ZoomSteps, SliderMappingRoundTrips)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> position(0.0, 1.0);
  double previousZoom = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double p = i / 1000.0;
    const double z = ZoomSteps::fromSliderPosition(p);
    EXPECT_GE(z, previousZoom) << "monotonic at " << p;
    previousZoom = z;
    EXPECT_NEAR(ZoomSteps::toSliderPosition(z), p, 1e-12) << p;
  }
  for (int i = 0; i < 1000; ++i) {
    const double p = position(rng);
    EXPECT_NEAR(ZoomSteps::toSliderPosition(ZoomSteps::fromSliderPosition(p)), p, 1e-12);
  }
}

}  // namespace file_ZoomStepsTest
