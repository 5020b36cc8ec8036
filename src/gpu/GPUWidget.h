#pragma once
// The widget an image view draws into with OpenGL. It owns one GL context
// while it is shown, refuses GL work from any thread but its own and drives
// painting through signals: a viewport connects to them and draws when
// asked. A card that fails the capability check gets its explanation shown
// instead of an image.

#include "gpu/ContextWarmUp.h"
#include "gpu/DrawTarget.h"
#include "gpu/GLContext.h"

#include <QColor>
#include <QCursor>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace OGL {
class Texture;
}

namespace Orbel::GPU {

class GPUCaps;
class GPUWidgetPrivate;

class GPUWidget : public QWidget, public OGL::DrawTarget
{
  Q_OBJECT
  Q_DECLARE_PRIVATE(GPUWidget)

public:
  explicit GPUWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~GPUWidget() override;

  // The widget holds a context whose native context exists.
  bool HasContext() const;
  // Makes the widget's context current (pushing it on the context stack).
  // False from another thread (logged) and without a context.
  bool BeginGPU();
  void EndGPU();
  // Releases the context's textures and emits CleanupGPU.
  void ReleaseGPU(bool onlyVRAM_Objects);
  // Asks the exposed window for an update; false when it has none.
  bool RequestUpdate();
  // One frame: TestPaintGPU, then PaintGPU when anything is to be painted.
  virtual void RenderGPU();

  // The cursor stack of the view tools.
  void PushCursor();
  void PopCursor();
  void RestoreCursor();
  void UpdateBlankCursor();

  // The required-capability check of the widget's screen.
  static bool CheckRequiredCaps(GPUWidget* widget);

  // Makes, before the first show, the context that show will install, and
  // starts drawing the view's first states with it off the GUI thread
  // whenever this thread does not need it (see ContextWarmUp), so that the
  // first frames find the driver's programs made. Nothing when the widget has a context or a prepared one, when
  // the card fails the check or the context can't be made (the show then
  // tries as usual). True when a context was prepared. The order says
  // which frames the view draws first.
  bool PrepareContext(OGL::WarmUpOrder order = OGL::WarmUpOrder::FullFramesFirst);
  // The prepared context, or null; for tests.
  OGL::Context* PreparedContext() const;
  // A warm-up has states left to draw; for tests.
  bool WarmingUp() const;

  // The context record the widget holds, or null.
  OGL::Context* ContextRecord() const;

  struct SavedCursor
  {
    bool hadOwnCursor;
    QCursor cursor;
  };

  OGL::PixelFormat format;
  bool forceRepaint = true;
  // currentContext, currentCaps, animationTime, currentTexture, currentColor
  // and depthZ come with the draw target.
  std::vector<SavedCursor> cursorStack;

signals:
  void ResizeGPU(int w, int h);
  void VisibleChanged(bool show);
  void ScreenChanged();
  void CleanupGPU(bool onlyVRAM_Objects);
  void TestPaintGPU(bool forceRepaint, int* paints, int* present);
  void PaintGPU();

protected:
  bool event(QEvent* e) override;
  QPaintEngine* paintEngine() const override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  // The format a show makes the context with: the screen's where the
  // request leaves it open, the widget's size when windowed.
  OGL::PixelFormat ShowFormat() const;
  // Ends the warm-up of the prepared context, if one runs; only while the
  // context is current nowhere on this thread.
  void FinishWarmUp();
  // Installs a context; one already made is not made again.
  void InstallContext(std::unique_ptr<OGL::Context> context, bool made = false);
  void SetPaintOnScreen(bool on);
  void ApplyCursor(const SavedCursor& saved);
};

void SetWidgetCursor(QWidget* widget, const QCursor& cursor);

} // namespace Orbel::GPU

namespace OGL {

// The GL default state every new context gets before its first frame; the
// target's capability record gives the number of texture units.
void ResetGLState(DrawTarget* target);

} // namespace OGL
