// What a new profile holds before anything is read into it, and that
// holders share one counted object.

#include "cmm/cProfile.h"
#include "cmm/ColorSpace.h"

#include <QDateTime>

#include <gtest/gtest.h>

using Orbel::CMM::cProfile;

TEST(cProfile, NewProfileDefaults)
{
  const QDateTime before = QDateTime::currentDateTime();
  const cProfile::ptr_t p(new cProfile);
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_EQ(p->colorSpace, 0x52474220u); // 'RGB '
  EXPECT_EQ(p->colorSpace, Orbel::CMM::IccSignature("RGB "));
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.X, 0.9642f);
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.Y, 1.0f);
  EXPECT_FLOAT_EQ(p->mediaWhitePoint.Z, 0.8249f);
  EXPECT_LE(before, p->created);
  EXPECT_LE(p->created, after);
  EXPECT_EQ(p->refCount(), 1);
  {
    const cProfile::ptr_t shared = p;
    EXPECT_EQ(p->refCount(), 2);
    EXPECT_EQ(shared, p);
  }
  EXPECT_EQ(p->refCount(), 1);
}
