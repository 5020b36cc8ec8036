#pragma once
// 8-bit pixels of three colour values (any colour space but Lab) and at most
// one extra channel, in any stored order, through the 8-bit tables of a
// transform whose route is a tetrahedral device link: through the joined
// matrix-shaper the link was sampled from where there is one (cShaper8,
// within one code of the link), else through the link's own tables (cLink8,
// the link's pixels). The processors whose formats are known only at run
// time take it for such transforms; the screen processors have the same
// loops with their layouts fixed at compile time (tLink8Processing.h).

#include "cmm/cXForm.h"

#include <cstdint>
#include <memory>

namespace Orbel::CMM {

class cLink8;
class cShaper8;

class cRoute8
{
public:
  ~cRoute8();

  // Whether both format words are of that kind (the route is not looked at).
  static bool admits(const cXForm& xform);
  // Null unless both format words and the route are of that kind.
  static std::unique_ptr<const cRoute8> make(const cXForm& xform);

  // `count` pixels of the transform's input word into its output word; a
  // destination pixel no larger than the source pixel may overwrite it.
  // The extra channel passes unchanged, 255 where the input has none.
  void run(const void* source, void* destination, int32_t count) const;

  bool throughShaper() const { return shaper_ != nullptr; }

  // Where a word's colour values and extra value lie in its stored pixel.
  struct Layout
  {
    uint8_t colour[3];
    uint8_t extra;
    bool hasExtra;
    uint8_t bytes;
  };
  // False for a word the route cannot read or write.
  static bool layoutOf(uint32_t word, Layout& layout);

private:
  cRoute8() = default;

  Layout in_{};
  Layout out_{};
  // The words' places among the layouts fixed at compile time, or -1.
  int fixedIn_ = -1;
  int fixedOut_ = -1;
  std::unique_ptr<const cShaper8> shaper_;
  std::unique_ptr<const cLink8> link_;
};

} // namespace Orbel::CMM
