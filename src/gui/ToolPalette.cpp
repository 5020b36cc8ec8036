#include "gui/ToolPalette.h"

#include "gui/DockList.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/MainDockLayout.h"
#include "gui/ToolPaletteLayout.h"
#include "worker/SettingsGroup.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

namespace Orbel::GUI {

ToolPalette::ToolPalette(const char* id, QWidget* parent)
    : QWidget(parent), id(id), toggleAction(new QAction(this))
{
  toggleAction->setCheckable(true);
  toggleAction->setChecked(true);
  connect(toggleAction, &QAction::triggered, this, &ToolPalette::setVisible);
  new ToolPaletteLayout(this);
  const int frame = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
  setContentsMargins(frame, frame, frame, frame);
}

ToolPaletteLayout* ToolPalette::paletteLayout() const
{
  return static_cast<ToolPaletteLayout*>(layout());
}

QString ToolPalette::idString() const
{
  return QString::fromLatin1(id.constData());
}

QSize ToolPalette::iconSize() const
{
  return paletteLayout()->iconSize();
}

void ToolPalette::setAllowedAreas(fDockArea newAreas)
{
  newAreas &= DockAllAreas;
  if (newAreas == areas)
    return;
  areas = newAreas;
  emit allowedAreasChanged(areas);
}

void ToolPalette::setVisible(bool visible)
{
  toggleAction->setChecked(visible);
  QWidget::setVisible(visible);
}

void ToolPalette::setIconSize(QSize size)
{
  if (size.width() < 0 || size.height() < 0 || size == paletteLayout()->iconSize())
    return;
  paletteLayout()->setIconSize(size);
  emit iconSizeChanged(size);
  paletteLayout()->invalidate();
}

void ToolPalette::setToolButtonStyle(Qt::ToolButtonStyle style)
{
  if (style == buttonStyle)
    return;
  buttonStyle = style;
  setMinimumSize(0, 0);
  emit toolButtonStyleChanged(style);
}

void ToolPalette::addAction(QAction* action)
{
  QWidget::addAction(action);
  paletteLayout()->insertAction(-1, action);
}

QAction* ToolPalette::addAction(const QIcon& icon, const QString& text, QObject* receiver, const char* member)
{
  auto* action = new QAction(icon, text, this);
  if (receiver && member)
    connect(action, SIGNAL(triggered(bool)), receiver, member);
  addAction(action);
  created.append(action);
  return action;
}

void ToolPalette::initStyleOption(ToolPaletteStyleOption* option) const
{
  option->initFrom(this);
  if (paletteLayout()->isHorizontal())
    option->state |= QStyle::State_Horizontal;
  if (QWidget* parent = parentWidget())
    if (auto* main = qobject_cast<MainDockLayout*>(parent->layout()))
      option->side = main->areaOf(const_cast<ToolPalette*>(this));
  option->handle = paletteLayout()->isMovable() && DockList::dockDragEnabled();
  option->floating = qobject_cast<FloatingDock*>(parentWidget()) != nullptr;
  option->spacing = paletteLayout()->spacing();
}

bool ToolPalette::isOnHandle(const QPoint& global) const
{
  ToolPaletteStyleOption option;
  initStyleOption(&option);
  const QRect handle = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
  return handle.contains(mapFromGlobal(global));
}

void ToolPalette::tearOff(const QPoint& anchor, const QPoint& cursor)
{
  auto* line = qobject_cast<LineDock*>(parentWidget());
  if (!line)
    return;
  const QPoint d = cursor - anchor;
  const QPoint topLeft = line->mapToGlobal(pos());
  const QRect moved(topLeft + d, size());
  QRect rect = moved;
  if (paletteLayout()->isHorizontal()) {
    // The floating dock holds a vertical line: the palette turns a quarter
    // about the cursor.
    rect = QRect(cursor.x() + cursor.y() - moved.bottom(), cursor.y() + moved.left() - cursor.x(), height(), width());
  }
  QWidget* dockParent = line->parentWidget();
  line->removeWidget(this);
  FloatingDock::floatOff(dockParent, this, rect, cursor);
}

void ToolPalette::saveState(Orbel::SettingsGroupRW& group)
{
  // Both keys directly under the entry: no array entry is selected, so the
  // count written at the end is 0.
  Orbel::SettingsArrayRW array(group, QStringLiteral("ToolPalette"));
  array.setValue(QStringLiteral("IdString"), idString());
  array.setValue(QStringLiteral("Visible"), toggleAction->isChecked());
}

void ToolPalette::restoreState(const Orbel::SettingsGroupRO& group)
{
  const Orbel::SettingsArrayRO array(group, QStringLiteral("ToolPalette"));
  setVisible(array.valueAs<bool>(QStringLiteral("Visible"), true));
}

bool ToolPalette::event(QEvent* e)
{
  switch (e->type()) {
  case QEvent::ParentChange:
    if (auto* line = qobject_cast<LineDock*>(parentWidget())) {
      const Qt::Orientation orientation = line->orientation();
      if (paletteLayout()->orientation() != int(orientation)) {
        paletteLayout()->setOrientation(orientation);
        paletteLayout()->invalidate();
        emit orientationChanged(orientation);
      }
    }
    paletteLayout()->invalidate();
    break;
  case QEvent::ShowToParent:
    if (QWidget* parent = parentWidget())
      parent->show();
    break;
  case QEvent::HideToParent:
    // The line recomputes its size.
    updateGeometry();
    break;
  case QEvent::StyleChange: {
    const int m = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    if (contentsMargins() == QMargins(m, m, m, m)) {
      QResizeEvent again(size(), size());
      QApplication::sendEvent(this, &again);
    } else {
      setContentsMargins(m, m, m, m);
    }
    break;
  }
  case QEvent::ActionRemoved: {
    QAction* removed = static_cast<QActionEvent*>(e)->action();
    for (int i = 0; i < paletteLayout()->count(); ++i)
      if (auto* item = dynamic_cast<ToolPaletteItem*>(paletteLayout()->itemAt(i)); item && item->action == removed) {
        delete paletteLayout()->takeAt(i);
        break;
      }
    break;
  }
  case QEvent::ActionChanged:
    paletteLayout()->invalidate();
    break;
  default:
    break;
  }
  return QWidget::event(e);
}

void ToolPalette::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  ToolPaletteStyleOption option;
  initStyleOption(&option);
  style()->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + 1), &option, &painter, this);
}

void ToolPalette::mousePressEvent(QMouseEvent* e)
{
  e->setAccepted(paletteLayout()->mousePress(e));
}

void ToolPalette::mouseMoveEvent(QMouseEvent* e)
{
  e->setAccepted(paletteLayout()->mouseMove(e));
}

} // namespace Orbel::GUI
