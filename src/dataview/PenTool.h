#pragma once
// Turns strokes on the image view into image-space segments for its owner
// (pen down and up, and each segment) and shows a brush outline that
// follows the pointer: an outer circle of the brush diameter at the current
// zoom, an optional inner circle and a small centre mark. It paints
// nothing itself.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QObject>
#include <QPointF>

namespace Orbel::DataView {

class PenTool : public QObject, public AbstractTool
{
  Q_OBJECT

public:
  explicit PenTool(QObject* parent = nullptr);
  ~PenTool() override;

  // size is kept within 1..5000.
  void SetBrush(int size, bool innerCircle, int centreMarkMode, float innerRatio);
  int SetBrushSize(int size);
  int BrushSize() const { return m_brushSize; }
  // Rebuilds the outline for the size and zoom.
  void UpdateBrushOutline();
  // The owner may change it directly and then call UpdateBrushOutline.
  float innerRatio = 1.0f;
  // Nothing in the product sets it: the tool works in viewport 0.
  void SetSecondViewport(bool second) { m_secondViewport = second; }

  void Attach(ImageWindow* window) override;
  void Detach() override;
  void OnImageZoomed(double zoom) override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                        quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override;
  void UpdateCursor(int mode) override;
  int ViewportMask() override { return m_secondViewport ? 2 : 1; }

  bool IsDrawing() const { return m_drawing; }
  GPU::Decoration& BrushDecoration() { return m_brushDecoration; }

signals:
  void key_pressed(bool down, QPointF imagePos);
  void mouse_moved(QPointF from, QPointF to);

private:
  GPU::FastViewport* ToolViewport() const;
  // The viewport's base image has an area.
  bool HasImage() const;
  void FollowPointer(const QPoint& pos);

  bool m_secondViewport = false;
  QPoint m_lastViewPos;
  DPoint m_lastImagePos;
  DPoint m_strokeEnd;
  bool m_hasStrokeEnd = false;
  bool m_drawing = false;
  GPU::Decoration m_brushDecoration;
  int m_brushSize = 50;
  bool m_innerCircle = false;
  int m_moveThreshold = 5;
  int m_centreMarkMode = 0;
};

} // namespace Orbel::DataView
