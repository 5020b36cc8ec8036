#pragma once
// Scope guard of a nested progress stage: the code inside counts its own
// steps from 0 to its own total while the published value moves only through
// the share its caller gave it.

namespace Orbel {

namespace DataStorage {
class ProgressData;
}

class ProgressStage
{
public:
  // Opens a stage on the record; a null record is allowed and ignored.
  explicit ProgressStage(DataStorage::ProgressData* progress);
  ~ProgressStage();
  ProgressStage(const ProgressStage&) = delete;
  ProgressStage& operator=(const ProgressStage&) = delete;

private:
  DataStorage::ProgressData* m_progress;
};

} // namespace Orbel
