#include "filters/halvane/stardust/DataProcessing_invert_mul.h"

#include <cmath>
#include <cstring>

namespace Orbel::Document::Filters {

namespace {

// trunc(v) in the int range, NaN as 0.
int truncSaturated(float v) {
  if (!(v == v))
    return 0;
  if (v >= 2147483647.0f)
    return 2147483647;
  if (v <= -2147483648.0f)
    return -2147483647 - 1;
  return static_cast<int>(v);
}

} // namespace

DataProcessing_invert_mul<float, unsigned short>::~DataProcessing_invert_mul() = default;

float DataProcessing_invert_mul<float, unsigned short>::element(float a, uint16_t b, float k) {
  const int t = truncSaturated(static_cast<float>(b) * k);
  return static_cast<float>(65535LL - t) * a / 65535.0f;
}

int DataProcessing_invert_mul<float, unsigned short>::argType(int plane) const {
  switch (plane) {
  case 0:
  case 1:
    return DataStorage::ElementTypes::Float32;
  case 2:
    return DataStorage::ElementTypes::UInt16;
  default:
    return 0;
  }
}

int DataProcessing_invert_mul<float, unsigned short>::classify(const void* a, const void* b) {
  if (a && b)
    return UniformResult;
  if (a) {
    float va;
    std::memcpy(&va, a, sizeof va);
    if (va == 0.0f)
      return 1;
  }
  if (b) {
    uint16_t vb;
    std::memcpy(&vb, b, sizeof vb);
    if (vb == 0)
      return 1;
    if (vb == 65535 && strength == 1.0f)
      return UniformResult;
  }
  return Compute;
}

void DataProcessing_invert_mul<float, unsigned short>::process(void* dst, const void* a, const void* b,
                                                                const DataStorage::TileBlock* block, int) {
  const float k = strength;
  for (int r = 0; r < block->rows; ++r) {
    float* out = static_cast<float*>(dst) + r * 64;
    const float* ra = static_cast<const float*>(a) + r * 64;
    const uint16_t* rb = static_cast<const uint16_t*>(b) + r * 64;
    for (int i = 0; i < block->width; ++i)
      out[i] = element(ra[i], rb[i], k);
  }
}

} // namespace Orbel::Document::Filters
