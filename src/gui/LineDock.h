#pragma once
// A dock holding one line of panel groups or tool palettes along a side of
// the main window. Its state is its layout.
//
// A floating dock dropped near the boundary between two items (or near the
// far end of the last) is inserted there. The handles between items are
// dragged with the mouse.

#include "gui/BaseDock.h"

class QHoverEvent;

namespace Orbel::GUI {

class LineDockLayout;

class LineDock : public BaseDock
{
  Q_OBJECT

public:
  // A drop zone on the line: the insertion index (-1 appends).
  class Options : public DockOptions
  {
  public:
    using DockOptions::DockOptions;
    int area = 0;
    int index = -1;
  };

  LineDock(int area, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  LineDockLayout* lineLayout() const;

  bool acceptsArea(fDockArea areas) const override;
  int dockType() const override;
  PDockOptions dockZone(const QPoint& globalPos, fDockArea areas, QWidget* dragged) override;
  void dropFloating(FloatingDock* source, const PDockOptions& zone) override;
  void saveState(Orbel::SettingsGroupRW& group) override;
  // Rebuilds the stored groups and places the stored palettes found in the
  // lists (taking them out of them).
  virtual void restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels, ToolPaletteList& palettes);

  virtual void addWidget(QWidget* w);
  virtual int insertWidget(int index, QWidget* w, bool show, bool scrollTo);
  virtual QWidget* takeWidget(int index);
  virtual void removeWidget(QWidget* w);

  int count() const;
  Qt::Orientation orientation() const;
  QSize minimumSizeFor(Qt::Orientation orientation) const;
  void setSideData(const PDockSideData& data);

protected:
  virtual void hoverEnterEvent(QHoverEvent* e);
  virtual void hoverLeaveEvent(QHoverEvent* e);
  virtual void hoverMoveEvent(QHoverEvent* e);

  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

  // The items of the line into (from) an array opened by the caller.
  void saveItems(Orbel::SettingsGroupRW& array);
  // owner: the parent of new groups and of placed palettes before they
  // join the line (null: the line's parent, palettes keep theirs).
  void restoreItems(Orbel::SettingsArrayRO& array, DockPanelList& panels, ToolPaletteList& palettes, QWidget* owner);
  // Shown while one of its items is.
  void showWhenNotEmpty();

private:
  // After the last item left: out of the main window, hidden (the layout
  // has scheduled the deletion).
  void leaveWhenEmpty();
};

} // namespace Orbel::GUI
