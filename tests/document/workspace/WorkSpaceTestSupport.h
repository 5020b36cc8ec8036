#pragma once
// Work-space tests: a small document (two groups of raster layers and a
// pixel-less leaf), opening it, and a recorder of WorkSpaceChanges.

#include "document/core/DocumentTestSupport.h"
#include "document/snapshot/LayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/workspace/UndoRedoTree.h"
#include "document/workspace/WorkSpace.h"
#include "document/scenegraph/cSceneGraph.h"

#include <QObject>

#include <utility>
#include <vector>

namespace Orbel::Document::Detail {

// Reaches the refreshes and thumbnail steps that only notifications, the
// scene graph and the thumbnail thread call.
struct WorkSpaceTestSeam
{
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

// Opens the document as the work space's only snapshot, marked clean; doc
// becomes the snapshot opened (a copy when someone else shares it).
inline void openDocument(Orbel::Document::WorkSpace& ws, Orbel::Document::DocumentData::ptr_t& doc)
{
  Orbel::Document::snapshots_t list;
  list.entries.push_back({std::move(doc), QString()});
  ws.Open(list, QString(), true);
  doc = ws.Document();
}

inline void openDocument(Orbel::Document::WorkSpace& ws, Orbel::Document::DocumentData::ptr_t&& doc)
{
  Orbel::Document::DocumentData::ptr_t held = std::move(doc);
  openDocument(ws, held);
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
