#pragma once
// The part of the filter's state that the star-dust brush, its shape masks
// and the soft dabs read and write: plain data, like the rest of the
// filter's fields (render/HalvaneFields.h), which holds it as its base, so
// the brush code needs nothing of the render passes above it.

#include "datastorage/PixelPlane.h"
#include "filters/halvane/stardust/BrushStamp.h"
#include "filters/halvane/stardust/MatrixDynamic.h"
#include "filters/halvane/stardust/ShapeMaskCache.h"
#include "filters/halvane/stardust/StarDustParams.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace Orbel::Document::Filters::ns_Halvane {

struct StarDustFields {
  // Star-dust shape masks (work thread only), the current star-dust settings
  // and the tool panel's dust-type combo box whose items show the shapes.
  MatrixDynamic<double> smallDustMask;
  MatrixDynamic<double> fullDustMask;
  ShapeMaskKey dustMaskKey;
  StarDustParams starDustParams;
  QComboBox* dustTypeCombo = nullptr;

  // Area changed by the dabs of the current stroke (64-aligned since the
  // last commit; exact since the stroke began) and the soft dab's kernel.
  RectList strokeRegion;
  Orbel::Detail::RectT<int> strokeBounds;
  BrushStamp brushStamp;

  // Star-dust brush (work thread only): the particle generator, never
  // reseeded; one particle's pixels; the star-dust layer being painted.
  uint32_t dustRandomState = 1;
  std::vector<float> dustPixelBuffer;
  DataStorage::PixelPlane dustStrokePlane;
};

} // namespace Orbel::Document::Filters::ns_Halvane
