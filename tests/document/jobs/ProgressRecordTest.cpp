// The progress record as a work job uses it: what a step publishes from the
// record's fields (oracle: the formula in double precision), the cap at the
// end of a stage, the nested-stage example, and the reset before a run.

#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <gtest/gtest.h>

#include <QMutexLocker>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace file_ProgressRecordTest {

using Orbel::ProgressStage;
using Orbel::DataStorage::ProgressData;

namespace {

struct StepCase
{
  const char* label;
  int total;
  double offset, stageBase, stageScale, scale;
  int steps;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c)
{
  return os << c.label;
}

double expectedValue(const StepCase& c)
{
  const double fraction = c.total > 0 ? double(c.steps) / double(c.total) : 0.0;
  return std::min(1.0, c.stageBase + c.stageScale * fraction) * c.scale + c.offset;
}

class ProgressStep : public testing::TestWithParam<StepCase>
{
};

TEST_P(ProgressStep, PublishesTheStagesShareOfTheRange)
{
  const StepCase& c = GetParam();
  ProgressData stepped;
  ProgressData advanced;
  for (ProgressData* p : {&stepped, &advanced}) {
    QMutexLocker lock(&p->mutex);
    p->total = c.total;
    p->offset = c.offset;
    p->stageBase = c.stageBase;
    p->stageScale = c.stageScale;
    p->scale = c.scale;
  }
  for (int i = 0; i < c.steps; ++i)
    stepped.step();
  advanced.advance(c.steps);
  EXPECT_EQ(stepped.value.load(), expectedValue(c));
  EXPECT_EQ(advanced.value.load(), expectedValue(c));
  EXPECT_EQ(stepped.count.load(), c.steps);
}

const StepCase kStepCases[] = {
    {"defaults_two_of_four", 4, 0, 0, 1, 1, 2},
    {"defaults_four_of_four", 4, 0, 0, 1, 1, 4},
    {"defaults_six_of_four_capped", 4, 0, 0, 1, 1, 6},
    {"no_total_publishes_the_base", 0, 0.125, 0.5, 1, 0.5, 3},
    {"no_total_base_capped_at_one", 0, 0.25, 1.5, 0.5, 0.5, 1},
    {"share_beyond_total_capped", 2, 0.25, 0.5, 0.5, 0.5, 7},
};

std::string stepLabel(const testing::TestParamInfo<StepCase>& info)
{
  return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Records, ProgressStep, testing::ValuesIn(kStepCases), stepLabel);

TEST(ProgressRecord, DefaultsPublishHalfAfterTwoOfFourAndNeverMoreThanOne)
{
  ProgressData p;
  p.total = 4;
  p.step();
  p.step();
  EXPECT_EQ(p.value.load(), 0.5);
  for (int i = 0; i < 4; ++i)
    p.step();
  EXPECT_EQ(p.value.load(), 1.0);
}

TEST(ProgressRecord, TheNestedStageExampleEndsAtSevenEighths)
{
  ProgressData p;
  p.stageScale = 0.5;
  p.total = 4;
  p.step();
  p.step();
  {
    ProgressStage stage(&p);
    QMutexLocker lock(&p.mutex);
    p.total = 10;
    p.count = 0;
    lock.unlock();
    for (int i = 0; i < 10; ++i)
      p.step();
    EXPECT_DOUBLE_EQ(p.value.load(), 0.75);
  }
  p.step();
  EXPECT_DOUBLE_EQ(p.value.load(), 0.875);
}

// Long step lists publish on their first step, where the count reaches the
// next thousandth of the total and at the total, the formula's value there;
// in between the value stays where it was. Totals that do and do not divide
// by 1000.
TEST(ProgressRecord, LongStepListsPublishAtEachThousandthAndAtTheEnd)
{
  for (const int total : {1000, 4096, 123457}) {
    ProgressData p;
    p.total = total;
    p.stageScale = 0.5;
    p.offset = 0.25;
    double shown = p.value.load();
    int published = 0;
    for (int c = 1; c <= total; ++c) {
      p.step();
      const bool crossed = std::int64_t(c) * 1000 / total > std::int64_t(c - 1) * 1000 / total;
      if (c == 1 || crossed || c == total) {
        shown = std::min(1.0, 0.5 * double(c) / double(total)) + 0.25;
        ++published;
      }
      ASSERT_EQ(p.value.load(), shown) << "total " << total << ", step " << c;
    }
    EXPECT_EQ(published, total == 1000 ? 1000 : 1001) << "total " << total;
  }
}

// A count set back (a nested stage, a new step list) publishes on its first
// step, whatever mark the list before it had reached, with the same total or
// another.
TEST(ProgressRecord, TheFirstStepAfterTheCountIsSetBackPublishes)
{
  ProgressData p;
  p.total = 100000;
  for (int i = 0; i < 50500; ++i)
    p.step();
  EXPECT_DOUBLE_EQ(p.value.load(), 0.505);
  {
    ProgressStage stage(&p);
    QMutexLocker lock(&p.mutex);
    p.total = 100000; // the same total: only the count tells
    p.count = 0;
    lock.unlock();
    p.step();
    EXPECT_DOUBLE_EQ(p.value.load(), 0.505 + 1.0 / 100000);
  }
  p.step();
  EXPECT_DOUBLE_EQ(p.value.load(), 1.0);
  QMutexLocker lock(&p.mutex);
  p.total = 300000;
  p.count = 0;
  p.stageBase = 0.0;
  lock.unlock();
  p.advance(3);
  EXPECT_DOUBLE_EQ(p.value.load(), 0.00001);
}

// Steps from several threads at once end at the end, every one counted.
TEST(ProgressRecord, StepsFromManyThreadsEndAtTheEnd)
{
  constexpr int kThreads = 8, kSteps = 40000;
  ProgressData p;
  p.total = kThreads * kSteps;
  p.offset = 0.125;
  p.scale = 0.75;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&p] {
      for (int i = 0; i < kSteps; ++i)
        p.step();
    });
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(p.count.load(), kThreads * kSteps);
  EXPECT_EQ(p.value.load(), 0.875);
}

TEST(ProgressRecord, ResetStartsARunAndKeepsTheDisplaySettings)
{
  ProgressData p;
  p.total = 3;
  p.step();
  p.cancelled = true;
  p.stageScale = 0.5;
  p.indeterminate = true;
  p.displayBase = 10;
  p.displayRange = 990;
  p.stages.push_back({4, 0.25, 0.5, 0.5, 1.0, false});
  p.offset = 0.25;
  p.scale = 0.5;
  p.reset();
  EXPECT_TRUE(p.stages.empty());
  EXPECT_EQ(p.total, 0);
  EXPECT_EQ(p.count.load(), 0);
  EXPECT_FALSE(p.cancelled.load());
  EXPECT_EQ(p.value.load(), 0.0);
  EXPECT_EQ(p.offset, 0.0);
  EXPECT_EQ(p.stageBase, 0.0);
  EXPECT_EQ(p.stageScale, 1.0);
  EXPECT_EQ(p.scale, 1.0);
  EXPECT_TRUE(p.indeterminate.load());
  EXPECT_EQ(p.displayBase, 10);
  EXPECT_EQ(p.displayRange, 990);
}

} // namespace

}  // namespace file_ProgressRecordTest
