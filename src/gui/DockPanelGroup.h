#pragma once
// A tabbed stack of dock panels under one header: what the user sees as one
// panel in a line dock or a floating dock. It collapses to its header,
// merges a dropped floating group into its tabs, tears itself (by its
// header) or one panel (by its tab) off into a new floating dock, and
// removes itself once its last panel has gone.

#include "gui/BaseDock.h"

#include <QColor>
#include <QPointer>

class QVariantAnimation;

namespace Orbel::GUI {

class DockPanel;
class DockPanelGroupLayout;

class DockPanelGroup : public BaseDock
{
  Q_OBJECT

public:
  explicit DockPanelGroup(QWidget* parent);
  ~DockPanelGroup() override;

  DockPanelGroupLayout* groupLayout() const;

  bool acceptsArea(fDockArea areas) const override;
  int dockType() const override;
  void dropFloating(FloatingDock* source, const PDockOptions& zone) override;
  void saveState(Orbel::SettingsGroupRW& group) override;
  // Places the stored panels found in the list (taking them out of it).
  void restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels);

  void addPanel(DockPanel* panel);
  void removePanel(DockPanel* panel);
  DockPanel* takePanelAt(int index);
  void mergeGroup(DockPanelGroup* other);
  void setMinimized(bool minimized);
  int panelCount() const;
  // Whether one of the shown panels is pinned (the line keeps the group at
  // its end).
  bool hasPinnedPanel() const;
  // The areas every panel of the group may go to.
  fDockArea panelAreas() const;

  // The whole group into a new floating dock, the press point kept under
  // the pointer at pos.
  void tearOff(const QPoint& pos, const QPoint& press);
  // The panel of an item into a new group in a new floating dock.
  void tearOffPanel(const QPoint& pos, const QPoint& grab, int itemIndex);

  // Lets the animation's QColor values colour the header until it ends;
  // the group deletes the animation then.
  void startBlink(QVariantAnimation* animation);
  bool isBlinking() const { return !blinkAnimation.isNull(); }
  QColor currentBlinkColor() const { return blinkColor; }

signals:
  void currentChanged(int index);
  void scrollGroup();
  void forcePushing();

public slots:
  void On_BlickColorFinished();

private slots:
  void On_BlickColorChanged(QColor color);

protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  // After the last panel left: out of the line, deleted later.
  void leaveWhenEmpty();

  QPointer<QObject> blinkAnimation;
  QColor blinkColor;
};

} // namespace Orbel::GUI
