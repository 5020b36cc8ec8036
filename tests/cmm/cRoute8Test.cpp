// The run-time processors (the dynamic processor pixel storage is given and
// the colour engine's own) over 8-bit three-colour pixels through a
// tetrahedral link: through the link's 8-bit tables, within one code of
// their own pixel-by-pixel route on every one of the 2^24 inputs and equal
// where the pixel goes through the link; every stored order on either side;
// and which transforms take the tables.

#include "ProfileFixtures.h"
#include "RedPlanes.h"
#include "datastorage/simd/ParallelSearch.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/CreateTransform.h"
#include "cmm/cDefCMMProcessing.h"
#include "cmm/cInternalProcessing.h"
#include "cmm/cProfile.h"
#include "cmm/cRoute8.h"
#include "cmm/cShaper8.h"
#include "cmm/cXForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace file_cRoute8Test {

using namespace Orbel::CMM;
using Orbel::DataStorage::cDefCMMProcessing;
using Orbel::DataStorage::makeCmmProcessor;

namespace {

constexpr uint32_t kBGRA = 396441u;

cProfile::ptr_t Srgb() { return CmmTest::fixtureProfile("colord-sRGB.icc"); }
cProfile::ptr_t Adobe() { return CmmTest::fixtureProfile("colord-AdobeRGB1998.icc"); }

cXForm::ptr_t Transform(const cProfile::ptr_t& from, uint32_t in, const cProfile::ptr_t& to, uint32_t out,
                        uint32_t intent, uint32_t flags)
{
  if (!from || !to)
    return {};
  cXForm::ptr_t x(new cXForm);
  CreateTransform(*x, from, in, to, out, intent, flags);
  return x->isValid() ? x : cXForm::ptr_t();
}

std::string Where(uint32_t v, const char* what)
{
  std::ostringstream s;
  s << what << " at r " << (v >> 16) << ", g " << ((v >> 8) & 255) << ", b " << (v & 255);
  return s.str();
}

// Both run-time processors of one transform, and its plain loop.
struct Processors
{
  explicit Processors(const cXForm::ptr_t& x) : dynamic(makeCmmProcessor(x)), internal(x) {}
  cProcessing::ptr_t dynamic;
  cInternalProcessing internal;
};

TEST(Route8Processors, WithinOneCodeOfEachPixelsRouteOnEveryEightBitInput)
{
  struct Pair
  {
    const char* name;
    cProfile::ptr_t (*input)();
    cProfile::ptr_t (*output)();
    uint32_t intent;
    uint32_t flags;
  };
  const Pair pairs[] = {
    {"sRGB to AdobeRGB: through the shaper", &Srgb, &Adobe, 0, 0},
    // Most of AdobeRGB lies outside sRGB: outputs clipped at the gamut's edge.
    {"AdobeRGB to sRGB", &Adobe, &Srgb, 0, 0},
    {"black point compensation: the link's own tables", &Srgb, &Adobe, 0, XFORM_BLACK_POINT_COMP},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    const cXForm::ptr_t x = Transform(pair.input(), kBGRA, pair.output(), kBGRA, pair.intent, pair.flags);
    ASSERT_TRUE(x);
    const std::unique_ptr<const cShaper8> shaper = cShaper8::make(*x);
    Processors p(x);
    ASSERT_TRUE(dynamic_cast<const cDefCMMProcessing*>(p.dynamic.get()));
    const cDefCMMProcessing& dynamic = static_cast<const cDefCMMProcessing&>(*p.dynamic);
    // One work item per red value: the 65,536 pixels of its green-blue plane.
    expectNoMismatch(256, [&](int red, uint8_t*) -> std::string {
      constexpr size_t kPlane = CmmTest::kRedPlanePixels;
      std::vector<uint8_t> src = CmmTest::bgraPlaneOfRed(red), plain(kPlane * 4), fast(kPlane * 4), own(kPlane * 4);
      dynamic.runEachPixel(x.get(), src.data(), plain.data(), int32_t(kPlane));
      dynamic.process(src.data(), fast.data(), int32_t(kPlane));
      p.internal.process(src.data(), own.data(), int32_t(kPlane));
      if (own != fast)
        return Where(uint32_t(red) << 16, "the engine's processor differs from the dynamic one in the plane");
      // In place (a colour table) as into another buffer.
      p.internal.process(src.data(), src.data(), int32_t(kPlane));
      if (src != fast)
        return Where(uint32_t(red) << 16, "in place differs in the plane");
      for (uint32_t i = 0; i < kPlane; ++i) {
        const uint32_t v = uint32_t(red) << 16 | i;
        const uint8_t* f = &fast[i * 4];
        const uint8_t* q = &plain[i * 4];
        if (f[3] != q[3])
          return Where(v, "alpha differs");
        const bool shaped = shaper && shaper->throughShaper(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
        for (int k = 0; k < 3; ++k)
          if (std::abs(int(f[k]) - int(q[k])) > (shaped ? 1 : 0))
            return Where(v, shaped ? "more than one code from the route" : "differs from the link");
      }
      return {};
    });
    // The runs took the tables, which the transform keeps for later processors.
    const cRoute8* tables = x->route8.made();
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->throughShaper(), bool(shaper));
    Processors later(x);
    uint8_t pixel[4] = {1, 2, 3, 4};
    later.dynamic->process(pixel, pixel, 1);
    EXPECT_EQ(x->route8.made(), tables);
  }
}

// Every stored order, with and without an extra channel, on either side:
// the colour values where the word puts them, each as the B, G, R, A pair's
// result for the same colour; the extra value carried, 255 where the input
// has none. A sample of every 251st input.
TEST(Route8Processors, EveryStoredOrderOnEitherSide)
{
  const cProfile::ptr_t srgb = Srgb(), adobe = Adobe();
  const cXForm::ptr_t reference = Transform(srgb, kBGRA, adobe, kBGRA, 0, 0);
  ASSERT_TRUE(reference);
  const cInternalProcessing referenceRun(reference);
  std::vector<uint8_t> referenceIn, referenceOut;
  for (uint32_t v = 0; v < (1u << 24); v += 251)
    for (int k = 0; k < 4; ++k)
      referenceIn.push_back(uint8_t(k == 3 ? v * 13u >> 3 : v >> (8 * k)));
  const int32_t n = int32_t(referenceIn.size() / 4);
  referenceOut.resize(referenceIn.size());
  referenceRun.process(referenceIn.data(), referenceOut.data(), n);

  std::vector<uint32_t> formats;
  for (uint32_t extra : {0u, 1u})
    for (uint32_t order : {0u, cColorFormat::kReversed, cColorFormat::kLastFirst,
                           cColorFormat::kReversed | cColorFormat::kLastFirst})
      formats.push_back(0x60019u | extra << 7 | order);
  for (uint32_t in : formats)
    for (uint32_t out : formats) {
      std::ostringstream words;
      words << std::hex << "0x" << in << " to 0x" << out;
      SCOPED_TRACE(words.str());
      const cXForm::ptr_t x = Transform(srgb, in, adobe, out, 0, 0);
      ASSERT_TRUE(x);
      cRoute8::Layout li, lo, bgra;
      ASSERT_TRUE(cRoute8::layoutOf(in, li) && cRoute8::layoutOf(out, lo) && cRoute8::layoutOf(kBGRA, bgra));
      std::vector<uint8_t> src(size_t(n) * li.bytes), dst(size_t(n) * lo.bytes), plain(dst.size());
      for (int32_t i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k)
          src[size_t(i) * li.bytes + li.colour[k]] = referenceIn[size_t(i) * 4 + bgra.colour[k]];
        if (li.hasExtra)
          src[size_t(i) * li.bytes + li.extra] = referenceIn[size_t(i) * 4 + bgra.extra];
      }
      Processors p(x);
      p.internal.runEachPixel(x.get(), src.data(), plain.data(), n);
      // Pairs of words without order bits have compiled-in processors.
      std::vector<const cProcessing*> runTime = {&p.internal};
      if (dynamic_cast<const cDefCMMProcessing*>(p.dynamic.get()))
        runTime.push_back(p.dynamic.get());
      for (const cProcessing* processor : runTime) {
        processor->process(src.data(), dst.data(), n);
        int bad = 0;
        for (int32_t i = 0; i < n && bad < 5; ++i) {
          const uint8_t* d = &dst[size_t(i) * lo.bytes];
          for (int k = 0; k < 3; ++k)
            if (d[lo.colour[k]] != referenceOut[size_t(i) * 4 + bgra.colour[k]]) {
              ADD_FAILURE() << "pixel " << i << ": colour value " << k << " is " << int(d[lo.colour[k]]) << ", want "
                            << int(referenceOut[size_t(i) * 4 + bgra.colour[k]]);
              ++bad;
            }
          if (lo.hasExtra && d[lo.extra] != plain[size_t(i) * lo.bytes + lo.extra]) {
            ADD_FAILURE() << "pixel " << i << ": extra value " << int(d[lo.extra]) << ", each pixel's route gives "
                          << int(plain[size_t(i) * lo.bytes + lo.extra]);
            ++bad;
          }
        }
      }
    }
}

// Only 8-bit words of three colour values outside Lab with at most one
// extra channel, over a tetrahedral link.
TEST(Route8Processors, WhichTransformsTakeTheTables)
{
  const cProfile::ptr_t srgb = Srgb(), adobe = Adobe();
  const struct
  {
    const char* name;
    cProfile::ptr_t from, to;
    uint32_t in, out, flags;
    bool tables;
  } rows[] = {
    {"B, G, R, A", srgb, adobe, kBGRA, kBGRA, 0, true},
    {"R, G, B into R, G, B, A", srgb, adobe, 0x60019u, 0x60099u, 0, true},
    {"not precalculated", srgb, adobe, kBGRA, kBGRA, XFORM_NO_PRECALC, false},
    {"16-bit output", srgb, adobe, kBGRA, 0x6009Au, 0, false},
    {"two extra channels", srgb, adobe, 0x60119u, 0x60119u, 0, false},
    {"8-bit Lab output", srgb, CreateLabProfile(nullptr), kBGRA, 0x40019u, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const cXForm::ptr_t x = Transform(row.from, row.in, row.to, row.out, 0, row.flags);
    ASSERT_TRUE(x);
    EXPECT_EQ(bool(cRoute8::make(*x)), row.tables);
  }
}

} // namespace

}  // namespace file_cRoute8Test
