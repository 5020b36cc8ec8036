#include "planeconv/PlaneImage.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelData.h"
#include "datastorage/ResampleChannel.h"
#include "planeconv/PlaneConversion.h"

#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

// The library is static: its resources are registered by hand.
static void registerCursorResources() { Q_INIT_RESOURCE(Cursors); }

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
constexpr int kImageTile = DataChannel::TileSize;
// Transform flags of image conversions: no precalculated grid.
constexpr std::uint32_t kNoPrecalc = 64;

// 8-bit level of one element.
inline int levelOf(std::uint8_t v) { return v; }
inline int levelOf(std::uint16_t v) { return v / 257; }
template <class F>
inline int levelOfReal(F v)
{
  const F r = std::round(v * F(255));
  if (!(r > F(0))) // NaN and everything below 1 give 0
    return 0;
  return r >= F(255) ? 255 : int(r);
}
inline int levelOf(float v) { return levelOfReal(v); }
inline int levelOf(double v) { return levelOfReal(v); }

template <class T>
void channelRows(const DataChannel& channel, const QRgb* ramp, QImage& image)
{
  DataChannel::TileReadOnly cursor(&channel);
  for (int ty = 0; ty < channel.tilesPerColumn(); ++ty)
    for (int tx = 0; tx < channel.tilesPerRow(); ++tx) {
      const int n = channel.tileNumber(tx, ty);
      const Rect area = channel.tileValidRect(n);
      if (channel.isTileUniform(n)) {
        T value;
        channel.tileUniformValue(n, &value);
        const QRgb pixel = ramp[levelOf(value)];
        for (int y = area.top; y < area.bottom; ++y)
          std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left, area.width(), pixel);
        continue;
      }
      cursor.switchTo(n);
      const T* data = reinterpret_cast<const T*>(cursor.data());
      for (int y = area.top; y < area.bottom; ++y) {
        const T* row = data + (y & (kImageTile - 1)) * kImageTile;
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left; x < area.right; ++x)
          out[x] = ramp[levelOf(row[x & (kImageTile - 1)])];
      }
    }
}

inline std::uint32_t average(std::uint32_t a, std::uint32_t b) { return (((a ^ b) >> 1) & 0x7f7f7f7fu) + (a & b); }

bool isQt32(const QImage& image)
{
  return image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32;
}

QImage asQt32(const QImage& image)
{
  if (isQt32(image))
    return image;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

void colorRamp(const QColor& a, const QColor& b, QRgb* ramp)
{
  const int ar = a.red(), ag = a.green(), ab = a.blue();
  const int br = b.red(), bg = b.green(), bb = b.blue();
  for (int j = 0; j < 256; ++j)
    ramp[j] = qRgba((255 * ar + 127 + j * (br - ar)) / 255, (255 * ag + 127 + j * (bg - ag)) / 255,
                    (255 * ab + 127 + j * (bb - ab)) / 255, 255);
}

QSize thumbnailSize(int w, int h, int size)
{
  const double r = double(w) / double(h);
  if (r >= 1.0)
    return QSize(size, std::max(1, int(std::round(double(size) / r))));
  return QSize(std::max(1, int(std::round(r * double(size)))), size);
}

bool PlaneFromQImage(PixelPlane& target, const QImage& image)
{
  QImage source;
  PixelFormat format;
  // Every table entry gray: Qt 5's isGrayscale() would accept only the
  // identity table, so that other gray tables lost their single channel.
  if (image.format() == QImage::Format_Indexed8 && image.allGray()) {
    source = image;
    const QVector<QRgb> table = image.colorTable();
    bool identity = true;
    for (int i = 0; i < table.size(); ++i)
      identity = identity && qRed(table[i]) == i;
    if (!identity) {
      // The displayed levels, not the indices: every byte once through the table.
      std::uint8_t map[256];
      for (int i = 0; i < 256; ++i)
        map[i] = i < table.size() ? std::uint8_t(qRed(table[i])) : std::uint8_t(0);
      source.detach();
      for (int y = 0; y < source.height(); ++y) {
        std::uint8_t* row = source.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
          row[x] = map[row[x]];
      }
    }
    const ChannelId gray[] = {ChannelIds::Gray};
    format = PixelFormat(gray, 1, ElementTypes::UInt8);
  } else {
    source = asQt32(image);
    format = PixelFormat::makeBGRA8();
  }

  PixelPlane plane(format, source.size());
  const bool addAlpha = format.indexOf(ChannelIds::Alpha) < 0;
  if (addAlpha)
    plane.addChannel(ChannelIds::Alpha, format.channels[0].type);
  if (!source.isNull())
    setPixelData(&plane, Rect(0, 0, source.width(), source.height()), source.constBits(),
                 std::uint32_t(source.bytesPerLine()), format);
  if (addAlpha) {
    const std::uint8_t opaque = 255;
    const ChannelId alpha[] = {ChannelIds::Alpha};
    plane.fill(Rect(0, 0, plane.width(), plane.height()), &opaque, PixelFormat(alpha, 1, ElementTypes::UInt8));
  }
  target.swap(plane);
  return true;
}

bool PlaneToQImage(const PixelPlane& plane, QImage& image)
{
  if (plane.width() < 1 || plane.height() < 1) {
    image = QImage();
    return true;
  }
  const PixelFormat source = plane.pixelFormat(ChannelSets::ColorAndExtra);
  const PixelFormat target = PixelFormat::makeBGRA8();
  QImage result(plane.size(),
                plane.hasChannel(ChannelIds::Alpha) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // Colour channels the plane cannot give (no model, no conversion) read
  // as black rather than as whatever the new image held.
  result.fill(0);
  CMM::cProfile::ptr_t sourceProfile = plane.profile();
  CMM::cProfile::ptr_t targetProfile;
  const Rect whole(0, 0, plane.width(), plane.height());
  const std::uint32_t stride = std::uint32_t(result.bytesPerLine());
  if (const auto processor =
        createColorConversion(source, sourceProfile, target, targetProfile, -1, -1, kNoPrecalc))
    getConvertedData(plane, whole, result.bits(), stride, *processor);
  else
    getPixelData(&plane, whole, result.bits(), stride, target);
  image = result;
  return true;
}

bool MakeThumbnail(const PixelPlane& plane, int size, QImage& image)
{
  if (plane.width() < 1 || plane.height() < 1) {
    // Nothing to draw (and no aspect ratio to keep).
    image = QImage();
    return true;
  }
  const ChannelSet ids = plane.channels(ChannelSets::All);
  if (ids.first() != -1 && ids.next(ids.first()) == -1)
    return MakeThumbnailFilled(*plane.channel(ids.first()), Qt::white, size, image);

  const int longer = std::max(plane.width(), plane.height());
  if (size >= longer)
    return PlaneToQImage(plane, image);
  const QSize target = thumbnailSize(plane.width(), plane.height(), size);
  QImage full;
  if (2 * size < longer) {
    // Sampled down to twice the size first, each channel in its own type
    // (planes whose channels differ in type included).
    const QSize half(2 * target.width(), 2 * target.height());
    PixelPlane reduced(PixelFormat(), half, plane.profile());
    for (ChannelId id = ids.first(); id != -1; id = ids.next(id)) {
      reduced.addChannel(id, plane.channelType(id));
      if (id <= ChannelIds::Extra)
        resampleChannel(*reduced.writableChannel(id), *plane.channel(id), Rect(0, 0, half.width(), half.height()),
                        Rect(0, 0, plane.width(), plane.height()));
    }
    PlaneToQImage(reduced, full);
  } else {
    PlaneToQImage(plane, full);
  }
  image = ScaleImageToSide(full, size);
  return true;
}

bool MakeThumbnailFilled(const DataChannel& channel, const QColor& color, int size, QImage& image)
{
  const int longer = std::max(channel.width(), channel.height());
  QImage full;
  if (channel.width() < 1 || channel.height() < 1)
    return true; // as ChannelToQImage: the image is left alone
  if (size >= longer) {
    ChannelToQImage(channel, Qt::black, color, image);
    return true;
  }
  const QSize target = thumbnailSize(channel.width(), channel.height(), size);
  if (2 * size < longer) {
    const QSize half(2 * target.width(), 2 * target.height());
    DataChannel reduced(half, channel.type());
    resampleChannel(reduced, channel, Rect(0, 0, half.width(), half.height()),
                    Rect(0, 0, channel.width(), channel.height()));
    ChannelToQImage(reduced, Qt::black, color, full);
  } else {
    ChannelToQImage(channel, Qt::black, color, full);
  }
  image = ScaleImageToSide(full, size);
  return true;
}

void ChannelToQImage(const DataChannel& channel, const QColor& a, const QColor& b, QImage& image)
{
  if (channel.width() < 1 || channel.height() < 1)
    return;
  QRgb ramp[256];
  colorRamp(a, b, ramp);
  QImage result(channel.size(), QImage::Format_RGB32);
  switch (channel.type()) {
  case ElementTypes::UInt8: channelRows<std::uint8_t>(channel, ramp, result); break;
  case ElementTypes::UInt16: channelRows<std::uint16_t>(channel, ramp, result); break;
  case ElementTypes::Float32: channelRows<float>(channel, ramp, result); break;
  case ElementTypes::Float64: channelRows<double>(channel, ramp, result); break;
  default: return;
  }
  image = result;
}

QImage ScaleImageToSide(const QImage& image, int size)
{
  const int longer = std::max(image.width(), image.height());
  if (image.isNull() || longer < 1)
    return QImage();
  if (size == longer)
    return image;
  const double f = double(size) / double(longer);
  return ScaleImageAveraged(image, int(std::round(f * image.width())), int(std::round(f * image.height())));
}

QImage ScaleImageAveraged(const QImage& image, int width, int height)
{
  if (image.isNull())
    return QImage();
  const QImage source = asQt32(image);
  width = std::max(1, width);
  height = std::max(1, height);
  QImage result(width, height, source.format());
  // Steps in 1/256 pixel, in 64 bits so that large images cannot wrap.
  const std::int64_t sx = std::int64_t(source.width()) * 256 / width;
  const std::int64_t sy = std::int64_t(source.height()) * 256 / height;
  for (int j = 0; j < height; ++j) {
    const std::int64_t y1 = (sy / 4 + j * sy) >> 8;
    const std::int64_t y2 = (sy / 4 + j * sy + sy / 2) >> 8;
    const auto* row1 = reinterpret_cast<const std::uint32_t*>(source.constScanLine(int(y1)));
    const auto* row2 = reinterpret_cast<const std::uint32_t*>(source.constScanLine(int(y2)));
    auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(j));
    if (!row1 || !row2 || !out)
      break;
    for (int i = 0; i < width; ++i) {
      const std::int64_t x1 = (sx / 4 + i * sx) >> 8;
      const std::int64_t x2 = (3 * sx / 4 + i * sx) >> 8;
      out[i] = average(average(row1[x1], row1[x2]), average(row2[x1], row2[x2]));
    }
  }
  return result;
}

QCursor LoadCursor(const char* name, int hotX, int hotY)
{
  static std::once_flag once;
  std::call_once(once, registerCursorResources);
  const QString file = QString::fromUtf8(name);
  QPixmap pixmap(QStringLiteral(":/cursors/") + file);
  if (pixmap.isNull())
    pixmap = QPixmap(QStringLiteral(":/cursors/Resources/") + file);
  if (pixmap.isNull()) {
    qCritical("Resource '%s' not found (searched: :/cursors and :/cursors/Resources)\n", name);
    return QCursor(Qt::ArrowCursor);
  }
  return QCursor(pixmap, hotX, hotY);
}

} // namespace DataStorage
} // namespace Orbel
