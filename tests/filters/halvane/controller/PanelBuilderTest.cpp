// The panel builder: the panels are built once and handed out, the
// controls start from the filter's state (element list, master values, tool
// options, star-dust options), every control's end of edit reaches its slot
// of the filter, and the lists follow the interface scale and style.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "filters/halvane/window/ListViewDelegate.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"
#include "style/ModernStyle.h"
#include "style/OrbelStyle.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace file_PanelBuilderTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using namespace Orbel::Document::Filters::ns_Halvane;
using HalvaneTest::settle;

namespace {

// Counts the calls of the slots that other panels give their work.
class BuiltHalvane : public HalvaneTest::PanelHalvane
{
public:
  std::map<std::string, int> calls;

  void setCurrentTool(int id) { currentToolId = id; }
  StarDustParams& dust() { return fields.starDustParams; }
  void setLayerMode(int mode) { fields.currentEffect.layerMode = mode; }
  ListViewDelegate* delegate() const { return presetDelegate; }
  QMenu* drawModes() const { return drawModeMenu; }
  void restyle() { QMetaObject::invokeMethod(this, "OnStyleChanged"); }

  void pickerClicked() override { ++calls["pickerClicked"]; }
  void OnToolValueChanged() override { ++calls["OnToolValueChanged"]; }
  void OnToolResetClicked() override { ++calls["OnToolResetClicked"]; }
  void OnChkLockPosToggled(bool) override { ++calls["OnChkLockPosToggled"]; }
  void OnActionDrawModeTriggered(QAction*) override { ++calls["OnActionDrawModeTriggered"]; }
  void OnBtnPresetAllClicked() override { ++calls["OnBtnPresetAllClicked"]; }
  void OnBtnPresetImpClicked() override { ++calls["OnBtnPresetImpClicked"]; }
  void OnBtnPresetLoadClicked() override { ++calls["OnBtnPresetLoadClicked"]; }
  void OnBtnPresetSaveClicked() override { ++calls["OnBtnPresetSaveClicked"]; }
  void OnBtnPresetGrpClicked() override { ++calls["OnBtnPresetGrpClicked"]; }
  void OnBtnPresetRenClicked() override { ++calls["OnBtnPresetRenClicked"]; }
  void OnBtnPresetDelClicked() override { ++calls["OnBtnPresetDelClicked"]; }
  void OnPresetList_itemChanged(QStandardItem*) override { ++calls["OnPresetList_itemChanged"]; }
  void OnPresetList_rowsInserted(const QModelIndex&, int, int) override { ++calls["OnPresetList_rowsInserted"]; }
  void OnPresetList_currentChanged(const QModelIndex&, const QModelIndex&) override
  {
    ++calls["OnPresetList_currentChanged"];
  }
  void OnPresetListItem_doubleClicked(const QModelIndex&) override { ++calls["OnPresetListItem_doubleClicked"]; }
  void OnPresetListItem_expandClicked(const QModelIndex&) override { ++calls["OnPresetListItem_expandClicked"]; }
  void OnGroupMenu_aboutToShow() override { ++calls["OnGroupMenu_aboutToShow"]; }
  void OnGroupMenu_triggered(QAction*) override { ++calls["OnGroupMenu_triggered"]; }
};

class PanelBuilder : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }

  QWidget* build()
  {
    QWidget* panel = filter->BuildPanels();
    settle();
    return panel;
  }
  Ui::HalvaneUIClass& f() { return filter->form(); }

  BuiltHalvane* filter = new BuiltHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
};

TEST_F(PanelBuilder, BuildsOnceAndHandsOutTheFramesAsPanels)
{
  EXPECT_FALSE(filter->HasPanels());
  QSignalSpy reset(filter, SIGNAL(ResetPanels()));
  QWidget* master = build();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->objectName(), QStringLiteral("frameBaseUI"));
  EXPECT_EQ(master->parent(), nullptr);
  EXPECT_EQ(master->minimumWidth(), 240);
  EXPECT_EQ(reset.count(), 1);

  std::vector<QWidget*> panels;
  std::vector<std::pair<const char*, const char*>> titles;
  ASSERT_TRUE(filter->GetPanels(panels, titles));
  ASSERT_EQ(panels.size(), 4u);
  ASSERT_EQ(titles.size(), 4u);
  const char* names[] = {"grpElementList", "grpElementOptF", "grpPresetsMgr", "grpToolOption"};
  const char* texts[] = {"Elements", "Element properties", "Effects", "Tool Options"};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(panels[i], nullptr);
    EXPECT_EQ(panels[i]->objectName(), QLatin1String(names[i]));
    EXPECT_EQ(panels[i]->parent(), nullptr);
    EXPECT_STREQ(titles[i].first, "HalvaneUIClass");
    EXPECT_STREQ(titles[i].second, texts[i]);
  }

  // A second request changes nothing and connects nothing twice.
  EXPECT_EQ(build(), master);
  EXPECT_EQ(reset.count(), 1);
  f().rootOpacity->spinBox()->setValue(50);
  f().rootOpacity->ParamBoxEndEditing();
  EXPECT_EQ(filter->changes, 1);
  f().toolReset->click();
  EXPECT_EQ(filter->calls["OnToolResetClicked"], 1);
}

TEST_F(PanelBuilder, PanelsGoWithTheFilterUnlessSomeoneTookThem)
{
  build();
  std::vector<QWidget*> panels;
  std::vector<std::pair<const char*, const char*>> titles;
  filter->GetPanels(panels, titles);
  QWidget taker;
  panels[0]->setParent(&taker);
  const QPointer<QWidget> taken = panels[0];
  const QPointer<QWidget> orphan = panels[3];
  const QPointer<QWidget> master = filter->BuildPanels();
  hold = WorkSpaceFilter::ptr_t();
  EXPECT_TRUE(taken);
  EXPECT_FALSE(orphan);
  EXPECT_FALSE(master);
}

TEST_F(PanelBuilder, TheElementListStartsFromTheEffect)
{
  LightElement blob;
  blob.kind = 0;
  blob.number = 0;
  LightElement blob2 = blob;
  blob2.number = 1;
  filter->effect().elements = {blob, blob2};
  filter->setLayerMode(kBlendPlusComposite);
  build();
  QStringList texts;
  for (int r = 0; r < f().elementListW->count(); ++r)
    texts << f().elementListW->item(r)->text();
  EXPECT_EQ(texts, (QStringList{"Blob", "Blob 2"}));
  EXPECT_EQ(f().elementListW->currentRow(), 0);
  ElementNumbers numbers = filter->Numbers();
  EXPECT_EQ(numbers.TakeNumber(0), 2);
  EXPECT_EQ(numbers.TakeNumber(4), 0);
  EXPECT_EQ(f().rootMode->currentIndex(), -1);
  EXPECT_EQ(f().elementName->text(), QStringLiteral("Blob"));
  EXPECT_EQ(f().btnListNew->menu()->actions().size(), 12);
  EXPECT_EQ(f().btnListNew->popupMode(), QToolButton::InstantPopup);
  EXPECT_EQ(f().grpElementList->actions().size(), 5);
}

struct ToolRow
{
  const char* name;
  int currentTool;
  bool dustBox;
  bool maskBox;
  int sizeMaximum;
};

class ToolOptionsShown : public PanelBuilder, public testing::WithParamInterface<ToolRow>
{
};

TEST_P(ToolOptionsShown, ForTheCurrentBrushOrTheStarDustBrush)
{
  const ToolRow& row = GetParam();
  filter->setCurrentTool(row.currentTool);
  build();
  QWidget* options = f().grpToolOption;
  EXPECT_EQ(f().boxDustOption->isVisibleTo(options), row.dustBox);
  EXPECT_EQ(f().boxMaskOption->isVisibleTo(options), row.maskBox);
  int minimum = 0, maximum = 0, pivot = 0;
  f().toolsPenSize->range(minimum, maximum, pivot);
  EXPECT_EQ(maximum, row.sizeMaximum);
  EXPECT_EQ(f().toolsPenSize->value(), 100);
  // Every brush has its size bound; only the other three their hardness.
  const ToolTable& tools = filter->Tools();
  for (int id : {Halvane::kStarDustTool, Halvane::kEraserTool, Halvane::kMaskBrushTool, Halvane::kMaskEraserTool}) {
    const ToolEntry& entry = tools.At(tools.IndexOfId(id));
    EXPECT_EQ(entry.options[size_t(entry.FindOption(2))].widget, f().toolsPenSize) << id;
    EXPECT_EQ(entry.FindOptionByWidget(f().toolsPenHard) >= 0, id != Halvane::kStarDustTool) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ToolOptionsShown,
                         testing::Values(ToolRow{"LightsToolShowsTheStarDustBrush", 1, false, false, 2000},
                                         ToolRow{"StarDust", 2, true, false, 2000},
                                         ToolRow{"MaskBrush", 5, false, true, 500},
                                         ToolRow{"Eraser", 4, false, false, 500}),
                         [](const testing::TestParamInfo<ToolRow>& info) { return info.param.name; });

struct DustRow
{
  const char* name;
  int type;
  bool ring, creamy, pattern, curves;
};

class DustTypeOptions : public PanelBuilder, public testing::WithParamInterface<DustRow>
{
};

TEST_P(DustTypeOptions, ShowWhatTheShapeUses)
{
  const DustRow& row = GetParam();
  filter->dust().DustType = row.type;
  filter->setCurrentTool(Halvane::kStarDustTool);
  build();
  QWidget* page = f().tabDustKind;
  EXPECT_EQ(f().frameDustRing->isVisibleTo(page), row.ring);
  EXPECT_EQ(f().dustHCreamy->isVisibleTo(page), row.creamy);
  EXPECT_EQ(f().dustCnLight->isVisibleTo(page), row.creamy);
  EXPECT_EQ(f().dustPattern->isVisibleTo(page), row.pattern);
  EXPECT_EQ(f().dustCurves->isVisibleTo(page), row.curves);
  EXPECT_EQ(f().tabDustOpt->isTabEnabled(f().tabDustOpt->indexOf(page)), row.type > 0);
  EXPECT_EQ(f().tabDustOpt->currentIndex(), 0);
  EXPECT_EQ(f().dustType->currentIndex(), row.type);
  ASSERT_EQ(f().dustType->count(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(f().dustType->itemIcon(i).isNull()) << i; // the shape previews
  ASSERT_EQ(f().dustRing->count(), 3);
  EXPECT_EQ(f().dustRing->itemText(2), QStringLiteral("Ring 2"));
}

INSTANTIATE_TEST_SUITE_P(Rows, DustTypeOptions,
                         testing::Values(DustRow{"Sparkle", 0, false, false, false, false},
                                         DustRow{"One", 1, true, true, false, false},
                                         DustRow{"Two", 2, true, true, true, false},
                                         DustRow{"Three", 3, true, true, true, false},
                                         DustRow{"Four", 4, true, true, true, true}),
                         [](const testing::TestParamInfo<DustRow>& info) { return info.param.name; });

// Each control's end of edit, and what must have reached the filter.
struct ConnectionRow
{
  const char* name;
  std::function<void(Ui::HalvaneUIClass&, BuiltHalvane&)> act;
  const char* slot; // a counted slot, or "EffectChanged"
};

void endEdit(OrbelParam* param, int value)
{
  param->spinBox()->setValue(value);
  param->ParamBoxEndEditing();
}

QAction* contextAction(QWidget* panel, QAbstractButton* button)
{
  for (QAction* a : panel->actions())
    if (a->parent() == button)
      return a;
  return nullptr;
}

class Connections : public PanelBuilder, public testing::WithParamInterface<ConnectionRow>
{
};

TEST_P(Connections, ReachTheirSlot)
{
  const ConnectionRow& row = GetParam();
  filter->setCurrentTool(Halvane::kStarDustTool);
  build();
  filter->calls.clear();
  filter->changes = 0;
  row.act(f(), *filter);
  settle();
  if (std::strcmp(row.slot, "EffectChanged") == 0) {
    EXPECT_EQ(filter->changes, 1);
  } else {
    EXPECT_EQ(filter->calls[row.slot], 1);
    EXPECT_EQ(filter->changes, 0);
  }
}

using F = Ui::HalvaneUIClass;
using B = BuiltHalvane;

INSTANTIATE_TEST_SUITE_P(
    Rows, Connections,
    testing::Values(
        ConnectionRow{"RootBright", [](F& f, B&) { endEdit(f.rootBright, 150); }, "EffectChanged"},
        ConnectionRow{"GlobHeatColour", [](F& f, B&) { f.globHeatColor->setColor(QColor(1, 2, 3)); }, "EffectChanged"},
        ConnectionRow{"GlobHeatPick", [](F& f, B&) { f.globHeatColor->click(); }, "pickerClicked"},
        ConnectionRow{"ItemGlowPick", [](F& f, B&) { f.itemGlowColor->click(); }, "pickerClicked"},
        ConnectionRow{"DustOpacity", [](F& f, B&) { endEdit(f.dustOpacity, 20); }, "EffectChanged"},
        ConnectionRow{"DustMode", [](F& f, B&) { f.dustMode->setCurrentIndex(3); }, "EffectChanged"},
        ConnectionRow{"PenSpacing", [](F& f, B&) { endEdit(f.toolsPenSpace, 50); }, "OnToolValueChanged"},
        ConnectionRow{"DustBaseSize", [](F& f, B&) { endEdit(f.dustBaseSize, 30); }, "OnToolValueChanged"},
        ConnectionRow{"DustAngleDispersion", [](F& f, B&) { endEdit(f.dustAngleDisp, 10); }, "OnToolValueChanged"},
        ConnectionRow{"DustType", [](F& f, B&) { f.dustType->setCurrentIndex(3); }, "OnToolValueChanged"},
        ConnectionRow{"DustRing", [](F& f, B&) { f.dustRing->setCurrentIndex(1); }, "OnToolValueChanged"},
        ConnectionRow{"DustColourPick", [](F& f, B&) { f.dustBaseColor->click(); }, "pickerClicked"},
        ConnectionRow{"LockPosition", [](F& f, B&) { f.checkLockPosition->click(); }, "OnChkLockPosToggled"},
        ConnectionRow{"DrawMode",
                      [](F&, B& b) { b.drawModes()->actions().back()->trigger(); }, "OnActionDrawModeTriggered"},
        ConnectionRow{"PresetAll", [](F& f, B&) { f.btnPresetAll->click(); }, "OnBtnPresetAllClicked"},
        ConnectionRow{"PresetImport", [](F& f, B&) { f.btnPresetImp->click(); }, "OnBtnPresetImpClicked"},
        ConnectionRow{"PresetLoad", [](F& f, B&) { f.btnPresetLoad->click(); }, "OnBtnPresetLoadClicked"},
        ConnectionRow{"PresetGroup", [](F& f, B&) { f.btnPresetGrp->click(); }, "OnBtnPresetGrpClicked"},
        ConnectionRow{"PresetRename", [](F& f, B&) { f.btnPresetRen->click(); }, "OnBtnPresetRenClicked"},
        ConnectionRow{"PresetDelete", [](F& f, B&) { f.btnPresetDel->click(); }, "OnBtnPresetDelClicked"},
        ConnectionRow{"PresetSaveFromTheContextMenu",
                      [](F& f, B&) { contextAction(f.grpPresetsMgr, f.btnPresetSave)->trigger(); },
                      "OnBtnPresetSaveClicked"},
        ConnectionRow{"PresetRowsInserted",
                      [](F&, B& b) { b.PresetModel()->appendRow(new QStandardItem(QStringLiteral("p"))); },
                      "OnPresetList_rowsInserted"},
        ConnectionRow{"PresetItemChanged",
                      [](F&, B& b) {
                        b.PresetModel()->appendRow(new QStandardItem(QStringLiteral("p")));
                        b.PresetModel()->item(0)->setText(QStringLiteral("q"));
                      },
                      "OnPresetList_itemChanged"},
        ConnectionRow{"PresetDoubleClick",
                      [](F& f, B&) { emit f.treePresets->doubleClicked(QModelIndex()); },
                      "OnPresetListItem_doubleClicked"},
        ConnectionRow{"PresetExpand", [](F&, B& b) { emit b.delegate()->expandClicked(QModelIndex()); },
                      "OnPresetListItem_expandClicked"},
        ConnectionRow{"GroupMenuShown",
                      [](F& f, B&) { emit f.grpPresetsMgr->actions().back()->menu()->aboutToShow(); },
                      "OnGroupMenu_aboutToShow"}),
    [](const testing::TestParamInfo<ConnectionRow>& info) { return info.param.name; });

TEST_F(PanelBuilder, ThePresetPanelStartsOnTheModelsFirstRow)
{
  filter->PresetModel()->appendRow(new QStandardItem(QStringLiteral("group")));
  build();
  EXPECT_EQ(f().treePresets->model(), filter->PresetModel());
  EXPECT_EQ(f().treePresets->selectionModel()->currentIndex(), filter->PresetModel()->index(0, 0));
  EXPECT_EQ(filter->calls["OnPresetList_currentChanged"], 2); // the change, then the builder's own call
  ASSERT_NE(filter->delegate(), nullptr);
  EXPECT_EQ(filter->delegate()->listKind, 2);
  const QList<QAction*> modes = filter->drawModes()->actions();
  ASSERT_EQ(modes.size(), 2);
  EXPECT_TRUE(modes[0]->isChecked()); // small icons, the default
  EXPECT_FALSE(modes[1]->isChecked());
  // View mode, seven buttons, "Move To".
  const QList<QAction*> context = f().grpPresetsMgr->actions();
  ASSERT_EQ(context.size(), 9);
  EXPECT_EQ(context.front()->menu(), filter->drawModes());
  EXPECT_EQ(context.back()->text(), QStringLiteral("Move To"));
}

TEST_F(PanelBuilder, ListsFollowTheInterfaceScaleAndStyle)
{
  build();
  Style::Testing::setScreenSizeOverride(QSize(3840, 2160));
  Style::setScale(new Style::OrbelStyle, 1.0);
  filter->restyle();
  EXPECT_EQ(f().elementListW->iconSize(), QSize(30, 30));
  EXPECT_EQ(f().treePresets->iconSize(), QSize(50, 50));
  EXPECT_EQ(filter->delegate()->markerPixmap.isNull(), filter->delegate()->lockIcon.isNull());
  EXPECT_EQ(f().line->frameShadow(), QFrame::Sunken);
  const QPalette lists = f().elementListW->palette();
  EXPECT_EQ(lists.color(QPalette::Inactive, QPalette::Base), QApplication::style()->standardPalette().color(QPalette::Window));

  Style::rescale(1.5);
  filter->restyle();
  EXPECT_EQ(f().elementListW->iconSize(), QSize(45, 45));
  EXPECT_EQ(f().treePresets->iconSize(), QSize(75, 75));

  Style::setScale(new Style::ModernStyle, 1.0);
  filter->restyle();
  EXPECT_EQ(f().line->frameShadow(), QFrame::Plain);
  Style::setScale(QStyleFactory::create("Fusion"), 1.0);
  Style::Testing::setScreenSizeOverride(QSize());
}

} // namespace

}  // namespace file_PanelBuilderTest
