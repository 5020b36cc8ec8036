#include "PixmanBlendOracle.h"

#include <cstddef>
#include <stdexcept>

namespace BlendOracle {

namespace {

// pixman composites only within 16-bit coordinates, so n pixels are laid
// out as rows of kWidth, the last one padded.
constexpr int kWidth = 256;

int rowsFor(std::size_t n)
{
  return int((n + kWidth - 1) / kWidth);
}

struct Image
{
  Image(pixman_format_code_t format, int rows, void* bits, int bytesPerPixel)
    : image(pixman_image_create_bits(format, kWidth, rows, static_cast<std::uint32_t*>(bits), kWidth * bytesPerPixel))
  {
    if (!image)
      throw std::runtime_error("pixman could not create an image");
  }
  ~Image() { pixman_image_unref(image); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  pixman_image_t* image;
};

} // namespace

std::vector<float> compositeFloat(pixman_op_t op, const std::vector<UnitPixel>& pixels)
{
  if (pixels.empty())
    return {};
  const int rows = rowsFor(pixels.size());
  // r, g, b, a per pixel; the colour goes into all three colour channels.
  std::vector<float> dst(std::size_t(rows) * kWidth * 4), src(dst.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const UnitPixel& p = pixels[i];
    const float d = p.x1 * p.a1, s = p.x2 * p.a2p;
    for (int c = 0; c < 3; ++c) {
      dst[i * 4 + std::size_t(c)] = d;
      src[i * 4 + std::size_t(c)] = s;
    }
    dst[i * 4 + 3] = p.a1;
    src[i * 4 + 3] = p.a2p;
  }
  {
    Image d(PIXMAN_rgba_float, rows, dst.data(), 16), s(PIXMAN_rgba_float, rows, src.data(), 16);
    pixman_image_composite32(op, s.image, nullptr, d.image, 0, 0, 0, 0, 0, 0, kWidth, rows);
  }
  std::vector<float> out(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const float alpha = dst[i * 4 + 3];
    out[i] = alpha == 0.0f ? pixels[i].x1 : dst[i * 4] / alpha;
  }
  return out;
}

std::vector<std::uint8_t> compositeOpaque8(pixman_op_t op, const std::vector<std::uint8_t>& x1,
                                           const std::vector<std::uint8_t>& x2)
{
  if (x1.size() != x2.size())
    throw std::invalid_argument("base and blend differ in length");
  if (x1.empty())
    return {};
  const int rows = rowsFor(x1.size());
  auto argb = [](std::uint8_t v) { return 0xFF000000u | std::uint32_t(v) << 16 | std::uint32_t(v) << 8 | v; };
  std::vector<std::uint32_t> dst(std::size_t(rows) * kWidth, 0xFF000000u), src(dst.size(), 0xFF000000u);
  for (std::size_t i = 0; i < x1.size(); ++i) {
    dst[i] = argb(x1[i]);
    src[i] = argb(x2[i]);
  }
  {
    Image d(PIXMAN_a8r8g8b8, rows, dst.data(), 4), s(PIXMAN_a8r8g8b8, rows, src.data(), 4);
    pixman_image_composite32(op, s.image, nullptr, d.image, 0, 0, 0, 0, 0, 0, kWidth, rows);
  }
  std::vector<std::uint8_t> out(x1.size());
  for (std::size_t i = 0; i < x1.size(); ++i) {
    if (dst[i] >> 24 != 0xFF)
      throw std::logic_error("an opaque composite lost its opacity");
    out[i] = std::uint8_t(dst[i] >> 16);
  }
  return out;
}

} // namespace BlendOracle
