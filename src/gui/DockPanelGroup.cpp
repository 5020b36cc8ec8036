#include "gui/DockPanelGroup.h"
#include "gui/NativeReparent.h"

#include "gui/DockPanel.h"
#include "gui/DockPanelGroupLayout.h"
#include "style/WidgetStyleOptions.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/TabBar.h"
#include "worker/SettingsGroup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>
#include <vector>

namespace Orbel::GUI {

DockPanelGroup::DockPanelGroup(QWidget* parent) : BaseDock(parent, {})
{
  hide();
  setWindowOpacity(0.0);
  setAutoFillBackground(false);
  auto* layout = new DockPanelGroupLayout(this);
  connect(layout, &DockPanelGroupLayout::currentChanged, this, &DockPanelGroup::currentChanged);
  layout->setContentsMargins(0, 1, 0, 1);
  layout->invalidate();
}

DockPanelGroup::~DockPanelGroup()
{
  if (auto* line = qobject_cast<LineDock*>(parentWidget()))
    line->removeWidget(this);
  // The panels' widgets belong to whoever made the panels (a filter keeps
  // pointers to its own): they go back to the panel's owner, hidden, rather
  // than dying with a dock that a restore or an emptied line deletes.
  if (DockPanelGroupLayout* layout = groupLayout()) {
    std::vector<DockPanel*> panels;
    for (int p = 0; p < layout->count(); ++p)
      if (DockPanel* panel = layout->panelAt(p))
        panels.push_back(panel);
    for (DockPanel* panel : panels) {
      auto* owner = qobject_cast<QWidget*>(panel->parent());
      // An owner already inside QWidget's destructor (its own class's part
      // gone) is taking its children with it: nothing to hand back to.
      if (!owner || owner->metaObject() == &QWidget::staticMetaObject)
        continue;
      layout->removePanel(panel);
      if (QWidget* w = panel->widget(); w && !w->parentWidget()) {
        w->hide();
        reparentNative(w, owner);
      }
    }
  }
  blinkAnimation = nullptr;
}

DockPanelGroupLayout* DockPanelGroup::groupLayout() const
{
  return static_cast<DockPanelGroupLayout*>(layout());
}

bool DockPanelGroup::acceptsArea(fDockArea areas) const
{
  auto* parent = qobject_cast<BaseDock*>(parentWidget());
  return parent && parent->acceptsArea(areas);
}

int DockPanelGroup::dockType() const
{
  return DockSingleGroup;
}

void DockPanelGroup::dropFloating(FloatingDock* source, const PDockOptions&)
{
  if (!source)
    return;
  if (auto* other = qobject_cast<DockPanelGroup*>(source->takeWidget(0)))
    mergeGroup(other);
}

void DockPanelGroup::saveState(Orbel::SettingsGroupRW& group)
{
  DockPanelGroupLayout* layout = groupLayout();
  Orbel::SettingsArrayRW array(group, QStringLiteral("DockPanelGroup"));
  array.setValue(QStringLiteral("ActiveTab"), layout->currentTab());
  array.setValue(QStringLiteral("Minimized"), !layout->isExpanded());
  for (int p = 0; p < layout->count(); ++p)
    if (DockPanel* panel = layout->panelAt(p)) {
      array.setArrayIndex(p);
      panel->saveState(array);
    }
}

void DockPanelGroup::restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels)
{
  Orbel::SettingsArrayRO array(group, QStringLiteral("DockPanelGroup"));
  const int activeTab = array.valueAs<int>(QStringLiteral("ActiveTab"), -1);
  const bool minimized = array.valueAs<bool>(QStringLiteral("Minimized"), false);
  const int n = array.storedSize();
  for (int i = 0; i < n; ++i) {
    array.setArrayIndex(i);
    const Orbel::SettingsGroupRO entry(array, QStringLiteral("DockPanel"));
    const QString id = entry.valueAs<QString>(QStringLiteral("IdString"), QString());
    auto found = std::find_if(panels.begin(), panels.end(), [&](DockPanel* p) {
      return QString::fromLatin1(p->idString().constData()) == id;
    });
    if (found == panels.end())
      continue;
    DockPanel* panel = *found;
    const int width = entry.valueAs<int>(QStringLiteral("Width"), 0);
    const int height = entry.valueAs<int>(QStringLiteral("Height"), 0);
    if (panel->widget() && width > 0 && height > 0)
      panel->widget()->resize(width, height);
    if (panel->group() != this) {
      if (DockPanelGroup* old = panel->group())
        old->removePanel(panel);
      groupLayout()->insertPanel(-1, panel);
    }
    panel->setVisible(entry.valueAs<bool>(QStringLiteral("Visible"), false));
    const int savedWidth = entry.valueAs<int>(QStringLiteral("SavedWidth"), 0);
    const int savedHeight = entry.valueAs<int>(QStringLiteral("SavedHeight"), 0);
    if (savedWidth > 0 && savedHeight > 0)
      panel->setSavedSize(QSize(savedWidth, savedHeight));
    panels.erase(found);
  }
  groupLayout()->currentTabChanged(activeTab);
  QToolButton* expander = groupLayout()->expanderButton();
  if (!expander->isHidden() && expander->isChecked() == minimized)
    expander->setChecked(!minimized);
}

int DockPanelGroup::panelCount() const
{
  return groupLayout()->count();
}

bool DockPanelGroup::hasPinnedPanel() const
{
  for (int i = 0; i < panelCount(); ++i)
    if (DockPanel* panel = groupLayout()->panelAt(i); panel && panel->isShown() && panel->isPinned())
      return true;
  return false;
}

fDockArea DockPanelGroup::panelAreas() const
{
  fDockArea areas = DockAllAreas;
  for (int i = 0; i < panelCount(); ++i)
    if (DockPanel* panel = groupLayout()->panelAt(i))
      areas &= panel->allowedAreas();
  return areas;
}

void DockPanelGroup::addPanel(DockPanel* panel)
{
  if (!panel || panel->group() == this)
    return;
  if (DockPanelGroup* old = panel->group())
    old->removePanel(panel);
  groupLayout()->insertPanel(-1, panel);
}

void DockPanelGroup::leaveWhenEmpty()
{
  if (groupLayout()->count() != 0)
    return;
  if (auto* line = qobject_cast<LineDock*>(parentWidget()))
    line->removeWidget(this);
  deleteLater();
}

void DockPanelGroup::removePanel(DockPanel* panel)
{
  if (!panel)
    return;
  groupLayout()->removePanel(panel);
  leaveWhenEmpty();
}

DockPanel* DockPanelGroup::takePanelAt(int index)
{
  if (unsigned(index) >= unsigned(panelCount()))
    return nullptr;
  DockPanel* panel = groupLayout()->takePanelAt(index);
  leaveWhenEmpty();
  return panel;
}

void DockPanelGroup::mergeGroup(DockPanelGroup* other)
{
  if (!other || other == this)
    return;
  if (panelCount() == 0)
    resize(other->size());
  const int n = other->panelCount();
  const int current = other->groupLayout()->currentTab();
  for (int round = 0; round < n; ++round) {
    DockPanel* panel = other->takePanelAt(0);
    if (!panel)
      continue;
    groupLayout()->insertPanel(-1, panel);
    if (round == current)
      groupLayout()->setCurrentPanel(panel);
  }
}

void DockPanelGroup::setMinimized(bool minimized)
{
  QToolButton* expander = groupLayout()->expanderButton();
  if (!expander->isHidden() && expander->isChecked() == minimized)
    expander->setChecked(!minimized);
}

void DockPanelGroup::mousePressEvent(QMouseEvent* e)
{
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  const QPoint global = e->globalPos();
  if (auto* line = qobject_cast<LineDock*>(parentWidget())) {
    // A press on a handle beside or inside the group drags the line's
    // splitter.
    if (line->lineLayout()->pressSplitter(global)) {
      e->accept();
      return;
    }
  }
  e->setAccepted(groupLayout()->headerPress(global));
}

void DockPanelGroup::mouseMoveEvent(QMouseEvent* e)
{
  DockPanelGroupLayout* layout = groupLayout();
  const QPoint pos = e->globalPos();
  const std::optional<QPoint>& press = layout->pressPosition();
  if ((e->buttons() & Qt::LeftButton) && press && (*press - pos).manhattanLength() > 25) {
    const QPoint from = *layout->takePressPoint();
    tearOff(pos, from);
    e->accept();
    return;
  }
  e->ignore();
}

void DockPanelGroup::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    if (auto* line = qobject_cast<LineDock*>(parentWidget()); line && line->lineLayout()->isSplitterDrag())
      line->lineLayout()->releaseSplitter();
    groupLayout()->clearPressPoint();
  }
  e->ignore();
}

void DockPanelGroup::mouseDoubleClickEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton)
    e->setAccepted(groupLayout()->headerDoubleClick(e->globalPos()));
  else
    e->ignore();
}

void DockPanelGroup::tearOff(const QPoint& pos, const QPoint& press)
{
  auto* line = qobject_cast<LineDock*>(parentWidget());
  if (!line)
    return;
  const QPoint a = line->mapToGlobal(this->pos());
  const int W = width();
  const QSize hint = sizeHint();
  int x0 = a.x();
  // The grab point keeps its relative place in a narrower dock.
  if (hint.width() < W && W > 0)
    x0 = int(float(press.x()) - float(hint.width()) * (float(press.x() - a.x()) / float(W)));
  const QRect rect(x0 + pos.x() - press.x(), a.y() + pos.y() - press.y(), hint.width(), hint.height());
  QWidget* top = line->window();
  while (top->parentWidget())
    top = top->parentWidget();
  line->removeWidget(this);
  FloatingDock::floatOff(top, this, rect, pos);
}

void DockPanelGroup::tearOffPanel(const QPoint& pos, const QPoint& grab, int itemIndex)
{
  auto* parentDock = qobject_cast<BaseDock*>(parentWidget());
  if (!parentDock || unsigned(itemIndex) >= unsigned(panelCount()))
    return;
  const QPoint a = parentDock->mapToGlobal(this->pos());
  const QSize hint = sizeHint();
  const QRect rect(a.x() + pos.x() - grab.x(), a.y() + pos.y() - grab.y(), hint.width(), hint.height());
  QWidget* top = parentDock;
  while (top->parentWidget())
    top = top->parentWidget();
  auto* group = new DockPanelGroup(nullptr);
  DockPanel* panel = takePanelAt(itemIndex);
  group->addPanel(panel);
  FloatingDock::floatOff(top, group, rect, pos);
}

void DockPanelGroup::paintEvent(QPaintEvent*)
{
  DockPanelGroupLayout* layout = groupLayout();
  DockPanelGroupStyleOption option;
  option.init(this);
  option.rect = contentsRect();
  option.headerHeight = layout->headerShown() ? layout->tabBar()->sizeHint().height() : 0;
  option.tabCount = layout->tabCount();
  option.minimized = !layout->isExpanded();
  option.blinking = !blinkAnimation.isNull();
  if (auto* floating = qobject_cast<FloatingDock*>(parentWidget())) {
    const int index = floating->lineLayout()->indexOf(this);
    option.firstInFloating = index == 0;
    option.notLastInFloating = index != floating->lineLayout()->count() - 1;
  }
  if (layout->count() > 0 && layout->headerShown())
    option.title = layout->tabBar()->tabText(0);
  option.blinkColor = blinkColor;
  QPainter painter(this);
  style()->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + 6), &option, &painter, this);
}

void DockPanelGroup::startBlink(QVariantAnimation* animation)
{
  On_BlickColorFinished();
  if (!animation)
    return;
  blinkAnimation = animation;
  connect(animation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { On_BlickColorChanged(value.value<QColor>()); });
  connect(animation, &QAbstractAnimation::finished, this, &DockPanelGroup::On_BlickColorFinished);
}

void DockPanelGroup::On_BlickColorChanged(QColor color)
{
  if (!isVisible())
    return;
  blinkColor = color;
  const int headerHeight = groupLayout()->tabBar()->sizeHint().height();
  update(QRect(QPoint(1, 1), QPoint(width() - 2, headerHeight - 2)));
}

void DockPanelGroup::On_BlickColorFinished()
{
  if (!blinkAnimation)
    return;
  QObject* animation = blinkAnimation;
  disconnect(animation, nullptr, this, nullptr);
  animation->deleteLater();
  blinkAnimation = nullptr;
  if (sender() != animation)
    update();
}

} // namespace Orbel::GUI
