#pragma once
// The console reporter with a closing table: for each named pair of rows,
// our time, the peer's, the ratio peer / ours and the machine's load
// average as the run ends. Times are per iteration, the median when the
// rows were repeated; CPU time for one-thread pairs (the steadier figure on
// a loaded machine), wall time for thread-scaling pairs.

#include "MedianTimes.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace HalvaneBench {

struct RatioRow
{
  std::string label;
  std::string ours; // run names as the console prints them
  std::string peer;
  bool wallTime = false;
};

class RatioReporter : public MedianTimesReporter
{
public:
  // Coloured only on a terminal, as the library's own reporter does.
  explicit RatioReporter(std::vector<RatioRow> rows)
    : MedianTimesReporter(Clock::Cpu, isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), rows_(std::move(rows))
  {
  }

  void printRatios() const
  {
    double load[1] = {0};
    if (getloadavg(load, 1) < 1)
      load[0] = -1;
    std::printf("\n%-44s %18s %18s %7s %6s\n", "ratio = peer / ours", "ours", "peer", "ratio", "load");
    for (const RatioRow& row : rows_) {
      const Times* own = times(row.ours);
      const Times* peer = times(row.peer);
      if (!own || !peer)
        continue;
      const double o = row.wallTime ? own->real : own->cpu;
      const double p = row.wallTime ? peer->real : peer->cpu;
      const char* kind = row.wallTime ? "wall" : "CPU";
      std::printf("%-44s %9.2f %-3s %-4s %9.2f %-3s %-4s %7.2f %6.1f\n", row.label.c_str(), o, own->unit, kind, p,
                  peer->unit, kind, p / o, load[0]);
    }
  }

private:
  std::vector<RatioRow> rows_;
};

// The benchmarks' main with the closing table.
inline int runWithRatios(int argc, char** argv, std::vector<RatioRow> rows)
{
  RatioReporter reporter(std::move(rows));
  return runReporting(argc, argv, reporter, [&reporter] { reporter.printRatios(); });
}

} // namespace HalvaneBench
