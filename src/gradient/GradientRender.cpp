#include "gradient/GradientRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/PixelPlane.h"
#include "gradient/GradientRenderer.h"

#include <emmintrin.h>

#include <atomic>
#include <chrono>
#include <cstring>

namespace Orbel::DataStorage {

namespace GradientDetail {

namespace {

std::atomic<bool> plainWalkForced{false};
std::atomic<std::uint64_t> ditherSeeds{0};

} // namespace

const double DitherSource::kOffsets[11] = {
  double(-5.0f / 5.0f * 0.4f), double(-4.0f / 5.0f * 0.4f), double(-3.0f / 5.0f * 0.4f),
  double(-2.0f / 5.0f * 0.4f), double(-1.0f / 5.0f * 0.4f), double(0.0f / 5.0f * 0.4f),
  double(1.0f / 5.0f * 0.4f),  double(2.0f / 5.0f * 0.4f),  double(3.0f / 5.0f * 0.4f),
  double(4.0f / 5.0f * 0.4f),  double(5.0f / 5.0f * 0.4f)};

namespace {

std::uint64_t splitMix(std::uint64_t& z)
{
  z += 0x9E3779B97F4A7C15ull;
  std::uint64_t r = z;
  r = (r ^ (r >> 30)) * 0xBF58476D1CE4E5B9ull;
  r = (r ^ (r >> 27)) * 0x94D049BB133111EBull;
  return r ^ (r >> 31);
}

} // namespace

DitherSource::DitherSource()
{
  // A different sequence for every source: a process-wide count mixed with
  // the clock.
  seed(ditherSeeds.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed) +
       std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

DitherSource::DitherSource(std::uint64_t value)
{
  seed(value);
}

void DitherSource::seed(std::uint64_t value)
{
  // Hashed first: seeds a step of splitMix apart would otherwise share
  // all but one of their state words.
  std::uint64_t z = splitMix(value);
  for (std::uint64_t& s : state_)
    s = splitMix(z);
  // A stream whose state is all zero would draw 0 for ever.
  for (int stream = 0; stream < 4; ++stream) {
    std::uint64_t& a = state_[4 * (stream / 2) + stream % 2];
    if ((a | state_[4 * (stream / 2) + 2 + stream % 2]) == 0)
      a = 0x2545F4914F6CDD1Dull;
  }
}

namespace {

// One xorshift128+ step of the two streams in a and b (lane l of each is
// stream l's state): s1 = a, s0 = b; a = s0; s1 ^= s1 << 23; b = s1 ^ s0 ^
// (s1 >> 17) ^ (s0 >> 26); the draws of the 16-bit parts of b + s0.
inline __m128i drawStep(__m128i& a, __m128i& b)
{
  __m128i s1 = a;
  const __m128i s0 = b;
  a = s0;
  s1 = _mm_xor_si128(s1, _mm_slli_epi64(s1, 23));
  b = _mm_xor_si128(_mm_xor_si128(s1, s0), _mm_xor_si128(_mm_srli_epi64(s1, 17), _mm_srli_epi64(s0, 26)));
  return _mm_mulhi_epu16(_mm_add_epi64(b, s0), _mm_set1_epi16(11));
}

} // namespace

void DitherSource::draws(std::uint8_t* k, int n)
{
  auto* state = reinterpret_cast<__m128i*>(state_);
  __m128i a0 = _mm_load_si128(state);
  __m128i b0 = _mm_load_si128(state + 1);
  __m128i a1 = _mm_load_si128(state + 2);
  __m128i b1 = _mm_load_si128(state + 3);
  // Two pairs of streams at a time: their steps do not wait on each other.
  for (int i = 0; i < n; i += 16) {
    const __m128i first = drawStep(a0, b0);
    const __m128i second = drawStep(a1, b1);
    const __m128i bytes = _mm_packus_epi16(first, second);
    if (n - i >= 16) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(k + i), bytes);
    } else {
      alignas(16) std::uint8_t group[16];
      _mm_store_si128(reinterpret_cast<__m128i*>(group), bytes);
      std::memcpy(k + i, group, std::size_t(n - i));
    }
  }
  _mm_store_si128(state, a0);
  _mm_store_si128(state + 1, b0);
  _mm_store_si128(state + 2, a1);
  _mm_store_si128(state + 3, b1);
}

void DitherSource::drawsScalar(std::uint8_t* k, int n)
{
  for (int i = 0; i < n; i += 16) {
    for (int stream = 0; stream < 4; ++stream) {
      std::uint64_t& a = state_[4 * (stream / 2) + stream % 2];
      std::uint64_t& b = state_[4 * (stream / 2) + 2 + stream % 2];
      std::uint64_t s1 = a;
      const std::uint64_t s0 = b;
      a = s0;
      s1 ^= s1 << 23;
      b = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
      const std::uint64_t r = b + s0;
      for (int part = 0; part < 4; ++part) {
        const int at = i + 4 * stream + part;
        if (at < n)
          k[at] = std::uint8_t((((r >> (16 * part)) & 0xffffu) * 11u) >> 16);
      }
    }
  }
}

void setPlainGradientWalkForced(bool forced)
{
  plainWalkForced.store(forced);
}

bool isPlainGradientWalkForced()
{
  return plainWalkForced.load();
}

} // namespace GradientDetail

namespace {

template<ElementType D>
void withMask(ElementType maskType, PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometry,
              const RectList& region, DataChannel* mask, int32_t level, ProgressData* progress)
{
  switch (maskType) {
  case ElementTypes::UInt16:
    tRenderGradient<D, ElementTypes::UInt16>(plane, gradient, geometry, region, mask, level, progress);
    break;
  case ElementTypes::Float32:
    tRenderGradient<D, ElementTypes::Float32>(plane, gradient, geometry, region, mask, level, progress);
    break;
  case ElementTypes::Float64:
    tRenderGradient<D, ElementTypes::Float64>(plane, gradient, geometry, region, mask, level, progress);
    break;
  default:
    tRenderGradient<D, ElementTypes::UInt8>(plane, gradient, geometry, region, mask, level, progress);
    break;
  }
}

bool numericType(ElementType type)
{
  return type <= ElementTypes::UInt8 && type >= ElementTypes::Float64;
}

} // namespace

void renderGradient(PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometry,
                    const RectList& region, DataChannel* mask, int32_t level, ProgressData* progress)
{
  const ElementType maskType = mask ? mask->type() : ElementTypes::UInt8;
  if (!numericType(maskType)) {
    qCCritical(dsLogCategory(), "renderGradient: unsupported mask element type %d\n", maskType);
    return;
  }
  // The channels must share one type: the walk writes elements of that
  // type into every one of them, and an Alpha or extra channel of a
  // narrower type would be overrun. Each channel is asked, so the refusal
  // does not rest on what the plane's common type covers.
  ElementType planeType = plane ? plane->channelType(0) : ElementTypes::Invalid;
  if (plane) {
    const ChannelSet written = plane->channels(ChannelSets::All);
    for (ChannelId id = written.first(); id != -1; id = written.next(id))
      if (plane->channelType(id) != planeType)
        planeType = ElementTypes::Invalid;
  }
  if (!numericType(planeType)) {
    qCCritical(dsLogCategory(), "renderGradient: unsupported plane element type %d\n", planeType);
    return;
  }
  switch (planeType) {
  case ElementTypes::UInt8:
    withMask<ElementTypes::UInt8>(maskType, plane, gradient, geometry, region, mask, level, progress);
    break;
  case ElementTypes::UInt16:
    withMask<ElementTypes::UInt16>(maskType, plane, gradient, geometry, region, mask, level, progress);
    break;
  case ElementTypes::Float32:
    withMask<ElementTypes::Float32>(maskType, plane, gradient, geometry, region, mask, level, progress);
    break;
  default:
    withMask<ElementTypes::Float64>(maskType, plane, gradient, geometry, region, mask, level, progress);
    break;
  }
}

} // namespace Orbel::DataStorage
