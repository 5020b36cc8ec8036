#pragma once
// A tool that works on a work space and its view, of the same shape as a
// filter. The work space holds at most one, by counted pointer.

#include "worker/RefCounted.h"

#include <QObject>

namespace Orbel::Document {

class WorkSpaceTool : public QObject, public RefCounted<MultiThreadedLocks>
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<WorkSpaceTool>;

  WorkSpaceTool();
  ~WorkSpaceTool() override;
};

} // namespace Orbel::Document
