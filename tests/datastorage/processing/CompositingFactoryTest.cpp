// The factories of the normal blend and of the interpolation by a weight
// plane: the instance for each combination of codes with its starting state,
// the stop when the base colour and alpha differ in type, and null with the
// message naming three of the codes for anything unsupported.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_blend.h"
#include "datastorage/processing/DataProcessing_ipol3.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

namespace file_CompositingFactoryTest {

using namespace ProcessingTest;
using DataStorageTest::LogCapture;

namespace {

// The interchangeable signature of the compositing factories.
static_assert(std::is_same<decltype(&createDataProcessing_blend), CompositingFactory>::value,
              "createDataProcessing_blend has the compositing factories' signature");

// What a member's starting state is checked against, and its two read-outs
// that are not virtual: the walk over the codes only gathers these, and one
// plain function checks every member, so that this program does not compile
// the checks once per member.
struct StartFacts
{
  const std::type_info* type;
  double unit;                                // the opacity's or weight's full value
  double (*weight)(const BaseDataProcessing&); // the opacity or weight
  int (*state)(const BaseDataProcessing&);     // the case word or mode
};

template<class Op>
StartFacts blendFacts()
{
  return {&typeid(Op), double(ElementArith<typename Op::Opacity>::unit),
          [](const BaseDataProcessing& op) { return double(static_cast<const Op&>(op).opacity()); },
          [](const BaseDataProcessing& op) { return static_cast<const Op&>(op).caseWord(); }};
}

void expectBlendStart(ElementType D, ElementType X1, ElementType X2, ElementType A2, const StartFacts& f)
{
  BaseDataProcessing::ptr_t op = createDataProcessing_blend(D, X1, X1, X2, A2);
  ASSERT_TRUE(op);
  ASSERT_EQ(typeid(*op), *f.type) << D << X1 << X2 << A2;
  for (int plane : {0, 1, 2, 3, 4, 5, -1})
    EXPECT_EQ(op->argType(plane), plane == 0 ? D : plane == 1 || plane == 2 ? X1 : plane == 3 ? X2 : plane == 4 ? A2 : 0);
  EXPECT_EQ(op->refCount(), 1);
  EXPECT_EQ(op->rawParameter(), 1.0f);
  EXPECT_FALSE(op->isInverted());
  EXPECT_EQ(f.weight(*op), f.unit);
  EXPECT_EQ(f.state(*op), 0);
  EXPECT_TRUE(op->isTrivial());
}

TEST(BlendFactory, EveryCombinationGivesItsInstanceWithTheStartingState)
{
  DataStorageTest::forEachCodes<4>([](auto d, auto x1, auto x2, auto a2) {
    constexpr ElementType D = decltype(d)::value, X1 = decltype(x1)::value, X2 = decltype(x2)::value,
                          A2 = decltype(a2)::value;
    expectBlendStart(D, X1, X2, A2, blendFacts<DataProcessing_blend<D, X1, X1, X2, A2>>());
  });
}

TEST(BlendFactory, OpacityKeptInTheInstancesWorkingType)
{
  BaseDataProcessing::ptr_t a = createDataProcessing_blend(-3, -1, -1, -3, -2);
  BaseDataProcessing::ptr_t b = createDataProcessing_blend(-1, -3, -3, -3, -3);
  BaseDataProcessing::ptr_t c = createDataProcessing_blend(-1, -1, -1, -1, -1);
  const auto& a16 = dynamic_cast<const DataProcessing_blend<-3, -1, -1, -3, -2>&>(*a);
  const auto& bf = dynamic_cast<const DataProcessing_blend<-1, -3, -3, -3, -3>&>(*b);
  const auto& c8 = dynamic_cast<const DataProcessing_blend<-1, -1, -1, -1, -1>&>(*c);
  static_assert(std::is_same<decltype(a16.opacity()), std::uint16_t>::value, "16-bit W");
  static_assert(std::is_same<decltype(bf.opacity()), float>::value, "float W");
  static_assert(std::is_same<decltype(c8.opacity()), std::uint8_t>::value, "8-bit W");
  EXPECT_EQ(a16.opacity(), 65535);
  EXPECT_EQ(bf.opacity(), 1.0f);
  EXPECT_EQ(c8.opacity(), 255);
  EXPECT_EQ(a16.caseWord() | bf.caseWord() | c8.caseWord(), 0);
  EXPECT_NE(createDataProcessing_blend(-1, -1, -1, -1, -1).get(), c.get());
}

TEST(BlendFactoryDeathTest, BaseColourAndAlphaOfDifferentTypesStopTheProcess)
{
  EXPECT_DEATH(createDataProcessing_blend(-1, -1, -2, -1, -1), "Assert x1 channelType same as a1 channelType");
  // Before any code is tested for support.
  EXPECT_DEATH(createDataProcessing_blend(9, -3, 7, -1, -1), "Assert x1 channelType same as a1 channelType");
}

struct RefusalRow
{
  const char* name;
  int codes[5]; // the ipol3 rows use the first four
  const char* message;
};

class BlendFactoryRefusal : public testing::TestWithParam<RefusalRow>
{
};

TEST_P(BlendFactoryRefusal, GivesNullAndOneMessage)
{
  const RefusalRow r = GetParam();
  LogCapture log;
  EXPECT_FALSE(createDataProcessing_blend(r.codes[0], r.codes[1], r.codes[2], r.codes[3], r.codes[4]));
  EXPECT_EQ(log.messages(), QStringList{QString::fromLatin1(r.message)});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlendFactoryRefusal,
    testing::Values(RefusalRow{"PairedUnsupportedBase", {-1, 7, 7, -1, -1}, "critical: ( -1, 7, -1 ) unsupported parameters type\n"},
                    RefusalRow{"TopAlphaNotNamed", {-1, -1, -1, -1, -4}, "critical: ( -1, -1, -1 ) unsupported parameters type\n"},
                    RefusalRow{"Destination", {5, -2, -2, -3, -1}, "critical: ( 5, -2, -3 ) unsupported parameters type\n"},
                    RefusalRow{"TopColour", {-3, -3, -3, 0, -2}, "critical: ( -3, -3, 0 ) unsupported parameters type\n"}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(BlendFactory, NoMessageWhenTheCategorysCriticalLevelIsOff)
{
  QLoggingCategory::setFilterRules(QStringLiteral("lib.ds.critical=false"));
  LogCapture log;
  EXPECT_FALSE(createDataProcessing_blend(-1, 7, 7, -1, -1));
  EXPECT_FALSE(createDataProcessing_ipol3(-1, -1, -1, -4));
  QLoggingCategory::setFilterRules(QString());
  EXPECT_TRUE(log.messages().isEmpty());
}

template<class Op>
StartFacts ipol3Facts()
{
  return {&typeid(Op), double(ElementArith<typename Op::Weight>::unit),
          [](const BaseDataProcessing& op) { return double(static_cast<const Op&>(op).weight()); },
          [](const BaseDataProcessing& op) { return static_cast<const Op&>(op).mode(); }};
}

void expectIpol3Start(ElementType D, ElementType A, ElementType B, ElementType M, const StartFacts& f)
{
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol3(D, A, B, M);
  ASSERT_TRUE(op);
  ASSERT_EQ(typeid(*op), *f.type);
  for (int plane : {0, 1, 2, 3, 4, -1})
    EXPECT_EQ(op->argType(plane), plane == 0 ? D : plane == 1 ? A : plane == 2 ? B : plane == 3 ? M : 0);
  EXPECT_EQ(op->refCount(), 1);
  EXPECT_EQ(op->rawParameter(), 1.0f);
  EXPECT_FALSE(op->isInverted());
  EXPECT_EQ(f.weight(*op), f.unit);
  EXPECT_EQ(f.state(*op), 0);
}

TEST(Ipol3Factory, EveryCombinationGivesItsInstanceWithTheStartingState)
{
  DataStorageTest::forEachCodes<4>([](auto d, auto a, auto b, auto m) {
    constexpr ElementType D = decltype(d)::value, A = decltype(a)::value, B = decltype(b)::value,
                          M = decltype(m)::value;
    expectIpol3Start(D, A, B, M, ipol3Facts<DataProcessing_ipol3<D, A, B, M>>());
  });
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol3(-3, -3, -3, -1);
  const auto& w8 = dynamic_cast<const DataProcessing_ipol3<-3, -3, -3, -1>&>(*op);
  static_assert(std::is_same<std::decay_t<decltype(w8.weight())>, std::uint8_t>::value, "8-bit weight");
  EXPECT_EQ(w8.weight(), 255);
}

TEST(Ipol3Factory, UnsupportedCodesGiveNullAndAMessageWithoutTheWeightPlane)
{
  struct Row
  {
    int d, a, b, m;
    const char* message;
  };
  for (const Row& r : {Row{-1, -1, -1, -4, "critical: ( -1, -1, -1 ) unsupported parameters type\n"},
                       Row{-2, 3, -1, -1, "critical: ( -2, 3, -1 ) unsupported parameters type\n"},
                       Row{0, -1, -1, -1, "critical: ( 0, -1, -1 ) unsupported parameters type\n"}}) {
    LogCapture log;
    EXPECT_FALSE(createDataProcessing_ipol3(r.d, r.a, r.b, r.m));
    EXPECT_EQ(log.messages(), QStringList{QString::fromLatin1(r.message)});
  }
}

} // namespace

}  // namespace file_CompositingFactoryTest
