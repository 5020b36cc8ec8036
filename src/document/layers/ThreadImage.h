#pragma once
// Scratch images for drawing with Qt's painter before the pixels go into a
// plane: one per thread and slot, reused and never shrunk, so a render
// allocates only when its area outgrows what the thread drew before.

#include <QImage>

#include <cstdint>

namespace Orbel::Document {

// Slot 0 holds a Format_ARGB32 image, slot 1 a Format_ARGB32_Premultiplied
// one. The image grows to cover (w, h) and what it had, each side kept
// within 256 to 2048; its content is undefined. The reference stays valid on
// the calling thread until its next request for the slot.
QImage& getThreadImage(int slot, int w, int h);

// Zeroes `rows` rows of `width` 32-bit pixels starting `byteOffset` bytes
// into row `firstRow` of a buffer of `bytesPerLine` bytes per row.
void clearImageRect(std::uint8_t* buffer, std::size_t byteOffset, int firstRow, int width, int rows,
                    std::size_t bytesPerLine);

} // namespace Orbel::Document
