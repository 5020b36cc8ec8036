// The context panel's event filter: the key decisions and what it consumes,
// one decision per panel on hide, deactivation with and without the panel's
// own pop-up, the menu frame painted under the panel and the status tips
// passed to the filter's parent.

#include "GuiTestSupport.h"

#include "gui/ContextUiEvent.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace file_ContextUiEventTest {

using Orbel::GUI::ContextUiEvent;

namespace {

// A panel that notes the keys that reach it and when it paints.
class Panel : public QWidget
{
public:
  QList<int> keys;
  QStringList* paintLog = nullptr;

protected:
  void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
  void paintEvent(QPaintEvent*) override
  {
    if (paintLog)
      *paintLog << QStringLiteral("panel");
  }
};

class ContextUiEventTest : public testing::Test
{
protected:
  void SetUp() override
  {
    GuiTest::ensureApplication();
    owner = std::make_unique<QMainWindow>();
    owner->statusBar();
    filter = new ContextUiEvent(owner.get());
    panel = std::make_unique<Panel>();
    auto* layout = new QVBoxLayout(panel.get());
    combo = new QComboBox(panel.get());
    combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
    edit = new QLineEdit(panel.get());
    edit->setStatusTip(QStringLiteral("Radius of the glow"));
    layout->addWidget(combo);
    layout->addWidget(edit);
    panel->installEventFilter(filter);
    spy = std::make_unique<QSignalSpy>(filter, &ContextUiEvent::accept);
  }

  void TearDown() override
  {
    spy.reset();
    panel.reset();
    owner.reset();
  }

  void showActive(QWidget* w)
  {
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  QList<bool> decisions() const
  {
    QList<bool> out;
    for (const QList<QVariant>& args : *spy)
      out << args.at(0).toBool();
    return out;
  }

  std::unique_ptr<QMainWindow> owner;
  ContextUiEvent* filter = nullptr;
  std::unique_ptr<Panel> panel;
  QComboBox* combo = nullptr;
  QLineEdit* edit = nullptr;
  std::unique_ptr<QSignalSpy> spy;
};

struct KeyRow
{
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  int decision; // -1 none, 0 accept(false), 1 accept(true)
};

void PrintTo(const KeyRow& row, std::ostream* os)
{
  *os << row.name;
}

class ContextUiKeyTest : public ContextUiEventTest, public testing::WithParamInterface<KeyRow>
{
};

TEST_P(ContextUiKeyTest, DecidesAndConsumesOnlyItsKeys)
{
  const KeyRow& row = GetParam();
  QKeyEvent press(QEvent::KeyPress, row.key, row.modifiers);
  QCoreApplication::sendEvent(panel.get(), &press);
  if (row.decision < 0) {
    EXPECT_EQ(spy->count(), 0);
    EXPECT_FALSE(filter->isDecided());
    EXPECT_EQ(panel->keys, QList<int>{row.key});
  } else {
    EXPECT_EQ(decisions(), QList<bool>{row.decision == 1});
    EXPECT_TRUE(filter->isDecided());
    EXPECT_TRUE(panel->keys.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ContextUiKeyTest,
    testing::Values(KeyRow{"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
                    KeyRow{"ControlPeriod", Qt::Key_Period, Qt::ControlModifier, 0},
                    KeyRow{"Return", Qt::Key_Return, Qt::NoModifier, 1},
                    KeyRow{"Enter", Qt::Key_Enter, Qt::NoModifier, 1},
                    KeyRow{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    KeyRow{"ShiftKeypadEnter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, 1},
                    KeyRow{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, -1},
                    KeyRow{"ShiftEscape", Qt::Key_Escape, Qt::ShiftModifier, -1},
                    KeyRow{"KeypadReturn", Qt::Key_Return, Qt::KeypadModifier, -1},
                    KeyRow{"PeriodAlone", Qt::Key_Period, Qt::NoModifier, -1},
                    KeyRow{"ControlShiftPeriod", Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, -1},
                    KeyRow{"Letter", Qt::Key_A, Qt::NoModifier, -1}),
    [](const testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

TEST_F(ContextUiEventTest, EscapeThenHideDecidesOnce)
{
  showActive(panel.get());
  QTest::keyClick(panel.get(), Qt::Key_Escape);
  panel->hide();
  EXPECT_EQ(decisions(), QList<bool>{false});
}

TEST_F(ContextUiEventTest, HidingWithoutAKeyAccepts)
{
  showActive(panel.get());
  panel->hide();
  EXPECT_EQ(decisions(), QList<bool>{true});
  // The owner clears the flag for the next panel.
  filter->setDecided(false);
  panel->show();
  panel->hide();
  EXPECT_EQ(decisions(), (QList<bool>{true, true}));
}

TEST_F(ContextUiEventTest, OwnPopupKeepsThePanelAnotherWindowAccepts)
{
  showActive(panel.get());
  combo->showPopup();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  // What the window system sends while the combo's list has the input.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(panel.get(), &deactivate);
  EXPECT_EQ(spy->count(), 0);
  combo->hidePopup();
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

  showActive(owner.get());
  EXPECT_EQ(decisions(), QList<bool>{true});
  // Deactivation accepts even when a decision was made already.
  QCoreApplication::sendEvent(panel.get(), &deactivate);
  EXPECT_EQ(decisions(), (QList<bool>{true, true}));
}

TEST_F(ContextUiEventTest, PopupOfAnotherWindowDoesNotKeepThePanel)
{
  auto* otherCombo = new QComboBox(owner.get());
  otherCombo->addItem(QStringLiteral("x"));
  owner->setCentralWidget(otherCombo);
  owner->show();
  showActive(panel.get());
  otherCombo->showPopup();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(panel.get(), &deactivate);
  EXPECT_EQ(decisions(), QList<bool>{true});
  otherCombo->hidePopup();
}

TEST_F(ContextUiEventTest, HiddenPanelIgnoresDeactivation)
{
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(panel.get(), &deactivate);
  EXPECT_EQ(spy->count(), 0);
}

TEST_F(ContextUiEventTest, StatusTipsReachTheParentWidget)
{
  // A tip sent to a control travels up to the panel, whose filter passes it on.
  QStatusTipEvent tip(edit->statusTip());
  QCoreApplication::sendEvent(edit, &tip);
  EXPECT_EQ(owner->statusBar()->currentMessage(), QStringLiteral("Radius of the glow"));
  EXPECT_EQ(spy->count(), 0);

  // Without a widget parent the tip goes nowhere.
  QObject plainOwner;
  ContextUiEvent loose(&plainOwner);
  panel->installEventFilter(&loose);
  owner->statusBar()->clearMessage();
  panel->removeEventFilter(filter);
  QCoreApplication::sendEvent(edit, &tip);
  EXPECT_TRUE(owner->statusBar()->currentMessage().isEmpty());
}

// Notes every menu frame the application style draws, and for which widget.
class FrameRecorder : public QProxyStyle
{
public:
  explicit FrameRecorder(QStringList* log) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), log(log)
  {
  }
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
  {
    if (element == PE_FrameMenu)
      *log << QStringLiteral("frame %1x%2 %3")
                  .arg(option->rect.width())
                  .arg(option->rect.height())
                  .arg(widget ? widget->objectName() : QString());
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  QStringList* log;
};

TEST_F(ContextUiEventTest, PaintsTheMenuFrameUnderThePanel)
{
  const QString previous = QApplication::style()->objectName();
  QStringList log;
  QApplication::setStyle(new FrameRecorder(&log));
  panel->setObjectName(QStringLiteral("contextPanel"));
  panel->paintLog = &log;
  panel->resize(120, 80);
  panel->grab();
  QApplication::setStyle(QStyleFactory::create(previous));
  ASSERT_GE(log.size(), 2);
  EXPECT_EQ(log.at(0), QStringLiteral("frame %1x%2 contextPanel").arg(panel->width()).arg(panel->height()));
  EXPECT_EQ(log.at(1), QStringLiteral("panel"));
}

} // namespace

}  // namespace file_ContextUiEventTest
