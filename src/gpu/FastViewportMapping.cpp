// The fast viewport's mapping: between image and view coordinates, and the
// navigation that moves and scales the view.

#include "gpu/FastViewport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/FastViewportPrivate.h"
#include "gpu/GPUWidget.h"
#include "gpu/SelectionOutline.h"
#include "worker/ZoomSteps.h"

#include <algorithm>
#include <cmath>

namespace Orbel::GPU {

namespace {

// Scales and positions this close are the same.
constexpr double kMappingSame = double(9.999999974752427e-7f);
// Below this a scale would make the view singular.
constexpr double kMinScale = 1e-6;

bool same(double a, double b)
{
  return std::fabs(a - b) <= kMappingSame;
}

bool same(const DPoint& a, const DPoint& b)
{
  return same(a.x, b.x) && same(a.y, b.y);
}

// A requested zoom: clamped to the zoom steps and rounded to three
// decimals, or truncated to six.
double zoomValue(double v, bool testZoomRange)
{
  if (!testZoomRange)
    return std::trunc(v * 1000000.0) / 1000000.0;
  if (v < ZoomSteps::minimum())
    return ZoomSteps::minimum();
  if (v > ZoomSteps::maximum())
    return ZoomSteps::maximum();
  return std::round(v * 1000.0) / 1000.0;
}

// A stored scale: never (near) zero, and exactly 1 when it is 1 but for
// the truncation of a single-precision value.
double storedScale(double v)
{
  if (v < kMinScale)
    return kMinScale;
  if (v >= 0.9999989867210388 && v <= 1.000001)
    return 1.0;
  return v;
}

// The view offset of one axis: the pivot at the centre, the image kept
// inside the view where it is larger, centred where it is smaller.
double axisOffset(double pivot, double scale, double view, double extent)
{
  if (std::fabs(extent) <= kMappingSame)
    return 0;
  double a = pivot * scale - 0.5 * view;
  if (extent <= view) {
    a = 0.5 * extent - 0.5 * view;
  } else {
    if (a < 0)
      a = 0;
    if (a > extent - view)
      a = extent - view;
  }
  return roundHalfAway(a);
}

DRect widened(DRect r)
{
  if (r.right == r.left)
    r.right += kWiden;
  if (r.bottom == r.top)
    r.bottom += kWiden;
  return r;
}

} // namespace

QPoint FastViewport::MapFromGlobal(const QPoint& global) const
{
  const QPoint corner(m_viewportRect.left, m_viewportRect.top);
  if (m_widget)
    return m_widget->mapFromGlobal(global) - corner;
  return global - m_widgetGlobalPos - corner;
}

QRect FastViewport::ViewportRect() const
{
  return QRect(0, 0, m_viewportRect.width(), m_viewportRect.height());
}

ISize FastViewport::BaseImageSize() const
{
  for (const auto& item : m_items) {
    if (item->Kind() != 0 || !item->IsVisible())
      continue;
    if (item->Source()->levelCount() == 0)
      return ISize{0, 0};
    const QSize size = item->Source()->size();
    return ISize{size.width(), size.height()};
  }
  return ISize{0, 0};
}

DPoint FastViewport::BaseImageExtent() const
{
  const ISize size = BaseImageSize();
  return DPoint{size.width * m_scale.x, size.height * m_scale.y};
}

ISize FastViewport::LevelSize(const DataPyramid* source) const
{
  if (!source)
    return BaseImageSize();
  if (source->levelCount() == 0)
    return ISize{0, 0};
  const QSize size = source->size();
  return ISize{size.width(), size.height()};
}

DRect FastViewport::SelectionBounds() const
{
  DRect u;
  for (const auto& item : m_items) {
    if (item->Kind() != 8 || !item->IsVisible())
      continue;
    const auto* selection = dynamic_cast<const SelectionDI*>(item.get());
    if (!selection)
      continue;
    DRect b = selection->OutlineBounds();
    if (b.isEmpty())
      continue;
    const DPoint off = item->Offset();
    b = DRect(b.left + off.x, b.top + off.y, b.right + off.x, b.bottom + off.y);
    u = u.isEmpty() ? b : u.bounding(b);
  }
  if (u.isEmpty())
    return DRect();
  const ISize size = BaseImageSize();
  return u.intersected(DRect(0, 0, size.width, size.height));
}

DPoint FastViewport::ItemOffset(const DataPyramid* source) const
{
  const int i = source ? IndexOf(source) : -1;
  if (i < 0 || m_items[size_t(i)]->Kind() == 0)
    return DPoint{0, 0};
  return m_items[size_t(i)]->Offset();
}

DPoint FastViewport::ImageToView(const DPoint& image, const DataPyramid* source) const
{
  const DPoint off = ItemOffset(source);
  return DPoint{m_scale.x * (image.x + off.x) - m_offset.x, m_scale.y * (image.y + off.y) - m_offset.y};
}

DPoint FastViewport::ViewToImage(const DPoint& view, const DataPyramid* source) const
{
  const DPoint off = ItemOffset(source);
  return DPoint{(view.x + m_offset.x) / m_scale.x - off.x, (view.y + m_offset.y) / m_scale.y - off.y};
}

QPoint FastViewport::ViewPixelToImage(const QPoint& view, const DataPyramid* source) const
{
  const DPoint p = ViewToImage(DPoint{double(view.x()), double(view.y())}, source);
  return QPoint(toInt(p.x), toInt(p.y));
}

DPoint FastViewport::ViewToImageDistance(double dx, double dy) const
{
  return DPoint{dx / m_scale.x, dy / m_scale.y};
}

std::pair<DPoint, DPoint> FastViewport::ImageLineToView(const DPoint& a, const DPoint& b,
                                                        const DataPyramid* source) const
{
  return {ImageToView(a, source), ImageToView(b, source)};
}

DRect FastViewport::ImageRectToView(const DRect& image, const DataPyramid* source) const
{
  const DPoint a = ImageToView(DPoint{image.left, image.top}, source);
  const DPoint b = ImageToView(DPoint{image.right, image.bottom}, source);
  return widened(DRect(a.x, a.y, b.x, b.y));
}

Detail::RectT<int> FastViewport::ImageRectToViewRect(const Detail::RectT<int>& image, const DataPyramid* source) const
{
  const DRect r = ImageRectToView(DRect(image.left, image.top, image.right, image.bottom), source);
  return Detail::RectT<int>(roundHalfAway(r.left), roundHalfAway(r.top), roundHalfAway(r.right),
                            roundHalfAway(r.bottom));
}

DRect FastViewport::ViewRectToImage(const DRect& view, const DataPyramid* source) const
{
  const DPoint a = ViewToImage(DPoint{view.left, view.top}, source);
  const DPoint b = ViewToImage(DPoint{view.right, view.bottom}, source);
  return widened(DRect(a.x, a.y, b.x, b.y));
}

DRect FastViewport::VisibleImageRect(const DataPyramid* source, bool clip) const
{
  DRect r = ViewRectToImage(DRect(0, 0, m_viewportRect.width(), m_viewportRect.height()), source);
  if (clip && !r.isEmpty()) {
    const ISize size = LevelSize(source);
    r.left = std::max(r.left, 0.0);
    r.top = std::max(r.top, 0.0);
    r.right = std::min(r.right, double(size.width));
    r.bottom = std::min(r.bottom, double(size.height));
  }
  return r;
}

DAffineTransform FastViewport::ImageToViewTransform(const DataPyramid* source) const
{
  const DPoint origin = ImageToView(DPoint{0, 0}, source);
  DAffineTransform m;
  m.m11 = m_scale.x;
  m.m22 = m_scale.y;
  m.m31 = origin.x;
  m.m32 = origin.y;
  return m;
}

void FastViewport::SetImagePivot(const DPoint* imagePivot, bool testPivotChange)
{
  if (!imagePivot)
    return;
  const double w = m_viewportRect.width();
  const double h = m_viewportRect.height();
  const ISize image = BaseImageSize();
  const double ox = axisOffset(imagePivot->x, m_scale.x, w, image.width * m_scale.x);
  const double oy = axisOffset(imagePivot->y, m_scale.y, h, image.height * m_scale.y);
  if (testPivotChange && same(ox, m_offset.x) && same(oy, m_offset.y))
    return;
  m_offset = DPoint{ox, oy};

  // What could be shown replaces the request.
  const DPoint tl{m_offset.x / m_scale.x, m_offset.y / m_scale.y};
  DPoint br{(m_offset.x + w) / m_scale.x, (m_offset.y + h) / m_scale.y};
  if (br.x == tl.x)
    br.x += kWiden;
  if (br.y == tl.y)
    br.y += kWiden;
  m_pivot = DPoint{(tl.x + br.x) / 2, (tl.y + br.y) / 2};
  m_requestedPivot = m_pivot;

  if (m_viewState <= 0)
    return;
  if (!same(m_pivot, m_lastEmittedPivot)) {
    m_lastEmittedPivot = m_pivot;
    emit ViewportMoved(m_pivot);
  }
  Repaint(1);
}

void FastViewport::SetImagePivotScale(const DPoint* imagePivot, const double imageScale[2], bool testZoomRange)
{
  if (!imagePivot || !imageScale)
    return;
  if (same(m_scale, DPoint{imageScale[0], imageScale[1]})) {
    SetImagePivot(imagePivot, true);
    return;
  }
  const double sx = zoomValue(imageScale[0], testZoomRange);
  const double sy = testZoomRange ? zoomValue(imageScale[1], true) : sx;
  m_requestedScale = DPoint{sx, sy};
  m_scale = DPoint{storedScale(sx), storedScale(sy)};
  if (m_viewState > 0) {
    // A zoom reports the zoom, not the move it implies.
    m_viewState = 0;
    SetImagePivot(imagePivot, false);
    m_viewState = 1;
    emit ImageZoomed(m_scale.x);
    Repaint(1);
  } else {
    SetImagePivot(imagePivot, false);
  }
}

void FastViewport::FitRect2Viewport(const Detail::RectT<int>* imageRect, bool testZoomRange)
{
  if (!imageRect)
    return;
  if (m_viewportRect.isEmpty()) {
    ResetView();
    return;
  }
  const double rw = imageRect->width();
  const double rh = imageRect->height();
  const bool noWidth = std::fabs(rw) <= kMappingSame;
  const bool noHeight = std::fabs(rh) <= kMappingSame;
  if (noWidth && noHeight)
    return;
  const double sw = noWidth ? 0 : m_viewportRect.width() / rw;
  const double sh = noHeight ? 0 : m_viewportRect.height() / rh;
  const double s = zoomValue(noWidth ? sh : noHeight ? sw : std::min(sw, sh), testZoomRange);
  const DPoint centre{(imageRect->left + imageRect->right) / 2.0, (imageRect->top + imageRect->bottom) / 2.0};
  const double scale[2] = {s, s};
  SetImagePivotScale(&centre, scale, false);
}

void FastViewport::FitToBaseImage(bool testZoomRange)
{
  const ISize size = BaseImageSize();
  const Detail::RectT<int> r(0, 0, size.width, size.height);
  FitRect2Viewport(&r, testZoomRange);
}

void FastViewport::ResetView()
{
  const ISize size = BaseImageSize();
  const DPoint centre{size.width / 2.0, size.height / 2.0};
  const double one[2] = {1, 1};
  SetImagePivotScale(&centre, one, false);
}

void FastViewport::SetPendingPivot(const DPoint* pivot)
{
  if (!pivot)
    return;
  m_requestedPivot = *pivot;
  m_baseImageSize = ISize{-666, -666};
}

void FastViewport::SetPendingView(const DPoint* pivot, const double scale[2])
{
  if (!pivot || !scale)
    return;
  SetPendingPivot(pivot);
  m_requestedScale = DPoint{scale[0], scale[1]};
}

void FastViewport::ApplyPendingView()
{
  // Copies: applying replaces the request.
  const DPoint pivot = m_requestedPivot;
  if (same(m_scale, m_requestedScale)) {
    SetImagePivot(&pivot, true);
  } else {
    const double scale[2] = {m_requestedScale.x, m_requestedScale.y};
    SetImagePivotScale(&pivot, scale, false);
  }
}

bool FastViewport::IsViewChanged() const
{
  return !same(m_scale, m_requestedScale) || !same(m_pivot, m_requestedPivot);
}

void FastViewport::OnBaseImageChanged()
{
  const ISize size = BaseImageSize();
  if (size.width <= 0 || size.height <= 0) {
    m_scale = DPoint{1, 1};
    m_offset = DPoint{0, 0};
    m_pivot = DPoint{0, 0};
    m_lastEmittedPivot = DPoint{-1, -1};
    emit SetBaseImage();
    return;
  }
  if (!m_widget || !m_widget->testAttribute(Qt::WA_WState_Visible) || !m_visible) {
    m_viewState = -1;
    return;
  }
  if (!(size == m_baseImageSize)) {
    // The view keeps its relative position in a resized image.
    if (!(m_baseImageSize == ISize{-666, -666})) {
      m_requestedPivot.x *= double(size.width) / m_baseImageSize.width;
      m_requestedPivot.y *= double(size.height) / m_baseImageSize.height;
    }
    m_baseImageSize = size;
  }
  m_viewState = 0;
  ApplyPendingView();
  m_viewState = 1;
  emit SetBaseImage();
}

void FastViewport::SetViewportRect(const Detail::RectT<int>* rect)
{
  if (!rect)
    return;
  if (rect->left == m_viewportRect.left && rect->top == m_viewportRect.top && rect->right == m_viewportRect.right &&
      rect->bottom == m_viewportRect.bottom)
    return;
  m_viewportRect = *rect;
  m_fullRepaint = true;
  PlaceLabel();
  if (m_viewState <= 0)
    return;
  m_viewState = 0;
  ApplyPendingView();
  m_viewState = 1;
  emit ViewportSized(ISize{m_viewportRect.width(), m_viewportRect.height()});
}

} // namespace Orbel::GPU
