#include "gui/ColorSpaceSliders.h"

#include "gui/ApplicationSettings.h"
#include "gui/ColorSet.h"
#include "gui/ColorSliderNew.h"
#include "gui/OrbelSpinBox.h"
#include "gui/SliderAndSpinBox.h"

#include <QCoreApplication>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

namespace {

// How one channel is shown: caption, gradient, range and the value's scale.
struct Channel
{
  const char* caption;
  Qt::GlobalColor from;
  Qt::GlobalColor to;
  int minimum;
  int maximum;
  // shown = round(c x scale) + minimum for Lab's a and b, round(c x scale) otherwise.
  double scale;
};

struct ModelRows
{
  int count;
  Channel channels[4];
};

const ModelRows& rowsOf(int model)
{
  static const ModelRows gray{1, {{"L", Qt::black, Qt::white, 0, 100, 100}}};
  static const ModelRows rgb{3,
                             {{"R", Qt::black, Qt::red, 0, 255, 255},
                              {"G", Qt::black, Qt::green, 0, 255, 255},
                              {"B", Qt::black, Qt::blue, 0, 255, 255}}};
  static const ModelRows cmyk{4,
                              {{"C", Qt::white, Qt::cyan, 0, 100, 100},
                               {"M", Qt::white, Qt::magenta, 0, 100, 100},
                               {"Y", Qt::white, Qt::yellow, 0, 100, 100},
                               {"K", Qt::white, Qt::black, 0, 100, 100}}};
  static const ModelRows lab{3,
                             {{"L", Qt::black, Qt::white, 0, 100, 100},
                              {"a", Qt::green, Qt::magenta, -128, 127, 255},
                              {"b", Qt::blue, Qt::yellow, -128, 127, 255}}};
  static const ModelRows none{0, {}};
  switch (model) {
  case DataStorage::ColorModelNone:
  case DataStorage::ColorModelGray:
    return gray;
  case DataStorage::ColorModelRGB:
    return rgb;
  case DataStorage::ColorModelCMYK:
    return cmyk;
  case DataStorage::ColorModelLab:
    return lab;
  default:
    return none;
  }
}

uint32_t channelSetOf(int model)
{
  switch (model) {
  case DataStorage::ColorModelGray:
    return 0x2;
  case DataStorage::ColorModelRGB:
    return 0x1C;
  case DataStorage::ColorModelCMYK:
    return 0x1E0;
  case DataStorage::ColorModelLab:
    return 0xE00;
  case DataStorage::ColorModelIndexed:
    return 0x1000;
  default:
    return 0;
  }
}

// Half away from zero.
int roundHalfAway(double x)
{
  return int(std::round(x));
}

int shownValue(const Channel& channel, float c)
{
  // Stored colours come back unchecked: the value is limited (NaN as 0)
  // before it becomes an int; the row keeps it within its own range.
  const double v = double(c) * channel.scale;
  return roundHalfAway(v == v ? std::clamp(v, -65536.0, 65536.0) : 0.0) + channel.minimum;
}

float channelValue(const Channel& channel, int shown)
{
  return float((double(shown) - channel.minimum) / channel.scale);
}

} // namespace

ColorSpaceSliders::ColorSpaceSliders(QWidget* parent) : QWidget(parent)
{
  std::shared_ptr<ColorSet> set = ColorSet::instance();
  m_layout = new QVBoxLayout(this);
  for (SliderAndSpinBox*& row : m_rows) {
    row = new SliderAndSpinBox(this);
    m_layout->addWidget(row);
  }
  ColorExchange c = set->foreground;
  int model = c.colorModel;
  if (model == DataStorage::ColorModelNone) {
    if (c.channel != 0) {
      model = DataStorage::ColorModelGray;
    } else {
      c = ColorExchange(QColor(Qt::white));
      model = DataStorage::ColorModelRGB;
    }
  }
  SetModel(model);
  onColorChanged(c);
  for (SliderAndSpinBox* row : m_rows)
    connect(row->slider(), SIGNAL(finalizedValue(int)), this, SLOT(onSliderAndSpinBoxChanged(int)));
  connectLanguageChanged(this, SLOT(Retranslate()));
  Retranslate();
  // Dropping the set here writes it back when nobody else holds it.
}

std::vector<SliderAndSpinBox*> ColorSpaceSliders::rowsInUse() const
{
  const int n = rowsOf(m_model).count;
  if (n <= 1)
    return {m_rows[1]};
  return std::vector<SliderAndSpinBox*>(m_rows.begin(), m_rows.begin() + n);
}

ColorExchange ColorSpaceSliders::inModel(const ColorExchange& c) const
{
  if (c.colorModel == m_model || m_model < DataStorage::ColorModelGray || m_model > DataStorage::ColorModelLab)
    return c;
  ColorExchange target{DataStorage::ColorModel(m_model)};
  c.convertTo(target);
  return target;
}

void ColorSpaceSliders::showValues(const ColorExchange& c)
{
  const ModelRows& rows = rowsOf(m_model);
  const std::vector<SliderAndSpinBox*> used = rowsInUse();
  for (size_t i = 0; i < used.size() && int(i) < rows.count; ++i) {
    const bool was = used[i]->blockSignals(true);
    used[i]->setValue(shownValue(rows.channels[i], c.values[i]));
    used[i]->blockSignals(was);
  }
}

void ColorSpaceSliders::SetModel(int model)
{
  m_model = model;
  m_channelMask = channelSetOf(model);
  for (QSpacerItem* spacer : m_spacers) {
    m_layout->removeItem(spacer);
    delete spacer;
  }
  m_spacers.clear();
  for (SliderAndSpinBox* row : m_rows) {
    row->blockSignals(true);
    row->hide();
  }
  const int n = __builtin_popcount(m_channelMask);
  const int spacers = n == 3 ? 4 : n == 4 ? 5 : 0;
  for (int i = 0; i < spacers; ++i) {
    auto* spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_layout->insertItem(2 * i, spacer);
    m_spacers.push_back(spacer);
  }
  const ColorExchange c = inModel(m_color);
  const ModelRows& rows = rowsOf(model);
  if (rows.count > 0) {
    const std::vector<SliderAndSpinBox*> used = rowsInUse();
    for (int i = 0; i < rows.count; ++i) {
      const Channel& channel = rows.channels[i];
      SliderAndSpinBox* row = used[size_t(i)];
      row->setText(QString::fromLatin1(channel.caption));
      row->setGradient(QColor(channel.from), QColor(channel.to));
      row->setRange(channel.minimum, channel.maximum);
      row->setValue(shownValue(channel, c.values[i]));
      row->show();
    }
    m_channelCount = rows.count;
  }
  for (SliderAndSpinBox* row : m_rows)
    row->blockSignals(false);
}

void ColorSpaceSliders::onColorChanged(ColorExchange c)
{
  if (m_model < DataStorage::ColorModelGray || m_model > DataStorage::ColorModelLab)
    return;
  showValues(inModel(c));
}

void ColorSpaceSliders::setColor(ColorExchange c)
{
  m_color = c;
  onColorChanged(m_color);
}

void ColorSpaceSliders::onSliderAndSpinBoxChanged(int position)
{
  if (m_model < DataStorage::ColorModelGray || m_model > DataStorage::ColorModelLab)
    return;
  ColorExchange s = inModel(m_color);
  const ModelRows& rows = rowsOf(m_model);
  const std::vector<SliderAndSpinBox*> used = rowsInUse();
  for (int i = 0; i < rows.count; ++i) {
    SliderAndSpinBox* row = used[size_t(i)];
    // A slider moved by wheel or key reports before its row has put the
    // new value into the box: the sending slider's own position counts.
    const int v = sender() == row->slider() ? row->valueAt(position) : row->value();
    s.values[i] = channelValue(rows.channels[i], v);
  }
  m_color = s;
  if (!m_color.isEqual(m_lastEmitted, true)) {
    m_lastEmitted = m_color;
    emit colorChanged(m_color);
  }
}

void ColorSpaceSliders::SetSlidersAccordingColorSpace()
{
  int model = DataStorage::ColorModelRGB;
  if (const std::optional<SettingsGroupRW> group = applicationSettingsGroup(QString()))
    model = group->valueAs<int>(QStringLiteral("colorSpaceForPopup"), int(DataStorage::ColorModelRGB));
  setContextMenuPolicy(model == DataStorage::ColorModelGray ? Qt::NoContextMenu : Qt::CustomContextMenu);
  SetModel(model);
}

void ColorSpaceSliders::Retranslate()
{
  const QString hint = QCoreApplication::translate("ColorComponentClass", "ColorComponent_Sliders_HINT");
  for (SliderAndSpinBox* row : m_rows)
    row->setStatusTip(hint);
}

} // namespace Orbel::GUI
