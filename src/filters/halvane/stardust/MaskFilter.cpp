#include "filters/halvane/stardust/MaskFilter.h"

#include "worker/GaussianKernel.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <QMutexLocker>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace Orbel::Document::Filters::ns_Halvane {

void normalizeMask(MatrixDynamic<double>& mask)
{
  mask.resize(mask.width, mask.height);
  if (mask.height <= 0 || mask.elementCount() == 0)
    return;
  const auto [lo, hi] = std::minmax_element(mask.storage.begin(), mask.storage.end());
  const double low = *lo;
  const double range = *hi - low;
  if (!(range > 0.0)) {
    mask.fill(0.5);
    return;
  }
  for (double& v : mask.storage)
    v = (v - low) / range;
}

namespace {

struct Coefficients {
  double B;
  double c1;
  double c2;
  double c3;
};

Coefficients coefficientsFor(float sigmaF)
{
  const double sigma = sigmaF;
  const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.9633 : 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
  const double q2 = q * q;
  const double q3 = q2 * q;
  const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
  Coefficients c;
  c.c1 = (2.44413 * q + 2.85619 * q2 + 1.26661 * q3) / b0;
  c.c2 = -(1.4281 * q2 + 1.26661 * q3) / b0;
  c.c3 = 0.422205 * q3 / b0;
  c.B = 1.0 - (c.c1 + c.c2 + c.c3);
  return c;
}

// Filters n >= 4 samples x[0], x[stride], ... into y[0..n-1]; y holds n + p
// doubles (the forward pass runs p positions past the end, on the last
// sample, before the backward pass starts).
template <typename T>
void filterLine(const T* x, std::ptrdiff_t stride, int n, int p, const Coefficients& k, double* y)
{
  const double B = k.B;
  const double c1 = k.c1;
  const double c2 = k.c2;
  const double c3 = k.c3;
  auto in = [&](int i) { return static_cast<double>(x[i * stride]); };

  const double x0 = in(0);
  y[0] = x0;
  y[1] = (1.0 - B) * x0 + B * in(1);
  y[2] = c1 * y[1] + B * in(2) + (c2 + c3) * x0;
  for (int i = 3; i < n; ++i)
    y[i] = c1 * y[i - 1] + B * in(i) + c2 * y[i - 2] + c3 * y[i - 3];
  const double last = in(n - 1);
  const int u = n + p;
  for (int i = n; i < u; ++i)
    y[i] = c1 * y[i - 1] + B * last + c2 * y[i - 2] + c3 * y[i - 3];

  y[u - 2] = (1.0 - B) * y[u - 1] + B * y[u - 2];
  y[u - 3] = c1 * y[u - 2] + B * y[u - 3] + (c2 + c3) * y[u - 1];
  for (int i = u - 4; i >= 0; --i)
    y[i] = c1 * y[i + 1] + B * y[i] + c2 * y[i + 2] + c3 * y[i + 3];
}

void copyRows(int w, int h, const double* src, int srcStride, double* dst, int dstStride)
{
  if (src == dst && srcStride == dstStride)
    return;
  for (int r = 0; r < h; ++r)
    std::memmove(dst + std::ptrdiff_t(r) * dstStride, src + std::ptrdiff_t(r) * srcStride,
                 std::size_t(w) * sizeof(double));
}

// Opens the blur's progress stage and sets its count to h + w steps.
void startProgress(DataStorage::ProgressData* progress, int w, int h)
{
  if (!progress)
    return;
  QMutexLocker lock(&progress->mutex);
  progress->total = h + w;
  progress->count.store(0);
}

// After a row or a column: false when the blur was cancelled.
bool stepProgress(DataStorage::ProgressData* progress)
{
  if (!progress)
    return true;
  if (progress->isCancelled())
    return false;
  progress->step();
  return true;
}

void skipFiltering(int w, int h, const double* src, int srcStride, double* dst, int dstStride,
                   DataStorage::ProgressData* progress)
{
  copyRows(w, h, src, srcStride, dst, dstStride);
  if (progress && !progress->isCancelled())
    progress->advance(h + w);
}

} // namespace

void gaussianBlurRecursive(int w, int h, const double* src, int srcStride, double* dst, int dstStride,
                           float sigma, const bool& run, float* scratch, DataStorage::ProgressData* progress,
                           bool clamp, int /*reserved*/)
{
  if (w <= 0 || h <= 0)
    return;
  if (!(sigma > 0.0f)) {
    copyRows(w, h, src, srcStride, dst, dstStride);
    return;
  }
  if (h < 4 || w < 4 || sigma < 0.5f) {
    std::vector<float> kernel;
    makeGaussianKernel(kernel, 255, sigma);
    gaussianBlurDirect(w, h, src, srcStride, dst, dstStride, run, scratch, kernel, progress, -1);
    return;
  }

  ProgressStage stage(progress);
  startProgress(progress, w, h);

  std::vector<float> ownScratch;
  if (!scratch) {
    ownScratch.resize(std::size_t(w) * std::size_t(h));
    scratch = ownScratch.data();
  }

  const Coefficients k = coefficientsFor(sigma);
  // The forward pass runs on past the end by about 3 sigma so that the
  // backward pass starts from a settled value. A sigma beyond any sensible
  // mask size only needs the tail to be long, not the int range.
  const float tail = std::trunc(3.0f * sigma + 0.5f);
  const int p = tail < 65536.0f ? int(tail) : 65536;
  std::vector<double> line(std::size_t(p) + std::size_t(std::max(w, h)));

  if (!run) {
    skipFiltering(w, h, src, srcStride, dst, dstStride, progress);
    return;
  }

  for (int r = 0; r < h; ++r) {
    filterLine(src + std::ptrdiff_t(r) * srcStride, 1, w, p, k, line.data());
    float* out = scratch + std::ptrdiff_t(r) * w;
    for (int i = 0; i < w; ++i)
      out[i] = static_cast<float>(line[std::size_t(i)]);
    if (!stepProgress(progress))
      return;
  }
  for (int x = 0; x < w; ++x) {
    filterLine(scratch + x, w, h, p, k, line.data());
    for (int i = 0; i < h; ++i) {
      double v = line[std::size_t(i)];
      if (clamp) {
        float f = static_cast<float>(v);
        if (f < 0.0f)
          f = 0.0f;
        else if (f > 1.0f)
          f = 1.0f;
        v = f;
      }
      dst[std::ptrdiff_t(i) * dstStride + x] = v;
    }
    if (!stepProgress(progress))
      return;
  }
}

void gaussianBlurDirect(int w, int h, const double* src, int srcStride, double* dst, int dstStride,
                        const bool& run, float* scratch, const std::vector<float>& kernel,
                        DataStorage::ProgressData* progress, int /*reserved*/)
{
  if (w <= 0 || h <= 0)
    return;
  if (kernel.empty()) {
    qCritical("gaussianBlurDirect(): empty kernel, grid copied unfiltered");
    copyRows(w, h, src, srcStride, dst, dstStride);
    return;
  }

  ProgressStage stage(progress);
  startProgress(progress, w, h);

  std::vector<float> ownScratch;
  if (!scratch) {
    ownScratch.resize(std::size_t(w) * std::size_t(h));
    scratch = ownScratch.data();
  }

  if (!run) {
    skipFiltering(w, h, src, srcStride, dst, dstStride, progress);
    return;
  }

  // An even kernel (makeGaussianKernel never makes one) loses its last
  // weight rather than being read past its end.
  const int t = int((kernel.size() - 1) / 2);
  const float* kc = kernel.data() + t; // kc[d] weighs the tap d away from the centre
  for (int r = 0; r < h; ++r) {
    const double* row = src + std::ptrdiff_t(r) * srcStride;
    float* out = scratch + std::ptrdiff_t(r) * w;
    for (int x = 0; x < w; ++x) {
      float sum = 0.0f;
      float total = 0.0f;
      const int j1 = std::min(w - 1, x + t);
      for (int j = std::max(0, x - t); j <= j1; ++j) {
        const float weight = kc[j - x];
        sum = static_cast<float>(double(sum) + double(weight) * row[j]);
        total += weight;
      }
      out[x] = sum / total;
    }
    if (!stepProgress(progress))
      return;
  }
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      float sum = 0.0f;
      float total = 0.0f;
      const int j1 = std::min(h - 1, y + t);
      for (int j = std::max(0, y - t); j <= j1; ++j) {
        const float weight = kc[j - y];
        sum += weight * scratch[std::ptrdiff_t(j) * w + x];
        total += weight;
      }
      dst[std::ptrdiff_t(y) * dstStride + x] = static_cast<double>(sum / total);
    }
    if (!stepProgress(progress))
      return;
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
