#include "document/snapshot/LayersBounds.h"

#include "datastorage/PixelPlane.h"

namespace Orbel::Document {

LayersBounds::LayersBounds(bool usePlaneSize, bool clipToData, const LayerSelection& excluded)
  : LayerVisitor(false, true, true), usePlaneSize(usePlaneSize), clipToData(clipToData), excluded(excluded)
{
}

LayersBounds::~LayersBounds() = default;

void LayersBounds::LeaveGroup(LayerGroup& group)
{
  // A skipped group's stop ends with it; its siblings are still visited.
  if (group.Id() != 0)
    stop = false;
}

void LayersBounds::VisitGroup(LayerGroup& group)
{
  if (group.Id() == 0)
    return;
  if (group.Contributes() && !excluded.contains(group.Id()))
    VisitLayer(group);
  else
    stop = true;
}

void LayersBounds::VisitLayer(Layer& layer)
{
  if (!layer.Contributes() || excluded.contains(layer.Id()))
    return;
  const QPoint at = layer.Position();
  Rect rect;
  if (usePlaneSize) {
    const QSize size = layer.Plane().size();
    if (size.width() <= 0 || size.height() <= 0)
      return;
    rect = Rect(at.x(), at.y(), at.x() + size.width(), at.y() + size.height());
  } else {
    const Rect content = layer.GetBounds();
    if (content.isEmpty())
      return;
    rect = content.translated(at.x(), at.y());
    if (clipToData && layer.Mask()) {
      const Rect data = layer.GetDataBounds();
      if (data.isEmpty())
        return;
      rect = rect.intersected(data.translated(layer.MaskOffset().x(), layer.MaskOffset().y()));
      if (rect.isEmpty())
        return;
    }
  }
  bounds.push_back(Bounds(rect.left, rect.top, rect.right, rect.bottom));
}

} // namespace Orbel::Document
