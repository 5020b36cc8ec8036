#pragma once
// A console reporter that keeps each run's time per iteration (the median of
// repetitions when there are some), in CPU or wall time, for the ratios a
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

  explicit MedianTimesReporter(Clock clock) : clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) {
      if (r.error_occurred)
        continue;
      const double t = clock_ == Clock::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Iteration && times_.count(r.run_name.str()) == 0)
        times_[r.run_name.str()] = t;
      else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        times_[r.run_name.str()] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The time of the run of that name, or null when it did not run.
  const double* time(const std::string& name) const
  {
    const auto it = times_.find(name);
    return it == times_.end() ? nullptr : &it->second;
  }

private:
  Clock clock_;
  std::map<std::string, double> times_;
};

} // namespace HalvaneBench
