#pragma once
// A bar holding one content widget that rolls up against the side it is
// attached to. Collapsed, only its button (or an external one) remains, and
// resting the mouse on the bar shows the content in a pop-up beside or over
// it until the mouse leaves both.

#include <QAbstractButton>
#include <QBrush>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QBoxLayout;
class QToolButton;

namespace Orbel::GUI {

class RollupBar : public QWidget
{
  Q_OBJECT

public:
  enum Direction { Left = 1, Right = 2, Top = 4, Bottom = 8 };

  RollupBar(QWidget* parent, int direction, QWidget* content);
  ~RollupBar() override;

  void setExpandDirection(int direction);
  int expandDirection() const { return direction; }
  void setWidget(QWidget* w);
  QWidget* widget() const { return content; }
  void setExpanded(bool e);
  bool isExpanded() const { return expanded; }
  void setRollupEnabled(bool enabled);
  bool isRollupEnabled() const { return rollupEnabled; }
  // expand shows while expanded (a click rolls up), collapse while collapsed;
  // one of them may be null, or both the same button.
  void setExternalButtons(QAbstractButton* expand, QAbstractButton* collapse);
  void setBrushes(const QBrush& expandedBrush, const QBrush& collapsedBrush);

  QWidget* popupWindow() const { return popup; }
  QToolButton* rollupButton() const { return rollupBtn; }
  bool isShowPending() const { return showTimer.isActive(); }
  bool isHidePending() const { return hideTimer.isActive(); }

signals:
  void expandChanged(bool expanded);

public slots:
  void showPopup();
  void hidePopup();

protected slots:
  void my_rollupBtn_clicked();

protected:
  void enterEvent(QEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void applyDirection();
  void updateIcons();
  void updateBackground();
  void leaveBar();
  QIcon stateIcon(bool expandedState) const;

  int direction = 0;
  QWidget* content = nullptr;
  QWidget* popup = nullptr;
  QBoxLayout* popupLayout = nullptr;
  QBoxLayout* barLayout = nullptr;
  QToolButton* rollupBtn = nullptr;
  bool expanded = true;
  bool rollupEnabled = true;
  QBrush expandedBrush;
  QBrush collapsedBrush;
  bool externalButtons = false;
  // Owned elsewhere; may go before the bar does.
  QPointer<QAbstractButton> expandButton;
  QPointer<QAbstractButton> collapseButton;
  QTimer showTimer;
  QTimer hideTimer;
};

} // namespace Orbel::GUI
