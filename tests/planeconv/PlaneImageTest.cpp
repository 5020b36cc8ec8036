#include "planeconv/PlaneImage.h"

#include "datastorage/PixelData.h"

#include <QGuiApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace file_PlaneImageTest {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

namespace {

// Random 8-bit Blue, Green, Red, Alpha pixels.
PixelPlane randomRgbaPlane(int w, int h, unsigned seed, std::vector<std::uint32_t>& pixels)
{
  PixelPlane plane(PixelFormat::makeBGRA8(), QSize(w, h));
  pixels.resize(std::size_t(w) * h);
  std::mt19937 rng(seed);
  for (auto& p : pixels)
    p = rng();
  setPixelData(&plane, Rect(0, 0, w, h), pixels.data(), 0, PixelFormat::makeBGRA8());
  return plane;
}

// Nearest sample at element centres, from the definition (no ties occur
// at the sizes used here).
std::vector<std::uint32_t> nearest(const std::vector<std::uint32_t>& from, int w, int h, int tw, int th)
{
  std::vector<std::uint32_t> out(std::size_t(tw) * th);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      const int sx = int(std::floor((x + 0.5) * w / tw));
      const int sy = int(std::floor((y + 0.5) * h / th));
      out[std::size_t(y) * tw + x] = from[std::size_t(sy) * w + sx];
    }
  return out;
}

// The averaging scaler byte by byte: each pair's mean rounded down, then
// the mean of the two means rounded down.
std::uint32_t averageBytes(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
  std::uint32_t out = 0;
  for (int k = 0; k < 32; k += 8) {
    const unsigned top = (((a >> k) & 255) + ((b >> k) & 255)) / 2;
    const unsigned bottom = (((c >> k) & 255) + ((d >> k) & 255)) / 2;
    out |= ((top + bottom) / 2) << k;
  }
  return out;
}

std::vector<std::uint32_t> averaged(const std::vector<std::uint32_t>& from, int w, int h, int tw, int th)
{
  std::vector<std::uint32_t> out(std::size_t(tw) * th);
  const long sx = long(w) * 256 / tw, sy = long(h) * 256 / th;
  for (int j = 0; j < th; ++j)
    for (int i = 0; i < tw; ++i) {
      const long y1 = (sy / 4 + j * sy) / 256, y2 = (sy / 4 + j * sy + sy / 2) / 256;
      const long x1 = (sx / 4 + i * sx) / 256, x2 = (3 * sx / 4 + i * sx) / 256;
      out[std::size_t(j) * tw + i] = averageBytes(from[std::size_t(y1 * w + x1)], from[std::size_t(y1 * w + x2)],
                                                  from[std::size_t(y2 * w + x1)], from[std::size_t(y2 * w + x2)]);
    }
  return out;
}

struct ThumbRow
{
  const char* name;
  int w, h, size;
  int tw, th;
  int iw, ih; // the nearest-sampled intermediate; 0: the full image
};

class Thumbnail : public testing::TestWithParam<ThumbRow>
{};

TEST_P(Thumbnail, SizeAndPixelsFollowTheTwoSteps)
{
  const ThumbRow& row = GetParam();
  std::vector<std::uint32_t> source;
  const PixelPlane plane = randomRgbaPlane(row.w, row.h, 11, source);
  QImage image;
  ASSERT_TRUE(MakeThumbnail(plane, row.size, image));
  ASSERT_EQ(image.size(), QSize(row.tw, row.th));
  EXPECT_EQ(image.format(), QImage::Format_ARGB32);
  std::vector<std::uint32_t> expected;
  if (row.iw == 0 && row.tw == row.w)
    expected = source;
  else if (row.iw == 0)
    expected = averaged(source, row.w, row.h, row.tw, row.th);
  else
    expected = averaged(nearest(source, row.w, row.h, row.iw, row.ih), row.iw, row.ih, row.tw, row.th);
  for (int y = 0; y < row.th; ++y)
    for (int x = 0; x < row.tw; ++x)
      ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x],
                expected[std::size_t(y) * row.tw + x])
        << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Thumbnail,
                         testing::Values(ThumbRow{"WideThroughTwiceTheSize", 1000, 500, 256, 256, 128, 512, 256},
                                         ThumbRow{"SmallEnoughToAverageDirectly", 300, 200, 256, 256, 171, 0, 0},
                                         ThumbRow{"ShortSideNeverBelowOne", 10000, 10, 64, 64, 1, 128, 2},
                                         ThumbRow{"TallThroughTwiceTheSize", 302, 700, 64, 28, 64, 56, 128},
                                         ThumbRow{"NoUpscaling", 100, 50, 256, 100, 50, 0, 0}),
                         [](const testing::TestParamInfo<ThumbRow>& info) { return std::string(info.param.name); });

TEST(ThumbnailSize, RoundsHalfAwayFromZero)
{
  EXPECT_EQ(thumbnailSize(1000, 500, 256), QSize(256, 128));
  EXPECT_EQ(thumbnailSize(300, 200, 256), QSize(256, 171));
  EXPECT_EQ(thumbnailSize(3, 2, 3), QSize(3, 2));   // 3 / 1.5 = 2
  EXPECT_EQ(thumbnailSize(2, 3, 3), QSize(2, 3));   // 0.667 x 3 = 2
  EXPECT_EQ(thumbnailSize(8, 5, 4), QSize(4, 3));   // 4 / 1.6 = 2.5 rounds up
}

TEST(Thumbnail, OneChannelPlaneIsDrawnBlackToWhite)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt16, QSize(4, 1));
  const std::uint16_t values[4] = {65535, 256, 257 * 100, 0};
  const ChannelId gray[] = {ChannelIds::Gray};
  setPixelData(&plane, Rect(0, 0, 4, 1), values, 0, PixelFormat(gray, 1, ElementTypes::UInt16));
  QImage image;
  ASSERT_TRUE(MakeThumbnail(plane, 64, image));
  ASSERT_EQ(image.size(), QSize(4, 1));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  const int levels[4] = {255, 0, 100, 0};
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(image.pixel(x, 0), qRgb(levels[x], levels[x], levels[x])) << x;
}

TEST(Thumbnail, ChannelsOfDifferentTypesAreResampledInTheirOwnTypes)
{
  // 8-bit colours, float Alpha.
  PixelPlane plane(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(1000, 500));
  plane.addChannel(ChannelIds::Alpha, ElementTypes::Float32);
  const unsigned char colour[3] = {10, 20, 30};
  plane.fill(Rect(0, 0, 1000, 500), colour, PixelFormat(ChannelSets::RGBModel, ElementTypes::UInt8));
  const float half = 0.5f;
  const ChannelId alpha[] = {ChannelIds::Alpha};
  plane.fill(Rect(0, 0, 1000, 500), &half, PixelFormat(alpha, 1, ElementTypes::Float32));
  QImage image;
  ASSERT_TRUE(MakeThumbnail(plane, 256, image));
  ASSERT_EQ(image.size(), QSize(256, 128));
  EXPECT_EQ(image.pixel(100, 100), qRgba(10, 20, 30, 128));
}

TEST(ScaleImageAveraged, TwoByTwoFloorsAtBothSteps)
{
  QImage image(2, 2, QImage::Format_ARGB32);
  // Per byte: (1, 2) -> 1 and (2, 3) -> 2, then (1, 2) -> 1, where the exact
  // mean of the four is 2; the second byte (255, 254, 0, 1) gives 254 and 0,
  // then 127 (exact mean 127.5).
  reinterpret_cast<std::uint32_t*>(image.scanLine(0))[0] = 0x0101ff01;
  reinterpret_cast<std::uint32_t*>(image.scanLine(0))[1] = 0x0202fe02;
  reinterpret_cast<std::uint32_t*>(image.scanLine(1))[0] = 0x03030002;
  reinterpret_cast<std::uint32_t*>(image.scanLine(1))[1] = 0x04030103;
  const QImage out = ScaleImageAveraged(image, 1, 1);
  ASSERT_EQ(out.size(), QSize(1, 1));
  EXPECT_EQ(out.format(), QImage::Format_ARGB32);
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(out.constScanLine(0))[0], 0x02027f01u);
  // Sizes below 1 become 1; other formats are converted first.
  const QImage gray = QImage(4, 4, QImage::Format_Grayscale8);
  EXPECT_EQ(ScaleImageAveraged(gray, 0, -3).size(), QSize(1, 1));
  EXPECT_EQ(ScaleImageAveraged(gray, 0, -3).format(), QImage::Format_RGB32);
}

TEST(ScaleImageToSide, EqualSideReturnsTheImage)
{
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(0xff123456);
  EXPECT_EQ(ScaleImageToSide(image, 30), image);
  EXPECT_EQ(ScaleImageToSide(image, 15).size(), QSize(15, 10));
  EXPECT_TRUE(ScaleImageToSide(QImage(), 15).isNull());
}

TEST(QImageBridge, Argb32SurvivesBitForBit)
{
  QImage image(77, 65, QImage::Format_ARGB32);
  std::mt19937 rng(12);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = rng();
  PixelPlane plane;
  ASSERT_TRUE(PlaneFromQImage(plane, image));
  EXPECT_EQ(plane.channels(ChannelSets::All), ChannelSet(ChannelSets::RGBA));
  EXPECT_FALSE(plane.profile());
  QImage back;
  ASSERT_TRUE(PlaneToQImage(plane, back));
  EXPECT_EQ(back.format(), QImage::Format_ARGB32);
  EXPECT_EQ(back, image);
}

TEST(QImageBridge, Rgb32GainsOpaqueAlpha)
{
  QImage image(70, 3, QImage::Format_RGB32);
  for (int x = 0; x < 70; ++x)
    for (int y = 0; y < 3; ++y)
      image.setPixel(x, y, qRgb(x, y, 3 * x));
  PixelPlane plane;
  ASSERT_TRUE(PlaneFromQImage(plane, image));
  const DataChannel* alpha = plane.channel(ChannelIds::Alpha);
  ASSERT_TRUE(alpha);
  unsigned char value = 0;
  EXPECT_TRUE(alpha->isUniform(&value));
  EXPECT_EQ(value, 255);
  QImage back;
  PlaneToQImage(plane, back);
  EXPECT_EQ(back.format(), QImage::Format_ARGB32);
  for (int x = 0; x < 70; ++x)
    EXPECT_EQ(back.pixel(x, 2), qRgba(x, 2, 3 * x, 255));
}

TEST(QImageBridge, GrayscaleIndexedWithInvertedTableGivesDisplayedLevels)
{
  QImage image(5, 3, QImage::Format_Indexed8);
  QVector<QRgb> table;
  for (int i = 0; i < 256; ++i)
    table.append(qRgb(255 - i, 255 - i, 255 - i));
  image.setColorTable(table);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      image.setPixel(x, y, uint(x * 50 + y));
  PixelPlane plane;
  ASSERT_TRUE(PlaneFromQImage(plane, image));
  EXPECT_EQ(plane.channels(ChannelSets::All), ChannelSet(ChannelSets::GrayModel | ChannelSets::Alpha));
  std::uint8_t got[15 * 2];
  const ChannelId ids[] = {ChannelIds::Gray, ChannelIds::Alpha};
  getPixelData(&plane, Rect(0, 0, 5, 3), got, 0, PixelFormat(ids, 2, ElementTypes::UInt8));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(got[(y * 5 + x) * 2], 255 - (x * 50 + y)) << x << "," << y;
      EXPECT_EQ(got[(y * 5 + x) * 2 + 1], 255);
    }
}

TEST(QImageBridge, EmptyPlaneGivesNullImage)
{
  for (const QSize& size : {QSize(0, 5), QSize(5, 0), QSize(0, 0)}) {
    PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, size);
    QImage image(3, 3, QImage::Format_RGB32);
    EXPECT_TRUE(PlaneToQImage(plane, image));
    EXPECT_TRUE(image.isNull()) << size.width() << "x" << size.height();
  }
  // Also as a thumbnail, however long the one side.
  PixelPlane flat(ChannelSets::RGBA, ElementTypes::UInt8, QSize(500, 0));
  QImage image(3, 3, QImage::Format_RGB32);
  EXPECT_TRUE(MakeThumbnail(flat, 64, image));
  EXPECT_TRUE(image.isNull());
}

template <class T>
void expectLevels(ElementType type)
{
  DataChannel channel(QSize(5, 1), type);
  const T values[5] = {T(1.5), T(-0.2), std::numeric_limits<T>::quiet_NaN(), T(0.5), T(100.0 / 255)};
  PixelPlane plane(channel, ChannelIds::Mask);
  const ChannelId mask[] = {ChannelIds::Mask};
  setPixelData(&plane, Rect(0, 0, 5, 1), values, 0, PixelFormat(mask, 1, type));
  QImage image;
  ChannelToQImage(*plane.channel(ChannelIds::Mask), Qt::black, Qt::white, image);
  ASSERT_EQ(image.size(), QSize(5, 1));
  const int levels[5] = {255, 0, 0, 128, 100}; // 127.5 rounds away from zero
  for (int x = 0; x < 5; ++x)
    EXPECT_EQ(image.pixel(x, 0), qRgb(levels[x], levels[x], levels[x])) << x;
}

TEST(ChannelToQImage, RealLevelsSaturateWithNaNAsZero)
{
  expectLevels<float>(ElementTypes::Float32);
  expectLevels<double>(ElementTypes::Float64);
}

TEST(ChannelToQImage, RampRunsFromAToB)
{
  QRgb ramp[256];
  const QColor a(10, 200, 30), b(250, 0, 30);
  colorRamp(a, b, ramp);
  EXPECT_EQ(ramp[0], a.rgb());
  EXPECT_EQ(ramp[255], b.rgb());
  for (int j = 0; j < 256; ++j) {
    // Within half a level of the exact blend, never outside the two ends.
    EXPECT_NEAR(qRed(ramp[j]), 10 + j * 240.0 / 255, 0.5 + 1e-9) << j;
    EXPECT_NEAR(qGreen(ramp[j]), 200 - j * 200.0 / 255, 0.5 + 1e-9) << j;
    EXPECT_EQ(qBlue(ramp[j]), 30);
    EXPECT_EQ(qAlpha(ramp[j]), 255);
  }
  // A channel of an opaque element type leaves the image alone.
  DataChannel opaque(QSize(3, 3), 3);
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(0xff010203);
  ChannelToQImage(opaque, a, b, image);
  EXPECT_EQ(image.size(), QSize(1, 1));
  EXPECT_EQ(image.pixel(0, 0), 0xff010203u);
}

// Cursors need a GUI application (pixmaps).
QGuiApplication& guiApplication()
{
  static int argc = 1;
  static char name[] = "test_planeconv";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  ? qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                  : new QGuiApplication(argc, argv);
  return *app;
}

QStringList g_messages;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (type == QtCriticalMsg)
    g_messages.append(QString::fromUtf8(context.category) + ": " + text);
}

TEST(LoadCursor, MissingNameGivesTheArrowAndTheMessage)
{
  guiApplication();
  g_messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(collect);
  const QCursor cursor = LoadCursor("Nope.png", 3, 4);
  qInstallMessageHandler(previous);
  EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
  ASSERT_EQ(g_messages.size(), 1);
  EXPECT_EQ(g_messages[0], "default: Resource 'Nope.png' not found (searched: :/cursors and :/cursors/Resources)\n");
}

TEST(LoadCursor, CompiledInPngAndSvgCursors)
{
  guiApplication();
  for (const char* name : {"HandOpen.png", "HandClose.png", "ZoomIn.png", "ZoomOut.png", "ZoomNone.png",
                           "EyeDrop_32x32.png", "move_pivot_cursor.png", "ZoomIn.svg", "HandOpen.svg"}) {
    const QCursor cursor = LoadCursor(name, 5, 6);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << name;
    EXPECT_EQ(cursor.hotSpot(), QPoint(5, 6)) << name;
  }
}

} // namespace

namespace {

TEST(QImageBridge, GrayPlaneIsConvertedToNeutralColours)
{
  const ChannelId ids[] = {ChannelIds::Gray, ChannelIds::Alpha};
  const PixelFormat grayAlpha(ids, 2, ElementTypes::UInt8);
  PixelPlane plane(grayAlpha, QSize(3, 1));
  const unsigned char data[6] = {0, 10, 128, 20, 255, 30};
  setPixelData(&plane, Rect(0, 0, 3, 1), data, 0, grayAlpha);
  QImage image;
  ASSERT_TRUE(PlaneToQImage(plane, image));
  ASSERT_EQ(image.format(), QImage::Format_ARGB32);
  const QRgb black = image.pixel(0, 0), mid = image.pixel(1, 0), white = image.pixel(2, 0);
  EXPECT_EQ(qAlpha(black), 10);
  EXPECT_EQ(qAlpha(mid), 20);
  EXPECT_EQ(qAlpha(white), 30);
  EXPECT_LE(qGreen(black), 1);
  EXPECT_GE(qGreen(white), 254);
  EXPECT_GT(qGreen(mid), 64);
  EXPECT_LT(qGreen(mid), 192);
  EXPECT_LE(std::abs(qRed(mid) - qGreen(mid)), 1);
  EXPECT_LE(std::abs(qBlue(mid) - qGreen(mid)), 1);
}

} // namespace

}  // namespace file_PlaneImageTest
