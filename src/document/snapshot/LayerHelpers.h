#pragma once
// Document operations over the layer tree: the chain of groups around a
// layer, its effective visibility and locks, and the clipping group around
// a child of a group.

#include "document/snapshot/Layer.h"

#include <QList>

namespace Orbel::Document {

class DocumentData;

namespace Helpers {

class GetParentsToLayerVisitor : public LayerVisitor
{
public:
  explicit GetParentsToLayerVisitor(int target) : LayerVisitor(false, false, true), target(target) {}
  void VisitGroup(LayerGroup& group) override;
  void VisitLayer(Layer& layer) override;

  int target;
  QList<LayerGroup*> parents; // innermost first
};

class CalcTotalVisible : public LayerVisitor
{
public:
  explicit CalcTotalVisible(int target) : LayerVisitor(false, false, true), target(target) {}
  void VisitGroup(LayerGroup& group) override;
  void VisitLayer(Layer& layer) override;
  bool Result() const { return stop && ownVisible && !hiddenByGroup; }

  int target;
  bool hiddenByGroup = false;
  bool ownVisible = false;
};

class CalcTotalLocks : public LayerVisitor
{
public:
  explicit CalcTotalLocks(int target) : LayerVisitor(false, false, true), target(target) {}
  void VisitGroup(LayerGroup& group) override;
  void VisitLayer(Layer& layer) override;
  quint32 Result() const { return stop ? (targetLocks | groupLocks) : 0x10; }

  int target;
  quint32 targetLocks = 0;
  quint32 groupLocks = 0;
};

// The groups containing the layer, the root included; empty for id 0 or a
// layer not in the tree.
void GetParentsToLayer(const DocumentData& document, int id, QList<LayerGroup*>& parents, bool nearestFirst);
bool TotalVisible(const DocumentData& document, int id);
// 0x10 (all layer data locked) when the layer is not found.
quint32 TotalLocks(const DocumentData& document, int id);
// The clipped children directly above the base (top first), then the base.
void ClippingGroup(const LayerGroup& group, int id, QList<Layer*>& out);

} // namespace Helpers
} // namespace Orbel::Document
