#pragma once
// A colour transform: everything one pixel needs on its way from the 16-bit
// device values of the input format to those of the output format (the
// stages, their LUTs and matrix-shapers, the connection-space conversions)
// and the per-pixel route that runs them. The builder fills it once; after
// that it is read-only and shared between threads through counted pointers.

#include "cmm/PCSConversion.h"
#include "cmm/cLUT.h"
#include "cmm/cShaperMatrix.h"
#include "worker/RefCounted.h"

#include <QMetaType>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Orbel::CMM {

class cRoute8;
class cXForm;

// The 8-bit tables of a transform's route (cRoute8), made by the first
// run-time processor that converts pixels through it and shared by every
// later one, so a transform the manager hands out again costs them once. A
// copy of a transform makes its own; a swap takes them with the fields.
class cRoute8Cache
{
public:
  cRoute8Cache();
  cRoute8Cache(const cRoute8Cache&);
  cRoute8Cache& operator=(const cRoute8Cache&);
  ~cRoute8Cache();

  // Null when the route has no such tables, or when the route or the words
  // changed since they were made. Safe on any number of threads.
  const cRoute8* get(const cXForm& xform) const;
  // The tables if a run has made them, without making them.
  const cRoute8* made() const;
  // Not while another thread may call `get`.
  void swap(cRoute8Cache& other);

private:
  mutable std::mutex mutex_;
  mutable std::atomic<bool> made_{false};
  mutable std::unique_ptr<const cRoute8> route_;
  // What the tables were made from.
  mutable void (*madeRoute_)(const cXForm&, const uint16_t*, uint16_t*) = nullptr;
  mutable uint32_t madeInput_ = 0;
  mutable uint32_t madeOutput_ = 0;
};

class cXForm : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cXForm>;
  // One pixel (or one stage) of 16-bit values through the transform: reads
  // `input`, writes `output`, touches nothing else.
  using Route = void (*)(const cXForm& xform, const uint16_t* input, uint16_t* output);

  // Kinds of connection space in `inputPcs`, `proofPcs`, `outputPcs`.
  enum : int32_t { PcsUnknown = -1 };
  // Signature value of a colour space not known yet.
  static constexpr uint32_t kNoSpace = 0xFFFFFFFFu;
  // The white of a space that has none: four zeros.
  static const uint16_t kNoWhite[4];

  // Empty: no route (not valid), no stages, empty LUTs and shapers, PCS
  // kinds unknown, spaces with all bits set.
  cXForm() = default;
  // A copy is a new, unshared transform with copies of every LUT and stage.
  cXForm(const cXForm&) = default;
  cXForm& operator=(const cXForm&) = default;
  ~cXForm() override = default;

  // Exchanges every field but the reference count.
  void swap(cXForm& other);

  // A transform is valid, and may be run, when it has a route.
  bool isValid() const { return pixelRoute != nullptr; }

  uint32_t flags = 0;
  uint32_t inputFormat = 0;
  uint32_t outputFormat = 0;
  bool inputV4 = false;
  bool outputV4 = false;
  uint32_t intent = 0;
  uint32_t proofIntent = 0;
  const uint16_t* outputWhite = kNoWhite; // device white of the output space
  uint32_t inputSpace = kNoSpace;         // ICC colour-space signatures
  uint32_t outputSpace = kNoSpace;
  Route pixelRoute = nullptr;  // input device values to output device values
  Route inputStage = nullptr;  // input device values to the first stage values
  cPCSConversion pcsStage1;
  cPCSConversion pcsStage2;
  Route outputStage = nullptr; // last stage values to output device values
  cLUT inputLut;     // device to PCS
  cLUT outputLut;    // PCS to device
  cLUT gamutLut;     // PCS to out-of-gamut flag (staged route)
  cLUT previewLut;   // PCS to PCS (soft proofing)
  cLUT linkLut;      // the precalculated device link
  cLUT linkGamutLut; // input device values to out-of-gamut flag (precalculated route)
  cShaperMatrix inputShaper;
  cShaperMatrix outputShaper;
  cShaperMatrix joinedShaper;
  int32_t inputPcs = PcsUnknown;
  int32_t proofPcs = PcsUnknown;
  int32_t outputPcs = PcsUnknown;
  float adaptation = 0.0f;
  cRoute8Cache route8;
};

inline void swap(cXForm& a, cXForm& b) { a.swap(b); }

} // namespace Orbel::CMM

Q_DECLARE_METATYPE(Orbel::CMM::cXForm::ptr_t)
