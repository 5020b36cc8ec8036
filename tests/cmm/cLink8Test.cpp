// The 8-bit link processors against the compiled-in processors of the same
// pairs, which run the transform's route pixel by pixel: equal on every one
// of the 2^24 8-bit RGB inputs for real profile pairs, with and without
// input curves in front of the grid; and which transforms get them.

#include "ProfileFixtures.h"
#include "oracle/WideLutProfile.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/CreateTransform.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cLink8.h"
#include "cmm/cProfile.h"
#include "cmm/cXForm.h"
#include "cmm/tDefCMMProcessing.h"
#include "cmm/tLink8Processing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

namespace file_cLink8Test {

using namespace Orbel::CMM;
using Orbel::DataStorage::makeScreenProcessor;
using Orbel::DataStorage::tDefCMMProcessing;
using Orbel::DataStorage::tLink8Processing;

namespace {

constexpr uint32_t kBGRA = 396441u;
constexpr uint32_t kRGBA = 393369u;
constexpr uint32_t kRGB = 393241u;
constexpr uint32_t kBGR = 394265u;

// Adobe RGB (1998) primaries on 6504 K with a pure gamma.
cProfile::ptr_t WideRgb(float gamma)
{
  const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.21f, 0.71f, 1.0f}, {0.15f, 0.06f, 1.0f}};
  sCIExyY white;
  WhitePointFromTemp(6504, white);
  const sToneCurve curve = BuildParametricCurve(4096, 1, &gamma);
  const sToneCurve curves[3] = {curve, curve, curve};
  return CreateRGBProfile(&white, primaries, curves);
}

cProfile::ptr_t WideGamma() { return WideRgb(2.19921875f); }

struct Pair
{
  const char* name;
  cProfile::ptr_t (*input)();
  cProfile::ptr_t (*output)();
  uint32_t intent;
  bool curves; // input curves put in front of the link's grid
};

cProfile::ptr_t Srgb() { return CmmTest::fixtureProfile("colord-sRGB.icc"); }
cProfile::ptr_t Adobe() { return CmmTest::fixtureProfile("colord-AdobeRGB1998.icc"); }
cProfile::ptr_t Rec709() { return CmmTest::fixtureProfile("colord-Rec709.icc"); }

// A wide RGB whose tags are LUTs, not a matrix and curves.
cProfile::ptr_t WideLut()
{
  static const QByteArray bytes = CmmOracle::wideLutProfileBytes();
  cProfile::ptr_t p(new cProfile);
  return !bytes.isEmpty() && p->LoadFromMemory(bytes.constData(), bytes.size()) ? p : cProfile::ptr_t();
}

const Pair kPairs[] = {
  {"sRGB to AdobeRGB", &Srgb, &Adobe, 0, false},
  {"sRGB to a wide gamma RGB", &Srgb, &WideGamma, 0, false},
  {"AdobeRGB to Rec709, relative", &Adobe, &Rec709, 1, false},
  {"sRGB to AdobeRGB behind curves", &Srgb, &Adobe, 0, true},
  {"sRGB to a wide RGB of LUT tags", &Srgb, &WideLut, 0, false},
};

// Runs both processors over the pixels [first, first + count) of the cube
// (index r << 16 | g << 8 | b; alpha from the index too) in pieces on
// several threads; the number of pixels whose bytes differ, and the first.
template <uint32_t In, uint32_t Out>
int64_t Differences(const cProcessing& fast, const cProcessing& plain, uint32_t step, uint32_t* first)
{
  constexpr size_t inBytes = ((In >> 3) & 15u) + ((In >> 7) & 7u);
  constexpr size_t outBytes = ((Out >> 3) & 15u) + ((Out >> 7) & 7u);
  constexpr uint32_t kPiece = 1u << 16;
  std::atomic<uint32_t> next{0};
  std::atomic<int64_t> differing{0};
  std::atomic<uint32_t> earliest{~0u};
  const auto work = [&] {
    std::vector<uint8_t> src(kPiece * inBytes), a(kPiece * outBytes), b(kPiece * outBytes);
    for (;;) {
      const uint32_t piece = next.fetch_add(1);
      if (uint64_t(piece) * kPiece * step >= (uint64_t(1) << 24))
        return;
      for (uint32_t i = 0; i < kPiece; ++i) {
        const uint32_t v = (piece * kPiece + i) * step;
        uint8_t* s = &src[i * inBytes];
        // Stored order does not matter here: every value meets every place.
        s[0] = uint8_t(v >> 16);
        s[1] = uint8_t(v >> 8);
        s[2] = uint8_t(v);
        if (inBytes == 4)
          s[3] = uint8_t(v * 7u + (v >> 11));
      }
      fast.process(src.data(), a.data(), int32_t(kPiece));
      plain.process(src.data(), b.data(), int32_t(kPiece));
      for (uint32_t i = 0; i < kPiece; ++i)
        if (std::memcmp(&a[i * outBytes], &b[i * outBytes], outBytes) != 0) {
          differing.fetch_add(1);
          uint32_t seen = earliest.load();
          const uint32_t v = (piece * kPiece + i) * step;
          while (v < seen && !earliest.compare_exchange_weak(seen, v)) {
          }
        }
    }
  };
  std::vector<std::thread> threads;
  const unsigned count = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < count; ++t)
    threads.emplace_back(work);
  for (std::thread& t : threads)
    t.join();
  *first = earliest.load();
  return differing.load();
}

template <uint32_t In, uint32_t Out>
void CheckPair(const Pair& pair, uint32_t step)
{
  SCOPED_TRACE(::testing::Message() << pair.name << ", " << In << " to " << Out);
  const cProfile::ptr_t input = pair.input();
  const cProfile::ptr_t output = pair.output();
  ASSERT_TRUE(input && output);
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, input, In, output, Out, pair.intent, 0);
  ASSERT_TRUE(x->isValid());
  ASSERT_EQ(cLUT::HasGrid, x->linkLut.flags);
  if (pair.curves) {
    // A link of this shape comes from pairs whose gray axis bends; made
    // here from a gamma of 1.8 in front of the grid.
    const float gamma = 1.8f;
    const sToneCurve curve = BuildParametricCurve(4096, 1, &gamma);
    const sToneCurve curves[3] = {curve, curve, curve};
    ASSERT_TRUE(x->linkLut.SetCurves(cLUT::InputCurveSet, curves, 3));
    x->pixelRoute = &Detail::LinkRoute;
  }
  // Made here: the screen factory gives these matrix-shaper pairs the
  // shaper's processor, which is not exact.
  std::unique_ptr<const cLink8> link = cLink8::make(*x);
  ASSERT_TRUE(link);
  const tLink8Processing<In, Out> fast(x, std::move(link));
  const tDefCMMProcessing<In, Out> plain(x);
  uint32_t first = 0;
  EXPECT_EQ(0, (Differences<In, Out>(fast, plain, step, &first)))
    << "first at r " << (first >> 16) << ", g " << ((first >> 8) & 255) << ", b " << (first & 255);
}

TEST(Link8Processor, EqualsTheRouteOnEveryEightBitInput)
{
  for (const Pair& pair : kPairs) {
    CheckPair<kBGRA, kBGRA>(pair, 1);
    // The other layouts share the tables: a sample of every 17th input.
    CheckPair<kRGBA, kBGRA>(pair, 17);
    CheckPair<kRGB, kBGR>(pair, 17);
  }
}

// The view's screen processor for a profile of LUT tags is the link
// processor checked above.
TEST(Link8Processor, IsTheScreenProcessorOfALutProfile)
{
  const cProfile::ptr_t srgb = Srgb(), lut = WideLut();
  ASSERT_TRUE(srgb && lut);
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, srgb, kBGRA, lut, kBGRA, 0, 0);
  ASSERT_TRUE(x->isValid());
  const cProcessing::ptr_t p = makeScreenProcessor(x);
  ASSERT_TRUE(p);
  EXPECT_TRUE(typeid(*p) == typeid(tLink8Processing<kBGRA, kBGRA>)) << typeid(*p).name();
}

// Routes the tables cannot follow keep the pixel-by-pixel processor.
TEST(Link8Processor, OnlyForTetrahedralLinks)
{
  const cProfile::ptr_t srgb = Srgb(), adobe = Adobe();
  ASSERT_TRUE(srgb && adobe);
  struct Row
  {
    const char* name;
    uint32_t flags;
  };
  const Row rows[] = {
    {"not precalculated", XFORM_NO_PRECALC},
    {"gamut check", XFORM_GAMUT_CHECK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cXForm::ptr_t x(new cXForm);
    CreateTransform(*x, srgb, kBGRA, adobe, kBGRA, 0, row.flags, row.flags & XFORM_GAMUT_CHECK ? adobe : nullptr);
    ASSERT_TRUE(x->isValid());
    EXPECT_FALSE(cLink8::make(*x));
    const cProcessing::ptr_t p = makeScreenProcessor(x);
    ASSERT_TRUE(p);
    EXPECT_TRUE(typeid(*p) == typeid(tDefCMMProcessing<kBGRA, kBGRA>)) << typeid(*p).name();
  }
  // A trilinear grid.
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, srgb, kBGRA, adobe, kBGRA, 0, 0);
  ASSERT_TRUE(x->isValid());
  x->linkLut.SetTetrahedral(false);
  EXPECT_FALSE(cLink8::make(*x));
}

} // namespace

}  // namespace file_cLink8Test
