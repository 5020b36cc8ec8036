#pragma once
// The process-wide cache of colour transforms: every conversion between two
// profiles takes its transform from here. Valid transforms are kept, keyed
// by everything that went into them; when the profile manager replaces a
// named profile, the transforms built on the old one are rebuilt or dropped.

#include "cmm/cManagerCMM_Profile.h"
#include "cmm/cXForm.h"

#include <QObject>

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {

class cManagerCMM_XForm : public QObject
{
  Q_OBJECT

public:
  // The manager, created on the first call; null once it has been destroyed
  // at process exit.
  static cManagerCMM_XForm* instance();

  // The transform for the arguments, built on a miss; null when it cannot be
  // built (such transforms are never cached). Intent, proof intent and flags
  // of -1 take the manager's defaults (0, 3 and 0); a null proof profile makes
  // the proof intent irrelevant. The profiles must not be null.
  Orbel::CMM::cXForm::ptr_t GetXForm(const Orbel::CMM::cProfile::ptr_t& inputProfile, uint32_t inputFormat,
                                     const Orbel::CMM::cProfile::ptr_t& outputProfile, uint32_t outputFormat,
                                     const Orbel::CMM::cProfile::ptr_t& proofProfile, int intent, int proofIntent,
                                     int flags);

  // Entries in the cache (diagnostics and tests).
  int CacheSize() const;

public slots:
  // Removes the entries whose transform nobody else holds.
  void Cleanup();
  // Rebuilds the entries that used the old profile with the new one (same
  // colour space and device class) or drops them, announcing each.
  void ProfileChanged(Orbel::CMM::cProfile::ptr_t rNewProfile, Orbel::CMM::cProfile::ptr_t rOldProfile);

signals:
  // Emitted with the shared manager mutex held, in the middle of the walk
  // over the cache: receivers connect directly or queued, never with a
  // blocking queued connection (the emitting thread would wait for a thread
  // that may be waiting for the mutex), and must not call back into the
  // manager.
  void XFormChanged(Orbel::CMM::cXForm::ptr_t rNewXForm, Orbel::CMM::cXForm::ptr_t rOldXForm);

private:
  cManagerCMM_XForm();
  ~cManagerCMM_XForm() override;
  friend struct XFormManagerLifetime;

  // Bits of `defaulted`.
  enum : int { DefaultedIntent = 1, DefaultedProofIntent = 2, DefaultedFlags = 4 };

  struct Entry
  {
    Orbel::CMM::cXForm::ptr_t xform;
    Orbel::CMM::cProfile::ptr_t inputProfile;
    uint32_t inputFormat = 0;
    Orbel::CMM::cProfile::ptr_t outputProfile;
    uint32_t outputFormat = 0;
    Orbel::CMM::cProfile::ptr_t proofProfile;
    int defaulted = 0;
    int intent = 0;
    int proofIntent = 0;
    int flags = 0;
  };

  static Orbel::CMM::cXForm::ptr_t Build(const Entry& entry);
  // One entry's part of ProfileChanged.
  void fnXForm_Profiles(Entry& entry, const Orbel::CMM::cProfile::ptr_t& newProfile,
                        const Orbel::CMM::cProfile::ptr_t& oldProfile);

  std::vector<Entry> m_cache;
  int defaultIntent = 0;
  int defaultProofIntent = 3;
  int defaultFlags = 0;
};

} // namespace Orbel::DataStorage
