#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace file_RefCountedTest {

namespace {

struct Probe : Orbel::RefCounted<Orbel::MultiThreadedLocks>, Orbel::Tagged
{
  explicit Probe(int* deaths) : deaths_(deaths) {}
  ~Probe() override { ++*deaths_; }
  int* deaths_;
};

struct Derived : Probe
{
  using Probe::Probe;
};

TEST(RefCounted, CountStartsAtZeroAndLastReleaseDeletes)
{
  int deaths = 0;
  auto* raw = new Probe(&deaths);
  EXPECT_EQ(raw->refCount(), 0);
  {
    Orbel::ptr_t<Probe> a(raw);
    EXPECT_EQ(raw->refCount(), 1);
    Orbel::ptr_t<Probe> b = a;
    EXPECT_EQ(raw->refCount(), 2);
    Orbel::ptr_t<Probe> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(raw->refCount(), 2);
    a.reset();
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(RefCounted, CopyOfAnObjectIsUnheldAndGetsAFreshTag)
{
  int deaths = 0;
  Orbel::ptr_t<Probe> a(new Probe(&deaths));
  Probe copy(*a);
  EXPECT_EQ(copy.refCount(), 0);
  EXPECT_NE(copy.tag(), a->tag());
  const int before = copy.tag();
  copy = *a;
  EXPECT_EQ(copy.tag(), before);
}

TEST(RefCounted, ConvertsToBaseAndComparesByIdentity)
{
  int deaths = 0;
  Orbel::ptr_t<Derived> d(new Derived(&deaths));
  Orbel::ptr_t<Probe> p = d;
  EXPECT_EQ(p, d);
  EXPECT_EQ(d->refCount(), 2);
  Orbel::ptr_t<Probe> q(std::move(d));
  EXPECT_EQ(q->refCount(), 2);
  p.reset();
  q.reset();
  EXPECT_EQ(deaths, 1);
}

TEST(RefCounted, ConcurrentCopiesDeleteExactlyOnce)
{
  int deaths = 0;
  {
    Orbel::ptr_t<Probe> shared(new Probe(&deaths));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([shared] {
        for (int i = 0; i < 10000; ++i) {
          Orbel::ptr_t<Probe> local = shared;
          local.reset();
        }
      });
    for (auto& th : threads)
      th.join();
    EXPECT_EQ(shared->refCount(), 1);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(Tagged, TagsAreUniqueAcrossThreads)
{
  std::vector<std::vector<int>> tags(4);
  std::vector<std::thread> threads;
  for (auto& list : tags)
    threads.emplace_back([&list] {
      for (int i = 0; i < 1000; ++i)
        list.push_back(Orbel::Tagged::nextTag());
    });
  for (auto& th : threads)
    th.join();
  std::vector<int> all;
  for (auto& list : tags)
    all.insert(all.end(), list.begin(), list.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_GT(all.front(), 0);
}

TEST(RectT, EmptinessIntersectionAndBounds)
{
  using R = Orbel::Detail::RectT<int>;
  EXPECT_TRUE(R(0, 0, 0, 10).isEmpty());
  EXPECT_TRUE(R(5, 0, 4, 10).isEmpty());
  EXPECT_FALSE(R(0, 0, 1, 1).isEmpty());
  EXPECT_EQ(R(0, 0, 64, 64).width(), 64);
  EXPECT_EQ(R(0, 0, 10, 10).intersected(R(5, 5, 15, 15)), R(5, 5, 10, 10));
  EXPECT_TRUE(R(0, 0, 10, 10).intersected(R(10, 0, 20, 10)).isEmpty());
  EXPECT_EQ(R(0, 0, 10, 10).bounding(R(5, 5, 15, 15)), R(0, 0, 15, 15));
  EXPECT_TRUE(R(0, 0, 64, 64).contains(63, 0));
  EXPECT_FALSE(R(0, 0, 64, 64).contains(64, 0));
}

} // namespace

}  // namespace file_RefCountedTest
