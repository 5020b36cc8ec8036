#pragma once
// Profiles that exist without any file: RGB from a white, primaries and
// curves, the XYZ and Lab identities, gray, sRGB, and the compiled-in CMYK
// press profile. Each call builds a new, independent profile (count 1); the
// profile manager keeps the named set.

#include "cmm/CIE.h"
#include "cmm/cProfile.h"

namespace Orbel::CMM {

struct sToneCurve;

// Any argument may be null. With a white: "wtpt"; with white and primaries
// (red, green, blue): the colorants adapted to D50; with curves (three):
// "rTRC", "gTRC", "bTRC"; with primaries: "chrm". Null when the primaries
// are collinear.
cProfile::ptr_t CreateRGBProfile(const sCIExyY* white, const sCIExyY* primaries, const sToneCurve* curves);
// The D50 XYZ identity (abstract class).
cProfile::ptr_t CreateXYZProfile();
// The Lab identity for a white (abstract class); null white: no "wtpt".
cProfile::ptr_t CreateLabProfile(const sCIExyY* white);
// A gray display profile; either argument may be null.
cProfile::ptr_t CreateGrayProfile(const sCIExyY* white, const sToneCurve* curve);
// sRGB IEC 61966-2.1 with the 6504 K daylight white.
cProfile::ptr_t CreateSRGBProfile();
// The compiled-in press profile ":/profile/cmyk.icc"; null when it cannot be
// read.
cProfile::ptr_t CreateCMYKProfile();

// The gamma-2.0 curve of 256 entries of the "*Gray22" profile.
sToneCurve Gray22Curve();

} // namespace Orbel::CMM
