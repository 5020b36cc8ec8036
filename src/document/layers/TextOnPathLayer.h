#pragma once
// The text-on-path layer: one line of text set along a polyline (normally
// the outline of a shapes layer it names), filled and stroked with a shapes
// style, rendered into a plane that the layer base composites like raster
// data. The content lives in a counted holder that writers copy before they
// change it; the layout lives in the render cache's layout cache.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/Layer.h"
#include "document/layers/ShapesLayer.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace Orbel {
class RectList;
}

namespace Orbel::Document {

class TextOnPathLayer : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<TextOnPathLayer>;

  // Change flags of SyncCache.
  enum SyncFlags {
    SyncFont = 0x1,
    SyncPlacement = 0x2,
    SyncStyle = 0x4,
    SyncText = 0x8,
    SyncResolution = 0x10,
    SyncPath = 0x20,
    SyncDirection = 0x40,
    SyncAll = 0x7f
  };

  class sDataHolder : public Layer::base_data_holder_t
  {
  public:
    using ptr_t = Orbel::ptr_t<sDataHolder>;

    // No text, 12 points of a normal weight at 72 dots per inch, the default
    // style, and a plane of no size with the channels, type and profile
    // given (the format every render of this holder writes).
    sDataHolder(DataStorage::ChannelSet channels, DataStorage::ElementType type,
                const DataStorage::PixelPlane::ProfilePtr& profile);
    // A new tag; every field copied, the plane sharing its channels.
    sDataHolder(const sDataHolder& other) = default;
    ~sDataHolder() override = default;

    std::int32_t link = 0;
    QString text;
    QString fontFamily;
    std::int32_t pointSize = 12;
    std::int32_t weight = 50;
    bool italic = false;
    sShapeStyle style;
    std::int32_t capitalization = 0;
    std::int32_t verticalAlignment = 0;
    std::int32_t directionFlags = 0;
    std::uint8_t antialiasing = 1;
    std::int32_t alignmentMode = 0;
    std::int32_t offset = 0;
    std::int32_t baselineShift = 0;
    std::int32_t letterSpacing = 0;
    QPointF resolution{72, 72};
    std::vector<QPointF> path;
    // Set when a change reached the layout cache, cleared by RenderText.
    std::uint8_t needsRender = 1;
    DataStorage::PixelPlane plane;
  };

  TextOnPathLayer();
  // Shares the holder.
  TextOnPathLayer(const TextOnPathLayer& other);
  ~TextOnPathLayer() override;

  TextOnPathLayer* Clone() const override;
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override;
  int KindId() const override { return 7; }
  int Capabilities() const override { return 22; }
  // Moves the layer; the text needs no refit.
  void MoveBy(const QPoint& offset, const QSize& documentSize, int mode) override;
  // The placed text's box, at the position when asked; unset without a
  // holder.
  LayerGeometry FitGeometryTo(RenderCache* context, bool withPosition) override;
  // Takes a new resolution from the render cache's "DPI" buffer or scales
  // the point size by the transform's vertical scale; nothing else of a
  // transform applies to this kind.
  void DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize, RenderCache* context,
                       int mode, DataStorage::BaseProgressData* progress) override;
  void UpdateBounds(const Rect* dirty = nullptr) override;
  const DataStorage::PixelPlane& Plane() const override;
  // Converts the plane to the document's format; the text is not rendered
  // again.
  void AdaptToDocument(const DocumentData& document, bool refitOnly) override;
  void Accept(LayerVisitor& visitor) override;

  const sDataHolder::ptr_t& Holder() const { return m_holder; }
  void SetDataHolder(const sDataHolder::ptr_t& holder);
  // The holder made private to this layer (copied when shared).
  sDataHolder* HolderForWrite();

  // Copies the holder's fields named by the flags into the layout cache
  // (all of them when the cache last served another holder), marking what
  // must be laid out or placed again and whether the holder needs a render.
  static void SyncCache(sDataHolder& holder, int flags, RenderCache& cache);
  // A geometry without transform over the placed text's box at the origin.
  static LayerGeometry TextGeometry(sDataHolder* holder, RenderCache& cache, const QPoint& origin);
  // Sets the link and the path (document coordinates) and places the text.
  static void SetPath(sDataHolder& holder, int link, const std::vector<QPointF>& polyline, RenderCache& cache);
  // Fits the box to the placed text and the pen and moves the layer onto it.
  static void PlaceLayer(sDataHolder& holder, Layer& layer, RenderCache& cache);
  // Draws the placed text with the style into the holder's plane;
  // `changed` (optional) gets the plane rectangles written.
  static void RenderText(sDataHolder& holder, const QSize& documentSize, const QPoint& position, RenderCache& cache,
                         RectList* changed);

private:
  sDataHolder::ptr_t m_holder;
};

} // namespace Orbel::Document
