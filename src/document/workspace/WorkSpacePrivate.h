#pragma once
// Change flags, channel bits and small helpers that the work space's files
// share. Included by the work space's implementation only.

#include "document/snapshot/DocumentData.h"
#include "document/snapshot/MetaData.h"

#include <cmath>
#include <cstdint>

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

constexpr int kMaskChannel = 0x4000;
constexpr int kAlphaChannel = 0x2000;
constexpr uint32_t kSelectionChannel = 0x8000;

inline bool resolutionsDiffer(const DocumentData* a, const DocumentData* b)
{
  if (!a || !b)
    return a != b;
  const QPointF ra = a->Resolution();
  const QPointF rb = b->Resolution();
  return std::fabs(ra.x() - rb.x()) > 1e-6 || std::fabs(ra.y() - rb.y()) > 1e-6;
}

inline const MetaDataSection* guidesSection(const DocumentData* document)
{
  return document ? document->Section(kGuidesSection).get() : nullptr;
}

constexpr uint32_t kColourBits = 0x1ffe;

// The model of a pyramid level's channels, only for a model's exact set.
inline int modelOfLevel(uint32_t channels)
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

} // namespace Orbel::Document
