// The check for cut texts read on a tab bar of our own, whole and elided.

#include "ScreenHarness.h"

#include "gui/TabBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <string>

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

  // Narrower than the texts: the second tab elides.
  bar->resize(bar->tabRect(0).width() + bar->tabRect(1).width() / 2, bar->height());
  settle();
  const QStringList cut = clippedTexts(&top);
  EXPECT_EQ(cut.size(), 1) << cut.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(cut.join(QString()).contains(QLatin1String("Effect Parameters")));
}

}  // namespace file_InterfaceScalesTest
