#pragma once
// The text layer: a rich-text document rendered at a resolution inside a
// text box, under the free transform of a layer geometry, into a plane that
// the layer base composites like raster data. The content lives in a
// counted holder that writers copy before they change it.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/Layer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPointF>

class QTextDocument;

namespace Orbel {
class RectList;
}

namespace Orbel::Document {

class TextLayer : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<TextLayer>;

  class sDataHolder : public Layer::base_data_holder_t
  {
  public:
    using ptr_t = Orbel::ptr_t<sDataHolder>;

    // An empty document at 72 dots per inch without a fixed box, and a
    // plane of no size with the channels, type and profile given (the
    // format every render of this holder writes).
    sDataHolder(DataStorage::ChannelSet channels, DataStorage::ElementType type,
                const DataStorage::PixelPlane::ProfilePtr& profile);
    // A private copy: the document is cloned and laid out on the copy's own
    // layout image; the plane's channels are shared until written.
    sDataHolder(const sDataHolder& other);
    sDataHolder& operator=(const sDataHolder&) = delete;
    ~sDataHolder() override;

    // Takes the document over (the old one is deleted) and lays it out on
    // the layout image.
    void SetDocument(QTextDocument* document);
    QTextDocument* Document() const { return document; }

    // Stores the resolution and lays the document out again at it.
    void SetDPI(double x, double y);
    // Renders the regions (text-box coordinates; empty: the whole box) into
    // the plane; `output` receives every plane rectangle written.
    void Render(const RectList& regions, const QAbstractTextDocumentLayout::PaintContext& context,
                RectList* output = nullptr);

    // The text box: the fixed one, else the document's size (each side at
    // most 16000); false when there is none.
    bool Box(QSize& box) const;
    // The transform parameters are all at identity.
    bool IsIdentity() const;
    // A geometry with the transform parameters, placed at the origin with
    // the size.
    LayerGeometry Geometry(const QPoint& origin, const QSize& size) const;

    std::uint8_t reserved = 0;
    bool antialiasing = true;
    std::int32_t boxWidth = 0;
    std::int32_t boxHeight = 0;
    float angle = 0;
    QPointF scale{1, 1};
    QPointF shear{0, 0};
    QPointF perspective{0, 0};
    QPointF resolution{72, 72};
    QImage layoutImage;
    DataStorage::PixelPlane plane;

  private:
    // Points the layout at the layout image and lays a non-empty document
    // out again, with undo and redo off meanwhile.
    void Relayout(bool undoRedo);

    QTextDocument* document = nullptr;
  };

  TextLayer();
  // Shares the holder.
  TextLayer(const TextLayer& other);
  ~TextLayer() override;

  TextLayer* Clone() const override;
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override;
  int KindId() const override { return 3; }
  int Capabilities() const override { return 22; }
  // Moves the layer; the text needs no refit.
  void MoveBy(const QPoint& offset, const QSize& documentSize, int mode) override;
  // The holder's transform on its text box, at the position when asked.
  LayerGeometry FitGeometryTo(RenderCache* context, bool withPosition) override;
  // Becomes the source text under the transform: a new resolution, added
  // rotation or the decomposed composite, then renders again.
  void DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize, RenderCache* context,
                       int mode, DataStorage::BaseProgressData* progress) override;
  void UpdateBounds(const Rect* dirty = nullptr) override;
  const DataStorage::PixelPlane& Plane() const override;
  void AdaptToDocument(const DocumentData& document, bool refitOnly) override;
  void Accept(LayerVisitor& visitor) override;

  const sDataHolder::ptr_t& Holder() const { return m_holder; }
  void SetDataHolder(const sDataHolder::ptr_t& holder);
  // The holder made private to this layer (copied when shared).
  sDataHolder* HolderForWrite();

private:
  sDataHolder::ptr_t m_holder;
};

// The named raw buffer of the render cache enlarged to `count` doubles (it
// never shrinks), created when absent only with `create`; null otherwise.
double* bufferOf(RenderCache* cache, const QString& name, int count, bool create);

} // namespace Orbel::Document
