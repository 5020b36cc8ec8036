#pragma once
// How an operation's process step chooses between a kernel family's SSE2
// kernel and its scalar twin for one piece, and the shape of every scalar
// loop. Light enough for the operation headers.

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

// Rows of every plane lie this many elements apart.
constexpr int kRowStep = 64;
// Elements per kernel step.
constexpr int kGroup = 16;

// The kernel choice rule, tested in this order: width at least 2, the
// processor offers SSE2 (consulted only then), width a multiple of 16. Every
// other piece, 0 and 1 wide included, goes whole to the scalar loop.
inline bool kernelAdmits(const TileBlock* block)
{
  return block->width >= 2 && cpuSimdLevel() > 0 && (block->width & (kGroup - 1)) == 0;
}

// The scalar loop: element(dst[i], src[i]...) for each element of each row.
// The destination is passed by reference, for operations that keep some of
// its values.
template<class Element, class Dst, class... Src>
inline void scalarRows(const TileBlock* block, Element element, Dst* dst, const Src*... src)
{
  const int width = block->width;
  for (int r = block->rows; r > 0; --r) {
    for (int i = 0; i < width; ++i)
      element(dst[i], src[i]...);
    dst += kRowStep;
    ((src += kRowStep), ...);
  }
}

// Runs a kernel family's kernel or its scalar twin on a piece, by the rule.
template<class Fn, ElementType... Codes, class... P>
inline void applyPiece(const TileBlock* block, P... planes)
{
  if (kernelAdmits(block))
    Fn::template apply<Codes...>(block, planes...);
  else
    Fn::template scalar<Codes...>(block, planes...);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
