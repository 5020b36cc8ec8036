#pragma once
// The top bar's news button: its icon blinks while unread news exist.

#include "plugin/Notifications.h"

#include <QSize>
#include <QToolButton>

namespace Orbel::Style {
class NewsButtonStyleOption;
}

namespace Orbel::GUI {

class IntAnimation;

class NewsButton : public QToolButton
{
  Q_OBJECT

public:
  // An icon size without positive sides asks for the style's own size.
  NewsButton(QWidget* parent, const QSize& iconSize);

  bool isHighlighted() const { return highlighted; }
  int blinkValue() const { return blink; }
  IntAnimation* blinkAnimation() const { return animation; }
  // The option the style draws the button from.
  void initNewsOption(Orbel::Style::NewsButtonStyleOption* option) const;

public slots:
  void setState(Orbel::GUI::NewsContainer::eState state);
  void retranslateUi();

protected:
  void paintEvent(QPaintEvent* event) override;

private slots:
  void onAnimation(int value);

private:
  bool highlighted = false;
  int blink = 0;
  IntAnimation* animation;
};

} // namespace Orbel::GUI
