#include "document/layers/RasterLayer.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/draw/LayerRenderKernels.h"
#include "worker/BaseProgressData.h"

namespace Orbel::Document {

using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;

namespace {

bool hasArea(const PixelPlane* plane)
{
  return plane && plane->width() > 0 && plane->height() > 0;
}

} // namespace

RasterLayer::RasterLayer()
{
  setObjectName(QStringLiteral("RasterLayer"));
}

RasterLayer::RasterLayer(const RasterLayer& other) : Layer(other), m_plane(other.m_plane) {}

RasterLayer::~RasterLayer() = default;

RasterLayer* RasterLayer::Clone() const
{
  return new RasterLayer(*this);
}

const PixelPlane& RasterLayer::Plane() const
{
  return m_plane ? *m_plane : EmptyPlane();
}

void RasterLayer::SetPlane(const PlanePtr& plane)
{
  MarkContentChanged();
  m_plane = plane;
  if (!hasArea(m_plane.get()))
    m_plane.reset();
}

RasterLayer::PlanePtr* RasterLayer::PlaneSlotForWrite()
{
  MarkContentChanged();
  return &m_plane;
}

void RasterLayer::UpdateBounds(const Rect* dirty)
{
  if (hasArea(m_plane.get()))
    UpdateContentBounds(m_plane->channel(ChannelIds::Alpha), dirty);
  else
    UpdateContentBounds(nullptr, nullptr);
}

void RasterLayer::MoveBy(const QPoint& offset, const QSize& documentSize, int mode)
{
  if (isQuickMove(mode)) {
    Layer::MoveBy(offset, documentSize, mode);
    return;
  }
  const PixelPlane& old = Plane();
  const bool crop = mode & MoveCrop;
  const StoreRefit plan = PlanStoreRefit(old.size(), m_position, GetBounds(), offset, documentSize, crop);
  if (plan.rebuild) {
    PlanePtr plane = make_ptr<PixelPlane>(old.pixelFormat(), plan.size, old.profile());
    if (plan.copyKept)
      plane->copyFrom(old, old.channels(), plan.kept, PixelPlane::Point(plan.place.x(), plan.place.y()));
    SetPlane(plane);
    SetPosition(plan.origin.x(), plan.origin.y());
    SetBounds(plan.bounds, true);
  }
  m_flags &= ~LayerFlags::GeometryChanged;
}

void RasterLayer::DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize,
                                  RenderCache* context, int mode, DataStorage::BaseProgressData* progress)
{
  if (transform.IsUnset())
    return;
  const Rect bounds = source.GetBounds();
  const LayerGeometry geometry = source.FitGeometryTo(context, true);
  TransformedTarget target;
  if (!PlanTransformedTarget(geometry, transform, bounds, documentSize, mode & MoveCrop, target)) {
    qCCritical(docLog(), "DrawTransformed: the transform has no inverse; nothing drawn");
    return;
  }
  if (target.size.width() > 0 && target.size.height() > 0) {
    // The source's plane lives until SetPlane, which comes last.
    const PixelPlane& from = source.Plane();
    const bool reuse = m_plane && m_plane->size() == target.size && m_plane->refCount() == 1 && m_plane.get() != &from;
    // The own plane is reused through a copy sharing its channels, installed
    // only when the drawing was not cancelled: the layer stays as it was.
    const PlanePtr store = reuse ? make_ptr<PixelPlane>(*m_plane)
                                 : make_ptr<PixelPlane>(from.pixelFormat(), target.size, from.profile());
    const Rect placed = target.placed();
    if (reuse) {
      if (DataStorage::DataChannel* alpha = store->writableChannel(ChannelIds::Alpha))
        ClearOutside(*alpha, placed);
    }
    drawTransformedPixels(from, *store, placed, target.sampling, SamplingVariant(mode), progress);
    if (progress && progress->isCancelled())
      return;
    SetPlane(store);
  }
  SetPosition(target.origin.x(), target.origin.y());
  m_flags &= ~LayerFlags::GeometryChanged;
}

void RasterLayer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  Layer::AdaptToDocument(document, refitOnly);
  if (!refitOnly && m_plane && TakesDocumentProfile(*m_plane, document)) {
    if (m_plane->refCount() > 1)
      m_plane = make_ptr<PixelPlane>(*m_plane);
    m_plane->setProfile(document.Profile());
  }
  if (refitOnly && !(m_flags & LayerFlags::GeometryChanged))
    return;
  const PixelPlane& old = Plane();
  const StoreRefit plan = PlanStoreRefit(old.size(), m_position, GetBounds(), QPoint(), document.Size(), false);
  const bool formatChanged = document.ElementType() != old.channelType(0) ||
                             (old.channels() & ChannelSets::ColorAndExtra) != document.ChannelSet() ||
                             old.profile() != document.Profile();
  if (!plan.rebuild && !formatChanged) {
    m_flags &= ~LayerFlags::GeometryChanged;
    return;
  }
  // Without a rebuild the plane keeps its size and place.
  const QSize size = plan.rebuild ? plan.size : old.size();
  PlanePtr plane = make_ptr<PixelPlane>(document.ChannelSet(), document.ElementType(), size, document.Profile());
  if (plan.copyKept)
    plane->convertFrom(old, plan.kept, PixelPlane::Point(plan.place.x(), plan.place.y()));
  const Rect bounds = plan.rebuild ? plan.bounds : m_bounds;
  SetPlane(plane);
  if (plan.rebuild)
    SetPosition(plan.origin.x(), plan.origin.y());
  SetBounds(bounds, true);
  m_flags &= ~LayerFlags::GeometryChanged;
}

void RasterLayer::ApplyMask()
{
  if (!m_mask || !hasArea(m_plane.get()))
    return;
  if (m_plane->refCount() > 1)
    m_plane = make_ptr<PixelPlane>(*m_plane);
  DataStorage::DataChannel* alpha = m_plane->writableChannel(ChannelIds::Alpha);
  if (!alpha)
    return;
  DataStorage::BaseDataProcessing::ptr_t op = DataStorage::createDataProcessing_mul(alpha->type(), alpha->type(), m_mask->type());
  if (!op)
    return;
  DataStorage::DataChannelTarget target;
  target.channel = alpha;
  target.region.reset(Rect(0, 0, m_plane->width(), m_plane->height()));
  DataStorage::DataChannelSource a;
  a.channel = alpha;
  DataStorage::DataChannelSource mask;
  mask.channel = m_mask.get();
  mask.x = m_maskOffset.x() - m_position.x();
  mask.y = m_maskOffset.y() - m_position.y();
  DataStorage::applyProcessing3(op.get(), target, a, mask);
  MarkContentChanged();
}

void RasterLayer::Accept(LayerVisitor& visitor)
{
  visitor.VisitRasterLayer(*this);
}

void LayerVisitor::VisitRasterLayer(RasterLayer& layer)
{
  VisitLayer(layer);
}

} // namespace Orbel::Document
