// halvane-host on image files: the document it serves is the file's, and
// --output writes back what the worker left (here untouched).

#include "host/HostImageFile.h"
#include "support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace file_HostToolImageTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;

TEST(HostToolImage, ServesTheFileAndWritesTheDocumentBack)
{
  ScratchDir dir;
  QImage src(70, 40, QImage::Format_RGBA64);
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      src.setPixelColor(x, y, QColor::fromRgba64(quint16(x * 900), quint16(y * 1600), 12345, quint16(65535 - x * 37)));
  ASSERT_TRUE(src.save(dir.file("in.png")));
  QImage mask(70, 40, QImage::Format_Grayscale8);
  mask.fill(200);
  ASSERT_TRUE(mask.save(dir.file("mask.png")));

  struct Case { QStringList args; int mode; bool transparency, layerMask; };
  const Case cases[] = {
    {{}, 11, true, false},
    {{"--mode", "cmyk64", "--layer-mask", dir.file("mask.png")}, 13, true, true},
    {{"--mode", "rgb96", "--no-transparency"}, 16, false, false},
  };
  for (const Case& c : cases) {
    HostImageData want;
    std::string error;
    ASSERT_TRUE(readImageFile(dir.file("in.png").toStdString(), want, error));
    ASSERT_TRUE(convertImageMode(want, c.mode, error));
    if (!c.transparency) {
      want.planes.erase(want.planes.begin() + HostImageData::colorPlanes(c.mode));
      want.transparency = false;
    }
    if (c.layerMask) {
      ASSERT_TRUE(readLayerMaskFile(dir.file("mask.png").toStdString(), want, error));
    }

    const QString out = dir.file("out.raw");
    const ProcessResult r = runProcess(QStringLiteral(HALVANE_HOST_PATH),
                                       c.args + QStringList{"--output", out, dir.file("in.png")});
    EXPECT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
    EXPECT_TRUE(r.standardOutput.contains(QByteArray("mode ") + QByteArray::number(c.mode))) << r.standardOutput.constData();
    HostImageData back;
    ASSERT_TRUE(readImageFile(out.toStdString(), back, error)) << error;
    EXPECT_EQ(back.mode, c.mode);
    EXPECT_EQ(back.transparency, c.transparency);
    EXPECT_EQ(back.layerMask, c.layerMask);
    EXPECT_EQ(back.planes, want.planes);
  }

  const ProcessResult wrong = runProcess(QStringLiteral(HALVANE_HOST_PATH), {"--mode", "lab", dir.file("in.png")});
  EXPECT_EQ(wrong.exitCode, 1);
  EXPECT_TRUE(wrong.standardError.contains("cannot convert")) << wrong.standardError.constData();
  const ProcessResult noImage = runProcess(QStringLiteral(HALVANE_HOST_PATH), {"--output", dir.file("x.png")});
  EXPECT_EQ(noImage.exitCode, 2);
}

}  // namespace file_HostToolImageTest
