// The host image's colour profile against a record with a fake handle
// suite: the embedded profile kept or replaced by the built-in one of the
// image mode, a block that does not parse dropped, and the cache.
#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "RPC/PISuites.h"

#include "cmm/IccBuilder.h"
#include "cmm/ColorSpace.h"
#include "cmm/cManagerCMM_Profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace file_GlueImageProfileTest {

using namespace Orbel::Glue;
using Orbel::CMM::cProfile;

namespace {

FilterRecord record;
QByteArray block;
char* blockData = nullptr;
std::vector<std::string> calls;

void fakeDispose(PIHandle) { calls.push_back("dispose"); }
std::int32_t fakeSize(PIHandle) { calls.push_back("size"); return std::int32_t(block.size()); }
char* fakeLock(PIHandle h, PIBoolean moveHigh)
{
  calls.push_back(moveHigh ? "lock high" : "lock");
  return *h;
}
void fakeUnlock(PIHandle) { calls.push_back("unlock"); }

HandleProcs handles{};

struct RecordReset
{
  ~RecordReset() { filterRecord = nullptr; }
};

// A record of the image mode whose handle holds `bytes` (none when empty).
void setRecord(int mode, const QByteArray& bytes)
{
  handles = HandleProcs{};
  handles.disposeProc = &fakeDispose;
  handles.getSizeProc = &fakeSize;
  handles.lockProc = &fakeLock;
  handles.unlockProc = &fakeUnlock;
  record = FilterRecord{};
  record.imageMode = std::int16_t(mode);
  record.handleProcs = &handles;
  block = bytes;
  blockData = block.data();
  if (!block.isEmpty()) {
    record.iCCprofileData = &blockData;
    record.iCCprofileSize = std::int32_t(block.size());
  }
  filterRecord = &record;
  calls.clear();
}

cProfile::ptr_t builtin(const char* name)
{
  return Orbel::DataStorage::cManagerCMM_Profile::instance()->GetProfile(QString::fromLatin1(name));
}

QString description(const cProfile::ptr_t& p)
{
  if (!p)
    return QStringLiteral("<null>");
  const QString* d = p->TextTag(Orbel::CMM::IccSignature("desc"));
  return d ? *d : QStringLiteral("<no desc>");
}

QByteArray icc(const char* space, const char* text = nullptr)
{
  return CmmTest::makeIccProfile(space, text ? QString::fromLatin1(text) : QString());
}

} // namespace

TEST(GlueImageProfile, EmbeddedProfileKeptOrReplacedByTheModesBuiltin)
{
  RecordReset reset;
  // A profile block that does not parse: a header cut short.
  const QByteArray broken = icc("GRAY", "Broken").left(100);
  const struct
  {
    const char* name;
    int mode;
    QByteArray bytes;
    const char* expected; // a built-in name, "embedded" or "null"
  } rows[] = {
    {"gray placeholder", 1, icc("GRAY", "Gray D50 virtual profile"), "*Gray22"},
    {"gray of its own", 10, icc("GRAY", "Dot Gain 20%"), "embedded"},
    {"gray without description", 1, icc("GRAY"), "embedded"},
    {"gray without profile", 1, {}, "*Gray22"},
    {"gray with an RGB profile", 10, icc("RGB ", "Wide RGB"), "*Gray22"},
    {"gray block that does not parse", 1, broken, "*Gray22"},
    {"rgb without profile", 3, {}, "null"},
    {"rgb block that does not parse", 11, broken, "null"},
    {"rgb sRGB placeholder", 3, icc("RGB ", "sRGB IEC61966-2.1"), "*sRGB"},
    {"rgb of its own", 11, icc("RGB ", "Wide RGB"), "embedded"},
    {"rgb with a gray profile", 3, icc("GRAY", "Dot Gain 20%"), "*sRGB"},
    {"cmyk without profile", 4, {}, "*CMYK"},
    {"cmyk placeholder", 13, icc("CMYK", "CMYK virtual profile"), "*CMYK"},
    {"cmyk of its own", 4, icc("CMYK", "Uncoated press"), "embedded"},
    {"cmyk with a Lab profile", 4, icc("Lab ", "Some Lab"), "*CMYK"},
    {"lab without profile", 9, {}, "*Lab"},
    {"lab placeholder", 12, icc("Lab ", "Lab D50 identity"), "*Lab"},
    {"lab of its own", 9, icc("Lab ", "Lab D65 studio"), "embedded"},
    {"float rgb without profile", 16, {}, "null"},
    {"float rgb keeps any profile", 16, icc("RGB ", "Linear RGB"), "embedded"},
    {"float gray keeps even another space", 17, icc("CMYK", "Uncoated press"), "embedded"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    setRecord(row.mode, row.bytes);
    HostProfileCache cache;
    const cProfile::ptr_t p = hostColorProfile(cache);
    const std::string expected = row.expected;
    if (expected == "null") {
      EXPECT_FALSE(p) << description(p).toStdString();
    } else if (expected == "embedded") {
      ASSERT_TRUE(p);
      // A new object read from the block, none of the built-in ones.
      for (const char* name : {"*Gray22", "*sRGB", "*CMYK", "*Lab"})
        EXPECT_NE(p, builtin(name));
      const cProfile::ptr_t reference(new cProfile);
      ASSERT_TRUE(reference->LoadFromMemory(row.bytes.constData(), row.bytes.size()));
      EXPECT_EQ(p->colorSpace, reference->colorSpace);
      EXPECT_EQ(description(p), description(reference));
    } else {
      EXPECT_EQ(p, builtin(row.expected)) << description(p).toStdString();
    }
    EXPECT_EQ(cache.profile, p) << "the cache holds what was returned";
    // The handle's size is asked, then it is locked without moving it and
    // unlocked, once each.
    const std::vector<std::string> handleCalls =
        row.bytes.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{"size", "lock", "unlock"};
    EXPECT_EQ(calls, handleCalls);
  }
}

// The record claims the whole profile, the host's handle holds only its
// first half, and the page after the handle's bytes is not readable: the
// profile is read within the handle (and does not parse), never past it.
TEST(GlueImageProfile, ReadsNoMoreThanTheHandleHolds)
{
  RecordReset reset;
  const QByteArray whole = icc("GRAY", "Dot Gain 20%");
  const long page = ::sysconf(_SC_PAGESIZE);
  ASSERT_LT(whole.size(), page);
  void* pages = ::mmap(nullptr, std::size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  ASSERT_EQ(::mprotect(static_cast<char*>(pages) + page, std::size_t(page), PROT_NONE), 0);

  setRecord(1, whole.left(whole.size() / 2));
  blockData = static_cast<char*>(pages) + page - block.size();
  std::memcpy(blockData, block.constData(), std::size_t(block.size()));
  record.iCCprofileSize = std::int32_t(whole.size());
  HostProfileCache cache;
  EXPECT_EQ(hostColorProfile(cache), builtin("*Gray22"));
  EXPECT_EQ(calls, (std::vector<std::string>{"size", "lock", "unlock"}));
  ::munmap(pages, std::size_t(2 * page));
}

TEST(GlueImageProfile, TheCacheAnswersEveryLaterCall)
{
  RecordReset reset;
  setRecord(1, icc("GRAY", "Dot Gain 20%"));
  HostProfileCache cache;
  const cProfile::ptr_t first = hostColorProfile(cache);
  ASSERT_TRUE(first);
  EXPECT_EQ(description(first), QStringLiteral("Dot Gain 20%"));

  // Another record (mode and profile): the first decision stands, and the
  // host is not asked again.
  setRecord(3, icc("RGB ", "Wide RGB"));
  EXPECT_EQ(hostColorProfile(cache), first);
  EXPECT_TRUE(calls.empty());

  // No profile found (RGB without one): nothing is kept, so a later call
  // with a profile in the record takes it.
  HostProfileCache empty;
  setRecord(3, {});
  EXPECT_FALSE(hostColorProfile(empty));
  EXPECT_FALSE(empty.profile);
  setRecord(3, icc("RGB ", "Wide RGB"));
  const cProfile::ptr_t later = hostColorProfile(empty);
  ASSERT_TRUE(later);
  EXPECT_EQ(description(later), QStringLiteral("Wide RGB"));
}

TEST(GlueImageProfile, ProcessCacheKeepsTheFirstProfile)
{
  RecordReset reset;
  setRecord(4, icc("CMYK", "Uncoated press"));
  const cProfile::ptr_t first = hostColorProfile();
  ASSERT_TRUE(first);
  EXPECT_EQ(description(first), QStringLiteral("Uncoated press"));
  setRecord(1, {});
  EXPECT_EQ(hostColorProfile(), first);
  EXPECT_GE(first->refCount(), 2) << "the process cache holds it";
}

}  // namespace file_GlueImageProfileTest
