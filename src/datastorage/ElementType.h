#pragma once
// Element type codes: what one element of a channel is. Negative codes are
// the numeric types; a positive code n is an opaque element of n bytes that
// is only stored, copied, shared, filled and compared.

#include <cstdint>

namespace Orbel {
namespace DataStorage {

using ElementType = int;

namespace ElementTypes {
constexpr ElementType Invalid = 0;
constexpr ElementType UInt8 = -1;   // 0..255
constexpr ElementType UInt16 = -2;  // 0..65535
constexpr ElementType Float32 = -3; // 0.0..1.0
constexpr ElementType Float64 = -4; // 0.0..1.0
} // namespace ElementTypes

// Bytes per element: 1 << (~code & 31) for a negative code (1, 2, 4, 8 for
// -1..-4), the code itself for a positive one, 0 for the invalid code 0.
constexpr int elementSize(ElementType type)
{
  if (type < 0)
    return int(1u << (unsigned(~type) & 31u) & 0x7fffffffu);
  return type;
}

// Whether a channel can hold elements of this code: a tile records its
// element size in one byte, so 1..255 bytes.
constexpr bool isStorableElementType(ElementType type)
{
  return elementSize(type) >= 1 && elementSize(type) <= 255;
}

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
template<>
struct ElementOf<ElementTypes::Float64>
{
  using type = double;
};

// The element of a plane of that code: uint8_t, uint16_t, float or double
// (the pixel operations and kernels use the first three).
template<ElementType Code>
using element_t = typename ElementOf<Code>::type;

// M(first, a, b) for the nine pairs (a, b) of element types that pixel
// operations and kernels are instantiated for; spreads explicit instances of
// three-plane templates over translation units, one per first code.
#define HALVANE_FOR_EACH_TYPE_PAIR(M, first)                                                                     \
  M(first, -1, -1) M(first, -1, -2) M(first, -1, -3) M(first, -2, -1) M(first, -2, -2) M(first, -2, -3)             \
      M(first, -3, -1) M(first, -3, -2) M(first, -3, -3)

// M(first, a, b, c) for the 27 triples of element types; for four-plane
// templates, spread one translation unit per first code likewise.
#define HALVANE_FOR_EACH_TYPE_TRIPLE(M, first)                                                                   \
  HALVANE_TYPE_TRIPLES_FROM(M, first, -1) HALVANE_TYPE_TRIPLES_FROM(M, first, -2)                                \
      HALVANE_TYPE_TRIPLES_FROM(M, first, -3)
#define HALVANE_TYPE_TRIPLES_FROM(M, first, a)                                                                   \
  M(first, a, -1, -1) M(first, a, -1, -2) M(first, a, -1, -3) M(first, a, -2, -1) M(first, a, -2, -2)           \
      M(first, a, -2, -3) M(first, a, -3, -1) M(first, a, -3, -2) M(first, a, -3, -3)

} // namespace DataStorage
} // namespace Orbel
