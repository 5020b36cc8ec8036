// The three-channel pass of the 8-bit normal blend: over every (x1, a1, x2,
// a2) at opacities 1 and 0.5, and on seeded random pixels at other
// opacities, each channel stores the float steps' own value (blendOverGroup,
// as the one-channel kernels do), with the channels' colours differing and
// the alphas shared, and the union it stores beside them is the alpha union
// kernels' (on random pixels in half the runs); aligned and unaligned, in
// place on x1 and a1, in the loop's tail and in blocks narrower than a tile.

#include "datastorage/simd/AlphaUnionFn.h"
#include "datastorage/simd/AlphaUnionOpacityFn.h"
#include "datastorage/simd/BlendColorsFn.h"

#include "ByteOverSupport.h"
#include "ParallelSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace file_BlendColorsTest {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;

namespace {

using u8 = std::uint8_t;
constexpr int kLanes = 65536;
constexpr int kColors = BlendColorsFn::kColors;
constexpr int kMostColors = BlendColorsFn::kMaxColors;

struct Planes
{
  u8* x1[kMostColors];
  u8* x2[kMostColors];
  u8* a1;
  u8* a2;
  u8* out[kMostColors];
  u8* alpha; // the union
};

// The rows of one thread: a1, a2, then x1, x2 and out per channel, then the
// union; each out plane has room for its copy one byte off alignment.
Planes threadPlanes()
{
  thread_local std::vector<u8> buf(std::size_t(3 * kMostColors + 3) * kLanes + 80);
  u8* p = buf.data();
  Planes planes;
  planes.a1 = p;
  planes.a2 = p + kLanes;
  for (int c = 0; c < kMostColors; ++c) {
    planes.x1[c] = p + std::size_t(2 + c) * kLanes;
    planes.x2[c] = p + std::size_t(2 + kMostColors + c) * kLanes;
    planes.out[c] = p + std::size_t(2 + 2 * kMostColors + c) * kLanes + std::size_t(16 * c);
  }
  planes.alpha = p + std::size_t(2 + 3 * kMostColors) * kLanes + 64;
  return planes;
}

// The pass over kLanes pixels in one of six layouts: rows of 4096 (one
// whole tile each), aligned; 64 x 64 blocks into destinations one byte off
// alignment (the unaligned loop); rows of 4080 and a last of 256 (the
// loop's tail, lines not whole); rows of 4096 in place on x1 and a1,
// aligned; each tile as blocks of 48 and 16 columns by 64 rows (blocks
// narrower than a tile), aligned; each tile as blocks of 48 and 16 columns
// by 37 rows over a block of all 64 columns by the other 27 (fewer rows
// than a tile, narrow and whole-row), aligned. In place, x1 and a1 are
// first copied to out and alpha, which take their parts. The union is
// stored where union is set. count: the channels, from the first.
void runPass(float opacity, int layout, Planes& p, bool withUnion, int count = kColors)
{
  const u8* x1[kMostColors];
  u8* out[kMostColors];
  for (int c = 0; c < count; ++c) {
    out[c] = p.out[c];
    x1[c] = p.x1[c];
    if (layout == 1)
      out[c] += 1;
    if (layout == 3) {
      std::copy(p.x1[c], p.x1[c] + kLanes, p.out[c]);
      x1[c] = out[c];
    }
  }
  const u8* a1 = p.a1;
  if (withUnion && layout == 3) {
    std::copy(p.a1, p.a1 + kLanes, p.alpha);
    a1 = p.alpha;
  }
  const TileBlock block{layout == 1 ? 64 : layout == 2 ? 4080 : 4096, layout == 1 ? 64 : 1};
  auto piece = [&](const TileBlock& b, int at) {
    u8* d[kMostColors];
    const u8* s1[kMostColors];
    const u8* s2[kMostColors];
    for (int c = 0; c < count; ++c) {
      d[c] = out[c] + at;
      s1[c] = x1[c] + at;
      s2[c] = p.x2[c] + at;
    }
    if (count == kColors)
      BlendColorsFn::apply(&b, opacity, d, s1, a1 + at, s2, p.a2 + at, withUnion ? p.alpha + at : nullptr);
    else
      BlendColorsFn::apply(&b, opacity, count, d, s1, a1 + at, s2, p.a2 + at, withUnion ? p.alpha + at : nullptr);
  };
  int at = 0;
  if (layout == 4)
    for (; at < kLanes; at += 4096) {
      piece(TileBlock{48, 64}, at);
      piece(TileBlock{16, 64}, at + 48);
    }
  if (layout == 5)
    for (; at < kLanes; at += 4096) {
      piece(TileBlock{48, 37}, at);
      piece(TileBlock{16, 37}, at + 48);
      piece(TileBlock{64, 27}, at + 37 * 64);
    }
  for (; at + 4096 <= kLanes; at += block.width * block.rows)
    piece(block, at);
  if (at < kLanes)
    piece(TileBlock{kLanes - at, 1}, at);
  if (layout == 1)
    for (int c = 0; c < count; ++c)
      std::copy(out[c], out[c] + kLanes, p.out[c]);
}

// The first pixel whose stored union differs from the alpha union kernel's,
// or an empty string.
std::string firstUnionMismatch(float opacity, const Planes& p)
{
  thread_local std::vector<u8> want(kLanes);
  const TileBlock row{kLanes, 1};
  if (opacity == 1.0f)
    AlphaUnionFn::apply<-1, -1, -1>(&row, want.data(), p.a1, p.a2);
  else
    AlphaUnionOpacityFn::apply<-1, -1, -1>(&row, want.data(), p.a1, p.a2, opacity);
  for (int k = 0; k < kLanes; ++k)
    if (p.alpha[k] != want[k]) {
      char text[160];
      std::snprintf(text, sizeof text, "union: a1 %d a2 %d opacity %.9g: pass %d, alpha union %d", p.a1[k], p.a2[k],
                    double(opacity), p.alpha[k], want[k]);
      return text;
    }
  return {};
}

// The first pixel of any channel whose stored value differs from the float
// steps', or whose union differs from the alpha union kernel's, or an empty
// string.
std::string firstMismatch(float opacity, const Planes& p, bool withUnion, int count = kColors)
{
  if (withUnion) {
    const std::string m = firstUnionMismatch(opacity, p);
    if (!m.empty())
      return m;
  }
  for (int c = 0; c < count; ++c)
    for (int g = 0; g < kLanes; g += 16) {
      const u8* x1 = p.x1[c] + g;
      const u8* x2 = p.x2[c] + g;
      u8 w[16];
      ByteOverSupport::floatSteps(opacity, x1, p.a1 + g, x2, p.a2 + g, w);
      for (int k = 0; k < 16; ++k)
        if (p.out[c][g + k] != w[k]) {
          char text[200];
          std::snprintf(text, sizeof text,
                        "channel %d: x1 %d a1 %d x2 %d a2 %d opacity %.9g: pass %d, float steps %d", c, x1[k],
                        p.a1[g + k], x2[k], p.a2[g + k], double(opacity), p.out[c][g + k], w[k]);
          return text;
        }
    }
  return {};
}

// The colour pairs of channel c at lane k = hi x 256 + lo: every channel
// holds all 65,536 pairs, each in its own order, so that a channel mixed up
// with another shows.
u8 x1Of(int c, int k)
{
  const u8 hi = u8(k >> 8), lo = u8(k);
  return c == 0 ? hi : c == 1 ? lo : u8(hi ^ lo);
}

u8 x2Of(int c, int k)
{
  const u8 hi = u8(k >> 8), lo = u8(k);
  return c == 0 ? lo : c == 1 ? hi : u8(255 - hi);
}

// As firstMismatch, for planes whose alphas are one (a1, a2) throughout and
// whose channels hold every colour pair: the float steps' value of each pair
// is computed once, in channel 0's order (x1 x 256 + x2), and every
// channel's pixel is checked against its own pair's value.
std::string firstMismatchOverEveryPair(float opacity, const Planes& p)
{
  thread_local std::vector<u8> want(kLanes);
  for (int g = 0; g < kLanes; g += 16)
    ByteOverSupport::floatSteps(opacity, p.x1[0] + g, p.a1 + g, p.x2[0] + g, p.a2 + g, want.data() + g);
  const std::string m = firstUnionMismatch(opacity, p);
  if (!m.empty())
    return m;
  const u8 a1 = p.a1[0], a2 = p.a2[0];
  thread_local std::vector<u8> row(kLanes);
  for (int c = 0; c < kColors; ++c) {
    for (int k = 0; k < kLanes; ++k)
      row[std::size_t(k)] = want[std::size_t(p.x1[c][k]) << 8 | p.x2[c][k]];
    if (std::equal(row.begin(), row.end(), p.out[c]))
      continue;
    for (int k = 0; k < kLanes; ++k)
      if (p.out[c][k] != row[std::size_t(k)]) {
        char text[200];
        std::snprintf(text, sizeof text, "channel %d: x1 %d a1 %d x2 %d a2 %d opacity %.9g: pass %d, float steps %d",
                      c, p.x1[c][k], a1, p.x2[c][k], a2, double(opacity), p.out[c][k], row[std::size_t(k)]);
        return text;
      }
  }
  return {};
}

// Every (a1, a2) pair over all 65,536 colour pairs in each channel, every
// channel pairing them differently.
void expectEveryInputAsTheFloatSteps(float opacity)
{
  expectNoMismatch(65536, [opacity](int i, u8*) {
    Planes p = threadPlanes();
    // The pass never writes the colour planes: each thread lays them out once.
    thread_local bool laidOut = false;
    for (int c = 0; c < kColors && !laidOut; ++c)
      for (int k = 0; k < kLanes; ++k) {
        p.x1[c][k] = x1Of(c, k);
        p.x2[c][k] = x2Of(c, k);
      }
    laidOut = true;
    std::fill(p.a1, p.a1 + kLanes, u8(i >> 8));
    std::fill(p.a2, p.a2 + kLanes, u8(i));
    runPass(opacity, i % 6, p, true);
    return firstMismatchOverEveryPair(opacity, p);
  });
}

// count channels on random pixels whose alphas vary between pixels, every
// fourth alpha 0 and one group in each row with both alphas 0 (kept x1
// whole), at each of the opacities, in every layout with and without the
// union.
void expectRandomPixelsAsTheFloatSteps(int count, const std::vector<float>& opacities)
{
  const int perOpacity = 32;
  expectNoMismatch(int(opacities.size()) * perOpacity, [&opacities, count](int i, u8*) {
    const float opacity = opacities[std::size_t(i / perOpacity)];
    Planes p = threadPlanes();
    std::mt19937 rng(static_cast<unsigned>(i));
    auto randomise = [&rng](u8* plane, bool alpha) {
      for (int k = 0; k < kLanes; ++k) {
        const unsigned v = rng();
        plane[k] = alpha && v % 4 == 0 ? 0 : u8(v >> 8);
      }
    };
    for (int c = 0; c < count; ++c) {
      randomise(p.x1[c], false);
      randomise(p.x2[c], false);
    }
    randomise(p.a1, true);
    randomise(p.a2, true);
    for (int g = 0; g < kLanes; g += 4096) {
      std::fill(p.a1 + g + 32, p.a1 + g + 48, u8(0));
      std::fill(p.a2 + g + 32, p.a2 + g + 48, u8(0));
    }
    runPass(opacity, i % 6, p, i % 8 < 4, count);
    return firstMismatch(opacity, p, i % 8 < 4, count);
  });
}

} // namespace

TEST(BlendColors, OpacityOneStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps(1.0f);
}

TEST(BlendColors, OpacityHalfStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps(0.5f);
}

// Other opacities the pass takes, over three channels.
TEST(BlendColors, OtherOpacitiesStoreTheFloatStepsValue)
{
  const auto& opacities = ByteOverSupport::kOtherOpacities;
  for (float opacity : opacities)
    EXPECT_TRUE(BlendColorsFn::admits(opacity)) << opacity;
  expectRandomPixelsAsTheFloatSteps(kColors, std::vector<float>(std::begin(opacities), std::end(opacities)));
}

// Two and four channels (an ink plane's four: ten planes, the most one
// pass holds), at 1, a half and the other opacities.
TEST(BlendColors, TwoAndFourChannelsStoreTheFloatStepsValue)
{
  std::vector<float> opacities{1.0f, 0.5f};
  opacities.insert(opacities.end(), std::begin(ByteOverSupport::kOtherOpacities),
                   std::end(ByteOverSupport::kOtherOpacities));
  for (int count : {2, kMostColors}) {
    SCOPED_TRACE(std::to_string(count) + " channels");
    expectRandomPixelsAsTheFloatSteps(count, opacities);
  }
}

TEST(BlendColors, RefusesOpacitiesWhereTheTopAlphaCouldVanish)
{
  for (float opacity : {0.0f, 1.0f / 131072.0f, 1.0001f, -0.5f})
    EXPECT_FALSE(BlendColorsFn::admits(opacity)) << opacity;
}

}  // namespace file_BlendColorsTest
