#include "cmm/BlackPoint.h"

#include "cmm/ChromaticAdaptation.h"
#include "cmm/ColorSpace.h"
#include "cmm/CreateTransform.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cXForm.h"

#include <algorithm>

namespace Orbel::CMM {

namespace {

constexpr uint32_t kLabFloat = 0x40018; // Lab, three float channels
constexpr uint32_t kCmyk16 = 0x80022;   // CMYK, four 16-bit channels

// The version 4 perceptual black, D50-relative.
constexpr sCIEXYZ kPerceptualBlack{0.00336f, 0.0034731f, 0.00287f};

// D50-relative black of a Lab value: lightness at most 50, no colour.
sCIEXYZ NeutralBlack(const float lab[3])
{
  sCIELab neutral;
  neutral.L = std::min(lab[0], 50.0f);
  return LabToXYZ(neutral);
}

// From D50 to the profile's media white, unless the caller keeps D50.
void Place(sCIEXYZ& out, const sCIEXYZ& d50Black, const cProfile& profile, bool keepD50)
{
  out = d50Black;
  if (!keepD50)
    AdaptXYZ(out, kD50White, profile.mediaWhitePoint, d50Black);
}

// One pixel through a fresh, unprecalculated transform; false when the
// transform cannot be built.
bool ConvertOne(const cProfile::ptr_t& from, uint32_t fromFormat, const cProfile::ptr_t& to, uint32_t toFormat,
                uint32_t intent, const void* source, void* destination)
{
  cXForm xform;
  CreateTransform(xform, from, fromFormat, to, toFormat, intent, XFORM_NO_PRECALC);
  if (!xform.isValid())
    return false;
  cInternalProcessing(xform).process(source, destination, 1);
  return true;
}

} // namespace

bool BlackPointFromColorant(sCIEXYZ& out, const cProfile::ptr_t& profile, uint32_t intent, bool keepD50,
                            const cProfile::ptr_t& labProfile)
{
  out = sCIEXYZ{0.0f, 0.0f, 0.0f};
  if (!profile || !SupportsIntent(*profile, intent, kDirectionInput))
    return false;
  const uint16_t* black = nullptr;
  const int n = ColorSpaceEndpoints(profile->colorSpace, nullptr, &black);
  if (n == 0)
    return false;
  float lab[3] = {};
  if (!ConvertOne(profile, (uint32_t(n) << 3) | 2u, labProfile, kLabFloat, intent, black, lab))
    return false;
  const sCIEXYZ d50Black = NeutralBlack(lab);
  if (intent == 3 || keepD50)
    out = d50Black;
  else
    Place(out, d50Black, *profile, false);
  return true;
}

bool FindBlackPoint(sCIEXYZ& out, const cProfile::ptr_t& profile, uint32_t intent, bool keepD50,
                    const cProfile::ptr_t& labProfile)
{
  out = sCIEXYZ{0.0f, 0.0f, 0.0f};
  if (!profile)
    return false;
  if ((intent == 0 || intent == 2) && profile->isVersion4()) {
    if (HasMatrixShaperTags(*profile))
      return BlackPointFromColorant(out, profile, 1, keepD50, labProfile);
    Place(out, kPerceptualBlack, *profile, keepD50);
    return true;
  }
  if (intent == 1 && profile->deviceClass == IccSignature("prtr") && profile->colorSpace == IccSignature("CMYK")) {
    if (!SupportsIntent(*profile, 0, kDirectionInput))
      return false;
    const float labBlack[3] = {0.0f, 0.0f, 0.0f};
    uint16_t cmyk[4] = {};
    float lab[3] = {};
    if (!ConvertOne(labProfile, kLabFloat, profile, kCmyk16, 0, labBlack, cmyk)
        || !ConvertOne(profile, kCmyk16, labProfile, kLabFloat, 1, cmyk, lab))
      return false;
    Place(out, NeutralBlack(lab), *profile, keepD50);
    return true;
  }
  return BlackPointFromColorant(out, profile, intent, keepD50, labProfile);
}

} // namespace Orbel::CMM
