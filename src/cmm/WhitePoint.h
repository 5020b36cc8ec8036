#pragma once
// White points: the CIE daylight locus and the naming of a white
// (standard illuminant, D series or correlated colour temperature).

#include "cmm/CIE.h"

#include <QString>

#include <cstdint>

namespace Orbel::CMM {

// The daylight chromaticity of a correlated colour temperature of 4000 to
// 25000 K (Y = 1). Any other temperature logs a critical message and gives
// false without writing `out`.
bool WhitePointFromTemp(uint32_t kelvin, sCIExyY& out);

// "CIE illuminant A", "CIE illuminant C", "D65 (daylight)", "D40" to "D149"
// when the chromaticity lies within sqrt(5e-6) of one (first match in that
// order); otherwise the correlated colour temperature by Robertson's method
// ("6500K"), or an empty text when there is none.
QString WhitePointName(const sCIExyY& white);

} // namespace Orbel::CMM
