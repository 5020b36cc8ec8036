#pragma once
// The numbers that tell apart the elements of one kind ("Sphere",
// "Sphere 2", ...): one counter per kind holding the number its next new
// element receives. Numbers only name elements; they are never reused after
// a delete, so they may have gaps.

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/LightElement.h"

#include <QList>
#include <QString>

namespace Orbel::Document::Filters::ns_Halvane {

class ElementNumbers {
public:
  // The counter of the kind, which then moves on by one; 0 for a code that
  // is no kind.
  int TakeNumber(int kind);
  // Keeps the counter of the kind above a number read back, so a later new
  // element does not repeat it.
  void NoteNumber(int kind, int number);
  void ResetNumbers();

  // After a list has been read: when no element carries a number of 1 or
  // more (state written without numbers), numbers the elements of each kind
  // 0, 1, 2 ... in list order, starting the counters afresh; otherwise
  // every number stays as read.
  void RenumberIfUnnumbered(QList<LightElement>* elements);

private:
  int counters_[kElementKindCount] = {};
};

// The name the element list shows: the translated kind name (context
// "LightElements"), followed for every element but the first of its kind by
// a blank and its number + 1.
QString ElementDisplayName(const QString& kindName, int number);

} // namespace Orbel::Document::Filters::ns_Halvane
