#include "filters/halvane/window/LightLineTool.h"

#include "dataview/ImageWindow.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/window/FilterImages.h"
#include "filters/halvane/elements/LightElement.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "planeconv/PlaneImage.h"

#include <QCursor>
#include <QImage>
#include <QtDebug>

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

constexpr double kDegrees = 57.29577951308232;
// Hit tolerance around handles, rims and the line, in view pixels.
constexpr double kReach = 5.0;

DAffineTransform translation(const DPoint& p)
{
  DAffineTransform t;
  t.m31 = p.x;
  t.m32 = p.y;
  return t;
}

// lo <= v < hi, with an empty interval widened so that its point still hits.
bool within(double v, double lo, double hi)
{
  if (hi == lo)
    hi += 1e-5;
  return lo <= v && v < hi;
}

// Length of the image of a unit vector, as the difference of mapped points
// so a projective transform is measured where it is used.
double unitLength(const DAffineTransform& m, double x, double y)
{
  const DPoint o = m.map(0, 0);
  const DPoint e = m.map(x, y);
  return std::hypot(e.x - o.x, e.y - o.y);
}

// The handle picture, centred on the decoration's origin; a filled pie in
// the colour inside a black rim when the picture cannot be loaded.
void addRoundHandle(GPU::Decoration& d, const QString& picture, const QColor& colour)
{
  const QImage image(picture);
  if (!image.isNull()) {
    DataStorage::PixelPlane plane;
    DataStorage::PlaneFromQImage(plane, image);
    d.AddImage(plane, Detail::RectT<int>(0, 0, image.width(), image.height()),
               DPoint{image.width() / 2.0, image.height() / 2.0}, true, 0);
    return;
  }
  d.SetPenColor(colour);
  d.AddPie(DPoint{0, 0}, true, true, 0, 4.5, 1.0, 0.0, 2 * kPi);
  d.SetPenColor(Qt::black);
  d.AddPie(DPoint{0, 0}, false, true, 0, 5.0, 1.0, 0.0, 2 * kPi);
}

} // namespace

LightLineParams LightLineParamsOf(const LightEffect& e)
{
  LightLineParams p;
  p.focusX = e.focusPos.x;
  p.focusY = e.focusPos.y;
  p.lightX = e.lightPos.x;
  p.lightY = e.lightPos.y;
  p.rootAngle = e.rootAngle;
  p.scaleX = e.rootScale.x;
  p.scaleY = e.rootScale.y;
  return p;
}

void ApplyLightLineParams(const LightLineParams& p, LightEffect& e)
{
  e.lightPos = {p.lightX, p.lightY};
  e.focusPos = {p.focusX, p.focusY};
  e.rootAngle = p.rootAngle;
  e.rootScale = {p.scaleX, p.scaleY};
}

LightLineTool::LightLineTool(QObject* parent) : QObject(parent)
{
  for (auto& d : m_decorations)
    d = std::make_unique<GPU::Decoration>();

  GPU::Decoration& circle = *m_decorations[0];
  circle.Reset(9, true, 3, 1.0f);
  circle.AddPie(DPoint{0, 0}, false, true, 2, 1.0, 1.0, 0.0, 2 * kPi);

  ensureFilterImages();
  const QString green = QStringLiteral(":/halvane/Resources/circle_green.png");
  const QString white = QStringLiteral(":/halvane/Resources/circle_white.png");
  for (int k = 0; k < 4; ++k) {
    GPU::Decoration& d = *m_decorations[size_t(1 + k)];
    d.Reset(2, true, 4, 1.0f);
    addRoundHandle(d, k == 0 ? green : white, k == 0 ? QColor(Qt::green) : QColor(Qt::white));
  }
  for (int k = 0; k < 4; ++k) {
    GPU::Decoration& d = *m_decorations[size_t(5 + k)];
    d.Reset(2, true, 4, 1.0f);
    d.SetPenColor(Qt::white);
    d.AddArea(true, true, 0, -4, -4, 3, 3);
    d.SetPenColor(Qt::black);
    d.AddArea(false, true, 0, -5, -5, 4, 4);
  }
  GPU::Decoration& line = *m_decorations[9];
  line.Reset(9, true, 3, 1.0f);
  line.AddLine(true, 1, -1, 0, 1, 0);
  for (int k = 0; k < 3; ++k) {
    GPU::Decoration& d = *m_decorations[size_t(10 + k)];
    d.Reset(2, true, 4, 1.0f);
    addRoundHandle(d, white, Qt::white);
  }
  // The view skips a decoration whose bounds were never united from its
  // shapes: it would show none of them.
  for (auto& d : m_decorations)
    d->UpdateBounds();

  m_rotatePixmap.load(QStringLiteral(":/cursors/rotate_cursor.png"));
  m_params = m_pressParams = m_anchor = LightLineParams();
  UpdateDecorations();
}

LightLineTool::~LightLineTool()
{
  qWarning("~LightLineTool() exec\n");
  if (m_viewport)
    for (auto& d : m_decorations)
      m_viewport->DisconnectDecoration(d.get());
}

void LightLineTool::SetParams(const LightLineParams& params)
{
  m_params = params;
  UpdateDecorations();
}

void LightLineTool::Attach(DataView::ImageWindow* w)
{
  AbstractTool::Attach(w);
  UpdateCursor(0);
  SetViewport(CurrentViewport());
}

void LightLineTool::Detach()
{
  SetViewport(nullptr);
  UpdateCursor(2);
  AbstractTool::Detach();
}

void LightLineTool::ViewportChanged(int)
{
  UpdateCursor(0);
  SetViewport(CurrentViewport());
}

void LightLineTool::UpdateCursor(int mode)
{
  if (GPU::GPUWidget* widget = CursorTarget(mode))
    GPU::SetWidgetCursor(widget, QCursor(Qt::ArrowCursor));
}

void LightLineTool::OnImageZoomed(double)
{
  UpdateDecorations();
}

void LightLineTool::OnViewportMoved(const DPoint&)
{
  UpdateDecorations();
}

void LightLineTool::OnViewportSized(const ISize&)
{
  UpdateDecorations();
}

bool LightLineTool::HasImage(double& w, double& h) const
{
  if (!m_viewport)
    return false;
  const ISize size = m_viewport->BaseImageSize();
  w = size.width;
  h = size.height;
  return w > 0 && h > 0;
}

void LightLineTool::SetViewport(GPU::FastViewport* viewport)
{
  if (m_viewport)
    for (auto& d : m_decorations)
      m_viewport->DisconnectDecoration(d.get());
  m_viewport = viewport;
  if (!m_viewport)
    return;
  for (auto& d : m_decorations)
    m_viewport->ConnectDecoration(d.get(), 1, nullptr);
  UpdateFrameGeometry();
  UpdateDecorations();
}

void LightLineTool::UpdateFrameGeometry()
{
  double w, h;
  if (!HasImage(w, h))
    return;
  m_frameSize = std::sqrt(w * w + h * h) / 4;
  m_frameRadius = m_frameSize / 2;
  GPU::Decoration& circle = *m_decorations[0];
  circle.BeginUpdate();
  circle.SetPie(2, DPoint{0, 0}, false, m_frameRadius, 1.0, 0.0, 2 * kPi);
  circle.EndUpdate();
  static const double angles[8] = {0, 90, 180, 270, 45, 135, 225, 315};
  for (int k = 0; k < 8; ++k) {
    const double a = angles[k] / kDegrees;
    m_points[k] = DPoint{m_frameRadius * std::cos(a), m_frameRadius * std::sin(a)};
  }
}

void LightLineTool::UpdateDecorations()
{
  double w, h;
  if (!HasImage(w, h))
    return;
  const double zoom = m_viewport->Zoom();
  const DPoint origin = m_viewport->ImageToView(DPoint{0, 0}, nullptr);

  const double a = m_params.rootAngle / kDegrees;
  const double c = std::cos(a), s = std::sin(a);
  DAffineTransform f;
  f.m11 = zoom * c * m_params.scaleX;
  f.m12 = zoom * s * m_params.scaleX;
  f.m21 = -zoom * s * m_params.scaleY;
  f.m22 = zoom * c * m_params.scaleY;
  f.m31 = origin.x + zoom * w * m_params.lightX;
  f.m32 = origin.y + zoom * h * m_params.lightY;
  m_frame = f;

  // Rot(b) scaled by |d| is (d.x, d.y) in the first row and its normal in the second.
  const double dx = (m_params.focusX - m_params.lightX) * w;
  const double dy = (m_params.focusY - m_params.lightY) * h;
  DAffineTransform l;
  l.m11 = zoom * dx;
  l.m12 = zoom * dy;
  l.m21 = -zoom * dy;
  l.m22 = zoom * dx;
  l.m31 = origin.x + zoom * w * m_params.focusX;
  l.m32 = origin.y + zoom * h * m_params.focusY;
  m_line = l;

  m_decorations[0]->SetTransform(m_frame);
  for (int k = 0; k < 8; ++k)
    m_decorations[size_t(1 + k)]->SetTransform(translation(m_frame.map(m_points[k])));
  m_decorations[9]->SetTransform(m_line);
  for (int k = 0; k < 3; ++k)
    m_decorations[size_t(10 + k)]->SetTransform(translation(m_line.map(double(k - 1), 0.0)));
}

void LightLineTool::SetViewCursor(const QCursor& cursor)
{
  if (QWidget* widget = m_viewport->Widget())
    GPU::SetWidgetCursor(widget, cursor);
}

bool LightLineTool::HitLineHandle(const DPoint& v)
{
  auto onHandle = [&](double x) {
    const DPoint p = m_line.map(x, 0.0);
    return within(v.x, p.x - kReach, p.x + kReach) && within(v.y, p.y - kReach, p.y + kReach);
  };
  // Where they lie on the light point's handle, the frame's centre keeps
  // the press: a line without length is pulled out from there with Alt.
  if (onHandle(-1))
    return false;
  if (onHandle(1)) {
    m_hit = LightLineHit::LineEnd;
    SetViewCursor(QCursor(Qt::PointingHandCursor));
    return true;
  }
  // The focus's handle carries the line; the light point's lies on the
  // frame's centre, whose drag already moves the light point alone.
  if (onHandle(0)) {
    m_hit = LightLineHit::Line;
    SetViewCursor(QCursor(Qt::SizeAllCursor));
    return true;
  }
  return false;
}

void LightLineTool::HitTest(const QPoint& pos)
{
  double w, h;
  if (!HasImage(w, h))
    return;
  const DPoint v{double(pos.x()), double(pos.y())};
  const double r = m_frameRadius;

  DAffineTransform inverse;
  if (m_frame.invert(inverse)) {
    const DPoint q = inverse.map(v);
    const double tx = kReach / unitLength(m_frame, 1, 0);
    const double ty = kReach / unitLength(m_frame, 0, 1);
    auto onPoint = [&](const DPoint& p) {
      return within(q.x, p.x - tx, p.x + tx) && within(q.y, p.y - ty, p.y + ty);
    };
    for (int k = 0; k < 4; ++k)
      if (onPoint(m_points[k])) {
        m_hit = LightLineHit::AxisHandle;
        m_axis = k & 1;
        SetViewCursor(QCursor(Qt::PointingHandCursor));
        return;
      }
    for (int k = 4; k < 8; ++k)
      if (onPoint(m_points[k])) {
        m_hit = LightLineHit::RotateHandle;
        SetViewCursor(QCursor(m_rotatePixmap, m_rotatePixmap.width() / 2, m_rotatePixmap.height() / 2));
        return;
      }
    // The line's handles before the frame's inside: a large effect's frame
    // covers the whole view, and its inside would take every press.
    if (HitLineHandle(v))
      return;
    bool rim = false;
    if (q.x * q.x + q.y * q.y < r * r) {
      const double ix = r - tx, iy = r - ty;
      if (ix >= 1 && iy >= 1 && (q.x / ix) * (q.x / ix) + (q.y / iy) * (q.y / iy) < 1) {
        m_hit = LightLineHit::Centre;
        SetViewCursor(QCursor(Qt::SizeAllCursor));
        return;
      }
      rim = true;
    } else {
      const double ox = r + tx, oy = r + ty;
      rim = (q.x / ox) * (q.x / ox) + (q.y / oy) * (q.y / oy) < 1;
    }
    if (rim) {
      m_hit = LightLineHit::Rim;
      const DPoint c = m_frame.map(0, 0);
      int a = int(std::lround(std::atan2(v.y - c.y, v.x - c.x) * kDegrees));
      if (a < 0)
        a += 180;
      static const Qt::CursorShape shapes[4] = {Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                Qt::SizeBDiagCursor};
      SetViewCursor(QCursor(shapes[((a + 22) / 45) % 4]));
      return;
    }
  }

  if (HitLineHandle(v))
    return;
  if (m_line.invert(inverse)) {
    const DPoint p = inverse.map(v);
    const double lx = unitLength(m_line, 1, 0), ly = unitLength(m_line, 0, 1);
    if (-kReach / ly < p.y && p.y < kReach / ly && -1 - kReach / lx < p.x && p.x < 1 + kReach / lx) {
      m_hit = LightLineHit::Line;
      SetViewCursor(QCursor(Qt::SizeAllCursor));
      return;
    }
  }
  m_hit = LightLineHit::None;
  SetViewCursor(QCursor(Qt::ArrowCursor));
}

void LightLineTool::Drag(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
  double w, h;
  if (!HasImage(w, h) || m_hit == LightLineHit::None)
    return;
  const DPoint c{m_frame.m31, m_frame.m32};
  const DPoint g{pos.x() - c.x, pos.y() - c.y};
  const DPoint l{m_pressPos.x() - c.x, m_pressPos.y() - c.y};
  const double g2 = g.x * g.x + g.y * g.y;
  const double l2 = l.x * l.x + l.y * l.y;
  // A press on the frame's centre itself gives no distance to scale by.
  const bool scales = g2 >= 1 && l2 > 0;
  const double m = scales ? std::sqrt(g2 / l2) : 1.0;

  auto rotate = [&] {
    double angle = m_anchor.rootAngle + (std::atan2(g.y, g.x) - std::atan2(l.y, l.x)) * kDegrees;
    while (angle < -180)
      angle += 360;
    while (angle > 180)
      angle -= 360;
    m_params.rootAngle = angle;
  };

  const bool alt = modifiers & Qt::AltModifier;
  switch (m_hit) {
  case LightLineHit::AxisHandle:
    if (scales) {
      if (m_axis == 1)
        m_params.scaleY = m * m_anchor.scaleY;
      else
        m_params.scaleX = m * m_anchor.scaleX;
    }
    rotate();
    break;
  case LightLineHit::RotateHandle:
    rotate();
    break;
  case LightLineHit::Rim:
    if (scales) {
      m_params.scaleX = m * m_anchor.scaleX;
      m_params.scaleY = m * m_anchor.scaleY;
    }
    break;
  case LightLineHit::Centre:
  case LightLineHit::Line:
  case LightLineHit::LineEnd: {
    const DPoint a = m_viewport->ViewToImage(DPoint{double(pos.x()), double(pos.y())}, nullptr);
    const DPoint b = m_viewport->ViewToImage(DPoint{double(m_pressPos.x()), double(m_pressPos.y())}, nullptr);
    const double tx = (a.x - b.x) / w, ty = (a.y - b.y) / h;
    if (m_hit == LightLineHit::Centre) {
      m_params.lightX = m_anchor.lightX + tx;
      m_params.lightY = m_anchor.lightY + ty;
      if (!alt) {
        m_params.focusX = m_anchor.focusX + tx / 2;
        m_params.focusY = m_anchor.focusY + ty / 2;
      }
    } else if (m_hit == LightLineHit::LineEnd) {
      if (!alt) {
        m_params.focusX = m_anchor.focusX + tx / 2;
        m_params.focusY = m_anchor.focusY + ty / 2;
      } else {
        m_params.lightX = m_anchor.lightX - tx;
        m_params.lightY = m_anchor.lightY - ty;
      }
    } else {
      m_params.lightX = m_anchor.lightX + tx;
      m_params.lightY = m_anchor.lightY + ty;
      m_params.focusX = m_anchor.focusX + tx;
      m_params.focusY = m_anchor.focusY + ty;
    }
    break;
  }
  case LightLineHit::None:
    break;
  }
}

void LightLineTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button,
                               quint8* handled, qint64, const DataView::TabletInfo*)
{
  if (button != Qt::LeftButton || !window)
    return;
  m_dragging = true;
  m_pressPos = *pos;
  m_pressParams = m_params;
  m_anchor = m_params;
  HitTest(*pos);
  if (m_hit != LightLineHit::None)
    *handled = 1;
}

void LightLineTool::MouseMove(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, quint8* handled,
                              qint64, const DataView::TabletInfo*)
{
  if (!window)
    return;
  if (!m_dragging) {
    HitTest(*pos);
    return;
  }
  Drag(*pos, modifiers);
  UpdateDecorations();
  *handled = 1;
}

void LightLineTool::MouseRelease(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int button,
                                 quint8* handled, qint64, const DataView::TabletInfo*)
{
  if (button != Qt::LeftButton || !window || !m_dragging)
    return;
  m_dragging = false;
  *handled = 1;
  if (m_params != m_pressParams) {
    qWarning("LightLineTool: emit UpdateResult()\n");
    emit UpdateResult();
  }
}

void LightLineTool::KeyEvent(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled)
{
  if ((key != Qt::Key_Alt && key != Qt::Key_Shift) || autoRepeat)
    return;
  *handled = 1;
  if (key != Qt::Key_Alt || !m_viewport)
    return;
  m_pressPos = m_viewport->MapFromGlobal(QCursor::pos());
  m_anchor = m_params;
  Drag(m_pressPos, modifiers);
  UpdateDecorations();
}

void LightLineTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64)
{
  KeyEvent(key, modifiers, autoRepeat, handled);
}

void LightLineTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint8* handled, qint64)
{
  KeyEvent(key, modifiers, autoRepeat, handled);
}

} // namespace Orbel::Document::Filters::ns_Halvane
