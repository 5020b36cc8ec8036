// The emulated filter record in this process: built from a hand-built
// selector message, and packed back into the Return.

#include "RPC/GlueAPI.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace file_FilterRecordTest {

using namespace Orbel::Glue;

namespace {

// A selector message written at literal byte offsets.
struct Message
{
  Message() { put<std::uint32_t>(0, 600); }
  template <class T>
  Message& put(std::size_t offset, T v)
  {
    std::memcpy(bytes + offset, &v, sizeof v);
    return *this;
  }
  Message& rect(std::size_t offset, std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
  {
    return put(offset, top).put(offset + 4, left).put(offset + 8, bottom).put(offset + 12, right);
  }
  Message& size(std::int32_t width, std::int32_t height, std::int32_t wholeWidth, std::int32_t wholeHeight)
  {
    return put(48, width).put(52, height).put(180, wholeWidth).put(184, wholeHeight);
  }
  void build() const
  {
    FilterRecordMsg m;
    m.load(bytes, 600);
    initFilterRecord(m);
  }
  unsigned char bytes[600] = {};
};

Message fullMessage()
{
  Message m;
  m.put<std::uint64_t>(8, 0x1122334455667788ULL).put<std::int16_t>(16, -7);
  m.put<std::uint8_t>(26, 0).put<std::uint8_t>(27, 1).put<std::uint8_t>(32, 1); // no advance state offered
  m.put<std::uint64_t>(40, 0xaabbccdd11ULL);
  m.size(640, 480, 700, 500).put<std::int16_t>(56, 4);
  m.rect(60, 1, 2, 480, 640);
  m.put<std::uint16_t>(76, 100).put<std::uint16_t>(78, 200).put<std::uint16_t>(80, 300);
  m.put<std::uint16_t>(82, 400).put<std::uint16_t>(84, 500).put<std::uint16_t>(86, 600);
  m.rect(88, 10, 11, 12, 13).put<std::int16_t>(104, 1).put<std::int16_t>(106, 3);
  m.rect(108, 20, 21, 22, 23).put<std::int16_t>(124, 0).put<std::int16_t>(126, 2);
  m.put<std::uint8_t>(128, 1).put<std::uint8_t>(129, 1).put<std::uint8_t>(130, 1);
  m.rect(132, 30, 31, 32, 33);
  m.put<std::uint32_t>(148, 0x04030201).put<std::uint32_t>(152, 0x08070605).put<std::uint32_t>(156, 0x6873696d);
  m.put<std::int16_t>(160, 11).put<std::int32_t>(164, 72 << 16).put<std::int32_t>(168, 96 << 16);
  m.put<std::int32_t>(172, -15).put<std::int32_t>(176, -25);
  for (int i = 0; i < 10; ++i)
    m.put<std::int32_t>(188 + 4 * i, 1000 + i);
  m.put<std::int16_t>(230, 1).put<std::int16_t>(232, 2).put<std::int16_t>(234, 3).put<std::uint8_t>(237, 1);
  m.put<std::int16_t>(240, 4).put<std::int16_t>(242, 5).put<std::int16_t>(244, 6);
  m.put<std::int32_t>(248, 0x8000).put<std::int32_t>(252, 0x4000);
  for (int i = 0; i < 19; ++i)
    m.put<std::int16_t>(256 + 2 * i, std::int16_t(40 + i));
  m.put<std::int16_t>(296, 7).put<std::int16_t>(298, 8).put<std::int16_t>(300, 9);
  m.put<std::uint64_t>(304, 0x1234000000ULL);
  m.put<std::uint64_t>(568, 0x5678).put<std::int32_t>(576, 16).put<std::uint64_t>(584, 0x9abc);
  m.put<std::int32_t>(592, 3144).put<std::uint8_t>(596, 1);
  return m;
}

std::vector<unsigned char> returnBytes()
{
  ReturnMsg reply;
  glueFilterRecordChanges(reply);
  return std::vector<unsigned char>(reply.bytes() + 24, reply.bytes() + 392);
}

// Offsets 24 to 391 of a Return, hand-built.
struct Tail
{
  Tail() : b(368, 0) {}
  template <class T>
  Tail& put(std::size_t offset, T v)
  {
    std::memcpy(b.data() + offset - 24, &v, sizeof v);
    return *this;
  }
  Tail& rect(std::size_t offset, std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
  {
    return put(offset, top).put(offset + 4, left).put(offset + 8, bottom).put(offset + 12, right);
  }
  std::vector<unsigned char> b;
};

} // namespace

TEST(FilterRecord, EveryFieldComesFromItsPlaceInTheMessage)
{
  fullMessage().build();
  ASSERT_NE(filterRecord, nullptr);
  const FilterRecord& r = *filterRecord;
  EXPECT_EQ(std::uint64_t(filterData()), 0x1122334455667788ULL);
  EXPECT_EQ(filterResult(), -7);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r.parameters), 0xaabbccdd11ULL);
  EXPECT_EQ(r.imageSize.h, 640);
  EXPECT_EQ(r.imageSize.v, 480);
  EXPECT_EQ(r.planes, 4);
  EXPECT_EQ(r.filterRect.top, 1);
  EXPECT_EQ(r.filterRect.left, 2);
  EXPECT_EQ(r.filterRect.bottom, 480);
  EXPECT_EQ(r.filterRect.right, 640);
  EXPECT_EQ(r.background.red, 100);
  EXPECT_EQ(r.background.blue, 300);
  EXPECT_EQ(r.foreground.green, 500);
  EXPECT_EQ(r.inRect.top, 10);
  EXPECT_EQ(r.inRect.right, 13);
  EXPECT_EQ(r.inLoPlane, 1);
  EXPECT_EQ(r.inHiPlane, 3);
  EXPECT_EQ(r.outRect.left, 21);
  EXPECT_EQ(r.outHiPlane, 2);
  EXPECT_EQ(r.isFloating + r.haveMask + r.autoMask, 3);
  EXPECT_EQ(r.maskRect.bottom, 32);
  EXPECT_EQ(r.backColor[0], 1);
  EXPECT_EQ(r.foreColor[3], 8);
  EXPECT_EQ(r.hostSig, 0x6873696du);
  EXPECT_EQ(r.imageMode, 11);
  EXPECT_EQ(r.imageHRes, 72 << 16);
  EXPECT_EQ(r.imageVRes, 96 << 16);
  EXPECT_EQ(r.floatCoord.h, -15);
  EXPECT_EQ(r.floatCoord.v, -25);
  EXPECT_EQ(r.wholeSize.h, 700);
  EXPECT_EQ(r.wholeSize.v, 500);
  EXPECT_EQ(r.monitor.gamma, 1000);
  EXPECT_EQ(r.monitor.ambient, 1009);
  EXPECT_EQ(r.wantLayout, 1);
  EXPECT_EQ(r.filterCase, 2);
  EXPECT_EQ(r.dummyPlaneValue, 3);
  EXPECT_EQ(r.wantsAbsolute, 1);
  EXPECT_EQ(r.inputPadding, 4);
  EXPECT_EQ(r.maskPadding, 6);
  EXPECT_EQ(r.inputRate, 0x8000);
  EXPECT_EQ(r.maskRate, 0x4000);
  EXPECT_EQ(r.inLayerPlanes, 40);
  EXPECT_EQ(r.outTransparencyMask, 46);
  EXPECT_EQ(r.absNonLayerPlanes, 54);
  EXPECT_EQ(r.outPostDummyPlanes, 58);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r.plugInRef), 0x5678u);
  EXPECT_EQ(r.depth, 16);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r.iCCprofileData), 0x9abcu);
  EXPECT_EQ(r.iCCprofileSize, 3144);
  EXPECT_EQ(r.canUseICCProfiles, 1);
  EXPECT_EQ(r.bigDocumentData, nullptr);

  // Callbacks: advance state whatever the offer, colour services as offered.
  EXPECT_EQ(r.abortProc, &glueTestAbort);
  EXPECT_EQ(r.progressProc, &glueProgress);
  EXPECT_EQ(r.advanceState, &glueAdvanceState);
  EXPECT_EQ(r.colorServices, &glueColorServices);
  EXPECT_EQ(r.hostProc, &glueHostProc);
  ASSERT_NE(r.platformData, nullptr);
  EXPECT_EQ(r.platformData->reserved, 0);
  // Left for the filter and the rectangle sync.
  EXPECT_EQ(r.maxSpace, 0);
  EXPECT_EQ(r.inData, nullptr);
  EXPECT_EQ(r.errorString, nullptr);
  EXPECT_EQ(r.documentInfo, nullptr);

  ASSERT_EQ(r.descriptorParameters, &descriptorParameters());
  EXPECT_EQ(r.descriptorParameters->descriptorID, 7);
  EXPECT_EQ(r.descriptorParameters->playInfo, 8);
  EXPECT_EQ(r.descriptorParameters->recordInfo, 9);
  EXPECT_EQ(r.descriptorParameters->descriptor, tokenHandle(SPD_ReadedList));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(keptHostDescriptor()), 0x1234000000ULL);
}

TEST(FilterRecord, IsRebuiltFromZeroForEverySelector)
{
  fullMessage().build();
  filterRecord->maxSpace = 123;
  static PIStr255 text = {2, 'h', 'i'};
  filterRecord->errorString = &text;
  Message plain;
  plain.build();
  EXPECT_EQ(filterRecord->maxSpace, 0);
  EXPECT_EQ(filterRecord->errorString, nullptr);
  EXPECT_EQ(filterRecord->colorServices, nullptr) << "not offered";
  EXPECT_EQ(filterRecord->advanceState, &glueAdvanceState);
  EXPECT_EQ(filterRecord->descriptorParameters, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(keptHostDescriptor()), 0x1234000000ULL)
      << "the host's handle stays when the host offers no descriptor parameters";
}

TEST(FilterRecord, OfferedDescriptorParametersWithoutAHandleForgetTheKeptOne)
{
  fullMessage().build();
  Message m;
  m.put<std::uint8_t>(32, 1);
  m.build();
  ASSERT_NE(filterRecord->descriptorParameters, nullptr);
  EXPECT_EQ(filterRecord->descriptorParameters->descriptor, nullptr);
  EXPECT_EQ(keptHostDescriptor(), nullptr);
}

namespace {

struct SizeRow
{
  const char* name;
  friend void PrintTo(const SizeRow& r, std::ostream* os) { *os << r.name; }
  std::int32_t width, height, wholeWidth, wholeHeight;
  bool big;
};

class BigDocumentRule : public testing::TestWithParam<SizeRow>
{
};

const SizeRow kSizeRows[] = {
    {"Exactly30000", 30000, 30000, 30000, 30000, false},
    {"WiderByOne", 30001, 30000, 30000, 30000, true},
    {"TallerByOne", 30000, 30001, 30000, 30000, true},
    {"WholeWiderByOne", 30000, 30000, 30001, 30000, true},
    {"WholeTallerByOne", 30000, 30000, 30000, 30001, true},
    {"NegativeExtents", -40000, 10, -40000, 10, false},
};

} // namespace

TEST_P(BigDocumentRule, DecidesWhereTheCoordinatesGo)
{
  const SizeRow& row = GetParam();
  Message m;
  m.size(row.width, row.height, row.wholeWidth, row.wholeHeight);
  m.rect(60, 0, 0, row.height, row.width);
  m.rect(88, 64, 29952, 128, 30001);
  m.rect(108, 1, 2, 3, 4);
  m.rect(132, 5, 6, 7, 8);
  m.put<std::int32_t>(172, 33).put<std::int32_t>(176, 44);
  bigDocument().maskRect32 = PIRect32{9, 9, 9, 9};
  bigDocument().PluginUsing32BitCoordinates = 1;
  m.build();
  const FilterRecord& r = *filterRecord;
  EXPECT_EQ(r.maskRect.right, 8) << "the mask rectangle is always in 16 bits";
  if (!row.big) {
    EXPECT_EQ(r.bigDocumentData, nullptr);
    EXPECT_EQ(r.imageSize.h, std::int16_t(row.width));
    EXPECT_EQ(r.imageSize.v, std::int16_t(row.height));
    EXPECT_EQ(r.inRect.right, std::int16_t(30001));
    EXPECT_EQ(r.floatCoord.h, 33);
    EXPECT_EQ(r.wholeSize.h, std::int16_t(row.wholeWidth));
    return;
  }
  ASSERT_EQ(r.bigDocumentData, &bigDocument());
  for (const PIRect* z : {&r.filterRect, &r.inRect, &r.outRect})
    EXPECT_EQ(z->top | z->left | z->bottom | z->right, 0);
  EXPECT_EQ(r.imageSize.h | r.imageSize.v | r.floatCoord.h | r.floatCoord.v | r.wholeSize.h | r.wholeSize.v, 0);
  const BigDocumentStruct& b = *r.bigDocumentData;
  EXPECT_EQ(b.imageSize32.h, row.width);
  EXPECT_EQ(b.imageSize32.v, row.height);
  EXPECT_EQ(b.filterRect32.right, row.width);
  EXPECT_EQ(b.inRect32.left, 29952);
  EXPECT_EQ(b.inRect32.right, 30001);
  EXPECT_EQ(b.outRect32.bottom, 3);
  EXPECT_EQ(b.floatCoord32.h, 33);
  EXPECT_EQ(b.floatCoord32.v, 44);
  EXPECT_EQ(b.wholeSize32.h, row.wholeWidth);
  EXPECT_EQ(b.wholeSize32.v, row.wholeHeight);
  EXPECT_EQ(b.maskRect32.top, 9) << "never filled from the message";
  EXPECT_EQ(b.PluginUsing32BitCoordinates, 1) << "the filter's to set";
}

INSTANTIATE_TEST_SUITE_P(Cases, BigDocumentRule, testing::ValuesIn(kSizeRows),
                         [](const testing::TestParamInfo<SizeRow>& i) { return std::string(i.param.name); });

TEST(FilterRecordChanges, NormalDocumentSignExtendsAndBigDocumentUses32Bits)
{
  Message m;
  m.size(100, 100, 100, 100);
  m.rect(88, -1, -32768, 32767, 5).put<std::int16_t>(104, 2).put<std::int16_t>(106, 4);
  m.build();
  EXPECT_EQ(returnBytes(), Tail().rect(32, -1, -32768, 32767, 5).put<std::int16_t>(48, 2).put<std::int16_t>(50, 4).b);

  Message big;
  big.size(40000, 100, 40000, 100);
  big.rect(88, 0, 39936, 64, 40000).rect(108, 1, 2, 3, 70000).rect(132, 5, 6, 7, 8);
  bigDocument().maskRect32 = PIRect32{};
  big.build();
  filterRecord->maskRect = PIRect{1, 1, 1, 1}; // not what a big document returns
  bigDocument().maskRect32 = PIRect32{0, 0, 64, 50000};
  EXPECT_EQ(returnBytes(), Tail().rect(32, 0, 39936, 64, 40000).rect(52, 1, 2, 3, 70000).rect(76, 0, 0, 64, 50000).b);
}

namespace {

struct TextRow
{
  const char* name;
  friend void PrintTo(const TextRow& r, std::ostream* os) { *os << r.name; }
  int length; // -1: no error string
};

class ErrorStringInReturn : public testing::TestWithParam<TextRow>
{
};

} // namespace

TEST_P(ErrorStringInReturn, CopiesLengthCharactersAndATerminator)
{
  const int length = GetParam().length;
  Message().build();
  static PIStr255 text;
  std::memset(text, 0xEE, sizeof text); // what lies behind the string must not travel
  if (length >= 0) {
    text[0] = static_cast<unsigned char>(length);
    for (int i = 1; i <= length; ++i)
      text[i] = static_cast<unsigned char>('a' + i % 26);
    filterRecord->errorString = &text;
  }
  const std::vector<unsigned char> got = returnBytes();
  std::vector<unsigned char> want(256, 0);
  if (length >= 0)
    std::memcpy(want.data(), text, std::size_t(length) + 1);
  EXPECT_EQ(std::vector<unsigned char>(got.begin() + (136 - 24), got.end()), want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorStringInReturn,
                         testing::Values(TextRow{"Null", -1}, TextRow{"Empty", 0}, TextRow{"Short", 5},
                                         TextRow{"OneBelowFull", 254}, TextRow{"Full", 255}),
                         [](const testing::TestParamInfo<TextRow>& i) { return std::string(i.param.name); });

TEST(FilterRecordChanges, DescriptorFieldsOnlyWithDescriptorParameters)
{
  Message m;
  m.put<std::uint8_t>(32, 1).put<std::int16_t>(296, 1).put<std::int16_t>(298, 2).put<std::int16_t>(300, 3);
  m.put<std::uint64_t>(304, 0x77);
  m.build();
  filterRecord->descriptorParameters->playInfo = -4;
  EXPECT_EQ(returnBytes(), Tail()
                               .put<std::int16_t>(120, 1)
                               .put<std::int16_t>(122, -4)
                               .put<std::int16_t>(124, 3)
                               .put<std::uint64_t>(128, 0x77)
                               .b);
  filterRecord->descriptorParameters = nullptr;
  EXPECT_EQ(returnBytes(), Tail().b);
}

TEST(ColorServices, RefusedRequestsSendNothing)
{
  // No transport exists in this process: a request that went out would end it.
  EXPECT_EQ(glueColorServices(nullptr), -50);
  ColorServicesInfo info{};
  info.infoSize = sizeof info;
  for (std::int16_t selector : {std::int16_t(4), std::int16_t(-1), std::int16_t(100)}) {
    info.selector = selector;
    EXPECT_EQ(glueColorServices(&info), -50) << selector;
  }
  info.selector = ColorServicesSamplePoint; // without its point
  EXPECT_EQ(glueColorServices(&info), -50);
}

}  // namespace file_FilterRecordTest
