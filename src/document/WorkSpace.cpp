#include "document/WorkSpace.h"

#include "cmm/ColorModel.h"
#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/ColorExchange.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/ViewOverlays.h"
#include "document/AdjustLayer.h"
#include "document/ClipboardMimeData.h"
#include "document/DocumentLog.h"
#include "document/FindMaxLayerNameId.h"
#include "document/InitValidations.h"
#include "document/LayerCombiner.h"
#include "document/LayersBounds.h"
#include "document/MetaData.h"
#include "document/RenderCache.h"
#include "document/ShapesLayer.h"
#include "document/TextOnPathLayer.h"
#include "document/ThumbnailThread.h"
#include "document/cSceneGraph.h"
#include "gpu/FastViewport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaType>
#include <QSignalBlocker>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>

namespace Orbel::Document {

namespace {

constexpr const char* kGuidesSection = "/ORBEL";
constexpr const char* kGuidesValue = "Guidelines";

// Change flags of NotifyChanges.
constexpr int kTakeSnapshot = 0x1;
constexpr int kTakeSnapshotFull = 0x2;
constexpr int kCompositeView = 0x4;
constexpr int kChannelOverlay = 0x8;
constexpr int kAllPanels = 0x10;
constexpr int kPanelBits = 0x7e0;
constexpr int kHistoryChanged = 0x4000;
constexpr int kActiveNodeChanged = 0x8000;
constexpr int kDocumentReplaced = 0x20000;
constexpr int kRemoveFilter = 0x40000;
constexpr int kKeepViewState = 0x80000;
constexpr int kTextOnPathLaidOut = 0x40;
constexpr int kAnnounce = 0x100000;
constexpr int kFlush = 0x200000;
constexpr int kViewResolution = 0x800000;
constexpr int kReadGuides = 0x1000000;
// What a filter with a view hears of the changes (without one it hears
// only of the active node).
constexpr int kFilterViewChanges = 0x408010;
// A transaction's end that restored another snapshot.
constexpr int kRestored = 0x14011;
constexpr int kMergeFlag = 0x20;

// Pending view updates.
constexpr int kPendingComposite = 0x1;
constexpr int kPendingOverlay = 0x2;
constexpr int kPendingThumbnails = 0x10;

constexpr int kValidatedState = 4;
constexpr int kEmptyTreeState = 1;
// Layer kinds that get a layer thumbnail.
constexpr int kRasterKind = 1;
constexpr int kShapesKind = 5;

// Every channel of every tile of the level is current.
bool levelComplete(const DataStorage::DataPyramid& pyramid, int index)
{
  if (index == pyramid.activeLevel())
    return true;
  const DataStorage::DataPyramid::Level& level = pyramid.level(index);
  const std::uint32_t held = level.channels(DataStorage::ChannelSets::All).bits();
  const int tiles = level.tilesPerRow() * level.tilesPerColumn();
  for (int tile = 0; tile < tiles; ++tile) {
    if ((level.validWord(tile) & held) != held)
      return false;
  }
  return true;
}

// The plane of the pyramid's coarsest completely valid level (level 0 when
// no later one is), with the channels of the set; empty without levels.
DataStorage::PixelPlane coarsestValidPlane(DataStorage::DataPyramid& pyramid, DataStorage::ChannelSet set)
{
  const int count = pyramid.levelCount();
  if (count == 0)
    return DataStorage::PixelPlane();
  int index = 0;
  for (int i = count - 1; i >= 1; --i) {
    if (levelComplete(pyramid, i)) {
      index = i;
      break;
    }
  }
  DataStorage::PixelPlane plane(pyramid.level(index));
  const DataStorage::ChannelSet outside = plane.channels() & ~set.bits();
  for (DataStorage::ChannelId id = outside.first(); id != -1; id = outside.next(id))
    plane.removeChannel(id);
  return plane;
}

// The plane of a node cache's coarsest level with nothing stale (level 0
// when no later one is), with the channels of the set; empty without levels.
DataStorage::PixelPlane coarsestValidPlane(const DataStorage::SimplePlanePyramid& pyramid, DataStorage::ChannelSet set)
{
  const int count = pyramid.levelCount();
  if (count == 0)
    return DataStorage::PixelPlane();
  int index = 0;
  for (int i = count - 1; i >= 1; --i)
    if (pyramid.level(i).dirty.isEmpty()) {
      index = i;
      break;
    }
  DataStorage::PixelPlane plane(pyramid.level(index).plane);
  const DataStorage::ChannelSet outside = plane.channels() & ~set.bits();
  for (DataStorage::ChannelId id = outside.first(); id != -1; id = outside.next(id))
    plane.removeChannel(id);
  return plane;
}

// The thumbnail shown carries this generation or a newer one.
bool isNewer(const QImage& shown, int generation)
{
  const QString key = shown.text(QStringLiteral("Thumbnail"));
  return !key.isEmpty() && ThumbnailSerial(key) >= generation;
}
constexpr int kMaskChannel = 0x4000;
constexpr int kAlphaChannel = 0x2000;
constexpr uint32_t kSelectionChannel = 0x8000;

bool resolutionsDiffer(const DocumentData* a, const DocumentData* b)
{
  if (!a || !b)
    return a != b;
  const QPointF ra = a->Resolution();
  const QPointF rb = b->Resolution();
  return std::fabs(ra.x() - rb.x()) > 1e-6 || std::fabs(ra.y() - rb.y()) > 1e-6;
}

const MetaDataSection* guidesSection(const DocumentData* document)
{
  return document ? document->Section(kGuidesSection).get() : nullptr;
}

// The history holds this very object under the id: in the snapshot the open
// transaction started from, or in the current one. A layer taken for writing
// is in neither, however many counted pointers (a panel's) hold it.
bool historyHoldsLayer(UndoRedoTree& history, int id, const Layer* layer)
{
  const DocumentData* start = history.InTransaction() ? history.Pending().snapshot.get() : nullptr;
  const DocumentData* current = history.CurrentSnapshotSlot().get();
  for (const DocumentData* snapshot : {start, current})
    if (snapshot && snapshot->FindLayer(id).get() == layer)
      return true;
  return false;
}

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

GuideToolWS::GuideToolWS(WorkSpace* workSpace) : DataView::GuideTool(true), m_workSpace(workSpace) {}

GuideToolWS::~GuideToolWS() = default;

void GuideToolWS::CommitGuides(const QString& title)
{
  m_workSpace->BeginTransaction(title, QString(), 5);
  DataView::ImageWindow* window = Window() ? Window() : m_workSpace->GetImageWindow();
  if (window)
    m_workSpace->WriteGuides(window->Overlays()->Guides());
  m_workSpace->CommitTransaction();
}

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

// Guides --------------------------------------------------------------------

void WorkSpace::WriteGuides(const Guides& guides)
{
  QString text;
  for (const DataView::Guide& guide : guides) {
    text += DataView::FormatGuide(guide);
    text += QLatin1Char(';');
  }
  RequireTransaction();
  if (!m_document)
    return;

  const DocumentData* before = m_document.get();
  DetachShared(m_document);
  if (m_document.get() != before)
    m_sceneGraph->SetDocumentRef(m_document);

  if (!m_document->GetMetaData()) {
    if (text.isEmpty())
      return;
    m_document->SetMetaData(make_ptr<MetaData>());
  }
  MetaDataSection::Slot& section = m_document->SectionForWrite(kGuidesSection);
  DetachShared(section);
  if (!text.isEmpty()) {
    section->SetValue(kGuidesValue, text);
    return;
  }
  if (!section->HasValue(kGuidesValue))
    return;
  section->RemoveValue(kGuidesValue);
  if (!section->IsEmpty())
    return;
  const DocumentData* held = m_document.get();
  DetachShared(m_document);
  if (m_document.get() != held)
    m_sceneGraph->SetDocumentRef(m_document);
  m_document->RemoveSection(kGuidesSection);
}

void WorkSpace::ReadGuides(Guides& guides) const
{
  const MetaDataSection* section = guidesSection(m_document.get());
  if (!section)
    return;
  const QVariant value = section->Value(kGuidesValue);
  if (!value.isValid())
    return;
  const QStringList parts = value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    DataView::Guide guide;
    if (DataView::ParseGuide(guide, part))
      guides.push_back(guide);
  }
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

// Transactions --------------------------------------------------------------

bool WorkSpace::InTransaction() const
{
  return m_history.InTransaction();
}

void WorkSpace::RequireTransaction() const
{
  if (!InTransaction())
    qFatal("Attempt change document outside transaction\n");
}

void WorkSpace::CopyViewStateIn()
{
  if (!m_document)
    return;
  // Into the snapshot itself: the entry the commit recorded holds the same
  // object and so keeps the view of the moment of the commit. Work threads
  // never read these fields.
  DocumentData& document = *m_document;
  if (document.Selection() != m_view.selection)
    document.Selection() = m_view.selection;
  if (document.CurrentId() != m_view.currentId)
    document.SetCurrentId(m_view.currentId);
  if (document.GetItemSets() != m_view.itemSets)
    document.GetItemSets() = m_view.itemSets;
}

void WorkSpace::CopyViewStateOut()
{
  if (!m_document) {
    m_view = ViewState();
    return;
  }
  m_view.selection = m_document->Selection();
  m_view.currentId = m_document->CurrentId();
  m_view.reserved = 0;
  m_view.itemSets = m_document->GetItemSets();
}

int WorkSpace::RestoredSnapshotFlags(const DocumentData* before, bool withWindow) const
{
  int flags = 0;
  if (withWindow && resolutionsDiffer(before, m_document.get()))
    flags |= kViewResolution;
  if (withWindow && guidesSection(before) != guidesSection(m_document.get()))
    flags |= kReadGuides;
  return flags;
}

void WorkSpace::BeginTransaction(const QString& title, const QString& category, int flags)
{
  // A second begin would replace the starting snapshot of the open
  // transaction, which its rollback must put back.
  if (InTransaction()) {
    qCCritical(docLog(), "BeginTransaction: a transaction is open already");
    return;
  }
  HistoryEntry entry;
  entry.snapshot = m_document;
  entry.title = title;
  entry.category = category;
  entry.kind = 0;
  m_history.BeginTransaction(entry, (flags & kMergeFlag) != 0);
  SetBusyState(true, flags & ~kMergeFlag);
}

void WorkSpace::CommitTransaction()
{
  if (!InTransaction()) {
    qCCritical(docLog(), "CommitTransaction: no transaction is open");
    return;
  }
  m_history.CommitTransaction(m_document);
  CopyViewStateIn();
  NotifyChanges(kHistoryChanged);
  if (m_sceneGraph->state == kValidatedState)
    UpdateThumbnails(m_document.get());
  else
    m_pendingViewUpdates |= kPendingThumbnails;
  PopBusyState();
}

void WorkSpace::RollbackTransaction()
{
  // Without a transaction the history has no starting snapshot: the
  // document would be replaced by nothing.
  if (!InTransaction()) {
    qCCritical(docLog(), "RollbackTransaction: no transaction is open");
    return;
  }
  const DocumentData::ptr_t before = m_document;
  m_history.RollbackTransaction(m_document);
  if (m_document != before) {
    const int flags = kRestored | RestoredSnapshotFlags(before.get(), m_imageWindow != nullptr);
    CopyViewStateOut();
    NotifyChanges(flags);
  } else if (m_pendingViewUpdates & kPendingThumbnails) {
    UpdateThumbnails(m_document.get());
  }
  PopBusyState();
}

int WorkSpace::CreateIsolationGroup(const QString& title, const QString& category, const char* ownerName, int kind)
{
  const int id = m_history.CreateIsolationGroup(title, category, ownerName, kind);
  NotifyChanges(kHistoryChanged);
  return id;
}

void WorkSpace::EndIsolationGroup(int group, bool accept)
{
  const UndoRedo* node = m_history.FindNode(group);
  const int kind = node ? node->kind : -1;
  const bool inTransaction = InTransaction();

  bool ended = false;
  if (inTransaction) {
    const DocumentData::ptr_t before = m_document;
    m_history.RollbackTransaction(m_document);
    if (m_document != before) {
      m_pendingChanges |= kRestored | RestoredSnapshotFlags(before.get(), m_imageWindow != nullptr);
      CopyViewStateOut();
      m_history.EndIsolationGroup(group, accept);
      ended = true;
    }
  }
  if (!ended) {
    if (m_sceneGraph->state != kValidatedState)
      m_sceneGraph->Validate(2);
    // Thumbnail jobs refer to the snapshots the group is about to drop.
    m_thumbnailThread->WaitIdle(QEventLoop::AllEvents);
    m_history.EndIsolationGroup(group, accept);
    m_sceneGraph->SetDocumentRef(m_history.CurrentSnapshotSlot());
  }

  if (kind == 3) {
    const DocumentData::ptr_t& current = m_history.CurrentSnapshotSlot();
    m_cleanTag = current ? current->tag() : 0;
  }
  ApplyHistoryState();
  if (inTransaction)
    PopBusyState();
}

void WorkSpace::ApplyHistoryState()
{
  const DocumentData::ptr_t snapshot = m_history.CurrentSnapshotSlot();
  int flags = kHistoryChanged | kAllPanels;
  if (snapshot != m_document) {
    if (resolutionsDiffer(m_document.get(), snapshot.get()))
      flags |= kViewResolution;
    if (guidesSection(m_document.get()) != guidesSection(snapshot.get()))
      flags |= kReadGuides;
    m_document = snapshot;

    if (m_pendingChanges & kKeepViewState) {
      flags |= kTakeSnapshot;
    } else {
      const int oldMode = m_view.selection.selectionMode;
      CopyViewStateOut();
      const LayerSelection& selection = m_view.selection;
      if (selection.selectionMode == oldMode) {
        flags |= kTakeSnapshot;
      } else {
        const bool oneSelected = selection.selectedIds.size() == 1;
        DataStorage::ChannelSet working;
        if (selection.selectionMode != 0 && oneSelected)
          working = kMaskChannel;
        else if (__builtin_popcount(m_sceneGraph->workingChannels.bits()) == 1)
          working = m_document ? m_document->ChannelSet() : DataStorage::ChannelSet();
        if (oneSelected && selection.selectedIds.first() != 0) {
          const Layer* layer = m_document ? m_document->FindLayer(selection.selectedIds.first()).get() : nullptr;
          m_sceneGraph->SetWorkingLayer(layer, selection.selectionMode != 0, false);
        }
        m_sceneGraph->ChangeWorkingChannels(working);
        m_shownChannels = int(m_sceneGraph->workingChannels.bits());
        flags |= 0xc5;
      }
    }
  }
  if (m_document && m_document->Root() && m_document->Root()->ThumbnailKey(false).isEmpty()) {
    // The document's own thumbnail is missing: ask for it.
    m_sceneGraph->RecordLayerChange(m_document.get(), 0, -4);
    m_pendingViewUpdates |= kPendingThumbnails;
  }
  NotifyChanges(flags);
}

// Write access --------------------------------------------------------------

DocumentData::ptr_t& WorkSpace::DocumentForWrite()
{
  RequireTransaction();
  return m_document;
}

Layer::ptr_t& WorkSpace::LayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  if (!document)
    return Layer::EmptyWriteSlot();
  // Compared by address only: a counted reference held here would itself
  // make the layer look shared.
  const Layer* found = document->FindLayer(id).get();
  if (!found)
    return Layer::EmptyWriteSlot();
  DetachShared(document);
  DetachShared(document->RootSlot());
  Layer::ptr_t& slot = document->RootSlot()->FindLayerForWrite(id);
  DetachShared(slot);
  RebindLayer(id, slot, slot.get() != found, document, code);
  return slot;
}

Layer::ptr_t& WorkSpace::RasterLayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  static Layer::ptr_t nullSlot;
  Q_ASSERT(!nullSlot);
  if (!document || !qobject_cast<const RasterLayer*>(document->FindLayer(id).get()))
    return nullSlot;
  return LayerForWrite(document, id, code);
}

Layer::ptr_t& WorkSpace::ShapesLayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  static Layer::ptr_t nullSlot;
  Q_ASSERT(!nullSlot);
  if (!document || !qobject_cast<const ShapesLayer*>(document->FindLayer(id).get()))
    return nullSlot;
  return LayerForWrite(document, id, code);
}

void WorkSpace::RebindLayer(int id, const Layer::ptr_t& layer, bool changed, DocumentData::ptr_t& document, int code)
{
  m_sceneGraph->RebindLayer(id, layer, changed, document, code);
}

const RasterLayer::PlanePtr& WorkSpace::RasterLayerPlane(int id) const
{
  static const RasterLayer::PlanePtr nullSlot;
  Q_ASSERT(!nullSlot);
  const auto* layer = m_document ? qobject_cast<const RasterLayer*>(m_document->FindLayer(id).get()) : nullptr;
  return layer ? layer->PlaneSlot() : nullSlot;
}

DataStorage::PixelPlane* WorkSpace::RasterLayerPlaneForWrite(int id, int code)
{
  RequireTransaction();
  Layer::ptr_t& slot = RasterLayerForWrite(m_document, id, code);
  if (!slot)
    return nullptr;
  DetachShared(slot);
  RasterLayer::PlanePtr* plane = static_cast<RasterLayer*>(slot.get())->PlaneSlotForWrite();
  // The copy shares the channels tile by tile; only written tiles split.
  if (*plane && (*plane)->refCount() > 1)
    *plane = make_ptr<DataStorage::PixelPlane>(**plane);
  return plane->get();
}

void WorkSpace::InvalidateLayer(int id, const RectList& region, bool refreshBounds)
{
  InvalidateLayerFlags(id, SceneGraphState(), region, refreshBounds);
}

void WorkSpace::InvalidateLayerFlags(int id, int channels, const RectList& region, bool refreshBounds)
{
  if (refreshBounds && m_document && (channels & (kMaskChannel | kAlphaChannel))) {
    Layer* layer = m_document->FindLayer(id).get();
    if (layer && historyHoldsLayer(m_history, id, layer)) {
      // Undo and the scene-graph and thumbnail threads read the history's
      // object: the marks go on a private copy, which only a transaction
      // may take.
      if (InTransaction()) {
        const int code = -(((channels & kAlphaChannel) ? 1 : 0) | ((channels & kMaskChannel) ? 2 : 0));
        layer = LayerForWrite(m_document, id, code).get();
      } else {
        qCCritical(docLog(), "InvalidateLayerFlags: layer %d is the history's and no transaction is open; its bounds are left",
                   id);
        layer = nullptr;
      }
    }
    if (layer) {
      if (channels & kMaskChannel)
        layer->MarkMaskChanged();
      if (channels & kAlphaChannel)
        layer->MarkContentChanged();
    }
  }
  m_sceneGraph->InvalidateLayerRegion(id, channels, region);
}

void WorkSpace::InvalidateLayerRect(int id, int code)
{
  const Layer* layer = m_document ? m_document->FindLayer(id).get() : nullptr;
  if (!layer)
    return;
  m_sceneGraph->InvalidateLayerChannels(id, code, int(layer->ChannelMask().bits()));
}

void WorkSpace::InvalidateRect(int id, int code, int channels)
{
  m_sceneGraph->InvalidateLayerChannels(id, code, channels);
}

// Notification --------------------------------------------------------------

void WorkSpace::NotifyChanges(int flags)
{
  if (flags & kViewResolution) {
    flags &= ~kViewResolution;
    if (m_imageWindow)
      UpdateViewResolution();
  }
  if (flags & kReadGuides) {
    flags &= ~kReadGuides;
    if (m_imageWindow) {
      Guides guides;
      ReadGuides(guides);
      m_imageWindow->Overlays()->SetGuides(guides);
    }
  }
  if (!flags)
    return;

  if (flags & kHistoryChanged) {
    if (flags & kAllPanels)
      flags |= kPanelBits;
    const UndoRedo* active = m_history.ActiveNode(m_history.CurrentVersion());
    const int activeId = active ? active->id : 0;
    if (activeId == m_historyTag) {
      flags |= kAnnounce;
    } else {
      m_historyTag = activeId;
      flags |= kAnnounce | kActiveNodeChanged;
    }
  }
  const int tag = m_document ? m_document->tag() : 0;
  if (tag != m_documentTag) {
    m_documentTag = tag;
    flags |= kDocumentReplaced;
  }
  int changes = flags | m_pendingChanges;

  if (!(flags & kAnnounce)) {
    m_pendingChanges = changes;
    if (!(changes & kFlush))
      return;
    if (m_pendingChanges & (kTakeSnapshot | kTakeSnapshotFull)) {
      const int mode = (m_pendingChanges & kTakeSnapshotFull) ? 10 : (m_pendingChanges & kKeepViewState) ? 12 : 9;
      m_pendingChanges |= m_sceneGraph->SetDocument(m_document, m_view.currentId, m_view.selection.selectedIds, mode);
    }
    if (m_pendingChanges & (kCompositeView | kChannelOverlay))
      RefreshView(m_pendingChanges);
    m_pendingChanges &= ~(kTakeSnapshot | kTakeSnapshotFull | kKeepViewState | kFlush);
    return;
  }

  m_pendingChanges = 0;
  if (changes & (kTakeSnapshot | kTakeSnapshotFull)) {
    const int mode = (changes & kTakeSnapshotFull) ? 2 : (changes & kKeepViewState) ? 4 : 1;
    changes |= m_sceneGraph->SetDocument(m_document, m_view.currentId, m_view.selection.selectedIds, mode);
  }
  if (changes & kHistoryChanged) {
    m_sceneGraph->ResetNodeCaches();
    if (m_imageWindow)
      UpdateLayerBounds(LayerSelection());
  }
  RefreshView(changes);
  // No tool has a change hook yet; the tool's step comes with the first one.
  if (m_filter) {
    // The filter may replace itself from its hook.
    const WorkSpaceFilter::ptr_t filter = m_filter;
    const int masked = changes & (filter->GetView() ? kFilterViewChanges : kActiveNodeChanged);
    if (masked)
      filter->OnWorkSpaceChanged(masked);
  }
  emit WorkSpaceChanges(changes);
}

void WorkSpace::RefreshView(int changes)
{
  if (!(changes & (kCompositeView | kChannelOverlay)))
    return;
  UpdateShownChannels(true);
  if (m_sceneGraph->state != kValidatedState)
    m_pendingViewUpdates |= (changes >> 2) & (kPendingComposite | kPendingOverlay);
  else if (changes & kCompositeView)
    UpdateCompositeView();
  else
    UpdateChannelOverlay();
}

void WorkSpace::SG_Validated(const DocumentData* document)
{
  if (m_pendingViewUpdates & kPendingComposite)
    UpdateCompositeView();
  else if (m_pendingViewUpdates & kPendingOverlay)
    UpdateChannelOverlay();
  if ((m_pendingViewUpdates & kPendingThumbnails) && !InTransaction())
    UpdateThumbnails(document);
}

void WorkSpace::EmitRemove_NIG_Filter()
{
  if (m_filter)
    emit WorkSpaceChanges(kRemoveFilter);
}

// Thumbnails: the parts that need thumbnail jobs come with them.

void WorkSpace::UpdateThumbnails(const DocumentData* document)
{
  Detail::cSceneGraph& graph = *m_sceneGraph;
  if (graph.changes.empty()) {
    m_pendingViewUpdates &= ~kPendingThumbnails;
    return;
  }
  using Record = Detail::cSceneGraph::ChangeRecord;
  // A ThumbnailReady handler may record changes of its own: they are kept
  // for the next call, behind the records that wait.
  const std::vector<Record> records = std::move(graph.changes);
  graph.changes.clear();
  std::vector<Record> retry;
  bool met = false;
  bool posted = false;

  auto post = [&](const Detail::ThumbnailJob& job) {
    m_thumbnailThread->PostJob(&job);
    posted = true;
  };
  // Another record of the snapshot waits already: this one waits with it.
  auto waiting = [&](const DocumentData* snapshot) {
    return std::any_of(retry.begin(), retry.end(), [&](const Record& r) { return r.object.refersTo(snapshot); });
  };

  for (const Record& record : records) {
    const ptr_t<const DocumentData> snapshot = record.object.lock();
    if (!snapshot)
      continue;
    if (snapshot.get() == document)
      met = true;
    const bool ready = snapshot.get() == document && graph.state != kEmptyTreeState;
    Detail::ThumbnailJob job;
    job.kind = record.kind;
    job.document = snapshot;

    if (record.kind == 0 && record.layerId == 0) {
      if (ready) {
        Layer* root = snapshot->Root().get();
        job.source = coarsestValidPlane(graph.displayPyramid, DataStorage::ChannelSets::All);
        job.object = root;
        job.key = MakeThumbnailKey(*snapshot, *root);
        post(job);
      } else if (met) {
        retry.push_back({0, snapshot, 0});
      }
      continue;
    }

    if (record.kind == 0 || record.kind == 1) {
      const Layer::ptr_t& layer = snapshot->FindLayer(record.layerId);
      if (!layer)
        continue;
      if (record.kind == 0 && layer->KindId() != kRasterKind && layer->KindId() != kShapesKind)
        continue;
      Detail::cBaseNodeSG* node = ready ? graph.FindNode(record.layerId) : nullptr;
      job.object = layer.get();
      if (node) {
        job.source = coarsestValidPlane(record.kind == 0 ? node->contentCache : node->maskCache, 0x1fffe);
        job.key = MakeThumbnailKey(*snapshot, *layer);
        post(job);
        continue;
      }
      if (waiting(snapshot.get())) {
        retry.push_back(record);
        continue;
      }
      job.key = MakeThumbnailKey(*snapshot, *layer);
      bool direct = true;
      if (record.kind == 1) {
        if (const DataStorage::DataChannel::ptr_t& mask = layer->Mask()) {
          job.source = DataStorage::PixelPlane(*mask, DataStorage::ChannelIds::Mask);
          job.offset = layer->MaskOffset();
          direct = false;
        }
      } else {
        const DataStorage::PixelPlane& plane = layer->Plane();
        if (plane.width() >= 1 && plane.height() >= 1) {
          job.source = plane;
          job.offset = layer->Position();
          direct = false;
        }
      }
      if (direct) {
        // Nothing to draw: the thumbnail goes.
        layer->SetThumbnail(QImage(), record.kind == 1, QString());
        emit ThumbnailReady(record.kind, record.layerId);
      } else {
        post(job);
      }
      continue;
    }

    if (record.kind == 2) {
      const ExtraChannel::ptr_t& channel = snapshot->FindChannel(record.layerId, false);
      if (!channel)
        continue;
      job.object = channel.get();
      if (ready && channel->id == graph.selectionChannelId) {
        job.source = coarsestValidPlane(graph.selectionPyramid, DataStorage::ChannelSets::All);
        job.key = MakeThumbnailKey(*snapshot, *channel);
        post(job);
      } else if (waiting(snapshot.get())) {
        retry.push_back(record);
      } else if (channel->channel && channel->channel->width() >= 1 && channel->channel->height() >= 1) {
        job.source = DataStorage::PixelPlane(*channel->channel, DataStorage::ChannelIds::Selection);
        job.offset = channel->offset;
        job.key = MakeThumbnailKey(*snapshot, *channel);
        post(job);
      } else {
        channel->SetThumbnail(QImage(), QString());
        emit ThumbnailReady(2, record.layerId);
      }
    }
  }

  retry.insert(retry.end(), graph.changes.begin(), graph.changes.end());
  graph.changes = std::move(retry);
  if (graph.changes.empty())
    m_pendingViewUpdates &= ~kPendingThumbnails;
  if (posted)
    m_thumbnailThread->SetEnabled(true);
}

void WorkSpace::SignalFromThumbnailThread(int, const void* data)
{
  const auto& job = *static_cast<const Detail::ThumbnailJob*>(data);
  int kind = 0;
  Layer::ptr_t layer;
  ExtraChannel::ptr_t channel;
  ptr_t<const DocumentData> snapshot;
  QString key;
  QImage image;
  {
    // The job was written on the work thread and handed over inside Qt;
    // taking the thread's mutex orders that in a way the thread sanitizer
    // sees too. Released before anything is stored or emitted: a handler may
    // post jobs.
    std::unique_lock<std::mutex> lock;
    if (std::mutex* mutex = m_thumbnailThread->ThreadMutex())
      lock = std::unique_lock<std::mutex>(*mutex);
    kind = job.kind;
    if (kind == 2)
      channel = job.object.lockChannel();
    else
      layer = job.object.lockLayer();
    snapshot = job.document.lock();
    key = job.key;
    image = job.image;
  }
  if (!layer && !channel)
    return;
  if (!snapshot)
    snapshot = m_document;

  const bool isMask = kind == 1;
  const int id = channel ? channel->id : layer->Id();
  if (channel)
    channel->SetThumbnail(image, key);
  else
    layer->SetThumbnail(image, isMask, key);

  // The same object in the later steps of the history gets the image too,
  // up to the first step that shows this generation or a newer one.
  const int generation = ThumbnailSerial(key);
  QList<DocumentData::ptr_t> later;
  m_history.SnapshotsAfter(snapshot.get(), later);
  for (const DocumentData::ptr_t& step : later) {
    QImage shown;
    if (channel) {
      const ExtraChannel::ptr_t& same = step->FindChannel(id, false);
      if (!same)
        break;
      same->GetThumbnail(shown, -1);
      if (isNewer(shown, generation))
        break;
      same->SetThumbnail(image, key);
    } else {
      Layer* same = id == 0 ? step->Root().get() : step->FindLayer(id).get();
      if (!same)
        break;
      same->GetThumbnail(shown, isMask, -1);
      if (isNewer(shown, generation))
        break;
      same->SetThumbnail(image, isMask, key);
    }
  }
  emit ThumbnailReady(kind, id);
}

// View coupling ---------------------------------------------------------------

DataView::ImageWindow* WorkSpace::GetImageWindow() const
{
  return m_imageWindow;
}

DataView::Navigator* WorkSpace::GetViewport() const
{
  return m_viewport;
}

GPU::FastViewport* WorkSpace::MasterViewport() const
{
  return m_imageWindow ? m_imageWindow->MasterViewport() : nullptr;
}

void WorkSpace::RestoreViewColors(GPU::FastViewport* viewport) const
{
  viewport->SetEffectColor(m_effectColor);
  viewport->SetTransparencyGrid(GPU::EffectScheme{m_gridColor1, m_gridColor2, m_gridSize});
}

void WorkSpace::SetImageWindow(DataView::ImageWindow* window)
{
  if (window == m_imageWindow)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  if (DataView::ImageWindow* old = m_imageWindow) {
    if (m_filter)
      WorkSpaceFilter::AttachToView(nullptr, old);
    else if (m_tool)
      WorkSpaceTool::AttachToolToView(nullptr, old);
    m_guideTool.CancelEdit();
    disconnect(old, nullptr, this, nullptr);
    if (GPU::FastViewport* viewport = old->MasterViewport()) {
      disconnect(viewport, nullptr, this, nullptr);
      m_scheme = 4;
      {
        const QSignalBlocker blocker(viewport);
        RestoreViewColors(viewport);
      }
      if (viewport->IsConnected(&sg.selectionPyramid))
        viewport->DisconnectDataSource(&sg.selectionPyramid);
      if (viewport->IsConnected(&sg.extraPyramid))
        viewport->DisconnectDataSource(&sg.extraPyramid);
      if (viewport->IsConnected(&sg.displayPyramid)) {
        viewport->DisconnectDataSource(&sg.displayPyramid);
        disconnect(this, nullptr, viewport, nullptr);
      }
    }
    sg.SetImageWindowData(nullptr);
    old->SetNavigator(nullptr);
    m_imageWindow = nullptr;
  }

  m_imageWindow = window;
  if (!window)
    return;
  connect(window, &DataView::ImageWindow::EffectSchemeChanged, this, &WorkSpace::ImageWindowEffectSchemeChanged);
  connect(window, &DataView::ImageWindow::SetBaseImage, this, &WorkSpace::ImageWindowSetBaseImage);
  connect(window, &DataView::ImageWindow::ImageZoomed, this, &WorkSpace::ImageWindowZoomed);
  connect(window, &DataView::ImageWindow::ViewportMoved, this, &WorkSpace::ImageWindowMoved);
  connect(window, &DataView::ImageWindow::ViewportSized, this, &WorkSpace::ImageWindowSized);

  GPU::FastViewport* viewport = window->MasterViewport();
  if (viewport) {
    m_effectColor = viewport->effectColor;
    const GPU::EffectScheme grid = viewport->GetTransparencyGrid();
    m_gridColor1 = grid.color1;
    m_gridColor2 = grid.color2;
    m_gridSize = grid.size;
  }
  sg.SetImageWindowData(viewport);
  sg.Validate(2);
  const DPoint origin{0, 0};
  if (viewport)
    viewport->ConnectDataSource(&sg.displayPyramid, &origin, 0, 1, nullptr, 1.0f);
  if (m_document) {
    UpdateShownChannels(true);
    sg.Validate(2);
    if (viewport)
      viewport->SetSourceChannels(&sg.displayPyramid, DataStorage::ChannelSet(uint32_t(m_shownChannels)), true);
    if (sg.workingMode != 1)
      UpdatePreviewScheme();
    UpdateChannelOverlay();
  }
  window->SetNavigator(m_viewport);
  if (m_filter)
    WorkSpaceFilter::AttachToView(m_filter.get(), window);
  else if (m_tool)
    WorkSpaceTool::AttachToolToView(m_tool.get(), window);
  window->Overlays()->SetGuideTool(&m_guideTool);

  UpdateViewResolution();
  Guides guides;
  ReadGuides(guides);
  window->Overlays()->SetGuides(guides);
  UpdateLayerBounds(LayerSelection());
}

void WorkSpace::SetViewport(DataView::Navigator* navigator)
{
  if (navigator == m_viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  if (DataView::Navigator* old = m_viewport) {
    GPU::FastViewport* viewport = old->Viewport();
    if (viewport->IsConnected(&m_navigatorImage))
      viewport->DisconnectDataSource(&m_navigatorImage);
    bool composite = false;
    for (DataStorage::DataPyramid* source : {&sg.displayPyramid, &sg.followPyramid}) {
      if (viewport->IsConnected(source)) {
        viewport->DisconnectDataSource(source);
        composite = true;
      }
    }
    if (composite)
      disconnect(this, nullptr, viewport, nullptr);
    sg.SetViewport(nullptr);
    if (m_imageWindow)
      m_imageWindow->SetNavigator(nullptr);
    m_viewport = nullptr;
  }

  m_viewport = navigator;
  if (!navigator)
    return;
  GPU::FastViewport* viewport = navigator->Viewport();
  sg.SetViewport(viewport);
  sg.Validate(2);
  const DPoint origin{0, 0};
  viewport->ConnectDataSource(&sg.displayPyramid, &origin, 0, 1, nullptr, 1.0f);
  if (m_navigatorImage.levelCount() > 0) {
    viewport->ConnectDataSource(&m_navigatorImage, &origin, 0, 1, nullptr, 1.0f);
    viewport->SetSourceVisible(&m_navigatorImage, true, true);
  }
  if (m_imageWindow)
    m_imageWindow->SetNavigator(navigator);
}

void WorkSpace::UpdateCompositeView()
{
  m_pendingViewUpdates &= ~(kPendingComposite | kPendingOverlay);
  Detail::cSceneGraph& sg = *m_sceneGraph;
  DataStorage::DataPyramid* composite = &sg.displayPyramid;
  if (sg.workingMode == 1) {
    if (m_viewport) {
      GPU::FastViewport* navigator = m_viewport->Viewport();
      if (m_navigatorImage.levelCount() == 0 && navigator->IsConnected(composite))
        navigator->SetSourceVisible(composite, true, true);
    }
    GPU::FastViewport* viewport = MasterViewport();
    if (!viewport)
      return;
    if (viewport->IsConnected(composite)) {
      m_scheme = 4;
      {
        const QSignalBlocker blocker(viewport);
        RestoreViewColors(viewport);
      }
      viewport->SetSourceVisible(composite, true, true);
    }
    viewport->SetSourceChannels(composite, DataStorage::ChannelSet(uint32_t(m_shownChannels)), true);
    if (viewport->IsConnected(&sg.extraPyramid))
      viewport->SetSourceVisible(&sg.extraPyramid, false, true);
  } else {
    if (!MasterViewport())
      return;
    UpdatePreviewScheme();
  }
  UpdateChannelOverlay();
}

void WorkSpace::UpdateChannelOverlay()
{
  m_pendingViewUpdates &= ~kPendingOverlay;
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  DataStorage::DataPyramid* overlay = &sg.selectionPyramid;
  const bool shown = m_document && m_document->FindChannel(m_view.currentId, false) && sg.workingMode != 3;
  if (shown) {
    if (!viewport->IsConnected(overlay)) {
      const DPoint origin{0, 0};
      viewport->ConnectDataSource(overlay, &origin, m_overlayKind, 1, nullptr, 1.0f);
    }
    viewport->SetSourceVisible(overlay, true, true);
  } else if (viewport->IsConnected(overlay)) {
    viewport->SetSourceVisible(overlay, false, true);
  }
}

namespace {

constexpr uint32_t kColourBits = 0x1ffe;

// The model of a pyramid level's channels, only for a model's exact set.
int modelOfLevel(uint32_t channels)
{
  switch (channels) {
  case 0x2:
    return 1;
  case 0x1c:
    return 2;
  case 0x1e0:
    return 3;
  case 0xe00:
    return 4;
  case 0x1000:
    return 5;
  default:
    return 0;
  }
}

} // namespace

void WorkSpace::UpdateShownChannels(bool force)
{
  const Detail::cSceneGraph& sg = *m_sceneGraph;
  if (!m_document || sg.state == 1)
    return;
  const uint32_t working = sg.workingChannels.bits();
  const uint32_t shown = uint32_t(m_shownChannels);
  const uint32_t documentColours = m_document->ChannelSet().bits() & kColourBits;
  uint32_t colours = 0;
  if (working & kColourBits) {
    if (force || shown == 0 || DataStorage::colorModelOfChannels(working) != DataStorage::colorModelOfChannels(shown))
      colours = working & kColourBits;
    else
      // The user's choice of channels stays while the model does.
      colours = (shown & kColourBits) ? (shown & kColourBits) : documentColours;
  } else {
    const DataStorage::DataPyramid& composite = sg.displayPyramid;
    const int levelModel =
        composite.levelCount() > 0 ? modelOfLevel(composite.level(0).channels().bits() & 0x1fffe) : 0;
    if (levelModel != 0 && levelModel == DataStorage::colorModelOfChannels(shown))
      colours = shown & kColourBits;
    else
      colours = documentColours;
  }
  m_shownChannels = int((working & 0x1c000) | colours | kAlphaChannel);
}

void WorkSpace::UpdatePreviewScheme()
{
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  Detail::cSceneGraph& sg = *m_sceneGraph;
  static constexpr int kKinds[] = {5, 6, 5, 5, 3, 4};
  const int scheme = sg.SchemeValue();
  const int kind = scheme >= 0 && scheme <= 5 ? kKinds[scheme] : 3;
  DataStorage::DataPyramid* preview = &sg.extraPyramid;
  if (viewport->IsConnected(preview)) {
    viewport->SetSourceKind(preview, kind, false);
  } else {
    const DPoint origin{0, 0};
    viewport->ConnectDataSource(preview, &origin, kind, 1, nullptr, 1.0f);
  }
  m_scheme = scheme;
  bool visible = true;
  {
    const QSignalBlocker blocker(viewport);
    if (scheme == 2 || scheme == 3) {
      // Mask on black or on white: a selection is tinted with the grey,
      // anything else lies on a plain grey ground and is not drawn itself.
      const int g = scheme == 2 ? 0 : 255;
      const QColor grey(g, g, g, 255);
      if (sg.workingChannels.bits() & kSelectionChannel) {
        viewport->SetEffectColor(grey);
      } else {
        viewport->SetTransparencyGrid(GPU::EffectScheme{grey, grey, 64});
        visible = false;
      }
    } else {
      RestoreViewColors(viewport);
    }
  }
  viewport->SetSourceVisible(preview, visible, true);
}

void WorkSpace::UpdateViewResolution()
{
  if (!m_document || !m_imageWindow)
    return;
  DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
  const QPointF dpi = m_document->Resolution();
  const DPoint current = overlays->Resolution();
  if (std::fabs(dpi.x() - current.x) > 1e-6 || std::fabs(dpi.y() - current.y) > 1e-6)
    overlays->SetResolution(DPoint{dpi.x(), dpi.y()});
}

void WorkSpace::UpdateLayerBounds(const LayerSelection& excluded)
{
  if (!m_imageWindow)
    return;
  std::vector<LayersBounds::Bounds> list;
  if (m_document && m_document->Root()) {
    LayersBounds visitor(false, true, excluded);
    m_document->Root()->Accept(visitor);
    list = std::move(visitor.bounds);
    // A single layer covering exactly the canvas outlines nothing the
    // canvas does not.
    const QSize size = m_document->Size();
    if (list.size() == 1 && int(list[0].left) == 0 && int(list[0].top) == 0 && int(list[0].right) == size.width() &&
        int(list[0].bottom) == size.height())
      list.clear();
  }
  DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
  if (!list.empty() || !overlays->SnapRects().empty())
    overlays->SetSnapRects(list);
}

void WorkSpace::ImageWindowEffectSchemeChanged(int effect)
{
  GPU::FastViewport* viewport = MasterViewport();
  if (!viewport)
    return;
  if (effect == 1) {
    const GPU::EffectScheme grid = viewport->GetTransparencyGrid();
    m_gridColor1 = grid.color1;
    m_gridColor2 = grid.color2;
    m_gridSize = grid.size;
  } else if (effect == 3) {
    m_effectColor = viewport->effectColor;
  }
  if (m_scheme != 2 && m_scheme != 3)
    return;
  // The user's colours are kept for later; the mask view keeps its grey.
  const int g = m_scheme == 2 ? 0 : 255;
  const QColor grey(g, g, g, 255);
  const uint32_t working = m_sceneGraph->workingChannels.bits();
  const QSignalBlocker blocker(viewport);
  if (working & kSelectionChannel) {
    if (effect == 3)
      viewport->SetEffectColor(grey);
  } else if (effect == 1 && __builtin_popcount(working & kColourBits) == 1) {
    viewport->SetTransparencyGrid(GPU::EffectScheme{grey, grey, 64});
  }
}

void WorkSpace::ImageWindowSetBaseImage()
{
  if (!m_imageWindow || (!m_tool && !m_filter))
    return;
  const ISize size = m_imageWindow->BaseImageSize();
  // No tool has a base-image hook yet.
  if (m_filter) {
    const WorkSpaceFilter::ptr_t filter = m_filter;
    filter->OnViewportSized(size);
  }
}

void WorkSpace::ImageWindowZoomed(double zoom)
{
  m_sceneGraph->ViewportZoomed(zoom);
}

void WorkSpace::ImageWindowMoved(DPoint)
{
  m_sceneGraph->ViewportPanned();
}

void WorkSpace::ImageWindowSized(ISize)
{
  m_sceneGraph->ViewportPanned();
}

// Opening a document ------------------------------------------------------------

namespace {

// The colour model of a snapshot, by its colour channels' exact set.
DataStorage::ColorModel modelOfDocument(const DocumentData& document)
{
  return DataStorage::ColorModel(modelOfLevel(document.ChannelSet().bits() & kColourBits));
}

// Untitled entries get numbers above the largest one ending a title after
// a blank; the last entry stays untitled (the history names it).
void numberTitles(std::vector<snapshots_t::Entry>& entries)
{
  qint64 largest = 0;
  int untitled = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString& title = entries[i].name;
    if (title.isEmpty()) {
      if (i + 1 == entries.size())
        break;
      ++untitled;
      continue;
    }
    const int blank = title.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
      continue;
    bool ok = false;
    const int number = title.midRef(blank + 1).toInt(&ok, 10);
    if (ok && number > largest)
      largest = number;
  }
  for (snapshots_t::Entry& entry : entries) {
    if (untitled == 0)
      break;
    if (!entry.name.isEmpty())
      continue;
    entry.name = QString::number(++largest);
    --untitled;
  }
}

} // namespace

void WorkSpace::CloseDocument()
{
  ReleaseClipboard();
  Detail::cSceneGraph& sg = *m_sceneGraph;
  // No job may be taken up while the graph lets its document go.
  if (sg.recordChanges)
    m_thumbnailThread->SetEnabled(false);
  sg.Reset();
  sg.changes.clear();
  if (m_imageWindow)
    m_imageWindow->Overlays()->SetGuides(Guides());
  m_document = nullptr;
  m_cleanTag = 0;
  m_documentTag = 0;
  m_view.selection.clear();
  m_view.currentId = 0;
  m_view.reserved = 0;
  m_name.clear();
  {
    UndoRedoTree fresh;
    fresh.SetLimit(m_history.Limit());
    m_history.swap(fresh);
  }
  m_pendingChanges = 0;
  m_pendingViewUpdates = 0;
  m_historyTag = 0;
}

namespace {

// The first polyline of the shapes' outline, in document coordinates.
std::vector<QPointF> outlineOf(ShapesLayer& shapes, RenderCache& cache)
{
  std::vector<QPointF> polyline;
  const ShapesLayer::sDataHolder::ptr_t& holder = shapes.DataHolder();
  if (!holder || !holder->shapes)
    return polyline;
  for (const Shape_Elements::ptr_t& set : holder->shapes->sets) {
    if (!set)
      continue;
    std::vector<std::vector<QPointF>> lines;
    set->Flatten(lines, 0.5);
    if (!lines.empty()) {
      polyline = std::move(lines.front());
      break;
    }
  }
  const DAffineTransform m = shapes.FitGeometryTo(&cache, true).forward;
  for (QPointF& p : polyline) {
    const DPoint mapped = m.map(p.x(), p.y());
    p = QPointF(mapped.x, mapped.y);
  }
  return polyline;
}

} // namespace

void WorkSpace::RelinkTextOnPath(TextOnPathLayer& layer)
{
  if (!layer.Holder())
    return;
  // The holder is written below: the layer's own from here on.
  TextOnPathLayer::sDataHolder& holder = *layer.HolderForWrite();
  RenderCache cache;
  auto* shapes = qobject_cast<ShapesLayer*>(m_document->FindLayer(holder.link).get());
  if (!shapes)
    holder.link = 0;
  else
    TextOnPathLayer::SetPath(holder, holder.link, outlineOf(*shapes, cache), cache);
  RelayoutTextOnPath(layer, cache, false);
}

void WorkSpace::RelayoutTextOnPath(TextOnPathLayer& layer, RenderCache& cache, bool notify)
{
  TextOnPathLayer::sDataHolder* holder = layer.Holder().get();
  if (!holder || !holder->needsRender || !m_document)
    return;
  RectList region;
  region.reset(layer.GetBounds());
  region.translate(layer.Position().x(), layer.Position().y());
  TextOnPathLayer::PlaceLayer(*holder, layer, cache);
  RectList rendered;
  TextOnPathLayer::RenderText(*holder, m_document->Size(), layer.Position(), cache, &rendered);
  rendered.translate(layer.Position().x(), layer.Position().y());
  if (region.isEmpty())
    region.assign(rendered);
  else
    for (const Rect& r : rendered.rects)
      region.add(r);
  InvalidateLayerFlags(layer.Id(), SceneGraphState(), region, true);
  if (notify)
    NotifyChanges(kTextOnPathLaidOut);
}

void WorkSpace::Open(snapshots_t& snapshots, const QString& name, bool markClean)
{
  if (m_document)
    CloseDocument();
  m_name = name;

  Detail::cSceneGraph& sg = *m_sceneGraph;
  std::vector<snapshots_t::Entry>& entries = snapshots.entries;
  const int last = int(entries.size()) - 1;
  // The entry the history will make current, whose thumbnails are asked
  // for: the list's index (negative or past the end: the last entry), but
  // an untitled last entry always.
  int current = snapshots.currentIndex >= 0 ? std::min(snapshots.currentIndex, last) : last;
  if (last >= 0 && entries.back().name.isEmpty())
    current = last;
  DataStorage::cManagerCMM_Profile* profiles = DataStorage::cManagerCMM_Profile::instance();
  for (int i = 0; i <= last; ++i) {
    DocumentData::ptr_t& slot = entries[size_t(i)].snapshot;
    if (!slot)
      continue;
    DetachShared(slot);
    if (!slot->Profile() && profiles)
      slot->SetProfile(profiles->GetProfile(profiles->DefaultProfileName(modelOfDocument(*slot))));
    if (!slot->GetMetaData())
      slot->SetMetaData(make_ptr<MetaData>());

    InitValidations validations(*slot, sg.recordChanges && i == current ? &sg : nullptr);
    if (slot->Root())
      slot->Root()->Accept(validations);

    // Default names count the names of the snapshot being opened.
    std::swap(m_document, slot);
    for (Layer* layer : validations.UnnamedLayers)
      layer->SetName(DefaultLayerName(layer->KindId()));
    for (TextOnPathLayer* layer : validations.TextOnPathLinks)
      RelinkTextOnPath(*layer);
    std::swap(m_document, slot);

    if (!sg.changes.empty()) {
      QImage shown;
      if (slot->Root() && slot->Root()->GetThumbnail(shown, false, -1)) {
        const auto document = std::find_if(sg.changes.begin(), sg.changes.end(),
                                           [](const Detail::cSceneGraph::ChangeRecord& r) {
                                             return r.kind == 0 && r.layerId == 0;
                                           });
        if (document != sg.changes.end())
          sg.changes.erase(document);
      }
      m_pendingViewUpdates |= kPendingThumbnails;
    }
  }

  numberTitles(entries);

  if (entries.empty()) {
    m_document = nullptr;
    m_cleanTag = 0;
    m_documentTag = 0;
    m_view = ViewState();
    return;
  }

  m_document = m_history.AddCheckpoints(snapshots).snapshot;
  m_documentTag = m_document ? m_document->tag() : 0;
  m_cleanTag = markClean ? m_documentTag : 0;
  CopyViewStateOut();
  if (m_imageWindow) {
    DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
    Guides guides = overlays->Guides();
    ReadGuides(guides);
    overlays->SetGuides(guides);
    UpdateLayerBounds(LayerSelection());
  }
  NotifyChanges(kTakeSnapshot | kCompositeView | kAllPanels | kHistoryChanged);
}

} // namespace Orbel::Document
