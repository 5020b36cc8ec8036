#pragma once
// A process-wide unique tag per object version: a copy never shares its
// source's tag, so holders of (object, tag) pairs notice a replaced piece.

namespace Orbel {

class Tagged
{
public:
  Tagged() noexcept : tag_(nextTag()) {}
  Tagged(const Tagged&) noexcept : tag_(nextTag()) {}
  // Assignment changes the content, not the identity.
  Tagged& operator=(const Tagged&) noexcept { return *this; }

  int tag() const noexcept { return tag_; }

  // Increments the one global counter and returns its new value (the first
  // tag is 1).
  static int nextTag() noexcept;

private:
  int tag_;
};

} // namespace Orbel
