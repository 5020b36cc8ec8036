// The colour model of an ICC colour-space signature and of a channel set.

#include "datastorage/ChannelSet.h"
#include "datastorage/ColorExchange.h"

#include <gtest/gtest.h>

namespace file_ColorModelTest {

using namespace Orbel::DataStorage;

TEST(ColorModel, FromSignature)
{
  // Signatures spelled as raw numbers, independent of our helper.
  const struct
  {
    const char* name;
    uint32_t signature;
    int model;
  } rows[] = {
    {"gray", 0x47524159u, 1},       {"rgb", 0x52474220u, 2},
    {"cmyk", 0x434D594Bu, 3},       {"lab", 0x4C616220u, 4},
    {"xyz", 0x58595A20u, 0},        {"cmy", 0x434D5920u, 0},
    {"lowercase rgb", 0x72676220u, 0}, {"rgb without blank", 0x52474200u, 0},
    {"zero", 0u, 0},                {"all bits", 0xFFFFFFFFu, 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(int(colorModelFromSignature(row.signature)), row.model) << row.name;
}

TEST(ColorModel, OfChannels)
{
  // Channel words as raw numbers: bit 1 Gray, 2..4 Red, Green, Blue, 5..8
  // Cyan, Magenta, Yellow, Black, 9..11 L, a, b, 12 Index, 13 Alpha, 14..16
  // extra channels.
  const struct
  {
    const char* name;
    uint32_t channels;
    int model;
  } rows[] = {
    {"none", 0x0u, 0},
    {"alpha and extras only", 0x1e000u, 0},
    {"gray", 0x2u, 1},
    {"gray with alpha", 0x2002u, 1},
    {"rgb", 0x1cu, 2},
    {"red alone", 0x4u, 2},
    {"green and blue with alpha", 0x2018u, 2},
    {"cmyk", 0x1e0u, 3},
    {"black alone", 0x100u, 3},
    {"lab", 0xe00u, 4},
    {"a and b", 0xc00u, 4},
    {"indexed", 0x1000u, 5},
    {"gray and red", 0x6u, 0},
    {"blue and cyan", 0x30u, 0},
    {"b and index", 0x1800u, 0},
    {"all colour channels", 0x1ffeu, 0},
    {"bit 0 only", 0x1u, 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(int(colorModelOfChannels(row.channels)), row.model) << row.name;
}

}  // namespace file_ColorModelTest
