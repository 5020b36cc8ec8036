#pragma once
// The tile operations of Blend If: the layer's alpha (destination and input
// 1) faded by a tested value per pixel: one channel as it is, the mean of
// red, green and blue, or black less the mean of the other inks. The four
// bounds are in the element type; outside [MinBeg, MaxEnd] the alpha
// becomes 0, on the edges MinBeg..MinEnd and MaxBeg..MaxEnd it fades
// linearly (the rising edge first where they overlap), between them it
// stays.

#include "datastorage/TileBlock.h"
#include "datastorage/processing/BaseDataProcessing.h"

#include <cstdint>
#include <initializer_list>

namespace Orbel::Document::Detail {

template<int T>
struct BlendIfElement;
template<>
struct BlendIfElement<-1>
{
  using type = std::uint8_t;
  static constexpr std::uint32_t full = 255;
};
template<>
struct BlendIfElement<-2>
{
  using type = std::uint16_t;
  static constexpr std::uint32_t full = 65535;
};
template<>
struct BlendIfElement<-3>
{
  using type = float;
};

template<int T>
class DP_BlendIf : public DataStorage::BaseDataProcessing
{
public:
  using E = typename BlendIfElement<T>::type;

  DP_BlendIf(E minBeg, E minEnd, E maxBeg, E maxEnd) : MinBeg(minBeg), MinEnd(minEnd), MaxBeg(maxBeg), MaxEnd(maxEnd)
  {
  }
  ~DP_BlendIf() override = default;

  int argType(int) const override { return T; }

  using DataStorage::BaseDataProcessing::classify;
  using DataStorage::BaseDataProcessing::process;

  // A mask piece of zeros stays; uniform inputs give one value.
  int classify(const void* u1, const void* u2) override { return classifyAll(u1, {u2}); }
  void process(void* dst, const void* s1, const void* s2, const DataStorage::TileBlock* block, int) override
  {
    const E* v = static_cast<const E*>(s2);
    run(dst, s1, block, [v](int e) { return v[e]; });
  }

  // The alpha m for the tested value v.
  template<class V>
  E result(E m, V v) const
  {
    if (v < V(MinBeg) || v > V(MaxEnd))
      return E(0);
    if (MinBeg != MinEnd && v <= V(MinEnd)) {
      if constexpr (T == -3) {
        const float t = (v - MinBeg) / (MinEnd - MinBeg);
        return m * t;
      } else {
        constexpr std::uint32_t full = BlendIfElement<T>::full;
        const std::uint32_t q = std::uint32_t(v - MinBeg) * full / std::uint32_t(MinEnd - MinBeg);
        return E((q * m + full / 2) / full);
      }
    }
    if (MaxBeg != MaxEnd && v >= V(MaxBeg)) {
      if constexpr (T == -3) {
        const float t = (v - MaxBeg) / (MaxEnd - MaxBeg);
        return m * (1.0f - t);
      } else {
        constexpr std::uint32_t full = BlendIfElement<T>::full;
        const std::uint32_t q = std::uint32_t(v - MaxBeg) * full / std::uint32_t(MaxEnd - MaxBeg);
        return E(((full - q) * m + full / 2) / full);
      }
    }
    return m;
  }

  E MinBeg, MinEnd, MaxBeg, MaxEnd;

protected:
  static int classifyAll(const void* u1, std::initializer_list<const void*> rest)
  {
    if (u1 && *static_cast<const E*>(u1) == E(0))
      return 1;
    if (!u1)
      return Compute;
    for (const void* u : rest)
      if (!u)
        return Compute;
    return UniformResult;
  }

  template<class Tested>
  void run(void* dst, const void* s1, const DataStorage::TileBlock* block, Tested tested) const
  {
    E* out = static_cast<E*>(dst);
    const E* m = static_cast<const E*>(s1);
    for (int r = 0; r < block->rows; ++r)
      for (int x = 0; x < block->width; ++x) {
        const int e = r * 64 + x;
        out[e] = result(m[e], tested(e));
      }
  }
};

// Tested value: the mean of red, green and blue (integers rounded down).
template<int T>
class DP_BlendIf_RGB : public DP_BlendIf<T>
{
public:
  using Base = DP_BlendIf<T>;
  using typename Base::E;
  using Base::Base;
  ~DP_BlendIf_RGB() override = default;

  int classify(const void* u1, const void* u2, const void* u3, const void* u4) override
  {
    return Base::classifyAll(u1, {u2, u3, u4});
  }
  void process(void* dst, const void* s1, const void* s2, const void* s3, const void* s4,
               const DataStorage::TileBlock* block, int) override
  {
    const E* r = static_cast<const E*>(s2);
    const E* g = static_cast<const E*>(s3);
    const E* b = static_cast<const E*>(s4);
    if constexpr (T == -3)
      this->run(dst, s1, block, [=](int e) { return (r[e] + g[e] + b[e]) / 3.0f; });
    else
      this->run(dst, s1, block,
                [=](int e) { return (std::uint32_t(r[e]) + std::uint32_t(g[e]) + std::uint32_t(b[e])) / 3u; });
  }
  using Base::classify;
  using Base::process;
};

// Tested value: black less the mean of cyan, magenta and yellow, limited to
// the element range.
template<int T>
class DP_BlendIf_CMYK : public DP_BlendIf<T>
{
public:
  using Base = DP_BlendIf<T>;
  using typename Base::E;
  using Base::Base;
  ~DP_BlendIf_CMYK() override = default;

  int classify(const void* u1, const void* u2, const void* u3, const void* u4, const void* u5) override
  {
    return Base::classifyAll(u1, {u2, u3, u4, u5});
  }
  void process(void* dst, const void* s1, const void* s2, const void* s3, const void* s4, const void* s5,
               const DataStorage::TileBlock* block, int) override
  {
    const E* c = static_cast<const E*>(s2);
    const E* m = static_cast<const E*>(s3);
    const E* y = static_cast<const E*>(s4);
    const E* k = static_cast<const E*>(s5);
    if constexpr (T == -3) {
      this->run(dst, s1, block, [=](int e) {
        const float v = k[e] + (c[e] + m[e] + y[e]) / -3.0f;
        return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v;
      });
    } else {
      this->run(dst, s1, block, [=](int e) {
        const std::int32_t v = std::int32_t(k[e]) - (std::int32_t(c[e]) + std::int32_t(m[e]) + std::int32_t(y[e])) / 3;
        return std::uint32_t(v < 0 ? 0 : v);
      });
    }
  }
  using Base::classify;
  using Base::process;
};

} // namespace Orbel::Document::Detail
