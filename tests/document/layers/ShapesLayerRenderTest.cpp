// Rendering a shapes layer into its plane: solid fills and pens at edges
// and tile seams, opacity, the plane's size steps, the empty cases, gradient
// fills over the layer and over the document, and the pen over a gradient.

#include "document/core/DocumentTestSupport.h"
#include "ShapesLayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <QColor>

namespace file_ShapesLayerRenderTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace ShapesTest;
namespace DS = Orbel::DataStorage;
namespace Ids = DS::ChannelIds;

namespace {

class ShapesRender : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // 8-bit RGBA without a profile: pixels arrive without colour conversion.
  static ShapesLayer::sDataHolder::ptr_t holderWith(std::vector<Shape_Elements::ptr_t> sets)
  {
    auto holder = make_ptr<ShapesLayer::sDataHolder>();
    holder->shapes->sets = std::move(sets);
    holder->plane = DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(0, 0));
    holder->style.fillColor = DS::ColorExchange(QColor(Qt::red));
    holder->style.params.dither = false;
    holder->style.gradient.smoothness = 0; // straight interpolation: values by the rule of three
    return holder;
  }

  void render(ShapesLayer::sDataHolder& holder, QSize document = QSize(400, 300), QPoint position = QPoint())
  {
    changed = RectList();
    ShapesLayer::RenderShapes(holder, document, position, cache, &changed);
  }

  RenderCache cache;
  RectList changed;
};

unsigned alphaAt(const DS::PixelPlane& plane, int x, int y)
{
  return elementAt(plane, Ids::Alpha, x, y);
}

} // namespace

TEST_F(ShapesRender, SolidSquareCoversItsPixelsExactly)
{
  auto holder = holderWith({makeSet(box(0, 0, 100, 60))});
  render(*holder);
  const DS::PixelPlane& plane = holder->plane;
  EXPECT_EQ(plane.size(), QSize(128, 64));
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 100, 60));
  struct Probe
  {
    int x, y;
    unsigned alpha, red;
  };
  for (const Probe& p : {Probe{0, 0, 255, 255}, Probe{99, 59, 255, 255}, Probe{50, 30, 255, 255},
                         Probe{100, 30, 0, 0}, Probe{50, 60, 0, 0}, Probe{127, 63, 0, 0}}) {
    EXPECT_EQ(alphaAt(plane, p.x, p.y), p.alpha) << p.x << "," << p.y;
    EXPECT_EQ(elementAt(plane, Ids::Red, p.x, p.y), p.red) << p.x << "," << p.y;
    EXPECT_EQ(elementAt(plane, Ids::Green, p.x, p.y), 0u) << p.x << "," << p.y;
  }
}

TEST_F(ShapesRender, HalfOpacityGivesHalfAlphaInsideOnly)
{
  auto holder = holderWith({makeSet(box(0, 0, 64, 64))});
  holder->style.params.opacity = 50;
  render(*holder);
  EXPECT_NEAR(int(alphaAt(holder->plane, 10, 10)), 128, 1);
  EXPECT_NEAR(int(alphaAt(holder->plane, 63, 63)), 128, 1);
  EXPECT_NEAR(int(elementAt(holder->plane, Ids::Red, 10, 10)), 255, 2);
  EXPECT_EQ(alphaAt(holder->plane, 64, 10), 0u);
}

TEST_F(ShapesRender, PenStrokeIsContinuousAcrossImageTileSeams)
{
  // Wider than the 2048-pixel scratch image: drawn in two tiles.
  auto holder = holderWith({makeSet({{2, 2, 0}, {3002, 2, 1}}, Shape_Elements::Unite, false)});
  holder->style.fillMode = sShapeStyle::FillNone;
  holder->style.penMode = sShapeStyle::PenSolid;
  holder->style.penWidth = 4;
  holder->style.joinStyle = Qt::RoundJoin; // margin 2
  holder->style.penColor = DS::ColorExchange(QColor(Qt::blue));
  render(*holder);
  const DS::PixelPlane& plane = holder->plane;
  ASSERT_EQ(plane.size(), QSize(3008, 64));
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 3004, 5));
  for (int x : {2, 1000, 2046, 2047, 2048, 2049, 3001}) {
    for (int y = 0; y < 4; ++y) {
      // Qt's rasteriser gives the image's last column 254 where the path
      // runs on past it: one level, at the seam only.
      EXPECT_NEAR(int(alphaAt(plane, x, y)), 255, x == 2047 ? 1 : 0) << x << "," << y;
      EXPECT_EQ(elementAt(plane, Ids::Blue, x, y), 255u) << x << "," << y;
    }
    EXPECT_EQ(alphaAt(plane, x, 4), 0u) << x;
  }
  // Flat caps end at the path's ends.
  EXPECT_EQ(alphaAt(plane, 1, 1), 0u);
  EXPECT_EQ(alphaAt(plane, 3002, 1), 0u);
}

TEST_F(ShapesRender, NothingToDrawLeavesATransparentPlaneAllChanged)
{
  struct Row
  {
    const char* name;
    int fillMode, opacity, penMode;
  };
  for (const Row& row : {Row{"no fill, no pen", 0, 100, 0}, Row{"opacity 0, no pen", 1, 0, 0}}) {
    auto holder = holderWith({makeSet(box(0, 0, 100, 60))});
    render(*holder);
    ASSERT_EQ(alphaAt(holder->plane, 50, 30), 255u);
    holder->style.fillMode = row.fillMode;
    holder->style.params.opacity = row.opacity;
    holder->style.penMode = row.penMode;
    render(*holder);
    EXPECT_EQ(holder->plane.size(), QSize(128, 64)) << row.name;
    EXPECT_TRUE(holder->plane.channel(Ids::Alpha)->isUniform()) << row.name;
    EXPECT_EQ(alphaAt(holder->plane, 50, 30), 0u) << row.name;
    ASSERT_EQ(changed.rects.size(), 1u) << row.name;
    EXPECT_EQ(changed.rects[0], Rect(0, 0, 128, 64)) << row.name;
  }
}

TEST_F(ShapesRender, PlaneKeepsItsSizeUnlessMuchTooLarge)
{
  auto holder = holderWith({makeSet(box(0, 0, 256, 256))});
  render(*holder);
  ASSERT_EQ(holder->plane.size(), QSize(256, 256));

  holder->shapes->sets[0] = makeSet(box(0, 0, 240, 240));
  render(*holder);
  EXPECT_EQ(holder->plane.size(), QSize(256, 256));
  EXPECT_EQ(alphaAt(holder->plane, 239, 239), 255u);
  EXPECT_EQ(alphaAt(holder->plane, 245, 100), 0u) << "the old drawing outside is cleared";
  EXPECT_EQ(alphaAt(holder->plane, 100, 250), 0u);
  EXPECT_TRUE(changed.intersects(Rect(240, 0, 256, 256)));

  holder->shapes->sets[0] = makeSet(box(0, 0, 100, 100));
  render(*holder);
  EXPECT_EQ(holder->plane.size(), QSize(128, 128));
  EXPECT_EQ(alphaAt(holder->plane, 99, 99), 255u);
  EXPECT_EQ(alphaAt(holder->plane, 100, 100), 0u);
}

TEST_F(ShapesRender, LayerAlignedGradientStretchesOverTheFilledArea)
{
  auto holder = holderWith({makeSet(box(0, 0, 200, 60))});
  holder->style.fillMode = sShapeStyle::FillGradient;
  render(*holder);
  const DS::PixelPlane& plane = holder->plane;
  EXPECT_LE(elementAt(plane, Ids::Red, 0, 5), 2u);
  EXPECT_GE(elementAt(plane, Ids::Red, 199, 5), 253u);
  EXPECT_NEAR(int(elementAt(plane, Ids::Red, 100, 5)), 128, 3);
  EXPECT_EQ(elementAt(plane, Ids::Red, 100, 5), elementAt(plane, Ids::Blue, 100, 5));
  EXPECT_EQ(alphaAt(plane, 100, 5), 255u);
  EXPECT_EQ(alphaAt(plane, 100, 60), 0u);

  // Shrunk inside the kept plane: the gradient follows the new area, not
  // the coverage the old drawing left beyond it.
  holder->shapes->sets[0] = makeSet(box(0, 0, 180, 60));
  render(*holder);
  EXPECT_EQ(holder->plane.size(), QSize(256, 64));
  EXPECT_GE(elementAt(holder->plane, Ids::Red, 179, 5), 253u);
  EXPECT_EQ(alphaAt(holder->plane, 190, 5), 0u);
}

TEST_F(ShapesRender, DocumentAlignedGradientIsReadInDocumentCoordinates)
{
  auto holder = holderWith({makeSet(box(0, 0, 100, 10))});
  holder->style.fillMode = sShapeStyle::FillGradient;
  holder->style.alignWithLayer = false;
  render(*holder, QSize(400, 10), QPoint(0, 0));
  const unsigned left = elementAt(holder->plane, Ids::Red, 50, 5);
  render(*holder, QSize(400, 10), QPoint(200, 0));
  const unsigned right = elementAt(holder->plane, Ids::Red, 50, 5);
  EXPECT_NEAR(int(left), 50 * 255 / 400, 3);
  EXPECT_NEAR(int(right), 250 * 255 / 400, 3);
}

TEST_F(ShapesRender, MovingRendersAgainOnlyForADocumentGradient)
{
  struct Row
  {
    const char* name;
    int fillMode;
    bool aligned;
    bool renders;
  };
  for (const Row& row : {Row{"solid", 1, true, false}, Row{"no fill", 0, true, false},
                         Row{"layer gradient", 2, true, false}, Row{"document gradient", 2, false, true}}) {
    ShapesLayer::ptr_t layer(new ShapesLayer);
    layer->SetDataHolder(holderWith({makeSet(box(0, 0, 100, 10))}));
    ShapesLayer::sDataHolder& holder = *layer->DataHolder();
    holder.style.fillMode = row.fillMode;
    holder.style.alignWithLayer = row.aligned;
    holder.style.penMode = sShapeStyle::PenSolid;
    render(holder, QSize(400, 10));
    // A mark that only a new pass overwrites.
    const std::uint8_t mark = 7;
    holder.plane.writableChannel(Ids::Alpha)->fill(Rect(50, 5, 51, 6), &mark);
    const ShapesLayer::sDataHolder::ptr_t before = layer->DataHolder();

    layer->MoveBy(QPoint(200, 0), QSize(400, 10), 0);
    EXPECT_EQ(layer->Position(), QPoint(200, 0)) << row.name;
    EXPECT_EQ(alphaAt(layer->Plane(), 50, 5) != mark, row.renders) << row.name;
    EXPECT_EQ(alphaAt(before->plane, 50, 5), mark) << row.name << ": a shared holder is copied first";
  }
}

TEST_F(ShapesRender, PenKeepsItsColourOverAGradientAndRefillsAlone)
{
  // Bounds at the pen margin, as normalising leaves them.
  auto holder = holderWith({makeSet(box(2, 2, 102, 22))});
  holder->style.fillMode = sShapeStyle::FillGradient;
  holder->style.penMode = sShapeStyle::PenSolid;
  holder->style.penWidth = 4;
  holder->style.joinStyle = Qt::RoundJoin; // margin 2
  holder->style.penColor = DS::ColorExchange(QColor(Qt::red));
  render(*holder);
  const DS::PixelPlane& plane = holder->plane;
  // On the top edge of the box, a stroke 4 wide centred on y = 2: outside
  // the fill (row 1) and over it (row 3).
  for (int x : {10, 54, 100}) {
    for (int y : {1, 3}) {
      EXPECT_EQ(elementAt(plane, Ids::Red, x, y), 255u) << x << "," << y;
      EXPECT_EQ(elementAt(plane, Ids::Green, x, y), 0u) << x << "," << y;
      EXPECT_EQ(alphaAt(plane, x, y), 255u) << x << "," << y;
    }
  }
  // Inside, away from the pen: grey from the gradient.
  const unsigned grey = elementAt(plane, Ids::Red, 52, 12);
  EXPECT_EQ(elementAt(plane, Ids::Green, 52, 12), grey);
  EXPECT_NEAR(int(grey), 128, 8);

  // Only the pen colour changes: the gradient entry is not rendered again
  // (a mark in it survives), the pen plane takes the new colour.
  Private::sShapesLayerFillCache& fill = fillCacheOf(cache);
  const std::uint8_t mark = 7;
  fill.plane[0].writableChannel(Ids::Red)->fill(Rect(0, 0, 1, 1), &mark);
  holder->style.penColor = DS::ColorExchange(QColor(Qt::green));
  render(*holder);
  EXPECT_EQ(elementAt(fill.plane[0], Ids::Red, 0, 0), mark);
  EXPECT_TRUE(fill.penColor.isEqual(holder->style.penColor, false));
  EXPECT_EQ(elementAt(holder->plane, Ids::Green, 54, 1), 255u);
  EXPECT_EQ(elementAt(holder->plane, Ids::Red, 54, 1), 0u);

  // A gradient change renders the entry again.
  holder->style.gradient.stops[0].color = DS::ColorExchange(QColor(Qt::blue));
  render(*holder);
  EXPECT_NE(elementAt(fill.plane[0], Ids::Red, 0, 0), mark);
}

TEST_F(ShapesRender, RotatedLayerDrawsThroughItsGeometry)
{
  auto holder = holderWith({makeSet(box(0, 0, 100, 100))});
  holder->shapes->angle = 45;
  render(*holder);
  // The square's bounding box turned by 45 degrees: about 141 pixels.
  EXPECT_EQ(holder->plane.size(), QSize(192, 192));
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 141, 141));
  EXPECT_EQ(alphaAt(holder->plane, 70, 70), 255u);
  EXPECT_EQ(alphaAt(holder->plane, 3, 3), 0u) << "a corner of the box lies outside the diamond";
  EXPECT_EQ(alphaAt(holder->plane, 70, 2), 255u);
}

}  // namespace file_ShapesLayerRenderTest
