#pragma once
// The first window's size, when the user has none stored: from what the
// panel columns need, the window manager's frame and the screen's work area
// alone, so that every screen's answer can be checked without a window.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace Orbel::Plugin {

// A column of docked panels beside the view.
struct ColumnNeed
{
  // Its width at its panels' size hints, and the least its panels' controls
  // need.
  int preferred = 0;
  int minimum = 0;
};

struct WindowNeeds
{
  // The window now: its form's size at the interface scale, the least it
  // can be.
  QSize current;
  // Beside the view other than the columns: the tool palette, separators.
  int fixed = 0;
  std::vector<ColumnNeed> columns;
  // What the column of the effect's parameters lacks in height to hold its
  // panels at their hints.
  int extraHeight = 0;
};

struct FirstWindow
{
  QSize size;
  // Each column's width, in the order of the needs.
  std::vector<int> columns;
  // The frame's top-left corner that keeps the whole frame in the work area.
  QPoint frameTopLeft;
};

// The view gets as much room as everything beside it, as far as the work
// area holds the window and its frame; where it does not, the columns give
// up width toward their controls' minimum until the view has at least 40 %
// of the window. The window grows in height until the parameters' column
// holds its panels, and never gets smaller than it is. framePosition is
// where the frame's top-left corner is now.
FirstWindow firstWindowFor(const WindowNeeds& needs, const QMargins& frame, const QRect& available,
                           const QPoint& framePosition);

} // namespace Orbel::Plugin
