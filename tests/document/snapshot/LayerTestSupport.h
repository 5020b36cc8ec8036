#pragma once
// A leaf layer for tree tests: its content is an optional 8-bit channel.

#include "document/snapshot/Layer.h"

namespace DocumentTest {

class LeafLayer : public Orbel::Document::Layer
{
public:
  explicit LeafLayer(int id = 0) { SetId(id); }
  LeafLayer(const LeafLayer& other) = default;
  LeafLayer* Clone() const override { return new LeafLayer(*this); }
  int KindId() const override { return 9; }
  int Capabilities() const override { return 0; }
  void UpdateBounds(const Orbel::Document::Rect* dirty = nullptr) override
  {
    UpdateContentBounds(content.get(), dirty);
  }

  // The cached bounds without a refresh.
  const Orbel::Document::Rect& RawBounds() const { return m_bounds; }

  Orbel::DataStorage::DataChannel::ptr_t content;
};

inline Orbel::ptr_t<LeafLayer> leaf(int id, quint32 flags = Orbel::Document::LayerFlags::Initial)
{
  auto l = Orbel::make_ptr<LeafLayer>(id);
  l->SetFlags(flags);
  return l;
}

inline Orbel::ptr_t<Orbel::Document::LayerGroup> group(int id, std::initializer_list<Orbel::Document::Layer::ptr_t> children)
{
  auto g = Orbel::make_ptr<Orbel::Document::LayerGroup>();
  g->SetId(id);
  // InsertChild puts each new child on top: insert bottom first.
  for (auto it = std::rbegin(children); it != std::rend(children); ++it)
    g->InsertChild(*it, 0, 0);
  return g;
}

} // namespace DocumentTest
