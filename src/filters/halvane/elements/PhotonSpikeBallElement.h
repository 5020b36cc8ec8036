#pragma once
// Element kind 8 (PhotonSpikeBall, the light explosion): seeded beams out of
// the element's centre that widen from "Center" to a random width on each
// side at their tips and fade with the square of the distance along them.
// The preparation places the beams once and indexes them per tile.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <QVariantMap>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

struct s_preparePhotonSpikeBall : s_prepareData {
  explicit s_preparePhotonSpikeBall(int n)
      : dirCos(static_cast<size_t>(n)), dirSin(static_cast<size_t>(n)), length(static_cast<size_t>(n)),
        widthPos(static_cast<size_t>(n)), widthNeg(static_cast<size_t>(n)) {}
  std::vector<float> dirCos;
  std::vector<float> dirSin;   // signed: the beam's angle is v or -v
  std::vector<float> length;
  std::vector<float> widthPos; // tip half-width toward larger angles
  std::vector<float> widthNeg; // tip half-width on the other side, positive
  SegmentTileGrid tiles;       // beams that can reach each tile
};

// "Spike Count" as preparation uses it: 0 below 1, at most 72.
int PhotonSpikeCount(const QVariantMap& params);

s_prepareData* PreparePhotonSpikeBall(const ElementFrame* frame, const QVariantMap* params);
bool RenderPhotonSpikeBall(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                           const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
