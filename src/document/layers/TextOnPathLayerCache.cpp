#include "document/layers/TextOnPathLayerCache.h"

#include "document/layers/RenderCache.h"
#include "document/layers/Shapes.h"
#include "worker/DAffineTransform.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace Orbel::Document {

namespace {

constexpr double kEps = double(1e-6f);
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
// Points this close to the segment's start add no segment.
constexpr double kPointTolerance = 0.001;

double distanceOf(const QPointF& a, const QPointF& b)
{
  return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool boundsEmpty(const double* b)
{
  return b[0] >= b[2] || b[1] >= b[3];
}

} // namespace

namespace Private {

sTextOnPathLayerCache::sTextOnPathLayerCache() : resolutionDevice(1, 1, QImage::Format_Mono) {}

sTextOnPathLayerCache::~sTextOnPathLayerCache() = default;

void sTextOnPathLayerCache::LayOut()
{
  if (!(dirty & LayOutAgain))
    return;
  dirty = (dirty & ~(LayOutAgain | PlaceAgain)) | PlaceAgain;
  glyphs.clear();
  if (text.isEmpty())
    return;

  const QFont font(charFormat.font(), &resolutionDevice);
  const QFontMetricsF metrics(font, &resolutionDevice);
  spaceWidth = std::int32_t(metrics.horizontalAdvance(QLatin1Char(' ')));
  twoThirdsHeight = std::int32_t((metrics.ascent() + metrics.descent()) * 2 / 3);

  QTextLayout layout(text, font, &resolutionDevice);
  layout.setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  QTextLayout::FormatRange range;
  range.start = 0;
  range.length = text.length();
  range.format = charFormat;
  layout.setFormats(QVector<QTextLayout::FormatRange>{range});
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid())
    line.setLineWidth(16000);
  layout.endLayout();

  std::vector<std::pair<unsigned int, sGlyphPath>> outlines;
  TextLayout2Path(layout, QPointF(0, 0), QRectF(), outlines);
  glyphs.reserve(outlines.size());
  for (auto& entry : outlines)
    glyphs.push_back(std::move(entry.second));
}

void sTextOnPathLayerCache::Place()
{
  if (!(dirty & PlaceAgain))
    return;
  dirty &= ~PlaceAgain;
  placedGlyphs.clear();

  if (glyphs.empty()) {
    for (double& b : bounds)
      b = 0;
    for (std::int32_t& b : box)
      b = 0;
    origin[0] = origin[1] = 0;
    fresh = 1;
    textPath = QPainterPath();
    return;
  }

  if (path.empty()) {
    for (const sGlyphPath& glyph : glyphs)
      placedGlyphs.push_back(glyph.path);
  } else {
    const int n = int(glyphs.size());
    std::vector<QRectF> boxes(glyphs.size());
    int lastVisible = -1;
    for (int i = 0; i < n; ++i) {
      boxes[std::size_t(i)] = glyphs[std::size_t(i)].path.boundingRect();
      if (boxes[std::size_t(i)].width() > 0 && boxes[std::size_t(i)].height() > 0)
        lastVisible = i;
    }
    auto visible = [&](int i) { return boxes[std::size_t(i)].width() > 0 && boxes[std::size_t(i)].height() > 0; };

    // The text's length along the path, blanks after the last glyph
    // included, and with the letter spacing.
    double length = 0;
    if (lastVisible >= 0)
      length = std::trunc(boxes[std::size_t(lastVisible)].right() + 1.0 + double(n - 1 - lastVisible) * spaceWidth);
    const double spacing = letterSpacing;
    const double lt = length + double(n - 1) * spacing;

    double total = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
      total += distanceOf(path[i - 1], path[i]);
    const double o = offset;
    const bool reversed = directionFlags & 4;

    double start = 0;
    double step = spacing;
    switch (alignmentMode) {
    case 0:
      start = reversed ? std::trunc(total - (lt + o)) : o;
      break;
    case 2: {
      const double e = std::trunc(total + o - lt);
      start = reversed ? std::trunc(total - (lt + e)) : e;
      break;
    }
    case 1: {
      const double centre = o + (total - lt) * 0.5;
      start = reversed ? total - (centre + lt) : centre;
      break;
    }
    default: {
      long long extra = 0;
      long long e = 0;
      if (n >= 2 && total > lt) {
        e = static_cast<long long>(std::trunc(total - (o + lt)));
        extra = e / (n - 1);
      }
      start = reversed ? total - (o + lt + double(e)) : o;
      step = double(extra) + spacing;
      break;
    }
    }

    int raise = baselineShift;
    const int vertical = charFormat.intProperty(QTextFormat::TextVerticalAlignment);
    if (vertical == QTextCharFormat::AlignSuperScript)
      raise += twoThirdsHeight / 2;
    else if (vertical == QTextCharFormat::AlignSubScript)
      raise -= twoThirdsHeight / 6;
    const double b = raise;

    const bool flipA = (directionFlags & 1) != ((directionFlags & 6) != 0);
    const double a = flipA ? -1.0 : 1.0;
    const double bx = ((directionFlags & 4) && !(directionFlags & 2)) ? -1.0 : 1.0;

    for (int i = 0; i < n; ++i) {
      if (visible(i)) {
        const QRectF& g = boxes[std::size_t(i)];
        const double cx = (g.left() + g.right()) / 2;
        QPointF point, tangent;
        pathPointAt(path, cx + start, point, tangent);
        const double theta = std::atan2(tangent.y(), tangent.x()) * kRadToDeg;
        const double y0 = glyphs[std::size_t(i)].y;
        if (std::fabs(theta) <= kEps && directionFlags == 0) {
          placedGlyphs.push_back(glyphs[std::size_t(i)].path.translated(point.x() - cx, point.y() - (y0 + b)));
        } else {
          const double c = std::cos(theta * kDegToRad);
          const double s = std::sin(theta * kDegToRad);
          DAffineTransform m;
          m.m11 = bx * c;
          m.m12 = bx * s;
          m.m21 = -a * s;
          m.m22 = a * c;
          m.m31 = -cx * bx * c + (y0 + b) * a * s + point.x();
          m.m32 = -cx * bx * s - (y0 + b) * a * c + point.y();
          QPainterPath moved;
          transformPath(glyphs[std::size_t(i)].path, moved, m);
          placedGlyphs.push_back(moved);
        }
      }
      start += step;
    }
  }

  textPath = QPainterPath();
  textPath.setFillRule(Qt::WindingFill);
  for (double& v : bounds)
    v = 0;
  for (const QPainterPath& glyph : placedGlyphs) {
    const QRectF r = glyph.boundingRect();
    if (r.width() > 0 && r.height() > 0) {
      if (boundsEmpty(bounds)) {
        bounds[0] = r.left();
        bounds[1] = r.top();
        bounds[2] = r.right();
        bounds[3] = r.bottom();
      } else {
        bounds[0] = std::min(bounds[0], r.left());
        bounds[1] = std::min(bounds[1], r.top());
        bounds[2] = std::max(bounds[2], r.right());
        bounds[3] = std::max(bounds[3], r.bottom());
      }
    }
    textPath.addPath(glyph);
  }

  const int margin = PenMargin();
  const int fx = int(std::floor(bounds[0]));
  const int fy = int(std::floor(bounds[1]));
  box[0] = fx - margin;
  box[1] = fy - margin;
  box[2] = int(std::ceil(bounds[2])) + margin;
  box[3] = int(std::ceil(bounds[3])) + margin;
  origin[0] = fx - margin;
  origin[1] = fy - margin;
  fresh = 1;
  if (fx != margin || fy != margin) {
    box[2] -= box[0];
    box[3] -= box[1];
    box[0] = box[1] = 0;
    bounds[0] -= origin[0];
    bounds[1] -= origin[1];
    bounds[2] -= origin[0];
    bounds[3] -= origin[1];
    textPath.translate(-origin[0], -origin[1]);
  }
}

int sTextOnPathLayerCache::PenMargin() const
{
  if (style.penMode == 0 || style.penWidth < 2)
    return 0;
  const int half = int(charFormat.fontPointSize()) / 2;
  // 2.0 is a pen's default miter limit.
  return style.joinStyle != Qt::MiterJoin ? half : int(2.0 * half);
}

} // namespace Private

Private::sTextOnPathLayerCache& textOnPathCacheOf(RenderCache& cache)
{
  return cachedObject<Private::sTextOnPathLayerCache>(cache, QStringLiteral("TextOnPathLayerCache"));
}

void pathPointAt(const std::vector<QPointF>& polyline, double distance, QPointF& point, QPointF& tangent)
{
  tangent = QPointF(1, 0);
  if (polyline.size() < 2) {
    point = polyline.empty() ? QPointF() : polyline.front();
    return;
  }
  QPointF from = polyline.front();
  QPointF a, b;
  double sum = 0;
  double length = 0;
  bool segment = false;
  for (std::size_t i = 1; i < polyline.size(); ++i) {
    if (distanceOf(from, polyline[i]) < kPointTolerance)
      continue;
    a = from;
    b = polyline[i];
    length = distanceOf(a, b);
    sum += length;
    segment = true;
    if (distance <= sum) {
      tangent = (b - a) / length;
      point = a + (distance - (sum - length)) * tangent;
      return;
    }
    from = b;
  }
  if (!segment) {
    point = polyline.front();
    return;
  }
  if (sum < 0.01) {
    point = a;
    return;
  }
  tangent = (b - a) / length;
  point = b + (distance - sum) * tangent;
}

} // namespace Orbel::Document
