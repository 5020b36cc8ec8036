#pragma once
// Glyph outlines of a laid-out text line, for placing glyphs one by one
// along a path.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <utility>
#include <vector>

class QTextLayout;

namespace Orbel {

struct sGlyphPath
{
  quint16 value = 0;  // the glyph index in its font
  double y = 0;       // the glyph's baseline in layout coordinates
  QPainterPath path;  // the outline as positioned in the layout
};

// Appends one entry per glyph of the layout's lines, ordered from left to
// right along the line, each outline moved by `position`; the unsigned value
// is the glyph index. `clip` is not used.
void TextLayout2Path(const QTextLayout& layout, const QPointF& position, const QRectF& clip,
                     std::vector<std::pair<unsigned int, sGlyphPath>>& out);

} // namespace Orbel
