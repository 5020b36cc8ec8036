#include "document/layers/ShapesLayer.h"

#include "datastorage/ChannelSet.h"
#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/layers/RenderCache.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Orbel::Document {

using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;

namespace {

constexpr double kEps = double(1e-6f);
constexpr int kMiterJoin = 0;
constexpr double kMiterLimit = 2.0;
constexpr double kMarginLimit = double(1 << 28);
constexpr int kCustomDash = 6;

bool hasArea(const PixelPlane& plane)
{
  return plane.width() > 0 && plane.height() > 0;
}

} // namespace

sShapeStyle::sShapeStyle() : fillColor(QColor(Qt::black)), penColor(QColor(Qt::black)) {}

bool sShapeStyle::operator==(const sShapeStyle& o) const
{
  if (fillMode != o.fillMode)
    return false;
  if (fillMode == FillGradient) {
    const sGradientParams& a = params;
    const sGradientParams& b = o.params;
    if (!gradient.isEqual(o.gradient) || std::fabs(a.offsetX - b.offsetX) > kEps ||
        std::fabs(a.offsetY - b.offsetY) > kEps || a.angle != b.angle || a.scale != b.scale || a.kind != b.kind ||
        a.opacity != b.opacity || a.reserved != b.reserved || a.reverse != b.reverse || a.dither != b.dither ||
        alignWithLayer != o.alignWithLayer)
      return false;
  } else if (fillMode == FillSolid) {
    if (!fillColor.isEqual(o.fillColor, false) || params.opacity != o.params.opacity)
      return false;
  }
  if (penMode != o.penMode || penStyle != o.penStyle || capStyle != o.capStyle || joinStyle != o.joinStyle ||
      penWidth != o.penWidth)
    return false;
  if (penMode != PenNone) {
    if (penMode == PenSolid && (!penColor.isEqual(o.penColor, false) || penPercent != o.penPercent))
      return false;
    if (penStyle == kCustomDash && dashPattern != o.dashPattern)
      return false;
  }
  return true;
}

ShapesLayer::sDataHolder::sDataHolder() : shapes(new Shapes("ShapesLayer")) {}

ShapesLayer::ShapesLayer()
{
  setObjectName(QStringLiteral("ShapesLayer"));
}

ShapesLayer::ShapesLayer(const ShapesLayer& other) : Layer(other), m_holder(other.m_holder) {}

ShapesLayer::~ShapesLayer() = default;

ShapesLayer* ShapesLayer::Clone() const
{
  return new ShapesLayer(*this);
}

void ShapesLayer::SetDataHolder(const sDataHolder::ptr_t& holder)
{
  m_holder = holder;
  MarkContentChanged();
}

ShapesLayer::sDataHolder::ptr_t& ShapesLayer::DataHolderForWrite()
{
  MarkContentChanged();
  return m_holder;
}

int ShapesLayer::PenMargin(const sDataHolder& holder)
{
  const sShapeStyle& style = holder.style;
  if (style.penMode == sShapeStyle::PenNone || style.penWidth < 2)
    return 0;
  // Limited like the shapes' rounded coordinates: a document's width can be
  // anything, and the bounds grown by the margin must stay within int.
  const double margin =
      style.joinStyle != kMiterJoin ? double(style.penWidth / 2) : kMiterLimit * double(style.penWidth);
  return int(std::min(margin, kMarginLimit));
}

Rect ShapesLayer::BoundsWithMargin(sDataHolder& holder, RenderCache& cache)
{
  const int m = PenMargin(holder);
  const Rect b = holder.shapes ? holder.shapes->Bounds(cache) : Rect(0, 0, 0, 0);
  return Rect(b.left - m, b.top - m, b.right + m, b.bottom + m);
}

LayerGeometry ShapesLayer::ShapesGeometry(sDataHolder& holder, RenderCache& cache, const QPoint& origin)
{
  const int m = PenMargin(holder);
  const Rect b = holder.shapes ? holder.shapes->Bounds(cache) : Rect(0, 0, 0, 0);
  LayerGeometry geometry;
  if (const Shapes* s = holder.shapes.get()) {
    geometry.angle = s->angle;
    geometry.scale = QPointF(s->scaleX, s->scaleY);
    geometry.shear = QPointF(s->shearX, s->shearY);
    geometry.perspective = QPointF(s->perspectiveX, s->perspectiveY);
  }
  geometry.Place(origin, QSize(b.width() + 2 * m, b.height() + 2 * m));
  return geometry;
}

void ShapesLayer::NormalizeShapes(sDataHolder& holder, Layer& layer, const LayerGeometry& geometry,
                                  RenderCache& cache)
{
  const Rect b = holder.shapes ? holder.shapes->Bounds(cache) : Rect(0, 0, 0, 0);
  if (b.isEmpty()) {
    layer.SetPosition(0, 0);
    return;
  }
  const int m = PenMargin(holder);
  if (b.left != m || b.top != m) {
    DetachCopy(holder.shapes);
    DAffineTransform shift;
    shift.m31 = double(m) - b.left;
    shift.m32 = double(m) - b.top;
    holder.shapes->Transform(shift);
  }
  const Detail::RectT<double> mapped = DAffineTransform::MapRect(
      geometry.forward, Detail::RectT<double>(double(b.left) - m, double(b.top) - m, double(b.right) + m,
                                              double(b.bottom) + m));
  const QPoint corner(int(std::round(mapped.left)), int(std::round(mapped.top)));
  if (corner != layer.Position())
    layer.SetPosition(corner.x(), corner.y());
}

void ShapesLayer::MoveBy(const QPoint& offset, const QSize& documentSize, int mode)
{
  Layer::MoveBy(offset, documentSize, mode);
  // A gradient spread over the document shows another part of it here.
  if (!m_holder || m_holder->style.fillMode != sShapeStyle::FillGradient || m_holder->style.alignWithLayer)
    return;
  MarkContentChanged();
  DetachCopy(m_holder);
  RenderCache cache;
  RenderShapes(*m_holder, documentSize, m_position, cache, nullptr);
}

LayerGeometry ShapesLayer::FitGeometryTo(RenderCache* context, bool withPosition)
{
  if (!m_holder)
    return LayerGeometry();
  RenderCache own;
  return ShapesGeometry(*m_holder, context ? *context : own, withPosition ? m_position : QPoint());
}

void ShapesLayer::DrawTransformed(Layer& sourceLayer, const LayerGeometry& transform, const QSize& documentSize,
                                  RenderCache* context, int, DataStorage::BaseProgressData*)
{
  if (transform.IsUnset())
    return;
  auto* source = qobject_cast<ShapesLayer*>(&sourceLayer);
  if (!source || !source->m_holder || !m_holder) {
    qCCritical(docLog(), "ShapesLayer::DrawTransformed: the source is not a shapes layer with shapes");
    return;
  }
  RenderCache own;
  RenderCache& cache = context ? *context : own;
  // The source's geometry before anything here changes: the source may be
  // this very layer.
  const LayerGeometry g = source->FitGeometryTo(&cache, true);
  const sDataHolder::ptr_t sourceHolder = source->m_holder;
  const Shapes::ptr_t sourceShapes = sourceHolder->shapes;

  MarkContentChanged();
  DetachCopy(m_holder);
  DetachCopy(m_holder->shapes);

  DAffineTransform toRect;
  toRect.m31 = -double(transform.rect.left);
  toRect.m32 = -double(transform.rect.top);
  const DAffineTransform m = DAffineTransform::Multiply(
      DAffineTransform::Multiply(DAffineTransform::Multiply(g.forward, toRect), transform.forward), g.inverse);
  const bool projective = std::fabs(m.m13) > kEps || std::fabs(m.m23) > kEps || std::fabs(m.m33 - 1) > kEps;

  std::vector<Shape_Elements::ptr_t>& sets = m_holder->shapes->sets;
  const std::vector<Shape_Elements::ptr_t>& from = sourceShapes ? sourceShapes->sets : sets;
  for (std::size_t k = std::min(sets.size(), from.size()); k-- > 0;) {
    if (!sets[k] || !from[k])
      continue;
    // Held by value: copying this set may release the source's last hold.
    const Shape_Elements::ptr_t original = from[k];
    DetachCopy(sets[k]);
    const std::size_t count = std::min(sets[k]->elements.size(), original->elements.size());
    for (std::size_t i = 0; i < count; ++i) {
      const sShapeElement& p = original->elements[i];
      double x = m.m11 * p.x + m.m21 * p.y + m.m31;
      double y = m.m12 * p.x + m.m22 * p.y + m.m32;
      if (projective) {
        const double w = m.m13 * p.x + m.m23 * p.y + m.m33;
        x /= w;
        y /= w;
      }
      sets[k]->elements[i].x = x;
      sets[k]->elements[i].y = y;
    }
    sets[k]->MarkChanged(true);
  }
  NormalizeShapes(*m_holder, *this, g, cache);
  RenderShapes(*m_holder, documentSize, m_position, cache, nullptr);
}

void ShapesLayer::UpdateBounds(const Rect* dirty)
{
  if (m_holder && hasArea(m_holder->plane))
    UpdateContentBounds(m_holder->plane.channel(ChannelIds::Alpha), dirty);
  else
    UpdateContentBounds(nullptr, nullptr);
}

const PixelPlane& ShapesLayer::Plane() const
{
  return m_holder ? m_holder->plane : EmptyPlane();
}

void ShapesLayer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  Layer::AdaptToDocument(document, refitOnly);
  if (refitOnly || !m_holder)
    return;
  if (TakesDocumentProfile(m_holder->plane, document)) {
    DetachCopy(m_holder);
    m_holder->plane.setProfile(document.Profile());
  }
  // The plane's Alpha holds the shapes' coverage, whatever the document has.
  const DataStorage::ChannelSet wanted = document.ChannelSet().with(ChannelIds::Alpha);
  const PixelPlane& old = m_holder->plane;
  if (old.channelCount() > 0 && old.colorChannelType() == document.ElementType() &&
      old.channels(ChannelSets::ColorAndExtra) == wanted && old.profile() == document.Profile())
    return;
  PixelPlane plane(wanted, document.ElementType(), old.size(), document.Profile());
  if (hasArea(old))
    plane.convertFrom(old, Rect(0, 0, old.width(), old.height()), PixelPlane::Point(0, 0));
  MarkContentChanged();
  DetachCopy(m_holder);
  m_holder->plane.swap(plane);
}

void ShapesLayer::Accept(LayerVisitor& visitor)
{
  visitor.VisitShapesLayer(*this);
}

void LayerVisitor::VisitShapesLayer(ShapesLayer& layer)
{
  VisitLayer(layer);
}

} // namespace Orbel::Document
