#pragma once
// Intrusive reference counting for every shared object of the program
// (channels, planes, operations, profiles, document objects), and the counted
// pointer that holds them.

#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace Orbel {

// Counting policy for objects shared between threads: increments need no
// ordering, the decrement that may delete publishes every earlier write.
struct MultiThreadedLocks
{
  using counter_type = std::atomic<int>;

  static int increment(counter_type& c) noexcept
  {
    return c.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  static int decrement(counter_type& c) noexcept
  {
    return c.fetch_sub(1, std::memory_order_acq_rel) - 1;
  }
  static int load(const counter_type& c) noexcept { return c.load(std::memory_order_acquire); }
  // Raises a count that has not yet fallen to zero; a count at zero stays
  // there, since its object is being deleted.
  static bool incrementIfAlive(counter_type& c) noexcept
  {
    int n = c.load(std::memory_order_relaxed);
    while (n > 0) {
      if (c.compare_exchange_weak(n, n + 1, std::memory_order_acquire, std::memory_order_relaxed))
        return true;
    }
    return false;
  }
};

template<class Locks>
class RefCounted
{
public:
  RefCounted() noexcept : refCount_(0) {}
  // A copy is a new object: nobody holds it yet.
  RefCounted(const RefCounted&) noexcept : refCount_(0) {}
  RefCounted& operator=(const RefCounted&) noexcept { return *this; }
  virtual ~RefCounted() = default;

  void addRef() const noexcept { Locks::increment(refCount_); }
  // addRef unless the last holder has already let go: how a weak reference
  // on another thread becomes a counted one without reviving a dying object.
  bool tryAddRef() const noexcept { return Locks::incrementIfAlive(refCount_); }
  // Deletes the whole object through the virtual destructor when the last
  // holder lets go.
  void release() const noexcept
  {
    if (Locks::decrement(refCount_) == 0)
      delete this;
  }
  int refCount() const noexcept { return Locks::load(refCount_); }

private:
  mutable typename Locks::counter_type refCount_;
};

// Counted pointer over any RefCounted object. Copying raises the count,
// destruction or reset lowers it.
template<class T>
class ptr_t
{
public:
  using element_type = T;

  constexpr ptr_t() noexcept = default;
  constexpr ptr_t(std::nullptr_t) noexcept {}
  ptr_t(T* p) noexcept : p_(p)
  {
    if (p_)
      p_->addRef();
  }
  ptr_t(const ptr_t& o) noexcept : ptr_t(o.p_) {}
  ptr_t(ptr_t&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  template<class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  ptr_t(const ptr_t<U>& o) noexcept : ptr_t(o.get())
  {
  }
  template<class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
  ptr_t(ptr_t<U>&& o) noexcept : p_(o.detach())
  {
  }
  ~ptr_t()
  {
    if (p_)
      p_->release();
  }

  ptr_t& operator=(const ptr_t& o) noexcept
  {
    ptr_t(o).swap(*this);
    return *this;
  }
  ptr_t& operator=(ptr_t&& o) noexcept
  {
    ptr_t(std::move(o)).swap(*this);
    return *this;
  }
  ptr_t& operator=(T* p) noexcept
  {
    ptr_t(p).swap(*this);
    return *this;
  }

  void reset() noexcept { ptr_t().swap(*this); }
  void swap(ptr_t& o) noexcept { std::swap(p_, o.p_); }
  // Gives up the reference without releasing it.
  T* detach() noexcept
  {
    T* p = p_;
    p_ = nullptr;
    return p;
  }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

private:
  T* p_ = nullptr;
};

template<class T, class U>
bool operator==(const ptr_t<T>& a, const ptr_t<U>& b) noexcept { return a.get() == b.get(); }
template<class T, class U>
bool operator!=(const ptr_t<T>& a, const ptr_t<U>& b) noexcept { return a.get() != b.get(); }
template<class T>
bool operator==(const ptr_t<T>& a, std::nullptr_t) noexcept { return !a; }
template<class T>
bool operator!=(const ptr_t<T>& a, std::nullptr_t) noexcept { return bool(a); }

template<class T, class... Args>
ptr_t<T> make_ptr(Args&&... args)
{
  return ptr_t<T>(new T(std::forward<Args>(args)...));
}

} // namespace Orbel

template<class T>
struct std::hash<Orbel::ptr_t<T>>
{
  std::size_t operator()(const Orbel::ptr_t<T>& p) const noexcept { return std::hash<T*>()(p.get()); }
};
