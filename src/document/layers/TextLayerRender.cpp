// Rendering a text layer's document into its plane, tile by tile through
// the per-thread scratch images.

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelData.h"
#include "datastorage/PlaneLimits.h"
#include "document/core/DocumentLog.h"
#include "document/layers/TextLayer.h"
#include "document/layers/ThreadImage.h"
#include "planeconv/PlaneConversion.h"
#include "worker/QuadMapper.h"
#include "worker/RectList.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Orbel::Document {

using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;

namespace {

constexpr std::uint32_t kPlaneChannels = 0x1fffe;
constexpr std::uint32_t kAllChannels = 0x7ffffffe;

Rect roundRect(const Detail::RectT<double>& r)
{
  return Rect(saturatedInt(std::round(r.left)), saturatedInt(std::round(r.top)),
              saturatedInt(std::round(r.right)), saturatedInt(std::round(r.bottom)));
}

Detail::RectT<double> toDouble(const Rect& r)
{
  return Detail::RectT<double>(r.left, r.top, r.right, r.bottom);
}

int roundUp64(std::int64_t v)
{
  v = std::max<std::int64_t>(v, 0);
  return int(std::min<std::int64_t>((v + 63) / 64 * 64, std::int64_t(INT_MAX) & ~std::int64_t(63)));
}

PixelFormat alphaOnly(const PixelPlane& plane)
{
  const DataStorage::ChannelId ids[1] = {ChannelIds::Alpha};
  return PixelFormat(ids, 1, plane.channelType(ChannelIds::Alpha));
}

QTransform toQTransform(const DAffineTransform& m)
{
  return QTransform(m.m11, m.m12, m.m13, m.m21, m.m22, m.m23, m.m31, m.m32, m.m33);
}

// Premultiplied to straight colour as Qt's qUnpremultiply does it.
void unpremultiplyInto(const QImage& from, QImage& to, int width, int height)
{
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb p = in[x];
      const std::uint32_t a = qAlpha(p);
      if (a == 255) {
        out[x] = p;
      } else if (a == 0) {
        out[x] = 0;
      } else {
        const std::uint32_t inv = 0x00ff00ffu / a;
        const std::uint32_t r = (std::uint32_t(qRed(p)) * inv + 0x8000) >> 16;
        const std::uint32_t g = (std::uint32_t(qGreen(p)) * inv + 0x8000) >> 16;
        const std::uint32_t b = (std::uint32_t(qBlue(p)) * inv + 0x8000) >> 16;
        out[x] = qRgba(int(r), int(g), int(b), int(a));
      }
    }
  }
}

} // namespace

void TextLayer::sDataHolder::Render(const RectList& regions, const QAbstractTextDocumentLayout::PaintContext& context,
                                    RectList* output)
{
  const bool planeHasSize = plane.width() > 0 && plane.height() > 0;
  const Rect planeRect(0, 0, plane.width(), plane.height());
  QSize box;
  if (!Box(box)) {
    if (planeHasSize)
      plane.fill(planeRect, nullptr, alphaOnly(plane));
    if (output)
      output->reset(planeRect);
    return;
  }

  const bool identity = IsIdentity();
  const LayerGeometry geometry = Geometry(QPoint(0, 0), box);
  const Detail::RectT<double> mappedBox = geometry.MapRect(Detail::RectT<double>(0, 0, box.width(), box.height()));
  const Rect bounds = identity ? Rect(0, 0, box.width(), box.height()) : roundRect(mappedBox);

  RectList clear;
  clear.reset(planeRect);

  Rect area = bounds;
  if (!regions.isEmpty()) {
    area = regions.bounds();
    if (!identity)
      area = roundRect(geometry.MapRect(toDouble(area)));
    area = area.intersected(bounds);
  }
  if (area.isEmpty())
    return;

  clear.subtract(bounds);

  // The plane: bounds-sized, or the old size where it is close enough, so
  // that small edits keep their plane.
  const std::int64_t bw = std::int64_t(bounds.right) - bounds.left;
  const std::int64_t bh = std::int64_t(bounds.bottom) - bounds.top;
  std::int64_t w = bw, h = bh;
  if (planeHasSize) {
    const std::int64_t pw = plane.width(), ph = plane.height();
    if (boxWidth > 0 && boxHeight > 0) {
      const double mw = identity ? box.width() : mappedBox.right - mappedBox.left;
      const double mh = identity ? box.height() : mappedBox.bottom - mappedBox.top;
      w = std::max(bw, std::int64_t(std::ceil(std::min(double(pw), mw))));
      h = std::max(bh, std::int64_t(std::ceil(std::min(double(ph), mh))));
    } else if (pw > bw && ph > bh && double(pw) * double(ph) / (double(bw) * double(bh)) < 1.6) {
      w = pw;
      h = ph;
    }
  }
  if (!DataStorage::canHoldPlane(w + 63, h + 63)) {
    qCCritical(docLog(), "TextLayer::Render: a plane of %lld x %lld pixels is too large; the layer is left as it was",
               static_cast<long long>(w), static_cast<long long>(h));
    return;
  }
  const QSize size(roundUp64(w), roundUp64(h));
  if (size != plane.size()) {
    DataStorage::ElementType type = plane.colorChannelType();
    const DataStorage::ChannelSet channels = plane.channels(kAllChannels);
    if (type == DataStorage::ElementTypes::Invalid && !channels.isEmpty())
      type = plane.channelType(channels.first());
    PixelPlane resized(channels, type, size, plane.profile());
    if (planeHasSize) {
      RectList kept;
      kept.reset(planeRect);
      kept.subtract(area);
      kept.subtract(clear);
      if (!kept.isEmpty())
        resized.convertRegionsFrom(plane, kept, PixelPlane::Point(0, 0));
    }
    plane.swap(resized);
  }

  const PixelFormat source = PixelFormat::makeBGRA8();
  CMM::cProfile::ptr_t sourceProfile;
  CMM::cProfile::ptr_t targetProfile = plane.profile();
  const CMM::cProcessing::ptr_t processor = DataStorage::createColorConversion(
      source, sourceProfile, plane.pixelFormat(kPlaneChannels), targetProfile, -1, -1, std::uint32_t(-1));

  QImage& renderImage = getThreadImage(1, area.width(), area.height());
  QImage& outputImage = getThreadImage(0, area.width(), area.height());
  renderImage.setDotsPerMeterX(layoutImage.dotsPerMeterX());
  renderImage.setDotsPerMeterY(layoutImage.dotsPerMeterY());
  const int tileW = std::min(renderImage.width(), area.width());
  const int tileH = std::min(renderImage.height(), area.height());
  const int columns = (area.width() + tileW - 1) / tileW;
  const int rows = (area.height() + tileH - 1) / tileH;

  QAbstractTextDocumentLayout::PaintContext paint = context;
  paint.palette.setBrush(QPalette::Text, QBrush(Qt::black, Qt::SolidPattern));
  QPainter painter(&renderImage);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::TextAntialiasing, antialiasing);
  const bool simple = columns * rows == 1 && identity;
  const QSizeF documentSize = document->size();
  const bool clipping = !simple && boxWidth > 0 && boxHeight > 0 &&
                        (boxWidth < documentSize.width() || boxHeight < documentSize.height());

  const Detail::RectT<double> boxRect(0, 0, box.width(), box.height());
  RectList rendered;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int left = area.left + column * tileW;
      const int top = area.top + row * tileH;
      const Rect tile = Rect(left, top, left + tileW, top + tileH).intersected(area);
      if (tile.isEmpty())
        continue;
      if (simple) {
        if (tile.left != 0 || tile.top != 0)
          painter.setTransform(QTransform::fromTranslate(-tile.left, -tile.top));
      } else {
        Detail::RectT<double> from = toDouble(tile);
        if (!identity)
          QuadMapper::build(geometry.inverse, geometry.forward, toDouble(tile), boxRect, from);
        from = from.intersected(boxRect);
        if (from.isEmpty()) {
          clear.add(tile);
          continue;
        }
        paint.clip = QRectF(QPointF(std::floor(from.left), std::floor(from.top)),
                            QPointF(std::ceil(from.right), std::ceil(from.bottom)));
        painter.setTransform(toQTransform(geometry.forward) * QTransform::fromTranslate(-tile.left, -tile.top));
        if (clipping)
          painter.setClipRect(paint.clip, Qt::ReplaceClip);
      }
      clearImageRect(renderImage.bits(), 0, 0, tile.width(), tile.height(), std::size_t(renderImage.bytesPerLine()));
      document->documentLayout()->draw(&painter, paint);
      unpremultiplyInto(renderImage, outputImage, tile.width(), tile.height());
      if (processor)
        DataStorage::setConvertedData(plane, tile, outputImage.constBits(), std::uint32_t(outputImage.bytesPerLine()),
                                      *processor);
      else
        DataStorage::setPixelData(&plane, tile, outputImage.constBits(), std::uint32_t(outputImage.bytesPerLine()),
                                  source);
      rendered.add(tile);
    }
  }
  painter.end();

  if (output) {
    output->assign(rendered);
    output->merge(clear);
  }
  clear.subtract(rendered);
  if (!clear.isEmpty() && plane.width() > 0 && plane.height() > 0)
    plane.fillRegions(clear, nullptr, alphaOnly(plane));
}

} // namespace Orbel::Document
