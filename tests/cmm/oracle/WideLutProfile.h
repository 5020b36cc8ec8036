#pragma once
// A wide-gamut RGB display profile of LUT tags, made with LittleCMS: Adobe
// RGB (1998) primaries on the 6504 K daylight white with a gamma of 2.2,
// sampled into 33-point grids to and from the Lab PCS (A2B0 and B2A0,
// version 4 LUT tags). The colour tests and the benchmarks read the same
// bytes into both engines, so each runs the same LUT profile. Header only:
// the benchmarks use it too, linking LittleCMS themselves.

#include <QByteArray>

#include <lcms2.h>

namespace CmmOracle {

namespace WideLutDetail {

inline cmsInt32Number sampleThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* transform)
{
  cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), in, out, 1);
  return TRUE;
}

// A pipeline of one 33-point grid through the transform (3 in, 3 out),
// between identity curves, as the LUT tag's layout wants.
inline cmsPipeline* sampledGrid(cmsHTRANSFORM transform)
{
  cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
  cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 33, 3, 3, nullptr);
  cmsStage* before = cmsStageAllocToneCurves(nullptr, 3, nullptr);
  cmsStage* after = cmsStageAllocToneCurves(nullptr, 3, nullptr);
  bool ok = pipeline && grid && before && after && cmsStageSampleCLut16bit(grid, sampleThrough, transform, 0);
  for (cmsStage** stage : {&before, &grid, &after})
    if (ok && cmsPipelineInsertStage(pipeline, cmsAT_END, *stage))
      *stage = nullptr; // the pipeline owns it now
    else
      ok = false;
  for (cmsStage* stage : {before, grid, after})
    if (stage)
      cmsStageFree(stage);
  if (!ok && pipeline) {
    cmsPipelineFree(pipeline);
    pipeline = nullptr;
  }
  return pipeline;
}

} // namespace WideLutDetail

// The profile's bytes; empty when LittleCMS could not make them.
inline QByteArray wideLutProfileBytes()
{
  using namespace WideLutDetail;
  cmsCIExyY white;
  cmsWhitePointFromTemp(&white, 6504);
  const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.19921875);
  cmsToneCurve* curves[3] = {gamma, gamma, gamma};
  cmsHPROFILE shaper = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  const cmsUInt32Number flags = cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE;
  cmsHTRANSFORM toLab = shaper && lab ? cmsCreateTransform(shaper, TYPE_RGB_16, lab, TYPE_Lab_16,
                                                           INTENT_RELATIVE_COLORIMETRIC, flags)
                                      : nullptr;
  cmsHTRANSFORM fromLab = shaper && lab ? cmsCreateTransform(lab, TYPE_Lab_16, shaper, TYPE_RGB_16,
                                                             INTENT_RELATIVE_COLORIMETRIC, flags)
                                        : nullptr;
  cmsPipeline* a2b = toLab ? sampledGrid(toLab) : nullptr;
  cmsPipeline* b2a = fromLab ? sampledGrid(fromLab) : nullptr;

  QByteArray bytes;
  cmsHPROFILE lut = cmsCreateProfilePlaceholder(nullptr);
  cmsMLU* description = cmsMLUalloc(nullptr, 1);
  if (lut && a2b && b2a && description) {
    cmsSetProfileVersion(lut, 4.3);
    cmsSetDeviceClass(lut, cmsSigDisplayClass);
    cmsSetColorSpace(lut, cmsSigRgbData);
    cmsSetPCS(lut, cmsSigLabData);
    cmsSetHeaderRenderingIntent(lut, INTENT_PERCEPTUAL);
    cmsMLUsetASCII(description, "en", "US", "Wide RGB of LUT tags");
    cmsUInt32Number size = 0;
    if (cmsWriteTag(lut, cmsSigProfileDescriptionTag, description) &&
        cmsWriteTag(lut, cmsSigMediaWhitePointTag, cmsD50_XYZ()) && cmsWriteTag(lut, cmsSigAToB0Tag, a2b) &&
        cmsWriteTag(lut, cmsSigBToA0Tag, b2a) && cmsSaveProfileToMem(lut, nullptr, &size) && size > 0) {
      bytes.resize(int(size));
      if (!cmsSaveProfileToMem(lut, bytes.data(), &size))
        bytes.clear();
    }
  }
  if (description)
    cmsMLUfree(description);
  if (lut)
    cmsCloseProfile(lut);
  if (a2b)
    cmsPipelineFree(a2b);
  if (b2a)
    cmsPipelineFree(b2a);
  if (toLab)
    cmsDeleteTransform(toLab);
  if (fromLab)
    cmsDeleteTransform(fromLab);
  if (lab)
    cmsCloseProfile(lab);
  if (shaper)
    cmsCloseProfile(shaper);
  if (gamma)
    cmsFreeToneCurve(gamma);
  return bytes;
}

} // namespace CmmOracle
