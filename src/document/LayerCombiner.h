#pragma once
// Blend settings of a layer: the blend mode and opacity (LayerCombiner) and
// the Blend If ranges (LayerCombinerFilter). Both are shared between layer
// copies like every other document piece; layer blending gives them their
// settings.

#include "document/Scriptable.h"

namespace Orbel::Document {

class LayerCombiner : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerCombiner>;

  LayerCombiner();
  LayerCombiner(const LayerCombiner& other);
  ~LayerCombiner() override;

  LayerCombiner* Clone() const override;
};

class LayerCombinerFilter : public Scriptable
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<LayerCombinerFilter>;

  LayerCombinerFilter();
  LayerCombinerFilter(const LayerCombinerFilter& other);
  ~LayerCombinerFilter() override;

  LayerCombinerFilter* Clone() const override;
};

} // namespace Orbel::Document
