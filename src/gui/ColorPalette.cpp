#include "gui/ColorPalette.h"

#include "gui/ScreenColor.h"
#include "planeconv/PlaneImage.h"
#include "style/StyleScale.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

namespace {

// The step between neighbouring columns or rows of a spectrum n long; a
// spectrum one pixel long has a single hue or lightness.
double stepOver(int n)
{
  return n > 1 ? 1.0 / double(n - 1) : 0.0;
}

QColor spectrumColor(int x, int y, int w, int h)
{
  QColor c;
  c.setHslF(x * stepOver(w), 1.0, 1.0 - y * stepOver(h), 1.0);
  return c;
}

} // namespace

ColorPalette::ColorPalette(QWidget* parent)
  : QWidget(parent), cursor(DataStorage::LoadCursor("EyeDrop_32x32.png", 2, 15)), current(DataStorage::ColorModelRGB)
{
  setAttribute(Qt::WA_MouseTracking);
  applyScale();
  update();
}

void ColorPalette::applyScale()
{
  double s = Style::scale();
  if (s == 0.0)
    s = Style::autoScale();
  m_cellSize = qRound(11 * s);
  setMinimumHeight(m_cellSize);
  cacheRect = QRect();
}

std::optional<ColorExchange> ColorPalette::colorAt(const QPoint& point) const
{
  const int m = margin();
  const int w = width() - 2 * m, h = height() - 2 * m;
  const int x = point.x() - m, y = point.y() - m;
  if (x < 0 || y < 0 || x >= w || y >= h)
    return std::nullopt;
  return ColorExchange(spectrumColor(x, y, w, h));
}

void ColorPalette::buildPictures()
{
  const int m = margin();
  const int w = width() - 2 * m, h = height() - 2 * m;
  cacheRect = QRect(0, 0, width(), height());
  if (w <= 0 || h <= 0) {
    image = disabledImage = QImage();
    return;
  }
  image = QImage(w, h, QImage::Format_ARGB32);
  image.fill(0);
  disabledImage = QImage(w, h, QImage::Format_ARGB32);
  const CMM::cProcessing::ptr_t conversion = screenColorConversion(this);
  for (int y = 0; y < h; ++y) {
    auto* colour = reinterpret_cast<QRgb*>(image.scanLine(y));
    auto* grey = reinterpret_cast<QRgb*>(disabledImage.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb v = spectrumColor(x, y, w, h).rgba();
      if (conversion)
        v = convertForScreen(*conversion, v);
      const int g = (11 * qRed(v) + 16 * qGreen(v) + 5 * qBlue(v)) >> 5;
      colour[x] = v;
      grey[x] = qRgba(g, g, g, qAlpha(v));
    }
  }
}

void ColorPalette::paintEvent(QPaintEvent*)
{
  if (cacheRect != QRect(0, 0, width(), height()))
    buildPictures();
  QPainter painter(this);
  const int fw = frame.width;
  if (fw > 0) {
    painter.setPen(QPen(frame.color, fw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int half = fw / 2;
    painter.drawRect(QRect(QPoint(half, half), QPoint(width() - 2 - half, height() - 2 - half)));
  }
  painter.setPen(QPen(palette().color(QPalette::Window), 1));
  painter.drawRect(QRect(QPoint(fw, fw), QPoint(width() - 2 - fw, height() - 2 - fw)));
  const QImage& shown = ownDisabled() ? disabledImage : image;
  if (!shown.isNull())
    painter.drawImage(QPoint(margin(), margin()), shown);
}

void ColorPalette::mousePressEvent(QMouseEvent* event)
{
  QWidget::mousePressEvent(event);
  if (ownDisabled() || event->button() != Qt::LeftButton)
    return;
  if (const std::optional<ColorExchange> c = colorAt(event->pos())) {
    current = *c;
    emit colorSelected(current);
  }
}

void ColorPalette::mouseMoveEvent(QMouseEvent* event)
{
  QWidget::mouseMoveEvent(event);
  if (ownDisabled())
    return;
  if (const std::optional<ColorExchange> c = colorAt(event->pos())) {
    emit colorHoverEnter(*c);
    if (event->buttons() & Qt::LeftButton) {
      current = *c;
      emit colorSelected(current);
    }
  }
}

void ColorPalette::mouseReleaseEvent(QMouseEvent* event)
{
  QWidget::mouseReleaseEvent(event);
  if (!ownDisabled() && event->button() == Qt::LeftButton)
    emit colorFinished(current);
}

void ColorPalette::enterEvent(QEvent* event)
{
  QWidget::enterEvent(event);
  if (!ownDisabled())
    setCursor(cursor);
}

void ColorPalette::leaveEvent(QEvent* event)
{
  QWidget::leaveEvent(event);
  if (ownDisabled())
    return;
  emit colorHoverLeave();
  unsetCursor();
}

void ColorPalette::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  cacheRect = QRect();
}

void ColorPalette::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::StyleChange) {
    applyScale();
    update();
  }
  QWidget::changeEvent(event);
}

} // namespace Orbel::GUI
