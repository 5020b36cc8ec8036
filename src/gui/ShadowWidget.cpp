#include "gui/ShadowWidget.h"

#include "gui/FloatingDock.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Orbel::GUI {

namespace {

// Coefficients of the third-order recursive Gaussian (Young and van Vliet's
// pole form): the polynomials in double precision, the rest in single.
struct Recursion
{
  float a, b1, b2, b3;
};

Recursion recursionFor(int radius)
{
  const float s = float(radius);
  const double sd = s;
  const double s4 = sd * sd * sd * sd;
  const float qExponent = float((((1.1442707 * sd + 0.0130625) * sd - 0.750091) * sd + 0.254673) / s4);
  const float theta = float((((1.364287 * sd + 0.0088755) * sd - 0.325534) * sd + 0.301621) / s4);
  const float pExponent = float((((1.2397166 * sd - 0.0001644) * sd - 0.636358) * sd - 0.0536068) / s4);
  const float q = std::exp(qExponent);
  const float p = std::exp(pExponent);
  const float cosTheta = std::cos(theta);
  Recursion r;
  r.b3 = 1.0f / (p * q * q);
  r.b1 = (q * q + 2.0f * p * q * cosTheta) * r.b3;
  r.b2 = -(p + 2.0f * q * cosTheta) * r.b3;
  r.a = 1.0f - r.b1 - r.b2 - r.b3;
  return r;
}

// One line in place: load with the gain, forward, backward.
void filterLine(std::vector<float>& v, const Recursion& r)
{
  const size_t n = v.size();
  for (float& x : v)
    x *= r.a;
  if (n < 4)
    return;
  v[1] += r.b1 * v[0];
  v[2] += r.b1 * v[1] + r.b2 * v[0];
  float w1 = v[2], w2 = v[1], w3 = v[0]; // w(i-1), w(i-2), w(i-3)
  for (size_t i = 3; i < n; ++i) {
    const float w = v[i] + r.b1 * w1 + r.b2 * w2 + r.b3 * w3;
    v[i] = r.a * w;
    w3 = w2;
    w2 = w1;
    w1 = w;
  }
  v[n - 2] += r.b1 * v[n - 1];
  v[n - 3] += r.b1 * v[n - 2] + r.b2 * v[n - 1];
  for (size_t k = n - 3; k-- > 0;)
    v[k] += r.b1 * v[k + 1] + r.b2 * v[k + 2] + r.b3 * v[k + 3];
}

// Truncated toward zero, kept in the byte's range (a float outside it has
// no defined conversion).
uchar toByte(float x)
{
  if (!(x > 0.0f))
    return 0;
  return x >= 255.0f ? 255 : uchar(x);
}

} // namespace

ShadowWidget::ShadowWidget(QWidget* parent, FloatingDock* dock, int radius, int offset)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
      shadowed(dock), blurRadius(radius), shift(offset)
{
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setContentsMargins(radius - offset + 3, radius - offset + 3, radius + offset + 3, radius + offset + 3);
}

QImage ShadowWidget::shadowShape() const
{
  QImage image((width() + 3) / 4 * 4, height(), QImage::Format_Alpha8);
  image.fill(Qt::transparent);
  if (!shadowed)
    return image;
  QRegion shape = shadowed->mask();
  if (shape.isEmpty())
    shape = shadowed->visibleRegion() | shadowed->childrenRegion();
  const QMargins m = contentsMargins();
  QPainter painter(&image);
  for (const QRect& r : shape)
    if (!r.isEmpty())
      painter.fillRect(r.translated(m.left() + shift, m.top() + shift), QColor(0, 0, 0, 96));
  return image;
}

void ShadowWidget::blurAlpha(QImage& image, int radius)
{
  if (radius <= 0 || image.isNull())
    return;
  const Recursion r = recursionFor(radius);
  const int w = image.width(), h = image.height();
  std::vector<float> line;
  std::vector<uchar> previousInput, input, previousOutput;

  // A line equal to the one before it gets the same result again.
  const auto run = [&](int count, int length, auto read, auto write) {
    for (int k = 0; k < count; ++k) {
      input.resize(size_t(length));
      for (int i = 0; i < length; ++i)
        input[size_t(i)] = read(k, i);
      if (k > 0 && input == previousInput) {
        for (int i = 0; i < length; ++i)
          write(k, i, previousOutput[size_t(i)]);
        continue;
      }
      line.assign(input.begin(), input.end());
      filterLine(line, r);
      previousOutput.resize(size_t(length));
      for (int i = 0; i < length; ++i) {
        previousOutput[size_t(i)] = toByte(line[size_t(i)]);
        write(k, i, previousOutput[size_t(i)]);
      }
      previousInput.swap(input);
    }
  };
  run(
      h, w, [&](int y, int x) { return image.constScanLine(y)[x]; },
      [&](int y, int x, uchar v) { image.scanLine(y)[x] = v; });
  previousInput.clear();
  run(
      w, h, [&](int x, int y) { return image.constScanLine(y)[x]; },
      [&](int x, int y, uchar v) { image.scanLine(y)[x] = v; });
}

void ShadowWidget::paintEvent(QPaintEvent*)
{
  if (!shadowed)
    return;
  if (cache.isNull()) {
    QImage image = shadowShape();
    blurAlpha(image, blurRadius);
    cache = QPixmap::fromImage(image);
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, cache);
  ShadowStyleOption option;
  option.initFrom(this);
  option.shapeRect = QRectF(0, 0, shadowed->width(), shadowed->height());
  option.dockPalette = shadowed->palette();
  style()->drawPrimitive(QStyle::PrimitiveElement(QStyle::PE_CustomBase + 6), &option, &painter, this);
}

void ShadowWidget::resizeEvent(QResizeEvent*)
{
  cache = QPixmap();
}

void ShadowWidget::changeEvent(QEvent* e)
{
  if (e->type() == QEvent::StyleChange) {
    cache = QPixmap();
    return;
  }
  QWidget::changeEvent(e);
}

} // namespace Orbel::GUI
