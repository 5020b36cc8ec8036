#include "document/combine/LayerCombiner.h"

#include "datastorage/PixelPlane.h"
#include "worker/SettingsGroup.h"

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

void LayerCombiner::WriteParameters(SettingsGroupRW& group) const
{
  SettingsGroupRW combiner(group, QStringLiteral("Combiner"));
  combiner.setValue(QStringLiteral("Mode"), ModeToSettingName(mode));
  combiner.setValue(QStringLiteral("OpacityCoeff"), opacityCoeff);
}

void LayerCombiner::ReadParameters(const SettingsGroupRO& group)
{
  const SettingsGroupRO combiner(group, QStringLiteral("Combiner"));
  SetMode(ModeFromSettingName(combiner.value(QStringLiteral("Mode"), QStringLiteral("Normal")).toString()));
  opacityCoeff = float(combiner.value(QStringLiteral("OpacityCoeff"), 1.0).toDouble());
}

bool LayerCombiner::operator==(const LayerCombiner& other) const
{
  return mode == other.mode && opacityCoeff == other.opacityCoeff;
}

void LayerCombiner::SetMode(int id)
{
  if (id == mode)
    return;
  mode = id;
  combinerFunction = ModeFunction(id);
}

void LayerCombiner::SetOpacity(float x)
{
  opacityCoeff = x > 1.0f ? 1.0f : x < 0.0f ? 0.0f : x;
}

void LayerCombiner::Combine(DataStorage::PixelPlane* dst, const RectList* region,
                            const DataStorage::ChannelSet* channels, const DataStorage::PixelPlane* blend,
                            const DataStorage::DataChannel* blendAlpha, const Orbel::Detail::PointT<int>* blendOffset,
                            bool alphaAtBlendOffset, WorkingPlaneCache* planeCache) const
{
  // Without either alpha there is nothing to select the pixel operations
  // by; callers supply an opaque alpha for planes that have none.
  const DataStorage::DataChannel* baseAlpha = dst->channel(DataStorage::ChannelIds::Alpha);
  if (!combinerFunction || !baseAlpha || !blendAlpha)
    return;
  const Orbel::Detail::PointT<int> origin(0, 0);
  CombineInTileRows(combinerFunction, dst, region, channels, blend, opacityCoeff, blendAlpha, blendOffset,
                    alphaAtBlendOffset ? blendOffset : &origin, planeCache);
}

bool LayerCombiner::MakeStep(const DataStorage::PixelPlane* dst, const RectList& region,
                             const DataStorage::ChannelSet& channels, const DataStorage::PixelPlane* blend,
                             const DataStorage::DataChannel* blendAlpha, const Orbel::Detail::PointT<int>& blendOffset,
                             bool alphaAtBlendOffset, CombineStep& step) const
{
  if (!combinerFunction || !dst->channel(DataStorage::ChannelIds::Alpha) || !blendAlpha)
    return false;
  const Orbel::Detail::PointT<int> alphaOffset = alphaAtBlendOffset ? blendOffset : Orbel::Detail::PointT<int>(0, 0);
  step = CombineStep{combinerFunction, region, channels, blend, opacityCoeff, blendAlpha, blendOffset, alphaOffset};
  return true;
}

} // namespace Orbel::Document
