#pragma once
// The tab bar of the dock panel groups: movable tabs whose shape follows the
// system's styles, and its own tab sizes, measured in the bolder font the
// styles use for the current tab, with paddings that grow with the
// interface scale. The current tab is never elided; a tab cut to the
// bar's width has its whole text as its tool tip. A tab can show the
// frames of a movie as its icon, and the current tab can blink in a colour
// the styles read from the property "ActiveTabColor".

#include <QIcon>
#include <QMovie>
#include <QPointer>
#include <QTabBar>

#include <vector>

class QVariantAnimation;

namespace Orbel::GUI {

// A movie whose frames serve as a tab's icon.
class Movie : public QMovie
{
  Q_OBJECT

public:
  using QMovie::QMovie;
};

class TabBar : public QTabBar
{
  Q_OBJECT
  Q_PROPERTY(bool dragableTabs READ dragableTabs WRITE setDragableTabs)
  Q_PROPERTY(bool usesContextMenuButton READ usesContextMenuButton WRITE setUsesContextMenuButton)

public:
  explicit TabBar(QWidget* parent = nullptr);
  ~TabBar() override;

  bool dragableTabs() const { return isMovable(); }
  void setDragableTabs(bool on) { setMovable(on); }
  bool usesContextMenuButton() const { return contextMenuButton; }
  void setUsesContextMenuButton(bool on);

  // The movie whose frames become the icon of a tab (null: none).
  Movie* tabMovie(int index) const;
  void setTabMovie(int index, Movie* movie);
  // Lets the animation blink the tab: its QColor values colour the tab
  // while it is current, its end stops the blink. The bar does not own it.
  void startBlink(int index, QVariantAnimation* animation);
  int blinkingTab() const { return blinkTab; }

signals:
  void contextMenuClicked(QPoint pos);
  void tabCloseClicked(int index);

protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void tabInserted(int index) override;
  void tabLayoutChange() override;
  void tabRemoved(int index) override;

private slots:
  void onNextAnimationFrame();
  void onTabMoved(int from, int to);
  void _q_closeTab();
  void onCurrentChanged(int index);
  QSize tabSizeHint(int index, const QString& text, const QIcon& icon) const;
  void On_BlickColorChanged(QColor color);
  void On_BlickColorFinished();

private:
  struct TabRecord
  {
    QPointer<Movie> movie;
  };

  bool contextMenuButton = false;
  std::vector<TabRecord> tabRecords;
  int blinkTab = -1;
  QPointer<QObject> blinkAnimation;
};

} // namespace Orbel::GUI
