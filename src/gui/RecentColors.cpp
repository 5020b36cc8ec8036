#include "gui/RecentColors.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ColorWidget.h"
#include "planeconv/PlaneImage.h"
#include "style/ExtendedPalette.h"

#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>

namespace Orbel::GUI {

using DataStorage::ColorExchange;

namespace {

const QString kPath = QStringLiteral("Gradient/RecentColors");

void fillWindow(QWidget* w, const QColor& colour)
{
  QPalette palette = w->palette();
  palette.setColor(QPalette::All, QPalette::Window, colour);
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

} // namespace

RecentColors::RecentColors(QWidget* parent, int swatches) : QWidget(parent)
{
  build(swatches);
}

void RecentColors::build(int n)
{
  auto* strip = new QHBoxLayout(this);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);
  setCursor(DataStorage::LoadCursor("EyeDrop_32x32.png", 2, 15));

  container = new QWidget(this);
  container->setMaximumHeight(17);
  container->setMaximumWidth(145);
  auto* row = new QHBoxLayout(container);
  row->setSpacing(1);
  row->setContentsMargins(1, 1, 1, 1);
  fillWindow(container, Qt::black);
  strip->addWidget(container);

  SwatchFrame frame;
  frame.color = Style::extendedColor(Style::ColorComponent1, QColor());
  frame.width = 0;
  frame.radius = 0;
  frame.bevel = false;
  frame.gap = false;
  for (int i = 0; i < n; ++i) {
    auto* swatch = new ColorWidget(this);
    fillWindow(swatch, QColor(180, 180, 180));
    swatch->setFrameStyle(frame);
    swatch->setId(i + 1);
    swatch->setClickMode(2);
    swatch->setFixedSize(15, 15);
    swatches.push_back(swatch);
    row->addWidget(swatch);
    connect(swatch, SIGNAL(colorSelected(Orbel::DataStorage::ColorExchange)), this,
            SIGNAL(ColorSelected(Orbel::DataStorage::ColorExchange)));
  }
  container->installEventFilter(this);
}

bool RecentColors::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != container || event->type() != QEvent::Resize)
    return false;
  // All swatches are alike; a strip of one has only the first.
  if (swatches.empty())
    return true;
  const ColorWidget* s = swatches[swatches.size() > 1 ? 1 : 0];
  const int n = int(swatches.size());
  container->setMaximumHeight(s->height() + 2);
  container->setMaximumWidth((s->width() + 1) * n + 1);
  container->layout()->setContentsMargins(1, 1, 1, 1);
  container->layout()->setSpacing(1);
  return true;
}

void RecentColors::PushColor(ColorExchange c)
{
  const int n = int(swatches.size());
  if (n == 0)
    return;
  int k = 0;
  if (m_count > 0) {
    if (c.isEqual(swatches[0]->color(), false))
      return;
    k = std::min(n - 1, m_count);
    for (int i = 0; i < m_count; ++i) {
      if (swatches[size_t(i)]->isEmpty() || swatches[size_t(i)]->color().isEqual(c, false)) {
        k = i;
        break;
      }
    }
    for (int j = k; j >= 1; --j)
      if (!swatches[size_t(j - 1)]->isEmpty())
        swatches[size_t(j)]->setColor(swatches[size_t(j - 1)]->color());
  }
  swatches[0]->setColor(c);
  if (k == m_count)
    m_count = std::min(k + 1, n);
}

void RecentColors::saveState(SettingsGroupRW& group) const
{
  SettingsGroupRW strip(group.settings(), kPath);
  strip.setValue(QStringLiteral("Count"), m_count);
  for (int i = 0; i < m_count; ++i) {
    SettingsGroupRW point(strip, QStringLiteral("Point_%1").arg(i));
    const ColorWidget* swatch = swatches[size_t(i)];
    point.setValue(QStringLiteral("Empty"), swatch->isEmpty());
    if (!swatch->isEmpty())
      DataStorage::saveColorExchange(point, QStringLiteral("Color"), swatch->color());
  }
}

void RecentColors::restoreState(const SettingsGroupRO& group)
{
  const SettingsGroupRO strip(group.settings(), kPath);
  // A count from a damaged store is kept within the strip.
  m_count = std::clamp(strip.valueAs<int>(QStringLiteral("Count"), 0), 0, int(swatches.size()));
  for (int i = 0; i < m_count; ++i) {
    const SettingsGroupRO point(strip, QStringLiteral("Point_%1").arg(i));
    ColorWidget* swatch = swatches[size_t(i)];
    if (point.valueAs<bool>(QStringLiteral("Empty"), false))
      swatch->clear();
    else
      swatch->setColor(DataStorage::loadColorExchange(point, QStringLiteral("Color"),
                                                      ColorExchange(DataStorage::ColorModelRGB)));
  }
}

} // namespace Orbel::GUI
