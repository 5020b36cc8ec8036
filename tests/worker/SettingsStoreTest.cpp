// The user's settings store against what QSettings does for a user-scope
// store: the first save of a new account, a save that changes nothing, the
// file changed by someone else meanwhile, the organisation's and the
// system's files, a file the user may not write, and what a killed save
// leaves beside a linked file.
#include "support/TestSupport.h"
#include "worker/LanguageSupport.h"
#include "worker/ProductInfo.h"
#include "worker/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace file_SettingsStoreTest {

using namespace Orbel;
using HalvaneTest::ScratchDir;

namespace {

void writeBytes(const QString& fileName, const QByteArray& text)
{
  QDir().mkpath(QFileInfo(fileName).path());
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(fileName);
  ASSERT_EQ(file.write(text), text.size());
}

struct stat statOf(const QString& fileName)
{
  struct stat info{};
  lstat(QFile::encodeName(fileName).constData(), &info);
  return info;
}

// Same file, same bytes, never written: inode and modification time kept.
void expectUntouched(const QString& fileName, const struct stat& before, const QByteArray& bytes)
{
  const struct stat after = statOf(fileName);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the file was written";
  EXPECT_EQ(HalvaneTest::readFile(fileName), bytes);
}

int modeOf(const QString& path)
{
  return int(statOf(path).st_mode & 07777);
}

QString homeConfig()
{
  return QFile::decodeName(qgetenv("HOME")) + QStringLiteral("/.config");
}

} // namespace

// ---------------------------------------------------------------------------
// A new account: no configuration folder at all.

struct FirstSaveRow
{
  const char* name;
  mode_t umask;
  bool somethingToSave;
};

void PrintTo(const FirstSaveRow& row, std::ostream* os)
{
  *os << row.name;
}

class FirstSave : public ::testing::TestWithParam<FirstSaveRow>
{};

// The first save makes the folders as Qt makes them (0777 less the umask)
// and the file (0666 less the umask); a store with nothing to save makes
// nothing.
TEST_P(FirstSave, MakesTheFolderAndTheFileWithTheUsersUmask)
{
  if (!HalvaneTest::inEmptyHome())
    return HalvaneTest::expectPassesInEmptyHome();
  const FirstSaveRow& row = GetParam();
  ASSERT_TRUE(QDir(QFile::decodeName(qgetenv("HOME"))).isEmpty());
  const mode_t old = umask(row.umask);
  {
    SettingsStore store(makerName(), productName());
    EXPECT_EQ(store.fileName(), homeConfig() + QStringLiteral("/ORBEL/Halvane.conf"));
    EXPECT_TRUE(store.readReport().isEmpty());
    EXPECT_FALSE(store.hasKeys());
    if (row.somethingToSave)
      store.setValue(QStringLiteral("LangNo"), QStringLiteral("de"));
    EXPECT_TRUE(store.save()) << qPrintable(store.failure());
  }
  umask(old);
  const QString file = homeConfig() + QStringLiteral("/ORBEL/Halvane.conf");
  if (!row.somethingToSave) {
    EXPECT_FALSE(QFileInfo::exists(homeConfig())) << "nothing made for nothing saved";
    return;
  }
  EXPECT_EQ(HalvaneTest::readFile(file), "[General]\nLangNo=de\n");
  EXPECT_EQ(modeOf(homeConfig()), int(0777 & ~row.umask));
  EXPECT_EQ(modeOf(homeConfig() + QStringLiteral("/ORBEL")), int(0777 & ~row.umask));
  EXPECT_EQ(modeOf(file), int(0666 & ~row.umask));
  EXPECT_EQ(QDir(homeConfig() + QStringLiteral("/ORBEL")).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Halvane.conf")});
  SettingsStore again(makerName(), productName());
  EXPECT_EQ(again.value(QStringLiteral("LangNo")).toString(), "de");
}

const FirstSaveRow kFirstSaveRows[] = {
    {"UsualUmask", 022, true},
    {"PrivateUmask", 077, true},
    {"NothingToSave", 022, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, FirstSave, ::testing::ValuesIn(kFirstSaveRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Nothing changed, nothing written.

struct UnchangedRow
{
  const char* name;
  std::function<void(SettingsStore&)> edit;
  bool changes;
};

void PrintTo(const UnchangedRow& row, std::ostream* os)
{
  *os << row.name;
}

class UnchangedStore : public ::testing::TestWithParam<UnchangedRow>
{};

// A hand-made file (a byte-order mark, keys out of order, spaces) that the
// store would write otherwise: it stays as it is, inode and time, unless a
// key's value changes.
TEST_P(UnchangedStore, WritesNothing)
{
  const UnchangedRow& row = GetParam();
  ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("Halvane.conf"));
  const QByteArray text = "\xEF\xBB\xBF[General]\nzeta = 1\nLangNo=en\nlist=a, b\n\n[Mine]\nkeep=this\n";
  writeBytes(fileName, text);
  const struct stat before = statOf(fileName);
  {
    SettingsStore store(fileName);
    row.edit(store);
    EXPECT_TRUE(store.save()) << qPrintable(store.failure());
    EXPECT_TRUE(store.save()) << "again";
  }
  if (!row.changes) {
    expectUntouched(fileName, before, text);
    return;
  }
  EXPECT_NE(statOf(fileName).st_ino, before.st_ino);
  EXPECT_NE(HalvaneTest::readFile(fileName), text);
}

const UnchangedRow kUnchangedRows[] = {
    {"NoEdit", [](SettingsStore&) {}, false},
    {"SameTextAgain", [](SettingsStore& s) { s.setValue(QStringLiteral("LangNo"), QStringLiteral("en")); }, false},
    {"SameNumberTyped", [](SettingsStore& s) { s.setValue(QStringLiteral("zeta"), 1); }, false},
    {"SameList", [](SettingsStore& s) { s.setValue(QStringLiteral("list"), QStringList{"a", "b"}); }, false},
    {"AbsentKeyRemoved", [](SettingsStore& s) { s.remove(QStringLiteral("Other")); }, false},
    {"NewKeySetThenRemoved",
     [](SettingsStore& s) {
       s.setValue(QStringLiteral("Other/k"), 1);
       s.remove(QStringLiteral("Other"));
     },
     false},
    {"GroupRemovedThenWrittenAgain",
     [](SettingsStore& s) {
       s.remove(QStringLiteral("Mine"));
       s.setValue(QStringLiteral("Mine/keep"), QStringLiteral("this"));
     },
     false},
    {"ValueChanged", [](SettingsStore& s) { s.setValue(QStringLiteral("LangNo"), QStringLiteral("de")); }, true},
    {"KeyRemoved", [](SettingsStore& s) { s.remove(QStringLiteral("Mine")); }, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, UnchangedStore, ::testing::ValuesIn(kUnchangedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Someone else changed the file during the session.

// A hand edit while the store is open (or another window's save): the save
// applies only what this store added, changed and removed, so the other
// side's keys stay; where both changed one key, this save's value is the
// last word. A key the other side added to a group this store removed
// stays, as QSettings keeps it.
TEST(SettingsStoreMerge, AFileChangedDuringTheSessionKeepsTheOtherSidesKeys)
{
  ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("Halvane.conf"));
  writeBytes(fileName, "[General]\nLangNo=en\nNoInternet=true\nshared=old\n\n[Old]\na=1\nb=2\n");
  SettingsStore store(fileName);
  store.setValue(QStringLiteral("Window/geometry"), QStringLiteral("mine"));
  store.setValue(QStringLiteral("shared"), QStringLiteral("mine"));
  store.remove(QStringLiteral("Old"));
  store.remove(QStringLiteral("NoInternet"));

  writeBytes(fileName, "[General]\nLangNo=de\nNoInternet=true\nshared=theirs\n\n[Mine]\nadded=by-the-user\n\n"
                       "[Old]\na=1\nb=2\nc=theirs\n");
  ASSERT_TRUE(store.save()) << qPrintable(store.failure());
  const QSettings saved(fileName, QSettings::IniFormat);
  EXPECT_EQ(saved.allKeys(), (QStringList{"LangNo", "Mine/added", "Old/c", "Window/geometry", "shared"}));
  EXPECT_EQ(saved.value(QStringLiteral("LangNo")).toString(), "de");
  EXPECT_EQ(saved.value(QStringLiteral("Mine/added")).toString(), "by-the-user");
  EXPECT_EQ(saved.value(QStringLiteral("shared")).toString(), "mine");
  EXPECT_EQ(saved.value(QStringLiteral("Old/c")).toString(), "theirs");
  // The store answers with the other side's keys from now on.
  EXPECT_EQ(store.value(QStringLiteral("LangNo")).toString(), "de");
  EXPECT_EQ(store.value(QStringLiteral("Mine/added")).toString(), "by-the-user");
}

// Nothing of its own to save: a sync takes up what was saved meanwhile.
TEST(SettingsStoreMerge, ASyncWithNothingToSaveReadsTheFileAgain)
{
  ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("Halvane.conf"));
  writeBytes(fileName, "[General]\nLangNo=en\n");
  SettingsStore store(fileName);
  writeBytes(fileName, "[General]\nLangNo=fr\n");
  store.sync();
  EXPECT_EQ(store.value(QStringLiteral("LangNo")).toString(), "fr");
  EXPECT_EQ(HalvaneTest::readFile(fileName), "[General]\nLangNo=fr\n");
}

// ---------------------------------------------------------------------------
// The organisation's and the system's files.

// Each key answers from the first file that has it, in QSettings' order:
// the user's file, the organisation's file beside the user's folder, every
// system folder's application file, then every system folder's
// organisation file. None of them is ever written, and none of their keys
// is copied into the user's file.
TEST(SettingsStoreFallbacks, AnswerInQtsOrderAndAreNeverWritten)
{
  if (!HalvaneTest::inEmptyHome())
    return HalvaneTest::expectPassesInEmptyHome();
  const QString system1 = HalvaneTest::emptyHomeRoot() + QStringLiteral("/system");
  const QString system2 = HalvaneTest::emptyHomeRoot() + QStringLiteral("/system2");
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system1 + QLatin1Char(':') + system2));
  struct File
  {
    QString name;
    QByteArray text;
  };
  const File files[] = {
      {homeConfig() + QStringLiteral("/ORBEL/Halvane.conf"), "a=user\n"},
      {homeConfig() + QStringLiteral("/ORBEL.conf"), "a=userorg\nb=userorg\n"},
      {system1 + QStringLiteral("/ORBEL/Halvane.conf"), "b=app1\nc=app1\n"},
      {system2 + QStringLiteral("/ORBEL/Halvane.conf"), "c=app2\nd=app2\ne=app2\n"},
      {system1 + QStringLiteral("/ORBEL.conf"), "d=org1\ne=org1\nf=org1\nNoInternet=true\n"},
      {system2 + QStringLiteral("/ORBEL.conf"), "f=org2\ng=org2\n"},
      {homeConfig() + QStringLiteral("/ORBEL/Other.conf"), "h=another application\n"},
  };
  for (const File& f : files)
    writeBytes(f.name, f.text);
  struct stat before[7];
  for (int i = 0; i < 7; ++i)
    before[i] = statOf(files[i].name);

  EXPECT_EQ(SettingsStore::fallbackFileNames(makerName(), productName()),
            (QStringList{files[1].name, files[2].name, files[3].name, files[4].name, files[5].name}));
  EXPECT_EQ(SettingsStore::peekValue(makerName(), productName(), QStringLiteral("NoInternet")).toString(), "true");
  {
    SettingsStore store(makerName(), productName());
    const char* const expected[][2] = {{"a", "user"}, {"b", "userorg"}, {"c", "app1"}, {"d", "app2"},
                                       {"e", "app2"}, {"f", "org1"},    {"g", "org2"}};
    for (const auto& pair : expected) {
      EXPECT_TRUE(store.contains(QLatin1String(pair[0]))) << pair[0];
      EXPECT_EQ(store.value(QLatin1String(pair[0])).toString(), QLatin1String(pair[1])) << pair[0];
    }
    EXPECT_FALSE(store.contains(QStringLiteral("h")));
    EXPECT_EQ(store.allKeys(), (QStringList{"NoInternet", "a", "b", "c", "d", "e", "f", "g"}));
    // The user's own value goes to the user's file; removing a key the
    // fallbacks hold shows theirs again.
    store.setValue(QStringLiteral("f"), QStringLiteral("mine"));
    store.remove(QStringLiteral("a"));
    store.remove(QStringLiteral("b"));
    EXPECT_EQ(store.value(QStringLiteral("a")).toString(), "userorg");
    EXPECT_EQ(store.value(QStringLiteral("f")).toString(), "mine");
    EXPECT_TRUE(store.save()) << qPrintable(store.failure());
  }
  EXPECT_EQ(HalvaneTest::readFile(files[0].name), "[General]\nf=mine\n");
  for (int i = 1; i < 7; ++i) {
    SCOPED_TRACE(files[i].name.toStdString());
    expectUntouched(files[i].name, before[i], files[i].text);
  }
}

// The administrator's forced language is the system store's: trimmed and in
// lower case wherever it is read, and never taken from the user's files.
TEST(SettingsStoreFallbacks, TheForcedLanguageIsTheSystemStoresOnly)
{
  if (!HalvaneTest::inEmptyHome())
    return HalvaneTest::expectPassesInEmptyHome();
  const QString system = HalvaneTest::emptyHomeRoot() + QStringLiteral("/system");
  writeBytes(homeConfig() + QStringLiteral("/ORBEL.conf"), "ForceLang=de\n");
  writeBytes(homeConfig() + QStringLiteral("/ORBEL/Halvane.conf"), "ForceLang=it\nLangNo=ru\n");
  EXPECT_EQ(forcedInterfaceLanguage(), "");
  EXPECT_EQ(storedInterfaceLanguage(), "ru");
  writeBytes(system + QStringLiteral("/ORBEL.conf"), "ForceLang=\" FR \"\n");
  EXPECT_EQ(forcedInterfaceLanguage(), "fr");
  EXPECT_EQ(storedInterfaceLanguage(), "fr");
  writeBytes(system + QStringLiteral("/ORBEL/Halvane.conf"), "ForceLang=Es\n");
  EXPECT_EQ(forcedInterfaceLanguage(), "es") << "the application's file before the organisation's";
}

// ---------------------------------------------------------------------------
// A file the user may not write.

struct UnwritableRow
{
  const char* name;
  int mode;
  bool ownedByAnother;
};

void PrintTo(const UnwritableRow& row, std::ostream* os)
{
  *os << row.name;
}

class UnwritableFile : public ::testing::TestWithParam<UnwritableRow>
{};

// Runs `body` as an unprivileged user when this process is root (root may
// write any file): in a child that takes the nobody account. The answer is
// the body's: empty when it held, else what went wrong.
std::string asUser(uid_t uid, gid_t gid, const std::function<std::string()>& body)
{
  if (geteuid() != 0)
    return body();
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    std::string answer = setgid(gid) != 0 || setuid(uid) != 0 ? "could not take the account" : body();
    if (answer.empty())
      answer = "ok";
    (void)!write(pipeFds[1], answer.data(), answer.size());
    _exit(0);
  }
  close(pipeFds[1]);
  std::string answer;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    answer.append(buffer, std::size_t(n));
  close(pipeFds[0]);
  waitpid(pid, nullptr, 0);
  return answer == "ok" ? std::string() : answer.empty() ? "the child said nothing" : answer;
}

// Kept read-only on purpose, or another user's: QSettings refuses to save
// over it, and so does the store; the file stays as it is.
TEST_P(UnwritableFile, IsRefusedAndLeftAsItIs)
{
  const UnwritableRow& row = GetParam();
  const uid_t user = geteuid() == 0 ? 65534 : geteuid();
  const gid_t group = geteuid() == 0 ? 65534 : getegid();
  if (row.ownedByAnother && geteuid() != 0)
    GTEST_SKIP() << "needs root to give the file to another user";
  ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("Halvane.conf"));
  const QByteArray text = "[General]\nLangNo=en\n";
  writeBytes(fileName, text);
  const QByteArray folder = QFile::encodeName(dir.path());
  const QByteArray file = QFile::encodeName(fileName);
  ASSERT_EQ(chown(folder.constData(), user, group), 0) << strerror(errno);
  ASSERT_EQ(chown(file.constData(), row.ownedByAnother ? 0 : user, row.ownedByAnother ? 0 : group), 0);
  ASSERT_EQ(chmod(file.constData(), mode_t(row.mode)), 0);
  const struct stat before = statOf(fileName);

  const std::string failed = asUser(user, group, [&]() -> std::string {
    SettingsStore store(fileName);
    if (store.value(QStringLiteral("LangNo")).toString() != QLatin1String("en"))
      return "the file was not read";
    if (store.isWritable())
      return "the store says it is writable";
    store.setValue(QStringLiteral("LangNo"), QStringLiteral("de"));
    if (store.save())
      return "the save went through";
    if (!store.failure().contains(QLatin1String("cannot be written")))
      return "the failure does not say why: " + store.failure().toStdString();
    if (!store.takeTellingOfFailure() || store.takeTellingOfFailure())
      return "not told exactly once";
    return std::string();
  });
  EXPECT_EQ(failed, "");
  expectUntouched(fileName, before, text);
  EXPECT_EQ(modeOf(fileName), row.mode);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Halvane.conf"});
}

const UnwritableRow kUnwritableRows[] = {
    {"ReadOnlyForTheUser", 0400, false},
    {"ReadOnlyForAll", 0444, false},
    {"AnotherUsersFile", 0644, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, UnwritableFile, ::testing::ValuesIn(kUnwritableRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Leftovers beside a link's target.

// A save through a link works beside the link's target: what a killed save
// of ours left there goes at the next start, as it does beside the link.
TEST(SettingsStoreLeftovers, GoBesideTheLinkAndBesideItsTarget)
{
  const qint64 gone = HalvaneTest::goneProcessId();
  ASSERT_GT(gone, 0);
  ScratchDir dir;
  const QString link = dir.file(QStringLiteral("config/Halvane.conf"));
  const QString target = dir.file(QStringLiteral("dotfiles/halvane.ini"));
  writeBytes(target, "[General]\nLangNo=en\n");
  QDir().mkpath(dir.file(QStringLiteral("config")));
  ASSERT_TRUE(QFile::link(target, link));
  const QString pid = QString::number(gone);
  const QStringList ours = {link + ".new-" + pid + "-0", target + ".new-" + pid + "-0",
                            target + ".new-" + pid + "-3"};
  const QStringList theirs = {target + ".new-" + QString::number(getpid()) + "-0", target + ".backup",
                              dir.file("dotfiles/Halvane.conf.new-" + pid + "-0")};
  for (const QString& name : ours + theirs)
    writeBytes(name, "half a save");

  SettingsStore store(link);
  for (const QString& name : ours)
    EXPECT_FALSE(QFileInfo::exists(name)) << qPrintable(name);
  for (const QString& name : theirs)
    EXPECT_TRUE(QFileInfo::exists(name)) << qPrintable(name);
  store.setValue(QStringLiteral("LangNo"), QStringLiteral("de"));
  ASSERT_TRUE(store.save()) << qPrintable(store.failure());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  EXPECT_EQ(HalvaneTest::readFile(target), "[General]\nLangNo=de\n");
}

} // namespace file_SettingsStoreTest
