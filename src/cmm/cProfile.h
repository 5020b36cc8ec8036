#pragma once
// The colour engine's ICC profile: a counted object shared read-only by
// planes, pyramids and transforms. Holders compare profiles by identity
// (the same object), never by content.

#include "cmm/CIE.h"
#include "worker/RefCounted.h"

#include <QDateTime>

#include <cstdint>

namespace Orbel::CMM {

class cProfile : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<cProfile>;

  // A new profile: RGB, D50 media white, created now, no tags.
  cProfile();
  ~cProfile() override;

  // Header colour space, a big-endian four-character signature ('RGB ',
  // 'GRAY', 'CMYK', 'Lab ', ...).
  uint32_t colorSpace;
  sCIEXYZ mediaWhitePoint;
  QDateTime created;
};

} // namespace Orbel::CMM
