#pragma once
// The passes the filter runs on its work thread: preparing the working
// planes from the source layer, bringing the result up to date with the
// current effect, and turning a stroke's buffers into the tool's effect.

#include "worker/RectT.h"

namespace Orbel::DataStorage {
class ProgressData;
}

namespace Orbel::Document::Filters::ns_Halvane {

struct HalvaneFields;
struct LightEffect;
struct ToolStrokeJob;

// The source layer (level 0 of sourcePyramid) converted into cachePlane
// (float RGBA in sRGB; alpha 1 where the source has none), every other
// working plane and the mask fresh and empty at its size, both stroke
// histories restarted with those as their one entry. The interface thread
// owns the effect: it takes the histories' serials when the pass reports.
// Nothing when cacheValid is set. True when the cache is valid afterwards,
// false when the record was cancelled.
bool RunCachePass(HalvaneFields& filter, DataStorage::ProgressData* progress);

// resultPlane up to date with the effect over the rectangle: the light
// layer is rendered again only when something that shapes it changed,
// otherwise the layers are only recomposed. The rectangle joins
// strokeRegion and strokeBounds. False before the cache pass or when
// cancelled (renderedEffect then still differs, so the next pass redoes it).
// The work thread passes its copy of the posted effect: nobody may edit
// the one it renders.
bool RunRenderPass(HalvaneFields& filter, const LightEffect& effect, const Orbel::Detail::RectT<int>& rect,
                   DataStorage::ProgressData* progress);
// The same for currentEffect, on the thread that edits it.
bool RunRenderPass(HalvaneFields& filter, const Orbel::Detail::RectT<int>& rect,
                   DataStorage::ProgressData* progress);

// After a batch of stroke jobs: the stroke so far (dustStrokePlane or
// strokeCoverage, with the stroke's Strength) put afresh onto the star-dust
// layer or the mask as they were before the stroke, and the result
// recomposed over the stroke's area.
void RenderAfterStroke(HalvaneFields& filter, const ToolStrokeJob& job);

} // namespace Orbel::Document::Filters::ns_Halvane
