#pragma once
// The kernel tag of a blend mode that has no SSE2 kernel: its
// operation runs the scalar loops at every width. It has no members, so a
// call through it cannot compile; the operations test for it instead.

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct VoidFn
{
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
