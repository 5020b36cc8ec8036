#pragma once
// The layout of a dock panel group, which carries most of the group's
// behaviour: the ordered panels and those of them that have a tab, the
// header (a tab bar and the close, expander, menu and optional pin
// buttons), the placement of the header and the current panel's widget,
// the group's sizes for its line, and tearing a panel off by dragging its
// tab out of the header.

#include <QLayout>
#include <QList>
#include <QPoint>

#include <optional>

class QAbstractButton;
class QToolButton;

namespace Orbel::GUI {

class DockPanel;
class DockPanelGroup;
class TabBar;

// Lays out a panel's content widget.
class DockPanelItem : public QLayoutItem
{
public:
  explicit DockPanelItem(DockPanel* panel) : panel(panel) {}

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override;
  void setGeometry(const QRect& r) override;
  QRect geometry() const override;
  bool isEmpty() const override;
  QWidget* widget() override;

  DockPanel* const panel;
};

class DockPanelGroupLayout : public QLayout
{
  Q_OBJECT

public:
  explicit DockPanelGroupLayout(DockPanelGroup* group);
  ~DockPanelGroupLayout() override;

  // -1 (or any index past the end) appends; answers the index used.
  int insertPanel(int index, DockPanel* panel);
  void removePanel(DockPanel* panel);
  DockPanel* takePanelAt(int index);
  void showTab(DockPanel* panel);
  void hideTab(DockPanel* panel);
  void setCurrentPanel(DockPanel* panel);
  void setTabText(int itemIndex, const QString& text);
  // A press or double click that reached the group itself: whether it
  // lies on the header's tab-bar area (and, for a press, was stored).
  bool headerPress(const QPoint& global);
  bool headerDoubleClick(const QPoint& global);

  DockPanel* panelAt(int index) const;
  int tabCount() const { return tabs.size(); }
  // The panel of tab i.
  DockPanel* tabPanel(int i) const;
  int currentTab() const { return current; }
  bool isExpanded() const;
  // False while every tabbed panel hides its tab: the group then shows
  // the current panel alone, without tab bar, title or header buttons.
  bool headerShown() const;
  // A panel's tab flag changed: lays the header out again.
  void headerChanged();

  TabBar* tabBar() const { return bar; }
  QToolButton* closeButton() const { return closeBtn; }
  QToolButton* expanderButton() const { return expanderBtn; }
  QToolButton* menuButton() const { return menuBtn; }
  // No pin button unless one is given (checkable; its toggled(bool) goes
  // to buttonPinnedClick).
  QAbstractButton* pinButton() const { return pinBtn; }
  void setPinButton(QAbstractButton* button);

  bool hasPressPoint() const { return pressPoint.has_value(); }
  const std::optional<QPoint>& pressPosition() const { return pressPoint; }
  std::optional<QPoint> takePressPoint();
  void clearPressPoint() { pressPoint.reset(); }
  // Set by the line layout before it places the group: 1 the user changed
  // the width, 2 the height, 4 placed by the line. Every placement clears
  // them.
  void addResizeFlags(int flags) { resizeFlags |= flags; }
  void clearResizeFlags() { resizeFlags = 0; }

  bool eventFilter(QObject* watched, QEvent* e) override;
  void addItem(QLayoutItem* item) override;
  Qt::Orientations expandingDirections() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& r) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int indexOf(QWidget* w) const override;
  int count() const override;
  QSize sizeHint() const override;

signals:
  void currentChanged(int index);

public slots:
  void currentTabChanged(int index);
  void tabMoved(int from, int to);
  void onCloseTab(int index);
  void buttonCloseClick();
  void buttonMinimizeClick(bool expanded);
  void buttonMenuClick();
  void buttonPinnedClick(bool checked);

private:
  DockPanelGroup* group() const;
  int itemIndexOf(const DockPanel* panel) const;
  DockPanelItem* currentItem() const;
  // Shows a single tab in the header's title instead of the tab bar.
  void updateTabBarState();
  QRect tabBarGlobalRect() const;
  // The current panel's own size (hint, minimum or maximum) for a group
  // without header.
  QSize contentOnly(QSize (DockPanelItem::*size)() const) const;
  QSize headerMinimum() const;
  void placeWithoutHeader(const QRect& r);

  QList<QLayoutItem*> items;
  QList<DockPanelItem*> tabs;
  TabBar* bar;
  QToolButton* closeBtn;
  QToolButton* expanderBtn;
  QToolButton* menuBtn;
  QAbstractButton* pinBtn = nullptr;
  int current = -1;
  std::optional<QPoint> pressPoint;
  QPoint pressTabBarOrigin;
  int resizeFlags = 0;
};

} // namespace Orbel::GUI
