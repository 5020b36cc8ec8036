// Work jobs on a work thread: lazy start, enabling and disabling, the waits
// of the main thread, posting (also from inside PutJob), stopping while a
// result waits for delivery, and the progress reset before each run.

#include "document/core/DocumentTestSupport.h"
#include "support/WaitFor.h"

#include "document/jobs/WorkJobContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace file_WorkJobContextTest {

using namespace Orbel;
using namespace Orbel::Document;

namespace {

constexpr int kWaitsOnItself = 99; // RunJobs calls WaitIdle on the work thread
constexpr int kPostsAgain = 77;    // PutJob posts another job

// Holds a job until the test opens it.
class Gate
{
public:
  void open()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void pass()
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// What RunJobs found in the progress record when it began.
struct SeenProgress
{
  int total = -1;
  int count = -1;
  bool cancelled = true;
  double value = -1, offset = -1, stageBase = -1, stageScale = -1, scale = -1;
  std::size_t stages = 99;
  bool indeterminate = false;
  int displayBase = -1, displayRange = -1;
};

// A queue of ints: PutJob appends, FetchJobs takes one job, RunJobs reports
// it through SignalToGUI (code = the job, data = an atomic holding job x 10)
// and can be held at a gate first.
class QueueContext : public WorkJobContext
{
public:
  ~QueueContext() override { StopThread(); }

  void post(int job) { PostJob(&job); }
  void hold(int job)
  {
    std::lock_guard<std::mutex> lock(log_);
    held_.insert(job);
  }
  std::vector<int> ran() const
  {
    std::lock_guard<std::mutex> lock(log_);
    return ran_;
  }
  std::vector<int> queued() const
  {
    std::lock_guard<std::mutex> lock(*ThreadMutex());
    return std::vector<int>(queue_.begin(), queue_.end());
  }
  SeenProgress seen() const
  {
    std::lock_guard<std::mutex> lock(log_);
    return seen_;
  }
  bool ranOnAnotherThread() const
  {
    std::lock_guard<std::mutex> lock(log_);
    return ranOnAnotherThread_;
  }

  Gate gate;
  std::atomic<int> started{0};
  std::atomic<bool> inDelivery{false};
  std::atomic<bool> waitIdleOnWorkThreadReturned{false};
  // Main-thread state of the waits inside PutJob.
  bool waitInPut = false;
  std::vector<int> ranWhenPutWaited;
  std::size_t queuedWhenPutWaited = 0;

protected:
  void PutJob(const void* job) override
  {
    const int j = *static_cast<const int*>(job);
    if (j < 0)
      throw std::runtime_error("refused job");
    if (waitInPut) {
      WaitIdle(QEventLoop::AllEvents);
      ranWhenPutWaited = ran();
      queuedWhenPutWaited = queue_.size();
    }
    if (j == kPostsAgain) {
      const int again = j + 1;
      PostJob(&again);
    }
    queue_.push_back(j);
  }

  bool FetchJobs() override
  {
    if (queue_.empty())
      return false;
    current_ = queue_.front();
    queue_.pop_front();
    return true;
  }

  void RunJobs() override
  {
    bool held;
    {
      std::lock_guard<std::mutex> lock(log_);
      held = held_.count(current_) != 0;
      ranOnAnotherThread_ = QThread::currentThread() != QCoreApplication::instance()->thread();
      seen_.total = progress.total;
      seen_.count = progress.count.load();
      seen_.cancelled = progress.cancelled.load();
      seen_.value = progress.value.load();
      seen_.offset = progress.offset;
      seen_.stageBase = progress.stageBase;
      seen_.stageScale = progress.stageScale;
      seen_.scale = progress.scale;
      seen_.stages = progress.stages.size();
      seen_.indeterminate = progress.indeterminate.load();
      seen_.displayBase = progress.displayBase;
      seen_.displayRange = progress.displayRange;
    }
    started.fetch_add(1);
    if (held)
      gate.pass();
    if (current_ == kWaitsOnItself) {
      WaitIdle(QEventLoop::AllEvents);
      waitIdleOnWorkThreadReturned = true;
    }
    payload_.store(current_ * 10);
    inDelivery = true;
    EmitSignalToGUI(current_, &payload_);
    inDelivery = false;
    std::lock_guard<std::mutex> lock(log_);
    ran_.push_back(current_);
  }

private:
  std::deque<int> queue_; // under the thread's mutex
  int current_ = 0;       // work thread only
  std::atomic<int> payload_{0};
  mutable std::mutex log_;
  std::set<int> held_;
  std::vector<int> ran_;
  SeenProgress seen_;
  bool ranOnAnotherThread_ = false;
};

class Receiver : public QObject
{
  Q_OBJECT

public:
  std::vector<int> codes;
  std::vector<int> payloads;
  bool onMainThread = true;

public slots:
  void SignalFromWorkThread(int code, const void* data)
  {
    codes.push_back(code);
    payloads.push_back(static_cast<const std::atomic<int>*>(data)->load());
    onMainThread = onMainThread && QThread::currentThread() == thread();
  }
};

constexpr const char* kSlot = "1SignalFromWorkThread( int, const void* )";

// Processes events until the condition holds (false after 20 s).
using HalvaneTest::waitFor;

// Waits without processing events, so a result stays undelivered.
bool waitWithoutEvents(const std::atomic<int>& value, int atLeast)
{
  for (int i = 0; i < 20000 && value.load() < atLeast; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return value.load() >= atLeast;
}

class WorkJobContextTest : public testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }

  Receiver receiver;
};

TEST_F(WorkJobContextTest, JobsRunOnTheLazilyStartedThreadAndReachTheReceiver)
{
  QueueContext context;
  EXPECT_EQ(context.ThreadMutex(), nullptr);
  EXPECT_FALSE(context.IsEnabled());
  EXPECT_FALSE(context.IsBusy());
  context.WaitIdle(QEventLoop::AllEvents);
  context.EmitSignalToGUI(1, nullptr);
  context.post(1); // no thread yet: lost

  context.StartThread(&receiver, kSlot, true, QThread::LowPriority);
  ASSERT_NE(context.ThreadMutex(), nullptr);
  EXPECT_TRUE(context.IsEnabled());
  context.post(2);
  context.post(3);
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 2; }));
  context.WaitIdle(QEventLoop::AllEvents);
  EXPECT_FALSE(context.IsBusy());
  EXPECT_EQ(context.ran(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(context.ranOnAnotherThread());
  EXPECT_EQ(receiver.codes, (std::vector<int>{2, 3}));
  EXPECT_EQ(receiver.payloads, (std::vector<int>{20, 30}));
  EXPECT_TRUE(receiver.onMainThread);
}

TEST_F(WorkJobContextTest, ADisabledThreadKeepsItsJobsUntilEnabled)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, false, QThread::NormalPriority);
  EXPECT_FALSE(context.IsEnabled());
  context.post(1);
  context.post(2);
  context.WaitIdle(QEventLoop::AllEvents);
  EXPECT_FALSE(context.IsBusy());
  EXPECT_TRUE(context.ran().empty());
  EXPECT_EQ(context.queued(), (std::vector<int>{1, 2}));

  context.SetEnabled(true);
  EXPECT_TRUE(context.IsEnabled());
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 2; }));
  EXPECT_EQ(receiver.codes, (std::vector<int>{1, 2}));
}

TEST_F(WorkJobContextTest, DisablingReturnsOnlyAfterTheRunningJobHasEnded)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.hold(1);
  context.post(1);
  ASSERT_TRUE(waitWithoutEvents(context.started, 1));

  bool opened = false;
  QTimer::singleShot(30, [&] {
    opened = true;
    context.gate.open();
  });
  context.SetEnabled(false); // the wait processes the timer and the result
  EXPECT_TRUE(opened);
  EXPECT_EQ(context.ran(), std::vector<int>{1});
  EXPECT_EQ(receiver.codes, std::vector<int>{1});
  EXPECT_FALSE(context.IsBusy());

  context.post(2);
  context.WaitIdle(QEventLoop::AllEvents);
  EXPECT_EQ(context.ran(), std::vector<int>{1});
  EXPECT_EQ(context.queued(), std::vector<int>{2});
}

TEST_F(WorkJobContextTest, StartThreadWithTheOtherValueActsLikeSetEnabledWithoutTheWait)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.hold(1);
  context.post(1);
  ASSERT_TRUE(waitWithoutEvents(context.started, 1));

  context.StartThread(&receiver, kSlot, false, QThread::NormalPriority); // no wait
  EXPECT_FALSE(context.IsEnabled());
  EXPECT_TRUE(context.ran().empty());
  context.SetEnabled(false); // the current value: no wait either
  EXPECT_TRUE(context.ran().empty());

  context.gate.open();
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 1; }));
  context.post(2);
  context.WaitIdle(QEventLoop::AllEvents);
  EXPECT_EQ(context.queued(), std::vector<int>{2});

  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority); // wakes the thread
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 2; }));
  context.WaitIdle(QEventLoop::AllEvents);
  context.SetEnabled(true); // the current value: nothing to wake
  EXPECT_FALSE(context.IsBusy());
  EXPECT_EQ(receiver.codes, (std::vector<int>{1, 2}));
}

TEST_F(WorkJobContextTest, WaitIdleInsidePutJobWaitsOnlyForTheRunningJob)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.hold(1);
  context.post(1);
  context.post(2);
  ASSERT_TRUE(waitWithoutEvents(context.started, 1));

  QTimer::singleShot(30, [&] { context.gate.open(); });
  context.waitInPut = true;
  context.post(3);
  context.waitInPut = false;
  EXPECT_EQ(context.ranWhenPutWaited, std::vector<int>{1});
  EXPECT_EQ(context.queuedWhenPutWaited, 1u); // job 2 could not be fetched
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 3; }));
  EXPECT_EQ(context.ran(), (std::vector<int>{1, 2, 3}));
}

TEST_F(WorkJobContextTest, WaitIdleOnTheWorkThreadReturnsAtOnce)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.post(kWaitsOnItself);
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 1; }));
  EXPECT_TRUE(context.waitIdleOnWorkThreadReturned.load());
}

TEST_F(WorkJobContextTest, APostFromInsidePutJobIsIgnored)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.post(kPostsAgain);
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 1; }));
  context.WaitIdle(QEventLoop::AllEvents);
  EXPECT_EQ(context.ran(), std::vector<int>{kPostsAgain});
}

TEST_F(WorkJobContextTest, AThrowingPutJobLeavesTheContextUsable)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  EXPECT_THROW(context.post(-1), std::runtime_error);
  // The sleeping thread lets go of the mutex just after it reports idle.
  bool locked = false;
  for (int i = 0; i < 5000 && !locked; ++i) {
    locked = context.ThreadMutex()->try_lock();
    if (!locked)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(locked) << "PostJob kept the mutex";
  context.ThreadMutex()->unlock();
  context.post(5); // posting was cleared
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 1; }));
  EXPECT_EQ(context.ran(), std::vector<int>{5});
}

TEST_F(WorkJobContextTest, StopThreadCompletesWhileAResultWaitsForDelivery)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context.post(1);
  ASSERT_TRUE(waitWithoutEvents(context.started, 1));
  while (!context.inDelivery.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(receiver.codes.empty());

  context.StopThread();
  EXPECT_EQ(receiver.codes, std::vector<int>{1});
  EXPECT_EQ(context.ran(), std::vector<int>{1});
  EXPECT_FALSE(context.IsBusy());
  EXPECT_FALSE(context.IsEnabled());

  // A stopped thread keeps posted jobs and starts again.
  context.post(2);
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 2; }));
  EXPECT_EQ(receiver.codes, (std::vector<int>{1, 2}));
}

TEST_F(WorkJobContextTest, TheDestructorCompletesWhileAResultWaitsForDelivery)
{
  auto context = std::make_unique<QueueContext>();
  context->StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  context->post(4);
  while (!context->inDelivery.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  context.reset();
  EXPECT_EQ(receiver.codes, std::vector<int>{4});
}

TEST_F(WorkJobContextTest, TheProgressRecordIsResetBeforeEachRun)
{
  QueueContext context;
  context.StartThread(&receiver, kSlot, true, QThread::NormalPriority);
  DataStorage::ProgressData& p = context.progress;
  p.total = 9;
  p.count = 3;
  p.cancelled = true;
  p.value = 0.3;
  p.offset = 0.2;
  p.stageBase = 0.1;
  p.stageScale = 0.5;
  p.scale = 0.25;
  p.stages.push_back({4, 0.0, 0.0, 0.5, 1.0, false});
  p.indeterminate = true;
  p.displayBase = 5;
  p.displayRange = 7;
  context.post(1);
  ASSERT_TRUE(waitFor([&] { return context.ran().size() == 1; }));

  const SeenProgress seen = context.seen();
  EXPECT_EQ(seen.total, 0);
  EXPECT_EQ(seen.count, 0);
  EXPECT_FALSE(seen.cancelled);
  EXPECT_EQ(seen.value, 0.0);
  EXPECT_EQ(seen.offset, 0.0);
  EXPECT_EQ(seen.stageBase, 0.0);
  EXPECT_EQ(seen.stageScale, 1.0);
  EXPECT_EQ(seen.scale, 1.0);
  EXPECT_EQ(seen.stages, 0u);
  EXPECT_TRUE(seen.indeterminate);
  EXPECT_EQ(seen.displayBase, 5);
  EXPECT_EQ(seen.displayRange, 7);
}

} // namespace

}  // namespace file_WorkJobContextTest

#include "WorkJobContextTest.moc"
