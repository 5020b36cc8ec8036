#include "gui/OrbelStyledPushBTab.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

OrbelStyledPushBTab::OrbelStyledPushBTab(QWidget* parent) : QPushButton(parent)
{
  setAutoFillBackground(true);
  setPalette(QGuiApplication::palette());
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFixedHeight(20);
  setFocusPolicy(Qt::NoFocus);
  setCheckable(true);
  setAutoExclusive(true);
  setFlat(true);
}

void OrbelStyledPushBTab::initStyleOption(TabButtonStyleOption* option) const
{
  option->initFrom(this);
  option->marked = marked;
  option->checked = isChecked();
  option->enabled = isEnabled();
  option->text = text();
}

bool OrbelStyledPushBTab::event(QEvent* e)
{
  // The tab follows the application palette, not one a parent set.
  if (e->type() == QEvent::StyleChange)
    setPalette(QGuiApplication::palette());
  return QPushButton::event(e);
}

void OrbelStyledPushBTab::paintEvent(QPaintEvent*)
{
  TabButtonStyleOption option;
  initStyleOption(&option);
  QPainter painter(this);
  style()->drawControl(static_cast<QStyle::ControlElement>(kTabElement), &option, &painter, this);
}
