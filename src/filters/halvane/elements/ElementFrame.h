#pragma once
// What an element kind works with while a light effect renders: its frame
// (geometry, transform, colours, blend function, preparation record), the
// per-run context with the tile buffers, and the function types of a row of
// the kind table.

#include "filters/halvane/elements/LightElement.h"
#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <QColor>
#include <QList>
#include <QVariantMap>

namespace Orbel::DataStorage {
class ProgressData;
}

namespace Orbel::Document::Filters::ns_Halvane {

struct ElementFrame;
struct ElementRenderContext;

// Tile buffers are 64 x 64 floats, row stride 64, indexed from the top-left
// corner of the tile rectangle being drawn.
constexpr int kElementTileSize = 64;

// A float box; empty when minX >= maxX or minY >= maxY.
struct BoxF {
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;

  bool isEmpty() const { return minX >= maxX || minY >= maxY; }
};

// Base of the records a kind's preparation function builds once per element
// before the tiles are drawn; the renderer deletes them after the render.
struct s_prepareData {
  virtual ~s_prepareData() = default;
};

// Composites one layer of light of intensity x into pixel `index` of the
// context's tile buffers.
using ElementBlendFn = void (*)(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);

// Draws an element into the context's tile buffers over a tile rectangle
// (image pixels, inside one tile, possibly empty); true when it drew.
using ElementRenderFn = bool (*)(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                                 const QVariantMap* params);

// Empties the list, then appends the kind's own descriptors (mode >= 0) or
// its overrides of the common ones (mode < 0).
using ElementParamsFn = void (*)(QList<LightElementParam>* list, int mode);

// A new preparation record for the element, or null when the kind needs none.
using ElementPrepareFn = s_prepareData* (*)(const ElementFrame* frame, const QVariantMap* params);

// One per element of the list; only checked elements are filled.
struct ElementFrame {
  struct Size {
    int width = 0;
    int height = 0;
  };

  Size imageSize;
  double lightX = 0.0; // the light point in pixels
  double lightY = 0.0;
  double focusX = 0.0; // the focus point in pixels
  double focusY = 0.0;
  double unit = 0.0; // a quarter of the image diagonal: the kinds' size unit
  double lineDX = 0.0;
  double lineDY = 0.0;
  double lineAngle = 0.0; // degrees
  double position = 0.0;
  double rootAngle = 0.0; // degrees
  double rootScaleX = 0.0;
  double rootScaleY = 0.0;
  double angle = 0.0; // degrees
  double scaleX = 0.0;
  double scaleY = 0.0;
  DAffineTransform toLocal{0, 0, 0, 0, 0, 0, 0, 0, 0}; // image pixels to the element's frame
  BoxF localBounds; // the image rectangle in the element's frame
  double opacity = 0.0;
  double brightness = 0.0; // the element's times the effect's
  QColor heatColour;
  QColor glowColour;
  int blendMode = 0;
  ElementBlendFn blendFn = nullptr;
  int kindIndex = 0; // row of the kind table
  s_prepareData* prepared = nullptr; // owned by the renderer
};

// One per element for one run of tiles on one thread.
struct ElementRenderContext {
  const ElementFrame* frame = nullptr;
  DataStorage::ProgressData* progress = nullptr;
  float* scratch = nullptr; // 64 x 64 work buffer shared by the run's elements
  float* red = nullptr;
  float* green = nullptr;
  float* blue = nullptr;
  float* alpha = nullptr;
  // The glow colour; the lens kinds overwrite it while they draw.
  float baseColour[3] = {0.0f, 0.0f, 0.0f};
  float hotColour[3] = {0.0f, 0.0f, 0.0f}; // the heat colour
};

} // namespace Orbel::Document::Filters::ns_Halvane
