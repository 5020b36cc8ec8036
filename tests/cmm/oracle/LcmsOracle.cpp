#include "oracle/LcmsOracle.h"

#include <cmath>
#include <cstdio>

namespace CmmOracle {

cmsUInt32Number LcmsFormat(uint32_t cmmFormat)
{
  const uint32_t bytes = cmmFormat & 7u;
  const uint32_t channels = (cmmFormat >> 3) & 15u;
  const uint32_t extra = (cmmFormat >> 7) & 7u;
  const uint32_t reversed = (cmmFormat >> 10) & 1u;
  const uint32_t lastFirst = (cmmFormat >> 11) & 1u;
  const uint32_t unsupported = (cmmFormat >> 12) & 3u;
  const uint32_t space = (cmmFormat >> 16) & 31u;
  if (unsupported != 0 || bytes > 2)
    return 0;

  const bool isFloat = bytes == 0;
  cmsUInt32Number pt = 0;
  switch (space) {
  case 0: pt = PT_ANY; break;
  case 3: pt = PT_XYZ; break;
  case 4: pt = isFloat ? PT_Lab : PT_LabV2; break;
  case 5: pt = PT_GRAY; break;
  case 6: pt = PT_RGB; break;
  case 7: pt = PT_CMY; break;
  case 8: pt = PT_CMYK; break;
  default: return 0;
  }
  cmsUInt32Number type = COLORSPACE_SH(pt) | CHANNELS_SH(channels) | EXTRA_SH(extra)
                         | DOSWAP_SH(reversed) | SWAPFIRST_SH(lastFirst);
  type |= isFloat ? (FLOAT_SH(1) | BYTES_SH(4)) : BYTES_SH(bytes);
  return type;
}

void CmykFloatToLcms(float* values, size_t count)
{
  for (size_t i = 0; i < count; ++i)
    values[i] *= 100.0f;
}

void CmykFloatFromLcms(float* values, size_t count)
{
  for (size_t i = 0; i < count; ++i)
    values[i] /= 100.0f;
}

double DeltaE76(const cmsCIELab& a, const cmsCIELab& b)
{
  const double dL = a.L - b.L, da = a.a - b.a, db = a.b - b.b;
  return std::sqrt(dL * dL + da * da + db * db);
}

double DeltaE76(const sCIELab& a, const sCIELab& b)
{
  return DeltaE76(ToLcms(a), ToLcms(b));
}

double DeltaE76Lab16(const uint16_t a[3], const uint16_t b[3])
{
  const auto decode = [](const uint16_t c[3]) {
    return cmsCIELab{c[0] * 100.0 / 65280.0, c[1] / 256.0 - 128.0, c[2] / 256.0 - 128.0};
  };
  return DeltaE76(decode(a), decode(b));
}

LcmsCurve LcmsTabulated(const std::vector<uint16_t>& table)
{
  return LcmsCurve(cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(table.size()), table.data()));
}

LcmsCurve LcmsParametric(int type, const float* params)
{
  cmsFloat64Number p[10] = {};
  for (int i = 0; i < 10; ++i)
    p[i] = params[i];
  return LcmsCurve(cmsBuildParametricToneCurve(nullptr, type, p));
}

LcmsGrid::LcmsGrid(int nSamples, int nInputs, int nOutputs, const std::vector<uint16_t>& grid)
{
  LcmsPipeline pipeline(cmsPipelineAlloc(nullptr, cmsUInt32Number(nInputs), cmsUInt32Number(nOutputs)));
  cmsStage* stage = cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(nSamples), cmsUInt32Number(nInputs),
                                           cmsUInt32Number(nOutputs), grid.data());
  if (!pipeline || !stage || !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, stage)) {
    if (stage)
      cmsStageFree(stage);
    return;
  }
  m_pipeline = std::move(pipeline);
}

void LcmsGrid::eval(const uint16_t* input, uint16_t* output) const
{
  cmsPipelineEval16(input, output, m_pipeline.get());
}

LcmsProfile LcmsGridDeviceLink(int nSamples, int nInputs, int nOutputs, const std::vector<uint16_t>& grid,
                               cmsColorSpaceSignature inputSpace, cmsColorSpaceSignature outputSpace)
{
  LcmsPipeline pipeline(cmsPipelineAlloc(nullptr, cmsUInt32Number(nInputs), cmsUInt32Number(nOutputs)));
  cmsStage* stage = cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(nSamples), cmsUInt32Number(nInputs),
                                           cmsUInt32Number(nOutputs), grid.data());
  if (!pipeline || !stage || !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, stage)) {
    if (stage)
      cmsStageFree(stage);
    return nullptr;
  }
  LcmsProfile link(cmsCreateProfilePlaceholder(nullptr));
  if (!link)
    return nullptr;
  cmsSetProfileVersion(link.get(), 4.3);
  cmsSetDeviceClass(link.get(), cmsSigLinkClass);
  cmsSetColorSpace(link.get(), inputSpace);
  cmsSetPCS(link.get(), outputSpace);
  cmsSetHeaderRenderingIntent(link.get(), INTENT_PERCEPTUAL);
  if (!cmsWriteTag(link.get(), cmsSigAToB0Tag, pipeline.get()))
    return nullptr;
  return link;
}

QByteArray LcmsProfileBytes(cmsHPROFILE profile)
{
  cmsUInt32Number size = 0;
  if (!cmsSaveProfileToMem(profile, nullptr, &size))
    return {};
  QByteArray bytes(int(size), '\0');
  if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
    return {};
  return bytes;
}

std::string Worst::text() const
{
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3g", value);
  return buffer;
}

uint16_t Sampler::code()
{
  return static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 65535)(m_engine));
}

uint16_t Sampler::edgeCode()
{
  static const uint16_t edges[] = {0, 1, 255, 256, 257, 32767, 32768, 32769, 65279, 65280, 65534, 65535};
  if (std::uniform_int_distribution<int>(0, 3)(m_engine) == 0)
    return edges[std::uniform_int_distribution<size_t>(0, std::size(edges) - 1)(m_engine)];
  return code();
}

std::vector<uint16_t> Sampler::codes(size_t count)
{
  std::vector<uint16_t> values(count);
  for (uint16_t& v : values)
    v = code();
  return values;
}

int Sampler::integer(int lo, int hi)
{
  return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

double Sampler::uniform(double lo, double hi)
{
  return std::uniform_real_distribution<double>(lo, hi)(m_engine);
}

sCIELab Sampler::lab()
{
  return {uniformF(0.0f, 100.0f), uniformF(-128.0f, 128.0f), uniformF(-128.0f, 128.0f)};
}

sCIEXYZ Sampler::xyz(float max)
{
  return {uniformF(0.0f, max), uniformF(0.0f, max), uniformF(0.0f, max)};
}

} // namespace CmmOracle
