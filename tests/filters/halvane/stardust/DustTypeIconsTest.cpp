#include "filters/halvane/stardust/DustTypeIcons.h"

#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/stardust/HeartMask.h"
#include "filters/halvane/stardust/PolygonMask.h"
#include "filters/halvane/stardust/RoseMask.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>

#include <cmath>
#include <functional>

namespace file_DustTypeIconsTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

using Mask = MatrixDynamic<double>;

class QuietLog {
public:
  QuietLog() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(previous_); }

private:
  QtMessageHandler previous_;
};

void ensureApplication() {
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    new QApplication(argc, argv); // lives to the end of the process
}

StarDustParams iconParams(int baseSize, int rotation) {
  StarDustParams p;
  p.BaseSize = baseSize;
  p.Rotation = rotation;
  p.GlowPower = 1.5;
  p.DustType = 0;
  p.HeartRing = 0;
  p.HeartCreamy = 0.5;
  p.HeartPattern = 4;
  p.HeartCurves = 0.2;
  return p;
}

// The full mask of item i for the settings, from the generators themselves.
Mask fullMaskOf(int item, const StarDustParams& p) {
  Mask m;
  const float a = float(p.BaseSize), g = float(p.HeartCreamy);
  switch (item) {
  case 1: GetMaskHeart(m, a, 0, g); break;
  case 2: GetMaskRose(m, a, 0, float(p.HeartPattern + 1), g); break;
  case 3: {
    const WideRoseCurve c = wideRoseCurve(p.HeartPattern);
    GetMaskRoseWide(m, a, 0, c.u, c.tMax, g);
    break;
  }
  case 4: GetMaskPolygon(p.HeartPattern + 2, m, a, 0, float(p.HeartCurves), g); break;
  }
  return m;
}

// Grey level of icon pixel (x, y) written from the definition in double.
double referenceLevel(int item, const StarDustParams& p, const Mask& mask, int x, int y) {
  const int m = std::min(p.BaseSize, 32);
  const double theta = (p.Rotation - 90) * M_PI / 180.0;
  const double u = ((x - 32) * std::cos(theta) + (y - 32) * std::sin(theta)) / (m + 1);
  const double v = ((y - 32) * std::cos(theta) - (x - 32) * std::sin(theta)) / (m + 1);
  const double d2 = u * u + v * v;
  if (d2 >= 1.0)
    return 0.0;
  double value = 0.0;
  if (item == 0) {
    const double s = std::pow(std::fabs(u), 0.9) + std::pow(std::fabs(v), 0.9);
    value = s < 1.0 ? std::pow(1.0 - s, p.GlowPower) : 0.0;
  } else {
    const double mx = u * (mask.width / 2.0 - 1) + mask.width / 2.0;
    const double my = v * (mask.height / 2.0 - 1) + mask.height / 2.0;
    const int ix = int(mx), iy = int(my);
    const double fx = mx - ix, fy = my - iy;
    auto at = [&](int i, int j) { return mask.at(std::min(i, mask.width - 1), std::min(j, mask.height - 1)); };
    const double q = at(ix, iy) * (1 - fx) * (1 - fy) + at(ix + 1, iy) * fx * (1 - fy) + at(ix, iy + 1) * (1 - fx) * fy +
                     at(ix + 1, iy + 1) * fx * fy;
    value = q * std::pow(1.0 - d2, p.GlowPower);
  }
  return value * 255.0;
}

void expectOpaqueGrey(const QImage& image, const char* name) {
  ASSERT_EQ(image.format(), QImage::Format_ARGB32) << name;
  ASSERT_EQ(image.size(), QSize(64, 64)) << name;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QRgb c = image.pixel(x, y);
      ASSERT_EQ(qAlpha(c), 255) << name;
      ASSERT_EQ(qRed(c), qGreen(c)) << name;
      ASSERT_EQ(qRed(c), qBlue(c)) << name;
    }
}

} // namespace

TEST(DustTypeIcons, FiveOpaqueGreyIconsFollowTheSettings) {
  QuietLog quiet;
  HalvaneFields f;
  f.starDustParams = iconParams(20, 30);
  const QString out = HalvaneTest::outputDir(QStringLiteral("halvane"));
  for (int item = 0; item < 5; ++item) {
    const QImage image = dustTypeIconImage(f, item);
    const std::string name = "item " + std::to_string(item);
    expectOpaqueGrey(image, name.c_str());
    int lit = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        lit += qRed(image.pixel(x, y)) > 0;
    EXPECT_GT(lit, 20) << name;
    image.save(out + QStringLiteral("/dust-type-%1.png").arg(item));
  }
}

TEST(DustTypeIcons, PixelsMatchTheirDefinition) {
  QuietLog quiet;
  struct Row {
    const char* name;
    int baseSize;
    int rotation;
  };
  // Rotation 90 is the unturned icon: u = (x - 32) / (m + 1).
  const Row rows[] = {{"unturned", 20, 90}, {"turned by -60", 20, 30}, {"small, turned by -180", 10, -90},
                      {"large", 32, 0}};
  for (const Row& r : rows) {
    HalvaneFields f;
    f.starDustParams = iconParams(r.baseSize, r.rotation);
    for (int item = 0; item < 5; ++item) {
      const QImage image = dustTypeIconImage(f, item);
      const Mask mask = item ? fullMaskOf(item, f.starDustParams) : Mask();
      int worst = 0;
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const double want = referenceLevel(item, f.starDustParams, mask, x, y);
          const int got = qRed(image.pixel(x, y));
          worst = std::max(worst, int(std::ceil(std::fabs(got - want) - 0.5)));
        }
      EXPECT_LE(worst, 1) << r.name << ", item " << item;
    }
  }
}

TEST(DustTypeIcons, SparkleIsFullAtTheCentreAndDarkOutsideTheDisc) {
  HalvaneFields f;
  f.starDustParams = iconParams(20, 90);
  const QImage image = dustTypeIconImage(f, 0);
  EXPECT_EQ(qRed(image.pixel(32, 32)), 255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x - 32) * (x - 32) + (y - 32) * (y - 32) >= 21 * 21) {
        ASSERT_EQ(qRed(image.pixel(x, y)), 0) << x << "," << y;
      }
}

TEST(DustTypeIcons, SizeIsCappedAt32AndSmallShapesStayInTheirDisc) {
  QuietLog quiet;
  HalvaneFields big, capped, small;
  big.starDustParams = iconParams(100, 20);
  capped.starDustParams = iconParams(32, 20);
  small.starDustParams = iconParams(10, 20);
  for (int item = 0; item < 5; ++item) {
    EXPECT_EQ(dustTypeIconImage(big, item), dustTypeIconImage(capped, item)) << item;
    const QImage image = dustTypeIconImage(small, item);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if ((x - 32) * (x - 32) + (y - 32) * (y - 32) >= 11 * 11) {
          ASSERT_EQ(qRed(image.pixel(x, y)), 0) << item << ": " << x << "," << y;
        }
  }
}

TEST(DustTypeIcons, SizeZeroDrawsOnlyTheCentreFromOneByOneMasks) {
  // A settings value without a size reads as 0: the masks are 1 x 1 and the
  // sampler must not read a neighbour beyond them (run under ASan).
  QuietLog quiet;
  HalvaneFields f;
  f.starDustParams = iconParams(0, 90);
  for (int item = 0; item < 5; ++item) {
    const QImage image = dustTypeIconImage(f, item);
    expectOpaqueGrey(image, "size 0");
    const Mask mask = item ? fullMaskOf(item, f.starDustParams) : Mask();
    if (item) {
      ASSERT_EQ(mask.width, 1);
    }
    const int want = item ? int(float(mask.at(0, 0)) * 255.0f + 0.5f) : 255;
    EXPECT_EQ(qRed(image.pixel(32, 32)), want) << item;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (x != 32 || y != 32) {
          ASSERT_EQ(qRed(image.pixel(x, y)), 0) << item;
        }
  }
}

TEST(FillDustTypeIcons, EveryItemOfTheBoxGetsItsIconAndTheBrushMasksStay) {
  QuietLog quiet;
  ensureApplication();
  HalvaneFields f;
  f.starDustParams = iconParams(16, 45);
  f.starDustParams.DustType = 2;
  f.smallDustMask.resize(2, 2);
  f.smallDustMask.fill(0.25);
  f.dustMaskKey.kind = 3;
  FillDustTypeIcons(f); // no box: nothing to do

  QComboBox box;
  box.setIconSize(QSize(64, 64));
  for (int i = 0; i < 3; ++i)
    box.addItem(QString());
  f.dustTypeCombo = &box;
  FillDustTypeIcons(f);
  for (int i = 0; i < 3; ++i) {
    const QIcon icon = box.itemIcon(i);
    ASSERT_FALSE(icon.isNull()) << i;
    const QImage shown = icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, dustTypeIconImage(f, i)) << i;
  }
  EXPECT_EQ(f.smallDustMask.storage, std::vector<double>(4, 0.25));
  EXPECT_TRUE(f.fullDustMask.storage.empty());
  EXPECT_EQ(f.dustMaskKey.kind, 3);
  EXPECT_EQ(f.starDustParams.BaseSize, 16) << "the settings themselves are not lowered";
}

}  // namespace file_DustTypeIconsTest
