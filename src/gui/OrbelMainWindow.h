#pragma once
// The top-level window the plug-in window derives from: a central widget
// surrounded by rings of fixed widgets and line docks (MainDockLayout). It
// places the image area, the tool strip and docked lines, takes floating
// docks dropped on its sides, and lets the user resize docked lines by
// dragging the gaps between them. Floating docks can be held at the two
// top corners of the central area, and whole arrangements are saved and
// restored by name.

#include "gui/BaseDock.h"

#include <QStringList>

#include <memory>

class QHoverEvent;

namespace Orbel::GUI {

class CornerHolder;
class DockPanel;
class DockPanelGroup;
class MainDockLayout;

class OrbelMainWindow : public BaseDock
{
  Q_OBJECT

public:
  // A drop zone of the window: the side (or corner) and the ring at which
  // a new line goes (-1: after the innermost).
  class Options : public DockOptions
  {
  public:
    using DockOptions::DockOptions;
    int area = 0;
    int line = -1;
  };

  explicit OrbelMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
  ~OrbelMainWindow() override;

  MainDockLayout* dockLayout() const { return mainLayout; }

  void setCentralWidget(QWidget* w);
  QWidget* centralWidget() const;

  void addDock(fDockArea area, QWidget* w);
  void addDockWidget(fDockArea area, QWidget* w);
  void removeDock(QWidget* w);
  // A panel alone in its group docks with that group; one that shares its
  // group moves to a new group of its own.
  void addDockPanel(fDockArea area, DockPanel* panel);
  void addDockPanelInNewLine(fDockArea area, DockPanel* panel);
  void removeDockPanel(DockPanel* panel);

  // Corner docks: the dock follows the top-left or top-right corner of the
  // central area; the previous holder of that corner is released.
  void setTopLeftDock(FloatingDock* dock);
  void setTopRightDock(FloatingDock* dock);

  // Named arrangements under "WorkSpace/Docking" of the application's
  // settings group (or of the given root group).
  void saveDocking(const QString& name);
  void saveDocking(const QString& name, Orbel::SettingsGroupRW& root);
  void restoreDocking(const QString& name, DockPanel* const* panels, int panelCount, ToolPalette* const* palettes,
                      int paletteCount);
  void restoreDocking(const QString& name, DockPanel* const* panels, int panelCount, ToolPalette* const* palettes,
                      int paletteCount, const Orbel::SettingsGroupRO& root);
  QStringList savedDockings() const;
  QStringList savedDockings(const Orbel::SettingsGroupRO& root) const;

  void saveState(Orbel::SettingsGroupRW& group) override;
  void restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels, ToolPaletteList& palettes);

  bool acceptsArea(fDockArea areas) const override;
  int dockType() const override;
  PDockOptions dockZone(const QPoint& globalPos, fDockArea areas, QWidget* dragged) override;
  void dropFloating(FloatingDock* source, const PDockOptions& zone) override;

signals:
  void myStateChanged(Qt::WindowStates states);

protected:
  virtual void hoverEnterEvent(QHoverEvent* e);
  virtual void hoverLeaveEvent(QHoverEvent* e);
  virtual void hoverMoveEvent(QHoverEvent* e);

  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

private:
  DockPanelGroup* groupForDocking(DockPanel* panel);
  void setCornerDock(FloatingDock* dock, int corner);

  MainDockLayout* mainLayout;
  std::weak_ptr<CornerHolder> topLeftHolder;
  std::weak_ptr<CornerHolder> topRightHolder;
};

} // namespace Orbel::GUI
