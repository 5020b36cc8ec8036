#pragma once
// Filling rows and rectangles of pixels with one pixel value of any size.

#include <cstddef>

namespace Orbel {

// Writes count copies of the valueSize bytes at value one after another.
// Nothing for count <= 0.
void fillPixelRow(void* destination, const void* value, int valueSize, std::ptrdiff_t count);

// Fills height rows of width pixels, rows rowStep bytes apart. Rows that lie
// back to back are filled as one run. Nothing for width or height <= 0.
void fillPixelRect(void* destination, const void* value, int valueSize, int width, int height,
                   std::ptrdiff_t rowStep);

// As fillPixelRect, with pixels pixelStep bytes apart: only the first
// valueSize bytes of each pixel change (one channel of interleaved pixels).
void fillPixelRectStrided(void* destination, const void* value, int valueSize, int width, int height,
                          std::ptrdiff_t pixelStep, std::ptrdiff_t rowStep);

} // namespace Orbel
