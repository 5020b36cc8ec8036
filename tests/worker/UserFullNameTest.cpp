#include "worker/UserFullName.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace file_UserFullNameTest {

TEST(UserFullName, MatchesTheUserDatabase)
{
  // The entry as the system's own tool prints it: name:pw:uid:gid:gecos:...
  QProcess getent;
  getent.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("getent passwd \"$(id -u)\"")});
  if (!getent.waitForFinished(10000) || getent.exitCode() != 0)
    GTEST_SKIP() << "getent is not available";
  const QString entry = QString::fromUtf8(getent.readAllStandardOutput()).trimmed();
  const QStringList fields = entry.split(QLatin1Char(':'));
  ASSERT_GE(fields.size(), 5);
  const QString expected = fields[4].section(QLatin1Char(','), 0, 0);
  EXPECT_EQ(Orbel::userFullName(), expected);
}

}  // namespace file_UserFullNameTest
