// The profile manager: the built-in names, the monitor fall-back, the file
// cache with its purge, SetProfile's signal under the shared mutex, and
// lookups from several threads. The manager is one per process, so every
// test uses names and paths of its own.

#include "cmm/cManagerCMM_Profile.h"

#include "IccBuilder.h"
#include "MessageCapture.h"
#include "cmm/BuiltinProfiles.h"
#include "cmm/ColorSpace.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace file_cManagerCMM_ProfileTest {

using Orbel::CMM::cProfile;
using Orbel::CMM::IccSignature;
using Orbel::DataStorage::cManagerCMM_Profile;
using Orbel::DataStorage::ColorModel;

namespace {

cManagerCMM_Profile& manager()
{
  cManagerCMM_Profile* m = cManagerCMM_Profile::instance();
  if (!m)
    qFatal("no profile manager");
  return *m;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(ProfileManager, BuiltinNamesAndScreens)
{
  cManagerCMM_Profile* m = cManagerCMM_Profile::instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(cManagerCMM_Profile::instance(), m);

  const struct
  {
    const char* name;
    const char space[5];
    const char* description;
  } builtins[] = {
    {"*sRGB", "RGB ", "sRGB IEC61966-2.1"},
    {"*XYZ", "XYZ ", "XYZ identity"},
    {"*CMYK", "CMYK", "Halvane CMYK (coated offset model)"},
    {"*Lab", "Lab ", "Lab D50 identity"},
    {"*LabD65", "Lab ", "Lab D65 (daylight) identity"},
    {"*Gray22", "GRAY", "Gray D50 virtual profile"},
  };
  for (const auto& b : builtins) {
    SCOPED_TRACE(b.name);
    const cProfile::ptr_t p = m->GetProfile(QString::fromLatin1(b.name));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->colorSpace, IccSignature(b.space));
    ASSERT_NE(p->TextTag(IccSignature("desc")), nullptr);
    EXPECT_EQ(*p->TextTag(IccSignature("desc")), QString::fromLatin1(b.description));
    EXPECT_EQ(m->GetProfile(QString::fromLatin1(b.name)), p) << "the same object every time";
  }

  // The first monitor shows sRGB; every other monitor without a profile of
  // its own falls back to the first.
  const cProfile::ptr_t srgb = m->GetProfile(QStringLiteral("*sRGB"));
  EXPECT_EQ(m->GetProfile(QStringLiteral("*SCREEN0")), srgb);
  EXPECT_EQ(m->GetProfile(QStringLiteral("*SCREEN2")), srgb);
  EXPECT_EQ(m->GetProfile(QStringLiteral("*SCREEN17")), srgb);
  EXPECT_EQ(m->GetProfile(QStringLiteral("*SCREEN")), srgb) << "the name without a number";

  CmmTest::MessageCapture capture;
  EXPECT_FALSE(m->GetProfile(QStringLiteral("*Nonesuch")));
  EXPECT_FALSE(m->GetProfile(QStringLiteral("*srgb"))) << "names are case-sensitive";
  EXPECT_TRUE(capture.contains(QtCriticalMsg, QStringLiteral("lib.cmm"),
                               QStringLiteral("Constant profile *Nonesuch not found\n")));
  EXPECT_TRUE(capture.contains(QtCriticalMsg, QStringLiteral("lib.cmm"),
                               QStringLiteral("Constant profile *srgb not found\n")));
}

TEST(ProfileManager, DefaultProfileNames)
{
  const struct
  {
    int model;
    const char* name;
  } rows[] = {{-1, ""}, {0, ""}, {1, "*Gray22"}, {2, "*sRGB"}, {3, "*CMYK"},
              {4, "*Lab"}, {5, "*sRGB"}, {6, ""}};
  for (const auto& row : rows)
    EXPECT_EQ(manager().DefaultProfileName(ColorModel(row.model)), QString::fromLatin1(row.name))
        << "model " << row.model;
}

TEST(ProfileManager, EmptyNameNeitherLocksNorLogs)
{
  cManagerCMM_Profile& m = manager();
  std::promise<void> release;
  std::promise<void> held;
  std::thread holder([&] {
    std::lock_guard<std::recursive_mutex> lock(Orbel::DataStorage::ManagerCMMMutex());
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  CmmTest::MessageCapture capture;
  auto lookup = std::async(std::launch::async, [&] { return bool(m.GetProfile(QString())); });
  const bool finished = lookup.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  release.set_value();
  holder.join();
  EXPECT_TRUE(finished) << "GetProfile(\"\") waited for the manager mutex";
  EXPECT_FALSE(lookup.get());
  EXPECT_TRUE(capture.messages().isEmpty());
}

// Paths that are not regular files are refused before anything is read (a
// FIFO would block the reader, which holds the colour mutex). The feeder
// answers a reader that opens the FIFO with a valid profile, so a wrong
// open shows as a profile instead of a hang.
TEST(ProfileManager, PathsThatAreNotRegularFilesAreRefused)
{
  cManagerCMM_Profile& m = manager();
  HalvaneTest::ScratchDir dir;
  const QString fifo = dir.file(QStringLiteral("screen.icc"));
  const QByteArray bytes = CmmTest::makeIccProfile("RGB ", QStringLiteral("Through a FIFO"));
  HalvaneTest::FifoFeeder feeder(fifo, bytes.toStdString());
  ASSERT_TRUE(feeder.made());
  const QString folder = dir.file(QStringLiteral("folder.icc"));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& path : {fifo, folder}) {
    CmmTest::MessageCapture capture;
    EXPECT_FALSE(m.GetProfile(path)) << path.toStdString();
    EXPECT_TRUE(capture.contains(QtCriticalMsg, QStringLiteral("lib.cmm"),
                                 QStringLiteral("Failed to open file %1: not a regular file\n").arg(path)));
  }
}

TEST(ProfileManager, FileProfilesAreReadOnceAndCachedByPath)
{
  cManagerCMM_Profile& m = manager();
  HalvaneTest::ScratchDir dir;
  const QString path = dir.file(QStringLiteral("gray.icc"));
  ASSERT_TRUE(writeFile(path, CmmTest::makeIccProfile("GRAY", QStringLiteral("Cached gray"))));

  const cProfile::ptr_t first = m.GetProfile(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->colorSpace, IccSignature("GRAY"));
  // Gone from disk, still served: the file was read once.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(m.GetProfile(path), first);

  // A file that cannot be read is not cached: once it exists it is read.
  const QString later = dir.file(QStringLiteral("later.icc"));
  {
    CmmTest::MessageCapture capture;
    EXPECT_FALSE(m.GetProfile(later));
    ASSERT_FALSE(capture.messages().isEmpty());
    EXPECT_TRUE(capture.messages().first().text.startsWith(QStringLiteral("Failed to open file ")));
  }
  ASSERT_TRUE(writeFile(later, CmmTest::makeIccProfile("RGB ")));
  const cProfile::ptr_t read = m.GetProfile(later);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->colorSpace, IccSignature("RGB "));

  // The key is the path as asked for, not a normalised one.
  const QString other = dir.path() + QStringLiteral("/./later.icc");
  const cProfile::ptr_t again = m.GetProfile(other);
  ASSERT_TRUE(again);
  EXPECT_NE(again, read);
}

TEST(ProfileManager, PurgeDropsUnheldFileEntriesPastHundredEntries)
{
  cManagerCMM_Profile& m = manager();
  HalvaneTest::ScratchDir dir;
  const QByteArray bytes = CmmTest::makeIccProfile("GRAY");
  int fileNumber = 0;
  auto newPath = [&] {
    const QString path = dir.file(QStringLiteral("p%1.icc").arg(fileNumber++));
    EXPECT_TRUE(writeFile(path, bytes));
    return path;
  };

  m.Cleanup(); // entries of earlier tests that nobody holds
  const int start = m.RegistrySize();
  ASSERT_LT(start, 60);

  // 40 entries held only by the registry, then held ones up to 100 entries.
  std::vector<QString> unheld;
  for (int i = 0; i < 40; ++i) {
    unheld.push_back(newPath());
    ASSERT_TRUE(m.GetProfile(unheld.back()));
  }
  std::vector<cProfile::ptr_t> held;
  std::vector<QString> heldPaths;
  while (m.RegistrySize() < 100) {
    heldPaths.push_back(newPath());
    held.push_back(m.GetProfile(heldPaths.back()));
    ASSERT_TRUE(held.back());
  }

  // At 100 entries a new file does not purge: 101 afterwards.
  heldPaths.push_back(newPath());
  held.push_back(m.GetProfile(heldPaths.back()));
  ASSERT_EQ(m.RegistrySize(), 101);
  // At 101 the next new file first drops the 40 nobody else holds.
  held.push_back(m.GetProfile(newPath()));
  ASSERT_TRUE(held.back());
  EXPECT_EQ(m.RegistrySize(), 101 - 40 + 1);
  // The held entries, and the fixed ones, are still the same objects.
  for (size_t i = 0; i < heldPaths.size(); ++i)
    EXPECT_EQ(m.GetProfile(heldPaths[i]), held[i]);
  EXPECT_TRUE(m.GetProfile(QStringLiteral("*Lab")));
  EXPECT_EQ(m.RegistrySize(), 101 - 40 + 1);

  // Cleanup drops the rest once they are let go; built-in entries stay.
  held.clear();
  m.Cleanup();
  EXPECT_EQ(m.RegistrySize(), start);
}

TEST(ProfileManager, SetProfileSignalsReplacementsUnderTheMutex)
{
  cManagerCMM_Profile& m = manager();
  struct Change
  {
    cProfile::ptr_t newProfile, oldProfile;
    bool mutexHeld;
  };
  std::vector<Change> changes;
  const auto connection = QObject::connect(
      &m, &cManagerCMM_Profile::ProfileChanged, [&](cProfile::ptr_t n, cProfile::ptr_t o) {
        // Another thread cannot take the manager mutex while the signal runs.
        bool locked = true;
        std::thread probe([&] {
          locked = Orbel::DataStorage::ManagerCMMMutex().try_lock();
          if (locked)
            Orbel::DataStorage::ManagerCMMMutex().unlock();
        });
        probe.join();
        changes.push_back({n, o, !locked});
      });

  const cProfile::ptr_t a = Orbel::CMM::CreateGrayProfile(nullptr, nullptr);
  const cProfile::ptr_t b = Orbel::CMM::CreateLabProfile(nullptr);
  // A name of its own on every run (gtest may repeat the test in one process).
  static int run = 0;
  const QString name = QStringLiteral("*TestSignal%1").arg(run++);
  const QByteArray utf8 = name.toUtf8();
  m.SetProfile(utf8.constData(), a);
  EXPECT_TRUE(changes.empty()) << "a new name replaces nothing";
  EXPECT_EQ(m.GetProfile(name), a);
  m.SetProfile(utf8.constData(), a);
  EXPECT_TRUE(changes.empty()) << "the same profile again";
  m.SetProfile(utf8.constData(), b);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].newProfile, b);
  EXPECT_EQ(changes[0].oldProfile, a);
  EXPECT_TRUE(changes[0].mutexHeld);
  EXPECT_EQ(m.GetProfile(name), b);
  changes.clear();

  // Names are UTF-8.
  m.SetProfile(QStringLiteral("*Pr\u00FCfung%1").arg(run).toUtf8().constData(), a);
  EXPECT_EQ(m.GetProfile(QStringLiteral("*Pr\u00FCfung%1").arg(run)), a);
  changes.clear();

  // The first monitor: replaced, then reset to sRGB by a display change.
  const cProfile::ptr_t srgb = m.GetProfile(QStringLiteral("*sRGB"));
  m.SetProfile("*SCREEN0", a);
  EXPECT_EQ(m.GetProfile(QStringLiteral("*SCREEN3")), a);
  m.NotifyDisplayChanged();
  EXPECT_EQ(m.GetProfile(QStringLiteral("*SCREEN0")), srgb);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].newProfile, srgb);
  EXPECT_EQ(changes[1].oldProfile, a);
  QObject::disconnect(connection);
}

TEST(ProfileManager, SetProfileFixesFileEntriesOnlyWhenItReplaces)
{
  cManagerCMM_Profile& m = manager();
  HalvaneTest::ScratchDir dir;
  const QString same = dir.file(QStringLiteral("same.icc"));
  const QString replaced = dir.file(QStringLiteral("replaced.icc"));
  ASSERT_TRUE(writeFile(same, CmmTest::makeIccProfile("GRAY")));
  ASSERT_TRUE(writeFile(replaced, CmmTest::makeIccProfile("GRAY")));
  m.Cleanup();
  const int start = m.RegistrySize();

  cProfile::ptr_t p = m.GetProfile(same);
  m.SetProfile(same.toUtf8().constData(), p); // the same object: stays a file entry
  p.reset();
  const cProfile::ptr_t q = m.GetProfile(replaced);
  m.SetProfile(replaced.toUtf8().constData(), Orbel::CMM::CreateGrayProfile(nullptr, nullptr));
  ASSERT_EQ(m.RegistrySize(), start + 2);
  m.Cleanup();
  EXPECT_EQ(m.RegistrySize(), start + 1) << "the replaced entry became fixed";
  EXPECT_TRUE(m.GetProfile(replaced));
  EXPECT_NE(m.GetProfile(replaced), q);
}

TEST(ProfileManager, ScreenProfileName)
{
  cManagerCMM_Profile& m = manager();
  EXPECT_EQ(m.ScreenProfileName(nullptr), QStringLiteral("*SCREEN0"));
  int argc = 1;
  char name[] = "test_cmm";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget widget;
  widget.show();
  // The offscreen platform has one screen, the first.
  EXPECT_EQ(m.ScreenProfileName(&widget), QStringLiteral("*SCREEN0"));
}

TEST(ProfileManager, ConcurrentLookupsShareOneObjectPerName)
{
  cManagerCMM_Profile& m = manager();
  HalvaneTest::ScratchDir dir;
  std::vector<QString> paths;
  for (int i = 0; i < 8; ++i) {
    paths.push_back(dir.file(QStringLiteral("t%1.icc").arg(i)));
    ASSERT_TRUE(writeFile(paths.back(), CmmTest::makeIccProfile("RGB ")));
  }
  const QString names[] = {QStringLiteral("*sRGB"), QStringLiteral("*Lab"), QStringLiteral("*SCREEN1")};
  constexpr int kThreads = 4;
  std::vector<std::vector<cProfile*>> seen(kThreads);
  std::vector<std::thread> threads;
  std::atomic<bool> go{false};
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load())
        std::this_thread::yield();
      std::vector<cProfile::ptr_t> keep;
      for (const QString& p : paths)
        keep.push_back(m.GetProfile(p));
      for (const QString& n : names)
        keep.push_back(m.GetProfile(n));
      if (t == 0)
        m.Cleanup();
      for (const auto& p : keep)
        seen[size_t(t)].push_back(p.get());
    });
  }
  go.store(true);
  for (auto& th : threads)
    th.join();
  for (int t = 1; t < kThreads; ++t)
    EXPECT_EQ(seen[size_t(t)], seen[0]) << "thread " << t;
  for (cProfile* p : seen[0])
    EXPECT_NE(p, nullptr);
}

namespace {
// Runs after the manager's own destruction at exit (registered before it).
void reportInstanceAtExit()
{
  std::_Exit(cManagerCMM_Profile::instance() ? 3 : 7);
}
} // namespace

TEST(ProfileManagerDeathTest, DestroyedAtExitAfterWhichInstanceIsNull)
{
  // A fresh process, so that the handler is registered before the manager.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit(&reportInstanceAtExit);
        if (!cManagerCMM_Profile::instance())
          std::_Exit(1);
        std::exit(0);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace file_cManagerCMM_ProfileTest
