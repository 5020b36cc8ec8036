#pragma once
// Picks colours from the image a work space shows in its image window: the
// composite, or the preview while the scene graph shows one. Colour
// controls are given one through the widget library's picker interface.

#include "gui/ColorPikerInterface.h"

#include <QPointer>

namespace Orbel::Document {

class WorkSpace;

class WorkSpaceColorPiker : public GUI::ColorPikerInterface
{
public:
  // Not owned; a work space destroyed first leaves a picker that picks
  // nothing.
  explicit WorkSpaceColorPiker(WorkSpace* workSpace);
  ~WorkSpaceColorPiker() override;

  // Lowers and raises the window's tool-cursor counter by one.
  void StopPicking() override;
  void StartPicking() override;
  // Whether the global point lies on the image in a viewport of the window.
  bool CanPickAt(const QPoint& globalPos) override;
  // The pixel of the shown image at the point, in its own format and
  // profile; model 0 where CanPickAt is false.
  DataStorage::ColorExchange PickColorAt(const QPoint& globalPos) override;

private:
  QPointer<WorkSpace> m_workSpace;
};

} // namespace Orbel::Document
