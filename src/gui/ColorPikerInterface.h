#pragma once
// What a colour control asks of a source it can pick colours from (the
// document's image): told when the picking pointer leaves and enters the
// source, whether a colour can be picked at a global screen point, and the
// colour there. Without base or data, so the document library can implement
// it from this header alone.

#include "datastorage/ColorExchange.h"

#include <QPoint>

namespace Orbel::GUI {

class ColorPikerInterface
{
public:
  virtual ~ColorPikerInterface() = default;

  // The picking pointer has left the source.
  virtual void StopPicking() = 0;
  // The picking pointer has entered the source.
  virtual void StartPicking() = 0;
  virtual bool CanPickAt(const QPoint& globalPos) = 0;
  // A colour of model 0 (none) when there is nothing to pick.
  virtual DataStorage::ColorExchange PickColorAt(const QPoint& globalPos) = 0;
};

} // namespace Orbel::GUI
