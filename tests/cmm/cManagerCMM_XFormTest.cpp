// The transform cache: keys with their defaulted bits, invalid transforms
// never cached, the clean-up beyond 50 entries, the reaction to a replaced
// profile (rebuilt, dropped, announced; old transforms kept by their
// holders) and lookups from several threads. The manager is one per
// process, so every test uses profile objects of its own.

#include "cmm/cManagerCMM_XForm.h"

#include "MessageCapture.h"
#include "cmm/BuiltinProfiles.h"
#include "cmm/CreateTransform.h"
#include "cmm/ProfileResources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace file_cManagerCMM_XFormTest {

using Orbel::CMM::cProfile;
using Orbel::CMM::cXForm;
using Orbel::CMM::IccSignature;
using Orbel::DataStorage::cManagerCMM_Profile;
using Orbel::DataStorage::cManagerCMM_XForm;

namespace {

constexpr uint32_t kRgb16 = 0x6001A;
constexpr uint32_t kCmyk16 = 0x80022;
constexpr int kNoPrecalc = int(Orbel::CMM::XFORM_NO_PRECALC);

cManagerCMM_XForm& manager()
{
  cManagerCMM_XForm* m = cManagerCMM_XForm::instance();
  if (!m)
    qFatal("no transform manager");
  return *m;
}

cProfile::ptr_t Srgb() { return Orbel::CMM::CreateSRGBProfile(); }

cProfile::ptr_t Cmyk()
{
  Orbel::CMM::InitProfileResources();
  return Orbel::CMM::CreateCMYKProfile();
}

// Another RGB display profile: compatible with sRGB, not equal to it.
cProfile::ptr_t WideRgb()
{
  const Orbel::CMM::sCIExyY white = Orbel::CMM::XYZToxyY(Orbel::CMM::kD50White);
  const Orbel::CMM::sCIExyY primaries[3] = {{0.7347f, 0.2653f, 1.0f}, {0.1152f, 0.8264f, 1.0f}, {0.1566f, 0.0177f, 1.0f}};
  const float g = 1.8f;
  const Orbel::CMM::sToneCurve curve = Orbel::CMM::BuildParametricCurve(1024, 1, &g);
  const Orbel::CMM::sToneCurve curves[3] = {curve, curve, curve};
  cProfile::ptr_t p = Orbel::CMM::CreateRGBProfile(&white, primaries, curves);
  p->deviceClass = Srgb()->deviceClass;
  return p;
}

using Announcement = std::pair<cXForm::ptr_t, cXForm::ptr_t>;

// Collects XFormChanged while it lives, holding the transforms it is given.
struct Announcements
{
  Announcements()
  {
    connection = QObject::connect(&manager(), &cManagerCMM_XForm::XFormChanged,
                                  [this](cXForm::ptr_t made, cXForm::ptr_t old) { seen.emplace_back(made, old); });
  }
  ~Announcements() { QObject::disconnect(connection); }
  std::vector<Announcement> seen;
  QMetaObject::Connection connection;
};

} // namespace

TEST(TransformManager, SameArgumentsGiveTheSameTransform)
{
  const cProfile::ptr_t in = Srgb();
  const cProfile::ptr_t out = WideRgb();
  const cXForm::ptr_t a = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 1, 3, kNoPrecalc);
  const cXForm::ptr_t b = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 1, 3, kNoPrecalc);
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_TRUE(a->isValid());
  // Another profile object of the same content is another key.
  EXPECT_NE(manager().GetXForm(Srgb(), kRgb16, out, kRgb16, nullptr, 1, 3, kNoPrecalc).get(), a.get());
}

TEST(TransformManager, DefaultedArgumentsAreOtherKeys)
{
  const cProfile::ptr_t in = Srgb();
  const cProfile::ptr_t out = WideRgb();
  const int before = manager().CacheSize();
  const cXForm::ptr_t byDefault = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, -1, -1, kNoPrecalc);
  const cXForm::ptr_t explicitZero = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, -1, kNoPrecalc);
  ASSERT_TRUE(byDefault && explicitZero);
  EXPECT_NE(byDefault.get(), explicitZero.get());
  EXPECT_EQ(manager().CacheSize(), before + 2);
  // The default intent is 0, the default flags 0 (precalculated).
  EXPECT_EQ(byDefault->intent, 0u);
  const cXForm::ptr_t defaultFlags = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, -1, -1);
  ASSERT_TRUE(defaultFlags);
  EXPECT_EQ(defaultFlags->flags, 0u);
  EXPECT_NE(defaultFlags.get(), manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, -1, 0).get());
}

TEST(TransformManager, ProofIntentMattersOnlyWithAProofProfile)
{
  const cProfile::ptr_t in = Srgb();
  const cProfile::ptr_t out = WideRgb();
  const cXForm::ptr_t a = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, 1, kNoPrecalc);
  const cXForm::ptr_t b = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, 2, kNoPrecalc);
  const cXForm::ptr_t c = manager().GetXForm(in, kRgb16, out, kRgb16, nullptr, 0, -1, kNoPrecalc);
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_EQ(a.get(), c.get());
  EXPECT_EQ(a->proofIntent, 3u);

  const cProfile::ptr_t proof = Cmyk();
  const int flags = kNoPrecalc | int(Orbel::CMM::XFORM_SOFT_PROOF);
  const cXForm::ptr_t p1 = manager().GetXForm(in, kRgb16, out, kRgb16, proof, 0, 1, flags);
  const cXForm::ptr_t p2 = manager().GetXForm(in, kRgb16, out, kRgb16, proof, 0, 2, flags);
  ASSERT_TRUE(p1 && p2);
  EXPECT_NE(p1.get(), p2.get());
  EXPECT_EQ(p1.get(), manager().GetXForm(in, kRgb16, out, kRgb16, proof, 0, 1, flags).get());
}

TEST(TransformManager, InvalidTransformsAreNeverCached)
{
  // A named-colour profile cannot take part in a transform.
  cProfile::ptr_t named(new cProfile);
  named->deviceClass = IccSignature("nmcl");
  named->colorSpace = IccSignature("RGB ");
  const cProfile::ptr_t out = Srgb();
  const int before = manager().CacheSize();
  CmmTest::MessageCapture capture;
  EXPECT_FALSE(manager().GetXForm(named, kRgb16, out, kRgb16, nullptr, 0, 3, 0));
  EXPECT_FALSE(manager().GetXForm(named, kRgb16, out, kRgb16, nullptr, 0, 3, 0));
  int built = 0;
  for (const auto& m : capture.messages())
    built += m.text == QLatin1String("Named color not supported\n");
  EXPECT_EQ(built, 2); // built again on the second call
  EXPECT_EQ(manager().CacheSize(), before);
}

TEST(TransformManager, CleanupBeyondFiftyEntriesKeepsHeldOnes)
{
  manager().Cleanup();
  const int start = manager().CacheSize();
  const cProfile::ptr_t in = Srgb();
  std::vector<cProfile::ptr_t> outputs;
  std::vector<cXForm::ptr_t> held;
  for (int i = 0; i < 51 - start; ++i) {
    outputs.push_back(WideRgb());
    cXForm::ptr_t x = manager().GetXForm(in, kRgb16, outputs.back(), kRgb16, nullptr, 0, 3, kNoPrecalc);
    ASSERT_TRUE(x);
    if (i % 5 == 0)
      held.push_back(x);
  }
  ASSERT_EQ(manager().CacheSize(), 51);
  // 51 entries: the next insertion cleans up first; held entries stay, in order.
  const cXForm::ptr_t last = manager().GetXForm(in, kRgb16, WideRgb(), kRgb16, nullptr, 0, 3, kNoPrecalc);
  EXPECT_EQ(manager().CacheSize(), start + int(held.size()) + 1);
  for (size_t i = 0; i < held.size(); ++i)
    EXPECT_EQ(manager().GetXForm(in, kRgb16, outputs[i * 5], kRgb16, nullptr, 0, 3, kNoPrecalc).get(), held[i].get());
  EXPECT_EQ(manager().CacheSize(), start + int(held.size()) + 1);
}

TEST(TransformManager, ReplacedProfileRebuildsOrDropsItsTransforms)
{
  const cProfile::ptr_t original = Srgb();
  const cProfile::ptr_t compatible = WideRgb();
  const cProfile::ptr_t cmyk = Cmyk();
  const cProfile::ptr_t other = Srgb();
  manager().Cleanup();
  const int start = manager().CacheSize();
  cManagerCMM_Profile::instance()->SetProfile("h32-xform-test", original);

  // Held by the test: the profile on each side, and a transform without it.
  const cXForm::ptr_t asInput = manager().GetXForm(original, kRgb16, other, kRgb16, nullptr, 1, 3, kNoPrecalc);
  const cXForm::ptr_t asOutput = manager().GetXForm(other, kRgb16, original, kRgb16, nullptr, 1, 3, kNoPrecalc);
  const cXForm::ptr_t unrelated = manager().GetXForm(other, kRgb16, cmyk, kCmyk16, nullptr, 1, 3, kNoPrecalc);
  // Held by nobody.
  manager().GetXForm(original, kRgb16, Srgb(), kRgb16, nullptr, 1, 3, kNoPrecalc);
  ASSERT_TRUE(asInput && asOutput && unrelated);
  ASSERT_EQ(manager().CacheSize(), start + 4);

  // Replacing the named profile reaches the cache through the profile
  // manager's signal.
  std::vector<Announcement> rebuilt;
  {
    Announcements announced;
    cManagerCMM_Profile::instance()->SetProfile("h32-xform-test", compatible);
    rebuilt = announced.seen;
  }
  ASSERT_EQ(rebuilt.size(), 3u);
  EXPECT_EQ(rebuilt[0].second.get(), asInput.get());
  EXPECT_EQ(rebuilt[1].second.get(), asOutput.get());
  for (const Announcement& a : rebuilt) {
    ASSERT_TRUE(a.first);
    EXPECT_TRUE(a.first->isValid());
    EXPECT_NE(a.first.get(), a.second.get());
  }
  // The entries now answer for the new profile with the rebuilt transforms.
  EXPECT_EQ(manager().GetXForm(compatible, kRgb16, other, kRgb16, nullptr, 1, 3, kNoPrecalc).get(),
            rebuilt[0].first.get());
  EXPECT_EQ(manager().GetXForm(other, kRgb16, compatible, kRgb16, nullptr, 1, 3, kNoPrecalc).get(),
            rebuilt[1].first.get());
  EXPECT_EQ(manager().GetXForm(other, kRgb16, cmyk, kCmyk16, nullptr, 1, 3, kNoPrecalc).get(), unrelated.get());
  cXForm expected;
  Orbel::CMM::CreateTransform(expected, compatible, kRgb16, other, kRgb16, 1, Orbel::CMM::XFORM_NO_PRECALC);
  uint16_t in[16] = {1000, 30000, 60000};
  uint16_t a[16] = {};
  uint16_t b[16] = {};
  rebuilt[0].first->pixelRoute(*rebuilt[0].first, in, a);
  expected.pixelRoute(expected, in, b);
  EXPECT_EQ(std::vector<uint16_t>(a, a + 3), std::vector<uint16_t>(b, b + 3));
  // Holders of the old transforms keep them, still working; the cache has
  // let them go.
  rebuilt.clear();
  EXPECT_EQ(asInput->refCount(), 1);
  EXPECT_TRUE(asInput->isValid());

  // Replacing the profile by an incompatible one drops all three entries;
  // the clean-up after the walk removes them.
  Announcements dropped;
  manager().ProfileChanged(cmyk, compatible);
  ASSERT_EQ(dropped.seen.size(), 3u);
  for (const Announcement& d : dropped.seen) {
    EXPECT_FALSE(d.first);
    EXPECT_TRUE(d.second);
  }
  EXPECT_EQ(manager().CacheSize(), start + 1);
  EXPECT_EQ(manager().GetXForm(other, kRgb16, cmyk, kCmyk16, nullptr, 1, 3, kNoPrecalc).get(), unrelated.get());
}

TEST(TransformManager, NullReplacementDropsEveryEntry)
{
  const cProfile::ptr_t in = Srgb();
  const cXForm::ptr_t held = manager().GetXForm(in, kRgb16, WideRgb(), kRgb16, nullptr, 1, 3, kNoPrecalc);
  ASSERT_TRUE(held);
  const int entries = manager().CacheSize();
  Announcements announced;
  manager().ProfileChanged(nullptr, Srgb());
  EXPECT_EQ(int(announced.seen.size()), entries);
  EXPECT_EQ(manager().CacheSize(), 0);
  EXPECT_TRUE(held->isValid());
}

TEST(TransformManager, NullOldProfileLeavesEntriesWithoutProofAlone)
{
  const cProfile::ptr_t in = Srgb();
  const cXForm::ptr_t held = manager().GetXForm(in, kRgb16, WideRgb(), kRgb16, nullptr, 1, 3, kNoPrecalc);
  ASSERT_TRUE(held);
  const int entries = manager().CacheSize();
  CmmTest::MessageCapture capture;
  Announcements announced;
  manager().ProfileChanged(Srgb(), nullptr);
  EXPECT_TRUE(announced.seen.empty());
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "fnXForm_Profiles: proofing profile is null\n"));
  EXPECT_EQ(manager().GetXForm(in, kRgb16, WideRgb(), kRgb16, nullptr, 1, 3, kNoPrecalc).get() == held.get(), false);
  EXPECT_LE(manager().CacheSize(), entries + 1);
}

TEST(TransformManager, LookupsFromSeveralThreads)
{
  const cProfile::ptr_t in = Srgb();
  const cProfile::ptr_t out = Cmyk();
  std::vector<cProfile::ptr_t> outputs;
  for (int i = 0; i < 4; ++i)
    outputs.push_back(WideRgb());
  const cXForm::ptr_t shared = manager().GetXForm(in, kRgb16, out, kCmyk16, nullptr, 0, 3, kNoPrecalc);
  ASSERT_TRUE(shared);
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 20; ++i) {
        if (manager().GetXForm(in, kRgb16, out, kCmyk16, nullptr, 0, 3, kNoPrecalc).get() != shared.get())
          ++mismatches;
        const cXForm::ptr_t own =
            manager().GetXForm(in, kRgb16, outputs[size_t(t)], kRgb16, nullptr, i % 3, 3, kNoPrecalc);
        uint16_t px[16] = {uint16_t(i * 3000), 20000, 40000};
        uint16_t res[16] = {};
        if (!own)
          ++mismatches;
        else
          own->pixelRoute(*own, px, res);
        if (i % 7 == 0)
          manager().Cleanup();
      }
    });
  }
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace file_cManagerCMM_XFormTest
