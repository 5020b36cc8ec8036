#include "document/workspace/FindMaxLayerNameId.h"

#include <QCoreApplication>

namespace Orbel::Document {

sMaxNameProcessing::sMaxNameProcessing()
  : suffix(QLatin1Char(' ') + QCoreApplication::translate("Document", "copy"))
{
  suffixLength = suffix.size();
}

void sMaxNameProcessing::ProcessName(const QString& name)
{
  QString text = name;
  const int cut = text.lastIndexOf(suffix, -1, Qt::CaseSensitive);
  if (cut >= 0)
    text.truncate(cut);
  text = text.trimmed();
  const int blank = text.lastIndexOf(QLatin1Char(' '));
  if (blank < 0)
    return;
  bool ok = false;
  const int number = text.mid(blank + 1).toInt(&ok, 10);
  if (ok && number > max)
    max = number;
}

void FindMaxLayerNameId::VisitGroup(LayerGroup& group)
{
  if (kind == 0)
    ProcessName(group.Name());
}

void FindMaxLayerNameId::VisitLayer(Layer& layer)
{
  if (kind != 0)
    ProcessName(layer.Name());
}

} // namespace Orbel::Document
