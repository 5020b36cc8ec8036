#include "gpu/GPUWidget.h"

#include "gpu/GPUCaps.h"
#include "gpu/GPUWidgetPrivate.h"
#include "gpu/ViewLog.h"
#include "platform/GLBinding.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QThread>
#include <QWindow>

#include <GL/gl.h>

#include <algorithm>

namespace Orbel::GPU {

GPUWidgetPrivate::~GPUWidgetPrivate() = default;

GPUWidget::GPUWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(*new GPUWidgetPrivate, parent, flags | Qt::MSWindowsOwnDC)
{
  if (!testAttribute(Qt::WA_PaintOnScreen))
    SetPaintOnScreen(true);
  // GL draws into a window of the widget's own.
  setAttribute(Qt::WA_NativeWindow);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Highlight);
  setForegroundRole(QPalette::HighlightedText);
  QPalette p = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setBrush(group, QPalette::Highlight, QBrush(Qt::blue));
    p.setBrush(group, QPalette::HighlightedText, QBrush(Qt::white));
  }
  setPalette(p);
  setFocusPolicy(Qt::WheelFocus);
  setFont(QFont(QStringLiteral("Arial"), 10));
}

GPUWidget::~GPUWidget()
{
  Q_D(GPUWidget);
  FinishWarmUp();
  d->prepared.reset();
  if (d->context) {
    d->context->detached = true;
    if (BeginGPU()) {
      ReleaseGPU(false);
      EndGPU();
    }
    d->context.reset();
  }
}

OGL::Context* GPUWidget::ContextRecord() const
{
  Q_D(const GPUWidget);
  return d->context.get();
}

OGL::Context* GPUWidget::PreparedContext() const
{
  Q_D(const GPUWidget);
  return d->prepared.get();
}

bool GPUWidget::WarmingUp() const
{
  Q_D(const GPUWidget);
  return d->warmUp && !d->warmUp->Done();
}

OGL::PixelFormat GPUWidget::ShowFormat() const
{
  OGL::PixelFormat f = format;
  if (f.width < 0 || f.height < 0 || f.colorBits < 0) {
    const OGL::PixelFormat screen = OGL::ScreenPixelFormat(WidgetScreen(this));
    f.width = screen.width;
    f.height = screen.height;
    f.colorBits = screen.colorBits;
    f.redBits = screen.redBits;
    f.greenBits = screen.greenBits;
    f.blueBits = screen.blueBits;
    f.alphaBits = screen.alphaBits;
  }
  if (f.windowed) {
    f.width = width();
    f.height = height();
  }
  return f;
}

bool GPUWidget::PrepareContext(OGL::WarmUpOrder order)
{
  Q_D(GPUWidget);
  if (d->context || d->prepared || QThread::currentThread() != thread() || !CheckRequiredCaps(this))
    return false;
  auto context = std::make_unique<OGL::Context>(ShowFormat(), this);
  if (!OGL::Create(*context))
    return false;
  d->preparedScreen = WidgetScreen(this);
  d->prepared = std::move(context);
  if (Orbel::Platform::GLNativeContext::threadsMayDraw())
    d->warmUp = std::make_unique<OGL::ContextWarmUp>(*d->prepared, GetGPUCaps(d->preparedScreen), order);
  return true;
}

void GPUWidget::FinishWarmUp()
{
  Q_D(GPUWidget);
  d->warmUp.reset();
}

bool GPUWidget::HasContext() const
{
  Q_D(const GPUWidget);
  return d->context && d->context->nativeContext;
}

bool GPUWidget::CheckRequiredCaps(GPUWidget* widget)
{
  return GetGPUCaps(WidgetScreen(widget))->CheckRequired();
}

void GPUWidget::SetPaintOnScreen(bool on)
{
  setAttribute(Qt::WA_PaintOnScreen, on);
  setAttribute(Qt::WA_NoSystemBackground, on);
}

bool GPUWidget::BeginGPU()
{
  if (QThread::currentThread() != thread()) {
    qCCritical(viewLog(), "Attempt call GPU function from other thread\n");
    return false;
  }
  Q_D(GPUWidget);
  if (d->warmUp) {
    d->warmUp->Take();
    if (d->warmUp->Done())
      d->warmUp.reset();
  }
  if (d->context) {
    OGL::MakeCurrent(d->context.get());
    currentContext = d->context.get();
    currentCaps = GetGPUCaps(WidgetScreen(this));
    return true;
  }
  currentContext = nullptr;
  currentCaps = nullptr;
  return false;
}

void GPUWidget::EndGPU()
{
  Q_D(GPUWidget);
  if (d->context)
    OGL::DoneCurrent(d->context.get());
  if (OGL::Context* top = OGL::CurrentContext()) {
    currentContext = top;
  } else {
    currentContext = nullptr;
    currentCaps = nullptr;
  }
  // Current nowhere now, the context goes back to its warm-up until the next
  // BeginGPU.
  if (d->warmUp && d->context) {
    const std::vector<OGL::StackEntry> stack = OGL::CurrentStack();
    const bool held = std::any_of(stack.begin(), stack.end(),
                                  [&](const OGL::StackEntry& e) { return e.context == d->context.get(); });
    if (!held)
      d->warmUp->Give();
  }
}

void GPUWidget::ReleaseGPU(bool onlyVRAM_Objects)
{
  Q_D(GPUWidget);
  if (!d->context)
    return;
  if (d->warmUp)
    d->warmUp->Take();
  d->context->ReleaseTextures(onlyVRAM_Objects);
  emit CleanupGPU(onlyVRAM_Objects);
}

bool GPUWidget::RequestUpdate()
{
  QWindow* window = windowHandle();
  if (!window || !window->isExposed())
    return false;
  window->requestUpdate();
  return true;
}

void GPUWidget::InstallContext(std::unique_ptr<OGL::Context> context, bool made)
{
  Q_D(GPUWidget);
  std::unique_ptr<OGL::Context> old = std::move(d->context);
  bool oldWasTop = false;
  if (old) {
    FinishWarmUp();
    // The old context's textures go while it is current.
    d->context = std::move(old);
    if (OGL::CurrentContext() != d->context.get()) {
      OGL::MakeCurrent(d->context.get());
      ReleaseGPU(false);
      OGL::DoneCurrent(d->context.get());
    } else {
      oldWasTop = true;
      ReleaseGPU(false);
      OGL::PopCurrent();
    }
    old = std::move(d->context);
    old->ClearDrawable();
  }
  d->context = std::move(context);
  if (made || OGL::Create(*d->context)) {
    old.reset();
    if (oldWasTop)
      OGL::MakeCurrent(d->context.get());
    return;
  }
  d->context.reset();
  old.reset();
}

bool GPUWidget::event(QEvent* e)
{
  Q_D(GPUWidget);
  if (e->type() == QEvent::ScreenChangeInternal) {
    emit ScreenChanged();
    return QWidget::event(e);
  }
  if (!d->context) {
    if (e->type() != QEvent::Show)
      return QWidget::event(e);
    if (!testAttribute(Qt::WA_PaintOnScreen))
      SetPaintOnScreen(true);
    if (CheckRequiredCaps(this)) {
      format = ShowFormat();
      // A context made ahead for this screen is the one shown; the size is
      // the widget's now.
      std::unique_ptr<OGL::Context> prepared = std::move(d->prepared);
      if (prepared && d->preparedScreen == WidgetScreen(this)) {
        prepared->Resize(format);
        InstallContext(std::move(prepared), true);
      } else {
        FinishWarmUp();
        prepared.reset();
        InstallContext(std::make_unique<OGL::Context>(format, this));
      }
      d->usesDoubleBufferedGLContext = format.doubleBuffer;
    }
    // Without a context the message is drawn through the normal paint path.
    if (!HasContext() && testAttribute(Qt::WA_PaintOnScreen))
      SetPaintOnScreen(false);
    emit VisibleChanged(true);
    return QWidget::event(e);
  }
  switch (e->type()) {
  case QEvent::Hide: {
    FinishWarmUp();
    d->context->ClearDrawable();
    if (BeginGPU()) {
      ReleaseGPU(false);
      EndGPU();
    }
    d->context.reset();
    emit VisibleChanged(false);
    return QWidget::event(e);
  }
  case QEvent::UpdateLater:
    update();
    return true;
  default:
    return QWidget::event(e);
  }
}

QPaintEngine* GPUWidget::paintEngine() const
{
  return nullptr;
}

void GPUWidget::paintEvent(QPaintEvent* e)
{
  if (HasContext()) {
    RenderGPU();
    return;
  }
  if (testAttribute(Qt::WA_PaintOnScreen))
    SetPaintOnScreen(false);
  QWidget::paintEvent(e);
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QRect(1, 1, width(), height()), Qt::AlignLeft | Qt::TextWordWrap,
                   GetGPUCaps(WidgetScreen(this))->message);
}

void GPUWidget::resizeEvent(QResizeEvent* e)
{
  QWidget::resizeEvent(e);
  const int w = width();
  const int h = height();
  if (!format.windowed || (w == format.width && h == format.height)) {
    emit ResizeGPU(w, h);
    return;
  }
  format.width = w;
  format.height = h;
  forceRepaint = true;
  emit ResizeGPU(w, h);
  Q_D(GPUWidget);
  if (d->context) {
    d->context->Resize(format);
    RequestUpdate();
  }
}

void GPUWidget::RenderGPU()
{
  Q_D(GPUWidget);
  if (!updatesEnabled() || !HasContext() || !windowHandle() || !windowHandle()->isExposed())
    return;
  OGL::Context* context = d->context.get();
  if (format.windowed && (width() != format.width || height() != format.height)) {
    format.width = width();
    format.height = height();
    context->Resize(format);
    forceRepaint = true;
  }
  if (BeginGPU()) {
    if (context->pendingReset != 0) {
      OGL::ResetGLState(this);
      context->pendingReset = 0;
      forceRepaint = true;
    }
    if (context->BeginFrame()) {
      int paints = 0;
      int present = 0;
      emit TestPaintGPU(forceRepaint, &paints, &present);
      if (paints != 0) {
        emit PaintGPU();
        forceRepaint = false;
      }
      context->EndFrame(present != 0);
    }
  }
  EndGPU();
}

void GPUWidget::PushCursor()
{
  cursorStack.push_back({testAttribute(Qt::WA_SetCursor), cursor()});
}

void GPUWidget::ApplyCursor(const SavedCursor& saved)
{
  if (saved.hadOwnCursor)
    setCursor(saved.cursor);
  else
    unsetCursor();
}

void GPUWidget::PopCursor()
{
  if (cursorStack.empty())
    return;
  ApplyCursor(cursorStack.back());
  cursorStack.pop_back();
}

void GPUWidget::RestoreCursor()
{
  if (!cursorStack.empty())
    ApplyCursor(cursorStack.back());
}

void GPUWidget::UpdateBlankCursor()
{
  setCursor(HasContext() ? Qt::BlankCursor : Qt::ArrowCursor);
}

void SetWidgetCursor(QWidget* widget, const QCursor& cursor)
{
  widget->setCursor(cursor);
}

} // namespace Orbel::GPU

namespace OGL {

void ResetGLState(DrawTarget* target)
{
  glClearDepth(1.0);
  glClearStencil(0);
  glDisable(GL_CULL_FACE);
  glShadeModel(GL_FLAT);
  glDisable(GL_COLOR_MATERIAL);
  glDisable(GL_LIGHTING);
  glPolygonMode(GL_FRONT, GL_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glDepthRange(0.0, 1.0);
  glDisable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ZERO);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  const Orbel::GPU::GPUCaps* caps = target ? target->currentCaps : nullptr;
  const int units = caps && caps->textureUnits > 0 ? caps->textureUnits : 1;
  for (int unit = 0; unit < units; ++unit) {
    // Without the multitexture entry point only unit 0 can be reached.
    if (OGL::glActiveTextureARB)
      OGL::glActiveTextureARB(GL_TEXTURE0 + unsigned(unit));
    else if (unit > 0)
      break;
    glDisable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
  }
  if (OGL::glActiveTextureARB)
    OGL::glActiveTextureARB(GL_TEXTURE0);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glMatrixMode(GL_MODELVIEW);
}

} // namespace OGL
