// The main window and the options dialog in each shipped language at 100 %
// on a real X server: no label, button, tab, combo box or list row is cut
// where its widget could show it whole, unless the same widget cuts its
// English text too (a fault of the layout, not of the wording).

#include "ScreenHarness.h"

#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

namespace file_LanguageScreensTest {

namespace {

using namespace ScreenHarness;

class LanguageScreens : public MainWindowScreens, public testing::WithParamInterface<std::string>
{
};

// The widgets (class and object name) whose text is cut in the window and
// in the options dialog, opened in the language as the options command opens
// it.
QStringList cutWidgets(PluginUI& w, const QString& code)
{
  QStringList cut = clippedTextsInLanguage(w, code);
  OptionsUI options(&w);
  options.show();
  EXPECT_TRUE(waitUntil([&] { return options.isVisible(); }));
  for (int i = 0; i < 10; ++i)
    QApplication::processEvents();
  cut << clippedTexts(&options);
  options.close();
  return cut;
}

QString widgetOf(const QString& entry)
{
  const int quote = entry.indexOf(QLatin1Char('"'));
  return (quote < 0 ? entry : entry.left(quote)).trimmed();
}

TEST_P(LanguageScreens, NoTextIsCutWhereTheEnglishOneShowsWhole)
{
  if (!s_display)
    GTEST_SKIP() << "needs an X server: run under xvfb-run";
  const QString code = QString::fromStdString(GetParam());
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, QSize(1280, 800));
  QStringList english;
  for (const QString& entry : cutWidgets(w, QStringLiteral("en")))
    english << widgetOf(entry);
  QStringList cut;
  for (const QString& entry : cutWidgets(w, code))
    if (!english.contains(widgetOf(entry)))
      cut << entry;
  EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
}

std::vector<std::string> shippedLanguages()
{
  std::vector<std::string> codes;
  for (const QString& code : QStringLiteral(HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
    codes.push_back(code.toStdString());
  return codes;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageScreens, testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param; });

} // namespace

}  // namespace file_LanguageScreensTest
