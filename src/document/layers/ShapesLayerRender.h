#pragma once
// Drawing a shape style's path into a plane through the thread's scratch
// image, one tile at a time; shared by the layers that draw a path with a
// shapes layer's fill and pen (shapes, text on a path).

#include "cmm/cProcessing.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "document/layers/ShapesLayer.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace Orbel {
class RectList;
}

namespace Orbel::Document {

inline bool hasArea(const DataStorage::PixelPlane& plane)
{
  return plane.width() > 0 && plane.height() > 0;
}

inline Rect wholeOf(const DataStorage::PixelPlane& plane)
{
  return Rect(0, 0, plane.width(), plane.height());
}

// Zeroes the plane's Alpha over the region (nothing without an Alpha
// channel or an area).
void clearAlpha(DataStorage::PixelPlane& plane, const RectList& region);
// Zeroes the channel over the region, clipped to it; a null channel is left.
void clearChannel(DataStorage::DataChannel* channel, const RectList& region);
// Nothing to draw: the plane's Alpha is cleared and the whole plane reported
// as changed (when it has an area).
void clearDrawing(DataStorage::PixelPlane& plane, RectList* changed);

// The painter's brush and pens for a style. A gradient fill draws coverage
// only: its brush and pen are white, and the pen goes to maskPen so the fill
// and the pen are drawn apart; otherwise the pen is mainPen, in its colour.
struct sShapePainterTools
{
  bool gradientFill = false;
  QPen mainPen{Qt::NoPen};
  QPen maskPen{Qt::NoPen};
  QBrush brush{Qt::NoBrush};
};

sShapePainterTools shapePainterTools(const sShapeStyle& style);

// Draws the path into the painter's image (the thread's scratch image, set
// up with tools.mainPen and tools.brush and translated so the tile's corner
// is at its origin) and stores the tile. A gradient fill's coverage goes to
// fillAlpha and, with a pen, the pen's alone to penAlpha (either may be
// null); other fills write the pixels into the plane, colour converted when
// a conversion is given. The tile is then added to drawn.
void drawShapeTile(QPainter& painter, QImage& image, const Rect& tile, const QPainterPath& path,
                   const sShapePainterTools& tools, DataStorage::DataChannel* fillAlpha,
                   DataStorage::DataChannel* penAlpha, DataStorage::PixelPlane& plane,
                   const CMM::cProcessing* conversion, const DataStorage::PixelFormat& source, RectList& drawn);

} // namespace Orbel::Document
