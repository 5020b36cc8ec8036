#pragma once
// The progress record of a job: besides the step count it publishes one value
// from 0 to 1, and nested stages let a sub-computation count its own steps
// inside the part of the range its caller gave it.

#include "worker/BaseProgressData.h"

#include <atomic>
#include <vector>

namespace Orbel::DataStorage {

class ProgressData : public BaseProgressData
{
public:
  // A parent stage saved while a nested one runs.
  struct Stage
  {
    int total;
    double offset;
    double stageBase;
    double stageScale;
    double scale;
    bool indeterminate;
  };

  ProgressData() = default;

  // count + 1 (or + n); publishes
  // min(1, stageBase + stageScale x count / total) x scale + offset
  // (count / total in simple mode; the fraction is 0 while total <= 0)
  // when the count reaches the next thousandth of the total or the total.
  void step() override;
  void advance(int n) override;

  // Opens a nested stage: the completed part of the current step list is
  // folded into stageBase, the stage is saved, and the new stage covers the
  // current step's share of the range. Nothing in simple mode.
  void beginStage();
  // Closes the innermost stage: the parent comes back with its step count at
  // 0 and the nested stage counted as its whole share. Nothing in simple mode.
  void endStage();

  // Before each run of a work thread's jobs, under the mutex: no total, no
  // count, not cancelled, value 0, the top stage (offset 0, stageBase 0,
  // stageScale and scale 1) with no saved stages. indeterminate and the
  // display range stay as the progress bar and the job left them.
  void reset();

  double progress() const { return value.load(std::memory_order_relaxed); }

  // The published progress, 0 to 1; read by other threads without the mutex.
  std::atomic<double> value{0.0};
  double offset = 0.0;     // where the current stage begins in published units
  double stageBase = 0.0;  // part of the current stage completed before its current step list
  double stageScale = 1.0; // share of the current stage the current step list covers
  double scale = 1.0;      // length of the current stage in published units
  std::vector<Stage> stages;
  int displayBase = 0;
  int displayRange = 100;
  // Plain counting: value = count / total, stages ignored.
  bool simpleMode = false;
  // Shown as a busy indicator instead of a position; saved with each stage.
  // Atomic: the progress bar polls it while the job's thread sets it.
  std::atomic<bool> indeterminate{false};

private:
  bool due(int counted) const;
  void publish();
  // Where the next step publishes, and what the last publish saw.
  std::atomic<int> nextMark_{0};
  std::atomic<int> markedCount_{0};
  std::atomic<int> markedTotal_{0};
};

} // namespace Orbel::DataStorage
