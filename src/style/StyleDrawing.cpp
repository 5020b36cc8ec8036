#include "style/StyleDrawing.h"

#include "style/StyleScale.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace Orbel::Style {

QWindow* windowHandleOf(const QWidget* widget)
{
  return widget ? widget->window()->windowHandle() : nullptr;
}

PainterStateGuard::PainterStateGuard(QPainter* painter, bool fullSave) : m_painter(painter), m_fullSave(fullSave)
{
  if (m_fullSave) {
    m_painter->save();
    return;
  }
  m_pen = m_painter->pen();
  m_brush = m_painter->brush();
  m_hadClip = m_painter->hasClipping();
  if (m_hadClip)
    m_clip = m_painter->clipRegion();
}

PainterStateGuard::~PainterStateGuard()
{
  if (m_fullSave) {
    m_painter->restore();
    return;
  }
  m_painter->setPen(m_pen);
  m_painter->setBrush(m_brush);
  if (m_hadClip)
    m_painter->setClipRegion(m_clip, Qt::ReplaceClip);
  else
    m_painter->setClipping(false);
}

QColor mixColors(const QColor& a, const QColor& b, int percentOfA)
{
  const auto mix = [percentOfA](int x, int y) { return (x * percentOfA + y * (100 - percentOfA)) / 100; };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
}

QString pixmapCacheKey(const QString& key, const QStyleOption& option, const QSize& size)
{
  int subControls = 0;
  if (option.version > 0 && option.type >= QStyleOption::SO_Complex)
    subControls = int(static_cast<const QStyleOptionComplex&>(option).activeSubControls);
  return QString::asprintf("%s-%d-%d-%d-%lld-%dx%d", key.toLatin1().constData(), int(option.state),
                           int(option.direction), subControls, static_cast<long long>(option.palette.cacheKey()),
                           size.width(), size.height());
}

void drawArrowLines(QPainter* painter, const QPoint& anchor, int rows, int tip, int direction)
{
  static const QPoint kSteps[] = {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)};
  if (rows <= 0 || direction < 0 || direction > 3)
    return;
  const QPoint step = kSteps[direction];
  const QPoint across(step.y() != 0 ? 1 : 0, step.x() != 0 ? 1 : 0);
  for (int i = 0; i < rows; ++i) {
    const QPoint centre = anchor + step * (tip - i);
    painter->drawLine(centre - across * i, centre + across * i);
  }
}

FakeDisabledGuard::FakeDisabledGuard(const QStyleOption* option, const QWidget* widget)
{
  if (!option || !widget || option->state.testFlag(QStyle::State_Enabled) || !isFakeDisabled(widget))
    return;
  // The caller's own option is changed for the length of the call, so the
  // drawing it hands on to other elements sees the enabled look too.
  m_option = const_cast<QStyleOption*>(option);
  m_option->state |= QStyle::State_Enabled;
  if (m_option->palette.currentColorGroup() == QPalette::Disabled) {
    m_option->palette.setCurrentColorGroup(QPalette::Active);
    m_groupChanged = true;
  }
}

FakeDisabledGuard::~FakeDisabledGuard()
{
  if (!m_option)
    return;
  m_option->state &= ~QStyle::State_Enabled;
  if (m_groupChanged)
    m_option->palette.setCurrentColorGroup(QPalette::Disabled);
}

} // namespace Orbel::Style
