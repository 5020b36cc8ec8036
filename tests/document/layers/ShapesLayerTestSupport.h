#pragma once
// Shapes for the shapes-model and shapes-layer tests: element sets, closed
// boxes, layers holding them, and one element of a plane read back.

#include "datastorage/PixelPlane.h"
#include "document/layers/RenderCache.h"
#include "document/layers/Shapes.h"
#include "document/layers/ShapesLayer.h"

#include <cstdint>
#include <vector>

namespace ShapesTest {

// A set marked changed, as a creator of element sets leaves it.
inline Orbel::Document::Shape_Elements::ptr_t makeSet(std::vector<Orbel::Document::sShapeElement> elements,
                                                      int mode = Orbel::Document::Shape_Elements::Unite,
                                                      bool winding = true)
{
  using Orbel::Document::Shape_Elements;
  Shape_Elements::ptr_t set(new Shape_Elements);
  set->elements = std::move(elements);
  set->combineMode = mode;
  set->flags = winding ? Shape_Elements::Winding : 0;
  set->MarkChanged(true);
  return set;
}

// A closed rectangle, clockwise on the screen.
inline std::vector<Orbel::Document::sShapeElement> box(double x1, double y1, double x2, double y2)
{
  return {{x1, y1, 0}, {x2, y1, 1}, {x2, y2, 1}, {x1, y2, 1}, {x1, y1, 1}};
}

// A layer with a new holder whose shape set holds the sets.
inline Orbel::Document::ShapesLayer::ptr_t makeShapesLayer(std::vector<Orbel::Document::Shape_Elements::ptr_t> sets)
{
  using Orbel::Document::ShapesLayer;
  ShapesLayer::ptr_t layer(new ShapesLayer);
  layer->SetDataHolder(Orbel::make_ptr<ShapesLayer::sDataHolder>());
  layer->DataHolder()->shapes->sets = std::move(sets);
  return layer;
}

// One element of an 8- or 16-bit channel (9999 without the channel).
inline unsigned elementAt(const Orbel::DataStorage::PixelPlane& plane, int id, int x, int y)
{
  const Orbel::DataStorage::DataChannel* c = plane.channel(id);
  if (!c)
    return 9999;
  std::uint16_t v = 0;
  c->isUniform(Orbel::Detail::RectT<int>(x, y, x + 1, y + 1), &v);
  return c->elementSize() == 1 ? (v & 0xffu) : v;
}

} // namespace ShapesTest
