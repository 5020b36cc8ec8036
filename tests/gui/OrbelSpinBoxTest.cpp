// The deferring spin boxes: changes without focus at once, typed and stepped
// changes after eight quiet ticks, the end of editing, values set by code,
// clamping, the popup mode, the click selection and the meta-class surface.

#include "GuiTestSupport.h"

#include "gui/OrbelSpinBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

namespace file_OrbelSpinBoxTest {

namespace {

struct OptionAccess : QAbstractSpinBox
{
  using QAbstractSpinBox::initStyleOption;
};

QPoint subControlCentre(QAbstractSpinBox* box, QStyle::SubControl sc)
{
  QStyleOptionSpinBox option;
  (box->*&OptionAccess::initStyleOption)(&option);
  return box->style()->subControlRect(QStyle::CC_SpinBox, &option, sc, box).center();
}

// Counts the timer ticks that reach the wrapper and notes, in order, what it
// emitted and after how many ticks.
class Recorder : public GuiTest::TickCounter
{
public:
  QStringList log;
  QList<int> ticksAtValueChanged;
};

template <class W>
class SpinBoxTest : public testing::Test
{
protected:
  using Value = std::conditional_t<std::is_same<W, OrbelSpinBox>::value, int, double>;

  void SetUp() override
  {
    GuiTest::ensureApplication();
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    other = new QLineEdit(window.get());
    spin = new W(window.get());
    layout->addWidget(other);
    layout->addWidget(spin);
    spin->spinBox()->setRange(0, 999);
    spin->spinBox()->setValue(100);
    spin->installEventFilter(&recorder);
    QObject::connect(spin, &W::valueChanged, [this](Value v) {
      recorder.log << QStringLiteral("value %1").arg(v);
      recorder.ticksAtValueChanged << recorder.ticks;
    });
    QObject::connect(spin, &W::finalizedValue,
                     [this](Value v) { recorder.log << QStringLiteral("final %1").arg(v); });
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    other->setFocus();
    recorder.log.clear();
  }

  void TearDown() override { window.reset(); }

  void focusBox()
  {
    spin->spinBox()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(spin->spinBox()->hasFocus());
    // The wrapper still answers QWidget::hasFocus() through its focus proxy.
    ASSERT_TRUE(spin->hasFocus());
  }

  void typeReplacing(const char* text)
  {
    spin->spinBox()->selectAll();
    QTest::keyClicks(spin->spinBox(), QString::fromLatin1(text));
  }

  // Runs the event loop until the wrapper has seen n more timer ticks.
  void runTicks(int n)
  {
    const int target = recorder.ticks + n;
    ASSERT_TRUE(GuiTest::waitFor([&] { return recorder.ticks >= target; }));
  }

  std::unique_ptr<QWidget> window;
  QLineEdit* other = nullptr;
  W* spin = nullptr;
  Recorder recorder;
};

using WrapperTypes = testing::Types<OrbelSpinBox, OrbelSpinBoxDbl>;
TYPED_TEST_SUITE(SpinBoxTest, WrapperTypes);

// The box is destroyed while the wrapper still filters its events.
TYPED_TEST(SpinBoxTest, AnInnerBoxDestroyedFirstLeavesANullBox)
{
  delete this->spin->spinBox();
  EXPECT_EQ(this->spin->spinBox(), nullptr);
  this->spin->setValue(5);
  EXPECT_TRUE(this->recorder.log.isEmpty());
}

TYPED_TEST(SpinBoxTest, ChangesWithoutFocusGoOutAtOnceAndAreNotRemembered)
{
  this->spin->spinBox()->setValue(7);
  EXPECT_EQ(this->recorder.log, QStringList{"value 7"});
  // That path does not update what was last sent, so the same value set
  // through the wrapper is still compared with its own earlier value.
  this->spin->spinBox()->setValue(8);
  this->spin->spinBox()->setValue(7);
  EXPECT_EQ(this->recorder.log, (QStringList{"value 7", "value 8", "value 7"}));
  this->spin->blockSignals(true);
  this->spin->spinBox()->setValue(9);
  this->spin->blockSignals(false);
  EXPECT_EQ(this->recorder.log.size(), 3);
}

TYPED_TEST(SpinBoxTest, TypedDigitsGoOutOnceAfterTheEighthQuietTick)
{
  this->focusBox();
  this->typeReplacing("12");
  this->runTicks(3);
  // A new change starts the count again without restarting the timer.
  QTest::keyClick(this->spin->spinBox(), Qt::Key_3);
  EXPECT_TRUE(this->recorder.log.isEmpty());
  ASSERT_TRUE(GuiTest::waitFor([&] { return !this->recorder.log.isEmpty(); }));
  EXPECT_EQ(this->recorder.log, QStringList{"value 123"});
  EXPECT_EQ(this->recorder.ticksAtValueChanged, QList<int>{3 + 8});
  // The timer is gone: no further ticks reach the wrapper.
  const int ticks = this->recorder.ticks;
  QTest::qWait(200);
  EXPECT_EQ(this->recorder.ticks, ticks);
  // Ending the edit on the value already sent only finalises it.
  QTest::keyClick(this->spin->spinBox(), Qt::Key_Return);
  EXPECT_EQ(this->recorder.log, (QStringList{"value 123", "final 123"}));
}

TYPED_TEST(SpinBoxTest, EnterBeforeThePauseSendsTheValueThenTheFinalValueOnce)
{
  this->focusBox();
  this->typeReplacing("123");
  QTest::keyClick(this->spin->spinBox(), Qt::Key_Return);
  EXPECT_EQ(this->recorder.log, (QStringList{"value 123", "final 123"}));
  QTest::keyClick(this->spin->spinBox(), Qt::Key_Return);
  QTest::qWait(400);
  EXPECT_EQ(this->recorder.log, (QStringList{"value 123", "final 123"}));
}

TYPED_TEST(SpinBoxTest, FiveArrowClicksGiveOneChangeAndNoFinalValue)
{
  auto* box = this->spin->spinBox();
  const QPoint up = subControlCentre(box, QStyle::SC_SpinBoxUp);
  for (int i = 0; i < 5; ++i)
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, up);
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->value(), 105);
  EXPECT_TRUE(this->recorder.log.isEmpty());
  ASSERT_TRUE(GuiTest::waitFor([&] { return !this->recorder.log.isEmpty(); }));
  EXPECT_EQ(this->recorder.ticksAtValueChanged, QList<int>{8});
  QTest::qWait(200);
  EXPECT_EQ(this->recorder.log, QStringList{"value 105"});
}

TYPED_TEST(SpinBoxTest, LeavingTheBoxEndsTheEditAndLaterChangesGoOutAtOnce)
{
  this->focusBox();
  this->typeReplacing("4");
  EXPECT_TRUE(this->recorder.log.isEmpty());
  // Focus leaves (editing finished ends the deferral), then another widget
  // sets the box: that goes out at once.
  this->other->setFocus();
  EXPECT_EQ(this->recorder.log, (QStringList{"value 4", "final 4"}));
  this->spin->spinBox()->setValue(6);
  EXPECT_EQ(this->recorder.log, (QStringList{"value 4", "final 4", "value 6"}));
}

TYPED_TEST(SpinBoxTest, ValueSetByCodeIsNotReportedAgain)
{
  this->spin->setValue(5);
  EXPECT_TRUE(this->recorder.log.isEmpty());
  this->focusBox();
  QTest::keyClick(this->spin->spinBox(), Qt::Key_Return);
  this->other->setFocus();
  EXPECT_TRUE(this->recorder.log.isEmpty());
  // Writing the "value" property is the same slot.
  this->spin->setProperty("value", 9);
  EXPECT_EQ(this->spin->spinBox()->value(), 9);
  EXPECT_TRUE(this->recorder.log.isEmpty());
}

TYPED_TEST(SpinBoxTest, ClampedValueIsReportedAndFinalisedLater)
{
  this->spin->spinBox()->setMaximum(150);
  this->recorder.log.clear();
  this->spin->setValue(200);
  EXPECT_EQ(this->spin->spinBox()->value(), 150);
  EXPECT_EQ(this->recorder.log, QStringList{"value 150"});
  // Ending the edit by leaving the box finalises the clamped value.
  this->focusBox();
  this->other->setFocus();
  EXPECT_EQ(this->recorder.log, (QStringList{"value 150", "final 150"}));
}

TYPED_TEST(SpinBoxTest, ClampedValueWithBlockedSignalsStaysQuiet)
{
  this->spin->spinBox()->setMaximum(150);
  this->recorder.log.clear();
  this->spin->blockSignals(true);
  this->spin->setValue(200);
  this->spin->blockSignals(false);
  EXPECT_EQ(this->spin->spinBox()->value(), 150);
  EXPECT_TRUE(this->recorder.log.isEmpty());
}

TYPED_TEST(SpinBoxTest, ClickIntoTheTextSelectsItAll)
{
  auto* edit = this->spin->spinBox()->template findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
  EXPECT_TRUE(this->spin->spinBox()->hasFocus());
  ASSERT_TRUE(GuiTest::waitFor([&] { return edit->hasSelectedText(); }, 2000));
  EXPECT_EQ(edit->selectedText(), edit->text());
}

TYPED_TEST(SpinBoxTest, PopupModeTurnsTheDownArrowIntoARequest)
{
  auto* box = this->spin->spinBox();
  QSignalSpy popups(this->spin, &TypeParam::showPopup);
  const QPoint down = subControlCentre(box, QStyle::SC_SpinBoxDown);
  const QPoint up = subControlCentre(box, QStyle::SC_SpinBoxUp);

  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, down);
  EXPECT_EQ(box->value(), 99);
  EXPECT_EQ(popups.count(), 0);

  this->spin->setPopupMode(true);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, down);
  EXPECT_EQ(box->value(), 99);
  EXPECT_EQ(popups.count(), 1);
  QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, up);
  EXPECT_EQ(popups.count(), 1);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, up);
  EXPECT_EQ(box->value(), 100);
}

TYPED_TEST(SpinBoxTest, DeletedWhileDeferringLeavesNoTimerBehind)
{
  this->focusBox();
  this->typeReplacing("77");
  delete this->spin;
  QTest::qWait(300);
  EXPECT_TRUE(this->recorder.log.isEmpty());
}

class SpinBoxSurfaceTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }

  static QStringList ownProperties(const QMetaObject* mo)
  {
    QStringList names;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
      names << QString::fromLatin1(mo->property(i).name());
    return names;
  }
};

TEST_F(SpinBoxSurfaceTest, ClassNamesAndPropertiesAreThoseCallersLookFor)
{
  OrbelSpinBox i;
  OrbelSpinBoxDbl d;
  EXPECT_STREQ(i.metaObject()->className(), "OrbelSpinBox");
  EXPECT_STREQ(d.metaObject()->className(), "OrbelSpinBoxDbl");
  EXPECT_STREQ(i.metaObject()->superClass()->className(), "QWidget");
  EXPECT_EQ(ownProperties(i.metaObject()),
            (QStringList{"suffix", "prefix", "cleanText", "minimum", "maximum", "singleStep", "value",
                         "displayIntegerBase", "buttonSymbols", "alignment"}));
  EXPECT_EQ(ownProperties(d.metaObject()),
            (QStringList{"prefix", "suffix", "cleanText", "decimals", "minimum", "maximum", "singleStep",
                         "value", "buttonSymbols"}));
  for (const char* sig : {"valueChanged(int)", "finalizedValue(int)", "showPopup()"})
    EXPECT_GE(i.metaObject()->indexOfSignal(sig), 0) << sig;
  for (const char* sig : {"valueChanged(double)", "finalizedValue(double)", "showPopup()"})
    EXPECT_GE(d.metaObject()->indexOfSignal(sig), 0) << sig;
  EXPECT_GE(i.metaObject()->indexOfSlot("setValue(int)"), 0);
  EXPECT_GE(d.metaObject()->indexOfSlot("setValue(double)"), 0);
}

TEST_F(SpinBoxSurfaceTest, PropertiesReachTheInnerBox)
{
  OrbelSpinBoxDbl d;
  d.setProperty("decimals", 3);
  d.setProperty("minimum", -2.0);
  d.setProperty("maximum", 2.0);
  d.setProperty("suffix", QStringLiteral(" px"));
  d.setProperty("value", 1.25);
  EXPECT_EQ(d.spinBox()->decimals(), 3);
  EXPECT_EQ(d.spinBox()->minimum(), -2.0);
  EXPECT_EQ(d.spinBox()->value(), 1.25);
  EXPECT_EQ(d.property("cleanText").toString(), QStringLiteral("1.250"));
  EXPECT_EQ(d.spinBox()->text(), QStringLiteral("1.250 px"));

  OrbelSpinBox i;
  i.setProperty("displayIntegerBase", 16);
  i.setProperty("maximum", 300);
  i.setProperty("value", 255);
  i.setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight)));
  EXPECT_EQ(i.spinBox()->text(), QStringLiteral("ff"));
  EXPECT_EQ(i.spinBox()->alignment(), Qt::Alignment(Qt::AlignRight));
}

TEST_F(SpinBoxSurfaceTest, WrapperTakesTheInnerBoxSizeFocusAndGeometry)
{
  OrbelSpinBox w;
  EXPECT_EQ(w.sizePolicy(), w.spinBox()->sizePolicy());
  EXPECT_EQ(w.focusPolicy(), Qt::WheelFocus);
  EXPECT_EQ(w.focusProxy(), w.spinBox());
  EXPECT_EQ(w.sizeHint(), w.spinBox()->sizeHint());
  EXPECT_EQ(w.minimumSizeHint(), w.spinBox()->minimumSizeHint());
  w.resize(123, 45);
  w.show();
  EXPECT_EQ(w.spinBox()->geometry(), QRect(0, 0, 123, 45));
}

} // namespace

}  // namespace file_OrbelSpinBoxTest
