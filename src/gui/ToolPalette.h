#pragma once
// A dockable strip of tool buttons, one per action, living in the docking
// main window: it turns with the line it sits in, tears off into a floating
// dock by its drag handle, shows and hides through its own checkable action
// and keeps that visibility in the settings under its id.

#include "gui/BaseDock.h"
#include "style/WidgetStyleOptions.h"

#include <QByteArray>
#include <QList>
#include <QStyleOption>
#include <QWidget>

class QAction;

namespace Orbel {
class SettingsGroupRO;
class SettingsGroupRW;
} // namespace Orbel

namespace Orbel::GUI {

class ToolPaletteLayout;

class ToolPalette : public QWidget
{
  Q_OBJECT

public:
  ToolPalette(const char* id, QWidget* parent);

  QString idString() const;
  fDockArea allowedAreas() const { return areas; }
  void setAllowedAreas(fDockArea areas);
  QAction* toggleViewAction() const { return toggleAction; }
  Qt::ToolButtonStyle toolButtonStyle() const { return buttonStyle; }
  QSize iconSize() const;
  ToolPaletteLayout* paletteLayout() const;

  void addAction(QAction* action);
  QAction* addAction(const QIcon& icon, const QString& text, QObject* receiver, const char* member);
  const QList<QAction*>& ownActions() const { return created; }

  // Whether the global point lies on the drag handle.
  bool isOnHandle(const QPoint& global) const;
  void initStyleOption(ToolPaletteStyleOption* option) const;

  // Tears the palette off its line into a new floating dock that follows
  // the pointer (the press was at anchor, the pointer is at cursor).
  void tearOff(const QPoint& anchor, const QPoint& cursor);

  virtual void saveState(Orbel::SettingsGroupRW& group);
  void restoreState(const Orbel::SettingsGroupRO& group);

signals:
  void actionTriggered(QAction* action);
  void orientationChanged(Qt::Orientation orientation);
  void allowedAreasChanged(fDockArea areas);
  void iconSizeChanged(QSize size);
  void movableChanged(bool movable);
  void toolButtonStyleChanged(Qt::ToolButtonStyle style);

public slots:
  void setVisible(bool visible) override;
  void setIconSize(QSize size);
  void setToolButtonStyle(Qt::ToolButtonStyle style);

protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

private:
  QByteArray id;
  fDockArea areas = DockAllAreas;
  QAction* toggleAction;
  Qt::ToolButtonStyle buttonStyle = Qt::ToolButtonIconOnly;
  QList<QAction*> created;
};

} // namespace Orbel::GUI
