#include "document/layers/TextOnPathLayer.h"

#include "document/snapshot/DocumentData.h"
#include "document/layers/RenderCache.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayerCache.h"

#include "document/core/DocumentTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace file_TextOnPathLayerTest {

using namespace Orbel;
using namespace Orbel::Document;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;
namespace ElementTypes = DataStorage::ElementTypes;
using Holder = TextOnPathLayer::sDataHolder;

namespace {

const std::vector<QPointF> kLine{{0, 50}, {600, 50}};

Holder::ptr_t textHolder(const QString& text, int pointSize = 20)
{
  auto holder = make_ptr<Holder>(ChannelSets::RGBA, ElementTypes::UInt8, nullptr);
  holder->text = text;
  holder->fontFamily = QStringLiteral("DejaVu Sans");
  holder->pointSize = pointSize;
  return holder;
}

// A layer on the line, placed and rendered with the cache.
TextOnPathLayer::ptr_t onLine(const Holder::ptr_t& holder, RenderCache& cache, RectList* changed = nullptr)
{
  auto layer = make_ptr<TextOnPathLayer>();
  layer->SetDataHolder(holder);
  TextOnPathLayer::SetPath(*holder, 4, kLine, cache);
  TextOnPathLayer::PlaceLayer(*holder, *layer, cache);
  TextOnPathLayer::RenderText(*holder, QSize(500, 200), layer->Position(), cache, changed);
  return layer;
}

std::vector<std::uint8_t> pixels(const PixelPlane& plane)
{
  std::vector<std::uint8_t> out(std::size_t(plane.width()) * std::size_t(plane.height()) * 4);
  DataStorage::getPixelData(&plane, Rect(0, 0, plane.width(), plane.height()), out.data(), 0,
                            PixelFormat::makeBGRA8());
  return out;
}

Rect inkBounds(const PixelPlane& plane)
{
  const DataStorage::DataChannel* alpha = plane.channel(ChannelIds::Alpha);
  const Rect r = alpha ? alpha->contentBounds(Rect(0, 0, plane.width(), plane.height())) : Rect();
  return r.isEmpty() ? Rect() : r;
}

class TextOnPathLayerTest : public ::testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }
};

} // namespace

TEST_F(TextOnPathLayerTest, RendersTheTextStandingOnItsPath)
{
  RenderCache cache;
  const Holder::ptr_t holder = textHolder(QStringLiteral("HIH"));
  RectList changed;
  const TextOnPathLayer::ptr_t layer = onLine(holder, cache, &changed);
  EXPECT_EQ(holder->link, 4);
  EXPECT_EQ(holder->needsRender, 0);
  const PixelPlane& plane = layer->Plane();
  EXPECT_EQ(plane.width() % 64, 0);
  EXPECT_EQ(plane.height() % 64, 0);
  const Rect ink = inkBounds(plane);
  ASSERT_FALSE(ink.isEmpty());
  // In document coordinates the ink sits on the line y = 50, from x = 0.
  EXPECT_NEAR(layer->Position().y() + ink.bottom, 50, 1);
  EXPECT_NEAR(layer->Position().x() + ink.left, 1, 2);
  EXPECT_NEAR(ink.height(), 15, 3);
  // Solid black fill.
  const auto px = pixels(plane);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    if (px[i + 3] == 255) {
      EXPECT_EQ(px[i] | px[i + 1] | px[i + 2], 0);
    }
  }
  // The drawn box (the plane had no size before).
  EXPECT_EQ(changed.bounds().left, 0);
  EXPECT_GE(changed.bounds().right, ink.right);
  EXPECT_GE(changed.bounds().bottom, ink.bottom);

  layer->UpdateBounds();
  EXPECT_EQ(layer->GetBounds(), ink);
  const LayerGeometry geometry = layer->FitGeometryTo(&cache, true);
  EXPECT_EQ(geometry.rect.left, layer->Position().x());
  EXPECT_GE(geometry.rect.width(), ink.right);

  // Nothing to draw: a transparent plane, all of it reported.
  holder->style.fillMode = sShapeStyle::FillNone;
  TextOnPathLayer::RenderText(*holder, QSize(500, 200), layer->Position(), cache, &changed);
  EXPECT_TRUE(inkBounds(plane).isEmpty());
  ASSERT_EQ(changed.rects.size(), 1u);
  EXPECT_EQ(changed.rects[0], Rect(0, 0, plane.width(), plane.height()));
}

TEST_F(TextOnPathLayerTest, TransformsScaleThePointSizeOrSetTheResolution)
{
  struct Row
  {
    const char* name;
    double angle;
    double scaleY;
    double dpi; // 0: no buffer
    int pointSize;
    double resolution;
    bool untouched;
  };
  const Row rows[] = {
      {"HalfAsTallAgain", 0, 1.5, 0, 30, 72, false},
      {"TinyScaleGivesOnePoint", 0, 0.05, 0, 1, 72, false},
      {"FlippedScalesByItsSize", 0, -2, 0, 40, 72, false},
      {"RotationOnlyLeavesItAlone", 30, 1, 0, 20, 72, true},
      {"ResolutionFromTheCache", 0, 2, 144, 20, 144, false},
      {"RotatedWithABufferScales", 30, 2, 144, 40, 72, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RenderCache cache;
    const Holder::ptr_t holder = textHolder(QStringLiteral("HIH"));
    holder->link = 0;
    const TextOnPathLayer::ptr_t source = onLine(holder, cache);
    holder->link = 0;
    TextOnPathLayer::ptr_t copy(source->Clone());
    if (row.dpi > 0)
      *bufferOf(&cache, QStringLiteral("DPI"), 1, true) = row.dpi;
    LayerGeometry transform;
    transform.angle = float(row.angle);
    transform.scale = QPointF(1, row.scaleY);
    transform.Place(QPoint(0, 0), QSize(100, 30));
    const int inkHeight = inkBounds(source->Plane()).height();
    copy->DrawTransformed(*source, transform, QSize(500, 200), &cache, 0, nullptr);
    EXPECT_EQ(copy->Holder() == source->Holder(), row.untouched);
    EXPECT_EQ(copy->Holder()->pointSize, row.pointSize);
    EXPECT_EQ(copy->Holder()->resolution, QPointF(row.resolution, row.resolution));
    EXPECT_EQ(source->Holder()->pointSize, 20);
    if (!row.untouched && row.pointSize > 1) {
      // Unlinked: rendered again at the new size.
      const double factor = double(row.pointSize) / 20 * row.resolution / 72;
      EXPECT_NEAR(double(inkBounds(copy->Plane()).height()) / inkHeight, factor, 0.15 * factor);
    }
  }
}

TEST_F(TextOnPathLayerTest, SyncingMarksOnlyWhatChanged)
{
  RenderCache cache;
  const Holder::ptr_t holder = textHolder(QStringLiteral("HIH"));
  const TextOnPathLayer::ptr_t layer = onLine(holder, cache);
  Private::sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  ASSERT_EQ(layout.dirty, 0);

  // The same path again: nothing to do.
  TextOnPathLayer::SetPath(*holder, 4, kLine, cache);
  EXPECT_EQ(holder->needsRender, 0);
  EXPECT_EQ(layout.dirty, 0);

  // Running backwards: the cache's path is reversed and the glyphs placed
  // again, not laid out again.
  holder->directionFlags = 4;
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncDirection, cache);
  EXPECT_EQ(layout.dirty, 2);
  EXPECT_EQ(holder->needsRender, 1);
  EXPECT_EQ(layout.path.front(), kLine.back());
  // The holder's path compares equal to the reversed cache.
  layout.Place();
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncPath, cache);
  EXPECT_EQ(layout.dirty, 0);

  // A style change only asks for a render.
  holder->needsRender = 0;
  holder->style.penMode = sShapeStyle::PenSolid;
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncStyle, cache);
  EXPECT_EQ(layout.dirty, 0);
  EXPECT_EQ(holder->needsRender, 1);

  // A new font size lays the text out again.
  holder->pointSize = 30;
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncFont, cache);
  EXPECT_EQ(layout.dirty, 3);
}

TEST_F(TextOnPathLayerTest, LayersSharingACacheLayOutAgainOnEverySwitch)
{
  RenderCache cache;
  const Holder::ptr_t shortText = textHolder(QStringLiteral("HI"));
  const Holder::ptr_t longText = textHolder(QStringLiteral("HIHIH"));
  const TextOnPathLayer::ptr_t a = onLine(shortText, cache);
  const TextOnPathLayer::ptr_t b = onLine(longText, cache);
  const Private::sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  for (int round = 0; round < 2; ++round) {
    TextOnPathLayer::RenderText(*shortText, QSize(500, 200), a->Position(), cache, nullptr);
    EXPECT_EQ(layout.holderTag, shortText->tag());
    EXPECT_EQ(layout.glyphs.size(), 2u);
    TextOnPathLayer::RenderText(*longText, QSize(500, 200), b->Position(), cache, nullptr);
    EXPECT_EQ(layout.holderTag, longText->tag());
    EXPECT_EQ(layout.glyphs.size(), 5u);
    // Rendered: the plane no longer lags, though the switch refilled the cache.
    EXPECT_EQ(longText->needsRender, 0);
  }
  EXPECT_LT(inkBounds(a->Plane()).width(), inkBounds(b->Plane()).width());
}

TEST_F(TextOnPathLayerTest, AWiderPenGrowsTheBoxAndMovesTheLayer)
{
  RenderCache cache;
  const Holder::ptr_t holder = textHolder(QStringLiteral("HIH"), 24);
  holder->style.penMode = sShapeStyle::PenSolid;
  holder->style.penWidth = 1;
  holder->style.joinStyle = Qt::RoundJoin;
  const TextOnPathLayer::ptr_t layer = onLine(holder, cache);
  const QPoint before = layer->Position();
  const Private::sTextOnPathLayerCache& layout = textOnPathCacheOf(cache);
  const int width = layout.box[2], height = layout.box[3];

  holder->style.penWidth = 4;
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncStyle, cache);
  TextOnPathLayer::PlaceLayer(*holder, *layer, cache);
  EXPECT_EQ(layer->Position(), before - QPoint(12, 12));
  EXPECT_EQ(layout.box[2], width + 24);
  EXPECT_EQ(layout.box[3], height + 24);
  EXPECT_EQ(layout.box[0], 0);
  // The outline moved with the box: same place in the document.
  TextOnPathLayer::RenderText(*holder, QSize(500, 200), layer->Position(), cache, nullptr);
  const Rect ink = inkBounds(layer->Plane());
  EXPECT_NEAR(layer->Position().y() + ink.bottom, 52, 2);
}

TEST_F(TextOnPathLayerTest, FollowsTheDocumentsFormatWithoutRenderingAgain)
{
  RenderCache cache;
  const Holder::ptr_t holder = textHolder(QStringLiteral("HIH"));
  const TextOnPathLayer::ptr_t layer = onLine(holder, cache);
  const TextOnPathLayer::ptr_t shared(layer->Clone());
  const Rect ink = inkBounds(layer->Plane());

  DocumentData flat;
  flat.SetChannelSet(ChannelSets::GrayModel);
  flat.SetElementType(ElementTypes::UInt16);
  layer->AdaptToDocument(flat, false);
  EXPECT_TRUE(layer->Plane().hasChannel(ChannelIds::Gray));
  EXPECT_TRUE(layer->Plane().hasChannel(ChannelIds::Alpha));
  EXPECT_EQ(layer->Plane().colorChannelType(), ElementTypes::UInt16);
  EXPECT_EQ(inkBounds(layer->Plane()), ink);
  EXPECT_NE(layer->Holder(), shared->Holder());
  EXPECT_TRUE(shared->Plane().hasChannel(ChannelIds::Red));
}

TEST_F(TextOnPathLayerTest, GradientFillColoursOnlyTheText)
{
  RenderCache cache;
  const Holder::ptr_t holder = textHolder(QStringLiteral("HIHIHIHI"), 80);
  holder->style.fillMode = sShapeStyle::FillGradient;
  // Dithering draws random numbers: off, so two renders compare.
  holder->style.params.dither = 0;
  const TextOnPathLayer::ptr_t layer = onLine(holder, cache);
  const PixelPlane& plane = layer->Plane();
  const Rect ink = inkBounds(plane);
  ASSERT_FALSE(ink.isEmpty());
  // The default gradient runs across the text: its first and last opaque
  // pixels differ in colour.
  const auto px = pixels(plane);
  const auto at = [&](int x, int y) { return std::size_t(y * plane.width() + x) * 4; };
  int first = -1, last = -1;
  const int row = (ink.top + ink.bottom) / 2;
  for (int x = ink.left; x < ink.right; ++x)
    if (px[at(x, row) + 3] == 255) {
      if (first < 0)
        first = x;
      last = x;
    }
  ASSERT_GE(first, 0);
  EXPECT_NE(px[at(first, row)] + px[at(first, row) + 1] + px[at(first, row) + 2],
            px[at(last, row)] + px[at(last, row) + 1] + px[at(last, row) + 2]);

  // A shorter text in the kept plane: the gradient spans the new text only,
  // as it does for a fresh layer.
  const QSize planeSize = plane.size();
  holder->text = QStringLiteral("HIHIHIH");
  TextOnPathLayer::SyncCache(*holder, TextOnPathLayer::SyncText, cache);
  TextOnPathLayer::PlaceLayer(*holder, *layer, cache);
  TextOnPathLayer::RenderText(*holder, QSize(500, 200), layer->Position(), cache, nullptr);
  ASSERT_EQ(layer->Plane().size(), planeSize);
  RenderCache freshCache;
  const Holder::ptr_t fresh = textHolder(QStringLiteral("HIHIHIH"), 80);
  fresh->style.fillMode = sShapeStyle::FillGradient;
  fresh->style.params.dither = 0;
  const TextOnPathLayer::ptr_t freshLayer = onLine(fresh, freshCache);
  ASSERT_EQ(inkBounds(layer->Plane()), inkBounds(freshLayer->Plane()));
  const Rect shorter = inkBounds(freshLayer->Plane());
  const auto kept = pixels(layer->Plane());
  const auto made = pixels(freshLayer->Plane());
  const auto keptAt = [&](int x, int y) { return std::size_t(y * layer->Plane().width() + x) * 4; };
  const auto madeAt = [&](int x, int y) { return std::size_t(y * freshLayer->Plane().width() + x) * 4; };
  int differing = 0;
  for (int y = shorter.top; y < shorter.bottom; ++y)
    for (int x = shorter.left; x < shorter.right; ++x)
      for (int c = 0; c < 4; ++c)
        differing += kept[keptAt(x, y) + std::size_t(c)] != made[madeAt(x, y) + std::size_t(c)];
  EXPECT_EQ(differing, 0);
}

TEST_F(TextOnPathLayerTest, WithoutAHolderItHasNoGeometry)
{
  TextOnPathLayer layer;
  EXPECT_TRUE(layer.FitGeometryTo(nullptr, true).IsUnset());
  EXPECT_EQ(layer.Plane().width(), 0);
}

}  // namespace file_TextOnPathLayerTest
