#include "dataview/GuideTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "style/StyleIcons.h"
#include "worker/OrbelApplication.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Orbel::DataView {

namespace {

using DRect = Detail::RectT<double>;

constexpr double kDegrees = 57.29578;

DPoint operator+(const DPoint& a, const DPoint& b)
{
  return DPoint{a.x + b.x, a.y + b.y};
}

DPoint operator-(const DPoint& a, const DPoint& b)
{
  return DPoint{a.x - b.x, a.y - b.y};
}

DPoint operator*(const DPoint& a, double k)
{
  return DPoint{a.x * k, a.y * k};
}

double dot(const DPoint& a, const DPoint& b)
{
  return a.x * b.x + a.y * b.y;
}

double length(const DPoint& a)
{
  return std::hypot(a.x, a.y);
}

// The unit vector of d; (0, 0) for a zero vector.
DPoint unit(const DPoint& d)
{
  const double l = length(d);
  return l > 0 ? DPoint{d.x / l, d.y / l} : DPoint{0, 0};
}

bool nearPoint(const DPoint& a, const DPoint& b)
{
  return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6;
}

bool sameGuide(const Guide& a, const Guide& b)
{
  return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6 && std::fabs(a.angle - b.angle) <= 1e-6;
}

DPoint pointOf(const Guide& g)
{
  return DPoint{g.x, g.y};
}

DPoint segmentStart(const Guide& g)
{
  return DPoint{g.sx0, g.sy0};
}

DPoint segmentEnd(const Guide& g)
{
  return DPoint{g.sx1, g.sy1};
}

// The foot of p on the line through the guide's segment.
DPoint footOnSegment(const Guide& g, const DPoint& p)
{
  const DPoint s = segmentStart(g);
  const DPoint u = unit(segmentEnd(g) - s);
  return s + u * dot(p - s, u);
}

// Into [-180, 180] by steps of 360.
double wrapAngle(double a)
{
  while (a < -180)
    a += 360;
  while (a > 180)
    a -= 360;
  return a;
}

double roundTo(double value, double step)
{
  return std::round(value / step) * step;
}

DPoint toPoint(const QPoint& p)
{
  return DPoint{double(p.x()), double(p.y())};
}

double applicationScale()
{
  const OrbelApplication* app = OrbelApplication::instance();
  return app ? app->styleScale() : 1.0;
}

DAffineTransform translation(const DPoint& p)
{
  DAffineTransform m;
  m.m31 = p.x;
  m.m32 = p.y;
  return m;
}

} // namespace

GuideTool::GuideTool(bool documentMode)
  : documentMode(documentMode), hoverKind(documentMode ? GrabNew : GrabNothing)
{
  dragLine.Reset(2, false, 4, 1.0f);
  dragLine.AddLine(true, 1, 0, 0, 0, 0);
  dragLine.UpdateBounds();
  if (documentMode)
    return;
  scale = applicationScale();
  BuildMarkers();
  Rescale();
  if (OrbelApplication* app = OrbelApplication::instance())
    connect(app, SIGNAL(styleScaleChanged(double)), this, SLOT(Rescale()));
}

GuideTool::~GuideTool()
{
  if (!documentMode)
    if (OrbelApplication* app = OrbelApplication::instance())
      disconnect(app, nullptr, this, nullptr);
  if (autoScrollTimer.isActive())
    autoScrollTimer.stop();
}

void GuideTool::ConnectMarkers()
{
  for (GPU::Decoration* d : {&anchorMarker, &endMarker1, &handleMarker1, &endMarker2, &handleMarker2})
    view->ConnectDecoration(d, 1, nullptr);
}

void GuideTool::DisconnectMarkers()
{
  for (GPU::Decoration* d : {&anchorMarker, &endMarker1, &handleMarker1, &endMarker2, &handleMarker2})
    if (view->IsConnected(d))
      view->DisconnectDecoration(d);
}

void GuideTool::Attach(ImageWindow* w)
{
  AbstractTool::Attach(w);
  view = MasterViewport();
  if (!view)
    return;
  ViewOverlays::LineStyle style;
  window->Overlays()->GetGuideStyle(style);
  dragLine.BeginUpdate();
  dragLine.SetShapeColor(1, style.color);
  dragLine.SetShapeStipple(1, style.stipple);
  dragLine.EndUpdate();
  view->ConnectDecoration(&dragLine, 1, nullptr);
  if (!documentMode)
    ConnectMarkers();
}

void GuideTool::Detach()
{
  if (window)
    if (MouseInfoPanel* panel = window->Overlays()->MouseInfo(false))
      MouseInfoPanel::SetPanelContent(panel, nullptr);
  if (view) {
    if (autoScrollTimer.isActive())
      autoScrollTimer.stop();
    if (view->IsConnected(&dragLine))
      view->DisconnectDecoration(&dragLine);
    if (!documentMode)
      DisconnectMarkers();
    view = nullptr;
  }
  AbstractTool::Detach();
}

int GuideTool::SnapMask()
{
  if (dragging && window) {
    if (IsVerticalAngle(edited.angle))
      return 0x2F7;
    if (IsHorizontalAngle(edited.angle))
      return 0x1F7;
  }
  return 0xF7;
}

Guide* GuideTool::HoveredGuide()
{
  if (!window || hovered < 0)
    return nullptr;
  std::vector<Guide>& guides = window->Overlays()->Guides();
  return size_t(hovered) < guides.size() ? &guides[size_t(hovered)] : nullptr;
}

QPoint GuideTool::PointerPos() const
{
  return view ? view->MapFromGlobal(QCursor::pos()) : QPoint();
}

double GuideTool::ImageDistance(double viewPixels) const
{
  return view->ViewToImageDistance(viewPixels, viewPixels).x;
}

void GuideTool::UpdateCursor(int mode)
{
  if (!view)
    return;
  if (mode == 2) {
    if (hovered != -1) {
      const int kept = hovered;
      hovered = -1;
      UpdateMarkers();
      hovered = kept;
    }
    if (GPU::GPUWidget* widget = view->Widget())
      widget->RestoreCursor();
    return;
  }
  if (!documentMode)
    Hover(PointerPos(), QGuiApplication::queryKeyboardModifiers());
}

void GuideTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                           quint8* handled, qint64, const TabletInfo*)
{
  if (button != Qt::LeftButton || !view)
    return;
  if (documentMode) {
    const ISize s = view->BaseImageSize();
    const DPoint p = view->ViewToImage(toPoint(*pos), nullptr);
    const int vertical = window->Overlays()->NewGuideVertical();
    if (vertical == 1) {
      startGuide.x = p.x;
      startGuide.y = s.height * 0.5;
      startGuide.angle = 90;
    } else if (vertical == 0) {
      startGuide.x = s.width * 0.5;
      startGuide.y = p.y;
      startGuide.angle = 0;
    }
  } else {
    Hover(*pos, modifiers);
    const Guide* g = HoveredGuide();
    if (!g)
      return;
    startGuide = *g;
  }
  *handled = 1;
  dragging = true;
  pressPos = *pos;
  edited = startGuide;
  dragKind = 0;
  ResetSnapping();
}

void GuideTool::MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          quint8* handled, qint64, const TabletInfo*)
{
  MoveStep(*pos, buttons, modifiers, handled);
}

void GuideTool::MoveStep(const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         quint8* handled)
{
  if (!view)
    return;
  if (!dragging) {
    if (!documentMode) {
      Hover(pos, modifiers);
      if (hovered != -1)
        *handled = 1;
    }
    return;
  }
  if (buttons != Qt::LeftButton)
    return;
  *handled = 1;
  if (dragKind == GrabNothing) {
    copyAtStart = copyMode;
    dragKind = hoverKind;
    // The moved guide leaves its place while the drag line shows it.
    if (dragKind >= GrabLine && !copyAtStart)
      if (Guide* g = HoveredGuide()) {
        g->angle = kDraggedGuide;
        window->Overlays()->InvalidateGuides(true);
      }
  }
  Drag(pos, modifiers);

  if (window->ImageExceedsView()) {
    autoScroll = DPoint{0, 0};
    const DRect v = view->VisibleImageRect(nullptr, true);
    const DPoint p = view->ViewToImage(toPoint(pos), nullptr);
    if (!(v.left <= p.x && p.x < v.right && v.top <= p.y && p.y < v.bottom)) {
      const double e = std::round(6 / view->Zoom());
      const ISize size = view->BaseImageSize();
      auto step = [e](double at, double start, double end, double extent) {
        if (at < start && start > 0)
          return -e;
        if (at > end && end < extent)
          return e;
        return 0.0;
      };
      const DPoint steps{step(p.x, v.left, v.right, size.width), step(p.y, v.top, v.bottom, size.height)};
      if (steps.x != 0 || steps.y != 0) {
        autoScroll = steps;
        autoScrollPos = pos;
        const QPoint under = view->ViewPixelToImage(pressPos, nullptr);
        pressImagePoint = toPoint(under);
      }
    }
  }
  if (std::fabs(autoScroll.x) <= 1e-6 && std::fabs(autoScroll.y) <= 1e-6) {
    if (autoScrollTimer.isActive())
      autoScrollTimer.stop();
  } else if (!autoScrollTimer.isActive()) {
    autoScrollTimer.start(32, this);
  }
}

void GuideTool::Drag(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
  if (pos == pressPos)
    return;
  DPoint q = toPoint(pos);
  const bool altShift = (modifiers & Qt::AltModifier) && (modifiers & Qt::ShiftModifier);
  if (!altShift) {
    if (modifiers & Qt::ControlModifier) {
      DPoint c = view->ViewToImage(q, nullptr);
      c.x = std::trunc(c.x / 10) * 10;
      c.y = std::trunc(c.y / 10) * 10;
      q = view->ImageToView(c, nullptr);
    } else if (!(modifiers & Qt::AltModifier) && dragKind != GrabHandle && EffectiveSnapping()) {
      DPoint c = view->ViewToImage(q, nullptr);
      c = c + Snap(c);
      q = view->ImageToView(c, nullptr);
    }
  }
  const DPoint a = view->ViewToImage(toPoint(pressPos), nullptr);
  const DPoint c = view->ViewToImage(q, nullptr);
  const DPoint d = c - a;
  const ISize viewSize = view->ViewportSize();
  const DRect r = view->ViewRectToImage(DRect(0, 0, viewSize.width, viewSize.height), nullptr);

  switch (dragKind) {
  case GrabNew:
  case GrabLine:
    if (IsVerticalAngle(edited.angle)) {
      edited.x = startGuide.x + d.x;
    } else if (IsHorizontalAngle(edited.angle)) {
      edited.y = startGuide.y + d.y;
    } else {
      edited.x = startGuide.x + d.x;
      edited.y = startGuide.y + d.y;
    }
    break;
  case GrabPivot: {
    const DPoint f = footOnSegment(edited, pointOf(startGuide) + d);
    edited.x = f.x;
    edited.y = f.y;
    break;
  }
  case GrabStart:
  case GrabEnd: {
    const DPoint a0 = dragKind == GrabStart ? segmentStart(startGuide) : segmentEnd(startGuide);
    const DPoint b0 = dragKind == GrabStart ? segmentEnd(startGuide) : segmentStart(startGuide);
    // An end on the pivot gives no direction to turn by.
    if (nearPoint(a0, pointOf(startGuide)) || length(b0 - a0) <= 0)
      return;
    DPoint end = a0;
    // An end on the left or right border slides up and down it.
    const bool side = std::fabs(end.x - r.left) <= 1e-6 || std::fabs(end.x - r.right) <= 1e-6;
    if (side)
      end.y += d.y;
    else
      end.x += d.x;
    DPoint other = b0;
    if (!ClipSegment(end, other, r))
      return;
    const double along = length(pointOf(startGuide) - a0) / length(b0 - a0);
    const DPoint pivot = end + (other - end) * along;
    edited.x = pivot.x;
    edited.y = pivot.y;
    DPoint w = unit(other - end);
    const bool reverse = side ? !(other.x > end.x) : !(end.y < other.y);
    if (reverse)
      w = w * -1;
    double angle = 0;
    if (w.x != 0 || w.y != 0) {
      angle = std::acos(std::clamp(w.x, -1.0, 1.0)) * kDegrees;
      angle = roundTo(wrapAngle(angle), 0.01);
      if (side && w.x != 0 && w.y != 0 && (w.x < 0) != (w.y < 0))
        angle = -angle;
    }
    edited.angle = float(angle);
    break;
  }
  case GrabHandle: {
    const DPoint v = view->ImageToView(pointOf(startGuide), nullptr);
    const double turn = std::atan2(q.y - v.y, q.x - v.x) - std::atan2(pressPos.y() - v.y, pressPos.x() - v.x);
    double angle = wrapAngle(double(float(startGuide.angle + turn * kDegrees)));
    angle = roundTo(angle, modifiers == Qt::AltModifier ? 5.0 : 0.01);
    if (std::fabs(angle - edited.angle) <= 0.01)
      return;
    edited.angle = float(angle);
    break;
  }
  default:
    break;
  }

  SetSegment(edited, ClipGuide(edited, r));
  if (!documentMode)
    SetHandles(edited);
  const auto ends = view->ImageLineToView(segmentStart(edited), segmentEnd(edited), nullptr);
  dragLine.BeginUpdate();
  dragLine.SetLine(1, ends.first.x, ends.first.y, ends.second.x, ends.second.y);
  dragLine.SetVisible(true);
  dragLine.EndUpdate();
  if (!documentMode)
    UpdateMarkers();
  if (window)
    ShowPanel(c, q);
}

void GuideTool::ShowPanel(const DPoint& image, const DPoint& viewPos)
{
  MouseInfoPanel* panel = window->Overlays()->MouseInfo(true);
  QLabel* label = MouseInfoPanel::PanelLabel(panel);
  const QString angleText = QStringLiteral("%1: %2%3")
                                .arg(QCoreApplication::translate("Tools", "A", "angle"))
                                .arg(double(edited.angle), 0, 'f', 1)
                                .arg(QChar(0x00B0));
  QString text;
  if (dragKind == GrabHandle) {
    text = angleText;
  } else {
    if (IsVerticalAngle(edited.angle))
      text = QStringLiteral("%1: %2").arg(QStringLiteral("X"), panel->AxisText(image.x, 0));
    else if (IsHorizontalAngle(edited.angle))
      text = QStringLiteral("%1: %2").arg(QStringLiteral("Y"), panel->AxisText(image.y, 1));
    else
      text = panel->PointText(image);
    if (dragKind == GrabStart || dragKind == GrabEnd)
      text += QLatin1Char('\n') + angleText;
  }
  label->setText(text);
  MouseInfoPanel::ShowPanelAt(panel, QPoint(int(std::round(viewPos.x)), int(std::round(viewPos.y))), -10);
}

void GuideTool::HidePanel()
{
  if (window)
    if (MouseInfoPanel* panel = window->Overlays()->MouseInfo(false))
      MouseInfoPanel::HidePanel(panel);
}

void GuideTool::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != autoScrollTimer.timerId()) {
    QObject::timerEvent(event);
    return;
  }
  if (!view || (std::fabs(autoScroll.x) <= 1e-6 && std::fabs(autoScroll.y) <= 1e-6))
    return;
  window->SetImagePivot(window->Pivot() + autoScroll, true);
  const QPoint n = window->ImageToViewPoint(QPoint(int(pressImagePoint.x), int(pressImagePoint.y)));
  if (n == pressPos) {
    // The view cannot move further.
    autoScroll = DPoint{0, 0};
    autoScrollTimer.stop();
    return;
  }
  // The guide keeps its place under the resting pointer while the image
  // moves.
  pressPos = n;
  Drag(autoScrollPos, QGuiApplication::queryKeyboardModifiers());
}

void GuideTool::MouseRelease(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                             quint8* handled, qint64, const TabletInfo*)
{
  if (button != Qt::LeftButton || !dragging || !view)
    return;
  if (*pos != pressPos || dragKind != GrabNothing)
    MoveStep(*pos, Qt::LeftButton, modifiers, handled);
  HidePanel();
  dragging = false;
  *handled = 1;
  if (autoScrollTimer.isActive())
    autoScrollTimer.stop();
  edited.x = std::round(edited.x);
  edited.y = std::round(edited.y);

  ViewOverlays* overlays = window->Overlays();
  std::vector<Guide>& guides = overlays->Guides();
  const bool moving = dragKind >= GrabLine && !copyAtStart;
  Guide* entry = moving ? HoveredGuide() : nullptr;
  auto putBack = [&]() {
    if (entry) {
      entry->angle = startGuide.angle;
      overlays->InvalidateGuides(true);
    }
  };
  QString title;
  const bool onAnother = std::any_of(guides.begin(), guides.end(),
                                     [&](const Guide& g) { return &g != entry && sameGuide(g, edited); });
  if (dragKind == GrabNothing || sameGuide(edited, startGuide)) {
    // A click without a drag changes nothing, even on a guide off the
    // whole pixels.
    putBack();
  } else if (HasEmptySegment(edited)) {
    // Out of the view: a moved guide is deleted, a new one dropped.
    if (entry) {
      guides.erase(guides.begin() + hovered);
      hovered = -1;
      title = QStringLiteral("Delete Guideline");
    }
  } else if (onAnother) {
    // Onto an equal guide: nothing new; a moved one goes back.
    putBack();
  } else if (!moving) {
    guides.push_back(edited);
    title = QStringLiteral("New Guidelines");
    if (documentMode && !overlays->GuidesShown()) {
      overlays->SetGuidesShown(true);
      window->NotifyAssistantChanged();
    }
  } else if (entry) {
    *entry = edited;
    title = QStringLiteral("Refresh Guidelines");
  }
  if (!title.isEmpty()) {
    overlays->InvalidateGuides(true);
    CommitGuides(title);
  }
  dragKind = GrabNothing;
  HideSnapIndicator();
  CancelEdit();
  Hover(*pos, modifiers);
}

void GuideTool::MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers, int,
                                 quint8* handled, qint64, const TabletInfo*)
{
  if (documentMode || !view || buttons != Qt::LeftButton)
    return;
  Guide* entry = HoveredGuide();
  if (!entry)
    return;
  *handled = 1;
  DPoint f = footOnSegment(edited, view->ViewToImage(toPoint(*pos), nullptr));
  f.x = std::round(f.x);
  f.y = std::round(f.y);
  if (f.x == edited.x && f.y == edited.y)
    return;
  edited.x = f.x;
  edited.y = f.y;
  SetHandles(edited);
  *entry = edited;
  window->Overlays()->InvalidateGuides(true);
  CommitGuides(QStringLiteral("Refresh Guidelines"));
  UpdateMarkers();
}

void GuideTool::Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta, int,
                      quint8* handled, qint64)
{
  if (!dragging || !view || !EffectiveSnapping())
    return;
  NudgeSnap(delta);
  MoveStep(*pos, buttons, modifiers, handled);
  *handled = 1;
}

void GuideTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, quint8* handled, qint64)
{
  if (!view)
    return;
  if (dragging) {
    *handled = 1;
    if (key == Qt::Key_Escape) {
      HidePanel();
      dragging = false;
      if (autoScrollTimer.isActive())
        autoScrollTimer.stop();
      HideSnapIndicator();
      const QPoint at = PointerPos();
      CancelEdit();
      Hover(at, modifiers);
    } else if (key == Qt::Key_Alt && dragKind != GrabHandle) {
      HideSnapIndicator();
      MoveStep(PointerPos(), Qt::LeftButton, modifiers, handled);
    }
    return;
  }
  if (key == Qt::Key_Shift)
    modifiers |= Qt::ShiftModifier;
  FollowCopyModifiers(modifiers, handled);
}

void GuideTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool, quint8* handled, qint64)
{
  if (!view)
    return;
  if (dragging) {
    *handled = 1;
    if (key == Qt::Key_Alt && dragKind != GrabHandle) {
      ResetSnapping();
      MoveStep(PointerPos(), Qt::LeftButton, modifiers & ~Qt::AltModifier, handled);
    }
    return;
  }
  if (key == Qt::Key_Shift)
    modifiers &= ~Qt::ShiftModifier;
  FollowCopyModifiers(modifiers, handled);
}

void GuideTool::FollowCopyModifiers(Qt::KeyboardModifiers m, quint8* handled)
{
  if (documentMode || !(m & (Qt::AltModifier | Qt::ShiftModifier)))
    return;
  const bool copy = (m & Qt::AltModifier) && (m & Qt::ShiftModifier);
  if (copy == copyMode)
    return;
  copyMode = copy;
  SetGuideCursor();
  if (hovered != -1)
    *handled = 1;
}

void GuideTool::CancelEdit()
{
  if (!view)
    return;
  if (dragKind >= GrabLine && !copyAtStart)
    if (Guide* g = HoveredGuide()) {
      g->angle = startGuide.angle;
      window->Overlays()->InvalidateGuides(true);
    }
  if (dragKind != GrabNothing) {
    dragKind = GrabNothing;
    UpdateCursor(2);
  }
  dragLine.SetVisible(false);
  if (documentMode) {
    // Ending the temporary tool detaches this tool.
    window->SetTemporaryTool(nullptr);
    return;
  }
  hoverKind = GrabNothing;
  copyMode = false;
  copyAtStart = false;
  hovered = -1;
  UpdateMarkers();
}

void GuideTool::Hover(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
  if (!view)
    return;
  copyMode = (modifiers & Qt::AltModifier) && (modifiers & Qt::ShiftModifier);
  if (dragging) {
    UpdateMarkers();
    return;
  }
  const int previous = hovered;
  hovered = -1;
  ViewOverlays* overlays = window->Overlays();
  if (!overlays->GuidesShown() || overlays->GuidesLocked()) {
    UpdateMarkers();
    return;
  }
  const DPoint i = view->ViewToImage(toPoint(pos), nullptr);
  const double t = ImageDistance(4);
  double best = t + 0.1;
  const std::vector<Guide>& guides = overlays->Guides();
  for (size_t k = 0; k < guides.size(); ++k) {
    const Guide& g = guides[k];
    if (g.angle == kDraggedGuide || HasEmptySegment(g))
      continue;
    double distance;
    if (IsVerticalAngle(g.angle))
      distance = std::fabs(g.x - i.x);
    else if (IsHorizontalAngle(g.angle))
      distance = std::fabs(g.y - i.y);
    else
      distance = length(footOnSegment(g, i) - i);
    if (best > distance) {
      hovered = int(k);
      best = distance;
    }
  }
  if (hovered == -1) {
    if (previous != -1)
      UpdateMarkers();
    return;
  }
  const Guide& g = guides[size_t(hovered)];
  SetHandles(g);
  hoverKind = GrabLine;
  const std::pair<DPoint, int> parts[] = {{pointOf(g), GrabPivot},
                                          {handle1, GrabHandle},
                                          {handle2, GrabHandle},
                                          {segmentStart(g), GrabStart},
                                          {segmentEnd(g), GrabEnd}};
  for (const auto& part : parts) {
    if (length(part.first - i) < t) {
      hoverKind = part.second;
      break;
    }
  }
  UpdateMarkers();
  SetGuideCursor();
}

void GuideTool::SetHandles(const Guide& guide)
{
  if (HasEmptySegment(guide) || !view)
    return;
  const double b = ImageDistance(7 * scale + 10);
  const DPoint p = pointOf(guide);
  handle1 = p + unit(segmentStart(guide) - p) * b;
  handle2 = p + unit(segmentEnd(guide) - p) * b;
}

void GuideTool::SetMarkersVisible(bool visible)
{
  for (GPU::Decoration* d : {&anchorMarker, &endMarker1, &handleMarker1, &endMarker2, &handleMarker2})
    d->SetVisible(visible);
}

void GuideTool::UpdateMarkers()
{
  const Guide* g = nullptr;
  if (hovered != -1 && !documentMode && view)
    g = dragKind != GrabNothing ? &edited : HoveredGuide();
  if (!g || HasEmptySegment(*g)) {
    if (anchorMarker.IsVisible())
      SetMarkersVisible(false);
    return;
  }
  const double reach = ImageDistance(4.5 * scale);
  const DPoint u = unit(segmentEnd(*g) - segmentStart(*g));
  auto place = [this](GPU::Decoration& marker, const DPoint& image) {
    marker.SetTransform(translation(view->ImageToView(image, nullptr)));
  };
  place(anchorMarker, pointOf(*g));
  place(handleMarker1, handle1);
  place(handleMarker2, handle2);
  place(endMarker1, segmentStart(*g) + u * reach);
  place(endMarker2, segmentEnd(*g) - u * reach);
  if (!anchorMarker.IsVisible())
    SetMarkersVisible(true);
}

const QCursor* GuideTool::CursorFor(int kind, const Guide& g, bool copy) const
{
  switch (kind) {
  case GrabLine:
    if (IsVerticalAngle(g.angle))
      return copy ? &splitHorCopyCursor : &splitHorCursor;
    if (IsHorizontalAngle(g.angle))
      return copy ? &splitVerCopyCursor : &splitVerCursor;
    return copy ? &copyCursor : &moveCursor;
  case GrabHandle:
    return copy ? &copyRotateCursor : &rotateCursor;
  case GrabPivot:
    return &movePivotCursor;
  case GrabStart:
  case GrabEnd: {
    if (!view)
      return nullptr;
    const double x = kind == GrabStart ? g.sx0 : g.sx1;
    const ISize size = view->ViewportSize();
    const DRect r = view->ViewRectToImage(DRect(0, 0, size.width, size.height), nullptr);
    const bool side = std::fabs(x - r.left) <= 1e-6 || std::fabs(x - r.right) <= 1e-6;
    if (side)
      return copy ? &sizeVerCopyCursor : &sizeVerCursor;
    return copy ? &sizeHorCopyCursor : &sizeHorCursor;
  }
  default:
    return nullptr;
  }
}

void GuideTool::SetGuideCursor()
{
  if (!view || (!documentMode && hovered == -1))
    return;
  const bool inDrag = dragKind != GrabNothing;
  const int kind = inDrag ? dragKind : hoverKind;
  const bool copy = inDrag ? copyAtStart : copyMode;
  const Guide* g = inDrag ? &edited : HoveredGuide();
  if (!g)
    return;
  const QCursor* cursor = CursorFor(kind, *g, copy);
  if (!cursor)
    return;
  if (GPU::GPUWidget* widget = view->Widget())
    widget->setCursor(*cursor);
}

void GuideTool::BuildMarkers()
{
  const double s = scale;
  for (GPU::Decoration* d : {&anchorMarker, &handleMarker1, &handleMarker2}) {
    d->Reset(9, false, 4, 1.0f);
    const DPoint origin{0, 0};
    d->AddDots(&origin, 1, true, 0);
    d->AddPie(origin, false, true, 0, 3.5 * s, 1, 0, 2 * M_PI);
    const DPoint cross[] = {{-3.5 * s - 1, 0}, {-7.5 * s, 0}, {3.5 * s, 0}, {7.5 * s - 1, 0},
                            {0, -3.5 * s - 1}, {0, -7.5 * s}, {0, 3.5 * s}, {0, 7.5 * s - 1}};
    d->AddLines(cross, 8, true, 0);
    d->UpdateBounds();
  }
  for (GPU::Decoration* d : {&endMarker1, &endMarker2}) {
    d->Reset(2, false, 4, 1.0f);
    d->SetPenColor(Qt::white);
    d->AddArea(true, true, 1, 1 - 4.5 * s, 1 - 4.5 * s, 4.5 * s - 2, 4.5 * s - 2);
    d->SetPenColor(Qt::black);
    d->AddArea(false, true, 0, -4.5 * s, -4.5 * s, 4.5 * s - 1, 4.5 * s - 1);
    d->UpdateBounds();
  }
}

void GuideTool::Rescale()
{
  const double s = applicationScale();
  const QSize byScale(-1, -1);
  const int hx = int(std::round(3 * s));
  const int hy = int(std::round(s));
  auto load = [&](const char* name, int x, int y) { return Style::cursor(QLatin1String(name), x, y, byScale); };
  movePivotCursor = load("move_pivot_cursor.svg", hx, hy);
  splitHorCursor = load("split_hor_cursor.svg", -1, -1);
  splitHorCopyCursor = load("split_hor_copy_cursor.svg", -1, -1);
  splitVerCursor = load("split_ver_cursor.svg", -1, -1);
  splitVerCopyCursor = load("split_ver_copy_cursor.svg", -1, -1);
  moveCursor = load("move_cursor.svg", hx, hy);
  copyCursor = load("copy_cursor.svg", hx, hy);
  sizeHorCursor = load("size_hor_cursor.svg", -1, -1);
  sizeHorCopyCursor = load("size_hor_copy_cursor.svg", -1, -1);
  sizeVerCursor = load("size_ver_cursor.svg", -1, -1);
  sizeVerCopyCursor = load("size_ver_copy_cursor.svg", -1, -1);
  rotateCursor = load("rotate_cursor.svg", -1, -1);
  copyRotateCursor = load("copy_rotate_cursor.svg", -1, -1);
  if (s == scale)
    return;
  scale = s;
  if (view)
    DisconnectMarkers();
  BuildMarkers();
  if (view)
    ConnectMarkers();
}

} // namespace Orbel::DataView
