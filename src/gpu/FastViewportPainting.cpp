// The fast viewport's painting: collecting and pacing repaint requests, and
// painting a frame of its items and decorations.

#include "gpu/FastViewport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewportPrivate.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QThread>
#include <QTimerEvent>

#include <GL/gl.h>

#include <algorithm>

namespace Orbel::GPU {

namespace {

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

} // namespace

Detail::RectT<int> ViewToDeviceRect(const Detail::RectT<int>& view, int left, int top, int ratio)
{
  return Detail::RectT<int>((view.left + left) * ratio, (view.top + top) * ratio, (view.right + left) * ratio,
                            (view.bottom + top) * ratio);
}

QRect DeviceRectToGLBox(const Detail::RectT<int>& device, int deviceHeight)
{
  return QRect(device.left, deviceHeight - device.bottom, device.width(), device.height());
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

} // namespace Orbel::GPU
