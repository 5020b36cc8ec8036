// Tool option bindings: ranges pushed into and values written to and read
// from every widget class, signals blocked while writing, the entry and
// table look-ups and the empty fallback entry.

#include "filters/halvane/window/ToolTable.h"
#include "gui/OrbelParam.h"
#include "gui/OrbelSpinBox.h"
#include "gui/PowerParam.h"
#include "gui/SkinnedSlider.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>

namespace file_ToolTableTest {

using Orbel::Document::Filters::ToolEntry;
using Orbel::Document::Filters::ToolOption;
using Orbel::Document::Filters::ToolTable;

namespace {

void ensureApplication()
{
  if (QCoreApplication::instance())
    return;
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv); // lives to the end of the process
}

// One widget class: how the test makes it, changes it as a user would, and
// reads what it shows.
struct WidgetRow
{
  const char* name;
  std::function<QWidget*()> make;
  // The option as the filter would build it; value is what gets written.
  std::function<ToolOption()> option;
  // What the widget shows after ApplyRange and WriteWidget.
  std::function<QVariant(QWidget*)> shown;
  QVariant expectedShown;
  // A user edit, then the value ReadWidget must take.
  std::function<void(QWidget*)> edit;
  QVariant expectedRead;
};

void PrintTo(const WidgetRow& row, std::ostream* os)
{
  *os << row.name;
}

ToolOption withValue(ToolOption option, const QVariant& value)
{
  option.value = value;
  return option;
}

ToolOption real(ToolOption option, double minimum, double maximum, int decimals, const QVariant& value)
{
  option.realMinimum = minimum;
  option.realMaximum = maximum;
  option.decimals = decimals;
  option.value = value;
  return option;
}

QComboBox* combo()
{
  auto* box = new QComboBox;
  // Item data unlike the indexes: the binding uses the index.
  box->addItem("a", 7);
  box->addItem("b", 0);
  box->addItem("c", 1);
  box->addItem("d", 2);
  return box;
}

const WidgetRow kWidgetRows[] = {
    {"OrbelParam", [] { return new OrbelParam; }, [] { return withValue(ToolOption(1, 10, 1, 500), 250); },
     [](QWidget* w) {
       auto* p = static_cast<OrbelParam*>(w);
       return QVariant(QString("%1 %2..%3").arg(p->value()).arg(p->slider()->minimum()).arg(p->slider()->maximum()));
     },
     QString("250 1..500"), [](QWidget* w) { static_cast<OrbelParam*>(w)->slider()->setValue(77); }, 77},
    {"OrbelParamDouble", [] { return new OrbelParamDouble; },
     [] { return real(ToolOption(2, 0.5, 0, 100), 0.0, 10.0, 1, 2.5); },
     [](QWidget* w) {
       auto* p = static_cast<OrbelParamDouble*>(w);
       return QVariant(QString("%1 %2 %3 %4").arg(p->sliderValue()).arg(p->doubleValue()).arg(p->spinBox()->value())
                           .arg(p->spinBox()->decimals()));
     },
     QString("25 2.5 2.5 1"), [](QWidget* w) { static_cast<OrbelParamDouble*>(w)->slider()->setValue(40); }, 4.0},
    {"OrbelSpinBox", [] { return new OrbelSpinBox; }, [] { return withValue(ToolOption(3, 1, -50, 50), -20); },
     [](QWidget* w) {
       QSpinBox* b = static_cast<OrbelSpinBox*>(w)->spinBox();
       return QVariant(QString("%1 %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum()));
     },
     QString("-20 -50..50"), [](QWidget* w) { static_cast<OrbelSpinBox*>(w)->spinBox()->setValue(33); }, 33},
    {"OrbelSpinBoxDbl", [] { return new OrbelSpinBoxDbl; },
     [] { return real(ToolOption(4, 1.0, 0, 0), 0.5, 4.0, 3, 1.25); },
     [](QWidget* w) {
       QDoubleSpinBox* b = static_cast<OrbelSpinBoxDbl*>(w)->spinBox();
       return QVariant(QString("%1 %2..%3 %4").arg(b->value()).arg(b->minimum()).arg(b->maximum()).arg(b->decimals()));
     },
     QString("1.25 0.5..4 3"), [](QWidget* w) { static_cast<OrbelSpinBoxDbl*>(w)->spinBox()->setValue(3.125); },
     3.125},
    {"CheckBox", [] { return new QCheckBox; }, [] { return withValue(ToolOption(5, false, 0, 1), true); },
     [](QWidget* w) { return QVariant(static_cast<QCheckBox*>(w)->isChecked()); }, true,
     [](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(false); }, false},
    {"ComboBoxByIndexNotData", [] { return combo(); }, [] { return withValue(ToolOption(6, 0, 0, 3), 2); },
     [](QWidget* w) { return QVariant(static_cast<QComboBox*>(w)->currentText()); }, QString("c"),
     [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(3); }, 3},
    {"ColourButton", [] { return new colorButton; },
     [] { return withValue(ToolOption(7, QColor(Qt::white), 0, 0), QColor(10, 20, 30)); },
     [](QWidget* w) { return QVariant(static_cast<colorButton*>(w)->color()); }, QColor(10, 20, 30),
     [](QWidget* w) { static_cast<colorButton*>(w)->setColor(QColor(1, 2, 3)); }, QColor(1, 2, 3)},
    {"ColourButtonFromText", [] { return new colorButton; },
     [] { return withValue(ToolOption(7, QColor(Qt::white), 0, 0), QString("#102030")); },
     [](QWidget* w) { return QVariant(static_cast<colorButton*>(w)->color()); }, QColor(0x10, 0x20, 0x30),
     [](QWidget*) {}, QColor(0x10, 0x20, 0x30)},
    {"ColourButtonFromNoColour", [] { return new colorButton; },
     [] { return withValue(ToolOption(7, QColor(Qt::white), 0, 0), 5); },
     [](QWidget* w) { return QVariant(static_cast<colorButton*>(w)->color().isValid()); }, false, [](QWidget*) {},
     QColor()},
    {"PowerParam", [] { return new PowerParam; }, [] { return withValue(ToolOption(8, 10, 1, 1000, 100), 300); },
     [](QWidget* w) {
       auto* p = static_cast<PowerParam*>(w);
       return QVariant(QString("%1 %2 %3").arg(p->value()).arg(p->slider()->value()).arg(p->slider()->maximum()));
     },
     QString("300 1611 1980"), [](QWidget* w) { static_cast<PowerParam*>(w)->slider()->setValue(1700); }, 371},
};

class ToolBindings : public testing::Test
{
protected:
  static void SetUpTestSuite() { ensureApplication(); }
};

class EveryWidgetClass : public ToolBindings, public testing::WithParamInterface<WidgetRow>
{
};

TEST_P(EveryWidgetClass, PushesRangeAndValueAndReadsBack)
{
  const WidgetRow& row = GetParam();
  std::unique_ptr<QWidget> widget(row.make());
  ToolOption option = row.option();
  option.widget = widget.get();

  // Every signal its class adds to QWidget's: none may leave while writing.
  int notices = 0;
  const QMetaObject* meta = widget->metaObject();
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    if (meta->method(i).methodType() == QMetaMethod::Signal)
      spies.push_back(std::make_unique<QSignalSpy>(widget.get(), meta->method(i)));

  // A range that clamps the shown value may report it; the write may not.
  option.ApplyRange();
  for (const auto& spy : spies)
    spy->clear();
  option.WriteWidget();
  for (const auto& spy : spies)
    notices += spy->count();
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(widget->signalsBlocked());
  EXPECT_EQ(row.shown(widget.get()), row.expectedShown);

  row.edit(widget.get());
  option.ReadWidget();
  if (row.expectedRead.userType() == QMetaType::Double)
    EXPECT_DOUBLE_EQ(option.value.toDouble(), row.expectedRead.toDouble());
  else
    EXPECT_EQ(option.value, row.expectedRead);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryWidgetClass, testing::ValuesIn(kWidgetRows),
                         [](const testing::TestParamInfo<WidgetRow>& info) { return info.param.name; });

TEST_F(ToolBindings, WritingUnblocksEvenAWidgetThatWasBlocked)
{
  OrbelParam param;
  param.setRange(0, 100);
  QSignalSpy live(&param, &OrbelParam::sliderChanged);
  ToolOption option(1, 0, 0, 100);
  option.widget = &param;
  option.value = 60;
  param.blockSignals(true);
  option.WriteWidget();
  EXPECT_FALSE(param.signalsBlocked());
  EXPECT_EQ(param.value(), 60);
  EXPECT_EQ(live.count(), 0);
}

TEST_F(ToolBindings, OtherWidgetsAndLostSpinBoxesKeepTheStoredValue)
{
  QLabel label("x");
  ToolOption option(1, 5, 0, 10);
  option.widget = &label;
  option.value = 8;
  option.ApplyRange();
  option.WriteWidget();
  option.ReadWidget();
  EXPECT_EQ(option.value, 8);

  OrbelSpinBox spin;
  delete spin.spinBox();
  option.widget = &spin;
  option.ApplyRange();
  option.WriteWidget();
  option.ReadWidget();
  EXPECT_EQ(option.value, 8);

  // A widget destroyed after binding reads as none.
  {
    OrbelParam gone;
    option.widget = &gone;
  }
  option.ReadWidget();
  option.WriteWidget();
  EXPECT_EQ(option.value, 8);
}

TEST_F(ToolBindings, ConstructorsCopyingAndTheEntrysOperations)
{
  const ToolOption linear(3, 40, 1, 100);
  EXPECT_EQ(linear.pivot, 1);
  EXPECT_EQ(linear.value, 40);
  EXPECT_EQ(linear.realMinimum, 0.0);
  EXPECT_EQ(linear.realMaximum, 1.0);
  EXPECT_EQ(linear.decimals, 2);
  const ToolOption power(4, 50, 1, 1000, 100);
  EXPECT_EQ(power.pivot, 100);

  QCheckBox a, b, c;
  ToolEntry entry;
  entry.options = {linear, power, ToolOption(3, true, 0, 1)};
  entry.options[0].widget = &a;
  entry.options[1].widget = &b;
  entry.options[1].companion = &c;
  entry.options[2].widget = &c;
  EXPECT_EQ(entry.FindOption(3), 0);
  EXPECT_EQ(entry.FindOption(4), 1);
  EXPECT_EQ(entry.FindOption(9), -1);
  EXPECT_EQ(entry.FindOptionByWidget(&c), 1); // the first, as a companion
  EXPECT_EQ(entry.FindOptionByWidget(&a), 0);
  EXPECT_EQ(entry.FindOptionByWidget(nullptr), -1);

  const ToolEntry copy = entry;
  EXPECT_EQ(copy.options[1].companion, &c);
  entry.options[0].value = 99;
  entry.ResetOptions();
  EXPECT_EQ(entry.options[0].value, 40);
  EXPECT_FALSE(a.isChecked()); // widgets untouched
}

TEST_F(ToolBindings, TableLooksUpByIdActionAndCheckedAction)
{
  QAction lights(nullptr), dust(nullptr), hand(nullptr);
  for (QAction* action : {&lights, &dust, &hand})
    action->setCheckable(true);
  ToolTable table;
  const std::pair<int, QAction*> rows[] = {{1, &lights}, {9, nullptr}, {2, &dust}, {7, &hand}};
  for (auto [id, action] : rows) {
    ToolEntry entry;
    entry.toolId = id;
    entry.action = action;
    table.entries.push_back(entry);
  }
  table.entries[0].options.push_back(ToolOption(1, 1, 0, 1));

  EXPECT_EQ(table.Count(), 4);
  EXPECT_EQ(table.IndexOfId(2), 2);
  EXPECT_EQ(table.IndexOfId(3), -1);
  EXPECT_EQ(table.IndexOfAction(&hand), 3);
  EXPECT_EQ(table.IndexOfAction(nullptr), -1);
  EXPECT_EQ(table.Current(), nullptr);
  dust.setChecked(true);
  EXPECT_EQ(table.Current(), &table.entries[2]);

  for (int index : {-1, 4}) {
    ToolEntry& fallback = table.At(index);
    EXPECT_TRUE(fallback.options.empty()) << index;
    EXPECT_EQ(fallback.tool, nullptr);
    fallback.options.push_back(ToolOption(1, 1, 0, 1)); // a careless caller
  }
  EXPECT_TRUE(table.At(4).options.empty());
  const ToolTable& constTable = table;
  EXPECT_TRUE(constTable.At(-1).options.empty());
  EXPECT_EQ(&table.At(0), &table.entries[0]);
}

} // namespace

}  // namespace file_ToolTableTest
