#include "gui/GradientContextUI.h"

#include "gui/ApplicationSettings.h"
#include "gui/ColorPalette.h"
#include "gui/ColorSpaceSliders.h"
#include "gui/ColorWidget.h"
#include "gui/OrbelSpinBox.h"
#include "gui/RecentColors.h"
#include "style/StyleScale.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

namespace {

QString editorText(const char* text)
{
  return QCoreApplication::translate("GradientEditor", text);
}

// The colour as the stop keeps it: through a QColor, RGB without profile.
ColorExchange rgbOf(const ColorExchange& c)
{
  return ColorExchange(c.toQColor({}));
}

void setupPercentBox(OrbelSpinBox* box, int minimum, int maximum)
{
  box->setMinimum(minimum);
  box->setMaximum(maximum);
  box->setSingleStep(1);
  box->setMinimumWidth(50);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

} // namespace

GradientContextUI::GradientContextUI(QWidget* parent) : QWidget(parent)
{
  setMinimumWidth(180);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  auto* main = new QVBoxLayout(this);

  palette = new ColorPalette(nullptr);
  palette->setMinimumSize(185, 53);
  palette->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  main->addWidget(palette);
  connect(palette, SIGNAL(colorSelected(Orbel::DataStorage::ColorExchange)), this,
          SLOT(OnColorSelected(Orbel::DataStorage::ColorExchange)));
  connect(palette, SIGNAL(colorFinished(Orbel::DataStorage::ColorExchange)), this,
          SLOT(OnColorFinished(Orbel::DataStorage::ColorExchange)));

  auto* row = new QHBoxLayout();
  auto* grid = new QGridLayout();
  QMargins margins = grid->contentsMargins();
  margins.setRight(margins.right() + 2);
  grid->setContentsMargins(margins);

  auto* top = new QHBoxLayout();
  colorCheck = new QCheckBox(editorText("Color"), this);
  connect(colorCheck, SIGNAL(toggled(bool)), this, SLOT(OnParamsChanged()));
  recent = new RecentColors(this, 5);
  recent->setMinimumHeight(15);
  recent->setMinimumWidth(83);
  recent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(recent, SIGNAL(ColorSelected(Orbel::DataStorage::ColorExchange)), this,
          SLOT(OnColorFinished(Orbel::DataStorage::ColorExchange)));
  top->addWidget(colorCheck);
  top->addWidget(recent);
  grid->addLayout(top, 0, 0, 1, 2);

  opacityCheck = new QCheckBox(editorText("Opacity"), this);
  connect(opacityCheck, SIGNAL(toggled(bool)), this, SLOT(OnParamsChanged()));
  grid->addWidget(opacityCheck, 1, 0);
  opacitySpin = new OrbelSpinBox(this);
  setupPercentBox(opacitySpin, 0, 100);
  connect(opacitySpin, SIGNAL(valueChanged(int)), this, SLOT(OnParamsChanged()));
  grid->addWidget(opacitySpin, 1, 1);

  positionLabel = new QLabel(editorText("Position"), this);
  grid->addWidget(positionLabel, 2, 0);
  positionSpin = new OrbelSpinBox(this);
  setupPercentBox(positionSpin, 1, 99);
  connect(positionSpin, SIGNAL(valueChanged(int)), this, SLOT(OnParamsChanged()));
  grid->addWidget(positionSpin, 2, 1);
  row->addLayout(grid);
  main->addLayout(row);

  colorButton = new ColorWidget(this);
  colorButton->setMinimumSize(57, 57);
  colorButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  colorButton->setClickMode(0);
  connect(colorButton, SIGNAL(colorSelected(Orbel::DataStorage::ColorExchange)), this,
          SLOT(OnColorFinished(Orbel::DataStorage::ColorExchange)));
  auto* buttonColumn = new QVBoxLayout();
  buttonColumn->addWidget(colorButton, 0, Qt::AlignTop);
  row->addLayout(buttonColumn);

  sliders = new ColorSpaceSliders(this);
  sliders->boxLayout()->setContentsMargins(0, 0, 0, 0);
  auto* sliderColumn = new QVBoxLayout();
  sliderColumn->setContentsMargins(0, 0, 0, 0);
  sliderColumn->addWidget(sliders);
  main->addLayout(sliderColumn);
  connect(sliders, SIGNAL(colorChanged(Orbel::DataStorage::ColorExchange)), this,
          SLOT(OnColorChanged(Orbel::DataStorage::ColorExchange)));

  connectLanguageChanged(this, SLOT(Retranslate()));
  main->setContentsMargins(3, 2, 3, 2);
  main->setSpacing(2);
}

void GradientContextUI::Retranslate()
{
  colorCheck->setText(editorText("Color"));
  opacityCheck->setText(editorText("Opacity"));
  positionLabel->setText(editorText("Position"));
  layout()->activate();
}

void GradientContextUI::enableColourControls()
{
  colorButton->setEnabled(m_stop.hasColor);
  palette->setEnabled(m_stop.hasColor);
  sliders->setEnabled(m_stop.hasColor);
  opacitySpin->setEnabled(m_stop.hasOpacity);
}

void GradientContextUI::UpdateControls()
{
  // Shows 0 and 100 for the ends; an inner stop may then take them too.
  if (m_isEnd) {
    positionSpin->setMinimum(0);
    positionSpin->setMaximum(100);
  }
  {
    const QSignalBlocker block(colorCheck);
    colorCheck->setChecked(m_stop.hasColor);
  }
  {
    const QSignalBlocker block(opacityCheck);
    opacityCheck->setChecked(m_stop.hasOpacity);
  }
  {
    const QSignalBlocker block(colorButton);
    colorButton->setColor(m_stop.color);
  }
  {
    const QSignalBlocker block(opacitySpin);
    opacitySpin->setValue(m_stop.opacity);
  }
  {
    const QSignalBlocker block(positionSpin);
    positionSpin->setValue(int(std::round(double(m_stop.position) * 100.0)));
  }
  {
    const QSignalBlocker block(sliders);
    sliders->setColor(m_stop.color);
  }
  colorCheck->setEnabled(!m_isEnd);
  opacityCheck->setEnabled(!m_isEnd);
  positionSpin->setEnabled(!m_isEnd);
  positionLabel->setEnabled(!m_isEnd);
  enableColourControls();
}

void GradientContextUI::OnParamsChanged()
{
  m_stop.hasColor = colorCheck->isChecked();
  m_stop.hasOpacity = opacityCheck->isChecked();
  m_stop.color = rgbOf(colorButton->color());
  // The sliders hold the colour last edited anywhere in the panel.
  m_stop.color = rgbOf(sliders->color());
  m_stop.opacity = opacitySpin->value();
  if (!m_isEnd)
    m_stop.position = float(positionSpin->value() * 0.01);
  enableColourControls();
  emit ParamsChanged();
}

void GradientContextUI::OnColorSelected(ColorExchange c)
{
  m_stop.color = rgbOf(c);
  colorButton->setColor(c);
  sliders->setColor(rgbOf(c));
}

void GradientContextUI::OnColorFinished(ColorExchange c)
{
  m_stop.color = rgbOf(c);
  colorButton->setColor(c);
  recent->PushColor(c);
  sliders->setColor(c);
  emit ParamsChanged();
}

void GradientContextUI::OnColorChanged(ColorExchange c)
{
  m_stop.color = rgbOf(c);
  colorButton->setColor(c);
  recent->PushColor(c);
  emit ParamsChanged();
}

void GradientContextUI::showEvent(QShowEvent* event)
{
  if (QWidget* holder = parentWidget()) {
    sliders->SetSlidersAccordingColorSpace();
    int height = 0;
    switch (sliders->channelCount()) {
    case 1:
      height = 158;
      break;
    case 3:
      height = 228;
      break;
    case 4:
      height = 265;
      break;
    default:
      break;
    }
    holder->setFixedHeight(qRound(Style::scale() * height));
  }
  if (const std::optional<SettingsGroupRW> group = applicationSettingsGroup(QString()))
    recent->restoreState(*group);
  Style::setFakeDisabled(colorCheck, 1, false);
  Style::setFakeDisabled(opacityCheck, 1, false);
  QWidget::showEvent(event);
}

void GradientContextUI::hideEvent(QHideEvent* event)
{
  if (std::optional<SettingsGroupRW> group = applicationSettingsGroup(QString()))
    recent->saveState(*group);
  Style::setFakeDisabled(colorCheck, -1, false);
  Style::setFakeDisabled(opacityCheck, -1, false);
  QWidget::hideEvent(event);
}

} // namespace Orbel::GUI
