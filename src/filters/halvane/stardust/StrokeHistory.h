#pragma once
// The undo and redo of brush strokes: a bounded list of snapshots of the
// painted state (the star-dust plane, the mask channel), each with a serial
// that the effect carries as its stamp, so that stepping through the
// history makes the effect differ from the last rendered one. Snapshots
// share their tiles with the state they were taken from. GUI thread only,
// or while the work thread waits at a report.

#include <QList>

#include <algorithm>

namespace Orbel::Document::Filters::ns_Halvane {

template <class State>
class StrokeHistory
{
public:
  // A push after an undo drops the redo states first; beyond the limit the
  // oldest snapshot goes.
  void push(const State& state)
  {
    ++index;
    while (snapshots.size() > std::max(index, 0)) {
      snapshots.removeLast();
      serials.removeLast();
    }
    snapshots.append(state);
    serials.append(++serialCounter);
    if (snapshots.size() > limit) {
      snapshots.removeFirst();
      serials.removeFirst();
      --index;
    }
  }

  // Fewer than 4 gives 3.
  void SetLimit(int n)
  {
    limit = n < 4 ? 3 : n;
    const int drop = snapshots.size() - limit;
    if (drop <= 0)
      return;
    snapshots.erase(snapshots.begin(), snapshots.begin() + drop);
    serials.erase(serials.begin(), serials.begin() + drop);
    index = std::max(index - drop, 0);
  }

  // Snapshots and serials gone; the serial counter goes on, so a stamp is
  // never given twice.
  void clear()
  {
    snapshots.clear();
    serials.clear();
    index = -1;
  }

  bool CanUndo() const { return index > 0; }
  bool CanRedo() const { return index < snapshots.size() - 1; }
  // One step; false, and nothing changed, when there is none.
  bool Undo()
  {
    if (!CanUndo())
      return false;
    --index;
    return true;
  }
  bool Redo()
  {
    if (!CanRedo())
      return false;
    ++index;
    return true;
  }

  // The serial of the current state; the last given while empty.
  int CurrentSerial() const
  {
    return index >= 0 && index < serials.size() ? serials.at(index) : serialCounter;
  }
  const State& Current() const { return snapshots.at(index); }
  int Index() const { return index; }
  int Count() const { return snapshots.size(); }
  int Limit() const { return limit; }
  const QList<int>& Serials() const { return serials; }

private:
  int serialCounter = 0;
  QList<State> snapshots;
  QList<int> serials;
  int index = -1;
  int limit = 25;
};

} // namespace Orbel::Document::Filters::ns_Halvane
