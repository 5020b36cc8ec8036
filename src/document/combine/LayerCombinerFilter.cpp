// Blend If: the settings of a layer's two ranges and their application to
// its alpha through the Blend If tile operations.

#include "document/combine/BlendIfOps.h"
#include "document/combine/LayerCombiner.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "worker/SettingsGroup.h"

namespace Orbel::Document {

using namespace DataStorage;

namespace {

using Range = LayerCombinerFilter::BlendIfRange;
using Point = Orbel::Detail::PointT<int>;

enum class Tested
{
  One,
  RGB,
  CMYK
};

template<int T, class Op>
Op makeOp(const Range& r)
{
  if constexpr (T == -1)
    return Op(r.MinBeg, r.MinEnd, r.MaxBeg, r.MaxEnd);
  else if constexpr (T == -2)
    return Op(std::uint16_t(r.MinBeg * 257), std::uint16_t(r.MinEnd * 257), std::uint16_t(r.MaxBeg * 257),
              std::uint16_t(r.MaxEnd * 257));
  else {
    // The float nearest 1/255, so that 255 gives exactly 1.
    constexpr float k = 0.0039215689f;
    return Op(r.MinBeg * k, r.MinEnd * k, r.MaxBeg * k, r.MaxEnd * k);
  }
}

template<int T>
void runPass(Tested tested, const Range& range, DataChannel* mask, const RectList* region, const PixelPlane* plane,
             const ChannelId* ids, const Point& origin)
{
  DataChannelTarget target;
  target.channel = mask;
  target.region = *region;
  const DataChannelSource m{mask, 0, 0};
  const auto source = [&](int i) { return DataChannelSource{plane->channel(ids[i]), origin.x, origin.y}; };
  switch (tested) {
  case Tested::One: {
    auto op = makeOp<T, Detail::DP_BlendIf<T>>(range);
    applyProcessing3(&op, target, m, source(0));
    break;
  }
  case Tested::RGB: {
    auto op = makeOp<T, Detail::DP_BlendIf_RGB<T>>(range);
    applyProcessing5(&op, target, m, source(0), source(1), source(2));
    break;
  }
  case Tested::CMYK: {
    auto op = makeOp<T, Detail::DP_BlendIf_CMYK<T>>(range);
    applyProcessing6(&op, target, m, source(0), source(1), source(2), source(3));
    break;
  }
  }
}

} // namespace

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

void LayerCombinerFilter::WriteParameters(SettingsGroupRW& parent) const
{
  SettingsGroupRW group(parent, QStringLiteral("CombinerFilter"));
  WriteRange(group, QStringLiteral("ThisLayer"), ThisLayer);
  WriteRange(group, QStringLiteral("UnderlyingLayer"), UnderlyingLayer);
}

void LayerCombinerFilter::WriteRange(SettingsGroupRW& parent, const QString& name, const BlendIfRange& range)
{
  SettingsGroupRW group(parent, name);
  group.setValue(QStringLiteral("MinBeg"), int(range.MinBeg));
  group.setValue(QStringLiteral("MinEnd"), int(range.MinEnd));
  group.setValue(QStringLiteral("MaxBeg"), int(range.MaxBeg));
  group.setValue(QStringLiteral("MaxEnd"), int(range.MaxEnd));
}

void LayerCombinerFilter::Apply(DataChannel* mask, const RectList* region, const PixelPlane* layerPlane,
                                const Point& layerOrigin, const PixelPlane* underlyingPlane,
                                const Point& underlyingOrigin) const
{
  Tested tested;
  ChannelId ids[4] = {0, 0, 0, 0};
  int count;
  switch (layerPlane->channels(0x7ffffffe) & ChannelSets::ColorChannels) {
  case ChannelSets::GrayModel:
    tested = Tested::One;
    ids[0] = ChannelIds::Gray;
    count = 1;
    break;
  case ChannelSets::RGBModel:
    tested = Tested::RGB;
    ids[0] = ChannelIds::Red;
    ids[1] = ChannelIds::Green;
    ids[2] = ChannelIds::Blue;
    count = 3;
    break;
  case ChannelSets::CMYKModel:
    tested = Tested::CMYK;
    ids[0] = ChannelIds::Cyan;
    ids[1] = ChannelIds::Magenta;
    ids[2] = ChannelIds::Yellow;
    ids[3] = ChannelIds::Black;
    count = 4;
    break;
  case ChannelSets::LabModel:
    tested = Tested::One;
    ids[0] = ChannelIds::L;
    count = 1;
    break;
  default:
    return;
  }

  const struct
  {
    const Range& range;
    const PixelPlane* plane;
    const Point& origin;
  } passes[2] = {{ThisLayer, layerPlane, layerOrigin}, {UnderlyingLayer, underlyingPlane, underlyingOrigin}};
  for (const auto& pass : passes) {
    if (pass.range.isIdentity())
      continue;
    // A plane without a tested channel would be read through a null
    // channel.
    bool complete = pass.plane != nullptr;
    for (int i = 0; complete && i < count; ++i)
      complete = pass.plane->hasChannel(ids[i]);
    if (!complete)
      continue;
    switch (mask->type()) {
    case -1:
      runPass<-1>(tested, pass.range, mask, region, pass.plane, ids, pass.origin);
      break;
    case -2:
      runPass<-2>(tested, pass.range, mask, region, pass.plane, ids, pass.origin);
      break;
    case -3:
      runPass<-3>(tested, pass.range, mask, region, pass.plane, ids, pass.origin);
      break;
    default:
      break;
    }
  }
}

} // namespace Orbel::Document
