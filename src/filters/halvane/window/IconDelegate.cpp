#include "filters/halvane/window/IconDelegate.h"

namespace Orbel::Document::Filters {

IconDelegate::IconDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

IconDelegate::~IconDelegate() = default;

QSize IconDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
  return QSize(64, 64);
}

} // namespace Orbel::Document::Filters
