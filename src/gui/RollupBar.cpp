#include "gui/RollupBar.h"

#include "style/StyleIcons.h"
#include "style/StyleScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QEvent>
#include <QToolButton>

namespace Orbel::GUI {

namespace {

// Shared by every bar: a bar collapsed by its own button under the cursor
// must not pop its content up again at the very next enter.
bool suppressHover = false;

void setButtonShown(QAbstractButton* button, bool shown)
{
  if (button)
    button->setVisible(shown);
}

const char* sideWord(int direction, bool expandedState)
{
  switch (direction) {
  case RollupBar::Left:
    return expandedState ? "left" : "right";
  case RollupBar::Right:
    return expandedState ? "right" : "left";
  case RollupBar::Top:
    return expandedState ? "top" : "bottom";
  case RollupBar::Bottom:
    return expandedState ? "bottom" : "top";
  default:
    return "";
  }
}

} // namespace

RollupBar::RollupBar(QWidget* parent, int direction, QWidget* content) : QWidget(parent)
{
  popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
  popupLayout = new QBoxLayout(QBoxLayout::LeftToRight, popup);
  popupLayout->setContentsMargins(0, 0, 0, 0);
  popupLayout->setSpacing(0);

  rollupBtn = new QToolButton(this);
  rollupBtn->setObjectName(QStringLiteral("rollupBtn"));
  rollupBtn->setCheckable(false);
  rollupBtn->setAutoRaise(true);
  rollupBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
  rollupBtn->setIconSize(QSize(16, 16));
  rollupBtn->setFocusPolicy(Qt::NoFocus);
  rollupBtn->setProperty("orbelShape", QStringLiteral("None"));
  connect(rollupBtn, SIGNAL(clicked()), this, SLOT(my_rollupBtn_clicked()));

  expandedBrush = collapsedBrush = rollupBtn->palette().brush(QPalette::Window);
  Style::setIgnoreScale(this, true, false);

  barLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
  barLayout->setContentsMargins(0, 0, 0, 0);
  barLayout->setSpacing(0);
  barLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  barLayout->addWidget(rollupBtn);

  popup->installEventFilter(this);
  if (direction != 0) {
    this->direction = direction;
    applyDirection();
    updateIcons();
  }
  setWidget(content);

  showTimer.setSingleShot(true);
  showTimer.setInterval(250);
  connect(&showTimer, SIGNAL(timeout()), this, SLOT(showPopup()));
  hideTimer.setSingleShot(true);
  hideTimer.setInterval(350);
  connect(&hideTimer, SIGNAL(timeout()), this, SLOT(hidePopup()));
}

RollupBar::~RollupBar()
{
  showTimer.stop();
  hideTimer.stop();
  showTimer.disconnect();
  hideTimer.disconnect();
  for (QAbstractButton* b : {expandButton.data(), collapseButton.data()})
    if (b)
      disconnect(b, nullptr, this, nullptr);
  popup->removeEventFilter(this);
  qWarning("~RollupBar() exec");
}

void RollupBar::setExpandDirection(int d)
{
  if (d == direction)
    return;
  direction = d;
  applyDirection();
  updateIcons();
}

void RollupBar::applyDirection()
{
  QBoxLayout::Direction layoutDirection = QBoxLayout::LeftToRight;
  if (direction == Right)
    layoutDirection = QBoxLayout::RightToLeft;
  else if (direction == Top)
    layoutDirection = QBoxLayout::TopToBottom;
  else if (direction == Bottom)
    layoutDirection = QBoxLayout::BottomToTop;
  barLayout->setDirection(layoutDirection);
  const bool side = direction == Left || direction == Right;
  const QSizePolicy policy = side ? QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding)
                                  : QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  rollupBtn->setSizePolicy(policy);
  setSizePolicy(policy);
}

QIcon RollupBar::stateIcon(bool expandedState) const
{
  return Style::iconByPrefix(QStringLiteral("png/expand_to_") + QLatin1String(sideWord(direction, expandedState)),
                             QSize(16, 16));
}

void RollupBar::updateIcons()
{
  rollupBtn->setIcon(stateIcon(expanded));
  if (!externalButtons)
    return;
  if (expandButton == collapseButton) {
    if (expandButton)
      expandButton->setIcon(rollupBtn->icon());
    return;
  }
  if (expandButton)
    expandButton->setIcon(stateIcon(true));
  if (collapseButton)
    collapseButton->setIcon(stateIcon(false));
}

void RollupBar::updateBackground()
{
  QPalette palette = rollupBtn->palette();
  palette.setBrush(QPalette::All, QPalette::Window, expanded ? expandedBrush : collapsedBrush);
  rollupBtn->setPalette(palette);
  rollupBtn->setAutoFillBackground(true);
}

void RollupBar::setBrushes(const QBrush& e, const QBrush& c)
{
  expandedBrush = e;
  collapsedBrush = c;
  updateBackground();
}

void RollupBar::setWidget(QWidget* w)
{
  if (w == content)
    return;
  if (content) {
    if (expanded)
      content->hide();
    barLayout->removeWidget(content);
    popupLayout->removeWidget(content);
    content->deleteLater();
  }
  content = w;
  if (content) {
    content->setParent(this);
    barLayout->addWidget(content);
    content->setVisible(expanded);
  }
}

void RollupBar::setExternalButtons(QAbstractButton* a, QAbstractButton* b)
{
  for (QAbstractButton* old : {expandButton.data(), collapseButton.data()})
    if (old)
      disconnect(old, SIGNAL(clicked()), this, SLOT(my_rollupBtn_clicked()));
  expandButton = a ? a : b;
  collapseButton = b ? b : a;
  externalButtons = expandButton != nullptr;
  if (!externalButtons)
    return;
  connect(expandButton, SIGNAL(clicked()), this, SLOT(my_rollupBtn_clicked()));
  expandButton->setProperty("orbelShape", QStringLiteral("None"));
  if (collapseButton != expandButton) {
    connect(collapseButton, SIGNAL(clicked()), this, SLOT(my_rollupBtn_clicked()));
    collapseButton->setProperty("orbelShape", QStringLiteral("None"));
    expandButton->setIcon(stateIcon(true));
    collapseButton->setIcon(stateIcon(false));
  } else {
    expandButton->setIcon(rollupBtn->icon());
  }
}

void RollupBar::my_rollupBtn_clicked()
{
  setExpanded(!expanded);
}

void RollupBar::setExpanded(bool e)
{
  if (content) {
    if (e) {
      if (content->parentWidget() == popup) {
        popupLayout->removeWidget(content);
        content->setParent(this);
        barLayout->addWidget(content);
      }
      if (rollupEnabled && externalButtons) {
        rollupBtn->hide();
        if (expandButton != collapseButton) {
          setButtonShown(expandButton, true);
          setButtonShown(collapseButton, false);
        }
      }
      content->show();
    } else {
      content->hide();
      if (rollupEnabled && externalButtons) {
        rollupBtn->show();
        if (expandButton != collapseButton) {
          setButtonShown(expandButton, false);
          setButtonShown(collapseButton, true);
        }
      } else if (!externalButtons) {
        suppressHover = true;
      }
    }
    if (popup->isVisible())
      popup->hide();
  }
  expanded = e;
  updateIcons();
  updateBackground();
  emit expandChanged(e);
}

void RollupBar::setRollupEnabled(bool a)
{
  rollupEnabled = a;
  if (externalButtons) {
    rollupBtn->setVisible(a && !expanded);
    if (expandButton != collapseButton) {
      setButtonShown(expandButton, a && expanded);
      setButtonShown(collapseButton, a && !expanded);
    } else {
      setButtonShown(expandButton, a);
    }
  } else {
    rollupBtn->setVisible(a);
  }
  if (!a && !expanded)
    setExpanded(true);
}

void RollupBar::enterEvent(QEvent* event)
{
  QWidget::enterEvent(event);
  if (expanded)
    return;
  hideTimer.stop();
  if (!popup->isVisible() && window()->isActiveWindow()) {
    if (suppressHover)
      suppressHover = false;
    else
      showTimer.start();
  }
}

void RollupBar::leaveEvent(QEvent* event)
{
  QWidget::leaveEvent(event);
  if (!expanded)
    leaveBar();
}

void RollupBar::leaveBar()
{
  showTimer.stop();
  if (popup->isVisible() && QApplication::activePopupWidget() == popup) {
    const QPoint cursor = QCursor::pos();
    const bool inBar = rect().contains(mapFromGlobal(cursor));
    const bool inPopup = popup->rect().contains(popup->mapFromGlobal(cursor));
    if (!inBar && !inPopup)
      hideTimer.start();
  }
}

bool RollupBar::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == popup && !expanded) {
    switch (event->type()) {
    case QEvent::Enter:
      hideTimer.stop();
      break;
    case QEvent::Leave:
      leaveBar();
      break;
    case QEvent::ContextMenu:
    case QEvent::StatusTip:
      if (parentWidget())
        QApplication::sendEvent(parentWidget(), event);
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RollupBar::showPopup()
{
  if (expanded || popup->isVisible() || !content)
    return;
  if (content->parentWidget() == this) {
    barLayout->removeWidget(content);
    content->setParent(popup);
    popupLayout->addWidget(content);
  }
  content->show();

  const int W = width(), H = height();
  Style::scaleLayoutsRecursive(popup);
  const QSize hint = popup->sizeHint();
  const int w = hint.width(), h = hint.height();
  QSize size(w, h);
  QPoint offset(0, 0);
  switch (direction) {
  case Left:
    size = QSize(w, H);
    offset = externalButtons ? QPoint(0, 0) : QPoint(W, 0);
    break;
  case Right:
    size = QSize(w, H);
    offset = externalButtons ? QPoint(W - w, 0) : QPoint(-w, 0);
    break;
  case Top:
    size = QSize(W, h);
    offset = externalButtons ? QPoint(0, 0) : QPoint(0, H);
    break;
  case Bottom:
    size = QSize(W, h);
    offset = externalButtons ? QPoint(0, H - h) : QPoint(0, -h);
    break;
  default:
    break;
  }
  popup->setFixedSize(size);
  popup->move(mapToGlobal(offset));
  popup->show();
}

void RollupBar::hidePopup()
{
  popup->hide();
}

} // namespace Orbel::GUI
