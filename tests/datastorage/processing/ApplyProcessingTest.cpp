// The apply drivers: geometry of the pieces for one to five inputs, what each
// classify answer does to the destination, fill outside, progress, cancel and
// the fatal type checks.

#include "ProcessingTestSupport.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <QMutexLocker>

#include <atomic>
#include <climits>
#include <memory>
#include <thread>
#include <sstream>

namespace file_ApplyProcessingTest {

using namespace ProcessingTest;

namespace {

std::string blocks(const std::vector<Call>& calls, int tileNumber = -1)
{
  std::ostringstream s;
  for (const Call& c : calls)
    if (c.kind == 'p' && (tileNumber < 0 || c.tileNumber == tileNumber))
      s << "{" << c.block.width << ", " << c.block.rows << "} ";
  return s.str();
}

std::string blocks(std::initializer_list<TileBlock> list)
{
  std::ostringstream s;
  for (const TileBlock& b : list)
    s << "{" << b.width << ", " << b.rows << "} ";
  return s.str();
}

std::vector<std::uint32_t> snapshot(const DataChannel& c)
{
  std::vector<std::uint32_t> v;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      v.push_back(rawAt(c, x, y));
  return v;
}

std::vector<DataChannel::Tile*> tiles(const DataChannel& c)
{
  std::vector<DataChannel::Tile*> v;
  for (int n = 0; n < c.tileCount(); ++n)
    v.push_back(tileOf(c, n));
  return v;
}

// The 8-bit fill value in the destination's type, written from the
// conversion rules (16-bit v x 257; float v times the float nearest 1/255).
std::uint32_t fillRaw(ElementType type, std::uint8_t v)
{
  std::uint32_t raw = 0;
  if (type == ElementTypes::UInt8)
    raw = v;
  else if (type == ElementTypes::UInt16)
    raw = v * 257u;
  else {
    const float f = float(v) * (1.0f / 255.0f);
    std::memcpy(&raw, &f, 4);
  }
  return raw;
}

std::uint32_t expectedRaw(ElementType type, int r16)
{
  std::uint32_t raw = 0;
  from16(type, &raw, r16);
  return raw;
}

// Random channels at random origins, a random region of up to three
// rectangles, some uniform input tiles: every destination element must be
// the formula of the inputs at its place inside region and inputs, the fill
// value in the rest of the region (when asked and the region meets the
// inputs), and untouched everywhere else.
template<class Op>
void checkRandomGeometry(std::uint32_t seed, bool fill)
{
  constexpr int N = Op::N;
  std::mt19937 rng(seed);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Op op;
  DataChannel dst(QSize(uniform(60, 200), uniform(60, 150)), op.argType(0));
  fillRandom(dst, seed);
  std::vector<std::unique_ptr<DataChannel>> inputs;
  std::vector<DataChannelSource> sources;
  for (int k = 0; k < N; ++k) {
    inputs.emplace_back(new DataChannel(QSize(uniform(40, 260), uniform(40, 200)), op.argType(k + 1)));
    DataChannel& in = *inputs.back();
    fillRandom(in, seed * 31 + std::uint32_t(k));
    for (int n = 0; n < in.tileCount(); ++n)
      if (uniform(0, 2) == 0) {
        std::uint32_t v = 0;
        from16(in.type(), &v, uniform(0, 65535));
        in.setTileUniform(n, &v);
      }
    // Origins: some aligned, most not.
    const bool aligned = uniform(0, 3) == 0;
    sources.push_back({&in, aligned ? 64 * uniform(-2, 1) : uniform(-100, 150),
                       aligned ? 64 * uniform(-2, 1) : uniform(-100, 120)});
  }
  DataChannelTarget t;
  t.channel = &dst;
  const int rectCount = uniform(1, 3);
  for (int i = 0; i < rectCount; ++i) {
    const int l = uniform(-30, 240), tp = uniform(-30, 180);
    t.region.add(Rect(l, tp, l + uniform(1, 150), tp + uniform(1, 120)));
  }
  t.fillOutside = fill;
  t.fillValue = std::uint8_t(uniform(0, 255));

  const std::vector<std::uint32_t> before = snapshot(dst);
  applyN(&op, t, sources);

  Rect k = t.region.bounds().intersected(Rect(0, 0, dst.width(), dst.height()));
  for (const DataChannelSource& s : sources)
    k = k.intersected(Rect(s.x, s.y, s.x + s.channel->width(), s.y + s.channel->height()));
  bool meets = false;
  for (const Rect& r : t.region.rects)
    meets |= !r.intersected(k).isEmpty();

  std::size_t i = 0;
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x, ++i) {
      bool inRegion = false;
      for (const Rect& r : t.region.rects)
        inRegion |= r.contains(x, y);
      std::uint32_t expected = before[i];
      if (inRegion && k.contains(x, y)) {
        std::vector<int> in16;
        for (const DataChannelSource& s : sources)
          in16.push_back(at16(*s.channel, x - s.x, y - s.y));
        expected = expectedRaw(dst.type(), formula(in16));
      } else if (inRegion && fill && meets) {
        expected = fillRaw(dst.type(), t.fillValue);
      }
      ASSERT_EQ(rawAt(dst, x, y), expected) << "seed " << seed << " at " << x << ", " << y;
    }
  }
  for (const Call& c : op.calls) {
    if (c.kind != 'p')
      continue;
    const bool tileShaped = c.block.width >= 1 && c.block.width <= 64 && c.block.rows >= 1 && c.block.rows <= 64;
    const bool rowShaped = c.block.rows == 1 && c.block.width % 64 == 0 && c.block.width <= 4096;
    EXPECT_TRUE(tileShaped || rowShaped) << c.block.width << " x " << c.block.rows;
  }
}

} // namespace

TEST(ApplyProcessing, OneToFiveInputsAtArbitraryOriginsMatchTheModel)
{
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    const bool fill = seed % 2 == 0;
    checkRandomGeometry<TestOp<-1, -1>>(seed, fill);
    checkRandomGeometry<TestOp<-3, -2>>(seed + 100, fill);
    checkRandomGeometry<TestOp<-1, -1, -1>>(seed + 200, fill);
    checkRandomGeometry<TestOp<-2, -1, -3>>(seed + 300, fill);
    checkRandomGeometry<TestOp<-3, -2, -1, -1>>(seed + 400, fill);
    checkRandomGeometry<TestOp<-1, -1, -2, -3, -1>>(seed + 500, fill);
    checkRandomGeometry<TestOp<-2, -3, -1, -2, -1, -3>>(seed + 600, fill);
    if (HasFatalFailure())
      return;
  }
}

// An operation that writes whole blocks gets each whole shared destination
// tile replaced without a copy of its elements; partial pieces (region
// edges, channel edges, unaligned inputs) keep the rest of their tile, and
// the tiles' other holder sees nothing change.
TEST(ApplyProcessing, WholeBlockOperationsCopyOnlyPartiallyWrittenTiles)
{
  struct Case
  {
    const char* name;
    Rect region;
    int ax, ay; // the first input's origin (the second's is 0, 0)
  };
  const Case cases[] = {
      {"whole channel, aligned", {0, 0, 200, 150}, 0, 0},
      {"inner rectangle", {10, 20, 190, 140}, 0, 0},
      {"aligned tiles only", {64, 0, 192, 128}, 0, 0},
      {"unaligned input", {0, 0, 200, 150}, 7, -3},
      {"aligned input elsewhere", {0, 0, 200, 150}, 64, -64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataChannel dst(QSize(200, 150), -2), a(QSize(300, 300), -1), b(QSize(200, 150), -3);
    fillRandom(dst, 21);
    fillRandom(a, 22);
    fillRandom(b, 23);
    const DataChannel copy(dst);
    const std::vector<std::uint32_t> before = snapshot(dst);
    TestOp<-2, -1, -3> op;
    op.wholeBlocks = true;
    applyProcessing3(&op, target(&dst, {c.region}), {&a, c.ax, c.ay}, {&b, 0, 0});
    ASSERT_FALSE(op.processCalls().empty());
    EXPECT_EQ(snapshot(copy), before) << "a shared tile was written";
    std::size_t i = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x, ++i) {
        const bool inside = c.region.contains(x, y) && Rect(c.ax, c.ay, c.ax + 300, c.ay + 300).contains(x, y);
        const std::uint32_t expected =
            inside ? expectedRaw(-2, formula({at16(a, x - c.ax, y - c.ay), at16(b, x, y)})) : before[i];
        ASSERT_EQ(rawAt(dst, x, y), expected) << x << ", " << y;
      }
  }
  // Whole tiles become new objects; the copy keeps the pool's zero tiles.
  DataChannel dst(QSize(128, 64), -1), a(QSize(128, 64), -1);
  fillRandom(a, 24);
  const DataChannel copy(dst);
  TestOp<-1, -1> op;
  op.wholeBlocks = true;
  applyProcessing2(&op, target(&dst, {{0, 0, 128, 64}}), {&a, 0, 0});
  for (int n = 0; n < 2; ++n) {
    EXPECT_NE(tileOf(dst, n), tileOf(copy, n));
    EXPECT_TRUE(copy.isTileUniform(n));
  }
}

TEST(ApplyProcessing, FourPiecesPerTileInRowsFromTheTop)
{
  DataChannel dst(QSize(256, 256), -1);
  DataChannel a(QSize(256, 256), -1), b(QSize(256, 256), -1);
  fillRandom(a, 3);
  fillRandom(b, 4);
  TestOp<-1, -1, -1> op;
  applyProcessing3(&op, target(&dst, {{0, 0, 256, 256}}), {&a, 0, 0}, {&b, 10, 20});
  EXPECT_EQ(blocks(op.calls, 5), blocks({{10, 20}, {54, 20}, {10, 44}, {54, 44}}));
  // The first tile column and row start at column 10 and row 20.
  EXPECT_EQ(blocks(op.calls, 0), blocks({{54, 44}}));
  EXPECT_EQ(blocks(op.calls, 1), blocks({{10, 44}, {54, 44}}));
  EXPECT_EQ(blocks(op.calls, 4), blocks({{54, 20}, {54, 44}}));
  EXPECT_EQ(op.classifyCount(), 0) << "no uniform input, not trivial";
}

TEST(ApplyProcessing, TwoUnalignedInputsCutNinePieces)
{
  DataChannel dst(QSize(256, 256), -2);
  DataChannel a(QSize(300, 300), -1), b(QSize(300, 300), -3);
  fillRandom(a, 5);
  fillRandom(b, 6);
  TestOp<-2, -1, -3> op;
  applyProcessing3(&op, target(&dst, {{64, 64, 128, 128}}), {&a, 10, 20}, {&b, -30, -40});
  EXPECT_EQ(blocks(op.calls), blocks({{10, 20}, {24, 20}, {30, 20}, {10, 4}, {24, 4}, {30, 4}, {10, 40}, {24, 40},
                                       {30, 40}}));
  for (const Call& c : op.calls)
    EXPECT_EQ(c.tileNumber, 5);
}

TEST(ApplyProcessing, WholeTileRowsComeAsOneRow)
{
  DataChannel dst(QSize(128, 128), -1), a(QSize(128, 128), -1);
  fillRandom(a, 7);
  TestOp<-1, -1> wide;
  applyProcessing2(&wide, target(&dst, {{0, 0, 64, 10}}), {&a, 0, 0});
  EXPECT_EQ(blocks(wide.calls), blocks({{640, 1}}));
  TestOp<-1, -1> narrow;
  applyProcessing2(&narrow, target(&dst, {{0, 0, 63, 10}}), {&a, 0, 0});
  EXPECT_EQ(blocks(narrow.calls), blocks({{63, 10}}));
  TestOp<-1, -1> whole;
  applyProcessing2(&whole, target(&dst, {{64, 64, 128, 128}}), {&a, 0, 0});
  EXPECT_EQ(blocks(whole.calls), blocks({{4096, 1}}));
  EXPECT_EQ(whole.processCalls().at(0).tileNumber, 3);
}

TEST(ApplyProcessing, UniformResultMakesPoolTilesOnFullPieces)
{
  DataChannel dst(QSize(128, 64), -1), a(QSize(128, 64), -1), b(QSize(128, 64), -1);
  const std::uint8_t ten = 10, twenty = 20;
  a.fill(Rect(0, 0, 128, 64), &ten);
  b.fill(Rect(0, 0, 128, 64), &twenty);
  const std::uint8_t result = std::uint8_t(formula({10 * 257, 20 * 257}) >> 8);
  TestOp<-1, -1, -1> op;
  applyProcessing3(&op, target(&dst, {{0, 0, 128, 64}}), {&a, 0, 0}, {&b, 0, 0});
  ASSERT_EQ(op.processCalls().size(), 2u);
  for (const Call& c : op.processCalls()) {
    EXPECT_EQ(blocks({c.block}), blocks({{1, 1}}));
    for (DataChannel::Tile* t : tiles(dst))
      EXPECT_FALSE(c.dst >= t->data() && c.dst < t->data() + 4096) << "a scratch value, not a tile";
  }
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(tileOf(dst, n), poolTile(1, &result)) << n;

  // A partial piece is filled in place.
  DataChannel part(QSize(128, 64), -1);
  TestOp<-1, -1, -1> again;
  applyProcessing3(&again, target(&part, {{5, 5, 20, 20}}), {&a, 0, 0}, {&b, 0, 0});
  EXPECT_EQ(again.processCalls().size(), 1u);
  EXPECT_FALSE(part.isTileUniform(0));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(rawAt(part, x, y), (x >= 5 && x < 20 && y >= 5 && y < 20) ? result : 0u);
}

TEST(ApplyProcessing, CopyCodeSharesConvertsOrFills)
{
  DataChannel a(QSize(128, 128), -1), b(QSize(128, 128), -1);
  fillRandom(a, 8);
  const std::uint8_t seven = 7;
  b.fill(Rect(0, 0, 128, 128), &seven);

  // Same type, full tiles: the destination takes A's tile objects.
  DataChannel same(QSize(128, 128), -1);
  TestOp<-1, -1, -1> share;
  share.trivial = true;
  share.answer = [](const void* const*) { return 1; };
  applyProcessing3(&share, target(&same, {{0, 0, 128, 128}}), {&a, 0, 0}, {&b, 0, 0});
  EXPECT_TRUE(share.processCalls().empty());
  EXPECT_EQ(share.classifyCount(), 4);
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(tileOf(same, n), tileOf(a, n)) << n;

  // Another type: converted element by element (v x 257).
  DataChannel wide(QSize(128, 128), -2);
  TestOp<-2, -1, -1> convert;
  convert.trivial = true;
  convert.answer = [](const void* const*) { return 1; };
  applyProcessing3(&convert, target(&wide, {{0, 0, 128, 128}}), {&a, 0, 0}, {&b, 0, 0});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(rawAt(wide, x, y), rawAt(a, x, y) * 257u);

  // A partial piece of the same type is copied, the rest left alone.
  DataChannel piece(QSize(128, 128), -1);
  TestOp<-1, -1, -1> copy;
  copy.trivial = true;
  copy.answer = [](const void* const*) { return 1; };
  // A piece of whole rows is still only a part of its tile.
  applyProcessing3(&copy, target(&piece, {{3, 3, 50, 70}, {64, 10, 128, 30}}), {&a, 0, 0}, {&b, 0, 0});
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(rawAt(piece, x, y),
                Rect(3, 3, 50, 70).contains(x, y) || Rect(64, 10, 128, 30).contains(x, y) ? rawAt(a, x, y) : 0u)
          << x << ", " << y;

  // A uniform input: a full tile becomes the pool tile of its converted value.
  DataChannel flat(QSize(128, 128), -3);
  TestOp<-3, -1, -1> uni;
  uni.answer = [](const void* const* u) { return u[1] ? 2 : 0; };
  applyProcessing3(&uni, target(&flat, {{0, 0, 128, 100}}), {&a, 0, 0}, {&b, 0, 0});
  const float sevenF = 7.0f * (1.0f / 255.0f);
  EXPECT_EQ(tileOf(flat, 0), poolTile(4, &sevenF));
  EXPECT_EQ(tileOf(flat, 1), poolTile(4, &sevenF));
  EXPECT_FALSE(flat.isTileUniform(2)) << "the partial bottom row is filled in place";
  EXPECT_EQ(at<float>(flat, 70, 99), sevenF);
  EXPECT_EQ(at<float>(flat, 70, 100), 0.0f);
  EXPECT_TRUE(uni.processCalls().empty());
}

TEST(ApplyProcessing, DestinationAsInputAnsweredWithItselfIsLeftAlone)
{
  // The destination's tiles are shared with a second channel, and the
  // region cuts partial pieces: a copy of the destination onto itself would
  // give it tiles of its own (or overwrite the twin's).
  DataChannel dst(QSize(128, 128), -1), b(QSize(128, 128), -1);
  fillRandom(dst, 9);
  fillRandom(b, 10);
  const DataChannel twin(dst);
  const std::vector<std::uint32_t> before = snapshot(dst);
  const std::vector<DataChannel::Tile*> beforeTiles = tiles(dst);
  TestOp<-1, -1, -1> op;
  op.trivial = true;
  op.answer = [](const void* const*) { return 1; };
  applyProcessing3(&op, target(&dst, {{0, 0, 64, 64}, {70, 3, 120, 100}, {5, 80, 60, 90}}), {&dst, 0, 0},
                   {&b, 0, 0});
  EXPECT_TRUE(op.processCalls().empty());
  EXPECT_EQ(op.classifyCount(), 4);
  EXPECT_EQ(tiles(dst), beforeTiles) << "no tile copied, shared or replaced";
  EXPECT_EQ(tiles(twin), beforeTiles);
  EXPECT_EQ(snapshot(dst), before);
}

// The destination is also an input placed elsewhere (as layer blending
// passes it): every element must come from the destination as it was before
// the call, whichever pieces were written first.
struct ShiftedRow
{
  const char* name;
  int x, y;   // the destination's origin as an input
  int answer; // classify: 0 compute, 1 copy the destination input
  Rect region;
};

void PrintTo(const ShiftedRow& row, std::ostream* os)
{
  *os << row.name;
}

class DestinationAsShiftedInput : public ::testing::TestWithParam<ShiftedRow>
{};

TEST_P(DestinationAsShiftedInput, ReadsTheDestinationAsItWas)
{
  const ShiftedRow& row = GetParam();
  DataChannel dst(QSize(200, 150), -2), b(QSize(200, 150), -2);
  fillRandom(dst, 21);
  fillRandom(b, 22);
  const std::uint16_t v = 4321;
  dst.setTileUniform(1, &v);
  const DataChannel twin(dst);
  const std::vector<std::uint32_t> before = snapshot(dst);
  TestOp<-2, -2, -2> op;
  op.trivial = true;
  op.answer = [&](const void* const*) { return row.answer; };
  applyProcessing3(&op, target(&dst, {row.region}), {&dst, row.x, row.y}, {&b, 0, 0});

  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      const int sx = x - row.x, sy = y - row.y;
      std::uint32_t expected = before[std::size_t(y) * 200 + std::size_t(x)];
      if (row.region.contains(x, y) && sx >= 0 && sy >= 0 && sx < 200 && sy < 150) {
        const int old16 = int(before[std::size_t(sy) * 200 + std::size_t(sx)]);
        expected = row.answer == 1 ? std::uint32_t(old16) : expectedRaw(-2, formula({old16, at16(b, x, y)}));
      }
      ASSERT_EQ(rawAt(dst, x, y), expected) << x << ", " << y;
    }
  EXPECT_EQ(snapshot(twin), before) << "the second holder of the tiles keeps them";
}

INSTANTIATE_TEST_SUITE_P(
    ApplyProcessing, DestinationAsShiftedInput,
    ::testing::Values(ShiftedRow{"copyOneTileRight", 64, 0, 1, Rect(0, 0, 200, 150)},
                      ShiftedRow{"copyTenRight", 10, 0, 1, Rect(0, 0, 200, 150)},
                      ShiftedRow{"copyUpAndLeft", -10, -70, 1, Rect(0, 0, 200, 150)},
                      ShiftedRow{"copyPartOfTheRegion", 3, 5, 1, Rect(20, 10, 170, 100)},
                      ShiftedRow{"computeOneTileRight", 64, 0, 0, Rect(0, 0, 200, 150)},
                      ShiftedRow{"computeTenRight", 10, 0, 0, Rect(0, 0, 200, 150)},
                      ShiftedRow{"computeDownAndLeft", -7, 64, 0, Rect(0, 0, 200, 150)}),
    [](const ::testing::TestParamInfo<ShiftedRow>& info) { return std::string(info.param.name); });

// Origins near the ends of int: the input's far edge is worked out in 64
// bits (no signed overflow) and the input lies beyond the destination.
TEST(ApplyProcessing, InputsPlacedNearTheEndsOfInt)
{
  DataChannel dst(QSize(100, 100), -1), a(QSize(100, 100), -1);
  fillRandom(dst, 23);
  fillRandom(a, 24);
  const std::vector<std::uint32_t> before = snapshot(dst);
  for (const auto& origin : {std::pair<int, int>(INT_MAX - 10, 0), std::pair<int, int>(0, INT_MAX - 10),
                             std::pair<int, int>(INT_MAX, INT_MAX), std::pair<int, int>(INT_MIN, INT_MIN)}) {
    TestOp<-1, -1> op;
    applyProcessing2(&op, target(&dst, {{0, 0, 100, 100}}, true, 9), {&a, origin.first, origin.second});
    EXPECT_TRUE(op.calls.empty()) << origin.first << ", " << origin.second;
    EXPECT_EQ(snapshot(dst), before);
  }
}

TEST(ApplyProcessing, KeepAndOutOfRangeNegativeCodes)
{
  DataChannel a(QSize(64, 64), -1), b(QSize(64, 64), -1);
  fillRandom(a, 11);
  fillRandom(b, 12);

  DataChannel kept(QSize(64, 64), -1);
  fillRandom(kept, 13);
  const std::vector<std::uint32_t> before = snapshot(kept);
  DataChannel::Tile* tile = tileOf(kept, 0);
  TestOp<-1, -1, -1> keep;
  keep.trivial = true;
  keep.answer = [](const void* const*) { return -2; };
  applyProcessing3(&keep, target(&kept, {{0, 0, 64, 64}}), {&a, 0, 0}, {&b, 0, 0});
  EXPECT_TRUE(keep.processCalls().empty());
  EXPECT_EQ(tileOf(kept, 0), tile);
  EXPECT_EQ(snapshot(kept), before);

  // Below -2 counts as "compute".
  DataChannel computed(QSize(64, 64), -1);
  TestOp<-1, -1, -1> low;
  low.trivial = true;
  low.answer = [](const void* const*) { return -7; };
  applyProcessing3(&low, target(&computed, {{0, 0, 64, 64}}), {&a, 0, 0}, {&b, 0, 0});
  EXPECT_EQ(blocks(low.calls), blocks({{4096, 1}}));
  EXPECT_EQ(at16(computed, 17, 33) >> 8, formula({at16(a, 17, 33), at16(b, 17, 33)}) >> 8);
}

TEST(ApplyProcessing, ClassifyOnlyWithAUniformInputOrWhenTrivial)
{
  DataChannel dst(QSize(128, 64), -1), a(QSize(128, 64), -1), b(QSize(128, 64), -1);
  fillRandom(a, 14);
  fillRandom(b, 15);
  const std::uint8_t v = 3;
  b.setTileUniform(1, &v);

  TestOp<-1, -1, -1> plain;
  applyProcessing3(&plain, target(&dst, {{0, 0, 128, 64}}), {&a, 0, 0}, {&b, 0, 0});
  ASSERT_EQ(plain.calls.size(), 3u);
  EXPECT_EQ(plain.calls[0].kind, 'p') << "tile 0: nothing uniform, no classify";
  EXPECT_EQ(plain.calls[1].kind, 'c');
  EXPECT_EQ(plain.calls[1].uniformMask, 2) << "tile 1: B uniform";
  EXPECT_EQ(plain.calls[2].kind, 'p');

  TestOp<-1, -1, -1> trivial;
  trivial.trivial = true;
  applyProcessing3(&trivial, target(&dst, {{0, 0, 128, 64}}), {&a, 0, 0}, {&b, 0, 0});
  ASSERT_EQ(trivial.calls.size(), 4u);
  EXPECT_EQ(trivial.calls[0].kind, 'c');
  EXPECT_EQ(trivial.calls[0].uniformMask, 0) << "classified with null pointers";
}

TEST(ApplyProcessing, DestinationTileIsNotTakenAsUniformOnceWritten)
{
  // A is the destination itself (uniform zero tiles); B cuts each tile in
  // four. Only the first piece may see A as uniform: after it is written,
  // the rest of the tile is classified without A.
  DataChannel dst(QSize(256, 256), -1), b(QSize(300, 300), -1);
  fillRandom(b, 16);
  TestOp<-1, -1, -1> op;
  applyProcessing3(&op, target(&dst, {{64, 64, 128, 128}}), {&dst, 0, 0}, {&b, 10, 20});
  std::string kinds;
  for (const Call& c : op.calls)
    kinds += c.kind;
  EXPECT_EQ(kinds, "cpppp");
  EXPECT_EQ(op.calls[0].uniformMask, 1);

  // Any other uniform input stays uniform over the pieces of its tile.
  DataChannel out(QSize(256, 256), -1), flat(QSize(256, 256), -1);
  TestOp<-1, -1, -1> other;
  applyProcessing3(&other, target(&out, {{64, 64, 128, 128}}), {&flat, 0, 0}, {&b, 10, 20});
  kinds.clear();
  for (const Call& c : other.calls)
    kinds += c.kind;
  EXPECT_EQ(kinds, "cpcpcpcp");
}

TEST(ApplyProcessing, FillOutsideStripes)
{
  struct Row
  {
    const char* name;
    ElementType type;
    bool fill;
  };
  const Row rows[] = {{"16-bit with fill", -2, true}, {"16-bit without fill", -2, false}, {"float with fill", -3, true}};
  for (const Row& row : rows) {
    DataChannel dst(QSize(200, 100), row.type), a(QSize(200, 100), -1), b(QSize(100, 100), -1);
    fillRandom(dst, 17);
    fillRandom(a, 18);
    fillRandom(b, 19);
    const std::vector<std::uint32_t> before = snapshot(dst);
    const DataChannelTarget t = target(&dst, {{0, 0, 200, 100}}, row.fill, 255);
    if (row.type == -2) {
      TestOp<-2, -1, -1> op;
      applyProcessing3(&op, t, {&a, 0, 0}, {&b, 50, 0});
    } else {
      TestOp<-3, -1, -1> op;
      applyProcessing3(&op, t, {&a, 0, 0}, {&b, 50, 0});
    }
    std::size_t i = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x, ++i) {
        std::uint32_t expected;
        if (x >= 50 && x < 150)
          expected = expectedRaw(row.type, formula({at16(a, x, y), at16(b, x - 50, y)}));
        else
          expected = row.fill ? fillRaw(row.type, 255) : before[i];
        ASSERT_EQ(rawAt(dst, x, y), expected) << row.name << " at " << x << ", " << y;
      }
    if (row.fill && row.type == -2) {
      EXPECT_EQ(at<std::uint16_t>(dst, 0, 0), 65535);
    }
  }
}

TEST(ApplyProcessing, EmptyRegionsAndRegionsWithoutOverlapChangeNothing)
{
  DataChannel dst(QSize(100, 100), -1), a(QSize(100, 100), -1), wrong(QSize(100, 100), -2);
  fillRandom(dst, 20);
  fillRandom(a, 21);
  const std::vector<std::uint32_t> before = snapshot(dst);

  // Empty: the inputs' types are not even looked at.
  TestOp<-1, -1, -1> empty;
  applyProcessing3(&empty, target(&dst, {}, true, 9), {&a, 0, 0}, {&wrong, 0, 0});
  EXPECT_TRUE(empty.calls.empty());

  // The region lies wholly outside an input: no compute, no fill.
  TestOp<-1, -1> outside;
  applyProcessing2(&outside, target(&dst, {{0, 0, 40, 40}}, true, 9), {&a, 50, 50});
  EXPECT_TRUE(outside.calls.empty());

  // The region's bounds meet the input, none of its rectangles does.
  TestOp<-1, -1> between;
  DataChannel small(QSize(40, 40), -1);
  applyProcessing2(&between, target(&dst, {{0, 0, 10, 10}, {90, 90, 100, 100}}, true, 9), {&small, 30, 30});
  EXPECT_TRUE(between.calls.empty());

  // Outside the destination.
  TestOp<-1, -1> beyond;
  applyProcessing2(&beyond, target(&dst, {{100, 0, 200, 50}, {-50, -50, 0, 0}}, true, 9), {&a, 0, 0});
  EXPECT_TRUE(beyond.calls.empty());

  EXPECT_EQ(snapshot(dst), before);
}

TEST(ApplyProcessing, ProgressCountsRectangleTilePairs)
{
  DataChannel dst(QSize(300, 200), -1), a(QSize(300, 200), -1);
  fillRandom(a, 22);
  BaseProgressData progress;
  TestOp<-1, -1> op;
  // 2 x 2 tiles, then columns 2..4 x rows 1..3; tile 6 is visited by both.
  applyProcessing2(&op, target(&dst, {{0, 0, 100, 100}, {150, 120, 300, 200}}), {&a, 0, 0}, &progress);
  EXPECT_EQ(progress.total, 13);
  EXPECT_EQ(progress.count.load(), 13);

  // The total is counted on the region clipped to the inputs.
  DataChannel small(QSize(100, 100), -1);
  TestOp<-1, -1> clipped;
  applyProcessing2(&clipped, target(&dst, {{0, 0, 300, 200}}), {&small, 0, 0}, &progress);
  EXPECT_EQ(progress.total, 4);
  EXPECT_EQ(progress.count.load(), 4);
}

TEST(ApplyProcessing, CancelStopsAfterTheCurrentTile)
{
  DataChannel dst(QSize(192, 128), -1), a(QSize(100, 128), -1);
  fillRandom(dst, 23);
  fillRandom(a, 24);
  const std::vector<std::uint32_t> before = snapshot(dst);
  BaseProgressData progress;
  TestOp<-1, -1> op;
  op.onProcess = [&] { progress.setCancelled(true); };
  // Clipped to the input, with fill outside: the fill must not happen either.
  applyProcessing2(&op, target(&dst, {{0, 0, 192, 128}}, true, 200), {&a, 0, 0}, &progress);
  EXPECT_EQ(op.processCalls().size(), 1u);
  EXPECT_EQ(progress.total, 4);
  EXPECT_EQ(progress.count.load(), 1);
  EXPECT_TRUE(progress.isCancelled()) << "the driver never clears it";
  std::size_t i = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 192; ++x, ++i) {
      const std::uint32_t expected =
          x < 64 && y < 64 ? expectedRaw(-1, formula({at16(a, x, y)})) : before[i];
      ASSERT_EQ(rawAt(dst, x, y), expected) << x << ", " << y;
    }

  // Cancelled before the call: nothing at all, the record untouched.
  progress.total = 77;
  progress.count.store(5);
  TestOp<-1, -1> late;
  applyProcessing2(&late, target(&dst, {{0, 0, 192, 128}}, true, 200), {&a, 0, 0}, &progress);
  EXPECT_TRUE(late.calls.empty());
  EXPECT_EQ(progress.total, 77);
  EXPECT_EQ(progress.count.load(), 5);
}

TEST(ApplyProcessing, CancelFromAnotherThread)
{
  DataChannel dst(QSize(1024, 1024), -1), a(QSize(1024, 1024), -1);
  fillRandom(a, 26);
  BaseProgressData progress;
  std::atomic<bool> started{false};
  TestOp<-1, -1> op;
  op.onProcess = [&] { started.store(true); };
  std::thread watcher([&] {
    while (!started.load())
      std::this_thread::yield();
    for (;;) {
      QMutexLocker lock(&progress.mutex);
      if (progress.count.load() >= 3)
        break;
    }
    progress.setCancelled(true);
  });
  applyProcessing2(&op, target(&dst, {{0, 0, 1024, 1024}}), {&a, 0, 0}, &progress);
  watcher.join();
  QMutexLocker lock(&progress.mutex);
  EXPECT_EQ(progress.total, 256);
  EXPECT_GE(progress.count.load(), 3);
  EXPECT_EQ(int(op.processCalls().size()), progress.count.load()) << "the tiles computed are the tiles counted";
}

TEST(ApplyProcessing, NullOperationIsReportedAndChangesNothing)
{
  static QStringList messages;
  messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (type == QtCriticalMsg)
      messages << QString::fromLatin1(ctx.category) + QStringLiteral(": ") + msg;
  });
  DataChannel dst(QSize(64, 64), -1), a(QSize(64, 64), -1);
  fillRandom(a, 25);
  applyProcessing2(nullptr, target(&dst, {{0, 0, 64, 64}}), {&a, 0, 0});
  qInstallMessageHandler(previous);
  EXPECT_EQ(messages, QStringList{QStringLiteral("lib.ds: applyProcessing2: no operation to apply")});
  EXPECT_TRUE(dst.isTileUniform(0));
}

namespace {

// The statements of the death tests, kept out of the macros.
void wrongInputType()
{
  DataChannel u8(QSize(64, 64), -1);
  TestOp<-1, -1, -2> op;
  applyProcessing3(&op, target(&u8, {{0, 0, 64, 64}}), {&u8, 0, 0}, {&u8, 0, 0});
}

void wrongFirstInputType()
{
  DataChannel u8(QSize(64, 64), -1), u16(QSize(64, 64), -2);
  TestOp<-1, -3> op;
  applyProcessing2(&op, target(&u8, {{0, 0, 64, 64}}), {&u16, 0, 0});
}

void wrongDestinationTypeEmptyRegion()
{
  DataChannel u8(QSize(64, 64), -1), u16(QSize(64, 64), -2);
  TestOp<-1, -1> op;
  applyProcessing2(&op, target(&u16, {}), {&u8, 0, 0});
}

void copyCodeBeyondInputs()
{
  DataChannel dst(QSize(64, 64), -1), a(QSize(64, 64), -1);
  TestOp<-1, -1> op;
  op.trivial = true;
  op.answer = [](const void* const*) { return 2; };
  applyProcessing2(&op, target(&dst, {{0, 0, 64, 64}}), {&a, 0, 0});
}

} // namespace

TEST(ApplyProcessingDeathTest, WrongElementTypesStopTheProcess)
{
  EXPECT_DEATH(wrongInputType(), "Different type of argument2 \\( DataChannel: -1, Function: -2 \\)");
  EXPECT_DEATH(wrongFirstInputType(), "Different type of argument1 \\( DataChannel: -2, Function: -3 \\)");
  // The destination is checked first, even for an empty region.
  EXPECT_DEATH(wrongDestinationTypeEmptyRegion(), "Different type of argument0 \\( DataChannel: -2, Function: -1 \\)");
}

TEST(ApplyProcessingDeathTest, CopyCodeBeyondTheInputsStopsTheProcess)
{
  EXPECT_DEATH(copyCodeBeyondInputs(), "classify answered input 2 of an operation with 1 inputs");
}

}  // namespace file_ApplyProcessingTest
