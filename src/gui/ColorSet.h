#pragma once
// The colours the colour widgets share: foreground, background and 25 named
// custom slots. One instance at a time, shared by its holders; it reads
// itself from the settings when made and writes itself back when the last
// holder lets go. GUI thread only.

#include "datastorage/ColorExchange.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Orbel::GUI {

class ColorSet : public QObject
{
  Q_OBJECT

public:
  static constexpr int kCustomCount = 25;

  struct CustomColor
  {
    QString name;
    DataStorage::ColorExchange color{DataStorage::ColorModelRGB};
    // The ARGB value last set; an alpha byte of 0 marks the slot empty.
    uint32_t drawed = 0;
  };

  // The live set, or a new one read from the settings.
  static std::shared_ptr<ColorSet> instance();

  ~ColorSet() override;

  DataStorage::ColorExchange foreground{DataStorage::ColorModelRGB};
  DataStorage::ColorExchange background{DataStorage::ColorModelRGB};
  std::vector<CustomColor> customColors;

signals:
  void foregroundChanged(Orbel::DataStorage::ColorExchange color);
  void backgroundChanged(Orbel::DataStorage::ColorExchange color);
  void customChanged(int index);

public slots:
  // Alpha alone is no change.
  void setForegroundColor(Orbel::DataStorage::ColorExchange c);
  void setBackgroundColor(Orbel::DataStorage::ColorExchange c);
  // A transparent colour empties the slot (name and colour kept); an index
  // outside the slots is ignored.
  void setCustomColor(int index, Orbel::DataStorage::ColorExchange c);

private:
  ColorSet();
  void read();
  void write() const;
};

} // namespace Orbel::GUI
