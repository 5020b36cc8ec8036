#pragma once
// The Eraser's and Mask Eraser's tile operation: a stroke's 16-bit coverage
// B, weighed by the stroke's strength k, taken out of a float channel A:
// dst = (65535 - trunc(B x k)) x A / 65535. Unlike the general inverted
// multiply of the pixel operations (Orbel::DataStorage), it has fixed
// element types and a strength; it is built in place by its caller and run
// with applyProcessing3 (planes: destination float, A float, B 16-bit).

#include "datastorage/processing/BaseDataProcessing.h"

#include <cstdint>

namespace Orbel::Document::Filters {

template <typename A, typename B>
class DataProcessing_invert_mul;

template <>
class DataProcessing_invert_mul<float, unsigned short> : public DataStorage::BaseDataProcessing {
public:
  explicit DataProcessing_invert_mul(float strength) : strength(strength) {}
  ~DataProcessing_invert_mul() override;

  // One element, in single precision: t = trunc(b x k), then the product
  // (65535 - t) x a before the division by 65535.
  static float element(float a, uint16_t b, float k);

  int argType(int plane) const override;

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;
  // Both uniform: one element fills the piece; A at 0 or B at 0: A; B full
  // at strength exactly 1: one element (0); otherwise per element.
  int classify(const void* a, const void* b) override;
  void process(void* dst, const void* a, const void* b, const DataStorage::TileBlock* block,
               int tileNumber) override;

  float strength; // k, the share of the coverage taken out, 0..1
};

} // namespace Orbel::Document::Filters
