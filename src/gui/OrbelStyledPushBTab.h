#pragma once
// A flat, checkable, mutually exclusive push button drawn by the style as a
// tab (control element CE_CustomBase + 4 with TabButtonStyleOption). The
// image window switches its before and after views with two of them.
//
// Found by its class name, so it lives in the global namespace.

#include "style/WidgetStyleOptions.h"

#include <QPushButton>
#include <QStyleOptionToolButton>

class OrbelStyledPushBTab : public QPushButton
{
  Q_OBJECT

public:
  static constexpr int kTabElement = QStyle::CE_CustomBase + 4;

  explicit OrbelStyledPushBTab(QWidget* parent = nullptr);

  bool isMarked() const { return marked; }
  void initStyleOption(TabButtonStyleOption* option) const;

protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  bool marked = false;
};
