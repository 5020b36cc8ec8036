#include "cmm/cManagerCMM_XForm.h"

#include "cmm/CmmLog.h"
#include "cmm/CreateTransform.h"

#include <atomic>
#include <mutex>

namespace Orbel::DataStorage {

using Orbel::CMM::cProfile;
using Orbel::CMM::cXForm;

namespace {

// The cache is cleaned before an insertion beyond this many entries.
constexpr size_t kCleanupLimit = 50;

// Constant-initialised and trivially destructible, so instance() may still
// read them while other statics are being destroyed at exit.
std::atomic<cManagerCMM_XForm*> g_xformManager{nullptr};
std::atomic<bool> g_xformDestroyed{false};

bool Compatible(const cProfile& a, const cProfile& b)
{
  return a.colorSpace == b.colorSpace && a.deviceClass == b.deviceClass;
}

} // namespace

// Destroys the manager at process exit. Made on the first instance() call,
// after the profile manager's own, so it is destroyed before that one (and
// before the mutex).
struct XFormManagerLifetime
{
  ~XFormManagerLifetime()
  {
    std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
    g_xformDestroyed.store(true);
    delete g_xformManager.exchange(nullptr);
  }
};

cManagerCMM_XForm* cManagerCMM_XForm::instance()
{
  if (g_xformDestroyed.load())
    return nullptr;
  // The profile manager first: it registers the metatypes, and it must
  // outlive this one.
  cManagerCMM_Profile* profiles = cManagerCMM_Profile::instance();
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  cManagerCMM_XForm* manager = g_xformManager.load();
  if (!manager && !g_xformDestroyed.load() && profiles) {
    static XFormManagerLifetime lifetime;
    manager = new cManagerCMM_XForm;
    g_xformManager.store(manager);
  }
  return manager;
}

cManagerCMM_XForm::cManagerCMM_XForm()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  // Direct: the cache follows a replaced profile at once, on the thread that
  // replaced it, under the mutex the profile manager holds while emitting.
  connect(cManagerCMM_Profile::instance(), &cManagerCMM_Profile::ProfileChanged, this,
          &cManagerCMM_XForm::ProfileChanged, Qt::DirectConnection);
}

cManagerCMM_XForm::~cManagerCMM_XForm()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  if (cManagerCMM_Profile* profiles = cManagerCMM_Profile::instance())
    disconnect(profiles, nullptr, this, nullptr);
  m_cache.clear();
}

cXForm::ptr_t cManagerCMM_XForm::Build(const Entry& entry)
{
  cXForm::ptr_t xform(new cXForm);
  Orbel::CMM::CreateTransform(*xform, entry.inputProfile, entry.inputFormat, entry.outputProfile, entry.outputFormat,
                              uint32_t(entry.intent), uint32_t(entry.flags), entry.proofProfile,
                              uint32_t(entry.proofIntent));
  return xform;
}

cXForm::ptr_t cManagerCMM_XForm::GetXForm(const cProfile::ptr_t& inputProfile, uint32_t inputFormat,
                                          const cProfile::ptr_t& outputProfile, uint32_t outputFormat,
                                          const cProfile::ptr_t& proofProfile, int intent, int proofIntent, int flags)
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  Entry key;
  key.inputProfile = inputProfile;
  key.inputFormat = inputFormat;
  key.outputProfile = outputProfile;
  key.outputFormat = outputFormat;
  key.proofProfile = proofProfile;
  key.intent = intent;
  key.proofIntent = proofIntent;
  key.flags = flags;
  if (intent == -1) {
    key.intent = defaultIntent;
    key.defaulted |= DefaultedIntent;
  }
  if (proofIntent == -1 || !proofProfile) {
    key.proofIntent = defaultProofIntent;
    key.defaulted |= DefaultedProofIntent;
  }
  if (flags == -1) {
    key.flags = defaultFlags;
    key.defaulted |= DefaultedFlags;
  }

  for (const Entry& e : m_cache) {
    if (e.inputProfile == key.inputProfile && e.inputFormat == key.inputFormat && e.outputProfile == key.outputProfile
        && e.outputFormat == key.outputFormat && e.defaulted == key.defaulted && e.intent == key.intent
        && e.flags == key.flags && e.proofProfile == key.proofProfile
        && (!key.proofProfile || e.proofIntent == key.proofIntent))
      return e.xform;
  }

  key.xform = Build(key);
  if (!key.xform->isValid())
    return nullptr;
  if (m_cache.size() > kCleanupLimit)
    Cleanup();
  m_cache.push_back(key);
  return key.xform;
}

int cManagerCMM_XForm::CacheSize() const
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  return int(m_cache.size());
}

void cManagerCMM_XForm::Cleanup()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  // Every entry that only the cache holds goes; the others keep their order.
  std::vector<Entry> kept;
  kept.reserve(m_cache.size());
  for (Entry& e : m_cache) {
    if (e.xform && e.xform->refCount() > 1)
      kept.push_back(std::move(e));
  }
  m_cache.swap(kept);
}

void cManagerCMM_XForm::ProfileChanged(cProfile::ptr_t rNewProfile, cProfile::ptr_t rOldProfile)
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  for (Entry& e : m_cache)
    fnXForm_Profiles(e, rNewProfile, rOldProfile);
  Cleanup();
}

void cManagerCMM_XForm::fnXForm_Profiles(Entry& entry, const cProfile::ptr_t& newProfile,
                                         const cProfile::ptr_t& oldProfile)
{
  if (!newProfile) {
    const cXForm::ptr_t old = std::move(entry.xform);
    entry.xform.reset();
    emit XFormChanged(nullptr, old);
    return;
  }
  if (entry.inputProfile != oldProfile && entry.outputProfile != oldProfile && entry.proofProfile != oldProfile)
    return;

  // The profiles the entry would have, or the reason it cannot have them.
  cProfile::ptr_t* sides[3] = {&entry.inputProfile, &entry.outputProfile, &entry.proofProfile};
  static const char* const kNullMessages[3] = {"fnXForm_Profiles: input profile is null\n",
                                               "fnXForm_Profiles: output profile is null\n",
                                               "fnXForm_Profiles: proofing profile is null\n"};
  cProfile::ptr_t replaced[3] = {entry.inputProfile, entry.outputProfile, entry.proofProfile};
  bool dropped = false;
  for (int i = 0; i < 3; ++i) {
    if (*sides[i] != oldProfile)
      continue;
    if (!*sides[i]) {
      qCCritical(Orbel::CMM::cmmLog(), "%s", kNullMessages[i]);
      return;
    }
    if (Compatible(**sides[i], *newProfile))
      replaced[i] = newProfile;
    else
      dropped = true;
  }

  const cXForm::ptr_t old = entry.xform;
  if (dropped) {
    entry.xform.reset();
    emit XFormChanged(nullptr, old);
    return;
  }
  for (int i = 0; i < 3; ++i)
    *sides[i] = replaced[i];
  // Kept even when it cannot be built: announced, then cleaned up unless
  // someone holds it.
  entry.xform = Build(entry);
  emit XFormChanged(entry.xform, old);
}

} // namespace Orbel::DataStorage
