#pragma once
// Processors for the conversion tests: a transform record that carries only
// the two format words, and a pixel function over raw bytes. Every call and
// pixel is counted.

#include "cmm/cProcessing.h"
#include "planeconv/PlaneConversion.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <vector>

namespace PlaneConvTest {

class TestProcessor : public Orbel::CMM::cProcessing
{
public:
  using PixelFn = std::function<void(const unsigned char* in, unsigned char* out)>;

  TestProcessor(uint32_t inWord, uint32_t outWord, PixelFn fn) : fn_(std::move(fn))
  {
    xform = Orbel::CMM::cXForm::ptr_t(new Orbel::CMM::cXForm);
    xform->inputFormat = inWord;
    xform->outputFormat = outWord;
    inSize_ = Orbel::DataStorage::colorFormatPixelSize(inWord);
    outSize_ = Orbel::DataStorage::colorFormatPixelSize(outWord);
  }

  void process(const void* source, void* destination, int32_t count) const override
  {
    ++calls;
    pixels += count;
    if (count == 1)
      ++singlePixelCalls;
    auto* in = static_cast<const unsigned char*>(source);
    auto* out = static_cast<unsigned char*>(destination);
    for (int32_t i = 0; i < count; ++i)
      fn_(in + std::ptrdiff_t(i) * inSize_, out + std::ptrdiff_t(i) * outSize_);
  }

  mutable std::atomic<long> calls{0};
  mutable std::atomic<long> pixels{0};
  mutable std::atomic<long> singlePixelCalls{0};

private:
  PixelFn fn_;
  int inSize_;
  int outSize_;
};

// Stored pixels copied byte for byte: between two words of one size this
// moves each sample into whatever channel the output word puts there.
inline Orbel::ptr_t<TestProcessor> copyingProcessor(uint32_t inWord, uint32_t outWord)
{
  const int size = Orbel::DataStorage::colorFormatPixelSize(inWord);
  return Orbel::ptr_t<TestProcessor>(new TestProcessor(
    inWord, outWord, [size](const unsigned char* in, unsigned char* out) { std::memcpy(out, in, std::size_t(size)); }));
}

// Red and Blue exchanged, of element size e with c channels (R, G, B first).
inline Orbel::ptr_t<TestProcessor> swappingProcessor(uint32_t word)
{
  const int e = int(word & 7u) == 0 ? 4 : int(word & 7u);
  const int size = Orbel::DataStorage::colorFormatPixelSize(word);
  return Orbel::ptr_t<TestProcessor>(new TestProcessor(word, word, [e, size](const unsigned char* in, unsigned char* out) {
    std::memcpy(out, in, std::size_t(size));
    std::memcpy(out, in + 2 * e, std::size_t(e));
    std::memcpy(out + 2 * e, in, std::size_t(e));
  }));
}

} // namespace PlaneConvTest
