#include "document/layers/RenderCache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace file_RenderCacheTest {

using namespace Orbel;
using namespace Orbel::Document;

namespace {

struct Counter : RenderCache::Object
{
  int value = 0;
};

struct Other : RenderCache::Object
{
};

} // namespace

TEST(RenderCache, BufferGrowsKeepingItsContentsAndNeverShrinks)
{
  RenderCache::sBuffer buffer;
  EXPECT_EQ(buffer.size(), 0u);
  buffer.grow(8);
  ASSERT_EQ(buffer.size(), 8u);
  const double dpi = 300.0;
  std::memcpy(buffer.data(), &dpi, sizeof dpi);

  buffer.grow(4);
  EXPECT_EQ(buffer.size(), 8u);
  buffer.grow(1000);
  ASSERT_EQ(buffer.size(), 1000u);
  double back = 0;
  std::memcpy(&back, buffer.data(), sizeof back);
  EXPECT_EQ(back, dpi);
  const auto* bytes = static_cast<const unsigned char*>(buffer.data());
  for (std::size_t i = 8; i < 1000; ++i)
    ASSERT_EQ(bytes[i], 0) << i;
}

TEST(RenderCache, ObjectIsMadeOnceAndHeldByTheRecord)
{
  RenderCache cache;
  Counter& first = cachedObject<Counter>(cache, QStringLiteral("Key"));
  first.value = 7;
  EXPECT_EQ(first.refCount(), 1);
  Counter& again = cachedObject<Counter>(cache, QStringLiteral("Key"));
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.value, 7);
  EXPECT_NE(&cachedObject<Counter>(cache, QStringLiteral("Key2")), &first);
  EXPECT_EQ(cache.objects.size(), 2u);
}

TEST(RenderCacheDeathTest, ObjectOfAnotherKindUnderTheKeyStops)
{
  RenderCache cache;
  cachedObject<Counter>(cache, QStringLiteral("Key"));
  EXPECT_DEATH(cachedObject<Other>(cache, QStringLiteral("Key")), "another kind");
}

TEST(RenderCache, ServesAsTheWorkingPlaneStore)
{
  RenderCache cache;
  DataStorage::PixelPlane* plane = GetWorkingPlane(cache, QStringLiteral("CmbFn_Alpha"), -1, QSize(64, 64),
                                                   DataStorage::ChannelSet(1u << 13), true);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(cache.planes.count(QStringLiteral("CmbFn_Alpha_8bit")), 1u);
}

}  // namespace file_RenderCacheTest
