#include "document/layers/TextOnPathLayer.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelData.h"
#include "datastorage/PlaneLimits.h"
#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/layers/RenderCache.h"
#include "document/layers/ShapesLayerRender.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayerCache.h"
#include "document/layers/ThreadImage.h"
#include "planeconv/PlaneConversion.h"
#include "worker/RectList.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Orbel::Document {

using DataStorage::DataChannel;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
using Private::sTextOnPathLayerCache;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;

namespace {

constexpr double kEps = LayerGeometry::kTolerance;
constexpr std::uint32_t kPlaneChannels = 0x1fffe;
constexpr std::uint32_t kAllChannels = 0x7ffffffe;

bool near0(double v)
{
  return std::fabs(v) <= kEps;
}

int roundUp64(std::int64_t v)
{
  v = std::max<std::int64_t>(v, 0);
  return int(std::min<std::int64_t>((v + 63) / 64 * 64, std::int64_t(INT_MAX) & ~std::int64_t(63)));
}

int dotsPerMetre(double dpi)
{
  return int(std::lround(dpi * 100 / 2.54));
}

// The layout cache filled from the holder when it last served another, then
// laid out and placed as far as its dirty bits ask.
sTextOnPathLayerCache& readyCache(TextOnPathLayer::sDataHolder& holder, RenderCache& cache)
{
  sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  if (layout.holderTag != holder.tag())
    TextOnPathLayer::SyncCache(holder, TextOnPathLayer::SyncAll, cache);
  layout.LayOut();
  layout.Place();
  return layout;
}

bool samePath(const std::vector<QPointF>& holder, const std::vector<QPointF>& cache, bool cacheReversed)
{
  if (holder.size() != cache.size())
    return false;
  const std::size_t n = holder.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF& c = cacheReversed ? cache[n - 1 - i] : cache[i];
    if (holder[i].x() != c.x() || holder[i].y() != c.y())
      return false;
  }
  return true;
}

// The plane for the holder's format when the document lacks Alpha: text
// outside its glyphs must stay transparent.
DataStorage::ChannelSet planeChannelsFor(const DocumentData& document)
{
  return document.ChannelSet() | ChannelSets::Alpha;
}

} // namespace

// --- holder ----------------------------------------------------------------

TextOnPathLayer::sDataHolder::sDataHolder(DataStorage::ChannelSet channels, DataStorage::ElementType type,
                                          const PixelPlane::ProfilePtr& profile)
    : plane(channels, type, QSize(0, 0), profile)
{
}

// --- layer -----------------------------------------------------------------

TextOnPathLayer::TextOnPathLayer()
{
  setObjectName(QStringLiteral("TextOnPathLayer"));
}

TextOnPathLayer::TextOnPathLayer(const TextOnPathLayer& other) : Layer(other), m_holder(other.m_holder) {}

TextOnPathLayer::~TextOnPathLayer() = default;

TextOnPathLayer* TextOnPathLayer::Clone() const
{
  return new TextOnPathLayer(*this);
}

BaseAutomationUI* TextOnPathLayer::CreateAutomationUI(Scriptable*)
{
  return nullptr;
}

void TextOnPathLayer::SetDataHolder(const sDataHolder::ptr_t& holder)
{
  MarkContentChanged();
  m_holder = holder;
}

TextOnPathLayer::sDataHolder* TextOnPathLayer::HolderForWrite()
{
  if (m_holder && m_holder->refCount() >= 2)
    m_holder = make_ptr<sDataHolder>(*m_holder);
  return m_holder.get();
}

void TextOnPathLayer::MoveBy(const QPoint& offset, const QSize&, int)
{
  m_position += offset;
}

LayerGeometry TextOnPathLayer::FitGeometryTo(RenderCache* context, bool withPosition)
{
  if (!m_holder)
    return LayerGeometry();
  RenderCache own;
  return TextGeometry(m_holder.get(), context ? *context : own, withPosition ? m_position : QPoint());
}

void TextOnPathLayer::DrawTransformed(Layer& source, const LayerGeometry& transform, const QSize& documentSize,
                                      RenderCache* context, int, DataStorage::BaseProgressData*)
{
  if (transform.IsUnset())
    return;
  auto* text = qobject_cast<TextOnPathLayer*>(&source);
  if (!text || !text->m_holder)
    return;
  const double* dpi = bufferOf(context, QStringLiteral("DPI"), 1, false);
  const bool plain = near0(transform.angle) && near0(transform.shear.x()) && near0(transform.shear.y()) &&
                     near0(transform.perspective.x()) && near0(transform.perspective.y());
  const bool resolution = dpi && std::fabs(*dpi - text->m_holder->resolution.y()) > kEps && plain;
  if (!resolution && near0(std::fabs(transform.scale.y()) - 1))
    return;
  // The resolution comes with the document: one whose dots per metre do not
  // even fit an int could never be drawn.
  if (resolution && !(*dpi > 0 && *dpi * 100 / 2.54 < double(INT_MAX))) {
    qCCritical(docLog(),
               "TextOnPathLayer::DrawTransformed: a resolution of %g dpi is out of range; the layer is left as it was",
               *dpi);
    return;
  }

  MarkContentChanged();
  if (!m_holder)
    m_holder = make_ptr<sDataHolder>(*text->m_holder);
  sDataHolder* holder = HolderForWrite();
  if (resolution) {
    holder->resolution = QPointF(*dpi, *dpi);
  } else {
    const long scaled = std::lround(std::fabs(transform.scale.y()) * holder->pointSize);
    holder->pointSize = scaled < 2 ? 1 : int(std::min<long>(scaled, INT_MAX));
  }
  if (holder->link == 0) {
    RenderCache own;
    RenderCache& cache = context ? *context : own;
    SyncCache(*holder, SyncFont | (resolution ? SyncResolution : 0), cache);
    RenderText(*holder, documentSize, m_position, cache, nullptr);
  }
}

void TextOnPathLayer::UpdateBounds(const Rect* dirty)
{
  if (m_holder && hasArea(m_holder->plane))
    UpdateContentBounds(m_holder->plane.channel(ChannelIds::Alpha), dirty);
  else
    UpdateContentBounds(nullptr, dirty);
}

const PixelPlane& TextOnPathLayer::Plane() const
{
  return m_holder ? m_holder->plane : EmptyPlane();
}

void TextOnPathLayer::AdaptToDocument(const DocumentData& document, bool refitOnly)
{
  Layer::AdaptToDocument(document, refitOnly);
  if (refitOnly || !m_holder)
    return;
  if (TakesDocumentProfile(m_holder->plane, document))
    HolderForWrite()->plane.setProfile(document.Profile());
  const PixelPlane& old = m_holder->plane;
  const DataStorage::ChannelSet channels = planeChannelsFor(document);
  if (old.colorChannelType() == document.ElementType() && old.channels(kPlaneChannels) == (channels & kPlaneChannels) &&
      old.profile() == document.Profile())
    return;
  PixelPlane plane(channels, document.ElementType(), old.size(), document.Profile());
  if (hasArea(old))
    plane.convertFrom(old, wholeOf(old), PixelPlane::Point(0, 0));
  MarkContentChanged();
  HolderForWrite()->plane.swap(plane);
}

void TextOnPathLayer::Accept(LayerVisitor& visitor)
{
  visitor.VisitTextOnPathLayer(*this);
}

void LayerVisitor::VisitTextOnPathLayer(TextOnPathLayer& layer)
{
  VisitLayer(layer);
}

// --- layout ----------------------------------------------------------------

void TextOnPathLayer::SyncCache(sDataHolder& holder, int flags, RenderCache& cache)
{
  if (flags == 0)
    return;
  sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  if (layout.holderTag != holder.tag()) {
    layout.holderTag = holder.tag();
    flags = SyncAll;
  }
  if (flags & SyncFont) {
    QTextCharFormat format;
    format.setFontFamily(holder.fontFamily);
    format.setFontPointSize(double(holder.pointSize));
    format.setFontWeight(holder.weight);
    format.setFontItalic(holder.italic);
    format.setFontCapitalization(QFont::Capitalization(holder.capitalization));
    format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(holder.verticalAlignment));
    if (format != layout.charFormat) {
      layout.charFormat = format;
      layout.dirty = 3;
    }
  }
  if ((flags & SyncText) && holder.text != layout.text) {
    layout.text = holder.text;
    layout.dirty = 3;
  }
  if (flags & SyncResolution) {
    const int x = dotsPerMetre(holder.resolution.x());
    const int y = dotsPerMetre(holder.resolution.y());
    if (x != layout.resolutionDevice.dotsPerMeterX() || y != layout.resolutionDevice.dotsPerMeterY()) {
      layout.resolutionDevice.setDotsPerMeterX(x);
      layout.resolutionDevice.setDotsPerMeterY(y);
      layout.dirty = 3;
    }
  }
  if ((flags & SyncPlacement) &&
      (holder.alignmentMode != layout.alignmentMode || holder.offset != layout.offset ||
       holder.baselineShift != layout.baselineShift || holder.letterSpacing != layout.letterSpacing)) {
    layout.alignmentMode = holder.alignmentMode;
    layout.offset = holder.offset;
    layout.baselineShift = holder.baselineShift;
    layout.letterSpacing = holder.letterSpacing;
    layout.dirty = 3;
  }
  bool direction = flags & SyncDirection;
  if ((flags & SyncPath) && !samePath(holder.path, layout.path, layout.directionFlags & 4)) {
    // The cache keeps the path in the holder's order until the direction
    // step below reverses it again.
    layout.path = holder.path;
    layout.dirty |= 2;
    if (layout.directionFlags & 4) {
      layout.directionFlags &= ~4;
      direction = true;
    }
  }
  if (direction && holder.directionFlags != layout.directionFlags) {
    if ((holder.directionFlags ^ layout.directionFlags) & 4)
      std::reverse(layout.path.begin(), layout.path.end());
    layout.directionFlags = holder.directionFlags;
    layout.dirty |= 2;
  }
  if (flags & SyncStyle) {
    if (holder.antialiasing != layout.antialiasing) {
      layout.antialiasing = holder.antialiasing;
      if (holder.style != layout.style)
        layout.style = holder.style;
      holder.needsRender = 1;
    } else if (holder.style != layout.style) {
      layout.style = holder.style;
      holder.needsRender = 1;
    }
  }
  if (layout.dirty != 0)
    holder.needsRender = 1;
}

LayerGeometry TextOnPathLayer::TextGeometry(sDataHolder* holder, RenderCache& cache, const QPoint& origin)
{
  sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  if (holder && layout.holderTag != holder->tag())
    SyncCache(*holder, SyncAll, cache);
  layout.LayOut();
  layout.Place();
  LayerGeometry geometry;
  geometry.Place(origin, QSize(layout.box[2] - layout.box[0], layout.box[3] - layout.box[1]));
  return geometry;
}

void TextOnPathLayer::SetPath(sDataHolder& holder, int link, const std::vector<QPointF>& polyline, RenderCache& cache)
{
  holder.link = link;
  if (&polyline != &holder.path)
    holder.path = polyline;
  const sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  SyncCache(holder, layout.holderTag != holder.tag() ? int(SyncAll) : int(SyncPath), cache);
  readyCache(holder, cache);
}

void TextOnPathLayer::PlaceLayer(sDataHolder& holder, Layer& layer, RenderCache& cache)
{
  sTextOnPathLayerCache& layout = readyCache(holder, cache);
  const double* b = layout.bounds;
  if (b[0] >= b[2] || b[1] >= b[3])
    return;
  const int m = layout.PenMargin();
  const int r[4] = {int(std::floor(b[0])) - m, int(std::floor(b[1])) - m, int(std::ceil(b[2])) + m,
                    int(std::ceil(b[3])) + m};
  if (!std::equal(r, r + 4, layout.box)) {
    std::copy(r, r + 4, layout.box);
    if (layout.fresh) {
      layout.origin[0] = r[0];
      layout.origin[1] = r[1];
    } else {
      layout.origin[0] += r[0];
      layout.origin[1] += r[1];
    }
    if (r[0] != 0 || r[1] != 0) {
      layout.textPath.translate(-r[0], -r[1]);
      layout.bounds[0] -= r[0];
      layout.bounds[1] -= r[1];
      layout.bounds[2] -= r[0];
      layout.bounds[3] -= r[1];
      layout.box[0] = 0;
      layout.box[1] = 0;
      layout.box[2] = r[2] - r[0];
      layout.box[3] = r[3] - r[1];
    }
  }
  if (layer.Position() != QPoint(layout.origin[0], layout.origin[1]))
    layer.SetPosition(layout.origin[0], layout.origin[1]);
  layout.fresh = 0;
}

// --- rendering -------------------------------------------------------------

void TextOnPathLayer::RenderText(sDataHolder& holder, const QSize& documentSize, const QPoint& position,
                                 RenderCache& cache, RectList* changed)
{
  const sTextOnPathLayerCache& layout = readyCache(holder, cache);
  // Cleared after the cache was filled, which marks the holder again: the
  // plane is about to follow the layout.
  holder.needsRender = 0;
  const int w = layout.box[2] - layout.box[0];
  const int h = layout.box[3] - layout.box[1];
  const QPainterPath& path = layout.textPath;
  const sShapeStyle& style = holder.style;
  PixelPlane& plane = holder.plane;

  const bool fills = style.fillMode != sShapeStyle::FillNone && style.params.opacity != 0;
  if (w <= 0 || h <= 0 || (!fills && style.penMode == sShapeStyle::PenNone)) {
    clearDrawing(plane, changed);
    return;
  }

  const sShapePainterTools tools = shapePainterTools(style);
  const bool gradientFill = tools.gradientFill;

  const Rect box(0, 0, w, h);
  RectList cleared;
  cleared.reset(wholeOf(plane));
  cleared.subtract(box);

  if (!DataStorage::canHoldPlane(std::int64_t(w) + 63, std::int64_t(h) + 63)) {
    qCCritical(docLog(),
               "TextOnPathLayer::RenderText: a plane of %d x %d pixels is too large; the layer is left as it was", w, h);
    return;
  }
  const std::int64_t pw = plane.width(), ph = plane.height();
  QSize wanted(w, h);
  if (pw > w && ph > h && double(pw) * double(ph) / (double(w) * double(h)) < 1.6)
    wanted = plane.size();
  wanted = QSize(roundUp64(wanted.width()), roundUp64(wanted.height()));
  if (wanted != plane.size()) {
    const DataStorage::ChannelSet channels = plane.channels(kAllChannels);
    DataStorage::ElementType type = plane.colorChannelType();
    if (type == DataStorage::ElementTypes::Invalid && !channels.isEmpty())
      type = plane.channelType(channels.first());
    PixelPlane resized(channels, type, wanted, plane.profile());
    plane.swap(resized);
  }

  DataChannel* fillAlpha = nullptr;
  DataChannel* penAlpha = nullptr;
  if (gradientFill)
    ShapesLayer::PrepareGradientTargets(style, cache, plane, fillAlpha, penAlpha);

  const PixelFormat source = PixelFormat::makeBGRA8();
  CMM::cProfile::ptr_t sourceProfile;
  CMM::cProfile::ptr_t targetProfile = plane.profile();
  const CMM::cProcessing::ptr_t conversion =
      gradientFill ? CMM::cProcessing::ptr_t()
                   : DataStorage::createColorConversion(source, sourceProfile, plane.pixelFormat(kPlaneChannels),
                                                        targetProfile, -1, -1, std::uint32_t(-1));

  QImage& image = getThreadImage(0, w, h);
  const int tw = std::min(w, image.width()), th = std::min(h, image.height());
  const int columns = (w + tw - 1) / tw, rows = (h + th - 1) / th;
  const bool tiled = columns * rows > 1;
  int m = 0;
  if (style.penMode != sShapeStyle::PenNone && style.penWidth >= 2) {
    const int half = holder.pointSize / 2;
    m = style.joinStyle != Qt::MiterJoin ? half : int(2.0 * half);
  }

  RectList drawn;
  {
    QPainter painter(&image);
    painter.setPen(tools.mainPen);
    painter.setBrush(tools.brush);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, holder.antialiasing != 0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Rect t = Rect(column * tw, row * th, (column + 1) * tw, (row + 1) * th).intersected(box);
        if (t.isEmpty())
          continue;
        Rect grown(t.left - m, t.top - m, t.right + m, t.bottom + m);
        if (tiled)
          grown = grown.intersected(box);
        if (path.isEmpty() || !path.intersects(QRectF(grown.left, grown.top, grown.width(), grown.height()))) {
          cleared.add(t);
          continue;
        }
        if (tiled) {
          painter.setTransform(QTransform::fromTranslate(-t.left, -t.top));
          painter.setClipRect(QRect(t.left, t.top, t.width(), t.height()), Qt::ReplaceClip);
        } else if (t.left != 0 || t.top != 0) {
          painter.setTransform(QTransform::fromTranslate(-t.left, -t.top));
        }
        drawShapeTile(painter, image, t, path, tools, fillAlpha, penAlpha, plane, conversion.get(), source, drawn);
      }
    }
  }

  if (gradientFill) {
    // Coverage left from an earlier pass in tiles not drawn now would widen
    // the gradient's rectangle and bring back pen pixels there.
    clearChannel(fillAlpha, cleared);
    clearChannel(penAlpha, cleared);
    ShapesLayer::ApplyGradientFill(documentSize, position, style, cache, penAlpha, plane, fillAlpha);
  }

  if (changed) {
    changed->assign(drawn);
    changed->merge(cleared);
  }
  cleared.subtract(drawn);
  clearAlpha(plane, cleared);
}

} // namespace Orbel::Document
