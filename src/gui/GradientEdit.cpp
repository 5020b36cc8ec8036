#include "gui/GradientEdit.h"

#include "cmm/cManagerCMM_Profile.h"
#include "gui/GradientBar.h"
#include "gui/GradientContextUI.h"
#include "gui/PopupDialog.h"
#include "style/ModernStyle.h"
#include "style/StyleScale.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace Orbel::GUI {

using DataStorage::sGradient;
using DataStorage::sGradientStop;

namespace {

// 8 x 8 of 4 x 4 squares, light grey at top left and bottom right.
QBrush checkerBrush()
{
  QImage image(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      image.setPixel(x, y, (x / 4 == y / 4) ? qRgb(0xC0, 0xC0, 0xC0) : qRgb(0xFF, 0xFF, 0xFF));
  return QBrush(QPixmap::fromImage(image));
}

constexpr float kLowest = 0.01f;
constexpr float kHighest = 0.99f;

} // namespace

GradientEdit::GradientEdit(QWidget* parent) : QWidget(parent), panel(new GradientContextUI(nullptr))
{
  setAttribute(Qt::WA_MouseTracking);
  connect(panel, SIGNAL(ParamsChanged()), this, SLOT(OnContextChanged()));
}

GradientEdit::~GradientEdit()
{
  // Never put into the pop-up: nobody else owns them.
  if (panel && !panel->parent())
    panel->deleteLater();
  if (popup && !popup->parent())
    popup->deleteLater();
}

void GradientEdit::setGradient(const sGradient& g)
{
  if (&g != &gradient)
    gradient.stops = g.stops;
  gradient.smoothness = g.smoothness;
  update();
}

int GradientEdit::markerRadius() const
{
  return int(std::round(Style::scale() * 6));
}

float GradientEdit::positionAt(int x) const
{
  const int g = markerRadius();
  return float(x - g) / float(width() - 1 - 2 * g);
}

int GradientEdit::markerX(float position) const
{
  const int g = markerRadius();
  return int(position * float(width() - 1 - 2 * g) + float(g));
}

int GradientEdit::hitTest(const QPoint& point)
{
  const int g = markerRadius();
  const int cy = markerY();
  const int n = int(gradient.stops.size());
  for (int i = 0; i < n; ++i) {
    const int cx = markerX(gradient.stops[size_t(i)].position);
    const int dx = point.x() - cx, dy = cy - point.y();
    if (dx * dx + dy * dy < g * g) {
      selected = i;
      selectedX = cx;
      return i == 0 ? HitFirstStop : i == n - 1 ? HitLastStop : HitInnerStop;
    }
  }
  const int y = point.y();
  if (height() - 3 - 2 * g <= y && y < height() - 3)
    return HitBand;
  return HitNothing;
}

bool GradientEdit::popupShown() const
{
  return popup && popup->isVisible();
}

void GradientEdit::applyHoverCursor()
{
  setCursor(hoverCode == HitBand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GradientEdit::mousePressEvent(QMouseEvent* event)
{
  if (popupShown())
    return;
  if (event->button() != Qt::LeftButton) {
    if (event->button() == Qt::RightButton && !dragging) {
      const int code = hitTest(event->pos());
      if (code >= HitFirstStop)
        openStopPanel(selected);
    }
    QWidget::mousePressEvent(event);
    return;
  }
  dragging = true;
  hoverCode = hitTest(event->pos());
  if (hoverCode == HitBand) {
    const float t = positionAt(event->x());
    if (kLowest < t && t < kHighest) {
      selected = gradient.insertStopAt(t);
      selectedX = event->x();
      hoverCode = HitInnerStop;
      update();
    }
  }
  grabOffset = selectedX - event->x();
}

void GradientEdit::mouseMoveEvent(QMouseEvent* event)
{
  if (popupShown())
    return;
  if (!dragging) {
    hoverCode = hitTest(event->pos());
    applyHoverCursor();
  } else if (hoverCode == HitInnerStop) {
    const float t = positionAt(event->x() + grabOffset);
    const int y = event->y();
    const bool out = t < kLowest || t > kHighest || y < 0 || y >= height();
    if (selected < 0) {
      if (!out) {
        heldStop.position = t;
        selected = gradient.addStop(heldStop);
        update();
      }
    } else if (out) {
      // Taken away while outside; it comes back with the pointer.
      heldStop = gradient.stops[size_t(selected)];
      gradient.removeStop(selected);
      selected = -1;
      update();
    } else if (t != gradient.stops[size_t(selected)].position) {
      gradient.stops[size_t(selected)].position = t;
      selected = gradient.resortStop(selected);
      update();
    }
  }
  QWidget::mouseMoveEvent(event);
}

void GradientEdit::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    dragging = false;
    if (hoverCode == HitInnerStop)
      emit dataChanged();
  }
  QWidget::mouseReleaseEvent(event);
}

void GradientEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (popupShown())
    return;
  if (!dragging && hitTest(event->pos()) >= HitFirstStop) {
    openStopPanel(selected);
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void GradientEdit::enterEvent(QEvent* event)
{
  applyHoverCursor();
  QWidget::enterEvent(event);
}

void GradientEdit::openStopPanel(int index)
{
  if (!panel || index < 0 || index >= int(gradient.stops.size()))
    return;
  const bool isEnd = index == 0 || index == int(gradient.stops.size()) - 1;
  panel->setStop(gradient.stops[size_t(index)], isEnd);
  panel->UpdateControls();
  if (!popup) {
    popup = new PopupDialog(this, true);
    auto* layout = new QVBoxLayout(popup);
    if (Style::isModernStyle())
      layout->setContentsMargins(3, 3, 7, 7);
    else
      layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(panel);
    connect(popup, SIGNAL(finished(int)), this, SLOT(StopPopupForm(int)));
  }
  popup->showAt(PopupDialog::screenRectAt(QCursor::pos() - QPoint(2, 2), popup).topLeft());
  emit EyedropperEnabled(true, selected);
}

void GradientEdit::StopPopupForm(int)
{
  if (popup)
    emit EyedropperEnabled(false, 0);
}

void GradientEdit::OnContextChanged()
{
  // The owner may have replaced the gradient while the panel was open.
  if (!panel || selected < 0 || selected >= int(gradient.stops.size()))
    return;
  gradient.stops[size_t(selected)] = panel->stop();
  selected = gradient.resortStop(selected);
  update();
  emit dataChanged();
}

void GradientEdit::paintGradientBar(QPainter& painter, int x1, int y1, int x2, int y2)
{
  static const QBrush checker = checkerBrush();
  painter.setPen(Qt::darkGray);
  painter.setBrush(checker);
  painter.drawRect(QRect(QPoint(x1 - 1, y1 - 1), QPoint(x2, y2)));
  if (x2 < x1)
    return;
  auto* profiles = DataStorage::cManagerCMM_Profile::instance();
  const CMM::cProfile::ptr_t screen = profiles ? profiles->GetProfile(profiles->ScreenProfileName(this))
                                               : CMM::cProfile::ptr_t();
  std::vector<QColor> colours;
  colours.reserve(gradient.stops.size());
  for (const sGradientStop& stop : gradient.stops) {
    QColor c = stop.color.toQColor(screen);
    c.setAlphaF(qBound(0.0, stop.opacity * 0.01, 1.0));
    colours.push_back(c);
  }
  const std::vector<QColor> columns =
      gradientBarColumns(gradient, colours, x2 - x1 + 1, testAttribute(Qt::WA_Disabled));
  for (size_t i = 0; i < columns.size(); ++i) {
    painter.setPen(columns[i]);
    painter.drawLine(x1 + int(i), y1, x1 + int(i), y2);
  }
}

void GradientEdit::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  const int g = markerRadius();
  const int w = width(), h = height();
  const bool disabled = testAttribute(Qt::WA_Disabled);
  paintGradientBar(painter, g + 1, 1, w - g - 2, h - 2);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double span = w - 2 * g - 2;
  const double cy = h - g - 3;
  for (const sGradientStop& stop : gradient.stops) {
    const QPointF centre(stop.position * span + g + 1, cy);
    // The outer ring is filled with the brush the painter holds: the bar's
    // checkerboard, then the previous marker's colour.
    painter.setPen(Qt::white);
    painter.drawEllipse(centre, g + 1, g + 1);
    const QColor colour = stop.color.toQColor({});
    painter.setPen(disabled ? Qt::darkGray : Qt::black);
    painter.setBrush(disabled ? disabledGrey(colour) : colour);
    painter.drawEllipse(centre, g, g);
  }
}

} // namespace Orbel::GUI
