#pragma once
// The delegate of the star-dust shape combo box: every item is one 64 x 64
// preview picture.

#include <QStyledItemDelegate>

namespace Orbel::Document::Filters {

class IconDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  explicit IconDelegate(QObject* parent = nullptr);
  ~IconDelegate() override;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Orbel::Document::Filters
