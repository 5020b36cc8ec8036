// The floating dock's shadow window: its margins and shape, the blur, and
// when the shadow is rendered again.

#include "DockTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/ShadowWidget.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace file_ShadowWidgetTest {

using namespace Orbel::GUI;

namespace {

class ShadowWidgetTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    dock = std::make_unique<FloatingDock>(nullptr);
    auto* content = new QWidget;
    content->resize(200, 300);
    dock->insertWidget(-1, content, true, false);
    DockTest::showAt(dock.get(), QRect(200, 150, 200, 300));
    // Fusion cuts the window's corners; these tests want a plain rectangle.
    dock->clearMask();
    shadow = std::make_unique<ShadowWidget>(nullptr, dock.get(), 4, 3);
    const QMargins m = shadow->contentsMargins();
    shadow->setGeometry(dock->geometry().adjusted(-m.left(), -m.top(), m.right(), m.bottom()));
  }

  std::unique_ptr<FloatingDock> dock;
  std::unique_ptr<ShadowWidget> shadow;
};

// The bounding rectangle of the pixels with any alpha.
QRect covered(const QImage& image)
{
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.constScanLine(y)[x])
        r |= QRect(x, y, 1, 1);
  return r;
}

TEST_F(ShadowWidgetTest, ShapeLiesOffsetInsideTheMargins)
{
  EXPECT_EQ(shadow->contentsMargins(), QMargins(4, 4, 10, 10));
  EXPECT_EQ(shadow->size(), QSize(214, 314));
  const QImage shape = shadow->shadowShape();
  EXPECT_EQ(shape.format(), QImage::Format_Alpha8);
  EXPECT_EQ(shape.size(), QSize(216, 314));
  EXPECT_EQ(covered(shape), QRect(QPoint(7, 7), QPoint(206, 306)));
  EXPECT_EQ(shape.constScanLine(100)[100], 96);
}

TEST_F(ShadowWidgetTest, BlurKeepsTheInteriorAndSoftensTheEdges)
{
  QImage image = shadow->shadowShape();
  ShadowWidget::blurAlpha(image, 4);
  const auto at = [&](int x, int y) { return int(image.constScanLine(y)[x]); };
  // Each of the two passes truncates, so up to 2 below.
  EXPECT_NEAR(at(107, 157), 95, 1) << "a uniform interior keeps its value";
  // 7 pixels (1.75 sigma) outside the shape: a few percent of 96.
  EXPECT_LE(at(0, 157), 8);
  EXPECT_LE(at(213, 157), 8);
  EXPECT_NEAR(at(7, 157), 48, 12) << "about half at the shape's edge";
  for (int x = 1; x <= 20; ++x)
    EXPECT_GE(at(x, 157), at(x - 1, 157)) << x;
  // Rows and columns alike: the corner is darker than the middle of an edge.
  EXPECT_LT(at(7, 7), at(7, 157));
  EXPECT_NEAR(at(107, 7), at(7, 157), 2) << "the filter treats rows and columns the same";
}

TEST_F(ShadowWidgetTest, RenderedAgainOnlyAfterAResize)
{
  DockTest::showAt(shadow.get(), shadow->geometry());
  shadow->grab();
  ASSERT_FALSE(shadow->cachedShadow().isNull());
  const qint64 first = shadow->cachedShadow().cacheKey();
  shadow->move(shadow->pos() + QPoint(5, 5));
  shadow->grab();
  EXPECT_EQ(shadow->cachedShadow().cacheKey(), first);
  shadow->resize(shadow->width() + 10, shadow->height());
  EXPECT_TRUE(shadow->cachedShadow().isNull());
  shadow->grab();
  EXPECT_NE(shadow->cachedShadow().cacheKey(), first);
}

TEST_F(ShadowWidgetTest, PaintsNothingOnceTheDockIsGoing)
{
  shadow->forgetDock();
  shadow->grab();
  EXPECT_TRUE(shadow->cachedShadow().isNull());
}

} // namespace

}  // namespace file_ShadowWidgetTest
