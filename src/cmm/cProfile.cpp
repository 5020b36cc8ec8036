#include "cmm/cProfile.h"

#include "cmm/ColorSpace.h"

namespace Orbel::CMM {

cProfile::cProfile()
  : colorSpace(IccSignature("RGB ")), mediaWhitePoint(kD50White), created(QDateTime::currentDateTime())
{
}

cProfile::~cProfile() = default;

} // namespace Orbel::CMM
