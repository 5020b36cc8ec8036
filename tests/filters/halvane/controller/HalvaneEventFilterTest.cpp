// The light-effect filter's watch over the application's events once its
// panels exist: colour picks ended by Escape or a press elsewhere, Delete in
// the lists (posted), drags onto the delete buttons, context menus in the
// view.

#include "document/workspace/WorkSpaceFilter.h"

#include "filters/halvane/controller/Halvane.h"

#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/TestApplication.h"
#include "gpu/GPUWidget.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <vector>

namespace file_HalvaneEventFilterTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;

namespace {

class IdleTool : public DataView::AbstractTool
{
public:
  int ViewportMask() override { return 3; }
  void UpdateCursor(int) override {}
};

class WatchingHalvane : public Halvane
{
public:
  int itemDeletes = 0;
  int presetDeletes = 0;
  int contextPanels = 0;

  void buildForm(QWidget* holder)
  {
    ui->setupUi(holder);
    mainPanel = ui->frameBaseUI;
  }
  void armPick(QAbstractButton* button, DataView::AbstractTool* before)
  {
    pickButton = button;
    savedTool = before;
    button->setCursor(Qt::CrossCursor);
    if (button->isCheckable())
      button->setChecked(true);
    if (auto* colour = qobject_cast<colorButton*>(button))
      colour->setAnimated(true);
  }
  bool picking() const { return pickButton; }
  void setLightLineTool(DataView::AbstractTool* tool)
  {
    lightLineTool = tool;
    toolTable.At(toolTable.IndexOfId(kLightsTool)).tool = tool;
  }
  void makeCurrent(int id)
  {
    for (ToolEntry& entry : toolTable.entries)
      entry.action->setChecked(entry.toolId == id);
  }

  void OnBtnItemDelClicked() override { ++itemDeletes; }
  void OnBtnPresetDelClicked() override { ++presetDeletes; }
  void ExecContextUI() override { ++contextPanels; }
};

QKeyEvent key(int code)
{
  return QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier);
}

std::unique_ptr<QMimeData> mime(const char* type)
{
  auto data = std::make_unique<QMimeData>();
  data->setData(QLatin1String(type), QByteArray("x"));
  return data;
}

constexpr char kElementType[] = "application/x-qabstractitemmodeldatalist";
constexpr char kPresetType[] = "application/x-qstandarditemmodeldatalist";

class HalvaneEvents : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
  void SetUp() override
  {
    filter->buildForm(&holder);
    WorkSpaceFilter::AttachToView(filter, &window);
  }
  void TearDown() override { WorkSpaceFilter::AttachToView(nullptr, &window); }

  bool send(QObject* watched, QEvent& event) { return filter->eventFilter(watched, &event); }
  Ui::HalvaneUIClass& ui() { return *filter->Form(); }

  // Tools outlive the window's use of them (the detach takes its tool away).
  IdleTool toolA;
  IdleTool toolB;
  DataView::ImageWindow window;
  WatchingHalvane* filter = new WatchingHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
};

TEST(HalvaneEventsWithoutPanels, NothingIsConsumed)
{
  HalvaneTest::ensureApplication();
  WatchingHalvane filter;
  QWidget other;
  QKeyEvent escape = key(Qt::Key_Escape);
  EXPECT_FALSE(filter.eventFilter(&other, &escape));
  QKeyEvent del = key(Qt::Key_Delete);
  EXPECT_FALSE(filter.eventFilter(&other, &del));
}

TEST_F(HalvaneEvents, DeleteInAListDeletesAfterTheEventIsHandled)
{
  QKeyEvent del = key(Qt::Key_Delete);
  EXPECT_TRUE(send(ui().elementListW, del));
  EXPECT_TRUE(send(ui().treePresets, del));
  EXPECT_EQ(filter->itemDeletes, 0); // posted, not at once
  EXPECT_EQ(filter->presetDeletes, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(filter->itemDeletes, 1);
  EXPECT_EQ(filter->presetDeletes, 1);

  QKeyEvent other = key(Qt::Key_Backspace);
  EXPECT_FALSE(send(ui().elementListW, other));
  EXPECT_FALSE(send(ui().btnListDel, del));
  QCoreApplication::processEvents();
  EXPECT_EQ(filter->itemDeletes, 1);
}

TEST_F(HalvaneEvents, EscapeEndsAPickAndGivesTheViewItsToolBack)
{
  IdleTool& before = toolA;
  IdleTool& during = toolB;
  colorButton* button = ui().itemHeatColor;
  button->setCheckable(true);
  filter->armPick(button, &before);
  window.SetTool(&during);

  QKeyEvent other = key(Qt::Key_A);
  EXPECT_FALSE(send(&holder, other));
  EXPECT_TRUE(filter->picking());
  QKeyEvent del = key(Qt::Key_Delete);
  EXPECT_FALSE(send(ui().elementListW, del)); // a pick runs: no deleting
  QCoreApplication::processEvents();
  EXPECT_EQ(filter->itemDeletes, 0);

  QKeyEvent escape = key(Qt::Key_Escape);
  EXPECT_TRUE(send(&holder, escape));
  EXPECT_FALSE(filter->picking());
  EXPECT_FALSE(button->isChecked());
  EXPECT_FALSE(button->isAnimated());
  EXPECT_FALSE(button->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(window.Tool(), &before);
  // Without a pick Escape passes.
  EXPECT_FALSE(send(&holder, escape));
}

TEST_F(HalvaneEvents, APressOutsideTheViewAndTheColourButtonsEndsThePick)
{
  QPushButton elsewhere;
  struct Row
  {
    const char* name;
    QObject* target;
    bool ends;
  };
  const Row rows[] = {
      {"image window", &window, false},
      {"view widget", window.ViewWidget(), false},
      {"another colour button", ui().globGlowColor, false},
      {"a plain button", &elsewhere, true},
  };
  for (const Row& row : rows) {
    filter->armPick(ui().globHeatColor, nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(send(row.target, press)) << row.name; // the press goes on
    EXPECT_EQ(filter->picking(), !row.ends) << row.name;
    filter->EndColorPick();
  }
}

TEST_F(HalvaneEvents, OnlyADragOfOneOfSeveralElementsDeletesOnTheListButton)
{
  const auto element = mime(kElementType);
  const auto preset = mime(kPresetType);
  const auto enter = [&](QObject* target, const QMimeData* data) {
    QDragEnterEvent event(QPoint(1, 1), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    return send(target, event) && event.isAccepted();
  };
  ui().elementListW->addItem(QStringLiteral("only"));
  EXPECT_FALSE(enter(ui().btnListDel, element.get())); // the last element stays
  ui().elementListW->addItem(QStringLiteral("second"));
  EXPECT_TRUE(enter(ui().btnListDel, element.get()));
  EXPECT_FALSE(enter(ui().btnListDel, preset.get()));
  EXPECT_TRUE(enter(ui().btnPresetDel, preset.get()));
  EXPECT_FALSE(enter(ui().btnPresetDel, element.get()));

  QDropEvent drop(QPointF(1, 1), Qt::MoveAction, element.get(), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(send(ui().btnListDel, drop));
  EXPECT_EQ(filter->itemDeletes, 1); // at once
  EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction);
  QDropEvent presetDrop(QPointF(1, 1), Qt::MoveAction, preset.get(), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(send(ui().btnPresetDel, presetDrop));
  EXPECT_EQ(filter->presetDeletes, 1);
  EXPECT_EQ(presetDrop.dropAction(), Qt::IgnoreAction);
  QDropEvent copyDrop(QPointF(1, 1), Qt::LinkAction, element.get(), Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(send(ui().btnListDel, copyDrop)); // an action the list does not take
  EXPECT_EQ(filter->itemDeletes, 1);
}

// Notes whether a row was painted with the hover look.
class HoverNotingDelegate : public QStyledItemDelegate
{
public:
  mutable std::vector<int> hovered;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    if (option.state & QStyle::State_MouseOver)
      hovered.push_back(index.row());
    QStyledItemDelegate::paint(painter, option, index);
  }
};

TEST_F(HalvaneEvents, LeavingAListDropsItsHoverItem)
{
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui().elementListW),
                                  static_cast<QAbstractItemView*>(ui().treePresets)}) {
    QStandardItemModel rows;
    if (view == ui().treePresets) {
      rows.appendRow(new QStandardItem(QStringLiteral("a")));
      rows.appendRow(new QStandardItem(QStringLiteral("b")));
      ui().treePresets->setModel(&rows);
    } else {
      ui().elementListW->addItems({QStringLiteral("a"), QStringLiteral("b")});
    }
    HoverNotingDelegate delegate;
    view->setItemDelegate(&delegate);
    view->resize(150, 120);
    QWidget* viewport = view->viewport();
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    QHoverEvent move(QEvent::HoverMove, first, first);
    QCoreApplication::sendEvent(viewport, &move);
    viewport->grab();
    EXPECT_EQ(delegate.hovered, std::vector<int>{0});

    // Only the filter sees the leave here: the view must not keep the look.
    QEvent leave(QEvent::Leave);
    EXPECT_FALSE(send(viewport, leave));
    delegate.hovered.clear();
    viewport->grab();
    EXPECT_TRUE(delegate.hovered.empty());
    // Leaving the list itself, not its viewport, changes nothing.
    QCoreApplication::sendEvent(viewport, &move);
    EXPECT_FALSE(send(view, leave));
    delegate.hovered.clear();
    viewport->grab();
    EXPECT_EQ(delegate.hovered, std::vector<int>{0});
    view->setItemDelegate(nullptr);
    if (view == ui().treePresets)
      ui().treePresets->setModel(nullptr);
  }
}

TEST_F(HalvaneEvents, AContextMenuInTheViewOpensTheToolsPanelOrTheResetMenu)
{
  IdleTool& lights = toolA;
  IdleTool& brush = toolB;
  filter->setLightLineTool(&lights);
  QWidget* view = window.ViewWidget();
  const auto menuEvent = [] { return QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(2, 2)); };

  // No active tool: nothing.
  window.SetTool(nullptr);
  QContextMenuEvent none = menuEvent();
  EXPECT_FALSE(send(view, none));

  // The light line tool: the transform reset menu, closed here at once.
  window.SetTool(&lights);
  QSignalSpy shown(filter->TransformResetMenu(), &QMenu::aboutToShow);
  QTimer::singleShot(0, filter->TransformResetMenu(), &QMenu::close);
  QContextMenuEvent reset = menuEvent();
  EXPECT_TRUE(send(view, reset));
  EXPECT_EQ(shown.size(), 1);
  QContextMenuEvent elsewhere = menuEvent();
  EXPECT_FALSE(send(&holder, elsewhere));

  // A brush row with options: its context panel, posted.
  filter->makeCurrent(Halvane::kStarDustTool);
  window.SetTool(&brush);
  QContextMenuEvent options = menuEvent();
  EXPECT_TRUE(send(view, options));
  EXPECT_EQ(filter->contextPanels, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(filter->contextPanels, 1);
  filter->GetAction(Halvane::kStarDustTool)->setEnabled(false);
  QContextMenuEvent disabled = menuEvent();
  EXPECT_FALSE(send(view, disabled));
  EXPECT_EQ(shown.size(), 1);
}

} // namespace

}  // namespace file_HalvaneEventFilterTest
