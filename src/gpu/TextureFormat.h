#pragma once
// The texel layouts the image view uploads, with their GL parameters.

#include <cstdint>

namespace OGL {

using TextureFormat = int32_t;

enum : TextureFormat {
  Alpha8 = 0,
  Luminance8 = 1,
  LuminanceAlpha8 = 2,
  RGB565 = 3,
  ARGB1555 = 4,
  ARGB4444 = 5,
  BGRX8 = 6,
  BGRA8 = 7,
  NoTextureFormat = 8,
};

constexpr int kTextureFormatCount = 8;

struct TextureFormatGL
{
  int internalFormat;
  unsigned pixelFormat;
  unsigned type;
  int bytes;
};

// The GL parameters of a format; a value above 7 stops the process.
TextureFormatGL textureFormatGL(TextureFormat format);
// Bytes per texel; 0 for any value above 7.
int textureFormatBytes(TextureFormat format);
bool textureFormatHasAlpha(TextureFormat format);

} // namespace OGL
