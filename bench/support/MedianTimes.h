#pragma once
// A console reporter that keeps each run's time per iteration (the median of
// repetitions when there are some), CPU and wall, for the ratios a
// benchmark prints after its rows.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace HalvaneBench {

class MedianTimesReporter : public benchmark::ConsoleReporter
{
public:
  enum class Clock
  {
    Cpu,
    Wall
  };

  struct Times
  {
    double cpu = 0.0;
    double real = 0.0;
    const char* unit = "";
  };

  explicit MedianTimesReporter(Clock clock, OutputOptions options = OO_Defaults)
    : ConsoleReporter(options), clock_(clock)
  {
  }

  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) {
      if (r.error_occurred)
        continue;
      const std::string name = r.run_name.str();
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (median || (r.run_type == Run::RT_Iteration && !medians_.count(name))) {
        times_[name] = {r.GetAdjustedCPUTime(), r.GetAdjustedRealTime(), benchmark::GetTimeUnitString(r.time_unit)};
        if (median)
          medians_[name] = true;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The times of the run of that name, or null when it did not run.
  const Times* times(const std::string& name) const
  {
    const auto it = times_.find(name);
    return it == times_.end() ? nullptr : &it->second;
  }

  // Its time on the reporter's clock, or null when it did not run.
  const double* time(const std::string& name) const
  {
    const Times* t = times(name);
    return t ? (clock_ == Clock::Cpu ? &t->cpu : &t->real) : nullptr;
  }

private:
  Clock clock_;
  std::map<std::string, Times> times_;
  std::map<std::string, bool> medians_;
};

// A benchmark's main: the rows through `reporter`, then `after` (the closing
// table of ratios).
template<class After>
int runReporting(int argc, char** argv, benchmark::BenchmarkReporter& reporter, After after)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  after();
  benchmark::Shutdown();
  return 0;
}

} // namespace HalvaneBench
