// The main window and the options dialog in each shipped language at 100 %
// on a real X server: no label, button, tab, combo box or list row is cut
// where its widget could show it whole, unless the same widget cuts its
// English text too (a fault of the layout, not of the wording).

#include "ScreenHarness.h"

#include "dataview/ImageWindow.h"
#include "gui/MainDockLayout.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>

#include <cstdlib>
#include <string>
#include <tuple>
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
    GTEST_SKIP() << "needs an X server (Xvfb)";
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

// A theme and a language: the themes' metrics differ where frames and
// padding do.
class CutTexts : public MainWindowScreens, public testing::WithParamInterface<std::tuple<std::string, std::string>>
{
};

// The first window, at its own first size, at every scale the Options
// dialog offers, in Advanced and in Express: no text is cut where its
// widget could show it whole, and a name cut in a list has its whole text
// as the row's tool tip.
TEST_P(CutTexts, NoTextIsCutAtTheFirstSizeAtAnyScaleInEitherMode)
{
  const std::string style = std::get<0>(GetParam());
  const QString code = QString::fromStdString(std::get<1>(GetParam()));
  for (double scale : offeredScales()) {
    SCOPED_TRACE(scale);
    useTheme(style.c_str(), scale);
    PluginUI w(nullptr, &result);
    openWindow(w);
    for (QToolButton* mode : {w.btnAdvanced, w.btnExpress}) {
      SCOPED_TRACE(mode->objectName().toStdString());
      mode->click();
      QStringList cut = clippedTextsInLanguage(w, code);
      EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << " at " << w.width() << "x" << w.height() << ":\n"
                                 << cut.join(QLatin1Char('\n')).toStdString();
    }
    Orbel::OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CutTexts,
                         testing::Combine(testing::Values("ModernGray", "ModernStyle"),
                                          testing::ValuesIn(everyLanguage())),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });

std::vector<std::string> shippedLanguages()
{
  std::vector<std::string> codes;
  for (const QString& code : QStringLiteral(HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
    codes.push_back(code.toStdString());
  return codes;
}

class LanguageWidths : public MainWindowScreens
{
};

// The view's width once the window's layout has settled in the language.
int widthIn(PluginUI& w, const QString& code)
{
  Orbel::OrbelApplication::instance()->switchLanguage(code);
  EXPECT_TRUE(waitUntil([&] { return Orbel::OrbelApplication::instance()->currentLanguage() == code; }));
  int width = -1, same = 0;
  waitUntil([&] {
    QApplication::processEvents();
    same = w.mainView->width() == width ? same + 1 : 0;
    width = w.mainView->width();
    return same >= 10;
  });
  return width;
}

// The user's drag of the handle between the view and the column right of
// it, by dx window pixels.
void dragColumnEdge(PluginUI& w, int dx)
{
  const int viewRight = w.mainView->mapTo(&w, QPoint(w.mainView->width(), 0)).x();
  QRect handle;
  for (const QRect& r : w.dockLayout()->handleMap(Orbel::GUI::MainDockLayout::Right))
    if (handle.isNull() || std::abs(r.center().x() - viewRight) < std::abs(handle.center().x() - viewRight))
      handle = r;
  ASSERT_FALSE(handle.isNull()) << "no handle right of the view";
  const QPoint at = handle.center();
  auto send = [&](QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
    QMouseEvent event(type, p, w.mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
  };
  send(QEvent::MouseButtonPress, at, Qt::LeftButton);
  for (int step = 1; step <= 4; ++step)
    send(QEvent::MouseMove, at + QPoint(dx * step / 4, 0), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, at + QPoint(dx, 0), Qt::NoButton);
}

std::vector<std::string> shippedLanguages();

TEST_F(LanguageWidths, TheViewGetsItsWidthBackInEnglish)
{
  useTheme("ModernGray", 1.0);
  QStringList seen;
  auto tour = [&](PluginUI& w) {
    for (const std::string& code : shippedLanguages())
      seen << QStringLiteral("%1 %2").arg(QString::fromStdString(code)).arg(widthIn(w, QString::fromStdString(code)));
    return widthIn(w, QStringLiteral("en"));
  };
  int first = 0, dragged = 0;
  {
    PluginUI w(nullptr, &result);
    openWindow(w);
    first = widthIn(w, QStringLiteral("en"));
    EXPECT_EQ(tour(w), first) << seen.join(QLatin1String(", ")).toStdString();
  }
  {
    // Started again on what the first window saved.
    useTheme("ModernGray", 1.0);
    PluginUI w(nullptr, &result);
    openWindow(w);
    EXPECT_EQ(widthIn(w, QStringLiteral("en")), first) << "after a restart";
  }
  // A width the user gave the column is the column's from then on. The
  // first window leaves the view no room to give, a wider one does.
  const QSize wide(1700, 900);
  {
    useTheme("ModernGray", 1.0);
    PluginUI w(nullptr, &result);
    openWindow(w, wide);
    const int before = widthIn(w, QStringLiteral("en"));
    dragColumnEdge(w, -60);
    dragged = widthIn(w, QStringLiteral("en"));
    ASSERT_LE(dragged, before - 30) << "the drag moved no edge";
    seen.clear();
    EXPECT_EQ(tour(w), dragged) << seen.join(QLatin1String(", ")).toStdString();
  }
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w, wide);
  EXPECT_EQ(widthIn(w, QStringLiteral("en")), dragged) << "the dragged width, after a restart";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageScreens, testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param; });

} // namespace

}  // namespace file_LanguageScreensTest
