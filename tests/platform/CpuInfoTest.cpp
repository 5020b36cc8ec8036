#include "platform/CpuInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace file_CpuInfoTest {

using namespace Orbel::Platform;

namespace {

std::set<std::string> words(const std::string& text)
{
  std::istringstream in(text);
  std::set<std::string> out;
  for (std::string w; in >> w;)
    out.insert(w);
  return out;
}

// The kernel's flags of the first processor; it lists only features CPUID reports.
std::set<std::string> kernelFlags()
{
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("flags", 0) == 0)
      return words(line.substr(line.find(':') + 1));
  }
  return {};
}

} // namespace

TEST(CpuInfo, BrandIsTrimmedText)
{
  const std::string brand = cpuBrandString();
  ASSERT_FALSE(brand.empty()) << "every x86-64 processor has a brand string";
  EXPECT_NE(brand.front(), ' ');
  EXPECT_NE(brand.back(), ' ');
  EXPECT_EQ(brand.find('\0'), std::string::npos);
}

TEST(CpuInfo, FeaturesAgreeWithTheKernel)
{
  const std::set<std::string> features = words(cpuFeatureList());
  EXPECT_TRUE(features.count("SSE2")) << "the x86-64 baseline";
  const std::set<std::string> flags = kernelFlags();
  if (flags.empty())
    GTEST_SKIP() << "no /proc/cpuinfo flags";
  struct Row { const char* kernel; const char* ours; };
  const Row rows[] = {{"fpu", "FPU"},       {"sse", "SSE"},       {"sse2", "SSE2"},   {"pni", "SSE3"},
                      {"ssse3", "SSSE3"},   {"sse4_1", "SSE4.1"}, {"sse4_2", "SSE4.2"}, {"popcnt", "POPCNT"},
                      {"aes", "AES"},       {"avx", "AVX1.0"},    {"f16c", "F16C"},   {"cx16", "CX16"}};
  for (const Row& row : rows) {
    if (flags.count(row.kernel)) {
      EXPECT_TRUE(features.count(row.ours)) << row.ours;
    }
  }
}

}  // namespace file_CpuInfoTest
