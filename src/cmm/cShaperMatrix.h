#pragma once
// Matrix-shaper stages of a colour transform: three tone curves and a 3 x 3
// matrix between linear device values and XYZ, evaluated on 16-bit codes
// (device 0..65535, XYZ unsigned 1.15). A stage is filled once by a builder
// and is then read-only, so one stage may be evaluated from many threads.

#include "cmm/FixedPoint.h"
#include "cmm/Matrix3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orbel::CMM {

class cProfile;
struct sToneCurve;

class cShaperMatrix
{
public:
  enum Flag : int32_t
  {
    ShaperMatrix = 1,      // the matrix is not the identity
    ShaperCurves = 2,      // `curves` are not the identity
    ShaperInputCurves = 4, // `inputCurves` are not the identity
    ShaperToPcs = 8,       // device values to XYZ
    ShaperFromPcs = 16,    // XYZ to device values
  };

  using EvalFn = void (cShaperMatrix::*)(const uint16_t in[3], uint16_t out[3]) const;

  // Empty: no evaluation function, not usable until a builder fills it.
  cShaperMatrix() = default;

  // `curves` points at three curves or is null (no curve set); `side` is
  // ShaperToPcs, ShaperFromPcs or neither (taken as from XYZ).
  void Set(const sMatrix3& matrix, const sToneCurve* curves, int side);
  // Input curves, matrix, output curves; `side` is both side bits.
  void SetSmelted(const sMatrix3& matrix, const sToneCurve* inputCurves, const sToneCurve* outputCurves, int side);

  // Back to the empty state.
  void Release();
  void swap(cShaperMatrix& other) noexcept;

  bool isUsable() const { return eval != nullptr; }
  // Only on a usable stage.
  void Evaluate(const uint16_t in[3], uint16_t out[3]) const { (this->*eval)(in, out); }
  // Evaluate of `count` pixels of three values, packed. A smelted stage
  // keeps a channel's input curve value while the channel's input repeats
  // from one pixel to the next, as along a row of grid nodes: the values are
  // Evaluate's.
  void EvaluateRow(const uint16_t* in, uint16_t* out, int32_t count) const;

  int32_t flags = 0;
  int32_t matrix[3][3] = {}; // 16.16, row i gives output component i
  sCurveParams curveParams;
  std::array<std::vector<uint16_t>, 3> curves;
  sCurveParams inputCurveParams;
  std::array<std::vector<uint16_t>, 3> inputCurves;
  EvalFn eval = nullptr;

private:
  template <int Flags>
  void EvalToPcs(const uint16_t in[3], uint16_t out[3]) const;
  template <int Flags>
  void EvalFromPcs(const uint16_t in[3], uint16_t out[3]) const;
  template <int Flags>
  void EvalSmelted(const uint16_t in[3], uint16_t out[3]) const;

  void Clear();
  void SetMatrix(const sMatrix3& m);
  // True when the set is kept (not the identity); fills tables and params.
  static bool SetCurves(const sToneCurve* source, std::array<std::vector<uint16_t>, 3>& tables,
                        sCurveParams& params);
  void ChooseEval();
};

inline void swap(cShaperMatrix& a, cShaperMatrix& b) noexcept { a.swap(b); }

// Device values to XYZ for an RGB matrix-shaper or a Gray profile. The
// result is not usable when the profile lacks the tags; nothing is logged.
// Each builder returns whether the stage is usable.
bool BuildInputShaper(const cProfile& profile, cShaperMatrix& shaper);
// XYZ to device values, through the inverse matrix and the reversed curves.
bool BuildOutputShaper(const cProfile& profile, cShaperMatrix& shaper);
// RGB to RGB between two RGB matrix-shapers, collapsed into input curves,
// one matrix and output curves.
bool BuildSmeltedShaper(const cProfile& input, const cProfile& output, cShaperMatrix& shaper);
// The Gray halves of the first two; a gray stage still has three channels,
// the gray value in each (the output side's first channel is the one read).
bool BuildGrayInputShaper(const cProfile& profile, cShaperMatrix& shaper);
bool BuildGrayOutputShaper(const cProfile& profile, cShaperMatrix& shaper);

// The transform builder's name for the smelted stage.
inline bool JoinShapers(const cProfile& input, const cProfile& output, cShaperMatrix& shaper)
{
  return BuildSmeltedShaper(input, output, shaper);
}

// Whether a table lies within 3 codes of the straight line from 0 to 65535
// (an empty table does; a single entry, a constant, does not).
bool IsNearIdentityTable(const std::vector<uint16_t>& table);

} // namespace Orbel::CMM
