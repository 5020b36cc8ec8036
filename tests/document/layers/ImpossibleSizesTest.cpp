// Values from a document or a panel that ask for a plane no storage can hold
// (a text-on-path resolution of 1e12, a text box of INT_MAX, shapes spanning
// the whole coordinate range) are refused with a logged message: the layer
// stays as it was and nothing is thrown into the caller's event loop.

#include "document/core/DocumentTestSupport.h"
#include "ShapesLayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "document/layers/RenderCache.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <climits>
#include <vector>

namespace file_ImpossibleSizesTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace ShapesTest;
namespace DS = Orbel::DataStorage;

namespace {

class ImpossibleSizes : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // Whether a refusal of the render was logged as critical.
  static bool refusalLogged(const QStringList& messages)
  {
    for (const QString& m : messages)
      if (m.startsWith(QStringLiteral("critical: ")) && m.contains(QStringLiteral("the layer is left as it was")))
        return true;
    return false;
  }
};

} // namespace

TEST_F(ImpossibleSizes, ATextOnPathResolutionOf1e12IsRefused)
{
  RenderCache cache;
  auto holder = make_ptr<TextOnPathLayer::sDataHolder>(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, nullptr);
  holder->text = QStringLiteral("HIH");
  holder->fontFamily = QStringLiteral("DejaVu Sans");
  holder->pointSize = 20;
  auto source = make_ptr<TextOnPathLayer>();
  source->SetDataHolder(holder);
  const std::vector<QPointF> line{{0, 50}, {600, 50}};
  TextOnPathLayer::SetPath(*holder, 4, line, cache);
  TextOnPathLayer::PlaceLayer(*holder, *source, cache);
  TextOnPathLayer::RenderText(*holder, QSize(500, 200), source->Position(), cache, nullptr);
  holder->link = 0;
  const QSize before = source->Plane().size();
  ASSERT_GT(before.width(), 0);

  for (const double dpi : {1e12, -1e12, 1e300}) {
    SCOPED_TRACE(dpi);
    TextOnPathLayer::ptr_t copy(source->Clone());
    *bufferOf(&cache, QStringLiteral("DPI"), 1, true) = dpi;
    LayerGeometry transform;
    transform.scale = QPointF(1, 2);
    transform.Place(QPoint(0, 0), QSize(100, 30));
    DocumentTest::LogCapture log;
    EXPECT_NO_THROW(copy->DrawTransformed(*source, transform, QSize(500, 200), &cache, 0, nullptr));
    EXPECT_TRUE(refusalLogged(log.messages())) << qPrintable(log.messages().join('\n'));
    EXPECT_EQ(copy->Holder()->resolution, QPointF(72, 72));
    EXPECT_EQ(copy->Plane().size(), before);
  }
}

TEST_F(ImpossibleSizes, ATextBoxOfIntMaxIsRefused)
{
  auto holder = make_ptr<TextLayer::sDataHolder>(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, nullptr);
  auto* document = new QTextDocument();
  document->setPlainText(QStringLiteral("Box"));
  holder->SetDocument(document);
  holder->Render(RectList(), QAbstractTextDocumentLayout::PaintContext());
  const QSize before = holder->plane.size();
  for (const QSize box : {QSize(INT_MAX, INT_MAX), QSize(INT_MAX, 10), QSize(10, INT_MAX)}) {
    holder->boxWidth = box.width();
    holder->boxHeight = box.height();
    DocumentTest::LogCapture log;
    EXPECT_NO_THROW(holder->Render(RectList(), QAbstractTextDocumentLayout::PaintContext()));
    EXPECT_TRUE(refusalLogged(log.messages())) << qPrintable(log.messages().join('\n'));
    EXPECT_EQ(holder->plane.size(), before);
  }
}

TEST_F(ImpossibleSizes, ShapesSpanningTheCoordinateRangeAreRefused)
{
  constexpr double kFar = double(1 << 28);
  RenderCache cache;
  auto holder = make_ptr<ShapesLayer::sDataHolder>();
  holder->shapes->sets = {makeSet(box(0, 0, 100, 60))};
  holder->plane = DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(0, 0));
  ShapesLayer::RenderShapes(*holder, QSize(400, 300), QPoint(), cache, nullptr);
  const QSize before = holder->plane.size();
  ASSERT_GT(before.width(), 0);
  for (const auto& corners : std::vector<std::vector<double>>{
           {-kFar, -kFar, kFar, kFar}, {-kFar, 0, kFar, 10}, {0, -kFar, 10, kFar}}) {
    holder->shapes->sets = {makeSet(box(corners[0], corners[1], corners[2], corners[3]))};
    DocumentTest::LogCapture log;
    RectList changed;
    EXPECT_NO_THROW(ShapesLayer::RenderShapes(*holder, QSize(400, 300), QPoint(), cache, &changed));
    EXPECT_TRUE(refusalLogged(log.messages())) << qPrintable(log.messages().join('\n'));
    EXPECT_EQ(holder->plane.size(), before);
  }
}

}  // namespace file_ImpossibleSizesTest
