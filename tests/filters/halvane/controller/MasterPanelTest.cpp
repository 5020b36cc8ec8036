// The master panel's resets, the transform reset menu and the mask display:
// which fields each reset restores, that a reset with nothing to do does not
// recalculate, and how the mask options reach the view.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/FastViewport.h"
#include "gui/OrbelParam.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace file_MasterPanelTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using namespace Orbel::Document::Filters::ns_Halvane;
using HalvaneTest::PanelHalvane;

namespace {

const QColor kWhite(255, 255, 255, 255);
const QColor kOrange(255, 127, 0, 255);

struct Reset1Row
{
  const char* name;
  double bright;
  QColor heat;
  double opacity;
  int mode;
  int resetMode;
  bool changes;
  // After the reset.
  double brightAfter;
  double opacityAfter;
  int modeAfter;
};

class MasterReset1 : public testing::TestWithParam<Reset1Row>
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
};

TEST_P(MasterReset1, RestoresBrightnessColoursAndTheLayerByParts)
{
  const Reset1Row& row = GetParam();
  auto* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
  LightEffect& e = filter->effect();
  e.rootBright = row.bright;
  e.globHeat = row.heat;
  e.layerOpacity = row.opacity;
  e.layerMode = row.mode;
  e.layerResetMode = row.resetMode;
  filter->setUpPanels(&holder);
  filter->form().rootReset_1->click();
  EXPECT_EQ(filter->changes, row.changes ? 1 : 0);
  EXPECT_NEAR(e.rootBright, row.brightAfter, 1e-12);
  EXPECT_EQ(e.globHeat, kWhite);
  EXPECT_EQ(e.globGlow, kOrange);
  EXPECT_NEAR(e.layerOpacity, row.opacityAfter, 1e-12);
  EXPECT_EQ(e.layerMode, row.modeAfter);
  // The panel shows the effect.
  EXPECT_EQ(filter->form().rootBright->value(), qRound(row.brightAfter * 100));
  EXPECT_EQ(filter->form().rootMode->currentData().toInt(), row.modeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MasterReset1,
    testing::Values(Reset1Row{"AllAtDefaults", 1.0, kWhite, 1.0, 7, 7, false, 1.0, 1.0, 7},
                    Reset1Row{"ModePlus", 1.0, kWhite, 1.0, 2, 7, true, 1.0, 1.0, 7},
                    Reset1Row{"HalfOpacityLeavesTheLight", 1.0, kWhite, 0.5, 7, 7, true, 1.0, 1.0, 7},
                    Reset1Row{"BrightnessLeavesTheLayer", 1.5, kWhite, 1.0, 7, 7, true, 1.0, 1.0, 7},
                    Reset1Row{"HeatColourAndMode", 1.0, QColor(1, 2, 3), 1.0, 3, 7, true, 1.0, 1.0, 7},
                    Reset1Row{"BothParts", 1.5, kWhite, 0.5, 2, 7, true, 1.0, 1.0, 7},
                    Reset1Row{"TheResetModeCountsAsDefault", 1.0, kWhite, 1.0, 2, 2, false, 1.0, 1.0, 2}),
    [](const testing::TestParamInfo<Reset1Row>& info) { return info.param.name; });

struct PlacementRow
{
  const char* name;
  int action; // data of the transform reset menu's action; 0 the panel's button
  LightLineParams before;
  bool changes;
  LightLineParams after;
};

// focus x, y; light x, y; angle; scale x, y
constexpr LightLineParams kHome{0.5, 0.5, 0.25, 0.25, 0.0, 1.0, 1.0};
constexpr LightLineParams kMoved{0.6, 0.4, 0.1, 0.9, 30.0, 0.5, 2.0};

class PlacementResets : public testing::TestWithParam<PlacementRow>
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
};

TEST_P(PlacementResets, ResetTheirFieldsAndHandThemToTheTool)
{
  const PlacementRow& row = GetParam();
  auto* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
  LightLineTool tool;
  tool.SetParams(row.before);
  filter->giveLineTool(&tool);
  ApplyLightLineParams(row.before, filter->effect());
  filter->setUpPanels(&holder);
  if (row.action == 0) {
    filter->form().rootReset_2->click();
  } else {
    QAction* chosen = nullptr;
    for (QAction* a : filter->TransformResetMenu()->actions())
      if (!a->isSeparator() && a->data().toInt() == row.action)
        chosen = a;
    if (chosen) {
      chosen->trigger();
    } else {
      QAction other;
      other.setData(row.action);
      ASSERT_TRUE(QMetaObject::invokeMethod(filter, "OnRoomMenuTriggered", Q_ARG(QAction*, &other)));
    }
  }
  EXPECT_EQ(filter->changes, row.changes ? 1 : 0);
  EXPECT_TRUE(LightLineParamsOf(filter->effect()) == row.after);
  EXPECT_TRUE(tool.Params() == row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlacementResets,
    testing::Values(PlacementRow{"ButtonAtHome", 0, kHome, false, kHome},
                    PlacementRow{"Button", 0, kMoved, true, kHome},
                    PlacementRow{"Transform", 1, kMoved, true, kHome},
                    PlacementRow{"Scale", 2, kMoved, true, {0.6, 0.4, 0.1, 0.9, 30.0, 1.0, 1.0}},
                    PlacementRow{"PositionOnlyFocusMoved", 3, {0.7, 0.5, 0.25, 0.25, 0.0, 1.0, 1.0}, true, kHome},
                    PlacementRow{"Position", 3, kMoved, true, {0.5, 0.5, 0.25, 0.25, 30.0, 0.5, 2.0}},
                    PlacementRow{"AspectTakesTheLarger", 4, kMoved, true, {0.6, 0.4, 0.1, 0.9, 30.0, 2.0, 2.0}},
                    PlacementRow{"AspectAlreadyEqual", 4, {0.5, 0.5, 0.25, 0.25, 0.0, 1.5, 1.5}, false,
                                 {0.5, 0.5, 0.25, 0.25, 0.0, 1.5, 1.5}},
                    PlacementRow{"Angle", 5, kMoved, true, {0.6, 0.4, 0.1, 0.9, 0.0, 0.5, 2.0}},
                    PlacementRow{"AngleAtZero", 5, kHome, false, kHome},
                    PlacementRow{"UnknownAction", 6, kMoved, false, kMoved}),
    [](const testing::TestParamInfo<PlacementRow>& info) { return info.param.name; });

TEST(TransformResetMenu, ListsTheResetsInOrder)
{
  HalvaneTest::ensureApplication();
  Halvane filter;
  QStringList texts;
  QList<int> data;
  for (QAction* a : filter.TransformResetMenu()->actions()) {
    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    data << a->data().toInt();
  }
  EXPECT_EQ(texts, (QStringList{"Reset Transform", "-", "Reset Scale", "Reset Position", "Reset Aspect", "Reset Angle"}));
  EXPECT_EQ(data, (QList<int>{1, 0, 2, 3, 4, 5}));
}

class MaskOptions : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }

  void build(bool chess)
  {
    filter->setMaskFields(chess, QColor(0, 0, 255), 0.6, false);
    filter->setUpPanels(&holder);
  }
  Ui::HalvaneUIClass& f() { return filter->form(); }

  PanelHalvane* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
};

TEST_F(MaskOptions, TheControlsShowTheFields)
{
  build(true);
  EXPECT_TRUE(f().opChess->isChecked());
  EXPECT_FALSE(f().opColor->isChecked());
  EXPECT_FALSE(f().maskColor->isEnabled());
  EXPECT_EQ(f().maskColor->color(), QColor(0, 0, 255));
  EXPECT_EQ(f().maskAlpha->value(), 60);
  EXPECT_EQ(f().maskAlpha->spinBox()->minimum(), 10);
  EXPECT_EQ(f().maskAlpha->spinBox()->maximum(), 90);
  EXPECT_NEAR(f().maskAlpha->doubleValue(), 0.6, 1e-6);
}

TEST_F(MaskOptions, ChangingAnOptionShowsTheMaskWithoutRecalculating)
{
  build(false);
  EXPECT_TRUE(f().maskColor->isEnabled());
  QSignalSpy shown(filter, SIGNAL(showMaskChanged(bool)));
  f().maskAlpha->spinBox()->setValue(30);
  f().maskAlpha->ParamBoxEndEditing();
  EXPECT_NEAR(filter->alpha(), 0.3, 1e-6);
  EXPECT_TRUE(filter->IsMaskShown());
  ASSERT_EQ(shown.count(), 1);
  EXPECT_TRUE(shown[0][0].toBool());

  // A transparent pick is stored opaque.
  f().maskColor->setColor(QColor(0, 255, 0, 100));
  EXPECT_EQ(filter->colour(), QColor(0, 255, 0, 255));

  f().opChess->click();
  EXPECT_TRUE(filter->chess());
  EXPECT_FALSE(f().maskColor->isEnabled());
  f().opColor->click();
  EXPECT_FALSE(filter->chess());
  EXPECT_TRUE(f().maskColor->isEnabled());
  EXPECT_EQ(shown.count(), 1); // already shown
  EXPECT_EQ(filter->changes, 0);
}

// With a document on a view, the options change the mask's draw item.
TEST(MaskView, TheViewportFollowsTheOptions)
{
  HalvaneTest::ensureApplication();
  DataView::ImageWindow window;
  auto* filter = new PanelHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  filter->setMaskFields(false, QColor(0, 0, 255), 0.5, true);
  WorkSpace ws{3, true};
  ws.SetImageWindow(&window);
  HalvaneTest::openSmallDocument(ws);
  ws.SetFilter(hold);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 4 && !filter->IsBusy(); }));
  GPU::FastViewport* viewport = filter->GetViewport();
  ASSERT_NE(viewport, nullptr);
  GPU::FastViewport::DrawItem* item = viewport->Item(filter->MaskSource());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Kind(), 6);

  filter->SetMaskAlpha(0.25);
  EXPECT_EQ(viewport->effectColor.rgba(), qRgba(0, 0, 255, 64));
  filter->SetMaskColor(qRgba(10, 20, 30, 0));
  EXPECT_EQ(viewport->effectColor.rgba(), qRgba(10, 20, 30, 64));

  filter->SetChessMask(true);
  item = viewport->Item(filter->MaskSource());
  EXPECT_EQ(item->Kind(), 1);
  EXPECT_EQ(item->Opacity(), 0.25f);
  filter->SetMaskAlpha(0.75);
  EXPECT_EQ(item->Opacity(), 0.75f);
  EXPECT_EQ(viewport->effectColor.rgba(), qRgba(10, 20, 30, 64)); // not the chessboard's

  filter->SetChessMask(false);
  item = viewport->Item(filter->MaskSource());
  EXPECT_EQ(item->Kind(), 6);
  EXPECT_EQ(viewport->effectColor.rgba(), qRgba(10, 20, 30, 191));

  QSignalSpy shown(filter, SIGNAL(showMaskChanged(bool)));
  EXPECT_TRUE(filter->SetViewOption(6, false));
  EXPECT_FALSE(item->IsVisible());
  filter->SetShowMask(true);
  EXPECT_TRUE(item->IsVisible());
  EXPECT_EQ(shown.count(), 2);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

} // namespace

}  // namespace file_MasterPanelTest
