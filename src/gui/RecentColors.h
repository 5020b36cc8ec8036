#pragma once
// A strip of small swatches holding the colours used last, newest first. A
// press on a swatch reports its colour; the owner pushes each colour the
// user settles on and saves and restores the strip.

#include "datastorage/ColorExchange.h"
#include "worker/SettingsGroup.h"

#include <QWidget>

#include <vector>

namespace Orbel::GUI {

class ColorWidget;

class RecentColors : public QWidget
{
  Q_OBJECT

public:
  explicit RecentColors(QWidget* parent = nullptr, int swatches = 9);

  // Kept in "Gradient/RecentColors" of the group's store, whatever the
  // group's own path.
  void saveState(SettingsGroupRW& group) const;
  void restoreState(const SettingsGroupRO& group);

  // Swatches in use, from the first.
  int count() const { return m_count; }
  int swatchCount() const { return int(swatches.size()); }
  ColorWidget* swatch(int i) const { return swatches[size_t(i)]; }
  QWidget* frame() const { return container; }

signals:
  void ColorSelected(Orbel::DataStorage::ColorExchange color);

public slots:
  // The colour goes first; the others move right over the first empty
  // swatch, the first one holding the same colour, or off the end.
  void PushColor(Orbel::DataStorage::ColorExchange c);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build(int n);

  int m_count = 0;
  std::vector<ColorWidget*> swatches;
  QWidget* container = nullptr;
};

} // namespace Orbel::GUI
