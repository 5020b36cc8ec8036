#include "gui/OrbelAngle.h"

#include "style/StyleScale.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Orbel::GUI {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

} // namespace

OrbelAngle::OrbelAngle(QWidget* parent) : QFrame(parent)
{
  setCursor(Qt::PointingHandCursor);
}

int OrbelAngle::normalize(long long v) const
{
  const long long low = m_minimum, high = low + kPeriod;
  if (v > high)
    v -= (v - high + kPeriod - 1) / kPeriod * kPeriod;
  else if (v < low)
    v += (low - v + kPeriod - 1) / kPeriod * kPeriod;
  return int(v);
}

OrbelAngle::Geometry OrbelAngle::geometry() const
{
  int w = 0;
  if (frameStyle() == QFrame::Panel)
    w = lineWidth();
  else if (frameStyle() != QFrame::NoFrame)
    w = frameWidth();
  Geometry g;
  g.innerWidth = width() - 2 * w - 4;
  g.innerHeight = height() - 2 * w - 4;
  g.cx = w + 2 + g.innerWidth / 2;
  g.cy = w + 2 + g.innerHeight / 2;
  g.radius = std::max(0, std::min(g.innerWidth, g.innerHeight)) / 2;
  return g;
}

int OrbelAngle::angleAt(const QPoint& position) const
{
  const Geometry g = geometry();
  const double a = std::atan2(double(g.cy - position.y()), double(position.x() - g.cx)) * kDegreesPerRadian;
  const long long degrees = std::llround(a);
  return normalize(inverted ? -degrees : degrees);
}

void OrbelAngle::setValue(int angle)
{
  const int r = normalize(angle);
  if (r == m_value)
    return;
  m_value = r;
  emit shiftChanged(r);
  update();
}

QSize OrbelAngle::sizeHint() const
{
  const int s = int(std::lround(20 * Style::scale()));
  return {2 * s + 1, 2 * s + 1};
}

void OrbelAngle::dragTo(const QMouseEvent& event)
{
  int d = angleAt(event.pos());
  // Snapping truncates toward zero, so -47 snaps to -40 like 47 to 40.
  if (event.modifiers() & Qt::ShiftModifier)
    d = d / 5 * 5;
  else if (event.modifiers() & Qt::ControlModifier)
    d = d / 10 * 10;
  d = normalize(d);
  if (d == m_value)
    return;
  m_value = d;
  emit shiftChanged(d);
  update();
}

void OrbelAngle::mousePressEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton)
    dragTo(*event);
}

void OrbelAngle::mouseMoveEvent(QMouseEvent* event)
{
  if (event->buttons() & Qt::LeftButton)
    dragTo(*event);
}

void OrbelAngle::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  dragTo(*event);
  emit valueChanged(m_value);
}

void OrbelAngle::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (frameStyle() != QFrame::NoFrame)
    drawFrame(&painter);
  const Geometry g = geometry();
  if (g.innerWidth < 1 || g.innerHeight < 1)
    return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(isEnabled() ? 1.0 : 0.5);
  const QColor ink = palette().color(QPalette::WindowText);
  const QPointF centre(g.cx, g.cy);
  const double e = (inverted ? -m_value : m_value) / kDegreesPerRadian;
  QPen pen(ink);
  pen.setWidthF(1.2);
  painter.setPen(pen);
  painter.drawLine(centre, QPointF(g.cx + g.radius * std::cos(e), g.cy - g.radius * std::sin(e)));
  painter.setPen(ink);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, g.radius, g.radius);
  const double dot = 2 * Style::scale();
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(centre, dot, dot);
}

} // namespace Orbel::GUI
