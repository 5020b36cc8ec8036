// The colour swatch: empty at first, setColor and the alpha-only change,
// clearing by right button inside and outside, the click modes and the
// dialog they open, the swallowed context menu, colour drops and the
// dialog's "nothing chosen" answer.

#include "ColorExchangeValues.h"
#include "GuiTestSupport.h"
#include "ScreenProfileOverride.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ColorWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "gui/DefaultColorDialog.h"

#include <vector>

namespace file_ColorWidgetTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::ColorWidget;

namespace {

// Stands in for the colour dialog: counts the calls and answers through the
// parent's slot by signature, as the real dialog does.
struct DialogStandIn
{
  static inline int calls = 0;
  static inline ColorExchange answer{Orbel::DataStorage::ColorModelRGB};
  static void run(const ColorExchange&, QWidget* parent, const QString&)
  {
    ++calls;
    QMetaObject::invokeMethod(parent, "onColorSelected", Q_ARG(Orbel::DataStorage::ColorExchange, answer));
  }
};

class ColorWidgetTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
  void SetUp() override
  {
    DialogStandIn::calls = 0;
    DialogStandIn::answer = GuiTest::rgbExchange(0, 0, 1);
    ColorWidget::dialogFunction() = &DialogStandIn::run;
    widget.resize(20, 20);
    widget.setId(7);
    record(widget);
  }
  void TearDown() override { ColorWidget::dialogFunction() = &ColorWidget::runDefaultDialog; }

  void record(ColorWidget& w)
  {
    QObject::connect(&w, &ColorWidget::colorSelected, [this](const ColorExchange&) { log.push_back("selected"); });
    QObject::connect(&w, &ColorWidget::colorChanged, [this](const ColorExchange&) { log.push_back("changed"); });
    QObject::connect(&w, &ColorWidget::colorDropped, [this] { log.push_back("dropped"); });
    QObject::connect(&w, &ColorWidget::changed, [this](int id) { log.push_back("id" + std::to_string(id)); });
  }
  // Runs the zero-time timers that open the dialog.
  static void settle() { QCoreApplication::processEvents(); }

  ColorWidget widget;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ColorWidgetTest, NewSwatchIsEmptyAndAnswersTransparent)
{
  EXPECT_TRUE(widget.isEmpty());
  ColorExchange out = GuiTest::rgbExchange(1, 1, 1);
  EXPECT_TRUE(static_cast<Orbel::GUI::IColorExchanger&>(widget).GetColor(0, 0, out));
  EXPECT_TRUE(out.isEqual(ColorExchange(QColor(Qt::transparent)), false));
  EXPECT_EQ(qobject_cast<Orbel::GUI::IColorExchanger*>(&widget), &widget);
}

TEST_F(ColorWidgetTest, SetColorFillsOnceAndIgnoresAlphaOnlyChanges)
{
  widget.setColor(GuiTest::rgbExchange(1, 0, 0));
  EXPECT_EQ(log, (Log{"changed", "id7"}));
  EXPECT_EQ(widget.displayColor(), QColor(255, 0, 0));
  log.clear();
  widget.setColor(GuiTest::rgbExchange(1, 0, 0));
  widget.setColor(GuiTest::rgbExchange(1, 0, 0, 0.5f));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(widget.color().values[3], 1.0f);
  // An empty swatch takes even the colour it already holds.
  widget.clear();
  log.clear();
  widget.setColor(GuiTest::rgbExchange(1, 0, 0));
  EXPECT_EQ(log, (Log{"changed", "id7"}));
}

TEST_F(ColorWidgetTest, ShownColourIsConvertedForTheScreenValueIsNot)
{
  GuiTest::ScreenProfileOverride linear;
  widget.setColor(GuiTest::rgbExchange(0.5f, 0.5f, 0.5f));
  EXPECT_LT(widget.displayColor().red(), 100) << "sRGB 128 is dark in linear light";
  EXPECT_EQ(widget.displayColor().alpha(), 255);
  EXPECT_EQ(widget.color().values[0], 0.5f);
}

TEST_F(ColorWidgetTest, RightReleaseClearsOnlyInside)
{
  widget.setColor(GuiTest::rgbExchange(0, 1, 0));
  log.clear();
  QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(25, 5));
  EXPECT_FALSE(widget.isEmpty());
  QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(19, 19));
  EXPECT_TRUE(widget.isEmpty());
  EXPECT_EQ(log, (Log{"dropped", "id7"}));
  ColorExchange out;
  widget.GetColor(0, 0, out);
  EXPECT_TRUE(out.isEqual(GuiTest::rgbExchange(0, 1, 0), false)) << "clearing keeps the colour value";

  log.clear();
  widget.setColor(GuiTest::rgbExchange(0, 1, 0));
  widget.setClearable(false);
  log.clear();
  QTest::mouseClick(&widget, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(widget.isEmpty());
  EXPECT_TRUE(log.empty());
}

TEST_F(ColorWidgetTest, ClickModesDecideWhatTheLeftButtonDoes)
{
  struct Row
  {
    int mode;
    bool pressSelects;
    bool releaseOpens;
    bool doubleClickOpens;
  };
  const Row rows[] = {{0, false, true, false}, {1, true, false, true}, {2, true, false, false}};
  for (const Row& row : rows) {
    ColorWidget w;
    w.resize(20, 20);
    w.setColor(GuiTest::rgbExchange(1, 1, 0));
    w.setClickMode(row.mode);
    int selected = 0;
    QObject::connect(&w, &ColorWidget::colorSelected, [&](const ColorExchange&) { ++selected; });
    DialogStandIn::calls = 0;
    DialogStandIn::answer = ColorExchange(QColor(Qt::transparent));
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(selected, row.pressSelects ? 1 : 0) << row.mode;
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(DialogStandIn::calls, 0) << "never inside the mouse handler";
    settle();
    EXPECT_EQ(DialogStandIn::calls, row.releaseOpens ? 1 : 0) << row.mode;
    DialogStandIn::calls = 0;
    QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(DialogStandIn::calls, row.doubleClickOpens ? 1 : 0) << row.mode;
  }
}

TEST_F(ColorWidgetTest, DialogAnswerSetsTheColourAndTransparentIsIgnored)
{
  widget.setClickMode(0);
  widget.setColor(GuiTest::rgbExchange(1, 0, 0));
  log.clear();
  DialogStandIn::answer = ColorExchange(QColor(Qt::transparent));
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  settle();
  EXPECT_EQ(DialogStandIn::calls, 1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(widget.color().isEqual(GuiTest::rgbExchange(1, 0, 0), false));

  DialogStandIn::answer = GuiTest::rgbExchange(0, 0, 1);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  settle();
  EXPECT_EQ(log, (Log{"selected", "changed", "id7"}));
  EXPECT_TRUE(widget.color().isEqual(GuiTest::rgbExchange(0, 0, 1), false));
}

TEST_F(ColorWidgetTest, RealDialogAnswersThroughTheSlot)
{
  ColorWidget::dialogFunction() = &ColorWidget::runDefaultDialog;
  widget.setClickMode(0);
  QString title;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<Orbel::GUI::DefaultColorDialog*>(QApplication::activeModalWidget())) {
      title = dialog->windowTitle();
      dialog->setCurrentColor(QColor(0, 255, 0));
      dialog->accept();
    }
  });
  timer.start();
  QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5));
  GuiTest::waitFor([&] { return !title.isEmpty(); });
  timer.stop();
  EXPECT_EQ(title, QStringLiteral("Select Color"));
  EXPECT_TRUE(widget.color().isEqual(GuiTest::rgbExchange(0, 1, 0), false));
  EXPECT_EQ(log, (Log{"selected", "changed", "id7"}));
}

TEST_F(ColorWidgetTest, ContextMenuIsSwallowedOnlyWhenClearable)
{
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5));
  EXPECT_TRUE(QApplication::sendEvent(&widget, &menu));
  widget.setClearable(false);
  QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5));
  QApplication::sendEvent(&widget, &again);
  EXPECT_FALSE(again.isAccepted()) << "handed on as any widget does";
}

TEST_F(ColorWidgetTest, DropsTakeOnlyColourObjects)
{
  const QString format = QString::fromLatin1(ColorWidget::kMimeType);
  const auto drop = [&](QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &dropped);
    return std::make_pair(enter.isAccepted(), dropped.isAccepted());
  };

  QMimeData plain;
  plain.setText(QStringLiteral("red"));
  EXPECT_FALSE(drop(plain).first);

  QMimeData impostor;
  impostor.setData(format, QByteArray("#ff0000"));
  const auto impostorResult = drop(impostor);
  EXPECT_TRUE(impostorResult.first);
  EXPECT_FALSE(impostorResult.second);
  EXPECT_TRUE(widget.isEmpty());

  Orbel::DataStorage::DragAndDropColorExchange colour(GuiTest::rgbExchange(0, 0.5f, 1));
  colour.setData(format, QByteArray());
  const auto colourResult = drop(colour);
  EXPECT_TRUE(colourResult.first);
  EXPECT_TRUE(colourResult.second);
  EXPECT_TRUE(widget.color().isEqual(GuiTest::rgbExchange(0, 0.5f, 1), false));
  EXPECT_EQ(log, (Log{"changed", "id7"}));
}

} // namespace

}  // namespace file_ColorWidgetTest
