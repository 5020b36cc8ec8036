// The window in English, started as a user starts it: the host simulator
// runs the worker (with a watcher, tests/translations/windowprobe) on the
// sample image under an X server, and the test reads the texts the
// window's widgets showed.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMultiMap>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace file_WindowTextsTest {

namespace {

QMultiMap<QString, QString> shownTexts(const QString& path)
{
  QMultiMap<QString, QString> texts;
  const QStringList lines = QString::fromUtf8(HalvaneTest::readFile(path)).split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const int tab = line.indexOf(QLatin1Char('\t'));
    if (tab > 0)
      texts.insert(line.left(tab), line.mid(tab + 1));
  }
  return texts;
}

// QMultiMap::values gives the latest insertion first.
QStringList inOrder(const QMultiMap<QString, QString>& texts, const char* what)
{
  QStringList values = texts.values(QString::fromLatin1(what));
  std::reverse(values.begin(), values.end());
  return values;
}

TEST(WindowTexts, TheWindowOnTheSampleImageSpeaksEnglish)
{
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display)
    GTEST_SKIP() << "needs an X server (Xvfb)";

  HalvaneTest::ScratchDir dir;
  const QString out = dir.file(QStringLiteral("texts.txt"));
  const QStringList environment = {
      QStringLiteral("-QT_QPA_PLATFORM"),
      QStringLiteral("HALVANE_WINDOW_PROBE_OUT=") + out,
      QStringLiteral("HOME=") + dir.path(),
      QStringLiteral("XDG_CONFIG_HOME=") + dir.file(QStringLiteral("config")),
      QStringLiteral("XDG_DATA_HOME=") + dir.file(QStringLiteral("data")),
      QStringLiteral("XDG_STATE_HOME=") + dir.file(QStringLiteral("state")),
      QStringLiteral("XDG_CACHE_HOME=") + dir.file(QStringLiteral("cache")),
  };
  const HalvaneTest::ProcessResult run =
      HalvaneTest::runProcess(QStringLiteral(HALVANE_HOST_PATH),
                              {QStringLiteral("--worker"), QStringLiteral(HALVANE_WINDOW_PROBE_PATH),
                               QStringLiteral(HALVANE_SAMPLE_IMAGE)},
                              environment, 180000);
  ASSERT_EQ(run.exitCode, 0) << run.standardOutput.toStdString() << run.standardError.toStdString();
  ASSERT_TRUE(QFile::exists(out)) << run.standardError.toStdString();

  const QMultiMap<QString, QString> texts = shownTexts(out);
  EXPECT_FALSE(texts.contains(QStringLiteral("failure"))) << texts.value(QStringLiteral("failure")).toStdString();

  const QStringList menu = inOrder(texts, "menu");
  EXPECT_TRUE(menu.contains(QStringLiteral("Sphere"))) << menu.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(menu.contains(QStringLiteral("Light Beams"))) << menu.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(menu.contains(QStringLiteral("Blob")));

  // The effect the window starts with may hold elements of its own; the
  // sphere is among them now, and its parameter rows are shown.
  const QStringList elements = inOrder(texts, "element");
  EXPECT_TRUE(elements.contains(QStringLiteral("Sphere"))) << elements.join(QLatin1Char(',')).toStdString();
  for (const QString& element : elements)
    EXPECT_FALSE(element.startsWith(QStringLiteral("Blob")) || element.startsWith(QStringLiteral("Poly")))
        << element.toStdString();
  const QStringList params = inOrder(texts, "param");
  EXPECT_TRUE(params.contains(QStringLiteral("Halo Width"))) << params.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(params.contains(QStringLiteral("Aureole Width")));

  const QStringList groups = {
      "Rainbow Lights", "Glares and Spots", "Shining Star", "Cascade of Light", "Sunset",      "Narrow Rays",
      "Wide Rays",      "Surreal Disk",     "Color Filters", "Moonlight",       "Sparkles", "Alien Lights",
  };
  EXPECT_EQ(inOrder(texts, "group").mid(0, 12).join(QLatin1Char(',')).toStdString(),
            groups.join(QLatin1Char(',')).toStdString());

  // The Hints panel shows a formatted hint (the start hint, or the one of
  // the control under the pointer): its title in bold, then the body; never
  // a key.
  const QString title = texts.value(QStringLiteral("hint title"));
  const QString hint = texts.value(QStringLiteral("hint"));
  EXPECT_FALSE(title.isEmpty()) << hint.toStdString();
  EXPECT_TRUE(hint.startsWith(title + QLatin1Char(' '))) << hint.toStdString();
  EXPECT_GT(hint.size(), title.size() + 20) << hint.toStdString();
  EXPECT_FALSE(hint.contains(QStringLiteral("_HINT")) || hint.contains(QStringLiteral("PluginStart")))
      << hint.toStdString();
}

} // namespace

}  // namespace file_WindowTextsTest
