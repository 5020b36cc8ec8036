#pragma once
// Profiles as both engines read them, for the comparisons with LittleCMS:
// the same bytes parsed by our reader and by lcms2.

#include "ProfileFixtures.h"
#include "oracle/LcmsOracle.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/ProfileResources.h"
#include "cmm/cProfile.h"

#include <QByteArray>
#include <QFile>

#include <string>

namespace CmmOracle {

using Orbel::CMM::cProfile;

// One profile as both engines read it.
struct Profile
{
  std::string name;
  cProfile::ptr_t ours;
  LcmsProfile theirs;
};

inline Profile FromBytes(const std::string& name, const QByteArray& bytes)
{
  Profile p{name, cProfile::ptr_t(new cProfile), nullptr};
  if (bytes.isEmpty() || !p.ours->LoadFromMemory(bytes.constData(), bytes.size()))
    p.ours.reset();
  p.theirs.reset(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
  return p;
}

inline Profile FromLcms(const std::string& name, cmsHPROFILE made)
{
  LcmsProfile owner(made);
  return FromBytes(name, LcmsProfileBytes(made));
}

inline QByteArray CompiledCmykBytes()
{
  Orbel::CMM::InitProfileResources();
  QFile file(QStringLiteral(":/profile/cmyk.icc"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A real profile of the fixtures.
inline Profile Fixture(const char* file)
{
  return FromBytes(file, CmmTest::fixtureBytes(file));
}

inline Profile CompiledCmyk()
{
  return FromBytes("compiled-in CMYK", CompiledCmykBytes());
}

// The compiled-in press profile saved again by lcms2 as version 4: its LUT
// tags become lutAtoB and lutBtoA types with the version 4 Lab encoding.
inline Profile CmykV4()
{
  const QByteArray bytes = CompiledCmykBytes();
  LcmsProfile p(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
  if (!p)
    return Profile{"CMYK v4", nullptr, nullptr};
  for (cmsTagSignature tag : {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag, cmsSigBToA0Tag, cmsSigBToA1Tag,
                              cmsSigBToA2Tag, cmsSigGamutTag})
    if (cmsIsTag(p.get(), tag))
      cmsReadTag(p.get(), tag); // written again in the version's own type
  cmsSetProfileVersion(p.get(), 4.3);
  return FromBytes("CMYK v4", LcmsProfileBytes(p.get()));
}

inline Profile LabProfile()
{
  Profile p{"Lab D50", nullptr, LcmsProfile(cmsCreateLab2Profile(nullptr))};
  const Orbel::CMM::sCIExyY d50 = Orbel::CMM::XYZToxyY(Orbel::CMM::kD50White);
  p.ours = Orbel::CMM::CreateLabProfile(&d50);
  return p;
}

} // namespace CmmOracle
