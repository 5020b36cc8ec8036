// The compiled-in processors from float pixels into float pixels.

#include "cmm/tDefCMMProcessing.h"

namespace Orbel::DataStorage {

#define HALVANE_CMM_INSTANCES_FROM(In) HALVANE_CMM_WORDS_FLOAT(HALVANE_CMM_STATIC_INSTANCE, In)
HALVANE_CMM_INPUTS_FLOAT(HALVANE_CMM_INSTANCES_FROM)

namespace Detail {

namespace {

template <uint32_t In>
CMM::cProcessing* newFrom(uint32_t out, const CMM::cXForm::ptr_t& xform)
{
  switch (out) {
    HALVANE_CMM_WORDS_FLOAT(HALVANE_CMM_NEW_CASE, In)
  default: return nullptr;
  }
}

} // namespace

CMM::cProcessing* newStaticFromFloat(uint32_t in, uint32_t out, const CMM::cXForm::ptr_t& xform)
{
  switch (in) {
    HALVANE_CMM_INPUTS_FLOAT(HALVANE_CMM_FROM_CASE)
  default: return nullptr;
  }
}

} // namespace Detail

} // namespace Orbel::DataStorage
