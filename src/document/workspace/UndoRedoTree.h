#pragma once
// The undo and redo history of a work space. Entries hold whole shared
// snapshots (nothing is diffed); the history is a tree whose nodes are the
// root and the isolation groups in which a filter records its own steps. A
// group ends by being folded into the entry that holds it (accepted) or by
// putting back the tree from before it (cancelled). Main thread only.

#include "document/snapshot/DocumentData.h"
#include "worker/RefCounted.h"

#include <QList>
#include <QString>

#include <vector>

namespace Orbel::Document {

class UndoRedo;

// One step of the history; also the record a transaction starts from.
struct HistoryEntry
{
  // The document after the step.
  DocumentData::ptr_t snapshot;
  // May carry translation tags (ParseUndoTitle).
  QString title;
  QString category;
  // An isolation group recorded under this entry, or null.
  ptr_t<UndoRedo> child;
  // 0 a change, 1 the "Open" entry, 2 a checkpoint, 3 an automatic-save
  // checkpoint.
  int kind = 0;
};

// A node of the history: the root (id 0) or an isolation group.
class UndoRedo : public RefCounted<MultiThreadedLocks>
{
public:
  using ptr_t = Orbel::ptr_t<UndoRedo>;

  UndoRedo() = default;
  // Shares snapshots, strings, children and the saved tree.
  UndoRedo(const UndoRedo& other) = default;
  UndoRedo& operator=(const UndoRedo&) = delete;
  // Members go in reverse order: saved tree, entries, base snapshot, title.
  ~UndoRedo() override;

  // 0 for the root; positive for named groups, negative for unnamed ones.
  int id = 0;
  QString title;
  // 0 root, 1 filter group, 2 untitled group, 3 and 4 groups with rules of
  // their own when they end.
  int kind = 0;
  // The document before the first entry.
  DocumentData::ptr_t baseSnapshot;
  std::vector<HistoryEntry> entries;
  // -1: the node stands at baseSnapshot.
  int currentIndex = -1;
  // The whole history as it was when the group was created, for cancelling;
  // null for the root and once the group has ended.
  ptr_t savedTree;
  // The receiving node's currentIndex when the group was created, else -1.
  int savedParentIndex = -1;
};

struct HistoryVersion
{
  UndoRedo::ptr_t root;
  int activeId = 0;
  // -2 when not recorded.
  int activeIndex = -2;
  // The operation that produced this version.
  QString title;
};

class UndoRedoTree
{
public:
  // Nodes of the active chain, root first.
  using Chain = std::vector<UndoRedo::ptr_t>;

  UndoRedoTree();
  UndoRedoTree(const UndoRedoTree&) = delete;
  UndoRedoTree& operator=(const UndoRedoTree&) = delete;
  ~UndoRedoTree();

  // Exchanges everything, the state of an open transaction included.
  void swap(UndoRedoTree& other);
  // Keeps n when positive, else -1 (no limit). Nothing trims by it.
  void SetLimit(int n);
  int Limit() const { return m_limit; }

  // Fills a new history from the snapshots of an opened document: a
  // checkpoint per named snapshot, then the "Open" entry holding the one
  // that becomes current. Returns that list element.
  const snapshots_t::Entry& AddCheckpoints(const snapshots_t& list);

  void BeginTransaction(const HistoryEntry& pending, bool merge);
  // Records the new snapshot as an entry of the active node (replacing the
  // current one when merging a step of the same kind and title); records
  // nothing when the document did not change.
  void CommitTransaction(const DocumentData::ptr_t& newSnapshot);
  // Puts the starting snapshot, with the view state it had, into the slot.
  void RollbackTransaction(DocumentData::ptr_t& documentSlot);
  bool InTransaction() const { return m_inTransaction; }
  const HistoryEntry& Pending() const { return m_pending; }

  // Opens a group under the active node; it becomes the active node.
  int CreateIsolationGroup(const QString& title, const QString& category, const char* name, int kind);
  // Ends the group and every group below it on the active chain. A group
  // that is not on the chain stops the process.
  void EndIsolationGroup(int id, bool accept);

  // The slot of the current snapshot: the active node's current entry, or
  // its base snapshot.
  DocumentData::ptr_t& CurrentSnapshotSlot();
  // Depth first through the entries' children from the root; null for none.
  UndoRedo* FindNode(int id) const;
  UndoRedo* ActiveNode(const HistoryVersion& version) const;
  void ActiveChain(Chain& chain) const;
  // The snapshots of the entries after the one holding the snapshot: the
  // rest of its node, then the rest of each enclosing node up to the root.
  void SnapshotsAfter(const DocumentData* snapshot, QList<DocumentData::ptr_t>& out) const;

  // The history in use and the one before its last structural change.
  HistoryVersion& CurrentVersion() { return m_versions[m_currentVersion]; }
  const HistoryVersion& CurrentVersion() const { return m_versions[m_currentVersion]; }
  const HistoryVersion& PreviousVersion() const { return m_versions[1 - m_currentVersion]; }

private:
  HistoryVersion& previousVersion() { return m_versions[1 - m_currentVersion]; }
  void saveVersion(const QString& title);
  void cutAfterPath(UndoRedo* node, int start);
  void removeEntries(UndoRedo* node, int from, int to);
  void clearTransaction();
  void stripToolSections(HistoryEntry& entry);

  int m_limit = -1;
  HistoryVersion m_versions[2];
  int m_currentVersion = 0;
  bool m_inTransaction = false;
  bool m_mergeWithPrevious = false;
  HistoryEntry m_pending;
  LayerSelection m_savedSelection;
  int m_savedCurrentLayerId = 0;
  DocumentData::ItemSets m_savedIdMap;
};

// Splits a history title or filter name into the text and translation
// context for a language: 0 (or less) the default part "text{TC}context",
// n the block "{TTn}text{TCn}context{/TTn}". Untagged texts translate in
// "UndoRedo". False for an empty title, and for a language without a block
// (both outputs then stay as they were).
bool ParseUndoTitle(const QString& title, QString& context, QString& text, int language);

} // namespace Orbel::Document
