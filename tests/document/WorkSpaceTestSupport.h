#pragma once
// Work-space tests: a small document (two groups of raster layers and a
// pixel-less leaf), the way a document gets into a work space until
// documents are opened through Open, and a recorder of WorkSpaceChanges.

#include "DocumentTestSupport.h"
#include "LayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "document/DocumentData.h"
#include "document/MetaData.h"
#include "document/RasterLayer.h"
#include "document/UndoRedoTree.h"
#include "document/WorkSpace.h"
#include "document/cSceneGraph.h"

#include <QObject>

#include <vector>

namespace Orbel::Document::Detail {

// What opening a document will do with a prepared list: the history takes
// it as checkpoints, its current snapshot becomes the document (and the
// document tag), and the view state is copied out of it. Nothing is
// announced.
struct WorkSpaceTestSeam
{
  static void Install(WorkSpace& ws, snapshots_t& list)
  {
    const snapshots_t::Entry& current = ws.m_history.AddCheckpoints(list);
    ws.m_document = current.snapshot;
    ws.m_documentTag = ws.m_document ? ws.m_document->tag() : 0;
    ws.CopyViewStateOut();
  }

  // The view refreshes that only notifications reach.
  static int& ShownChannels(WorkSpace& ws) { return ws.m_shownChannels; }
  static void UpdateShownChannels(WorkSpace& ws, bool force) { ws.UpdateShownChannels(force); }
  static void UpdateCompositeView(WorkSpace& ws) { ws.UpdateCompositeView(); }
  static int Scheme(const WorkSpace& ws) { return ws.m_scheme; }

  // The thumbnail steps, called as the validation, the commit and the
  // thumbnail thread would.
  static void UpdateThumbnails(WorkSpace& ws, const DocumentData* document) { ws.UpdateThumbnails(document); }
  static void Deliver(WorkSpace& ws, const void* job) { ws.SignalFromThumbnailThread(0, job); }
  static int& PendingViewUpdates(WorkSpace& ws) { return ws.m_pendingViewUpdates; }
};

} // namespace Orbel::Document::Detail

namespace DocumentTest {

// root { group 10 { raster 2, raster 3 }, group 20 { raster 4 }, leaf 5 },
// 128 x 128 RGBA, with metadata; the raster layers hold 64 x 64 planes.
Orbel::Document::DocumentData::ptr_t makeDocument();

// A work space with the document installed as its only snapshot.
inline void install(Orbel::Document::WorkSpace& ws, const Orbel::Document::DocumentData::ptr_t& doc)
{
  Orbel::Document::snapshots_t list;
  list.entries.push_back({doc, QString()});
  list.currentIndex = 0;
  Orbel::Document::Detail::WorkSpaceTestSeam::Install(ws, list);
}

// Every WorkSpaceChanges and WorkSpaceBusyChanged, in order.
struct Recorder
{
  explicit Recorder(Orbel::Document::WorkSpace& ws)
  {
    QObject::connect(&ws, &Orbel::Document::WorkSpace::WorkSpaceChanges, &context,
                     [this](int flags) { changes.push_back(flags); });
    QObject::connect(&ws, &Orbel::Document::WorkSpace::WorkSpaceBusyChanged, &context, [this] { ++busyChanges; });
  }
  // Ends the connections with the recorder.
  QObject context;
  std::vector<int> changes;
  int busyChanges = 0;
};

} // namespace DocumentTest
