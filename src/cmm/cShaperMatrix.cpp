#include "cmm/cShaperMatrix.h"

#include "cmm/ColorSpace.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orbel::CMM {

namespace {

constexpr uint32_t Sig(const char (&text)[5]) { return IccSignature(text); }

// 0..65535 onto 0..65536 (16.16): 65535 must become exactly 1.0.
inline int32_t Widen(int32_t x) { return x + (x + 32767) / 65535; }
// 16.16 back to 0..65535: 1.0 becomes 65535, up to 0.5 unchanged. In 64
// bits: a product of near-saturated coefficients lies within 32767 of
// INT32_MAX, where the rounding term would overflow.
inline int64_t Narrow(int32_t y)
{
  const int64_t w = y;
  return w - ((w + 32767) >> 16);
}
inline uint16_t ClampDevice(int64_t y) { return static_cast<uint16_t>(y < 0 ? 0 : y > 65535 ? 65535 : y); }
// 16.16 to unsigned 1.15.
inline uint16_t ClampXYZ(int32_t y) { return static_cast<uint16_t>(y < 0 ? 0 : y >= 131072 ? 65535 : y >> 1); }

// Rounded half away from zero. A near-singular inverse can hold elements far
// beyond the 16.16 range, and NaN must not reach an integer cast: saturate.
int32_t ToFixed16(float e)
{
  float p = e * 65536.0f;
  if (std::isnan(p))
    return 0;
  p = p < 0.0f ? p - 0.5f : p + 0.5f;
  if (p >= 2147483648.0f)
    return INT32_MAX;
  if (p <= -2147483648.0f)
    return INT32_MIN;
  return static_cast<int32_t>(p);
}

bool IsNearIdentityMatrix(const sMatrix3& m)
{
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const float d = i == j ? m[i][j] - 1.0f : m[i][j];
      if (!(std::fabs(d) <= 1e-5f))
        return false;
    }
  }
  return true;
}

// The straight line 0..65535 over n entries, rounded like the identity test.
uint16_t LineEntry(size_t j, size_t n)
{
  const float q = static_cast<float>(j) * 65535.0f / static_cast<float>(n - 1);
  return static_cast<uint16_t>(static_cast<int32_t>(q + 0.5f));
}

// Columns are the colorants.
bool ColorantMatrix(const cProfile& profile, sMatrix3& m)
{
  const sCIEXYZ* r = profile.XYZTag(Sig("rXYZ"));
  const sCIEXYZ* g = profile.XYZTag(Sig("gXYZ"));
  const sCIEXYZ* b = profile.XYZTag(Sig("bXYZ"));
  if (!r || !g || !b)
    return false;
  m = {{{r->X, g->X, b->X}, {r->Y, g->Y, b->Y}, {r->Z, g->Z, b->Z}}};
  return true;
}

bool RGBCurves(const cProfile& profile, std::array<sToneCurve, 3>& curves)
{
  const sToneCurve* r = profile.CurveTag(Sig("rTRC"));
  const sToneCurve* g = profile.CurveTag(Sig("gTRC"));
  const sToneCurve* b = profile.CurveTag(Sig("bTRC"));
  if (!r || !g || !b)
    return false;
  curves = {*r, *g, *b};
  return true;
}

// An empty table stands for the identity, whose inverse is itself; asking
// ReverseCurve would log a failure the builders must not report.
sToneCurve Reversed(const sToneCurve& curve)
{
  return curve.table.empty() ? curve : ReverseCurve(curve);
}

// The gray curve as LightnessCurveToXYZ may read it: an empty table (the
// identity) would make it log a failure.
std::array<sToneCurve, 3> LightnessTables(const sToneCurve& gray)
{
  if (!gray.table.empty())
    return LightnessCurveToXYZ(gray);
  sToneCurve line;
  line.table = {0, 65535};
  return LightnessCurveToXYZ(line);
}

} // namespace

bool IsNearIdentityTable(const std::vector<uint16_t>& table)
{
  const size_t n = table.size();
  if (n == 0)
    return true;
  if (n == 1)
    return false;
  for (size_t j = 0; j < n; ++j) {
    if (std::abs(int32_t(table[j]) - int32_t(LineEntry(j, n))) > 3)
      return false;
  }
  return true;
}

// --- evaluation -------------------------------------------------------------

template <int Flags>
void cShaperMatrix::EvalToPcs(const uint16_t in[3], uint16_t out[3]) const
{
  int32_t v[3];
  for (int i = 0; i < 3; ++i) {
    if constexpr ((Flags & ShaperCurves) != 0)
      v[i] = EvalCurve16(curveParams, in[i], curves[i].data());
    else
      v[i] = Widen(in[i]);
  }
  if constexpr ((Flags & ShaperMatrix) != 0) {
    const int32_t w[3] = {v[0], v[1], v[2]};
    EvalMatrixFixed(v, matrix, w);
  }
  for (int i = 0; i < 3; ++i)
    out[i] = ClampXYZ(v[i]);
}

template <int Flags>
void cShaperMatrix::EvalFromPcs(const uint16_t in[3], uint16_t out[3]) const
{
  int32_t v[3] = {2 * int32_t(in[0]), 2 * int32_t(in[1]), 2 * int32_t(in[2])};
  if constexpr ((Flags & ShaperMatrix) != 0) {
    const int32_t w[3] = {v[0], v[1], v[2]};
    EvalMatrixFixed(v, matrix, w);
  }
  for (int i = 0; i < 3; ++i) {
    out[i] = ClampDevice(Narrow(v[i]));
    if constexpr ((Flags & ShaperCurves) != 0)
      out[i] = EvalCurve16(curveParams, out[i], curves[i].data());
  }
}

template <int Flags>
void cShaperMatrix::EvalSmelted(const uint16_t in[3], uint16_t out[3]) const
{
  int32_t v[3];
  for (int i = 0; i < 3; ++i) {
    if constexpr ((Flags & ShaperInputCurves) != 0)
      v[i] = EvalCurve16(inputCurveParams, in[i], inputCurves[i].data());
    else
      v[i] = Widen(in[i]);
  }
  if constexpr ((Flags & ShaperMatrix) != 0) {
    const int32_t w[3] = {v[0], v[1], v[2]};
    EvalMatrixFixed(v, matrix, w);
  }
  for (int i = 0; i < 3; ++i) {
    out[i] = ClampDevice(Narrow(v[i]));
    if constexpr ((Flags & ShaperCurves) != 0)
      out[i] = EvalCurve16(curveParams, out[i], curves[i].data());
  }
}

void cShaperMatrix::EvaluateRow(const uint16_t* in, uint16_t* out, int32_t count) const
{
  const int32_t smelted = ShaperToPcs | ShaperFromPcs | ShaperInputCurves;
  if ((flags & smelted) != smelted) {
    for (int32_t p = 0; p < count; ++p)
      Evaluate(in + 3 * p, out + 3 * p);
    return;
  }
  // EvalSmelted's steps, the input curves' values carried over.
  int32_t last[3] = {-1, -1, -1};
  int32_t curved[3] = {};
  for (int32_t p = 0; p < count; ++p, in += 3, out += 3) {
    for (int i = 0; i < 3; ++i) {
      if (in[i] != last[i]) {
        last[i] = in[i];
        curved[i] = EvalCurve16(inputCurveParams, in[i], inputCurves[i].data());
      }
    }
    int32_t v[3] = {curved[0], curved[1], curved[2]};
    if ((flags & ShaperMatrix) != 0)
      EvalMatrixFixed(v, matrix, curved);
    for (int i = 0; i < 3; ++i) {
      out[i] = ClampDevice(Narrow(v[i]));
      if ((flags & ShaperCurves) != 0)
        out[i] = EvalCurve16(curveParams, out[i], curves[i].data());
    }
  }
}

void cShaperMatrix::ChooseEval()
{
  static constexpr EvalFn kToPcs[4] = {&cShaperMatrix::EvalToPcs<0>, &cShaperMatrix::EvalToPcs<1>,
                                       &cShaperMatrix::EvalToPcs<2>, &cShaperMatrix::EvalToPcs<3>};
  static constexpr EvalFn kFromPcs[4] = {&cShaperMatrix::EvalFromPcs<0>, &cShaperMatrix::EvalFromPcs<1>,
                                         &cShaperMatrix::EvalFromPcs<2>, &cShaperMatrix::EvalFromPcs<3>};
  static constexpr EvalFn kSmelted[8] = {
      &cShaperMatrix::EvalSmelted<0>, &cShaperMatrix::EvalSmelted<1>, &cShaperMatrix::EvalSmelted<2>,
      &cShaperMatrix::EvalSmelted<3>, &cShaperMatrix::EvalSmelted<4>, &cShaperMatrix::EvalSmelted<5>,
      &cShaperMatrix::EvalSmelted<6>, &cShaperMatrix::EvalSmelted<7>};

  const int32_t side = flags & (ShaperToPcs | ShaperFromPcs);
  if (side == (ShaperToPcs | ShaperFromPcs)) {
    const int32_t rest = flags & ~side;
    if (rest > 7)
      qFatal("Unexpected flag combination: %x\n", unsigned(flags));
    eval = kSmelted[rest];
  } else if (side == ShaperToPcs) {
    const int32_t rest = flags & ~ShaperToPcs;
    if (rest > 3)
      qFatal("Unexpected flag combination: %x\n", unsigned(flags));
    eval = kToPcs[rest];
  } else {
    const int32_t rest = flags & ~ShaperFromPcs;
    if (rest > 3)
      qFatal("Unexpected flag combination: %x\n", unsigned(flags));
    eval = kFromPcs[rest];
  }
}

// --- configuration ----------------------------------------------------------

void cShaperMatrix::Clear()
{
  flags = 0;
  for (auto& row : matrix)
    std::fill(std::begin(row), std::end(row), 0);
  curveParams = {};
  inputCurveParams = {};
  for (auto& t : curves)
    t.clear();
  for (auto& t : inputCurves)
    t.clear();
  eval = nullptr;
}

void cShaperMatrix::Release()
{
  Clear();
  for (auto& t : curves)
    t.shrink_to_fit();
  for (auto& t : inputCurves)
    t.shrink_to_fit();
}

void cShaperMatrix::swap(cShaperMatrix& other) noexcept
{
  std::swap(flags, other.flags);
  std::swap(matrix, other.matrix);
  std::swap(curveParams, other.curveParams);
  curves.swap(other.curves);
  std::swap(inputCurveParams, other.inputCurveParams);
  inputCurves.swap(other.inputCurves);
  std::swap(eval, other.eval);
}

void cShaperMatrix::SetMatrix(const sMatrix3& m)
{
  if (IsNearIdentityMatrix(m)) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        matrix[i][j] = i == j ? 65536 : 0;
    return;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      matrix[i][j] = ToFixed16(m[i][j]);
  flags |= ShaperMatrix;
}

bool cShaperMatrix::SetCurves(const sToneCurve* source, std::array<std::vector<uint16_t>, 3>& tables,
                              sCurveParams& params)
{
  if (!source)
    return false;
  bool identity = true;
  for (int i = 0; i < 3 && identity; ++i)
    identity = IsNearIdentityTable(source[i].table);
  if (identity)
    return false;

  // One parameter pair serves the set. Tables of unequal length (curves of
  // different sizes in one profile) are resampled to the longest, so that no
  // lookup runs past a shorter table and no precision is lost.
  size_t n = source[0].table.size();
  bool unequal = false;
  for (int i = 1; i < 3; ++i) {
    unequal = unequal || source[i].table.size() != n;
    n = std::max(n, source[i].table.size());
  }
  if (unequal)
    n = std::max<size_t>(n, 2);
  for (int i = 0; i < 3; ++i) {
    if (source[i].table.size() == n) {
      tables[i] = source[i].table;
    } else if (source[i].table.empty()) {
      tables[i].resize(n);
      for (size_t j = 0; j < n; ++j)
        tables[i][j] = LineEntry(j, n);
    } else {
      sToneCurve c = source[i];
      ResampleCurve(c, static_cast<uint32_t>(n));
      tables[i] = std::move(c.table);
    }
  }
  params = CurveParamsFor(static_cast<int32_t>(n));
  return true;
}

void cShaperMatrix::Set(const sMatrix3& m, const sToneCurve* curveSet, int side)
{
  Clear();
  flags = side & (ShaperToPcs | ShaperFromPcs);
  SetMatrix(m);
  if (SetCurves(curveSet, curves, curveParams))
    flags |= ShaperCurves;
  ChooseEval();
}

void cShaperMatrix::SetSmelted(const sMatrix3& m, const sToneCurve* inputSet, const sToneCurve* outputSet, int side)
{
  Clear();
  flags = side & (ShaperToPcs | ShaperFromPcs);
  SetMatrix(m);
  if (SetCurves(inputSet, inputCurves, inputCurveParams))
    flags |= ShaperInputCurves;
  if (SetCurves(outputSet, curves, curveParams))
    flags |= ShaperCurves;
  ChooseEval();
}

// --- builders -----------------------------------------------------------------

bool BuildInputShaper(const cProfile& profile, cShaperMatrix& shaper)
{
  if (profile.colorSpace == Sig("GRAY"))
    return BuildGrayInputShaper(profile, shaper);
  shaper.Release();
  sMatrix3 m;
  std::array<sToneCurve, 3> trc;
  if (!ColorantMatrix(profile, m) || !RGBCurves(profile, trc))
    return false;
  shaper.Set(m, trc.data(), cShaperMatrix::ShaperToPcs);
  return shaper.isUsable();
}

bool BuildOutputShaper(const cProfile& profile, cShaperMatrix& shaper)
{
  if (profile.colorSpace == Sig("GRAY"))
    return BuildGrayOutputShaper(profile, shaper);
  shaper.Release();
  sMatrix3 m;
  sMatrix3 inverse;
  std::array<sToneCurve, 3> trc;
  if (!ColorantMatrix(profile, m) || !RGBCurves(profile, trc) || !InvertMatrix3(m, inverse))
    return false;
  for (sToneCurve& c : trc)
    c = Reversed(c);
  shaper.Set(inverse, trc.data(), cShaperMatrix::ShaperFromPcs);
  return shaper.isUsable();
}

bool BuildSmeltedShaper(const cProfile& input, const cProfile& output, cShaperMatrix& shaper)
{
  shaper.Release();
  sMatrix3 a;
  sMatrix3 b;
  sMatrix3 inverse;
  std::array<sToneCurve, 3> in;
  std::array<sToneCurve, 3> out;
  if (!ColorantMatrix(input, a) || !ColorantMatrix(output, b)
      || !RGBCurves(input, in) || !RGBCurves(output, out) || !InvertMatrix3(b, inverse))
    return false;
  for (sToneCurve& c : out)
    c = Reversed(c);
  shaper.SetSmelted(MultiplyMatrix3(inverse, a), in.data(), out.data(),
                    cShaperMatrix::ShaperToPcs | cShaperMatrix::ShaperFromPcs);
  return shaper.isUsable();
}

bool BuildGrayInputShaper(const cProfile& profile, cShaperMatrix& shaper)
{
  shaper.Release();
  const sToneCurve* gray = profile.CurveTag(Sig("kTRC"));
  if (!gray)
    return false;
  std::array<sToneCurve, 3> curves;
  if (profile.pcs == Sig("Lab "))
    curves = LightnessTables(*gray);
  else
    curves = {*gray, *gray, *gray};
  // Each XYZ component is the white's times the mean of the three curves.
  const sCIEXYZ& w = profile.illuminant;
  const float x = w.X / 3.0f;
  const float y = w.Y / 3.0f;
  const float z = w.Z / 3.0f;
  const sMatrix3 m{{{x, x, x}, {y, y, y}, {z, z, z}}};
  shaper.Set(m, curves.data(), cShaperMatrix::ShaperToPcs);
  return shaper.isUsable();
}

bool BuildGrayOutputShaper(const cProfile& profile, cShaperMatrix& shaper)
{
  shaper.Release();
  const sToneCurve* gray = profile.CurveTag(Sig("kTRC"));
  if (!gray)
    return false;
  std::array<sToneCurve, 3> curves;
  if (profile.pcs == Sig("Lab ")) {
    curves = LightnessTables(*gray);
    for (sToneCurve& c : curves)
      c = Reversed(c);
  } else {
    const sToneCurve reversed = Reversed(*gray);
    curves = {reversed, reversed, reversed};
  }
  // Every channel reads Y relative to the white.
  const float k = 1.0f / profile.illuminant.Y;
  const sMatrix3 m{{{0.0f, k, 0.0f}, {0.0f, k, 0.0f}, {0.0f, k, 0.0f}}};
  shaper.Set(m, curves.data(), cShaperMatrix::ShaperFromPcs);
  return shaper.isUsable();
}

} // namespace Orbel::CMM
