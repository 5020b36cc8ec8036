// The panel groups' tab bar: shape by style family, its tab size rules,
// the shortest tab a non-current tab may take, and the per-tab records
// and blink kept in step with the tabs.

#include "DockTestSupport.h"

#include "gui/TabBar.h"
#include "style/ModernStyle.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QToolButton>
#include <QVariantAnimation>

#include <memory>

namespace file_TabBarTest {

using namespace Orbel::GUI;

namespace {

class ProbeBar : public TabBar
{
public:
  using TabBar::TabBar;
  QSize hint(int i) const { return tabSizeHint(i); }
  QSize minimum(int i) const { return minimumTabSizeHint(i); }
};

// The metrics of the test, and tab sizes exactly as measured.
class TabStyle : public DockTest::MetricStyle
{
public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override
  {
    if (type == CT_TabBarTab)
      return size;
    return MetricStyle::sizeFromContents(type, option, size, widget);
  }
};

class TabBarTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<TabStyle>();
    style->metrics[QStyle::PM_TabBarTabHSpace] = 20;
    style->metrics[QStyle::PM_TabBarTabVSpace] = 6;
    style->metrics[QStyle::PM_TabBarIconSize] = 16;
    bar = std::make_unique<ProbeBar>();
    bar->setStyle(style.get());
  }

  std::unique_ptr<TabStyle> style;
  std::unique_ptr<ProbeBar> bar;
};

TEST_F(TabBarTest, ShapeFollowsTheStyleFamilyOnlyAtConstruction)
{
  EXPECT_TRUE(bar->isMovable());
  EXPECT_EQ(bar->shape(), QTabBar::TriangularNorth) << "not a modern style: rounded becomes triangular";
  EXPECT_EQ(bar->iconSize(), QSize(16, 16)) << "re-read on the style change";

  Orbel::Style::Testing::setScreenSizeOverride(QSize(1920, 1080));
  Orbel::Style::setScale(new Orbel::Style::ModernStyle, 1.0);
  Orbel::Style::Testing::setScreenSizeOverride(QSize());
  ProbeBar modern;
  EXPECT_EQ(modern.shape(), QTabBar::RoundedNorth);
  EXPECT_EQ(bar->shape(), QTabBar::TriangularNorth) << "the shape chosen at construction stays";
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(TabBarTest, TabSizeFromTextFontFramesAndPadding)
{
  bar->addTab(QStringLiteral("Hello"));
  bar->addTab(QStringLiteral("Hello"));
  QFont bold = bar->font();
  bold.setWeight(75);
  const QFontMetrics plainFm(bar->font()), boldFm(bold);
  const int plain = plainFm.size(Qt::TextShowMnemonic, QStringLiteral("Hello")).width();
  const int strong = boldFm.size(Qt::TextShowMnemonic, QStringLiteral("Hello")).width();

  // Half the horizontal frame (10) beats the padding (4) on both sides; the
  // current tab of a triangular bar is measured bold.
  EXPECT_EQ(bar->hint(0), QSize(20 + strong, boldFm.height() + 6));
  EXPECT_EQ(bar->hint(1), QSize(20 + plain, plainFm.height() + 6));

  style->metrics[QStyle::PM_TabBarTabHSpace] = 4;
  EXPECT_EQ(bar->hint(1).width(), 8 + plain) << "padding beats half a frame of 2";

  auto* button = new QToolButton;
  button->setFixedSize(16, 30);
  bar->setTabButton(1, QTabBar::RightSide, button);
  EXPECT_EQ(bar->hint(1), QSize(4 + (16 + 8) + plain, 30)) << "button length plus twice the padding";
}

TEST_F(TabBarTest, OnlyNonCurrentTabsShortenTheirText)
{
  struct Row
  {
    const char* name;
    Qt::TextElideMode mode;
    const char* text;
    const char* shortest;
  };
  const Row rows[] = {
      {"right", Qt::ElideRight, "Seventy", "Se..."},
      {"middle", Qt::ElideMiddle, "Seventy", "S...y"},
      {"left", Qt::ElideLeft, "Seventy", "...ty"},
      {"none", Qt::ElideNone, "Seventy", "Seventy"},
      {"three letters stay", Qt::ElideRight, "abc", "abc"},
  };
  for (const Row& row : rows) {
    ProbeBar probe;
    probe.setStyle(style.get());
    probe.setElideMode(row.mode);
    probe.addTab(QString::fromLatin1(row.text));
    probe.addTab(QString::fromLatin1(row.text));
    probe.addTab(QString::fromLatin1(row.shortest));
    probe.setCurrentIndex(0);
    EXPECT_EQ(probe.minimum(0), probe.hint(0)) << row.name << ": the current tab keeps its text";
    EXPECT_EQ(probe.minimum(1), probe.hint(2)) << row.name;
  }
}

TEST_F(TabBarTest, RecordsAndBlinkFollowMovesAndRemovals)
{
  for (const char* text : {"a", "b", "c", "d"})
    bar->addTab(QString::fromLatin1(text));
  Movie movie;
  bar->setTabMovie(2, &movie);
  bar->insertTab(0, QStringLiteral("first"));
  EXPECT_EQ(bar->tabMovie(3), &movie) << "an inserted tab gets its own record";

  auto* animation = new QVariantAnimation;
  QPointer<QVariantAnimation> guard(animation);
  bar->startBlink(4, animation);
  bar->moveTab(3, 4);
  EXPECT_EQ(bar->tabMovie(4), &movie);
  EXPECT_EQ(bar->blinkingTab(), 3) << "the tab moved onto the blinking one's place";

  DockTest::showAt(bar.get(), QRect(10, 10, 300, 40));
  bar->setCurrentIndex(3);
  QMetaObject::invokeMethod(bar.get(), "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
  EXPECT_EQ(bar->property("ActiveTabColor").value<QColor>(), QColor(Qt::red));

  bar->removeTab(0);
  EXPECT_FALSE(bar->property("ActiveTabColor").isValid());
  EXPECT_EQ(bar->blinkingTab(), -1);
  EXPECT_EQ(bar->tabMovie(3), &movie);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull()) << "the finished blink deletes its animation";

  bar->hide();
  QMetaObject::invokeMethod(bar.get(), "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
  EXPECT_FALSE(bar->property("ActiveTabColor").isValid()) << "a hidden bar does not blink";
}

TEST_F(TabBarTest, CloseButtonRequestsItsOwnTab)
{
  for (const char* text : {"a", "b", "c"})
    bar->addTab(QString::fromLatin1(text));
  auto* button = new QToolButton;
  bar->setTabButton(1, QTabBar::RightSide, button);
  QObject::connect(button, SIGNAL(clicked()), bar.get(), SLOT(_q_closeTab()));
  std::vector<int> requests;
  QObject::connect(bar.get(), &QTabBar::tabCloseRequested, [&](int i) { requests.push_back(i); });
  button->click();
  bar->moveTab(1, 2);
  button->click();
  EXPECT_EQ(requests, (std::vector<int>{1, 2}));
}

} // namespace

}  // namespace file_TabBarTest
