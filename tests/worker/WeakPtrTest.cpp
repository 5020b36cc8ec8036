// Weak references to counted objects: a counted pointer while the object
// lives, nothing once its last holder let go (also while its destructor is
// still running), identity that survives the allocator reusing an address,
// and the race between a work thread's lock() and the main thread's last
// release.

#include "worker/RefCounted.h"
#include "worker/WeakPtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace file_WeakPtrTest {

namespace {

struct Target : Orbel::RefCounted<Orbel::MultiThreadedLocks>, Orbel::WeakTarget
{
  explicit Target(std::atomic<int>* deaths = nullptr) : deaths(deaths) {}
  ~Target() override
  {
    if (onDestroy)
      onDestroy(this);
    if (deaths)
      ++*deaths;
  }
  std::atomic<int>* deaths;
  std::function<void(Target*)> onDestroy;
  int value = 7;
};

using Weak = Orbel::WeakPtr<Target>;

TEST(WeakPtr, LocksWhileAliveAndNotAfterTheLastRelease)
{
  std::atomic<int> deaths{0};
  Orbel::ptr_t<Target> held(new Target(&deaths));
  const Weak weak(held);
  const Weak copy = weak;
  EXPECT_TRUE(weak.alive());
  {
    Orbel::ptr_t<Target> locked = copy.lock();
    ASSERT_EQ(locked.get(), held.get());
    EXPECT_EQ(held->refCount(), 2);
    held.reset();
    // The locked pointer keeps it.
    EXPECT_EQ(deaths.load(), 0);
    EXPECT_TRUE(weak.alive());
  }
  EXPECT_EQ(deaths.load(), 1);
  EXPECT_FALSE(weak.alive());
  EXPECT_FALSE(weak.lock());
  EXPECT_FALSE(copy.lock());
  EXPECT_TRUE(weak.sameObject(copy));
}

TEST(WeakPtr, NullAndUnheldObjects)
{
  const Weak empty;
  EXPECT_TRUE(empty.isNull());
  EXPECT_FALSE(empty.alive());
  EXPECT_FALSE(empty.lock());
  EXPECT_FALSE(empty.sameObject(Weak()));

  // An object nobody holds yet cannot be locked: taking a count would make
  // the locker its only holder, deleting it on release.
  Target onStack;
  const Weak weak(&onStack);
  EXPECT_FALSE(weak.alive());
  EXPECT_FALSE(weak.lock());
  EXPECT_FALSE(weak.refersTo(&onStack));
}

TEST(WeakPtr, RefusesAnObjectWhoseDestructorRuns)
{
  // The count is zero but the object is not yet marked dead: lock() must not
  // raise the count again, or the pointer it hands out would delete the
  // object a second time.
  std::atomic<int> deaths{0};
  Orbel::ptr_t<Target> held(new Target(&deaths));
  Weak weak(held);
  bool lockedDuringDestruction = true;
  held->onDestroy = [&](Target*) {
    EXPECT_TRUE(weak.sameObject(weak));
    lockedDuringDestruction = bool(weak.lock());
  };
  held.reset();
  EXPECT_FALSE(lockedDuringDestruction);
  EXPECT_EQ(deaths.load(), 1);
}

TEST(WeakPtr, IdentityIsTheObjectNotTheAddress)
{
  std::vector<Weak> dead;
  std::vector<Orbel::ptr_t<Target>> live;
  // Enough rounds that the allocator hands out a freed address again.
  for (int i = 0; i < 64; ++i) {
    Orbel::ptr_t<Target> first(new Target);
    dead.emplace_back(first);
    first.reset();
    live.emplace_back(new Target);
    const Weak now(live.back());
    for (const Weak& old : dead) {
      EXPECT_FALSE(old.sameObject(now));
      EXPECT_FALSE(old.refersTo(live.back().get()));
    }
    EXPECT_TRUE(now.refersTo(live.back().get()));
  }

  // A copy of an object is another object.
  Orbel::ptr_t<Target> original(new Target);
  const Weak weak(original);
  Orbel::ptr_t<Target> clone(new Target(*original));
  EXPECT_FALSE(weak.sameObject(Weak(clone)));
  EXPECT_FALSE(weak.refersTo(clone.get()));
  EXPECT_TRUE(weak.refersTo(original.get()));
}

TEST(WeakPtr, LockRacesTheLastRelease)
{
  // A reader thread locks and reads the object while the owner drops it:
  // each round the object dies exactly once and the reader only ever sees it
  // whole (ASan and TSan watch the rest).
  constexpr int kRounds = 2000;
  std::atomic<int> deaths{0};
  std::atomic<Weak*> shared{nullptr};
  std::atomic<int> round{0};
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};

  std::thread reader([&] {
    while (!done.load()) {
      const int r = round.load();
      if (r <= 0) {
        std::this_thread::yield();
        continue;
      }
      Weak* weak = shared.load();
      while (Orbel::ptr_t<Target> p = weak->lock()) {
        if (p->value != 7)
          ++torn;
      }
      round.store(-r);
    }
  });

  for (int i = 1; i <= kRounds; ++i) {
    Orbel::ptr_t<Target> held(new Target(&deaths));
    auto weak = std::make_unique<Weak>(held);
    shared.store(weak.get());
    round.store(i);
    held.reset();
    // The reader is done with this round's reference before it goes.
    while (round.load() != -i)
      std::this_thread::yield();
    shared.store(nullptr);
    ASSERT_EQ(deaths.load(), i);
  }
  done.store(true);
  reader.join();
  EXPECT_EQ(torn.load(), 0);
}

} // namespace

}  // namespace file_WeakPtrTest
