#include "plugin/NewsButton.h"

#include "gui/IntAnimation.h"
#include "style/StyleElements.h"
#include "style/StyleIcons.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QStylePainter>

namespace Orbel::GUI {

NewsButton::NewsButton(QWidget* parent, const QSize& iconSize)
  : QToolButton(parent)
  , animation(new IntAnimation(this))
{
  const QSize size = iconSize.width() > 0 && iconSize.height() > 0 ? iconSize : QSize(-1, -1);
  Style::setButtonIcon(this, QStringLiteral("topbar/notifications"), QStringLiteral("None"), size);

  // Lit for the middle half of every two seconds.
  animation->setEasingCurve(QEasingCurve::Linear);
  animation->setDuration(2000);
  animation->setKeyValueAt(0.0, 0);
  animation->setKeyValueAt(0.25, 100);
  animation->setKeyValueAt(0.75, 100);
  animation->setKeyValueAt(1.0, 0);
  animation->setLoopCount(-1);
  connect(animation, &IntAnimation::valueChanged, this, &NewsButton::onAnimation);

  retranslateUi();
}

void NewsButton::retranslateUi()
{
  setToolTip(QCoreApplication::translate("NewsButton", "Notifications"));
  setStatusTip(QCoreApplication::translate("NewsButton", "Notifications_HINT"));
}

void NewsButton::setState(NewsContainer::eState state)
{
  const bool unread = state == NewsContainer::eUnread;
  if (unread == highlighted)
    return;
  if (unread) {
    highlighted = true;
    blink = 0;
    animation->stop();
    animation->start();
  } else {
    highlighted = false;
    animation->stop();
  }
  update();
}

void NewsButton::onAnimation(int value)
{
  if (!isEnabled()) {
    highlighted = false;
  } else {
    blink = value;
    highlighted = true;
  }
  update();
}

void NewsButton::initNewsOption(Style::NewsButtonStyleOption* option) const
{
  option->initFrom(this);
  option->icon = icon();
  option->lit = highlighted && blink > 50;
  option->down = isDown();
}

void NewsButton::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  Style::NewsButtonStyleOption option;
  initNewsOption(&option);
  painter.drawComplexControl(QStyle::ComplexControl(Style::CC_NewsButton), option);
}

} // namespace Orbel::GUI
