// The host calls of the image bridge against a record with fake suites.
#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "RPC/PISuites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace file_GlueImageHostCallsTest {

using namespace Orbel::Glue;

namespace {

FilterRecord record;
std::string titleText;
char* titleData = nullptr;
std::vector<std::string> calls;
std::uint32_t askedSignature = 0, askedKey = 0;

std::int16_t fakeGetProperty(PIType signature, PIType key, std::int32_t index, std::intptr_t* simple, PIHandle* complex)
{
  calls.push_back("get");
  askedSignature = std::uint32_t(signature);
  askedKey = std::uint32_t(key);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(simple, nullptr);
  *complex = &titleData;
  return 0;
}
void fakeDispose(PIHandle) { calls.push_back("dispose"); }
std::int32_t fakeSize(PIHandle) { calls.push_back("size"); return std::int32_t(titleText.size()); }
char* fakeLock(PIHandle h, PIBoolean moveHigh)
{
  calls.push_back(moveHigh ? "lock high" : "lock");
  return *h;
}
void fakeUnlock(PIHandle) { calls.push_back("unlock"); }

struct RecordReset
{
  ~RecordReset() { filterRecord = nullptr; }
};

} // namespace

TEST(GlueImageHostCalls, DocumentTitleThroughTheProperty)
{
  RecordReset reset;
  HandleProcs handles{};
  handles.disposeProc = &fakeDispose;
  handles.getSizeProc = &fakeSize;
  handles.lockProc = &fakeLock;
  handles.unlockProc = &fakeUnlock;
  PropertyProcs properties{};
  properties.getPropertyProc = &fakeGetProperty;
  record = FilterRecord{};
  filterRecord = &record;
  EXPECT_TRUE(hostDocumentTitle().isEmpty()); // no property procs

  record.handleProcs = &handles;
  record.propertyProcs = &properties;
  titleText = "Fl\xC3\xBC" "ss.png";
  titleData = titleText.data();
  calls.clear();
  EXPECT_EQ(hostDocumentTitle(), QString::fromUtf8("Fl\xC3\xBC" "ss.png"));
  EXPECT_EQ(askedSignature, 0x3842494du);
  EXPECT_EQ(askedKey, 0x7469746cu);
  EXPECT_EQ(calls, (std::vector<std::string>{"get", "size", "lock", "unlock", "dispose"}));

  titleText.clear();
  calls.clear();
  EXPECT_TRUE(hostDocumentTitle().isEmpty());
  EXPECT_EQ(calls, (std::vector<std::string>{"get", "size", "dispose"})); // still given back
}

TEST(GlueImageHostCalls, PixelFormatOfTheMode)
{
  RecordReset reset;
  record = FilterRecord{};
  filterRecord = &record;
  struct Case { int mode; bool alpha, transparency; std::uint32_t set; int type; };
  const Case cases[] = {
    {3, false, false, 0x1C, -1}, {3, true, false, 0x201C, -1}, {13, false, true, 0x21E0, -2},
    {12, false, false, 0xE00, -2}, {17, true, false, 0x2002, -3},
  };
  for (const Case& c : cases) {
    record.imageMode = std::int16_t(c.mode);
    record.inTransparencyMask = c.transparency;
    const Orbel::DataStorage::PixelFormat want(Orbel::DataStorage::ChannelSet(c.set), c.type);
    EXPECT_TRUE(hostPixelFormat(c.alpha) == want) << c.mode;
  }
  for (int mode : {0, 2, 8}) {
    record.imageMode = std::int16_t(mode);
    EXPECT_TRUE(hostPixelFormat(true).isEmpty()) << mode;
  }
}

}  // namespace file_GlueImageHostCallsTest
