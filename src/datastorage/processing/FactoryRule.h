#pragma once
// The rule every operation factory follows: the run-time element type codes
// of the planes (destination first, then the inputs in the order of the
// driver's sources) pick the one template instance made for them, with the
// codes as its template arguments in the same order; nothing is reordered or
// merged. Supported codes are -1, -2 and -3; any other code ends the factory
// with a null result and a critical message on "lib.ds", and nothing is
// allocated. The new object starts in the state its default constructor
// gives it and is handed out in a counted pointer (count 1).
//
// A factory body over an operation template Op with one code per plane:
//   return makeOperation<DataProcessing_mul>(dst, a, b);
// Factories with their own message or checks use newOperationInstance and
// reportUnsupportedTypes directly; an Admit policy (a class with
//   template<ElementType... Codes> static constexpr bool admits();
// ) limits the combinations that have an instance, the others taking the
// unsupported path too.

#include "datastorage/processing/BaseDataProcessing.h"

#include <initializer_list>

namespace Orbel {
namespace DataStorage {

// Every combination of supported codes has an instance.
struct AnyCombination
{
  template<ElementType...>
  static constexpr bool admits()
  {
    return true;
  }
};

// The five-plane compositing operations (dst, x1, a1, x2, a2): the base
// colour and alpha share one code.
struct PairedBaseColourAndAlpha
{
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static constexpr bool admits()
  {
    return X1 == A1;
  }
};

namespace Detail {

// Tests the codes in order, each against -1, -2 and -3, collecting the ones
// chosen so far as template arguments.
template<template<ElementType...> class Op, class Admit, ElementType... Chosen>
struct InstanceFor
{
  static BaseDataProcessing* make()
  {
    if constexpr (Admit::template admits<Chosen...>())
      return new Op<Chosen...>();
    else
      return nullptr;
  }

  template<class... Rest>
  static BaseDataProcessing* make(ElementType code, Rest... rest)
  {
    switch (code) {
    case ElementTypes::UInt8:
      return InstanceFor<Op, Admit, Chosen..., ElementTypes::UInt8>::make(rest...);
    case ElementTypes::UInt16:
      return InstanceFor<Op, Admit, Chosen..., ElementTypes::UInt16>::make(rest...);
    case ElementTypes::Float32:
      return InstanceFor<Op, Admit, Chosen..., ElementTypes::Float32>::make(rest...);
    default:
      return nullptr;
    }
  }
};

} // namespace Detail

// A new Op<codes...> (reference count 0), or null when a code is not
// supported or Admit refuses the combination. Logs nothing.
template<template<ElementType...> class Op, class Admit = AnyCombination, class... Codes>
BaseDataProcessing* newOperationInstance(Codes... codes)
{
  return Detail::InstanceFor<Op, Admit>::make(ElementType(codes)...);
}

// "( c1, c2, ... ) unsupported parameters type" on "lib.ds", without a
// source location, when that category's critical messages are enabled.
void reportUnsupportedTypes(std::initializer_list<int> codes);

// The whole rule: the instance in a counted pointer, or null after the
// message with every code.
template<template<ElementType...> class Op, class Admit = AnyCombination, class... Codes>
BaseDataProcessing::ptr_t makeOperation(Codes... codes)
{
  if (BaseDataProcessing* op = newOperationInstance<Op, Admit>(codes...))
    return BaseDataProcessing::ptr_t(op);
  reportUnsupportedTypes({int(codes)...});
  return {};
}

// Stops the process with the fatal message on the default category, without
// a source location, unless the two codes are equal: planes that belong
// together in a different type are a broken invariant of the caller.
void requireSameType(ElementType first, ElementType second, const char* message);

// The rule of the five-plane compositing factories: x1 and a1 must share one
// code (tested before anything else), then every code is tested in order; the
// message of an unsupported code names dst, x1 and x2.
template<template<ElementType...> class Op>
BaseDataProcessing::ptr_t makeCompositingOperation(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                   ElementType a2)
{
  requireSameType(x1, a1, "Assert x1 channelType same as a1 channelType\n");
  if (BaseDataProcessing* op = newOperationInstance<Op, PairedBaseColourAndAlpha>(dst, x1, a1, x2, a2))
    return BaseDataProcessing::ptr_t(op);
  reportUnsupportedTypes({dst, x1, x2});
  return {};
}

} // namespace DataStorage
} // namespace Orbel
