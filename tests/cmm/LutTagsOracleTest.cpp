// LUT tags written by lcms2 (lut8, lut16, lutAtoB, lutBtoA), loaded by our
// profile reader and evaluated against lcms2's own reading of the same
// bytes (cmsReadTag + cmsPipelineEval16).

#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include "cmm/cLUT.h"
#include "cmm/cProfile.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace file_LutTagsOracleTest {

using Orbel::CMM::cLUT;
using Orbel::CMM::cProfile;
using CmmOracle::LcmsProfile;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

struct StageFree
{
  void operator()(cmsStage* s) const { cmsStageFree(s); }
};

// A monotonic curve x^g with g in 1.0..1.3 (slope below 1.3).
CmmOracle::LcmsCurve SmoothCurve(Sampler& sampler, size_t entries)
{
  const double gamma = sampler.uniform(1.0, 1.3);
  std::vector<uint16_t> table(entries);
  for (size_t j = 0; j < entries; ++j)
    table[j] = uint16_t(std::lround(std::pow(double(j) / double(entries - 1), gamma) * 65535.0));
  return CmmOracle::LcmsTabulated(table);
}

cmsStage* Curves(Sampler& sampler, int n, size_t entries)
{
  std::vector<CmmOracle::LcmsCurve> owned;
  std::vector<cmsToneCurve*> raw;
  for (int i = 0; i < n; ++i) {
    owned.push_back(SmoothCurve(sampler, entries));
    raw.push_back(owned.back().get());
  }
  return cmsStageAllocToneCurves(nullptr, cmsUInt32Number(n), raw.data());
}

cmsStage* Clut(Sampler& sampler, int points, int in, int out)
{
  size_t nodes = 1;
  for (int i = 0; i < in; ++i)
    nodes *= size_t(points);
  std::vector<uint16_t> grid(nodes * size_t(out));
  const double phase = sampler.uniform(0, 6.28);
  for (size_t node = 0; node < nodes; ++node) {
    size_t rest = node;
    double s = 0.0;
    for (int i = 0; i < in; ++i) {
      s += std::sin((rest % size_t(points)) * (1.0 + 0.5 * i) / points + phase);
      rest /= size_t(points);
    }
    for (int k = 0; k < out; ++k)
      grid[node * size_t(out) + size_t(k)] = uint16_t(std::lround(32767.5 + 32767.5 * std::sin(s + k)));
  }
  return cmsStageAllocCLut16bit(nullptr, cmsUInt32Number(points), cmsUInt32Number(in), cmsUInt32Number(out),
                                grid.data());
}

cmsStage* Matrix(Sampler& sampler, bool withOffset)
{
  double m[9], o[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      m[i * 3 + j] = (i == j ? 1.0 : 0.0) + sampler.uniform(-0.2, 0.2);
    o[i] = sampler.uniform(-0.05, 0.05);
  }
  return cmsStageAllocMatrix(nullptr, 3, 3, m, withOffset ? o : nullptr);
}

struct Written
{
  QByteArray bytes;
  LcmsProfile theirs; // lcms2's reading of the bytes
};

// A profile with one LUT tag holding the pipeline, saved by lcms2 and
// opened again from the saved bytes.
Written WriteProfile(double version, cmsColorSpaceSignature space, cmsColorSpaceSignature pcs, cmsTagSignature tag,
                     cmsPipeline* pipeline)
{
  Written w;
  LcmsProfile p(cmsCreateProfilePlaceholder(nullptr));
  cmsSetProfileVersion(p.get(), version);
  cmsSetDeviceClass(p.get(), cmsSigOutputClass);
  cmsSetColorSpace(p.get(), space);
  cmsSetPCS(p.get(), pcs);
  if (!cmsWriteTag(p.get(), tag, pipeline))
    return w;
  w.bytes = CmmOracle::LcmsProfileBytes(p.get());
  if (w.bytes.isEmpty())
    return {};
  w.theirs.reset(cmsOpenProfileFromMem(w.bytes.constData(), cmsUInt32Number(w.bytes.size())));
  return w;
}

cmsPipeline* Pipeline(int in, int out, std::initializer_list<cmsStage*> stages)
{
  cmsPipeline* p = cmsPipelineAlloc(nullptr, cmsUInt32Number(in), cmsUInt32Number(out));
  for (cmsStage* s : stages)
    if (!cmsPipelineInsertStage(p, cmsAT_END, s))
      ADD_FAILURE() << "stage refused";
  return p;
}

uint32_t Sig(cmsTagSignature s)
{
  return uint32_t(s);
}

} // namespace

TEST(LutTagsOracle, TagsWrittenByLcmsEvaluateAlike)
{
  // Our reading of each tag against lcms2's reading of the same bytes. The
  // stored data are the same; the two evaluate them as in the pipeline
  // oracle (cLUTOracle): curves and one-input grids bit for bit, grids and
  // matrices within a few codes carried on by the later stages' slopes.
  // Version 4 Lab: our LUT works in the version 2 encoding at its Lab ends,
  // lcms2's in version 4: inputs are given to each in its own encoding and
  // lcms2's Lab outputs are rescaled (x 65280 / 65535) before comparing.
  struct Row
  {
    const char* name;
    double version;
    cmsColorSpaceSignature space, pcs;
    cmsTagSignature tag;
    int in, out;
    uint32_t type, flags;
    double bound; // codes
    std::function<cmsPipeline*(Sampler&)> make;
  };
  const Row rows[] = {
      {"lut16 RGB to XYZ", 2.1, cmsSigRgbData, cmsSigXYZData, cmsSigAToB0Tag, 3, 3, 0x6D667432,
       cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves, 3,
       [](Sampler& s) { return Pipeline(3, 3, {Curves(s, 3, 1024), Clut(s, 9, 3, 3), Curves(s, 3, 4096)}); }},
      {"lut16 XYZ to RGB with a matrix", 2.1, cmsSigRgbData, cmsSigXYZData, cmsSigBToA0Tag, 3, 3, 0x6D667432,
       cLUT::HasMatrix | cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves, 5,
       [](Sampler& s) {
         return Pipeline(3, 3, {Matrix(s, false), Curves(s, 3, 256), Clut(s, 17, 3, 3), Curves(s, 3, 256)});
       }},
      {"lut16 CMYK to Lab", 2.1, cmsSigCmykData, cmsSigLabData, cmsSigAToB1Tag, 4, 3, 0x6D667432,
       cLUT::HasInputCurves | cLUT::HasGrid, 2, // 2-entry output tables are straight: dropped
       [](Sampler& s) { return Pipeline(4, 3, {Curves(s, 4, 256), Clut(s, 9, 4, 3), Curves(s, 3, 2)}); }},
      {"lut8 CMYK to XYZ", 2.1, cmsSigCmykData, cmsSigXYZData, cmsSigAToB0Tag, 4, 3, 0x6D667431,
       cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves, 3,
       [](Sampler& s) {
         cmsPipeline* p = Pipeline(4, 3, {Curves(s, 4, 256), Clut(s, 7, 4, 3), Curves(s, 3, 256)});
         cmsPipelineSetSaveAs8bitsFlag(p, TRUE);
         return p;
       }},
      {"lut8 RGB to XYZ, grid only", 2.1, cmsSigRgbData, cmsSigXYZData, cmsSigAToB0Tag, 3, 3, 0x6D667431,
       cLUT::HasGrid, 1,
       [](Sampler& s) {
         cmsPipeline* p = Pipeline(3, 3, {Curves(s, 3, 2), Clut(s, 11, 3, 3), Curves(s, 3, 2)});
         cmsPipelineSetSaveAs8bitsFlag(p, TRUE);
         return p;
       }},
      {"mAB RGB to XYZ, every element", 4.3, cmsSigRgbData, cmsSigXYZData, cmsSigAToB0Tag, 3, 3, 0x6D414220,
       cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasCurves4 | cLUT::HasMatrix4 | cLUT::HasOutputCurves, 5,
       [](Sampler& s) {
         return Pipeline(3, 3, {Curves(s, 3, 512), Clut(s, 9, 3, 3), Curves(s, 3, 256), Matrix(s, true),
                                Curves(s, 3, 1024)});
       }},
      {"mAB CMYK to Lab", 4.3, cmsSigCmykData, cmsSigLabData, cmsSigAToB2Tag, 4, 3, 0x6D414220,
       cLUT::HasInputCurves | cLUT::HasGrid | cLUT::HasOutputCurves | cLUT::OutputV4ToV2, 3,
       [](Sampler& s) { return Pipeline(4, 3, {Curves(s, 4, 256), Clut(s, 9, 4, 3), Curves(s, 3, 256)}); }},
      {"mBA Lab to CMYK, every element", 4.3, cmsSigCmykData, cmsSigLabData, cmsSigBToA0Tag, 3, 4, 0x6D424120,
       cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3 | cLUT::HasGrid | cLUT::HasOutputCurves
           | cLUT::InputV2ToV4,
       6,
       [](Sampler& s) {
         return Pipeline(3, 4, {Curves(s, 3, 256), Matrix(s, true), Curves(s, 3, 300), Clut(s, 9, 3, 4),
                                Curves(s, 4, 4096)});
       }},
      {"mBA XYZ to RGB, matrix and curves", 4.3, cmsSigRgbData, cmsSigXYZData, cmsSigBToA1Tag, 3, 3, 0x6D424120,
       cLUT::HasInputCurves | cLUT::HasMatrix3 | cLUT::HasCurves3, 4,
       [](Sampler& s) { return Pipeline(3, 3, {Curves(s, 3, 256), Matrix(s, true), Curves(s, 3, 256)}); }},
  };
  Sampler sampler(4401);
  for (const Row& row : rows) {
    Worst worst;
    for (int n = 0; n < 5; ++n) {
      cmsPipeline* made = row.make(sampler);
      const Written w = WriteProfile(row.version, row.space, row.pcs, row.tag, made);
      cmsPipelineFree(made);
      ASSERT_TRUE(w.theirs) << row.name;
      const auto* theirs = static_cast<const cmsPipeline*>(cmsReadTag(w.theirs.get(), row.tag));
      ASSERT_TRUE(theirs) << row.name;

      cProfile ours;
      CmmTest::MessageCapture capture;
      ASSERT_TRUE(ours.LoadFromMemory(w.bytes.constData(), w.bytes.size())) << row.name;
      const cLUT* lut = ours.LUTTag(Sig(row.tag));
      ASSERT_TRUE(lut) << row.name;
      EXPECT_EQ(lut->tagType, row.type) << row.name;
      EXPECT_EQ(lut->flags, row.flags) << row.name;
      ASSERT_TRUE(lut->IsUsable()) << row.name;
      // Grids are read for trilinear interpolation of 3 inputs; lcms2
      // interpolates them tetrahedrally.
      cLUT tetrahedral(*lut);
      tetrahedral.SetTetrahedral(true);

      const bool v4LabIn = (lut->flags & cLUT::InputV2ToV4) != 0;
      const bool v4LabOut = (lut->flags & cLUT::OutputV4ToV2) != 0;
      for (int s = 0; s < 3000; ++s) {
        uint16_t in[4], theirIn[4], out[4], expected[4];
        for (int i = 0; i < row.in; ++i) {
          in[i] = sampler.edgeCode();
          theirIn[i] = in[i];
        }
        if (v4LabIn) {
          for (int i = 0; i < 3; ++i) {
            in[i] = std::min<uint16_t>(in[i], 0xFF00);
            theirIn[i] = uint16_t(std::lround(in[i] * 65535.0 / 65280.0));
          }
        }
        tetrahedral.Evaluate(in, out);
        cmsPipelineEval16(theirIn, expected, theirs);
        for (int k = 0; k < row.out; ++k) {
          const double reference = v4LabOut && k < 3 ? expected[k] * 65280.0 / 65535.0 : expected[k];
          worst.add(std::fabs(out[k] - reference));
        }
      }
    }
    RecordProperty(row.name, worst.text());
    EXPECT_LE(worst.value, row.bound) << row.name;
  }
}

TEST(LutTagsOracle, LcmsLabIdentityProfiles)
{
  // lcms2's Lab identity profiles (abstract, an A2B0 only), version 2
  // (lut16) and version 4 (mAB of a Lab device): the version 2 Lab input
  // comes back.
  for (bool v4 : {false, true}) {
    const LcmsProfile lab(v4 ? cmsCreateLab4Profile(nullptr) : cmsCreateLab2Profile(nullptr));
    ASSERT_TRUE(lab);
    const QByteArray bytes = CmmOracle::LcmsProfileBytes(lab.get());
    ASSERT_FALSE(bytes.isEmpty());
    cProfile ours;
    ASSERT_TRUE(ours.LoadFromMemory(bytes.constData(), bytes.size())) << v4;
    for (cmsTagSignature tag : {cmsSigAToB0Tag}) {
      const cLUT* lut = ours.LUTTag(Sig(tag));
      ASSERT_TRUE(lut) << v4;
      ASSERT_TRUE(lut->IsUsable()) << v4;
      Sampler sampler(4402);
      for (int s = 0; s < 5000; ++s) {
        // Version 4 ends at L* 100 and a*, b* 127, version 2 0xFF00 of each.
        const uint16_t in[3] = {uint16_t(std::min<int>(sampler.edgeCode(), 0xFF00)),
                                uint16_t(std::min<int>(sampler.edgeCode(), 0xFF00)),
                                uint16_t(std::min<int>(sampler.edgeCode(), 0xFF00))};
        uint16_t out[3];
        lut->Evaluate(in, out);
        for (int k = 0; k < 3; ++k)
          ASSERT_LE(std::abs(out[k] - in[k]), 1) << (v4 ? "v4 " : "v2 ") << std::hex << tag << " " << in[k];
      }
    }
  }
}

}  // namespace file_LutTagsOracleTest
