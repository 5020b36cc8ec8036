#include "gui/RangeGradientSlider.h"

#include "style/StyleScale.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Orbel::GUI {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr int kReportInterval = 32;
// Ticks without a change before a drag is reported.
constexpr int kRestTicks = 8;

bool same(float a, float b)
{
  return std::fabs(a - b) <= kEpsilon;
}

int roundAway(double x)
{
  return int(std::lround(x));
}

} // namespace

RangeGradientSlider::RangeGradientSlider(QWidget* parent) : QWidget(parent)
{
  setMouseTracking(true);
  setValues({0.0f});
  m_pictures[0] = QPixmap();
}

RangeGradientSlider::~RangeGradientSlider()
{
  if (m_timerId)
    killTimer(m_timerId);
}

void RangeGradientSlider::setValues(const std::vector<float>& v)
{
  const size_t n = v.size();
  m_values = v;
  m_lastReported = v;
  m_order.resize(n);
  for (size_t i = 0; i < n; ++i)
    m_order[i] = int(i);
  m_fillColors.assign(n, QColor(Qt::white));
  m_outlineColors.assign(n, QColor(Qt::black));
  m_pictures.resize(n);
  // A drag or report in progress may name a handle that no longer exists.
  if (m_pressed >= int(n) || m_partner >= int(n)) {
    m_pressed = m_partner = -1;
    m_dragging = false;
  }
  if (m_reportIndex >= int(n))
    m_reportIndex = -1;
  update();
}

void RangeGradientSlider::setHandleColors(int i, const QColor& fill, const QColor& outline)
{
  if (i < 0 || i >= handleCount())
    return;
  m_fillColors[size_t(i)] = fill;
  m_outlineColors[size_t(i)] = outline;
  m_pictures[size_t(i)] = QPixmap();
  update();
}

void RangeGradientSlider::setHandleMode(bool paired)
{
  if (paired == m_paired)
    return;
  m_paired = paired;
  for (QPixmap& picture : m_pictures)
    picture = QPixmap();
  update();
}

float RangeGradientSlider::value(int i) const
{
  Q_ASSERT(i >= 0 && i < handleCount());
  return m_values[size_t(i)];
}

int RangeGradientSlider::handleHalfWidth() const
{
  return roundAway(4 * Style::scale());
}

int RangeGradientSlider::handleHeight() const
{
  return roundAway(8 * Style::scale());
}

int RangeGradientSlider::trackLength() const
{
  return width() - 1 - 2 * handleHalfWidth();
}

int RangeGradientSlider::pixelOf(float value, int length) const
{
  return roundAway(double(value) * length);
}

int RangeGradientSlider::pairPartner(int i) const
{
  if (!m_paired)
    return -1;
  const int p = (i % 2 == 0) ? i + 1 : i - 1;
  return p < handleCount() ? p : -1;
}

bool RangeGradientSlider::pairCoincides(int i) const
{
  const int p = pairPartner(i);
  if (p < 0)
    return true;
  const float pv = m_values[size_t(p)];
  return pv < 0 || same(pv, m_values[size_t(i)]);
}

// Drawing -------------------------------------------------------------------

void RangeGradientSlider::drawPicture(int i, int m, int H)
{
  bool left = true;
  bool right = true;
  if (!m_paired) {
    if (i > 0 && m_fillColors[size_t(i)] == m_fillColors[size_t(i - 1)]
        && m_outlineColors[size_t(i)] == m_outlineColors[size_t(i - 1)]) {
      m_pictures[size_t(i)] = m_pictures[size_t(i - 1)];
      return;
    }
  } else if (i % 2 == 1) {
    if (pairCoincides(i))
      return; // the even half draws the pair
    left = false;
  } else {
    right = pairPartner(i) < 0 || pairCoincides(i);
  }

  QImage image(2 * m + 1, H, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setPen(m_outlineColors[size_t(i)]);
    painter.setBrush(m_fillColors[size_t(i)]);
    QPolygon polygon;
    polygon << QPoint(m, 0);
    if (left)
      polygon << QPoint(0, m) << QPoint(0, H - 1) << QPoint(m, H - 1);
    else
      polygon << QPoint(m, H - 1);
    if (right)
      polygon << QPoint(2 * m, H - 1) << QPoint(2 * m, m);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
    if (m_paired && left && right)
      painter.drawLine(m, H - roundAway(3 * Style::scale()) - 1, m, H - 1);
  }
  m_pictures[size_t(i)] = QPixmap::fromImage(image);
}

void RangeGradientSlider::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const int w = width();
  const int h = height();
  const int m = handleHalfWidth();
  const int H = handleHeight();
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (w - 1 - m < m || h - 1 - m <= 0)
    return;

  QPen track(palette().color(QPalette::Midlight), 1);
  track.setJoinStyle(Qt::MiterJoin);
  painter.setPen(track);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(m - 1, 0), QPoint(w - 1 - m, h - 1 - m)));

  if (w - 2 * m != m_grooveWidth) {
    // Starts at x = 0 rather than at the groove's edge, as the groove was
    // always drawn.
    QLinearGradient gradient(0, 0, w - 2 * m, 0);
    gradient.setColorAt(0, m_grooveFrom);
    gradient.setColorAt(1, m_grooveTo);
    m_grooveBrush = QBrush(gradient);
    m_grooveWidth = w - 2 * m;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_grooveBrush);
  painter.drawRect(QRect(QPoint(m, 1), QPoint(w - 1 - m, h - 1 - m)));

  const QSize pictureSize(2 * m + 1, H);
  for (int i = 0; i < handleCount(); ++i)
    if (m_pictures[size_t(i)].size() != pictureSize)
      drawPicture(i, m, H);

  const int L = w - 1 - 2 * m;
  for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
    const int i = *it;
    if (m_paired && i % 2 == 1 && pairCoincides(i))
      continue;
    painter.drawPixmap(pixelOf(m_values[size_t(i)], L), h - H, m_pictures[size_t(i)]);
  }
}

// Input ---------------------------------------------------------------------

void RangeGradientSlider::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || m_values.empty() || m_pressed >= 0)
    return;
  m_pressed = m_partner = -1;
  m_grabOffset = 0;
  m_linked = false;
  const int m = handleHalfWidth();
  const int L = trackLength();
  if (L < 0 || height() - 1 - m <= 0)
    return;
  const int l = std::clamp(qRound(event->localPos().x()) - m, 0, L);
  const bool control = event->modifiers() & Qt::ControlModifier;

  for (int o : m_order) {
    const int u = pixelOf(m_values[size_t(o)], L);
    const int p = pairPartner(o);
    if (p < 0 || (!control && pairCoincides(o))) {
      if (u - m - 1 <= l && l <= u + m + 1) {
        m_pressed = o;
        // A coinciding pair is dragged as one, so its other half counts as
        // the partner (it may still be split off with Control).
        m_partner = p;
        m_pressedValue = m_partnerValue = m_values[size_t(o)];
        m_grabOffset = u - l;
        break;
      }
      continue;
    }
    const int c = pixelOf(m_values[size_t(p)], L);
    const bool odd = o % 2 == 1;
    const bool onOwnSide = odd ? (u <= l && l <= u + m + 1) : (u - m - 1 <= l && l <= u);
    if (onOwnSide) {
      m_pressed = o;
      m_partner = p;
      m_pressedValue = m_values[size_t(o)];
      m_partnerValue = m_values[size_t(p)];
      m_grabOffset = u - l;
      break;
    }
    const bool onPartnerSide = odd ? (c - m - 1 <= l && l <= c) : (c <= l && l <= c + m + 1);
    if (onPartnerSide) {
      m_pressed = p;
      m_partner = o;
      m_pressedValue = m_values[size_t(p)];
      m_partnerValue = m_values[size_t(o)];
      m_grabOffset = c - l;
      break;
    }
  }
  if (m_pressed < 0)
    return;
  m_dragging = true;
  m_linked = true;

  if (m_paired) {
    // Pairs stacked at an end: the press takes the pair that can move away.
    const int i = m_pressed;
    const float v = m_values[size_t(i)];
    int taken = -1;
    if (i % 2 == 1 && same(v, 0.0f) && i + 1 < handleCount() && m_values[size_t(i + 1)] == v)
      taken = i + 1;
    else if (i % 2 == 0 && i > 0 && v == 1.0f && m_values[size_t(i - 1)] == 1.0f)
      taken = i - 1;
    if (taken >= 0) {
      m_pressed = taken;
      m_partner = -1;
      m_linked = false;
      m_pressedValue = m_values[size_t(taken)];
      m_grabOffset = pixelOf(m_pressedValue, L) - l;
    }
  }

  const std::vector<int> before = m_order;
  auto moveToPlace = [this](int handle, size_t place) {
    auto it = std::find(m_order.begin(), m_order.end(), handle);
    const size_t at = size_t(it - m_order.begin());
    if (at < place)
      std::rotate(it, it + 1, m_order.begin() + long(place) + 1);
    else
      std::rotate(m_order.begin() + long(place), it, it + 1);
  };
  moveToPlace(m_pressed, 0);
  if (m_paired) {
    const int p = pairPartner(m_pressed);
    if (p >= 0)
      moveToPlace(p, 1);
  }
  if (m_order != before)
    update();
}

void RangeGradientSlider::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_dragging)
    return;
  if (!(event->buttons() & Qt::LeftButton)) {
    // The release was missed (taken by a pop-up or another window).
    QMouseEvent release(QEvent::MouseButtonRelease, event->localPos(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    mouseReleaseEvent(&release);
    return;
  }
  const int L = trackLength();
  const float t = float(qRound(event->localPos().x()) + m_grabOffset - handleHalfWidth()) / float(L);
  moveHandle(m_pressed, event->modifiers() & Qt::ControlModifier, t);
}

void RangeGradientSlider::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !m_dragging)
    return;
  m_dragging = false;
  const int L = trackLength();
  const float t = float(qRound(event->localPos().x()) + m_grabOffset - handleHalfWidth()) / float(L);
  moveHandle(m_pressed, event->modifiers() & Qt::ControlModifier, t);

  if (m_timerId) {
    killTimer(m_timerId);
    m_timerId = 0;
    reportDeferred();
  }
  const bool moved = !same(m_values[size_t(m_pressed)], m_pressedValue)
                     || (m_partner >= 0 && !same(m_values[size_t(m_partner)], m_partnerValue));
  if (moved)
    emit valueCommit();
  m_pressed = m_partner = -1;
}

void RangeGradientSlider::moveHandle(int i, bool control, float t)
{
  // A zero-length track gives a NaN or infinite position: nowhere to go.
  if (std::isnan(t))
    return;
  t = std::clamp(t, 0.0f, 1.0f);
  if (same(t, m_values[size_t(i)]))
    return;

  const int n = handleCount();
  const int p = pairPartner(i);
  float lo = 0.0f;
  float hi = 1.0f;
  if (p < 0) {
    if (i > 0)
      lo = m_values[size_t(i - 1)];
    if (i + 1 < n)
      hi = m_values[size_t(i + 1)];
  } else if (i % 2 == 1) {
    if (i >= 2)
      lo = m_values[size_t(i - 2)];
    if (i + 1 < n)
      hi = m_values[size_t(i + 1)];
  } else {
    if (i > 0)
      lo = m_values[size_t(i - 1)];
    if (i + 2 < n)
      hi = m_values[size_t(i + 2)];
  }
  t = std::clamp(t, lo, hi);
  if (same(t, m_values[size_t(i)]))
    return;

  if (p >= 0) {
    const bool together = pairCoincides(i);
    float& pv = m_values[size_t(p)];
    if (!same(t, pv)) {
      const bool towardPartner = (i % 2 == 1) ? t <= pv : t >= pv;
      if (towardPartner) {
        if (together && m_linked && control) {
          std::swap(m_pressed, m_partner);
          std::swap(m_pressedValue, m_partnerValue);
        } else {
          pv = t;
        }
      } else if (together && !control) {
        pv = t;
      }
    }
    const bool now = pv < 0 || same(pv, t);
    if (now != together) {
      m_pictures[size_t(i)] = QPixmap();
      m_pictures[size_t(p)] = QPixmap();
    }
  }
  m_linked = false;

  m_values[size_t(i)] = t;
  update();

  if (signalsBlocked()) {
    m_lastReported[size_t(i)] = t;
  } else if (m_dragging) {
    m_reportIndex = i;
    m_ticks = 0;
    if (!m_timerId)
      m_timerId = startTimer(kReportInterval, Qt::CoarseTimer);
  } else {
    emit valueChanged(i, t);
  }
}

void RangeGradientSlider::reportDeferred()
{
  if (m_reportIndex < 0 || m_reportIndex >= handleCount())
    return;
  const float v = m_values[size_t(m_reportIndex)];
  if (same(v, m_lastReported[size_t(m_reportIndex)]))
    return;
  emit valueChanged(m_reportIndex, v);
  emit defferedValueChanged();
  m_lastReported[size_t(m_reportIndex)] = v;
}

void RangeGradientSlider::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_timerId || m_timerId == 0) {
    QWidget::timerEvent(event);
    return;
  }
  if (m_ticks == kRestTicks - 1) {
    m_ticks = 0;
    reportDeferred();
  } else {
    ++m_ticks;
  }
}

} // namespace Orbel::GUI
