#pragma once
// The base of every piece of a document (snapshot, layers, blend settings,
// metadata): a counted, tagged Qt object that can clone itself, offer a
// parameter panel and write and read its parameters. Snapshots share every
// unchanged piece; a writer makes a piece private with DetachShared first.

#include "worker/RefCounted.h"
#include "worker/Tagged.h"
#include "worker/WeakPtr.h"

#include <QObject>

#include <type_traits>

namespace Orbel {
class SettingsGroupRO;
class SettingsGroupRW;
} // namespace Orbel

namespace Orbel::Document {

class BaseAutomationUI;

class Scriptable : public QObject, public RefCounted<MultiThreadedLocks>, public Tagged, public WeakTarget
{
  Q_OBJECT

public:
  Scriptable();
  // Same parent and object name, count 0 and a fresh tag; children, dynamic
  // properties and connections stay with the source.
  Scriptable(const Scriptable& other);
  Scriptable& operator=(const Scriptable&) = delete;
  ~Scriptable() override;

  // A new heap copy (count 0, a tag of its own).
  virtual Scriptable* Clone() const = 0;
  // A new parameter panel without a parent widget, or null (the default).
  // The owner is handed on to the panel (for a layer's parts, the layer).
  virtual BaseAutomationUI* CreateAutomationUI(Scriptable* owner);
  // Default: nothing to write.
  virtual void WriteParameters(SettingsGroupRW& group) const;
  // Default: nothing to read.
  virtual void ReadParameters(const SettingsGroupRO& group);
};

// The copy-on-write step: when the slot's object is also held elsewhere, the
// slot gets a private clone (the old object loses this slot's reference, the
// clone gains it). An empty slot, or an object held by this slot alone, is
// left as it is. Not atomic as a whole: only the single writer of a document
// calls it.
template<class T>
void DetachShared(ptr_t<T>& slot)
{
  static_assert(std::is_base_of<Scriptable, T>::value, "DetachShared works on Scriptable slots");
  const T* object = slot.get();
  if (!object || object->refCount() < 2)
    return;
  Scriptable* copy = object->Clone();
  Q_ASSERT_X(dynamic_cast<T*>(copy), "DetachShared", "Clone returned another class");
  slot = static_cast<T*>(copy);
}

} // namespace Orbel::Document
