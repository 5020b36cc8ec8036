#pragma once
// Colour values for the colour widget tests.

#include "datastorage/ColorExchange.h"

namespace GuiTest {

// An RGB colour of unit channel values and alpha, without a profile.
inline Orbel::DataStorage::ColorExchange rgbExchange(float r, float g, float b, float a = 1.0f)
{
  Orbel::DataStorage::ColorExchange c(Orbel::DataStorage::ColorModelRGB);
  c.values[0] = r;
  c.values[1] = g;
  c.values[2] = b;
  c.values[3] = a;
  return c;
}

} // namespace GuiTest
