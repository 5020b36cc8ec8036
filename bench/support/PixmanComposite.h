#pragma once
// pixman's side of the compositing benchmarks: one operator over a square (or
// a rectangle) of premultiplied a8r8g8b8 pixels, the destination restored
// from the base layer before each iteration (untimed), as our rows start
// from it too.

#include "PremultipliedLayer.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace HalvaneBench {

inline void pixmanComposite(benchmark::State& state, pixman_op_t op, const Layer& base, const Layer& top, int width,
                            int height)
{
  const std::size_t count = std::size_t(width) * std::size_t(height);
  const std::vector<std::uint32_t> basePixels = premultiplied(base);
  std::vector<std::uint32_t> topPixels = premultiplied(top);
  std::vector<std::uint32_t> dstPixels(count);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, topPixels.data(), width * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, dstPixels.data(), width * 4);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dstPixels.data(), basePixels.data(), count * 4);
    state.ResumeTiming();
    pixman_image_composite32(op, src, nullptr, dst, 0, 0, 0, 0, 0, 0, width, height);
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(count));
}

inline void pixmanComposite(benchmark::State& state, pixman_op_t op, const Layer& base, const Layer& top, int side)
{
  pixmanComposite(state, op, base, top, side, side);
}

} // namespace HalvaneBench
