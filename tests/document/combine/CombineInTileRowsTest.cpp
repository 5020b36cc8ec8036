// Compositing on the jobs pool: every mode's function cut into rows of tiles
// against the same function over the whole region, and the scene graph's
// composite of a layer stack (several modes, a mask, Blend If, a group) on
// the pool against the one-thread composite, bit for bit.

#include "CombinerTestSupport.h"
#include "document/snapshot/LayerTestSupport.h"
#include "document/scenegraph/SceneGraphTestSupport.h"
#include "document/core/DocumentTestSupport.h"

#include "datastorage/TileWorkers.h"
#include "document/snapshot/DocumentData.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cSceneGraph.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace file_CombineInTileRowsTest {

namespace {

using namespace SceneGraphTest;
using CombinerTest::expectSamePlanes;
using CombinerTest::regionOf;

// Holds the process-wide thread count of the tile paths for one scope.
class TileWorkersScope
{
public:
  explicit TileWorkersScope(unsigned count) { setTileWorkers(count); }
  ~TileWorkersScope() { setTileWorkers(0); }
};

const int kModes[] = {2,  3,  10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30, 31,
                      32, 33, 34, 35, 36, 40, 41, 42, 43, 51, 52, 53, 54};

// The function of the mode under test, counting its calls: the rows must
// really be composited apart for the comparison to mean anything.
CombinerFunction g_mode = nullptr;
std::atomic<int> g_calls{0};

void countedMode(HALVANE_COMBINER_PARAMS)
{
  g_calls.fetch_add(1);
  g_mode(dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset, blendAlphaOffset,
         planeCache);
}

struct PlaneRow
{
  const char* name;
  ChannelSet colours;
  ElementType type;
};

void PrintTo(const PlaneRow& row, std::ostream* os)
{
  *os << row.name;
}

// Random elements with whole tiles of one value, so that the drivers'
// uniform short cuts are taken in some tiles and not in others.
PixelPlane::ptr_t randomPlane(ChannelSet set, ElementType type, QSize size, unsigned seed)
{
  PixelPlane::ptr_t p = new PixelPlane(set, type, size);
  std::mt19937 rng(seed);
  CombinerTest::fillRandom(*p, rng);
  const unsigned char value[4] = {0x60, 0x3f, 0x20, 0x3f};
  for (ChannelId id = set.first(); id >= 0; id = set.next(id))
    p->writableChannel(id)->fill(Rect(64, 64, 192, 128), value);
  return p;
}

class RowsOfTiles : public testing::TestWithParam<PlaneRow>
{
};

TEST_P(RowsOfTiles, EveryModeEqualsOneCallOverTheWholeRegion)
{
  const PlaneRow row = GetParam();
  const ChannelSet set = row.colours | ChannelSets::Alpha;
  const PixelPlane::ptr_t base = randomPlane(set, row.type, QSize(200, 230), 7);
  const PixelPlane::ptr_t blend = randomPlane(set, row.type, QSize(250, 260), 8);
  // Rows cut through the members; the last one reaches past the plane.
  const RectList region = regionOf({Rect(5, 3, 190, 70), Rect(20, 70, 120, 171), Rect(150, 100, 230, 240)});
  const Point offsets[] = {Point(0, 0), Point(-37, -21)};
  TileWorkersScope pool(0);

  for (const int mode : kModes)
    for (const Point& offset : offsets) {
      const std::string what = std::string(row.name) + ", mode " + std::to_string(mode) + ", blend at (" +
                               std::to_string(offset.x) + ", " + std::to_string(offset.y) + ")";
      g_mode = LayerCombiner::ModeFunction(mode);
      PixelPlane whole(*base);
      WorkingPlaneCache cache;
      CombinerTest::combine(g_mode, whole, region, set, *blend, 0.7f, offset, offset, &cache);

      PixelPlane rows(*base);
      g_calls.store(0);
      CombineInTileRows(&countedMode, &rows, &region, &set, blend.get(), 0.7f, blend->channel(ChannelIds::Alpha),
                        &offset, &offset, &cache);
      // One call per tile row the region meets inside the plane.
      EXPECT_EQ(g_calls.load(), 4) << what;
      expectSamePlanes(rows, whole, what.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(
  Planes, RowsOfTiles,
  testing::Values(PlaneRow{"RGB8", ChannelSets::RGBModel, ElementTypes::UInt8},
                  PlaneRow{"RGB16", ChannelSets::RGBModel, ElementTypes::UInt16},
                  PlaneRow{"RGBFloat", ChannelSets::RGBModel, ElementTypes::Float32},
                  PlaneRow{"CMYK8", ChannelSets::CMYKModel, ElementTypes::UInt8},
                  PlaneRow{"Lab16", ChannelSets::LabModel, ElementTypes::UInt16},
                  PlaneRow{"GrayFloat", ChannelSets::GrayModel, ElementTypes::Float32}),
  [](const testing::TestParamInfo<PlaneRow>& info) { return std::string(info.param.name); });

TEST(RowsOfTiles, OneRowOrOneThreadIsOneCall)
{
  const PixelPlane::ptr_t base = randomPlane(kRGBA, ElementTypes::UInt8, QSize(200, 200), 9);
  const PixelPlane::ptr_t blend = randomPlane(kRGBA, ElementTypes::UInt8, QSize(200, 200), 10);
  const Point origin(0, 0);
  g_mode = LayerCombiner::ModeFunction(11);
  const RectList within = regionOf({Rect(0, 64, 200, 128)});
  const RectList across = regionOf({Rect(0, 0, 200, 200)});
  struct Case
  {
    const char* name;
    unsigned workers;
    const RectList* region;
  } cases[] = {{"one row", 0, &within}, {"one thread", 1, &across}};
  for (const Case& c : cases) {
    TileWorkersScope scope(c.workers);
    PixelPlane dst(*base);
    g_calls.store(0);
    CombineInTileRows(&countedMode, &dst, c.region, &kRGBA, blend.get(), 1.0f, blend->channel(ChannelIds::Alpha),
                      &origin, &origin, nullptr);
    EXPECT_EQ(g_calls.load(), 1) << c.name;
  }
}

// Steps composited together row by row: each step's function counted
// apart, so that the rows are seen to be cut.
constexpr int kStepCount = 6;
CombinerFunction g_stepModes[kStepCount];
std::atomic<int> g_stepCalls[kStepCount];

template<int K>
void countedStep(HALVANE_COMBINER_PARAMS)
{
  g_stepCalls[K].fetch_add(1);
  g_stepModes[K](dst, region, channels, base, baseAlpha, blend, opacity, blendAlpha, blendOffset, blendAlphaOffset,
                 planeCache);
}

const CombinerFunction kCountedSteps[kStepCount] = {&countedStep<0>, &countedStep<1>, &countedStep<2>,
                                                    &countedStep<3>, &countedStep<4>, &countedStep<5>};

class StepsInRows : public testing::TestWithParam<PlaneRow>
{
};

TEST_P(StepsInRows, EqualEachStepInTurnOverItsWholeRegion)
{
  const PlaneRow row = GetParam();
  const ChannelSet extra(0x4000);
  const ChannelSet set = row.colours | ChannelSets::Alpha | extra;
  const PixelPlane::ptr_t base = randomPlane(set, row.type, QSize(210, 300), 20);
  const ChannelSet blendSet = row.colours | ChannelSets::Alpha;
  PixelPlane::ptr_t blends[kStepCount];
  for (int k = 0; k < kStepCount; ++k)
    blends[k] = randomPlane(blendSet, row.type, QSize(180 + 20 * k, 260), 21 + unsigned(k));
  const ChannelSet colours = row.colours;

  struct Step
  {
    int mode;
    float opacity;
    RectList region;
    Point offset;
    ChannelSet channels;
  };
  // Regions and offsets cut tiles; the colour-only step reads the alpha that
  // the step below writes, and the steps above write it again.
  const Step steps[kStepCount] = {
    {2, 0.7f, regionOf({Rect(0, 0, 210, 300)}), Point(0, 0), set},
    {11, 1.0f, regionOf({Rect(5, 3, 190, 70), Rect(20, 70, 120, 171)}), Point(-37, -21), colours},
    {30, 0.8f, regionOf({Rect(10, 60, 200, 250)}), Point(13, 9), set},
    {12, 0.6f, regionOf({Rect(0, 100, 210, 200)}), Point(0, 0), set},
    {21, 1.0f, regionOf({Rect(40, 130, 170, 300)}), Point(-5, 70), set},
    {51, 0.9f, regionOf({Rect(0, 0, 210, 150)}), Point(3, -64), set},
  };

  PixelPlane turns(*base);
  for (int k = 0; k < kStepCount; ++k) {
    const Step& s = steps[k];
    CombinerTest::combine(LayerCombiner::ModeFunction(s.mode), turns, s.region, s.channels, *blends[k], s.opacity,
                          s.offset, s.offset);
  }

  PixelPlane together(*base);
  const PixelPlane earlier(together); // shares every channel: must keep them
  std::vector<CombineStep> list;
  for (int k = 0; k < kStepCount; ++k) {
    const Step& s = steps[k];
    g_stepModes[k] = LayerCombiner::ModeFunction(s.mode);
    g_stepCalls[k].store(0);
    const PixelPlane* blend = blends[k].get();
    list.push_back(CombineStep{kCountedSteps[k], s.region, s.channels, blend, s.opacity,
                               blend->channel(ChannelIds::Alpha), s.offset, s.offset});
  }
  {
    TileWorkersScope pool(4);
    WorkingPlaneCache cache;
    CombineStepsInTileRows(&together, list, &cache);
  }
  expectSamePlanes(together, turns, row.name);
  expectSamePlanes(earlier, *base, "a plane sharing the channels before");
  const int rowCalls[kStepCount] = {5, 3, 4, 3, 3, 3};
  for (int k = 0; k < kStepCount; ++k)
    EXPECT_EQ(g_stepCalls[k].load(), rowCalls[k]) << row.name << ", step " << k;
}

INSTANTIATE_TEST_SUITE_P(
  Planes, StepsInRows,
  testing::Values(PlaneRow{"RGB8", ChannelSets::RGBModel, ElementTypes::UInt8},
                  PlaneRow{"CMYK16", ChannelSets::CMYKModel, ElementTypes::UInt16},
                  PlaneRow{"RGBFloat", ChannelSets::RGBModel, ElementTypes::Float32}),
  [](const testing::TestParamInfo<PlaneRow>& info) { return std::string(info.param.name); });

// The composite of a layer stack by the scene graph, on one thread and on
// the pool.
class PoolComposite : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  static constexpr int kWidth = 460;
  static constexpr int kHeight = 330;

  static RasterLayer::ptr_t layerOf(int id, QSize size, QPoint at, int mode, float opacity, unsigned seed)
  {
    RasterLayer::ptr_t layer = makeLayer(size, Rect(3, 2, size.width() - 5, size.height() - 1), seed);
    layer->SetId(id);
    layer->SetPosition(at.x(), at.y());
    layer->SetCombiner(combinerWith(mode, opacity));
    return layer;
  }

  void SetUp() override
  {
    const QSize full(kWidth, kHeight);
    // The bottom layer is opaque everywhere.
    RasterLayer::ptr_t bottom = layerOf(1, full, QPoint(0, 0), 2, 1.0f, 40);
    const unsigned char opaque = 255;
    PixelPlane::ptr_t filled = new PixelPlane(bottom->Plane());
    filled->writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, kWidth, kHeight), &opaque);
    bottom->SetPlane(filled);
    masked = layerOf(8, QSize(300, 200), QPoint(30, 70), 11, 1.0f, 47);
    masked->SetMask(makeMask(QSize(300, 200), Rect(10, 20, 280, 190), 48));
    masked->SetChannelMask(kRGBA | ChannelSet(0x4000));
    RasterLayer::ptr_t filtered = layerOf(6, QSize(280, 250), QPoint(37, 21), 2, 0.9f, 45);
    filtered->SetCombinerFilter(filterWith(60));

    LayerGroup::ptr_t inner = DocumentTest::group(10, {layerOf(9, QSize(200, 300), QPoint(200, 10), 21, 1.0f, 49), masked});
    inner->SetChannelMask(kRGBA);
    inner->SetCombiner(combinerWith(33, 0.9f));

    // Topmost first.
    root = DocumentTest::group(0, {inner, layerOf(7, QSize(180, 320), QPoint(250, 3), 3, 0.6f, 46), filtered,
                                   layerOf(5, full, QPoint(0, 0), 51, 1.0f, 44),
                                   layerOf(4, full, QPoint(0, 0), 30, 0.8f, 43),
                                   layerOf(3, QSize(400, 300), QPoint(13, 9), 21, 1.0f, 42),
                                   layerOf(2, full, QPoint(0, 0), 11, 1.0f, 41),
                                   layerOf(11, full, QPoint(0, 0), 2, 0.7f, 50), bottom});
    doc = make_ptr<DocumentData>();
    doc->SetSize(kWidth, kHeight);
    doc->SetChannelSet(kRGBA);
    doc->RootSlot() = root;
  }

  void validate(cSceneGraph& graph, unsigned workers)
  {
    TileWorkersScope scope(workers);
    graph.Validate(2);
    ASSERT_EQ(graph.state, 4);
  }

  LayerGroup::ptr_t root;
  RasterLayer::ptr_t masked;
  DocumentData::ptr_t doc;
  cSceneGraph oneThread{int(QThread::NormalPriority), false};
  cSceneGraph pool{int(QThread::NormalPriority), false};
};

TEST_F(PoolComposite, EqualsTheOneThreadCompositeBitForBit)
{
  oneThread.SetDocument(doc, 0, {}, 1);
  pool.SetDocument(doc, 0, {}, 1);
  validate(oneThread, 1);
  validate(pool, 0);
  expectSamePlanes(pool.cache.level(0).plane, oneThread.cache.level(0).plane, "whole document");

  // New pixels in part of one layer of the group, on rows that cut tiles:
  // both graphs recomposite that region only.
  std::mt19937 rng(51);
  PixelPlane::ptr_t edited = new PixelPlane(masked->Plane());
  DataChannel* red = edited->writableChannel(ChannelIds::Red);
  for (int y = 30; y < 170; ++y)
    for (int x = 5; x < 290; x += 3)
      CombinerTest::setElement(red, x, y, double(rng() % 256));
  masked->SetPlane(edited);
  const RectList changed = listOf({Rect(5, 30, 290, 100), Rect(5, 100, 150, 170)});
  for (cSceneGraph* graph : {&oneThread, &pool})
    graph->InvalidateLayerRegion(masked->Id(), int(kRGBA), changed);
  validate(oneThread, 1);
  validate(pool, 0);
  expectSamePlanes(pool.cache.level(0).plane, oneThread.cache.level(0).plane, "after a change in part of a layer");
}

} // namespace

}  // namespace file_CombineInTileRowsTest
