#pragma once
// The real profiles of tests/cmm/fixtures, compiled into the colour tests as
// ":/cmmfixtures/<file>" (licences in fixtures/NOTICE).

#include "cmm/cProfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace CmmTest {

struct ProfileFixture
{
  const char* file;
  bool loads; // false: a malformed tag that LittleCMS refuses too
};

inline const std::vector<ProfileFixture>& profileFixtures()
{
  static const std::vector<ProfileFixture> fixtures = {
      {"colord-sRGB.icc", true},   {"colord-AdobeRGB1998.icc", true}, {"colord-Rec709.icc", true},
      {"ITULab.icc", true},        {"Gray.icc", true},                {"CineLogCurve.icc", true},
      {"colord-Crayons.icc", false},
  };
  return fixtures;
}

inline QString fixturePath(const char* file)
{
  return QStringLiteral(":/cmmfixtures/") + QLatin1String(file);
}

// The file's bytes; empty when it is missing.
inline QByteArray fixtureBytes(const char* file)
{
  QFile f(fixturePath(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file read as a profile; null when it is missing or does not parse.
inline Orbel::CMM::cProfile::ptr_t fixtureProfile(const char* file)
{
  const QByteArray bytes = fixtureBytes(file);
  Orbel::CMM::cProfile::ptr_t p(new Orbel::CMM::cProfile);
  return !bytes.isEmpty() && p->LoadFromMemory(bytes.constData(), bytes.size()) ? p : Orbel::CMM::cProfile::ptr_t();
}

} // namespace CmmTest
