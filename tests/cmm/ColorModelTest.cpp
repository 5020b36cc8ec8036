// The colour model of an ICC colour-space signature.

#include "cmm/ColorModel.h"

#include <gtest/gtest.h>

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
