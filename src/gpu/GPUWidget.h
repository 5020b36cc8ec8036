#pragma once
// The widget an image view draws into with OpenGL. It owns one GL context
// while it is shown, refuses GL work from any thread but its own and drives
// painting through signals: a viewport connects to them and draws when
// asked. A card that fails the capability check gets its explanation shown
// instead of an image.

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

class GPUWidget : public QWidget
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

  // The context record the widget holds, or null.
  OGL::Context* ContextRecord() const;

  struct SavedCursor
  {
    bool hadOwnCursor;
    QCursor cursor;
  };

  OGL::PixelFormat format;
  bool forceRepaint = true;
  OGL::Context* currentContext = nullptr;
  GPUCaps* currentCaps = nullptr;
  uint64_t animationTime = 0;
  OGL::Texture* currentTexture = nullptr;
  QColor currentColor;
  float depthZ = 0.0f;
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
  void InstallContext(std::unique_ptr<OGL::Context> context);
  void SetPaintOnScreen(bool on);
  void ApplyCursor(const SavedCursor& saved);
};

void SetWidgetCursor(QWidget* widget, const QCursor& cursor);

} // namespace Orbel::GPU

namespace OGL {

// The GL default state every new context gets before its first frame.
void ResetGLState(Orbel::GPU::GPUWidget* target);

} // namespace OGL
