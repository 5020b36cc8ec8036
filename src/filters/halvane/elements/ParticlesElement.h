#pragma once
// Element kind 5 (Particles): short bright tracks scattered round the
// centre, ten per unit of "Particle Count", their starts bell-shaped within
// "Max Distance", each running radially outward, longer the farther out it
// starts, brightest a fifth of the way along.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <QVariantMap>

#include <utility>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The tracks of one Particles element, and per tile the tracks that can
// reach it. Entry i of each vector describes track i.
struct s_prepareParticles : s_prepareData {
  explicit s_prepareParticles(int n)
      : start(static_cast<size_t>(n)), end(static_cast<size_t>(n)), weight(static_cast<size_t>(n)),
        length(static_cast<size_t>(n)) {}
  std::vector<std::pair<float, float>> start; // local coordinates
  std::vector<std::pair<float, float>> end;
  std::vector<float> weight; // strength factor 0.5 .. 1
  std::vector<float> length;
  SegmentTileGrid tiles;
};

// "Particle Count" as preparation and render use it: 0 below 0, at most
// 100; the element has ten tracks per count.
int ParticleCount(const QVariantMap& params);

// The tracks' half-width: "Aureole Width" percent of 3 local units.
float ParticleHalfWidth(const QVariantMap& params);

// Marks track i of the record on its grid (tilesX x tilesY): the two long
// sides of the track's rectangle, widened by w on every side, mapped to
// image pixels through toImage. A track without direction marks nothing.
void MarkParticleTrack(s_prepareParticles& tracks, int i, const DAffineTransform& toImage, float w,
                       int tilesX, int tilesY);

bool RenderParticles(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                     const QVariantMap* params);
s_prepareData* PrepareParticles(const ElementFrame* frame, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
