#include "dataview/Ruler.h"

#include "dataview/GuideTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "dataview/SetOriginTool.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "style/ModernStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"
#include "worker/MeasureUnits.h"
#include "worker/OrbelApplication.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Orbel::DataView {

namespace {

struct Row
{
  int step;
  int divisions;
  int subdivisions;
};

constexpr Row kPoints[] = {{1, 1, 1},    {3, 3, 1},    {6, 2, 3},    {12, 2, 2},   {36, 3, 4},
                           {72, 2, 3},   {144, 2, 2},  {360, 5, 2},  {720, 2, 5},  {1440, 2, 5}};
constexpr Row kPicas[] = {{1, 4, 3}, {3, 3, 4}, {6, 2, 3}, {12, 2, 2}, {30, 5, 2}, {60, 2, 5}, {120, 2, 5}};
constexpr Row kDecimal[] = {{1, 1, 1}, {2, 2, 1}, {5, 5, 1}, {10, 2, 5}, {20, 2, 5}, {50, 5, 2}};

template <size_t N>
const Row* lastRowUpTo(const Row (&rows)[N], double n)
{
  for (size_t i = N; i-- > 0;)
    if (rows[i].step <= n)
      return &rows[i];
  return nullptr;
}

} // namespace

Ruler::Ruler(int orientation, ViewOverlays* overlays, QWidget* parent)
  : QWidget(parent), m_orientation(orientation), m_overlays(overlays)
{
  for (int i = 0; i < 7; ++i) {
    QAction* action = new QAction(this);
    action->setCheckable(true);
    action->setData(i);
    connect(action, SIGNAL(triggered(bool)), this, SLOT(OnActionUnits_triggered()));
    m_unitActions[i] = action;
  }
  Retranslate();
  Rescale();
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, SIGNAL(customContextMenuRequested(const QPoint&)), this, SLOT(showContextMenu(const QPoint&)));
  if (OrbelApplication* app = OrbelApplication::instance())
    connect(app, SIGNAL(styleScaleChanged(double)), this, SLOT(Rescale()));
  hide();
}

Ruler::Scale Ruler::ChooseScale(int units, double u, double s)
{
  Scale scale;
  const double fit = std::trunc(70 / (u / s));
  // A unit of no length (a zero resolution) or of no finite count has no
  // scale to draw.
  if (!(u > 0) || !std::isfinite(fit))
    return scale;
  double n = fit;
  const Row* rows = kDecimal;
  size_t count = std::size(kDecimal);
  if (units == 4) {
    rows = kPoints;
    count = std::size(kPoints);
  } else if (units == 5) {
    rows = kPicas;
    count = std::size(kPicas);
  }
  const double p = rows[count - 3].step;
  double m = 1;
  while (n > 10 * p) {
    n = std::trunc(n / 10);
    m *= 10;
  }
  const Row* row = nullptr;
  if (units == 4)
    row = lastRowUpTo(kPoints, n);
  else if (units == 5)
    row = lastRowUpTo(kPicas, n);
  else
    row = lastRowUpTo(kDecimal, n);
  int step = 1;
  if (row) {
    step = row->step;
    scale.divisions = row->divisions;
    scale.subdivisions = row->subdivisions;
  }
  if (step == 1) {
    // A step of one unit shows the unit's own parts.
    switch (units) {
    case 1:
      scale.divisions = 4;
      scale.subdivisions = 4;
      break;
    case 2:
    case 3:
      scale.divisions = 2;
      scale.subdivisions = 5;
      break;
    case 5:
      scale.divisions = 4;
      scale.subdivisions = 3;
      break;
    default:
      break;
    }
  }
  scale.step = step * m;
  scale.major = u * scale.step;
  return scale;
}

std::vector<Ruler::Tick> Ruler::LabelledTicks(double oc, double u, const Scale& scale, int length)
{
  std::vector<Tick> ticks;
  if (!(scale.major > 0) || !std::isfinite(oc))
    return ticks;
  const double k = std::trunc(oc / u / scale.step);
  double e = -(k + 1) * scale.step;
  // The tick of value 0 lies one pixel after the origin.
  double p = oc + e * u + 1;
  for (; p < length + 1; p += scale.major, e += scale.step)
    ticks.push_back(Tick{p, std::fabs(e)});
  return ticks;
}

void Ruler::Repaint()
{
  m_pictureDirty = true;
  ++m_repaints;
  update();
}

void Ruler::SetMarkerPos(const QPoint& global)
{
  // The marker is drawn over the cached scale, which stays as it is.
  m_markerPos = global;
  update();
}

void Ruler::Retranslate()
{
  for (int i = 0; i < 7; ++i)
    m_unitActions[i]->setText(MeasureUnits::unitName(i));
}

void Ruler::Rescale()
{
  m_horizontalSplitCursor = Style::cursor(QStringLiteral("split_hor_cursor.svg"), -1, -1, QSize());
  m_verticalSplitCursor = Style::cursor(QStringLiteral("split_ver_cursor.svg"), -1, -1, QSize());
}

void Ruler::CheckCurrentUnit()
{
  ViewOverlays::RulerStyle style;
  m_overlays->GetColors(style);
  for (int i = 0; i < 7; ++i)
    m_unitActions[i]->setChecked(i == style.units);
}

void Ruler::showContextMenu(const QPoint& pos)
{
  QMenu menu(this);
  for (QAction* action : m_unitActions)
    menu.addAction(action);
  CheckCurrentUnit();
  menu.exec(mapToGlobal(pos));
}

void Ruler::OnActionUnits_triggered()
{
  auto* action = qobject_cast<QAction*>(sender());
  if (!action)
    return;
  const int code = action->data().toInt();
  ViewOverlays::RulerStyle style;
  m_overlays->GetColors(style);
  if (code == style.units)
    return;
  // Only the units differ, so the corner and both rulers repaint.
  style.units = code;
  m_overlays->SetColors(style);
  if (m_window)
    m_window->NotifyAssistantChanged();
}

void Ruler::paintEvent(QPaintEvent*)
{
  if (!m_window)
    return;
  if (m_pictureDirty) {
    m_picture = QPixmap(size());
    m_picture.fill(Qt::transparent);
    {
      QPainter painter(&m_picture);
      MultiViewport* views = m_window->GetMultiViewport();
      GPU::FastViewport* first = views ? views->Viewport(0) : m_window->MasterViewport();
      GPU::FastViewport* second = nullptr;
      if (views && views->Mode() == 1) {
        first = views->CurrentViewport();
      } else if (views && views->Mode() == 2) {
        first = views->Viewport(views->Swapped() ? 0 : 1);
        const bool alongSplit = (m_orientation == 1) == (views->Direction() == 0);
        if (alongSplit)
          second = views->Viewport(views->Swapped() ? 1 : 0);
      }
      if (first) {
        DrawScale(painter, first, 0);
        if (second) {
          const ISize s = first->ViewportSize();
          DrawScale(painter, second, (m_orientation == 1 ? s.width : s.height) + 3);
        }
      }
    }
    m_pictureDirty = false;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_picture);
  ViewOverlays::RulerStyle style;
  m_overlays->GetColors(style);
  painter.setPen(QPen(style.mouseMark, 1, Qt::SolidLine));
  if (m_orientation == 1) {
    if (m_markerPos.x() != 0) {
      const int x = mapFromGlobal(m_markerPos).x();
      painter.drawLine(x, 0, x, height() - 1);
    }
  } else if (m_markerPos.y() != 0) {
    const int y = mapFromGlobal(m_markerPos).y();
    painter.drawLine(0, y, width() - 1, y);
  }
}

void Ruler::DrawScale(QPainter& painter, GPU::FastViewport* view, int b)
{
  ViewOverlays::RulerStyle style;
  m_overlays->GetColors(style);
  const bool horizontal = m_orientation == 1;
  const DPoint dpi = m_overlays->Resolution();
  const QPoint origin = m_overlays->Origin();
  const double s = Style::scale();
  const ISize image = view->BaseImageSize();
  const ISize viewSize = view->ViewportSize();
  const int length = horizontal ? viewSize.width : viewSize.height;
  const double o = horizontal ? origin.x() : origin.y();

  double z = 1;
  double oc = o;
  double imageExtent = length;
  if (image.width > 0 && image.height > 0) {
    z = view->Zoom();
    const DPoint topLeft = view->ImageToView(DPoint{0, 0}, nullptr);
    oc = (horizontal ? topLeft.x : topLeft.y) + o * z;
    imageExtent = (horizontal ? image.width : image.height) * z;
  }
  const double axisDpi = horizontal ? dpi.x : dpi.y;
  double u = 1;
  switch (style.units) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
    u = z * ViewOverlays::PixelsPerUnit(style.units, axisDpi, 0);
    break;
  case 6:
    u = ViewOverlays::PixelsPerUnit(6, 0, imageExtent);
    break;
  default:
    break;
  }

  const Scale scale = ChooseScale(style.units, u, s);

  QFont font = painter.font();
  font.setPixelSize(int(10 * s));
  painter.setFont(font);

  const int w = width();
  const int h = height();
  if (b == 0 && Style::isModernStyle())
    painter.fillRect(QRect(0, 0, w, h), style.background);
  const QRect region = horizontal ? QRect(QPoint(b, 0), QPoint(b + length, h - 1))
                                  : QRect(QPoint(0, b), QPoint(w - 1, b + length));
  painter.save();
  painter.setClipRect(region);
  painter.fillRect(horizontal ? QRect(QPoint(b, 0), QPoint(b + length, h - 2))
                              : QRect(QPoint(0, b), QPoint(w - 2, b + length)),
                   style.background);
  painter.setPen(QPen(style.marks, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

  if (scale.major > 0) {
    const double divisionSpacing = scale.major / scale.divisions;
    const double subSpacing = divisionSpacing / scale.subdivisions;
    const bool subTicks = subSpacing > 3.5 && scale.subdivisions >= 2;
    const int across = horizontal ? h : w;
    const int divFrom = across - int(4 * s);
    const int subFrom = across - int(3 * s);
    const int labelOffset = int(int(10 * s) - 2 * s);
    auto line = [&](int along, int from, int to) {
      if (horizontal)
        painter.drawLine(along, from, along, to);
      else
        painter.drawLine(from, along, to, along);
    };
    for (const Tick& tick : LabelledTicks(oc, u, scale, length)) {
      const int at = int(std::trunc(tick.pos + b));
      line(at, 0, across - 1);
      const QString label = QString::number(qint64(tick.label));
      if (horizontal) {
        painter.drawText(int(at + 2.5), labelOffset, label);
      } else {
        painter.save();
        painter.translate(int(10 * s) - 2 * s, at + painter.fontMetrics().horizontalAdvance(label) + 2.5);
        painter.rotate(270);
        painter.drawText(0, 0, label);
        painter.restore();
      }
      for (int i = 1; i < scale.divisions; ++i)
        line(int(at + i * divisionSpacing + 0.5), divFrom, across - 1);
      if (subTicks)
        for (int i = 0; i < scale.divisions; ++i) {
          const double start = at + i * divisionSpacing;
          for (int j = 1; j < scale.subdivisions; ++j)
            line(int(start + j * subSpacing + 0.5), subFrom, across - 1);
        }
    }
  }
  painter.restore();

  if (b == 0) {
    painter.setClipRect(QRect(0, 0, w, h));
    QColor faint = style.marks;
    faint.setAlpha(85);
    if (horizontal) {
      painter.setPen(QPen(style.marks, 1));
      painter.drawLine(0, h - 1, w - 1, h - 1);
      painter.setPen(QPen(faint, 1));
      painter.drawLine(0, 0, 0, h - 2);
    } else {
      painter.setPen(QPen(style.marks, 1));
      painter.drawLine(w - 1, 0, w - 1, h - 1);
      painter.setPen(QPen(faint, 1));
      painter.drawLine(0, 0, w - 2, 0);
    }
  } else {
    painter.fillRect(horizontal ? QRect(QPoint(b - 2, 0), QPoint(b, h - 2)) : QRect(QPoint(0, b - 2), QPoint(w - 2, b)),
                     style.background);
  }
}

void Ruler::SendMouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
  QWidget* view = m_window ? m_window->ViewWidget() : nullptr;
  if (!view)
    return;
  QMouseEvent copy(type, view->mapFromGlobal(global), global, button, buttons, modifiers);
  QCoreApplication::sendEvent(view, &copy);
}

void Ruler::SendKey(QKeyEvent* event)
{
  QWidget* view = m_window ? m_window->ViewWidget() : nullptr;
  if (!view)
    return;
  QKeyEvent copy(event->type(), event->key(), event->modifiers(), QString(), false, 1);
  QCoreApplication::sendEvent(view, &copy);
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !m_window)
    return;
  AbstractTool* guideTool = m_overlays->GetGuideTool();
  GPU::FastViewport* master = m_window->MasterViewport();
  if (!m_overlays->GuideRulerDrag() || !guideTool || !master || !master->IsShown())
    return;
  m_draggingGuide = true;
  setCursor(m_orientation == 1 ? m_verticalSplitCursor : m_horizontalSplitCursor);
  m_overlays->SetNewGuideVertical(m_orientation == 2 ? 1 : 0);
  if (m_window->IsTemporaryToolActive())
    m_window->SetTemporaryTool(nullptr);
  m_window->SetTemporaryTool(guideTool);
  SendMouse(QEvent::MouseButtonPress, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
  if (m_draggingGuide)
    SendMouse(QEvent::MouseMove, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void Ruler::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_draggingGuide || event->button() != Qt::LeftButton)
    return;
  m_draggingGuide = false;
  setCursor(Qt::ArrowCursor);
  SendMouse(QEvent::MouseButtonRelease, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void Ruler::leaveEvent(QEvent*)
{
  if (!m_draggingGuide)
    return;
  m_draggingGuide = false;
  setCursor(Qt::ArrowCursor);
  SendMouse(QEvent::MouseButtonRelease, QCursor::pos(), Qt::LeftButton, QGuiApplication::mouseButtons(),
            QGuiApplication::keyboardModifiers());
}

void Ruler::keyPressEvent(QKeyEvent* event)
{
  SendKey(event);
}

void Ruler::keyReleaseEvent(QKeyEvent* event)
{
  SendKey(event);
}

CornerWidget::CornerWidget(ViewOverlays* overlays, QWidget* parent)
  : QWidget(parent), m_overlays(overlays), m_tool(std::make_unique<SetOriginTool>(overlays))
{
  hide();
}

CornerWidget::~CornerWidget() = default;

void CornerWidget::Repaint()
{
  ++m_repaints;
  update();
}

void CornerWidget::paintEvent(QPaintEvent*)
{
  ViewOverlays::RulerStyle style;
  m_overlays->GetColors(style);
  QPainter painter(this);
  painter.fillRect(rect(), style.background);
}

void CornerWidget::SendMouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                             Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
  QWidget* view = m_window ? m_window->ViewWidget() : nullptr;
  if (!view)
    return;
  QMouseEvent copy(type, view->mapFromGlobal(global), global, button, buttons, modifiers);
  QCoreApplication::sendEvent(view, &copy);
}

void CornerWidget::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !m_window)
    return;
  m_dragging = true;
  setCursor(Qt::CrossCursor);
  if (m_window->IsTemporaryToolActive())
    m_window->SetTemporaryTool(nullptr);
  m_window->SetTemporaryTool(m_tool.get());
  SendMouse(QEvent::MouseButtonPress, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void CornerWidget::mouseMoveEvent(QMouseEvent* event)
{
  if (m_dragging)
    SendMouse(QEvent::MouseMove, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void CornerWidget::mouseReleaseEvent(QMouseEvent* event)
{
  if (!m_dragging || event->button() != Qt::LeftButton)
    return;
  m_dragging = false;
  setCursor(Qt::ArrowCursor);
  SendMouse(QEvent::MouseButtonRelease, event->globalPos(), event->button(), event->buttons(), event->modifiers());
}

void CornerWidget::leaveEvent(QEvent*)
{
  if (!m_dragging)
    return;
  m_dragging = false;
  setCursor(Qt::ArrowCursor);
  SendMouse(QEvent::MouseButtonRelease, QCursor::pos(), Qt::LeftButton, QGuiApplication::mouseButtons(),
            QGuiApplication::keyboardModifiers());
}

void CornerWidget::mouseDoubleClickEvent(QMouseEvent*)
{
  if (m_overlays->Origin() != QPoint(0, 0))
    m_overlays->MoveOrigin(QPoint(0, 0));
}

void CornerWidget::keyPressEvent(QKeyEvent* event)
{
  if (QWidget* view = m_window ? m_window->ViewWidget() : nullptr) {
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(view, &copy);
  }
}

void CornerWidget::keyReleaseEvent(QKeyEvent* event)
{
  keyPressEvent(event);
}

} // namespace Orbel::DataView
