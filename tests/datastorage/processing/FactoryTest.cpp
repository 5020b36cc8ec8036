// The factories of multiply, inverted multiply and copy where not zero: the
// instance for each combination of codes, a fresh object at count 1, null
// and the critical message for anything else.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_alpha_blend.h"
#include "datastorage/processing/DataProcessing_alpha_dissolve.h"
#include "datastorage/processing/DataProcessing_copy_not_zero.h"
#include "datastorage/processing/DataProcessing_invert_mul.h"
#include "datastorage/processing/DataProcessing_ipol.h"
#include "datastorage/processing/DataProcessing_mul.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <typeinfo>

namespace file_FactoryTest {

using namespace ProcessingTest;
using DataStorageTest::LogCapture;

namespace {

using Factory = BaseDataProcessing::ptr_t (*)(ElementType, ElementType, ElementType);

struct FactoryRow
{
  const char* name;
  Factory create;
  // The type of the instance for the codes, by template arguments.
  const std::type_info& (*instanceType)(int d, int a, int b);
  float rawParameter;
  bool trivial;
};

template<template<ElementType, ElementType, ElementType> class Op>
const std::type_info& typeFor(int d, int a, int b)
{
  const std::type_info* found = &typeid(void);
  auto probe = [&](auto dc, auto ac, auto bc) {
    if (dc.value == d && ac.value == a && bc.value == b)
      found = &typeid(Op<decltype(dc)::value, decltype(ac)::value, decltype(bc)::value>);
  };
  DataStorageTest::forEachCodes<3>(probe);
  return *found;
}

class Factories : public testing::TestWithParam<FactoryRow>
{
};

} // namespace

TEST_P(Factories, EveryCombinationGivesItsOwnInstanceInOrder)
{
  const FactoryRow r = GetParam();
  for (int d : {-1, -2, -3})
    for (int a : {-1, -2, -3})
      for (int b : {-1, -2, -3}) {
        BaseDataProcessing::ptr_t op = r.create(d, a, b);
        ASSERT_TRUE(op) << d << ", " << a << ", " << b;
        EXPECT_EQ(typeid(*op), r.instanceType(d, a, b)) << d << ", " << a << ", " << b;
        EXPECT_EQ(op->argType(0), d);
        EXPECT_EQ(op->argType(1), a);
        EXPECT_EQ(op->argType(2), b);
        EXPECT_EQ(op->argType(3), 0);
        EXPECT_EQ(op->argType(-1), 0);
        EXPECT_EQ(op->refCount(), 1);
        EXPECT_EQ(op->rawParameter(), r.rawParameter);
        EXPECT_FALSE(op->isInverted());
        EXPECT_EQ(op->isTrivial(), r.trivial);
      }
}

TEST_P(Factories, TwoCallsGiveTwoObjects)
{
  const FactoryRow r = GetParam();
  BaseDataProcessing::ptr_t first = r.create(-1, -3, -2);
  BaseDataProcessing::ptr_t second = r.create(-1, -3, -2);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->refCount(), 1);
  EXPECT_EQ(second->refCount(), 1);
}

TEST_P(Factories, UnsupportedCodesGiveNullAndOneCriticalMessage)
{
  const FactoryRow r = GetParam();
  struct Codes
  {
    int d, a, b;
    const char* message;
  };
  const Codes cases[] = {{-1, -1, -4, "critical: ( -1, -1, -4 ) unsupported parameters type\n"},
                         {7, -1, -1, "critical: ( 7, -1, -1 ) unsupported parameters type\n"},
                         {-1, 0, -2, "critical: ( -1, 0, -2 ) unsupported parameters type\n"},
                         {-3, -2, 1, "critical: ( -3, -2, 1 ) unsupported parameters type\n"}};
  for (const Codes& c : cases) {
    LogCapture log;
    EXPECT_FALSE(r.create(c.d, c.a, c.b));
    EXPECT_EQ(log.messages(), QStringList{QString::fromLatin1(c.message)});
  }
}

TEST_P(Factories, NoMessageWhenTheCategorysCriticalLevelIsOff)
{
  const FactoryRow r = GetParam();
  QLoggingCategory::setFilterRules(QStringLiteral("lib.ds.critical=false"));
  LogCapture log;
  EXPECT_FALSE(r.create(-1, -1, -4));
  QLoggingCategory::setFilterRules(QString());
  EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(dsLogCategory().isCriticalEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    ThreePlanes, Factories,
    testing::Values(FactoryRow{"Multiply", &createDataProcessing_mul, &typeFor<DataProcessing_mul>, 0.0f, false},
                    FactoryRow{"InvertMultiply", &createDataProcessing_invert_mul, &typeFor<DataProcessing_invert_mul>,
                               0.0f, false},
                    FactoryRow{"CopyNotZero", &createDataProcessing_copy_not_zero,
                               &typeFor<DataProcessing_copy_not_zero>, 0.0f, false},
                    // Weight 0.5 at creation.
                    FactoryRow{"Interpolation", &createDataProcessing_ipol, &typeFor<DataProcessing_ipol>, 0.5f,
                               false},
                    // Opacity 1 at creation, so trivial.
                    FactoryRow{"AlphaBlend", &createDataProcessing_alpha_blend, &typeFor<DataProcessing_alpha_blend>,
                               1.0f, true}),
    [](const testing::TestParamInfo<FactoryRow>& info) { return std::string(info.param.name); });

TEST(DissolveFactory, EveryPairGivesItsInstanceWithTheSeed)
{
  const int codes[] = {-1, -2, -3};
  for (int d : codes)
    for (int s : codes) {
      BaseDataProcessing::ptr_t op = createDataProcessing_alpha_dissolve(d, s, 0);
      ASSERT_TRUE(op);
      EXPECT_EQ(op->argType(0), d);
      EXPECT_EQ(op->argType(1), s);
      EXPECT_EQ(op->argType(2), 0);
      EXPECT_EQ(op->argType(-1), 0);
      EXPECT_EQ(op->refCount(), 1);
      EXPECT_EQ(op->rawParameter(), 0.0f);
      EXPECT_EQ(dynamic_cast<DissolveSeed&>(*op).seed(), 1);
    }
  EXPECT_EQ(typeid(*createDataProcessing_alpha_dissolve(-2, -3, 0)), (typeid(DataProcessing_alpha_dissolve<-2, -3>)));
  EXPECT_EQ(dynamic_cast<DissolveSeed&>(*createDataProcessing_alpha_dissolve(-1, -1, 12345)).seed(), 12345);
  EXPECT_EQ(dynamic_cast<DissolveSeed&>(*createDataProcessing_alpha_dissolve(-1, -1, -9)).seed(), -9);
  EXPECT_EQ(dynamic_cast<DissolveSeed&>(*newDataProcessing_alpha_dissolve(-3, -1)).seed(), 1);
}

TEST(DissolveFactory, UnsupportedCodesGiveNullAndTheTwoCodeMessage)
{
  LogCapture log;
  EXPECT_FALSE(createDataProcessing_alpha_dissolve(-1, 5, 12345));
  EXPECT_FALSE(createDataProcessing_alpha_dissolve(-4, -1, 0));
  EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("critical: ( -1, 5 ) unsupported parameters type\n"),
                                         QStringLiteral("critical: ( -4, -1 ) unsupported parameters type\n")}));
}

namespace {
const char* g_seenFile = "unset";
int g_seenLine = -1;

void recordContext(QtMsgType, const QMessageLogContext& context, const QString&)
{
  g_seenFile = context.file;
  g_seenLine = context.line;
}
} // namespace

TEST(Factories, TheMessageNamesNoSourceLocation)
{
  QtMessageHandler previous = qInstallMessageHandler(&recordContext);
  createDataProcessing_mul(-1, -1, -4);
  qInstallMessageHandler(previous);
  EXPECT_EQ(g_seenFile, nullptr);
  EXPECT_EQ(g_seenLine, 0);
}

}  // namespace file_FactoryTest
