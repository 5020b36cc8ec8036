// The evaluation progress bar: its form, the shown position, the poll while
// visible, the busy indicator, the button modes and their translations.

#include "document/core/DocumentTestSupport.h"
#include "support/WaitFor.h"

#include "document/jobs/EvalProgressBar.h"
#include "worker/ProgressData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTranslator>

#include <cmath>

namespace file_EvalProgressBarTest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::DataStorage::ProgressData;

namespace {

// Counts the timer events that reach the bar.
class TimerCounter : public QObject
{
public:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Timer)
      ++ticks;
    return false;
  }
  int ticks = 0;
};

using HalvaneTest::waitFor;

// Processes events for a while (for checks that something does not happen).
void idleFor(int ms)
{
  waitFor([] { return false; }, ms);
}

class EvalProgressBarTest : public testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }

  static QProgressBar* barOf(EvalProgressBar& w) { return w.findChild<QProgressBar*>(QStringLiteral("progressBar")); }
  static QPushButton* button(EvalProgressBar& w, const char* name)
  {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
  }
};

TEST_F(EvalProgressBarTest, BuildsItsFormHiddenAndWritesItsRangeIntoTheRecord)
{
  ProgressData record;
  EvalProgressBar w(&record, nullptr);
  EXPECT_EQ(w.objectName(), QStringLiteral("EvalProgressBar"));
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(w.size(), QSize(395, 46));
  EXPECT_EQ(w.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(w.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
  EXPECT_TRUE(w.autoFillBackground());
  EXPECT_EQ(w.backgroundRole(), QPalette::Window);
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

  auto* layout = qobject_cast<QHBoxLayout*>(w.layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->objectName(), QStringLiteral("horizontalLayout"));
  EXPECT_EQ(layout->spacing(), 2);
  EXPECT_EQ(layout->contentsMargins(), QMargins(1, 1, 1, 1));
  QProgressBar* bar = barOf(w);
  QPushButton* commit = button(w, "buttonCommit");
  QPushButton* cancel = button(w, "buttonCancel");
  ASSERT_TRUE(bar && commit && cancel);
  EXPECT_EQ(layout->indexOf(bar), 0);
  EXPECT_EQ(layout->indexOf(commit), 1);
  EXPECT_EQ(layout->indexOf(cancel), 2);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 1000);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(bar->isTextVisible());
  EXPECT_TRUE(commit->isHidden());
  EXPECT_FALSE(cancel->isHidden());
  EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(commit->text(), QStringLiteral("Stop"));

  EXPECT_EQ(record.displayBase, 0);
  EXPECT_EQ(record.displayRange, 1000);
}

TEST_F(EvalProgressBarTest, AGivenObjectNameIsKept)
{
  EvalProgressBar w(nullptr, nullptr);
  w.setObjectName(QStringLiteral("Mine"));
  w.retranslateUi();
  EXPECT_EQ(w.objectName(), QStringLiteral("Mine"));
}

TEST_F(EvalProgressBarTest, ShowsTheRecordsValueRoundedOnItsRange)
{
  ProgressData record;
  EvalProgressBar w(&record, nullptr);
  QProgressBar* bar = barOf(w);
  const double values[] = {0.4567, 0.0, 1.0, 0.0005, 0.0004999, 0.9995};
  w.show();
  for (double v : values) {
    record.value = v;
    const int expected = int(std::floor(1000.0 * v + 0.5));
    ASSERT_TRUE(waitFor([&] { return bar->value() == expected; })) << v << " shows " << bar->value();
  }
  record.value = 0.4567;
  ASSERT_TRUE(waitFor([&] { return bar->value() == 457; }));
}

TEST_F(EvalProgressBarTest, TheBusyIndicatorFollowsTheRecordAtTheNextTick)
{
  ProgressData record;
  EvalProgressBar w(&record, nullptr);
  QProgressBar* bar = barOf(w);
  record.value = 0.25;
  w.show();
  EXPECT_EQ(bar->value(), 250);

  record.indeterminate = true;
  EXPECT_EQ(bar->maximum(), 1000) << "changed before a tick";
  ASSERT_TRUE(waitFor([&] { return bar->maximum() == 0; }));
  EXPECT_EQ(bar->minimum(), 0);

  record.value = 0.75;
  record.indeterminate = false;
  ASSERT_TRUE(waitFor([&] { return bar->maximum() == 1000; }));
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->value(), 750);
}

TEST_F(EvalProgressBarTest, PollsOnlyWhileVisibleAndShowsTheCurrentPositionOnShow)
{
  ProgressData record;
  EvalProgressBar w(&record, nullptr);
  TimerCounter counter;
  w.installEventFilter(&counter);
  QProgressBar* bar = barOf(w);

  idleFor(120);
  EXPECT_EQ(counter.ticks, 0) << "polled while hidden";
  w.show();
  ASSERT_TRUE(waitFor([&] { return counter.ticks >= 2; }));

  w.hide();
  record.value = 0.5;
  QCoreApplication::processEvents();
  const int ticks = counter.ticks;
  idleFor(150);
  EXPECT_EQ(counter.ticks, ticks) << "polled while hidden";
  EXPECT_EQ(bar->value(), 0);

  w.show();
  EXPECT_EQ(bar->value(), 500) << "not shown at once";
  record.value = 0.625;
  ASSERT_TRUE(waitFor([&] { return bar->value() == 625; }));
}

TEST_F(EvalProgressBarTest, ANullRecordKeepsTheBarAtZeroWithoutATimer)
{
  EvalProgressBar w(nullptr, nullptr);
  TimerCounter counter;
  w.installEventFilter(&counter);
  w.show();
  idleFor(150);
  EXPECT_EQ(counter.ticks, 0);
  EXPECT_EQ(barOf(w)->value(), 0);
  EXPECT_EQ(barOf(w)->maximum(), 1000);
}

struct Emitted
{
  int canceled = 0;
  int commited = 0;
};

void listen(EvalProgressBar& w, Emitted& e)
{
  QObject::connect(&w, &EvalProgressBar::Canceled, [&e] { ++e.canceled; });
  QObject::connect(&w, &EvalProgressBar::Commited, [&e] { ++e.commited; });
}

TEST_F(EvalProgressBarTest, ModeZeroHidesCancelAndTheStopActionDoesNothing)
{
  EvalProgressBar w(nullptr, nullptr);
  Emitted e;
  listen(w, e);
  w.SetButtonMode(0);
  EXPECT_TRUE(button(w, "buttonCancel")->isHidden());
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("???"));
  w.buttonClick();
  EXPECT_EQ(e.canceled, 0);
  EXPECT_EQ(e.commited, 0);
}

TEST_F(EvalProgressBarTest, ModeOneCancels)
{
  EvalProgressBar w(nullptr, nullptr);
  Emitted e;
  listen(w, e);
  w.SetButtonMode(0);
  w.SetButtonMode(1);
  EXPECT_FALSE(button(w, "buttonCancel")->isHidden());
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("Cancel"));
  w.buttonClick();
  EXPECT_EQ(e.canceled, 1);
  button(w, "buttonCancel")->click();
  EXPECT_EQ(e.canceled, 2);
  EXPECT_EQ(e.commited, 0);
}

TEST_F(EvalProgressBarTest, ModeTwoStopsWhileItsButtonStillCancels)
{
  EvalProgressBar w(nullptr, nullptr);
  Emitted e;
  listen(w, e);
  w.SetButtonMode(2);
  EXPECT_FALSE(button(w, "buttonCancel")->isHidden());
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("Stop"));
  button(w, "buttonCancel")->click();
  EXPECT_EQ(e.canceled, 1);
  EXPECT_EQ(e.commited, 0);
  w.buttonClick();
  EXPECT_EQ(e.canceled, 1);
  EXPECT_EQ(e.commited, 1);
  button(w, "buttonCommit")->click();
  EXPECT_EQ(e.commited, 2);
}

TEST_F(EvalProgressBarTest, OtherModesShowTheButtonWithQuestionMarksAndDoNothing)
{
  EvalProgressBar w(nullptr, nullptr);
  Emitted e;
  listen(w, e);
  w.SetButtonMode(3);
  EXPECT_FALSE(button(w, "buttonCancel")->isHidden());
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("???"));
  w.buttonClick();
  EXPECT_EQ(e.canceled + e.commited, 0);
}

// Answers only for the bar's context and disambiguation.
class ButtonTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override
  {
    if (qstrcmp(context, "EvalProgressBar") != 0 || qstrcmp(disambiguation, "progress bar button") != 0)
      return QString();
    if (qstrcmp(source, "Cancel") == 0)
      return QStringLiteral("Abbrechen");
    if (qstrcmp(source, "Stop") == 0)
      return QStringLiteral("Anhalten");
    return QString();
  }
  bool isEmpty() const override { return false; }
};

TEST_F(EvalProgressBarTest, RetranslateUiUsesTheBarsContextAndDisambiguation)
{
  EvalProgressBar w(nullptr, nullptr);
  ButtonTranslator translator;
  QCoreApplication::installTranslator(&translator);
  w.retranslateUi();
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(button(w, "buttonCommit")->text(), QStringLiteral("Anhalten"));
  w.SetButtonMode(2);
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("Anhalten"));
  w.SetButtonMode(7);
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("???"));
  QCoreApplication::removeTranslator(&translator);
  w.SetButtonMode(1);
  EXPECT_EQ(button(w, "buttonCancel")->text(), QStringLiteral("Cancel"));
}

} // namespace

}  // namespace file_EvalProgressBarTest
