#pragma once
// A colour value edited channel by channel: one slider-and-spin-box row per
// channel of the shown colour model (Gray, RGB, CMYK or Lab), each with its
// letter and its channel's gradient. A colour of another model is shown
// converted; the value edited takes the model shown from the first change.

#include "datastorage/ColorExchange.h"

#include <QWidget>

#include <array>
#include <vector>

class QSpacerItem;
class QVBoxLayout;

namespace Orbel::GUI {

class SliderAndSpinBox;

class ColorSpaceSliders : public QWidget
{
  Q_OBJECT

public:
  explicit ColorSpaceSliders(QWidget* parent = nullptr);

  // Shows the rows of the model (a ColorModel) with the colour's values.
  void SetModel(int model);

  int channelCount() const { return m_channelCount; }
  int model() const { return m_model; }
  uint32_t channelMask() const { return m_channelMask; }
  const DataStorage::ColorExchange& color() const { return m_color; }
  QVBoxLayout* boxLayout() const { return m_layout; }
  // Rows 0 to 3.
  SliderAndSpinBox* row(int i) const { return m_rows[size_t(i)]; }
  int spacerCount() const { return int(m_spacers.size()); }

signals:
  void colorChanged(Orbel::DataStorage::ColorExchange color);

public slots:
  void setColor(Orbel::DataStorage::ColorExchange c);
  // A row's slider finished a change: the colour is read back from every row.
  void onSliderAndSpinBoxChanged(int position);
  // Shows the colour's values without taking the colour.
  void onColorChanged(Orbel::DataStorage::ColorExchange c);
  // The model from the setting "colorSpaceForPopup" (RGB when absent).
  void SetSlidersAccordingColorSpace();

private slots:
  void Retranslate();

private:
  // The rows the model uses, in order.
  std::vector<SliderAndSpinBox*> rowsInUse() const;
  DataStorage::ColorExchange inModel(const DataStorage::ColorExchange& c) const;
  void showValues(const DataStorage::ColorExchange& c);

  int m_channelCount = 0;
  std::array<SliderAndSpinBox*, 4> m_rows{};
  QVBoxLayout* m_layout = nullptr;
  std::vector<QSpacerItem*> m_spacers;
  DataStorage::ColorExchange m_color;
  int m_model = 0;
  uint32_t m_channelMask = 0;
  DataStorage::ColorExchange m_lastEmitted;
};

} // namespace Orbel::GUI
