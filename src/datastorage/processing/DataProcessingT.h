#pragma once
// What the operation templates share: a base that answers argType from the
// template arguments (element_t, the C++ type of each code, is in
// ElementType.h).
//
// An operation is a class template with one ElementType code per plane,
// destination first, instantiated for every combination it supports so that
// no type test or conversion runs inside a loop. Keep the instances out of
// the headers: declare them `extern template` there and instantiate them in
// several .cpp files (one per destination type, for instance), so that no
// single translation unit compiles them all.

#include "datastorage/processing/BaseDataProcessing.h"
#include "datastorage/simd/ElementArith.h"

#include <cmath>
#include <type_traits>

namespace Orbel {
namespace DataStorage {

// The value a classify pointer addresses, read as an element of that code.
template<ElementType Code>
inline element_t<Code> uniformValue(const void* u)
{
  return *static_cast<const element_t<Code>*>(u);
}

// An opacity limited to 0..1; NaN counts as 0, so a bad parameter leaves the
// base untouched instead of spreading NaN into every computed element.
inline float unitOpacity(float p)
{
  return std::isnan(p) ? 0.0f : p < 0.0f ? 0.0f : p > 1.0f ? 1.0f : p;
}

// An operation's weight or opacity p in the scale its kernels take (W an
// element type): 8 or 16 bits as min(p, 1) x full + 0.5 truncated, 0 for a
// negative p or NaN; float p limited to 0..1, -0.0 made +0.0, NaN kept.
template<class W>
inline W weightForm(float p)
{
  if constexpr (std::is_same<W, float>::value)
    return std::isnan(p) ? p : p <= 0.0f ? 0.0f : p > 1.0f ? 1.0f : p;
  else
    return ElementArith<W>::from(p);
}

template<ElementType... Planes>
class tDataProcessing : public BaseDataProcessing
{
public:
  static constexpr int planeCount = int(sizeof...(Planes));
  static constexpr int inputCount = planeCount - 1;
  static_assert(planeCount >= 2 && planeCount <= 6, "an operation has one to five inputs");

  int argType(int plane) const override
  {
    constexpr ElementType codes[] = {Planes...};
    return plane >= 0 && plane < planeCount ? codes[plane] : 0;
  }

protected:
  using BaseDataProcessing::BaseDataProcessing;
};

} // namespace DataStorage
} // namespace Orbel
