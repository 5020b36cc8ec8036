// The viewport's label: the recursive blur its halo is made with, the label
// image (text over a soft dark edge, transparent elsewhere), rendering only
// on a new text, hiding, and where the label is placed.

#include "GLTestSupport.h"

#include "datastorage/PixelPlane.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GaussianBlur.h"
#include "planeconv/PlaneImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>

#include <cstdint>
#include <vector>

namespace file_LabelTest {

using namespace Orbel;
using Orbel::Detail::RectT;
using Orbel::GPU::cShapeImage;
using Orbel::GPU::Decoration;
using Orbel::GPU::FastViewport;

namespace {

TEST(GaussianBlur, AConstantStaysConstant)
{
  for (const uint8_t value : {uint8_t(0), uint8_t(1), uint8_t(97), uint8_t(255)}) {
    std::vector<uint8_t> buffer(size_t(13 * 7), value);
    GPU::recursiveGaussianBlur8(13, 7, buffer.data(), 13, buffer.data(), 13, 1.5);
    for (uint8_t v : buffer)
      ASSERT_EQ(v, value) << int(value);
  }
}

TEST(GaussianBlur, AnImpulseSpreadsSymmetricallyAndKeepsItsMass)
{
  const int w = 21, h = 21;
  std::vector<uint8_t> source(size_t(w * h), 0);
  source[size_t(10 * w + 10)] = 255;
  std::vector<uint8_t> out(source.size());
  GPU::recursiveGaussianBlur8(w, h, source.data(), w, out.data(), w, 1.5);
  auto at = [&](int x, int y) { return int(out[size_t(y * w + x)]); };
  // The peak of a 1.5-pixel Gaussian holds about 1 / (2 pi 1.5^2) of the mass.
  EXPECT_NEAR(at(10, 10), 255 / (2 * 3.14159265 * 2.25), 3);
  EXPECT_LT(at(11, 10), at(10, 10));
  EXPECT_GT(at(12, 10), 0);
  EXPECT_EQ(at(0, 0), 0);
  int sum = 0;
  for (uint8_t v : out)
    sum += v;
  EXPECT_NEAR(sum, 255, 20);
  // Nearly symmetric: the backward pass balances the forward one.
  for (int d = 1; d <= 3; ++d) {
    EXPECT_NEAR(at(10 + d, 10), at(10 - d, 10), 1) << d;
    EXPECT_NEAR(at(10, 10 + d), at(10, 10 - d), 1) << d;
    EXPECT_NEAR(at(10 + d, 10), at(10, 10 + d), 1) << d;
  }
  // The work buffer may be the caller's, the destination a strided one.
  std::vector<float> work(size_t(w * h));
  std::vector<uint8_t> strided(size_t(32 * h), 7);
  GPU::recursiveGaussianBlur8(w, h, source.data(), w, strided.data(), 32, 1.5, work.data());
  EXPECT_EQ(int(strided[size_t(10 * 32 + 10)]), at(10, 10));
  EXPECT_EQ(int(strided[size_t(10 * 32 + 25)]), 7);
}

class Label : public testing::Test
{
protected:
  void SetUp() override
  {
    GLTest::ensureApplication();
    const RectT<int> area(0, 0, 501, 200);
    view.SetViewportRect(&area);
  }
  Decoration& label() { return view.LabelDecoration(); }
  // The rendered label image, read back from its image shape.
  QImage image()
  {
    auto& shape = static_cast<cShapeImage&>(*label().Shapes().front());
    DataStorage::PixelPlane plane(shape.pyramid.level(0));
    QImage out;
    PlaneToQImage(plane, out);
    return out.convertToFormat(QImage::Format_ARGB32);
  }

  FastViewport view;
};

TEST_F(Label, ANewTextIsRenderedOnceShownAndPlacedAtTheTopCentre)
{
  EXPECT_FALSE(label().IsVisible());
  EXPECT_FALSE(view.IsConnected(&label()));
  EXPECT_EQ(view.labelColor, QColor(255, 255, 255, 160));
  view.SetLabel(QStringLiteral("Before"));
  EXPECT_TRUE(label().IsVisible());
  EXPECT_TRUE(view.IsConnected(&label()));
  const GPU::DRect b = label().Bounds();
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.top, 0);
  EXPECT_GT(b.right, 4);
  // Width 501: (501 / 2) - half the label's width; 2 from the top.
  EXPECT_EQ(label().Transform().m31, 250 - 0.5 * b.right);
  EXPECT_EQ(label().Transform().m32, 2);
  EXPECT_EQ(label().Shapes().front()->opacity, float(160 / 255.0));

  QSignalSpy repaints(&label(), &Decoration::Repaint);
  view.SetLabel(QStringLiteral("Before"));
  EXPECT_EQ(repaints.count(), 0);

  // Resizing moves a shown label...
  const RectT<int> wider(0, 0, 801, 200);
  view.SetViewportRect(&wider);
  EXPECT_EQ(label().Transform().m31, 400 - 0.5 * b.right);
  // ...a null text hides it, still connected, and a hidden label stays put.
  view.SetLabel(QString());
  EXPECT_FALSE(label().IsVisible());
  EXPECT_TRUE(view.IsConnected(&label()));
  const RectT<int> narrow(0, 0, 301, 200);
  view.SetViewportRect(&narrow);
  EXPECT_EQ(label().Transform().m31, 400 - 0.5 * b.right);
}

TEST_F(Label, TheTextSitsOnADarkSoftHaloAndTheRestIsTransparent)
{
  view.SetLabel(QStringLiteral("I"));
  const QImage img = image();
  ASSERT_FALSE(img.isNull());
  int text = 0, halo = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (qAlpha(p) == 255 && qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
        ++text;
      // Outside the glyph only the black halo shows, partly transparent.
      if (qAlpha(p) > 0 && qAlpha(p) < 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)
        ++halo;
      // Nothing is lighter than the text or coloured.
      EXPECT_EQ(qRed(p), qGreen(p));
      EXPECT_EQ(qGreen(p), qBlue(p));
    }
  }
  EXPECT_GT(text, 10);
  EXPECT_GT(halo, 10);
  // Left of the glyph, across the 2-pixel border: no coverage reaches the corner.
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
}

} // namespace

}  // namespace file_LabelTest
