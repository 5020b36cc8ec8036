// The tool context panel: which tools have one, mirrors passing changes to
// the tool options panel, Escape putting the opening values back while
// Return keeps them, the reset, the dust-type rows, the mask options and the
// placement at the pointer.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "dataview/ImageWindow.h"
#include "dataview/PenTool.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace file_ContextPanelTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;

namespace {

class ContextHalvane : public HalvaneTest::PanelHalvane
{
public:
  void setUpToolPanels(QWidget* holder)
  {
    setUpPanels(holder);
    SetUpToolOptions();
    SetUpStarDustOptions();
  }
  void choose(int toolId)
  {
    QAction* action = GetAction(toolId);
    action->setChecked(true);
    OnToolPaletteTriggered(action);
  }
};

class ContextPanel : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
  void SetUp() override
  {
    filter->setUpToolPanels(&holder);
    WorkSpaceFilter::AttachToView(filter, &window);
  }
  void TearDown() override
  {
    if (filter->ContextPanel())
      filter->AcceptContextUI(true);
    HalvaneTest::settle();
    WorkSpaceFilter::AttachToView(nullptr, &window);
  }
  Ui::HalvaneUIClass& f() { return filter->form(); }
  template<class T>
  T* mirror(const char* name)
  {
    QWidget* popup = filter->ContextPanel();
    return popup ? popup->findChild<T*>(QLatin1String(name)) : nullptr;
  }
  void press(int key)
  {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(filter->ContextPanel(), &event);
    HalvaneTest::settle();
  }

  DataView::ImageWindow window;
  ContextHalvane* filter = new ContextHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
};

TEST_F(ContextPanel, OnlyToolsWithOptionsHaveOne)
{
  for (int id : {Halvane::kLightsTool, Halvane::kHandTool, Halvane::kZoomTool}) {
    filter->choose(id);
    EXPECT_EQ(filter->MakeContextUI(), nullptr) << id;
  }
  filter->choose(Halvane::kEraserTool);
  QWidget* popup = filter->MakeContextUI();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(filter->MakeContextUI(), popup); // the open one again
  EXPECT_NE(mirror<OrbelParam>("toolsPenHard"), nullptr);
  EXPECT_EQ(mirror<QComboBox>("dustType"), nullptr);
}

TEST_F(ContextPanel, EscapePutsBackTheOpeningValuesAndReturnKeepsTheChanges)
{
  filter->choose(Halvane::kEraserTool);
  const int opening = f().toolsPenSize->value();
  ASSERT_NE(filter->MakeContextUI(), nullptr);
  PowerParam* size = mirror<PowerParam>("toolsPenSize");
  ASSERT_NE(size, nullptr);
  size->setValue(opening + 150);
  EXPECT_EQ(f().toolsPenSize->value(), opening + 150); // passed on at once
  press(Qt::Key_Escape);
  EXPECT_EQ(f().toolsPenSize->value(), opening);
  EXPECT_EQ(filter->ContextPanel(), nullptr);

  ASSERT_NE(filter->MakeContextUI(), nullptr);
  mirror<OrbelParam>("toolsPenHard")->setIntValue(12);
  press(Qt::Key_Return);
  EXPECT_EQ(f().toolsPenHard->value(), 12);
  EXPECT_EQ(filter->ContextPanel(), nullptr);
  // A late acceptance without a panel changes nothing.
  filter->AcceptContextUI(false);
  EXPECT_EQ(f().toolsPenHard->value(), 12);
}

TEST_F(ContextPanel, TheResetRestoresTheStarDustButNotItsLayer)
{
  filter->choose(Halvane::kStarDustTool);
  filter->effect().dustOpacity = 0.5;
  ASSERT_NE(filter->MakeContextUI(), nullptr);
  mirror<OrbelParam>("dustBaseSize")->setIntValue(60);
  EXPECT_EQ(f().dustBaseSize->value(), 60);
  mirror<QPushButton>("toolReset")->click();
  EXPECT_EQ(f().dustBaseSize->value(), 20);
  EXPECT_EQ(mirror<OrbelParam>("dustBaseSize")->value(), 20);
  EXPECT_EQ(filter->StarDustSettings().BaseSize, 20);
  EXPECT_EQ(filter->CurrentEffect().dustOpacity, 0.5);
}

TEST_F(ContextPanel, TheDustTypeShowsItsRows)
{
  filter->choose(Halvane::kStarDustTool);
  ASSERT_NE(filter->MakeContextUI(), nullptr);
  QComboBox* type = mirror<QComboBox>("dustType");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(mirror<OrbelParam>("dustHCreamy")->isHidden());

  type->setCurrentIndex(4);
  EXPECT_EQ(f().dustType->currentIndex(), 4);
  EXPECT_FALSE(mirror<OrbelParam>("dustCurves")->isHidden());
  type->setCurrentIndex(1);
  EXPECT_FALSE(mirror<QComboBox>("dustRing")->parentWidget()->isHidden());
  EXPECT_FALSE(mirror<OrbelParam>("dustHCreamy")->isHidden());
  EXPECT_FALSE(mirror<OrbelParam>("dustCnLight")->isHidden());
  EXPECT_TRUE(mirror<OrbelParam>("dustPattern")->isHidden());
  EXPECT_TRUE(mirror<OrbelParam>("dustCurves")->isHidden());
}

TEST_F(ContextPanel, MaskOptionsChangeAtOnceAndStayOnCancel)
{
  filter->choose(Halvane::kMaskBrushTool);
  f().opColor->setChecked(true);
  ASSERT_NE(filter->MakeContextUI(), nullptr);
  QRadioButton* chess = mirror<QRadioButton>("opChess");
  ASSERT_NE(chess, nullptr);
  EXPECT_TRUE(mirror<colorButton>("maskColor")->isEnabled());
  chess->setChecked(true);
  EXPECT_TRUE(f().opChess->isChecked());
  EXPECT_FALSE(mirror<colorButton>("maskColor")->isEnabled());
  press(Qt::Key_Escape);
  EXPECT_TRUE(f().opChess->isChecked());
}

TEST_F(ContextPanel, ThePanelOpensAtThePointerInsideTheScreen)
{
  filter->choose(Halvane::kEraserTool);
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect r = screen->availableGeometry();
  QCursor::setPos(r.topLeft() + QPoint(3, 4));
  if (QCursor::pos() != r.topLeft() + QPoint(3, 4))
    GTEST_SKIP() << "the platform does not move the pointer";
  filter->ExecContextUI();
  QWidget* popup = filter->ContextPanel();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->pos(), r.topLeft() + QPoint(3, 4));

  const QSize size = popup->sizeHint().expandedTo(popup->minimumSize());
  QCursor::setPos(QPoint(r.right() - 5, r.top() + 10));
  filter->ExecContextUI();
  EXPECT_EQ(filter->ContextPanel(), popup);
  EXPECT_EQ(popup->pos(), QPoint(r.right() - 1 - size.width(), r.top() + 10));
}

} // namespace

namespace {

TEST(ContextPanelAttached, ThePenOutlineFollowsTheSizeBackOnEscape)
{
  HalvaneTest::ensureApplication();
  DataView::ImageWindow window;
  auto* filter = new ContextHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
  filter->setUpToolPanels(&holder);
  WorkSpace ws{3, true};
  ws.SetImageWindow(&window);
  HalvaneTest::openSmallDocument(ws);
  ws.SetFilter(hold);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 4 && !filter->IsBusy(); }));
  filter->choose(Halvane::kEraserTool);
  ASSERT_EQ(window.Tool(), filter->Pen());
  const int opening = filter->form().toolsPenSize->value();

  QWidget* popup = filter->MakeContextUI();
  ASSERT_NE(popup, nullptr);
  auto* size = popup->findChild<PowerParam*>(QStringLiteral("toolsPenSize"));
  size->setValue(opening + 150);
  emit size->valueChanged(opening + 150); // the edit ends
  EXPECT_EQ(filter->Pen()->BrushSize(), opening + 150);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(popup, &escape);
  HalvaneTest::settle();
  EXPECT_EQ(filter->form().toolsPenSize->value(), opening);
  EXPECT_EQ(filter->Pen()->BrushSize(), opening);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

} // namespace

}  // namespace file_ContextPanelTest
