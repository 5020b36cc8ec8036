#pragma once
// The text runs a widget paints, read through a paint engine that keeps
// only those: what a widget shows, whether it draws its texts through a
// label, its style or a paint event of its own. For widget test programs
// (the header needs Qt Widgets; the support library itself does not link
// it).

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QTextItem>
#include <QWidget>

#include <vector>

namespace HalvaneTest {

// A paint engine that only notes the text runs painted on it, where they
// land in the widget's coordinates.
struct PaintedText
{
  QString text;
  QRectF rect;
};

class TextRecorder : public QPaintEngine
{
public:
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // The defaults of these call each other.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override
  {
    const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
    runs.push_back({item.text(), painter()->combinedTransform().mapRect(box)});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<PaintedText> runs;
};

class TextRecordingDevice : public QPaintDevice
{
public:
  explicit TextRecordingDevice(const QWidget* like) : like(like) {}
  QPaintEngine* paintEngine() const override { return &recorder; }
  mutable TextRecorder recorder;

protected:
  int metric(PaintDeviceMetric m) const override
  {
    switch (m) {
    case PdmWidth:
      return like->width();
    case PdmHeight:
      return like->height();
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return int(QPaintDevice::devicePixelRatioFScale());
    case PdmWidthMM:
      return like->widthMM();
    case PdmHeightMM:
      return like->heightMM();
    case PdmNumColors:
      return like->colorCount();
    case PdmDepth:
      return like->depth();
    case PdmDpiX:
      return like->logicalDpiX();
    case PdmDpiY:
      return like->logicalDpiY();
    case PdmPhysicalDpiX:
      return like->physicalDpiX();
    case PdmPhysicalDpiY:
      return like->physicalDpiY();
    }
    return 0;
  }

private:
  const QWidget* like;
};

// The runs the widget itself paints (its children left out), where they
// land in its coordinates.
inline std::vector<PaintedText> paintedTexts(QWidget* widget)
{
  TextRecordingDevice device(widget);
  {
    QPainter painter(&device);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  }
  return device.recorder.runs;
}
} // namespace HalvaneTest
