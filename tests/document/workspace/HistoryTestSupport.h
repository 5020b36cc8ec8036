#pragma once
// A history under test with named snapshots, and a one-line description of
// its tree that names every snapshot by identity:
//   root k0 ci1 base=s0 [Open/1:s0, T/0:s1 {F k1 ci0 base=s1 [T1/0:s2]}] | active=F
// (node: title or "root", kind, current index, base snapshot, entries;
// entry: title/kind:snapshot and its group in braces). A snapshot the test
// did not name shows as "new", a null one as "-".

#include "document/workspace/UndoRedoTree.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace DocumentTest {

class History
{
public:
  using Snapshot = Orbel::Document::DocumentData::ptr_t;

  Orbel::Document::UndoRedoTree tree;

  // The snapshot with that name, made on first use.
  Snapshot snap(const std::string& name)
  {
    auto it = byName_.find(name);
    if (it == byName_.end())
      it = byName_.emplace(name, Snapshot(new Orbel::Document::DocumentData)).first;
    return it->second;
  }

  std::string nameOf(const Orbel::Document::DocumentData* d) const
  {
    if (!d)
      return "-";
    for (const auto& [name, s] : byName_)
      if (s.get() == d)
        return name;
    return "new";
  }

  // Opens the history on snapshots given as (name, title) pairs.
  void open(const std::vector<std::pair<std::string, QString>>& list, int currentIndex = -1)
  {
    Orbel::Document::snapshots_t snapshots;
    for (const auto& [name, title] : list)
      snapshots.entries.push_back({snap(name), title});
    snapshots.currentIndex = currentIndex;
    tree.AddCheckpoints(snapshots);
  }

  // One transaction of the work space: starts at the current snapshot and
  // ends with the named one.
  void commit(const QString& title, const std::string& name, bool merge = false, int kind = 0)
  {
    tree.BeginTransaction({tree.CurrentSnapshotSlot(), title, QStringLiteral("cat"), {}, kind}, merge);
    tree.CommitTransaction(snap(name));
  }

  // Moves the active node's current index (an undo or redo).
  void stepTo(int index) { tree.ActiveNode(tree.CurrentVersion())->currentIndex = index; }

  int group(const char* name, int kind, const QString& title = QStringLiteral("Halvane"))
  {
    return tree.CreateIsolationGroup(title, QStringLiteral("icon"), name, kind);
  }

  std::string node(const Orbel::Document::UndoRedo& n) const
  {
    QStringList entries;
    for (const Orbel::Document::HistoryEntry& e : n.entries) {
      QString s = QStringLiteral("%1/%2:%3").arg(e.title).arg(e.kind).arg(QString::fromStdString(nameOf(e.snapshot.get())));
      if (e.child)
        s += QStringLiteral(" {%1}").arg(QString::fromStdString(node(*e.child)));
      entries << s;
    }
    const QString title = n.id == 0 ? QStringLiteral("root") : n.title;
    return QStringLiteral("%1 k%2 ci%3 base=%4 [%5]")
        .arg(title)
        .arg(n.kind)
        .arg(n.currentIndex)
        .arg(QString::fromStdString(nameOf(n.baseSnapshot.get())))
        .arg(entries.join(QStringLiteral(", ")))
        .toStdString();
  }

  std::string describe(const Orbel::Document::HistoryVersion& version) const
  {
    const Orbel::Document::UndoRedo* active = tree.ActiveNode(version);
    return node(*version.root) + " | active=" + (active->id == 0 ? std::string("root") : active->title.toStdString());
  }

  std::string describe() const { return describe(tree.CurrentVersion()); }

private:
  std::map<std::string, Snapshot> byName_;
};

} // namespace DocumentTest
