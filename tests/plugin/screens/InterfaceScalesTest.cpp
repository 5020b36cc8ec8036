// The first window at every interface scale the Options dialog offers, in
// Advanced and Express mode: every shown panel gets at least its minimum
// size and no text is cut where its widget could show it whole, every combo
// box of the window and the Options dialog paints its text whole in both
// themes, and neither a tab nor a tool's options move the right column. The
// tab check itself is read on a bar of our own, whole and elided.

#include "ScreenHarness.h"

#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/TabBar.h"
#include "plugin/OptionsUI.h"
#include "plugin/PluginUI.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QTest>
#include <QFont>
#include <QToolButton>

#include <string>
#include <vector>

namespace file_InterfaceScalesTest {

namespace {

using namespace ScreenHarness;

class InterfaceScales : public MainWindowScreens
{
};

void settle()
{
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
}

// Shown panels whose size is below their minimum size hint.
QStringList squeezedPanels(PluginUI& w)
{
  QStringList out;
  for (Orbel::GUI::DockPanel* panel : w.allPanels()) {
    QWidget* content = panel ? panel->widget() : nullptr;
    if (!content || !content->isVisible())
      continue;
    const QSize need = content->minimumSizeHint();
    if (content->width() < need.width() || content->height() < need.height())
      out << QStringLiteral("%1: %2x%3 < %4x%5")
                 .arg(panel->objectName())
                 .arg(content->width())
                 .arg(content->height())
                 .arg(need.width())
                 .arg(need.height());
  }
  return out;
}

Orbel::GUI::DockPanel* filterPanel(PluginUI& w, const char* id)
{
  for (Orbel::GUI::DockPanel* panel : w.filterPanels())
    if (panel->idString() == id)
      return panel;
  return nullptr;
}

} // namespace

TEST_F(InterfaceScales, TabCheckReportsOnlyTabsThatCutTheirText)
{
  useTheme("ModernGray", 1.0);
  QWidget top;
  auto* bar = new Orbel::GUI::TabBar(&top);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideRight);
  // As a panel group's header sets its bar: tight tabs in a bold font.
  bar->setExpanding(false);
  QFont bold = bar->font();
  bold.setWeight(QFont::Bold);
  bar->setFont(bold);
  bar->addTab(QStringLiteral("Tool Options"));
  bar->addTab(QStringLiteral("Effect Parameters"));
  top.resize(bar->sizeHint() + QSize(20, 0));
  bar->resize(bar->sizeHint());
  top.show();
  ASSERT_TRUE(waitUntil([&] { return bar->isVisible(); }));
  EXPECT_EQ(clippedTexts(&top).join(QLatin1Char('\n')).toStdString(), std::string());

  // Narrower than the texts: the second tab elides, and says its whole
  // text as its tool tip; the first keeps none.
  bar->resize(bar->tabRect(0).width() + bar->tabRect(1).width() / 2, bar->height());
  settle();
  EXPECT_EQ(bar->tabToolTip(0), QString());
  EXPECT_EQ(bar->tabToolTip(1), QStringLiteral("Effect Parameters"));
  EXPECT_EQ(clippedTexts(&top).join(QLatin1Char('\n')).toStdString(), std::string());
  // Without the tool tip the cut text is reported.
  bar->setTabToolTip(1, QString());
  const QStringList cut = clippedTexts(&top);
  EXPECT_EQ(cut.size(), 1) << cut.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(cut.join(QString()).contains(QLatin1String("Effect Parameters")));
  // Wide again: the tool tip goes.
  bar->resize(bar->sizeHint());
  settle();
  EXPECT_EQ(bar->tabToolTip(1), QString());
}

TEST_F(InterfaceScales, EveryOfferedScaleShowsPanelsAndTextsWhole)
{
  const std::vector<double> scales = offeredScales();
  ASSERT_FALSE(scales.empty());
  for (double scale : scales) {
    SCOPED_TRACE(scale);
    useTheme("ModernGray", scale);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    for (QToolButton* mode : {w.btnAdvanced, w.btnExpress}) {
      SCOPED_TRACE(mode->objectName().toStdString());
      mode->click();
      settle();
      if (mode == w.btnAdvanced) {
        EXPECT_EQ(squeezedPanels(w).join(QLatin1Char('\n')).toStdString(), std::string());
      }
      EXPECT_EQ(clippedTexts(&w).join(QLatin1Char('\n')).toStdString(), std::string());
    }
  }
}

TEST_F(InterfaceScales, EveryComboShowsItsTextWholeInBothThemes)
{
  for (const char* theme : {"ModernStyle", "ModernGray"}) {
    for (double scale : offeredScales()) {
      SCOPED_TRACE(std::string(theme) + " " + std::to_string(scale));
      useTheme(theme, scale);
      PluginUI w(nullptr, &result);
      openWindow(w, QSize(1280, 800));
      for (QToolButton* mode : {w.btnAdvanced, w.btnExpress}) {
        SCOPED_TRACE(mode->objectName().toStdString());
        mode->click();
        settle();
        EXPECT_EQ(comboTextsCut(&w).join(QLatin1Char('\n')).toStdString(), std::string());
      }
      QStringList inOptions;
      bool seen = false;
      QTimer::singleShot(0, [&] {
        waitUntil([] { return qobject_cast<OptionsUI*>(QApplication::activeModalWidget()) != nullptr; });
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
          return;
        seen = waitUntil([&] { return dialog->isVisible(); });
        settle();
        inOptions = comboTextsCut(dialog);
        dialog->reject();
      });
      w.showOption();
      EXPECT_TRUE(seen);
      EXPECT_EQ(inOptions.join(QLatin1Char('\n')).toStdString(), std::string());
    }
  }
}

TEST_F(InterfaceScales, ChoosingATabKeepsTheColumnWhereItIs)
{
  for (double scale : offeredScales()) {
    SCOPED_TRACE(scale);
    useTheme("ModernGray", scale);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    Orbel::GUI::DockPanel* elements = filterPanel(w, "Elements");
    Orbel::GUI::DockPanel* toolOptions = filterPanel(w, "Tool Options");
    ASSERT_TRUE(elements && toolOptions && elements->group() && toolOptions->group());
    // The first window shows the right column from its top.
    QWidget* header = elements->group();
    const int before = header->mapTo(&w, QPoint(0, 0)).y();
    EXPECT_TRUE(w.rect().contains(QPoint(header->mapTo(&w, QPoint(0, 0)).x(), before)));
    // Each tab of the group below, chosen by a click: the column stays put.
    Orbel::GUI::TabBar* bar = toolOptions->group()->groupLayout()->tabBar();
    ASSERT_GE(bar->count(), 2);
    for (int turn = 0; turn < 2; ++turn) {
      const int tab = (bar->currentIndex() + 1) % bar->count();
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
      ASSERT_TRUE(waitUntil([&] { return bar->currentIndex() == tab; }));
      settle();
      EXPECT_EQ(header->mapTo(&w, QPoint(0, 0)).y(), before) << bar->tabText(tab).toStdString();
    }
  }
}

TEST_F(InterfaceScales, ChoosingTheMaskBrushKeepsTheColumnWhereItIs)
{
  for (double scale : offeredScales()) {
    SCOPED_TRACE(scale);
    useTheme("ModernGray", scale);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    Orbel::GUI::DockPanel* elements = filterPanel(w, "Elements");
    Orbel::GUI::DockPanel* toolOptions = filterPanel(w, "Tool Options");
    ASSERT_TRUE(elements && toolOptions && elements->group() && toolOptions->widget());
    // Tool Options in front, as a user has it to see the brush's options.
    Orbel::GUI::TabBar* bar = toolOptions->group()->groupLayout()->tabBar();
    int tab = 0;
    while (tab < bar->count() && bar->tabText(tab) != toolOptions->title())
      ++tab;
    ASSERT_LT(tab, bar->count());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    ASSERT_TRUE(waitUntil([&] { return bar->currentIndex() == tab; }));
    settle();
    QWidget* header = elements->group();
    const int before = header->mapTo(&w, QPoint(0, 0)).y();
    QWidget* content = toolOptions->widget();
    for (const char* tool : {"Mask Brush", "Lights Tool"}) {
      SCOPED_TRACE(tool);
      QToolButton* button = nullptr;
      for (QToolButton* b : w.toolPalette()->findChildren<QToolButton*>())
        if (b->isVisible() && b->toolTip().contains(QLatin1String(tool)))
          button = b;
      ASSERT_TRUE(button);
      const QSize was = content->sizeHint();
      ASSERT_TRUE(clickOnScreen(button));
      ASSERT_TRUE(waitUntil([&] { return button->isChecked(); }));
      settle();
      // The brush's options are rows more than the lights': the content
      // the column holds did change, in view.
      EXPECT_NE(content->sizeHint().height(), was.height());
      EXPECT_FALSE(content->visibleRegion().isEmpty());
      EXPECT_EQ(header->mapTo(&w, QPoint(0, 0)).y(), before);
    }
  }
}

}  // namespace file_InterfaceScalesTest
