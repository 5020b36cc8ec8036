#include "worker/ProgressStage.h"

#include "worker/ProgressData.h"

namespace Orbel {

ProgressStage::ProgressStage(DataStorage::ProgressData* progress) : m_progress(progress)
{
  if (m_progress)
    m_progress->beginStage();
}

ProgressStage::~ProgressStage()
{
  if (m_progress)
    m_progress->endStage();
}

} // namespace Orbel
