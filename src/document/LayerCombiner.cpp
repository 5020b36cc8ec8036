#include "document/LayerCombiner.h"

namespace Orbel::Document {

LayerCombiner::LayerCombiner()
{
  setObjectName(QStringLiteral("LayerCombiner"));
}

LayerCombiner::LayerCombiner(const LayerCombiner& other) = default;
LayerCombiner::~LayerCombiner() = default;

LayerCombiner* LayerCombiner::Clone() const
{
  return new LayerCombiner(*this);
}

LayerCombinerFilter::LayerCombinerFilter()
{
  setObjectName(QStringLiteral("LayerCombinerFilter"));
}

LayerCombinerFilter::LayerCombinerFilter(const LayerCombinerFilter& other) = default;
LayerCombinerFilter::~LayerCombinerFilter() = default;

LayerCombinerFilter* LayerCombinerFilter::Clone() const
{
  return new LayerCombinerFilter(*this);
}

} // namespace Orbel::Document
