#pragma once
// The screen processors for 8-bit RGB input when the transform's route is a
// tetrahedral device link: several pixels per call through the 8-bit tables,
// no route call per pixel. Through the link's own tables (cLink8) they give
// the same pixels as the compiled-in processor of the pair; through the
// joined matrix-shaper the link was sampled from (cShaper8), pixels within
// one code of those.

#include "cmm/Route8Loop.h"
#include "cmm/cLink8.h"
#include "cmm/cShaper8.h"
#include "cmm/tDefCMMProcessing.h"

#include <memory>
#include <utility>

namespace Orbel::DataStorage {

template <uint32_t In, uint32_t Out, class Route>
class tRoute8Processing final : public CMM::cProcessing
{
  using I = Detail::tCommonConv<In>;
  using O = Detail::tCommonConv<Out>;
  static_assert(I::Format::kBytes == 1 && O::Format::kBytes == 1, "8-bit samples on both sides");
  static_assert(I::Format::kColorChannels == 3 && O::Format::kColorChannels == 3, "three colour values");
  static_assert(I::Format::kColorSpace != 4, "not Lab");

public:
  // Holds one count on the transform, whose grid the link reads.
  tRoute8Processing(const CMM::cXForm::ptr_t& transform, std::unique_ptr<const Route> route)
    : route_(std::move(route))
  {
    xform = transform;
  }

  void process(const void* source, void* destination, int32_t count) const override
  {
    CMM::Detail::runRoute8(*route_, CMM::Detail::FixedReader<In>(), CMM::Detail::FixedWriter<Out>(), source,
                           destination, count);
  }

private:
  std::unique_ptr<const Route> route_;
};

template <uint32_t In, uint32_t Out>
using tLink8Processing = tRoute8Processing<In, Out, CMM::cLink8>;
template <uint32_t In, uint32_t Out>
using tShaper8Processing = tRoute8Processing<In, Out, CMM::cShaper8>;

} // namespace Orbel::DataStorage
