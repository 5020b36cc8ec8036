// Broken profiles are outside input: every truncation and many seeded
// mutations of real profiles must load or fail cleanly (under the sanitizers:
// without touching memory outside the block), and a failure must always say
// why on "lib.cmm".

#include "IccBuilder.h"
#include "MessageCapture.h"
#include "ProfileFixtures.h"

#include "cmm/cProfile.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace file_ProfileFuzzTest {

using namespace CmmTest;
using Orbel::CMM::cProfile;
using CmmTest::ProfileFixture;
using CmmTest::fixtureBytes;
using CmmTest::profileFixtures;

namespace {

// Seeds: LittleCMS's sRGB in versions 4 and 2, its gray profile, and a
// profile of ours with every non-LUT tag type.
std::vector<std::pair<std::string, QByteArray>> Seeds()
{
  std::vector<std::pair<std::string, QByteArray>> seeds;
  CmmOracle::LcmsProfile v4(cmsCreate_sRGBProfile());
  seeds.emplace_back("sRGB v4", CmmOracle::LcmsProfileBytes(v4.get()));
  CmmOracle::LcmsProfile v2(cmsCreate_sRGBProfile());
  cmsSetProfileVersion(v2.get(), 2.1);
  seeds.emplace_back("sRGB v2", CmmOracle::LcmsProfileBytes(v2.get()));
  CmmOracle::LcmsCurve gamma(cmsBuildGamma(nullptr, 1.8));
  CmmOracle::LcmsProfile gray(cmsCreateGrayProfile(cmsD50_xyY(), gamma.get()));
  cmsSetProfileVersion(gray.get(), 2.1);
  seeds.emplace_back("gray v2", CmmOracle::LcmsProfileBytes(gray.get()));

  IccBuilder b;
  b.version = 0x04200000;
  b.add(Sig("desc"), MlucType({{"de", "DE", "Farbe", {}}, {"en", "US", "Color", {}}}));
  b.add(Sig("cprt"), TextType("text"));
  b.add(Sig("dmnd"), DescType(4, "abc", QByteArray(79, '\0')));
  b.add(Sig("wtpt"), XYZType(0.9642, 1.0, 0.8249));
  b.add(Sig("bkpt"), XYZType(0.01, 0.01, 0.01));
  b.add(Sig("chad"), Sf32Type({1.04, 0.02, -0.05, 0.03, 0.99, -0.02, -0.01, 0.02, 0.75}));
  b.add(Sig("chrm"), ChrmType(3, {{0.64, 0.33}, {0.3, 0.6}, {0.15, 0.06}}));
  QByteArray calt = TagBase(Sig("dtim"));
  for (uint16_t v : {2020, 2, 29, 12, 0, 0})
    Put16(calt, v);
  b.add(Sig("calt"), calt);
  b.add(Sig("rTRC"), CurvType({0, 1000, 30000, 65535}));
  b.add(Sig("gTRC"), ParaType(4, {2.2, 0.9, 0.05, 0.5, 0.1, 0.01, 0.02}));
  b.add(Sig("bTRC"), CurvType({0x0233}));
  b.add(Sig("kTRC"), CurvType({}));
  b.add(Sig("tech"), TagBase(Sig("sig ")) + "fscn");
  seeds.emplace_back("all tag types", b.build());

  // The real profiles of the fixtures, the refused one included.
  for (const ProfileFixture& f : profileFixtures())
    seeds.emplace_back(f.file, fixtureBytes(f.file));
  return seeds;
}

// Seeds are cut at every length of their first 8 KiB (header, directory and
// first tags) and beyond that at about 500 places: every length of the real
// profiles would read each of them thousands of times, the big LUT profile
// hundreds of thousands.
constexpr int kEveryLengthUpTo = 8192;
int truncationStride(int size)
{
  return std::max(97, size / 500);
}

// Loads the block; true when it loaded, and checks that a failure was told.
bool LoadChecked(const QByteArray& bytes, const std::string& what)
{
  MessageCapture capture;
  const cProfile::ptr_t p(new cProfile);
  const bool loaded = p->LoadFromMemory(bytes.constData(), bytes.size());
  if (!loaded) {
    bool told = false;
    for (const CapturedMessage& m : capture.messages())
      told = told || (m.type == QtCriticalMsg && m.category == "lib.cmm");
    EXPECT_TRUE(told) << what << ": failed without a critical message";
  } else {
    for (const auto& [signature, data] : p->tags)
      EXPECT_NE(data, nullptr) << what;
  }
  return loaded;
}

} // namespace

TEST(ProfileFuzz, SeedsLoad)
{
  for (const auto& [name, bytes] : Seeds()) {
    ASSERT_FALSE(bytes.isEmpty()) << name;
    bool refused = false;
    for (const ProfileFixture& f : profileFixtures())
      refused = refused || (name == f.file && !f.loads);
    EXPECT_EQ(LoadChecked(bytes, name), !refused) << name;
  }
}

TEST(ProfileFuzz, EveryTruncation)
{
  for (const auto& [name, bytes] : Seeds()) {
    const int stride = truncationStride(bytes.size());
    for (int length = 0; length < bytes.size(); length += length < kEveryLengthUpTo ? 1 : stride) {
      // A copy of exactly that length, so that ASan sees any read beyond it.
      const QByteArray cut(bytes.constData(), length);
      LoadChecked(cut, name + " cut at " + std::to_string(length));
    }
  }
}

TEST(ProfileFuzz, ExtremeWords)
{
  const uint32_t extremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x0000FFFF, 0x00010000};
  for (const auto& [name, bytes] : Seeds()) {
    // Every aligned word of the header and the directory, and the first
    // words of each tag (where the counts and sizes live).
    const auto word = [&bytes = bytes](int at) {
      return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16)
             | (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    const int count = int(word(128));
    std::vector<int> positions;
    for (int at = 0; at < 132 + 12 * count; at += 4)
      positions.push_back(at);
    for (int i = 0; i < count; ++i) {
      const int offset = int(word(132 + 12 * i + 4));
      for (int at = offset; at < offset + 24 && at + 4 <= bytes.size(); at += 4)
        positions.push_back(at);
    }
    for (int at : positions) {
      for (uint32_t value : extremes) {
        QByteArray mutated = bytes;
        Set32(mutated, at, value);
        LoadChecked(mutated, name + " word " + std::to_string(at) + " = " + std::to_string(value));
      }
    }
  }
}

TEST(ProfileFuzz, RandomByteMutations)
{
  std::mt19937 engine(0x1CC0FF5u);
  for (const auto& [name, bytes] : Seeds()) {
    std::uniform_int_distribution<int> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 8);
    // Fewer rounds for the big LUT profile: each load reads its tables.
    const int rounds = bytes.size() > 100000 ? 300 : 1500;
    for (int round = 0; round < rounds; ++round) {
      QByteArray mutated = bytes;
      const int n = changes(engine);
      for (int i = 0; i < n; ++i)
        mutated[position(engine)] = char(byte(engine));
      LoadChecked(mutated, name + " round " + std::to_string(round));
    }
  }
}

}  // namespace file_ProfileFuzzTest
