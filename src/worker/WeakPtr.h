#pragma once
// Weak references to counted objects that one thread may delete while
// another still tests them (document snapshots, layers and extra channels
// named by thumbnail jobs). QPointer cannot serve: it is not thread-safe and
// needs a QObject.
//
// An object that weak references may name derives from WeakTarget beside
// RefCounted. The first weak reference gives it a small control block that
// the object and its weak references share; the object's destruction marks
// the block dead under the block's mutex. lock() raises the object's count
// under the same mutex, and only while the count has not reached zero, so a
// caller either gets a counted pointer that keeps the object alive or
// nothing: never an object whose destruction has begun.

#include "worker/RefCounted.h"

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

namespace Orbel {

namespace Detail {

// Lives until the object and every weak reference to it have let go.
struct WeakControl
{
  std::mutex mutex;
  // Cleared by the object's destruction, under the mutex.
  bool alive = true;
  // The object's share and one per weak reference.
  std::atomic<int> holders{1};

  void acquire() noexcept { holders.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept
  {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
      delete this;
  }
};

} // namespace Detail

class WeakTarget
{
public:
  WeakTarget() noexcept = default;
  // A copy is another object: no weak reference names it yet.
  WeakTarget(const WeakTarget&) noexcept {}
  WeakTarget& operator=(const WeakTarget&) noexcept { return *this; }

protected:
  ~WeakTarget();

private:
  template<class>
  friend class WeakPtr;

  // The control block, made on first use; the caller keeps the object
  // alive meanwhile. Any thread.
  Detail::WeakControl* weakControl() const;

  mutable std::atomic<Detail::WeakControl*> weakControl_{nullptr};
};

template<class T>
class WeakPtr
{
public:
  WeakPtr() noexcept = default;
  // The object must be alive (held by the caller) while this runs.
  WeakPtr(T* object) : object_(object), control_(object ? object->weakControl() : nullptr)
  {
    if (control_)
      control_->acquire();
  }
  template<class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  WeakPtr(const ptr_t<U>& object) : WeakPtr(static_cast<T*>(object.get()))
  {
  }
  WeakPtr(const WeakPtr& other) noexcept : object_(other.object_), control_(other.control_)
  {
    if (control_)
      control_->acquire();
  }
  WeakPtr(WeakPtr&& other) noexcept : object_(other.object_), control_(other.control_)
  {
    other.object_ = nullptr;
    other.control_ = nullptr;
  }
  ~WeakPtr()
  {
    if (control_)
      control_->release();
  }
  WeakPtr& operator=(WeakPtr other) noexcept
  {
    std::swap(object_, other.object_);
    std::swap(control_, other.control_);
    return *this;
  }

  void reset() noexcept { WeakPtr().swap(*this); }
  void swap(WeakPtr& other) noexcept
  {
    std::swap(object_, other.object_);
    std::swap(control_, other.control_);
  }

  // A counted pointer that keeps the object alive, or null when it is gone
  // (or its last holder is letting go right now). Any thread.
  ptr_t<T> lock() const
  {
    if (!control_)
      return ptr_t<T>();
    std::lock_guard<std::mutex> guard(control_->mutex);
    if (!control_->alive || !object_->tryAddRef())
      return ptr_t<T>();
    ptr_t<T> held(object_);
    // The count taken by tryAddRef; held keeps it above zero.
    object_->release();
    return held;
  }

  // Whether the object still has holders: a moment's answer when another
  // thread may drop it.
  bool alive() const
  {
    if (!control_)
      return false;
    std::lock_guard<std::mutex> guard(control_->mutex);
    return control_->alive && object_->refCount() > 0;
  }

  bool isNull() const noexcept { return control_ == nullptr; }

  // Both name the same object (dead or alive); a new object at a dead one's
  // address has a control block of its own, so addresses reused by the
  // allocator never match.
  bool sameObject(const WeakPtr& other) const noexcept { return control_ && control_ == other.control_; }

  // Names this object, which the caller holds alive.
  bool refersTo(const T* object) const { return object && object == object_ && alive(); }

private:
  T* object_ = nullptr;
  Detail::WeakControl* control_ = nullptr;
};

} // namespace Orbel
