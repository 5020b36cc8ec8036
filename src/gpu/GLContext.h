#pragma once
// The GL context of a GPU widget: the requested drawable format, the
// context record bound to the widget's native window, and the process-wide
// stack of current contexts.

#include "gpu/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace Orbel::Platform {
class GLNativeContext;
class GLPixelFormat;
} // namespace Orbel::Platform

namespace Orbel::GPU {
class GPUCaps;
class GPUWidget;
} // namespace Orbel::GPU

namespace OGL {

// The requested (and, after creation, the granted) format of a drawable.
// The defaults are a GPU widget's: sizes from the screen, double-buffered,
// 24 depth bits, no stencil.
struct PixelFormat
{
  int32_t width = -1;
  int32_t height = -1;
  int32_t colorBits = -1;
  int32_t redBits = 0;
  int32_t greenBits = 0;
  int32_t blueBits = 0;
  int32_t alphaBits = 0;
  bool windowed = true; // follows the widget's size; swap interval 0
  bool doubleBuffer = true;
  bool vsync = true;
  int32_t depthBits = 24;   // -1: chosen from the colour depth
  int32_t stencilBits = 0;  // -1: none
};

// Size and colour depth of a screen (-1: the primary one).
PixelFormat ScreenPixelFormat(int screen);
// The channel sizes of a colour depth (32, 24 or 16; others give zeros and
// a critical message naming the screen).
void SetChannelBits(PixelFormat& format, int depth, int screen);

// Limits depth and stencil to what the colour depth allows (warnings on
// "lib.dv" for reduced requests).
void AdjustBuffers(PixelFormat& format);

// The attribute list the format asks the system for, after raising a colour
// depth below 16 and adjusting the buffers in the format itself.
std::vector<int> PixelFormatAttributes(PixelFormat& format);

class Context
{
public:
  Context(const PixelFormat& format, QWidget* widget);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Makes the native context current and binds it to the widget's window.
  void Select();
  // Clears the thread's current native context when it is this one.
  void Unselect();
  void SwapBuffers();
  // Detaches the native context from the widget's window.
  void ClearDrawable();
  bool BeginFrame();
  void EndFrame(bool present);
  void Resize(const PixelFormat& format);
  void ReleaseTextures(bool onlyVRAM_Objects);

  // 2 when created: the GL default state is due before the next frame.
  int32_t pendingReset = 2;
  PixelFormat format;
  QWidget* widget = nullptr;
  bool frameOpen = false;
  std::unique_ptr<Orbel::Platform::GLNativeContext> nativeContext;
  // Set once the widget or the context is going away: the window is never
  // touched again.
  bool detached = false;
  // The shared uniform textures made in this context.
  MonotoneCache textureCache;
  // Set while a warm-up draws with the context on a thread of its own: the
  // capability record it draws with. The widget's window is not touched then.
  Orbel::GPU::GPUCaps* warmUpCaps = nullptr;

private:
  void AttachView();
};

std::unique_ptr<Orbel::Platform::GLPixelFormat> ChoosePixelFormat(Context& context);

// Creates the native context of a new record; failures are reported through
// the capability record of the widget's screen.
bool Create(Context& context);

// The stack of current contexts: the top's context is the current one. Each
// thread has its own, as each has its own current GL context; only the GUI
// thread's stack sees the widgets' contexts (a warm-up uses its thread's).
void MakeCurrent(Context* context);
void DoneCurrent(Context* context);
void PopCurrent();
Context* CurrentContext();
// The entries from the bottom, each with its count (for tests and checks).
struct StackEntry
{
  Context* context;
  int32_t count;
};
std::vector<StackEntry> CurrentStack();

} // namespace OGL
