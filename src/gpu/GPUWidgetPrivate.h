#pragma once
// The private part of a GPU widget: Qt's widget private with the widget's
// context. Included by the widget's implementation only.

#include "gpu/ContextWarmUp.h"
#include "gpu/GLContext.h"

#include <QtWidgets/private/qwidget_p.h>

#include <memory>

namespace Orbel::GPU {

class GPUWidget;

class GPUWidgetPrivate : public QWidgetPrivate
{
  Q_DECLARE_PUBLIC(GPUWidget)

public:
  GPUWidgetPrivate() = default;
  ~GPUWidgetPrivate() override;

  // The widget draws into its own native window itself, so none of Qt's
  // render-to-texture and backing-store hooks has anything to do.
  void aboutToDestroy(bool) override {}
  GLuint textureId() const override { return 0; }
  QPlatformTextureList::Flags textureListFlags() override { return QPlatformTextureList::Flags(); }
  QImage grabFramebuffer() override { return QImage(); }
  void beginBackingStorePainting() override {}
  void endBackingStorePainting() override {}
  void beginCompose() override {}
  void endCompose() override {}
  void initializeViewportFramebuffer() override {}
  void resizeViewportFramebuffer() override {}
  void resolveSamples() override {}

  // None while the widget is hidden or when creation failed.
  std::unique_ptr<OGL::Context> context;
  // Made before the first show (PrepareContext) for the show to install,
  // with the screen it was made for; the warm-up draws with it meanwhile.
  std::unique_ptr<OGL::Context> prepared;
  int preparedScreen = 0;
  std::unique_ptr<OGL::ContextWarmUp> warmUp;
};

} // namespace Orbel::GPU
