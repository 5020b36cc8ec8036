#include "cmm/cLUT.h"

#include "cmm/CmmLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orbel::CMM {

namespace {

constexpr int32_t kIdentity[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};

// 0..65535 onto 0..65536, so that full scale is exactly 1.0 in 16.16.
inline int32_t ToFixed(int32_t v)
{
  return v + (v + 0x7FFF) / 0xFFFF;
}

// 16.16 back to 0..65535; results outside the range are limited. Wide,
// because a matrix offset can carry the sum past 32 bits.
inline uint16_t FromFixed(int64_t r)
{
  const int64_t w = r - ((r + 0x7FFF) >> 16);
  return static_cast<uint16_t>(std::clamp<int64_t>(w, 0, 65535));
}

// The first three values through a matrix and an optional offset.
inline void ApplyMatrix(uint16_t* v, const int32_t m[3][3], const int32_t* offset)
{
  const int32_t in[3] = {ToFixed(v[0]), ToFixed(v[1]), ToFixed(v[2])};
  int32_t r[3];
  EvalMatrixFixed(r, m, in);
  for (int k = 0; k < 3; ++k)
    v[k] = FromFixed(int64_t(r[k]) + (offset ? offset[k] : 0));
}

inline void CurvesThrough(uint16_t* v, int n, const sCurveParams& params, const sToneCurve* curves)
{
  for (int i = 0; i < n; ++i)
    v[i] = EvalCurve16(params, v[i], curves[i].table.data());
}

bool IsIdentityMatrix(const int32_t m[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(double(m[i][j]) / 65536.0 - (i == j ? 1.0 : 0.0)) > 1e-4)
        return false;
  return true;
}

void CopyMatrix(int32_t to[3][3], const int32_t from[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      to[i][j] = from[i][j];
}

// Whether ChooseInterpolation has a kernel for this many inputs.
bool HasKernel(int inputs)
{
  return inputs == 1 || (inputs >= 3 && inputs <= 8);
}

// Index of a channel count that has unrolled variants (1, 3, 4), or -1.
int VariantIndex(int channels)
{
  switch (channels) {
  case 1: return 0;
  case 3: return 1;
  case 4: return 2;
  default: return -1;
  }
}

} // namespace

cLUT::cLUT(int gridPoints, int inputs, int outputs, bool tetrahedral)
{
  if (!SetGrid(gridPoints, inputs, outputs, tetrahedral))
    PrepareEvaluation();
}

void cLUT::swap(cLUT& other)
{
  using std::swap;
  swap(flags, other.flags);
  swap(fixGrayAxes, other.fixGrayAxes);
  swap(matrix, other.matrix);
  swap(inputChannels, other.inputChannels);
  swap(inputCurveParams, other.inputCurveParams);
  swap(inputCurves, other.inputCurves);
  swap(gridParams, other.gridParams);
  swap(grid, other.grid);
  swap(interpolate, other.interpolate);
  swap(outputChannels, other.outputChannels);
  swap(outputCurveParams, other.outputCurveParams);
  swap(outputCurves, other.outputCurves);
  swap(matrix3, other.matrix3);
  swap(offset3, other.offset3);
  swap(curves3Params, other.curves3Params);
  swap(curves3, other.curves3);
  swap(matrix4, other.matrix4);
  swap(offset4, other.offset4);
  swap(curves4Params, other.curves4Params);
  swap(curves4, other.curves4);
  swap(tagType, other.tagType);
  swap(gridPrecision, other.gridPrecision);
  swap(evaluate, other.evaluate);
}

bool cLUT::SetGrid(int gridPoints, int inputs, int outputs, bool tetrahedral)
{
  if (inputs < 0 || inputs > kMaxChannels || outputs < 0 || outputs > kMaxChannels || gridPoints < 0) {
    qCCritical(cmmLog(), "LUT of %d inputs and %d outputs (%d grid points) refused\n", inputs, outputs,
               gridPoints);
    return false;
  }
  int64_t values = 0;
  if (gridPoints > 0) {
    // Counted wide and stopped at the cap: 255 points over 16 inputs would
    // overflow any integer type.
    values = outputs;
    for (int i = 0; i < inputs && values <= kMaxGridValues; ++i)
      values *= gridPoints;
    if (values > kMaxGridValues) {
      qCCritical(cmmLog(), "LUT grid of %d points over %d inputs with %d outputs is too large\n", gridPoints,
                 inputs, outputs);
      return false;
    }
  }
  inputChannels = inputs;
  outputChannels = outputs;
  if (gridPoints > 0) {
    flags |= HasGrid;
    grid.resize(static_cast<size_t>(values), 0);
  } else {
    flags &= ~uint32_t(HasGrid);
    std::vector<uint16_t>().swap(grid);
  }
  SetInterpParams(gridParams, gridPoints, inputs, outputs, tetrahedral);
  // Reports a grid without a kernel once, here; the LUT stays unusable.
  if (gridPoints > 0 && !HasKernel(inputs))
    ChooseInterpolation(gridParams);
  PrepareEvaluation();
  return true;
}

bool cLUT::SetCurves(int kind, const sToneCurve* curves, int count)
{
  uint32_t bit;
  int channels;
  sCurveParams* params;
  std::array<sToneCurve, kMaxChannels>* set;
  switch (kind) {
  case InputCurveSet: bit = HasInputCurves; channels = inputChannels; params = &inputCurveParams; set = &inputCurves; break;
  case OutputCurveSet: bit = HasOutputCurves; channels = outputChannels; params = &outputCurveParams; set = &outputCurves; break;
  case CurveSet3: bit = HasCurves3; channels = inputChannels; params = &curves3Params; set = &curves3; break;
  case CurveSet4: bit = HasCurves4; channels = outputChannels; params = &curves4Params; set = &curves4; break;
  default: return false;
  }
  channels = std::clamp(channels, 0, int(kMaxChannels));
  // Evaluation reads entry[domain] of every curve with the set's one domain:
  // a shorter curve would be read past its end.
  bool fits = count >= channels && (channels == 0 || !curves[0].table.empty());
  for (int i = 1; fits && i < channels; ++i)
    fits = curves[i].table.size() == curves[0].table.size();
  if (!fits) {
    qCCritical(cmmLog(), "LUT curve set %d refused: %d curves of unequal or no entries for %d channels\n", kind,
               count, channels);
    return false;
  }
  for (int i = 0; i < channels; ++i)
    (*set)[i] = curves[i];
  for (int i = channels; i < kMaxChannels; ++i)
    (*set)[i] = sToneCurve();
  *params = CurveParamsFor(count > 0 ? static_cast<int32_t>(curves[0].table.size()) : 0);
  flags |= bit;
  PrepareEvaluation();
  return true;
}

void cLUT::SetMatrix(int kind, const int32_t m[3][3], const int32_t offset[3])
{
  const int32_t zero[3] = {0, 0, 0};
  if (!offset)
    offset = zero;
  switch (kind) {
  case InputMatrix:
    if (IsIdentityMatrix(m)) {
      if (flags & HasMatrix)
        CopyMatrix(matrix, kIdentity);
      flags &= ~uint32_t(HasMatrix);
    } else {
      CopyMatrix(matrix, m);
      flags |= HasMatrix;
    }
    break;
  case Matrix3:
  case Matrix4: {
    int32_t(&target)[3][3] = kind == Matrix3 ? matrix3 : matrix4;
    int32_t(&targetOffset)[3] = kind == Matrix3 ? offset3 : offset4;
    const uint32_t bit = static_cast<uint32_t>(kind);
    if (IsIdentityMatrix(m) && offset[0] == 0 && offset[1] == 0 && offset[2] == 0) {
      if (flags & bit) {
        CopyMatrix(target, kIdentity);
        std::fill(targetOffset, targetOffset + 3, 0);
      }
      flags &= ~bit;
    } else {
      CopyMatrix(target, m);
      std::copy(offset, offset + 3, targetOffset);
      flags |= bit;
    }
    break;
  }
  default:
    return;
  }
  PrepareEvaluation();
}

void cLUT::SetTetrahedral(bool tetrahedral)
{
  if (gridParams.tetrahedral == tetrahedral)
    return;
  gridParams.tetrahedral = tetrahedral;
  if ((flags & HasGrid) && HasKernel(gridParams.nInputs))
    interpolate = ChooseInterpolation(gridParams);
}

bool cLUT::StagesAreConsistent() const
{
  if (inputChannels < 1 || inputChannels > kMaxChannels || outputChannels < 1 || outputChannels > kMaxChannels)
    return false;
  if (flags & HasGrid) {
    if (!interpolate)
      return false; // no kernel for this input count; ChooseInterpolation said so
    int64_t values = gridParams.nSamples > 0 ? outputChannels : 0;
    for (int i = 0; i < inputChannels && values <= kMaxGridValues; ++i)
      values *= gridParams.nSamples;
    if (gridParams.nInputs != inputChannels || gridParams.nOutputs != outputChannels || values < 1
        || static_cast<int64_t>(grid.size()) != values) {
      qCCritical(cmmLog(), "LUT grid does not match its %d inputs and %d outputs\n", inputChannels,
                 outputChannels);
      return false;
    }
  }
  const struct
  {
    uint32_t bit;
    int channels;
    const sCurveParams& params;
    const std::array<sToneCurve, kMaxChannels>& curves;
  } sets[] = {
      {HasInputCurves, inputChannels, inputCurveParams, inputCurves},
      {HasCurves3, inputChannels, curves3Params, curves3},
      {HasCurves4, outputChannels, curves4Params, curves4},
      {HasOutputCurves, outputChannels, outputCurveParams, outputCurves},
  };
  for (const auto& set : sets) {
    if (!(flags & set.bit))
      continue;
    bool fits = set.params.entries >= 1 && set.params.domain == set.params.entries - 1;
    for (int i = 0; fits && i < set.channels; ++i)
      fits = static_cast<int64_t>(set.curves[i].table.size()) == set.params.entries;
    if (!fits) {
      qCCritical(cmmLog(), "LUT curve set 0x%x does not cover its %d channels\n", set.bit, set.channels);
      return false;
    }
  }
  return true;
}

void cLUT::PrepareEvaluation()
{
  // Without a kernel the grid is refused quietly: SetGrid reported it.
  interpolate = (flags & HasGrid) && HasKernel(gridParams.nInputs) ? ChooseInterpolation(gridParams) : nullptr;
  evaluate = nullptr;
  if (!StagesAreConsistent())
    return;

  const int in = VariantIndex(inputChannels);
  const int out = VariantIndex(outputChannels);
  const uint32_t stages = flags & ~kEncodingBits;

  if (stages == 0) {
    static constexpr EvalRoutine copies[3][3] = {
        {&cLUT::EvalCopy<1, 1>, &cLUT::EvalCopy<1, 3>, &cLUT::EvalCopy<1, 4>},
        {&cLUT::EvalCopy<3, 1>, &cLUT::EvalCopy<3, 3>, &cLUT::EvalCopy<3, 4>},
        {&cLUT::EvalCopy<4, 1>, &cLUT::EvalCopy<4, 3>, &cLUT::EvalCopy<4, 4>},
    };
    evaluate = in >= 0 && out >= 0 ? copies[in][out] : &cLUT::EvalCopy<0, 0>;
  } else if (flags == (HasInputCurves | HasGrid)) {
    static constexpr EvalRoutine curvesGrid[3][3] = {
        {&cLUT::EvalCurvesGrid<1, 1>, &cLUT::EvalCurvesGrid<1, 3>, &cLUT::EvalCurvesGrid<1, 4>},
        {&cLUT::EvalCurvesGrid<3, 1>, &cLUT::EvalCurvesGrid<3, 3>, &cLUT::EvalCurvesGrid<3, 4>},
        {&cLUT::EvalCurvesGrid<4, 1>, &cLUT::EvalCurvesGrid<4, 3>, &cLUT::EvalCurvesGrid<4, 4>},
    };
    evaluate = in >= 0 && out >= 0 ? curvesGrid[in][out] : &cLUT::EvalCurvesGrid<0, 0>;
  } else if (flags == HasGrid) {
    evaluate = &cLUT::EvalGrid;
  } else {
    static constexpr EvalRoutine staged[2][2] = {
        {&cLUT::EvalStages<3, 3>, &cLUT::EvalStages<3, 4>},
        {&cLUT::EvalStages<4, 3>, &cLUT::EvalStages<4, 4>},
    };
    evaluate = in >= 1 && out >= 1 ? staged[in - 1][out - 1] : &cLUT::Eval;
  }
}

void cLUT::ZeroOutputs(uint16_t* output) const
{
  std::fill(output, output + std::clamp(outputChannels, 0, int(kMaxChannels)), uint16_t(0));
}

// The copy routine applies no encoding step: a pipeline of nothing but the
// Lab encoding bits hands its values through unchanged.
template <int In, int Out>
void cLUT::EvalCopy(const uint16_t* input, uint16_t* output) const
{
  const int nIn = In ? In : inputChannels;
  const int nOut = Out ? Out : outputChannels;
  const int n = std::min(nIn, nOut);
  for (int k = 0; k < n; ++k)
    output[k] = input[k];
  for (int k = n; k < nOut; ++k)
    output[k] = 0;
}

template <int In, int Out>
void cLUT::EvalCurvesGrid(const uint16_t* input, uint16_t* output) const
{
  const int nIn = In ? In : inputChannels;
  const int nOut = Out ? Out : outputChannels;
  uint16_t v[kMaxChannels];
  for (int i = 0; i < nIn; ++i)
    v[i] = EvalCurve16(inputCurveParams, input[i], inputCurves[i].table.data());
  uint16_t w[kMaxChannels];
  interpolate(gridParams, v, w, grid.data());
  for (int k = 0; k < nOut; ++k)
    output[k] = w[k];
}

void cLUT::EvalGrid(const uint16_t* input, uint16_t* output) const
{
  interpolate(gridParams, input, output, grid.data());
}

void cLUT::Eval(const uint16_t* input, uint16_t* output) const
{
  EvalStages<0, 0>(input, output);
}

// The ten steps in their fixed order. In and Out of 0 take the LUT's counts;
// the variants only unroll the channel loops.
template <int In, int Out>
void cLUT::EvalStages(const uint16_t* input, uint16_t* output) const
{
  const int nIn = In ? In : inputChannels;
  const int nOut = Out ? Out : outputChannels;

  // Matrix steps read three values whatever the count: the ones a smaller
  // pipeline lacks are 0.
  uint16_t v[kMaxChannels] = {};
  for (int i = 0; i < nIn; ++i)
    v[i] = input[i];

  if (flags & InputV2ToV4) {
    for (int i = 0; i < 3; ++i) {
      const uint32_t x = std::min<uint32_t>(v[i], 0xFF00);
      v[i] = static_cast<uint16_t>((x * 257 + 128) >> 8);
    }
  }
  if (flags & HasMatrix) {
    if (fixGrayAxes) {
      v[1] = static_cast<uint16_t>(std::max(int(v[1]) - 128, 0));
      v[2] = static_cast<uint16_t>(std::max(int(v[2]) - 128, 0));
    }
    ApplyMatrix(v, matrix, nullptr);
  }
  if (flags & HasInputCurves)
    CurvesThrough(v, nIn, inputCurveParams, inputCurves.data());
  if (flags & HasMatrix3)
    ApplyMatrix(v, matrix3, offset3);
  if (flags & HasCurves3)
    CurvesThrough(v, nIn, curves3Params, curves3.data());

  uint16_t w[kMaxChannels] = {};
  if (flags & HasGrid) {
    interpolate(gridParams, v, w, grid.data());
  } else {
    const int n = std::min(nIn, nOut);
    for (int k = 0; k < n; ++k)
      w[k] = v[k];
  }

  if (flags & HasCurves4)
    CurvesThrough(w, nOut, curves4Params, curves4.data());
  if (flags & HasMatrix4)
    ApplyMatrix(w, matrix4, offset4);
  if (flags & HasOutputCurves)
    CurvesThrough(w, nOut, outputCurveParams, outputCurves.data());
  if (flags & OutputV4ToV2) {
    for (int k = 0; k < 3; ++k)
      w[k] = static_cast<uint16_t>(((uint32_t(w[k]) << 8) + 128) / 257);
  }

  for (int k = 0; k < nOut; ++k)
    output[k] = w[k];
}

} // namespace Orbel::CMM
