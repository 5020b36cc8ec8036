// The texture grid: cell geometry, the measured upload budget, the upload
// order nearest the focus, scrolls and level changes reusing textures, and
// source updates marking only the cells under them.

#include "GLTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/GPUWidget.h"
#include "gpu/TextureGrid.h"

#include <gtest/gtest.h>

#include <QTest>

#include <deque>
#include <memory>

namespace file_TextureGridTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::Detail::RectT;
using Orbel::GPU::cTextureGrid;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;

namespace {

// The processor clock: each reading takes the next value, the last repeats.
std::deque<long> g_ticks;
long g_last = 0;
long fakeClock()
{
  if (!g_ticks.empty()) {
    g_last = g_ticks.front();
    g_ticks.pop_front();
  }
  return g_last;
}

DAffineTransform translation(double dx, double dy, double s = 1)
{
  DAffineTransform m;
  m.m11 = s;
  m.m22 = s;
  m.m31 = dx;
  m.m32 = dy;
  return m;
}

class TextureGrid : public testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    widget = std::make_unique<GPU::GPUWidget>();
    widget->resize(64, 64);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    ASSERT_TRUE(widget->BeginGPU());
    begun = true;
    cTextureGrid::SetClockForTests(&fakeClock);
    g_ticks.clear();
    g_last = 0;
  }
  void TearDown() override
  {
    grids.clear();
    sources.clear();
    cTextureGrid::SetClockForTests(nullptr);
    if (begun)
      widget->EndGPU();
    widget.reset();
  }

  cTextureGrid& grid(int w, int h, DataStorage::ChannelSet set = Sets::GrayModel)
  {
    sources.push_back(std::make_unique<DataPyramid>(set, Types::UInt8, QSize(w, h)));
    grids.push_back(std::make_unique<cTextureGrid>());
    EXPECT_TRUE(grids.back()->SetSource(sources.back().get(), set, CMM::cProfile::ptr_t()));
    return *grids.back();
  }
  // Updates level 0 at zoom 1 with the clock readings given.
  int32_t update(cTextureGrid& g, RectT<int> tiles, std::initializer_list<long> ticks, int level = 0,
                 double dx = 0, bool uniformTest = false)
  {
    g_ticks.assign(ticks);
    return g.Update(tiles, level, DPoint{1, 1}, translation(dx, 0), 0, 0, uniformTest);
  }
  static int uploaded(const cTextureGrid& g)
  {
    int n = 0;
    for (const auto& node : g.nodes)
      n += node.state & 1;
    return n;
  }
  static const cTextureGrid::sNodeInfo& cell(const cTextureGrid& g, int column, int row)
  {
    return g.nodes[size_t((row - g.tileRect.top) * g.columns + (column - g.tileRect.left))];
  }

  std::unique_ptr<GPU::GPUWidget> widget;
  bool begun = false;
  std::vector<std::unique_ptr<DataPyramid>> sources;
  std::vector<std::unique_ptr<cTextureGrid>> grids;
};

TEST_F(TextureGrid, CellsCoverTheLevelAndTheFirstUpdateMeasuresTheBudget)
{
  cTextureGrid& g = grid(1000, 700);
  EXPECT_EQ(update(g, {0, 0, 8, 6}, {0, 50000}), 0);
  EXPECT_EQ(uploaded(g), 48);
  EXPECT_EQ(g.budget, 31);
  EXPECT_EQ(g.levelRect, RectT<int>(0, 0, 1000, 700));
  const auto& right = cell(g, 7, 0);
  EXPECT_EQ(right.validWidth, 104);
  EXPECT_EQ(right.validHeight, 128);
  EXPECT_EQ(cell(g, 0, 5).validHeight, 60);
  EXPECT_EQ(cell(g, 7, 5).validWidth, 104);
  EXPECT_EQ(cell(g, 7, 5).validHeight, 60);
  EXPECT_EQ(cell(g, 7, 5).viewBox, RectT<int>(896, 640, 1000, 700));
  EXPECT_EQ(cell(g, 7, 5).corners[2].x, 1000.0f);
  EXPECT_TRUE(g.HasGPUResources());

  // Moving the view alone recomputes the quads (rounded) and uploads
  // nothing.
  for (auto& node : g.nodes)
    node.state |= 2;
  g_ticks.clear();
  EXPECT_EQ(g.Update({0, 0, 8, 6}, 0, DPoint{1, 1}, translation(1.4, 0), 0, 0, false), 0);
  EXPECT_EQ(cell(g, 0, 0).corners[0].x, 1.0f);
  EXPECT_EQ(cell(g, 0, 0).state, 1);
  RectList undrawn;
  g.CollectUndrawn(undrawn, RectT<int>(0, 0, 300, 100));
  EXPECT_EQ(undrawn.bounds(), RectT<int>(1, 0, 300, 100));

  // After InvalidateAll the next update uploads every cell, budget or not.
  g.InvalidateAll(0);
  EXPECT_EQ(g.pending, 48);
  EXPECT_EQ(update(g, {0, 0, 8, 6}, {0, 90000}, 0, 1.4), 0);
  EXPECT_EQ(uploaded(g), 48);
  EXPECT_EQ(g.budget, 31);

  g.ReleaseGPU();
  EXPECT_FALSE(g.HasGPUResources());
  EXPECT_EQ(g.pending, 48);
}

TEST_F(TextureGrid, TheBudgetFollowsTheMeasuredRate)
{
  struct Row
  {
    long elapsed;
    int32_t budget;
  };
  for (const Row& row : {Row{20000, 51}, Row{40000, 28}, Row{100000, 31}}) {
    cTextureGrid& g = grid(1280, 1280);
    g.budget = 31;
    EXPECT_EQ(update(g, {0, 0, 10, 10}, {0, row.elapsed}), 69) << row.elapsed;
    EXPECT_EQ(g.budget, row.budget) << row.elapsed;
    EXPECT_EQ(uploaded(g), 31);
    // Nearest the centre cell (5, 5) first.
    EXPECT_EQ(cell(g, 5, 5).state, 1);
    EXPECT_EQ(cell(g, 4, 4).state, 1);
    EXPECT_EQ(cell(g, 0, 0).state, 0);
    EXPECT_EQ(cell(g, 9, 9).state, 0);
  }
}

TEST_F(TextureGrid, AScrollKeepsTheCellsThatStayAndQueuesFromTheSideItMovesTo)
{
  cTextureGrid& g = grid(1280, 1280);
  ASSERT_EQ(update(g, {0, 0, 4, 4}, {0, 0}), 0);
  g.budget = 5;
  const unsigned kept = cell(g, 2, 1).texture->Name();
  ASSERT_NE(kept, 0u);

  EXPECT_EQ(update(g, {2, 0, 6, 4}, {0, 1}), 3);
  EXPECT_EQ(cell(g, 2, 1).texture->Name(), kept);
  EXPECT_EQ(cell(g, 2, 1).state, 1);
  EXPECT_EQ(cell(g, 3, 3).state, 1);
  // Nearest the rightmost column's middle (focus 5, 2) first: rows 1 to 3
  // of column 5, then rows 1 and 2 of column 4.
  for (int r = 1; r < 4; ++r)
    EXPECT_EQ(cell(g, 5, r).state, 1) << r;
  EXPECT_EQ(cell(g, 4, 1).state, 1);
  EXPECT_EQ(cell(g, 4, 2).state, 1);
  EXPECT_EQ(cell(g, 5, 0).state, 0);
  EXPECT_EQ(cell(g, 4, 3).state, 0);
  EXPECT_EQ(uploaded(g), 8 + 5);
  // The cells that came in took the GL names of those that left.
  int named = 0;
  for (const auto& node : g.nodes)
    named += node.texture->HasName() ? 1 : 0;
  EXPECT_EQ(named, 16);

  // A level change re-uploads everything, the textures reused in order.
  const unsigned first = g.nodes[0].texture->Name();
  g.budget = 100;
  EXPECT_EQ(update(g, {0, 0, 3, 3}, {0, 1}, 1), 0);
  EXPECT_EQ(g.nodes[0].texture->Name(), first);
  EXPECT_EQ(uploaded(g), 9);
}

TEST_F(TextureGrid, AnUpdateMarksOnlyTheCellsUnderIt)
{
  cTextureGrid& g = grid(1280, 1280);
  ASSERT_EQ(update(g, {0, 0, 3, 3}, {0, 0}, 2), 0);
  DataPyramid& source = *sources.back();
  source.flushUpdated();
  const uint8_t grey = 90;
  RectList region;
  region.add(RectT<int>(600, 300, 610, 310));
  source.fillRegions(region, &grey, source.level(0).pixelFormat());
  g.InvalidateUpdated(7);
  EXPECT_EQ(g.pending, 1);
  EXPECT_EQ(cell(g, 1, 0).state, 0);
  EXPECT_EQ(uploaded(g), 8);
  // The queue is left alone: the next update uploads the cell at once.
  EXPECT_EQ(update(g, {0, 0, 3, 3}, {0, 0}, 2), 0);
  EXPECT_EQ(uploaded(g), 9);
}

TEST_F(TextureGrid, AnEdgeCellOfOneValueTestsUniform)
{
  cTextureGrid& g = grid(1000, 700, Sets::GrayModel | Sets::Alpha);
  ASSERT_EQ(g.Format(), OGL::LuminanceAlpha8);
  // The cell before it leaves other texels in the upload buffer.
  DataPyramid& source = *sources.back();
  const uint8_t opaque[2] = {200, 255};
  RectList left;
  left.add(RectT<int>(768, 640, 896, 700));
  source.fillRegions(left, opaque, source.level(0).pixelFormat());
  ASSERT_EQ(update(g, {6, 5, 8, 6}, {0, 0}, 0, 0, true), 0);
  EXPECT_EQ(cell(g, 6, 5).texture->uniformCode, 1);
  EXPECT_NE(cell(g, 7, 5).texture->uniformCode, 0);
}

} // namespace

}  // namespace file_TextureGridTest
