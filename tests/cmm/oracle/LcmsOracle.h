#pragma once
// LittleCMS 2 as the colour tests' oracle: conversions between our values and
// lcms2's, the format-word mapping, lcms2 objects held by unique pointers, a
// 16-bit grid evaluated by lcms2, CIE 1976 differences and seeded samplers.

#include "cmm/CIE.h"

#include <QByteArray>

#include <lcms2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace CmmOracle {

using Orbel::CMM::sCIELab;
using Orbel::CMM::sCIEXYZ;
using Orbel::CMM::sCIExyY;

// --- format words -------------------------------------------------------

// The lcms2 TYPE_ value of one of our CMM format words; 0 when lcms2 has no
// counterpart (unsupported layouts in bits 12-13, or a colour space other
// than any, XYZ, Lab, Gray, RGB, CMY and CMYK). Lab becomes PT_LabV2 for
// 8/16-bit samples (our 16-bit Lab is the version 2 encoding), PT_Lab for
// float.
cmsUInt32Number LcmsFormat(uint32_t cmmFormat);

// lcms2 scales float CMYK 0..100 where we use 0..1.
void CmykFloatToLcms(float* values, size_t count);
void CmykFloatFromLcms(float* values, size_t count);

// --- values -------------------------------------------------------------

inline cmsCIEXYZ ToLcms(const sCIEXYZ& v) { return {v.X, v.Y, v.Z}; }
inline cmsCIELab ToLcms(const sCIELab& v) { return {v.L, v.a, v.b}; }
inline cmsCIExyY ToLcms(const sCIExyY& v) { return {v.x, v.y, v.Y}; }

// CIE 1976 colour difference in double precision.
double DeltaE76(const cmsCIELab& a, const cmsCIELab& b);
double DeltaE76(const sCIELab& a, const sCIELab& b);
// Between two 16-bit Lab values (version 2 encoding), decoded in double.
double DeltaE76Lab16(const uint16_t a[3], const uint16_t b[3]);

// --- lcms2 objects ------------------------------------------------------

struct LcmsDeleter
{
  void operator()(cmsToneCurve* p) const { cmsFreeToneCurve(p); }
  void operator()(cmsPipeline* p) const { cmsPipelineFree(p); }
  void operator()(cmsStage* p) const { cmsStageFree(p); }
};
using LcmsCurve = std::unique_ptr<cmsToneCurve, LcmsDeleter>;
using LcmsPipeline = std::unique_ptr<cmsPipeline, LcmsDeleter>;

struct LcmsProfileCloser
{
  void operator()(void* p) const { cmsCloseProfile(p); }
};
using LcmsProfile = std::unique_ptr<void, LcmsProfileCloser>;

struct LcmsTransformDeleter
{
  void operator()(void* p) const { cmsDeleteTransform(p); }
};
using LcmsTransform = std::unique_ptr<void, LcmsTransformDeleter>;

// The bytes lcms2 writes for a profile; empty when it cannot.
QByteArray LcmsProfileBytes(cmsHPROFILE profile);

LcmsCurve LcmsTabulated(const std::vector<uint16_t>& table);
// Our family numbers (1..5 and their negatives) are lcms2's.
LcmsCurve LcmsParametric(int type, const float* params);

// A grid laid out like ours (first input slowest), evaluated by lcms2 as a
// 16-bit CLUT stage in a pipeline.
class LcmsGrid
{
public:
  LcmsGrid(int nSamples, int nInputs, int nOutputs, const std::vector<uint16_t>& grid);
  bool valid() const { return m_pipeline != nullptr; }
  void eval(const uint16_t* input, uint16_t* output) const;

private:
  LcmsPipeline m_pipeline;
};

// A device link whose AToB0 is the grid, for 16-bit transforms.
LcmsProfile LcmsGridDeviceLink(int nSamples, int nInputs, int nOutputs, const std::vector<uint16_t>& grid,
                               cmsColorSpaceSignature inputSpace, cmsColorSpaceSignature outputSpace);

// --- samplers -----------------------------------------------------------

// Deterministic random values for oracle comparisons.
class Sampler
{
public:
  explicit Sampler(uint32_t seed) : m_engine(seed) {}

  uint16_t code();
  // One in four values from the edges of the 16-bit range (0, 1, 255, 256,
  // 257, 32767, 32768, 32769, 65279, 65280, 65534, 65535), else uniform.
  uint16_t edgeCode();
  std::vector<uint16_t> codes(size_t count);
  int integer(int lo, int hi); // inclusive
  double uniform(double lo, double hi);
  float uniformF(float lo, float hi) { return static_cast<float>(uniform(lo, hi)); }
  // L* 0..100, a* and b* -128..128.
  sCIELab lab();
  // Each component 0..max.
  sCIEXYZ xyz(float max = 1.2f);

  std::mt19937& engine() { return m_engine; }

private:
  std::mt19937 m_engine;
};

// Worst absolute difference seen over a run; recorded with the test's
// results so that bounds can be calibrated against it.
struct Worst
{
  double value = 0.0;
  void add(double difference)
  {
    if (difference > value)
      value = difference;
  }
  // "1.23e-05"
  std::string text() const;
};

} // namespace CmmOracle
