// The suites' tables and the procedures answered in this process: the
// buffer suite, the basic suite's blocks and names, and the procedures the
// emulation does not provide. Forwarded calls are tested against the host
// simulator in SuitesSessionTest.

#include "RPC/GlueHandles.h"
#include "RPC/GlueSuites.h"
#include "RPC/NotImplemented.h"
#include "RPC/RpcLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

namespace file_GlueSuitesTest {

using namespace Orbel::Glue;

TEST(GlueSuites, RecordSuitesBeginWithVersionAndCount)
{
  struct Row
  {
    const char* name;
    const void* table;
    std::int16_t version, count;
  };
  const Row rows[] = {
      {"buffer", glueBufferProcs(), 2, 5},   {"resource", glueResourceProcs(), 3, 4},
      {"handle", glueHandleProcs(), 1, 8},   {"image services", glueImageServicesProcs(), 1, 6},
      {"property", gluePropertyProcs(), 1, 2}, {"channel ports", glueChannelPortProcs(), 1, 3},
  };
  for (const Row& r : rows) {
    std::int16_t header[2];
    std::memcpy(header, r.table, sizeof header);
    EXPECT_EQ(header[0], r.version) << r.name;
    EXPECT_EQ(header[1], r.count) << r.name;
  }
  // The buffer suite holds eight procedures although it says five.
  EXPECT_NE(glueBufferProcs()->allocateProc64, nullptr);
  EXPECT_NE(glueBufferProcs()->spaceProc64, nullptr);
  EXPECT_EQ(gluePropertyProcs()->getPropertyProc, &glueGetProperty);
  EXPECT_EQ(glueHandleProcs()->disposeRegularHandleProc, &glueDisposeRegularPIHandle);

  const PSUIHooksSuite1* ui = glueUIHooksSuite();
  for (void* slot : ui->otherProcs)
    EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(ui->GetPluginName, &glueGetPluginName);
  const ASZStringSuite1* z = glueZStringSuite();
  for (void* slot : z->otherProcs)
    EXPECT_EQ(slot, nullptr);
  for (void* slot : z->moreProcs)
    EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(z->Release, &glueRelease);
}

TEST(GlueSuites, BufferSuiteAnswersFromTheHeap)
{
  BufferProcs* b = glueBufferProcs();
  PIBufferID id = nullptr;
  ASSERT_EQ(b->allocateProc(1000, &id), 0);
  ASSERT_NE(id, nullptr);
  char* p = b->lockProc(id, 1);
  EXPECT_EQ(p, id) << "the buffer's id is its address";
  std::memset(p, 7, 1000);
  b->unlockProc(id);
  b->freeProc(id);

  PIBufferID big = nullptr;
  ASSERT_EQ(b->allocateProc64(std::int64_t(3) << 20, &big), 0);
  b->freeProc(big);
  PIBufferID none = reinterpret_cast<PIBufferID>(1);
  EXPECT_EQ(b->allocateProc(-1, &none), memFullErr);
  EXPECT_EQ(b->allocateProc64(-5, &none), memFullErr);
  EXPECT_EQ(none, reinterpret_cast<PIBufferID>(1)) << "a failed allocation leaves the id alone";
  // Nowhere to put the id: refused, nothing allocated or written.
  EXPECT_EQ(b->allocateProc(16, nullptr), memFullErr);
  EXPECT_EQ(b->allocateProc64(16, nullptr), memFullErr);
  EXPECT_EQ(b->spaceProc(), 268435456);
  EXPECT_EQ(b->spaceProc64(), 268435456);
}

// The descriptor text served under its token: a size beyond what a data
// stream carries is the memory manager's refusal, the text stays as it was.
TEST(GlueSuites, TextHandleRefusesSizesNoStreamCarries)
{
  HandleProcs* hp = glueHandleProcs();
  const auto text = reinterpret_cast<PIHandle>(static_cast<std::uintptr_t>(SPD_TextHandle));
  cur_text = std::make_unique<std::string>("glow");
  for (const std::int32_t size : {std::int32_t(1 << 30) + 1, std::numeric_limits<std::int32_t>::max(), -1}) {
    EXPECT_EQ(hp->setSizeProc(text, size), memFullErr) << size;
    EXPECT_EQ(*cur_text, "glow") << size;
  }
  EXPECT_EQ(hp->setSizeProc(text, 6), 0);
  EXPECT_EQ(*cur_text, std::string("glow\0\0", 6));
  cur_text.reset();
}

TEST(GlueSuites, BasicSuiteBlocksAndNames)
{
  SPBasicSuite* sp = glueSPBasicSuite();
  void* block = nullptr;
  ASSERT_EQ(sp->AllocateBlock(8, &block), 0);
  std::memcpy(block, "halvane", 8);
  ASSERT_EQ(sp->ReallocateBlock(block, 4096, &block), 0);
  EXPECT_STREQ(static_cast<char*>(block), "halvane");
  EXPECT_EQ(sp->FreeBlock(block), 0);
  EXPECT_EQ(sp->AllocateBlock(8, nullptr), kSPOutOfMemoryError);

  EXPECT_TRUE(sp->IsEqual("AS ZString Suite", "AS ZString Suite"));
  EXPECT_FALSE(sp->IsEqual("AS ZString Suite", "AS ZString Suit"));
  EXPECT_FALSE(sp->IsEqual("abc", "abC"));

  // Names and versions outside the table are refused here, without a word
  // to the master (there is none in this process) and without touching the
  // out argument.
  const void* suite = &block;
  const std::pair<const char*, std::int32_t> unknown[] = {
      {"Photoshop Handle Suite for Plug-ins", 1}, {"Photoshop Handle Suite for Plug-ins", 3},
      {"photoshop handle suite for plug-ins", 2}, {"AS ZString Suite", 2},
      {"Photoshop UIHooks Suite for Plug-ins", 2}, {"No Such Suite", 1},
  };
  for (const auto& u : unknown) {
    EXPECT_EQ(sp->AcquireSuite(u.first, u.second, &suite), kSPSuiteNotFoundError) << u.first << " " << u.second;
    EXPECT_EQ(suite, &block) << u.first;
  }
  EXPECT_EQ(sp->AcquireSuite(nullptr, 2, &suite), kSPSuiteNotFoundError);
}

TEST(GlueSuites, UnprovidedProceduresReportThemselvesAndThrowTheirName)
{
  HalvaneTest::ScratchDir dir;
  const std::string log = dir.file("rpc.log").toStdString();
  rpcLogPaths(log.c_str(), dir.file("app.log").toUtf8().constData());

  const std::pair<const char*, std::function<void()>> rows[] = {
      {"glueReserveSpaceProc", [] { glueBufferProcs()->reserveProc(10); }},
      {"glueSPUndefined", [] { glueSPBasicSuite()->Undefined(); }},
      {"glueInterpolate1D", [] { glueImageServicesProcs()->interpolate1DProc(nullptr, nullptr, nullptr, nullptr, 0); }},
      {"glueInterpolate2DMulti32",
       [] { glueImageServicesProcs()->interpolate2DMulti32Proc(nullptr, nullptr, nullptr, nullptr, 0); }},
      {"glueReadPixels", [] { glueChannelPortProcs()->readPixelsProc(nullptr, nullptr, nullptr, nullptr, nullptr); }},
      {"glueWriteBasePixels", [] { glueChannelPortProcs()->writeBasePixelsProc(nullptr, nullptr, nullptr); }},
      {"glueReadPortForWritePort", [] { glueChannelPortProcs()->readPortForWritePortProc(nullptr, nullptr); }},
  };
  for (const auto& row : rows) {
    try {
      row.second();
      ADD_FAILURE() << row.first << " returned";
    } catch (const Orbel::RPC::not_implemented& e) {
      EXPECT_STREQ(e.what(), row.first);
      const std::logic_error& base = e; // a logic error, as the standard ones
      EXPECT_STREQ(base.what(), row.first);
    }
    EXPECT_TRUE(HalvaneTest::readFile(dir.file("rpc.log")).contains(QByteArray("Not implemented: ") + row.first))
        << row.first;
  }
}

}  // namespace file_GlueSuitesTest
