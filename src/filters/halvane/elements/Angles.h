#pragma once
// pi and 2 pi in double precision, for the elements' and masks' angles.

namespace Orbel::Document::Filters::ns_Halvane {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2.0 * kPi;

} // namespace Orbel::Document::Filters::ns_Halvane
