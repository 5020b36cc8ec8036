// The plug-in window as a user sees it on an X server: the top bar and the
// tool palette show their pictures without overlapping texts, a whole
// session logs no failed icon look-up, and a screenshot of the dark and of
// the light theme goes to the test output ("screens"); a first run shows a
// whole parameter row and every panel's header and leaves the view its
// share of the window in every language (CTest runs these again under a
// window manager on laptop screens, with and without a panel, and on a
// 1920 x 1080 one).

#include "ScreenHarness.h"

#include "RPC/RpcSlaveBroker.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/ToolPalette.h"
#include "plugin/NewsButton.h"
#include "plugin/PluginUI.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <set>

namespace file_WindowScreensTest {

namespace {

class WindowScreens : public ScreenHarness::MainWindowScreens
{
};

QRect inWindow(const QWidget* w)
{
  return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The shown buttons under the widget.
std::vector<QToolButton*> shownButtons(QWidget* parent)
{
  std::vector<QToolButton*> out;
  for (QToolButton* b : parent->findChildren<QToolButton*>())
    if (b->isVisibleTo(parent->window()) && b->width() > 0)
      out.push_back(b);
  return out;
}

// Distinct colours of the image, sampled on a grid: a blank or a one-colour
// screen has few.
int colourCount(const QImage& image)
{
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4)
      colours.insert(image.pixel(x, y));
  return int(colours.size());
}

} // namespace

TEST_F(WindowScreens, TopBarAndToolPaletteShowPicturesAndScreenshotsAreTaken)
{
  s_failures.clear();
  // The dark theme at interface scale 1, the light one at 1.25 (the
  // automatic scale of a 96 dpi screen), so both widths are seen.
  const struct
  {
    const char* style;
    double scale;
    const char* shot;
  } themes[] = {{"ModernGray", 1.0, "main-window-dark.png"}, {"ModernStyle", 1.25, "main-window-light.png"}};
  for (const auto& theme : themes) {
    SCOPED_TRACE(theme.style);
    setSetting("UIScale", theme.scale);
    Orbel::Style::applyScaleFromSettings(Orbel::Style::createStyle(Orbel::Style::defaultStyleName()));
    setSetting("Style", QLatin1String(theme.style));
    PluginUI w(nullptr, &result);
    ASSERT_EQ(QApplication::style()->objectName(), QLatin1String(theme.style));
    ASSERT_EQ(Orbel::Style::scale(), theme.scale);
    openWindow(w, QSize(1280, 800));

    // The top bar: every button that is not a text button shows a picture,
    // and no two buttons share pixels, so their texts cannot run together.
    const std::vector<QToolButton*> top = shownButtons(w.serviceTopPanel);
    ASSERT_GE(top.size(), 6u);
    for (QToolButton* b : top) {
      SCOPED_TRACE(b->objectName().toStdString());
      if (b->toolButtonStyle() == Qt::ToolButtonTextOnly) {
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width());
        continue;
      }
      if (b->objectName() == QLatin1String("btnTopbarMaxi") || b->objectName() == QLatin1String("btnTopbarMini"))
        continue;
      EXPECT_FALSE(b->icon().isNull());
      EXPECT_FALSE(b->icon().pixmap(b->iconSize()).isNull());
    }
    for (size_t i = 0; i < top.size(); ++i)
      for (size_t j = i + 1; j < top.size(); ++j)
        EXPECT_FALSE(inWindow(top[i]).intersects(inWindow(top[j])))
            << top[i]->objectName().toStdString() << " and " << top[j]->objectName().toStdString();
    ASSERT_TRUE(w.newsButton());
    EXPECT_FALSE(w.newsButton()->icon().isNull());

    // The tool palette: one picture per tool, whole, inside the palette.
    const std::vector<QToolButton*> tools = shownButtons(w.toolPalette());
    ASSERT_GE(tools.size(), 5u);
    for (QToolButton* b : tools) {
      SCOPED_TRACE(b->toolTip().toStdString());
      EXPECT_FALSE(b->icon().isNull());
      EXPECT_TRUE(QRect(QPoint(0, 0), w.toolPalette()->size()).contains(QRect(b->mapTo(w.toolPalette(), QPoint(0, 0)), b->size())));
    }

    // The navigator's zoom box holds its whole text (QLineEdit keeps two
    // pixels each side of it).
    ASSERT_TRUE(w.mainNavigator->ZoomEdit());
    if (QLineEdit* zoom = w.mainNavigator->ZoomEdit()->lineEdit()) {
      for (const char* text : {"81.6%", "100%", "1600%"}) {
        zoom->setText(QLatin1String(text));
        const QMargins m = zoom->textMargins();
        EXPECT_LE(zoom->fontMetrics().horizontalAdvance(zoom->text()) + m.left() + m.right() + 4,
                  zoom->contentsRect().width())
            << text;
      }
    }

    const QImage shot = w.screen()->grabWindow(w.winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(colourCount(shot), 40);
    // Every text on the picture reads: none vanishes into its button.
    EXPECT_EQ(ScreenHarness::unreadableTexts(&w).join(QLatin1Char('\n')).toStdString(), std::string());
    const QString path = HalvaneTest::outputDir(QStringLiteral("screens")) + QLatin1Char('/') +
                         QLatin1String(theme.shot);
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    std::printf("screenshot: %s\n", qPrintable(path));

    // Express mode: the panels on the right show without their headers but
    // the navigator's.
    w.btnExpress->click();
    for (int i = 0; i < 20; ++i)
      QApplication::processEvents();
    EXPECT_TRUE(w.navigatorPanel()->group()->groupLayout()->headerShown());
    EXPECT_FALSE(w.hintsPanel()->group()->groupLayout()->headerShown());
    const QString express = QString(path).replace(QLatin1String(".png"), QLatin1String("-express.png"));
    EXPECT_TRUE(w.screen()->grabWindow(w.winId()).save(express));
    std::printf("screenshot: %s\n", qPrintable(express));
  }
  // The whole session, both themes, asked for no picture that is missing.
  EXPECT_EQ(s_failures.join(QLatin1Char('\n')), QString());
}

// What a first run's arrangement hides that a user needs: the window or its
// frame reaching out of the screen's work area (under a panel, below the
// screen's foot), a panel header cut or covered, no whole parameter row of
// the master panel; "" when none.
std::string firstRunFaults(PluginUI& w)
{
  const QRect work = w.windowHandle()->screen()->availableGeometry();
  QStringList faults;
  // Where the server shows the window, with the frame the manager put round
  // it.
  const QMargins frame = w.windowHandle()->frameMargins();
  const QRect framed = QRect(ScreenHarness::mappedOrigin(&w), w.size()).marginsAdded(frame);
  if (!work.contains(framed))
    faults << QStringLiteral("the framed window %1,%2 %3x%4 reaches out of the work area %5,%6 %7x%8")
                  .arg(framed.x())
                  .arg(framed.y())
                  .arg(framed.width())
                  .arg(framed.height())
                  .arg(work.x())
                  .arg(work.y())
                  .arg(work.width())
                  .arg(work.height());
  // Whole in the work area and not covered or scrolled away.
  const auto seenWhole = [&](const QWidget* widget, const QRect& rect) {
    const QRect global(ScreenHarness::mappedOrigin(widget) + rect.topLeft(), rect.size());
    return work.contains(global) && (ScreenHarness::seenRegion(widget) & rect) == QRegion(rect);
  };

  QWidget* parameters = nullptr;
  for (Orbel::GUI::DockPanel* panel : w.allPanels()) {
    if (!panel || !panel->widget() || !panel->group() || !panel->group()->isVisible())
      continue;
    if (panel->idString() == "Effect Parameters")
      parameters = panel->widget();
    // The header: the group above its current panel's content (all of a
    // folded group).
    QWidget* group = panel->group();
    QWidget* shownContent = nullptr;
    for (Orbel::GUI::DockPanel* other : w.allPanels())
      if (other && other->group() == group && other->widget() && other->widget()->isVisible())
        shownContent = other->widget();
    const int top = shownContent ? shownContent->mapTo(group, QPoint(0, 0)).y() : group->height();
    if (top <= 0 || !seenWhole(group, QRect(0, 0, group->width(), top)))
      faults << QStringLiteral("header of %1 not seen whole").arg(QString::fromLatin1(panel->idString()));
  }
  if (!parameters)
    return "no parameter panel";
  QStringList rows;
  bool wholeRow = false;
  for (QWidget* row : parameters->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (row->isWindow() || !row->isVisible() || row->height() <= 0)
      continue;
    const QRegion seen = ScreenHarness::seenRegion(row);
    rows << QStringLiteral("%1 %2 px of %3").arg(row->objectName()).arg(seen.boundingRect().height()).arg(row->height());
    wholeRow = wholeRow || seenWhole(row, row->rect());
  }
  if (!wholeRow)
    faults << QStringLiteral("no whole parameter row, rows seen: %1").arg(rows.join(QLatin1String(", ")));
  return faults.join(QLatin1String("; ")).toStdString();
}

// The master panel's two reset buttons: each whole (its text's width) inside
// its row, the row inside the panel, the two apart, side by side or one
// above the other as the column's width gives them. Empty when all holds.
std::string resetButtonFaults(PluginUI& w, bool* stacked)
{
  const QWidget* row = w.findChild<QWidget*>(QStringLiteral("toolsDefaultsFrame_2"));
  const QWidget* first = w.findChild<QPushButton*>(QStringLiteral("rootReset_1"));
  const QWidget* second = w.findChild<QPushButton*>(QStringLiteral("rootReset_2"));
  if (!row || !first || !second || !row->parentWidget())
    return "no reset buttons";
  QStringList faults;
  for (const QWidget* button : {first, second}) {
    if (!row->rect().contains(button->geometry()))
      faults << QStringLiteral("%1 reaches out of its row").arg(button->objectName());
    if (button->width() < button->sizeHint().width())
      faults << QStringLiteral("%1 %2 px of %3").arg(button->objectName()).arg(button->width()).arg(button->sizeHint().width());
  }
  const QWidget* panel = row->parentWidget();
  if (!panel->rect().contains(row->geometry()))
    faults << QStringLiteral("the row reaches out of its panel");
  // A panel lower than its rows need at its width squeezes the rows above.
  if (panel->hasHeightForWidth() && panel->height() < panel->heightForWidth(panel->width()))
    faults << QStringLiteral("the panel %1 px high of %2").arg(panel->height()).arg(panel->heightForWidth(panel->width()));
  if (const QWidget* line = panel->findChild<QWidget*>(QStringLiteral("line"), Qt::FindDirectChildrenOnly); line &&
      row->y() <= line->geometry().bottom())
    faults << QStringLiteral("the row over the line above it");
  if (first->geometry().intersects(second->geometry()))
    faults << QStringLiteral("the buttons overlap");
  *stacked = second->y() >= first->geometry().bottom();
  return faults.join(QLatin1String("; ")).toStdString();
}

// A first run: no style or scale chosen, the window at its own first size.
void startAsFirstRun()
{
  Orbel::SettingsGroupRW root = Orbel::OrbelApplication::instance()->settingsGroup(QString());
  root.remove(QStringLiteral("UIScale"));
  root.remove(QStringLiteral("Style"));
  Orbel::Style::applyScaleFromSettings(Orbel::Style::createStyle(Orbel::Style::defaultStyleName()));
}

// Turns of the event loop until the view and the panels' groups keep their
// geometry.
void waitForSteadyLayout(PluginUI& w)
{
  QString last;
  int same = 0;
  ScreenHarness::waitUntil([&] {
    QApplication::processEvents();
    QString now = QStringLiteral("%1").arg(w.mainView->width());
    for (Orbel::GUI::DockPanel* panel : w.allPanels())
      if (panel && panel->group())
        now += QStringLiteral(" %1,%2").arg(panel->group()->width()).arg(panel->group()->height());
    same = now == last ? same + 1 : 0;
    last = now;
    return same >= 10;
  });
}

TEST_F(WindowScreens, FirstRunShowsAWholeParameterRowAndEveryPanelHeader)
{
  startAsFirstRun();
  PluginUI w(nullptr, &result);
  openWindow(w);
  const QRect screen = w.windowHandle()->screen()->geometry();
  EXPECT_EQ(firstRunFaults(w), std::string()) << "on a " << screen.width() << "x" << screen.height() << " screen";
}

// A host that is slow to answer: while the window's exchange waits past the
// broker's threshold, the wait cursor is over the window; then it goes, and
// a closed window leaves the broker nothing to call.
TEST_F(WindowScreens, ALongHostWaitShowsTheWaitCursorUntilItEnds)
{
  {
    PluginUI w(nullptr, &result);
    openWindow(w);
    void (*hook)(bool) = long_wait_hook();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    hook(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    hook(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(long_wait_hook(), nullptr);
}

// A user who unfolds the Navigator or the Effects panel where the column
// cannot hold both beside the effect's parameters finds the other one
// folded, and the parameters keep a whole row and every header.
TEST_F(WindowScreens, UnfoldingOneEndPanelFoldsTheOther)
{
  // At 100 % in a window of the form's height the column holds the
  // parameters beside one of the two, not both.
  useTheme("ModernGray", 1.0);
  PluginUI w(nullptr, &result);
  openWindow(w);
  w.resize(w.width(), 500);
  waitForSteadyLayout(w);
  Orbel::GUI::DockPanel* navigator = w.navigatorPanel();
  Orbel::GUI::DockPanel* effects = nullptr;
  for (Orbel::GUI::DockPanel* panel : w.allPanels())
    if (panel && panel->idString() == "Effects")
      effects = panel;
  ASSERT_TRUE(navigator && navigator->group() && effects && effects->group());
  ASSERT_EQ(navigator->group()->parentWidget(), effects->group()->parentWidget()) << "not in one column";
  // Both folded, then each unfolded in turn by its own button.
  navigator->group()->setMinimized(true);
  effects->group()->setMinimized(true);
  waitForSteadyLayout(w);
  struct Step
  {
    Orbel::GUI::DockPanel* unfolded;
    Orbel::GUI::DockPanel* other;
  } steps[] = {{navigator, effects}, {effects, navigator}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.unfolded->idString().constData());
    QToolButton* button = step.unfolded->group()->groupLayout()->expanderButton();
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(ScreenHarness::clickOnScreen(button));
    ASSERT_TRUE(ScreenHarness::waitUntil([&] { return step.unfolded->group()->groupLayout()->isExpanded(); }));
    waitForSteadyLayout(w);
    EXPECT_FALSE(step.other->group()->groupLayout()->isExpanded()) << "the other one stays open";
    EXPECT_EQ(firstRunFaults(w), std::string());
  }
}

// The image is what the window is for: at a first start, in every
// language, the panel columns leave the view at least 40 % of the window's
// width, and 45 % where the work area leaves the window room to grow, with
// the window inside the work area and every header and a whole parameter
// row still shown, whether the Navigator is open or folded.
TEST_F(WindowScreens, FirstRunLeavesTheViewItsShareOfTheWindow)
{
  const QString output = HalvaneTest::outputDir(QStringLiteral("screens"));
  for (const std::string& language : ScreenHarness::everyLanguage()) {
    SCOPED_TRACE(language);
    const QString code = QString::fromStdString(language);
    forgetWindow();
    startAsFirstRun();
    Orbel::OrbelApplication::instance()->switchLanguage(code);
    ASSERT_TRUE(ScreenHarness::waitUntil(
        [&] { return Orbel::OrbelApplication::instance()->currentLanguage() == code; }));
    PluginUI w(nullptr, &result);
    openWindow(w);
    const QRect screen = w.windowHandle()->screen()->geometry();
    const QRect available = w.windowHandle()->screen()->availableGeometry();
    Orbel::GUI::DockPanel* navigator = w.navigatorPanel();
    ASSERT_TRUE(navigator && navigator->group());
    for (const bool folded : {false, true}) {
      SCOPED_TRACE(folded ? "Navigator folded" : "Navigator open");
      navigator->group()->setMinimized(folded);
      waitForSteadyLayout(w);
      // What the screen shows of the view (the central area's last row lies
      // under the bottom of the columns).
      const int view = ScreenHarness::seenRegion(w.mainView).boundingRect().width();
      std::printf("%dx%d screen, work area %dx%d, %s, Navigator %s: window %dx%d, view %d px (%.0f %%)\n",
                  screen.width(), screen.height(), available.width(), available.height(), language.c_str(),
                  folded ? "folded" : "open", w.width(), w.height(), view, 100.0 * view / w.width());
      EXPECT_EQ(view, w.mainView->width()) << "the view is partly covered";
      EXPECT_GE(view * 100, 40 * w.width()) << "view " << view << " px of a window " << w.width() << " px wide";
      const int frame = w.frameGeometry().width() - w.width();
      if (w.width() + frame < available.width() - 16) {
        EXPECT_GE(view * 100, 45 * w.width()) << "view " << view << " px of a window " << w.width()
                                              << " px wide that could have grown";
      }
      EXPECT_EQ(firstRunFaults(w), std::string()) << "on a " << screen.width() << "x" << screen.height() << " screen";
      bool stacked = false;
      EXPECT_EQ(resetButtonFaults(w, &stacked), std::string());
      std::printf("reset buttons %s\n", stacked ? "one above the other" : "side by side");
      if (language != "en")
        continue;
      const QString shot = QStringLiteral("%1/first-run-%2x%3-%4x%5-navigator-%6.png")
                               .arg(output)
                               .arg(screen.width())
                               .arg(screen.height())
                               .arg(available.width())
                               .arg(available.height())
                               .arg(folded ? QStringLiteral("folded") : QStringLiteral("open"));
      EXPECT_TRUE(w.screen()->grabWindow(w.winId()).save(shot));
      std::printf("screenshot: %s\n", qPrintable(shot));
    }
  }
  Orbel::OrbelApplication::instance()->switchLanguage(QStringLiteral("en"));
}

} // namespace file_WindowScreensTest
