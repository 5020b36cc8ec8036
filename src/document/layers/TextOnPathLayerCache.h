#pragma once
// The layout of one line of text along a polyline: glyph outlines made once
// per change of font, text, resolution or placement, then each glyph placed
// by arc length and turned with the path's tangent, joined into one outline
// with its box. One cache per render cache serves every text-on-path layer
// laid out with it; it remembers which layer's data it holds.

#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayout2Path.h"
#include "worker/RefCounted.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTextCharFormat>

#include <cstdint>
#include <vector>

namespace Orbel::Document {

class RenderCache;

namespace Private {

class sTextOnPathLayerCache : public RefCounted<MultiThreadedLocks>
{
public:
  // Dirty bits.
  static constexpr int LayOutAgain = 1;
  static constexpr int PlaceAgain = 2;

  sTextOnPathLayerCache();
  ~sTextOnPathLayerCache() override;

  // Rebuilds the glyph outlines when the layout bit is set.
  void LayOut();
  // Places the glyphs on the path when the placing bit is set.
  void Place();
  // Room for the pen around the text: half the point size, twice that with
  // a mitred join; 0 without a pen or below width 2.
  int PenMargin() const;

  std::int32_t holderTag = 0;
  std::int32_t dirty = LayOutAgain | PlaceAgain;
  // Its dots per metre are the resolution the text is laid out at.
  QImage resolutionDevice;
  QTextCharFormat charFormat;
  // 0 start, 1 centre, 2 end, anything else spread over the path.
  std::int32_t alignmentMode = 0;
  std::int32_t offset = 0;
  std::int32_t baselineShift = 0;
  std::int32_t letterSpacing = 0;
  QString text;
  sShapeStyle style;
  std::uint8_t antialiasing = 0;
  // In document coordinates; reversed while direction bit 2 is set.
  std::vector<QPointF> path;
  // Bit 0 and bit 1 flip the glyphs (see Place); bit 2 runs the text
  // backwards along the path.
  std::int32_t directionFlags = 0;
  std::int32_t spaceWidth = 0;
  std::int32_t twoThirdsHeight = 0;
  std::vector<sGlyphPath> glyphs;
  std::vector<QPainterPath> placedGlyphs;
  QPainterPath textPath;
  double bounds[4] = {0, 0, 0, 0};
  std::int32_t box[4] = {0, 0, 0, 0};
  std::int32_t origin[2] = {0, 0};
  std::uint8_t fresh = 1;
};

} // namespace Private

// The render cache's layout cache, made on first use.
Private::sTextOnPathLayerCache& textOnPathCacheOf(RenderCache& cache);

// The point at the distance along the polyline and the unit tangent there.
// Before the start and past the end the first and the last segment go on
// straight; points closer than 0.001 to the previous one are skipped.
void pathPointAt(const std::vector<QPointF>& polyline, double distance, QPointF& point, QPointF& tangent);

} // namespace Orbel::Document
