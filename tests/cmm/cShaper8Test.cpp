// The 8-bit matrix-shaper processors against the compiled-in processors of
// the same pairs, which run the transform's precalculated link pixel by
// pixel: within one code on every one of the 2^24 8-bit RGB inputs, equal
// where the pixel goes through the link, the same in place, and the shaper's
// own results equal to the joined shaper's 16-bit route; and which
// transforms get them.

#include "ProfileFixtures.h"
#include "RedPlanes.h"
#include "datastorage/simd/ParallelSearch.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/CreateTransform.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cProfile.h"
#include "cmm/cShaper8.h"
#include "cmm/cXForm.h"
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace file_cShaper8Test {

using namespace Orbel::CMM;
using Orbel::DataStorage::makeScreenProcessor;
using Orbel::DataStorage::tDefCMMProcessing;
using Orbel::DataStorage::tLink8Processing;
using Orbel::DataStorage::tShaper8Processing;

namespace {

constexpr uint32_t kBGRA = 396441u;
constexpr uint32_t kRGB = 393241u;
constexpr uint32_t kBGR = 394265u;

cProfile::ptr_t Srgb() { return CmmTest::fixtureProfile("colord-sRGB.icc"); }
cProfile::ptr_t Adobe() { return CmmTest::fixtureProfile("colord-AdobeRGB1998.icc"); }
cProfile::ptr_t Rec709() { return CmmTest::fixtureProfile("colord-Rec709.icc"); }
cProfile::ptr_t BuiltinSrgb() { return CreateSRGBProfile(); }

// Adobe RGB (1998) primaries on 6504 K with a gamma of 563/256.
cProfile::ptr_t WideGamma()
{
  const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.21f, 0.71f, 1.0f}, {0.15f, 0.06f, 1.0f}};
  sCIExyY white;
  WhitePointFromTemp(6504, white);
  const float gamma = 2.19921875f;
  const sToneCurve curve = BuildParametricCurve(4096, 1, &gamma);
  const sToneCurve curves[3] = {curve, curve, curve};
  return CreateRGBProfile(&white, primaries, curves);
}

// Primaries far outside sRGB on the D50 white, a different gamma per
// channel: three output tables.
cProfile::ptr_t WideThreeCurves()
{
  const sCIExyY primaries[3] = {{0.7347f, 0.2653f, 1.0f}, {0.1596f, 0.8404f, 1.0f}, {0.0366f, 0.0001f, 1.0f}};
  const sCIExyY white = {0.3457f, 0.3585f, 1.0f};
  const float gammas[3] = {1.8f, 2.2f, 2.6f};
  const sToneCurve curves[3] = {BuildParametricCurve(4096, 1, &gammas[0]), BuildParametricCurve(4096, 1, &gammas[1]),
                                BuildParametricCurve(4096, 1, &gammas[2])};
  return CreateRGBProfile(&white, primaries, curves);
}

struct Pair
{
  const char* name;
  cProfile::ptr_t (*input)();
  cProfile::ptr_t (*output)();
  uint32_t intent;
  uint32_t flags = 0;
};

const Pair kPairs[] = {
  {"sRGB to AdobeRGB", &Srgb, &Adobe, 0},
  // The built-in sRGB's link has input curves in front of its grid.
  {"built-in sRGB to a wide gamma RGB", &BuiltinSrgb, &WideGamma, 0},
  {"AdobeRGB to Rec709, relative", &Adobe, &Rec709, 1},
  // Most of AdobeRGB lies outside sRGB: outputs clipped at the gamut's edge.
  {"AdobeRGB to sRGB", &Adobe, &Srgb, 0},
  {"sRGB to a very wide RGB with a curve per channel", &Srgb, &WideThreeCurves, 0},
  {"and back, relative", &WideThreeCurves, &Srgb, 1},
  // 49 nodes per input instead of 33.
  {"sRGB to AdobeRGB on the finer grid", &Srgb, &Adobe, 0, XFORM_HIGH_RES},
};

cXForm::ptr_t Transform(const Pair& pair, uint32_t in, uint32_t out, uint32_t flags)
{
  const cProfile::ptr_t input = pair.input();
  const cProfile::ptr_t output = pair.output();
  if (!input || !output)
    return {};
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, input, in, output, out, pair.intent, flags);
  return x->isValid() ? x : cXForm::ptr_t();
}

std::string Where(uint32_t v, const char* what)
{
  std::ostringstream s;
  s << what << " at r " << (v >> 16) << ", g " << ((v >> 8) & 255) << ", b " << (v & 255);
  return s.str();
}

TEST(Shaper8Processor, WithinOneCodeOfTheLinkOnEveryEightBitInput)
{
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(pair.name);
    const cXForm::ptr_t x = Transform(pair, kBGRA, kBGRA, pair.flags);
    ASSERT_TRUE(x);
    const std::unique_ptr<const cShaper8> shaper = cShaper8::make(*x);
    ASSERT_TRUE(shaper);
    const cProcessing::ptr_t fast = makeScreenProcessor(x);
    ASSERT_TRUE(fast);
    ASSERT_TRUE(typeid(*fast) == typeid(tShaper8Processing<kBGRA, kBGRA>)) << typeid(*fast).name();
    const tDefCMMProcessing<kBGRA, kBGRA> plain(x);
    // One work item per red value: the 65,536 pixels of its green-blue plane.
    expectNoMismatch(256, [&](int red, uint8_t*) -> std::string {
      constexpr size_t kPlane = CmmTest::kRedPlanePixels;
      std::vector<uint8_t> src = CmmTest::bgraPlaneOfRed(red), a(kPlane * 4), b(kPlane * 4);
      fast->process(src.data(), a.data(), int32_t(kPlane));
      plain.process(src.data(), b.data(), int32_t(kPlane));
      // In place (an indexed image's colour table) as into another buffer.
      fast->process(src.data(), src.data(), int32_t(kPlane));
      if (src != a)
        return Where(uint32_t(red) << 16, "in place differs in the plane");
      for (uint32_t i = 0; i < kPlane; ++i) {
        const uint32_t v = uint32_t(red) << 16 | i;
        const uint8_t r = uint8_t(v >> 16), g = uint8_t(v >> 8), bl = uint8_t(v);
        const uint8_t* p = &a[i * 4];
        const uint8_t* q = &b[i * 4];
        if (p[3] != q[3])
          return Where(v, "alpha differs");
        const bool shaped = shaper->throughShaper(r, g, bl);
        for (int k = 0; k < 3; ++k)
          if (std::abs(int(p[k]) - int(q[k])) > (shaped ? 1 : 0))
            return Where(v, shaped ? "more than one code from the link" : "differs from the link");
        // The shaper's tables against the joined shaper's 16-bit route.
        const uint16_t in16[3] = {uint16_t(r * 257), uint16_t(g * 257), uint16_t(bl * 257)};
        uint16_t out16[3];
        x->joinedShaper.Evaluate(in16, out16);
        uint8_t mine[3];
        shaper->evaluateShaper(r, g, bl, mine);
        for (int k = 0; k < 3; ++k)
          if (mine[k] != (out16[k] + 127) / 257)
            return Where(v, "the shaper's tables differ from its route");
      }
      return {};
    });
  }
}

// Tripwires of what every 8-bit input gives: one checksum of the screen
// processor's pixels and one of which inputs go through the shaper, per
// pair, over all 2^24 inputs with several threads deciding cells at once.
TEST(Shaper8Processor, RecordedPixelsAndRoutesOnEveryEightBitInput)
{
  struct Recorded
  {
    uint64_t pixels;
    uint64_t routes;
  };
  const Recorded recorded[std::size(kPairs)] = {
    {0xd463b9fbc0a91c75ull, 0x1b6cd5eef6c8a896ull},
    {0x9e1d34f0765a8d16ull, 0xc90475be39ead307ull},
    {0x6d12e509223c4f91ull, 0xec0dc42a9adac147ull},
    {0x6cbcd74184a6f29bull, 0xc8af5e88ae566b38ull},
    {0xf2015dc1faa5c4dcull, 0x8a166b2729baa78eull},
    {0xe20cdbc03f62413full, 0x3614b9b400374fc5ull},
    {0xe3b52fee03a2aa48ull, 0x6640af115e0403b7ull},
  };
  const auto fnv = [](uint64_t h, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
      h = (h ^ p[i]) * 1099511628211ull;
    return h;
  };
  for (size_t n = 0; n < std::size(kPairs); ++n) {
    const Pair& pair = kPairs[n];
    SCOPED_TRACE(pair.name);
    const cXForm::ptr_t x = Transform(pair, kBGRA, kBGRA, pair.flags);
    ASSERT_TRUE(x);
    const cProcessing::ptr_t fast = makeScreenProcessor(x);
    const std::unique_ptr<const cShaper8> shaper = cShaper8::make(*x);
    ASSERT_TRUE(fast && shaper);
    std::vector<uint64_t> pixels(256), routes(256);
    expectNoMismatch(256, [&](int red, uint8_t*) -> std::string {
      constexpr size_t kPlane = CmmTest::kRedPlanePixels;
      const std::vector<uint8_t> src = CmmTest::bgraPlaneOfRed(red);
      std::vector<uint8_t> out(kPlane * 4), shaped(kPlane);
      fast->process(src.data(), out.data(), int32_t(kPlane));
      for (uint32_t i = 0; i < kPlane; ++i)
        shaped[i] = shaper->throughShaper(uint8_t(red), uint8_t(i >> 8), uint8_t(i)) ? 1 : 0;
      pixels[size_t(red)] = fnv(14695981039346656037ull, out.data(), out.size());
      routes[size_t(red)] = fnv(14695981039346656037ull, shaped.data(), shaped.size());
      return {};
    });
    uint64_t p = 14695981039346656037ull, r = p;
    for (int red = 0; red < 256; ++red) {
      p = fnv(p, reinterpret_cast<const uint8_t*>(&pixels[size_t(red)]), 8);
      r = fnv(r, reinterpret_cast<const uint8_t*>(&routes[size_t(red)]), 8);
    }
    EXPECT_EQ(p, recorded[n].pixels) << std::hex << "0x" << p;
    EXPECT_EQ(r, recorded[n].routes) << std::hex << "0x" << r;
  }
}

// The layout without alpha shares the tables: a sample of every 17th input.
TEST(Shaper8Processor, ThreeBytePixelsMatchTheFourBytePixels)
{
  const cXForm::ptr_t x = Transform(kPairs[0], kRGB, kBGR, 0);
  const cXForm::ptr_t y = Transform(kPairs[0], kBGRA, kBGRA, 0);
  ASSERT_TRUE(x && y);
  const cProcessing::ptr_t three = makeScreenProcessor(x), four = makeScreenProcessor(y);
  ASSERT_TRUE(three && four);
  ASSERT_TRUE(typeid(*three) == typeid(tShaper8Processing<kRGB, kBGR>)) << typeid(*three).name();
  constexpr uint32_t kCount = (1u << 24) / 17 + 1;
  std::vector<uint8_t> rgb(kCount * 3), bgra(kCount * 4), outThree(kCount * 3), outFour(kCount * 4);
  for (uint32_t i = 0; i < kCount; ++i) {
    const uint32_t v = i * 17;
    rgb[i * 3 + 0] = bgra[i * 4 + 2] = uint8_t(v >> 16);
    rgb[i * 3 + 1] = bgra[i * 4 + 1] = uint8_t(v >> 8);
    rgb[i * 3 + 2] = bgra[i * 4 + 0] = uint8_t(v);
    bgra[i * 4 + 3] = 255;
  }
  three->process(rgb.data(), outThree.data(), int32_t(kCount));
  four->process(bgra.data(), outFour.data(), int32_t(kCount));
  for (uint32_t i = 0; i < kCount; ++i)
    ASSERT_EQ(0, std::memcmp(&outThree[i * 3], &outFour[i * 4], 3)) << Where(i * 17, "differs");
}

// Only a link sampled from a joined matrix-shaper gets the shaper; other
// links keep the link's tables or the pixel-by-pixel processor.
TEST(Shaper8Processor, OnlyForLinksOfJoinedMatrixShapers)
{
  enum Kind
  {
    Shaper,
    Link,
    Plain
  };
  struct Row
  {
    const char* name;
    cProfile::ptr_t (*input)();
    uint32_t intent;
    uint32_t flags;
    Kind kind;
  };
  const Row rows[] = {
    {"perceptual", &Srgb, 0, 0, Shaper},
    {"relative", &Srgb, 1, 0, Shaper},
    {"input curves in front of the grid", &BuiltinSrgb, 0, 0, Shaper},
    {"without them", &BuiltinSrgb, 0, XFORM_NO_PRELINEARIZATION, Shaper},
    {"black point compensation: separate stages", &Srgb, 0, XFORM_BLACK_POINT_COMP, Link},
    {"absolute: separate stages", &Srgb, 3, 0, Link},
    {"not precalculated", &Srgb, 0, XFORM_NO_PRECALC, Plain},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Pair pair = {row.name, row.input, &Adobe, row.intent, 0};
    const cXForm::ptr_t x = Transform(pair, kBGRA, kBGRA, row.flags);
    ASSERT_TRUE(x);
    EXPECT_EQ(row.kind == Shaper, bool(cShaper8::make(*x)));
    const cProcessing::ptr_t p = makeScreenProcessor(x);
    ASSERT_TRUE(p);
    const std::type_info& expected = row.kind == Shaper ? typeid(tShaper8Processing<kBGRA, kBGRA>)
                                     : row.kind == Link ? typeid(tLink8Processing<kBGRA, kBGRA>)
                                                        : typeid(tDefCMMProcessing<kBGRA, kBGRA>);
    EXPECT_TRUE(typeid(*p) == expected) << typeid(*p).name();
  }
}

} // namespace

}  // namespace file_cShaper8Test
