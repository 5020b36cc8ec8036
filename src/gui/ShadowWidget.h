#pragma once
// The soft drop shadow behind a floating dock: a transparent window that
// never takes input, as large as the dock plus the blur's reach, painting
// the dock's shape moved down and right, darkened and blurred. The style
// then draws the dock's background on top of it.

#include "style/WidgetStyleOptions.h"

#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QStyleOption>
#include <QWidget>

class QImage;

namespace Orbel::GUI {

class FloatingDock;

class ShadowWidget : public QWidget
{
  Q_OBJECT

public:
  ShadowWidget(QWidget* parent, FloatingDock* dock, int radius, int offset);

  FloatingDock* dock() const { return shadowed; }
  // The dock is going away: nothing is painted from now on.
  void forgetDock() { shadowed = nullptr; }
  int radius() const { return blurRadius; }
  int offset() const { return shift; }

  // The rendered shadow; null until painted, and again after a resize or a
  // style change.
  const QPixmap& cachedShadow() const { return cache; }

  // The dock's shape, moved by the margins and the offset, in black of
  // alpha 96 on an 8-bit alpha image of the window's height and its width
  // rounded up to 4 (before blurring).
  QImage shadowShape() const;
  // The recursive Gaussian of standard deviation `radius` over every row,
  // then every column, in place.
  static void blurAlpha(QImage& image, int radius);

protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  FloatingDock* shadowed;
  int blurRadius;
  int shift;
  QPixmap cache;
};

} // namespace Orbel::GUI
