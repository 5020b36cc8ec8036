#include "dataview/SnappingBase.h"

namespace Orbel::DataView {

SnappingBase::~SnappingBase() = default;

} // namespace Orbel::DataView
