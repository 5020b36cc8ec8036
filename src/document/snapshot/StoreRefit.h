#pragma once
// The refit rule of document-space pixel stores (extra channels, layer masks,
// raster planes): a store's element (0, 0) sits at a document position on the
// 64-pixel grid, and after a refit the store covers the document and its
// content. One plan serves every kind of store; the caller builds the store.

#include "worker/RectT.h"

#include <QPoint>
#include <QSize>

namespace Orbel::Document {

using Rect = Orbel::Detail::RectT<int>;

struct StoreRefit
{
  bool rebuild = false; // false: the store stays as it is
  QSize size;           // new store size
  QPoint origin;        // new document position of element (0, 0)
  Rect kept;            // region of the old store to carry over
  QPoint place;         // where the kept region lands in the new store
  bool copyKept = false;
  Rect bounds;          // content bounds in the new store (fresh)
};

// storeSize/origin: the store now; content: its content bounds in store
// coordinates (may be empty); move: the move offset; document: its size.
StoreRefit PlanStoreRefit(const QSize& storeSize, const QPoint& origin, const Rect& content, const QPoint& move,
                          const QSize& document, bool crop);

// Union where an empty rectangle counts as absent.
Rect UniteBounds(const Rect& a, const Rect& b);

} // namespace Orbel::Document
