#include "cmm/cInternalProcessing.h"

namespace Orbel::CMM {

cInternalProcessing::cInternalProcessing(cXForm& transform)
  : tDynamicProcessor(transform.inputFormat, transform.outputFormat)
{
  ownerXForm = &transform;
}

cInternalProcessing::cInternalProcessing(const cXForm::ptr_t& transform)
  : tDynamicProcessor(transform ? transform->inputFormat : 0u, transform ? transform->outputFormat : 0u)
{
  ownerXForm = transform.get();
  xform = transform;
}

void cInternalProcessing::process(const void* source, void* destination, int32_t count) const
{
  run(ownerXForm, source, destination, count);
}

} // namespace Orbel::CMM
