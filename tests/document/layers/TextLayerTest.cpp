#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"

#include "document/scenegraph/BuildSceneGraph.h"
#include "document/snapshot/DocumentData.h"
#include "document/scenegraph/cBaseNodeSG.h"
#include "document/layers/RenderCache.h"
#include "document/layers/ThreadImage.h"

#include "document/core/DocumentTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "worker/RectList.h"

#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace file_TextLayerTest {

using namespace Orbel;
using namespace Orbel::Document;
using DataStorage::PixelFormat;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;
namespace ElementTypes = DataStorage::ElementTypes;
using PaintContext = QAbstractTextDocumentLayout::PaintContext;

namespace {

QTextDocument* textDocument(const QString& text, int pointSize)
{
  auto* document = new QTextDocument();
  document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
  document->setPlainText(text);
  return document;
}

TextLayer::sDataHolder::ptr_t holderWith(const QString& text, int pointSize, double dpi)
{
  auto holder = make_ptr<TextLayer::sDataHolder>(ChannelSets::RGBA, ElementTypes::UInt8, nullptr);
  holder->SetDocument(textDocument(text, pointSize));
  holder->SetDPI(dpi, dpi);
  return holder;
}

TextLayer::ptr_t textLayer(const QString& text, int pointSize, double dpi)
{
  auto layer = make_ptr<TextLayer>();
  auto holder = holderWith(text, pointSize, dpi);
  holder->Render(RectList(), PaintContext());
  layer->SetDataHolder(holder);
  return layer;
}

// Where the alpha channel is not 0, in plane coordinates.
Rect inkBounds(const PixelPlane& plane)
{
  const DataStorage::DataChannel* alpha = plane.channel(ChannelIds::Alpha);
  if (!alpha)
    return Rect();
  const Rect r = alpha->contentBounds(Rect(0, 0, plane.width(), plane.height()));
  return r.isEmpty() ? Rect() : r;
}

// Blue, green, red, alpha bytes of the plane's rectangle.
std::vector<std::uint8_t> pixels(const PixelPlane& plane, const Rect& r)
{
  std::vector<std::uint8_t> out(std::size_t(r.width()) * std::size_t(r.height()) * 4);
  DataStorage::getPixelData(&plane, r, out.data(), 0, PixelFormat::makeBGRA8());
  return out;
}

int countInk(const PixelPlane& plane)
{
  const auto px = pixels(plane, Rect(0, 0, plane.width(), plane.height()));
  int n = 0;
  for (std::size_t i = 3; i < px.size(); i += 4)
    n += px[i] != 0;
  return n;
}

class TextLayerTest : public ::testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }
};

} // namespace

TEST_F(TextLayerTest, RendersBlackInkWhoseSizeFollowsTheResolution)
{
  const TextLayer::ptr_t at72 = textLayer(QStringLiteral("Halvane text"), 20, 72);
  const TextLayer::ptr_t at144 = textLayer(QStringLiteral("Halvane text"), 20, 144);
  for (const TextLayer::ptr_t& layer : {at72, at144}) {
    const PixelPlane& plane = layer->Plane();
    EXPECT_EQ(plane.width() % 64, 0);
    EXPECT_EQ(plane.height() % 64, 0);
    // Opaque ink is black: the text role's brush.
    const auto px = pixels(plane, Rect(0, 0, plane.width(), plane.height()));
    int opaque = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
      if (px[i + 3] == 255) {
        ++opaque;
        EXPECT_EQ(px[i] | px[i + 1] | px[i + 2], 0) << "pixel " << i / 4;
      }
    }
    EXPECT_GT(opaque, 50);
  }
  const Rect ink72 = inkBounds(at72->Plane());
  const Rect ink144 = inkBounds(at144->Plane());
  ASSERT_FALSE(ink72.isEmpty());
  // 20 points are 20 pixels tall at 72 dots per inch: the ink is of that
  // order and doubles with the resolution.
  EXPECT_GT(ink72.height(), 10);
  EXPECT_LT(ink72.height(), 30);
  EXPECT_NEAR(double(ink144.width()) / ink72.width(), 2.0, 0.1);
  EXPECT_NEAR(double(ink144.height()) / ink72.height(), 2.0, 0.15);
  EXPECT_EQ(at72->Holder()->layoutImage.dotsPerMeterX(), 2835);
  EXPECT_EQ(at144->Holder()->layoutImage.dotsPerMeterY(), 5669);

  at72->UpdateBounds();
  EXPECT_EQ(at72->GetBounds(), ink72);
}

TEST_F(TextLayerTest, EmptyTextLeavesATransparentPlaneAndReportsIt)
{
  auto holder = holderWith(QString(), 20, 72);
  // Content left over from an earlier text must go.
  holder->plane = PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(128, 64));
  const std::uint8_t full = 255;
  holder->plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 128, 64), &full);
  RectList changed;
  holder->Render(RectList(), PaintContext(), &changed);
  EXPECT_EQ(countInk(holder->plane), 0);
  // The old plane's area is reported, also where the plane shrank.
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 128, 64));

  // Without margins an empty document has no width, so no box: the plane
  // keeps its size and goes transparent.
  holder->Document()->setDocumentMargin(0);
  QSize box;
  EXPECT_FALSE(holder->Box(box));
  holder->plane = PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(128, 64));
  holder->plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 128, 64), &full);
  holder->Render(RectList(), PaintContext(), &changed);
  EXPECT_EQ(holder->plane.size(), QSize(128, 64));
  EXPECT_EQ(countInk(holder->plane), 0);
  ASSERT_EQ(changed.rects.size(), 1u);
  EXPECT_EQ(changed.rects[0], Rect(0, 0, 128, 64));
}

TEST_F(TextLayerTest, WideTextDrawnInSeveralTilesMatchesOneDrawing)
{
  // Wider than the 2048-pixel scratch image: two tiles side by side.
  const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog, again and again and again. ");
  auto holder = holderWith(text + text, 40, 72);
  holder->Document()->setDocumentMargin(0);
  QSize box;
  ASSERT_TRUE(holder->Box(box));
  ASSERT_GT(box.width(), 2048);
  RectList changed;
  holder->Render(RectList(), PaintContext(), &changed);

  QImage oracle(box, QImage::Format_ARGB32_Premultiplied);
  oracle.setDotsPerMeterX(holder->layoutImage.dotsPerMeterX());
  oracle.setDotsPerMeterY(holder->layoutImage.dotsPerMeterY());
  oracle.fill(0);
  {
    QPainter painter(&oracle);
    PaintContext context;
    context.palette.setBrush(QPalette::Text, Qt::black);
    holder->Document()->documentLayout()->draw(&painter, context);
  }
  const auto px = pixels(holder->plane, Rect(0, 0, box.width(), box.height()));
  int differing = 0;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x)
      differing += px[(std::size_t(y) * box.width() + x) * 4 + 3] != qAlpha(oracle.pixel(x, y));
  EXPECT_EQ(differing, 0);
  EXPECT_GT(countInk(holder->plane), 1000);
  EXPECT_EQ(changed.bounds(), Rect(0, 0, box.width(), box.height()));
}

TEST_F(TextLayerTest, RegionsRenderOnlyTheirPartAndOutsideTheBoundsNothing)
{
  auto holder = holderWith(QStringLiteral("Left Right"), 30, 72);
  holder->Render(RectList(), PaintContext());
  const int full = countInk(holder->plane);
  const std::uint8_t zero = 0;
  holder->plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, holder->plane.width(), holder->plane.height()),
                                                         &zero);

  RectList left;
  left.reset(Rect(0, 0, 40, 200));
  RectList changed;
  holder->Render(left, PaintContext(), &changed);
  const Rect ink = inkBounds(holder->plane);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.right, 40);
  EXPECT_LT(countInk(holder->plane), full);
  EXPECT_EQ(changed.rects.front().left, 0);
  EXPECT_LE(changed.rects.front().right, 40);

  RectList outside;
  outside.reset(Rect(5000, 5000, 5100, 5100));
  RectList untouched;
  untouched.reset(Rect(1, 2, 3, 4));
  const QSize size = holder->plane.size();
  holder->Render(outside, PaintContext(), &untouched);
  EXPECT_EQ(untouched.bounds(), Rect(1, 2, 3, 4));
  EXPECT_EQ(holder->plane.size(), size);
}

TEST_F(TextLayerTest, PlaneSizeKeepsAPlaneCloseToTheBounds)
{
  struct Row
  {
    const char* name;
    QSize plane;
    QSizeF page;
    QSize expected;
  };
  const Row rows[] = {
      {"RatioBelowLimitKeeps", {1024, 1024}, {900, 900}, {1024, 1024}},
      {"RatioAboveLimitShrinks", {1024, 1024}, {700, 700}, {704, 704}},
      {"KeptSizeRoundsUp", {1000, 1000}, {900, 900}, {1024, 1024}},
      {"SmallerPlaneGrows", {64, 64}, {300, 100}, {320, 128}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto holder = holderWith(QStringLiteral("x"), 12, 72);
    // The document's size: the text width across, a fixed frame height down.
    holder->Document()->setDocumentMargin(0);
    holder->Document()->setTextWidth(row.page.width());
    QTextFrameFormat frame = holder->Document()->rootFrame()->frameFormat();
    frame.setHeight(row.page.height());
    holder->Document()->rootFrame()->setFrameFormat(frame);
    holder->plane = PixelPlane(ChannelSets::RGBA, ElementTypes::UInt8, row.plane);
    holder->Render(RectList(), PaintContext());
    EXPECT_EQ(holder->plane.size(), row.expected);
    EXPECT_GT(countInk(holder->plane), 0);
  }

  // A fixed box smaller than the document cuts the text off at its edge.
  auto boxed = holderWith(QStringLiteral("A long line of text"), 30, 72);
  boxed->boxWidth = 100;
  boxed->boxHeight = 40;
  boxed->Render(RectList(), PaintContext());
  EXPECT_EQ(boxed->plane.size(), QSize(128, 64));
  EXPECT_LE(inkBounds(boxed->plane).right, 100);
}

TEST_F(TextLayerTest, DrawTransformedMovesRotatesAndScalesACopy)
{
  const TextLayer::ptr_t source = textLayer(QStringLiteral("Moved"), 24, 72);
  source->SetPosition(10, 20);
  const Rect ink = inkBounds(source->Plane());
  const auto before = pixels(source->Plane(), Rect(0, 0, source->Plane().width(), source->Plane().height()));
  const LayerGeometry sourceGeometry = source->FitGeometryTo(nullptr, true);
  const QSize box(sourceGeometry.rect.width(), sourceGeometry.rect.height());

  // A pure move: the rotation case, same pixels at a new position.
  {
    LayerGeometry move;
    move.Place(QPoint(10, 20), box);
    move.offset += QPointF(30, 40);
    move.Build();
    TextLayer::ptr_t copy(source->Clone());
    copy->DrawTransformed(*source, move, QSize(500, 500), nullptr, 0, nullptr);
    EXPECT_EQ(copy->Position(), QPoint(40, 60));
    EXPECT_NE(copy->Holder(), source->Holder());
    EXPECT_EQ(inkBounds(copy->Plane()), ink);
    // The source's holder is left alone.
    EXPECT_EQ(source->Position(), QPoint(10, 20));
    EXPECT_EQ(pixels(source->Plane(), Rect(0, 0, source->Plane().width(), source->Plane().height())), before);
  }
  // A quarter turn: the ink stands upright.
  {
    LayerGeometry turn;
    turn.angle = 90;
    turn.Place(QPoint(10, 20), box);
    TextLayer::ptr_t copy(source->Clone());
    copy->DrawTransformed(*source, turn, QSize(500, 500), nullptr, 0, nullptr);
    EXPECT_FLOAT_EQ(copy->Holder()->angle, 90.0f);
    const Rect turned = inkBounds(copy->Plane());
    EXPECT_NEAR(turned.width(), ink.height(), 2);
    EXPECT_NEAR(turned.height(), ink.width(), 2);
  }
  // Scale 2 without a "DPI" buffer: the decomposed scale; with one, only
  // the resolution changes.
  LayerGeometry twice;
  twice.scale = QPointF(2, 2);
  twice.Place(QPoint(10, 20), box);
  {
    TextLayer::ptr_t copy(source->Clone());
    copy->DrawTransformed(*source, twice, QSize(500, 500), nullptr, 0, nullptr);
    EXPECT_NEAR(copy->Holder()->scale.x(), 2.0, 1e-9);
    EXPECT_NEAR(copy->Holder()->scale.y(), 2.0, 1e-9);
    EXPECT_NEAR(double(inkBounds(copy->Plane()).width()) / ink.width(), 2.0, 0.1);
  }
  {
    RenderCache cache;
    *bufferOf(&cache, QStringLiteral("DPI"), 1, true) = 144;
    TextLayer::ptr_t copy(source->Clone());
    copy->DrawTransformed(*source, twice, QSize(500, 500), &cache, 0, nullptr);
    EXPECT_EQ(copy->Holder()->resolution, QPointF(144, 144));
    EXPECT_EQ(copy->Holder()->scale, QPointF(1, 1));
    EXPECT_NEAR(double(inkBounds(copy->Plane()).width()) / ink.width(), 2.0, 0.1);
  }
  // An unset geometry leaves the layer alone.
  TextLayer::ptr_t copy(source->Clone());
  copy->DrawTransformed(*source, LayerGeometry(), QSize(500, 500), nullptr, 0, nullptr);
  EXPECT_EQ(copy->Holder(), source->Holder());
}

TEST_F(TextLayerTest, MoveByChangesOnlyThePosition)
{
  const TextLayer::ptr_t layer = textLayer(QStringLiteral("x"), 12, 72);
  layer->SetFlags(layer->Flags() & ~LayerFlags::GeometryChanged);
  layer->MoveBy(QPoint(5, -3), QSize(100, 100), 0);
  EXPECT_EQ(layer->Position(), QPoint(5, -3));
  EXPECT_FALSE(layer->Flags() & LayerFlags::GeometryChanged);
}

TEST_F(TextLayerTest, FollowsTheDocumentsFormat)
{
  const TextLayer::ptr_t layer = textLayer(QStringLiteral("Format"), 24, 72);
  const int ink = countInk(layer->Plane());
  TextLayer::ptr_t shared(layer->Clone());

  DocumentData deeper;
  deeper.SetElementType(ElementTypes::UInt16);
  layer->AdaptToDocument(deeper, false);
  EXPECT_EQ(layer->Plane().colorChannelType(), ElementTypes::UInt16);
  EXPECT_EQ(countInk(layer->Plane()), ink);
  // The other snapshot's copy keeps its 8-bit plane.
  EXPECT_EQ(shared->Plane().colorChannelType(), ElementTypes::UInt8);

  // Another channel set is rendered again, not converted.
  DocumentData gray;
  gray.SetChannelSet(ChannelSets::GrayModel | ChannelSets::Alpha);
  layer->AdaptToDocument(gray, false);
  EXPECT_TRUE(layer->Plane().hasChannel(ChannelIds::Gray));
  EXPECT_FALSE(layer->Plane().hasChannel(ChannelIds::Red));
  EXPECT_EQ(countInk(layer->Plane()), ink);

  // A document without Alpha: the plane keeps one, so the box around the
  // text stays transparent.
  DocumentData flat;
  flat.SetChannelSet(ChannelSets::RGBModel);
  layer->AdaptToDocument(flat, false);
  EXPECT_TRUE(layer->Plane().hasChannel(ChannelIds::Red));
  ASSERT_TRUE(layer->Plane().hasChannel(ChannelIds::Alpha));
  EXPECT_EQ(countInk(layer->Plane()), ink);
}

TEST(ThreadImageTest, GrowsWithinLimitsAndNeverShrinks)
{
  QImage& first = getThreadImage(0, 10, 3000);
  EXPECT_EQ(first.format(), QImage::Format_ARGB32);
  EXPECT_GE(first.width(), 256);
  EXPECT_EQ(first.height(), 2048);
  const QSize grown = getThreadImage(0, 300, 20).size();
  EXPECT_EQ(grown.width(), std::max(300, first.width()));
  EXPECT_EQ(grown.height(), 2048);
  EXPECT_EQ(getThreadImage(1, 1, 1).format(), QImage::Format_ARGB32_Premultiplied);

  // Rows of a wider buffer are cleared one by one, the rest kept.
  std::vector<std::uint8_t> buffer(8 * 4 * 3, 0xff);
  clearImageRect(buffer.data(), 4, 1, 2, 2, 8 * 4);
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    const std::size_t row = i / 32, col = i % 32;
    const bool cleared = row >= 1 && col >= 4 && col < 12;
    EXPECT_EQ(buffer[i], cleared ? 0 : 0xff) << i;
  }
}

TEST_F(TextLayerTest, TheSceneGraphGivesTextLayersTheirNodes)
{
  DocumentData document;
  document.SetSize(64, 64);
  TextLayer::ptr_t layer = textLayer(QStringLiteral("Node"), 12, 72);
  layer->SetId(3);
  auto onPath = make_ptr<TextOnPathLayer>();
  onPath->SetId(4);
  auto root = make_ptr<LayerGroup>();
  root->InsertChild(layer, 0, 0);
  root->InsertChild(onPath, 0, 0);
  document.RootSlot() = root;
  Document::Detail::BuildSceneGraph::NodeList nodes;
  Document::Detail::BuildSceneGraph::Build(document, nodes);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0]->kind, Document::Detail::cBaseNodeSG::TextKind);
  EXPECT_EQ(nodes[0]->layerId, 3);
  EXPECT_EQ(nodes[1]->kind, Document::Detail::cBaseNodeSG::TextOnPathKind);
  EXPECT_EQ(nodes[1]->layerId, 4);
}

}  // namespace file_TextLayerTest
