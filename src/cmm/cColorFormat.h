#pragma once
// The CMM pixel format word and the pixel converters chosen from it: an input
// converter unpacks one stored pixel into 16-bit slots, an output converter
// packs slots into one stored pixel. The choice is made once, at
// construction; the per-pixel functions test nothing of the word.
//
// Slot layout: colour values in slots 0 to c - 1 (a single colour channel in
// slots 0, 1 and 2 alike), extra channels from slot max(c, 3) on. Callers
// pass slot arrays of 16 values and only formats that fit.

#include "cmm/ColorSpace.h"

#include <cstdint>

namespace Orbel::CMM {

class cColorFormat
{
public:
  // Bits of the word.
  static constexpr uint32_t kReversed = 1u << 10;  // channels stored in reversed order
  static constexpr uint32_t kLastFirst = 1u << 11; // last channel stored first

  cColorFormat() = default;
  explicit cColorFormat(uint32_t word) : format(word) {}

  // 0 = 32-bit float, 1 = 8-bit, 2 = 16-bit; 3 to 7 unsupported.
  int bytes() const { return int(format & 7u); }
  int colorChannels() const { return int((format >> 3) & 15u); }
  int extraChannels() const { return int((format >> 7) & 7u); }
  int channels() const { return colorChannels() + extraChannels(); }
  bool reversed() const { return (format & kReversed) != 0; }
  bool lastFirst() const { return (format & kLastFirst) != 0; }
  // The colour-space code of `ColorSpaceCode` (4 Lab, 5 Gray, 6 RGB, 8 CMYK, ...).
  int colorSpace() const { return int((format >> 16) & 31u); }
  // Whether pixels of this word may be of the ICC colour space: code 0 takes any.
  bool admitsSpace(uint32_t signature) const { return colorSpace() == 0 || colorSpace() == ColorSpaceCode(signature); }

  uint32_t format = 0;
};

// The fields of a format word as compile-time constants, for processors
// compiled for one pair of words.
template <uint32_t F>
struct tColorFormat
{
  static constexpr uint32_t kFormat = F;
  static constexpr int kBytes = int(F & 7u);
  static constexpr int kColorChannels = int((F >> 3) & 15u);
  static constexpr int kExtraChannels = int((F >> 7) & 7u);
  static constexpr int kChannels = kColorChannels + kExtraChannels;
  static constexpr bool kReversed = (F & cColorFormat::kReversed) != 0;
  static constexpr bool kLastFirst = (F & cColorFormat::kLastFirst) != 0;
  static constexpr int kColorSpace = int((F >> 16) & 31u);
};

namespace Detail {

// Reads one stored pixel of n channels into the slots; returns the next pixel.
using UnpackFn = const uint8_t* (*)(const uint8_t* source, uint16_t* values, int n);
// Writes one stored pixel of n channels from the slots; returns the next pixel.
using PackFn = uint8_t* (*)(const uint16_t* values, uint8_t* destination, int n);

struct sCommonConv : cColorFormat
{
  sCommonConv() = default;
  explicit sCommonConv(uint32_t word) : cColorFormat(word) {}

  // The slot of the first extra channel: max(colour channels, 3).
  int firstExtraSlot() const { return colorChannels() > 3 ? colorChannels() : 3; }
};

struct sInputConv : sCommonConv
{
  sInputConv() = default;
  // Without a function for a byte size of 3 to 7 (logged).
  explicit sInputConv(uint32_t word);

  UnpackFn unpack = nullptr;
};

struct sOutputConv : sCommonConv
{
  sOutputConv() = default;
  // Without a function for a byte size of 3 to 7 (logged).
  explicit sOutputConv(uint32_t word);

  PackFn pack = nullptr;
};

} // namespace Detail

// The unpack or pack function for pixels of the word; null, with the critical
// message "Unsupported bytes size: <n>" on "lib.cmm", for a byte size of 3 to 7.
Detail::UnpackFn ChooseInputFormatter(uint32_t format);
Detail::PackFn ChooseOutputFormatter(uint32_t format);

} // namespace Orbel::CMM
