// The tool palette and the tool options: switching tools shows each tool's
// options with its own values, the star-dust settings and their reset, and
// pen strokes queued to the work thread with the settings of their start.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "dataview/ImageWindow.h"
#include "dataview/PenTool.h"
#include "filters/halvane/render/EffectCompose.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QToolButton>

#include <mutex>
#include <vector>

namespace file_halvane_ToolPaletteTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;

namespace {

class ToolHalvane : public HalvaneTest::PanelHalvane
{
public:
  struct Dab
  {
    int stroke;
    int tool;
    int size;
    float hardness;
    QMap<int, QVariant> settings;
  };

  void setUpToolPanels(QWidget* holder)
  {
    setUpPanels(holder);
    SetUpToolOptions();
    SetUpStarDustOptions();
  }
  std::vector<Dab> takeDabs()
  {
    std::lock_guard<std::mutex> lock(dabMutex);
    return dabs;
  }
  int optionValue(int toolId, int optionId) const
  {
    const ToolEntry& row = Tools().At(Tools().IndexOfId(toolId));
    return row.options[size_t(row.FindOption(optionId))].value.toInt();
  }
  void choose(int toolId)
  {
    QAction* action = GetAction(toolId);
    action->setChecked(true);
    OnToolPaletteTriggered(action);
  }

protected:
  // Work thread: what each first dab of a stroke was drawn with.
  void StampBrushDab(const ToolJob& job) override
  {
    {
      std::lock_guard<std::mutex> lock(dabMutex);
      dabs.push_back({job.strokeNumber, job.toolKind, job.size, job.hardness, StrokeSettingsOf(job.strokeNumber)});
    }
    Halvane::StampBrushDab(job);
  }

private:
  std::mutex dabMutex;
  std::vector<Dab> dabs;
};

class ToolOptions : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
  void SetUp() override { filter->setUpToolPanels(&holder); }
  Ui::HalvaneUIClass& f() { return filter->form(); }

  ToolHalvane* filter = new ToolHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
};

TEST_F(ToolOptions, ThePaletteSwitchesToolsWithTheirOptionRows)
{
  QWidget* palette = filter->BindToolPalette();
  const auto click = [&](int id) {
    for (QToolButton* button : palette->findChildren<QToolButton*>())
      if (button->defaultAction() == filter->GetAction(id))
        return button->click();
    FAIL() << "no button for " << id;
  };

  click(Halvane::kEraserTool);
  EXPECT_EQ(filter->CurrentToolId(), Halvane::kEraserTool);
  EXPECT_FALSE(filter->GetAction(Halvane::kLightsTool)->isChecked());
  EXPECT_FALSE(f().boxToolOption->isHidden());
  EXPECT_FALSE(f().toolsPenHard->isHidden());
  EXPECT_TRUE(f().boxDustOption->isHidden());
  EXPECT_TRUE(f().boxMaskOption->isHidden());
  f().toolsPenHard->setIntValue(33);

  click(Halvane::kStarDustTool);
  EXPECT_EQ(filter->CurrentToolId(), Halvane::kStarDustTool);
  EXPECT_TRUE(f().toolsPenHard->isHidden());
  EXPECT_FALSE(f().boxDustOption->isHidden());
  EXPECT_EQ(filter->optionValue(Halvane::kEraserTool, 3), 33); // kept at the switch

  click(Halvane::kEraserTool);
  EXPECT_FALSE(f().toolsPenHard->isHidden());
  EXPECT_EQ(f().toolsPenHard->value(), 33);

  click(Halvane::kMaskBrushTool);
  EXPECT_FALSE(f().boxMaskOption->isHidden());
  EXPECT_TRUE(f().boxDustOption->isHidden());

  // The checked tool clicked again: no tool, no options, no strokes.
  click(Halvane::kMaskBrushTool);
  EXPECT_EQ(filter->CurrentToolId(), 0);
  EXPECT_TRUE(f().boxToolOption->isHidden());
  EXPECT_TRUE(f().boxDustOption->isHidden());
  EXPECT_TRUE(f().boxMaskOption->isHidden());
  emit filter->Pen()->key_pressed(true, QPointF(1, 1));
  EXPECT_EQ(filter->StrokeCount(), 0);

  click(Halvane::kLightsTool);
  EXPECT_EQ(filter->CurrentToolId(), Halvane::kLightsTool);
  EXPECT_TRUE(f().boxToolOption->isHidden());
}

TEST_F(ToolOptions, StarDustSettingsFollowThePanelAndResetQuietly)
{
  filter->choose(Halvane::kStarDustTool);
  f().dustBaseSize->setIntValue(50);
  f().dustType->setCurrentIndex(4);
  EXPECT_EQ(filter->StarDustSettings().BaseSize, 50);
  EXPECT_EQ(filter->StarDustSettings().DustType, 4);
  EXPECT_FALSE(f().dustCurves->isHidden());
  f().dustType->setCurrentIndex(1);
  EXPECT_FALSE(f().dustHCreamy->isHidden());
  EXPECT_TRUE(f().dustPattern->isHidden());
  EXPECT_TRUE(f().dustCurves->isHidden());

  filter->effect().dustOpacity = 0.5;
  filter->effect().dustMode = 3;
  QSignalSpy sizeSignals(f().dustBaseSize, qOverload<int>(&OrbelParam::valueChanged));
  QSignalSpy colourSignals(f().dustBaseColor, &colorButton::valueChanged);

  // From the context panel: the layer stays as it is.
  filter->OnToolResetClicked(true);
  EXPECT_EQ(filter->StarDustSettings().BaseColor, QColor(230, 180, 85));
  EXPECT_EQ(filter->StarDustSettings().BaseSize, 20);
  EXPECT_EQ(filter->StarDustSettings().DustType, 0);
  EXPECT_EQ(f().dustBaseColor->color(), QColor(230, 180, 85));
  EXPECT_EQ(f().dustBaseSize->value(), 20);
  EXPECT_EQ(f().dustType->currentIndex(), 0);
  EXPECT_TRUE(f().dustHCreamy->isHidden());
  EXPECT_EQ(sizeSignals.count(), 0);
  EXPECT_EQ(colourSignals.count(), 0);
  EXPECT_EQ(filter->CurrentEffect().dustOpacity, 0.5);

  // The panel's own reset also resets the star-dust layer.
  filter->OnToolResetClicked();
  EXPECT_EQ(filter->CurrentEffect().dustOpacity, 1.0);
  EXPECT_EQ(filter->CurrentEffect().dustMode, 1);
  EXPECT_EQ(f().dustOpacity->doubleValue(), 1.0);
  EXPECT_EQ(f().dustMode->currentData().toInt(), 1);
}

TEST(ToolStrokes, StrokesAreQueuedWithTheSettingsOfTheirStartAndPainted)
{
  HalvaneTest::ensureApplication();
  DataView::ImageWindow window;
  auto* filter = new ToolHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  QWidget holder;
  filter->setUpToolPanels(&holder);
  Ui::HalvaneUIClass& f = filter->form();
  WorkSpace ws{3, true};
  ws.SetImageWindow(&window);
  HalvaneTest::openSmallDocument(ws);
  ws.SetFilter(hold);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 4 && !filter->IsBusy(); }));

  filter->choose(Halvane::kStarDustTool);
  ASSERT_EQ(window.Tool(), filter->Pen());
  // The outline follows the size at once, the option record only at the stroke.
  f.toolsPenSize->setValue(300);
  emit f.toolsPenSize->valueChanged(300); // the edit is finished
  EXPECT_EQ(filter->Pen()->BrushSize(), 300);
  EXPECT_EQ(filter->optionValue(Halvane::kStarDustTool, 2), 100);
  f.toolsPenSize->setValue(4);
  f.toolsPenHard->setIntValue(40); // not the star dust's

  DataView::PenTool* pen = filter->Pen();
  const auto stroke = [&](QPointF from, QPointF to) {
    const int reports = filter->reports;
    emit pen->key_pressed(true, from);
    emit pen->mouse_moved(from, to);
    emit pen->key_pressed(false, to);
    return HalvaneTest::waitFor([&] { return filter->reports >= reports + 2 && !filter->IsBusy(); });
  };
  ASSERT_TRUE(stroke(QPointF(2, 2), QPointF(5, 5)));
  EXPECT_EQ(filter->optionValue(Halvane::kStarDustTool, 2), 4);
  ASSERT_TRUE(filter->DustHistory().CanUndo());
  EXPECT_FALSE(ns_Halvane::isChannelZero(filter->DustHistory().Current().channel(DataStorage::ChannelIds::Alpha)));

  filter->choose(Halvane::kEraserTool);
  f.toolsPenSize->setValue(6);
  f.toolsPenHard->setIntValue(40);
  ASSERT_TRUE(stroke(QPointF(5, 5), QPointF(2, 2)));
  EXPECT_EQ(filter->StrokeCount(), 2);

  const std::vector<ToolHalvane::Dab> dabs = filter->takeDabs();
  ASSERT_GE(dabs.size(), 2u);
  const ToolHalvane::Dab& dust = dabs.front();
  EXPECT_EQ(dust.stroke, 1);
  EXPECT_EQ(dust.tool, Halvane::kStarDustTool);
  EXPECT_EQ(dust.size, 4);
  EXPECT_EQ(dust.hardness, 1.0f);
  EXPECT_EQ(dust.settings.value(1).toInt(), Halvane::kStarDustTool);
  EXPECT_EQ(dust.settings.value(3).toFloat(), 1.0f);
  EXPECT_EQ(dust.settings.value(5).toFloat(), 1.0f);
  EXPECT_EQ(dust.settings.value(12).value<QColor>(), QColor(230, 180, 85));
  EXPECT_TRUE(dust.settings.contains(24));

  const ToolHalvane::Dab& eraser = dabs.back();
  EXPECT_EQ(eraser.stroke, 2);
  EXPECT_EQ(eraser.tool, Halvane::kEraserTool);
  EXPECT_EQ(eraser.size, 6);
  EXPECT_FLOAT_EQ(eraser.hardness, 0.4f);
  EXPECT_EQ(eraser.settings.value(2).toInt(), 6);
  EXPECT_FALSE(eraser.settings.contains(12));
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

} // namespace

}  // namespace file_halvane_ToolPaletteTest
