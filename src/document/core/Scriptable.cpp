#include "document/core/Scriptable.h"

namespace Orbel::Document {

Scriptable::Scriptable() = default;

Scriptable::Scriptable(const Scriptable& other)
    : QObject(other.parent()), RefCounted<MultiThreadedLocks>(other), Tagged(other), WeakTarget()
{
  setObjectName(other.objectName());
}

Scriptable::~Scriptable() = default;

BaseAutomationUI* Scriptable::CreateAutomationUI(Scriptable*)
{
  return nullptr;
}

void Scriptable::WriteParameters(SettingsGroupRW&) const {}

void Scriptable::ReadParameters(const SettingsGroupRO&) {}

} // namespace Orbel::Document
