#include "worker/WeakPtr.h"

namespace Orbel {

WeakTarget::~WeakTarget()
{
  Detail::WeakControl* control = weakControl_.load(std::memory_order_acquire);
  if (!control)
    return;
  {
    // Waits for a lock() in progress: it may still read the count.
    std::lock_guard<std::mutex> guard(control->mutex);
    control->alive = false;
  }
  control->release();
}

Detail::WeakControl* WeakTarget::weakControl() const
{
  Detail::WeakControl* control = weakControl_.load(std::memory_order_acquire);
  if (control)
    return control;
  auto* made = new Detail::WeakControl;
  if (weakControl_.compare_exchange_strong(control, made, std::memory_order_acq_rel, std::memory_order_acquire))
    return made;
  // Another thread installed one first.
  delete made;
  return control;
}

} // namespace Orbel
