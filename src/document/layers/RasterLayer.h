#pragma once
// The pixel layer: one shared plane whose pixel (0, 0) lies at the layer's
// position, kept fitted to its content and the document (64-aligned origin,
// covering the document) and in the document's format and profile.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/Layer.h"

namespace Orbel::Document {

class RasterLayer : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<RasterLayer>;
  using PlanePtr = DataStorage::PixelPlane::ptr_t;

  RasterLayer();
  // Shares the plane; pixels are copied only when written.
  RasterLayer(const RasterLayer& other);
  ~RasterLayer() override;

  RasterLayer* Clone() const override;
  int KindId() const override { return 1; }
  int Capabilities() const override { return 11; }
  void MoveBy(const QPoint& offset, const QSize& documentSize, int mode) override;
  // The source's plane through the transform into this layer's plane,
  // refitted on the 64 grid (mode bit 0: cropped to the document; bits 1
  // and 11: the sampling variant). A cancelled progress record leaves this
  // layer as it was; a singular transform draws nothing.
  void DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize, RenderCache* context,
                       int mode, DataStorage::BaseProgressData* progress) override;
  // Content bounds from the Alpha channel.
  void UpdateBounds(const Rect* dirty = nullptr) override;
  const DataStorage::PixelPlane& Plane() const override;
  void AdaptToDocument(const DocumentData& document, bool refitOnly) override;
  // Multiplies Alpha by the layer mask; the mask stays as it is.
  void ApplyMask() override;
  void Accept(LayerVisitor& visitor) override;

  // A plane without positive width and height is not kept.
  void SetPlane(const PlanePtr& plane);
  // Marks the content changed; the caller stores or detaches through it.
  PlanePtr* PlaneSlotForWrite();
  // For reading: the slot that holds the plane (null without one).
  const PlanePtr& PlaneSlot() const { return m_plane; }

private:
  PlanePtr m_plane;
};

} // namespace Orbel::Document
