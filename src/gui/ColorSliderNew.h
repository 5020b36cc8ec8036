#pragma once
// The colour slider of the channel rows: a GeneralSlider with a handle of
// its own size, drawn by the style as the colour slider.

#include "gui/GeneralSlider.h"

namespace Orbel::GUI {

class ColorSliderNew : public GeneralSlider
{
  Q_OBJECT

public:
  explicit ColorSliderNew(QWidget* parent = nullptr);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  static int ownHandleHalf();
};

} // namespace Orbel::GUI
