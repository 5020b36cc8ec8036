#include "document/WorkSpaceTool.h"

namespace Orbel::Document {

WorkSpaceTool::WorkSpaceTool() = default;

WorkSpaceTool::~WorkSpaceTool() = default;

} // namespace Orbel::Document
