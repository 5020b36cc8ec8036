#pragma once
// The layer tree of a document: the layer base (identity, flags, locks,
// position, cached bounds, the 8-bit layer mask, blend settings, channel mask,
// effects, thumbnails), the group that holds children, and the visitor that
// walks the tree by layer kind.

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "document/combine/LayerCombiner.h"
#include "document/snapshot/LayerGeometry.h"
#include "document/core/Scriptable.h"
#include "document/snapshot/StoreRefit.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

namespace Orbel::DataStorage {
class BaseProgressData;
class PixelPlane;
} // namespace Orbel::DataStorage

namespace Orbel::Document {

class AdjustLayer;
class DocumentData;
class LayerGroup;
class LayerVisitor;
class RasterLayer;
// The scratch record of layer rendering, handed through to the kinds that
// lay out their content (shapes, text).
class RenderCache;
// Kinds of the vector and text layers; their visits are declared below.
class ShapesLayer;
class TextLayer;
class TextOnPathLayer;

namespace LayerFlags {
constexpr quint32 Visible = 0x001;
constexpr quint32 Created = 0x002;
constexpr quint32 EffectsShown = 0x004;
constexpr quint32 MaskBoundsEmpty = 0x008;
constexpr quint32 MaskBoundsStale = 0x010;
constexpr quint32 MaskRefitPending = 0x020;
constexpr quint32 BoundsFull = 0x040;
constexpr quint32 BoundsStale = 0x080;
constexpr quint32 GeometryChanged = 0x100;
constexpr quint32 Clipped = 0x400;
constexpr quint32 Created2 = 0x800;
constexpr quint32 Initial = 0x96B;
} // namespace LayerFlags

// Move modes: bits 0-1 equal to 2 is a quick move (only the origin changes),
// otherwise bit 0 crops the refitted store to the document.
constexpr int MoveQuick = 2;
constexpr int MoveCrop = 1;
constexpr bool isQuickMove(int mode) { return (mode & 3) == 2; }

// The whole-list thumbnail rules shared by layers and extra channels.
void StoreThumbnail(QList<QImage>& list, const QImage& image, const QString& key);
bool LookupThumbnail(QList<QImage>& list, QImage& out, int size);
void KeyThumbnails(QList<QImage>& list, const QString& key);

// A layer effect: an enabled flag, a kind code and an equality test. This
// system defines no effect kind; the list is shared, counted and compared.
class LayerEffect : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerEffect>;

  LayerEffect* Clone() const override = 0;
  virtual int Kind() const = 0;
  virtual bool Equals(const LayerEffect& other) const = 0;

  bool enabled = true;
};

class Layer : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<Layer>;
  using ChannelPtr = DataStorage::DataChannel::ptr_t;

  // The base of the shared data holders of the vector and text layer kinds.
  class base_data_holder_t : public RefCounted<MultiThreadedLocks>, public Tagged
  {
  };

  Layer();
  Layer(const Layer& other);
  Layer& operator=(const Layer&) = delete;
  ~Layer() override;

  Layer* Clone() const override = 0;

  virtual int KindId() const = 0;
  virtual int Capabilities() const = 0;
  virtual bool Contributes() const;
  virtual void MoveBy(const QPoint& offset, const QSize& documentSize, int mode);
  // The geometry of the layer's plane: its size placed at the position (or
  // at (0, 0)); unset while the layer has no content.
  virtual LayerGeometry FitGeometryTo(RenderCache* context, bool withPosition);
  // Draws the source layer's content through the transform geometry into
  // this layer (which may be the source). Kinds without pixels do nothing.
  virtual void DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize,
                               RenderCache* context, int mode, DataStorage::BaseProgressData* progress);
  virtual void UpdateBounds(const Rect* dirty = nullptr) = 0;
  virtual const DataStorage::PixelPlane& Plane() const;
  virtual void AdaptToDocument(const DocumentData& document, bool refitOnly);
  virtual void MoveMaskBy(const QPoint& offset, const QSize& documentSize, int mode);
  // The geometry of the mask: its size placed at the mask offset (or at
  // (0, 0)); unset without a mask or when the mask is all zero.
  virtual LayerGeometry MaskGeometry(bool withOffset);
  // Draws the source layer's mask through the transform geometry into this
  // layer's mask, refitted on the 64 grid (mode bit 0: cropped to the
  // document; bits 1 and 11: the sampling variant). A cancelled progress
  // record leaves this layer as it was; a singular transform draws nothing.
  virtual void DrawMaskTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize, int mode,
                                   DataStorage::BaseProgressData* progress);
  virtual void ApplyMask();
  virtual void SetCombiner(const LayerCombiner::ptr_t& combiner);
  virtual void SetChannelMask(DataStorage::ChannelSet set);
  virtual void SetCombinerFilter(const LayerCombinerFilter::ptr_t& filter);
  virtual const ptr_t& FindLayer(int id) const;
  virtual ptr_t& FindLayerForWrite(int id);
  virtual void Accept(LayerVisitor& visitor);

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  const QString& Name() const { return m_name; }
  void SetName(const QString& name) { m_name = name; }
  quint32 Flags() const { return m_flags; }
  quint32 Locks() const { return m_locks; }
  void SetLocks(quint32 locks) { m_locks = locks; }
  // Flag bits no operation here changes (visibility, effects shown,
  // clipping) are set through this by whoever edits them.
  void SetFlags(quint32 flags) { m_flags = flags; }
  const QPoint& Position() const { return m_position; }
  const QPoint& MaskOffset() const { return m_maskOffset; }
  const ChannelPtr& Mask() const { return m_mask; }
  const LayerCombiner::ptr_t& Combiner() const { return m_combiner; }
  const LayerCombinerFilter::ptr_t& CombinerFilter() const { return m_combinerFilter; }
  DataStorage::ChannelSet ChannelMask() const { return m_channelMask; }
  const std::vector<LayerEffect::ptr_t>& Effects() const { return m_effects; }
  std::vector<LayerEffect::ptr_t>& EffectsForWrite() { return m_effects; }

  const Rect& GetBounds();
  void SetBounds(const Rect& bounds, bool fresh);
  const Rect& GetDataBounds();
  void SetDataBounds(const Rect& bounds, bool fresh);
  void MarkMaskChanged();
  void MarkContentChanged();
  void SetPosition(int x, int y);
  void SetMaskOffset(int x, int y);
  void SetMask(const ChannelPtr& mask);
  void UpdateContentBounds(const DataStorage::DataChannel* content, const Rect* dirty);
  // Kind 3 counts every effect.
  int CountEffects(int kind) const;
  QString ThumbnailKey(bool mask) const;
  bool GetThumbnail(QImage& out, bool mask, int size);
  void SetThumbnail(const QImage& image, bool mask, const QString& key);

  // Process-wide empty slots (never stored into) and the empty plane.
  static const ptr_t& EmptySlot();
  static ptr_t& EmptyWriteSlot();
  static const DataStorage::PixelPlane& EmptyPlane();

protected:
  // Refits the mask; a rebuilt mask gets bounds `kept` (the rule's bounds).
  void RefitMask(const QPoint& move, const QSize& documentSize, bool crop);
  // A plane without a profile that the document's profile fits takes that
  // profile as it is, without conversion. Planes are shared with the
  // history and the scene graph: the caller tags a private copy.
  static bool TakesDocumentProfile(const DataStorage::PixelPlane& plane, const DocumentData& document);

  int m_id = 0;
  QString m_name;
  quint32 m_flags = LayerFlags::Initial;
  quint32 m_locks = 0;
  QPoint m_position;
  Rect m_bounds;
  QPoint m_maskOffset;
  Rect m_maskBounds;
  ChannelPtr m_mask;
  LayerCombiner::ptr_t m_combiner;
  DataStorage::ChannelSet m_channelMask = 0;
  LayerCombinerFilter::ptr_t m_combinerFilter;
  std::vector<LayerEffect::ptr_t> m_effects;
  QList<QImage> m_thumbnails;
  QList<QImage> m_maskThumbnails;
};

class LayerGroup : public Layer
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerGroup>;

  LayerGroup();
  LayerGroup(const LayerGroup& other);
  ~LayerGroup() override;

  LayerGroup* Clone() const override;
  int KindId() const override { return 0; }
  int Capabilities() const override { return 0; }
  bool Contributes() const override;
  void UpdateBounds(const Rect* dirty = nullptr) override;
  const Layer::ptr_t& FindLayer(int id) const override;
  Layer::ptr_t& FindLayerForWrite(int id) override;
  void Accept(LayerVisitor& visitor) override;

  void InsertChild(const Layer::ptr_t& layer, int relativeId, int placement);
  const std::vector<Layer::ptr_t>& Children() const { return m_children; }

private:
  std::vector<Layer::ptr_t> m_children;
};

class LayerVisitor
{
public:
  LayerVisitor(bool stop, bool preOrder, bool forward) : stop(stop), preOrder(preOrder), forward(forward) {}
  virtual ~LayerVisitor();

  virtual void EnterGroup(LayerGroup& group);
  virtual void LeaveGroup(LayerGroup& group);
  virtual void VisitGroup(LayerGroup& group);
  // Each kind's visit calls VisitLayer unless overridden.
  virtual void VisitAdjustLayer(AdjustLayer& layer);
  virtual void VisitRasterLayer(RasterLayer& layer);
  virtual void VisitShapesLayer(ShapesLayer& layer);
  virtual void VisitTextLayer(TextLayer& layer);
  virtual void VisitTextOnPathLayer(TextOnPathLayer& layer);
  virtual void VisitLayer(Layer& layer);

  bool stop;
  bool preOrder;
  bool forward;
};

} // namespace Orbel::Document
