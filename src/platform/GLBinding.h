#pragma once
// The window-system side of OpenGL: choosing a pixel format from an
// attribute list, reading back what the system granted, creating unshared
// contexts, making them current or not, binding them to a widget's native
// window, presenting and setting the swap interval. Built on Qt's
// QOpenGLContext (compatibility profile: the view draws with the
// fixed-function pipeline); nothing outside this folder calls the window
// system for GL.

#include <QPointer>
#include <QWindow>

#include <memory>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QScreen;
class QThread;

namespace Orbel::Platform {

// Attribute codes of a pixel-format request. A list is a sequence of codes,
// the sized ones each followed by its value, ended by 0.
enum GLAttribute : int {
  GLDoubleBuffer = 5,
  GLColorSize = 8,    // sized: colour bits of a pixel, alpha included
  GLAlphaSize = 11,   // sized
  GLDepthSize = 12,   // sized
  GLStencilSize = 13, // sized
  GLNoRecovery = 72,
  GLBackingStore = 76,
};

class GLNativeContext;

// A pixel format the system accepted. Choosing one creates the context that
// will be handed to GLNativeContext, so the sizes read back are the ones the
// system really granted.
class GLPixelFormat
{
public:
  ~GLPixelFormat();
  GLPixelFormat(const GLPixelFormat&) = delete;
  GLPixelFormat& operator=(const GLPixelFormat&) = delete;

  // Null when the list holds an unknown code or the system refuses the
  // format on the screen (null: the primary screen). Needs a QGuiApplication.
  static std::unique_ptr<GLPixelFormat> choose(const std::vector<int>& attributes, QScreen* screen);

  // The granted value of one attribute code: 1 or 0 for GLDoubleBuffer,
  // bits for the sized ones; 0 for any other code.
  int attribute(int code) const;

private:
  friend class GLNativeContext;
  GLPixelFormat() = default;
  std::unique_ptr<QOpenGLContext> m_context;
  QScreen* m_screen = nullptr;
};

// One GL context. Without a window to draw into it is made current on a
// small offscreen surface of its own, so GL state and textures can be worked
// on before a window exists or after it went.
class GLNativeContext
{
public:
  ~GLNativeContext();
  GLNativeContext(const GLNativeContext&) = delete;
  GLNativeContext& operator=(const GLNativeContext&) = delete;

  // Takes the format's context (the format is spent); null when the format
  // is null or already spent.
  static std::unique_ptr<GLNativeContext> create(GLPixelFormat* format);

  // The context made current on this thread through makeCurrent, or null.
  static GLNativeContext* current();
  // Clears the thread's current context, whoever made it current.
  static void clearCurrent();
  // Whether the system lets a context be made current on a thread other
  // than the GUI thread (some drivers crash when it does).
  static bool threadsMayDraw();

  bool makeCurrent();
  // Makes the context current on its offscreen surface, whatever window it
  // is bound to (what is drawn then never reaches the window).
  bool makeCurrentOffscreen();
  bool isCurrent() const { return current() == this; }

  // The window drawn into; null: none.
  QWindow* view() const { return m_view; }
  // Binds the window (made current on it when this context is current).
  void setView(QWindow* window);
  // Detaches from the window; a current context moves to its offscreen surface.
  void clearDrawable();
  // Follows the view's size and position. Qt's contexts follow their window
  // by themselves, so nothing is left to do; kept for the callers' protocol.
  void update() {}
  // Presents the back buffer of the view; nothing without one.
  void flushBuffer();

  // 0: present at once, 1: wait for the vertical retrace. Applied to the
  // window whenever the context is made current on one.
  void setSwapInterval(int interval);
  int swapInterval() const { return m_swapInterval; }

  QOpenGLContext* qtContext() const { return m_context.get(); }

  // Hands the context to another thread, which may then make it current
  // (on the offscreen surface: no window is bound yet) and hands it on or
  // back the same way. Only while it is current nowhere, from the thread
  // that has it.
  void moveToThread(QThread* thread);

private:
  GLNativeContext() = default;
  bool makeCurrentOnSurface();
  void applySwapInterval();

  std::unique_ptr<QOpenGLContext> m_context;
  std::unique_ptr<QOffscreenSurface> m_fallback;
  QPointer<QWindow> m_view;
  int m_swapInterval = -1;
};

// A GL entry point of the current context, null when there is no current
// context or the name is unknown.
void* glProcAddress(const char* name);

} // namespace Orbel::Platform
