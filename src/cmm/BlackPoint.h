#pragma once
// The black point of a profile for black point compensation: fixed for
// version 4 perceptual and saturation intents, by a round trip through the
// profile for printer CMYK profiles, else the profile's black colorant
// converted to Lab.

#include "cmm/CIE.h"
#include "cmm/cProfile.h"

#include <cstdint>

namespace Orbel::CMM {

// The black point of the profile for the intent, adapted to the profile's
// media white unless keepD50. False, with (0, 0, 0), when the profile cannot
// be used for the intent or its colour space has no black; nothing is
// logged. `labProfile` is the D50 Lab profile of the helper transforms.
bool FindBlackPoint(sCIEXYZ& out, const cProfile::ptr_t& profile, uint32_t intent, bool keepD50,
                    const cProfile::ptr_t& labProfile);

// The black colorant of the profile's colour space through the profile to
// Lab, L* limited to 50 and a*, b* cleared.
bool BlackPointFromColorant(sCIEXYZ& out, const cProfile::ptr_t& profile, uint32_t intent, bool keepD50,
                            const cProfile::ptr_t& labProfile);

} // namespace Orbel::CMM
