#include "document/layers/TextLayout2Path.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace Orbel {

void TextLayout2Path(const QTextLayout& layout, const QPointF& position, const QRectF&,
                     std::vector<std::pair<unsigned int, sGlyphPath>>& out)
{
  struct Placed
  {
    double x;
    std::pair<unsigned int, sGlyphPath> entry;
  };
  std::vector<Placed> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QVector<quint32> indexes = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    for (int i = 0; i < indexes.size() && i < positions.size(); ++i) {
      const QPointF at = positions[i] + position;
      sGlyphPath glyph;
      glyph.value = quint16(indexes[i]);
      glyph.y = at.y();
      glyph.path = font.pathForGlyph(indexes[i]);
      glyph.path.translate(at);
      glyphs.push_back({at.x(), {indexes[i], glyph}});
    }
  }
  // Runs come per font and direction; the line's order is by position.
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
  for (Placed& g : glyphs)
    out.push_back(std::move(g.entry));
}

} // namespace Orbel
