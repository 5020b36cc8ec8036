#pragma once
// Draws tool buttons as a bare icon with an optional drop-down arrow and
// text: no panel, bevel or focus frame. Other complex controls go to the
// application style.

#include <QCommonStyle>

class OrbelToolButtonStyle : public QCommonStyle
{
  Q_OBJECT

public:
  OrbelToolButtonStyle() = default;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};
