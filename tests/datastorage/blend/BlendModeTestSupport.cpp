#include "BlendModeTestSupport.h"

#include "datastorage/processing/BasicOpsOracle.h"

namespace BlendModeTest {

namespace {

template<class T>
double unitOf(T v)
{
  if constexpr (std::is_same<T, std::uint8_t>::value)
    return v / 255.0;
  else if constexpr (std::is_same<T, std::uint16_t>::value)
    return v / 65535.0;
  else
    return double(v);
}

template<class T>
T randomSample(std::mt19937& rng)
{
  const unsigned pick = rng() % 8;
  if (pick == 0)
    return T(0);
  if (pick == 1)
    return T(fullScaleOf(std::is_same<T, float>::value ? F32 : sizeof(T) == 1 ? U8 : U16));
  if constexpr (std::is_same<T, float>::value)
    return float(rng() % 1000001u) / 1000000.0f;
  else
    return T(rng() % (unsigned(fullScaleOf(sizeof(T) == 1 ? U8 : U16)) + 1u));
}

// One random sample of a code: its raw value and its unit value.
struct Sample
{
  double raw, unit;
};

Sample randomSampleOf(ElementType t, std::mt19937& rng)
{
  if (t == U8) {
    const std::uint8_t v = randomSample<std::uint8_t>(rng);
    return {double(v), unitOf(v)};
  }
  if (t == U16) {
    const std::uint16_t v = randomSample<std::uint16_t>(rng);
    return {double(v), unitOf(v)};
  }
  const float v = randomSample<float>(rng);
  return {double(v), unitOf(v)};
}

} // namespace

void expectEveryInstanceFollows(KernelPaths::MakeMember make, Oracle oracle, unsigned seed,
                                std::initializer_list<TileBlock> blocks, double floatTolerance)
{
  using BasicOpsOracle::readElement;
  using BasicOpsOracle::writeElement;
  for (bool forced : {true, false}) {
    DataStorageTest::ScalarForced scope(forced);
    SeparableKernelTest::forEachMemberCode([&](ElementType d, ElementType b, ElementType x, ElementType a) {
      std::mt19937 rng(unsigned(int(seed) + d * 100 + b * 10 + x * 3 + a));
      // Four bytes an element whatever the code, as heap rows of any type are aligned.
      std::vector<float> x1(4096), a1(4096), x2(4096), a2(4096), dst(4096);
      std::vector<Sample> s[4];
      for (std::vector<Sample>& v : s)
        v.resize(4096);
      for (std::size_t i = 0; i < 4096; ++i) {
        s[0][i] = randomSampleOf(b, rng);
        s[1][i] = randomSampleOf(b, rng);
        s[2][i] = randomSampleOf(x, rng);
        s[3][i] = randomSampleOf(a, rng);
        writeElement(b, x1.data(), int(i), s[0][i].raw);
        writeElement(b, a1.data(), int(i), s[1][i].raw);
        writeElement(x, x2.data(), int(i), s[2][i].raw);
        writeElement(a, a2.data(), int(i), s[3][i].raw);
      }
      const BaseDataProcessing::ptr_t op = make(d, b, x, a);
      ASSERT_TRUE(op);
      const double tolerance = d == F32 ? floatTolerance : 1.0;
      for (float opacity : {1.0f, 0.6f, 0.003f})
        for (bool inverted : {false, true})
          for (const TileBlock& block : blocks) {
            op->setParameter(opacity);
            op->setInverted(inverted);
            op->process(dst.data(), x1.data(), a1.data(), x2.data(), a2.data(), &block, 0);
            for (int r = 0; r < block.rows; ++r)
              for (int i = 0; i < block.width; ++i) {
                const std::size_t k = std::size_t(r * 64 + i);
                const double want =
                    oracle(d, s[0][k].unit, s[1][k].unit, s[2][k].unit, s[3][k].unit, opacity, inverted);
                ASSERT_NEAR(readElement(d, dst.data(), int(k)), want, tolerance)
                    << SeparableKernelTest::memberName(d, b, x, a) << " opacity " << opacity
                    << (inverted ? " inverted" : "") << " block " << block.width << " x " << block.rows
                    << (forced ? " scalar forced" : "") << " at " << k << ": " << s[0][k].raw << " "
                    << s[1][k].raw << " " << s[2][k].raw << " " << s[3][k].raw;
              }
          }
    });
  }
}

} // namespace BlendModeTest
