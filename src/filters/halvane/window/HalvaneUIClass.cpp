#include "filters/halvane/window/HalvaneUIClass.h"

#include "gui/ButtonRowLayout.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/colorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Ui {

namespace {

template <class W>
W* make(QWidget* parent, const char* name)
{
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

template <class L>
L* makeLayout(QWidget* owner, const char* name, int spacing, int left, int top, int right, int bottom)
{
  auto* layout = new L(owner);
  layout->setObjectName(QLatin1String(name));
  layout->setSpacing(spacing);
  layout->setContentsMargins(left, top, right, bottom);
  return layout;
}

QHBoxLayout* rowLayout(QWidget* owner, const char* name, int spacing)
{
  return makeLayout<QHBoxLayout>(owner, name, spacing, 0, 0, 0, 0);
}

// The horizontal spacers that push a control to the right or centre one.
QSpacerItem* expandingSpacer(int width = 40, int height = 20)
{
  return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* verticalSpacer()
{
  return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

void setPolicy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
  QSizePolicy policy(horizontal, vertical);
  policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
  widget->setSizePolicy(policy);
}

// A flat group with a centred title; its layout has spacing 2 and margins
// 4, 2, 4, 4.
QGroupBox* makeGroup(QWidget* parent, const char* name, const char* layoutName, QVBoxLayout** layout)
{
  auto* box = make<QGroupBox>(parent, name);
  box->setFlat(true);
  box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  *layout = makeLayout<QVBoxLayout>(box, layoutName, 2, 4, 2, 4, 4);
  return box;
}

// A caption in bold, centred, with a margin of 4.
QLabel* makeCaption(QWidget* parent, const char* name)
{
  auto* label = make<QLabel>(parent, name);
  QFont font = label->font();
  font.setBold(true);
  font.setWeight(75);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setMargin(4);
  return label;
}

QToolButton* makeToolButton(QWidget* parent, const char* name)
{
  auto* button = make<QToolButton>(parent, name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  return button;
}

colorButton* makeColorButton(QWidget* parent, const char* name, int minimumWidth)
{
  auto* button = make<colorButton>(parent, name);
  button->setMinimumSize(minimumWidth, 24);
  return button;
}

QComboBox* makeModeCombo(QWidget* parent, const char* name)
{
  auto* combo = make<QComboBox>(parent, name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->setIconSize(QSize(0, 0));
  return combo;
}

// A row of a label, an expanding spacer and the control at the right edge.
template <class C>
QFrame* makeLabelledRow(QWidget* parent, const char* name, const char* layoutName, QHBoxLayout** layout,
                        const char* labelName, QLabel** label, C* control)
{
  auto* row = make<QFrame>(parent, name);
  *layout = rowLayout(row, layoutName, 2);
  *label = make<QLabel>(row, labelName);
  (*layout)->addWidget(*label);
  (*layout)->addItem(expandingSpacer());
  control->setParent(row);
  (*layout)->addWidget(control);
  return row;
}

} // namespace

void HalvaneUIClass::setupUi(QWidget* holder)
{
  if (holder->objectName().isEmpty())
    holder->setObjectName(QStringLiteral("HalvaneUIClass"));
  holder->resize(672, 630);

  // Panel "Elements".
  grpElementList = make<QFrame>(holder, "grpElementList");
  grpElementList->setMinimumSize(220, 100);
  setPolicy(grpElementList, QSizePolicy::Expanding, QSizePolicy::Expanding);
  grpElementListLayout = makeLayout<QVBoxLayout>(grpElementList, "grpElementListLayout", 3, 2, 2, 2, 2);
  presetFilename = makeCaption(grpElementList, "presetFilename");
  grpElementListLayout->addWidget(presetFilename);
  elementListW = make<QListWidget>(grpElementList, "elementListW");
  elementListW->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  elementListW->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  elementListW->setEditTriggers(QAbstractItemView::NoEditTriggers);
  elementListW->setDragEnabled(true);
  elementListW->setDragDropMode(QAbstractItemView::InternalMove);
  elementListW->setDefaultDropAction(Qt::MoveAction);
  elementListW->setSpacing(1);
  elementListW->setUniformItemSizes(true);
  grpElementListLayout->addWidget(elementListW);
  frameListTools = make<QFrame>(grpElementList, "frameListTools");
  frameListToolsLayout = rowLayout(frameListTools, "frameListToolsLayout", 0);
  listButtonsLayout = rowLayout(nullptr, "listButtonsLayout", 4);
  btnListNew = makeToolButton(frameListTools, "btnListNew");
  btnListCopy = makeToolButton(frameListTools, "btnListCopy");
  btnListDown = makeToolButton(frameListTools, "btnListDown");
  btnListUp = makeToolButton(frameListTools, "btnListUp");
  btnListDel = makeToolButton(frameListTools, "btnListDel");
  for (QToolButton* button : {btnListNew, btnListCopy, btnListDown, btnListUp, btnListDel})
    listButtonsLayout->addWidget(button);
  frameListToolsLayout->addLayout(listButtonsLayout);
  frameListToolsLayout->addItem(expandingSpacer(0, 10));
  btnListClear = make<QPushButton>(frameListTools, "btnListClear");
  frameListToolsLayout->addWidget(btnListClear);
  grpElementListLayout->addWidget(frameListTools);

  // Panel "Element properties".
  grpElementOptF = make<QFrame>(holder, "grpElementOptF");
  grpElementOptF->setMinimumWidth(210);
  setPolicy(grpElementOptF, QSizePolicy::Preferred, QSizePolicy::Maximum);
  grpElementOptFLayout = makeLayout<QVBoxLayout>(grpElementOptF, "grpElementOptFLayout", 2, 2, 2, 2, 0);
  grpElementOptFLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  grpElementOpt = make<QFrame>(grpElementOptF, "grpElementOpt");
  setPolicy(grpElementOpt, QSizePolicy::Preferred, QSizePolicy::Maximum);
  grpElementOptLayout = makeLayout<QVBoxLayout>(grpElementOpt, "grpElementOptLayout", 2, 0, 0, 0, 0);
  elementName = makeCaption(grpElementOpt, "elementName");
  grpElementOptLayout->addWidget(elementName);

  boxGeometry = makeGroup(grpElementOpt, "boxGeometry", "boxGeometryLayout", &boxGeometryLayout);
  setPolicy(boxGeometry, QSizePolicy::Preferred, QSizePolicy::Maximum);
  itemOffset = make<OrbelParam>(boxGeometry, "itemOffset");
  itemScale = make<PowerParam>(boxGeometry, "itemScale");
  itemAngle = make<OrbelParam>(boxGeometry, "itemAngle");
  boxGeometryLayout->addWidget(itemOffset);
  boxGeometryLayout->addWidget(itemScale);
  boxGeometryLayout->addWidget(itemAngle);
  grpElementOptLayout->addWidget(boxGeometry);

  boxColorParam = makeGroup(grpElementOpt, "boxColorParam", "boxColorParamLayout", &boxColorParamLayout);
  setPolicy(boxColorParam, QSizePolicy::Preferred, QSizePolicy::Maximum);
  itemOpacity = make<OrbelParam>(boxColorParam, "itemOpacity");
  boxColorParamLayout->addWidget(itemOpacity);
  itemMode = makeModeCombo(nullptr, "itemMode");
  itemModeW = makeLabelledRow(boxColorParam, "itemModeW", "itemModeWLayout", &itemModeWLayout, "itemModeLabel",
                              &itemModeLabel, itemMode);
  boxColorParamLayout->addWidget(itemModeW);
  itemBright = make<OrbelParam>(boxColorParam, "itemBright");
  boxColorParamLayout->addWidget(itemBright);
  itemColorW = make<QFrame>(boxColorParam, "itemColorW");
  itemColorWLayout = rowLayout(itemColorW, "itemColorWLayout", 4);
  itemColorLabel = make<QLabel>(itemColorW, "itemColorLabel");
  itemHeatLabel = make<QLabel>(itemColorW, "itemHeatLabel");
  itemHeatColor = makeColorButton(itemColorW, "itemHeatColor", 40);
  itemGlowLabel = make<QLabel>(itemColorW, "itemGlowLabel");
  itemGlowColor = makeColorButton(itemColorW, "itemGlowColor", 40);
  itemColorWLayout->addWidget(itemColorLabel);
  itemColorWLayout->addItem(expandingSpacer());
  itemColorWLayout->addWidget(itemHeatLabel);
  itemColorWLayout->addWidget(itemHeatColor);
  itemColorWLayout->addWidget(itemGlowLabel);
  itemColorWLayout->addWidget(itemGlowColor);
  boxColorParamLayout->addWidget(itemColorW);
  grpElementOptLayout->addWidget(boxColorParam);

  boxItemParam = makeGroup(grpElementOpt, "boxItemParam", "boxItemParamLayout", &boxItemParamLayout);
  setPolicy(boxItemParam, QSizePolicy::Preferred, QSizePolicy::Maximum);
  boxItemParamLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  frameItemOpt = make<QFrame>(boxItemParam, "frameItemOpt");
  setPolicy(frameItemOpt, QSizePolicy::Preferred, QSizePolicy::Maximum);
  frameItemOpt->setMinimumHeight(16);
  frameItemOptLayout = makeLayout<QVBoxLayout>(frameItemOpt, "frameItemOptLayout", 2, 0, 0, 0, 0);
  frameItemOptLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  labelMessage = make<QLabel>(frameItemOpt, "labelMessage");
  labelMessage->setAlignment(Qt::AlignCenter);
  frameItemOptLayout->addWidget(labelMessage);
  boxItemParamLayout->addWidget(frameItemOpt);
  grpElementOptLayout->addWidget(boxItemParam);

  itemResetLayout = rowLayout(nullptr, "itemResetLayout", 2);
  itemReset = make<QPushButton>(grpElementOpt, "itemReset");
  itemResetLayout->addItem(expandingSpacer());
  itemResetLayout->addWidget(itemReset);
  itemResetLayout->addItem(expandingSpacer());
  grpElementOptLayout->addLayout(itemResetLayout);
  grpElementOptFLayout->addWidget(grpElementOpt);
  grpElementOptFLayout->addItem(verticalSpacer());

  // The master panel.
  frameBaseUI = make<QFrame>(holder, "frameBaseUI");
  frameBaseUI->setMinimumWidth(210);
  setPolicy(frameBaseUI, QSizePolicy::Preferred, QSizePolicy::Fixed);
  frameBaseUILayout = makeLayout<QVBoxLayout>(frameBaseUI, "frameBaseUILayout", 0, 0, 0, 0, 0);
  masterColumnLayout = makeLayout<QVBoxLayout>(nullptr, "masterColumnLayout", 2, 4, 4, 4, 4);
  rootOpacity = make<OrbelParam>(frameBaseUI, "rootOpacity");
  masterColumnLayout->addWidget(rootOpacity);
  rootMode = makeModeCombo(nullptr, "rootMode");
  rootModeW = makeLabelledRow(frameBaseUI, "rootModeW", "rootModeWLayout", &rootModeWLayout, "rootModeLabel",
                              &rootModeLabel, rootMode);
  masterColumnLayout->addWidget(rootModeW);
  rootBright = make<OrbelParam>(frameBaseUI, "rootBright");
  masterColumnLayout->addWidget(rootBright);
  globColorW = make<QFrame>(frameBaseUI, "globColorW");
  globColorWLayout = makeLayout<QHBoxLayout>(globColorW, "globColorWLayout", 4, 0, 0, 0, 2);
  globColorLabel = make<QLabel>(globColorW, "globColorLabel");
  globHeatLabel = make<QLabel>(globColorW, "globHeatLabel");
  globHeatColor = makeColorButton(globColorW, "globHeatColor", 40);
  globGlowLabel = make<QLabel>(globColorW, "globGlowLabel");
  globGlowColor = makeColorButton(globColorW, "globGlowColor", 40);
  globColorWLayout->addWidget(globColorLabel);
  globColorWLayout->addItem(expandingSpacer());
  globColorWLayout->addWidget(globHeatLabel);
  globColorWLayout->addWidget(globHeatColor);
  globColorWLayout->addWidget(globGlowLabel);
  globColorWLayout->addWidget(globGlowColor);
  masterColumnLayout->addWidget(globColorW);
  frameBaseUILayout->addLayout(masterColumnLayout);
  line = make<QFrame>(frameBaseUI, "line");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  frameBaseUILayout->addWidget(line);
  toolsDefaultsFrame_2 = make<QFrame>(frameBaseUI, "toolsDefaultsFrame_2");
  // The two buttons stack where a language makes them wider than the
  // column their panel's controls need.
  toolsDefaultsFrame_2Layout =
      makeLayout<Orbel::GUI::ButtonRowLayout>(toolsDefaultsFrame_2, "toolsDefaultsFrame_2Layout", 0, 0, 4, 0, 4);
  rootReset_1 = make<QPushButton>(toolsDefaultsFrame_2, "rootReset_1");
  rootReset_2 = make<QPushButton>(toolsDefaultsFrame_2, "rootReset_2");
  toolsDefaultsFrame_2Layout->addWidget(rootReset_1);
  toolsDefaultsFrame_2Layout->addWidget(rootReset_2);
  frameBaseUILayout->addWidget(toolsDefaultsFrame_2);

  // Panel "Effects".
  grpPresetsMgr = make<QFrame>(holder, "grpPresetsMgr");
  grpPresetsMgr->setMinimumWidth(220);
  setPolicy(grpPresetsMgr, QSizePolicy::Expanding, QSizePolicy::Expanding);
  grpPresetsMgrLayout = makeLayout<QVBoxLayout>(grpPresetsMgr, "grpPresetsMgrLayout", 2, 2, 2, 2, 2);
  checkLockPosition = make<QCheckBox>(grpPresetsMgr, "checkLockPosition");
  grpPresetsMgrLayout->addWidget(checkLockPosition);
  treePresets = make<QTreeView>(grpPresetsMgr, "treePresets");
  treePresets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  treePresets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  treePresets->setEditTriggers(QAbstractItemView::EditKeyPressed);
  treePresets->setDragEnabled(true);
  treePresets->setDragDropMode(QAbstractItemView::InternalMove);
  treePresets->setDefaultDropAction(Qt::MoveAction);
  treePresets->header()->setVisible(false);
  grpPresetsMgrLayout->addWidget(treePresets);
  framePresetBtns = make<QFrame>(grpPresetsMgr, "framePresetBtns");
  framePresetBtnsLayout = rowLayout(framePresetBtns, "framePresetBtnsLayout", 2);
  btnPresetMode = makeToolButton(framePresetBtns, "btnPresetMode");
  btnPresetAll = makeToolButton(framePresetBtns, "btnPresetAll");
  btnPresetLoad = makeToolButton(framePresetBtns, "btnPresetLoad");
  btnPresetSave = makeToolButton(framePresetBtns, "btnPresetSave");
  btnPresetImp = makeToolButton(framePresetBtns, "btnPresetImp");
  btnPresetRen = makeToolButton(framePresetBtns, "btnPresetRen");
  btnPresetRen->setIconSize(QSize(22, 22));
  btnPresetGrp = makeToolButton(framePresetBtns, "btnPresetGrp");
  btnPresetDel = makeToolButton(framePresetBtns, "btnPresetDel");
  framePresetBtnsLayout->addWidget(btnPresetMode);
  framePresetBtnsLayout->addWidget(btnPresetAll);
  framePresetBtnsLayout->addItem(expandingSpacer());
  for (QToolButton* button : {btnPresetLoad, btnPresetSave, btnPresetImp, btnPresetRen, btnPresetGrp, btnPresetDel})
    framePresetBtnsLayout->addWidget(button);
  grpPresetsMgrLayout->addWidget(framePresetBtns);

  // Panel "Tool Options".
  grpToolOption = make<QFrame>(holder, "grpToolOption");
  grpToolOption->setMinimumWidth(210);
  grpToolOptionLayout = makeLayout<QVBoxLayout>(grpToolOption, "grpToolOptionLayout", 4, 2, 2, 2, 2);

  boxToolOption = makeGroup(grpToolOption, "boxToolOption", "boxToolOptionLayout", &boxToolOptionLayout);
  toolsPenSize = make<PowerParam>(boxToolOption, "toolsPenSize");
  toolsPenHard = make<OrbelParam>(boxToolOption, "toolsPenHard");
  toolsPenOpacity = make<OrbelParam>(boxToolOption, "toolsPenOpacity");
  toolsPenSpace = make<OrbelParam>(boxToolOption, "toolsPenSpace");
  boxToolOptionLayout->addWidget(toolsPenSize);
  boxToolOptionLayout->addWidget(toolsPenHard);
  boxToolOptionLayout->addWidget(toolsPenOpacity);
  boxToolOptionLayout->addWidget(toolsPenSpace);
  grpToolOptionLayout->addWidget(boxToolOption);

  boxDustLayer = makeGroup(grpToolOption, "boxDustLayer", "boxDustLayerLayout", &boxDustLayerLayout);
  dustOpacity = make<OrbelParam>(boxDustLayer, "dustOpacity");
  boxDustLayerLayout->addWidget(dustOpacity);
  dustMode = makeModeCombo(nullptr, "dustMode");
  dustModeW = makeLabelledRow(boxDustLayer, "dustModeW", "dustModeWLayout", &dustModeWLayout, "dustModeLabel",
                              &dustModeLabel, dustMode);
  boxDustLayerLayout->addWidget(dustModeW);
  grpToolOptionLayout->addWidget(boxDustLayer);

  boxDustOption = makeGroup(grpToolOption, "boxDustOption", "boxDustOptionLayout", &boxDustOptionLayout);
  boxDustOptionLayout->setSpacing(4);
  frameDustType = make<QFrame>(boxDustOption, "frameDustType");
  setPolicy(frameDustType, QSizePolicy::Preferred, QSizePolicy::Fixed);
  frameDustTypeLayout = rowLayout(frameDustType, "frameDustTypeLayout", 4);
  dustType = make<QComboBox>(frameDustType, "dustType");
  setPolicy(dustType, QSizePolicy::Fixed, QSizePolicy::Fixed);
  dustType->setMinimumHeight(64);
  frameDustTypeLayout->addWidget(dustType);
  dustTypeColumnLayout = makeLayout<QVBoxLayout>(nullptr, "dustTypeColumnLayout", 2, 0, 0, 0, 0);
  itemColorW_2 = make<QFrame>(frameDustType, "itemColorW_2");
  itemColorW_2Layout = rowLayout(itemColorW_2, "itemColorW_2Layout", 4);
  dustColorLabel = make<QLabel>(itemColorW_2, "dustColorLabel");
  dustBaseColor = makeColorButton(itemColorW_2, "dustBaseColor", 48);
  itemColorW_2Layout->addWidget(dustColorLabel);
  itemColorW_2Layout->addWidget(dustBaseColor);
  dustTypeColumnLayout->addWidget(itemColorW_2);
  dustBaseSize = make<OrbelParam>(frameDustType, "dustBaseSize");
  dustTypeColumnLayout->addWidget(dustBaseSize);
  dustTypeColumnLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  frameDustTypeLayout->addLayout(dustTypeColumnLayout);
  boxDustOptionLayout->addWidget(frameDustType);

  tabDustOpt = make<QTabWidget>(boxDustOption, "tabDustOpt");
  tabDustOpt->setTabShape(QTabWidget::Triangular);
  tabDustBase = make<QWidget>(nullptr, "tabDustBase");
  tabDustBaseLayout = makeLayout<QVBoxLayout>(tabDustBase, "tabDustBaseLayout", 2, 0, 2, 0, 0);
  dustBaseAngle = make<OrbelParam>(tabDustBase, "dustBaseAngle");
  dustPower = make<OrbelParam>(tabDustBase, "dustPower");
  dustColorDisp = make<OrbelParam>(tabDustBase, "dustColorDisp");
  dustSizeDisp = make<OrbelParam>(tabDustBase, "dustSizeDisp");
  dustAngleDisp = make<OrbelParam>(tabDustBase, "dustAngleDisp");
  for (QWidget* row : {static_cast<QWidget*>(dustBaseAngle), static_cast<QWidget*>(dustPower),
                       static_cast<QWidget*>(dustColorDisp), static_cast<QWidget*>(dustSizeDisp),
                       static_cast<QWidget*>(dustAngleDisp)})
    tabDustBaseLayout->addWidget(row);
  tabDustBaseLayout->addItem(verticalSpacer());
  tabDustOpt->addTab(tabDustBase, QString());
  tabDustKind = make<QWidget>(nullptr, "tabDustKind");
  tabDustKindLayout = makeLayout<QVBoxLayout>(tabDustKind, "tabDustKindLayout", 2, 0, 2, 0, 0);
  frameDustRing = make<QFrame>(tabDustKind, "frameDustRing");
  frameDustRingLayout = rowLayout(frameDustRing, "frameDustRingLayout", 2);
  dustRingLabel = make<QLabel>(frameDustRing, "dustRingLabel");
  setPolicy(dustRingLabel, QSizePolicy::Expanding, QSizePolicy::Preferred);
  dustRing = make<QComboBox>(frameDustRing, "dustRing");
  dustRing->setIconSize(QSize(0, 0));
  frameDustRingLayout->addWidget(dustRingLabel);
  frameDustRingLayout->addWidget(dustRing);
  tabDustKindLayout->addWidget(frameDustRing);
  dustHCreamy = make<OrbelParam>(tabDustKind, "dustHCreamy");
  dustCnLight = make<OrbelParam>(tabDustKind, "dustCnLight");
  dustPattern = make<OrbelParam>(tabDustKind, "dustPattern");
  dustCurves = make<OrbelParam>(tabDustKind, "dustCurves");
  for (OrbelParam* row : {dustHCreamy, dustCnLight, dustPattern, dustCurves})
    tabDustKindLayout->addWidget(row);
  tabDustKindLayout->addItem(verticalSpacer());
  tabDustOpt->addTab(tabDustKind, QString());
  boxDustOptionLayout->addWidget(tabDustOpt);
  grpToolOptionLayout->addWidget(boxDustOption);

  toolsDefaultsFrame = make<QFrame>(grpToolOption, "toolsDefaultsFrame");
  toolsDefaultsFrameLayout = makeLayout<QVBoxLayout>(toolsDefaultsFrame, "toolsDefaultsFrameLayout", 0, 0, 0, 0, 0);
  toolResetLayout = rowLayout(nullptr, "toolResetLayout", 0);
  toolReset = make<QPushButton>(toolsDefaultsFrame, "toolReset");
  toolResetLayout->addItem(expandingSpacer());
  toolResetLayout->addWidget(toolReset);
  toolResetLayout->addItem(expandingSpacer());
  toolsDefaultsFrameLayout->addLayout(toolResetLayout);
  toolsDefaultsFrameLayout->addItem(verticalSpacer());
  grpToolOptionLayout->addWidget(toolsDefaultsFrame);

  boxMaskOption = makeGroup(grpToolOption, "boxMaskOption", "boxMaskOptionLayout", &boxMaskOptionLayout);
  maskColorRowLayout = rowLayout(nullptr, "maskColorRowLayout", 2);
  opColor = make<QRadioButton>(boxMaskOption, "opColor");
  maskColor = makeColorButton(boxMaskOption, "maskColor", 40);
  maskColorRowLayout->addWidget(opColor);
  maskColorRowLayout->addWidget(maskColor);
  boxMaskOptionLayout->addLayout(maskColorRowLayout);
  opChess = make<QRadioButton>(boxMaskOption, "opChess");
  opChess->setChecked(true);
  boxMaskOptionLayout->addWidget(opChess);
  maskAlpha = make<OrbelParam>(boxMaskOption, "maskAlpha");
  boxMaskOptionLayout->addWidget(maskAlpha);
  grpToolOptionLayout->addWidget(boxMaskOption);

  // Placeholders until the builder shows real values; never translated.
  presetFilename->setText(QStringLiteral("Preset filename"));
  elementName->setText(QStringLiteral("Element name"));
  labelMessage->setText(QStringLiteral("Other item properties"));

  retranslateUi(holder);
  tabDustOpt->setCurrentIndex(0);
}

void HalvaneUIClass::retranslateUi(QWidget*)
{
  grpElementList->setStatusTip(tr("panelElementList_HINT"));
  btnListNew->setToolTip(tr("Add element"));
  btnListCopy->setToolTip(tr("Copy element"));
  btnListDown->setToolTip(tr("Move down"));
  btnListUp->setToolTip(tr("Move up"));
  btnListDel->setToolTip(tr("Delete element"));
  btnListClear->setToolTip(tr("Delete all elements"));
  btnListClear->setText(tr("Clear"));

  grpElementOpt->setStatusTip(tr("panelElementOption_HINT"));
  boxGeometry->setTitle(tr("Geometry"));
  boxGeometry->setStatusTip(tr("boxElementGeometry_HINT"));
  itemOffset->setText(tr("Position"));
  itemScale->setText(tr("Scale"));
  itemAngle->setText(tr("Rotate"));
  boxColorParam->setTitle(tr("Blend && Color"));
  boxColorParam->setStatusTip(tr("boxElementColors_HINT"));
  itemOpacity->setText(tr("Opacity"));
  itemModeLabel->setText(tr("Blend"));
  itemBright->setText(tr("Brightness"));
  itemColorLabel->setText(tr("Color"));
  itemHeatLabel->setText(tr("Heat"));
  itemGlowLabel->setText(tr("Aureole"));
  boxItemParam->setTitle(tr("Element Parameters"));
  boxItemParam->setStatusTip(tr("boxElementParams_HINT"));
  itemReset->setText(tr("Defaults"));

  frameBaseUI->setStatusTip(tr("panelMasterOption_HINT"));
  rootOpacity->setText(tr("Opacity"));
  rootModeLabel->setText(tr("Blend"));
  rootBright->setText(tr("Brightness"));
  globColorLabel->setText(tr("Color"));
  globHeatLabel->setText(tr("Heat"));
  globGlowLabel->setText(tr("Aureole"));
  rootReset_1->setText(tr("Defaults"));
  rootReset_2->setText(tr("Reset Transform"));

  grpPresetsMgr->setStatusTip(tr("panelPresetList_HINT"));
  checkLockPosition->setText(tr("Not to load effect position"));
  checkLockPosition->setStatusTip(tr("NoLoadEffPosition_HINT"));
  treePresets->setStatusTip(tr("panelPresetList_HINT"));
  btnPresetMode->setToolTip(tr("View mode"));
  btnPresetAll->setToolTip(tr("To collapse all groups"));
  btnPresetLoad->setToolTip(tr("Load preset"));
  btnPresetSave->setToolTip(tr("Save preset"));
  btnPresetImp->setToolTip(tr("Import a presets"));
  btnPresetRen->setToolTip(tr("Rename"));
  btnPresetGrp->setToolTip(tr("New group"));
  btnPresetDel->setToolTip(tr("Delete"));

  grpToolOption->setStatusTip(tr("panelToolOption_HINT"));
  boxToolOption->setTitle(tr("Brush Parameters"));
  boxToolOption->setStatusTip(tr("boxToolBrushParams_HINT"));
  toolsPenSize->setText(tr("Size"));
  toolsPenHard->setText(tr("Hardness"));
  toolsPenOpacity->setText(tr("Strength"));
  toolsPenSpace->setText(tr("Spacing"));
  boxDustLayer->setTitle(tr("Layer Parameters"));
  boxDustLayer->setStatusTip(tr("boxToolStarLayer_HINT"));
  dustOpacity->setText(tr("Opacity"));
  dustModeLabel->setText(tr("Blend"));
  boxDustOption->setTitle(tr("Star Parameters"));
  boxDustOption->setStatusTip(tr("boxToolStarParams_HINT"));
  dustType->setToolTip(tr("Dust Type"));
  dustColorLabel->setText(tr("Base Color"));
  dustBaseSize->setText(tr("Base Size"));
  tabDustOpt->setTabText(tabDustOpt->indexOf(tabDustBase), tr("Base", "DustTab"));
  dustBaseAngle->setText(tr("Rotate"));
  dustPower->setText(tr("Glow Power"));
  dustColorDisp->setText(tr("Color Dispersion"));
  dustSizeDisp->setText(tr("Size dispersion"));
  dustAngleDisp->setText(tr("Rotate dispersion"));
  tabDustOpt->setTabText(tabDustOpt->indexOf(tabDustKind), tr("Kind", "DustTab"));
  dustRingLabel->setText(tr("Ring Type"));
  dustRing->setToolTip(tr("Ring Type"));
  dustHCreamy->setText(tr("Creamy"));
  dustCnLight->setText(tr("Center Light"));
  dustPattern->setText(tr("Pattern Type"));
  dustCurves->setText(tr("Blade Curvature"));
  toolReset->setText(tr("Defaults"));
  boxMaskOption->setTitle(tr("Protective Mask"));
  boxMaskOption->setStatusTip(tr("boxToolMaskParams_HINT"));
  opColor->setText(tr("Filled with color"));
  opChess->setText(tr("\"Chess field\""));
  maskAlpha->setText(tr("Opacity"));
}

} // namespace Ui
