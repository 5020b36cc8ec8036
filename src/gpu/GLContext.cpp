#include "gpu/GLContext.h"

#include "gpu/GPUCaps.h"
#include "gpu/ViewLog.h"
#include "platform/GLBinding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace OGL {

namespace {

using Orbel::GPU::viewLog;

// The thread's context stack, made on first use and gone when the thread
// ends (the GUI thread's at process exit), after which it reads as absent.
thread_local bool t_stackGone = false;

struct Stack
{
  std::vector<StackEntry> entries;
  ~Stack() { t_stackGone = true; }
};

std::vector<StackEntry>* stackEntries()
{
  if (t_stackGone)
    return nullptr;
  static thread_local Stack stack;
  return &stack.entries;
}

} // namespace

void SetChannelBits(PixelFormat& format, int depth, int screen)
{
  switch (depth) {
  case 32:
    format.redBits = format.greenBits = format.blueBits = format.alphaBits = 8;
    break;
  case 24:
    format.redBits = format.greenBits = format.blueBits = 8;
    format.alphaBits = 0;
    break;
  case 16:
    format.redBits = 5;
    format.greenBits = 6;
    format.blueBits = 5;
    format.alphaBits = 0;
    break;
  default:
    format.redBits = format.greenBits = format.blueBits = format.alphaBits = 0;
    qCCritical(viewLog(), "Invalid ColorBpp:%d for screenNum: %d\n", depth, screen);
    break;
  }
}

PixelFormat ScreenPixelFormat(int screen)
{
  const int resolved = Orbel::GPU::ResolveScreen(screen);
  const QList<QScreen*> screens = qGuiApp ? QGuiApplication::screens() : QList<QScreen*>();
  PixelFormat format;
  int depth = 0;
  if (resolved < screens.size()) {
    const QScreen* s = screens[resolved];
    format.width = s->geometry().width();
    format.height = s->geometry().height();
    depth = s->depth();
  }
  format.colorBits = depth;
  SetChannelBits(format, depth, resolved);
  return format;
}

void AdjustBuffers(PixelFormat& format)
{
  if (format.depthBits == -1)
    format.depthBits = format.colorBits >= 24 ? 24 : 16;
  if (format.stencilBits == -1)
    format.stencilBits = 0;
  if (format.depthBits > 16 && format.colorBits < 24) {
    qCWarning(viewLog(), "Change Z-Buffer from %d to %d depth\n", format.depthBits, 16);
    format.depthBits = 16;
  }
  if (format.stencilBits >= 9) {
    qCWarning(viewLog(), "Change S-Buffer from %d to %d depth\n", format.stencilBits, 8);
    format.stencilBits = 8;
  }
}

std::vector<int> PixelFormatAttributes(PixelFormat& format)
{
  using namespace Orbel::Platform;
  if (format.colorBits < 16)
    format.colorBits = 16;
  AdjustBuffers(format);
  std::vector<int> list = {GLBackingStore, GLNoRecovery, GLColorSize, format.colorBits};
  if (format.doubleBuffer)
    list.push_back(GLDoubleBuffer);
  if (format.stencilBits != 0) {
    list.push_back(GLStencilSize);
    list.push_back(format.stencilBits);
  }
  if (format.depthBits != 0) {
    list.push_back(GLDepthSize);
    list.push_back(format.depthBits);
  }
  list.push_back(0);
  return list;
}

std::unique_ptr<Orbel::Platform::GLPixelFormat> ChoosePixelFormat(Context& context)
{
  const std::vector<int> attributes = PixelFormatAttributes(context.format);
  QScreen* screen = context.widget ? context.widget->screen() : nullptr;
  return Orbel::Platform::GLPixelFormat::choose(attributes, screen);
}

bool Create(Context& context)
{
  using namespace Orbel::Platform;
  PixelFormat& f = context.format;
  Orbel::GPU::GPUCaps* caps = Orbel::GPU::GetGPUCaps(Orbel::GPU::WidgetScreen(context.widget));
  std::unique_ptr<GLPixelFormat> pixelFormat = ChoosePixelFormat(context);
  if (!pixelFormat) {
    caps->ReportError(QStringLiteral("OGL::Create, Unsupported PixelFormat( [%1] %2:%3_%4 )")
                          .arg(0)
                          .arg(f.colorBits)
                          .arg(f.depthBits)
                          .arg(f.stencilBits));
    return false;
  }
  f.doubleBuffer = pixelFormat->attribute(GLDoubleBuffer) != 0;
  f.colorBits = pixelFormat->attribute(GLColorSize);
  f.depthBits = pixelFormat->attribute(GLDepthSize);
  f.stencilBits = pixelFormat->attribute(GLStencilSize);
  f.alphaBits = pixelFormat->attribute(GLAlphaSize);
  f.redBits = f.greenBits = f.blueBits = (f.colorBits - f.alphaBits) / 3;

  context.nativeContext = GLNativeContext::create(pixelFormat.get());
  pixelFormat.reset();
  if (context.nativeContext) {
    context.nativeContext->setSwapInterval(f.windowed ? 0 : (f.vsync ? 1 : 0));
    return true;
  }
  caps->ReportError(QStringLiteral("Can't OGL::CreateContext->CreateContext"));
  return false;
}

Context::Context(const PixelFormat& f, QWidget* w) : format(f), widget(w) {}

Context::~Context()
{
  detached = true;
  if (nativeContext) {
    if (!textureCache.isEmpty()) {
      // Without the context current their GL objects can't be deleted here.
      qCCritical(viewLog(), "MonotoneCache has texture object\n");
      textureCache.Abandon();
    }
    DoneCurrent(this);
  }
  // An entry left below the top, or one counted more than once, would point
  // at a dead record.
  if (std::vector<StackEntry>* stack = stackEntries()) {
    const bool wasOnStack = std::any_of(stack->begin(), stack->end(),
                                        [this](const StackEntry& e) { return e.context == this; });
    if (wasOnStack) {
      Unselect();
      stack->erase(std::remove_if(stack->begin(), stack->end(),
                                  [this](const StackEntry& e) { return e.context == this; }),
                   stack->end());
      if (!stack->empty())
        stack->back().context->Select();
    }
  }
  nativeContext.reset();
}

void Context::AttachView()
{
  if (detached || warmUpCaps || !widget || !widget->isVisible() || !widget->internalWinId())
    return;
  QWindow* window = widget->windowHandle();
  if (window && window != nativeContext->view())
    nativeContext->setView(window);
}

void Context::Select()
{
  if (!nativeContext)
    return;
  // A warm-up draws offscreen, never into the window's buffers.
  if (warmUpCaps) {
    nativeContext->makeCurrentOffscreen();
    return;
  }
  nativeContext->makeCurrent();
  AttachView();
  nativeContext->update();
}

void Context::Unselect()
{
  if (nativeContext && nativeContext->isCurrent())
    Orbel::Platform::GLNativeContext::clearCurrent();
}

void Context::SwapBuffers()
{
  if (detached || !nativeContext || !widget || !widget->isVisible() || frameOpen)
    return;
  AttachView();
  nativeContext->flushBuffer();
}

void Context::ClearDrawable()
{
  if (!detached && nativeContext && widget && widget->internalWinId())
    nativeContext->clearDrawable();
}

bool Context::BeginFrame()
{
  if (nativeContext)
    frameOpen = true;
  return nativeContext != nullptr;
}

void Context::EndFrame(bool present)
{
  if (!nativeContext || !frameOpen)
    return;
  frameOpen = false;
  if (present)
    SwapBuffers();
}

void Context::Resize(const PixelFormat& f)
{
  if (f.width != format.width || f.height != format.height) {
    format.width = f.width;
    format.height = f.height;
  }
}

void Context::ReleaseTextures(bool onlyVRAM_Objects)
{
  if (!onlyVRAM_Objects)
    textureCache.Clear();
}

void MakeCurrent(Context* context)
{
  std::vector<StackEntry>* stack = stackEntries();
  if (!stack)
    return;
  if (!stack->empty() && stack->back().context == context) {
    context->Select();
    ++stack->back().count;
    return;
  }
  if (!stack->empty())
    PopCurrent();
  if (context) {
    context->Select();
    stack->push_back({context, 1});
  }
}

void DoneCurrent(Context* context)
{
  std::vector<StackEntry>* stack = stackEntries();
  if (!stack || stack->empty() || stack->back().context != context)
    return;
  if (stack->back().count < 2) {
    context->Unselect();
    stack->pop_back();
  } else {
    --stack->back().count;
  }
  if (!stack->empty())
    stack->back().context->Select();
}

void PopCurrent()
{
  std::vector<StackEntry>* stack = stackEntries();
  if (stack && !stack->empty())
    DoneCurrent(stack->back().context);
}

Context* CurrentContext()
{
  std::vector<StackEntry>* stack = stackEntries();
  return stack && !stack->empty() ? stack->back().context : nullptr;
}

std::vector<StackEntry> CurrentStack()
{
  std::vector<StackEntry>* stack = stackEntries();
  return stack ? *stack : std::vector<StackEntry>();
}

} // namespace OGL
