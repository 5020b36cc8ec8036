#pragma once
// Element type codes: what one element of a channel is. Negative codes are
// the numeric types; a positive code n is an opaque element of n bytes that
// is only stored, copied, shared, filled and compared.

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

} // namespace DataStorage
} // namespace Orbel
