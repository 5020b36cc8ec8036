// Mutated settings files, a fixed number of them from a fixed seed: each
// starts the application on the file, opens the filter's window and saves.
// Nothing may crash or hang, and the user's own group must survive, or the
// file as it was must be kept beside the new one.

#include "FakeHostImage.h"
#include "support/TestSupport.h"

#include "plugin/PluginUI.h"
#include "worker/ApplicationLifetime.h"
#include "worker/Logger.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace file_SettingsFuzzTest {

namespace {

const int kCases = 300;

// Values that Qt's reader or ours has got wrong before.
const char* const kValues[] = {
    "\"\\\"",        "\"cut inside a quote", "@Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "1.1e29", "-1.1e29", "inf",
    "nan",           "-1",                   "2000000000",                          "",       "abc\\",   "true",
    "@ByteArray(x)", "@Rect(0 0 -5 2000000000)", "\"a\", \"b\"",                    "0x7fffffff",
    "\\x40Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "@\"Vari\"ant(\\0\\0\\0\\t\\x10\\0\\0\\0)",
    "a, @Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "\"a,b\", @@c, d", "x\rk=\"y",
};

QByteArray mineSection()
{
  QByteArray text = "\n[Mine]\n";
  for (int i = 0; i < 12; ++i)
    text += "Item" + QByteArray::number(i) + "=mine " + QByteArray::number(i) + "\n";
  return text;
}

// One to three changes above the user's group, or a cut anywhere.
QByteArray mutate(const QByteArray& head, const QByteArray& mine, std::mt19937& random)
{
  QList<QByteArray> lines = head.split('\n');
  const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
  const int changes = 1 + pick(3);
  bool cut = false;
  for (int c = 0; c < changes; ++c) {
    const int at = pick(lines.size());
    switch (pick(9)) {
    case 0: { // a value replaced
      const int equals = lines[at].indexOf('=');
      if (equals > 0)
        lines[at] = lines[at].left(equals + 1) + kValues[pick(int(std::size(kValues)))];
      break;
    }
    case 1: // a line doubled
      lines.insert(at, lines[at]);
      break;
    case 2: // a line removed
      lines.removeAt(at);
      break;
    case 3: // a quote where there was none
      lines[at].insert(pick(lines[at].size() + 1), '"');
      break;
    case 4: // a key that is a variant
      lines.insert(at, QByteArray("probe=") + kValues[2]);
      break;
    case 5: // a line of another INI dialect's comments
      lines.insert(at, pick(2) ? QByteArray("#note=\"x") : QByteArray("# a note"));
      break;
    case 6: // a lone carriage return inside a line
      lines[at].insert(pick(lines[at].size() + 1), '\r');
      break;
    case 7: // a comment ended by a carriage return, a quote opened after it
      lines.insert(at, QByteArray(";c\rshowPresets=\"x"));
      break;
    default:
      cut = true;
      break;
    }
    if (lines.isEmpty())
      lines << QByteArray();
  }
  QByteArray text = lines.join('\n') + mine;
  if (cut)
    text.truncate(pick(text.size()));
  return text;
}

} // namespace

TEST(SettingsFuzz, MutatedFilesOpenTheFilterAndSaveWithoutLosingTheUsersGroup)
{
  HalvaneTest::ScratchDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  // Qt reads the variable once per process; an earlier test may have made it do so.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  ::setenv("ORBEL_LOG_RULES", "default=critical", 1);
  Orbel::Logger::init();
  const QString fileName = config.file(QStringLiteral("ORBEL/Halvane.conf"));

  // What a session of the window writes, as the start of every case.
  QByteArray head;
  {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("NoInternet"), true);
    ASSERT_TRUE(Orbel::createApplication());
    {
      PluginTest::FakeHostImage host{40, 30};
      std::int16_t result = 1;
      PluginUI w(nullptr, &result);
      w.initSetFilter();
    }
    Orbel::destroyApplication();
    head = HalvaneTest::readFile(fileName);
    ASSERT_FALSE(head.isEmpty());
  }
  // That file reads the same through Qt's own reader, and Qt's writer gives
  // its bytes again.
  {
    const QString copy = config.file(QStringLiteral("qt-copy.conf"));
    {
      const QSettings read(fileName, QSettings::IniFormat);
      ASSERT_EQ(read.status(), QSettings::NoError);
      QSettings qt(copy, QSettings::IniFormat);
      for (const QString& key : read.allKeys())
        qt.setValue(key, read.value(key));
    }
    EXPECT_EQ(HalvaneTest::readFile(copy), head);
  }
  const QByteArray mine = mineSection();

  std::mt19937 random(85);
  for (int n = 0; n < kCases; ++n) {
    const QByteArray input = mutate(head, mine, random);
    SCOPED_TRACE("case " + std::to_string(n));
    QFile::remove(fileName + QStringLiteral(".damaged"));
    {
      QFile file(fileName);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(file.write(input), input.size());
    }
    ASSERT_TRUE(Orbel::createApplication());
    {
      PluginTest::FakeHostImage host{40, 30};
      std::int16_t result = 1;
      PluginUI w(nullptr, &result);
      w.initSetFilter();
      Orbel::SettingsGroupRW root = Orbel::OrbelApplication::instance()->settingsGroup(QString());
      root.setValue(QStringLiteral("FuzzCase"), n);
      Orbel::OrbelApplication::syncSettings(root.settings());
    }
    Orbel::destroyApplication();

    const bool keptBeside = HalvaneTest::readFile(fileName + QStringLiteral(".damaged")) == input;
    if (keptBeside)
      continue;
    const QSettings saved(fileName, QSettings::IniFormat);
    const int mineAt = input.indexOf("\n[Mine]\n");
    for (int i = 0; i < 12 && mineAt >= 0; ++i) {
      // Only the items the mutated file still holds whole.
      const QByteArray line = "Item" + QByteArray::number(i) + "=mine " + QByteArray::number(i) + "\n";
      if (input.indexOf(line, mineAt) < 0)
        continue;
      ASSERT_EQ(saved.value(QStringLiteral("Mine/Item%1").arg(i)).toString(), QStringLiteral("mine %1").arg(i))
          << "the user's group lost an item, and no copy of the file was kept:\n"
          << input.toStdString();
    }
  }
}

} // namespace file_SettingsFuzzTest
