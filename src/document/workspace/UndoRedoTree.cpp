#include "document/workspace/UndoRedoTree.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <utility>

namespace Orbel::Document {

namespace {

const QString kDefaultContext = QStringLiteral("UndoRedo");

// Group ids are unique across every history of the process and never reused:
// a filter keeps its id and asks later whether its group is still active.
std::atomic<int> g_namedGroupId{0};
std::atomic<int> g_unnamedGroupId{0};

// Every node copied, children recursively; snapshots, strings and saved
// trees shared.
UndoRedo::ptr_t deepCopy(const UndoRedo* node)
{
  if (!node)
    return {};
  UndoRedo::ptr_t copy(new UndoRedo(*node));
  for (HistoryEntry& entry : copy->entries)
    if (entry.child)
      entry.child = deepCopy(entry.child.get());
  return copy;
}

bool isCurrentIndex(const UndoRedo& node, int index)
{
  return index >= 0 && index < int(node.entries.size());
}

// The entry whose child leads one level down towards a node.
struct PathStep
{
  UndoRedo* node;
  int index;
};

bool findDepthFirst(UndoRedo* node, const UndoRedo* target, std::vector<PathStep>& path)
{
  if (node == target)
    return true;
  for (int i = 0; i < int(node->entries.size()); ++i) {
    UndoRedo* child = node->entries[size_t(i)].child.get();
    if (!child)
      continue;
    path.push_back({node, i});
    if (findDepthFirst(child, target, path))
      return true;
    path.pop_back();
  }
  return false;
}

// The ancestors of a node, root first: along the current entries when the
// node lies on that path, else by a search of the whole tree.
std::vector<PathStep> ancestorsOf(UndoRedo* root, const UndoRedo* target)
{
  std::vector<PathStep> path;
  for (UndoRedo* node = root; node;) {
    if (node == target)
      return path;
    const int i = node->currentIndex;
    if (!isCurrentIndex(*node, i) || !node->entries[size_t(i)].child)
      break;
    path.push_back({node, i});
    node = node->entries[size_t(i)].child.get();
  }
  path.clear();
  if (!root || !findDepthFirst(root, target, path))
    path.clear();
  return path;
}

UndoRedo* findNode(UndoRedo* node, int id)
{
  if (node->id == id)
    return node;
  for (const HistoryEntry& entry : node->entries)
    if (entry.child)
      if (UndoRedo* found = findNode(entry.child.get(), id))
        return found;
  return nullptr;
}

// Depth first; once the snapshot's entry is passed, every further entry of
// the nodes still being walked is collected (their children are not).
void collectAfter(const UndoRedo& node, const DocumentData* snapshot, bool& searching,
                  QList<DocumentData::ptr_t>& out)
{
  for (const HistoryEntry& entry : node.entries) {
    if (!searching) {
      out.append(entry.snapshot);
    } else if (entry.snapshot.get() == snapshot) {
      searching = false;
    } else if (entry.child) {
      collectAfter(*entry.child, snapshot, searching, out);
    }
  }
}

} // namespace

UndoRedo::~UndoRedo() = default;

UndoRedoTree::UndoRedoTree()
{
  const UndoRedo::ptr_t root(new UndoRedo);
  for (HistoryVersion& version : m_versions)
    version.root = root;
}

UndoRedoTree::~UndoRedoTree() = default;

void UndoRedoTree::swap(UndoRedoTree& other)
{
  using std::swap;
  swap(m_limit, other.m_limit);
  swap(m_versions, other.m_versions);
  swap(m_currentVersion, other.m_currentVersion);
  swap(m_inTransaction, other.m_inTransaction);
  swap(m_mergeWithPrevious, other.m_mergeWithPrevious);
  swap(m_pending, other.m_pending);
  // The saved view state belongs to the pending transaction and moves with it.
  swap(m_savedSelection, other.m_savedSelection);
  swap(m_savedCurrentLayerId, other.m_savedCurrentLayerId);
  swap(m_savedIdMap, other.m_savedIdMap);
}

void UndoRedoTree::SetLimit(int n)
{
  m_limit = n > 0 ? n : -1;
}

const snapshots_t::Entry& UndoRedoTree::AddCheckpoints(const snapshots_t& list)
{
  static const snapshots_t::Entry kNone;
  if (list.entries.empty())
    return kNone;
  const int last = int(list.entries.size()) - 1;
  // An index past the end counts as the last, like a negative one.
  int current = list.currentIndex >= 0 ? std::min(list.currentIndex, last) : last;

  UndoRedo* root = CurrentVersion().root.get();
  for (int i = 0; i <= last; ++i) {
    const snapshots_t::Entry& element = list.entries[size_t(i)];
    if (element.name.isEmpty() && i == last) {
      current = last;
      break;
    }
    HistoryEntry checkpoint{element.snapshot, element.name, QStringLiteral("components/checkpoint"), {}, 2};
    if (element.name == QLatin1String("$AUTO_SAVE$")) {
      checkpoint.title = QStringLiteral("Auto Save");
      checkpoint.kind = 3;
    }
    root->entries.push_back(std::move(checkpoint));
  }

  const snapshots_t::Entry& chosen = list.entries[size_t(current)];
  root->baseSnapshot = chosen.snapshot;
  root->entries.push_back({chosen.snapshot, QStringLiteral("Open"), QString(), {}, 1});
  root->currentIndex = int(root->entries.size()) - 1;

  const UndoRedo::ptr_t rootRef(root);
  for (HistoryVersion& version : m_versions)
    version = HistoryVersion{rootRef, 0, -2, QStringLiteral("Open")};
  m_currentVersion = 0;
  return chosen;
}

void UndoRedoTree::BeginTransaction(const HistoryEntry& pending, bool merge)
{
  m_inTransaction = true;
  m_mergeWithPrevious = merge;
  m_pending = pending;
  if (const DocumentData* start = pending.snapshot.get()) {
    m_savedSelection = start->Selection();
    m_savedCurrentLayerId = start->CurrentId();
    m_savedIdMap = start->GetItemSets();
  } else {
    m_savedSelection.clear();
    m_savedCurrentLayerId = 0;
    m_savedIdMap.clear();
  }
}

void UndoRedoTree::CommitTransaction(const DocumentData::ptr_t& newSnapshot)
{
  if (newSnapshot != m_pending.snapshot) {
    m_pending.snapshot = newSnapshot;
    saveVersion(m_pending.title);

    UndoRedo* active = ActiveNode(CurrentVersion());
    const int i = active->currentIndex;
    int start = i + 1;
    if (m_mergeWithPrevious && isCurrentIndex(*active, i)) {
      const HistoryEntry& previous = active->entries[size_t(i)];
      if (previous.kind == m_pending.kind && previous.title == m_pending.title)
        start = i;
    }
    cutAfterPath(active, start);
    active->entries.push_back(m_pending);
    active->currentIndex = int(active->entries.size()) - 1;
  }
  clearTransaction();
}

void UndoRedoTree::RollbackTransaction(DocumentData::ptr_t& documentSlot)
{
  documentSlot = m_pending.snapshot;
  if (DocumentData* restored = documentSlot.get()) {
    // Written into the snapshot object itself, as a commit does with the
    // view state of its moment.
    if (restored->Selection() != m_savedSelection)
      restored->Selection() = m_savedSelection;
    if (restored->CurrentId() != m_savedCurrentLayerId)
      restored->SetCurrentId(m_savedCurrentLayerId);
    if (restored->GetItemSets() != m_savedIdMap)
      restored->GetItemSets() = m_savedIdMap;
  }
  clearTransaction();
}

int UndoRedoTree::CreateIsolationGroup(const QString& title, const QString& category, const char* name, int kind)
{
  const UndoRedo::ptr_t group(new UndoRedo);
  group->title = name ? QString::fromUtf8(name) : QString();
  group->kind = kind;
  if (group->title.isEmpty()) {
    group->kind = 2;
    group->id = g_unnamedGroupId.fetch_sub(1, std::memory_order_relaxed) - 1;
  } else {
    group->id = g_namedGroupId.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  group->baseSnapshot = CurrentSnapshotSlot();
  group->savedParentIndex = ActiveNode(CurrentVersion())->currentIndex;
  group->savedTree = deepCopy(CurrentVersion().root.get());

  saveVersion(title);

  UndoRedo* active = ActiveNode(CurrentVersion());
  cutAfterPath(active, active->currentIndex + 1);
  active->entries.push_back({group->baseSnapshot, title, category, group, 0});
  active->currentIndex = int(active->entries.size()) - 1;

  HistoryVersion& version = CurrentVersion();
  version.activeId = group->id;
  version.activeIndex = -2;
  if (group->kind == 3)
    previousVersion() = version;
  return group->id;
}

void UndoRedoTree::EndIsolationGroup(int id, bool accept)
{
  saveVersion(QStringLiteral("End Group"));
  HistoryVersion& version = CurrentVersion();
  version.activeIndex = -2;

  Chain chain;
  ActiveChain(chain);
  size_t g = 0;
  for (size_t k = 1; k < chain.size() && !g; ++k)
    if (chain[k]->id == id)
      g = k;
  if (!g)
    qFatal("Attempt ending not active isolation group: %d\n", id);
  const UndoRedo::ptr_t group = chain[g];

  if (accept) {
    // Innermost first, so each group folds into an entry that still exists.
    for (size_t k = chain.size() - 1; k >= g; --k) {
      UndoRedo* parent = chain[k - 1].get();
      UndoRedo* child = chain[k].get();
      version.activeId = parent->id;
      if (child->currentIndex == -1 && child->kind != 4) {
        // Nothing recorded: the group's entry goes.
        cutAfterPath(parent, parent->currentIndex);
        continue;
      }
      child->savedTree.reset();
      child->savedParentIndex = -1;
      if (isCurrentIndex(*parent, parent->currentIndex))
        parent->entries[size_t(parent->currentIndex)].snapshot =
            isCurrentIndex(*child, child->currentIndex) ? child->entries[size_t(child->currentIndex)].snapshot
                                                        : child->baseSnapshot;
      // Other kinds drop their current step too: the parent's entry holds it.
      const bool keepCurrent = child->kind == 0 || child->kind == 4;
      cutAfterPath(child, keepCurrent ? child->currentIndex + 1 : child->currentIndex);
      if (!isCurrentIndex(*parent, parent->currentIndex))
        continue;
      HistoryEntry& holder = parent->entries[size_t(parent->currentIndex)];
      if ((child->entries.empty() && child->kind != 4) || child->kind == 2)
        holder.child.reset();
      stripToolSections(holder);
    }

    UndoRedo* root = version.root.get();
    if (group->kind == 3 && ActiveNode(version) == root && root->entries.size() == 2 && root->entries[0].kind == 1) {
      root->entries[0].snapshot = root->entries[1].snapshot;
      root->entries.pop_back();
      root->baseSnapshot = root->entries[0].snapshot;
      root->currentIndex = 0;
      previousVersion() = version;
    }
    return;
  }

  const int receiverId = chain[g - 1]->id;
  const int savedIndex = group->savedParentIndex;
  UndoRedo::ptr_t working = std::move(version.root);
  version.root = group->savedTree;
  version.activeId = receiverId;
  group->savedTree.reset();
  group->savedParentIndex = -1;
  chain.clear();
  working.reset();

  UndoRedo* active = ActiveNode(version);
  if (active->currentIndex != savedIndex) {
    if (savedIndex < -1 || savedIndex >= int(active->entries.size()))
      qFatal("UndoRedoTree::EndIsolationGroup: Invalid position( %d[%d] )\n", version.activeId, savedIndex);
    active->currentIndex = savedIndex;
  }
  if (group->kind == 3)
    previousVersion() = version;
}

DocumentData::ptr_t& UndoRedoTree::CurrentSnapshotSlot()
{
  UndoRedo* active = ActiveNode(CurrentVersion());
  if (isCurrentIndex(*active, active->currentIndex))
    return active->entries[size_t(active->currentIndex)].snapshot;
  return active->baseSnapshot;
}

UndoRedo* UndoRedoTree::FindNode(int id) const
{
  return findNode(CurrentVersion().root.get(), id);
}

UndoRedo* UndoRedoTree::ActiveNode(const HistoryVersion& version) const
{
  UndoRedo* node = version.root.get();
  while (node && node->id != version.activeId && isCurrentIndex(*node, node->currentIndex) &&
         node->entries[size_t(node->currentIndex)].child)
    node = node->entries[size_t(node->currentIndex)].child.get();
  return node;
}

void UndoRedoTree::ActiveChain(Chain& chain) const
{
  chain.clear();
  const HistoryVersion& version = CurrentVersion();
  UndoRedo* node = version.root.get();
  while (node) {
    chain.emplace_back(node);
    if (node->id == version.activeId || !isCurrentIndex(*node, node->currentIndex))
      break;
    node = node->entries[size_t(node->currentIndex)].child.get();
  }
}

void UndoRedoTree::SnapshotsAfter(const DocumentData* snapshot, QList<DocumentData::ptr_t>& out) const
{
  if (!snapshot)
    return;
  bool searching = true;
  collectAfter(*CurrentVersion().root, snapshot, searching, out);
}

void UndoRedoTree::saveVersion(const QString& title)
{
  HistoryVersion& current = CurrentVersion();
  HistoryVersion& previous = previousVersion();
  const UndoRedo* active = ActiveNode(current);
  previous.root = current.root;
  previous.activeId = current.activeId;
  previous.activeIndex = active ? active->currentIndex : -2;
  previous.title = current.title;
  current.root = deepCopy(current.root.get());
  current.title = title;
}

void UndoRedoTree::cutAfterPath(UndoRedo* node, int start)
{
  removeEntries(node, start, int(node->entries.size()) - 1);
  const std::vector<PathStep> ancestors = ancestorsOf(CurrentVersion().root.get(), node);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
    removeEntries(it->node, it->index + 1, int(it->node->entries.size()) - 1);
}

void UndoRedoTree::removeEntries(UndoRedo* node, int from, int to)
{
  const int count = int(node->entries.size());
  if (from >= count)
    return;
  from = std::max(from, 0);
  to = std::min(to, count - 1);
  auto& entries = node->entries;

  if (node != CurrentVersion().root.get()) {
    if (from <= to)
      entries.erase(entries.begin() + from, entries.begin() + to + 1);
    node->currentIndex = from - 1;
    return;
  }

  // The root never loses the document's checkpoints or its "Open" entry:
  // they gather in front of the "Open" entry that precedes the removal.
  int start = from;
  while (start <= to && entries[size_t(start)].kind != 0)
    ++start;
  if (start > to)
    return;
  std::vector<HistoryEntry> kept;
  for (int i = start; i <= to; ++i)
    if (entries[size_t(i)].kind != 0)
      kept.push_back(std::move(entries[size_t(i)]));
  entries.erase(entries.begin() + start, entries.begin() + to + 1);
  int place = start;
  for (int i = 0; i < start; ++i)
    if (entries[size_t(i)].kind == 1) {
      place = i;
      break;
    }
  entries.insert(entries.begin() + place, std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  node->currentIndex = std::min(start, int(entries.size()) - 1);
}

void UndoRedoTree::clearTransaction()
{
  m_pending = HistoryEntry();
  m_savedSelection.clear();
  m_savedCurrentLayerId = 0;
  m_savedIdMap.clear();
  m_inTransaction = false;
  m_mergeWithPrevious = false;
}

void UndoRedoTree::stripToolSections(HistoryEntry& entry)
{
  if (!entry.snapshot)
    return;
  const MetaDataSection::Slot& tmp = entry.snapshot->Section("/TMP");
  if (!tmp)
    return;
  std::vector<QByteArray> paths;
  for (const MetaDataSection::Slot& section : tmp->Subsections())
    if (section && (section->Name().startsWith("TOOL_") || section->Name().startsWith("FILTER_")))
      paths.push_back(section->Path());
  if (paths.empty())
    return;
  // Other holders of the snapshot keep seeing it as it was.
  DetachShared(entry.snapshot);
  for (const QByteArray& path : paths)
    entry.snapshot->RemoveSection(path.constData());
}

bool ParseUndoTitle(const QString& title, QString& context, QString& text, int language)
{
  if (title.isEmpty()) {
    text = QString();
    context = kDefaultContext;
    return false;
  }

  if (language <= 0) {
    const int end = title.indexOf(QLatin1String("{TT1}"));
    const QString part = end < 0 ? title : title.left(end);
    const int tag = part.indexOf(QLatin1String("{TC}"));
    if (tag >= 0) {
      text = part.left(tag);
      context = part.mid(tag + 4);
    } else {
      text = part;
      context = kDefaultContext;
    }
    return true;
  }

  const QString open = QStringLiteral("{TT%1}").arg(language);
  const QString close = QStringLiteral("{/TT%1}").arg(language);
  const int openAt = title.indexOf(open);
  if (openAt < 0)
    return false;
  const int begin = openAt + open.size();
  const int closeAt = title.indexOf(close, begin);
  if (closeAt < 0)
    return false;
  const QString block = title.mid(begin, closeAt - begin);
  const QString contextTag = QStringLiteral("{TC%1}").arg(language);
  const int tag = block.indexOf(contextTag);
  if (tag >= 0) {
    text = block.left(tag);
    context = block.mid(tag + contextTag.size());
  } else {
    text = block;
    context = kDefaultContext;
  }
  return true;
}

} // namespace Orbel::Document
