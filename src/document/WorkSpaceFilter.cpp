#include "document/WorkSpaceFilter.h"

namespace Orbel::Document {

WorkSpaceFilter::WorkSpaceFilter() = default;

WorkSpaceFilter::~WorkSpaceFilter() = default;

} // namespace Orbel::Document
