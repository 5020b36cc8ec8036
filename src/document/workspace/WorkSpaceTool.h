#pragma once
// A tool that works on a work space and its view, of the same shape as a
// filter: it owns a proxy that the view sees as its tool. The work space
// holds at most one, by counted pointer; nothing in this system attaches
// one, so the work space only ever clears its slot.

#include "dataview/AbstractTool.h"
#include "worker/RefCounted.h"

#include <QObject>

namespace Orbel::DataView {
class ImageWindow;
}

namespace Orbel::Document {

class WorkSpace;
class WorkSpaceTool;

namespace Detail {

class ProxyWorkSpaceTool : public DataView::AbstractTool
{
public:
  explicit ProxyWorkSpaceTool(WorkSpaceTool* owner) : owner(owner) {}
  ~ProxyWorkSpaceTool() override;

  // A work-space tool has no cursor of its own.
  void UpdateCursor(int) override {}

  // Not counted.
  WorkSpace* workSpace = nullptr;
  WorkSpaceTool* const owner;
};

} // namespace Detail

class WorkSpaceTool : public QObject, public RefCounted<MultiThreadedLocks>
{
  Q_OBJECT

public:
  using ptr_t = Orbel::ptr_t<WorkSpaceTool>;

  WorkSpaceTool();
  ~WorkSpaceTool() override;

  // The window the tool's proxy is attached to, or null.
  static DataView::ImageWindow* ToolView(const WorkSpaceTool* tool);
  // Makes the window use the tool (its proxy), or no tool for null.
  static void AttachToolToView(WorkSpaceTool* tool, DataView::ImageWindow* window);

  // Owned.
  Detail::ProxyWorkSpaceTool* const proxy;
};

} // namespace Orbel::Document
