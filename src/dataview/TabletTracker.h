#pragma once
// The recent tablet events of an image window, matched to the mouse events
// Qt synthesises from them: a press, release or move finds the tablet data
// of its kind when it came shortly before.

#include "dataview/AbstractTool.h"

#include <QtGlobal>
#include <qnamespace.h>

class QMouseEvent;
class QTabletEvent;

namespace Orbel::DataView {

class TabletTracker
{
public:
  struct Entry
  {
    qint64 time = 0;
    // 0 empty, 1 stored, 2 matched.
    int32_t state = 0;
    TabletInfo info;
  };

  // A match is at most this old (a double click reuses its press).
  static constexpr qint64 kMatchMs = 150;
  static constexpr qint64 kDoubleClickMs = 60;

  // Entry 1 for a press (or double click), 2 for a release, 0 otherwise.
  void Store(const QTabletEvent* event, qint64 time);
  // The tablet data of the mouse event, or null.
  const TabletInfo* Match(const QMouseEvent* event, qint64 time);

  const Entry& At(int index) const { return m_entries[index]; }

private:
  Entry m_entries[3];
  // Buttons pressed by matched tablet presses.
  Qt::MouseButtons m_pressed;
};

} // namespace Orbel::DataView
