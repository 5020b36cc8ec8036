#pragma once
// The work thread on which a work space makes the thumbnails of layers,
// masks, extra channels and the whole document.
//
// This form keeps no jobs: it is the thread the work space starts and stops,
// until thumbnail jobs exist.

#include "document/WorkJobContext.h"

namespace Orbel::Document::Detail {

class ThumbnailThread : public WorkJobContext
{
public:
  ThumbnailThread();
  ~ThumbnailThread() override;

protected:
  void PutJob(const void* job) override;
  bool FetchJobs() override;
  void RunJobs() override;
};

} // namespace Orbel::Document::Detail
