// The host image's colour profile through the real worker: the simulator's
// document embeds a profile in a handle of the record, the suites probe
// asks for hostColorProfile and reports which profile it got.

#include "RPC/WorkerSession.h"
#include "RPC/suitesprobe/SuitesProbeProtocol.h"
#include "cmm/IccBuilder.h"
#include "host/FilterHost.h"
#include "host/HostHandles.h"
#include "host/HostImage.h"

#include <gtest/gtest.h>

#include <string>

namespace file_ProfileSessionTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;

namespace {

struct ProfileRow
{
  const char* name;
  int mode;
  int colorPlanes;
  const char* space;       // of the embedded profile; null: none embedded
  const char* description; // of the embedded profile
  const char* expected;    // the probe's report
};

void PrintTo(const ProfileRow& row, std::ostream* os)
{
  *os << row.name;
}

class ProfileSession : public testing::TestWithParam<ProfileRow>
{
};

const ProfileRow kRows[] = {
  {"gray of its own", 1, 1, "GRAY", "Dot Gain 20%", "profile=Dot Gain 20% space=GRAY same=1"},
  {"rgb without profile", 3, 3, nullptr, nullptr, "profile=none same=1"},
  // The placeholder gives way to the compiled-in press profile.
  {"cmyk placeholder", 4, 4, "CMYK", "CMYK virtual profile",
   "profile=Halvane CMYK (coated offset model) space=CMYK same=1"},
  {"lab without profile", 12, 3, nullptr, nullptr, "profile=Lab D50 identity space=Lab  same=1"},
};

} // namespace

TEST_P(ProfileSession, TheProbeGetsTheProfileTheModeCallsFor)
{
  const ProfileRow& row = GetParam();
  WorkerSession w(QStringLiteral(HALVANE_SUITES_PROBE_PATH));
  HostHandles handles;
  HostDocument d;
  d.width = 16;
  d.height = 16;
  d.imageMode = std::int16_t(row.mode);
  d.colorPlanes = std::int16_t(row.colorPlanes);
  d.depth = row.mode >= 10 ? 16 : 8;
  if (row.space) {
    const QByteArray icc = CmmTest::makeIccProfile(row.space, QString::fromLatin1(row.description));
    d.embedIccProfile(handles, Bytes(icc.begin(), icc.end()));
  }
  HostImage image(d.width, d.height, d.imageMode, d.colorPlanes);
  auto& s = w.start();
  FilterHost host(s, d);
  image.install(s);
  handles.install(s);
  host.queue(Command::Start);
  host.adjustRecord = [](Command, FilterRecordFields& f) {
    f.data = SuitesProbe::dataWord(SuitesProbe::kColorProfile);
    f.offerHandleProcs = true;
  };
  s.sendInit(0);
  ASSERT_TRUE(s.run());
  ASSERT_EQ(host.runs().size(), 2u); // Start, then Stop
  EXPECT_EQ(host.runs()[0].ret.result, 0);
  EXPECT_EQ(host.runs()[0].ret.errorString, row.expected);
  // The block crossed once each way, however often the profile was asked for.
  EXPECT_EQ(handles.lockTransfers(), row.space ? 1 : 0);
  EXPECT_EQ(handles.unlockTransfers(), row.space ? 1 : 0);
  EXPECT_EQ(w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ProfileSession, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ProfileRow>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c)))
                               c = '_';
                           return name;
                         });

}  // namespace file_ProfileSessionTest
