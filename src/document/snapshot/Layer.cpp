#include "document/snapshot/Layer.h"

#include "cmm/ColorModel.h"
#include "datastorage/ColorExchange.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/draw/LayerRenderKernels.h"
#include "planeconv/PlaneImage.h"
#include "worker/BaseProgressData.h"

#include <algorithm>

namespace Orbel::Document {

using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using namespace LayerFlags;

namespace {

const QString kThumbnailText = QStringLiteral("Thumbnail");

Rect nonZeroBounds(const DataChannel& channel, const Rect& within)
{
  const Rect r = channel.contentBounds(within);
  return r.isEmpty() ? Rect() : r;
}

bool hasArea(const DataChannel* channel)
{
  return channel && channel->width() > 0 && channel->height() > 0;
}

int longerSide(const QImage& image)
{
  return std::max(image.width(), image.height());
}

} // namespace

void StoreThumbnail(QList<QImage>& list, const QImage& image, const QString& key)
{
  list.clear();
  if (image.isNull() && key.isEmpty())
    return;
  QImage stored = longerSide(image) > 256 ? DataStorage::ScaleImageToSide(image, 256) : image;
  stored.setText(kThumbnailText, key);
  list.append(stored);
}

bool LookupThumbnail(QList<QImage>& list, QImage& out, int size)
{
  if (list.isEmpty()) {
    out = QImage();
    return false;
  }
  if (size < 0) {
    out = list.first();
    return true;
  }
  for (const QImage& image : qAsConst(list)) {
    if (image.isNull() || longerSide(image) == size) {
      out = image;
      return true;
    }
  }
  QImage scaled = DataStorage::ScaleImageToSide(list.first(), size);
  scaled.setText(kThumbnailText, list.first().text(kThumbnailText));
  list.append(scaled);
  out = scaled;
  return true;
}

void KeyThumbnails(QList<QImage>& list, const QString& key)
{
  for (QImage& image : list)
    image.setText(kThumbnailText, key);
}

// --- Layer -----------------------------------------------------------------

Layer::Layer() = default;

Layer::Layer(const Layer& other)
    : Scriptable(other), m_id(other.m_id), m_name(other.m_name), m_flags(other.m_flags), m_locks(other.m_locks),
      m_position(other.m_position), m_bounds(other.m_bounds), m_maskOffset(other.m_maskOffset),
      m_maskBounds(other.m_maskBounds), m_mask(other.m_mask), m_combiner(other.m_combiner),
      m_channelMask(other.m_channelMask), m_combinerFilter(other.m_combinerFilter), m_effects(other.m_effects),
      m_thumbnails(other.m_thumbnails), m_maskThumbnails(other.m_maskThumbnails)
{
}

Layer::~Layer() = default;

bool Layer::Contributes() const
{
  return (m_flags & Visible) && m_channelMask != 0;
}

void Layer::MoveBy(const QPoint& offset, const QSize&, int)
{
  m_position += offset;
  m_flags |= GeometryChanged;
}

LayerGeometry Layer::FitGeometryTo(RenderCache*, bool withPosition)
{
  LayerGeometry geometry;
  if (GetBounds().isEmpty())
    return geometry;
  geometry.Place(withPosition ? m_position : QPoint(), Plane().size());
  return geometry;
}

void Layer::DrawTransformed(Layer&, const LayerGeometry&, const QSize&, RenderCache*, int,
                            DataStorage::BaseProgressData*)
{
}

const PixelPlane& Layer::Plane() const
{
  return EmptyPlane();
}

void Layer::RefitMask(const QPoint& move, const QSize& documentSize, bool crop)
{
  if (!m_mask)
    return;
  const StoreRefit plan = PlanStoreRefit(m_mask->size(), m_maskOffset, GetDataBounds(), move, documentSize, crop);
  if (!plan.rebuild)
    return;
  ChannelPtr store = make_ptr<DataChannel>(plan.size, DataStorage::ElementTypes::UInt8);
  if (plan.copyKept)
    store->copyFrom(*m_mask, plan.kept, Detail::PointT<int>(plan.place.x(), plan.place.y()));
  SetMask(store);
  SetMaskOffset(plan.origin.x(), plan.origin.y());
  SetDataBounds(plan.bounds, true);
}

bool Layer::TakesDocumentProfile(const PixelPlane& plane, const DocumentData& document)
{
  return !plane.profile() && document.Profile() && plane.channelCount() > 0 &&
         plane.profileMatches(document.Profile());
}

void Layer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  if (!refitOnly || (m_flags & MaskRefitPending)) {
    RefitMask(QPoint(), document.Size(), false);
    m_flags &= ~MaskRefitPending;
  }
  if (refitOnly)
    return;

  const int m = DataStorage::colorModelOfChannels(document.ChannelSet());
  const int e = DataStorage::colorModelOfChannels(m_channelMask);
  const bool heldMask = m_channelMask & 0x4000;
  if (e != 0 && e != m)
    m_channelMask = document.ChannelSet();
  else if (e == 0 && m != 0 && (m_channelMask & ~0x6000u))
    m_channelMask = document.ChannelSet();
  if (heldMask) {
    if (m_mask)
      m_channelMask = m_channelMask | 0x4000u;
    else
      m_channelMask = m_channelMask & ~0x4000u;
  }
  m_channelMask = m_channelMask | 0x2000u;

  for (QList<QImage>* list : {&m_maskThumbnails, &m_thumbnails}) {
    if (!list->isEmpty() && list->first().text(kThumbnailText).isEmpty())
      KeyThumbnails(*list, MakeThumbnailKey(document, *this));
  }
}

void Layer::MoveMaskBy(const QPoint& offset, const QSize& documentSize, int mode)
{
  if (isQuickMove(mode)) {
    m_maskOffset += offset;
    m_flags |= MaskRefitPending;
    return;
  }
  if (!m_mask)
    return;
  RefitMask(offset, documentSize, mode & MoveCrop);
  m_flags &= ~MaskRefitPending;
}

LayerGeometry Layer::MaskGeometry(bool withOffset)
{
  LayerGeometry geometry;
  if (!m_mask || GetDataBounds().isEmpty())
    return geometry;
  geometry.Place(withOffset ? m_maskOffset : QPoint(), m_mask->size());
  return geometry;
}

void Layer::DrawMaskTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize, int mode,
                                DataStorage::BaseProgressData* progress)
{
  if (transform.IsUnset() || !source.Mask())
    return;
  // Held for the call: when the source is this layer, SetMask below lets
  // go of it.
  const ChannelPtr sourceMask = source.Mask();
  const Rect bounds = source.GetDataBounds();
  TransformedTarget target;
  if (!PlanTransformedTarget(source.MaskGeometry(true), transform, bounds, documentSize, mode & MoveCrop, target)) {
    qCCritical(docLog(), "DrawMaskTransformed: the transform has no inverse; nothing drawn");
    return;
  }
  if (target.size.width() > 0 && target.size.height() > 0) {
    const bool reuse = m_mask && m_mask->size() == target.size && m_mask->refCount() == 1 && m_mask != sourceMask;
    // The own mask is reused through a copy sharing its tiles, installed
    // only when the drawing was not cancelled: the layer stays as it was.
    const ChannelPtr store = reuse ? make_ptr<DataChannel>(*m_mask)
                                   : make_ptr<DataChannel>(target.size, DataStorage::ElementTypes::UInt8);
    const Rect placed = target.placed();
    if (reuse)
      ClearOutside(*store, placed);
    renderLayerToPlane(*sourceMask, *store, bounds, placed, target.sampling, SamplingVariant(mode), progress);
    if (progress && progress->isCancelled())
      return;
    SetMask(store);
  }
  SetMaskOffset(target.origin.x(), target.origin.y());
  m_flags &= ~MaskRefitPending;
}

void Layer::ApplyMask() {}

void Layer::SetCombiner(const LayerCombiner::ptr_t& combiner)
{
  m_combiner = combiner;
}

void Layer::SetChannelMask(DataStorage::ChannelSet set)
{
  m_channelMask = set;
}

void Layer::SetCombinerFilter(const LayerCombinerFilter::ptr_t& filter)
{
  m_combinerFilter = filter;
}

const Layer::ptr_t& Layer::FindLayer(int) const
{
  return EmptySlot();
}

Layer::ptr_t& Layer::FindLayerForWrite(int)
{
  return EmptyWriteSlot();
}

void Layer::Accept(LayerVisitor& visitor)
{
  visitor.VisitLayer(*this);
}

const Rect& Layer::GetBounds()
{
  if (m_flags & (BoundsFull | BoundsStale))
    UpdateBounds(nullptr);
  return m_bounds;
}

void Layer::SetBounds(const Rect& bounds, bool fresh)
{
  m_bounds = bounds;
  if (fresh)
    m_flags &= ~(BoundsFull | BoundsStale);
}

const Rect& Layer::GetDataBounds()
{
  if (m_flags & (MaskBoundsEmpty | MaskBoundsStale)) {
    if (hasArea(m_mask.get())) {
      m_maskBounds = nonZeroBounds(*m_mask, Rect(0, 0, m_mask->width(), m_mask->height()));
      m_flags &= ~(MaskBoundsEmpty | MaskBoundsStale);
    } else if (!(m_flags & MaskBoundsEmpty)) {
      m_flags = (m_flags & ~MaskBoundsStale) | MaskBoundsEmpty;
      m_maskBounds = Rect();
    }
  }
  return m_maskBounds;
}

void Layer::SetDataBounds(const Rect& bounds, bool fresh)
{
  m_maskBounds = bounds;
  if (fresh)
    m_flags &= ~(MaskBoundsEmpty | MaskBoundsStale);
}

void Layer::MarkMaskChanged()
{
  m_flags |= MaskBoundsStale | MaskRefitPending;
}

void Layer::MarkContentChanged()
{
  m_flags |= BoundsStale | GeometryChanged;
}

void Layer::SetPosition(int x, int y)
{
  m_position = QPoint(x, y);
  m_flags |= BoundsStale | GeometryChanged;
}

void Layer::SetMaskOffset(int x, int y)
{
  m_maskOffset = QPoint(x, y);
  m_flags |= MaskBoundsStale | MaskRefitPending;
}

void Layer::SetMask(const ChannelPtr& mask)
{
  m_flags |= MaskBoundsStale | MaskRefitPending;
  m_mask = mask;
  if (!hasArea(m_mask.get()))
    m_mask.reset();
}

void Layer::UpdateContentBounds(const DataChannel* content, const Rect* dirty)
{
  if (!hasArea(content)) {
    if (!(m_flags & BoundsFull)) {
      m_flags = (m_flags & ~(BoundsFull | BoundsStale)) | BoundsFull;
      m_bounds = Rect();
    }
    return;
  }
  const Rect whole(0, 0, content->width(), content->height());
  const bool full = m_flags & BoundsFull;
  if (dirty && !dirty->isEmpty() && !full && !m_bounds.isEmpty()) {
    const Rect& d = *dirty;
    if (d.left > m_bounds.left && d.top > m_bounds.top && d.right < m_bounds.right && d.bottom < m_bounds.bottom) {
      m_flags &= ~BoundsStale;
      return;
    }
    if (!d.intersected(m_bounds).isEmpty()) {
      m_bounds = nonZeroBounds(*content, UniteBounds(m_bounds, d));
    } else {
      const Rect found = nonZeroBounds(*content, d);
      if (found.isEmpty())
        return;
      m_bounds = UniteBounds(found, m_bounds);
    }
  } else if (dirty && !dirty->isEmpty() && m_bounds.isEmpty() && !full) {
    m_bounds = nonZeroBounds(*content, *dirty);
  } else {
    m_bounds = nonZeroBounds(*content, whole);
  }
  m_flags &= ~(BoundsFull | BoundsStale);
}

int Layer::CountEffects(int kind) const
{
  if (kind == 3)
    return int(m_effects.size());
  return int(std::count_if(m_effects.begin(), m_effects.end(),
                           [kind](const LayerEffect::ptr_t& e) { return e && e->Kind() == kind; }));
}

QString Layer::ThumbnailKey(bool mask) const
{
  const QList<QImage>& list = mask ? m_maskThumbnails : m_thumbnails;
  return list.isEmpty() ? QString() : list.first().text(kThumbnailText);
}

bool Layer::GetThumbnail(QImage& out, bool mask, int size)
{
  if (mask && !m_mask) {
    out = QImage();
    return false;
  }
  return LookupThumbnail(mask ? m_maskThumbnails : m_thumbnails, out, size);
}

void Layer::SetThumbnail(const QImage& image, bool mask, const QString& key)
{
  QList<QImage>& list = mask ? m_maskThumbnails : m_thumbnails;
  if (mask && !m_mask) {
    list.clear();
    return;
  }
  StoreThumbnail(list, image, key);
}

const Layer::ptr_t& Layer::EmptySlot()
{
  static const ptr_t slot;
  Q_ASSERT(!slot);
  return slot;
}

Layer::ptr_t& Layer::EmptyWriteSlot()
{
  static ptr_t slot;
  Q_ASSERT(!slot);
  return slot;
}

const PixelPlane& Layer::EmptyPlane()
{
  static const PixelPlane plane;
  return plane;
}

// --- LayerGroup ------------------------------------------------------------

LayerGroup::LayerGroup()
{
  setObjectName(QStringLiteral("LayerGroup"));
}

LayerGroup::LayerGroup(const LayerGroup& other) : Layer(other), m_children(other.m_children) {}

LayerGroup::~LayerGroup()
{
  while (!m_children.empty())
    m_children.pop_back();
}

LayerGroup* LayerGroup::Clone() const
{
  return new LayerGroup(*this);
}

bool LayerGroup::Contributes() const
{
  if (!Layer::Contributes())
    return false;
  return std::any_of(m_children.begin(), m_children.end(),
                     [](const Layer::ptr_t& child) { return child && child->Contributes(); });
}

void LayerGroup::UpdateBounds(const Rect*)
{
  SetBounds(Rect(), true);
}

const Layer::ptr_t& LayerGroup::FindLayer(int id) const
{
  if (id == 0)
    return Layer::FindLayer(id);
  for (const Layer::ptr_t& child : m_children) {
    if (child->Id() == id)
      return child;
    const Layer::ptr_t& found = child->FindLayer(id);
    if (found)
      return found;
  }
  return EmptySlot();
}

Layer::ptr_t& LayerGroup::FindLayerForWrite(int id)
{
  if (id == 0)
    return Layer::FindLayerForWrite(id);
  for (Layer::ptr_t& child : m_children) {
    if (child->Id() == id)
      return child;
    if (child->FindLayer(id)) {
      DetachShared(child);
      return child->FindLayerForWrite(id);
    }
  }
  return EmptyWriteSlot();
}

void LayerGroup::Accept(LayerVisitor& visitor)
{
  if (visitor.stop)
    return;
  visitor.EnterGroup(*this);
  const int n = int(m_children.size());
  for (int k = 0; k < n; ++k) {
    if (visitor.stop)
      break;
    const int i = visitor.forward ? k : n - 1 - k;
    // Held for the call: a visitor may not pull the child out from under us.
    const Layer::ptr_t child = m_children[size_t(i)];
    child->Accept(visitor);
  }
  visitor.LeaveGroup(*this);
}

void LayerGroup::InsertChild(const Layer::ptr_t& layer, int relativeId, int placement)
{
  size_t at = 0;
  if (relativeId != 0) {
    for (size_t i = 0; i < m_children.size(); ++i) {
      if (m_children[i]->Id() == relativeId) {
        at = placement == 2 ? i + 1 : i;
        break;
      }
    }
  }
  m_children.insert(m_children.begin() + std::ptrdiff_t(at), layer);
}

// --- LayerVisitor ----------------------------------------------------------

LayerVisitor::~LayerVisitor() = default;

void LayerVisitor::EnterGroup(LayerGroup& group)
{
  if (preOrder)
    VisitGroup(group);
}

void LayerVisitor::LeaveGroup(LayerGroup& group)
{
  if (!preOrder)
    VisitGroup(group);
}

void LayerVisitor::VisitGroup(LayerGroup& group)
{
  VisitLayer(group);
}

void LayerVisitor::VisitLayer(Layer&) {}

} // namespace Orbel::Document
