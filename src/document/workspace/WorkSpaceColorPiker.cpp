#include "document/workspace/WorkSpaceColorPiker.h"

#include "dataview/ImageWindow.h"
#include "datastorage/DataPyramid.h"
#include "document/workspace/WorkSpace.h"
#include "gpu/FastViewport.h"

#include <algorithm>
#include <vector>

namespace Orbel::Document {

WorkSpaceColorPiker::WorkSpaceColorPiker(WorkSpace* workSpace) : m_workSpace(workSpace) {}

WorkSpaceColorPiker::~WorkSpaceColorPiker() = default;

void WorkSpaceColorPiker::StopPicking()
{
  if (m_workSpace && m_workSpace->GetImageWindow())
    m_workSpace->GetImageWindow()->UpdateHover(false, false);
}

void WorkSpaceColorPiker::StartPicking()
{
  if (m_workSpace && m_workSpace->GetImageWindow())
    m_workSpace->GetImageWindow()->UpdateHover(true, false);
}

bool WorkSpaceColorPiker::CanPickAt(const QPoint& globalPos)
{
  DataView::ImageWindow* window = m_workSpace ? m_workSpace->GetImageWindow() : nullptr;
  GPU::FastViewport* viewport = window ? window->ViewportAt(globalPos) : nullptr;
  if (!viewport)
    return false;
  const QPoint point = viewport->MapFromGlobal(globalPos);
  const ISize image = viewport->BaseImageSize();
  Orbel::Detail::RectT<int> view =
      viewport->ImageRectToViewRect(Orbel::Detail::RectT<int>(0, 0, image.width, image.height), nullptr);
  if (!view.isEmpty()) {
    const QRect area = viewport->ViewportRect();
    view.right = std::min(view.right, area.width());
    view.bottom = std::min(view.bottom, area.height());
  }
  return view.contains(point.x(), point.y());
}

DataStorage::ColorExchange WorkSpaceColorPiker::PickColorAt(const QPoint& globalPos)
{
  if (!CanPickAt(globalPos))
    return DataStorage::ColorExchange(DataStorage::ColorModelNone);
  GPU::FastViewport* viewport = m_workSpace->GetImageWindow()->ViewportAt(globalPos);
  DataStorage::DataPyramid& image = m_workSpace->ValidateSceneGraph(2);
  if (image.levelCount() == 0)
    return DataStorage::ColorExchange(DataStorage::PixelFormat(), image.profile(), nullptr);

  DataStorage::DataPyramid::Level& level = image.level(0);
  const QPoint at = viewport->ViewPixelToImage(viewport->MapFromGlobal(globalPos), &image);
  // The view rectangle is rounded: a point on its last row or column may
  // map just past the image.
  const int x = std::clamp(at.x(), 0, level.width() - 1);
  const int y = std::clamp(at.y(), 0, level.height() - 1);
  const DataStorage::PixelFormat format = level.pixelFormat(DataStorage::ChannelSet(0x1fffeu));
  std::vector<unsigned char> pixel(size_t(std::max(format.pixelSize, 1)), 0);
  level.getData(DataStorage::DataPyramid::Rect(x, y, x + 1, y + 1), pixel.data(), 0, format);
  return DataStorage::ColorExchange(format, image.profile(), pixel.data());
}

} // namespace Orbel::Document
