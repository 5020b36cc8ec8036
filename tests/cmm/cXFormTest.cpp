// The transform record: the empty default, swap field by field (every field
// of a filled record against a copy taken before the swap), the counted
// pointer, and the metatype that carries a counted transform through queued
// signals.

#include "cmm/PCSConversion.h"
#include "cmm/cManagerCMM_Profile.h"
#include "cmm/cXForm.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace file_cXFormTest {

using Orbel::CMM::cLUT;
using Orbel::CMM::cPCSConversion;
using Orbel::CMM::cShaperMatrix;
using Orbel::CMM::cXForm;
using Orbel::CMM::sMatrix3;
using Orbel::CMM::sToneCurve;

namespace {

void RouteA(const cXForm&, const uint16_t*, uint16_t*) {}
void RouteB(const cXForm&, const uint16_t*, uint16_t*) {}
void RouteC(const cXForm&, const uint16_t*, uint16_t*) {}

const uint16_t kSomeWhite[4] = {1, 2, 3, 4};

// A LUT told apart from others by its grid size and contents.
cLUT Grid(int points, uint16_t fill)
{
  cLUT lut(points, 3, 3);
  std::fill(lut.grid.begin(), lut.grid.end(), fill);
  return lut;
}

cShaperMatrix Shaper(float scale, int side)
{
  sMatrix3 m = sMatrix3::identity();
  m[0][1] = scale;
  sToneCurve curve;
  curve.table = {0, 1000, 65535};
  const sToneCurve curves[3] = {curve, curve, curve};
  cShaperMatrix s;
  s.Set(m, curves, side);
  return s;
}

cPCSConversion Conversion(int32_t seed)
{
  cPCSConversion c;
  c.routine = &cPCSConversion::ScaleXYZ;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      c.matrix[i][j] = seed + 3 * i + j;
    c.offset[i] = -seed - i;
  }
  return c;
}

// Every field set to a value that differs from the default.
cXForm Filled()
{
  cXForm x;
  x.flags = 0x45;
  x.inputFormat = 0x60C99;
  x.outputFormat = 0x6001A;
  x.inputV4 = true;
  x.outputV4 = true;
  x.intent = 2;
  x.proofIntent = 1;
  x.outputWhite = kSomeWhite;
  x.inputSpace = Orbel::CMM::IccSignature("RGB ");
  x.outputSpace = Orbel::CMM::IccSignature("CMYK");
  x.pixelRoute = &RouteA;
  x.inputStage = &RouteB;
  x.pcsStage1 = Conversion(10);
  x.pcsStage2 = Conversion(20);
  x.outputStage = &RouteC;
  x.inputLut = Grid(2, 11);
  x.outputLut = Grid(3, 12);
  x.gamutLut = Grid(4, 13);
  x.previewLut = Grid(5, 14);
  x.linkLut = Grid(6, 15);
  x.linkGamutLut = Grid(7, 16);
  x.inputShaper = Shaper(0.25f, cShaperMatrix::ShaperToPcs);
  x.outputShaper = Shaper(0.5f, cShaperMatrix::ShaperFromPcs);
  x.joinedShaper = Shaper(0.75f, cShaperMatrix::ShaperToPcs);
  x.inputPcs = 1;
  x.proofPcs = 0;
  x.outputPcs = 1;
  x.adaptation = 0.5f;
  return x;
}

void ExpectSameLut(const cLUT& a, const cLUT& b, const char* name)
{
  EXPECT_EQ(a.flags, b.flags) << name;
  EXPECT_EQ(a.inputChannels, b.inputChannels) << name;
  EXPECT_EQ(a.outputChannels, b.outputChannels) << name;
  EXPECT_EQ(a.gridParams.nSamples, b.gridParams.nSamples) << name;
  EXPECT_EQ(a.grid, b.grid) << name;
  EXPECT_EQ(a.interpolate, b.interpolate) << name;
  EXPECT_EQ(a.evaluate, b.evaluate) << name;
}

void ExpectSameShaper(const cShaperMatrix& a, const cShaperMatrix& b, const char* name)
{
  EXPECT_EQ(a.flags, b.flags) << name;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(a.matrix[i][j], b.matrix[i][j]) << name;
  EXPECT_EQ(a.curves, b.curves) << name;
  EXPECT_EQ(a.inputCurves, b.inputCurves) << name;
  EXPECT_EQ(a.eval, b.eval) << name;
}

void ExpectSameConversion(const cPCSConversion& a, const cPCSConversion& b, const char* name)
{
  EXPECT_EQ(a.routine, b.routine) << name;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(a.matrix[i][j], b.matrix[i][j]) << name;
    EXPECT_EQ(a.offset[i], b.offset[i]) << name;
  }
}

void ExpectSameFields(const cXForm& a, const cXForm& b)
{
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.inputFormat, b.inputFormat);
  EXPECT_EQ(a.outputFormat, b.outputFormat);
  EXPECT_EQ(a.inputV4, b.inputV4);
  EXPECT_EQ(a.outputV4, b.outputV4);
  EXPECT_EQ(a.intent, b.intent);
  EXPECT_EQ(a.proofIntent, b.proofIntent);
  EXPECT_EQ(a.outputWhite, b.outputWhite);
  EXPECT_EQ(a.inputSpace, b.inputSpace);
  EXPECT_EQ(a.outputSpace, b.outputSpace);
  EXPECT_EQ(a.pixelRoute, b.pixelRoute);
  EXPECT_EQ(a.inputStage, b.inputStage);
  ExpectSameConversion(a.pcsStage1, b.pcsStage1, "pcsStage1");
  ExpectSameConversion(a.pcsStage2, b.pcsStage2, "pcsStage2");
  EXPECT_EQ(a.outputStage, b.outputStage);
  ExpectSameLut(a.inputLut, b.inputLut, "inputLut");
  ExpectSameLut(a.outputLut, b.outputLut, "outputLut");
  ExpectSameLut(a.gamutLut, b.gamutLut, "gamutLut");
  ExpectSameLut(a.previewLut, b.previewLut, "previewLut");
  ExpectSameLut(a.linkLut, b.linkLut, "linkLut");
  ExpectSameLut(a.linkGamutLut, b.linkGamutLut, "linkGamutLut");
  ExpectSameShaper(a.inputShaper, b.inputShaper, "inputShaper");
  ExpectSameShaper(a.outputShaper, b.outputShaper, "outputShaper");
  ExpectSameShaper(a.joinedShaper, b.joinedShaper, "joinedShaper");
  EXPECT_EQ(a.inputPcs, b.inputPcs);
  EXPECT_EQ(a.proofPcs, b.proofPcs);
  EXPECT_EQ(a.outputPcs, b.outputPcs);
  EXPECT_EQ(a.adaptation, b.adaptation);
}

// Tells when the record is deleted by its last counted holder.
struct WatchedXForm : cXForm
{
  explicit WatchedXForm(bool* deleted) : deleted(deleted) {}
  ~WatchedXForm() override { *deleted = true; }
  bool* deleted;
};

} // namespace

TEST(cXForm, DefaultRecordIsEmptyAndHasNoRoute)
{
  const cXForm x;
  EXPECT_FALSE(x.isValid());
  EXPECT_EQ(x.pixelRoute, nullptr);
  EXPECT_EQ(x.inputStage, nullptr);
  EXPECT_EQ(x.outputStage, nullptr);
  EXPECT_EQ(x.pcsStage1.routine, nullptr);
  EXPECT_EQ(x.pcsStage2.routine, nullptr);
  EXPECT_EQ(x.flags, 0u);
  EXPECT_EQ(x.inputFormat, 0u);
  EXPECT_EQ(x.outputFormat, 0u);
  EXPECT_EQ(x.inputSpace, 0xFFFFFFFFu);
  EXPECT_EQ(x.outputSpace, 0xFFFFFFFFu);
  EXPECT_EQ(x.inputPcs, -1);
  EXPECT_EQ(x.proofPcs, -1);
  EXPECT_EQ(x.outputPcs, -1);
  EXPECT_EQ(x.adaptation, 0.0f);
  ASSERT_NE(x.outputWhite, nullptr);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(x.outputWhite[k], 0) << k;
  for (const cLUT* lut : {&x.inputLut, &x.outputLut, &x.gamutLut, &x.previewLut, &x.linkLut, &x.linkGamutLut})
    EXPECT_FALSE(lut->IsUsable());
  for (const cShaperMatrix* s : {&x.inputShaper, &x.outputShaper, &x.joinedShaper})
    EXPECT_FALSE(s->isUsable());
  EXPECT_EQ(x.refCount(), 0);
}

TEST(cXForm, SwapExchangesEveryField)
{
  const cXForm filled = Filled();
  const cXForm empty;
  cXForm a = Filled();
  cXForm b;
  // The copies must differ from each other in every field for the swap to
  // show; a field left behind keeps its old value on one side.
  swap(a, b);
  {
    SCOPED_TRACE("the empty side received the filled fields");
    ExpectSameFields(b, filled);
  }
  {
    SCOPED_TRACE("the filled side received the empty fields");
    ExpectSameFields(a, empty);
  }
  a.swap(b);
  {
    SCOPED_TRACE("swapped back");
    ExpectSameFields(a, filled);
  }
}

TEST(cXForm, CopyIsANewUnsharedRecordWithEveryField)
{
  cXForm::ptr_t shared(new cXForm(Filled()));
  const cXForm copy(*shared);
  EXPECT_EQ(shared->refCount(), 1);
  EXPECT_EQ(copy.refCount(), 0);
  ExpectSameFields(copy, *shared);
}

TEST(cXForm, CountedPointerHoldsAndReleases)
{
  bool deleted = false;
  cXForm::ptr_t first(new WatchedXForm(&deleted));
  EXPECT_EQ(first->refCount(), 1);
  {
    const cXForm::ptr_t second = first;
    EXPECT_EQ(first->refCount(), 2);
    cXForm::ptr_t third = second;
    EXPECT_EQ(first->refCount(), 3);
    third.reset();
    EXPECT_EQ(first->refCount(), 2);
  }
  EXPECT_EQ(first->refCount(), 1);
  EXPECT_FALSE(deleted);
  first.reset();
  EXPECT_TRUE(deleted);
}

// A queued signal copies its arguments through the metatype system: the
// registered type keeps the transform counted while the event waits.
class XFormCarrier : public QObject
{
  Q_OBJECT
signals:
  void carry(Orbel::CMM::cXForm::ptr_t xform);
};

TEST(cXForm, MetatypeIsRegisteredAndCarriesTheCountThroughQueuedSignals)
{
  static int argc = 1;
  static char name[] = "test_cmm";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  if (!QCoreApplication::instance())
    app = std::make_unique<QCoreApplication>(argc, argv);

  ASSERT_NE(Orbel::DataStorage::cManagerCMM_Profile::instance(), nullptr);
  const int id = QMetaType::type("Orbel::CMM::cXForm::ptr_t");
  ASSERT_NE(id, int(QMetaType::UnknownType));
  EXPECT_EQ(id, qMetaTypeId<cXForm::ptr_t>());

  bool deleted = false;
  cXForm::ptr_t sent(new WatchedXForm(&deleted));
  cXForm::ptr_t received;
  XFormCarrier sender;
  QObject receiver;
  QObject::connect(&sender, &XFormCarrier::carry, &receiver,
                   [&received](cXForm::ptr_t xform) { received = xform; }, Qt::QueuedConnection);
  emit sender.carry(sent);
  EXPECT_EQ(sent->refCount(), 2) << "the waiting event holds its own count";
  EXPECT_EQ(received, nullptr);

  QCoreApplication::processEvents();
  EXPECT_EQ(received, sent);
  EXPECT_EQ(sent->refCount(), 2) << "the event's copy was released, the receiver's kept";
  received.reset();
  EXPECT_EQ(sent->refCount(), 1);
  sent.reset();
  EXPECT_TRUE(deleted);
}

}  // namespace file_cXFormTest

#include "cXFormTest.moc"
