// halvane-host --icc-profile: the document embeds the file's profile.

#include "cmm/IccBuilder.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace file_HostToolProfileTest {

using namespace HalvaneTest;

TEST(HostTool, EmbedsAnIccProfileInTheDocument)
{
  const QString host = QStringLiteral(HALVANE_HOST_PATH);
  ScratchDir dir;
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(dir.file("in.png")));
  const QByteArray icc = CmmTest::makeIccProfile("RGB ", QStringLiteral("Wide RGB"));
  {
    QFile f(dir.file("wide.icc"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(icc), icc.size());
  }

  const ProcessResult r = runProcess(host, {"--icc-profile", dir.file("wide.icc"), dir.file("in.png")});
  EXPECT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
  EXPECT_TRUE(r.standardOutput.contains(
      QString("embedded profile %1: %2 bytes\n").arg(dir.file("wide.icc")).arg(icc.size()).toUtf8()))
      << r.standardOutput.constData();
  EXPECT_TRUE(r.standardOutput.endsWith("session ended cleanly\n"));

  const ProcessResult missing = runProcess(host, {"--icc-profile", dir.file("none.icc"), dir.file("in.png")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.standardError.contains("cannot read")) << missing.standardError.constData();
  QFile(dir.file("empty.icc")).open(QIODevice::WriteOnly);
  const ProcessResult empty = runProcess(host, {"--icc-profile", dir.file("empty.icc"), dir.file("in.png")});
  EXPECT_EQ(empty.exitCode, 1);
  const ProcessResult noImage = runProcess(host, {"--icc-profile", dir.file("wide.icc")});
  EXPECT_EQ(noImage.exitCode, 2);
}

}  // namespace file_HostToolProfileTest
