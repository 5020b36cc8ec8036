#pragma once
// Post-passes of the star-dust shape masks: stretching a mask to the full
// 0..1 range, and a separable Gaussian blur of a grid of doubles (the
// recursive filter of Young and van Vliet, with a plain convolution for
// small grids and narrow Gaussians).

#include "filters/halvane/stardust/MatrixDynamic.h"

#include <vector>

namespace Orbel::DataStorage {
class ProgressData;
}

namespace Orbel::Document::Filters::ns_Halvane {

// Maps the smallest value of the mask to 0 and the largest to 1; a mask of
// one value (a 1 x 1 mask too) becomes 0.5 everywhere. The storage is first
// made exactly width x height elements.
void normalizeMask(MatrixDynamic<double>& mask);

// Blurs the w x h grid src (rows srcStride doubles apart) into dst (rows
// dstStride apart; dst may be src). Rows are filtered into the scratch
// buffer of w x h floats (allocated when null), then columns into dst,
// clamped to [0, 1] when asked. sigma <= 0 copies; grids below 4 x 4 and
// sigma below 0.5 go to gaussianBlurDirect. With run false the grid is
// copied unfiltered. The progress record counts h + w steps inside a stage
// of its own; its cancel bit stops the blur after the current row or
// column. reserved is not read.
void gaussianBlurRecursive(int w, int h, const double* src, int srcStride, double* dst, int dstStride,
                           float sigma, const bool& run, float* scratch, DataStorage::ProgressData* progress,
                           bool clamp, int reserved);

// The plain separable convolution with the odd, centred kernel; at the
// borders the sum is divided by the weights actually used. Arguments as for
// gaussianBlurRecursive; no clamping. An empty kernel copies the grid.
void gaussianBlurDirect(int w, int h, const double* src, int srcStride, double* dst, int dstStride,
                        const bool& run, float* scratch, const std::vector<float>& kernel,
                        DataStorage::ProgressData* progress, int reserved);

} // namespace Orbel::Document::Filters::ns_Halvane
