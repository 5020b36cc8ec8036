// Rasterising a shapes layer into its plane: solid fills and pens through
// Qt's painter into the thread's scratch image and from there, colour
// converted, into the plane; gradient fills as coverage only, coloured from
// a cached gradient plane, with the pen composited over them from a plane of
// its colour.

#include "document/layers/ShapesLayerRender.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/ConvertSamples.h"
#include "datastorage/PixelData.h"
#include "datastorage/PlaneLimits.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/core/DocumentLog.h"
#include "document/combine/LayerCombiner.h"
#include "document/layers/RenderCache.h"
#include "document/layers/ThreadImage.h"
#include "gradient/GradientRender.h"
#include "planeconv/PlaneConversion.h"
#include "worker/RectList.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Orbel::Document {

using DataStorage::DataChannel;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;
using DRect = Orbel::Detail::RectT<double>;

namespace {

constexpr double kEps = double(1e-6f);
constexpr DataStorage::ChannelSet kColorIds = 0x1ffe;      // ids 1 to 12
constexpr DataStorage::ChannelSet kPlaneIds = ChannelSets::All; // ids 1 to 30

int roundUp64(int v)
{
  return (v + 63) & ~63;
}

int roundHalfAway(double v)
{
  return int(std::round(v));
}

bool isIdentity(const LayerGeometry& g)
{
  return std::fabs(g.angle) <= 1e-6f && std::fabs(g.shear.x()) <= kEps && std::fabs(g.shear.y()) <= kEps &&
         std::fabs(g.perspective.x()) <= kEps && std::fabs(g.perspective.y()) <= kEps &&
         std::fabs(g.scale.x() - 1) <= kEps && std::fabs(g.scale.y() - 1) <= kEps;
}

QTransform toQTransform(const DAffineTransform& m)
{
  return QTransform(m.m11, m.m12, m.m13, m.m21, m.m22, m.m23, m.m31, m.m32, m.m33);
}

bool sameGradientParams(const sGradientParams& a, const sGradientParams& b)
{
  return std::fabs(a.offsetX - b.offsetX) <= kEps && std::fabs(a.offsetY - b.offsetY) <= kEps &&
         a.angle == b.angle && a.scale == b.scale && a.kind == b.kind && a.opacity == b.opacity &&
         a.reserved == b.reserved && a.reverse == b.reverse && a.dither == b.dither;
}

// One two-input operation over the region of the target channel.
void apply3(const DataStorage::BaseDataProcessing::ptr_t& op, DataChannel* target, const Rect& region,
            const DataChannel* a, QPoint aAt, const DataChannel* b, QPoint bAt)
{
  if (!op)
    return;
  DataStorage::DataChannelTarget t;
  t.channel = target;
  t.region.reset(region);
  DataStorage::DataChannelSource s1;
  s1.channel = a;
  s1.x = aAt.x();
  s1.y = aAt.y();
  DataStorage::DataChannelSource s2;
  s2.channel = b;
  s2.x = bAt.x();
  s2.y = bAt.y();
  DataStorage::applyProcessing3(op.get(), t, s1, s2);
}

} // namespace

void clearAlpha(PixelPlane& plane, const RectList& region)
{
  if (region.isEmpty() || !hasArea(plane) || !plane.hasChannel(ChannelIds::Alpha))
    return;
  DataChannel* alpha = plane.writableChannel(ChannelIds::Alpha);
  const double zero[1] = {0};
  for (const Rect& r : region.rects) {
    const Rect clipped = r.intersected(wholeOf(plane));
    if (!clipped.isEmpty())
      alpha->fill(clipped, zero);
  }
}

void clearChannel(DataChannel* channel, const RectList& region)
{
  if (!channel)
    return;
  const double zero[1] = {0};
  const Rect whole(0, 0, channel->width(), channel->height());
  for (const Rect& r : region.rects) {
    const Rect clipped = r.intersected(whole);
    if (!clipped.isEmpty())
      channel->fill(clipped, zero);
  }
}

void clearDrawing(PixelPlane& plane, RectList* changed)
{
  if (!hasArea(plane))
    return;
  RectList whole;
  whole.reset(wholeOf(plane));
  clearAlpha(plane, whole);
  if (changed)
    changed->reset(wholeOf(plane));
}

Private::sShapesLayerFillCache::sShapesLayerFillCache() : penColor(DataStorage::ColorModelRGB) {}

Private::sShapesLayerFillCache::~sShapesLayerFillCache() = default;

Private::sShapesLayerFillCache& fillCacheOf(RenderCache& cache)
{
  return cachedObject<Private::sShapesLayerFillCache>(cache, QStringLiteral("ShapesLayerFillCache"));
}

void copyImageAlpha(DataChannel& channel, const QImage& image, const Rect& rect, int alphaOffset, int bytesPerPixel)
{
  const Rect target = rect.intersected(Rect(0, 0, channel.width(), channel.height()));
  if (target.isEmpty())
    return;
  const std::ptrdiff_t line = image.bytesPerLine();
  const int size = channel.elementSize();
  for (int ty = target.top >> 6; ty <= (target.bottom - 1) >> 6; ++ty) {
    for (int tx = target.left >> 6; tx <= (target.right - 1) >> 6; ++tx) {
      const Rect piece = target.intersected(Rect(tx << 6, ty << 6, (tx + 1) << 6, (ty + 1) << 6));
      DataChannel::TileReadWrite cursor(&channel, channel.tileNumber(tx, ty), DataChannel::QuickTest);
      const unsigned char* from = image.constBits() + std::ptrdiff_t(piece.top - rect.top) * line +
                                  std::ptrdiff_t(piece.left - rect.left) * bytesPerPixel + alphaOffset;
      DataStorage::ConvertSamplesStrided(cursor.data() + channel.elementOffset(piece.left, piece.top), from,
                                         channel.type(), DataStorage::ElementTypes::UInt8, piece.width(),
                                         piece.height(), size, bytesPerPixel, std::ptrdiff_t(64) * size, line);
    }
  }
}

sShapePainterTools shapePainterTools(const sShapeStyle& style)
{
  sShapePainterTools tools;
  tools.gradientFill = style.fillMode == sShapeStyle::FillGradient;
  if (style.fillMode != sShapeStyle::FillNone) {
    QColor colour = tools.gradientFill ? QColor(Qt::white) : style.fillColor.toQColor(CMM::cProfile::ptr_t());
    colour.setAlphaF(std::clamp(style.params.opacity, 0, 100) / 100.0);
    tools.brush = QBrush(colour, Qt::SolidPattern);
  }
  if (style.penMode != sShapeStyle::PenNone) {
    QPen pen;
    pen.setStyle(Qt::PenStyle(style.penStyle));
    pen.setCapStyle(Qt::PenCapStyle(style.capStyle));
    pen.setJoinStyle(Qt::PenJoinStyle(style.joinStyle));
    pen.setWidth(std::max(style.penWidth, 1));
    pen.setMiterLimit(2.0);
    if (style.penStyle == Qt::CustomDashLine)
      pen.setDashPattern(QVector<qreal>(style.dashPattern.begin(), style.dashPattern.end()));
    pen.setColor(tools.gradientFill ? QColor(Qt::white) : style.penColor.toQColor(CMM::cProfile::ptr_t()));
    (tools.gradientFill ? tools.maskPen : tools.mainPen) = pen;
  }
  return tools;
}

void drawShapeTile(QPainter& painter, QImage& image, const Rect& tile, const QPainterPath& path,
                   const sShapePainterTools& tools, DataChannel* fillAlpha, DataChannel* penAlpha, PixelPlane& plane,
                   const CMM::cProcessing* conversion, const PixelFormat& source, RectList& drawn)
{
  std::uint8_t* bits = image.bits();
  const std::size_t line = std::size_t(image.bytesPerLine());
  clearImageRect(bits, 0, 0, tile.width(), tile.height(), line);
  painter.drawPath(path);
  if (tools.gradientFill) {
    if (fillAlpha)
      copyImageAlpha(*fillAlpha, image, tile, 3, 4);
    if (penAlpha) {
      // The pen's coverage alone, then the tools back for the next tile.
      painter.setBrush(Qt::NoBrush);
      painter.setPen(tools.maskPen);
      clearImageRect(bits, 0, 0, tile.width(), tile.height(), line);
      painter.drawPath(path);
      copyImageAlpha(*penAlpha, image, tile, 3, 4);
      painter.setBrush(tools.brush);
      painter.setPen(tools.mainPen);
    }
  } else if (conversion) {
    DataStorage::setConvertedData(plane, tile, bits, std::uint32_t(line), *conversion);
  } else {
    DataStorage::setPixelData(&plane, tile, bits, std::uint32_t(line), source);
  }
  drawn.add(tile);
}

void ShapesLayer::PrepareGradientTargets(const sShapeStyle& style, RenderCache& cache, PixelPlane& plane,
                                         DataChannel*& fillAlpha, DataChannel*& penAlpha)
{
  fillAlpha = nullptr;
  penAlpha = nullptr;
  if (style.fillMode != sShapeStyle::FillGradient)
    return;
  fillAlpha = plane.writableChannel(ChannelIds::Alpha);
  if (style.penMode == sShapeStyle::PenNone)
    return;
  Private::sShapesLayerFillCache& fill = fillCacheOf(cache);
  if (fill.penPlane.size() != plane.size() || fill.penPlane.channels(kPlaneIds) != plane.channels(kPlaneIds)) {
    const DataChannel* alpha = plane.channel(ChannelIds::Alpha);
    const QSize size = alpha ? alpha->size() : plane.size();
    PixelPlane pen(plane.channels(kPlaneIds), DataStorage::ElementTypes::UInt8, size, plane.profile());
    fill.penPlane.swap(pen);
    fill.penColor.values[0] = -1.0f;
  }
  penAlpha = fill.penPlane.writableChannel(ChannelIds::Alpha);
  if (fill.penColor.isEqual(style.penColor, false))
    return;
  fill.penColor = style.penColor;
  const PixelFormat format = fill.penPlane.pixelFormat(kColorIds);
  alignas(8) unsigned char pixel[16 * 4] = {};
  style.penColor.toPixel(format, fill.penPlane.profile(), pixel);
  fill.penPlane.fill(wholeOf(fill.penPlane), pixel, format);
}

void ShapesLayer::ApplyGradientFill(const QSize& documentSize, const QPoint& position, const sShapeStyle& style,
                                    RenderCache& cache, DataChannel* penAlpha, PixelPlane& plane,
                                    DataChannel* fillAlpha)
{
  Private::sShapesLayerFillCache& fill = fillCacheOf(cache);
  const Rect k = fillAlpha ? fillAlpha->contentBounds(Rect(0, 0, fillAlpha->width(), fillAlpha->height()))
                           : Rect(0, 0, 0, 0);
  const bool aligned = style.alignWithLayer;
  const QSize z = aligned ? QSize(k.width(), k.height()) : documentSize;
  // Nothing is covered, or nothing to spread the gradient over.
  if (!k.isEmpty() && z.width() > 0 && z.height() > 0) {
    const int e = aligned ? 0 : 1;
    PixelPlane& gradientPlane = fill.plane[e];
    const bool keep = gradientPlane.size() == z && gradientPlane.profile() == plane.profile() &&
                      (gradientPlane.colorChannelType() == plane.colorChannelType() ||
                       gradientPlane.channels(kPlaneIds) == plane.channels(kPlaneIds));
    bool render = !keep;
    if (!keep) {
      PixelPlane made(plane.channels(kPlaneIds), plane.colorChannelType(), z, plane.profile());
      gradientPlane.swap(made);
    } else {
      render = !fill.gradient[e].isEqual(style.gradient) || !sameGradientParams(fill.params[e], style.params);
    }
    if (render) {
      fill.gradient[e] = style.gradient;
      fill.params[e] = style.params;
      DataStorage::sGradientGeometry points;
      DataStorage::gradientPoints(points, fill.params[e], Rect(0, 0, z.width(), z.height()));
      RectList region;
      region.reset(wholeOf(gradientPlane));
      DataStorage::renderGradient(&gradientPlane, fill.gradient[e], points, region, nullptr, 0, nullptr);
    }

    // A layer pixel p reads the gradient at p - o.
    const QPoint o = aligned ? QPoint(k.left, k.top) : -position;
    for (int id = kColorIds.first(); id >= 0; id = kColorIds.next(id)) {
      if (!plane.hasChannel(id) || !gradientPlane.hasChannel(id))
        continue;
      DataChannel* target = plane.writableChannel(id);
      const DataChannel* source = gradientPlane.channel(id);
      apply3(DataStorage::createDataProcessing_copy_not_zero(target->type(), source->type(), fillAlpha->type()),
             target, k, source, o, fillAlpha, QPoint());
    }
    if (const DataChannel* gradientAlpha = gradientPlane.channel(ChannelIds::Alpha))
      apply3(DataStorage::createDataProcessing_mul(fillAlpha->type(), fillAlpha->type(), gradientAlpha->type()),
             fillAlpha, k, fillAlpha, QPoint(), gradientAlpha, o);
  }

  if (penAlpha) {
    RectList region;
    region.reset(wholeOf(fill.penPlane));
    const Orbel::Detail::PointT<int> none(0, 0);
    CombineWithAlpha(&plane, &region, plane.channels(kPlaneIds), &fill.penPlane, penAlpha, &none, 1.0f, &none, 2,
                     true, &cache, 0);
  }
}

void ShapesLayer::RenderShapes(sDataHolder& holder, const QSize& documentSize, const QPoint& position,
                               RenderCache& cache, RectList* changed)
{
  const sShapeStyle& style = holder.style;
  PixelPlane& plane = holder.plane;
  const Rect b = BoundsWithMargin(holder, cache);
  const int W = b.width(), H = b.height();
  const bool fills = style.fillMode != sShapeStyle::FillNone && style.params.opacity != 0;
  if (!holder.shapes || W <= 0 || H <= 0 || (style.penMode == sShapeStyle::PenNone && !fills)) {
    clearDrawing(plane, changed);
    return;
  }

  const sShapePainterTools tools = shapePainterTools(style);
  const bool gradientFill = tools.gradientFill;

  // The drawn region: the shapes' box, through the layer's transform.
  const LayerGeometry g = ShapesGeometry(holder, cache, QPoint(0, 0));
  const bool identity = isIdentity(g);
  Rect r(0, 0, W, H);
  if (!identity) {
    const DRect mapped = DAffineTransform::MapRect(g.forward, DRect(0, 0, W, H));
    r = Rect(roundHalfAway(mapped.left), roundHalfAway(mapped.top), roundHalfAway(mapped.right),
             roundHalfAway(mapped.bottom));
  }
  RectList cleared;
  cleared.reset(wholeOf(plane));
  if (r.isEmpty())
    return;
  cleared.subtract(r);
  const std::int64_t regionWidth = std::int64_t(r.right) - r.left;
  const std::int64_t regionHeight = std::int64_t(r.bottom) - r.top;
  if (!DataStorage::canHoldPlane(regionWidth + 63, regionHeight + 63)) {
    qCCritical(docLog(),
               "ShapesLayer::RenderShapes: a plane of %lld x %lld pixels is too large; the layer is left as it was",
               static_cast<long long>(regionWidth), static_cast<long long>(regionHeight));
    return;
  }

  if (plane.channels(kPlaneIds).isEmpty()) {
    qCCritical(docLog(), "ShapesLayer::RenderShapes: the plane has no channels to draw into");
    return;
  }

  // The plane keeps its size while it holds the region with less than 1.6
  // times its area; otherwise it takes the region's size in steps of 64.
  const int w = r.width(), h = r.height(), pw = plane.width(), ph = plane.height();
  QSize wanted(w, h);
  if (pw > 0 && ph > 0 && pw > w && ph > h && double(pw) * ph / (double(w) * h) < 1.6)
    wanted = plane.size();
  wanted = QSize(roundUp64(wanted.width()), roundUp64(wanted.height()));
  if (wanted != plane.size()) {
    PixelPlane resized(plane.channels(kPlaneIds), plane.colorChannelType(), wanted, plane.profile());
    plane.swap(resized);
  }

  DataChannel* fillAlpha = nullptr;
  DataChannel* penAlpha = nullptr;
  PrepareGradientTargets(style, cache, plane, fillAlpha, penAlpha);

  const PixelFormat source = PixelFormat::makeBGRA8();
  const PixelFormat target = plane.pixelFormat(ChannelSets::ColorAndExtra);
  CMM::cProfile::ptr_t sourceProfile = DataStorage::DefaultProfile(DataStorage::ColorModelRGB);
  CMM::cProfile::ptr_t targetProfile = plane.profile();
  const CMM::cProcessing::ptr_t conversion =
      gradientFill ? CMM::cProcessing::ptr_t()
                   : DataStorage::createColorConversion(source, sourceProfile, target, targetProfile, -1, -1, -1);

  QImage& image = getThreadImage(0, w, h);
  const int tw = std::min(w, image.width()), th = std::min(h, image.height());
  const int nx = (w + tw - 1) / tw, ny = (h + th - 1) / th;
  const bool untransformed = nx <= 1 && ny <= 1 && identity;

  const QPainterPath& path = holder.shapes->Path(cache);
  const int m = PenMargin(holder);
  RectList drawn;
  {
    QPainter painter(&image);
    painter.setPen(tools.mainPen);
    painter.setBrush(tools.brush);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const Rect t = Rect(r.left + i * tw, r.top + j * th, r.left + (i + 1) * tw, r.top + (j + 1) * th).intersected(r);
        if (t.isEmpty())
          continue;
        if (untransformed) {
          const QRectF grown(t.left - m, t.top - m, t.width() + 2 * m, t.height() + 2 * m);
          if (path.isEmpty() || !path.intersects(grown)) {
            cleared.add(t);
            continue;
          }
          if (t.left != 0 || t.top != 0)
            painter.setTransform(QTransform::fromTranslate(-t.left, -t.top));
        } else {
          DRect s = identity ? DRect(t.left, t.top, t.right, t.bottom)
                             : DAffineTransform::MapRect(g.inverse, DRect(t.left, t.top, t.right, t.bottom));
          DRect grown(s.left - m, s.top - m, s.right + m, s.bottom + m);
          const DRect box(0, 0, W, H);
          if (!s.isEmpty())
            s = s.intersected(box);
          if (!grown.isEmpty())
            grown = grown.intersected(box);
          if (s.isEmpty() || path.isEmpty() ||
              !path.intersects(QRectF(grown.left, grown.top, grown.width(), grown.height()))) {
            cleared.add(t);
            continue;
          }
          painter.setTransform(toQTransform(g.forward) * QTransform::fromTranslate(-t.left, -t.top));
          const int x1 = int(std::floor(s.left)), y1 = int(std::floor(s.top));
          painter.setClipRect(QRect(x1, y1, int(std::ceil(s.right)) - x1, int(std::ceil(s.bottom)) - y1),
                              Qt::ReplaceClip);
        }

        drawShapeTile(painter, image, t, path, tools, fillAlpha, penAlpha, plane, conversion.get(), source, drawn);
      }
    }
  }

  if (gradientFill) {
    // Coverage left in the tiles not drawn this time would widen the
    // gradient's rectangle and bring back pen pixels there.
    clearChannel(fillAlpha, cleared);
    clearChannel(penAlpha, cleared);
    ApplyGradientFill(documentSize, position, style, cache, penAlpha, plane, fillAlpha);
  }

  if (changed) {
    if (drawn.isEmpty()) {
      changed->assign(cleared);
    } else {
      changed->assign(drawn);
      for (const Rect& e : cleared.rects)
        changed->add(e);
    }
  }
  cleared.subtract(drawn);
  clearAlpha(plane, cleared);
}

} // namespace Orbel::Document
