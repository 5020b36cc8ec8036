#include "platform/GLBinding.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#include <GL/glx.h>

namespace Orbel::Platform {

namespace {

thread_local GLNativeContext* t_current = nullptr;

// Translates an attribute list; false on an unknown code or a list without
// its terminating 0.
bool surfaceFormatFrom(const std::vector<int>& attributes, QSurfaceFormat& format)
{
  format = QSurfaceFormat();
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
  format.setDepthBufferSize(0);
  format.setStencilBufferSize(0);
  int alpha = -1;
  size_t i = 0;
  while (i < attributes.size() && attributes[i] != 0) {
    const int code = attributes[i++];
    switch (code) {
    case GLDoubleBuffer:
      format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
      break;
    case GLBackingStore:
    case GLNoRecovery:
      // What these ask of the system (a kept back buffer, no fallback
      // renderer) has no counterpart here and changes nothing we read.
      break;
    case GLColorSize:
    case GLAlphaSize:
    case GLDepthSize:
    case GLStencilSize: {
      if (i >= attributes.size())
        return false;
      const int value = attributes[i++];
      if (code == GLColorSize) {
        const int channel = value >= 24 ? 8 : value >= 15 ? 5 : 4;
        format.setRedBufferSize(channel);
        format.setGreenBufferSize(value == 16 ? 6 : channel);
        format.setBlueBufferSize(channel);
        if (alpha < 0)
          format.setAlphaBufferSize(value >= 32 ? 8 : 0);
      } else if (code == GLAlphaSize) {
        alpha = value;
        format.setAlphaBufferSize(value);
      } else if (code == GLDepthSize) {
        format.setDepthBufferSize(value);
      } else {
        format.setStencilBufferSize(value);
      }
      break;
    }
    default:
      return false;
    }
  }
  return i < attributes.size();
}

using SwapIntervalMesa = int (*)(unsigned int);
using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);

} // namespace

GLPixelFormat::~GLPixelFormat() = default;

std::unique_ptr<GLPixelFormat> GLPixelFormat::choose(const std::vector<int>& attributes, QScreen* screen)
{
  QSurfaceFormat format;
  if (!surfaceFormatFrom(attributes, format) || !qGuiApp)
    return nullptr;
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  auto context = std::make_unique<QOpenGLContext>();
  context->setFormat(format);
  if (screen)
    context->setScreen(screen);
  if (!context->create())
    return nullptr;
  std::unique_ptr<GLPixelFormat> chosen(new GLPixelFormat);
  chosen->m_context = std::move(context);
  chosen->m_screen = screen;
  return chosen;
}

int GLPixelFormat::attribute(int code) const
{
  if (!m_context)
    return 0;
  const QSurfaceFormat f = m_context->format();
  const auto bits = [](int v) { return v < 0 ? 0 : v; };
  switch (code) {
  case GLDoubleBuffer:
    return f.swapBehavior() == QSurfaceFormat::SingleBuffer ? 0 : 1;
  case GLColorSize:
    return bits(f.redBufferSize()) + bits(f.greenBufferSize()) + bits(f.blueBufferSize()) + bits(f.alphaBufferSize());
  case GLAlphaSize:
    return bits(f.alphaBufferSize());
  case GLDepthSize:
    return bits(f.depthBufferSize());
  case GLStencilSize:
    return bits(f.stencilBufferSize());
  default:
    return 0;
  }
}

GLNativeContext::~GLNativeContext()
{
  if (isCurrent())
    clearCurrent();
}

std::unique_ptr<GLNativeContext> GLNativeContext::create(GLPixelFormat* format)
{
  if (!format || !format->m_context)
    return nullptr;
  std::unique_ptr<GLNativeContext> context(new GLNativeContext);
  context->m_context = std::move(format->m_context);
  context->m_fallback = std::make_unique<QOffscreenSurface>(format->m_screen);
  context->m_fallback->setFormat(context->m_context->format());
  context->m_fallback->create();
  return context;
}

GLNativeContext* GLNativeContext::current()
{
  // Someone else may have made another context current since.
  if (t_current && QOpenGLContext::currentContext() != t_current->m_context.get())
    t_current = nullptr;
  return t_current;
}

void GLNativeContext::clearCurrent()
{
  if (t_current && t_current->m_context)
    t_current->m_context->doneCurrent();
  else if (QOpenGLContext* c = QOpenGLContext::currentContext())
    c->doneCurrent();
  t_current = nullptr;
}

bool GLNativeContext::threadsMayDraw()
{
  return QOpenGLContext::supportsThreadedOpenGL();
}

bool GLNativeContext::makeCurrentOnSurface()
{
  QSurface* surface = nullptr;
  if (m_view && m_view->handle() && m_view->supportsOpenGL())
    surface = m_view.data();
  else if (m_fallback && m_fallback->isValid())
    surface = m_fallback.get();
  if (!surface || !m_context->makeCurrent(surface)) {
    if (t_current == this)
      t_current = nullptr;
    return false;
  }
  t_current = this;
  if (surface == m_view.data())
    applySwapInterval();
  return true;
}

bool GLNativeContext::makeCurrent()
{
  return makeCurrentOnSurface();
}

bool GLNativeContext::makeCurrentOffscreen()
{
  if (!m_fallback || !m_fallback->isValid() || !m_context->makeCurrent(m_fallback.get())) {
    if (t_current == this)
      t_current = nullptr;
    return false;
  }
  t_current = this;
  return true;
}

void GLNativeContext::setView(QWindow* window)
{
  if (m_view == window)
    return;
  m_view = window;
  if (isCurrent())
    makeCurrentOnSurface();
}

void GLNativeContext::clearDrawable()
{
  const bool wasCurrent = isCurrent();
  m_view = nullptr;
  if (wasCurrent)
    makeCurrentOnSurface();
}

void GLNativeContext::flushBuffer()
{
  if (!m_view || !m_view->handle() || !isCurrent() || m_context->surface() != m_view.data())
    return;
  m_context->swapBuffers(m_view.data());
}

void GLNativeContext::moveToThread(QThread* thread)
{
  m_context->moveToThread(thread);
}

void GLNativeContext::setSwapInterval(int interval)
{
  m_swapInterval = interval;
  if (isCurrent() && m_view && m_context->surface() == m_view.data())
    applySwapInterval();
}

void GLNativeContext::applySwapInterval()
{
  if (m_swapInterval < 0 || QGuiApplication::platformName() != QLatin1String("xcb"))
    return;
  if (auto mesa = reinterpret_cast<SwapIntervalMesa>(m_context->getProcAddress("glXSwapIntervalMESA"))) {
    mesa(unsigned(m_swapInterval));
    return;
  }
  auto ext = reinterpret_cast<SwapIntervalExt>(m_context->getProcAddress("glXSwapIntervalEXT"));
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (ext && display && drawable)
    ext(display, drawable, m_swapInterval);
}

void* glProcAddress(const char* name)
{
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context || !name)
    return nullptr;
  return reinterpret_cast<void*>(context->getProcAddress(name));
}

} // namespace Orbel::Platform
