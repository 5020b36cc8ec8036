#pragma once
// The oldest selectable look: the platform's own style with horizontal
// sliders painted and measured from a few small images of ":/OldStyle/".

#include <QProxyStyle>

namespace Orbel::Style {

class OrbelOldStyle : public QProxyStyle
{
public:
  OrbelOldStyle();
  ~OrbelOldStyle() override;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                         const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;

  // The image of that name (UTF-8, relative to the folder) from the pixmap
  // cache, where it is kept under the bare name, or loaded from the folder.
  // False, with the pixmap untouched, when the folder lacks it.
  virtual bool findPixmap(const char* name, QPixmap& pixmap) const;
  // The "ResourcePath" property: the folder of the images.
  virtual QString resourcePath() const;
};

} // namespace Orbel::Style
