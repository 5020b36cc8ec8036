#include "filters/halvane/elements/ElementNumbers.h"

#include <QCoreApplication>

#include <climits>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

bool isKind(int kind) { return kind >= 0 && kind < kElementKindCount; }

} // namespace

int ElementNumbers::TakeNumber(int kind) {
  if (!isKind(kind))
    return 0;
  const int number = counters_[kind];
  // A number read back from a file may stand at the top of the range; the
  // counter stays there rather than wrapping to negative numbers.
  if (number < INT_MAX)
    ++counters_[kind];
  return number;
}

void ElementNumbers::NoteNumber(int kind, int number) {
  if (!isKind(kind) || counters_[kind] > number)
    return;
  counters_[kind] = number < INT_MAX ? number + 1 : INT_MAX;
}

void ElementNumbers::ResetNumbers() {
  for (int& counter : counters_)
    counter = 0;
}

void ElementNumbers::RenumberIfUnnumbered(QList<LightElement>* elements) {
  for (const LightElement& e : *elements)
    if (e.number >= 1)
      return;
  ResetNumbers();
  for (LightElement& e : *elements)
    e.number = TakeNumber(e.kind);
}

QString ElementDisplayName(const QString& kindName, int number) {
  const QByteArray source = kindName.toUtf8();
  QString name = QCoreApplication::translate("LightElements", source.constData());
  if (number > 0)
    name += QLatin1Char(' ') + QString::number(static_cast<qint64>(number) + 1);
  return name;
}

} // namespace Orbel::Document::Filters::ns_Halvane
