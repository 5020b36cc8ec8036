// The light-effect filter's panel builder: the form is built once, on the
// first request, and its five frames are handed out as the master panel and
// the four dock panels. Every later request gets the same panels.

#include "filters/halvane/controller/Halvane.h"

#include "filters/halvane/stardust/DustTypeIcons.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/IconDelegate.h"
#include "filters/halvane/window/ListViewDelegate.h"
#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/SkinnedSlider.h"
#include "gui/colorButton.h"
#include "style/ModernStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>


namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

// The interface scale is positive: halves go up, that is away from zero.
int scaledLength(double length, double scale)
{
  return GUI::roundHalfUp(length * scale);
}

// A context action that stands for a button: its icon and tool tip, a
// child of the button.
QAction* buttonAction(QAbstractButton* button)
{
  auto* action = new QAction(button->icon(), button->toolTip(), button);
  action->setToolTip(button->toolTip());
  return action;
}

} // namespace

QWidget* Halvane::BuildPanels()
{
  if (mainPanel)
    return mainPanel;
  qWarning("Halvane::BuildPanels() enter\n");

  auto* holder = new QWidget;
  ui->setupUi(holder);
  holder->hide();
  panelHolder = holder;
  qWarning("MPUI.1\n");

  Ui::HalvaneUIClass& f = *ui;
  for (QWidget* frame : {static_cast<QWidget*>(f.frameBaseUI), static_cast<QWidget*>(f.grpElementList),
                         static_cast<QWidget*>(f.grpElementOptF), static_cast<QWidget*>(f.grpPresetsMgr),
                         static_cast<QWidget*>(f.grpToolOption)})
    frame->setParent(nullptr);
  mainPanel = f.frameBaseUI;
  dockPanels[0] = f.grpElementList;
  dockPanels[1] = f.grpElementOptF;
  dockPanels[2] = f.grpPresetsMgr;
  dockPanels[3] = f.grpToolOption;
  f.frameBaseUI->setMinimumWidth(240);
  qWarning("MPUI.2\n");

  SetUpMaskOptions();
  SetUpMasterControls();

  f.presetFilename->setAutoFillBackground(true);
  f.presetFilename->setBackgroundRole(QPalette::Mid);
  f.presetFilename->setText(presetFilename);
  f.presetFilename->setToolTip(presetFilepath);
  qWarning("MPUI.9\n");

  SetUpElementList();
  SetUpElementControls();
  SetUpDustLayerControls();
  SetUpToolOptions();
  SetUpStarDustOptions();
  SetUpPresetPanel();

  OnStyleChanged();
  emit ResetPanels();
  if (QCoreApplication* app = QCoreApplication::instance())
    app->installEventFilter(this);
  qWarning("MPUI.-\n");
  return mainPanel;
}

bool Halvane::GetPanels(std::vector<QWidget*>& panels, std::vector<std::pair<const char*, const char*>>& titles) const
{
  panels.resize(4);
  titles.resize(4);
  for (int i = 0; i < 4; ++i)
    panels[size_t(i)] = dockPanels[i];
  titles[0] = {"HalvaneUIClass", QT_TRANSLATE_NOOP("HalvaneUIClass", "Elements")};
  titles[1] = {"HalvaneUIClass", QT_TRANSLATE_NOOP("HalvaneUIClass", "Element properties")};
  titles[2] = {"HalvaneUIClass", QT_TRANSLATE_NOOP("HalvaneUIClass", "Effects")};
  titles[3] = {"HalvaneUIClass", QT_TRANSLATE_NOOP("HalvaneUIClass", "Tool Options")};
  return true;
}

void Halvane::DisposePanels()
{
  QWidget* panels[] = {mainPanel, dockPanels[0], dockPanels[1], dockPanels[2], dockPanels[3], panelHolder};
  for (QWidget* panel : panels) {
    if (!panel)
      continue;
    QObject::disconnect(panel, nullptr, this, nullptr);
    for (QObject* child : panel->findChildren<QObject*>())
      QObject::disconnect(child, nullptr, this, nullptr);
  }
  for (QWidget* panel : panels)
    if (panel && !panel->parent())
      delete panel;
}

void Halvane::SetUpToolOptions()
{
  Ui::HalvaneUIClass& f = *ui;
  const int brushTools[] = {kStarDustTool, kEraserTool, kMaskBrushTool, kMaskEraserTool};
  int shown = kStarDustTool;
  for (int id : brushTools) {
    const int index = toolTable.IndexOfId(id);
    if (index < 0)
      continue;
    ToolEntry& entry = toolTable.At(index);
    const auto bind = [&entry](int optionId, QWidget* widget) {
      const int k = entry.FindOption(optionId);
      if (k < 0)
        return;
      entry.options[size_t(k)].widget = widget;
      entry.options[size_t(k)].companion = widget;
    };
    bind(2, f.toolsPenSize);
    bind(5, f.toolsPenOpacity);
    if (id != kStarDustTool)
      bind(3, f.toolsPenHard);
    bind(4, f.toolsPenSpace);
    if (id == currentToolId)
      shown = id;
  }
  const int shownIndex = toolTable.IndexOfId(shown);
  if (shownIndex >= 0) {
    const ToolEntry& entry = toolTable.At(shownIndex);
    entry.ApplyRanges();
    entry.WriteWidgets();
  }
  qWarning("MPUI.18\n");

  for (QObject* sender : {static_cast<QObject*>(f.toolsPenSize), static_cast<QObject*>(f.toolsPenHard),
                          static_cast<QObject*>(f.toolsPenOpacity), static_cast<QObject*>(f.toolsPenSpace)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
  connect(f.toolReset, SIGNAL(clicked()), this, SLOT(OnToolResetClicked()));
  qWarning("MPUI.19\n");
}

void Halvane::SetUpStarDustOptions()
{
  Ui::HalvaneUIClass& f = *ui;
  f.boxMaskOption->setVisible(currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool);
  f.boxDustOption->setVisible(currentToolId == kStarDustTool);
  Style::setButtonShape(f.tabDustOpt, QStringLiteral("BorderNone"));
  f.dustBaseColor->setAllowTransparent(false);
  f.dustBaseColor->setDialogMode(1);
  connect(f.dustBaseColor, SIGNAL(clicked()), this, SLOT(pickerClicked()));
  f.dustColorDisp->setRange(0, 100, 0.0, 1.0);
  f.dustBaseSize->setRange(5, 100);
  f.dustSizeDisp->setRange(0, 100, 0.0, 1.0);
  f.dustBaseAngle->setRange(-90, 90);
  f.dustAngleDisp->setRange(0, 45);
  f.dustPower->setRange(10, 40, 1.0, 4.0);

  f.dustType->setIconSize(QSize(kDustIconSize, kDustIconSize));
  for (int i = 0; i < 5; ++i)
    f.dustType->addItem(QString());
  f.dustType->setMinimumHeight(64);
  f.dustType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  f.dustType->setItemDelegate(new IconDelegate(this));
  f.dustRing->addItem(QCoreApplication::translate("HalvaneUIClass", "No", "Ring Type"));
  f.dustRing->addItem(QCoreApplication::translate("HalvaneUIClass", "Ring 1", "Ring Type"));
  f.dustRing->addItem(QCoreApplication::translate("HalvaneUIClass", "Ring 2", "Ring Type"));
  // The tool's context panel shows these as the combos' captions.
  f.dustType->setWindowTitle(f.dustType->toolTip());
  f.dustRing->setWindowTitle(f.dustRing->toolTip());
  f.dustHCreamy->setRange(10, 100, 0.1, 1.0);
  f.dustCnLight->setRange(0, 100, 0.0, 1.0);
  f.dustPattern->setRange(1, 11);
  f.dustCurves->setRange(-50, 50, -0.5, 0.5);

  const StarDustParams& dust = fields.starDustParams;
  f.dustBaseColor->setColor(dust.BaseColor);
  f.dustColorDisp->setDoubleValue(dust.ColorDisp);
  f.dustBaseSize->setIntValue(dust.BaseSize);
  f.dustSizeDisp->setDoubleValue(dust.SizeDisp);
  f.dustBaseAngle->setIntValue(dust.Rotation);
  f.dustAngleDisp->setIntValue(dust.AngleDisp);
  f.dustPower->setDoubleValue(dust.GlowPower);
  f.dustType->setCurrentIndex(dust.DustType);
  f.dustRing->setCurrentIndex(dust.HeartRing);
  f.dustHCreamy->setDoubleValue(dust.HeartCreamy);
  f.dustCnLight->setDoubleValue(dust.HeartCnLight);
  f.dustPattern->setIntValue(dust.HeartPattern);
  f.dustCurves->setDoubleValue(dust.HeartCurves);

  const int t = dust.DustType;
  f.frameDustRing->setVisible(t > 0);
  f.dustHCreamy->setVisible(t > 0);
  f.dustCnLight->setVisible(t > 0);
  f.dustPattern->setVisible(t >= 2);
  f.dustCurves->setVisible(t == 4);
  f.tabDustOpt->setCurrentIndex(0);
  f.tabDustOpt->setTabEnabled(f.tabDustOpt->indexOf(f.tabDustKind), t > 0);
  qWarning("MPUI.20\n");

  for (QObject* sender : {static_cast<QObject*>(f.dustBaseColor), static_cast<QObject*>(f.dustColorDisp),
                          static_cast<QObject*>(f.dustBaseSize), static_cast<QObject*>(f.dustSizeDisp),
                          static_cast<QObject*>(f.dustBaseAngle), static_cast<QObject*>(f.dustAngleDisp),
                          static_cast<QObject*>(f.dustPower)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
  connect(f.dustType, SIGNAL(currentIndexChanged(int)), this, SLOT(OnToolValueChanged()));
  connect(f.dustRing, SIGNAL(currentIndexChanged(int)), this, SLOT(OnToolValueChanged()));
  for (QObject* sender : {static_cast<QObject*>(f.dustHCreamy), static_cast<QObject*>(f.dustCnLight),
                          static_cast<QObject*>(f.dustPattern), static_cast<QObject*>(f.dustCurves)})
    connect(sender, SIGNAL(valueChanged(int)), this, SLOT(OnToolValueChanged()));
  qWarning("MPUI.21\n");
  fields.dustTypeCombo = f.dustType;
  FillDustTypeIcons(fields);
  qWarning("MPUI.22\n");
}

void Halvane::SetUpPresetPanel()
{
  Ui::HalvaneUIClass& f = *ui;
  f.checkLockPosition->setChecked(lockPosition);
  connect(f.checkLockPosition, SIGNAL(toggled(bool)), this, SLOT(OnChkLockPosToggled(bool)));
  auto* delegate = new ListViewDelegate(f.grpPresetsMgr);
  delegate->setListKind(2);
  delegate->setDrawMode(treeDrawMode);
  presetDelegate = delegate;
  QTreeView* tree = f.treePresets;
  tree->setItemDelegate(delegate);
  tree->setMouseTracking(true);
  Style::setButtonShape(tree->verticalScrollBar(), QStringLiteral("ScrollMidi"));
  tree->setDragDropMode(QAbstractItemView::InternalMove);
  tree->setDefaultDropAction(Qt::MoveAction);
  tree->setDragEnabled(true);
  tree->setAnimated(true);
  tree->setRootIsDecorated(false);
  tree->setIndentation(1);
  tree->setModel(presetModel);
  presetSelection = tree->selectionModel();
  const QSize natural(-1, -1);
  const QString none = QStringLiteral("None");
  Style::setButtonIcon(f.btnPresetMode, QStringLiteral("std/view_thumb"), QStringLiteral("ToolType"), natural);
  Style::setButtonIcon(f.btnPresetLoad, QStringLiteral("halvane/tools/run"), none, natural);
  Style::setButtonIcon(f.btnPresetAll, QStringLiteral("components/undo_collapse"), none, natural);
  Style::setButtonIcon(f.btnPresetImp, QStringLiteral("components/load"), none, natural);
  Style::setButtonIcon(f.btnPresetSave, QStringLiteral("components/save"), none, natural);
  Style::setButtonIcon(f.btnPresetGrp, QStringLiteral("components/layers_group_empty"), none, natural);
  Style::setButtonIcon(f.btnPresetRen, QStringLiteral("halvane/tools/ren_preset"), none, natural);
  Style::setButtonIcon(f.btnPresetDel, QStringLiteral("components/delete"), none, natural);
  qWarning("MPUI.23\n");

  auto* menu = new QMenu(mainPanel);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const auto addMode = [&](const char* text, int mode) {
    QAction* action = menu->addAction(QCoreApplication::translate("LightElements", text));
    action->setData(mode);
    action->setCheckable(true);
    action->setChecked(mode == treeDrawMode);
    group->addAction(action);
  };
  addMode(QT_TRANSLATE_NOOP("LightElements", "Small icon"), 2);
  addMode(QT_TRANSLATE_NOOP("LightElements", "Large icon"), 3);
  drawModeMenu = menu;
  f.btnPresetMode->setMenu(menu);
  f.btnPresetMode->setPopupMode(QToolButton::InstantPopup);
  connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(OnActionDrawModeTriggered(QAction*)));
  connect(f.btnPresetAll, SIGNAL(clicked()), this, SLOT(OnBtnPresetAllClicked()));
  connect(f.btnPresetImp, SIGNAL(clicked()), this, SLOT(OnBtnPresetImpClicked()));
  connect(f.btnPresetLoad, SIGNAL(clicked()), this, SLOT(OnBtnPresetLoadClicked()));
  connect(f.btnPresetSave, SIGNAL(clicked()), this, SLOT(OnBtnPresetSaveClicked()));
  connect(f.btnPresetGrp, SIGNAL(clicked()), this, SLOT(OnBtnPresetGrpClicked()));
  connect(f.btnPresetRen, SIGNAL(clicked()), this, SLOT(OnBtnPresetRenClicked()));
  connect(f.btnPresetDel, SIGNAL(clicked()), this, SLOT(OnBtnPresetDelClicked()));
  connect(presetModel, SIGNAL(itemChanged(QStandardItem*)), this, SLOT(OnPresetList_itemChanged(QStandardItem*)));
  connect(presetModel, SIGNAL(rowsInserted(QModelIndex, int, int)), this,
          SLOT(OnPresetList_rowsInserted(QModelIndex, int, int)), Qt::QueuedConnection);
  connect(presetSelection, SIGNAL(currentChanged(QModelIndex, QModelIndex)), this,
          SLOT(OnPresetList_currentChanged(QModelIndex, QModelIndex)));
  connect(tree, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(OnPresetListItem_doubleClicked(QModelIndex)));
  connect(delegate, SIGNAL(expandClicked(QModelIndex)), this, SLOT(OnPresetListItem_expandClicked(QModelIndex)));
  connect(presetGroupMenu, SIGNAL(aboutToShow()), this, SLOT(OnGroupMenu_aboutToShow()));
  connect(presetGroupMenu, SIGNAL(triggered(QAction*)), this, SLOT(OnGroupMenu_triggered(QAction*)));
  f.btnPresetDel->setAcceptDrops(true);
  qWarning("MPUI.24\n");

  f.grpPresetsMgr->setContextMenuPolicy(Qt::ActionsContextMenu);
  QAction* viewMode = buttonAction(f.btnPresetMode);
  viewMode->setMenu(menu);
  f.grpPresetsMgr->addAction(viewMode);
  for (QAbstractButton* button :
       {static_cast<QAbstractButton*>(f.btnPresetAll), static_cast<QAbstractButton*>(f.btnPresetImp),
        static_cast<QAbstractButton*>(f.btnPresetSave), static_cast<QAbstractButton*>(f.btnPresetLoad),
        static_cast<QAbstractButton*>(f.btnPresetRen), static_cast<QAbstractButton*>(f.btnPresetGrp),
        static_cast<QAbstractButton*>(f.btnPresetDel)}) {
    QAction* action = buttonAction(button);
    connect(action, SIGNAL(triggered()), button, SLOT(click()));
    f.grpPresetsMgr->addAction(action);
  }
  auto* moveTo = new QAction(QCoreApplication::translate("HalvaneUIClass", "Move To"), f.grpPresetsMgr);
  moveTo->setMenu(presetGroupMenu);
  f.grpPresetsMgr->addAction(moveTo);
  qWarning("MPUI.25\n");

  const QModelIndex first = presetModel->index(0, 0);
  presetSelection->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
  OnPresetList_currentChanged(first, QModelIndex());
  qWarning("MPUI.26\n");
}

void Halvane::OnStyleChanged()
{
  const QPalette palette = QApplication::style()->standardPalette();
  if (!mainPanel)
    return;
  double s = Style::scale();
  if (s == 0.0)
    s = Style::autoScale();
  Ui::HalvaneUIClass& f = *ui;
  // The lists lie on the window's colour, not on the base colour.
  QPalette lists = palette;
  lists.setBrush(QPalette::All, QPalette::Base, QBrush(palette.color(QPalette::Window)));
  const int n = scaledLength(30, s);
  f.elementListW->setIconSize(QSize(n, n));
  f.elementListW->setPalette(lists);
  const int t = scaledLength(50, s);
  f.treePresets->setIconSize(QSize(t, t));
  f.treePresets->setPalette(lists);
  if (presetDelegate) {
    const int m = scaledLength(22, s);
    presetDelegate->markerPixmap = presetDelegate->lockIcon.pixmap(QSize(m, m), QIcon::Normal, QIcon::Off);
  }
  f.line->setFrameShadow(Style::isModernStyle() ? QFrame::Plain : QFrame::Sunken);
}

} // namespace Orbel::Document::Filters
