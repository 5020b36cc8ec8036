#pragma once
// Gives the first screen a linear-light RGB profile (sRGB's white and
// primaries, gamma 1) while an instance lives, so that widgets that show
// colours colour-managed convert them; the screen goes back to sRGB after.

#include "cmm/BuiltinProfiles.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cManagerCMM_Profile.h"

namespace GuiTest {

class ScreenProfileOverride
{
public:
  ScreenProfileOverride()
  {
    using namespace Orbel::CMM;
    sCIExyY white;
    WhitePointFromTemp(6504, white);
    const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
    const float gamma = 1.0f;
    const sToneCurve curve = BuildParametricCurve(1024, 1, &gamma);
    const sToneCurve curves[3] = {curve, curve, curve};
    profile = CreateRGBProfile(&white, primaries, curves);
    Orbel::DataStorage::cManagerCMM_Profile::instance()->SetProfile("*SCREEN0", profile);
  }
  ~ScreenProfileOverride() { Orbel::DataStorage::cManagerCMM_Profile::instance()->ResetScreenProfile(); }
  ScreenProfileOverride(const ScreenProfileOverride&) = delete;
  ScreenProfileOverride& operator=(const ScreenProfileOverride&) = delete;

  Orbel::CMM::cProfile::ptr_t profile;
};

} // namespace GuiTest
