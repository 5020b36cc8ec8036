#pragma once
// Layers, masks and blend settings for the compositor's node tests.

#include "document/combine/CombinerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "document/combine/LayerCombiner.h"
#include "document/layers/RasterLayer.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cBaseNodeSG.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <QSize>

#include <cstdint>
#include <initializer_list>
#include <random>

namespace SceneGraphTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::DataStorage;
using namespace Orbel::Document::Detail;
using CombinerTest::element;
using CombinerTest::fillRandom;
using CombinerTest::setElement;
using Rect = Orbel::Detail::RectT<int>;

using Point = Orbel::Detail::PointT<int>;

constexpr ChannelSet kRGBA = ChannelSets::RGBA;
const QSize kSize(128, 128);
const Rect kWhole(0, 0, 128, 128);
const PixelFormat kFormat(kRGBA, ElementTypes::UInt8);

inline RectList listOf(std::initializer_list<Rect> rects)
{
  RectList list;
  for (const Rect& r : rects)
    list.add(r);
  return list;
}

// A raster layer whose alpha is non-zero only inside `content` (plane
// pixels) and random elsewhere in colour.
inline RasterLayer::ptr_t makeLayer(QSize planeSize, Rect content, unsigned seed)
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(2);
  layer->SetChannelMask(kRGBA);
  layer->SetCombiner(make_ptr<LayerCombiner>());
  auto plane = make_ptr<PixelPlane>(kRGBA, ElementTypes::UInt8, planeSize);
  std::mt19937 rng(seed);
  fillRandom(*plane, rng);
  DataChannel* alpha = plane->writableChannel(ChannelIds::Alpha);
  for (int y = 0; y < planeSize.height(); ++y)
    for (int x = 0; x < planeSize.width(); ++x)
      if (!content.contains(x, y))
        setElement(alpha, x, y, 0);
      else if (element(alpha, x, y) == 0)
        setElement(alpha, x, y, 200);
  layer->SetPlane(plane);
  layer->MarkContentChanged();
  return layer;
}

inline DataChannel::ptr_t makeMask(QSize size, Rect nonZero, unsigned seed)
{
  DataChannel::ptr_t mask(new DataChannel(size, ElementTypes::UInt8));
  std::mt19937 rng(seed);
  for (int y = nonZero.top; y < nonZero.bottom; ++y)
    for (int x = nonZero.left; x < nonZero.right; ++x)
      setElement(mask.get(), x, y, 1 + rng() % 255);
  return mask;
}

inline LayerCombiner::ptr_t combinerWith(int mode, float opacity)
{
  auto c = make_ptr<LayerCombiner>();
  c->SetMode(mode);
  c->SetOpacity(opacity);
  return c;
}

inline LayerCombinerFilter::ptr_t filterWith(std::uint8_t minEnd)
{
  auto f = make_ptr<LayerCombinerFilter>();
  f->ThisLayer.MinEnd = minEnd;
  return f;
}

inline void bind(cBaseNodeSG& node, const Layer::ptr_t& layer)
{
  node.layerId = layer->Id();
  node.currentLayer = WeakPtr<Layer>(layer.get());
  node.renderedLayer = node.currentLayer;
}

inline Rect placedBounds(const RasterLayer& layer, const Rect& content)
{
  const QPoint at = layer.Position();
  return Rect(content.left + at.x(), content.top + at.y(), content.right + at.x(), content.bottom + at.y())
      .intersected(kWhole);
}

// The layer composited onto dst by its own combiner (or the one given)
// over its content, as a
// layer node does it without mask and Blend If.
inline void compositeByHand(PixelPlane& dst, const RasterLayer& layer, const Rect& content,
                     LayerCombiner::ptr_t combiner = LayerCombiner::ptr_t())
{
  PixelPlane placed(kRGBA, ElementTypes::UInt8, kSize);
  const QPoint at = layer.Position();
  placed.copyFrom(layer.Plane(), kRGBA, Rect(0, 0, layer.Plane().width(), layer.Plane().height()),
                  Point(at.x(), at.y()));
  RectList region = listOf({kWhole});
  region.clip(placedBounds(layer, content));
  const ChannelSet ch = kRGBA;
  const Point origin(0, 0);
  WorkingPlaneCache store;
  (combiner ? combiner : layer.Combiner())->Combine(&dst, &region, &ch, &placed, placed.channel(ChannelIds::Alpha), &origin, false, &store);
}

} // namespace SceneGraphTest
