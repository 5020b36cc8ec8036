#pragma once
// A dock holding one line of panel groups or tool palettes along a side of
// the main window. Its state is its layout.
//
// So far the placement side: construction, what it accepts and holds, and
// putting widgets in and taking them out. Its drop zones, drops, painting
// and mouse handling come next.

#include "gui/BaseDock.h"

namespace Orbel::GUI {

class LineDockLayout;

class LineDock : public BaseDock
{
  Q_OBJECT

public:
  LineDock(int area, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

  LineDockLayout* lineLayout() const;

  bool acceptsArea(fDockArea areas) const override;
  int dockType() const override;
  void dropFloating(FloatingDock* source, const PDockOptions& zone) override;

  virtual void addWidget(QWidget* w);
  virtual int insertWidget(int index, QWidget* w, bool show, bool scrollTo);
  virtual QWidget* takeWidget(int index);
  virtual void removeWidget(QWidget* w);

  int count() const;
  Qt::Orientation orientation() const;
  QSize minimumSizeFor(Qt::Orientation orientation) const;
  void setSideData(const PDockSideData& data);

private:
  // After the last item left: out of the main window, hidden (the layout
  // has scheduled the deletion).
  void leaveWhenEmpty();
};

} // namespace Orbel::GUI
