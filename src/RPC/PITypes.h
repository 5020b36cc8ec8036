#pragma once
// The plug-in interface's basic types, shared by the filter record, the
// suites, the descriptors and the action suites, and the one conversion of
// the host's opaque values (handles, descriptors, strings, tokens) to and
// from the 64-bit form the wire carries them in.

#include <cstdint>

using PIBoolean = unsigned char;
using PIFixed = std::int32_t;        // 16.16 fixed point
using PIHandle = char**;             // the host's handles; the worker never dereferences them
using PIStr255 = unsigned char[256]; // length byte, then up to 255 characters
using PIType = std::uint32_t;        // four-character code
using PIBufferID = void*;            // a block of the buffer suite: its own address
using SPErr = std::int32_t;          // the basic suite's error code
using ASErr = std::int32_t;
using ASZString = void*;             // a host string of the string suite, passed through
using SPPluginRef = void*;           // the host's reference of this plug-in, passed through
using DescriptorKeyID = std::uint32_t;
using DescType = std::uint32_t;

using GetPropertyProc = std::int16_t (*)(PIType signature, PIType key, std::int32_t index,
                                         std::intptr_t* simpleProperty, PIHandle* complexProperty);

namespace Orbel::Glue {

// A host value, pointer-sized and opaque, as the wire carries it.
template <class T>
std::uint64_t wireValue(T* p)
{
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// And back, as the pointer type P the filter sees (PIHandle, ASZString...).
template <class P>
P fromWire(std::uint64_t v)
{
  return reinterpret_cast<P>(static_cast<std::uintptr_t>(v));
}

} // namespace Orbel::Glue
