#pragma once
// A wide-gamut RGB display profile of LUT tags, made with LittleCMS: Adobe
// RGB (1998) primaries on the 6504 K daylight white with a gamma of 2.2,
// sampled into 33-point grids to and from the Lab PCS (A2B0 and B2A0,
// version 4 LUT tags). The colour tests and the benchmarks read the same
// bytes into both engines, so each runs the same LUT profile. Header only:
// the benchmarks use it too, linking LittleCMS themselves.

#include "LcmsOracle.h"

#include <QByteArray>

#include <lcms2.h>

#include <memory>

namespace CmmOracle {

namespace WideLutDetail {

inline cmsInt32Number sampleThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform)
{
  cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), in, out, 1);
  return TRUE;
}

// A pipeline of one 33-point grid through the transform (3 in, 3 out),
// between identity curves, as the LUT tag's layout wants.
inline LcmsPipeline sampledGrid(cmsHTRANSFORM transform)
{
  LcmsPipeline pipeline(cmsPipelineAlloc(nullptr, 3, 3));
  std::unique_ptr<cmsStage, LcmsDeleter> stages[3] = {
    std::unique_ptr<cmsStage, LcmsDeleter>(cmsStageAllocToneCurves(nullptr, 3, nullptr)),
    std::unique_ptr<cmsStage, LcmsDeleter>(cmsStageAllocCLut16bit(nullptr, 33, 3, 3, nullptr)),
    std::unique_ptr<cmsStage, LcmsDeleter>(cmsStageAllocToneCurves(nullptr, 3, nullptr))};
  if (!pipeline || !stages[0] || !stages[1] || !stages[2] ||
      !cmsStageSampleCLut16bit(stages[1].get(), sampleThrough, transform, 0))
    return LcmsPipeline();
  for (auto& stage : stages) {
    if (!cmsPipelineInsertStage(pipeline.get(), cmsAT_END, stage.get()))
      return LcmsPipeline();
    stage.release(); // the pipeline owns it now
  }
  return pipeline;
}

struct MluDeleter
{
  void operator()(cmsMLU* p) const { cmsMLUfree(p); }
};

} // namespace WideLutDetail

// The profile's bytes; empty when LittleCMS could not make them.
inline QByteArray wideLutProfileBytes()
{
  using namespace WideLutDetail;
  cmsCIExyY white;
  cmsWhitePointFromTemp(&white, 6504);
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  const LcmsCurve gamma(cmsBuildGamma(nullptr, 2.19921875));
  cmsToneCurve* curves[3] = {gamma.get(), gamma.get(), gamma.get()};
  const LcmsProfile shaper(gamma ? cmsCreateRGBProfile(&white, &primaries, curves) : nullptr);
  const LcmsProfile lab(cmsCreateLab4Profile(nullptr));
  if (!shaper || !lab)
    return QByteArray();
  const cmsUInt32Number flags = cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE;
  const LcmsTransform toLab(
    cmsCreateTransform(shaper.get(), TYPE_RGB_16, lab.get(), TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, flags));
  const LcmsTransform fromLab(
    cmsCreateTransform(lab.get(), TYPE_Lab_16, shaper.get(), TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, flags));
  const LcmsPipeline a2b = toLab ? sampledGrid(toLab.get()) : LcmsPipeline();
  const LcmsPipeline b2a = fromLab ? sampledGrid(fromLab.get()) : LcmsPipeline();
  const LcmsProfile lut(cmsCreateProfilePlaceholder(nullptr));
  const std::unique_ptr<cmsMLU, MluDeleter> description(cmsMLUalloc(nullptr, 1));
  if (!a2b || !b2a || !lut || !description)
    return QByteArray();
  cmsSetProfileVersion(lut.get(), 4.3);
  cmsSetDeviceClass(lut.get(), cmsSigDisplayClass);
  cmsSetColorSpace(lut.get(), cmsSigRgbData);
  cmsSetPCS(lut.get(), cmsSigLabData);
  cmsSetHeaderRenderingIntent(lut.get(), INTENT_PERCEPTUAL);
  cmsMLUsetASCII(description.get(), "en", "US", "Wide RGB of LUT tags");
  QByteArray bytes;
  cmsUInt32Number size = 0;
  if (cmsWriteTag(lut.get(), cmsSigProfileDescriptionTag, description.get()) &&
      cmsWriteTag(lut.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ()) &&
      cmsWriteTag(lut.get(), cmsSigAToB0Tag, a2b.get()) && cmsWriteTag(lut.get(), cmsSigBToA0Tag, b2a.get()) &&
      cmsSaveProfileToMem(lut.get(), nullptr, &size) && size > 0) {
    bytes.resize(int(size));
    if (!cmsSaveProfileToMem(lut.get(), bytes.data(), &size))
      bytes.clear();
  }
  return bytes;
}

} // namespace CmmOracle
