#include "document/snapshot/LayerHelpers.h"

#include "document/snapshot/DocumentData.h"

#include <algorithm>

namespace Orbel::Document::Helpers {

void GetParentsToLayerVisitor::VisitGroup(LayerGroup& group)
{
  if (stop)
    parents.append(&group);
  else if (group.Id() == target)
    stop = true;
}

void GetParentsToLayerVisitor::VisitLayer(Layer& layer)
{
  if (layer.Id() == target)
    stop = true;
}

void CalcTotalVisible::VisitGroup(LayerGroup& group)
{
  if (!stop) {
    VisitLayer(group);
  } else if (group.Id() != 0 && !(group.Flags() & LayerFlags::Visible)) {
    hiddenByGroup = true;
  }
}

void CalcTotalVisible::VisitLayer(Layer& layer)
{
  if (layer.Id() == target) {
    stop = true;
    ownVisible = layer.Flags() & LayerFlags::Visible;
  }
}

void CalcTotalLocks::VisitGroup(LayerGroup& group)
{
  if (!stop)
    VisitLayer(group);
  else if (group.Id() != 0)
    groupLocks |= group.Locks();
}

void CalcTotalLocks::VisitLayer(Layer& layer)
{
  if (layer.Id() == target) {
    targetLocks |= layer.Locks();
    stop = true;
  }
}

void GetParentsToLayer(const DocumentData& document, int id, QList<LayerGroup*>& parents, bool nearestFirst)
{
  parents.clear();
  if (id == 0)
    return;
  GetParentsToLayerVisitor visitor(id);
  document.Root()->Accept(visitor);
  if (!visitor.stop)
    return;
  parents = visitor.parents;
  if (!nearestFirst)
    std::reverse(parents.begin(), parents.end());
}

bool TotalVisible(const DocumentData& document, int id)
{
  CalcTotalVisible visitor(id);
  document.Root()->Accept(visitor);
  return visitor.Result();
}

quint32 TotalLocks(const DocumentData& document, int id)
{
  CalcTotalLocks visitor(id);
  document.Root()->Accept(visitor);
  return visitor.Result();
}

void ClippingGroup(const LayerGroup& group, int id, QList<Layer*>& out)
{
  const std::vector<Layer::ptr_t>& children = group.Children();
  const int n = int(children.size());
  auto clipped = [&](int i) { return (children[size_t(i)]->Flags() & LayerFlags::Clipped) != 0; };
  int c = -1;
  for (int i = 0; i < n; ++i) {
    if (children[size_t(i)]->Id() == id) {
      c = i;
      break;
    }
  }
  if (c < 0)
    return;
  int base = -1;
  if (clipped(c)) {
    for (int i = c + 1; i < n; ++i) {
      if (!clipped(i)) {
        base = i;
        break;
      }
    }
  } else if (c > 0 && clipped(c - 1)) {
    base = c;
  }
  if (base < 0)
    return;
  int top = base;
  while (top > 0 && clipped(top - 1))
    --top;
  for (int i = top; i <= base; ++i)
    out.append(children[size_t(i)].get());
}

} // namespace Orbel::Document::Helpers
