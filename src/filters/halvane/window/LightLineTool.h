#pragma once
// The on-canvas tool that places the whole light effect: the root frame (a
// circle around the light point, turned and scaled like the effect) with
// four axis and four rotate handles, and the light line from the light
// point through the focus point to the point mirrored across the focus.
// The tool edits its own copy of the placement and reports a finished drag
// with UpdateResult(); it never touches the filter's model.

#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"
#include "worker/DAffineTransform.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <memory>

namespace Orbel::Document::Filters::ns_Halvane {

struct LightEffect;

struct LightLineParams
{
  double focusX = 0.5, focusY = 0.5; // fractions of the image width and height
  double lightX = 0.25, lightY = 0.25;
  double rootAngle = 0.0; // degrees
  double scaleX = 1.0, scaleY = 1.0;

  bool operator==(const LightLineParams& o) const
  {
    return focusX == o.focusX && focusY == o.focusY && lightX == o.lightX && lightY == o.lightY &&
           rootAngle == o.rootAngle && scaleX == o.scaleX && scaleY == o.scaleY;
  }
  bool operator!=(const LightLineParams& o) const { return !(*this == o); }
};

// The placement fields of an effect and back, by name.
LightLineParams LightLineParamsOf(const LightEffect& effect);
void ApplyLightLineParams(const LightLineParams& params, LightEffect& effect);

enum class LightLineHit : int
{
  None = 0,
  Centre = 1,
  AxisHandle = 2,
  RotateHandle = 3,
  Rim = 4,
  Line = 5,
  LineEnd = 6,
};

class LightLineTool : public QObject, public DataView::AbstractTool
{
  Q_OBJECT

public:
  explicit LightLineTool(QObject* parent = nullptr);
  ~LightLineTool() override;

  const LightLineParams& Params() const { return m_params; }
  void SetParams(const LightLineParams& params);

  void Attach(DataView::ImageWindow* window) override;
  void Detach() override;
  void ViewportChanged(int index) override;
  void UpdateCursor(int mode) override;
  void OnImageZoomed(double zoom) override;
  void OnViewportMoved(const DPoint& pivot) override;
  void OnViewportSized(const ISize& size) override;
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const DataView::TabletInfo* tablet) override;
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const DataView::TabletInfo* tablet) override;
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const DataView::TabletInfo* tablet) override;
  void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64 time) override;
  void KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled,
                  qint64 time) override;
  int ViewportMask() override { return 3; }

  // What the last hit test found, and which frame axis a handle belongs to.
  LightLineHit HitKind() const { return m_hit; }
  int HitAxis() const { return m_axis; }
  bool IsDragging() const { return m_dragging; }
  double FrameSize() const { return m_frameSize; }
  double FrameRadius() const { return m_frameRadius; }
  GPU::FastViewport* Viewport() const { return m_viewport; }
  // 0 frame circle, 1-4 axis handles, 5-8 rotate handles, 9 light line,
  // 10-12 line handles (light point, focus, mirrored end).
  GPU::Decoration& DecorationAt(int index) { return *m_decorations[size_t(index)]; }
  // Frame and line transforms as last placed (image fractions to view).
  const DAffineTransform& FrameTransform() const { return m_frame; }
  const DAffineTransform& LineTransform() const { return m_line; }

signals:
  void UpdateResult();

private:
  void SetViewport(GPU::FastViewport* viewport);
  void UpdateFrameGeometry();
  void UpdateDecorations();
  void HitTest(const QPoint& pos);
  // A press on the focus's or the mirrored end's handle; sets the hit.
  bool HitLineHandle(const DPoint& v);
  void Drag(const QPoint& pos, Qt::KeyboardModifiers modifiers);
  void KeyEvent(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled);
  bool HasImage(double& w, double& h) const;
  void SetViewCursor(const QCursor& cursor);

  LightLineHit m_hit = LightLineHit::None;
  int m_axis = 0;
  bool m_dragging = false;
  LightLineParams m_params;
  LightLineParams m_pressParams;
  LightLineParams m_anchor;
  QPoint m_pressPos;
  QPixmap m_rotatePixmap;
  static constexpr int kDecorations = 13;
  std::unique_ptr<GPU::Decoration> m_decorations[kDecorations];
  double m_frameSize = 1.0;
  double m_frameRadius = 0.5;
  DPoint m_points[8];
  DAffineTransform m_frame;
  DAffineTransform m_line;
  GPU::FastViewport* m_viewport = nullptr;
};

} // namespace Orbel::Document::Filters::ns_Halvane
