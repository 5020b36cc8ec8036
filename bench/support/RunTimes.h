#pragma once
// A console reporter that also keeps each run's time per iteration, CPU and
// wall, in the run's own unit, for a table of ratios printed after all rows
// ran: the median of the repetitions when there are some, else the one run.
// Keyed by the row's name without the repetition suffixes.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace HalvaneBench {

class RunTimes : public benchmark::ConsoleReporter
{
public:
  struct Times
  {
    double cpu = 0.0;
    double real = 0.0;
  };

  void ReportRuns(const std::vector<Run>& runs) override
  {
    for (const Run& r : runs) {
      if (r.error_occurred)
        continue;
      const std::string name = r.run_name.str();
      const Times t{r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
      if (r.run_type == Run::RT_Iteration && times_.count(name) == 0)
        times_[name] = t;
      else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        times_[name] = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The times of the row, or null when it did not run.
  const Times* find(const std::string& name) const
  {
    const auto it = times_.find(name);
    return it == times_.end() ? nullptr : &it->second;
  }

private:
  std::map<std::string, Times> times_;
};

} // namespace HalvaneBench
