#pragma once
// The panel that edits one gradient stop: whether it defines its colour and
// its opacity, the opacity and position in percent, and the colour, picked
// on a spectrum, taken from the recent colours, chosen in the colour dialog
// or set channel by channel. The owner hands it a stop, calls
// UpdateControls and takes the stop back on ParamsChanged.

#include "gradient/Gradient.h"

#include <QWidget>

class OrbelSpinBox;
class QCheckBox;
class QLabel;

namespace Orbel::GUI {

class ColorPalette;
class ColorSpaceSliders;
class ColorWidget;
class RecentColors;

class GradientContextUI : public QWidget
{
  Q_OBJECT

public:
  explicit GradientContextUI(QWidget* parent = nullptr);

  // The stop to edit; an end stop keeps its position and its flags.
  void setStop(const DataStorage::sGradientStop& stop, bool isEnd)
  {
    m_stop = stop;
    m_isEnd = isEnd;
  }
  const DataStorage::sGradientStop& stop() const { return m_stop; }
  bool isEnd() const { return m_isEnd; }
  // Fills the controls from the stop.
  void UpdateControls();

  QCheckBox* colorCheckBox() const { return colorCheck; }
  QCheckBox* opacityCheckBox() const { return opacityCheck; }
  ColorPalette* spectrum() const { return palette; }
  ColorWidget* colorSwatch() const { return colorButton; }
  RecentColors* recentColors() const { return recent; }
  OrbelSpinBox* opacityBox() const { return opacitySpin; }
  OrbelSpinBox* positionBox() const { return positionSpin; }
  QLabel* positionText() const { return positionLabel; }
  ColorSpaceSliders* channelSliders() const { return sliders; }

signals:
  void ParamsChanged();

protected slots:
  void OnParamsChanged();
  // The spectrum while its button is down: no report yet.
  void OnColorSelected(Orbel::DataStorage::ColorExchange c);
  // A colour settled on: the spectrum's release, a recent colour, the dialog.
  void OnColorFinished(Orbel::DataStorage::ColorExchange c);
  // The channel sliders.
  void OnColorChanged(Orbel::DataStorage::ColorExchange c);
  void Retranslate();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void enableColourControls();

  DataStorage::sGradientStop m_stop;
  bool m_isEnd = false;
  QCheckBox* colorCheck = nullptr;
  ColorPalette* palette = nullptr;
  ColorWidget* colorButton = nullptr;
  RecentColors* recent = nullptr;
  QCheckBox* opacityCheck = nullptr;
  OrbelSpinBox* opacitySpin = nullptr;
  OrbelSpinBox* positionSpin = nullptr;
  QLabel* positionLabel = nullptr;
  ColorSpaceSliders* sliders = nullptr;
};

} // namespace Orbel::GUI
