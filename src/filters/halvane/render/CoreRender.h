#pragma once
// The tiled light renderer: turns a light effect into straight float Red,
// Green, Blue and Alpha over a run rectangle of a target plane. Every
// checked element is placed once (its frame), then drawn tile by tile into
// 64 x 64 buffers through its kind's render function; only tiles where
// something drew are written back. From 37 tiles on, workers on Qt's
// global thread pool take the tiles one at a time as they come free.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/LightElement.h"
#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <QList>
#include <QRunnable>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Orbel {
class RectList;
namespace DataStorage {
class PixelPlane;
class ProgressData;
} // namespace DataStorage
} // namespace Orbel

namespace Orbel::Document::Filters::ns_Halvane {

// Renders the elements (drawn last to first) over the run rectangle of the
// target (float channels 2, 3, 4 and 13 of the image size). True when a tile
// was written and the run was not cancelled; `changed` then holds the run
// rectangle, otherwise nothing. With a progress record and no element to
// draw it returns true at once without touching the target; without a
// record that case returns false (thumbnails must not take it for an error).
// With clearUndrawnAlpha (not with loadExisting) the Alpha of every tile
// where nothing drew becomes 0 over the run rectangle, as if the caller had
// cleared it first: the workers do it beside the drawing, and the tiles
// that are drawn keep their blocks to be overwritten in place.
bool CoreRender(bool allowThreads, bool loadExisting, const LightEffect* effect,
                const QList<LightElement>* elements, Orbel::Detail::RectT<int> runRect,
                DataStorage::PixelPlane* target, RectList* changed,
                DataStorage::ProgressData* progress, bool clearUndrawnAlpha = false);

// Renders one run rectangle on the calling thread with frames built by
// BuildElementFrames; true when it wrote a tile (also when a cancel stopped
// it afterwards).
bool CoreRect(bool loadExisting, const QList<LightElement>* elements,
              const std::vector<ElementFrame>* frames, const Orbel::Detail::RectT<int>* runRect,
              DataStorage::PixelPlane* target, DataStorage::ProgressData* progress);

// The tiles a rectangle touches: columns and rows, end exclusive, computed
// on unsigned values; an empty extent still gives one tile.
struct TileRange {
  int col0 = 0, col1 = 0, row0 = 0, row1 = 0;
  int cols() const { return col1 - col0; }
  int rows() const { return row1 - row0; }
};
TileRange TileRangeOf(const Orbel::Detail::RectT<int>& rect);

// The tiles of a range, handed out one at a time (row by row, each row left
// to right) to whichever thread asks next.
class TileQueue {
public:
  explicit TileQueue(const TileRange& range);
  // The next tile's column and row; false when none is left.
  bool next(int& col, int& row);

private:
  TileRange m_range;
  std::atomic<int64_t> m_next{0};
};

// Renders the tiles it takes from `tiles` over the clipped run rectangle
// (as CoreRect does with its own); true when it wrote a tile.
bool CoreTiles(bool loadExisting, const QList<LightElement>* elements,
               const std::vector<ElementFrame>* frames, const Orbel::Detail::RectT<int>& clip,
               TileQueue* tiles, DataStorage::PixelPlane* target, DataStorage::ProgressData* progress,
               bool clearUndrawnAlpha = false);

class CoreTaskLatch;

// One worker of a threaded render.
class CoreTask : public QRunnable {
public:
  CoreTask();
  void run() override;
  ~CoreTask() override;

  bool loadExisting = false;
  bool clearUndrawnAlpha = false;
  const QList<LightElement>* elements = nullptr;
  std::vector<ElementFrame>* frames = nullptr;
  Orbel::Detail::RectT<int> runRect; // clipped to the target
  TileQueue* tiles = nullptr;
  DataStorage::PixelPlane* target = nullptr;
  DataStorage::ProgressData* progress = nullptr;
  bool drew = false;
  bool cancelled = false;
  // Counted down when run() ends, so the render waits for its own workers
  // only. Stored last, with release: a worker that loads it sees every field above
  // (Qt's pool queue hands the task over where the thread sanitizer cannot see).
  std::atomic<CoreTaskLatch*> finished{nullptr};
};

// Whether the renderer gave the frame its data (and will draw the element).
inline bool FrameIsDrawn(const ElementFrame& frame) { return frame.blendFn != nullptr; }

// One frame per element, in list order, filled for the elements that are
// drawn: checked, of a kind the table can draw, and placeable (a finite
// toLocal). The others stay value-initialised. Preparation functions are
// not called here. Returns the number of frames filled.
int BuildElementFrames(const LightEffect& effect, const QList<LightElement>& elements, int width,
                       int height, std::vector<ElementFrame>& frames);
// Calls each filled frame's preparation function.
void PrepareElementFrames(const QList<LightElement>& elements, std::vector<ElementFrame>& frames);
// Deletes every preparation record.
void ReleaseElementFrames(std::vector<ElementFrame>& frames);

// The rectangle clipped to (0, 0, width, height); one that lies outside
// becomes an empty one on the border, so its tile range stays in the plane.
Orbel::Detail::RectT<int> ClipToTarget(const Orbel::Detail::RectT<int>& rect, int width, int height);

// Tests only: the thread count the renderer takes in place of
// QThread::idealThreadCount() (0 restores it).
void SetRenderThreadCountForTests(int threads);

} // namespace Orbel::Document::Filters::ns_Halvane
