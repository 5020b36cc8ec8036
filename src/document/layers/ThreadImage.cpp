#include "document/layers/ThreadImage.h"

#include <QThreadStorage>

#include <algorithm>
#include <cstring>

namespace Orbel::Document {

namespace {

QThreadStorage<QImage*> g_images[2];

constexpr QImage::Format kSlotFormats[2] = {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied};

} // namespace

QImage& getThreadImage(int slot, int w, int h)
{
  slot = slot == 1 ? 1 : 0;
  QThreadStorage<QImage*>& storage = g_images[slot];
  if (!storage.hasLocalData())
    storage.setLocalData(new QImage());
  QImage& image = *storage.localData();
  QSize wanted(w, h);
  if (!image.isNull())
    wanted = QSize(std::max(image.width(), w), std::max(image.height(), h));
  wanted = QSize(std::clamp(wanted.width(), 256, 2048), std::clamp(wanted.height(), 256, 2048));
  if (image.size() != wanted || image.isNull())
    image = QImage(wanted, kSlotFormats[slot]);
  return image;
}

void clearImageRect(std::uint8_t* buffer, std::size_t byteOffset, int firstRow, int width, int rows,
                    std::size_t bytesPerLine)
{
  if (width <= 0 || rows <= 0)
    return;
  std::uint8_t* start = buffer + std::size_t(firstRow) * bytesPerLine + byteOffset;
  const std::size_t rowBytes = std::size_t(width) * 4;
  if (rowBytes == bytesPerLine) {
    std::memset(start, 0, rowBytes * std::size_t(rows));
    return;
  }
  for (int r = 0; r < rows; ++r)
    std::memset(start + std::size_t(r) * bytesPerLine, 0, rowBytes);
}

} // namespace Orbel::Document
