#include "gradient/GradientRender.h"

#include "datastorage/DataChannel.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/PixelPlane.h"
#include "gradient/GradientRenderer.h"

#include <atomic>
#include <chrono>

namespace Orbel::DataStorage {

namespace GradientDetail {

namespace {

std::atomic<bool> plainWalkForced{false};
std::atomic<std::uint64_t> ditherSeeds{0};

} // namespace

// (k - 5) / 5 x 0.4 in single precision, widened: the offsets of the
// integer-valued draw k in 0..10.
const double DitherSource::kOffsets[11] = {
  double(-5.0f / 5.0f * 0.4f), double(-4.0f / 5.0f * 0.4f), double(-3.0f / 5.0f * 0.4f),
  double(-2.0f / 5.0f * 0.4f), double(-1.0f / 5.0f * 0.4f), double(0.0f / 5.0f * 0.4f),
  double(1.0f / 5.0f * 0.4f),  double(2.0f / 5.0f * 0.4f),  double(3.0f / 5.0f * 0.4f),
  double(4.0f / 5.0f * 0.4f),  double(5.0f / 5.0f * 0.4f)};

DitherSource::DitherSource()
{
  // A different sequence for every source: a process-wide count mixed with
  // the clock (splitmix64), never zero.
  std::uint64_t z = ditherSeeds.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed) +
                    std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  state_ = z != 0 ? z : 0x2545F4914F6CDD1Dull;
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
