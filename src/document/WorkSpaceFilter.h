#pragma once
// The base of the filters that attach to a work space and its view. The work
// space holds at most one, by counted pointer.

#include "worker/RefCounted.h"

#include <QObject>

namespace Orbel::Document {

class WorkSpaceFilter : public QObject, public RefCounted<MultiThreadedLocks>
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<WorkSpaceFilter>;

  WorkSpaceFilter();
  ~WorkSpaceFilter() override;
};

} // namespace Orbel::Document
