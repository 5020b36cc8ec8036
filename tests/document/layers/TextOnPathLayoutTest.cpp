#include "document/layers/TextOnPathLayerCache.h"

#include "document/layers/RenderCache.h"

#include "document/core/DocumentTestSupport.h"

#include <QFont>
#include <QTextCharFormat>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace file_TextOnPathLayoutTest {

using namespace Orbel;
using namespace Orbel::Document;
using Private::sTextOnPathLayerCache;

namespace {

constexpr double kTol = 1e-6;

struct PointRow
{
  const char* name;
  std::vector<QPointF> path;
  double distance;
  QPointF point;
  QPointF tangent;
};

class TextOnPathLayoutTest : public ::testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }

  // A cache laid out with "text" in DejaVu Sans at 72 dots per inch.
  static void layOut(sTextOnPathLayerCache& cache, const QString& text, int pointSize = 20)
  {
    cache.resolutionDevice.setDotsPerMeterX(2835);
    cache.resolutionDevice.setDotsPerMeterY(2835);
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Sans"));
    format.setFontPointSize(pointSize);
    cache.charFormat = format;
    cache.text = text;
    cache.dirty = 3;
    cache.LayOut();
  }

  static std::vector<QRectF> layoutBoxes(const sTextOnPathLayerCache& cache)
  {
    std::vector<QRectF> boxes;
    for (const sGlyphPath& g : cache.glyphs)
      if (g.path.boundingRect().width() > 0 && g.path.boundingRect().height() > 0)
        boxes.push_back(g.path.boundingRect());
    return boxes;
  }

  static void place(sTextOnPathLayerCache& cache, const std::vector<QPointF>& path)
  {
    cache.path = path;
    cache.dirty |= 2;
    cache.Place();
  }

  // The text's length as placing measures it: to the last ink plus one
  // pixel, whole pixels.
  static double textLength(const sTextOnPathLayerCache& cache)
  {
    return std::trunc(layoutBoxes(cache).back().right() + 1.0);
  }
};

double centreX(const QRectF& r)
{
  return (r.left() + r.right()) / 2;
}

} // namespace

TEST(PathPointAt, WalksThePolylineAndExtendsItsEnds)
{
  const std::vector<QPointF> corner{{0, 0}, {100, 0}, {100, 50}};
  const PointRow rows[] = {
      {"OnFirstSegment", corner, 30, {30, 0}, {1, 0}},
      {"OnSecondSegment", corner, 120, {100, 20}, {0, 1}},
      {"AtTheCorner", corner, 100, {100, 0}, {1, 0}},
      {"BeforeTheStartOnTheFirstSegmentsLine", corner, -10, {-10, 0}, {1, 0}},
      {"PastTheEndOnTheLastSegmentsLine", corner, 170, {100, 70}, {0, 1}},
      {"DoubledPointIsSkipped", {{0, 0}, {100, 0}, {100, 0.0005}, {100, 50}}, 120, {100, 20}, {0, 1}},
      {"OnePoint", {{7, 8}}, 50, {7, 8}, {1, 0}},
      {"AllPointsTogether", {{7, 8}, {7.0001, 8}, {7, 8.0002}}, 50, {7, 8}, {1, 0}},
      {"ShortPathPastItsEnd", {{0, 0}, {0.005, 0}}, 1, {0, 0}, {1, 0}},
  };
  for (const PointRow& row : rows) {
    SCOPED_TRACE(row.name);
    QPointF point, tangent;
    pathPointAt(row.path, row.distance, point, tangent);
    EXPECT_NEAR(point.x(), row.point.x(), kTol);
    EXPECT_NEAR(point.y(), row.point.y(), kTol);
    EXPECT_NEAR(tangent.x(), row.tangent.x(), kTol);
    EXPECT_NEAR(tangent.y(), row.tangent.y(), kTol);
  }
}

TEST_F(TextOnPathLayoutTest, StartAlignmentOnAStraightPathKeepsLayoutSpacingPlusTheOffset)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIH HIH"));
  EXPECT_EQ(cache.dirty, 2);
  const std::vector<QRectF> laid = layoutBoxes(cache);
  ASSERT_EQ(laid.size(), 6u);
  cache.offset = 10;
  place(cache, {{0, 0}, {500, 0}});
  EXPECT_EQ(cache.dirty, 0);
  ASSERT_EQ(cache.placedGlyphs.size(), 6u);
  for (std::size_t i = 0; i < laid.size(); ++i) {
    SCOPED_TRACE(i);
    const QRectF placed = cache.placedGlyphs[i].boundingRect();
    EXPECT_NEAR(centreX(placed), centreX(laid[i]) + 10, kTol);
    // Upright, standing on the path.
    EXPECT_NEAR(placed.height(), laid[i].height(), kTol);
    EXPECT_NEAR(placed.bottom(), 0, kTol);
  }
  // The box starts at the ink's whole-pixel top-left; the text path is
  // moved into it.
  EXPECT_EQ(cache.origin[0], int(std::floor(cache.placedGlyphs[0].boundingRect().left())));
  EXPECT_EQ(cache.origin[1], int(std::floor(cache.placedGlyphs[0].boundingRect().top())));
  EXPECT_EQ(cache.box[0], 0);
  EXPECT_EQ(cache.box[1], 0);
  EXPECT_EQ(cache.fresh, 1);
  const QRectF moved = cache.textPath.boundingRect();
  EXPECT_GE(moved.left(), 0);
  EXPECT_GE(moved.top(), 0);
  EXPECT_LE(moved.right(), cache.box[2]);
  EXPECT_LE(moved.bottom(), cache.box[3]);

  // Letter spacing adds to every gap.
  cache.letterSpacing = 5;
  place(cache, {{0, 0}, {500, 0}});
  for (std::size_t i = 0; i < laid.size(); ++i)
    EXPECT_NEAR(centreX(cache.placedGlyphs[i].boundingRect()), centreX(laid[i]) + 10 + 5.0 * double(i < 3 ? i : i + 1),
                kTol)
        << i;
}

TEST_F(TextOnPathLayoutTest, EndCentreAndSpreadAlignments)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIHIH"));
  const std::vector<QRectF> laid = layoutBoxes(cache);
  const double length = textLength(cache);
  const std::vector<QPointF> path{{0, 0}, {300, 0}};

  cache.alignmentMode = 2;
  place(cache, path);
  EXPECT_NEAR(cache.placedGlyphs.back().boundingRect().right(), laid.back().right() + 300 - length, kTol);
  EXPECT_GE(cache.placedGlyphs.back().boundingRect().right(), 299);
  cache.offset = -20;
  place(cache, path);
  EXPECT_NEAR(cache.placedGlyphs.back().boundingRect().right(), laid.back().right() + 280 - length, kTol);

  cache.alignmentMode = 1;
  cache.offset = 0;
  place(cache, path);
  EXPECT_NEAR(centreX(cache.placedGlyphs[0].boundingRect()), centreX(laid[0]) + (300 - length) / 2, kTol);

  // Spread: the room left over is shared out between the five glyphs.
  cache.alignmentMode = 3;
  place(cache, {{0, 0}, {200, 0}});
  const double extra = double(int(200 - length) / 4);
  for (std::size_t i = 0; i < laid.size(); ++i)
    EXPECT_NEAR(centreX(cache.placedGlyphs[i].boundingRect()), centreX(laid[i]) + extra * double(i), kTol) << i;
}

TEST_F(TextOnPathLayoutTest, TextLongerThanThePathGoesOnAlongItsLastSegment)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HHHHHHHHHH"));
  const std::vector<QRectF> laid = layoutBoxes(cache);
  ASSERT_GT(textLength(cache), 100);
  // Right, then down: 60 + 30 pixels of path.
  place(cache, {{0, 0}, {60, 0}, {60, 30}});
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const double d = centreX(laid[i]);
    if (d <= 90)
      continue;
    SCOPED_TRACE(i);
    const QRectF placed = cache.placedGlyphs[i].boundingRect();
    // Turned a quarter: standing on the downward line x = 60, centred at
    // its distance below the corner.
    EXPECT_NEAR((placed.top() + placed.bottom()) / 2, d - 60, 1e-6);
    EXPECT_NEAR(placed.width(), laid[i].height(), 1e-6);
    EXPECT_NEAR(placed.left(), 60, 1e-6);
  }
}

TEST_F(TextOnPathLayoutTest, DoubledPointsOnePointAndNoPoints)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIHIH"));
  const std::vector<QRectF> laid = layoutBoxes(cache);

  place(cache, {{0, 0}, {40, 20}, {100, 20}});
  std::vector<QRectF> plain;
  for (const QPainterPath& p : cache.placedGlyphs)
    plain.push_back(p.boundingRect());
  place(cache, {{0, 0}, {40, 20}, {40.0004, 20}, {100, 20}});
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(cache.placedGlyphs[i].boundingRect(), plain[i]) << i;

  place(cache, {{30, 40}});
  for (const QPainterPath& p : cache.placedGlyphs) {
    EXPECT_NEAR(centreX(p.boundingRect()), 30, kTol);
    EXPECT_NEAR(p.boundingRect().bottom(), 40, kTol);
  }

  // Without points the glyphs stay where the layout put them.
  place(cache, {});
  ASSERT_EQ(cache.placedGlyphs.size(), cache.glyphs.size());
  for (std::size_t i = 0; i < cache.glyphs.size(); ++i)
    EXPECT_EQ(cache.placedGlyphs[i].boundingRect(), cache.glyphs[i].path.boundingRect());
  EXPECT_EQ(cache.origin[0], int(std::floor(laid[0].left())));
}

TEST_F(TextOnPathLayoutTest, DirectionFlagsFlipTheGlyphs)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIH"));
  const std::vector<QRectF> laid = layoutBoxes(cache);

  // Bit 0: hanging below the path.
  cache.directionFlags = 1;
  place(cache, {{0, 0}, {500, 0}});
  EXPECT_NEAR(cache.placedGlyphs[0].boundingRect().top(), 0, kTol);
  EXPECT_NEAR(centreX(cache.placedGlyphs[0].boundingRect()), centreX(laid[0]), kTol);

  // Bit 2 with the path kept backwards: measured from the far end, upright,
  // the first glyph furthest along.
  cache.directionFlags = 4;
  place(cache, {{500, 0}, {0, 0}});
  const double length = textLength(cache);
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const QRectF placed = cache.placedGlyphs[i].boundingRect();
    EXPECT_NEAR(placed.bottom(), 0, kTol) << i;
    EXPECT_NEAR(centreX(placed), length - centreX(laid[i]), kTol) << i;
  }
}

TEST_F(TextOnPathLayoutTest, SuperscriptRaisesAndSubscriptLowers)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("H"));
  const int third = cache.twoThirdsHeight;
  ASSERT_GT(third, 6);
  for (const auto& [alignment, expectedBottom] :
       {std::pair<int, double>{QTextCharFormat::AlignSuperScript, -(third / 2)},
        std::pair<int, double>{QTextCharFormat::AlignSubScript, third / 6}}) {
    cache.charFormat.setVerticalAlignment(QTextCharFormat::VerticalAlignment(alignment));
    cache.dirty = 3;
    cache.LayOut();
    place(cache, {{0, 0}, {500, 0}});
    ASSERT_EQ(cache.placedGlyphs.size(), 1u);
    EXPECT_NEAR(cache.placedGlyphs[0].boundingRect().bottom(), expectedBottom, kTol) << alignment;
  }
}

TEST_F(TextOnPathLayoutTest, EmptyTextGivesAnEmptyBox)
{
  RenderCache render;
  sTextOnPathLayerCache& cache = textOnPathCacheOf(render);
  EXPECT_EQ(&cache, &textOnPathCacheOf(render));
  EXPECT_EQ(cache.dirty, 3);
  cache.origin[0] = 5;
  layOut(cache, QString());
  place(cache, {{0, 0}, {100, 0}});
  EXPECT_TRUE(cache.glyphs.empty());
  EXPECT_TRUE(cache.placedGlyphs.empty());
  EXPECT_EQ(cache.box[2], 0);
  EXPECT_EQ(cache.origin[0], 0);
  EXPECT_EQ(cache.origin[1], 0);
  EXPECT_EQ(cache.fresh, 1);
}

TEST_F(TextOnPathLayoutTest, PenMarginWidensTheBox)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIH"), 24);
  place(cache, {{0, 0}, {500, 0}});
  const int width = cache.box[2];
  const int left = cache.origin[0];
  struct Row
  {
    int pen;
    int join;
    int margin;
  } rows[] = {{1, Qt::RoundJoin, 0}, {4, Qt::RoundJoin, 12}, {4, Qt::MiterJoin, 24}};
  for (const Row& row : rows) {
    cache.style.penMode = 1;
    cache.style.penWidth = row.pen;
    cache.style.joinStyle = row.join;
    place(cache, {{0, 0}, {500, 0}});
    EXPECT_EQ(cache.box[2], width + 2 * row.margin) << row.pen << " " << row.join;
    EXPECT_EQ(cache.origin[0], left - row.margin);
  }
}

TEST_F(TextOnPathLayoutTest, GlyphsStandOutwardAlongAnArc)
{
  sTextOnPathLayerCache cache;
  layOut(cache, QStringLiteral("HIHIHIH"));
  const std::vector<QRectF> laid = layoutBoxes(cache);
  // The upper half of a circle of radius 100 about (200, 200), left to
  // right, as 90 chords.
  const QPointF centre(200, 200);
  const double radius = 100;
  std::vector<QPointF> arc;
  for (int i = 0; i <= 90; ++i) {
    const double t = M_PI * i / 90;
    arc.emplace_back(centre.x() - radius * std::cos(t), centre.y() - radius * std::sin(t));
  }
  cache.offset = 40;
  place(cache, arc);
  ASSERT_EQ(cache.placedGlyphs.size(), laid.size());
  double previousAngle = -1;
  for (std::size_t i = 0; i < laid.size(); ++i) {
    SCOPED_TRACE(i);
    const QRectF placed = cache.placedGlyphs[i].boundingRect();
    const QPointF middle = placed.center() - centre;
    // Standing on the arc: the glyph's middle half its height outside it.
    EXPECT_NEAR(std::hypot(middle.x(), middle.y()), radius + laid[i].height() / 2, 1.5);
    // In order along the arc, each at its distance from the start.
    const double angle = std::atan2(-middle.y(), -middle.x());
    EXPECT_GT(angle, previousAngle);
    previousAngle = angle;
    EXPECT_NEAR(angle * radius, centreX(laid[i]) + 40, 2.0);
  }
}

}  // namespace file_TextOnPathLayoutTest
