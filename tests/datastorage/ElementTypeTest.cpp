#include "datastorage/ChannelSet.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/ElementType.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

namespace file_ElementTypeTest {

namespace {

using namespace Orbel::DataStorage;

TEST(ElementType, SizesFollowTheCode)
{
  EXPECT_EQ(elementSize(-1), 1);
  EXPECT_EQ(elementSize(-2), 2);
  EXPECT_EQ(elementSize(-3), 4);
  EXPECT_EQ(elementSize(-4), 8);
  EXPECT_EQ(elementSize(3), 3);
  EXPECT_EQ(elementSize(255), 255);
  EXPECT_EQ(elementSize(0), 0);
  EXPECT_TRUE(isStorableElementType(-4));
  EXPECT_TRUE(isStorableElementType(255));
  EXPECT_FALSE(isStorableElementType(0));
  EXPECT_FALSE(isStorableElementType(256));
  EXPECT_FALSE(isStorableElementType(-9));  // 256 bytes
  EXPECT_FALSE(isStorableElementType(-32)); // would be 1 << 31
}

TEST(ChannelId, NamesOfEveryId)
{
  const char* expected[] = {"(None)",      "Gray",        "Red",         "Green",       "Blue",
                            "Cyan",        "Magenta",     "Yellow",      "Black",       "L",
                            "A",           "B",           "Indexed",     "Alpha",       "Mask",
                            "Selection",   "Extra",       "(UserType0)", "(UserType1)", "(UserType2)",
                            "(UserType3)", "(UserType4)", "(UserType5)", "(UserType6)", "(UserType7)"};
  for (int id = 0; id <= 24; ++id)
    EXPECT_EQ(channelName(id), QString::fromLatin1(expected[id])) << id;
  EXPECT_EQ(channelName(25), "(wrong channel id)");
  EXPECT_EQ(channelName(30), "(wrong channel id)");
  EXPECT_EQ(channelName(31), "(wrong channel id)");
}

TEST(ChannelSet, WalksIdsInAscendingOrder)
{
  const ChannelSet set = ChannelSets::RGBA;
  std::vector<int> ids;
  for (ChannelId id = set.first(); id >= 0; id = set.next(id))
    ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 13}));
  EXPECT_EQ(ChannelSet(0x80000000u).first(), 31);
  EXPECT_EQ(ChannelSet(0x80000000u).next(31), -1);
  EXPECT_EQ(ChannelSet().first(), -1);
  EXPECT_TRUE(ChannelSets::ColorAndExtra.contains(16));
  EXPECT_FALSE(ChannelSets::ColorAndExtra.contains(0));
  EXPECT_EQ(ChannelSets::ColorChannels | ChannelSets::ExtraChannels, ChannelSets::ColorAndExtra);
  EXPECT_EQ(ChannelSets::All & ~ChannelSets::ColorChannels, ChannelSets::AllButColor);
}

struct SetTextCase
{
  const char* name;
  std::uint32_t bits;
  const char* text;
};

void PrintTo(const SetTextCase& c, std::ostream* os)
{
  *os << c.name;
}

class ChannelSetText : public ::testing::TestWithParam<SetTextCase>
{
};

TEST_P(ChannelSetText, WritesNamesWithBarSeparators)
{
  EXPECT_EQ(channelSetText(GetParam().bits), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
  Cases, ChannelSetText,
  ::testing::Values(SetTextCase{"Empty", 0, ""}, SetTextCase{"RedAlone", 0x4, "Red"},
                    SetTextCase{"NoneAlone", 0x1, "(None)"},
                    SetTextCase{"RgbAlpha", 0x201c, "Red|Green|Blue|Alpha"},
                    SetTextCase{"ExtraChannels", 0x1e000, "Alpha|Mask|Selection|Extra"},
                    SetTextCase{"GrayAndBit31", 0x80000002u, "Gray|(wrong channel id)"}),
  [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelSet, WritesItsTextUnderSet)
{
  Orbel::SettingsMap store;
  Orbel::SettingsGroupRW group(&store, QStringLiteral("BlendChannels"));
  writeChannelSet(ChannelSets::RGBA, group);
  EXPECT_EQ(store.value(QStringLiteral("BlendChannels/Set")).toString(), "Red|Green|Blue|Alpha");
  writeChannelSet(ChannelSet(), group);
  EXPECT_TRUE(store.contains(QStringLiteral("BlendChannels/Set")));
  EXPECT_EQ(store.value(QStringLiteral("BlendChannels/Set")).toString(), "");
  EXPECT_EQ(store.allKeys(), QStringList({"BlendChannels/Set"}));
}

TEST(DataStorageLog, CategoryName)
{
  EXPECT_STREQ(dsLogCategory().categoryName(), "lib.ds");
  EXPECT_EQ(&dsLogCategory(), &dsLogCategory());
}

} // namespace

}  // namespace file_ElementTypeTest
