#include "dataview/MultiViewport.h"

#include "gpu/Decoration.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/WidgetAtPoint.h"
#include "worker/ZoomSteps.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace Orbel::DataView {

namespace {

// Sizes and positions this close are the same (a single-precision 1e-6).
constexpr double kEpsilon = double(9.999999974752427e-7f);

bool emptySize(const ISize& s)
{
  return s.width <= 0 || s.height <= 0;
}

// Runs f with the busy index set to index, restoring it afterwards.
template<class F>
void withBusy(int& busy, int index, F f)
{
  const int saved = busy;
  busy = index;
  f();
  busy = saved;
}

} // namespace

MultiViewport::MultiViewport(QObject* parent) : QObject(parent)
{
  auto* divider = new GPU::FastViewport();
  divider->setObjectName(QStringLiteral("SplitterLine"));
  divider->setVisible(false);
  m_viewports[2] = divider;
  m_dividerDecoration = std::make_unique<GPU::Decoration>();
  m_dividerDecoration->AddLine(true, 1, 1, 0, 1, 0);
  m_dividerDecoration->UpdateBounds();
  divider->ConnectDecoration(m_dividerDecoration.get(), 1, nullptr);
}

MultiViewport::~MultiViewport()
{
  delete m_viewports[0];
  delete m_viewports[1];
  m_viewports[2]->AttachWidget(nullptr);
  disconnect(m_viewports[2], nullptr, this, nullptr);
  m_viewports[2]->DisconnectDecoration(m_dividerDecoration.get());
  delete m_viewports[2];
  m_dividerDecoration.reset();
}

void MultiViewport::SetGpuWidget(GPU::GPUWidget* widget)
{
  if (widget == m_gpuWidget)
    return;
  if (m_gpuWidget) {
    for (GPU::FastViewport* v : m_viewports)
      if (v)
        v->AttachWidget(nullptr);
    disconnect(m_gpuWidget, nullptr, this, nullptr);
  }
  m_gpuWidget = widget;
  if (!widget)
    return;
  for (GPU::FastViewport* v : m_viewports)
    if (v)
      v->AttachWidget(widget);
  connect(widget, &GPU::GPUWidget::ResizeGPU, this, &MultiViewport::OnResizeGPU);
  connect(widget, &QObject::destroyed, this, &MultiViewport::OnDestroyedGPU);
}

void MultiViewport::OnDestroyedGPU()
{
  m_gpuWidget = nullptr;
  for (GPU::FastViewport* v : m_viewports)
    if (v)
      v->AttachWidget(nullptr);
}

void MultiViewport::SetViewport(int index, GPU::FastViewport* viewport)
{
  if (index < 0 || index > 1 || viewport == m_viewports[index])
    return;
  if (GPU::FastViewport* old = m_viewports[index]) {
    old->AttachWidget(nullptr);
    disconnect(old, nullptr, this, nullptr);
    old->deleteLater();
  }
  m_viewports[index] = viewport;
  if (!viewport)
    return;
  viewport->AttachWidget(m_gpuWidget);
  connect(viewport, &GPU::FastViewport::SetBaseImage, this, &MultiViewport::OnSetBaseImage);
  connect(viewport, &GPU::FastViewport::ImageZoomed, this, &MultiViewport::OnImageZoomed);
  connect(viewport, &GPU::FastViewport::ViewportSized, this, &MultiViewport::OnViewportSized);
  connect(viewport, &GPU::FastViewport::ViewportMoved, this, &MultiViewport::OnViewportMoved);
  if (index == 0)
    connect(viewport, &GPU::FastViewport::EffectSchemeChanged, this, &MultiViewport::OnEffectSchemeChanged);
}

void MultiViewport::SetMouseTracking(bool on)
{
  if (m_gpuWidget)
    m_gpuWidget->setMouseTracking(on);
}

GPU::FastViewport* MultiViewport::CurrentViewport() const
{
  return Viewport(m_currentIndex);
}

GPU::FastViewport* MultiViewport::Viewport(int index) const
{
  return index == 0 || index == 1 ? m_viewports[index] : nullptr;
}

int MultiViewport::IndexOf(const GPU::FastViewport* viewport) const
{
  if (!viewport)
    return 2;
  if (viewport == m_viewports[0])
    return 0;
  if (viewport == m_viewports[1])
    return 1;
  return 2;
}

void MultiViewport::StoreSplitFraction(double fraction)
{
  (m_direction == 0 ? m_splitFractionX : m_splitFractionY) = fraction;
}

GPU::FastViewport* MultiViewport::ViewportAt(const QPoint& global, bool includeDivider) const
{
  // Asked on every pointer event: from Qt's geometry, not the server's tree.
  if (!m_gpuWidget || GUI::widgetAtPoint(global) != m_gpuWidget)
    return nullptr;
  const auto holds = [&global](GPU::FastViewport* v) {
    return v && v->IsShown() && v->ViewportRect().contains(v->MapFromGlobal(global));
  };
  for (int i = 0; i < 2; ++i)
    if (holds(m_viewports[i]))
      return m_viewports[i];
  if (includeDivider && holds(m_viewports[2]))
    return m_viewports[2];
  return nullptr;
}

int MultiViewport::ImageViewportIndex() const
{
  const auto shows = [this](int i) { return m_viewports[i] && !emptySize(m_viewports[i]->BaseImageSize()); };
  if ((m_currentIndex == 0 || m_currentIndex == 1) && shows(m_currentIndex))
    return m_currentIndex;
  if (m_mode == 1)
    return 2;
  for (int i = 0; i < 2; ++i)
    if (shows(i))
      return i;
  return 2;
}

GPU::FastViewport* MultiViewport::InUse() const
{
  return m_mode == 1 ? CurrentViewport() : m_viewports[0];
}

DPoint MultiViewport::Pivot() const
{
  if (m_mode == 2)
    return m_splitPivot;
  const GPU::FastViewport* v = InUse();
  return v ? v->Pivot() : DPoint{0, 0};
}

DPoint MultiViewport::Scale() const
{
  const GPU::FastViewport* v = InUse();
  return v ? v->Scale() : DPoint{1, 1};
}

double MultiViewport::Zoom() const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return 1;
  return m_mode == 2 && m_direction == 0 ? v->Scale().y : v->Scale().x;
}

ISize MultiViewport::BaseImageSize() const
{
  const GPU::FastViewport* v = InUse();
  return v ? v->BaseImageSize() : ISize{0, 0};
}

MultiViewport::IRect MultiViewport::ImageRect() const
{
  const ISize s = BaseImageSize();
  return IRect(0, 0, s.width, s.height);
}

DPoint MultiViewport::BaseImageExtent() const
{
  const GPU::FastViewport* v = InUse();
  return v ? v->BaseImageExtent() : DPoint{0, 0};
}

ISize MultiViewport::ViewSize() const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return ISize{0, 0};
  if (m_mode != 2 || !m_viewports[1])
    return v->ViewportSize();
  const ISize a = m_viewports[0]->ViewportSize();
  const ISize b = m_viewports[1]->ViewportSize();
  if (m_direction == 0)
    return ISize{a.width + b.width, std::max(a.height, b.height)};
  return ISize{std::max(a.width, b.width), a.height + b.height};
}

DPoint MultiViewport::PartOffset(int index) const
{
  const GPU::FastViewport* v = Viewport(index);
  if (m_mode != 2 || !v)
    return DPoint{0, 0};
  const double d = m_swapped ? 1 : -1;
  const double e = index == 0 ? 1 - SplitFraction() : SplitFraction();
  if ((index == 0 ? d : -d) * e >= 0)
    return DPoint{0, 0};
  const ISize part = v->ViewportSize();
  const ISize all = ViewSize();
  if (m_direction == 0)
    return DPoint{double(part.width - all.width - 3), 0};
  return DPoint{0, double(part.height - all.height - 3)};
}

DPoint MultiViewport::ClampShared(const DPoint& shared, const DPoint& scale, const ISize& image) const
{
  const ISize all = ViewSize();
  const auto axis = [](double p, double size, double view) {
    const double h = 0.5 * std::min(size, view);
    return std::clamp(p, std::min(h, size - h), std::max(h, size - h));
  };
  return DPoint{axis(shared.x, image.width, all.width / scale.x), axis(shared.y, image.height, all.height / scale.y)};
}

DPoint MultiViewport::PartPivot(int index, const DPoint& shared, const DPoint& scale, const ISize& image) const
{
  const DPoint p = ClampShared(shared, scale, image);
  const GPU::FastViewport* v = Viewport(index);
  if (!v)
    return p;
  const ISize all = ViewSize();
  const ISize part = v->ViewportSize();
  const DPoint off = PartOffset(index);
  return DPoint{p.x - (all.width / 2.0 + off.x - part.width / 2.0) / scale.x,
                p.y - (all.height / 2.0 + off.y - part.height / 2.0) / scale.y};
}

DPoint MultiViewport::ImageToView(const DPoint& image, bool own) const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return DPoint{0, 0};
  const DPoint p = v->ImageToView(image, nullptr);
  if (m_mode != 2 || (own && m_currentIndex == 0))
    return p;
  const DPoint off = PartOffset(0);
  return DPoint{p.x - off.x, p.y - off.y};
}

DPoint MultiViewport::ViewToImage(const DPoint& view, bool own) const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return DPoint{0, 0};
  if (m_mode != 2 || (own && m_currentIndex == 0))
    return v->ViewToImage(view, nullptr);
  const DPoint off = PartOffset(0);
  return v->ViewToImage(DPoint{view.x + off.x, view.y + off.y}, nullptr);
}

MultiViewport::DRect MultiViewport::ImageRectToView(const DRect& image, bool own) const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return DRect();
  DRect r = v->ImageRectToView(image, nullptr);
  if (m_mode != 2 || (own && m_currentIndex == 0))
    return r;
  const DPoint off = PartOffset(0);
  return DRect(r.left - off.x, r.top - off.y, r.right - off.x, r.bottom - off.y);
}

MultiViewport::DRect MultiViewport::ViewRectToImage(const DRect& view, bool own) const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return DRect();
  if (m_mode != 2 || (own && m_currentIndex == 0))
    return v->ViewRectToImage(view, nullptr);
  const DPoint off = PartOffset(0);
  return v->ViewRectToImage(DRect(view.left + off.x, view.top + off.y, view.right + off.x, view.bottom + off.y),
                            nullptr);
}

MultiViewport::DRect MultiViewport::VisibleImageRect(bool clip) const
{
  const GPU::FastViewport* v = InUse();
  if (!v)
    return DRect();
  if (m_mode != 2)
    return v->VisibleImageRect(nullptr, clip);
  const ISize all = ViewSize();
  DRect r = ViewRectToImage(DRect(0, 0, all.width, all.height));
  if (clip && !r.isEmpty()) {
    const ISize image = BaseImageSize();
    r = r.intersected(DRect(0, 0, image.width, image.height));
  }
  return r;
}

void MultiViewport::CopyView(int from, int to, bool pending)
{
  GPU::FastViewport* source = Viewport(from);
  if (from == to || !source || emptySize(source->BaseImageSize()))
    return;
  const ISize sourceSize = source->BaseImageSize();
  const DPoint pivot = pending ? source->PendingPivot() : source->Pivot();
  const DPoint scale = pending ? source->PendingScale() : source->Scale();
  for (int t = 0; t < 2; ++t) {
    if (t == from || (to != 2 && to != t))
      continue;
    GPU::FastViewport* target = m_viewports[t];
    if (!target)
      continue;
    const ISize size = target->BaseImageSize();
    if (emptySize(size)) {
      const double s[2] = {scale.x, scale.y};
      target->SetPendingView(&pivot, s);
      continue;
    }
    const DPoint ratio{double(sourceSize.width) / size.width, double(sourceSize.height) / size.height};
    const double s[2] = {scale.x * ratio.x, scale.y * ratio.y};
    DPoint p = m_mode == 2 ? PartPivot(t, m_splitPivot, scale, sourceSize) : pivot;
    p = DPoint{p.x / ratio.x, p.y / ratio.y};
    if (pending)
      target->SetPendingView(&p, s);
    else
      target->SetImagePivotScale(&p, s, false);
  }
}

void MultiViewport::ApplyPendingViews()
{
  for (int i = 0; i < 2; ++i) {
    GPU::FastViewport* v = m_viewports[i];
    if (v && !emptySize(v->BaseImageSize()) && v->IsViewChanged())
      v->ApplyPendingView();
  }
}

void MultiViewport::AlignPart(int index)
{
  GPU::FastViewport* first = m_viewports[0];
  GPU::FastViewport* v = Viewport(index);
  if (!first || !v)
    return;
  const ISize size0 = first->BaseImageSize();
  const DPoint scale = first->Scale();
  const DPoint p = PartPivot(index, m_splitPivot, scale, size0);
  const ISize size = v->BaseImageSize();
  if (index == 1 && !emptySize(size) && !emptySize(size0)) {
    const DPoint ratio{double(size0.width) / size.width, double(size0.height) / size.height};
    const DPoint q{p.x / ratio.x, p.y / ratio.y};
    const double s[2] = {scale.x * ratio.x, scale.y * ratio.y};
    v->SetPendingView(&q, s);
  } else {
    v->SetPendingPivot(&p);
  }
}

void MultiViewport::Reset()
{
  const GPU::FastViewport* v = InUse();
  DPoint centre{0, 0};
  if (v && HasImage()) {
    const ISize s = v->BaseImageSize();
    centre = DPoint{s.width / 2.0, s.height / 2.0};
  }
  SetImagePivotScale(centre, DPoint{1, 1}, false);
}

double MultiViewport::FitZoom(double ratio, bool clampZoom)
{
  if (!clampZoom)
    return std::trunc(ratio * 1000000.0) / 1000000.0;
  if (ratio < ZoomSteps::minimum())
    return ZoomSteps::minimum();
  if (ratio > ZoomSteps::maximum())
    return ZoomSteps::maximum();
  return std::round(ratio * 1000.0) / 1000.0;
}

void MultiViewport::FitRect2Viewport(Detail::RectT<int> rect, bool clampZoom)
{
  const ISize view = ViewSize();
  const double dw = double(rect.right) - rect.left;
  const double dh = double(rect.bottom) - rect.top;
  if ((std::fabs(view.width) <= kEpsilon && std::fabs(view.height) <= kEpsilon) ||
      (std::fabs(dw) <= kEpsilon && std::fabs(dh) <= kEpsilon))
    return;
  // A side without extent gives an infinite ratio, which loses.
  const double m = std::min(view.width / dw, view.height / dh);
  const double zoom = FitZoom(m, clampZoom);
  const DPoint centre{(double(rect.left) + rect.right) / 2, (double(rect.top) + rect.bottom) / 2};
  SetImagePivotScale(centre, DPoint{zoom, zoom}, false);
}

void MultiViewport::Fit2Viewport(bool clampZoom)
{
  FitRect2Viewport(ImageRect(), clampZoom);
}

void MultiViewport::FitWidth2Viewport(bool clampZoom)
{
  const ISize view = ViewSize();
  const ISize image = BaseImageSize();
  if (view.width <= kEpsilon || image.width <= kEpsilon)
    return;
  const double zoom = FitZoom(double(view.width) / image.width, clampZoom);
  SetImagePivotScale(DPoint{image.width / 2.0, image.height / 2.0}, DPoint{zoom, zoom}, false);
}

void MultiViewport::FitHeight2Viewport(bool clampZoom)
{
  const ISize view = ViewSize();
  const ISize image = BaseImageSize();
  if (view.height <= kEpsilon || image.height <= kEpsilon)
    return;
  const double zoom = FitZoom(double(view.height) / image.height, clampZoom);
  SetImagePivotScale(DPoint{image.width / 2.0, image.height / 2.0}, DPoint{zoom, zoom}, false);
}

void MultiViewport::FitFilled2Viewport(bool)
{
  const ISize view = ViewSize();
  const ISize image = BaseImageSize();
  // The image covers the view: the smaller ratio's side decides.
  if (qint64(image.height) * view.width < qint64(view.height) * image.width)
    FitHeight2Viewport(false);
  else
    FitWidth2Viewport(false);
}

void MultiViewport::SetImagePivot(DPoint pivot, bool checkChange)
{
  GPU::FastViewport* v = InUse();
  if (!v || m_busyIndex != 2)
    return;
  withBusy(m_busyIndex, IndexOf(v), [&] {
    if (m_mode != 2) {
      v->SetImagePivot(&pivot, checkChange);
      m_splitPivot = v->Pivot();
      return;
    }
    const ISize image = v->BaseImageSize();
    const DPoint part = PartPivot(0, pivot, v->Scale(), image);
    m_splitPivot = ClampShared(pivot, v->Scale(), image);
    v->SetImagePivot(&part, checkChange);
  });
}

void MultiViewport::SetImagePivotScale(DPoint pivot, DPoint scale, bool clampZoom)
{
  GPU::FastViewport* v = InUse();
  if (!v || m_busyIndex != 2)
    return;
  withBusy(m_busyIndex, IndexOf(v), [&] {
    const double s[2] = {scale.x, scale.y};
    if (m_mode != 2) {
      v->SetImagePivotScale(&pivot, s, clampZoom);
      m_splitPivot = v->Pivot();
      return;
    }
    const ISize image = v->BaseImageSize();
    // The viewport may clamp or round the scale: the part pivot follows the
    // scale it took.
    DPoint part = PartPivot(0, pivot, scale, image);
    v->SetImagePivotScale(&part, s, clampZoom);
    const DPoint taken = v->Scale();
    m_splitPivot = ClampShared(pivot, taken, image);
    part = PartPivot(0, pivot, taken, image);
    v->SetImagePivot(&part, true);
  });
}

void MultiViewport::SetImageZoom(double zoom, bool clampZoom)
{
  SetImagePivotScale(Pivot(), DPoint{zoom, zoom}, clampZoom);
}

void MultiViewport::SetImagePivotZoom(DPoint pivot, double zoom, bool clampZoom)
{
  SetImagePivotScale(pivot, DPoint{zoom, zoom}, clampZoom);
}

void MultiViewport::SetImageScale(DPoint scale, bool clampZoom)
{
  SetImagePivotScale(Pivot(), scale, clampZoom);
}

void MultiViewport::EmitDefferedUpdate(bool slow)
{
  if (!m_gpuWidget)
    return;
  if (auto* window = qobject_cast<ImageWindow*>(m_gpuWidget->parent()))
    window->StartViewCheck(slow);
}

void MultiViewport::Repaint(int ms)
{
  for (int i = 0; i < 2; ++i)
    if (m_viewports[i])
      m_viewports[i]->Repaint(ms);
  if (m_viewports[2]->IsShown())
    m_viewports[2]->Repaint(ms);
}

bool MultiViewport::SyncFromSender(int flag)
{
  const int s = IndexOf(qobject_cast<GPU::FastViewport*>(sender()));
  // A set operation on another viewport is running.
  if (m_busyIndex != 2 && m_busyIndex != s)
    return false;
  if (m_mode != 2)
    return true;
  if (flag == 1) {
    m_pendingFlags = 0;
    m_pendingIndex = 2;
    withBusy(m_busyIndex, s, [&] { CopyView(s, 1 - s, false); });
    return true;
  }
  m_pendingFlags |= flag;
  if (m_pendingIndex != 0)
    m_pendingIndex = s;
  FlushPending();
  return false;
}

void MultiViewport::FlushPending()
{
  const int k = m_pendingIndex;
  if (k != 0 && k != 1)
    return;
  const int flags = m_pendingFlags;
  m_pendingFlags = 0;
  m_pendingIndex = 2;
  withBusy(m_busyIndex, k, [&] { CopyView(k, 1 - k, false); });
  GPU::FastViewport* v = m_viewports[k];
  if (flags & 2)
    emit ImageZoomed(v->Zoom());
  if (flags & 4)
    emit ViewportMoved(v->Pivot());
  if (flags & 8)
    emit ViewportSized(v->ViewportSize());
}

void MultiViewport::OnSetBaseImage()
{
  if (m_suspendCount > 0)
    return;
  if (m_mode == 2) {
    if (IndexOf(qobject_cast<GPU::FastViewport*>(sender())) == 0 && m_viewports[0]) {
      SetImagePivotScale(Pivot(), m_viewports[0]->Scale(), true);
    } else {
      m_pendingFlags = 0;
      m_pendingIndex = 2;
      withBusy(m_busyIndex, 0, [&] { CopyView(0, 1, false); });
    }
  }
  if (SyncFromSender(1))
    emit SetBaseImage();
}

void MultiViewport::OnImageZoomed(double zoom)
{
  if (m_suspendCount > 0)
    return;
  if (SyncFromSender(2))
    emit ImageZoomed(zoom);
}

void MultiViewport::OnViewportMoved(DPoint pivot)
{
  if (m_suspendCount > 0)
    return;
  if (SyncFromSender(4))
    emit ViewportMoved(pivot);
}

void MultiViewport::OnViewportSized(ISize size)
{
  if (m_suspendCount > 0)
    return;
  if (SyncFromSender(8))
    emit ViewportSized(size);
}

void MultiViewport::OnEffectSchemeChanged(int scheme)
{
  if (m_suspendCount > 0)
    return;
  if (scheme == 0 && m_viewports[0] && m_viewports[1])
    m_viewports[1]->SetBackgroundColor(m_viewports[0]->BackgroundColor());
  emit EffectSchemeChanged(scheme);
}

} // namespace Orbel::DataView
