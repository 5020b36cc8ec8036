// The work space's core: construction, busy states, the scene graph, layer
// names and the attached filter and tool. Its other jobs each have a file
// named after them beside this one.

#include "document/workspace/WorkSpace.h"

#include "dataview/ImageWindow.h"
#include "document/layers/AdjustLayer.h"
#include "document/workspace/ClipboardMimeData.h"
#include "document/core/DocumentLog.h"
#include "document/workspace/FindMaxLayerNameId.h"
#include "document/combine/LayerCombiner.h"
#include "document/snapshot/MetaData.h"
#include "document/jobs/ThumbnailThread.h"
#include "document/scenegraph/cSceneGraph.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaType>
#include <QThread>

#include <new>

namespace Orbel::Document {

namespace {

template<class T>
void* constructValue(void* where, const void* copy)
{
  return copy ? new (where) T(*static_cast<const T*>(copy)) : new (where) T;
}

template<class T>
void destructValue(void* value)
{
  static_cast<T*>(value)->~T();
}

template<class T>
int registerValueType(const char* name)
{
  if (QMetaType::type(name) != QMetaType::UnknownType)
    return 0;
  const QMetaType::TypeFlags flags =
      QMetaType::NeedsConstruction | QMetaType::NeedsDestruction | QMetaType::MovableType;
  const QMetaType::Destructor destructor = &destructValue<T>;
  const QMetaType::Constructor constructor = &constructValue<T>;
  QMetaType::registerNormalizedType(QMetaObject::normalizedType(name), destructor, constructor, int(sizeof(T)),
                                    flags, nullptr);
  return 1;
}

} // namespace

namespace Detail {

int registerDocumentMetaTypes()
{
  int count = 0;
  count += registerValueType<IPoint>("Orbel::IPoint");
  count += registerValueType<DataStorage::ChannelSet>("Orbel::DataStorage::ChannelSet");
  count += registerValueType<MetaData>("Orbel::Document::MetaData");
  count += registerValueType<MetaDataSection>("Orbel::Document::MetaDataSection");
  count += registerValueType<LayerGroup>("Orbel::Document::LayerGroup");
  count += registerValueType<AdjustLayer>("Orbel::Document::AdjustLayer");
  count += registerValueType<RasterLayer>("Orbel::Document::RasterLayer");
  count += registerValueType<DocumentData>("Orbel::Document::DocumentData");
  count += registerValueType<DocumentData::ptr_t>("Orbel::Document::DocumentData::ptr_t");
  count += registerValueType<LayerCombiner>("Orbel::Document::LayerCombiner");
  return count;
}

} // namespace Detail

WorkSpace::WorkSpace(int priority, bool thumbnailTracking) : m_guideTool(this)
{
  static const int registered = Detail::registerDocumentMetaTypes();
  Q_UNUSED(registered);

  m_sceneGraph = std::make_unique<Detail::cSceneGraph>(priority, thumbnailTracking);
  m_thumbnailThread = std::make_unique<Detail::ThumbnailThread>();
  m_thumbnailThread->StartThread(this, "1SignalFromThumbnailThread( int, const void* )", false,
                                 QThread::LowPriority);
  connect(m_sceneGraph.get(), &Detail::cSceneGraph::Validated, this, &WorkSpace::SG_Validated);
}

WorkSpace::~WorkSpace()
{
  // The steps below may process events: a validation queued by an earlier
  // change must not run on this half-destroyed work space.
  m_sceneGraph->Shutdown();
  // The window's and the navigator's viewports show the scene graph's
  // pyramids: they must be let go before the pyramids die.
  SetImageWindow(nullptr);
  SetViewport(nullptr);
  m_sceneGraph->StopThread();
  m_thumbnailThread->StopThread();

  ReleaseClipboard();

  // A filter or tool that outlives the work space must not name it.
  if (m_filter && m_filter->proxy->workSpace == this)
    m_filter->proxy->workSpace = nullptr;
  if (m_tool && m_tool->proxy->workSpace == this)
    m_tool->proxy->workSpace = nullptr;

  m_thumbnailThread.reset();
  m_sceneGraph.reset();
  disconnect(this, nullptr, this, nullptr);
  // The rest goes in reverse order of the members: the guide tool, the
  // filter, the tool, ..., the document last.
}

void WorkSpace::ReleaseClipboard()
{
  QCoreApplication* app = QCoreApplication::instance();
  if (app && thread() == app->thread() && qobject_cast<QGuiApplication*>(app)) {
    const auto* data = qobject_cast<const ClipboardMimeData*>(QGuiApplication::clipboard()->mimeData());
    if (data && data->Owner() == this)
      const_cast<ClipboardMimeData*>(data)->SetOwner(nullptr);
  }
}

// Busy states ---------------------------------------------------------------

int WorkSpace::BusyState() const
{
  if (m_busyStates.empty())
    return 0;
  for (int state : m_busyStates) {
    if (state & 0x1)
      return state;
  }
  return m_busyStates.back();
}

void WorkSpace::SetBusyState(bool push, int state)
{
  const int before = BusyState();
  if (push) {
    m_busyStates.push_back(state);
  } else {
    if (m_busyStates.empty())
      return;
    if (state == 0 || state == m_busyStates.back()) {
      m_busyStates.pop_back();
    } else {
      const auto found = std::find(m_busyStates.rbegin(), m_busyStates.rend(), state);
      if (found != m_busyStates.rend())
        m_busyStates.erase(std::next(found).base());
      else
        m_busyStates.pop_back();
    }
  }
  if (BusyState() != before)
    emit WorkSpaceBusyChanged();
}

void WorkSpace::PopBusyState()
{
  SetBusyState(false, 0);
}

// Scene graph ---------------------------------------------------------------

DataStorage::DataPyramid& WorkSpace::GetResultImage(int mode)
{
  if (mode > 1)
    m_sceneGraph->Validate(mode);
  return m_sceneGraph->displayPyramid;
}

DataStorage::DataPyramid& WorkSpace::ValidateSceneGraph(int mode)
{
  m_sceneGraph->Validate(mode);
  return m_sceneGraph->workingMode == 1 ? m_sceneGraph->displayPyramid : m_sceneGraph->extraPyramid;
}

int WorkSpace::SceneGraphState() const
{
  return int(m_sceneGraph->workingChannels.bits());
}

void WorkSpace::SetSceneGraphOption(bool on)
{
  m_sceneGraph->recordChanges = on;
}

// Layer names -----------------------------------------------------------------

QString WorkSpace::DefaultLayerName(int kind) const
{
  FindMaxLayerNameId search(kind);
  if (m_document && m_document->Root())
    m_document->Root()->Accept(search);
  const int number = search.max + 1;
  if (kind == 0)
    return QCoreApplication::translate("Document", "Group %1").arg(number);
  return QCoreApplication::translate("Document", "Layer %1").arg(number);
}

// Filter and tool -----------------------------------------------------------

void WorkSpace::SetFilter(const WorkSpaceFilter::ptr_t& filter)
{
  qCDebug(docLog) << "SetFilter( old:" << m_filter.get() << ", new:" << filter.get();
  if (filter == m_filter)
    return;
  if (m_filter && m_filter->proxy->workSpace) {
    Detail::ProxyWorkSpaceFilter* proxy = m_filter->proxy;
    if (proxy->window) {
      proxy->window->SetFilter(nullptr);
      m_filter->OnDisconnectWorkSpace();
    }
    proxy->workSpace = nullptr;
  }
  if (m_tool)
    SetTool(WorkSpaceTool::ptr_t());
  // The old filter may die here. The argument may be another work space's
  // slot, which the move below clears: work on our own reference.
  m_filter = filter;
  const WorkSpaceFilter::ptr_t installed = m_filter;
  if (installed && installed->proxy->workSpace != this) {
    if (WorkSpace* other = installed->proxy->workSpace)
      other->SetFilter(WorkSpaceFilter::ptr_t());
    installed->proxy->SetWorkSpace(this);
  }
}

void WorkSpace::SetTool(const WorkSpaceTool::ptr_t& tool)
{
  qCDebug(docLog) << "SetTool( old:" << m_tool.get() << ", new:" << tool.get();
  if (tool == m_tool)
    return;
  if (m_tool && m_tool->proxy->workSpace) {
    WorkSpaceTool::AttachToolToView(nullptr, WorkSpaceTool::ToolView(m_tool.get()));
    m_tool->proxy->workSpace = nullptr;
  }
  m_tool = tool;
  if (tool) {
    tool->proxy->workSpace = this;
    WorkSpaceTool::AttachToolToView(tool.get(), m_imageWindow);
  }
}

} // namespace Orbel::Document
