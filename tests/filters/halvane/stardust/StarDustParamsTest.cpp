#include "filters/halvane/stardust/StarDustParams.h"

#include <gtest/gtest.h>

namespace file_StarDustParamsTest {

using Orbel::Document::Filters::ns_Halvane::StarDustParams;

namespace {

struct ShapeFields {
  int dustType, ring;
  double creamy, cnLight;
  int pattern;
  double curves;
};

void expectShape(const StarDustParams& p, const ShapeFields& want) {
  EXPECT_EQ(p.DustType, want.dustType);
  EXPECT_EQ(p.HeartRing, want.ring);
  EXPECT_EQ(p.HeartCreamy, want.creamy);
  EXPECT_EQ(p.HeartCnLight, want.cnLight);
  EXPECT_EQ(p.HeartPattern, want.pattern);
  EXPECT_EQ(p.HeartCurves, want.curves);
}

// The look a stroke gets when it carries no shape settings.
const ShapeFields kNoShape{0, 0, 0.5, 0.5, 4, 0.0};

QMap<int, QVariant> fullSnapshot() {
  QMap<int, QVariant> s;
  s[12] = QColor(255, 128, 0);
  s[13] = 0.25;
  s[14] = 40;
  s[15] = 0.75;
  s[16] = -30;
  s[17] = 12;
  s[18] = 2.5;
  s[19] = 3;
  s[20] = 2;
  s[21] = 0.1;
  s[22] = 0.9;
  s[23] = 11;
  s[24] = -0.5;
  return s;
}

} // namespace

TEST(StarDustParams, DefaultRecordHasNoShape) {
  expectShape(StarDustParams(), kNoShape);
}

TEST(StarDustParams, FullSnapshotIsReadFieldByField) {
  const StarDustParams p = StarDustParams::fromSnapshot(fullSnapshot());
  EXPECT_EQ(p.BaseColor, QColor(255, 128, 0));
  EXPECT_EQ(p.ColorDisp, 0.25);
  EXPECT_EQ(p.BaseSize, 40);
  EXPECT_EQ(p.SizeDisp, 0.75);
  EXPECT_EQ(p.Rotation, -30);
  EXPECT_EQ(p.AngleDisp, 12);
  EXPECT_EQ(p.GlowPower, 2.5);
  expectShape(p, {3, 2, 0.1, 0.9, 11, -0.5});
}

TEST(StarDustParams, ShapeSettingsFallBackWithoutADustType) {
  struct Row {
    const char* name;
    bool keepKey19;
    QVariant key19;
  };
  const Row rows[] = {
      {"absent", false, {}},
      {"negative", true, QVariant(-1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QMap<int, QVariant> s = fullSnapshot();
    if (row.keepKey19)
      s[19] = row.key19;
    else
      s.remove(19);
    const StarDustParams p = StarDustParams::fromSnapshot(s);
    // The other shape keys are present but must not be taken.
    expectShape(p, kNoShape);
    EXPECT_EQ(p.BaseSize, 40);
  }
}

TEST(StarDustParams, DustTypeZeroStillReadsTheOtherShapeKeys) {
  QMap<int, QVariant> s = fullSnapshot();
  s[19] = 0;
  expectShape(StarDustParams::fromSnapshot(s), {0, 2, 0.1, 0.9, 11, -0.5});
}

TEST(StarDustParams, AbsentKeysReadAsZero) {
  QMap<int, QVariant> s;
  s[19] = 1; // shape keys wanted, but none of the others is there
  const StarDustParams p = StarDustParams::fromSnapshot(s);
  EXPECT_FALSE(p.BaseColor.isValid());
  EXPECT_EQ(p.ColorDisp, 0.0);
  EXPECT_EQ(p.BaseSize, 0);
  EXPECT_EQ(p.GlowPower, 0.0);
  expectShape(p, {1, 0, 0.0, 0.0, 0, 0.0});

  const StarDustParams empty = StarDustParams::fromSnapshot({});
  EXPECT_FALSE(empty.BaseColor.isValid());
  expectShape(empty, kNoShape);
}

TEST(StarDustParams, BaseColorConvertsFromOtherValues) {
  struct Row {
    const char* name;
    QVariant value;
    bool valid;
    QColor want;
  };
  const Row rows[] = {
      {"colour name", QVariant(QStringLiteral("#102030")), true, QColor(0x10, 0x20, 0x30)},
      {"not a colour name", QVariant(QStringLiteral("no such colour")), false, QColor()},
      {"a list", QVariant(QVariantList{1, 2}), false, QColor()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QMap<int, QVariant> s;
    s[12] = row.value;
    const QColor c = StarDustParams::fromSnapshot(s).BaseColor;
    EXPECT_EQ(c.isValid(), row.valid);
    if (row.valid) {
      EXPECT_EQ(c, row.want);
    }
  }
}

TEST(StarDustParams, ResetShapeKeepsTheParticleFields) {
  StarDustParams p = StarDustParams::fromSnapshot(fullSnapshot());
  p.resetShape();
  expectShape(p, kNoShape);
  EXPECT_EQ(p.BaseSize, 40);
  EXPECT_EQ(p.GlowPower, 2.5);
}

}  // namespace file_StarDustParamsTest
