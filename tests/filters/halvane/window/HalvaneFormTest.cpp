// The light-effect filter's control form: the widget tree by object name
// and class under the five panel frames, the static settings the set-up
// makes, and the texts it looks up (context, source text, disambiguation)
// through a translator that echoes each lookup.

#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/TestApplication.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace file_HalvaneFormTest {

namespace {

// Answers every lookup with "<context|source|disambiguation>", so a test
// sees exactly what was asked.
class EchoTranslator : public QTranslator
{
public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override
  {
    return QStringLiteral("<%1|%2|%3>")
        .arg(QLatin1String(context), QString::fromUtf8(source), QLatin1String(disambiguation ? disambiguation : ""));
  }
};

class HalvaneForm : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
  void SetUp() override { form.setupUi(holder.get()); }

  template <class W = QWidget>
  W* find(const char* name) const
  {
    return holder->findChild<W*>(QLatin1String(name));
  }

  std::unique_ptr<QWidget> holder = std::make_unique<QWidget>();
  Ui::HalvaneUIClass form;
};

struct TreeRow
{
  const char* name;
  const char* frame; // the panel frame it lies in
  const char* className;
};

// Every named widget: frame, class. Other code and the styles find them by
// these names.
const TreeRow kTree[] = {
    {"presetFilename", "grpElementList", "QLabel"},
    {"elementListW", "grpElementList", "QListWidget"},
    {"frameListTools", "grpElementList", "QFrame"},
    {"btnListNew", "grpElementList", "QToolButton"},
    {"btnListCopy", "grpElementList", "QToolButton"},
    {"btnListDown", "grpElementList", "QToolButton"},
    {"btnListUp", "grpElementList", "QToolButton"},
    {"btnListDel", "grpElementList", "QToolButton"},
    {"btnListClear", "grpElementList", "QPushButton"},
    {"grpElementOpt", "grpElementOptF", "QFrame"},
    {"elementName", "grpElementOptF", "QLabel"},
    {"boxGeometry", "grpElementOptF", "QGroupBox"},
    {"itemOffset", "grpElementOptF", "OrbelParam"},
    {"itemScale", "grpElementOptF", "PowerParam"},
    {"itemAngle", "grpElementOptF", "OrbelParam"},
    {"boxColorParam", "grpElementOptF", "QGroupBox"},
    {"itemOpacity", "grpElementOptF", "OrbelParam"},
    {"itemModeW", "grpElementOptF", "QFrame"},
    {"itemModeLabel", "grpElementOptF", "QLabel"},
    {"itemMode", "grpElementOptF", "QComboBox"},
    {"itemBright", "grpElementOptF", "OrbelParam"},
    {"itemColorW", "grpElementOptF", "QFrame"},
    {"itemColorLabel", "grpElementOptF", "QLabel"},
    {"itemHeatLabel", "grpElementOptF", "QLabel"},
    {"itemHeatColor", "grpElementOptF", "colorButton"},
    {"itemGlowLabel", "grpElementOptF", "QLabel"},
    {"itemGlowColor", "grpElementOptF", "colorButton"},
    {"boxItemParam", "grpElementOptF", "QGroupBox"},
    {"frameItemOpt", "grpElementOptF", "QFrame"},
    {"labelMessage", "grpElementOptF", "QLabel"},
    {"itemReset", "grpElementOptF", "QPushButton"},
    {"rootOpacity", "frameBaseUI", "OrbelParam"},
    {"rootModeW", "frameBaseUI", "QFrame"},
    {"rootModeLabel", "frameBaseUI", "QLabel"},
    {"rootMode", "frameBaseUI", "QComboBox"},
    {"rootBright", "frameBaseUI", "OrbelParam"},
    {"globColorW", "frameBaseUI", "QFrame"},
    {"globColorLabel", "frameBaseUI", "QLabel"},
    {"globHeatLabel", "frameBaseUI", "QLabel"},
    {"globHeatColor", "frameBaseUI", "colorButton"},
    {"globGlowLabel", "frameBaseUI", "QLabel"},
    {"globGlowColor", "frameBaseUI", "colorButton"},
    {"line", "frameBaseUI", "QFrame"},
    {"toolsDefaultsFrame_2", "frameBaseUI", "QFrame"},
    {"rootReset_1", "frameBaseUI", "QPushButton"},
    {"rootReset_2", "frameBaseUI", "QPushButton"},
    {"checkLockPosition", "grpPresetsMgr", "QCheckBox"},
    {"treePresets", "grpPresetsMgr", "QTreeView"},
    {"framePresetBtns", "grpPresetsMgr", "QFrame"},
    {"btnPresetMode", "grpPresetsMgr", "QToolButton"},
    {"btnPresetAll", "grpPresetsMgr", "QToolButton"},
    {"btnPresetLoad", "grpPresetsMgr", "QToolButton"},
    {"btnPresetSave", "grpPresetsMgr", "QToolButton"},
    {"btnPresetImp", "grpPresetsMgr", "QToolButton"},
    {"btnPresetRen", "grpPresetsMgr", "QToolButton"},
    {"btnPresetGrp", "grpPresetsMgr", "QToolButton"},
    {"btnPresetDel", "grpPresetsMgr", "QToolButton"},
    {"boxToolOption", "grpToolOption", "QGroupBox"},
    {"toolsPenSize", "grpToolOption", "PowerParam"},
    {"toolsPenHard", "grpToolOption", "OrbelParam"},
    {"toolsPenOpacity", "grpToolOption", "OrbelParam"},
    {"toolsPenSpace", "grpToolOption", "OrbelParam"},
    {"boxDustLayer", "grpToolOption", "QGroupBox"},
    {"dustOpacity", "grpToolOption", "OrbelParam"},
    {"dustModeW", "grpToolOption", "QFrame"},
    {"dustModeLabel", "grpToolOption", "QLabel"},
    {"dustMode", "grpToolOption", "QComboBox"},
    {"boxDustOption", "grpToolOption", "QGroupBox"},
    {"frameDustType", "grpToolOption", "QFrame"},
    {"dustType", "grpToolOption", "QComboBox"},
    {"itemColorW_2", "grpToolOption", "QFrame"},
    {"dustColorLabel", "grpToolOption", "QLabel"},
    {"dustBaseColor", "grpToolOption", "colorButton"},
    {"dustBaseSize", "grpToolOption", "OrbelParam"},
    {"tabDustOpt", "grpToolOption", "QTabWidget"},
    {"tabDustBase", "grpToolOption", "QWidget"},
    {"dustBaseAngle", "grpToolOption", "OrbelParam"},
    {"dustPower", "grpToolOption", "OrbelParam"},
    {"dustColorDisp", "grpToolOption", "OrbelParam"},
    {"dustSizeDisp", "grpToolOption", "OrbelParam"},
    {"dustAngleDisp", "grpToolOption", "OrbelParam"},
    {"tabDustKind", "grpToolOption", "QWidget"},
    {"frameDustRing", "grpToolOption", "QFrame"},
    {"dustRingLabel", "grpToolOption", "QLabel"},
    {"dustRing", "grpToolOption", "QComboBox"},
    {"dustHCreamy", "grpToolOption", "OrbelParam"},
    {"dustCnLight", "grpToolOption", "OrbelParam"},
    {"dustPattern", "grpToolOption", "OrbelParam"},
    {"dustCurves", "grpToolOption", "OrbelParam"},
    {"toolsDefaultsFrame", "grpToolOption", "QFrame"},
    {"toolReset", "grpToolOption", "QPushButton"},
    {"boxMaskOption", "grpToolOption", "QGroupBox"},
    {"opColor", "grpToolOption", "QRadioButton"},
    {"maskColor", "grpToolOption", "colorButton"},
    {"opChess", "grpToolOption", "QRadioButton"},
    {"maskAlpha", "grpToolOption", "OrbelParam"},
};

TEST_F(HalvaneForm, EveryNamedWidgetLiesInItsPanelFrameWithItsClass)
{
  EXPECT_EQ(holder->objectName(), QStringLiteral("HalvaneUIClass"));
  EXPECT_EQ(holder->size(), QSize(672, 630));
  std::set<std::string> frames;
  for (QObject* child : holder->children())
    if (child->isWidgetType())
      frames.insert(child->objectName().toStdString());
  EXPECT_EQ(frames, (std::set<std::string>{"grpElementList", "grpElementOptF", "frameBaseUI", "grpPresetsMgr",
                                           "grpToolOption"}));
  for (const TreeRow& row : kTree) {
    auto* frame = find<QFrame>(row.frame);
    ASSERT_NE(frame, nullptr) << row.frame;
    QWidget* widget = frame->findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(widget, nullptr) << row.name;
    EXPECT_STREQ(widget->metaObject()->className(), row.className) << row.name;
    // One widget per name in the whole form.
    EXPECT_EQ(holder->findChildren<QWidget*>(QLatin1String(row.name)).size(), 1) << row.name;
  }
}

TEST_F(HalvaneForm, AFormOnAHolderWithANameKeepsThatName)
{
  QWidget named;
  named.setObjectName(QStringLiteral("mine"));
  Ui::HalvaneUIClass other;
  other.setupUi(&named);
  EXPECT_EQ(named.objectName(), QStringLiteral("mine"));
}

struct SettingRow
{
  const char* name;
  std::function<bool(const HalvaneForm&, const Ui::HalvaneUIClass&)> holds;
};

bool margins(const QLayout* layout, int left, int top, int right, int bottom, int spacing)
{
  return layout && layout->contentsMargins() == QMargins(left, top, right, bottom) && layout->spacing() == spacing;
}

bool policy(const QWidget* w, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
  return w->sizePolicy().horizontalPolicy() == h && w->sizePolicy().verticalPolicy() == v;
}

bool quietToolButton(const QToolButton* b)
{
  return b->focusPolicy() == Qt::NoFocus && b->autoRaise();
}

bool flatCentredGroup(const QGroupBox* box)
{
  return box->isFlat() && box->alignment() == (Qt::AlignHCenter | Qt::AlignVCenter) &&
         margins(box->layout(), 4, 2, 4, 4, 2);
}

bool boldCaption(const QLabel* label)
{
  return label->font().weight() == 75 && label->alignment() == Qt::AlignCenter && label->margin() == 4;
}

bool modeCombo(const QComboBox* combo)
{
  return combo->sizeAdjustPolicy() == QComboBox::AdjustToContents && combo->iconSize() == QSize(0, 0);
}

// The control sits at the right end of its row, after a spacer.
bool controlAtRightEnd(const QWidget* row, const QWidget* control)
{
  const QLayout* layout = row->layout();
  return layout && layout->count() >= 3 && layout->itemAt(layout->count() - 1)->widget() == control &&
         layout->itemAt(layout->count() - 2)->spacerItem() &&
         (layout->itemAt(layout->count() - 2)->spacerItem()->expandingDirections() & Qt::Horizontal);
}

using F = HalvaneForm;
using U = Ui::HalvaneUIClass;

const SettingRow kSettings[] = {
    {"ElementPanel",
     [](const F&, const U& u) {
       return u.grpElementList->minimumSize() == QSize(220, 100) &&
              policy(u.grpElementList, QSizePolicy::Expanding, QSizePolicy::Expanding) &&
              margins(u.grpElementList->layout(), 2, 2, 2, 2, 3);
     }},
    {"CaptionsBold", [](const F&, const U& u) { return boldCaption(u.presetFilename) && boldCaption(u.elementName); }},
    {"ElementList",
     [](const F&, const U& u) {
       const QListWidget* l = u.elementListW;
       return l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
              l->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
              l->editTriggers() == QAbstractItemView::NoEditTriggers && l->dragEnabled() &&
              l->dragDropMode() == QAbstractItemView::InternalMove && l->defaultDropAction() == Qt::MoveAction &&
              l->spacing() == 1 && l->uniformItemSizes();
     }},
    {"ListButtonsInOrderThenClearAtTheEnd",
     [](const F&, const U& u) {
       const QLayout* row = u.listButtonsLayout;
       const QToolButton* order[] = {u.btnListNew, u.btnListCopy, u.btnListDown, u.btnListUp, u.btnListDel};
       for (int i = 0; i < 5; ++i)
         if (row->itemAt(i)->widget() != order[i] || !quietToolButton(order[i]))
           return false;
       const QLayout* outer = u.frameListTools->layout();
       return margins(row, 0, 0, 0, 0, 4) && margins(outer, 0, 0, 0, 0, 0) &&
              outer->itemAt(outer->count() - 1)->widget() == u.btnListClear;
     }},
    {"ElementPropertiesPanel",
     [](const F&, const U& u) {
       return u.grpElementOptF->minimumWidth() == 210 &&
              policy(u.grpElementOptF, QSizePolicy::Preferred, QSizePolicy::Maximum) &&
              margins(u.grpElementOptF->layout(), 2, 2, 2, 0, 2) &&
              u.grpElementOptF->layout()->sizeConstraint() == QLayout::SetMinAndMaxSize &&
              margins(u.grpElementOpt->layout(), 0, 0, 0, 0, 2);
     }},
    {"GroupsFlatWithCentredTitles",
     [](const F&, const U& u) {
       for (const QGroupBox* box : {u.boxGeometry, u.boxColorParam, u.boxItemParam, u.boxToolOption, u.boxDustLayer,
                                    u.boxMaskOption})
         if (!flatCentredGroup(box))
           return false;
       return u.boxDustOption->isFlat() && u.boxDustOption->layout()->spacing() == 4 &&
              u.boxItemParam->layout()->sizeConstraint() == QLayout::SetMinAndMaxSize;
     }},
    {"ParameterRowsHoldTheKindsRows",
     [](const F&, const U& u) {
       return u.frameItemOpt->minimumHeight() == 16 &&
              policy(u.frameItemOpt, QSizePolicy::Preferred, QSizePolicy::Maximum) &&
              u.frameItemOpt->layout() == u.frameItemOptLayout && margins(u.frameItemOptLayout, 0, 0, 0, 0, 2) &&
              u.frameItemOptLayout->sizeConstraint() == QLayout::SetMinAndMaxSize &&
              u.labelMessage->alignment() == Qt::AlignCenter && u.labelMessage->parentWidget() == u.frameItemOpt;
     }},
    {"ModeCombosAtTheRightOfTheirRows",
     [](const F&, const U& u) {
       return modeCombo(u.itemMode) && modeCombo(u.rootMode) && modeCombo(u.dustMode) &&
              controlAtRightEnd(u.itemModeW, u.itemMode) && controlAtRightEnd(u.rootModeW, u.rootMode) &&
              controlAtRightEnd(u.dustModeW, u.dustMode);
     }},
    {"ColourButtonsMinimumSizes",
     [](const F&, const U& u) {
       for (const colorButton* b : {u.itemHeatColor, u.itemGlowColor, u.globHeatColor, u.globGlowColor, u.maskColor})
         if (b->minimumSize() != QSize(40, 24))
           return false;
       const QLayout* row = u.itemColorW->layout();
       return u.dustBaseColor->minimumSize() == QSize(48, 24) && row->itemAt(0)->widget() == u.itemColorLabel &&
              row->itemAt(1)->spacerItem() && row->itemAt(row->count() - 1)->widget() == u.itemGlowColor &&
              margins(u.itemColorW->layout(), 0, 0, 0, 0, 4) && margins(u.globColorW->layout(), 0, 0, 0, 2, 4);
     }},
    {"MasterPanel",
     [](const F&, const U& u) {
       return u.frameBaseUI->minimumWidth() == 210 &&
              policy(u.frameBaseUI, QSizePolicy::Preferred, QSizePolicy::Fixed) &&
              margins(u.frameBaseUI->layout(), 0, 0, 0, 0, 0) && margins(u.masterColumnLayout, 4, 4, 4, 4, 2) &&
              u.line->frameShape() == QFrame::HLine && u.line->frameShadow() == QFrame::Sunken &&
              margins(u.toolsDefaultsFrame_2->layout(), 0, 4, 0, 4, 0);
     }},
    {"PresetPanel",
     [](const F&, const U& u) {
       const QTreeView* t = u.treePresets;
       return u.grpPresetsMgr->minimumWidth() == 220 &&
              policy(u.grpPresetsMgr, QSizePolicy::Expanding, QSizePolicy::Expanding) &&
              margins(u.grpPresetsMgr->layout(), 2, 2, 2, 2, 2) &&
              t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
              t->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
              t->editTriggers() == QAbstractItemView::EditKeyPressed && t->dragEnabled() &&
              t->dragDropMode() == QAbstractItemView::InternalMove && t->defaultDropAction() == Qt::MoveAction &&
              t->isHeaderHidden();
     }},
    {"PresetButtons",
     [](const F&, const U& u) {
       const QToolButton* all[] = {u.btnPresetMode, u.btnPresetAll, u.btnPresetLoad, u.btnPresetSave,
                                   u.btnPresetImp,  u.btnPresetRen, u.btnPresetGrp,  u.btnPresetDel};
       for (const QToolButton* b : all)
         if (!quietToolButton(b))
           return false;
       const QLayout* row = u.framePresetBtns->layout();
       return margins(row, 0, 0, 0, 0, 2) && row->itemAt(2)->spacerItem() && row->itemAt(3)->widget() == u.btnPresetLoad &&
              row->itemAt(row->count() - 1)->widget() == u.btnPresetDel && u.btnPresetRen->iconSize() == QSize(22, 22);
     }},
    {"ToolPanelGroupsInOrder",
     [](const F&, const U& u) {
       const QLayout* l = u.grpToolOption->layout();
       const QWidget* order[] = {u.boxToolOption, u.boxDustLayer, u.boxDustOption, u.toolsDefaultsFrame,
                                 u.boxMaskOption};
       for (int i = 0; i < 5; ++i)
         if (l->itemAt(i)->widget() != order[i])
           return false;
       return u.grpToolOption->minimumWidth() == 210 && margins(l, 2, 2, 2, 2, 4);
     }},
    {"ParticleShapeRow",
     [](const F&, const U& u) {
       return policy(u.frameDustType, QSizePolicy::Preferred, QSizePolicy::Fixed) &&
              policy(u.dustType, QSizePolicy::Fixed, QSizePolicy::Fixed) && u.dustType->minimumHeight() == 64 &&
              u.frameDustType->layout()->itemAt(0)->widget() == u.dustType &&
              margins(u.frameDustType->layout(), 0, 0, 0, 0, 4);
     }},
    {"StarDustTabs",
     [](const F&, const U& u) {
       return u.tabDustOpt->tabShape() == QTabWidget::Triangular && u.tabDustOpt->count() == 2 &&
              u.tabDustOpt->widget(0) == u.tabDustBase && u.tabDustOpt->widget(1) == u.tabDustKind &&
              u.tabDustOpt->currentIndex() == 0 && margins(u.tabDustBase->layout(), 0, 2, 0, 0, 2) &&
              margins(u.tabDustKind->layout(), 0, 2, 0, 0, 2) &&
              policy(u.dustRingLabel, QSizePolicy::Expanding, QSizePolicy::Preferred) &&
              u.dustRing->iconSize() == QSize(0, 0);
     }},
    {"ChessboardChosenAfterTheSetUp",
     [](const F&, const U& u) {
       return u.opChess->isChecked() && !u.opColor->isChecked() && u.maskColorRowLayout->itemAt(0)->widget() == u.opColor &&
              u.maskColorRowLayout->itemAt(1)->widget() == u.maskColor;
     }},
    {"NoRangesValuesOrItems",
     [](const F&, const U& u) {
       return u.rootMode->count() == 0 && u.itemMode->count() == 0 && u.dustMode->count() == 0 &&
              u.dustType->count() == 0 && u.dustRing->count() == 0 && u.elementListW->count() == 0;
     }},
};

TEST_F(HalvaneForm, StaticSettings)
{
  for (const SettingRow& row : kSettings)
    EXPECT_TRUE(row.holds(*this, form)) << row.name;
}

TEST_F(HalvaneForm, PlaceholdersAreSetOnceAndNotTranslated)
{
  EchoTranslator echo;
  QCoreApplication::installTranslator(&echo);
  Ui::HalvaneUIClass other;
  QWidget otherHolder;
  other.setupUi(&otherHolder);
  QCoreApplication::removeTranslator(&echo);
  EXPECT_EQ(other.presetFilename->text(), QStringLiteral("Preset filename"));
  EXPECT_EQ(other.elementName->text(), QStringLiteral("Element name"));
  EXPECT_EQ(other.labelMessage->text(), QStringLiteral("Other item properties"));
  // Translating again leaves them too.
  other.retranslateUi(&otherHolder);
  EXPECT_EQ(other.presetFilename->text(), QStringLiteral("Preset filename"));
}

struct TextRow
{
  const char* name;
  const char* what; // text, toolTip, statusTip, title, caption, tab
  const char* source;
  const char* disambiguation;
};

const TextRow kTexts[] = {
    {"grpElementList", "statusTip", "panelElementList_HINT", ""},
    {"btnListNew", "toolTip", "Add element", ""},
    {"btnListCopy", "toolTip", "Copy element", ""},
    {"btnListDown", "toolTip", "Move down", ""},
    {"btnListUp", "toolTip", "Move up", ""},
    {"btnListDel", "toolTip", "Delete element", ""},
    {"btnListClear", "toolTip", "Delete all elements", ""},
    {"btnListClear", "text", "Clear", ""},
    {"grpElementOpt", "statusTip", "panelElementOption_HINT", ""},
    {"boxGeometry", "title", "Geometry", ""},
    {"boxGeometry", "statusTip", "boxElementGeometry_HINT", ""},
    {"itemOffset", "caption", "Position", ""},
    {"itemScale", "caption", "Scale", ""},
    {"itemAngle", "caption", "Rotate", ""},
    {"boxColorParam", "title", "Blend && Color", ""},
    {"boxColorParam", "statusTip", "boxElementColors_HINT", ""},
    {"itemOpacity", "caption", "Opacity", ""},
    {"itemModeLabel", "text", "Blend", ""},
    {"itemBright", "caption", "Brightness", ""},
    {"itemColorLabel", "text", "Color", ""},
    {"itemHeatLabel", "text", "Heat", ""},
    {"itemGlowLabel", "text", "Aureole", ""},
    {"boxItemParam", "title", "Element Parameters", ""},
    {"boxItemParam", "statusTip", "boxElementParams_HINT", ""},
    {"itemReset", "text", "Defaults", ""},
    {"frameBaseUI", "statusTip", "panelMasterOption_HINT", ""},
    {"rootOpacity", "caption", "Opacity", ""},
    {"rootModeLabel", "text", "Blend", ""},
    {"rootBright", "caption", "Brightness", ""},
    {"globColorLabel", "text", "Color", ""},
    {"globHeatLabel", "text", "Heat", ""},
    {"globGlowLabel", "text", "Aureole", ""},
    {"rootReset_1", "text", "Defaults", ""},
    {"rootReset_2", "text", "Reset Transform", ""},
    {"grpPresetsMgr", "statusTip", "panelPresetList_HINT", ""},
    {"checkLockPosition", "text", "Not to load effect position", ""},
    {"checkLockPosition", "statusTip", "NoLoadEffPosition_HINT", ""},
    {"treePresets", "statusTip", "panelPresetList_HINT", ""},
    {"btnPresetMode", "toolTip", "View mode", ""},
    {"btnPresetAll", "toolTip", "To collapse all groups", ""},
    {"btnPresetLoad", "toolTip", "Load preset", ""},
    {"btnPresetSave", "toolTip", "Save preset", ""},
    {"btnPresetImp", "toolTip", "Import a presets", ""},
    {"btnPresetRen", "toolTip", "Rename", ""},
    {"btnPresetGrp", "toolTip", "New group", ""},
    {"btnPresetDel", "toolTip", "Delete", ""},
    {"grpToolOption", "statusTip", "panelToolOption_HINT", ""},
    {"boxToolOption", "title", "Brush Parameters", ""},
    {"boxToolOption", "statusTip", "boxToolBrushParams_HINT", ""},
    {"toolsPenSize", "caption", "Size", ""},
    {"toolsPenHard", "caption", "Hardness", ""},
    {"toolsPenOpacity", "caption", "Strength", ""},
    {"toolsPenSpace", "caption", "Spacing", ""},
    {"boxDustLayer", "title", "Layer Parameters", ""},
    {"boxDustLayer", "statusTip", "boxToolStarLayer_HINT", ""},
    {"dustOpacity", "caption", "Opacity", ""},
    {"dustModeLabel", "text", "Blend", ""},
    {"boxDustOption", "title", "Star Parameters", ""},
    {"boxDustOption", "statusTip", "boxToolStarParams_HINT", ""},
    {"dustType", "toolTip", "Dust Type", ""},
    {"dustColorLabel", "text", "Base Color", ""},
    {"dustBaseSize", "caption", "Base Size", ""},
    {"tabDustBase", "tab", "Base", "DustTab"},
    {"dustBaseAngle", "caption", "Rotate", ""},
    {"dustPower", "caption", "Glow Power", ""},
    {"dustColorDisp", "caption", "Color Dispersion", ""},
    {"dustSizeDisp", "caption", "Size dispersion", ""},
    {"dustAngleDisp", "caption", "Rotate dispersion", ""},
    {"tabDustKind", "tab", "Kind", "DustTab"},
    {"dustRingLabel", "text", "Ring Type", ""},
    {"dustRing", "toolTip", "Ring Type", ""},
    {"dustHCreamy", "caption", "Creamy", ""},
    {"dustCnLight", "caption", "Center Light", ""},
    {"dustPattern", "caption", "Pattern Type", ""},
    {"dustCurves", "caption", "Blade Curvature", ""},
    {"toolReset", "text", "Defaults", ""},
    {"boxMaskOption", "title", "Protective Mask", ""},
    {"boxMaskOption", "statusTip", "boxToolMaskParams_HINT", ""},
    {"opColor", "text", "Filled with color", ""},
    {"opChess", "text", "\"Chess field\"", ""},
    {"maskAlpha", "caption", "Opacity", ""},
};

QString shown(const Ui::HalvaneUIClass& u, QWidget* w, const std::string& what)
{
  if (what == "toolTip")
    return w->toolTip();
  if (what == "statusTip")
    return w->statusTip();
  if (what == "title")
    return static_cast<QGroupBox*>(w)->title();
  if (what == "tab")
    return u.tabDustOpt->tabText(u.tabDustOpt->indexOf(w));
  if (what == "caption") {
    if (auto* p = qobject_cast<OrbelParam*>(w))
      return p->text();
    return qobject_cast<PowerParam*>(w)->text();
  }
  if (auto* label = qobject_cast<QLabel*>(w))
    return label->text();
  return static_cast<QAbstractButton*>(w)->text();
}

TEST_F(HalvaneForm, RetranslateLooksEveryTextUpInTheFormsContext)
{
  EchoTranslator echo;
  QCoreApplication::installTranslator(&echo);
  form.retranslateUi(holder.get());
  QCoreApplication::removeTranslator(&echo);
  for (const TextRow& row : kTexts) {
    QWidget* widget = find(row.name);
    ASSERT_NE(widget, nullptr) << row.name;
    const QString expected =
        QStringLiteral("<HalvaneUIClass|%1|%2>").arg(QString::fromUtf8(row.source), QLatin1String(row.disambiguation));
    EXPECT_EQ(shown(form, widget, row.what), expected) << row.name << " " << row.what;
  }
  // Without a catalogue the source texts show unchanged.
  form.retranslateUi(holder.get());
  EXPECT_EQ(form.opChess->text(), QStringLiteral("\"Chess field\""));
  EXPECT_EQ(form.tabDustOpt->tabText(1), QStringLiteral("Kind"));
}

} // namespace

}  // namespace file_HalvaneFormTest
