#pragma once
// The element codes of an operation's planes as compile-time constants, for
// tests that reach every instance of a template.

#include "datastorage/ElementType.h"

#include <type_traits>

namespace DataStorageTest {

template<Orbel::DataStorage::ElementType V>
using Code = std::integral_constant<Orbel::DataStorage::ElementType, V>;

// f(Code<c1>{}, ..., Code<cN>{}) for each of the 3^N tuples of the codes -1
// (8-bit), -2 (16-bit) and -3 (float), the first code varying slowest.
template<int N, class F, class... Codes>
void forEachCodes(F&& f, Codes... codes)
{
  if constexpr (sizeof...(Codes) == N) {
    f(codes...);
  } else {
    forEachCodes<N>(f, codes..., Code<-1>{});
    forEachCodes<N>(f, codes..., Code<-2>{});
    forEachCodes<N>(f, codes..., Code<-3>{});
  }
}

// f(c1, ..., cN) with the same tuples in the same order as plain values:
// for checks that need no code at compile time, which are then compiled
// once instead of once per tuple.
template<int N, class F, class... Codes>
void forEachCodeValue(F&& f, Codes... codes)
{
  if constexpr (sizeof...(Codes) == N) {
    f(codes...);
  } else {
    for (const Orbel::DataStorage::ElementType c : {-1, -2, -3})
      forEachCodeValue<N>(f, codes..., c);
  }
}

} // namespace DataStorageTest
