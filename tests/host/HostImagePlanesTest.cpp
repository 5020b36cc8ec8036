// Whole planes in and out of the simulator's strips: the same samples as
// the sample-by-sample calls, zero where a strip was never written.

#include "host/HostImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace file_HostImagePlanesTest {

using Orbel::HostSim::HostImage;

namespace {

TEST(HostImagePlanes, ReadAndWriteTheSamplesOfTheSampleCalls)
{
  for (int mode : {3, 11, 16}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    const int w = 70, h = 150; // three strips, the last cut
    HostImage image(w, h, mode, 2);
    const int b = image.sampleBytes();
    // Plane 1: samples in the first and the last strip only.
    std::mt19937 rng{unsigned(mode)};
    const std::uint32_t mask = b == 4 ? 0xffffffffu : (1u << (8 * b)) - 1;
    for (int y : {0, 5, 63, 128, 149})
      for (int x : {0, 1, 69})
        image.setSample(x, y, 1, rng() & mask);
    const std::size_t plane = std::size_t(w) * h * std::size_t(b);
    std::vector<unsigned char> out(plane, 0xee);
    image.readPlane(0, out.data());
    EXPECT_EQ(out, std::vector<unsigned char>(plane, 0)); // never written
    image.readPlane(1, out.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t v = 0;
        std::memcpy(&v, out.data() + (std::size_t(y) * w + std::size_t(x)) * std::size_t(b), std::size_t(b));
        ASSERT_EQ(v, image.sample(x, y, 1)) << x << "," << y;
      }

    std::vector<unsigned char> in(plane);
    for (unsigned char& c : in)
      c = static_cast<unsigned char>(rng());
    image.writePlane(0, in.data());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t v = 0;
        std::memcpy(&v, in.data() + (std::size_t(y) * w + std::size_t(x)) * std::size_t(b), std::size_t(b));
        ASSERT_EQ(image.sample(x, y, 0), v) << x << "," << y;
      }
  }
}

} // namespace

} // namespace file_HostImagePlanesTest
