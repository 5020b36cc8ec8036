#pragma once
// The overview panel of the image window: its own small view shows the
// whole image. The document connects its image to the navigator's viewport
// and links the navigator to the image window.
//
// This form holds the viewport; the panel, its zoom controls and the frame
// of the visible part come with the navigator proper.

#include <QObject>

#include <memory>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::DataView {

class Navigator : public QObject
{
  Q_OBJECT

public:
  explicit Navigator(QObject* parent = nullptr);
  ~Navigator() override;

  GPU::FastViewport* Viewport() const { return m_viewport.get(); }

private:
  std::unique_ptr<GPU::FastViewport> m_viewport;
};

} // namespace Orbel::DataView
