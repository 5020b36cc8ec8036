// Colour picks: a colour button set up for picking makes the point tool the
// view's tool until a pixel is picked or the pick is ended otherwise.

#include "filters/halvane/controller/Halvane.h"

#include "datastorage/ColorExchange.h"
#include "datastorage/PixelData.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/window/PointTool.h"
#include "gui/colorButton.h"

#include <QAbstractButton>

#include <vector>

namespace Orbel::Document::Filters {

void Halvane::pickerClicked()
{
  if (auto* button = qobject_cast<QAbstractButton*>(sender()))
    pickerClicked(button);
}

void Halvane::pickerClicked(QAbstractButton* button)
{
  DataView::ImageWindow* view = GetView();
  if (!button || !IsAttachedToDocument() || !view)
    return;
  if (button == pickButton) {
    EndColorPick();
    return;
  }
  if (QAbstractButton* previous = pickButton) {
    previous->unsetCursor();
    if (previous->isCheckable() && previous->isChecked())
      previous->setChecked(false);
    if (auto* colour = qobject_cast<colorButton*>(previous))
      colour->setAnimated(false);
    pickButton = nullptr;
  }
  button->setCursor(eyedropperCursor);
  if (button->isCheckable() && !button->isChecked())
    button->setChecked(true);
  if (auto* colour = qobject_cast<colorButton*>(button))
    colour->setAnimated(true);
  pickButton = button;
  if (view->Tool() && view->Tool() == pointTool)
    return;
  savedTool = view->Tool();
  view->SetTool(pointTool);
}

void Halvane::pointPicked(bool isMasterView, QPoint point)
{
  if (!pickButton)
    return;
  QPointer<colorButton> target = qobject_cast<colorButton*>(pickButton.data());
  EndColorPick();
  if (!IsAttachedToDocument())
    return;
  QColor colour;
  {
    // The work thread writes the working planes while it holds this lock.
    std::lock_guard<std::mutex> handover(handoverMutex);
    const DataStorage::PixelPlane& plane = isMasterView ? fields.resultPlane : fields.cachePlane;
    const QSize size = plane.size();
    if (size.isEmpty() || point.x() < 0 || point.y() < 0 || point.x() >= size.width() || point.y() >= size.height())
      return;
    const DataStorage::PixelFormat format = plane.pixelFormat();
    if (format.pixelSize <= 0)
      return;
    std::vector<unsigned char> pixel(size_t(format.pixelSize));
    DataStorage::getPixelData(&plane, Orbel::Detail::RectT<int>(point.x(), point.y(), point.x() + 1, point.y() + 1),
                              pixel.data(), std::uint32_t(format.pixelSize), format);
    colour = DataStorage::ColorExchange(format, plane.profile(), pixel.data()).toQColor(CMM::cProfile::ptr_t());
  }
  if (colour.alpha() == 0 || !target)
    return;
  colour.setAlpha(255);
  target->setColor(colour);
}

} // namespace Orbel::Document::Filters
