#pragma once
// What the operation templates share: the C++ type of each element type
// code, and a base that answers argType from the template arguments.
//
// An operation is a class template with one ElementType code per plane,
// destination first, instantiated for every combination it supports so that
// no type test or conversion runs inside a loop. Keep the instances out of
// the headers: declare them `extern template` there and instantiate them in
// several .cpp files (one per destination type, for instance), so that no
// single translation unit compiles them all.

#include "datastorage/processing/BaseDataProcessing.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {

template<ElementType Code>
struct ElementOf;
template<>
struct ElementOf<ElementTypes::UInt8>
{
  using type = std::uint8_t;
};
template<>
struct ElementOf<ElementTypes::UInt16>
{
  using type = std::uint16_t;
};
template<>
struct ElementOf<ElementTypes::Float32>
{
  using type = float;
};

// The element of a plane of that code: uint8_t, uint16_t or float.
template<ElementType Code>
using element_t = typename ElementOf<Code>::type;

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
