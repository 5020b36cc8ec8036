#pragma once
// The modern, flat family: ModernStyle and its grey variant ModernGray (the
// program's default look). They keep the skinned family's palettes, images,
// icons, busy animation and text drawing, and measure most controls in fixed
// pixels rather than by the interface scale.

#include "style/OrbelStyle.h"

class QStyleOptionComboBox;
class QStyleOptionComplex;
class QStyleOptionFrame;
class QStyleOptionMenuItem;
class QStyleOptionSlider;
class QStyleOptionTab;

namespace Orbel::Style {

class ModernStyle : public OrbelStyle
{
  Q_OBJECT

public:
  ModernStyle();

  int styleKind() const override { return 1; }

  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  using OrbelStyle::polish;
  using OrbelStyle::unpolish;

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // Where a modern tab's text and icon go: the text over the whole tab less
  // the side buttons, the icon centred (or at the left when the tab bar's
  // parent asks for "leftTabHeaderIcon"). The icon rectangle is left alone
  // for a tab without an icon.
  static void tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                        QRect* iconRect);

  // The image at path (from the pixmap cache, else loaded at the interface
  // scale and cached) with every pixel lightened by factor (as
  // QColor::lighter), centred on (cx, cy). Draws nothing when it cannot load.
  void drawLightenedPixmap(QPainter* painter, const QString& path, int factor, double cx, double cy) const;
  // The keyboard-focus ring of a complex control that has the focus.
  void drawFocusRing(const QStyleOptionComplex* option, QPainter* painter) const;
  // A half-disc slider handle: the left or the right half of the rectangle's
  // ellipse, closed through its centre.
  void drawHalfDiscHandle(QPainter* painter, const QRect& rect, bool leftHalf) const;
  // The title bar's window mask: the rectangle, in its own coordinates, with
  // its four corners cut at 45 degrees; empty for an invalid rectangle.
  QRegion cutCornerRegion(const QRect& rect) const;

private:
  void drawModernToolPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawPushButtonLabel(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
  void drawModernTabShape(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const;
  void drawModernTabLabel(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const;
  QColor activeTabFill(const QStyleOption& option, const QWidget* widget) const;
  void drawModernMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
  void drawModernComboBoxLabel(const QStyleOptionComboBox& box, QPainter* painter, const QWidget* widget) const;
  void drawModernShapedFrame(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget) const;
  void drawModernOwnControl(ControlElement element, const QStyleOption& option, QPainter* painter,
                            const QWidget* widget) const;
  void drawModernSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const;
  void drawModernToolButton(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget) const;
  void drawModernOwnComplexControl(ComplexControl control, const QStyleOptionComplex& option, QPainter* painter,
                                   const QWidget* widget) const;
};

class ModernGray : public ModernStyle
{
  Q_OBJECT

public:
  ModernGray();
};

// Whether the application's style is one of the modern styles (false for
// the skinned styles and for any other style).
bool isModernStyle();

} // namespace Orbel::Style
