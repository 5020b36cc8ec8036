#include "document/workspace/ClipboardMimeData.h"

namespace Orbel::Document {

ClipboardMimeData::ClipboardMimeData(WorkSpace* owner) : m_owner(owner) {}

ClipboardMimeData::~ClipboardMimeData() = default;

} // namespace Orbel::Document
