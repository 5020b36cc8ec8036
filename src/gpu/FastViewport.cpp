#include "gpu/FastViewport.h"

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataPyramid.h"
#include "gpu/Decoration.h"
#include "gpu/GaussianBlur.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUWidget.h"
#include "gpu/SelectionOutline.h"
#include "gpu/VirtualImage.h"
#include "planeconv/PlaneImage.h"
#include "style/ExtendedPalette.h"
#include "worker/ZoomSteps.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QLoggingCategory>
#include <QThread>
#include <QTimerEvent>

#include <GL/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace Orbel::GPU {

namespace {

const QLoggingCategory& dvLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

const QLoggingCategory& dsLog()
{
  static const QLoggingCategory category("lib.ds");
  return category;
}

int groupOf(int kind)
{
  return kind >= 3 && kind <= 6 ? 3 : kind;
}

// Truncated toward zero, saturated to the int range (NaN gives 0): a view
// far out at a high zoom leaves that range.
int toInt(double v)
{
  if (std::isnan(v))
    return 0;
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

int roundHalfAway(double v)
{
  return toInt(v < 0 ? v - 0.5 : v + 0.5);
}

// A degenerate axis of a view rectangle is widened, so it never has no area.
constexpr double kWiden = double(9.999999747378752e-6f);
// Scales and positions this close are the same.
constexpr double kSame = double(9.999999974752427e-7f);
// Below this a scale would make the view singular.
constexpr double kMinScale = 1e-6;

bool same(double a, double b)
{
  return std::fabs(a - b) <= kSame;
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
  if (std::fabs(extent) <= kSame)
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

// The frame clock's source: a steady millisecond counter, or the tests' own.
int64_t (*g_testClock)() = nullptr;

int64_t clockNow()
{
  if (g_testClock)
    return g_testClock();
  static QElapsedTimer steady = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return steady.elapsed();
}

// A frame of animation and the pace of painting while items are pending.
constexpr int kFrameMS = 32;

int64_t area(const Detail::RectT<int>& r)
{
  return r.isEmpty() ? 0 : int64_t(r.width()) * int64_t(r.height());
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

SourceItem::SourceItem(DataStorage::DataPyramid* source_, const DPoint* offset_, int32_t kind_, float opacity_)
    : source(source_), offset(offset_ ? *offset_ : DPoint{0, 0}), kind(kind_), opacity(opacity_)
{
}

void SourceItem::InvalidateAll(int32_t t)
{
  ++allInvalidations;
  transaction = t;
}

void SourceItem::InvalidateUpdated(int32_t t)
{
  ++updateInvalidations;
  transaction = t;
}

Detail::RectT<int> ViewToDeviceRect(const Detail::RectT<int>& view, int left, int top, int ratio)
{
  return Detail::RectT<int>((view.left + left) * ratio, (view.top + top) * ratio, (view.right + left) * ratio,
                            (view.bottom + top) * ratio);
}

QRect DeviceRectToGLBox(const Detail::RectT<int>& device, int deviceHeight)
{
  return QRect(device.left, deviceHeight - device.bottom, device.width(), device.height());
}

FastViewport::FastViewport(QObject* parent)
    : QObject(parent), labelColor(Style::extendedColor(33, QColor(255, 255, 255, 160))),
      m_labelDecoration(std::make_unique<Decoration>())
{
  setObjectName(QStringLiteral("FastViewport"));
  labelFont.setFamily(QStringLiteral("Verdana"));
  labelFont.setBold(true);
  labelFont.setItalic(false);
  labelFont.setPixelSize(30);
  labelFont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
  m_labelDecoration->Reset(2, false, 1, 1.0f);
  m_labelDecoration->AddImage(DataStorage::PixelPlane(), Detail::RectT<int>(), DPoint{0, 0}, true, 1);
  m_labelDecoration->UpdateBounds();
  RestartFrameClock();
  if (auto* profiles = DataStorage::cManagerCMM_Profile::instance())
    connect(profiles, &DataStorage::cManagerCMM_Profile::ProfileChanged, this, &FastViewport::MonitorProfileChanged);
}

// Items go without GPU clean-up: their textures die with the context.
FastViewport::~FastViewport()
{
  StopTimer();
  if (IsConnected(m_labelDecoration.get()))
    DisconnectDecoration(m_labelDecoration.get());
}

int32_t FastViewport::NextGeneration()
{
  // Wraps past INT_MAX: the step is taken in unsigned arithmetic.
  static std::atomic<uint32_t> counter{0};
  uint32_t g = counter.fetch_add(1) + 1u;
  if (g == 0)
    g = counter.fetch_add(1) + 1u;
  return int32_t(g);
}

bool FastViewport::IsShown() const
{
  return m_widget && m_widget->testAttribute(Qt::WA_WState_Visible) && m_visible;
}

void FastViewport::SetClockForTests(int64_t (*now)())
{
  g_testClock = now;
}

void FastViewport::RestartFrameClock()
{
  m_frameStart = clockNow();
}

int64_t FastViewport::FrameClockElapsed() const
{
  return clockNow() - m_frameStart;
}

void FastViewport::StopTimer()
{
  if (m_timerId != 0)
    killTimer(m_timerId);
  m_timerId = 0;
}

GPUWidget* FastViewport::Widget() const
{
  return m_widget.data();
}

void FastViewport::AttachWidget(GPUWidget* widget)
{
  if (widget == m_widget)
    return;
  ProfilePtr previous;
  if (m_widget) {
    disconnect(m_widget, nullptr, this, nullptr);
    if (m_widget->HasContext() && m_widget->BeginGPU()) {
      OnCleanupGPU(false);
      m_widget->EndGPU();
    }
    previous = m_monitorProfile;
    m_monitorProfile = ProfilePtr();
  }
  m_widget = widget;
  if (!widget)
    return;
  connect(widget, &GPUWidget::ScreenChanged, this, &FastViewport::OnScreenChanged);
  connect(widget, &GPUWidget::VisibleChanged, this, &FastViewport::OnVisibleChanged);
  connect(widget, &GPUWidget::CleanupGPU, this, &FastViewport::OnCleanupGPU);
  connect(widget, &GPUWidget::TestPaintGPU, this, &FastViewport::OnTestPaintGPU);
  connect(widget, &GPUWidget::PaintGPU, this, &FastViewport::OnPaintGPU);
  if (auto* profiles = DataStorage::cManagerCMM_Profile::instance())
    m_monitorProfile = profiles->GetProfile(profiles->ScreenProfileName(widget));
  if (m_monitorProfile.get() != previous.get())
    ProfileReplaced();
  widget->RequestUpdate();
}

void FastViewport::Repaint(int deferMS)
{
  if (!IsShown())
    return;
  // A negative delay would make a timer Qt refuses.
  deferMS = std::max(deferMS, 0);
  // An urgent request while the application is in the background: no
  // timer would be let through, so the frame is asked for at once.
  if (m_widget->HasContext() && deferMS < kFrameMS && !QApplication::activeWindow()) {
    m_widget->RequestUpdate();
    return;
  }
  ++m_pendingCount;
  if (m_timerId != 0) {
    if (2 * deferMS >= m_timerDelay)
      return;
    // The clock keeps its start: the earlier request stays due when it was.
    killTimer(m_timerId);
    m_timerId = 0;
  } else {
    RestartFrameClock();
  }
  m_timerDelay = deferMS;
  m_timerId = startTimer(deferMS / 2, Qt::CoarseTimer);
}

void FastViewport::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_timerId || m_timerId == 0) {
    QObject::timerEvent(event);
    return;
  }
  const int64_t elapsed = FrameClockElapsed();
  if (elapsed < m_timerDelay)
    return;
  const int64_t frames = elapsed / kFrameMS;
  m_frameStart += frames * kFrameMS;
  m_frameCount += uint64_t(frames);
  m_animationTick = true;
  if (!m_widget || !m_widget->HasContext()) {
    QThread::msleep(16);
    return;
  }
  if (!QApplication::activeWindow()) {
    // A view in the background paints only while the cursor is over it.
    const QPoint cursor = m_widget->mapFromGlobal(QCursor::pos()) - QPoint(m_viewportRect.left, m_viewportRect.top);
    if (!QRect(0, 0, m_viewportRect.width(), m_viewportRect.height()).contains(cursor)) {
      QThread::msleep(16);
      return;
    }
  }
  m_widget->RequestUpdate();
}

void FastViewport::ScheduleNextFrame()
{
  m_animationTick = false;
  if (m_pendingCount == 0) {
    StopTimer();
    return;
  }
  if (m_timerId != 0 && m_timerDelay >= kFrameMS && m_timerDelay <= 2 * kFrameMS)
    return;
  if (m_timerId != 0) {
    killTimer(m_timerId);
    m_timerId = 0;
  } else {
    RestartFrameClock();
  }
  m_timerDelay = kFrameMS;
  m_timerId = startTimer(kFrameMS / 2, Qt::CoarseTimer);
}

void FastViewport::setVisible(bool set)
{
  if (set) {
    if (m_visible)
      return;
    m_visible = true;
    if (m_widget && m_widget->testAttribute(Qt::WA_WState_Visible)) {
      m_fullRepaint = true;
      if (m_viewState < 0)
        OnBaseImageChanged();
      Repaint(1);
    }
    return;
  }
  if (!m_visible)
    return;
  m_visible = false;
  if (m_widget)
    m_widget->RequestUpdate();
}

void FastViewport::OnVisibleChanged(bool shown)
{
  if (!m_visible)
    return;
  if (shown) {
    // The widget paints after a show anyway: no request of our own.
    m_fullRepaint = true;
    if (m_viewState < 0)
      OnBaseImageChanged();
    return;
  }
  m_viewState = -1;
  StopTimer();
}

void FastViewport::OnScreenChanged()
{
  m_fullRepaint = true;
}

void FastViewport::OnCleanupGPU(bool onlyVRAM_Objects)
{
  if (onlyVRAM_Objects || !m_widget || !m_widget->HasContext())
    return;
  for (auto& item : m_items)
    item->CleanupGPU(this);
  for (Decoration* decoration : m_decorations)
    decoration->CleanupGPU(this);
  m_outlineTexture.ReleaseName();
  m_outlineTextureReady = false;
  m_maskTexture.ReleaseName();
  m_maskTextureReady = false;
  m_transparencyGridTexture.ReleaseName();
  m_transparencyGridReady = false;
}

void FastViewport::OnTestPaintGPU(bool forceRepaint, int* paints, int* present)
{
  if (forceRepaint)
    m_fullRepaint = true;
  m_dirty = RectList();
  m_clearBackground = m_fullClear = m_drawItems = m_imageSmaller = false;
  m_itemPass.clear();
  m_decorationPass.clear();
  if (!IsShown() || m_viewportRect.isEmpty())
    return;

  m_pendingCount = 0;
  if (!m_outlineTextureReady) {
    OGL::makeStripeTexture(m_outlineTexture, m_outlineScheme.size, m_outlineScheme.color1, m_outlineScheme.color2);
    m_outlineTextureReady = true;
  }
  if (!m_maskTextureReady) {
    OGL::makeCheckerTexture(m_maskTexture, m_maskScheme.size, m_maskScheme.color1, m_maskScheme.color2);
    m_maskTextureReady = true;
  }
  if (!m_transparencyGridReady) {
    OGL::makeCheckerTexture(m_transparencyGridTexture, m_transparencyGrid.size, m_transparencyGrid.color1,
                            m_transparencyGrid.color2);
    m_transparencyGridReady = true;
  }

  m_viewArea = Detail::RectT<int>(0, 0, m_viewportRect.width(), m_viewportRect.height());
  const ISize image = BaseImageSize();
  const bool hasImage = image.width > 0 && image.height > 0;
  if (hasImage) {
    double x2 = image.width * m_scale.x - m_offset.x;
    double y2 = image.height * m_scale.y - m_offset.y;
    const double x1 = -m_offset.x;
    const double y1 = -m_offset.y;
    if (x2 == x1)
      x2 += kWiden;
    if (y2 == y1)
      y2 += kWiden;
    m_imageArea = Detail::RectT<int>(roundHalfAway(x1), roundHalfAway(y1), roundHalfAway(x2), roundHalfAway(y2));
    if (!m_imageArea.isEmpty())
      m_imageArea = m_imageArea.intersected(m_viewArea);
  } else {
    m_imageArea = m_viewArea;
  }

  m_clearBackground = true;
  if (m_imageArea.isEmpty() || !hasImage) {
    m_fullClear = true;
  } else {
    m_drawItems = true;
    m_imageSmaller = m_imageArea.width() < m_viewArea.width() || m_imageArea.height() < m_viewArea.height();
    if (objectName() == QLatin1String("NavigatorViewport")) {
      // The navigator clears its background in every frame.
    } else if (m_imageSmaller) {
      if (9 * area(m_imageArea) > area(m_viewArea))
        m_fullClear = m_fullRepaint;
    } else {
      m_clearBackground = m_fullRepaint;
    }
    if (m_clearBackground && !m_imageSmaller && !m_fullClear)
      m_fullClear = true;
  }
  if (m_fullRepaint || (m_clearBackground && m_fullClear))
    m_dirty.add(m_viewArea);
  if (m_drawItems) {
    for (auto& item : m_items)
      PrepareEntry(this, m_itemPass, item.get(), m_imageArea, m_animationTick, m_pendingCount, m_dirty);
  }
  for (Decoration* decoration : m_decorations)
    PrepareEntry(this, m_decorationPass, decoration, m_viewArea, m_animationTick, m_pendingCount, m_dirty);
  m_fullRepaint = false;

  if (!m_dirty.isEmpty()) {
    *paints += 1;
    *present += 1;
  } else {
    ScheduleNextFrame();
    *present += 1;
  }
}

void FastViewport::OnPaintGPU()
{
  if (m_dirty.isEmpty() || !m_widget)
    return;
  GPUWidget* target = m_widget;
  const int ratio = std::max(1, int(target->window()->devicePixelRatio()));
  const int deviceHeight = target->height() * ratio;
  const Detail::RectT<int> deviceView =
      ViewToDeviceRect(m_viewArea, m_viewportRect.left, m_viewportRect.top, ratio);
  const Detail::RectT<int> deviceImage =
      ViewToDeviceRect(m_imageArea, m_viewportRect.left, m_viewportRect.top, ratio);
  const QRect viewBox = DeviceRectToGLBox(deviceView, deviceHeight);
  glViewport(viewBox.x(), viewBox.y(), viewBox.width(), viewBox.height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, m_viewportRect.width(), m_viewportRect.height(), 0, 0, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  if (m_clearBackground) {
    glClearColor(GLclampf(m_backgroundColor.red() / 255.0f), GLclampf(m_backgroundColor.green() / 255.0f),
                 GLclampf(m_backgroundColor.blue() / 255.0f), GLclampf(m_backgroundColor.alpha() / 255.0f));
    if (m_fullClear) {
      const bool wholeWidget = m_viewportRect.left == 0 && m_viewportRect.top == 0 &&
                               m_viewportRect.right == target->width() && m_viewportRect.bottom == target->height();
      if (wholeWidget) {
        glClear(GL_COLOR_BUFFER_BIT);
      } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewBox.x(), viewBox.y(), viewBox.width(), viewBox.height());
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
      }
    } else {
      // Only the background around the image.
      Detail::RectT<int> bands[4];
      const int count = Detail::subtractRect(deviceView, deviceImage, bands);
      glEnable(GL_SCISSOR_TEST);
      for (int i = 0; i < count; ++i) {
        const QRect box = DeviceRectToGLBox(bands[i], deviceHeight);
        glScissor(box.x(), box.y(), box.width(), box.height());
        glClear(GL_COLOR_BUFFER_BIT);
      }
      glDisable(GL_SCISSOR_TEST);
    }
  }

  target->animationTime = m_frameCount * uint64_t(kFrameMS);

  PartialDrawMask itemMask(target);
  PartialDrawMask decorationMask(target);
  if (!(m_clearBackground && m_fullClear)) {
    itemMask.SetRegions(m_dirty);
    decorationMask.SetRegions(m_dirty);
    for (PaintEntry& entry : m_itemPass) {
      if (!entry.clipper)
        entry.clipper = &itemMask;
    }
    for (PaintEntry& entry : m_decorationPass) {
      if (!entry.clipper)
        entry.clipper = &decorationMask;
    }
  }

  ClipperItem* current = nullptr;
  if (m_drawItems) {
    if (m_imageSmaller) {
      // A black line just outside the image; items stay inside it.
      const float l = float(m_imageArea.left), t = float(m_imageArea.top);
      const float r = float(m_imageArea.right), b = float(m_imageArea.bottom);
      const OGL::PointF frame[5] = {{l - 1, t - 1}, {r, t - 1}, {r, b}, {l - 1, b}, {l - 1, t - 1}};
      OGL::DrawLines(target, frame, 5, true, QColor(0, 0, 0), 0x1ffffu, 1.0f);
      const QRect imageBox = DeviceRectToGLBox(deviceImage, deviceHeight);
      glEnable(GL_SCISSOR_TEST);
      glScissor(imageBox.x(), imageBox.y(), imageBox.width(), imageBox.height());
    }
    DrawPass(this, target, m_itemPass, m_dirty, current);
    if (m_imageSmaller)
      glDisable(GL_SCISSOR_TEST);
  }
  // Decorations are not limited to the image.
  DrawPass(this, target, m_decorationPass, m_dirty, current);
  if (current)
    OGL::EndClipping(target);

  ScheduleNextFrame();
  m_dirty = RectList();
  // The entries point at the two masks, which end here.
  m_itemPass.clear();
  m_decorationPass.clear();
}

void FastViewport::RequestFullRepaint()
{
  m_fullRepaint = true;
  Repaint(1);
}

int FastViewport::IndexOf(const DataPyramid* source) const
{
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i]->Source() == source)
      return int(i);
  }
  return -1;
}

bool FastViewport::IsConnected(const DataPyramid* source) const
{
  if (!source) {
    qCWarning(dvLog(), "FastViewport::IsConnected(DataPyramid==nullptr)\n");
    return false;
  }
  return IndexOf(source) >= 0;
}

FastViewport::DrawItem* FastViewport::Item(const DataPyramid* source) const
{
  const int i = IndexOf(source);
  return i < 0 ? nullptr : m_items[size_t(i)].get();
}

bool FastViewport::HasVisibleBaseImage() const
{
  for (const auto& item : m_items) {
    if (item->Kind() == 0 && item->IsVisible())
      return true;
  }
  return false;
}

int FastViewport::GroupPosition(int group, bool above) const
{
  const int bound = above ? group + 1 : group;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (groupOf(m_items[i]->Kind()) >= bound)
      return int(i);
  }
  return int(m_items.size());
}

std::unique_ptr<DrawItemWO> FastViewport::CreateItem(int kind, DataPyramid* source, const DPoint* offset,
                                                     float opacity)
{
  if (kind == 8)
    return std::make_unique<SelectionDI>(this, source, offset);
  return std::make_unique<VirtualImage>(this, source, offset, kind, opacity);
}

void FastViewport::CleanupItemGPU(DrawItemWO* item)
{
  if (item->HasGPUResources() && m_widget && m_widget->BeginGPU()) {
    item->CleanupGPU(this);
    m_widget->EndGPU();
  }
}

void FastViewport::ConnectDataSource(DataPyramid* source, const DPoint* offset, int kind, int placement,
                                     DataPyramid* reference, float opacity)
{
  // A null source is reported by IsConnected and never becomes an item.
  if (!source) {
    IsConnected(source);
    return;
  }
  if (IsConnected(source)) {
    qCWarning(dvLog(), "Attempt connect data source twice\n");
    return;
  }
  const bool hideNew = kind == 0 && HasVisibleBaseImage();
  const int group = groupOf(kind);
  bool above = placement == 1;
  int position = -1;
  const int ref = reference ? IndexOf(reference) : -1;
  if (ref >= 0) {
    const int refGroup = groupOf(m_items[size_t(ref)]->Kind());
    if (refGroup == group)
      position = above ? ref + 1 : ref;
    else
      above = group < refGroup;
  }
  if (position < 0)
    position = GroupPosition(group, above);

  std::unique_ptr<DrawItemWO> item = CreateItem(kind, source, offset, opacity);
  if (auto* state = dynamic_cast<SourceItem*>(item.get())) {
    state->placement = placement;
    state->reference = reference;
  }
  if (hideNew)
    item->SetVisible(false);
  const bool visible = item->IsVisible();
  m_items.insert(m_items.begin() + position, std::move(item));

  connect(source, &DataPyramid::Updated, this, &FastViewport::SourceUpdated);
  connect(source, &DataPyramid::Recreated, this, &FastViewport::SourceRecreated);
  connect(source, &DataPyramid::PaletteChanged, this, &FastViewport::SourceFullRepaint);
  connect(source, &DataPyramid::ProfileChanged, this, &FastViewport::SourceFullRepaint);
  connect(source, &QObject::destroyed, this, &FastViewport::SourceDestroyed);
  if (kind == 0 && !hideNew)
    OnBaseImageChanged();
  if (visible)
    RequestFullRepaint();
}

void FastViewport::DisconnectDataSource(DataPyramid* source)
{
  if (IndexOf(source) < 0) {
    qCWarning(dvLog(), "Data source not connected to this viewport\n");
    return;
  }
  DrawItemWO* found = m_items[size_t(IndexOf(source))].get();
  const bool wasVisible = found->IsVisible();
  const bool baseImageShown = found->Kind() == 0 && wasVisible;
  if (baseImageShown)
    SetSourceVisible(source, false, false);
  disconnect(source, nullptr, this, nullptr);
  const int i = IndexOf(source);
  std::unique_ptr<DrawItemWO> item = std::move(m_items[size_t(i)]);
  m_items.erase(m_items.begin() + i);
  CleanupItemGPU(item.get());
  if (wasVisible) {
    if (baseImageShown)
      OnBaseImageChanged();
    item.reset();
    RequestFullRepaint();
  }
}

void FastViewport::SetSourceVisible(DataPyramid* source, bool visible, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0) {
    if (repaint)
      Repaint(1);
    return;
  }
  DrawItemWO* item = m_items[size_t(i)].get();
  if (item->IsVisible() == visible) {
    if (visible && repaint)
      Repaint(1);
    return;
  }
  if (visible) {
    if (item->Kind() == 0) {
      for (auto& other : m_items) {
        if (other->Kind() == 0 && other->IsVisible()) {
          other->SetVisible(false);
          break;
        }
      }
    }
    m_fullRepaint = true;
    item->SetVisible(true);
  } else {
    m_fullRepaint = true;
    item->SetVisible(false);
    if (item->Kind() == 0) {
      for (auto& other : m_items) {
        if (other->Kind() == 0 && other->Source() != source) {
          other->SetVisible(true);
          break;
        }
      }
    }
  }
  if (repaint) {
    if (item->Kind() == 0)
      OnBaseImageChanged();
    Repaint(1);
  }
}

void FastViewport::SetSourceKind(DataPyramid* source, int kind, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0 || m_items[size_t(i)]->Kind() == kind)
    return;
  DrawItemWO* current = m_items[size_t(i)].get();
  if (groupOf(current->Kind()) == groupOf(kind)) {
    current->SetKind(kind);
  } else {
    std::unique_ptr<DrawItemWO> item = std::move(m_items[size_t(i)]);
    m_items.erase(m_items.begin() + i);
    const bool wasVisible = item->IsVisible();
    const bool baseImageMoved = item->Kind() == 0 && wasVisible;
    if (baseImageMoved) {
      for (auto& other : m_items) {
        if (other->Kind() == 0) {
          other->SetVisible(true);
          break;
        }
      }
    }
    const bool hideNew = kind == 0 && HasVisibleBaseImage();
    const int position = GroupPosition(groupOf(kind), true);
    if ((item->Kind() == 8) != (kind == 8)) {
      // Another kind of item: a new one in the old one's place.
      const DPoint offset = item->Offset();
      std::unique_ptr<DrawItemWO> replacement = CreateItem(kind, source, &offset, item->Opacity());
      auto* oldState = dynamic_cast<SourceItem*>(item.get());
      auto* newState = dynamic_cast<SourceItem*>(replacement.get());
      if (oldState && newState) {
        newState->placement = oldState->placement;
        newState->reference = oldState->reference;
      }
      replacement->SetChannels(item->Channels());
      replacement->SetVisible(wasVisible && !hideNew);
      CleanupItemGPU(item.get());
      item = std::move(replacement);
    } else {
      item->SetKind(kind);
      if (hideNew)
        item->SetVisible(false);
    }
    m_items.insert(m_items.begin() + position, std::move(item));
    if (baseImageMoved || (kind == 0 && !hideNew))
      OnBaseImageChanged();
  }
  if (m_items[size_t(IndexOf(source))]->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

void FastViewport::SetSourceOpacity(DataPyramid* source, bool repaint, float opacity)
{
  const int i = IndexOf(source);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  const int kind = item->Kind();
  if (kind != 1 && kind != 2 && kind != 7)
    return;
  if (item->Opacity() != opacity)
    item->SetOpacity(opacity);
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

void FastViewport::SetSourceChannels(DataPyramid* source, DataStorage::ChannelSet channels, bool repaint)
{
  const int i = IndexOf(source);
  if (i < 0 || source->levelCount() == 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  if (item->Channels() != channels) {
    item->SetChannels(channels);
    item->InvalidateAll(0);
  }
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (repaint)
      Repaint(1);
  }
}

int FastViewport::SenderIndex(const char* notPyramid, bool dataStorageLog)
{
  auto* pyramid = qobject_cast<DataPyramid*>(sender());
  if (!pyramid) {
    qCWarning(dvLog(), "%s", notPyramid);
    return -1;
  }
  const int i = IndexOf(pyramid);
  if (i < 0) {
    if (dataStorageLog)
      qCWarning(dsLog(), "Data source not connected to this viewport\n");
    else
      qCWarning(dvLog(), "Data source not connected to this viewport\n");
  }
  return i;
}

void FastViewport::SourceUpdated(int transaction)
{
  const int i = SenderIndex("Can't determine updated source sender\n", false);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateUpdated(transaction);
  // The updated region reaches the frame through the item's Prepare; the
  // navigator follows edits at a slower pace.
  if (item->IsVisible())
    Repaint(objectName() == QLatin1String("NavigatorViewport") ? 500 : 1);
}

void FastViewport::SourceRecreated(int transaction)
{
  const int i = SenderIndex("Can't determine recreated source sender\n", false);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateAll(transaction);
  if (item->IsVisible()) {
    m_fullRepaint = true;
    if (item->Kind() == 0)
      OnBaseImageChanged();
    Repaint(1);
  }
}

void FastViewport::SourceFullRepaint(int transaction)
{
  const int i = SenderIndex("Can't determine changed source sender\n", true);
  if (i < 0)
    return;
  DrawItemWO* item = m_items[size_t(i)].get();
  item->InvalidateAll(transaction);
  if (item->IsVisible())
    RequestFullRepaint();
}

void FastViewport::SourceDestroyed(QObject* object)
{
  for (const auto& item : m_items) {
    if (static_cast<QObject*>(item->Source()) == object)
      qFatal("Data source destroyed before disconnect from viewport\n");
  }
}

void FastViewport::DecorationDestroyed(QObject* object)
{
  for (Decoration* decoration : m_decorations) {
    if (static_cast<QObject*>(decoration) == object)
      qFatal("Decoration destroyed before disconnect from viewport\n");
  }
}

bool FastViewport::IsConnected(Decoration* decoration) const
{
  if (!decoration) {
    qCWarning(dvLog(), "FastViewport::IsConnected(Decoration==nullptr)\n");
    return false;
  }
  return (decoration->flags() & Decoration::Connected) &&
         std::find(m_decorations.begin(), m_decorations.end(), decoration) != m_decorations.end();
}

void FastViewport::ConnectDecoration(Decoration* decoration, int placement, Decoration* reference)
{
  if (!decoration) {
    IsConnected(decoration);
    return;
  }
  if (IsConnected(decoration)) {
    qCWarning(dvLog(), "Attempt connect decoration twice\n");
    return;
  }
  const int p = decoration->Priority();
  const bool above = placement == 1;
  const size_t end = m_decorations.size();
  size_t position = end;
  if (reference) {
    const auto found = std::find(m_decorations.begin(), m_decorations.end(), reference);
    position = size_t(found - m_decorations.begin());
  }
  if (above && position < end)
    ++position;
  // The first decoration at or after the start whose priority reaches the bound.
  auto firstFrom = [&](size_t start, int bound) {
    size_t i = start;
    while (i < end && m_decorations[i]->Priority() < bound)
      ++i;
    return i;
  };
  if (position == end) {
    position = firstFrom(0, above ? p + 1 : p);
  } else {
    const int q = m_decorations[position]->Priority();
    if (p < q)
      position = firstFrom(0, p + 1);
    else if (p > q)
      position = firstFrom(0, p);
  }
  m_decorations.insert(m_decorations.begin() + std::ptrdiff_t(position), decoration);
  connect(decoration, &QObject::destroyed, this, &FastViewport::DecorationDestroyed);
  connect(decoration, &Decoration::Repaint, this, &FastViewport::DecorationUpdated);
  decoration->SetConnected(true);
  if (decoration->flags() & Decoration::HasVisibleShapes)
    RequestFullRepaint();
}

void FastViewport::DisconnectDecoration(Decoration* decoration)
{
  const auto found = std::find(m_decorations.begin(), m_decorations.end(), decoration);
  if (!decoration || found == m_decorations.end()) {
    qCWarning(dvLog(), "Decoration not connected to this viewport\n");
    return;
  }
  m_decorations.erase(found);
  disconnect(decoration, nullptr, this, nullptr);
  decoration->SetConnected(false);
  if (decoration->HasGPUResources() && m_widget && m_widget->BeginGPU()) {
    decoration->CleanupGPU(this);
    m_widget->EndGPU();
  }
}

void FastViewport::DecorationUpdated(bool fullRepaint)
{
  if (fullRepaint)
    m_fullRepaint = true;
  Repaint(1);
}

void FastViewport::MonitorProfileChanged(ProfilePtr rNewProfile, ProfilePtr rOldProfile)
{
  if (m_monitorProfile.get() != rOldProfile.get() || rNewProfile.get() == m_monitorProfile.get())
    return;
  m_monitorProfile = rNewProfile;
  ProfileReplaced();
}

void FastViewport::ProfileReplaced()
{
  int affected = 0;
  for (auto& item : m_items) {
    if (item->IsProfileIndependent())
      continue;
    item->InvalidateAll(NextGeneration());
    if (item->IsVisible())
      ++affected;
  }
  for (Decoration* decoration : m_decorations) {
    if (decoration->InvalidateProfileDependent() && (decoration->flags() & Decoration::HasVisibleShapes))
      ++affected;
  }
  if (affected > 0)
    RequestFullRepaint();
}

void FastViewport::SchemeChanged(int effect)
{
  if (IsShown())
    RequestFullRepaint();
  emit EffectSchemeChanged(effect);
}

bool FastViewport::PatternReady(int effect) const
{
  switch (effect) {
  case 1:
    return m_transparencyGridReady;
  case 2:
    return m_maskTextureReady;
  case 4:
    return m_outlineTextureReady;
  default:
    return false;
  }
}

void FastViewport::SetBackgroundColor(const QColor& color)
{
  if (color == m_backgroundColor)
    return;
  m_backgroundColor = color;
  SchemeChanged(0);
}

void FastViewport::SetTransparencyGrid(const EffectScheme& grid)
{
  if (grid == m_transparencyGrid)
    return;
  m_transparencyGrid = grid;
  m_transparencyGridReady = false;
  SchemeChanged(1);
}

void FastViewport::SetEffectScheme2(const EffectScheme& scheme)
{
  if (scheme == m_maskScheme)
    return;
  m_maskScheme = scheme;
  m_maskTextureReady = false;
  SchemeChanged(2);
}

void FastViewport::SetEffectColor(const QColor& color)
{
  if (color == effectColor)
    return;
  effectColor = color;
  SchemeChanged(3);
}

void FastViewport::SetEffectScheme4(const EffectScheme& scheme)
{
  if (scheme == m_outlineScheme)
    return;
  m_outlineScheme = scheme;
  m_outlineTextureReady = false;
  SchemeChanged(4);
}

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
  const bool noWidth = std::fabs(rw) <= kSame;
  const bool noHeight = std::fabs(rh) <= kSame;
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
