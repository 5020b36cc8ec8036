#include "filters/halvane/render/CoreRender.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"
#include "worker/RectList.h"

#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

namespace Orbel::Document::Filters::ns_Halvane {

using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr int kTile = kElementTileSize;
constexpr int kTileElements = kTile * kTile;
constexpr DataStorage::ChannelId kRenderChannels[4] = {
    DataStorage::ChannelIds::Red, DataStorage::ChannelIds::Green, DataStorage::ChannelIds::Blue,
    DataStorage::ChannelIds::Alpha};

std::atomic<int> g_threadCountForTests{0};

int idealThreadCount() {
  const int forced = g_threadCountForTests.load(std::memory_order_relaxed);
  return forced > 0 ? forced : std::max(1, QThread::idealThreadCount());
}

// The first table row of the kind code, -1 when none has it.
int kindRow(int code) {
  for (int i = 0; i < kElementKindCount; ++i)
    if (ElementKindTable[i].code == code)
      return i;
  return -1;
}

bool isFinite(const DAffineTransform& t) {
  const double v[9] = {t.m11, t.m12, t.m13, t.m21, t.m22, t.m23, t.m31, t.m32, t.m33};
  return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
}

} // namespace

void SetRenderThreadCountForTests(int threads) {
  g_threadCountForTests.store(std::max(0, threads), std::memory_order_relaxed);
}

TileRange TileRangeOf(const Rect& r) {
  // On unsigned values, as the tile grid is addressed.
  const auto first = [](int v) { return static_cast<int>(static_cast<unsigned>(v) / kTile); };
  const auto end = [](int v) { return static_cast<int>((static_cast<unsigned>(v) + kTile - 1) / kTile); };
  TileRange t;
  t.col0 = first(r.left);
  t.col1 = end(r.right);
  t.row0 = first(r.top);
  t.row1 = end(r.bottom);
  if (t.col1 <= t.col0)
    t.col1 = t.col0 + 1;
  if (t.row1 <= t.row0)
    t.row1 = t.row0 + 1;
  return t;
}

Rect ClipToTarget(const Rect& r, int width, int height) {
  Rect c = r.intersected(Rect(0, 0, width, height));
  // A rectangle outside the target would come out turned inside out.
  c.left = std::min(c.left, width);
  c.top = std::min(c.top, height);
  c.right = std::max(c.right, c.left);
  c.bottom = std::max(c.bottom, c.top);
  return c;
}

int BuildElementFrames(const LightEffect& effect, const QList<LightElement>& elements, int width,
                       int height, std::vector<ElementFrame>& frames) {
  frames.assign(static_cast<size_t>(elements.size()), ElementFrame());
  int drawn = 0;
  const double w = width, h = height;
  for (int i = 0; i < elements.size(); ++i) {
    const LightElement& e = elements.at(i);
    if (!e.checked)
      continue;
    // A kind code from a preset that no row has, or a kind without a
    // renderer, is skipped.
    const int row = kindRow(e.kind);
    if (row < 0 || !ElementKindTable[row].render)
      continue;

    ElementFrame f;
    f.imageSize = {width, height};
    f.lightX = w * effect.lightPos.x;
    f.lightY = h * effect.lightPos.y;
    f.focusX = w * effect.focusPos.x;
    f.focusY = h * effect.focusPos.y;
    f.unit = std::sqrt(w * w + h * h) / 4.0;
    f.lineDX = f.lightX - f.focusX;
    f.lineDY = f.lightY - f.focusY;
    f.lineAngle = std::atan2(f.lineDY, f.lineDX) / kDegreesToRadians;
    f.position = e.position;
    f.rootAngle = effect.rootAngle;
    f.rootScaleX = effect.rootScale.x;
    f.rootScaleY = effect.rootScale.y;
    f.angle = e.angle;
    f.scaleX = e.scaleX;
    f.scaleY = e.scaleY;

    const double cx = f.focusX + f.position * f.lineDX;
    const double cy = f.focusY + f.position * f.lineDY;
    f.toLocal = InvertTransform(ElementPlacement(cx, cy, f.rootAngle, f.rootScaleX, f.rootScaleY,
                                                 f.angle, f.scaleX, f.scaleY));
    // A scale of 0 (or a NaN from a damaged preset) leaves no way back to
    // the element's frame: nothing to draw.
    if (!isFinite(f.toLocal))
      continue;
    f.localBounds = MapRectBounds(Rect(0, 0, width, height), f.toLocal);
    f.opacity = e.opacity;
    f.brightness = e.brightness * effect.rootBright;
    f.heatColour = e.heatColor.alpha() == 0 ? effect.globHeat : e.heatColor;
    f.glowColour = e.glowColor.alpha() == 0 ? effect.globGlow : e.glowColor;
    f.blendMode = e.blendMode;
    f.blendFn = blendFnForMode(e.blendMode);
    f.kindIndex = row;
    frames[static_cast<size_t>(i)] = f;
    ++drawn;
  }
  return drawn;
}

void PrepareElementFrames(const QList<LightElement>& elements, std::vector<ElementFrame>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) {
    ElementFrame& f = frames[i];
    if (!FrameIsDrawn(f))
      continue;
    const ElementPrepareFn prepare = ElementKindTable[f.kindIndex].prepare;
    f.prepared = prepare ? prepare(&f, &elements.at(static_cast<int>(i)).params) : nullptr;
  }
}

void ReleaseElementFrames(std::vector<ElementFrame>& frames) {
  for (ElementFrame& f : frames) {
    delete f.prepared;
    f.prepared = nullptr;
  }
}

namespace {

// Draws the tiles `nextTile` hands out (it sets a column and row and returns
// true while there are tiles left) over the clipped run rectangle. True when
// it wrote a tile. Workers of a threaded render write the target's channels
// side by side: each opens only the tiles it drew, and a shared tile is
// copied (or, when overwritten whole, replaced) outside the channel's slot
// lock.
template <typename NextTile>
bool renderTiles(bool loadExisting, bool clearUndrawnAlpha, const QList<LightElement>* elements,
                 const std::vector<ElementFrame>* frames, const Rect& clip,
                 DataStorage::PixelPlane* target, DataStorage::ProgressData* progress, NextTile nextTile) {
  // scratch, red, green, blue, alpha
  std::unique_ptr<float[]> buffers(new float[5 * kTileElements]());
  float* const scratch = buffers.get();
  float* const planes[4] = {scratch + kTileElements, scratch + 2 * kTileElements,
                            scratch + 3 * kTileElements, scratch + 4 * kTileElements};

  const int count = std::min(elements->size(), static_cast<int>(frames->size()));
  std::vector<ElementRenderContext> contexts(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const ElementFrame& f = (*frames)[static_cast<size_t>(i)];
    if (!FrameIsDrawn(f))
      continue;
    ElementRenderContext& c = contexts[static_cast<size_t>(i)];
    c.frame = &f;
    c.progress = progress;
    c.scratch = scratch;
    c.red = planes[0];
    c.green = planes[1];
    c.blue = planes[2];
    c.alpha = planes[3];
    c.baseColour[0] = static_cast<float>(f.glowColour.redF());
    c.baseColour[1] = static_cast<float>(f.glowColour.greenF());
    c.baseColour[2] = static_cast<float>(f.glowColour.blueF());
    c.hotColour[0] = static_cast<float>(f.heatColour.redF());
    c.hotColour[1] = static_cast<float>(f.heatColour.greenF());
    c.hotColour[2] = static_cast<float>(f.heatColour.blueF());
  }

  DataStorage::DataChannel* channels[4];
  std::vector<DataStorage::DataChannel::TileReadWrite> cursors;
  cursors.reserve(4);
  for (int c = 0; c < 4; ++c) {
    channels[c] = target->writableChannelRef(clip, kRenderChannels[c]);
    if (!channels[c] || channels[c]->type() != DataStorage::ElementTypes::Float32) {
      qCritical("CoreRect(): the target has no float channel %d", kRenderChannels[c]);
      return false;
    }
    cursors.emplace_back(channels[c]);
  }

  bool wrote = false;
  const auto cancelled = [progress] { return progress && progress->isCancelled(); };
  int col = 0, row = 0;
  while (nextTile(col, row)) {
    const Rect tileRect =
        Rect(col * kTile, row * kTile, col * kTile + kTile, row * kTile + kTile).intersected(clip);
    if (loadExisting && !tileRect.isEmpty()) {
      for (int c = 0; c < 4; ++c)
        DataStorage::getData(*channels[c], tileRect, planes[c], kTile * sizeof(float));
    } else {
      std::fill(planes[0], planes[0] + 4 * kTileElements, 0.0f);
    }

    bool drew = false;
    for (int i = count - 1; i >= 0; --i) {
      ElementRenderContext& ctx = contexts[static_cast<size_t>(i)];
      if (!ctx.frame)
        continue;
      drew |= ElementKindTable[ctx.frame->kindIndex].render(&tileRect, &ctx, &elements->at(i).params);
      if (progress) {
        if (cancelled())
          return wrote; // tiles already written stay written
        progress->step();
      }
    }

    if (!drew && clearUndrawnAlpha && !tileRect.isEmpty()) {
      // No cursor pins this tile: each tile is visited once, and a cursor
      // only ever holds a tile that was drawn.
      const float zero = 0.0f;
      channels[3]->fill(tileRect, &zero);
    }
    if (drew) {
      const int width = tileRect.width();
      const int tileNumber = channels[0]->tileNumber(col, row);
      const auto copyRows = [&](unsigned char* data, int c) {
        float* tile = reinterpret_cast<float*>(data);
        for (int y = 0; y < tileRect.height(); ++y)
          std::memcpy(tile + ((tileRect.top & (kTile - 1)) + y) * kTile + (tileRect.left & (kTile - 1)),
                      planes[c] + y * kTile, static_cast<size_t>(width) * sizeof(float));
      };
      const bool whole = width == kTile && tileRect.height() == kTile;
      for (int c = 0; c < 4; ++c) {
        if (whole) {
          // Every element is written: a shared tile is replaced, not copied first.
          DataStorage::DataChannel::TileReadWrite cursor(channels[c], tileNumber,
                                                         DataStorage::DataChannel::QuickTest,
                                                         DataStorage::DataChannel::Access::Overwrite);
          copyRows(cursor.data(), c);
          continue;
        }
        cursors[static_cast<size_t>(c)].switchTo(tileNumber);
        copyRows(cursors[static_cast<size_t>(c)].data(), c);
      }
      wrote = true;
    }

    if (progress) {
      if (cancelled())
        return wrote;
      progress->step();
    }
  }
  return wrote;
}

// CoreRect, and with clearUndrawnAlpha as CoreRender describes it.
bool renderRect(bool loadExisting, bool clearUndrawnAlpha, const QList<LightElement>* elements,
                const std::vector<ElementFrame>* frames, const Rect* runRect,
                DataStorage::PixelPlane* target, DataStorage::ProgressData* progress) {
  qWarning("CoreRect(): runRect = [%d,%d,%d,%d]\n", runRect->left, runRect->top, runRect->right,
           runRect->bottom);
  const Rect clip = ClipToTarget(*runRect, target->width(), target->height());
  const TileRange range = TileRangeOf(clip);
  // Row by row, each row left to right.
  int col = range.col0, row = range.row0;
  const auto next = [&](int& c, int& r) {
    if (row >= range.row1)
      return false;
    c = col;
    r = row;
    if (++col == range.col1) {
      col = range.col0;
      ++row;
    }
    return true;
  };
  return renderTiles(loadExisting, clearUndrawnAlpha, elements, frames, clip, target, progress, next);
}

} // namespace

bool CoreRect(bool loadExisting, const QList<LightElement>* elements,
              const std::vector<ElementFrame>* frames, const Rect* runRect,
              DataStorage::PixelPlane* target, DataStorage::ProgressData* progress) {
  return renderRect(loadExisting, false, elements, frames, runRect, target, progress);
}

TileQueue::TileQueue(const TileRange& range) : m_range(range) {}

bool TileQueue::next(int& col, int& row) {
  const int64_t cols = m_range.cols();
  const int64_t i = m_next.fetch_add(1, std::memory_order_relaxed);
  if (i >= cols * m_range.rows())
    return false;
  col = m_range.col0 + static_cast<int>(i % cols);
  row = m_range.row0 + static_cast<int>(i / cols);
  return true;
}

bool CoreTiles(bool loadExisting, const QList<LightElement>* elements,
               const std::vector<ElementFrame>* frames, const Rect& clip, TileQueue* tiles,
               DataStorage::PixelPlane* target, DataStorage::ProgressData* progress,
               bool clearUndrawnAlpha) {
  qWarning("CoreRect(): runRect = [%d,%d,%d,%d]\n", clip.left, clip.top, clip.right, clip.bottom);
  return renderTiles(loadExisting, clearUndrawnAlpha, elements, frames, clip, target, progress,
                     [tiles](int& c, int& r) { return tiles->next(c, r); });
}

// Counts a render's workers down. A plain mutex and condition variable rather
// than Qt's semaphore: the hand-off of the workers' results must be visible to
// the thread sanitizer, which does not see into the distribution's Qt.
class CoreTaskLatch {
public:
  explicit CoreTaskLatch(int count) : m_remaining(count) {}
  void countDown() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_remaining == 0)
      m_done.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_remaining == 0; });
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  int m_remaining;
};

CoreTask::CoreTask() { setAutoDelete(false); }

CoreTask::~CoreTask() = default;

void CoreTask::run() {
  CoreTaskLatch* latch = finished.load(std::memory_order_acquire);
  drew = CoreTiles(loadExisting, elements, frames, runRect, tiles, target, progress, clearUndrawnAlpha);
  cancelled = progress && progress->isCancelled();
  if (latch)
    latch->countDown();
}

bool CoreRender(bool allowThreads, bool loadExisting, const LightEffect* effect,
                const QList<LightElement>* elements, Rect runRect, DataStorage::PixelPlane* target,
                RectList* changed, DataStorage::ProgressData* progress, bool clearUndrawnAlpha) {
  changed->reset(Rect());
  clearUndrawnAlpha = clearUndrawnAlpha && !loadExisting;

  // The tiles of the part of the run inside the target: a rectangle
  // reaching past the top or left edge would wrap the unsigned range.
  const Rect clip = ClipToTarget(runRect, target->width(), target->height());
  const TileRange range = TileRangeOf(clip);
  const int cols = range.cols(), rows = range.rows();
  int threads = 1;
  if (static_cast<int64_t>(cols) * rows >= 37)
    threads = std::min(idealThreadCount(), std::max(cols, rows));

  ProgressStage stage(progress);
  std::vector<ElementFrame> frames;
  const int n = BuildElementFrames(*effect, *elements, target->width(), target->height(), frames);
  if (progress) {
    if (n == 0) {
      if (clearUndrawnAlpha) {
        const float zero = 0.0f;
        if (DataStorage::DataChannel* alpha = target->writableChannelRef(clip, kRenderChannels[3]))
          alpha->fill(clip, &zero);
      }
      changed->reset(runRect);
      return true;
    }
    QMutexLocker lock(&progress->mutex);
    const int64_t total = static_cast<int64_t>(cols) * rows * (n + 1);
    progress->total = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    progress->count.store(0);
  }
  PrepareElementFrames(*elements, frames);

  bool drew = false;
  bool cancelled = false;
  if (progress && progress->isCancelled()) {
    cancelled = true;
  } else if (threads >= 2 && allowThreads) {
    qWarning("QThreadPool started with %d threads\n", threads);
    // Every worker takes the next tile as it comes free: the light gathers
    // in a few places, so fixed bands would leave most threads idle.
    TileQueue tiles(range);
    CoreTaskLatch finished(threads);
    std::vector<std::unique_ptr<CoreTask>> tasks;
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int t = 0; t < threads; ++t) {
      auto task = std::make_unique<CoreTask>();
      task->loadExisting = loadExisting;
      task->clearUndrawnAlpha = clearUndrawnAlpha;
      task->elements = elements;
      task->frames = &frames;
      task->runRect = clip;
      task->tiles = &tiles;
      task->target = target;
      task->progress = progress;
      task->finished.store(&finished, std::memory_order_release);
      tasks.push_back(std::move(task));
    }
    for (const std::unique_ptr<CoreTask>& task : tasks)
      pool->start(task.get(), 0);
    // Wait for these workers only, not for the whole pool; workers no pool
    // thread has taken yet run here, so a busy pool (or a render started on
    // a pool thread) cannot hold the render up.
    for (const std::unique_ptr<CoreTask>& task : tasks)
      if (pool->tryTake(task.get()))
        task->run();
    finished.wait();
    for (const std::unique_ptr<CoreTask>& task : tasks) {
      drew = drew || task->drew;
      cancelled = cancelled || task->cancelled;
    }
  } else {
    qWarning("QThreadPool no started, use single thread\n");
    drew = renderRect(loadExisting, clearUndrawnAlpha, elements, &frames, &runRect, target, progress);
    cancelled = progress && progress->isCancelled();
  }

  ReleaseElementFrames(frames);
  if (drew && !cancelled) {
    changed->reset(runRect);
    return true;
  }
  return false;
}

} // namespace Orbel::Document::Filters::ns_Halvane
