#include "filters/halvane/stardust/ShapeMaskCache.h"

#include "filters/halvane/stardust/StarDustFields.h"
#include "filters/halvane/stardust/HeartMask.h"
#include "filters/halvane/stardust/MaskFilter.h"
#include "filters/halvane/stardust/PolygonMask.h"
#include "filters/halvane/stardust/RoseMask.h"
#include "filters/halvane/stardust/ShapeMask.h"
#include "filters/halvane/stardust/StarDustParams.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

bool keyMatches(const ShapeMaskKey& key, const StarDustParams& p, float creamy, float curves) {
  return key.kind == p.DustType && key.ringMode == p.HeartRing &&
         std::fabs(key.size - double(p.BaseSize)) <= 5.0 && key.creamy == double(creamy) &&
         (p.DustType == kDustHeart || key.pattern == p.HeartPattern) &&
         (p.DustType != kDustPolygon || key.curves == double(curves));
}

// Softens the rose ring's band and rim by one pixel, in place.
void blurRoseRing(MatrixDynamic<double>& mask, std::vector<float>& scratch) {
  scratch.resize(mask.elementCount());
  const bool run = true;
  gaussianBlurRecursive(mask.width, mask.height, mask.data, mask.width, mask.data, mask.width, 1.0f, run,
                        scratch.data(), nullptr, true, -1);
}

} // namespace

void ShapeMaskCache(StarDustFields& filter, const StarDustParams& p, MatrixDynamic<double>& smallMask,
                    MatrixDynamic<double>& fullMask, bool useCache) {
  if (p.DustType < kDustHeart)
    return;

  const int ring = p.HeartRing;
  const float creamy = static_cast<float>(p.HeartCreamy);
  const float curves = static_cast<float>(p.HeartCurves);
  const float fullRadius = static_cast<float>(p.BaseSize);
  const float smallRadius = 0.3f * fullRadius;

  if (useCache && keyMatches(filter.dustMaskKey, p, creamy, curves))
    return;

  switch (p.DustType) {
  case kDustHeart: {
    auto gen = ring == kRingPlain ? GetMaskHeart : ring == kRingBand ? GetMaskHeartRing : GetMaskHeartRing2;
    gen(smallMask, smallRadius, 0.0f, creamy);
    gen(fullMask, fullRadius, 0.0f, creamy);
    break;
  }
  case kDustRose: {
    auto gen = ring == kRingPlain ? GetMaskRose : ring == kRingBand ? GetMaskRoseRing : GetMaskRoseRing2;
    const float petals = static_cast<float>(p.HeartPattern + 1);
    gen(smallMask, smallRadius, 0.0f, petals, creamy);
    gen(fullMask, fullRadius, 0.0f, petals, creamy);
    if (ring == kRingBand) {
      std::vector<float> scratch;
      blurRoseRing(smallMask, scratch);
      blurRoseRing(fullMask, scratch);
    }
    break;
  }
  case kDustRoseWide: {
    auto gen =
        ring == kRingPlain ? GetMaskRoseWide : ring == kRingBand ? GetMaskRoseWideRing : GetMaskRoseWideRing2;
    const WideRoseCurve curve = wideRoseCurve(p.HeartPattern);
    gen(smallMask, smallRadius, 0.0f, curve.u, curve.tMax, creamy);
    gen(fullMask, fullRadius, 0.0f, curve.u, curve.tMax, creamy);
    break;
  }
  case kDustPolygon: {
    const int corners = p.HeartPattern + 2;
    const bool star = curves < 0.0f;
    float depth = std::fabs(curves);
    decltype(&GetMaskPolygon) gen;
    bool normalise;
    // Ring values the combo box never offers draw the plain form here.
    if (star) {
      gen = ring == kRingBand ? GetMaskPolygonStarRing : ring == kRingGlow ? GetMaskPolygonStarRing2 : GetMaskPolygonStar;
      if (ring > 0)
        depth *= 1.8f;
      normalise = ring == kRingPlain || ring == kRingGlow;
    } else {
      gen = ring == kRingBand ? GetMaskPolygonRing : ring == kRingGlow ? GetMaskPolygonRing2 : GetMaskPolygon;
      normalise = ring == kRingGlow;
    }
    gen(corners, smallMask, smallRadius, 0.0f, depth, creamy);
    gen(corners, fullMask, fullRadius, 0.0f, depth, creamy);
    if (normalise) {
      normalizeMask(smallMask);
      normalizeMask(fullMask);
    }
    break;
  }
  default:
    break; // no shape of that kind: the masks stay as they were
  }

  if (useCache) {
    ShapeMaskKey& key = filter.dustMaskKey;
    key.kind = p.DustType;
    key.ringMode = ring;
    key.size = p.BaseSize;
    key.creamy = creamy;
    key.pattern = p.HeartPattern;
    key.curves = curves;
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
