#pragma once
// A recording test operation for one to five inputs and channel helpers.
//
// The operation computes, per element, r = sum over inputs k of (k + 1) x
// (input k on the 16-bit scale), modulo 65536, and stores r in the
// destination's type (8-bit: r >> 8, 16-bit: r, float: r / 65535). The tests
// compute the same formula from the channels by coordinates, so any piece
// the driver hands over at the wrong place or with the wrong pointers shows.

#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace ProcessingTest {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

// One element on the 16-bit scale.
inline int to16(ElementType type, const void* p)
{
  switch (type) {
  case ElementTypes::UInt8:
    return *static_cast<const std::uint8_t*>(p) * 257;
  case ElementTypes::UInt16:
    return *static_cast<const std::uint16_t*>(p);
  default: {
    float f;
    std::memcpy(&f, p, 4);
    return int(std::floor(double(f) * 65535.0 + 0.5));
  }
  }
}

inline void from16(ElementType type, void* p, int r)
{
  switch (type) {
  case ElementTypes::UInt8:
    *static_cast<std::uint8_t*>(p) = std::uint8_t(r >> 8);
    break;
  case ElementTypes::UInt16:
    *static_cast<std::uint16_t*>(p) = std::uint16_t(r);
    break;
  default: {
    const float f = float(r) / 65535.0f;
    std::memcpy(p, &f, 4);
  }
  }
}

inline int formula(const std::vector<int>& inputs16)
{
  int r = 0;
  for (std::size_t k = 0; k < inputs16.size(); ++k)
    r += int(k + 1) * inputs16[k];
  return r & 0xffff;
}

struct Call
{
  char kind;       // 'c' classify, 'p' process
  int uniformMask; // classify: bit k set when input k + 1 was given
  TileBlock block; // process
  int tileNumber;  // process
  const void* dst; // process
};

template<ElementType... Planes>
class TestOp : public tDataProcessing<Planes...>
{
public:
  using Base = tDataProcessing<Planes...>;
  static constexpr int N = Base::inputCount;

  std::vector<Call> calls;
  // The classify answer; null keeps the interface's default.
  std::function<int(const void* const* uniforms)> answer;
  bool trivial = false;
  // Called before each process (for instance to cancel).
  std::function<void()> onProcess;

  // What writesWholeBlock answers (process stores every element of a block).
  bool wholeBlocks = false;

  bool isTrivial() const override { return trivial; }
  bool writesWholeBlock() const override { return wholeBlocks; }

  int classify(const void* u1) override { return record({u1}); }
  int classify(const void* u1, const void* u2) override { return record({u1, u2}); }
  int classify(const void* u1, const void* u2, const void* u3) override { return record({u1, u2, u3}); }
  int classify(const void* u1, const void* u2, const void* u3, const void* u4) override
  {
    return record({u1, u2, u3, u4});
  }
  int classify(const void* u1, const void* u2, const void* u3, const void* u4, const void* u5) override
  {
    return record({u1, u2, u3, u4, u5});
  }

  void process(void* d, const void* s1, const TileBlock* b, int t) override { compute(d, {s1}, b, t); }
  void process(void* d, const void* s1, const void* s2, const TileBlock* b, int t) override
  {
    compute(d, {s1, s2}, b, t);
  }
  void process(void* d, const void* s1, const void* s2, const void* s3, const TileBlock* b, int t) override
  {
    compute(d, {s1, s2, s3}, b, t);
  }
  void process(void* d, const void* s1, const void* s2, const void* s3, const void* s4, const TileBlock* b,
               int t) override
  {
    compute(d, {s1, s2, s3, s4}, b, t);
  }
  void process(void* d, const void* s1, const void* s2, const void* s3, const void* s4, const void* s5,
               const TileBlock* b, int t) override
  {
    compute(d, {s1, s2, s3, s4, s5}, b, t);
  }

  std::vector<Call> processCalls() const
  {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == 'p')
        out.push_back(c);
    return out;
  }
  int classifyCount() const
  {
    int n = 0;
    for (const Call& c : calls)
      n += c.kind == 'c';
    return n;
  }

private:
  int record(const std::vector<const void*>& u)
  {
    EXPECT_EQ(int(u.size()), N) << "classify of the wrong input count";
    int mask = 0;
    for (std::size_t k = 0; k < u.size(); ++k)
      if (u[k])
        mask |= 1 << k;
    calls.push_back({'c', mask, {0, 0}, -1, nullptr});
    if (answer)
      return answer(u.data());
    return N == 1   ? Base::classify(u[0])
           : N == 2 ? Base::classify(u[0], u[1])
           : N == 3 ? Base::classify(u[0], u[1], u[2])
           : N == 4 ? Base::classify(u[0], u[1], u[2], u[3])
                    : Base::classify(u[0], u[1], u[2], u[3], u[4]);
  }

  void compute(void* d, const std::vector<const void*>& s, const TileBlock* b, int t)
  {
    EXPECT_EQ(int(s.size()), N) << "process of the wrong input count";
    calls.push_back({'p', 0, *b, t, d});
    if (onProcess)
      onProcess();
    const ElementType codes[] = {Planes...};
    for (int r = 0; r < b->rows; ++r) {
      for (int i = 0; i < b->width; ++i) {
        std::vector<int> in;
        for (int k = 0; k < N; ++k) {
          const int size = elementSize(codes[k + 1]);
          in.push_back(to16(codes[k + 1], static_cast<const unsigned char*>(s[std::size_t(k)]) + (r * 64 + i) * size));
        }
        from16(codes[0], static_cast<unsigned char*>(d) + (r * 64 + i) * elementSize(codes[0]), formula(in));
      }
    }
  }
};

// Element (x, y) as raw bytes (up to 4).
inline std::uint32_t rawAt(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  std::uint32_t v = 0;
  std::memcpy(&v, r.data() + c.elementOffset(x, y), std::size_t(c.elementSize()));
  return v;
}

inline int at16(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  return to16(c.type(), r.data() + c.elementOffset(x, y));
}

template<class T>
T at(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  T v;
  std::memcpy(&v, r.data() + c.elementOffset(x, y), sizeof(T));
  return v;
}

// Every element a random value of the channel's type (floats k / 65535).
inline void fillRandom(DataChannel& c, std::uint32_t seed)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> v16(0, 65535);
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&c, n);
    for (int i = 0; i < 4096; ++i)
      from16(c.type(), w.data() + i * c.elementSize(), c.type() == ElementTypes::UInt8 ? v16(rng) & 0xff00 : v16(rng));
  }
}

inline DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return DataChannel::TileReadOnly(&c, n).tile();
}

inline DataChannel::Tile* poolTile(int elementSize, const void* value)
{
  DataChannel::TileRef slot;
  UniformTilePool::instance()->assign(slot, elementSize, value);
  return slot.get();
}

inline DataChannelTarget target(DataChannel* c, std::initializer_list<Rect> rects, bool fillOutside = false,
                                std::uint8_t fillValue = 0)
{
  DataChannelTarget t;
  t.channel = c;
  for (const Rect& r : rects)
    t.region.add(r);
  t.fillOutside = fillOutside;
  t.fillValue = fillValue;
  return t;
}

// The driver for the number of sources given.
inline void applyN(BaseDataProcessing* op, const DataChannelTarget& t, const std::vector<DataChannelSource>& s,
                   BaseProgressData* progress = nullptr)
{
  switch (s.size()) {
  case 1:
    applyProcessing2(op, t, s[0], progress);
    break;
  case 2:
    applyProcessing3(op, t, s[0], s[1], progress);
    break;
  case 3:
    applyProcessing4(op, t, s[0], s[1], s[2], progress);
    break;
  case 4:
    applyProcessing5(op, t, s[0], s[1], s[2], s[3], progress);
    break;
  default:
    applyProcessing6(op, t, s[0], s[1], s[2], s[3], s[4], progress);
    break;
  }
}

// One member of an operation template by run-time codes: the library's
// compiled instance, reached through BaseDataProcessing, with its weight (or
// opacity) and its state word (case or mode), which are not virtual. A test
// that walks every member constructs each in a typed walk and checks it in
// plain functions, so that its program does not instantiate every member's
// loops again.
struct MemberByCodes
{
  BaseDataProcessing::ptr_t op;
  ElementType w = 0; // the weight's working type
  double (*weightOf)(const BaseDataProcessing&) = nullptr;
  int (*stateOf)(const BaseDataProcessing&) = nullptr;

  double weight() const { return weightOf(*op); }
  int state() const { return stateOf(*op); }
};

} // namespace ProcessingTest
