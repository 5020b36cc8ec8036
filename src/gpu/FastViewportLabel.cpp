// The fast viewport's label: a line of text drawn as an image decoration in
// the view's corner.

#include "gpu/FastViewport.h"

#include "gpu/Decoration.h"
#include "gpu/GaussianBlur.h"
#include "planeconv/PlaneImage.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace Orbel::GPU {

void FastViewport::SetLabel(const QString& text)
{
  if (text == m_labelText)
    return;
  m_labelText = text;
  UpdateLabelImage();
  PlaceLabel();
}

void FastViewport::UpdateLabelImage()
{
  Decoration& label = *m_labelDecoration;
  if (m_labelText.isNull()) {
    label.SetVisible(false);
    return;
  }
  const QSize textSize = QFontMetrics(labelFont).size(0, m_labelText);
  if (textSize.width() == 0 && textSize.height() == 0) {
    label.SetVisible(false);
    return;
  }
  const int w = textSize.width() + 4;
  const int h = textSize.height() + 4;
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(0);
  QColor text = labelColor;
  text.setAlphaF(1.0);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.setPen(text);
    painter.setFont(labelFont);
    painter.drawText(QPointF(2.0, QFontMetrics(labelFont).ascent() + 2), m_labelText);
  }

  // The halo: the glyphs' coverage blurred, drawn black under the text.
  std::vector<uint8_t> mask(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x)
      mask[size_t(y) * size_t(w) + size_t(x)] = uint8_t(qAlpha(row[x]));
  }
  recursiveGaussianBlur8(w, h, mask.data(), w, mask.data(), w, 1.5);
  const double tr = text.red() / 255.0, tg = text.green() / 255.0, tb = text.blue() / 255.0;
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const uint8_t m = mask[size_t(y) * size_t(w) + size_t(x)];
      if (m == 0)
        continue;
      const double t = qAlpha(row[x]) / 255.0;
      const double l = m / 255.0;
      const double o = t + l - t * l;
      // The halo is black: only the text adds colour.
      auto store = [](double v) { return int(v * 255.0 + 0.5); };
      row[x] = qRgba(store(tr * t / o), store(tg * t / o), store(tb * t / o), store(o));
    }
  }

  DataStorage::PixelPlane plane;
  PlaneFromQImage(plane, image);
  label.BeginUpdate();
  label.SetShapeOpacity(1, float(labelColor.alphaF()));
  label.SetImage(1, plane, Detail::RectT<int>(0, 0, plane.width(), plane.height()), DPoint{0, 0});
  label.EndUpdate();
  if (!IsConnected(&label))
    ConnectDecoration(&label, 1, nullptr);
  label.SetVisible(true);
}

void FastViewport::PlaceLabel()
{
  Decoration& label = *m_labelDecoration;
  if (!label.IsVisible())
    return;
  const int w = m_viewportRect.width();
  const int h = m_viewportRect.height();
  const DRect bounds = label.Bounds();
  const double lw = bounds.right - bounds.left;
  const double lh = bounds.bottom - bounds.top;
  double x = 0, y = 0;
  if (labelAlignment & Qt::AlignLeft)
    x = labelMargins.x();
  else if (labelAlignment & Qt::AlignRight)
    x = w - labelMargins.x() - lw;
  else
    x = (w / 2) - 0.5 * lw;
  if (labelAlignment & Qt::AlignTop)
    y = labelMargins.y();
  else if (labelAlignment & Qt::AlignBottom)
    y = h - labelMargins.y() - lh;
  else
    y = (h / 2) - 0.5 * lh;
  DAffineTransform t;
  t.m31 = x;
  t.m32 = y;
  label.SetTransform(t);
}

} // namespace Orbel::GPU
