#include "host/HostImageFile.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace file_HostImageFileTest {

using namespace Orbel::HostSim;

namespace {

// Random samples in the mode's host range (floats in 0..1 and a few
// outside, which the raw format must keep as they are).
HostImageData randomImage(int w, int h, int mode, bool transparency, bool mask, unsigned seed)
{
  HostImageData img;
  EXPECT_TRUE(img.allocate(w, h, mode, transparency, mask));
  std::mt19937 rng(seed);
  const int b = img.sampleBytes();
  for (int p = 0; p < img.planeCount(); ++p)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t v;
        if (b == 1) {
          v = rng() % 256;
        } else if (b == 2) {
          v = rng() % 32769;
        } else {
          const float f = float(int(rng() % 1200) - 100) / 1000.0f;
          std::memcpy(&v, &f, 4);
        }
        img.setSample(x, y, p, v);
      }
  return img;
}

std::string path(const HalvaneTest::ScratchDir& dir, const char* name) { return dir.file(name).toStdString(); }

} // namespace

TEST(HostImageFile, RawRoundTripsEveryModeAndPlane)
{
  HalvaneTest::ScratchDir dir;
  for (int mode : {1, 3, 4, 9, 10, 11, 12, 13, 16, 17})
    for (int extras = 0; extras < 4; ++extras) {
      const HostImageData img = randomImage(13, 7, mode, extras & 1, extras & 2, unsigned(mode * 4 + extras));
      std::string error;
      ASSERT_TRUE(writeImageFile(path(dir, "a.raw"), img, error)) << error;
      HostImageData back;
      ASSERT_TRUE(readImageFile(path(dir, "a.raw"), back, error)) << error;
      EXPECT_EQ(back.mode, mode);
      EXPECT_EQ(back.transparency, bool(extras & 1));
      EXPECT_EQ(back.layerMask, bool(extras & 2));
      EXPECT_EQ(back.planes, img.planes) << "mode " << mode << " extras " << extras;
    }
}

TEST(HostImageFile, RawHeaderIsLittleEndianAtFixedOffsets)
{
  HalvaneTest::ScratchDir dir;
  HostImageData img;
  ASSERT_TRUE(img.allocate(3, 2, 13, true, false));
  img.setSample(0, 0, 0, 0x1234);
  std::string error;
  ASSERT_TRUE(writeImageFile(path(dir, "h.raw"), img, error)) << error;
  QFile f(dir.file("h.raw"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(bytes.size(), 32 + 5 * 3 * 2 * 2);
  const unsigned char want[] = {'H', 'A', 'L', 'V', 'R', 'A', 'W', '1', 3, 0, 0, 0, 2, 0, 0, 0, 13, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(bytes.constData(), want, sizeof want), 0);
  EXPECT_EQ(quint8(bytes[32]), 0x34);
  EXPECT_EQ(quint8(bytes[33]), 0x12);
}

TEST(HostImageFile, BrokenRawFilesAreRefused)
{
  HalvaneTest::ScratchDir dir;
  HostImageData img = randomImage(4, 4, 3, false, false, 1);
  std::string error;
  ASSERT_TRUE(writeImageFile(path(dir, "ok.raw"), img, error));
  QFile f(dir.file("ok.raw"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  f.close();
  struct Case { const char* what; QByteArray bytes; };
  auto patched = [&](int offset, char v) { QByteArray b = good; b[offset] = v; return b; };
  const Case cases[] = {
    {"short", good.left(good.size() - 1)},
    {"long", good + QByteArray(1, 0)},
    {"magic", patched(0, 'X')},
    {"indexed mode", patched(16, 2)},
    {"mode beyond 17", patched(16, 18)},
    {"zero width", patched(8, 0)},
    {"huge width", patched(11, char(0x80))},
    {"unknown flag", patched(20, 4)},
    {"header only", good.left(20)},
    {"header alone declaring 4 x 2^32 planes", [] {
       // 65536 x 65535 float RGB with transparency and mask: 85 GB of planes
       // the file does not hold, refused before anything is allocated.
       QByteArray b(32, '\0');
       std::memcpy(b.data(), "HALVRAW1", 8);
       const std::uint32_t fields[] = {65536, 65535, 16, 3};
       std::memcpy(b.data() + 8, fields, sizeof fields);
       return b;
     }()},
  };
  for (const Case& c : cases) {
    QFile out(dir.file("bad.raw"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.bytes);
    out.close();
    HostImageData back;
    back.width = 99;
    error.clear();
    EXPECT_FALSE(readImageFile(path(dir, "bad.raw"), back, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(back.width, 99) << c.what; // untouched
  }
}

// PNG samples go to the host's encoding and back unchanged, 16-bit ones
// through the host's 0..32768 range.
TEST(HostImageFile, PngRoundTripsGrayAndRgbAtBothDepths)
{
  HalvaneTest::ScratchDir dir;
  struct Case { QImage::Format format; int mode; bool alpha; };
  const Case cases[] = {
    {QImage::Format_Grayscale8, 1, false}, {QImage::Format_Grayscale16, 10, false},
    {QImage::Format_RGB888, 3, false}, {QImage::Format_RGBA8888, 3, true},
    {QImage::Format_RGBX64, 11, false}, {QImage::Format_RGBA64, 11, true},
  };
  std::mt19937 rng(7);
  for (const Case& c : cases) {
    QImage src(17, 9, c.format);
    for (int y = 0; y < src.height(); ++y) {
      uchar* line = src.scanLine(y);
      for (int i = 0; i < src.bytesPerLine(); ++i)
        line[i] = uchar(rng());
      if (c.format == QImage::Format_RGBX64) // X must read as opaque
        for (int x = 0; x < src.width(); ++x)
          line[8 * x + 6] = line[8 * x + 7] = 0xff;
    }
    ASSERT_TRUE(src.save(dir.file("in.png")));
    const QImage saved(dir.file("in.png")); // what the PNG really holds
    HostImageData img;
    std::string error;
    ASSERT_TRUE(readImageFile(path(dir, "in.png"), img, error)) << error;
    EXPECT_EQ(img.mode, c.mode);
    EXPECT_EQ(img.transparency, c.alpha);
    if (c.mode == 10) {
      EXPECT_LE(img.sample(0, 0, 0), 32768u);
    }
    ASSERT_TRUE(writeImageFile(path(dir, "out.png"), img, error)) << error;
    // A second pass must change nothing: host samples survive a PNG exactly.
    HostImageData again;
    ASSERT_TRUE(readImageFile(path(dir, "out.png"), again, error)) << error;
    EXPECT_EQ(again.planes, img.planes) << "format " << c.format;
    const QImage back(dir.file("out.png"));
    ASSERT_EQ(back.size(), saved.size());
    // The PNG's own samples come back unchanged at 8 bits and within the
    // host's 16-bit step (65535 / 32768) at 16.
    const bool gray = c.mode == 1 || c.mode == 10;
    const QImage::Format cmp = gray ? c.format : (c.mode == 11 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    const QImage a = saved.convertToFormat(cmp), b = back.convertToFormat(cmp);
    const int samples = a.width() * (gray ? 1 : 4);
    for (int y = 0; y < a.height(); ++y)
      for (int i = 0; i < samples; ++i) {
        const int va = c.mode >= 10 ? reinterpret_cast<const quint16*>(a.constScanLine(y))[i] : a.constScanLine(y)[i];
        const int vb = c.mode >= 10 ? reinterpret_cast<const quint16*>(b.constScanLine(y))[i] : b.constScanLine(y)[i];
        ASSERT_LE(std::abs(va - vb), c.mode >= 10 ? 1 : 0) << "format " << c.format << " row " << y << " sample " << i;
      }
  }
}

// Host images written as PNG read back to the same samples in every layout
// the writer has (Gray with transparency comes back as RGB, each colour the
// grey), at widths that are no multiple of anything.
TEST(HostImageFile, PngWritesReadBackToTheSameSamples)
{
  HalvaneTest::ScratchDir dir;
  for (int mode : {1, 3, 10, 11})
    for (bool transparency : {false, true}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << (transparency ? " with" : " without") << " transparency");
      const HostImageData img = randomImage(67, 5, mode, transparency, false, unsigned(mode * 2 + transparency));
      std::string error;
      ASSERT_TRUE(writeImageFile(path(dir, "w.png"), img, error)) << error;
      HostImageData back;
      ASSERT_TRUE(readImageFile(path(dir, "w.png"), back, error)) << error;
      const bool grayAlpha = (mode == 1 || mode == 10) && transparency;
      EXPECT_EQ(back.mode, grayAlpha ? (mode == 1 ? 3 : 11) : mode);
      EXPECT_EQ(back.transparency, transparency);
      const int colour = HostImageData::colorPlanes(mode);
      for (int p = 0; p < back.planeCount(); ++p) {
        const int from = grayAlpha ? (p < 3 ? 0 : colour) : p;
        for (int y = 0; y < img.height; ++y)
          for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(back.sample(x, y, p), img.sample(x, y, from)) << "plane " << p << " at " << x << "," << y;
      }
    }
}

TEST(HostImageFile, PngRefusesWhatItCannotHold)
{
  HalvaneTest::ScratchDir dir;
  std::string error;
  for (int mode : {4, 9, 12, 13, 16, 17}) {
    const HostImageData img = randomImage(2, 2, mode, false, false, 3);
    EXPECT_FALSE(writeImageFile(path(dir, "x.png"), img, error)) << mode;
  }
  const HostImageData masked = randomImage(2, 2, 3, false, true, 3);
  EXPECT_FALSE(writeImageFile(path(dir, "x.png"), masked, error));
  HostImageData none;
  EXPECT_FALSE(readImageFile(path(dir, "missing.png"), none, error));
}

TEST(HostImageFile, ModeConversionsAndLayerMask)
{
  HalvaneTest::ScratchDir dir;
  HostImageData img;
  ASSERT_TRUE(img.allocate(2, 1, 3, true, false));
  const std::uint32_t rgba[2][4] = {{0, 128, 255, 255}, {1, 2, 3, 0}};
  for (int x = 0; x < 2; ++x)
    for (int p = 0; p < 4; ++p)
      img.setSample(x, 0, p, rgba[x][p]);
  std::string error;
  HostImageData deep = img;
  ASSERT_TRUE(convertImageMode(deep, 11, error)) << error;
  EXPECT_EQ(deep.sample(0, 0, 1), (128u * 32768u + 127u) / 255u);
  EXPECT_EQ(deep.sample(0, 0, 3), 32768u);
  ASSERT_TRUE(convertImageMode(deep, 3, error));
  EXPECT_EQ(deep.planes, img.planes);
  HostImageData cmyk = img;
  ASSERT_TRUE(convertImageMode(cmyk, 4, error)) << error;
  EXPECT_EQ(cmyk.planeCount(), 5);
  EXPECT_EQ(cmyk.sample(0, 0, 2), 255u);
  EXPECT_EQ(cmyk.sample(0, 0, 3), 255u); // no black ink
  EXPECT_EQ(cmyk.sample(1, 0, 4), 0u);   // transparency kept
  HostImageData flt = img;
  ASSERT_TRUE(convertImageMode(flt, 16, error));
  float f;
  const std::uint32_t bits = flt.sample(0, 0, 2);
  std::memcpy(&f, &bits, 4);
  EXPECT_EQ(f, 1.0f);
  HostImageData lab = img;
  EXPECT_FALSE(convertImageMode(lab, 9, error));
  EXPECT_FALSE(convertImageMode(lab, 12, error));
  EXPECT_EQ(parseImageMode("CMYK64"), 13);
  EXPECT_EQ(parseImageMode("16"), 16);
  EXPECT_EQ(parseImageMode("2"), 0);
  EXPECT_EQ(parseImageMode("rgb95"), 0);

  QImage mask(2, 1, QImage::Format_Grayscale8);
  mask.scanLine(0)[0] = 0;
  mask.scanLine(0)[1] = 255;
  ASSERT_TRUE(mask.save(dir.file("m.png")));
  HostImageData withMask = deep;
  ASSERT_TRUE(convertImageMode(withMask, 11, error));
  ASSERT_TRUE(readLayerMaskFile(path(dir, "m.png"), withMask, error)) << error;
  EXPECT_TRUE(withMask.layerMask);
  EXPECT_EQ(withMask.planeCount(), 5);
  EXPECT_EQ(withMask.sample(1, 0, 4), 32768u);
  EXPECT_EQ(withMask.sample(0, 0, 4), 0u);
  ASSERT_TRUE(QImage(3, 1, QImage::Format_Grayscale8).save(dir.file("small.png")));
  EXPECT_FALSE(readLayerMaskFile(path(dir, "small.png"), withMask, error));
}

}  // namespace file_HostImageFileTest
