// Every instance of a separable mode without a kernel against its formula,
// compiled once for the test program instead of once per mode and member.

#include "ScalarModeSupport.h"

#include <algorithm>
#include <random>

namespace ScalarModeTest {

void expectEveryInstanceFollows(KernelPaths::MakeMember make, const KernelPaths::BlendFunction& blend, unsigned seed,
                                double slack)
{
  constexpr double kStep = 0x1p-22;
  auto low = [&](double X1, double X2) { return blend(X1 - kStep, X2 - kStep); };
  auto high = [&](double X1, double X2) { return blend(X1 + kStep, X2 + kStep); };
  std::mt19937 rng(seed);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    for (const float op : {1.0f, 0.5f, 0.7f})
      for (const bool inverted : {false, true}) {
        Planes p(d, x1, x2, a2, 64);
        fillRandom(p, 64, 64, rng);
        KernelPaths::processPlanes(make, p, TileBlock{4096, 1}, inverted, op);
        int faults = 0;
        for (int i = 0; i < 4096; ++i) {
          const double v1 = p.x1.get(i), w1 = p.a1.get(i), v2 = p.x2.get(i), w2 = p.a2.get(i);
          const Expected lo = expected(d, x1, x2, a2, v1, w1, v2, w2, op, inverted, low);
          const Expected hi = expected(d, x1, x2, a2, v1, w1, v2, w2, op, inverted, high);
          const double got = p.dst.get(i);
          // A kept float x1 is rounded half up into an integer destination
          // (the oracle's value rounds to even), so it is held to the
          // unrounded product like a computed pixel.
          const bool exact = lo.kept && !(x1 == -3 && d != -3);
          const double from = std::min(lo.scaled, hi.scaled), to = std::max(lo.scaled, hi.scaled);
          const bool ok = exact ? got == lo.value : nearOracle(d, got, std::clamp(got, from, to), slack);
          if (!ok && ++faults <= 3)
            ADD_FAILURE() << memberName(d, x1, x2, a2) << " opacity " << op << (inverted ? " inverted" : "")
                          << " at " << i << ": (" << v1 << ", " << w1 << ", " << v2 << ", " << w2 << ") stored "
                          << got << (lo.kept ? ", kept " : ", oracle ") << from << " .. " << to;
        }
      }
  });
}

} // namespace ScalarModeTest
