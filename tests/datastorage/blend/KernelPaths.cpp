// The two paths of a separable mode compared member by member, compiled
// once for the test program instead of once per mode and member.

#include "KernelPaths.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace KernelPaths {

void processPlanes(MakeMember make, Planes& p, const TileBlock& block, bool inverted, float opacity)
{
  const BaseDataProcessing::ptr_t op = make(p.dst.type(), p.x1.type(), p.x2.type(), p.a2.type());
  ASSERT_TRUE(op) << "no member for " << memberName(p.dst.type(), p.x1.type(), p.x2.type(), p.a2.type());
  op->setParameter(opacity);
  op->setInverted(inverted);
  op->process(p.dst.data(), p.x1.data(), p.a1.data(), p.x2.data(), p.a2.data(), &block, 0);
}

namespace {

// One member's blocks, opacities and flags. A failure ends this member's
// checks; the next member goes on.
void expectMemberMatches(MakeMember make, const BlendFunction& blend, double slack, ElementType d, ElementType x1,
                         ElementType x2, ElementType a2, std::mt19937& rng, int& halves)
{
  // Widths of one group, whole 64-byte lines, and lines with groups after
  // them; planes on a 16-byte boundary and off it.
  struct Shape
  {
    TileBlock block;
    std::size_t offset;
  };
  const Shape shapes[] = {{{16, 4}, 0}, {{64, 8}, 0}, {{4096, 1}, 0}, {{80, 1}, 4}, {{112, 1}, 4}, {{48, 2}, 8}};
  for (const Shape& shape : shapes)
    for (const float op : {1.0f, 0.5f, 0.7f})
      for (const bool inverted : {false, true}) {
        const TileBlock& block = shape.block;
        const int rows = block.width > 64 ? 64 : block.rows;
        Planes kernel(d, x1, x2, a2, rows, shape.offset), scalar(d, x1, x2, a2, rows, shape.offset);
        fillRandom(kernel, block.width, block.rows, rng);
        scalar.copyInputs(kernel);
        {
          DataStorageTest::ScalarForced scope(false);
          processPlanes(make, kernel, block, inverted, op);
        }
        {
          DataStorageTest::ScalarForced scope(true);
          processPlanes(make, scalar, block, inverted, op);
        }
        for (int r = 0; r < block.rows; ++r)
          for (int c = 0; c < block.width; ++c) {
            const int i = r * 64 + c;
            const std::string where = memberName(d, x1, x2, a2) + " width " + std::to_string(block.width) +
                                      " offset " + std::to_string(shape.offset) + " opacity " +
                                      std::to_string(op) + (inverted ? " inverted" : "") + " at " +
                                      std::to_string(i);
            const Expected e = expected(d, x1, x2, a2, kernel.x1.get(i), kernel.a1.get(i), kernel.x2.get(i),
                                        kernel.a2.get(i), op, inverted, blend);
            const double k = kernel.dst.get(i);
            if (!e.kept && !nearOracle(d, k, e.value, slack)) {
              ADD_FAILURE() << where << ": (" << kernel.x1.get(i) << ", " << kernel.a1.get(i) << ", "
                            << kernel.x2.get(i) << ", " << kernel.a2.get(i) << ") kernel " << k << ", formula "
                            << e.value;
              return;
            }
            const std::uint32_t kb = kernel.dst.bits(i), sb = scalar.dst.bits(i);
            if (kb == sb)
              continue;
            if (d == -3) {
              ASSERT_TRUE(kb == 0x80000000u && sb == 0u) << where << ": kernel " << k << ", scalar "
                                                         << scalar.dst.get(i);
              continue;
            }
            const double s = scalar.dst.get(i);
            ASSERT_EQ(k, s + (inverted ? 1 : -1)) << where;
            ASSERT_NEAR(e.scaled, std::min(k, s) + 0.5, slack * fullScale(d)) << where << ": kernel " << k
                                                                               << ", scalar " << s;
            ++halves;
          }
      }
}

} // namespace

int expectKernelMatchesScalarLoops(MakeMember make, const BlendFunction& blend, unsigned seed, double slack)
{
  std::mt19937 rng(seed);
  int halves = 0;
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    expectMemberMatches(make, blend, slack, d, x1, x2, a2, rng, halves);
  });
  return halves;
}

} // namespace KernelPaths
