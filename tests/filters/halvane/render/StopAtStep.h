#pragma once
// A progress record that sets its own cancel flag at the given step,
// whichever thread takes that step.

#include "worker/ProgressData.h"

#include <atomic>

namespace HalvaneRenderTest {

class StopAtStep : public Orbel::DataStorage::ProgressData {
public:
  explicit StopAtStep(int at) : m_at(at) {}
  void step() override {
    ProgressData::step();
    if (++m_steps == m_at)
      setCancelled(true);
  }

private:
  int m_at;
  std::atomic<int> m_steps{0};
};

} // namespace HalvaneRenderTest
