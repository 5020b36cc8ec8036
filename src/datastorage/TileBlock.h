#pragma once
// The piece of a 64 x 64 tile that a pixel operation's process step computes
// and hands on unchanged to its SSE2 kernel. It sits below both the pixel
// operations (processing/) and the kernels (simd/), so that kernels taking a
// block can live beside the rest of the kernel frame.

namespace Orbel {
namespace DataStorage {

// Rows are 64 elements apart in every plane; the width is at most 64, except
// that a piece of whole tile rows comes as one row of 64 x rows elements, so
// widths reach 4096. A width or row count of 0 or less means nothing to do.
struct TileBlock
{
  int width;
  int rows;
};

} // namespace DataStorage
} // namespace Orbel
