#include "dataview/TabletTracker.h"

#include <QMouseEvent>
#include <QTabletEvent>

namespace Orbel::DataView {

void TabletTracker::Store(const QTabletEvent* event, qint64 time)
{
  int index = 0;
  switch (event->type()) {
  case QEvent::TabletPress:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick:
    index = 1;
    break;
  case QEvent::TabletRelease:
    index = 2;
    break;
  default:
    break;
  }
  Entry& e = m_entries[index];
  e.time = time;
  e.state = 1;
  e.info.z = event->z();
  e.info.pressure = float(event->pressure());
  e.info.tangentialPressure = float(event->tangentialPressure());
  e.info.xTilt = event->xTilt();
  e.info.yTilt = event->yTilt();
  e.info.rotation = float(event->rotation());
  e.info.device = event->deviceType();
  e.info.pointerType = event->pointerType();
}

const TabletInfo* TabletTracker::Match(const QMouseEvent* event, qint64 time)
{
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonDblClick) {
    const Entry& press = m_entries[1];
    return press.state == 2 && time - press.time < kDoubleClickMs ? &press.info : nullptr;
  }
  const bool press = type == QEvent::MouseButtonPress;
  const bool release = type == QEvent::MouseButtonRelease;
  Entry& e = m_entries[press ? 1 : release ? 2 : 0];
  if (e.state == 1 && time - e.time < kMatchMs) {
    e.state = 2;
    if (release)
      m_pressed &= ~event->button();
    else if (press)
      m_pressed = event->buttons();
    return &e.info;
  }
  if (release && (m_pressed & event->button())) {
    m_pressed &= ~event->button();
    // The pen went up without a release of its own: its latest data.
    return m_entries[1].time > m_entries[0].time ? &m_entries[1].info : &m_entries[0].info;
  }
  return nullptr;
}

} // namespace Orbel::DataView
