// Every member of the three interpolation families, kernel and scalar twin,
// against the oracle of its own path on tiles of edge values and random
// values (ties, out-of-range floats, NaN and infinities included): pieces of
// several widths up to a full-width row of 4096, aligned and shifted by one
// element, on separate planes and in place. Only the piece is written.
// And: each LerpConstFn member writes what LerpMaskFn writes with a mask
// filled with its weight.

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/LerpOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace file_LerpSweepTest {

using namespace LerpOracle;
using DataStorageTest::Buffer;
using Orbel::DataStorage::elementSize;

namespace {

// Values of one element type: edges first, then random ones.
std::vector<double> edgeValues(ElementType t)
{
  if (t == -1)
    return {0, 1, 2, 127, 128, 129, 253, 254, 255};
  if (t == -2)
    return {0, 1, 127, 128, 129, 130, 256, 257, 386, 32767, 32768, 32769, 65407, 65408, 65534, 65535};
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<double> v = {0.0, -0.0, 1.0, 0.5, 0.25, 0.75, 0.3, 1.002, -0.002, -0.001, 1.0000077, 1.5, 2.0, -1.0,
                           -0.5, 1e10, -1e10, std::nan(""), inf, -inf, 1.0 / 255, 254.0 / 255, 1.0 / 65535};
  for (int k : {0, 1, 2, 127, 254})
    v.push_back(exactTie(k, 255));
  for (int k : {0, 1, 2, 32767, 65534})
    v.push_back(exactTie(k, 65535));
  return v;
}

std::vector<double> randomValues(ElementType t, std::size_t n, std::mt19937& rng)
{
  const std::vector<double> edges = edgeValues(t);
  std::vector<double> v(n);
  std::uniform_int_distribution<int> pick(0, 3);
  std::uniform_int_distribution<std::size_t> edge(0, edges.size() - 1);
  std::uniform_int_distribution<int> u8(0, 255), u16(0, 65535);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), wide(-0.1f, 1.1f);
  for (double& x : v) {
    if (pick(rng) == 0)
      x = edges[edge(rng)];
    else if (t == -1)
      x = u8(rng);
    else if (t == -2)
      x = u16(rng);
    else
      x = pick(rng) == 0 ? wide(rng) : (pick(rng) == 0 ? float(u8(rng)) / 255.0f : unit(rng));
  }
  return v;
}

// The weights a member is run with, in its weight type.
std::vector<double> weightsOf(ElementType t)
{
  if (t == -1)
    return {0, 1, 64, 128, 254, 255};
  if (t == -2)
    return {0, 1, 129, 130, 32768, 65407, 65535};
  return {0.0, 1.0, 0.5, 0.3, 1.5, -0.25, std::nan("")};
}

// n elements of one type, starting `shift` elements past a 64-byte boundary.
struct Plane
{
  Plane(ElementType t, std::size_t n, std::size_t shift)
    : type(t), buffer(n * std::size_t(elementSize(t)), shift * std::size_t(elementSize(t)))
  {
  }
  void set(const std::vector<double>& v)
  {
    for (std::size_t i = 0; i < v.size(); ++i)
      BasicOpsOracle::writeElement(type, buffer.data(), int(i), v[i]);
  }
  double at(std::size_t i) const
  {
    return BasicOpsOracle::readElement(type, const_cast<Buffer&>(buffer).data(), int(i));
  }
  ElementType type;
  Buffer buffer;
};

bool sameValue(ElementType t, double got, double want)
{
  if (t == -3)
    return BasicOpsOracle::sameElement(float(got), float(want));
  return got == want;
}

struct Piece
{
  int width;
  int rows;
  bool scalarOnly; // widths the kernel never gets
};

const Piece kPieces[] = {{16, 3, false}, {32, 2, false},  {64, 4, false}, {640, 1, false}, {4096, 1, false},
                         {1, 2, true},   {15, 2, true},   {17, 2, true},  {63, 2, true}};

std::size_t planeSize(const Piece& p)
{
  return std::size_t(std::max(p.rows * 64, p.width));
}

bool inside(const Piece& p, std::size_t i)
{
  return p.rows == 1 ? int(i) < p.width : (int(i % 64) < p.width && int(i / 64) < p.rows);
}

// One member by its codes: its runner and its oracle (the only parts that
// need the codes at compile time), so that the sweep itself is compiled
// once, not once per member.
using RunMember = void (*)(Path, const TileBlock*, double, void*, const void*, const void*, const void*);
using ExpectMember = double (*)(Path, double, double, double, double);

struct Member
{
  Family family;
  ElementType d, a, b, x;
  RunMember run;
  ExpectMember expect;
  std::string name;
};

template<Family F, ElementType D, ElementType A, ElementType B, ElementType X>
Member member()
{
  std::ostringstream s;
  s << familyName(F) << "<" << D << ", " << A << ", " << B << ", " << X << ">";
  return Member{F, D, A, B, X, &run<F, D, A, B, X>, &expected<F, D, A, B, X>, s.str()};
}

// Runs one member on one piece, path and alignment with the given weight:
// on separate planes, then in place on every input of the destination's
// type; checks every element of the destination plane.
void checkMember(const Member& m, const Piece& piece, Path path, std::size_t shift, double w,
                 const std::vector<double>& va, const std::vector<double>& vb, const std::vector<double>& vx,
                 const std::vector<double>& vd)
{
  const std::size_t n = planeSize(piece);
  const TileBlock block{piece.width, piece.rows};
  std::vector<double> want(n);
  for (std::size_t i = 0; i < n; ++i)
    if (inside(piece, i))
      want[i] = m.expect(path, w, va[i], vb[i], vx[i]);

  Plane a(m.a, n, shift), b(m.b, n, shift), x(m.x, n, shift);
  a.set(va);
  b.set(vb);
  x.set(vx);

  // dstPlane: 0 a separate plane, 1 A, 2 B, 3 the mask.
  for (int dstPlane = 0; dstPlane < 4; ++dstPlane) {
    if ((dstPlane == 1 && m.a != m.d) || (dstPlane == 2 && m.b != m.d) ||
        (dstPlane == 3 && (m.x != m.d || m.family == Family::Const)))
      continue;
    Plane d(m.d, n, shift);
    const std::vector<double>& before = dstPlane == 0 ? vd : dstPlane == 1 ? va : dstPlane == 2 ? vb : vx;
    d.set(before);
    const void* pa = dstPlane == 1 ? d.buffer.data() : a.buffer.data();
    const void* pb = dstPlane == 2 ? d.buffer.data() : b.buffer.data();
    const void* px = dstPlane == 3 ? d.buffer.data() : x.buffer.data();
    m.run(path, &block, w, d.buffer.data(), pa, pb, px);

    for (std::size_t i = 0; i < n; ++i) {
      const double expect = inside(piece, i) ? want[i] : before[i];
      const double got = d.at(i);
      if (!sameValue(m.d, got, expect)) {
        ADD_FAILURE() << m.name << " " << BasicOpsOracle::pathName(path) << ", width " << piece.width << " x "
                      << piece.rows << ", shift " << shift << ", destination "
                      << (dstPlane == 0 ? "separate" : dstPlane == 1 ? "A" : dstPlane == 2 ? "B" : "M")
                      << ", element " << i << (inside(piece, i) ? "" : " (outside the piece)") << ": w " << w
                      << ", A " << va[i] << ", B " << vb[i] << ", M " << vx[i] << " gave " << got << ", expected "
                      << expect;
        return;
      }
    }
    EXPECT_TRUE(d.buffer.tailIntact()) << m.name;
  }
}

void sweepMember(const Member& m)
{
  // The weight's type: W for LerpConstFn, the working precision for the
  // mask-and-opacity family; LerpMaskFn has none.
  const ElementType weightType = m.family == Family::Const ? m.x : precisionOf(m.a, m.b, m.x);
  const std::vector<double> weights = m.family == Family::Mask ? std::vector<double>{0.0} : weightsOf(weightType);
  std::mt19937 rng(std::uint32_t(1000 + 100 * m.d + 10 * m.a + m.b * 3 + m.x));
  int run = 0;
  for (const Piece& piece : kPieces) {
    const std::size_t n = planeSize(piece);
    const std::vector<double> va = randomValues(m.a, n, rng), vb = randomValues(m.b, n, rng),
                              vx = randomValues(m.x, n, rng), vd = randomValues(m.d, n, rng);
    // Every weight on the full tile and the full-width row, one each elsewhere.
    const bool allWeights = piece.width == 64 || piece.width == 4096;
    for (std::size_t k = 0; k < weights.size(); ++k) {
      if (!allWeights && k != std::size_t(run) % weights.size())
        continue;
      for (std::size_t shift : {std::size_t(0), std::size_t(1)}) {
        checkMember(m, piece, Path::Scalar, shift, weights[k], va, vb, vx, vd);
        if (!piece.scalarOnly)
          checkMember(m, piece, Path::Kernel, shift, weights[k], va, vb, vx, vd);
      }
    }
    ++run;
  }
}

template<Family F>
void sweepFamily()
{
  forEachMember<F>([](auto d, auto a, auto b, auto x) {
    sweepMember(member<F, decltype(d)::value, decltype(a)::value, decltype(b)::value, decltype(x)::value>());
  });
}

// LerpConstFn member m against the LerpMaskFn member of the same codes.
void expectConstWritesWhatTheMaskWrites(const Member& m, RunMember runMask)
{
  const ElementType D = m.d, A = m.a, B = m.b, W = m.x;
  std::mt19937 rng(std::uint32_t(77 + 100 * D + 10 * A + B * 3 + W));
  for (const Piece& piece : {Piece{64, 4, false}, Piece{4096, 1, false}}) {
    const std::size_t n = planeSize(piece);
    const TileBlock block{piece.width, piece.rows};
    Plane pa(A, n, 0), pb(B, n, 0), mask(W, n, 0);
    pa.set(randomValues(A, n, rng));
    pb.set(randomValues(B, n, rng));
    for (double w : weightsOf(W)) {
      mask.set(std::vector<double>(n, w));
      for (Path path : {Path::Kernel, Path::Scalar}) {
        Plane byConst(D, n, 0), byMask(D, n, 0);
        m.run(path, &block, w, byConst.buffer.data(), pa.buffer.data(), pb.buffer.data(), nullptr);
        runMask(path, &block, 0.0, byMask.buffer.data(), pa.buffer.data(), pb.buffer.data(), mask.buffer.data());
        // Equal bits, except that which NaN comes out is not specified.
        for (std::size_t i = 0; i < n; ++i) {
          if (!sameValue(D, byConst.at(i), byMask.at(i))) {
            ADD_FAILURE() << m.name << " " << BasicOpsOracle::pathName(path) << " at w " << w << ", width "
                          << piece.width << ", element " << i << ": " << byConst.at(i) << " against "
                          << byMask.at(i);
            break;
          }
        }
      }
    }
  }
}

} // namespace

TEST(LerpSweep, MaskMembersMatchTheOracleOnBothPaths)
{
  sweepFamily<Family::Mask>();
}

TEST(LerpSweep, ConstMembersMatchTheOracleOnBothPaths)
{
  sweepFamily<Family::Const>();
}

TEST(LerpSweep, MaskOpacityMembersMatchTheOracleOnBothPaths)
{
  sweepFamily<Family::MaskOpacity>();
}

TEST(LerpSweep, ConstWritesWhatTheMaskKernelWritesWithAFilledMask)
{
  forEachMember<Family::Const>([](auto d, auto a, auto b, auto x) {
    constexpr ElementType D = decltype(d)::value, A = decltype(a)::value, B = decltype(b)::value,
                          W = decltype(x)::value;
    expectConstWritesWhatTheMaskWrites(member<Family::Const, D, A, B, W>(), &run<Family::Mask, D, A, B, W>);
  });
}

}  // namespace file_LerpSweepTest
