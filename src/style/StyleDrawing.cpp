#include "style/StyleDrawing.h"

#include "style/StyleScale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

namespace {

double relativeLuminance(const QColor& c)
{
  const auto linear = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, const QColor& fallback)
{
  constexpr double kReadable = 4.5;
  const double p = contrastRatio(background, preferred);
  if (p >= kReadable)
    return preferred;
  return contrastRatio(background, fallback) > p ? fallback : preferred;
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

void drawButtonArrowLines(QPainter* painter, const QRect& frame, Qt::ArrowType type, int fallbackDirection, int rows,
                          int tip)
{
  int direction = fallbackDirection;
  switch (type) {
  case Qt::LeftArrow:
    direction = 0;
    break;
  case Qt::UpArrow:
    direction = 1;
    break;
  case Qt::RightArrow:
    direction = 2;
    break;
  case Qt::DownArrow:
    direction = 3;
    break;
  default:
    break;
  }
  drawArrowLines(painter, QPoint((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2), rows, tip,
                 direction);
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

void drawRoundedShadow(QPainter* painter, const QRect& r, int width, int radius, double opacity)
{
  const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
  const int w = width, c = radius;
  const int s = w + c;
  const int h = w / 2 + 2;
  const QColor full = QColor::fromRgbF(0, 0, 0, opacity);
  const QColor strong = QColor::fromRgbF(0, 0, 0, 0.9 * opacity);
  const QColor faint = QColor::fromRgbF(0, 0, 0, 0.1 * opacity);
  const QColor none = QColor::fromRgbF(0, 0, 0, 0);
  const double d = s > 0 ? double(c) / s : 0.0;
  const auto inclusive = [](int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
  };

  auto radial = [&](const QPointF& centre) {
    QRadialGradient g(centre, s, centre);
    // Solid up to the corner radius, then fading over the shadow width.
    g.setColorAt(0, full);
    g.setColorAt(d, full);
    g.setColorAt(d + 0.2 * (1 - d), strong);
    g.setColorAt(d + 0.8 * (1 - d), faint);
    g.setColorAt(1, none);
    return g;
  };
  auto linear = [&](const QPointF& from, const QPointF& to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, full);
    g.setColorAt(0.2, strong);
    g.setColorAt(0.8, faint);
    g.setColorAt(1, none);
    return g;
  };

  painter->fillRect(inclusive(R + 1 - c, T + h, R + w, T + h + s - 1),
                    radial(QPointF(R + 1 - c, T + h + s - 1)));
  painter->fillRect(inclusive(R + 1 - c, B + 1 - c, R + w, B + w), radial(QPointF(R + 1 - c, B + 1 - c)));
  painter->fillRect(inclusive(L + h, B + 1 - c, L + h + s - 1, B + w),
                    radial(QPointF(L + h + s - 1, B + 1 - c)));
  painter->fillRect(inclusive(L + h + s, B + 1, R - c, B + 1 + w),
                    linear(QPointF(L + h + s, B + 1), QPointF(L + h + s, B + 1 + w)));
  painter->fillRect(inclusive(R + 1, T + h + s, R + 1 + w, B - c),
                    linear(QPointF(R + 1, T + h + s), QPointF(R + 1 + w, T + h + s)));
}

} // namespace Orbel::Style
