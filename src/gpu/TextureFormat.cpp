#include "gpu/TextureFormat.h"

#include <QtGlobal>

#include <GL/gl.h>

namespace OGL {

namespace {

const TextureFormatGL kFormats[kTextureFormatCount] = {
    {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},
    {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2},
    {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4},
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4},
};

} // namespace

TextureFormatGL textureFormatGL(TextureFormat format)
{
  if (format < 0 || format >= kTextureFormatCount)
    qFatal("unknown the texture format: %d\n", int(format));
  return kFormats[format];
}

int textureFormatBytes(TextureFormat format)
{
  return format >= 0 && format < kTextureFormatCount ? kFormats[format].bytes : 0;
}

bool textureFormatHasAlpha(TextureFormat format)
{
  return format == Alpha8 || format == LuminanceAlpha8 || format == ARGB1555 || format == ARGB4444 || format == BGRA8;
}

} // namespace OGL
