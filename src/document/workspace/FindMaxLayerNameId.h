#pragma once
// The number search behind default layer and group names ("Layer 8" after
// "Layer 7 copy"): the largest number that ends a name, once a trailing
// " copy" part (translated) is cut off.

#include "document/snapshot/Layer.h"

#include <QString>

namespace Orbel::Document {

struct sMaxNameProcessing
{
  sMaxNameProcessing();

  // Raises max to the number that ends the name, if any: "Layer 4",
  // "Layer 4 copy", "Sky 4" and "Layer 9 copy 2" (from the last suffix on
  // everything goes) count; "Layer4" and "Layer 4b" do not.
  void ProcessName(const QString& name);

  int max = 0;
  int suffixLength = 0;
  // A blank and the translation of "copy".
  QString suffix;
};

// Walks a tree in pre-order, forward: kind 0 counts the names of groups,
// any other kind the names of every layer that is not a group.
class FindMaxLayerNameId : public LayerVisitor, public sMaxNameProcessing
{
public:
  explicit FindMaxLayerNameId(int kind) : LayerVisitor(false, true, true), kind(kind) {}

  void VisitGroup(LayerGroup& group) override;
  void VisitLayer(Layer& layer) override;

  int kind;
};

} // namespace Orbel::Document
