#pragma once
// The skinned style family: OrbelStyle draws from the images and palette
// files of its resource folder and scales its lengths by the interface scale;
// DarkStyle and MidStyle differ only in name and folder.

#include "style/BaseStyle.h"
#include "style/ExtendedPalette.h"

#include <QElapsedTimer>
#include <QList>
#include <QPalette>
#include <QPointer>

#include <functional>
#include <memory>

class QProgressBar;
class QStyleOptionComplex;
class QStyleOptionButton;
class QStyleOptionComboBox;
class QStyleOptionFrame;
class QStyleOptionGroupBox;
class QStyleOptionMenuItem;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionSpinBox;
class QStyleOptionTab;
class QStyleOptionToolBar;

namespace Orbel::GUI {
class MainWindowItem;
}

namespace Orbel::Style {

class OrbelStyle : public BaseStyle
{
  Q_OBJECT

public:
  OrbelStyle();
  ~OrbelStyle() override;

  int styleKind() const override { return 0; }

  // The "ResourcePath" property: the folder its images and palettes come from.
  virtual QString resourcePath() const;
  // The image of that name (UTF-8, relative to the folder), from the pixmap
  // cache or loaded at the interface scale; the grey styles borrow images
  // their folder lacks from the dark one, every style from the main one.
  // False, with the pixmap untouched, when no folder has it.
  virtual bool findPixmap(const char* name, QPixmap& pixmap) const;
  // Read from "Extended.palette" on first use and kept; empty when the file
  // is missing or damaged.
  virtual const ExtendedPalette& extendedPalette() const;

  QPalette standardPalette() const override;

  double scale() const { return m_scale; }
  void setScale(double factor) { m_scale = factor; }
  double scaled(double value) const { return value * m_scale; }

  // Busy-animation state: the progress bars shown now, the timer's id (0
  // while none runs) and the current step.
  QList<QProgressBar*> animatedBars() const;
  int progressTimerId() const { return m_progressTimerId; }
  int animateStep() const { return m_animateStep; }

  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  void polish(QApplication* application) override;
  void polish(QPalette& palette) override { QCommonStyle::polish(palette); }
  void unpolish(QApplication* application) override { QCommonStyle::unpolish(application); }

  void drawItemText(QPainter* painter, const QRect& rect, int alignment, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
  int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                    Qt::Orientation orientation, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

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
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget = nullptr) const override;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // Where a tab's text and icon go, from the given style's metrics; the icon
  // rectangle is left alone for a tab without an icon.
  static void tabLayout(const QStyle* style, const QStyleOptionTab* option, const QWidget* widget, QRect* textRect,
                        QRect* iconRect);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // One handle of the two-handle range slider, in the rectangle's inclusive
  // corners.
  void drawDualSliderHandle(QPainter* painter, const QPalette& palette, const QRect& rect, bool enabled,
                            bool hovered, bool pressed) const;

protected:
  void timerEvent(QTimerEvent* event) override;

  // The two halves of polish, so the modern family can put its own rules
  // between them: the "TopBar" palette and the buttons' icons first, then
  // hover, background roles, the busy-bar filter and the widget's scaling.
  void polishShapeAndIcon(QWidget* widget);
  void polishCommon(QWidget* widget);

  QColor ownExtendedColor(int role, const QColor& fallback) const;

  // The scroll-bar slider's length over maxlen pixels: the page's share of
  // the range, at least sliderMin and at most maxlen.
  static int scrollSliderLength(const QStyleOptionSlider& bar, int maxlen, int sliderMin);

  // The main window's separators: draw is called for each non-empty line item
  // of its layout, row by row across the left, right, top and bottom lists
  // (0 to 3), with the frame colour as the pen; only for the main window's
  // own request.
  static void drawMainWindowSeparators(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget,
                                       const std::function<void(int, Orbel::GUI::MainWindowItem&)>& draw);

  // A QFrame outline by its shape; lengths times s unless the widget's
  // IgnoreScale property is set.
  void drawShapedFrame(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget, double s) const;
  // The tab's shape and label in a bold font, left set on the painter; on a
  // tab bar the text is elided again for that font.
  void drawTabInBold(const QStyleOptionTab& tab, QPainter* painter, const QWidget* widget) const;

private:
  void drawTabWidgetFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawWindowFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawToolButtonPanel(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawArrow(PrimitiveElement element, const QStyleOption& option, QPainter* painter,
                 const QWidget* widget) const;
  void drawBranch(const QStyleOption& option, QPainter* painter) const;
  void drawIndicatorSkin(PrimitiveElement element, const QStyleOption& option, QPainter* painter) const;
  void drawMenuCheckMark(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawToolBarHandle(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawWrappingButtonLabel(const QStyleOptionButton& option, QPainter* painter, const QWidget* widget) const;
  void drawTabShape(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const;
  void drawTabLabel(const QStyleOptionTab& option, QPainter* painter, const QWidget* widget) const;
  void drawProgressContents(const QStyleOptionProgressBar& bar, QPainter* painter, const QWidget* widget) const;
  void drawProgressLabel(const QStyleOptionProgressBar& bar, QPainter* painter) const;
  void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
  void drawMenuBarItem(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
  void drawScrollBarPart(ControlElement element, const QStyleOptionSlider& bar, QPainter* painter,
                         const QWidget* widget) const;
  void drawComboBoxLabel(const QStyleOptionComboBox& box, QPainter* painter, const QWidget* widget) const;
  void drawToolBar(const QStyleOptionToolBar& bar, QPainter* painter, const QWidget* widget) const;
  void drawItemViewItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
  void drawOwnControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
  void drawSpinBox(const QStyleOptionSpinBox& box, QPainter* painter, const QWidget* widget) const;
  void drawComboBox(const QStyleOptionComboBox& box, QPainter* painter, const QWidget* widget) const;
  void drawSlider(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const;
  void drawToolButton(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
  void drawGroupBox(const QStyleOptionGroupBox& box, QPainter* painter, const QWidget* widget) const;
  void drawOwnComplexControl(ComplexControl control, const QStyleOptionComplex& option, QPainter* painter,
                             const QWidget* widget) const;

  mutable std::unique_ptr<QPalette> m_standardPalette;
  mutable std::unique_ptr<ExtendedPalette> m_extendedPalette;
  double m_scale = 1.0;
  // Weak: a bar may be deleted without ever being hidden first.
  QList<QPointer<QObject>> m_animatedBars;
  int m_progressTimerId = 0;
  QElapsedTimer m_animationStart;
  int m_animateStep = 0;
};

class DarkStyle : public OrbelStyle
{
  Q_OBJECT

public:
  DarkStyle();
};

class MidStyle : public OrbelStyle
{
  Q_OBJECT

public:
  MidStyle();
};

// The installed style when it is of the skinned family (the modern styles
// included); null otherwise, and while no application object exists.
OrbelStyle* installedOrbelStyle();

} // namespace Orbel::Style
