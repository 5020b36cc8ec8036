// Reading a damaged settings file beside Qt 5's INI reader (QSettings,
// IniFormat) reading the same file from the disk. Two kinds of damage, each
// a line both readers pass over and ours numbers for the log: "mixed",
// every other line damaged (a line that is neither a key nor a section, a
// section name without its end) between keys; "lines", nothing but lines
// that are no key (some 32 bytes each: 80,000 in 2.5 MiB). The row of each size prints the
// cost over half the size (xHalf: 2 for a linear reader) and Qt's time over
// ours measured in the same run (xQt).

#include "worker/SettingsText.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Orbel;

namespace {

QByteArray damagedText(int bytes, int kind)
{
  QByteArray text = "[General]\n";
  for (int i = 0; text.size() < bytes; ++i) {
    if (kind == 1)
      text += "# a note, no key, number " + QByteArray::number(100000 + i) + "\n";
    else if (i % 4 == 1)
      text += "# a note that is no key " + QByteArray::number(i) + "\n";
    else if (i % 4 == 3)
      text += "[Cut section " + QByteArray::number(i) + "\n";
    else
      text += "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
  }
  return text;
}

QString fileOf(int kiB, int kind)
{
  const QString name =
      QDir::tempPath() + QStringLiteral("/halvane-bench-settings-%1-%2-%3.conf").arg(kiB).arg(kind).arg(getpid());
  QFile file(name);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(damagedText(kiB * 1024, kind));
  return name;
}

double threadSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int oursRead(const QString& name)
{
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const SettingsText::Parsed parsed = SettingsText::parse(file.readAll());
  return parsed.values.size() + parsed.damage.size();
}

// Qt keeps what it read of a file while the file's size and time stay: a
// new time each round makes it read the file again.
int qtRead(const QString& name, long round)
{
  const timespec times[2] = {{0, UTIME_OMIT}, {1000000 + round, 0}};
  utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0);
  QSettings qt(name, QSettings::IniFormat);
  return qt.allKeys().size();
}

double secondsOf(const std::function<void()>& read)
{
  std::vector<double> times;
  for (int k = 0; k < 5; ++k) {
    const double start = threadSeconds();
    read();
    times.push_back(threadSeconds() - start);
  }
  return median(times);
}

void BM_SettingsRead_Damaged(benchmark::State& state)
{
  const int kiB = int(state.range(0));
  const QString name = fileOf(kiB, int(state.range(1)));
  const QString half = fileOf(kiB / 2, int(state.range(1)));
  int found = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(found = oursRead(name));
  long round = 0;
  const double ours = secondsOf([&] { oursRead(name); });
  const double ofHalf = secondsOf([&] { oursRead(half); });
  const double qt = secondsOf([&] { qtRead(name, ++round); });
  state.counters["entries"] = found;
  state.counters["oursMs"] = ours * 1e3;
  state.counters["qtMs"] = qt * 1e3;
  state.counters["xQt"] = qt / ours;
  state.counters["xHalf"] = ours / ofHalf;
  QFile::remove(name);
  QFile::remove(half);
}

void BM_QtIni_Damaged(benchmark::State& state)
{
  const QString name = fileOf(int(state.range(0)), int(state.range(1)));
  long round = 0;
  int keys = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(keys = qtRead(name, ++round));
  state.counters["keys"] = keys;
  QFile::remove(name);
}

void sizes(benchmark::internal::Benchmark* b)
{
  for (int kind : {0, 1})
    for (int kiB : {320, 640, 1280, 2560})
      b->Args({kiB, kind});
  b->ArgNames({"KiB", "lines"});
  b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_SettingsRead_Damaged)->Apply(sizes);
BENCHMARK(BM_QtIni_Damaged)->Apply(sizes);
