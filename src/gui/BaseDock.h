#pragma once
// The common base of everything that takes part in docking (the main
// window, line docks, floating docks, panel groups): it registers in the
// dock list, owns the overlay that highlights a drop zone on it and answers
// the dock list's questions while a floating dock is dragged.

#include <QList>
#include <QRect>
#include <QWidget>

#include <memory>

namespace Orbel {
class SettingsArrayRO;
class SettingsGroupRO;
class SettingsGroupRW;
} // namespace Orbel

namespace Orbel::GUI {

// Sides and corners a dock can sit at or accept (bit mask). The signal and
// slot signatures of the drag protocol spell these names.
typedef int fDockArea;
// What a dragged floating dock carries and what a target takes (bit mask).
typedef int fDockType;

enum DockAreaBits : int
{
  DockLeft = 1,
  DockRight = 2,
  DockTop = 4,
  DockBottom = 8,
  DockTopLeftCorner = 16,
  DockTopRightCorner = 32,
  DockAllAreas = 63,
  // Left, right and both corners: what a floating dock without a corner
  // accepts, and the value of a released corner holder.
  DockFloatingAreas = 51,
  DockHorizontalSides = 12
};

enum DockTypeBits : int
{
  DockSingleGroup = 1, // exactly one panel group, which may merge as tabs
  DockGroups = 2,
  DockPalettes = 4
};

class DockPanel;
class FloatingDock;
class Overlay;
class ToolPalette;

// The panels and palettes a restore may still place; each leaves its list
// once placed.
using DockPanelList = QList<DockPanel*>;
using ToolPaletteList = QList<ToolPalette*>;

// A drop zone: the rectangle in the target dock's coordinates that the
// target's overlay takes as its geometry. Targets derive their own kinds.
class DockOptions
{
public:
  DockOptions(const QPoint& topLeft, const QPoint& bottomRight) : rect(topLeft, bottomRight) {}
  virtual ~DockOptions() = default;

  QRect rect;
};

// Null means no zone.
using PDockOptions = std::shared_ptr<DockOptions>;

// Limits shared by the lines of one side of the main window, in unscaled
// pixels (0: no limit).
struct DockSideData
{
  int maxThickness = 0;
  int minThickness = 0;
  bool alwaysShowScrollBar = false;
};

using PDockSideData = std::shared_ptr<DockSideData>;

class BaseDock : public QWidget
{
  Q_OBJECT

public:
  BaseDock(QWidget* parent, Qt::WindowFlags flags);
  ~BaseDock() override;

  Overlay* overlay() const { return dockOverlay; }

  // Whether the dock takes a floating dock that may go to these areas.
  virtual bool acceptsArea(fDockArea areas) const;
  // What the dock takes (fDockType bits); a plain dock takes nothing.
  virtual int dockType() const;
  // The zone a floating dock dropped at the global point would go to, or
  // null. The base answers the whole dock while it is visible and the
  // point lies on it.
  virtual PDockOptions dockZone(const QPoint& globalPos, fDockArea areas, QWidget* dragged);
  // Takes the items of the floating dock released over the zone.
  virtual void dropFloating(FloatingDock* source, const PDockOptions& zone) = 0;
  virtual void saveState(Orbel::SettingsGroupRW& group);

protected:
  bool event(QEvent* e) override;

private:
  Overlay* dockOverlay;
};

// Highlights the drop zone on its dock. Never takes the mouse from the dock
// beneath it.
class Overlay : public QWidget
{
  Q_OBJECT

public:
  explicit Overlay(QWidget* parent);

  // The area painted, in the overlay's own coordinates.
  QRect zoneRect() const { return paintRect; }
  void setZoneRect(const QRect& r) { paintRect = r; }

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  QRect paintRect;
};

} // namespace Orbel::GUI
