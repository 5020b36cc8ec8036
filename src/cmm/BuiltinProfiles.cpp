#include "cmm/BuiltinProfiles.h"

#include "cmm/ChromaticAdaptation.h"
#include "cmm/ColorSpace.h"
#include "cmm/Matrix3.h"
#include "cmm/ProfileResources.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cLUT.h"
#include "worker/ProductInfo.h"

#include <initializer_list>

namespace Orbel::CMM {

namespace {

// "%1" of the description patterns: the white's name and a blank, or nothing.
QString whitePrefix(const sCIExyY* white)
{
  if (!white)
    return QString();
  const QString name = WhitePointName(*white);
  return name.isEmpty() ? QString() : name + QLatin1Char(' ');
}

// The PCS identity: three channels in, three out, no stage.
void setIdentityLuts(cProfile& profile, std::initializer_list<uint32_t> signatures)
{
  const cLUT identity(0, 3, 3);
  for (uint32_t signature : signatures)
    profile.SetLUTTag(signature, identity);
}

sCIExyY d50xyY()
{
  return XYZToxyY(kD50White);
}

} // namespace

cProfile::ptr_t CreateRGBProfile(const sCIExyY* white, const sCIExyY* primaries, const sToneCurve* curves)
{
  cProfile::ptr_t profile(new cProfile);
  profile->deviceClass = IccSignature("mntr");
  profile->colorSpace = IccSignature("RGB ");
  profile->pcs = IccSignature("XYZ ");
  profile->SetTextTag(IccSignature("desc"), QStringLiteral("RGB %1virtual profile").arg(whitePrefix(white)));
  profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("RGB built-in"));
  profile->SetTextTag(IccSignature("cprt"), makerWebSite());
  if (white)
    profile->SetXYZTag(IccSignature("wtpt"), xyYToXYZ(*white));
  if (white && primaries) {
    sMatrix3 m;
    if (!PrimariesToXYZMatrix(m, *white, primaries))
      return nullptr;
    AdaptPrimariesToD50(m, *white);
    // The colorants are the columns.
    const uint32_t colorants[3] = {IccSignature("rXYZ"), IccSignature("gXYZ"), IccSignature("bXYZ")};
    for (int j = 0; j < 3; ++j)
      profile->SetXYZTag(colorants[j], sCIEXYZ{m[0][j], m[1][j], m[2][j]});
  }
  if (curves) {
    profile->SetCurveTag(IccSignature("rTRC"), curves[0]);
    profile->SetCurveTag(IccSignature("gTRC"), curves[1]);
    profile->SetCurveTag(IccSignature("bTRC"), curves[2]);
  }
  if (primaries)
    profile->SetChromaticityTag(IccSignature("chrm"), primaries);
  return profile;
}

cProfile::ptr_t CreateXYZProfile()
{
  const sCIExyY white = d50xyY();
  cProfile::ptr_t profile = CreateRGBProfile(&white, nullptr, nullptr);
  profile->deviceClass = IccSignature("abst");
  profile->colorSpace = IccSignature("XYZ ");
  profile->pcs = IccSignature("XYZ ");
  profile->SetTextTag(IccSignature("desc"), QStringLiteral("XYZ identity"));
  profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("XYZ built-in"));
  setIdentityLuts(*profile, {IccSignature("A2B0"), IccSignature("B2A0"), IccSignature("pre0")});
  return profile;
}

cProfile::ptr_t CreateLabProfile(const sCIExyY* white)
{
  cProfile::ptr_t profile = CreateRGBProfile(white, nullptr, nullptr);
  profile->deviceClass = IccSignature("abst");
  profile->colorSpace = IccSignature("Lab ");
  profile->pcs = IccSignature("Lab ");
  profile->SetTextTag(IccSignature("desc"), QStringLiteral("Lab %1identity").arg(whitePrefix(white)));
  profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("Lab built-in"));
  setIdentityLuts(*profile, {IccSignature("A2B0"), IccSignature("B2A0")});
  return profile;
}

cProfile::ptr_t CreateGrayProfile(const sCIExyY* white, const sToneCurve* curve)
{
  cProfile::ptr_t profile(new cProfile);
  profile->deviceClass = IccSignature("mntr");
  profile->colorSpace = IccSignature("GRAY");
  profile->pcs = IccSignature("XYZ ");
  profile->SetTextTag(IccSignature("desc"), QStringLiteral("Gray %1virtual profile").arg(whitePrefix(white)));
  profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("Gray built-in"));
  if (white)
    profile->SetXYZTag(IccSignature("wtpt"), xyYToXYZ(*white));
  if (curve)
    profile->SetCurveTag(IccSignature("kTRC"), *curve);
  return profile;
}

cProfile::ptr_t CreateSRGBProfile()
{
  // The daylight locus at 6504 K, not the rounded D65 chromaticity.
  sCIExyY white;
  WhitePointFromTemp(6504, white);
  const sCIExyY primaries[3] = {{0.64f, 0.33f, 1.0f}, {0.30f, 0.60f, 1.0f}, {0.15f, 0.06f, 1.0f}};
  // IEC 61966-2.1: (x / 1.055 + 0.055 / 1.055)^2.4 above 0.04045, x / 12.92 below.
  const float params[5] = {2.4f, 0.9478673f, 0.0521327f, 0.0773994f, 0.04045f};
  const sToneCurve curve = BuildParametricCurve(1024, 4, params);
  const sToneCurve curves[3] = {curve, curve, curve};
  cProfile::ptr_t profile = CreateRGBProfile(&white, primaries, curves);
  profile->SetTextTag(IccSignature("desc"), QStringLiteral("sRGB IEC61966-2.1"));
  profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("sRGB built-in"));
  return profile;
}

cProfile::ptr_t CreateCMYKProfile()
{
  InitProfileResources();
  cProfile::ptr_t profile(new cProfile);
  if (!profile->LoadFromFile(QStringLiteral(":/profile/cmyk.icc")))
    return nullptr;
  if (!profile->TextTag(IccSignature("desc")))
    profile->SetTextTag(IccSignature("desc"), QStringLiteral("CMYK virtual profile"));
  if (!profile->TextTag(IccSignature("dmdd")))
    profile->SetTextTag(IccSignature("dmdd"), QStringLiteral("CMYK built-in"));
  return profile;
}

sToneCurve Gray22Curve()
{
  // Named after gamma 2.2, built with gamma 2.0.
  const float gamma[1] = {2.0f};
  return BuildParametricCurve(256, 1, gamma);
}

} // namespace Orbel::CMM
