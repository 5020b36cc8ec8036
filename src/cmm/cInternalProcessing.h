#pragma once
// The colour engine's own processor: pushes pixels through a transform with
// the engine's run-time pixel converters, chosen from the transform's two
// format words when the processor is built. The engine builds one whenever
// it runs pixels through a transform itself (sampling grids, converting
// single colours while it builds transforms).

#include "cmm/cColorFormat.h"
#include "cmm/cProcessing.h"
#include "cmm/cXForm.h"

namespace Orbel::CMM {

class cInternalProcessing final : public cProcessing,
                                  public tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv>
{
public:
  // Over a transform its caller owns and keeps alive: no count is held.
  explicit cInternalProcessing(cXForm& transform);
  // Over a counted transform, kept alive until the processor is destroyed.
  explicit cInternalProcessing(const cXForm::ptr_t& transform);

  // Unpacks each pixel into 16-bit slots, runs the transform's route,
  // carries the extra channels past it and packs the result.
  void process(const void* source, void* destination, int32_t count) const override;
};

} // namespace Orbel::CMM
