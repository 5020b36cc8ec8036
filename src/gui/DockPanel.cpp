#include "gui/DockPanel.h"

#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"

#include "worker/SettingsGroup.h"

#include <QAction>

namespace Orbel::GUI {

DockPanel::DockPanel(const char* id, QObject* parent, QAction* givenAction)
    : QObject(parent), id(id), action(givenAction ? givenAction : new QAction(this))
{
  action->setCheckable(true);
  action->setChecked(true);
  auto* group = new DockPanelGroup(qobject_cast<QWidget*>(parent));
  group->addPanel(this);
  connect(action, &QAction::triggered, this, &DockPanel::setVisible);
}

DockPanel::~DockPanel()
{
  // The widget is not the panel's: it stays, hidden, with the group that
  // holds it. The group forgets the panel.
  QWidget* w = content;
  content = nullptr;
  if (DockPanelGroup* group = panelGroup)
    group->removePanel(this);
  if (w)
    w->hide();
  saved.reset();
}

QString DockPanel::title() const
{
  return action->text();
}

QSize DockPanel::savedSize() const
{
  if (!content)
    return QSize(0, 0);
  if (saved)
    return saved->boundedTo(content->maximumSize());
  return content->size();
}

void DockPanel::setSavedSize(QSize size)
{
  if (size.width() < 0 || size.height() < 0) {
    saved.reset();
    return;
  }
  saved = content ? size.boundedTo(content->maximumSize()) : QSize(0, 0);
}

QWidget* DockPanel::setWidget(QWidget* w)
{
  if (w == content)
    return nullptr;
  QWidget* old = content;
  if (old) {
    // A panel has a tab only while it has a widget.
    if (!w && panelGroup)
      panelGroup->groupLayout()->hideTab(this);
    // No longer the panel's before it leaves the group, so that the group's
    // layout does not take the panel's item with it.
    content = nullptr;
    old->hide();
    old->setParent(nullptr);
  }
  saved.reset();
  if (!w)
    return old;
  w->adjustSize();
  const QSize s = w->size();
  w->hide();
  w->setParent(panelGroup);
  content = w;
  if (s.width() < 0 || s.height() < 0)
    saved.reset();
  else
    saved = s.boundedTo(w->maximumSize());
  if (visible && panelGroup)
    panelGroup->groupLayout()->showTab(this);
  return old;
}

void DockPanel::setTitle(const QString& text)
{
  action->setText(text);
  if (panelGroup && content)
    for (int i = 0; i < panelGroup->groupLayout()->count(); ++i)
      if (panelGroup->groupLayout()->panelAt(i) == this)
        panelGroup->groupLayout()->setTabText(i, text);
}

void DockPanel::setTabVisible(bool shown)
{
  if (shown == tabShown)
    return;
  tabShown = shown;
  if (panelGroup)
    panelGroup->groupLayout()->headerChanged();
}

void DockPanel::setVisible(bool v)
{
  const bool changes = v != visible || (panelGroup && v != panelGroup->isVisible());
  if (!changes)
    return;
  visible = v;
  action->setChecked(v);
  if (!panelGroup)
    return;
  if (v) {
    if (content)
      panelGroup->groupLayout()->showTab(this);
  } else {
    panelGroup->On_BlickColorFinished();
    panelGroup->groupLayout()->hideTab(this);
  }
}

void DockPanel::show()
{
  if (visible && (!panelGroup || panelGroup->isVisible()))
    return;
  visible = true;
  action->setChecked(true);
  if (content && panelGroup)
    panelGroup->groupLayout()->showTab(this);
}

void DockPanel::hide()
{
  setVisible(false);
}

void DockPanel::hide_by_close()
{
  setVisible(false);
  emit hidden_by_close();
}

void DockPanel::setPinned(bool p)
{
  pinned = p;
}

void DockPanel::saveState(Orbel::SettingsGroupRW& group)
{
  Orbel::SettingsGroupRW panel(group, QStringLiteral("DockPanel"));
  panel.setValue(QStringLiteral("IdString"), QString::fromLatin1(id.constData()));
  panel.setValue(QStringLiteral("Visible"), visible);
  if (content) {
    panel.setValue(QStringLiteral("Width"), content->width());
    panel.setValue(QStringLiteral("Height"), content->height());
  }
  if (saved) {
    panel.setValue(QStringLiteral("SavedWidth"), saved->width());
    panel.setValue(QStringLiteral("SavedHeight"), saved->height());
  }
}

void CornerHolder::onNewTopLeft(const QPoint& p)
{
  if (dock && dock->pos() != p)
    dock->move(p);
}

void CornerHolder::onNewTopRight(const QPoint& p)
{
  if (dock)
    dock->move(p.x() - (dock->frameGeometry().width() - 1), p.y());
}

} // namespace Orbel::GUI
