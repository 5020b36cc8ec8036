// The defaults of the pixel-operation interface and the template base.

#include "ProcessingTestSupport.h"

#include <gtest/gtest.h>

namespace file_BaseDataProcessingTest {

using namespace ProcessingTest;

namespace {

// An operation that implements nothing but its plane types.
template<ElementType... Planes>
class BareOp : public tDataProcessing<Planes...>
{
};

} // namespace

TEST(BaseDataProcessing, ArgTypeAnswersTheTemplateCodesInOrder)
{
  BareOp<-1, -3, -2> op;
  EXPECT_EQ(op.argType(0), -1);
  EXPECT_EQ(op.argType(1), -3);
  EXPECT_EQ(op.argType(2), -2);
  EXPECT_EQ(op.argType(3), 0);
  EXPECT_EQ(op.argType(-1), 0);

  BareOp<-2, -1, -1, -3, -2, -1> five;
  const int expected[] = {-2, -1, -1, -3, -2, -1, 0};
  for (int plane = 0; plane < 7; ++plane)
    EXPECT_EQ(five.argType(plane), expected[plane]) << plane;
}

TEST(BaseDataProcessing, DefaultClassifyIsUniformOnlyWhenEveryInputIs)
{
  BareOp<-1, -1, -1, -1, -1, -1> op;
  BaseDataProcessing& base = op;
  const std::uint8_t v = 1;
  const void* u = &v;
  EXPECT_EQ(base.classify(u), -1);
  EXPECT_EQ(base.classify(nullptr), 0);
  EXPECT_EQ(base.classify(u, u), -1);
  EXPECT_EQ(base.classify(u, nullptr), 0);
  EXPECT_EQ(base.classify(nullptr, u), 0);
  EXPECT_EQ(base.classify(nullptr, nullptr), 0);
  EXPECT_EQ(base.classify(u, u, u), -1);
  EXPECT_EQ(base.classify(u, nullptr, u), 0);
  EXPECT_EQ(base.classify(u, u, u, u), -1);
  EXPECT_EQ(base.classify(u, u, u, nullptr), 0);
  EXPECT_EQ(base.classify(u, u, u, u, u), -1);
  // Five inputs: any single missing one gives 0.
  for (int missing = 0; missing < 5; ++missing) {
    const void* p[5] = {u, u, u, u, u};
    p[missing] = nullptr;
    EXPECT_EQ(base.classify(p[0], p[1], p[2], p[3], p[4]), 0) << missing;
  }
}

TEST(BaseDataProcessing, DefaultParameterAndFlags)
{
  BareOp<-1, -1> op;
  EXPECT_EQ(op.rawParameter(), 0.0f);
  EXPECT_FALSE(op.isInverted());
  EXPECT_FALSE(op.isTrivial());
  op.setParameter(2.5f);
  EXPECT_EQ(op.rawParameter(), 2.5f) << "the default keeps the value unclamped";
  op.setInverted(true);
  EXPECT_TRUE(op.isInverted());
}

TEST(BaseDataProcessing, CountedPointerDestroysThroughTheBase)
{
  struct Probe : BareOp<-1, -1>
  {
    explicit Probe(bool* gone) : gone_(gone) {}
    ~Probe() override { *gone_ = true; }
    bool* gone_;
  };
  bool gone = false;
  {
    BaseDataProcessing::ptr_t p(new Probe(&gone));
    EXPECT_EQ(p->refCount(), 1);
    BaseDataProcessing::ptr_t q = p;
    EXPECT_EQ(p->refCount(), 2);
  }
  EXPECT_TRUE(gone);
}

TEST(BaseDataProcessing, MissingProcessLeavesTheDestinationUnchanged)
{
  DataChannel dst(QSize(100, 80), -1);
  DataChannel a(QSize(100, 80), -1);
  fillRandom(dst, 1);
  fillRandom(a, 2);
  std::vector<std::uint32_t> before;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x)
      before.push_back(rawAt(dst, x, y));
  BareOp<-1, -1> op;
  applyProcessing2(&op, target(&dst, {{0, 0, 100, 80}}), {&a, 0, 0});
  std::size_t i = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(rawAt(dst, x, y), before[i++]);
}

}  // namespace file_BaseDataProcessingTest
