#include "worker/ParallelFor.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <gtest/gtest.h>

#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace file_ProgressStageTest {

using namespace Orbel;
using Orbel::DataStorage::ProgressData;

namespace {

void setTotal(ProgressData& p, int total)
{
  QMutexLocker lock(&p.mutex);
  p.total = total;
  p.count = 0;
}

} // namespace

TEST(ProgressData, StartsAtRest)
{
  ProgressData p;
  EXPECT_EQ(p.total, 0);
  EXPECT_EQ(p.count.load(), 0);
  EXPECT_FALSE(p.isCancelled());
  EXPECT_EQ(p.value.load(), 0.0);
  EXPECT_EQ(p.offset, 0.0);
  EXPECT_EQ(p.stageBase, 0.0);
  EXPECT_EQ(p.stageScale, 1.0);
  EXPECT_EQ(p.scale, 1.0);
  EXPECT_TRUE(p.stages.empty());
  EXPECT_EQ(p.displayBase, 0);
  EXPECT_EQ(p.displayRange, 100);
  EXPECT_FALSE(p.simpleMode);
  EXPECT_FALSE(p.indeterminate);
}

TEST(ProgressData, StepsPublishTheirShareOfTheRange)
{
  struct Row { const char* name; bool simple; int total; double base, share, width, offset; int steps; double value; };
  const Row rows[] = {
      {"plain top-level count", false, 4, 0, 1, 1, 0, 1, 0.25},
      {"share and base", false, 4, 0, 0.5, 1, 0, 2, 0.25},
      {"inside a nested range", false, 10, 0, 1, 0.5, 0.25, 4, 0.45},
      {"capped at the end of the stage", false, 4, 0.75, 0.5, 1, 0, 4, 1.0},
      {"no total counts nothing", false, 0, 0.5, 1, 0.5, 0.1, 3, 0.35},
      {"simple mode ignores the range", true, 8, 0.5, 0.5, 0.5, 0.25, 2, 0.25},
      {"simple mode without total", true, 0, 0, 1, 1, 0, 2, 0.0},
  };
  for (const Row& r : rows) {
    ProgressData p;
    p.simpleMode = r.simple;
    p.total = r.total;
    p.stageBase = r.base;
    p.stageScale = r.share;
    p.scale = r.width;
    p.offset = r.offset;
    for (int i = 0; i < r.steps; ++i)
      p.step();
    EXPECT_DOUBLE_EQ(p.progress(), r.value) << r.name;
    EXPECT_EQ(p.count.load(), r.steps) << r.name;

    ProgressData q;
    q.simpleMode = r.simple;
    q.total = r.total;
    q.stageBase = r.base;
    q.stageScale = r.share;
    q.scale = r.width;
    q.offset = r.offset;
    q.advance(r.steps);
    EXPECT_DOUBLE_EQ(q.progress(), r.value) << r.name << " (advance)";
  }
}

TEST(ProgressStage, NestedStageMovesThroughItsShare)
{
  ProgressData p;
  p.stageScale = 0.5;
  setTotal(p, 4);
  p.step();
  p.step();
  EXPECT_DOUBLE_EQ(p.progress(), 0.25);
  {
    ProgressStage stage(&p);
    EXPECT_DOUBLE_EQ(p.stageBase, 0.0);
    EXPECT_DOUBLE_EQ(p.scale, 0.5);
    EXPECT_DOUBLE_EQ(p.offset, 0.25);
    EXPECT_EQ(p.count.load(), 0);
    ASSERT_EQ(p.stages.size(), 1u);
    EXPECT_EQ(p.stages[0].total, 4);
    EXPECT_DOUBLE_EQ(p.stages[0].stageBase, 0.25);
    EXPECT_DOUBLE_EQ(p.stages[0].stageScale, 0.5);

    setTotal(p, 10);
    p.step();
    EXPECT_DOUBLE_EQ(p.progress(), 0.3);
    for (int i = 1; i < 10; ++i)
      p.step();
    EXPECT_DOUBLE_EQ(p.progress(), 0.75);
  }
  EXPECT_EQ(p.total, 4);
  EXPECT_EQ(p.count.load(), 0);
  EXPECT_DOUBLE_EQ(p.offset, 0.0);
  EXPECT_DOUBLE_EQ(p.stageScale, 0.5);
  EXPECT_DOUBLE_EQ(p.scale, 1.0);
  EXPECT_DOUBLE_EQ(p.stageBase, 0.75);
  EXPECT_TRUE(p.stages.empty());
  p.step();
  EXPECT_DOUBLE_EQ(p.progress(), 0.875);
}

TEST(ProgressStage, WholeRangeStageLeavesTheParentAtItsStart)
{
  ProgressData p;
  { ProgressStage stage(&p); }
  EXPECT_EQ(p.stageBase, 0.0);

  // A stage given only part of the range counts it as done.
  p.stageScale = 0.25;
  { ProgressStage stage(&p); }
  EXPECT_EQ(p.stageBase, 0.25);
}

TEST(ProgressStage, StagesNestAndRestoreTheFlag)
{
  ProgressData p;
  setTotal(p, 2);
  p.indeterminate = true;
  {
    ProgressStage outer(&p);
    p.indeterminate = false;
    // The first half of the outer stage is a list of two steps.
    p.stageScale = 0.5;
    setTotal(p, 2);
    p.step();
    EXPECT_DOUBLE_EQ(p.progress(), 0.25);
    {
      ProgressStage inner(&p); // covers the rest of that half
      EXPECT_EQ(p.stages.size(), 2u);
      EXPECT_DOUBLE_EQ(p.scale, 0.5);
      EXPECT_DOUBLE_EQ(p.offset, 0.25);
      setTotal(p, 4);
      p.step();
      EXPECT_DOUBLE_EQ(p.progress(), 0.375);
    }
    EXPECT_EQ(p.total, 2);
    EXPECT_FALSE(p.indeterminate);
    EXPECT_DOUBLE_EQ(p.stageBase, 0.75);
    p.step();
    EXPECT_DOUBLE_EQ(p.progress(), 1.0);
  }
  EXPECT_TRUE(p.indeterminate);
  EXPECT_EQ(p.total, 2);
  EXPECT_TRUE(p.stages.empty());
}

TEST(ProgressStage, NullRecordAndSimpleModeDoNothing)
{
  { ProgressStage stage(nullptr); }

  ProgressData p;
  p.simpleMode = true;
  p.stageScale = 0.5;
  setTotal(p, 4);
  p.step();
  {
    ProgressStage stage(&p);
    EXPECT_TRUE(p.stages.empty());
    EXPECT_EQ(p.count.load(), 1);
  }
  EXPECT_EQ(p.stageBase, 0.0);
  EXPECT_DOUBLE_EQ(p.progress(), 0.25);
}

TEST(ProgressData, StepsFromPoolThreads)
{
  ProgressData p;
  setTotal(p, 1000);
  {
    ProgressStage stage(&p);
    setTotal(p, 1000);
    ParallelFor(0, 1000, [&](unsigned b, unsigned e) {
      for (unsigned i = b; i < e; ++i)
        p.step();
    });
    EXPECT_EQ(p.count.load(), 1000);
    EXPECT_GT(p.progress(), 0.0);
    EXPECT_LE(p.progress(), 1.0);
  }
}

// Threads stepping one record at once: a publication that loses its
// compare-and-swap must not be dropped, or a finished job can stay below 1.
TEST(ProgressData, ContendedStepsEndAtOne)
{
  constexpr int kThreads = 4;
  constexpr int kSteps = 64;
  constexpr int kRuns = 1000;
  for (const bool simple : {true, false}) {
    int below = 0;
    double lowest = 1.0;
    for (int run = 0; run < kRuns; ++run) {
      ProgressData p;
      p.simpleMode = simple;
      setTotal(p, kThreads * kSteps);
      std::atomic<int> ready{0};
      std::vector<std::thread> threads;
      for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
          ready.fetch_add(1);
          while (ready.load() < kThreads)
            std::this_thread::yield();
          for (int i = 0; i < kSteps; ++i)
            p.step();
        });
      for (std::thread& t : threads)
        t.join();
      if (p.progress() != 1.0) {
        ++below;
        lowest = std::min(lowest, p.progress());
      }
    }
    EXPECT_EQ(below, 0) << (simple ? "simple mode" : "stage mode") << ": lowest end " << lowest;
  }
}

}  // namespace file_ProgressStageTest
