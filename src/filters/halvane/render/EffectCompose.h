#pragma once
// Combining the filter's float layers over a rectangle: one layer onto
// another with a layer mode and an opacity, the result for the ordinary
// layer modes and for Pass Through, and the protective mask that brings the
// source back. Work thread; each step hands its strips of tile rows out to
// the jobs pool (TileRowStrips.h), every channel of a strip in one go. Every
// step that takes a progress record stops when its cancel flag is set and
// reports that as false.

#include "worker/RectT.h"

namespace Orbel::DataStorage {
class DataChannel;
class PixelPlane;
class ProgressData;
} // namespace Orbel::DataStorage

namespace Orbel::Document::Filters::ns_Halvane {

struct HalvaneFields;

// How a layer goes onto what lies under it (a LightEffect's layer or star
// dust pair).
struct LayerParams {
  double opacity = 1.0;
  int mode = 1;
};

// Ends the current step of the record's stage and gives the next step
// `share` of the stage (no more than what is left of it). Nothing for a null
// record or one in plain counting.
void SetStepShare(DataStorage::ProgressData* progress, double share);

// True for no channel, an empty one, or one uniformly 0 in its element type.
bool isChannelZero(const DataStorage::DataChannel* channel);

// Every channel of source over rect into destination, at the same place.
void CopyAllChannels(DataStorage::PixelPlane& destination, const DataStorage::PixelPlane& source,
                     const Orbel::Detail::RectT<int>& rect);

// top over bottom into destination (which may be bottom itself) with the
// mode's operation: 2 unclipped plus, 3 multiply, 4 screen, 5 overlay,
// 6 lighten, 8 clipped plus, anything else normal. With `withAlpha` the
// alphas combine as bottom + opacity x top - bottom x opacity x top,
// otherwise the destination's alpha becomes full over the rectangle.
void CompositeEffectLayer(const Orbel::Detail::RectT<int>& rect, int mode, bool withAlpha,
                          const DataStorage::PixelPlane& top, const DataStorage::PixelPlane& bottom,
                          float opacity, DataStorage::PixelPlane& destination,
                          DataStorage::ProgressData* progress);

// resultPlane over the rectangle: the background (or transparency), the
// star dust, then the light layer, each with its mode and opacity.
bool ComposeLayers(HalvaneFields& filter, const Orbel::Detail::RectT<int>& rect, bool showBackground,
                   bool showEffect, const LayerParams& light, const LayerParams& dust,
                   DataStorage::ProgressData* progress);

// resultPlane over the rectangle in Pass Through, where lightPlane already
// holds the light drawn over underPlane: the mix of the two by the opacity,
// or, when nothing lies under the light (`loadUnder` false), the light with
// its alpha scaled by the opacity in steps of 1/255.
bool ComposePassThrough(HalvaneFields& filter, const Orbel::Detail::RectT<int>& rect, bool loadUnder,
                        DataStorage::ProgressData* progress, float opacity);

// Where the mask is set the source comes back into resultPlane (with the
// background shown), or the result turns transparent (without it).
bool ApplyEffectMask(HalvaneFields& filter, const Orbel::Detail::RectT<int>& rect, bool showBackground,
                     DataStorage::ProgressData* progress);

} // namespace Orbel::Document::Filters::ns_Halvane
