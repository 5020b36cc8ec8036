#pragma once
// The vector layer: a shape set drawn with a fill (none, a solid colour or a
// gradient) and a pen (none or a solid colour), whose pixels the layer keeps
// in a plane of its own, in layer coordinates. Shapes, style and plane live
// in a data holder shared between the layer's copies and copied on write.

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/Layer.h"
#include "document/layers/Shapes.h"
#include "gradient/Gradient.h"
#include "gradient/GradientGeometry.h"

#include <QImage>

#include <vector>

namespace Orbel {
class RectList;
}

namespace Orbel::Document {

// The gradient parameters that the gradient geometry reads, copied and
// compared as one block.
using sGradientParams = DataStorage::sGradientFill;

// Fill and pen of a shapes layer; a plain value.
struct sShapeStyle
{
  enum FillMode { FillNone = 0, FillSolid = 1, FillGradient = 2 };
  enum PenMode { PenNone = 0, PenSolid = 1 };

  sShapeStyle();

  // Compares only what the fill and pen modes use.
  bool operator==(const sShapeStyle& other) const;
  bool operator!=(const sShapeStyle& other) const { return !(*this == other); }

  int fillMode = FillSolid;
  DataStorage::ColorExchange fillColor;
  // Stops and the "Smooth" percentage.
  DataStorage::sGradient gradient;
  // Its opacity is the fill's, solid and gradient alike.
  sGradientParams params;
  // Gradient over the layer's filled area (true) or the whole document.
  bool alignWithLayer = true;
  int penMode = PenNone;
  // Qt's pen, cap and join style values; pen style 6 uses dashPattern.
  int penStyle = 1;
  std::vector<float> dashPattern;
  int capStyle = 0;
  int joinStyle = 0;
  int penWidth = 1;
  DataStorage::ColorExchange penColor;
  // Compared and kept with the pen; rendering does not read it.
  int penPercent = 100;
};

namespace Private {

// What the shapes layers rendered with one render cache last used for their
// gradients and pen: entry 0 for gradients over the layer's filled area,
// entry 1 for gradients over the document, so that a pass whose gradient
// and pen colour did not change re-renders neither.
struct sShapesLayerFillCache : RefCounted<MultiThreadedLocks>
{
  sShapesLayerFillCache();
  ~sShapesLayerFillCache() override;

  DataStorage::sGradient gradient[2];
  sGradientParams params[2];
  DataStorage::PixelPlane plane[2];
  // Filled with penColor; its Alpha takes the pen's coverage.
  DataStorage::PixelPlane penPlane;
  // A first value of -1 asks for a refill.
  DataStorage::ColorExchange penColor;
};

} // namespace Private

// The render cache's fill cache, made when absent.
Private::sShapesLayerFillCache& fillCacheOf(RenderCache& cache);

// Copies the alpha bytes of the image's top-left block (the rectangle's
// size) into the channel over the rectangle, converting from 8 bits.
void copyImageAlpha(DataStorage::DataChannel& channel, const QImage& image, const Rect& rect, int alphaOffset,
                    int bytesPerPixel);

class ShapesLayer : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<ShapesLayer>;

  class sDataHolder : public base_data_holder_t
  {
  public:
    using ptr_t = Orbel::ptr_t<sDataHolder>;

    // A new shape set named "ShapesLayer", the default style, an empty plane.
    sDataHolder();
    // Shares the shape set, copies the style, and copies the plane sharing
    // its channels.
    sDataHolder(const sDataHolder& other) = default;
    ~sDataHolder() override = default;

    Shapes::ptr_t shapes;
    sShapeStyle style;
    DataStorage::PixelPlane plane;
  };

  // Without a holder until SetDataHolder.
  ShapesLayer();
  // Shares the holder.
  ShapesLayer(const ShapesLayer& other);
  ~ShapesLayer() override;

  ShapesLayer* Clone() const override;
  // The style panel of this layer.
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override;
  int KindId() const override { return 5; }
  int Capabilities() const override { return 6; }
  // A gradient over the document is rendered again at the new position
  // (with a render cache of its own: the move has none to hand).
  void MoveBy(const QPoint& offset, const QSize& documentSize, int mode) override;
  // ShapesGeometry at the position (withPosition) or at (0, 0).
  LayerGeometry FitGeometryTo(RenderCache* context, bool withPosition) override;
  // The source (a copy of this layer) reshaped through the transform: every
  // point through source geometry, transform and back, then the layer
  // normalised and rendered. An unset transform changes nothing.
  void DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize,
                       RenderCache* context, int mode, DataStorage::BaseProgressData* progress) override;
  // Content bounds from the plane's Alpha channel.
  void UpdateBounds(const Rect* dirty = nullptr) override;
  const DataStorage::PixelPlane& Plane() const override;
  // Unless refitOnly: a plane of another format or profile is converted
  // into the document's (plus Alpha), keeping its size.
  void AdaptToDocument(const DocumentData& document, bool refitOnly) override;
  void Accept(LayerVisitor& visitor) override;

  const sDataHolder::ptr_t& DataHolder() const { return m_holder; }
  // Installs the holder and marks the content changed.
  void SetDataHolder(const sDataHolder::ptr_t& holder);
  // Marks the content changed; the caller copies a shared holder before
  // writing into it.
  sDataHolder::ptr_t& DataHolderForWrite();

  // 0 without a pen or below width 2; half the width with a bevel or round
  // join; the miter limit 2 times the width with a miter join.
  static int PenMargin(const sDataHolder& holder);
  static Rect BoundsWithMargin(sDataHolder& holder, RenderCache& cache);
  // The shape set's transform values placed at the origin over the shapes'
  // bounds grown by the pen margin.
  static LayerGeometry ShapesGeometry(sDataHolder& holder, RenderCache& cache, const QPoint& origin);
  // Moves the shapes so their bounds start at (margin, margin) and the
  // layer to where geometry puts the old bounds' corner; empty shapes put
  // the layer at (0, 0). The holder must be private to the layer.
  static void NormalizeShapes(sDataHolder& holder, Layer& layer, const LayerGeometry& geometry, RenderCache& cache);

  // Draws the shapes with the style into the holder's plane (resized in
  // steps of 64 as needed), tile by tile; pixels outside the shapes end
  // transparent. changed (optional) gets the plane rectangles written.
  static void RenderShapes(sDataHolder& holder, const QSize& documentSize, const QPoint& position,
                           RenderCache& cache, RectList* changed);
  // Gradient fills only: the plane's Alpha takes the fill's coverage and,
  // with a pen, the fill cache's pen plane's Alpha the pen's; both null
  // otherwise.
  static void PrepareGradientTargets(const sShapeStyle& style, RenderCache& cache, DataStorage::PixelPlane& plane,
                                     DataStorage::DataChannel*& fillAlpha, DataStorage::DataChannel*& penAlpha);
  // Colours the covered pixels from the cached gradient (rendered again when
  // its rectangle or values changed), scales the coverage by the gradient's
  // alpha and composites the pen plane over it.
  static void ApplyGradientFill(const QSize& documentSize, const QPoint& position, const sShapeStyle& style,
                                RenderCache& cache, DataStorage::DataChannel* penAlpha,
                                DataStorage::PixelPlane& plane, DataStorage::DataChannel* fillAlpha);

private:
  sDataHolder::ptr_t m_holder;
};

} // namespace Orbel::Document
