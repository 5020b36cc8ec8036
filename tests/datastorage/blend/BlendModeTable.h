#pragma once
// The table runner of the blend-mode tests: one pixel (x1, a1, x2, a2), each
// value in its plane's type, at column 5 of four small channels whose other
// columns vary (so no tile is uniform and the driver calls process), run
// through applyProcessing5 over a region 1 wide (the scalar loops) and over
// the whole 16-wide row (the kernel where the mode has one, the scalar loops
// under the forced-scalar switch). Each row names the paths it holds for:
// where the scalar loops and a kernel round differently, a mode has one row
// per path with each side's own value.

#include "datastorage/DataChannel.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace BlendModeTest {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

enum class Path
{
  Scalar, // a 1-wide piece, and a 16-wide one with the scalar path forced
  Kernel, // a 16-wide piece with SSE2 (the mode must have its kernel)
  Both    // all three
};

struct Row
{
  const char* name;
  CompositingFactory factory;
  // Codes of dst, of x1 and a1, of x2 and of a2.
  ElementType dst, base, x2Type, a2Type;
  // Sample values in their plane's type (integers as integers).
  double x1, a1, x2, a2;
  float opacity;
  bool inverted;
  // The destination sample; a float destination compares the bits of
  // float(expected), so +0.0 and -0.0 differ.
  double expected;
  Path path;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r)
{
  return os << r.name;
}

inline std::string rowName(const testing::TestParamInfo<Row>& info)
{
  return info.param.name;
}

constexpr int kColumns = 16;
constexpr int kColumn = 5;

// The bytes of a value of the type (as the destination would hold it).
inline std::uint32_t rawOf(ElementType type, double v)
{
  switch (type) {
  case ElementTypes::UInt8:
    return std::uint8_t(v);
  case ElementTypes::UInt16:
    return std::uint16_t(v);
  default: {
    const float f = float(v);
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
  }
  }
}

inline std::string describe(ElementType type, std::uint32_t raw)
{
  std::ostringstream os;
  if (type == ElementTypes::Float32) {
    float f;
    std::memcpy(&f, &raw, 4);
    os << std::setprecision(17) << f << (std::signbit(f) ? " (sign set)" : "");
  } else {
    os << raw;
  }
  return os.str();
}

// A 16 x 1 channel holding v at kColumn and a different value in every other
// column.
inline DataChannel pixelChannel(ElementType type, double v)
{
  DataChannel c(QSize(kColumns, 1), type);
  {
    DataChannel::TileReadWrite w(&c, 0);
    for (int x = 0; x < kColumns; ++x) {
      const double filler = type == ElementTypes::Float32 ? x / 17.0
                            : type == ElementTypes::UInt8 ? x * 13 + 3
                                                          : x * 4099 + 3;
      const std::uint32_t raw = rawOf(type, x == kColumn ? v : filler);
      std::memcpy(w.data() + c.elementOffset(x, 0), &raw, std::size_t(c.elementSize()));
    }
  }
  return c;
}

// The destination sample at kColumn after the row's pixel went through the
// driver over [left, right) of the row.
inline std::uint32_t runRow(const Row& r, int left, int right)
{
  BaseDataProcessing::ptr_t op = r.factory(r.dst, r.base, r.base, r.x2Type, r.a2Type);
  if (!op) {
    ADD_FAILURE() << "no operation for the row's codes";
    return 0;
  }
  op->setParameter(r.opacity);
  op->setInverted(r.inverted);
  const DataChannel x1 = pixelChannel(r.base, r.x1), a1 = pixelChannel(r.base, r.a1),
                    x2 = pixelChannel(r.x2Type, r.x2), a2 = pixelChannel(r.a2Type, r.a2);
  DataChannel d(QSize(kColumns, 1), r.dst);
  DataChannelTarget t;
  t.channel = &d;
  t.region.add(Rect(left, 0, right, 1));
  applyProcessing5(op.get(), t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
  DataChannel::TileReadOnly read(&d, 0);
  std::uint32_t raw = 0;
  std::memcpy(&raw, read.data() + d.elementOffset(kColumn, 0), std::size_t(d.elementSize()));
  return raw;
}

// Runs the row on every path it names.
inline void checkRow(const Row& r)
{
  const std::uint32_t want = rawOf(r.dst, r.expected);
  auto check = [&](const char* how, std::uint32_t got) {
    EXPECT_EQ(got, want) << how << ": got " << describe(r.dst, got) << ", want " << describe(r.dst, want);
  };
  if (r.path != Path::Kernel) {
    check("1 wide", runRow(r, kColumn, kColumn + 1));
    DataStorageTest::ScalarForced forced(true);
    check("16 wide, scalar path forced", runRow(r, 0, kColumns));
  }
  if (r.path != Path::Scalar) {
    DataStorageTest::ScalarForced forced(false);
    if (cpuSimdLevel() == 0)
      GTEST_SKIP() << "no SSE2";
    check("16 wide, kernel", runRow(r, 0, kColumns));
  }
}

} // namespace BlendModeTest
